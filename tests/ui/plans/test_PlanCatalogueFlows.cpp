// The plan catalogue's editors against the stand-in, built by the screen
// factory as the main window builds them: a seeded plan given schedules and
// zones and read back, a price change carried to the quotas from a date, a
// new plan walked as a wizard and saved, the quota planner's read-only
// copy, a desk pack's plans added and removed, an online pack refused empty
// and then saved with its choices, and a delete with its broadcast.

#include "PlansTestSupport.h"

#include "DB.Client.PerProd.h"
#include "Frame.AZ_Prod.h"
#include "Frame.Header.h"
#include "Frame.MenuOptions.h"
#include "Frame.Navigation.h"
#include "Frame.PackCRUD.h"
#include "Frame.PackOnlineCRUD.h"
#include "Frame.PerProdCRUD.h"
#include "Frame.PerProdTabs.h"
#include "Frame.SchPPro.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Ui.GlyphButton.h"
#include "Ui.PopupLookupList.h"
#include "Ui.Widgets.h"
#include "ViewModel.PackOnlineCRUD.h"
#include "ViewModel.PerProdCRUD.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>

#include <memory>

namespace {

using PlansTest::PopupText;
using PlansTest::Question;
using PlansTest::WaitForTasks;
using PlansTest::WaitUntil;

// Records the refresh calls a search list would get. No test hands the spy to a frame, so a notice
// that lands here was broadcast by the screen and not sent to a receiver it was given.
class TCatalogueListSpy : public QWidget, public iRefreshGenericSearch {
public:
    struct TNotice {
        int Id;
        QString Table;
        TSearchUpdateType Update;
    };
    QList<TNotice> Notices;
    // The search type is dropped; the tests check the id, the table name and the kind of update.
    void RefreshGenericSearch(TSearchType, int aId, const QString& aTable, TSearchUpdateType aUpdate) override {
        Notices << TNotice{aId, aTable, aUpdate};
    }
};

// Counts the requests to close a screen without destroying anything. The frames stay owned by
// FFrames, so a test can still read one after its delete, and no frame is freed twice.
class TCatalogueDestroy : public iDestroyFrame {
public:
    int Count = 0;
    void DestroyFrame(QWidget*) override { ++Count; }
};

class PlanCatalogueFlows : public PlansTest::TPlansStandIn {
protected:
    void SetUp() override {
        TPlansStandIn::SetUp();
        FSpy = std::make_unique<TCatalogueListSpy>();
        FSpy->show();
    }
    void TearDown() override {
        FFrames.clear();
        FSpy.reset();
        TPlansStandIn::TearDown();
    }
    // Builds a screen by its registered name, takes ownership of it, shows it and waits for its
    // loading tasks. An unknown name or a frame of another type records a failure and gives null,
    // so callers check the pointer before using it. A wait that times out also records a failure,
    // but the frame is still returned.
    template <typename T>
    T* Open(const char* aScreen, TDBObject* aRecord) {
        const TScreenEntry* entry = TScreenFactory::Find(QString::fromLatin1(aScreen));
        EXPECT_TRUE(entry) << aScreen;
        if (!entry) return nullptr;
        TScreenHost host;
        host.DestroyFrame = &FDestroy;
        TScreenArgs args;
        args.SetRecord(aRecord);
        auto* f = dynamic_cast<T*>(entry->Make(host, args));
        EXPECT_TRUE(f);
        if (!f) return nullptr;
        FFrames.emplace_back(f);
        f->resize(1100, 760);
        f->show();
        EXPECT_TRUE(WaitForTasks(20000));
        return f;
    }
    // Only the id is filled in, so whatever else the frame shows has to come from its own load.
    // The record is a local that ends with this call; Open waits for the tasks before it returns,
    // and the frame must not need the record later.
    TFramePerProdCRUD* OpenPlan(qint64 aId) {
        TPerProd plan;
        plan.SetId(aId);
        return Open<TFramePerProdCRUD>("TFramePerProdCRUD", &plan);
    }
    // Opens a lookup, waits for its list and picks the text.
    static bool Pick(TPerProdLookup* aLookup, const QString& aText) {
        aLookup->click();
        // The list opens some time after the click, so its state is polled for up to 20 seconds. A
        // list that never opens gives false just as a failed pick does, which is why the callers
        // assert the result.
        if (!WaitUntil([&] { return aLookup->IsOpen(); }, 20000)) return false;
        return aLookup->PickText(aText);
    }
    // A result that is not a number converts to 0, so the tests check for an id above 0 before
    // they use it. The name is passed as UTF-8 because the seeded names have accents.
    static qint64 PackNamed(const char* aName) {
        return Scalar(QStringLiteral("SELECT \"Id\" FROM \"Pack\" WHERE \"Description\" = ?"), {QString::fromUtf8(aName)}).toLongLong();
    }
    std::vector<std::unique_ptr<TfrFrame>> FFrames;
    std::unique_ptr<TCatalogueListSpy> FSpy;
    // Declared last, so it would be destroyed before the frames that were given its address.
    // TearDown empties FFrames earlier, and that keeps the order right.
    TCatalogueDestroy FDestroy;
};

TEST_F(PlanCatalogueFlows, SchedulesAndZonesAddedToASeededPlanAreSavedAndReadBack) {
    const qint64 id = ProductId("TRIM-2");
    ASSERT_GT(id, 0);
    TFramePerProdCRUD* f = OpenPlan(id);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->PerProdId(), id);
    EXPECT_TRUE(f->tcProduct->isEnabled());
    // Nothing has been changed yet, so Save must start disabled; this makes the enabled check
    // after the edits mean something.
    EXPECT_FALSE(f->frmMenuOptions->btnSave->isEnabled());

    // "Todos os dias", 08:00:00 to 12:00:00.
    f->tcProduct->setCurrentIndex(TFramePerProdCRUD::tiSchedulZone);
    TFrameSchPPro* schedules = f->frmPerProdAccess->frmSchPPro;
    schedules->btnAdd->click();
    ASSERT_TRUE(schedules->lytAdd->IsOpen());
    ASSERT_TRUE(Pick(schedules->btnDayOfWeek, QStringLiteral("Todos os dias")));
    // Equal times make an empty range, 12:00 to 12:00, which is refused with a message and adds no
    // row. The dialog keeps the day and the end time, so moving only the start to 8:00 is enough
    // for the next confirm to pass.
    schedules->tmeStart->setTime(QTime(12, 0));
    schedules->tmeEnd->setTime(QTime(12, 0));
    schedules->btnConfirm->click();
    EXPECT_EQ(PopupText(*schedules, TfrFrame::TBasePopup::Info), QStringLiteral("O horário escolhido não é válido."));
    EXPECT_EQ(schedules->lbSchPPro->count(), 0);
    schedules->tmeStart->setTime(QTime(8, 0));
    schedules->btnConfirm->click();
    EXPECT_FALSE(schedules->lytAdd->IsOpen());
    // The every-day choice is not stored as one row: it becomes one row for each weekday, seven in
    // all.
    ASSERT_EQ(schedules->lbSchPPro->count(), 7);

    // Two zones, one at a time.
    TFrameAZ_Prod* zones = f->frmPerProdAccess->frmAZ_Prod;
    for (const char* zone : {"Ginásio", "Spa"}) {
        zones->btnAdd->click();
        zones->btnConfirm->click();  // nothing picked: the dialog stays
        EXPECT_TRUE(zones->lytAdd->IsOpen());
        ASSERT_TRUE(Pick(zones->btnAccZone, QString::fromUtf8(zone)));
        zones->btnConfirm->click();
    }
    EXPECT_EQ(zones->lbAZ_Prod->count(), 2);
    EXPECT_TRUE(f->frmMenuOptions->btnSave->isEnabled());

    // The save runs as a task, so its results, the cleared change flag and the notice can be
    // checked only after the wait.
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_FALSE(f->HasUserChanges());
    ASSERT_FALSE(FSpy->Notices.isEmpty());
    EXPECT_EQ(FSpy->Notices.last().Table, QStringLiteral("TPerProd"));
    EXPECT_EQ(FSpy->Notices.last().Update, TSearchUpdateType::Update);

    // A second frame loads the plan afresh, so the counts below come from what was stored and not
    // from the state of the first frame.
    TFramePerProdCRUD* again = OpenPlan(id);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->frmPerProdAccess->frmSchPPro->lbSchPPro->count(), 7);
    EXPECT_EQ(again->frmPerProdAccess->frmAZ_Prod->lbAZ_Prod->count(), 2);
    // The two flags are joined into one text. The seven schedules turn one into 1 and the two
    // zones the other, which reads "11"; a flag left at 0 would show in its own place.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"CheckSchedule\" || \"CheckAccessZone\" FROM \"PerProd\" WHERE \"Id\" = ?"), {id}).toString(),
              QStringLiteral("11"));

    // A zone removed after its question.
    again->tcProduct->setCurrentIndex(TFramePerProdCRUD::tiSchedulZone);
    TFrameAZ_Prod* z = again->frmPerProdAccess->frmAZ_Prod;
    // Each row is a widget of its own with its remove button inside, so the button is looked up by
    // object name within the first row.
    auto* glyph = z->lbAZ_Prod->itemWidget(z->lbAZ_Prod->item(0))->findChild<TGlyphButton*>(QStringLiteral("rcremovestyle"));
    ASSERT_TRUE(glyph);
    glyph->click();
    TFrameMyDialog* ask = nullptr;
    // The question may appear after the click has returned, so it is polled for. The lambda also
    // stores the dialog it finds in ask, which is then not null once the wait succeeds.
    ASSERT_TRUE(WaitUntil([&] { return (ask = Question(*again, QStringLiteral("Remover zona associado?"))) != nullptr; }));
    // The first button confirms, and the list goes from two zones to one. This removal is not
    // saved; the test stops at Save being enabled.
    ask->btn1->click();
    EXPECT_EQ(z->lbAZ_Prod->count(), 1);
    EXPECT_TRUE(again->frmMenuOptions->btnSave->isEnabled());
}

TEST_F(PlanCatalogueFlows, ANoneAccessTypeEmptiesAndDisablesTheLists) {
    TFramePerProdCRUD* f = OpenPlan(ProductId("MANHAS-1"));
    ASSERT_TRUE(f);
    TFramePerProdAccess* access = f->frmPerProdAccess;
    // Without zones at the start, the empty list expected below would prove nothing.
    ASSERT_GT(access->frmAZ_Prod->lbAZ_Prod->count(), 0) << "the demo's off-peak plan has zones";
    // Choosing the type that allows no entries has to reach three places: both lists are emptied,
    // the zone panel and the number box are disabled, and the number of entries becomes 0.
    ASSERT_TRUE(Pick(access->btnAccType, QStringLiteral("Não permite entradas")));
    EXPECT_EQ(access->frmAZ_Prod->lbAZ_Prod->count(), 0);
    EXPECT_EQ(access->frmSchPPro->lbSchPPro->count(), 0);
    EXPECT_FALSE(access->frmAZ_Prod->isEnabled());
    EXPECT_FALSE(access->nmbAccessNumber->isEnabled());
    EXPECT_EQ(access->nmbAccessNumber->value(), 0);
    // Going back to an open type enables the controls again and puts 999 in the number box, so the
    // 0 left by the earlier choice does not stay.
    ASSERT_TRUE(Pick(access->btnAccType, QStringLiteral("Livre")));
    EXPECT_EQ(access->nmbAccessNumber->value(), 999);
    EXPECT_TRUE(access->frmAZ_Prod->isEnabled());
}

TEST_F(PlanCatalogueFlows, APriceLockedByQuotasIsCarriedToTheOpenQuotasFromADate) {
    // Takes the plan with the most quotas instead of a fixed code, so the price is sure to be in
    // use by at least one quota. Quotas without a plan are left out, as they would form a group
    // with a null id.
    const qint64 id = Scalar(QStringLiteral("SELECT \"PerProdId\" FROM \"PerPay\" WHERE \"PerProdId\" IS NOT NULL GROUP BY \"PerProdId\" "
                                            "ORDER BY COUNT(*) DESC LIMIT 1"))
                          .toLongLong();
    ASSERT_GT(id, 0);
    TFramePerProdCRUD* f = OpenPlan(id);
    ASSERT_TRUE(f);
    // The price is the product panel's; set on the plan as that panel would.
    f->ViewModel()->PerProd()->SetSalePrice(f->ViewModel()->PerProd()->SalePrice() + 5);
    // The price was set behind the panel's back, so the frame has to be told of the change.
    // Without this Save could stay disabled, and a click on a disabled button does nothing.
    f->Update(TStateObj::Modified);
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks(20000));
    // Save stops here to ask from which date the new price applies. If it did not, the text of the
    // information popup is printed to show why.
    ASSERT_TRUE(f->pppChangePerPayPriceDate->IsOpen()) << PopupText(*f, TfrFrame::TBasePopup::Info).toStdString();
    EXPECT_EQ(f->dteChangePerPayPrice->date(), QDate::currentDate());
    EXPECT_TRUE(f->HasUserChanges()) << "nothing saved yet";

    // A date past the limit becomes the limit; one in the past stays.
    f->dteChangePerPayPrice->setDate(QDate::currentDate().addDays(61));
    EXPECT_EQ(f->dteChangePerPayPrice->date(), QDate::currentDate().addDays(60));
    // Five years back lets older quotas through the begin date condition as well as the coming
    // ones.
    const QDate from = QDate::currentDate().addYears(-5);
    f->dteChangePerPayPrice->setDate(from);
    EXPECT_EQ(f->dteChangePerPayPrice->date(), from);

    const qint64 fromMs = TDateTime::FromDate(from).Ms();
    // The expected number is worked out from the table before the confirm, because the update may
    // change the rows it counts. A quota counts if it is in one of the three listed states, begins
    // on or after the date, and has no discount of either kind and no credit.
    const qint64 expected =
        Scalar(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"PerProdId\" = ? AND \"PPStateId\" IN (0, 2, 3) AND \"BeginDate\" >= ? "
                              "AND \"Discount\" = 0 AND \"DiscountPerPay\" = 0 AND \"Credit\" = 0"),
               {id, fromMs})
            .toLongLong();
    f->btnConfirmChangePerPayPriceDate->click();
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_FALSE(f->pppChangePerPayPriceDate->IsOpen());
    // The number in the message must be the one counted independently above, so a quota wrongly
    // taken in or left out shows here.
    EXPECT_EQ(PopupText(*f, TfrFrame::TBasePopup::Info), QStringLiteral("Foram atualizadas %1 quotas.").arg(expected));
    EXPECT_FALSE(f->HasUserChanges());
    ASSERT_FALSE(FSpy->Notices.isEmpty());
    EXPECT_EQ(FSpy->Notices.last().Update, TSearchUpdateType::Update);
}

TEST_F(PlanCatalogueFlows, ANewPlanWalksTheTabsAsAWizardAndIsAnnouncedAsAdded) {
    // A record without an id is what makes the screen start a new plan.
    TPerProd fresh;
    auto* f = Open<TFramePerProdCRUD>("TFramePerProdCRUD", &fresh);
    ASSERT_TRUE(f);
    ASSERT_NE(f->ViewModel()->PerProd(), nullptr);
    EXPECT_FALSE(f->frmHeader->isVisible());
    EXPECT_TRUE(f->frmNavigation->isVisible());
    EXPECT_EQ(f->frmNavigation->Items().size(), 6u) << "the drinks tab is no step";
    EXPECT_FALSE(f->tcProduct->tabBar()->isVisible());
    EXPECT_EQ(f->frmMenuOptions->Mode(), TMode::Wizard);
    // A new plan starts with one club row for each club in the database; the same count is checked
    // again in the table after the save.
    EXPECT_EQ(f->ViewModel()->PerProd()->ProdCluList().Count(),
              Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Club\"")).toLongLong());
    // Six steps need five moves to reach the last one. A sixth move has nowhere to go, and one
    // step back lands on the pack tab.
    for (int i = 0; i < 5; ++i) f->NextOption();
    EXPECT_EQ(f->tcProduct->currentIndex(), int(TFramePerProdCRUD::tbiAdvanced));
    f->NextOption();
    EXPECT_EQ(f->tcProduct->currentIndex(), int(TFramePerProdCRUD::tbiAdvanced)) << "the last step stays";
    f->BackOption();
    EXPECT_EQ(f->tcProduct->currentIndex(), int(TFramePerProdCRUD::tiPack));

    // Code, description, price and tax as the product panel would set them.
    TPerProd* p = f->ViewModel()->PerProd();
    p->SetProductCode(QStringLiteral("NOVO-WIZ"));
    p->SetDescription(QStringLiteral("Plano do assistente"));
    p->SetSalePrice(35);
    // Gives the object the lowest id in its table, so the link points at a row that exists
    // whatever the seed's ids are. It returns the object so that it can be passed straight to the
    // setter.
    auto link = [](auto* aObject, const char* aTable) {
        aObject->SetId(Scalar(QStringLiteral("SELECT min(\"Id\") FROM \"%1\"").arg(QString::fromLatin1(aTable))).toLongLong());
        return aObject;
    };
    // The linked objects come from this arena, which lasts until the end of the test body and so
    // beyond the save that needs them.
    TObjectArena arena;
    p->SetTaxId(link(arena.Make<TTax>(), "Tax"));
    p->SetProdGrpId(link(arena.Make<TProdGrp>(), "ProdGrp"));
    p->SetAgreemId(link(arena.Make<TAgreem>(), "Agreem"));
    // The period goes through its real lookup, unlike the links above, because the pick must also
    // update the button's text and hide the number of days.
    ASSERT_TRUE(Pick(f->frmPerProd->ffrmSmallSearchPeriodId, QStringLiteral("Mensal")));
    EXPECT_EQ(f->frmPerProd->ffrmSmallSearchPeriodId->text(), QStringLiteral("Mensal"));
    EXPECT_FALSE(f->frmPerProd->nmbDaysInPeriod->isVisible()) << "a period in months has no days";

    f->SaveOption();
    ASSERT_TRUE(WaitForTasks(20000));
    // The id is read from the frame after the save. It is 0 if the save was refused, and then the
    // popup's text explains the failure.
    const qint64 id = f->PerProdId();
    ASSERT_GT(id, 0) << PopupText(*f, TfrFrame::TBasePopup::Info).toStdString();
    // The same frame leaves the wizard once the plan exists: the header and the tab bar come back,
    // the navigation goes and the menu returns to its normal mode.
    EXPECT_TRUE(f->frmHeader->isVisible());
    EXPECT_FALSE(f->frmNavigation->isVisible());
    EXPECT_TRUE(f->tcProduct->tabBar()->isVisible());
    EXPECT_EQ(f->frmMenuOptions->Mode(), TMode::Normal);
    ASSERT_FALSE(FSpy->Notices.isEmpty());
    EXPECT_EQ(FSpy->Notices.last().Id, int(id));
    EXPECT_EQ(FSpy->Notices.last().Update, TSearchUpdateType::Add);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"ProdClu\" WHERE \"ProductId\" = ?"), {id}).toLongLong(),
              Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Club\"")).toLongLong());
}

TEST_F(PlanCatalogueFlows, PackTypeWarnsOncePerChoiceAndAdvancedOptionsAreChanges) {
    TFramePerProdCRUD* f = OpenPlan(ProductId("PT10-1"));
    ASSERT_TRUE(f);
    TFramePerProdPack* pack = f->frmPerProdPack;
    f->tcProduct->setCurrentIndex(TFramePerProdCRUD::tiPack);
    EXPECT_TRUE(pack->nmbPackSessionNr->isVisible());
    pack->btnPackType->click();
    EXPECT_EQ(PopupText(*pack, TfrFrame::TBasePopup::Error), TFramePerProdPack::PackWarning);
    pack->btnPackType->Close();
    // TakeWarning answers and uses up the warning in one call. The click above already took it, so
    // the answer is false until something is chosen again.
    EXPECT_FALSE(pack->TakeWarning()) << "not again before a choice";
    // Picking a type arms the warning again even when it is the type the plan already had.
    ASSERT_TRUE(Pick(pack->btnPackType, QStringLiteral("Sessões de PT")));
    EXPECT_TRUE(pack->TakeWarning()) << "again after a choice, the type still 1";
    // "Não controla sessões" hides the number and duration; the plan keeps them.
    ASSERT_TRUE(Pick(pack->btnPackType, QStringLiteral("Não controla sessões")));
    EXPECT_FALSE(pack->nmbPackSessionNr->isVisible());
    EXPECT_DOUBLE_EQ(f->ViewModel()->PerProd()->PackSessionNr(), 10.0);
    EXPECT_EQ(f->ViewModel()->PerProd()->PackSessionTime(), 60);

    // A saved plan turned inactive is warned about.
    f->EnabledClicked(true);
    EXPECT_EQ(PopupText(*f, TfrFrame::TBasePopup::Info), TFramePerProdCRUD::InactiveWarning);

    TFramePerProdCRUD* other = OpenPlan(ProductId("MANHAS-2"));
    ASSERT_TRUE(other);
    TFramePerProdAdvanced* advanced = other->frmPerProdAdvanced;
    other->tcProduct->setCurrentIndex(TFramePerProdCRUD::tbiAdvanced);
    // One click takes the option to 0, so this plan has to start with it turned on.
    advanced->chkProRataOnFirstPerPay->click();
    EXPECT_EQ(other->ViewModel()->PerProd()->ProRataOnFirstPerPay(), 0);
    EXPECT_TRUE(other->frmMenuOptions->btnSave->isEnabled());
    // The starting value is read first, so the check holds whichever way the plan was seeded: 1
    // must become 0, and 0 must become 1.
    const int counted = other->ViewModel()->PerProd()->AverageMonthlyFee();
    advanced->chkAverageMonthlyFee->click();
    EXPECT_EQ(other->ViewModel()->PerProd()->AverageMonthlyFee(), counted ? 0 : 1);
}

TEST_F(PlanCatalogueFlows, ANewPlanNeitherWarnsOfItsPackTypeNorOfTurningInactive) {
    TPerProd fresh;
    auto* f = Open<TFramePerProdCRUD>("TFramePerProdCRUD", &fresh);
    ASSERT_TRUE(f);
    f->ViewModel()->PerProd()->SetPackTypeId(1);
    // The type was set on the plan directly, so the panel is refreshed by hand to see it. Type 1
    // is the one that warns on a saved plan; here it must stay silent because the plan is new.
    f->frmPerProdPack->RefreshFrame(f->ViewModel()->PerProd());
    EXPECT_FALSE(f->frmPerProdPack->TakeWarning());
    f->EnabledClicked(true);
    EXPECT_FALSE(f->IsPopupOpen(TfrFrame::TBasePopup::Info));
}

TEST_F(PlanCatalogueFlows, TheQuotaPlannersCopyCanBeBrowsedButNotEdited) {
    TPerProd plan;
    plan.SetId(ProductId("LIVRE-1"));
    // Built directly and not through the factory, with the last argument asking for the read-only
    // copy. It is put in FFrames at once so that TearDown frees it like the others.
    auto* f = new TFramePerProdCRUD(nullptr, &plan, nullptr, true);
    FFrames.emplace_back(f);
    f->resize(900, 520);
    f->show();
    ASSERT_TRUE(WaitForTasks(20000));
    // The tab widget itself stays enabled so the tabs can be changed, while the panels in it are
    // disabled. Disabling the whole widget would also stop the browsing.
    EXPECT_TRUE(f->tcProduct->isEnabled());
    EXPECT_FALSE(f->frmPerProdClassX->isEnabled());
    EXPECT_FALSE(f->frmPerProdAccess->isEnabled());
    EXPECT_FALSE(f->frmMenuOptions->isVisible());
    EXPECT_FALSE(f->frmHeader->btnSearch->isVisible());
    f->tcProduct->setCurrentIndex(TFramePerProdCRUD::tiProdCla);
    EXPECT_EQ(f->frmPerProdClassX->btnAccTypeC->text(), QStringLiteral("Por semana"));
    // The menu with its Save button is hidden, so the save is called directly; it must start no
    // task even then.
    f->SaveOption();
    EXPECT_FALSE(f->ViewModel()->Tasks().IsBusy()) << "a read-only copy saves nothing";
}

TEST_F(PlanCatalogueFlows, ADeskPackGetsPlansAndLosesOneAfterTheQuestion) {
    const qint64 id = PackNamed("Pack Balcão");
    ASSERT_GT(id, 0);
    TPack pack;
    pack.SetId(id);
    auto* f = Open<TFramePackCRUD>("TFramePackCRUD", &pack);
    ASSERT_TRUE(f);
    // The counts below are relative to the seeded number of rows: two are added, then one is
    // removed, which leaves one more than before.
    const int before = f->lbPackItm->count();
    ASSERT_GT(before, 0);

    // The same plan picked twice.
    TDBClientPerProd plans;
    const auto all = plans.GetAllPerProdWithClubs();
    ASSERT_TRUE(all && all->Count() > 0);
    f->AddPlans({all->At(0), all->At(0)});
    EXPECT_EQ(f->lbPackItm->count(), before + 2) << "a desk pack takes a plan twice";
    EXPECT_TRUE(f->frmMenuOptions->btnSave->isEnabled());

    auto* glyph = f->lbPackItm->itemWidget(f->lbPackItm->item(0))->findChild<TGlyphButton*>(QStringLiteral("rcremovestyle"));
    ASSERT_TRUE(glyph);
    glyph->click();
    TFrameMyDialog* ask = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (ask = Question(*f, QStringLiteral("Remover plano?"))) != nullptr; }));
    ask->btn1->click();
    EXPECT_EQ(f->lbPackItm->count(), before + 1);

    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks(20000));
    // A single save has to carry both the added rows and the removed one to the table.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"PackItm\" WHERE \"PackId\" = ?"), {id}).toInt(), before + 1);
    // Saving from the desk screen must leave the pack a desk pack.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"OnlineSelling\" FROM \"Pack\" WHERE \"Id\" = ?"), {id}).toInt(), 0);
    ASSERT_FALSE(FSpy->Notices.isEmpty());
    EXPECT_EQ(FSpy->Notices.last().Table, QStringLiteral("TPack"));
    EXPECT_EQ(FSpy->Notices.last().Update, TSearchUpdateType::Update);
    EXPECT_FALSE(f->HasUserChanges());
}

TEST_F(PlanCatalogueFlows, AnOnlinePackIsRefusedEmptyThenSavedWithItsChoicesAndDeleted) {
    TPack fresh;
    fresh.SetOnlineSelling(1);
    auto* f = Open<TFramePackOnlineCRUD>("TFramePackOnlineCRUD", &fresh);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->tcPack->count(), 3);
    EXPECT_EQ(f->ffrmSmallSearchHighlight->text(), QStringLiteral("Não"));
    EXPECT_EQ(f->ffrmSmallSearchRequestIBAN->text(), QStringLiteral("Não"));
    EXPECT_EQ(f->nmbPublishOrder->value(), 0);
    // With no plan in the pack there is no club to offer, and the list shows one row with a notice
    // instead of staying empty.
    ASSERT_EQ(f->lbClubs->count(), 1);
    EXPECT_EQ(f->lbClubs->item(0)->text(), QStringLiteral("Indisponível para venda"));

    // The description is typed with key events, as a user would enter it. With it filled in, the
    // missing plans are the only thing left to refuse, so the message is exactly one sentence.
    QTest::keyClicks(f->edDescription, QStringLiteral("Pack online de teste"));
    f->frmMenuOptions->btnSave->click();
    EXPECT_EQ(PopupText(*f, TfrFrame::TBasePopup::Info), QStringLiteral("Lista de planos não pode estar vazia"));
    EXPECT_FALSE(f->ViewModel()->Tasks().IsBusy()) << "nothing sent";

    TDBClientPerProd plans;
    TPerProd* plan = plans.Get(qint32(ProductId("LIVRE-1")), true);
    ASSERT_NE(plan, nullptr);
    f->AddPlans({plan, plan});
    EXPECT_EQ(f->lbPackItm->count(), 1) << "the plan chosen twice is added once";
    // With a single plan, the clubs common to the pack are simply all the clubs of that plan.
    EXPECT_EQ(f->lbClubs->count(), plan->ProdCluList().Count());

    ASSERT_TRUE(Pick(f->ffrmSmallSearchHighlight, QStringLiteral("Sim")));
    EXPECT_EQ(f->ffrmSmallSearchHighlight->text(), QStringLiteral("Sim"));
    ASSERT_TRUE(Pick(f->ffrmSmallSearchRequestIBAN, QStringLiteral("Sim")));
    f->edAdvertisedPrice->setValue(49.9);
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks(20000));
    const qint64 id = f->PackId();
    ASSERT_GT(id, 0) << PopupText(*f, TfrFrame::TBasePopup::Info).toStdString();
    // The three flags are joined into one text, so "111" means that the pack is online and that
    // both choices were stored.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"OnlineSelling\" || \"Highlight\" || \"RequestIBAN\" FROM \"Pack\" WHERE \"Id\" = ?"), {id})
                  .toString(),
              QStringLiteral("111"));
    // The price is kept as text with two decimals, so the 49.9 entered comes back as 49.90.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"AdvertisedPrice\" FROM \"Pack\" WHERE \"Id\" = ?"), {id}).toString(), QStringLiteral("49.90"));
    ASSERT_FALSE(FSpy->Notices.isEmpty());
    // The row is in the Pack table, but the notice carries a name of its own, which differs from
    // the TPack sent by the desk screen.
    EXPECT_EQ(FSpy->Notices.last().Table, QStringLiteral("TPackOnline"));
    EXPECT_EQ(FSpy->Notices.last().Update, TSearchUpdateType::Add);

    f->DeleteOption();
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Pack\" WHERE \"Id\" = ?"), {id}).toInt(), 0);
    EXPECT_EQ(FSpy->Notices.last().Update, TSearchUpdateType::Remove);
    EXPECT_EQ(FSpy->Notices.last().Id, int(id));
    // The counter only records the request, so the frame is still alive here and is freed in
    // TearDown.
    EXPECT_EQ(FDestroy.Count, 1) << "the tab closes after the delete";
}

TEST_F(PlanCatalogueFlows, AnOnlinePackWhosePlansShareNoClubIsUnavailable) {
    TPack pack;
    pack.SetId(PackNamed("Pack Dois Clubes"));
    // The row already exists; the flag is set on the record passed in as well, as it is for a new
    // online pack.
    pack.SetOnlineSelling(1);
    ASSERT_GT(pack.Id(), 0);
    auto* f = Open<TFramePackOnlineCRUD>("TFramePackOnlineCRUD", &pack);
    ASSERT_TRUE(f);
    // Both plans are listed, so the notice below comes from their having no club in common and not
    // from an empty pack.
    EXPECT_EQ(f->lbPackItm->count(), 2);
    ASSERT_EQ(f->lbClubs->count(), 1);
    EXPECT_EQ(f->lbClubs->item(0)->text(), QStringLiteral("Indisponível para venda"));
}

}  // namespace
