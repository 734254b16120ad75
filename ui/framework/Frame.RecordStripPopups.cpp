/*
 * Builds the popups around a record editor's history strip and asks before a record is removed.
 * The makers return plain structs of pointers; the buttons and edits in them are children of the
 * popup's body, so copying a struct copies no widget. Inside the date dialog only the X is
 * connected here.
 */
#include "Frame.RecordStripPopups.h"

#include "Frame.DateBox.h"

#include "Frame.MyDialog.h"
#include "Frame.h"
#include "Ui.Widgets.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QLabel* RecordStrip::Title(QWidget* aParent, const QString& aText, qreal aGrow) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    f.setBold(true);
    // The inherited font must be sized in points: 10 points and a grow of 2 give 12, while a font
    // sized in pixels reports -1.
    if (aGrow != 0) f.setPointSizeF(f.pointSizeF() + aGrow);
    l->setFont(f);
    return l;
}

void RecordStrip::Toggle(TAnchoredPopup* aPopup, QWidget* aAnchor, const QSize& aSize, TAnchoredPopup::TPlacement aPlacement) {
    // The popup's own state decides, so a popup closed by other means opens again at the next
    // call.
    if (aPopup->IsOpen()) aPopup->Close();
    else aPopup->Open(aAnchor, aSize, aPlacement);
}

RecordStrip::TOptions RecordStrip::MakeOptions(QWidget* aOwner, const TOptionsNames& aNames) {
    TOptions o;
    o.Popup = new TAnchoredPopup(aOwner);
    o.Popup->setObjectName(aNames.Popup);
    auto* l = new QVBoxLayout(o.Popup->Body());
    o.EditDate = new QPushButton(QStringLiteral("Alterar data"), o.Popup->Body());
    o.EditDate->setObjectName(aNames.EditDate);
    o.Delete = new QPushButton(aNames.DeleteCaption, o.Popup->Body());
    o.Delete->setObjectName(aNames.Delete);
    o.Delete->setProperty("role", QStringLiteral("remove"));
    l->addWidget(o.EditDate);
    l->addWidget(o.Delete);
    return o;
}

RecordStrip::TDateDialog RecordStrip::MakeDateDialog(QWidget* aOwner, const TDateDialogSetup& aSetup) {
    TDateDialog d;
    d.Popup = new TOverlayPopup(aOwner, QSize(320, 190), true);
    d.Popup->setObjectName(aSetup.Popup);
    QWidget* body = d.Popup->Body();
    auto* l = new QVBoxLayout(body);
    auto* head = new QHBoxLayout;
    head->addWidget(Title(body, aSetup.Title, aSetup.TitleGrow), 1);
    auto* close = new QPushButton(QStringLiteral("X"), body);
    close->setObjectName(aSetup.Close);
    head->addWidget(close);
    l->addLayout(head);
    l->addWidget(new QLabel(aSetup.Caption, body));
    d.Date = new TDateEdit(body);
    d.Date->setObjectName(aSetup.Date);
    d.Date->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    // False leaves the calendar setting as TDateEdit made it; it does not switch it off.
    if (aSetup.CalendarPopup) d.Date->setCalendarPopup(true);
    l->addWidget(d.Date);
    d.Confirm = new QPushButton(QStringLiteral("Confirmar"), body);
    d.Confirm->setObjectName(aSetup.Confirm);
    l->addWidget(d.Confirm);
    QObject::connect(close, &QPushButton::clicked, d.Popup, &TOverlayPopup::Close);
    return d;
}

void RecordStrip::AskDelete(TfrFrame& aFrame, const TDeleteQuestion& aQuestion, std::function<void()> aGo) {
    // aGo is only handed to the question; this call itself removes nothing.
    aFrame.ShowQuestion(TMyDialogType::mdtYesNoDelete, aQuestion.Title, aQuestion.Text, aQuestion.Yes, aQuestion.No,
                        std::move(aGo), {}, aQuestion.ButtonSize);
}
