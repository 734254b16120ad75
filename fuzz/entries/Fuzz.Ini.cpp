// The ini reader on a file of outside bytes (settings files, the update
// index). Every key read is found again, integers read as the integer reader
// says, and a write changes its own key and nothing else.

#include "Fuzz.Targets.h"

#include "Sys.Exceptions.h"
#include "Sys.IniFile.h"

#include <QFile>

#include <algorithm>
#include <vector>

namespace Fuzz {

namespace {

struct TIniEntry {
    QString Section, Key, Value;
};

// Lists the entries in the reader's own order. The fallback text begins with a control character,
// so a failed lookup stands apart from a key whose value is empty.
std::vector<TIniEntry> EntriesOf(const TIniFile& aIni) {
    std::vector<TIniEntry> out;
    for (const QString& section : aIni.ReadSections())
        for (const QString& key : aIni.ReadSection(section))
            out.push_back({section, key, aIni.ReadString(section, key, QStringLiteral("\x01missing"))});
    return out;
}

// Names match without regard to case, so [FUZZ] KEY counts as the entry that Ini writes.
bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString Where(const TIniEntry& e) { return QStringLiteral("[%1] %2=%3").arg(e.Section, e.Key, e.Value); }

}  // namespace

int Ini(const uint8_t* aData, size_t aSize) {
    const QByteArray bytes(reinterpret_cast<const char*>(aData), qsizetype(aSize));
    const QString path = ScratchDir() + QStringLiteral("/fuzz.ini");
    {
        // The inner block closes the file, which flushes its buffer, before TIniFile opens the
        // path. Truncate drops what an earlier input left there.
        QFile f(path);
        Require(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size(),
                "the scratch file is written");
    }
    TIniFile ini(path);
    const std::vector<TIniEntry> before = EntriesOf(ini);
    for (const TIniEntry& e : before) {
        Require(e.Value != QStringLiteral("\x01missing") && ini.ValueExists(e.Section, e.Key),
                "a key the reader lists is found", Where(e));
        int parsed = 0;
        const bool isInteger = TIniFile::TryParseInteger(e.Value, parsed);
        // Where TryParseInteger refuses the text, the default 7 must come back, otherwise the
        // parsed number.
        Require(ini.ReadInteger(e.Section, e.Key, 7) == (isInteger ? parsed : 7), "integers read as they parse",
                Where(e));
        (void)ini.ReadBool(e.Section, e.Key, false);
    }

    // A value from the input, written under a key of our own.
    const QString value = QString::fromUtf8(bytes.left(48));
    const QString section = QStringLiteral("Fuzz"), key = QStringLiteral("Key");
    try {
        ini.WriteString(section, key, value);
    } catch (const EInOutError& e) {
        Require(false, "the scratch file is written again", e.Message());
    }
    // A new reader on the same path compares what reached the file, not what ini holds in memory.
    const TIniFile again(path);
    QString expected = value;
    // The expected text has each line break character as one space, and then its ends trimmed:
    // "a\r\nb " becomes "a", two spaces, "b".
    expected.replace(u'\r', u' ').replace(u'\n', u' ');
    expected = expected.trimmed();
    Require(again.ReadString(section, key, QString()) == expected, "a written value reads back",
            again.ReadString(section, key, QString()) + QStringLiteral(" <> ") + expected);
    // The written key is skipped, as its old value may differ. Each other entry must keep its
    // exact value.
    for (const TIniEntry& e : before) {
        if (Same(e.Section, section) && Same(e.Key, key)) continue;
        Require(again.ReadString(e.Section, e.Key, QStringLiteral("\x01missing")) == e.Value,
                "a write keeps every other key", Where(e));
    }
    const bool had = std::any_of(before.begin(), before.end(),
                                 [&](const TIniEntry& e) { return Same(e.Section, section) && Same(e.Key, key); });
    // Five entries before the write stay five if the key was among them in any case, and become
    // six if it was not.
    Require(EntriesOf(again).size() == before.size() + (had ? 0 : 1), "a write adds no key but its own");
    return 0;
}

}  // namespace Fuzz
