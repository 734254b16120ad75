// The member's nutrition record as the program builds it (the screen
// factory), with test editors in its tabs: the member a row opens, on the
// tab of the row's record, the caption, the tab visits and their
// information, save and cancel per tab,
// the tabs locked while an editor holds changes, "Notas" and its
// permission, the cards it refuses, and the client choice.

#include "NutritionRecordTestSupport.h"

#include "Frame.FAsstRefTables.h"
#include "Frame.Header.h"
#include "Frame.MemberSearch.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Grid.View.h"
#include "Frame.Nutrition.CRUD.h"
#include "NutritionRecord.Overlay.h"
#include "Screen.Factory.h"
#include "Sys.Connection.h"
#include "Ui.GlyphButton.h"
#include "Ui.Widgets.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>

#include <utility>

namespace {

using namespace NutritionRecordTest;
using TTab = TViewModelNutrition::TTab;
using TOutcome = TViewModelNutrition::TLoadOutcome;
using TPopup = TfrFrame::TBasePopup;

// Plays the main window towards the record: the widget the screen is made in, and the object it
// asks to be closed. A close request is only counted, so the frame stays alive until a test or
// TearDown deletes it.
class TNutritionRecordHost : public QWidget, public iDestroyFrame {
public:
    void DestroyFrame(QWidget*) override { ++Closes; }
    int Closes = 0;
    QString Title;
};

// Each test opens the real screen through Open. The frame is deleted first in TearDown, while the
// arena's records still exist, and then the changed columns are written back.
class NutritionRecordScreen : public TRecordStandIn {
protected:
    void TearDown() override {
        // FFrame is a QPointer, so it reads as null when a test has already deleted the frame, and
        // nothing is deleted twice. It follows only the last opened frame; a test that opens
        // several deletes each one before the next Open.
        if (FFrame) delete FFrame.data();
        // The suite's server lives on: what a test changed goes back.
        for (auto it = FRestores.crbegin(); it != FRestores.crend(); ++it) Exec(it->first, it->second);
        // The connection is a singleton that outlives the test, so a denial must not reach the
        // next one, even when an ASSERT ended this test early.
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        TRecordStandIn::TearDown();
    }
    // Opens the record as the main window does and waits for its load.
    TFrameNutritionCRUD* Open(TDBObject* aRecord, bool aWait = true) {
        // The screen is found by its class name, as a string. gtest's ASSERT macros cannot be used
        // in a function that returns a value, hence the EXPECT followed by a null return, which
        // the callers check with ASSERT_NE.
        const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameNutritionCRUD"));
        EXPECT_NE(entry, nullptr);
        if (!entry) return nullptr;
        TScreenHost h;
        h.Container = &FHost;
        h.DestroyFrame = &FHost;
        h.SetTitle = [this](const QString& aTitle) { FHost.Title = aTitle; };
        TScreenArgs a;
        a.SetRecord(aRecord);
        auto* f = qobject_cast<TFrameNutritionCRUD*>(entry->Make(h, a));
        EXPECT_NE(f, nullptr);
        // Kept before the load is waited for, so TearDown can delete the frame however the test
        // ends.
        FFrame = f;
        FHost.resize(1366, 720);
        f->resize(1366, 720);
        // A child widget counts as visible only when its parents are shown too, and both Click and
        // the isVisible checks depend on that.
        FHost.show();
        f->show();
        // With aWait false the load is still running on return, so the caller can attach a signal
        // spy before the load finishes.
        if (aWait) {
            EXPECT_TRUE(WaitForTasks());
        }
        return f;
    }
    // The key comes from the "Custom" table and is used as the "Id" of "Member" as well. An
    // invalid variant converts to 0, so 0 means that no such code was found.
    static qint64 MemberKey(const char* aCode) {
        return Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {QString::fromLatin1(aCode)})
            .toLongLong();
    }
    void SetMemberColumn(const char* aCode, const char* aColumn, const QVariant& aValue) {
        const qint64 key = MemberKey(aCode);
        const QString column = QLatin1String(aColumn);
        // Read before the update, so it is the value that TearDown writes back. If a column goes
        // from 5 to 1 and then to 2, the list holds 5 and 1; replayed backwards it writes 1 and
        // then 5, the first value.
        const QVariant old = Scalar(QStringLiteral("SELECT \"%1\" FROM \"Member\" WHERE \"Id\" = ?").arg(column), {key});
        // A placeholder binds values only, so the column name is put into the text itself. It must
        // be a literal of the test.
        const QString update = QStringLiteral("UPDATE main.\"Member\" SET \"%1\" = ? WHERE \"Id\" = ?").arg(column);
        // Noted before the change is made, so a failure during the update still has its way back.
        FRestores.append({update, {old, key}});
        Exec(update, {aValue, key});
    }
    // Carries the key and nothing else, so whatever the screen shows of the member must come from
    // its own load. The arena owns the object.
    TMember* MemberRecord(const char* aCode) {
        auto* m = FArena.Make<TMember>();
        m->SetId(MemberKey(aCode));
        return m;
    }
    // QAbstractButton::click also works on a hidden button and silently does nothing on a disabled
    // one, so both states are checked first. A failed ASSERT leaves only this function; the
    // calling test runs on.
    static void Click(QAbstractButton* aButton) {
        ASSERT_NE(aButton, nullptr);
        ASSERT_TRUE(aButton->isVisible() && aButton->isEnabled()) << aButton->objectName().toStdString();
        aButton->click();
    }
    static QString Info(const TfrFrame& aFrame) { return FrameworkTest::PopupText(aFrame, TPopup::Info); }

    TNutritionRecordHost FHost;
    QPointer<TFrameNutritionCRUD> FFrame;
    TObjectArena FArena;
    QList<QPair<QString, QVariantList>> FRestores;
};

TEST_F(NutritionRecordScreen, ARowOfTheListsOpensItsMembersRecord) {
    const qint64 member = MemberKey("S00002");
    ASSERT_GT(member, 0);
    auto* plan = FArena.Make<TNutPMbrView>();
    // The row's own id is kept apart from the member's. With a member key of 7 the plan gets 1007
    // and the assessment 2007, so a screen that opened by the row's id would fail the MemberId
    // check.
    plan->SetId(member + 1000);
    plan->SetMemberId(member);
    auto* assessment = FArena.Make<TNutAsstView>();
    assessment->SetId(member + 2000);
    assessment->SetMemberId(member);
    // Each on the tab of its row's record.
    for (const auto& [row, tab] : {std::pair<TDBObject*, TTab>{plan, TTab::MealPlan}, std::pair<TDBObject*, TTab>{assessment, TTab::Assessment}}) {
        SCOPED_TRACE(row->ClassMeta().Name);
        TFrameNutritionCRUD* f = Open(row);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->MemberId(), member);
        EXPECT_EQ(FHost.Title, QStringLiteral("N-Cliente: S00002"));
        EXPECT_TRUE(f->tcNutrition->isEnabled());
        EXPECT_EQ(f->ActiveTab(), tab);
        EXPECT_FALSE(f->frmHeader->lblDescription->text().isEmpty());
        // Deleted inside the loop because the next Open points FFrame at the new frame, and
        // TearDown would no longer reach this one.
        delete f;
    }
}

TEST_F(NutritionRecordScreen, EachVisitShowsTheMembersRefusalsAndTheEditorIsMadeOnce) {
    // Both flags must be in the database before the record opens, since the information shown on
    // the visits comes from the loaded member.
    SetMemberColumn("S00002", "NoNutritionPlan", 1);
    SetMemberColumn("S00002", "NoAssessment", 1);
    TFakeNutritionTabs fakes;
    TFrameNutritionCRUD* f = Open(MemberRecord("S00002"));
    ASSERT_NE(f, nullptr);
    struct TVisit {
        TTab Tab;
        QString Info;
    };
    // The plan and the assessment are visited twice, with other tabs in between, to show that the
    // information returns while the editor does not get made again. Each entry names another tab
    // than the one before it, because QTabWidget reports a change only when the index really
    // changes.
    const TVisit visits[] = {{TTab::MealPlan, TViewModelNutrition::NoNutritionPlanInfo},
                             {TTab::Member, QString()},
                             {TTab::MealPlan, TViewModelNutrition::NoNutritionPlanInfo},
                             {TTab::FoodDiary, TViewModelNutrition::NoNutritionPlanInfo},
                             {TTab::Assessment, TViewModelNutrition::NoAssessmentInfo},
                             {TTab::Questionnaires, QString()},
                             {TTab::Recommendations, QString()},
                             {TTab::Assessment, TViewModelNutrition::NoAssessmentInfo}};
    for (const TVisit& v : visits) {
        SCOPED_TRACE(int(v.Tab));
        // Called before every switch so that Info reads this visit's text. After the plan's
        // refusal, for example, the Member tab must read as empty.
        f->AutoHideDialog();
        // Goes through the tab widget, as a user's click does, and not through SelectTab. The TTab
        // values serve directly as tab indexes.
        f->tcNutrition->setCurrentIndex(int(v.Tab));
        EXPECT_EQ(Info(*f), v.Info);
    }
    for (TNutritionRecordTab tab : {TNutritionRecordTab::MealPlan, TNutritionRecordTab::Assessment, TNutritionRecordTab::FoodDiary,
                                    TNutritionRecordTab::Questionnaires, TNutritionRecordTab::Recommendations}) {
        SCOPED_TRACE(NutritionRecordTabs::Caption(tab).toStdString());
        // One for each slot, although the plan and the assessment had two visits; the single
        // refresh below says the same of the member being handed over.
        EXPECT_EQ(fakes.MadeCount[size_t(tab)], 1);
        TFakeNutritionEditor* e = fakes.Editor(tab);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Refreshes, 1);
        ASSERT_NE(e->Member, nullptr);
        EXPECT_EQ(e->Member->Id(), MemberKey("S00002"));
        // The frame has more than one base, so the cast gives the address of its iObserver part,
        // which is what the context holds.
        EXPECT_EQ(e->Context.Observer, static_cast<iObserver*>(f));
        // Only the plan and the assessment reload the appointments after a save; the diary and the questionnaires print nothing.
        const bool refreshes = tab == TNutritionRecordTab::MealPlan || tab == TNutritionRecordTab::Assessment;
        // Converting to bool asks only whether a callback was given; none is called here.
        // Recommendations is the one tab here with a preview but no refresh.
        EXPECT_EQ(bool(e->Context.ParentRefresh), refreshes);
        EXPECT_EQ(bool(e->Context.ReportPreview), refreshes || tab == TNutritionRecordTab::Recommendations);
    }
}

// The fake editors note each save, with its notify answer, and each cancel. The test plays the
// user's changes with Report and then works the screen's own buttons.
TEST_F(NutritionRecordScreen, SaveAndCancelGoToTheActiveEditor) {
    TFakeNutritionTabs fakes;
    TFrameNutritionCRUD* f = Open(MemberRecord("S00003"));
    ASSERT_NE(f, nullptr);
    // TTab numbers the pages of the screen and TNutritionRecordTab the editor slots. They are
    // different types, so every case names both.
    struct TCase {
        TTab Tab;
        TNutritionRecordTab Slot;
        bool AsksToNotify;
    };
    for (const TCase& c : {TCase{TTab::MealPlan, TNutritionRecordTab::MealPlan, true},
                           TCase{TTab::Assessment, TNutritionRecordTab::Assessment, true},
                           TCase{TTab::Questionnaires, TNutritionRecordTab::Questionnaires, false},
                           TCase{TTab::FoodDiary, TNutritionRecordTab::FoodDiary, false},
                           TCase{TTab::Recommendations, TNutritionRecordTab::Recommendations, false}}) {
        SCOPED_TRACE(int(c.Tab));
        // The editor of a tab is asked for only after the tab has been selected. The cancel at the
        // end of each round leaves no changes, so the next tab is not locked.
        f->SelectTab(c.Tab);
        TFakeNutritionEditor* e = fakes.Editor(c.Slot);
        ASSERT_NE(e, nullptr);
        // Save is disabled while nothing has changed, and Click would fail on it.
        e->Report(TStateObj::Modified);
        Click(f->frmMenuOptions->btnSave);
        if (c.AsksToNotify) {
            ASSERT_NE(f->LastQuestion(), nullptr);
            EXPECT_EQ(f->LastQuestion()->Title(), TFrameNutritionCRUD::SaveNotifyTitle);
            EXPECT_EQ(f->LastQuestion()->btn1->text(), QStringLiteral("Guardar apenas"));
            // The second answer saves and notifies, the first only saves. Pressing btn2 and then
            // btn1 therefore leaves {true, false} in Saves.
            Click(f->LastQuestion()->btn2);
            // The first save left the record without changes, so the editor must report new ones
            // before Save can be pressed again.
            e->Report(TStateObj::Modified);
            Click(f->frmMenuOptions->btnSave);
            ASSERT_NE(f->LastQuestion(), nullptr);
            Click(f->LastQuestion()->btn1);
            EXPECT_EQ(e->Saves, QList<bool>({true, false}));
        } else {
            // These tabs save at once and pass false, as there is nobody to notify.
            EXPECT_FALSE(f->IsQuestionOpen());
            EXPECT_EQ(e->Saves, QList<bool>({false}));
        }
        // Cancel asks first; only its first answer throws the changes away.
        e->Report(TStateObj::Modified);
        Click(f->frmMenuOptions->btnCancel);
        ASSERT_NE(f->LastQuestion(), nullptr);
        EXPECT_EQ(f->LastQuestion()->Title(), TFrameNutritionCRUD::CancelTitle);
        Click(f->LastQuestion()->btn2);
        EXPECT_EQ(e->Cancels, 0);
        // No new Report is needed: the second answer kept the changes, so Cancel is still there to
        // press.
        Click(f->frmMenuOptions->btnCancel);
        ASSERT_NE(f->LastQuestion(), nullptr);
        Click(f->LastQuestion()->btn1);
        EXPECT_EQ(e->Cancels, 1);
        EXPECT_FALSE(f->HasUserChanges());
    }
    // "Perfil" and "Notas" save nothing and ask nothing.
    for (TTab tab : {TTab::Member, TTab::Notes}) {
        f->SelectTab(tab);
        // Called directly and not through the button, because Click demands an enabled one.
        f->SaveOption();
        EXPECT_FALSE(f->IsQuestionOpen());
    }
    // The editors of the plan and the assessment already hold two saves each, so a save passed on
    // to either from these tabs would make three.
    for (const auto& e : fakes.Made) EXPECT_LE(e->Saves.size(), 2);
}

TEST_F(NutritionRecordScreen, AnEditorWithChangesLocksTheOtherTabs) {
    TFakeNutritionTabs fakes;
    TFrameNutritionCRUD* f = Open(MemberRecord("S00002"));
    ASSERT_NE(f, nullptr);
    f->SelectTab(TTab::MealPlan);
    TFakeNutritionEditor* e = fakes.Editor(TNutritionRecordTab::MealPlan);
    ASSERT_NE(e, nullptr);
    // The state before any change: Save is disabled and Cancel is not shown at all.
    EXPECT_FALSE(f->frmMenuOptions->btnSave->isEnabled());
    EXPECT_FALSE(f->frmMenuOptions->btnCancel->isVisible());
    e->Report(TStateObj::Modified);
    // Two tabs stay open: the one that holds the changes, and "Notas", which has no editor state
    // to lose.
    for (int i = 0; i < TViewModelNutrition::TabCount; ++i)
        EXPECT_EQ(f->tcNutrition->isTabEnabled(i), i == int(TTab::MealPlan) || i == int(TTab::Notes)) << i;
    EXPECT_TRUE(f->frmMenuOptions->btnSave->isEnabled());
    EXPECT_TRUE(f->frmMenuOptions->btnCancel->isVisible() && f->frmMenuOptions->btnCancel->isEnabled());
    EXPECT_TRUE(f->HasUserChanges());
    Click(f->frmMenuOptions->btnSave);
    ASSERT_NE(f->LastQuestion(), nullptr);
    Click(f->LastQuestion()->btn1);
    // The save makes the editor report that nothing is pending, and that report alone must open
    // every tab again.
    for (int i = 0; i < TViewModelNutrition::TabCount; ++i) EXPECT_TRUE(f->tcNutrition->isTabEnabled(i)) << i;
    EXPECT_FALSE(f->frmMenuOptions->btnCancel->isVisible());
    EXPECT_FALSE(f->HasUserChanges());
}

TEST_F(NutritionRecordScreen, NotasNeedsItsPermissionChangesOrNot) {
    // Set before the record opens. The checks below show that it closes "Notas" and leaves the
    // neighbouring tab open.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#754;"));
    TFakeNutritionTabs fakes;
    TFrameNutritionCRUD* f = Open(MemberRecord("S00002"));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->tcNutrition->isTabEnabled(int(TTab::Notes)));
    EXPECT_TRUE(f->tcNutrition->isTabEnabled(int(TTab::Recommendations)));
    f->SelectTab(TTab::Recommendations);
    // Changes in a tab work out the enabled tabs anew, and "Notas" normally stays open then. The
    // denial must win over that rule.
    fakes.Editor(TNutritionRecordTab::Recommendations)->Report(TStateObj::Modified);
    EXPECT_FALSE(f->tcNutrition->isTabEnabled(int(TTab::Notes)));
    delete f;
    TSysConnection::GetInstance().SetDeniedRolesUI(QString());
    f = Open(MemberRecord("S00002"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->tcNutrition->isTabEnabled(int(TTab::Notes)));
}

// The card decides: no card, no birthday or no gender leave the tabs off with
// the reason; "Outro" is a gender.
TEST_F(NutritionRecordScreen, CardsTheRecordCannotWorkOn) {
    // A null Code stands for a member without a card, and a null Column leaves the card as it is.
    struct TCase {
        const char* Name;
        const char* Code;
        const char* Column;
        QVariant Value;
        TOutcome Outcome;
        QString Info;
    };
    const TCase cases[] = {
        {"no card", nullptr, nullptr, {}, TOutcome::NotFound, TViewModelNutrition::MemberNotFound},
        {"no birthday", "S00001", "Birthday", QVariant(), TOutcome::Refused, TViewModelNutrition::MissingBirthdayOrGender},
        {"no gender", "S00003", "GenderId", QVariant(), TOutcome::Refused, TViewModelNutrition::MissingBirthdayOrGender},
        {"outro", "S00002", "GenderId", int(TGender::Other), TOutcome::Loaded, QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The column is restored in TearDown and not after each case, so each case changes a
        // different member. Otherwise a birthday removed earlier would still be missing.
        if (c.Column) SetMemberColumn(c.Code, c.Column, c.Value);
        TMember* record = c.Code ? MemberRecord(c.Code) : FArena.Make<TMember>();
        if (!c.Code) record->SetId(987654);
        // Opened without waiting, so the spy below is in place before the load reports its end.
        TFrameNutritionCRUD* f = Open(record, false);
        ASSERT_NE(f, nullptr);
        QSignalSpy finished(f, &TFrameNutritionCRUD::MemberLoadFinished);
        ASSERT_TRUE(WaitForTasks());
        // An ASSERT, because the next line reads the first signal and there must be one.
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished.first().first().value<TOutcome>(), c.Outcome);
        EXPECT_EQ(Info(*f), c.Info);
        EXPECT_EQ(f->tcNutrition->isEnabled(), c.Outcome == TOutcome::Loaded);
        delete f;
    }
}

TEST_F(NutritionRecordScreen, WithoutAMemberTheClientIsChosenFirst) {
    TFrameNutritionCRUD* f = Open(nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->gplSelectClient->isVisible());
    EXPECT_EQ(f->gplSelectClient->Title(), TFrameNutritionCRUD::SelectClientTitle);
    // Without a close button the choice cannot be dismissed, so the record is never left open with
    // no client.
    EXPECT_FALSE(f->gplSelectClient->btnClose()->isVisible());
    // The nutritionist's client wallet, for selection, installed by the staff area.
    ASSERT_NE(f->MemberChoice(), nullptr);
    EXPECT_EQ(f->MemberPicker(), nullptr);
    EXPECT_FALSE(f->tcNutrition->isEnabled());
    EXPECT_EQ(f->MemberId(), 0);

    // A member's link in the picker: the choice closes and the member loads (in a job).
    auto* grid = f->MemberChoice()->findChild<TDataGrid*>();
    ASSERT_NE(grid, nullptr);
    // The list loads on its own after the panel opens, and a link on row 0 needs a row to belong
    // to.
    ASSERT_TRUE(WaitUntil([grid] { return grid->model() && grid->model()->rowCount() > 0; }));
    QSignalSpy finished(f, &TFrameNutritionCRUD::MemberLoadFinished);
    // Stands for a click on the first row's link; the signal is sent directly, so no position in
    // the grid matters.
    emit grid->LinkClicked(0, QStringLiteral("IdLink"), QString());
    EXPECT_FALSE(f->gplSelectClient->isVisible());
    // Still 0 right after the link: the panel closes at once, but the load ends only when the
    // event loop runs in WaitForTasks.
    EXPECT_EQ(finished.count(), 0);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(finished.count(), 1);
    // Which member stands first in the wallet is not fixed, so only a real key is asked for.
    EXPECT_GT(f->MemberId(), 0);
}

}  // namespace
