// The one zip unit of the client and the stand-in server: an entry written
// in memory reads back with its name; a read is bounded by the size the
// archive states and refused whole when the bytes are no archive, hold no
// entry, or are damaged (a size that lies, a broken stream); the user's form
// of the read says only that the file could not be read.

#include "Sys.Exceptions.h"
#include "Sys.Zip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Xml(int aLines) {
    QByteArray xml = "<?xml version=\"1.0\"?><Document>";
    for (int i = 0; i < aLines; ++i) xml += "<Line n=\"" + QByteArray::number(i) + "\">texto</Line>";
    return xml + "</Document>";
}

quint32 Read32(const QByteArray& aBytes, qsizetype aAt) {
    quint32 v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | quint8(aBytes.at(aAt + i));
    return v;
}

quint16 Read16(const QByteArray& aBytes, qsizetype aAt) { return quint16(quint8(aBytes.at(aAt)) | (quint8(aBytes.at(aAt + 1)) << 8)); }

void Write32(QByteArray& aBytes, qsizetype aAt, quint32 aValue) {
    for (int i = 0; i < 4; ++i) aBytes[aAt + i] = char((aValue >> (8 * i)) & 0xFF);
}

// The entry's stated size, in its local header and in the central directory.
QByteArray WithStatedSize(QByteArray aZip, quint32 aSize) {
    Write32(aZip, 22, aSize);
    const qsizetype central = aZip.indexOf(QByteArray("PK\x01\x02", 4));
    EXPECT_GT(central, 0);
    Write32(aZip, central + 24, aSize);
    return aZip;
}

// The deflated bytes of entry 0 turned over in their middle.
QByteArray WithBrokenStream(QByteArray aZip) {
    const qsizetype data = 30 + Read16(aZip, 26) + Read16(aZip, 28);
    const qsizetype size = qsizetype(Read32(aZip, 18));
    EXPECT_GT(size, 16);
    for (qsizetype i = data + size / 2; i < data + size / 2 + 8; ++i) aZip[i] = char(~quint8(aZip.at(i)));
    return aZip;
}

// An archive without entries: its end record alone.
QByteArray EmptyArchive() { return QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'); }

TEST(SysZip, AnEntryWrittenReadsBackWithItsName) {
    const struct {
        const char* Name;
        QByteArray Data;
    } cases[] = {
        {"RET_12.xml", Xml(2000)},
        {"vazio.xml", QByteArray()},
        {"Devolução ção.xml", Xml(3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QByteArray zip = SysZip::ZipOneEntry(QString::fromUtf8(c.Name), c.Data);
        ASSERT_TRUE(zip.startsWith("PK\x03\x04"));
        QString name, error;
        QByteArray data;
        ASSERT_TRUE(SysZip::ReadFirstEntry(zip, c.Data.size(), name, data, error)) << error.toStdString();
        EXPECT_EQ(name, QString::fromUtf8(c.Name));
        EXPECT_EQ(data, c.Data);
        EXPECT_TRUE(error.isEmpty());
        EXPECT_EQ(SysZip::FirstEntryName(zip), QString::fromUtf8(c.Name));
        QString message = QStringLiteral("antes");
        QByteArray again;
        EXPECT_TRUE(SysZip::ReadFirstEntry(zip, c.Data.size(), again, message));
        EXPECT_EQ(again, c.Data);
        EXPECT_TRUE(message.isEmpty());
    }
}

TEST(SysZip, ARefusedReadSaysWhyAndGivesNothing) {
    const QByteArray xml = Xml(500);
    const QByteArray good = SysZip::ZipOneEntry(QStringLiteral("RET.xml"), xml);
    const struct {
        const char* Name;
        QByteArray Zip;
        qint64 Bound;
        const char* Error;
    } cases[] = {
        {"no bytes", QByteArray(), 1 << 20, "no archive"},
        {"bytes that are no archive", QByteArrayLiteral("not a zip at all, only text"), 1 << 20, "not an archive"},
        // minizip refuses to open an archive without entries.
        {"an archive without entries", EmptyArchive(), 1 << 20, "not an archive"},
        {"an entry one byte over the bound", good, xml.size() - 1, "entry too large"},
        {"a stated size over the bound", WithStatedSize(good, 1u << 30), 1 << 20, "entry too large"},
        // Inflating stops at the stated size: the checksum then fails.
        {"a stated size under what the entry holds", WithStatedSize(good, 10), 1 << 20, "damaged entry"},
        {"a broken stream", WithBrokenStream(good), 1 << 20, "damaged entry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QString name = QStringLiteral("x"), error;
        QByteArray data = "x";
        EXPECT_FALSE(SysZip::ReadFirstEntry(c.Zip, c.Bound, name, data, error));
        EXPECT_EQ(error, QLatin1String(c.Error));
        EXPECT_TRUE(data.isEmpty());
        EXPECT_TRUE(name.isEmpty());
        QString message;
        data = "x";
        EXPECT_FALSE(SysZip::ReadFirstEntry(c.Zip, c.Bound, data, message));
        EXPECT_EQ(message, SysZip::NoFileText());
        EXPECT_TRUE(data.isEmpty());
    }
    EXPECT_TRUE(SysZip::FirstEntryName(QByteArrayLiteral("not a zip")).isEmpty());
    EXPECT_TRUE(SysZip::FirstEntryName(EmptyArchive()).isEmpty());
}

TEST(SysZip, ADamagedEntryLeavesTheChosenFileAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SAFT.xml"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("o ficheiro anterior");
    old.close();
    const QByteArray good = SysZip::ZipOneEntry(QStringLiteral("SAFT.xml"), Xml(500));
    QString error;
    EXPECT_FALSE(SysZip::SaveEntryToFile(WithBrokenStream(good), path, error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Erro ao gravar ficheiro: o ficheiro está danificado"))) << error.toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("o ficheiro anterior"));
    old.close();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("SAFT.xml")}) << "nothing left behind";
    ASSERT_TRUE(SysZip::SaveEntryToFile(good, path, error)) << error.toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), Xml(500));
}

// Entries carry the date a file manager shows (the format keeps even
// seconds and starts in 1980); an archive written to a file holds every
// entry whole, stored or deflated, and one given up leaves no file.
TEST(SysZip, EntriesCarryTheirDates) {
    const struct {
        QDateTime Given;
        QDateTime Read;
    } dates[] = {
        {QDateTime(QDate(2025, 12, 31), QTime(14, 2, 7)), QDateTime(QDate(2025, 12, 31), QTime(14, 2, 6))},
        {QDateTime(QDate(2026, 1, 5), QTime(0, 0)), QDateTime(QDate(2026, 1, 5), QTime(0, 0))},
        {QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58))},
        {QDateTime(QDate(1975, 6, 1), QTime(10, 0)), QDateTime(QDate(1980, 1, 1), QTime(10, 0))},
    };
    for (const auto& d : dates) {
        const QList<SysZip::TZipEntry> entries = SysZip::Entries(SysZip::ZipOneEntry(QStringLiteral("a.xml"), "<a/>", d.Given));
        ASSERT_EQ(entries.size(), 1);
        EXPECT_EQ(entries[0].Modified, d.Read) << d.Given.toString(Qt::ISODate).toStdString();
    }
    // No date given: the moment it was made.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    const QList<SysZip::TZipEntry> now = SysZip::Entries(SysZip::ZipOneEntry(QStringLiteral("a.xml"), "<a/>"));
    ASSERT_EQ(now.size(), 1);
    EXPECT_GE(now[0].Modified, before);
    EXPECT_LE(now[0].Modified, QDateTime::currentDateTime().addSecs(2));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("arquivo.zip"));
    const QDateTime first(QDate(2025, 12, 2), QTime(9, 30)), second(QDate(2025, 12, 31), QTime(0, 0));
    {
        SysZip::TZipWriter zip(path, QStringLiteral("falhou"));
        zip.Add(QStringLiteral("FT A-1.pdf"), QByteArray(5000, 'p'), first, SysZip::TZipWriter::TPacking::Stored);
        zip.Begin(QStringLiteral("SAFT.xml"), second);
        const QByteArray xml = Xml(300);
        EXPECT_TRUE(zip.Write(xml.constData(), 100));
        EXPECT_TRUE(zip.Write(xml.constData() + 100, xml.size() - 100));
        zip.End();
        zip.Close();
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray archive = f.readAll();
    const QList<SysZip::TZipEntry> entries = SysZip::Entries(archive);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].Name, QStringLiteral("FT A-1.pdf"));
    EXPECT_EQ(entries[0].Size, 5000);
    EXPECT_EQ(entries[0].Modified, first);
    EXPECT_EQ(entries[1].Name, QStringLiteral("SAFT.xml"));
    EXPECT_EQ(entries[1].Modified, second);
    QByteArray data;
    ASSERT_TRUE(SysZip::ReadEntry(archive, QStringLiteral("SAFT.xml"), 1 << 20, data));
    EXPECT_EQ(data, Xml(300));

    const QString abandoned = dir.filePath(QStringLiteral("meio.zip"));
    {
        SysZip::TZipWriter zip(abandoned, QStringLiteral("falhou"));
        zip.Add(QStringLiteral("a.pdf"), "pdf", first);
    }
    EXPECT_FALSE(QFile::exists(abandoned)) << "an archive not closed is not left half written";
    EXPECT_THROW(SysZip::TZipWriter(dir.filePath(QStringLiteral("no/such/folder.zip")), QStringLiteral("falhou")), ESysError);
}

}  // namespace
