/*
 * Declares the tab's frame and the order its host must follow: set the overlays, call InitFrame,
 * pass the member's view model and then call ShowMember. FIsLoaded, FLoading and FEntityId
 * together decide whether showing the tab starts a new read. The handlers and widgets are public,
 * so other code can drive the tab as a user would.
 */
#pragma once
// A member's pending products, the editor's tab "Pendentes": the rows of a
// status with their sum, the selection and its menu (detail, settle,
// cancel), and adding a product through the wizard or by its code. Settling
// opens a sale through the host's callback; nothing else leaves the tab.

#include "Frame.h"
#include "iMember.SubFrame.h"
#include "iView.Refresh.h"

#include <QList>
#include <QPointer>

#include <functional>

// Pointers to these types are all this header needs. A file that calls their methods must include
// their own headers.
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TDataGrid;
class TDBObject;
class TFramePenProdDetail;
class TFramePenProdWizardSearch;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TOverlayPopup;
class TViewModelMemberCRUD;
class TViewModelPenProdSearch;

// The frame is its own search target for the status filter and a sub frame of the member editor,
// so both reach it through interfaces.
class TFramePenProdSearch : public TfrFrame, public iSearchObject, public iMemberSubFrame {
    Q_OBJECT
public:
    using TFrameSetTitle = std::function<void(const QString&)>;
    using TFrameSalesPendProd = std::function<void(TDBObject*, const QList<int>&)>;
    // Shown by the selection, add and code buttons when FPermissionOnClub is false.
    static inline const QString NoClubPermission = QStringLiteral("Utilizador sem permissões (clube) para esta operação");
    static inline const QString NoRolePermission = QStringLiteral("Utilizador sem permissões para esta operação.");
    static inline const QString NoSuchCode = QStringLiteral("Não existem produtos com o código introduzido.");
    // The screen number that lbiSalesOpenClick passes to the role check.
    static constexpr quint16 SalesScreen = 500;

    TFramePenProdSearch(QWidget* aOwner, TFrameSetTitle aFrameSetTitle);
    ~TFramePenProdSearch() override;

    // The host's overlays (container and the widget inside it), set before InitFrame.
    void SetPenProdWizardSearchOverlay(TOverlayPopup* aContainer, QWidget* aParent);
    void SetPenProdDetailOverlay(TOverlayPopup* aContainer, QWidget* aParent);
    // May be set after InitFrame, since it is read only when the user settles. Without it that
    // menu item opens nothing.
    void SetFrameSalesPendProd(TFrameSalesPendProd aCallback) { FFrameSalesPendProd = std::move(aCallback); }
    void InitFrame();
    // Does nothing before InitFrame.
    void RefreshFrame();

    qint32 EntityId() const { return FEntityId; }
    // Sets the id without reading; RefreshFrame must follow. The next ShowMember overwrites it.
    void SetEntityId(qint32 aValue) { FEntityId = aValue; }
    bool PermissionOnClub() const { return FPermissionOnClub; }
    // Holds only until the next InitFrame or ShowMember, which set the value themselves.
    void SetPermissionOnClub(bool aValue) { FPermissionOnClub = aValue; }
    // Tells whether the last finished read succeeded. It stays true while RefreshFrame reads the
    // same member again.
    bool IsLoaded() const { return FIsLoaded; }

    // iMemberSubFrame: the editor's member.
    void SetMemberViewModel(TViewModelMemberCRUD* aViewModel) override { FMemberViewModel = aViewModel; }
    // SetMemberViewModel only stores the pointer; the member is read here.
    void ShowMember() override;
    // iSearchObject: the status filter.
    void SearchObject(TSearchedObject& aObject) override;
    // Nothing to undo, because the status changes only when SearchObject gets a choice.
    void CancelSearchObject() override {}
    void AutoHideDialog() override;

    void btnEditClick();
    void lbiShowDetailClick();
    void lbiSalesOpenClick();
    void lbiRemoveClick();
    void btnAddClick();
    void btnBarcodeClick();
    // Expects a trimmed code that is not empty: the Enter handler of edCode sees to that, not this
    // method.
    void GetProductByCode(const QString& aCode);
    void SelectPenProd(TDBObject* aObject);
    void CancelPenProd();

    TViewModelPenProdSearch* ViewModel() const { return FVM; }
    // Defined in the .cpp file, because QPointer needs the complete type to return the wizard.
    TFramePenProdWizardSearch* frmPenProdWizardSearch() const;
    TFramePenProdDetail* frmPenProdDetail() const { return FDetail; }
    TOverlayPopup* PenProdWizardSearchContainer() const { return FWizardContainer; }
    TOverlayPopup* PenProdDetailContainer() const { return FDetailContainer; }
    TFrameSearchWithButtonAndPopup* ffrmStatusFilter() const { return FStatusFilter; }

    // These widgets are null until InitFrame.
    QLabel* lblInfoHtml = nullptr;
    QPushButton* btnEdit = nullptr;
    QWidget* lytStatusFilter = nullptr;
    TDataGrid* grdData = nullptr;
    QPushButton* btnBarcode = nullptr;
    QPushButton* btnAdd = nullptr;
    QFrame* pppMoreMenu = nullptr;
    QPushButton* lbiShowDetail = nullptr;
    QPushButton* lbiSalesOpen = nullptr;
    QPushButton* lbiRemove = nullptr;
    TOverlayPopup* lytSearchByCode = nullptr;
    QLineEdit* edCode = nullptr;

protected:
    void showEvent(QShowEvent* aEvent) override;

private:
    void RefreshSelectionButton();
    void ShowOverlay(TOverlayPopup* aContainer, bool aShow);
    void SetBackgroundEnabled(bool aEnabled);
    void MakeWizard();

    TFrameSetTitle FFrameSetTitle;
    TFrameSalesPendProd FFrameSalesPendProd;
    TViewModelMemberCRUD* FMemberViewModel = nullptr;
    TViewModelPenProdSearch* FVM = nullptr;
    // 0 stands for no member and keeps ShowMember and showEvent from reading.
    qint32 FEntityId = 0;
    bool FPermissionOnClub = false;
    bool FIsLoaded = false;
    bool FLoading = false;
    TOverlayPopup* FWizardContainer = nullptr;
    QWidget* FWizardParent = nullptr;
    TOverlayPopup* FDetailContainer = nullptr;
    QWidget* FDetailParent = nullptr;
    // Becomes null by itself if the wizard is deleted elsewhere, for example together with the
    // host's widget, so MakeWizard does not touch a dead pointer.
    QPointer<TFramePenProdWizardSearch> FWizard;
    TFramePenProdDetail* FDetail = nullptr;
    TFrameSearchWithButtonAndPopup* FStatusFilter = nullptr;
    TFrameSmallSearchForPopup* FStatusList = nullptr;
    QWidget* FBackground = nullptr;
};
