/*
 * Checks the list of screen permissions: which ids have a caption, which group an id falls in, how
 * the list is ordered, and how a deny string is read and written. A deny string is a run of "#id;"
 * tokens. LoadDeniedRoleUI takes the permission from the ids it names, and GetDeniedRoleUIString
 * writes the denied ids back in list order. The last test sends the role lists of
 * TSysVarPermissions through both steps, which have to keep every denial.
 */
#include "Sys.PermissionCatalogue.h"
#include "Sys.VarPermissions.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Makes two deny strings comparable whatever the order of their tokens. split removes the
// semicolon, so it is put back: "#50;#51" gives "#50;" and "#51;".
QSet<QString> Tokens(const QString& aList) {
    QSet<QString> out;
    for (const QString& piece : aList.split(u';', Qt::SkipEmptyParts)) out.insert(piece + u';');
    return out;
}

TEST(PermissionCatalogue, HoldsTheCaptionedIdsOnly) {
    const auto items = TPermissionCatalogue::Catalogue();
    ASSERT_EQ(items.size(), 114u);
    QSet<quint16> ids;
    for (const auto& item : items) {
        ids.insert(item.Id);
        EXPECT_GE(item.Id, 50);
        EXPECT_LE(item.Id, 2012);
        EXPECT_FALSE(item.Caption.isEmpty());
        EXPECT_TRUE(item.HasPermission);
    }
    // As many distinct ids as entries, so no id is listed twice.
    EXPECT_EQ(ids.size(), 114);

    // Ids without a caption, just outside both ends of the list and in gaps within it. 950 and 960
    // are among them, although a role list may still deny them, as the last test shows.
    for (int id : {0, 49, 52, 152, 202, 606, 714, 950, 960, 1051, 1500, 2009, 2013, 65535})
        EXPECT_TRUE(TPermissionCatalogue::Caption(static_cast<quint16>(id)).isEmpty()) << id;
    EXPECT_EQ(TPermissionCatalogue::Caption(50), "Ver Clientes");
    EXPECT_EQ(TPermissionCatalogue::Caption(980), "Dashboad de Tarefas");
    EXPECT_EQ(TPermissionCatalogue::Caption(717), "Adicionar participante na aula.");
    // Two ids can share a caption, so a caption does not identify a permission.
    EXPECT_EQ(TPermissionCatalogue::Caption(720), TPermissionCatalogue::Caption(754));
    EXPECT_EQ(TPermissionCatalogue::Caption(2012), "Ver Sessões PT de qualquer professor");
}

// The group comes from the number alone, so ids without a caption, such as 0 or 65535, get one
// too. Order is the group's place in the list and does not follow the ids: 450 has order 13, while
// 500 has order 1.
TEST(PermissionCatalogue, GroupsFollowTheRanges) {
    struct Case {
        int Id;
        int Order;
        const char* Name;
    };
    // Many rows sit on either side of a range's edge, such as 199 and 200 or 2015 and 2016. Id
    // 1030 is an exception within its range: both neighbours belong to group 11, but it belongs to
    // group 14.
    const Case cases[] = {
        {0, 0, "Entidades"},
        {199, 0, "Entidades"},
        {200, 12, "Configurações / Colaboradores"},
        {449, 12, "Configurações / Colaboradores"},
        {450, 13, "Configurações / Tabelas de Preços"},
        {500, 1, "Vendas"},
        {550, 2, "Débitos Diretos"},
        {649, 3, "Tarefas / Agenda"},
        {650, 14, "Configurações / Aulas e Horários"},
        {749, 4, "Área do Professor"},
        {750, 6, "Nutrição"},
        {849, 7, "Comunicação"},
        {850, 8, "Compras / Fornecedores"},
        {999, 9, "Dashboards"},
        {1029, 11, "Menu Configurações"},
        {1030, 14, "Configurações / Aulas e Horários"},
        {1031, 11, "Menu Configurações"},
        {1050, 10, "Automatismo"},
        {1051, 11, "Menu Configurações"},
        {2000, 11, "Menu Configurações"},
        {2001, 15, "Outras"},
        {2010, 5, "Sessões de PT"},
        {2015, 5, "Sessões de PT"},
        {2016, 15, "Outras"},
        {65535, 15, "Outras"},
    };
    for (const Case& c : cases) {
        const TPermissionGroup g = TPermissionCatalogue::GroupOf(static_cast<quint16>(c.Id));
        EXPECT_EQ(g.Order, c.Order) << c.Id;
        EXPECT_EQ(g.Name, QString::fromUtf8(c.Name)) << c.Id;
    }
    EXPECT_EQ(TPermissionCatalogue::GroupName(15), "Outras");
    // 15 is the last group; an order past it gives an empty name.
    EXPECT_TRUE(TPermissionCatalogue::GroupName(16).isEmpty());
}

TEST(PermissionCatalogue, ListedByGroupOrderThenId) {
    const auto items = TPermissionCatalogue::Catalogue();
    for (std::size_t i = 1; i < items.size(); ++i) {
        const auto& a = items[i - 1];
        const auto& b = items[i];
        // Ids within a group are compared with a strict "less than", so a repeated id would fail
        // as well as a wrong order.
        EXPECT_TRUE(a.GroupOrder < b.GroupOrder || (a.GroupOrder == b.GroupOrder && a.Id < b.Id))
            << a.Id << " before " << b.Id;
    }
    EXPECT_EQ(items.front().Id, 50);
    // The last entry is not the highest id: group 15 has no entries, which leaves group 14 at the
    // end, and 1030 is the highest id in it.
    EXPECT_EQ(items.back().Id, 1030);

    // number of ids per group order 0..15
    const int perGroup[16] = {17, 10, 1, 6, 21, 3, 6, 5, 3, 14, 1, 5, 10, 1, 11, 0};
    int counts[16] = {};
    for (const auto& item : items) ++counts[item.GroupOrder];
    for (int g = 0; g < 16; ++g) EXPECT_EQ(counts[g], perGroup[g]) << "group " << g;

    // Place of an id in the list, or -1 when the catalogue does not hold it.
    const auto pos = [&](quint16 id) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].Id == id) return static_cast<int>(i);
        return -1;
    };
    EXPECT_LT(pos(2010), pos(750));  // PT sessions (5) before nutrition (6)
    EXPECT_GT(pos(200), pos(1040));  // staff settings (12) after the settings menu (11)
    EXPECT_EQ(items[pos(1030)].Group, "Configurações / Aulas e Horários");
}

TEST(PermissionCatalogue, ReadsAndRebuildsADenyString) {
    struct Case {
        const char* Denied;
        const char* Rebuilt;
    };
    const Case cases[] = {
        {"", ""},
        {"#50;#999;#xxx;", "#50;#999;"},
        {"#999;#50;", "#50;#999;"},                  // list order, not input order
        {"#2010;#750;#200;", "#2010;#750;#200;"},    // group order 5, 6, 12
        {"#50;;#51", "#50;#51;"},                    // empty pieces, missing terminator
        {"#950;#50;#960;", "#50;#950;#960;"},        // ids outside the catalogue stay denied
        {"#50;#950;#50;#950;", "#50;#950;"},         // each token once
        {"#70000;#-3;", "#70000;#-3;"},              // numbers that are no id still never grant
    };
    // One object serves all the rows, so whatever a row denied has to be gone when the next is
    // loaded.
    TPermissionCatalogue list;
    for (const Case& c : cases) {
        list.LoadDeniedRoleUI(QString::fromLatin1(c.Denied));
        EXPECT_EQ(list.GetDeniedRoleUIString(), QString::fromLatin1(c.Rebuilt)) << c.Denied;
    }

    list.LoadDeniedRoleUI("#50;#999;#xyz;");
    int denied = 0;
    for (const auto& item : list.Items()) {
        if (!item.HasPermission) {
            ++denied;
            EXPECT_TRUE(item.Id == 50 || item.Id == 999) << item.Id;
        }
    }
    EXPECT_EQ(denied, 2);

    // a new load starts from everything allowed
    list.LoadDeniedRoleUI("#51;");
    EXPECT_EQ(list.GetDeniedRoleUIString(), "#51;");

    // The result tells whether the catalogue holds the id, not whether the permission is granted:
    // denying 1030 returns true. For 52 it returns false, and the deny string stays without it.
    EXPECT_TRUE(list.SetHasPermission(51, true));
    EXPECT_TRUE(list.SetHasPermission(1030, false));
    EXPECT_FALSE(list.SetHasPermission(52, false));
    EXPECT_EQ(list.GetDeniedRoleUIString(), "#1030;");
}

TEST(PermissionCatalogue, RoleListsSurviveARoundTrip) {
    const QString roles[] = {TSysVarPermissions::DeniedRoleUITrainer(), TSysVarPermissions::DeniedRoleUITrainerManager(),
                             TSysVarPermissions::DeniedRoleUINutrio(), TSysVarPermissions::DeniedRoleUISaleman(),
                             TSysVarPermissions::DeniedRoleUIManager()};
    TPermissionCatalogue list;
    for (const QString& role : roles) {
        list.LoadDeniedRoleUI(role);
        const QString rebuilt = list.GetDeniedRoleUIString();
        EXPECT_EQ(Tokens(rebuilt), Tokens(role)) << role.toStdString();
        // The sets hide repeated tokens; equal lengths show that none was dropped or doubled.
        EXPECT_EQ(rebuilt.size(), role.size());
    }
    // 950 and 960 are denied to the trainer though the editor shows no row for them
    list.LoadDeniedRoleUI(TSysVarPermissions::DeniedRoleUITrainer());
    EXPECT_TRUE(TSysVarPermissions::IsDenied(list.GetDeniedRoleUIString(), 950));
    EXPECT_TRUE(TSysVarPermissions::IsDenied(list.GetDeniedRoleUIString(), 960));
}

}  // namespace
