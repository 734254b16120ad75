// The prospect editor's view model, headless against the stand-in server:
// a new prospect, the save and its reload, the deal's writes, the follow-up
// (its task, conclusion and rescheduling), and the order of its jobs.

#include "CrmTestSupport.h"

#include "DB.Client.NotAcc.h"
#include "DB.Client.TaskX.h"
#include "DB.Schema.Views.h"
#include "Sys.Connection.h"
#include "ViewModel.Prospec.CRUDV2.h"

#include <QUuid>

namespace {

using CrmTest::WaitForTasks;
using CrmTest::WaitUntil;
using TOutcome = TViewModelProspecCRUDV2::TOutcome;

// Shared base for the tests that need a server. The view model answers through callbacks, so Write
// and Load start a call, wait until its done or failed callback has run, and let a test read as
// plain steps. Both helpers put a failure text in Failure and leave the view model in VM for the
// checks that follow.
class ProspecViewModel : public CrmTest::TCrmStandIn {
protected:
    // Runs a write and waits for its outcome.
    TOutcome Write(const std::function<void(TViewModelProspecCRUDV2::TDone, TViewModelProspecCRUDV2::TFailed)>& aWrite) {
        // The callbacks below hold references to these locals, so one of them has to run before
        // the function returns. When the failed callback runs, outcome stays default-constructed
        // and the reason is in Failure.
        TOutcome outcome;
        bool ended = false;
        aWrite([&](const TOutcome& o) { outcome = o; ended = true; },
               [&](const QString& aText) { Failure = aText; ended = true; });
        // EXPECT and not ASSERT: googletest's fatal asserts work only in functions that return
        // void, and this one returns the outcome.
        EXPECT_TRUE(WaitUntil([&] { return ended; }));
        return outcome;
    }
    // Returns void so that it may use fatal asserts. Such an assert ends this helper, not the test
    // that called it.
    void Load(qint64 aId) {
        bool ended = false;
        VM.Load(aId, [&](const TOutcome&) { ended = true; }, [&](const QString& aText) { Failure = aText; ended = true; });
        ASSERT_TRUE(WaitUntil([&] { return ended; }));
        ASSERT_EQ(Failure, QString());
    }
    TViewModelProspecCRUDV2 VM;
    // Not cleared between calls: a text left by a failed write would also fail the check at the
    // end of a later Load.
    QString Failure;
};

TEST_F(ProspecViewModel, ANewProspectBelongsToTheCurrentClubAndStartsOpen) {
    int bound = 0;
    // Connected before NewProspec, as a signal sent earlier would not be counted. There is no wait
    // before the count is checked, so the signal has to come during the call itself.
    QObject::connect(&VM, &TViewModelProspecCRUDV2::ProspecBound, [&] { ++bound; });
    VM.NewProspec();
    const TProspec* p = VM.Prospec();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(p->Id(), 0);
    ASSERT_NE(p->ClubId(), nullptr);
    EXPECT_EQ(p->ClubId()->Id(), FRows->Club()->Id());
    EXPECT_EQ(p->ClubId()->Name(), FRows->Club()->Name());
    // QUuid gives a null id for text it cannot parse, so this proves the format. It accepts text
    // with or without braces, which is why the opening brace is checked separately.
    EXPECT_FALSE(QUuid::fromString(p->Guid().ValueOrDefault()).isNull());
    EXPECT_TRUE(p->Guid().ValueOrDefault().startsWith(QLatin1Char('{')));
    EXPECT_EQ(p->ProspectStatusId(), int(TProspectStatus::psOpen));
    EXPECT_EQ(p->ProspectStageId(), int(TProspectStage::psgNew));
    EXPECT_EQ(p->HotLeadId(), int(THotLead::hlNone));
    ASSERT_NE(VM.ProspecDecor(), nullptr);
    EXPECT_EQ(VM.GetSaleManId(), 0);
    // Loaded and empty are separate facts. A new prospect has an empty list that counts as loaded,
    // while a follow-up that could not be read counts as not loaded.
    EXPECT_TRUE(VM.IsFollowUpLoaded());
    EXPECT_TRUE(VM.TaskXFollowUpList()->IsEmpty());
    EXPECT_EQ(VM.GetProspecForConvert(), nullptr) << "an unsaved prospect cannot be converted";
    EXPECT_EQ(VM.GetMemberForOpen(), nullptr);
}

// The save reloads the prospect by the id the server gave it; a next action
// of zero goes as none.
TEST_F(ProspecViewModel, ASaveReloadsByTheNewIdAndSendsNoZeroNextAction) {
    VM.NewProspec();
    TProspec* p = VM.Prospec();
    p->SetName(QStringLiteral("Sara Teixeira"));
    p->SetEmail(QStringLiteral("sara@exemplo.pt"));
    // A zero date is a value that was set, not a null. After the save both the reloaded prospect
    // and the column itself have to show null.
    p->SetNextAction(TDateTime());
    const TOutcome o = Write([&](auto d, auto f) { VM.SaveUpdateAndReload(d, f); });
    ASSERT_TRUE(o.Success) << o.Message.toStdString() << Failure.toStdString();
    EXPECT_TRUE(o.WasNew);
    // The old pointer serves only as an address to compare with; from here on the prospect is read
    // through VM.Prospec() again.
    ASSERT_NE(VM.Prospec(), p) << "the reloaded prospect is bound";
    EXPECT_EQ(VM.ProspecId(), o.Id);
    EXPECT_GT(o.Id, 0);
    EXPECT_EQ(VM.Prospec()->Name(), QStringLiteral("Sara Teixeira"));
    EXPECT_TRUE(VM.Prospec()->NextAction().IsNull());
    EXPECT_FALSE(VM.Prospec()->EntityCreatedDate().IsZero());
    // Read straight from the table, so a null made up while the prospect was being loaded could
    // not pass for a stored one.
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT \"NextAction\" FROM \"Prospec\" WHERE \"Id\" = ?"), {o.Id}).isNull());
    EXPECT_TRUE(VM.IsFollowUpLoaded());

    // An update comes back as an update, not as a new one.
    VM.Prospec()->SetPhone(QStringLiteral("213456789"));
    // The bound prospect now carries the server's id, so the same call that created it reports
    // WasNew as false.
    const TOutcome again = Write([&](auto d, auto f) { VM.SaveUpdateAndReload(d, f); });
    ASSERT_TRUE(again.Success);
    EXPECT_FALSE(again.WasNew);
    EXPECT_EQ(VM.Prospec()->Phone().ValueOrDefault(), QStringLiteral("213456789"));
}

TEST_F(ProspecViewModel, ARefusedSaveKeepsThePropectAsItWas) {
    VM.NewProspec();
    TProspec* p = VM.Prospec();
    // A name of blanks is not empty text, yet the save has to refuse it. The refusal comes as an
    // outcome with a message.
    p->SetName(QStringLiteral("   "));
    const TOutcome o = Write([&](auto d, auto f) { VM.SaveUpdateAndReload(d, f); });
    EXPECT_FALSE(o.Success);
    EXPECT_FALSE(o.Message.isEmpty());
    // The same object is still bound, so no reload replaced what the user had typed, and the id is
    // still 0.
    EXPECT_EQ(VM.Prospec(), p);
    EXPECT_EQ(VM.ProspecId(), 0);
}

TEST_F(ProspecViewModel, TheReasonForALossIsKeptUntilAnotherIsChosen) {
    EXPECT_EQ(VM.GetStatusRCancelationReason(), TViewModelProspecCRUDV2::kNothing);
    // Passing null before any choice changes nothing: the getter still gives kNothing.
    VM.SetStatusRCancelationReason(nullptr);
    EXPECT_EQ(VM.GetStatusRCancelationReason(), TViewModelProspecCRUDV2::kNothing);
    TStatusR price;
    price.SetId(5);
    price.SetTitle(QStringLiteral("Preço"));
    VM.SetStatusRCancelationReason(&price);
    // Null after a choice does not clear it. Reason 5 and its title are still there, so a
    // selection that drops to nothing does not lose the reason.
    VM.SetStatusRCancelationReason(nullptr);
    EXPECT_EQ(VM.GetStatusRCancelationReason(), 5);
    EXPECT_EQ(VM.StatusRCancelationReasonDescription(), QStringLiteral("Preço"));
}

TEST_F(ProspecViewModel, TheDealIsWonLostWithAReasonAndReopened) {
    const qint64 id = MakeProspec(QStringLiteral("Negócio do VM"));
    Load(id);
    // No reason chosen: the server refuses, nothing is reloaded.
    const TProspec* before = VM.Prospec();
    const TOutcome noReason = Write([&](auto d, auto f) { VM.SetLost(d, f); });
    EXPECT_FALSE(noReason.Success);
    EXPECT_EQ(noReason.Message, QStringLiteral("Selecione um motivo"));
    EXPECT_EQ(VM.Prospec(), before);

    TStatusR reason;
    // The id is looked up because this reason goes to the server with the write. The id 5 in the
    // test above could be made up, as that test runs no write.
    reason.SetId(Scalar(QStringLiteral("SELECT \"Id\" FROM \"StatusR\" WHERE \"Title\" = 'Horário'")).toLongLong());
    reason.SetTitle(QStringLiteral("Horário"));
    VM.SetStatusRCancelationReason(&reason);
    ASSERT_TRUE(Write([&](auto d, auto f) { VM.SetLost(d, f); }).Success);
    // VM.Prospec() is fetched again after each write, because a successful one reloads and may
    // bind another object.
    EXPECT_EQ(VM.Prospec()->ProspectStatusId(), int(TProspectStatus::psLost));
    EXPECT_EQ(VM.ProspecDecor()->StatusRIdCDesc(), QStringLiteral("Motivo de cancelamento: Horário"));

    // Reopening does more than change the status: it also takes the loss reason off the prospect.
    ASSERT_TRUE(Write([&](auto d, auto f) { VM.SetOpen(d, f); }).Success);
    EXPECT_EQ(VM.Prospec()->ProspectStatusId(), int(TProspectStatus::psOpen));
    EXPECT_EQ(VM.Prospec()->StatusRIdC(), nullptr);

    ASSERT_TRUE(Write([&](auto d, auto f) { VM.SetWin(d, f); }).Success);
    EXPECT_EQ(VM.Prospec()->ProspectStatusId(), int(TProspectStatus::psWin));
    // Null for an unsaved prospect, but here, saved and won, it gives a view with the prospect's
    // own id. The member getter stays null, since winning the deal does not create a member.
    const TProspecView* convert = VM.GetProspecForConvert();
    ASSERT_NE(convert, nullptr);
    EXPECT_EQ(convert->Id(), id);
    EXPECT_EQ(VM.GetMemberForOpen(), nullptr) << "no member yet";
}

TEST_F(ProspecViewModel, TheMemberAProspectBecameIsOpenedByItsId) {
    Load(ProspecIdByName(QStringLiteral("Pedro Silva Sousa")));
    const TMemberView* member = VM.GetMemberForOpen();
    ASSERT_NE(member, nullptr);
    // The expected id is read by the member's code instead of being written here, so the test does
    // not depend on the order in which the demo rows were inserted.
    EXPECT_EQ(member->Id(), Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00004'")).toLongLong());
}

// Writes run one at a time, in the order asked: a refresh asked during a
// save waits for it and reloads what the save stored.
TEST_F(ProspecViewModel, WritesRunOneAtATimeInTheOrderAsked) {
    const qint64 id = MakeProspec(QStringLiteral("Ordem das gravações"));
    Load(id);
    VM.Prospec()->SetName(QStringLiteral("Ordem das gravações 2"));
    QStringList order;
    QString refreshedName;
    // Returns before the save has ended, which is why IsWriting is true on the next line. There is
    // no failed callback, so a failure would leave order short of two entries and the wait below
    // would run out.
    VM.SaveUpdateAndReload([&](const TOutcome&) { order << QStringLiteral("save"); }, {});
    EXPECT_TRUE(VM.IsWriting());
    VM.Refresh(
        [&](const TOutcome&) {
            order << QStringLiteral("refresh");
            // Taken inside the callback, at the moment the refresh reports. A refresh that had
            // overtaken the save would have read the stored name without the 2.
            refreshedName = VM.Prospec()->Name();
        },
        {});
    ASSERT_TRUE(WaitUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (QStringList{QStringLiteral("save"), QStringLiteral("refresh")}));
    EXPECT_EQ(refreshedName, QStringLiteral("Ordem das gravações 2"));
    EXPECT_FALSE(VM.IsWriting());
}

TEST_F(ProspecViewModel, OnlyTheNewestLoadIsShown) {
    const qint64 first = ProspecIdByName(QStringLiteral("Rita Fernandes"));
    const qint64 second = ProspecIdByName(QStringLiteral("Tiago Moreira"));
    int done = 0;
    VM.Load(first, [&](const TOutcome&) { ++done; }, {});
    VM.Load(second, [&](const TOutcome&) { ++done; }, {});
    // Waits for the tasks and not for done to reach 1, because that wait could stop before the
    // other load came in. The replaced load's callback must not run at all, so the count ends at 1
    // and not 2.
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(VM.ProspecId(), second);
}

// When the follow-up cannot be read the prospect shows and its follow-up
// counts as not loaded (so no second open one can be added).
TEST_F(ProspecViewModel, AFailedFollowUpLoadLeavesTheListNotLoaded) {
    // With the table renamed the follow-up query fails while the prospect itself can still be
    // read, which gives a load that half succeeds.
    Exec(QStringLiteral("ALTER TABLE \"EventTp\" RENAME TO \"EventTpAway\""));
    TOutcome outcome;
    bool ended = false;
    VM.Load(ProspecIdByName(QStringLiteral("Rita Fernandes")), [&](const TOutcome& o) { outcome = o; ended = true; }, {});
    // The result is kept and asserted after the table has its name back. A fatal assert here would
    // leave the test with the table still renamed, and later tests would fail with it.
    const bool waited = WaitUntil([&] { return ended; });
    Exec(QStringLiteral("ALTER TABLE \"EventTpAway\" RENAME TO \"EventTp\""));
    ASSERT_TRUE(waited);
    EXPECT_NE(VM.Prospec(), nullptr);
    EXPECT_FALSE(VM.IsFollowUpLoaded());
    // The half failure comes through the done callback with its text in FollowUpError; the failed
    // callback is not given here.
    EXPECT_FALSE(outcome.FollowUpError.isEmpty());
}

TEST_F(ProspecViewModel, AFollowUpIsConcludedWithItsRemarkInTheNotes) {
    const qint64 id = MakeProspec(QStringLiteral("Contacto a concluir"));
    Load(id);
    ASSERT_TRUE(VM.TaskXFollowUpList()->IsEmpty());

    // The task editor's part: the task the view model made, saved.
    std::shared_ptr<TNewFollowUp> task;
    // A flag of its own, because the callback may hand over a null task; waiting for a non-null
    // pointer would turn that into a timeout.
    bool made = false;
    VM.NewFollowUpTaskX([&](std::shared_ptr<TNewFollowUp> t) { task = std::move(t); made = true; }, {});
    ASSERT_TRUE(WaitUntil([&] { return made; }));
    ASSERT_NE(task, nullptr);
    task->Task->SetDeadline(TDateTime::Today().AddDays(3));
    // Saved through the client, behind the view model's back, so the list does not show the task
    // until the Refresh below.
    ASSERT_TRUE(DCTest::Written(TDBClientTaskX().SaveUpdate(task->Task).get()));
    ASSERT_TRUE(Write([&](auto d, auto f) { VM.Refresh(d, f); }).Success);
    ASSERT_EQ(VM.TaskXFollowUpList()->Count(), 1);
    // The pointer is into the list as loaded now. The id is copied out below, since the writes
    // that follow reload the list and a task has to be named by its id from then on.
    const TTaskXShortView* open = VM.TaskXFollowUpList()->At(0);
    EXPECT_EQ(open->Deadline(), TDateTime::Today().AddDays(3));
    EXPECT_EQ(open->Title(), QStringLiteral("Contacto comercial"));

    // Moved to another day, then concluded: each with its remark in the notes.
    const qint64 taskId = open->Id();
    const TDateTime later = TDateTime::Today().AddDays(5);
    ASSERT_TRUE(Write([&](auto d, auto f) { VM.RescheduleTaskX(taskId, later, QStringLiteral("Pediu para ligar mais tarde"), d, f); })
                    .Success);
    ASSERT_EQ(VM.TaskXFollowUpList()->Count(), 1);
    EXPECT_EQ(VM.TaskXFollowUpList()->At(0)->Deadline(), later);
    // Rescheduling moves two dates: the task's deadline and the prospect's next action, both to
    // five days from today.
    EXPECT_EQ(VM.Prospec()->NextAction().ValueOrDefault(), later);
    ASSERT_TRUE(Write([&](auto d, auto f) { VM.SetStatusDone(taskId, QStringLiteral("Marcou visita"), d, f); }).Success);
    EXPECT_TRUE(VM.TaskXFollowUpList()->IsEmpty());

    TDBClientNotAcc notes;
    const auto list = notes.GetAllBy(qint32(id), -9999999);
    QStringList texts;
    for (const TNotAcc* n : *list) texts << n->Description().ValueOrDefault();
    // The note holds the new day and the remark. With a new deadline of 10 June 2026 it reads
    // "Contacto reagendado para 10-06-2026: Pediu para ligar mais tarde". The search is by
    // content, so the order of the notes does not matter.
    EXPECT_TRUE(texts.contains(QStringLiteral("Contacto reagendado para %1: Pediu para ligar mais tarde")
                                   .arg(later.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy")))))
        << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Contacto concluído: Marcou visita"))) << texts.join(QLatin1Char('|')).toStdString();

    // Concluded once: the second time is refused and nothing reloads.
    const TProspec* shown = VM.Prospec();
    const TOutcome twice = Write([&](auto d, auto f) { VM.SetStatusDone(taskId, QString(), d, f); });
    EXPECT_FALSE(twice.Success);
    EXPECT_EQ(twice.Message, QStringLiteral("O contacto já foi concluído."));
    EXPECT_EQ(VM.Prospec(), shown);
}

// ---------------------------------------------------------------- the new follow-up task

TEventTp* Type(TObjectArena& aArena, qint64 aId, const char* aTitle, TNullable<qint32> aCategory, int aEnabled) {
    auto* t = aArena.Make<TEventTp>();
    t->SetId(aId);
    t->SetTitle(QString::fromUtf8(aTitle));
    t->SetEventCategoryId(aCategory);
    // The colour is the id padded with zeros to six digits, so id 5 gives #000005. A test can then
    // tell from the colour which type was carried over.
    t->SetEventColor(QStringLiteral("#%1").arg(aId, 6, 10, QLatin1Char('0')));
    t->SetEnabled(aEnabled);
    return t;
}

// BuildFollowUpTaskX is static and gets its types and context as arguments, so these cases need
// neither the server nor a view model.
TEST(FollowUpTask, TheFirstEnabledTypeOfTheFollowUpCategoryIsTaken) {
    TObjectArena arena;
    const qint32 followUp = int(TEventCategory::ecFollowUpProspect);
    struct TCase {
        const char* Name;
        std::vector<TEventTp*> Types;
        qint64 Chosen;  // 0: none
    };
    // In the last case type 3 is enabled but is a birthday, 4 has the right category but is
    // disabled, and 5 is the first to meet both conditions. Type 6 meets them too but comes later,
    // so 5 is chosen.
    const TCase cases[] = {
        {"none at all", {}, 0},
        {"no category counts as 0", {Type(arena, 1, "Sem categoria", std::nullopt, 1)}, 0},
        {"disabled", {Type(arena, 2, "Desativado", followUp, 0)}, 0},
        {"other categories before it",
         {Type(arena, 3, "Aniversário", int(TEventCategory::ecBirthday), 1), Type(arena, 4, "Desativado", followUp, 0),
          Type(arena, 5, "Contacto", followUp, 1), Type(arena, 6, "Segundo", followUp, 1)},
         5},
    };
    TProspec prospec;
    prospec.SetId(12);
    for (const TCase& c : cases) {
        TDBList<TEventTp> list;
        for (TEventTp* t : c.Types) list.Add(t);
        const auto made = TViewModelProspecCRUDV2::BuildFollowUpTaskX(prospec, list, {});
        // Without a usable type no task is made: the result is null, not a task lacking its type,
        // so callers have to check it.
        if (!c.Chosen) {
            EXPECT_EQ(made, nullptr) << c.Name;
            continue;
        }
        ASSERT_NE(made, nullptr) << c.Name;
        ASSERT_NE(made->Task->EventTpId(), nullptr) << c.Name;
        EXPECT_EQ(made->Task->EventTpId()->Id(), c.Chosen) << c.Name;
        EXPECT_EQ(made->Task->EventTpId()->EventColor(), QStringLiteral("#%1").arg(c.Chosen, 6, 10, QLatin1Char('0'))) << c.Name;
    }
}

TEST(FollowUpTask, TheTaskIsAboutTheProspectForItsSalesmanFromTheUser) {
    TObjectArena arena;
    TDBList<TEventTp> types;
    types.Add(Type(arena, 8, "Contacto", int(TEventCategory::ecFollowUpProspect), 1));
    TFollowUpContext context;
    context.ClubId = 1;
    context.ClubName = QStringLiteral("Clube do utilizador");
    context.UserEntityId = 77;
    context.UserName = QStringLiteral("Helena Gestora");
    // The time is passed in, so the dates can be compared exactly. Created keeps 15:30, while the
    // deadline is the same day with the time dropped.
    context.Now = TDateTime::EncodeDateTime(2026, 5, 4, 15, 30);

    TProspec prospec;
    prospec.SetId(12);
    prospec.SetName(QStringLiteral("Rita Fernandes"));
    struct TCase {
        const char* Name;
        TSaleMan* Salesman;
        TClub* Club;
    };
    auto* salesman = arena.Make<TSaleMan>();
    salesman->SetId(31);
    salesman->SetName(QStringLiteral("Marta Vendas"));
    salesman->SetEntityTypeId(int(TEntityType::etSaleman));
    auto* empty = arena.Make<TSaleMan>();  // the new prospect's record before a choice
    auto* club = arena.Make<TClub>();
    club->SetId(2);
    club->SetName(QStringLiteral("Clube Norte"));
    const TCase cases[] = {
        {"without salesman, club of the user", nullptr, nullptr},
        {"empty salesman record", empty, nullptr},
        {"salesman and club of the prospect", salesman, club},
    };
    for (const TCase& c : cases) {
        // One prospect serves all cases, so both setters run in each round; the nulls matter as
        // much as the records, as they clear what an earlier case set.
        prospec.SetSalemanId(c.Salesman);
        prospec.SetClubId(c.Club);
        const auto made = TViewModelProspecCRUDV2::BuildFollowUpTaskX(prospec, types, context);
        ASSERT_NE(made, nullptr) << c.Name;
        const TTaskX* t = made->Task;
        EXPECT_EQ(t->Id(), 0) << c.Name;
        EXPECT_EQ(t->Deadline(), TDateTime::FromDate(2026, 5, 4)) << c.Name;
        EXPECT_EQ(t->Created(), context.Now) << c.Name;
        EXPECT_EQ(t->TaskStatusId(), 0) << c.Name;
        EXPECT_EQ(t->TaskXVersion(), 1) << c.Name;
        EXPECT_TRUE(t->Description().IsNull()) << c.Name;
        EXPECT_TRUE(t->Guid().ValueOrDefault().startsWith(QLatin1Char('{'))) << c.Name;
        // EntityIdRB is declared with a more general type. The cast shows that the task carries a
        // real prospect record and not a bare entity.
        const auto* about = dynamic_cast<const TProspec*>(t->EntityIdRB());
        ASSERT_NE(about, nullptr) << c.Name;
        EXPECT_EQ(about->Id(), 12);
        EXPECT_EQ(about->Name(), QStringLiteral("Rita Fernandes"));
        EXPECT_EQ(about->EntityTypeId(), int(TEntityType::etProspec));
        ASSERT_NE(t->EntityIdOw(), nullptr);
        EXPECT_EQ(t->EntityIdOw()->Id(), 77);
        EXPECT_EQ(t->EntityIdOw()->Name(), QStringLiteral("Helena Gestora"));
        ASSERT_NE(t->ClubId(), nullptr);
        // The prospect's own club, 2, goes before the user's club, 1, which is used when the
        // prospect has none.
        EXPECT_EQ(t->ClubId()->Id(), c.Club ? 2 : 1) << c.Name;
        // Compared with the filled record and not with null, because the empty record is a valid
        // pointer too and still has to leave the task without an assignee.
        if (c.Salesman == salesman) {
            ASSERT_NE(t->EntityIdAT(), nullptr) << c.Name;
            EXPECT_EQ(t->EntityIdAT()->Id(), 31);
            EXPECT_EQ(t->EntityIdAT()->Name(), QStringLiteral("Marta Vendas"));
            EXPECT_EQ(t->EntityIdAT()->EntityTypeId(), int(TEntityType::etSaleman));
        } else {
            EXPECT_EQ(t->EntityIdAT(), nullptr) << c.Name;
        }
    }
}

}  // namespace
