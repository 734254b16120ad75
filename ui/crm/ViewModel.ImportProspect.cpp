/*
 * Takes prospects from a CSV file to the server in steps that build on each other. ReadFile or
 * ReadBytes fills FCSVData and the header index FColumnMapping2; CheckMapping judges the user's
 * choices, ApplyMapping turns them into column numbers in FColumnMapping, and LoadData splits the
 * lines between FData and FDataError. ImportProspec sends the rows of FData from a worker, and
 * ApplyImportAnswer moves the refused ones to FDataError by their FId. A successful read resets
 * the mapping, so ApplyMapping and LoadData have to follow it again.
 */
#include "ViewModel.ImportProspect.h"

#include "DB.Client.Prospec.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.AppException.h"
#include "Sys.Exceptions.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

// Positions in ImportFields(), by which LoadData finds the label of each field. The two orders
// have to match, or a column lands in the wrong field.
enum TImportColumn { icName, icCellphone, icEmail, icAddress, icPostalCode, icCity, icNote, icNextAction };

// Blanks and control characters at either end go; then the field's length.
QString Clean(const QString& aCell, int aMax) {
    // Two indexes close in from the ends, so blanks inside the text stay: "  Ana Sá " becomes "Ana
    // Sá". A cell of blanks alone ends with from equal to to and gives an empty text. The cut to
    // aMax comes after the trim, so leading blanks do not use up the length.
    int from = 0, to = int(aCell.size());
    while (from < to && (aCell.at(from).isSpace() || aCell.at(from).category() == QChar::Other_Control)) ++from;
    while (to > from && (aCell.at(to - 1).isSpace() || aCell.at(to - 1).category() == QChar::Other_Control)) --to;
    return aCell.mid(from, to - from).left(aMax);
}

// TProspecImportModel::Value answers by field number in this order, so a column added or moved
// here needs the same change there.
QList<TGridField> ImportGridFields(bool aWithError) {
    QList<TGridField> fields;
    if (aWithError) fields << TGridField(QStringLiteral("ErrorInfo"), QStringLiteral("Erro"), 80);
    fields << TGridField(QStringLiteral("Name"), QStringLiteral("Nome"), 160)
           << TGridField(QStringLiteral("Cellphone"), QStringLiteral("Telemóvel"), 100)
           << TGridField(QStringLiteral("Email"), QStringLiteral("Email"), 168)
           << TGridField(QStringLiteral("Address"), QStringLiteral("Morada"), 160)
           << TGridField(QStringLiteral("PostalCode"), QStringLiteral("Código Postal"), 100)
           << TGridField(QStringLiteral("City"), QStringLiteral("Localidade"), 100)
           << TGridField(QStringLiteral("Note"), QStringLiteral("Informação Adicional"), 160)
           << TGridField(QStringLiteral("NextActionDesc"), QStringLiteral("Próximo Contacto"), 110);
    return fields;
}

}  // namespace

// ---------------------------------------------------------------- rows

TProspecImportModel::TProspecImportModel(bool aWithError, QObject* aParent)
    : TGridModel(ImportGridFields(aWithError), aParent), FWithError(aWithError) {}

// In the list with errors, field 0 is the result text and the others are shifted back by one:
// field 3 becomes 2, the email. A row outside the list or an unknown field gives an empty
// QVariant.
QVariant TProspecImportModel::Value(int aRow, int aField) const {
    if (aRow < 0 || aRow >= int(FRows.size())) return {};
    const TProspecImportRow& r = FRows[std::size_t(aRow)];
    if (FWithError) {
        if (aField == 0) {
            switch (r.FImportResult) {
            case 1: return QStringLiteral("Inválido");
            case 2: return QStringLiteral("Repetido");
            default: return QString();
            }
        }
        --aField;
    }
    switch (aField) {
    case 0: return r.FName;
    case 1: return r.FCellphone;
    case 2: return r.FEmail;
    case 3: return r.FAddress;
    case 4: return r.FPostalCode;
    case 5: return r.FCity;
    case 6: return r.FNote;
    case 7:
        return r.FNextAction.HasValue() ? r.FNextAction.Value().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy")) : QString();
    default: return {};
    }
}

// ---------------------------------------------------------------- view model

const QList<TViewModelImportProspect::TImportField>& TViewModelImportProspect::ImportFields() {
    // The tags drive CheckMapping: the name has to be mapped, and at least one of mobile number
    // and email. The labels also serve as the keys of FColumnMapping.
    static const QList<TImportField> fields{
        {QStringLiteral("Nome"), 1},          {QStringLiteral("Telemóvel"), 2},  {QStringLiteral("Email"), 2},
        {QStringLiteral("Morada"), 0},        {QStringLiteral("Código Postal"), 0}, {QStringLiteral("Localidade"), 0},
        {QStringLiteral("Informação Adicional"), 0}, {QStringLiteral("Próximo Contacto"), 0}};
    return fields;
}

const QString& TViewModelImportProspect::ChooseText() {
    static const QString text = QStringLiteral("Selecione um campo");
    return text;
}

const QString& TViewModelImportProspect::NotImportText() {
    static const QString text = QStringLiteral("Não importar");
    return text;
}

TViewModelImportProspect::TViewModelImportProspect(QObject* aParent)
    : TViewModelBase(aParent), FData(new TProspecImportModel(false, this)), FDataError(new TProspecImportModel(true, this)) {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    // Without a club in the settings the picker starts at NoneId, as the salesman and the source
    // do.
    FClubId = settings.ClubId() > 0 ? TEnumForBinding(settings.ClubId(), settings.ClubName()) : TEnumForBinding(NoneId, QString());
    FSalemanId = TEnumForBinding(NoneId, QString());
    // Index 2 of StatusCodes() is the first entry after won and lost; StatusAndStageOf turns code
    // 2 into open with stage 0.
    FStageId = TEnumForBinding(2, StatusCodes().at(2).Description());
    FStatusRId = TEnumForBinding(NoneId, QString());
    for (const TImportField& f : ImportFields()) FColumnMapping.insert(f.Label, -1);
}

// One code covers both status and stage, so that a single picker is enough. The stages are shifted
// by 2 to make room for won and lost, and StatusAndStageOf takes the same 2 off again; change both
// together.
QList<TEnumForBinding> TViewModelImportProspect::StatusCodes() {
    QList<TEnumForBinding> out{{0, QStringLiteral("Ganho")}, {1, QStringLiteral("Perdido")}};
    for (int s = int(TProspectStage::psgNew); s <= int(TProspectStage::psgQueuing); ++s)
        out << TEnumForBinding(s + 2, TEnumTranslator::Translate(TProspectStage(s)));
    return out;
}

// Code 5 gives open with stage 3 (5 - 2). Won and lost carry stage 0.
std::pair<int, int> TViewModelImportProspect::StatusAndStageOf(int aCode) {
    if (aCode == 1) return {int(TProspectStatus::psLost), 0};
    if (aCode >= 2 && aCode <= 8) return {int(TProspectStatus::psOpen), aCode - 2};
    return {int(TProspectStatus::psWin), 0};
}

bool TViewModelImportProspect::ReadFile(const QString& aFileName, QString& aMessage, QStringList& aChoices) {
    aMessage.clear();
    // Checked before opening, so that a missing file and an unreadable one get different messages.
    if (aFileName.trimmed().isEmpty() || !QFileInfo::exists(aFileName)) {
        aMessage = QStringLiteral("O ficheiro selecionado não existe.");
        return false;
    }
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        aMessage = QStringLiteral("Não foi possível ler o ficheiro selecionado.");
        return false;
    }
    return ReadBytes(file.readAll(), aMessage, aChoices);
}

bool TViewModelImportProspect::ReadBytes(const QByteArray& aBytes, QString& aMessage, QStringList& aChoices) {
    aMessage.clear();
    try {
        // Parsed into a local table that replaces FCSVData only once it has loaded. A file that
        // fails here leaves the former table, header index and mapping as they were.
        TCSVData table;
        switch (table.LoadImport(aBytes)) {
        case TCSVData::TImportLoad::Empty: return false;
        case TCSVData::TImportLoad::NoDelimiter:
            aMessage = QStringLiteral("Ocorreu um erro a carregar os dados. Verifique a formatação do ficheiro...");
            return false;
        case TCSVData::TImportLoad::Loaded: break;
        }
        FCSVData = std::move(table);
        FHasTable = true;
    } catch (const std::exception& e) {
        aMessage = TSysAppException::GetInstance().AppExceptionMessage(nullptr, e);
        return false;
    }
    aChoices = QStringList{NotImportText()};
    FColumnMapping2.clear();
    for (int c = 0; c < FCSVData.Cols(); ++c) {
        // Row 0 holds the headers. For a file headed Nome;Email the index becomes Nome 0 and Email
        // 1, and the choices are "Não importar", Nome and Email.
        const QString header = FCSVData.GetCell(0, c);
        aChoices << header;
        FColumnMapping2.insert(header, c);
    }
    // The column numbers of the previous file mean nothing for the new table, so all fields go
    // back to not mapped.
    for (const TImportField& f : ImportFields()) FColumnMapping.insert(f.Label, -1);
    const int limit = TSysVarSettingsVantor::GetInstance().PropecImportMaxRows();
    // The header line is not counted: with a limit of 500, a table of 501 rows passes and one of
    // 502 is refused. A limit of 0 or less switches the check off.
    if (limit > 0 && FCSVData.Rows() - 1 > limit) {
        aMessage = QStringLiteral("O ficheiro contém mais de ") + QString::number(limit) + QStringLiteral(" registos.");
        return false;
    }
    return true;
}

// One pass over the fields gathers four findings, so that the user gets all the reasons in one
// text. aChoices runs parallel to ImportFields(), and a missing entry counts as not chosen.
QString TViewModelImportProspect::CheckMapping(const QStringList& aChoices) {
    const QList<TImportField>& fields = ImportFields();
    bool unmatched = false, repeated = false, requiredMissing = false, oneOfMissing = true;
    QSet<QString> seen;
    QStringList required, oneOf;
    for (int i = 0; i < fields.size(); ++i) {
        const QString choice = i < aChoices.size() ? aChoices.at(i) : QString();
        if (fields.at(i).Tag == 1) required << fields.at(i).Label;
        if (fields.at(i).Tag == 2) oneOf << fields.at(i).Label;
        // A field without a choice is reported as unmatched and skips the other checks, so an
        // unchosen name is not reported a second time as required.
        if (choice.trimmed().isEmpty() || choice == ChooseText()) {
            unmatched = true;
            continue;
        }
        const bool header = choice != NotImportText();
        if (header) {
            // Headers are compared without regard to case, so "Email" and "EMAIL" count as the
            // same column. "Não importar" stays out of the set because several fields may choose
            // it.
            const QString key = choice.toCaseFolded();
            if (seen.contains(key)) repeated = true;
            seen.insert(key);
        }
        if (fields.at(i).Tag == 1 && !header) requiredMissing = true;
        // One mapped field of the group is enough. With both the mobile number and the email on
        // "Não importar" the flag stays true and the text asks for one of them.
        if (fields.at(i).Tag == 2 && header) oneOfMissing = false;
    }
    if (!unmatched && !repeated && !requiredMissing && !oneOfMissing) return {};
    QString text = QStringLiteral("Não é possível avançar:<br>");
    if (unmatched) text += QStringLiteral(" - existem colunas sem correspondência;<br>");
    if (repeated) text += QStringLiteral(" - existem colunas com correspondência  repetida;<br>");
    if (requiredMissing) text += QStringLiteral(" - a coluna ") + required.join(QStringLiteral(",  ")) + QStringLiteral(" é obrigatória;<br>");
    if (oneOfMissing)
        text += QStringLiteral(" - preencher pelo menos uma das colunas ") + oneOf.join(QStringLiteral(",  ")) + QStringLiteral(";<br>");
    return text;
}

void TViewModelImportProspect::ApplyMapping(const QStringList& aChoices) {
    const QList<TImportField>& fields = ImportFields();
    for (int i = 0; i < fields.size() && i < aChoices.size(); ++i) {
        const QString choice = aChoices.at(i).trimmed();
        // A blank choice leaves the field's earlier column in place.
        if (choice.isEmpty()) continue;
        // A text that is no header, such as "Não importar", is not found and gives -1, which
        // LoadData reads as an empty cell. The lookup takes the untrimmed text because the headers
        // were stored untrimmed.
        FColumnMapping.insert(fields.at(i).Label, FColumnMapping2.value(aChoices.at(i), -1));
    }
}

// Each character that is not a digit ends a part. "5/3/24 10:30" gives 5, 3 and 24, and the blank
// after the year stops the scan, so a time is ignored. The parts are then filled up to 05, 03 and
// 2024.
TNullable<TDateTime> TViewModelImportProspect::ParseNextAction(const QString& aCell) {
    QString parts[3];
    int part = 0;
    for (const QChar ch : aCell) {
        if (ch.isDigit()) {
            parts[part] += ch;
        } else if (++part > 2) {
            break;
        }
    }
    QString day = parts[0], month = parts[1], year = parts[2];
    if (day.size() == 1) day.prepend(QLatin1Char('0'));
    if (month.size() == 1) month.prepend(QLatin1Char('0'));
    if (year.size() == 2) year.prepend(QStringLiteral("20"));
    // Two digits each for day and month and eight in all leave four for the year. An empty cell
    // fails here, and so does "2024-03-05", whose first part has four digits.
    if (day.size() + month.size() + year.size() != 8 || day.size() != 2 || month.size() != 2) return {};
    const QDate date(year.toInt(), month.toInt(), day.toInt());
    // Digits in the right form may still name no day, such as 31/02/2024; that gives null too.
    if (!date.isValid()) return {};
    return TDateTime::FromDate(date);
}

void TViewModelImportProspect::LoadData() {
    // Both lists are built apart and then replace the old ones, so calling this again after a new
    // mapping does not add rows twice. Without a table both end up empty.
    std::vector<TProspecImportRow> accepted, excluded;
    if (FHasTable) {
        auto column = [this](int aField) { return FColumnMapping.value(ImportFields().at(aField).Label, -1); };
        // An unmapped field (-1) or a column the table does not have reads as empty text and never
        // reaches GetCell.
        auto cell = [this](int aRow, int aColumn) { return aColumn >= 0 && aColumn < FCSVData.Cols() ? FCSVData.GetCell(aRow, aColumn) : QString(); };
        const int cName = column(icName), cCell = column(icCellphone), cEmail = column(icEmail), cAddress = column(icAddress),
                  cPostal = column(icPostalCode), cCity = column(icCity), cNote = column(icNote), cNext = column(icNextAction);
        for (int r = 1; r < FCSVData.Rows(); ++r) {
            TProspecImportRow row;
            // This number is sent to the server as the record's id, and ApplyImportAnswer finds
            // refused rows by it, so it has to stay with the row. It starts at 1 because row 0 is
            // the header.
            row.FId = r;
            row.FName = Clean(cell(r, cName), 60);
            row.FAddress = Clean(cell(r, cAddress), 200);
            row.FPostalCode = Clean(cell(r, cPostal), 20);
            row.FCity = Clean(cell(r, cCity), 50);
            row.FEmail = Clean(cell(r, cEmail), 128);
            row.FCellphone = Clean(cell(r, cCell), 60);
            // The note is taken as it stands, neither trimmed nor cut.
            row.FNote = cell(r, cNote);
            row.FNextAction = ParseNextAction(cell(r, cNext));
            // A row needs a name of two characters or more and one valid contact: "Ana" with a
            // valid email and no mobile number is accepted, while "A" is excluded whatever its
            // contacts. A date that cannot be read does not exclude the row; it is just left null.
            const bool valid = row.FName.size() >= 2 &&
                               (TSysMisc::IsValidEmail(row.FEmail) || TSysMisc::IsValidCellPhone(row.FCellphone));
            row.FImportResult = valid ? 0 : 1;
            (valid ? accepted : excluded).push_back(std::move(row));
        }
    }
    FData->Rows() = std::move(accepted);
    FDataError->Rows() = std::move(excluded);
    // The rows were exchanged through Rows(), directly in the vectors, so the models are reloaded
    // once both lists are complete.
    FData->Reload();
    FDataError->Reload();
}

// Looks at the accepted rows only; excluded ones do not count towards the limit. With aMaxRows at
// 0 or less any number above zero passes.
QString TViewModelImportProspect::LimitMessage(int aMaxRows) const {
    if (FData->RowCount() == 0) return QStringLiteral("Não existem dados para importar.");
    if (aMaxRows > 0 && FData->RowCount() > aMaxRows)
        return QStringLiteral("Não pode importar mais do que %1 de cada vez.").arg(aMaxRows);
    return {};
}

QString TViewModelImportProspect::ApplyImportAnswer(const QString& aMessageX) {
    // Only a list of numbers names refused rows; any other text names none.
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    // An answer of "3, 7" gives the entries 3 and 7. Empty parts are skipped, so a blank answer
    // refuses nothing.
    const QStringList entries = aMessageX.split(separators, Qt::SkipEmptyParts);
    QSet<int> refused;
    bool numbers = true;
    for (const QString& e : entries) {
        bool ok = false;
        const int id = e.toInt(&ok);
        if (!ok) numbers = false;
        else refused.insert(id);
    }
    // One entry that is not a number voids the whole list: "3 erros" moves no row, although it
    // contains a 3.
    if (!numbers) refused.clear();
    auto& rows = FData->Rows();
    // Each row is moved either to the error list or to kept, which keeps the order of the rest.
    // The old vector then holds only moved-from rows and is replaced as a whole.
    std::vector<TProspecImportRow> kept;
    for (TProspecImportRow& r : rows) {
        if (refused.contains(r.FId)) {
            r.FImportResult = 2;
            FDataError->Rows().push_back(std::move(r));
        } else {
            kept.push_back(std::move(r));
        }
    }
    rows = std::move(kept);
    FData->Reload();
    FDataError->Reload();
    // Counted after the move: 10 accepted rows and an answer of "3,7" show 8 imported. If LoadData
    // had already excluded 4, the second figure is 6, as it covers both kinds.
    QString text = QStringLiteral("Total de registos importados: <b>%1</b><br><span> </span><br>").arg(FData->RowCount());
    if (FDataError->RowCount() > 0)
        text += QStringLiteral("Foram ignorados  <b>%1</b>  registos por má formatação ou por já existirem  inseridos como prospects "
                               "ou clientes (<A href=\"showerror\"><FONT color=\"#266BA6\"><b>ver registos</b></FONT></A>)")
                    .arg(FDataError->RowCount());
    return text;
}

void TViewModelImportProspect::ImportProspec(int aClubId, int aSaleManId, int aStatusRId, int aStageId,
                                             std::function<void(bool, const QString&)> aDone,
                                             std::function<void(const QString&)> aFailed) {
    // The whole batch gets one status and stage, written into the rows before they are copied for
    // the worker.
    const auto [status, stage] = StatusAndStageOf(aStageId);
    for (TProspecImportRow& r : FData->Rows()) {
        r.FProspectStatusId = status;
        r.FProspectStageId = stage;
    }
    // The worker gets its own copy and does not capture this, so it never reads FData while the
    // interface uses it.
    const std::vector<TProspecImportRow> rows = FData->Rows();
    Tasks().Run(
        QStringLiteral("import"),
        [rows, aClubId, aSaleManId, aStatusRId] {
            // The arena owns the records put into the list, so it has to last until the server
            // call has returned.
            TObjectArena arena;
            TDBList<TProspecForImport> list;
            for (const TProspecImportRow& r : rows) {
                auto* p = arena.Make<TProspecForImport>();
                p->SetId(r.FId);
                p->SetName(r.FName);
                p->SetAddress(r.FAddress);
                p->SetPostalCode(r.FPostalCode);
                p->SetCity(r.FCity);
                p->SetEmail(r.FEmail);
                p->SetCellphone(r.FCellphone);
                p->SetNote(r.FNote.toUtf8());
                p->SetProspectStatusId(r.FProspectStatusId);
                p->SetProspectStageId(r.FProspectStageId);
                p->SetNextAction(r.FNextAction);
                p->SetImportResult(r.FImportResult);
                list.Add(p);
            }
            const auto response = TDBClientProspec().ImportProspec(aClubId, aSaleManId, aStatusRId, list);
            // No answer at all counts as a failure with an empty text.
            return std::make_pair(response && response->Success(), response ? response->MessageX() : QString());
        },
        [this, aDone](std::pair<bool, QString>&& aResult) {
            // On a refusal both lists stay as they are, and only the server's text is passed on.
            if (!aResult.first) {
                if (aDone) aDone(false, aResult.second);
                return;
            }
            const QString summary = ApplyImportAnswer(aResult.second);
            if (aDone) aDone(true, summary);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

void TViewModelImportProspect::SetClub(const TClub* aClub) {
    if (!aClub) return;
    FClubId = TEnumForBinding(int(aClub->Id()), aClub->Name());
    emit BindingChanged();
}

// Null is a valid choice here and clears the salesman back to NoneId; the other pickers ignore it.
void TViewModelImportProspect::SetSaleMan(const TSaleManView* aSaleMan) {
    FSalemanId = aSaleMan ? TEnumForBinding(int(aSaleMan->Id()), aSaleMan->Name()) : TEnumForBinding(NoneId, QString());
    emit BindingChanged();
}

void TViewModelImportProspect::SetStage(const TEnumForBinding* aStage) {
    if (!aStage) return;
    FStageId = TEnumForBinding(aStage->Id(), aStage->Description());
    emit BindingChanged();
}

void TViewModelImportProspect::SetStatusR(const TStatusR* aStatusR) {
    if (!aStatusR) return;
    FStatusRId = TEnumForBinding(int(aStatusR->Id()), aStatusR->Title());
    emit BindingChanged();
}
