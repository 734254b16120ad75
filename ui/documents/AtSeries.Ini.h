#pragma once
// The files the tax-authority program leaves: the series file
// ("atseries.ini", any number of sections, each one series) and the answer
// files ("atcred", "atreturn"). Read by a reader of our own: values
// keep their commas, quotes and inner blanks (QSettings would split them).
// Section names carry no meaning; a key given twice keeps its last value.

#include "DB.Object.h"
#include "DB.Proxy.h"
#include "Sys.DateTime.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TDocATSeriesView;

struct TATSeriesIniSection {
    QString Name;
    QList<QPair<QString, QString>> Values;
    // The value of a key (names compared without case); aFound says whether it was there.
    QString Value(const QString& aKey, bool* aFound = nullptr) const;
};

// The records of one read: the arena owns them, the list holds them in file order.
struct TATSeriesFileRecords {
    TObjectArena Arena;
    TDBList<TDocATSeriesView> List;
};

// An answer file: its lines (UTF-8, a byte-order mark skipped, CR LF or LF;
// a final line break starts no new line).
class TATAnswerFile {
public:
    static QStringList Lines(const QByteArray& aBytes);
    // Exactly two lines: the portal user and password; anything else: false
    // and both cleared.
    static bool ReadCredentials(const QStringList& aLines, QString& aUser, QString& aPass);
};

class TATSeriesIni {
public:
    // Sections in file order. UTF-8 (a byte-order mark is skipped; bytes
    // that are not UTF-8 read as Latin-1); "[name]" opens a section,
    // "key=value" adds to it; blank lines and lines starting with ";" or "#"
    // are skipped, and so are values before the first section.
    static QList<TATSeriesIniSection> Parse(const QByteArray& aText);

    // A date "dd-mm-yyyy" read by position. Empty or "0": no date (zero).
    // Anything else that is not a real date throws EConvertError
    // "Data inválida na secção [<section>] do ficheiro de séries.".
    static TDateTime ParseDate(const QString& aText, const QString& aSection);

    // One record per section with the defaults of missing keys: the first
    // number 1, the last issued 0, the certification number aCertNumber, no
    // dates; the company aCompanyId. A malformed date or number throws
    // EConvertError naming the section.
    static void ToRecords(const QList<TATSeriesIniSection>& aSections, int aCompanyId, int aCertNumber,
                          TATSeriesFileRecords& aOut);
};

// Every property of a series record copied into another (the editor keeps
// its own copy; a job sends its own).
void CopyATSeriesRecord(const TDocATSeriesView& aFrom, TDocATSeriesView& aTo);
