// The files the tax-authority series program leaves, read as the client
// reads them. Input: a byte that picks the file (even: the series file
// "atseries.ini", odd: an answer file "atcred" or "atreturn"), then its bytes.
// The series file gives one record per section or fails whole with a
// conversion error; an answer file's lines hold no line break.

#include "Fuzz.Targets.h"

#include "AtSeries.Ini.h"
#include "DB.Schema.Views.h"
#include "Sys.Exceptions.h"

namespace Fuzz {

int AtSeries(const uint8_t* aData, size_t aSize) {
    TInput in{aData, aSize};
    const bool answer = (in.Byte() & 1) != 0;
    const QByteArray bytes = in.Rest();
    if (answer) {
        const QStringList lines = TATAnswerFile::Lines(bytes);
        for (const QString& l : lines)
            Require(!l.contains(QLatin1Char('\n')) && !l.endsWith(QLatin1Char('\r')), "an answer line holds no line break", l);
        QString user = QStringLiteral("x"), pass = QStringLiteral("y");
        const bool read = TATAnswerFile::ReadCredentials(lines, user, pass);
        Require(read == (lines.size() == 2), "credentials are exactly two lines");
        Require(read ? (user == lines[0] && pass == lines[1]) : (user.isEmpty() && pass.isEmpty()),
                "credentials are the two lines, or both cleared");
        return 0;
    }
    const QList<TATSeriesIniSection> sections = TATSeriesIni::Parse(bytes);
    for (const TATSeriesIniSection& s : sections)
        for (const auto& kv : s.Values) {
            Require(!kv.first.isEmpty() && !kv.first.contains(QLatin1Char('\n')), "a key is one non-empty line", s.Name);
            bool found = false;
            (void)s.Value(kv.first, &found);
            Require(found, "a key of a section is found", kv.first);
        }
    TATSeriesFileRecords out;
    try {
        TATSeriesIni::ToRecords(sections, 7, 9999, out);
    } catch (const EConvertError&) {
        Require(out.List.IsEmpty(), "a file that fails adds no record");
        return 0;
    }
    Require(out.List.Count() == sections.size(), "one record per section");
    for (int i = 0; i < out.List.Count(); ++i) {
        const TDocATSeriesView* r = out.List[i];
        Require(r->CompanyId() == 7, "every record is the signed-in company's");
        Require(r->Serie() == sections[i].Value(QStringLiteral("serie")), "a record keeps its section's series", r->Serie());
        bool hasCert = false;
        (void)sections[i].Value(QStringLiteral("numCertSWFatur"), &hasCert);
        if (!hasCert) Require(r->NumCertSWFatur() == 9999, "a missing certification number is the setting's");
    }
    return 0;
}

}  // namespace Fuzz
