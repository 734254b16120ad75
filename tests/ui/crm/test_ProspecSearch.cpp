// The prospect list against the stand-in server: the texts of its cells,
// the id search, the first load's arguments, the status filters, the
// selection, and the bulk changes of salesman and of status (converted
// prospects left out).

#include "CrmTestSupport.h"

#include "Crm.Screens.h"
#include "DB.Client.Prospec.h"
#include "DB.Schema.Views.h"
#include "Frame.Header.h"
#include "Frame.MyDialog.h"
#include "Frame.Tag.CRUD.h"
#include "Screen.Factory.h"
#include "Frame.PageNavigation.h"
#include "Frame.ProspecChangeStatusAndStage.h"
#include "Frame.ProspecSearchV2.h"
#include "Grid.View.h"
#include "Sys.Connection.h"
#include "ViewModel.Prospec.ChangeStatusAndStage.h"
#include "ViewModel.Prospec.SearchV2.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using CrmTest::WaitForTasks;
using TPopup = TfrFrame::TBasePopup;
namespace T = ProspecSearchText;

// Gives the message of a popup that is open, and an empty text when it is closed or has no dialog.
// A popup that failed to appear therefore shows up as a wrong text and not as a crash.
QString PopupText(TfrFrame& aFrame, TPopup aPopup) {
    return aFrame.IsPopupOpen(aPopup) && aFrame.Dialog(aPopup) ? aFrame.Dialog(aPopup)->MessageInfo() : QString();
}

// ---------------------------------------------------------------- texts

TEST(ProspecSearchText, IdSearchKeepsTheNumberAndAnInvalidIdMatchesNothing) {
    struct TCase {
        QString Text;
        int Column;
        bool Searches;
        QString Sent;
    };
    // Column 4 is the id search: the prefix is dropped in either case and so are leading zeros, so
    // PRS0012 sends 12. Text that is no id refuses the search, while an empty box still searches,
    // without a filter. In column 1 the text goes through as typed, blanks and % included.
    const TCase cases[] = {
        {QStringLiteral("prs12"), 4, true, QStringLiteral("12")},
        {QStringLiteral("PRS0012"), 4, true, QStringLiteral("12")},
        {QStringLiteral("12"), 4, true, QStringLiteral("12")},
        {QStringLiteral("12a"), 4, false, QString()},
        {QString(), 4, true, QString()},
        {QStringLiteral(" Ana %"), 1, true, QStringLiteral(" Ana %")},
    };
    for (const TCase& c : cases) {
        // Starts with a text that no case expects, so a call that left its output untouched would
        // be noticed, above all where the result should be empty.
        QString sent = QStringLiteral("x");
        EXPECT_EQ(TViewModelProspecSearchV2::FilterForColumn(c.Text, c.Column, sent), c.Searches) << c.Text.toStdString();
        EXPECT_EQ(sent, c.Sent) << c.Text.toStdString();
    }
}

TEST(ProspecSearchText, CellsOfARow) {
    EXPECT_TRUE(T::IdLink(57).contains(QStringLiteral(">PRS57</font></a>")));
    EXPECT_TRUE(T::IdLink(57).startsWith(QStringLiteral("<a href=\"57\">")));
    // The day is passed in rather than read from the clock, so the colours below do not depend on
    // when the test runs.
    const TDateTime today = TDateTime::FromDate(2026, 12, 17);
    const QString yesterday = T::NextActionDesc(TDateTime::FromDate(2026, 12, 16), today);
    EXPECT_EQ(yesterday, QStringLiteral("<a href=\"\"><font color=\"#C70039\">16-12-2026  </font></a>"));
    // The comparison is by day, not by time: midnight and 23:59 of today have the same colour, and
    // the day before has the other one.
    EXPECT_TRUE(T::NextActionDesc(TDateTime::EncodeDateTime(2026, 12, 17, 0, 0), today).contains(QStringLiteral("#232B31")));
    EXPECT_TRUE(T::NextActionDesc(TDateTime::EncodeDateTime(2026, 12, 17, 23, 59), today).contains(QStringLiteral("#232B31")));
    // No date gives no text at all, not an empty link.
    EXPECT_EQ(T::NextActionDesc(TDateTime(), today), QString());
    EXPECT_EQ(T::LastActivityDesc(TDateTime::FromDate(2024, 3, 5)), QStringLiteral("05-03-2024"));
    // Won and lost show their outcome whatever the stage.
    EXPECT_EQ(T::StageTag(0, 2), QStringLiteral("<IMG src=\"psgScheduled\"><z>psgScheduled</z>"));
    EXPECT_EQ(T::StageTag(1, 5), QStringLiteral("<IMG src=\"psWin\"><z>psWin</z>"));
    EXPECT_EQ(T::StageTag(2, 0), QStringLiteral("<IMG src=\"psLost\"><z>psLost</z>"));
    EXPECT_EQ(T::HotLeadTag(3), QStringLiteral("<IMG src=\"hlVeryHot\"><z>hlVeryHot</z>"));
    // Without a customer id the code is not shown, even when there is one.
    EXPECT_EQ(T::CustomCod(0, QStringLiteral("S1")), QString());
    // The cell is drawn as markup, so a code with angle brackets must be escaped to appear as
    // written.
    EXPECT_TRUE(T::CustomCod(9, QStringLiteral("<S1>")).contains(QStringLiteral("&lt;S1&gt;")));
    // The same column changes its title with the kind of reason it lists: cancellation reason or
    // lead source.
    EXPECT_EQ(TViewModelProspecSearchV2::StatusRTitleLabel(TMemberStatusReason::msrCancelationReason), QStringLiteral("M. Cancelamento"));
    EXPECT_EQ(TViewModelProspecSearchV2::StatusRTitleLabel(TMemberStatusReason::msrLeadingSource), QStringLiteral("F. Angariação"));
}

TEST(ProspecSearchText, SelectionLeavesConvertedProspectsOut) {
    TViewModelProspecSearchV2 vm;
    QAbstractItemModelTester tester(vm.adsData(), QAbstractItemModelTester::FailureReportingMode::Warning);
    std::vector<TObjGenericProspecData> rows(4);
    for (int i = 0; i < 4; ++i) rows[std::size_t(i)].FId = 10 + i;
    // Ids 10, 11 and 13 are checked. Row 11 then gets a customer code, which marks it as
    // converted, so the change may take 10 and 13 and reports one left out.
    rows[0].FIsSelected = rows[1].FIsSelected = rows[3].FIsSelected = true;
    rows[1].FCustomCod = QStringLiteral("S7");
    vm.adsData()->SetRows(std::move(rows));
    // The start value is one that no count can have, so the call is shown to set it itself.
    int converted = -1;
    EXPECT_EQ(vm.GetSelectedProspecForStatusChange(converted), (QList<qint64>{10, 13}));
    EXPECT_EQ(converted, 1);
    // This count still includes the converted row; leaving it out is the business of the status
    // change alone.
    EXPECT_EQ(vm.GetCountSelected(), 3);
    vm.SetAllSelected(false);
    EXPECT_TRUE(vm.GetSelectedProspecForStatusChange(converted).isEmpty());
    // The count goes from 1 back to 0, so it is set anew on each call and not added up.
    EXPECT_EQ(converted, 0);
}

// ---------------------------------------------------------------- against the stand-in

class ProspecSearch : public CrmTest::TCrmStandIn {
protected:
    // The base goes first, since the club is taken from FRows. Its id becomes the session's club,
    // which the frame then uses as its default filter.
    void SetUp() override {
        TCrmStandIn::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
        auto& settings = TSysVarSettingsVantor::GetInstance();
        settings.SetClubId(int(FRows->Club()->Id()));
        settings.SetClubName(FRows->Club()->Name());
    }
    // The denied roles live in a shared object and one test sets them. Clearing them here works
    // even when that test stops early at an ASSERT.
    void TearDown() override {
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        TCrmStandIn::TearDown();
    }
    // Tests write this id to a prospect's CustomId to make it count as converted.
    static qint64 AnyMember() { return Scalar(QStringLiteral("SELECT min(\"Id\") FROM \"Member\"")).toLongLong(); }
    // Reads the status from the database, so a check shows what was stored and not what the frame
    // displays.
    static int StatusOf(qint64 aId) {
        return Scalar(QStringLiteral("SELECT \"ProspectStatusId\" FROM \"Prospec\" WHERE \"Id\" = ?"), {aId}).toInt();
    }
    // Checks the rows of these prospects on the frame's page.
    static void Select(TFrameProspecSearchV2& aFrame, const QList<qint64>& aIds) {
        // Every row is set, so rows outside aIds are unchecked as well, and ids that are not on
        // the page are passed over. The flags are written straight to the model, so the counter on
        // the button has to be refreshed by hand.
        for (TObjGenericProspecData& r : aFrame.ViewModel()->adsData()->Rows()) r.FIsSelected = aIds.contains(r.FId);
        aFrame.ShowSelectedCount();
    }
    // The ASSERT ends this helper only, and the calling test goes on after a failed wait.
    static void SearchByName(TFrameProspecSearchV2& aFrame, const QString& aName) {
        aFrame.edtFilter->setText(aName);
        aFrame.btnApplyClick();
        ASSERT_TRUE(WaitForTasks());
    }
};

TEST_F(ProspecSearch, FirstLoadAsksForTodayAndTheSessionClubAndShowsTheCount) {
    // Built with these arguments, the frame starts its first search by itself, so the test just
    // waits for it.
    TFrameProspecSearchV2 frame(nullptr, {}, {}, false, {}, true);
    frame.resize(1366, 768);
    ASSERT_TRUE(WaitForTasks());
    const TProspecSearchArgs a = frame.SearchArgs();
    EXPECT_EQ(a.ProspecFilter, QString());
    EXPECT_EQ(a.SearchColumnForProspecId, 1);
    EXPECT_EQ(a.CompanyId, TSysVarSettingsVantor::GetInstance().CompanyId());
    EXPECT_EQ(a.ClubId, FRows->Club()->Id());
    // Salesman, stage and the two reason ids have not been chosen, and all four carry the same
    // value. The count below is asked with it too.
    for (int id : {a.SalemanId, a.StageId, a.StatusRIdS, a.StatusRIdC}) EXPECT_EQ(id, -9999999);
    EXPECT_EQ(a.ProspectStatusId, 0);
    EXPECT_EQ(a.NumberOfRecords, 50);
    EXPECT_EQ(a.PageIndex, 0);
    EXPECT_EQ(a.SortBy, 0);
    EXPECT_EQ(a.SortDirection, 1);
    EXPECT_EQ(a.ProspectDate, 0);
    EXPECT_EQ(a.StartDate, TDateTime::Today());
    // The period is the whole of today: 86,399,999 ms is one less than the 86,400,000 of a day, so
    // it ends at 23:59:59.999.
    EXPECT_EQ(a.EndDate, TDateTime::Today().AddMs(86399999));

    // Asks the server directly for the count with the same filters, so the test needs no fixed
    // number of prospects.
    const int total = TDBClientProspec().GetCountAllByGenericFilter(QString(), 1, a.CompanyId, a.ClubId, -9999999, 0, -9999999,
                                                                   -9999999, -9999999, false, 0, a.StartDate, a.EndDate);
    // With no prospects today the checks that follow would pass on an empty list and prove
    // nothing.
    ASSERT_GT(total, 0);
    EXPECT_EQ(frame.lblTitle->text(), QStringLiteral("%1 Prospects").arg(total));
    // The title has the full total but the list holds one page: with 120 matches it would have 50
    // rows, with 30 it would have 30.
    EXPECT_EQ(frame.ViewModel()->adsData()->RowCount(), qMin(total, 50));
    EXPECT_EQ(frame.btnSelected->text(), QStringLiteral("(0) Selecionados"));
    EXPECT_FALSE(frame.btnSelected->isEnabled());
    QAbstractItemModelTester tester(frame.ViewModel()->adsData(), QAbstractItemModelTester::FailureReportingMode::Warning);
}

TEST_F(ProspecSearch, AsAPickerASingleMatchIsHandedOverAndNoneIsSaid) {
    const qint64 id = MakeProspec(QStringLiteral("Unico Escolhido"));
    // The two callbacks fill these: the record handed over and the messages shown. They are
    // declared before the picker, so they outlive it.
    TDBObject* picked = nullptr;
    QStringList shown;
    TFrameProspecSearchV2 picker(nullptr, [&](TDBObject* aObject) { picked = aObject; }, [&](const QString& aText) { shown << aText; },
                                 true, {}, false);
    EXPECT_TRUE(picker.btnNew->isHidden());
    // No row is clicked here: with exactly one match the picker hands it over when the search
    // ends.
    picker.RefreshFrame(QStringLiteral("Unico Escolhido"), nullptr);
    ASSERT_TRUE(WaitForTasks());
    // The cast gives null both when nothing was picked and when the object is of another type, so
    // one check covers the two.
    ASSERT_NE(dynamic_cast<TProspec*>(picked), nullptr);
    EXPECT_EQ(DBObjectId(picked), id);
    picker.RefreshFrame(QStringLiteral("ninguém com este nome"), nullptr);
    ASSERT_TRUE(WaitForTasks());
    // The whole list is compared, so the earlier search with a match must not have shown any
    // message.
    EXPECT_EQ(shown, QStringList{QStringLiteral("Não existem dados.")});

    // A converted prospect is not picked: the member it became is named.
    Exec(QStringLiteral("UPDATE main.\"Prospec\" SET \"CustomId\" = ? WHERE \"Id\" = ?"), {AnyMember(), id});
    const QString code = Scalar(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {AnyMember()}).toString();
    picker.RefreshFrame(QStringLiteral("Unico Escolhido"), nullptr);
    ASSERT_TRUE(WaitForTasks());
    // Cleared after the search has finished, so the check below sees only what the click does.
    picked = nullptr;
    ASSERT_EQ(picker.ViewModel()->adsData()->RowCount(), 1);
    picker.GridLinkClicked(0, QStringLiteral("IdLink"));
    EXPECT_EQ(picked, nullptr);
    EXPECT_EQ(PopupText(picker, TPopup::Info), QStringLiteral("O prospect selecionado já foi convertido no cliente: %1").arg(code));
}

TEST_F(ProspecSearch, TheMainWindowOpensTheListsAndTheTagEditor) {
    // Must come before the lookups, which find screens by the names registered here.
    RegisterCrmListScreens();
    TFrameHeader::SetTagStripFactory({});
    for (const char* name : {"TFrameProspecSearchV2", "TFrameTagSearch", "Editor.TTag"})
        ASSERT_NE(TScreenFactory::Find(QString::fromLatin1(name)), nullptr) << name;
    // The container, the host and the arguments are declared before the frames made from them, so
    // they are destroyed after them.
    QWidget container;
    TScreenHost host;
    host.Container = &container;
    TScreenArgs args;
    args.Set(QStringLiteral("ShowImportButton"), true);
    // The factory returns the base frame type, so the cast that follows proves that the name leads
    // to the right screen. The import button appears because of the argument set above.
    std::unique_ptr<TfrFrame> list(TScreenFactory::Find(QStringLiteral("TFrameProspecSearchV2"))->Make(host, args));
    auto* prospects = dynamic_cast<TFrameProspecSearchV2*>(list.get());
    ASSERT_NE(prospects, nullptr);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(prospects->btnImportFile->isHidden());
    TTag tag;
    tag.SetId(0);
    TScreenArgs editorArgs;
    editorArgs.SetRecord(&tag);
    std::unique_ptr<TfrFrame> editor(TScreenFactory::Find(QStringLiteral("Editor.TTag"))->Make(host, editorArgs));
    EXPECT_NE(dynamic_cast<TFrameTagCRUD*>(editor.get()), nullptr);
}

TEST_F(ProspecSearch, TheNewestSearchWins) {
    TViewModelProspecSearchV2 vm;
    TProspecSearchArgs all;
    all.CompanyId = TSysVarSettingsVantor::GetInstance().CompanyId();
    TProspecSearchArgs none = all;
    // The second search matches nobody, so rows of the first one arriving late could not go
    // unnoticed.
    none.ProspecFilter = QStringLiteral("ninguém tem este nome");
    int firstDone = 0, secondDone = 0;
    vm.GetAllByGenericFilter(all, [&] { ++firstDone; }, {});
    // Started before the first has been waited for. The older search is overtaken: its result is
    // dropped and its callback does not run.
    vm.GetAllByGenericFilter(none, [&] { ++secondDone; }, {});
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(vm.adsData()->RowCount(), 0);
    EXPECT_EQ(vm.ListTotal(), 0);
}

TEST_F(ProspecSearch, LostProspectsAreSearchedByReasonOfLoss) {
    const qint64 lost = MakeProspec(QStringLiteral("Perdido Pesquisa"), TProspectStatus::psLost);
    TFrameProspecSearchV2 frame(nullptr, {}, {}, false, {}, true);
    ASSERT_TRUE(WaitForTasks());
    frame.rbLost->setChecked(true);
    // The arguments follow the controls at once, so they can be read before any search is made.
    const TProspecSearchArgs a = frame.SearchArgs();
    EXPECT_EQ(a.ProspectStatusId, 2);
    EXPECT_EQ(a.StatusRIdS, -9999999);
    // Choosing lost turns the reason filter from lead sources to cancellation reasons, and the
    // title of the list's reason column changes with it.
    EXPECT_EQ(a.MemberStatusReason, TMemberStatusReason::msrCancelationReason);
    SearchByName(frame, QStringLiteral("Perdido Pesquisa"));
    const TProspecSearchModel* rows = frame.ViewModel()->adsData();
    EXPECT_EQ(rows->Field(rows->FieldIndex(QStringLiteral("StatusRIdTitle"))).Label, QStringLiteral("M. Cancelamento"));
    // Fatal, because Row(0) is used right after it.
    ASSERT_EQ(rows->RowCount(), 1);
    EXPECT_EQ(rows->Row(0)->FId, lost);
    EXPECT_FALSE(rows->Row(0)->FStatusRIdTitle.isEmpty());
    EXPECT_EQ(rows->Value(0, rows->FieldIndex(QStringLiteral("StageTag"))).toString(), T::StageTag(2, 0));
}

TEST_F(ProspecSearch, IdSearchFindsThatProspectAndAnInvalidIdNone) {
    const qint64 id = MakeProspec(QStringLiteral("Pelo Numero"));
    TFrameProspecSearchV2 frame(nullptr, {}, {}, false, {}, true);
    ASSERT_TRUE(WaitForTasks());
    // The first button switches the search from the name to the id.
    frame.rbColumns.at(0)->setChecked(true);
    SearchByName(frame, QStringLiteral("prs%1").arg(id));
    // Looks for the id among the rows instead of expecting a single row, so other matches do not
    // fail the test.
    bool found = false;
    for (const TObjGenericProspecData& r : frame.ViewModel()->adsData()->Rows()) found = found || r.FId == id;
    EXPECT_TRUE(found);
    // An invalid id has to empty the list and set the title to 0; leaving the previous result
    // there would look like a match.
    SearchByName(frame, QStringLiteral("12a"));
    EXPECT_EQ(frame.ViewModel()->adsData()->RowCount(), 0);
    EXPECT_EQ(frame.lblTitle->text(), QStringLiteral("0 Prospects"));
}

TEST_F(ProspecSearch, BulkStatusChangeMovesTheSelectedAndLeavesTheConvertedOne) {
    // The three names share a beginning, so one search puts them on the same page. The third is
    // then made a converted prospect.
    const qint64 a = MakeProspec(QStringLiteral("Lote Estado A"));
    const qint64 b = MakeProspec(QStringLiteral("Lote Estado B"));
    const qint64 c = MakeProspec(QStringLiteral("Lote Estado C"));
    Exec(QStringLiteral("UPDATE main.\"Prospec\" SET \"CustomId\" = ? WHERE \"Id\" = ?"), {AnyMember(), c});
    TFrameProspecSearchV2 frame(nullptr, {}, {}, false, {}, true);
    frame.resize(1366, 768);
    ASSERT_TRUE(WaitForTasks());
    SearchByName(frame, QStringLiteral("Lote Estado"));
    ASSERT_EQ(frame.ViewModel()->adsData()->RowCount(), 3);
    Select(frame, {a, b, c});
    EXPECT_EQ(frame.btnSelected->text(), QStringLiteral("(3) Selecionados"));
    EXPECT_TRUE(frame.btnSelected->isEnabled());

    frame.lbiChangeStatusClick();
    TFrameProspecChangeStatusAndStage* panel = frame.StatusPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(!frame.lytStatusChange->isHidden());
    // Of the three checked, the converted one is taken off: 3 - 1 = 2 to change, and the line
    // below the title says why one is missing.
    EXPECT_EQ(panel->lblTitle->text(), QStringLiteral("2 prospects selecionados para alteração"));
    EXPECT_EQ(panel->lblErrorInfo->text(),
              QStringLiteral("Selecionou 1 prospect que já foi convertido em cliente. Não é possível alterar o estado"));
    // Lost is the panel's starting choice, so confirming at once runs into the rule that a loss
    // needs a reason.
    EXPECT_TRUE(panel->rbLost->isChecked());
    // A loss needs its reason: nothing is sent.
    panel->btnConfirmClick();
    EXPECT_EQ(PopupText(*panel, TPopup::Error), QStringLiteral("Selecione o motivo da perda do negócio."));
    EXPECT_EQ(StatusOf(a), 0);

    // A win needs no reason, so the same confirmation now goes through.
    panel->rbWin->setChecked(true);
    panel->btnConfirmClick();
    ASSERT_TRUE(WaitForTasks());
    // The panel closes by itself once the change has succeeded.
    EXPECT_FALSE(!frame.lytStatusChange->isHidden());
    EXPECT_EQ(StatusOf(a), 1);
    EXPECT_EQ(StatusOf(b), 1);
    // The converted prospect was checked too, yet it keeps its open status in the database.
    EXPECT_EQ(StatusOf(c), 0);
    // Only the beginning is compared, so the message may go on after the count.
    EXPECT_TRUE(PopupText(frame, TPopup::Info).startsWith(QStringLiteral("Foram alterados 2 prospects.")));
}

TEST_F(ProspecSearch, OnlyConvertedProspectsSelectedAsksForNothingToChange) {
    const qint64 c = MakeProspec(QStringLiteral("So Convertido"));
    Exec(QStringLiteral("UPDATE main.\"Prospec\" SET \"CustomId\" = ? WHERE \"Id\" = ?"), {AnyMember(), c});
    TFrameProspecSearchV2 frame(nullptr, {}, {}, false, {}, true);
    ASSERT_TRUE(WaitForTasks());
    SearchByName(frame, QStringLiteral("So Convertido"));
    // The single row checked is a converted one. The panel still opens, with a count of 0, and the
    // refusal comes when confirming.
    Select(frame, {c});
    frame.lbiChangeStatusClick();
    TFrameProspecChangeStatusAndStage* panel = frame.StatusPanel();
    EXPECT_EQ(panel->lblTitle->text(), QStringLiteral("0 prospects selecionados para alteração"));
    // Open needs no reason of loss, so the empty list is what stops the confirmation here.
    panel->rbOpen->setChecked(true);
    panel->btnConfirmClick();
    EXPECT_EQ(PopupText(*panel, TPopup::Error), QStringLiteral("Não foram selecionados prospects."));
}

TEST_F(ProspecSearch, SendsTheReasonOnlyWithALossAndTheStageOnlyWhenOpen) {
    using VM = TViewModelProspecChangeStatusAndStage;
    // The first argument is the status. Reason 14 is kept for a loss (2) and replaced by NoneId
    // for open and won. The stage works the other way: 3 is kept for open (0) and dropped for a
    // win.
    EXPECT_EQ(VM::ReasonToSend(2, 14), 14);
    EXPECT_EQ(VM::ReasonToSend(0, 14), VM::NoneId);
    EXPECT_EQ(VM::ReasonToSend(1, 14), VM::NoneId);
    EXPECT_EQ(VM::StageToSend(0, 3), 3);
    EXPECT_EQ(VM::StageToSend(1, 3), VM::NoneId);
    // Open with a stage, against the stand-in.
    const qint64 a = MakeProspec(QStringLiteral("Etapa Lote"));
    VM vm;
    const QList<qint64> ids{a};
    // The view model gets the address of the list, so ids must live until the tasks are done.
    vm.SetProspecIdList(&ids);
    bool ok = false;
    // The order is reason, status, stage: no reason, open, and the pending stage.
    vm.UpdateStatusAndStage(VM::NoneId, 0, int(TProspectStage::psgPending), [&](bool aOk, const QString&) { ok = aOk; }, {});
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(ok);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"ProspectStageId\" FROM \"Prospec\" WHERE \"Id\" = ?"), {a}).toInt(),
              int(TProspectStage::psgPending));
}

TEST_F(ProspecSearch, SalesmanChangeNeedsAPickAndThePermission) {
    const qint64 a = MakeProspec(QStringLiteral("Comercial Lote A"));
    TFrameProspecSearchV2 frame(nullptr, {}, {}, false, {}, true);
    frame.resize(1366, 768);
    ASSERT_TRUE(WaitForTasks());
    SearchByName(frame, QStringLiteral("Comercial Lote"));
    Select(frame, {a});
    frame.lbiChangeSaleManClick();
    EXPECT_TRUE(!frame.lytSaleManChange->isHidden());
    // Nobody has been picked yet, so the confirmation stops with a message.
    frame.btnConfirmSaleManClick();
    EXPECT_EQ(PopupText(frame, TPopup::Error), QStringLiteral("Selecione um comercial."));

    const qint64 salesman = Scalar(QStringLiteral("SELECT min(\"Id\") FROM \"SaleMan\"")).toLongLong();
    ASSERT_GT(salesman, 0);
    // A record filled by hand replaces the choice in the salesman picker. The id is a real one
    // from the database, while the name is just a text.
    TSaleManView pick;
    pick.SetId(salesman);
    pick.SetName(QStringLiteral("Comercial"));
    frame.ViewModel()->SetSaleManForChange(&pick);
    frame.btnConfirmSaleManClick();
    ASSERT_TRUE(WaitForTasks());
    // Checked in the database first; the message that follows uses the singular for one prospect.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"SalemanId\" FROM \"Prospec\" WHERE \"Id\" = ?"), {a}).toLongLong(), salesman);
    EXPECT_EQ(PopupText(frame, TPopup::Info), QStringLiteral("O comercial foi associado a 1 prospect."));

    // Denied while the frame is already open, so the permission is looked up at the click and not
    // when the frame is built.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#151;"));
    frame.lbiChangeStatusClick();
    EXPECT_EQ(PopupText(frame, TPopup::Info), QStringLiteral("Utilizador sem permissões para esta operação."));
    // Besides the message, the status panel must stay closed.
    EXPECT_FALSE(!frame.lytStatusChange->isHidden());
}

TEST_F(ProspecSearch, ServerRefusesBulkChangesOfNothingOrOfAnUnknownStatus) {
    // Calls the client without the frame or its panel, so the refusals come from the server's own
    // checks and not from the screen's.
    TDBClientProspec client;
    TObjectArena arena;
    TDBList<TId> empty;
    auto refused = client.UpdateStatusAndStage(-9999997, 1, -9999997, empty);
    // A null result would mean there is no answer to look at, so it is checked before Success. A
    // refusal is an answer with Success false and a message.
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->Success());
    EXPECT_EQ(refused->MessageX(), QStringLiteral("Não foram selecionados prospects."));
    TDBList<TId> one;
    // The arena owns the object and the list is given a pointer to it. The arena is declared
    // before both lists and so outlives them.
    auto* id = arena.Make<TId>();
    id->SetId(qint32(MakeProspec(QStringLiteral("Estado Desconhecido"))));
    one.Add(id);
    // Status 7 is none of open, won and lost (0, 1, 2). The list has a real prospect, so the
    // status is what gets refused.
    refused = client.UpdateStatusAndStage(-9999997, 7, 0, one);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->Success());
    // A loss sent without a reason gets the same text from the server as the panel shows.
    refused = client.UpdateStatusAndStage(-9999997, 2, 0, one);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->MessageX(), QStringLiteral("Selecione o motivo da perda do negócio."));
}

}  // namespace
