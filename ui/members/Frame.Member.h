#pragma once
// The member's "Outros dados": birthday with the age beside it, gender,
// civil state, title, profession, citizen-card number and its expiry.
// Dates the member has none of show empty.

#include "Frame.h"
#include "iView.Refresh.h"

#include <QString>

#include <memory>

class QButtonGroup;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class TCivilSt;
class TJob;
class TLookupButton;
class TMember;
class TTitle;
class TViewModelMember;

class TFrameMember : public TfrFrame, public iObserver, public iSearchObject {
    Q_OBJECT
public:
    static constexpr int NoId = -9999997;

    explicit TFrameMember(QWidget* aParent = nullptr);
    TFrameMember(QWidget* aOwner, iObserver* aObserver);
    ~TFrameMember() override;

    void InitFrame(iObserver* aObserver);
    void RefreshFrame(TMember* aMember);
    bool ValidateFrame(QString& aErrorInfo);
    void Update(TStateObj aStateObj) override;
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;

    // The birthday picker opens on today's month while no date is set; the
    // member changes only when a date is chosen.
    void deBirthdayOpenPicker();
    void clrJobIdClick();
    void clrTitleIdClick();
    void clrCivilStIdClick();

    TViewModelMember* ViewModel() const { return FVMMember; }
    QLabel* lblAge() const { return FAge; }
    QDateEdit* deBirthday() const { return FBirthday; }
    QDateEdit* dteIdentityCardExpires() const { return FCardExpires; }
    QLineEdit* edIdentityCard() const { return FIdentityCard; }
    QRadioButton* rdbFemale() const { return FFemale; }
    QRadioButton* rdbMale() const { return FMale; }
    QRadioButton* rdbOther() const { return FOther; }
    TLookupButton* frmSmallSearchJob() const { return FJob; }
    TLookupButton* ffrmSmallSearchTitle() const { return FTitle; }
    TLookupButton* frmSmallSearchCivilSt() const { return FCivilSt; }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void deBirthdayChange();
    void ShowAge();
    void ShowGender(int aGender);
    void GenderChosen(int aGender);

    TViewModelMember* FVMMember = nullptr;
    QLabel* FAge = nullptr;
    QDateEdit* FBirthday = nullptr;
    QDateEdit* FCardExpires = nullptr;
    QLineEdit* FIdentityCard = nullptr;
    QButtonGroup* FGender = nullptr;
    QRadioButton* FFemale = nullptr;
    QRadioButton* FMale = nullptr;
    QRadioButton* FOther = nullptr;
    TLookupButton* FJob = nullptr;
    TLookupButton* FTitle = nullptr;
    TLookupButton* FCivilSt = nullptr;
    // The empty rows of the lookups (a record of each class with NoId).
    std::unique_ptr<TJob> FNoJob;
    std::unique_ptr<TTitle> FNoTitle;
    std::unique_ptr<TCivilSt> FNoCivilSt;
};
