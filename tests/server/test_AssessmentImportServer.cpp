// The import of physical assessments on the stand-in: which rows it refuses
// and names, how markers and comment marks are stored, and the trainer that
// refuses the whole call.

#include "ServerTestEnv.h"

#include "DB.Client.FAsst.h"
#include "DB.Schema.Views.h"
#include "Sys.Response.Test.h"

#include <QDate>

#include <memory>
#include <vector>

namespace {

using namespace ServerTest;

// Rows are queued in FRows by Row(), adjusted through the pointer it returns, and go out together
// in one import call through Send(); Stored() and Count() then read the tables directly, so the
// checks don't rest on the answer alone. Each test works on a day of its own, because Count()
// looks at a date across all members and a shared day would mix the tests' rows.
class ServerAssessmentImport : public TServerFixture {
protected:
    void SetUp() override {
        TServerFixture::SetUp();
        FModule = SignedIn();
    }
    // A row of the file as the client sends it: every measurement 0.
    TFAsstForImport* Row(int aId, const char* aCode, const QDate& aDate) {
        auto r = std::make_unique<TFAsstForImport>();
        r->SetId(aId);
        r->SetMemberId(QString::fromLatin1(aCode));
        // An invalid QDate becomes an empty TDateTime, which is how a test sends a row without a
        // date.
        r->SetFitAsstDate(aDate.isValid() ? TDateTime::FromDate(aDate) : TDateTime());
        r->SetGuid(QStringLiteral(""));
        r->SetMemberRemarks(QStringLiteral(""));
        // The vector owns the row; the returned pointer stays good while more rows are queued,
        // since growing the vector moves the unique_ptrs and not the rows.
        FRows.push_back(std::move(r));
        return FRows.back().get();
    }
    // The list is filled with pointers to rows that FRows owns, so they are released only once the
    // call is back. After that, pointers obtained from Row() are dead and the next Send() starts
    // from an empty batch.
    std::unique_ptr<TSysResponseTest> Send() {
        TDBList<TFAsstForImport> list;
        for (const auto& r : FRows) list.Add(r.get());
        auto answer = TDBClientFAsst().ImportFAsst(list);
        FRows.clear();
        return answer;
    }
    // aColumn is pasted into the SQL, as a column can't be bound, and must carry its alias: a for
    // the assessment, m for its measurements, c for the member's code. The date has to match to
    // the millisecond, at midnight.
    static QVariant Stored(const char* aColumn, const char* aCode, const QDate& aDate) {
        return ScalarOnServer(QStringLiteral("SELECT %1 FROM \"FAsst\" a JOIN \"FaMeasu\" m ON m.\"Id\" = a.\"FaMeasuId\" JOIN "
                                             "\"Custom\" c ON c.\"Id\" = a.\"MemberId\" WHERE c.\"CustomCod\" = ? AND "
                                             "a.\"FitAsstDate\" = ?")
                                  .arg(QString::fromLatin1(aColumn)),
                              {QString::fromLatin1(aCode), TDateTime::FromDate(aDate).Ms()});
    }
    static qint64 Count(const QDate& aDate) {
        return ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"FAsst\" WHERE \"FitAsstDate\" = ?"), {TDateTime::FromDate(aDate).Ms()})
            .toLongLong();
    }
    std::unique_ptr<TRestConnection> FModule;
    std::vector<std::unique_ptr<TFAsstForImport>> FRows;
};

}  // namespace

TEST_F(ServerAssessmentImport, RefusedRowsAreNamedAndTheOthersStored) {
    const QDate day(2018, 5, 7);
    Row(1, "S00001", day);
    Row(2, "NAO-EXISTE", day);
    Row(3, "S00002", QDate());
    Row(4, "S00002", QDate(1899, 12, 31));
    Row(5, "S00002", day);
    Row(6, "S00002", day);  // the member's second of the day, in the same file
    // Neither the blanks around the code nor a next date in the year 100 keeps this row out: it is
    // found under S00003, with 0 as its next date.
    Row(7, " S00003 ", day)->SetNextFitAsstDate(TDateTime::FromDate(100, 1, 1));
    const auto answer = Send();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->Success()) << answer->MessageX().toStdString();
    // Refused rows don't make the call fail; the message lists the ids given to Row(). Of seven
    // rows, 2, 3, 4 and 6 drop out, so 1, 5 and 7 make the count of 3.
    EXPECT_EQ(answer->MessageX(), QStringLiteral("2,3,4,6"));
    EXPECT_EQ(Count(day), 3);
    EXPECT_EQ(Stored("a.\"NextFitAsstDate\"", "S00003", day).toLongLong(), 0);
    // Row() sends an empty Guid, so the brace shows that the import filled one in.
    EXPECT_TRUE(Stored("a.\"Guid\"", "S00001", day).toString().startsWith(u'{'));

    // Already stored: the member's day is taken.
    Row(1, "S00001", day);
    const auto again = Send();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->Success());
    EXPECT_EQ(again->MessageX(), QStringLiteral("1"));
    EXPECT_EQ(Count(day), 3);
}

TEST_F(ServerAssessmentImport, MarkersStoreZeroAndNegativesBecomeCommentLines) {
    const QDate day(2018, 6, 8);
    TFAsstForImport* r = Row(1, "S00001", day);
    r->SetWeight(-80.5);
    r->SetHeight(1.8);
    // This value and the one for SkinBicep end as 0 without a comment line, whereas -80.5 ends as
    // 0 and leaves "Peso: 80,5", with the sign dropped and a decimal comma.
    r->SetWeightGoal(-9999996.5);
    r->SetSkinTricep(-12);
    r->SetSkinBicep(-9999996);
    r->SetFlexMaxReach(-3);
    r->SetVO2HeartRate(-150);
    const auto answer = Send();
    ASSERT_TRUE(answer && answer->Success());
    EXPECT_EQ(answer->MessageX(), QString());
    // The lines come in the import's own order, not that of the setters: the heart rate is set
    // last here but stands before the reach.
    EXPECT_EQ(Stored("a.\"Comments\"", "S00001", day).toString(),
              QStringLiteral("Peso: 80,5\nTricep Prega Cutânea: 12\nFrequencia Cardiaca(bpm) (VO2): 150\nAlcance Maximo(cm): 3"));
    for (const char* column : {"m.\"Weight\"", "m.\"WeightGoal\"", "m.\"SkinTricep\"", "m.\"SkinBicep\"", "m.\"FlexMaxReach\""})
        EXPECT_EQ(Stored(column, "S00001", day).toDouble(), 0) << column;
    EXPECT_DOUBLE_EQ(Stored("m.\"Height\"", "S00001", day).toDouble(), 1.8);
}

TEST_F(ServerAssessmentImport, CommentsTooLongForTheirColumnKeepTheRowOut) {
    const QDate day(2018, 7, 9);
    TFAsstForImport* r = Row(1, "S00001", day);
    // Every perimeter marked: more lines than the comments hold.
    for (const char* field : {"FPerimNeck", "FPerimShoulder", "FPerimChest", "FPerimWaist", "FPerimAbdomen", "FPerimHip",
                              "FPerimRightArmRel", "FPerimLeftArmRel", "FPerimRightArmCon", "FPerimLeftArmCon"})
        TFAsstForImport::StaticMeta.FindField(QLatin1String(field))->Double(r) = -35.5;
    // A single mark makes one short line, so this row is stored while the first, with ten, is
    // refused whole and not cut short.
    Row(2, "S00002", day)->SetWeight(-70);
    const auto answer = Send();
    ASSERT_TRUE(answer && answer->Success());
    EXPECT_EQ(answer->MessageX(), QStringLiteral("1"));
    EXPECT_EQ(Count(day), 1);
}

TEST_F(ServerAssessmentImport, TrainerOutsideTheCompanyRefusesTheWholeCall) {
    const QDate day(2018, 8, 10);
    Row(1, "S00001", day)->SetTrainerId(999999);
    Row(2, "S00002", day);
    const auto refused = Send();
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->Success());
    // When the whole call is refused, the message is a sentence for the user instead of a list of
    // ids. Row 2 names no trainer and still isn't stored.
    EXPECT_EQ(refused->MessageX(), QStringLiteral("O professor indicado não existe."));
    EXPECT_EQ(Count(day), 0);

    const qint64 trainer = ScalarOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Trainer\"")).toLongLong();
    ASSERT_GT(trainer, 0);
    // The same member and day can be sent again only because the refused call left nothing behind.
    Row(1, "S00001", day)->SetTrainerId(qint32(trainer));
    const auto done = Send();
    ASSERT_TRUE(done && done->Success());
    EXPECT_EQ(Stored("a.\"TrainerId\"", "S00001", day).toLongLong(), trainer);
    // The FaQuest record linked to the assessment must belong to the same member. Searching by
    // date alone is enough, as this day holds a single assessment.
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT q.\"MemberId\" FROM \"FAsst\" a JOIN \"FaQuest\" q ON q.\"Id\" = a.\"FaQuestId\" "
                                            "WHERE a.\"FitAsstDate\" = ?"),
                             {TDateTime::FromDate(day).Ms()}),
              Stored("a.\"MemberId\"", "S00001", day));
}

// Every row is checked before any is written: a call refused for a row
// without any trainer to take keeps none of the rows before it.
TEST_F(ServerAssessmentImport, ACallRefusedForWantOfATrainerWritesNothing) {
    const QDate day(2018, 9, 11);
    // No enabled trainer, and the second member without one of their own.
    struct TRestore {
        // Each trainer's id with its earlier value, kept as a QVariant so that a NULL goes back as
        // NULL.
        QList<QPair<qint64, QVariant>> Disabled;
        qint64 Member = 0;
        QVariant Trainer;
        // Runs however the test ends, including the early return of a failed ASSERT, so the
        // changed rows are put back in every case.
        ~TRestore() {
            for (const auto& [id, value] : Disabled)
                ScalarOnServer(QStringLiteral("UPDATE main.\"Entity\" SET \"Disabled\" = ? WHERE \"Id\" = ?"), {value, id});
            ScalarOnServer(QStringLiteral("UPDATE main.\"Member\" SET \"TrainerId\" = ? WHERE \"Id\" = ?"), {Trainer, Member});
        }
    } restore;
    const qint64 trainerCount = ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"Trainer\"")).toLongLong();
    for (qint64 i = 0; i < trainerCount; ++i) {
        // ScalarOnServer gives one value per query, so the ids are fetched one at a time; the
        // ORDER BY keeps the offsets from skipping or repeating a trainer.
        const qint64 id = ScalarOnServer(QStringLiteral("SELECT \"Id\" FROM \"Trainer\" ORDER BY \"Id\" LIMIT 1 OFFSET ?"), {i}).toLongLong();
        restore.Disabled << qMakePair(id, ScalarOnServer(QStringLiteral("SELECT \"Disabled\" FROM \"Entity\" WHERE \"Id\" = ?"), {id}));
    }
    // Must come after the loop above, which would otherwise save the value 1 for every trainer.
    ScalarOnServer(QStringLiteral("UPDATE main.\"Entity\" SET \"Disabled\" = 1 WHERE \"Id\" IN (SELECT \"Id\" FROM \"Trainer\")"));
    restore.Member = ScalarOnServer(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00002'")).toLongLong();
    ASSERT_GT(restore.Member, 0);
    // Read before the next statement clears it, for the same reason.
    restore.Trainer = ScalarOnServer(QStringLiteral("SELECT \"TrainerId\" FROM \"Member\" WHERE \"Id\" = ?"), {restore.Member});
    ScalarOnServer(QStringLiteral("UPDATE main.\"Member\" SET \"TrainerId\" = NULL WHERE \"Id\" = ?"), {restore.Member});
    const qint64 trainer = ScalarOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Trainer\"")).toLongLong();
    Row(1, "S00001", day)->SetTrainerId(qint32(trainer));  // would be stored on its own
    // The row names no trainer, its member has just lost theirs and no enabled one is left, so
    // nothing remains to fall back on.
    Row(2, "S00002", day);
    const auto refused = Send();
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->Success());
    EXPECT_EQ(refused->MessageX(), QStringLiteral("Não existe nenhum professor para associar às avaliações."));
    EXPECT_EQ(Count(day), 0);
}
