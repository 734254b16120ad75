// "Clientes c/ Descontos Recorrentes" and "Clientes Agregados": the group
// texts, the padded code links, the states and the counts, against the rows
// the stand-in answers from the stored discounts and billing holders and the
// test's recount; a member opened from its code; a failed query; and the
// list kit's "Colunas visíveis".

#include "DashboardsTestSupport.h"

#include "DB.Schema.Views.h"
#include "Dashboard.Helpers.h"
#include "Frame.Discoun.Dashboard.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Grid.View.h"
#include "Server.MemberState.h"
#include "ViewModel.Discoun.Dashboard.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace DashboardsTest;
using TDiscounVM = TViewModelDiscounDashboard;
using TAggregatesVM = TViewModelAggregatesDashboard;

// Runs on objects built in the test alone, with no server and no frame, so a failure here points
// at the text rules themselves and not at the query or the grid.
TEST(MemberListRules, GroupTextsPaddedCodesAndStates) {
    TMemberView m;
    EXPECT_EQ(TDiscounVM::DiscounGroup(m), QStringLiteral("Sem desconto"));
    EXPECT_EQ(TDiscounVM::DiscGrp(m), QStringLiteral("-"));
    TDiscoun d;
    d.SetDiscountPerc(12.5);
    d.SetDescription(QStringLiteral("Família"));
    TDiscGrp g;
    g.SetId(42);
    m.SetDiscounId(&d);
    m.SetDiscGrpId(&g);
    EXPECT_EQ(TDiscounVM::DiscounGroup(m), QStringLiteral("12,50% - Família"));
    EXPECT_EQ(TDiscounVM::DiscGrp(m), QStringLiteral("GRUPO-42"));
    // d and g are declared after m and so are destroyed before it. Clearing both pointers keeps m
    // from holding addresses of dead objects at the end of the test.
    m.SetDiscounId(nullptr);
    m.SetDiscGrpId(nullptr);
    // Codes padded with blanks to 10 inside the link; a longer one whole.
    const struct {
        const char* Code;
        // Expected HTML, not plain text. The blanks are counted on the raw code: "A<b" has 3
        // characters and gets 7 blanks, although its escaped form is already 6 characters long.
        const char* Shown;
    } codes[] = {{"S001", "S001      "}, {"S000000001AB", "S000000001AB"}, {"A<b", "A&lt;b       "}};
    // The searched fragment runs from the closing ">" of the font tag to its end tag, so a missing
    // or an extra blank on either side of the code makes it fail.
    for (const auto& c : codes)
        EXPECT_TRUE(DashboardHelpers::MemberCodeLink(7, QString::fromUtf8(c.Code)).contains(QStringLiteral(">%1</font></a>").arg(QString::fromUtf8(c.Shown))))
            << c.Code;
    const struct {
        int Status;
        const char* Text;
    } states[] = {{1, "<IMG src=\"mstPaid\"><z>Ativo</z>"}, {3, "<IMG src=\"mstStandBy\"><z>Suspenso</z>"},
                  {4, "<IMG src=\"mstCanceled\"><z>Cancelado</z>"}, {2, ""}, {0, ""}};
    // States 2 and 0 stand for the values without a tag: they must give an empty text, not a
    // picture without a caption.
    for (const auto& s : states) EXPECT_EQ(DashboardHelpers::MemberStatusTag(s.Status), QString::fromUtf8(s.Text)) << s.Status;
    // A link whose target is not a number opens nothing.
    EXPECT_EQ(DashboardList::LinkedMemberId(QStringLiteral("12")), 12);
    // Each refused text yields 0, the same value a test sees in FOpenedMember when no member was
    // opened. "1x" shows that a leading number is not enough, and "-3" and "0" that the id must be
    // positive.
    for (const char* bad : {"", "abc", "-3", "0", "1x"}) EXPECT_EQ(DashboardList::LinkedMemberId(QString::fromLatin1(bad)), 0) << bad;
}

class MemberLists : public TDashboardListsStandIn {
protected:
    // The base set-up comes first, since the lines after it already query and write through the
    // server.
    void SetUp() override {
        TDashboardListsStandIn::SetUp();
        FClub = TSysVarSettingsVantor::GetInstance().ClubId();
        // Four members (the suites' company has no more), moved into the club of the session.
        const QList<QVariant> ids = Column(QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" DESC LIMIT 4"));
        // A member and its Entity row share one Id, so the member's Id also finds the row that
        // carries the club. FMembers keeps the order of the query, the highest Id at index 0.
        for (const QVariant& v : ids) {
            FMembers << v.toLongLong();
            Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"ClubId\" = ? WHERE \"Id\" = ?"), {FClub, v});
        }
    }
    // Returns the first column of every row. The lambda fills out by reference and out is returned
    // right after, so this relies on RunOnServer having finished the work when it returns.
    static QList<QVariant> Column(const QString& aSql, const QVariantList& aValues = {}) {
        QList<QVariant> out;
        RunOnServer([&](TVantorService& s) {
            s.Store().Begin(false);
            QSqlQuery& q = s.Store().Run(aSql, aValues);
            while (q.next()) out << q.value(0);
            // The query is released before the commit, so no open result set is left on the
            // connection when the transaction ends.
            q.finish();
            s.Store().Commit();
        });
        return out;
    }
    // Stores a discount together with one group that points to it, so a test can give the discount
    // to a member directly or through the group. The id returned is the discount's; GroupOf finds
    // the group's.
    static qint64 AddDiscount(const QString& aDescription, double aPerc, int aSingle = 0, int aEnabled = 1) {
        qint64 id = 0;
        RunOnServer([&](TVantorService& s) {
            s.Store().Begin();
            // The arena owns both objects until the lambda ends, which keeps the discount alive
            // while the group still points to it.
            TObjectArena arena;
            auto* d = arena.Make<TDiscoun>();
            d->SetDescription(aDescription);
            d->SetDiscountPerc(aPerc);
            d->SetEnabled(aEnabled);
            d->SetSingleDiscount(aSingle);
            d->SetRecVersion(s.Store().Now());
            // The discount is saved before the group, because the group's row refers to the
            // discount's id.
            id = s.Store().Save(d);
            auto* g = arena.Make<TDiscGrp>();
            g->SetDiscounId(d);
            g->SetRecVersion(s.Store().Now());
            s.Store().Save(g);
            s.Store().Commit();
        });
        return id;
    }
    // Expects one group for each discount, which is what AddDiscount stores.
    static qint64 GroupOf(qint64 aDiscount) {
        return Id(QStringLiteral("SELECT \"Id\" FROM \"DiscGrp\" WHERE \"DiscounId\" = ?"), {aDiscount});
    }
    // The group rows as the grid shows them: caption and number of rows.
    static QList<QPair<QString, int>> Groups(TDataGrid* aGrid) {
        QList<QPair<QString, int>> out;
        TGridGroupModel* g = aGrid->GroupModel();
        // A grid without a group model gives an empty list, so the comparison in the test fails
        // instead of a null pointer being followed.
        if (!g) return out;
        for (int i = 0; i < g->rowCount(); ++i) out << qMakePair(g->index(i, 0).data().toString(), g->GroupRowCount(i));
        return out;
    }
    // The test's recount: members of the club with an enabled recurring
    // discount, their own or their group's.
    int RecountDiscounts(qint64 aDiscount = 0) const {
        // COALESCE takes the member's own discount first and the group's only when there is none.
        // The LEFT JOIN keeps members without a group, and the inner join on Discoun drops those
        // with no discount at all. With aDiscount 0 the last condition lets every discount
        // through; the value is bound twice because the placeholders are positional.
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                                     "JOIN \"EntDoc\" ed ON ed.\"Id\" = m.\"Id\" LEFT JOIN \"DiscGrp\" g ON g.\"Id\" = ed.\"DiscGrpId\" "
                                     "JOIN \"Discoun\" d ON d.\"Id\" = COALESCE(ed.\"DiscounId\", g.\"DiscounId\") "
                                     "WHERE d.\"Enabled\" = 1 AND d.\"SingleDiscount\" = 0 AND e.\"ClubId\" = ? AND (? = 0 OR d.\"Id\" = ?)"),
                      {FClub, aDiscount, aDiscount})
            .toInt();
    }
    // A member billed to itself, or with no holder stored, is not an aggregate and is left out of
    // the count.
    int RecountHeld() const {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                                     "WHERE m.\"CustomIdBi\" IS NOT NULL AND m.\"CustomIdBi\" <> m.\"Id\" AND e.\"ClubId\" = ?"),
                      {FClub})
            .toInt();
    }

    qint64 FClub = 0;
    // Ids of the members moved into FClub. Tests that index it first assert that there are four.
    QList<qint64> FMembers;
};

TEST_F(MemberLists, DiscountsGroupByDiscountAndCountTheStoredMembers) {
    ASSERT_GE(FMembers.size(), 4);
    const qint64 family = AddDiscount(QStringLiteral("Família"), 12.5);
    const qint64 senior = AddDiscount(QStringLiteral("Sénior T"), 7.25);
    const qint64 single = AddDiscount(QStringLiteral("Só uma vez"), 50, 1);
    const qint64 off = AddDiscount(QStringLiteral("Desligado"), 30, 0, 0);
    // Two in the family group, one with its own discount, none counted for
    // a single discount (a disabled one below).
    Exec(QStringLiteral("UPDATE main.\"EntDoc\" SET \"DiscounId\" = NULL, \"DiscGrpId\" = NULL"));
    // The first two members get the discount only through their group, their own DiscounId staying
    // NULL, so this covers the second half of the COALESCE in RecountDiscounts. The next two get
    // theirs directly.
    Exec(QStringLiteral("UPDATE main.\"EntDoc\" SET \"DiscGrpId\" = ? WHERE \"Id\" IN (?, ?)"), {GroupOf(family), FMembers[0], FMembers[1]});
    Exec(QStringLiteral("UPDATE main.\"EntDoc\" SET \"DiscounId\" = ? WHERE \"Id\" = ?"), {senior, FMembers[2]});
    Exec(QStringLiteral("UPDATE main.\"EntDoc\" SET \"DiscounId\" = ? WHERE \"Id\" = ?"), {single, FMembers[3]});
    // Suspended as the server suspends (a period of its own): a column
    // written alone goes back to its history's state at the server's change
    // of day.
    RunOnServer([&](TVantorService& s) {
        // The period starts at the server's own date and lasts 30 days, so the suspension is
        // already in force when the list loads.
        const TDateTime today = s.Store().Now().DatePart();
        s.Store().Begin();
        const ServerMemberState::TResult r = ServerMemberState::StandBy(s.Store(), FMembers[1], today, today.AddDays(30), 0, 0);
        s.Store().Commit();
        // A failing assert returns from the lambda only. It stands after Commit so that the
        // transaction is closed in that case too.
        ASSERT_TRUE(r.Success) << r.Message.toStdString();
    });

    // Opened only after all rows are stored, since the checks below read the frame's first load.
    auto* f = OpenFromDiversos<TFrameDiscounDashboard>(3, "TFrameDiscounDashboard");
    ASSERT_TRUE(f);
    // Stays attached to the rows until the test ends, so the later loads are checked as well; the
    // Fatal mode aborts at the first inconsistent signal or index.
    QAbstractItemModelTester tester(f->ViewModel()->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(f->lblTitle->text(), QStringLiteral("Clientes c/ Descontos Recorrentes"));
    EXPECT_EQ(f->ViewModel()->RowCount(), RecountDiscounts());
    // Two members through the family group plus one with the senior discount. The fixed number
    // stands beside the recount so that the list and the recount cannot both be wrong in the same
    // way unnoticed.
    EXPECT_EQ(f->ViewModel()->RowCount(), 3);
    ASSERT_TRUE(f->IsGrouped());
    int rows = 0;
    bool sawFamily = false;
    for (const auto& g : Groups(f->grdData)) {
        rows += g.second;
        // The number in the caption must match the rows really under the group: here 2 for the
        // family and 1 for the senior discount, which add up to the 3 rows checked below.
        EXPECT_TRUE(g.first.endsWith(QStringLiteral(" (%1 clientes)").arg(g.second))) << g.first.toStdString();
        if (g.first.startsWith(QStringLiteral("12,50% - Família ("))) sawFamily = true;
    }
    EXPECT_TRUE(sawFamily);
    EXPECT_EQ(rows, f->ViewModel()->RowCount());
    EXPECT_EQ(f->grdData->GroupModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
    for (int r = 0; r < f->ViewModel()->RowCount(); ++r) {
        const TMemberView* m = f->ViewModel()->Row(r);
        EXPECT_NE(m->Id(), FMembers[3]) << "a single discount is not recurring";
        // FMembers[1] is both suspended and in the family group, so one row proves the state tag
        // in column 4 and the group text in column 2.
        if (m->Id() == FMembers[1]) {
            EXPECT_EQ(f->ViewModel()->Rows()->DisplayText(r, 4), QStringLiteral("<IMG src=\"mstStandBy\"><z>Suspenso</z>"));
            EXPECT_EQ(f->ViewModel()->Rows()->DisplayText(r, 2), QStringLiteral("GRUPO-%1").arg(GroupOf(family)));
        }
    }

    // One discount picked: only its members.
    f->btnFilter->click();
    TFrameSearchWithButtonAndPopup* picker = f->Picker(TDiscounVM::Discoun);
    ASSERT_TRUE(picker);
    // The picker's button is pressed before SearchObject delivers the choice, in the order a
    // user's search would follow.
    picker->btnObjctId->click();
    TDiscoun chosen;
    chosen.SetId(family);
    chosen.SetDiscountPerc(12.5);
    chosen.SetDescription(QStringLiteral("Família"));
    // A picked record travels in the first slot; the club picker of the aggregates test uses the
    // second one for an entry of a fixed list.
    TSearchedObject picked{&chosen, nullptr};
    f->SearchObject(picked);
    EXPECT_EQ(picker->btnObjctId->text(), QStringLiteral("12,50% - Família"));
    Results(f);
    EXPECT_EQ(f->ViewModel()->RowCount(), 2);
    EXPECT_EQ(f->ViewModel()->RowCount(), RecountDiscounts(family));
    // The whole list is compared, so the senior group must be gone and not merely left empty.
    EXPECT_EQ(Groups(f->grdData), (QList<QPair<QString, int>>{{QStringLiteral("12,50% - Família (2 clientes)"), 2}}));

    // The header's first caption closes every group, then opens them again.
    EXPECT_TRUE(f->AllGroupsOpen());
    // Emits the header's signal directly, which reaches the connected slots without a mouse event
    // or a visible header.
    f->grdData->header()->sectionClicked(0);
    EXPECT_FALSE(f->AllGroupsOpen());
    EXPECT_FALSE(f->grdData->isExpanded(f->grdData->GroupModel()->index(0, 0)));
    f->grdData->header()->sectionClicked(0);
    EXPECT_TRUE(f->grdData->isExpanded(f->grdData->GroupModel()->index(0, 0)));

    // The code link opens its member through the host.
    f->grdData->ClickLink(0, QStringLiteral("IdLink"));
    EXPECT_EQ(FOpenedMember, f->ViewModel()->Row(0)->Id());

    // A disabled discount is not in force: its group's members leave the list.
    Exec(QStringLiteral("UPDATE main.\"EntDoc\" SET \"DiscGrpId\" = ? WHERE \"Id\" = ?"), {GroupOf(off), FMembers[0]});
    // Lifts the choice of one discount. With the family still picked only FMembers[1] would
    // remain; without it FMembers[2] comes back through the senior discount, which makes the 2
    // expected below.
    f->ViewModel()->SetDiscoun(-9999999, 0, QString());
    Results(f);
    EXPECT_EQ(f->ViewModel()->RowCount(), 2);
    EXPECT_EQ(f->ViewModel()->RowCount(), RecountDiscounts());
}

TEST_F(MemberLists, AnEmptyAnswerLeavesOnlyTheHeaderAndAFailureSaysWhyInErro) {
    // With neither a discount nor a group, no member can reach a row of Discoun, so the list is
    // empty whatever discounts are stored.
    Exec(QStringLiteral("UPDATE main.\"EntDoc\" SET \"DiscounId\" = NULL, \"DiscGrpId\" = NULL"));
    auto* f = OpenFromDiversos<TFrameDiscounDashboard>(3, "TFrameDiscounDashboard");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->ViewModel()->RowCount(), 0);
    EXPECT_FALSE(f->grdData->isEnabled());
    // There is no row 0 in an empty list: the click must be ignored and FOpenedMember stay at 0.
    f->grdData->ClickLink(0, QStringLiteral("IdLink"));
    EXPECT_EQ(FOpenedMember, 0);
    RefusedLoad(f);
    EXPECT_TRUE(f->IsPopupOpen(TPopup::Error));
    EXPECT_FALSE(PopupText(*f, TPopup::Error).isEmpty());
    EXPECT_EQ(f->ViewModel()->RowCount(), 0);
    // After the failure the frame must still take input, not stay blocked as if the load were
    // running.
    EXPECT_TRUE(f->rcBackground->isEnabled());
}

TEST_F(MemberLists, AggregatesGroupByTheBillingHolder) {
    ASSERT_GE(FMembers.size(), 4);
    const qint64 holder = FMembers[0];
    // Only two members are pointed at the holder and its own row is left as it is. Other members
    // may have a holder already, so the total is compared with RecountHeld and only this group
    // with a fixed number.
    Exec(QStringLiteral("UPDATE main.\"Member\" SET \"CustomIdBi\" = ? WHERE \"Id\" IN (?, ?)"), {holder, FMembers[1], FMembers[2]});
    // Code and name come from two tables, Custom and Entity, both under the member's Id. Together
    // they make the heading expected further down.
    const QString code = Scalar(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {holder}).toString();
    const QString name = Scalar(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {holder}).toString();
    auto* f = OpenFromDiversos<TFrameAggregatesDashboard>(4, "TFrameAggregatesDashboard");
    ASSERT_TRUE(f);
    QAbstractItemModelTester tester(f->ViewModel()->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(f->lblTitle->text(), QStringLiteral("Clientes Agregados (Titulares FT)"));
    EXPECT_EQ(f->ViewModel()->RowCount(), RecountHeld());
    const QString heading = code + QStringLiteral(" - ") + name + QStringLiteral(" (2 clientes)");
    EXPECT_TRUE(Groups(f->grdData).contains(qMakePair(heading, 2))) << heading.toStdString();
    // "Todos" sends -9999999: every club's members.
    TFrameSearchWithButtonAndPopup* picker = f->Picker(TAggregatesVM::Club);
    ASSERT_TRUE(picker);
    picker->btnObjctId->click();
    TEnumForBinding all(-9999999, QStringLiteral("Todos"));
    TSearchedObject picked{nullptr, &all};
    f->SearchObject(picked);
    // The choice reaches the view model and the button at once; the rows follow only with the load
    // in Results.
    EXPECT_EQ(f->ViewModel()->GetClubId(), -9999999);
    EXPECT_EQ(picker->btnObjctId->text(), QStringLiteral("Todos"));
    Results(f);
    // The same rule as RecountHeld without the club condition, so members of other clubs count
    // too.
    EXPECT_EQ(f->ViewModel()->RowCount(),
              Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Member\" WHERE \"CustomIdBi\" IS NOT NULL AND \"CustomIdBi\" <> \"Id\"")).toInt());
}

// The kit's column chooser, on a list of its own.
class TColumnsList : public TDashboardListFrame {
public:
    explicit TColumnsList(QWidget* aOwner)
        : TDashboardListFrame(aOwner, MakeVM(), TDashboardListLook{}, {}, {}) {
        // The check boxes are added before Start, which accounts for the first of the two loads
        // the test counts. Called from this body, virtual calls already reach the Query below;
        // during the base constructor they would not.
        AddVisibleColumns();
        Start();
    }
    int Loads = 0;

protected:
    // Counts when the query is asked for, not when it runs. The returned function captures
    // nothing, so it can run later without touching the frame, and it answers with no rows.
    TDashboardListViewModel::TQuery Query() override {
        ++Loads;
        return [] { return TDashboardLoaded{}; };
    }

private:
    // Static because it is called while the base class is still being constructed, when there is
    // no complete object to work on.
    static TDashboardListViewModel* MakeVM() {
        // One field for each case of the chooser: a check box and a group key to be left out, a
        // shown and a hidden total, and two plain texts. The true or false after the kind is the
        // initial visibility.
        QList<TGridField> f{{QStringLiteral("Sel"), QStringLiteral(" "), 30, Qt::AlignCenter, TGridFieldKind::Check},
                            {QStringLiteral("Code"), QStringLiteral("Código")},
                            {QStringLiteral("Name"), QStringLiteral("Nome")},
                            {QStringLiteral("Count"), QStringLiteral("Aulas"), 80, Qt::AlignRight, TGridFieldKind::Integer, true, gftCount},
                            {QStringLiteral("Total"), QStringLiteral("Valor"), 80, Qt::AlignRight, TGridFieldKind::Number, false, gftSum},
                            {QStringLiteral("Group"), QStringLiteral("Grupo"), 80, Qt::AlignLeft, TGridFieldKind::Text, false, gftGroup}};
        f[1].ReadOnly = true;
        return new TDashboardListViewModel(f, {}, {}, {}, {});
    }
};

TEST(DashboardListKit, VisibleColumnsListTheFieldsInTwoColumnsAndApplyAtTheNextLoad) {
    TColumnsList list(nullptr);
    const QList<QCheckBox*>& checks = list.ColumnChecks();
    QStringList texts;
    for (QCheckBox* c : checks) texts << c->text();
    // Tags 0 to 2, no check box, no group key.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Aulas"), QStringLiteral("Valor")}));
    ASSERT_EQ(checks.size(), 4);
    // The indexes count check boxes, not fields: the "Sel" field has no box, so checks[0] belongs
    // to field 1, the one made read-only in MakeVM.
    EXPECT_FALSE(checks[0]->isEnabled()) << "a read-only field is always shown";
    EXPECT_TRUE(checks[0]->isChecked());
    EXPECT_TRUE(checks[2]->isChecked());
    EXPECT_FALSE(checks[3]->isChecked()) << "a hidden field starts unticked";
    // The first half down the left column, the rest down the right.
    auto* grid = qobject_cast<QGridLayout*>(checks[0]->parentWidget()->layout());
    ASSERT_TRUE(grid);
    int row = 0, column = 0, span = 0;
    // The row and column spans do not matter here, so both are written to the same variable.
    grid->getItemPosition(grid->indexOf(checks[1]), &row, &column, &span, &span);
    // Four boxes make two to a column: the second ends the left column at row 1, and the third
    // starts the right one at row 0.
    EXPECT_EQ(std::make_pair(row, column), std::make_pair(1, 0));
    grid->getItemPosition(grid->indexOf(checks[2]), &row, &column, &span, &span);
    EXPECT_EQ(std::make_pair(row, column), std::make_pair(0, 1));
    // Ticks change nothing until the next load.
    TDashboardRowsModel* rows = list.ListViewModel()->Rows();
    const int shown = rows->ColumnCount();
    checks[2]->setChecked(false);
    checks[3]->setChecked(true);
    EXPECT_EQ(rows->ColumnCount(), shown);
    list.LoadData();
    // The load runs as a task, so the fields may only be read once it has finished.
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(rows->Field(rows->FieldIndex(QStringLiteral("Count"))).Visible);
    EXPECT_TRUE(rows->Field(rows->FieldIndex(QStringLiteral("Total"))).Visible);
    EXPECT_TRUE(rows->Field(rows->FieldIndex(QStringLiteral("Code"))).Visible);
    // One load from opening the list and one from LoadData: neither tick started a load of its
    // own.
    EXPECT_EQ(list.Loads, 2);
}

}  // namespace
