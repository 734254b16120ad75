// The client wallets: the cells (code padding, badges and SIT, "Cliente
// PT"), the texts, the sends' decisions, the default filters per user and
// the query of a load, headless; then the screens as the program opens
// them: the menu's wallet, the dashboard's filter, a filter of expired plans
// between dates, a hand-over, an SMS, the picker layout, and the member
// picked in the training page's and the nutrition record's wallet.

#include "StaffTestSupport.h"
#include "../ScreenStandIn.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.MemberWallet.h"
#include "Frame.MyDialog.h"
#include "Frame.Nutrition.CRUD.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SendMailing.h"
#include "Frame.Training.CRUD.h"
#include "Enum.Translator.h"
#include "Grid.View.h"
#include "Ui.Widgets.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Sys.Connection.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.MemberWallet.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

using namespace MemberWallet;
using StaffTest::WaitForTasks;
using StaffTest::WaitUntil;

// --------------------------------------------------------------------------- headless rules

TEST(MemberWalletCells, CodePaddingBadgesAndSessioX) {
    // The code is filled up with blanks to ten characters, so "S1" is followed by eight of them.
    // The id becomes the link's target, which is how a click on the cell can tell which member was
    // meant.
    EXPECT_EQ(CodeCell(12, QStringLiteral("#1E88E5"), QStringLiteral("S1")),
              QStringLiteral("<a href=\"12\"><font color=\"#1E88E5\">S1        </font></a>"));
    // Ten is a minimum width and not a limit: these eleven letters come out whole and without
    // padding.
    EXPECT_EQ(CodeCell(12, QStringLiteral("#000"), QStringLiteral("ABCDEFGHIJK")),
              QStringLiteral("<a href=\"12\"><font color=\"#000\">ABCDEFGHIJK</font></a>"));
    const TFamilyInfo& t = Info(TFamily::Trainer);
    const TFamilyInfo& n = Info(TFamily::Nutrio);
    // First picks the family's first status (the plan) or its second (the assessment). NoInterest
    // wins over State: state 2 reads "Válido", yet with NoInterest the same state gives the SIT
    // badge. A state without a badge, such as 4 or 9, gives an empty cell and not a fallback text.
    // The nutritionist's cells write the tag as a capital Z, and the comparison is exact, so the
    // case matters.
    const struct {
        const TFamilyInfo* Family;
        bool First;
        qint64 State;
        bool NoInterest;
        const char* Cell;
    } rows[] = {
        {&t, true, 0, false, "<IMG src=\"waWithoutWorkout\"><z>Sem plano</z>"},
        {&t, true, 1, false, "<IMG src=\"waExpiredWorkout\"><z>Expirado</z>"},
        {&t, true, 2, false, "<IMG src=\"waValidWorkout\"><z>Válido</z>"},
        {&t, true, 3, false, "<IMG src=\"waWillExpireWorkout\"><z>A expirar</z>"},
        {&t, true, 4, false, ""},
        {&t, true, 2, true, "<IMG src=\"waSIT\"><z>Sem Interesse (SIT)</z>"},
        {&t, false, 1, false, "<IMG src=\"aaExpiredAssessment\"><z>Expirada</z>"},
        {&t, false, 4, true, "<IMG src=\"aaSIT\"><z>Sem Interesse (SIT)</z>"},
        {&n, true, 0, false, "<IMG src=\"npaWithoutNutPlan\"><Z>Sem plano</Z>"},
        {&n, false, 2, false, "<IMG src=\"naaValidNutAsst\"><Z>Válida</Z>"},
        {&n, true, 9, false, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Cell);
        // The expected texts hold accented letters, so they are read as UTF-8; a Latin-1 reading
        // would break "Válido" and "Válida".
        EXPECT_EQ(BadgeCell(*r.Family, r.First, r.State, r.NoInterest), QString::fromUtf8(r.Cell));
    }
    EXPECT_EQ(SessioXCell(0), QStringLiteral("<IMG src=\"saWithoutSessioX\"><z>Não</z>"));
    // A negative count is treated like zero and does not count as having some.
    EXPECT_EQ(SessioXCell(-2), QStringLiteral("<IMG src=\"saWithoutSessioX\"><z>Não</z>"));
    EXPECT_EQ(SessioXCell(3), QStringLiteral("<IMG src=\"saWithSessioX\"><z>Sim</z>"));
    // A date that was never set shows as three dots, so the cell is not left blank.
    EXPECT_EQ(DateText(TDateTime()), QStringLiteral("..."));
    // Day, month and year, with zeros in front: 5 January 2026 gives "05-01-2026".
    EXPECT_EQ(DateText(TDateTime::FromDate(2026, 1, 5)), QStringLiteral("05-01-2026"));
    EXPECT_EQ(TitleText(0, QStringLiteral("Sem professor")), QStringLiteral("0 Clientes - Sem professor"));
    EXPECT_EQ(SelectedText(3), QStringLiteral("(3) Selecionados"));
}

// The sends: SMS needs 801; the app notification nothing; the marketing
// entries "Brevemente disponível!" without the switch, else 802.
class MemberWalletSends : public StaffTest::TStaffStandIn {};

TEST_F(MemberWalletSends, PermissionsAndTheMarketingSwitch) {
    TSysConnection& session = TSysConnection::GetInstance();
    // The denied list belongs to the one session that the suites share, so it is kept here and put
    // back after the last row.
    const QString before = session.DeniedRolesUI();
    const QString refused = QStringLiteral("Utilizador sem permissões para esta operação.");
    const struct {
        const char* Denied;
        int Entry;
        bool Brevo;
        int Kind;
        const char* Refusal;
        bool Consent;
    } rows[] = {
        {"", 1, false, 1, "", false},         {"801", 1, false, 0, "refused", false}, {"801", 3, false, 3, "", false},
        {"", 6, false, 0, "Brevemente disponível!", false}, {"", 7, true, 7, "", true},
        {"802", 6, true, 0, "refused", false}, {"", 6, true, 6, "", true},
    };
    // Each row is one decision. A refused row has Kind 0, a text and no consent check; an allowed
    // one returns its own entry number as Kind with an empty text. Denying 801 stops entry 1 but
    // leaves entry 3 alone, and the consent check comes with the allowed marketing entries 6 and
    // 7.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Entry);
        // The list must be set before DecideSend is called, because the decision takes no
        // permissions as an argument and reads them from the session. An empty Denied clears what
        // the row before has set.
        session.SetDeniedRolesUI(*r.Denied ? TSysVarPermissions::MakeToken(QByteArray(r.Denied).toInt()) : QString());
        const TSendDecision d = DecideSend(r.Entry, r.Brevo);
        EXPECT_EQ(d.Kind, r.Kind);
        // "refused" in the table is short for the long permission sentence; other texts are
        // compared as they stand.
        EXPECT_EQ(d.Refusal, QString::fromUtf8(r.Refusal) == QLatin1String("refused") ? refused : QString::fromUtf8(r.Refusal));
        EXPECT_EQ(d.ConsentCheck, r.Consent);
    }
    // The checks in the loop are of the kind that carries on after a failure, so this line is
    // reached even when a row fails.
    session.SetDeniedRolesUI(before);
}

// "Associar professor" needs 702, "Associar nutricionista" 751 (the
// permission its picker needs); the professional pickers 701 and 751.
TEST_F(MemberWalletSends, HandOverAndPickerPermissions) {
    TViewModelTrainerMemberWallet trainer;
    TViewModelNutrioMemberWallet nutrio;
    // The same two view models are asked again under each denial below, which shows that the
    // permission is looked up at each call and not kept from construction.
    EXPECT_TRUE(trainer.MayOpenHandOver());
    EXPECT_TRUE(nutrio.MayOpenHandOver());
    {
        // Tokens are simply joined to deny several permissions at once. The denial ends with the
        // block, so the next one starts from the session's own list.
        StaffTest::TDenying denied(TSysVarPermissions::MakeToken(702) + TSysVarPermissions::MakeToken(701));
        EXPECT_FALSE(trainer.MayOpenHandOver());
        EXPECT_FALSE(trainer.CanPickStaff());
        EXPECT_TRUE(nutrio.MayOpenHandOver());
    }
    {
        // One number covers both questions for the nutritionist, while the trainer has 702 for the
        // hand-over and 701 for the picker.
        StaffTest::TDenying denied(TSysVarPermissions::MakeToken(751));
        EXPECT_FALSE(nutrio.MayOpenHandOver());
        EXPECT_FALSE(nutrio.CanPickStaff());
        EXPECT_TRUE(trainer.MayOpenHandOver());
    }
}

// The first filters: a signed-in trainer sees his own members whatever the
// record says; anyone else the record's professional ("Sem professor" for 0).
TEST(MemberWalletFilters, DefaultsPerUserAndTheQueryOfALoad) {
    TSysConnection& session = TSysConnection::GetInstance();
    // This test runs without the fixture, so nothing restores the session for it: id and name are
    // saved here and put back by hand, and the class by the guard in the block.
    const qint64 entityBefore = session.EntityId();
    const QString nameBefore = session.Name();
    TFrameFilterParams p;
    p.TrainerId = 0;
    // The record writes a capital P, but the checks expect "Sem professor": for id 0 the view
    // model uses its own words and not the name it was given.
    p.TrainerName = QStringLiteral("Sem Professor");
    p.WorkoutAssignedId = p.AssessmentAssignedId = int(kAll);
    p.ClubId = 2;
    p.ClubName = QStringLiteral("Clube Dois");
    {
        // The guard changes the class alone. The id and the name that the default filter takes
        // over have to be set separately.
        StaffTest::TActingAs trainer(&TTrainer::StaticMeta);
        session.SetEntityId(77);
        session.SetName(QStringLiteral("Bruno Treinador"));
        TViewModelTrainerMemberWallet vm;
        // True asks for the first filters, where the signed-in trainer (77) replaces the record's
        // 0. False, further down, takes the record as it is, even for the same trainer.
        vm.SetFiltersFrom(p, true);
        EXPECT_EQ(vm.Staff().Id, 77);
        EXPECT_EQ(vm.TrainerName(), QStringLiteral("Bruno Treinador"));
        // A dashboard's filter always names the professional.
        vm.SetFiltersFrom(p, false);
        EXPECT_EQ(vm.Staff().Id, 0);
        EXPECT_EQ(vm.TrainerName(), QStringLiteral("Sem professor"));
    }
    session.SetEntityId(entityBefore);
    session.SetName(nameBefore);
    // A fresh view model, now that the acting trainer is gone: the same true flag gives the
    // record's professional this time.
    TViewModelTrainerMemberWallet vm;
    // Fatal aborts the run as soon as the model breaks the rules of Qt's item models during the
    // calls below. The tester is declared after the view model and is therefore destroyed before
    // it.
    QAbstractItemModelTester tester(vm.Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The two statuses have their own lists of words: 4 is "Expirado entre datas" for the plan, 2
    // is "Válida" for the assessment.
    p.WorkoutAssignedId = 4;
    p.AssessmentAssignedId = 2;
    vm.SetFiltersFrom(p, true);
    EXPECT_EQ(vm.TrainerName(), QStringLiteral("Sem professor"));
    EXPECT_EQ(vm.Club().Id, 2);
    EXPECT_EQ(vm.FirstStatus().Description, QStringLiteral("Expirado entre datas"));
    EXPECT_EQ(vm.SecondStatus().Description, QStringLiteral("Válida"));
    // The arguments are in the user's terms and the query in the server's. The percent sign
    // becomes a blank, so "50% ana" turns into "50", two blanks and "ana", and can't act as a
    // wildcard in a search.
    const TQuery q = vm.BuildQuery(QStringLiteral("50% ana"), 3, true, QDate(2026, 1, 1), QDate(2026, 1, 5), QDate(2026, 1, 2),
                                   QDate(2026, 1, 3), 20, 3, QStringLiteral("#OURO;"), 1);
    EXPECT_EQ(q.MemberFilter, QStringLiteral("50  ana"));
    EXPECT_EQ(q.SearchColumn, 3);
    // Showing the suspended members adds status 3 to status 1; it does not replace it.
    EXPECT_EQ(q.StatusIds, (QList<qint64>{1, 3}));
    // The page is counted from 1 on the screen and from 0 in the query, so page 3 is index 2.
    EXPECT_EQ(q.PageIndex, 2);
    EXPECT_EQ(q.NumberOfRecords, 20);
    EXPECT_EQ(q.FirstStatus, 4);
    EXPECT_EQ(q.StaffId, 0);
    EXPECT_EQ(q.FirstBegin, TDateTime::FromDate(QDate(2026, 1, 1)));
    // The end date is stretched to the last millisecond of its day, 5 January 23:59:59.999. With
    // plain midnight, whatever happened during that last day would drop out of the range.
    EXPECT_EQ(q.FirstEnd, TDateTime::FromDate(QDate(2026, 1, 5)).AddMs(TDateTime::MsPerDay - 1));
    EXPECT_EQ(q.TagOperator, 1);
    EXPECT_EQ(vm.BuildQuery(QString(), 0, false, {}, {}, {}, {}, 50, 1, QString(), 1).StatusIds, QList<qint64>{1});
    // Nobody picked for the hand-over: the family's words, no call.
    EXPECT_EQ(vm.HandOverRefusal(), QStringLiteral("Selecione um professor."));
    TViewModelNutrioMemberWallet nutrio;
    EXPECT_EQ(nutrio.HandOverRefusal(), QStringLiteral("Selecione um nutricionista."));
    EXPECT_EQ(nutrio.NutrioName(), QStringLiteral("Sem nutricionista"));
    // The field has no column in the nutritionist's grid, which the model reports as -1.
    EXPECT_EQ(nutrio.Model()->ColumnOfField(nutrio.Model()->FieldIndex(QStringLiteral("SessioXAssignedTag"))), -1);
}

// --------------------------------------------------------------------------- the screens on the stand-in

// A sending panel that keeps what the wallet gives it.
class TRecordingPanel : public iSendMailingPanel {
public:
    // The widget belongs to its Qt parent and goes with it, while the panel object is held by the
    // fixture. FWidget must therefore not be deleted here.
    explicit TRecordingPanel(QWidget* aOwner) : FWidget(new QWidget(aOwner)) {}
    QWidget* Widget() override { return FWidget; }
    void ConfigFrame(int aMailingType) override { Kind = aMailingType; }
    // Each reset empties the list, so Recipients holds the members of the latest send and not a
    // sum of several.
    void ResetEntityContactList(bool aCheck) override {
        Recipients.clear();
        ConsentCheck = aCheck;
    }
    void AddEntityContactToList(const TSendRecipient& aRecipient) override { Recipients << aRecipient; }
    int Kind = 0;
    bool ConsentCheck = false;
    QList<TSendRecipient> Recipients;

private:
    QWidget* FWidget;
};

// Builds wallets with the program's panel maker swapped for a recording one, so that a send can be
// read back from FPanel without anything leaving the test.
class MemberWallets : public StaffTest::TStaffStandIn {
protected:
    void SetUp() override {
        TStaffStandIn::SetUp();
        FPanelBefore = ProgramSendMailingPanelMaker();
        // The three callbacks are dropped, so the recording panel never reports back to the wallet
        // that a send was finished or closed.
        ProgramSendMailingPanelMaker() = [this](QWidget* aOwner, std::function<void()>, std::function<void()>, std::function<void(int)>) {
            auto panel = std::make_unique<TRecordingPanel>(aOwner);
            FPanel = panel.get();
            // Ownership moves to FPanels and FPanel stays behind as a plain pointer to the newest
            // panel. Moving the unique_ptr does not move the object, so the pointer remains valid.
            FPanels.push_back(std::move(panel));
            return FPanel;
        };
    }
    void TearDown() override {
        // The maker captured this fixture. It has to be put back before the fixture goes, or the
        // next wallet to ask for a panel would call into a dead object.
        ProgramSendMailingPanelMaker() = FPanelBefore;
        TStaffStandIn::TearDown();
    }
    // A screen that asks to be closed is left alone, so a test can still look at it afterwards.
    class TNoDestroy : public iDestroyFrame {
    public:
        void DestroyFrame(QWidget*) override {}
    };
    // The screen as the program makes it, in a container of its own; what
    // it asks the main window for goes to aOpener when given.
    template <typename T>
    T* Make(const QString& aScreen, const TScreenArgs& aArgs, iScreenOpener* aOpener = nullptr) {
        TScreenHost host;
        host.DestroyFrame = &FDestroy;
        host.Opener = aOpener;
        host.SetTitle = [](const QString&) {};
        // The container is stored before the screen is made in it. Each one is held by pointer, so
        // a second Make may grow the vector without moving the first container.
        FContainers.push_back(std::make_unique<QWidget>());
        T* f = ScreenTest::MakeInContainer<T>(aScreen, host, aArgs, *FContainers.back());
        // Waits for the tasks the screen started while opening, so the caller sees a settled
        // state. The result may still be null, which is why the tests assert on it first.
        EXPECT_TRUE(WaitForTasks());
        return f;
    }
    // Without arguments this is the menu's filter: trainer 0, meaning members without one, and
    // everything else open. Passing kAll as the trainer drops that restriction too.
    static TFrameFilterParams MenuParams(qint64 aTrainer = 0, const QString& aName = QStringLiteral("Sem Professor")) {
        TFrameFilterParams p;
        p.TrainerId = int(aTrainer);
        p.TrainerName = aName;
        p.WorkoutAssignedId = p.AssessmentAssignedId = p.NutPlanAssignedId = p.NutAsstAssignedId = int(kAll);
        p.ClubId = int(kAll);
        p.ClubName = QStringLiteral("Todos");
        p.TagOperator = 1;
        return p;
    }
    TFrameTrainerMemberWallet* Wallet(const TFrameFilterParams& aParams) {
        TScreenArgs args;
        args.SetParams(aParams);
        auto* w = Make<TFrameTrainerMemberWallet>(QStringLiteral("TFrameTrainerMemberWallet"), args);
        if (w) {
            // Only the demo's wallet members.
            w->edtMember->setText(QStringLiteral("W00"));
            // The load runs as a task, so the rows may be read only after the wait that follows.
            w->ShowResults();
            EXPECT_TRUE(WaitForTasks());
        }
        return w;
    }
    // Gives the codes in row order for both families. A row of neither type is skipped without a
    // word, so the size of the list can be smaller than the row count.
    static QStringList Codes(const TViewModelMemberWallet& aVM) {
        QStringList out;
        for (TDBObject* r : aVM.RowObjects()) {
            if (auto* t = dynamic_cast<TTrainerMemberWalletView*>(r)) out << t->CustomCod();
            else if (auto* n = dynamic_cast<TNutrioMemberWalletView*>(r)) out << n->CustomCod();
        }
        return out;
    }
    // Declared before the containers and so destroyed after them: a screen's host keeps a plain
    // pointer to this object, and to FOpener when one is given.
    TNoDestroy FDestroy;
    // The screens "Novo Treino/AF" asks the program for.
    ScreenTest::TRecordingOpener FOpener;
    std::vector<std::unique_ptr<QWidget>> FContainers;
    TSendMailingPanelMaker FPanelBefore;
    // Null until a wallet asks for its panel, so a test has to check it before use.
    TRecordingPanel* FPanel = nullptr;
    std::vector<std::unique_ptr<TRecordingPanel>> FPanels;
};

// From the menu: members without a trainer; the title names the filter; a
// dashboard's filter on an open wallet changes the professional.
TEST_F(MemberWallets, FromTheMenuThenADashboardFilter) {
    TFrameTrainerMemberWallet* w = Wallet(MenuParams());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Codes(*w->ViewModel()), QStringList({"W0007"}));
    EXPECT_EQ(w->lblTitle->text(), QStringLiteral("1 Clientes - Sem professor"));
    EXPECT_TRUE(w->grdData->isEnabled());
    EXPECT_EQ(w->btnSelected->text(), QStringLiteral("(0) Selecionados"));
    EXPECT_FALSE(w->btnSelected->isEnabled());
    EXPECT_EQ(w->btnAdd->text(), QStringLiteral("Novo Treino/AF"));
    const qint64 trainer = PersonOf(QStringLiteral("treinador@demo.vantor"));
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameTrainerMemberWallet"));
    // Reopen can be missing from an entry, and calling an empty one would end the run, hence the
    // assert.
    ASSERT_TRUE(entry && entry->Reopen);
    TScreenArgs args;
    args.SetParams(MenuParams(trainer, QStringLiteral("Bruno Treinador")));
    // The open wallet itself is given the new filter; no second screen is made, and the checks
    // below go on with the same pointer.
    entry->Reopen(*w, args);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Codes(*w->ViewModel()).size(), 6);
    EXPECT_EQ(w->lblTitle->text(), QStringLiteral("6 Clientes - Bruno Treinador"));
    // An empty answer: a disabled grid, nothing to act on.
    w->edtMember->setText(QStringLiteral("ninguém-com-este-código"));
    w->ShowResults();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(w->lblTitle->text(), QStringLiteral("0 Clientes - Bruno Treinador"));
    EXPECT_FALSE(w->grdData->isEnabled());
    EXPECT_FALSE(w->btnSelected->isEnabled());
}

// "Mostrar suspensos" is a check box the user sees on and off: clicking it
// draws the box ticked and the next load asks for the suspended members too.
TEST_F(MemberWallets, ShowSuspendedShowsItsState) {
    TFrameTrainerMemberWallet* w = Wallet(MenuParams(kAll, QStringLiteral("Todos")));
    ASSERT_NE(w, nullptr);
    QCheckBox* box = w->btnShowSuspended;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Mostrar suspensos"));
    EXPECT_FALSE(box->isChecked());
    // CurrentQuery is built from the controls as they stand, so the effect of the box can be
    // checked without a load.
    EXPECT_EQ(w->CurrentQuery().StatusIds, QList<qint64>{1});
    // The picture of the empty box is the measure for the two comparisons below. Checking
    // isChecked alone would not notice a style that draws both states alike.
    const QImage off = box->grab().toImage();
    box->click();
    EXPECT_TRUE(box->isChecked());
    EXPECT_NE(box->grab().toImage(), off) << "the box looks the same on as off";
    EXPECT_EQ(w->CurrentQuery().StatusIds, QList<qint64>({1, 3}));
    // The load keeps the choice and the box shows it still.
    w->ShowResults();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(box->text(), QStringLiteral("Mostrar suspensos"));
    box->click();
    EXPECT_FALSE(box->isChecked());
    // The match is pixel for pixel, so after the second click the box must look exactly as it did
    // at the start.
    EXPECT_EQ(box->grab().toImage(), off);
    EXPECT_EQ(w->CurrentQuery().StatusIds, QList<qint64>{1});
}

// Expired plans between dates: the picker's "entre datas" shows the dates
// (the row grows), "Ver resultados" loads.
TEST_F(MemberWallets, ExpiredPlansBetweenDates) {
    TFrameTrainerMemberWallet* w = Wallet(MenuParams(kAll, QStringLiteral("Todos")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Codes(*w->ViewModel()).size(), 7);
    w->ffrmSmallSearchFirst->btnObjctId->click();
    TEnumForBinding between(4, QStringLiteral("Expirado entre datas"), QString(), QStringLiteral("TWorkoutAssigned"));
    TSearchedObject picked;
    // Only the address is handed over, so the entry has to stay alive until SearchObject has
    // returned.
    picked.Entry = &between;
    w->SearchObject(picked);
    // Asked relative to the filter panel: the answer is about the dates themselves, whether or not
    // the panel is open at the moment.
    EXPECT_TRUE(w->lytFirstDates->isVisibleTo(w->mtvFilter));
    const QWidget* row = w->lytFirstDates->parentWidget();
    // Taken as a fixed number to compare with twice: the row must have room for picker and dates
    // together now, and shrink back to exactly this height once the dates are hidden.
    const int picker = w->ffrmSmallSearchFirst->minimumHeight();
    EXPECT_GE(row->minimumSizeHint().height(), picker + w->lytFirstDates->minimumSizeHint().height())
        << "the picker keeps its whole height above the dates";
    EXPECT_EQ(w->ffrmSmallSearchFirst->btnObjctId->text(), QStringLiteral("Expirado entre datas"));
    EXPECT_EQ(Codes(*w->ViewModel()).size(), 7) << "nothing reloads before Ver resultados";
    // Both ends count as whole days, so this range covers the thirty days up to and including
    // yesterday.
    w->dteFirstBegin->setDate(QDate::currentDate().addDays(-30));
    w->dteFirstEnd->setDate(QDate::currentDate().addDays(-1));
    w->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Codes(*w->ViewModel()), QStringList({"W0003", "W0007"}));
    // "Todos" hides the dates again.
    w->ffrmSmallSearchFirst->btnObjctId->click();
    TEnumForBinding all(int(kAll), QStringLiteral("Todos"));
    picked.Entry = &all;
    w->SearchObject(picked);
    EXPECT_FALSE(w->lytFirstDates->isVisibleTo(w->mtvFilter));
    EXPECT_EQ(row->minimumSizeHint().height(), picker);
}

// The ticked members go to another trainer; an SMS goes to the ticked ones.
TEST_F(MemberWallets, HandOverAndSendAnSMS) {
    const qint64 trainer = PersonOf(QStringLiteral("treinador@demo.vantor"));
    const qint64 other = PersonOf(QStringLiteral("coordenador@demo.vantor"));
    TFrameTrainerMemberWallet* w = Wallet(MenuParams(trainer, QStringLiteral("Bruno Treinador")));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(Codes(*w->ViewModel()).size(), 6);
    // The header box ticks the whole page.
    w->grdData->Header()->ToggleAll(0);
    EXPECT_EQ(w->btnSelected->text(), QStringLiteral("(6) Selecionados"));
    w->grdData->Header()->ToggleAll(0);
    EXPECT_EQ(w->btnSelected->text(), QStringLiteral("(0) Selecionados"));
    TGridModel* m = w->ViewModel()->Model();
    m->SetChecked(0, 0, true);
    m->SetChecked(2, 0, true);
    // Ticking through the model does not go through the grid, so its signal is sent by hand; the
    // counter on the button follows from it.
    emit w->grdData->CheckChanged();
    ASSERT_EQ(w->btnSelected->text(), QStringLiteral("(2) Selecionados"));
    ASSERT_TRUE(w->btnSelected->isEnabled());

    w->btnSelected->click();
    ASSERT_TRUE(w->pppActions->isVisible());
    w->btnSendSMS->click();
    EXPECT_FALSE(w->pppActions->isVisible());
    ASSERT_NE(FPanel, nullptr);
    EXPECT_TRUE(w->lytSendMailing->isVisible());
    // Kind 1 is the entry that DecideSend allows for an SMS, passed on to the panel unchanged.
    EXPECT_EQ(FPanel->Kind, 1);
    EXPECT_FALSE(FPanel->ConsentCheck);
    ASSERT_EQ(FPanel->Recipients.size(), 2);
    // The recipients follow the order of the rows: row 0 is W0001 and row 2 is W0003.
    EXPECT_EQ(FPanel->Recipients[0].Code, QStringLiteral("W0001"));
    EXPECT_EQ(FPanel->Recipients[1].Code, QStringLiteral("W0003"));
    EXPECT_EQ(FPanel->Recipients[1].Contact, QStringLiteral("966100003"));
    EXPECT_TRUE(FPanel->Recipients[1].ContactIsCellphone);

    // The send has left the ticks in place, so the same two members can be handed over next.
    w->btnSelected->click();
    w->btnHandOver->click();
    ASSERT_TRUE(w->lytHandOver->isVisible());
    // Nobody picked: the family's words, no call.
    w->btnConfirmHandOver->click();
    // Without this wait a save started by mistake could still be running, and the query below
    // would pass too early.
    EXPECT_TRUE(WaitForTasks());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"TrainerId\" FROM \"Member\" m JOIN \"Custom\" c ON c.\"Id\" = m.\"Id\" WHERE c.\"CustomCod\" = 'W0001'")).toLongLong(),
              trainer);
    TTrainerView chosen;
    chosen.SetId(other);
    chosen.SetName(QStringLiteral("Coordenador"));
    TSearchedObject picked;
    picked.Object = &chosen;
    // The filter and the hand-over each have a picker for a professional, and SearchObject is not
    // told which of them asked. The click before it settles that; without it the choice could end
    // up in the filter.
    w->ffrmSmallSearchStaffForChange->btnObjctId->click();
    w->SearchObject(picked);
    EXPECT_EQ(w->ViewModel()->StaffForChange().Id, other);
    EXPECT_EQ(w->ViewModel()->Staff().Id, trainer) << "the filter stays";
    w->btnConfirmHandOver->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(w->lytHandOver->isVisible());
    // Read from the database and not from the grid, which no longer lists these two.
    for (const char* code : {"W0001", "W0003"})
        EXPECT_EQ(Scalar(QStringLiteral("SELECT \"TrainerId\" FROM \"Member\" m JOIN \"Custom\" c ON c.\"Id\" = m.\"Id\" WHERE c.\"CustomCod\" = ?"),
                         {QString::fromLatin1(code)})
                      .toLongLong(),
                  other)
            << code;
    // The filter still names the first trainer, so of his six members the two handed over are
    // gone.
    EXPECT_EQ(Codes(*w->ViewModel()).size(), 4) << "reloaded";
    EXPECT_EQ(w->btnSelected->text(), QStringLiteral("(0) Selecionados"));
}

TEST(MemberWalletRules, TheAddButtonIsForTheTickedMember) {
    using MemberWallet::AddTargetOf;
    // Id 0 has two meanings: with an empty Refusal the page is to ask for the member, with a text
    // nothing is to be opened. A caller must therefore look at Refusal first.
    EXPECT_EQ(AddTargetOf({}).MemberId, 0) << "none ticked: the page asks for the member";
    EXPECT_TRUE(AddTargetOf({}).Refusal.isEmpty());
    EXPECT_EQ(AddTargetOf({42}).MemberId, 42);
    EXPECT_TRUE(AddTargetOf({42}).Refusal.isEmpty());
    EXPECT_EQ(AddTargetOf({42, 43}).MemberId, 0);
    EXPECT_EQ(AddTargetOf({42, 43}).Refusal, QStringLiteral("Selecione apenas 1 cliente para aplicar esta ação."));
}

// "Novo Treino/AF" with a row ticked opens that member's training page, as
// the program opens it; without one the page that asks; with two, a word.
TEST_F(MemberWallets, NovoTreinoIsForTheTickedClient) {
    const qint64 trainer = PersonOf(QStringLiteral("treinador@demo.vantor"));
    TScreenArgs args;
    args.SetParams(MenuParams(trainer, QStringLiteral("Bruno Treinador")));
    // Made directly and not through Wallet, which takes no opener. FOpener notes each request
    // without opening a page, so the wallet stays in front for all three clicks.
    auto* w = Make<TFrameTrainerMemberWallet>(QStringLiteral("TFrameTrainerMemberWallet"), args, &FOpener);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(WaitForTasks());
    w->edtMember->setText(QStringLiteral("W00"));
    w->ShowResults();
    ASSERT_TRUE(WaitForTasks());
    // Rows 0 to 2 are ticked below, so at least three are needed.
    ASSERT_GE(w->ViewModel()->RowCount(), 3);
    TGridModel* m = w->ViewModel()->Model();
    const qint64 ticked = w->ViewModel()->RowId(2);

    m->SetChecked(2, 0, true);
    emit w->grdData->CheckChanged();
    w->btnAdd->click();
    ASSERT_EQ(FOpener.Requests.size(), 1);
    EXPECT_EQ(FOpener.Requests[0].Screen, QStringLiteral("TFrameTrainingCRUD"));
    EXPECT_EQ(FOpener.Requests[0].RecordId, ticked) << "the ticked client, not asked again";
    // The member travels twice, as the record's id and as the MemberId argument, and both have to
    // agree.
    EXPECT_EQ(FOpener.Requests[0].Args.Value(QStringLiteral("MemberId")).toLongLong(), ticked);

    m->SetChecked(2, 0, false);
    emit w->grdData->CheckChanged();
    w->btnAdd->click();
    ASSERT_EQ(FOpener.Requests.size(), 2);
    EXPECT_EQ(FOpener.Requests[1].RecordId, 0) << "none ticked: the page asks for the client";

    m->SetChecked(0, 0, true);
    m->SetChecked(1, 0, true);
    emit w->grdData->CheckChanged();
    w->btnAdd->click();
    // The count is unchanged from the click before, which proves that the refusal came before any
    // request.
    EXPECT_EQ(FOpener.Requests.size(), 2) << "two ticked open nothing";
    EXPECT_TRUE(w->IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_EQ(w->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(), QStringLiteral("Selecione apenas 1 cliente para aplicar esta ação."));
    ASSERT_TRUE(WaitForTasks());
}

// "Associar professor" needs 702.
TEST_F(MemberWallets, HandOverNeedsItsPermission) {
    TFrameTrainerMemberWallet* w = Wallet(MenuParams(kAll, QStringLiteral("Todos")));
    ASSERT_NE(w, nullptr);
    // Denied after the wallet is built, so this passes only if the permission is asked for at the
    // moment of the click.
    StaffTest::TDenying denied(TSysVarPermissions::MakeToken(702));
    w->HandOverClick();
    EXPECT_FALSE(w->lytHandOver->isVisible());
}

// The picker: no tick column, add, counter or export; the code link first.
TEST_F(MemberWallets, TheTrainingPagesPickerOpensTheMember) {
    TScreenArgs none;
    auto* page = Make<TFrameTrainingCRUD>(QStringLiteral("TFrameTrainingCRUD"), none);
    ASSERT_NE(page, nullptr);
    // The layer comes up some time after the page is made, so it is waited for and not checked at
    // once.
    ASSERT_TRUE(WaitUntil([page] { return page->IsLayerShown(TFrameTrainingCRUD::LayerSelectMember); }));
    auto* picker = dynamic_cast<TFrameTrainerMemberWallet*>(page->MemberChoice());
    ASSERT_NE(picker, nullptr) << "the wallet stands in the layer";
    EXPECT_EQ(page->MemberPicker(), nullptr);
    EXPECT_TRUE(picker->IsForSelection());
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(picker->btnAdd->isVisibleTo(picker));
    EXPECT_FALSE(picker->btnSelected->isVisibleTo(picker));
    EXPECT_FALSE(picker->btnExport->isVisibleTo(picker));
    TGridModel* m = picker->ViewModel()->Model();
    // The model reports -1 for the tick column, which leaves the first place to the link checked
    // next.
    EXPECT_EQ(m->ColumnOfField(m->FieldIndex(QStringLiteral("IsSelected"))), -1);
    EXPECT_EQ(m->ColumnOfField(m->FieldIndex(QStringLiteral("IdLink"))), 0);
    picker->edtMember->setText(QStringLiteral("W0002"));
    picker->ShowResults();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(picker->ViewModel()->RowCount(), 1);
    // Read before the click, because the click closes the layer that the picker stands in.
    const qint64 member = picker->ViewModel()->RowId(0);
    picker->grdData->ClickLink(0, QStringLiteral("IdLink"));
    EXPECT_FALSE(page->IsLayerShown(TFrameTrainingCRUD::LayerSelectMember));
    ASSERT_TRUE(WaitUntil([page, member] { return page->MemberId() == member; }, 20000));
    EXPECT_TRUE(WaitForTasks(20000));
}

TEST_F(MemberWallets, TheNutritionRecordsPickerOpensTheMember) {
    TScreenArgs none;
    auto* record = Make<TFrameNutritionCRUD>(QStringLiteral("TFrameNutritionCRUD"), none);
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(WaitUntil([record] { return record->MemberChoice() != nullptr; }));
    // The record uses the nutritionist's wallet here, a different class from the training page's,
    // so the cast also proves that the right family was put in.
    auto* picker = dynamic_cast<TFrameNutrioMemberWallet*>(record->MemberChoice());
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(WaitForTasks());
    picker->edtMember->setText(QStringLiteral("W0004"));
    picker->ShowResults();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(picker->ViewModel()->RowCount(), 1);
    const qint64 member = picker->ViewModel()->RowId(0);
    picker->grdData->ClickLink(0, QStringLiteral("IdLink"));
    ASSERT_TRUE(WaitUntil([record, member] { return record->MemberId() == member; }, 20000));
    EXPECT_TRUE(WaitForTasks(20000));
}

// The nutritionist's wallet exports as the trainer's.
TEST_F(MemberWallets, NutritionistWalletExportsAndHasNoPTColumn) {
    // The menu's filter already opens both nutrition statuses but names no nutritionist, so that
    // part is added here.
    TFrameFilterParams p = MenuParams();
    p.NutrioId = int(kAll);
    p.NutrioName = QStringLiteral("Todos");
    TScreenArgs args;
    args.SetParams(p);
    auto* w = Make<TFrameNutrioMemberWallet>(QStringLiteral("TFrameNutrioMemberWallet"), args);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->btnExport->isEnabled());
    EXPECT_EQ(w->btnAdd->text(), QStringLiteral("Iniciar consulta"));
    // The picker is not merely hidden for this family, it is never made. Code shared by both
    // wallets must check the pointer before using it.
    EXPECT_EQ(w->ffrmSmallSearchSessioX, nullptr);
}

}  // namespace
