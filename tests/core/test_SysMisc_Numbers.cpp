// Number texts and conversions, file text, log and links of TSysMisc.

#include "Sys.Exceptions.h"
#include "Sys.FormatSettings.h"
#include "SysMisc.h"
#include "TestSupport.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QUrl>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TFormatSettings WithSeparators(QChar aDecimal, QChar aThousands) {
    TFormatSettings fs;
    fs.DecimalSeparator = aDecimal;
    fs.ThousandSeparator = aThousands;
    return fs;
}

TEST(SysMiscNumbers, Currency) {
    const struct {
        double Value;
        const char* Expected;
    } cases[] = {
        {1234567.891, "1 234 567,89"}, {0, "0,00"},     {-1234.5, "-1 234,50"}, {0.005, "0,01"},
        {1.005, "1,01"},               {999.995, "1 000,00"}, {-0.001, "0,00"}, {12, "12,00"},
        {100, "100,00"},               {1000, "1 000,00"},
    };
    for (const auto& c : cases) EXPECT_EQ(TSysMisc::FormatCurrency(c.Value), QString::fromUtf8(c.Expected)) << c.Value;

    TFormatSettingsScope scope(WithSeparators(u'.', u','));
    EXPECT_EQ(TSysMisc::FormatCurrency(1234567.891), QStringLiteral("1,234,567.89"));
}

TEST(SysMiscNumbers, SaftFormatsIgnoreTheDesktopSeparators) {
    const struct {
        double Value;
        bool Round;
        const char *Two, *Six;
    } cases[] = {
        {12.5, true, "12.50", "12.50"},
        {12.5, false, "12.50", "12.50"},
        {1234.5678, false, "1234.5678", "1234.5678"},
        {1.23456789, true, "1.23", "1.234568"},
        {1.23456789, false, "1.23456789", "1.23456789"},
        {0.1, false, "0.10", "0.10"},
        {1.0 / 3.0, false, "0.333333333333333", "0.333333333333333"},
        {1234567.125, true, "1234567.13", "1234567.125"},
        {-2.5, true, "-2.50", "-2.50"},
        {1000000, true, "1000000.00", "1000000.00"},
        {0, true, "0.00", "0.00"},
        {0, false, "0.00", "0.00"},
    };
    const TFormatSettings desktops[] = {WithSeparators(u',', u' '), WithSeparators(u'.', u','),
                                        WithSeparators(u',', u'.'), WithSeparators(u'\'', u'\'')};
    for (const auto& fs : desktops) {
        TFormatSettingsScope scope(fs);
        for (const auto& c : cases) {
            EXPECT_EQ(TSysMisc::FormatDoubleToSAFT(c.Value, c.Round), QString::fromUtf8(c.Two))
                << c.Value << " round " << c.Round << " sep " << fs.DecimalSeparator.toLatin1();
            EXPECT_EQ(TSysMisc::FormatDoubleToSAFT6Dec(c.Value, c.Round), QString::fromUtf8(c.Six))
                << c.Value << " round " << c.Round << " sep " << fs.DecimalSeparator.toLatin1();
        }
    }
}

TEST(SysMiscNumbers, ExponentAndVal) {
    EXPECT_DOUBLE_EQ(TSysMisc::Exponent(2, 10), 1024);
    EXPECT_DOUBLE_EQ(TSysMisc::Exponent(2, 0), 1);
    EXPECT_DOUBLE_EQ(TSysMisc::Exponent(1.5, 2), 2.25);
    EXPECT_DOUBLE_EQ(TSysMisc::Exponent(-3, 3), -27);
    EXPECT_DOUBLE_EQ(TSysMisc::Exponent(2, -2), 0.25);

    const struct {
        const char* Text;
        int Expected;
    } vals[] = {
        {"123", 123},          {" 42", 42},          {"-7", -7},           {"+5", 5},
        {"$1F", 31},           {"$ff", 255},         {"0x10", 16},         {"-$10", -16},
        {"12abc", 0},          {"", 0},              {"abc", 0},           {"$", 0},
        {"42 ", 0},            {"1.5", 0},           {"2147483647", 2147483647},
        {"2147483648", 0},     {"-2147483648", std::numeric_limits<int>::min()},
        {"99999999999999999999", 0},
    };
    for (const auto& c : vals) EXPECT_EQ(TSysMisc::DVal(QString::fromUtf8(c.Text)), c.Expected) << c.Text;
}

TEST(SysMiscNumbers, HexAndBinary) {
    const struct {
        const char *Hex, *Dec;
    } hex[] = {
        {"FF", "255"}, {"ff", "255"}, {"10", "16"}, {"", "0"}, {"0", "0"}, {"1G", "16"},  // G is worth 0
        {"FFFFFFFFFF", "1099511627775"}, {"7FFFFFFFFFFFFFFF", "9,22337203685478E18"},
    };
    for (const auto& c : hex) EXPECT_EQ(TSysMisc::HexToDec(QString::fromUtf8(c.Hex)), QString::fromUtf8(c.Dec)) << c.Hex;

    EXPECT_EQ(TSysMisc::DecToBin(0), QString());
    EXPECT_EQ(TSysMisc::DecToBin(-3), QString());
    EXPECT_EQ(TSysMisc::DecToBin(1), QStringLiteral("1"));
    EXPECT_EQ(TSysMisc::DecToBin(5), QStringLiteral("101"));
    EXPECT_EQ(TSysMisc::IntToBin(255), QStringLiteral("11111111"));
    EXPECT_EQ(TSysMisc::IntToBin(0), QString());

    EXPECT_EQ(TSysMisc::BinToDec(QStringLiteral("1012")), 0);
    EXPECT_EQ(TSysMisc::BinToDec(QStringLiteral("10 1")), 0);
    EXPECT_EQ(TSysMisc::BinToDec(QString()), 0);
    EXPECT_EQ(TSysMisc::BinToDec(QStringLiteral("0000")), 0);
    EXPECT_EQ(TSysMisc::BinToDec(QStringLiteral("000101")), 5);
    EXPECT_EQ(TSysMisc::BinToDec(QString(63, u'1')), std::numeric_limits<qint64>::max());
    EXPECT_THROW(TSysMisc::BinToDec(QStringLiteral("1") + QString(63, u'0')), ERangeError);
    for (qint64 v : {1LL, 2LL, 7LL, 1024LL, 123456789LL, std::numeric_limits<qint64>::max()})
        EXPECT_EQ(TSysMisc::BinToDec(TSysMisc::DecToBin(v)), v) << v;
}

// ---------------------------------------------------------------------------
// Files

TEST(SysMiscFiles, Utf16RoundTripWithoutByteOrderMark) {
    const QString dir = TestSupport::MakeTempDir(QStringLiteral("sysmisc-files"));
    const QString path = QDir(dir).filePath(QStringLiteral("texto.txt"));

    TSysMisc::StringToFile(QStringLiteral("A\u00e7"), path);
    EXPECT_EQ(TestSupport::ReadFileBytes(path), QByteArray("\x41\x00\xe7\x00", 4));

    const QString texts[] = {
        QString::fromUtf8("Ação\r\nlinha 2 \xf0\x9f\x98\x80 fim"),  // accents, CR LF, a surrogate pair
        QString(QChar(0)) + QStringLiteral("nul"),
        QStringLiteral("x"),
        QString(),
    };
    for (const QString& t : texts) {
        TSysMisc::StringToFile(t, path);  // also replaces a longer earlier content
        EXPECT_EQ(QFileInfo(path).size(), t.size() * 2);
        EXPECT_EQ(TSysMisc::StringFromFile(path), t);
    }
}

TEST(SysMiscFiles, ErrorsNameTheFile) {
    const QString dir = TestSupport::MakeTempDir(QStringLiteral("sysmisc-errors"));
    const QString missing = QDir(dir).filePath(QStringLiteral("nao-existe.txt"));
    try {
        TSysMisc::StringFromFile(missing);
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.Message().contains(missing)) << e.what();
    }
    const QString inMissingFolder = QDir(dir).filePath(QStringLiteral("sem/pasta.txt"));
    try {
        TSysMisc::StringToFile(QStringLiteral("x"), inMissingFolder);
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.Message().contains(inMissingFolder)) << e.what();
    }
    EXPECT_THROW(TSysMisc::StringToFile(QStringLiteral("x"), dir), EInOutError);  // a folder

    // An odd number of bytes is not UTF-16 text: refused rather than cut short.
    const QString odd = QDir(dir).filePath(QStringLiteral("impar.txt"));
    TestSupport::WriteFileBytes(odd, QByteArray("A\0B", 3));
    EXPECT_THROW(TSysMisc::StringFromFile(odd), EInOutError);
}

// ---------------------------------------------------------------------------
// Log and links

QList<QPair<QtMsgType, QString>>& Captured() {
    static QList<QPair<QtMsgType, QString>> list;
    return list;
}

void Capture(QtMsgType aType, const QMessageLogContext&, const QString& aMessage) {
    Captured().append({aType, aMessage});
}

TEST(SysMiscLog, GoesToTheDebugOutput) {
    Captured().clear();
    const QtMessageHandler previous = qInstallMessageHandler(&Capture);
    TSysMisc::Log(QStringLiteral("sincronização \"ok\""));
    qInstallMessageHandler(previous);
    ASSERT_EQ(Captured().size(), 1);
    EXPECT_EQ(Captured()[0].first, QtDebugMsg);
    EXPECT_EQ(Captured()[0].second, QStringLiteral("sincronização \"ok\""));
}

class TUrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Urls;
public slots:
    void Handle(const QUrl& aUrl) { Urls.append(aUrl); }
};

TEST(SysMiscLinks, OpenHandsTheLinkToTheDesktop) {
    TUrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("vantortest"), &recorder, "Handle");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "Handle");

    EXPECT_TRUE(TUrlOpen::Open(QStringLiteral("vantortest://host/a b?x=1")));
    const QString dir = TestSupport::MakeTempDir(QStringLiteral("sysmisc-links"));
    const QString file = QDir(dir).filePath(QStringLiteral("recibo 1.pdf"));
    TestSupport::WriteFileBytes(file, "%PDF");
    EXPECT_TRUE(TUrlOpen::Open(file));
    EXPECT_FALSE(TUrlOpen::Open(QString()));
    EXPECT_FALSE(TUrlOpen::Open(QStringLiteral("   ")));

    QDesktopServices::unsetUrlHandler(QStringLiteral("vantortest"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    ASSERT_EQ(recorder.Urls.size(), 2);
    EXPECT_EQ(recorder.Urls[0].scheme(), QStringLiteral("vantortest"));
    EXPECT_EQ(recorder.Urls[0].host(), QStringLiteral("host"));
    EXPECT_EQ(recorder.Urls[0].path(), QStringLiteral("/a b"));
    EXPECT_EQ(recorder.Urls[0].query(), QStringLiteral("x=1"));
    EXPECT_EQ(recorder.Urls[1], QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
}

}  // namespace

#include "test_SysMisc_Numbers.moc"
