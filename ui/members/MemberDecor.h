#pragma once
// The observer wrapper of a member's personal data (birthday, gender,
// identity card, civil state, title, profession) and of the member's
// trainer, nutritionist and salesman, with read-only display texts of the
// birthday and the gender for other screens.

#include "Decor.h"
#include "Sys.Converters.h"
#include "Sys.DateTime.h"

#include <QString>

class TMember;

class TMemberDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(int Id READ Id WRITE SetId)
    Q_PROPERTY(TDateTime Birthday READ Birthday WRITE SetBirthday)
    Q_PROPERTY(bool IsEmptyBirthday READ IsEmptyBirthday WRITE SetIsEmptyBirthday)
    Q_PROPERTY(int GenderId READ GenderId WRITE SetGenderId)
    Q_PROPERTY(QString IdentityCard READ IdentityCard WRITE SetIdentityCard)
    Q_PROPERTY(TDateTime IdentityCardExpires READ IdentityCardExpires WRITE SetIdentityCardExpires)
    Q_PROPERTY(int JobId READ JobId WRITE SetJobId)
    Q_PROPERTY(QString JobDescription READ JobDescription WRITE SetJobDescription)
    Q_PROPERTY(int CivilStId READ CivilStId WRITE SetCivilStId)
    Q_PROPERTY(QString CivilStDescription READ CivilStDescription WRITE SetCivilStDescription)
    Q_PROPERTY(int TitleId READ TitleId WRITE SetTitleId)
    Q_PROPERTY(QString TitleDescription READ TitleDescription WRITE SetTitleDescription)
    Q_PROPERTY(QString BirthdayReadOnly READ BirthdayReadOnly)
    Q_PROPERTY(QString GenderReadOnly READ GenderReadOnly)
    Q_PROPERTY(int TrainerId READ TrainerId WRITE SetTrainerId)
    Q_PROPERTY(QString TrainerName READ TrainerName WRITE SetTrainerName)
    Q_PROPERTY(int NutrioId READ NutrioId WRITE SetNutrioId)
    Q_PROPERTY(QString NutrioName READ NutrioName WRITE SetNutrioName)
    Q_PROPERTY(int SalesManId READ SalesManId WRITE SetSalesManId)
    Q_PROPERTY(QString SalesManName READ SalesManName WRITE SetSalesManName)
public:
    // No gender chosen; sent to the server as null.
    static constexpr int NoGender = -9999997;

    TMemberDecor(TMember* aMember, iObserver* aiObserver, TGarbageCollector* aRecords = nullptr);
    ~TMemberDecor() override;

    TMember* Member() const { return FMember; }

    int Id() const;
    void SetId(int aValue);
    // Zero when null; a write stores a present value and says whether it is empty.
    TDateTime Birthday() const;
    void SetBirthday(TDateTime aValue);
    bool IsEmptyBirthday() const { return FIsEmptyBirthday; }
    void SetIsEmptyBirthday(bool aValue) { FIsEmptyBirthday = aValue; }
    // NoGender while none is chosen (reading never writes into the member);
    // a write of the value already held does nothing.
    int GenderId() const;
    void SetGenderId(int aValue);
    QString IdentityCard() const;
    void SetIdentityCard(const QString& aValue);
    TDateTime IdentityCardExpires() const;
    void SetIdentityCardExpires(TDateTime aValue);
    // Links read as Id 0 and "..." when missing; a write makes the link.
    int JobId() const;
    void SetJobId(int aValue);
    QString JobDescription() const;
    void SetJobDescription(const QString& aValue);
    int CivilStId() const;
    void SetCivilStId(int aValue);
    QString CivilStDescription() const;
    void SetCivilStDescription(const QString& aValue);
    int TitleId() const;
    void SetTitleId(int aValue);
    QString TitleDescription() const;
    void SetTitleDescription(const QString& aValue);
    QString BirthdayReadOnly() const;
    QString GenderReadOnly() const;
    int TrainerId() const;
    void SetTrainerId(int aValue);
    QString TrainerName() const;
    void SetTrainerName(const QString& aValue);
    int NutrioId() const;
    void SetNutrioId(int aValue);
    QString NutrioName() const;
    void SetNutrioName(const QString& aValue);
    int SalesManId() const;
    void SetSalesManId(int aValue);
    QString SalesManName() const;
    void SetSalesManName(const QString& aValue);

private:
    void Modified();
    TMember* FMember;
    iObserver* FiObserver;
    TGarbageCollector& FRecords;
    bool FIsEmptyBirthday = true;
};
