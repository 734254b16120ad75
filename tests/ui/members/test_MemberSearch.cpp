// The member search: its rows (links, status badges) without a server; its
// loads against the stand-in (by name, code, IBAN, customers, errors, the
// newest load winning); the "Clientes" screen and the picker offscreen.

#include "DataClientStandIn.h"
#include "MembersTestUtil.h"

#include "DB.Schema.Views.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Frame.MemberSearch.h"
#include "Frame.MyDialog.h"
#include "Frame.PageNavigation.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Ui.GlyphButton.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Member.Search.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>

#include <QSet>

#include <gtest/gtest.h>

using MembersTest::WaitForTasks;
using MembersTest::WaitUntil;

namespace {

using TRequest = TViewModelMemberSearch::TRequest;

// Sets only what the searches vary. Page, page size, sort and club keep the request's defaults,
// which the paging test below changes by hand.
TRequest Request(const QString& aTable, const QString& aFilter, int aColumn) {
    TRequest r;
    r.TableName = aTable;
    r.MemberFilter = aFilter;
    r.SearchColumnForCustomId = aColumn;
    return r;
}

// Loads and waits; the error text when it failed.
QString Load(TViewModelMemberSearch& aVM, const TRequest& aRequest) {
    QString error;
    bool done = false;
    // The last callback marks the end of the load whether it worked or not: the failure tests also
    // come through here and would otherwise time out. The callbacks write to locals, so the
    // function must not return before that end.
    aVM.GetAllByGenericFilter(aRequest, {}, [&](const QString& aText) { error = aText; }, [&] { done = true; });
    EXPECT_TRUE(WaitUntil([&] { return done; }, 20000));
    return error;
}

// Every member's code as the store keeps it, in code order: what a search
// without filter pages through.
struct TStoreAccess : DCTest::TStandInFixture {
    using DCTest::TStandInFixture::RunOnServer;
};

// Read from the store itself instead of written out, so the paging tests hold when the seeded
// members change. The join drops customers that are not members, such as companies.
QStringList StoredMemberCodes() {
    QStringList codes;
    TStoreAccess::RunOnServer([&](TVantorService& s) {
        s.Store().Begin(false);
        TServerStore::TQuery q(s.Store(), QStringLiteral("SELECT c.\"CustomCod\" FROM \"Custom\" c JOIN \"Member\" m ON m.\"Id\" = c.\"Id\" "
                                                         "ORDER BY c.\"CustomCod\""));
        while (q.Next()) codes << q.Value(0).toString();
        s.Store().Commit();
    });
    return codes;
}

// Keeps the order of the rows, so a comparison checks the sorting as well as the content.
QStringList Codes(const TViewModelMemberSearch& aVM) {
    QStringList out;
    for (const auto& r : aVM.ObjGenericDataList()) out << r->CustomCod;
    return out;
}

}  // namespace

// Codes are padded with spaces to ten characters, counted before escaping: "123" gets seven,
// "<b>&1" has five characters and gets five although its escaped form is much longer. A code of
// twelve is left whole.
TEST(MemberSearchRows, LinkCellsEscapeAndPadTheCode) {
    const struct {
        qint32 Id;
        QString Code;
        QString Expected;
    } cases[] = {
        {7, QStringLiteral("123"), QStringLiteral("<a href=\"7\"><font color=\"#0070c0\">123       </font></a>")},
        {9, QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("<a href=\"9\"><font color=\"#0070c0\">ABCDEFGHIJKL</font></a>")},
        {3, QStringLiteral("<b>&1"), QStringLiteral("<a href=\"3\"><font color=\"#0070c0\">&lt;b&gt;&amp;1     </font></a>")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TViewModelMemberSearch::LinkCell(c.Id, c.Code, QStringLiteral("#0070c0")), c.Expected) << c.Code.toStdString();
}

// The colour is written as the setting stores it, its case kept; what is no
// colour falls back to the default blue.
TEST(MemberSearchRows, TheLinkColourIsTheSettingAsStored) {
    // "#12345" has five digits and is no colour, so the default is written; a name such as "navy"
    // passes unchanged. A value holding markup also falls back, so it never ends up inside the
    // font tag.
    const struct {
        const char* Stored;
        const char* Written;
    } cases[] = {{"#266BA6", "#266BA6"}, {"#266ba6", "#266ba6"}, {"#C0392B", "#C0392B"}, {"navy", "navy"},
                 {"", "#0070C0"},        {"#12345", "#0070C0"},  {"\"><b>", "#0070C0"}};
    for (const auto& c : cases)
        EXPECT_EQ(TViewModelMemberSearch::LinkColorOf(QString::fromUtf8(c.Stored)), QString::fromUtf8(c.Written)) << c.Stored;

    auto& settings = TSysVarSettingsVantor::GetInstance();
    const QString saved = settings.GridLinkColor();
    // The setting is changed before the view model is built, and the old value returns after the
    // inner block has destroyed it. The instance is shared, so later tests would otherwise see
    // this colour.
    settings.SetGridLinkColor(QStringLiteral("#266BA6"));
    {
        TViewModelMemberSearch vm;
        EXPECT_EQ(vm.LinkColor(), QStringLiteral("#266BA6"));
        EXPECT_TRUE(TViewModelMemberSearch::LinkCell(4, QStringLiteral("S00004"), vm.LinkColor()).contains(QStringLiteral("color=\"#266BA6\"")));
    }
    settings.SetGridLinkColor(saved);
}

// Only the active, suspended and cancelled states have a badge and a text;
// any other state (pending, staff, none) leaves the cell empty.
TEST(MemberSearchRows, StatusCellsShowThreePicturesAndNothingElse) {
    // Only the low byte decides: 0x104 is 4 in that byte and shows as cancelled, while 0x102 is 2
    // there and stays empty like a plain 2. Without that step both would be unknown numbers.
    const struct {
        int Status;
        QString Expected;
    } cases[] = {
        {1, QStringLiteral("<IMG src=\"mstPaid\"><z>Ativo</z>")},
        {3, QStringLiteral("<IMG src=\"mstStandBy\"><z>Suspenso</z>")},
        {4, QStringLiteral("<IMG src=\"mstCanceled\"><z>Cancelado</z>")},
        {0x104, QStringLiteral("<IMG src=\"mstCanceled\"><z>Cancelado</z>")},  // the low byte counts
        {0, QString()},
        {2, QString()},
        {0x102, QString()},
        {99, QString()},
        {5, QString()},
    };
    for (const auto& c : cases) EXPECT_EQ(TViewModelMemberSearch::StatusCell(c.Status), c.Expected) << c.Status;
}

TEST(MemberSearchRows, FiltersStartAtAllClubsAndCodeOrName) {
    TViewModelMemberSearch vm;
    // This number stands for "all clubs" in the filter; the picker sends the same one.
    EXPECT_EQ(vm.GetFilterClubId(), -9999999);
    EXPECT_EQ(vm.GetFilterClubName(), QStringLiteral("Todos"));
    EXPECT_EQ(vm.GetSearchColumnId(), 0);
    EXPECT_EQ(vm.SearchColumnForCustom().Description(), QStringLiteral("Filtrar cliente por Código ou Nome"));
    EXPECT_EQ(vm.GetSearchColumnPromptText(), QStringLiteral("Código ou Nome"));
    vm.SetSearchColumnId(7);
    EXPECT_EQ(vm.SearchColumnForCustom().Description(), QStringLiteral("Filtrar cliente por Nº ADD"));
    // A null entry is ignored and does not reset the filter: the column stays at 7. The cast names
    // the pointer overload.
    vm.SetSearchColumnId(static_cast<const TEnumForBinding*>(nullptr));
    EXPECT_EQ(vm.GetSearchColumnId(), 7);
    ASSERT_EQ(vm.SortList().size(), 2);
    EXPECT_EQ(vm.SortList()[0].Description(), QStringLiteral("Código"));
    EXPECT_EQ(vm.SortList()[1].Description(), QStringLiteral("Nome"));
    // With no club given, the filter stays at all clubs.
    vm.SetClub(nullptr);
    EXPECT_EQ(vm.GetFilterClubId(), -9999999);
}

TEST(MemberSearchRows, APickedRecordIsTheHostsOwnCopy) {
    TMemberView source;
    source.SetId(12);
    source.SetName(QStringLiteral("Rita Gomes"));
    source.SetCustomCod(QStringLiteral("S00012"));
    source.SetMemberStatusId(3);
    auto club = std::make_unique<TClubView>();
    club->SetId(2);
    club->SetName(QStringLiteral("Clube Norte"));
    // Own takes over the club, so the source holds a linked object that a shallow copy would share
    // with it.
    source.ClubIdLink().Own(std::move(club));
    std::shared_ptr<TCustomView> copy = TViewModelMemberSearch::CopyOfRecord(&source);
    ASSERT_NE(copy, nullptr);
    // The copy is handed out as the base type but must still be a full member, or the member-only
    // fields such as the status would be lost.
    auto* member = dynamic_cast<TMemberView*>(copy.get());
    ASSERT_NE(member, nullptr);
    // Both sides are cast to a common base so that two object addresses are compared.
    EXPECT_NE(static_cast<TDBObject*>(member), static_cast<TDBObject*>(&source));
    EXPECT_EQ(member->CustomCod(), QStringLiteral("S00012"));
    EXPECT_EQ(member->MemberStatusId().ValueOrDefault(), 3);
    ASSERT_NE(member->ClubId(), nullptr);
    // The linked club is copied too: another address with the same name. The host's copy therefore
    // does not depend on the source staying alive.
    EXPECT_NE(member->ClubId(), source.ClubId());
    EXPECT_EQ(member->ClubId()->Name(), QStringLiteral("Clube Norte"));
    // An id of 0 marks a member that is not stored yet; the "Novo" button test relies on the same
    // value.
    EXPECT_EQ(TViewModelMemberSearch::CreateNewMember()->Id(), 0);
}

class MemberSearch : public DCTest::TStandInFixture {
protected:
    // Loads still running are waited for before the base fixture takes its part down, so none of
    // them carries on into that step.
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks());
        TStandInFixture::TearDown();
    }
};

TEST_F(MemberSearch, FindsSeededMembersByEveryKindOfColumn) {
    TViewModelMemberSearch vm;
    // Watches the row model through the loads below and reports broken model rules, such as wrong
    // row signals, as warnings instead of stopping the test.
    QAbstractItemModelTester tester(vm.Rows(), QAbstractItemModelTester::FailureReportingMode::Warning);
    // Columns used here: 0 code or name, 1 code, 2 name, 6 IBAN. The same text "Parceiro" is asked
    // of both lists: it finds the company among customers and nothing among members.
    const struct {
        const char* Name;
        TRequest Request;
        QStringList Codes;
    } cases[] = {
        {"code", Request(QStringLiteral("TMemberView"), QStringLiteral("S00002"), 1), {QStringLiteral("S00002")}},
        {"code or name", Request(QStringLiteral("TMemberView"), QStringLiteral("S00003"), 0), {QStringLiteral("S00003")}},
        {"IBAN", Request(QStringLiteral("TMemberView"), QStringLiteral("PT50003501231234567890161"), 6), {QStringLiteral("S00001")}},
        {"nothing", Request(QStringLiteral("TMemberView"), QStringLiteral("ninguém com este nome"), 2), {}},
        {"company among customers", Request(QStringLiteral("TCustomView"), QStringLiteral("Parceiro"), 2), {QStringLiteral("E90001")}},
        {"no company among members", Request(QStringLiteral("TMemberView"), QStringLiteral("Parceiro"), 2), {}},
    };
    // Reads the fields anew at each call, because a load can change them. A field that is absent
    // counts the same as a hidden one.
    auto statusShown = [&vm] {
        for (const TGridField& f : vm.Rows()->Fields())
            if (f.Name == QLatin1String("MemberStatusTag")) return f.Visible;
        return false;
    };
    // One view model serves the whole table, so each load must replace the rows and total of the
    // one before. The last case goes from customers back to members, which checks that the status
    // column returns.
    for (const auto& c : cases) {
        EXPECT_EQ(Load(vm, c.Request), QString()) << c.Name;
        EXPECT_EQ(Codes(vm), c.Codes) << c.Name;
        EXPECT_EQ(vm.ListTotal(), c.Codes.size()) << c.Name;
        // Customers carry no member status: no empty "Estado" column for them.
        EXPECT_EQ(statusShown(), c.Request.TableName == QLatin1String("TMemberView")) << c.Name;
    }
    // By name: the member's own name finds it, with its club.
    EXPECT_EQ(Load(vm, Request(QStringLiteral("TMemberView"), QStringLiteral("Ana Silva"), 2)), QString());
    // Guards front() below, which must not be called on an empty list.
    ASSERT_FALSE(vm.ObjGenericDataList().empty()) << vm.ListTotal() << " " << vm.LastRequest().MemberFilter.toStdString();
    EXPECT_TRUE(vm.ObjGenericDataList().front()->Name.startsWith(QStringLiteral("Ana Silva")));
    EXPECT_FALSE(vm.ObjGenericDataList().front()->ClubName.isEmpty());
}

TEST_F(MemberSearch, PagesCountAllMatchesAndSortByCode) {
    TViewModelMemberSearch vm;
    TRequest r = Request(QStringLiteral("TMemberView"), QString(), 0);
    // Two rows a page, fewer than the stored members, so the total can be told apart from the
    // number of rows loaded.
    r.NumberOfRecords = 2;
    EXPECT_EQ(Load(vm, r), QString());
    const QStringList stored = StoredMemberCodes();
    // The second page below reads positions 2 and 3, so four members are the least this test can
    // work with.
    ASSERT_GE(stored.size(), 4);
    // Without a sort direction in the request, the codes come in descending order, so the first
    // page holds the last two stored codes.
    EXPECT_EQ(Codes(vm), (QStringList{stored.at(stored.size() - 1), stored.at(stored.size() - 2)}));  // largest first
    EXPECT_EQ(vm.ListTotal(), stored.size());
    // Pages count from 0. With two rows a page, page 1 skips positions 0 and 1; direction 0 is
    // ascending, so positions 2 and 3 of the stored order are expected.
    r.PageIndex = 1;
    r.SortDirection = 0;
    EXPECT_EQ(Load(vm, r), QString());
    EXPECT_EQ(Codes(vm), (QStringList{stored.at(2), stored.at(3)}));
}

TEST_F(MemberSearch, AFailedLoadLeavesNoRowsAndTheNewestLoadWins) {
    TViewModelMemberSearch vm;
    EXPECT_EQ(Load(vm, Request(QStringLiteral("TMemberView"), QString(), 0)), QString());
    // There must be rows first, or the empty list after the failed load would prove nothing.
    EXPECT_FALSE(vm.ObjGenericDataList().empty());
    // A column the server does not know.
    EXPECT_FALSE(Load(vm, Request(QStringLiteral("TMemberView"), QStringLiteral("x"), 42)).isEmpty());
    EXPECT_TRUE(vm.ObjGenericDataList().empty());
    EXPECT_EQ(vm.ListTotal(), 0);
    EXPECT_FALSE(Load(vm, Request(QStringLiteral("TNoSuchList"), QString(), 0)).isEmpty());

    int firstDone = 0;
    // Started and not waited for: the next load overtakes it. The callback of an overtaken load
    // must not run, so the counter stays at 0 and its unfiltered rows do not replace the single
    // one asked for last.
    vm.GetAllByGenericFilter(Request(QStringLiteral("TMemberView"), QString(), 0), [&] { ++firstDone; });
    EXPECT_EQ(Load(vm, Request(QStringLiteral("TMemberView"), QStringLiteral("S00002"), 1)), QString());
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(Codes(vm), QStringList{QStringLiteral("S00002")});
}

class MemberSearchFrame : public MemberSearch {
protected:
    void SetUp() override {
        MemberSearch::SetUp();
        auto& s = TSysVarSettingsVantor::GetInstance();
        FClubId = s.ClubId();
        FClubName = s.ClubName();
        // A fixed club makes the request of a newly opened frame predictable. The values come from
        // a shared instance, hence the saved pair that TearDown puts back.
        s.SetClubId(1);
        s.SetClubName(QStringLiteral("Clube Centro"));
    }
    void TearDown() override {
        auto& s = TSysVarSettingsVantor::GetInstance();
        s.SetClubId(FClubId);
        s.SetClubName(FClubName);
        MemberSearch::TearDown();
    }
    int FClubId = 0;
    QString FClubName;
};

TEST_F(MemberSearchFrame, OpeningClientesAsksForTheSettingsClubByCode) {
    // Declared before the frame, whose callback writes to it, so it is destroyed after the frame.
    QList<std::shared_ptr<TCustomView>> picked;
    TFrameMemberSearch frame(nullptr, nullptr, QStringLiteral("TMemberView"),
                             [&](std::shared_ptr<TCustomView> aRecord) { picked << aRecord; }, {}, false, false);
    frame.resize(1200, 700);
    // Everything not set here is a default, so the comparison also proves that the first request
    // has no text filter and uses column 0.
    TRequest expected;
    expected.TableName = QStringLiteral("TMemberView");
    expected.ClubId = 1;
    // Checked before any wait: the constructor itself starts this load when the frame is not a
    // picker.
    EXPECT_EQ(frame.ViewModel()->LastRequest(), expected);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_GT(frame.ViewModel()->ListTotal(), 0);
    EXPECT_EQ(frame.lblTitle->text(), QStringLiteral("%1 Clientes").arg(frame.ViewModel()->ListTotal()));
    EXPECT_TRUE(frame.grdData->isEnabled());

    // A link hands over a copy of its row; "Novo" a new member.
    frame.ClickRow(0);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0]->CustomCod(), frame.ViewModel()->ObjGenericDataList()[0]->CustomCod);
    frame.btnAddClick();
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked[1]->Id(), 0);

    // The club of the drawer is sent only with "Ver resultados".
    const int loads = frame.ViewModel()->LoadCount();
    TClub other;
    other.SetId(2);
    other.SetName(QStringLiteral("Clube Norte"));
    // Changes the filter only; the request goes out with the button below.
    frame.ViewModel()->SetClub(&other);
    frame.SelectColumnRadio(6);
    EXPECT_EQ(frame.ViewModel()->LoadCount(), loads);
    frame.btnSearchClick();
    EXPECT_EQ(frame.ViewModel()->LoadCount(), loads + 1);
    // The request is recorded as soon as the load starts, so it can be read before the tasks are
    // done.
    EXPECT_EQ(frame.ViewModel()->LastRequest().ClubId, 2);
    EXPECT_EQ(frame.ViewModel()->LastRequest().SearchColumnForCustomId, 6);
    EXPECT_EQ(frame.edtMember->placeholderText(), QStringLiteral("IBAN"));
    ASSERT_TRUE(WaitForTasks());
    // The record handed over earlier is still the host's.
    EXPECT_FALSE(picked[0]->CustomCod().isEmpty());
}

// The selected row stands out in bold, but every cell still holds its whole
// text: the phone number is not cut and the status badge stays. The list's
// own columns, at the program's size, over rows of each status.
TEST_F(MemberSearchFrame, TheSelectedRowShowsEveryCellWhole) {
    // Declared before the frame because the grid inside it shows this table for a while; the frame
    // is destroyed first.
    TGridTableModel table;
    TFrameMemberSearch frame(nullptr, nullptr, QStringLiteral("TMemberView"), {}, {}, false, false);
    frame.resize(1366, 700);
    // The frame is really shown, at a fixed size, because the check compares text widths with the
    // room the columns have.
    frame.show();
    ASSERT_TRUE(WaitForTasks());
    TGridModel* rows = frame.ViewModel()->Rows();
    ASSERT_GT(rows->RowCount(), 0);
    const QList<TGridField> fields = rows->Fields();
    const int phone = rows->FieldIndex(QStringLiteral("CellPhone"));
    const int status = rows->FieldIndex(QStringLiteral("MemberStatusTag"));
    ASSERT_GE(phone, 0);
    ASSERT_GE(status, 0);
    QList<QVariantList> data;
    // The three statuses that have a badge, one row each. The other cells are copied from the
    // first loaded row, and only the phone and the status are replaced by known contents.
    for (int kind : {1, 3, 4}) {
        QVariantList row;
        for (int f = 0; f < fields.size(); ++f) row << rows->Value(0, f);
        row[phone] = QStringLiteral("913359862");
        row[status] = TViewModelMemberSearch::StatusCell(kind);
        data << row;
    }
    table.SetFields(fields);
    table.SetRows(data);
    TDataGrid* grid = frame.grdData;
    grid->SetGridModel(&table);
    // The columns are sized after the model is swapped, so the widths measured below belong to the
    // fields just set.
    grid->ApplyFieldSizes();
    QAbstractItemModel* model = grid->model();
    int checked = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        // Clears the previous selection, so exactly one row is selected on each pass and every row
        // takes its turn.
        grid->selectionModel()->select(model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        for (int c = 0; c < model->columnCount(); ++c) {
            // A hidden column shows no text, so there is no room to check.
            if (grid->isColumnHidden(c)) continue;
            const QModelIndex index = model->index(row, c);
            // The font depends on the selection as well as on the cell, so it is asked for after
            // selecting, and the width is measured with that same font.
            const QFont font = grid->CellFont(index);
            EXPECT_TRUE(font.bold()) << row << " " << c;
            EXPECT_LE(grid->CellContentWidth(index, font), grid->CellTextRoom(index))
                << "row " << row << " column " << model->headerData(c, Qt::Horizontal).toString().toStdString();
            ++checked;
        }
        // A cell with room keeps the larger type of the selected row.
        EXPECT_EQ(grid->CellFont(model->index(row, 1)).pixelSize(), 14);
        // Rows not selected keep the normal size.
        const int other = (row + 1) % model->rowCount();
        EXPECT_EQ(grid->CellFont(model->index(other, 1)).pixelSize(), 12);
    }
    // Without this the test would pass when there were no rows or no visible columns.
    EXPECT_GT(checked, 0);
    // Gives the grid its own model back before the local table goes out of use.
    grid->SetGridModel(rows);
}

TEST_F(MemberSearchFrame, PageTextsFollowTheCount) {
    TFrameMemberSearch frame(nullptr, nullptr, QStringLiteral("TMemberView"), {}, {}, false, false);
    ASSERT_TRUE(WaitForTasks());
    // The expected counts fit pages of fifty rows, rounded up: 120 needs three and 50 exactly one.
    // An empty list still says "de 1", never "de 0".
    const struct {
        int Total;
        QString Pages;
        QString Title;
    } cases[] = {{120, QStringLiteral("de 3"), QStringLiteral("120 Clientes")}, {0, QStringLiteral("de 1"), QStringLiteral("0 Clientes")},
                 {50, QStringLiteral("de 1"), QStringLiteral("50 Clientes")}};
    for (const auto& c : cases) {
        // Called directly with the totals, so the texts are tested without needing 120 stored
        // members.
        frame.ShowTotal(c.Total);
        EXPECT_EQ(frame.frmPageNavigation->lblPageCount->text(), c.Pages) << c.Total;
        EXPECT_EQ(frame.lblTitle->text(), c.Title) << c.Total;
    }
}

TEST_F(MemberSearchFrame, PickerOutcomes) {
    QList<std::shared_ptr<TCustomView>> picked;
    QStringList shown;
    QStringList errors;
    // The first callback receives a picked record and the second a text for the host; the true
    // turns the frame into a picker. The outcomes below depend on whether it is open, so the order
    // of the steps matters.
    TFrameMemberSearch frame(
        nullptr, nullptr, QStringLiteral("TCustomView"), [&](std::shared_ptr<TCustomView> aRecord) { picked << aRecord; },
        [&](const QString& aText) { shown << aText; }, true, false);
    frame.SetShowError([&](const QString& aTitle, const QString& aText) { errors << aTitle + QStringLiteral(": ") + aText; });
    EXPECT_EQ(frame.ViewModel()->LoadCount(), 0);  // a picker waits for its host
    const TEnumForBinding code(1, QStringLiteral("Código"));

    // One match while hidden: picked at once.
    frame.RefreshFrame(QStringLiteral("S00002"), &code);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(frame.ViewModel()->LastRequest().SearchColumnForCustomId, 1);
    // The picker looks in all clubs, although the settings of this fixture name club 1.
    EXPECT_EQ(frame.ViewModel()->LastRequest().ClubId, -9999999);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0]->CustomCod(), QStringLiteral("S00002"));
    EXPECT_TRUE(shown.isEmpty());

    // None while hidden: "Não existem dados.".
    frame.RefreshFrame(QStringLiteral("zzzz"), nullptr);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(shown, QStringList{QStringLiteral("Não existem dados.")});

    // Several: the host shows the picker.
    frame.RefreshFrame(QStringLiteral("S0000"), &code);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(shown.size(), 2);
    // An empty text asks the host to show the picker, while a non-empty one is a message. That is
    // how the two calls through the same callback are told apart.
    EXPECT_EQ(shown.last(), QString());
    EXPECT_TRUE(frame.FrameIsOpen());

    // None while shown: the grid only empties.
    frame.RefreshFrame(QStringLiteral("zzzz"), &code);
    ASSERT_TRUE(WaitForTasks());
    // The count stays at two because the picker is already open: the missing result is visible in
    // the grid and the host gets no message.
    EXPECT_EQ(shown.size(), 2);
    EXPECT_TRUE(frame.ViewModel()->ObjGenericDataList().empty());

    // One while shown: only shown; a click picks it and the picker counts as closed.
    frame.RefreshFrame(QStringLiteral("S00003"), &code);
    ASSERT_TRUE(WaitForTasks());
    // The same single match that would be picked at once while hidden is only listed now, so the
    // count has not moved since the first search.
    EXPECT_EQ(picked.size(), 1);
    frame.ClickRow(0);
    ASSERT_EQ(picked.size(), 2);
    EXPECT_FALSE(frame.FrameIsOpen());

    // A server error reaches the host as an error, not as "no data".
    const TEnumForBinding unknown(42, QString());
    frame.RefreshFrame(QStringLiteral("x"), &unknown);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Erro: "))) << errors[0].toStdString();
    EXPECT_EQ(shown.count(QStringLiteral("Não existem dados.")), 1);  // the empty search above, not the error
}

TEST_F(MemberSearchFrame, ClearingTheSmallFilterListsEverythingInTheColumn) {
    TFrameMemberSearch frame(nullptr, nullptr, QStringLiteral("TMemberView"), {}, {}, true, false);
    // Opened by hand, with no search before it, so the load checked below can only come from the
    // clear button.
    frame.SetFrameIsOpen(true);
    frame.edtMemberSmallFilter->setText(QStringLiteral("S00002"));
    frame.btnSmallClear->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(frame.ViewModel()->LastRequest().MemberFilter, QString());
    EXPECT_EQ(frame.ViewModel()->LastRequest().PageIndex, 0);
    // The total equals the full member count of the store, so neither the typed code nor the club
    // of the settings limits the list any more.
    EXPECT_EQ(frame.ViewModel()->ListTotal(), StoredMemberCodes().size());
}
