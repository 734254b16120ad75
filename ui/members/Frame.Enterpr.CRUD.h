#pragma once
// The company customer editor: a company's personal and payment data and
// its current account. A new company is made in a two-step wizard (personal
// data, then payment data); once saved the editor shows the three tabs.
// It loads and saves in the background; closing waits for a running save.

#include "Frame.WizardEditor.h"
#include "iMember.SubFrame.h"
#include "iView.Refresh.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class TEnterpr;
class TFrameCustom;
class TFrameEntDoc;
class TFrameEntDocDiscoun;
class TFrameEntDocHealthSystem;
class TFrameEntityRGPD;
class TFrameHeaderEntity;
class QTabWidget;
class QWidget;
class TBindSource;
class TDBObject;
class TEntDocDecor;
class TFrameEntity;
class TFrameMenuOptions;
class TFrameNavigation;
class TLookupButton;
class TViewModelEnterprCRUD;

// A frame of a higher area that the company editor hosts (the current
// account of the documents area): it is shown the company after each load
// and save.
class iEnterprSubFrame {
public:
    virtual ~iEnterprSubFrame() = default;
    virtual void ShowEnterpr(TEnterpr* aEnterpr) = 0;
};

class TFrameEnterprCRUD : public TFrameWizardEditor, public iSearchEntity, public iSearchObject {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;
    static inline const QString Caption = QStringLiteral("Empresa ");

    // The slots a higher area fills: its screens/ files install the maker at
    // start-up; without one the slot shows a placeholder page.
    enum TSubFrame { sfEntityDocumen, SubFrameCount };
    using TSubFrameMaker = std::function<TfrFrame*(QWidget* aParent, TFrameEnterprCRUD& aEditor)>;
    static void SetSubFrameMaker(TSubFrame aSlot, TSubFrameMaker aMaker);
    using TSlotDescription = TEditorSlotDescription<TSubFrame>;
    static QList<TSlotDescription> SlotTable();
    // Where the editor's placeholders are listed.
    static inline const QString UnbuiltEditor = QStringLiteral("Ficha de empresa");

    explicit TFrameEnterprCRUD(QWidget* aParent = nullptr);
    // aEntity: a TEnterpr, a TEnterprView or nothing; an id 0 starts a new company.
    TFrameEnterprCRUD(QWidget* aParent, TDBObject* aEntity, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                      TFrameSetTitle aFrameSetTitle);
    ~TFrameEnterprCRUD() override;

    TViewModelEnterprCRUD* ViewModel() const { return FVMEnterprCRUD; }
    qint32 EnterprId() const;
    void RefreshFrame() override;

    // iDestroyFrame: cancels the load and the save, then asks the opener.
    void DestroyFrame(QWidget* aContainer) override;
    void SaveOption() override;
    // iSearchEntity
    void SearchEntity(TDBObject* aEntity) override;
    // iSearchObject: the payment mechanism and term lookups.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;

    bool IsLoadingData() const override;

    QTabWidget* tcEnterpr() const { return FTabs; }
    QWidget* tiEntity() const { return FTabEntity; }
    QWidget* tiEntDoc() const { return FTabEntDoc; }
    QWidget* tiCurrAcc() const { return FTabCurrAcc; }
    TFrameEntity* frmEntity() const { return FEntity; }
    QLabel* lblHeaderName() const;
    TFrameHeaderEntity* frmHeaderEntity() const { return FHeaderEntity; }
    TFrameCustom* frmCustom() const { return FCustom; }
    TFrameEntDocHealthSystem* frmEntDocHealthSystem() const { return FHealthSystem; }
    TFrameEntityRGPD* frmEntityRGPD() const { return FEntityRGPD; }
    TfrFrame* SubFrame(TSubFrame aSlot) const { return aSlot == sfEntityDocumen ? FEntityDocumen : nullptr; }
    // The payment tab: the billing frame (mechanism, IBAN, BIC, mandate;
    // its overlays cover the editor) and the discount frame, kept hidden.
    TFrameEntDoc* frmEntDoc() const { return FEntDoc; }
    TFrameEntDocDiscoun* frmEntDocDiscoun() const { return FEntDocDiscoun; }
    TLookupButton* frmPayTerm() const { return FPayTerm; }
    QLabel* lblBalance() const { return FBalance; }
    // The balance of the company's current account, as its account tab
    // read it: "Saldo: 259,19 €" and the tab's colour.
    void ShowBalance(double aBalance);

protected:
    qint32 RecordId() const override { return EnterprId(); }
    void NewRecord() override;
    void ReadRecord(qint32 aId) override;
    // "Dados Pessoais" checks its e-mail, cell phone and NIF before it is left.
    bool StepRefused(int aTab) override;

private:
    void Build();
    void Load(TDBObject* aEntity);
    void SaveEnterpr();

    TViewModelEnterprCRUD* FVMEnterprCRUD = nullptr;

    TFrameHeaderEntity* FHeaderEntity = nullptr;
    TFrameCustom* FCustom = nullptr;
    TFrameEntDocHealthSystem* FHealthSystem = nullptr;
    TFrameEntityRGPD* FEntityRGPD = nullptr;
    TfrFrame* FEntityDocumen = nullptr;
    QWidget* FTabEntity = nullptr;
    QWidget* FTabEntDoc = nullptr;
    QWidget* FTabCurrAcc = nullptr;
    TFrameEntity* FEntity = nullptr;
    TFrameEntDoc* FEntDoc = nullptr;
    TFrameEntDocDiscoun* FEntDocDiscoun = nullptr;
    TLookupButton* FPayTerm = nullptr;
    QLabel* FBalance = nullptr;
    TBindSource* FBind = nullptr;
    std::unique_ptr<TEntDocDecor> FDecor;
};
