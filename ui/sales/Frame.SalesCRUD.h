#pragma once
// The point of sale: one tab in which a sale is made to a walk-in buyer, a
// member or a company: products from the picker, a member's quotas and
// pending products; then the payment panel collects the payment and the
// document is issued (numbered and signed by the server), printed, e-mailed
// or neither. Opened fresh (optionally on the cash flow), or from a member's
// record for chosen quotas or pending products, in which case the tab closes
// after the sale.
//
// One save at a time: every finishing option disables the panel's options
// and the whole screen while the save runs; the document keeps its Guid
// until a new document starts, so a retry after an unanswered save gets the
// stored document back, never a second one.

#include "Document.h"
#include "Enum.Helper.Client.Filters.h"
#include "Frame.SalesCRUD.Planner.h"
#include "Frame.h"
#include "Screen.Unbuilt.h"
#include "Screen.Callbacks.h"
#include "Sys.DateTime.h"
#include "iView.Refresh.h"
#include "iNotesTab.h"

#include <QList>
#include <QPointer>

#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QVBoxLayout;
class TDBObject;
class TFrameAccMov;
class TFrameCashMovements;
class TFrameCashResume;
class TFrameDocumen;
class TFrameDocumenItem;
class TFrameHeaderEntity;
class TFramePenProdSale;
class TFrameProductSearch;
class TFrameReportPreview;
class TInvItem;
class TPrintedFile;
class TViewModelInvoiceCRUD;
class TViewModelInvoicePrint;

class TFrameSalesCRUD : public TfrFrame,
                        public iDestroyFrame,
                        public iSetDocumentSetting,
                        public iDocumentPrint,
                        public iAccountMovement,
                        public iObserver,
                        public iEditSelectedItem,
                        public iRemoveSelectedItem,
                        public iSearchEntity {
    Q_OBJECT
public:
    // The "Notas" tab while no notes frame fills it (what a maker of the
    // notes falls back to, and what `Vantor --unbuilt` lists).
    static TUnbuiltPlace NotesPlace() {
        return TUnbuiltPlace{QStringLiteral("TFrameSalesCRUD.TFrameNotAccCRUD"), QStringLiteral("Vendas: separador Notas")};
    }
    // How the screen was opened.
    struct TOpening {
        enum class TKind { Fresh, Quotas, PendingProducts };
        TKind Kind = TKind::Fresh;
        qint64 CustomerId = 0;     // 0: none
        bool OpenOnCashFlow = false;
        TDateTime PeriodStart, PeriodEnd;
        QList<qint64> QuotaIds;
        QList<qint64> PenProdIds;
    };

    TFrameSalesCRUD(QWidget* aParent, iDestroyFrame* aDestroyFrame, std::shared_ptr<const TSalesCallbacks> aCallbacks,
                    const TOpening& aOpening);
    ~TFrameSalesCRUD() override;

    // The plans area installs its planner; without one a stand-in is used.
    static void SetQuotaPlannerMaker(TSalesQuotaPlannerMaker aMaker);
    static const TSalesQuotaPlannerMaker& QuotaPlannerMaker();

    // No series and type of its own to sell with (none set on this computer
    // and none to propose): only the document header's picker works.
    bool IsWaitingForDocument() const { return FWaitingForDocument; }
    qint32 DocSctorId() const { return FSector; }
    qint32 DocSettingId() const { return FSetting; }
    bool IsLoadingData() const override;
    // Changes marked, or a sale with a line not yet issued: closing the tab
    // would lose it.
    bool GetHasUserChanges() const override;
    bool CloseAfterFinishInvoice() const { return FCloseAfterFinishInvoice; }

    // iDestroyFrame
    void DestroyFrame(QWidget* aContainer) override;
    // iSetDocumentSetting: a new empty document of that series and type.
    void SetDocumentSetting(qint32 aDocSctorId, qint32 aDocSettingId) override;
    void NewInvoice(qint32 aDocSctorId, qint32 aDocSettingId);
    void RefreshFrame();
    // iSearchEntity: the customer chosen in the header.
    void SearchEntity(TDBObject* aEntity) override;
    // iObserver: nothing.
    void Update(TStateObj) override {}
    void EditSelectedItem(TDBObject* aObject) override;
    void RemoveSelectedItem(TDBObject* aObject) override;
    void RemoveAllItem();

    // iAccountMovement (the payment panel's host)
    TAccMov* AddAccCashMov(const TPayMech* aPayMech, const TAccount* aAccount) override;
    qint8 AccountMovement() override;
    void SaveInvoice(const TPrinterFilter* aParameters) override;
    void SaveInvoiceAndPayment(const TPrinterFilter* aParameters) override;
    void CalcAccCashMov(const std::function<void(double, double, double, double)>& aOnCalPayMech) override;
    void ClearPayMech() override;
    void RemovePayMech(TAccMov* aAccMov) override;
    // Prints a saved document with those options (nullptr: the settings').
    void PrintDoc(qint32 aInvoiceID, const TPrinterFilter* aParameters);

    // The buttons' actions, as the user clicks them.
    void btnSaveClick();
    void btnDeleteClick();
    void OpenPaymentOn(int aTabIndex);
    void lblCashMovementsClick();

    TViewModelInvoiceCRUD* ViewModel() const { return FVMInvoiceCRUD; }
    TFrameAccMov* frmAccMov() const { return FAccMov; }
    TFrameHeaderEntity* frmHeaderEntity() const { return FHeaderEntity; }
    TFrameProductSearch* frmProduct() const { return FProduct; }
    TFramePenProdSale* frmPenProdSale() const { return FPenProdSale; }
    TFrameDocumen* frmDocumen() const { return FDocumen; }
    iSalesQuotaPlanner* frmPerPay() const { return FPerPay.get(); }
    TFrameReportPreview* frmReportPreview() const { return FReportPreview; }
    QTabWidget* tbcSales() const { return FTabs; }
    // The notes tab's frame (nullptr while no area installed one: a placeholder page).
    iNotesTab* frmNotAccCRUD() const { return FNotes; }
    // The line frames, in the order of the document's lines.
    QList<TFrameDocumenItem*> LineFrames() const;
    bool IsPaymentOpen() const;
    bool IsSaving() const { return FSaving; }

signals:
    // A save finished: its document id (0 when refused) and what was said.
    void SaveFinished(qint32 aInvoiceId, bool aSuccess);

private:
    void ProposeDocument();
    void SetWaitingForDocument(bool aWaiting);
    void UseDocument(qint32 aDocSctorId, qint32 aDocSettingId);
    void InitFrame();
    void StartOpening(const TOpening& aOpening);
    void LoadFailed(const QString& aError);
    void ClearSale();
    void ClearItemRows();
    void NewItemsPage();
    void SetCustomerTabs(bool aVisible, bool aSelectQuotas);
    // The notes tab shows the customer (0: none).
    void RefreshNotes(const TNotesEntity& aEntity);
    void AfterAddEntityToInvoice();
    void CustomerLoaded();
    void LoadCustomGroup();
    QList<qint64> GetShownEntityIdList() const;
    void ReloadPlanner();
    void LoadPlanner();
    void AfterAddItemToInvoice(TInvItem* aLine);
    void AfterRemoveItemFromInvoice();
    void ShowTotal();
    void AddPenProd(qint64 aPenProdId, std::function<void(const QString&)> aDone);
    void AddQuota(qint64 aPerPayId, std::function<void(const QString&)> aDone);
    void HidePayment();
    // A refused tax number: the billing data in front, the refusal shown and
    // the number's field focused.
    void ShowTaxNumberRefusal(const QString& aRefusal);
    void ResetAfterSale();
    void Save(bool aWithPayment, const TPrinterFilter* aParameters);
    void SaveDone(qint32 aInvoiceId, const QString& aDocumentNo, bool aPrinted, TPrinterFilter aOptions);
    void PrintDone(qint32 aInvoiceId, const QString& aDocumentNo, bool aPrinted, TPrinterFilter aOptions, const QString& aError);
    void AfterSavedNotice();
    void ReportPreview(std::shared_ptr<TPrintedFile> aFile, bool aHistory);
    void CloseReportPreviewClick();
    void LastDocumentsClick();
    void btnWarningClick();
    void ShowOverlay(QWidget* aOverlay);
    void SetTabTitle(QWidget* aPage, const QString& aCaption, const QString& aCount);

    iDestroyFrame* FDestroyFrame;
    std::shared_ptr<const TSalesCallbacks> FCallbacks;
    TOpening FOpening;
    bool FWaitingForDocument = false;
    bool FCloseAfterFinishInvoice = false;
    bool FSaving = false;
    bool FProductLoaded = false;
    int FLoads = 0;
    qint32 FSector = 0;
    qint32 FSetting = 0;

    TViewModelInvoiceCRUD* FVMInvoiceCRUD = nullptr;
    std::shared_ptr<TViewModelInvoicePrint> FVMPrintInvoice;
    QWidget* rcBackground = nullptr;
    TFrameHeaderEntity* FHeaderEntity = nullptr;
    QTabWidget* FTabs = nullptr;
    QWidget* tbiProduct = nullptr;
    QWidget* tbiPerpay = nullptr;
    QWidget* tbiNotity = nullptr;
    iNotesTab* FNotes = nullptr;
    TNotesEntity FNotesEntity;
    QWidget* tbiPenProd = nullptr;
    TFrameProductSearch* FProduct = nullptr;
    std::unique_ptr<iSalesQuotaPlanner> FPerPay;
    QFrame* hsbCustomGroup = nullptr;
    TFramePenProdSale* FPenProdSale = nullptr;
    TFrameDocumen* FDocumen = nullptr;
    QScrollArea* vsbDocumentItems = nullptr;
    // The line frames' page, inside the pages of the scroll area (a cleared
    // long sale's page leaves while its frames are freed in steps).
    QVBoxLayout* FItemsPages = nullptr;
    QVBoxLayout* FItemsLayout = nullptr;
    // Up to this many line frames are freed at once.
    static constexpr int kLinesFreedAtOnce = 40;
    QLabel* lblAmountTotalTitle = nullptr;
    QLabel* lblAmountTotal = nullptr;
    QWidget* gplMenu = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnSaveOpt = nullptr;
    QFrame* pppSaveOpt = nullptr;
    QPushButton* lblCashMovements = nullptr;
    QWidget* gplDocPayM = nullptr;
    TFrameAccMov* FAccMov = nullptr;
    QWidget* gplCashMovements = nullptr;
    TFrameCashMovements* FCashMovements = nullptr;
    QWidget* gplCashResume = nullptr;
    TFrameCashResume* FCashResume = nullptr;
    QWidget* gplPrintPreview = nullptr;
    TFrameReportPreview* FReportPreview = nullptr;
    QWidget* gplPrintPreviewHistory = nullptr;
    TFrameReportPreview* FReportPreviewHistory = nullptr;
    // The document being previewed copy by copy, and whether the tab closes after it.
    bool FPreviewing = false;
};
