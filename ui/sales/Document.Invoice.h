#pragma once
// The document engine: builds a sales or supplier document on the client
// (header, lines, calculation, withholding, payment split) and asks the
// server, through its data access, to save, cancel, delete or read
// documents. The server numbers and signs what is saved; the client sends a
// provisional number and the hash placeholder "0".
//
// The screen that holds an engine assigns its events; each is raised by a
// virtual Do... method that a descendant may override.

#include "DB.Proxy.h"
#include "Document.Base.h"
#include "Invoice.h"
#include "Payment.AccCashMov.h"

#include <QString>
#include <functional>
#include <memory>

class TDBObject;
class TInvoiceCalculation;
class TObjectArena;

class TDocumentInvoice : public TDocumentBase {
public:
    using TAfterInvoiceCalculation = std::function<void(TInvoice& aInvoice, TDocumentInvoice* ASender)>;
    using TSaveInvoice = std::function<void(TInvoice& aInvoice, bool& aUserConfirmation, bool& aAbort, TDocumentInvoice* ASender)>;
    using TAfterSaveInvoice = std::function<void(TInvoice& aInvoice, bool& aUserConfirmation, TDocumentInvoice* ASender)>;
    using TDataValidation = std::function<void(TInvoice& aInvoice, bool& aUserConfirmation, bool& aAbort,
                                               QString aErrorMessage, TDocumentInvoice* ASender)>;
    using TBeforeAddItemToInvoice = std::function<void(TInvoice& aInvoice, TDBObject*& aValue, bool& aAbort,
                                                       QString aErrorMessage, TDocumentInvoice* ASender)>;
    using TAfterAddItemToInvoice = std::function<void(TInvoice& aInvoice, TDBObject*& aValue, qint32& aItemIndex,
                                                      TDocumentInvoice* ASender)>;
    using TAfterRemoveItemFromInvoice = std::function<void(TInvoice& aInvoice, TDocumentInvoice* ASender)>;
    using TAfterAddEntityToInvoice = std::function<void(TInvoice& aInvoice, TEntity*& aValue, TDocumentInvoice* ASender)>;

    explicit TDocumentInvoice(std::shared_ptr<iInvoice> aInvoiceClass);
    ~TDocumentInvoice() override;

    // ---- calculation
    // Loads the tax catalogue on first use (kept for the engine's life),
    // recomputes the document and raises OnAfterInvoiceCalculation. A failed
    // calculation changes nothing and raises no event.
    void InvoiceCalculation(TInvoice& PInvoice);
    // One line alone, with its own tax; no event.
    void InvItemCalculation(TInvItem& aInvItem, const TInvoice& aInvoice);

    // ---- new document
    // The header of an empty document, its payment limit, price mode, goods
    // movement (types that move goods) and the hash placeholder.
    void PrepareNewInvoice(TInvoice& aInvoice, qint32 aDocSctorId, qint32 aDocSettingId, TClub* aClub);

    // ---- saving and the server's operations
    // Recomputes, raises OnBeforeSaveInvoice (which may abort), validates
    // through OnErrorDataValidation, sends the document (with the movements
    // when there is a list) and raises OnAfterSaveInvoice whatever the
    // server answered. An abort answers an unsuccessful record without
    // asking the server.
    std::shared_ptr<ISysResponseTest> SaveInvoiceAndPayment(qint32 aCompanyId, TInvoice& aInvoice,
                                                            const TDBList<TAccMov>* aAccMovList, bool aSignWithHash,
                                                            bool& aUserConfirmation, bool& aSuccess, QString& aMessage,
                                                            qint32 aDebitId);
    std::shared_ptr<ISysResponseTest> SaveInvoice(qint32 aCompanyId, TInvoice& aInvoice, bool aSignWithHash,
                                                  bool& aUserConfirmation, bool& aSuccess, QString& aMessage,
                                                  qint32 aDebitId);
    // Raises OnErrorDataValidation; the engine has no rules of its own.
    void DataValidation(TInvoice& aInvoice, bool& aUserConfirmation, bool& aAbort, const QString& aErrorMessage);
    std::shared_ptr<ISysResponseTest> CancelInvoice(qint32 aCompanyId, qint32 aInvoiceId, const QString& aReason);
    std::shared_ptr<ISysResponseTest> DeleteInvoice(TInvoice& aInvoice);
    TInvoice* GetInvoice(qint32 aInvoiceId);
    TDBOwned<TInvoicePrintView> GetInvoiceForPrint(qint32 aId, qint32 aIssued);
    TDBOwnedList<TInvoiceView> GetInvoicesBy(qint32 aDebitId);
    TDBOwned<TInvoiceView> GetInvoiceForDetail(qint32 aId);
    TTaxHold* GetTaxHold(qint32 aTaxHoldId);
    std::shared_ptr<ISysResponseTest> CloseDocumentWhithHash(qint32 aDocSctId, qint32 aDocSettId, qint32 aDocumentYear,
                                                             qint32 aStartDocumentNr, qint32 aEndDocumentNr,
                                                             bool aOnlyValidate);
    // No list: neither asks the server.
    std::unique_ptr<TDBList<TInvoice>> GetAllInvoice(qint32 aDocSctId, qint32 aDocSettId);
    std::unique_ptr<TDBList<TInvoice>> GetAllInvoiceByEntity(qint32 aEntityId);

    // ---- customer, supplier and lines
    // Every refusal is an EDocumentError with the user's text and leaves the
    // document as it was (checks run before anything is written). Every
    // operation that changes lines ends in InvoiceCalculation.

    // The customer (a TCustom or derived; none clears it). Refused once the
    // document has lines unless aForcedAdd.
    void AddEntityToInvoice(TInvoice& aInvoice, TEntity* aValue, bool aForcedAdd);
    // The same for a supplier (TSupplie).
    void AddEntityToInvoiceSupplie(TInvoice& aInvoice, TEntity* aValue, bool aForcedAdd);
    // The customer data of another document (credit notes); no event.
    void AddEntityDataToInvoice(TInvoice& aInvoice, const TInvoice* aInvoiceOriginal, bool aForcedAdd);

    // A line for a product (TProduct, any subclass), a quota (TPerPay) or a
    // pending product (TPenProd); anything else makes a line without
    // product. aItemIndex > 0 inserts there and renumbers the lines after
    // it; otherwise the line is appended and aItemIndex set to its index.
    // aDescription is accepted and not used.
    void AddItemToInvoice(TInvoice& aInvoice, TDBObject* aValue, qint32& aItemIndex, double aSalePrice, double aQuantity,
                          const QString& aDescription, bool aNeedToValidateClub);
    // A line for an item of a direct-debit run.
    void AddDebItemToInvoice(TInvoice& aInvoice, TDebItmD* aValue);
    // A line for an item of an online payment link.
    void AddMBPayItToInvoice(TInvoice& aInvoice, TMBPayIt* aValue, const QString& aPromotionalCode);
    // A line copied from another document (credit notes); no add events.
    TInvItem* AddInvItemToInvoice(TInvoice& aInvoice, const TInvItem* aValue, qint32& aItemIndex, double aSalePrice,
                                  double aQuantity);
    // A line prepared by the supplier-document editor; no add events.
    TInvItem* AddInvItemToInvoiceSupplie(TInvoice& aInvoice, const TInvItem* aValue, qint32& aItemIndex);
    // Applies aValue's discounts, quantity, price and (lines without a
    // product code) description to the matching line: aValue itself when it
    // is a line of the document, else the line with its Id (or, for Id 0,
    // its LineNumber). All or nothing: a quota line priced above what is
    // pending is refused. None when nothing matches.
    TInvItem* EditInvItemOnAnInvoice(TInvoice* aInvoice, const TInvItem* aValue);
    TInvItem* EditInvItemOnAnInvoiceSupplie(TInvoice* aInvoice, const TInvItem* aValue);
    void RemoveItemFromInvoice(TInvoice& aInvoice, TInvItem* aValue);
    void RemoveAllItemFromInvoice(TInvoice& aInvoice);
    // A quota (exactly TPerPay) that some line already links to.
    bool IsItemAlreadyAdded(const TInvoice& aInvoice, const TDBObject* aValue) const;
    // A free-standing line for the supplier-document editor (the caller owns
    // it, with the empty product it may point to: both in aOwned).
    TInvItem* CreateNewInvItem(const TInvoice* aInvoice, TDBObject* aValue, TObjectArena& aOwned);

    // ---- withholding and payment
    // Replaces the document's withholding (it carries at most one) with one
    // of the type aTaxHoldId and the amount given; nothing when the type
    // does not exist. Totals do not change: the withholding lowers what is
    // to be paid, not the document.
    void AddTaxHoldToInvoice(TInvoice& aInvoice, qint32 aTaxHoldId, double aTaxAmount);
    // Reads the mechanism and the account by id and hands them to the split.
    TAccMov* AddAccCashMov(TDBList<TAccMov>& aAccMovList, qint32 aPayMechId, qint32 aAccountId, double aAmount,
                           qint8 aAccountMovement);
    // The same with a mechanism and an account read beforehand (a payment
    // panel reads them when it opens): no server call; the movement links
    // copies that live with the engine. A missing one throws as above.
    TAccMov* AddAccCashMov(TDBList<TAccMov>& aAccMovList, const TPayMech* aPayMech, const TAccount* aAccount, double aAmount,
                           qint8 aAccountMovement);
    void CalcAccCashMov(TDBList<TAccMov>& aAccMovList, const TPaymentAccCashMov::TOnCalcAccCashMov& aOnCalcAccCashMov,
                        double aTotal, double aTaxHold, qint8 aAccountMovement);
    void ClearAccountMovement(TDBList<TAccMov>* aAccMovList);
    void RemoveCashMov(TDBList<TAccMov>& aAccMovList, TAccMov* aCashMov);

    // ---- events
    void SetOnAfterInvoiceCalculation(TAfterInvoiceCalculation a) { FAfterInvoiceCalculation = std::move(a); }
    void SetOnBeforeSaveInvoice(TSaveInvoice a) { FBeforeSaveInvoice = std::move(a); }
    void SetOnAfterSaveInvoice(TAfterSaveInvoice a) { FAfterSaveInvoice = std::move(a); }
    void SetOnErrorDataValidation(TDataValidation a) { FErrorDataValidation = std::move(a); }
    void SetOnBeforeAddItemToInvoice(TBeforeAddItemToInvoice a) { FBeforeAddItemToInvoice = std::move(a); }
    void SetOnAfterAddItemToInvoice(TAfterAddItemToInvoice a) { FAfterAddItemToInvoice = std::move(a); }
    void SetOnAfterRemoveItemFromInvoice(TAfterRemoveItemFromInvoice a) { FAfterRemoveItemFromInvoice = std::move(a); }
    void SetOnAfterAddEntityToInvoice(TAfterAddEntityToInvoice a) { FAfterAddEntityToInvoice = std::move(a); }

protected:
    virtual void DoAfterInvoiceCalculation(TInvoice& aInvoice);
    virtual void DoBeforeSaveInvoice(TInvoice& aInvoice, bool& aUserConfirmation, bool& aAbort);
    virtual void DoAfterSaveInvoice(TInvoice& aInvoice, bool& aUserConfirmation);
    virtual void DoErrorDataValidation(TInvoice& aInvoice, bool& aUserConfirmation, bool& aAbort, const QString& aErrorMessage);
    virtual void DoBeforeAddItemToInvoice(TInvoice& aInvoice, TDBObject*& aValue, bool& aAbort, const QString& aErrorMessage);
    virtual void DoAfterAddItemToInvoice(TInvoice& aInvoice, TDBObject*& aValue, qint32& aItemIndex);
    virtual void DoAfterAddEntityToInvoice(TInvoice& aInvoice, TEntity*& aValue);
    virtual void DoAfterRemoveItemFromInvoice(TInvoice& aInvoice);

    std::shared_ptr<iInvoice> FInvoiceClass;

private:
    // A new line of the document at the position rule, its amounts zeroed.
    TInvItem* NewInvItem(TInvoice& aInvoice, qint32& aItemIndex);
    // Code, texts, cost, stock, warehouse and tax of a line from its product.
    void ProductDataOfLine(TInvItem& aLine, const TInvoice& aInvoice, TProduct* aProduct);
    // The staff of a quota line from the member's keys.
    void QuotaStaffOfLine(TInvItem& aLine, TMember* aMember);
    // A new quota link of a line.
    void AddQuotaLink(TInvItem& aLine, TPerPay& aQuota);

    TDataValidation FErrorDataValidation;
    TAfterSaveInvoice FAfterSaveInvoice;
    TSaveInvoice FBeforeSaveInvoice;
    TBeforeAddItemToInvoice FBeforeAddItemToInvoice;
    TAfterAddItemToInvoice FAfterAddItemToInvoice;
    TAfterRemoveItemFromInvoice FAfterRemoveItemFromInvoice;
    TAfterAddEntityToInvoice FAfterAddEntityToInvoice;
    TInvoiceCalculation* FInvoiceCalculation;
    std::unique_ptr<TDBList<TTax>> FTaxList;
    TAfterInvoiceCalculation FAfterInvoiceCalculation;
    TPaymentAccCashMov* FDocumentAccCashMov;
};
