// The timetable's wrappers and view-model rules, headless: the texts of a
// daily class, a booking and an enrolment, the schedule wrapper's links,
// the working copy, the duplicate, the filters' schedule type and default
// season, the planner item's texts, and the occupation levels kept joined.

#include "DB.Schema.h"
#include "DaiClaDecor.h"
#include "SchCEntDecor.h"
#include "SchClasDecor.h"
#include "ViewModel.OccupatCRUD.h"
#include "ViewModel.SchClasCRUDV2.h"
#include "ViewModel.SchClasSearchV2.h"

#include <gtest/gtest.h>

namespace {

// A time on 5 March 2024, a fixed Tuesday, so that date texts can be compared word for word.
TDateTime SchRulesAt(int aHour, int aMinute) { return TDateTime::EncodeDateTime(2024, 3, 5, aHour, aMinute); }

TEST(SchedulesDecor, TheExceptionTextOfADailyClass) {
    TTrainer ana;
    ana.SetName(QStringLiteral("Ana"));
    // Text and CanceledFlag are separate columns because they follow different rules: the text
    // needs a value of exactly 1, while the flag takes 2 as cancelled as well.
    const struct {
        int Canceled, Substitution;
        bool WithTrainer;
        const char* Text;
        bool CanceledFlag;
    } cases[] = {
        {1, 0, true, "Aula Cancelada", true},
        {1, 1, true, "Aula Cancelada e Substituição: Ana (18:00 - 18:50)", true},
        {0, 1, true, "Substituição: Ana (18:00 - 18:50)", false},
        {0, 1, false, "Substituição:  (18:00 - 18:50)", false},
        {0, 0, true, "", false},
        {2, 0, true, "", true},  // a flag of 2 is no cancellation in the text, yet reads cancelled
        {0, 2, true, "", false},
    };
    for (const auto& c : cases) {
        TDaiCla d;
        d.SetId(5000000000LL);  // beyond 32 bits
        d.SetClassStart(SchRulesAt(18, 0));
        d.SetClassEnd(SchRulesAt(18, 50));
        d.SetCanceled(c.Canceled);
        d.SetSubstitution(c.Substitution);
        // Without a trainer the name is an empty text between its two spaces, hence the double
        // space in the expected row.
        if (c.WithTrainer) d.SetTrainerId(&ana);
        TDaiClaDecor decor(&d, nullptr);
        // The expected texts hold accented letters, so they are read as UTF-8; fromLatin1 would
        // garble them.
        EXPECT_EQ(decor.ExceptionDescriptionV2(), QString::fromUtf8(c.Text)) << c.Canceled << "/" << c.Substitution;
        EXPECT_EQ(decor.Canceled(), c.CanceledFlag);
        EXPECT_EQ(decor.ClassDate(), QStringLiteral("05-03-2024"));
        EXPECT_EQ(decor.DaiClaId(), 5000000000LL) << "ids stay 64-bit";
    }
}

TEST(SchedulesDecor, ContactLinesTakeNumbersOfMoreThanEightCharacters) {
    // A number needs at least nine characters: 912345678 is shown, 21345678 with eight is left
    // out. Those that pass are joined in the order cell, phone, second phone, and when none passes
    // the line ends in dots.
    const struct {
        const char *Cell, *Phone, *Phone2, *Line;
    } cases[] = {
        {"912345678", "21345678", nullptr, "Contactos: 912345678"},
        {nullptr, nullptr, "213456789", "Contactos: 213456789"},
        {"1234", "12345678", nullptr, "Contactos:..."},
        {"912345678", "213456789", "934567890", "Contactos: 912345678 | 213456789 | 934567890"},
    };
    for (const auto& c : cases) {
        // A null in the table leaves that number unset on the member, so unset numbers are covered
        // along with short ones.
        TMember m;
        m.SetName(QStringLiteral("Rita Sousa"));
        if (c.Cell) m.SetCellPhone(QString::fromLatin1(c.Cell));
        if (c.Phone) m.SetPhone(QString::fromLatin1(c.Phone));
        if (c.Phone2) m.SetPhone2(QString::fromLatin1(c.Phone2));
        TDaiClaP booking;
        booking.SetEntityId(&m);
        EXPECT_EQ(TDaiClaPDecor(&booking, nullptr).MemberPhone(), QString::fromLatin1(c.Line));
        // The enrolment's wrapper must give the same line as the booking's for the same member.
        TSchCEnt enrolment;
        enrolment.SetEntityId(&m);
        EXPECT_EQ(TSchCEntDecor(&enrolment, nullptr).MemberPhone(), QString::fromLatin1(c.Line));
    }
    // A booking without a participant: the wrapper must answer with an empty name and the line
    // without numbers, not follow the missing link.
    TDaiClaP nobody;
    TDaiClaPDecor none(&nobody, nullptr);
    EXPECT_EQ(none.MemberName(), QString());
    EXPECT_EQ(none.MemberPhone(), QStringLiteral("Contactos:..."));
}

TEST(SchedulesDecor, TheEnrolmentTextsOfTheScheduleEnrolledIn) {
    TTrainer t;
    // Three names on purpose: the titles below show the first and the last, Bruno Treinador.
    t.SetName(QStringLiteral("Bruno Miguel Treinador"));
    TClassX pilates;
    pilates.SetDescription(QStringLiteral("Pilates"));
    TSeason season;
    season.SetDescription(QStringLiteral("Época 2025/2026"));
    TClassDt group;
    group.SetShortDesc(QStringLiteral("TA"));
    TSchClas s;
    s.SetId(7);
    s.SetDayWkId(2);
    s.SetClassStart(TDateTime::FromTime(9, 0));
    s.SetClassEnd(TDateTime::FromTime(9, 50));
    // Disabled, which only the title with the active mark shows, as (INATIVO) in front.
    s.SetEnabled(0);
    s.SetTrainerId(&t);
    s.SetClassXId(&pilates);
    s.SetSeasonId(&season);
    TMember m;
    m.SetId(42);
    m.SetName(QStringLiteral("Rita Sousa"));
    m.SetCustomCod(QStringLiteral("S0042"));
    TSchCEnt e;
    e.SetSchClasId(&s);
    e.SetEntityId(&m);
    // The wrapper reads the records at each call. The changes made to s and pilates further down
    // therefore show through this same d, and the records must outlive it.
    TSchCEntDecor d(&e, nullptr);
    EXPECT_EQ(d.SchClasId(), 7);
    EXPECT_EQ(d.MemberId(), 42);
    EXPECT_EQ(d.MemberNameAndCod(), QStringLiteral("S0042 Rita Sousa"));
    EXPECT_EQ(d.SchCEntTitle(), QStringLiteral("Pilates - Bruno Treinador"));
    EXPECT_EQ(d.SchCEntTitleWithActive(), QStringLiteral("(INATIVO) Pilates - Bruno Treinador"));
    EXPECT_EQ(d.SchCEntGroupHeader(), QStringLiteral("Época 2025/2026"));
    // Weekday 2 appears as SEG in the detail and as segunda in the description.
    EXPECT_EQ(d.SchCEntDetail(), QStringLiteral("SEG | 09:00 - 09:50"));
    EXPECT_EQ(d.SchDescription(), QStringLiteral("segunda: 09:00 - 09:50"));
    // The class group's short text goes in front of both texts, with its own separator; without a
    // group, neither is there.
    s.SetClassDtId(&group);
    EXPECT_EQ(d.SchCEntDetail(), QStringLiteral("TA | SEG | 09:00 - 09:50"));
    EXPECT_EQ(d.SchDescription(), QStringLiteral("TA | segunda: 09:00 - 09:50"));
    // The modality's colour: its own when set, else its initials' (the same every time).
    const QColor initials = d.SchCEntClassXDisplayColor();
    EXPECT_TRUE(initials.isValid());
    EXPECT_EQ(initials.alpha(), 255);
    // A second wrapper over the same enrolment must agree, so the colour depends on the records
    // and not on the wrapper.
    EXPECT_EQ(TSchCEntDecor(&e, nullptr).SchCEntClassXDisplayColor(), initials);
    pilates.SetDisplayColor(QStringLiteral("#E53935"));
    EXPECT_EQ(d.SchCEntClassXDisplayColor(), QColor(0xE5, 0x39, 0x35));
    // Without a modality the title must lose the dash along with the description.
    s.SetClassXId(nullptr);
    EXPECT_EQ(d.SchCEntTitle(), QStringLiteral("Bruno Treinador")) << "the name alone without modality";
    EXPECT_EQ(d.ClassXDescription(), QString());

    // Neither schedule nor member is linked, so each text has to come out empty instead of reading
    // through a null link.
    TSchCEnt bare;
    TSchCEntDecor empty(&bare, nullptr);
    for (const QString& text : {empty.SchCEntTitle(), empty.SchCEntDetail(), empty.SchDescription(), empty.SchCEntGroupHeader(), empty.MemberName()})
        EXPECT_TRUE(text.isEmpty());
}

TEST(SchedulesDecor, TheScheduleWrapperMakesBareLinksAndClearsTheClassGroup) {
    TSchClas s;
    s.SetDayWkId(4);
    TSchClasDecor d(&s, nullptr);
    EXPECT_EQ(d.DayWkIdDescription(), QStringLiteral("quarta"));
    // A missing link reads as id 0, the same value that means no link when it is set.
    EXPECT_EQ(d.TrainerId(), 0);
    EXPECT_EQ(d.StudioDescription(), QString());
    EXPECT_EQ(d.DisplayColor(), QColor(0x80, 0x80, 0x80)) << "grey without a modality";
    // The schedule has no trainer yet, so setting the id makes the trainer record that the name
    // then goes into.
    d.SetTrainerId(12);
    d.SetTrainerName(QStringLiteral("Carla"));
    ASSERT_NE(s.TrainerId(), nullptr);
    EXPECT_EQ(s.TrainerId()->Id(), 12);
    EXPECT_EQ(d.TrainerName(), QStringLiteral("Carla"));
    // With no studio there is nowhere to keep the studio's club, so the value is dropped and 0 is
    // read back. Set the studio first: after SetStudioId(8) the same call keeps the 3.
    d.SetStudioClubId(3);
    EXPECT_EQ(d.StudioClubId(), 0) << "only while a studio is linked";
    d.SetStudioId(8);
    d.SetStudioClubId(3);
    EXPECT_EQ(d.StudioClubId(), 3);
    d.SetClassDtId(5);
    d.SetClassDtDescription(QStringLiteral("Turma A"));
    EXPECT_EQ(d.ClassDtDescription(), QStringLiteral("Turma A"));
    // Id 0 takes the whole link away, description included, so the schedule holds a null and not a
    // record with id 0.
    d.SetClassDtId(0);
    EXPECT_EQ(s.ClassDtId(), nullptr) << "a class group of id 0 is no link at all";
    EXPECT_EQ(d.StateObj(), TStateObj::Unchanged) << "the setters do not change the state";
    // Like the trainer's id, a colour set without a modality makes the modality record that holds
    // it.
    d.SetDisplayColor(QColor(0x11, 0x22, 0x33));
    ASSERT_NE(s.ClassXId(), nullptr);
    EXPECT_EQ(d.DisplayColor(), QColor(0x11, 0x22, 0x33));
    // The online address stays while "Aula Online" is off.
    d.SetLink(QStringLiteral("https://meet.exemplo.pt/x"));
    // Turning the option off must not lose the address, so that turning it on again can show it.
    d.SetOnlineLink(false);
    EXPECT_EQ(d.Link(), QStringLiteral("https://meet.exemplo.pt/x"));
}

TEST(SchedulesEditorRules, TheWorkingCopyIsBareCarriesTheVersionAndDuplicatesAfterItself) {
    TTrainer t;
    t.SetId(3);
    t.SetName(QStringLiteral("Bruno Treinador"));
    // Set only to prove that it is not carried over: the copy's trainer holds the id and the name,
    // and its e-mail stays empty.
    t.SetEmail(QStringLiteral("b@exemplo.pt"));
    TSchClas source;
    source.SetId(99);
    source.SetDayWkId(3);
    source.SetClassStart(TDateTime::FromTime(10, 0));
    source.SetClassEnd(TDateTime::FromTime(10, 50));
    source.SetAvailability(14);
    source.SetValueForLowOccupation(12.5);
    source.SetRecVersion(TDateTime::EncodeDateTime(2026, 1, 5, 9, 0));
    source.SetTrainerId(&t);
    TViewModelSchClasCRUDV2 vm;
    vm.LoadSchClas(&source);
    // Points at the model's own record. The setters and the duplicate change that record in place,
    // so copy shows their results; it is not used after the next LoadSchClas.
    TSchClas* copy = vm.SchClas();
    ASSERT_NE(copy, &source);
    EXPECT_EQ(copy->RecVersion(), source.RecVersion()) << "a stale save can be refused";
    ASSERT_NE(copy->TrainerId(), nullptr);
    EXPECT_NE(copy->TrainerId(), &t);
    EXPECT_EQ(copy->TrainerId()->Name(), t.Name());
    EXPECT_TRUE(copy->TrainerId()->Email().ValueOrDefault().isEmpty()) << "a bare link: id and text";

    vm.SetClassDt(0, QString());
    EXPECT_EQ(copy->ClassDtId(), nullptr);
    // The trainer changes on the working copy only. Had the link been shared with the source, the
    // source's trainer would now have id 4.
    vm.SetTrainer(4, QStringLiteral("Carla"));
    EXPECT_EQ(source.TrainerId()->Id(), 3) << "the source stays as it was";

    EXPECT_EQ(vm.DuplicateRefusal(), QString());
    // The copy starts where the schedule ends and keeps its length: 10:00 to 10:50 is 50 minutes,
    // so it runs from 10:50 to 11:40.
    EXPECT_EQ(vm.DuplicateQuestion(), QStringLiteral("Será inserida uma cópia deste horário para o período das 10:50 às 11:40\r\nQuer continuar?"));
    vm.DuplicateSchClas();
    // Id 0 marks the duplicate as a schedule not yet saved, while the weekday, the places and the
    // value for low occupation stay.
    EXPECT_EQ(copy->Id(), 0);
    EXPECT_EQ(copy->ClassStart().Time(), QTime(10, 50));
    EXPECT_EQ(copy->ClassEnd().Time(), QTime(11, 40));
    EXPECT_EQ(copy->DayWkId(), 3);
    EXPECT_EQ(copy->Availability(), 14);
    EXPECT_DOUBLE_EQ(copy->ValueForLowOccupation(), 12.5);

    // A copy that would end at or after midnight is refused before the question.
    for (const auto& [from, to, refused] : std::initializer_list<std::tuple<QTime, QTime, bool>>{
             {QTime(23, 0), QTime(23, 40), true}, {QTime(22, 0), QTime(23, 0), true}, {QTime(21, 0), QTime(22, 0), false}}) {
        // From 23:00 to 23:40 the copy would end at 00:20, and from 22:00 to 23:00 exactly at
        // midnight: both are refused. From 21:00 to 22:00 it ends at 23:00 and is allowed.
        source.SetClassStart(TDateTime::FromTime(from));
        source.SetClassEnd(TDateTime::FromTime(to));
        vm.LoadSchClas(&source);
        EXPECT_EQ(vm.DuplicateRefusal().isEmpty(), !refused) << from.toString().toStdString();
        if (refused) {
            EXPECT_EQ(vm.DuplicateRefusal(), QStringLiteral("A cópia terminaria depois das 24:00, não é possível duplicar."));
        }
    }

    // A schedule never saved is not deleted: no server call, no message.
    bool answered = false;
    // The callback has to run before DeleteSchClas returns, since answered is checked straight
    // after it without any wait.
    vm.DeleteSchClas(0, [&](bool aSuccess, const QString& aMessage) {
        answered = true;
        EXPECT_FALSE(aSuccess);
        EXPECT_TRUE(aMessage.isEmpty());
    });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(vm.Tasks().IsBusy());
    // No substitute trainer: refused here.
    QString refusal;
    // The missing trainer is caught before any task starts, so the refusal too is there as soon as
    // the call returns.
    vm.AddDailyClassException(TViewModelSchClasCRUDV2::kNoTrainer, QDate(2026, 1, 5), QTime(9, 0), QTime(9, 50),
                              [&](bool, const QString& aMessage) { refusal = aMessage; });
    EXPECT_EQ(refusal, QStringLiteral("Selecione um professor"));
    EXPECT_FALSE(vm.Tasks().IsBusy());
}

TEST(SchedulesListRules, ScheduleTypeDefaultSeasonItemTextsAndNewSchedules) {
    TViewModelSchClasSearchV2 vm;
    // Both kinds ticked and none ticked give two different numbers, so the search can tell the two
    // cases apart.
    const struct {
        bool Presential, Online;
        qint64 Type;
    } types[] = {{true, true, -9999999}, {true, false, 0}, {false, true, 1}, {false, false, -9999997}};
    for (const auto& c : types) {
        vm.Presential = c.Presential;
        vm.Online = c.Online;
        EXPECT_EQ(vm.ScheduleType(), c.Type);
    }

    using TRow = TViewModelSchClasSearchV2::TSeasonRow;
    // B stands before A with the same dates, so neither the order of the list nor the start alone
    // would lead to id 2; the description has to decide.
    QList<TRow> seasons{{3, QStringLiteral("B"), TDateTime::FromDate(2025, 9, 1), TDateTime::FromDate(2026, 8, 31)},
                        {2, QStringLiteral("A"), TDateTime::FromDate(2025, 9, 1), TDateTime::FromDate(2026, 8, 31)},
                        {1, QStringLiteral("Velha"), TDateTime::FromDate(2024, 9, 1), TDateTime::FromDate(2025, 8, 31)}};
    const TRow* d = TViewModelSchClasSearchV2::DefaultSeason(seasons, QDate(2026, 1, 5));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Id, 2) << "same start: by description";
    EXPECT_EQ(TViewModelSchClasSearchV2::DefaultSeason(seasons, QDate(2026, 8, 31))->Id, 2) << "the last day counts";
    // A day outside every season gives null, which callers must check before they read an id.
    EXPECT_EQ(TViewModelSchClasSearchV2::DefaultSeason(seasons, QDate(2027, 1, 1)), nullptr);

    TTrainer t;
    // The markup inside the name must not reach the item: the middle name goes with its tags, and
    // only Gabriel Silva is left.
    t.SetName(QStringLiteral("Gabriel <b>Antigo</b> Silva"));
    t.SetDisabled(1);
    TClassDt g;
    g.SetShortDesc(QStringLiteral("A&B"));
    TSchClas s;
    s.SetTrainerId(&t);
    // The second argument is the number in front. Without a class group the trainer follows it
    // directly, and a disabled trainer gets the mark in markup of the program's own.
    EXPECT_EQ(TViewModelSchClasSearchV2::ItemText(s, 4),
              QStringLiteral("4 | Gabriel Silva <b><i><font color=\"#FFFFFF\">Prof. Inativo.</font></i></b>"));
    s.SetClassDtId(&g);
    t.SetDisabled(0);
    // Once set, the second name is shown in place of the first and last names.
    t.SetName2(QStringLiteral("Gabi <x>"));
    // The planner draws these texts as markup, so A&B must become A&amp;B; unescaped, the <x>
    // would be taken for a tag.
    EXPECT_EQ(TViewModelSchClasSearchV2::ItemText(s, 0), QStringLiteral("0 | A&amp;B - Gabi &lt;x&gt;")) << "record texts escaped";

    // The filters fill in the links of a new schedule, but only when they name a real record:
    // Inativos and an id of 0 do not, studio 8 does.
    vm.Trainer = {TViewModelSchClasSearchV2::kInactive, QStringLiteral("Inativos")};
    vm.Studio = {8, QStringLiteral("Estúdio 1")};
    vm.ClassDt = {0, QString()};
    TSchClas* fresh = vm.NewSchClas(3, SchRulesAt(9, 0), SchRulesAt(10, 0));
    EXPECT_EQ(fresh->Id(), 0);
    EXPECT_EQ(fresh->Enabled(), 1);
    EXPECT_EQ(fresh->TrainerId(), nullptr) << "no link from \"Inativos\"";
    EXPECT_EQ(fresh->ClassDtId(), nullptr) << "no link from an id of 0";
    ASSERT_NE(fresh->StudioId(), nullptr);
    EXPECT_EQ(fresh->StudioId()->Id(), 8);
    // Weekdays count from Sunday as 1 to Saturday as 7, unlike Qt's dayOfWeek, where Monday is 1.
    EXPECT_EQ(TViewModelSchClasSearchV2::DayWkIdOf(TDateTime::FromDate(2026, 1, 11)), 1) << "Sunday";
    EXPECT_EQ(TViewModelSchClasSearchV2::DayWkIdOf(TDateTime::FromDate(2026, 1, 5)), 2) << "Monday";
}

TEST(SchedulesOccupationRules, LevelsStayJoinedAndRoundHalfToEven) {
    using V = TViewModelOccupatCRUD;
    V vm;
    // 0-20, 20-40, 40-60, 60-80, 80-100.
    for (int level = V::VeryHigh; level <= V::VeryLow; ++level) vm.SetRange(level, (4 - level) * 20, (5 - level) * 20);
    // The low level's end goes from 40 to 55 and takes the moderate level's start with it, so no
    // gap or overlap appears; the moderate end stays at 60.
    vm.SetUpper(V::Low, 55);
    EXPECT_DOUBLE_EQ(vm.Range(V::Moderate).Lower, 55);
    EXPECT_DOUBLE_EQ(vm.Range(V::Moderate).Upper, 60);
    // The low level runs from 20 to 55 here, so an end of 10 lies under its own start. The start
    // drops to 10 and the very low level's end with it.
    vm.SetUpper(V::Low, 10);
    EXPECT_DOUBLE_EQ(vm.Range(V::Low).Lower, 10) << "the low level's start follows it down";
    EXPECT_DOUBLE_EQ(vm.Range(V::VeryLow).Upper, 10) << "and the very low level's end";
    // The top level's start rises from 80 to 90, and its end stays at 100.
    vm.SetUpper(V::High, 90);
    EXPECT_DOUBLE_EQ(vm.Range(V::VeryHigh).Lower, 90);
    EXPECT_DOUBLE_EQ(vm.Range(V::VeryHigh).Upper, 100);
    // The high level runs from 60 to 90 at this point. A moderate end of 95 passes it whole, so it
    // shrinks to 95 - 95 and pushes the top level's start to 95.
    vm.SetUpper(V::Moderate, 95);
    EXPECT_DOUBLE_EQ(vm.Range(V::High).Lower, 95);
    EXPECT_DOUBLE_EQ(vm.Range(V::High).Upper, 95) << "a level's end under its new start follows it";
    EXPECT_DOUBLE_EQ(vm.Range(V::VeryHigh).Lower, 95);
    // From the lowest level up, the upper values are now 10, 10, 95, 95 and 100: equal neighbours
    // still count as rising.
    EXPECT_EQ(vm.CheckLevels(), QString());

    // SetRange takes the values as given and moves no neighbour, which is how a level can be put
    // upside down here.
    vm.SetRange(V::Low, 40, 30);
    EXPECT_DOUBLE_EQ(vm.Width(V::Low), 0) << "a level upside down draws no column";
    EXPECT_EQ(vm.CheckLevels(), QString()) << "the rows are made from the upper values, which still rise";
    // The moderate end of 20 is now below the low level's 30, so the upper values no longer rise
    // and the check refuses them.
    vm.SetRange(V::Moderate, 30, 20);
    EXPECT_EQ(vm.CheckLevels(), QStringLiteral("Os níveis de ocupação têm de estar por ordem crescente, entre 0 e 100."));

    // Eighths are exact in binary, so both values are true ties: 12.125 goes down to the even
    // 12.12 and 12.375 up to the even 12.38.
    EXPECT_DOUBLE_EQ(V::RoundPerc(12.125), 12.12);
    EXPECT_DOUBLE_EQ(V::RoundPerc(12.375), 12.38);
    V rows;
    for (int level = V::VeryHigh; level <= V::VeryLow; ++level) rows.SetRange(level, 0, 0);
    rows.SetUpper(V::High, 80);
    rows.SetUpper(V::Moderate, 60);
    rows.SetUpper(V::Low, 40);
    // A tie on purpose: it is rounded to 20.12 both as the end of the very low level and as the
    // start of the low one, so the rows still meet.
    rows.SetUpper(V::VeryLow, 20.125);
    // Each row starts at the upper value of the level below it. The lowest starts at 0 and the
    // highest ends at 100, although no call here sets that 100.
    const struct {
        int Level;
        double Start, End;
    } expected[] = {{V::VeryHigh, 80, 100}, {V::High, 60, 80}, {V::Moderate, 40, 60}, {V::Low, 20.12, 40}, {V::VeryLow, 0, 20.12}};
    for (const auto& e : expected) {
        TOccupatRow r;
        r.OccupationId = e.Level;
        // The level is chosen by the row's OccupationId, and the result is a new row with its
        // start and end filled in.
        const TOccupatRow out = rows.RowFor(r);
        EXPECT_DOUBLE_EQ(out.Start, e.Start) << e.Level;
        EXPECT_DOUBLE_EQ(out.End, e.End) << e.Level;
    }
    // No rows held: nothing is sent.
    QString message;
    // The message is read right after the call, so with no rows the callback must run before
    // SaveOccupat returns.
    rows.SaveOccupat([&](const QString& aMessage, bool) { message = aMessage; });
    EXPECT_EQ(message, QStringLiteral("Ocorreu um erro na gravação!"));
}

}  // namespace
