#include "Sys.VarPermissions.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

TEST(SysVarPermissions, TokenAndDeniedTest) {
    EXPECT_EQ(TSysVarPermissions::MakeToken(5), "#5;");
    EXPECT_EQ(TSysVarPermissions::MakeToken(1050), "#1050;");

    struct Case {
        const char* List;
        qint64 Id;
        bool Denied;
    };
    const Case cases[] = {
        {"#50;#51;#53;", 50, true},
        {"#50;#51;#53;", 53, true},
        {"#50;", 5, false},        // a prefix of a listed id
        {"#50;", 0, false},
        {"#150;", 50, false},      // a suffix of a listed id
        {"#5;#50;", 5, true},
        {"", 5, false},
        {"   \t ", 5, false},
        // Spelt otherwise than a list is kept: every id is denied.
        {"#5", 5, true},
        {"#05;", 5, true},
        {" #5; ", 5, true},
        {"#1#2;", 1, true},
        {"#1#2;", 2, true},
        {"#1#2;", 12, true},
        {"#5;x", 50, true},
        {"#123456789012;", 123456789012LL, true},
        {"#123456789012;", 12, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TSysVarPermissions::IsDenied(QString::fromLatin1(c.List), c.Id), c.Denied) << c.List << " " << c.Id;
}

// A list that is not in the form a save keeps cannot be read whole (a
// stray character, another separator, a leading zero, a blank, a digit of
// another script, a number past a key): it denies every id, whatever it
// names; a kept one keeps its reading, and a blank one denies nothing.
TEST(SysVarPermissions, AListThatCannotBeReadDeniesEveryId) {
    struct Case {
        QString List;
        bool Readable;
    };
    const Case cases[] = {
        {QString(), true},
        {QStringLiteral("  "), true},
        {QStringLiteral("#2;"), true},
        {QStringLiteral("#1040;#2;#1040;"), true},
        {QStringLiteral("#02;"), false},
        {QStringLiteral(" 2; "), false},
        {QStringLiteral("#2;x"), false},
        {QStringLiteral("#0;#2;"), false},
        {QStringLiteral("#1040;x"), false},
        {QStringLiteral("#1040,#1041;"), false},
        {QStringLiteral("#1040;#"), false},
        {QStringLiteral("2;"), false},
        {QStringLiteral("#1040; "), false},
        {QStringLiteral("#1040;\n"), false},
        {QStringLiteral(";"), false},
        {QStringLiteral("x"), false},
        {QStringLiteral("#0;"), false},
        {QStringLiteral("#\u0665\u0660;x"), false},
        {QStringLiteral("#\uFF12;"), false},
        {QStringLiteral("#2;#\uFF15;"), false},
        {QString::fromUcs4(U"#\U0001D7D0;"), false},  // a mathematical 2
        {QStringLiteral("#1234567890123456789;"), false},
        {QStringLiteral("#2;#1234567890123456789;"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.List.toStdString());
        EXPECT_EQ(TSysVarPermissions::ReadableDenyList(c.List), c.Readable);
        const TDeniedIds ids = TSysVarPermissions::DeniedIds(c.List);
        EXPECT_EQ(ids.DeniesEvery(), !c.Readable);
        for (const qint64 id : {qint64(1), qint64(2), qint64(50), qint64(1040), qint64(123456789)})
            EXPECT_EQ(TSysVarPermissions::IsDenied(c.List, id), c.Readable ? ids.Ids().contains(id) : true) << id;
    }
    EXPECT_FALSE(TSysVarPermissions::IsDenied(QStringLiteral("#1040;#2;"), 50));
    EXPECT_TRUE(TSysVarPermissions::IsDenied(QStringLiteral("#1040;#2;x"), 50));
    EXPECT_TRUE(TSysVarPermissions::DeniedIds(QString()).IsEmpty());
    // A login's own list replaces the role's: one that cannot be read leaves it nothing.
    EXPECT_TRUE(TSysVarPermissions::IsDenied(TSysVarPermissions::EffectiveDeniedRolesUI(QStringLiteral(";"), QStringLiteral("manager")), 50));
    EXPECT_FALSE(TSysVarPermissions::IsDenied(TSysVarPermissions::EffectiveDeniedRolesUI(QString(), QStringLiteral("manager")), 50));
}

// A list is kept as its tokens, in their order and each id once; any other
// spelling is refused (nullopt), for it would be read otherwise somewhere.
TEST(SysVarPermissions, AListIsKeptInOneForm) {
    struct Case {
        const char* List;
        const char* Kept;  // null: refused
    };
    const Case cases[] = {
        {"", ""},
        {"  \t", ""},
        {"#2;", "#2;"},
        {"#5;#2;#5;", "#5;#2;"},
        {"#123456789012;#50;", "#123456789012;#50;"},
        {"#02;", nullptr},
        {"#0;", nullptr},
        {"#2", nullptr},
        {"2;", nullptr},
        {" #2;", nullptr},
        {"#2; ", nullptr},
        {"#2;;", nullptr},
        {"# 2;", nullptr},
        {"#+2;", nullptr},
        {"#-2;", nullptr},
        {"#2;x", nullptr},
        {"#2,#5;", nullptr},
        {"#1234567890123456789;", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<QString> kept = TSysVarPermissions::CanonicalDenyList(QString::fromLatin1(c.List));
        if (!c.Kept) {
            EXPECT_FALSE(kept.has_value()) << c.List;
            continue;
        }
        ASSERT_TRUE(kept.has_value()) << c.List;
        EXPECT_EQ(*kept, QString::fromLatin1(c.Kept)) << c.List;
        // A kept list reads as the list it was made from.
        EXPECT_EQ(TSysVarPermissions::DeniedIds(*kept), TSysVarPermissions::DeniedIds(QString::fromLatin1(c.List))) << c.List;
    }
}

TEST(SysVarPermissions, RoleListsHaveTheirTokensInOrder) {
    struct Role {
        const char* Name;
        QString List;
        int Count;
        const char* Begins;
        const char* Ends;
    };
    const Role roles[] = {
        {"trainer", TSysVarPermissions::DeniedRoleUITrainer(), 80, "#50;#51;#53;", "#1050;#996;#63;"},
        {"trainerman", TSysVarPermissions::DeniedRoleUITrainerManager(), 60, "#50;#51;#53;", "#1050;#996;#63;"},
        {"nutrio", TSysVarPermissions::DeniedRoleUINutrio(), 87, "#50;#51;#53;", "#980;#970;#996;#63;"},
        {"saleman", TSysVarPermissions::DeniedRoleUISaleman(), 60, "#58;#60;#200;", "#980;#970;#996;"},
    };
    const QRegularExpression whole("^(#[1-9][0-9]*;)+$");
    for (const Role& r : roles) {
        EXPECT_TRUE(whole.match(r.List).hasMatch()) << r.Name;
        EXPECT_EQ(r.List.count('#'), r.Count) << r.Name;
        EXPECT_TRUE(r.List.startsWith(r.Begins)) << r.Name;
        EXPECT_TRUE(r.List.endsWith(r.Ends)) << r.Name;
    }
    EXPECT_TRUE(TSysVarPermissions::DeniedRoleUIManager().isEmpty());

    // Spot checks of what tells the roles apart.
    const QString trainer = TSysVarPermissions::DeniedRoleUITrainer();
    const QString trainerMan = TSysVarPermissions::DeniedRoleUITrainerManager();
    const QString nutrio = TSysVarPermissions::DeniedRoleUINutrio();
    const QString saleman = TSysVarPermissions::DeniedRoleUISaleman();
    EXPECT_TRUE(TSysVarPermissions::IsDenied(trainer, 650));
    EXPECT_FALSE(TSysVarPermissions::IsDenied(trainerMan, 650));
    EXPECT_FALSE(TSysVarPermissions::IsDenied(trainer, 700));
    EXPECT_TRUE(TSysVarPermissions::IsDenied(nutrio, 700));
    EXPECT_FALSE(TSysVarPermissions::IsDenied(nutrio, 920));
    EXPECT_TRUE(TSysVarPermissions::IsDenied(saleman, 719));
    EXPECT_FALSE(TSysVarPermissions::IsDenied(saleman, 50));
    EXPECT_FALSE(TSysVarPermissions::IsDenied(TSysVarPermissions::DeniedRoleUIManager(), 50));
}

}  // namespace

namespace {

// The list that holds for a login: its own unless blank, else its role's;
// a role nobody knows opens no screen.
TEST(SysVarPermissions, EffectiveListOfALogin) {
    struct Case {
        const char* Own;
        const char* Role;
        qint64 Id;
        bool Denied;
    };
    const Case cases[] = {
        {"#51;", "manager", 51, true},    // its own list over the manager's empty one
        {"", "manager", 51, false},
        {"  ", "trainer", 51, true},      // blank: the trainer's list
        {"#999;", "trainer", 51, false},  // its own list replaces the role's whole
        {"", "saleman", 51, false},
        {"", "saleman", 201, true},
        {"", "", 50, true},               // no role: every screen denied
        {"", "owner", 960, true},
    };
    for (const Case& c : cases) {
        const QString list = TSysVarPermissions::EffectiveDeniedRolesUI(QString::fromLatin1(c.Own), QString::fromLatin1(c.Role));
        EXPECT_EQ(TSysVarPermissions::IsDenied(list, c.Id), c.Denied) << c.Own << " / " << c.Role << " / " << c.Id;
    }
}

}  // namespace
