// The nutrition models list: the texts and codes of each tab, the
// nutritionist filter by role and its "Sem nutricionista", records handed
// to the host, the deletion of the ticked row (not the grid's current row)
// with its one-ticked rule, a refresh that reloads only the active tab, and
// a failed list request shown in "Erro" (here and in the other lists).

#include "NutritionTipsTestSupport.h"

#include "DB.Client.NutTStd.h"
#include "DB.Schema.h"
#include "Frame.NutFeed.Search.h"
#include "Frame.NutTStd.Search.h"
#include "Frame.NutritionModel.Search.h"
#include "SysVarRestConnection.h"
#include "ViewModel.NutFeed.Search.h"
#include "ViewModel.NutTStd.Search.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Sys.Response.Test.h"
#include "ViewModel.NutritionModel.Search.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

namespace {

using namespace NutritionTipsTest;
using TModelTab = TNutritionModelTab;

// Opens the list as a user of the application would see it, works its tabs, boxes and buttons, and
// waits for the background tasks before reading the result. The view model keeps separate records
// and a separate grid model for each tab, so most helpers and checks name the tab they mean.
// Changing the tab, pressing the results button and calling LoadData all start a load, and rows
// read before WaitForTasks would be those of the load before.
class NutritionModels : public TNutritionTipsFixture {
protected:
    // Returns once the first load is done, so tests start from a filled first tab. A fatal
    // assertion cannot be used in a function that returns a value, so each caller checks the
    // pointer itself. aShortcut receives the records the list hands to its host.
    std::unique_ptr<TFrameNutritionModelSearch> OpenList(std::function<void(TDBObject*)> aShortcut = {}) {
        auto f = Open<TFrameNutritionModelSearch>(QStringLiteral("TFrameNutritionModelSearch"), nullptr, std::move(aShortcut));
        EXPECT_TRUE(f && WaitForTasks());
        return f;
    }
    // Goes through setData with the check role on column 0 of the active tab's model, so the
    // wanted tab must be active and loaded first.
    static void Tick(TFrameNutritionModelSearch& aList, int aRow) {
        TGridModel* m = aList.ViewModel()->Model(aList.ActiveTab());
        m->setData(m->index(aRow, 0), Qt::Checked, Qt::CheckStateRole);
    }
    // Reads the recommendations whichever tab is active, in the order of the list. The cast is
    // unchecked and relies on that tab holding only TNutTStd records.
    static QStringList Titles(TFrameNutritionModelSearch& aList) {
        QStringList t;
        for (int r = 0; r < aList.ViewModel()->Count(TModelTab::Recommendations); ++r)
            t << static_cast<TNutTStd*>(aList.ViewModel()->RecordAt(TModelTab::Recommendations, r))->Title();
        return t;
    }
};

TEST_F(NutritionModels, TextsAndCodesOfEachTab) {
    struct TCase {
        TModelTab Tab;
        const char* Count;
        const char* Entry;
        const char* Title;
        const char* Message;
    };
    const TCase cases[] = {
        {TModelTab::Plans, "0 Planos Alimentares", "Eliminar plano", "Eliminar plano?", "Quer mesmo eliminar o plano?"},
        {TModelTab::Recommendations, "0 Recomendações", "Eliminar recomendação", "Eliminar recomendação?", "Quer mesmo eliminar a recomendação?"},
        {TModelTab::MealTypes, "0 Refeições", "Eliminar refeição", "Eliminar refeição?", "Quer mesmo eliminar a refeição?"},
    };
    // The question differs by tab while the warning after the line break is the same for all
    // three. The literals hold accents, hence fromUtf8.
    for (const TCase& c : cases) {
        EXPECT_EQ(TViewModelNutritionModelSearch::CountText(c.Tab, 0), QString::fromUtf8(c.Count));
        EXPECT_EQ(TViewModelNutritionModelSearch::DeleteEntry(c.Tab), QString::fromUtf8(c.Entry));
        EXPECT_EQ(TViewModelNutritionModelSearch::DeleteTitle(c.Tab), QString::fromUtf8(c.Title));
        EXPECT_EQ(TViewModelNutritionModelSearch::DeleteMessage(c.Tab),
                  QString::fromUtf8(c.Message) + QStringLiteral("\r\nAtenção: esta operação é irreversível."));
    }
    const QString color = QStringLiteral("#112233");
    EXPECT_EQ(TViewModelNutritionModelSearch::PlanLink(12, color), QStringLiteral("<a href=\"12\"><font color=\"#112233\">PNB12</font></a>"));
    EXPECT_EQ(TViewModelNutritionModelSearch::RecommendationLink(12, color),
              QStringLiteral("<a href=\"12\"><font color=\"#112233\">NDB12</font></a>"));
    // A meal type shows its time instead of a prefixed number: 8:00 becomes "08:00" and the date
    // part does not appear, while the href still carries id 12.
    EXPECT_EQ(TViewModelNutritionModelSearch::MealTypeLink(12, QDateTime(QDate(1899, 12, 30), QTime(8, 0)), color),
              QStringLiteral("<a href=\"12\"><font color=\"#112233\">08:00</font></a>"));
}

TEST_F(NutritionModels, TheFilterFollowsTheRoleAndSemNutricionistaListsOnlyRecordsWithoutOne) {
    {
        auto list = OpenList();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->tcMaster->currentIndex(), 0);
        EXPECT_EQ(list->ViewModel()->GetNutrioId(), -9999999);
        EXPECT_EQ(list->frmSmallSearchNutrio.Button->btnObjctId->text(), QStringLiteral("Todos"));
        QAbstractItemModelTester tester(list->ViewModel()->Model(TModelTab::Recommendations), QAbstractItemModelTester::FailureReportingMode::Fatal);
        list->tcMaster->setCurrentIndex(1);
        ASSERT_TRUE(WaitForTasks());
        const int all = list->ViewModel()->Count(TModelTab::Recommendations);
        EXPECT_EQ(list->CountLabel(TModelTab::Recommendations)->text(), QStringLiteral("%1 Recomendações").arg(all));
        // The lookup offers "Sem nutricionista" first, then "Todos".
        list->btnFilterMaster->click();
        // Opening the lookup starts a load of its own, so its rows can be picked only after the
        // wait.
        list->frmSmallSearchNutrio.Button->btnObjctId->click();
        ASSERT_TRUE(WaitForTasks());
        list->frmSmallSearchNutrio.List->PickRow(0);
        EXPECT_EQ(list->ViewModel()->GetNutrioId(), -9999997);
        // Picking a nutritionist only sets the filter; the list is fetched again when the results
        // button is pressed.
        list->mtvFilter->btnResults()->click();
        ASSERT_TRUE(WaitForTasks());
        const int none = list->ViewModel()->Count(TModelTab::Recommendations);
        // The filtered count must lie strictly between none and all. Otherwise an empty list or a
        // filter without effect would pass the loop below.
        ASSERT_GT(none, 0);
        EXPECT_LT(none, all);
        for (int r = 0; r < none; ++r)
            EXPECT_EQ(static_cast<TNutTStd*>(list->ViewModel()->RecordAt(TModelTab::Recommendations, r))->NutrioId(), nullptr);
    }
    // The first list is gone by now, closed with its block. The new one is opened after the
    // sign-in because the filter's first value depends on the user's role.
    SignInAs(QStringLiteral("nutricionista@demo.vantor"));
    auto list = OpenList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->ViewModel()->GetNutrioId(), NutrioId());
    EXPECT_EQ(list->frmSmallSearchNutrio.Button->btnObjctId->text(), QStringLiteral("Diana Nutricionista"));
}

TEST_F(NutritionModels, RecordsAreHandedToTheHost) {
    QList<TDBObject*> opened;
    auto list = OpenList([&](TDBObject* aRecord) { opened << aRecord; });
    ASSERT_TRUE(list);
    struct TCase {
        TModelTab Tab;
        const char* Class;
    };
    for (const TCase& c : {TCase{TModelTab::Plans, "TNutPStd"}, TCase{TModelTab::Recommendations, "TNutTStd"}, TCase{TModelTab::MealTypes, "TNutMTyp"}}) {
        SCOPED_TRACE(c.Class);
        // The enum value is used as the tab index, so the order of TNutritionModelTab has to match
        // the order of the tabs.
        list->tcMaster->setCurrentIndex(int(c.Tab));
        ASSERT_TRUE(WaitForTasks());
        // Cleared for each tab, so that the new record is always entry 0 and the one opened by its
        // link entry 1.
        opened.clear();
        list->NewButton(c.Tab)->click();
        ASSERT_EQ(opened.size(), 1);
        EXPECT_STREQ(opened[0]->ClassMeta().Name, c.Class);
        EXPECT_EQ(DBObjectId(opened[0]), 0);
        // A tab without records has no link to click; its New button has been checked by then.
        if (list->ViewModel()->Count(c.Tab) == 0) continue;
        list->Grid(c.Tab)->ClickLink(0, QStringLiteral("IdLink"));
        ASSERT_EQ(opened.size(), 2);
        // The same pointer is expected: the host gets the view model's own record and not a copy.
        EXPECT_EQ(opened[1], list->ViewModel()->RecordAt(c.Tab, 0));
    }
}

TEST_F(NutritionModels, TheTickedRowIsDeletedOnlyWhenExactlyOneIsTicked) {
    TDBClientNutTStd client;
    QList<qint64> ids;
    // Both records share the start of their title, so the name filter below leaves exactly these
    // two, with A in row 0 and B in row 1.
    for (const char* t : {"Modelo teste A", "Modelo teste B"}) {
        TNutTStd s;
        s.SetTitle(QString::fromLatin1(t));
        s.SetDescription(QStringLiteral("Texto"));
        const auto r = client.SaveUpdate(&s);
        ASSERT_TRUE(r && r->Success());
        ids << r->Id();
    }
    auto list = OpenList();
    ASSERT_TRUE(list);
    list->tcMaster->setCurrentIndex(1);
    ASSERT_TRUE(WaitForTasks());
    list->NameBox(TModelTab::Recommendations)->setText(QStringLiteral("Modelo teste"));
    list->LoadData();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(Titles(*list), (QStringList{QStringLiteral("Modelo teste A"), QStringLiteral("Modelo teste B")}));
    EXPECT_FALSE(list->btnEdit->isEnabled()) << "nothing ticked";
    Tick(*list, 0);
    Tick(*list, 1);
    EXPECT_EQ(list->btnEdit->text(), QStringLiteral("(2) Selecionados"));
    list->btnEdit->click();
    EXPECT_EQ(list->lbiDelete->text(), QStringLiteral("Eliminar recomendação"));
    // With two rows ticked the delete stops at the notice and asks no question, so both records
    // are still there for the next step.
    list->lbiDelete->trigger();
    EXPECT_EQ(PopupText(*list, TPopup::Info), TFrameNutritionModelSearch::OneRowOnly);
    // The notice is closed so that the later popup check cannot read it again, and the reload
    // clears both ticks. Without that, ticking B would not leave exactly one row ticked.
    list->AutoHideDialog();
    list->LoadData();
    ASSERT_TRUE(WaitForTasks());
    // B ticked while A is the grid's current row: B goes.
    list->Grid(TModelTab::Recommendations)->SelectSourceRow(0);
    Tick(*list, 1);
    list->lbiDelete->trigger();
    TFrameMyDialog* q = Question(list.get(), QStringLiteral("Eliminar recomendação?"));
    ASSERT_NE(q, nullptr);
    q->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(*list, TPopup::Info), TFrameNutritionModelSearch::Deleted);
    EXPECT_EQ(Titles(*list), QStringList{QStringLiteral("Modelo teste A")});
    EXPECT_EQ(list->Grid(TModelTab::Recommendations)->CurrentSourceRow(), 0);
    // Record A is removed through the client, so that it does not stay behind in the data.
    EXPECT_TRUE(client.Delete(client.Get(qint32(ids[0]), true))->Success());
}

TEST_F(NutritionModels, ARefreshReloadsOnlyTheActiveTab) {
    auto list = OpenList();
    ASSERT_TRUE(list);
    // The spy is attached after OpenList has waited for the first load, so it counts only loads
    // caused by the refreshes.
    QSignalSpy loads(list.get(), &TFrameNutritionModelSearch::LoadFinished);
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameNutritionModelSearch"));
    ASSERT_NE(entry, nullptr);
    TListRefresh r;
    r.TabIndex = 1;
    // Called through the screen's factory entry, with the list as a plain argument. Tab index 1
    // does not match the active tab 0, so no load may start; index 0 below starts exactly one.
    entry->Refresh(*list, r);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(loads.count(), 0) << "the plans tab is active";
    r.TabIndex = 0;
    entry->Refresh(*list, r);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(loads.count(), 1);
}

// A list request that fails shows why in "Erro" and leaves the list empty.
TEST_F(NutritionModels, AFailedListRequestSaysWhyInEachList) {
    auto models = OpenList();
    auto feed = Open<TFrameNutFeedSearch>(QStringLiteral("TFrameNutFeedSearch"));
    TFrameNutTStdSearch picker(nullptr, nullptr, {}, {});
    ASSERT_TRUE(models && feed && WaitForTasks());
    // Something must be loaded beforehand, or the zero counts at the end would prove nothing about
    // the failed request.
    ASSERT_GT(models->ViewModel()->Count(TModelTab::Plans) + feed->ViewModel()->NutFeedCount(TNutFeedType::nftTip), 0);
    auto& rest = TSysVarRestConnection::GetInstance();
    // Puts the port back when the test ends, also when an assertion leaves it early. The
    // connection is a singleton, so tests run afterwards would otherwise find the dead port. It is
    // created before the port changes, while Port() still gives the working one.
    struct TPortBack {
        int Port;
        ~TPortBack() { TSysVarRestConnection::GetInstance().SetPort(Port); }
    } back{rest.Port()};
    rest.SetPort(1);  // nothing listens there
    models->LoadData();
    feed->LoadData();
    picker.LoadData();
    ASSERT_TRUE(WaitForTasks());
    struct TCase {
        const char* Name;
        TfrFrame* Frame;
        int Count;
    };
    // The counts are read while this list is being built, so it has to stand after the wait; each
    // must have dropped to 0 and not kept the rows loaded before.
    for (const TCase& c : {TCase{"models", models.get(), models->ViewModel()->Count(TModelTab::Plans)},
                           TCase{"tips", feed.get(), feed->ViewModel()->NutFeedCount(TNutFeedType::nftTip)},
                           TCase{"picker", &picker, picker.ViewModel()->NutTStdCount()}}) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(c.Frame->IsPopupOpen(TPopup::Error));
        EXPECT_FALSE(PopupText(*c.Frame, TPopup::Error).isEmpty());
        EXPECT_EQ(c.Count, 0);
    }
    EXPECT_EQ(models->CountLabel(TModelTab::Plans)->text(), QStringLiteral("0 Planos Alimentares"));
    EXPECT_EQ(feed->lblCount1->text(), QStringLiteral("0 Dicas"));
    EXPECT_EQ(picker.lblTitle->text(), QStringLiteral("0 Recomendações"));
}

}  // namespace
