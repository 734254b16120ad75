#include "Sys.IniFile.h"

#include "Sys.Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSet>
#include <memory>
#include <optional>

namespace {

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

struct TIniFile::PathState {
    QMutex Mutex;
    bool Parsed = false;
    QByteArray Text;
    std::vector<Section> Sections;
};

// One state per file path, shared by every TIniFile of the process (never freed).
TIniFile::PathState& TIniFile::StateOf(const QString& aPath) {
    static QMutex registryMutex;
    static QHash<QString, std::shared_ptr<PathState>> states;
    QMutexLocker lock(&registryMutex);
    auto& state = states[QFileInfo(aPath).absoluteFilePath()];
    if (!state) state = std::make_shared<PathState>();
    return *state;
}

TIniFile::TIniFile(const QString& aFileName) : FFileName(aFileName) {
    if (aFileName.isEmpty()) throw EInOutError(QStringLiteral("Ficheiro de configuração sem nome."));
    FState = &StateOf(FFileName);
    QMutexLocker lock(&FState->Mutex);
    Load();
}

std::optional<QByteArray> TIniFile::Load() {
    FSections.clear();
    QFile f(FFileName);
    if (!f.exists()) return std::nullopt;
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Não foi possível ler o ficheiro \"%1\".").arg(FFileName));
    const QByteArray onDisk = f.readAll();
    // The settings are read key by key, each read a new object: the text the
    // path held last time is not parsed again.
    if (FState->Parsed && FState->Text == onDisk) {
        FSections = FState->Sections;
        return onDisk;
    }
    Parse(onDisk);
    FState->Text = onDisk;
    FState->Sections = FSections;
    FState->Parsed = true;
    return onDisk;
}

void TIniFile::Parse(const QByteArray& aData) {
    QByteArray data = aData;
    if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
    const QString text = QString::fromUtf8(data);
    Section* current = nullptr;
    // The keys of each section so far, case-folded (by section index).
    std::vector<QSet<QString>> keys;
    size_t currentIndex = 0;
    for (QStringView raw : QStringView(text).split(u'\n')) {
        const QStringView line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';')) continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            const QString name = (close > 0 ? line.mid(1, close - 1) : line.mid(1)).trimmed().toString();
            current = FindSection(name);
            if (!current) {
                FSections.push_back(Section{name, {}});
                keys.emplace_back();
                current = &FSections.back();
            }
            currentIndex = size_t(current - FSections.data());
            continue;
        }
        if (!current) continue;  // keys before any section are ignored, as the profile API does
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0) continue;
        const QString key = line.left(eq).trimmed().toString();
        // The first occurrence wins.
        if (!keys[currentIndex].contains(key.toCaseFolded())) {
            keys[currentIndex].insert(key.toCaseFolded());
            current->entries.push_back(Entry{key, line.mid(eq + 1).trimmed().toString()});
        }
    }
}

void TIniFile::Save(const std::optional<QByteArray>& aOnDisk) const {
    QByteArray out;
    for (const Section& s : FSections) {
        out += '[';
        out += s.name.toUtf8();
        out += "]\n";
        for (const Entry& e : s.entries) {
            out += e.key.toUtf8();
            out += '=';
            out += e.value.toUtf8();
            out += '\n';
        }
        out += '\n';
    }
    // A write that changes nothing leaves the file alone: no replacement and
    // no wait for the disk (the program's start writes its settings again).
    if (aOnDisk && *aOnDisk == out) return;
    const QFileInfo info(FFileName);
    if (!info.absoluteDir().exists() && !QDir().mkpath(info.absolutePath()))
        throw EInOutError(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(info.absolutePath()));
    QSaveFile f(FFileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.commit())
        throw EInOutError(QStringLiteral("Não foi possível gravar o ficheiro \"%1\".").arg(FFileName));
}

template <typename Fn>
void TIniFile::Modify(Fn&& aChange) {
    // Re-read under the lock so that a write never drops another object's keys.
    QMutexLocker lock(&FState->Mutex);
    const std::optional<QByteArray> onDisk = Load();
    aChange();
    Save(onDisk);
}

const TIniFile::Section* TIniFile::FindSection(const QString& aSection) const {
    for (const Section& s : FSections)
        if (sameName(s.name, aSection)) return &s;
    return nullptr;
}

TIniFile::Section* TIniFile::FindSection(const QString& aSection) {
    for (Section& s : FSections)
        if (sameName(s.name, aSection)) return &s;
    return nullptr;
}

const TIniFile::Entry* TIniFile::FindEntry(const QString& aSection, const QString& aKey) const {
    const Section* s = FindSection(aSection);
    if (!s) return nullptr;
    for (const Entry& e : s->entries)
        if (sameName(e.key, aKey)) return &e;
    return nullptr;
}

bool TIniFile::SectionExists(const QString& aSection) const { return FindSection(aSection) != nullptr; }

bool TIniFile::ValueExists(const QString& aSection, const QString& aKey) const {
    return FindEntry(aSection, aKey) != nullptr;
}

QStringList TIniFile::ReadSections() const {
    QStringList r;
    for (const Section& s : FSections) r << s.name;
    return r;
}

QStringList TIniFile::ReadSection(const QString& aSection) const {
    QStringList r;
    if (const Section* s = FindSection(aSection))
        for (const Entry& e : s->entries) r << e.key;
    return r;
}

QString TIniFile::ReadString(const QString& aSection, const QString& aKey, const QString& aDefault) const {
    const Entry* e = FindEntry(aSection, aKey);
    return e ? e->value : aDefault;
}

bool TIniFile::TryParseInteger(const QString& aText, int& aValue) {
    const QString t = aText.trimmed();
    bool ok = false;
    int v = 0;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ||
        t.startsWith(QLatin1String("-0x"), Qt::CaseInsensitive)) {
        const bool neg = t.startsWith(u'-');
        const qint64 big = t.mid(neg ? 3 : 2).toLongLong(&ok, 16);
        // a hexadecimal text holds the 32 bits of the value; the sign negates
        // those bits, so "-0x80000000" is the smallest integer
        if (ok && big >= 0 && big <= 0xFFFFFFFFLL) {
            const quint32 bits = static_cast<quint32>(big);
            v = static_cast<int>(neg ? 0u - bits : bits);
        } else {
            ok = false;
        }
    } else if (t.startsWith(u'$')) {
        const qint64 big = t.mid(1).toLongLong(&ok, 16);
        if (ok && big >= 0 && big <= 0xFFFFFFFFLL) v = static_cast<int>(static_cast<quint32>(big));
        else ok = false;
    } else {
        v = t.toInt(&ok, 10);
    }
    if (ok) aValue = v;
    return ok;
}

int TIniFile::ReadInteger(const QString& aSection, const QString& aKey, int aDefault) const {
    const Entry* e = FindEntry(aSection, aKey);
    if (!e) return aDefault;
    int v = 0;
    return TryParseInteger(e->value, v) ? v : aDefault;
}

bool TIniFile::ReadBool(const QString& aSection, const QString& aKey, bool aDefault) const {
    return ReadInteger(aSection, aKey, aDefault ? 1 : 0) != 0;
}

void TIniFile::WriteString(const QString& aSection, const QString& aKey, const QString& aValue) {
    // Line breaks would split the entry: store them as blanks.
    QString value = aValue;
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    Modify([&] {
        Section* s = FindSection(aSection);
        if (!s) {
            FSections.push_back(Section{aSection, {}});
            s = &FSections.back();
        }
        for (Entry& e : s->entries) {
            if (sameName(e.key, aKey)) {
                e.value = value;
                return;
            }
        }
        s->entries.push_back(Entry{aKey, value});
    });
}

void TIniFile::WriteInteger(const QString& aSection, const QString& aKey, int aValue) {
    WriteString(aSection, aKey, QString::number(aValue));
}

void TIniFile::WriteBool(const QString& aSection, const QString& aKey, bool aValue) {
    WriteString(aSection, aKey, aValue ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::DeleteKey(const QString& aSection, const QString& aKey) {
    Modify([&] {
        if (Section* s = FindSection(aSection))
            std::erase_if(s->entries, [&](const Entry& e) { return sameName(e.key, aKey); });
    });
}

void TIniFile::EraseSection(const QString& aSection) {
    Modify([&] { std::erase_if(FSections, [&](const Section& s) { return sameName(s.name, aSection); }); });
}
