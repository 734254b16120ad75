#pragma once
// The supplier editor: general data (entity data and consent), payment data
// (mechanism, term, IBAN and BIC) and the current account with its
// documents. A new supplier is entered in a two-step wizard; once saved the
// editor shows the three tabs. Loads and saves run in the background.

#include "Frame.h"
#include "iView.Refresh.h"

#include <functional>
#include <memory>

class QLabel;
class QTabWidget;
class QWidget;
class TDBObject;
class TEntDocDecor;
class TFrameEntDoc;
class TFrameEntity;
class TFrameEntityDocumen;
class TFrameEntityRGPD;
class TFrameHeaderEntity;
class TFrameMenuOptions;
class TFrameNavigation;
class TViewModelSupplieCRUD;

class TFrameSupplieCRUD : public TfrFrame,
                          public iNavigation,
                          public iDestroyFrame,
                          public iObserver,
                          public iMenuOptions,
                          public iSearchEntity {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;
    using TFrameSetTitle = std::function<void(const QString&)>;
    static constexpr int HeaderHeight = 84;
    static constexpr quint16 DocumentsPermission = 850;
    enum TTab { tiEntity, tiEntDoc, tiCurrAcc };

    // aEntity: a TSupplie, a TSupplieView or nothing; an id 0 starts a new supplier.
    TFrameSupplieCRUD(QWidget* aParent, TDBObject* aEntity, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                      TFrameSetTitle aFrameSetTitle);
    ~TFrameSupplieCRUD() override;

    TViewModelSupplieCRUD* ViewModel() const { return FVM; }
    qint32 SupplieId() const;
    void RefreshFrame();
    bool IsWizard() const;

    void NavigationClick(int aIndex) override;
    void DestroyFrame(QWidget* aContainer) override;
    void Update(TStateObj aStateObj) override;
    void NewOption() override;
    void NextOption() override;
    void BackOption() override;
    void CancelNewOption() override {}
    void CancelEditOption() override;
    void CancelDeleteOption() override {}
    void EditOption() override;
    void SaveOption() override;
    void DeleteOption() override {}
    void CloseOption() override {}
    void SearchEntity(TDBObject* aEntity) override;

    QTabWidget* tcSupplie() const { return FTabs; }
    TFrameHeaderEntity* frmHeaderEntity() const { return FHeaderEntity; }
    TFrameEntity* frmEntity() const { return FEntity; }
    TFrameEntityRGPD* frmEntityRGPD() const { return FEntityRGPD; }
    TFrameEntDoc* frmEntDoc() const { return FEntDoc; }
    TFrameEntityDocumen* frmEntityDocumen() const { return FDocuments; }
    TFrameMenuOptions* frmMenuOptions() const { return FMenu; }
    TFrameNavigation* frmNavigation() const { return FNavigation; }
    QLabel* lblIbanCheck() const { return FIbanCheck; }
    QWidget* HeaderRow() const { return FHeader; }
    QWidget* NavigationRow() const { return FNavRow; }
    QString LastTitle() const { return FLastTitle; }

private:
    void Build();
    void Load(TDBObject* aEntity);
    void ShowSaved(bool aWasNew);
    void SetTitle(const QString& aText);
    void ShowIbanCheck();
    void LoadDocuments();

    TViewModelSupplieCRUD* FVM = nullptr;
    iDestroyFrame* FDestroyFrame = nullptr;
    TFrameSetTitle FFrameSetTitle;
    QString FLastTitle;
    QWidget* FBackground = nullptr;
    QWidget* FHeader = nullptr;
    TFrameHeaderEntity* FHeaderEntity = nullptr;
    QWidget* FNavRow = nullptr;
    TFrameNavigation* FNavigation = nullptr;
    QTabWidget* FTabs = nullptr;
    TFrameEntity* FEntity = nullptr;
    TFrameEntityRGPD* FEntityRGPD = nullptr;
    TFrameEntDoc* FEntDoc = nullptr;
    QLabel* FIbanCheck = nullptr;
    TFrameEntityDocumen* FDocuments = nullptr;
    TFrameMenuOptions* FMenu = nullptr;
    std::unique_ptr<TEntDocDecor> FDecor;
};
