// The run wizard's rules, headless: the pages a state opens with their marks,
// titles and summary texts, the peak-hours window, where the step buttons
// lead and what they refuse, file names, the sending panel's gates and
// recipients, the payment-link dialog's texts and the collection date proposed.

#include "Sys.FormatSettings.h"
#include "DB.Schema.Views.h"
#include "DebItemViewDecor.h"
#include "DebItmDViewDecor.h"
#include "DebitSummaryDecor.h"
#include "ViewModel.Debit.Wizard.h"

#include "DB.Schema.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using namespace DebitWizard;
using S = TDebitState;
using N = TNavigationItemStatus;

// "y0".."y3": reachable with a mark; "n0": closed and grey.
QString PlanMarks(const TStepPlan& aPlan) {
    // Enabled gives the letter and the integer value of Mark the digit, one token per step with
    // single blanks between, so a whole plan compares as one string and a failure shows every step
    // at once.
    QStringList out;
    for (const TStepState& s : aPlan.Steps) out << QStringLiteral("%1%2").arg(s.Enabled ? QLatin1Char('y') : QLatin1Char('n')).arg(int(s.Mark));
    return out.join(QLatin1Char(' '));
}

}  // namespace

// PlanOf is driven by one table of states and facts. A state is listed twice where the facts
// change its marks: dtsWaitingInvoice with no facts gives "y1 y1 y1 y1 y1 n0 y1 y1", while with
// all of them steps 5, 7 and 8 turn to mark 2 and step 6 opens. dtsCanceled is tried with all
// facts set to hold that they don't reach a cancelled run: each step keeps mark 3.
TEST(DebitWizardRules, StateMapForEveryState) {
    const TRunFacts none;
    TRunFacts all;
    all.HasInvoiceForIssue = all.HasIssueInvoice = all.HasNotProcessed = all.HasRevokedForIssue = true;
    // A single fact moves a single mark: in dtsDone, HasNotProcessed alone turns step 7 from 1 to
    // 2 and leaves the other seven as they are.
    TRunFacts rejectedOnly;
    rejectedOnly.HasNotProcessed = true;
    const struct {
        S State;
        TRunFacts Facts;
        const char* Marks;
        int Shown;
        bool Editable;
    } rows[] = {
        {S::dtsNone, none, "y0 n0 n0 n0 n0 n0 n0 n0", stFilter, true},
        {S::dtsPrepare, none, "y1 y0 n0 n0 n0 n0 n0 n0", stPerPay, false},
        {S::dtsExportReady, none, "y1 y1 y0 n0 n0 n0 n0 n0", stFileExport, false},
        {S::dtsWaitingReturn, none, "y1 y1 y1 y0 n0 n0 n0 n0", stFileImport, false},
        // Without an issued invoice step 6 stays closed and grey.
        {S::dtsWaitingInvoice, none, "y1 y1 y1 y1 y1 n0 y1 y1", stDoc, false},
        {S::dtsWaitingInvoice, all, "y1 y1 y1 y1 y2 y1 y2 y2", stDoc, false},
        {S::dtsDone, none, "y1 y1 y1 y1 y1 y1 y1 y1", stRevoked, false},
        {S::dtsDone, rejectedOnly, "y1 y1 y1 y1 y1 y1 y2 y1", stRevoked, false},
        {S::dtsCanceled, all, "y3 y3 y3 y3 y3 y3 y3 y3", stFilter, false},
        {S::dtsDoneWithUnlocked, none, "y1 y1 y1 y1 y2 y1 y1 y1", stDoc, false},
        {S::dtsDoneWithUnlocked, all, "y1 y1 y1 y1 y2 y1 y2 y2", stDoc, false},
    };
    // The ASSERT has to come before the plan is dereferenced, as an empty optional must not be
    // read; it also ends the test, so the rows after it don't run. The state number names the
    // failing row, and where a state is listed twice the expected marks tell the two apart.
    for (const auto& r : rows) {
        const std::optional<TStepPlan> plan = PlanOf(r.State, r.Facts);
        ASSERT_TRUE(plan) << int(r.State);
        EXPECT_EQ(PlanMarks(*plan), QString::fromLatin1(r.Marks)) << int(r.State);
        EXPECT_EQ(plan->Shown, r.Shown) << int(r.State);
        EXPECT_EQ(plan->SetUpEditable, r.Editable) << int(r.State);
    }
    // A state outside the eight leaves the pages as they are.
    EXPECT_FALSE(PlanOf(TDebitState(42), none));
}

// The texts are compared exactly, so blanks and the three dots count. Run number 0 stands for a
// run without a number: TitleOf then shows dots, and LoadingTitle the words for a new run.
TEST(DebitWizardRules, TitlesCancelLabelAndSummaryTexts) {
    EXPECT_EQ(TitleOf(0, {}), QStringLiteral("SEPA:..."));
    // With a number but no date the title ends in a blank, whereas LoadingTitle(12) below has
    // none.
    EXPECT_EQ(TitleOf(12, {}), QStringLiteral("SEPA: 12 "));
    EXPECT_EQ(TitleOf(12, QDateTime(QDate(2025, 3, 5), QTime(0, 0))), QStringLiteral("SEPA: 12 | 05-03-2025"));
    EXPECT_EQ(LoadingTitle(12), QStringLiteral("SEPA: 12"));
    EXPECT_EQ(LoadingTitle(0), QStringLiteral("Novo Processamento SEPA"));

    // It is the first argument that hides the label, not the state: the loop below passes the same
    // dtsNone with false and expects it visible and enabled.
    const TCancelLabel fresh = CancelLabelOf(true, S::dtsNone);
    EXPECT_FALSE(fresh.Visible);
    EXPECT_FALSE(fresh.Enabled);
    // These are the seven states other than dtsCanceled. A state added to the enum must be put
    // here or beside the cancelled case by hand, since the list isn't derived from the type.
    for (S s : {S::dtsNone, S::dtsPrepare, S::dtsExportReady, S::dtsWaitingReturn, S::dtsWaitingInvoice, S::dtsDone, S::dtsDoneWithUnlocked}) {
        const TCancelLabel l = CancelLabelOf(false, s);
        EXPECT_EQ(l.Text, QStringLiteral("Cancelar processamento")) << int(s);
        EXPECT_TRUE(l.Visible && l.Enabled) << int(s);
    }
    // A cancelled run keeps the label on view as a notice, with another text, but it can't be used
    // any more.
    const TCancelLabel cancelled = CancelLabelOf(false, S::dtsCanceled);
    EXPECT_EQ(cancelled.Text, QStringLiteral("Processamento cancelado"));
    EXPECT_TRUE(cancelled.Visible);
    EXPECT_FALSE(cancelled.Enabled);

    // The arena makes the summary and the decor only points to it. Declaring the arena first makes
    // it the last to be destroyed, so the summary outlives the decor.
    TObjectArena a;
    auto* s = a.Make<TDebitSummary>();
    // The sample splits evenly, 79.8 being 39.9 accepted and 39.9 rejected, one transaction each.
    // The counts 1, 2 and 3 bring out both singular and plural wordings, such as "1 transação" and
    // "2 transações".
    s->SetAmount(79.8);
    s->SetMemberCount(2);
    s->SetDebItemCount(2);
    s->SetAcceptedAmount(39.9);
    s->SetAcceptedTransactions(1);
    s->SetRejectedAmount(39.9);
    s->SetRejectedTransactions(1);
    s->SetInvoiceCount(3);
    s->SetCreditNoteCount(1);
    TDebitSummaryDecor d(s, nullptr);
    // The expected amounts go through the same formatter as the program's money texts, so the test
    // doesn't fix a decimal separator of its own.
    const QString money = TFormatSettings::FixedText(79.8), half = TFormatSettings::FixedText(39.9);
    // Keyed by label, the texts can be checked in whatever order SummaryTexts returns them. A
    // label that is absent gives an empty string from value(), which then fails as a plain text
    // mismatch.
    QHash<QString, QString> dated, undated;
    for (const TSummaryText& t : SummaryTexts(d, 12, QDateTime(QDate(2025, 3, 5), QTime(0, 0)), QStringLiteral("EUR")))
        dated.insert(QString::fromLatin1(t.Label), t.Text);
    for (const TSummaryText& t : SummaryTexts(d, 12, {}, QStringLiteral("EUR"))) undated.insert(QString::fromLatin1(t.Label), t.Text);
    EXPECT_EQ(dated.value("lblPerPayOptionsTotal"), QStringLiteral("Valor a enviar para cobrança: %1 EUR").arg(money));
    EXPECT_EQ(dated.value("lblPerPayOptionsDetail"), QStringLiteral("2 clientes"));
    // The year in the lot number comes from the date passed in: number 12 with 5 March 2025 gives
    // "12/2025/RCUR". Without a date both this line and the collection date fall back to dots, as
    // the undated set shows.
    EXPECT_EQ(dated.value("lblFileExportDescription3"), QStringLiteral("Nº de Lote: 12/2025/RCUR"));
    EXPECT_EQ(dated.value("lblFileExportDescription4"), QStringLiteral("Data de cobrança: 05-03-2025"));
    EXPECT_EQ(undated.value("lblFileExportDescription3"), QStringLiteral("Nº de Lote:..."));
    EXPECT_EQ(undated.value("lblFileExportDescription4"), QStringLiteral("Data de cobrança:..."));
    EXPECT_EQ(dated.value("lblFileExportOptionsDetail"), QStringLiteral("2 transações (2 clientes)"));
    EXPECT_EQ(dated.value("lblFileImportOptionsTotal"), QStringLiteral("Cobrado: %1 EUR (1 transação)").arg(half));
    EXPECT_EQ(dated.value("lblFileImportOptionsDetail"), QStringLiteral("Não cobrado: %1 EUR (1 transação)").arg(half));
    EXPECT_EQ(dated.value("lblDebItemNotProcessedOptionsTotal"), QStringLiteral("Valor Não Cobrado: %1 EUR").arg(half));
    EXPECT_EQ(dated.value("lblIssuedDocOptionsDetail"), QStringLiteral("3 faturas emitidas"));
    EXPECT_TRUE(dated.value("lblDebItmDRevokedOptionsDetail").endsWith(QStringLiteral("(1 documento)")));
    // The hash holds one entry per label, so a label returned twice would make it smaller than the
    // design list. A label added to SummaryTexts therefore needs its design text too.
    EXPECT_EQ(dated.size(), DesignSummaryTexts().size()) << "every label has its design text";
}

// The rows sit on the edges of the window: 16:59 is out and 17:00 in, 20:59 is in and 21:00 out,
// so the start counts and the end doesn't. Saturday 18:30 and Sunday 19:00 fall within those hours
// and are still out, because of the weekday.
TEST(DebitWizardRules, PeakHoursByWeekdayAndHour) {
    // 2025-06-13 is a Friday, 2025-06-14 a Saturday, 2025-06-16 a Monday.
    const struct {
        QDate Day;
        QTime Time;
        bool Peak;
    } rows[] = {
        {QDate(2025, 6, 14), QTime(18, 30), false}, {QDate(2025, 6, 13), QTime(20, 59), true}, {QDate(2025, 6, 13), QTime(16, 59), false},
        {QDate(2025, 6, 13), QTime(21, 0), false},  {QDate(2025, 6, 16), QTime(17, 0), true},  {QDate(2025, 6, 15), QTime(19, 0), false},
    };
    for (const auto& r : rows) EXPECT_EQ(InPeakHours(QDateTime(r.Day, r.Time)), r.Peak) << r.Day.toString().toStdString() << " " << r.Time.toString().toStdString();
}

// The collection-date popup proposes the run's own date while the rule still
// allows it, else the first day the rule allows (never today, which it refuses).
TEST(DebitWizardRules, ProposedCollectionDate) {
    // Today is passed in rather than read from the clock, which keeps the rows fixed. From this
    // Thursday the first day allowed is Monday the 22nd: Friday the 19th is refused as too soon,
    // and the 20th and 21st are a weekend.
    const QDate thursday(2025, 12, 18);
    const struct {
        // Three kinds of own date lead to the same proposal: an invalid QDateTime, the zero date
        // and a date that is now too early. The 22nd itself is kept, which holds the lower edge as
        // allowed.
        QDateTime Own;
        QDate Proposed;
    } rows[] = {
        {QDateTime(), QDate(2025, 12, 22)},
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), QDate(2025, 12, 22)},       // the run has none (zero)
        {QDateTime(QDate(2025, 12, 19), QTime(0, 0)), QDate(2025, 12, 22)},       // too soon now
        {QDateTime(QDate(2025, 12, 22), QTime(0, 0)), QDate(2025, 12, 22)},
        {QDateTime(QDate(2026, 1, 15), QTime(0, 0)), QDate(2026, 1, 15)},         // the run's own, still allowed
    };
    for (const auto& r : rows) EXPECT_EQ(ProposedCollectionDate(thursday, r.Own), r.Proposed) << r.Own.toString(Qt::ISODate).toStdString();
}

// A move is one of three things: an operation the page has to carry out first, a page to show
// straight away, or a refusal with its text. On stPerPay, for example, dtsPrepare asks for the
// operation, while dtsExportReady, where that step is already behind, just shows stFileExport.
TEST(DebitWizardRules, NextAndBackPerStateAndStep) {
    const TMove op = TMove::Operation();
    const QString create = QStringLiteral("Para avançar é necessário criar o ficheiro");
    const QString import = QStringLiteral("Para avançar é necessário importar pelo menos um ficheiro");
    const struct {
        int Step;
        S State;
        // In the two rows that leave the import page this flag goes with the target: true leads to
        // stDoc in dtsWaitingInvoice, false leads past it to stIssuedDoc in dtsDone.
        bool Step5;
        TMove Move;
    } rows[] = {
        {stFilter, S::dtsNone, false, op},
        // An existing run only moves on, without a call.
        {stFilter, S::dtsPrepare, false, TMove::Show(stPerPay)},
        {stFilter, S::dtsCanceled, false, TMove::Show(stPerPay)},
        {stPerPay, S::dtsPrepare, false, op},
        {stPerPay, S::dtsExportReady, false, TMove::Show(stFileExport)},
        {stPerPay, S::dtsDone, false, TMove::Show(stFileExport)},
        {stFileExport, S::dtsExportReady, false, TMove::Refuse(create)},
        {stFileExport, S::dtsWaitingReturn, false, TMove::Show(stFileImport)},
        {stFileImport, S::dtsWaitingReturn, true, TMove::Refuse(import)},
        {stFileImport, S::dtsWaitingInvoice, true, TMove::Show(stDoc)},
        {stFileImport, S::dtsDone, false, TMove::Show(stIssuedDoc)},
    };
    // The moves are compared inside EXPECT_TRUE, so a failure doesn't print them; the step and
    // state streamed after it point to the row.
    for (const auto& r : rows) EXPECT_TRUE(NextOf(r.Step, r.State, r.Step5) == r.Move) << r.Step << " " << int(r.State);
    // The loop starts at 1 because the first page has nothing before it. BackOf gets no facts
    // about the run, so it names the preceding page even where step 6 is closed;
    // BackOfNotProcessed decides that jump.
    for (int step = 1; step < kStepCount; ++step) EXPECT_TRUE(BackOf(step) == TMove::Show(step - 1)) << step;

    // The refusals are optionals: an empty one means the action may go on, a filled one carries
    // the text for the user. Reading them with value_or turns a missing refusal into an empty
    // string, so the comparison fails cleanly instead of reading an empty optional.
    EXPECT_FALSE(StatusChangeRefusal(false));
    EXPECT_EQ(StatusChangeRefusal(true).value_or(QString()),
              QStringLiteral("Já não é possível fazer alterações a esta lista uma vez que já avançou para o passo 3 (Envio do Ficheiro)."));
    // The first argument decides whether there is a refusal in these cases, the second which one:
    // true sends the user to finish the pending invoicing in step 5, false says it is concluded
    // and points to step 8.
    EXPECT_FALSE(ImportRefusal(false, true));
    EXPECT_EQ(ImportRefusal(true, true).value_or(QString()), QStringLiteral("Existe faturação pendente.\r\nFinalize esse processo (passo 5)."));
    EXPECT_EQ(ImportRefusal(true, false).value_or(QString()),
              QStringLiteral("O processo de faturação está concluído.\r\nPara importar Devoluções/Reembolsos, siga para o passo 8."));
    EXPECT_EQ(ImportFileRefusal(true, S::dtsCanceled).value_or(QString()), QStringLiteral("Processamento cancelado"));
    EXPECT_FALSE(ImportFileRefusal(true, S::dtsWaitingReturn));
    // Page and bar agree after an import: the step after the one it started on.
    EXPECT_EQ(PageAfterImport(stFileImport), stDoc);
    // There is no page after the last one, so an import started there stays where it is.
    EXPECT_EQ(PageAfterImport(stRevoked), stRevoked);
}

TEST(DebitWizardRules, FileNames) {
    // The slash becomes a dash, since it would separate folders in a file name. The number 57 is
    // used only when the run has no name, as the next line shows.
    EXPECT_EQ(Step2ExportName(QStringLiteral("Jan/2025"), 57), QStringLiteral("Jan-2025_passo2"));
    EXPECT_EQ(Step2ExportName(QString(), 57), QStringLiteral("Debito_57_passo2"));
    // The date is written as day, month and year without separators, so 10 June 2025 becomes
    // 10062025 behind the run number 45.
    EXPECT_EQ(RequestFileSuggestion(45, QDateTime(QDate(2025, 6, 10), QTime(0, 0))), QStringLiteral("SEPA45D10062025"));
    EXPECT_EQ(ReturnFileSuggestion(45), QStringLiteral("RET_45.zip"));
}

// The SMS items depend on 801 alone: the refused rows have 802 and the switch on, and neither
// helps. The push items open with no permission at all. The marketing items ask for the switch and
// then for 802, so with both lacking the user would read "soon" and not "denied".
TEST(DebitWizardRules, MessageGates) {
    const QString denied = QStringLiteral("Utilizador sem permissões para esta operação.");
    const QString soon = QStringLiteral("Brevemente disponível!");
    using I = TMessageItem;
    const struct {
        I Item;
        bool Has801, Has802, Brevo;
        bool Open;
        int Type;
        QString Refusal;
    } rows[] = {
        {I::SmsFileExport, true, false, false, true, smtSms, {}},
        {I::SmsFileExport, false, true, true, false, smtSms, denied},
        {I::PushFileExport, false, false, false, true, smtAppNotification, {}},
        {I::SmsNotProcessed, false, true, true, false, smtSms, denied},
        {I::PushNotProcessed, false, false, false, true, smtAppNotification, {}},
        // The switch first: off says "soon" even to a user with 802.
        {I::EmailMarketing, true, true, false, false, smtEmailMarketing, soon},
        {I::WhatsAppMarketing, true, true, false, false, smtWhatsApp, soon},
        {I::EmailMarketing, true, false, true, false, smtEmailMarketing, denied},
        {I::WhatsAppMarketing, false, true, true, true, smtWhatsApp, {}},
        {I::SmsRevoked, false, true, true, false, smtSms, denied},
        {I::SmsRevoked, true, false, false, true, smtSms, {}},
    };
    for (const auto& r : rows) {
        // The mailing type is expected for closed gates as well as open ones, so a refusal must
        // not leave it unset.
        const TMessageGate g = GateOf(r.Item, r.Has801, r.Has802, r.Brevo);
        EXPECT_EQ(g.Open, r.Open) << int(r.Item);
        EXPECT_EQ(g.MailingType, r.Type) << int(r.Item);
        EXPECT_EQ(g.Refusal, r.Refusal) << int(r.Item);
    }
}

TEST(DebitWizardRules, RecipientsPerStepAndType) {
    // The arena comes before the two vectors so that the views outlive the decors that point to
    // them. The vectors own the decors and the lists below hold bare pointers; these stay valid
    // when a vector grows, because only the unique_ptrs move.
    TObjectArena a;
    std::vector<std::unique_ptr<TDebItmDViewDecor>> keepQuotas;
    std::vector<std::unique_ptr<TDebItemViewDecor>> keepItems;
    QList<TDebItmDViewDecor*> quotas, revoked;
    QList<TDebItemViewDecor*> rejected;
    // The whole quota follows from its id: the tens give the member and an odd id means marketing
    // consent. Id 12 becomes member 101 with code M101, phone 9112 and no consent; id 31 becomes
    // member 103 with phone 9131 and consent.
    const auto quota = [&](int aId, int aStatus, bool aSelected, QList<TDebItmDViewDecor*>& aList) {
        auto* v = a.Make<TDebItmDView>();
        v->SetId(aId);
        v->SetMemberId(100 + aId / 10);
        v->SetMemberCode(QStringLiteral("M%1").arg(100 + aId / 10));
        v->SetMemberName(QStringLiteral("Sócio %1").arg(aId / 10));
        v->SetCellPhone(QStringLiteral("91%1").arg(aId));
        v->SetEmail(QStringLiteral("s%1@x.pt").arg(aId));
        v->SetMarketingPromotionsAuth(aId % 2);
        v->SetDebItmDStatusId(aStatus);
        keepQuotas.push_back(std::make_unique<TDebItmDViewDecor>(v, nullptr));
        keepQuotas.back()->SetIsSelected(aSelected);
        aList << keepQuotas.back().get();
    };
    // A member with two quotas to charge comes twice; "Não cobrar" never; selection is not looked at.
    quota(11, 1, false, quotas);
    quota(12, 1, true, quotas);
    // Status 0 is the "Não cobrar" case. It is selected on purpose, to show that selection doesn't
    // bring it back in.
    quota(21, 0, true, quotas);
    quota(31, 1, false, quotas);
    // The revoked quotas share one status and differ in selection, because on that step it is the
    // selection that decides.
    quota(41, 1, true, revoked);
    quota(51, 1, false, revoked);
    for (int i : {1, 2, 3}) {
        auto* v = a.Make<TDebItemView>();
        // The row ids run from 701 and the customer ids from 201, so a result shows which of the
        // two was used: the recipients carry the customer's, SelectedDebItemIds the row's.
        v->SetId(700 + i);
        v->SetCustomId(200 + i);
        v->SetCustomCod(QStringLiteral("C%1").arg(200 + i));
        v->SetName(QStringLiteral("Cliente %1").arg(i));
        v->SetCellPhone(QStringLiteral("96000000%1").arg(i));
        v->SetEmail(QStringLiteral("c%1@x.pt").arg(i));
        v->SetMarketingPromotionsAuth(i == 1 ? 1 : 0);
        keepItems.push_back(std::make_unique<TDebItemViewDecor>(v, nullptr));
        // Customer 2 is the one not selected and has to drop out of the lists below. Customer 3 is
        // selected but has no consent.
        keepItems.back()->SetIsSelected(i != 2);
        rejected << keepItems.back().get();
    }
    // Each recipient is folded into id, contact, "m" for a cellphone or "e" for an e-mail, and "+"
    // for consent. "201:960000001:m+" is thus customer 201 by cellphone, with consent.
    const auto contacts = [](const TRecipients& r) {
        QStringList out;
        for (const TSendRecipient& s : r.List) out << QStringLiteral("%1:%2:%3%4").arg(s.Id).arg(s.Contact).arg(s.ContactIsCellphone ? "m" : "e").arg(s.MarketingPromotionsAuth ? "+" : "");
        return out;
    };

    TRecipients r = RecipientsOf(stFileExport, smtSms, quotas, rejected, revoked);
    EXPECT_TRUE(r.Reset);
    EXPECT_FALSE(r.ConsentOnly);
    // Quotas 11 and 12 both belong to member 101 and aren't merged, since each has its own contact
    // here. Quota 31 is in although it isn't selected.
    EXPECT_EQ(contacts(r), (QStringList{QStringLiteral("101:9111:m+"), QStringLiteral("101:9112:m"), QStringLiteral("103:9131:m+")}));

    r = RecipientsOf(stNotProcessed, smtWhatsApp, quotas, rejected, revoked);
    // ConsentOnly is a flag for whoever uses the list and filters nothing here: customer 203 has
    // no consent and is still returned. ConsentVerified is still false at this point.
    EXPECT_TRUE(r.ConsentOnly);
    EXPECT_EQ(contacts(r), (QStringList{QStringLiteral("201:960000001:m+"), QStringLiteral("203:960000003:m")}));
    EXPECT_FALSE(r.List.front().ConsentVerified);
    EXPECT_EQ(r.List.front().Code, QStringLiteral("C201"));
    EXPECT_EQ(r.List.front().Name, QStringLiteral("Cliente 1"));

    r = RecipientsOf(stNotProcessed, smtEmailMarketing, quotas, rejected, revoked);
    EXPECT_TRUE(r.ConsentOnly);
    EXPECT_EQ(contacts(r), (QStringList{QStringLiteral("201:c1@x.pt:e+"), QStringLiteral("203:c3@x.pt:e")}));

    // App notifications take the same two selected customers but don't ask for consent, unlike the
    // two marketing types above.
    r = RecipientsOf(stNotProcessed, smtAppNotification, quotas, rejected, revoked);
    EXPECT_FALSE(r.ConsentOnly);
    EXPECT_EQ(r.List.size(), 2);

    r = RecipientsOf(stRevoked, smtSms, quotas, rejected, revoked);
    EXPECT_EQ(contacts(r), QStringList{QStringLiteral("104:9141:m+")});

    // This step has no recipients. Reset is false here and true on the export step, which an empty
    // list alone couldn't tell apart from a step where nobody qualifies.
    r = RecipientsOf(stPerPay, smtSms, quotas, rejected, revoked);
    EXPECT_FALSE(r.Reset);
    EXPECT_TRUE(r.List.isEmpty());

    EXPECT_EQ(SelectedDebItemIds(rejected), (QList<int>{701, 703}));
}

TEST(DebitWizardRules, PayLinkDialogTexts) {
    // The text holds a line break and the three characters special to HTML. The breaks may turn
    // into <br> only in text already escaped, or the inserted tags would be escaped with the rest.
    const TPayLinkDialog yes = PayLinkDialogOf(true, QStringLiteral("Vai ser enviado 2 link(s)\n - <Ana> & Rui: 39,90 €"));
    EXPECT_EQ(yes.Title, QStringLiteral("Aviso"));
    EXPECT_TRUE(yes.SendShown);
    EXPECT_EQ(yes.Btn2, QStringLiteral("Não, voltar atrás"));
    // The server's words are escaped in the markup, their lines kept.
    EXPECT_EQ(yes.Html, QStringLiteral("Vai ser enviado 2 link(s)<br> - &lt;Ana&gt; &amp; Rui: 39,90 €"));
    const TPayLinkDialog no = PayLinkDialogOf(false, QStringLiteral("Tem de adquirir mais créditos para realizar esta operação."));
    EXPECT_EQ(no.Title, QStringLiteral("Aviso"));
    EXPECT_FALSE(no.SendShown);
    // With nothing to send there is no question to answer, so the button that goes back drops its
    // "Não".
    EXPECT_EQ(no.Btn2, QStringLiteral("Voltar atrás"));
}

// A negative count is treated as zero in both text and state. With 3 selected, the invoice and
// authorize buttons change to their action, while the selection button keeps its wording and shows
// "(3) Selecionados".
TEST(DebitWizardRules, DocumentStepsButtonsMovesAndTexts) {
    struct TCase {
        int Count;
        QString Invoice, Authorize;
        bool Enabled;
    } cases[] = {
        {0, QStringLiteral("(0) Selecionados"), QStringLiteral("(0) Selecionados"), false},
        {-1, QStringLiteral("(0) Selecionados"), QStringLiteral("(0) Selecionados"), false},
        {3, QStringLiteral("Faturar (3) registos"), QStringLiteral("Autorizar (3) registos"), true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Count);
        EXPECT_EQ(InvoiceButtonOf(c.Count).Text, c.Invoice);
        EXPECT_EQ(InvoiceButtonOf(c.Count).Enabled, c.Enabled);
        EXPECT_EQ(AuthorizeButtonOf(c.Count).Text, c.Authorize);
        EXPECT_EQ(AuthorizeButtonOf(c.Count).Enabled, c.Enabled);
        // "Remover desbloqueados" is hidden with nothing selected.
        EXPECT_EQ(RemoveUnlockedButtonOf(c.Count).Visible, c.Enabled);
        EXPECT_EQ(RemoveUnlockedButtonOf(c.Count).Enabled, c.Enabled);
        EXPECT_EQ(SelectionButtonOf(c.Count).Text, QStringLiteral("(%1) Selecionados").arg(c.Count > 0 ? c.Count : 0));
        EXPECT_EQ(SelectionButtonOf(c.Count).Enabled, c.Enabled);
    }
    // Step 6 is open only with an issued invoice, so both directions must skip it alike; otherwise
    // Back would land on a page that Next had passed over.
    EXPECT_EQ(NextOfDoc(true), stIssuedDoc);
    EXPECT_EQ(NextOfDoc(false), stNotProcessed) << "no issued invoice: step 5 goes on to step 7";
    EXPECT_EQ(BackOfNotProcessed(true), stIssuedDoc);
    EXPECT_EQ(BackOfNotProcessed(false), stDoc) << "no issued invoice: step 7 goes back to step 5";
    // A message of blanks and line breaks counts as no message and gives the general text, so the
    // user doesn't get an empty box. A real message is passed on word for word.
    EXPECT_EQ(RemoveRefusalText(QString()), QStringLiteral("Ocorreu um erro na gravação!"));
    EXPECT_EQ(RemoveRefusalText(QStringLiteral(" \r\n ")), QStringLiteral("Ocorreu um erro na gravação!"));
    EXPECT_EQ(RemoveRefusalText(QStringLiteral("Apenas as quotas desbloqueadas podem ser removidas da lista.")),
              QStringLiteral("Apenas as quotas desbloqueadas podem ser removidas da lista."));
    // An empty answer means success. Otherwise it is the list of customers that failed, placed
    // under the heading unchanged, with its trailing blank.
    EXPECT_EQ(EmailResultText(QString()), QStringLiteral("E-Mails agendados com sucesso."));
    EXPECT_EQ(EmailResultText(QStringLiteral("P102 ")), QStringLiteral("Ocorreram erros nos seguintes clientes\r\nP102 "));
    EXPECT_EQ(NotProcessedExportName(4711), QStringLiteral("Debito_4711_naocobrados"));
    EXPECT_EQ(ReturnCodeTitle(QStringLiteral("MD01")), QStringLiteral("Cód. Retorno - MD01"));
    // Both help texts share one frame, a single font colour around the whole body, so a change to
    // the frame has to be made in both.
    for (const QString& html : {UnlockedHelpHtml(), RevokedHelpHtml()}) {
        EXPECT_TRUE(html.startsWith(QStringLiteral("<html><body><font color=\"#232B31\">"))) << html.toStdString();
        EXPECT_TRUE(html.endsWith(QStringLiteral("</font></body></html>")));
    }
    EXPECT_TRUE(UnlockedHelpHtml().contains(QStringLiteral("<b>desbloqueada manualmente</b>")));
    EXPECT_TRUE(RevokedHelpHtml().contains(QStringLiteral("<b>13 meses subsequentes à data do débito</b>")));
}
