// The editors of document series and types against the stand-in, built as
// the program builds them (the screen factory) and clicked as a user
// clicks: the new-series wizard with its types, reopening and switching an
// entry off, the refusals of the server, the SAF-T type of a sales type,
// the receipt and purchase fields, the broadcast that reloads open lists.

#include "DB.Schema.h"
#include "../framework/FrameworkTestUtil.h"
#include "../ScreenSpies.h"
#include "DataClientStandIn.h"

#include "DB.Client.AccCash.h"
#include "DB.Client.DocSct.h"
#include "DB.Client.InvSeCu.h"
#include "DB.Client.PayMech.h"
#include "DB.Client.Tax.h"
#include "Document.Invoice.h"
#include "Invoice.Client.h"
#include "DB.Schema.h"
#include "Frame.DocSct.h"
#include "Frame.DocSctCRUD.h"
#include "Frame.DocSett.h"
#include "Frame.Generic.SearchV2.h"
#include "Frame.Header.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.Navigation.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.Model.h"
#include "Screen.Factory.h"
#include "Ui.GlyphButton.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.ChooseDocSettAndDocSct.h"
#include "ViewModel.DocSct.h"
#include "ViewModel.DocSett.CRUD.h"

#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

namespace {

// The tab's closer: counts the requests.
class TDocTypesCloser : public iDestroyFrame {
public:
    // Lives in the fixture, so it adds up over the editors one test opens, and it starts at 0 in
    // each test because gtest builds a new fixture object for each.
    int Requests = 0;
    void DestroyFrame(QWidget*) override { ++Requests; }
};

// What open lists hear.
using TDocTypesListSpy = ScreenTest::TListSpy;

// An empty string means that no popup of that kind is open, so comparing the result with QString()
// asserts that nothing was shown. The open check comes first, and the dialog is asked for its text
// only after it.
QString DocTypesPopup(const TfrFrame& aFrame, TfrFrame::TBasePopup aKind) {
    return aFrame.IsPopupOpen(aKind) ? aFrame.Dialog(aKind)->MessageInfo() : QString();
}

// Holds one editor at a time, with the host widget it stands in. Opening another destroys the
// first, so pointers taken from the earlier editor or its children must not be used after the next
// Open().
class DocTypesEditors : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        DCTest::TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
    }
    void TearDown() override {
        FFrame.reset();
        FHost.reset();
        WaitForTasks();
        DCTest::TStandInFixture::TearDown();
    }

    // The editor as the main window opens it (a record, or none for a new one).
    template <typename TFrame>
    TFrame* Open(const char* aScreen, TDBObject* aRecord = nullptr) {
        // An unknown screen name is recorded as a failure and gives null. This function returns a
        // value, so it cannot use the ASSERT macros; callers assert the result themselves.
        const TScreenEntry* entry = TScreenFactory::Find(QString::fromLatin1(aScreen));
        EXPECT_NE(entry, nullptr) << aScreen;
        if (!entry) return nullptr;
        // The old editor goes and its tasks end before the host it was made for is replaced.
        FFrame.reset();
        WaitForTasks();
        FHost = std::make_unique<QWidget>();
        TScreenHost h;
        h.Container = FHost.get();
        h.DestroyFrame = &FCloser;
        TScreenArgs args;
        // A bare pointer to the caller's record. The tests pass a local that outlives the call,
        // and Open() returns only once the loading tasks have been waited for.
        args.SetRecord(aRecord);
        FFrame.reset(entry->Make(h, args));
        // Proves that the factory made the class the test expects. When it did not, the object
        // still belongs to FFrame and is destroyed with it.
        auto* frame = dynamic_cast<TFrame*>(FFrame.get());
        EXPECT_NE(frame, nullptr);
        if (!frame) return nullptr;
        FHost->resize(1366, 700);
        frame->resize(1366, 700);
        // Both widgets must be shown: QWidget::isVisible() is true only when the ancestors are
        // visible too, and the tests check it on the header, the step bar and the row labels.
        frame->show();
        FHost->show();
        // Loading runs in tasks, so the editor is handed back only after they end. Tests can then
        // read fields and button texts without waiting themselves.
        EXPECT_TRUE(WaitForTasks());
        return frame;
    }

    // Looks below the given parent first, then through every widget of the application, which also
    // finds popup contents kept outside the editor's tree. The second search ignores the parent,
    // so with equal names in two windows the hit may come from the other one. Null when neither
    // search finds the name with the right type.
    template <typename T>
    static T* Child(QWidget* aParent, const QString& aName) {
        if (auto* w = aParent->findChild<T*>(aName)) return w;
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == aName)
                if (auto* t = dynamic_cast<T*>(w)) return t;
        return nullptr;
    }

    static void Type(QWidget* aParent, const char* aEdit, const QString& aText) {
        auto* e = Child<QLineEdit>(aParent, QString::fromLatin1(aEdit));
        // A failed ASSERT here leaves this helper only; the test goes on after the call, with the
        // failure recorded. The same holds for Pick, Click and Save.
        ASSERT_NE(e, nullptr) << aEdit;
        e->setFocus();
        // With the old text selected the first key replaces it, so the field ends up with exactly
        // the given text.
        e->selectAll();
        // Key by key, as typed (the test keyboard knows ASCII only).
        for (const QChar ch : aText) {
            // The character travels as the text of the event, which is what QLineEdit inserts, so
            // the key code may stay unknown and letters such as the é of "Série" go through.
            // sendEvent() delivers before it returns, so the event can live on the stack.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(e, &press);
        }
        // An empty text sends no key in the loop, so the selected old text is removed with Delete
        // instead.
        if (aText.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
    }

    // Opens a lookup and clicks the row with the text.
    static void Pick(QWidget* aParent, const char* aPicker, const QString& aText) {
        const QString name = QString::fromLatin1(aPicker);
        auto* button = Child<TFrameSearchWithButtonAndPopup>(aParent, name);
        ASSERT_NE(button, nullptr) << aPicker;
        // The list belonging to a picker carries the picker's name plus "OS":
        // "ffrmSmallSearchClub" opens "ffrmSmallSearchClubOS".
        auto* list = Child<TFrameSmallSearchForPopup>(aParent, name + QStringLiteral("OS"));
        ASSERT_NE(list, nullptr) << aPicker;
        // The click opens the list, whose rows may arrive later from a task; hence the wait below
        // rather than a direct search.
        button->btnObjctId->click();
        int row = -1;
        // The text must match a row exactly. With rows "Fatura" and "Recibo", asking for "Recibo"
        // gives row 1; among equal texts the last one wins. Waiting also for no outstanding task
        // keeps a late load from changing the rows between finding the index and picking it.
        ASSERT_TRUE(WaitUntil([&] {
            const auto& rows = list->Rows().Rows;
            for (int i = 0; i < int(rows.size()); ++i)
                if (rows[size_t(i)].Text == aText) row = i;
            return row >= 0 && TTaskRunner::Outstanding() == 0;
        })) << aPicker << " has no row " << aText.toStdString();
        list->PickRow(row);
    }

    static void Click(QWidget* aParent, const char* aName) {
        // QAbstractButton covers push buttons and check boxes alike. On a check box a click
        // toggles, so a second click restores the first state. Qt ignores click() on a disabled
        // button, so such a call passes here without effect.
        auto* b = Child<QAbstractButton>(aParent, QString::fromLatin1(aName));
        ASSERT_NE(b, nullptr) << aName;
        b->click();
    }

    static QString ButtonText(QWidget* aParent, const char* aPicker) {
        auto* button = Child<TFrameSearchWithButtonAndPopup>(aParent, QString::fromLatin1(aPicker));
        return button ? button->btnObjctId->text() : QStringLiteral("<none>");
    }

    // Returns when the tasks have ended, whether the record was stored or refused. The caller
    // tells the two apart by RecordId(), by the popup text or by the database.
    static void Save(TDocEditorSkeleton* aEditor) {
        aEditor->frmMenuOptions->btnSave->click();
        ASSERT_TRUE(WaitForTasks());
    }

    // Declared before the frame, so it is destroyed after it: the editor keeps a pointer to this
    // closer from Open().
    TDocTypesCloser FCloser;
    std::unique_ptr<QWidget> FHost;
    std::unique_ptr<TfrFrame> FFrame;
};

}  // namespace

TEST_F(DocTypesEditors, NewSeriesWizardWithTwoTypesSavesReopensAndSwitchesOneOff) {
    auto* e = Open<TFrameDocSctCRUD>("TFrameDocSctCRUD");
    ASSERT_NE(e, nullptr);
    // A new series of several tabs is a wizard over "Detalhe" and "Documentos".
    EXPECT_TRUE(e->IsWizard());
    EXPECT_FALSE(e->frmHeader->isVisible());
    EXPECT_TRUE(e->frmNavigation->isVisible());
    EXPECT_FALSE(e->tcTabs->tabBar()->isVisible());
    // The step count is asserted, not just expected, because the two checks below index into the
    // list.
    ASSERT_EQ(e->frmNavigation->Items().size(), 2u);
    EXPECT_EQ(e->frmNavigation->Items()[0]->Title(), QStringLiteral("Detalhe"));
    EXPECT_EQ(e->frmNavigation->Items()[1]->Title(), QStringLiteral("Documentos"));
    EXPECT_EQ(ButtonText(e, "ffrmSmallSearchSourceBilling"), QStringLiteral("Documento produzido na aplicação"));

    // Without club and warehouse nothing is sent (saved from the last step).
    Type(e, "edSectionCode", QStringLiteral("NOVA1"));
    Type(e, "edDescription", QStringLiteral("Série nova"));
    e->frmMenuOptions->btnNext->click();
    Save(e);
    // The message has one line for each missing field. Code and description were typed, so just
    // the club and the warehouse are left in it.
    EXPECT_EQ(DocTypesPopup(*e, TfrFrame::TBasePopup::Info),
              QStringLiteral("Campos de preenchimento obrigatório: \r\nClube\r\nWHouseId\r\n"));
    // 0 is the id of a record not stored yet.
    EXPECT_EQ(e->RecordId(), 0);
    // Closes the popup, so that a later look at the Info text cannot find this old message.
    e->AutoHideDialog();
    e->frmMenuOptions->btnBack->click();
    EXPECT_EQ(e->tcTabs->currentIndex(), 0);

    // The names come from the database, so the test does not depend on what the demo's first club
    // and warehouse are called.
    const QString clubName = Scalar(QStringLiteral("SELECT \"Name\" FROM \"Club\" ORDER BY \"Id\" LIMIT 1")).toString();
    const QString houseName = Scalar(QStringLiteral("SELECT \"Description\" FROM \"WHouse\" ORDER BY \"Id\" LIMIT 1")).toString();
    Pick(e, "ffrmSmallSearchClub", clubName);
    Pick(e, "ffrmSmallSearchWHouse", houseName);
    EXPECT_EQ(ButtonText(e, "ffrmSmallSearchClub"), clubName);
    // A new series starts with the box off: this one click leads to the stored 1 checked after the
    // save.
    Click(e, "chkRestartEveryYear");

    // Step two: two types.
    e->frmMenuOptions->btnNext->click();
    EXPECT_EQ(e->tcTabs->currentIndex(), 1);
    // Each round opens the add panel, picks a type and confirms it. Nothing is written yet; the
    // entries go out with the series when it is saved.
    for (const QString& type : {QStringLiteral("Fatura"), QStringLiteral("Recibo")}) {
        Click(e->frmFrameDocScSt, "btnNew");
        Pick(e, "ffrmSmallSearchDocSettId", type);
        Click(e->frmFrameDocScSt, "btnConfirm");
    }
    QList<QLabel*> texts;
    // A row has a label named "text". Hidden ones are left out of the count, and the list is
    // emptied at the start of every poll, so after the wait it holds the labels of the last look
    // only.
    ASSERT_TRUE(WaitUntil([&] {
        texts.clear();
        for (QLabel* l : e->frmFrameDocScSt->findChildren<QLabel*>(QStringLiteral("text")))
            if (l->isVisible()) texts << l;
        return texts.size() == 2;
    })) << "rows " << e->frmFrameDocScSt->ViewModel()->rowCount() << " labels "
        << e->frmFrameDocScSt->findChildren<QLabel*>(QStringLiteral("text")).size() << " picked "
        << e->frmFrameDocScSt->ViewModel()->PickedName().toStdString() << " panel " << e->frmFrameDocScSt->IsAddPanelShown();
    // The code shows at once.
    EXPECT_EQ(texts[0]->text(), QStringLiteral("FT Fatura"));
    // The row shows the type's code before its name, although the lookup row picked above was just
    // "Recibo".
    EXPECT_EQ(texts[1]->text(), QStringLiteral("RE Recibo"));
    // The same type again is refused.
    Click(e->frmFrameDocScSt, "btnNew");
    Pick(e, "ffrmSmallSearchDocSettId", QStringLiteral("Fatura"));
    Click(e->frmFrameDocScSt, "btnConfirm");
    // The refusal is shown by the inner list frame, not by the editor, so its popup has to be
    // asked for there.
    EXPECT_EQ(DocTypesPopup(*e->frmFrameDocScSt, TfrFrame::TBasePopup::Info), QStringLiteral("O documento já se encontra na lista"));
    // The refused choice is still in the open panel; cancelling drops it, and the save then sends
    // two entries, not three.
    Click(e->frmFrameDocScSt, "btnCancel");
    EXPECT_FALSE(e->frmFrameDocScSt->IsAddPanelShown());

    // Created just before the save, so the notices counted below start with the one the save
    // sends.
    TDocTypesListSpy spy;
    spy.show();
    Save(e);
    // Everything after this needs a real id, so the test stops here and prints whichever popup the
    // editor shows.
    ASSERT_NE(e->RecordId(), 0) << DocTypesPopup(*e, TfrFrame::TBasePopup::Info).toStdString()
                                << DocTypesPopup(*e, TfrFrame::TBasePopup::Error).toStdString();
    const qint64 id = e->RecordId();
    // Saved: tabs on top, no step bar, the header shows the series.
    EXPECT_FALSE(e->IsWizard());
    EXPECT_TRUE(e->tcTabs->tabBar()->isVisible());
    EXPECT_FALSE(e->frmNavigation->isVisible());
    EXPECT_TRUE(e->frmHeader->isVisible());
    // The save was made from the second step; the editor goes back to the first tab by itself.
    EXPECT_EQ(e->tcTabs->currentIndex(), 0);
    EXPECT_FALSE(e->HasUserChanges());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"RestartEveryYear\" FROM \"DocSct\" WHERE \"Id\" = ?"), {id}).toInt(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DocScSt\" WHERE \"DocSctId\" = ? AND \"Enabled\" = 1"), {id}).toInt(), 2);
    ASSERT_EQ(spy.Notices.size(), 1);
    EXPECT_EQ(spy.Notices[0].Type, TSearchType::DocSettDocSct);
    EXPECT_EQ(spy.Notices[0].Id, int(id));
    EXPECT_EQ(spy.Notices[0].Table, QStringLiteral("TDocSct"));
    EXPECT_EQ(spy.Notices[0].Update, TSearchUpdateType::Add);

    // Reopened: both entries; the first switched off and saved.
    TDocSct given;
    // Just the id is set, so the code and the entries found below must have been read from the
    // server.
    given.SetId(id);
    // This destroys the saved editor, which is why e is assigned again and the id was copied out
    // beforehand.
    e = Open<TFrameDocSctCRUD>("TFrameDocSctCRUD", &given);
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->IsWizard());
    EXPECT_EQ(e->frmNavigation->Items().size(), 0u);
    auto* code = Child<QLineEdit>(e, QStringLiteral("edSectionCode"));
    EXPECT_EQ(code->text(), QStringLiteral("NOVA1"));
    e->tcTabs->tabBar()->setCurrentIndex(1);
    QList<QPushButton*> toggles;
    // One button per entry. The rows are built some time after the tab is shown, so the buttons
    // are waited for before the first is used.
    ASSERT_TRUE(WaitUntil([&] {
        toggles = e->frmFrameDocScSt->findChildren<QPushButton*>(QStringLiteral("rcenabledstyle"));
        return toggles.size() == 2;
    }));
    // The button names what it would do, so "Desativar" stands on an entry that is switched on.
    EXPECT_EQ(toggles[0]->text(), QStringLiteral("Desativar"));
    EXPECT_FALSE(e->frmMenuOptions->btnSave->isEnabled());
    toggles[0]->click();
    // The row itself must change to "Inativo" before any save; the database is looked at only
    // afterwards.
    EXPECT_TRUE(WaitUntil([&] {
        for (QLabel* l : e->frmFrameDocScSt->findChildren<QLabel*>(QStringLiteral("detail")))
            if (l->isVisible() && l->text() == QStringLiteral("Inativo")) return true;
        return false;
    }));
    EXPECT_TRUE(e->frmMenuOptions->btnSave->isEnabled()) << "a switch is an edit";
    Save(e);
    EXPECT_FALSE(e->HasUserChanges());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DocScSt\" WHERE \"DocSctId\" = ? AND \"Enabled\" = 0"), {id}).toInt(), 1);
    // Still two rows: switching off keeps the entry and clears its Enabled flag, it does not
    // delete it.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DocScSt\" WHERE \"DocSctId\" = ?"), {id}).toInt(), 2);
    // One notice for the first save and one for this; reopening the series sent none.
    ASSERT_EQ(spy.Notices.size(), 2);
    EXPECT_EQ(spy.Notices[1].Update, TSearchUpdateType::Update);
}

TEST_F(DocTypesEditors, SeriesWithASavedSaleKeepsItsCodeAndRestart) {
    // A type and a series that offers it, as the data clients save them.
    TObjectArena arena;
    auto* type = arena.Make<TInvSeCu>();
    type->SetTypeCode(QStringLiteral("DT1"));
    type->SetName(QStringLiteral("Fatura-recibo DT"));
    type->SetDescription(QStringLiteral("Fatura-recibo DT"));
    type->SetEnabled(1);
    type->SetFinancial(1);
    type->SetSignedHash(1);
    type->SetTypeSourceId(1);
    type->SetSalesTypeId(TNullable<qint32>(2));
    type->SetVATIncluded(1);
    // The answer carries the outcome, the new id and the server's message. It is checked for null
    // before its fields are read.
    const auto savedType = TDBClientInvSeCu().SaveUpdate(type);
    ASSERT_TRUE(savedType && savedType->Success()) << (savedType ? savedType->MessageX().toStdString() : "");
    TDBClientDocSct seriesClient;
    // The result is kept in a variable because model points into it, and model is used until the
    // company and club ids are copied.
    const auto demo = seriesClient.GetAll(-1);
    const TDocSct* model = DCTest::FindIf(demo.get(), [](const TDocSct& s) { return s.SectionCode() == QStringLiteral("C1"); });
    ASSERT_NE(model, nullptr);
    auto* series = arena.Make<TDocSct>();
    series->SetSectionCode(QStringLiteral("DS1"));
    series->SetDescription(QStringLiteral("Série com vendas"));
    series->SetRestartEveryYear(1);
    series->SetEnabled(1);
    // Club, company and warehouse are borrowed from the demo series C1, so the new series refers
    // to records that exist.
    series->SetClubId(model->ClubId());
    series->SetCompanyId(model->CompanyId());
    series->SetWHouseId(model->WHouseId());
    auto* offered = arena.Make<TInvSeCu>();
    // The type is saved already, so an object holding its id is enough to refer to it.
    offered->SetId(savedType->Id());
    auto* entry = arena.Make<TDocScSt>();
    entry->SetEnabled(1);
    entry->SetDocSettId(offered);
    entry->SetDocSctId(series);
    // The entry hangs in the series' own list, and the single save below writes the series
    // together with it.
    series->DocScStList().AddObject(entry);
    const auto savedSeries = TDBClientDocSct().SaveUpdate(series);
    ASSERT_TRUE(savedSeries && savedSeries->Success()) << (savedSeries ? savedSeries->MessageX().toStdString() : "");
    const qint32 seriesId = savedSeries->Id();
    const qint32 company = qint32(model->CompanyId()->Id()), club = qint32(model->ClubId()->Id());

    // A sale on it, through the document engine's own save.
    TDBClientTax taxClient;
    const auto taxes = taxClient.GetAll(true);
    const TTax* vat = DCTest::FindIf(taxes.get(), [](const TTax& t) { return t.TaxPercente() == 23; });
    TDBClientPayMech mechClient;
    const auto mechs = mechClient.GetAll();
    const TPayMech* cash = DCTest::FindIf(mechs.get(), [](const TPayMech& m) { return m.Description() == QStringLiteral("Numerário"); });
    TDBClientAccCash deskClient;
    const auto desks = deskClient.GetAll(company);
    // The cash desk has to belong to the club of the series. Desks without a club are passed over
    // before their club id is read.
    const TAccCash* desk = DCTest::FindIf(desks.get(), [&](const TAccCash& a) { return a.ClubId() && a.ClubId()->Id() == club; });
    // One check for the three lookups, before any of them is dereferenced.
    ASSERT_TRUE(vat && cash && desk);
    TDocumentInvoice engine(std::make_shared<TInvoiceClient>());
    auto* sale = arena.Make<TInvoice>();
    // Registered with the tax authority, as the series screen does before a first sale.
    RegisterNumbering(savedType->Id(), seriesId);
    // Works on the series and type by id, so both had to be saved first.
    engine.PrepareNewInvoice(*sale, seriesId, qint32(savedType->Id()), nullptr);
    auto* line = arena.Make<TInvItem>();
    line->SetLineNumber(1);
    line->SetDescription(QStringLiteral("Garrafa de água"));
    line->SetQuantity(1);
    // The price includes the tax: 12.30 at 23 % is 10.00 net and 2.30 tax, as 10.00 * 1.23 =
    // 12.30.
    line->SetUnitPriceWithTax(12.3);
    line->SetTaxGroup(qint32(vat->Id()));
    line->SetProdTypId(int(TProdTyp::ptProducts));
    line->SetInvoiceId(sale);
    sale->InvItemList().Add(line);
    // Must run before the payment is built, because the payment takes its amount from
    // GrossTotal().
    engine.InvoiceCalculation(*sale);
    TDBList<TAccMov> payment;
    // The customer hands over exactly the total: 12.30 received for 12.30 due, so no change is
    // left to give.
    engine.AddAccCashMov(payment, qint32(cash->Id()), qint32(desk->Id()), sale->GrossTotal(), 1)->SetReceived(sale->GrossTotal());
    engine.CalcAccCashMov(payment, nullptr, sale->GrossTotal(), 0, 1);
    bool confirm = true, success = false;
    QString message;
    // The call reports through success and message, which start as false and empty; a save that
    // sets neither is caught by the assertion below.
    engine.SaveInvoiceAndPayment(company, *sale, &payment, true, confirm, success, message, 0);
    ASSERT_TRUE(success) << message.toStdString();

    // The editor: the code and the yearly restart stay; the name may change.
    TDocSct given;
    given.SetId(seriesId);
    auto* e = Open<TFrameDocSctCRUD>("TFrameDocSctCRUD", &given);
    ASSERT_NE(e, nullptr);
    // One message serves both locked fields, so the test changes them one at a time to show that
    // each is refused alone.
    const QString locked = QStringLiteral("O código do setor e o reinício anual da numeração não podem ser alterados: já existem "
                                          "documentos emitidos neste setor.");
    Type(e, "edSectionCode", QStringLiteral("DS2"));
    Save(e);
    EXPECT_EQ(DocTypesPopup(*e, TfrFrame::TBasePopup::Info), locked);
    EXPECT_TRUE(e->HasUserChanges()) << "the edit stays";
    e->AutoHideDialog();
    // Puts the stored code back, so the next refusal can come only from the yearly restart.
    Type(e, "edSectionCode", QStringLiteral("DS1"));
    Click(e, "chkRestartEveryYear");
    Save(e);
    EXPECT_EQ(DocTypesPopup(*e, TfrFrame::TBasePopup::Info), locked);
    e->AutoHideDialog();
    // The second click restores the stored 1. With code and restart as saved, the description is
    // the one difference left, and the save goes through.
    Click(e, "chkRestartEveryYear");
    Type(e, "edDescription", QStringLiteral("Série principal"));
    Save(e);
    EXPECT_EQ(DocTypesPopup(*e, TfrFrame::TBasePopup::Info), QString());
    // Joins the three columns into one text, so a single comparison shows that the code and
    // restart were kept and the name changed.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"SectionCode\" || '/' || \"RestartEveryYear\" || '/' || \"Description\" FROM \"DocSct\" WHERE \"Id\" = ?"),
                     {seriesId})
                  .toString(),
              QStringLiteral("DS1/1/Série principal"));

    // Its type keeps its code, signing and class.
    TDBClientInvSeCu typeClient;
    TInvSeCu* stored = typeClient.Get(qint32(savedType->Id()));
    ASSERT_NE(stored, nullptr);
    // Moves the type from class 1 to class 3 and its SAF-T type from 2 to 21. The sale above
    // already uses the type, so the server must refuse.
    stored->SetTypeSourceId(3);
    stored->SetSalesTypeId(TNullable<qint32>(21));
    const auto refused = TDBClientInvSeCu().SaveUpdate(stored);
    EXPECT_FALSE(refused->Success());
    EXPECT_EQ(refused->MessageX(), QStringLiteral("O código, a assinatura e a classificação do documento não podem ser "
                                                  "alterados: já existem documentos emitidos deste tipo."));
}

TEST_F(DocTypesEditors, SalesTypeWhoseClassIsResetIsSavedWithoutSafTType) {
    auto* e = Open<TFrameInvSeCuCRUD>("TFrameInvSeCuCRUD");
    ASSERT_NE(e, nullptr);
    // One tab: never a wizard; the header waits for the first save.
    EXPECT_FALSE(e->IsWizard());
    EXPECT_FALSE(e->frmHeader->isEnabled());
    // Nothing has been picked yet: these texts are the defaults a new type starts with.
    EXPECT_EQ(ButtonText(e, "ffrmSmallSearchCurrentAccountId"), QStringLiteral("Não movimenta"));
    EXPECT_FALSE(Child<QCheckBox>(e, QStringLiteral("chkEnabled"))->isChecked());
    EXPECT_EQ(ButtonText(e, "ffrmSmallSearchTypeSourceId"), QStringLiteral("Não definido"));
    EXPECT_EQ(ButtonText(e, "ffrmSmallSearchCostPriceId"), QStringLiteral("Último custo"));
    // Kept for the checks further down, where the field is enabled and disabled as the class
    // changes. Valid while this editor is open.
    auto* saftType = Child<QWidget>(e, QStringLiteral("lytSalesTypeId"));
    EXPECT_FALSE(saftType->isEnabled()) << "class 0 has no SAF-T type";

    // Missing fields first, nothing sent.
    Save(e);
    EXPECT_EQ(DocTypesPopup(*e, TfrFrame::TBasePopup::Info),
              QStringLiteral("Campos de preenchimento obrigatório: \r\nCódigo\r\nNome\r\nDesignação\r\n"));
    e->AutoHideDialog();

    Type(e, "edTypeCode", QStringLiteral("TX1"));
    Type(e, "edName", QStringLiteral("Teste de classe"));
    Type(e, "edDescription", QStringLiteral("Teste de classe"));
    // The class decides which SAF-T types fit, so it has to be picked before the SAF-T type can
    // be.
    Pick(e, "ffrmSmallSearchTypeSourceId", QStringLiteral("Contabilístico"));
    EXPECT_TRUE(saftType->isEnabled());
    Pick(e, "ffrmSmallSearchSalesTypeId", QStringLiteral("FT - Fatura"));
    EXPECT_EQ(ButtonText(e, "ffrmSmallSearchSalesTypeId"), QStringLiteral("FT - Fatura"));
    Pick(e, "ffrmSmallSearchTypeSourceId", QStringLiteral("Transporte"));
    EXPECT_EQ(ButtonText(e, "ffrmSmallSearchSalesTypeId"), QString()) << "a new class resets the type";
    // Fills the SAF-T type again, so that going back to no class has a value to clear and the null
    // found after the save proves something.
    Pick(e, "ffrmSmallSearchSalesTypeId", QStringLiteral("GD - Guia ou nota de devolução"));
    Pick(e, "ffrmSmallSearchTypeSourceId", QStringLiteral("Não definido"));
    EXPECT_FALSE(saftType->isEnabled());
    Pick(e, "ffrmSmallSearchCostPriceId", QStringLiteral("Custo padrão"));
    Save(e);
    const qint64 id = e->RecordId();
    ASSERT_NE(id, 0) << DocTypesPopup(*e, TfrFrame::TBasePopup::Info).toStdString();
    EXPECT_TRUE(e->frmHeader->isEnabled());
    EXPECT_FALSE(e->frmMenuOptions->btnSave->isEnabled());
    // The column is null, not 0. The base and the special table share one id: the same value finds
    // the row in InvSett here and in InvSeCu below.
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT \"SalesTypeId\" FROM \"InvSett\" WHERE \"Id\" = ?"), {id}).isNull());
    // "Custo padrão" is stored as 2.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"CostPriceId\" FROM \"InvSeCu\" WHERE \"Id\" = ?"), {id}).toInt(), 2);

    // The edit action of a saved type.
    e->EditOption();
    // Save was disabled after the save, and no field has changed since; the action alone moves the
    // menu to Modified.
    EXPECT_EQ(e->frmMenuOptions->State(), TMenuState::Modified);
}

TEST_F(DocTypesEditors, SignedTypeWithoutClassIsRefusedByScreenAndServer) {
    auto* e = Open<TFrameInvSeCuCRUD>("TFrameInvSeCuCRUD");
    ASSERT_NE(e, nullptr);
    Type(e, "edTypeCode", QStringLiteral("TS1"));
    Type(e, "edName", QStringLiteral("Assinado"));
    Type(e, "edDescription", QStringLiteral("Assinado"));
    Click(e, "chkSignedHash");
    Save(e);
    // The same text is compared with the popup and, below, with the server's message, so the two
    // checks must stay worded alike.
    const QString text = QStringLiteral("Campos de preenchimento obrigatório: \r\nClassificação do documento\r\nTipo de documento");
    EXPECT_EQ(DocTypesPopup(*e, TfrFrame::TBasePopup::Info), text);
    EXPECT_EQ(e->RecordId(), 0);

    // What the screen would not send: the server refuses it all the same.
    TInvSeCu t;
    t.SetTypeCode(QStringLiteral("TS2"));
    t.SetName(QStringLiteral("Assinado"));
    t.SetDescription(QStringLiteral("Assinado"));
    t.SetSignedHash(1);
    // A class alone is not enough for a signed type: the SAF-T type is still unset, and the server
    // answers with the message that names both fields.
    t.SetTypeSourceId(1);
    const auto refused = TDBClientInvSeCu().SaveUpdate(&t);
    ASSERT_NE(refused, nullptr);
    EXPECT_FALSE(refused->Success());
    EXPECT_EQ(refused->MessageX(), text);
    // A SAF-T type of another class is refused too.
    t.SetSalesTypeId(TNullable<qint32>(12));
    // The class is 1 here, and 12 is not among its SAF-T types.
    EXPECT_FALSE(TDBClientInvSeCu().SaveUpdate(&t)->Success());
    // A 0 that was set is a value and is accepted, while the unset field was refused above. The
    // refused saves stored nothing, so the same object can be sent again under its code.
    t.SetSalesTypeId(TNullable<qint32>(0));
    const auto saved = TDBClientInvSeCu().SaveUpdate(&t);
    EXPECT_TRUE(saved->Success()) << saved->MessageX().toStdString();
}

TEST_F(DocTypesEditors, TypeWithDocumentsKeepsCodeSigningAndClass) {
    // Takes the type of the oldest document whose type is a customer sales type; the join drops
    // documents of other kinds. Without such a document the result is 0 and the test stops.
    const qint64 type = Scalar(QStringLiteral("SELECT d.\"DocSettId\" FROM \"Documen\" d JOIN \"InvSeCu\" c ON c.\"Id\" = d.\"DocSettId\" "
                                              "ORDER BY d.\"Id\" LIMIT 1")).toLongLong();
    ASSERT_NE(type, 0);
    TDBClientInvSeCu client;
    TInvSeCu* t = client.Get(qint32(type));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->TypeSourceId(), 1) << "the demo's sales types are accounting documents";
    EXPECT_EQ(t->SignedHash(), 1);
    // Signing is the one field changed, from 1 to 0, so the refusal can be about nothing else.
    t->SetSignedHash(0);
    const auto refused = TDBClientInvSeCu().SaveUpdate(t);
    EXPECT_FALSE(refused->Success());
    EXPECT_EQ(refused->MessageX(), QStringLiteral("O código, a assinatura e a classificação do documento não podem ser "
                                                  "alterados: já existem documentos emitidos deste tipo."));
    // The refused value is still in the object and has to be put back, or the change of name would
    // be refused with it.
    t->SetSignedHash(1);
    t->SetName(t->Name() + QStringLiteral(" (loja)"));
    EXPECT_TRUE(TDBClientInvSeCu().SaveUpdate(t)->Success()) << "its name may change";
}

TEST_F(DocTypesEditors, ReceiptTypeDebitIsStoredMinusOne) {
    auto* e = Open<TFramePaySeCuCRUD>("TFramePaySeCuCRUD");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(ButtonText(e, "ffrmSmallSearchAccountMovementId"), QStringLiteral("Não movimenta"));
    // The edit action on a new type changes nothing.
    const TMenuState before = e->frmMenuOptions->State();
    e->EditOption();
    EXPECT_EQ(e->frmMenuOptions->State(), before);
    Type(e, "edTypeCode", QStringLiteral("RX1"));
    Type(e, "edName", QStringLiteral("Recibo de teste"));
    Type(e, "edDescription", QStringLiteral("Recibo de teste"));
    Pick(e, "ffrmSmallSearchPaymentTypeId", QStringLiteral("RC - Recibo em regime de IVA de Caixa"));
    Pick(e, "ffrmSmallSearchAccountMovementId", QStringLiteral("Débito"));
    Pick(e, "ffrmSmallSearchCurrentAccountId", QStringLiteral("Crédito"));
    // The sales screen's picker has read the series and types.
    TViewModelChooseDocSettAndDocSct::FindChoice(-1, -1);
    // The cached lists must be filled at this point; otherwise finding them null after the save
    // would prove nothing.
    ASSERT_NE(TSysVarSettingsVantor::GetInstance().DocSettList(), nullptr);
    Save(e);
    const qint64 id = e->RecordId();
    ASSERT_NE(id, 0) << DocTypesPopup(*e, TfrFrame::TBasePopup::Info).toStdString();
    // The sign depends on the field: in AccountMovementId "Débito" is -1, while in
    // CurrentAccountId below it is "Crédito" that is stored as -1.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"AccountMovementId\" FROM \"PaySett\" WHERE \"Id\" = ?"), {id}).toInt(), -1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"PaymentTypeId\" FROM \"PaySett\" WHERE \"Id\" = ?"), {id}).toInt(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"CurrentAccountId\" FROM \"DocSett\" WHERE \"Id\" = ?"), {id}).toInt(), -1);
    // A receipt type is spread over DocSett, PaySett and PaySeCu under one id, and the save has to
    // write all three rows.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"PaySeCu\" WHERE \"Id\" = ?"), {id}).toInt(), 1);
    // It reads them again: the new type is among them.
    EXPECT_EQ(TSysVarSettingsVantor::GetInstance().DocSettList(), nullptr);
    // Saving a type drops the series list as well as the type list, as both are read together for
    // the picker.
    EXPECT_EQ(TSysVarSettingsVantor::GetInstance().DocSctList(), nullptr);
}

TEST_F(DocTypesEditors, PurchaseTypeSupplierFieldsAndAnOpenListReloads) {
    // Opened before the editor and left open during the save, since the test is about a list that
    // already shows its rows.
    TFrameGenericSearchV2 list(nullptr, nullptr, QStringLiteral("TInvSeSu"), TSearchType::DocSettDocSct, {}, {});
    list.show();
    ASSERT_TRUE(WaitForTasks());
    // The number of demo types is not fixed here; the reload is recognised by exactly one row
    // more.
    const int before = list.ViewModel()->Rows()->RowCount();
    EXPECT_GT(before, 0);

    auto* e = Open<TFrameInvSeSuCRUD>("TFrameInvSeSuCRUD");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(ButtonText(e, "ffrmSmallSearchUnitPriceId"), QStringLiteral("Último custo"));
    Type(e, "edTypeCode", QStringLiteral("CX1"));
    Type(e, "edName", QStringLiteral("Compra de teste"));
    Type(e, "edDescription", QStringLiteral("Compra de teste"));
    Click(e, "chkUpdateCostPriceId");
    Pick(e, "ffrmSmallSearchUnitPriceId", QStringLiteral("Custo médio"));
    Pick(e, "ffrmSmallSearchMovStockId", QStringLiteral("Entrada"));
    // A purchase type links supplier payment types.
    Pick(e, "ffrmSmallSearchPaySettId", QStringLiteral("Pagamento a fornecedor"));
    Save(e);
    const qint64 id = e->RecordId();
    ASSERT_NE(id, 0) << DocTypesPopup(*e, TfrFrame::TBasePopup::Info).toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"UpdateCostPriceId\" FROM \"InvSeSu\" WHERE \"Id\" = ?"), {id}).toInt(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"UnitPriceId\" FROM \"InvSeSu\" WHERE \"Id\" = ?"), {id}).toInt(), 1);
    // "Entrada" is stored as 1, just as "Custo médio" is in the column checked before.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"MovStockId\" FROM \"InvSett\" WHERE \"Id\" = ?"), {id}).toInt(), 1);
    // The join finds a row only when the linked payment type is one for suppliers. No row or a
    // null link reads as 0 and fails the check.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT p.\"Id\" FROM \"InvSett\" i JOIN \"PaySeSu\" p ON p.\"Id\" = i.\"PaySettId\" WHERE i.\"Id\" = ?"),
                     {id})
                  .toLongLong() != 0,
              true);
    // The open list of purchase types reads them again.
    EXPECT_TRUE(WaitUntil([&] { return list.ViewModel()->Rows()->RowCount() == before + 1 && TTaskRunner::Outstanding() == 0; }));
}

TEST_F(DocTypesEditors, OpensStoredTypesAndClosesAsTheTabAllows) {
    // The standard sales type under its key.
    TInvSeCu standard;
    // Negative ids are real keys: -1 opens a stored type, and 0 alone stands for a new one.
    standard.SetId(-1);
    auto* e = Open<TFrameInvSeCuCRUD>("TFrameInvSeCuCRUD", &standard);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->RecordId(), -1);
    EXPECT_EQ(Child<QLineEdit>(e, QStringLiteral("edTypeCode"))->text(), QStringLiteral("FR"));
    // Read before the edit, to be compared with the field after the cancel.
    const QString storedName = Scalar(QStringLiteral("SELECT \"Name\" FROM \"DocSett\" WHERE \"Id\" = -1")).toString();
    EXPECT_EQ(ButtonText(e, "ffrmSmallSearchSalesTypeId"), QStringLiteral("FR - Fatura-recibo"));
    EXPECT_EQ(ButtonText(e, "ffrmSmallSearchTypeSourceId"), QStringLiteral("Contabilístico"));
    EXPECT_FALSE(e->frmMenuOptions->btnSave->isEnabled());
    // Typing enables saving at once; cancelling a changed type reads it again.
    Type(e, "edName", QStringLiteral("Outro nome"));
    EXPECT_TRUE(e->frmMenuOptions->btnSave->isEnabled());
    // With changes pending, cancelling undoes them and leaves the tab open; the closer has heard
    // nothing yet.
    e->CancelEditOption();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Child<QLineEdit>(e, QStringLiteral("edName"))->text(), storedName);
    EXPECT_EQ(FCloser.Requests, 0);

    // A save running holds the tab; then it closes once.
    Type(e, "edDescription", QStringLiteral("Fatura-recibo"));
    // Clicked directly and not through Save(), which would wait for the end; the next checks need
    // the save still running.
    e->frmMenuOptions->btnSave->click();
    EXPECT_TRUE(e->IsLoadingData());
    // Asked to close during the save, the editor does not pass the request on to the closer at
    // this point.
    e->DestroyFrame(nullptr);
    EXPECT_EQ(FCloser.Requests, 0);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(e->IsLoadingData());
    // Cancelling an unchanged type closes the tab.
    e->CancelEditOption();
    EXPECT_EQ(FCloser.Requests, 1);
    // The request has already gone out, so asking again does not reach the closer a second time.
    e->DestroyFrame(nullptr);
    EXPECT_EQ(FCloser.Requests, 1) << "asked once";

    // The receipt type of the demo.
    const qint64 re = Scalar(QStringLiteral("SELECT \"Id\" FROM \"DocSett\" WHERE \"TypeCode\" = 'RE'")).toLongLong();
    TPaySeCu receipt;
    receipt.SetId(re);
    // From here on e points to a destroyed editor; the receipt checks use r.
    auto* r = Open<TFramePaySeCuCRUD>("TFramePaySeCuCRUD", &receipt);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(ButtonText(r, "ffrmSmallSearchPaymentTypeId"), QStringLiteral("RG - Outros recibos"));
    EXPECT_EQ(ButtonText(r, "ffrmSmallSearchAccountMovementId"), QStringLiteral("Crédito"));
    // A record of another class opens a new one.
    auto* other = Open<TFramePaySeSuCRUD>("TFramePaySeSuCRUD", &receipt);
    ASSERT_NE(other, nullptr);
    // The record is a customer type with a stored id, and this editor handles supplier types. It
    // must ignore that id and not open it as its own.
    EXPECT_EQ(other->RecordId(), 0);
}

namespace {

// Has no editor members, since these tests call the data clients directly.
class DocTypesServer : public DCTest::TStandInFixture {};

}  // namespace

// What the screens would not send: the stand-in refuses it with a message
// and writes nothing.
TEST_F(DocTypesServer, SavesRefuseWhatTheScreensLeaveOpen) {
    TDBClientDocSct client;
    const auto demo = client.GetAll(-1);
    const TDocSct* c1 = DCTest::FindIf(demo.get(), [](const TDocSct& s) { return s.SectionCode() == QStringLiteral("C1"); });
    const TDocSct* c2 = DCTest::FindIf(demo.get(), [](const TDocSct& s) { return s.SectionCode() == QStringLiteral("C2"); });
    ASSERT_TRUE(c1 && c2);
    // Belongs to C2, and the case below tries to change it through C1. It is read from the
    // database again at the end.
    const qint64 entryOfC2 = Scalar(QStringLiteral("SELECT \"Id\" FROM \"DocScSt\" WHERE \"DocSctId\" = ? ORDER BY \"Id\" LIMIT 1"), {c2->Id()}).toLongLong();
    const qint64 typeInC1 = Scalar(QStringLiteral("SELECT \"DocSettId\" FROM \"DocScSt\" WHERE \"DocSctId\" = ? ORDER BY \"Id\" LIMIT 1"), {c1->Id()}).toLongLong();
    // Counted before the first case; after the last one the totals must be the same, which covers
    // all the cases together.
    const int seriesBefore = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DocSct\"")).toInt();
    const int entriesBefore = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DocScSt\"")).toInt();

    // Change spoils a valid copy of series C1 in one way, and Message is the full answer expected
    // for it. The arena it receives owns what the change adds and lives until the answer is
    // checked.
    struct Case {
        const char* Name;
        std::function<void(TDocSct&, TObjectArena&)> Change;
        const char16_t* Message;
    };
    const Case cases[] = {
        {"no club", [](TDocSct& s, TObjectArena&) { s.SetClubId(nullptr); },
         u"Campos de preenchimento obrigatório: \r\nClube\r\n"},
        {"a new series under another's code",
         [](TDocSct& s, TObjectArena&) {
             // Id 0 makes the copy a new series; C2 is then already taken by the demo's series.
             s.SetId(0);
             s.SetSectionCode(QStringLiteral("C2"));
         },
         u"Já existe um setor com o código C2."},
        {"an origin out of the list", [](TDocSct& s, TObjectArena&) { s.SetSourceBillingId(7); }, u"Origem do documento inválida."},
        {"an entry of another series",
         [entryOfC2](TDocSct& s, TObjectArena& a) {
             // Sent with Enabled 0, so accepting it would switch off an entry of C2. That entry is
             // checked to be still on at the end.
             auto* e = a.Make<TDocScSt>();
             e->SetId(entryOfC2);
             e->SetEnabled(0);
             s.DocScStList().AddObject(e);
         },
         u"O documento não pertence a este setor."},
        {"a type listed already",
         [typeInC1](TDocSct& s, TObjectArena& a) {
             // The entry has no id and so counts as new, but its type is already in C1. The list
             // sent holds this entry alone, so the refusal has to come from comparing it with the
             // stored entries.
             auto* t = a.Make<TDocSett>();
             t->SetId(typeInC1);
             auto* e = a.Make<TDocScSt>();
             e->SetEnabled(1);
             e->SetDocSettId(t);
             s.DocScStList().AddObject(e);
         },
         u"O documento já se encontra na lista"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TObjectArena arena;
        auto* s = arena.Make<TDocSct>();
        // Built anew in each round, so one case's change cannot reach the next. With C1's own id
        // and values the unchanged copy would be a plain update of C1.
        s->SetId(c1->Id());
        s->SetSectionCode(c1->SectionCode());
        s->SetDescription(c1->Description());
        s->SetRestartEveryYear(c1->RestartEveryYear());
        s->SetEnabled(1);
        s->SetClubId(c1->ClubId());
        s->SetCompanyId(c1->CompanyId());
        s->SetWHouseId(c1->WHouseId());
        c.Change(*s, arena);
        const auto answer = TDBClientDocSct().SaveUpdate(s);
        ASSERT_NE(answer, nullptr);
        EXPECT_FALSE(answer->Success());
        // The expected texts are UTF-16 literals, so the accented letters compare the same
        // whatever the narrow character set is.
        EXPECT_EQ(answer->MessageX(), QString::fromUtf16(c.Message));
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DocSct\"")).toInt(), seriesBefore);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DocScSt\"")).toInt(), entriesBefore);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Enabled\" FROM \"DocScSt\" WHERE \"Id\" = ?"), {entryOfC2}).toInt(), 1);

    // A type: the SAF-T type of another class, a value out of its list.
    TInvSeCu t;
    t.SetTypeCode(QStringLiteral("ZZ1"));
    t.SetName(QStringLiteral("Teste"));
    t.SetDescription(QStringLiteral("Teste"));
    t.SetTypeSourceId(2);
    // SAF-T type 4 does not belong to class 2, while 14, set next, does. Each step repairs the
    // fault before it and adds a new one, so every message has a single cause.
    t.SetSalesTypeId(TNullable<qint32>(4));
    EXPECT_EQ(TDBClientInvSeCu().SaveUpdate(&t)->MessageX(), QStringLiteral("O tipo de documento não pertence à classificação escolhida."));
    t.SetSalesTypeId(TNullable<qint32>(14));
    // 3 lies outside the list of cost prices; 0, set next, is accepted, and the save gets as far
    // as the check of the code.
    t.SetCostPriceId(3);
    EXPECT_EQ(TDBClientInvSeCu().SaveUpdate(&t)->MessageX(), QStringLiteral("Preço de custo inválido."));
    t.SetCostPriceId(0);
    t.SetTypeCode(QStringLiteral("FT"));
    EXPECT_EQ(TDBClientInvSeCu().SaveUpdate(&t)->MessageX(), QStringLiteral("Já existe um documento com o código FT."));
    // Two of the refused saves carried the code ZZ1; no row under it means that neither left
    // anything behind.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DocSett\" WHERE \"TypeCode\" = 'ZZ1'")).toInt(), 0);
}
