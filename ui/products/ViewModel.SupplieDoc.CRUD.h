#pragma once
// The view model of a supplier document (purchase, supplier credit note,
// stock entry, stock exit): the document, the separate edit line the line
// editor works on, the chosen withholding reason and the VAT rates. Every
// change goes through the document engine on the GUI thread; every server
// read (the document, a new document's type and series, the supplier, a
// picked product, the VAT rates, a withholding reason) runs in a job first,
// and the engine is handed what the job read.
//
// Refusals of the engine reach the caller as EDocumentError with the user's
// text; the document is then as it was.

#include "ViewModel.Base.h"

#include "Sys.DateTime.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class ISysResponseTest;
class TDBObject;
class TDocumentInvoice;
class TGridModel;
class TTaskRunner;
class TInvItem;
class TInvoice;
class TObjectArena;
class TTax;
class TTaxHold;
class TViewModelInvoiceCRUD;
template <typename T>
class TDBList;

class TViewModelSupplieDocCRUD : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr qint32 NoId = -9999997;
    static inline const QString NoStockText = QString::fromUtf8(
        "O produto selecionado não movimenta stock.\r\n\r\nSe pretende que haja movimentação de stock, altere a configuração na ficha do "
        "produto");
    static inline const QString EuroDiscountZeroText =
        QString::fromUtf8("Não é possível converter o desconto: a quantidade ou o preço unitário é zero.");
    static inline const QString ConfigLockedText =
        QString::fromUtf8("Já foram lançadas linhas no documento, não é possível editar as configurações");
    static inline const QString SavedText = QStringLiteral("Documento registado com sucesso!");
    static inline const QString NegativeQuantityText = QStringLiteral("A quantidade não pode ser inferior a zero!");
    static inline const QString CancelledText = QStringLiteral("Documento anulado.");

    explicit TViewModelSupplieDocCRUD(QObject* aParent = nullptr);
    ~TViewModelSupplieDocCRUD() override;

    // --- rules (pure) ------------------------------------------------------
    // The kinds of the "Novo" menu that ask for a supplier first.
    static bool AsksForSupplier(qint32 aDocSettId);
    // "O documento de compra ainda não foi definido..." when a local option is missing, else empty.
    static QString LocalOptionsRefusal(int aDocSctId, int aDocSettId);
    static QString StatusDescription(int aStatusId);
    // The number in the header: a document not yet saved holds its type and
    // series with "..." for the number the server gives it ("VFT C1...",
    // which reads as a cut text): it shows "VFT C1 (novo)".
    static QString HeaderNumber(qint64 aId, const QString& aDocumentNo);
    // The VAT group of a confirmed line: the line's own group while the rate
    // typed is the one it came with, else the first rate of the list with
    // that percentage, else 0.
    static qint32 TaxGroupOf(const QList<const TTax*>& aRates, double aTypedPercent, double aLinePercent, qint32 aLineGroup);
    // A euro discount as a percentage of quantity x unit price, to cents
    // (ties to even); false when that base is 0.
    static bool EuroDiscountPercent(double aEuro, double aQuantity, double aUnitPrice, double& aPercent);

    // --- state -------------------------------------------------------------
    TInvoice* Invoice() const;
    TInvItem* EditLine() const { return FEditLine; }
    int EditIndex() const { return FEditIndex; }
    bool HasEditLine() const { return FEditLine != nullptr; }
    bool CanChangeDocConfig() const;
    qint32 GetSupplieId() const;
    qint32 GetTaxHoldId() const { return FTaxHoldId; }
    QString TaxHoldText() const { return FTaxHoldText; }
    double TaxHoldPercent() const { return FTaxHoldPercent; }
    const QList<const TTax*>& Rates() const { return FRates; }
    TDocumentInvoice& Engine();
    // The jobs of the sale's view model inside (document reads and writes).
    TTaskRunner& SaleTasks();
    // The document's lines as the grid shows them.
    TGridModel* Lines() const;

    using TDone = std::function<void(const QString& aError)>;
    // --- the document ------------------------------------------------------
    void NewInvoice(qint32 aDocSctorId, qint32 aDocSettingId, TDone aDone);
    void GetInvoice(qint32 aInvoiceId, TDone aDone);
    // Another series and type for the document being entered: a new document
    // with the same supplier. Without a supplier nothing changes.
    void ChangeConfig(qint32 aDocSctorId, qint32 aDocSettingId, TDone aDone);

    // --- supplier and lines ------------------------------------------------
    // Reads the entity in full; only a supplier is given to the document.
    void AddEntityToInvoiceSupplie(qint32 aEntityId, TDone aDone);
    // Reads the product in full, then a new edit line is made from it.
    void CreateNewInvItem(qint32 aProductId, TDone aDone);
    // The edit line from a product read beforehand (GUI thread).
    void CreateNewInvItemFrom(TDBObject* aProduct);
    void EditInvItem(int aIndex);
    void RemoveInvItem(int aIndex);
    // The stock message for a product that moves no stock, else empty.
    QString ConfirmInvItem(const QString& aProductDescription, const QString& aProductDescription2, double aUnitPrice, double aQuantity,
                           double aTaxPercent, double aDiscount1);
    void CancelInvItem();
    void InvItemCalculation(double aUnitPrice, double aQuantity, double aTaxPercent, double aDiscount1);
    void InvoiceCalculation(double aDiscountGlobal);

    // --- withholding -------------------------------------------------------
    void SetTaxHoldId(const TTaxHold* aObj);
    // Reads the reason, then the document's withholding becomes one of it
    // (its rate, not the one typed) with the amount given.
    void AddTaxHoldToInvoice(double aTaxPercent, double aTaxAmount, qint32 aTaxHoldId, TDone aDone);
    void RemoveTaxHoldFromInvoice();

    // --- server writes -----------------------------------------------------
    struct TWriteOutcome {
        bool Success = false;
        QString Message;
        qint32 InvoiceId = 0;
    };
    using TWriteDone = std::function<void(const TWriteOutcome&)>;
    // Saves (the document read again on success).
    void SaveInvoice(qint32 aCompanyId, bool aUserConfirmation, bool aSignWithHash, TWriteDone aDone);
    void CancelInvoice(qint32 aCompanyId, qint32 aInvoiceId, const QString& aReason, TWriteDone aDone);

signals:
    // The document or its figures changed.
    void InvoiceChanged();
    // The edit line opened, changed or closed.
    void EditLineChanged();

private:
    class TAccess;
    class TLinesModel;
    void SetEditLine(TInvItem* aLine, std::unique_ptr<TObjectArena> aArena, int aIndex);
    void ReadRates(std::function<void()> aThen);
    void AfterWrite(const TWriteOutcome& aOut, const TWriteDone& aDone);

    std::shared_ptr<TAccess> FAccess;
    TViewModelInvoiceCRUD* FSale;
    TLinesModel* FLines;
    TInvItem* FEditLine = nullptr;
    std::unique_ptr<TObjectArena> FEditArena;
    int FEditIndex = -1;
    qint32 FTaxHoldId = NoId;
    QString FTaxHoldText;
    double FTaxHoldPercent = 0;
    QList<const TTax*> FRates;
    bool FRatesRead = false;
    // What jobs read and the document points into, kept for the view model's life.
    std::vector<std::shared_ptr<void>> FKept;
};
