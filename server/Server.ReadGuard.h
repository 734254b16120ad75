#pragma once
// One guard below every statement a call runs, as row-level security is in
// a database: the rows of the clubs a login may not work on, and the fields
// its role may not read, are out of reach of whatever SQL a method writes (a
// list, a search by name, code, IBAN or card, a count, a lookup, a print,
// an export). It lives in each connection of the store:
//
// - TEMP views named as the tables shadow them (an unqualified name finds
//   the TEMP schema first): a table of records that belong to a club leaves
//   out the rows of a denied club, a person's rows and its records leave
//   out the people of a kind the caller may not read, and a guarded column
//   reads NULL on a row whose field the caller may not read, so it can be
//   neither shown nor filtered, sorted or looked up by;
// - TEMP triggers on the stored tables refuse a write (insert, update,
//   delete, a move into or out of a club) of a denied club's row, and a
//   change or removal of a row left out by kind, whatever statement makes it.
//
// What a call may see is set on the store for the call (TServerStore::
// SetReadScope); outside one (the seed, the server's own jobs) and inside a
// TServerStore::TTrusted scope, everything. Statements that write name the
// stored table (main."Member"): a view cannot be written.

#include <QList>
#include <QString>
#include <QStringList>

struct TClassMeta;
class TServerStore;

namespace ServerReadGuard {

// The groups of guarded columns a call may read, one bit each: the people
// of each kind of PersonKinds() (their bank data and cards, and for the
// kinds that are not staff their logins), the staff's logins (the
// manager's), the digital archive's link; and every column. Beside them,
// the kinds of person whose records the call reads at all (RowKindBit),
// and every person's (kEveryPerson); and the company's rows of no one in
// particular that a screen shows (CompanyRows()).
enum TColumnBits : quint32 {
    kStaffLogins = 1u << 20,
    kArchiveLink = 1u << 21,
    kEveryPerson = 1u << 22,
    kMessageCentre = 1u << 23,   // mails and SMS to no one: the message centre
    kTill = 1u << 24,            // the cash book's movements of no one: the till
    kAgenda = 1u << 25,          // tasks about no one: the agenda of every member of staff
    kSalesDocuments = 1u << 26,  // documents of walk-in sales: the counter and the documents' list
    kCompanyRows = kMessageCentre | kTill | kAgenda | kSalesDocuments,
    kEveryColumn = 1u << 30,
};
// The kinds of person, in the order of their bits: members first (a row of
// no kind is read as a member's).
const QList<const TClassMeta*>& PersonKinds();
inline quint32 KindBit(int aIndex) { return 1u << aIndex; }
inline quint32 RowKindBit(int aIndex) { return 1u << (10 + aIndex); }
// Whether a kind is one of the staff's (their logins are the manager's).
bool IsStaffKind(const TClassMeta& aKind);
// Records whose club says where they are offered rather than whose they
// are (the company's catalogue: products, the clubs that offer one).
bool ClubIsNotOwner(const TClassMeta& aClass);

// The fields guarded by role, by the entity class that declares each.
enum class TGuard : quint8 {
    PartyBank,  // a person's bank data and cards: who views that kind of person
    Login,      // a login's e-mail, role and permissions: the login itself, the manager (a member's: who views members)
    Archive,    // the digital archive's link: the data-protection permission
};
struct TGuardedField {
    const char* Class;
    const char* Field;
    TGuard Guard;
};
const QList<TGuardedField>& GuardedFields();

// The temp table of the keys of the clubs denied to the current call.
inline constexpr const char* kDeniedClubTable = "VantorDeniedClub";
// The text a refused write raises (the store answers it as a 403).
inline constexpr const char* kDeniedWrite = "vantor: club denied";

// One guarded table: when its rows are a denied club's (an SQL condition
// over one row, kRowQualifier standing for the row's qualifier: empty in a
// view, "OLD." or "NEW." in a trigger; empty: every row passes), when they
// are a person's, or held by one, of a kind the call may not read, when
// they are the company's (read only by a login denied no club; the server
// writes them), and its guarded columns with the condition under which
// each reads.
inline constexpr const char* kRowQualifier = "@row@";
QString Qualified(const QString& aCondition, const QString& aQualifier);
struct TGuardedTable {
    QString Table;
    QString DeniedRow;
    QString HiddenRow;
    QString CompanyRow;
    struct TColumn {
        QString Column;
        QString Readable;
    };
    QList<TColumn> Columns;
    QString CompanyReadable;
};
// Every table the guard covers (the list tables copied from people's
// tables among them), each once.
const QList<TGuardedTable>& Tables();
// The tables whose records belong to a club, for the documentation and the tests.
QStringList ClubBoundTables();
// The tables whose records are a person's or held by one (read by kind).
QStringList PersonBoundTables();
// The classes whose rows of no one in particular are the company's, each
// with the bit of the screens that show them (ServerPermissions::ReadScopeOf
// sets it).
struct TCompanyRows {
    const char* Class;
    const char* NoOne;  // the condition over one row of the class's root table (kRowQualifier for the row)
    quint32 Bit;
    // When such a row is a club's, whose denial the club rule reads (null:
    // whatever its club, it is the company's: read only by a login denied no club).
    const char* OfAClub;
};
const QList<TCompanyRows>& CompanyRows();
// Whether the store's current call reads a column of a row of the class
// (true for a column that is not guarded): a search or a sort by a column
// it may not read is refused, not answered with nothing.
bool ColumnReadable(const TServerStore& aStore, const TClassMeta& aRowClass, const QString& aColumn);
// Whether it reads the bank data or cards of at least one kind of person.
bool ReadsSomePersonColumn(const TServerStore& aStore);

}  // namespace ServerReadGuard
