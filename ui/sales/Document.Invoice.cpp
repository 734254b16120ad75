/*
 * Carries a sales or supplier document through its client-side life: header defaults, calculation,
 * events, and the calls that save or read it. FInvoiceClass does the reading and writing,
 * FInvoiceCalculation the amounts and FDocumentAccCashMov the payment movements, so many methods
 * here simply forward. Saving is where order matters: calculation, the before-save event,
 * validation, the server call and the after-save event follow each other, and one abort flag can
 * end the run at either check. Screens join in through optional handlers, reached by way of the
 * virtual Do methods.
 */
#include "Document.Invoice.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Invoice.Calculation.h"
#include "Sys.Response.Test.h"

namespace {

// Gives a local abort the same kind of record a server answer has, so the end of
// SaveInvoiceAndPayment reads success and message from both in one way.
std::shared_ptr<ISysResponseTest> Refusal(const QString& aMessage) {
    auto r = std::make_shared<TSysResponseTest>();
    r->SetSuccess(false);
    r->SetMessageX(aMessage);
    return r;
}

// Compares the addresses of the metadata objects, so only the exact class matches; a descendant
// with metadata of its own does not.
bool IsTypeOf(const TDocSett& aType, const TClassMeta& aClass) { return &aType.ClassMeta() == &aClass; }

}  // namespace

// The base is initialised before the members, so it receives its copy of the shared pointer before
// the parameter is moved into FInvoiceClass. The two helpers belong to the garbage collector; the
// fields are plain pointers that must not be deleted here.
TDocumentInvoice::TDocumentInvoice(std::shared_ptr<iInvoice> aInvoiceClass)
    : TDocumentBase(aInvoiceClass), FInvoiceClass(std::move(aInvoiceClass)) {
    FInvoiceCalculation = GarbageCollector().Add(std::make_unique<TInvoiceCalculation>());
    FDocumentAccCashMov = GarbageCollector().Add(std::make_unique<TPaymentAccCashMov>());
}

TDocumentInvoice::~TDocumentInvoice() { FTaxList.reset(); }

// ---------------------------------------------------------------- calculation

void TDocumentInvoice::InvoiceCalculation(TInvoice& PInvoice) {
    // Only a list that arrived is kept. When the answer is null, this calculation runs without
    // taxes and the next one asks again.
    if (!FTaxList) FTaxList = FInvoiceClass->GetTaxList();
    // Calculation takes a reference, so an empty list has to exist for the case without a
    // catalogue. It is static and const, shared by every engine.
    static const TDBList<TTax> kNoTaxes;
    FInvoiceCalculation->Calculation(PInvoice, FTaxList ? *FTaxList : kNoTaxes);
    DoAfterInvoiceCalculation(PInvoice);
}

void TDocumentInvoice::InvItemCalculation(TInvItem& aInvItem, const TInvoice& aInvoice) {
    FInvoiceCalculation->InvItemCalculation(aInvItem, aInvoice);
}

// ---------------------------------------------------------------- new document

void TDocumentInvoice::PrepareNewInvoice(TInvoice& aInvoice, qint32 aDocSctorId, qint32 aDocSettingId, TClub* aClub) {
    // The header has to be filled first: the document date, the type and the address used below
    // are read back from the invoice.
    PrepareDocumentHeader(aInvoice, aDocSctorId, aDocSettingId, aClub);
    aInvoice.SetPaymentLimit(aInvoice.DocumentDate());

    const TDocSett& type = *aInvoice.DocSettId();
    const bool invoiceType = IsTypeOf(type, TInvSeCu::StaticMeta) || IsTypeOf(type, TInvSeSu::StaticMeta);
    // The downcast is made only after the exact class test. A null settings pointer then stands
    // for any other document type, which gets 0 as its VAT mode and no goods movement.
    const auto* settings = invoiceType ? static_cast<const TInvSett*>(&type) : nullptr;
    aInvoice.SetVATIncluded(settings ? settings->VATIncluded() : 0);

    // Either id is enough: a MovStockId of 0 with a TypeSourceId of 3 creates the movement, while
    // 0 and 0 leave the invoice without one.
    if (settings && (settings->MovStockId() != 0 || settings->TypeSourceId() != 0)) {
        auto* move = NewObject<TInvMove>();
        move->SetId(0);
        move->SetMovementStar(FDocument->GetDocumentDate());
        move->SetMovementEnd(FDocument->GetDocumentDate());
        // A copy: the movement owns its addresses, the club keeps its own.
        TClub* club = aInvoice.ClubId();
        // The club's address wins when there is one. With no club, or a club without an address,
        // the movement takes the one already held by the document's address record, which the
        // header must have set by now.
        move->SetAddressIdSF(club && club->AddressId() ? CopyAddress(club->AddressId()) : aInvoice.DocAddsId()->AddressIdCp());
        aInvoice.SetInvMoveId(move);
    }

    // Stands outside the movement condition, so a document of any type leaves this method with a
    // hash record.
    auto* hash = NewObject<TInvHash>();
    hash->SetId(0);
    hash->SetHashControl(QStringLiteral("0"));
    hash->SetHash(QStringLiteral("0"));
    aInvoice.SetInvHashId(hash);
}

// ---------------------------------------------------------------- saving

std::shared_ptr<ISysResponseTest> TDocumentInvoice::SaveInvoiceAndPayment(qint32 aCompanyId, TInvoice& aInvoice,
                                                                          const TDBList<TAccMov>* aAccMovList,
                                                                          bool aSignWithHash, bool& aUserConfirmation,
                                                                          bool& aSuccess, QString& aMessage,
                                                                          qint32 aDebitId) {
    aMessage.clear();
    bool abort = false;
    if (aInvoice.Id() == 0 && aInvoice.DocSctId() && aInvoice.DocSctId()->ClubId())
        aInvoice.SetDocumentYear(qint32(aInvoice.DocSctId()->ClubId()->Id()));
    // Totals are refreshed before any handler sees the document. What a before-save handler then
    // changes is not recalculated here, so a handler that touches amounts has to call
    // InvoiceCalculation itself.
    InvoiceCalculation(aInvoice);

    std::shared_ptr<ISysResponseTest> result;
    // The flag goes by reference and starts false, so without a handler the save simply goes on.
    // Once it is set, validation, the server call and the after-save event are all skipped.
    DoBeforeSaveInvoice(aInvoice, aUserConfirmation, abort);
    if (abort) {
        result = Refusal(QStringLiteral("Operação cancelada pelo utilizador."));
    } else {
        const QString errorMessage;
        // The flag is still false at this point, so an abort seen after this call comes from the
        // validation step.
        DataValidation(aInvoice, aUserConfirmation, abort, errorMessage);
        if (abort) {
            result = Refusal(QStringLiteral("Dados incorrectos!") + QChar(13) + errorMessage);
        } else {
            // The choice depends on the pointer, not on the number of movements: an empty list
            // still goes through the payment call, and only null selects the plain save.
            result = aAccMovList
                         ? FInvoiceClass->SaveInvoiceAndPayment(aCompanyId, aInvoice, *aAccMovList, aSignWithHash,
                                                                aUserConfirmation, aDebitId)
                         : FInvoiceClass->SaveInvoice(aCompanyId, aInvoice, aSignWithHash, aUserConfirmation, aDebitId);
            // The handler gets neither the record nor the outcome, and aSuccess and aMessage are
            // filled in only after it returns, so it must not take its being called as proof of a
            // save.
            DoAfterSaveInvoice(aInvoice, aUserConfirmation);
        }
    }
    // A server that answers no record is a failure, not a success.
    aSuccess = result && result->Success();
    // The fixed text serves only a missing record. A server refusal keeps its own message, and so
    // does a success.
    aMessage = result ? result->MessageX() : QStringLiteral("O servidor não respondeu à gravação do documento.");
    return result;
}

// The null list is what selects the save without payment; recalculation, events and abort handling
// are the same as with one.
std::shared_ptr<ISysResponseTest> TDocumentInvoice::SaveInvoice(qint32 aCompanyId, TInvoice& aInvoice, bool aSignWithHash,
                                                                bool& aUserConfirmation, bool& aSuccess, QString& aMessage,
                                                                qint32 aDebitId) {
    return SaveInvoiceAndPayment(aCompanyId, aInvoice, nullptr, aSignWithHash, aUserConfirmation, aSuccess, aMessage, aDebitId);
}

// With no handler assigned the flag stays as the caller set it, so in a save the document passes.
void TDocumentInvoice::DataValidation(TInvoice& aInvoice, bool& aUserConfirmation, bool& aAbort, const QString& aErrorMessage) {
    DoErrorDataValidation(aInvoice, aUserConfirmation, aAbort, aErrorMessage);
}

// Forwards directly: unlike a save, cancelling raises no event and recalculates nothing. Deleting
// works the same way.
std::shared_ptr<ISysResponseTest> TDocumentInvoice::CancelInvoice(qint32 aCompanyId, qint32 aInvoiceId, const QString& aReason) {
    return FInvoiceClass->CancelInvoice(aCompanyId, aInvoiceId, aReason);
}

std::shared_ptr<ISysResponseTest> TDocumentInvoice::DeleteInvoice(TInvoice& aInvoice) { return FInvoiceClass->DeleteInvoice(aInvoice); }

TInvoice* TDocumentInvoice::GetInvoice(qint32 aInvoiceId) { return FInvoiceClass->GetInvoice(aInvoiceId); }

TDBOwned<TInvoicePrintView> TDocumentInvoice::GetInvoiceForPrint(qint32 aId, qint32 aIssued) {
    return FInvoiceClass->GetInvoiceForPrint(aId, aIssued);
}

TDBOwnedList<TInvoiceView> TDocumentInvoice::GetInvoicesBy(qint32 aDebitId) { return FInvoiceClass->GetInvoicesBy(aDebitId); }

TDBOwned<TInvoiceView> TDocumentInvoice::GetInvoiceForDetail(qint32 aId) { return FInvoiceClass->GetInvoiceForDetail(aId); }

TTaxHold* TDocumentInvoice::GetTaxHold(qint32 aTaxHoldId) { return FInvoiceClass->GetTaxHold(aTaxHoldId); }

std::shared_ptr<ISysResponseTest> TDocumentInvoice::CloseDocumentWhithHash(qint32 aDocSctId, qint32 aDocSettId,
                                                                           qint32 aDocumentYear, qint32 aStartDocumentNr,
                                                                           qint32 aEndDocumentNr, bool aOnlyValidate) {
    return FInvoiceClass->CloseDocumentWhithHash(aDocSctId, aDocSettId, aDocumentYear, aStartDocumentNr, aEndDocumentNr,
                                                 aOnlyValidate);
}

// The result is a null pointer, not an empty list, so a caller has to test it before going through
// it. The same holds for GetAllInvoiceByEntity.
std::unique_ptr<TDBList<TInvoice>> TDocumentInvoice::GetAllInvoice(qint32, qint32) { return nullptr; }

std::unique_ptr<TDBList<TInvoice>> TDocumentInvoice::GetAllInvoiceByEntity(qint32) { return nullptr; }

// ---------------------------------------------------------------- withholding and payment

void TDocumentInvoice::AddTaxHoldToInvoice(TInvoice& aInvoice, qint32 aTaxHoldId, double aTaxAmount) {
    const TTaxHold* type = FInvoiceClass->GetTaxHold(aTaxHoldId);
    // Tested before the list is cleared, so an unknown type leaves an existing withholding in
    // place.
    if (!type) return;
    aInvoice.DocHoldList().Clear();
    auto* hold = NewObject<TDocHold>();
    hold->SetId(0);
    hold->SetTaxpercent(type->TaxPercente());
    // The amount is stored as given and not derived from the percentage: a type of 25 percent with
    // an amount of 10 keeps both figures.
    hold->SetTaxAmount(aTaxAmount);
    hold->SetTaxTypeId(type->TaxTypeId());
    hold->SetDescription(type->Description());
    hold->SetDocumenId(&aInvoice);
    // The link is a new object carrying only the id, separate from the record just read. The
    // percentage, tax type and description were copied to the withholding itself, so read them
    // there and not through this link.
    auto* ref = NewObject<TTaxHold>();
    ref->SetId(type->Id());
    hold->SetTaxHoldId(ref);
    aInvoice.DocHoldList().Add(hold);
}

TAccMov* TDocumentInvoice::AddAccCashMov(TDBList<TAccMov>& aAccMovList, qint32 aPayMechId, qint32 aAccountId, double aAmount,
                                         qint8 aAccountMovement) {
    // Both lookups are handed on as they come, null included; the decision about a missing one is
    // left to FDocumentAccCashMov.
    TPayMech* mech = FInvoiceClass->GetPayMech(aPayMechId);
    TAccount* account = FInvoiceClass->GetAccount(aAccountId);
    return FDocumentAccCashMov->AddAccCashMov(aAccMovList, mech, account, aAmount, aAccountMovement);
}

TAccMov* TDocumentInvoice::AddAccCashMov(TDBList<TAccMov>& aAccMovList, const TPayMech* aPayMech, const TAccount* aAccount,
                                         double aAmount, qint8 aAccountMovement) {
    // Stays null when no mechanism was given, so the split meets a missing one just as it does in
    // the overload that reads by id. The account below follows the same rule.
    TPayMech* mech = nullptr;
    if (aPayMech) {
        mech = NewObject<TPayMech>();
        mech->SetId(aPayMech->Id());
        mech->SetDescription(aPayMech->Description());
        // The type id is nullable, and reading it is guarded so that an absent value stays unset
        // in the copy.
        if (aPayMech->PayMcTyId().HasValue()) mech->SetPayMcTyId(aPayMech->PayMcTyId().Value());
        mech->SetEnabled(aPayMech->Enabled());
        mech->SetRecVersion(aPayMech->RecVersion());
    }
    TAccount* account = nullptr;
    if (aAccount) {
        // Keeps the distinction between a TAccCash and other accounts, so a class test on the copy
        // still recognises one. Any other subclass is copied as a plain TAccount. The cast gives
        // both branches of the conditional one pointer type.
        account = dynamic_cast<const TAccCash*>(aAccount) ? static_cast<TAccount*>(NewObject<TAccCash>()) : NewObject<TAccount>();
        account->SetId(aAccount->Id());
        account->SetDescription(aAccount->Description());
        account->SetEnabled(aAccount->Enabled());
        account->SetRecVersion(aAccount->RecVersion());
    }
    return FDocumentAccCashMov->AddAccCashMov(aAccMovList, mech, account, aAmount, aAccountMovement);
}

void TDocumentInvoice::CalcAccCashMov(TDBList<TAccMov>& aAccMovList,
                                      const TPaymentAccCashMov::TOnCalcAccCashMov& aOnCalcAccCashMov, double aTotal,
                                      double aTaxHold, qint8 aAccountMovement) {
    // The total and the withholding travel as separate figures; nothing is subtracted here.
    FDocumentAccCashMov->CalcAccCashMov(aAccMovList, aOnCalcAccCashMov, aTotal, aTaxHold, aAccountMovement);
}

void TDocumentInvoice::ClearAccountMovement(TDBList<TAccMov>* aAccMovList) { FDocumentAccCashMov->ClearAccountMovement(aAccMovList); }

void TDocumentInvoice::RemoveCashMov(TDBList<TAccMov>& aAccMovList, TAccMov* aCashMov) {
    FDocumentAccCashMov->RemoveCashMov(aAccMovList, aCashMov);
}

// ---------------------------------------------------------------- events

void TDocumentInvoice::DoAfterInvoiceCalculation(TInvoice& aInvoice) {
    // Calling an empty std::function throws, hence the test here and in the methods below. An
    // override that does not call this version keeps the assigned handler from running.
    if (FAfterInvoiceCalculation) FAfterInvoiceCalculation(aInvoice, this);
}

void TDocumentInvoice::DoBeforeSaveInvoice(TInvoice& aInvoice, bool& aUserConfirmation, bool& aAbort) {
    if (FBeforeSaveInvoice) FBeforeSaveInvoice(aInvoice, aUserConfirmation, aAbort, this);
}

void TDocumentInvoice::DoAfterSaveInvoice(TInvoice& aInvoice, bool& aUserConfirmation) {
    if (FAfterSaveInvoice) FAfterSaveInvoice(aInvoice, aUserConfirmation, this);
}

void TDocumentInvoice::DoErrorDataValidation(TInvoice& aInvoice, bool& aUserConfirmation, bool& aAbort,
                                             const QString& aErrorMessage) {
    if (FErrorDataValidation) FErrorDataValidation(aInvoice, aUserConfirmation, aAbort, aErrorMessage, this);
}

// The object is passed as a reference to a pointer, so a handler can put another in its place as
// well as set the abort flag.
void TDocumentInvoice::DoBeforeAddItemToInvoice(TInvoice& aInvoice, TDBObject*& aValue, bool& aAbort,
                                                const QString& aErrorMessage) {
    if (FBeforeAddItemToInvoice) FBeforeAddItemToInvoice(aInvoice, aValue, aAbort, aErrorMessage, this);
}

// The object and the index are both references, so what a handler assigns to them reaches the
// caller.
void TDocumentInvoice::DoAfterAddItemToInvoice(TInvoice& aInvoice, TDBObject*& aValue, qint32& aItemIndex) {
    if (FAfterAddItemToInvoice) FAfterAddItemToInvoice(aInvoice, aValue, aItemIndex, this);
}

void TDocumentInvoice::DoAfterAddEntityToInvoice(TInvoice& aInvoice, TEntity*& aValue) {
    if (FAfterAddEntityToInvoice) FAfterAddEntityToInvoice(aInvoice, aValue, this);
}

void TDocumentInvoice::DoAfterRemoveItemFromInvoice(TInvoice& aInvoice) {
    if (FAfterRemoveItemFromInvoice) FAfterRemoveItemFromInvoice(aInvoice, this);
}
