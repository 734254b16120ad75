/*
 * Puts one check box over a view model and keeps the two in step: RefreshFrame reads the record's
 * state into the box, and CheckChanged writes the user's click back. The constructor builds the
 * row with the box disabled, InitFrame adds the colours and the observer, and RefreshFrame enables
 * the box once there is a record. The two concrete switches differ in view model, object name and
 * column span.
 */
#include "Frame.EntitySwitch.h"

#include "Ui.Style.h"
#include "ViewModel.EntitySwitch.h"

#include <QCheckBox>
#include <QGridLayout>

TFrameEntitySwitch::TFrameEntitySwitch(QWidget* aParent, TViewModelEntitySwitch* aViewModel, const char* aCheckName, int aSpan)
    : TfrFrame(aParent), FViewModel(aViewModel), FCheck(new QCheckBox(aViewModel->Mapping().Caption, this)) {
    // The derived constructors pass a new view model without a parent; parenting it here ties its
    // lifetime to the frame.
    FViewModel->setParent(this);
    setObjectName(QStringLiteral("rcBackgroud"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gplBackground"));
    grid->setContentsMargins(0, 0, 0, 0);
    for (int c = 0; c < 3; ++c) grid->setColumnStretch(c, 1);
    grid->setRowMinimumHeight(0, 32);
    FCheck->setObjectName(QString::fromLatin1(aCheckName));
    FCheck->setCursor(Qt::PointingHandCursor);
    FCheck->setEnabled(false);
    grid->addWidget(FCheck, 0, 0, 1, aSpan);
    setFixedHeight(32);
    // A user's click only: showing a record writes nothing.
    connect(FCheck, &QCheckBox::clicked, this, &TFrameEntitySwitch::CheckChanged);
}

void TFrameEntitySwitch::InitFrame(iObserver* aObserver) {
    setAutoFillBackground(true);
    QPalette p = palette();
    if (const QColor back = TAppStyle::SettingColor("FormBackgroundColor"); back.isValid()) p.setColor(QPalette::Window, back);
    setPalette(p);
    if (const QColor font = TAppStyle::SettingColor("FormFontColor"); font.isValid()) TAppStyle::SetTextColor(FCheck, font);
    FViewModel->SetObserver(aObserver);
}

// SetEntity comes first so that Checked answers for the new record; a null record leaves the box
// disabled.
void TFrameEntitySwitch::RefreshFrame(TEntity* aEntity) {
    FViewModel->SetEntity(aEntity);
    FCheck->setChecked(FViewModel->Checked());
    FCheck->setEnabled(aEntity != nullptr);
}

void TFrameEntitySwitch::CheckChanged(bool aChecked) { FViewModel->SetChecked(aChecked); }

void TFrameEntitySwitch::Update(TStateObj aStateObj) { FViewModel->Update(aStateObj); }

TFrameEntityDisabled::TFrameEntityDisabled(QWidget* aParent)
    : TFrameEntitySwitch(aParent, new TViewModelEntityDisabled, "chkDisabled", 1) {}

// The delegated constructor has finished before InitFrame runs, so the box and the view model
// exist by then.
TFrameEntityDisabled::TFrameEntityDisabled(QWidget* aOwner, iObserver* aObserver) : TFrameEntityDisabled(aOwner) { InitFrame(aObserver); }

TFrameCalendarAvailable::TFrameCalendarAvailable(QWidget* aParent)
    : TFrameEntitySwitch(aParent, new TViewModelCalendarAvailable, "chkCalendarAvailable", 3) {}

TFrameCalendarAvailable::TFrameCalendarAvailable(QWidget* aOwner, iObserver* aObserver) : TFrameCalendarAvailable(aOwner) {
    InitFrame(aObserver);
}
