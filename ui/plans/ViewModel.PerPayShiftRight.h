#pragma once
// The club-wide shift of quotas: the club chosen and the one server call
// that moves the quotas beginning on a date by a number of days.

#include "Enum.Translator.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <functional>

class TClub;

class TViewModelPerPayShiftRight : public TViewModelBase {
    Q_OBJECT
public:
    static inline const QString SameDateRefusal = QStringLiteral("A nova data tem de ser diferente da data de início.");
    static inline const QString Done = QStringLiteral("Quotas atualizadas com sucesso!");

    explicit TViewModelPerPayShiftRight(QObject* aParent = nullptr);
    // nullptr keeps the current club.
    void SetClub(const TClub* aClub);
    void SetClub(int aId, const QString& aName);
    int GetClubId() const { return FClub.Id(); }
    QString ClubDescription() const { return FClub.Description(); }
    // "Quer mesmo mover as quotas com início a dd-mm-yyyy para dd-mm-yyyy?"
    static QString Confirmation(TDateTime aStart, TDateTime aNewDate);
    // aDone(success, message): the server's answer.
    void ShiftRightAllPerPay(TDateTime aBeginDate, int aNrOfDays, int aClubId, std::function<void(bool, const QString&)> aDone,
                             std::function<void(const QString&)> aFailed);

private:
    TEnumForBinding FClub;
};
