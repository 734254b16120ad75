// Data protection: the consent tab on a person's record (offscreen), and the
// data-protection screen against the stand-in: the stated purpose, the data
// and history found, printing, and an anonymisation that leaves no personal
// field on the server and logs its reason.

#include "DataClientStandIn.h"
#include "SysMisc.h"
#include "MembersTestUtil.h"

#include "EntityDecor.h"
#include "ViewModel.Entity.h"
#include "Frame.EntityRGPD.h"
#include "Frame.MyDialog.h"
#include "Frame.EntitySearch.h"
#include "Frame.HeaderEntity.h"
#include "Frame.RGPD.h"
#include "Screen.Factory.h"
#include "Frame.ReportPreview.h"
#include "Grid.Export.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "ViewModel.Member.CRUD.h"
#include "ViewModel.RGPD.h"

#include "DB.Client.GDPRExport.h"
#include "DB.Client.GDPRLog.h"
#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QFile>
#include <QPageSize>
#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using MembersTest::TObserverSpy;
using MembersTest::TOutcome;
using MembersTest::InfoText;
using MembersTest::WaitForTasks;
using MembersTest::WaitUntil;

namespace {

// ---------------------------------------------------------------- consent tab

TEST(ConsentTab, NullUncheckedTouchedStoresZeroOrOneAnyOtherValueChecked) {
    TObserverSpy spy;
    TFrameEntityRGPD tab;
    tab.InitFrame(&spy, false);
    tab.resize(600, 420);
    tab.show();
    TMember m;
    m.SetName(QStringLiteral("Ana"));
    // A consent that was never given or refused is null, and it looks the same on screen as a
    // stored 0. That is why the checks below also ask HasValue on the record.
    tab.RefreshFrame(&m);
    EXPECT_FALSE(tab.chkDataProcessingAuth()->isChecked());
    EXPECT_FALSE(tab.chkMarketingPromotionsAuth()->isChecked());

    // The first click takes the consent from null to 1 and the second from 1 to 0. It does not go
    // back to null, so a refusal stays distinct from no answer.
    tab.chkDataProcessingAuth()->click();
    ASSERT_TRUE(m.DataProcessingAuth().HasValue());
    EXPECT_EQ(m.DataProcessingAuth().Value(), 1);
    tab.chkDataProcessingAuth()->click();
    ASSERT_TRUE(m.DataProcessingAuth().HasValue());
    EXPECT_EQ(m.DataProcessingAuth().Value(), 0);
    EXPECT_FALSE(m.MarketingPromotionsAuth().HasValue());  // untouched stays null
    EXPECT_GE(spy.Modified(), 2);

    TMember other;
    // Any stored value other than 0 shows as checked, here 2. Refreshing with another member must
    // also drop the state left by the first.
    other.SetMarketingPromotionsAuth(2);
    tab.RefreshFrame(&other);
    EXPECT_TRUE(tab.chkMarketingPromotionsAuth()->isChecked());
    EXPECT_FALSE(tab.chkDataProcessingAuth()->isChecked());

    // Earlier clicks have already been counted, so the typing is measured from here. Two keys must
    // give at least two notices; more are allowed.
    const int before = spy.Modified();
    QTest::keyClicks(tab.mmNote(), QStringLiteral("ab"));
    EXPECT_GE(spy.Modified(), before + 2);
    EXPECT_EQ(tab.ViewModel()->EntityDecor()->Note(), QStringLiteral("ab"));
}

TEST(ConsentTab, SupplierAndProspectVariants) {
    TObserverSpy spy;
    TFrameEntityRGPD supplier;
    // The second argument selects the supplier variant, which has its own consent text and hides
    // the marketing box and the hint. Nothing here is shown on screen, so the checks use
    // isVisibleTo; plain isVisible would be false for everything.
    supplier.InitFrame(&spy, true);
    EXPECT_EQ(supplier.chkDataProcessingAuth()->text(), QStringLiteral("Autoriza o tratamento de dados pessoais"));
    EXPECT_FALSE(supplier.chkMarketingPromotionsAuth()->isVisibleTo(&supplier));
    EXPECT_FALSE(supplier.btnHint()->isVisibleTo(&supplier));

    TFrameEntityRGPD prospect;
    // For a prospect the whole consent block is hidden and only the note remains.
    prospect.InitFrameForProspec(&spy, true);
    EXPECT_FALSE(prospect.lytConsents()->isVisibleTo(&prospect));
    EXPECT_TRUE(prospect.mmNote()->isVisibleTo(&prospect));

    TFrameEntityRGPD member;
    member.InitFrame(&spy, false);
    EXPECT_EQ(member.chkDataProcessingAuth()->text(), QStringLiteral("Aceita os Termos e Condições do Clube"));
    EXPECT_TRUE(member.btnHint()->isVisibleTo(&member));
}

TEST(ConsentTab, FollowsTheMemberEditorsViewModel) {
    TViewModelMemberCRUD vm;
    vm.NewMember();
    vm.Member()->SetDataProcessingAuth(1);
    TFrameEntityRGPD tab;
    // Here the tab gets the editor's view model instead of a record. ShowMember then reads the
    // consent from the member being edited, including values that were never saved.
    tab.SetMemberViewModel(&vm);
    tab.ShowMember();
    EXPECT_TRUE(tab.chkDataProcessingAuth()->isChecked());
}

// ---------------------------------------------------------------- data-protection screen

TEST(DataProtectionReport, PlaceholderPhotoGoesOnPaperOnlyAndTextsAreEscaped) {
    TViewModelRGPD vm;
    TMember m;
    m.SetName(QStringLiteral("Rui <Sem> Foto"));
    m.SetCustomCod(QStringLiteral("S09999"));
    vm.SetEntity(&m);
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    // The report is written into memory through the buffer. The flag is false here; the
    // consultation test passes true and gets A5 pages.
    ASSERT_TRUE(vm.WriteReportPdf(&buffer, false));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Writing the report must not leave a picture on a record that had none, or a later save could
    // store it.
    EXPECT_EQ(m.PhotoId(), nullptr);
    // The name is typed by people and goes into HTML, so its angle brackets must come out as
    // entities and not as a tag.
    EXPECT_TRUE(vm.ReportHtml().contains(QStringLiteral("Rui &lt;Sem&gt; Foto")));
    EXPECT_EQ(TViewModelRGPD::KindOf(&m), TRGPDKind::Member);
    EXPECT_EQ(TViewModelRGPD::KindOf(QStringLiteral("TSaleMan")), TRGPDKind::None);
}

class DataProtection : public DCTest::TStandInFixture {
protected:
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks());
        TStandInFixture::TearDown();
    }
    // The client belongs to the caller and stays in scope for as long as the member is used. An
    // unknown code gives null, which the tests assert against before going on.
    static TMember* Member(TDBClientMember& aClient, const char* aCode) {
        return aClient.GetByCustomerCode(QString::fromLatin1(aCode), true);
    }
};

// "RGPD Clientes" as the program opens it, no one chosen: the header's
// "PESQUISA POR NOME/CÓDIGO" finds a member by code as well as by name.
TEST_F(DataProtection, TheSearchFindsAMemberByCodeAndByName) {
    // The screen is made through the factory under its registered name, the way the program opens
    // it, and not constructed directly. The factory returns the base frame, hence the cast below.
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameRGPD"));
    ASSERT_NE(entry, nullptr);
    // Declared before the frame, so the frame is destroyed first. In the other order a container
    // that is its parent would delete it, and the unique_ptr would do so again.
    QWidget container;
    container.resize(1366, 768);
    TScreenHost host;
    host.Container = &container;
    TScreenArgs args;
    args.Set(QStringLiteral("EntityType"), QStringLiteral("TMember"));
    std::unique_ptr<TfrFrame> frame(entry->Make(host, args));
    auto* screen = dynamic_cast<TFrameRGPD*>(frame.get());
    ASSERT_NE(screen, nullptr);
    screen->resize(1366, 768);
    container.show();
    TFrameHeaderEntity* header = screen->frmHeaderEntity();
    TFrameEntitySearch* search = header->frmEntitySearch();
    struct TCase {
        const char* Typed;
        const char* Code;
    };
    TDBClientMember members;
    const TMember* third = Member(members, "S00003");
    ASSERT_NE(third, nullptr);
    // Keeps the words from 0 to 1, that is the first two: "Ana Maria Silva" would give "Ana
    // Maria". Other members may match this part of a name.
    const QString byName = third->Name().section(QLatin1Char(' '), 0, 1);
    // A code leads straight to the member, with no entry to pick. The second round starts with the
    // first member already on screen, so it also shows that a new search replaces the old choice.
    for (const TCase& c : {TCase{"S00004", "S00004"}, TCase{"S00002", "S00002"}}) {
        SCOPED_TRACE(c.Typed);
        header->btnSearchEntity->click();
        EXPECT_EQ(search->lblTitleHeader->text(), QStringLiteral("PESQUISA POR NOME/CÓDIGO"));
        // Lets the events queued by opening the search run before its box is filled.
        QCoreApplication::processEvents();
        search->edGetClients->setText(QString::fromLatin1(c.Typed));
        search->seGetClients->click();
        ASSERT_TRUE(WaitForTasks());
        EXPECT_TRUE(screen->lblCode()->text().contains(QString::fromLatin1(c.Code))) << screen->lblCode()->text().toStdString();
    }
    header->btnSearchEntity->click();
    QCoreApplication::processEvents();
    search->edGetClients->setText(byName);
    search->seGetClients->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_GT(search->lbMemberSearch->count(), 0);
    int row = -1;
    // The list can hold several people, so the row is found by the full name and then picked,
    // unlike a search by code.
    for (int i = 0; i < search->lbMemberSearch->count(); ++i)
        if (search->lbMemberSearch->item(i)->text() == third->Name()) row = i;
    ASSERT_GE(row, 0);
    search->PickItem(row);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(screen->lblCode()->text().contains(QStringLiteral("S00003")));
}

TEST_F(DataProtection, PurposeIsRequiredAndTheButtonsWaitForData) {
    TDBClientMember members;
    TMember* m = Member(members, "S00003");
    ASSERT_NE(m, nullptr);
    TFrameRGPD screen(nullptr, m, QStringLiteral("TMember"));
    screen.resize(1200, 700);
    screen.show();
    EXPECT_TRUE(screen.tcRGPD()->isEnabled());
    EXPECT_EQ(screen.lblName()->text(), TSysMisc::GetFirstLastName(m->Name()));
    // A chosen member is enough to enable the tabs, but these four actions work on the data found
    // and stay disabled until a search has brought some.
    for (QPushButton* b : {screen.btnAnonymize(), screen.btnPrint(), screen.btnExport(), screen.btnExportLog()})
        EXPECT_FALSE(b->isEnabled());

    // Spaces and line breaks alone count as no purpose. The message is there right after the call,
    // and the list stays empty once the tasks are done, so no data was fetched.
    screen.mmPurpose()->setPlainText(QStringLiteral("   \n  "));
    screen.SearchData();
    EXPECT_EQ(InfoText(screen), TViewModelRGPD::NoPurpose);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(screen.ViewModel()->GDPRExportList().size(), 0);

    // Without a person the screen still opens, but its tabs are disabled.
    TFrameRGPD empty(nullptr, nullptr, QStringLiteral("TMember"));
    EXPECT_FALSE(empty.tcRGPD()->isEnabled());
}

TEST_F(DataProtection, ConsultationListsTheDataAndLogsThePurpose) {
    TDBClientMember members;
    TMember* m = Member(members, "S00003");
    ASSERT_NE(m, nullptr);
    TFrameRGPD screen(nullptr, m, QStringLiteral("TMember"));
    screen.resize(1200, 700);
    screen.show();
    screen.mmPurpose()->setPlainText(QStringLiteral("Pedido do titular por email"));
    screen.SearchData();
    ASSERT_TRUE(WaitForTasks());
    const auto& rows = screen.ViewModel()->GDPRExportList();
    ASSERT_FALSE(rows.isEmpty());
    // Finds a field by name, because the order of the rows is not fixed here. A field that is
    // missing gives an empty string.
    auto value = [&](const QString& aField) {
        for (const TGDPRExport* r : rows)
            if (r->FieldName() == aField) return r->FieldValue();
        return QString();
    };
    EXPECT_EQ(value(QStringLiteral("Name")), m->Name());
    EXPECT_EQ(value(QStringLiteral("Email")), m->Email().ValueOrDefault());
    if (m->Birthday().HasValue()) {
        EXPECT_EQ(value(QStringLiteral("Birthday")), m->Birthday().Value().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy")));
    }
    // The consent is exported as a word and not as a number. Both answers are accepted, so the
    // test does not depend on what was seeded.
    EXPECT_TRUE(value(QStringLiteral("DataProcessingAuth")) == QStringLiteral("Sim") ||
                value(QStringLiteral("DataProcessingAuth")) == QStringLiteral("Não"));
    for (QPushButton* b : {screen.btnAnonymize(), screen.btnPrint(), screen.btnExport(), screen.btnExportLog()})
        EXPECT_TRUE(b->isEnabled());
    ASSERT_FALSE(screen.ViewModel()->GDPRLogList().isEmpty());
    // The history starts with the newest entry, so the first one must be the consultation just
    // made, with its purpose and the login of the user who made it.
    const TGDPRLog* last = screen.ViewModel()->GDPRLogList().first();
    EXPECT_EQ(last->UserReason().ValueOrDefault(), QStringLiteral("Pedido do titular por email"));
    EXPECT_EQ(screen.ViewModel()->Log()->DisplayText(0, 1), Login());

    // The A5 print of the report is a PDF with the person's name.
    const TPhoto* photoBefore = m->PhotoId();
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(screen.ViewModel()->WriteReportPdf(&buffer, true));
    buffer.close();
    QTemporaryDir dir;
    // The PDF was made in memory, but the document is loaded from a path, so the bytes go through
    // a temporary file first.
    const QString path = dir.filePath(QStringLiteral("r.pdf"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(pdf);
    out.close();
    QPdfDocument doc;
    ASSERT_EQ(doc.load(path), QPdfDocument::Error::None);
    // The A5 width of 148 mm is about 419.5 points, and rounding may move it a little, so a
    // difference of up to 2 points is accepted.
    EXPECT_NEAR(doc.pagePointSize(0).width(), QPageSize(QPageSize::A5).sizePoints().width(), 2.0);
    EXPECT_TRUE(doc.getAllText(0).text().contains(m->Name()));
    // Whatever picture went to paper, the record keeps its own.
    EXPECT_EQ(m->PhotoId(), photoBefore);

    // The preview option shows it on screen.
    screen.OpenPrint();
    EXPECT_TRUE(screen.gplPrint()->isVisible());
    // Printing takes two steps: OpenPrint shows the options and ConfirmPrint acts on them. The
    // preview frame is checked right after the second, with no wait for tasks.
    screen.ConfirmPrint();
    ASSERT_NE(screen.frmReportPreview(), nullptr);
    EXPECT_EQ(screen.frmReportPreview()->Document()->status(), QPdfDocument::Status::Ready);

    // The history's export writes the history, with cells a spreadsheet would run made plain text.
    const QString csv = dir.filePath(QStringLiteral("h.csv"));
    // The save dialog is replaced for the whole program and not just for this screen, so it is put
    // back right after the export; otherwise later tests would write to this path.
    TGridExport::SetSaveDialog([csv](QWidget*, const QString&, const QString&) { return csv; });
    screen.ExportLog();
    TGridExport::SetSaveDialog(nullptr);
    QFile written(csv);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Justificação")));
    EXPECT_TRUE(text.contains(QStringLiteral("Pedido do titular por email")));
}

TEST_F(DataProtection, AnonymisationNeedsReasonAndTickThenLeavesNoPersonalField) {
    TDBClientMember members;
    TMember* m = Member(members, "S00004");
    ASSERT_NE(m, nullptr);
    // Id and name are copied now, because the anonymisation may change the record behind m and the
    // checks below need the old values.
    const qint32 id = qint32(m->Id());
    const QString name = m->Name();
    TFrameRGPD screen(nullptr, m, QStringLiteral("TMember"));
    screen.resize(1200, 700);
    screen.show();
    screen.mmPurpose()->setPlainText(QStringLiteral("Direito ao esquecimento"));
    screen.SearchData();
    ASSERT_TRUE(WaitForTasks());

    screen.OpenAnonymize();
    EXPECT_TRUE(screen.gplAnonymize()->isVisible());
    // The reason starts with the purpose of the consultation, but the tick starts off, so
    // confirming always takes a deliberate step.
    EXPECT_EQ(screen.mmAnonymizeReason()->toPlainText(), QStringLiteral("Direito ao esquecimento"));
    EXPECT_FALSE(screen.chkContinue()->isChecked());
    // Each attempt leaves one condition unmet: first a reason without the tick, then the tick with
    // a blank reason. Each message is closed before the next attempt.
    screen.ConfirmAnonymize();
    EXPECT_EQ(InfoText(screen), TViewModelRGPD::NoTick);
    screen.AutoHideDialog();
    screen.mmAnonymizeReason()->setPlainText(QStringLiteral("  "));
    screen.chkContinue()->setChecked(true);
    screen.ConfirmAnonymize();
    EXPECT_EQ(InfoText(screen), TViewModelRGPD::NoReason);
    screen.AutoHideDialog();

    screen.mmAnonymizeReason()->setPlainText(QStringLiteral("Pedido escrito do titular"));
    screen.ConfirmAnonymize();
    // Checked before the wait, because this is the state while the request is still running.
    EXPECT_TRUE(screen.ViewModel()->IsAnonymizing());
    EXPECT_TRUE(screen.IsLoadingData());  // the tab cannot close meanwhile
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(WaitUntil([&] { return InfoText(screen) == TViewModelRGPD::Anonymized; }));
    EXPECT_FALSE(screen.gplAnonymize()->isVisible());
    EXPECT_NE(screen.lblName()->text(), name);

    // A new client reads the member again, so the checks see what the server stored and not the
    // objects that the screen already holds.
    TDBClientMember again;
    const TMember* after = again.Get(id, true);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after->Name(), name);
    EXPECT_EQ(after->Anonymized(), 1);
    for (const auto* v : {&after->Email(), &after->CellPhone(), &after->Phone(), &after->TaxPayerNumber(), &after->IBAN(),
                          &after->IdentityCard(), &after->Name2()})
        EXPECT_TRUE(v->ValueOrDefault().isEmpty()) << v->ValueOrDefault().toStdString();
    EXPECT_FALSE(after->Birthday().HasValue());
    EXPECT_EQ(after->PhotoId(), nullptr);
    // The address may be gone altogether or kept without its detail; both are accepted.
    if (after->AddressIdBi()) {
        EXPECT_TRUE(after->AddressIdBi()->AddressDetail().ValueOrDefault().isEmpty());
    }

    TDBClientGDPRLog logs;
    const auto log = logs.GetByEntity(id);
    ASSERT_TRUE(log);
    bool reasonLogged = false;
    // The consultation logged its own purpose, "Direito ao esquecimento", for the same person. The
    // entry must therefore have type 2 and the reason typed in the dialog, which differs from that
    // purpose.
    for (const TGDPRLog* l : *log)
        reasonLogged |= l->GDPRLogTypeId() == 2 && l->UserReason().ValueOrDefault() == QStringLiteral("Pedido escrito do titular");
    EXPECT_TRUE(reasonLogged);
}

TEST_F(DataProtection, ServerRefusesAnEmptyPurposeOrReasonAndAnotherKind) {
    TDBClientMember members;
    TMember* m = Member(members, "S00002");
    ASSERT_NE(m, nullptr);
    TDBClientGDPRExport client;
    // The server refuses in two ways. An export with a blank purpose throws, and so does a trainer
    // export for a member's id, although its purpose is filled in. The anonymisation below instead
    // returns a result with Success false.
    EXPECT_ANY_THROW(client.GetExportMemberData(qint32(m->Id()), QStringLiteral("  ")));
    EXPECT_ANY_THROW(client.GetExportTrainerData(qint32(m->Id()), QStringLiteral("Consulta")));
    const auto refused = client.AnonymizeMemberData(qint32(m->Id()), QStringLiteral(" "));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->Success());
    // Read again through a new client, the name must be unchanged, so the refused call did not
    // alter it on the server.
    TDBClientMember again;
    EXPECT_EQ(again.Get(qint32(m->Id()), false)->Name(), m->Name());
}

}  // namespace
