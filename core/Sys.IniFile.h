#pragma once
// An ini file with the behaviour of the classic Windows profile API: sections
// and keys are matched without regard to case, values are stored unquoted and
// unescaped, order is kept, and every write reaches the disk at once.
//
// Writes re-read the file, change one line and replace the file atomically
// (QSaveFile) under a process-wide lock per path, so two objects on the same
// file never lose each other's keys and a reader never sees half a file.
// Text is UTF-8; a byte-order mark is skipped on reading.
//
// Each object holds the file as it was when the object was made (or last
// wrote). Objects on a path share what it last held: a new object whose file
// is unchanged (device, inode, size, modification and change times) neither
// reads nor parses it again, and shares the parsed sections until it writes.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class TIniFile {
public:
    // Loads the file; a missing file is an empty one. An empty name is an error.
    explicit TIniFile(const QString& aFileName);

    const QString& FileName() const { return FFileName; }

    bool SectionExists(const QString& aSection) const;
    bool ValueExists(const QString& aSection, const QString& aKey) const;
    QStringList ReadSections() const;
    QStringList ReadSection(const QString& aSection) const;  // the keys

    QString ReadString(const QString& aSection, const QString& aKey, const QString& aDefault) const;
    // Decimal, or hexadecimal after "0x"/"0X"; anything else gives the default.
    int ReadInteger(const QString& aSection, const QString& aKey, int aDefault) const;
    // The integer read compared with 0; a text that is no integer gives the default.
    bool ReadBool(const QString& aSection, const QString& aKey, bool aDefault) const;

    // Each write raises EInOutError when the file cannot be written.
    void WriteString(const QString& aSection, const QString& aKey, const QString& aValue);
    void WriteInteger(const QString& aSection, const QString& aKey, int aValue);
    void WriteBool(const QString& aSection, const QString& aKey, bool aValue);
    void DeleteKey(const QString& aSection, const QString& aKey);
    void EraseSection(const QString& aSection);

    // Parses an integer the way ReadInteger does; false when it is none.
    static bool TryParseInteger(const QString& aText, int& aValue);

    // A file changed this recently is read again, however its times look:
    // the file system stamps changes with a coarse clock (a tick, or two
    // seconds on FAT), so a second change within that time can leave the
    // size and times as the first one left them.
    static constexpr std::chrono::seconds SettleTime{2};

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };
    // A file as read: its bytes (none when there was no file) and sections.
    // Never changed once shared; a write changes a copy.
    struct Contents {
        std::optional<QByteArray> text;
        std::vector<Section> sections;
    };

    // What one path of the process last held: its lock, the contents last
    // read or written, and the file's identity when they were read.
    struct PathState;
    static PathState& StateOf(const QString& aPath);

    // Takes the file as it is now into FContents. The caller holds the
    // path's lock.
    void Load();
    static void Parse(const QByteArray& aData, std::vector<Section>& aSections);
    // Writes the sections unless the file already holds exactly that text;
    // whether it wrote.
    bool Save(const Contents& aContents) const;
    static const Section* FindSection(const std::vector<Section>& aSections, const QString& aSection);
    static Section* FindSection(std::vector<Section>& aSections, const QString& aSection);
    const Section* FindSection(const QString& aSection) const { return FindSection(FContents->sections, aSection); }
    const Entry* FindEntry(const QString& aSection, const QString& aKey) const;
    template <typename Fn>
    void Modify(Fn&& aChange);

    QString FFileName;
    PathState* FState = nullptr;
    std::shared_ptr<const Contents> FContents;
};
