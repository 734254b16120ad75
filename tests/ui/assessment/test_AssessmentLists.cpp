// The physical assessment list: the status windows and date kinds a load
// sends, the cells (link to the member, "3ª", state pictures), the trainer's
// first filter, and against the stand-in the rows of each state (the
// member's latest assessment decides) with their ordinal, the frame opened from a trainer-wallet row, the delete of the
// ticked row and the row a link hands to the opener.

#include "ClubListsTestSupport.h"

#include "DB.Schema.Views.h"
#include "Frame.FAsst.Search.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Grid.View.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Ui.Widgets.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.FAsst.Search.h"

#include <QAbstractItemModelTester>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace ClubListsTest;
using TVM = TViewModelFAsstSearch;
using TMode = MemberRecordList::TFilterMode;

class AssessmentLists : public TClubListsStandIn {
protected:
    // The list opened as the main window opens it, with an optional filter row.
    static std::unique_ptr<TFrameFAsstSearch> Open(TDBObject* aRecord, QList<TDBObject*>* aOpened = nullptr) {
        return OpenList<TFrameFAsstSearch>(QStringLiteral("TFrameFAsstSearch"), aRecord, aOpened);
    }
};

TEST_F(AssessmentLists, StatusWindowsDateKindsAndPage) {
    const TDateTime now = TDateTime::Now();
    // "No upper bound": 3600 months on, at the same time of day.
    const TDateTime noBound = TDateTime::FromDateTime(now.Date().addMonths(3600), now.Time());
    const struct {
        qint64 Status;
        TDateTime Begin, End;
    } windows[] = {{TVM::kAll, TDateTime(), noBound},
                   {0, TDateTime(), TDateTime()},
                   {1, TDateTime(), now},
                   {2, now.AddHours(168), noBound},
                   {3, now, now.AddHours(168)}};
    TVM vm;
    for (const auto& w : windows) {
        vm.SetStatus(w.Status);
        const auto q = vm.BuildQuery(TMode::State, now.AddDays(-9), now.AddDays(9), QString(), 50, 3, QString(), 1, now);
        EXPECT_EQ(q.Status, w.Status);
        EXPECT_EQ(q.FilterDate, 0);
        EXPECT_EQ(q.BeginDate, w.Begin) << w.Status;
        EXPECT_EQ(q.EndDate, w.End) << w.Status;
        // Page 3 of the navigator is page index 2.
        EXPECT_EQ(q.PageIndex, 2);
        EXPECT_EQ(q.TagOperator, 1);
    }
    // The date kinds send the boxes' dates and no state.
    vm.SetStatus(2);
    const auto byNext = vm.BuildQuery(TMode::DueDate, now.AddDays(-1), now.AddDays(1), QString(), 50, 1, QString(), 1, now);
    EXPECT_EQ(byNext.FilterDate, 0);
    EXPECT_EQ(byNext.Status, TVM::kAll);
    EXPECT_EQ(byNext.BeginDate, now.AddDays(-1));
    const auto byInsert = vm.BuildQuery(TMode::InsertDate, now.AddDays(-1), now.AddDays(1), QString(), 50, 1, QString(), 1, now);
    EXPECT_EQ(byInsert.FilterDate, 1);
    EXPECT_EQ(byInsert.Status, TVM::kAll);
    EXPECT_EQ(byInsert.EndDate, now.AddDays(1));
}

TEST_F(AssessmentLists, CellsAndFirstFilters) {
    TFAsstView row;
    row.SetId(812);
    row.SetMemberId(44);
    // The link shows the assessment and points at the member.
    EXPECT_EQ(TVM::IdLink(row, QStringLiteral("#FF0000FF")), QStringLiteral("<a href=\"44\"><font color=\"#FF0000FF\">AFC812</font></a>"));
    const struct {
        qint64 State;
        const char* Cell;
    } tags[] = {{0, "<IMG src=\"aaWithoutAssessment\"><z>Sem avaliação</z>"},
                {1, "<IMG src=\"aaExpiredAssessment\"><z>Expirada</z>"},
                {2, "<IMG src=\"aaValidAssessment\"><z>Válida</z>"},
                {3, "<IMG src=\"aaWillExpireAssessment\"><z>A expirar</z>"},
                {4, ""},
                {5, ""}};
    for (const auto& t : tags) EXPECT_EQ(TVM::AssessmentAssignedTag(t.State), QString::fromUtf8(t.Cell)) << t.State;
    EXPECT_EQ(MemberRecordList::OrderText(3), QStringLiteral("3ª"));

    // The manager: every trainer, the settings' club, "A expirar".
    {
        TVM vm;
        EXPECT_EQ(vm.Staff().Id, TVM::kAll);
        EXPECT_EQ(vm.Staff().Description, QStringLiteral("Todos"));
        EXPECT_EQ(vm.Club().Id, TSysVarSettingsVantor::GetInstance().ClubId());
        EXPECT_EQ(vm.Status().Id, 3);
        EXPECT_EQ(vm.Status().Description, QStringLiteral("A expirar"));
        // The title names the state the load filtered by, and a trainer
        // when one is chosen; "Todos" only when neither filters.
        struct TTitle {
            qint32 Status;
            qint64 Staff;
            const char* Title;
        };
        const TTitle titles[] = {{qint32(TVM::kAll), TVM::kAll, "0 Avaliações físicas - Todos"},
                                 {3, TVM::kAll, "0 Avaliações físicas - A expirar"},
                                 {0, 7, "0 Avaliações físicas - Sem avaliação - P - Ana"},
                                 {qint32(TVM::kAll), 7, "0 Avaliações físicas - P - Ana"}};
        for (const TTitle& t : titles) {
            if (t.Staff == TVM::kAll) vm.SetStaff(TVM::kAll, QStringLiteral("Todos"));
            else vm.SetStaff(t.Staff, QStringLiteral("P - Ana"));
            EXPECT_EQ(vm.TitleText(t.Status), QString::fromUtf8(t.Title)) << t.Status << "/" << t.Staff;
        }
    }
    // A trainer signed in sees their own assessments first.
    SignInAs(&TTrainer::StaticMeta, AnyTrainer(), QStringLiteral("Bruno Treinador"));
    TVM vm;
    EXPECT_EQ(vm.Staff().Id, AnyTrainer());
    EXPECT_EQ(vm.Staff().Description, QStringLiteral("Bruno Treinador"));
    // A nutritionist is no trainer.
    SignInAs(&TNutrio::StaticMeta, AnyNutritionist(), QStringLiteral("Nina"));
    EXPECT_EQ(TVM().Staff().Id, TVM::kAll);
}

// The member's latest assessment is the member's state: a state filter
// lists it alone, and an earlier one, replaced, is expired whatever its
// next date (the member's page and wallet read the same latest).
TEST_F(AssessmentLists, TheLatestAssessmentDecidesTheStateOfEachRowAndFilter) {
    const qint64 member = MemberIdOf("S00002");
    ASSERT_GT(member, 0);
    const TDateTime now = TDateTime::Now();
    const qint64 expired = SaveFAsst(member, now.AddDays(-400), now.AddDays(-10));
    const qint64 expiring = SaveFAsst(member, now.AddDays(-333), now.AddHours(120));
    const qint64 valid = SaveFAsst(member, now.AddDays(-30), now.AddDays(60));
    // The member's latest ones go with the test: the next test's are the latest then.
    QList<qint64> made{expired, expiring, valid};
    struct TDrop {
        QList<qint64>& Ids;
        ~TDrop() {
            for (qint64 id : Ids) Exec(QStringLiteral("DELETE FROM main.\"FAsst\" WHERE \"Id\" = ?"), {id});
        }
    } drop{made};

    TVM vm;
    QAbstractItemModelTester tester(vm.Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    vm.SetMemberId(member);
    vm.SetClub(TVM::kAll, QStringLiteral("Todos"));
    auto rowsOf = [&](qint64 aState) {
        vm.SetStatus(aState);
        vm.SetPage(TVM::GetList(vm.BuildQuery(TMode::State, {}, {}, QString(), 50, 1, QString(), 0)));
        EXPECT_EQ(vm.Total(), vm.Rows().size()) << aState;
        QHash<qint64, qint64> states;
        for (const TFAsstView* r : vm.Rows()) {
            EXPECT_EQ(r->MemberId(), member);
            states.insert(r->Id(), r->AssessmentAssigned());
        }
        return states;
    };
    // Valid to a date two months on: the one about to expire and the
    // expired one are history.
    EXPECT_EQ(rowsOf(2), (QHash<qint64, qint64>{{valid, 2}}));
    EXPECT_TRUE(rowsOf(3).isEmpty()) << "a replaced assessment is not about to expire";
    EXPECT_TRUE(rowsOf(1).isEmpty()) << "the member's assessment has not expired";
    const QHash<qint64, qint64> all = rowsOf(TVM::kAll);
    EXPECT_EQ(all.value(valid), 2);
    EXPECT_EQ(all.value(expiring), 1);
    EXPECT_EQ(all.value(expired), 1);
    // A newer one due in two days: now the member's is about to expire.
    const qint64 newest = SaveFAsst(member, now.AddMs(-3600000), now.AddHours(48));
    made << newest;
    EXPECT_EQ(rowsOf(3), (QHash<qint64, qint64>{{newest, 3}}));
    EXPECT_TRUE(rowsOf(2).isEmpty());
    EXPECT_EQ(rowsOf(TVM::kAll).value(valid), 1);
    // Two made at the same moment: the later key is the latest.
    const qint64 twin = SaveFAsst(member, now.AddMs(-3600000), now.AddDays(-1));
    made << twin;
    EXPECT_EQ(rowsOf(1), (QHash<qint64, qint64>{{twin, 1}}));
    EXPECT_TRUE(rowsOf(3).isEmpty());

    // "Todos": by next assessment date; each row's place among the member's
    // assessments by date.
    vm.SetStatus(TVM::kAll);
    vm.SetPage(TVM::GetList(vm.BuildQuery(TMode::State, {}, {}, QString(), 50, 1, QString(), 0)));
    ASSERT_GE(vm.Rows().size(), 3);
    for (qsizetype i = 1; i < vm.Rows().size(); ++i) EXPECT_LE(vm.Rows()[i - 1]->NextFitAsstDate(), vm.Rows()[i]->NextFitAsstDate());
    for (const TFAsstView* r : vm.Rows()) {
        const qint64 before = Key(QStringLiteral("SELECT COUNT(*) FROM \"FAsst\" WHERE \"MemberId\" = ? AND (\"FitAsstDate\" < ? OR "
                                                 "(\"FitAsstDate\" = ? AND \"Id\" <= ?))"),
                                  {member, r->FitAsstDate().Ms(), r->FitAsstDate().Ms(), r->Id()});
        EXPECT_EQ(r->FAsstOrder(), before) << r->Id();
    }
    // "Sem avaliação" lists nothing.
    vm.SetStatus(0);
    vm.SetPage(TVM::GetList(vm.BuildQuery(TMode::State, {}, {}, QString(), 50, 1, QString(), 0)));
    EXPECT_TRUE(vm.Rows().isEmpty());
    EXPECT_EQ(vm.Total(), 0);
    // The two date kinds: the next date, then the assessment's own date.
    auto idsOf = [&](TMode aMode, TDateTime aBegin, TDateTime aEnd) {
        vm.SetPage(TVM::GetList(vm.BuildQuery(aMode, aBegin, aEnd, QString(), 50, 1, QString(), 0)));
        QList<qint64> ids;
        for (const TFAsstView* r : vm.Rows()) ids << r->Id();
        return ids;
    };
    EXPECT_EQ(idsOf(TMode::DueDate, now.AddHours(119), now.AddHours(121)), QList<qint64>{expiring});
    EXPECT_EQ(idsOf(TMode::InsertDate, now.AddDays(-334), now.AddDays(-332)), QList<qint64>{expiring});
    // A page of two of them; the count of all.
    vm.SetStatus(TVM::kAll);
    vm.SetPage(TVM::GetList(vm.BuildQuery(TMode::State, {}, {}, QString(), 2, 2, QString(), 0)));
    EXPECT_LE(vm.Rows().size(), 2);
    EXPECT_GE(vm.Total(), 3);
    // Tags: included, then excluded.
    const QString tags = Scalar(QStringLiteral("SELECT COALESCE(\"TagNames\", '') FROM \"Entity\" WHERE \"Id\" = ?"), {member}).toString();
    Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"TagNames\" = '#LISTAFA;' WHERE \"Id\" = ?"), {member});
    vm.SetMemberId(TVM::kAll);
    vm.SetPage(TVM::GetList(vm.BuildQuery(TMode::State, {}, {}, QString(), 50, 1, QStringLiteral("#LISTAFA;"), 0)));
    ASSERT_FALSE(vm.Rows().isEmpty());
    for (const TFAsstView* r : vm.Rows()) EXPECT_EQ(r->MemberId(), member);
    vm.SetTagExclude(true);
    vm.SetPage(TVM::GetList(vm.BuildQuery(TMode::State, {}, {}, QString(), 500, 1, QStringLiteral("#LISTAFA;"), 0)));
    for (const TFAsstView* r : vm.Rows()) EXPECT_NE(r->MemberId(), member);
    Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"TagNames\" = ? WHERE \"Id\" = ?"), {tags, member});
}

TEST_F(AssessmentLists, OpenedFromATrainerWalletRowThenResults) {
    const qint64 member = MemberIdOf("S00003");
    TTrainerMemberWalletView wallet;
    wallet.SetId(member);
    wallet.SetCustomCod(QStringLiteral("S00003"));
    wallet.SetClubId(TSysVarSettingsVantor::GetInstance().ClubId());
    wallet.SetClubName(QStringLiteral("Clube"));
    auto list = Open(&wallet);
    ASSERT_TRUE(list);
    auto* vm = list->ViewModel();
    EXPECT_EQ(vm->Status().Id, TVM::kAll);
    EXPECT_EQ(vm->Staff().Id, TVM::kAll);
    EXPECT_EQ(list->edtMember->text(), QStringLiteral("S00003"));
    EXPECT_TRUE(list->rdbState->isChecked());
    MemberRecordList::TQuery q = list->CurrentQuery();
    EXPECT_EQ(q.MemberId, member);
    EXPECT_EQ(q.MemberFilter, QStringLiteral("S00003"));
    for (const TFAsstView* r : vm->Rows()) EXPECT_EQ(r->MemberId(), member);
    EXPECT_EQ(list->lblTitle->text(), QStringLiteral("%1 Avaliações físicas - Todos").arg(vm->Total()));
    // "Ver resultados" forgets the member id; the code text still filters.
    list->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks());
    q = list->CurrentQuery();
    EXPECT_EQ(q.MemberId, TVM::kAll);
    EXPECT_EQ(q.MemberFilter, QStringLiteral("S00003"));
    // Switching kinds: the next-date boxes on, the others off, the state picker off.
    list->rdbInsertDate->click();
    EXPECT_TRUE(list->dteInsertBegin->isEnabled());
    EXPECT_FALSE(list->ffrmSmallSearchStatus->isEnabled());
    list->rdbDueDate->click();
    EXPECT_TRUE(list->dteDueBegin->isEnabled());
    EXPECT_FALSE(list->dteInsertBegin->isEnabled());
    EXPECT_FALSE(list->ffrmSmallSearchStatus->isEnabled());
    EXPECT_EQ(list->CurrentQuery().FilterDate, 0);
    list->rdbState->click();
    EXPECT_TRUE(list->ffrmSmallSearchStatus->isEnabled());
    EXPECT_FALSE(list->dteDueBegin->isEnabled());
}

TEST_F(AssessmentLists, DeletesTheTickedRowAndSelectsTheOneAbove) {
    const TDateTime now = TDateTime::Now();
    // Three members' latest, next dates apart, all about to expire (gone
    // with the test, the one the test deletes included).
    QList<qint64> made;
    for (int d : {1, 2, 3})
        made << SaveFAsst(MemberIdOf(QStringLiteral("S0000%1").arg(d).toLatin1().constData()), now.AddMs(-3600000LL * d),
                          now.AddHours(24 * d));
    struct TDrop {
        QList<qint64>& Ids;
        ~TDrop() {
            for (qint64 id : Ids) Exec(QStringLiteral("DELETE FROM main.\"FAsst\" WHERE \"Id\" = ?"), {id});
        }
    } drop{made};
    QList<TDBObject*> opened;
    auto list = Open(nullptr, &opened);
    ASSERT_TRUE(list);
    auto* vm = list->ViewModel();
    vm->SetClub(TVM::kAll, QStringLiteral("Todos"));
    list->edtMember->setText(QStringLiteral("S0000"));
    list->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_GE(vm->Rows().size(), 3);
    EXPECT_FALSE(list->btnSelected->isEnabled());
    // The current row is the first; the tick goes on the third.
    list->grdData->SelectSourceRow(0);
    const qint64 gone = vm->Rows()[2]->Id();
    const qint64 kept = vm->Rows()[0]->Id();
    vm->Model()->SetChecked(2, 0, true);
    emit list->grdData->CheckChanged();
    EXPECT_EQ(list->btnSelected->text(), QStringLiteral("(1) Selecionados"));
    EXPECT_TRUE(list->btnSelected->isEnabled());
    list->btnSelected->click();
    ASSERT_TRUE(ConfirmDelete(*list));
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"FAsst\" WHERE \"Id\" = ?"), {gone}), 0);
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"FAsst\" WHERE \"Id\" = ?"), {kept}), 1);
    EXPECT_EQ(list->grdData->CurrentSourceRow(), 1);
    EXPECT_EQ(list->btnSelected->text(), QStringLiteral("(0) Selecionados"));
    // The title names the state the list is filtered by, not the trainer's "Todos".
    EXPECT_EQ(list->lblTitle->text(), vm->TitleText(qint32(vm->Status().Id)));
    EXPECT_TRUE(list->lblTitle->text().endsWith(QStringLiteral(" - ") + vm->Status().Description)) << list->lblTitle->text().toStdString();

    // Two ticks, or the right missing: refused, nothing deleted.
    const qint64 count = Key(QStringLiteral("SELECT COUNT(*) FROM \"FAsst\""));
    vm->SetAllSelected(true);
    list->btnDelete->click();
    EXPECT_FALSE(list->IsQuestionOpen());
    EXPECT_EQ(PopupText(*list, TfrFrame::TBasePopup::Info), QStringLiteral("Para remover deverá selecionar apenas um registo."));
    vm->SetAllSelected(false);
    vm->Model()->SetChecked(0, 0, true);
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#707;"));
    list->btnDelete->click();
    EXPECT_FALSE(list->IsQuestionOpen());
    EXPECT_EQ(PopupText(*list, TfrFrame::TBasePopup::Info), QStringLiteral("Utilizador sem permissões para esta operação."));
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"FAsst\"")), count);

    // The link opens the member (a row of the list holding the member), not the assessment.
    list->grdData->ClickLink(1, QStringLiteral("IdLink"));
    ASSERT_EQ(opened.size(), 1);
    auto* row = dynamic_cast<TFAsstView*>(opened.front());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->MemberId(), vm->Rows()[1]->MemberId());
    EXPECT_EQ(row->Id(), vm->Rows()[1]->Id());
    EXPECT_EQ(list->grdData->CurrentSourceRow(), 1);
}

TEST_F(AssessmentLists, TrainerFilterNeedsItsRight) {
    for (bool denied : {false, true}) {
        TSysConnection::GetInstance().SetDeniedRolesUI(denied ? QStringLiteral("#708;") : QString());
        auto list = Open(nullptr);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->ffrmSmallSearchStaff->isEnabled(), !denied);
    }
}

}  // namespace
