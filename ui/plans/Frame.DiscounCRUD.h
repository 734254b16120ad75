#pragma once
// The discount editors. TFrameDiscounCRUD edits a recurring discount (a
// percentage, optionally only while a group has enough active members);
// TFrameSingleDiscounCRUD (Frame.SingleDiscounCRUD.h) a single one, a
// voucher identified by its promotional code. A saved discount stays open,
// read again, and the open lists of discounts are told.

#include "Frame.h"
#include "iView.Refresh.h"

#include <QString>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QWidget;
class TDBObject;
class TFrameHeader;
class TFrameMenuOptions;
class TViewModelDiscounCRUD;

class TFrameDiscounCRUD : public TfrFrame, public iDestroyFrame, public iObserver, public iMenuOptions, public iSearchObject {
    Q_OBJECT
public:
    static inline const QString SaveError = QStringLiteral("Ocorreu um erro na gravação!");
    // aDiscoun: the discount to edit (id 0, or none: a new one).
    TFrameDiscounCRUD(QWidget* aOwner, const TDBObject* aDiscoun, iDestroyFrame* aDestroyFrame);
    ~TFrameDiscounCRUD() override;

    TViewModelDiscounCRUD* ViewModel() const { return FVMDiscounCRUD; }
    qint64 DiscounId() const;
    QString ClassName() const { return FClassName; }
    void RefreshFrame();

    void DestroyFrame(QWidget* aContainer) override;
    void Update(TStateObj aStateObj) override;
    void NewOption() override;
    void NextOption() override {}
    void BackOption() override {}
    void CancelNewOption() override;
    void CancelEditOption() override;
    void CancelDeleteOption() override {}
    void EditOption() override;
    void SaveOption() override;
    void DeleteOption() override {}
    void CloseOption() override {}
    void SearchObject(TSearchedObject&) override {}
    void CancelSearchObject() override {}

    QWidget* gplBackground = nullptr;
    TFrameHeader* frmHeader = nullptr;
    QTabWidget* tcDiscoun = nullptr;
    QLineEdit* edDescription = nullptr;
    QDoubleSpinBox* nmbDiscountPerc = nullptr;
    QCheckBox* chkEnabled = nullptr;
    QLabel* lblPromotionalCode = nullptr;
    QLineEdit* edPromotionalCode = nullptr;
    QLabel* lblMinActiveMembers = nullptr;
    QSpinBox* nmbMinActiveMembers = nullptr;
    QLabel* lblMinActiveMembersNote = nullptr;
    TFrameMenuOptions* frmMenuOptions = nullptr;

protected:
    enum class TKind { Recurring, Single };
    TFrameDiscounCRUD(QWidget* aOwner, const TDBObject* aDiscoun, iDestroyFrame* aDestroyFrame, TKind aKind);

private:
    void Build();
    void Load(const TDBObject* aDiscoun);
    // The stored discount read and shown.
    void ReadDiscoun(qint64 aId);
    // A refused save: its text; a discount changed elsewhere meanwhile is read again.
    void ShowFailure(const QString& aText);
    TKind FKind;
    TViewModelDiscounCRUD* FVMDiscounCRUD;
    iDestroyFrame* FDestroyFrame;
    TStateObj FStateObj = TStateObj::Unchanged;
    QString FClassName;
};
