#pragma once
// An ini file with the behaviour of the classic Windows profile API: sections
// and keys are matched without regard to case, values are stored unquoted and
// unescaped, order is kept, and every write reaches the disk at once.
//
// Writes re-read the file, change one line and replace the file atomically
// (QSaveFile) under a process-wide lock per path, so two objects on the same
// file never lose each other's keys and a reader never sees half a file.
// Text is UTF-8; a byte-order mark is skipped on reading.

#include <QByteArray>
#include <QString>
#include <QStringList>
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

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };

    // What one path of the process last held: its lock, and the text last
    // read with its sections (reading the same text again skips the parse).
    struct PathState;
    static PathState& StateOf(const QString& aPath);

    // Returns the file's bytes as read (none when there is no file). The
    // caller holds the path's lock.
    std::optional<QByteArray> Load();
    void Parse(const QByteArray& aData);
    // Writes the sections unless the file already holds exactly that text.
    void Save(const std::optional<QByteArray>& aOnDisk) const;
    const Section* FindSection(const QString& aSection) const;
    Section* FindSection(const QString& aSection);
    const Entry* FindEntry(const QString& aSection, const QString& aKey) const;
    template <typename Fn>
    void Modify(Fn&& aChange);

    QString FFileName;
    PathState* FState = nullptr;
    std::vector<Section> FSections;
};
