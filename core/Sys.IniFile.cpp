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

#ifdef Q_OS_UNIX
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString unreadable(const QString& aFileName) {
    return QStringLiteral("Não foi possível ler o ficheiro \"%1\".").arg(aFileName);
}

#ifdef Q_OS_UNIX
// What tells one version of a file from another without reading it. The
// change time moves on every write and on every change of the other times.
struct TFileStamp {
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    qint64 Modified = 0;  // nanoseconds
    qint64 Changed = 0;   // nanoseconds
    bool operator==(const TFileStamp&) const = default;
};

qint64 nanoseconds(const timespec& aTime) { return qint64(aTime.tv_sec) * 1000000000 + aTime.tv_nsec; }

TFileStamp stampOf(const struct stat& aInfo) {
    return {aInfo.st_dev, aInfo.st_ino, aInfo.st_size, nanoseconds(aInfo.st_mtim), nanoseconds(aInfo.st_ctim)};
}

qint64 nowNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

struct TFd {
    int Fd;
    ~TFd() {
        if (Fd >= 0) ::close(Fd);
    }
};
#endif

}  // namespace

struct TIniFile::PathState {
    QMutex Mutex;
    // What the path held when last read (empty before the first read).
    std::shared_ptr<const Contents> Last;
#ifdef Q_OS_UNIX
    // The file's identity when Last was read, kept only once the file had
    // been unchanged for SettleTime by then: an equal identity means Last.
    std::optional<TFileStamp> Stamp;
#endif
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

void TIniFile::Load() {
    // The settings are read key by key, each read a new object: a file that
    // has not changed is neither read nor parsed again. The file is still
    // opened each time: on network file systems the open is what fetches
    // its current identity.
    PathState& state = *FState;
    auto noFile = [&] {
        if (!state.Last || state.Last->text) state.Last = std::make_shared<const Contents>();
        FContents = state.Last;
    };
    auto take = [&](const QByteArray& aOnDisk) {
        if (!state.Last || state.Last->text != aOnDisk) {
            auto read = std::make_shared<Contents>();
            read->text = aOnDisk;
            Parse(aOnDisk, read->sections);
            state.Last = std::move(read);
        }
        FContents = state.Last;
    };
#ifdef Q_OS_UNIX
    const qint64 now = nowNanoseconds();
    const TFd file{::open(QFile::encodeName(FFileName).constData(), O_RDONLY | O_CLOEXEC)};
    if (file.Fd < 0) {
        state.Stamp.reset();
        if (!QFileInfo::exists(FFileName)) return noFile();
        throw EInOutError(unreadable(FFileName));
    }
    struct stat info {};
    if (::fstat(file.Fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        state.Stamp.reset();
        throw EInOutError(unreadable(FFileName));
    }
    const TFileStamp stamp = stampOf(info);
    if (state.Last && state.Stamp == stamp) {
        FContents = state.Last;
        return;
    }
    QByteArray onDisk;
    onDisk.reserve(qsizetype(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(file.Fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            state.Stamp.reset();
            throw EInOutError(unreadable(FFileName));
        }
        onDisk.append(buffer, n);
    }
    take(onDisk);
    // The identity was taken before the bytes: a change after it shows as
    // another identity, unless it came within the clock's coarseness.
    const bool settled = stamp.Changed < now - std::chrono::nanoseconds(SettleTime).count();
    if (settled) state.Stamp = stamp;
    else state.Stamp.reset();
#else
    QFile f(FFileName);
    if (!f.exists()) return noFile();
    if (!f.open(QIODevice::ReadOnly)) throw EInOutError(unreadable(FFileName));
    take(f.readAll());
#endif
}

void TIniFile::Parse(const QByteArray& aData, std::vector<Section>& aSections) {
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
            current = FindSection(aSections, name);
            if (!current) {
                aSections.push_back(Section{name, {}});
                keys.emplace_back();
                current = &aSections.back();
            }
            currentIndex = size_t(current - aSections.data());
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

bool TIniFile::Save(const Contents& aContents) const {
    QByteArray out;
    for (const Section& s : aContents.sections) {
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
    if (aContents.text && *aContents.text == out) return false;
    const QFileInfo info(FFileName);
    if (!info.absoluteDir().exists() && !QDir().mkpath(info.absolutePath()))
        throw EInOutError(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(info.absolutePath()));
    QSaveFile f(FFileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.commit())
        throw EInOutError(QStringLiteral("Não foi possível gravar o ficheiro \"%1\".").arg(FFileName));
    return true;
}

template <typename Fn>
void TIniFile::Modify(Fn&& aChange) {
    // Re-read under the lock so that a write never drops another object's keys.
    QMutexLocker lock(&FState->Mutex);
    Load();
    // The sections read are shared: the change goes to a copy. Its text stays
    // the file's as read, so that a write that changes nothing is seen as such.
    auto changed = std::make_shared<Contents>(*FContents);
    aChange(changed->sections);
    FContents = changed;
    if (!Save(*changed)) return;
    // Replaced: the next object reads the file again (and parses what was written).
#ifdef Q_OS_UNIX
    FState->Stamp.reset();
#endif
}

const TIniFile::Section* TIniFile::FindSection(const std::vector<Section>& aSections, const QString& aSection) {
    for (const Section& s : aSections)
        if (sameName(s.name, aSection)) return &s;
    return nullptr;
}

TIniFile::Section* TIniFile::FindSection(std::vector<Section>& aSections, const QString& aSection) {
    for (Section& s : aSections)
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
    for (const Section& s : FContents->sections) r << s.name;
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
    Modify([&](std::vector<Section>& aSections) {
        Section* s = FindSection(aSections, aSection);
        if (!s) {
            aSections.push_back(Section{aSection, {}});
            s = &aSections.back();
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
    Modify([&](std::vector<Section>& aSections) {
        if (Section* s = FindSection(aSections, aSection))
            std::erase_if(s->entries, [&](const Entry& e) { return sameName(e.key, aKey); });
    });
}

void TIniFile::EraseSection(const QString& aSection) {
    Modify([&](std::vector<Section>& aSections) {
        std::erase_if(aSections, [&](const Section& s) { return sameName(s.name, aSection); });
    });
}
