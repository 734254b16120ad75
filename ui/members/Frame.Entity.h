#pragma once
// The identification block of every person and company editor: names,
// e-mail and cell phone with their has-none switches, two phones, external
// link, club, photo, the tax-payer number block and the billing address.
// While it binds a member made from a prospect it warns, in the background,
// when the cell phone or the e-mail already belongs to another record; the
// edits do the same when they are left.

#include "Frame.h"
#include "iView.Refresh.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TEntity;
class TFrameAddress;
class TFrameEntDocTaxPayNumber;
class TLookupButton;
class TPhotoBox;
class TViewModelEntity;

class TFrameEntity : public TfrFrame, public iObserver, public iSearchObject, public iPhotoUpdate {
    Q_OBJECT
public:
    // The text a has-none switch stores in the cell phone or the e-mail.
    static inline const QString HasNone = QStringLiteral("Não tem");

    explicit TFrameEntity(QWidget* aParent = nullptr);
    TFrameEntity(QWidget* aOwner, iObserver* aObserver, bool aShowPhoto, bool aShowEntDocTaxPayNumber, bool aShowTitle,
                 bool aShowFileLink);
    ~TFrameEntity() override;

    // Once, after creation: what the editor shows of the block.
    void InitFrame(iObserver* aObserver, bool aShowPhoto, bool aShowEntDocTaxPayNumber, bool aShowTitle, bool aIsProspec,
                   bool aShowFileLink);
    // Binds an entity; aValidateData goes to the tax block. The prospect of
    // the duplicate check is the member's own link (aProspecId is accepted
    // for the callers' sake).
    void RefreshFrame(TEntity* aEntity, bool aValidateData, qint32 aProspecId);
    void RefreshFramePhoto();
    bool ValidateFrame(QString& aErrorInfo);
    bool PhotoUpdated() const;
    void ShowCC();

    void Update(TStateObj aStateObj) override;
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;
    void UpdatePhoto(const QByteArray& aStream) override;

    // The switches and the checks on leaving the edits.
    void btnHasCellPhoneClick();
    void btnHasEmailClick();
    void edCellPhoneValidate();
    void edEmailValidate();

    TViewModelEntity* ViewModel() const { return FVMEntity; }
    QLineEdit* edName() const { return FName; }
    QLineEdit* edName2() const { return FName2; }
    QLineEdit* edEmail() const { return FEmail; }
    QLineEdit* edCellPhone() const { return FCellPhone; }
    QLineEdit* edPhone() const { return FPhone; }
    QLineEdit* edPhone2() const { return FPhone2; }
    QLineEdit* edFileLink() const { return FFileLink; }
    QToolButton* btnHasEmail() const { return FHasEmail; }
    QToolButton* btnHasCellPhone() const { return FHasCellPhone; }
    QPushButton* btnCC() const { return FCC; }
    QPushButton* btnFileLink() const { return FFileLinkButton; }
    TLookupButton* frmSmallSearchClub() const { return FClub; }
    TPhotoBox* frmPhoto() const { return FPhoto; }
    TFrameEntDocTaxPayNumber* frmEntDocTaxPayNumber() const { return FTaxBlock; }
    TFrameAddress* frmAddressIdBi() const { return FAddress; }
    QLabel* lblTitle() const { return FTitle; }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void ValidateData(const QString& aCellPhone, const QString& aEmail, qint32 aProspecId);
    // The prospect the member on the frame is being made of (0: none).
    qint32 ProspectOfEntity() const;
    void ShowSwitch(QToolButton* aSwitch, QLineEdit* aEdit, bool aOn);
    void Toggle(QToolButton* aSwitch, QLineEdit* aEdit, const char* aProperty);

    TViewModelEntity* FVMEntity = nullptr;
    bool FShowPhoto = false;
    bool FShowEntDocTaxPayNumber = false;
    bool FIsLoading = false;
    QLabel* FTitle = nullptr;
    QLineEdit* FName = nullptr;
    QLineEdit* FName2 = nullptr;
    QLineEdit* FEmail = nullptr;
    QLineEdit* FCellPhone = nullptr;
    QLineEdit* FPhone = nullptr;
    QLineEdit* FPhone2 = nullptr;
    QLineEdit* FFileLink = nullptr;
    QToolButton* FHasEmail = nullptr;
    QToolButton* FHasCellPhone = nullptr;
    QPushButton* FCC = nullptr;
    QPushButton* FFileLinkButton = nullptr;
    TLookupButton* FClub = nullptr;
    TPhotoBox* FPhoto = nullptr;
    TFrameEntDocTaxPayNumber* FTaxBlock = nullptr;
    TFrameAddress* FAddress = nullptr;
};
