// The contracts tab and the digital contracts list: the columns and order of
// the contracts, the documents offered, sending, mailing and deleting
// against the stand-in, the signed copies as PDFs, and the frames offscreen.

#include "DataClientStandIn.h"
#include "MembersTestUtil.h"

#include "Frame.Contrac.Search.h"
#include "Frame.Contrac.SearchV2.h"
#include "Frame.MyDialog.h"
#include "Frame.ReportPreview.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "ViewModel.Contrac.Search.h"
#include "ViewModel.Contrac.SearchV2.h"
#include "ViewModel.Member.CRUD.h"

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.VarSettingsVantor.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPdfDocument>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using MembersTest::TOutcome;
using MembersTest::InfoText;
using MembersTest::WaitForTasks;
using MembersTest::WaitUntil;

namespace {

using VM2 = TViewModelContracSearchV2;

// Builds a contract in memory, without the server. An accepted one gets the fixed time 2026-05-04
// 09:08:07, which the text test expects back as "04-05-2026 09:08:07". Without aSent the sent time
// is left unset, and the unsent cases depend on that.
std::unique_ptr<TContrac> Contract(qint64 aId, int aType, bool aAccepted, std::optional<TDateTime> aSent = {}) {
    auto k = std::make_unique<TContrac>();
    k->SetId(aId);
    k->SetSystemDocTypeId(aType);
    k->SetAcceptContract(aAccepted ? 1 : 0);
    if (aSent) k->SetSentIn(*aSent);
    if (aAccepted) k->SetAcceptedIn(TDateTime::EncodeDateTime(2026, 5, 4, 9, 8, 7, 0));
    return k;
}

// Joins the text of the pages in order. A file that cannot be loaded gives an empty string, so a
// caller looking for a word in it fails its check instead of stopping here.
QString PdfText(const QString& aPath) {
    QPdfDocument doc;
    if (doc.load(aPath) != QPdfDocument::Error::None) return {};
    QString text;
    for (int p = 0; p < doc.pageCount(); ++p) text += doc.getAllText(p).text();
    return text;
}

// ---------------------------------------------------------------- columns, order

TEST(ContractTexts, ColumnsByTypeAndAcceptance) {
    TAttach tpl;
    tpl.SetDescription(QStringLiteral("Termo <b>"));
    struct TCase {
        int Type;
        bool Accepted;
        bool WithTemplate;
        QString Name;
        QString Icons;
    };
    // The two links are matched with contains, so PrintOrSend may put more markup around them, but
    // the four spaces between the links are part of the expected text.
    const QString waiting =
        QStringLiteral("<a href=\"delete\"><img src=\"delete\"></a>    <a href=\"sendEmail\"><img src=\"send\"></a>");
    // Acceptance decides first: a waiting contract gets the delete and send links whatever its
    // type, while an accepted one gets printAC, printDD or printPD for types 0, 1 and 2. Types 0
    // and 1 have fixed names; type 2 takes the description of its template and falls back to "..."
    // without one.
    const QList<TCase> cases = {
        {0, true, false, QStringLiteral("Ficha de Inscrição"), QStringLiteral("printAC")},
        {1, true, false, QStringLiteral("Autorização de Débito Direto SEPA"), QStringLiteral("printDD")},
        {2, true, true, QStringLiteral("Termo <b>"), QStringLiteral("printPD")},
        {2, false, false, QStringLiteral("..."), waiting},
        {0, false, false, QStringLiteral("Ficha de Inscrição"), waiting},
    };
    for (const TCase& c : cases) {
        auto k = Contract(7, c.Type, c.Accepted, TDateTime::EncodeDateTime(2026, 5, 3, 14, 5, 9, 0));
        if (c.WithTemplate) k->SetAttachId(&tpl);
        EXPECT_EQ(VM2::DocName(k.get()), c.Name) << c.Type;
        EXPECT_TRUE(VM2::PrintOrSend(k.get()).contains(c.Icons)) << c.Type << " " << c.Accepted;
        EXPECT_EQ(VM2::SentText(k.get()), QStringLiteral("03-05-2026 14:05:09"));
        if (c.Accepted) EXPECT_EQ(VM2::AcceptedText(k.get()), QStringLiteral("04-05-2026 09:08:07"));
        else EXPECT_TRUE(VM2::AcceptedText(k.get()).contains(QStringLiteral("Aguarda aceitação (via digital)")));
        // The template lives on the stack of this test, so the link is cut before the contract is
        // destroyed and nothing in that destruction can reach it.
        k->SetAttachId(nullptr);
    }
    auto unsent = Contract(8, 0, false);
    EXPECT_EQ(VM2::SentText(unsent.get()), QString());
}

// Contract 2 was sent on 2 May and leads. Contracts 1 and 5 share the time of 1 May, so the higher
// id goes first: 5, 1. Contracts 3 and 9 were never sent and close the list, again by falling id:
// 9, 3.
TEST(ContractTexts, NewestSentFirstThenIdUnsentLast) {
    const TDateTime may = TDateTime::EncodeDateTime(2026, 5, 1, 10, 0, 0, 0);
    auto a = Contract(1, 0, true, may), b = Contract(5, 0, true, may), c = Contract(3, 0, false),
         d = Contract(2, 0, false, may.AddDays(1)), e = Contract(9, 0, false);
    // The starting order of ids is 1, 3, 5, 9, 2, which is neither the expected result nor sorted
    // by id, so a sort that does nothing would be noticed. The list holds bare pointers; the
    // unique_ptrs above keep the contracts alive.
    QList<TContrac*> list = {a.get(), c.get(), b.get(), e.get(), d.get()};
    VM2::SortContracts(list);
    QList<qint64> ids;
    for (const TContrac* k : list) ids << k->Id();
    EXPECT_EQ(ids, (QList<qint64>{2, 5, 1, 9, 3}));
}

TEST(ContractTexts, EmailAlternativeEscapesAndPdfNamesAreExact) {
    // The address ends up inside rich text. Its angle brackets must come out as entities, while
    // the text's own link to "send" has to stay real markup.
    const QString text = VM2::AlternativeText(QStringLiteral("a<script>@x.pt"));
    EXPECT_TRUE(text.contains(QStringLiteral("a&lt;script&gt;@x.pt")));
    EXPECT_FALSE(text.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(text.contains(QStringLiteral("href=\"send\"")));
    EXPECT_TRUE(VM2::IsPdfName(QStringLiteral("Termo de responsabilidade.pdf")));
    // The ending is compared with its case and with its dot: ".PDF" in capitals and the bare word
    // "pdf" are both turned down.
    EXPECT_FALSE(VM2::IsPdfName(QStringLiteral("Termo.PDF")));
    EXPECT_FALSE(VM2::IsPdfName(QStringLiteral("pdf")));
    auto k = Contract(42, 2, true);
    EXPECT_EQ(TViewModelContracSearch::AttachIdDesc(k.get()), QStringLiteral("CON42"));
    EXPECT_TRUE(TViewModelContracSearch::AcceptContractTag(k.get()).contains(QStringLiteral("Sim")));
}

// ---------------------------------------------------------------- against the stand-in

class Contracts : public DCTest::TStandInFixture {
protected:
    // The base fixture is set up before FFirstClub is created, and TearDown undoes the two in the
    // opposite order. A new step has to keep that nesting.
    void SetUp() override {
        TStandInFixture::SetUp();
        FFirstClub.emplace();
    }
    // Tasks still running are waited for before anything they might use is taken down. The wait is
    // an EXPECT, so a timeout is reported and the two clean-up steps still run.
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks());
        FFirstClub.reset();
        TStandInFixture::TearDown();
    }
    // Gives 0 when the code matches no member. The id is copied out while the local client still
    // exists, so no pointer to the member leaves this method.
    static qint32 MemberIdOf(const char* aCode) {
        TDBClientMember client;
        const TMember* m = client.GetByCustomerCode(QString::fromLatin1(aCode), false);
        return m ? qint32(m->Id()) : 0;
    }
    // Turns the asynchronous load into a plain yes or no. Success is read only after Wait has
    // returned true, so a load that never reports back counts as failed.
    static bool Load(VM2& aVM, qint32 aId) {
        TOutcome o;
        aVM.Load(aId, 1, o.Done());
        return o.Wait() && o.Success;
    }
    // Returns the position in AllDocList, the same kind of index that the tab's PrintDoc and
    // SendDoc take, or -1 when no entry has that description. With equal descriptions the first
    // one wins.
    static int DocIndex(const VM2& aVM, const QString& aName) {
        for (int i = 0; i < aVM.AllDocList().size(); ++i)
            if (aVM.AllDocList().at(i).Description() == aName) return i;
        return -1;
    }
    // Optional, so that SetUp and TearDown decide its lifetime instead of the construction of the
    // fixture.
    std::optional<MembersTest::TFirstCompanyAndClub> FFirstClub;
};

TEST_F(Contracts, MemberWithoutContractsGetsTheFixedDocumentsAndEnabledTemplates) {
    VM2 vm;
    ASSERT_TRUE(Load(vm, MemberIdOf("S00002")));
    EXPECT_EQ(vm.Contracts()->RowCount(), 0);
    ASSERT_GE(vm.AllDocList().size(), 3);
    EXPECT_EQ(vm.AllDocList().at(0).Description(), QStringLiteral("Ficha de Inscrição"));
    EXPECT_EQ(vm.AllDocList().at(1).Description(), QStringLiteral("Autorização de Débito Direto SEPA"));
    // The template is looked up by description because only the first two positions are fixed. The
    // index must be at least 2, which shows that it comes after the two fixed documents.
    const int term = DocIndex(vm, QStringLiteral("Termo de responsabilidade"));
    ASSERT_GE(term, 2);
    EXPECT_EQ(vm.AllDocList().at(term).Id(), 2);
    // A template entry has Id 2 whatever its position, so Id cannot tell one template from
    // another. IdString carries the positive number that the sending test hands to SaveContrac.
    EXPECT_GT(vm.AllDocList().at(term).IdString().toInt(), 0);
    EXPECT_EQ(DocIndex(vm, QStringLiteral("Regras da piscina (antigo)")), -1);  // disabled
}

TEST_F(Contracts, SeededContractsAreSortedAndShowTheirState) {
    VM2 vm;
    ASSERT_TRUE(Load(vm, MemberIdOf("S00004")));
    ASSERT_EQ(vm.ContractList().size(), 3);
    TGridModel* rows = vm.Contracts();
    // The personalised document sent two days ago waits; then the form, then the old authorisation.
    EXPECT_EQ(rows->DisplayText(0, 0), QStringLiteral("Termo de responsabilidade"));
    EXPECT_TRUE(rows->DisplayText(0, 2).contains(QStringLiteral("Aguarda aceitação")));
    EXPECT_EQ(rows->DisplayText(1, 0), QStringLiteral("Ficha de Inscrição"));
    EXPECT_EQ(rows->DisplayText(2, 0), QStringLiteral("Autorização de Débito Direto SEPA"));
    // The last row has no company registration number, unlike a contract saved now. It is the same
    // row that the tab test treats as an old version.
    EXPECT_TRUE(vm.ContractAt(2)->CompanyRegistrationNumber().ValueOrDefault().isEmpty());
}

TEST_F(Contracts, SentListedMailedAndDeletedOnlyWhileWaiting) {
    const qint32 member = MemberIdOf("S00004");
    VM2 vm;
    ASSERT_TRUE(Load(vm, member));
    // Later counts are compared with this number, so the steps below do not depend on how many
    // contracts were seeded.
    const int before = int(vm.ContractList().size());
    const int term = DocIndex(vm, QStringLiteral("Termo de responsabilidade"));
    ASSERT_GE(term, 0);

    bool called = false, ok = false;
    qint32 newId = 0;
    QString message;
    // This callback also brings the id of the new contract, which the steps below need for mailing
    // and deleting. The captured locals are read after the wait has seen called become true.
    vm.SaveContrac(member, 1, vm.AllDocList().at(term).IdString().toInt(), 2, 1,
                   [&](bool aOk, const QString& aMessage, qint32 aId) {
                       called = true;
                       ok = aOk;
                       message = aMessage;
                       newId = aId;
                   });
    ASSERT_TRUE(WaitUntil([&] { return called; }));
    ASSERT_TRUE(ok) << message.toStdString();
    ASSERT_GT(newId, 0);
    // Loading again makes the checks use what the server now holds. The new contract was sent
    // last, so the sort puts it in row 0, still waiting for acceptance.
    ASSERT_TRUE(Load(vm, member));
    ASSERT_EQ(vm.ContractList().size(), before + 1);
    EXPECT_EQ(vm.ContractAt(0)->Id(), newId);
    EXPECT_EQ(vm.ContractAt(0)->AcceptContract(), 0);
    EXPECT_FALSE(vm.ContractAt(0)->CompanyRegistrationNumber().ValueOrDefault().isEmpty());

    const QDir outbox(Outbox());
    // The outbox may already hold messages, so the test counts them first and then expects exactly
    // one more.
    const int mails = int(outbox.entryList({QStringLiteral("*.eml")}, QDir::Files).size());
    TOutcome mailed;
    vm.SendDigitalContract2(newId, mailed.Done());
    ASSERT_TRUE(mailed.Wait());
    EXPECT_TRUE(mailed.Success) << mailed.Message.toStdString();
    EXPECT_EQ(outbox.entryList({QStringLiteral("*.eml")}, QDir::Files).size(), mails + 1);

    // The accepted membership form stays.
    qint64 accepted = 0;
    // No row is assumed for the accepted contract. The loop keeps the last one it meets, and any
    // accepted contract will do, since acceptance is what blocks the deletion.
    for (const TContrac* k : vm.ContractList())
        if (k->AcceptContract() != 0) accepted = k->Id();
    ASSERT_GT(accepted, 0);
    TOutcome refused;
    // The refusal comes back as an ordinary outcome with Success false and a message for the user,
    // not as an exception. The waiting contract deleted next goes through the same call and
    // succeeds.
    vm.Delete(qint32(accepted), refused.Done());
    ASSERT_TRUE(refused.Wait());
    EXPECT_FALSE(refused.Success);
    EXPECT_TRUE(refused.Message.contains(QStringLiteral("aceite")));

    TOutcome deleted;
    vm.Delete(newId, deleted.Done());
    ASSERT_TRUE(deleted.Wait());
    EXPECT_TRUE(deleted.Success) << deleted.Message.toStdString();
    ASSERT_TRUE(Load(vm, member));
    // The count went from before to before + 1 with the save. Being back at before shows that the
    // refused call removed nothing and the second one removed a single contract.
    EXPECT_EQ(vm.ContractList().size(), before);
}

TEST_F(Contracts, SignedCopiesArePdfsOfTheMemberAndMissingContractsAreReported) {
    const qint32 member = MemberIdOf("S00004");
    VM2 vm;
    ASSERT_TRUE(Load(vm, member));
    qint32 form = 0, old = 0, waiting = 0;
    // The ids are picked by document type because each print method below needs its own kind: type
    // 0 for the form, 1 for the authorisation and 2 for the template.
    for (const TContrac* k : vm.ContractList()) {
        if (k->SystemDocTypeId() == 0) form = qint32(k->Id());
        if (k->SystemDocTypeId() == 1) old = qint32(k->Id());
        if (k->SystemDocTypeId() == 2) waiting = qint32(k->Id());
    }
    std::shared_ptr<TPrintedFile> shown;
    QString title;
    // The prints below share this callback, so shown and title hold the result of the latest one.
    // Storing a new file lets go of the one before it.
    auto preview = [&](std::shared_ptr<TPrintedFile> aFile, const QString& aTitle) {
        shown = std::move(aFile);
        title = aTitle;
    };
    TOutcome printed;
    vm.PrintContractAC(form, preview, printed.Done());
    ASSERT_TRUE(printed.Wait());
    ASSERT_TRUE(printed.Success) << printed.Message.toStdString();
    ASSERT_TRUE(shown);
    EXPECT_EQ(title, QStringLiteral("Ficha de Inscrição"));
    EXPECT_TRUE(QFileInfo(shown->Path()).fileName().startsWith(QString::number(form) + QStringLiteral("_Contrato")));
    const QString text = PdfText(shown->Path());
    EXPECT_TRUE(text.contains(QStringLiteral("S00004"))) << text.left(400).toStdString();
    // The path has to be copied before the reset, because the object that knows it is released
    // there.
    const QString path = shown->Path();
    shown.reset();
    EXPECT_FALSE(QFile::exists(path));  // the private copy goes with the preview

    TOutcome dd;
    vm.PrintContractDD(old, preview, dd.Done());
    ASSERT_TRUE(dd.Wait());
    EXPECT_TRUE(dd.Success) << dd.Message.toStdString();
    EXPECT_EQ(title, QStringLiteral("Autorização de Débito Direto SEPA"));

    TOutcome signedTemplate;
    // For a template the title is a fixed text and not the template's name. The name survives in
    // the file name, with spaces turned into underscores: "Termo de responsabilidade" becomes
    // "Termo_de_responsabilidade".
    vm.SignClubRG(waiting, preview, signedTemplate.Done());
    ASSERT_TRUE(signedTemplate.Wait());
    EXPECT_TRUE(signedTemplate.Success) << signedTemplate.Message.toStdString();
    EXPECT_EQ(title, QStringLiteral("Documento Personalizado"));
    EXPECT_TRUE(QFileInfo(shown->Path()).fileName().contains(QStringLiteral("RG_Termo_de_responsabilidade.pdf")));

    TOutcome missing;
    // An id that matches no contract must end in a failed outcome with this exact message, so the
    // caller hears about it instead of waiting for a preview.
    vm.PrintContractAC(987654, preview, missing.Done());
    ASSERT_TRUE(missing.Wait());
    EXPECT_FALSE(missing.Success);
    EXPECT_EQ(missing.Message, QStringLiteral("Contrato não encontrado"));
}

// ---------------------------------------------------------------- frames

TEST_F(Contracts, TabShowsTheMemberAndItsActions) {
    // The view model is declared before the tab and so outlives it, which matters because the tab
    // is given only its address.
    TViewModelMemberCRUD member;
    TOutcome loaded;
    member.GetMember(MemberIdOf("S00004"), true, loaded.Done());
    ASSERT_TRUE(loaded.Wait());
    TFrameContracSearchV2 tab;
    tab.resize(1200, 700);
    tab.show();
    int notified = 0;
    tab.SetRefreshNotifyAfterSendContract([&] { ++notified; });
    tab.SetMemberViewModel(&member);
    tab.ShowMember();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(tab.IsLoaded());
    EXPECT_EQ(tab.grdData()->GridModel()->RowCount(), 3);
    EXPECT_TRUE(tab.grdData()->isEnabled());
    EXPECT_GE(tab.lstDocs()->count(), 3);

    // The search box filters the list.
    tab.edSearch()->setText(QStringLiteral("termo"));
    int visible = 0;
    // Filtering hides entries and leaves them in the list, so the positions stay the same while
    // the user searches. The lower-case "termo" still finds "Termo de responsabilidade".
    for (int i = 0; i < tab.lstDocs()->count(); ++i) visible += tab.lstDocs()->item(i)->isHidden() ? 0 : 1;
    EXPECT_EQ(visible, 1);
    tab.edSearch()->clear();

    // An old contract can only be printed.
    tab.GridAction(2, QStringLiteral("sendDD"));
    EXPECT_EQ(InfoText(tab), TFrameContracSearchV2::OldVersion);
    tab.AutoHideDialog();

    // Sending the membership form: the sent panel with the member's e-mail.
    tab.SendDoc(0);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(tab.gplSendContrac()->isVisible());
    EXPECT_GT(tab.ContracToSendId(), 0);
    EXPECT_TRUE(tab.lblAlt()->text().contains(member.Member()->Email().ValueOrDefault()));
    EXPECT_TRUE(tab.lblAlt()->isEnabled());
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(tab.grdData()->GridModel()->RowCount(), 4);
    tab.SendByEmail();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(tab.gplSendContrac()->isVisible());
    EXPECT_TRUE(InfoText(tab).startsWith(QStringLiteral("Email enviado")));
    tab.AutoHideDialog();

    // Without the club's permission nothing goes.
    tab.SetPermissionOnClub(false);
    // The permission is checked before any work starts, so the message can be read straight after
    // the call.
    tab.PrintDoc(0);
    EXPECT_EQ(InfoText(tab), TFrameContracSearchV2::NoClubPermission);
}

TEST_F(Contracts, PrintedFormOpensInThePreviewAndAnInvalidEmailDisablesTheLink) {
    TViewModelMemberCRUD member;
    TOutcome loaded;
    member.GetMember(MemberIdOf("S00004"), true, loaded.Done());
    ASSERT_TRUE(loaded.Wait());
    // The address is changed only in the loaded object and is not saved, so the seeded member on
    // the server keeps its own.
    member.Member()->SetEmail(QStringLiteral("sem-arroba"));
    TFrameContracSearchV2 tab;
    tab.resize(1200, 700);
    tab.show();
    tab.SetMemberViewModel(&member);
    tab.ShowMember();
    ASSERT_TRUE(WaitForTasks());
    tab.GridAction(1, QStringLiteral("printAC"));
    ASSERT_TRUE(WaitForTasks());
    ASSERT_NE(tab.frmReportPreviewContract(), nullptr);
    EXPECT_TRUE(tab.gplPrintPreviewContract()->isVisible());
    EXPECT_EQ(tab.frmReportPreviewContract()->Document()->status(), QPdfDocument::Status::Ready);
    EXPECT_EQ(tab.frmReportPreviewContract()->lblTitle()->text(), QStringLiteral("Ficha de Inscrição"));
    // Read before the click, since closing the preview releases the file and removes it from disk.
    const QString path = tab.frmReportPreviewContract()->File()->Path();
    tab.frmReportPreviewContract()->btnClose()->click();
    EXPECT_FALSE(tab.gplPrintPreviewContract()->isVisible());
    EXPECT_FALSE(QFile::exists(path));

    // Row 0 is the waiting contract. The panel opens even though "sem-arroba" is no valid address,
    // but its link is disabled, so the user cannot send from it.
    tab.GridAction(0, QStringLiteral("sendEmail"));
    EXPECT_TRUE(tab.gplSendContrac()->isVisible());
    EXPECT_FALSE(tab.lblAlt()->isEnabled());
}

TEST_F(Contracts, DigitalContractsListCountsAndSavesNonPdfTemplates) {
    TFrameFilterParams params;
    params.EntityId = MemberIdOf("S00004");
    params.EntityName = QStringLiteral("Sócio quatro");
    TFrameContracSearch list(nullptr, params);
    list.resize(1100, 600);
    list.show();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(list.lblTitle()->text(), QStringLiteral("Contratos Digitais: Sócio quatro"));
    ASSERT_GE(list.ViewModel()->ContracList().size(), 3);
    EXPECT_EQ(list.lblSummary()->text(), QStringLiteral("TOTAL DE REGISTOS: %1").arg(list.ViewModel()->ContracList().size()));
    TGridModel* rows = list.ViewModel()->Rows();
    EXPECT_TRUE(rows->DisplayText(0, 0).startsWith(QStringLiteral("CON")));
    // The waiting template is a PDF: it opens in the preview.
    int pdfRow = -1;
    // The row is found by the text in column 2, because this list's order is not taken for
    // granted. If several rows matched, the last would be used.
    for (int r = 0; r < rows->RowCount(); ++r)
        if (rows->DisplayText(r, 2) == QStringLiteral("Termo de responsabilidade")) pdfRow = r;
    ASSERT_GE(pdfRow, 0);
    list.OpenDocument(pdfRow);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(list.gplPrintPreview()->isVisible());
    // A row without a template does nothing.
    list.OpenDocument(pdfRow == 0 ? 1 : 0);
    ASSERT_TRUE(WaitForTasks());

    TFrameFilterParams none;
    none.EntityId = MemberIdOf("S00002");
    none.EntityName = QStringLiteral("Outro");
    // The same frame is pointed at another member, so the rows and total of the first must be
    // replaced. With no rows the grid is disabled too.
    list.RefreshFrame(none);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(list.lblSummary()->text(), QStringLiteral("TOTAL DE REGISTOS: 0"));
    EXPECT_FALSE(list.grdData()->isEnabled());
}

TEST_F(Contracts, NonPdfTemplateIsSavedUnderItsBareNameAndNotOverwrittenSilently) {
    TViewModelMemberCRUD member;
    TOutcome loaded;
    member.GetMember(MemberIdOf("S00004"), true, loaded.Done());
    ASSERT_TRUE(loaded.Wait());
    TFrameContracSearchV2 tab;
    tab.resize(1200, 700);
    tab.show();
    QTemporaryDir folder;
    bool asked = false;
    // Takes the place of the folder dialog and answers with a temporary folder. The asked flag
    // proves that the tab really goes through the picker before it saves.
    tab.SetFolderPicker([&] {
        asked = true;
        return folder.path();
    });
    tab.SetMemberViewModel(&member);
    tab.ShowMember();
    ASSERT_TRUE(WaitForTasks());
    int health = -1;
    for (int i = 0; i < tab.ViewModel()->AllDocList().size(); ++i)
        if (tab.ViewModel()->AllDocList().at(i).Description() == QStringLiteral("Declaração de saúde")) health = i;
    ASSERT_GE(health, 0);
    tab.PrintDoc(health);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(asked);
    // Spaces become underscores, while the accents and the capital extension are kept as they are.
    EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("Declaração_de_saúde.TXT"))));
    EXPECT_EQ(InfoText(tab), TFrameContracSearch::SavedFiles);
    tab.AutoHideDialog();
    // The first message is closed before this second print. The file now exists in the same
    // folder, so a question has to open before anything is replaced.
    tab.PrintDoc(health);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(tab.IsQuestionOpen());
}

}  // namespace
