// The sign-in log (its row wrapper, its order, the screen as the program
// opens it from the settings menu and from a person) and the login panel as
// the member editor hosts it in "Dados de Acesso".

#include "StaffTestSupport.h"
#include "../ScreenStandIn.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Frame.Member.CRUD.h"
#include "Frame.ULogin.Search.h"
#include "Frame.UserX.CRUD.h"
#include "Frame.UserX.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Grid.View.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "TestSupport.h"
#include "ULoginDecor.h"
#include "ViewModel.Member.CRUD.h"
#include "ViewModel.ULogin.Search.h"

#include <QAbstractItemModelTester>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

using StaffTest::WaitForTasks;
using StaffTest::WaitUntil;

// Builds one attempt in aArena with a fixed message kind and application, so rows differ by
// e-mail, time and version. A null aEmail leaves the e-mail unset instead of empty, which the log
// shows as "...". The lists keep the pointer itself, so the arena has to outlive them.
TULogin* Attempt(TObjectArena& aArena, const char* aEmail, qint64 aAtMs, int aMajor, int aMinor, int aRelease) {
    auto* l = aArena.Make<TULogin>();
    if (aEmail) l->SetUserEmail(QString::fromLatin1(aEmail));
    l->SetMessageKind(0);
    l->SetModuleId(int(TModuleId::R7XVantor));
    l->SetMajor(aMajor);
    l->SetMinor(aMinor);
    l->SetReleaseX(aRelease);
    // The record version serves as the time of the attempt: the log orders by it.
    l->SetRecVersion(TDateTime::FromMs(aAtMs));
    return l;
}

TEST(ULoginDecorTexts, MissingPartsShowDotsOrUnknownAndNeverThePassword) {
    TULogin empty;
    // A password is stored so that the "..." below proves it is hidden, and not simply absent.
    empty.SetUserPassword(QStringLiteral("segredo"));
    TULoginDecor e(&empty, nullptr);
    EXPECT_EQ(e.UserEmail(), QStringLiteral("..."));
    EXPECT_EQ(e.UserPassWord(), QStringLiteral("..."));
    EXPECT_EQ(e.MessageKind(), QStringLiteral("..."));
    EXPECT_EQ(e.Module(), QStringLiteral("..."));
    // These texts fall back to another word than the four above: "Desconhecido" instead of "...".
    for (const QString& t : {e.Version(), e.OSName(), e.OSVersion(), e.OSServicePack(), e.OSArchitecture()})
        EXPECT_EQ(t, QStringLiteral("Desconhecido"));

    TULogin full;
    full.SetUserEmail(QStringLiteral("a@b.pt"));
    full.SetMessageKind(int(TULoginMessage::ulmWrongUserOrPass));
    full.SetModuleId(int(TModuleId::R7XVantor));
    full.SetMajor(4);
    full.SetMinor(1);
    full.SetReleaseX(161);
    full.SetOSName(QStringLiteral("Windows"));
    full.SetOSMajor(10);
    full.SetOSMinor(0);
    full.SetOSBuild(19045);
    full.SetOSServicePackMajor(1);
    full.SetOSServicePackMinor(2);
    TULoginDecor f(&full, nullptr);
    EXPECT_EQ(f.MessageKind(), TEnumTranslator::Translate(TULoginMessage::ulmWrongUserOrPass));
    EXPECT_EQ(f.Module(), TEnumTranslator::Translate(TModuleId::R7XVantor));
    EXPECT_EQ(f.Version(), QStringLiteral("4.1.161"));
    EXPECT_EQ(f.OSVersion(), QStringLiteral("10.0.19045"));
    EXPECT_EQ(f.OSServicePack(), QStringLiteral("1.2"));
    // The four known values and one just outside each end, 4 and -1. The wrapper f stays the same
    // while the record under it changes, so each text has to be worked out from the record when
    // asked for.
    const struct {
        int Value;
        const char* Shown;
    } archs[] = {{0, "IntelX86"}, {1, "IntelX64"}, {2, "ARM32"}, {3, "ARM64"}, {4, "Desconhecido"}, {-1, "Desconhecido"}};
    for (const auto& a : archs) {
        full.SetOSArchitecture(a.Value);
        EXPECT_EQ(f.OSArchitecture(), QString::fromLatin1(a.Shown)) << a.Value;
    }
    // An application id that is set but unknown reads "Desconhecido"; an unset one, as in the
    // empty record, reads "...".
    full.SetModuleId(999);
    EXPECT_EQ(f.Module(), QStringLiteral("Desconhecido"));
}

// After a load the newest attempt comes first (two at the same time by
// e-mail, descending); a column sorts by its text (versions as texts) and a
// second click turns it; a column the list does not know changes nothing.
TEST(ULoginOrder, NewestFirstThenByColumnWithFlips) {
    TObjectArena arena;
    auto list = std::make_shared<TDBList<TULogin>>();
    // Added out of order on purpose: times 1000, 3000, 3000 and 2000, with two rows tied at 3000
    // and one without an e-mail.
    list->AddObject(Attempt(arena, "b@x.pt", 1000, 4, 1, 20));
    list->AddObject(Attempt(arena, "a@x.pt", 3000, 4, 1, 161));
    list->AddObject(Attempt(arena, "c@x.pt", 3000, 4, 1, 3));
    list->AddObject(Attempt(arena, nullptr, 2000, 4, 1, 5));
    TViewModelULoginSearch vm;
    // In fatal mode the tester aborts the run as soon as a load or a sort breaks the rules Qt sets
    // for item models, such as wrong row counts or change signals.
    QAbstractItemModelTester tester(vm.Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    vm.ShowULogin({nullptr, list});
    const auto emails = [&vm] {
        QStringList out;
        for (int i = 0; i < vm.Count(); ++i) out << vm.At(i)->UserEmail();
        return out;
    };
    // The two rows at 3000 come first, c before a because ties go by descending e-mail, then 2000
    // (no e-mail) and 1000.
    EXPECT_EQ(emails(), QStringList({"c@x.pt", "a@x.pt", "...", "b@x.pt"}));
    EXPECT_FALSE(vm.CurrentSortAscending());
    // A newly chosen column starts ascending, whatever direction the column before it had.
    EXPECT_TRUE(vm.SortByColumn(QStringLiteral("Version")));
    EXPECT_EQ(emails(), QStringList({"a@x.pt", "b@x.pt", "c@x.pt", "..."}));  // 4.1.161 < 4.1.20 < 4.1.3 < 4.1.5
    EXPECT_TRUE(vm.SortByColumn(QStringLiteral("Version")));
    EXPECT_EQ(emails(), QStringList({"...", "c@x.pt", "b@x.pt", "a@x.pt"}));
    // The refused column must not count as a second click either: the descending version order
    // stays as it was.
    EXPECT_FALSE(vm.SortByColumn(QStringLiteral("Nada")));
    EXPECT_EQ(emails(), QStringList({"...", "c@x.pt", "b@x.pt", "a@x.pt"}));
    EXPECT_EQ(vm.Model()->rowCount(), 4);
}

// The list sorts on keys made once per column: every order, flips and
// ties included, is the one a comparison of the shown texts gives (ties by
// time, the time column's ties by e-mail, each sort stable over the order
// shown before it).
TEST(ULoginOrder, KeyedSortsOrderAsTheShownTexts) {
    TObjectArena arena;
    auto list = std::make_shared<TDBList<TULogin>>();
    const char* const emails[] = {"b@x.pt", "a@x.pt", nullptr, "B@x.pt", "ç@x.pt", "a@x.pt"};
    const char* const systems[] = {"Windows", nullptr, "Android", "iOS"};
    // The differing remainders make values repeat at different rhythms, so that each column has
    // ties. Rows 0 and 42, for example, share both e-mail (remainder 0 of 6) and time (remainder 0
    // of 7), so under an e-mail sort their order depends on the order shown before.
    for (int i = 0; i < 60; ++i) {
        TULogin* l = Attempt(arena, emails[i % 6], 1000 * (i % 7), 4, i % 3, (i * 7) % 25);
        // An empty nullable takes back the kind that Attempt set, so every fifth row shows "...".
        if (i % 5 == 0) l->SetMessageKind(TNullable<qint32>());
        else l->SetMessageKind(i % 4);
        // Three sorts of application occur: unset ("..."), 999 (unknown, "Desconhecido") and the
        // ids 0 to 2. Row 0 is unset although it also divides by 9, because this test comes first.
        if (i % 11 == 0) l->SetModuleId(TNullable<qint32>());
        else l->SetModuleId(i % 9 == 0 ? 999 : i % 3);
        if (systems[i % 4]) l->SetOSName(QString::fromLatin1(systems[i % 4]));
        // Every fourth row keeps its system version and service pack unset, to mix the fallback
        // text with real ones.
        if (i % 4) {
            l->SetOSMajor(10 + i % 2);
            l->SetOSMinor(0);
            l->SetOSBuild(19045 + i % 3);
            l->SetOSServicePackMajor(i % 2);
            l->SetOSServicePackMinor(0);
        }
        // Unset rows and rows with the value 4 both show "Desconhecido", so they must tie here
        // although their stored values differ.
        if (i % 6) l->SetOSArchitecture(i % 5);
        list->AddObject(l);
    }
    // The shown texts compared row by row.
    std::vector<TULogin*> expected;
    for (TULogin* l : *list) expected.push_back(l);
    QString column;
    bool ascending = true;
    // The reference order. It sorts expected ascending from the order last shown, then reverses
    // the whole vector for a descending column, so tied rows are turned round too. A stable sort
    // with a descending comparison would leave full ties unturned and give another order. Choosing
    // the same column again flips the direction; another column starts ascending.
    const auto sortAsTexts = [&](const QString& aColumn) {
        const bool byTime = aColumn == QLatin1String("Recversion");
        std::stable_sort(expected.begin(), expected.end(), [&](TULogin* a, TULogin* b) {
            const TULoginDecor da(a, nullptr), db(b, nullptr);
            const qint64 ta = a->RecVersion().Ms(), tb = b->RecVersion().Ms();
            // The time column compares the numbers, not the shown text, and settles ties by
            // e-mail; other columns compare texts and settle ties by time.
            if (byTime) return ta != tb ? ta < tb : da.UserEmail() < db.UserEmail();
            const QString xa = da.Text(aColumn), xb = db.Text(aColumn);
            return xa != xb ? xa < xb : ta < tb;
        });
        ascending = aColumn == column ? !ascending : true;
        column = aColumn;
        if (!ascending) std::reverse(expected.begin(), expected.end());
    };
    TViewModelULoginSearch vm;
    const auto shown = [&vm] {
        std::vector<TULogin*> out;
        for (int i = 0; i < vm.Count(); ++i) out.push_back(vm.At(i)->ULogin());
        return out;
    };
    vm.ShowULogin({nullptr, list});
    // Naming the time column beforehand, with ascending true, makes the next call count as a
    // second click: it turns to descending, the newest-first order of a load.
    column = QStringLiteral("Recversion");
    sortAsTexts(column);
    ASSERT_EQ(shown(), expected);
    // Repeated names are repeated clicks: "Version" three times goes up, down and up again. The
    // time column is also reached from other columns, where it has to start ascending.
    for (const char* c : {"UserEmail", "UserEmail", "MessageKind", "Module", "Version", "Version", "Version", "OSName", "OSVersion",
                          "OSServicePack", "OSArchitecture", "OSArchitecture", "Recversion", "UserEmail", "Recversion", "Recversion"}) {
        SCOPED_TRACE(c);
        ASSERT_TRUE(vm.SortByColumn(QString::fromLatin1(c)));
        sortAsTexts(QString::fromLatin1(c));
        EXPECT_EQ(vm.CurrentSortAscending(), ascending);
        // Compares row pointers, so two rows with equal texts cannot stand in for each other. It
        // stops at the first difference because each later sort starts from this order.
        ASSERT_EQ(shown(), expected);
    }
    // A new load starts again, newest first, with keys of its own rows.
    auto fewer = std::make_shared<TDBList<TULogin>>();
    // The same record objects in a shorter list: keys left over from the sixty rows would no
    // longer match the positions.
    for (int i = 0; i < 10; ++i) fewer->AddObject(list->At(i));
    vm.ShowULogin({nullptr, fewer});
    expected.clear();
    for (TULogin* l : *fewer) expected.push_back(l);
    // The clicks above ended on the time column, descending. A load that merely clicked it once
    // more would show the oldest first, so the reference is reset before its flip.
    column = QStringLiteral("Recversion");
    ascending = true;
    sortAsTexts(column);
    ASSERT_EQ(shown(), expected);
    ASSERT_TRUE(vm.SortByColumn(QStringLiteral("UserEmail")));
    sortAsTexts(QStringLiteral("UserEmail"));
    EXPECT_EQ(shown(), expected);
}

// Setting an id also sets the text on its picker. The id -9999999 stands for no filter, and an
// unknown application id is replaced by it, so text and id cannot disagree.
TEST(ULoginFilters, PickerTextsFollowTheIds) {
    TViewModelULoginSearch vm;
    EXPECT_EQ(vm.ModuleFilter().Description, QStringLiteral("Todos"));
    EXPECT_EQ(vm.MessageKindFilter().Description, QStringLiteral("Todas"));
    vm.SetModuleId(int(TModuleId::TovuMember));
    EXPECT_EQ(vm.ModuleFilter().Description, TEnumTranslator::Translate(TModuleId::TovuMember));
    vm.SetMessageKindId(int(TULoginMessage::ulmUserDisabled));
    EXPECT_EQ(vm.GetMessageKindId(), int(TULoginMessage::ulmUserDisabled));
    vm.SetModuleId(-9999999);
    EXPECT_EQ(vm.ModuleFilter().Description, QStringLiteral("Todos"));
    vm.SetModuleId(4242);  // no such application: all
    EXPECT_EQ(vm.GetModuleId(), -9999999);
}

class StaffScreens : public StaffTest::TStaffStandIn {
protected:
    // Ignores a screen's request to be destroyed, so the pointers the tests hold stay valid until
    // the fixture ends.
    class TNoDestroy : public iDestroyFrame {
    public:
        void DestroyFrame(QWidget*) override {}
    };
    // Opens a screen by name in a container of its own and waits for its first load, so tests can
    // read the result at once. Several screens can be open side by side. The result may be null,
    // which callers check before using it.
    template <typename T>
    T* Make(const QString& aScreen, const TScreenArgs& aArgs) {
        TScreenHost host;
        host.DestroyFrame = &FDestroy;
        host.SetTitle = [](const QString&) {};
        FContainers.push_back(std::make_unique<QWidget>());
        T* f = ScreenTest::MakeInContainer<T>(aScreen, host, aArgs, *FContainers.back());
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so
        // cannot be used in a function that returns one.
        EXPECT_TRUE(WaitForTasks());
        return f;
    }
    TFrameULoginSearch* Log(const TFrameFilterParams& aParams, const QString& aEmail = QString()) {
        TScreenArgs args;
        args.SetParams(aParams).Set(QStringLiteral("ModuleId"), -9999999).Set(QStringLiteral("UserEmail"), aEmail);
        return Make<TFrameULoginSearch>(QStringLiteral("TFrameULoginSearch"), args);
    }
    // Without aEntity the period covers everyone; with a person's id it narrows the log to that
    // person, and aName becomes the screen's title.
    static TFrameFilterParams Period(TDateTime aStart, TDateTime aEnd, qint32 aEntity = -9999999, const QString& aName = QString()) {
        TFrameFilterParams p;
        p.StartDate = aStart;
        p.EndDate = aEnd;
        p.EntityId = aEntity;
        p.EntityName = aName;
        return p;
    }
    // Declared before the containers and so destroyed after them: the screens hold its address
    // while they are being taken down.
    TNoDestroy FDestroy;
    std::vector<std::unique_ptr<QWidget>> FContainers;
};

// From the settings menu's support tab, as the support login: today,
// everyone, every application; the count, newest first; the support picks
// the application and exports.
TEST_F(StaffScreens, SessionLogFromTheMenuShowsTodayNewestFirst) {
    // Makes the fixture's own login the support login. It has to stand before Log, because the
    // screen loads while it is being made.
    TestSupport::TDeploymentScope support(QList<QPair<QByteArray, QByteArray>>{{"SupportLogin", Login().toUtf8()}});
    TFrameULoginSearch* log = Log(Period(TDateTime::Today(), TDateTime::Today()));
    ASSERT_NE(log, nullptr);
    const int n = log->ViewModel()->Count();
    EXPECT_GT(n, 0) << "the fixture's own sign-in is today";
    EXPECT_EQ(log->lblMessageCount->text(), QStringLiteral("%1 SESSÕES").arg(n));
    EXPECT_TRUE(log->grdData->isEnabled());
    // Equal times are allowed, as two attempts can share a millisecond.
    for (int i = 1; i < n; ++i) EXPECT_GE(log->ViewModel()->At(i - 1)->RecVersion().Ms(), log->ViewModel()->At(i)->RecVersion().Ms());
    // isVisibleTo asks whether the button would show if the screen did, so the answer does not
    // depend on the container being on display.
    EXPECT_TRUE(log->btnExportMaster->isVisibleTo(log));
    EXPECT_TRUE(log->ffrmSmallSearchModule()->isEnabled());
    EXPECT_EQ(log->ffrmSmallSearchModule()->btnObjctId->text(), QStringLiteral("Todos"));
    EXPECT_EQ(log->ffrmSmallSearchMessageKind()->btnObjctId->text(), QStringLiteral("Todas"));
    EXPECT_EQ(log->deBeginDate()->date(), QDate::currentDate());
}

// Anyone else reads the log of one person they may see (from the person's
// screens): neither the application nor the export is theirs, and the whole
// log is refused by the server, said in the error popup, with no rows.
TEST_F(StaffScreens, SessionLogOfEveryoneIsTheSupports) {
    TFrameULoginSearch* whole = Log(Period(TDateTime::Today(), TDateTime::Today()));
    ASSERT_NE(whole, nullptr);
    // A refused load still yields a usable screen; the refusal shows in the popup and in the empty
    // count.
    EXPECT_TRUE(whole->IsPopupOpen(TfrFrame::TBasePopup::Error));
    EXPECT_EQ(whole->lblMessageCount->text(), QStringLiteral("0 SESSÕES"));
    EXPECT_FALSE(whole->btnExportMaster->isVisibleTo(whole));
    EXPECT_FALSE(whole->ffrmSmallSearchModule()->isEnabled());
    EXPECT_EQ(whole->ffrmSmallSearchModule()->btnObjctId->text(), QStringLiteral("Todos"));
    // The person behind the fixture's own login, whose log this session may read without being the
    // support.
    const qint64 manager = PersonOf(Login());
    TFrameULoginSearch* own = Log(Period(TDateTime::Today(), TDateTime::Today(), qint32(manager), QStringLiteral("Gestor")));
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->IsPopupOpen(TfrFrame::TBasePopup::Error));
    EXPECT_GT(own->ViewModel()->Count(), 0) << "the fixture's own sign-in is today";
    EXPECT_FALSE(own->ffrmSmallSearchModule()->isEnabled());
}

// From a person: that person's logins over the period; a period without
// attempts shows "0 SESSÕES" and a disabled grid.
TEST_F(StaffScreens, SessionLogOfAPersonAndAnEmptyPeriod) {
    const qint64 trainer = PersonOf(QStringLiteral("treinador@demo.vantor"));
    const TDateTime seedDay = TDateTime::FromDate(2026, 1, 5);
    TFrameULoginSearch* log = Log(Period(TDateTime::FromMs(seedDay.Ms() - 7 * 86400000LL), seedDay, qint32(trainer), QStringLiteral("Bruno Treinador")));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->lblTitle->text(), QStringLiteral("Bruno Treinador"));
    // Stops on an empty log, since the loop below would otherwise pass without checking a row.
    ASSERT_GT(log->ViewModel()->Count(), 0);
    for (int i = 0; i < log->ViewModel()->Count(); ++i) EXPECT_EQ(log->ViewModel()->At(i)->UserEmail(), QStringLiteral("treinador@demo.vantor"));

    TFrameULoginSearch* empty = Log(Period(TDateTime::FromDate(2001, 1, 1), TDateTime::FromDate(2001, 1, 2), qint32(trainer), QStringLiteral("Bruno Treinador")));
    ASSERT_NE(empty, nullptr);
    // A refused load also reads "0 SESSÕES"; the missing error popup is what tells an empty period
    // from a refusal.
    EXPECT_FALSE(empty->IsPopupOpen(TfrFrame::TBasePopup::Error));
    EXPECT_EQ(empty->lblMessageCount->text(), QStringLiteral("0 SESSÕES"));
    EXPECT_FALSE(empty->grdData->isEnabled());
}

// A pick changes the filter, not the list; "Ver resultados" loads; of two
// loads the newer one's answer is shown.
TEST_F(StaffScreens, PickersChangeTheFilterAndTheNewestLoadWins) {
    TestSupport::TDeploymentScope support(QList<QPair<QByteArray, QByteArray>>{{"SupportLogin", Login().toUtf8()}});
    TFrameULoginSearch* log = Log(Period(TDateTime::Today(), TDateTime::Today()));
    ASSERT_NE(log, nullptr);
    const int before = log->ViewModel()->Count();
    // The description "x" must not reach the button: its text comes from the translation of the
    // id. The entry is a local that picked points to, so it has to live through the SearchObject
    // call.
    TEnumForBinding kind(int(TULoginMessage::ulmUserDisabled), QStringLiteral("x"), QString(), QStringLiteral("TULoginMessage"));
    TSearchedObject picked;
    picked.Entry = &kind;
    log->SearchObject(picked);
    EXPECT_EQ(log->ffrmSmallSearchMessageKind()->btnObjctId->text(), TEnumTranslator::Translate(TULoginMessage::ulmUserDisabled));
    EXPECT_EQ(log->ViewModel()->Count(), before);
    log->edtUserEmailFilter()->setText(QStringLiteral("ninguem-com-este-texto"));
    // Starts a load that can match nothing, and the second follows without waiting, so that both
    // are under way together. A wait in between would leave no race to test.
    log->LoadData();
    log->edtUserEmailFilter()->clear();
    log->mtvFilter()->btnResults()->click();
    EXPECT_TRUE(WaitForTasks());
    // Today's attempts of a disabled login (none is made here).
    for (int i = 0; i < log->ViewModel()->Count(); ++i)
        EXPECT_EQ(log->ViewModel()->At(i)->MessageKind(), TEnumTranslator::Translate(TULoginMessage::ulmUserDisabled));
    EXPECT_EQ(log->lblMessageCount->text(), QStringLiteral("%1 SESSÕES").arg(log->ViewModel()->Count()));
}

// The member editor's "Dados de Acesso": the member's logins read by the
// editor's load; a new member's pending login is saved after its first save.
TEST_F(StaffScreens, MemberEditorHostsThePanelAndSavesANewMembersLogin) {
    const qint64 member = PersonOf(QStringLiteral("socio@demo.vantor"));
    TMember record;
    // The id alone is enough: the editor reads the member, and through its panel the logins, by
    // it.
    record.SetId(member);
    TScreenArgs args;
    args.SetRecord(&record);
    auto* editor = Make<TFrameMemberCRUD>(QStringLiteral("TFrameMemberCRUD"), args);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(WaitUntil([editor] { return !editor->IsLoadingData(); }));
    // The cast gives null if the tab holds some other frame, so the next check also proves which
    // panel is hosted.
    auto* panel = dynamic_cast<TFrameUserXCRUD*>(editor->SubFrame(TFrameMemberCRUD::sfUserX));
    ASSERT_NE(panel, nullptr) << "the staff area's panel in the access-data tab";
    ASSERT_EQ(panel->Rows().size(), 1);
    EXPECT_EQ(panel->Rows().first()->lblUserEmail->text(), QStringLiteral("socio@demo.vantor"));
    EXPECT_FALSE(panel->Rows().first()->btnPermission->isVisibleTo(panel->Rows().first()));

    // Arguments without a record open the editor on a new member.
    auto* fresh = Make<TFrameMemberCRUD>(QStringLiteral("TFrameMemberCRUD"), TScreenArgs());
    ASSERT_NE(fresh, nullptr);
    ASSERT_TRUE(WaitUntil([fresh] { return !fresh->IsLoadingData(); }));
    auto* newPanel = dynamic_cast<TFrameUserXCRUD*>(fresh->SubFrame(TFrameMemberCRUD::sfUserX));
    ASSERT_NE(newPanel, nullptr);
    fresh->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiCard);
    newPanel->btnAddUserX->click();
    ASSERT_TRUE(newPanel->pppUserX()->IsOpen());
    newPanel->edUserEmail()->setText(QStringLiteral("membro.novo@demo.vantor"));
    newPanel->btnConfirm()->click();
    ASSERT_EQ(newPanel->Rows().size(), 1);
    // Id 0 means no such login is stored: confirming has added a row to the panel but nothing on
    // the server.
    EXPECT_EQ(LoginId(QStringLiteral("membro.novo@demo.vantor")), 0);
    TMember* m = fresh->ViewModel()->Member();
    m->SetName(QStringLiteral("Sócio Com Acesso"));
    m->SetEmail(QStringLiteral("membro.novo@demo.vantor"));
    m->SetCellPhone(QStringLiteral("912345678"));
    fresh->SaveOption();
    // A longer wait than the default, as this save covers the member first and then the login that
    // needs the member's id.
    ASSERT_TRUE(WaitForTasks(20000));
    ASSERT_TRUE(WaitUntil([fresh] { return !fresh->IsLoadingData(); }));
    ASSERT_GT(fresh->MemberId(), 0);
    // The login was confirmed before the member had an id, so this shows that the id from the
    // first save was passed on to it.
    EXPECT_EQ(PersonOf(QStringLiteral("membro.novo@demo.vantor")), fresh->MemberId());
    EXPECT_EQ(MailsWith(QStringLiteral("Utilizador: membro.novo@demo.vantor")).size(), 1);
    ASSERT_EQ(newPanel->Rows().size(), 1);
    // "Reenviar" is disabled on a pending row, so its being enabled shows that the row now stands
    // for the stored login.
    EXPECT_TRUE(newPanel->Rows().first()->btnResend->isEnabled());
}

}  // namespace
