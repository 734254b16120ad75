#pragma once
// One call of the application server as a method handler sees it: the
// decoded inputs, the caller (session, login, role) and the store of the
// worker that runs it, inside the call's transaction. Also the small pieces
// every handler needs to answer (JSON of entities, response records).
//
// A handler is a plain function: QByteArray Handler(TCallContext&). It
// returns the JSON that goes inside {"result":[ ... ]}, and throws
// EServerReply to answer an HTTP error (any other ESysError is a 500). The
// dispatcher has already checked the method's access rule, opened the
// transaction (commit when the handler returns, roll back when it throws)
// and, but for the sign-in, found a live session.

#include "DB.Object.h"
#include "DB.SchemaEnum.h"
#include "Rest.Routes.h"
#include "Sys.DateTime.h"
#include "Sys.Exceptions.h"
#include "Sys.VarPermissions.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class TServerStore;
class TVantorService;
struct TClassMeta;
struct TServerReply;

// An error answered to the client: the HTTP status and the text of "error".
class EServerReply : public ESysError {
public:
    EServerReply(int aStatus, const QString& aMessage) : ESysError(aMessage), FStatus(aStatus) {}
    int Status() const { return FStatus; }

private:
    int FStatus;
};

// What a session may reach follows from whom it signed in (the class of the
// login's party), not from the program it says it is.
enum class TCallerKind { Staff, Member, Other };

struct TServerSession {
    QString Id;
    qint64 UserXId = 0;
    qint64 EntityId = 0;
    QString Email;
    TCallerKind Kind = TCallerKind::Other;
    int ModuleId = -1;
    QString DeviceId;
    TDateTime Created;
    QElapsedTimer Idle;
    // Signed in with a password it must change: nothing but the change until
    // it does (read and written under the service's lock of its sessions).
    bool MustChangePassword = false;
};

// Who may call a method. Every method has one, declared with its handler.
class TAccessRule {
public:
    enum class TWho : quint8 {
        Anyone,      // no session needed (the sign-in)
        Session,     // any live session; the handler keeps the caller to its own records
        BackOffice,  // a session of a member of staff
        Working,     // staff whose permissions leave at least one screen (a login denied every screen writes nothing)
        Screen,      // staff whose screen permissions allow Screen()
        AnyScreen,   // staff whose screen permissions allow one of Screens()
        Manager,     // staff with the manager's role (and, when ScreenId() is set, that screen)
        Support,     // the installation's support login (a deployment setting)
        Nobody,      // no one, through this way
    };
    // A record of the caller's own that a member (or any session) may reach
    // through a back-office method: the path value at OwnArg() is its party's
    // key, its login's key or its login's e-mail.
    enum class TOwn : quint8 { None, Entity, Login, Email };

    static constexpr TAccessRule Anyone() { return TAccessRule(TWho::Anyone); }
    static constexpr TAccessRule AnySession() { return TAccessRule(TWho::Session); }
    static constexpr TAccessRule BackOffice() { return TAccessRule(TWho::BackOffice); }
    static constexpr TAccessRule Working() { return TAccessRule(TWho::Working); }
    static constexpr TAccessRule Screen(quint16 aPermission) { return TAccessRule(TWho::Screen, aPermission); }
    // A class several screens write (up to three).
    static constexpr TAccessRule AnyScreen(quint16 aFirst, quint16 aSecond, quint16 aThird = 0) {
        TAccessRule r(TWho::AnyScreen, aFirst);
        r.FScreens[1] = aSecond;
        r.FScreens[2] = aThird;
        return r;
    }
    static constexpr TAccessRule Manager(quint16 aPermission = 0) { return TAccessRule(TWho::Manager, aPermission); }
    static constexpr TAccessRule Support() { return TAccessRule(TWho::Support); }
    static constexpr TAccessRule Nobody() { return TAccessRule(TWho::Nobody); }
    constexpr TAccessRule OrOwn(TOwn aWhat, int aArg) const {
        TAccessRule r = *this;
        r.FOwn = aWhat;
        r.FOwnArg = aArg;
        return r;
    }

    // A company-wide record: besides the rule, only a login denied none of
    // the clubs (aRefusal: why another is refused, after "Acesso negado: ").
    constexpr TAccessRule ForEveryClub(const char* aRefusal) const {
        TAccessRule r = *this;
        r.FEveryClub = aRefusal;
        return r;
    }
    constexpr const char* EveryClubRefusal() const { return FEveryClub; }

    constexpr TWho Who() const { return FWho; }
    constexpr quint16 ScreenId() const { return FScreens[0]; }
    // The screens of the rule (Screen, AnyScreen, Manager's), zeros left out.
    QList<quint16> Screens() const {
        QList<quint16> out;
        for (quint16 s : FScreens)
            if (s) out << s;
        return out;
    }
    constexpr TOwn Own() const { return FOwn; }
    constexpr int OwnArg() const { return FOwnArg; }

private:
    constexpr explicit TAccessRule(TWho aWho, quint16 aScreen = 0) : FWho(aWho), FScreens{aScreen, 0, 0} {}
    TWho FWho;
    quint16 FScreens[3];
    TOwn FOwn = TOwn::None;
    int FOwnArg = 0;
    const char* FEveryClub = nullptr;
};

// One decoded input.
struct TArg {
    TRestKind Kind = TRestKind::String;
    bool Null = false;
    QString Text;
    qint64 Int = 0;
    double Dbl = 0;
    bool Bool = false;
    TDateTime Dt;
    QByteArray Json;  // JSON kind: the value's text
};

struct TCallContext {
    TCallContext(TVantorService& aService, TServerStore& aStore, const TRestRoute& aRoute, const QList<TArg>& aArgs,
                 std::shared_ptr<TServerSession> aSession, TServerReply& aReply)
        : Service(aService), Store(aStore), Route(aRoute), Args(aArgs), Session(std::move(aSession)), Reply(aReply) {}

    TVantorService& Service;
    TServerStore& Store;  // the worker's connection, inside the call's transaction
    const TRestRoute& Route;
    const QList<TArg>& Args;
    std::shared_ptr<TServerSession> Session;  // null only for the sign-in
    TServerReply& Reply;
    // The client's address (empty for a call made in-process).
    QString Source;

    const TArg& Arg(int i) const { return Args.at(i); }
    // The caller's login, read when first asked (so a change of role or of
    // permissions counts at once).
    QString Role();
    QString DeniedRolesUI();
    bool IsStaff() const { return Session && Session->Kind == TCallerKind::Staff; }
    bool IsManager();
    // Whether the login is the installation's support login.
    bool IsSupport() const;
    // Whether the login is one the deployment names as an access gateway's
    // (the door's devices sign in with it; no one else reaches the door).
    bool IsAccessGateway() const;
    // Whether a staff caller's screen permissions allow the screen.
    bool ScreenAllowed(quint16 aPermission);
    // Whether they allow at least one screen of the catalogue.
    bool HoldsAnyScreen();
    // The clubs a staff login may not work on: its own list of denied clubs
    // and the clubs of other companies than its own. Anyone else (a member,
    // the sign-in) denies none here: their methods keep them to their own.
    bool ClubDenied(qint64 aClubId);
    // Whether the login denies some club the server holds.
    bool DeniesSomeClub();
    // Those clubs' keys.
    QList<qint64> DeniedClubs();
    // The class of a party (PartyClass), looked up once per call.
    const TClassMeta* PartyClassOf(qint64 aEntityId);

private:
    void ReadLogin();
    void ReadClubs();
    bool FLoginRead = false, FClubsRead = false;
    QString FRole, FDeniedRolesUI;
    QList<qint64> FDeniedClubs;
    TDeniedIds FDeniedScreens;  // the effective list's ids, read with the login
    QHash<qint64, const TClassMeta*> FParties;
};

using TServerHandler = QByteArray (*)(TCallContext&);

// Throws EServerReply(403) with the reason when the caller may not make the call.
void CheckAccess(const TAccessRule& aRule, TCallContext& c);
// Whether the rule lets the caller through (a record nested in an answer: no
// path value of its own counts).
bool Allows(const TAccessRule& aRule, TCallContext& c);
// The same for a screen permission or the manager's role a handler needs
// for what it was sent (e.g. whose login it saves).
void RequireScreen(TCallContext& c, quint16 aPermission);
void RequireManager(TCallContext& c);

// ---------------------------------------------------------------- answers

EServerReply BadRequest(const QString& aText);
QByteArray JsonString(const QString& aText);
QByteArray JsonOf(const TDBObject* aObject);
QByteArray JsonOfList(const QList<TDBObject*>& aObjects);
QByteArray DateTimeResult(TDateTime aValue);
// A response record (the answer of saves and of most commands).
QByteArray ResponseRecord(bool aSuccess, TSysCRUDOperation aDone, qint64 aId, const QString& aMessage = QString());

// ---------------------------------------------------------------- classes

// The entity class of a catalogue content class; a 500 when unknown.
const TClassMeta& EntityClassOf(const char* aContentClass);
// An entity class by name that must exist.
const TClassMeta& Meta(const char* aName);
bool IsEntityContent(const TRestRouteValue& aValue);
// Whether a party class is one of the staff's.
bool IsStaffClass(const TClassMeta& aClass);
// Whether an e-mail is one the deployment names for the door's gateway
// (AccessGatewayLogins), whatever its case and blanks.
bool IsAccessGatewayAddress(const QString& aEmail);
// The class of a party (its most derived); null when there is none.
const TClassMeta* PartyClass(TServerStore& aStore, qint64 aEntityId);
