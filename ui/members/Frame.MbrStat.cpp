/*
 * Shows the enrolment date and the lead source of a new member and hands both back to its host.
 * The picker returns the chosen reason through SearchObject, which stores it in the view model,
 * and the binding then writes its description on the picker's button. GetStatusRId asks the view
 * model for the id, while SubscriptionDate reads the date straight from the edit.
 */
#include "Frame.MbrStat.h"

#include "Frame.DateBox.h"

#include "DB.Client.StatusR.h"
#include "DB.Schema.h"
#include "Members.Layout.h"
#include "Members.Widgets.h"
#include "Sys.BindSource.h"
#include "ViewModel.MbrStat.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace MembersLayout;

TFrameMbrStat::TFrameMbrStat(QWidget* aParent) : TfrFrame(aParent) {
    FVMMbrStat = new TViewModelMbrStat(this);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(0);
    grid->addWidget(Title(QStringLiteral("Inscrição "), this), 0, 0, 1, 2);
    QLabel* date = Label(QStringLiteral("Data de inscrição"), this);
    date->setProperty("required", true);
    grid->addWidget(date, 1, 0);
    QLabel* source = Label(QStringLiteral("Fonte de angariação"), this);
    source->setProperty("required", true);
    grid->addWidget(source, 1, 1);
    FDate = new TDateEdit(this);
    FDate->setObjectName(QStringLiteral("deDate"));
    FDate->setCalendarPopup(true);
    FDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    FDate->setMinimumHeight(EditHeight);
    grid->addWidget(FDate, 2, 0);
    FPicker = new TLookupButton(QStringLiteral("ffrmSmallSearchStatusR"), this, this);
    grid->addWidget(FPicker, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);
    // The enabled lead sources, none preselected.
    FPicker->SetLoad(LookupLoad<TDBClientStatusR>([](TDBClientStatusR& c) { return c.GetAll(int(TMemberStatusReason::msrLeadingSource), true); },
                                                  [](const TStatusR& r) { return r.Title(); }));
    connect(FPicker->btnObjctId(), &QPushButton::clicked, this, [this] { FPicker->StartSearch(-9999997); });
    FVMMbrStat->pbsStatusR()->BindCustom(
        FPicker->btnObjctId(), "Description",
        {QMetaType::fromType<QString>(), [b = FPicker->btnObjctId()](const QVariant& v) {
            // An empty description shows as three dots, so the button never goes blank.
            b->setText(v.toString().isEmpty() ? QStringLiteral("...") : v.toString());
        }, {}});
    InitFrame();
}

TFrameMbrStat::~TFrameMbrStat() = default;

void TFrameMbrStat::InitFrame() {
    // Colours and date are set here; the lead source held by the view model is left as it is.
    PaintFrame(this);
    FDate->setDate(TDateTime::Today().Date());
}

int TFrameMbrStat::GetStatusRId() const { return FVMMbrStat->GetStatusRId(); }

TDateTime TFrameMbrStat::SubscriptionDate() const { return TDateTime::FromDate(FDate->date()); }

void TFrameMbrStat::SetStatusRId(int aId, const QString& aTitle) {
    // Id 0 means no reason and clears the view model. Another id is wrapped in a temporary
    // TStatusR that carries just the id and the title.
    if (aId == 0) {
        FVMMbrStat->ResetStatusR();
        return;
    }
    TStatusR reason;
    reason.SetId(aId);
    reason.SetTitle(aTitle);
    FVMMbrStat->SetStatusR(&reason);
}

void TFrameMbrStat::SetStatusRId(const TDBObject* aReason) { FVMMbrStat->SetStatusR(aReason); }

void TFrameMbrStat::SetStatusRId(const TEnumForBinding* aReason) { FVMMbrStat->SetStatusR(aReason); }

void TFrameMbrStat::SearchObject(TSearchedObject& aObject) {
    // An object of another type is ignored and the search stays open, because EndSearch runs after
    // a TStatusR was taken.
    if (!dynamic_cast<const TStatusR*>(aObject.Object)) return;
    FVMMbrStat->SetStatusR(aObject.Object);
    FPicker->EndSearch();
}

void TFrameMbrStat::CancelSearchObject() { FPicker->EndSearch(); }
