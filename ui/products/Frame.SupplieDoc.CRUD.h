#pragma once
// A supplier document (purchase, supplier credit note, stock entry or exit):
// the header, the line editor over the lines, payment conditions, one
// withholding, the totals, and save, cancel ("Anular Documento") and, while
// there are no lines, another type and series ("Configurações"). A new
// purchase or credit note asks for its supplier first. The document logic is
// the document engine's, driven by the view model.

#include "Frame.h"
#include "iView.Refresh.h"

#include <functional>

class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;
class TColorButton;
class TDataGrid;
class TDBObject;
class TFrameChooseDocSettAndDocSct;
class TFrameGenericSearchV2;
class TFrameMyDialog;
class TFrameOthProdAndPerProdSearch;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TOverlayPopup;
class TViewModelSupplieDocCRUD;

class TFrameSupplieDocCRUD : public TfrFrame, public iSearchObject, public iObserver, public iDestroyFrame {
    Q_OBJECT
public:
    using TFrameSetTitle = std::function<void(const QString&)>;
    static inline const QString Caption = QStringLiteral("Doc. Fornecedor ");
    static inline const QString HoldHelp = QString::fromUtf8(
        "<html><body><font color=\"%1\">Adicionar motivo da retenção <b>apenas se o documento tiver retenção na fonte</b>.<br>"
        "<span> </span><br>Caso tenha, e o motivo não esteja disponível na lista, envie-nos um email com o motivo que pretende "
        "adicionar.</font></body></html>");

    // aDocumen: a TInvoice (id 0: a new-document stub of the list's "Novo" menu).
    TFrameSupplieDocCRUD(QWidget* aOwner, TDBObject* aDocumen, iDestroyFrame* aDestroyFrame, TFrameSetTitle aFrameSetTitle);
    ~TFrameSupplieDocCRUD() override;

    TViewModelSupplieDocCRUD* ViewModel() const { return FVM; }
    qint64 DocumenId() const;

    // iSearchObject: a withholding reason picked.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    // iObserver: the edit state.
    void Update(TStateObj aStateObj) override;
    // iDestroyFrame: what the embedded supplier list is given; it does nothing.
    void DestroyFrame(QWidget*) override {}

    // The user's actions, as the controls call them.
    void Save();
    void ConfirmCancel();
    void ShowConfig();
    void ConfirmLine();
    void ToggleTaxHold();
    void InsertTaxHold();
    // The euro popup closed with Enter (aEntered) or its close button.
    void CloseEuroDiscount(bool aEntered);
    void AskRemoveLine(int aIndex);

    // Controls, as the tests and the gallery find them.
    QLabel* lblDocSett = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblEntityName = nullptr;
    QLabel* lblDocumentNo = nullptr;
    QTabWidget* tcDetail = nullptr;
    QWidget* gplHeader = nullptr;
    QWidget* tiDetail = nullptr;
    QWidget* tiPayment = nullptr;
    QWidget* tiTaxHold = nullptr;
    QPushButton* btnProduct = nullptr;
    QLineEdit* edDescription = nullptr;
    QLineEdit* edDescription2 = nullptr;
    QDoubleSpinBox* edUnitPrice = nullptr;
    QDoubleSpinBox* edQuantity = nullptr;
    QDoubleSpinBox* edTaxPercent = nullptr;
    QDoubleSpinBox* edDiscount1 = nullptr;
    QPushButton* btnEuroDiscount = nullptr;
    QLabel* lblLineTotal = nullptr;
    QPushButton* btnInsert = nullptr;
    QPushButton* btnCancelLine = nullptr;
    TDataGrid* grdInvItem = nullptr;
    QDateEdit* deDocumentDate = nullptr;
    QDateEdit* dePayLimit = nullptr;
    QLineEdit* edExternalDoc = nullptr;
    QLineEdit* edRemarks = nullptr;
    QDoubleSpinBox* edDiscountGlobal = nullptr;
    QLineEdit* edHoldDescription = nullptr;
    QLineEdit* edHoldPercent = nullptr;
    QLineEdit* edHoldAmount = nullptr;
    TColorButton* btnTaxHold = nullptr;
    QPushButton* btnTaxHoldHelp = nullptr;
    QLabel* lblSummaryTitle = nullptr;
    QLabel* lblNetTotal = nullptr;
    QLabel* lblDiscountTotal = nullptr;
    QLabel* lblTaxAmount = nullptr;
    QLabel* lblGrossTotal = nullptr;
    QLabel* lblTaxHoldTotal = nullptr;
    TColorButton* btnSave = nullptr;
    QPushButton* btnOptions = nullptr;
    QWidget* lytOptions = nullptr;
    QPushButton* btnCancelDocument = nullptr;
    QPushButton* btnConfig = nullptr;
    TOverlayPopup* popSupplier = nullptr;
    TFrameGenericSearchV2* frmSupplierSearch = nullptr;
    TOverlayPopup* popProduct = nullptr;
    TFrameOthProdAndPerProdSearch* frmProductSearch = nullptr;
    TOverlayPopup* popTaxHold = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmTaxHold = nullptr;
    TFrameSmallSearchForPopup* TaxHoldList = nullptr;
    QDoubleSpinBox* edTaxHoldPercent = nullptr;
    QDoubleSpinBox* edTaxHoldAmount = nullptr;
    QPushButton* btnTaxHoldInsert = nullptr;
    TOverlayPopup* popCancel = nullptr;
    QLineEdit* edCancelReason = nullptr;
    QPushButton* btnConfirmCancel = nullptr;
    TOverlayPopup* popConfig = nullptr;
    TFrameChooseDocSettAndDocSct* frmChooseDocSett = nullptr;
    TOverlayPopup* popRemove = nullptr;
    TFrameMyDialog* dlgRemove = nullptr;
    TOverlayPopup* popEuro = nullptr;
    QDoubleSpinBox* edEuroDiscount = nullptr;

private:
    void Build();
    QWidget* BuildDetail();
    QWidget* BuildPayment();
    QWidget* BuildTaxHold();
    void BuildPanels();
    TOverlayPopup* Panel(const QString& aName, const QString& aTitle, const QSize& aSize, QVBoxLayout** aBody, bool aClosable = true);
    void Load(TDBObject* aDocumen);
    void ShowDocument();
    void ShowEditLine();
    void ShowTaxHoldButton();
    void SetReadOnly(bool aReadOnly);
    void SetBusy(bool aBusy);
    void Recalculate();
    void OpenProductPanel();
    void ShowEngineError(const QString& aError);
    void ApplyConfig();
    void AfterWrite(bool aSuccess, const QString& aMessage, const QString& aDoneText);

    TViewModelSupplieDocCRUD* FVM;
    iDestroyFrame* FDestroyFrame;
    TFrameSetTitle FFrameSetTitle;
    TStateObj FStateObj = TStateObj::Unchanged;
    qint32 FStubTypeId = 0;
    int FRemoveIndex = -1;
    bool FEuroEntered = false;
    bool FShowing = false;
};
