// The lists whose rows open a record, walked as a new user does in the main
// window at 1366x768 against the demo: the list opened from its opener, a
// row found by what it shows, its code's link clicked (or the row double
// clicked). The club-wide lists of members' records open the member's page
// on that very plan or assessment, showing the name and date the row
// showed, and each other row of his shows its own in the page already open;
// the lists of the areas' own records open that record's editor.

#include "../assessment/ClubListsTestSupport.h"

#include "Frame.FAsst.CRUDV2.h"
#include "Frame.HistoryStrip.h"
#include "Frame.MemberRecordList.h"
#include "Frame.NutFeed.Search.h"
#include "Frame.NutAsst.CRUD.h"
#include "Frame.NutPMbr.CRUD.h"
#include "Frame.Nutrition.CRUD.h"
#include "Frame.NutritionModel.Search.h"
#include "Frame.SearchParts.h"
#include "Frame.Training.CRUD.h"
#include "Frame.Wkt.Search.h"
#include "Frame.WktPMbr.CRUD.h"
#include "Grid.View.h"
#include "Shell.Openers.h"
#include "Shell.Workspace.h"
#include "Sys.VarSettingsVantor.h"
#include "View.Main.R7XOffice.h"
#include "ViewModel.Training.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using namespace ClubListsTest;
using TVT = TViewModelTraining;

// What the member's page shows of the record it is on.
struct TShown {
    bool OnTab = false;  // the page is on the record's tab, its editor in sight
    QString Name;        // the plan's title (an assessment has none)
    QString Date;        // the current chip of its history
};

QString CurrentChip(const TFrameHistoryStrip* aStrip) {
    return aStrip && aStrip->Current() >= 0 ? aStrip->ItemText(aStrip->Current()) : QString();
}

// The one history strip of an assessment editor.
QString AssessmentChip(const QWidget* aEditor) {
    const QList<TFrameHistoryStrip*> strips = aEditor ? aEditor->findChildren<TFrameHistoryStrip*>() : QList<TFrameHistoryStrip*>();
    return strips.size() == 1 ? CurrentChip(strips.front()) : QStringLiteral("(%1 strips)").arg(strips.size());
}

TShown NutritionPlanShown(TfrFrame& aPage) {
    TShown s;
    auto* record = qobject_cast<TFrameNutritionCRUD*>(&aPage);
    auto* plans = record ? record->findChild<TFrameNutPMbrCRUD*>(QStringLiteral("frmNutPMbrCRUD")) : nullptr;
    if (!plans) return s;
    s.OnTab = record->ActiveTab() == TFrameNutritionCRUD::TTab::MealPlan && plans->isVisible();
    s.Name = plans->edTitle->text();
    for (const QPushButton* tile : plans->findChildren<QPushButton*>(QStringLiteral("tileNutPMbr")))
        if (tile->isChecked()) s.Date += tile->text();
    return s;
}

TShown NutritionAssessmentShown(TfrFrame& aPage) {
    TShown s;
    auto* record = qobject_cast<TFrameNutritionCRUD*>(&aPage);
    auto* assessments = record ? record->findChild<TFrameNutAsstCRUD*>() : nullptr;
    if (!assessments) return s;
    s.OnTab = record->ActiveTab() == TFrameNutritionCRUD::TTab::Assessment && assessments->isVisible();
    s.Date = AssessmentChip(assessments);
    return s;
}

TShown WorkoutPlanShown(TfrFrame& aPage) {
    TShown s;
    auto* page = qobject_cast<TFrameTrainingCRUD*>(&aPage);
    TFrameWktPMbrCRUD* plans = page ? page->PlanEditor() : nullptr;
    if (!plans) return s;
    s.OnTab = page->tcTraining()->currentIndex() == TVT::tabPlans && plans->isVisible();
    s.Name = plans->edtTitle->text();
    s.Date = CurrentChip(plans->frmHistory);
    return s;
}

TShown PhysicalAssessmentShown(TfrFrame& aPage) {
    TShown s;
    auto* page = qobject_cast<TFrameTrainingCRUD*>(&aPage);
    TFrameFAsstCRUDV2* assessments = page ? page->AssessmentEditor() : nullptr;
    if (!assessments) return s;
    s.OnTab = page->tcTraining()->currentIndex() == TVT::tabAssessments && assessments->isVisible();
    s.Date = AssessmentChip(assessments);
    return s;
}

class MemberRecordListJourneys : public TClubListsStandIn {
protected:
    void SetUp() override {
        TClubListsStandIn::SetUp();
        auto& s = TSysVarSettingsVantor::GetInstance();
        FMultiTab = s.MultiTab();
        FJustOne = s.JustOneTabPerFormType();
        s.SetMultiTab(true);
        s.SetJustOneTabPerFormType(true);
        NewWindow();
    }
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks(30000));
        FWindow.reset();
        auto& s = TSysVarSettingsVantor::GetInstance();
        s.SetMultiTab(FMultiTab);
        s.SetJustOneTabPerFormType(FJustOne);
        TClubListsStandIn::TearDown();
    }
    // The main window as the program shows it, with no tab open.
    void NewWindow() {
        FWindow.reset();
        FWindow = std::make_unique<TViewMainR7XOffice>();
        FWindow->resize(1366, 768);
        FWindow->show();
    }
    TShellWorkspace& Tabs() const { return *FWindow->Workspace(); }
    // The tab of a screen as the user clicks it on the tab bar.
    bool ClickTabOf(const TfrFrame* aFrame) {
        for (int i = 0; i < Tabs().count(); ++i) {
            TScreenContainer* c = Tabs().ContainerAt(i);
            if (!c || c->Frame() != aFrame) continue;
            QTabBar* bar = Tabs().tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            return Tabs().currentIndex() == i;
        }
        return false;
    }
    int TabsOf(const QString& aScreen) const {
        int n = 0;
        for (int i = 0; i < Tabs().count(); ++i)
            if (TScreenContainer* c = Tabs().ContainerAt(i); c && c->Opening.Screen == aScreen) ++n;
        return n;
    }

    std::unique_ptr<TViewMainR7XOffice> FWindow;

private:
    bool FMultiTab = true;
    bool FJustOne = true;
};

// The source row whose code cell shows aCode (-1: none).
int RowShowing(const TDataGrid& aGrid, const QString& aCode) {
    const TGridModel* model = aGrid.GridModel();
    const int link = model->FieldIndex(QStringLiteral("IdLink"));
    for (int row = 0; row < model->RowCount(); ++row)
        if (TGridModel::PlainText(model->DisplayText(row, link)).trimmed() == aCode) return row;
    return -1;
}

QString CellShown(const TDataGrid& aGrid, int aRow, const char* aField) {
    const TGridModel* model = aGrid.GridModel();
    return TGridModel::PlainText(model->DisplayText(aRow, model->FieldIndex(QLatin1String(aField)))).trimmed();
}

// Where a cell is on the grid's viewport, scrolled into sight as the user
// scrolls to it.
QRect CellRect(TDataGrid& aGrid, int aRow, const char* aField) {
    const TGridModel* model = aGrid.GridModel();
    const QModelIndex index = aGrid.IndexOfSourceRow(aRow, model->ColumnOfField(model->FieldIndex(QLatin1String(aField))));
    aGrid.scrollTo(index);
    return aGrid.visualRect(index);
}

// A click on the row's code link: the pointer goes along the cell until it
// is over the link. False when the cell shows no link.
bool ClickCodeLink(TDataGrid& aGrid, int aRow) {
    const QRect cell = CellRect(aGrid, aRow, "IdLink");
    for (int x = cell.left(); x <= cell.right(); ++x) {
        const QPoint at(x, cell.center().y());
        if (aGrid.LinkAt(at).isEmpty()) continue;
        QTest::mouseClick(aGrid.viewport(), Qt::LeftButton, {}, at);
        return true;
    }
    return false;
}

// A double click on a cell away from the link, as the platform delivers it.
void DoubleClickCell(TDataGrid& aGrid, int aRow, const char* aField) {
    const QPoint at = CellRect(aGrid, aRow, aField).center();
    QWidget* viewport = aGrid.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

// Every list of members' records: the member's oldest record clicked opens
// his page on it; each of his others then opens in that same page (the meal
// plans walk the tester's case: "Plano de manutenção", then "Plano de
// definição"), and the oldest again.
TEST_F(MemberRecordListJourneys, ARowClickedOpensThatRecordOnTheMembersPage) {
    struct TList {
        const char* Name;
        TScreenRequest (*Request)(TDBObject*, const TFrameFilterParams&, bool);
        const char* Table;      // the records' table
        const char* DateColumn; // its date, by which the member's are walked
        const char* Code;       // the prefix of the code the list shows
        const char* NameField;  // the list's name of a record (none: nullptr)
        const char* DateField;  // the list's date the page's chip shows
        const char* Page;       // the member's page it opens
        TShown (*Shown)(TfrFrame&);
    };
    const TList lists[] = {
        {"meal plans", &TShellOpeners::NutPMbrSearch, "NutPMbr", "StartValidity", "PNC", "Title", "StartValidity", "TFrameNutritionCRUD",
         &NutritionPlanShown},
        {"nutritional assessments", &TShellOpeners::NutAsstSearch, "NutAsst", "NutAsstDate", "ANC", nullptr, "NutAsstDate",
         "TFrameNutritionCRUD", &NutritionAssessmentShown},
        {"workout plans", &TShellOpeners::WktPMbrSearch, "WktPMbr", "StartValidity", "PTC", "Title", "StartValidity", "TFrameTrainingCRUD",
         &WorkoutPlanShown},
        {"physical assessments", &TShellOpeners::FAsstSearch, "FAsst", "FitAsstDate", "AFC", nullptr, "FitAsstDate", "TFrameTrainingCRUD",
         &PhysicalAssessmentShown},
    };
    for (const TList& l : lists) {
        SCOPED_TRACE(l.Name);
        const QString table = QString::fromLatin1(l.Table);
        // A demo member with records on two days (the seed's tagged members
        // have three meal plans ten days apart, as the tester's).
        const qint64 member = Scalar(QStringLiteral("SELECT \"MemberId\" FROM \"%1\" GROUP BY \"MemberId\" "
                                                    "HAVING COUNT(DISTINCT date(\"%2\" / 1000, 'unixepoch')) >= 2 "
                                                    "ORDER BY \"MemberId\" DESC LIMIT 1")
                                         .arg(table, QLatin1String(l.DateColumn)))
                                  .toLongLong();
        ASSERT_GT(member, 0) << "a member with two of them in the demo";
        const QString code = Scalar(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {member}).toString();
        // His records oldest first (a few: the walk goes through each).
        QList<qint64> records;
        for (int k = 0; k < 4; ++k) {
            const QString nth = QStringLiteral("SELECT \"Id\" FROM \"%1\" WHERE \"MemberId\" = ? ORDER BY \"%2\", \"Id\" LIMIT 1 OFFSET ?");
            const qint64 id = Scalar(nth.arg(table, QLatin1String(l.DateColumn)), {member, k}).toLongLong();
            if (id > 0) records << id;
        }
        ASSERT_GE(records.size(), 2);

        // The list from its opener, every club, staff member and state, for the member's code.
        auto* list = dynamic_cast<TFrameMemberRecordList*>(FWindow->OpenScreen(l.Request(nullptr, TFrameFilterParams(), false)));
        ASSERT_TRUE(list);
        ASSERT_TRUE(WaitForTasks(30000));
        TViewModelMemberRecordList* vm = list->ListViewModel();
        vm->SetClub(TViewModelMemberRecordList::kAll, QStringLiteral("Todos"));
        vm->SetStaff(TViewModelMemberRecordList::kAll, QStringLiteral("Todos"));
        vm->SetStatus(TViewModelMemberRecordList::kAll);
        list->rdbState->click();
        list->edtMember->setText(code);
        list->mtvFilter->btnResults()->click();
        ASSERT_TRUE(WaitForTasks(30000));
        TDataGrid& grid = *list->grdData;

        // Each in turn, then the first again: by the code's link, and every
        // other one by a double click on the row.
        struct TOpen {
            qint64 Id;
            bool ByLink;
        };
        QList<TOpen> opens;
        for (qint64 id : records) opens << TOpen{id, opens.size() % 2 == 0};
        opens << TOpen{records.front(), true};
        TfrFrame* page = nullptr;
        QStringList seen;
        for (const TOpen& o : opens) {
            const QString shownCode = QString::fromLatin1(l.Code) + QString::number(o.Id);
            SCOPED_TRACE(shownCode.toStdString());
            if (page) {
                ASSERT_TRUE(ClickTabOf(list)) << "back on the list";
            }
            const int row = RowShowing(grid, shownCode);
            ASSERT_GE(row, 0) << "the row shows its code";
            const QString name = l.NameField ? CellShown(grid, row, l.NameField) : QString();
            const QString date = CellShown(grid, row, l.DateField);
            ASSERT_FALSE(date.isEmpty());
            ASSERT_EQ(name.isEmpty(), !l.NameField) << "a plan's row shows its title";
            if (o.ByLink) {
                ASSERT_TRUE(ClickCodeLink(grid, row)) << "the code shows a link";
            } else {
                DoubleClickCell(grid, row, l.NameField ? l.NameField : l.DateField);
            }
            ASSERT_TRUE(WaitForTasks(30000));

            TfrFrame* shown = FWindow->ActiveFrame();
            ASSERT_TRUE(shown);
            ASSERT_EQ(Tabs().ContainerAt(Tabs().currentIndex())->Opening.Screen, QLatin1String(l.Page));
            if (page) {
                EXPECT_EQ(shown, page) << "the member's page already open shows it";
            }
            page = shown;
            EXPECT_EQ(TabsOf(QLatin1String(l.Page)), 1);
            const TScreenEntry* entry = TScreenFactory::Find(QLatin1String(l.Page));
            ASSERT_TRUE(entry && entry->RecordId);
            EXPECT_EQ(entry->RecordId(*page), member) << "the row's member";
            const TShown s = l.Shown(*page);
            EXPECT_TRUE(s.OnTab);
            EXPECT_EQ(s.Name, name);
            EXPECT_EQ(s.Date, date);
            seen << name + date;
        }
        // The records differ as shown: the page could not show a wrong one unseen.
        seen.removeDuplicates();
        EXPECT_GE(seen.size(), 2);

        // Nothing of this list stays for the next.
        ASSERT_TRUE(WaitForTasks(30000));
        NewWindow();
    }
}


// The lists of the areas' own records (models, the exercise library, tips
// and recipes): a row's code clicked opens its editor showing the name the
// row showed; the next row opens its own, and the first row again its own.
TEST_F(MemberRecordListJourneys, ARowClickedOpensThatRecordsEditor) {
    using TModelTab = TNutritionModelTab;
    struct TList {
        const char* Name;
        TScreenRequest (*Request)();
        int Tab;  // the list's page the row is on (-1: a list of one page)
        TDataGrid* (*Grid)(TfrFrame&);
        const char* NameField;  // the list's name of a record
        const char* Editor;     // the editor it opens
        const char* NameEdit;   // where the editor shows the name
    };
    const TList lists[] = {
        {"meal-plan models", &TShellOpeners::NutritionModelSearch, int(TModelTab::Plans),
         [](TfrFrame& f) { return static_cast<TFrameNutritionModelSearch&>(f).Grid(TModelTab::Plans); }, "Title", "TFrameNutPStdCRUD",
         "edTitle"},
        {"recommendation models", &TShellOpeners::NutritionModelSearch, int(TModelTab::Recommendations),
         [](TfrFrame& f) { return static_cast<TFrameNutritionModelSearch&>(f).Grid(TModelTab::Recommendations); }, "Title",
         "TFrameNutTStdCRUD", "edTitle"},
        {"meal types", &TShellOpeners::NutritionModelSearch, int(TModelTab::MealTypes),
         [](TfrFrame& f) { return static_cast<TFrameNutritionModelSearch&>(f).Grid(TModelTab::MealTypes); }, "Description",
         "TFrameNutMTypCRUD", "edDescription"},
        {"exercise library", &TShellOpeners::WktSearch, -1, [](TfrFrame& f) { return static_cast<TFrameWktSearch&>(f).grdData; },
         "Description", "TFrameWktCRUD", "edtDescription"},
        {"tips", &TShellOpeners::NutFeedSearch, 0,
         [](TfrFrame& f) { return static_cast<TFrameNutFeedSearch&>(f).Grid(TNutFeedType::nftTip); }, "Title", "TFrameNutFeedCRUD",
         "edTitle"},
        {"recipes", &TShellOpeners::NutFeedSearch, 1,
         [](TfrFrame& f) { return static_cast<TFrameNutFeedSearch&>(f).Grid(TNutFeedType::nftRecipe); }, "Title", "TFrameNutFeedCRUD",
         "edTitle"},
    };
    for (const TList& l : lists) {
        SCOPED_TRACE(l.Name);
        TfrFrame* list = FWindow->OpenScreen(l.Request());
        ASSERT_TRUE(list);
        ASSERT_TRUE(WaitForTasks(30000));
        if (l.Tab >= 0) {
            auto* pages = list->findChild<QTabWidget*>(QStringLiteral("tcMaster"));
            ASSERT_TRUE(pages);
            QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(l.Tab).center());
            ASSERT_EQ(pages->currentIndex(), l.Tab);
            ASSERT_TRUE(WaitForTasks(30000));
        }
        TDataGrid& grid = *l.Grid(*list);
        ASSERT_GE(grid.GridModel()->RowCount(), 2) << "two of them in the demo";
        int opened = 0;
        QStringList seen;
        for (int row : {0, 1, 0}) {
            SCOPED_TRACE(row);
            if (opened > 0) {
                ASSERT_TRUE(ClickTabOf(list)) << "back on the list";
            }
            const QString name = CellShown(grid, row, l.NameField);
            ASSERT_FALSE(name.isEmpty());
            ASSERT_TRUE(ClickCodeLink(grid, row)) << "the code shows a link";
            ASSERT_TRUE(WaitForTasks(30000));
            TfrFrame* editor = FWindow->ActiveFrame();
            ASSERT_TRUE(editor);
            ASSERT_EQ(Tabs().ContainerAt(Tabs().currentIndex())->Opening.Screen, QLatin1String(l.Editor));
            auto* shown = editor->findChild<QLineEdit*>(QLatin1String(l.NameEdit));
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->text(), name);
            ++opened;
            seen << name;
        }
        EXPECT_NE(seen.value(0), seen.value(1));
        ASSERT_TRUE(WaitForTasks(30000));
        NewWindow();
    }
}

}  // namespace
