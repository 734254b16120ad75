/*
 * Holds a club, at first the one in the system settings, and sends the shift of quotas as a task.
 * The task uses the club id its caller passes and does not read FClub, so a caller that wants the
 * chosen club passes GetClubId(). The outcome comes back through aDone or aFailed.
 */
#include "ViewModel.PerPayShiftRight.h"

#include "DB.Client.PerPay.h"
#include "DB.Schema.h"
#include "Sys.VarSettingsVantor.h"

TViewModelPerPayShiftRight::TViewModelPerPayShiftRight(QObject* aParent)
    : TViewModelBase(aParent),
      FClub(TSysVarSettingsVantor::GetInstance().ClubId(), TSysVarSettingsVantor::GetInstance().ClubName(), QString(), QStringLiteral("TClub")) {}

void TViewModelPerPayShiftRight::SetClub(const TClub* aClub) {
    if (aClub) SetClub(int(aClub->Id()), aClub->Name());
}

void TViewModelPerPayShiftRight::SetClub(int aId, const QString& aName) {
    FClub = TEnumForBinding(aId, aName, QString(), QStringLiteral("TClub"));
}

QString TViewModelPerPayShiftRight::Confirmation(TDateTime aStart, TDateTime aNewDate) {
    return QStringLiteral("Quer mesmo mover as quotas com início a %1 para %2?")
        .arg(aStart.Date().toString(QStringLiteral("dd-MM-yyyy")), aNewDate.Date().toString(QStringLiteral("dd-MM-yyyy")));
}

void TViewModelPerPayShiftRight::ShiftRightAllPerPay(TDateTime aBeginDate, int aNrOfDays, int aClubId,
                                                     std::function<void(bool, const QString&)> aDone,
                                                     std::function<void(const QString&)> aFailed) {
    struct TShiftAnswer {
        bool Success = false;
        QString Message;
    };
    // The time of day is dropped here, so the server gets midnight of the chosen day whatever the
    // caller's value carried.
    const TDateTime begin = aBeginDate.DatePart();
    Tasks().Run(
        QStringLiteral("shift"),
        [begin, aNrOfDays, aClubId] {
            auto r = TDBClientPerPay().ShiftRightAllPerPay(begin, aNrOfDays, aClubId);
            // A null response becomes Success false with an empty message, so it still reaches
            // aDone and not aFailed.
            return TShiftAnswer{r && r->Success(), r ? r->MessageX() : QString()};
        },
        [aDone](TShiftAnswer&& a) {
            if (aDone) aDone(a.Success, a.Message);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}
