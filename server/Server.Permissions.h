#pragma once
// Who may read, write and delete each record class: one table for every way
// into the server. A method that reaches a class by its catalogue entry (the
// class it answers, a view of it, a record it is sent, the class its server
// class keeps) asks the class's rule before its handler runs, the generic
// methods and the bespoke ones alike; a staff member's screen permissions
// are the ones the screens ask, so a screen and its calls agree. Records
// nested in an answer follow the same rule: one the caller may not read is
// left as a reference. A class without a row is refused to everyone.
//
// A member's or another program's session reaches what a method's own rule
// lets it (its own records): the rules of the table are staff permissions.
// A few methods decide alone by what they are sent (the door's decision,
// a member's login, the NPS goal, the sign-in log); the table names them,
// and the checks they make before their handler runs.

#include "Server.Call.h"
#include "Server.Store.h"

struct TFieldMeta;

#include <QHash>
#include <QList>
#include <optional>

enum class TRecordOp : quint8 { Read, Write, Delete };

struct TRecordRule {
    const char* Class;  // "TDebItem": the class, and those derived from it that have no row of their own
    TAccessRule Read;
    TAccessRule Write;
    TAccessRule Delete;
    TAccessRule Of(TRecordOp aOp) const { return aOp == TRecordOp::Read ? Read : aOp == TRecordOp::Write ? Write : Delete; }
};

namespace ServerPermissions {

// The table, one row per record class.
const QList<TRecordRule>& RecordRules();
// The row of a class: its own, else its nearest base's; null when none.
const TRecordRule* RuleOf(const TClassMeta& aClass);

// The record classes a route reaches by its catalogue entry, each once.
QList<const TClassMeta*> RouteClasses(const TRestRoute& aRoute);

// A check of what a method was sent, before its handler runs (throws EServerReply(403)).
using TSentCheck = void (*)(TCallContext&);
struct TMethodOwnRule {
    const char* Key;       // "TSMAccReq.GetAccess"
    TSentCheck Check;      // null: the handler decides alone
};
// The methods whose own rule stands instead of the rules of the classes they reach.
const QList<TMethodOwnRule>& MethodsWithOwnRule();
const TMethodOwnRule* OwnRuleOf(const QByteArray& aKey);
// The checks of what was sent of the other methods ("TSMInvoice.SaveInvoice": the
// issuing permission of the document's kind), after the rules of the classes.
TSentCheck SentCheckOf(const QByteArray& aKey);

// What anyone but staff (the sign-in, a member's app) may read of a club:
// what the sign-in screen shows; the club's outside services are left out.
bool SignInMayRead(const TClassMeta& aLevel, const TFieldMeta& aField);

// Fields read by role (aLevel: the class that declares the field): a
// person's bank data and cards with the permission that views that kind of
// person; a login's e-mail, role and permissions by the manager (a member's
// by who views members) and by the login itself; the club's keys of outside
// services by a manager with the tables, in the answers of the club's own
// methods only; for anyone but staff what the sign-in shows of a club, and
// the guarded fields of their own person only. An answer sends a withheld
// field empty; a save keeps the stored value of a field its caller may not
// read.
bool FieldReadable(TCallContext& aCall, const TClassMeta& aLevel, const TFieldMeta& aField, const TDBObject* aObject);
// Whether the call's answers may hold the club's keys (the store reads them then).
bool MayReadServiceKeys(TCallContext& aCall);
// What the store lets the call's handler read (Server.ReadGuard.h): its
// login's denied clubs, the guarded fields FieldReadable lets it read, by
// the same rules; none for a call without a session (the sign-in).
std::optional<TServerStore::TReadScope> ReadScopeOf(TCallContext& aCall);
// A lookup by a guarded value (a card, an IBAN) answers only a caller that
// reads such values of some kind of person (403 otherwise); the store's
// guard keeps the rest of the answer to the people it may see.
void RequireGuardedLookup(TCallContext& aCall, const QString& aWhat);

// The club a record belongs to through its class's club field (a club and
// its settings are their own); 0 for none.
qint64 ClubOfRecord(TServerStore& aStore, const TDBObject* aObject);
// The same of a stored row of the class.
qint64 ClubOfStored(TServerStore& aStore, const TClassMeta& aClass, qint64 aId);
// Throws EServerReply(403) when the caller's login may not work on the club.
void RequireClub(TCallContext& aCall, qint64 aClubId);
// A method's club parameter ("aClubId", "PClubId", ...) of a club the
// caller's login may not work on is refused; so is every club ("Todos", a
// negative value, or 0) for a read by a login that denies some club, unless
// the read answers records that name their club (those of the denied clubs
// are then left out).
void CheckClubArguments(TCallContext& aCall, bool aWrites);

}  // namespace ServerPermissions

// For as long as it lives, the answers of a call (JsonOf, JsonOfList) leave
// out the records the caller may not read and, for anyone but staff, a
// club's outside services. Set by the dispatcher for each call.
class TAnswerScope {
public:
    // aOwnRule: the method's own rule stands (the classes it reaches go out
    // as its handler gives them).
    TAnswerScope(TCallContext& aCall, bool aOwnRule);
    ~TAnswerScope();
    TAnswerScope(const TAnswerScope&) = delete;
    TAnswerScope& operator=(const TAnswerScope&) = delete;

    TCallContext& Call() { return FCall; }
    // Whether the caller may see a record of the class (asked once per class).
    bool MayRead(const TClassMeta& aClass);
    // Whether no field read by role is withheld from the caller (asked once).
    bool SeesEveryField();

private:
    TCallContext& FCall;
    TAnswerScope* FOuter;
    QHash<const TClassMeta*, bool> FReadable;
    int FSeesEveryField = -1;
};
// Where a record stands in an answer: alone, or one of a list.
enum class TAnswerPlace { One, InList };
// The records of an answer as the current call may see them (links to
// records it may not read become references; fields it may not read are
// cleared); false when the record itself may not be read. A record of a club
// the caller's login may not work on is left out of a list and refused
// (EServerReply 403) alone.
bool RedactForAnswer(TDBObject* aObject, TAnswerPlace aPlace);
