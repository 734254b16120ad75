#pragma once
// The demo company of a new database: one company, two clubs, one login per
// staff role (and a few that show each refusal of the sign-in), reference
// tables, settings and members with addresses. The same every time: names
// and keys follow from the member count alone, and RecVersion is fixed.

#include <QString>
#include <QStringList>

class TServerStore;

void SeedDemoCompany(TServerStore& aStore, int aMembers);
// "e-mail (what it shows)" of every demo login, and their common password.
QStringList DemoCompanyLogins();
QString DemoCompanyPassword();
