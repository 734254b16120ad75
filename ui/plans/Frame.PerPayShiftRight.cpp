/*
 * Builds the form that moves a club's quotas from one start date to another and runs the move. A
 * confirm click goes through btnConfirmClick, which refuses equal dates and asks the user, and
 * then Shift, which sends the day difference to the view model. The club lives in the view model,
 * and the picker only shows its description. The frame is disabled while the call runs, so each of
 * its two callbacks has to enable it again.
 */
#include "Frame.PerPayShiftRight.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchParts.h"
#include "Ui.Style.h"
#include "ViewModel.PerPayShiftRight.h"
#include "ViewModel.PerPayV2.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Both date fields come from here, so they share format and height and start on today. Left
// untouched they are equal, which btnConfirmClick refuses.
QDateEdit* ShiftDateEdit(QWidget* aParent, const char* aName) {
    auto* d = new TDateEdit(aParent);
    d->setObjectName(QString::fromLatin1(aName));
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    d->setDate(TDateTime::Today().Date());
    d->setMinimumHeight(34);
    return d;
}

}  // namespace

TFramePerPayShiftRight::TFramePerPayShiftRight(QWidget* aOwner, std::function<void()> aCancelPerPayShiftRight)
    : TfrFrame(aOwner), FCancelPerPayShiftRight(std::move(aCancelPerPayShiftRight)), FVM(new TViewModelPerPayShiftRight(this)) {
    setObjectName(QStringLiteral("TFramePerPayShiftRight"));
    WatchTasks(&FVM->Tasks());
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 16);
    box->setSpacing(8);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("rcHeader"));
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormHeaderColor", QColor(0x23, 0x2B, 0x31)));
    bar->setPalette(pal);
    auto* barRow = new QHBoxLayout(bar);
    auto* title = new QLabel(QStringLiteral("AJUSTE DE QUOTAS"), bar);
    title->setObjectName(QStringLiteral("lblTitle"));
    TAppStyle::SetTextColor(title, TAppStyle::SettingColor("FormTextHeaderColor", QColor(0xEF, 0xEF, 0xEF)));
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    barRow->addWidget(title, 1);
    auto* close = new QToolButton(bar);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setText(QStringLiteral("✕"));
    barRow->addWidget(close);
    box->addWidget(bar);

    auto* body = new QWidget(this);
    auto* form = new QVBoxLayout(body);
    form->setContentsMargins(24, 8, 24, 0);
    form->addWidget(new QLabel(QStringLiteral("Clube"), body));
    FClub = new TClubPicker(body, this);
    // The view model may already have a club, so its description is shown before anything is
    // picked.
    FClub->SetText(FVM->ClubDescription());
    form->addWidget(FClub);
    form->addWidget(new QLabel(QStringLiteral("Alterar quotas com data de inicio a"), body));
    FStart = ShiftDateEdit(body, "deStartDate");
    form->addWidget(FStart);
    form->addWidget(new QLabel(QStringLiteral("Nova data a aplicar"), body));
    FNew = ShiftDateEdit(body, "deNewDate");
    form->addWidget(FNew);
    FConfirm = new QPushButton(QStringLiteral("Confirmar"), body);
    FConfirm->setObjectName(QStringLiteral("btnConfirm"));
    FConfirm->setMinimumHeight(38);
    form->addSpacing(8);
    form->addWidget(FConfirm);
    form->addStretch(1);
    box->addWidget(body, 1);

    FClub->OpenRequested = [this] { FClub->OpenSearch(FVM->GetClubId(), PerPayPlan::NoEntity); };
    // The picker hands over a plain TDBObject. The cast lets through only a club; a null or
    // another type leaves the current club as it is.
    FClub->Picked = [this](TDBObject* aClub) {
        if (auto* club = dynamic_cast<TClub*>(aClub)) {
            FVM->SetClub(club);
            FClub->SetText(FVM->ClubDescription());
        }
    };
    connect(close, &QToolButton::clicked, this, [this] {
        // The callback may be empty, and calling an empty std::function would throw.
        if (FCancelPerPayShiftRight) FCancelPerPayShiftRight();
    });
    connect(FConfirm, &QPushButton::clicked, this, &TFramePerPayShiftRight::btnConfirmClick);
}

// Reads the form once and passes those values on, so the question and the later move speak of the
// same dates and club.
void TFramePerPayShiftRight::btnConfirmClick() {
    const TDateTime start = TDateTime::FromDate(FStart->date());
    const TDateTime newDate = TDateTime::FromDate(FNew->date());
    const int club = FVM->GetClubId();
    // A shift of zero days would move nothing, so it is refused before the question is asked.
    if (PerPayPlan::ShiftDays(start, newDate) == 0) {
        ShowBaseErrorMessage(TViewModelPerPayShiftRight::SameDateRefusal);
        return;
    }
    // The lambda copies both dates and the club: what runs is what the user confirmed, whatever
    // the form holds by then. The empty action means that answering no does nothing.
    ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Confirmação"), TViewModelPerPayShiftRight::Confirmation(start, newDate),
                 QStringLiteral("Sim, mover quotas"), QStringLiteral("Não, voltar ao formulário"),
                 [this, start, newDate, club] { Shift(start, newDate, club); }, {}, 160);
}

// Sends one request: the start date selects the quotas, and the distance to the new date is passed
// as days, not as a date.
void TFramePerPayShiftRight::Shift(TDateTime aStart, TDateTime aNewDate, int aClubId) {
    // Blocks a second confirm, and the close button as well, until the answer arrives.
    setEnabled(false);
    FVM->ShiftRightAllPerPay(
        aStart, PerPayPlan::ShiftDays(aStart, aNewDate), aClubId,
        [this](bool aSuccess, const QString& aMessage) {
            setEnabled(true);
            if (!aSuccess) {
                // A refusal may come with a blank text; the user then gets a general error instead
                // of an empty box.
                ShowBaseErrorMessage(aMessage.trimmed().isEmpty() ? QStringLiteral("Ocorreu um erro na gravação!") : aMessage);
                return;
            }
            // The layer stays until the notice is read: a hidden layer would hide it too.
            ShowBaseInfoMessage(aMessage.trimmed().isEmpty() ? TViewModelPerPayShiftRight::Done : aMessage);
        },
        [this](const QString& aText) {
            setEnabled(true);
            ShowBaseErrorMessage(aText);
        });
}
