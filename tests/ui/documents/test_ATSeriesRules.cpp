// The tax-authority series without a server: the command line of each
// operation (secrets only on standard input), the answer files, the series
// file reader, and the rules of the list and of the editor.

#include "AtSeries.Exchange.h"
#include "AtSeries.Ini.h"
#include "DB.Schema.Views.h"
#include "Sys.Exceptions.h"
#include "ViewModel.DocumentATSeriesCRUD.h"
#include "ViewModel.DocumentATSeriesSearch.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A series record as the list gets it.
std::unique_ptr<TDocATSeriesView> AtRulesRow(int aStatus, bool aSupplier, int aClub = 1, int aCompany = 1, int aLast = 0) {
    // Customer and supplier rows differ only in the flag, and the remaining values are fixed so
    // that the expected command lines can be written out in full. The caller owns the record and
    // must keep it alive while raw pointers to it are in use.
    auto r = std::make_unique<TDocATSeriesView>();
    // This id comes back as the link target, href="7", in the test of the row actions.
    r->SetId(7);
    r->SetSeriesStatusId(aStatus);
    r->SetIsSupplierDoc(aSupplier);
    r->SetClubId(aClub);
    r->SetCompanyId(aCompany);
    // The editor's choice between finishing and cancelling follows this number: 12 leads to finish
    // and 0 to cancel for an active series.
    r->SetNumFinalSeq(aLast);
    r->SetSerie(QStringLiteral("C12026"));
    r->SetTipoSerie(QStringLiteral("N"));
    r->SetClasseDoc(QStringLiteral("SI"));
    r->SetTipoDoc(QStringLiteral("FT"));
    r->SetNumInicialSeq(1);
    r->SetDataInicioPrevUtiliz(TDateTime::FromDate(2026, 1, 1));
    r->SetNumCertSWFatur(2999);
    r->SetMeioProcessamento(QStringLiteral("PI"));
    r->SetCodValidacaoSerie(QStringLiteral("JFJ3KS2M"));
    // Separate from NumFinalSeq: the finish command sends this 41 even though the row there has a
    // final number of 0.
    r->SetSeqUltimoDocEmitido(41);
    return r;
}

TEST(ATSeriesRules, EveryOperationPutsItsSecretsOnStandardInputOnly) {
    const auto row = AtRulesRow(1, false);
    // The outer spaces must go, while the inner quotes and the comma must stay. The text has to
    // arrive as a single argument, without being split or escaped.
    row->SetJustificacao(QStringLiteral("  Fim \"do\" ano, sem mais  "));
    const QString cert = QStringLiteral("/data/atseries/509999990.pfx"), url = QStringLiteral("https://at.example:722/series");
    // The order matters: certificate password, portal user, portal password. The cases pass them
    // by index, and the same list is the expected standard input.
    const QStringList secrets{QStringLiteral("Cert_Pass_12"), QStringLiteral("509999990/1"), QStringLiteral("portal pass")};
    struct TCase {
        const char* Name;
        TATSeriesCall Call;
        // The first argument picks the operation: 1 registers, 2 synchronises, 3 cancels and 4
        // finishes. A "-" marks the place of a value that is sent as a line of standard input.
        QStringList Arguments;
    } cases[] = {
        {"synchronise", TATSeriesExchange::SyncCall(cert, secrets[0], url, secrets[1], secrets[2]),
         {"2", cert, "-", url, "-", "-"}},
        {"register", TATSeriesExchange::SeriesCall(TATSeriesActionType::atsatRegister, *row, cert, secrets[0], url, secrets[1], secrets[2]),
         {"1", cert, "-", url, "C12026", "N", "SI", "FT", "1", "01-01-2026", "2999", "PI", "-", "-"}},
        {"finish: the justification trimmed, its quotes and comma kept, one argument",
         TATSeriesExchange::SeriesCall(TATSeriesActionType::atsatFinish, *row, cert, secrets[0], url, secrets[1], secrets[2]),
         {"4", cert, "-", url, "C12026", "SI", "FT", "JFJ3KS2M", "41", "Fim \"do\" ano, sem mais", "-", "-"}},
        {"cancel: always the reason ER",
         TATSeriesExchange::SeriesCall(TATSeriesActionType::atsatCancel, *row, cert, secrets[0], url, secrets[1], secrets[2]),
         {"3", cert, "-", url, "C12026", "SI", "FT", "JFJ3KS2M", "ER", "-", "-"}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(c.Call.Arguments, c.Arguments) << c.Name;
        // One line per "-", in token order: certificate password, portal user, portal password.
        EXPECT_EQ(c.Call.Input, secrets) << c.Name;
        // The reader pairs dashes and lines by position, so one line too many or too few would
        // shift the values that follow.
        EXPECT_EQ(c.Call.Arguments.count(QStringLiteral("-")), c.Call.Input.size()) << c.Name;
        for (const QString& s : secrets) EXPECT_FALSE(c.Call.Arguments.contains(s)) << c.Name;
    }
    // An action without a portal login sends two empty lines, never a missing one.
    const TATSeriesCall empty = TATSeriesExchange::SeriesCall(TATSeriesActionType::atsatCancel, *row, cert, QString(), url, {}, {});
    // Three entries although nothing was given: an empty value still takes its line, which keeps
    // the count equal to the three dashes.
    EXPECT_EQ(empty.Input, QStringList({QString(), QString(), QString()}));
    // The codes follow the operation numbers rather than the order of the steps: finish is 4 and
    // 2004, cancel is 3 and 2003.
    EXPECT_EQ(TATSeriesExchange::SuccessCode(TATSeriesActionType::atsatRegister), QStringLiteral("2001"));
    EXPECT_EQ(TATSeriesExchange::SuccessCode(TATSeriesActionType::atsatFinish), QStringLiteral("2004"));
    EXPECT_EQ(TATSeriesExchange::SuccessCode(TATSeriesActionType::atsatCancel), QStringLiteral("2003"));
}

// A line break ends a line and does not open another, so "user\npass\n" has two lines. "user\n\n"
// has two as well, the second one empty, while no bytes at all give none.
TEST(ATSeriesRules, AnswerFilesCountTheirLines) {
    struct TCase {
        const char* Name;
        QByteArray Bytes;
        int Lines;
        bool Credentials;
    } cases[] = {
        {"two lines", "user\npass\n", 2, true},
        {"two lines, Windows breaks, no final break", "user\r\npass", 2, true},
        {"a byte-order mark", "\xEF\xBB\xBFuser\npass\n", 2, true},
        {"one line", "user\n", 1, false},
        {"three lines", "user\npass\nmore\n", 3, false},
        {"empty", "", 0, false},
        {"an empty password line still counts", "user\n\n", 2, true},
    };
    for (const TCase& c : cases) {
        const QStringList lines = TATAnswerFile::Lines(c.Bytes);
        EXPECT_EQ(lines.size(), c.Lines) << c.Name;
        // Both start with a value, so that a failed read which left them untouched would be
        // noticed.
        QString user = QStringLiteral("old"), pass = QStringLiteral("old");
        // Credentials are accepted with exactly two lines. Three lines are refused just like one,
        // instead of taking the first two.
        EXPECT_EQ(TATAnswerFile::ReadCredentials(lines, user, pass), c.Credentials) << c.Name;
        if (!c.Credentials) {
            EXPECT_TRUE(user.isEmpty() && pass.isEmpty()) << c.Name << ": both cleared";
        }
    }
    // Counting lines would not reveal a mark or a carriage return left inside the text, so the
    // content is compared too. value(0) gives an empty string on an empty list, where an index
    // would be out of range.
    EXPECT_EQ(TATAnswerFile::Lines("\xEF\xBB\xBFuser\r\npass").value(0), QStringLiteral("user"));
}

TEST(ATSeriesRules, TheSeriesFileKeepsCommasAndQuotesAndFillsDefaults) {
    // Covers a byte-order mark, a comment line, spaces around "=" and a value with a comma and
    // quotes. The mark's last escape must not be followed by a hex digit, which C++ would read as
    // part of it; the semicolon ends it.
    const QByteArray text = "\xEF\xBB\xBF; the program's list\n"
                            "[S1]\nserie=C12026\ntipoDoc = FT\njustificacao=Fim do ano, \"antecipado\"\nestado=F\n"
                            "dataInicioPrevUtiliz=01-01-2026\ndataEstado=31-12-2026\nseqUltimoDocEmitido=41\n"
                            "[S2]\nserie=C22026\nserie=C32026\ndataEstado=0\n";
    const QList<TATSeriesIniSection> sections = TATSeriesIni::Parse(text);
    ASSERT_EQ(sections.size(), 2);
    TATSeriesFileRecords out;
    // The 5 becomes the company of the records. The 2999 is the certification number for sections
    // that give none, as S2 below shows.
    TATSeriesIni::ToRecords(sections, 5, 2999, out);
    ASSERT_EQ(out.List.Count(), 2);
    const TDocATSeriesView* a = out.List[0];
    EXPECT_EQ(a->Serie(), QStringLiteral("C12026"));
    EXPECT_EQ(a->TipoDoc(), QStringLiteral("FT"));
    EXPECT_EQ(a->Justificacao(), QStringLiteral("Fim do ano, \"antecipado\""));
    EXPECT_EQ(a->DataInicioPrevUtiliz(), TDateTime::FromDate(2026, 1, 1));
    EXPECT_EQ(a->DataEstado(), TDateTime::FromDate(2026, 12, 31));
    EXPECT_EQ(a->SeqUltimoDocEmitido(), 41);
    EXPECT_EQ(a->CompanyId(), 5);
    // S2 gives little more than its serie, so the values from here on are mostly the defaults:
    // first number 1, last issued 0.
    const TDocATSeriesView* b = out.List[1];
    EXPECT_EQ(b->Serie(), QStringLiteral("C32026")) << "a key given twice keeps its last value";
    EXPECT_EQ(b->NumInicialSeq(), 1);
    EXPECT_EQ(b->SeqUltimoDocEmitido(), 0);
    EXPECT_EQ(b->NumCertSWFatur(), 2999);
    EXPECT_TRUE(b->DataInicioPrevUtiliz().IsZero()) << "a missing date is unset";
    EXPECT_TRUE(b->DataEstado().IsZero()) << "\"0\" is unset";
    // Empty input is no error; it simply gives no sections.
    EXPECT_TRUE(TATSeriesIni::Parse(QByteArray()).isEmpty());
}

// Dates must be real days written as dd-mm-yyyy with two-digit day and month, so 31-02-2026,
// 2026-01-01 and 1-1-2026 all fail. The message names the section, and for a number the key as
// well.
TEST(ATSeriesRules, AMalformedDateOrNumberFailsNamingItsSectionAndAddsNothing) {
    struct TCase {
        const char* Name;
        QByteArray Text;
        const char* Message;
    } cases[] = {
        {"31 February", "[A]\nserie=X\n[Bad]\ndataEstado=31-02-2026\n", "Data inválida na secção [Bad] do ficheiro de séries."},
        {"another layout", "[Ano]\ndataInicioPrevUtiliz=2026-01-01\n", "Data inválida na secção [Ano] do ficheiro de séries."},
        {"a short date", "[Curta]\ndataEstado=1-1-2026\n", "Data inválida na secção [Curta] do ficheiro de séries."},
        {"a number in words", "[N]\nnumInicialSeq=um\n", "Número inválido (numInicialSeq) na secção [N] do ficheiro de séries."},
    };
    for (const TCase& c : cases) {
        TATSeriesFileRecords out;
        try {
            TATSeriesIni::ToRecords(TATSeriesIni::Parse(c.Text), 1, 0, out);
            // Reached only when nothing was thrown. Without it, a bad value that was accepted
            // would go unnoticed here.
            ADD_FAILURE() << c.Name << ": no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message)) << c.Name;
        }
        // In the first case [A] is valid and comes before [Bad], yet it is not added either: one
        // bad section keeps the whole file out.
        EXPECT_EQ(out.List.Count(), 0) << c.Name;
    }
}

TEST(ATSeriesRules, TheListKeepsTheClubCompanyAndState) {
    // Owns the rows. The plain pointers taken from it stay valid while the vector grows, because
    // only the owning pointers move, not the records.
    std::vector<std::unique_ptr<TDocATSeriesView>> own;
    auto add = [&own](int aStatus, bool aSupplier, int aClub = 1, int aCompany = 1) {
        own.push_back(AtRulesRow(aStatus, aSupplier, aClub, aCompany));
        return own.back().get();
    };
    TDocATSeriesView* pending = add(0, false);
    TDocATSeriesView* active = add(1, false);
    TDocATSeriesView* cancelled = add(2, false);
    TDocATSeriesView* finished = add(3, false);
    // No pointer is kept for this row and the next one: they must not turn up in any result,
    // although their status would fit the first filter.
    add(1, false, 2);     // another club
    add(1, false, 1, 9);  // another company
    TDocATSeriesView* supplier = add(1, true);
    std::vector<TDocATSeriesView*> all;
    for (auto& r : own) all.push_back(r.get());
    using VM = TViewModelDocumentATSeriesSearch;
    // Filtering for active also keeps the pending series, status 0 next to 1, and customer and
    // supplier rows alike. The order of the input is kept. The other states below match only
    // themselves.
    EXPECT_EQ(VM::FilterSeries(all, 1, 1, 1), (std::vector<TDocATSeriesView*>{pending, active, supplier}));
    EXPECT_EQ(VM::FilterSeries(all, 2, 1, 1), (std::vector<TDocATSeriesView*>{cancelled}));
    EXPECT_EQ(VM::FilterSeries(all, 3, 1, 1), (std::vector<TDocATSeriesView*>{finished}));
    EXPECT_TRUE(VM::FilterSeries({}, 1, 1, 1).empty());
}

TEST(ATSeriesRules, HeaderRowsGoBeforeEachKindAndTheTitleCountsSeriesOnly) {
    using VM = TViewModelDocumentATSeriesSearch;
    auto c1 = AtRulesRow(1, false), c2 = AtRulesRow(0, false), s1 = AtRulesRow(1, true);
    // Headers are ordinary records owned by the caller; their negative status, -1 for customers
    // and -2 for suppliers, sets them apart from series.
    TDocATSeriesView customerHeader, supplierHeader;
    customerHeader.SetSeriesStatusId(-1);
    supplierHeader.SetSeriesStatusId(-2);
    struct TCase {
        const char* Name;
        std::vector<TDocATSeriesView*> Rows;
        int Index1, Index2, Size;
    } cases[] = {
        {"both kinds", {c1.get(), c2.get(), s1.get()}, 0, 3, 5},
        {"only supplier series", {s1.get()}, -1, 0, 2},
        {"only customer series", {c1.get()}, 0, -1, 2},
        {"none", {}, -1, -1, 0},
    };
    for (TCase& c : cases) {
        // 99 is no valid result, so a -1 for a missing header must really have been written.
        int i1 = 99, i2 = 99;
        // Changes the row vector in place, which is why the loop takes its cases by non-const
        // reference. With two customer rows and one supplier row, the headers land at 0 and 3: the
        // second index already counts the first header. A kind without rows gets no header.
        VM::InsertHeaders(c.Rows, &customerHeader, &supplierHeader, i1, i2);
        EXPECT_EQ(i1, c.Index1) << c.Name;
        EXPECT_EQ(i2, c.Index2) << c.Name;
        // ASSERT, because the indexing below relies on the size.
        ASSERT_EQ(int(c.Rows.size()), c.Size) << c.Name;
        if (i1 >= 0) {
            EXPECT_EQ(c.Rows[size_t(i1)], &customerHeader) << c.Name;
        }
        if (i2 >= 0) {
            EXPECT_EQ(c.Rows[size_t(i2)], &supplierHeader) << c.Name;
        }
        // The title gets the row count and the number of headers: 5 rows with 2 headers read "3
        // Documentos/Séries".
        EXPECT_EQ(VM::TitleText(c.Size, (i1 >= 0) + (i2 >= 0)), QStringLiteral("%1 Documentos/Séries").arg(c.Size - (i1 >= 0) - (i2 >= 0)))
            << c.Name;
    }
    EXPECT_EQ(VM::TitleText(0, 0), QStringLiteral("0 Documentos/Séries"));
    EXPECT_EQ(VM::StatusText(-1), QStringLiteral("Documentos a Clientes"));
    EXPECT_EQ(VM::StatusText(-2), QStringLiteral("Documentos de Fornecedores"));
    // An unknown negative status gives an empty text rather than one of the two headings.
    EXPECT_EQ(VM::StatusText(-3), QString());
    EXPECT_EQ(VM::StatusText(0), QStringLiteral("Pendente"));
    EXPECT_EQ(VM::DateText(TDateTime()), QStringLiteral("-"));
    EXPECT_EQ(VM::DateText(TDateTime::FromDate(2026, 3, 4)), QStringLiteral("04-03-2026"));
}

// Customer rows open the editor whatever their listed state, while supplier rows ask a question
// whose verb depends on it: an active series can be finished, the others started. Header rows
// offer nothing.
TEST(ATSeriesRules, ActionsPerKindAndState) {
    using VM = TViewModelDocumentATSeriesSearch;
    struct TCase {
        int Status;
        bool Supplier;
        const char* Text;
        VM::TRowAction Action;
    } cases[] = {
        {0, false, "Editar", VM::TRowAction::OpenEditor},   {1, false, "Editar", VM::TRowAction::OpenEditor},
        {3, false, "Editar", VM::TRowAction::OpenEditor},   {0, true, "Iniciar", VM::TRowAction::SupplierQuestion},
        {1, true, "Finalizar", VM::TRowAction::SupplierQuestion}, {2, true, "Iniciar", VM::TRowAction::SupplierQuestion},
        {3, true, "Iniciar", VM::TRowAction::SupplierQuestion},   {-1, false, "", VM::TRowAction::None},
        {-2, true, "", VM::TRowAction::None},
    };
    for (const TCase& c : cases) {
        const auto row = AtRulesRow(c.Status, c.Supplier);
        EXPECT_EQ(VM::ActionText(*row), QString::fromUtf8(c.Text)) << c.Status << c.Supplier;
        EXPECT_EQ(VM::RowAction(*row), c.Action) << c.Status << c.Supplier;
        // The link carries the record's id and wraps the action text in the given colour. Without
        // an action text there must be no markup at all, or a header row could be clicked.
        const QString html = VM::ActionHtml(*row, QStringLiteral("#1E88E5"));
        if (*c.Text)
            EXPECT_EQ(html, QStringLiteral("<a href=\"7\"><font color=\"#1E88E5\">%1</font></a>").arg(QString::fromUtf8(c.Text)));
        else
            EXPECT_TRUE(html.isEmpty()) << "a header row has no link";
    }
    // The question is built from the link's text: the capital stays in the title and is lowered
    // inside the sentence and on the button.
    const auto q = VM::SupplierQuestion(QStringLiteral("Finalizar"));
    EXPECT_EQ(q.Title, QStringLiteral("Finalizar série?"));
    EXPECT_EQ(q.Message, QStringLiteral("Quer mesmo finalizar a série?"));
    EXPECT_EQ(q.Button1, QStringLiteral("Sim, finalizar série"));
    // The argument is the status before the action. A series that was active has now been
    // finished; from 0, 2 or 3 it has been started.
    EXPECT_EQ(VM::SupplierDoneText(1), QStringLiteral("Série finalizada com sucesso"));
    for (int s : {0, 2, 3}) EXPECT_EQ(VM::SupplierDoneText(s), QStringLiteral("Série iniciada com sucesso"));
    // A blank message from the failed save gives way to the general text, so the user does not get
    // an empty error.
    EXPECT_EQ(VM::SaveFailedText(QStringLiteral("  ")), QStringLiteral("Ocorreu um erro na gravação!"));
}

TEST(ATSeriesRules, OnlyTheSupportLoginPassesTheGateWithoutAPortalLogin) {
    using VM = TViewModelDocumentATSeriesSearch;
    // User and password must both be there. Half a login counts as none, and only the flag in the
    // last argument makes up for it.
    EXPECT_TRUE(VM::PassesGate(QStringLiteral("u"), QStringLiteral("p"), false));
    EXPECT_FALSE(VM::PassesGate(QStringLiteral("u"), QString(), false));
    EXPECT_FALSE(VM::PassesGate(QString(), QStringLiteral("p"), false));
    EXPECT_FALSE(VM::PassesGate(QString(), QString(), false));
    EXPECT_TRUE(VM::PassesGate(QString(), QString(), true));
}

TEST(ATSeriesRules, TheEditorOffersTheOneActionItsStateAllows) {
    using VM = TViewModelDocumentATSeriesCRUD;
    struct TCase {
        const char* Name;
        int Status;
        int Last;
        // In order: the action (0 register, 1 finish, 2 cancel, -1 none), whether the button is
        // enabled, its text, whether the link is visible, whether it is enabled, and its text. A
        // cancelled or finished series keeps its link visible but disabled.
        TATSeriesEditorState State;
    } cases[] = {
        {"pending: register", 0, 0, {0, true, QStringLiteral("Registar"), false, false, QString()}},
        {"active with documents: finish", 1, 12, {1, false, QStringLiteral("Registar"), true, true, QStringLiteral("Finalizar Série")}},
        {"active without documents: cancel", 1, 0, {2, false, QStringLiteral("Registar"), true, true, QStringLiteral("Anular Série")}},
        {"cancelled: nothing", 2, 0, {-1, false, QStringLiteral("Registar"), true, false, QStringLiteral("Anular/Finalizar Série")}},
        {"finished: nothing", 3, 5, {-1, false, QStringLiteral("Registar"), true, false, QStringLiteral("Anular/Finalizar Série")}},
    };
    for (const TCase& c : cases) {
        // The last number is what separates the two active cases; everything else in their rows is
        // the same.
        const auto row = AtRulesRow(c.Status, false, 1, 1, c.Last);
        EXPECT_EQ(VM::StateOf(row.get()), c.State) << c.Name;
    }
    EXPECT_EQ(VM::StateOf(nullptr), TATSeriesEditorState{}) << "nothing without a record";
    EXPECT_EQ(VM::SubTitle(QStringLiteral("JFJ3KS2M")), QStringLiteral("Código de Validação: JFJ3KS2M"));
    // "0" is the stored code of an unregistered series, so it gives no subtitle, the same as an
    // empty code.
    EXPECT_EQ(VM::SubTitle(QStringLiteral("0")), QString());
    EXPECT_EQ(VM::SubTitle(QString()), QString());
    const auto q = VM::CancelQuestion(QStringLiteral("Anular Série"));
    EXPECT_EQ(q.Title, QStringLiteral("Anular Série?"));
    EXPECT_EQ(q.Message, QStringLiteral("Quer mesmo anular série?\r\nAtenção: esta operação é irreversível."));
    // The space at the end belongs to the button text, and the editor's own test expects it too.
    EXPECT_EQ(q.Button1, QStringLiteral("Sim, anular série "));
    EXPECT_EQ(VM::JustificationError(QStringLiteral("   ")), QStringLiteral("Insira um motivo pelo qual realiza esta operação."));
    EXPECT_EQ(VM::JustificationError(QString()), QStringLiteral("Insira um motivo pelo qual realiza esta operação."));
    // An empty result means that the justification is accepted; spaces around a real word do no
    // harm.
    EXPECT_TRUE(VM::JustificationError(QStringLiteral(" fim ")).isEmpty());
    EXPECT_EQ(VM::DoneText(TATSeriesActionType::atsatRegister), QStringLiteral("Série registada com sucesso"));
    EXPECT_EQ(VM::DoneText(TATSeriesActionType::atsatFinish), QStringLiteral("Série finalizada com sucesso"));
    EXPECT_EQ(VM::DoneText(TATSeriesActionType::atsatCancel), QStringLiteral("Série anulada com sucesso"));
    // Worded differently from SubTitle, which says "Código de Validação": this one is shown after
    // a successful save, the other when a record is opened.
    EXPECT_EQ(VM::DoneSubTitle(QStringLiteral("AB12")), QStringLiteral("Código Validação: AB12"));
}

}  // namespace
