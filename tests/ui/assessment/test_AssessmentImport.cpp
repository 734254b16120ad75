// The assessment import without a server: the file's separator and quote,
// the data files in their encodings, the cell readers, the mapping checks,
// the rows built from a file of bad cells, the markers of the two options,
// what preparation sends, and how the server's answer moves rows.

#include "AssessmentImportTestSupport.h"

#include "CSVData.h"
#include "DB.Schema.Views.h"
#include "Grid.Model.h"
#include "Sys.FormatSettings.h"
#include "Sys.VarSettingsVantor.h"

#include <QAbstractItemModelTester>
#include <QDate>

#include <gtest/gtest.h>

#include <cmath>

using namespace AsstImportTest;

namespace {

// The member import's limit, changed for one test.
class TAsstImportMaxRows {
public:
    // The old value is saved in the initialiser, before the body overwrites it. The settings are
    // one object shared by the whole process, so a limit left behind would reach the tests that
    // run later.
    explicit TAsstImportMaxRows(int aRows) : FSaved(TSysVarSettingsVantor::GetInstance().MemberImportMaxRows()) {
        TSysVarSettingsVantor::GetInstance().SetMemberImportMaxRows(aRows);
    }
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT.
    ~TAsstImportMaxRows() { TSysVarSettingsVantor::GetInstance().SetMemberImportMaxRows(FSaved); }

private:
    int FSaved;
};

// A view model with a data file read, the given mapping applied and its rows built.
void BuildAsstImportFrom(VM& aVM, const char* aFile, const QHash<QString, QString>& aMapping) {
    // A failed ASSERT leaves only this helper and not the test that called it. Callers therefore
    // check the number of rows themselves before they index into them.
    ASSERT_EQ(aVM.LoadFileNow(DataFile(aFile)), QString());
    const QStringList choices = Choices(aMapping);
    ASSERT_EQ(VM::CheckMapping(choices), QString());
    // The order matters: the headers must have been read before names can be turned into columns,
    // and the columns must be known before the rows are built.
    aVM.ApplyMapping(choices);
    aVM.LoadDataNow();
}

// Gives the position of a field by its label, which is also its position in a row's Texts.
int AsstImportField(const char* aLabel) { return FieldOf(QString::fromUtf8(aLabel)); }

}  // namespace

// ---------------------------------------------------------------- the file

TEST(AssessmentImportFile, SeparatorAndQuoteComeFromTheFirstLine) {
    struct Case {
        const char* Line;
        bool Ok;
        char16_t Separator;
        char16_t Quote;
    };
    // When both separators appear the comma is taken, even though the semicolon comes first in the
    // line. The quote is the double quote unless only an apostrophe is present. Rows marked false
    // have zeros for both characters, and these are never compared.
    const Case cases[] = {
        {"Codigo;Data,Peso", true, u',', u'"'},
        {"Codigo;Data;Peso", true, u';', u'"'},
        {"Codigo\tData\tPeso", true, u'\t', u'"'},
        {"Codigo;'Data';Peso", true, u';', u'\''},
        {"\"Codigo\";'Data'", true, u';', u'"'},
        {"Codigo Data Peso", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        QChar separator, quote;
        const QString line = QString::fromUtf8(c.Line);
        EXPECT_EQ(VM::DetectFormat(line, separator, quote), c.Ok) << c.Line;
        if (!c.Ok) continue;
        EXPECT_EQ(separator, QChar(c.Separator)) << c.Line;
        EXPECT_EQ(quote, QChar(c.Quote)) << c.Line;
    }
}

TEST(AssessmentImportFile, DataFilesAreReadInTheirEncodingAndQuoting) {
    struct Case {
        const char* File;
        QString Error;
        int Rows;
        int Row, Col;  // a cell to look at
        QString Cell;
    };
    // The row counts below include the header, which is row 0: the header-only file has 1 row, and
    // a file with 3 has two assessments. An empty cell reads as empty text and is no error.
    const QString noSeparator = QStringLiteral("Ocorreu um erro a carregar os dados. Verifique a formatação do ficheiro...");
    const Case cases[] = {
        {"import-comma.csv", QString(), 3, 1, 2, QStringLiteral("80,5")},
        {"import-comma.csv", QString(), 3, 1, 4, QStringLiteral("linha, com virgula")},
        {"import-comma.csv", QString(), 3, 2, 4, QStringLiteral("diz \"ola\"")},
        {"import-semicolon.csv", QString(), 3, 2, 4, QString()},
        {"import-tab.csv", QString(), 2, 1, 2, QStringLiteral("80,5")},
        // The apostrophe quotes: the separators inside stay in the cell.
        {"import-apostrophe.csv", QString(), 2, 1, 1, QStringLiteral("05;01;2026")},
        {"import-bom-utf8.csv", QString(), 2, 0, 0, QStringLiteral("Código")},
        {"import-cp1252.csv", QString(), 2, 1, 4, QStringLiteral("João")},
        {"import-cp1252.csv", QString(), 2, 0, 0, QStringLiteral("Código")},
        {"import-header-only.csv", QString(), 1, 0, 3, QStringLiteral("Altura")},
        {"import-no-separator.csv", noSeparator, 0, 0, 0, QString()},
        {"import-empty.csv", QStringLiteral("O ficheiro está vazio."), 0, 0, 0, QString()},
    };
    for (const Case& c : cases) {
        VM vm;
        EXPECT_EQ(vm.LoadFileNow(DataFile(c.File)), c.Error) << c.File;
        // A refused file must leave nothing half loaded: no data object and no separator. Each
        // case has its own view model, so nothing from an earlier file can cover up a failure.
        if (!c.Error.isEmpty()) {
            EXPECT_EQ(vm.CSVData(), nullptr) << c.File;
            EXPECT_TRUE(vm.FileSeparator().isNull()) << c.File;
            continue;
        }
        ASSERT_NE(vm.CSVData(), nullptr) << c.File;
        EXPECT_EQ(vm.CSVData()->Rows(), c.Rows) << c.File;
        EXPECT_EQ(vm.CSVData()->GetCell(c.Row, c.Col), c.Cell) << c.File;
    }
    VM vm;
    EXPECT_EQ(vm.LoadFileNow(QString()), QStringLiteral("Selecione um ficheiro"));
    EXPECT_TRUE(vm.LoadFileNow(QStringLiteral("/nao/existe.csv")).contains(QStringLiteral("não existe")));
}

TEST(AssessmentImportFile, RowLimitIsTheMemberImportSetting) {
    {
        // Shows that the limit is inclusive and leaves the header out. The semicolon file has two
        // data rows and is refused at a limit of 1, while the tab file has one and is accepted.
        TAsstImportMaxRows limit(1);
        VM vm;
        EXPECT_EQ(vm.LoadFileNow(DataFile("import-semicolon.csv")), QStringLiteral("O ficheiro contém mais de 1 registos."));
        EXPECT_EQ(vm.LoadFileNow(DataFile("import-tab.csv")), QString());
        EXPECT_EQ(VM::MaxRows(), 1);
    }
    // Without the setting the member import's ten thousand hold.
    TAsstImportMaxRows none(0);
    // A setting of 0 counts as not set. The earlier limit sits in its own block so that it is
    // restored before this one saves the value it will put back.
    EXPECT_EQ(VM::MaxRows(), 10000);
}

TEST(AssessmentImportFile, ChoicesAreTheOptionsThenTheHeadersAndTheLastSameHeaderWins) {
    VM vm;
    // Two columns share the name Peso, at positions 0 and 2. Both are listed as choices, but a
    // choice carries only the name, so it can lead to one of them only.
    ASSERT_EQ(vm.LoadFileNow(WriteFile(QStringLiteral("twice.csv"), "Peso;Data;Peso\n80;05/01/2026;90\n")), QString());
    EXPECT_EQ(vm.Choices(), (QStringList{VM::SkipText(), VM::DefaultText(), QStringLiteral("Peso"), QStringLiteral("Data"),
                                         QStringLiteral("Peso")}));
    EXPECT_EQ(vm.ColumnMapping2().value(QStringLiteral("Peso")), 2);
    // The code is taken from the date column merely to have some text there, since a row without a
    // code would be excluded. Labels left out of this mapping end up as skipped, as the check on
    // Massa muscular shows.
    QHash<QString, QString> mapping{{QStringLiteral("Código cliente"), QStringLiteral("Data")},
                                    {QStringLiteral("Data"), VM::DefaultText()},
                                    {QStringLiteral("Peso"), QStringLiteral("Peso")},
                                    {QStringLiteral("Altura"), VM::DefaultText()}};
    vm.ApplyMapping(Choices(mapping));
    EXPECT_EQ(vm.ColumnMapping().value(QStringLiteral("Peso")), 2);
    EXPECT_EQ(vm.ColumnMapping().value(QStringLiteral("Data")), VM::MappingDefault);
    EXPECT_EQ(vm.ColumnMapping().value(QStringLiteral("Massa muscular")), VM::MappingSkip);
    vm.LoadDataNow();
    ASSERT_EQ(vm.QualifiedCount(), 1);
    // 90 is the value in the third column; 80 would mean that the first Peso had been used.
    EXPECT_DOUBLE_EQ(vm.Rows().Qualified[0]->Row->Weight(), 90);
}

// ---------------------------------------------------------------- readers

TEST(AssessmentImportReaders, NumbersAreReadOrRefused) {
    struct Case {
        const char* Text;
        bool IntOk;
        qint32 Int;
        bool DecOk;
        double Dec;
    };
    // Each text goes through both readers. A decimal is refused as an integer and not cut, so
    // "12.7" never becomes 12. Text without digits is accepted as 0, but a sign or a second
    // separator is refused. The largest 32-bit value passes, and one more is refused as an integer
    // while still read as a decimal. One literal is split before its 3 because the hex escape
    // would otherwise take in that digit.
    const Case cases[] = {
        {"12", true, 12, true, 12},
        {"12,5", false, 0, true, 12.5},
        {"12.5", false, 0, true, 12.5},
        {"12 kg", true, 12, true, 12},
        {"cintura 85,5 cm", false, 0, true, 85.5},
        {"12.", true, 12, true, 12},
        {"abc", true, 0, true, 0},
        {"", true, 0, true, 0},
        {"0", true, 0, true, 0},
        // Signs are refused, not dropped.
        {"-3", false, 0, false, 0},
        {"- 3", false, 0, false, 0},
        {"\xe2\x88\x92" "3", false, 0, false, 0},
        // Thousands and decimals that cannot be told apart.
        {"1.234,5", false, 0, false, 0},
        {"1,234.5", false, 0, false, 0},
        {"1.234.567", false, 0, false, 0},
        {"12.7", false, 0, true, 12.7},
        {"99999999999", false, 0, true, 99999999999.0},
        {"2147483647", true, 2147483647, true, 2147483647.0},
        {"2147483648", false, 0, true, 2147483648.0},
        {"007", true, 7, true, 7},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.Text);
        // Starts at a value that no case expects. A reader that returned false without writing to
        // its output would leave -1 here, where 0 is required.
        qint32 i = -1;
        EXPECT_EQ(VM::ReadImportInteger(text, i), c.IntOk) << c.Text;
        EXPECT_EQ(i, c.Int) << c.Text;
        double d = -1;
        EXPECT_EQ(VM::ReadImportDecimal(text, d), c.DecOk) << c.Text;
        EXPECT_DOUBLE_EQ(d, c.Dec) << c.Text;
    }
}

TEST(AssessmentImportReaders, DatesAreDayMonthYearOrYearFirst) {
    struct Case {
        const char* Text;
        bool Ok;
        QDate Date;  // null: no date
    };
    // The day comes first unless the text starts with the year, and the order is never swapped to
    // make a date fit: 12/25/2025 is refused because there is no month 25. A time after the date
    // is dropped and a two-digit year 25 is read as 2025. Empty text is accepted with no date, so
    // the caller must decide whether a date was required.
    const Case cases[] = {
        {"05/01/2026", true, QDate(2026, 1, 5)},
        {"5-1-2026 10:30", true, QDate(2026, 1, 5)},
        {"2026-01-06", true, QDate(2026, 1, 6)},
        {"06.01.25", true, QDate(2025, 1, 6)},
        {"", true, QDate()},
        {"31/02/2026", false, QDate()},
        {"12/25/2025", false, QDate()},
        {"ontem", false, QDate()},
        {"Não importar", false, QDate()},
    };
    for (const Case& c : cases) {
        // Begins with a real date, so the cases without one prove that the reader clears its
        // output.
        TDateTime d = TDateTime::FromDays(99);
        EXPECT_EQ(VM::ReadImportDate(QString::fromUtf8(c.Text), d), c.Ok) << c.Text;
        if (c.Date.isValid()) EXPECT_EQ(d, TDateTime::FromDate(c.Date)) << c.Text;
        else EXPECT_TRUE(d.IsZero()) << c.Text;
    }
}

// ---------------------------------------------------------------- the mapping

TEST(AssessmentImportMapping, ChecksNameEachFaultInOrder) {
    const QString head = QStringLiteral("Não é possível avançar:<br>");
    const QString unchosen = QStringLiteral(" - existem colunas sem correspondência;<br>");
    const QString repeated = QStringLiteral(" - existem colunas com correspondência  repetida;<br>");
    const QString required =
        QStringLiteral(" - a coluna Código cliente,  Data,  Peso,  Altura é obrigatória;<br>");
    const QString codeDefault = QStringLiteral(" - a coluna Código cliente não pode usar um valor predefinido;<br>");
    // Starts from a mapping that passes and changes only the labels given, so each message can be
    // traced to those changes.
    auto with = [](std::initializer_list<std::pair<const char*, QString>> aChanges) {
        QHash<QString, QString> m = UsualMapping();
        for (const auto& [label, choice] : aChanges) m.insert(QString::fromUtf8(label), choice);
        return Choices(m);
    };
    struct Case {
        const char* Name;
        QStringList Choices;
        QString Message;
    };
    // The two options may be chosen for several fields at once, and only real headers count as
    // repeated, compared without regard to letter case. The message for a required field names all
    // four, whichever is missing. The code is the one required field that cannot take a default.
    // Faults are gathered and not cut short at the first, always in the order of the last case.
    const Case cases[] = {
        {"usual", with({}), QString()},
        {"defaults for the required but the code", with({{"Data", VM::DefaultText()}, {"Peso", VM::DefaultText()}, {"Altura", VM::DefaultText()}}),
         QString()},
        {"empty choice", with({{"Massa muscular", QString()}}), head + unchosen},
        {"nothing chosen yet", with({{"Massa muscular", VM::ChooseText}}), head + unchosen},
        {"one header twice", with({{"Altura", QStringLiteral("Peso")}}), head + repeated},
        {"letter case", with({{"Massa muscular", QStringLiteral("PESO")}}), head + repeated},
        {"a required field skipped", with({{"Peso", VM::SkipText()}}), head + required},
        {"the code by default", with({{"Código cliente", VM::DefaultText()}}), head + codeDefault},
        {"all at once",
         with({{"Massa muscular", QString()}, {"Altura", QStringLiteral("Peso")}, {"Data", VM::SkipText()},
               {"Código cliente", VM::DefaultText()}}),
         head + unchosen + repeated + required + codeDefault},
    };
    for (const Case& c : cases) EXPECT_EQ(VM::CheckMapping(c.Choices), c.Message) << c.Name;
}

// ---------------------------------------------------------------- the rows

TEST(AssessmentImportRows, BadCellsExcludeTheirRowWithTheReason) {
    // The texts checked below, "20,5" and "05-01-2026", depend on these formats. The scope keeps
    // the test independent of the settings of the machine it runs on.
    TFormatSettingsScope pt(TFormatSettings::PtPT());
    VM vm;
    QHash<QString, QString> mapping = UsualMapping();
    mapping.insert(QStringLiteral("Tricep Prega Cutânea"), QStringLiteral("Pregas"));
    mapping.insert(QStringLiteral("Alcance Maximo(cm)"), QStringLiteral("Alcance"));
    BuildAsstImportFrom(vm, "import-bad-cells.csv", mapping);

    struct Expected {
        int Line;
        const char* Reason;
    };
    // Rows are counted from 1 without the header, and the blank one keeps its number. The file's
    // eleven rows are therefore these eight, the blank row 10, and the valid rows 1 and 11. Each
    // reason names the field by its label in the program and not by the header in the file.
    const Expected excluded[] = {
        {2, "Valor inválido: Peso"},
        {3, "Valor inválido: Peso"},
        {4, "Valor inválido: Tricep Prega Cutânea"},
        {5, "Data inválida: Data"},
        {6, "Valor inválido: Tricep Prega Cutânea"},
        {7, "Valor inválido: Alcance Maximo(cm)"},
        {8, "Código cliente em falta"},
        {9, "Data em falta"},
    };
    // The total is checked first, so that a row excluded without being listed here also fails the
    // test.
    ASSERT_EQ(vm.ExcludedCount(), int(std::size(excluded)));
    for (const Expected& e : excluded) {
        const VM::TLine* line = LineOf(vm.Rows().Excluded, e.Line);
        ASSERT_NE(line, nullptr) << e.Line;
        EXPECT_EQ(line->Reason, QString::fromUtf8(e.Reason)) << e.Line;
        EXPECT_EQ(line->Row->ImportResult(), VM::ResultInvalid) << e.Line;
    }
    // The blank line (10) is no row at all.
    ASSERT_EQ(vm.QualifiedCount(), 2);
    EXPECT_EQ(LineOf(vm.Rows().Excluded, 10), nullptr);
    const VM::TLine* ok = LineOf(vm.Rows().Qualified, 1);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->Row->MemberId(), QStringLiteral("OK1"));
    EXPECT_EQ(ok->Row->FitAsstDate(), TDateTime::FromDate(2026, 1, 5));
    EXPECT_DOUBLE_EQ(ok->Row->FlexMaxReach(), 20.5);
    EXPECT_EQ(ok->Texts[AsstImportField("Alcance Maximo(cm)")], QStringLiteral("20,5"));
    EXPECT_EQ(ok->Texts[AsstImportField("Data")], QStringLiteral("05-01-2026"));
    // Units around a number are ignored; text without a number reads 0.
    const VM::TLine* units = LineOf(vm.Rows().Qualified, 11);
    ASSERT_NE(units, nullptr);
    EXPECT_DOUBLE_EQ(units->Row->Weight(), 80);
    EXPECT_DOUBLE_EQ(units->Row->Height(), 1.8);
    EXPECT_EQ(units->Row->SkinTricep(), 12);
    // The cell holds text without a number. It gives 0 and the row stays valid, as the decimal
    // reader allows.
    EXPECT_DOUBLE_EQ(units->Row->FlexMaxReach(), 0);

    // The testers check that each model keeps Qt's rules for rows, columns and indexes. In fatal
    // mode a breach ends the run at once instead of leaving a warning in the log.
    QAbstractItemModelTester preview(vm.DataModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester excludedModel(vm.DataErrorModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(vm.DataModel()->RowCount(), 2);
    // The excluded grid leads with the reason and the code.
    EXPECT_EQ(vm.DataErrorModel()->Field(0).Label, QStringLiteral("Erro"));
    EXPECT_EQ(vm.DataErrorModel()->DisplayText(0, 0), QStringLiteral("Valor inválido: Peso"));
    EXPECT_EQ(vm.DataErrorModel()->DisplayText(0, 1), QStringLiteral("NEG"));
}

TEST(AssessmentImportRows, OptionsGiveMarkersShownByName) {
    TFormatSettingsScope pt(TFormatSettings::PtPT());
    VM vm;
    QHash<QString, QString> mapping = UsualMapping();
    // Two required fields and one optional one take the default. Fields not in the mapping are
    // skipped, so the row below holds both kinds of marker for dates, decimals and integers.
    mapping.insert(QStringLiteral("Peso"), VM::DefaultText());
    mapping.insert(QStringLiteral("Data"), VM::DefaultText());
    mapping.insert(QStringLiteral("Subscapular Prega Cutânea"), VM::DefaultText());
    BuildAsstImportFrom(vm, "import-semicolon.csv", mapping);
    ASSERT_EQ(vm.QualifiedCount(), 2);
    const VM::TLine& line = *vm.Rows().Qualified[0];
    const TFAsstForImport& r = *line.Row;
    // The id of a built row is its row number in the file. The server's answer later names refused
    // rows by this number.
    EXPECT_EQ(r.Id(), 1);
    // No real default is known yet, so the row carries a marker that is replaced when it is
    // prepared for sending. Skipping has a marker of its own, because the two are sent
    // differently.
    EXPECT_EQ(r.FitAsstDate(), TDateTime::FromDays(VM::DefaultDate));
    EXPECT_EQ(r.NextFitAsstDate(), TDateTime::FromDays(VM::SkipDate));
    EXPECT_EQ(r.Weight(), VM::DecDefault);
    EXPECT_EQ(r.WeightGoal(), VM::DecSkip);
    EXPECT_EQ(r.SkinSubscapular(), VM::IntDefault);
    EXPECT_EQ(r.SkinTricep(), VM::IntSkip);
    // Kept as it stands in the file. Centimetres are turned into metres only during preparation.
    EXPECT_DOUBLE_EQ(r.Height(), 180);
    EXPECT_EQ(r.ImportResult(), VM::ResultOk);
    struct Shown {
        const char* Label;
        QString Text;
    };
    const Shown shown[] = {
        {"Código cliente", QStringLiteral("42")},
        {"Data", VM::DefaultText()},
        {"Data da próxima Avaliação Fisica", VM::SkipText()},
        {"Peso", VM::DefaultText()},
        {"Objetivo de peso", VM::SkipText()},
        {"Altura", QStringLiteral("180")},
        {"Subscapular Prega Cutânea", VM::DefaultText()},
        {"Tricep Prega Cutânea", VM::SkipText()},
    };
    // The grid must show the name of the option. The marker behind it is an ordinary number or
    // date and would look like real data.
    for (const Shown& s : shown) EXPECT_EQ(line.Texts[AsstImportField(s.Label)], s.Text) << s.Label;
}

TEST(AssessmentImportRows, HeaderOnlyFileHasNothingToImportAndTooManyRowsAreStopped) {
    VM vm;
    BuildAsstImportFrom(vm, "import-header-only.csv", UsualMapping());
    EXPECT_EQ(vm.QualifiedCount(), 0);
    EXPECT_EQ(vm.CheckRowsForImport(), QStringLiteral("Não existem dados para importar."));
    // Loads a second file into the same view model. The rows of the first are replaced, so the
    // check that just failed now passes.
    BuildAsstImportFrom(vm, "import-semicolon.csv", UsualMapping());
    EXPECT_EQ(vm.CheckRowsForImport(), QString());
    // Lowered after the file was accepted, so the limit has to be tested again before the import.
    // Two valid rows against a limit of 1 are refused.
    TAsstImportMaxRows limit(1);
    EXPECT_EQ(vm.CheckRowsForImport(), QStringLiteral("Não pode importar mais do que 1 de cada vez."));
}

// ---------------------------------------------------------------- preparation

namespace {

// A row as the file gives it, with one field for each case: real values, a zero, and default and
// skip markers for several types. The trainer 55 and the comment are there to be replaced, since
// preparation must not pass them on.
std::unique_ptr<TFAsstForImport> AsstImportReadRow() {
    auto r = std::make_unique<TFAsstForImport>();
    r->SetId(7);
    r->SetMemberId(QStringLiteral("42"));
    r->SetFitAsstDate(TDateTime::FromDays(VM::DefaultDate));
    r->SetNextFitAsstDate(TDateTime::FromDays(VM::SkipDate));
    r->SetWeight(80.5);
    r->SetHeight(180);
    r->SetWeightGoal(VM::DecDefault);
    r->SetSkinTricep(VM::IntSkip);
    r->SetSkinBicep(VM::IntDefault);
    r->SetSkinChest(9);
    r->SetPerimWaist(0);
    r->SetPerimHip(VM::DecSkip);
    r->SetFlexMaxReach(12.5);
    r->SetTrainerId(55);
    r->SetComments(QStringLiteral("x"));
    return r;
}

}  // namespace

TEST(AssessmentImportPrepare, MarkersDefaultsAndCommentMarks) {
    VM::TImportArgs args;
    args.FAsstDate = TDateTime::FromDate(2024, 3, 1);
    args.NextFAsstDate = TDateTime::FromDate(2024, 9, 1);
    args.TrainerId = 3;
    args.MeasuValue = 2.5;
    // The fields ticked for the comments. They include a default, a skipped field and a zero on
    // purpose, as these three must not be marked.
    args.ImportForComments = {QStringLiteral("Weight"), QStringLiteral("WeightGoal"), QStringLiteral("PerimWaist"),
                              QStringLiteral("PerimHip"), QStringLiteral("SkinChest"), QStringLiteral("SkinBicep"),
                              QStringLiteral("FlexMaxReach")};
    const auto read = AsstImportReadRow();
    const auto sent = VM::PrepareImportRow(*read, args);
    EXPECT_EQ(sent->Id(), 7);
    EXPECT_EQ(sent->FitAsstDate(), args.FAsstDate);
    // A skipped date is sent as a different value from the marker kept in the row, here the first
    // day of the year 100. The integer and decimal skip markers are replaced in the same way.
    EXPECT_EQ(sent->NextFitAsstDate(), VM::SkipSentDate());
    EXPECT_EQ(VM::SkipSentDate().Date(), QDate(100, 1, 1));
    // Ticked real values go negative; a default or a skipped field never does; zero stays zero.
    EXPECT_DOUBLE_EQ(sent->Weight(), -80.5);
    // Ticked, but filled from the default, so it stays positive: 2.5 and not -2.5. Only values
    // that came from the file are marked.
    EXPECT_DOUBLE_EQ(sent->WeightGoal(), 2.5);
    EXPECT_EQ(sent->SkinBicep(), 2);  // half to even
    EXPECT_EQ(sent->SkinTricep(), VM::IntSkipSent);
    EXPECT_EQ(sent->SkinChest(), -9);
    EXPECT_DOUBLE_EQ(sent->PerimWaist(), 0);
    // Turning the sign of 0.0 gives -0.0, which still equals 0 and would pass the check above.
    // Only the sign bit shows the difference.
    EXPECT_FALSE(std::signbit(sent->PerimWaist()));
    EXPECT_EQ(sent->PerimHip(), VM::DecSkipSent);
    EXPECT_DOUBLE_EQ(sent->FlexMaxReach(), -12.5);
    EXPECT_DOUBLE_EQ(sent->Height(), 180);
    EXPECT_EQ(sent->TrainerId(), 3);
    // One check for several ids: none of them may be filled by the import, and the sum is 0 when
    // all are 0.
    EXPECT_EQ(sent->FBMMethId() + sent->MHRMethId() + sent->FlexMethId() + sent->VO2MethId(), 0);
    EXPECT_EQ(sent->FaMeasuId() + sent->FaQuestId() + sent->TaskXId(), 0);
    EXPECT_TRUE(sent->Comments().IsNull());
    // The field is present but empty, which is not the same as null. The comments just above must
    // be null, so the two cases are checked separately.
    ASSERT_FALSE(sent->Guid().IsNull());
    EXPECT_TRUE(sent->Guid().Value().isEmpty());
    ASSERT_FALSE(sent->MemberRemarks().IsNull());
    // What was read stays: a second sending prepares the same values.
    EXPECT_DOUBLE_EQ(read->Weight(), 80.5);
    // Preparation must build a new row and leave its source alone. Had the weight in the source
    // become -80.5 and its date the default, a retry would start from values already converted
    // once.
    const auto again = VM::PrepareImportRow(*read, args);
    EXPECT_DOUBLE_EQ(again->Weight(), sent->Weight());
    EXPECT_EQ(again->FitAsstDate(), sent->FitAsstDate());
}

TEST(AssessmentImportPrepare, HeightUnitAndCodeLength) {
    struct Case {
        const char* Unit;
        double Height;  // as read
        double Sent;
    };
    // Only the exact spelling "Cm" converts, so 180 becomes 1.8; "cm", "M" and an empty unit leave
    // it as it is. A default of 4 must stay 4 and not shrink to 0.04, and the skip marker must
    // still be recognised after preparation.
    const Case units[] = {
        {"Cm", 180, 1.8},
        {"M", 180, 180},
        {"", 180, 180},
        {"cm", 180, 180},
        // The unit never touches the default or the marker.
        {"Cm", VM::DecDefault, 4},
        {"Cm", VM::DecSkip, VM::DecSkipSent},
    };
    for (const Case& c : units) {
        auto read = AsstImportReadRow();
        read->SetHeight(c.Height);
        VM::TImportArgs args;
        args.HeightUnitMeasu = QString::fromUtf8(c.Unit);
        args.MeasuValue = 4;
        EXPECT_DOUBLE_EQ(VM::PrepareImportRow(*read, args)->Height(), c.Sent) << c.Unit << " " << c.Height;
    }
    // Ticked for the comments, a height in centimetres is sent in metres and marked.
    auto read = AsstImportReadRow();
    VM::TImportArgs args;
    args.HeightUnitMeasu = QStringLiteral("Cm");
    args.ImportForComments = {QStringLiteral("Height")};
    // Both steps apply to the same value, the unit and then the sign: 180 becomes 1.8 and then
    // -1.8.
    EXPECT_DOUBLE_EQ(VM::PrepareImportRow(*read, args)->Height(), -1.8);

    struct Code {
        const char* Code;
        int Size;
        const char* Sent;
    };
    // The code is filled with zeros on the left up to the given size, so "42" with 6 becomes
    // "000042". A longer code is never cut, one that already has the size is unchanged, and a size
    // of 0 turns the filling off.
    const Code codes[] = {{"42", 6, "000042"}, {"1234567", 6, "1234567"}, {"42", 0, "42"}, {"S0042", 5, "S0042"}};
    for (const Code& c : codes) {
        read->SetMemberId(QString::fromUtf8(c.Code));
        VM::TImportArgs a;
        a.SizeCustomCod = c.Size;
        EXPECT_EQ(VM::PrepareImportRow(*read, a)->MemberId(), QString::fromUtf8(c.Sent)) << c.Code << " " << c.Size;
    }
}

// ---------------------------------------------------------------- the answer

TEST(AssessmentImportAnswer, RefusedLinesMoveOnceAsSent) {
    TFormatSettingsScope pt(TFormatSettings::PtPT());
    VM vm;
    QHash<QString, QString> mapping = UsualMapping();
    mapping.insert(QStringLiteral("Tricep Prega Cutânea"), QStringLiteral("Pregas"));
    BuildAsstImportFrom(vm, "import-bad-cells.csv", mapping);
    // Line 7's negative reach is not mapped here: it qualifies.
    ASSERT_EQ(vm.QualifiedCount(), 3);
    // Seven rows here: the eight of the bad-cells test less row 7. The expected totals build on
    // this count, so only the changes made by the answer are tested.
    const int clientExcluded = vm.ExcludedCount();
    VM::TImportArgs args;
    args.HeightUnitMeasu = QStringLiteral("Cm");
    // Prepares a fresh set at each call, because applying an answer takes the prepared rows over
    // and a set cannot be used twice.
    auto send = [&] {
        std::vector<std::unique_ptr<TFAsstForImport>> sent;
        for (const VM::TLinePtr& l : vm.Rows().Qualified) sent.push_back(VM::PrepareImportRow(*l->Row, args));
        return sent;
    };
    // Line 11 named twice (once quoted), line 99 does not exist, "x" is no number.
    auto rows = VM::ApplyImportAnswer(vm.Rows(), send(), QStringLiteral("11, \"11\" 99 x"));
    // Rows 1, 7 and 11 were valid and the answer names 11, so two are left in their old order.
    // Naming it twice moves it once, and the unknown 99 and the "x" are passed over without an
    // error.
    ASSERT_EQ(rows->Qualified.size(), 2u);
    EXPECT_EQ(rows->Qualified[0]->Row->Id(), 1);
    EXPECT_EQ(rows->Qualified[1]->Row->Id(), 7);
    ASSERT_EQ(int(rows->Excluded.size()), clientExcluded + 1);
    // A refused row goes to the end, after the rows that were excluded while reading the file.
    const VM::TLine& moved = *rows->Excluded.back();
    EXPECT_EQ(moved.Row->Id(), 11);
    EXPECT_EQ(moved.Row->ImportResult(), VM::ResultRepeated);
    EXPECT_EQ(moved.Reason, QStringLiteral("Repetido"));
    // Shown as sent: the height in metres, the skipped measure by name.
    EXPECT_EQ(moved.Texts[AsstImportField("Altura")], QStringLiteral("0,018"));
    EXPECT_EQ(moved.Texts[AsstImportField("Massa muscular")], VM::SkipText());
    EXPECT_EQ(moved.Texts[AsstImportField("Bicep Prega Cutânea")], VM::SkipText());

    // Starts again from the view model's rows and still finds three valid ones. Applying an answer
    // therefore returns a new set and leaves the old rows unchanged. An empty answer means that
    // nothing was refused.
    auto none = VM::ApplyImportAnswer(vm.Rows(), send(), QString());
    EXPECT_EQ(none->Qualified.size(), 3u);
    EXPECT_EQ(int(none->Excluded.size()), clientExcluded);

    // The first number is the rows imported, the second the rows left out. The sentence with the
    // link to them appears only if there are any.
    EXPECT_EQ(VM::ResultText(2, 0), QStringLiteral("Total de registos importados: <b>2</b><br><span> </span><br>"));
    EXPECT_EQ(VM::ResultText(1, 3),
              QStringLiteral("Total de registos importados: <b>1</b><br><span> </span><br>Foram ignorados  <b>3</b>  registos por má "
                             "formatação ou por já existirem  inseridos como clientes (<A href=\"showerror\"><FONT "
                             "color=\"#266BA6\"><b>ver registos</b></FONT></A>)"));
    EXPECT_EQ(VM::ResultErrorText(VM::ResultOk), QString());
    EXPECT_EQ(VM::ResultErrorText(VM::ResultRepeated), QStringLiteral("Repetido"));
}

TEST(AssessmentImportPrepare, CommentsAreWrittenAsTheServerWritesThem) {
    // Filled as a row looks after preparation, where a negative value means "write this into the
    // comments". The positive height and the two skip markers must not appear in the text.
    TFAsstForImport sent;
    sent.SetWeight(-80.5);
    sent.SetWeightGoal(VM::DecSkipSent);
    sent.SetSkinTricep(-12);
    sent.SetSkinBicep(VM::IntSkipSent);
    sent.SetVO2HeartRate(-150);
    sent.SetFlexMaxReach(-3);
    sent.SetHeight(1.8);
    // The sign is only a mark and is dropped, so -80.5 is written as 80,5. Entries are separated
    // by a line break with none after the last, and a row with nothing marked gives empty text.
    EXPECT_EQ(VM::CommentsText(sent),
              QStringLiteral("Peso: 80,5\nTricep Prega Cutânea: 12\nFrequencia Cardiaca(bpm) (VO2): 150\nAlcance Maximo(cm): 3"));
    EXPECT_EQ(VM::CommentsText(TFAsstForImport()), QString());

    // Rows kept out for their comments join the excluded rows with their reason.
    VM vm;
    BuildAsstImportFrom(vm, "import-semicolon.csv", UsualMapping());
    ASSERT_EQ(vm.QualifiedCount(), 2);
    std::vector<std::unique_ptr<TFAsstForImport>> sentRows, keptOut;
    sentRows.push_back(VM::PrepareImportRow(*vm.Rows().Qualified[0]->Row, {}));
    // The second row is handed over apart from the sent ones, as a row that never went to the
    // server. It must still end up among the excluded rows, or it would vanish from both lists.
    keptOut.push_back(VM::PrepareImportRow(*vm.Rows().Qualified[1]->Row, {}));
    auto rows = VM::ApplyImportAnswer(vm.Rows(), std::move(sentRows), QString(), std::move(keptOut));
    ASSERT_EQ(rows->Qualified.size(), 1u);
    ASSERT_EQ(rows->Excluded.size(), 1u);
    EXPECT_EQ(rows->Excluded[0]->Row->Id(), 2);
    // The answer text is empty, so this reason can only come from the row being in the kept-out
    // list. It differs from the "Repetido" given to rows the server refuses.
    EXPECT_EQ(rows->Excluded[0]->Reason, QStringLiteral("Comentários com mais de 256 caracteres"));
    EXPECT_EQ(VM::ResultText(int(rows->Qualified.size()), int(rows->Excluded.size())), VM::ResultText(1, 1));
}
