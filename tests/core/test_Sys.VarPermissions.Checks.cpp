// The permission checks against the session's lists, with a stand-in session.

#include "Sys.VarPermissions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// The stubs offer just the accessors that the checks call. The checks accept these local types, so
// they depend on the accessors and not on a particular record class.
struct TCompanyStub {
    qint64 FId;
    qint64 Id() const { return FId; }
};
struct TClubStub {
    qint64 FId;
    // May be null: a club without a company.
    const TCompanyStub* FCompany;
    qint64 Id() const { return FId; }
    const TCompanyStub* CompanyId() const { return FCompany; }
};
struct TRecordStub {
    qint64 FId;
    qint64 Id() const { return FId; }
};
// Without an Id() the record check still has to compile, and it treats the record as a new one.
struct TNoIdStub {};

// The checks get their session from a callback. Here it returns a copy of the Session member, so a
// test changes that member and the next check sees the change.
class SysVarPermissionsChecks : public ::testing::Test {
protected:
    void SetUp() override {
        TSysVarPermissions::SetSessionSource([this] { return Session; });
    }
    // The callback is held statically and captures this fixture. Left in place, it would point to
    // a destroyed object once the test is over.
    void TearDown() override { TSysVarPermissions::SetSessionSource(nullptr); }
    TPermissionSession Session;
};

TEST_F(SysVarPermissionsChecks, ScreenChecksAgainstTheDeniedScreens) {
    struct Case {
        const char* List;
        quint16 Id;
        bool Allowed;
    };
    // Whole tokens are compared: 5 stays allowed although both "#50;" and "#510;" begin with it.
    // An empty or blank list denies nothing.
    const Case cases[] = {
        {"", 50, true},          {"", 1050, true},         {"#50;#510;", 50, false}, {"#50;#510;", 51, true},
        {"#50;#510;", 5, true},  {"#50;#510;", 510, false}, {"  ", 50, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.List) + " " + std::to_string(c.Id));
        Session.DeniedRolesUI = QString::fromLatin1(c.List);
        EXPECT_EQ(TSysVarPermissions::HasRolesUIPermission(c.Id), c.Allowed);
    }
}

TEST_F(SysVarPermissionsChecks, RoleListsDecideTrainerAndSalesmanScreens) {
    Session.DeniedRolesUI = TSysVarPermissions::DeniedRoleUITrainer();
    EXPECT_FALSE(TSysVarPermissions::HasRolesUIPermission(50));   // Ver Clientes
    EXPECT_TRUE(TSysVarPermissions::HasRolesUIPermission(700));   // Ver carteira de professor
    EXPECT_FALSE(TSysVarPermissions::HasRolesUIPermission(709));  // Ver biblioteca de exercícios
    // The new list counts from the next check on: 50 was refused under the trainer's list and is
    // allowed under this one.
    Session.DeniedRolesUI = TSysVarPermissions::DeniedRoleUISaleman();
    EXPECT_TRUE(TSysVarPermissions::HasRolesUIPermission(50));
    EXPECT_FALSE(TSysVarPermissions::HasRolesUIPermission(58));
}

// The second argument is the id asked for a new record, the third the id asked for a saved one. A
// key of 0 or a missing record counts as new.
TEST_F(SysVarPermissionsChecks, EditorRecordPicksAddOrViewPermission) {
    // 151 add/edit prospects allowed, 150 view prospects denied: the answer tells which id was asked.
    Session.DeniedRolesUI = QStringLiteral("#150;");
    // bigKey is 4294967296, whose lower 32 bits are all zero, so it is taken for a new record.
    const TRecordStub fresh{0}, saved{42}, bigKey{qint64(1) << 32};
    EXPECT_TRUE(TSysVarPermissions::HasRolesUIPermission(&fresh, 151, 150));
    EXPECT_FALSE(TSysVarPermissions::HasRolesUIPermission(&saved, 151, 150));
    // A bare nullptr carries no record type, while the typed null in the next line does; both
    // forms have to be accepted.
    EXPECT_TRUE(TSysVarPermissions::HasRolesUIPermission(nullptr, 151, 150));
    EXPECT_TRUE(TSysVarPermissions::HasRolesUIPermission(static_cast<const TRecordStub*>(nullptr), 151, 150));
    // Only the lower 32 bits of the key count.
    EXPECT_TRUE(TSysVarPermissions::HasRolesUIPermission(&bigKey, 151, 150));
    const TNoIdStub noId;
    EXPECT_TRUE(TSysVarPermissions::HasRolesUIPermission(&noId, 151, 150));
}

TEST_F(SysVarPermissionsChecks, ClubChecksUseTheEffectiveList) {
    // With this list null, DeniedClubsUI alone decides.
    Session.UserXDeniedClubsUI = QString();
    Session.DeniedClubsUI = QStringLiteral("#2;");
    EXPECT_TRUE(TSysVarPermissions::HasClubsUIPermission(1));
    EXPECT_FALSE(TSysVarPermissions::HasClubsUIPermission(2));
    Session.DeniedClubsUI = QString();
    EXPECT_TRUE(TSysVarPermissions::HasClubsUIPermission(2));

    const TCompanyStub c1{1};
    const TClubStub k1{1, &c1}, k3{3, nullptr};
    const std::vector<const TClubStub*> clubs = {&k1, &k3};
    // One denied club is enough to refuse the whole list: club 1 is allowed, club 3 is not. The
    // "#7;" further down names no club of the list and so changes nothing.
    Session.DeniedClubsUI = QStringLiteral("#3;");
    EXPECT_FALSE(TSysVarPermissions::HasClubsUIPermissionForAllClub(&clubs));
    Session.DeniedClubsUI = QStringLiteral("#7;");
    EXPECT_TRUE(TSysVarPermissions::HasClubsUIPermissionForAllClub(&clubs));
}

// The strict check asks for two things: the club is among Session.Clubs, and the deny list does
// not name it.
TEST_F(SysVarPermissionsChecks, StrictClubCheckNeedsALoadedClub) {
    Session.Clubs = {TPermissionClub{1, true, 1}, TPermissionClub{2, true, 1}};
    Session.DeniedClubsUI = QStringLiteral("#2;");
    struct TCase {
        qint64 Club;
        bool Allowed;
    };
    const TCase cases[] = {
        {1, true},             // loaded, not denied
        {2, false},            // loaded but denied
        {3, false},            // never loaded: absent from the deny list is not enough
        {0, true},             // a record without a club
        {(1LL << 32) + 1, false},  // no narrowing onto club 1
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TSysVarPermissions::HasLoadedClubUIPermission(c.Club), c.Allowed) << c.Club;
    EXPECT_TRUE(TSysVarPermissions::HasClubsUIPermission(3));  // the loose check stays as it was
    TSysVarPermissions::SetSessionSource(nullptr);
    // Club 0 passed while there was a session. Without one even that is refused, so the exception
    // for 0 does not get round the missing session.
    EXPECT_FALSE(TSysVarPermissions::HasLoadedClubUIPermission(0));
}

// The checks fail closed: without a session there is no list to consult, and the answer is no.
TEST_F(SysVarPermissionsChecks, NoSessionOrAFailingOneDeniesEverything) {
    TSysVarPermissions::SetSessionSource(nullptr);
    EXPECT_FALSE(TSysVarPermissions::HasRolesUIPermission(50));
    EXPECT_FALSE(TSysVarPermissions::HasClubsUIPermission(1));
    // The exception stays inside the check and becomes a refusal, so callers need no handler for
    // it.
    TSysVarPermissions::SetSessionSource([]() -> TPermissionSession { throw std::runtime_error("gone"); });
    EXPECT_FALSE(TSysVarPermissions::HasRolesUIPermission(50));
    EXPECT_FALSE(TSysVarPermissions::HasClubsUIPermissionForAllClub(static_cast<const std::vector<const TClubStub*>*>(nullptr)));
}

TEST_F(SysVarPermissionsChecks, DeniedClubsOfOtherCompanies) {
    const TCompanyStub c1{1}, c2{2};
    const TClubStub k1{1, &c1}, k2{2, &c2}, k3{3, nullptr};
    const std::vector<const TClubStub*> clubs = {&k1, &k2, &k3};
    // Lists the clubs of companies other than the given one. For company 1 that is club 2; company
    // 5 owns none of them, so clubs 1 and 2 are both listed. Club 3 has no company and is left out
    // each time.
    EXPECT_EQ(TSysVarPermissions::DeniedClubsUI(&clubs, 1), "#2;");
    EXPECT_EQ(TSysVarPermissions::DeniedClubsUI(&clubs, 5), "#1;#2;");
    // A missing club list gives an empty deny string.
    EXPECT_EQ(TSysVarPermissions::DeniedClubsUI(static_cast<const std::vector<const TClubStub*>*>(nullptr), 1), "");
}

TEST_F(SysVarPermissionsChecks, DeniedClubsForANewUser) {
    // The first value is the club and the last its company: club 1 belongs to company 1, club 2 to
    // company 2.
    Session.Clubs = {{1, true, 1}, {2, true, 2}};
    Session.DeniedClubsUI = QStringLiteral("#7;");
    // The result has two parts: the session's clubs of other companies, here "#2;", followed by
    // what the session itself is denied, here "#7;".
    EXPECT_EQ(TSysVarPermissions::DeniedClubsUIForNewUser(1), "#2;#7;");
    // A token in both parts appears twice; empty pieces are skipped.
    Session.DeniedClubsUI = QStringLiteral("#2;;#9;");
    EXPECT_EQ(TSysVarPermissions::DeniedClubsUIForNewUser(1), "#2;#2;#9;");
    Session.DeniedClubsUI.clear();
    // Seen from company 2, club 1 is the foreign one, and the cleared list adds nothing.
    EXPECT_EQ(TSysVarPermissions::DeniedClubsUIForNewUser(2), "#1;");
}

}  // namespace
