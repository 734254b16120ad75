/*
 * Turns the bytes of the program's files into text lines, or into sections and then series
 * records. Parse is lenient and skips lines it cannot use, while ToRecords is strict: its helpers
 * throw on a bad date or number, and then no record reaches the list. The copy function at the end
 * works on finished records and goes through the class metadata instead of naming fields.
 */
#include "AtSeries.Ini.h"

#include "DB.Meta.h"
#include "DB.Schema.Views.h"
#include "Sys.Exceptions.h"

#include <QDate>
#include <QStringDecoder>

// "a\r\nb\r\n" splits into "a\r", "b\r" and an empty rest, and ends as "a" and "b". Only one empty
// end is dropped, so "a\n\n" keeps an empty second line.
QStringList TATAnswerFile::Lines(const QByteArray& aBytes) {
    QByteArray bytes = aBytes;
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    // A final line break ends the last line; it starts no new one.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    bytes.fill('\0');
    return lines;
}

// The lines are taken untrimmed, so blanks at the ends of a password survive.
bool TATAnswerFile::ReadCredentials(const QStringList& aLines, QString& aUser, QString& aPass) {
    if (aLines.size() != 2) {
        aUser.clear();
        aPass.clear();
        return false;
    }
    aUser = aLines[0];
    aPass = aLines[1];
    return true;
}

// Searches from the back, which is what makes the last of two equal keys win. aFound separates a
// key with an empty value from a missing one, as both return an empty text.
QString TATSeriesIniSection::Value(const QString& aKey, bool* aFound) const {
    for (auto it = Values.crbegin(); it != Values.crend(); ++it)
        if (it->first.compare(aKey, Qt::CaseInsensitive) == 0) {
            if (aFound) *aFound = true;
            return it->second;
        }
    if (aFound) *aFound = false;
    return QString();
}

QList<TATSeriesIniSection> TATSeriesIni::Parse(const QByteArray& aText) {
    QByteArray bytes = aText;
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    // Stateless makes a sequence cut off at the end of the data count as an error instead of being
    // held back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    // One bad sequence switches the whole file to Latin-1, not just its own line.
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    QList<TATSeriesIniSection> sections;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            sections << TATSeriesIniSection{line.mid(1, line.size() - 2).trimmed(), {}};
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        // Drops lines without "=" and lines with nothing before it. The split is at the first "=",
        // so "a=b=c" gives key "a" and value "b=c".
        if (eq <= 0 || sections.isEmpty()) continue;
        sections.last().Values << qMakePair(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return sections;
}

TDateTime TATSeriesIni::ParseDate(const QString& aText, const QString& aSection) {
    const QString t = aText.trimmed();
    if (t.isEmpty() || t == QLatin1String("0")) return TDateTime();
    bool okDay = false, okMonth = false, okYear = false;
    // "05-03-2024" gives 5, 3 and 2024. The length is checked as well because mid would ignore
    // anything after the tenth character; QDate refuses days such as 31-02.
    const int day = t.mid(0, 2).toInt(&okDay);
    const int month = t.mid(3, 2).toInt(&okMonth);
    const int year = t.mid(6, 4).toInt(&okYear);
    const QDate date(year, month, day);
    if (t.size() != 10 || !okDay || !okMonth || !okYear || !date.isValid())
        throw EConvertError(QStringLiteral("Data inválida na secção [%1] do ficheiro de séries.").arg(aSection));
    return TDateTime::FromDate(date);
}

namespace {

// A missing key and an empty value both take the default. A number too large for int fails in
// toInt and throws like any other bad text.
int AtIniNumber(const TATSeriesIniSection& aSection, const QString& aKey, int aDefault) {
    bool found = false;
    const QString text = aSection.Value(aKey, &found).trimmed();
    if (!found || text.isEmpty()) return aDefault;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("Número inválido (%1) na secção [%2] do ficheiro de séries.").arg(aKey, aSection.Name));
    return value;
}

}  // namespace

void TATSeriesIni::ToRecords(const QList<TATSeriesIniSection>& aSections, int aCompanyId, int aCertNumber,
                             TATSeriesFileRecords& aOut) {
    // Everything is read before anything is added: a bad section adds nothing.
    QList<TDocATSeriesView*> read;
    // Records made before a throw stay owned by the arena, so they do not leak although they never
    // reach the list.
    TObjectArena& arena = aOut.Arena;
    for (const TATSeriesIniSection& s : aSections) {
        auto* r = arena.Make<TDocATSeriesView>();
        r->SetCompanyId(aCompanyId);
        r->SetSerie(s.Value(QStringLiteral("serie")));
        r->SetTipoSerie(s.Value(QStringLiteral("tipoSerie")));
        r->SetClasseDoc(s.Value(QStringLiteral("classeDoc")));
        r->SetTipoDoc(s.Value(QStringLiteral("tipoDoc")));
        r->SetNumInicialSeq(AtIniNumber(s, QStringLiteral("numInicialSeq"), 1));
        r->SetDataInicioPrevUtiliz(ParseDate(s.Value(QStringLiteral("dataInicioPrevUtiliz")), s.Name));
        r->SetSeqUltimoDocEmitido(AtIniNumber(s, QStringLiteral("seqUltimoDocEmitido"), 0));
        r->SetMeioProcessamento(s.Value(QStringLiteral("meioProcessamento")));
        r->SetNumCertSWFatur(AtIniNumber(s, QStringLiteral("numCertSWFatur"), aCertNumber));
        r->SetCodValidacaoSerie(s.Value(QStringLiteral("codValidacaoSerie")));
        r->SetEstado(s.Value(QStringLiteral("estado")));
        r->SetMotivoEstado(s.Value(QStringLiteral("motivoEstado")));
        r->SetJustificacao(s.Value(QStringLiteral("justificacao")));
        r->SetDataEstado(ParseDate(s.Value(QStringLiteral("dataEstado")), s.Name));
        r->SetNifComunicou(s.Value(QStringLiteral("nifComunicou")));
        read << r;
    }
    for (TDocATSeriesView* r : read) aOut.List.Add(r);
}

// The field accessors take a non-const pointer, hence the cast; the source is only read. The
// metadata of aTo is applied to both objects, so they must be of the same class. Fields of a kind
// not listed keep the value they had in aTo.
void CopyATSeriesRecord(const TDocATSeriesView& aFrom, TDocATSeriesView& aTo) {
    auto* from = const_cast<TDocATSeriesView*>(&aFrom);
    aTo.ClassMeta().ForEachField([from, &aTo](const TFieldMeta& f) {
        switch (f.Kind) {
        case TFieldKind::Int32: f.Int32(&aTo) = f.Int32(from); break;
        case TFieldKind::Int64: f.Int64(&aTo) = f.Int64(from); break;
        case TFieldKind::Double: f.Double(&aTo) = f.Double(from); break;
        case TFieldKind::Bool: f.Bool(&aTo) = f.Bool(from); break;
        case TFieldKind::Text: f.Text(&aTo) = f.Text(from); break;
        case TFieldKind::DateTime: f.DateTime(&aTo) = f.DateTime(from); break;
        case TFieldKind::Enum: f.EnumOrdinal(&aTo) = f.EnumOrdinal(from); break;
        default: break;
        }
    });
}
