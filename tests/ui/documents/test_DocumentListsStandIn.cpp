// The documents tab and the documents list against the stand-in server
// with the demo's history of documents (made here on the suite's small
// company, after the sales customers): receipts under their invoices, the
// server's balance, every filter, both reports, printing into a folder,
// and the list of a seeded month with and without its totals.

#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.DocumenDetail.h"
#include "Frame.DocumenSearch.h"
#include "Frame.EntityDocumen.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MyDialog.h"
#include "Frame.PrintDocumen.h"
#include "Frame.ReportPreview.h"
#include "Grid.Export.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lists.Ui.h"
#include "Screen.Factory.h"
#include "Server.DocumentHistory.h"
#include "Server.SalesKit.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Screen.Open.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.PopupLookupList.h"
#include "Sys.VarPermissions.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.DocumenSearch.h"
#include "ViewModel.EntityDocumen.h"

#include <QAbstractItemModelTester>
#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

namespace {

// Returns the message of the popup of that kind while it is open, and an empty string while it is
// closed. Dialog() is asked only once IsPopupOpen has said yes, so tests can use an empty result
// to mean that no such message is up.
QString DocListsPopup(const TfrFrame& aFrame, TfrFrame::TBasePopup aPopup) {
    return aFrame.IsPopupOpen(aPopup) ? aFrame.Dialog(aPopup)->MessageInfo() : QString();
}

class DocumentListsStandIn : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        // Static because the test framework builds a new fixture object for each test, so a member
        // would be false again every time. The history is added on the first SetUp of the process
        // and later tests work on the same rows, which is why a test that alters a document must
        // put it back.
        static bool seeded = false;
        if (!seeded) {
            seeded = true;
            RunOnServer([](TVantorService& s) {
                TServerStore& store = s.Store();
                // Customers and documents go in as one transaction, customers first.
                store.Begin();
                SalesKit::SeedSaleCustomers(store);
                DocumentHistory::SeedDocumentHistory(store);
                store.Commit();
            });
        }
        auto& settings = TSysVarSettingsVantor::GetInstance();
        // The three settings are read before the demo company and club are chosen and the POS
        // printer is switched off. Read any later, they would make TearDown restore the test's own
        // values.
        FClubId = settings.ClubId();
        FCompanyId = settings.CompanyId();
        FPos = settings.ActivePOSPrinter();
        FrameworkTest::UseDemoCompanyAndClub();
        settings.SetActivePOSPrinter(false);
        // The customer is found by its code because its id depends on the order of seeding. A code
        // that finds nothing converts to 0, so the assertion below stops the test before its body
        // runs; TearDown still runs.
        Holder = qint32(Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'V00002'")).toLongLong());
        ASSERT_GT(Holder, 0);
    }
    void TearDown() override {
        // Waits before anything is put back, so that a task still running does not finish against
        // settings that have already changed under it. It is an EXPECT, so the restoring below
        // goes on even when the wait fails.
        EXPECT_TRUE(WaitForTasks());
        // Denied roles and the save dialog are process-wide. Clearing them here covers a test that
        // set them and then left early on a failed assertion.
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        TGridExport::SetSaveDialog({});
        auto& settings = TSysVarSettingsVantor::GetInstance();
        settings.SetClubId(FClubId);
        settings.SetCompanyId(FCompanyId);
        settings.SetActivePOSPrinter(FPos);
        TStandInFixture::TearDown();
    }
    // The member editor of aId as the program makes it, in aContainer (its owner).
    static TFrameMemberCRUD* MemberEditor(QWidget& aContainer, qint32 aId) {
        // The editor is looked up by its registered name and made through the factory, the way the
        // screens are opened elsewhere in these tests. The result is null when the name is not
        // registered or when the screen made is of another type, so callers check it before use.
        const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameMemberCRUD"));
        EXPECT_NE(entry, nullptr);
        if (!entry) return nullptr;
        // The host keeps a pointer to this object and the editor outlives this call, so it is
        // static. It does nothing on purpose: the tests delete the editor themselves, and a
        // request to close must not delete it a second time.
        static struct TNoDestroy : iDestroyFrame {
            void DestroyFrame(QWidget*) override {}
        } destroy;
        TScreenHost host;
        host.Container = &aContainer;
        host.DestroyFrame = &destroy;
        host.SetTitle = [](const QString&) {};
        TMember record;
        record.SetId(aId);
        TScreenArgs args;
        args.SetRecord(&record);
        return dynamic_cast<TFrameMemberCRUD*>(entry->Make(host, args));
    }
    // Builds what RefreshFrame needs. Only the id varies; the name and the code label are fixed
    // texts, so they stay the same even when the id belongs to somebody else, as in the test of an
    // entity without documents.
    static TFrameEntityDocumen::TEntityInfo HolderInfo(qint32 aId) {
        TFrameEntityDocumen::TEntityInfo e;
        e.Id = aId;
        e.Name = QStringLiteral("Titular");
        e.CustomCod = QStringLiteral("Cliente: V00002");
        return e;
    }
    qint32 Holder = 0;
    int FClubId = 0, FCompanyId = 0;
    bool FPos = false;
};

// The rows a club filter shows once opened, as a click opens it, and
// whether its popup holds them with no empty room under the last one.
struct TClubFilterShown {
    QStringList Texts;
    int PopupHeight = 0;
    int RowsHeight = 0;
};

// Clicks the filter's button, waits for its rows, collects the texts of the visible ones and
// measures the popup against the height those rows need. When the button or its list is missing it
// records a failure and returns an empty result, which the caller's check for texts then reports
// too.
TClubFilterShown OpenClubFilter(TFrameSearchWithButtonAndPopup* aButton) {
    TClubFilterShown shown;
    auto* list = aButton && aButton->ffrmObjectSearch ? qobject_cast<TFrameSmallSearchForPopup*>(aButton->ffrmObjectSearch->LookupWidget())
                                                      : nullptr;
    EXPECT_NE(list, nullptr);
    if (!list) return shown;
    aButton->btnObjctId->click();
    EXPECT_TRUE(WaitForTasks());
    EXPECT_TRUE(aButton->IsSearching());
    int rows = 0;
    for (int i = 0; i < list->List()->model()->rowCount(); ++i) {
        // The list may keep rows in its model and hide them in the view. Those are neither seen
        // nor given room, so they count for neither the texts nor the expected height.
        if (list->List()->isRowHidden(i)) continue;
        ++rows;
        shown.Texts << list->List()->model()->index(i, 0).data().toString();
    }
    // Both heights are taken while the popup is still open, before EndSearch ends the search.
    shown.PopupHeight = aButton->pppObjectSearch()->height();
    // The expected height is the smaller of the filter's own limit and the height of the visible
    // rows. A short list must therefore end at its last row, while a list too long for the popup
    // must fill the limit and scroll.
    shown.RowsHeight = std::min(aButton->PopupHeight(), TFrameSmallSearchForPopup::PopupHeightOfRows(rows));
    aButton->EndSearch();
    return shown;
}

// The reception (denied a club) opens each club filter of the documents
// (the documents list, the AT series, a member's account export): each
// lists its clubs by name, "Todos" at most, no blank row, no club it is
// denied, and its popup ends at its last row.
TEST_F(DocumentListsStandIn, AClubLimitedLoginsClubFiltersHoldNoBlankAndNoDeniedClub) {
    SignInAs(QStringLiteral("rececao@demo.vantor"));
    QStringList permitted, denied;
    const qint64 last = Scalar(QStringLiteral("SELECT max(\"Id\") FROM \"Club\"")).toLongLong();
    // Walks the ids from 1 to the highest one. An id with no club gives an empty name and is
    // skipped, so gaps in the numbering do no harm. Each club found goes to one of the two lists
    // according to the signed-in user's permission.
    for (qint64 id = 1; id <= last; ++id) {
        const QString name = Scalar(QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = ?"), {id}).toString();
        if (name.isEmpty()) continue;
        (TSysVarPermissions::HasClubsUIPermission(qint32(id)) ? permitted : denied) << name;
    }
    // With no denied club, the check that none is shown would pass without testing anything.
    ASSERT_FALSE(denied.isEmpty()) << "the reception is denied a club";
    // An ASSERT inside this lambda leaves the lambda, not the test, so a filter that fails here
    // does not keep the following ones from being checked.
    auto check = [&](const TClubFilterShown& aShown) {
        ASSERT_FALSE(aShown.Texts.isEmpty());
        for (const QString& t : aShown.Texts) {
            EXPECT_FALSE(t.trimmed().isEmpty()) << aShown.Texts.join(QLatin1Char('|')).toStdString();
            EXPECT_FALSE(denied.contains(t)) << t.toStdString();
            EXPECT_TRUE(t == QStringLiteral("Todos") || permitted.contains(t)) << t.toStdString();
        }
        EXPECT_EQ(aShown.PopupHeight, aShown.RowsHeight) << "no empty room under " << aShown.Texts.join(QLatin1Char('|')).toStdString();
    };
    // Makes a screen with default arguments and hands its ownership to the caller. An unknown name
    // records a failure and gives null.
    auto make = [](const char* aScreen, QWidget& aHost) {
        const TScreenEntry* entry = TScreenFactory::Find(QString::fromLatin1(aScreen));
        EXPECT_NE(entry, nullptr) << aScreen;
        TScreenHost h;
        h.Container = &aHost;
        return entry ? std::unique_ptr<QWidget>(entry->Make(h, TScreenArgs())) : nullptr;
    };
    for (const char* screen : {"TFrameDocumenSearch", "TFrameDocumentATSeriesSearch"}) {
        SCOPED_TRACE(screen);
        QWidget host;
        host.resize(1366, 768);
        host.show();
        // Declared after its host, so it is destroyed first; a Qt widget deleted by its owner
        // leaves its parent's children, and the host does not delete it again.
        std::unique_ptr<QWidget> f = make(screen, host);
        ASSERT_NE(f, nullptr);
        f->resize(1366, 768);
        f->show();
        ASSERT_TRUE(WaitForTasks());
        check(OpenClubFilter(f->findChild<TFrameSearchWithButtonAndPopup*>(QStringLiteral("ffrmClub"))));
    }
    {
        SCOPED_TRACE("member's account export");
        QWidget container;
        container.resize(1366, 768);
        auto* editor = MemberEditor(container, Holder);
        ASSERT_NE(editor, nullptr);
        // Takes the editor over right after the null check. It comes after the container in this
        // scope and so is destroyed before it, also when a later assertion leaves the block.
        std::unique_ptr<TFrameMemberCRUD> owned(editor);
        container.show();
        // Two waits, because they end on different things: the first on the editor's own loading
        // flag, the second on the tasks still outstanding after it.
        ASSERT_TRUE(WaitUntil([editor] { return !editor->IsLoadingData(); }) && WaitForTasks());
        editor->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiCurrAcc);
        ASSERT_TRUE(WaitForTasks());
        QWidget* tab = editor->SubFrame(TFrameMemberCRUD::sfEntityDocumen);
        ASSERT_NE(tab, nullptr);
        auto* exportButton = tab->findChild<QAbstractButton*>(QStringLiteral("btnExport"));
        ASSERT_NE(exportButton, nullptr);
        exportButton->click();
        // The export dialog shows over the nearest widget that holds it whole: found from the window.
        check(OpenClubFilter(tab->window()->findChild<TFrameSearchWithButtonAndPopup*>(QStringLiteral("ffrmSmallSearchClub"))));
    }
}

}  // namespace

TEST_F(DocumentListsStandIn, TabListsReceiptsUnderTheirInvoicesWithTheServersBalance) {
    TViewModelEntityDocumen vm;
    // In this mode the tester ends the program on the first inconsistent row count, index or
    // signal of the model, so each load below also checks the model. It is declared after the view
    // model and goes before it.
    QAbstractItemModelTester tester(vm.Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    bool ok = false;
    // The flag starts false and is set by the callback, so the test fails both when the load
    // reports an error and when the callback never comes.
    vm.GetDocumentByEntity(Holder, TEntityDocumenStatus::edsAll, [&](bool aOk, const QString&) { ok = aOk; });
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(ok);
    const QList<TDocumentView*>& rows = vm.DocumentList();
    ASSERT_GT(rows.size(), 10);
    int receiptOverThree = 0;
    QHash<int, int> seen;
    for (int i = 0; i < rows.size(); ++i) {
        const TDocumentView* r = rows.at(i);
        if (!r->IsInvoice()) {
            // A receipt appears once under each invoice it settles, so the same document id can
            // turn up in several rows. Counting rows by id tells how many invoices a receipt
            // covers: one that pays three gives 3, the highest count expected below.
            ++seen[r->DocumenId()];
            continue;
        }
        EXPECT_NE(r->StatusId(), 1) << "the cancelled invoice is left out of P+V+L";
        // An invoice says how many payment rows follow it. With PayCount 2 at row 4, rows 5 and 6
        // must be receipts and row 7 an invoice again. An invoice without payments has PayCount 0,
        // so the next row must already be an invoice.
        for (int p = 1; p <= r->PayCount(); ++p) ASSERT_FALSE(rows.at(i + p)->IsInvoice());
        // The last invoice and its receipts end the list, so there is no next row to look at.
        if (i + r->PayCount() + 1 < rows.size()) {
            EXPECT_TRUE(rows.at(i + r->PayCount() + 1)->IsInvoice());
        }
    }
    for (int n : seen) receiptOverThree = qMax(receiptOverThree, n);
    EXPECT_EQ(receiptOverThree, 3);
    // Two months open (45 each) less a counter sale credited back (7.50).
    EXPECT_DOUBLE_EQ(vm.Balance(), 82.5);
    // The text for the screen uses a decimal comma and two decimals, unlike the number above.
    EXPECT_TRUE(vm.BalanceHtml().contains(QStringLiteral("82,50")));

    // A customer in credit: its balance in the negative colour.
    const qint32 inCredit = qint32(Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'V00005'")).toLongLong());
    // Starts at 0, which the expected -15 cannot be confused with if the callback never runs. The
    // same view model is used again, so its balance text must now follow this customer and no
    // longer the first one.
    double credit = 0;
    vm.GetBalanceByEntity(inCredit, [&](bool, double aBalance, const QString&) { credit = aBalance; });
    ASSERT_TRUE(WaitForTasks());
    EXPECT_DOUBLE_EQ(credit, -15.0);
    EXPECT_TRUE(vm.BalanceHtml().startsWith(QStringLiteral("<font color=\"#C70039\">")));

    // The callback is left empty because the result is read from the view model after the wait.
    // The list must not be empty, or the loop over its totals would check nothing.
    vm.GetDocumentByEntity(Holder, TEntityDocumenStatus::edsCanceled, {});
    ASSERT_TRUE(WaitForTasks());
    ASSERT_FALSE(vm.DocumentList().isEmpty());
    for (const TDocumentView* r : vm.DocumentList()) EXPECT_EQ(r->Total(), 0);
}

TEST_F(DocumentListsStandIn, TabFiltersTicksExportsAndPrintsIntoAFolder) {
    // A value no balance here has. It shows later that the tab really called back, also when the
    // balance it reports is 0.
    double title = -1;
    TFrameEntityDocumen tab(nullptr, [&](double aBalance) { title = aBalance; }, {}, {}, true, 500);
    tab.resize(1200, 700);
    tab.show();
    tab.RefreshFrame(HolderInfo(Holder));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_DOUBLE_EQ(title, 82.5);
    EXPECT_TRUE(tab.grdData()->isEnabled());
    EXPECT_TRUE(tab.lblBalanceTotalHtml()->text().contains(QStringLiteral("82,50")));
    // The number of rows of the first load, made without choosing a filter. The "All" filter, the
    // ticked count and the comparison with the paid documents are held against it.
    const int all = tab.ViewModel()->DocumentList().size();

    // Every state of the filter menu reloads.
    QHash<QString, int> counts;
    // "All" comes last on purpose: the button's caption and the ticking and printing that follow
    // rely on the full list being loaded again.
    for (const char* item : {"Pending", "Expired", "Paid", "Canceled", "All"}) {
        tab.btnFilter()->click();
        ASSERT_TRUE(tab.lytFilterMenu()->isVisible());
        // The menu entries are found by object name, the menu's name plus the state, as in
        // lytFilterMenuPaid. A renamed entry fails here with its state in the message.
        auto* b = tab.findChild<QAbstractButton*>(QStringLiteral("lytFilterMenu") + QString::fromLatin1(item));
        ASSERT_NE(b, nullptr) << item;
        b->click();
        ASSERT_TRUE(WaitForTasks());
        counts[QString::fromLatin1(item)] = tab.ViewModel()->DocumentList().size();
    }
    EXPECT_EQ(tab.btnFilter()->text(), QStringLiteral("P+V+L"));
    EXPECT_EQ(counts.value(QStringLiteral("All")), all);
    EXPECT_GT(counts.value(QStringLiteral("Paid")), 0);
    EXPECT_GE(counts.value(QStringLiteral("Pending")), 2);
    EXPECT_GE(counts.value(QStringLiteral("Expired")), 1);
    EXPECT_GE(counts.value(QStringLiteral("Canceled")), 1);
    EXPECT_LT(counts.value(QStringLiteral("Paid")), all);

    // Ticking through the header box: every row, then none.
    EXPECT_EQ(tab.btnDocumenAction()->text(), QStringLiteral("(0) Selecionados"));
    EXPECT_FALSE(tab.btnDocumenAction()->isEnabled());
    // The tick is set through the view model, and the button's caption must follow without a
    // reload. With 30 rows it would read "(30) Selecionados".
    tab.ViewModel()->SetAllTicked(true);
    EXPECT_EQ(tab.btnDocumenAction()->text(), QStringLiteral("(%1) Selecionados").arg(all));
    tab.ViewModel()->SetAllTicked(false);
    EXPECT_EQ(tab.btnDocumenAction()->text(), QStringLiteral("(0) Selecionados"));

    // Three documents into a folder: three files and the success message.
    TGridModel* model = tab.ViewModel()->Rows();
    // Column 0 holds the tick box. The check state role sets it as a click in the grid would, so
    // the count the button shows comes from the model itself.
    for (int r = 0; r < 3; ++r) model->setData(model->index(r, 0), Qt::Checked, Qt::CheckStateRole);
    ASSERT_EQ(tab.TickedCount(), 3);
    QTemporaryDir dir;
    int asked = 0;
    // An empty path means the user closed the folder dialog. The counter shows that the dialog was
    // really asked for, so the missing message below comes from the cancelling and not from a
    // click that did nothing.
    tab.SetFolderPicker([&] {
        ++asked;
        return QString();
    });
    tab.btnDocumenAction()->click();
    tab.findChild<QAbstractButton*>(QStringLiteral("lbiPrint"))->click();
    ASSERT_TRUE(WaitForTasks(30000));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(DocListsPopup(tab, TfrFrame::TBasePopup::Info).isEmpty()) << "cancelled: nothing printed";
    // The same three documents are still ticked after the cancelled attempt, so nothing is ticked
    // again before printing for real.
    tab.SetFolderPicker([&] { return dir.path(); });
    tab.btnDocumenAction()->click();
    tab.findChild<QAbstractButton*>(QStringLiteral("lbiPrint"))->click();
    ASSERT_TRUE(WaitForTasks(60000));
    // On failure the text of the error popup is added to the output, which tells why the printing
    // stopped.
    EXPECT_EQ(DocListsPopup(tab, TfrFrame::TBasePopup::Info), QStringLiteral("Ficheiros gravados com sucesso!"))
        << DocListsPopup(tab, TfrFrame::TBasePopup::Error).toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    // Again into the same folder: nothing overwritten, three more files.
    tab.btnDocumenAction()->click();
    tab.findChild<QAbstractButton*>(QStringLiteral("lbiPrint"))->click();
    ASSERT_TRUE(WaitForTasks(60000));
    // The three ticked documents are printed a second time: 3 files from the first run and 3 more
    // under other names make 6. An overwrite would leave 3.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 6);

    // Both exports open a PDF in the tab's preview.
    tab.AutoHideDialog();
    for (QRadioButton* kind : {tab.rbHistory(), tab.rbAccount()}) {
        // Closes the preview of the pass before. Otherwise the second report could fail to open
        // and the checks would still find the first one.
        tab.CloseReportPreview();
        tab.btnExport()->click();
        ASSERT_TRUE(tab.lytExportOptions()->isVisible());
        kind->click();
        // Two years back reaches past the fourteen months of the seeded history, so both reports
        // have documents to show.
        tab.deBeginDate()->setDate(QDate::currentDate().addYears(-2));
        tab.deEndDate()->setDate(QDate::currentDate());
        tab.btnConfirmExportOptions()->click();
        ASSERT_TRUE(WaitForTasks(30000));
        EXPECT_TRUE(DocListsPopup(tab, TfrFrame::TBasePopup::Info).isEmpty()) << DocListsPopup(tab, TfrFrame::TBasePopup::Info).toStdString();
        ASSERT_TRUE(tab.lytPreview()->isVisible());
        ASSERT_TRUE(tab.frmReportPreview()->File());
        EXPECT_TRUE(QFile::exists(tab.frmReportPreview()->File()->Path()));
    }
    // The path is copied before closing, since the file it belongs to is gone afterwards.
    const QString report = tab.frmReportPreview()->File()->Path();
    tab.frmReportPreview()->btnClose()->click();
    EXPECT_FALSE(QFile::exists(report)) << "the private file goes with the preview";

    // Reversed dates are refused before anything runs.
    tab.btnExport()->click();
    tab.deBeginDate()->setDate(QDate(2026, 2, 2));
    tab.deEndDate()->setDate(QDate(2026, 2, 1));
    tab.btnConfirmExportOptions()->click();
    EXPECT_EQ(DocListsPopup(tab, TfrFrame::TBasePopup::Info), QStringLiteral("A data inicial é superior à data final"));
    // Looked at without waiting first: a report that had been started would still count as
    // outstanding here.
    EXPECT_EQ(TTaskRunner::Outstanding(), 0);
}

TEST_F(DocumentListsStandIn, TabOfAnEntityWithoutDocuments) {
    double title = -1;
    TFrameEntityDocumen tab(nullptr, [&](double aBalance) { title = aBalance; }, {}, {}, true, 500);
    // The inner condition leaves out documents without an entity. In SQL a single NULL in the list
    // makes NOT IN true for no row, and then no member would be found at all.
    const qint32 nobody = qint32(Scalar(QStringLiteral("SELECT min(\"Id\") FROM \"Member\" WHERE \"Id\" NOT IN "
                                                       "(SELECT \"EntityId\" FROM \"Documen\" WHERE \"EntityId\" IS NOT NULL)"))
                                      .toLongLong());
    ASSERT_GT(nobody, 0);
    tab.RefreshFrame(HolderInfo(nobody));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(tab.grdData()->isEnabled());
    EXPECT_EQ(tab.btnDocumenAction()->text(), QStringLiteral("(0) Selecionados"));
    EXPECT_FALSE(tab.btnDocumenAction()->isEnabled());
    // The balance is reported for an empty list too: the callback must have replaced the starting
    // -1 with 0.
    EXPECT_DOUBLE_EQ(title, 0.0);
    // A link to a row that is gone opens nothing.
    tab.grdData()->ClickLink(0, QStringLiteral("Detail"));
    EXPECT_FALSE(tab.lytDetail()->isVisible());
}

// The member editor as the program builds it: the current account's caption
// shows whether the member owes or is owed, from the load on, before the
// documents tab is ever shown (its list is not read for that).
TEST_F(DocumentListsStandIn, MemberEditorsCurrentAccountCaptionFollowsTheBalance) {
    const qint32 settled = qint32(Scalar(QStringLiteral("SELECT min(\"Id\") FROM \"Member\" WHERE \"Id\" NOT IN "
                                                        "(SELECT \"EntityId\" FROM \"Documen\" WHERE \"EntityId\" IS NOT NULL)"))
                                       .toLongLong());
    const qint32 inCredit = qint32(Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'V00005'")).toLongLong());
    ASSERT_GT(settled, 0);
    ASSERT_GT(inCredit, 0);
    // The same colour setting the program's caption uses, with its fallback for when the setting
    // is absent. A fixed colour here would fail under another theme.
    const QColor error = TAppStyle::SettingColor(QStringLiteral("FormFontErrorColor"), QColor(0xC7, 0x00, 0x39));
    // The flag is true for a member in credit as well: a balance of 82.50 and one of -15 both
    // colour the caption, and only a balance of 0 leaves it as it was.
    const struct {
        const char* Who;
        qint32 Id;
        bool Owing;
    } cases[] = {{"owes 82,50", Holder, true}, {"in credit by 15,00", inCredit, true}, {"no documents", settled, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Who);
        QWidget container;
        container.resize(1366, 768);
        auto* editor = MemberEditor(container, c.Id);
        ASSERT_NE(editor, nullptr);
        container.show();
        ASSERT_TRUE(WaitUntil([editor] { return !editor->IsLoadingData(); }) && WaitForTasks());
        // The frame of the documents tab already exists but has not been loaded. The caption's
        // colour checked below therefore comes from a separate read of the balance, not from the
        // list.
        ASSERT_NE(dynamic_cast<TFrameEntityDocumen*>(editor->SubFrame(TFrameMemberCRUD::sfEntityDocumen)), nullptr);
        EXPECT_FALSE(editor->IsSubFrameLoaded(TFrameMemberCRUD::sfEntityDocumen));
        QTabWidget* tabs = editor->tcClient();
        EXPECT_EQ(tabs->tabText(TFrameMemberCRUD::tiCurrAcc), QStringLiteral("Conta Corrente"));
        // One comparison serves both directions: it fails when a member with a balance lacks the
        // colour and also when a settled one has it.
        EXPECT_EQ(tabs->tabBar()->tabTextColor(TFrameMemberCRUD::tiCurrAcc) == error, c.Owing);
        // Shown, the tab reads the same balance and keeps the caption's colour.
        tabs->setCurrentIndex(TFrameMemberCRUD::tiCurrAcc);
        ASSERT_TRUE(WaitForTasks());
        EXPECT_TRUE(editor->IsSubFrameLoaded(TFrameMemberCRUD::sfEntityDocumen));
        EXPECT_EQ(tabs->tabBar()->tabTextColor(TFrameMemberCRUD::tiCurrAcc) == error, c.Owing);
        // Deleted while its container is still there, so the next case starts with a new editor in
        // a new container.
        delete editor;
    }
}

// Every pixel of the widget inside each of its parents up to aTop: nothing cut off.
bool FullyShown(const QWidget* aWidget, const QWidget* aTop) {
    // The rectangle starts in the widget's own coordinates and is moved into each parent's in
    // turn. A label 100 wide at x 1300 in a parent 1366 wide covers 1300 to 1399, past the last
    // column 1365, and so counts as cut off.
    QRect r = aWidget->rect();
    for (const QWidget* w = aWidget; w && w != aTop; w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        // The walk reached a window without meeting aTop, so the widget does not lie inside it.
        if (!parent) return false;
        r.translate(w->pos());
        if (!parent->rect().contains(r)) return false;
    }
    // A hidden widget can have a perfectly good position, so fitting in is not enough.
    return aWidget->isVisible();
}

TEST_F(DocumentListsStandIn, DetailFromTheMembersCurrentAccountFitsASmallScreen) {
    // The main window's workspace at 1366 x 768, below its menu bar.
    QWidget container;
    // Leaves 678 of the 768 pixels in height, the tight direction for the totals and buttons
    // checked below.
    container.resize(1366, 768 - 90);
    std::unique_ptr<TFrameMemberCRUD> editor(MemberEditor(container, Holder));
    ASSERT_NE(editor, nullptr);
    container.show();
    editor->resize(container.size());
    ASSERT_TRUE(WaitUntil([&] { return !editor->IsLoadingData(); }) && WaitForTasks());
    editor->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiCurrAcc);
    ASSERT_TRUE(WaitForTasks());
    auto* tab = dynamic_cast<TFrameEntityDocumen*>(editor->SubFrame(TFrameMemberCRUD::sfEntityDocumen));
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->grdData()->isEnabled());
    // Clicking the "Detail" link of the first row makes the tab create the detail inside itself,
    // where findChild then finds it.
    tab->grdData()->ClickLink(0, QStringLiteral("Detail"));
    auto* detail = tab->findChild<TFrameDocumenDetail*>();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(WaitForTasks());
    // Layout changes are posted as events. They are handled here so that the positions measured
    // below are the final ones.
    QApplication::processEvents();
    EXPECT_EQ(tab->findChildren<TFrameDocumenDetail*>().size(), 1) << "one detail";
    for (const char* name : {"lblGrossTotal", "lblNetTotal", "lblTaxAmount", "btnOptions", "btnBack"}) {
        // Looked up by object name inside the detail, so a widget of the same name elsewhere in
        // the tab cannot be taken for it.
        auto* w = detail->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(FullyShown(w, &container)) << name << " is cut off";
    }
    // The options open over the detail and every entry can be reached.
    detail->findChild<QPushButton*>(QStringLiteral("btnOptions"))->click();
    auto* entries = detail->findChild<QWidget*>(QStringLiteral("pppOptions"));
    ASSERT_NE(entries, nullptr);
    EXPECT_TRUE(FullyShown(entries, &container)) << "the options menu is cut off";
}

TEST_F(DocumentListsStandIn, TabShowsTheDocumentDetailOverItselfAndItsBackButtonLeavesIt) {
    TFrameEntityDocumen tab(nullptr, {}, {}, {}, true, 500);
    tab.resize(1200, 700);
    tab.RefreshFrame(HolderInfo(Holder));
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(tab.grdData()->isEnabled());
    tab.grdData()->ClickLink(0, QStringLiteral("Detail"));
    auto* detail = tab.findChild<TFrameDocumenDetail*>();
    ASSERT_NE(detail, nullptr) << "the program's document detail, not a placeholder";
    // The tab itself is never shown in this test, so isVisible would be false whatever happens.
    // isVisibleTo tells whether the panel would show if the tab did.
    EXPECT_TRUE(tab.lytDetail()->isVisibleTo(&tab));
    // Lets the detail finish loading before Back is pressed, so that no task is still filling it
    // when it closes.
    ASSERT_TRUE(WaitForTasks());
    auto* back = detail->findChild<QPushButton*>(QStringLiteral("btnBack"));
    ASSERT_NE(back, nullptr);
    back->click();
    EXPECT_FALSE(tab.lytDetail()->isVisibleTo(&tab));
}

TEST_F(DocumentListsStandIn, ListOfASeededMonthWithAndWithoutTotals) {
    // The month is taken from the customer's oldest document, since the history is dated relative
    // to the day it is made and a fixed month would go stale.
    const QDate month = Scalar(QStringLiteral("SELECT min(\"DocumentDate\") FROM \"Documen\" WHERE \"EntityId\" = ?"), {Holder}).isValid()
                            ? TDateTime::FromMs(Scalar(QStringLiteral("SELECT min(\"DocumentDate\") FROM \"Documen\" WHERE \"EntityId\" = ?"),
                                                       {Holder})
                                                    .toLongLong())
                                  .Date()
                            : QDate();
    ASSERT_TRUE(month.isValid());
    TFrameFilterParams p;
    p.StartDate = TDateTime::FromDate(QDate(month.year(), month.month(), 1));
    // First day of the month, one month on, one day back: for February 2026 that is 1 February, 1
    // March, 28 February. It gives the last day whatever the month's length and across a year's
    // end.
    p.EndDate = TDateTime::FromDate(QDate(month.year(), month.month(), 1).addMonths(1).addDays(-1));
    TDBObject* opened = nullptr;
    // The callback keeps the record the list opens. It stays null until the link is clicked near
    // the end of the test.
    TFrameDocumenSearch list(nullptr, [&](TDBObject* aRecord) { opened = aRecord; }, p, false);
    list.resize(1300, 700);
    QAbstractItemModelTester tester(list.ViewModel()->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(WaitForTasks());
    // The history was issued by the demo's first user: every user's documents.
    list.ViewModel()->SetUser(-9999999, QStringLiteral("Todos"));
    list.Refresh();
    ASSERT_TRUE(WaitForTasks());
    // The size of the unfiltered month. The later steps return to it to show that a filter was
    // really lifted and that sorting loses no row.
    const int rows = list.ViewModel()->DocumentList().size();
    ASSERT_GT(rows, 0);
    EXPECT_TRUE(list.grdDataSummary()->isVisibleTo(&list));
    EXPECT_TRUE(list.lblPermissionDenied()->text().isEmpty());
    int notCancelled = 0;
    // Status 1 marks a cancelled document. It is listed but not counted in the totals: ten rows
    // with one cancelled must give a count of nine.
    for (TDocumen* d : list.ViewModel()->DocumentList()) notCancelled += d->StatusId() != 1;
    EXPECT_EQ(list.ViewModel()->Totals().CountDocument, notCancelled);

    // Receipts: the document type sent is "all", whatever type is picked.
    list.ViewModel()->SetInvSeCu(12345, QStringLiteral("Outro"));
    list.rdbPaySet()->click();
    list.Refresh();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(list.ViewModel()->LastPaySett());
    for (TDocumen* d : list.ViewModel()->DocumentList()) EXPECT_NE(dynamic_cast<TPayment*>(d), nullptr);
    EXPECT_GT(list.ViewModel()->DocumentList().size(), 0);
    // Back to documents and to every type, or the searches below would still be narrowed to
    // receipts.
    list.rdbDocSetId()->click();
    list.ViewModel()->SetInvSeCu(-9999999, QStringLiteral("Todos"));

    // "Consumidor final" empties and disables the text, and finds the counter sales.
    auto* finalConsumer = list.findChild<QRadioButton*>(QStringLiteral("rbFinalConsumer"));
    // Text is put in first, so that finding the box empty afterwards shows that the choice cleared
    // it.
    list.edtName()->setText(QStringLiteral("x"));
    finalConsumer->click();
    EXPECT_TRUE(list.edtName()->text().isEmpty());
    EXPECT_FALSE(list.edtName()->isEnabled());
    list.Refresh();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_GT(list.ViewModel()->DocumentList().size(), 0);
    for (TDocumen* d : list.ViewModel()->DocumentList()) {
        // A document may have no NIF at all, which reads as an empty text here. Both that and the
        // general number count as a final consumer.
        const QString nif = d->TaxRegistrationNr().ValueOrDefault();
        EXPECT_TRUE(nif.isEmpty() || nif == QStringLiteral("999999990")) << nif.toStdString();
    }
    // By name, folded.
    list.findChild<QRadioButton*>(QStringLiteral("rbName"))->click();
    // The odd mix of capitals is the point: the search must find the name whatever its case.
    list.edtName()->setText(QStringLiteral("consumidor FINAL"));
    list.Refresh();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_GT(list.ViewModel()->DocumentList().size(), 0);
    // The code filter with an empty box narrows nothing, so the month's full list must be back
    // before the sorting starts.
    list.findChild<QRadioButton*>(QStringLiteral("rbCode"))->click();
    list.edtName()->clear();
    list.Refresh();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(list.ViewModel()->DocumentList().size(), rows);

    // Sorting by value twice: ascending, then descending.
    list.ViewModel()->SortByColumn(QStringLiteral("GrossTotal"), {});
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(list.ViewModel()->CurrentSortAscending());
    // In ascending order the first row holds the smallest value. After the second sort the first
    // row holds the largest, which can be equal when the values are the same, hence "at least".
    const double first = list.ViewModel()->DocumentList().first()->GrossTotal();
    list.ViewModel()->SortByColumn(QStringLiteral("GrossTotal"), {});
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(list.ViewModel()->CurrentSortAscending());
    EXPECT_GE(list.ViewModel()->DocumentList().first()->GrossTotal(), first);
    EXPECT_EQ(list.ViewModel()->DocumentList().size(), rows);

    // The number opens its document; another column opens nothing.
    list.grdData()->ClickLink(0, QStringLiteral("DocumentNoLink"));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(DBObjectId(opened), list.ViewModel()->DocumentList().first()->Id());

    // Exported with the totals.
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("lista.csv"));
    // Replaces the file dialog, which would wait for a user. The path is captured by value because
    // the hook is kept outside this test and outlives its local variables until TearDown clears
    // it.
    TGridExport::SetSaveDialog([out](QWidget*, const QString&, const QString&) { return out; });
    list.Export();
    // Opened straight after Export with no wait between, so the export must have written its file
    // by the time it returns.
    QFile csv(out);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(csv.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("VALOR TOTAL")));
    csv.close();

    // Without 514: no totals on screen nor in the export; without 513 no export.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#514;"));
    // The totals on screen follow the permission when the list is loaded again, so a refresh comes
    // before the checks.
    list.Refresh();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(list.grdDataSummary()->isVisibleTo(&list));
    EXPECT_EQ(list.lblPermissionDenied()->text(), QStringLiteral("Sem permissão para ver totais"));
    // The earlier export contains the totals. Removing it makes sure the text read next comes from
    // the new export.
    QFile::remove(out);
    list.Export();
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QString::fromUtf8(csv.readAll()).contains(QStringLiteral("VALOR TOTAL")));
    csv.close();
    // This replaces the earlier text, so 514 is no longer denied and the refusal below is due to
    // 513 alone.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#513;"));
    QFile::remove(out);
    list.Export();
    EXPECT_EQ(DocListsPopup(list, TfrFrame::TBasePopup::Info), QStringLiteral("Utilizador sem permissões para esta operação."));
    EXPECT_FALSE(QFile::exists(out));
}

// The customer of every document as its print and the tax file name it: a
// sale to nobody, as the till saves it (no customer, code, name nor NIF), is
// "Consumidor final" with 999999990; a company without a NIF keeps its code
// and name with 999999990.
TEST_F(DocumentListsStandIn, TheListsNameTheFinalConsumerAndItsNumber) {
    // The join with "Invoice" leaves out the customer's receipts, which are documents too. The two
    // oldest invoices are taken; the second is the lowest id above the first.
    const qint64 first = Scalar(QStringLiteral("SELECT MIN(d.\"Id\") FROM \"Documen\" d JOIN \"Invoice\" v ON v.\"Id\" = d.\"Id\" WHERE d.\"EntityId\" = ?"),
                                {Holder})
                             .toLongLong();
    ASSERT_GT(first, 0);
    const qint64 second = Scalar(QStringLiteral("SELECT MIN(d.\"Id\") FROM \"Documen\" d JOIN \"Invoice\" v ON v.\"Id\" = d.\"Id\" "
                                                "WHERE d.\"EntityId\" = ? AND d.\"Id\" > ?"),
                                 {Holder, first})
                              .toLongLong();
    ASSERT_GT(second, 0);
    const TDateTime date = TDateTime::FromMs(Scalar(QStringLiteral("SELECT \"DocumentDate\" FROM \"Documen\" WHERE \"Id\" = ?"), {first}).toLongLong());
    const TDateTime date2 = TDateTime::FromMs(Scalar(QStringLiteral("SELECT \"DocumentDate\" FROM \"Documen\" WHERE \"Id\" = ?"), {second}).toLongLong());
    // Reads the four customer columns in the order in which put writes them. The two must stay in
    // step, or the restoring would mix the columns up.
    const auto keep = [](qint64 aId) {
        return QVariantList{Scalar(QStringLiteral("SELECT \"EntityId\" FROM \"Documen\" WHERE \"Id\" = ?"), {aId}),
                            Scalar(QStringLiteral("SELECT \"EntityCode\" FROM \"Documen\" WHERE \"Id\" = ?"), {aId}),
                            Scalar(QStringLiteral("SELECT \"EntityName\" FROM \"Documen\" WHERE \"Id\" = ?"), {aId}),
                            Scalar(QStringLiteral("SELECT \"TaxRegistrationNr\" FROM \"Documen\" WHERE \"Id\" = ?"), {aId})};
    };
    const auto put = [](qint64 aId, const QVariantList& aCustomer) {
        // The document's id is added after the four values because its placeholder is the last one
        // in the statement.
        Exec(QStringLiteral("UPDATE main.\"Documen\" SET \"EntityId\" = ?, \"EntityCode\" = ?, \"EntityName\" = ?, \"TaxRegistrationNr\" = ? "
                            "WHERE \"Id\" = ?"),
             aCustomer + QVariantList{aId});
    };
    const QVariantList kept1 = keep(first), kept2 = keep(second);
    put(first, {QVariant(), QString(), QString(), QString()});
    put(second, {QVariant(Holder), QStringLiteral("E0001"), QStringLiteral("Tecnologias Atlântico, S.A."), QString()});

    TFrameFilterParams p;
    // The period runs from the earlier to the later of the two dates, because ids in order do not
    // promise dates in order.
    p.StartDate = TDateTime::FromDate(qMin(date, date2).Date());
    p.EndDate = TDateTime::FromDate(qMax(date, date2).Date());
    TFrameDocumenSearch list(nullptr, [](TDBObject*) {}, p, false);
    list.resize(1366, 700);
    // The results of the waits are kept and asserted later. An ASSERT here would leave the test
    // with both documents still altered, and later tests share them.
    const bool loaded = WaitForTasks();
    list.ViewModel()->SetUser(-9999999, QStringLiteral("Todos"));
    list.Refresh();
    const bool listed = loaded && WaitForTasks();
    // What a user reads in the row of a document: code, name and NIF.
    struct TShown {
        QString Code, Name, Nif;
        bool operator==(const TShown&) const = default;
    };
    // Finds the document's place in the list and reads the same row of the grid as displayed text,
    // so what is compared is what the user sees and not the stored value. A document that is not
    // there gives "(not listed)", which matches neither expected row.
    const auto shown = [&list](qint64 aId) {
        const TGridModel* rows = list.ViewModel()->Rows();
        const QList<TDocumen*>& documents = list.ViewModel()->DocumentList();
        for (int r = 0; r < documents.size(); ++r)
            if (documents.at(r)->Id() == aId)
                return TShown{rows->DisplayText(r, rows->FieldIndex(QStringLiteral("EntityCode"))),
                              rows->DisplayText(r, rows->FieldIndex(QStringLiteral("EntityName"))),
                              rows->DisplayText(r, rows->FieldIndex(QStringLiteral("TaxRegistrationNr")))};
        return TShown{QStringLiteral("(not listed)"), {}, {}};
    };
    const TShown walkIn = shown(first), company = shown(second);
    // Both rows have been read by now, so the documents get their customers back before the first
    // check that could end the test.
    put(first, kept1);
    put(second, kept2);
    ASSERT_TRUE(listed);
    EXPECT_EQ(walkIn, (TShown{QString(), QStringLiteral("Consumidor final"), QStringLiteral("999999990")})) << walkIn.Code.toStdString();
    EXPECT_EQ(company, (TShown{QStringLiteral("E0001"), QStringLiteral("Tecnologias Atlântico, S.A."), QStringLiteral("999999990")}))
        << company.Code.toStdString();
}

TEST_F(DocumentListsStandIn, ASortNeverLandsOnANewerLoad) {
    TViewModelDocumenSearch vm;
    // The history the suite made, fourteen months up to today.
    vm.Filter().SetBeginDate(TDateTime::FromDate(QDate::currentDate().addYears(-2)));
    vm.Filter().SetEndDate(TDateTime::FromDate(QDate::currentDate()));
    vm.SearchDocumen(false, {});
    ASSERT_TRUE(WaitForTasks());
    const int all = vm.DocumentList().size();
    // Enough rows for the sort to be a real piece of work.
    ASSERT_GT(all, 20);
    // A sort, then a load of receipts at once: the load wins, the sort is dropped.
    bool sorted = false;
    // No wait between the sort and the load, so the sort is overtaken while it is outstanding. Its
    // callback must never run and no sorted column may remain, or the header would claim an order
    // the receipts do not have.
    vm.SortByColumn(QStringLiteral("GrossTotal"), [&](bool, const QString&) { sorted = true; });
    vm.SearchDocumen(true, {});
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(sorted);
    EXPECT_TRUE(vm.CurrentSortedColumn().isEmpty());
    for (TDocumen* d : vm.DocumentList()) EXPECT_NE(dynamic_cast<TPayment*>(d), nullptr);
}

TEST_F(DocumentListsStandIn, OpenedLockedFromTheSaleTheUserAndDatesCannotChange) {
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameDocumenSearch"));
    ASSERT_NE(entry, nullptr) << "the program registers the list";
    QWidget host;
    TScreenHost h;
    h.Container = &host;
    // Both values are tried, so the test shows that the lock disables the fields and that they are
    // enabled without it.
    for (const bool locked : {true, false}) {
        TScreenArgs a;
        TFrameFilterParams p;
        p.StartDate = TDateTime::FromDate(QDate(2026, 3, 1));
        p.EndDate = TDateTime::FromDate(QDate(2026, 3, 31));
        a.SetParams(p).Set(QStringLiteral("LockedFilters"), locked);
        auto* f = dynamic_cast<TFrameDocumenSearch*>(entry->Make(h, a));
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(WaitForTasks());
        // The dates from the arguments arrive in both cases; the lock stops them from being
        // changed, not from being set on opening.
        EXPECT_EQ(f->deBeginDate()->date(), QDate(2026, 3, 1));
        EXPECT_EQ(f->deBeginDate()->isEnabled(), !locked);
        EXPECT_EQ(f->deEndDate()->isEnabled(), !locked);
        EXPECT_EQ(f->UserPicker()->Button->isEnabled(), !locked);
        EXPECT_TRUE(f->InvSeCuPicker()->Button->isEnabled()) << "the other filters stay free";
        delete f;
    }
}

// The "Colaborador" filter lists people by their names, in whole rows.
TEST_F(DocumentListsStandIn, TheUserFilterListsPeopleInWholeRows) {
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameDocumenSearch"));
    ASSERT_NE(entry, nullptr);
    QWidget host;
    host.resize(1366, 768);
    TScreenHost h;
    h.Container = &host;
    std::unique_ptr<TFrameDocumenSearch> f(dynamic_cast<TFrameDocumenSearch*>(entry->Make(h, TScreenArgs())));
    ASSERT_TRUE(f);
    f->resize(1366, 768);
    host.show();
    ASSERT_TRUE(WaitForTasks());
    // The user filter sits in the filter panel, which has to be open for a real mouse click to
    // reach the button.
    f->mtvFilter()->Open();
    QTest::mouseClick(f->UserPicker()->Button->btnObjctId, Qt::LeftButton);
    ASSERT_TRUE(WaitForTasks());
    QListView* list = f->UserPicker()->List->List();
    ASSERT_NE(list, nullptr);
    QStringList rows;
    for (int r = 0; r < list->model()->rowCount(); ++r) rows << list->model()->index(r, 0).data().toString();
    EXPECT_TRUE(rows.contains(QStringLiteral("Helena Gestora"))) << rows.join(u'|').toStdString();
    // The login name of the same kind of user must not appear as a row: the list shows people, not
    // their accounts.
    EXPECT_FALSE(rows.contains(QStringLiteral("gestor"))) << rows.join(u'|').toStdString();
    ASSERT_GT(list->model()->rowCount(), 3);
    const int row = list->sizeHintForRow(0);
    ASSERT_GT(row, 0);
    // The visible height must be a whole number of rows. With rows of 30, a height of 240 leaves 0
    // over, while 250 leaves 10 and shows a slice of a ninth row.
    EXPECT_EQ(list->viewport()->height() % row, 0) << list->viewport()->height() << " for rows of " << row;
}

// "Lista de Documentos" as the side menu opens it: a user who may see every
// user's documents (a manager) opens on all of them, the month's documents
// other users issued included; a user who may not opens on their own,
// and the strip over the list says so, with a clear button that brings the
// others' documents. Locked (the sale's), the user shows but cannot be
// cleared.
TEST_F(DocumentListsStandIn, TheListShowsItsFilterAndAManagerOpensOnEveryUser) {
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameDocumenSearch"));
    ASSERT_NE(entry, nullptr);
    const QDate month = TDateTime::FromMs(Scalar(QStringLiteral("SELECT min(\"DocumentDate\") FROM \"Documen\" WHERE \"EntityId\" = ?"), {Holder})
                                              .toLongLong())
                            .Date();
    ASSERT_TRUE(month.isValid());
    TFrameFilterParams p;
    p.StartDate = TDateTime::FromDate(QDate(month.year(), month.month(), 1));
    p.EndDate = TDateTime::FromDate(QDate(month.year(), month.month(), 1).addMonths(1).addDays(-1));
    // The text the strip must show for the period, built from the same dates as the filter: first
    // day, "a", last day.
    const QString period =
        QStringLiteral("Data: %1 a %2").arg(p.StartDate.Date().toString(QStringLiteral("dd-MM-yyyy")), p.EndDate.Date().toString(QStringLiteral("dd-MM-yyyy")));
    QWidget host;
    host.resize(1300, 700);
    host.show();
    TScreenHost h;
    h.Container = &host;
    // Opens the list for the chosen month, locked or not, and returns it loaded with its
    // ownership. The permissions in force at that moment decide whose documents it opens on, so
    // they must be set before the call.
    const auto open = [&](bool aLocked) {
        TScreenArgs a;
        a.SetParams(p).Set(QStringLiteral("LockedFilters"), aLocked);
        std::unique_ptr<TFrameDocumenSearch> f(dynamic_cast<TFrameDocumenSearch*>(entry->Make(h, a)));
        EXPECT_NE(f, nullptr);
        if (f) {
            f->resize(1300, 700);
            f->show();
        }
        EXPECT_TRUE(WaitForTasks());
        return f;
    };
    // Each filter on the strip carries its kind's number in its object name. Null means that this
    // filter is not shown.
    const auto chip = [](TFrameDocumenSearch& aList, TViewModelDocumenSearch::TFilterKind aKind) {
        return aList.rcActiveFilters()->findChild<QWidget*>(QStringLiteral("chipFilter%1").arg(int(aKind)));
    };
    using TKind = TViewModelDocumenSearch::TFilterKind;
    const QString me = TSysConnection::GetInstance().Name();
    // One of the month's documents issued by another user (put back after).
    const qint64 mine = qint64(TSysConnection::GetInstance().UserXId());
    const qint64 other = Scalar(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"Id\" <> ? ORDER BY \"Id\" LIMIT 1"), {mine}).toLongLong();
    // Picks an invoice of the signed-in user in this month and in the current club, so that the
    // list is sure to hold it. The end is moved on by a day because EndDate is the start of the
    // last day and would leave out what was issued during it.
    const qint64 theirs =
        Scalar(QStringLiteral("SELECT d.\"Id\" FROM \"Documen\" d JOIN \"Invoice\" i ON i.\"Id\" = d.\"Id\" WHERE d.\"DocumentDate\" BETWEEN ? AND ? "
                              "AND d.\"UserXIdSource\" = ? AND d.\"ClubId\" = ? ORDER BY d.\"Id\" LIMIT 1"),
               {p.StartDate.Ms(), p.EndDate.AddDays(1).Ms(), mine, TSysVarSettingsVantor::GetInstance().ClubId()})
            .toLongLong();
    ASSERT_GT(other, 0);
    ASSERT_GT(theirs, 0);
    Exec(QStringLiteral("UPDATE main.\"Documen\" SET \"UserXIdSource\" = ? WHERE \"Id\" = ?"), {other, theirs});
    // Gives the document back to its user when the test ends, also when a failed assertion leaves
    // early. It is declared before the three lists and is therefore destroyed after them.
    struct TPutBack {
        qint64 Document, User;
        ~TPutBack() { Exec(QStringLiteral("UPDATE main.\"Documen\" SET \"UserXIdSource\" = ? WHERE \"Id\" = ?"), {User, Document}); }
    } putBack{theirs, mine};

    // A manager: every user, the month's documents.
    auto manager = open(false);
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->ViewModel()->GetUserXId(), TViewModelDocumenSearch::All);
    // The number of documents with nobody filtered out. The restricted list must be exactly one
    // shorter, and clearing its user must bring it back to this number.
    const qsizetype everyone = manager->ViewModel()->DocumentList().size();
    EXPECT_GT(everyone, 0);
    ASSERT_TRUE(manager->rcActiveFilters()->isVisible());
    auto* shownPeriod = qobject_cast<QLabel*>(chip(*manager, TKind::Period));
    ASSERT_TRUE(shownPeriod);
    EXPECT_EQ(shownPeriod->text(), period);
    EXPECT_EQ(chip(*manager, TKind::User), nullptr) << "no user filter to show";
    manager.reset();

    // Without the permission to see everyone's: their own, said over the list.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#%1;").arg(TViewModelDocumenSearch::EveryUserPermission));
    auto own = open(false);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->ViewModel()->DocumentList().size(), everyone - 1) << "the other user's document is not listed";
    // A filter that can be cleared is a button, one that cannot is a plain label. The casts here
    // and in the locked case tell the two apart.
    auto* user = qobject_cast<QAbstractButton*>(chip(*own, TKind::User));
    ASSERT_TRUE(user && user->isVisible());
    EXPECT_EQ(user->text(), QStringLiteral("Colaborador: %1  ✕").arg(me));
    QTest::mouseClick(user, Qt::LeftButton);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(own->ViewModel()->GetUserXId(), TViewModelDocumenSearch::All);
    EXPECT_EQ(own->ViewModel()->DocumentList().size(), everyone) << "cleared: every user's";
    EXPECT_EQ(chip(*own, TKind::User), nullptr);
    EXPECT_EQ(own->UserPicker()->Text(), QStringLiteral("Todos"));
    own.reset();

    // Locked from the sale: the user shows, with no way to clear it.
    auto locked = open(true);
    ASSERT_TRUE(locked);
    QWidget* lockedUser = chip(*locked, TKind::User);
    ASSERT_TRUE(lockedUser);
    EXPECT_EQ(qobject_cast<QAbstractButton*>(lockedUser), nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(lockedUser)->text(), QStringLiteral("Colaborador: %1").arg(me));
}

// Needs no server and no widgets: FilterChips turns a set of filters into the strip's entries, so
// plain values go in and are compared.
TEST(DocumentListFilters, TheStripNamesWhatNarrowsTheList) {
    using TVM = TViewModelDocumenSearch;
    using TKind = TVM::TFilterKind;
    const TDateTime day = TDateTime::FromDate(QDate(2026, 3, 5));
    TVM::TShownFilter all;
    all.Begin = day;
    // One day on and one millisecond back is the last moment of 5 March. Begin and end fall on the
    // same date, so the strip shows that date once and not as a period.
    all.End = day.AddDays(1).AddMs(-1);
    all.Club = all.DocSct = all.InvSeCu = all.User = {TVM::All, QStringLiteral("Todos")};
    struct TCase {
        const char* Name;
        std::function<void(TVM::TShownFilter&)> Change;
        QList<TVM::TFilterChip> Chips;
    };
    // The last field says whether the entry can be cleared. The period cannot, since the list
    // always has one.
    const TVM::TFilterChip dayChip{TKind::Period, QStringLiteral("Data: 05-03-2026"), false};
    // Each case starts from the filters that narrow nothing, changes some of them and names the
    // entries expected, in order.
    const TCase cases[] = {
        {"nothing narrows: the day alone", [](TVM::TShownFilter&) {}, {dayChip}},
        {"a month", [](TVM::TShownFilter& f) { f.End = TDateTime::FromDate(QDate(2026, 3, 31)); },
         {{TKind::Period, QStringLiteral("Data: 05-03-2026 a 31-03-2026"), false}}},
        {"club, series, type and user",
         [](TVM::TShownFilter& f) {
             f.Club = {1, QStringLiteral("Clube Centro")};
             f.DocSct = {4, QStringLiteral("Série C1")};
             f.InvSeCu = {2, QStringLiteral("Fatura-recibo")};
             f.User = {7, QStringLiteral("Ana")};
         },
         {dayChip, {TKind::Club, QStringLiteral("Clube: Clube Centro"), true}, {TKind::Series, QStringLiteral("Série: Série C1"), true},
          {TKind::DocumentType, QStringLiteral("Tipo: Fatura-recibo"), true}, {TKind::User, QStringLiteral("Colaborador: Ana"), true}}},
        {"receipts: the type narrows nothing",
         [](TVM::TShownFilter& f) {
             // A document type is still picked, but receipts have none, so the strip must show
             // "Recibos" and leave the type out.
             f.Receipts = true;
             f.InvSeCu = {2, QStringLiteral("Fatura-recibo")};
         },
         {dayChip, {TKind::Receipts, QStringLiteral("Recibos"), true}}},
        {"a customer by name", [](TVM::TShownFilter& f) {
             f.EntityFilterId = int(TEntityFilter::efEntityName);
             // The spaces around the name are there to be trimmed: " Rita " must show as "Nome:
             // Rita".
             f.EntityFilterText = QStringLiteral(" Rita ");
         },
         {dayChip, {TKind::Customer, QStringLiteral("Nome: Rita"), true}}},
        {"a code left blank narrows nothing", [](TVM::TShownFilter& f) { f.EntityFilterText = QStringLiteral("  "); }, {dayChip}},
        {"final consumers", [](TVM::TShownFilter& f) { f.EntityFilterId = int(TEntityFilter::efEmptyTaxRegistrationNr); },
         {dayChip, {TKind::Customer, QStringLiteral("Consumidor final"), true}}},
        {"a locked user",
         [](TVM::TShownFilter& f) {
             f.User = {7, QStringLiteral("Ana")};
             // The user still shows, but its last field turns false, which is what takes the clear
             // button away.
             f.UserLocked = true;
         },
         {dayChip, {TKind::User, QStringLiteral("Colaborador: Ana"), false}}},
    };
    for (const TCase& c : cases) {
        // A fresh copy for each case, so that one case's changes do not reach the next.
        TVM::TShownFilter f = all;
        c.Change(f);
        // The lists are compared entry by entry, so the order on the strip counts as well as the
        // texts.
        EXPECT_EQ(TVM::FilterChips(f), c.Chips) << c.Name;
    }
}
