// The member editor's view model against the stand-in server: a new
// member's defaults, the save that subscribes or save-updates and reloads,
// the changes of state, quotas, survey and pending products, the prospect
// copied into a member, and the documents printed or sent by e-mail.

#include "DataClientStandIn.h"
#include "MembersTestUtil.h"
#include "TestSupport.h"
#include "ViewModel.Member.CRUD.h"

#include "DB.Client.Engine.h"
#include "DB.Client.Ent_Pro.h"
#include "DB.Client.MbrStat.h"
#include "DB.Client.Member.h"
#include "DB.Client.PerPay.h"
#include "DB.Client.Prospec.h"
#include "DB.Client.PerProd.h"
#include "DB.Client.SurResp.h"
#include "DB.Schema.Views.h"
#include "Rest.Connection.h"
#include "Sys.BindSource.h"
#include "Sys.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.VarSettingsVantor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <gtest/gtest.h>

#include <optional>

#include <atomic>

using MembersTest::TOutcome;
using MembersTest::WaitForTasks;

namespace {

// Each test runs with its own company and club scope inside the base fixture. SetUp and TearDown
// are mirror images: what is built last goes first, so FFirstClub lives strictly inside the time
// the base fixture is up.
class MemberCRUD : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FFirstClub.emplace();
    }
    void TearDown() override {
        // Waiting comes first, since a task still running could use the connection factory or the
        // club scope while they are taken down. It is an EXPECT and not an ASSERT, so that a
        // failed wait does not return here and skip the rest of the cleanup.
        EXPECT_TRUE(WaitForTasks());
        // Null takes out the factory that CountConnections may have set, so the counting or
        // failing connection of one test does not reach the next.
        SetDBConnectionFactory(nullptr);
        FFirstClub.reset();
        TStandInFixture::TearDown();
    }
    // Counts the server connections made from now on; the call numbered
    // aFail (1 = the first) fails as a lost server would.
    std::shared_ptr<std::atomic<int>> CountConnections(int aFail = 0) {
        // The counter is shared by the factory and the test, so it lives as long as either holds
        // it. It is atomic because connections may be made by background tasks while the test
        // thread reads the count.
        auto count = std::make_shared<std::atomic<int>>(0);
        SetDBConnectionFactory([count, aFail](int aTimeoutMs) -> std::unique_ptr<TRestConnection> {
            // The count rises before the comparison, so the first call is number 1 and the failing
            // call is counted too. With the default aFail of 0 the comparison does not match, and
            // the factory only counts and passes on the real connection.
            if (++*count == aFail) throw EConfigError(QStringLiteral("Sem ligação ao servidor."));
            return TSysConnection::GetInstance().RestInitialize(aTimeoutMs);
        });
        return count;
    }
    // Turns a seeded customer code into its id and gives 0 when the code is not found. Only the
    // number leaves the method, so no record pointer outlives the local client.
    qint32 MemberIdOf(const char* aCode) {
        TDBClientMember client;
        const TMember* m = client.GetByCustomerCode(QString::fromLatin1(aCode), false);
        return m ? qint32(m->Id()) : 0;
    }
    // Loads a member and blocks until the view model has answered. In a void helper an ASSERT
    // returns from the helper alone: the failure is recorded, but the calling test goes on to its
    // next line.
    void Load(TViewModelMemberCRUD& aVM, qint32 aId) {
        TOutcome loaded;
        aVM.GetMember(aId, true, loaded.Done());
        ASSERT_TRUE(loaded.Wait());
        ASSERT_TRUE(loaded.Success) << loaded.Message.toStdString();
    }
    // Runs the whole save and waits for its answer, but leaves Success to the caller because
    // refusals go through here as well. The view model's own ProspecId goes with it, so a prospect
    // copied earlier is part of the save without the test naming it.
    TOutcome Save(TViewModelMemberCRUD& aVM, const TDBList<TEnt_Pro>* aPlans = nullptr, qint32 aReason = 0, bool aPhoto = false) {
        TOutcome saved;
        aVM.SaveUpdateAndReload(TDateTime::Today(), aPlans, aReason, aVM.ProspecId(), aPhoto, saved.Done());
        EXPECT_TRUE(saved.Wait());
        return saved;
    }
    // An optional, so that SetUp and TearDown decide when the scope begins and ends. As a plain
    // member it would be built before SetUp and destroyed after TearDown.
    std::optional<MembersTest::TFirstCompanyAndClub> FFirstClub;
};

// ---------------------------------------------------------------- new members and the save

TEST_F(MemberCRUD, NewMemberDefaults) {
    // The club is set before NewMember because the new member takes its club from these settings:
    // id 2 and "Clube Norte" come back in the last row of the table below.
    TSysVarSettingsVantor::GetInstance().SetClubId(2);
    TSysVarSettingsVantor::GetInstance().SetClubName(QStringLiteral("Clube Norte"));
    TViewModelMemberCRUD vm;
    vm.NewMember();
    const TMember* m = vm.Member();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Id(), 0);
    struct TLink {
        const char* Name;
        qint64 Id;
        QString Text;
        qint64 ExpectedId;
        const char* ExpectedText;
    };
    // Payment term, mechanism and country start with id -1, a constant and not a stored row; the
    // subscription test sees payment term and country come back with real ids. The country row
    // joins code and name, so "PT" and "Portugal" are compared as "PTPortugal".
    const TLink links[] = {
        {"payment term", m->PayTermId()->Id(), m->PayTermId()->Description(), -1, "Pronto Pagamento"},
        {"mechanism", m->PayMechId()->Id(), m->PayMechId()->Description(), -1, "Numerário"},
        {"country", m->CountryId()->Id(), m->CountryId()->CountryCode() + m->CountryId()->Name(), -1, "PTPortugal"},
        {"club", m->ClubId()->Id(), m->ClubId()->Name(), 2, "Clube Norte"},
    };
    for (const TLink& l : links) {
        EXPECT_EQ(l.Id, l.ExpectedId) << l.Name;
        EXPECT_EQ(l.Text, QString::fromUtf8(l.ExpectedText)) << l.Name;
    }
    // No gender is a marker value here, not a null. Normalise turns it into null before the member
    // is sent.
    EXPECT_EQ(m->GenderId(), qint64(TViewModelMemberCRUD::NoGender));
    EXPECT_TRUE(m->Birthday().IsNull());
    EXPECT_TRUE(m->IdentityCardExpires().IsNull());
    EXPECT_FALSE(m->StartDirectTranfer().ValueOrDefault().IsZero());
    EXPECT_TRUE(m->Guid().Value().startsWith(QLatin1Char('{')));
    // A text equal to its own upper-case form has no lower-case letters, so this checks the Guid's
    // case without knowing its value.
    EXPECT_EQ(m->Guid().Value(), m->Guid().Value().toUpper());
    EXPECT_EQ(m->SaleManId(), nullptr);  // the demo manager is no salesman
    EXPECT_EQ(vm.ProspecId(), 0);
}

TEST_F(MemberCRUD, SaveNormalisesWhatIsSent) {
    TMember m;
    // Blanks and the hyphen both have to go: the groups PT50, 0002, 0123, 1234, 5678, 9015 and 4
    // join into 25 characters. In the BIC below only the blank goes and the lower case stays.
    m.SetIBAN(QStringLiteral("PT50 0002-0123 1234 5678 9015 4"));
    m.SetBICSWIFT(QStringLiteral("bcom ptpl"));
    // An empty date that was set and the NoGender marker must both come out as null, so that the
    // server gets no value rather than a made-up one.
    m.SetBirthday(TDateTime());
    m.SetStartDirectTranfer(TDateTime());
    m.SetGenderId(qint64(TViewModelMemberCRUD::NoGender));
    TViewModelMemberCRUD::Normalise(&m);
    EXPECT_EQ(m.IBAN().Value(), QStringLiteral("PT50000201231234567890154"));
    EXPECT_EQ(m.BICSWIFT().Value(), QStringLiteral("bcomptpl"));
    EXPECT_TRUE(m.Birthday().IsNull());
    EXPECT_TRUE(m.StartDirectTranfer().IsNull());
    EXPECT_TRUE(m.GenderId().IsNull());
    // Values that are there stay.
    m.SetGenderId(qint64(1));
    m.SetBirthday(TDateTime::FromDate(1990, 1, 1));
    TViewModelMemberCRUD::Normalise(&m);
    EXPECT_EQ(m.GenderId(), qint64(1));
    EXPECT_EQ(m.Birthday().Value(), TDateTime::FromDate(1990, 1, 1));
}

TEST_F(MemberCRUD, NewMemberIsSubscribedReloadedEditedAndSaved) {
    TViewModelMemberCRUD vm;
    QList<TMember*> shown;
    // Connected before NewMember, so that its signal is counted too: one for the new member and
    // one for the reload after the save, which gives the two entries expected further down.
    QObject::connect(&vm, &TViewModelMemberCRUD::MemberChanged, [&shown](TMember* m) { shown << m; });
    vm.NewMember();
    vm.Member()->SetName(QStringLiteral("Teresa Antunes"));
    vm.Member()->SetEmail(QStringLiteral("teresa@exemplo.pt"));
    vm.Member()->SetIBAN(QStringLiteral("PT50 0035 0123 1234 5678 9016 1"));

    TDBClientPerProd products;
    const auto all = products.GetAll(false);
    // The plan found is an element of the list, so the list has to stay alive for as long as plan
    // is used, which is until the check of the stored plan.
    const TPerProd* plan = DCTest::FindIf(all.get(), [](const TPerProd& p) { return p.ProductCode() == QStringLiteral("LIVRE-1"); });
    ASSERT_NE(plan, nullptr);
    // The arena is declared before the list and so is destroyed after it; the objects the list
    // points to outlive the list.
    TObjectArena arena;
    TDBList<TEnt_Pro> plans;
    auto* held = arena.Make<TEnt_Pro>();
    auto* planRef = arena.Make<TPerProd>();
    // The plan is named by its id alone. The save needs no other field of it, as the stored plan
    // found further down shows.
    planRef->SetId(plan->Id());
    held->SetPerProdId(planRef);
    plans.Add(held);

    const TOutcome subscribed = Save(vm, &plans);
    ASSERT_TRUE(subscribed.Success) << subscribed.Message.toStdString();
    // The member is fetched again because the save replaced it by the one read back from the
    // server; a pointer taken before the save is no longer the member shown.
    TMember* reloaded = vm.Member();
    ASSERT_NE(reloaded, nullptr);
    const qint64 id = reloaded->Id();
    EXPECT_GT(id, 0);
    EXPECT_EQ(reloaded->Name(), QStringLiteral("Teresa Antunes"));
    // The test never sets a customer code, so one that is filled proves that the member was read
    // back and not just kept.
    EXPECT_FALSE(reloaded->CustomCod().isEmpty());
    EXPECT_EQ(reloaded->IBAN().Value(), QStringLiteral("PT50003501231234567890161"));
    // The constants became the rows they stand for.
    EXPECT_GT(reloaded->PayTermId()->Id(), 0);
    EXPECT_GT(reloaded->CountryId()->Id(), 0);
    EXPECT_TRUE(reloaded->GenderId().IsNull());
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.last(), reloaded);
    {
        // The block has its own scope because this client reuses the name held, which above stands
        // for the plan being sent.
        TDBClientEnt_Pro held;
        const auto list = held.GetValidWithPerProd(qint32(id), false);
        ASSERT_TRUE(list);
        ASSERT_EQ(list->Count(), 1);
        EXPECT_EQ(list->At(0)->PerProdId()->Id(), plan->Id());
    }

    reloaded->SetName(QStringLiteral("Teresa Antunes Lopes"));
    // No plans this time. The member now has an id, and that id is what makes the same call update
    // instead of subscribe.
    const TOutcome saved = Save(vm);
    ASSERT_TRUE(saved.Success) << saved.Message.toStdString();
    EXPECT_EQ(vm.Member()->Id(), id);
    EXPECT_EQ(vm.Member()->Name(), QStringLiteral("Teresa Antunes Lopes"));
    // A save-update, not a second subscription.
    TDBClientMember client;
    // The search is by the old, shorter name, which also finds "Teresa Antunes Lopes". One hit
    // means one member; a second subscription under that name would make it two.
    const auto same = client.GetByName(QStringLiteral("Teresa Antunes"));
    ASSERT_TRUE(same);
    EXPECT_EQ(same->Count(), 1);
}

TEST_F(MemberCRUD, RefusalKeepsItsMessageAndReadsNothing) {
    TViewModelMemberCRUD vm;
    vm.NewMember();
    TMember* sent = vm.Member();
    // Counting starts after NewMember, so only the connections of the save are seen. The one
    // expected is the save itself: a refusal must not be followed by a reload.
    const auto connections = CountConnections();
    const TOutcome refused = Save(vm);
    EXPECT_FALSE(refused.Success);
    EXPECT_EQ(refused.Message, QStringLiteral("Indique o nome do cliente."));
    EXPECT_EQ(connections->load(), 1);
    // The same object is still shown, so what the user typed is there for another try, and its id
    // of 0 means that the next save subscribes.
    EXPECT_EQ(vm.Member(), sent);
    EXPECT_EQ(sent->Id(), 0);
}

TEST_F(MemberCRUD, SavedButNotReloadedKeepsTheNewIdSoNoSecondSubscription) {
    TViewModelMemberCRUD vm;
    vm.NewMember();
    vm.Member()->SetName(QStringLiteral("Gil Serrano Vaz"));
    // Connection 1 carries the save and connection 2 the reload. Failing the second one leaves a
    // member that is stored on the server but could not be read back.
    const auto connections = CountConnections(2);  // the reload
    const TOutcome saved = Save(vm);
    EXPECT_TRUE(saved.Success);
    EXPECT_TRUE(saved.Message.startsWith(QStringLiteral("O cliente foi gravado, mas não foi possível voltar a lê-lo"))) << saved.Message.toStdString();
    // The new id must be in the member shown even without the reload. With an id of 0 the next
    // save would subscribe the same person again.
    const qint64 id = vm.Member()->Id();
    EXPECT_GT(id, 0);
    // Null brings the normal connection back, so the second save can reach the server.
    SetDBConnectionFactory(nullptr);

    const TOutcome again = Save(vm);
    EXPECT_TRUE(again.Success) << again.Message.toStdString();
    EXPECT_EQ(vm.Member()->Id(), id);
    TDBClientMember client;
    const auto named = client.GetByName(QStringLiteral("Gil Serrano Vaz"));
    ASSERT_TRUE(named);
    EXPECT_EQ(named->Count(), 1);
}

TEST_F(MemberCRUD, LoadingSetsTheProspectLinkOrClearsIt) {
    TViewModelMemberCRUD vm;
    vm.NewMember();
    TOutcome copied;
    TDBClientProspec prospects;
    const TDBList<TSortBy> noSort;
    const qint32 all = -9999999;
    const auto found = prospects.GetAllByGenericFilter(QStringLiteral("Vera"), 1, all, all, all, all, all, all, all, true, 10, 0,
                                                       noSort, 0, TDateTime(), TDateTime());
    const TProspec* vera =
        DCTest::FindIf(found.get(), [](const TProspec& e) { return e.Name() == QStringLiteral("Vera Lúcia Moreira"); });
    ASSERT_NE(vera, nullptr);
    // The id is copied out because it is compared long after the search, with the view model, the
    // member and the stored prospect.
    const qint32 prospectId = qint32(vera->Id());
    vm.CopyFromProspec(prospectId, copied.Done());
    ASSERT_TRUE(copied.Wait());
    ASSERT_TRUE(copied.Success) << copied.Message.toStdString();
    const TMember* m = vm.Member();
    EXPECT_EQ(vm.ProspecId(), prospectId);
    EXPECT_EQ(m->Name(), QStringLiteral("Vera Lúcia Moreira"));
    EXPECT_EQ(m->TaxPayerNumber().Value(), QStringLiteral("256789010"));
    EXPECT_EQ(m->GenderId(), qint64(1));
    EXPECT_EQ(m->AddressIdBi()->City().Value(), QStringLiteral("Lisboa"));
    EXPECT_EQ(m->ProspecId()->Id(), prospectId);
    // The copy also sets the status reason from the prospect. The save below passes it on as its
    // reason, as the editor does for a first registration.
    EXPECT_EQ(vm.StatusR()->Description(), QStringLiteral("Recomendação de sócio"));
    EXPECT_GT(vm.GetStatusRId(), 0);
    EXPECT_EQ(vm.GetProspecForOpen()->Id(), prospectId);

    const TOutcome subscribed = Save(vm, nullptr, vm.GetStatusRId());
    ASSERT_TRUE(subscribed.Success) << subscribed.Message.toStdString();
    const qint32 memberId = qint32(vm.Member()->Id());
    {
        // A new client reads the prospect back from the server: the subscription must have marked
        // it as won and linked it to the member it became.
        TDBClientProspec again;
        const TProspec* won = again.Get(prospectId, true);
        ASSERT_NE(won, nullptr);
        EXPECT_EQ(won->ProspectStatusId(), int(TProspectStatus::psWin));
        ASSERT_NE(won->CustomId(), nullptr);
        EXPECT_EQ(won->CustomId()->Id(), memberId);
    }
    Load(vm, memberId);
    EXPECT_EQ(vm.ProspecId(), prospectId);
    // A member without a prospect sets the link back to 0. If the earlier link stayed, the next
    // save would send a prospect that belongs to someone else.
    Load(vm, MemberIdOf("S00002"));
    EXPECT_EQ(vm.ProspecId(), 0);
}

TEST_F(MemberCRUD, UnknownMemberIsAFailureThatKeepsTheOneShown) {
    TViewModelMemberCRUD vm;
    vm.NewMember();
    TMember* shown = vm.Member();
    TOutcome loaded;
    vm.GetMember(987654, true, loaded.Done());
    ASSERT_TRUE(loaded.Wait());
    EXPECT_FALSE(loaded.Success);
    EXPECT_EQ(loaded.Message, QStringLiteral("O cliente não existe."));
    // A failed load does not replace or empty what is shown; the pointer is the one from before
    // the call.
    EXPECT_EQ(vm.Member(), shown);
}

// ---------------------------------------------------------------- states, quotas, survey

TEST_F(MemberCRUD, StateChangesAreAnsweredAndReloadTheMember) {
    TViewModelMemberCRUD vm;
    const qint32 id = MemberIdOf("S00004");
    Load(vm, id);
    TMember* before = vm.Member();
    TOutcome o;
    // The member is not cancelled, so there is nothing to revert. The refusal must not reload
    // either, which the unchanged pointer shows.
    vm.RevertCancel(id, o.Done());
    ASSERT_TRUE(o.Wait());
    EXPECT_FALSE(o.Success);
    EXPECT_EQ(o.Message, QStringLiteral("O cliente não está cancelado."));
    EXPECT_EQ(vm.Member(), before);

    // One step of a sequence run on the same member: each starts from the state the step before it
    // left, so the order of the rows matters. A State of -1 skips the check of the history.
    struct TStep {
        const char* Name;
        std::function<void(TViewModelMemberCRUD&, TViewModelMemberCRUD::TDone)> Run;
        bool Success;
        int State;  // the latest history row's state after it
    };
    const TDateTime today = TDateTime::Today();
    // "suspend" expects 1 and not 3: the row of the suspension has an end, so the open row is the
    // active one that follows it. The second cancel, the backwards dates and the second end of the
    // suspension are refused and leave the history as it was.
    const TStep steps[] = {
        {"cancel", [&](auto& v, auto d) { v.Cancel(id, TDateTime(), 0, d); }, true, 4},
        {"cancel again", [&](auto& v, auto d) { v.Cancel(id, TDateTime(), 0, d); }, false, 4},
        {"revert", [&](auto& v, auto d) { v.RevertCancel(id, d); }, true, -1},
        {"suspend", [&](auto& v, auto d) { v.StandBy(id, today, today.AddDays(30), 0, d); }, true, 1},
        {"suspend backwards", [&](auto& v, auto d) { v.StandBy(id, today, today.AddDays(-1), 0, d); }, false, 1},
        {"end suspension", [&](auto& v, auto d) { v.RemoveStandBy(id, d); }, true, -1},
        {"end it twice", [&](auto& v, auto d) { v.RemoveStandBy(id, d); }, false, -1},
    };
    for (const TStep& s : steps) {
        TOutcome done;
        s.Run(vm, done.Done());
        ASSERT_TRUE(done.Wait()) << s.Name;
        EXPECT_EQ(done.Success, s.Success) << s.Name << ": " << done.Message.toStdString();
        if (!s.Success) {
            EXPECT_FALSE(done.Message.isEmpty()) << s.Name;
        }
        ASSERT_NE(vm.Member(), nullptr);
        EXPECT_EQ(vm.Member()->Id(), id) << s.Name;
        if (s.State >= 0) {
            TDBClientMbrStat states;
            const auto rows = states.GetAllStatus(id, false);
            ASSERT_TRUE(rows && rows->Count() > 0) << s.Name;
            // Among the rows without an end, the one with the highest id counts as the latest, so
            // the order in which the server returns them does not matter.
            qint64 latest = 0;
            int state = 0;
            for (const TMbrStat* r : *rows)
                if (r->Id() > latest && r->EndStatus().IsNull()) {
                    latest = r->Id();
                    state = r->MemberStatusId();
                }
            EXPECT_EQ(state, s.State) << s.Name;
        }
    }
}

TEST_F(MemberCRUD, QuotasOfTheRunningPlanAreMadeOnce) {
    TViewModelMemberCRUD vm;
    const qint32 id = MemberIdOf("S00001");
    TOutcome first;
    vm.BatchSaveUpdateByMemberId(id, first.Done());
    ASSERT_TRUE(first.Wait());
    ASSERT_TRUE(first.Success) << first.Message.toStdString();
    // The seeded plan runs monthly since 5 January 2026.
    const QDate today = QDate::currentDate();
    int months = 0;
    // Counts the 5th of each month from the start of the plan up to today, today included. A run
    // on 4 March 2026 counts January and February, which is 2; a day later it counts 3.
    for (QDate d(2026, 1, 5); d <= today; d = d.addMonths(1)) ++months;
    EXPECT_EQ(first.Message, months == 1 ? QStringLiteral("Foi gerada 1 quota.") : QStringLiteral("Foram geradas %1 quotas.").arg(months));
    TOutcome second;
    // The same call again finds the quotas already there and makes none, so running it twice does
    // not charge a month twice. The row count at the end confirms it.
    vm.BatchSaveUpdateByMemberId(id, second.Done());
    ASSERT_TRUE(second.Wait());
    EXPECT_EQ(second.Message, QStringLiteral("Foram geradas 0 quotas."));
    TDBClientPerPay quotas;
    const auto rows = quotas.GetByEntity(id);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->Count(), months);
}

TEST_F(MemberCRUD, SurveyIsSentToAMemberThatExists) {
    TViewModelMemberCRUD vm;
    const qint32 id = MemberIdOf("S00002");
    TOutcome sent;
    vm.SendNPS(id, sent.Done());
    ASSERT_TRUE(sent.Wait());
    EXPECT_TRUE(sent.Success) << sent.Message.toStdString();
    EXPECT_EQ(sent.Message, QStringLiteral("Inquérito NPS enviado."));
    TDBClientSurResp answers;
    const auto rows = answers.GetAllNPSSurveyResponses(id);
    ASSERT_TRUE(rows);
    // At least one and not exactly one, because answers from before this test may be stored for
    // the member as well.
    EXPECT_GE(rows->Count(), 1);
    TOutcome unknown;
    vm.SendNPS(987654, unknown.Done());
    ASSERT_TRUE(unknown.Wait());
    EXPECT_FALSE(unknown.Success);
    EXPECT_EQ(unknown.Message, QStringLiteral("O cliente 987654 não existe."));
}

TEST_F(MemberCRUD, PendingProductsAndCompanyMembership) {
    TViewModelMemberCRUD vm;
    Load(vm, MemberIdOf("S00001"));
    bool counted = false;
    // The callback writes to a local of this test, so the test must wait for it before it reads
    // the count or returns.
    vm.GetPenProdCount([&counted] { counted = true; });
    ASSERT_TRUE(MembersTest::WaitUntil([&counted] { return counted; }));
    EXPECT_EQ(vm.PenProdCount(), 1);
    int answers = 0;
    // Both start at the opposite of what is expected, so an answer that was never written cannot
    // pass for the right one.
    bool mine = false, other = true;
    vm.IsMemberFromCompany(1, [&](bool a) { mine = a, ++answers; });
    vm.IsMemberFromCompany(999, [&](bool a) { other = a, ++answers; });
    ASSERT_TRUE(MembersTest::WaitUntil([&answers] { return answers == 2; }));
    EXPECT_TRUE(mine);
    EXPECT_FALSE(other);
}

TEST_F(MemberCRUD, StatusReasonsBindAndReset) {
    TViewModelMemberCRUD vm;
    QLabel reason;
    // The label is bound to Description while the reason below sets its Title. The text still
    // arrives, so the binding shows the title as the description.
    vm.pbsStatusR()->Bind(&reason, "Description");
    EXPECT_EQ(vm.GetStatusRId(), 0);
    TStatusR r;
    r.SetId(6);
    r.SetTitle(QStringLiteral("Lesão"));
    vm.SetStatusR(&r);
    EXPECT_EQ(vm.GetStatusRId(), 6);
    EXPECT_EQ(reason.text(), QStringLiteral("Lesão"));
    // Null is ignored and the reason stays; only ResetStatusR clears it, in the bound label too.
    vm.SetStatusR(nullptr);
    EXPECT_EQ(vm.GetStatusRId(), 6);
    vm.ResetStatusR();
    EXPECT_EQ(vm.GetStatusRId(), 0);
    EXPECT_EQ(reason.text(), QString());
    // The reason of a suspension is kept apart from that of the status, so setting one leaves the
    // other at 0.
    vm.SetStatusRSuspense(&r);
    EXPECT_EQ(vm.GetStatusRSuspenseId(), 6);
    EXPECT_EQ(vm.GetStatusRId(), 0);
}

TEST_F(MemberCRUD, TemplatesForTheAgendaAndTasksNameTheMember) {
    TViewModelMemberCRUD vm;
    Load(vm, MemberIdOf("S00002"));
    const TTaskX* task = vm.NewTaskXForInsert();
    ASSERT_NE(task->EntityIdRB(), nullptr);
    EXPECT_EQ(task->EntityIdRB()->Id(), vm.Member()->Id());
    EXPECT_EQ(task->Deadline().Date(), QDate::currentDate());
    EXPECT_EQ(task->EntityIdAT()->EntityTypeId(), 7);  // the demo manager
    EXPECT_EQ(task->EntityIdOw()->Id(), TSysConnection::GetInstance().EntityId());
    const TEventView* event = vm.NewEventForInsert();
    // An event can name its member in either of two fields, so the test takes the first that is
    // set and checks the id there.
    const TEntityView* member = event->EntityIdRB() ? event->EntityIdRB() : event->MemberId();
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->Id(), vm.Member()->Id());
    EXPECT_EQ(event->EntityIdOw()->Name(), TSysConnection::GetInstance().Name());
}

// ---------------------------------------------------------------- documents

struct TEmailCase {
    const char* Name;
    TNullable<QString> Email;
    const char* Message;
};

class MemberCRUDEmail : public MemberCRUD, public ::testing::WithParamInterface<TEmailCase> {};

TEST_P(MemberCRUDEmail, DocumentsByEmailNeedAnAddressBeforeAnyRequest) {
    TViewModelMemberCRUD vm;
    vm.NewMember();
    vm.Member()->SetEmail(GetParam().Email);
    // The address is checked before anything is sent, so the three calls below together must open
    // no connection at all.
    const auto connections = CountConnections();
    // Each call has its own outcome, as the three are started before the first is waited for.
    TOutcome contract, authorisation, link;
    vm.PrintAdhesionContract({}, true, contract.Done());
    vm.PrintDDAutorization({}, true, authorisation.Done());
    vm.SendClubRGByEmail(link.Done());
    for (TOutcome* o : {&contract, &authorisation, &link}) {
        ASSERT_TRUE(o->Wait());
        EXPECT_FALSE(o->Success);
        EXPECT_EQ(o->Message, QString::fromUtf8(GetParam().Message));
    }
    EXPECT_EQ(connections->load(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, MemberCRUDEmail,
                         ::testing::Values(TEmailCase{"Null", {}, "Entidade sem email!"},
                                           TEmailCase{"Blank", QStringLiteral("  "), "Entidade sem email!"},
                                           TEmailCase{"NoDomain", QStringLiteral("ana@"), "Email com formato inválido!"}),
                         [](const auto& aInfo) { return std::string(aInfo.param.Name); });

TEST_F(MemberCRUD, ContractAndAuthorisationArePrivateFilesGoneWhenThePreviewCloses) {
    TViewModelMemberCRUD vm;
    Load(vm, MemberIdOf("S00001"));
    for (const bool contract : {true, false}) {
        // The preview keeps the only reference that the test knows of to the file. Holding it
        // keeps the file on disk, and dropping it is what closing the preview does.
        std::shared_ptr<TPrintedFile> shown;
        TOutcome printed;
        auto preview = [&shown](std::shared_ptr<TPrintedFile> aFile) { shown = std::move(aFile); };
        if (contract) vm.PrintAdhesionContract(preview, false, printed.Done());
        else vm.PrintDDAutorization(preview, false, printed.Done());
        ASSERT_TRUE(printed.Wait());
        ASSERT_TRUE(printed.Success) << printed.Message.toStdString();
        ASSERT_TRUE(shown);
        const QString path = shown->Path();
        EXPECT_TRUE(QFileInfo(path).fileName().startsWith(contract ? QStringLiteral("S00001_AC") : QStringLiteral("S00001_DD")));
        QFile pdf(path);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.read(5) == "%PDF-");
        // The two flags are masked out and must both be off: neither the group nor other users may
        // read the file.
        EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
        // Closed before the reference is dropped, since on some systems a file that is still open
        // cannot be removed.
        pdf.close();
        shown.reset();
        EXPECT_FALSE(QFileInfo::exists(path));
    }
}

TEST_F(MemberCRUD, ContractByEmailReachesTheOutboxWithItsPdf) {
    TViewModelMemberCRUD vm;
    Load(vm, MemberIdOf("S00001"));
    const QDir outbox(Outbox());
    // The outbox may already hold mails, so the test compares with the number before and does not
    // expect exactly one.
    const int before = outbox.entryList({QStringLiteral("*.eml")}).size();
    TOutcome sent;
    vm.PrintAdhesionContract({}, true, sent.Done());
    ASSERT_TRUE(sent.Wait());
    EXPECT_TRUE(sent.Success) << sent.Message.toStdString();
    EXPECT_EQ(sent.Message, QStringLiteral("Email enviado para socio1@exemplo.pt."));
    // QDir::Time sorts by time with the newest first, so the first entry is the mail just sent.
    QStringList mails = outbox.entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Time);
    ASSERT_EQ(mails.size(), before + 1);
    QFile mail(outbox.filePath(mails.first()));
    ASSERT_TRUE(mail.open(QIODevice::ReadOnly));
    const QByteArray text = mail.readAll();
    EXPECT_TRUE(text.contains("Subject: Contrato de adesão"));
    EXPECT_TRUE(text.contains("Content-Type: application/pdf"));
    EXPECT_TRUE(text.contains("filename=\"S00001_AC"));
}

TEST_F(MemberCRUD, ServersWordOnTheMailIsShownAsItComes) {
    // A member not saved yet: the server knows no one to send it to.
    TViewModelMemberCRUD vm;
    vm.NewMember();
    // The address is well formed, so the check in the view model lets it through and the request
    // reaches the server. The member has no id yet, which is why the server's answer names client
    // 0.
    vm.Member()->SetEmail(QStringLiteral("novo@exemplo.pt"));
    TOutcome sent;
    vm.PrintAdhesionContract({}, true, sent.Done());
    ASSERT_TRUE(sent.Wait());
    EXPECT_FALSE(sent.Success);
    EXPECT_EQ(sent.Message, QStringLiteral("O cliente 0 não existe."));
}

TEST_F(MemberCRUD, AuthorisationWithoutABankAccountSaysSo) {
    // Set before the load so that the requests below run for a company without a bank account. The
    // preview callback fails the test if it is called, because a refused print must show nothing.
    TSysVarSettingsVantor::GetInstance().SetCompanyId(999);
    TViewModelMemberCRUD vm;
    Load(vm, MemberIdOf("S00001"));
    TOutcome printed;
    vm.PrintDDAutorization([](std::shared_ptr<TPrintedFile>) { ADD_FAILURE() << "nothing to show"; }, false, printed.Done());
    ASSERT_TRUE(printed.Wait());
    EXPECT_FALSE(printed.Success);
    EXPECT_EQ(printed.Message, QStringLiteral("Não tem nenhuma conta bancária definida. Contacte o suporte técnico."));
    // Without the company the contract cannot be made.
    TOutcome contract;
    vm.PrintAdhesionContract({}, false, contract.Done());
    ASSERT_TRUE(contract.Wait());
    EXPECT_FALSE(contract.Success);
    EXPECT_EQ(contract.Message, QStringLiteral("Ocorreu um erro ao imprimir!"));
}

TEST_F(MemberCRUD, PersonalisedDocumentGoesToAFolderWithoutOverwritingUnasked) {
    TViewModelMemberCRUD vm;
    Load(vm, MemberIdOf("S00001"));
    TOutcome none;
    // No document has been read yet and no folder is given, so there is nothing to print and the
    // general message comes back.
    vm.PrintClubRG({}, QString(), false, none.Done());
    ASSERT_TRUE(none.Wait());
    EXPECT_FALSE(none.Success);
    EXPECT_EQ(none.Message, QStringLiteral("Ocorreu um erro ao imprimir!"));

    // Uses the club's own document when it has one and falls back to attachment 1, so the test
    // does not depend on how the club is set up.
    const qint32 attach = qint32(vm.Member()->ClubId()->AttachIdRg() ? vm.Member()->ClubId()->AttachIdRg()->Id() : 1);
    TOutcome read;
    vm.GetAttach(attach, read.Done());
    ASSERT_TRUE(read.Wait());
    ASSERT_TRUE(read.Success) << read.Message.toStdString();
    // A name from the server is a bare name.
    vm.PersonalizedDoc()->SetFileName(QStringLiteral("../../etc/Regulamento interno.pdf"));

    const QString folder = TestSupport::MakeTempDir(QStringLiteral("rg-out"));
    TOutcome first;
    vm.PrintClubRG({}, folder, false, first.Done());
    ASSERT_TRUE(first.Wait());
    ASSERT_TRUE(first.Success) << first.Message.toStdString();
    EXPECT_EQ(first.Message, QDir(folder).filePath(QStringLiteral("Regulamento_interno.pdf")));
    TOutcome again;
    // The same call with the overwrite flag off now meets the file from the first one. It answers
    // with the FileExists constant, so a caller can tell this case from other failures and ask the
    // user.
    vm.PrintClubRG({}, folder, false, again.Done());
    ASSERT_TRUE(again.Wait());
    EXPECT_FALSE(again.Success);
    EXPECT_EQ(again.Message, TViewModelMemberCRUD::FileExists);
    std::shared_ptr<TPrintedFile> shown;
    TOutcome replaced;
    vm.PrintClubRG([&shown](auto f) { shown = f; }, folder, true, replaced.Done());
    ASSERT_TRUE(replaced.Wait());
    EXPECT_TRUE(replaced.Success);
    ASSERT_TRUE(shown);
    // Dropping the preview does not delete this file, unlike the contract and the authorisation,
    // because it was written to a folder the user chose.
    shown.reset();
    // The user's copy stays.
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Regulamento_interno.pdf"))));

    TOutcome linked;
    vm.SendClubRGByEmail(linked.Done());
    ASSERT_TRUE(linked.Wait());
    EXPECT_TRUE(linked.Success) << linked.Message.toStdString();
}

TEST(MemberCRUDNames, ServerNamesBecomeBareFileNames) {
    struct TCase {
        const char* From;
        const char* To;
    };
    // Both kinds of slash separate folders, and only the last part is kept. Leading dots, doubled
    // dots and characters such as the colon and the asterisk are removed; a name with nothing
    // left, like ".." or "/", becomes "documento".
    for (const TCase c : {TCase{"Regulamento.pdf", "Regulamento.pdf"}, TCase{"../../x.pdf", "x.pdf"}, TCase{"a\\b\\c.pdf", "c.pdf"},
                          TCase{"..", "documento"}, TCase{"/", "documento"}, TCase{"S0001..pdf", "S0001.pdf"},
                          TCase{".hidden", "hidden"}, TCase{"a:b*?.pdf", "ab.pdf"}})
        EXPECT_EQ(TViewModelMemberCRUD::BareFileName(QString::fromUtf8(c.From)), QString::fromUtf8(c.To)) << c.From;
}

}  // namespace
