#pragma once
// The documents tab of an entity editor (member, company customer,
// supplier): the entity's documents with the receipts that settle them
// beneath, a state filter, the balance, ticking and printing (receipt
// printer, a PDF in the tab's preview, several PDFs into a folder), the
// opening of a document by its number and the export of the current
// account as one of two reports (handed to the host's preview).
//
// The host builds it, calls RefreshFrame with the entity whenever it must
// show its documents, and gives it its callbacks.

#include "Frame.h"

#include "Enum.Helper.Client.h"
#include "Sys.PrintedFile.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

struct TUnbuiltPlace;
class QDateEdit;
class QFrame;
class QLabel;
class QRadioButton;
class TColorButton;
class TDataGrid;
class TDBObject;
class TFramePrintDocumen;
class TFrameReportPreview;
class TPrinterFilter;
class TViewModelEntityDocumen;
class TViewModelInvoicePrint;
class TViewModelPaymentPrint;
namespace ListsUi {
class TPicker;
}

class TFrameEntityDocumen : public TfrFrame {
    Q_OBJECT
public:
    static inline const QString SavedFiles = QStringLiteral("Ficheiros gravados com sucesso!");
    static inline const QString FilesFailed = QStringLiteral("Não foi possível gravar os ficheiros dos documentos: ");
    static inline const QString DatesReversed = QStringLiteral("A data inicial é superior à data final");
    static inline const QString NoClubPermission = QStringLiteral("Utilizador sem permissões (clube) para esta operação");

    // The entity shown (from a TCustom or a TSupplie).
    struct TEntityInfo {
        qint32 Id = 0;
        QString Name;
        QString CustomCod;     // "Cliente: C0012" or "Fornecedor: "
        QString TaxPayNumber;
        bool IsSupplier = false;
        static TEntityInfo Of(const TDBObject* aEntity);
    };

    using TFrameSetTitle = std::function<void(double aBalance)>;
    using TReportPreviewShortcut = std::function<void(std::shared_ptr<TPrintedFile>)>;
    using TFrameShortcut = std::function<void(TDBObject* aDocument, bool aNewTab)>;
    // The document detail shown over the tab (the settlement area's);
    // without one a placeholder names it. aClose takes it away again (its
    // back button); aChanged reloads the tab (a receipt, credit note or
    // cancellation issued from it).
    using TDetailMaker = std::function<TfrFrame*(QWidget* aParent, TDBObject* aDocument, quint16 aDeniedRoleUI, bool aForSupplier,
                                                 std::function<void()> aClose, std::function<void()> aChanged)>;
    static void SetDetailMaker(TDetailMaker aMaker);
    static bool HasDetailMaker();
    // Where the detail's placeholder is listed while no maker is installed.
    static TUnbuiltPlace DetailPlace();

    TFrameEntityDocumen(QWidget* aParent, TFrameSetTitle aFrameSetTitle, TReportPreviewShortcut aReportPreviewShortcut,
                        TFrameShortcut aFrameShortcut, bool aConfigForSale, quint16 aDeniedRoleUI);
    ~TFrameEntityDocumen() override;

    void RefreshFrame(const TEntityInfo& aEntity);
    void RefreshFrame(const TDBObject* aEntity) { RefreshFrame(TEntityInfo::Of(aEntity)); }
    // Loads again with the state chosen.
    void RefreshFrame();
    // The balance alone, for the host's title.
    void LoadBalance(qint32 aEntityId);
    void CloseReportPreview();

    // The report titles of the export's states.
    static QString ReportTitle(TEntityDocumenStatus aState);
    static QString StateText(TEntityDocumenStatus aState);
    // The message after printing into a folder.
    static QString FolderResultText(const QStringList& aFailedNumbers);

    // Tests and the gallery: where the folder comes from (empty: cancelled).
    void SetFolderPicker(std::function<QString()> aPicker) { FFolderPicker = std::move(aPicker); }
    void SetState(TEntityDocumenStatus aState);
    TEntityDocumenStatus State() const { return FState; }
    const TEntityInfo& Entity() const { return FEntity; }

    TViewModelEntityDocumen* ViewModel() const { return FVM; }
    TDataGrid* grdData() const { return FGrid; }
    QLabel* lblBalanceTotalHtml() const { return FBalance; }
    TColorButton* btnDocumenAction() const { return FAction; }
    TColorButton* btnExport() const { return FExport; }
    TColorButton* btnFilter() const { return FFilter; }
    QFrame* lytActionMenu() const { return FActionMenu; }
    QFrame* lytFilterMenu() const { return FFilterMenu; }
    QFrame* lytExportOptions() const { return FExportLayer; }
    QFrame* lytPrintOptions() const { return FPrintLayer; }
    QFrame* lytPreview() const { return FPreviewLayer; }
    QFrame* lytDetail() const { return FDetailLayer; }
    QDateEdit* deBeginDate() const { return FBegin; }
    QDateEdit* deEndDate() const { return FEnd; }
    QRadioButton* rbHistory() const { return FHistory; }
    QRadioButton* rbAccount() const { return FAccount; }
    TColorButton* btnExportState() const { return FExportState; }
    TColorButton* btnConfirmExportOptions() const { return FConfirm; }
    TFramePrintDocumen* frmPrintDocumen() const { return FPrintOptions; }
    TFrameReportPreview* frmReportPreview() const { return FPreview; }
    ListsUi::TPicker* ClubPicker() const { return FClubPicker.get(); }
    int TickedCount() const { return FTicked; }

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void Build();
    QFrame* NewLayer(const QString& aName, const QSize& aPanel, QFrame** aPanelOut);
    QFrame* StateMenu(const QString& aName, QWidget* aParent, std::function<void(TEntityDocumenStatus, const QString&)> aPicked);
    void ShowMenu(QFrame* aMenu, QWidget* aAnchor);
    void RefreshTicks();
    void OpenDocument(int aRow, const QString& aHref);
    void ShowPrintOptions();
    void PrintDocument(const TPrinterFilter* aOptions);
    void ShowPreview(std::shared_ptr<TPrintedFile> aFile);
    void PreviewClosed();
    void ConfirmExport();
    void CloseDetail();

    TViewModelEntityDocumen* FVM;
    std::shared_ptr<TViewModelInvoicePrint> FPrintInvoice;
    std::shared_ptr<TViewModelPaymentPrint> FPrintPayment;
    TFrameSetTitle FFrameSetTitle;
    TReportPreviewShortcut FReportPreviewShortcut;
    TFrameShortcut FFrameShortcut;
    bool FConfigForSale;
    quint16 FDeniedRoleUI;
    TEntityInfo FEntity;
    TEntityDocumenStatus FState = TEntityDocumenStatus::edsAll;
    TEntityDocumenStatus FExportStatus = TEntityDocumenStatus::edsAll;
    QString FClassName;
    int FTicked = 0;
    std::function<QString()> FFolderPicker;

    QLabel* FBalance = nullptr;
    TColorButton* FAction = nullptr;
    TColorButton* FExport = nullptr;
    TColorButton* FFilter = nullptr;
    TDataGrid* FGrid = nullptr;
    QWidget* FBackground = nullptr;
    QFrame* FActionMenu = nullptr;
    QFrame* FFilterMenu = nullptr;
    QFrame* FExportMenu = nullptr;
    QFrame* FExportLayer = nullptr;
    QFrame* FPrintLayer = nullptr;
    QFrame* FPreviewLayer = nullptr;
    QFrame* FDetailLayer = nullptr;
    QFrame* FDetailPanel = nullptr;
    TfrFrame* FDetail = nullptr;
    QDateEdit* FBegin = nullptr;
    QDateEdit* FEnd = nullptr;
    QRadioButton* FHistory = nullptr;
    QRadioButton* FAccount = nullptr;
    TColorButton* FExportState = nullptr;
    TColorButton* FConfirm = nullptr;
    TFramePrintDocumen* FPrintOptions = nullptr;
    TFrameReportPreview* FPreview = nullptr;
    std::unique_ptr<ListsUi::TPicker> FClubPicker;
};
