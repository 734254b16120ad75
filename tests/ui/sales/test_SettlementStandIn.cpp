// Receipts, credit notes and cancellations on the stand-in server, through
// the data clients the screens use: what a receipt settles is lowered in the
// current account (withholding prorated), a retry with the same identifier
// answers the same receipt, an over-settlement and the other refusals write
// nothing, a document settled by a receipt cannot be cancelled until the
// receipt is, and a credit note refunds in cash or stays as credit once per
// line. Each test issues its documents to customers of its own.

#include "DataClientStandIn.h"

#include "DB.Client.CurAcct.h"
#include "DB.Client.DocScSt.h"
#include "DB.Client.Documen.h"
#include "DB.Client.InvItem.h"
#include "DB.Client.Invoice.h"
#include "DB.Client.Payment.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Server.Settlement.h"
#include "Server.Store.h"
#include "Sys.Response.Test.h"

#include <QUuid>

#include <gtest/gtest.h>

namespace {

using ServerSettlement::TReceiptMovement;
using ServerSettlement::TSaleLine;
using ServerSettlement::TSaleRequest;

// Shared ground for the tests below. SetUp finds the keys they need in the store, Sale and
// NewCustomer write straight to the store through OnStore, and Receipt and Pending go through the
// data clients. Views handed to the clients are made in FArena, so they outlive the call that uses
// them.
class SettlementStandIn : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        // The base goes first, because OnStore needs the server it works on.
        TStandInFixture::SetUp();
        OnStore([this](TServerStore& st) {
            using ServerKit::FirstKey;
            SeriesId = FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = 'C1'"));
            CompanyId = FirstKey(st, QStringLiteral("SELECT \"CompanyId\" FROM \"DocSct\" WHERE \"Id\" = ?"), {SeriesId});
            ClubId = FirstKey(st, QStringLiteral("SELECT \"ClubId\" FROM \"DocSct\" WHERE \"Id\" = ?"), {SeriesId});
            UserXId = FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {Login()});
            // The till is the cash account with the lowest key in the series' club that belongs to
            // no user, so it depends on ClubId having been read above.
            TillId = FirstKey(st, QStringLiteral("SELECT a.\"Id\" FROM \"Account\" a JOIN \"AccCash\" c ON c.\"Id\" = a.\"Id\" "
                                                 "WHERE a.\"ClubId\" = ? AND a.\"UserXId\" IS NULL ORDER BY a.\"Id\" LIMIT 1"),
                              {ClubId});
            CashId = FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"PayMech\" WHERE \"Description\" = 'Numerário'"));
            CardId = FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"PayMech\" WHERE \"Description\" = 'Multibanco'"));
        });
        // A fatal failure here stops the test body from running. The till and the cash mechanism
        // are compared with 0 and not for being positive, since standard rows can have negative
        // keys.
        ASSERT_GT(SeriesId, 0);
        ASSERT_GT(UserXId, 0);
        ASSERT_NE(TillId, 0);
        ASSERT_NE(CashId, 0);
    }

    // Runs on the server's own connection, in one transaction.
    static void OnStore(const std::function<void(TServerStore&)>& aWork) {
        // Callers capture their locals by reference and read them as soon as this returns, so the
        // work has to be finished by then. An exception rolls everything back and is recorded as a
        // test failure instead of being passed on. A failed ASSERT inside the work merely leaves
        // the lambda: the commit still follows and the caller goes on.
        RunOnServer([&](TVantorService& s) {
            TServerStore& st = s.Store();
            st.Begin();
            try {
                aWork(st);
                st.Commit();
            } catch (const std::exception& e) {
                st.Rollback();
                ADD_FAILURE() << e.what();
            } catch (...) {
                st.Rollback();
                ADD_FAILURE() << "the store's work failed";
            }
        });
    }

    // A customer of the test's own, a copy of the first member's settings.
    qint64 NewCustomer(const QString& aName) {
        static int sCustomer = 0;
        const QString code = QStringLiteral("LQ%1").arg(++sCustomer, 4, 10, QLatin1Char('0'));
        qint64 id = 0;
        OnStore([&](TServerStore& st) {
            // The arena holds both the model and the new member, and ends with the lambda; the
            // saved key is all that leaves it.
            TObjectArena arena;
            const qint64 modelId = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 1"));
            // Club, payment terms, mechanism, country and entity type come from an existing
            // member, so the new row refers to rows that are already there.
            auto* model = ServerKit::LoadAs<TMember>(st, modelId, arena);
            ASSERT_NE(model, nullptr);
            auto* m = arena.Make<TMember>();
            m->SetName(aName);
            m->SetEntityTypeId(model->EntityTypeId());
            m->SetEntityCreatedDate(model->EntityCreatedDate());
            m->SetEmail(code.toLower() + QStringLiteral("@exemplo.pt"));
            m->SetClubId(model->ClubId());
            m->SetPayTermId(model->PayTermId());
            m->SetPayMechId(model->PayMechId());
            m->SetCountryId(model->CountryId());
            m->SetCustomCod(code);
            m->SetMemberStatusId(0);
            id = st.Save(m);
        });
        return id;
    }

    // A document issued on the stand-in; its reference in aNo.
    qint64 Sale(const QString& aType, qint64 aEntity, const QList<TSaleLine>& aLines, double aHold = 0,
                const QList<TReceiptMovement>& aMovements = {}, QString* aNo = nullptr) {
        TSaleRequest r;
        r.TypeCode = aType;
        r.DocSctId = SeriesId;
        r.EntityId = aEntity;
        r.Lines = aLines;
        r.HoldPercent = aHold;
        r.Movements = aMovements;
        r.UserXId = UserXId;
        ServerSettlement::TResult result;
        OnStore([&](TServerStore& st) { result = ServerSettlement::IssueSale(st, r); });
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void. On success
        // Message carries the document's number, which the tests use later to build the expected
        // messages.
        EXPECT_TRUE(result.Success) << result.Message.toStdString();
        if (aNo) *aNo = result.Message;
        return result.Id;
    }

    // The price includes tax, and the fields not set here keep the defaults of TSaleLine. The
    // quota key ties the line to a PerPay row; 0 is what lines without a quota pass.
    static TSaleLine Line(const QString& aText, double aGross, qint64 aQuota = 0) {
        TSaleLine l;
        l.Description = aText;
        l.UnitPriceWithTax = aGross;
        l.QuotaId = aQuota;
        return l;
    }

    // The entity's pending documents as the settlement screen reads them;
    // the all-customers list (read another way) holds the same documents
    // with the same amounts.
    QHash<qint64, TDocumentView*> Pending(qint64 aEntity) {
        FPending = FDocumenClient.GetPendingDocumentByEntity(qint32(aEntity));
        QHash<qint64, TDocumentView*> out;
        if (FPending)
            for (TDocumentView* v : *FPending) out.insert(v->DocumenId(), v);
        const auto all = FDocumenClient.GetPendingDocument(0, 0, 0, TDateTime(), false, 0);
        int listed = 0;
        if (all)
            for (TPendingDocumenView* v : *all) {
                // The list covers other entities too, so their rows are skipped before counting.
                if (v->EntityId() != aEntity) continue;
                ++listed;
                EXPECT_TRUE(out.contains(v->DocumenId())) << v->DocumenId();
                if (out.contains(v->DocumenId())) {
                    EXPECT_DOUBLE_EQ(v->PendingTotal(), out[v->DocumenId()]->PendingTotal()) << v->DocumenId();
                }
            }
        // The loop catches a document that is missing from the entity's own list; comparing the
        // counts catches one missing from the list of all customers. If that list does not come
        // back, the check holds just when the entity has nothing pending.
        EXPECT_EQ(listed, out.size());
        return out;
    }

    // Total is the amount to settle on this receipt, not the document's total: 40 on an invoice of
    // 100 leaves 60 pending.
    TPaymentItemView* Item(qint64 aDocument, double aPaid) {
        auto* i = FArena.Make<TPaymentItemView>();
        i->SetDocumenId(qint32(aDocument));
        i->SetTotal(aPaid);
        return i;
    }

    TAccMov* Movement(qint64 aMechanism, double aReceived, double aCredit) {
        auto* m = FArena.Make<TAccMov>();
        // Standard mechanisms have negative keys: a link by key, whatever its sign.
        auto* till = FArena.Make<TAccount>();
        // The account and the mechanism are bare objects with nothing but their key set, which is
        // enough to link the movement to them.
        till->SetId(TillId);
        auto* mechanism = FArena.Make<TPayMech>();
        mechanism->SetId(aMechanism);
        m->SetAccountId(till);
        m->SetPayMechId(mechanism);
        m->SetReceived(aReceived);
        m->SetCredit(aCredit);
        return m;
    }

    // The guid identifies the settlement: pass a new one for a new receipt and the same one to
    // simulate a retry. The entries belong to FArena, so the same kind of item can be built inline
    // in the call.
    std::unique_ptr<TSysResponseTest> Receipt(qint64 aEntity, const QList<TPaymentItemView*>& aItems, const QList<TAccMov*>& aMoves,
                                              const QString& aGuid) {
        TDBList<TPaymentItemView> items;
        for (auto* i : aItems) items.Add(i);
        TDBList<TAccMov> moves;
        for (auto* m : aMoves) moves.Add(m);
        return FPaymentClient.NewPayment(items, moves, qint32(SeriesId), qint32(CompanyId), qint32(ClubId), qint32(aEntity), aGuid, true);
    }

    // Positive when the customer owes, negative when credit is left over, as after a credit note
    // that is not refunded.
    static double Balance(qint64 aEntity) { return TDBClientCurAcct().GetEntityBalance(qint32(aEntity)); }
    // Reads the first value of the query as an integer, so the tests also use it for single keys
    // and states, not just for counts.
    static qint64 Count(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toLongLong(); }

    TDBClientDocumen FDocumenClient;
    TDBClientPayment FPaymentClient;
    // Keeps the last list read by Pending alive for the pointers it returned.
    std::unique_ptr<TDBList<TDocumentView>> FPending;
    TObjectArena FArena;
    qint64 SeriesId = 0, CompanyId = 0, ClubId = 0, UserXId = 0, TillId = 0, CashId = 0, CardId = 0;
};

TEST_F(SettlementStandIn, ReceiptSettlesTwoInvoicesWithholdingProratedAndARetryIsTheSameReceipt) {
    const qint64 who = NewCustomer(QStringLiteral("Cliente Recibo"));
    // 100 with 25 % withheld on its net (81.30): 20.325, to cents ties to even 20.32, so 79.68 in the current account.
    const qint64 withheld = Sale(QStringLiteral("FT"), who, {Line(QStringLiteral("Plano anual"), 100)}, 25);
    const qint64 other = Sale(QStringLiteral("FT"), who, {Line(QStringLiteral("Toalha"), 30), Line(QStringLiteral("Água"), 20)});
    auto pending = Pending(who);
    ASSERT_EQ(pending.size(), 2);
    // The pending total stays gross, with the withholding shown beside it, while the balance
    // leaves the withholding out: 100 - 20.32 + 50 = 129.68.
    EXPECT_DOUBLE_EQ(pending[withheld]->PendingTotal(), 100);
    EXPECT_DOUBLE_EQ(pending[withheld]->TaxHoldAmount(), 20.32);
    EXPECT_TRUE(pending[withheld]->IsInvoice());
    EXPECT_DOUBLE_EQ(pending[other]->PendingTotal(), 50);
    EXPECT_DOUBLE_EQ(Balance(who), 129.68);

    // 40 of the withheld one (8.128: 8.13 of its withholding goes with it), 20 of the other.
    const QString guid = QUuid::createUuid().toString();
    // The money handed over is net of the withholding: 40 - 8.13 = 31.87 for the first invoice
    // plus 20 for the second gives 51.87, paid as 30 in cash and 21.87 by card.
    const auto answer = Receipt(who, {Item(withheld, 40), Item(other, 20)}, {Movement(CashId, 30, 30), Movement(CardId, 21.87, 21.87)}, guid);
    ASSERT_TRUE(answer && answer->Success()) << (answer ? answer->MessageX().toStdString() : "no answer");
    EXPECT_TRUE(answer->MessageX().startsWith(QStringLiteral("RE C1"))) << answer->MessageX().toStdString();
    const qint64 receipt = answer->Id();

    pending = Pending(who);
    ASSERT_EQ(pending.size(), 2);
    // Each figure drops by its own share: 100 - 40 = 60 pending, 20.32 - 8.13 = 12.19 still
    // withheld, and 129.68 - 51.87 = 77.81 in the current account.
    EXPECT_DOUBLE_EQ(pending[withheld]->PendingTotal(), 60);
    EXPECT_DOUBLE_EQ(pending[withheld]->TaxHoldAmount(), 12.19);
    EXPECT_DOUBLE_EQ(pending[other]->PendingTotal(), 30);
    EXPECT_DOUBLE_EQ(Balance(who), 77.81);
    // One movement for each mechanism used, both tied to the receipt.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"AccMov\" WHERE \"PaymentId\" = ?"), {receipt}), 2);
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("SELECT \"AmountTaxTotal\" FROM \"PayItem\" WHERE \"PaymentId\" = ? AND \"LineNumber\" = 1"), {receipt})
                         .toDouble(),
                     8.13);

    // The same settlement sent again: the stored receipt, nothing more settled.
    const auto again = Receipt(who, {Item(withheld, 40), Item(other, 20)}, {Movement(CashId, 30, 30)}, guid);
    ASSERT_TRUE(again && again->Success());
    EXPECT_EQ(again->Id(), receipt);
    EXPECT_EQ(again->MessageX(), answer->MessageX());
    // The receipt has its row in Documen as well, where the guid is kept; a second row would mean
    // the retry had issued another one.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"Documen\" WHERE \"Guid\" = ?"), {guid}), 1);
    EXPECT_DOUBLE_EQ(Balance(who), 77.81);

    // The rest of the withheld one: the withholding left goes whole.
    const auto rest = Receipt(who, {Item(withheld, 60)}, {Movement(CashId, 47.81, 47.81)}, QUuid::createUuid().toString());
    ASSERT_TRUE(rest && rest->Success()) << rest->MessageX().toStdString();
    pending = Pending(who);
    EXPECT_FALSE(pending.contains(withheld));
    EXPECT_DOUBLE_EQ(Balance(who), 30);

    // The receipt as the detail shows it.
    const auto detail = FPaymentClient.GetPaymentForDetail(qint32(receipt));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->DocumentNo(), answer->MessageX());
    ASSERT_EQ(detail->DocumentInvoiceCurAcctList().Count(), 2);
    EXPECT_DOUBLE_EQ(detail->DocumentInvoiceCurAcctList().At(0)->PaymentValue(), 40);
    // The value pending before this receipt took its 40. It still reads 100 although a later
    // receipt has settled the rest.
    EXPECT_DOUBLE_EQ(detail->DocumentInvoiceCurAcctList().At(0)->PendingValue(), 100);
    EXPECT_DOUBLE_EQ(detail->DocumentInvoiceCurAcctList().At(1)->PaymentValue(), 20);
}

// Three invoices set the scene: one of 30 open, one of 10 belonging to another customer and one of
// 10 cancelled. Every refusal has to leave the two live balances as they were.
TEST_F(SettlementStandIn, RefusedReceiptsWriteNothing) {
    const qint64 who = NewCustomer(QStringLiteral("Cliente Recusas"));
    const qint64 stranger = NewCustomer(QStringLiteral("Outro Cliente"));
    QString no;
    const qint64 open = Sale(QStringLiteral("FT"), who, {Line(QStringLiteral("Plano"), 30)}, 0, {}, &no);
    const qint64 theirs = Sale(QStringLiteral("FT"), stranger, {Line(QStringLiteral("Plano"), 10)});
    QString cancelledNo;
    const qint64 cancelled = Sale(QStringLiteral("FT"), who, {Line(QStringLiteral("Plano"), 10)}, 0, {}, &cancelledNo);
    // Nothing has been settled on this invoice, so its cancellation goes through.
    const auto cancel = TDBClientInvoice().CancelInvoice(qint32(CompanyId), qint32(cancelled), QStringLiteral("Engano"));
    ASSERT_TRUE(cancel && cancel->Success());

    // Each case breaks one rule while keeping clear of the others where it matters: 30.01 is one
    // cent over the 30 pending, while the repeated document asks for 10 + 10 = 20, which would
    // fit, so it is refused for the repetition. An empty Message means that the wording is left
    // open and some text is enough.
    const struct {
        const char* Case;
        QList<TPaymentItemView*> Items;
        QString Message;
    } cases[] = {
        {"over the pending amount", {Item(open, 30.01)}, QStringLiteral("O valor a liquidar excede o valor pendente do documento %1.").arg(no)},
        {"no document", {}, QStringLiteral("Não há documentos a liquidar.")},
        {"another entity's document", {Item(theirs, 10)}, QString()},
        {"a cancelled document", {Item(cancelled, 10)}, QStringLiteral("O documento %1 está anulado.").arg(cancelledNo)},
        {"the wrong sign", {Item(open, -5)}, QStringLiteral("Valor a liquidar inválido no documento %1.").arg(no)},
        {"a document twice", {Item(open, 10), Item(open, 10)}, QStringLiteral("O documento %1 está repetido no recibo.").arg(no)},
    };
    // Counted over the whole table before the loop, so a receipt written for any entity would
    // show.
    const qint64 receipts = Count(QStringLiteral("SELECT COUNT(*) FROM \"Payment\""));
    for (const auto& c : cases) {
        // A new guid for each case keeps one attempt from being taken for a retry of another. The
        // movement stays at 30 whatever the items add up to; the messages expected are about the
        // documents.
        const auto answer = Receipt(who, c.Items, {Movement(CashId, 30, 30)}, QUuid::createUuid().toString());
        ASSERT_TRUE(answer) << c.Case;
        EXPECT_FALSE(answer->Success()) << c.Case;
        if (!c.Message.isEmpty()) EXPECT_EQ(answer->MessageX(), c.Message) << c.Case;
        else EXPECT_FALSE(answer->MessageX().isEmpty()) << c.Case;
    }
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"Payment\"")), receipts);
    // The cancelled invoice of 10 no longer weighs on the balance, which leaves the 30 of the open
    // one.
    EXPECT_DOUBLE_EQ(Balance(who), 30);
    EXPECT_DOUBLE_EQ(Balance(stranger), 10);
}

// Follows one quota through invoice, receipt and both cancellations. The order matters: the
// receipt has to be undone before the invoice can be.
TEST_F(SettlementStandIn, InvoiceWithReceiptCancelsOnlyAfterTheReceiptAndItsQuotaIsPendingAgain) {
    const qint64 who = NewCustomer(QStringLiteral("Cliente Anulação"));
    qint64 quota = 0;
    OnStore([&](TServerStore& st) {
        TObjectArena arena;
        auto* q = arena.Make<TPerPay>();
        q->SetBeginDate(st.Now().DatePart());
        // Both ends count, so today plus 29 days makes a period of 30 days.
        q->SetEndDate(st.Now().DatePart().AddDays(29));
        q->SetPPStateId(0);
        q->SetDebit(30);
        // The customer's one key serves both as member and as entity.
        q->SetMemberId(ServerKit::Ref<TMember>(arena, who));
        q->SetEntityId(ServerKit::Ref<TEntity>(arena, who));
        quota = st.Save(q);
    });
    QString no;
    const qint64 invoice = Sale(QStringLiteral("FT"), who, {Line(QStringLiteral("Quota de janeiro"), 30, quota)}, 0, {}, &no);
    // The quota counts as paid as soon as the invoice is issued, before any receipt exists.
    EXPECT_EQ(Count(QStringLiteral("SELECT \"PPStateId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {quota}), int(TPPState::ppsPaid));
    const auto receipt = Receipt(who, {Item(invoice, 30)}, {Movement(CashId, 30, 30)}, QUuid::createUuid().toString());
    ASSERT_TRUE(receipt && receipt->Success());

    TDBClientInvoice invoices;
    const auto refused = invoices.CancelInvoice(qint32(CompanyId), qint32(invoice), QStringLiteral("Engano"));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->Success());
    EXPECT_EQ(refused->MessageX(), QStringLiteral("O Documento já tem liquidações emitidas."));

    // A receipt's cancellation needs its reason; then what it settled is open again.
    const auto noReason = FPaymentClient.CancelPayment(qint32(CompanyId), qint32(receipt->Id()), QStringLiteral("  "));
    ASSERT_TRUE(noReason);
    EXPECT_FALSE(noReason->Success());
    EXPECT_EQ(noReason->MessageX(), QStringLiteral("Indique o motivo da anulação."));
    const auto undone = FPaymentClient.CancelPayment(qint32(CompanyId), qint32(receipt->Id()), QStringLiteral("Recebido em duplicado"));
    ASSERT_TRUE(undone && undone->Success()) << undone->MessageX().toStdString();
    // The invoice's 30 is owed again, and the money side is reversed by a new movement that debits
    // 30 and names the receipt, not by removing the first one.
    EXPECT_DOUBLE_EQ(Balance(who), 30);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"AccMov\" WHERE \"Description\" = ? AND \"Debit\" = 30"),
                    {QStringLiteral("Anulação %1").arg(receipt->MessageX())}),
              1);
    // This call has a valid reason, so the refusal comes from the receipt being cancelled already.
    const auto twice = FPaymentClient.CancelPayment(qint32(CompanyId), qint32(receipt->Id()), QStringLiteral("De novo"));
    EXPECT_FALSE(twice->Success());

    // The same call as the one refused above; with the receipt undone it now succeeds, and the
    // quota returns to unpaid with its credit back at 0.
    const auto cancelled = invoices.CancelInvoice(qint32(CompanyId), qint32(invoice), QStringLiteral("Engano"));
    ASSERT_TRUE(cancelled && cancelled->Success()) << cancelled->MessageX().toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT \"PPStateId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {quota}), int(TPPState::ppsUnpaid));
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("SELECT \"Credit\" FROM \"PerPay\" WHERE \"Id\" = ?"), {quota}).toDouble(), 0);
    EXPECT_TRUE(Pending(who).isEmpty());
    EXPECT_DOUBLE_EQ(Balance(who), 0);
    // A cancelled invoice can still be read, with its state and reason, and has nothing left
    // pending.
    const auto detail = invoices.GetInvoiceForDetail(qint32(invoice));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->StatusId(), int(TDocumentStatus::dsCanceled));
    EXPECT_EQ(detail->StatusReason(), QStringLiteral("Engano"));
    EXPECT_DOUBLE_EQ(detail->DocumentInvoice()->PendingValue(), 0);
}

TEST_F(SettlementStandIn, CreditNoteRefundsOneLineInCashAndKeepsAnotherAsCreditOncePerLine) {
    const qint64 who = NewCustomer(QStringLiteral("Cliente Crédito"));
    QString no;
    // The movement of 50 covers both lines, 30 + 20, so the invoice is paid on issue. With nothing
    // pending, whatever a credit note does to the balance afterwards shows on its own.
    const qint64 invoice = Sale(QStringLiteral("FR"), who, {Line(QStringLiteral("Toalha"), 30), Line(QStringLiteral("Garrafa"), 20)}, 0,
                                {TReceiptMovement{TillId, CashId, 50, 0, 50}}, &no);
    TDBClientInvoice invoices;
    const auto sold = invoices.GetInvoiceForDetail(qint32(invoice));
    ASSERT_TRUE(sold);
    ASSERT_EQ(sold->DocumentInvoiceItemList().Count(), 2);
    const qint32 towel = sold->DocumentInvoiceItemList().At(0)->Id();
    const qint32 bottle = sold->DocumentInvoiceItemList().At(1)->Id();
    EXPECT_DOUBLE_EQ(sold->DocumentInvoice()->PendingValue(), 0);
    EXPECT_DOUBLE_EQ(Balance(who), 0);

    // Sends both lines every time and marks just those in aLines as selected, so the server has to
    // go by the selection. The false total of 999 is there to show that the amount comes from the
    // lines: the note for the towel totals 30.
    auto request = [&](QList<qint32> aLines, qint32 aMechanism, const QString& aReason) {
        auto* v = FArena.Make<TCreditNoteView>();
        v->SetId(qint32(invoice));
        v->SetDocumentNo(no);
        v->SetGrossTotal(999);  // never trusted
        v->SetCreditReason(aReason);
        v->SetPayMechId(aMechanism);
        v->SetClubId(qint32(ClubId));
        v->SetCompanyId(qint32(CompanyId));
        for (qint32 line : {towel, bottle}) {
            // The list takes ownership of the item; the bare pointer is kept just to fill it in.
            auto* i = v->CreditNoteItemViewList().Own(std::make_unique<TCreditNoteItemView>());
            i->SetId(line);
            i->SetIsSelected(aLines.contains(line));
        }
        return invoices.ConvertToCredit(qint32(CompanyId), v, true, true);
    };

    const struct {
        const char* Case;
        QList<qint32> Lines;
        QString Reason;
        QString Message;
    } refusals[] = {
        {"no line", {}, QStringLiteral("Devolução"), QStringLiteral("Selecione pelo menos uma linha.")},
        {"no reason", {towel}, QStringLiteral("   "), QStringLiteral("Indique o motivo da nota de crédito.")},
    };
    // Neither refusal may use up a line: the towel is credited successfully right after.
    for (const auto& r : refusals) {
        const auto answer = request(r.Lines, qint32(CashId), r.Reason);
        ASSERT_TRUE(answer) << r.Case;
        EXPECT_FALSE(answer->Success()) << r.Case;
        EXPECT_EQ(answer->MessageX(), r.Message) << r.Case;
    }

    // The towel back in cash: a paying-out movement on the till, nothing left as credit.
    const auto refund = request({towel}, qint32(CashId), QStringLiteral("Devolução da toalha"));
    ASSERT_TRUE(refund && refund->Success()) << refund->MessageX().toStdString();
    EXPECT_TRUE(refund->MessageX().startsWith(QStringLiteral("NC C1"))) << refund->MessageX().toStdString();
    // The movement is found by its description, which is the credit note's number.
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("SELECT \"Debit\" FROM \"AccMov\" WHERE \"Description\" = ?"), {refund->MessageX()}).toDouble(), 30);
    // The refund went out through the till, so the current account stays at 0.
    EXPECT_DOUBLE_EQ(Balance(who), 0);
    const auto note = invoices.GetInvoiceForDetail(refund->Id());
    ASSERT_TRUE(note);
    // The total stays positive at 30; the sign is carried by the multiplier of -1.
    EXPECT_EQ(note->MultiplierFlag(), -1);
    EXPECT_DOUBLE_EQ(note->DocumentTotal()->GrossTotal(), 30);
    ASSERT_EQ(note->DocumentInvoiceItemList().Count(), 1);
    // The note's line keeps the number of the invoice it came from and the reason given.
    EXPECT_EQ(note->DocumentInvoiceItemList().At(0)->DocumentNoOriginate(), no);
    EXPECT_EQ(note->DocumentInvoiceItemList().At(0)->DocInvRefReason(), QStringLiteral("Devolução da toalha"));

    // The towel again is refused; the bottle stays as credit in the current account.
    const auto again = request({towel}, qint32(CashId), QStringLiteral("De novo"));
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->Success());
    EXPECT_EQ(again->MessageX(), QStringLiteral("A linha 1 (Toalha) já foi creditada na nota de crédito %1.").arg(refund->MessageX()));
    // With this mechanism key the amount stays in the current account: the balance goes from 0 to
    // -20.
    const auto credit = request({bottle}, -9999997, QStringLiteral("Fica em crédito"));
    ASSERT_TRUE(credit && credit->Success()) << credit->MessageX().toStdString();
    EXPECT_DOUBLE_EQ(Balance(who), -20);
    const auto pending = Pending(who);
    // Just the bottle's note is pending. The paid invoice and the note refunded in cash do not
    // appear.
    ASSERT_EQ(pending.size(), 1);
    EXPECT_DOUBLE_EQ(pending[credit->Id()]->PendingTotal(), -20);

    // A cancelled invoice takes no credit note.
    const qint64 other = Sale(QStringLiteral("FT"), who, {Line(QStringLiteral("Plano"), 10)});
    ASSERT_TRUE(invoices.CancelInvoice(qint32(CompanyId), qint32(other), QStringLiteral("Engano"))->Success());
    // Built by hand because the request helper is bound to the first invoice and its two lines.
    auto* v = FArena.Make<TCreditNoteView>();
    v->SetId(qint32(other));
    v->SetCreditReason(QStringLiteral("Devolução"));
    v->SetPayMechId(-9999997);
    // The detail of the cancelled invoice still gives its line, so the request names a real one
    // and has a reason, which rules out the two refusals tested earlier.
    const auto sent = invoices.GetInvoiceForDetail(qint32(other));
    auto* i = v->CreditNoteItemViewList().Own(std::make_unique<TCreditNoteItemView>());
    i->SetId(sent->DocumentInvoiceItemList().At(0)->Id());
    i->SetIsSelected(true);
    const auto refused = invoices.ConvertToCredit(qint32(CompanyId), v, true, true);
    EXPECT_FALSE(refused->Success());
}

TEST_F(SettlementStandIn, StaffOfTheLinesAreSavedAndReadBackAndTheReceiptTypeIsTheSeries) {
    const qint64 who = NewCustomer(QStringLiteral("Cliente Staff"));
    const qint64 invoice = Sale(QStringLiteral("FT"), who, {Line(QStringLiteral("Plano"), 10), Line(QStringLiteral("Toalha"), 5)});
    const qint64 salesman = Count(QStringLiteral("SELECT \"Id\" FROM \"SaleMan\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 trainer = Count(QStringLiteral("SELECT \"Id\" FROM \"Trainer\" ORDER BY \"Id\" LIMIT 1"));
    ASSERT_GT(salesman, 0);
    ASSERT_GT(trainer, 0);
    // One call sets the staff on all lines of the invoice. The third key, -9999997, reads back
    // below as a nutrio of 0.
    const auto saved = TDBClientInvItem().UpdateEntities(qint32(salesman), qint32(trainer), -9999997, qint32(invoice));
    ASSERT_TRUE(saved && saved->Success());
    const auto detail = TDBClientInvoice().GetInvoiceForDetail(qint32(invoice));
    ASSERT_TRUE(detail);
    for (const TDocumentInvoiceItemView* l : detail->DocumentInvoiceItemList()) {
        EXPECT_EQ(l->SaleManId(), salesman);
        EXPECT_FALSE(l->SaleManName().isEmpty());
        EXPECT_EQ(l->TrainerId(), trainer);
        EXPECT_EQ(l->NutrioId(), 0);
    }
    // The document and its issuer and customer as the detail shows them.
    EXPECT_EQ(detail->DocumentClient()->Id(), who);
    EXPECT_EQ(detail->DocumentClient()->EntityName(), QStringLiteral("Cliente Staff"));
    EXPECT_FALSE(detail->DocumentCompany()->Name().isEmpty());
    EXPECT_EQ(detail->DocumentName(), QStringLiteral("Fatura"));
    // Nothing has been paid, so both lines are pending: 10 + 5 = 15.
    EXPECT_DOUBLE_EQ(detail->DocumentInvoice()->PendingValue(), 15);

    TDBClientDocScSt types;
    // The result is a bare pointer, so the client is a named local that stays alive while it is
    // read.
    const TDocScSt* receiptType = types.GetPaySettForDocSct(qint32(SeriesId));
    ASSERT_NE(receiptType, nullptr);
    ASSERT_NE(receiptType->DocSettId(), nullptr);
    // Starting from the sales series, the client finds the receipt type, the same RE that opens
    // the receipt numbers in the first test.
    EXPECT_EQ(receiptType->DocSettId()->TypeCode(), QStringLiteral("RE"));
    // A key that matches no series gives null, so callers have to check before using the result.
    EXPECT_EQ(types.GetPaySettForDocSct(-9999997), nullptr);
}

}  // namespace
