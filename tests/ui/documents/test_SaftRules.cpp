// The SAF-T screen's rules without a server: default periods, the peak
// window, the confirmation, the texts, the wrapper of a new record, and the
// saving of a zipped file (empty, without entries, no archive, a path that
// cannot be replaced, a good file over an old one).

#include "SaftTestSupport.h"

#include "SaftDecor.h"
#include "ViewModel.Saft.Search.h"

#include "Sys.Zip.h"

namespace {

// The hour defaults to ten, so a rule that must drop the time of day is tested with a "now" that
// is not midnight.
QDateTime At(int y, int m, int d, int h = 10, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min)); }

// A zip of the entries given (none: an archive without entries).
QByteArray ZipOf(const QList<QPair<QByteArray, QByteArray>>& aEntries) {
    // Close comes before Bytes, so the archive is finished when it is read. With an empty list the
    // loop adds nothing and the result is still an archive, which is another case than a null
    // QByteArray.
    SysZip::TZipWriter zip(QStringLiteral("zip"));
    for (const auto& [name, data] : aEntries) zip.Add(QString::fromUtf8(name), data, QDateTime(QDate(2026, 1, 5), QTime(10, 0)));
    zip.Close();
    return zip.Bytes();
}

// Keeps each state it is told, in order, so a test can check both how often a setter notified and
// what it said last.
class TSaftObserver : public iObserver {
public:
    void Update(TStateObj aState) override { States << aState; }
    QList<TStateObj> States;
};

TEST(SaftRules, DefaultPeriodFollowsTheListShown) {
    struct TCase {
        const char* Name;
        bool Empty;
        // A default TDateTime stands for "no export has finished". The last case pairs it with
        // Empty false, so a list that has records but no finished one still falls back to the
        // previous month.
        TDateTime Last;
        QDateTime Now;
        QDate Start, End;
    } cases[] = {
        {"no records: the previous month", true, TDateTime(), At(2026, 4, 10), {2026, 3, 1}, {2026, 3, 31}},
        {"no records in January: December before", true, TDateTime(), At(2026, 1, 3), {2025, 12, 1}, {2025, 12, 31}},
        {"records: the day after the last export", false, TDateTime::EncodeDateTime(2026, 3, 31, 23, 59, 59), At(2026, 6, 1),
         {2026, 4, 1}, {2026, 4, 30}},
        {"records ending mid-month: to that month's end", false, TDateTime::EncodeDateTime(2026, 2, 14), At(2026, 6, 1), {2026, 2, 15},
         {2026, 2, 28}},
        {"records but no export finished: the previous month", false, TDateTime(), At(2026, 4, 10), {2026, 3, 1}, {2026, 3, 31}},
    };
    // With a last export on 14 February the period starts on the 15th and runs to the 28th, the
    // end of that same month. A last export on 31 March moves on to the whole of April. Both cases
    // have a "now" in June, so a period counted from today would fail them.
    for (const TCase& c : cases) {
        const TSaftPeriodDefault p = TViewModelSaftSearch::DefaultPeriod(c.Empty, c.Last, c.Now);
        EXPECT_EQ(p.Start, QDateTime(c.Start, QTime(0, 0))) << c.Name;
        EXPECT_EQ(p.End.date(), c.End) << c.Name;
        // The end is the last millisecond of its day, so a document from the final second still
        // falls inside the period.
        EXPECT_EQ(p.End.time(), QTime(23, 59, 59, 999)) << c.Name;
    }
}

TEST(SaftRules, PeakWindowIsFiveToNine) {
    // The window takes in its first minute and leaves out its last hour mark: 17:00 and 20:59 are
    // inside, 16:59 and 21:00 are not. Nine in the morning is there to catch a mix-up of the
    // 12-hour and the 24-hour clock.
    const struct {
        int Hour, Minute;
        bool Peak;
    } cases[] = {{16, 59, false}, {17, 0, true}, {18, 30, true}, {20, 59, true}, {21, 0, false}, {9, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(TViewModelSaftSearch::InPeakWindow(At(2026, 5, 4, c.Hour, c.Minute)), c.Peak) << c.Hour << ":" << c.Minute;
}

TEST(SaftRules, ConfirmationOnlyWhenTheFileReachesToday) {
    const QDate today(2026, 5, 4);
    // The first date is the end of the file's period. Today itself already needs the confirmation,
    // because the rest of the day would be closed for invoicing; yesterday does not.
    EXPECT_TRUE(TViewModelSaftSearch::NeedsConfirmation(today, today));
    EXPECT_TRUE(TViewModelSaftSearch::NeedsConfirmation(today.addDays(30), today));
    EXPECT_FALSE(TViewModelSaftSearch::NeedsConfirmation(today.addDays(-1), today));
    EXPECT_EQ(TViewModelSaftSearch::ConfirmationText(QDate(2026, 5, 31)),
              QStringLiteral("Atenção! Ao prosseguir com esta operação irá bloquear a faturação até à data 31-05-2026"));
}

TEST(SaftRules, Texts) {
    EXPECT_EQ(TViewModelSaftSearch::CountText(0), QStringLiteral("0 REGISTOS"));
    EXPECT_EQ(TViewModelSaftSearch::CountText(12), QStringLiteral("12 REGISTOS"));
    // The name is the tax number and both dates joined by underscores. The times 0:00 and 23:59
    // leave no trace in it.
    EXPECT_EQ(TViewModelSaftSearch::DefaultFileName(QStringLiteral("509999990"), At(2026, 3, 1, 0), At(2026, 3, 31, 23, 59)),
              QStringLiteral("509999990_01-03-2026_31-03-2026"));
    // The href carries the bare record id, and the colour comes from the caller.
    EXPECT_EQ(TViewModelSaftSearch::DetailLink(42, QStringLiteral("#1E88E5")),
              QStringLiteral("<a href=\"42\"><font color=\"#1E88E5\">Download</font></a>"));
    // A text of blanks counts as no text and gives the general message; any other text reaches the
    // user as it is.
    EXPECT_EQ(TViewModelSaftSearch::SendFailureText(QStringLiteral("  ")), QStringLiteral("Ocorreu um erro ao enviar o ficheiro SAF-T."));
    EXPECT_EQ(TViewModelSaftSearch::SendFailureText(QStringLiteral("Senha errada")), QStringLiteral("Senha errada"));
    // Equal bounds pass; a start one day after the end does not.
    EXPECT_TRUE(TViewModelSaftSearch::FilterValid(At(2026, 1, 1), At(2026, 1, 1)));
    EXPECT_FALSE(TViewModelSaftSearch::FilterValid(At(2026, 1, 2), At(2026, 1, 1)));
    EXPECT_EQ(TViewModelSaftSearch::FilterMessage(), QStringLiteral("A \"Data Inicial\" da cobraça tem que ser inferior à \"Data Final\""));
}

TEST(SaftRules, DecorWritesBackAndNotifies) {
    TSaft saft;
    saft.SetSaftTypeId(1);
    TSaftObserver observer;
    {
        // The record and the observer are declared outside this block, so both outlive the
        // decorator that points to them.
        TSaftDecor decor(&saft, &observer);
        // A null QString must arrive in the record as an empty value and not as null. This is the
        // first of the three notifications counted below; the others come from the change of type
        // to 0 and from the end date.
        decor.SetComments(QString());
        EXPECT_FALSE(saft.Comments().IsNull()) << "an empty text stays a value";
        decor.SetSaftTypeId(1);
        EXPECT_EQ(observer.States.size(), 1) << "the same type changes nothing";
        decor.SetSaftTypeId(0);
        EXPECT_EQ(saft.SaftTypeId(), 0);
        decor.SetEndDate(At(2026, 3, 31, 23, 59));
        EXPECT_EQ(saft.EndDate(), TDateTime::EncodeDateTime(2026, 3, 31, 23, 59));
        EXPECT_EQ(observer.States.size(), 3);
        EXPECT_EQ(observer.States.last(), TStateObj::Modified);
        EXPECT_TRUE(decor.ExtrateStateName().isEmpty());
    }
    // Without a record nothing is stored and nobody is told.
    TSaftDecor other(nullptr, &observer);
    // With a null record the setters return without effect, the type reads as 0 and the observer's
    // count stays at the 3 of the block above.
    other.SetSaftTypeId(1);
    other.SetComments(QStringLiteral("x"));
    EXPECT_EQ(other.SaftTypeId(), 0);
    EXPECT_EQ(observer.States.size(), 3);
}

TEST(SaftRules, SaveOutcomes) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out.xml"));
    const QByteArray xml = "<AuditFile>ficheiro</AuditFile>";
    struct TCase {
        const char* Name;
        QByteArray Zip;
        QString Expected;
    } refused[] = {
        {"no file (a null blob)", QByteArray(), SysZip::NoFileText()},
        {"an archive without entries", ZipOf({}), SysZip::NoFileText()},
        {"bytes that are no archive", QByteArrayLiteral("not a zip at all"), SysZip::NoFileText()},
    };
    for (const TCase& c : refused) {
        // A fresh text for each case, so a message left by the case before cannot satisfy the
        // check.
        QString error;
        EXPECT_FALSE(SysZip::SaveEntryToFile(c.Zip, target, error)) << c.Name;
        EXPECT_EQ(error, c.Expected) << c.Name;
        EXPECT_FALSE(QFile::exists(target)) << c.Name << ": nothing written";
    }

    // A good file over an old one; the entry's name is never a path.
    {
        // The end of the block closes the old file and writes it out before the save has to
        // replace it.
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    QString error;
    // The entry's name tries to climb two folders up. Only the target decides where the bytes go,
    // so the content lands in out.xml.
    ASSERT_TRUE(SysZip::SaveEntryToFile(ZipOf({{"../../escape.xml", xml}}), target, error)) << error.toStdString();
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), xml);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("../../escape.xml"))));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.xml")}) << "nothing left beside it";

    // A path that exists and cannot be replaced keeps what it holds.
    const QString folder = dir.filePath(QStringLiteral("taken.xml"));
    // The target is a folder with another folder in it, so it can neither be overwritten as a file
    // nor removed as an empty folder.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/inside")));
    EXPECT_FALSE(SysZip::SaveEntryToFile(ZipOf({{"a.xml", xml}}), folder, error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Erro ao substituir ficheiro: "))) << error.toStdString();
    // A text longer than its prefix means that a cause follows it.
    EXPECT_GT(error.size(), QStringLiteral("Erro ao substituir ficheiro: ").size()) << "with the reason";
    EXPECT_TRUE(QDir(folder + QStringLiteral("/inside")).exists());
    // A folder that does not exist: written nowhere.
    EXPECT_FALSE(SysZip::SaveEntryToFile(ZipOf({{"a.xml", xml}}), dir.filePath(QStringLiteral("none/x.xml")), error));
    // Here the write itself fails, before there is anything to replace, so the text starts with
    // another prefix than the one above.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Erro ao gravar ficheiro: "))) << error.toStdString();
}

}  // namespace
