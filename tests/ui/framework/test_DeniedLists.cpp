// The check lists of a login user's denied screens and clubs: reading and
// writing the texts, unknown ids kept, the role's list for a blank one, the
// groups, and the clubs the administrator may not open.

#include "Frame.DeniedRoleUI.h"
#include "Sys.VarPermissions.h"
#include "ViewModel.DeniedRoleUI.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

TEST(DeniedLists, TheTextIsRebuiltInListOrderKeepingWhatTheListDoesNotShow) {
    const struct {
        const char* Text;
        const char* Expected;
    } cases[] = {
        {"#650;#50;", "#50;#650;"},  // group "Entidades" before "Aulas e Horários"
        {"50;;x;651", "#50;#651;"},  // no marks, a blank and a word between the ids
        {"#995;#50;", "#50;#995;"},  // no caption: kept after the listed ones
        {"#70000;#5;#50;#5;", "#50;#70000;#5;"},  // unknown ids once each, in their order
        {"#4294967346;", "#4294967346;"},  // a 64-bit id is not taken for 50
        {"", ""},
    };
    TViewModelDeniedRoleUI vm;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        vm.LoadDeniedRoleUIList(QString::fromLatin1(c.Text));
        EXPECT_EQ(vm.GetDeniedRoleUIString(), QString::fromLatin1(c.Expected));
    }
    vm.LoadDeniedRoleUIList(QStringLiteral("#650;#50;"));
    auto allowed = [&](int aId) {
        for (const auto& row : vm.DeniedRoleUIList())
            if (row.Id == aId) return row.HasPermission;
        return true;
    };
    EXPECT_FALSE(allowed(50));
    EXPECT_FALSE(allowed(650));
    EXPECT_TRUE(allowed(51));
    EXPECT_TRUE(vm.SetHasPermission(650, true));
    EXPECT_FALSE(vm.SetHasPermission(995, true));
    EXPECT_EQ(vm.GetDeniedRoleUIString(), QStringLiteral("#50;"));
}

TEST(DeniedLists, ABlankListShowsTheRolesList) {
    TViewModelDeniedRoleUI vm;
    vm.LoadDeniedRoleUIList(QStringLiteral("  "), QStringLiteral("trainer"));
    const QString trainer = TSysVarPermissions::DeniedRoleUIForRole(QStringLiteral("trainer"));
    ASSERT_FALSE(trainer.isEmpty());
    // The rebuilt text denies exactly what the role's list denies.
    for (qint64 id : DeniedListIds(trainer)) EXPECT_TRUE(TSysVarPermissions::IsDenied(vm.GetDeniedRoleUIString(), id)) << id;
    vm.LoadDeniedRoleUIList(QStringLiteral("#50;"), QStringLiteral("trainer"));
    EXPECT_EQ(vm.GetDeniedRoleUIString(), QStringLiteral("#50;"));
}

TEST(DeniedLists, ThePermissionListShowsGroupsAndReportsTicks) {
    QList<TStateObj> states;
    TFrameDeniedRoleUI frame(nullptr, QStringLiteral("<div>O utilizador tem a acesso a</div>"),
                             [&](TStateObj aState) { states << aState; });
    frame.RefreshFrame(QStringLiteral("#650;"), false);
    EXPECT_EQ(states, QList<TStateObj>{TStateObj::Unchanged});
    EXPECT_FALSE(frame.GetHasUserChanges());
    const QStringList groups = frame.GroupHeaders();
    ASSERT_GE(groups.size(), 15);
    EXPECT_EQ(groups.first(), QStringLiteral("Entidades"));
    EXPECT_EQ(groups.at(1), QStringLiteral("Vendas"));
    EXPECT_EQ(frame.edtSearch()->placeholderText(), QStringLiteral("Tipo de permissão"));

    // The first row is "Ver Clientes": unticking it denies 50 and reports a change.
    QListWidgetItem* first = frame.ItemOfRow(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->text().contains(QStringLiteral("Ver Clientes")));
    first->setCheckState(Qt::Unchecked);
    EXPECT_EQ(frame.GetDeniedRoleUIString(), QStringLiteral("#50;#650;"));
    EXPECT_EQ(states.last(), TStateObj::Modified);
    EXPECT_TRUE(frame.GetHasUserChanges());

    // A pasted text is a change to save.
    frame.RefreshFrame(QStringLiteral("#51;"), true);
    EXPECT_EQ(states.last(), TStateObj::Modified);

    // The search narrows the rows and hides empty groups.
    frame.edtSearch()->setText(QStringLiteral("fornecedores"));
    int shown = 0;
    for (int i = 0; i < frame.lbList()->count(); ++i)
        if (!frame.lbList()->item(i)->isHidden()) ++shown;
    EXPECT_EQ(shown, 3);  // the header "Compras / Fornecedores" over its two supplier rows
}

TEST(DeniedLists, ClubsAreGroupedByCompanyAndThoseTheAdminMayNotOpenAreDisabledButKept) {
    const QList<TDeniedClubSource> clubs = {
        {4, QStringLiteral("Porto"), QStringLiteral("Norte Lda")},
        {2, QStringLiteral("Braga"), QStringLiteral("Norte Lda")},
        {7, QStringLiteral("Solo"), QString()},
        {9, QStringLiteral("Faro"), QStringLiteral("Sul SA")},
    };
    TViewModelDeniedClubUI vm;
    vm.LoadDeniedClubsUIList(QStringLiteral("#9;#33;#2;"), clubs, [](qint64 aId) { return aId != 9; });
    QStringList order;
    for (const auto& row : vm.DeniedClubUIList()) order << row.Description;
    EXPECT_EQ(order, (QStringList{QStringLiteral("Solo"), QStringLiteral("Braga"), QStringLiteral("Porto"), QStringLiteral("Faro")}));
    const auto& faro = vm.DeniedClubUIList().back();
    EXPECT_FALSE(faro.Enabled);
    EXPECT_FALSE(faro.HasPermission);
    // Listed order, then the club the session does not know.
    EXPECT_EQ(vm.GetDeniedClubUIString(), QStringLiteral("#2;#9;#33;"));
}

TEST(DeniedLists, TheClubListShowsTheSessionsClubs) {
    QList<TStateObj> states;
    TFrameDeniedClubUI frame(nullptr, QStringLiteral("<div>O utilizador pode aceder aos clubes</div>"),
                             [&](TStateObj aState) { states << aState; });
    frame.RefreshFrame(QStringLiteral("#12;"));
    EXPECT_EQ(states, QList<TStateObj>{TStateObj::Unchanged});
    EXPECT_EQ(frame.edtSearch()->placeholderText(), QStringLiteral("Clube"));
    EXPECT_EQ(frame.GetDeniedClubUIString(), QStringLiteral("#12;"));  // no session: no rows, the token kept
}

}  // namespace
