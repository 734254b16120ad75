/*
 * Imports physical assessments from a delimited text file: it reads the file, maps its columns to
 * fields, builds typed rows and sends the accepted ones to the server. The order is LoadFile,
 * CheckMapping, ApplyMapping, LoadData, CheckRowsForImport, ImportFAsst. A column that is skipped
 * or defaulted travels through the rows as a marker value, which PrepareImportRow replaces before
 * sending. Qualified and excluded lines form one shared row set read by two grids; while a
 * background job uses or builds rows the view model is detached and both grids look empty.
 */
#include "ViewModel.ImportFAsst.h"

#include "CSVData.h"
#include "DB.Client.FAsst.h"
#include "DB.Meta.h"
#include "DB.Schema.Views.h"
#include "Grid.Model.h"
#include "Import.Dates.h"
#include "Sys.FormatSettings.h"
#include "Sys.Response.Test.h"
#include "ViewModel.ImportMember.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QThreadPool>

#include <cmath>
#include <limits>
#include <utility>

namespace {

using ImportFAsstVMT = TViewModelImportFAsst;

TDateTime ImportFAsstDays(double aDays) { return TDateTime::FromDays(aDays); }

// The import row's fields of the catalogue, found once.
const std::vector<const TFieldMeta*>& ImportFAsstRowFields() {
    // Has the order of Fields(), so one field number indexes both lists. Each RowField must name a
    // real field of TFAsstForImport, because the accessors below dereference the entry directly.
    // The static is initialised once, even if the interface and a task arrive together.
    static const std::vector<const TFieldMeta*> k = [] {
        std::vector<const TFieldMeta*> v;
        for (const ImportFAsstVMT::TFieldDef& d : ImportFAsstVMT::Fields()) v.push_back(TFAsstForImport::StaticMeta.FindField(d.RowField));
        return v;
    }();
    return k;
}

// The catalogue's accessor wants a mutable row; the cast only serves that, and the value is just
// read. The field must be of kind Integer, as for the Double version below it must be Decimal.
qint32 ImportFAsstInt(const TFAsstForImport& r, int f) { return ImportFAsstRowFields()[size_t(f)]->Int32(const_cast<TFAsstForImport*>(&r)); }
double ImportFAsstDbl(const TFAsstForImport& r, int f) { return ImportFAsstRowFields()[size_t(f)]->Double(const_cast<TFAsstForImport*>(&r)); }
void SetImportFAsstInt(TFAsstForImport& r, int f, qint32 v) { ImportFAsstRowFields()[size_t(f)]->Int32(&r) = v; }
void SetImportFAsstDbl(TFAsstForImport& r, int f, double v) { ImportFAsstRowFields()[size_t(f)]->Double(&r) = v; }

// There are two date fields, so a number other than fFitAsstDate means the date of the next
// assessment.
TDateTime ImportFAsstDate(const TFAsstForImport& r, int f) {
    return f == ImportFAsstVMT::fFitAsstDate ? r.FitAsstDate() : r.NextFitAsstDate();
}
void SetImportFAsstDate(TFAsstForImport& r, int f, TDateTime v) {
    if (f == ImportFAsstVMT::fFitAsstDate) r.SetFitAsstDate(v);
    else r.SetNextFitAsstDate(v);
}

// Every scalar of the row (the import row has no links or lists).
std::unique_ptr<TFAsstForImport> CopyImportFAsstRow(const TFAsstForImport& s) {
    auto r = std::make_unique<TFAsstForImport>();
    auto* from = const_cast<TFAsstForImport*>(&s);
    // Goes through the catalogue, so a new field of one of these five kinds is copied without a
    // change here. A field of another kind lands in the default branch and keeps its initial
    // value; it would need its own case.
    TFAsstForImport::StaticMeta.ForEachField([&](const TFieldMeta& f) {
        switch (f.Kind) {
        case TFieldKind::Int32: f.Int32(r.get()) = f.Int32(from); break;
        case TFieldKind::Double: f.Double(r.get()) = f.Double(from); break;
        case TFieldKind::Text: f.Text(r.get()) = f.Text(from); break;
        case TFieldKind::DateTime: f.DateTime(r.get()) = f.DateTime(from); break;
        case TFieldKind::NText: f.NText(r.get()) = f.NText(from); break;
        default: break;
        }
    });
    return r;
}

// The two marker dates are recognised by exact equality and shown as the words of the mapping. A
// zero date gives an empty cell.
QString ImportFAsstDateText(const TDateTime& d) {
    if (d.IsZero()) return QString();
    if (d == ImportFAsstDays(ImportFAsstVMT::DefaultDate)) return ImportFAsstVMT::DefaultText();
    if (d == ImportFAsstDays(ImportFAsstVMT::SkipDate)) return ImportFAsstVMT::SkipText();
    return d.Date().toString(QStringLiteral("dd-MM-yyyy"));
}

// A number in a cell: the first run of digits, with the separators between
// its digit groups. Negative when a minus sign stands right before it.
struct TImportCellNumber {
    bool Found = false;
    bool Negative = false;
    QString Digits;  // with "." for the one separator kept
    // Counts every separator between digits, also those after the first, so that callers can
    // refuse what they cannot interpret.
    int Separators = 0;
    // True when both "." and "," occur, as in "1.234,5".
    bool MixedSeparators = false;
};

// Reads the first number and ignores the text around it: "Peso: - 72,5 kg" gives Digits "72.5",
// one separator and Negative. It judges nothing itself; ReadImportInteger and ReadImportDecimal
// decide which forms they accept.
TImportCellNumber ScanImportCellNumber(const QString& aText) {
    TImportCellNumber n;
    const qsizetype size = aText.size();
    qsizetype i = 0;
    while (i < size && !(aText[i] >= u'0' && aText[i] <= u'9')) ++i;
    if (i == size) return n;
    n.Found = true;
    // Looks back over spaces and tabs, and the first other character decides. Both the hyphen and
    // the Unicode minus sign count.
    for (qsizetype j = i - 1; j >= 0; --j) {
        const QChar c = aText[j];
        if (c == u' ' || c == u'\t') continue;
        n.Negative = c == u'-' || c == QChar(0x2212);
        break;
    }
    QChar firstSeparator;
    while (i < size) {
        const QChar c = aText[i];
        if (c >= u'0' && c <= u'9') {
            n.Digits += c;
            ++i;
        } else if ((c == u'.' || c == u',') && i + 1 < size && aText[i + 1] >= u'0' && aText[i + 1] <= u'9') {
            // Reached only when a digit follows the separator, so "72." reads as 72 with no
            // separator. Either character is written as a point, which is what the later
            // conversion expects.
            if (n.Separators == 0) firstSeparator = c;
            else if (c != firstSeparator) n.MixedSeparators = true;
            ++n.Separators;
            n.Digits += u'.';
            ++i;
        } else {
            break;
        }
    }
    return n;
}

// The grids over the two lists.
class TFAsstImportRowsModel : public TGridModel {
public:
    // MakeFields is static and takes aExcluded as an argument because it runs for the base class,
    // before FExcluded is set.
    TFAsstImportRowsModel(const ImportFAsstVMT* aOwner, bool aExcluded, QObject* aParent)
        : TGridModel(MakeFields(aExcluded), aParent), FOwner(aOwner), FExcluded(aExcluded) {}

    // A detached owner reports no rows, so the grid asks for no cells while a job is at work.
    int RowCount() const override { return FOwner->IsDetached() ? 0 : int(List().size()); }
    QVariant Value(int aRow, int aField) const override {
        const ImportFAsstVMT::TLine& line = *List()[size_t(aRow)];
        if (!FExcluded) return line.Texts.value(aField);
        // The excluded grid has its own column order, so its column number is first turned into a
        // field number; a negative one is the reason column. In the other grid the two numbers are
        // the same.
        const int f = FieldOf(aField);
        return f < 0 ? line.Reason : line.Texts.value(f);
    }

    // The excluded rows lead with the reason, the code and the dates: the
    // grid keeps no columns in view when scrolled sideways.
    static std::vector<int> ExcludedOrder() {
        // -1 stands for the reason, which is no field of the row. MakeFields and FieldOf both use
        // this order, which keeps headings and values together.
        std::vector<int> order{-1, ImportFAsstVMT::fMemberId, ImportFAsstVMT::fFitAsstDate, ImportFAsstVMT::fNextFitAsstDate};
        for (int f : ImportFAsstVMT::MeasurementFields()) order.push_back(f);
        return order;
    }

private:
    int FieldOf(int aField) const { return ExcludedOrder()[size_t(aField)]; }
    const std::vector<ImportFAsstVMT::TLinePtr>& List() const {
        return FExcluded ? FOwner->Rows().Excluded : FOwner->Rows().Qualified;
    }
    static QList<TGridField> MakeFields(bool aExcluded) {
        const auto& defs = ImportFAsstVMT::Fields();
        // The grids name the same field differently: the qualified one uses "WeightDesc", the
        // excluded one drops the leading "F" of "FWeight" and uses "Weight".
        auto field = [&](int f) {
            const ImportFAsstVMT::TFieldDef& d = defs[size_t(f)];
            const bool number = d.Kind == ImportFAsstVMT::TKind::Integer || d.Kind == ImportFAsstVMT::TKind::Decimal;
            const int width = d.Kind == ImportFAsstVMT::TKind::Date ? 150 : number ? 170 : 140;
            // Texts: "Não importar" stands among the numbers.
            return TGridField(aExcluded ? d.RowField.mid(1) : d.Name, d.Label.trimmed(), width,
                              number ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter));
        };
        QList<TGridField> fields;
        if (!aExcluded) {
            for (int f = 0; f < int(defs.size()); ++f) fields << field(f);
            return fields;
        }
        for (int f : ExcludedOrder()) {
            if (f < 0) fields << TGridField(QStringLiteral("ErrorInfo"), QStringLiteral("Erro"), 400);
            else fields << field(f);
        }
        return fields;
    }
    const ImportFAsstVMT* FOwner;
    bool FExcluded;
};

}  // namespace

const QString& TViewModelImportFAsst::SkipText() { return TImportDates::SkipText; }
const QString& TViewModelImportFAsst::DefaultText() { return TImportDates::DefaultText; }
// Stands for a skipped date in a row prepared for sending. The preview uses SkipDate instead,
// which is why RowTexts has to be told which sort of row it gets.
TDateTime TViewModelImportFAsst::SkipSentDate() { return TDateTime::FromDate(100, 1, 1); }

// Defined where TFAsstForImport is a complete type, as deleting the line's row requires.
TViewModelImportFAsst::TLine::TLine() = default;
TViewModelImportFAsst::TLine::~TLine() = default;

// The position in this table is the field number used throughout, so fMemberId, fFitAsstDate,
// fNextFitAsstDate and fHeight have to match it. A label is also the key of the column mapping: it
// must be unique and is used there exactly as written, including a leading blank, and trimmed only
// for display.
const std::vector<TViewModelImportFAsst::TFieldDef>& TViewModelImportFAsst::Fields() {
    using K = TKind;
    struct TRaw {
        const char* Key;  // the preview field less "Desc", the row field less "F"
        const char* Label;
        K Kind;
        bool Required;
        // Gives the field a CommentKey, which is also what makes it a measurement for
        // MeasurementFields.
        bool Comment;
    };
    static const TRaw raw[] = {
        {"MemberId", "Código cliente", K::Text, true, false},
        {"FitAsstDate", "Data", K::Date, true, false},
        {"NextFitAsstDate", "Data da próxima Avaliação Fisica", K::Date, false, false},
        {"Weight", "Peso", K::Decimal, true, true},
        {"WeightGoal", "Objetivo de peso", K::Decimal, false, true},
        {"Height", "Altura", K::Decimal, true, true},
        {"SkinSubscapular", "Subscapular Prega Cutânea", K::Integer, false, true},
        {"SkinTricep", "Tricep Prega Cutânea", K::Integer, false, true},
        {"SkinBicep", "Bicep Prega Cutânea", K::Integer, false, true},
        {"SkinAxilla", "Axilar-média Prega Cutânea", K::Integer, false, true},
        {"SkinAbdominal", "Abdominal Prega Cutânea", K::Integer, false, true},
        {"SkinSuprailiac", "Supra-iliaca Prega Cutânea", K::Integer, false, true},
        {"SkinChest", "Peitoral Prega Cutânea", K::Integer, false, true},
        {"SkinThigh", "Coxa/Quadricip Prega Cutânea", K::Integer, false, true},
        {"SkinLeg", "Perna/geminal Prega Cutânea", K::Integer, false, true},
        {"FBMPercent", "Percentagem de massa gorda", K::Decimal, false, true},
        {"LBMPercent", "Percentagem de massa magra", K::Decimal, false, true},
        {"BWPercent", "Percentagem de agua", K::Decimal, false, true},
        {"MetabolicAge", "Idade metabolica", K::Integer, false, true},
        {"BasalMetabolicRate", "Idade metabolica basal", K::Integer, false, true},
        {"VisceralFat", "Gordura Visceral", K::Decimal, false, true},
        {"BodyMuscleMass", "Massa muscular", K::Decimal, false, true},
        {"BodyBoneMass", "Massa Óssea", K::Decimal, false, true},
        {"BloodPressureSys", "Tensão Arterial Sistolica/alta(mmHg)", K::Integer, false, true},
        {"BloodPressureDia", "Tensão Arterial Diastolica/baixa(mmHg)", K::Integer, false, true},
        {"RestHeartRate", "Frequência cardiaca de Repouso(bpm)", K::Integer, false, true},
        {"PerimNeck", "Perimetro do Pescoço", K::Decimal, false, true},
        {"PerimShoulder", "Perimetro do Ombro", K::Decimal, false, true},
        {"PerimChest", "Perimetro do Peito/Torax", K::Decimal, false, true},
        {"PerimWaist", "Perimetro da Cintura", K::Decimal, false, true},
        {"PerimAbdomen", "Perimetro do Abdômen", K::Decimal, false, true},
        {"PerimHip", "Perimetro da Anca", K::Decimal, false, true},
        {"PerimRightArmRel", "Perimetro do braço direito relaxado", K::Decimal, false, true},
        {"PerimLeftArmRel", "Perimetro do braço esquerdo relaxado", K::Decimal, false, true},
        {"PerimRightArmCon", "Perimetro do braço direito contraido", K::Decimal, false, true},
        {"PerimLeftArmCon", "Perimetro do braço esquerdo contraido", K::Decimal, false, true},
        {"PerimRightLowerArm", "Perimetro do Ante-braço direito", K::Decimal, false, true},
        {"PerimLeftLowerArm", "Perimetro do Ante-braço esquerdo", K::Decimal, false, true},
        {"PerimRightThigh", "Perimetro da coxa direita", K::Decimal, false, true},
        {"PerimLeftThigh", "Perimetro da coxa esquerda", K::Decimal, false, true},
        {"PerimRightCalf", "Perimetro do Gémeo/Panturrilha/Perna direito", K::Decimal, false, true},
        {"PerimLeftCalf", "Perimetro do Gémeo/Panturrilha/Perna esquerdo", K::Decimal, false, true},
        {"DiamFist", "Diametro Osseo Pulso", K::Decimal, false, true},
        {"DiamFemur", "Diametro Osseo Femur", K::Decimal, false, true},
        {"DiamUmeral", "Diametro Osseo Umero", K::Decimal, false, true},
        {"VO2Distance", "Distancia percorrida (VO2)", K::Integer, false, true},
        {"VO2TimeSpent", "Tempo gasto(minutos) (VO2)", K::Decimal, false, true},
        {"VO2HeartRate", " Frequencia Cardiaca(bpm) (VO2)", K::Integer, false, true},
        {"FlexMaxReach", "Alcance Maximo(cm)", K::Decimal, false, true},
        {"EndPushUps", "Flexões de braços num minuto", K::Integer, false, true},
        {"EndAbdominal", "Flexões abdomunal no chão num minuto", K::Integer, false, true},
        {"VO2Speed", "Velocidade (VO2)", K::Decimal, false, true},
    };
    // One key yields three names: "Weight" becomes the preview field "WeightDesc", the comment key
    // "Weight" and the row field "FWeight". Fields without the Comment flag get an empty comment
    // key.
    static const std::vector<TFieldDef> k = [] {
        std::vector<TFieldDef> v;
        for (const TRaw& r : raw) {
            const QString key = QString::fromLatin1(r.Key);
            v.push_back({key + QStringLiteral("Desc"), QString::fromUtf8(r.Label), r.Kind, r.Required,
                         r.Comment ? key : QString(), QStringLiteral("F") + key});
        }
        return v;
    }();
    return k;
}

// Leaves out the member code and the two dates, which have no comment key, and returns the others
// in table order. Preparing, commenting and the excluded grid rely on this list, so a new
// measurement reaches them through the table.
std::vector<int> TViewModelImportFAsst::MeasurementFields() {
    std::vector<int> v;
    const auto& defs = Fields();
    for (int f = 0; f < int(defs.size()); ++f)
        if (!defs[size_t(f)].CommentKey.isEmpty()) v.push_back(f);
    return v;
}

TViewModelImportFAsst::TViewModelImportFAsst(QObject* aParent)
    : TViewModelBase(aParent), FRows(std::make_shared<TRows>()), FProgress(std::make_shared<TFAsstImportProgress>()) {
    // Every field starts as skipped, so each label has an entry before a mapping is applied.
    for (const TFieldDef& d : Fields()) FColumnMapping.insert(d.Label, MappingSkip);
    FDataModel = new TFAsstImportRowsModel(this, false, this);
    FDataErrorModel = new TFAsstImportRowsModel(this, true, this);
}

TViewModelImportFAsst::~TViewModelImportFAsst() = default;

int TViewModelImportFAsst::MaxRows() { return TViewModelImportMember::MaxRows(); }

// ------------------------------------------------------------------ the file

bool TViewModelImportFAsst::DetectFormat(QStringView aFirstLine, QChar& aSeparator, QChar& aQuote) {
    // The separator is chosen by presence in this order, not by count: a line with both a comma
    // and a semicolon is split at commas. With none of the three the function returns false and
    // leaves both outputs alone.
    if (aFirstLine.contains(u','))
        aSeparator = u',';
    else if (aFirstLine.contains(u';'))
        aSeparator = u';';
    else if (aFirstLine.contains(u'\t'))
        aSeparator = u'\t';
    else
        return false;
    // A double quote wins over a single one and is also the fallback when the line has neither.
    aQuote = aFirstLine.contains(u'"') ? u'"' : aFirstLine.contains(u'\'') ? u'\'' : u'"';
    return true;
}

// Static, so it can run on a task without touching the view model. Data is set only on success;
// otherwise Error holds the text to show.
TViewModelImportFAsst::TFileRead TViewModelImportFAsst::ReadFile(const QString& aFileName, int aMaxRows) {
    TFileRead r;
    r.Error = ImportColumns::FileProblem(aFileName);
    if (!r.Error.isEmpty()) return r;
    try {
        QFile file(aFileName);
        if (!file.open(QIODevice::ReadOnly)) {
            r.Error = QStringLiteral("Não foi possível abrir o ficheiro \"%1\": %2").arg(aFileName, file.errorString());
            return r;
        }
        const QString text = TCSVData::DecodeText(file.readAll());
        // readAll has no way of its own to report a failure, so a file that broke off midway is
        // noticed only by this test.
        if (file.error() != QFileDevice::NoError) {
            r.Error = QStringLiteral("Erro ao ler o ficheiro \"%1\": %2").arg(aFileName, file.errorString());
            return r;
        }
        if (text.isEmpty()) {
            r.Error = QStringLiteral("O ficheiro está vazio.");
            return r;
        }
        // Only the first line, up to a carriage return or line feed, is used to recognise the
        // format; the whole text is then parsed with it.
        qsizetype end = 0;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
        if (!DetectFormat(QStringView(text).left(end), r.Separator, r.Quote)) {
            r.Error = QStringLiteral("Ocorreu um erro a carregar os dados. Verifique a formatação do ficheiro...");
            return r;
        }
        auto data = std::make_shared<TCSVData>();
        data->SetDelim(r.Separator);
        data->SetQuote(r.Quote);
        data->LoadFromText(text);
        // The heading line is not counted: with a limit of 500, a file of 501 lines passes and one
        // of 502 is refused.
        if (data->Rows() - 1 > aMaxRows) {
            r.Error = QStringLiteral("O ficheiro contém mais de ") + QString::number(aMaxRows) + QStringLiteral(" registos.");
            return r;
        }
        r.Data = std::move(data);
    } catch (const std::exception& e) {
        r.Error = TTaskRunner::ErrorText(e);
    }
    return r;
}

// A failed read clears separator and quote but keeps the data and the column headings of the file
// loaded before.
void TViewModelImportFAsst::TakeFile(TFileRead&& aRead) {
    FFileSeparator = aRead.Data ? aRead.Separator : QChar();
    FFileQuote = aRead.Data ? aRead.Quote : QChar();
    if (!aRead.Data) return;
    FCSVData = std::move(aRead.Data);
    FColumnMapping2 = ImportColumns::Headers(*FCSVData);
}

void TViewModelImportFAsst::LoadFile(const QString& aFileName, std::function<void(const QString&)> aDone) {
    // Read here and captured by value, so the task itself needs nothing from the view model.
    const int limit = MaxRows();
    FFileSeparator = QChar();
    Tasks().Run(
        QStringLiteral("file"), [aFileName, limit] { return ReadFile(aFileName, limit); },
        [this, aDone](TFileRead&& r) {
            // Copied before the move, because TakeFile takes over the whole result. aDone runs
            // last and so finds the new file in place; an empty text means success.
            const QString error = r.Error;
            TakeFile(std::move(r));
            if (aDone) aDone(error);
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(aError);
        });
}

// The same steps as LoadFile on the calling thread, which waits for the file.
QString TViewModelImportFAsst::LoadFileNow(const QString& aFileName) {
    TFileRead r = ReadFile(aFileName, MaxRows());
    const QString error = r.Error;
    TakeFile(std::move(r));
    return error;
}

QStringList TViewModelImportFAsst::Choices() const { return ImportColumns::Choices(FCSVData.get(), SkipText(), DefaultText()); }

// ------------------------------------------------------------------ the mapping

QString TViewModelImportFAsst::CheckMapping(const QStringList& aChoices) {
    const auto& fields = Fields();
    // The whole mapping is checked before answering, so the message names every kind of problem at
    // once.
    bool unchosen = false, repeated = false, required = false, codeDefault = false;
    QStringList requiredLabels;
    for (const TFieldDef& d : fields)
        if (d.Required) requiredLabels << d.Label;
    QSet<QString> seen;
    for (size_t i = 0; i < fields.size(); ++i) {
        // A list shorter than the fields counts as unchosen for those at its end.
        const QString choice = int(i) < aChoices.size() ? aChoices[int(i)] : QString();
        if (choice.trimmed().isEmpty() || choice == ChooseText) {
            unchosen = true;
            continue;
        }
        // Skipping is refused only for required fields. Skip and default leave the loop before the
        // test for repeats, so many fields may share them.
        if (choice == SkipText()) {
            if (fields[i].Required) required = true;
            continue;
        }
        if (choice == DefaultText()) {
            // Every row would name the same member, by a text that is no code.
            if (int(i) == fMemberId) codeDefault = true;
            continue;
        }
        // Headings that differ only in case count as the same column: "Peso" chosen for one field
        // and "peso" for another is a repeat.
        const QString key = choice.toCaseFolded();
        if (seen.contains(key)) repeated = true;
        seen.insert(key);
    }
    // An empty text means that the mapping may be applied.
    if (!unchosen && !repeated && !required && !codeDefault) return QString();
    QString text = QStringLiteral("Não é possível avançar:<br>");
    if (unchosen) text += QStringLiteral(" - existem colunas sem correspondência;<br>");
    if (repeated) text += QStringLiteral(" - existem colunas com correspondência  repetida;<br>");
    if (required)
        text += QStringLiteral(" - a coluna ") + requiredLabels.join(QStringLiteral(",  ")) + QStringLiteral(" é obrigatória;<br>");
    if (codeDefault) text += QStringLiteral(" - a coluna Código cliente não pode usar um valor predefinido;<br>");
    return text;
}

// The labels go in untrimmed and in field order, so they match both aChoices and the keys the
// constructor inserted.
void TViewModelImportFAsst::ApplyMapping(const QStringList& aChoices) {
    QStringList labels;
    for (const TFieldDef& d : Fields()) labels << d.Label;
    ImportColumns::Apply(labels, aChoices, SkipText(), DefaultText(), FColumnMapping2, FColumnMapping);
}

// ------------------------------------------------------------------ the rows

bool TViewModelImportFAsst::ReadImportInteger(const QString& aText, qint32& aValue) {
    // A cell without digits is accepted and gives 0; "72 kg" gives 72, while "72,5" and "-3" are
    // refused. The value is 0 on refusal too.
    aValue = 0;
    const TImportCellNumber n = ScanImportCellNumber(aText);
    if (!n.Found) return true;
    // A fraction, or a thousands separator that cannot be told from one.
    if (n.Negative || n.Separators > 0) return false;
    // Leading zeros go first so that the length test counts only meaningful digits: "000000000012"
    // is 12.
    QStringView digits(n.Digits);
    while (digits.size() > 1 && digits.front() == u'0') digits = digits.mid(1);
    // Ten digits always fit into 64 bits, so the conversion cannot overflow; the limit after it
    // then refuses 2147483648 and above.
    if (digits.size() > 10) return false;
    const qint64 v = digits.toLongLong();
    if (v > std::numeric_limits<qint32>::max()) return false;
    aValue = qint32(v);
    return true;
}

bool TViewModelImportFAsst::ReadImportDecimal(const QString& aText, double& aValue) {
    // "72,5" and "72.5" both give 72.5. A single separator is taken as the decimal one, so "1.234"
    // is a little over one and not a thousand. A cell without digits is accepted as 0.
    aValue = 0;
    const TImportCellNumber n = ScanImportCellNumber(aText);
    if (!n.Found) return true;
    // 1.234,5 or 1.234.567: thousands and decimals cannot be told apart.
    if (n.Negative || n.MixedSeparators || n.Separators > 1) return false;
    bool ok = false;
    const double v = n.Digits.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    aValue = v;
    return true;
}

bool TViewModelImportFAsst::ReadImportDate(const QString& aText, TDateTime& aValue) {
    // The markers come from the mapping, never from a cell's text.
    if (aText == SkipText() || aText == DefaultText()) {
        aValue = TDateTime();
        return false;
    }
    return TImportDates::ReadDate(aText, aValue);
}

// Gives one text per field in field order, since the grids pick a cell by field number. aSent says
// whether the row carries the markers of the preview or those of a prepared row.
QStringList TViewModelImportFAsst::RowTexts(const TFAsstForImport& aRow, bool aSent) {
    const auto& defs = Fields();
    const TFormatSettings fmt = TFormatSettings::Global();
    QStringList texts;
    texts.reserve(int(defs.size()));
    for (int f = 0; f < int(defs.size()); ++f) {
        switch (defs[size_t(f)].Kind) {
        case TKind::Text: texts << aRow.MemberId(); break;
        case TKind::Date: {
            const TDateTime d = ImportFAsstDate(aRow, f);
            texts << (aSent && d == SkipSentDate() ? SkipText() : ImportFAsstDateText(d));
            break;
        }
        case TKind::Integer: {
            const qint32 v = ImportFAsstInt(aRow, f);
            // A prepared row can only hold the skip marker, because PrepareImportRow has put real
            // values in place of the defaults. The default marker is therefore looked for only in
            // preview rows.
            if (v == (aSent ? IntSkipSent : IntSkip)) texts << SkipText();
            else if (!aSent && v == IntDefault) texts << DefaultText();
            else texts << QString::number(v);
            break;
        }
        case TKind::Decimal: {
            const double v = ImportFAsstDbl(aRow, f);
            // Comparing doubles for equality works here because a marker is stored and read back
            // without any arithmetic on it.
            if (v == (aSent ? DecSkipSent : DecSkip)) texts << SkipText();
            else if (!aSent && v == DecDefault) texts << DefaultText();
            else texts << TFormatSettings::FloatToStr(v, fmt);
            break;
        }
        }
    }
    return texts;
}

// Only a repeated record has a text here; other results give an empty one.
QString TViewModelImportFAsst::ResultErrorText(int aImportResult) {
    return aImportResult == ResultRepeated ? QStringLiteral("Repetido") : QString();
}

// Uses nothing but its arguments, so it can run on a task as well as directly from LoadDataNow. A
// null result means that it was cancelled.
std::unique_ptr<TViewModelImportFAsst::TRows> TViewModelImportFAsst::BuildRows(const TCSVData& aData,
                                                                               const QHash<QString, int>& aMapping,
                                                                               TFAsstImportProgress* aProgress) {
    auto rows = std::make_unique<TRows>();
    const auto& fields = Fields();
    const std::vector<int> columns = ImportColumns::MappedColumns(fields, aMapping, MappingSkip);
    const int lines = ImportColumns::StartRows(aData, aProgress);
    const int cols = aData.Cols();
    // Row 0 holds the headings, so the data begins at 1.
    for (int n = 1; n < lines; ++n) {
        // Looked at once per line. Returning nothing, not the lines read so far, keeps a partial
        // list from being mistaken for the whole file.
        if (aProgress && aProgress->Cancel) return {};
        if (aProgress) aProgress->Done = n;
        bool blank = true;
        for (int c = 0; c < cols && blank; ++c) blank = aData.GetCell(n, c).trimmed().isEmpty();
        if (blank) continue;  // a blank line holds no assessment
        auto line = std::make_shared<TLine>();
        line->Row = std::make_unique<TFAsstForImport>();
        TFAsstForImport& row = *line->Row;
        row.SetId(n);
        QString reason;
        // Keeps only the first problem of a line. The remaining fields are still read, so an
        // excluded line shows all its values.
        auto refuse = [&reason](const QString& aText) {
            if (reason.isEmpty()) reason = aText;
        };
        for (size_t i = 0; i < fields.size(); ++i) {
            const TFieldDef& d = fields[i];
            const int f = int(i);
            const int col = columns[i];
            // A negative column is a mapping marker, and a column beyond the data's width has no
            // cell; both leave the text empty.
            const QString cell = col >= 0 && col < cols ? aData.GetCell(n, col) : QString();
            switch (d.Kind) {
            case TKind::Text:
                // Blanks around a code are never part of it.
                row.SetMemberId(col == MappingDefault ? DefaultText() : col == MappingSkip ? SkipText() : cell.trimmed());
                break;
            case TKind::Date: {
                TDateTime date;
                if (col == MappingSkip) date = ImportFAsstDays(SkipDate);
                else if (col == MappingDefault) date = ImportFAsstDays(DefaultDate);
                else if (!ReadImportDate(cell, date)) refuse(QStringLiteral("Data inválida: ") + d.Label.trimmed());
                SetImportFAsstDate(row, f, date);
                break;
            }
            case TKind::Integer: {
                qint32 v = 0;
                // The mapping decides before the cell is looked at, so a marker value enters a row
                // only through the choice made for the column.
                if (col == MappingSkip) v = IntSkip;
                else if (col == MappingDefault) v = IntDefault;
                else if (!ReadImportInteger(cell, v)) refuse(QStringLiteral("Valor inválido: ") + d.Label.trimmed());
                SetImportFAsstInt(row, f, v);
                break;
            }
            case TKind::Decimal: {
                double v = 0;
                if (col == MappingSkip) v = DecSkip;
                else if (col == MappingDefault) v = DecDefault;
                else if (!ReadImportDecimal(cell, v)) refuse(QStringLiteral("Valor inválido: ") + d.Label.trimmed());
                SetImportFAsstDbl(row, f, v);
                break;
            }
            }
        }
        // Asked only when the code comes from a real column; a skipped or defaulted column has
        // already put its own text there.
        if (columns[fMemberId] >= 0 && row.MemberId().isEmpty()) refuse(QStringLiteral("Código cliente em falta"));
        // Distinguishes an empty date from an unreadable one, which has already been refused with
        // its own reason.
        if (columns[fFitAsstDate] >= 0 && row.FitAsstDate().IsZero() && reason.isEmpty())
            refuse(QStringLiteral("Data em falta"));
        row.SetImportResult(reason.isEmpty() ? ResultOk : ResultInvalid);
        // Made for excluded lines as well, and before the line is moved into its list.
        line->Texts = RowTexts(row, false);
        line->Reason = reason;
        (reason.isEmpty() ? rows->Qualified : rows->Excluded).push_back(std::move(line));
    }
    return rows;
}

void TViewModelImportFAsst::SetRows(std::shared_ptr<TRows> aRows) {
    // Both grids are reloaded before RowsChanged is emitted, so a listener finds them in step with
    // the rows. The function in the middle gives the size of both old lists together.
    ImportColumns::Replace(
        FRows, std::move(aRows), [](const TRows& aOld) { return aOld.Qualified.size() + aOld.Excluded.size(); },
        [this] {
            FDataModel->Reload();
            FDataErrorModel->Reload();
            emit RowsChanged();
        });
}

void TViewModelImportFAsst::SetDetached(bool aDetached) {
    if (FDetached == aDetached) return;
    // Set before the reloads, because RowCount reads it to decide whether the grids show rows or
    // nothing.
    FDetached = aDetached;
    FDataModel->Reload();
    FDataErrorModel->Reload();
}

void TViewModelImportFAsst::LoadData(std::function<void(const QString&)> aDone) {
    // The lists are replaced at once; the new ones arrive with the job.
    SetRows(nullptr);
    // Without a file this is no error: the lists stay empty and aDone gets an empty text.
    if (!FCSVData) {
        if (aDone) aDone(QString());
        return;
    }
    SetDetached(true);
    ImportColumns::BuildRowsJob<TRows>(
        Tasks(), FCSVData, FColumnMapping, FProgress, &TViewModelImportFAsst::BuildRows,
        [this, aDone](std::shared_ptr<TRows>&& aRows) {
            // Attached again before the new rows go in, so that the reload inside SetRows already
            // shows them.
            SetDetached(false);
            SetRows(std::move(aRows));
            if (aDone) aDone(QString());
        },
        [this, aDone](const QString& aError) {
            // Nothing half built is shown.
            SetDetached(false);
            SetRows(nullptr);
            if (aDone) aDone(aError);
        });
}

void TViewModelImportFAsst::LoadDataNow() {
    SetRows(FCSVData ? std::shared_ptr<TRows>(BuildRows(*FCSVData, FColumnMapping)) : nullptr);
}

void TViewModelImportFAsst::CancelLoadData() {
    // The flag ends the loop in BuildRows at its next line, and Cancel drops the job by its name.
    // Stage and detached state are then put back right here, without waiting for a callback of the
    // job.
    FProgress->Cancel = true;
    Tasks().Cancel(QStringLiteral("rows"));
    FProgress->Stage = 0;
    SetDetached(false);
}

QString TViewModelImportFAsst::CheckRowsForImport() const {
    return ImportColumns::CheckCount(QualifiedCount(), MaxRows());
}

// ------------------------------------------------------------------ the import

std::unique_ptr<TFAsstForImport> TViewModelImportFAsst::PrepareImportRow(const TFAsstForImport& aRow, const TImportArgs& aArgs) {
    // Works on a copy, so the preview row keeps its markers and can be prepared again with other
    // arguments.
    auto r = CopyImportFAsstRow(aRow);
    for (int f : {int(fFitAsstDate), int(fNextFitAsstDate)}) {
        const TDateTime d = ImportFAsstDate(*r, f);
        // A defaulted date takes the argument that belongs to its field. The branches exclude each
        // other, so a date from the arguments is never tested for being the skip marker.
        if (d == ImportFAsstDays(DefaultDate)) SetImportFAsstDate(*r, f, f == fFitAsstDate ? aArgs.FAsstDate : aArgs.NextFAsstDate);
        else if (d == ImportFAsstDays(SkipDate)) SetImportFAsstDate(*r, f, SkipSentDate());
    }
    // No column of the file supplies these fields, so every row gets the same values; the trainer
    // comes from the arguments.
    r->SetFBMMethId(0);
    r->SetMHRMethId(0);
    r->SetFlexMethId(0);
    r->SetVO2MethId(0);
    r->SetGuid(QStringLiteral(""));
    r->SetMemberRemarks(QStringLiteral(""));
    r->SetComments(std::nullopt);
    r->SetTrainerId(aArgs.TrainerId);
    r->SetFaMeasuId(0);
    r->SetFaQuestId(0);
    r->SetTaskXId(0);
    const auto& defs = Fields();
    // The comparison is exact: with another unit, or "cm" in small letters, the height goes out as
    // read.
    const bool centimetres = aArgs.HeightUnitMeasu == QStringLiteral("Cm");
    for (int f : MeasurementFields()) {
        const TFieldDef& d = defs[size_t(f)];
        const bool toComments = aArgs.ImportForComments.contains(d.CommentKey);
        // The markers are tested before any arithmetic, since a scaled or negated marker would no
        // longer be recognised. With "Cm", a height of 180 becomes 1.8, and -1.8 if it is also
        // meant for the comments; a default value is neither scaled nor negated.
        if (d.Kind == TKind::Decimal) {
            double v = ImportFAsstDbl(*r, f);
            if (v == DecSkip) {
                v = DecSkipSent;
            } else if (v == DecDefault) {
                v = aArgs.MeasuValue;
            } else {
                // The unit applies to what the file holds, never to a marker or the default.
                if (f == fHeight && centimetres) v /= 100.0;
                // A negative number marks a measurement as meant for the comments. Cells with a
                // minus sign were refused earlier, so the sign is free for this use. Zero stays as
                // it is: CommentsText looks for values below 0 and would not list it.
                if (toComments && v != 0) v = -std::fabs(v);
            }
            SetImportFAsstDbl(*r, f, v);
        } else {
            qint32 v = ImportFAsstInt(*r, f);
            if (v == IntSkip) {
                v = IntSkipSent;
            } else if (v == IntDefault) {
                // A default of 72.5 becomes 72 in a whole-number field, and 73.5 becomes 74.
                v = qint32(std::nearbyint(aArgs.MeasuValue));  // halves to even
            } else if (toComments) {
                v = -std::abs(v);
            }
            SetImportFAsstInt(*r, f, v);
        }
    }
    // Pads short codes with zeros on the left: with a size of 6, "42" is sent as "000042". Longer
    // codes stay whole, and a size of 0 turns the padding off.
    if (aArgs.SizeCustomCod > 0 && r->MemberId().size() < aArgs.SizeCustomCod)
        r->SetMemberId(r->MemberId().rightJustified(aArgs.SizeCustomCod, u'0'));
    r->SetImportResult(ResultOk);
    return r;
}

// Reads back the sign set by PrepareImportRow: a value below 0 that is not the skip marker becomes
// a line with its label, so -72.5 for the weight gives "Peso: 72,5". Fifteen significant digits
// keep the binary rounding of a double out of the text. It must be given a prepared row.
QString TViewModelImportFAsst::CommentsText(const TFAsstForImport& aSent) {
    const auto& defs = Fields();
    QStringList lines;
    for (int f : MeasurementFields()) {
        const TFieldDef& d = defs[size_t(f)];
        if (d.Kind == TKind::Decimal) {
            const double v = ImportFAsstDbl(aSent, f);
            if (v < 0 && v != DecSkipSent)
                lines << d.Label.trimmed() + QStringLiteral(": ") + QString::number(-v, 'g', 15).replace(u'.', u',');
        } else {
            const qint32 v = ImportFAsstInt(aSent, f);
            // Widened before the sign is turned, because the smallest 32-bit value has no positive
            // counterpart in 32 bits.
            if (v < 0 && v != IntSkipSent) lines << d.Label.trimmed() + QStringLiteral(": ") + QString::number(-qint64(v));
        }
    }
    return lines.join(u'\n');
}

QString TViewModelImportFAsst::CommentsTooLongText() {
    return QStringLiteral("Comentários com mais de %1 caracteres").arg(CommentsMaxLength);
}

// Builds a new row set from the server's answer, where the message lists the ids it refused: with
// 3, "7" the rows 3 and 7 move to the excluded list and the others stay qualified. The lines
// excluded earlier are shared with aRows, while the sent and the kept-out rows are taken over.
std::unique_ptr<TViewModelImportFAsst::TRows> TViewModelImportFAsst::ApplyImportAnswer(
    const TRows& aRows, std::vector<std::unique_ptr<TFAsstForImport>> aSent, const QString& aMessage,
    std::vector<std::unique_ptr<TFAsstForImport>> aKeptOut) {
    QSet<qint32> refused;
    // Items separated by commas or blanks, each maybe quoted.
    static const QRegularExpression kSplit(QStringLiteral("[,\\s]+"));
    for (QString item : aMessage.split(kSplit, Qt::SkipEmptyParts)) {
        if (item.size() >= 2 && (item.front() == u'"' || item.front() == u'\'') && item.back() == item.front())
            item = item.mid(1, item.size() - 2);
        // Pieces that are not whole numbers, such as words in the message, are passed over.
        bool ok = false;
        const int id = item.toInt(&ok);
        if (ok) refused.insert(id);
    }
    auto rows = std::make_unique<TRows>();
    rows->Excluded = aRows.Excluded;
    rows->Qualified.reserve(aSent.size());
    for (auto& sent : aSent) {
        auto line = std::make_shared<TLine>();
        // The first row of a line number moves; a number named twice moves it once.
        const bool isRefused = refused.remove(sent->Id());
        if (isRefused) sent->SetImportResult(ResultRepeated);
        line->Row = std::move(sent);
        // Made after the import, so the grids now show what was sent: padded codes, scaled heights
        // and the negative numbers meant for the comments.
        line->Texts = RowTexts(*line->Row, true);
        if (isRefused) {
            line->Reason = ResultErrorText(ResultRepeated);
            rows->Excluded.push_back(std::move(line));
        } else {
            rows->Qualified.push_back(std::move(line));
        }
    }
    for (auto& kept : aKeptOut) {
        auto line = std::make_shared<TLine>();
        // These rows never went to the server. They join the excluded list so that the count and
        // the grid still account for them.
        kept->SetImportResult(ResultInvalid);
        line->Row = std::move(kept);
        line->Texts = RowTexts(*line->Row, true);
        line->Reason = CommentsTooLongText();
        rows->Excluded.push_back(std::move(line));
    }
    return rows;
}

QString TViewModelImportFAsst::ResultText(int aImported, int aExcluded) {
    QString text = QStringLiteral("Total de registos importados: <b>%1</b><br><span> </span><br>").arg(aImported);
    // With nothing excluded the second sentence and its link are left out.
    if (aExcluded > 0)
        text += QStringLiteral("Foram ignorados  <b>%1</b>  registos por má formatação ou por já existirem  inseridos como "
                               "clientes (<A href=\"showerror\"><FONT color=\"#266BA6\"><b>ver registos</b></FONT></A>)")
                    .arg(aExcluded);
    return text;
}

namespace {
// Cancelled is possible only before the call to the server; from then on the outcome is Sent,
// whether it succeeded or not.
enum class TFAsstImportStage { Sent, Cancelled };
// Carries the result from the task to the interface. Rows is filled only when Success is true, and
// an empty Message makes the receiver use its standard text.
struct TFAsstImportOutcome {
    TFAsstImportStage Stage = TFAsstImportStage::Sent;
    bool Success = false;
    QString Message;
    std::shared_ptr<TViewModelImportFAsst::TRows> Rows;
};
}  // namespace

void TViewModelImportFAsst::ImportFAsst(const TImportArgs& aArgs, std::function<void(bool, const QString&)> aDone,
                                        std::function<void()> aCancelled) {
    // A second call during an import is ignored, and neither of its callbacks is run.
    if (FImporting) return;
    FImporting = true;
    // An earlier CancelLoadData leaves this flag set, and without the reset the loop below would
    // stop at its first row.
    FProgress->Cancel = false;
    FProgress->Stage = 2;
    // The task holds its own shares of the rows and the progress, so both stay alive however long
    // it runs and it needs no access to the view model.
    auto rows = FRows;
    auto progress = FProgress;
    SetDetached(true);
    Tasks().Run(
        QStringLiteral("import"),
        [rows, progress, aArgs] {
            TFAsstImportOutcome out;
            std::vector<std::unique_ptr<TFAsstForImport>> sent, keptOut;
            sent.reserve(rows->Qualified.size());
            progress->Total = int(rows->Qualified.size());
            progress->Done = 0;
            for (const TLinePtr& line : rows->Qualified) {
                // The last place where a cancel has an effect; the rows prepared so far are simply
                // dropped.
                if (progress->Cancel) {
                    out.Stage = TFAsstImportStage::Cancelled;
                    return out;
                }
                // Preparing comes first because only then do the signs tell which values go to the
                // comments. A row whose comment text is too long is held back, and the others are
                // still sent.
                auto row = PrepareImportRow(*line->Row, aArgs);
                (CommentsText(*row).size() > CommentsMaxLength ? keptOut : sent).push_back(std::move(row));
                ++progress->Done;
            }
            // Once sent, the server's work cannot be called back.
            progress->Stage = 3;
            // The list gets plain pointers while sent keeps the ownership, so sent may be moved on
            // only after the call has returned.
            TDBList<TFAsstForImport> list;
            for (const auto& r : sent) list.Add(r.get());
            TDBClientFAsst client;
            const auto answer = client.ImportFAsst(list);
            // No answer at all counts as a failure with an empty message.
            out.Success = answer && answer->Success();
            out.Message = answer ? answer->MessageX() : QString();
            if (out.Success) out.Rows = ApplyImportAnswer(*rows, std::move(sent), out.Message, std::move(keptOut));
            return out;
        },
        [this, aDone, aCancelled](TFAsstImportOutcome&& out) {
            // Attached again before the outcome is looked at, so the grids come back after a
            // cancel and a failure too.
            SetDetached(false);
            if (out.Stage == TFAsstImportStage::Cancelled) {
                if (aCancelled) aCancelled();
                return;
            }
            if (!out.Success) {
                // The rows stay as read: a second sending prepares the same values.
                if (aDone) aDone(false, out.Message.isEmpty() ? QStringLiteral("Ocorreu um erro na importação.") : out.Message);
                return;
            }
            // Comes before the result text, whose counts then include the rows that the server
            // refused and those kept out.
            SetRows(std::move(out.Rows));
            if (aDone) aDone(true, ResultText(QualifiedCount(), ExcludedCount()));
        },
        [this, aDone](const QString& aError) {
            // An exception in the task ends here, with the rows unchanged, so the import can be
            // started again.
            SetDetached(false);
            if (aDone) aDone(false, aError);
        },
        [this] {
            // Placed in the closing callback and not in each branch above, so the next import is
            // allowed again after a success, a failure or a cancel alike.
            FImporting = false;
            FProgress->Stage = 0;
        });
}
