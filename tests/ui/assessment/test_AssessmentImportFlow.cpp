// The assessment import against the stand-in server: a file with an
// unknown member, a member's second assessment on one day and a negative
// value among good rows; what is stored (comment marks included); a refused
// call sent again after the user mended the options.

#include "AssessmentImportTestSupport.h"
#include "DataClientStandIn.h"

#include "DB.Schema.Views.h"

#include <gtest/gtest.h>

using namespace AsstImportTest;

namespace {

// Runs the import's view model from file bytes to stored rows and checks both ends: what the view
// model reports and what the tables hold. A test loads and maps a file, sends it, then reads the
// database back with SQL. The order matters, because rows are built from the mapping applied
// before them and sending uses those built rows. Rows can drop out at three points: while they are
// built, just before sending, or in the server's answer. All three end in the same excluded list
// with a reason.
class AssessmentImportFlow : public DCTest::TStandInFixture {
protected:
    void TearDown() override {
        // Waits before the base teardown, so that no task still runs while the fixture is taken
        // down. EXPECT rather than ASSERT lets that teardown run even when the wait fails.
        EXPECT_TRUE(WaitForTasks());
        TStandInFixture::TearDown();
    }
    // Reads the file and builds its rows with the usual mapping and the waist.
    static void Prepare(VM& aVM, const QByteArray& aBytes) {
        ASSERT_EQ(aVM.LoadFileNow(WriteFile(QStringLiteral("flow.csv"), aBytes)), QString());
        QHash<QString, QString> mapping = UsualMapping();
        mapping.insert(QStringLiteral("Perimetro da Cintura"), QStringLiteral("Cintura"));
        const QStringList choices = Choices(mapping);
        ASSERT_EQ(VM::CheckMapping(choices), QString());
        aVM.ApplyMapping(choices);
        aVM.LoadDataNow();
    }
    // Called tells an answer that never came from one that refused the call, since Ok is false in
    // both.
    struct TResult {
        bool Called = false;
        bool Ok = false;
        QString Text;
    };
    static TResult Import(VM& aVM, const VM::TImportArgs& aArgs) {
        TResult r;
        aVM.ImportFAsst(aArgs, [&r](bool aOk, const QString& aText) {
            r.Called = true;
            r.Ok = aOk;
            r.Text = aText;
        });
        // The answer comes through a callback, so the helper waits up to 30 s for it. Without one
        // Ok stays false, and a test that asserts Ok stops there.
        EXPECT_TRUE(WaitUntil([&r] { return r.Called; }, 30000));
        return r;
    }
    // aColumn is pasted into the SQL and must carry its table alias: a. for the assessment, m. for
    // its measures. The code and date are bound, and the date must match to the millisecond.
    static QVariant Stored(const char* aColumn, const char* aCode, const QDate& aDate) {
        return Scalar(QStringLiteral("SELECT %1 FROM \"FAsst\" a JOIN \"FaMeasu\" m ON m.\"Id\" = a.\"FaMeasuId\" JOIN \"Custom\" c "
                                     "ON c.\"Id\" = a.\"MemberId\" WHERE c.\"CustomCod\" = ? AND a.\"FitAsstDate\" = ?")
                          .arg(QString::fromLatin1(aColumn)),
                      {QString::fromLatin1(aCode), TDateTime::FromDate(aDate).Ms()});
    }
    // Counts the assessments of all members on that date, so the expected numbers hold only if
    // nothing else is stored on the days the tests use.
    static qint64 CountOn(const QDate& aDate) {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM \"FAsst\" WHERE \"FitAsstDate\" = ?"), {TDateTime::FromDate(aDate).Ms()})
            .toLongLong();
    }
};

}  // namespace

TEST_F(AssessmentImportFlow, GoodRowsAreStoredAndTheOthersListedWithTheirReason) {
    VM vm;
    Prepare(vm, "Codigo;Data;Peso;Altura;Cintura\n"
                "S00001;10/02/2019;80;180;90,5\n"
                "S00002;10/02/2019;70;170;-5\n"
                "X99999;10/02/2019;70;170;80\n"
                "S00003;10/02/2019;60;160;70\n"
                "S00003;10/02/2019;61;161;71\n"
                "S00004;11/02/2019;0;175;\n");
    // Only the negative waist is caught while the rows are built. The unknown code and the
    // repeated S00003 still count as qualified, because the server is what turns them down.
    ASSERT_EQ(vm.QualifiedCount(), 5);
    ASSERT_EQ(vm.ExcludedCount(), 1);
    VM::TImportArgs args;
    args.HeightUnitMeasu = QStringLiteral("Cm");
    args.ImportForComments = {QStringLiteral("Weight"), QStringLiteral("PerimWaist")};
    const TResult r = Import(vm, args);
    ASSERT_TRUE(r.Ok) << r.Text.toStdString();
    // Six rows: S00001, the first S00003 and S00004 are stored; the one excluded earlier and the
    // two refused make the other three.
    EXPECT_EQ(r.Text, VM::ResultText(3, 3));

    // Refused by the server: the unknown code and the second assessment of the day.
    std::map<int, QString> reasons;
    // Keyed by row id, which counts data rows from 1, so the order in which rows were excluded
    // does not matter.
    for (const VM::TLinePtr& l : vm.Rows().Excluded) reasons[l->Row->Id()] = l->Reason;
    EXPECT_EQ(reasons, (std::map<int, QString>{{2, QStringLiteral("Valor inválido: Perimetro da Cintura")},
                                               {3, QStringLiteral("Repetido")},
                                               {5, QStringLiteral("Repetido")}}));

    const QDate day(2019, 2, 10);
    EXPECT_EQ(CountOn(day), 2);
    // A ticked measure goes into the comments as a line of label and value, and its own column is
    // stored as 0. Height is not ticked, so 180 cm is stored as 1.8.
    EXPECT_EQ(Stored("a.\"Comments\"", "S00001", day).toString(), QStringLiteral("Peso: 80\nPerimetro da Cintura: 90,5"));
    EXPECT_DOUBLE_EQ(Stored("m.\"Weight\"", "S00001", day).toDouble(), 0);
    EXPECT_DOUBLE_EQ(Stored("m.\"PerimWaist\"", "S00001", day).toDouble(), 0);
    EXPECT_DOUBLE_EQ(Stored("m.\"Height\"", "S00001", day).toDouble(), 1.8);
    EXPECT_DOUBLE_EQ(Stored("m.\"Weight\"", "S00003", day).toDouble(), 0);
    EXPECT_TRUE(Stored("a.\"TrainerId\"", "S00003", day).toLongLong() > 0);
    // A ticked zero carries no mark; a measure not imported is stored as 0.
    const QDate next(2019, 2, 11);
    EXPECT_TRUE(Stored("a.\"Comments\"", "S00004", next).isNull());
    EXPECT_DOUBLE_EQ(Stored("m.\"WeightGoal\"", "S00004", next).toDouble(), 0);
    EXPECT_EQ(Stored("a.\"NextFitAsstDate\"", "S00004", next).toLongLong(), 0);

    // The same file again: every row is now a member's second assessment of its day.
    VM again;
    Prepare(again, "Codigo;Data;Peso;Altura;Cintura\nS00001;10/02/2019;80;180;90\n");
    const TResult second = Import(again, args);
    ASSERT_TRUE(second.Ok);
    // A call whose only row is refused still succeeds: Ok is true with 0 stored and 1 excluded.
    EXPECT_EQ(second.Text, VM::ResultText(0, 1));
    EXPECT_EQ(CountOn(day), 2);
}

TEST_F(AssessmentImportFlow, RefusedCallIsSentAgainFromTheRowsAsRead) {
    VM vm;
    Prepare(vm, "Codigo;Data;Peso;Altura;Cintura\nS00002;12/03/2019;70;180;80\n");
    VM::TImportArgs args;
    args.HeightUnitMeasu = QStringLiteral("Cm");
    args.TrainerId = 999999;
    const TResult refused = Import(vm, args);
    EXPECT_FALSE(refused.Ok);
    EXPECT_EQ(refused.Text, QStringLiteral("O professor indicado não existe."));
    // A refusal of the whole call excludes no row, so the same view model can send it again.
    EXPECT_EQ(vm.QualifiedCount(), 1);
    const QDate day(2019, 3, 12);
    EXPECT_EQ(CountOn(day), 0);
    // A second "Importar" with the same options is refused the same way.
    EXPECT_EQ(Import(vm, args).Text, refused.Text);

    args.TrainerId = 0;
    const TResult done = Import(vm, args);
    ASSERT_TRUE(done.Ok) << done.Text.toStdString();
    EXPECT_EQ(done.Text, VM::ResultText(1, 0));
    // Divided by 100 once, however many times it was sent.
    EXPECT_DOUBLE_EQ(Stored("m.\"Height\"", "S00002", day).toDouble(), 1.8);
}

TEST_F(AssessmentImportFlow, RowWhoseCommentsWouldNotFitIsKeptOutBeforeSending) {
    VM vm;
    QByteArray file = "Codigo;Data;Peso;Altura";
    const char* perimeters[] = {"Perimetro do Pescoço", "Perimetro do Ombro", "Perimetro do Peito/Torax", "Perimetro da Cintura",
                                "Perimetro do Abdômen", "Perimetro da Anca", "Perimetro do braço direito relaxado",
                                "Perimetro do braço esquerdo relaxado", "Perimetro do braço direito contraido",
                                "Perimetro do braço esquerdo contraido"};
    QHash<QString, QString> mapping = UsualMapping();
    VM::TImportArgs args;
    // Each perimeter gets a column P0 to P9, a mapping to it and a tick for the comments, so every
    // filled cell adds one line to the row's comments.
    for (int i = 0; i < int(std::size(perimeters)); ++i) {
        file += ";P" + QByteArray::number(i);
        mapping.insert(QString::fromUtf8(perimeters[i]), QStringLiteral("P%1").arg(i));
        args.ImportForComments << VM::Fields()[size_t(FieldOf(QString::fromUtf8(perimeters[i])))].CommentKey;
    }
    // S00001 fills all ten, which makes about 330 characters of comments; S00002 fills only the
    // first, 26 characters, and must still be stored.
    file += "\nS00001;20/05/2019;80;180;35,5;35,5;35,5;35,5;35,5;35,5;35,5;35,5;35,5;35,5\n"
            "S00002;20/05/2019;70;170;35,5;;;;;;;;;\n";
    ASSERT_EQ(vm.LoadFileNow(WriteFile(QStringLiteral("comments.csv"), file)), QString());
    const QStringList choices = Choices(mapping);
    ASSERT_EQ(VM::CheckMapping(choices), QString());
    vm.ApplyMapping(choices);
    vm.LoadDataNow();
    const TResult r = Import(vm, args);
    ASSERT_TRUE(r.Ok) << r.Text.toStdString();
    EXPECT_EQ(r.Text, VM::ResultText(1, 1));
    ASSERT_EQ(vm.ExcludedCount(), 1);
    EXPECT_EQ(vm.Rows().Excluded[0]->Row->MemberId(), QStringLiteral("S00001"));
    EXPECT_EQ(vm.Rows().Excluded[0]->Reason, VM::CommentsTooLongText());
    const QDate day(2019, 5, 20);
    EXPECT_EQ(CountOn(day), 1);
    EXPECT_EQ(Stored("a.\"Comments\"", "S00002", day).toString(), QStringLiteral("Perimetro do Pescoço: 35,5"));
}
