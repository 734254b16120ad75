#pragma once
// The demo company of a new database: one company, two clubs, one login per
// staff role (and a few that show each refusal of the sign-in), reference
// tables, settings and members with addresses. The same every time: names
// and keys follow from the member count alone, and RecVersion is fixed.

#include <QString>
#include <QStringList>

class TServerStore;

void SeedDemoCompany(TServerStore& aStore, int aMembers);
// The demo data of each area, after the company's, in one transaction with
// the seed's fixed clock: seed/Server.Seed.<Area>.cpp defines
//
//     VANTOR_SERVER_SEED(<Area>) { ... aStore.Save(...) ... }
//
// and the build calls it (areas in the order server/CMakeLists.txt lists). An area finds
// what it builds on (company, clubs, members) through the store.
void SeedEveryDemoArea(TServerStore& aStore);
#define VANTOR_SERVER_SEED(Area) void SeedDemoArea_##Area(TServerStore& aStore)
// The members' billing demo (Server.Seed.Billing.cpp): over the demo's
// members; a company of few members gets members of its own only when
// aMakeMembers (the test suites that need the demo ask for it).
void SeedBillingDemo(TServerStore& aStore, bool aMakeMembers);
// "e-mail (what it shows)" of every demo login, and their common password.
QStringList DemoCompanyLogins();
QString DemoCompanyPassword();
