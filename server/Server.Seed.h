#pragma once
// The demo company of a new database: one company, two clubs, one login per
// staff role (and a few that show each refusal of the sign-in), reference
// tables, settings and members with addresses. The same every time: names
// and keys follow from the member count alone, and RecVersion is fixed.

#include "Sys.DateTime.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QColor;
class QImage;
class TObjectArena;
class TPhoto;
class TServerStore;

// The seed's clock: 09:00 of the Monday of aDay's week; an invalid aDay
// gives Monday 5 January 2026, the day the test suites rely on. Every date
// of the demo is made from it (aStore.Now() while seeding), never written
// as a fixed date, so a demo made on another day keeps its shape.
TDateTime DemoSeedTime(const QDate& aDay = {});
void SeedDemoCompany(TServerStore& aStore, int aMembers, const TDateTime& aSeedTime = DemoSeedTime());
// The demo's customer series registered for this year and the last as its
// seed registered its own (ServerAtSeries::CarryDemoSeries, in a transaction
// of its own): the seed's day may lie in an earlier year. The seed ends with
// it; the stand-in runs it again at each start of a stored demo database.
void CarryDemoToNow(TServerStore& aStore);
// A fixed date of a seed, written as on the day the test suites rely on,
// moved to the seed's own day by whole weeks (weekdays hold).
TDateTime SeedDate(const TServerStore& aStore, int aYear, int aMonth, int aDay, int aHour = 0, int aMinute = 0);
// A fixed fiscal year, moved by the seed's years (last year stays last year).
int SeedYear(const TServerStore& aStore, int aYear);
// The first year of the season the seed's day lies in (2025 for 2025/2026).
int SeedSeasonStartYear(const TServerStore& aStore);
QString SeedSeasonName(const TServerStore& aStore);
// The demo data of each area, after the company's, in one transaction with
// the seed's fixed clock: seed/Server.Seed.<Area>.cpp defines
//
//     VANTOR_SERVER_SEED(<Area>) { ... aStore.Save(...) ... }
//
// and the build calls it (areas in the order server/CMakeLists.txt lists). An area finds
// what it builds on (company, clubs, members) through the store.
void SeedEveryDemoArea(TServerStore& aStore);
// The reason (a source of new clients 0, a cancellation 1, a suspension 2)
// titled aTitle: the demo's seeds share one row each, or the reason lists
// show it twice. A reason any seed enables or offers online stays so.
qint64 SeedReason(TServerStore& aStore, const QString& aTitle, int aKind, int aEnabled = 1, int aOnline = 0);
#define VANTOR_SERVER_SEED(Area) void SeedDemoArea_##Area(TServerStore& aStore)
// The members' billing demo (Server.Seed.Billing.cpp): over the demo's
// members; a company of few members gets members of its own only when
// aMakeMembers (the test suites that need the demo ask for it).
void SeedBillingDemo(TServerStore& aStore, bool aMakeMembers);
// The products area's demo rows (Server.Seed.Products.cpp): the demo company
// gets them; a company of few members (the suites that count products) only
// when a suite asks.
void SeedProductsDemo(TServerStore& aStore);
// The purchases' demo (Server.Seed.Purchases.cpp): suppliers and their
// documents, issued through the documents' save; after the products'.
void SeedPurchasesDemo(TServerStore& aStore);
// A stock document (-23 entry, -24 exit) of the first series, entered by the
// first login aDaysAgo through the save (Server.Seed.Purchases.cpp); its key,
// 0 when refused.
struct TSeedStockLine {
    const char* Code;
    double Quantity;
    double UnitPrice;
};
// The stock screens' products at zero and below zero (Server.Seed.Stock.cpp),
// over the purchases' demo; nothing when they exist.
void SeedStockDemo(TServerStore& aStore);
qint64 SeedStockDocument(TServerStore& aStore, qint64 aType, int aDaysAgo, const QList<TSeedStockLine>& aLines);
// The opening stock: a stock entry (-23) of each product in each club's
// warehouse (the quantities in club order), in the club's series at its
// standard cost, dated the first day of the month fifteen months before the
// seed's, before every document of the demo's history.
struct TSeedOpeningStock {
    const char* Code;
    double Quantities[2];
};
void SeedOpeningStock(TServerStore& aStore, const QList<TSeedOpeningStock>& aProducts);
// A member's registration and later status changes as the program makes
// them (Server.MemberState), in date order, at the seed's clock: the
// member's column is then what its status periods say at the seed's now.
// A change may be scheduled (start after now). A cancellation the member
// stays in (no re-enrolment after it in her story) is the server's whole
// cancel: her plans end and her pending quotas from its day go, so the
// seeds cancel a member after giving her what she had. False (and the
// change left out) when an operation refuses.
struct TSeedStatus {
    enum TKind { Subscribe, Cancel, Enable, StandBy } Kind = Subscribe;
    TDateTime From;
    TDateTime To;  // a suspension's last day
    qint64 Reason = 0;
    int State = 1;  // a subscription's state: active, or pending (2)
    // A cancellation the member's story re-enrols from later: what the seeds
    // give her is of her return, so it ends none of it.
    bool Returns = false;
};
inline TSeedStatus SeedSubscribed(const TDateTime& aFrom, qint64 aReason = 0, int aState = 1) {
    return {TSeedStatus::Subscribe, aFrom, {}, aReason, aState, false};
}
inline TSeedStatus SeedCancelled(const TDateTime& aFrom, qint64 aReason = 0) { return {TSeedStatus::Cancel, aFrom, {}, aReason, 1, false}; }
inline TSeedStatus SeedCancelledForAWhile(const TDateTime& aFrom, qint64 aReason = 0) {
    return {TSeedStatus::Cancel, aFrom, {}, aReason, 1, true};
}
inline TSeedStatus SeedEnabled(const TDateTime& aFrom, qint64 aReason = 0) { return {TSeedStatus::Enable, aFrom, {}, aReason, 1, false}; }
inline TSeedStatus SeedSuspended(const TDateTime& aFrom, const TDateTime& aTo, qint64 aReason = 0) {
    return {TSeedStatus::StandBy, aFrom, aTo, aReason, 1, false};
}
bool SeedMemberStates(TServerStore& aStore, qint64 aMember, const QList<TSeedStatus>& aChanges, qint64 aUserXId = 0);
// The plan record a seeded quota of aPlan belongs to, as the plans tab
// gives one: with no aEnd, the member's running record of the plan (made
// from aStart, or moved back to it); with aEnd, a record of its own that
// ends then. Quotas billed by a plan always have one, so the plan's history,
// its cancel and its direct-debit option reach them.
qint64 SeedPlanRecord(TServerStore& aStore, qint64 aMember, qint64 aPlan, const QDate& aStart, const QDate& aEnd = {});

// A valid passage of a person through a door of the demo: in at In, out
// (through the same door) at Out, none (zero) while still inside; the row
// written at Written.
struct TSeedPassage {
    qint64 Entity = 0, Club = 0, Door = 0, Zone = 0;
    QString Card;
    TDateTime In, Out, Written;
};
void SeedPassage(TServerStore& aStore, TObjectArena& aArena, const TSeedPassage& aPassage);
// Whether a stored daily class takes a booking of the member (0: a guest)
// by the rule every booking keeps: one live booking per member, no one past
// its places. A seed books only what this lets through.
bool SeedBookingFits(TServerStore& aStore, qint64 aDaiClaId, qint64 aEntityId);
// "e-mail (what it shows)" of every demo login, and their common password.
// A picture as the PNG bytes a photo row keeps.
QByteArray SeedPng(const QImage& aImage);
// The gender a demo person's first name reads as (1 female, 0 male), so
// that a list never shows "Masculino" beside a woman's name.
qint64 SeedGenderOfName(const QString& aName);
// Row aRow's place in a list of aNames first names that alternate women's and
// men's: one place further every round of the list, so the gender does not
// follow the row's parity (the states, tags and dates the rows spread by).
int SeedFirstNameIndex(int aRow, int aNames);
// A stored portrait for the demo's people: a head and shoulders lighter than
// the ground, aSide pixels square.
TPhoto* SeedPortraitPhoto(TServerStore& aStore, TObjectArena& aArena, const QColor& aColor, int aSide);

QStringList DemoCompanyLogins();
// Every login the demo holds, as stored: e-mail, role, person and what sets
// it apart ("rececao@demo.vantor (gestor: Gabriela Receção; sem acesso a
// todos os clubes)"), in the order they were made.
QStringList DemoCompanyLogins(TServerStore& aStore);
// This computer's documents for the demo, one line per club: "club 1: sale
// 3 -1; purchase 3 -20" (the club's first enabled series offering the
// standard invoice, then the supplier invoice, with that type), what the
// local options would store; a club without such a series has no line.
QStringList DemoLocalDocuments(TServerStore& aStore);
// The demo's login of the door's gateway.
inline constexpr const char* kDemoAccessGatewayLogin = "porta@demo.vantor";
QString DemoCompanyPassword();
