/*
 * Rebuilds the regular and bold faces of an installed font under another family name with hinting
 * turned off, and registers them with Qt. The tables are read from the font Qt finds, filtered,
 * given a new name table and control program, and written out as one font file in memory. The
 * outcome is settled once per process: either both faces are registered, or callers get the source
 * family's name.
 */
#include "Server.PrintFont.h"

#include <QFont>
#include <QFontDatabase>
#include <QList>
#include <QRawFont>
#include <QPair>

#include <algorithm>
#include <mutex>

namespace {

const QString kPrintFontSource = QStringLiteral("DejaVu Sans");
const QString kPrintFontFamily = QStringLiteral("Vantor Arquivo Sans");

// The tables kept from the source; the device-metrics tables (hdmx, LTSH,
// VDMX) only describe hinted sizes and are left out.
constexpr const char* kPrintFontTags[] = {"OS/2", "cmap", "cvt ", "fpgm", "gasp", "glyf", "head", "hhea", "hmtx", "kern", "loca",
                                          "maxp", "post", "GDEF", "GPOS", "GSUB", "vhea", "vmtx", "BASE", "JSTF", "MATH"};

// PUSHB[1, 1] INSTCTRL: grid-fitting off for every glyph at every size.
const QByteArray kNoHintingProgram = QByteArray::fromHex("b101018e");

// TrueType numbers are big-endian, so the high byte goes first whatever the machine's order.
void FontPutU16(QByteArray& aOut, quint16 aValue) {
    aOut.append(char(aValue >> 8));
    aOut.append(char(aValue & 0xff));
}
void FontPutU32(QByteArray& aOut, quint32 aValue) {
    FontPutU16(aOut, quint16(aValue >> 16));
    FontPutU16(aOut, quint16(aValue & 0xffff));
}

// Sums the table as big-endian 32-bit words, wrapping on overflow, with a short last word filled
// with zeros: bytes 01 02 03 04 05 give 0x01020304 + 0x05000000 = 0x06020304.
quint32 FontTableChecksum(const QByteArray& aData) {
    quint32 sum = 0;
    for (qsizetype i = 0; i < aData.size(); i += 4) {
        quint32 word = 0;
        for (int b = 0; b < 4; ++b) word = (word << 8) | (i + b < aData.size() ? quint8(aData.at(i + b)) : 0);
        sum += word;
    }
    return sum;
}

// A name table of Windows English records: family, style, full and
// PostScript names.
QByteArray FontNameTable(const QString& aFamily, const QString& aStyle) {
    QString postscript = aFamily;
    postscript.remove(QLatin1Char(' '));
    if (aStyle != QLatin1String("Book")) postscript += QLatin1Char('-') + aStyle;
    // Records must stay in ascending order of name id.
    const QList<QPair<quint16, QString>> names{{1, aFamily}, {2, aStyle}, {3, postscript}, {4, aFamily + QLatin1Char(' ') + aStyle}, {6, postscript}};
    QByteArray strings;
    QByteArray table;
    FontPutU16(table, 0);
    FontPutU16(table, quint16(names.size()));
    // Where the strings start: a 6-byte header and five 12-byte records put them at byte 66.
    FontPutU16(table, quint16(6 + 12 * names.size()));
    for (const auto& [id, text] : names) {
        QByteArray utf16;
        for (const QChar ch : text) FontPutU16(utf16, ch.unicode());
        FontPutU16(table, 3);
        FontPutU16(table, 1);
        FontPutU16(table, 0x409);
        FontPutU16(table, id);
        FontPutU16(table, quint16(utf16.size()));
        // Offsets count from the start of the string area, so this is taken before the text is
        // appended.
        FontPutU16(table, quint16(strings.size()));
        strings += utf16;
    }
    return table + strings;
}

// The source's face (regular or bold) as an unhinted font of our family;
// empty when the face found is not the source's.
QByteArray PrintFontFace(bool aBold) {
    QFont font(kPrintFontSource);
    font.setBold(aBold);
    const QRawFont raw = QRawFont::fromFont(font);
    // Qt answers with a substitute when the family is not installed, so the face found is checked
    // by name, and its weight by style name below.
    if (!raw.isValid() || raw.familyName() != kPrintFontSource) return {};
    const bool bold = raw.styleName().contains(QLatin1String("Bold"), Qt::CaseInsensitive);
    if (bold != aBold) return {};
    QList<ServerPrintFont::TTable> tables;
    for (const char* tag : kPrintFontTags) {
        const QByteArray data = raw.fontTable(tag);
        if (!data.isEmpty()) tables.append({QByteArray(tag), data});
    }
    return ServerPrintFont::UnhintedFont(tables, kPrintFontFamily, aBold ? QStringLiteral("Bold") : QStringLiteral("Book"));
}

}  // namespace

namespace ServerPrintFont {

QByteArray UnhintedFont(const QList<TTable>& aTables, const QString& aFamily, const QString& aStyle) {
    QList<TTable> tables;
    bool hinted = false;
    for (const TTable& t : aTables) {
        // Tags go into the directory as raw bytes and must be exactly four long; the name and
        // control program are dropped because new ones are added below.
        if (t.Tag.size() != 4 || t.Tag == "name" || t.Tag == "prep") continue;
        hinted = hinted || t.Tag == "fpgm";
        tables.append(t);
    }
    for (const char* needed : {"head", "hhea", "hmtx", "maxp", "cmap", "glyf", "loca"})
        if (std::none_of(tables.cbegin(), tables.cend(), [&](const TTable& t) { return t.Tag == needed; })) return {};
    tables.append({QByteArrayLiteral("name"), FontNameTable(aFamily, aStyle)});
    // A font with no programs at all would be hinted by the automatic hinter
    // instead; one with a font program keeps the interpreter, told to stop.
    if (!hinted) tables.append({QByteArrayLiteral("fpgm"), QByteArray(1, char(0xb0)) + QByteArray(1, char(0))});
    tables.append({QByteArrayLiteral("prep"), kNoHintingProgram});
    // The directory must be in ascending tag order, so the sort comes after the last table is
    // added.
    std::sort(tables.begin(), tables.end(), [](const TTable& a, const TTable& b) { return a.Tag < b.Tag; });

    const quint16 count = quint16(tables.size());
    // The largest power of two within the count, for the header's search fields: 18 tables give
    // power 16 and log 4, so the fields are 256, 4 and 32.
    quint16 power = 1, log = 0;
    while (power * 2 <= count) power *= 2, ++log;
    QByteArray out;
    FontPutU32(out, 0x00010000);
    FontPutU16(out, count);
    FontPutU16(out, quint16(power * 16));
    FontPutU16(out, log);
    FontPutU16(out, quint16(count * 16 - power * 16));
    // Table data starts after the 12-byte header and 16 bytes per directory entry, always a
    // multiple of 4.
    quint32 offset = quint32(12 + 16 * count);
    QByteArray body;
    for (const TTable& t : tables) {
        out += t.Tag;
        FontPutU32(out, FontTableChecksum(t.Data));
        FontPutU32(out, offset + quint32(body.size()));
        // The length leaves out the padding added below: a 10-byte table is recorded as 10 but
        // takes 12, keeping the next offset aligned.
        FontPutU32(out, quint32(t.Data.size()));
        body += t.Data;
        while (body.size() % 4) body.append('\0');
    }
    return out + body;
}

QString BatchFamily() {
    static std::once_flag once;
    static QString family;
    // Concurrent first callers wait for one attempt, and a failure is kept too. QFontDatabase
    // needs the QGuiApplication to exist by then.
    std::call_once(once, [] {
        const QByteArray regular = PrintFontFace(false), bold = PrintFontFace(true);
        if (regular.isEmpty() || bold.isEmpty()) return;
        const int a = QFontDatabase::addApplicationFontFromData(regular), b = QFontDatabase::addApplicationFontFromData(bold);
        if (a >= 0 && b >= 0 && QFontDatabase::applicationFontFamilies(a).contains(kPrintFontFamily) &&
            QFontDatabase::applicationFontFamilies(b).contains(kPrintFontFamily))
            family = kPrintFontFamily;
        else {
            // Whichever face did register is removed, so the family never stays half available.
            if (a >= 0) QFontDatabase::removeApplicationFont(a);
            if (b >= 0) QFontDatabase::removeApplicationFont(b);
        }
    });
    return family.isEmpty() ? kPrintFontSource : family;
}

}  // namespace ServerPrintFont
