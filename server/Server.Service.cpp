/*
 * Turns HTTP requests in the DataSnap REST form into calls of registered methods on the company
 * database, and turns results and errors into JSON replies. Handle checks the Basic credentials,
 * decodes path and body by the route's parameter list, finds the session, then checks rights and
 * runs the handler inside one store transaction. HandleReport decodes by the report catalogue and
 * answers with PDFs, or hands out digital archives; HandleUpdateFile serves files of one folder.
 * Calls share the session table under FSessionMutex and the guess limiter, whose counts are kept
 * in the sign-in log. A thread holding a TWorkerConnection uses that connection's store, other
 * threads the service's own.
 */
#include "Server.Service.h"

#include "DB.Json.Format.h"
#include "Rest.ReportRoutes.h"
#include "Rest.Routes.h"
#include "Server.Methods.h"
#include "Server.Report.h"
#include "Server.Permissions.h"
#include "Server.Rules.h"
#include "Server.Generic.h"
#include "DB.Json.Serializer.h"
#include "DB.Schema.Classes.h"
#include "Sys.Response.Test.h"
#include "Server.Report.Documents.h"
#include "Server.Report.Inventory.h"
#include "Server.Report.SalesMap.h"
#include "Server.MemberState.h"
#include "Server.PhotoArchive.h"
#include "methods/Server.Methods.Saft.h"
#include "Server.Seed.h"
#include "Sys.Deployment.h"
#include "Sys.JsonWriter.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSet>
#include <QRegularExpression>

#include <simdjson.h>

#include <cstring>

namespace {

// {"result":[<result>]} made in the result's own buffer: a list's answer can
// be hundreds of megabytes, and a prepend would copy it into fresh memory.
QByteArray WrappedResult(QByteArray aResult) {
    // The head is 11 bytes, so a 4-byte result "true" grows to 4 + 11 + 2 = 17 bytes:
    // {"result":[true]}.
    static constexpr char kHead[] = "{\"result\":[";
    static constexpr qsizetype kHeadSize = sizeof kHead - 1;
    const qsizetype n = aResult.size();
    aResult.resize(n + kHeadSize + 2);  // within the encoder's spare room
    char* d = aResult.data();
    // The result moves up before the head is written over its old place. Both ranges lie in one
    // buffer and can overlap, which memmove allows and memcpy does not.
    std::memmove(d + kHeadSize, d, size_t(n));
    std::memcpy(d, kHead, size_t(kHeadSize));
    std::memcpy(d + kHeadSize + n, "]}", 2);
    return aResult;
}

// ---------------------------------------------------------------- arguments

// The date-time text of the path and the body: "2024-03-01.0",
// "2024-03-01 14:05:09.120", "2024-03-01 14:05:09.5" (milliseconds without
// leading zeros); the entity form ("2024-03-01 14:05:09.120" or a date
// alone) reads the same.
bool ParseWireDateTime(const QString& aText, TDateTime& aOut) {
    const QString t = aText.trimmed();
    // An empty text is accepted and gives a default TDateTime; callers see success, not a bad
    // value.
    if (t.isEmpty()) {
        aOut = TDateTime();
        return true;
    }
    // The first blank parts date and time. Without one, timePart is empty and the milliseconds
    // hang on the date: "2024-03-01.0" gives the date "2024-03-01" and the milliseconds "0".
    QString datePart = t.section(QLatin1Char(' '), 0, 0);
    QString timePart = t.section(QLatin1Char(' '), 1);
    QString msPart;
    if (timePart.isEmpty()) {
        msPart = datePart.section(QLatin1Char('.'), 1);
        datePart = datePart.section(QLatin1Char('.'), 0, 0);
    } else {
        msPart = timePart.section(QLatin1Char('.'), 1);
        timePart = timePart.section(QLatin1Char('.'), 0, 0);
    }
    const QStringList d = datePart.split(QLatin1Char('-'));
    // Exactly three parts are needed, so a date with a leading minus, which splits into four, is
    // refused. isValid then turns away days the calendar lacks, such as 2023-02-29.
    if (d.size() != 3) return false;
    bool ok1, ok2, ok3;
    const int y = d[0].toInt(&ok1), mo = d[1].toInt(&ok2), da = d[2].toInt(&ok3);
    if (!ok1 || !ok2 || !ok3 || !QDate::isValid(y, mo, da)) return false;
    int h = 0, mi = 0, s = 0, ms = 0;
    if (!timePart.isEmpty()) {
        const QStringList tp = timePart.split(QLatin1Char(':'));
        if (tp.size() < 2 || tp.size() > 3) return false;
        // c starts true because the seconds may be left out: "14:05" has two parts and reads as
        // 14:05:00.
        bool a, b, c = true;
        h = tp[0].toInt(&a);
        mi = tp[1].toInt(&b);
        if (tp.size() == 3) s = tp[2].toInt(&c);
        if (!a || !b || !c || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return false;
    }
    if (!msPart.isEmpty()) {
        bool ok;
        // Read as a whole number and not as a fraction: ".5" is 5 ms, not 500. A four-digit part
        // such as ".1200" is over 999 and refuses the whole text.
        ms = msPart.toInt(&ok);
        if (!ok || ms < 0 || ms > 999) return false;
    }
    aOut = TDateTime::EncodeDateTime(y, mo, da, h, mi, s, ms);
    return true;
}

// Reads one decoded path value by its declared kind into the matching field of the TArg. A text
// that does not fit throws a 400 naming the parameter, so DecodeCall never passes on a half-read
// value.
TArg PathArg(const TRestRouteValue& p, const QString& aText) {
    TArg a;
    a.Kind = p.Kind;
    const QString name = QString::fromLatin1(p.Name);
    bool ok = true;
    // A path has no other way to say null, so the word stands for it. A String parameter is the
    // exception: there "null" is kept as text, since it may be a real value.
    if (aText == QLatin1String("null") && p.Kind != TRestKind::String) {
        a.Null = true;
        return a;
    }
    switch (p.Kind) {
    case TRestKind::Boolean:
        if (aText.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) a.Bool = true;
        else if (aText.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0) ok = false;
        break;
    case TRestKind::Int32: {
        // Read as 64 bits first and then checked against the 32-bit range, so 2147483648 is
        // refused and not wrapped to a negative number.
        const qint64 v = aText.toLongLong(&ok);
        ok = ok && v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
        a.Int = v;
        break;
    }
    case TRestKind::Int64: a.Int = aText.toLongLong(&ok); break;
    case TRestKind::Double: a.Dbl = aText.toDouble(&ok); break;
    case TRestKind::DateTime: ok = ParseWireDateTime(aText, a.Dt); break;
    case TRestKind::String: a.Text = aText; break;
    // DecodeCall stops taking path values at the first JSON parameter, so a JSON kind here would
    // be a wrong call and ends as a 400.
    case TRestKind::JSON: ok = false; break;
    }
    if (!ok) throw BadRequest(QStringLiteral("Valor inválido para o parâmetro %1.").arg(name));
    return a;
}

// The counterpart of PathArg for values from the body. The JSON types are strict: a number sent as
// a string is refused, where a path value is text by nature.
TArg BodyArg(const TRestRouteValue& p, simdjson::dom::element e) {
    TArg a;
    a.Kind = p.Kind;
    const QString name = QString::fromLatin1(p.Name);
    auto bad = [&] { return BadRequest(QStringLiteral("Valor inválido para o parâmetro %1.").arg(name)); };
    // JSON comes before the general null test because its text is kept even then: a null gives
    // Null set and Json holding "null". The text is copied out, so it outlives the parser that
    // owns the element.
    if (p.Kind == TRestKind::JSON) {
        a.Json = QByteArray::fromStdString(simdjson::minify(e));
        a.Null = e.is_null();
        return a;
    }
    if (e.is_null()) {
        a.Null = true;
        return a;
    }
    switch (p.Kind) {
    case TRestKind::Boolean:
        if (!e.is_bool()) throw bad();
        a.Bool = bool(e);
        break;
    case TRestKind::Int32:
    case TRestKind::Int64: {
        int64_t v;
        // A number written with a fraction, such as 3.0, is no integer to simdjson and fails here,
        // as does one beyond 64 signed bits. The reverse is allowed: get_double below takes 3 for
        // a Double.
        if (e.get_int64().get(v) != simdjson::SUCCESS) throw bad();
        if (p.Kind == TRestKind::Int32 && (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max()))
            throw bad();
        a.Int = v;
        break;
    }
    case TRestKind::Double: {
        double v;
        if (e.get_double().get(v) != simdjson::SUCCESS) throw bad();
        a.Dbl = v;
        break;
    }
    case TRestKind::String:
    case TRestKind::DateTime: {
        std::string_view v;
        if (e.get_string().get(v) != simdjson::SUCCESS) throw bad();
        a.Text = QString::fromUtf8(v.data(), qsizetype(v.size()));
        // Text keeps the string as it was sent, beside the parsed moment in Dt.
        if (p.Kind == TRestKind::DateTime && !ParseWireDateTime(a.Text, a.Dt)) throw bad();
        break;
    }
    case TRestKind::JSON: break;
    }
    return a;
}


// Percent-decoding of one path segment, as UTF-8.
QString DecodeSegment(const QByteArray& aRaw) { return QString::fromUtf8(QByteArray::fromPercentEncoding(aRaw)); }

// Checks a Basic header against the account name and a password made of the deployment's prefix
// followed by that name. A missing header, a text without a colon or a deployment that cannot give
// its prefix all count as a failed check, which the callers answer with 401.
bool CheckBasic(const QByteArray& aHeader, const QString& aAccount) {
    if (!aHeader.startsWith("Basic ")) return false;
    const QByteArray decoded = QByteArray::fromBase64(aHeader.mid(6).trimmed());
    // The first colon ends the user name; later ones belong to the password.
    const qsizetype colon = decoded.indexOf(':');
    if (colon < 0) return false;
    QString prefix;
    try {
        prefix = TSysDeployment::GetInstance().TransportPasswordPrefix();
    } catch (const ESysError&) {
        return false;
    }
    const QByteArray user = decoded.left(colon), password = decoded.mid(colon + 1);
    const QByteArray wantUser = aAccount.toUtf8(), wantPassword = (prefix + aAccount).toUtf8();
    // Differences are gathered with OR and judged at the end, so the loops do not stop at the
    // first wrong byte and the time taken does not tell where it is. The lengths go in first
    // because the loops compare only the shorter length: "abc" against "abcd" would otherwise
    // match.
    int diff = int(user.size() ^ wantUser.size()) | int(password.size() ^ wantPassword.size());
    for (qsizetype i = 0; i < qMin(user.size(), wantUser.size()); ++i) diff |= user[i] ^ wantUser[i];
    for (qsizetype i = 0; i < qMin(password.size(), wantPassword.size()); ++i) diff |= password[i] ^ wantPassword[i];
    return diff == 0;
}

QString SessionOfPragma(const QByteArray& aPragma) {
    const qsizetype at = aPragma.indexOf("dssession=");
    if (at < 0) return {};
    // 10 is the length of "dssession=".
    QByteArray rest = aPragma.mid(at + 10);
    const qsizetype comma = rest.indexOf(',');
    if (comma >= 0) rest.truncate(comma);
    return QString::fromLatin1(rest.trimmed());
}

// Builds a JSON object with one member, the message under aKey. The key is what a caller can tell
// cases apart by: an expired session and a refused right are both 403, but the first comes under
// "SessionExpired".
TServerReply ErrorReply(int aStatus, const QString& aMessage, const char* aKey = "error") {
    TServerReply r;
    r.Status = aStatus;
    QByteArray body;
    TJsonWriter w(body);
    w.BeginObject();
    w.Key(QLatin1StringView(aKey));
    w.String(aMessage);
    w.EndObject();
    r.Body = body;
    return r;
}

}  // namespace

// ---------------------------------------------------------------- the service

namespace {

// The longest delay is eight times the first: 250 ms leads to at most 2000 ms. A negative option
// counts as 0, which makes both limits 0.
TGuessLimits GuessLimitsOf(const TServerOptions& aOptions) {
    TGuessLimits l;
    l.SlowFirstMs = qMax(0, aOptions.SignInSlowMs);
    l.SlowMaxMs = l.SlowFirstMs * 8;
    return l;
}

}  // namespace

// The order matters. The deployment file is named before anything may read it, the store is opened
// before seeding, and the members' states are brought up to date before the service answers calls.
// The limiter gets its keeper and its kept counts last, once the sign-in log exists.
TVantorService::TVantorService(const TServerOptions& aOptions) : FOptions(aOptions), FGuesses(GuessLimitsOf(aOptions)) {
    FGuessClock.start();
    if (!FOptions.DeploymentFile.isEmpty()) TSysDeployment::GetInstance().SetFileName(FOptions.DeploymentFile);
    TServerMethods::All();  // a bad registration stops the start
    FStore = std::make_unique<TServerStore>(FOptions.Database);
    // Asked once and before seeding, since the photo archive below depends on whether the company
    // was new at the start.
    const bool isNew = FStore->IsNew();
    if (isNew && FOptions.Seed) {
        FSeededAt = DemoSeedTime(FOptions.DemoDay);
        // This week's Monday morning not come yet: the week before, so that
        // nothing of the demo lies after now.
        const TDateTime now = TDateTime::Now();
        // Only a moment less than seven days ahead is moved: one three hours from now becomes six
        // days and 21 hours ago. A demo day chosen further ahead stays as asked.
        if (FSeededAt > now && FSeededAt < now.AddDays(7)) FSeededAt = FSeededAt.AddDays(-7);
        SeedDemoCompany(*FStore, FOptions.DemoMembers, FSeededAt);
    }
    // A demo made in an earlier year issues in this year's numberings too.
    else if (FOptions.Seed) CarryDemoToNow(*FStore);
    // The demo's photo archive, beside a new demo company.
    if (isNew && FOptions.Seed && FOptions.Demo) ServerPhotoArchive::SeedDemoFolder(FOptions.FilesFolder);
    ApplyDueMemberStates();
    FSignInLog = std::make_unique<TSignInLog>(FOptions.Database);
    LoadTrustedSources();
    // The counts of failures and locks outlive a restart: kept with the log.
    TSignInLog* log = FSignInLog.get();
    // The lambda holds a plain pointer to the log, so the keeper has to be taken away before the
    // log is destroyed; the destructor does that. The second argument is the wall-clock time at
    // which the guess clock read zero, which links the limiter's own count to real time.
    FGuesses.SetKeeper([log](std::vector<std::pair<QString, QByteArray>> aStates) { log->KeepGuesses(std::move(aStates)); },
                       QDateTime::currentMSecsSinceEpoch() - GuessClock());
    LoadGuesses();
}

// Puts the kept counts back on the limiter's current clock. The constructor and ForgetCalls both
// use it, in each case after the limiter is empty.
void TVantorService::LoadGuesses() { FGuesses.Restore(FSignInLog->KeptGuesses(), GuessClock()); }

void TVantorService::LoadTrustedSources() {
    // Kept as moments of the store's clock; the limiter counts on its own.
    const qint64 wallNow = TDateTime::Now().Ms();
    // Two clocks are read together so that an age on one can be carried to the other. With the
    // wall clock at 1,000,000, a source kept at 940,000 and the guess clock at 5,000, the trust is
    // dated 5,000 - 60,000 = -55,000. Marks older than TrustMs are not asked for, and one dated
    // after now counts as made now.
    const qint64 now = GuessClock();
    for (const TSignInLog::TTrustedSource& t : FSignInLog->TrustedSources(wallNow - FGuesses.Limits().TrustMs))
        FGuesses.Trust(t.Login, t.Source, now - qMax<qint64>(0, wallNow - t.AtMs));
}

// Runs the due state changes once for each day of the store's clock, whichever call comes first.
// The day is tested without the lock so that ordinary calls pay almost nothing, and again under it
// because another thread may have done the work while this one waited.
void TVantorService::ApplyDueMemberStates() {
    TServerStore& store = CallStore();
    const qint64 today = store.Now().Date().toJulianDay();
    if (FDueStatesDay.load() == today) return;
    QMutexLocker lock(&FDueStatesMutex);
    if (FDueStatesDay.load() == today) return;
    store.Begin();
    try {
        ServerMemberState::ApplyDueStates(store);
        store.Commit();
    } catch (...) {
        // The day is not marked as done on a failure, so the next call tries again; the error goes
        // on to the caller.
        store.Rollback();
        throw;
    }
    // Set after the commit: a thread that sees today's date here can rely on the states being
    // stored.
    FDueStatesDay = today;
}

// Takes the keeper away before the members are destroyed, since it points into the sign-in log.
TVantorService::~TVantorService() { FGuesses.SetKeeper({}, 0); }

// Call it once the report server's port is known. FSeededAt is set only by a start that made the
// demo, so other starts just keep the port.
void TVantorService::SetReportPort(quint16 aPort) {
    FReportPort = aPort;
    // The demo made at this start: the archives it asked for, now that their
    // links can name the report server.
    if (!FSeededAt.IsZero()) ServerSaft::MakeAskedDemoArchives(FOptions, aPort, FSeededAt);
}

namespace {
// Which service and which store the current thread works for. They are set and cleared as a pair
// by TWorkerConnection, so a connection must be made and destroyed on the thread that uses it, and
// one thread holds one at a time.
thread_local TVantorService* tWorkerService = nullptr;
thread_local TServerStore* tWorkerStore = nullptr;
}  // namespace

// Opens a store of its own on the service's database and registers it for this thread; from then
// on CallStore hands it out here. The object owns the store, and the thread-local pointer merely
// borrows it.
TVantorService::TWorkerConnection::TWorkerConnection(TVantorService& aService)
    : FStore(std::make_unique<TServerStore>(aService.Options().Database, TServerStore::TOpen::Worker)) {
    tWorkerService = &aService;
    tWorkerStore = FStore.get();
}

TVantorService::TWorkerConnection::~TWorkerConnection() {
    // Cleared in the destructor's body, before FStore is destroyed, so CallStore cannot return a
    // store that is gone.
    tWorkerService = nullptr;
    tWorkerStore = nullptr;
}

// The service is compared too: with two services in one process, a worker of the first that calls
// the second gets the second's own store, not a connection to the wrong database.
TServerStore& TVantorService::CallStore() { return tWorkerService == this && tWorkerStore ? *tWorkerStore : *FStore; }

namespace {

// Four random 32-bit words from the system's generator give 128 bits. Each is padded to eight
// digits, so 1f becomes 0000001f and the id always has 32 characters.
QString NewSessionId() {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    QString id;
    for (quint32 w : words) id += QStringLiteral("%1").arg(w, 8, 16, QLatin1Char('0'));
    return id.toUpper();
}

}  // namespace

// Copies the given session, then sets its id, creation time and idle clock itself, whatever the
// copy held. The table and the caller share one object, so a call in progress keeps its session
// alive even when another thread removes it from the table.
std::shared_ptr<TServerSession> TVantorService::StartSession(const TServerSession& aSession) {
    auto session = std::make_shared<TServerSession>(aSession);
    session->Id = NewSessionId();
    session->Created = TDateTime::Now();
    session->Idle.start();
    QMutexLocker lock(&FSessionMutex);
    FSessions.insert(session->Id, session);
    return session;
}

// Tells whether the user has a session on a device other than aDeviceId. Sessions that carry no
// device id are passed over, as nothing can be said of where they are.
bool TVantorService::OtherDeviceHoldsSession(qint64 aUserXId, const QString& aDeviceId) const {
    QMutexLocker lock(&FSessionMutex);
    for (const auto& other : FSessions)
        if (other->UserXId == aUserXId && !other->DeviceId.isEmpty() && other->DeviceId != aDeviceId) return true;
    return false;
}

// Empties the table, so the next call with an old id is answered as an expired session.
void TVantorService::ExpireSessions() {
    QMutexLocker lock(&FSessionMutex);
    FSessions.clear();
}

// Drops what is held in memory about sessions, guesses and page anchors, then loads trust and
// counts again from what the log still has. The limiter is cleared before the reload, which would
// otherwise be wiped with it.
void TVantorService::ForgetCalls() {
    {
        QMutexLocker lock(&FSessionMutex);
        FSessions.clear();
    }
    FGuesses.Clear();
    FSignInLog->Forget();
    LoadTrustedSources();
    LoadGuesses();
    FPageAnchors.Clear();
}

int TVantorService::SessionCount() const {
    QMutexLocker lock(&FSessionMutex);
    return int(FSessions.size());
}

// Removes the user's sessions except aKeep and returns how many went. With an aKeep that is no
// session's id, they all go.
int TVantorService::EndSessionsOfUser(qint64 aUserXId, const QString& aKeep) {
    QMutexLocker lock(&FSessionMutex);
    int n = 0;
    for (auto it = FSessions.begin(); it != FSessions.end();) {
        if ((*it)->UserXId == aUserXId && (*it)->Id != aKeep) {
            // erase gives the next entry, so the iterator moves on in the other branch only; doing
            // both would skip an entry.
            it = FSessions.erase(it);
            ++n;
        } else {
            ++it;
        }
    }
    return n;
}

// The flag is changed under the same lock under which Handle reads it. An id that is no longer in
// the table changes nothing.
void TVantorService::PasswordChanged(const QString& aSessionId) {
    QMutexLocker lock(&FSessionMutex);
    if (const auto session = FSessions.value(aSessionId)) session->MustChangePassword = false;
}

// True when the session was there; ending the same one twice gives false the second time.
bool TVantorService::EndSession(const QString& aId) {
    QMutexLocker lock(&FSessionMutex);
    return FSessions.remove(aId) > 0;
}

// Lists as "Class.Method" the routes of the catalogue that have no handler, the ones Handle
// answers with 501.
QStringList TVantorService::UnservedMethods() {
    QStringList out;
    for (std::size_t i = 0; i < RestRouteCount(); ++i) {
        const TRestRoute& r = RestRoutes()[i];
        if (!TServerMethods::All().Resolve(r).Handler) out << QStringLiteral("%1.%2").arg(QString::fromLatin1(r.ServerClass), QString::fromLatin1(r.Method));
    }
    return out;
}

QStringList TVantorService::DemoLogins() { return DemoCompanyLogins(); }
QString TVantorService::DemoPassword() { return DemoCompanyPassword(); }

namespace {

// A decoded request. Args stands in the order of Route->Params, path values first and body values
// after, so one index serves both lists; CheckJsonInputs and HandleReport rely on that.
struct TDecodedCall {
    const TRestRoute* Route = nullptr;
    QString ServerClass, Method;
    QList<TArg> Args;
};

// Routing on the raw path (each segment percent-decoded after the split, an
// empty segment a value) and decoding of the inputs by kind: the path values
// up to the first JSON input, the body from it on. Throws EServerReply.
TDecodedCall DecodeCall(const TServerRequest& aRequest, const TRestRoute* (*aFind)(std::string_view, std::string_view)) {
    const QByteArray marker = "/datasnap/rest/";
    const qsizetype at = aRequest.Path.indexOf(marker);
    if (at < 0) throw EServerReply(404, QStringLiteral("Caminho desconhecido."));
    // For "/datasnap/rest/A/B/5/?x=1" the tail is "A/B/5/", which splits into A, B, 5 and an empty
    // piece. The query is cut before the split so that a slash in it adds no values.
    QByteArray tail = aRequest.Path.mid(at + marker.size());
    const qsizetype query = tail.indexOf('?');
    if (query >= 0) tail.truncate(query);
    QList<QByteArray> raw = tail.split('/');
    // One empty piece goes, not more: "A/B//" splits into A, B and two empty pieces, and the one
    // left is a real, empty value. "A/B/" is a call without values.
    if (raw.size() > 2 && raw.last().isEmpty()) raw.removeLast();  // the "/" after the last value
    if (raw.size() < 2 || raw.at(1).isEmpty()) throw EServerReply(404, QStringLiteral("Método em falta."));
    TDecodedCall call;
    call.ServerClass = DecodeSegment(raw.at(0));
    call.Method = DecodeSegment(raw.at(1));
    // A method name may come in double quotes; they are taken off after the percent-decoding,
    // where they first show. The length test keeps a lone quote from counting as both the opening
    // and the closing one.
    if (call.Method.size() >= 2 && call.Method.startsWith(QLatin1Char('"')) && call.Method.endsWith(QLatin1Char('"')))
        call.Method = call.Method.mid(1, call.Method.size() - 2);
    // Held in named variables because the string views passed to aFind point into them.
    const QByteArray cls = call.ServerClass.toUtf8(), meth = call.Method.toUtf8();
    call.Route = aFind(std::string_view(cls.constData(), size_t(cls.size())), std::string_view(meth.constData(), size_t(meth.size())));
    const QString name = call.ServerClass + QLatin1Char('.') + call.Method;
    if (!call.Route) throw EServerReply(404, QStringLiteral("Método desconhecido: %1").arg(name));
    const TRestRoute& route = *call.Route;
    if (aRequest.Verb != route.Verb)
        throw EServerReply(405, QStringLiteral("O método %1 pede %2.").arg(name, QString::fromLatin1(route.Verb)));

    // The first JSON parameter moves itself and those after it to the body, whatever their kind.
    // Kinds Int32, JSON, String give one path value and two body values.
    std::size_t pathCount = 0;
    while (pathCount < route.ParamCount && route.Params[pathCount].Kind != TRestKind::JSON) ++pathCount;
    const std::size_t bodyCount = route.ParamCount - pathCount;
    // Less the two segments for class and method. Too many values are refused as well as too few,
    // so a value is never dropped in silence.
    const qsizetype given = raw.size() - 2;
    if (given != qsizetype(pathCount))
        throw BadRequest(QStringLiteral("O método %1 recebe %2 valores no caminho; vieram %3.").arg(name).arg(pathCount).arg(given));
    for (std::size_t i = 0; i < pathCount; ++i) call.Args << PathArg(route.Params[i], DecodeSegment(raw.at(qsizetype(i) + 2)));
    if (bodyCount > 0) {
        // The elements point into the parser's memory, so the parser has to live until BodyArg has
        // copied what it needs.
        simdjson::dom::parser parser;
        simdjson::dom::element body;
        // simdjson reads past the end of its input and needs spare bytes there, which the padded
        // copy provides.
        const simdjson::padded_string padded(aRequest.Body.constData(), size_t(aRequest.Body.size()));
        if (parser.parse(padded).get(body) != simdjson::SUCCESS) throw BadRequest(QStringLiteral("Corpo do pedido inválido."));
        // One body parameter is the whole body. Several come as {"_parameters":[...]} in parameter
        // order, and the list must have exactly as many values as the route declares.
        if (bodyCount == 1) {
            call.Args << BodyArg(route.Params[pathCount], body);
        } else {
            simdjson::dom::array values;
            if (body["_parameters"].get_array().get(values) != simdjson::SUCCESS || values.size() != bodyCount)
                throw BadRequest(QStringLiteral("O método %1 recebe %2 valores no corpo.").arg(name).arg(bodyCount));
            std::size_t i = pathCount;
            for (simdjson::dom::element e : values) call.Args << BodyArg(route.Params[i++], e);
        }
    }
    return call;
}

// The class a JSON input names: an entity, a view record or the response
// record; null for one the catalogue leaves bare.
const TClassMeta* ContentMeta(const char* aName) {
    // By unit-qualified name ("DB.Schema.View.TAppVer"), and by the plain name
    // for a class the catalogue names without its unit (an entity before a
    // view record of the same name).
    static const auto byName = [] {
        // A later insert replaces an earlier one, so the order of the lists decides who owns a
        // plain name: entities come last and win over view records. Qualified names keep each
        // class reachable all the same.
        QHash<QByteArray, const TClassMeta*> m;
        for (const auto& list : {SchemaViewClasses(), SchemaViewRecordClasses(), SchemaEntityClasses()})
            for (const TClassMeta* c : list) {
                m.insert(QByteArray(c->Name), c);
                m.insert(c->QualifiedName().toLatin1(), c);
            }
        m.insert(QByteArray(TSysResponseTest::StaticMeta.Name), &TSysResponseTest::StaticMeta);
        m.insert(TSysResponseTest::StaticMeta.QualifiedName().toLatin1(), &TSysResponseTest::StaticMeta);
        return m;
    }();
    QByteArray name(aName);
    // The exact name first, then the part after the last dot: a name with a unit that is not in
    // the table still finds its class by "TClub" alone.
    if (const TClassMeta* exact = byName.value(name, nullptr)) return exact;
    if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0) name = name.mid(dot + 1);
    return byName.value(name, nullptr);
}

// What the decoder expected where a body went wrong, in the words a caller
// reads; the decoder's texts that are already Portuguese are kept.
QString DecodeExpectation(const QString& aDecoderText) {
    struct TExpect {
        const char* Says;
        const char* Expected;
    };
    // Searched from the top, and the first text contained in the message decides.
    static const TExpect kExpected[] = {
        {"(List)", "espera-se uma lista."},
        {"\"$type\" not specified", "espera-se um registo com a sua classe (\"$type\")."},
        {"(Boolean)", "espera-se um valor lógico (true ou false)."},
        {"valid boolean value", "espera-se um valor lógico (true ou false)."},
        {"(TDateTime)", "espera-se uma data."},
        {"valid integer value", "espera-se um número."},
        {"valid floating point value", "espera-se um número."},
        {"Referenced object not found", "o registo refere um objeto que não existe no pedido."},
    };
    // "(Instance): TClub is not a TMember"
    static const QRegularExpression kOtherClass(QStringLiteral("\\(Instance\\): (\\w+) is not a (\\w+)"));
    // Tried before the plain "(Instance)" test, which would match the same text and lose the two
    // names. "(Instance): TClub is not a TMember" becomes "espera-se um registo TMember, não
    // TClub."
    if (const QRegularExpressionMatch m = kOtherClass.match(aDecoderText); m.hasMatch())
        return QStringLiteral("espera-se um registo %1, não %2.").arg(m.captured(2), m.captured(1));
    if (aDecoderText.contains(QLatin1String("(Instance)"))) return QStringLiteral("espera-se um registo.");
    for (const TExpect& e : kExpected)
        if (aDecoderText.contains(QLatin1String(e.Says))) return QString::fromUtf8(e.Expected);
    // Range, depth and syntax errors are worded in Portuguese already.
    if (aDecoderText.startsWith(QLatin1String("O ")) || aDecoderText.startsWith(QLatin1String("JSON inválido"))) return aDecoderText;
    // Reached by a text that no rule above knows; its own words are not shown to the caller.
    return QStringLiteral("o valor não é do tipo esperado.");
}

// The shared decode step: every JSON input is read as the class (or list of
// it) the catalogue gives it before any handler runs, so a body of the wrong
// shape (a string for a number, a number out of range, a list for an
// object) is a 400 saying what was expected, and nothing is written.
void CheckJsonInputs(const TDecodedCall& aCall) {
    const TRestRoute& r = *aCall.Route;
    for (int i = 0; i < aCall.Args.size() && i < int(r.ParamCount); ++i) {
        const TRestRouteValue& p = r.Params[i];
        const TArg& a = aCall.Args.at(i);
        // A null has no shape to check and is left to the handler.
        if (p.Kind != TRestKind::JSON || a.Null) continue;
        // A record the catalogue leaves bare is the class its server class keeps (TSMEntity: TEntity).
        const QByteArray method(r.Method);
        // Limited to the first parameter of the saving and deleting methods; a bare JSON input
        // elsewhere has no known class and passes unchecked.
        const bool keptRecord = !*p.ContentClass && i == 0 && (method == "SaveUpdate" || method == "Delete" || method.startsWith("SaveUserX"));
        const TClassMeta* cls = keptRecord ? ServerClassEntity(r.ServerClass) : *p.ContentClass ? ContentMeta(p.ContentClass) : nullptr;
        // An input that has no class in the tables, or that names a ContentOf, is skipped here.
        if (!cls || *p.ContentOf) continue;
        const QString name = QString::fromLatin1(p.Name);
        try {
            // The decoded objects are dropped; the step is run for the exceptions it raises.
            TDBJsonDecoder decoder;
            const TJSONValue value(a.Json);
            if (p.List) {
                TDBList<TDBObject> list;
                decoder.DecodeList(value, *cls, list);
            } else {
                const QByteArray t = a.Json.trimmed();
                // The first character settles whether this is an object, so a list or a bare
                // number gets a message naming the expected class.
                if (!t.startsWith('{'))
                    throw BadRequest(QStringLiteral("Valor inválido para o parâmetro %1: espera-se um objeto %2.").arg(name, cls->ClassName()));
                decoder.Decode(value, *cls);
            }
        } catch (const EServerReply&) {
            // The refusal just above is already worded for the caller, so it passes before the
            // ESysError branch can reword it.
            throw;
        } catch (const ESysError& e) {
            // The decoder's own words are for the log; the caller reads what was expected.
            qWarning().noquote() << "vantor-server:" << QString::fromLatin1(r.ServerClass) + '.' + QString::fromLatin1(r.Method) << name
                                 << e.Message().simplified();
            throw BadRequest(QStringLiteral("Valor inválido para o parâmetro %1: %2").arg(name, DecodeExpectation(e.Message())));
        }
    }
}

// DecodeCall takes a plain function pointer; these two give it the application's catalogue or the
// report server's.
const TRestRoute* FindAppRoute(std::string_view c, std::string_view m) { return FindRestRoute(c, m); }
const TRestRoute* FindReportRoute(std::string_view c, std::string_view m) { return FindReportRestRoute(c, m); }

}  // namespace

namespace {

// The mutex and the hook below are statics inside functions, made at first use. They belong to the
// process, so one hook serves all services in it.
QMutex& BeforeCallMutex() {
    static QMutex mutex;
    return mutex;
}

std::shared_ptr<const TVantorService::TBeforeCall>& BeforeCallHook() {
    static std::shared_ptr<const TVantorService::TBeforeCall> hook;
    return hook;
}

}  // namespace

const QStringList& TVantorService::PasswordChangeMethods() {
    // The sign-in screen refreshes its settings (the version, then the
    // values), reads the clubs and the club it opens, then sends the change.
    static const QStringList methods{QStringLiteral("TSMUserX.ChangePassword"), QStringLiteral("TSMSetting.GetMaxRecVersion"),
                                     QStringLiteral("TSMSetting.GetAll"), QStringLiteral("TSMClub.GetAll"), QStringLiteral("TSMClub.Get")};
    return methods;
}

// An empty function removes the hook. A call that already took the old one keeps it alive through
// its shared pointer until it is done.
void TVantorService::SetBeforeCall(TBeforeCall aHook) {
    QMutexLocker lock(&BeforeCallMutex());
    BeforeCallHook() = aHook ? std::make_shared<const TBeforeCall>(std::move(aHook)) : nullptr;
}

namespace {

// What a login that must change its password may still call: methods open to anyone, the whole of
// TSMSession, and the names in PasswordChangeMethods, compared exactly as "Class.Method".
bool ServesPasswordChange(const TServerMethods::TResolved& aResolved, const QString& aServerClass, const QString& aMethod) {
    static const QSet<QString> served(TVantorService::PasswordChangeMethods().cbegin(), TVantorService::PasswordChangeMethods().cend());
    return aResolved.Access.Who() == TAccessRule::TWho::Anyone || aServerClass == QLatin1String("TSMSession") ||
           served.contains(aServerClass + QLatin1Char('.') + aMethod);
}

TServerReply MustChangePasswordReply() { return ErrorReply(403, QStringLiteral("Tem de alterar a sua senha antes de continuar.")); }

}  // namespace

// The checks go from the cheapest to the dearest: credentials, route, session, password change,
// handler, and then, within the transaction, rights and input shapes. Errors thrown on the way
// become replies in the catch list at the end.
TServerReply TVantorService::Handle(const TServerRequest& aRequest) {
    if (!CheckBasic(aRequest.Authorization, FOptions.Account))
        return ErrorReply(401, QStringLiteral("Credenciais de acesso ao servidor inválidas."));
    // The connection test needs no session.
    if (aRequest.Path.contains("/datasnap/rest/DSAdmin/GetPlatformName/") || aRequest.Path.endsWith("/datasnap/rest/DSAdmin/GetPlatformName")) {
        TServerReply r;
        r.Body = "{\"result\":[" + JsonString(QStringLiteral("Linux")) + "]}";
        return r;
    }
    try {
        // What the call counted of guesses is written before it is answered
        // (once its own transaction has ended: it may hold the write lock).
        struct TGuessesWritten {
            // Declared first in the try block, so it is destroyed last there. Its destructor runs
            // on a plain return and on a throw alike, before the catch branches build their reply.
            TSignInLog& Log;
            ~TGuessesWritten() { Log.WaitForGuesses(); }
        } guessesWritten{*FSignInLog};
        // The first call of a day, whatever it asks, finds the members'
        // states of that day.
        ApplyDueMemberStates();
        TDecodedCall call = DecodeCall(aRequest, &FindAppRoute);
        std::shared_ptr<const TBeforeCall> before;
        {
            QMutexLocker lock(&BeforeCallMutex());
            // The pointer is copied under the lock and called after it is released, so a slow hook
            // does not hold up other calls and may itself set a new hook.
            before = BeforeCallHook();
        }
        if (before) (*before)(call.ServerClass, call.Method);
        const TServerMethods::TResolved& method = TServerMethods::All().Resolve(*call.Route);
        std::shared_ptr<TServerSession> session;
        bool mustChangePassword = false;
        {
            QMutexLocker lock(&FSessionMutex);
            // In milliseconds: 30 minutes are 1,800,000.
            const qint64 idleLimit = qint64(FOptions.SessionMinutes) * 60000;
            // The others' idle time is looked at now and then, not at every call.
            if (!FSessionSweep.isValid() || FSessionSweep.hasExpired(1000)) {
                // At most about once a second, since it walks the whole table under the lock that
                // every call needs.
                for (auto it = FSessions.begin(); it != FSessions.end();) {
                    if ((*it)->Idle.hasExpired(idleLimit)) it = FSessions.erase(it);
                    else ++it;
                }
                FSessionSweep.start();
            }
            const QString id = SessionOfPragma(aRequest.Pragma);
            session = FSessions.value(id);
            // The caller's own session is tested at each call, because the sweep may not have run
            // since it ran out.
            if (session && session->Idle.hasExpired(idleLimit)) {
                FSessions.remove(id);
                session.reset();
            }
            if (session) {
                session->Idle.restart();
                // Copied while the lock is held, as PasswordChanged may write the flag from
                // another thread.
                mustChangePassword = session->MustChangePassword;
            }
        }
        if (!session && method.Access.Who() != TAccessRule::TWho::Anyone)
            return ErrorReply(403, QStringLiteral("Session has expired"), "SessionExpired");
        if (mustChangePassword && !ServesPasswordChange(method, call.ServerClass, call.Method)) return MustChangePasswordReply();
        // Tested after the session and the password rule, so a caller who fails those is not told
        // whether the method is served.
        if (!method.Handler)
            return ErrorReply(501, QStringLiteral("Método ainda não disponível no servidor local: %1.%2").arg(call.ServerClass, call.Method));

        TServerReply reply;
        TServerStore& store = CallStore();
        TCallContext context(*this, store, *call.Route, call.Args, session, reply);
        context.Source = aRequest.Peer;
        // Reading methods run in a transaction too; method.Writes tells the store which kind to
        // begin.
        store.Begin(method.Writes);
        QByteArray result;
        // The club's keys of outside services are read out only where their
        // answers may hold them (Server.Permissions.h).
        struct TServiceKeysScope {
            // The store outlives the call and serves the next one on this thread, so what is
            // switched on for this caller is switched off on every way out.
            TServerStore& Store;
            ~TServiceKeysScope() { Store.SetReadServiceKeys(false); }
        } keys{store};
        store.SetReadServiceKeys(ServerPermissions::MayReadServiceKeys(context));
        try {
            {
                // This scope, the answer's and the read scope end with the inner block. The
                // activation of members and the commit after it therefore run without the caller's
                // limits on reading.
                TCallWriteScope rules(context);
                // Who may call, before anything is read: the method's rule and
                // the rules of the record classes it reaches; then what it was sent.
                CheckAccess(method.Access, context);
                // The rules of the record classes are asked of staff alone; for other callers the
                // method's own rule and the checks below decide.
                if (context.IsStaff())
                    for (const TAccessRule& r : method.ClassRules) CheckAccess(r, context);
                ServerPermissions::CheckClubArguments(context, method.Writes);
                // After the access checks, so a caller without the right is refused as such and
                // learns nothing of what the body should have been.
                CheckJsonInputs(call);
                if (method.SentCheck) method.SentCheck(context);
                TAnswerScope answer(context, method.OwnRule);
                // What the handler reads, it reads through the store's guard:
                // its login's denied clubs and the fields it may not read are
                // out of reach whatever SQL it runs.
                struct TReadScopeOfCall {
                    TServerStore& Store;
                    ~TReadScopeOfCall() { Store.ClearReadScope(); }
                } reads{store};
                // Set after the checks and just before the handler, so the guard covers the
                // handler's reads. Without a scope for this caller the store is left as it was.
                if (const auto scope = ServerPermissions::ReadScopeOf(context)) store.SetReadScope(*scope);
                result = method.Handler(context);
            }
            // Whatever the call settled (a sale, a debit, a payment link's
            // answer), a pending member whose first quota it was is active
            // now: the server's own consequence, whoever the caller is.
            if (method.Writes) ServerMemberState::ActivatePaidMembers(store, session ? session->UserXId : 0);
            // The handler's changes and the activations they led to are stored together or not at
            // all.
            store.Commit();
        } catch (...) {
            // Undoes the whole call, then passes the error on to the outer list, where it becomes
            // a status.
            store.Rollback();
            store.TrimStatementCache();
            throw;
        }
        store.TrimStatementCache();
        // The handler's result replaces whatever it left in reply.Body; the reply's other fields
        // stay as it set them.
        reply.Body = WrappedResult(std::move(result));
        return reply;
    } catch (const EServerReply& e) {
        // The first matching branch wins, so the particular classes stand above ESysError and
        // std::exception. A general one placed higher would turn a refused or wrong input into a
        // 500.
        return ErrorReply(e.Status(), e.Message());
    } catch (const EStoreDeniedError& e) {
        return ErrorReply(403, e.Message());
    } catch (const EStoreInputError& e) {
        return ErrorReply(400, e.Message());
    } catch (const EStoreUniqueError& e) {
        return ErrorReply(409, e.Message());
    } catch (const EStoreForeignKeyError& e) {
        // A row still referenced, or a link to one that is gone: the request
        // conflicts with what is stored.
        return ErrorReply(409, e.Message());
    } catch (const EDBJsonError& e) {
        return ErrorReply(400, e.Message());
    } catch (const EConvertError& e) {
        return ErrorReply(400, e.Message());
    } catch (const ERangeError& e) {
        return ErrorReply(400, e.Message());
    } catch (const ESysError& e) {
        return ErrorReply(500, e.Message());
    } catch (const std::exception& e) {
        return ErrorReply(500, QString::fromUtf8(e.what()));
    }
}

// Three kinds of request share the Basic check: archive downloads, the connection test and
// reports. Only the archive looks for a session and opens a transaction here.
TServerReply TVantorService::HandleReport(const TServerRequest& aRequest) {
    if (!CheckBasic(aRequest.Authorization, FOptions.Account))
        return ErrorReply(401, QStringLiteral("Credenciais de acesso ao servidor inválidas."));
    // A digital archive: the credentials, then a live session of the
    // application server whose login holds the archive's permission; its
    // address alone opens nothing.
    if (aRequest.Path.startsWith("/arquivo/")) {
        if (aRequest.Verb != "GET") return ErrorReply(405, QStringLiteral("O arquivo digital só pode ser descarregado."));
        std::shared_ptr<TServerSession> session;
        {
            QMutexLocker lock(&FSessionMutex);
            const QString id = SessionOfPragma(aRequest.Pragma);
            // The same idle rule as in Handle, and a download counts as activity. An unknown or
            // expired session goes on as null, and RequireArchiveAccess decides on it.
            session = FSessions.value(id);
            if (session && session->Idle.hasExpired(qint64(FOptions.SessionMinutes) * 60000)) {
                FSessions.remove(id);
                session.reset();
            }
            if (session) session->Idle.restart();
            // No exceptions here, unlike in Handle: an archive has no part in changing a password.
            if (session && session->MustChangePassword) return MustChangePasswordReply();
        }
        // An archive address is in no catalogue, but a call context needs a route, so the one of
        // the application method for archives is used.
        const TRestRoute* route = FindRestRoute("TSMSaft", "ExtratArchive");
        if (!route) return ErrorReply(500, QStringLiteral("O arquivo digital não está disponível neste servidor."));
        TServerReply r;
        TServerStore& store = CallStore();
        const QList<TArg> none;
        TCallContext context(*this, store, *route, none, session, r);
        context.Source = aRequest.Peer;
        try {
            // The transaction covers the access check alone. It is over before the file is read,
            // so a large archive does not keep it open.
            store.Begin(false);
            try {
                ServerSaft::RequireArchiveAccess(context, aRequest.Path);
                store.Commit();
            } catch (...) {
                store.Rollback();
                throw;
            }
        } catch (const EServerReply& e) {
            return ErrorReply(e.Status(), e.Message());
        } catch (const std::exception& e) {
            return ErrorReply(500, QString::fromUtf8(e.what()));
        }
        if (!ServerSaft::ArchiveDownload(FOptions.FilesFolder, aRequest.Path, r.Body))
            return ErrorReply(404, QStringLiteral("O arquivo não existe."));
        r.ContentType = "application/zip";
        return r;
    }
    if (aRequest.Path.contains("/datasnap/rest/DSAdmin/GetPlatformName")) {
        TServerReply r;
        r.Body = "{\"result\":[" + JsonString(QStringLiteral("Linux")) + "]}";
        return r;
    }
    try {
        const TDecodedCall call = DecodeCall(aRequest, &FindReportRoute);
        // Each argument as a name and a text for printing: 12.5 becomes "12.50" and true becomes
        // "Sim".
        QList<TReportValue> values;
        for (int i = 0; i < call.Args.size(); ++i) {
            const TArg& a = call.Args.at(i);
            TReportValue v;
            v.Name = QString::fromLatin1(call.Route->Params[i].Name);
            switch (a.Kind) {
            case TRestKind::Boolean: v.Text = a.Bool ? QStringLiteral("Sim") : QStringLiteral("Não"); break;
            case TRestKind::Int32:
            case TRestKind::Int64: v.Text = QString::number(a.Int); break;
            case TRestKind::Double: v.Text = QString::number(a.Dbl, 'f', 2); break;
            case TRestKind::DateTime: v.Text = DBJsonFormat::DateTimeToText(a.Dt); break;
            case TRestKind::String: v.Text = a.Text; break;
            case TRestKind::JSON: v.Json = a.Json; break;
            }
            // After the switch, so that a null shows as "-" and not as the zero or the empty text
            // its field holds.
            if (a.Null) v.Text = QStringLiteral("-");
            values << v;
        }
        // Documents and cash reports have layouts of their own; the rest a listing of what came.
        QByteArray json;
        // Used when the report has no aDocPrintModelType parameter.
        int model = 1;
        QString currency;
        for (int i = 0; i < call.Args.size(); ++i) {
            const QByteArray name = call.Route->Params[i].Name;
            // The first JSON argument is taken as the report's content; later ones are seen only
            // in the plain listing.
            if (call.Args.at(i).Kind == TRestKind::JSON && json.isEmpty()) json = call.Args.at(i).Json;
            if (name == "aDocPrintModelType") model = int(call.Args.at(i).Int);
            if (name == "aCurrencyCode") currency = call.Args.at(i).Text;
        }
        const bool inventory = call.ServerClass == QLatin1String("TSMReportInventory") && call.Method == QLatin1String("GetInventory");
        // The inventory is laid out from the typed arguments, the sales map from the printed
        // values, and the others from the JSON content. An empty result means there is no layout,
        // and ReportPdf then lists the values under the method's name.
        std::optional<QByteArray> laidOut =
            inventory ? InventoryReportPdf(call.Args) : LaidOutReportPdf(call.ServerClass, call.Method, json, model, currency);
        if (call.ServerClass == QLatin1String("TSMReportSalesMap") && call.Method == QLatin1String("GetSalesMap")) laidOut = SalesMapReportPdf(values);
        const QByteArray pdf = laidOut ? *laidOut : ReportPdf(call.ServerClass + QLatin1Char('.') + call.Method, values);
        TServerReply reply;
        reply.Body = "{\"result\":[" + ReportResponseJson(pdf) + "]}";
        return reply;
    } catch (const EServerReply& e) {
        // A refusal keeps its own status; the two branches below answer 500.
        return ErrorReply(e.Status(), e.Message());
    } catch (const ESysError& e) {
        return ErrorReply(500, e.Message());
    } catch (const std::exception& e) {
        return ErrorReply(500, QString::fromUtf8(e.what()));
    }
}

// Finds a file under the update folder and returns its whole content, read into memory. A missing
// folder option, a bad path and a file that cannot be opened all give 404.
TServerReply TVantorService::HandleUpdateFile(const QByteArray& aPath) const {
    TServerReply r;
    r.ContentType = "application/octet-stream";
    if (FOptions.UpdateFolder.isEmpty()) return ErrorReply(404, QStringLiteral("Sem pasta de atualizações."));
    const QString rel = QString::fromUtf8(QByteArray::fromPercentEncoding(aPath)).section(QLatin1Char('?'), 0, 0);
    // Empty parts are dropped, so the leading slash does not make the path absolute: "/a//b.txt"
    // becomes "a/b.txt".
    const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Checked after the percent-decoding, so "%2e%2e" is seen as "..".
    for (const QString& p : parts)
        if (p == QLatin1String("..") || p == QLatin1String(".") || p.contains(QLatin1Char('\\')))
            return ErrorReply(404, QStringLiteral("Ficheiro desconhecido."));
    // canonicalFilePath resolves symbolic links and is empty for a path that does not exist, hence
    // the two empty tests below.
    const QString base = QFileInfo(FOptions.UpdateFolder).canonicalFilePath();
    const QString file = QFileInfo(QDir(base).filePath(parts.join(QLatin1Char('/')))).canonicalFilePath();
    // Compared after links are resolved, so a link that leads out of the folder is refused. The
    // slash matters: without it "/srv/upd2/x" would pass as lying in "/srv/upd".
    if (base.isEmpty() || file.isEmpty() || !file.startsWith(base + QLatin1Char('/')) || !QFileInfo(file).isFile())
        return ErrorReply(404, QStringLiteral("Ficheiro desconhecido."));
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return ErrorReply(404, QStringLiteral("Ficheiro desconhecido."));
    r.Body = f.readAll();
    if (file.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) r.ContentType = "text/plain; charset=UTF-8";
    return r;
}
