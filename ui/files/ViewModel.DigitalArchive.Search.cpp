/*
 * Lists a company's archive records in a grid, asks the server to extract an archive and saves a
 * ready one to disk. Slow work goes through Tasks().Run: a worker function uses its own copies,
 * and later callbacks hand the result to the grid model and the caller. Static functions turn a
 * record's state and link into the cell text, the effect of a click and the address to fetch. The
 * model holds bare pointers into FList, so it must be emptied before that list is replaced or
 * freed. FTransfer marks the current download and is shared with its worker.
 */
#include "ViewModel.DigitalArchive.Search.h"

#include "DB.Client.Saft.h"
#include "DB.Schema.h"
#include "Rest.Connection.h"
#include "Rest.Report.Connection.h"
#include "Sys.Connection.h"
#include "Sys.Http.h"
#include "Sys.Response.Test.h"
#include "Sys.VarSettingsVantor.h"

#include <QDir>
#include <QLocale>
#include <QTimer>

#include <algorithm>
#include <atomic>

namespace {

// Positions in the list DigitalArchiveFields returns. Value() switches on them, so a column added
// or moved there must be added or moved here too.
enum TDigitalArchiveField { dafId, dafStartDate, dafEndDate, dafArchiveAction };

QList<TGridField> DigitalArchiveFields() {
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    TGridField start(QStringLiteral("StartDate"), QStringLiteral("Início"), 100, left, TGridFieldKind::Date);
    TGridField end(QStringLiteral("EndDate"), QStringLiteral("Fim"), 107, left, TGridFieldKind::Date);
    start.Format = end.Format = QStringLiteral("dd-MM-yyyy");
    return {TGridField(QStringLiteral("Id"), QStringLiteral("ID"), 40, left, TGridFieldKind::Integer), start, end,
            TGridField(TViewModelDigitalArchiveSearch::ActionField, QStringLiteral(" "), 260, left, TGridFieldKind::Html, true, gftNone, false)};
}

}  // namespace

TDigitalArchiveModel::TDigitalArchiveModel(QObject* aParent) : TGridModel(DigitalArchiveFields(), aParent) {}

// The rows are borrowed: the TSaft objects belong to the list the view model keeps in FList.
// Whoever frees that list must first call this with an empty vector.
void TDigitalArchiveModel::SetRows(std::vector<TSaft*> aRows) {
    FRows = std::move(aRows);
    Reload();
}

// A row outside the list, such as -1, gives null, so callers have to test the result.
TSaft* TDigitalArchiveModel::Row(int aRow) const { return aRow >= 0 && aRow < int(FRows.size()) ? FRows[std::size_t(aRow)] : nullptr; }

QVariant TDigitalArchiveModel::Value(int aRow, int aField) const {
    const TSaft* s = Row(aRow);
    if (!s) return {};
    switch (aField) {
    case dafId: return s->Id();
    // A zero date becomes an empty QVariant, which keeps a made-up date out of the cell.
    case dafStartDate: return s->StartDate().IsZero() ? QVariant() : QVariant(s->StartDate().ToQDateTime());
    case dafEndDate: return s->EndDate().IsZero() ? QVariant() : QVariant(s->EndDate().ToQDateTime());
    case dafArchiveAction:
        return TViewModelDigitalArchiveSearch::ArchiveAction(s->ArchiveStateId(), s->Id(), FLinkColor, s->ArchiveLink().ValueOrDefault());
    default: return {};
    }
}

// A loaded list together with the client that produced it. Members are destroyed in reverse order,
// so List goes first, while Client still exists; keep the two in this order.
struct TViewModelDigitalArchiveSearch::TList {
    std::unique_ptr<TDBClientSaft> Client;
    std::unique_ptr<TDBList<TSaft>> List;
};

// What a running download shares with its worker.
struct TViewModelDigitalArchiveSearch::TTransfer {
    // Set by the GUI thread and read by the HTTP layer through a pointer, hence atomic.
    std::atomic_bool Cancel{false};
    std::atomic<qint64> Received{0};
    // -1 means the size is not known yet. Received and Total are stored one after the other, so a
    // timer tick can see a new count beside the previous total.
    std::atomic<qint64> Total{-1};
    // Set before the worker starts and called from the timer and the completion callback, not from
    // the worker itself.
    TProgress Progress;
};

TViewModelDigitalArchiveSearch::TViewModelDigitalArchiveSearch(QObject* aParent)
    : TViewModelBase(aParent), FModel(new TDigitalArchiveModel(this)), FProgressTimer(new QTimer(this)) {
    FModel->SetLinkColor(TSysVarSettingsVantor::GetInstance().GridLinkColor());
    // The worker writes the figures; the GUI thread reads them.
    FProgressTimer->setInterval(150);
    // FTransfer is empty between downloads and Progress may be an empty function, so both are
    // tested before the call.
    connect(FProgressTimer, &QTimer::timeout, this, [this] {
        if (FTransfer && FTransfer->Progress) FTransfer->Progress(FTransfer->Received, FTransfer->Total);
    });
}

TViewModelDigitalArchiveSearch::~TViewModelDigitalArchiveSearch() {
    // A screen closed mid-download: its worker stops and keeps no half file.
    CancelDownload();
    // The model is a QObject child and is deleted after this class's own members, FList among
    // them. Emptying it here keeps it from holding pointers to freed records in between.
    FModel->SetRows({});
}

// The link's href is the bare record id, so a click handler gets the id and has to look up the
// state again. State 3 with id 17 gives a link to "17"; state 1 gives text without a link, and an
// unlisted state gives an empty string.
QString TViewModelDigitalArchiveSearch::ArchiveAction(int aArchiveStateId, qint64 aId, const QString& aColor, const QString& aArchiveLink) {
    switch (aArchiveStateId) {
    case 0:
    case 3:
    case 4:
    case 5:
        return QStringLiteral("<a href=\"%1\"><font color=\"%2\"><b>Extrair arquivo  </b></font></a>").arg(aId).arg(aColor);
    case 1: return QStringLiteral("Aguarda extração  ");
    case 2:
        // The server sends the address only to a login that may fetch it.
        if (aArchiveLink.trimmed().isEmpty()) return NoAccessText;
        return QStringLiteral("<a href=\"%1\"><font color=\"%2\"><b>Descarregar  </b></font></a>").arg(aId).arg(aColor);
    default: return QString();
    }
}

// Decides from the same state and link the cell was drawn with, so that text without a link does
// nothing. For example, state 3 gives AskExtraction, or CloseQuestion when the question is already
// open, while states 1 and 6 give Nothing.
TViewModelDigitalArchiveSearch::TClick TViewModelDigitalArchiveSearch::ClickOf(int aArchiveStateId, const QString& aArchiveLink,
                                                                             bool aQuestionOpen) {
    if (aArchiveStateId == 2) {
        if (aArchiveLink.trimmed().isEmpty()) return TClick::Nothing;
        // ArchiveUrl refuses an address it cannot fetch, such as an ftp one. The user still gets
        // to see that address instead of a click without effect.
        return ArchiveUrl(aArchiveLink).isEmpty() ? TClick::ShowLink : TClick::Download;
    }
    // ArchiveAction is asked instead of repeating its list of states. The id 0 and the empty
    // colour are fillers, since just the presence of a link matters.
    if (!ArchiveAction(aArchiveStateId, 0, QString(), aArchiveLink).contains(QLatin1String("<a "))) return TClick::Nothing;
    return aQuestionOpen ? TClick::CloseQuestion : TClick::AskExtraction;
}

QUrl TViewModelDigitalArchiveSearch::ArchiveUrl(const QString& aArchiveLink) {
    const QUrl url(aArchiveLink.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // An address without a host is refused as well: SourceOf compares hosts, and a relative path
    // names no server to fetch from.
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) return {};
    return url;
}

namespace {

// "localhost", 127.0.0.0/8 and ::1, as a URL's host names them.
bool LoopbackName(const QString& aHost) {
    const QString h = aHost.toLower();
    if (h == QLatin1String("localhost") || h == QLatin1String("::1")) return true;
    const QStringList parts = h.split(QLatin1Char('.'));
    // Four parts are required, so "127.1" does not count as loopback here. The loop below then
    // refuses names such as "127.a.b.c", whose parts are not numbers from 0 to 255.
    if (parts.size() != 4 || parts.first() != QLatin1String("127")) return false;
    for (const QString& p : parts) {
        bool ok = false;
        const int n = p.toInt(&ok);
        if (!ok || n < 0 || n > 255) return false;
    }
    return true;
}

}  // namespace

// Starts with an empty Url and no session, and adds to it step by step. Each early return
// therefore leaves a complete answer: no address, or the link as it stands without a session.
// WithSession is set once host, port and path have all matched.
TViewModelDigitalArchiveSearch::TArchiveSource TViewModelDigitalArchiveSearch::SourceOf(const QString& aArchiveLink, const QUrl& aReportServer) {
    TArchiveSource source;
    const QUrl url = ArchiveUrl(aArchiveLink);
    if (url.isEmpty()) return source;
    source.Url = url;
    if (!aReportServer.isValid() || aReportServer.host().isEmpty()) return source;
    // Fills in the scheme's usual port, so an address that leaves out port 80 matches one that
    // spells it out.
    auto portOf = [](const QUrl& aUrl) { return aUrl.port(aUrl.scheme().toLower() == QLatin1String("https") ? 443 : 80); };
    // Trailing slashes are cut so that the prefix has exactly one before "arquivo". A server path
    // of "/rest/" gives "/rest/arquivo/", and an empty path gives "/arquivo/".
    QString base = aReportServer.path();
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    const QString prefix = base + QStringLiteral("/arquivo/");
    const bool sameHost = url.host().compare(aReportServer.host(), Qt::CaseInsensitive) == 0 || LoopbackName(url.host());
    if (!sameHost || portOf(url) != portOf(aReportServer) || !url.path().startsWith(prefix)) return source;
    // Scheme, host and port come from the server address and just the path from the link. A link
    // to localhost:8081/arquivo/7.zip, with the server at srv:8081, is fetched from
    // srv:8081/arquivo/7.zip. The link's own host would mean this computer, not the server.
    QUrl ours = aReportServer;
    ours.setPath(url.path());
    ours.setQuery(QString());
    ours.setFragment(QString());
    source.Url = ours;
    source.WithSession = true;
    return source;
}

QUrl TViewModelDigitalArchiveSearch::ReportServerUrl() {
    // The report connection works out where the report server is (a local
    // one on the next port, the cloud's on its path); nothing is sent here.
    TRestReportConnection report;
    // The connection is reached through report, so c must not be used after this function returns.
    const TDSRestConnection* c = report.DSRestReportConnection1();
    QUrl url;
    url.setScheme(c->Protocol().isEmpty() ? QStringLiteral("http") : c->Protocol().toLower());
    url.setHost(c->Host());
    // Without a configured port none is set, and SourceOf falls back to the scheme's default.
    if (c->Port() > 0) url.setPort(c->Port());
    // QUrl treats a host followed by a path without a leading slash as invalid, and SourceOf would
    // then take the server as unknown.
    if (!c->UrlPath().isEmpty()) url.setPath(c->UrlPath().startsWith(QLatin1Char('/')) ? c->UrlPath() : QLatin1Char('/') + c->UrlPath());
    return url;
}

QString TViewModelDigitalArchiveSearch::ArchiveFileName(const TSaft& aSaft) {
    const QString format = QStringLiteral("dd-MM-yyyy");
    return QStringLiteral("Arquivo_Digital_%1_%2.zip")
        .arg(aSaft.StartDate().Date().toString(format), aSaft.EndDate().Date().toString(format));
}

QString TViewModelDigitalArchiveSearch::PeriodText(const TSaft& aSaft) {
    const QString format = QStringLiteral("dd-MM-yyyy");
    return QStringLiteral("Período: %1 a %2").arg(aSaft.StartDate().Date().toString(format), aSaft.EndDate().Date().toString(format));
}

QString TViewModelDigitalArchiveSearch::ProgressText(qint64 aReceived, qint64 aTotal) {
    const QLocale locale;
    // A total of 0 is treated like an unknown one, so just the received amount is shown. Sizes
    // count in steps of 1024 with one decimal: 1536 bytes read as 1.5 of the next unit, in the
    // locale's notation.
    if (aTotal <= 0) return QStringLiteral("A descarregar: %1").arg(locale.formattedDataSize(aReceived, 1, QLocale::DataSizeTraditionalFormat));
    return QStringLiteral("A descarregar: %1 de %2")
        .arg(locale.formattedDataSize(aReceived, 1, QLocale::DataSizeTraditionalFormat),
             locale.formattedDataSize(aTotal, 1, QLocale::DataSizeTraditionalFormat));
}

int TViewModelDigitalArchiveSearch::ProgressPercent(qint64 aReceived, qint64 aTotal) {
    if (aTotal <= 0) return -1;
    // Integer division rounds down: 999 of 1000 bytes give 99, so 100 appears once the whole size
    // has arrived. The clamp covers a server that sends more than it announced.
    return int(std::clamp<qint64>(aReceived * 100 / aTotal, 0, 100));
}

QString TViewModelDigitalArchiveSearch::SavedText(const QString& aFileName) {
    return QStringLiteral("Arquivo guardado em %1").arg(QDir::toNativeSeparators(aFileName));
}

QString TViewModelDigitalArchiveSearch::StatusFailedText(long aStatus) {
    if (aStatus == 404) return QStringLiteral("O arquivo já não está disponível no servidor (código 404). Peça uma nova extração.");
    if (aStatus == 401)
        return QStringLiteral("O servidor não aceitou a sessão (código 401): a sessão terminou ou não está iniciada. "
                              "Inicie sessão de novo e repita a transferência.");
    if (aStatus == 403)
        return QStringLiteral("O servidor recusou o arquivo (código 403): o seu perfil não tem a permissão de arquivo digital.");
    return QStringLiteral("O servidor não entregou o arquivo (código %1).").arg(aStatus);
}

QString TViewModelDigitalArchiveSearch::TransferFailedText(const QString& aReason) {
    return QStringLiteral("Não foi possível descarregar o arquivo: %1").arg(aReason);
}

// Takes plain copies for the worker, makes the new transfer the current one and starts the timer
// that reports progress. The worker and both callbacks hold the transfer by shared_ptr, so it
// outlives FTransfer being replaced or reset.
void TViewModelDigitalArchiveSearch::DownloadArchive(const TArchiveSource& aSource, const QString& aFileName, TProgress aProgress,
                                                     std::function<void(bool, const QString&)> aDone) {
    CancelDownload();
    auto transfer = std::make_shared<TTransfer>();
    transfer->Progress = std::move(aProgress);
    FTransfer = transfer;
    struct TResult {
        bool Saved = false;
        QString Text;
    };
    const QByteArray url = aSource.Url.toEncoded();
    const bool withSession = aSource.WithSession;
    Tasks().Run(
        QStringLiteral("download"),
        [url, withSession, aFileName, transfer] {
            THttpRequest request;
            request.Url = url;
            // Credentials and session are added just for the report server's own archives, as
            // SourceOf decided. Any other address is fetched without them.
            if (withSession) {
                // The signed-in connection as every call has it (signed in
                // again by the program's handler when the session was lost).
                const std::unique_ptr<TRestConnection> module = TSysConnection::GetInstance().RestInitialize();
                const TDSRestConnection* c = module ? module->DSRestConnection1() : nullptr;
                if (c && !c->UserName().isEmpty())
                    request.Headers << "Authorization: Basic " + (c->UserName() + QLatin1Char(':') + c->Password()).toUtf8().toBase64();
                const QByteArray session = c ? c->SessionID().toUtf8() : QByteArray();
                // A line break in the value would end the header line early and start another, so
                // such a session is left out.
                if (!session.isEmpty() && !session.contains('\r') && !session.contains('\n')) request.Headers << "Pragma: dssession=" + session;
            }
            // A month's documents: no limit on the whole transfer, only on a stall.
            request.TimeoutMs = 0;
            // 64 GiB. The cast comes before the shift because 64 << 30 does not fit a 32-bit int.
            request.MaxAnswer = qsizetype(64) << 30;
            request.Cancel = &transfer->Cancel;
            // Runs with the transfer and just stores the figures. The callers' progress function
            // is left to the timer, which lives on the GUI thread.
            request.Progress = [transfer](qint64 aReceived, qint64 aTotal) {
                transfer->Received = aReceived;
                transfer->Total = aTotal;
            };
            TResult r;
            try {
                const THttpResponse answer = HttpDownloadToFile(request, aFileName);
                // Any status but 200 counts as not saved, and its code picks the message.
                r.Saved = answer.Status == 200;
                r.Text = r.Saved ? SavedText(aFileName) : StatusFailedText(answer.Status);
            } catch (const EHttpCancelled&) {
                r.Text = CancelledText;
            } catch (const EHttpError& e) {
                r.Text = TransferFailedText(e.Message());
            }
            return r;
        },
        [this, transfer, aDone](TResult&& r) {
            // A download started meanwhile has put its own transfer in FTransfer. When the
            // cancelled older one finishes late, this test keeps it from clearing the newer one
            // and stopping its timer.
            if (FTransfer == transfer) {
                FTransfer.reset();
                FProgressTimer->stop();
            }
            // The last timer tick may have come before the last bytes. Passing the received count
            // as the total too makes ProgressPercent give 100, even when the server never
            // announced a size.
            if (r.Saved && transfer->Progress) transfer->Progress(transfer->Received, transfer->Received);
            if (aDone) aDone(r.Saved, r.Text);
        },
        [this, transfer, aDone](const QString& aText) {
            if (FTransfer == transfer) {
                FTransfer.reset();
                FProgressTimer->stop();
            }
            if (aDone) aDone(false, TransferFailedText(aText));
        });
    FProgressTimer->start();
}

void TViewModelDigitalArchiveSearch::CancelDownload() {
    // Sets the flag and returns without waiting. FTransfer stays set until the worker's callback
    // runs, so IsDownloading() can still be true just after this.
    if (FTransfer) FTransfer->Cancel = true;
}

bool TViewModelDigitalArchiveSearch::IsDownloading() const { return FTransfer != nullptr; }

void TViewModelDigitalArchiveSearch::SetProgressInterval(int aMs) { FProgressTimer->setInterval(aMs); }

// Loads on a worker and swaps the result in on completion. Until then the grid keeps showing the
// previous rows.
void TViewModelDigitalArchiveSearch::GetAllArchivesByCompany(qint32 aCompanyId, std::function<void()> aDone, TFailed aFailed) {
    Tasks().Run(
        QStringLiteral("load"),
        [aCompanyId] {
            auto list = std::make_shared<TList>();
            list->Client = std::make_unique<TDBClientSaft>();
            list->List = list->Client->GetAllArchivesByState(aCompanyId, -9999999, false);
            return list;
        },
        [this, aDone](std::shared_ptr<TList>&& aList) {
            // The order matters: assigning FList can free the old records, so the model must let
            // go of them first.
            FModel->SetRows({});
            FList = std::move(aList);
            std::vector<TSaft*> rows;
            // The client may return no list at all; the grid is then empty and aDone is still
            // called.
            if (FList->List)
                for (TSaft* s : *FList->List) rows.push_back(s);
            FModel->SetRows(std::move(rows));
            if (aDone) aDone();
        },
        [this, aFailed](const QString& aText) {
            // Same order as after a successful load: the model is emptied before the records are
            // freed.
            FModel->SetRows({});
            FList.reset();
            if (aFailed) aFailed(aText);
        });
}

void TViewModelDigitalArchiveSearch::ExtratArchive(qint64 aSaftId, std::function<void(bool, const QString&)> aDone, TFailed aFailed) {
    struct TAnswer {
        bool Success = false;
        QString Message;
    };
    Tasks().Run(
        QStringLiteral("extract"),
        [aSaftId] {
            TAnswer a;
            const auto response = TDBClientSaft().ExtratArchive(qint32(aSaftId));
            // Without a response the answer keeps its defaults, so aDone gets false and an empty
            // message. A refusal by the server also arrives through aDone, with the server's
            // message; aFailed is for a task that failed.
            if (response) {
                a.Success = response->Success();
                a.Message = response->MessageX();
            }
            return a;
        },
        [aDone](TAnswer&& a) {
            if (aDone) aDone(a.Success, a.Message);
        },
        aFailed);
}
