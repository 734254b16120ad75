/*
 * Takes a sale from a new or loaded document through customer, lines and payments to its issue or
 * cancellation. Server reads run in jobs of Tasks(), and their completion handlers apply the
 * results to the document through the engine, FDocInvoice. NewInvoice or GetInvoice sets the
 * document that the other steps work on; both saves check the tax number and settle the billing
 * customer before RunSave. What a job reads belongs to the client or access that read it, so these
 * owners go to FKept while the document may point into them. Failures reach the caller through the
 * done callbacks.
 */
#include "ViewModel.Invoice.CRUD.h"

#include "Record.Changes.h"

#include "DB.Client.Club.h"
#include "DB.Client.CurAcct.h"
#include "DB.Client.Custom.h"
#include "DB.Client.Entity.h"
#include "DB.Client.Member.h"
#include "DB.Client.PenProd.h"
#include "DB.Client.PerPay.h"
#include "DB.Client.Product.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "ISys.Response.Test.h"
#include "Invoice.Client.h"
#include "InvoiceDecor.h"
#include "Sys.Response.Test.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <algorithm>

// The engine's data access: what the last job read for a new document (type,
// series, company address, tax catalogue) is answered from memory, so that
// the engine never waits for the server on the GUI thread; the rest goes to
// the server's access.
class TViewModelInvoiceCRUD::TAccess : public iInvoice {
public:
    explicit TAccess(std::shared_ptr<iInvoice> aBase) : FBase(std::move(aBase)) {}

    // Type, Series and CompanyAddress are only borrowed: the access that read them must be kept
    // alive by the caller. Taxes is handed over.
    struct TPrefetch {
        TDocSett* Type = nullptr;
        TDocSct* Series = nullptr;
        qint32 CompanyId = 0;
        TAddress* CompanyAddress = nullptr;
        std::unique_ptr<TDBList<TTax>> Taxes;
    };
    // Type, series and address are replaced even by null, so nothing of the previous document
    // lingers. The tax list is replaced only when one came, because NewInvoice stops reading taxes
    // after the first success.
    void SetPrefetch(TPrefetch& aPrefetch) {
        FType = aPrefetch.Type;
        FSeries = aPrefetch.Series;
        FCompanyId = aPrefetch.CompanyId;
        FCompanyAddress = aPrefetch.CompanyAddress;
        if (aPrefetch.Taxes) FTaxes = std::move(aPrefetch.Taxes);
    }

    // Only the id prefetched last is answered from memory. Another id, or one whose read gave
    // null, goes to the server's access.
    TDocSett* GetDocSett(qint32 aId) override { return FType && FType->Id() == aId ? FType : FBase->GetDocSett(aId); }
    TDocSct* GetDocSct(qint32 aId) override { return FSeries && FSeries->Id() == aId ? FSeries : FBase->GetDocSct(aId); }
    TDateTime GetDocumentDate() override { return FBase->GetDocumentDate(); }
    qint32 GetUserXId() override { return FBase->GetUserXId(); }
    TAddress* GetCompanyAddress(qint32 aCompanyId) override {
        // The match is on the company id and not on the pointer, so a company read without an
        // address gives null from memory instead of being read again. A company id of 0 means that
        // nothing was prefetched.
        return FCompanyId != 0 && aCompanyId == FCompanyId ? FCompanyAddress : FBase->GetCompanyAddress(aCompanyId);
    }
    std::shared_ptr<ISysResponseTest> SaveInvoice(qint32 aCompanyId, TInvoice& aInvoice, bool aSignWithHash,
                                                  bool& aUserConfirmation, qint32 aDebitId) override {
        return FBase->SaveInvoice(aCompanyId, aInvoice, aSignWithHash, aUserConfirmation, aDebitId);
    }
    std::shared_ptr<ISysResponseTest> SaveInvoiceAndPayment(qint32 aCompanyId, TInvoice& aInvoice,
                                                            const TDBList<TAccMov>& aAccMovList, bool aSignWithHash,
                                                            bool& aUserConfirmation, qint32 aDebitId) override {
        return FBase->SaveInvoiceAndPayment(aCompanyId, aInvoice, aAccMovList, aSignWithHash, aUserConfirmation, aDebitId);
    }
    std::shared_ptr<ISysResponseTest> CancelInvoice(qint32 aCompanyId, qint32 aInvoiceId, const QString& aReason) override {
        return FBase->CancelInvoice(aCompanyId, aInvoiceId, aReason);
    }
    TInvoice* GetInvoice(qint32 aInvoiceId) override { return FBase->GetInvoice(aInvoiceId); }
    std::unique_ptr<TDBList<TInvoice>> GetAllInvoiceByEntity(qint32 aEntityId) override {
        return FBase->GetAllInvoiceByEntity(aEntityId);
    }
    std::unique_ptr<TDBList<TInvoice>> GetAllInvoice(qint32 aDocSctId, qint32 aDocSettId) override {
        return FBase->GetAllInvoice(aDocSctId, aDocSettId);
    }
    std::shared_ptr<ISysResponseTest> DeleteInvoice(TInvoice& aInvoice) override { return FBase->DeleteInvoice(aInvoice); }
    std::unique_ptr<TDBList<TTax>> GetTaxList() override {
        // The list is given away once: the move leaves FTaxes null, and a second call goes to the
        // server's access.
        if (FTaxes) return std::move(FTaxes);
        return FBase->GetTaxList();
    }
    TPayMech* GetPayMech(qint32 aId) override { return FBase->GetPayMech(aId); }
    TAccount* GetAccount(qint32 aId) override { return FBase->GetAccount(aId); }
    TTaxHold* GetTaxHold(qint32 aId) override { return FBase->GetTaxHold(aId); }
    TDBOwned<TInvoicePrintView> GetInvoiceForPrint(qint32 aId, qint32 aIssued) override {
        return FBase->GetInvoiceForPrint(aId, aIssued);
    }
    TDBOwnedList<TInvoiceView> GetInvoicesBy(qint32 aDebitId) override { return FBase->GetInvoicesBy(aDebitId); }
    TDBOwned<TInvoiceView> GetInvoiceForDetail(qint32 aId) override { return FBase->GetInvoiceForDetail(aId); }
    std::shared_ptr<ISysResponseTest> CloseDocumentWhithHash(qint32 aDocSctId, qint32 aDocSettId, qint32 aDocumentYear,
                                                             qint32 aStartDocumentNr, qint32 aEndDocumentNr,
                                                             bool aOnlyValidate) override {
        return FBase->CloseDocumentWhithHash(aDocSctId, aDocSettId, aDocumentYear, aStartDocumentNr, aEndDocumentNr,
                                             aOnlyValidate);
    }

private:
    std::shared_ptr<iInvoice> FBase;
    TDocSett* FType = nullptr;
    TDocSct* FSeries = nullptr;
    qint32 FCompanyId = 0;
    TAddress* FCompanyAddress = nullptr;
    std::unique_ptr<TDBList<TTax>> FTaxes;
};

namespace {

std::shared_ptr<iInvoice> InvoiceCRUDServerAccess() { return std::make_shared<TInvoiceClient>(); }

}  // namespace

// An empty aAccess means the server's client. The maker is kept besides the access built from it,
// because the jobs that start or load a document or cancel one make an access of their own and do
// not share the engine's.
TViewModelInvoiceCRUD::TViewModelInvoiceCRUD(QObject* aParent, TInvoiceAccessMaker aAccess)
    : TViewModelBase(aParent), FMakeAccess(aAccess ? std::move(aAccess) : TInvoiceAccessMaker(&InvoiceCRUDServerAccess)) {
    // The engine and the view model share this one object, which is how a later SetPrefetch
    // reaches the engine.
    FAccess = std::make_shared<TAccess>(FMakeAccess());
    FDocInvoice = std::make_shared<TDocumentInvoice>(FAccess);
    // No save is stopped here and nothing is said; the sales screen installs its own.
    FDocInvoice->SetOnBeforeSaveInvoice([](TInvoice&, bool&, bool&, TDocumentInvoice*) {});
    FDocInvoice->SetOnAfterSaveInvoice([](TInvoice&, bool&, TDocumentInvoice*) {});
    FDocInvoice->SetOnErrorDataValidation([](TInvoice&, bool&, bool&, QString, TDocumentInvoice*) {});
    FDocInvoice->SetOnAfterAddItemToInvoice([](TInvoice&, TDBObject*&, qint32&, TDocumentInvoice*) {});
}

TViewModelInvoiceCRUD::~TViewModelInvoiceCRUD() {
    // The jobs that still run are dropped with Tasks(); the decor goes before
    // the documents it points to.
    FInvoiceDecor = nullptr;
}

void TViewModelInvoiceCRUD::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}

// Makes a document the current one. The former wrapper stays in the collector, so a widget still
// bound to it does not hold a freed pointer while it handles the signal. InvoiceChanged comes
// last, when document and wrapper already match.
void TViewModelInvoiceCRUD::Rebind(TInvoice* aInvoice) {
    FInvoice = aInvoice;
    FInvoiceDecor = GarbageCollector().Add(std::make_unique<TInvoiceDecor>(aInvoice, this));
    emit InvoiceChanged();
}

// ---------------------------------------------------------------- the document

namespace {

// The result of the "new" job together with the owners of its raw pointers: Access for the type,
// series and address, ClubClient for the club. The handler has to keep both owners before it drops
// this struct.
struct TInvoiceCRUDNewRead {
    std::shared_ptr<iInvoice> Access;
    TDocSett* Type = nullptr;
    TDocSct* Series = nullptr;
    qint32 CompanyId = 0;
    TAddress* CompanyAddress = nullptr;
    std::shared_ptr<TDBList<TTax>> Taxes;
    std::shared_ptr<TDBClientClub> ClubClient;
    TClub* Club = nullptr;
};

}  // namespace

// The job reads what the new document needs, the handler puts it in the engine's access, and only
// then does the engine prepare the invoice. aDone gets an empty text on success, else the error of
// the read or of the engine.
void TViewModelInvoiceCRUD::NewInvoice(qint32 aDocSctorId, qint32 aDocSettingId, TDoneProc aDone) {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    // What still has to be read is decided before the job starts. The job captures copies and not
    // this, so it does not depend on the view model still being there.
    const bool readClub = !settings.Club() && !FClubLogin;
    const qint32 clubId = settings.ClubId();
    const bool readTaxes = !FTaxesPrefetched;
    TInvoiceAccessMaker maker = FMakeAccess;
    Tasks().Run(
        QStringLiteral("new"),
        [maker, aDocSctorId, aDocSettingId, readClub, clubId, readTaxes] {
            TInvoiceCRUDNewRead r;
            r.Access = maker();
            r.Type = r.Access->GetDocSett(aDocSettingId);
            r.Series = r.Access->GetDocSct(aDocSctorId);
            if (r.Series && r.Series->CompanyId()) {
                r.CompanyId = qint32(r.Series->CompanyId()->Id());
                r.CompanyAddress = r.Access->GetCompanyAddress(r.CompanyId);
            }
            // The catalogue is released into a shared pointer so that the handler can put it in
            // FKept.
            if (readTaxes) r.Taxes = std::shared_ptr<TDBList<TTax>>(r.Access->GetTaxList().release());
            // With a club id of 0 or less nothing is read and ClubClient stays null, which tells
            // the handler to leave FClubLogin as it is. If the read finds no club, FClubLogin
            // stays null and the next call tries again.
            if (readClub && clubId > 0) {
                r.ClubClient = std::make_shared<TDBClientClub>();
                r.Club = r.ClubClient->Get(clubId, true);
            }
            return r;
        },
        [this, aDocSctorId, aDocSettingId, aDone](TInvoiceCRUDNewRead&& r) {
            FKept->push_back(r.Access);
            if (r.ClubClient) {
                FKept->push_back(r.ClubClient);
                FClubLogin = r.Club;
            }
            TAccess::TPrefetch prefetch;
            prefetch.Type = r.Type;
            prefetch.Series = r.Series;
            prefetch.CompanyId = r.CompanyId;
            prefetch.CompanyAddress = r.CompanyAddress;
            if (r.Taxes) {
                FTaxesPrefetched = true;
                FKept->push_back(r.Taxes);
                // The engine gets a list of its own with the same TTax pointers, because
                // GetTaxList gives its list away. The list that was read stays in FKept.
                prefetch.Taxes = std::make_unique<TDBList<TTax>>();
                for (TTax* t : *r.Taxes) prefetch.Taxes->Add(t);
            }
            // Has to come before PrepareNewInvoice: otherwise the engine's questions would meet
            // the previous document's answers, or none, and go to the server from here.
            FAccess->SetPrefetch(prefetch);
            QString error;
            try {
                auto* invoice = FDocInvoice->GarbageCollector().Add(std::make_unique<TInvoice>());
                // Asked again here because the settings may have received a club while the job
                // ran; theirs comes before the one read by a job.
                TClub* club = TSysVarSettingsVantor::GetInstance().Club();
                FDocInvoice->PrepareNewInvoice(*invoice, aDocSctorId, aDocSettingId, club ? club : FClubLogin);
                // Movements and document are replaced only once PrepareNewInvoice has returned, so
                // if it throws the former sale stays current with its payments.
                FAccMovList = std::make_shared<TDBList<TAccMov>>();
                Rebind(invoice);
            } catch (const std::exception& e) {
                error = TTaskRunner::ErrorText(e);
            }
            if (aDone) aDone(error);
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(aError);
        });
}

// aDone gets null both for an invoice that was not found and for a failed read; the error text is
// not passed on. In either case the current document stays.
void TViewModelInvoiceCRUD::GetInvoice(qint32 aInvoiceId, std::function<void(TInvoice*)> aDone) {
    TInvoiceAccessMaker maker = FMakeAccess;
    struct TRead {
        std::shared_ptr<iInvoice> Access;
        TInvoice* Invoice = nullptr;
    };
    Tasks().Run(
        QStringLiteral("get"),
        [maker, aInvoiceId] {
            TRead r;
            r.Access = maker();
            r.Invoice = r.Access->GetInvoice(aInvoiceId);
            return r;
        },
        [this, aDone](TRead&& r) {
            if (r.Invoice) {
                // The access owns the invoice, so it has to be kept before the document becomes
                // current.
                FKept->push_back(r.Access);
                // A loaded document has no movement list. The payment methods then do nothing, and
                // SaveInvoiceAndPayment is refused until NewInvoice makes a list.
                FAccMovList.reset();
                Rebind(r.Invoice);
            }
            if (aDone) aDone(r.Invoice);
        },
        [aDone](const QString&) {
            if (aDone) aDone(nullptr);
        });
}

// Name, tax number and health system are copied even when empty. Country and address are copied
// only if both sides have the object, because they are changed in place and none is created here.
void TViewModelInvoiceCRUD::CopyBillingData(TCustom& aRead, const TCustom& aOnMember) {
    aRead.SetName(aOnMember.Name());
    aRead.SetTaxPayerNumber(aOnMember.TaxPayerNumber());
    aRead.SetHealthSystem(aOnMember.HealthSystem());
    if (aRead.CountryId() && aOnMember.CountryId()) aRead.CountryId()->SetId(aOnMember.CountryId()->Id());
    if (TAddress* to = aRead.AddressIdBi(); to && aOnMember.AddressIdBi()) {
        const TAddress* from = aOnMember.AddressIdBi();
        to->SetId(from->Id());
        to->SetAddressDetail(from->AddressDetail());
        to->SetCity(from->City());
        to->SetPostalCode(from->PostalCode());
    }
}

void TViewModelInvoiceCRUD::SaveInvoice(qint32 aCompanyId, bool aUserConfirmation, bool aSignWithHash, TSaveProc aDone) {
    Save(aCompanyId, aUserConfirmation, aSignWithHash, false, std::move(aDone));
}

void TViewModelInvoiceCRUD::SaveInvoiceAndPayment(qint32 aCompanyId, bool aUserConfirmation, bool aSignWithHash,
                                                  TSaveProc aDone) {
    Save(aCompanyId, aUserConfirmation, aSignWithHash, true, std::move(aDone));
}

// Gives an empty text when the number may be used, otherwise the text to show. It is more than a
// check, since it can rewrite the number on the document, so it has to run before the save job is
// started.
QString TViewModelInvoiceCRUD::BillingTaxNumberRefusal() {
    if (!FInvoice) return QString();
    auto* member = dynamic_cast<TMember*>(FInvoice->EntityId());
    // A billing customer with the member's own id counts as none; the number then comes from the
    // document.
    TCustom* billing = member && member->CustomIdBi() && member->CustomIdBi()->Id() != member->Id() ? member->CustomIdBi() : nullptr;
    const QString typed = billing ? billing->TaxPayerNumber().ValueOrDefault() : FInvoice->TaxRegistrationNr().ValueOrDefault();
    // Inner spaces are removed first, then other white space at both ends: "123 456 789" becomes
    // "123456789", differs from what was typed and is written back below.
    const QString number = QString(typed).remove(QLatin1Char(' ')).trimmed();
    // What is checked is what is issued: the document and the billing customer alike.
    if (number != typed) {
        FInvoice->SetTaxRegistrationNr(number);
        if (billing) billing->SetTaxPayerNumber(number);
    }
    const TCountry* country = FInvoice->CountryIdE();
    return TSysMisc::TaxNumberRefusal(number, country ? country->CountryCode() : QString(), TSysMisc::TTaxNumberHolder::Document);
}

// Both public saves come through here. A missing document or a refused tax number is answered
// through aDone at once, without a job. When the member is billed to another customer, a first job
// reads that customer and its handler starts the save; otherwise the save starts directly.
void TViewModelInvoiceCRUD::Save(qint32 aCompanyId, bool aUserConfirmation, bool aSignWithHash, bool aWithPayment,
                                 TSaveProc aDone) {
    if (!FInvoice) {
        if (aDone) aDone(TSaveOutcome{false, QStringLiteral("Não existe documento para gravar."), 0, nullptr});
        return;
    }
    if (const QString refusal = BillingTaxNumberRefusal(); !refusal.isEmpty()) {
        if (aDone) aDone(TSaveOutcome{false, refusal, 0, nullptr, TSaveField::TaxNumber});
        return;
    }
    auto* member = dynamic_cast<TMember*>(FInvoice->EntityId());
    TCustom* billing = member ? member->CustomIdBi() : nullptr;
    // Collected before AddEntityToInvoice can put the billing customer in the member's place;
    // afterwards the member might no longer be found through the invoice, and its open screens
    // would not be told.
    const QList<qint64> touched = SaleCustomers();
    // A billing customer exists only if there is a member, so the second test can read member. A
    // member with id 15 billed to id 15 needs no extra read.
    if (!billing || billing->Id() == member->Id()) {
        RunSave(aCompanyId, aUserConfirmation, aSignWithHash, aWithPayment, touched, std::move(aDone));
        return;
    }
    // The document is issued to the billing customer, with the billing data
    // kept on the member's record.
    struct TRead {
        std::shared_ptr<TDBClientEntity> Client;
        TEntity* Entity = nullptr;
    };
    const qint32 billingId = qint32(billing->Id());
    Tasks().Run(
        QString(),
        [billingId] {
            TRead r;
            r.Client = std::make_shared<TDBClientEntity>();
            r.Entity = r.Client->Get(billingId, true);
            return r;
        },
        [this, billing, aCompanyId, aUserConfirmation, aSignWithHash, aWithPayment, touched, aDone](TRead&& r) {
            // A record that is missing or is not a TCustom does not stop the save: the document
            // goes out with the member, just as when the read fails.
            if (auto* read = dynamic_cast<TCustom*>(r.Entity)) {
                // The invoice may point into the customer read, which this client owns, so the
                // client is kept before the engine gets it.
                FKept->push_back(r.Client);
                CopyBillingData(*read, *billing);
                try {
                    FDocInvoice->AddEntityToInvoice(*FInvoice, read, true);
                } catch (const std::exception& e) {
                    // Here the save does stop: if the engine refuses the billing customer, nothing
                    // is sent to the server.
                    if (aDone) aDone(TSaveOutcome{false, TTaskRunner::ErrorText(e), 0, nullptr});
                    return;
                }
            }
            RunSave(aCompanyId, aUserConfirmation, aSignWithHash, aWithPayment, touched, aDone);
        },
        // Not readable: the document keeps the member.
        [this, aCompanyId, aUserConfirmation, aSignWithHash, aWithPayment, touched, aDone](const QString&) {
            RunSave(aCompanyId, aUserConfirmation, aSignWithHash, aWithPayment, touched, aDone);
        });
}

// Lists the customers whose records a save or cancellation may affect, for the announcement.
// Repeated ids are not removed: member 15 billed to 20, with 15 and 20 in the group, gives 15, 20,
// 15, 20. Without a document the list is empty, even if a group is loaded.
QList<qint64> TViewModelInvoiceCRUD::SaleCustomers() const {
    QList<qint64> out;
    if (!FInvoice) return out;
    const TEntity* customer = FInvoice->EntityId();
    if (customer) out << customer->Id();
    if (const auto* member = dynamic_cast<const TMember*>(customer); member && member->CustomIdBi())
        out << member->CustomIdBi()->Id();
    // A holder pays the quotas of the members of its billing group.
    if (FCustomBiGroupList)
        for (const TCustom* c : *FCustomBiGroupList)
            if (c) out << c->Id();
    return out;
}

void TViewModelInvoiceCRUD::RunSave(qint32 aCompanyId, bool aUserConfirmation, bool aSignWithHash, bool aWithPayment,
                                    const QList<qint64>& aTouched, TSaveProc aDone) {
    // The job holds what the document is made of, so a view model closed
    // meanwhile frees nothing under it; the screen leaves the document alone
    // while it saves.
    struct THold {
        std::shared_ptr<TDocumentInvoice> Engine;
        std::shared_ptr<std::vector<std::shared_ptr<void>>> Kept;
        TInvoice* Invoice;
        std::shared_ptr<TDBList<TAccMov>> Movements;
    };
    // A save without payment leaves Movements null even if a list exists, so payments already
    // entered are not sent with it.
    const THold hold{FDocInvoice, FKept, FInvoice, aWithPayment ? FAccMovList : nullptr};
    // Only a missing list is refused here; an empty one goes on to the engine.
    if (aWithPayment && !hold.Movements) {
        if (aDone) aDone(TSaveOutcome{false, QStringLiteral("O documento não tem pagamentos."), 0, nullptr});
        return;
    }
    Tasks().Run(
        QStringLiteral("save"),
        [hold, aCompanyId, aUserConfirmation, aSignWithHash] {
            TSaveOutcome out;
            // Captures are const inside this lambda, so the engine is given a local copy that it
            // may change. The changed value is not handed back to the caller.
            bool confirmation = aUserConfirmation;
            // One engine call serves both kinds of save: a null movement list is what marks the
            // save without payment.
            out.Response = hold.Engine->SaveInvoiceAndPayment(aCompanyId, *hold.Invoice, hold.Movements.get(), aSignWithHash,
                                                              confirmation, out.Success, out.Message, 0);
            out.InvoiceId = out.Response ? out.Response->Id() : 0;
            return out;
        },
        [this, aDone, aTouched](TSaveOutcome&& aOut) {
            // Issued: the customer's open screens show the document, the quotas and pending products it settled.
            if (aOut.Success) TRecordChanges::Announce(FAnnouncedKind, this, aTouched, {aOut.InvoiceId});
            if (aDone) aDone(aOut);
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(TSaveOutcome{false, aError, 0, nullptr});
        });
}

// Goes straight to the server through an access of its own, without the engine, and leaves the
// current document as it is. Success needs a response that reports it; without a response the
// outcome is a failure with an empty message.
void TViewModelInvoiceCRUD::CancelInvoice(qint32 aCompanyId, qint32 aInvoiceId, const QString& aReason, TSaveProc aDone) {
    TInvoiceAccessMaker maker = FMakeAccess;
    Tasks().Run(
        QStringLiteral("cancel"),
        [maker, aCompanyId, aInvoiceId, aReason] {
            TSaveOutcome out;
            out.Response = maker()->CancelInvoice(aCompanyId, aInvoiceId, aReason);
            out.Success = out.Response && out.Response->Success();
            out.Message = out.Response ? out.Response->MessageX() : QString();
            out.InvoiceId = aInvoiceId;
            return out;
        },
        [this, aDone, touched = SaleCustomers()](TSaveOutcome&& aOut) {
            if (aOut.Success) TRecordChanges::Announce(FAnnouncedKind, this, touched, {aOut.InvoiceId});
            if (aDone) aDone(aOut);
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(TSaveOutcome{false, aError, 0, nullptr});
        });
}

// ---------------------------------------------------------------- the customer

TBillingGroupOwner TViewModelInvoiceCRUD::OwnerOfGroup(const TDBList<TCustom>* aGroup, qint64 aCustomId) {
    // The starting answer is that aCustomId owns its group, and it stands when the group is null,
    // empty or without members. Say 10 is billed to 20, and 20 has no billing customer: asked for
    // 10, the result is owner 20 and IsOwnerGroup false; asked for 20, the starting answer
    // remains.
    TBillingGroupOwner owner{true, aCustomId};
    if (!aGroup) return owner;
    QList<TCustom*> sorted;
    for (TCustom* c : *aGroup)
        if (c) sorted << c;
    // The loop below does not stop at the first hit, so the last member that names an owner
    // decides OwnerCustomId and the order matters. The stable sort keeps members with equal codes
    // in the order of the group.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TCustom* a, const TCustom* b) { return a->CustomCod().compare(b->CustomCod()) < 0; });
    for (const TCustom* c : sorted) {
        const auto* member = dynamic_cast<const TMember*>(c);
        if (!member) continue;
        if (const TCustom* billing = member->CustomIdBi()) {
            // A member billed to aCustomId agrees with the starting answer and changes nothing.
            if (billing->Id() != aCustomId) {
                owner.OwnerCustomId = billing->Id();
                owner.IsOwnerGroup = false;
            }
        } else {
            // A member without a billing customer pays for itself, so it is taken as the owner.
            owner.OwnerCustomId = member->Id();
            if (member->Id() != aCustomId) owner.IsOwnerGroup = false;
        }
    }
    return owner;
}

// Records the customer's group and its owner, then puts the customer on the document. An entity
// that is not a TCustom changes nothing, and without a document only the group data is set.
// CustomerChanged is sent before the engine runs: receivers can read the group and owner, but must
// not expect the customer on the invoice yet. An engine error passes to the caller with the group
// data already replaced.
void TViewModelInvoiceCRUD::ApplyCustomer(TEntity* aEntity, const TDBList<TCustom>* aGroup) {
    auto* custom = dynamic_cast<TCustom*>(aEntity);
    if (!custom) return;
    // A new list over the same customers; the objects themselves stay with the owners in FKept.
    FCustomBiGroupList = std::make_unique<TDBList<TCustom>>();
    if (aGroup)
        for (TCustom* c : *aGroup) FCustomBiGroupList->Add(c);
    const TBillingGroupOwner owner = OwnerOfGroup(aGroup, custom->Id());
    FIsOwnerGroup = owner.IsOwnerGroup;
    FOwnerCustomId = owner.OwnerCustomId;
    emit CustomerChanged();
    if (FInvoice) FDocInvoice->AddEntityToInvoice(*FInvoice, custom, false);
}

void TViewModelInvoiceCRUD::AddEntityToInvoice(qint64 aEntityId, TDoneProc aDone) {
    struct TRead {
        std::shared_ptr<TDBClientEntity> EntityClient;
        std::shared_ptr<TDBClientCustom> CustomClient;
        TEntity* Entity = nullptr;
        std::unique_ptr<TDBList<TCustom>> Group;
        double Balance = 0;
    };
    // The customer is for the document current now; a new one started meanwhile
    // (a sale issued and the screen reset) does not take it.
    TInvoice* target = FInvoice;
    Tasks().Run(
        QStringLiteral("customer"),
        [aEntityId] {
            TRead r;
            r.EntityClient = std::make_shared<TDBClientEntity>();
            r.Entity = r.EntityClient->Get(qint32(aEntityId), true);
            auto* custom = dynamic_cast<TCustom*>(r.Entity);
            // An entity that is not a customer ends the job early, leaving the clients and group
            // null. The handler tests the type again before it uses them.
            if (!custom) return r;
            const auto* member = dynamic_cast<const TMember*>(custom);
            // Stays 0 for a customer that is not a member and for a member without a billing
            // customer.
            const qint32 billingId = member && member->CustomIdBi() ? qint32(member->CustomIdBi()->Id()) : 0;
            r.CustomClient = std::make_shared<TDBClientCustom>();
            r.Group = r.CustomClient->GetAllCustomerAggregates(qint32(aEntityId), billingId);
            r.Balance = TDBClientCurAcct().GetEntityBalance(qint32(aEntityId));
            return r;
        },
        [this, aDone, target](TRead&& r) {
            // Nothing is applied in these cases, yet aDone gets an empty text, so an empty text
            // alone does not prove that the customer is on the document.
            if (!dynamic_cast<TCustom*>(r.Entity) || FInvoice != target) {
                if (aDone) aDone(QString());
                return;
            }
            FKept->push_back(r.EntityClient);
            FKept->push_back(r.CustomClient);
            // Pushed last on purpose: ApplyCustomer below takes the list from the back of FKept,
            // and the cast from void is valid only because this very type was stored there.
            // Nothing may be pushed in between. A null group is passed on as null, which
            // ApplyCustomer accepts.
            FKept->push_back(std::shared_ptr<TDBList<TCustom>>(r.Group.release()));
            // Set before ApplyCustomer, whose CustomerChanged signal may make receivers read the
            // balance.
            FEntityBalance = r.Balance;
            QString error;
            try {
                ApplyCustomer(r.Entity, static_cast<TDBList<TCustom>*>(FKept->back().get()));
            } catch (const std::exception& e) {
                error = TTaskRunner::ErrorText(e);
            }
            if (aDone) aDone(error);
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(aError);
        });
}

// The balance is zeroed at once, so the previous customer's figure cannot be read as this one's
// while the job runs. No signal goes out for the zero, and after a failed read it stays.
void TViewModelInvoiceCRUD::LoadBalanceByEntity(qint64 aEntityId, TDoneProc aDone) {
    FEntityBalance = 0;
    Tasks().Run(
        QStringLiteral("balance"), [aEntityId] { return TDBClientCurAcct().GetEntityBalance(qint32(aEntityId)); },
        [this, aDone](double&& aBalance) {
            FEntityBalance = aBalance;
            emit CustomerChanged();
            if (aDone) aDone(QString());
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(aError);
        });
}

// ---------------------------------------------------------------- lines

void TViewModelInvoiceCRUD::PriceAndQuantityOf(const TDBObject* aValue, double& aPrice, double& aQuantity) {
    // These values stand for an object that is neither product, quota nor pending product.
    // Products and quotas count as one unit; only a pending product brings its own quantity.
    aPrice = 0;
    aQuantity = 1;
    if (const auto* product = dynamic_cast<const TProduct*>(aValue)) {
        aPrice = product->SalePrice();
    } else if (const auto* quota = dynamic_cast<const TPerPay*>(aValue)) {
        // What is still owed on the quota: a debit of 50 with a credit of 20 and a discount of 5
        // gives a price of 25.
        aPrice = quota->Debit() - (quota->Credit() + quota->DiscountPerPay());
    } else if (const auto* pending = dynamic_cast<const TPenProd*>(aValue)) {
        aPrice = pending->UnitPrice();
        aQuantity = pending->Quantity();
    }
}

// Adds a line at the price and quantity found by PriceAndQuantityOf. Engine errors pass to the
// caller; AddRead is the one that turns them into text.
void TViewModelInvoiceCRUD::AddObject(TDBObject* aValue) {
    if (!FInvoice) return;
    double price = 0, quantity = 1;
    PriceAndQuantityOf(aValue, price, quantity);
    qint32 index = 0;
    FDocInvoice->AddItemToInvoice(*FInvoice, aValue, index, price, quantity, QString(), true);
}

namespace {

// What a quota or a pending product needs read whole, with the clients that own it.
struct TInvoiceCRUDLineRead {
    std::shared_ptr<std::vector<std::shared_ptr<void>>> Owners = std::make_shared<std::vector<std::shared_ptr<void>>>();
    TDBObject* Value = nullptr;
};

// Reads the product again by its key, for a quota or pending product that needs it whole. The key
// comes through the class metadata, so the caller need not know the product's type. The client
// goes to Owners because the returned product belongs to it. A null product gives null.
TProduct* InvoiceCRUDProductWhole(TInvoiceCRUDLineRead& aRead, const TDBObject* aProduct) {
    if (!aProduct) return nullptr;
    auto client = std::make_shared<TDBClientProduct>();
    aRead.Owners->push_back(client);
    const TFieldMeta* key = aProduct->ClassMeta().KeyField();
    return client->Get(qint32(key->Int64(const_cast<TDBObject*>(aProduct))), true);
}

}  // namespace

// The common last step of AddQuota and AddPendingProduct. The owner is kept before the line is
// added and stays even if that throws, since the engine may already have linked the value to the
// document.
void TViewModelInvoiceCRUD::AddRead(std::shared_ptr<void> aOwner, TDBObject* aValue, const TDoneProc& aDone) {
    FKept->push_back(std::move(aOwner));
    QString error;
    try {
        AddObject(aValue);
    } catch (const std::exception& e) {
        error = TTaskRunner::ErrorText(e);
    }
    if (aDone) aDone(error);
}

// Reads the quota, then swaps its product and its member for records read whole. If one of them is
// not found, or the product is not a TPerProd, the quota keeps the object it came with. The quota
// can end up pointing into three clients, so all of them travel in Owners.
void TViewModelInvoiceCRUD::AddQuota(qint64 aPerPayId, TDoneProc aDone) {
    Tasks().Run(
        QString(),
        [aPerPayId] {
            TInvoiceCRUDLineRead r;
            auto client = std::make_shared<TDBClientPerPay>();
            r.Owners->push_back(client);
            TPerPay* quota = client->Get(qint32(aPerPayId), true);
            if (!quota) return r;
            if (auto* plan = dynamic_cast<TPerProd*>(InvoiceCRUDProductWhole(r, quota->PerProdId()))) quota->SetPerProdId(plan);
            if (const TMember* m = quota->MemberId()) {
                auto members = std::make_shared<TDBClientMember>();
                r.Owners->push_back(members);
                if (TMember* whole = members->Get(qint32(m->Id()), true)) quota->SetMemberId(whole);
            }
            r.Value = quota;
            return r;
        },
        [this, aDone](TInvoiceCRUDLineRead&& r) { AddRead(r.Owners, r.Value, aDone); },
        [aDone](const QString& aError) {
            if (aDone) aDone(aError);
        });
}

void TViewModelInvoiceCRUD::AddPendingProduct(qint64 aPenProdId, TDoneProc aDone) {
    Tasks().Run(
        QString(),
        [aPenProdId] {
            TInvoiceCRUDLineRead r;
            auto client = std::make_shared<TDBClientPenProd>();
            r.Owners->push_back(client);
            TPenProd* pending = client->Get(qint32(aPenProdId), true);
            if (!pending) return r;
            // As with quotas, the product is swapped only when the whole record is found and is a
            // TOthProd; otherwise the pending product keeps its own.
            if (auto* product = dynamic_cast<TOthProd*>(InvoiceCRUDProductWhole(r, pending->OthProdId())))
                pending->SetOthProdId(product);
            r.Value = pending;
            return r;
        },
        [this, aDone](TInvoiceCRUDLineRead&& r) { AddRead(r.Owners, r.Value, aDone); },
        [aDone](const QString& aError) {
            if (aDone) aDone(aError);
        });
}

bool TViewModelInvoiceCRUD::IsItemAlreadyAdded(const TDBObject* aObject) const {
    return FInvoice && FDocInvoice->IsItemAlreadyAdded(*FInvoice, aObject);
}

void TViewModelInvoiceCRUD::RemoveObject(TInvItem* aValue) {
    if (FInvoice) FDocInvoice->RemoveItemFromInvoice(*FInvoice, aValue);
}

void TViewModelInvoiceCRUD::RemoveAllObject() {
    if (FInvoice) FDocInvoice->RemoveAllItemFromInvoice(*FInvoice);
}

TInvItem* TViewModelInvoiceCRUD::EditObject(const TInvItem* aValue) { return FDocInvoice->EditInvItemOnAnInvoice(FInvoice, aValue); }

// Collects the quotas that the document settles, through the links of its lines. A line with
// several links can give several ids, links without a quota are passed over, and repeated ids
// stay.
QList<qint64> TViewModelInvoiceCRUD::GetPerPayIdList() const {
    QList<qint64> ids;
    if (!FInvoice) return ids;
    for (const TInvItem* line : FInvoice->InvItemList())
        for (const TItemPP* link : line->ItemPPList())
            if (const TPerPay* quota = link->PerPayId()) ids << quota->Id();
    return ids;
}

// ---------------------------------------------------------------- payment movements

double TViewModelInvoiceCRUD::AmountDue() const {
    // The gross total less the tax amount of the first entry in DocHoldList: 123.00 with 25.00
    // held gives 98.00. Without entries it is the gross total, and without a document 0.
    if (!FInvoice) return 0;
    const TDBList<TDocHold>& holds = FInvoice->DocHoldList();
    return FInvoice->GrossTotal() - (holds.IsEmpty() ? 0.0 : holds.At(0)->TaxAmount());
}

// Gives 0 when there is no document, when its type is not a TInvSett, or when that type has no
// payment setting.
qint8 TViewModelInvoiceCRUD::AccountMovement() const {
    const auto* type = FInvoice ? dynamic_cast<const TInvSett*>(FInvoice->DocSettId()) : nullptr;
    return type && type->PaySettId() ? qint8(type->PaySettId()->AccountMovementId()) : qint8(0);
}

// Null means that there is no movement list, as before the first NewInvoice or after GetInvoice.
// The amount due is worked out at each call, so lines added earlier are counted.
TAccMov* TViewModelInvoiceCRUD::AddAccCashMov(const TPayMech* aPayMech, const TAccount* aAccount) {
    if (!FAccMovList) return nullptr;
    return FDocInvoice->AddAccCashMov(*FAccMovList, aPayMech, aAccount, AmountDue(), AccountMovement());
}

// The engine gets the gross total and the held tax as two figures here, whereas AddAccCashMov
// passes their difference.
void TViewModelInvoiceCRUD::CalcAccCashMov(const TPaymentAccCashMov::TOnCalcAccCashMov& aOnCalPayMech) {
    if (!FAccMovList || !FInvoice) return;
    const TDBList<TDocHold>& holds = FInvoice->DocHoldList();
    FDocInvoice->CalcAccCashMov(*FAccMovList, aOnCalPayMech, FInvoice->GrossTotal(),
                                holds.IsEmpty() ? 0.0 : holds.At(0)->TaxAmount(), AccountMovement());
}

void TViewModelInvoiceCRUD::RemovePayMech(TAccMov* aAccMov) {
    if (FAccMovList) FDocInvoice->RemoveCashMov(*FAccMovList, aAccMov);
}

// The list object itself stays, so payments can be added again afterwards without a new document.
void TViewModelInvoiceCRUD::ClearPayMech() {
    if (FAccMovList) FDocInvoice->ClearAccountMovement(FAccMovList.get());
}
