// The import of prospects: the file, the mapping check, the rows made from
// the lines (dates, names, contacts), the server's answer, the wizard's
// messages, and a file of 2,000 prospects imported twice on the stand-in.

#include "CrmTestSupport.h"

#include "Frame.ImportProspect.h"
#include "Frame.MyDialog.h"
#include "Grid.Export.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.ImportProspect.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace {

using CrmTest::WaitForTasks;
using VM = TViewModelImportProspect;

// Position stands for a field of the prospect and text for the file column that feeds it. Name,
// mobile and e-mail are entries 0, 1 and 2, and the next action date is entry 7. That is why
// "Proximo", the fourth column of the test files, stands last here. The four texts that are not
// "Não importar" must match the headers of those files.
const QStringList kAllMapped{QStringLiteral("Nome"), QStringLiteral("Telemovel"), QStringLiteral("Email"),
                             QStringLiteral("Não importar"), QStringLiteral("Não importar"), QStringLiteral("Não importar"),
                             QStringLiteral("Não importar"), QStringLiteral("Proximo")};

// The refusal is one heading followed by a line for each broken rule, so the order of the lines
// and their double spaces are compared too. An empty text means the mapping is accepted.
TEST(ProspecImport, MappingIsRefusedWithEveryReason) {
    const QString head = QStringLiteral("Não é possível avançar:<br>");
    // Eight untouched entries hold the same text, yet no repeated column is reported, and the
    // missing name gets no line of its own here.
    QStringList unset(8, QStringLiteral("Selecione um campo"));
    EXPECT_EQ(VM::CheckMapping(unset), head + QStringLiteral(" - existem colunas sem correspondência;<br>") +
                                           QStringLiteral(" - preencher pelo menos uma das colunas Telemóvel,  Email;<br>"));
    // "Não importar" may stand in several entries without counting as repeated. "Tel" and "TEL"
    // differ only in case and do count as the same column. Entries 1 and 2 are filled, so the
    // contact rule is met, while entry 0 brings the line about the name.
    QStringList bad(8, QStringLiteral("Não importar"));
    bad[1] = QStringLiteral("Tel");
    bad[2] = QStringLiteral("TEL");
    EXPECT_EQ(VM::CheckMapping(bad), head + QStringLiteral(" - existem colunas com correspondência  repetida;<br>") +
                                         QStringLiteral(" - a coluna Nome é obrigatória;<br>"));
    EXPECT_EQ(VM::CheckMapping(kAllMapped), QString());
}

TEST(ProspecImport, NextActionDates) {
    struct TCase {
        QString Cell;
        QDate Expected;  // invalid: none
    };
    // Day comes before month, so 5/3/24 is 5 March 2024, with a two-digit year read as 20xx. Both
    // separators work and a time after the date is dropped. Year first, a missing year, a day the
    // month does not have and an empty cell give no date, not an error.
    const TCase cases[] = {
        {QStringLiteral("5/3/24"), QDate(2024, 3, 5)},          {QStringLiteral("05-03-2024"), QDate(2024, 3, 5)},
        {QStringLiteral("1/1/2024 10:30"), QDate(2024, 1, 1)},  {QStringLiteral("2024-03-05"), QDate()},
        {QStringLiteral("5/3"), QDate()},                       {QStringLiteral("31/02/2024"), QDate()},
        {QString(), QDate()},
    };
    for (const TCase& c : cases) {
        const TNullable<TDateTime> d = VM::ParseNextAction(c.Cell);
        EXPECT_EQ(d.HasValue(), c.Expected.isValid()) << c.Cell.toStdString();
        // Value is read only when there is one, so a failed expectation on one cell does not
        // disturb the cases after it.
        if (d.HasValue()) {
            EXPECT_EQ(d.Value(), TDateTime::FromDate(c.Expected)) << c.Cell.toStdString();
        }
    }
}

TEST(ProspecImport, StatusCodesGiveStatusAndStage) {
    // The pair is status, then stage, with status 0 open, 1 won and 2 lost. Codes 3 and 8 give
    // open prospects at stages 1 and 6; codes 0 and 1 give closed ones, with stage 0.
    EXPECT_EQ(VM::StatusAndStageOf(3), std::make_pair(0, 1));
    EXPECT_EQ(VM::StatusAndStageOf(0), std::make_pair(1, 0));
    EXPECT_EQ(VM::StatusAndStageOf(1), std::make_pair(2, 0));
    EXPECT_EQ(VM::StatusAndStageOf(8), std::make_pair(0, 6));
    // 42 gets the same pair as code 0.
    EXPECT_EQ(VM::StatusAndStageOf(42), std::make_pair(1, 0));
    EXPECT_EQ(VM::StatusCodes().size(), 9);
    EXPECT_EQ(VM::StatusCodes().at(3).Description(), QStringLiteral("Contactar"));
}

TEST(ProspecImport, RowsQualifyByNameAndContact) {
    VM vm;
    QString message;
    QStringList choices;
    // Each line tries another rule: a name too short, a name with blanks around it and an e-mail
    // alone, two contacts that are both unusable, and a good mobile with an impossible date.
    ASSERT_TRUE(vm.ReadBytes(QByteArray("Nome;Telemovel;Email;Proximo\n"
                                        "A;912345678;a@exemplo.pt;5/3/24\n"
                                        "  Ana Lopes\t;;ana@exemplo.pt;1/1/2024 10:30\n"
                                        "Rui;123;sem-arroba;\n"
                                        "Rita;912345679;;31/02/2024\n"),
                             message, choices));
    // The choices offered for the mapping are the "do not import" entry and then the headers in
    // file order.
    EXPECT_EQ(choices, (QStringList{QStringLiteral("Não importar"), QStringLiteral("Nome"), QStringLiteral("Telemovel"),
                                    QStringLiteral("Email"), QStringLiteral("Proximo")}));
    // The mapping has to be set before LoadData, which uses it to fill the fields and then splits
    // the lines between the accepted and the excluded list.
    vm.ApplyMapping(kAllMapped);
    vm.LoadData();
    QAbstractItemModelTester tester(vm.adsData(), QAbstractItemModelTester::FailureReportingMode::Warning);
    const auto& accepted = vm.adsData()->Rows();
    const auto& excluded = vm.adsDataError()->Rows();
    ASSERT_EQ(accepted.size(), 2u);
    EXPECT_EQ(accepted[0].FName, QStringLiteral("Ana Lopes"));
    // FId is the line's place among the data lines, counted from 1 before any are excluded. "A"
    // took 1, so Ana Lopes has 2 although she is the first accepted row.
    EXPECT_EQ(accepted[0].FId, 2);
    EXPECT_EQ(accepted[0].FNextAction.Value(), TDateTime::FromDate(2024, 1, 1));
    EXPECT_EQ(accepted[1].FName, QStringLiteral("Rita"));
    // An unreadable date does not exclude the line: Rita is accepted on her mobile number and just
    // has no next action.
    EXPECT_FALSE(accepted[1].FNextAction.HasValue());
    ASSERT_EQ(excluded.size(), 2u);
    EXPECT_EQ(excluded[0].FName, QStringLiteral("A"));  // a one-letter name, even with an e-mail
    EXPECT_EQ(vm.adsDataError()->Value(0, 0).toString(), QStringLiteral("Inválido"));
    EXPECT_EQ(excluded[1].FName, QStringLiteral("Rui"));
}

TEST(ProspecImport, AnswerMovesRefusedRowsAndBuildsTheSummary) {
    VM vm;
    // FId runs from 1 to 8 because the server's answer names refused rows by that number, not by
    // their index in the list.
    for (int i = 1; i <= 8; ++i) {
        TProspecImportRow r;
        r.FId = i;
        r.FName = QStringLiteral("Linha %1").arg(i);
        vm.adsData()->Rows().push_back(r);
    }
    // The blank after the comma is tolerated. Rows 3 and 7 move to the error list in that order,
    // leaving 8 - 2 = 6 to be reported as imported.
    const QString summary = vm.ApplyImportAnswer(QStringLiteral("3, 7"));
    EXPECT_EQ(vm.adsData()->RowCount(), 6);
    ASSERT_EQ(vm.adsDataError()->RowCount(), 2);
    EXPECT_EQ(vm.adsDataError()->Rows()[0].FId, 3);
    EXPECT_EQ(vm.adsDataError()->Rows()[1].FId, 7);
    EXPECT_EQ(vm.adsDataError()->Value(1, 0).toString(), QStringLiteral("Repetido"));
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Total de registos importados: <b>6</b><br><span> </span><br>")));
    EXPECT_TRUE(summary.contains(QStringLiteral("Foram ignorados  <b>2</b>  registos")));
    // The link to the refused rows belongs to the summary when there are some; the plain answer
    // further down must not have it.
    EXPECT_TRUE(summary.contains(QStringLiteral("href=\"showerror\"")));
    // A message that is not a list of numbers names no row.
    VM other;
    TProspecImportRow r;
    r.FId = 1;
    other.adsData()->Rows().push_back(r);
    // The sentence ends in 1, which is also the FId of the row held here. Picking digits out of
    // free text would wrongly move that row.
    const QString plain = other.ApplyImportAnswer(QStringLiteral("Importação concluída 1"));
    EXPECT_EQ(other.adsData()->RowCount(), 1);
    EXPECT_FALSE(plain.contains(QStringLiteral("showerror")));
}

TEST(ProspecImport, FilesThatCannotBeImported) {
    VM vm;
    QString message;
    QStringList choices;
    // A blank is not accepted as a column separator, so this header cannot be split and the format
    // message is given.
    EXPECT_FALSE(vm.ReadBytes(QByteArray("Nome Email\nAna ana@x.pt\n"), message, choices));
    EXPECT_EQ(message, QStringLiteral("Ocorreu um erro a carregar os dados. Verifique a formatação do ficheiro..."));
    EXPECT_FALSE(vm.ReadBytes(QByteArray(), message, choices));
    // The message still held the previous error, so this also shows that a call clears it. An
    // empty file fails without any text.
    EXPECT_EQ(message, QString());
    EXPECT_FALSE(vm.ReadFile(QStringLiteral("/nao/existe.csv"), message, choices));
    EXPECT_EQ(message, QStringLiteral("O ficheiro selecionado não existe."));
    auto& settings = TSysVarSettingsVantor::GetInstance();
    // The settings object is shared by the whole process, so the old limit is kept and put back at
    // the end. The checks in between are EXPECT, which lets the function reach that last line
    // after a failure.
    const int was = settings.PropecImportMaxRows();
    settings.SetPropecImportMaxRows(2);
    // Three data lines against a limit of 2. Getting the limit message and not the format one
    // shows that commas are accepted as separators.
    EXPECT_FALSE(vm.ReadBytes(QByteArray("Nome,Email\na,b\nc,d\ne,f\n"), message, choices));
    EXPECT_EQ(message, QStringLiteral("O ficheiro contém mais de 2 registos."));
    settings.SetPropecImportMaxRows(was);
}

// ---------------------------------------------------------------- the wizard and the stand-in

class ProspecImportStandIn : public CrmTest::TCrmStandIn {
protected:
    static int LeadSource() {
        return Scalar(QStringLiteral("SELECT min(\"Id\") FROM \"StatusR\" WHERE \"MemberStatusReasonId\" = 0")).toInt();
    }
    static QString WriteFile(const QTemporaryDir& aDir, int aRows, const QString& aPrefix) {
        QByteArray text("Nome;Telemovel;Email;Proximo\n");
        for (int i = 0; i < aRows; ++i)
            text += QStringLiteral("%1 %2;;%1%2@importado.pt;\n").arg(aPrefix).arg(i).toUtf8();
        const QString name = aDir.filePath(QStringLiteral("leads.csv"));
        QFile f(name);
        // EXPECT and not ASSERT, because a fatal check cannot be used in a function that returns a
        // value. The file is flushed and closed when f goes out of scope, before the caller reads
        // it.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return name;
    }
};

TEST_F(ProspecImportStandIn, WizardStopsOnItsMessages) {
    TFrameImportProspect wizard(nullptr, {}, {});
    wizard.resize(760, 690);
    // NextOption leaves a step only when its check passes; otherwise the wizard stays there and
    // shows the reason in that step's label.
    wizard.NextOption();
    EXPECT_EQ(wizard.Step(), TFrameImportProspect::stFile);
    EXPECT_EQ(wizard.lblFileMessage->text(), QStringLiteral("Selecione um ficheiro"));
    QTemporaryDir dir;
    wizard.edtFileName->setText(WriteFile(dir, 3, QStringLiteral("Assistente")));
    wizard.NextOption();
    ASSERT_EQ(wizard.Step(), TFrameImportProspect::stMapping);
    wizard.NextOption();
    EXPECT_EQ(wizard.Step(), TFrameImportProspect::stMapping);
    EXPECT_TRUE(wizard.lblMappingMessage->text().startsWith(QStringLiteral("Não é possível avançar:<br>")));
    // Replaces the untouched choices that were refused just above, entry by entry.
    for (int i = 0; i < kAllMapped.size(); ++i) wizard.SetMappingChoice(i, kAllMapped.at(i));
    wizard.NextOption();
    ASSERT_EQ(wizard.Step(), TFrameImportProspect::stPreview);
    EXPECT_EQ(wizard.lblPreviewSummary->text(), QStringLiteral("Registos qualificados  para importação: <b>3</b>"));
    wizard.NextOption();
    ASSERT_EQ(wizard.Step(), TFrameImportProspect::stSend);
    // No lead source has been chosen, so saving stops at the required field and the step does not
    // change.
    wizard.SaveOption();
    EXPECT_EQ(wizard.lblSendMessage->text(), QStringLiteral("Campo de preenchimento  obrigatório:<br>Fonte de angariação<br>"));
    EXPECT_EQ(wizard.Step(), TFrameImportProspect::stSend);
}

TEST_F(ProspecImportStandIn, ExcludedRowsAreExportedSafeFromFormulas) {
    TFrameImportProspect wizard(nullptr, {}, {});
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("leads.csv"));
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first line has no mobile and its e-mail is not an address, so it is excluded with a name
    // that begins with "=". The second is valid and must not be counted among the excluded.
    f.write("Nome;Telemovel;Email;Proximo\n=HYPERLINK(1);;sem contacto;\nAna Dias;;ana.dias@exemplo.pt;\n");
    // Closing writes the buffered text to disk; the wizard opens the file by its path.
    f.close();
    wizard.edtFileName->setText(name);
    wizard.NextOption();
    for (int i = 0; i < kAllMapped.size(); ++i) wizard.SetMappingChoice(i, kAllMapped.at(i));
    wizard.NextOption();
    ASSERT_EQ(wizard.ViewModel()->adsDataError()->RowCount(), 1);
    const QString out = dir.filePath(QStringLiteral("excluidos.csv"));
    // Stands in for the save dialog, which would wait for a user. The replacement is static, so it
    // is taken away again right after the export.
    TGridExport::SetSaveDialog([out](QWidget*, const QString&, const QString&) { return out; });
    wizard.ExportExcluded();
    TGridExport::SetSaveDialog({});
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    // The apostrophe put before "=" makes a spreadsheet take the cell as text and not evaluate it.
    EXPECT_TRUE(text.contains(QStringLiteral("'=HYPERLINK(1)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Inválido")));
}

TEST_F(ProspecImportStandIn, TwoThousandProspectsImportedOnceThenRefusedAsExisting) {
    QTemporaryDir dir;
    const QString file = WriteFile(dir, 2000, QStringLiteral("Lead"));
    // One whole import, from file to answer. The callbacks write to locals by reference and the
    // view model is given the address of source, so the wait for the tasks must come before the
    // lambda returns.
    auto run = [&](QString& aSummary, VM& vm) {
        QString message;
        QStringList choices;
        EXPECT_TRUE(vm.ReadFile(file, message, choices)) << message.toStdString();
        vm.ApplyMapping(kAllMapped);
        vm.LoadData();
        // Holds on both runs: loading does not look for prospects that already exist, that is left
        // to the server.
        EXPECT_EQ(vm.adsData()->RowCount(), 2000);
        TStatusR source;
        source.SetId(LeadSource());
        source.SetTitle(QStringLiteral("Fonte"));
        vm.SetStatusR(&source);
        bool ok = false;
        vm.ImportProspec(vm.GetFilterClubId(), vm.GetFilterSalemanId(), vm.GetFilterStatusRId(), vm.GetFilterStageId(),
                         [&](bool aOk, const QString& aText) {
                             ok = aOk;
                             aSummary = aText;
                         },
                         [&](const QString& aText) { ADD_FAILURE() << aText.toStdString(); });
        EXPECT_TRUE(WaitForTasks(180000));
        // The second run also ends with ok true. Having every row refused as existing is a normal
        // answer, not a failed call.
        EXPECT_TRUE(ok) << aSummary.toStdString();
    };
    VM first;
    QString summary;
    run(summary, first);
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Total de registos importados: <b>2000</b>")));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM \"Entity\" WHERE \"Email\" LIKE '%@importado.pt'")).toInt(), 2000);
    // Counts only rows stored as open and with the chosen lead source, so a source lost on the way
    // would give less than 2000.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM \"Prospec\" p JOIN \"Entity\" e ON e.\"Id\" = p.\"Id\" "
                                    "WHERE e.\"Email\" LIKE '%@importado.pt' AND p.\"ProspectStatusId\" = 0 AND p.\"StatusRIdS\" = ?"),
                     {LeadSource()})
                  .toInt(),
              2000);
    VM second;
    run(summary, second);
    // The server's answer has moved all the rows to the error list, so none is left as imported.
    EXPECT_EQ(second.adsData()->RowCount(), 0);
    EXPECT_EQ(second.adsDataError()->RowCount(), 2000);
    EXPECT_TRUE(summary.contains(QStringLiteral("Foram ignorados  <b>2000</b>")));
}

}  // namespace
