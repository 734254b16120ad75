// The member import: reading the file, the mapping checks, the rows and
// their checks, what is sent for each choice, the server's refusals, and a
// whole import against the stand-in server (and a second one refused).

#include "DataClientStandIn.h"
#include "MembersTestUtil.h"
#include "TestSupport.h"
#include "ViewModel.ImportMember.h"

#include "CSVData.h"
#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Grid.Model.h"
#include "Sys.VarSettingsVantor.h"

#include <QAbstractItemModelTester>
#include <QDate>
#include <QFile>

#include <memory>

#include <gtest/gtest.h>

using MembersTest::WaitForTasks;
using MembersTest::WaitUntil;
using VM = TViewModelImportMember;

namespace {

// The folder is made once per process, on the first call, and shared by the tests here. A name
// used again overwrites the earlier file, since Truncate empties it first. The QFile closes and
// flushes when it goes out of scope, so the bytes are on disk before a caller uses the path.
QString WriteFile(const QString& aName, const QByteArray& aBytes) {
    static const QString dir = TestSupport::MakeTempDir("member-import");
    const QString path = dir + QLatin1Char('/') + aName;
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(aBytes);
    return path;
}

// Every field "Não importar" but those given (label -> header or option).
QStringList Choices(const QHash<QString, QString>& aMapped) {
    // The result holds one entry per field, in the order of VM::Fields(), because the mapping
    // calls take the choices by position. A label missing from the hash becomes SkipText; a label
    // present with an empty value stays empty, which MappingChecks relies on for "Email".
    QStringList choices;
    for (const VM::TFieldDef& d : VM::Fields()) choices << aMapped.value(d.Label, VM::SkipText);
    return choices;
}

// The left side must match the field labels letter for letter: a misspelt label would not be found
// by Choices and its field would turn into a skipped one. The cancellation date takes the default
// option, so kHeader has no column for it.
const QHash<QString, QString> kUsual{
    {QStringLiteral("Código"), QStringLiteral("Codigo")},          {QStringLiteral("Nome"), QStringLiteral("Nome")},
    {QStringLiteral("Estado"), QStringLiteral("Estado")},          {QStringLiteral("Sexo"), QStringLiteral("Sexo")},
    {QStringLiteral("Meio de Pagamento"), QStringLiteral("Pag")},   {QStringLiteral("Data de Criação"), QStringLiteral("Criado")},
    {QStringLiteral("Data de Cancelamento"), VM::DefaultText},     {QStringLiteral("Cartão"), QStringLiteral("Cartao")},
    {QStringLiteral("Data de Nascimento"), QStringLiteral("Nasc")}, {QStringLiteral("Contribuinte"), QStringLiteral("NIF")},
};

// A view model with a file read and mapped the usual way, rows built.
void Prepare(VM& aVM, const QByteArray& aBytes, const QHash<QString, QString>& aMapped = kUsual) {
    // A failed ASSERT returns from this helper alone, and the calling test carries on after it
    // with a view model that has no rows.
    ASSERT_EQ(aVM.LoadFileNow(WriteFile(QStringLiteral("rows.csv"), aBytes)), QString());
    const QStringList choices = Choices(aMapped);
    // The order matters: the choices refer to the headers of the loaded file, and LoadDataNow
    // builds the qualified and rejected lists from the mapping applied just before it.
    ASSERT_EQ(aVM.CheckMapping(choices), QString());
    aVM.ApplyMapping(choices);
    aVM.LoadDataNow();
}

// The nine columns mean eight semicolons in a full row, so "1;Ana;A;M;DD;01/02/2020;;;" leaves the
// card, the birth date and the tax number empty. The closing line break lets tests append rows
// directly.
const QByteArray kHeader = "Codigo;Nome;Estado;Sexo;Pag;Criado;Cartao;Nasc;NIF\n";

}  // namespace

// ---------------------------------------------------------------- dates

TEST(ImportMemberRows, DatesAreReadOrRefused) {
    struct Case {
        const char* Text;
        bool Ok;
        QDate Date;  // null: no date
    };
    // Dates are read day first, or year first in the 2023-03-05 form, and a time after the date is
    // dropped. With 2026 as the reference year, 26 becomes 2026 but 27 becomes 1927, as it would
    // lie ahead. Blank text is accepted as no date, while a day that does not exist, such as 31
    // February, is refused.
    const Case cases[] = {
        {"5/3/23", true, QDate(2023, 3, 5)},
        {"05-03-2023 10:30", true, QDate(2023, 3, 5)},
        {"2023-03-05", true, QDate(2023, 3, 5)},
        {"5.3.85", true, QDate(1985, 3, 5)},
        {"01/01/26", true, QDate(2026, 1, 1)},
        {"01/01/27", true, QDate(1927, 1, 1)},
        {"  ", true, QDate()},
        {"", true, QDate()},
        {"31/02/2023", false, QDate()},
        {"5/2023", false, QDate()},
        {"ontem", false, QDate()},
        {"123/4/2023", false, QDate()},
        {"5/3/123", false, QDate()},
    };
    for (const Case& c : cases) {
        // Starting from day 99 proves that ReadDate writes its output: blank and refused texts
        // must bring it back to zero, and a value left untouched would fail the IsZero check.
        TDateTime d = TDateTime::FromDays(99);
        EXPECT_EQ(VM::ReadDate(QString::fromUtf8(c.Text), d, 2026), c.Ok) << c.Text;
        if (c.Date.isValid()) EXPECT_EQ(d, TDateTime::FromDate(c.Date)) << c.Text;
        else EXPECT_TRUE(d.IsZero()) << c.Text;
    }
    // The two option texts are not dates, yet ReadDate accepts them and turns each into its marker
    // day, so that a date field can carry the choice made in the mapping.
    TDateTime d;
    ASSERT_TRUE(VM::ReadDate(VM::DefaultText, d));
    EXPECT_EQ(d, TDateTime::FromDays(VM::DefaultDate));
    ASSERT_TRUE(VM::ReadDate(VM::SkipText, d));
    EXPECT_EQ(d, TDateTime::FromDays(VM::SkipDate));
}

// ---------------------------------------------------------------- the file

TEST(ImportMemberRows, FileChecks) {
    struct Case {
        const char* Name;
        QByteArray Bytes;
        QString Error;
        QChar Delim;
    };
    // In the first case both delimiters occur once in each line and the comma is chosen over the
    // semicolon. The last case has four records against the limit of three set below. An accepted
    // file is recognised by its delimiter, a refused one by CSVData() being null.
    const Case cases[] = {
        {"semicolon and comma", "Codigo;Nome,x\n1;Ana,b\n", QString(), u','},
        {"semicolon", "Codigo;Nome\n1;Ana\n", QString(), u';'},
        {"tab", "Codigo\tNome\n1\tAna\n", QString(), u'\t'},
        {"no delimiter", "Codigo Nome\n1 Ana\n",
         QStringLiteral("Ocorreu um erro a carregar os dados. Verifique a formatação do ficheiro..."), QChar()},
        {"empty", "", QStringLiteral("O ficheiro está vazio."), QChar()},
        {"more lines than the limit", "Codigo;Nome\n1;a\n2;b\n3;c\n4;d\n", QStringLiteral("O ficheiro contém mais de 3 registos."),
         QChar()},
    };
    auto& settings = TSysVarSettingsVantor::GetInstance();
    // The settings object is shared by the whole process, so the old limit is kept and put back at
    // the end; otherwise later tests would load files with a limit of 3. The checks in between are
    // EXPECTs, which go on after a failure, so the restoring line is still reached.
    const int limit = settings.MemberImportMaxRows();
    settings.SetMemberImportMaxRows(3);
    for (const Case& c : cases) {
        VM vm;
        EXPECT_EQ(vm.LoadFileNow(WriteFile(QStringLiteral("f.csv"), c.Bytes)), c.Error) << c.Name;
        if (c.Error.isEmpty()) EXPECT_EQ(vm.CSVData()->Delim(), c.Delim) << c.Name;
        else EXPECT_EQ(vm.CSVData(), nullptr) << c.Name;
    }
    VM vm;
    // An empty path and a path to a missing file get different messages: the first asks for a
    // file, the second says that it does not exist.
    EXPECT_EQ(vm.LoadFileNow(QString()), QStringLiteral("Selecione um ficheiro"));
    EXPECT_TRUE(vm.LoadFileNow(QStringLiteral("/nao/existe.csv")).contains(QStringLiteral("não existe")));
    settings.SetMemberImportMaxRows(limit);
}

TEST(ImportMemberRows, HeaderOnlyFileHasNothingToImport) {
    VM vm;
    // A file with headers and no records passes the loading and the mapping. The refusal comes
    // from CheckRowsForImport, once the rows have been built and the list turns out empty.
    Prepare(vm, kHeader);
    EXPECT_EQ(vm.MemberForImportList().Count(), 0);
    EXPECT_EQ(vm.CheckRowsForImport(), QStringLiteral("Não existem dados para importar."));
}

TEST(ImportMemberRows, ChoicesListTheOptionsThenTheHeadersAndTheLastOfTwinsWins) {
    VM vm;
    ASSERT_EQ(vm.LoadFileNow(WriteFile(QStringLiteral("twins.csv"), "Codigo;Nome;Nome\n7;velho;novo\n")), QString());
    // Both "Nome" headers are listed, but a choice is plain text and cannot tell them apart. For
    // the row "7;velho;novo" the later column wins, giving "novo".
    EXPECT_EQ(vm.Choices(), (QStringList{VM::SkipText, VM::DefaultText, "Codigo", "Nome", "Nome"}));
    const QStringList choices = Choices({{"Código", "Codigo"}, {"Nome", "Nome"}});
    vm.ApplyMapping(choices);
    vm.LoadDataNow();
    // The row qualifies without a creation date because that field is skipped here. A missing date
    // rejects a row when the field is mapped to a column, as RowChecks shows.
    ASSERT_EQ(vm.MemberForImportList().Count(), 1);
    EXPECT_EQ(vm.MemberForImportList().At(0)->Name(), QStringLiteral("novo"));
}

// ---------------------------------------------------------------- the mapping

TEST(ImportMemberRows, MappingChecks) {
    VM vm;
    // The header alone is enough, since CheckMapping looks at the choices and not at the records.
    ASSERT_EQ(vm.LoadFileNow(WriteFile(QStringLiteral("m.csv"), kHeader)), QString());
    const QString head = QStringLiteral("Não é possível avançar:<br>");
    const QString unchosen = QStringLiteral(" - existem colunas sem correspondência;<br>");
    const QString repeated = QStringLiteral(" - existem colunas com correspondência  repetida;<br>");
    const QString code = QStringLiteral(" - a coluna Código é obrigatória;<br>");
    struct Case {
        const char* Name;
        QHash<QString, QString> Mapped;
        QString Expected;
    };
    // One message gathers the problems in a fixed order: unchosen, repeated, then missing code.
    // The skip and default options may be used on several fields, whereas a file column may serve
    // one field. Both ChooseText and an empty choice count as not chosen.
    const Case cases[] = {
        {"the usual", kUsual, QString()},
        {"two options twice", {{"Código", "Codigo"}, {"Sexo", VM::DefaultText}, {"Estado", VM::DefaultText}}, QString()},
        {"one column twice", {{"Código", "Codigo"}, {"Nome", "Nome"}, {"Localidade", "Nome"}}, head + repeated},
        {"no code", {{"Nome", "Nome"}}, head + code},
        {"a row not chosen", {{"Código", "Codigo"}, {"Nome", VM::ChooseText}}, head + unchosen},
        {"all at once", {{"Nome", "Nome"}, {"Morada", "Nome"}, {"Email", ""}}, head + unchosen + repeated + code},
    };
    for (const Case& c : cases) EXPECT_EQ(vm.CheckMapping(Choices(c.Mapped)), c.Expected) << c.Name;
    // The default means nothing on a plain field: refused.
    EXPECT_TRUE(vm.CheckMapping(Choices({{"Código", "Codigo"}, {"Nome", VM::DefaultText}})).contains(QStringLiteral("só se aplica")));
}

// ---------------------------------------------------------------- the rows

TEST(ImportMemberRows, RowChecks) {
    VM vm;
    // The number at the start of each line matches its position among the records, which is what
    // Id() returns, so the expected lists can be read off the text. Row 6 has a name of 61
    // characters, one over the limit, and row 7 has blanks around the code and the name that must
    // be trimmed.
    const QByteArray text = kHeader +
                            "1;Ana;A;M;DD;01/02/2020;;;\n"
                            ";Sem Codigo;A;M;DD;01/02/2020;;;\n"
                            "3;Data Errada;A;M;DD;31/02/2020;;;\n"
                            "4;Sem Criacao;A;M;DD;;;;\n"
                            "5;Curta\n"
                            "6;" +
                            QByteArray(61, 'x') +
                            ";A;M;DD;01/02/2020;;;\n"
                            "  7 ;  Rui  ;C;F;NU;01/02/2020;;1/1/90;\n";
    Prepare(vm, text);
    QStringList qualified, rejected;
    for (const TMemberForImport* r : vm.MemberForImportList()) qualified << r->CustomCod();
    for (const TMemberForImport* r : vm.MemberForImportErrorList()) {
        rejected << QString::number(r->Id());
        EXPECT_EQ(r->ImportResult(), VM::ResultInvalid);
    }
    // The two lists divide the seven records between them: each row is in one or the other, in
    // file order. The rejected rows are compared by Id because row 2 has no code to show.
    EXPECT_EQ(qualified, (QStringList{"1", "7"}));
    EXPECT_EQ(rejected, (QStringList{"2", "3", "4", "5", "6"}));
    // RejectReason is asked by the row's Id, not by its place in the rejected list: row 2 is the
    // first entry there.
    EXPECT_EQ(vm.RejectReason(2), QStringLiteral("Código em falta"));
    EXPECT_TRUE(vm.RejectReason(3).startsWith(QStringLiteral("Data de Criação inválida")));
    EXPECT_EQ(vm.RejectReason(4), QStringLiteral("Data de Criação em falta"));
    EXPECT_EQ(vm.RejectReason(6), QStringLiteral("Nome com mais de 60 caracteres"));
    // A short line reads its missing cells as empty (and so has no creation date).
    EXPECT_EQ(vm.RejectReason(5), QStringLiteral("Data de Criação em falta"));

    const TMemberForImport* rui = vm.MemberForImportList().At(1);
    EXPECT_EQ(rui->Name(), QStringLiteral("Rui"));
    EXPECT_EQ(rui->Birthday().ValueOrDefault(), TDateTime::FromDate(1990, 1, 1));
    // Markers stay in the rows at this stage. The cancellation date holds the default day and the
    // unmapped phone holds the skip text; PrepareImportList replaces them later with what is sent.
    EXPECT_EQ(rui->CancellationDate().ValueOrDefault(), TDateTime::FromDays(VM::DefaultDate));
    EXPECT_EQ(rui->Phone().ValueOrDefault(), VM::SkipText);
    // The lists offer the different texts found in the column, each once, although A and DD occur
    // in several rows.
    EXPECT_EQ(vm.MemberStatusValues(), (QStringList{"A", "C"}));
    EXPECT_EQ(vm.PayMechValues(), (QStringList{"DD", "NU"}));

    // The grids: the preview shows the default marker, the rejected rows their error.
    QAbstractItemModelTester t1(vm.DataModel(), QAbstractItemModelTester::FailureReportingMode::Warning);
    // The testers watch the two models for broken row, column and index rules while the test uses
    // them. In Warning mode a breach is logged and does not fail the test.
    QAbstractItemModelTester t2(vm.DataErrorModel(), QAbstractItemModelTester::FailureReportingMode::Warning);
    TGridModel* preview = vm.DataModel();
    // The same marker day that the row stores as a date is shown as the option's text, while a
    // real date is shown as day-month-year.
    EXPECT_EQ(preview->DisplayText(0, preview->FieldIndex("CancellationDate")), VM::DefaultText);
    EXPECT_EQ(preview->DisplayText(0, preview->FieldIndex("EntityCreatedDate")), QStringLiteral("01-02-2020"));
    TGridModel* errors = vm.DataErrorModel();
    EXPECT_EQ(errors->DisplayText(0, errors->FieldIndex("Erro")), QStringLiteral("Inválido"));
}

// ---------------------------------------------------------------- what is sent

namespace {
// The pointers are borrowed from aRows, so the vector must outlive the returned list. That is why
// the caller keeps the prepared rows in a variable of their own.
QList<const TMemberForImport*> Sent(const std::vector<std::unique_ptr<TMemberForImport>>& aRows) {
    QList<const TMemberForImport*> out;
    for (const auto& r : aRows) out << r.get();
    return out;
}
// The rows below expect 50 when their payment text equals the chosen direct debit value and 8 when
// it does not.
const VM::TPayMechs kPay{50, QStringLiteral("Débito Direto"), 8};
}  // namespace

TEST(ImportMemberRows, PreparedRows) {
    VM vm;
    // The three rows cover both sides of each choice: a code shorter and one longer than the
    // width, a status that is active, cancelled or unknown, and a gender that is male, other or
    // empty.
    Prepare(vm, kHeader +
                    "123;Ana;A;M;DD;01/02/2020;77;;\n"
                    "12345678;Rui;C;F;NU;01/02/2020;;;\n"
                    "9;Eva;X;;DD;01/02/2020;;;\n");
    VM::TImportArgs args;
    // The sizes are minimum widths. With 6, "123" is padded to "000123" and the eight digits of
    // "12345678" stay uncut; with 4, the card "77" becomes "0077".
    args.SizeCustomCod = 6;
    args.SizeIdent = 4;
    args.CreateDate = TDateTime::FromDate(2001, 1, 1);
    args.CancellationDate = TDateTime::FromDate(2002, 2, 2);
    args.MemberStatusActive = QStringLiteral("A");
    args.GenderMale = QStringLiteral("M");
    args.PayMechDD = QStringLiteral("DD");
    const auto prepared = VM::PrepareImportList(vm.MemberForImportList(), args, kPay);
    const auto rows = Sent(prepared);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]->CustomCod(), QStringLiteral("000123"));
    EXPECT_EQ(rows[1]->CustomCod(), QStringLiteral("12345678"));
    EXPECT_EQ(rows[0]->CardNumber().ValueOrDefault(), QStringLiteral("0077"));
    // The status is decided by one comparison with the active value: A gives 1 and anything else
    // gives 4, so the unknown X counts as cancelled just like C.
    EXPECT_EQ((QList<int>{rows[0]->MemberStatusId(), rows[1]->MemberStatusId(), rows[2]->MemberStatusId()}), (QList<int>{1, 4, 4}));
    // The cancellation default only on the cancelled rows.
    EXPECT_EQ(rows[0]->CancellationDate().ValueOrDefault(), TDateTime::FromDays(VM::DefaultDate));
    EXPECT_EQ(rows[1]->CancellationDate().ValueOrDefault(), args.CancellationDate);
    // M equals the chosen male value and gives 0, F gives 1, and an empty cell gets an id of its
    // own instead of being taken for the other gender.
    EXPECT_EQ((QList<int>{rows[0]->GenderId(), rows[1]->GenderId(), rows[2]->GenderId()}), (QList<int>{0, 1, VM::NoGenderId}));
    EXPECT_EQ((QList<int>{rows[0]->PayMechId(), rows[1]->PayMechId()}), (QList<int>{50, 8}));
    // Fields not imported are sent as the skip markers.
    EXPECT_EQ(rows[0]->Phone().ValueOrDefault(), VM::SkipValue);
    EXPECT_EQ(rows[0]->IdentityCardExpires().ValueOrDefault(), TDateTime::FromDays(VM::SkipSentDate));
    // This ties the day number sent for a skipped date to 1 January of the year 100, so a change
    // to the constant is noticed here.
    EXPECT_EQ(TDateTime::FromDays(VM::SkipSentDate).Date(), QDate(100, 1, 1));
    // The rows shown keep what was read.
    EXPECT_EQ(vm.MemberForImportList().At(0)->CustomCod(), QStringLiteral("123"));
    // The prepared rows are separate objects. Padding the code and replacing the markers must not
    // reach the list behind the preview grid.
    EXPECT_EQ(vm.MemberForImportList().At(0)->Phone().ValueOrDefault(), VM::SkipText);
}

TEST(ImportMemberRows, DefaultsForStatusGenderAndPayment) {
    VM vm;
    // The changes go into a copy, since kUsual is shared by the other tests. The cells still say C
    // and DD, so the results below show that a field set to the default ignores its column.
    QHash<QString, QString> mapped = kUsual;
    mapped.insert(QStringLiteral("Estado"), VM::DefaultText);
    mapped.insert(QStringLiteral("Meio de Pagamento"), VM::DefaultText);
    mapped.insert(QStringLiteral("Sexo"), VM::SkipText);
    mapped.insert(QStringLiteral("Data de Criação"), VM::DefaultText);
    Prepare(vm, kHeader + "1;Ana;C;M;DD;;;;\n2;Rui;C;M;DD;;;;\n", mapped);
    // Nothing to choose: the lists stay empty and the defaults apply.
    EXPECT_TRUE(vm.MemberStatusValues().isEmpty());
    EXPECT_TRUE(vm.PayMechValues().isEmpty());
    VM::TImportArgs args;
    args.CreateDate = TDateTime::FromDate(2001, 1, 1);
    // With no values to choose from, the option texts themselves stand in the arguments, and
    // CheckImportArgs must accept them.
    args.MemberStatusActive = VM::DefaultStatus;
    args.GenderMale = VM::DefaultGender;
    args.PayMechDD = VM::DefaultPayMech;
    EXPECT_EQ(vm.CheckImportArgs(args), QString());
    const auto prepared = VM::PrepareImportList(vm.MemberForImportList(), args, kPay);
    for (const auto& r : prepared) {
        EXPECT_EQ(r->MemberStatusId(), 1);
        EXPECT_EQ(r->PayMechId(), 8);  // cash: "Não aplicável - importar com Numerário"
        // A skipped gender gets SkipId, unlike the empty cell of a mapped column, which gets
        // NoGenderId in PreparedRows.
        EXPECT_EQ(r->GenderId(), VM::SkipId);
        EXPECT_EQ(r->EntityCreatedDate(), args.CreateDate);
    }
}

TEST(ImportMemberRows, EmptyChoiceOfAListIsRefused) {
    VM vm;
    Prepare(vm, kHeader + "1;Ana;A;M;DD;01/02/2020;;;\n");
    // One choice is left empty at a time, so each call has a single thing to complain about and
    // the message can be compared whole.
    VM::TImportArgs args;
    args.GenderMale = QStringLiteral("M");
    args.PayMechDD = QStringLiteral("DD");
    EXPECT_EQ(vm.CheckImportArgs(args), QStringLiteral("Indique o valor que identifica o estado Ativo."));
    args.MemberStatusActive = QStringLiteral("A");
    args.GenderMale.clear();
    EXPECT_EQ(vm.CheckImportArgs(args), QStringLiteral("Indique o valor que identifica o sexo Masculino."));
}

TEST(ImportMemberRows, ServerRefusalsMoveRowsToTheRejected) {
    VM vm;
    QByteArray text = kHeader;
    for (int i = 1; i <= 8; ++i) text += QByteArray::number(i) + ";Nome;A;M;DD;01/02/2020;;;\n";
    // The ninth row has no code and is rejected on reading, before any answer arrives, so the
    // rejected list already has one entry.
    text += ";Sem;A;M;DD;01/02/2020;;;\n";
    Prepare(vm, text);
    ASSERT_EQ(vm.MemberForImportList().Count(), 8);
    // The answer is a comma-separated list of row Ids. Rows 3 and 7 move to the rejected list and
    // "x", not being a number, is passed over: 8 - 2 = 6 rows remain and 1 + 2 = 3 are rejected.
    const QString result = vm.ApplyImportAnswer(QStringLiteral("3,7,x"));
    EXPECT_EQ(vm.MemberForImportList().Count(), 6);
    ASSERT_EQ(vm.MemberForImportErrorList().Count(), 3);
    TGridModel* errors = vm.DataErrorModel();
    QStringList shown;
    for (int r = 0; r < errors->RowCount(); ++r) shown << errors->DisplayText(r, errors->FieldIndex("Erro"));
    EXPECT_EQ(shown, (QStringList{"Inválido", "Repetido", "Repetido"}));
    EXPECT_TRUE(result.startsWith(QStringLiteral("Total de registos importados: <b>6</b>")));
    EXPECT_TRUE(result.contains(QStringLiteral("Foram ignorados  <b>3</b>  registos")));
    // The link target is the text that the wizard's result label hands on to open the rejected
    // rows, so the two must stay the same.
    EXPECT_TRUE(result.contains(QStringLiteral("href=\"showerror\"")));
}

// ---------------------------------------------------------------- against the stand-in

class ImportMemberServer : public DCTest::TStandInFixture {
protected:
    void TearDown() override {
        // Background tasks must end before the base class takes the fixture down, or they would
        // still be running against it.
        EXPECT_TRUE(WaitForTasks());
        TStandInFixture::TearDown();
    }
    // Called separates an answer that never came from one that reports a failure; both leave Ok
    // false.
    struct TResult {
        bool Called = false;
        bool Ok = false;
        QString Text;
    };
    TResult Import(VM& aVM, const VM::TImportArgs& aArgs) {
        // Shared with the callback: an answer later than the wait still has
        // somewhere to land.
        auto r = std::make_shared<TResult>();
        aVM.ImportMember(aArgs, [r](bool aOk, const QString& aText) {
            r->Called = true;
            r->Ok = aOk;
            r->Text = aText;
        });
        // When the wait runs out, a failure is recorded and the untouched result is returned. Its
        // Ok is false, so the caller's ASSERT_TRUE stops the test.
        EXPECT_TRUE(WaitUntil([r] { return r->Called; }, 240000));
        return *r;
    }
};

TEST_F(ImportMemberServer, FiveThousandRowsImportOnceAndAreRefusedTheSecondTime) {
    QByteArray text = kHeader;
    const int n = 5000;
    // A tax number of its own per row, with its check digit (the import refuses a wrong one).
    const auto taxNumber = [](int aRow) {
        // Row 1 gives "91000001". Weighted from 9 down to 2 the digits add up to 81 + 8 + 2 = 91,
        // the remainder by 11 is 3, and the check digit is 11 - 3 = 8. Remainders 0 and 1 would
        // give 11 and 10, which are not single digits, so they become 0.
        const QByteArray first = "9" + QByteArray::number(1000000 + aRow);
        int sum = 0;
        for (int d = 0; d < 8; ++d) sum += (first[d] - '0') * (9 - d);
        return first + QByteArray::number(sum % 11 < 2 ? 0 : 11 - sum % 11);
    };
    // Each fifth row is cancelled, so IMP1 and IMP5, read back at the end, stand for the two
    // statuses.
    for (int i = 1; i <= n; ++i)
        text += "IMP" + QByteArray::number(i) + ";Importado " + QByteArray::number(i) + (i % 5 == 0 ? ";C" : ";A") +
                ";M;DD;01/02/2020;;;" + taxNumber(i) + "\n";
    const QString path = WriteFile(QStringLiteral("big.csv"), text);
    VM::TImportArgs args;
    args.ClubId = VM::IgnoreClubId;
    args.CreateDate = TDateTime::FromDate(2001, 1, 1);
    args.CancellationDate = TDateTime::FromDate(2021, 6, 1);
    args.MemberStatusActive = QStringLiteral("A");
    args.GenderMale = QStringLiteral("M");
    args.PayMechDD = QStringLiteral("DD");
    // Each round has a new view model, but the server keeps what the first one stored. The second
    // round therefore sends the same 5000 rows and gets them all back as refused.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        VM vm;
        ASSERT_EQ(vm.LoadFileNow(path), QString());
        vm.ApplyMapping(Choices(kUsual));
        vm.LoadDataNow();
        ASSERT_EQ(vm.MemberForImportList().Count(), n);
        const TResult r = Import(vm, args);
        // Refused rows do not make the import fail: Ok is expected in the second round too, and
        // the outcome shows in the two lists.
        ASSERT_TRUE(r.Ok) << r.Text.toStdString();
        EXPECT_EQ(vm.MemberForImportList().Count(), round == 1 ? n : 0);
        EXPECT_EQ(vm.MemberForImportErrorList().Count(), round == 1 ? 0 : n);
    }
    TDBClientMember client;
    const TMember* active = client.GetByCustomerCode(QStringLiteral("IMP1"), true);
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->Name(), QStringLiteral("Importado 1"));
    EXPECT_EQ(active->MemberStatusId().ValueOrDefault(), 1);
    EXPECT_EQ(active->GenderId().ValueOrDefault(), 0);
    // IgnoreClubId in the arguments leaves the stored member without a club.
    EXPECT_EQ(active->ClubId(), nullptr);
    const TMember* cancelled = client.GetByCustomerCode(QStringLiteral("IMP5"), false);
    ASSERT_NE(cancelled, nullptr);
    EXPECT_EQ(cancelled->MemberStatusId().ValueOrDefault(), 4);
}

TEST_F(ImportMemberServer, RefusesDuplicatesWithinTheFileByCodeOrTaxNumber) {
    VM vm;
    // Row 1 is taken. Row 2 repeats its code, and row 3 has a new code but the tax number of row
    // 1. Row 4 shares neither, so rows 2 and 3 are refused and two are imported.
    Prepare(vm, kHeader +
                    "DUP1;Ana;A;M;DD;01/02/2020;;;201234564\n"
                    "DUP1;Ana outra;A;M;DD;01/02/2020;;;\n"
                    "DUP2;Rui;A;M;DD;01/02/2020;;;201234564\n"
                    "DUP3;Eva;A;M;DD;01/02/2020;;;\n");
    VM::TImportArgs args;
    args.ClubId = vm.GetFilterClubId();
    args.MemberStatusActive = QStringLiteral("A");
    args.GenderMale = QStringLiteral("M");
    args.PayMechDD = QStringLiteral("DD");
    const TResult r = Import(vm, args);
    ASSERT_TRUE(r.Ok) << r.Text.toStdString();
    QList<int> refused;
    for (const TMemberForImport* row : vm.MemberForImportErrorList()) refused << row->Id();
    EXPECT_EQ(refused, (QList<int>{2, 3}));
    EXPECT_TRUE(r.Text.startsWith(QStringLiteral("Total de registos importados: <b>2</b>")));
}
