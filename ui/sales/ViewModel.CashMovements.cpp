/*
 * Loads a till's day, saves cash movements and prints them as tickets or PDFs. Server work runs in
 * named tasks: the calling thread first gathers ids, settings and the PDF folder, the worker uses
 * only those copies, and the completion callbacks store the results in the view model. LoadDay has
 * to come first, because it finds the till that saving and the detailed print use, the list
 * PrintSummary prints and the held amounts a closing chooses from. Failures inside CashPanels are
 * raised as exceptions and reach the caller as error text.
 */
#include "ViewModel.CashMovements.h"

#include "DB.Client.AccCash.h"
#include "DB.Client.AccMov.h"
#include "DB.Client.Report.AccMov.h"
#include "DB.Schema.h"
#include "Enum.Helper.Client.Filters.h"
#include "Print.CashMovements.h"
#include "Record.Changes.h"
#include "Sys.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.FormatSettings.h"
#include "Sys.Math.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"

#include <QDir>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// Stands for "no payment mechanism chosen": the constructor and CleanPayMech set it, and
// MissingFields and IsFormBlank test for it.
constexpr qint64 kCashNone = -9999997;
// Passed before and after the user id in the three movement queries; it is narrowed to qint32
// there, which can hold it.
constexpr qint64 kCashAll = -9999999;
// The screen permission that shows every user's movements of the till.
constexpr quint16 kCashAllUsersPermission = 501;

// Guards the printer pair below, which print tasks read from their workers while SetTicketPrinters
// may be replacing it.
QMutex gCashTicketMutex;
TCashTicketPrinters gCashTicketPrinters;

// Two decimals whatever the value, so 5 is shown with two zeros; the list's totals all go through
// here.
QString CashMoney(double aValue) { return TFormatSettings::FormatFloat(QStringLiteral("0.00"), aValue); }

// A snapshot taken before a task starts, so a setting changed while the worker runs does not
// affect the print in progress.
struct TCashPrintSettings {
    bool ActivePOSPrinter = false;
    QString CurrencyCode;
    static TCashPrintSettings Now() {
        const auto& s = TSysVarSettingsVantor::GetInstance();
        return {s.ActivePOSPrinter(), s.CurrencyCode()};
    }
};

// One movement's ticket or PDF, on a worker; the PDF's path or empty.
QString CashPrintMovement(const TAccMovView& aView, TDocPrintModelType aModel, const TCashPrintSettings& aSettings,
                          const QString& aFolder) {
    // A ticket leaves no file, so the path stays empty and the caller opens no preview. Without an
    // active receipt printer nothing is printed and no error is raised.
    if (aModel == TDocPrintModelType::dpmtPOS) {
        if (!aSettings.ActivePOSPrinter) return QString();
        const TCashTicketPrinters printers = TViewModelCashMovements::TicketPrinters();
        if (!printers.MovementTicket) throw ESysError(TViewModelCashMovements::PrintError);
        printers.MovementTicket(aView);
        return QString();
    }
    // The report client stays alive until ReportPdf has written the file, since the answer is used
    // within the same statement.
    TDBClientReportAccMov reports;
    return CashPanels::ReportPdf(reports.GetAccMovment(&aView, int(aModel), aSettings.CurrencyCode), aFolder,
                         QStringLiteral("MovimentoDeCaixa_%1.pdf").arg(aView.Id()));
}

}  // namespace

namespace CashPanels {

// Runs on the worker. With aNeedCash the till is looked up first and its id replaces
// aKnownAccount; if no till is found the summary is still asked for, with account 0. aForAll
// becomes the 1 or 0 flag at the end of the query.
TSummary LoadSummary(bool aNeedCash, qint64 aKnownAccount, qint64 aCompany, qint64 aClub, qint64 aUser, bool aForAll,
                     TDateTime aStart, TDateTime aEnd) {
    TSummary l;
    qint64 account = aKnownAccount;
    if (aNeedCash) {
        // Cash is a raw pointer obtained from this client, so the two travel together in the
        // result and LoadDay stores both.
        l.CashClient = std::make_shared<TDBClientAccCash>();
        l.Cash = l.CashClient->GetAccCash(qint32(aCompany), qint32(aUser), qint32(aClub));
        account = l.Cash ? l.Cash->Id() : 0;
    }
    TDBClientAccMov movements;
    l.List = std::make_shared<TDBOwnedList<TAccMovView>>(movements.GetAccMovViewSummary(
        aStart, aEnd, qint32(account), qint32(kCashAll), qint32(aUser), qint32(kCashAll), aForAll ? 1 : 0));
    return l;
}

// Creates the folder on first use and returns the same one afterwards. The caller's pointer owns
// it, and QTemporaryDir deletes the folder with its PDFs when that pointer is released. The
// owner's execute permission is needed to reach files inside the folder.
QString PrivateFolder(std::unique_ptr<QTemporaryDir>& aFolder) {
    if (!aFolder) aFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vantor-caixa-XXXXXX"));
    // The empty path is not reported here; WritePdf turns it into the print error.
    if (!aFolder->isValid()) return QString();
    // Only the user reads the prints of the till.
    QFile::setPermissions(aFolder->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return aFolder->path();
}

// Writes the bytes under a name not yet taken and returns the full path. An existing file is left
// alone, as a preview may still be showing it: if MovimentoDeCaixa_7.pdf exists, the next one
// becomes "MovimentoDeCaixa_7 (2).pdf", then "(3)".
QString WritePdf(const QString& aFolder, const QByteArray& aPdf, const QString& aName) {
    if (aFolder.isEmpty()) throw ESysError(TViewModelCashMovements::PrintError);
    const QFileInfo info(aName);
    QString path = QDir(aFolder).filePath(aName);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(aFolder).filePath(QStringLiteral("%1 (%2).%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
    QFile f(path);
    // A short write counts as a failure too, so a truncated PDF's path is not returned.
    if (!f.open(QIODevice::WriteOnly) || f.write(aPdf) != aPdf.size()) throw ESysError(TViewModelCashMovements::PrintError);
    f.close();
    return path;
}

// A report server's answer written as a PDF named aName in aFolder; its
// path. A refusal, an answer without the document or a file that cannot be
// written raises the server's message or the print error: a print never
// ends in nothing.
QString ReportPdf(const TReportResponse* aReport, const QString& aFolder, const QString& aName) {
    // A missing answer gives an empty text here, so the next line falls back to the general print
    // error.
    const QString said = aReport ? aReport->MessageX().trimmed() : QString();
    if (!aReport || !aReport->Success()) throw ESysError(said.isEmpty() ? TViewModelCashMovements::PrintError : said);
    // The server reported success but sent no bytes; this has its own fallback text, apart from
    // the one for a refusal.
    if (aReport->ReportFile().isEmpty()) throw ESysError(said.isEmpty() ? TViewModelCashMovements::EmptyReport : said);
    try {
        return WritePdf(aFolder, aReport->ReportFile(), aName);
    } catch (const std::exception&) {
        throw ESysError(said.isEmpty() ? TViewModelCashMovements::PrintError : said);
    }
}

// Uses dashes between the parts because the result goes into a file name, where slashes would be
// read as folders.
QString FileDay(TDateTime aDate) { return TFormatSettings::FormatDateTime(QStringLiteral("dd-mm-yyyy"), aDate); }

}  // namespace CashPanels

// ---------------------------------------------------------------- the list

TCashListFill FillCashList(const TDBList<TAccMovView>* aList, const QString& aAccountDescription, const QString& aPrefix,
                           const QString& aCurrencyCode) {
    TCashListFill f;
    // A null list returns with Filled unset, which tells "nothing read" apart from an empty day,
    // where Filled is set and the total is zero.
    if (!aList) return f;
    f.Filled = true;
    f.Total = CashMoney(0);
    // The title is settled in three steps, the later ones winning: the prefix with dots, the
    // prefix with the till's description, and then the account description of the first summary
    // row if there is one.
    f.Title = aPrefix + QStringLiteral("...");
    if (!aAccountDescription.isEmpty()) f.Title = aPrefix + aAccountDescription;
    const QString totalCaption = QStringLiteral("Total (%1)").arg(aCurrencyCode);
    bool first = true;
    for (const TAccMovView* extract : *aList) {
        // Only the first extract sets the title and the grand total; the user blocks of the later
        // ones are still added to the rows.
        if (first) {
            f.Title = aPrefix + extract->AccountDescription();
            f.Total = CashMoney(extract->Total());
            first = false;
        }
        for (const TAccMovUserView* user : extract->AccMovUserViewList()) {
            // Used in both footers of the user's block, because the movement types and the payment
            // mechanisms break down the same total in two ways.
            const QString userTotal = CashMoney(user->Total());
            f.Rows << TCashListRow{QStringLiteral("CashHeaderStyle"), user->UserXName(), totalCaption};
            f.Rows << TCashListRow{QStringLiteral("CashDetailStyleGroupResume"), QStringLiteral("Resumo por Tipo de Movimento"), {}};
            for (const TAccMovTypeView* type : user->AccMovTypeViewList())
                f.Rows << TCashListRow{QStringLiteral("CashDetailStyle"), type->MovTypeDescription(), CashMoney(type->Total())};
            // Footers carry no text, only the total, and set their own height of 48, which the
            // model passes on as the size hint.
            f.Rows << TCashListRow{QStringLiteral("CashDetailStyleGroupFooter"), {}, userTotal, 48};
            f.Rows << TCashListRow{QStringLiteral("CashDetailStyleGroupPayment"), QStringLiteral("Resumo por Meio de Pagamento"), {}};
            for (const TAccMovPayMechView* mech : user->AccMovPayMechViewList())
                f.Rows << TCashListRow{QStringLiteral("CashDetailStyle"), mech->PayMechDescription(), CashMoney(mech->Total())};
            f.Rows << TCashListRow{QStringLiteral("CashDetailStyleGroupFooter"), {}, userTotal, 48};
        }
    }
    return f;
}

void TCashMovListModel::SetRows(QList<TCashListRow> aRows) {
    // The reset tells attached views to drop their indexes before the rows are swapped; changing
    // FRows outside these two calls would leave them pointing at old rows.
    beginResetModel();
    FRows = std::move(aRows);
    endResetModel();
}

// The list is flat: a valid parent is a row, and rows have no children.
int TCashMovListModel::rowCount(const QModelIndex& aParent) const { return aParent.isValid() ? 0 : int(FRows.size()); }

QVariant TCashMovListModel::data(const QModelIndex& aIndex, int aRole) const {
    // An index kept from before a reset can lie beyond the new rows, so the row is checked as well
    // as the index's validity.
    if (!aIndex.isValid() || aIndex.row() >= FRows.size()) return {};
    const TCashListRow& r = FRows[aIndex.row()];
    switch (aRole) {
    case Qt::DisplayRole: return r.Text;
    case TotalRole: return r.Total;
    case StyleRole: return r.Style;
    case Qt::SizeHintRole: return QSize(0, r.Height);
    default: return {};
    }
}

// ---------------------------------------------------------------- the view model

void TViewModelCashMovements::SetTicketPrinters(TCashTicketPrinters aPrinters) {
    QMutexLocker lock(&gCashTicketMutex);
    gCashTicketPrinters = std::move(aPrinters);
}

TCashTicketPrinters TViewModelCashMovements::TicketPrinters() {
    {
        QMutexLocker lock(&gCashTicketMutex);
        // Returns a copy, so the lock is not held while a ticket prints. Both functions must be
        // set: with only one of them, the pair built below is used for both tickets.
        if (gCashTicketPrinters.MovementTicket && gCashTicketPrinters.SummaryTicket) return gCashTicketPrinters;
    }
    // The receipt printer: the print service's default, or the one named.
    const auto printerName = [] {
        // Read when a ticket is printed, not when the pair is built, so the printer chosen at that
        // moment is used.
        const auto& s = TSysVarSettingsVantor::GetInstance();
        return s.UseActivePrinter() ? QStringLiteral("Default") : s.UsePrinter();
    };
    TCashTicketPrinters p;
    p.MovementTicket = [printerName](const TAccMovView& aView) { TPrintCashMovements::PrintCashMovement(aView, printerName()); };
    p.SummaryTicket = [printerName](const TDBList<TAccMovView>& aList) { TViewModelAccMovPrint::Print(aList, printerName()); };
    return p;
}

// The list model is a child of this object and is freed with it. The mechanism starts as
// kCashNone, so MissingFields asks for one until it is chosen.
TViewModelCashMovements::TViewModelCashMovements(QObject* aParent)
    : TViewModelBase(aParent), FListModel(new TCashMovListModel(this)), FPayMechId(kCashNone) {}

TViewModelCashMovements::~TViewModelCashMovements() = default;

// Compares the days without their times: 00:05 and 23:50 of one day match, while 23:50 and 00:05
// of the next do not.
bool TViewModelCashMovements::CanAddMovement(TDateTime aDate, TDateTime aNow) { return aDate.DatePart() == aNow.DatePart(); }

QString TViewModelCashMovements::FormTitle(TAccMovType aType) {
    switch (aType) {
    case TAccMovType::amtCashierOpening: return QStringLiteral("Abertura de Caixa");
    case TAccMovType::amtMoneyDeposit: return QStringLiteral("Entradas de Caixa");
    case TAccMovType::amtCashOutflow: return QStringLiteral("Saídas de Caixa");
    case TAccMovType::amtCashierClosing: return QStringLiteral("Fecho de Caixa");
    default: return QString();
    }
}

// Deposits and openings are credits; every other type, closings included, is a debit. A deposit of
// 20 gives (20, 0) and an outflow of 20 gives (0, 20).
std::pair<double, double> TViewModelCashMovements::CreditDebit(TAccMovType aType, double aAmount) {
    const bool in = aType == TAccMovType::amtMoneyDeposit || aType == TAccMovType::amtCashierOpening;
    return in ? std::make_pair(aAmount, 0.0) : std::make_pair(0.0, aAmount);
}

// Applied before CreditDebit splits the amount, so credit, debit and the received value carry the
// same rounded figure.
double TViewModelCashMovements::RoundAmount(double aAmount) { return TSysMath::SMRoundTo(aAmount, -2); }

// Each missing field adds its own line under one heading; an empty result means both are filled.
QString TViewModelCashMovements::MissingFields(const QString& aDescription, qint64 aPayMechId) {
    QString missing;
    if (aDescription.isEmpty()) missing += QStringLiteral("\r\nDescrição");
    if (aPayMechId == kCashNone) missing += QStringLiteral("\r\nMeio");
    return missing.isEmpty() ? QString() : QStringLiteral("Campos de preenchimento obrigatório: ") + missing;
}

// All three must be untouched: a description of spaces counts as blank, but an amount or a chosen
// mechanism alone makes the form not blank.
bool TViewModelCashMovements::IsFormBlank(const QString& aDescription, double aValue, qint64 aPayMechId) {
    return aDescription.trimmed().isEmpty() && aValue == 0 && aPayMechId == kCashNone;
}

// Explicit parameters win over the printer setting; without them an active receipt printer means a
// ticket, otherwise A4.
TDocPrintModelType TViewModelCashMovements::PrintModel(const TPrinterFilter* aParameters, bool aActivePOSPrinter) {
    if (aParameters) return aParameters->DocPrintModelType();
    return aActivePOSPrinter ? TDocPrintModelType::dpmtPOS : TDocPrintModelType::dpmtA4;
}

void TViewModelCashMovements::SetPayMech(const TPayMech* aPayMech) {
    // Null keeps the current choice and emits nothing; CleanPayMech is the way to clear it.
    if (!aPayMech) return;
    FPayMechId = aPayMech->Id();
    FPayMechDescription = aPayMech->Description();
    emit PayMechChanged();
}

// Works out what each mechanism holds by replaying the movements in time order. An opening of
// 50.00 and an outflow of 12.30 in one mechanism make 5000 - 1230 = 3770 cents, returned as 37.70.
// Null entries are skipped.
QList<TCashHeld> TViewModelCashMovements::HeldOf(const TDBList<TAccMovDetailedView>& aMovements) {
    QList<const TAccMovDetailedView*> byTime;
    for (const TAccMovDetailedView* m : aMovements)
        if (m) byTime << m;
    // The order decides the result, since a closing wipes only what came before it. Movements at
    // the same moment are taken by id.
    std::stable_sort(byTime.begin(), byTime.end(), [](const TAccMovDetailedView* a, const TAccMovDetailedView* b) {
        return a->Movement() != b->Movement() ? a->Movement() < b->Movement() : a->Id() < b->Id();
    });
    QList<TCashHeld> held;
    QHash<qint64, qint64> cents;  // mechanism: cents held, summed whole
    for (const TAccMovDetailedView* m : byTime) {
        const qint64 mech = m->PayMechId();
        if (m->MovTypeId() == int(TAccMovType::amtCashierClosing)) {
            // A closing empties the mechanism it closes; the others keep theirs.
            cents.remove(mech);
            // The entry leaves both containers. If it stayed in this list, the mechanism's next
            // movement would add a second entry for it; as it is, the mechanism starts again from
            // zero at the end of the list.
            held.removeIf([mech](const TCashHeld& h) { return h.PayMechId == mech; });
            continue;
        }
        // In the order the holdings began.
        if (!cents.contains(mech)) held << TCashHeld{mech, m->PayMechDescription(), 0};
        // Credit and debit are rounded to whole cents before summing, so repeated additions such
        // as 0.10 + 0.20 leave no binary remainder and the zero test below is exact.
        cents[mech] += qRound64(m->Credit() * 100) - qRound64(m->Debit() * 100);
    }
    QList<TCashHeld> out;
    for (TCashHeld h : held) {
        h.Amount = double(cents.value(h.PayMechId)) / 100.0;
        // A mechanism whose movements cancel out is dropped, while a negative balance is kept and
        // shown.
        if (cents.value(h.PayMechId) != 0) out << h;
    }
    return out;
}

QString TViewModelCashMovements::HeldText(const QList<TCashHeld>& aHeld, const QString& aCurrency) {
    QStringList parts;
    for (const TCashHeld& h : aHeld) parts << QStringLiteral("%1 %2 %3").arg(h.Description, TFormatSettings::FixedText(h.Amount), aCurrency);
    // With nothing held the text shows a zero amount and the currency, without a mechanism name.
    if (parts.isEmpty()) parts << QStringLiteral("%1 %2").arg(TFormatSettings::FixedText(0), aCurrency);
    return QStringLiteral("Em caixa: ") + parts.join(QStringLiteral(" · "));
}

double TViewModelCashMovements::HeldIn(qint64 aPayMechId) const {
    for (const TCashHeld& h : FHeld)
        if (h.PayMechId == aPayMechId) return h.Amount;
    // Zero means the mechanism is not in the list, as HeldOf leaves out zero balances.
    return 0;
}

// Proposes the mechanism whose holding began first. A closing empties one mechanism only, so after
// a reload the next one still held moves to the front. With nothing held, the current choice
// stays.
void TViewModelCashMovements::ChooseClosingPayMech() {
    if (FHeld.isEmpty()) return;
    FPayMechId = FHeld.first().PayMechId;
    FPayMechDescription = FHeld.first().Description;
    emit PayMechChanged();
}

void TViewModelCashMovements::CleanPayMech() {
    FPayMechId = kCashNone;
    FPayMechDescription.clear();
    emit PayMechChanged();
}

// Called before a task starts, as it may create the folder and set FPdfFolder, which the worker
// must not touch.
QString TViewModelCashMovements::PdfFolder() { return CashPanels::PrivateFolder(FPdfFolder); }

// Reads the day's summary and what the till holds now, then fills the list. aDone gets an empty
// text on success, or the error's.
void TViewModelCashMovements::LoadDay(TDateTime aDate, const QString& aPrefix, std::function<void(const QString&)> aDone) {
    const auto& s = TSysVarSettingsVantor::GetInstance();
    const qint64 company = s.CompanyId();
    const qint64 club = s.ClubId();
    const qint64 user = TSysConnection::GetInstance().UserXId();
    const bool forAll = TSysVarPermissions::HasRolesUIPermission(kCashAllUsersPermission);
    // The till is looked up only until one is found; later loads reuse its id.
    const bool needCash = !FAccCash;
    const qint64 knownAccount = FAccCash ? FAccCash->Id() : 0;
    const TDateTime day = aDate.DatePart();
    Tasks().Run(
        QStringLiteral("load"),
        [needCash, knownAccount, company, club, user, forAll, day] {
            CashPanels::TSummary l = CashPanels::LoadSummary(needCash, knownAccount, company, club, user, forAll, day, day);
            // What the till holds now: its movements since its last closing, within the period the server answers.
            const qint64 account = l.Cash ? l.Cash->Id() : knownAccount;
            // Without a till there is no history to ask for; Recent stays null and the held
            // amounts end up empty.
            if (account > 0) {
                // The range ends today whatever day is on screen, so viewing an earlier day still
                // shows the current holdings.
                const TDateTime today = TDateTime::Now().DatePart();
                l.Recent = std::make_shared<TDBOwnedList<TAccMovDetailedView>>(TDBClientAccMov().GetAccMovHistory(
                    today.AddDays(-30), today, qint32(account), qint32(kCashAll), qint32(user), qint32(kCashAll), forAll ? 1 : 0));
            }
            return l;
        },
        [this, aPrefix, aDone](CashPanels::TSummary&& aLoaded) {
            // When no till was found the fields keep their values, so FAccCash stays null and the
            // next load looks again.
            if (aLoaded.Cash) {
                FDBClientAccCash = aLoaded.CashClient;
                FAccCash = aLoaded.Cash;
            }
            FHeld = aLoaded.Recent && aLoaded.Recent->get() ? HeldOf(*aLoaded.Recent->get()) : QList<TCashHeld>();
            FAccMovViewList = aLoaded.List;
            FLastFill = FillCashList(FAccMovViewList ? FAccMovViewList->get() : nullptr,
                                     FAccCash ? FAccCash->Description() : QString(), aPrefix,
                                     TSysVarSettingsVantor::GetInstance().CurrencyCode());
            FListModel->SetRows(FLastFill.Rows);
            if (aDone) aDone(QString());
        },
        [this, aDone](const QString& aText) {
            // The rows are emptied so that an earlier day's figures are not shown under the day
            // that failed to load.
            FListModel->SetRows({});
            if (aDone) aDone(aText);
        });
}

bool TViewModelCashMovements::IsSaving() const {
    // The cast lets a const method reach Tasks(). The name must match the one SaveUpdateAndReload
    // runs under, or its guard against a second save stops working.
    return const_cast<TViewModelCashMovements*>(this)->Tasks().IsRunning(QStringLiteral("save"));
}

void TViewModelCashMovements::SaveUpdateAndReload(TDateTime aMovementDate, TAccMovType aType, const QString& aDescription,
                                                  double aAmount, bool aPrintTicket, std::function<void(const QString&)> aPreview,
                                                  std::function<void(const TSaveOutcome&)> aDone,
                                                  std::function<void(const QString&)> aFailed) {
    // One save at a time: a second click while one runs does nothing.
    if (IsSaving()) return;
    // View is a raw pointer obtained from Client, so they are carried together and stored together
    // once the save succeeds.
    struct TSaved {
        TSaveOutcome Outcome;
        std::shared_ptr<TDBClientAccMov> Client;
        TAccMovView* View = nullptr;
        QString Pdf;
    };
    const qint64 account = FAccCash ? FAccCash->Id() : 0;
    const qint64 user = TSysConnection::GetInstance().UserXId();
    const qint64 mech = FPayMechId;
    // The chosen day at the current time: at 14:30 this adds 52,200,000 ms to midnight. HeldOf
    // sorts by this value, so the time keeps movements of one day in order.
    const TDateTime when = aMovementDate.DatePart().AddMs(TDateTime::Now().MsOfDay());
    const std::pair<double, double> amounts = CreditDebit(aType, RoundAmount(aAmount));
    const double credit = amounts.first;
    const double debit = amounts.second;
    const TCashPrintSettings settings = TCashPrintSettings::Now();
    // A folder is needed only when a PDF will be made, that is, when a print is wanted and no
    // receipt printer is active.
    const QString folder = aPrintTicket && !settings.ActivePOSPrinter ? PdfFolder() : QString();
    Tasks().Run(
        QStringLiteral("save"),
        [=] {
            TSaved s;
            // Owns the user, account and mechanism that the movement points to. Declared before
            // the movement, it is destroyed after it, so those pointers hold throughout the save.
            TGarbageCollector links;
            TAccMov m;
            m.SetId(0);
            m.SetMovement(when);
            m.SetAccMovTypeId(int(aType));
            m.SetDescription(aDescription);
            m.SetCredit(credit);
            m.SetDebit(debit);
            m.SetReceived(credit);
            auto* u = links.Add(std::make_unique<TUserX>());
            u->SetId(user);
            m.SetUserXId(u);
            auto* a = links.Add(std::make_unique<TAccount>());
            a->SetId(account);
            m.SetAccountId(a);
            auto* p = links.Add(std::make_unique<TPayMech>());
            p->SetId(mech);
            m.SetPayMechId(p);
            s.Client = std::make_shared<TDBClientAccMov>();
            const auto response = s.Client->SaveUpdate(&m);
            // A missing response counts as not saved, with an empty message. A refusal returned
            // this way goes to aDone with Saved false; aFailed is for exceptions.
            s.Outcome.Saved = response && response->Success();
            s.Outcome.Message = response ? response->MessageX() : QString();
            if (!s.Outcome.Saved) return s;
            // The saved movement is read back by the id the server returned, because the ticket
            // and the PDF are made from the view, not from the record sent.
            s.View = s.Client->GetAccMovView(qint32(response->Id()));
            if (aPrintTicket) {
                // Caught here because the movement is already stored: an exception leaving the
                // task would reach aFailed and make a completed save look failed.
                try {
                    if (!s.View) throw ESysError(NoMovements);
                    s.Pdf = CashPrintMovement(*s.View, PrintModel(nullptr, settings.ActivePOSPrinter), settings, folder);
                } catch (const std::exception& e) {
                    s.Outcome.PrintError = TTaskRunner::ErrorText(e);
                }
            }
            return s;
        },
        [this, aDone, aPreview](TSaved&& aSaved) {
            // After a refusal the previously saved movement stays in place and no other screen is
            // told.
            if (aSaved.Outcome.Saved) {
                FDBClientAccMov = aSaved.Client;
                FAccMovView = aSaved.View;
                // The till of every other open cash screen.
                TRecordChanges::Announce(TRecordChangeKind::CashMovement, this, {});
            }
            if (!aSaved.Pdf.isEmpty() && aPreview) aPreview(aSaved.Pdf);
            if (aDone) aDone(aSaved.Outcome);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

void TViewModelCashMovements::PrintSummary(TDocPrintModelType aModel, std::function<void(const QString&)> aPreview,
                                           std::function<void(const QString&)> aDone) {
    // Shares ownership of the list, so a LoadDay that replaces it during printing does not free
    // the rows being printed.
    const auto list = FAccMovViewList;
    const TCashPrintSettings settings = TCashPrintSettings::Now();
    // Tickets need no file, so the folder is not created for them.
    const QString folder = aModel == TDocPrintModelType::dpmtPOS ? QString() : PdfFolder();
    Tasks().Run(
        QStringLiteral("print"),
        [list, aModel, settings, folder]() -> QString {
            // No day read yet: nothing to print.
            if (!list || !list->get()) throw ESysError(NoMovements);
            const TDBList<TAccMovView>& rows = **list;
            if (aModel == TDocPrintModelType::dpmtPOS) {
                // Here a missing receipt printer is an error, unlike in CashPrintMovement, which
                // returns without printing.
                if (!settings.ActivePOSPrinter) throw ESysError(NoTicketPrinter);
                const TCashTicketPrinters printers = TicketPrinters();
                if (!printers.SummaryTicket) throw ESysError(PrintError);
                printers.SummaryTicket(rows);
                return QString();
            }
            // Must come before the file name is built, since that takes the start date of the
            // first row.
            if (rows.IsEmpty()) throw ESysError(NoMovements);
            TDBClientReportAccMov reports;
            // An unsuccessful answer says why (the server's message).
            return CashPanels::ReportPdf(reports.Get(rows, int(aModel), settings.CurrencyCode), folder,
                                 QStringLiteral("ResumoCaixa_%1.pdf").arg(CashPanels::FileDay(rows.At(0)->StartDate())));
        },
        [aPreview, aDone](QString&& aPath) {
            // The path is empty after a ticket, so only a PDF opens the preview; aDone then gets
            // an empty text in both cases.
            if (!aPath.isEmpty() && aPreview) aPreview(aPath);
            if (aDone) aDone(QString());
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(aText);
        });
}

// Reads the day's movements anew, independently of the loaded summary, and always makes an A4 PDF.
void TViewModelCashMovements::PrintDetail(TDateTime aDate, std::function<void(const QString&)> aPreview,
                                          std::function<void(const QString&)> aDone) {
    struct TDetail {
        std::shared_ptr<TDBOwnedList<TAccMovDetailedView>> List;
        QString Pdf;
        bool Empty = true;
    };
    const qint64 account = FAccCash ? FAccCash->Id() : 0;
    const qint64 user = TSysConnection::GetInstance().UserXId();
    const bool forAll = TSysVarPermissions::HasRolesUIPermission(kCashAllUsersPermission);
    const TDateTime day = aDate.DatePart();
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    const QString folder = PdfFolder();
    Tasks().Run(
        QStringLiteral("detail"),
        [=] {
            TDetail d;
            TDBClientAccMov movements;
            d.List = std::make_shared<TDBOwnedList<TAccMovDetailedView>>(movements.GetAccMovHistory(
                day, day, qint32(account), qint32(kCashAll), qint32(user), qint32(kCashAll), forAll ? 1 : 0));
            const TDBList<TAccMovDetailedView>* rows = d.List->get();
            // A day without movements is a normal result, not an exception: no report is
            // requested, and the completion callback passes NoMovements to aDone.
            d.Empty = !rows || rows->IsEmpty();
            if (d.Empty) return d;
            TDBClientReportAccMov reports;
            d.Pdf = CashPanels::ReportPdf(reports.GetAccMovHistory(*rows, int(TDocPrintModelType::dpmtA4), currency), folder,
                                  QStringLiteral("ResumoCaixa_%1.pdf").arg(CashPanels::FileDay(day)));
            return d;
        },
        [this, aPreview, aDone](TDetail&& aDetail) {
            // Stored before the empty check, so an empty day replaces the list of the day printed
            // before.
            FAccMovViewListHistory = aDetail.List;
            if (aDetail.Empty) {
                if (aDone) aDone(NoMovements);
                return;
            }
            if (!aDetail.Pdf.isEmpty() && aPreview) aPreview(aDetail.Pdf);
            if (aDone) aDone(QString());
        },
        [this, aDone](const QString& aText) {
            // After a failure the list is dropped, so it cannot be taken for the movements of the
            // day just requested.
            FAccMovViewListHistory.reset();
            if (aDone) aDone(aText);
        });
}
