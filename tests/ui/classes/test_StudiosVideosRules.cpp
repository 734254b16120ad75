// Studios, closing days and class videos without a server: the required
// fields, the wrappers' date, time, colour and position rules, the closing
// day as it is sent, and the list cells.

#include "ArchGrpDecor.h"
#include "ArchiveDecor.h"
#include "ClosDayDecor.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.ArchGrp.Search.h"
#include "ViewModel.Archive.Search.h"
#include "ViewModel.ClosDay.CRUD.h"
#include "ViewModel.Studio.CRUD.h"

#include <gtest/gtest.h>

namespace {

// The validation text starts with this, and each missing field's label follows on a line of its
// own. With nothing missing the whole text stays empty, without this heading.
const QString kRequired = QStringLiteral("Campos de preenchimento obrigatório: ");

// Checks where a new studio gets its club, and then which combinations of description and club the
// validation lets through.
TEST(StudioRules, RequiredFieldsAndTheCurrentClub) {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    // The club has to be in the settings before NewStudio runs, because that is when it is taken
    // over.
    settings.SetClubId(7);
    settings.SetClubName(QStringLiteral("Clube Centro"));
    TViewModelStudioCRUD vm;
    vm.NewStudio();
    ASSERT_NE(vm.Studio(), nullptr);
    EXPECT_EQ(vm.Studio()->Id(), 0);
    EXPECT_EQ(vm.ClubDesc(), QStringLiteral("Clube Centro")) << "a new studio is of the current club";
    EXPECT_EQ(vm.GetClubId(), 7);

    struct TCase {
        QString Description;
        qint64 ClubId;  // -1: no club link
        QString Expected;
    };
    // Both a missing link and a club with id 0 count as no club, and a description of blanks
    // counts as empty. The blanks with club 3 therefore report only Designação, while an empty
    // description without a link reports both labels, description first.
    const TCase cases[] = {
        {QString(), -1, kRequired + QStringLiteral("\r\nDesignação\r\nClube")},
        {QStringLiteral("Estúdio 2"), -1, kRequired + QStringLiteral("\r\nClube")},
        {QStringLiteral("Estúdio 2"), 0, kRequired + QStringLiteral("\r\nClube")},
        {QStringLiteral("  "), 3, kRequired + QStringLiteral("\r\nDesignação")},
        {QStringLiteral("Estúdio 2"), 3, QString()},
    };
    for (const TCase& c : cases) {
        TStudio s;
        s.SetDescription(c.Description);
        TClub club;
        club.SetId(c.ClubId);
        // For -1 the link is never set, which keeps a studio without a club apart from one whose
        // club has id 0.
        if (c.ClubId >= 0) s.SetClubId(&club);
        vm.SetStudio(&s);
        QString text;
        // The result and the text must agree: true goes with an empty text, false with the list of
        // labels.
        EXPECT_EQ(vm.ValidateRequiredColunms(text), c.Expected.isEmpty()) << c.Description.toStdString();
        EXPECT_EQ(text, c.Expected);
        if (c.ClubId < 0) {
            EXPECT_EQ(vm.GetClubId(), -9999997) << "no club selects nothing in the list";
        }
    }
}

// Covers the values a new day starts with, what the schedule choice changes, and how the club link
// is prepared for sending.
TEST(ClosDayRules, NewDayAndWhatIsSent) {
    // The defaults are derived from the current time, so the clock is fixed. From 10:15 on 5
    // January the start falls back to 00:00 and the end moves to 23:59:59.999, which closes the
    // whole day.
    TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); });
    TViewModelClosDayCRUD vm;
    vm.NewClosDay();
    const TClosDay* d = vm.ClosDay();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Id(), 0);
    EXPECT_EQ(d->Enabled(), 1);
    EXPECT_EQ(d->CloseTyId(), 0);
    EXPECT_EQ(d->StartClosed(), TDateTime::EncodeDateTime(2026, 1, 5));
    EXPECT_EQ(d->EndClosed(), TDateTime::EncodeDateTime(2026, 1, 5, 23, 59, 59, 999));
    // No club link means every club, which the wrapper shows as a name although the record holds
    // nothing.
    EXPECT_EQ(d->ClubId(), nullptr);
    EXPECT_EQ(vm.ClosDayDecor()->ClubName(), QStringLiteral("Todos os Clubes"));
    EXPECT_EQ(vm.ClosDayDecor()->CloseTyDesc(), QStringLiteral("Único"));
    EXPECT_EQ(vm.ClosDayDecor()->EnabledDesc(), QStringLiteral("Encerrado"));
    EXPECT_TRUE(vm.PeriodVisible());
    QString text;
    EXPECT_FALSE(vm.ValidateRequiredColunms(text));
    // Here the text ends with a line break after the label, unlike the studio's text, so the two
    // cannot be compared with the same ending.
    EXPECT_EQ(text, kRequired + QStringLiteral("\r\nDesignação\r\n"));

    // "Aberto todo o dia" hides the period and keeps its dates.
    TEnumForBinding open(0, QStringLiteral("Aberto todo o dia"), QString(), QStringLiteral("TCloseDaySchedule"));
    vm.SetCloseDaySchedule(&open);
    EXPECT_FALSE(vm.PeriodVisible());
    EXPECT_EQ(vm.ClosDay()->StartClosed(), TDateTime::EncodeDateTime(2026, 1, 5));

    // "Todos os clubes" and a club without id are sent as no club link.
    for (qint64 id : {qint64(-9999999), qint64(0)}) {
        TClosDay day;
        TClub club;
        club.SetId(id);
        day.SetClubId(&club);
        // PrepareForSave changes the record it is given, so the link is gone from the day itself
        // and not just from what is sent.
        TViewModelClosDayCRUD::PrepareForSave(day);
        EXPECT_EQ(day.ClubId(), nullptr) << id;
    }
    TClosDay day;
    TClub club;
    club.SetId(4);
    day.SetClubId(&club);
    TViewModelClosDayCRUD::PrepareForSave(day);
    // A club with a real id passes through untouched: it is still the same object, not a copy.
    EXPECT_EQ(day.ClubId(), &club);
    // The clock is shared by the whole program, so the fixed time must not be left in place for
    // later tests.
    TDateTime::SetClock({});
}

// The date and the time of one stored value are edited in separate fields, so each setter must
// take only its own part from the value it receives and leave the other as stored.
TEST(ClosDayRules, DateAndTimeEditsKeepTheOtherPart) {
    TClosDay day;
    day.SetStartClosed(TDateTime::EncodeDateTime(2026, 3, 2, 14, 30));
    day.SetEndClosed(TDateTime::EncodeDateTime(2026, 3, 2, 23, 0));
    TClosDayDecor decor(&day, nullptr);
    // The 00:00 that comes with the new date is ignored: 2 March 14:30 becomes 9 April 14:30.
    decor.SetStartClosed(QDateTime(QDate(2026, 4, 9), QTime(0, 0)));
    EXPECT_EQ(day.StartClosed(), TDateTime::EncodeDateTime(2026, 4, 9, 14, 30)) << "a date keeps the time";
    // The year 2000 date is only a carrier for the time, so 23:00 becomes 18:45 and 2 March stays.
    decor.SetEndClosedTime(QDateTime(QDate(2000, 1, 1), QTime(18, 45)));
    EXPECT_EQ(day.EndClosed(), TDateTime::EncodeDateTime(2026, 3, 2, 18, 45)) << "a time keeps the date";
    // The day has no club yet, so setting the name has to create the link as well.
    decor.SetClubName(QStringLiteral("Clube Norte"));
    ASSERT_NE(day.ClubId(), nullptr);
    EXPECT_EQ(decor.ClubName(), QStringLiteral("Clube Norte"));
    decor.ClearClub();
    EXPECT_EQ(decor.ClubName(), QStringLiteral("Todos os Clubes"));
}

TEST(VideoRules, CategoryColourAndPosition) {
    TArchGrp g;
    g.SetTitle(QStringLiteral("Treino em casa"));
    TArchGrpDecor decor(&g, nullptr);
    // No colour stored: the colour of the name's initials.
    const QColor initials =
        QColor::fromRgba(TSysVarSettingsVantor::GetColor(TSysVarSettingsVantor::GetFirstLastLetter(QStringLiteral("Treino em casa"))));
    EXPECT_EQ(decor.Color(), initials);
    // The colour from the initials is for display only. Writing it into the record on reading
    // would turn it into a stored choice.
    EXPECT_EQ(g.Color(), QString()) << "reading keeps the empty colour";
    decor.SetColor(QColor::fromRgba(TArchGrpDecor::Palette().front()));
    EXPECT_EQ(g.Color(), QStringLiteral("#FFC70039"));
    EXPECT_LE(g.Color().size(), 10);
    EXPECT_EQ(TArchGrpDecor::Palette().size(), 16);
    // Only digits count and at most three are kept: "1a2" gives 12, "12345" is cut to 123, and
    // empty text gives 0.
    for (const auto& [typed, order] : std::initializer_list<std::pair<const char*, int>>{{"12", 12}, {"1a2", 12}, {"12345", 123}, {"", 0}}) {
        decor.SetArchGrpOrderText(QString::fromLatin1(typed));
        EXPECT_EQ(g.ArchGrpOrder(), order) << typed;
    }
}

TEST(VideoRules, VideoDateAndCategory) {
    TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); });
    TArchive a;
    TArchiveDecor decor(&a, nullptr);
    // The time of day is dropped, so the fixed 10:15 shows as midnight. The date is only shown
    // here, while the next call, with an invalid date, stores it.
    EXPECT_EQ(decor.Pubdate(), QDateTime(QDate(2026, 1, 5), QTime(0, 0))) << "no date shows today";
    decor.SetPubdate(QDateTime());
    EXPECT_EQ(a.PubDate(), TDateTime::EncodeDateTime(2026, 1, 5)) << "clearing the date stores today";
    decor.SetPubdate(QDateTime(QDate(2025, 12, 1), QTime(0, 0)));
    EXPECT_EQ(a.PubDate(), TDateTime::EncodeDateTime(2025, 12, 1));
    EXPECT_EQ(decor.ArchGrpId(), 0);
    // The video starts without a category, so setting the id creates the linked record, and the
    // description is then read back through the same wrapper.
    decor.SetArchGrpId(12);
    decor.SetArchGrpDesc(QStringLiteral("Yoga"));
    ASSERT_NE(a.ArchGrpId(), nullptr);
    EXPECT_EQ(a.ArchGrpId()->Id(), 12);
    EXPECT_EQ(decor.ArchGrpDesc(), QStringLiteral("Yoga"));
    TDateTime::SetClock({});
}

TEST(VideoRules, ListCells) {
    // The link carries the id, 12, while the visible text uses the other number, 3. For videos the
    // id serves as both.
    EXPECT_EQ(TViewModelArchGrpSearch::IdLink(12, 3, QStringLiteral("#0000FF")),
              QStringLiteral("<a href=\"12\"><font color=\"#0000FF\">CAT3</font></a>"));
    EXPECT_EQ(TViewModelArchiveSearch::IdLink(12, QStringLiteral("#0000FF")),
              QStringLiteral("<a href=\"12\"><font color=\"#0000FF\">VID12</font></a>"));
    // Titles and addresses are text, never markup.
    EXPECT_EQ(TViewModelArchGrpSearch::TitleWithColor(QStringLiteral("#FFC70039"), QStringLiteral("<b>Yoga</b>")),
              QStringLiteral("<IMG src=\"#FFC70039\">&nbsp;&nbsp;&nbsp;&lt;b&gt;Yoga&lt;/b&gt;"));
    // The address is escaped both in the link and in the visible text. An unescaped quote would
    // end the href attribute early and spoil the cell.
    EXPECT_EQ(TViewModelArchiveSearch::LinkCalc(QStringLiteral("https://v.pt/a?x=1&y=\"2\""), QStringLiteral("#0000FF")),
              QStringLiteral("<a href=\"https://v.pt/a?x=1&amp;y=&quot;2&quot;\"><font color=\"#0000FF\">"
                             "https://v.pt/a?x=1&amp;y=&quot;2&quot;</font></a>"));
    // One dot per colour.
    const QString a = TViewModelArchGrpSearch::ColorPicture(QColor(0xC7, 0x00, 0x39));
    // Asking again for an equal colour must give the very same text, so the result may depend on
    // nothing but the colour.
    EXPECT_EQ(TViewModelArchGrpSearch::ColorPicture(QColor(0xC7, 0x00, 0x39)), a);
}

}  // namespace
