#pragma once
// The company customer editor: a company's personal and payment data and
// its current account. A new company is made in a two-step wizard (personal
// data, then payment data); once saved the editor shows the three tabs.
// It loads and saves in the background; closing waits for a running save.

#include "Frame.h"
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

class TFrameEnterprCRUD : public TfrFrame,
                          public iNavigation,
                          public iDestroyFrame,
                          public iObserver,
                          public iMenuOptions,
                          public iSearchEntity,
                          public iSearchObject {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;
    using TFrameSetTitle = std::function<void(const QString&)>;
    static constexpr int HeaderHeight = 84;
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

    void SetFrameSetTitle(TFrameSetTitle aProc) { FFrameSetTitle = std::move(aProc); }
    TViewModelEnterprCRUD* ViewModel() const { return FVMEnterprCRUD; }
    qint32 EnterprId() const;
    void RefreshFrame();
    bool IsWizard() const;

    // iNavigation
    void NavigationClick(int aIndex) override;
    // iDestroyFrame: cancels the load and the save, then asks the opener.
    void DestroyFrame(QWidget* aContainer) override;
    // iObserver
    void Update(TStateObj aStateObj) override;
    // iMenuOptions
    void NewOption() override;
    void NextOption() override;
    void BackOption() override;
    void CancelNewOption() override {}
    void CancelEditOption() override {}
    void CancelDeleteOption() override {}
    void EditOption() override;
    void SaveOption() override;
    void DeleteOption() override {}
    void CloseOption() override {}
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
    TFrameNavigation* frmNavigation() const { return FNavigation; }
    TFrameMenuOptions* frmMenuOptions() const { return FMenu; }
    QWidget* HeaderRow() const { return FHeader; }
    QWidget* NavigationRow() const { return FNavRow; }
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
    QString LastTitle() const { return FLastTitle; }

private:
    void Build();
    void Load(TDBObject* aEntity);
    void SaveEnterpr();
    void ShowSaved(bool aWasNew);
    void SetTitle(const QString& aText);
    void ShowBalance();
    void SetTabsVisible(bool aVisible);

    TViewModelEnterprCRUD* FVMEnterprCRUD = nullptr;
    iDestroyFrame* FDestroyFrame = nullptr;
    TFrameSetTitle FFrameSetTitle;
    TStateObj FStateObj = TStateObj::Unchanged;
    QString FLastTitle;

    QWidget* FBackground = nullptr;
    QWidget* FHeader = nullptr;
    TFrameHeaderEntity* FHeaderEntity = nullptr;
    TFrameCustom* FCustom = nullptr;
    TFrameEntDocHealthSystem* FHealthSystem = nullptr;
    TFrameEntityRGPD* FEntityRGPD = nullptr;
    TfrFrame* FEntityDocumen = nullptr;
    QWidget* FNavRow = nullptr;
    TFrameNavigation* FNavigation = nullptr;
    QTabWidget* FTabs = nullptr;
    QWidget* FTabEntity = nullptr;
    QWidget* FTabEntDoc = nullptr;
    QWidget* FTabCurrAcc = nullptr;
    TFrameEntity* FEntity = nullptr;
    TFrameEntDoc* FEntDoc = nullptr;
    TFrameEntDocDiscoun* FEntDocDiscoun = nullptr;
    TLookupButton* FPayTerm = nullptr;
    QLabel* FBalance = nullptr;
    TFrameMenuOptions* FMenu = nullptr;
    TBindSource* FBind = nullptr;
    std::unique_ptr<TEntDocDecor> FDecor;
};
