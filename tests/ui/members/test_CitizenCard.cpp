// Reading a citizen card: the reader program run with the PIN on its input,
// its data file decoded and read, its picture made a square PNG, and the
// member filled all or nothing.

#include "TestPaths.h"
#include "CitizenCard.h"
#include "MembersTestUtil.h"
#include "TestSupport.h"
#include "ViewModel.Member.CRUD.h"

#include "Sys.InitApp.h"
#include "Sys.VarSettingsVantor.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

using MembersTest::TOutcome;

namespace {

// Builds a data file as UTF-8 without a mark, with CRLF between the lines and after the last one.
QByteArray Lines(const QStringList& aLines) { return aLines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n"; }

// The position of each line is its meaning: 0 name, 1 tax number, 2 card number, 3 expiry, 4
// gender, 5 birthday, 6 to 8 the address. Dates are day, month and year with single blanks. Tests
// replace a line by its index or cut the list, so the order must stay.
const QStringList kHolder = {
    QStringLiteral("MARIA DA CONCEIÇÃO SOUSA"), QStringLiteral("213456788"), QStringLiteral("12345678 9 ZX1"),
    QStringLiteral("17 4 2031"),               QStringLiteral("F"),         QStringLiteral("3 11 1985"),
    QStringLiteral("RUA DO SALITRE, 112 2 ESQ"), QStringLiteral("LISBOA"),  QStringLiteral("1250-199 LISBOA"),
};

// ---------------------------------------------------------------- the data file

struct TDecodeCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* Name;
    QByteArray Bytes;
    QStringList Expected;
};

class CitizenCardDecode : public ::testing::TestWithParam<TDecodeCase> {};

TEST_P(CitizenCardDecode, ByMarkThenStrictUtf8ThenWindows1252) {
    // A byte order mark decides first. Without one the bytes must be valid UTF-8 throughout, and
    // only if they are not are they read as Windows-1252. The strictness matters: a lenient UTF-8
    // reading would accept "JOS\xC9" and put a replacement character in the name.
    EXPECT_EQ(TCitizenCard::DecodeLines(GetParam().Bytes), GetParam().Expected);
}

QByteArray Utf16Le(const QString& aText) {
    // The length is given explicitly and the mark FF FE comes first; it is what tells the decoder
    // the encoding.
    QByteArray out("\xFF\xFE", 2);
    for (const QChar c : aText) {
        // Low byte first: the euro sign, U+20AC, is written as AC 20.
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

// Besides the encodings, the rows fix how lines are counted. A final break does not add an empty
// line, a last line without a break is kept, and an empty line in the middle stays, because
// dropping it would shift the fields that follow. Byte 80 is the euro sign only in Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    Cases, CitizenCardDecode,
    ::testing::Values(
        TDecodeCase{"Utf8WithMark", QByteArray("\xEF\xBB\xBFJOS\xC3\x89\r\nX\r\n"), {QStringLiteral("JOSÉ"), QStringLiteral("X")}},
        TDecodeCase{"Utf16WithMark", Utf16Le(QStringLiteral("JOSÉ\r\n€")), {QStringLiteral("JOSÉ"), QStringLiteral("€")}},
        TDecodeCase{"Utf8WithoutMark", QByteArray("CONCEI\xC3\x87\xC3\x83O\n"), {QStringLiteral("CONCEIÇÃO")}},
        TDecodeCase{"Windows1252", QByteArray("JOS\xC9\n\x80 5\n"), {QStringLiteral("JOSÉ"), QStringLiteral("€ 5")}},
        TDecodeCase{"LastLineWithoutBreak", QByteArray("A\nB"), {QStringLiteral("A"), QStringLiteral("B")}},
        TDecodeCase{"EmptyLineInsideIsKept", QByteArray("A\n\nB\n"), {QStringLiteral("A"), QString(), QStringLiteral("B")}}),
    [](const auto& aInfo) { return std::string(aInfo.param.Name); });

class CitizenCardFiles : public ::testing::Test {
protected:
    // Runs before each test, so each one gets its own folder and files of the same name do not
    // meet.
    void SetUp() override { FDir = TestSupport::MakeTempDir(QStringLiteral("cc-files")); }
    // Replaces a file of the same name. The file is closed when f goes out of scope, so the
    // returned path can be read at once. EXPECT is used because ASSERT cannot stand in a function
    // that returns a value.
    QString Write(const QString& aName, const QByteArray& aBytes) {
        const QString path = QDir(FDir).filePath(aName);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aBytes);
        return path;
    }
    QString Picture(int aWidth, int aHeight) {
        QImage image(aWidth, aHeight, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // The size is part of the name, so pictures of different sizes can stand side by side in
        // one test.
        const QString path = QDir(FDir).filePath(QStringLiteral("p%1x%2.jpg").arg(aWidth).arg(aHeight));
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    }
    QString FDir;
};

TEST_F(CitizenCardFiles, HolderDataAreReadAsTheCardGivesThem) {
    TCitizenCardData d;
    // Starts with a text to show that a successful read empties it.
    QString info = QStringLiteral("old");
    ASSERT_TRUE(TCitizenCard::ReadCC(Write(QStringLiteral("a.txt"), Lines(kHolder)), d, info));
    EXPECT_EQ(info, QString());
    // Names and addresses arrive in capitals and are put in title case word by word, small words
    // included: "DA" becomes "Da". The numbers are left as read.
    EXPECT_EQ(d.Name, QStringLiteral("Maria Da Conceição Sousa"));
    EXPECT_EQ(d.TaxPayerNumber, QStringLiteral("213456788"));
    EXPECT_EQ(d.IdentityCard, QStringLiteral("12345678 9 ZX1"));
    // Day, month, year on the card: "17 4 2031" is 17 April 2031.
    EXPECT_EQ(d.IdentityCardExpires, TDateTime::FromDate(2031, 4, 17));
    EXPECT_EQ(d.GenderId, 1);
    EXPECT_EQ(d.Birthday, TDateTime::FromDate(1985, 11, 3));
    ASSERT_TRUE(d.HasAddress);
    EXPECT_EQ(d.AddressDetail, QStringLiteral("Rua Do Salitre, 112 2 Esq"));
    EXPECT_EQ(d.City, QStringLiteral("Lisboa"));
    EXPECT_EQ(d.PostalCode, QStringLiteral("1250-199 Lisboa"));
}

TEST_F(CitizenCardFiles, LongNameIsCutAfterTitleCase) {
    QStringList lines = kHolder;
    // 4 characters and 70 more make 74; the name is cut to 60, that is "Ana X" (5) and 55 small x.
    lines[0] = QStringLiteral("ANA ") + QString(70, QLatin1Char('X'));
    TCitizenCardData d;
    QString info;
    ASSERT_TRUE(TCitizenCard::ReadCC(Write(QStringLiteral("b.txt"), Lines(lines)), d, info));
    EXPECT_EQ(d.Name.size(), 60);
    EXPECT_EQ(d.Name, QStringLiteral("Ana X") + QString(55, QLatin1Char('x')));
}

struct TGenderLine {
    const char* Line;
    int Gender;
};

TEST_F(CitizenCardFiles, GenderIsMOrFExactlyElseOther) {
    // The line is compared as it stands, with no trimming or change of case. "M" gives 0, "F"
    // gives 1, and "f" or "F " fall to 2 like any other text, without failing the read.
    for (const TGenderLine& g : {TGenderLine{"M", 0}, TGenderLine{"F", 1}, TGenderLine{"f", 2}, TGenderLine{"X", 2},
                                 TGenderLine{"F ", 2}}) {
        QStringList lines = kHolder;
        lines[4] = QString::fromLatin1(g.Line);
        TCitizenCardData d;
        QString info;
        ASSERT_TRUE(TCitizenCard::ReadCC(Write(QStringLiteral("g.txt"), Lines(lines)), d, info)) << g.Line;
        EXPECT_EQ(d.GenderId, g.Gender) << '"' << g.Line << '"';
    }
}

TEST_F(CitizenCardFiles, BadOrShortFilesGiveNothing) {
    struct TBad {
        const char* Name;
        int Line;
        QString Text;
    };
    const TBad cases[] = {
        {"ImpossibleDay", 3, QStringLiteral("31 2 2031")},
        {"TwoBlanks", 5, QStringLiteral("3  11 1985")},
        {"NotNumbers", 3, QStringLiteral("dezassete abril 2031")},
        {"YearMissing", 5, QStringLiteral("3 11")},
    };
    for (const TBad& c : cases) {
        QStringList lines = kHolder;
        lines[c.Line] = c.Text;
        TCitizenCardData d;
        // Given a value beforehand to show that a failed read leaves the caller's data as it was,
        // although the name line itself was good.
        d.Name = QStringLiteral("antes");
        QString info;
        EXPECT_FALSE(TCitizenCard::ReadCC(Write(QStringLiteral("c.txt"), Lines(lines)), d, info)) << c.Name;
        EXPECT_EQ(d.Name, QStringLiteral("antes")) << c.Name;
    }
    TCitizenCardData d;
    QString info;
    // Five lines end before the birthday. Six are the least that a read accepts, as the next test
    // shows.
    EXPECT_FALSE(TCitizenCard::ReadCC(Write(QStringLiteral("five.txt"), Lines(kHolder.mid(0, 5))), d, info));
    EXPECT_FALSE(TCitizenCard::ReadCC(QDir(FDir).filePath(QStringLiteral("missing.txt")), d, info));
    EXPECT_TRUE(d.Name.isEmpty());
}

TEST_F(CitizenCardFiles, SixLinesAreASuccessWithTheAddressWarning) {
    TCitizenCardData d;
    QString info;
    // Without the address lines the read still succeeds. The warning comes back in info, so
    // callers have to look at it on success as well, and HasAddress tells them not to use the
    // address fields.
    ASSERT_TRUE(TCitizenCard::ReadCC(Write(QStringLiteral("six.txt"), Lines(kHolder.mid(0, 6))), d, info));
    EXPECT_EQ(info, QStringLiteral("Não foi possível ler os dados da morada"));
    EXPECT_FALSE(d.HasAddress);
    EXPECT_EQ(d.TaxPayerNumber, QStringLiteral("213456788"));
}

TEST_F(CitizenCardFiles, PictureBecomesASquarePngOfAtMost192) {
    struct TSize {
        int W, H, Side;
    };
    // The side is the smallest of width, height and 192: 640x480 gives 192, while 150x200 gives
    // 150 because a small picture is not enlarged.
    for (const TSize s : {TSize{640, 480, 192}, TSize{150, 200, 150}, TSize{192, 192, 192}}) {
        QByteArray png;
        ASSERT_TRUE(TCitizenCard::ReadPhotoCC(Picture(s.W, s.H), png)) << s.W << "x" << s.H;
        ASSERT_TRUE(png.startsWith("\x89PNG"));
        QImage back;
        ASSERT_TRUE(back.loadFromData(png, "PNG"));
        EXPECT_EQ(back.size(), QSize(s.Side, s.Side)) << s.W << "x" << s.H;
    }
    QByteArray png;
    // A file that is no image gives false and leaves the output empty.
    EXPECT_FALSE(TCitizenCard::ReadPhotoCC(Write(QStringLiteral("notimage.jpg"), "not a picture"), png));
    EXPECT_TRUE(png.isEmpty());
}

// ---------------------------------------------------------------- the reader program

class CitizenCardReader : public CitizenCardFiles {
protected:
    void SetUp() override {
        // Must come first: it sets FDir, which the paths and files below are built on.
        CitizenCardFiles::SetUp();
        FRecord = QDir(FDir).filePath(QStringLiteral("record.txt"));
        // The fake program is steered through environment variables, which the child process
        // inherits when it starts. A test that changes one must do so before the read.
        qputenv("FAKE_CIDLET_RECORD", FRecord.toLocal8Bit());
        qputenv("FAKE_CIDLET_DATA", Write(QStringLiteral("cc.txt"), Lines(kHolder)).toLocal8Bit());
        qputenv("FAKE_CIDLET_PICTURE", Picture(640, 480).toLocal8Bit());
        // The default is a run that ends normally without delay; tests that need an exit code or a
        // wait set it themselves.
        qunsetenv("FAKE_CIDLET_EXIT");
        qunsetenv("FAKE_CIDLET_SLEEP_MS");
    }
    void TearDown() override {
        // The environment belongs to the whole process, so everything set here or in a test is
        // removed again.
        for (const char* v : {"FAKE_CIDLET_RECORD", "FAKE_CIDLET_DATA", "FAKE_CIDLET_PICTURE", "FAKE_CIDLET_EXIT", "FAKE_CIDLET_SLEEP_MS"})
            qunsetenv(v);
    }
    // What the fake recorded: "args:", "pin:" and "pid:" lines.
    QString Recorded(const char* aKey) {
        QFile f(FRecord);
        if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<none>");
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith(QByteArray(aKey) + ':')) return QString::fromUtf8(line.mid(qstrlen(aKey) + 1));
        return QStringLiteral("<none>");
    }
    // The default of 20 seconds leaves room for a slow machine; only the time-out test passes a
    // short one.
    static TCitizenCard::TReader Reader(int aTimeoutMs = 20000) { return {QStringLiteral(VANTOR_FAKE_CIDLET), aTimeoutMs}; }
    QString FRecord;
};

TEST_F(CitizenCardReader, PinGoesToTheProgramsInputNeverItsArguments) {
    const TCitizenCardResult r = TCitizenCard::Read(Reader(), QStringLiteral("4321"));
    ASSERT_TRUE(r.Success) << r.Info.toStdString();
    EXPECT_EQ(Recorded("pin"), QStringLiteral("4321"));
    const QString args = Recorded("args");
    EXPECT_FALSE(args.contains(QStringLiteral("4321")));
    // Exactly one argument, the output folder. Empty text also splits into one piece, which is why
    // it is checked for being empty too.
    EXPECT_EQ(args.split(QLatin1Char('|')).size(), 1);
    // The private folder it wrote to is gone, with both files.
    EXPECT_FALSE(args.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(args));
    // The folder no longer exists at this point, so the data and the picture must have been read
    // into the result before it was removed.
    EXPECT_EQ(r.Data.Name, QStringLiteral("Maria Da Conceição Sousa"));
    QImage photo;
    ASSERT_TRUE(photo.loadFromData(r.Data.PhotoPng, "PNG"));
    EXPECT_EQ(photo.size(), QSize(192, 192));
}

TEST_F(CitizenCardReader, OnlyExitCodeZeroCounts) {
    // The data file and picture are still provided, so the exit code alone makes this read fail,
    // and its number appears in the message.
    qputenv("FAKE_CIDLET_EXIT", "3");
    const TCitizenCardResult r = TCitizenCard::Read(Reader(), QStringLiteral("1111"));
    EXPECT_FALSE(r.Success);
    EXPECT_EQ(r.Info, QStringLiteral("A leitura do cartão de cidadão falhou (código 3)."));
    EXPECT_TRUE(r.Data.Name.isEmpty());
}

TEST_F(CitizenCardReader, AHangingProgramIsEndedAtTheTimeOut) {
    // The program would sleep 30 seconds against a limit of 600 ms. The bound of 15 seconds below
    // is generous for a busy machine but still shorter than the sleep, so passing it proves the
    // wait was cut short.
    qputenv("FAKE_CIDLET_SLEEP_MS", "30000");
    QElapsedTimer clock;
    clock.start();
    const TCitizenCardResult r = TCitizenCard::Read(Reader(600), QStringLiteral("1111"));
    EXPECT_LT(clock.elapsed(), 15000);
    EXPECT_FALSE(r.Success);
    EXPECT_EQ(r.Info, QStringLiteral("A leitura do cartão de cidadão excedeu o tempo limite."));
    // The files it had written count for nothing.
    EXPECT_TRUE(r.Data.Name.isEmpty());
    // The folder is removed after a time-out too, not only after a good read.
    const QString folder = Recorded("args");
    EXPECT_FALSE(QFileInfo::exists(folder));
#ifdef Q_OS_LINUX
    const QString pid = Recorded("pid");
    ASSERT_FALSE(pid.startsWith(QLatin1Char('<')));
    // A process that has ended but was not waited for still has its entry in /proc, so the reader
    // must be both ended and collected.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/") + pid)) << "the reader still runs";
#endif
}

TEST_F(CitizenCardReader, NoProgramSaysSo) {
    // An empty path means nothing is configured, which has a message of its own, apart from a path
    // that leads to no file.
    TCitizenCardResult r = TCitizenCard::Read({QString(), 1000}, QStringLiteral("1"));
    EXPECT_FALSE(r.Success);
    EXPECT_EQ(r.Info, QStringLiteral("Não está configurado o programa de leitura do cartão de cidadão."));
    r = TCitizenCard::Read({QDir(FDir).filePath(QStringLiteral("Cidlet")), 1000}, QStringLiteral("1"));
    EXPECT_FALSE(r.Success);
    // Only the beginning is compared, leaving the rest of the message open.
    EXPECT_TRUE(r.Info.startsWith(QStringLiteral("O programa de leitura do cartão de cidadão não existe")));
}

TEST_F(CitizenCardReader, NoDataFileIsAFailure) {
    // The program still runs, but has no data to deliver; the read must then fail even though a
    // picture is available.
    qunsetenv("FAKE_CIDLET_DATA");
    const TCitizenCardResult r = TCitizenCard::Read(Reader(), QStringLiteral("1"));
    EXPECT_FALSE(r.Success);
    EXPECT_EQ(r.Info, QStringLiteral("Não foi possível ler os dados do cartão de cidadão."));
}

// ---------------------------------------------------------------- into the member

TEST(CitizenCardApply, PictureMakesANewPhotoAndLeavesTheCache) {
    QList<qint64> forgotten;
    // Replaces the call that drops a photo from the cache, so the test can see which ids were
    // dropped.
    TCitizenCard::SetForgetCachedPhoto([&forgotten](qint64 aId) { forgotten << aId; });
    TMember m;
    TPhoto old;
    old.SetId(77);
    m.SetPhotoId(&old);
    TCitizenCardData d;
    d.Name = QStringLiteral("Rui");
    d.GenderId = 0;
    d.HasAddress = true;
    d.City = QStringLiteral("Braga");
    // Seven bytes that only begin like a PNG. They must arrive in the photo unchanged, as the
    // comparison below shows.
    d.PhotoPng = QByteArray("\x89PNG...", 7);
    TGarbageCollector records;
    TCitizenCard::Apply(d, &m, records);
    // The function set above refers to the local list, so it must be taken away before the test
    // ends.
    TCitizenCard::SetForgetCachedPhoto({});
    // The cache is told the old id, 77, although the photo's id is 0 afterwards; the id therefore
    // has to be read before it is reset.
    EXPECT_EQ(forgotten, QList<qint64>{77});
    // The member's photo object is reused: it gets the new bytes, and id 0 in place of 77.
    EXPECT_EQ(old.Id(), 0);
    EXPECT_EQ(old.Photo(), d.PhotoPng);
    ASSERT_NE(m.AddressIdBi(), nullptr);  // made for the address read
    EXPECT_EQ(m.AddressIdBi()->City().Value(), QStringLiteral("Braga"));
    EXPECT_EQ(m.GenderId(), qint64(0));
    // The address is the one new record; the photo was already there and adds none.
    EXPECT_EQ(records.Count(), 1);
}

// The editor's view model runs the configured reader and fills its member.
class CitizenCardViewModel : public CitizenCardReader {
protected:
    void SetUp() override {
        CitizenCardReader::SetUp();
        TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, QString());
        auto& settings = TSysVarSettingsVantor::GetInstance();
        // ReadCitizenData takes no program path, so the fake is named in the settings, where the
        // view model finds it.
        settings.SetValue(settings.ModuleSection(), QStringLiteral("CitizenCardReader"), QStringLiteral(VANTOR_FAKE_CIDLET));
        settings.SetValue(settings.ModuleSection(), QStringLiteral("CitizenCardReaderTimeout"), 20);
        // The member that the read fills has to exist before ReadCitizenData is called.
        FVM.NewMember();
    }
    void TearDown() override {
        auto& settings = TSysVarSettingsVantor::GetInstance();
        settings.SetValue(settings.ModuleSection(), QStringLiteral("CitizenCardReader"), QString());
        // Work still running must finish before the base class clears the environment.
        EXPECT_TRUE(MembersTest::WaitForTasks());
        CitizenCardReader::TearDown();
    }
    TViewModelMemberCRUD FVM;
};

TEST_F(CitizenCardViewModel, ASuccessfulReadFillsTheMemberAndItsPhotoIsSaved) {
    TOutcome done;
    // The read ends later, through the callback, so the result and the member are examined only
    // after Wait returns.
    FVM.ReadCitizenData(QStringLiteral("0000"), done.Done());
    ASSERT_TRUE(done.Wait());
    ASSERT_TRUE(done.Success) << done.Message.toStdString();
    EXPECT_EQ(done.Message, QString());
    const TMember* m = FVM.Member();
    EXPECT_EQ(m->Name(), QStringLiteral("Maria Da Conceição Sousa"));
    EXPECT_EQ(m->TaxPayerNumber().Value(), QStringLiteral("213456788"));
    EXPECT_EQ(m->Birthday().Value(), TDateTime::FromDate(1985, 11, 3));
    ASSERT_NE(m->PhotoId(), nullptr);
    // A photo from the card has id 0, and PhotoFromCard tells that it came from there.
    EXPECT_EQ(m->PhotoId()->Id(), 0);
    EXPECT_TRUE(FVM.PhotoFromCard());
}

TEST_F(CitizenCardViewModel, ABadDateAppliesNothing) {
    QStringList lines = kHolder;
    // Month 13 makes only the birthday wrong. Name, tax number and picture are good, yet none of
    // them may reach the member.
    lines[5] = QStringLiteral("3 13 1985");
    qputenv("FAKE_CIDLET_DATA", Write(QStringLiteral("bad.txt"), Lines(lines)).toLocal8Bit());
    TOutcome done;
    FVM.ReadCitizenData(QStringLiteral("0000"), done.Done());
    ASSERT_TRUE(done.Wait());
    EXPECT_FALSE(done.Success);
    const TMember* m = FVM.Member();
    EXPECT_TRUE(m->Name().isEmpty());
    EXPECT_TRUE(m->TaxPayerNumber().IsNull());
    EXPECT_EQ(m->PhotoId(), nullptr);
    EXPECT_FALSE(FVM.PhotoFromCard());
}

TEST_F(CitizenCardViewModel, SixLinesFillTheIdentityAndWarnAboutTheAddress) {
    // Replaces the full file named in SetUp; the reader sees the new value because it is started
    // afterwards.
    qputenv("FAKE_CIDLET_DATA", Write(QStringLiteral("six.txt"), Lines(kHolder.mid(0, 6))).toLocal8Bit());
    TOutcome done;
    FVM.ReadCitizenData(QStringLiteral("0000"), done.Done());
    ASSERT_TRUE(done.Wait());
    EXPECT_TRUE(done.Success);
    // The address warning travels through the callback's message together with success, so a
    // message alone does not mean failure.
    EXPECT_EQ(done.Message, QStringLiteral("Não foi possível ler os dados da morada"));
    EXPECT_EQ(FVM.Member()->IdentityCard().Value(), QStringLiteral("12345678 9 ZX1"));
}

}  // namespace
