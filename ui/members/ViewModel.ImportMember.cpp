/*
 * Turns a member file into checked rows and sends the accepted ones to the server. The expected
 * order is to load the file, check and apply the column mapping, build the rows, then import.
 * Fields left out or set to a default travel through the rows as marker texts and marker dates,
 * which the grids can show, and are replaced by the values to send only on copies made for the
 * import. The current rows sit in one shared object, so a running job keeps its rows even when the
 * view gets new ones. Lines the server refuses move from the accepted to the rejected list.
 */
#include "ViewModel.ImportMember.h"

#include "CSVData.h"
#include "DB.Client.Member.h"
#include "DB.Client.PayMech.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Grid.Model.h"
#include "Import.Dates.h"
#include "Sys.Response.Test.h"
#include "Sys.VarSettingsVantor.h"

#include <QDate>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QThreadPool>

#include <utility>

namespace {

using VM = TViewModelImportMember;

// The markers for a skipped or a default date are day counts, so they fit in the same field as a
// real date.
TDateTime Days(double aDays) { return TDateTime::FromDays(aDays); }
// Exact equality is enough because the markers are made by this same conversion.
bool IsDays(const TDateTime& aDate, double aDays) { return aDate == Days(aDays); }

// Text kept in the note blob: UTF-16 bytes, as the other system stored it.
QByteArray NoteBytes(const QString& aText) { return QStringEncoder(QStringEncoder::Utf16LE).encode(aText); }
// Reverse of NoteBytes, with two bytes per UTF-16 unit, low byte first: "A" is stored as 41 00.
QString NoteText(const QByteArray& aBytes) { return QStringDecoder(QStringDecoder::Utf16LE).decode(aBytes); }

// Declared ahead because TextOf falls back on it.
const TNullable<QString>* OptText(const TMemberForImport& r, int f);

// Gives one way to read every text field by its number. An unset optional text, a date field and
// an unknown number all read as empty, so the caller cannot tell them apart.
QString TextOf(const TMemberForImport& r, int f) {
    switch (f) {
    case VM::fCustomCod: return r.CustomCod();
    case VM::fName: return r.Name();
    case VM::fGender: return r.Gender();
    case VM::fPayMech: return r.PayMech();
    case VM::fMemberStatus: return r.MemberStatus();
    case VM::fNote: return NoteText(r.Note());
    default: break;
    }
    if (const auto* t = OptText(r, f)) return t->ValueOrDefault();
    return QString();
}

// The pointer leads into the row itself and is valid only as long as the row. Null means the field
// is not an optional text.
const TNullable<QString>* OptText(const TMemberForImport& r, int f) {
    switch (f) {
    case VM::fCellphone: return &r.Cellphone();
    case VM::fPhone: return &r.Phone();
    case VM::fPhone2: return &r.Phone2();
    case VM::fEmail: return &r.Email();
    case VM::fAddress: return &r.Address();
    case VM::fPostalCode: return &r.PostalCode();
    case VM::fCity: return &r.City();
    case VM::fTaxPayerNumber: return &r.TaxPayerNumber();
    case VM::fIdentityCard: return &r.IdentityCard();
    case VM::fHealthSystem: return &r.HealthSystem();
    case VM::fIBAN: return &r.IBAN();
    case VM::fBICSWIFT: return &r.BICSWIFT();
    case VM::fMandateIdentification: return &r.MandateIdentification();
    case VM::fCardNumber: return &r.CardNumber();
    default: return nullptr;
    }
}

// Has to cover the same fields as TextOf: an unknown number is ignored without an error, so a
// field missing here would be lost in CopyRow and in BuildRows.
void SetTextOf(TMemberForImport& r, int f, const QString& v) {
    switch (f) {
    case VM::fCustomCod: r.SetCustomCod(v); return;
    case VM::fName: r.SetName(v); return;
    case VM::fGender: r.SetGender(v); return;
    case VM::fPayMech: r.SetPayMech(v); return;
    case VM::fMemberStatus: r.SetMemberStatus(v); return;
    case VM::fNote: r.SetNote(NoteBytes(v)); return;
    case VM::fCellphone: r.SetCellphone(v); return;
    case VM::fPhone: r.SetPhone(v); return;
    case VM::fPhone2: r.SetPhone2(v); return;
    case VM::fEmail: r.SetEmail(v); return;
    case VM::fAddress: r.SetAddress(v); return;
    case VM::fPostalCode: r.SetPostalCode(v); return;
    case VM::fCity: r.SetCity(v); return;
    case VM::fTaxPayerNumber: r.SetTaxPayerNumber(v); return;
    case VM::fIdentityCard: r.SetIdentityCard(v); return;
    case VM::fHealthSystem: r.SetHealthSystem(v); return;
    case VM::fIBAN: r.SetIBAN(v); return;
    case VM::fBICSWIFT: r.SetBICSWIFT(v); return;
    case VM::fMandateIdentification: r.SetMandateIdentification(v); return;
    case VM::fCardNumber: r.SetCardNumber(v); return;
    default: return;
    }
}

// An unset optional date and a field that is not a date both give a default value.
TDateTime DateOf(const TMemberForImport& r, int f) {
    switch (f) {
    case VM::fBirthday: return r.Birthday().ValueOrDefault();
    case VM::fIdentityCardExpires: return r.IdentityCardExpires().ValueOrDefault();
    case VM::fStartDirectTranfer: return r.StartDirectTranfer().ValueOrDefault();
    case VM::fEntityCreatedDate: return r.EntityCreatedDate();
    case VM::fCancellationDate: return r.CancellationDate().ValueOrDefault();
    default: return TDateTime();
    }
}

// The counterpart of DateOf; the two must list the same fields, because CopyRow reads with one and
// writes with the other.
void SetDateOf(TMemberForImport& r, int f, TDateTime v) {
    switch (f) {
    case VM::fBirthday: r.SetBirthday(v); return;
    case VM::fIdentityCardExpires: r.SetIdentityCardExpires(v); return;
    case VM::fStartDirectTranfer: r.SetStartDirectTranfer(v); return;
    case VM::fEntityCreatedDate: r.SetEntityCreatedDate(v); return;
    case VM::fCancellationDate: r.SetCancellationDate(v); return;
    default: return;
    }
}

// Decides which pair of accessors a field needs, the text ones or the date ones.
bool IsDateKind(VM::TKind k) { return k == VM::TKind::Date || k == VM::TKind::OptDate; }

// Leading and trailing control characters and blanks go, as a trim of the
// other system did.
QString TrimLow(const QString& s) {
    // Marks the part to keep. A tab, "A 1" and a CR give "A 1": the inner blank stays, and so does
    // a no-break space at the ends, whose code is 160. Text that is all blanks ends up empty.
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 32) ++b;
    while (e > b && s[e - 1].unicode() <= 32) --e;
    return (b == 0 && e == s.size()) ? s : s.mid(b, e - b);
}

// A marker date must not appear as a calendar date. The skip marker shows its text in either grid,
// the default marker only where the caller allows it.
QString DateText(const TDateTime& d, bool aDefaultShown) {
    if (d.IsZero()) return QString();
    if (IsDays(d, VM::SkipDate)) return VM::SkipText;
    if (IsDays(d, VM::DefaultDate)) return aDefaultShown ? VM::DefaultText : QString();
    return d.Date().toString(QStringLiteral("dd-MM-yyyy"));
}

// The import changes its rows heavily, so it works on copies and the grids go on showing the
// markers and the file's own texts.
std::unique_ptr<TMemberForImport> CopyRow(const TMemberForImport& s) {
    auto r = std::make_unique<TMemberForImport>();
    r->SetId(s.Id());
    for (int f = 0; f < VM::FieldCount; ++f) {
        // The field number is also the index in Fields(). The note is copied as bytes, without a
        // decode and encode round trip.
        if (IsDateKind(VM::Fields()[size_t(f)].Kind)) SetDateOf(*r, f, DateOf(s, f));
        else if (f == VM::fNote) r->SetNote(s.Note());
        else SetTextOf(*r, f, TextOf(s, f));
    }
    // The ids and the result have no entry in Fields(), so the loop does not reach them.
    r->SetGenderId(s.GenderId());
    r->SetPayMechId(s.PayMechId());
    r->SetMemberStatusId(s.MemberStatusId());
    r->SetImportResult(s.ImportResult());
    return r;
}

// The grids over the two lists: the preview, and the rejected rows with
// the error first.
class TImportRowsModel : public TGridModel {
public:
    TImportRowsModel(const VM* aOwner, bool aErrors, QObject* aParent)
        : TGridModel(MakeFields(aErrors), aParent), FOwner(aOwner), FErrors(aErrors) {}

    int RowCount() const override { return int(List().Count()); }
    QVariant Value(int aRow, int aField) const override {
        const TMemberForImport* r = List().At(aRow);
        int f = aField;
        // The rejected grid has two columns in front of the fields, so its column 2 is field 0,
        // the member code.
        if (FErrors) {
            if (aField == 0) return ErrorText(r->ImportResult());
            if (aField == 1) return FOwner->RejectReason(r->Id());
            f -= 2;
        }
        const VM::TFieldDef& d = VM::Fields()[size_t(f)];
        // The default marker is written out only in the preview, and only for the creation and
        // cancellation dates.
        if (IsDateKind(d.Kind))
            return DateText(DateOf(*r, f), !FErrors && (f == VM::fEntityCreatedDate || f == VM::fCancellationDate));
        return TextOf(*r, f);
    }
    static QString ErrorText(int aResult) {
        if (aResult == VM::ResultInvalid) return QStringLiteral("Inválido");
        if (aResult == VM::ResultRepeated) return QStringLiteral("Repetido");
        return QString();
    }

private:
    // Asked for on every access, not stored: the owner replaces its rows on each load, and a kept
    // reference would point at a freed list.
    const TDBList<TMemberForImport>& List() const {
        return FErrors ? FOwner->MemberForImportErrorList() : FOwner->MemberForImportList();
    }
    static QList<TGridField> MakeFields(bool aErrors) {
        QList<TGridField> fields;
        if (aErrors) {
            fields << TGridField(QStringLiteral("Erro"), QStringLiteral("Erro"), 90);
            fields << TGridField(QStringLiteral("Motivo"), QStringLiteral("Motivo"), 340);
        }
        for (const VM::TFieldDef& d : VM::Fields()) {
            // Six units of width per character, held between 90 and 220: the code (15) gets 90, a
            // phone (20) gets 120 and the name (60) would get 360 but stops at 220.
            const int width = IsDateKind(d.Kind) ? 110 : d.Kind == VM::TKind::Note ? 220 : qBound(90, d.Width * 6, 220);
            fields << TGridField(d.Name, d.Label, width);
        }
        return fields;
    }
    const VM* FOwner;
    bool FErrors;
};

}  // namespace

const std::vector<TViewModelImportMember::TFieldDef>& TViewModelImportMember::Fields() {
    using K = TKind;
    // The order is part of the contract: the position of an entry is used as its field number by
    // BuildRows, CopyRow and the grids, so a new field must take the same place here and in
    // TField. The number is the greatest text length, 0 for none; the two flags are required and
    // has a default. Labels must stay distinct because the mapping is keyed by them.
    static const std::vector<TFieldDef> k{
        {QStringLiteral("CustomCod"), QStringLiteral("Código"), K::Text, 15, true, false},
        {QStringLiteral("Name"), QStringLiteral("Nome"), K::Text, 60, false, false},
        {QStringLiteral("Cellphone"), QStringLiteral("Telemóvel"), K::OptText, 20, false, false},
        {QStringLiteral("Phone"), QStringLiteral("Telefone"), K::OptText, 20, false, false},
        {QStringLiteral("Phone2"), QStringLiteral("Telefone 2"), K::OptText, 20, false, false},
        {QStringLiteral("Email"), QStringLiteral("Email"), K::OptText, 128, false, false},
        {QStringLiteral("Address"), QStringLiteral("Morada"), K::OptText, 200, false, false},
        {QStringLiteral("PostalCode"), QStringLiteral("Código Postal"), K::OptText, 20, false, false},
        {QStringLiteral("City"), QStringLiteral("Localidade"), K::OptText, 50, false, false},
        {QStringLiteral("Gender"), QStringLiteral("Sexo"), K::Choice, 20, false, true},
        {QStringLiteral("Birthday"), QStringLiteral("Data de Nascimento"), K::OptDate, 0, false, false},
        {QStringLiteral("TaxPayerNumber"), QStringLiteral("Contribuinte"), K::OptText, 20, false, false},
        {QStringLiteral("IdentityCard"), QStringLiteral("Nº Cartão de Cidadão"), K::OptText, 15, false, false},
        {QStringLiteral("IdentityCardExpires"), QStringLiteral("Validade CC"), K::OptDate, 0, false, false},
        {QStringLiteral("HealthSystem"), QStringLiteral("Subsistema de Saúde"), K::OptText, 30, false, false},
        {QStringLiteral("PayMech"), QStringLiteral("Meio de Pagamento"), K::Choice, 40, false, true},
        {QStringLiteral("IBAN"), QStringLiteral("IBAN"), K::OptText, 34, false, false},
        {QStringLiteral("BICSWIFT"), QStringLiteral("BICSWIFT"), K::OptText, 15, false, false},
        {QStringLiteral("MandateIdentification"), QStringLiteral("Nº de Autorização DD"), K::OptText, 35, false, false},
        {QStringLiteral("StartDirectTranfer"), QStringLiteral("Início DD"), K::OptDate, 0, false, false},
        {QStringLiteral("Note"), QStringLiteral("Observações"), K::Note, 0, false, false},
        {QStringLiteral("MemberStatus"), QStringLiteral("Estado"), K::Choice, 40, false, true},
        {QStringLiteral("EntityCreatedDate"), QStringLiteral("Data de Criação"), K::Date, 0, false, true},
        {QStringLiteral("CancellationDate"), QStringLiteral("Data de Cancelamento"), K::OptDate, 0, false, true},
        {QStringLiteral("CardNumber"), QStringLiteral("Cartão"), K::OptText, 20, false, false},
    };
    return k;
}

// Both lists exist from the start, so the accessors can dereference them before anything is
// loaded. They point at rows owned by All.
TViewModelImportMember::TRows::TRows()
    : Qualified(std::make_unique<TDBList<TMemberForImport>>()), Rejected(std::make_unique<TDBList<TMemberForImport>>()) {}
TViewModelImportMember::TRows::~TRows() = default;

TViewModelImportMember::TViewModelImportMember(QObject* aParent)
    : TViewModelBase(aParent), FRows(std::make_shared<TRows>()), FProgress(std::make_shared<TImportProgress>()) {
    // Until ApplyMapping runs, every field counts as skipped.
    for (const TFieldDef& d : Fields()) FColumnMapping.insert(d.Label, MappingSkip);
    FDataModel = new TImportRowsModel(this, false, this);
    FDataErrorModel = new TImportRowsModel(this, true, this);
    const TSysVarSettingsVantor& s = TSysVarSettingsVantor::GetInstance();
    // The club from the settings is only the starting choice; SetClub replaces it.
    FClubId = s.ClubId();
    FClubName = s.ClubName();
}

TViewModelImportMember::~TViewModelImportMember() = default;

int TViewModelImportMember::MaxRows() {
    const int limit = TSysVarSettingsVantor::GetInstance().MemberImportMaxRows();
    // Zero or a negative setting means no limit was configured, and the built-in one applies.
    return limit > 0 ? limit : DefaultMaxRows;
}

// ------------------------------------------------------------------ the file

namespace {
// What the reading job hands back: Data is set only when the file was loaded and is within the
// limit, otherwise Error says why.
struct TFileRead {
    std::shared_ptr<TCSVData> Data;
    QString Error;
};

// Uses nothing of the view model, so LoadFile can run it on a worker and LoadFileNow directly.
// Standard exceptions from the loading become an error text.
TFileRead ReadFile(const QString& aFileName, int aMaxRows) {
    TFileRead r;
    r.Error = ImportColumns::FileProblem(aFileName);
    if (!r.Error.isEmpty()) return r;
    try {
        auto data = std::make_shared<TCSVData>();
        switch (data->LoadImportFile(aFileName)) {
        case TCSVData::TImportLoad::Empty: r.Error = QStringLiteral("O ficheiro está vazio."); return r;
        case TCSVData::TImportLoad::NoDelimiter:
            r.Error = QStringLiteral("Ocorreu um erro a carregar os dados. Verifique a formatação do ficheiro...");
            return r;
        case TCSVData::TImportLoad::Loaded: break;
        }
        // The first line holds the headings and does not count: with a limit of 1000, a file of
        // 1001 lines still passes.
        if (data->Rows() - 1 > aMaxRows) {
            r.Error = QStringLiteral("O ficheiro contém mais de %1 registos.").arg(aMaxRows);
            return r;
        }
        r.Data = std::move(data);
    } catch (const std::exception& e) {
        r.Error = TTaskRunner::ErrorText(e);
    }
    return r;
}
}  // namespace

void TViewModelImportMember::LoadFile(const QString& aFileName, std::function<void(const QString&)> aDone) {
    // Read before the job starts, so the worker does not touch the settings.
    const int limit = MaxRows();
    Tasks().Run(
        QStringLiteral("file"), [aFileName, limit] { return ReadFile(aFileName, limit); },
        [this, aDone](TFileRead&& r) {
            // After a failed load the earlier file and its headings stay in place, still matching
            // each other.
            if (r.Data) {
                FCSVData = std::move(r.Data);
                FColumnMapping2 = ImportColumns::Headers(*FCSVData);
            }
            if (aDone) aDone(r.Error);
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(aError);
        });
}

// The same steps as LoadFile, but blocking the caller until the file is read.
QString TViewModelImportMember::LoadFileNow(const QString& aFileName) {
    TFileRead r = ReadFile(aFileName, MaxRows());
    if (r.Data) {
        FCSVData = std::move(r.Data);
        FColumnMapping2 = ImportColumns::Headers(*FCSVData);
    }
    return r.Error;
}

// Without the heading line; a file that has not been loaded, or has no lines, counts as 0.
int TViewModelImportMember::DataLines() const { return FCSVData ? qMax(0, FCSVData->Rows() - 1) : 0; }

QStringList TViewModelImportMember::Choices() const { return ImportColumns::Choices(FCSVData.get(), SkipText, DefaultText); }

// ------------------------------------------------------------------ the mapping

QString TViewModelImportMember::CheckMapping(const QStringList& aChoices) const {
    // Choices are matched to fields by position. All kinds of problem are gathered in one pass so
    // the user sees them together; an empty result means the mapping can be applied.
    const auto& fields = Fields();
    bool unchosen = false, repeated = false, defaultMisused = false;
    QStringList required;
    QSet<QString> seen;
    for (size_t i = 0; i < fields.size(); ++i) {
        // A list shorter than the fields counts as not chosen for the rest.
        const QString choice = int(i) < aChoices.size() ? aChoices[int(i)] : QString();
        if (choice.trimmed().isEmpty() || choice == ChooseText) {
            unchosen = true;
            continue;
        }
        // The skip and default choices leave the loop before the test for repeats, so many fields
        // may share them. Only a real column may not be used twice.
        if (choice == SkipText) {
            if (fields[i].Required) required << fields[i].Label;
            continue;
        }
        // Noted once, whatever the number of fields concerned.
        if (choice == DefaultText) {
            if (!fields[i].HasDefault) defaultMisused = true;
            continue;
        }
        if (seen.contains(choice)) repeated = true;
        seen.insert(choice);
    }
    if (!unchosen && !repeated && required.isEmpty() && !defaultMisused) return QString();
    QString text = QStringLiteral("Não é possível avançar:<br>");
    if (unchosen) text += QStringLiteral(" - existem colunas sem correspondência;<br>");
    if (repeated) text += QStringLiteral(" - existem colunas com correspondência  repetida;<br>");
    if (!required.isEmpty())
        text += QStringLiteral(" - a coluna ") + required.join(QStringLiteral(",  ")) + QStringLiteral(" é obrigatória;<br>");
    // Elsewhere the marker would be imported as the field's value.
    if (defaultMisused)
        text += QStringLiteral(" - a opção <I>Usar valor predefinido</I> só se aplica a data de criação, cancelamento, "
                               "estado, sexo e meio de pagamento;<br>");
    return text;
}

// Does not check the choices itself, so CheckMapping has to accept them first. The labels are
// listed in field order because they pair with aChoices by position.
void TViewModelImportMember::ApplyMapping(const QStringList& aChoices) {
    QStringList labels;
    for (const TFieldDef& d : Fields()) labels << d.Label;
    ImportColumns::Apply(labels, aChoices, SkipText, DefaultText, FColumnMapping2, FColumnMapping);
}

// ------------------------------------------------------------------ the rows

bool TViewModelImportMember::ReadDate(const QString& aText, TDateTime& aDate, int aThisYear) {
    return TImportDates::ReadDate(aText, aDate, aThisYear);
}

// Makes one row for each data line and puts it in exactly one list: accepted without a reason,
// rejected with one. It uses no member of the view model, so it can run on a worker. A null result
// means it was cancelled.
std::unique_ptr<TViewModelImportMember::TRows> TViewModelImportMember::BuildRows(const TCSVData& aData,
                                                                                 const QHash<QString, int>& aMapping,
                                                                                 TImportProgress* aProgress) {
    auto rows = std::make_unique<TRows>();
    const auto& fields = Fields();
    // For each field, the file column it comes from, or a negative number for skip or default.
    const std::vector<int> columns = ImportColumns::MappedColumns(fields, aMapping, MappingSkip);
    const int lines = ImportColumns::StartRows(aData, aProgress);
    // Taken once, so all rows are read against the same year even if the year changes during the
    // run.
    const int thisYear = QDate::currentDate().year();
    // The heading line needs no row. Without the lower bound, a count of 0 lines would become -1
    // and then a huge unsigned size.
    rows->All.reserve(size_t(qMax(0, lines - 1)));
    for (int n = 1; n < lines; ++n) {
        // The rows made so far are dropped; a partial list never reaches the view.
        if (aProgress && aProgress->Cancel) return {};
        auto row = std::make_unique<TMemberForImport>();
        row->SetId(n);
        QString reason;
        for (size_t i = 0; i < fields.size(); ++i) {
            const TFieldDef& d = fields[i];
            const int col = columns[i];
            // A skipped or default field gets its marker text in place of a cell. A mapped column
            // beyond the file's width reads as empty.
            const QString raw = col == MappingSkip      ? SkipText
                                : col == MappingDefault ? DefaultText
                                : col < aData.Cols()    ? aData.GetCell(n, col)
                                                        : QString();
            const bool marker = col < 0;
            if (IsDateKind(d.Kind)) {
                TDateTime date;
                // The marker texts pass through the same reading as the cells.
                if (!ReadDate(raw, date, thisYear)) {
                    // Only the first problem found in a row is kept as its reason. The loop still
                    // goes on, so that the rejected grid can show the remaining fields.
                    if (reason.isEmpty()) reason = QStringLiteral("%1 inválida: %2").arg(d.Label, TrimLow(raw));
                } else if (d.Kind == TKind::Date && date.IsZero() && reason.isEmpty()) {
                    // Only the creation date is of this kind; the other dates are optional and may
                    // be blank.
                    reason = QStringLiteral("%1 em falta").arg(d.Label);
                }
                SetDateOf(*row, int(i), date);
            } else if (d.Kind == TKind::Note) {
                // Notes keep their blanks and line breaks at the ends and have no length limit.
                SetTextOf(*row, int(i), raw);
            } else {
                // Markers are kept exactly as they are, since later steps recognise them by
                // comparing the whole text.
                const QString text = marker ? raw : TrimLow(raw);
                // Cutting would import a different value than the file holds.
                if (!marker && d.Width > 0 && text.size() > d.Width && reason.isEmpty())
                    reason = QStringLiteral("%1 com mais de %2 caracteres").arg(d.Label).arg(d.Width);
                // A text that is too long is stored whole, so the user can see it among the
                // rejected rows.
                SetTextOf(*row, int(i), text);
            }
        }
        // Replaces any earlier reason: without a code the row cannot be imported whatever else is
        // wrong. Mapping the code to skip has the same effect.
        if (TrimLow(row->CustomCod()).isEmpty() || row->CustomCod() == SkipText) reason = QStringLiteral("Código em falta");
        row->SetImportResult(reason.isEmpty() ? ResultOk : ResultInvalid);
        if (reason.isEmpty()) {
            // The list gets only the address. The row itself moves into All below, which does not
            // change where it lives.
            rows->Qualified->Add(row.get());
        } else {
            rows->Rejected->Add(row.get());
            rows->Reasons.insert(n, reason);
        }
        rows->All.push_back(std::move(row));
        if (aProgress) aProgress->Done = n;
    }
    return rows;
}

// Null stands for no rows. The grids read through FRows, so their reload and the signal are handed
// to Replace as the step that follows the exchange.
void TViewModelImportMember::SetRows(std::shared_ptr<TRows> aRows) {
    ImportColumns::Replace(FRows, std::move(aRows), [](const TRows& aOld) { return aOld.All.size(); }, [this] {
        FDataModel->Reload();
        FDataErrorModel->Reload();
        emit RowsChanged();
    });
}

void TViewModelImportMember::LoadData(std::function<void(const QString&)> aDone) {
    // The lists are replaced at once; the new ones arrive with the job.
    SetRows(nullptr);
    // Having no file is not an error: the lists are now empty and aDone gets an empty text.
    if (!FCSVData) {
        if (aDone) aDone(QString());
        return;
    }
    ImportColumns::BuildRowsJob<TRows>(
        Tasks(), FCSVData, FColumnMapping, FProgress, &TViewModelImportMember::BuildRows,
        [this, aDone](std::shared_ptr<TRows>&& aRows) {
            // Takes the place of the empty rows set at the start, and reloads both grids a second
            // time.
            SetRows(std::move(aRows));
            if (aDone) aDone(QString());
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(aError);
        });
}

void TViewModelImportMember::LoadDataNow() {
    // Runs on the caller's thread, without progress and without a way to cancel.
    SetRows(FCSVData ? BuildRows(*FCSVData, FColumnMapping) : nullptr);
}

// The reference is good only until the next SetRows, which may free the rows behind it.
TDBList<TMemberForImport>& TViewModelImportMember::MemberForImportList() const { return *FRows->Qualified; }
TDBList<TMemberForImport>& TViewModelImportMember::MemberForImportErrorList() const { return *FRows->Rejected; }
// The key is the row's id; a line without a reason gives an empty text.
QString TViewModelImportMember::RejectReason(qint32 aLine) const { return FRows->Reasons.value(aLine); }

// The values the user can choose from, in order of first appearance: M, F, M gives M, F. The
// comparison is exact, so "M" and "m" are two values. Blanks and markers are left out because they
// are not values from the file.
QStringList TViewModelImportMember::DistinctValues(TField aField) const {
    QStringList values;
    QSet<QString> seen;
    for (const TMemberForImport* r : *FRows->Qualified) {
        const QString v = TextOf(*r, aField);
        if (v.trimmed().isEmpty() || v == SkipText || v == DefaultText || seen.contains(v)) continue;
        seen.insert(v);
        values << v;
    }
    return values;
}

QString TViewModelImportMember::CheckRowsForImport() const {
    // Counts the accepted rows only; the limit in ReadFile counted every data line.
    return ImportColumns::CheckCount(int(FRows->Qualified->Count()), MaxRows());
}

// ------------------------------------------------------------------ the import

QString TViewModelImportMember::CheckImportArgs(const TImportArgs& aArgs) const {
    // An empty choice would make every row cancelled, female or cash.
    if (!MemberStatusValues().isEmpty() && aArgs.MemberStatusActive.isEmpty())
        return QStringLiteral("Indique o valor que identifica o estado Ativo.");
    // An empty choice is accepted when there are no values to choose from.
    if (!GenderValues().isEmpty() && aArgs.GenderMale.isEmpty())
        return QStringLiteral("Indique o valor que identifica o sexo Masculino.");
    if (!PayMechValues().isEmpty() && aArgs.PayMechDD.isEmpty())
        return QStringLiteral("Indique o valor que identifica o meio de pagamento Débito Direto.");
    return QString();
}

// Translates accepted rows into what is sent: markers become the agreed skip values and texts
// become ids. The source rows are not changed and the order is kept. After a cancel the result is
// shorter than the input, so the caller must look at Cancel before using it.
std::vector<std::unique_ptr<TMemberForImport>> TViewModelImportMember::PrepareImportList(const TDBList<TMemberForImport>& aRows,
                                                                                        const TImportArgs& aArgs,
                                                                                        const TPayMechs& aPayMechs,
                                                                                        TImportProgress* aProgress) {
    // Gender, status and payment method are missing here because their skip is sent as an id,
    // further down. The code is missing because BuildRows rejects a row that skips it.
    static const int kSkipTexts[] = {fName,           fCellphone,    fPhone,        fPhone2, fEmail,    fAddress,
                                     fPostalCode,     fCity,         fTaxPayerNumber, fIdentityCard, fHealthSystem,
                                     fIBAN,           fBICSWIFT,     fMandateIdentification, fNote,   fCardNumber};
    // The skip date that is sent is a different value from the one rows carry for display, so it
    // has to be exchanged.
    const TDateTime skipSent = Days(SkipSentDate);
    std::vector<std::unique_ptr<TMemberForImport>> out;
    out.reserve(size_t(aRows.Count()));
    if (aProgress) {
        aProgress->Total = int(aRows.Count());
        aProgress->Done = 0;
    }
    for (const TMemberForImport* src : aRows) {
        if (aProgress && aProgress->Cancel) break;
        auto r = CopyRow(*src);
        for (int f : kSkipTexts)
            if (TextOf(*r, f) == SkipText) SetTextOf(*r, f, SkipValue);
        // The creation date is handled separately below because it can also hold the default
        // marker.
        for (int f : {int(fIdentityCardExpires), int(fStartDirectTranfer), int(fBirthday)})
            if (IsDays(DateOf(*r, f), SkipDate)) SetDateOf(*r, f, skipSent);
        // The test looks at the source row: the copy already has the skip value in place of the
        // marker, and zeros in front would spoil it.
        if (aArgs.SizeIdent > 0 && src->CardNumber().ValueOrDefault() != SkipText) {
            const QString card = r->CardNumber().ValueOrDefault();
            // With a size of 10, "12345" becomes "0000012345". A longer number is left uncut.
            if (card.size() < aArgs.SizeIdent) r->SetCardNumber(card.rightJustified(aArgs.SizeIdent, u'0'));
        }
        // The default marker takes the date given in the arguments, the skip marker the date that
        // stands for skip.
        if (IsDays(r->EntityCreatedDate(), DefaultDate)) r->SetEntityCreatedDate(aArgs.CreateDate);
        else if (IsDays(r->EntityCreatedDate(), SkipDate)) r->SetEntityCreatedDate(skipSent);

        if (r->MemberStatus() == SkipText) {
            r->SetMemberStatusId(SkipId);
        } else {
            const QString status = r->MemberStatus() == DefaultText ? DefaultStatus : r->MemberStatus();
            // The comparison is exact, and every text other than the chosen one means cancelled:
            // with "Ativo" chosen, "Ativo" gives 1 and "Suspenso" gives 4.
            r->SetMemberStatusId(status == aArgs.MemberStatusActive ? 1 : 4);
            // Tested after the id is known, because the date from the arguments is meant only for
            // members that came out as cancelled.
            if (r->MemberStatusId() == 4 && IsDays(r->CancellationDate().ValueOrDefault(), DefaultDate))
                r->SetCancellationDate(aArgs.CancellationDate);
        }
        if (r->Gender() == SkipText) {
            r->SetGenderId(SkipId);
        } else if (r->Gender().trimmed().isEmpty()) {
            // A blank gender gets an id of its own; otherwise the comparison below would count it
            // as female.
            r->SetGenderId(NoGenderId);
        } else {
            const QString gender = r->Gender() == DefaultText ? DefaultGender : r->Gender();
            // The chosen male text gives 0, every other text 1.
            r->SetGenderId(gender == aArgs.GenderMale ? 0 : 1);
        }
        if (r->PayMech() == SkipText) {
            r->SetPayMechId(SkipId);
        } else {
            // The default is direct debit, so the marker is replaced by the description of that
            // method before the comparison.
            const QString pay = r->PayMech() == DefaultText ? aPayMechs.DDDescription : r->PayMech();
            r->SetPayMechId(qint32(pay == aArgs.PayMechDD ? aPayMechs.DDId : aPayMechs.CashId));
        }
        // With a size of 6, "42" becomes "000042"; a longer code is kept whole, and a size of 0
        // turns the padding off.
        if (aArgs.SizeCustomCod > 0 && r->CustomCod().size() < aArgs.SizeCustomCod)
            r->SetCustomCod(r->CustomCod().rightJustified(aArgs.SizeCustomCod, u'0'));
        out.push_back(std::move(r));
        if (aProgress) ++aProgress->Done;
    }
    return out;
}

namespace {
// Sent says only that the server was asked; whether it accepted the import is in Success.
enum class TImportStage { Sent, Cancelled, NoPayMechs };
struct TImportOutcome {
    TImportStage Stage = TImportStage::Sent;
    bool Success = false;
    QString Message;
};
}  // namespace

// Ends in aCancelled when the user stopped the preparation, otherwise in aDone. If the arguments
// fail the check, aDone is called at once and no job starts.
void TViewModelImportMember::ImportMember(const TImportArgs& aArgs, std::function<void(bool, const QString&)> aDone,
                                          std::function<void()> aCancelled) {
    if (const QString check = CheckImportArgs(aArgs); !check.isEmpty()) {
        if (aDone) aDone(false, check);
        return;
    }
    FImporting = true;
    // A cancel left from an earlier job would otherwise stop this one at its first row.
    FProgress->Cancel = false;
    // The stage is 2 while the rows are prepared, 3 while they are sent and 0 when the job is
    // over.
    FProgress->Stage = 2;
    // The job holds its own share of the rows and the progress, so neither can be freed while the
    // worker uses them.
    auto rows = FRows;
    auto progress = FProgress;
    Tasks().Run(
        QStringLiteral("import"),
        [rows, progress, aArgs] {
            TImportOutcome out;
            TPayMechs pm;
            {
                // The block ends this client and its list before the import client is made; pm
                // keeps copies of the ids and the description.
                TDBClientPayMech client;
                const auto list = client.GetEnabled();
                bool dd = false, cash = false;
                if (list) {
                    for (const TPayMech* p : *list) {
                        // A method without a type gets -1, so that it matches neither kind.
                        const int type = p->PayMcTyId().ValueOr(-1);
                        // The first enabled method of each type is used; later ones of the same
                        // type are passed over.
                        if (!dd && type == int(TPayMcTy::pmtDD)) {
                            dd = true;
                            pm.DDId = p->Id();
                            pm.DDDescription = p->Description();
                        } else if (!cash && type == int(TPayMcTy::pmtNU)) {
                            cash = true;
                            pm.CashId = p->Id();
                        }
                    }
                }
                // Both are needed, even if no row uses one of them, because each row is assigned
                // one or the other. Nothing has been sent at this point.
                if (!dd || !cash) {
                    out.Stage = TImportStage::NoPayMechs;
                    out.Message = QStringLiteral("Erro a carregar meios de pagamento");
                    return out;
                }
            }
            auto prepared = PrepareImportList(*rows->Qualified, aArgs, pm, progress.get());
            // The last look at Cancel: once the stage is 3, the request goes out and the answer is
            // awaited.
            if (progress->Cancel) {
                out.Stage = TImportStage::Cancelled;
                return out;
            }
            progress->Stage = 3;
            // Holds only addresses of the prepared rows, so prepared has to outlive the call.
            TDBList<TMemberForImport> list;
            for (const auto& r : prepared) list.Add(r.get());
            TDBClientMember client;
            const auto answer = client.ImportMember(aArgs.ClubId, list);
            // A missing answer counts as a failure with an empty message.
            out.Success = answer && answer->Success();
            out.Message = answer ? answer->MessageX() : QString();
            return out;
        },
        [this, aDone, aCancelled](TImportOutcome&& out) {
            if (out.Stage == TImportStage::Cancelled) {
                if (aCancelled) aCancelled();
                return;
            }
            if (out.Stage == TImportStage::NoPayMechs || !out.Success) {
                if (aDone) aDone(false, out.Message);
                return;
            }
            // After a success the message is not for the user: it lists the ids of refused rows
            // and is turned into the result text.
            const QString text = ApplyImportAnswer(out.Message);
            if (aDone) aDone(true, text);
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        },
        [this] {
            // The importing state is reset in this one place, not in each of the result branches.
            FImporting = false;
            FProgress->Stage = 0;
        });
}

// Reads ids separated by commas: "3, 7,x" gives 3 and 7, and what is not a number is passed over.
// Since an id is a line number, FRows must still hold the rows that were sent.
QString TViewModelImportMember::ApplyImportAnswer(const QString& aMessage) {
    QSet<qint32> refused;
    for (const QString& item : aMessage.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = item.trimmed().toInt(&ok);
        if (ok) refused.insert(id);
    }
    if (!refused.isEmpty()) {
        TDBList<TMemberForImport>& qualified = *FRows->Qualified;
        // Collected first and moved afterwards, because removing from the list while walking it
        // would disturb the walk.
        std::vector<TMemberForImport*> moved;
        for (TMemberForImport* r : qualified)
            if (refused.contains(r->Id())) moved.push_back(r);
        for (TMemberForImport* r : moved) {
            // Removing takes the row out of the list but does not free it: All still owns it, so
            // the same pointer can go into the rejected list.
            qualified.Remove(r);
            r->SetImportResult(ResultRepeated);
            FRows->Rejected->Add(r);
            FRows->Reasons.insert(r->Id(), QStringLiteral("Recusado pelo servidor: código ou contribuinte já existentes, ou nome em falta"));
        }
        // Without refused rows nothing has moved, and the grids need no reload.
        FDataModel->Reload();
        FDataErrorModel->Reload();
        emit RowsChanged();
    }
    return ResultText();
}

QString TViewModelImportMember::ResultText() const {
    // Counted after the refused rows have moved: 100 accepted rows of which 3 were refused give 97
    // imported. The second figure covers those 3 and the rows BuildRows had rejected.
    QString text = QStringLiteral("Total de registos importados: <b>%1</b><br><span> </span><br>").arg(FRows->Qualified->Count());
    if (!FRows->Rejected->IsEmpty())
        text += QStringLiteral("Foram ignorados  <b>%1</b>  registos por má formatação ou por já existirem  inseridos como "
                               "clientes (<A href=\"showerror\"><FONT color=\"#266BA6\"><b>ver registos</b></FONT></A>)")
                    .arg(FRows->Rejected->Count());
    return text;
}

// ------------------------------------------------------------------ the club

int TViewModelImportMember::GetFilterClubId() const { return FClubId > 0 ? FClubId : NoClubId; }

void TViewModelImportMember::SetClub(const TClub* aClub) {
    // Without a club the present choice stays and no signal goes out.
    if (!aClub) return;
    FClubId = int(aClub->Id());
    FClubName = aClub->Name();
    // Sent for any club given, even the one already chosen, after both id and name are set.
    emit ClubChanged();
}
