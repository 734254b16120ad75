// The notes tab's rules without a server: the list lines of each kind of
// note, what a new note is saved as, the caption's count, the text and club
// checks before a note is written.

#include "DB.Schema.h"
#include "NotifyDecor.h"
#include "Sys.Connection.h"
#include "Sys.VarPermissions.h"
#include "ViewModel.NotAcc.CRUD.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

using TVM = TViewModelNotAccCRUD;

// Left at the default hour and minute, the result is midnight, which lets the tests compare whole
// days.
TDateTime Day(int aY, int aM, int aD, int aH = 0, int aMin = 0) { return TDateTime::EncodeDateTime(aY, aM, aD, aH, aMin); }

}  // namespace

// The detail and block lines of comments, entry and booking blocks; ids whole.
TEST(NotAccRules, ListLinesOfEachKind) {
    // Declared before the note and its decorator, so the writer and user they point to are
    // destroyed after them.
    TObjectArena arena;
    auto* writer = arena.Make<TEntity>();
    writer->SetName(QStringLiteral("Ana Maria Costa Pereira"));
    auto* user = arena.Make<TUserX>();
    user->SetEntityId(writer);

    // The id is larger than 32 bits can hold: cut to 32 bits, 5000000123 would come back as
    // 705032827 and the check on Id would fail.
    TNotify comment;
    comment.SetId(5'000'000'123LL);
    comment.SetEntityActionId(3);
    comment.SetCreated(Day(2026, 1, 5, 9, 30));
    comment.SetUserXId(user);
    comment.SetDescription(QStringLiteral("Ligar amanhã"));
    TNotifyDecor c(&comment, nullptr);
    EXPECT_EQ(c.Id(), 5'000'000'123LL);
    EXPECT_EQ(c.Description(), QStringLiteral("Ligar amanhã"));
    // Action 3 gives the contact text, the writer's four names shrink to the first and last, and
    // the creation time follows the @.
    EXPECT_EQ(c.DescriptionDetail(), QStringLiteral("Contacto telefone - Ana Pereira @ 05-01-2026 09:30"));
    EXPECT_EQ(c.DescriptionDetail2(), QString());
    EXPECT_FALSE(c.Canceled());

    struct TRow {
        bool Entry;
        // An open end comes in two forms, null and a zero date; both must give the "a partir de"
        // line.
        TNullable<TDateTime> End;
        qint64 State;
        const char* Line;
        bool Canceled;
    };
    // The space after the start date belongs to the expected text, before the bracket as well as
    // before the slash. Only state 0 reads as not canceled; 1, 2 and 3 all do.
    const TRow rows[] = {
        {true, {}, 0, "Acesso bloqueado - ENTRADAS (a partir de 05-01-2026 )", false},
        {true, Day(2026, 1, 15), 1, "Acesso bloqueado - ENTRADAS (05-01-2026  / 15-01-2026)", true},
        {true, TDateTime(), 2, "Acesso bloqueado - ENTRADAS (a partir de 05-01-2026 )", true},
        {false, {}, 0, "Acesso bloqueado - RESERVAS (a partir de 05-01-2026 )", false},
        {false, Day(2026, 2, 5), 3, "Acesso bloqueado - RESERVAS (05-01-2026  / 05-02-2026)", true},
    };
    for (const TRow& r : rows) {
        // The end date is set through the concrete type before the note moves to the base pointer.
        // From there the decorator gets only a TNotify, so ENTRADAS or RESERVAS has to come from
        // the object itself.
        std::unique_ptr<TNotify> note;
        if (r.Entry) {
            auto n = std::make_unique<TNotAcc>();
            n->SetEndNotify(r.End);
            note = std::move(n);
        } else {
            auto n = std::make_unique<TNotSchC>();
            n->SetEndNotify(r.End);
            note = std::move(n);
        }
        // The two dates differ on purpose: the block line must show the 5th from the notify date,
        // the detail line the 4th at 18:05 from the creation.
        note->SetNotifyDate(Day(2026, 1, 5));
        note->SetCreated(Day(2026, 1, 4, 18, 5));
        note->SetEntityActionId(5);
        note->SetStNotifId(r.State);
        TNotifyDecor d(note.get(), nullptr);
        EXPECT_EQ(d.DescriptionDetail2(), QString::fromUtf8(r.Line)) << r.Line;
        EXPECT_EQ(d.Canceled(), r.Canceled) << r.Line;
        // No writer known: the contact kind and when only; no text reads "".
        EXPECT_EQ(d.DescriptionDetail(), QStringLiteral("Nota interna @ 04-01-2026 18:05"));
        EXPECT_EQ(d.Description(), QString());
    }
}

// The mode wins over the toggle and the toggle over the block type. With comments only, a blocked
// note of type 2 is still a comment; with access allowed, a block type that is neither 1 nor 2
// falls back to a comment too.
TEST(NotAccRules, KindSavedPerModeToggleAndBlockType) {
    using K = TVM::TNoteKind;
    struct TRow {
        TNotesTabMode Mode;
        bool Blocked;
        int BlockType;
        K Kind;
    };
    const TRow rows[] = {
        {TNotesTabMode::AccessAndComments, false, 1, K::Comment},    {TNotesTabMode::AccessAndComments, true, 1, K::EntryBlock},
        {TNotesTabMode::AccessAndComments, true, 2, K::BookingBlock}, {TNotesTabMode::CommentsOnly, true, 1, K::Comment},
        {TNotesTabMode::CommentsOnly, true, 2, K::Comment},          {TNotesTabMode::AccessAndComments, true, -9999999, K::Comment},
    };
    for (const TRow& r : rows) EXPECT_EQ(TVM::KindToSend(r.Mode, r.Blocked, r.BlockType), r.Kind) << int(r.Mode) << r.Blocked << r.BlockType;
}

// Kind ids, dates, the open end and the predefined note (kept on entry blocks only).
TEST(NotAccRules, RecordBuiltPerKind) {
    using K = TVM::TNoteKind;
    // One input serves all six builds, three kinds with two ends each; only End changes between
    // them.
    TVM::TNoteToSend n;
    n.Description = QStringLiteral("Sem atestado");
    n.EntityActionId = 7;
    n.WarningId = 3;
    n.Start = Day(2026, 1, 12, 14, 0);
    n.UserXId = 9;
    const TDateTime now = Day(2026, 1, 5, 10, 0);
    struct TRow {
        K Kind;
        qint64 Type;
        bool Warning;
    };
    for (const TRow& r : {TRow{K::Comment, 6, false}, TRow{K::EntryBlock, 5, true}, TRow{K::BookingBlock, 10, false}}) {
        for (const TDateTime end : {TDateTime(), Day(2026, 2, 12)}) {
            n.End = end;
            const auto built = TVM::BuildNote(r.Kind, n, 6'000'000'001LL, now);
            const TNotify* note = built.Note;
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->Id(), 0);
            EXPECT_EQ(note->NotifTpId(), r.Type);
            EXPECT_EQ(note->StNotifId(), 0);
            EXPECT_EQ(note->Created(), now);
            // A comment ignores Start and takes the current time. A block takes the day of Start
            // without its hour, so 12 January 14:00 becomes midnight of the 12th.
            EXPECT_EQ(note->NotifyDate(), r.Kind == K::Comment ? now : Day(2026, 1, 12));
            EXPECT_EQ(note->EntityId()->Id(), 6'000'000'001LL);
            EXPECT_EQ(note->UserXId()->Id(), 9);
            EXPECT_EQ(note->EntityActionId(), 7);
            // A comment matches neither cast, so its end and predefined note are not looked at
            // here.
            if (const auto* entry = dynamic_cast<const TNotAcc*>(note)) {
                // A zero end date in the input has to be stored as null, not as a zero date.
                EXPECT_EQ(entry->EndNotify().IsNull(), end.IsZero());
                ASSERT_NE(entry->WarningId(), nullptr);
                EXPECT_EQ(entry->WarningId()->Id(), 3);
            } else if (const auto* booking = dynamic_cast<const TNotSchC*>(note)) {
                EXPECT_EQ(booking->EndNotify().IsNull(), end.IsZero());
            }
            // Guards the casts above: an entry block built as another type would skip its checks
            // unnoticed, and this line makes that fail.
            EXPECT_EQ(dynamic_cast<const TNotAcc*>(note) != nullptr, r.Warning);
        }
    }
}

// A count of zero or below leaves the caption blank unless the second argument asks for the
// number, so 0 gives an empty text or "0".
TEST(NotAccRules, CaptionCountAndText) {
    EXPECT_EQ(TVM::TitleText(0), QString());
    EXPECT_EQ(TVM::TitleText(-1), QString());
    EXPECT_EQ(TVM::TitleText(3), QStringLiteral("3"));
    EXPECT_EQ(TVM::TitleText(0, true), QStringLiteral("0"));
    EXPECT_EQ(TVM::StateOf(false), 0);
    EXPECT_EQ(TVM::StateOf(true), -9999999);
    for (const char* blank : {"", "   ", "\t \n"}) EXPECT_EQ(TVM::TextRefusal(QString::fromLatin1(blank)), TVM::NoText) << blank;
    // The result is the refusal itself, so an empty string means accepted; spaces around real text
    // do not matter.
    EXPECT_EQ(TVM::TextRefusal(QStringLiteral(" x ")), QString());
}

// A person without a club passes; a club the session loaded and does not
// deny is allowed; a denied one and one it does not know are refused.
TEST(NotAccRules, ClubTestBeforeWriting) {
    // This connection is one instance shared by the whole process, so what is set here would reach
    // later tests without the resets at the end.
    TSysConnection& s = TSysConnection::GetInstance();
    TClubListAnswer clubs;
    for (qint64 id : {11, 12}) {
        auto* club = clubs.Arena.Make<TClub>();
        club->SetId(id);
        clubs.Clubs << club;
    }
    s.LoadClubList(clubs);
    s.SetDeniedClubsUI(TSysVarPermissions::MakeToken(12), 0);
    // A list of its own (a blank one means the role's).
    s.SetDeniedRolesUI(TSysVarPermissions::MakeToken(1));
    // Refusal is a reference, so the empty text needs a named string that lives as long as the
    // rows.
    struct TRow {
        qint64 Club;
        const QString& Refusal;
    };
    const QString none;
    const TRow rows[] = {{0, none}, {11, none}, {12, TVM::NoClubPermission}, {99, TVM::NoClubPermission}};
    for (const TRow& r : rows) EXPECT_EQ(TVM::WriteRefusal({1, r.Club}, 51), r.Refusal) << r.Club;
    // The host's screen permission comes after the club.
    s.SetDeniedRolesUI(TSysVarPermissions::MakeToken(51));
    EXPECT_EQ(TVM::WriteRefusal({1, 11}, 51), TVM::NoPermission);
    EXPECT_EQ(TVM::WriteRefusal({1, 12}, 51), TVM::NoClubPermission);
    EXPECT_EQ(TVM::WriteRefusal({1, 11}, 700), QString());
    s.SetDeniedRolesUI(QString());
    s.SetDeniedClubsUI(QString(), 0);
    s.LoadClubList(TClubListAnswer{});
}

// A new view model starts with valid choices, and each id must agree with the text shown for it.
TEST(NotAccRules, ChoicesStartAndChange) {
    TVM vm;
    EXPECT_EQ(vm.GetEntityActionId(), 5);
    EXPECT_EQ(vm.EntityActionText(), QStringLiteral("Nota interna"));
    EXPECT_EQ(vm.GetBlockTypeEnumBinding(), 1);
    EXPECT_EQ(vm.BlockTypeText(), QStringLiteral("Entradas"));
    EXPECT_EQ(vm.GetWarningId(), 0);
    const TEnumForBinding sms(1, QStringLiteral("Contacto SMS"));
    vm.SetEntityActionId(&sms);
    // Null leaves the action at 1, unlike the predefined note below, where null clears the choice
    // to 0.
    vm.SetEntityActionId(nullptr);
    EXPECT_EQ(vm.GetEntityActionId(), 1);
    TWarning w;
    w.SetId(4);
    w.SetDescription(QStringLiteral("Cacifo atribuído"));
    vm.SetWarning(&w);
    EXPECT_EQ(vm.GetWarningId(), 4);
    EXPECT_EQ(vm.WarningText(), QStringLiteral("Cacifo atribuído"));
    vm.SetWarning(nullptr);
    EXPECT_EQ(vm.GetWarningId(), 0);
    // Without a person: an empty list and no call.
    int count = -1;
    // The count starts at -1 to tell a callback that never ran from one that reported 0. It is
    // read right after the call, so the callback must run before LoadAccNotList returns.
    vm.LoadAccNotList(true, TNotesTabMode::AccessAndComments, [&](int aCount) { count = aCount; }, {});
    EXPECT_EQ(count, 0);
    // In Fatal mode a model that breaks Qt's item model rules aborts the run instead of only
    // logging.
    QAbstractItemModelTester tester(vm.pbsNotifyList(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(vm.pbsNotifyList()->rowCount(), 0);
}
