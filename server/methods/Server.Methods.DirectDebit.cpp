// Direct-debit collection runs on the stand-in: a run gathers a period's
// pending quotas of the club's payers by direct debit, is prepared into one
// debit per customer, writes the bank's request file (pain.008.001.02, zipped)
// and reads the bank's status report (pain.002.001.03). Every step that
// writes runs as a background job (Server.BackgroundJob), one per company at
// a time; a step still running after --debit-answer-seconds is answered
// "still working" and ends on its own. docs/directdebit.md holds the rules.

#include "Server.Methods.DirectDebit.h"
#include "Sys.FormatSettings.h"

#include "Server.AreaKit.h"
#include "Server.BackgroundJob.h"
#include "Server.Follows.h"
#include "Server.MemberState.h"
#include "Server.Methods.h"
#include "Server.Methods.Plans.h"
#include "Server.Settlement.h"
#include "Server.PayLinks.h"
#include "Server.Sepa.h"
#include "Server.Service.h"
#include "Server.Store.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "EnumHelper.h"
#include "Enum.Translator.h"
#include "DB.Schema.Views.h"
#include "IBAN.h"

#include <optional>
#include "Sys.IbanCheck.h"
#include "Sys.Response.Test.h"
#include "Sys.SepaCalendar.h"
#include "Sys.Zip.h"

#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace ServerKit;

namespace {

// The one screen that the methods registered at the end are bound to; the existing notes marked
// (550) mean this screen.
constexpr int kDebitScreen = 550;
// TDebitState.
constexpr int kDtsNone = 0;
// A run is created straight in this state by PrePrepareRun, and it is the one state in which lines
// can change status or PrepareRun accepts the run. From here it moves to 2 (PrepareRun), 3
// (ExportRun) and then 3, 4 or 5, depending on what ImportRun and DdSettleRunState find left to
// do.
constexpr int kDtsPrepare = 1;
constexpr int kDtsExportReady = 2;
constexpr int kDtsWaitingReturn = 3;
constexpr int kDtsWaitingInvoice = 4;
constexpr int kDtsDone = 5;
// Canceled is numerically above the working states, so an ordered test such as State <
// kDtsWaitingReturn lets a canceled run through. The steps that compare by order therefore test
// for Canceled first; keep that order when adding a step or a state.
constexpr int kDtsCanceled = 6;
// TItemState.
constexpr int kItemWaiting = 0;
// ImportRun moves a debit from waiting to accepted or rejected, and from accepted to rejected when
// the bank sends the money back later. It does not move a rejected debit back to accepted.
// ExportRun puts all the run's debits back to waiting, which it can do because it refuses once a
// return file was imported.
constexpr int kItemAccepted = 1;
constexpr int kItemRejected = 2;
// An uploaded return file's entry may inflate to this much at most.
constexpr qint64 kDebitReturnMaxBytes = qint64(16) * 1024 * 1024;

QString DdCanceledText() { return QStringLiteral("Este processamento foi cancelado."); }
// The quotas of members who pay by direct debit that a run cannot collect,
// with their payers named ("P910 Ana (sem IBAN)"), the first ten of them.
QString DdLeftOutText(int aQuotas, const QStringList& aPayers) {
    // Caps the list of names and not the count of quotas: with 14 quotas of 12 payers the text
    // says 14 quotas, names ten payers and ends with " e mais 2", where the 2 are payers.
    constexpr int kNamed = 10;
    // The text starts with a space because callers append it directly to a finished sentence.
    QString text = QStringLiteral(" %1 quotas de clientes sem débito direto, IBAN válido ou mandato ficaram de fora").arg(aQuotas);
    if (aPayers.isEmpty()) return text + QLatin1Char('.');
    text += QStringLiteral(": ") + aPayers.mid(0, kNamed).join(QStringLiteral(", "));
    if (aPayers.size() > kNamed) text += QStringLiteral(" e mais %1").arg(aPayers.size() - kNamed);
    return text + QLatin1Char('.');
}
QString DdLockedText() {
    return QStringLiteral("Já não é possível fazer alterações a esta lista uma vez que já avançou para o passo 3 (Envio do Ficheiro).");
}

// Keeps a database NULL apart from an empty string, so the view's nullable field is left without a
// value for the first and holds "" for the second.
TNullable<QString> DdNullText(const QVariant& aValue) {
    if (aValue.isNull()) return std::nullopt;
    return aValue.toString();
}

// Rounds to whole cents, halves away from zero. Sums and differences of doubles carry noise, as
// 0.1 + 0.2 gives 0.30000000000000004, and this brings them back to 0.30 before they are stored or
// compared.
double DdCents(double aValue) { return double(std::llround(aValue * 100.0)) / 100.0; }

// The demo's penalty product (its code).
QString DdPenaltyCode() { return QStringLiteral("MULTADD"); }

// State -1 means not read. The step methods build one as TDdRun{aDebitId}, which fills Id alone,
// so State, CompanyId and AccBankId hold nothing useful there and the state is read again through
// DdRunOf. InvoiceRun and CreditRun need the company and the account and load the whole record
// instead.
struct TDdRun {
    qint64 Id = 0;
    int State = -1;
    qint64 CompanyId = 0;
    qint64 AccBankId = 0;
};

// The run's state and the company of its account; Id 0 when there is none.
TDdRun DdRunOf(TServerStore& aStore, qint64 aDebitId) {
    // An id of zero or less is answered without a query, so callers can pass on the 0 that
    // FirstKey gives for a line or debit that was not found. The account is left-joined: a run
    // whose account row is missing still comes back, with CompanyId 0.
    TDdRun r;
    if (aDebitId <= 0) return r;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT b.\"Id\", b.\"DebitStateId\", a.\"CompanyId\", b.\"AccBankId\" FROM \"Debit\" b "
                                             "LEFT JOIN \"Account\" a ON a.\"Id\" = b.\"AccBankId\" WHERE b.\"Id\" = ?"),
                              {aDebitId});
    if (q.next()) {
        r.Id = q.value(0).toLongLong();
        r.State = q.value(1).toInt();
        r.CompanyId = q.value(2).toLongLong();
        r.AccBankId = q.value(3).toLongLong();
    }
    q.finish();
    return r;
}

// A run being prepared counts what it collects: its charged lines, their
// members and their sum (the "Não cobrar" lines count nowhere).
void DdCountCharged(TServerStore& aStore, qint64 aDebitId) {
    // The sum is kept in integer cents, each line rounded on its own, so that many additions
    // cannot drift: three lines of 10.10 give 3 x 1010 = 3030, written as 30.30.
    qint64 cents = 0;
    int lines = 0;
    // A set, because a member with several quotas in the run counts once: two quotas of one member
    // are 2 lines and 1 member.
    QSet<qint64> members;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT l.\"Debit\", q.\"MemberId\" FROM \"DebItmD\" l JOIN \"PerPay\" q ON q.\"Id\" = l.\"PerPayId\" "
                                                 "WHERE l.\"DebitId\" = ? AND l.\"DebItmDStatusId\" = ?"),
                                  {aDebitId, int(TDebItmDStatus::didsChargeIt)});
        while (q.next()) {
            cents += std::llround(q.value(0).toDouble() * 100.0);
            members.insert(q.value(1).toLongLong());
            ++lines;
        }
        q.finish();
    }
    // The stored counts are a copy of what the lines say, so whatever inserts lines or changes
    // their status has to call this method afterwards, in the same transaction. PrepareRun does
    // not call it; it writes these three columns itself along with the transaction counts.
    aStore.Run(QStringLiteral("UPDATE main.\"Debit\" SET \"NumberOfPerPays\" = ?, \"NumberOfMembers\" = ?, \"ControlSum\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
               {lines, int(members.size()), double(cents) / 100.0, NowOf(aStore).Ms(), aDebitId})
        .finish();
}

// One invoiced line is enough. CreditRun leaves ItemPPId in place when it records the credit note,
// so a run whose invoices were all credited still counts as invoiced and can no longer be
// canceled.
bool DdInvoiced(TServerStore& aStore, qint64 aDebitId) {
    return FirstKey(aStore, QStringLiteral("SELECT 1 FROM \"DebItmD\" WHERE \"DebitId\" = ? AND \"ItemPPId\" IS NOT NULL LIMIT 1"), {aDebitId}) > 0;
}

// Runs a writing step as the company's direct-debit job: on its own
// connection and transaction; "still working" while another one runs. The
// job keeps to the caller's clubs as the call does: a run of every club
// takes the quotas of those clubs only, and a step of a run that holds a
// quota of a club the caller is denied (aRunId) is refused whole, for its
// file, counts and state are the whole run's.
QByteArray DdJob(TCallContext& c, qint64 aCompanyId, qint64 aRunId, std::function<QByteArray(TServerStore&, TObjectArena&)> aWork) {
    // The database name is copied out of the call here because the job may outlive the call: what
    // the worker needs is captured by value, and nothing in the job's lambda refers to c.
    const QString database = c.Service.Options().Database;
    // A first, cheap answer when a job of this company is already under way. It does not replace
    // the test of started below, since another call can start its job between this line and
    // ServerJobs::Run.
    if (ServerJobs::Running(database, ServerJobs::TJobKind::DirectDebit, aCompanyId)) throw EServerReply(500, ServerJobs::StillWorkingText());
    const QList<qint64> denied = c.DeniedClubs();
    // Skipped when the caller is denied no club, for both counts would be the same, and when
    // aRunId is 0, the value PrePrepareDebit passes because its run does not exist yet.
    if (aRunId > 0 && !denied.isEmpty()) {
        const QString lines = QStringLiteral("SELECT COUNT(*) FROM \"DebItmD\" WHERE \"DebitId\" = ?");
        // The lines are counted twice with the same SQL: first under the caller's own club limits,
        // then with those limits lifted by the TTrusted object, which lasts to the end of this
        // block. A difference means hidden lines: 35 seen out of 40 refuses the step with 403.
        const qint64 seen = FirstKey(c.Store, lines, {aRunId});
        TServerStore::TTrusted trusted(c.Store);
        if (FirstKey(c.Store, lines, {aRunId}) != seen)
            throw EServerReply(403, QStringLiteral("Acesso negado: o processamento inclui quotas de clubes a que o seu perfil não tem acesso."));
    }
    // Stays false when ServerJobs::Run did not start this work. The answer is then replaced by
    // "still working", the same as for the check above.
    bool started = false;
    QByteArray answer = ServerJobs::Run(
        database, ServerJobs::TJobKind::DirectDebit, aCompanyId, c.Service.Options().DebitAnswerSeconds,
        [database, denied, work = std::move(aWork)] {
            // A store of its own, so the job's transaction is separate from whatever the call's
            // store does and can go on after the call was answered.
            TServerStore store(database, TServerStore::TOpen::Worker);
            TObjectArena arena;
            store.Begin(true);
            try {
                // Has to come before the work, so the queries of the step run under the caller's
                // club limits from the first one on.
                ServerJobs::KeepToClubs(store, denied);
                // A step that returns Refused returns normally and so reaches Commit; only an
                // exception rolls back. That is why the steps make all the checks that can refuse
                // the whole request before their first write. A new check placed after a write
                // would leave that write in the database along with the refusal.
                QByteArray a = work(store, arena);
                store.Commit();
                return a;
            } catch (...) {
                // The exception is thrown on after the rollback so that ServerJobs::Run gets to
                // see the failure instead of an empty answer.
                store.Rollback();
                throw;
            }
        },
        started);
    if (!started) throw EServerReply(500, ServerJobs::StillWorkingText());
    return answer;
}

// The shape of the answer of the two methods that hand out a file, for failures as well: the
// message goes into ExportError even on success, and the Success flag tells the two apart. On
// failure the zip is empty, and the id is 0 when the run was not found.
QByteArray DdFileAnswer(qint64 aId, const QByteArray& aZip, bool aSuccess, const QString& aMessage) {
    TObjectArena arena;
    auto* v = arena.Make<TDebitRequestFileZipView>();
    v->SetId(qint32(aId));
    v->SetRequestFileZip(aZip);
    v->SetSuccess(aSuccess);
    v->SetExportError(aMessage);
    return JsonOf(v);
}

// ---------------------------------------------------------------- pre-preparation

// What keeps a customer from being debited (empty: nothing): a payment
// mechanism that is no longer direct debit, an IBAN or a BIC that fails the
// checks, a mandate without its identification or its signature date.
QString DdPayerProblem(TServerStore& aStore, qint64 aCustomId) {
    // A run's checks and its file read the payer's bank data whoever runs it (550).
    TServerStore::TTrusted trusted(aStore);
    // The mechanism is left-joined, so a customer with no mechanism still yields a row, with a
    // null kind, and is reported as not paying by direct debit instead of as having no payment
    // data.
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT ed.\"IBAN\", ed.\"BICSWIFT\", ed.\"MandateIdentification\", ed.\"StartDirectTranfer\", pm.\"PayMcTyId\" "
                                             "FROM \"EntDoc\" ed LEFT JOIN \"PayMech\" pm ON pm.\"Id\" = ed.\"PayMechId\" WHERE ed.\"Id\" = ?"),
                              {aCustomId});
    // Stands unless a row is found: a customer without an EntDoc record has no payment data at
    // all.
    QString problem = QStringLiteral("sem dados de pagamento");
    if (q.next()) {
        QString why;
        // The IBAN is normalised before it is tested. PrepareRun applies the same ProcessIBAN when
        // it copies the IBAN to the debit, so what is checked here is what goes into the file.
        const QString iban = TIBAN::ProcessIBAN(q.value(0).toString());
        const QString bic = q.value(1).toString().trimmed().toUpper();
        // The first test that fails gives the reason, so a payer with neither IBAN nor mandate is
        // reported as "sem IBAN" alone. An empty BIC is no obstacle, since PrepareRun writes
        // NOTPROVIDED for it, but one that is filled in must be valid. A signature date of 0
        // counts as missing, like a null.
        if (q.value(4).isNull() || q.value(4).toInt() != int(TPayMcTy::pmtDD)) problem = QStringLiteral("não paga por débito direto");
        else if (iban.trimmed().isEmpty()) problem = QStringLiteral("sem IBAN");
        else if (!TIBAN::ValidIBAN(iban, why)) problem = QStringLiteral("IBAN inválido");
        else if (!bic.isEmpty() && !TIBAN::ValidBic(bic, why)) problem = QStringLiteral("BIC inválido");
        else if (q.value(2).toString().trimmed().isEmpty()) problem = QStringLiteral("sem mandato");
        else if (q.value(3).isNull() || q.value(3).toLongLong() == 0) problem = QStringLiteral("mandato sem data de assinatura");
        else problem.clear();
    }
    q.finish();
    return problem;
}

bool DdPayerValid(TServerStore& aStore, qint64 aCustomId) { return DdPayerProblem(aStore, aCustomId).isEmpty(); }

// Whether a customer's payment mechanism is of the direct-debit kind.
bool DdPaysByDirectDebit(TServerStore& aStore, qint64 aCustomId) {
    // Looks at the kind of the mechanism and at nothing else, so it is true for a customer whose
    // IBAN or mandate is missing. The gap between this and DdPayerProblem is what the left-out
    // texts and PayerWarning report: people who mean to pay by direct debit but cannot be debited.
    TServerStore::TTrusted trusted(aStore);
    return FirstKey(aStore,
                    QStringLiteral("SELECT COUNT(*) FROM \"EntDoc\" ed JOIN \"PayMech\" pm ON pm.\"Id\" = ed.\"PayMechId\" "
                                   "WHERE ed.\"Id\" = ? AND pm.\"PayMcTyId\" = ?"),
                    {aCustomId, int(TPayMcTy::pmtDD)}) > 0;
}

// "P910 Ana": a customer as the answers name it.
QString DdCustomerName(TServerStore& aStore, qint64 aCustomId) {
    // Code and name are put in by one arg call, so a "%" sign inside either is not taken for a
    // placeholder. The trim removes the leading space left by an empty code.
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT COALESCE(c.\"CustomCod\", ''), e.\"Name\" FROM \"Entity\" e "
                                                  "LEFT JOIN \"Custom\" c ON c.\"Id\" = e.\"Id\" WHERE e.\"Id\" = ?"),
                           {aCustomId});
    const QString name = q.Next() ? QStringLiteral("%1 %2").arg(q.Text(0), q.Text(1)).trimmed() : QString();
    // An unknown customer is named by its id, so an answer that lists people has no blank entry.
    return name.isEmpty() ? QString::number(aCustomId) : name;
}

// An open run that already holds some of the quotas asked for. It is filled by the second query of
// PrePrepareRun and read by DdNothingToTakeText alone.
struct TDdHolder {
    qint64 Id = 0;
    int State = 0;
    // The state as the runs list names it, in the middle of a sentence.
    QString StateText() const {
        QString state = TEnumTranslator::Translate(TDebitState(State));
        // The emptiness test comes first because writing to state[0] of an empty string is out of
        // range.
        if (!state.isEmpty()) state[0] = state[0].toLower();
        return state;
    }
};

// Why a new run finds nothing to take: the open runs that hold the period's
// quotas ("As quotas do período estão no débito SEPA12, em preparação."),
// else none at all; and the quotas of payers who cannot be debited.
QString DdNothingToTakeText(const QList<TDdHolder>& aHolders, int aOthers, const QStringList& aOthersNamed) {
    QString text;
    if (aHolders.size() == 1) {
        text = QStringLiteral("As quotas do período estão no débito SEPA%1, %2.").arg(aHolders.first().Id).arg(aHolders.first().StateText());
    } else if (aHolders.size() > 1) {
        QStringList runs;
        for (const TDdHolder& h : aHolders) runs << QStringLiteral("SEPA%1 (%2)").arg(h.Id).arg(h.StateText());
        // The last run is taken off so it can follow "e" instead of a comma: for runs 12, 15 and
        // 18 the list is "SEPA12 (...), SEPA15 (...)" and the sentence ends with "e SEPA18 (...)".
        // With two runs the join holds one name and adds no comma.
        const QString last = runs.takeLast();
        text = QStringLiteral("As quotas do período estão nos débitos %1 e %2.").arg(runs.join(QStringLiteral(", ")), last);
    } else {
        text = QStringLiteral("Não existem quotas pendentes para o período escolhido.");
    }
    if (aOthers > 0) text += DdLeftOutText(aOthers, aOthersNamed);
    return text;
}

// A suspended member is collected nothing: neither a quota that begins
// inside one of her suspensions (whatever its state says) nor, while she is
// suspended, one begun before.
QString DdNotSuspended() {
    // IS NOT compares null as a value in SQLite, so a member without a status passes; with <> the
    // comparison would be null and her quotas would silently drop out. The fragment starts with
    // AND and relies on the aliases m (Member) and q (PerPay) of the query it is appended to.
    return QStringLiteral("AND m.\"MemberStatusId\" IS NOT %1 AND %2 IS NULL")
        .arg(ServerMemberState::kStateSuspended)
        .arg(ServerFollows::SuspensionHolding(QStringLiteral("q.\"MemberId\""), QStringLiteral("q.\"BeginDate\"")));
}

QByteArray PrePrepareDebit(TCallContext& c) {
    // Declared outside the try because sent, which it produced, is read until the end of the
    // method.
    TDBJsonSerializer serializer(true);
    TDebit* sent = nullptr;
    try {
        // A null argument leaves sent at nullptr and is answered below as a missing run; malformed
        // JSON ends in the catch. Both are bad requests, while wrong choices of the user further
        // down are answered with Refused.
        if (!c.Arg(0).Null) sent = serializer.FromJson<TDebit>(TJSONValue(c.Arg(0).Json));
    } catch (const ESysError& e) {
        throw BadRequest(e.Message());
    }
    if (!sent) throw BadRequest(QStringLiteral("Processamento em falta."));
    const qint64 account = sent->AccBankId() ? sent->AccBankId()->Id() : 0;
    TObjectArena arena;
    const TAccBank* bank = LoadAs<TAccBank>(c.Store, account, arena);
    if (!bank) return Refused(QStringLiteral("Selecione a conta bancária."));
    // Checked apart from the validity test that follows so the user reads that the identifier is
    // missing, and not that an empty one is invalid.
    if (bank->CreditorEntity().trimmed().isEmpty()) return Refused(QStringLiteral("A conta bancária não tem o identificador de credor definido."));
    // An account saved before its identifier was checked: the bank would refuse the file.
    if (!TIbanCheck::IsValidCreditorId(bank->CreditorEntity().trimmed().toUpper()))
        return Refused(QStringLiteral("O identificador de credor da conta bancária (%1) não é válido.").arg(bank->CreditorEntity().trimmed()));
    // Equal dates pass, so a period of one day can be collected.
    if (sent->StartPeriod() > sent->EndPeriod()) return Refused(QStringLiteral("A data inicial é superior à data final"));
    const qint64 company = FirstKey(c.Store, QStringLiteral("SELECT \"CompanyId\" FROM \"Account\" WHERE \"Id\" = ?"), {account});
    // Club 0 stands for every club of the company. PrePrepareRun then adds no club condition, and
    // the run is stored without a club.
    const qint64 club = sent->ClubId() && sent->ClubId()->Id() > 0 ? sent->ClubId()->Id() : 0;
    if (c.ClubDenied(club)) throw EServerReply(403, c.Store.DeniedText());
    // Everything the job needs is gathered into one value here, because the job may still run
    // after the call is over. The description is cut to 20 characters, and the account's IBAN and
    // creditor identifier are taken as they are now.
    ServerDebit::TAsked asked{account, company, club, c.Session ? c.Session->UserXId : 0, sent->StartPeriod(), sent->EndPeriod(),
                              sent->Description().ValueOrDefault().left(20), bank->IBAN(), bank->CreditorEntity().trimmed(),
                              sent->SeqTypeFilterId()};
    return DdJob(c, company, 0, [asked](TServerStore& s, TObjectArena& a) { return ServerDebit::PrePrepareRun(s, a, asked); });
}

}  // namespace

// Runs inside the job's transaction. It finds the quotas that are owed and not held by another
// run, splits them by whether their payer can be debited, and writes one Debit with one DebItmD
// line per quota taken. If none is taken, nothing is written and the answer says where the quotas
// are.
QByteArray ServerDebit::PrePrepareRun(TServerStore& s, TObjectArena& a, const TAsked& asked) {
    {
        // The period's quotas a run may collect, before the question whether
        // another open run holds them.
        const QString owedFrom = QStringLiteral(
            "FROM \"PerPay\" q JOIN \"Member\" m ON m.\"Id\" = q.\"MemberId\" JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
            "JOIN \"Club\" cl ON cl.\"Id\" = e.\"ClubId\" LEFT JOIN \"Ent_Pro\" ep ON ep.\"Id\" = q.\"Ent_ProId\" ");
        // A quota qualifies while it is unpaid or authorised, still has something owing after
        // discount and credit, and neither it nor its Ent_Pro record is excluded. Ent_Pro is
        // left-joined, hence the COALESCE: a quota without such a record counts as not excluded
        // and not canceled. Both ends of the period are included.
        QString owedWhere = QStringLiteral(
            "q.\"PPStateId\" IN (?, ?) AND q.\"Debit\" - q.\"DiscountPerPay\" - q.\"Credit\" > 0 AND q.\"ExcludedDirectDebit\" = 0 "
            "AND COALESCE(ep.\"ExcludedDirectDebit\", 0) = 0 AND COALESCE(ep.\"Canceled\", 0) = 0 "
            "AND q.\"BeginDate\" >= ? AND q.\"BeginDate\" <= ? AND cl.\"CompanyId\" = ? ") +
            DdNotSuspended();
        // The values must stay in the order of the question marks in owedWhere: two states, start,
        // end, company, and then the club if there is one. An extra condition needs its value at
        // the same place in this list.
        QVariantList owedValues{int(TPPState::ppsUnpaid), int(TPPState::ppsAuthorized), asked.Start.Ms(), asked.End.Ms(), asked.Company};
        if (asked.Club > 0) {
            owedWhere += QStringLiteral(" AND e.\"ClubId\" = ?");
            owedValues << asked.Club;
        }
        // A line holds its quota while its run is open and either still being
        // prepared, or the line is charged and its debit was not rejected.
        const QString heldFrom = QStringLiteral(
            "\"DebItmD\" l JOIN \"Debit\" b ON b.\"Id\" = l.\"DebitId\" LEFT JOIN \"DebItem\" i ON i.\"Id\" = l.\"DebItemId\" ");
        // Cases: a canceled run holds nothing. A run in preparation holds all its lines, even
        // those marked not to be charged. A later run, done ones included, holds the charged lines
        // whose debit was not rejected, so a rejected quota or one left uncharged is free for a
        // new run. A line without a debit item counts as not rejected, through the COALESCE.
        const QString heldWhere = QStringLiteral(
            "l.\"PerPayId\" = q.\"Id\" AND b.\"DebitStateId\" <> ? "
            "AND (b.\"DebitStateId\" IN (?, ?) OR (l.\"DebItmDStatusId\" = 1 AND COALESCE(i.\"ItemStateId\", 0) <> ?))");
        const QVariantList heldValues{kDtsCanceled, kDtsNone, kDtsPrepare, kItemRejected};
        // The last column is the payer: the customer billed for the member when there is one, else
        // the member herself. NOT EXISTS drops the quotas held by another open run, which keeps
        // one quota from being collected by two runs.
        const QString sql = QStringLiteral("SELECT q.\"Id\", q.\"Debit\", q.\"DiscountPerPay\", q.\"Credit\", q.\"PPStateId\", q.\"MemberId\", "
                                           "COALESCE(m.\"CustomIdBi\", m.\"Id\") ") +
                            owedFrom + QStringLiteral("WHERE ") + owedWhere + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ") + heldFrom +
                            QStringLiteral("WHERE ") + heldWhere + QStringLiteral(") ORDER BY q.\"BeginDate\", q.\"Id\"");
        // One list serves both queries, this one and the search for holders below, because in both
        // texts the owed conditions come before the held ones. Changing that order in either query
        // would bind the values to the wrong conditions.
        const QVariantList values = owedValues + heldValues;
        struct TQuota {
            qint64 Id, Member, Payer;
            double Amount, Discount, Owed;
            bool Authorised;
        };
        QList<TQuota> quotas;
        // The verdict per payer, so a parent who pays for three children is checked once and not
        // three times.
        QHash<qint64, bool> payers;
        // A quota left out counts when its member, or whoever pays for her,
        // pays by direct debit (the others are no run's); its payer is named.
        QHash<qint64, bool> byDirectDebit;
        // Looks the answer up in byDirectDebit and runs the query on the first request alone. An
        // id can come up both as member and as payer, and on several quotas.
        const auto paysByDirectDebit = [&](qint64 aId) {
            auto it = byDirectDebit.find(aId);
            if (it == byDirectDebit.end()) it = byDirectDebit.insert(aId, DdPaysByDirectDebit(s, aId));
            return *it;
        };
        // This counts quotas, while othersNamed gets one entry per payer; named is what prevents a
        // second entry. Two quotas of one payer without IBAN give others = 2 and one name.
        int others = 0;
        QStringList othersNamed;
        QSet<qint64> named;
        {
            // All rows are read into found and the query is finished before the payers are
            // checked, since those checks run queries of their own on the same store.
            QList<TQuota> found;
            QSqlQuery& q = s.Run(sql, values);
            while (q.next()) {
                const double debit = q.value(1).toDouble(), discount = q.value(2).toDouble(), credit = q.value(3).toDouble();
                // The amount owed is rounded here: 30.00 less 5.00 discount less 24.996 credit is
                // 0.004, which satisfies the SQL test of more than zero but becomes 0.00 and is
                // skipped below.
                found << TQuota{q.value(0).toLongLong(), q.value(5).toLongLong(), q.value(6).toLongLong(), debit, discount,
                                DdCents(debit - discount - credit), q.value(4).toInt() == int(TPPState::ppsAuthorized)};
            }
            q.finish();
            for (const TQuota& t : found) {
                // Less than a cent owed is nothing a bank can collect.
                if (t.Owed < 0.01) continue;
                // A valid payer's quota is taken. Otherwise the quota is counted as left out if
                // the member or the payer uses direct debit, and passed over without a word if
                // neither does, for such quotas are paid in other ways.
                auto it = payers.find(t.Payer);
                if (it == payers.end()) it = payers.insert(t.Payer, DdPayerValid(s, t.Payer));
                if (*it) {
                    quotas << t;
                } else if (paysByDirectDebit(t.Member) || paysByDirectDebit(t.Payer)) {
                    ++others;
                    if (!named.contains(t.Payer)) {
                        named.insert(t.Payer);
                        othersNamed << QStringLiteral("%1 (%2)").arg(DdCustomerName(s, t.Payer), DdPayerProblem(s, t.Payer));
                    }
                }
            }
        }
        if (quotas.isEmpty()) {
            // The open runs that hold the period's quotas, named so the user knows where they are.
            QList<TDdHolder> holders;
            // The same owed conditions joined to the lines that hold the quotas, instead of
            // excluding them. The first table of heldFrom has no ON of its own; the condition
            // l.PerPayId = q.Id in heldWhere is what ties it to the quota, so that condition
            // cannot be dropped.
            QSqlQuery& q = s.Run(QStringLiteral("SELECT DISTINCT b.\"Id\", b.\"DebitStateId\" ") + owedFrom + QStringLiteral("JOIN ") + heldFrom +
                                     QStringLiteral("WHERE ") + owedWhere + QStringLiteral(" AND ") + heldWhere +
                                     QStringLiteral(" ORDER BY b.\"Id\""),
                                 values);
            while (q.next()) holders << TDdHolder{q.value(0).toLongLong(), q.value(1).toInt()};
            q.finish();
            return Refused(DdNothingToTakeText(holders, others, othersNamed));
        }
        const TDateTime now = NowOf(s);
        auto* debit = a.Make<TDebit>();
        debit->SetProcessing(now);
        if (!asked.Description.isEmpty()) debit->SetDescription(asked.Description);
        debit->SetStartPeriod(asked.Start);
        debit->SetEndPeriod(asked.End);
        // The creditor's IBAN and identifier are copied to the run, and ExportRun reads them from
        // there, so a later change to the account does not alter a run already made.
        debit->SetIBAN(asked.Iban);
        debit->SetCreditorEntity(asked.Creditor);
        debit->SetDebitStateId(kDtsPrepare);
        debit->SetSeqTypeFilterId(asked.SeqTypeFilter);
        debit->SetCreatedIn(now);
        QSet<qint64> members;
        for (const TQuota& t : quotas) members.insert(t.Member);
        debit->SetAccBankId(Ref<TAccBank>(a, asked.Account));
        if (asked.Club > 0) debit->SetClubId(Ref<TClub>(a, asked.Club));
        debit->SetUserXIdCr(Ref<TUserX>(a, asked.User));
        // The run is saved before its lines because each line needs the run's id.
        const qint64 id = s.Save(debit);
        TServerStore::TInserter lines(s, TDebItmD::StaticMeta);
        lines.Reserve(quotas.size());
        for (const TQuota& t : quotas) {
            // An arena per line, so the objects of one line are released before the next is built
            // and a run of thousands of quotas does not pile them up.
            TObjectArena row;
            auto* l = row.Make<TDebItmD>();
            l->SetPerPayAmount(t.Amount);
            l->SetDiscountAmount(t.Discount);
            // The line keeps the figures as they are now: a quota of 40.00 with 5.00 discount and
            // 10.00 credited gets PerPayAmount 40, DiscountAmount 5 and Debit 25. PrepareRun adds
            // up this Debit and does not go back to the quota.
            l->SetDebit(t.Owed);
            l->SetDebItmDStatusId(int(TDebItmDStatus::didsChargeIt));
            // An authorised quota is collected like the others, but this flag keeps it off the
            // invoicing list: DdAwaitsInvoice and the queries with the same filter ask for 0.
            l->SetPerPayAuthorized(t.Authorised ? 1 : 0);
            l->SetRecVersion(now);
            l->SetPerPayId(Ref<TPerPay>(row, t.Id));
            l->SetDebitId(Ref<TDebit>(row, id));
            l->SetCustomIdBi(Ref<TCustom>(row, t.Payer));
            lines.Insert(l);
        }
        // Comes after the inserts, as it counts the stored lines.
        DdCountCharged(s, id);
        QString message = QStringLiteral("Foram incluídas %1 quotas de %2 clientes.").arg(quotas.size()).arg(members.size());
        if (others > 0) message += DdLeftOutText(others, othersNamed);
        return ResponseRecord(true, TSysCRUDOperation::PInserted, id, message);
    }
}

namespace {

// ---------------------------------------------------------------- quota status

QByteArray SetDebitLines(TCallContext& c, int aStatus) {
    // Read on the call's store to learn the company for the job and to answer an unknown run at
    // once. The state found here is not relied on; SetLinesStatus reads it again inside the job.
    const TDdRun run = DdRunOf(c.Store, c.Arg(0).Int);
    if (run.Id == 0) return Refused(QStringLiteral("O processamento não existe."));
    QList<qint64> ids;
    QSet<qint64> seen;
    // A repeated id is dropped, since the answer counts the rows changed and a repeat would be
    // counted twice.
    for (qint64 id : ArgIds(c.Arg(1)))
        if (!seen.contains(id)) {
            seen.insert(id);
            ids << id;
        }
    return DdJob(c, run.CompanyId, run.Id, [run, ids, aStatus](TServerStore& s, TObjectArena&) { return ServerDebit::SetLinesStatus(s, run.Id, ids, aStatus); });
}

}  // namespace

// Changes lines between "charge" and "do not charge" while the run is in preparation. After that
// the debits per customer exist and carry summed amounts, so a changed line would no longer agree
// with its debit.
QByteArray ServerDebit::SetLinesStatus(TServerStore& s, qint64 aDebitId, const QList<qint64>& ids, int aStatus) {
    const TDdRun run{aDebitId};
    {
        const int state = DdRunOf(s, run.Id).State;
        if (state == kDtsCanceled) return Refused(DdCanceledText(), run.Id);
        if (state != kDtsPrepare) return Refused(DdLockedText(), run.Id);
        int changed = 0;
        for (qint64 id : ids) {
            // The condition on DebitId confines the change to this run: an id of another run, or
            // one that does not exist, matches no row and adds nothing to changed. Five ids of
            // which one is foreign are answered with 4.
            QSqlQuery& q = s.Run(QStringLiteral("UPDATE main.\"DebItmD\" SET \"DebItmDStatusId\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ? AND \"DebitId\" = ?"),
                                 {aStatus, NowOf(s).Ms(), id, run.Id});
            changed += q.numRowsAffected();
            q.finish();
        }
        DdCountCharged(s, run.Id);
        return ResponseRecord(true, TSysCRUDOperation::PUpdated, run.Id, QStringLiteral("%1 quotas alteradas.").arg(changed));
    }
}

namespace {

QByteArray DebitCharge(TCallContext& c) { return SetDebitLines(c, int(TDebItmDStatus::didsChargeIt)); }
QByteArray DebitDoNotCharge(TCallContext& c) { return SetDebitLines(c, int(TDebItmDStatus::didsNotChargeIt)); }

// ---------------------------------------------------------------- preparation

QByteArray PrepareDebit(TCallContext& c) {
    const TDdRun run = DdRunOf(c.Store, c.Arg(0).Int);
    if (run.Id == 0) return Refused(QStringLiteral("O processamento não existe."));
    return DdJob(c, run.CompanyId, run.Id, [run](TServerStore& s, TObjectArena&) { return ServerDebit::PrepareRun(s, run.Id); });
}

}  // namespace

// Turns the charged lines into one debit per payer: group the lines, check the payers again, drop
// those who no longer qualify, rebuild the DebItem rows and write the totals with the new state.
// The refusals all come before the first write.
QByteArray ServerDebit::PrepareRun(TServerStore& s, qint64 aDebitId) {
    const TDdRun run{aDebitId};
    {
        const int state = DdRunOf(s, run.Id).State;
        if (state == kDtsCanceled) return Refused(DdCanceledText(), run.Id);
        // Only a run in preparation gets past this test, so a second request cannot rebuild debits
        // that may already be in a file sent to the bank.
        if (state != kDtsPrepare) return Refused(QStringLiteral("Este processamento já foi preparado."), run.Id);
        struct TCustomer {
            QList<qint64> Lines;
            QSet<qint64> Members;
            double Amount = 0;
        };
        // A QHash has no order one can rely on, so the payers are also listed as they first appear
        // by line id. The debits are inserted in this order, and ExportRun lists them by id.
        QList<qint64> order;
        QHash<qint64, TCustomer> customers;
        {
            QSqlQuery& q = s.Run(QStringLiteral("SELECT l.\"Id\", l.\"CustomIdBi\", l.\"Debit\", q.\"MemberId\" FROM \"DebItmD\" l "
                                                "JOIN \"PerPay\" q ON q.\"Id\" = l.\"PerPayId\" WHERE l.\"DebitId\" = ? AND l.\"DebItmDStatusId\" = ? "
                                                "ORDER BY l.\"Id\""),
                                 {run.Id, int(TDebItmDStatus::didsChargeIt)});
            while (q.next()) {
                const qint64 payer = q.value(1).toLongLong();
                // This test has to come before customers[payer], because the operator creates a
                // missing entry and the payer would then not be added to order.
                if (!customers.contains(payer)) order << payer;
                TCustomer& cu = customers[payer];
                cu.Lines << q.value(0).toLongLong();
                cu.Members.insert(q.value(3).toLongLong());
                cu.Amount += q.value(2).toDouble();
            }
            q.finish();
        }
        // Reached when all the lines are marked not to be charged. The run stays in preparation,
        // so lines can still be switched back.
        if (order.isEmpty()) return Refused(QStringLiteral("Não existem quotas marcadas para cobrar."), run.Id);
        // Each payer is checked again as stored now (the data may have changed
        // since the run was made): one who no longer qualifies is left out,
        // named in the answer, and its quotas are not charged.
        QStringList leftOut;
        QList<qint64> kept;
        QList<qint64> out;
        for (qint64 payer : order) {
            const QString problem = DdPayerProblem(s, payer);
            if (problem.isEmpty()) {
                kept << payer;
                continue;
            }
            out << payer;
            leftOut << QStringLiteral("%1 (%2)").arg(DdCustomerName(s, payer), problem);
        }
        const QString outText = leftOut.isEmpty() ? QString() : QStringLiteral("ficaram de fora: %1.").arg(leftOut.join(QStringLiteral(", ")));
        // Nothing has been written yet: when no payer qualifies, the run stays in preparation and
        // its lines keep their "charge" status, so the user can correct the customers' data and
        // prepare again.
        if (kept.isEmpty()) return Refused(QStringLiteral("Não há quotas para cobrar; ") + outText, run.Id);
        // The lines have to change status, and not just be skipped: a charged line without a
        // rejected debit holds its quota for as long as the run is open. As not charged, the quota
        // is free for another run once this one leaves preparation.
        for (qint64 payer : out) {
            for (qint64 line : customers[payer].Lines)
                s.Run(QStringLiteral("UPDATE main.\"DebItmD\" SET \"DebItmDStatusId\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
                      {int(TDebItmDStatus::didsNotChargeIt), NowOf(s).Ms(), line})
                    .finish();
        }
        order = kept;
        // The links are cleared before the debits are deleted, so that no line refers to a row
        // that is gone. Any debits the run already had are replaced instead of being doubled.
        s.Run(QStringLiteral("UPDATE main.\"DebItmD\" SET \"DebItemId\" = NULL WHERE \"DebitId\" = ?"), {run.Id}).finish();
        s.Run(QStringLiteral("DELETE FROM main.\"DebItem\" WHERE \"DebitId\" = ?"), {run.Id}).finish();
        const TDateTime now = NowOf(s);
        TServerStore::TInserter items(s, TDebItem::StaticMeta);
        items.Reserve(order.size());
        double sum = 0;
        int lines = 0;
        QSet<qint64> members;
        for (qint64 payer : order) {
            const TCustomer& cu = customers[payer];
            // The file carries the payer's bank data whoever prepares it (550).
            std::optional<TServerStore::TTrusted> trusted;
            // Held in an optional so it can be ended by hand at reset() below. The wider access
            // covers reading the bank data and nothing else; the inserts and updates that follow
            // run under the caller's own limits again.
            trusted.emplace(s);
            QSqlQuery& q = s.Run(QStringLiteral("SELECT \"IBAN\", \"BICSWIFT\", \"MandateIdentification\", \"StartDirectTranfer\" FROM \"EntDoc\" WHERE \"Id\" = ?"),
                                 {payer});
            TObjectArena row;
            auto* item = row.Make<TDebItem>();
            // These values are a copy taken at preparation. ExportRun reads them from the debit,
            // so a change to the customer's IBAN or mandate after this point does not reach this
            // run's file.
            if (q.next()) {
                item->SetIBAN(TIBAN::ProcessIBAN(q.value(0).toString()));
                // The column needs a value: a missing BIC is kept as the file says it.
                const QString bic = q.value(1).toString().trimmed().toUpper();
                item->SetBIC(bic.isEmpty() ? QStringLiteral("NOTPROVIDED") : bic);
                item->SetMandateIdentification(q.value(2).toString().trimmed());
                item->SetDateOfSignature(TDateTime::FromMs(q.value(3).toLongLong()));
            }
            q.finish();
            trusted.reset();
            // Rounded per customer before it is added to the total, so the control sum is the sum
            // of the very amounts stored on the debits. Quotas of 25.00 and 12.50 of one payer
            // become one debit of 37.50.
            const double amount = DdCents(cu.Amount);
            item->SetInstructedAmount(amount);
            item->SetSeqTypeId(1);
            item->SetItemStateId(kItemWaiting);
            item->SetRecVersion(now);
            item->SetCustomId(Ref<TCustom>(row, payer));
            item->SetDebitId(Ref<TDebit>(row, run.Id));
            const qint64 itemId = items.Insert(item);
            // The link from line to debit is what later carries the bank's answer for one debit
            // back to the quotas inside it.
            for (qint64 line : cu.Lines) s.Run(QStringLiteral("UPDATE main.\"DebItmD\" SET \"DebItemId\" = ? WHERE \"Id\" = ?"), {itemId, line}).finish();
            sum += amount;
            lines += int(cu.Lines.size());
            // A union and not an addition of counts, so a member is counted once even if her lines
            // are spread over several payers.
            members.unite(cu.Members);
        }
        // All debits are booked under the recurring figures: the "first" count and sum are set to
        // 0, and the "recurring" ones repeat the run's totals. With the new state the lines are
        // locked and ExportRun accepts the run.
        s.Run(QStringLiteral("UPDATE main.\"Debit\" SET \"DebitStateId\" = ?, \"NumberOfTransactions\" = ?, \"ControlSum\" = ?, "
                             "\"NrOfTransactionsFirst\" = 0, \"ControlSumFirst\" = 0, \"NrOfTransactionsRecur\" = ?, \"ControlSumRecur\" = ?, "
                             "\"NumberOfPerPays\" = ?, \"NumberOfMembers\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
              {kDtsExportReady, order.size(), DdCents(sum), order.size(), DdCents(sum), lines, members.size(), now.Ms(), run.Id})
            .finish();
        const QString done = QStringLiteral("Processamento preparado: %1 débitos, %2 quotas").arg(order.size()).arg(lines);
        return ResponseRecord(true, TSysCRUDOperation::PUpdated, run.Id, outText.isEmpty() ? done + QLatin1Char('.') : done + QStringLiteral("; ") + outText);
    }
}

namespace {

// ---------------------------------------------------------------- request file

QString DdEndToEndId(qint64 aDebitId, qint64 aItemId) { return QStringLiteral("D%1I%2").arg(aDebitId).arg(aItemId); }

QByteArray ExportDebitFile(TCallContext& c) {
    const TDdRun run = DdRunOf(c.Store, c.Arg(0).Int);
    // An unknown run is answered in the shape of the file answer and not with Refused, as are the
    // failures in ExportRun, so the caller reads one type whatever happens.
    if (run.Id == 0) return DdFileAnswer(0, {}, false, QStringLiteral("O processamento não existe."));
    const QDate collection = c.Arg(1).Dt.Date();
    return DdJob(c, run.CompanyId, run.Id, [run, collection](TServerStore& s, TObjectArena&) { return ServerDebit::ExportRun(s, run.Id, collection); });
}

}  // namespace

// Builds the request from the run and its debits, stores the XML and returns it zipped. It can be
// repeated while the run waits for the bank and no return file was imported. Each repeat makes new
// message ids and replaces the stored request, so a return that answers the earlier file no longer
// matches.
QByteArray ServerDebit::ExportRun(TServerStore& s, qint64 aDebitId, const QDate& collection) {
    const TDdRun run{aDebitId};
    {
        const int state = DdRunOf(s, run.Id).State;
        if (state == kDtsCanceled) return DdFileAnswer(run.Id, {}, false, DdCanceledText());
        if (state < kDtsExportReady) return DdFileAnswer(run.Id, {}, false, QStringLiteral("Prepare o processamento antes de gerar o ficheiro."));
        // The state alone does not tell whether the bank has answered: when a return file leaves
        // debits pending, ImportRun puts the run back to waiting for the return. The stored
        // response is what gives it away, and a new file then would reset debits that are already
        // decided.
        if (state > kDtsWaitingReturn ||
            FirstKey(s, QStringLiteral("SELECT 1 FROM \"DebResp\" WHERE \"DebitId\" = ? LIMIT 1"), {run.Id}) > 0)
            return DdFileAnswer(run.Id, {}, false,
                                QStringLiteral("Já foi importado um ficheiro de retorno: o ficheiro de cobranças não pode ser alterado."));
        const TDateTime now = NowOf(s);
        // An invalid date, such as one left empty, is tested first and gets the same answer as one
        // that is too early.
        if (!collection.isValid() || !SepaCalendar::CollectionDateAllowed(now.Date(), collection))
            return DdFileAnswer(run.Id, {}, false, QStringLiteral("A data de cobrança tem de ser, no mínimo, 2 dias úteis após a data de hoje."));
        ServerSepa::TSepaRequest request;
        {
            // The IBAN comes from the run, as copied when it was made, and so does the creditor
            // identifier if the run has one; the account's identifier is the fallback. The BIC and
            // the company's name are read as they are today.
            QSqlQuery& q = s.Run(QStringLiteral("SELECT co.\"Name\", b.\"IBAN\", ab.\"BIC\", COALESCE(b.\"CreditorEntity\", ab.\"CreditorEntity\") "
                                                "FROM \"Debit\" b JOIN \"Account\" ac ON ac.\"Id\" = b.\"AccBankId\" "
                                                "JOIN \"AccBank\" ab ON ab.\"Id\" = b.\"AccBankId\" JOIN \"Company\" co ON co.\"Id\" = ac.\"CompanyId\" "
                                                "WHERE b.\"Id\" = ?"),
                                 {run.Id});
            if (q.next()) {
                request.CreditorName = q.value(0).toString();
                request.CreditorIBAN = q.value(1).toString();
                request.CreditorBIC = q.value(2).toString();
                request.CreditorId = q.value(3).toString();
            }
            q.finish();
        }
        const QString stamp = now.ToQDateTime().toString(QStringLiteral("yyMMddHHmmsszzz"));
        // Four upper-case hex digits from 0000 to FFFF, padded on the left: 47 becomes "002F".
        // Together with the time in milliseconds they keep the message ids of two files apart.
        const QString random = QString::number(QRandomGenerator::system()->bounded(0x10000), 16).rightJustified(4, QLatin1Char('0')).toUpper();
        // The letters and fixed parts take 22 characters (S, T, 15 digits of time, R and 4 hex
        // digits), so the id stays within the 35 that the ISO 20022 format allows for run numbers
        // of up to 13 digits.
        request.MessageId = QStringLiteral("S%1T%2R%3").arg(run.Id).arg(stamp, random);
        request.PaymentInfoId = QStringLiteral("P%1T%2").arg(run.Id).arg(stamp);
        request.Created = now.ToQDateTime();
        request.Collection = collection;
        {
            QSqlQuery& q = s.Run(QStringLiteral("SELECT i.\"Id\", i.\"InstructedAmount\", i.\"MandateIdentification\", i.\"DateOfSignature\", e.\"Name\", "
                                                "i.\"IBAN\", i.\"BIC\", c.\"CustomCod\" FROM \"DebItem\" i JOIN \"Entity\" e ON e.\"Id\" = i.\"CustomId\" "
                                                "LEFT JOIN \"Custom\" c ON c.\"Id\" = i.\"CustomId\" WHERE i.\"DebitId\" = ? ORDER BY i.\"Id\""),
                                 {run.Id});
            while (q.next()) {
                ServerSepa::TSepaDebit d;
                // Names the debit to the bank by run and debit id, for instance D12I345. ImportRun
                // takes this text apart with a pattern to find the debit again, so the two must
                // change together.
                d.EndToEndId = DdEndToEndId(run.Id, q.value(0).toLongLong());
                d.Amount = q.value(1).toDouble();
                d.MandateId = q.value(2).toString();
                d.SignatureDate = TDateTime::FromMs(q.value(3).toLongLong()).Date();
                d.DebtorName = q.value(4).toString();
                d.DebtorIBAN = q.value(5).toString();
                d.DebtorBIC = q.value(6).toString();
                d.Remittance = QStringLiteral("Quotas %1 cliente %2").arg(request.CreditorName, q.value(7).toString());
                request.Debits << d;
            }
            q.finish();
        }
        // The header carries no totals here; the request is given the list of debits, and
        // WriteRequest turns it into the XML.
        const QByteArray xml = ServerSepa::WriteRequest(request);
        const QString entry = QStringLiteral("SEPA%1D%2.xml").arg(run.Id).arg(collection.toString(QStringLiteral("ddMMyyyy")));
        const QByteArray zip = SysZip::ZipOneEntry(entry, xml, now.ToQDateTime());
        // The plain XML is stored, not the zip: ImportRun and ReturnFileOf read the message id out
        // of it to tie a return file to this request. The state moves to waiting for the return in
        // the same statement.
        s.Run(QStringLiteral("UPDATE main.\"Debit\" SET \"RequestFile\" = ?, \"RequestedCollection\" = ?, \"DebitStateId\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
              {xml, TDateTime::FromDate(collection).Ms(), kDtsWaitingReturn, now.Ms(), run.Id})
            .finish();
        // Puts all the run's debits to waiting, the state from which ImportRun can accept them.
        s.Run(QStringLiteral("UPDATE main.\"DebItem\" SET \"ItemStateId\" = ? WHERE \"DebitId\" = ?"), {kItemWaiting, run.Id}).finish();
        return DdFileAnswer(run.Id, zip, true, QStringLiteral("Ficheiro gerado com sucesso."));
    }
}

namespace {

// ---------------------------------------------------------------- return file

// The reasons a bank gives, as the return screens show them.
QString DdReasonText(const QString& aCode) {
    static const QHash<QString, QString> texts = {
        {QStringLiteral("AC01"), QStringLiteral("IBAN incorreto")},
        {QStringLiteral("AC04"), QStringLiteral("Conta encerrada")},
        {QStringLiteral("AC06"), QStringLiteral("Conta bloqueada")},
        {QStringLiteral("AG01"), QStringLiteral("Conta não aceita débitos diretos")},
        {QStringLiteral("AM04"), QStringLiteral("Saldo insuficiente na conta do devedor")},
        {QStringLiteral("AM05"), QStringLiteral("Débito duplicado")},
        {QStringLiteral("MD01"), QStringLiteral("Sem mandato")},
        {QStringLiteral("MD06"), QStringLiteral("Reembolso pedido pelo devedor")},
        {QStringLiteral("MS02"), QStringLiteral("Recusado pelo devedor")},
        {QStringLiteral("MS03"), QStringLiteral("Motivo não indicado")},
        {QStringLiteral("SL01"), QStringLiteral("Serviço específico do banco do devedor")},
    };
    // A code that is not in the table is shown as such, so "XX99" gives "Motivo XX99" instead of
    // an empty reason.
    const QString t = texts.value(aCode);
    return t.isEmpty() ? QStringLiteral("Motivo %1").arg(aCode) : t;
}

// Finds the reason's row by its code, or adds it the first time a bank uses that code. Rows
// already there are not touched, so an edited description stays.
qint64 DdReason(TServerStore& aStore, const QString& aCode) {
    // Trimmed, in upper case and cut to four characters, so " ac04 " and "AC04" share one row. An
    // empty reason becomes MS03, the code for a reason not given.
    const QString code = aCode.trimmed().toUpper().left(4).isEmpty() ? QStringLiteral("MS03") : aCode.trimmed().toUpper().left(4);
    const qint64 id = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DebRet\" WHERE \"ReturnCode\" = ? ORDER BY \"Id\" LIMIT 1"), {code});
    if (id > 0) return id;
    TObjectArena arena;
    auto* r = arena.Make<TDebRet>();
    r->SetReturnCode(code);
    // The description is stored as UTF-8 bytes; DebitLines and DebitItemsByState decode it as
    // such.
    r->SetDescription(DdReasonText(code).toUtf8());
    r->SetStatus(0);
    r->SetRecVersion(NowOf(aStore));
    return aStore.Save(r);
}

QByteArray ImportDebitReturn(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    TDebRespView* view = nullptr;
    try {
        if (!c.Arg(0).Null) view = serializer.FromJson<TDebRespView>(TJSONValue(c.Arg(0).Json));
    } catch (const ESysError& e) {
        throw BadRequest(e.Message());
    }
    if (!view) throw BadRequest(QStringLiteral("Ficheiro de retorno em falta."));
    // The run comes from the uploaded view, which is just the user's choice. ImportRun checks that
    // the file really answers that run's request.
    const TDdRun run = DdRunOf(c.Store, view->DebitId());
    if (run.Id == 0) return Refused(QStringLiteral("O processamento não existe."));
    const QByteArray zip = view->ResponseFileZip();
    return DdJob(c, run.CompanyId, run.Id, [run, zip](TServerStore& s, TObjectArena& a) { return ServerDebit::ImportRun(s, a, run.Id, zip); });
}

}  // namespace

// Reads the bank's answer in two phases. First the zip, the XML, the message id and each listed
// debit are checked, and any mismatch refuses the file with nothing changed. Then the debits are
// updated, the response is stored and the run gets its next state.
QByteArray ServerDebit::ImportRun(TServerStore& s, TObjectArena& a, qint64 aDebitId, const QByteArray& zip) {
    const TDdRun run{aDebitId};
    {
        const int state = DdRunOf(s, run.Id).State;
        if (state == kDtsCanceled) return Refused(DdCanceledText(), run.Id);
        // Later states pass on purpose: a bank can return a debit after the run was invoiced or
        // done, and that file has to be taken in too.
        if (state < kDtsWaitingReturn) return Refused(QStringLiteral("O ficheiro de cobranças ainda não foi gerado."), run.Id);
        QString entry, why;
        QByteArray xml;
        // The size limit stops a small zip from inflating without bound in memory. The detail in
        // why is dropped for a general text here, whereas the text from ReadReturn below is shown
        // to the user.
        if (!SysZip::ReadFirstEntry(zip, kDebitReturnMaxBytes, entry, xml, why)) return Refused(ServerSepa::InvalidReturnText(), run.Id);
        ServerSepa::TSepaReturn answer;
        if (!ServerSepa::ReadReturn(xml, answer, why)) return Refused(why, run.Id);
        QByteArray request;
        {
            QSqlQuery& q = s.Run(QStringLiteral("SELECT \"RequestFile\" FROM \"Debit\" WHERE \"Id\" = ?"), {run.Id});
            if (q.next()) request = q.value(0).toByteArray();
            q.finish();
        }
        // Compared with the request stored last. This is what prevents a file of another run, or
        // the answer to a request that was generated again since, from changing these debits.
        if (answer.OriginalMessageId != ServerSepa::RequestMessageId(request))
            return Refused(QStringLiteral("O ficheiro de retorno não corresponde a este processamento."), run.Id);
        struct TItem {
            int State = 0;
            double Amount = 0;
        };
        // The states are held in memory and kept up to date as the debits change, so the test for
        // pending debits at the end sees the result of this file without another query.
        QHash<qint64, TItem> items;
        QList<qint64> order;
        {
            QSqlQuery& q = s.Run(QStringLiteral("SELECT \"Id\", \"ItemStateId\", \"InstructedAmount\" FROM \"DebItem\" WHERE \"DebitId\" = ? ORDER BY \"Id\""),
                                 {run.Id});
            while (q.next()) {
                items.insert(q.value(0).toLongLong(), TItem{q.value(1).toInt(), q.value(2).toDouble()});
                order << q.value(0).toLongLong();
            }
            q.finish();
        }
        // Each listed debit once, mapped to this run's item; any other id makes the file invalid.
        static const QRegularExpression e2e(QStringLiteral("^D(\\d{1,18})I(\\d{1,18})$"));
        const auto itemOf = [&](const QString& aEndToEndId) -> qint64 {
            // At most 18 digits fit each number of the pattern, and a number of 18 digits fits a
            // 64-bit integer, so the conversions cannot overflow.
            const QRegularExpressionMatch m = e2e.match(aEndToEndId);
            // Three conditions: the pattern, this run's number, and a debit that belongs to the
            // run. In run 12, D12I345 gives 345 if that debit is in the run, while D13I345 gives
            // 0. Zero can serve as "not found" because it is no debit's id.
            if (!m.hasMatch() || m.captured(1).toLongLong() != run.Id || !items.contains(m.captured(2).toLongLong())) return 0;
            return m.captured(2).toLongLong();
        };
        QHash<qint64, QString> rejected;
        QSet<qint64> pending, accepted;
        for (const ServerSepa::TSepaRejection& r : answer.Rejections) {
            const qint64 id = itemOf(r.EndToEndId);
            if (id == 0) return Refused(ServerSepa::InvalidReturnText(), run.Id);
            // A debit listed twice keeps the first reason given.
            if (!rejected.contains(id)) rejected.insert(id, r.Reason);
        }
        // The lists of pending and accepted debits go through the same check, each into its own
        // set. This loop ends before the first write, so one unknown id leaves the whole run as it
        // was.
        for (const auto& [listed, into] : {std::pair{&answer.Pending, &pending}, std::pair{&answer.Accepted, &accepted}})
            for (const QString& e : *listed) {
                const qint64 id = itemOf(e);
                if (id == 0) return Refused(ServerSepa::InvalidReturnText(), run.Id);
                into->insert(id);
            }
        const TDateTime now = NowOf(s);
        int accepts = 0, refused = 0;
        double acceptedAmount = 0, refusedAmount = 0;
        for (qint64 id : order) {
            // A reference, because the new state is written back to the entry and read after the
            // loop.
            TItem& it = items[id];
            // What the file says of the debit; one it does not list has the group's status.
            const ServerSepa::TSepaStatus status = rejected.contains(id)  ? ServerSepa::TSepaStatus::Rejected
                                                   : pending.contains(id)  ? ServerSepa::TSepaStatus::Pending
                                                   : accepted.contains(id) ? ServerSepa::TSepaStatus::Accepted
                                                                           : answer.Others;
            if (status == ServerSepa::TSepaStatus::Rejected) {
                // Importing the same file again finds its debits already rejected and does not
                // count them, so the second response shows 0 rejections instead of repeating the
                // first.
                if (it.State == kItemRejected) continue;
                // After invoicing only accepted debits can come back; their
                // invoiced lines then wait for credit notes.
                const QString reason = rejected.contains(id) ? rejected.value(id) : answer.OthersReason;
                s.Run(QStringLiteral("UPDATE main.\"DebItem\" SET \"ItemStateId\" = ?, \"DebRetId\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
                      {kItemRejected, DdReason(s, reason), now.Ms(), id})
                    .finish();
                // A rejection applies to waiting and to accepted debits alike. The amount added is
                // the whole debit's, which may cover several quotas.
                it.State = kItemRejected;
                ++refused;
                refusedAmount += it.Amount;
            } else if (status == ServerSepa::TSepaStatus::Accepted && it.State == kItemWaiting) {
                s.Run(QStringLiteral("UPDATE main.\"DebItem\" SET \"ItemStateId\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"), {kItemAccepted, now.Ms(), id})
                    .finish();
                it.State = kItemAccepted;
                ++accepts;
                acceptedAmount += it.Amount;
            }
            // Pending: the bank has not decided; the debit keeps waiting for a later file.
        }
        // Stored even when no debit changed state. The row does more than keep the file: once it
        // exists, ExportRun refuses to produce a new request for the run.
        auto* resp = a.Make<TDebResp>();
        resp->SetResponseFile(xml);
        resp->SetAcceptedTransactions(accepts);
        resp->SetAcceptedAmount(DdCents(acceptedAmount));
        resp->SetRejectedTransactions(refused);
        resp->SetRejectedAmount(DdCents(refusedAmount));
        resp->SetRecVersion(now);
        resp->SetDebitId(Ref<TDebit>(a, run.Id));
        const qint64 respId = s.Save(resp);
        // Waiting for documents while accepted quotas are not invoiced or revoked ones not credited;
        // for the bank while it left debits pending.
        const bool documents =
            FirstKey(s, QStringLiteral("SELECT 1 FROM \"DebItmD\" l JOIN \"DebItem\" i ON i.\"Id\" = l.\"DebItemId\" WHERE l.\"DebitId\" = ? AND "
                                       "((i.\"ItemStateId\" = ? AND l.\"ItemPPId\" IS NULL) OR (i.\"ItemStateId\" = ? AND l.\"ItemPPId\" IS NOT NULL "
                                       "AND l.\"ItemPPIdCN\" IS NULL)) LIMIT 1"),
                     {run.Id, kItemAccepted, kItemRejected}) > 0;
        // Documents come before waiting in the choice below. With one accepted debit to invoice
        // and another pending, the run goes to waiting for invoices, and DdSettleRunState sends it
        // back to waiting for the bank once the invoice is issued.
        const bool waiting = std::any_of(items.cbegin(), items.cend(), [](const TItem& i) { return i.State == kItemWaiting; });
        s.Run(QStringLiteral("UPDATE main.\"Debit\" SET \"DebitStateId\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
              {documents ? kDtsWaitingInvoice : waiting ? kDtsWaitingReturn : kDtsDone, now.Ms(), run.Id})
            .finish();
        return ResponseRecord(true, TSysCRUDOperation::PInserted, respId,
                              QStringLiteral("Ficheiro de retorno importado: %1 débitos aceites, %2 rejeitados.").arg(accepts).arg(refused));
    }
}

namespace {

// The demo company's stand-in of a bank: rejects every third debit (the
// second, the fifth, ...), under three reasons in turn.
QByteArray GenerateDebitReturn(TCallContext& c) { return ServerDebit::ReturnFileOf(c.Store, c.Arg(0).Int); }

}  // namespace

// Writes a return file in the bank's place and changes nothing in the database; the file takes
// effect when it is imported like a real one. Unlike the steps above it runs on the call's own
// store, not in a job.
QByteArray ServerDebit::ReturnFileOf(TServerStore& aStore, qint64 aDebitId) {
    const TDdRun run = DdRunOf(aStore, aDebitId);
    if (run.Id == 0) return DdFileAnswer(0, {}, false, QStringLiteral("O processamento não existe."));
    // Any company whose DemoMode is not 1, a missing one included, is turned away here before the
    // run's state is looked at.
    if (FirstKey(aStore, QStringLiteral("SELECT \"DemoMode\" FROM \"Company\" WHERE \"Id\" = ?"), {run.CompanyId}) != 1)
        return DdFileAnswer(run.Id, {}, false, QStringLiteral("O ficheiro de retorno só é gerado na empresa de demonstração."));
    if (run.State == kDtsCanceled) return DdFileAnswer(run.Id, {}, false, DdCanceledText());
    if (run.State < kDtsWaitingReturn) return DdFileAnswer(run.Id, {}, false, QStringLiteral("O ficheiro de cobranças ainda não foi gerado."));
    QByteArray request;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"RequestFile\" FROM \"Debit\" WHERE \"Id\" = ?"), {run.Id});
        if (q.next()) request = q.value(0).toByteArray();
        q.finish();
    }
    // The rejections take these in turn, starting again at the first after the third.
    static const QString reasons[] = {QStringLiteral("AM04"), QStringLiteral("MD01"), QStringLiteral("AC04")};
    QList<ServerSepa::TSepaRejection> rejections;
    int n = 0;
    double sum = 0;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\", \"InstructedAmount\" FROM \"DebItem\" WHERE \"DebitId\" = ? ORDER BY \"Id\""), {run.Id});
    while (q.next()) {
        sum += q.value(1).toDouble();
        // n counts from 0, so the hits are n = 1, 4, 7 and so on. Of eight debits the second,
        // fifth and eighth are rejected, with AM04, MD01 and AC04. The size is read before the new
        // entry is appended, so the first rejection gets reason 0.
        if (n % 3 == 1) rejections << ServerSepa::TSepaRejection{DdEndToEndId(run.Id, q.value(0).toLongLong()), reasons[rejections.size() % 3]};
        ++n;
    }
    q.finish();
    const QDateTime now = NowOf(aStore).ToQDateTime();
    // Carries the message id of the stored request, which ImportRun compares, and the count and
    // sum of all the debits, not just the rejected ones.
    const QByteArray xml = ServerSepa::WriteReturn(QStringLiteral("RET%1T%2").arg(run.Id).arg(now.toString(QStringLiteral("yyMMddHHmmss"))), now,
                                                   ServerSepa::RequestMessageId(request), n, sum, rejections);
    return DdFileAnswer(run.Id, SysZip::ZipOneEntry(QStringLiteral("RET_%1.xml").arg(run.Id), xml, now), true,
                        QStringLiteral("Ficheiro de retorno gerado com sucesso."));
}

namespace {

// ---------------------------------------------------------------- cancel

QByteArray CancelDebit(TCallContext& c) {
    const TDdRun run = DdRunOf(c.Store, c.Arg(0).Int);
    if (run.Id == 0) return Refused(QStringLiteral("O processamento não existe."));
    const qint64 user = c.Session ? c.Session->UserXId : 0;
    return DdJob(c, run.CompanyId, run.Id, [run, user](TServerStore& s, TObjectArena&) { return ServerDebit::CancelRun(s, run.Id, user); });
}

}  // namespace

// Cancels a run in whatever state it is, as long as no line was invoiced. Lines and debits stay as
// a record; what frees the quotas is the state, as a canceled run holds none in PrePrepareRun.
QByteArray ServerDebit::CancelRun(TServerStore& s, qint64 aDebitId, qint64 user) {
    const TDdRun run{aDebitId};
    {
        if (DdRunOf(s, run.Id).State == kDtsCanceled) return Refused(DdCanceledText(), run.Id);
        if (DdInvoiced(s, run.Id))
            return Refused(QStringLiteral("Não é possível cancelar este processamento: já foram emitidas faturas."), run.Id);
        const TDateTime now = NowOf(s);
        // Without a session the user id is 0, and the column is set to null instead of pointing at
        // a user that does not exist.
        s.Run(QStringLiteral("UPDATE main.\"Debit\" SET \"DebitStateId\" = ?, \"CanceledIn\" = ?, \"UserXIdCa\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
              {kDtsCanceled, now.Ms(), user > 0 ? QVariant(user) : QVariant(), now.Ms(), run.Id})
            .finish();
        return ResponseRecord(true, TSysCRUDOperation::PUpdated, run.Id, QStringLiteral("Processamento cancelado"));
    }
}

namespace {

// Asks for direct-debit jobs without naming a company, unlike DdJob, and answers a bare JSON true
// or false.
QByteArray DebitRunning(TCallContext& c) {
    return ServerJobs::Running(c.Service.Options().Database, ServerJobs::TJobKind::DirectDebit) ? QByteArrayLiteral("true")
                                                                                                 : QByteArrayLiteral("false");
}

// ---------------------------------------------------------------- reads

QByteArray DebitSummary(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    TObjectArena arena;
    auto* sum = arena.Make<TDebitSummary>();
    const TDdRun run = DdRunOf(c.Store, id);
    // An unknown run gives a summary with its default values, not an error.
    if (run.Id == 0) return JsonOf(sum);
    // Copies the first row and finishes the query before returning, so the next call can run its
    // own. With no row the list is empty, and the r.value(i) used below then gives an empty
    // variant that reads as 0.
    auto scalar = [&](const QString& aSql, const QVariantList& aValues) {
        QSqlQuery& q = c.Store.Run(aSql, aValues);
        QList<QVariant> row;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i) row << q.value(i);
        q.finish();
        return row;
    };
    QList<QVariant> r = scalar(QStringLiteral("SELECT \"RequestedCollection\" FROM \"Debit\" WHERE \"Id\" = ?"), {id});
    if (!r.isEmpty()) sum->SetRequestedCollection(TDateTime::FromMs(r[0].toLongLong()));
    r = scalar(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT q.\"MemberId\"), COALESCE(SUM(l.\"Debit\"), 0) FROM \"DebItmD\" l "
                              "JOIN \"PerPay\" q ON q.\"Id\" = l.\"PerPayId\" WHERE l.\"DebitId\" = ? AND l.\"DebItmDStatusId\" = 1"),
               {id});
    sum->SetPerPayCount(r.value(0).toInt());
    sum->SetMemberCount(r.value(1).toInt());
    sum->SetAmount(DdCents(r.value(2).toDouble()));
    // Shared by three of the counts below, which differ in the state bound to the second question
    // mark.
    const QString items = QStringLiteral("SELECT COUNT(*), COALESCE(SUM(\"InstructedAmount\"), 0) FROM \"DebItem\" WHERE \"DebitId\" = ? AND \"ItemStateId\" = ?");
    r = scalar(QStringLiteral("SELECT COUNT(*) FROM \"DebItem\" WHERE \"DebitId\" = ?"), {id});
    sum->SetDebItemCount(r.value(0).toInt());
    // The debits are in state waiting as soon as they are prepared, but before the file is
    // generated there is nothing the bank could answer. A canceled run is left out by name because
    // its state number is higher than the one tested.
    if (run.State >= kDtsWaitingReturn && run.State != kDtsCanceled) {
        r = scalar(items, {id, kItemWaiting});
        sum->SetWaitingReturnTransactions(r.value(0).toInt());
        sum->SetWaitingReturnAmount(DdCents(r.value(1).toDouble()));
    }
    // A debit refunded after it was invoiced stays collected until its
    // credit note is issued: the invoice stands until then, and the credit
    // note undoes both. So what waits for invoicing (accepted, less invoiced,
    // plus credited) never reads below zero.
    r = scalar(QStringLiteral("SELECT COUNT(DISTINCT l.\"DebItemId\"), COALESCE(SUM(l.\"Debit\"), 0) FROM \"DebItmD\" l "
                              "JOIN \"DebItem\" i ON i.\"Id\" = l.\"DebItemId\" WHERE l.\"DebitId\" = ? AND i.\"ItemStateId\" = ? "
                              "AND l.\"ItemPPId\" IS NOT NULL AND l.\"ItemPPIdCN\" IS NULL"),
               {id, kItemRejected});
    const int refundedCount = r.value(0).toInt();
    const double refunded = r.value(1).toDouble();
    r = scalar(items, {id, kItemAccepted});
    // Ten debits invoiced and one of them refunded: the table has 9 accepted and 1 rejected,
    // refundedCount is 1, and the summary shows 10 and 0. Once the credit note is issued,
    // refundedCount falls to 0 and it shows 9 and 1.
    sum->SetAcceptedTransactions(r.value(0).toInt() + refundedCount);
    sum->SetAcceptedAmount(DdCents(r.value(1).toDouble() + refunded));
    r = scalar(items, {id, kItemRejected});
    sum->SetRejectedTransactions(r.value(0).toInt() - refundedCount);
    sum->SetRejectedAmount(DdCents(r.value(1).toDouble() - refunded));
    // The placeholder is the column that links the line to its document: ItemPPId for the invoice,
    // ItemPPIdCN for the credit note. The documents are counted once each, while the amounts are
    // those of the run's lines and not the totals of the documents.
    const QString docs = QStringLiteral("SELECT COUNT(DISTINCT ii.\"InvoiceId\"), COALESCE(SUM(l.\"Debit\"), 0) FROM \"DebItmD\" l "
                                        "JOIN \"ItemPP\" ip ON ip.\"Id\" = l.\"%1\" JOIN \"InvItem\" ii ON ii.\"Id\" = ip.\"InvItemId\" WHERE l.\"DebitId\" = ?");
    r = scalar(docs.arg(QStringLiteral("ItemPPId")), {id});
    sum->SetInvoiceCount(r.value(0).toInt());
    sum->SetInvoiceAmount(DdCents(r.value(1).toDouble()));
    r = scalar(docs.arg(QStringLiteral("ItemPPIdCN")), {id});
    sum->SetCreditNoteCount(r.value(0).toInt());
    sum->SetCreditNoteAmount(DdCents(r.value(1).toDouble()));
    // Every debit refunded after it was invoiced, its credit note issued or not:
    // a credit note settles a refund, it does not undo it.
    r = scalar(QStringLiteral("SELECT COALESCE(SUM(l.\"Debit\"), 0) FROM \"DebItmD\" l JOIN \"DebItem\" i ON i.\"Id\" = l.\"DebItemId\" "
                              "WHERE l.\"DebitId\" = ? AND i.\"ItemStateId\" = ? AND l.\"ItemPPId\" IS NOT NULL"),
               {id, kItemRejected});
    sum->SetRevokedAmount(DdCents(r.value(0).toDouble()));
    return JsonOf(sum);
}

// Runs of the company's accounts (one or all) whose collection date, or
// processing date when none is set yet, falls in the range.
QByteArray DebitsByCompany(TCallContext& c) {
    // The date of a run changes from processing to collection once a file was generated. Null and
    // 0 both count as no collection date, and the sort below uses the same rule through dayOf.
    QString where = QStringLiteral(
        "\"AccBankId\" IN (SELECT \"Id\" FROM \"Account\" WHERE \"CompanyId\" = ?) AND "
        "(CASE WHEN COALESCE(\"RequestedCollection\", 0) <> 0 THEN \"RequestedCollection\" ELSE \"Processing\" END) BETWEEN ? AND ?");
    QVariantList values{c.Arg(0).Int, c.Arg(2).Dt.Ms(), c.Arg(3).Dt.Ms()};
    if (c.Arg(1).Int != kAll) {
        where += QStringLiteral(" AND \"AccBankId\" = ?");
        values << c.Arg(1).Int;
    }
    TObjectArena arena;
    QList<TDBObject*> rows = c.Store.LoadAll(TDebit::StaticMeta, arena, where, values);
    // The stored request holds the whole XML with the customers' bank data; the list does not need
    // it, so it is emptied before the rows are turned into JSON.
    for (TDBObject* o : rows) static_cast<TDebit*>(o)->SetRequestFile(QByteArray());
    // Newest first by the date the range is about; the newer run first on a tie.
    const auto dayOf = [](const TDebit* d) { return d->RequestedCollection().IsZero() ? d->Processing() : d->RequestedCollection(); };
    std::stable_sort(rows.begin(), rows.end(), [&dayOf](const TDBObject* a, const TDBObject* b) {
        const auto* l = static_cast<const TDebit*>(a);
        const auto* r = static_cast<const TDebit*>(b);
        return dayOf(l) != dayOf(r) ? dayOf(l) > dayOf(r) : l->Id() > r->Id();
    });
    return JsonOfList(rows);
}

// Accepted are the lines still to be invoiced, and Revoked the invoiced lines of rejected debits
// that still need a credit note; neither is simply all the lines with that state.
enum class TDdLines { All, Accepted, Revoked };

QByteArray DebitLines(TCallContext& c, TDdLines aWhich) {
    // The rows are read by column position, up to index 26 for the payer, so a new column belongs
    // at the end of the list. Everything but the quota is left-joined, so a line stays visible
    // when its product, debit or documents are missing.
    QString sql = QStringLiteral(
        "SELECT l.\"Id\", l.\"PerPayAmount\", l.\"DebItmDStatusId\", l.\"Debit\", pr.\"Description\", g.\"Id\", g.\"Description\", gt.\"Id\", "
        "gt.\"Description\", e.\"Name\", cu.\"CustomCod\", e.\"Id\", be.\"Name\", bc.\"CustomCod\", e.\"TagNames\", e.\"CellPhone\", e.\"Email\", "
        "e.\"MarketingPromotionsAuth\", cl.\"Id\", cl.\"Name\", q.\"BeginDate\", l.\"DebItmDPayId\", r.\"ReturnCode\", r.\"Description\", "
        "d.\"DocumentNo\", dc.\"DocumentNo\", l.\"CustomIdBi\" "
        "FROM \"DebItmD\" l JOIN \"PerPay\" q ON q.\"Id\" = l.\"PerPayId\" LEFT JOIN \"Product\" pr ON pr.\"Id\" = q.\"ProductId\" "
        "LEFT JOIN \"ProdGrp\" g ON g.\"Id\" = pr.\"ProdGrpId\" LEFT JOIN \"ProdGT\" gt ON gt.\"Id\" = g.\"ProdGTId\" "
        "LEFT JOIN \"Entity\" e ON e.\"Id\" = q.\"MemberId\" LEFT JOIN \"Custom\" cu ON cu.\"Id\" = q.\"MemberId\" "
        "LEFT JOIN \"Entity\" be ON be.\"Id\" = l.\"CustomIdBi\" LEFT JOIN \"Custom\" bc ON bc.\"Id\" = l.\"CustomIdBi\" "
        "LEFT JOIN \"Club\" cl ON cl.\"Id\" = e.\"ClubId\" LEFT JOIN \"DebItem\" i ON i.\"Id\" = l.\"DebItemId\" "
        "LEFT JOIN \"DebRet\" r ON r.\"Id\" = i.\"DebRetId\" "
        "LEFT JOIN \"ItemPP\" ip ON ip.\"Id\" = l.\"ItemPPId\" LEFT JOIN \"InvItem\" ii ON ii.\"Id\" = ip.\"InvItemId\" "
        "LEFT JOIN \"Documen\" d ON d.\"Id\" = ii.\"InvoiceId\" "
        "LEFT JOIN \"ItemPP\" ipc ON ipc.\"Id\" = l.\"ItemPPIdCN\" LEFT JOIN \"InvItem\" iic ON iic.\"Id\" = ipc.\"InvItemId\" "
        "LEFT JOIN \"Documen\" dc ON dc.\"Id\" = iic.\"InvoiceId\" WHERE l.\"DebitId\" = ?");
    QVariantList values{c.Arg(0).Int};
    if (aWhich == TDdLines::Accepted) {
        // The same conditions as in DdAwaitsInvoice and in the toInvoice text of DdSettleRunState.
        // They have to change together, or the screen would offer lines that InvoiceRun refuses,
        // or the run would be done with lines still listed.
        sql += QStringLiteral(" AND i.\"ItemStateId\" = ? AND l.\"ItemPPId\" IS NULL AND l.\"DebItmDStatusId\" = 1 AND l.\"DebItmDPayId\" <> 2 "
                              "AND l.\"PerPayAuthorized\" = 0");
        values << kItemAccepted;
    } else if (aWhich == TDdLines::Revoked) {
        // Matches what CreditRun accepts and what DdSettleRunState counts as still to credit.
        sql += QStringLiteral(" AND i.\"ItemStateId\" = ? AND l.\"ItemPPId\" IS NOT NULL AND l.\"ItemPPIdCN\" IS NULL");
        values << kItemRejected;
    }
    sql += QStringLiteral(" ORDER BY l.\"Id\"");
    TObjectArena arena;
    QList<TDBObject*> rows;
    TServerStore::TQuery q(c.Store, sql, values);
    while (q.Next()) {
        auto* v = arena.Make<TDebItmDView>();
        v->SetId(qint32(q.Int(0)));
        v->SetPerPayAmount(q.Value(1).toDouble());
        v->SetDebItmDStatusId(qint32(q.Int(2)));
        v->SetDebit(q.Value(3).toDouble());
        v->SetProductName(q.Value(4).toString());
        v->SetProdGrpId(qint32(q.Int(5)));
        v->SetProdGrpDesc(q.Value(6).toString());
        v->SetProdGTId(qint32(q.Int(7)));
        v->SetProdGTDesc(q.Value(8).toString());
        v->SetMemberName(q.Value(9).toString());
        v->SetMemberCode(q.Value(10).toString());
        v->SetMemberId(qint32(q.Int(11)));
        // Column 26 is the payer and column 11 the member. The payer is named when it is someone
        // else; for a member who pays for herself both fields stay unset.
        if (q.Int(26) != q.Int(11)) {
            v->SetCustomBiName(DdNullText(q.Value(12)));
            v->SetCustomBiCode(DdNullText(q.Value(13)));
        }
        v->SetTagNames(DdNullText(q.Value(14)));
        v->SetCellPhone(DdNullText(q.Value(15)));
        v->SetEmail(DdNullText(q.Value(16)));
        // A null leaves the field unset, so "not asked" does not turn into the value 0.
        if (!q.IsNull(17)) v->SetMarketingPromotionsAuth(qint32(q.Int(17)));
        v->SetClubId(qint32(q.Int(18)));
        v->SetClubName(q.Value(19).toString());
        v->SetPerPayBeginDate(TDateTime::FromMs(q.Int(20)));
        v->SetDebItmDPayId(qint32(q.Int(21)));
        v->SetReturnCode(DdNullText(q.Value(22)));
        if (!q.IsNull(23)) v->SetReturnCodeDescription(QString::fromUtf8(q.Value(23).toByteArray()));
        v->SetDocumentNo(DdNullText(q.Value(24)));
        v->SetDocumentNoCN(DdNullText(q.Value(25)));
        rows << v;
    }
    return JsonOfList(rows);
}

QByteArray DebitLinesAll(TCallContext& c) { return DebitLines(c, TDdLines::All); }
QByteArray DebitLinesAccepted(TCallContext& c) { return DebitLines(c, TDdLines::Accepted); }
QByteArray DebitLinesRevoked(TCallContext& c) { return DebitLines(c, TDdLines::Revoked); }

QByteArray DebitItemsByState(TCallContext& c) {
    TObjectArena arena;
    QList<TDBObject*> rows;
    // Three values are bound: the run, the state asked for, and the rejected state again for the
    // last condition, which therefore affects nothing when accepted or waiting debits are listed.
    // The CASE gives 0 for a member, 1 for an enterprise and 2 for any other entity.
    TServerStore::TQuery q(
        c.Store,
        QStringLiteral("SELECT i.\"Id\", i.\"InstructedAmount\", i.\"Penality\", i.\"CustomId\", cu.\"CustomCod\", e.\"Name\", "
                       "CASE WHEN EXISTS (SELECT 1 FROM \"Member\" m WHERE m.\"Id\" = i.\"CustomId\") THEN 0 "
                       "WHEN EXISTS (SELECT 1 FROM \"Enterpr\" n WHERE n.\"Id\" = i.\"CustomId\") THEN 1 ELSE 2 END, "
                       "e.\"CellPhone\", e.\"Email\", e.\"MarketingPromotionsAuth\", e.\"LastCheckIn\", r.\"ReturnCode\", r.\"Description\" "
                       "FROM \"DebItem\" i JOIN \"Entity\" e ON e.\"Id\" = i.\"CustomId\" LEFT JOIN \"Custom\" cu ON cu.\"Id\" = i.\"CustomId\" "
                       "LEFT JOIN \"DebRet\" r ON r.\"Id\" = i.\"DebRetId\" WHERE i.\"DebitId\" = ? AND i.\"ItemStateId\" = ? "
                       // A debit refunded after it was invoiced is the refunds' step's (with its invoice),
                       // not a collection the bank refused: the run's summary leaves it out of what was not collected too.
                       "AND (i.\"ItemStateId\" <> ? OR NOT EXISTS (SELECT 1 FROM \"DebItmD\" l WHERE l.\"DebItemId\" = i.\"Id\" "
                       "AND l.\"ItemPPId\" IS NOT NULL)) ORDER BY i.\"Id\""),
        {c.Arg(0).Int, c.Arg(1).Int, kItemRejected});
    while (q.Next()) {
        auto* v = arena.Make<TDebItemView>();
        v->SetId(qint32(q.Int(0)));
        v->SetInstructedAmount(q.Value(1).toDouble());
        v->SetPenality(qint32(q.Int(2)));
        v->SetCustomId(qint32(q.Int(3)));
        v->SetCustomCod(q.Value(4).toString());
        v->SetName(q.Value(5).toString());
        v->SetEntityTypeId(qint32(q.Int(6)));
        v->SetCellPhone(DdNullText(q.Value(7)));
        v->SetEmail(DdNullText(q.Value(8)));
        if (!q.IsNull(9)) v->SetMarketingPromotionsAuth(qint32(q.Int(9)));
        if (!q.IsNull(10)) v->SetLastCheckIn(TDateTime::FromMs(q.Int(10)));
        v->SetReturnCode(DdNullText(q.Value(11)));
        if (!q.IsNull(12)) {
            // The reason's text travels as UTF-16.
            const QString text = QString::fromUtf8(q.Value(12).toByteArray());
            // Two bytes per UTF-16 unit. The byte array copies the data, so it does not matter
            // that text ends with this block.
            v->SetDescription(QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
        }
        rows << v;
    }
    return JsonOfList(rows);
}

// The invoices issued for the run's quotas, as step 6 lists and counts them
// (the credit notes are step 8's, counted apart).
QByteArray DebitInvoices(TCallContext& c) {
    TObjectArena arena;
    QList<TDBObject*> rows;
    TServerStore::TQuery q(
        c.Store,
        QStringLiteral("SELECT DISTINCT d.\"Id\", d.\"DocumentNr\", d.\"DocumentDate\", d.\"DocumentNo\", d.\"StatusId\", d.\"GrossTotal\", "
                       "d.\"EntityName\", d.\"EntityCode\", i.\"IBAN\", i.\"MandateIdentification\", d.\"EntityId\" FROM \"DebItmD\" l "
                       "JOIN \"ItemPP\" ip ON ip.\"Id\" = l.\"ItemPPId\" JOIN \"InvItem\" ii ON ii.\"Id\" = ip.\"InvItemId\" "
                       "JOIN \"Documen\" d ON d.\"Id\" = ii.\"InvoiceId\" LEFT JOIN \"DebItem\" i ON i.\"Id\" = l.\"DebItemId\" "
                       "WHERE l.\"DebitId\" = ? ORDER BY d.\"Id\""),
        {c.Arg(0).Int});
    QSet<qint64> seen;
    while (q.Next()) {
        // DISTINCT works on whole rows, and these include the debit's IBAN and mandate: an invoice
        // with lines from two debits comes back twice. The first row is kept, so each invoice is
        // listed once.
        if (seen.contains(q.Int(0))) continue;
        seen.insert(q.Int(0));
        auto* v = arena.Make<TInvoiceView>();
        v->SetId(qint32(q.Int(0)));
        v->SetDocumentNr(qint32(q.Int(1)));
        v->SetDocumentDate(TDateTime::FromMs(q.Int(2)).Date().toString(QStringLiteral("dd-MM-yyyy")));
        v->SetDocumentNo(q.Value(3).toString());
        v->SetStatusId(qint32(q.Int(4)));
        // Any status other than canceled is described as normal.
        v->SetStatusDescription(q.Int(4) == int(TDocumentStatus::dsCanceled) ? QStringLiteral("Documento anulado") : QStringLiteral("Normal"));
        v->SetIBAN(q.Value(8).toString());
        v->SetMandateIdentification(q.Value(9).toString());
        auto* total = arena.Make<TDocumentTotalView>();
        total->SetGrossTotal(q.Value(5).toDouble());
        v->SetDocumentTotal(total);
        auto* client = arena.Make<TDocumentClientView>();
        client->SetEntityName(q.Value(6).toString());
        client->SetEntityCode(q.Value(7).toString());
        client->SetId(qint32(q.Int(10)));
        v->SetDocumentClient(client);
        rows << v;
    }
    return JsonOfList(rows);
}


// ---------------------------------------------------------------- documents of a run

// A line of a run as the document steps read it.
struct TDdDocLine {
    // Id 0 means the line was not found. ItemPP and ItemPPCN are 0 while there is no invoice or
    // credit note. Billed is who gets the invoice, and Member whose quota it is.
    qint64 Id = 0, DebitId = 0, Quota = 0, Billed = 0, Member = 0, ItemPP = 0, ItemPPCN = 0, Product = 0;
    // Unlocked holds DebItmDPayId: 0 for a locked quota, 1 for one unlocked in the planner, 2 for
    // one taken off the invoicing list. ItemState -1 means the line has no debit.
    int ItemState = -1, Unlocked = 0, Authorized = 0, Status = 0, QuotaState = 0;
    // The tax percentage stays at 23 when the product has no tax record, since DdDocLine
    // overwrites it for a non-null value alone.
    double Pending = 0, Tax = 23;
    QString Code, ProductCode, ProductName;
    TDateTime Begin;
};

TDdDocLine DdDocLine(TServerStore& aStore, qint64 aId) {
    TDdDocLine l;
    QSqlQuery& q = aStore.Run(
        QStringLiteral("SELECT l.\"Id\", l.\"DebitId\", l.\"PerPayId\", COALESCE(l.\"CustomIdBi\", q.\"MemberId\"), q.\"MemberId\", l.\"ItemPPId\", "
                       "l.\"ItemPPIdCN\", q.\"ProductId\", i.\"ItemStateId\", l.\"DebItmDPayId\", l.\"PerPayAuthorized\", l.\"DebItmDStatusId\", "
                       "q.\"PPStateId\", q.\"Debit\" - q.\"DiscountPerPay\" - q.\"Credit\", t.\"TaxPercente\", cu.\"CustomCod\", pr.\"ProductCode\", "
                       "pr.\"Description\", q.\"BeginDate\" FROM \"DebItmD\" l JOIN \"PerPay\" q ON q.\"Id\" = l.\"PerPayId\" "
                       "LEFT JOIN \"DebItem\" i ON i.\"Id\" = l.\"DebItemId\" LEFT JOIN \"Product\" pr ON pr.\"Id\" = q.\"ProductId\" "
                       "LEFT JOIN \"Tax\" t ON t.\"Id\" = pr.\"TaxId\" LEFT JOIN \"Custom\" cu ON cu.\"Id\" = q.\"MemberId\" WHERE l.\"Id\" = ?"),
        {aId});
    if (q.next()) {
        l.Id = q.value(0).toLongLong();
        l.DebitId = q.value(1).toLongLong();
        l.Quota = q.value(2).toLongLong();
        l.Billed = q.value(3).toLongLong();
        l.Member = q.value(4).toLongLong();
        l.ItemPP = q.value(5).toLongLong();
        l.ItemPPCN = q.value(6).toLongLong();
        l.Product = q.value(7).toLongLong();
        // The null is kept apart as -1, because toInt would turn it into 0, which is the state of
        // a debit waiting for the bank.
        l.ItemState = q.value(8).isNull() ? -1 : q.value(8).toInt();
        l.Unlocked = q.value(9).toInt();
        l.Authorized = q.value(10).toInt();
        l.Status = q.value(11).toInt();
        l.QuotaState = q.value(12).toInt();
        // What the quota owes at this moment, computed from the quota and not from the amount
        // stored on the line. InvoiceRun uses it for the price and for the payment.
        l.Pending = DdCents(q.value(13).toDouble());
        if (!q.value(14).isNull()) l.Tax = q.value(14).toDouble();
        // The member's code, not the payer's; the failure texts name a line by it.
        l.Code = q.value(15).toString();
        l.ProductCode = q.value(16).toString();
        l.ProductName = q.value(17).toString();
        l.Begin = TDateTime::FromMs(q.value(18).toLongLong());
    }
    q.finish();
    return l;
}

// The first enabled payment mechanism of a kind (0: none).
qint64 DdMechanism(TServerStore& aStore, TPayMcTy aKind) {
    // The lowest id wins when several mechanisms of the kind are enabled, so repeated calls pick
    // the same one.
    return FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"PayMech\" WHERE \"PayMcTyId\" = ? AND \"Enabled\" <> 0 ORDER BY \"Id\" LIMIT 1"),
                    {int(aKind)});
}

// The ids sent, each once, in the order sent.
QList<qint64> DdUniqueIds(const TArg& aArg) {
    // Without this a line sent twice would be invoiced the first time and then reported as a
    // failure the second, as it would no longer be waiting for an invoice.
    QList<qint64> ids;
    QSet<qint64> seen;
    for (qint64 id : ArgIds(aArg))
        if (!seen.contains(id)) {
            seen.insert(id);
            ids << id;
        }
    return ids;
}

// The run of the first line sent (the lines of one run are sent together).
TDdRun DdRunOfLines(TServerStore& aStore, const QList<qint64>& aLines) {
    // Just the first line is looked at. Lines of another run mixed in are found later, when
    // InvoiceRun, CreditRun and DebitAuthorizePerPay compare each line's DebitId with this run.
    if (aLines.isEmpty()) return {};
    return DdRunOf(aStore, FirstKey(aStore, QStringLiteral("SELECT \"DebitId\" FROM \"DebItmD\" WHERE \"Id\" = ?"), {aLines.first()}));
}

// A line accepted by the bank that is still to be invoiced (neither
// invoiced, removed from the list nor authorised by hand).
bool DdAwaitsInvoice(const TDdDocLine& l) {
    // A line unlocked in the planner (1) still passes, as only 2 takes it off the list;
    // DebitPerPayDone relies on that to find the lines it may remove.
    return l.ItemState == kItemAccepted && l.ItemPP == 0 && l.Status == int(TDebItmDStatus::didsChargeIt) && l.Unlocked != 2 && l.Authorized == 0;
}

// The run's state once its documents changed: waiting while lines are left
// to invoice or to credit; done, or done with unlocked quotas while only
// lines unlocked in the quota planner are left.
void DdSettleRunState(TServerStore& s, qint64 aDebitId) {
    // Three values are bound on each call: the run, accepted and rejected, in that order. A
    // condition passed in must therefore hold exactly two question marks for the item state, even
    // if one of them adds nothing. That is why the texts below carry a seemingly needless <> test.
    const auto count = [&](const QString& aWhere) {
        return FirstKey(s,
                        QStringLiteral("SELECT COUNT(*) FROM \"DebItmD\" l JOIN \"DebItem\" i ON i.\"Id\" = l.\"DebItemId\" WHERE l.\"DebitId\" = ? AND ") +
                            aWhere,
                        {aDebitId, kItemAccepted, kItemRejected});
    };
    const QString toInvoice = QStringLiteral("i.\"ItemStateId\" = ? AND l.\"ItemPPId\" IS NULL AND l.\"DebItmDStatusId\" = 1 AND l.\"DebItmDPayId\" <> 2 "
                                             "AND l.\"PerPayAuthorized\" = 0 AND i.\"ItemStateId\" <> ?");
    // Locked and unlocked lines are counted apart because they weigh differently: a locked one
    // keeps the run waiting for invoices, while an unlocked one lets it end.
    const qint64 locked = count(toInvoice + QStringLiteral(" AND l.\"DebItmDPayId\" = 0"));
    const qint64 unlocked = count(toInvoice + QStringLiteral(" AND l.\"DebItmDPayId\" = 1"));
    const qint64 toCredit = count(QStringLiteral("i.\"ItemStateId\" <> ? AND i.\"ItemStateId\" = ? AND l.\"ItemPPId\" IS NOT NULL AND l.\"ItemPPIdCN\" IS NULL"));
    // Debits the bank left pending keep the run waiting for its next file.
    const bool waiting =
        FirstKey(s, QStringLiteral("SELECT 1 FROM \"DebItem\" WHERE \"DebitId\" = ? AND \"ItemStateId\" = ? LIMIT 1"), {aDebitId, kItemWaiting}) > 0;
    // The first case that holds wins. With no locked line to invoice and nothing to credit, one
    // pending debit and two unlocked lines, the run waits for the bank; when the bank has
    // answered, the same two lines make it done with unlocked quotas.
    const int state = locked > 0 || toCredit > 0 ? kDtsWaitingInvoice
                      : waiting                  ? kDtsWaitingReturn
                      : unlocked > 0             ? int(TDebitState::dtsDoneWithUnlocked)
                                                 : kDtsDone;
    // Writes the state without looking at the present one, so it would bring a canceled run back.
    // The methods that get here have refused a canceled run before.
    s.Run(QStringLiteral("UPDATE main.\"Debit\" SET \"DebitStateId\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"), {state, NowOf(s).Ms(), aDebitId}).finish();
}

// The lines that failed, named by their member's code.
QString DdFailures(const QString& aDone, const QStringList& aFailures) {
    if (aFailures.isEmpty()) return aDone;
    return aDone + QStringLiteral("\r\nNão foi possível tratar as seguintes quotas:\r\n") + aFailures.join(QStringLiteral("\r\n"));
}

// After documents were issued for a run's lines: the run's state settled,
// and the answer naming the lines that failed.
QByteArray DdIssuedAnswer(TServerStore& s, qint64 aRunId, const QString& aDone, const QStringList& aFailures) {
    DdSettleRunState(s, aRunId);
    // One failed line makes the answer unsuccessful, but the documents issued for the other lines
    // stand: the step returns normally and the job commits. The text says both how many were
    // issued and which lines failed.
    return ResponseRecord(aFailures.isEmpty(), TSysCRUDOperation::PInserted, aRunId, DdFailures(aDone, aFailures));
}

QByteArray InvoiceIssuanceDebit(TCallContext& c) {
    const qint64 company = c.Arg(0).Int;
    const QList<qint64> ids = DdUniqueIds(c.Arg(1));
    const qint64 series = c.Arg(2).Int, type = c.Arg(3).Int;
    if (ids.isEmpty()) return Refused(QStringLiteral("Selecione as quotas a faturar."));
    const TDdRun run = DdRunOfLines(c.Store, ids);
    if (run.Id == 0) return Refused(QStringLiteral("O processamento não existe."));
    // A company of 0 skips this comparison; the job then runs under the company of the run's
    // account.
    if (company > 0 && run.CompanyId != company) return Refused(QStringLiteral("O processamento não pertence a esta empresa."), run.Id);
    const qint64 user = c.Session ? c.Session->UserXId : 0;
    return DdJob(c, run.CompanyId, run.Id, [run, ids, series, type, user](TServerStore& s, TObjectArena&) {
        return ServerDebit::InvoiceRun(s, run.Id, ids, series, type, user);
    });
}

}  // namespace

// Issues one invoice per line, already paid by the direct debit. A wrong series or type refuses
// the request as a whole, while a problem with one line is noted in failures and the next line
// goes on.
QByteArray ServerDebit::InvoiceRun(TServerStore& s, qint64 aDebitId, const QList<qint64>& aLines, qint64 aSeries, qint64 aType, qint64 aUser) {
    const TDdRun run = DdRunOf(s, aDebitId);
    if (run.State == kDtsCanceled) return Refused(DdCanceledText(), run.Id);
    if (run.State < kDtsWaitingInvoice) return Refused(QStringLiteral("O processamento ainda não tem quotas para faturar."), run.Id);
    // A type the series offers, in a series for direct debit of the run's company.
    const bool offered =
        FirstKey(s,
                 QStringLiteral("SELECT 1 FROM \"DocScSt\" l JOIN \"DocSct\" d ON d.\"Id\" = l.\"DocSctId\" JOIN \"DocSett\" t ON t.\"Id\" = l.\"DocSettId\" "
                                "WHERE l.\"DocSctId\" = ? AND l.\"DocSettId\" = ? AND l.\"Enabled\" <> 0 AND d.\"Enabled\" <> 0 AND "
                                "d.\"AvailableForDirectDebit\" <> 0 AND d.\"CompanyId\" = ? AND t.\"CurrentAccountId\" > 0"),
                 {aSeries, aType, run.CompanyId}) > 0;
    if (!offered) return Refused(QStringLiteral("Selecione o documento a emitir."), run.Id);
    // A customer's invoice: a sales type that debits the customer's account
    // (no supplier document, no credit note, no receipt).
    if (FirstKey(s, QStringLiteral("SELECT COUNT(*) FROM \"InvSeCu\" k JOIN \"DocSett\" t ON t.\"Id\" = k.\"Id\" WHERE k.\"Id\" = ? "
                                   "AND t.\"CurrentAccountId\" > 0"),
                 {aType}) == 0)
        return Refused(QStringLiteral("O documento escolhido não é uma fatura a cliente."), run.Id);
    // Zero when no direct-debit mechanism is enabled. The invoice is then issued without a payment
    // movement.
    const qint64 mechanism = DdMechanism(s, TPayMcTy::pmtDD);
    int issued = 0;
    QStringList failures;
    for (qint64 id : aLines) {
        // Read again for each line, as issuing the invoices before it may have changed what this
        // quota owes or its state.
        const TDdDocLine l = DdDocLine(s, id);
        if (l.Id == 0 || l.DebitId != run.Id) {
            failures << QStringLiteral("%1: não pertence a este processamento").arg(id);
            continue;
        }
        if (!DdAwaitsInvoice(l)) {
            // An id that is not of this run is named by the number itself, above, and a line of
            // the run by its member's code. The reason tells unlocked quotas apart from those that
            // are not waiting for an invoice at all.
            failures << QStringLiteral("%1: %2").arg(l.Code, l.Unlocked == 1 ? QStringLiteral("quota desbloqueada") : QStringLiteral("não está por faturar"));
            continue;
        }
        ServerSettlement::TSaleRequest r;
        r.TypeId = aType;
        r.DocSctId = aSeries;
        // The invoice goes to the payer, while QuotaId in the line below ties it to the member's
        // quota.
        r.EntityId = l.Billed;
        r.UserXId = aUser;
        r.DueDays = 0;
        r.Lines << ServerSettlement::TSaleLine{.Description = l.ProductName.isEmpty() ? QStringLiteral("Quota") : l.ProductName,
                                               .ProductCode = l.ProductCode, .UnitPriceWithTax = l.Pending, .TaxPercent = l.Tax,
                                               .ProductId = l.Product, .QuotaId = l.Quota};
        // Paid by the direct debit on the run's account.
        if (mechanism > 0) r.Movements << ServerSettlement::TReceiptMovement{run.AccBankId, mechanism, l.Pending, 0, l.Pending};
        const ServerSettlement::TResult done = ServerSettlement::IssueSale(s, r);
        // The line keeps its ItemPPId empty, so it stays on the list and can be sent again.
        if (!done.Success) {
            failures << QStringLiteral("%1: %2").arg(l.Code, done.Message);
            continue;
        }
        // Finds the row by which the new invoice holds this quota. The condition on the quota as
        // well as the invoice makes sure the line is tied to its own row.
        const qint64 itemPP = FirstKey(s,
                                       QStringLiteral("SELECT ip.\"Id\" FROM \"ItemPP\" ip JOIN \"InvItem\" ii ON ii.\"Id\" = ip.\"InvItemId\" "
                                                      "WHERE ii.\"InvoiceId\" = ? AND ip.\"PerPayId\" = ? ORDER BY ip.\"Id\" LIMIT 1"),
                                       {done.Id, l.Quota});
        // Marks the line as invoiced: it leaves the list, the run can no longer be canceled, and a
        // later rejection of its debit will ask for a credit note. The summary follows this id to
        // find the invoice.
        s.Run(QStringLiteral("UPDATE main.\"DebItmD\" SET \"ItemPPId\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"), {itemPP, NowOf(s).Ms(), l.Id}).finish();
        ++issued;
    }
    return DdIssuedAnswer(s, run.Id, issued == 1 ? QStringLiteral("Foi emitida 1 fatura.") : QStringLiteral("Foram emitidas %1 faturas.").arg(issued),
                          failures);
}

namespace {

// Lines unlocked in the quota planner leave the invoicing list.
QByteArray DebitPerPayDone(TCallContext& c) {
    const QList<qint64> ids = DdUniqueIds(c.Arg(0));
    if (ids.isEmpty()) return Refused(QStringLiteral("Selecione as quotas a remover."));
    // All the lines are tested before the first is changed, so one line that does not qualify
    // refuses the request with none removed. A line must be unlocked (1); one removed earlier (2)
    // is refused as well.
    for (qint64 id : ids) {
        const TDdDocLine l = DdDocLine(c.Store, id);
        if (l.Id == 0 || l.Unlocked != 1 || !DdAwaitsInvoice(l))
            return Refused(QStringLiteral("Apenas as quotas desbloqueadas podem ser removidas da lista."));
    }
    const TDdRun run = DdRunOfLines(c.Store, ids);
    if (run.State == kDtsCanceled) return Refused(DdCanceledText(), run.Id);
    // The value 2 takes the line off the list without an invoice. The quota itself is not touched.
    for (qint64 id : ids)
        c.Store.Run(QStringLiteral("UPDATE main.\"DebItmD\" SET \"DebItmDPayId\" = 2, \"RecVersion\" = ? WHERE \"Id\" = ?"), {NowOf(c.Store).Ms(), id}).finish();
    // Removing the last unlocked lines can turn a run from done with unlocked quotas into done.
    DdSettleRunState(c.Store, run.Id);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, run.Id,
                          ids.size() == 1 ? QStringLiteral("1 quota removida da lista.") : QStringLiteral("%1 quotas removidas da lista.").arg(ids.size()));
}

// The quota planner's authorisation of the lines' quotas, with its reason;
// an authorised line is no longer invoiced by the run.
QByteArray DebitAuthorizePerPay(TCallContext& c) {
    const QList<qint64> ids = DdUniqueIds(c.Arg(0));
    // Trimmed before both tests, so a reason of spaces counts as missing and spaces around it do
    // not use up the 40 characters.
    const QString remarks = c.Arg(1).Text.trimmed();
    if (remarks.isEmpty()) return Refused(QStringLiteral("Preencha o motivo."));
    if (remarks.size() > 40) return Refused(QStringLiteral("O motivo tem mais de 40 caracteres."));
    if (ids.isEmpty()) return Refused(QStringLiteral("Selecione as quotas a autorizar."));
    const TDdRun run = DdRunOfLines(c.Store, ids);
    if (run.State == kDtsCanceled) return Refused(DdCanceledText(), run.Id);
    QList<TDdDocLine> lines;
    // Checks all the lines and keeps them for the loop that writes, so a refusal leaves no quota
    // half-way authorised. A quota already paid is refused with its member's code, because the
    // write below would replace its paid state.
    for (qint64 id : ids) {
        const TDdDocLine l = DdDocLine(c.Store, id);
        if (l.Id == 0 || l.DebitId != run.Id || !DdAwaitsInvoice(l))
            return Refused(QStringLiteral("Apenas as quotas por faturar podem ser autorizadas."), run.Id);
        if (l.QuotaState == int(TPPState::ppsPaid)) return Refused(QStringLiteral("A quota %1 já está liquidada.").arg(l.Code), run.Id);
        lines << l;
    }
    const qint64 now = NowOf(c.Store).Ms();
    // Two records per line: the quota gets the state and the reason, and the run's line gets the
    // flag that takes it off the invoicing list. Both carry the same version time.
    for (const TDdDocLine& l : lines) {
        c.Store.Run(QStringLiteral("UPDATE main.\"PerPay\" SET \"PPStateId\" = ?, \"Remarks\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
                    {int(TPPState::ppsAuthorized), remarks, now, l.Quota})
            .finish();
        c.Store.Run(QStringLiteral("UPDATE main.\"DebItmD\" SET \"PerPayAuthorized\" = 1, \"RecVersion\" = ? WHERE \"Id\" = ?"), {now, l.Id}).finish();
    }
    // The authorised lines no longer count as waiting for an invoice, so this may be what ends the
    // run.
    DdSettleRunState(c.Store, run.Id);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, run.Id, QString());
}

QByteArray CreditNoteIssuanceDebit(TCallContext& c) {
    // On the wire: company, account, lines, series, type.
    const qint64 company = c.Arg(0).Int;
    // The lines are the third argument here, where InvoiceIssuanceDebit has them second.
    const QList<qint64> ids = DdUniqueIds(c.Arg(2));
    const qint64 type = c.Arg(4).Int;
    if (ids.isEmpty()) return Refused(QStringLiteral("Selecione as quotas a creditar."));
    // -3: the credit-note type of each invoice's series.
    if (type != -3) return Refused(QStringLiteral("Tipo de documento inválido para notas de crédito."));
    const TDdRun run = DdRunOfLines(c.Store, ids);
    if (run.Id == 0) return Refused(QStringLiteral("O processamento não existe."));
    if (company > 0 && run.CompanyId != company) return Refused(QStringLiteral("O processamento não pertence a esta empresa."), run.Id);
    const qint64 user = c.Session ? c.Session->UserXId : 0;
    return DdJob(c, run.CompanyId, run.Id, [run, ids, user](TServerStore& s, TObjectArena&) { return ServerDebit::CreditRun(s, run.Id, ids, user); });
}

}  // namespace

// Issues one credit note per line whose debit was rejected after it was invoiced, with the same
// line-by-line handling of failures as InvoiceRun. The lines must not have a credit note yet, so
// sending the same lines again issues nothing new.
QByteArray ServerDebit::CreditRun(TServerStore& s, qint64 aDebitId, const QList<qint64>& aLines, qint64 aUser) {
    const TDdRun run = DdRunOf(s, aDebitId);
    if (run.State == kDtsCanceled) return Refused(DdCanceledText(), run.Id);
    // Zero leaves the request without mechanism and account, as set below.
    const qint64 mechanism = DdMechanism(s, TPayMcTy::pmtDD);
    int issued = 0;
    QStringList failures;
    for (qint64 id : aLines) {
        const TDdDocLine l = DdDocLine(s, id);
        if (l.Id == 0 || l.DebitId != run.Id) {
            failures << QStringLiteral("%1: não pertence a este processamento").arg(id);
            continue;
        }
        if (l.ItemState != kItemRejected || l.ItemPP == 0 || l.ItemPPCN != 0) {
            failures << QStringLiteral("%1: não está por creditar").arg(l.Code);
            continue;
        }
        // The line knows just its ItemPP row. The credit request needs the invoice and the
        // invoice's item, which are looked up through it.
        qint64 invItem = 0, invoice = 0;
        {
            QSqlQuery& q = s.Run(QStringLiteral("SELECT ii.\"Id\", ii.\"InvoiceId\" FROM \"ItemPP\" ip JOIN \"InvItem\" ii ON ii.\"Id\" = ip.\"InvItemId\" "
                                                "WHERE ip.\"Id\" = ?"),
                                 {l.ItemPP});
            if (q.next()) {
                invItem = q.value(0).toLongLong();
                invoice = q.value(1).toLongLong();
            }
            q.finish();
        }
        ServerSettlement::TCreditRequest r;
        r.InvoiceId = invoice;
        // Credits the item of this quota and not the whole invoice.
        r.Lines = {invItem};
        r.Reason = QStringLiteral("Devolução (processamento SEPA %1)").arg(run.Id);
        r.CompanyId = run.CompanyId;
        r.UserXId = aUser;
        // Refunded on the run's account.
        if (mechanism > 0) {
            r.PayMechId = mechanism;
            r.AccountId = run.AccBankId;
        }
        const ServerSettlement::TResult done = ServerSettlement::ConvertToCredit(s, r);
        if (!done.Success) {
            failures << QStringLiteral("%1: %2").arg(l.Code, done.Message);
            continue;
        }
        // The credit note's line holds the quota too (the credit note made it pending again).
        const qint64 creditLine = FirstKey(s, QStringLiteral("SELECT \"Id\" FROM \"InvItem\" WHERE \"InvoiceId\" = ? ORDER BY \"Id\" LIMIT 1"), {done.Id});
        TObjectArena arena;
        auto* pp = arena.Make<TItemPP>();
        pp->SetBeginDate(l.Begin);
        // FirstKey reads a whole number, and dates are stored as milliseconds, so it can fetch the
        // quota's end date directly.
        pp->SetEndDate(TDateTime::FromMs(FirstKey(s, QStringLiteral("SELECT \"EndDate\" FROM \"PerPay\" WHERE \"Id\" = ?"), {l.Quota})));
        pp->SetCustomCod(l.Code.left(15));
        pp->SetPerPayId(Ref<TPerPay>(arena, l.Quota));
        pp->SetInvItemId(Ref<TInvItem>(arena, creditLine));
        const qint64 ppId = s.Save(pp);
        // With this id set, the line no longer counts as waiting for a credit note in
        // DdSettleRunState, and the summary stops adding its debit back to the accepted ones.
        s.Run(QStringLiteral("UPDATE main.\"DebItmD\" SET \"ItemPPIdCN\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"), {ppId, NowOf(s).Ms(), l.Id}).finish();
        ++issued;
    }
    return DdIssuedAnswer(
        s, run.Id, issued == 1 ? QStringLiteral("Foi emitida 1 nota de crédito.") : QStringLiteral("Foram emitidas %1 notas de crédito.").arg(issued),
        failures);
}

// The warning for one member that her quotas will be left out of the runs; empty when there is
// nothing to say. It uses the same two tests as PrePrepareRun, so it warns about the members whose
// payer that method would count and name as left out.
QString ServerDebit::PayerWarning(TServerStore& aStore, qint64 aMember) {
    if (aMember <= 0) return QString();
    const qint64 holder = FirstKey(aStore, QStringLiteral("SELECT COALESCE(\"CustomIdBi\", 0) FROM \"Member\" WHERE \"Id\" = ?"), {aMember});
    // The customer billed for her if there is one, else the member herself.
    const qint64 payer = holder > 0 ? holder : aMember;
    // Either one paying by direct debit is enough: a member on direct debit whose payer uses
    // another mechanism is left out of the runs too, and this would otherwise go unnoticed.
    if (!DdPaysByDirectDebit(aStore, aMember) && !DdPaysByDirectDebit(aStore, payer)) return QString();
    const QString problem = DdPayerProblem(aStore, payer);
    if (problem.isEmpty()) return QString();
    if (payer == aMember)
        return QStringLiteral("Atenção: este cliente paga por débito direto, mas as suas quotas ficam de fora dos débitos diretos (%1).").arg(problem);
    return QStringLiteral("Atenção: este cliente paga por débito direto através de %1, mas as suas quotas ficam de fora dos débitos diretos (%2).")
        .arg(DdCustomerName(aStore, payer), problem);
}

namespace {

QByteArray InsertPenalityDebit(TCallContext& c) {
    const QList<qint64> ids = DdUniqueIds(c.Arg(0));
    if (ids.isEmpty()) return Refused(QStringLiteral("Selecione os registos."));
    // The run is that of the first debit. PenaltyRun looks each debit up together with this run,
    // so one of another run is reported as a failure.
    const TDdRun run = DdRunOf(c.Store, FirstKey(c.Store, QStringLiteral("SELECT \"DebitId\" FROM \"DebItem\" WHERE \"Id\" = ?"), {ids.first()}));
    if (run.Id == 0) return Refused(QStringLiteral("O processamento não existe."));
    const qint64 user = c.Session ? c.Session->UserXId : 0;
    return DdJob(c, run.CompanyId, run.Id, [run, ids, user](TServerStore& s, TObjectArena&) { return ServerDebit::PenaltyRun(s, run.Id, ids, user); });
}

}  // namespace

// Adds the penalty product, as a pending sale of quantity 1, to the customers of rejected debits.
// Without an enabled product of that code the request is refused before anything is written; after
// that, each debit succeeds, is skipped or fails on its own.
QByteArray ServerDebit::PenaltyRun(TServerStore& s, qint64 aDebitId, const QList<qint64>& aItems, qint64 aUser) {
    const qint64 product = FirstKey(s, QStringLiteral("SELECT p.\"Id\" FROM \"Product\" p JOIN \"OthProd\" o ON o.\"Id\" = p.\"Id\" WHERE p.\"ProductCode\" = ? "
                                                      "AND p.\"Enabled\" <> 0 ORDER BY p.\"Id\" LIMIT 1"),
                                    {DdPenaltyCode()});
    if (product == 0) return Refused(QStringLiteral("Não existe o produto da multa (%1).").arg(DdPenaltyCode()), aDebitId);
    double price = 0;
    {
        QSqlQuery& q = s.Run(QStringLiteral("SELECT \"SalePrice\" FROM \"Product\" WHERE \"Id\" = ?"), {product});
        if (q.next()) price = q.value(0).toDouble();
        q.finish();
    }
    int added = 0, skipped = 0;
    QStringList failures;
    TDBJsonSerializer reader(true);
    for (qint64 id : aItems) {
        qint64 custom = 0, club = 0;
        // With these values a debit that is not found falls into the failure below, where it is
        // named by its id as it has no code.
        int state = -1, penalty = 0;
        QString code;
        {
            QSqlQuery& q = s.Run(QStringLiteral("SELECT i.\"CustomId\", i.\"ItemStateId\", i.\"Penality\", e.\"ClubId\", cu.\"CustomCod\" FROM \"DebItem\" i "
                                                "JOIN \"Entity\" e ON e.\"Id\" = i.\"CustomId\" LEFT JOIN \"Custom\" cu ON cu.\"Id\" = i.\"CustomId\" "
                                                "WHERE i.\"Id\" = ? AND i.\"DebitId\" = ?"),
                                 {id, aDebitId});
            if (q.next()) {
                custom = q.value(0).toLongLong();
                state = q.value(1).toInt();
                penalty = q.value(2).toInt();
                club = q.value(3).toLongLong();
                code = q.value(4).toString();
            }
            q.finish();
        }
        if (custom == 0 || state != kItemRejected) {
            failures << QStringLiteral("%1: não é uma cobrança rejeitada deste processamento").arg(code.isEmpty() ? QString::number(id) : code);
            continue;
        }
        // A second penalty on the same debit is not charged.
        if (penalty != 0) {
            // Counted apart and mentioned in the answer, but it does not make the answer
            // unsuccessful.
            ++skipped;
            continue;
        }
        TObjectArena arena;
        auto* p = arena.Make<TPenProd>();
        p->SetQuantity(1);
        p->SetUnitPrice(price);
        p->SetPenProdStatusId(int(TPenProdStatus::PenProdStatusPending));
        p->SetMemberId(Ref<TMember>(arena, custom));
        p->SetClubId(Ref<TClub>(arena, club));
        p->SetOthProdId(Ref<TOthProd>(arena, product));
        const QByteArray answer = ServerPlans::NewPendingProduct(s, p, aUser);
        // NewPendingProduct answers with the JSON a client would get, so it is read back here to
        // learn whether it succeeded. An answer that cannot be read as a record counts as a
        // failure without a text.
        const auto* r = reader.FromJson<TSysResponseTest>(TJSONValue(answer));
        if (!r || !r->Success()) {
            failures << QStringLiteral("%1: %2").arg(code, r ? r->MessageX() : QString());
            continue;
        }
        // Set after the product was added, not before, so a failed attempt can be repeated.
        // DdLinkItems also reads this flag to know that a fine may have to be asked for.
        s.Run(QStringLiteral("UPDATE main.\"DebItem\" SET \"Penality\" = 1, \"RecVersion\" = ? WHERE \"Id\" = ?"), {NowOf(s).Ms(), id}).finish();
        ++added;
    }
    QString text = added == 1 ? QStringLiteral("Foi aplicada 1 multa.") : QStringLiteral("Foram aplicadas %1 multas.").arg(added);
    if (skipped > 0) text += QStringLiteral(" %1 já tinha(m) multa.").arg(skipped);
    return ResponseRecord(failures.isEmpty(), TSysCRUDOperation::PInserted, aDebitId, DdFailures(text, failures));
}

namespace {

// Irrecoverable collections: the customer pays in cash from now on, and an
// entry-block note says why; each customer once.
QByteArray CustomSetPayMech(TCallContext& c) {
    // These are ids of customers, not of debits as in the two methods around it.
    const QList<qint64> ids = DdUniqueIds(c.Arg(0));
    if (ids.isEmpty()) return Refused(QStringLiteral("Selecione os registos."));
    const qint64 cash = DdMechanism(c.Store, TPayMcTy::pmtNU);
    if (cash == 0) return Refused(QStringLiteral("Não existe o meio de pagamento numerário."));
    const TDateTime now = NowOf(c.Store);
    int changed = 0;
    QStringList failures;
    for (qint64 id : ids) {
        // The run whose collection failed: the customer's last rejected debit.
        const qint64 run = FirstKey(c.Store, QStringLiteral("SELECT \"DebitId\" FROM \"DebItem\" WHERE \"CustomId\" = ? AND \"ItemStateId\" = ? "
                                                            "ORDER BY \"Id\" DESC LIMIT 1"),
                                    {id, kItemRejected});
        const qint64 club = FirstKey(c.Store, QStringLiteral("SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = ?"), {id});
        // Needs a rejected debit and a payment record; otherwise the customer's id is listed in
        // the answer and nothing about her changes.
        if (run == 0 || !c.Store.ClassOf(TEntDoc::StaticMeta, id)) {
            failures << QString::number(id);
            continue;
        }
        // From here on DdPayerProblem finds another kind of mechanism, so new runs no longer take
        // the quotas she pays for.
        c.Store.Run(QStringLiteral("UPDATE main.\"EntDoc\" SET \"PayMechId\" = ? WHERE \"Id\" = ?"), {cash, id}).finish();
        TObjectArena arena;
        auto* n = arena.Make<TNotAcc>();
        // An entry block in force (open, from now, no end) until staff close it.
        n->SetNotifTpId(5);
        n->SetStNotifId(int(TStNotif::stnUnread));
        n->SetNotifyDate(now);
        n->SetCreated(now);
        n->SetDescription(QStringLiteral("Cobrança por débito direto incobrável (processamento SEPA %1).").arg(run));
        n->SetEntityActionId(int(TEntityAction::eaNone));
        n->SetEntityId(Ref<TEntity>(arena, id));
        // The session may be absent, and either of its ids may be 0; the note is then saved
        // without those references.
        if (c.Session) {
            if (c.Session->EntityId > 0) n->SetEntityIdOw(Ref<TEntity>(arena, c.Session->EntityId));
            if (c.Session->UserXId > 0) n->SetUserXId(Ref<TUserX>(arena, c.Session->UserXId));
        }
        if (club > 0) n->SetClubId(Ref<TClub>(arena, club));
        n->SetRecVersion(now);
        c.Store.Save(n);
        ++changed;
    }
    const QString text = changed == 1 ? QStringLiteral("1 cliente alterado para numerário.") : QStringLiteral("%1 clientes alterados para numerário.").arg(changed);
    // The customers that could be changed stay changed when others failed; the answer is then
    // marked unsuccessful and lists the rest.
    return ResponseRecord(failures.isEmpty(), TSysCRUDOperation::PUpdated, 0,
                          failures.isEmpty() ? text : text + QStringLiteral("\r\nSem cobrança rejeitada: ") + failures.join(QStringLiteral(", ")));
}

// ---------------------------------------------------------------- payment links

// A rejected debit asked to be paid by a link, with the quotas it charged.
struct TDdLinkItem {
    // Id is the rejected debit; Link is what ServerPayLinks needs to reach the customer, with the
    // amount and the lines to settle.
    ServerPayLinks::TLink Link;
    qint64 Id = 0;
};

// The fine of a rejected debit is asked with it: the customer's oldest
// pending fine that no link asks for yet.
void DdAddFine(TServerStore& aStore, ServerPayLinks::TLink& aLink) {
    // NOT EXISTS leaves out fines that a payment still waiting already asks for, so two links do
    // not charge the same fine. A fine in a payment with any other status can be asked for again.
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT pp.\"Id\", pp.\"OthProdId\", pp.\"UnitPrice\" * pp.\"Quantity\" FROM \"PenProd\" pp "
                                             "JOIN \"Product\" p ON p.\"Id\" = pp.\"OthProdId\" WHERE pp.\"MemberId\" = ? AND p.\"ProductCode\" = ? "
                                             "AND pp.\"PenProdStatusId\" = ? AND NOT EXISTS (SELECT 1 FROM \"MBPayIt\" i JOIN \"MBPay\" m ON m.\"Id\" = i.\"MBPayId\" "
                                             "WHERE i.\"PenProdId\" = pp.\"Id\" AND m.\"MBPayStatusId\" = ?) ORDER BY pp.\"Id\" LIMIT 1"),
                              {aLink.Entity, DdPenaltyCode(), int(TPenProdStatus::PenProdStatusPending), int(TMBPayStatus::mbpsWaitsPayment)});
    // With no such fine the link stays as it was and asks for the debit alone.
    if (q.next()) {
        ServerPayLinks::TLine fine;
        fine.PenProd = q.value(0).toLongLong();
        fine.Product = q.value(1).toLongLong();
        fine.Debit = fine.Pay = DdCents(q.value(2).toDouble());
        aLink.Lines << fine;
        // The line and the total grow together: a debit of 25.00 with a fine of 5.00 becomes a
        // link of 30.00 with the fine as its last line.
        aLink.Amount = DdCents(aLink.Amount + fine.Pay);
        aLink.What += QStringLiteral(" e a multa");
    }
    q.finish();
}

// Reads the debits sent and builds a link for each rejected one. Those that cannot have a link add
// a text to aRefusals instead, so one unsuitable debit does not stop the others. A null argument
// gives an empty list.
QList<TDdLinkItem> DdLinkItems(TCallContext& c, QStringList& aRefusals) {
    TDBJsonSerializer reader(true);
    const auto ids = c.Arg(0).Null ? nullptr : reader.FromJsonList<TId>(TJSONValue(c.Arg(0).Json));
    QList<TDdLinkItem> out;
    if (!ids) return out;
    QSet<qint64> seen;
    for (const TId* id : *ids) {
        const qint64 itemId = id->Id();
        // A debit sent twice gets one link.
        if (seen.contains(itemId)) continue;
        seen.insert(itemId);
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT i.\"ItemStateId\", i.\"InstructedAmount\", i.\"CustomId\", e.\"Name\", e.\"Email\", "
                                                  "e.\"CellPhone\", COALESCE(e.\"ClubId\", 0), d.\"Id\", COALESCE(i.\"Penality\", 0) FROM \"DebItem\" i "
                                                  "JOIN \"Entity\" e ON e.\"Id\" = i.\"CustomId\" JOIN \"Debit\" d ON d.\"Id\" = i.\"DebitId\" "
                                                  "WHERE i.\"Id\" = ?"),
                                   {itemId});
        if (!q.next()) {
            q.finish();
            aRefusals << QStringLiteral("O débito %1 não existe.").arg(itemId);
            continue;
        }
        TDdLinkItem it;
        it.Id = itemId;
        const int state = q.value(0).toInt();
        ServerPayLinks::TLink& l = it.Link;
        l.Amount = DdCents(q.value(1).toDouble());
        l.Entity = q.value(2).toLongLong();
        l.Name = q.value(3).toString();
        l.Email = q.value(4).toString().trimmed();
        l.Phone = q.value(5).toString().trimmed();
        l.Club = q.value(6).toLongLong();
        // Run, fine flag and state are copied out before finish(), because the queries that follow
        // no longer have this row to read from.
        const qint64 debit = q.value(7).toLongLong();
        const bool fined = q.value(8).toInt() != 0;
        q.finish();
        // A waiting debit may yet be collected and an accepted one has been, so a link for either
        // would ask for the same money twice.
        if (state != kItemRejected) {
            aRefusals << QStringLiteral("%1: só débitos não cobrados podem ser pagos por link.").arg(l.Name);
            continue;
        }
        l.Description = QStringLiteral("Débito SEPA %1").arg(debit);
        l.What = QStringLiteral("o débito não cobrado do processamento SEPA %1").arg(debit);
        QSqlQuery& lines = c.Store.Run(QStringLiteral("SELECT q.\"Id\", COALESCE(q.\"ProductId\", 0), l.\"Debit\", q.\"BeginDate\", q.\"EndDate\" "
                                                      "FROM \"DebItmD\" l JOIN \"PerPay\" q ON q.\"Id\" = l.\"PerPayId\" "
                                                      "WHERE l.\"DebItemId\" = ? ORDER BY l.\"Id\""),
                                       {itemId});
        // The debit's quotas, with what the run charged for each as both the amount due and the
        // amount to pay. A fine goes into the same list as a line with a PenProd id.
        while (lines.next())
            l.Lines << ServerPayLinks::TLine{lines.value(0).toLongLong(), lines.value(1).toLongLong(), lines.value(2).toDouble(),
                                             lines.value(2).toDouble(), TDateTime::FromMs(lines.value(3).toLongLong()),
                                             TDateTime::FromMs(lines.value(4).toLongLong()), 0};
        lines.finish();
        if (fined) DdAddFine(c.Store, l);
        out << it;
    }
    return out;
}

// An SMS per link: more links than the credits the client counted are refused.
bool DdBeyondCredits(int aChannel, const QString& aCredits, int aLinks) {
    if (aChannel != int(TCommunicationChannels::ccSMS)) return false;
    bool number = false;
    // Accepts a decimal comma or point, so "12,5" reads as 12.5. Text that is not a number, an
    // empty one included, counts as not enough.
    const double credits = QString(aCredits).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
    // As many credits as links is enough: 3 credits allow 3 links, while 2.5 do not.
    return !number || credits < aLinks;
}

QString DdNoCreditsText() { return QStringLiteral("Tem de adquirir mais créditos para realizar esta operação."); }

// The debits a link can reach on the channel, the others named; a refusal
// when none can, or when the SMS credits do not reach them all.
struct TDdLinkAsk {
    // At most one of two outcomes matters to the caller: if Refused is filled it is the finished
    // answer, otherwise Reachable has at least one entry.
    QList<TDdLinkItem> Reachable;
    QStringList Refusals;
    QByteArray Refused;
};

// Used by both the check and the sending, so the sending makes all the tests again and does not
// rely on the check having been called first.
TDdLinkAsk DdLinkAsk(TCallContext& c, int aChannel) {
    TDdLinkAsk ask;
    for (const TDdLinkItem& it : DdLinkItems(c, ask.Refusals)) {
        // ChannelError returns a text when the customer cannot be reached on this channel; the
        // debit then goes to the refusals instead of the list.
        if (const QString e = ServerPayLinks::ChannelError(aChannel, it.Link.Name, it.Link.Email, it.Link.Phone); !e.isEmpty()) ask.Refusals << e;
        else ask.Reachable << it;
    }
    // One customer with several rejected debits would otherwise repeat the same text.
    ask.Refusals.removeDuplicates();
    if (ask.Reachable.isEmpty())
        ask.Refused = Refused(ask.Refusals.isEmpty() ? QStringLiteral("Não foram selecionados débitos para envio.") : ask.Refusals.join(QLatin1Char('\n')));
    // Nothing is sent when the credits do not reach every SMS.
    else if (DdBeyondCredits(aChannel, c.Arg(3).Text, int(ask.Reachable.size()))) ask.Refused = Refused(DdNoCreditsText());
    return ask;
}

// Tells the user what the sending would do, without sending: the links with names and amounts, the
// credits for SMS, and who will be left out with the reason.
QByteArray DebItemPayLinkCheck(TCallContext& c) {
    const int channel = int(c.Arg(2).Int);
    const TDdLinkAsk ask = DdLinkAsk(c, channel);
    if (!ask.Refused.isEmpty()) return ask.Refused;
    const QList<TDdLinkItem>& reachable = ask.Reachable;
    const QStringList& refusals = ask.Refusals;
    QString text = QStringLiteral("Vai ser enviado %1 link(s) de pagamento por %2:")
                       .arg(reachable.size())
                       .arg(channel == int(TCommunicationChannels::ccSMS) ? QStringLiteral("SMS") : QStringLiteral("email"));
    for (const TDdLinkItem& it : reachable) text += QStringLiteral("\n - %1: %2 €").arg(it.Link.Name, ServerPayLinks::AmountText(it.Link.Amount));
    if (channel == int(TCommunicationChannels::ccSMS)) text += QStringLiteral("\nCréditos SMS disponíveis: %1").arg(c.Arg(3).Text.trimmed());
    if (!refusals.isEmpty()) text += QStringLiteral("\nNão serão enviados:\n") + refusals.join(QLatin1Char('\n'));
    return ResponseRecord(true, TSysCRUDOperation::PNone, 0, text);
}

QByteArray DebItemPayLinkSend(TCallContext& c) {
    const int channel = int(c.Arg(2).Int);
    // Not const, unlike in the check, because the club may be filled in on the links below.
    TDdLinkAsk ask = DdLinkAsk(c, channel);
    if (!ask.Refused.isEmpty()) return ask.Refused;
    QList<TDdLinkItem>& reachable = ask.Reachable;
    const QStringList& refusals = ask.Refusals;
    const QString gateway = ServerPayLinks::GatewayAddress(c.Store);
    for (TDdLinkItem& it : reachable) {
        // A customer without a club of her own is handled under the club sent with the call.
        if (it.Link.Club <= 0) it.Link.Club = c.Arg(1).Int;
        ServerPayLinks::Send(c, gateway, channel, it.Link);
    }
    const int sent = int(reachable.size());
    QString text = sent == 1 ? QStringLiteral("Foi enviado 1 link de pagamento.") : QStringLiteral("Foram enviados %1 links de pagamento.").arg(sent);
    if (!refusals.isEmpty()) text += QStringLiteral("\n") + refusals.join(QLatin1Char('\n'));
    return ResponseRecord(true, TSysCRUDOperation::PInserted, 0, text);
}

}  // namespace

// Binds the names the client calls to the handlers above. A name is part of what clients send, so
// renaming a handler is free, but changing a text here is not.
VANTOR_SERVER_METHODS(DirectDebit) {
    using A = TAccessRule;
    const A screen = A::Screen(kDebitScreen);
    // The writing steps run as jobs with their own transactions: the call itself only reads.
    aMethods.Read("TSMDirectDebit.PrePrepareV2", screen, &PrePrepareDebit);
    aMethods.Read("TSMDirectDebit.SetStatusChargeV2", screen, &DebitCharge);
    aMethods.Read("TSMDirectDebit.SetStatusDoNotChargeV2", screen, &DebitDoNotCharge);
    aMethods.Read("TSMDirectDebit.PrepareV2", screen, &PrepareDebit);
    aMethods.Read("TSMDirectDebit.ExportRequestFileV2", screen, &ExportDebitFile);
    aMethods.Read("TSMDirectDebit.ImportResponseFileV2", screen, &ImportDebitReturn);
    aMethods.Read("TSMDirectDebit.GenerateReturnFileV2", screen, &GenerateDebitReturn);
    aMethods.Read("TSMDirectDebit.Cancel", screen, &CancelDebit);
    aMethods.Read("TSMDirectDebit.GetDebitSummary", screen, &DebitSummary);
    // This one and the reads after it answer from the call's own store and start no job, so they
    // also work while a run's step is under way.
    aMethods.Read("TSMDirectDebit.IsDirectDebitRunning", screen, &DebitRunning);
    aMethods.Read("TSMDebit.GetAllByCompany", screen, &DebitsByCompany);
    aMethods.Read("TSMDebItmD.GetByDebitIdV2", screen, &DebitLinesAll);
    aMethods.Read("TSMDebItmD.GetAcceptedByDebitIdV2", screen, &DebitLinesAccepted);
    aMethods.Read("TSMDebItmD.GetRevokedByDebitIdV2", screen, &DebitLinesRevoked);
    aMethods.Read("TSMDebItem.GetAllByItemStateV2", screen, &DebitItemsByState);
    aMethods.Read("TSMInvoice.GetInvoicesBy", screen, &DebitInvoices);
    aMethods.Write("TSMMBPay.CheckPayLinkForDebItm", screen, &DebItemPayLinkCheck);
    aMethods.Write("TSMMBPay.SendPayLinkForDebItm", screen, &DebItemPayLinkSend);
    aMethods.Read("TSMDirectDebit.InvoiceIssuance", screen, &InvoiceIssuanceDebit);
    // These two change the lines through the call's own store and not through a job, so they are
    // registered as writes, unlike the issuing steps beside them.
    aMethods.Write("TSMDirectDebit.SetDebitPerpayDone", screen, &DebitPerPayDone);
    aMethods.Write("TSMDirectDebit.SetAuthorizedPerPay", screen, &DebitAuthorizePerPay);
    aMethods.Read("TSMDirectDebit.CreditNoteIssuance", screen, &CreditNoteIssuanceDebit);
    aMethods.Read("TSMDirectDebit.BatchInsertPenality", screen, &InsertPenalityDebit);
    aMethods.Write("TSMCustom.SetPayMech", screen, &CustomSetPayMech);
}
