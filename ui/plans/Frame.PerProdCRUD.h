#pragma once
// The plan editor: a record header, a step bar (a new plan walks the tabs
// as a wizard), the tabs over one plan object and the option bar. The plan
// is saved as one object; a change of price refused because the plan has
// quotas opens the price-change popup, which carries the new price to the
// open quotas from a chosen date. Read-only (the quota planner's plan
// panel): no lookup, no edit, no save; the tabs can be browsed.

#include "Frame.h"
#include "Screen.Unbuilt.h"
#include "iView.Refresh.h"

#include <QString>

#include <functional>

class QDateEdit;
class QLabel;
class QPushButton;
class QTabWidget;
class TDBObject;
class TFrameHeader;
class TFrameMenuOptions;
class TFrameNavigation;
class TFramePerProdAccess;
class TFramePerProdAdvanced;
class TFramePerProdClassX;
class TFramePerProdPack;
class TFramePerProdV2;
class TGlyphButton;
class TOverlayPopup;
class TPerProd;
class TViewModelPerProdCRUD;
class iProductTab;

class TFramePerProdCRUD : public TfrFrame,
                          public iObserver,
                          public iSearchObject,
                          public iDestroyFrame,
                          public iNavigation,
                          public iMenuOptions {
    Q_OBJECT
public:
    // The "Dados Gerais" page while the products area installs no panel.
    static TUnbuiltPlace ProductPlace() {
        return TUnbuiltPlace{QStringLiteral("TFramePerProdCRUD.") + ProductTabName(), QStringLiteral("Editor de plano: separador Dados Gerais")};
    }
    static QString ProductTabName();
    static inline const QString InactiveWarning = QStringLiteral(
        "Ao alterar o estado para inativo, este plano deixará de estar disponível para novas inscrições.\r\nNo entanto, todos os clientes "
        "com este plano associado, irão continuar dessa forma.");
    enum TTab { tiProduct, tiPerProd, tiSchedulZone, tiProdCla, tiPack, tbiAdvanced, tiDrinkMc };

    // aPerProd: a plan (id 0: a new one); anything else shows no plan.
    TFramePerProdCRUD(QWidget* aOwner, const TDBObject* aPerProd, iDestroyFrame* aDestroyFrame, bool aForReadOnly);
    ~TFramePerProdCRUD() override;

    TViewModelPerProdCRUD* ViewModel() const { return FVMPerProdCRUD; }
    qint64 PerProdId() const;
    bool IsReadOnly() const { return FReadOnly; }
    void RefreshFrame();

    // The product panel's click on "Ativo" (aWasChecked: before the click).
    void EnabledClicked(bool aWasChecked);
    // The price-change popup: toggled; its date limited to today plus 60 days.
    void OpenPriceChange();
    void btnConfirmChangePerPayPriceDateClick();
    void btnCancelChangePerPayPriceDateClick();

    void Update(TStateObj aStateObj) override;
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    void DestroyFrame(QWidget* aContainer) override;
    void NavigationClick(int aIndex) override;
    void NewOption() override;
    void NextOption() override;
    void BackOption() override;
    void CancelNewOption() override;
    void CancelEditOption() override;
    void CancelDeleteOption() override {}
    void EditOption() override;
    void SaveOption() override;
    void DeleteOption() override {}
    void CloseOption() override {}

    QWidget* gplBackground = nullptr;
    TFrameHeader* frmHeader = nullptr;
    TFrameNavigation* frmNavigation = nullptr;
    QTabWidget* tcProduct = nullptr;
    TFrameMenuOptions* frmMenuOptions = nullptr;
    iProductTab* frmProduct = nullptr;
    TFramePerProdV2* frmPerProd = nullptr;
    TFramePerProdAccess* frmPerProdAccess = nullptr;
    TFramePerProdClassX* frmPerProdClassX = nullptr;
    TFramePerProdPack* frmPerProdPack = nullptr;
    TFramePerProdAdvanced* frmPerProdAdvanced = nullptr;
    TOverlayPopup* pppChangePerPayPriceDate = nullptr;
    QDateEdit* dteChangePerPayPrice = nullptr;
    QPushButton* btnConfirmChangePerPayPriceDate = nullptr;
    TGlyphButton* btnCancelChangePerPayPriceDate = nullptr;

private:
    void Build(bool aForReadOnly);
    void Load(const TDBObject* aPerProd);
    void ShowPlan();
    void LeaveWizard();
    void ShowSaveFailure(const QString& aText, bool aWasNew);
    // A refused save shown by aShow; a plan changed elsewhere meanwhile is read again.
    void AnswerRefusal(const QString& aText, const std::function<void(const QString&)>& aShow);
    void SaveDone(bool aOk, const QString& aText, bool aWasNew);
    void BatchDone(bool aOk, const QString& aText);
    void Failed(const QString& aText);
    void Busy(bool aBusy);
    void dteChangePerPayPriceChange();
    void ReadAgain(qint64 aId);
    TViewModelPerProdCRUD* FVMPerProdCRUD;
    iDestroyFrame* FDestroyFrame;
    TStateObj FStateObj = TStateObj::Unchanged;
    QString FClassName = QStringLiteral("TPerProd");
    bool FReadOnly = false;
    bool FSettingDate = false;
};
