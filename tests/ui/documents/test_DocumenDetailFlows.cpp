// The document detail as the program opens it (the screen factory, a record
// link), against the stand-in: an invoice is shown with its lines and
// totals, a receipt issued from it through the settlement screen's buttons
// settles it (the detail reads it again and refuses a second receipt), a
// cancellation while that receipt stands shows the two-line text, a credit
// note of one line is issued from the detail, a cash refund through the
// editor's own buttons prints as paid out, its e-mail's answer is told
// before the editor closes, printing without a printer says so and counts
// no issue, amounts read one way (on screen and printed), the printed
// document is saved under its number, the staff are saved and read back, and
// a record of another kind opens nothing.

#include "../framework/FrameworkTestUtil.h"
#include "../sales/PrintTestUtil.h"
#include "DataClientStandIn.h"

#include "DB.Client.CurAcct.h"
#include "DB.Client.Invoice.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.AccMovItem.h"
#include "Frame.CreditNoteCRUD.h"
#include "Frame.DocumenDetail.Panels.h"
#include "Frame.DocumenDetail.h"
#include "Frame.MyDialog.h"
#include "Frame.PaymentItem.h"
#include "Frame.PaymentV2CRUD.h"
#include "Frame.ReportPreview.h"
#include "Grid.View.h"
#include "Print.Documents.h"
#include "PerPayDecor.h"
#include "Print.Settlement.h"
#include "Sys.FormatSettings.h"
#include "Sys.PrintedFile.h"
#include "Screen.Factory.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Server.Settlement.h"
#include "Server.Store.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.CrediteNoteCRUD.h"
#include "ViewModel.DocumenDetail.h"
#include "ViewModel.PaymentV2CRUD.h"
#include "ViewModel.PerPayV2.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPdfDocument>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QToolButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

class DocumenDetailFlows : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
        RunOnServer([this](TVantorService& s) {
            TServerStore& st = s.Store();
            SeriesId = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = 'C1'"));
            UserXId = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {Login()});
            const qint64 receiptType = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"DocSett\" WHERE \"TypeCode\" = 'RE'"));
            auto& settings = TSysVarSettingsVantor::GetInstance();
            settings.SetDocumenSector(int(SeriesId));
            settings.SetDocumenSetting(int(receiptType));
        });
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // with a series key of zero.
        ASSERT_GT(SeriesId, 0);
    }

    // An invoice of a customer of its own, issued on the stand-in; its id.
    // With aQuota, its first line pays a quota of the customer's of that amount (the quota's key there).
    // aPaidInCash: paid at the till as it is issued (a "Fatura-recibo").
    qint64 Invoice(const QString& aCustomer, const QList<double>& aLines, const QString& aType = QStringLiteral("FT"), qint64* aQuota = nullptr,
                   bool aPaidInCash = false) {
        // Counts across all tests of the process, so each call has a customer code and e-mail of
        // its own: the first is DD0001, the next DD0002. The name passed in may repeat, as it does
        // in the loop over e-mail cases.
        static int sCustomer = 0;
        const QString code = QStringLiteral("DD%1").arg(++sCustomer, 4, 10, QLatin1Char('0'));
        // Declared outside the lambda because the checks after RunOnServer read it; they rely on
        // the work being finished when that call returns.
        ServerSettlement::TResult r;
        RunOnServer([&](TVantorService& s) {
            TServerStore& st = s.Store();
            // Customer, quota and sale are written between this Begin and the Commit at the end,
            // so they are stored as one unit.
            st.Begin();
            TObjectArena arena;
            // An existing member lends the new one its type, club, payment terms, mechanism and
            // country, so those keys refer to rows that exist.
            const qint64 modelId = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 1"));
            auto* model = ServerKit::LoadAs<TMember>(st, modelId, arena);
            auto* m = arena.Make<TMember>();
            m->SetName(aCustomer);
            m->SetEntityTypeId(model->EntityTypeId());
            m->SetEntityCreatedDate(model->EntityCreatedDate());
            m->SetEmail(code.toLower() + QStringLiteral("@exemplo.pt"));
            m->SetClubId(model->ClubId());
            m->SetPayTermId(model->PayTermId());
            m->SetPayMechId(model->PayMechId());
            m->SetCountryId(model->CountryId());
            m->SetCustomCod(code);
            m->SetMemberStatusId(0);
            // Saved before the sale and the quota are filled in, because both refer to the
            // customer by this key. The value stays in the fixture afterwards; a second call to
            // Invoice replaces it.
            EntityId = st.Save(m);
            ServerSettlement::TSaleRequest sale;
            sale.TypeCode = aType;
            sale.DocSctId = SeriesId;
            sale.EntityId = EntityId;
            sale.UserXId = UserXId;
            int n = 0;
            for (double amount : aLines) {
                ServerSettlement::TSaleLine l;
                l.Description = QStringLiteral("Artigo %1").arg(++n);
                l.UnitPriceWithTax = amount;
                // Just the first line can pay a quota; any further lines remain plain articles.
                // The plan chosen serves twice, as the quota's product and as the line's product.
                if (aQuota && n == 1) {
                    const qint64 plan = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"PerProd\" ORDER BY \"Id\" LIMIT 1"));
                    auto* q = arena.Make<TPerPay>();
                    // The quota covers the whole current month: the end is the first day plus one
                    // month minus one day, so 1 April gives 30 April, and February comes out right
                    // in leap years too.
                    const TDateTime month = TDateTime::FromDate(TDateTime::Today().Year(), TDateTime::Today().Month(), 1);
                    q->SetBeginDate(month);
                    q->SetEndDate(TDateTime::FromDate(month.Date().addMonths(1).addDays(-1)));
                    q->SetPPStateId(int(TPPState::ppsUnpaid));
                    // The debit equals the line's amount, so the invoice pays the quota in full.
                    // No credit is set here; whatever credit a test later reads was written by
                    // issuing the sale.
                    q->SetDebit(amount);
                    q->SetRecVersion(st.Now());
                    q->SetEntityId(ServerKit::Ref<TEntity>(arena, EntityId));
                    q->SetMemberId(ServerKit::Ref<TMember>(arena, EntityId));
                    q->SetProductId(ServerKit::Ref<TProduct>(arena, plan));
                    q->SetPerProdId(ServerKit::Ref<TPerProd>(arena, plan));
                    *aQuota = st.Save(q);
                    l.Description = QStringLiteral("Mensalidade");
                    l.ProductId = plan;
                    l.QuotaId = *aQuota;
                }
                sale.Lines << l;
            }
            // The cash movement carries the sum of the lines, so nothing is left pending: for
            // {12.5} it is 12.5.
            if (aPaidInCash) {
                double gross = 0;
                for (double amount : aLines) gross += amount;
                // The till is reached through the club: the series names its club, and a cash
                // account of that same club is taken. A till picked without the join could belong
                // to another club.
                const qint64 till = ServerKit::FirstKey(st, QStringLiteral("SELECT c.\"Id\" FROM \"AccCash\" c JOIN \"Account\" a ON a.\"Id\" = c.\"Id\" "
                                                                           "JOIN \"DocSct\" s ON s.\"ClubId\" = a.\"ClubId\" WHERE s.\"Id\" = ?"),
                                                        {SeriesId});
                const qint64 cash = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"PayMech\" WHERE \"Description\" = 'Numerário'"));
                sale.Movements << ServerSettlement::TReceiptMovement{till, cash, gross, 0, gross};
            }
            r = ServerSettlement::IssueSale(st, sale);
            st.Commit();
        });
        // A non-fatal check, since the fatal ones cannot be used in a function that returns a
        // value. The server's message is printed with it, to show why an issue was refused.
        EXPECT_TRUE(r.Success) << r.Message.toStdString();
        return r.Id;
    }

    // Returns the screen to the caller, who owns it, or null when the entry is missing or makes
    // another type; callers check before using it. The wait at the end means that the reading
    // started by opening has finished, so labels and models can be compared at once.
    std::unique_ptr<TFrameDocumenDetail> Open(TDBObject* aRecord) {
        const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameDocumenDetail"));
        EXPECT_NE(entry, nullptr) << "TFrameDocumenDetail is not registered";
        if (!entry) return nullptr;
        TScreenHost host;
        TScreenArgs args;
        // The same named arguments the program passes. A test that needs the conversion flag set
        // builds its own arguments instead of calling this.
        args.SetRecord(aRecord)
            .Set(QStringLiteral("ForSale"), false)
            .Set(QStringLiteral("ConvertToCreditNote"), false)
            .Set(QStringLiteral("PermissionCancel"), 515)
            .Set(QStringLiteral("PermissionCreditNote"), 516);
        std::unique_ptr<TFrameDocumenDetail> f(dynamic_cast<TFrameDocumenDetail*>(entry->Make(host, args)));
        EXPECT_TRUE(f);
        // The window has to be shown: a Qt widget reports itself visible only while all its
        // ancestors are, so without this every isVisible check on a child would be false.
        if (f) {
            f->resize(1280, 760);
            f->show();
        }
        EXPECT_TRUE(WaitForTasks());
        return f;
    }

    // Searches all descendants by object name and type together, so a widget of the right name but
    // another class is also reported missing. The failure is recorded and null returned; the test
    // goes on.
    template <typename T>
    static T* Child(QWidget& aParent, const char* aName) {
        T* w = aParent.findChild<T*>(QString::fromLatin1(aName));
        EXPECT_NE(w, nullptr) << aName;
        return w;
    }

    // A fatal check here leaves Click, not the test that called it. The enabled check matters
    // because clicking a disabled button does nothing in Qt, which would show up later as a
    // confusing failure. Visibility is not checked: click() also works on a hidden button.
    static void Click(QWidget& aParent, const char* aName) {
        auto* b = Child<QPushButton>(aParent, aName);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled()) << aName;
        b->click();
    }

    // The detail of a stored invoice.
    std::unique_ptr<TFrameDocumenDetail> OpenInvoice(qint64 aId) {
        // The record holds nothing but its key, which is all the detail needs to read the invoice.
        // It is a local that ends with this function, after Open has waited for the reading, so
        // nothing done later in the detail may depend on it.
        TInvoice record;
        record.SetId(aId);
        return Open(&record);
    }
    // Its credit-note editor, opened from the options; null when it did not open.
    static TFrameCreditNoteCRUD* OpenCreditNote(TFrameDocumenDetail& aDetail) {
        Click(aDetail, "btnOptions");
        Click(aDetail, "lbiCreditNote");
        // No wait is needed between the click and the search: the editor must already be visible
        // when the click returns. It is a child of the detail, so the pointer is good only while
        // the detail lives.
        auto* note = aDetail.findChild<TFrameCreditNoteCRUD*>();
        return note && note->isVisible() ? note : nullptr;
    }
    // The receipt printer on, aCopies a print (the paper is the test's).
    static void UsePosPrinter(int aCopies) {
        auto& settings = TSysVarSettingsVantor::GetInstance();
        settings.SetActivePOSPrinter(true);
        settings.SetNumberCopiesInvoice(aCopies);
    }

    // Gives an empty text when the popup is closed, even if the dialog still holds an earlier
    // message; a stale text therefore cannot satisfy a comparison.
    static QString InfoText(TfrFrame& aFrame) {
        TFrameMyDialog* d = aFrame.Dialog(TfrFrame::TBasePopup::Info);
        return aFrame.IsPopupOpen(TfrFrame::TBasePopup::Info) && d ? d->MessageInfo() : QString();
    }

    // Store keys, zero until set: the first two by SetUp, the customer's by each call to Invoice.
    qint64 SeriesId = 0, UserXId = 0, EntityId = 0;
};

// Follows one invoice of 50 through its receipt and a refused cancellation. The steps depend on
// each other: the hidden receipt option and the refusal both come from the receipt issued in the
// middle.
TEST_F(DocumenDetailFlows, AnInvoiceIsShownAndAReceiptFromItSettlesIt) {
    const qint64 id = Invoice(QStringLiteral("Cliente Detalhe"), {30, 20});
    // The view class stands for the record here, while OpenInvoice passes the plain invoice; both
    // must open as an invoice. The view's key is 32 bits wide, hence the cast.
    TInvoiceView record;
    record.SetId(qint32(id));
    auto detail = Open(&record);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->ViewModel()->Kind(), TDocumenDetailKind::Invoice);
    EXPECT_TRUE(Child<QLabel>(*detail, "lblDocumentNo")->text().startsWith(QStringLiteral("FT C1")));
    EXPECT_EQ(Child<QLabel>(*detail, "lblEntityName")->text(), QStringLiteral("Cliente Detalhe"));
    // Compared with the program's own money formatter, so the check holds under whatever
    // separators and rounding are set.
    EXPECT_EQ(Child<QLabel>(*detail, "lblGrossTotal")->text(), TDocumentMoney::FromSettings().Text(50));
    EXPECT_EQ(detail->ViewModel()->ItemModel()->RowCount(), 2);
    EXPECT_TRUE(Child<QPushButton>(*detail, "btnOptions")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(*detail, "btnBack")->isVisible());

    // "Emitir recibo": the settlement screen with the invoice as its document.
    Click(*detail, "btnOptions");
    Click(*detail, "lbiPayment");
    // The settlement screen loads its data after opening; the invoice appears in its list once the
    // tasks have run.
    ASSERT_TRUE(WaitForTasks());
    auto* payment = detail->findChild<TFramePaymentV2CRUD*>();
    ASSERT_NE(payment, nullptr);
    ASSERT_TRUE(payment->isVisible());
    ASSERT_EQ(payment->ViewModel()->PaymentItemViewList().size(), 1);
    EXPECT_EQ(payment->findChildren<TFramePaymentItem*>().size(), 1);
    EXPECT_EQ(Child<QLabel>(*payment, "lblAmountTotal")->text(),
              TFormatSettings::FixedText(50) + QLatin1Char(' ') + TSysVarSettingsVantor::GetInstance().CurrencyCode());

    // "RECEBER", cash, "FINALIZAR", "Terminar sem imprimir".
    Click(*payment, "btnSave");
    ASSERT_TRUE(Child<QWidget>(*payment, "gplConfimation")->isVisible());
    // Cash: on its button when it has the standard key and type, else under "Outro".
    const TPayMech* cash = nullptr;
    // The mechanism is found by its description, since its key and type depend on the stored data.
    // That is also why both ways of reaching it are handled below.
    for (const TPayMech* m : payment->ViewModel()->PayMechList())
        if (m->Description() == QStringLiteral("Numerário")) cash = m;
    ASSERT_NE(cash, nullptr);
    if (TViewModelPaymentV2CRUD::MechSlot(*cash) == TPaymentV2MechSlot::Money) {
        Click(*payment, "btnMoney");
    } else {
        Click(*payment, "btnMore");
        auto* others = Child<QListWidget>(*payment, "lbPayMechOption");
        ASSERT_TRUE(others && others->isVisible());
        const QList<QListWidgetItem*> found = others->findItems(cash->Description(), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        // List rows are not widgets, so the click goes to the viewport at the centre of the row's
        // rectangle, which is given in viewport coordinates.
        QTest::mouseClick(others->viewport(), Qt::LeftButton, {}, others->visualItemRect(found.first()).center());
        EXPECT_FALSE(others->isVisible());
    }
    // One press makes one movement in the view model and one row on the screen; the two counts
    // together show that the rows follow the list.
    EXPECT_EQ(payment->ViewModel()->AccMovList().Count(), 1);
    EXPECT_EQ(payment->findChildren<TFrameAccMovItem*>().size(), 1);
    Click(*payment, "btnConfirmPay");
    EXPECT_EQ(Child<QStackedWidget>(*payment, "tbcDocPay")->currentWidget()->objectName(), QStringLiteral("tbiConfirmation"));
    Click(*payment, "btnEndWithoutPrint");
    ASSERT_TRUE(WaitForTasks());
    // The screen hides itself after a successful save. Should it stay open, the message it shows
    // is printed with the failure, which tells more than a timeout.
    ASSERT_TRUE(WaitUntil([&] { return !payment->isVisible(); })) << InfoText(*payment).toStdString();
    EXPECT_NE(payment->ViewModel()->PaymentId(), TViewModelPaymentV2CRUD::kNoPayment);
    // The detail read the invoice again: nothing left to settle.
    ASSERT_TRUE(WaitForTasks());
    // 50 invoiced less 50 received. The balance on the next line is asked of the server, so it
    // does not depend on what the detail has in memory.
    EXPECT_DOUBLE_EQ(detail->ViewModel()->PendingValue(), 0);
    EXPECT_DOUBLE_EQ(TDBClientCurAcct().GetEntityBalance(qint32(EntityId)), 0);
    // Closes whatever popup is open, so that the next press of the options button starts from a
    // closed menu.
    detail->AutoHideDialog();
    Click(*detail, "btnOptions");
    EXPECT_FALSE(Child<QPushButton>(*detail, "lbiPayment")->isVisible()) << "a settled invoice offers no receipt";
    EXPECT_FALSE(Child<QPushButton>(*detail, "lbiPayment")->isEnabled());
    EXPECT_FALSE(payment->isVisible());

    // Cancelling it while the receipt stands: the two-line text.
    detail->AutoHideDialog();
    Click(*detail, "btnOptions");
    Click(*detail, "lbiCancelDoc");
    auto* cancel = detail->findChild<TFrameDocumenCancel*>();
    ASSERT_TRUE(cancel && cancel->isVisible());
    // Typed key by key, so the field's own signals fire as they do for a user.
    QTest::keyClicks(Child<QLineEdit>(*cancel, "edtReason"), QStringLiteral("Engano"));
    Click(*cancel, "btnConfirmCancelDocumen");
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(InfoText(*detail),
              QStringLiteral("O documento já tem recibo(s) emitido(s).\r\nPara anular este documento, anule primeiro o(s) recibo(s) associado(s)."));
    EXPECT_FALSE(cancel->isVisible());
    // The status is unchanged because the refusal left the invoice as it was.
    EXPECT_EQ(detail->ViewModel()->StatusDescription(), QStringLiteral("Normal"));
}

// A "Fatura-recibo" is paid as it is issued: its options offer no receipt
// (the rest stay); an invoice with something to pay offers it.
TEST_F(DocumenDetailFlows, ASettledFaturaReciboOffersNoReceipt) {
    // The null quota is passed just to reach the last parameter. The single payment of 12.5 covers
    // the single line.
    const qint64 fr = Invoice(QStringLiteral("Cliente Fatura-recibo"), {12.5}, QStringLiteral("FR"), nullptr, true);
    auto detail = OpenInvoice(fr);
    ASSERT_TRUE(detail);
    EXPECT_TRUE(Child<QLabel>(*detail, "lblDocumentNo")->text().startsWith(QStringLiteral("FR C1"))) << Child<QLabel>(*detail, "lblDocumentNo")->text().toStdString();
    EXPECT_DOUBLE_EQ(detail->ViewModel()->PendingValue(), 0);
    Click(*detail, "btnOptions");
    ASSERT_TRUE(Child<QWidget>(*detail, "pppOptions")->isVisible());
    EXPECT_FALSE(Child<QPushButton>(*detail, "lbiPayment")->isVisible()) << "no \"Emitir recibo\" for a settled document";
    EXPECT_FALSE(Child<QPushButton>(*detail, "lbiPayment")->isEnabled());
    for (const char* entry : {"lbiCancelDoc", "lbiCreditNote", "lbiPrint", "lbiSendEmail"}) {
        EXPECT_TRUE(Child<QPushButton>(*detail, entry)->isVisible()) << entry;
        EXPECT_TRUE(Child<QPushButton>(*detail, entry)->isEnabled()) << entry;
    }

    // The counterpart: the same amount, issued as a plain invoice and not paid. It shows that the
    // option depends on the pending value and is not simply missing from the menu.
    const qint64 ft = Invoice(QStringLiteral("Cliente Fatura"), {12.5});
    auto open = OpenInvoice(ft);
    ASSERT_TRUE(open);
    EXPECT_GT(open->ViewModel()->PendingValue(), 0);
    Click(*open, "btnOptions");
    EXPECT_TRUE(Child<QPushButton>(*open, "lbiPayment")->isVisible());
    EXPECT_TRUE(Child<QPushButton>(*open, "lbiPayment")->isEnabled());
    EXPECT_EQ(Child<QPushButton>(*open, "lbiPayment")->text(), QStringLiteral("Emitir recibo"));
}

// Two lines of 30 and 20 are invoiced, and the first alone is credited. The result is then read
// from three sides: the customer's balance, the credit note's own detail, and the status of the
// invoice.
TEST_F(DocumenDetailFlows, ACreditNoteOfOneLineIsIssuedFromTheDetail) {
    const qint64 id = Invoice(QStringLiteral("Cliente Nota"), {30, 20}, QStringLiteral("FT"));
    TInvoice record;
    record.SetId(id);
    auto detail = Open(&record);
    ASSERT_TRUE(detail);
    Click(*detail, "btnOptions");
    Click(*detail, "lbiCreditNote");
    auto* note = detail->findChild<TFrameCreditNoteCRUD*>();
    ASSERT_TRUE(note && note->isVisible());
    EXPECT_EQ(Child<QLabel>(*note, "lblTotal")->text(), TDocumentMoney::FromSettings().Text(50));
    // The second line stays; kept as credit; no reason first.
    note->ViewModel()->LineModel()->SetChecked(1, 0, false);
    EXPECT_EQ(Child<QLabel>(*note, "lblTotal")->text(), TDocumentMoney::FromSettings().Text(30));
    // Keeping the amount as credit needs no payment mechanism, so its button must switch off.
    Child<QCheckBox>(*note, "chkNoPayMech")->click();
    EXPECT_FALSE(Child<QPushButton>(*note, "btnPayMechId")->isEnabled());
    Click(*note, "btnShortcut");
    Click(*note, "lbiConfirmWithoutPrint");
    // The first attempt fails on purpose. The editor has to stay open with its choices kept, since
    // the same menu is used again below once the reason is typed.
    EXPECT_EQ(InfoText(*note), QStringLiteral("Indique o motivo da nota de crédito."));
    note->AutoHideDialog();
    QTest::keyClicks(Child<QLineEdit>(*note, "edtReason"), QStringLiteral("Artigo devolvido"));
    Click(*note, "btnShortcut");
    Click(*note, "lbiConfirmWithoutPrint");
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(WaitUntil([&] { return !note->isVisible(); }));
    EXPECT_NE(note->ViewModel()->CreditNoteId(), TViewModelCrediteNoteCRUD::kNone);
    // 50 owed, 30 credited: 20.
    EXPECT_DOUBLE_EQ(TDBClientCurAcct().GetEntityBalance(qint32(EntityId)), 20);

    // The credit note itself, opened by its record.
    TInvoice credit;
    credit.SetId(note->ViewModel()->CreditNoteId());
    auto shown = Open(&credit);
    ASSERT_EQ(shown->ViewModel()->ItemModel()->RowCount(), 1);
    // Column 4 carries the reason typed in the editor and column 3 the number of the invoice
    // credited, so the link back to the origin is checked as stored.
    EXPECT_EQ(shown->ViewModel()->ItemModel()->Value(0, 4).toString(), QStringLiteral("Artigo devolvido"));
    EXPECT_EQ(shown->ViewModel()->ItemModel()->Value(0, 3).toString(), detail->ViewModel()->DocumentNo());
    // The invoice, read again, is credited in part.
    TInvoice invoice;
    invoice.SetId(id);
    // A fresh detail is opened because the one from the start of the test was loaded before the
    // credit. With 30 of 50 credited, the status must say partly.
    EXPECT_EQ(Open(&invoice)->ViewModel()->StatusDescription(), QStringLiteral("Creditado parcialmente"));
}

// The mechanism chosen in the editor's list, as a user clicks it.
void PickPayMech(TFrameCreditNoteCRUD& aNote, const QString& aDescription) {
    // A free function, so it looks the widgets up itself instead of using the fixture's protected
    // helper. Its fatal checks end this function alone.
    auto* button = aNote.findChild<QPushButton*>(QStringLiteral("btnPayMechId"));
    auto* list = aNote.findChild<QListWidget*>(QStringLiteral("lbPayMech"));
    ASSERT_TRUE(button && list);
    button->click();
    // Opening the list reads the mechanisms again, and the rows are there once the tasks have run.
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(list->isVisible());
    const QList<QListWidgetItem*> found = list->findItems(aDescription, Qt::MatchExactly);
    // Exactly one match, also on a second opening: if the rows were added to the old ones instead
    // of replacing them, the description would be found twice.
    ASSERT_EQ(found.size(), 1) << aDescription.toStdString();
    // A row scrolled out of sight has a rectangle outside the viewport, and a click there would
    // miss it.
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(button->text(), aDescription);
}

TEST_F(DocumenDetailFlows, ACashRefundThroughTheEditorsButtonsPrintsThePayout) {
    // Captures the print jobs of this test so that the bytes of the ticket can be read. One copy
    // is set on the next line, so exactly one job is expected below.
    PrintTest::TPrinterScope paper;
    UsePosPrinter(1);
    auto detail = OpenInvoice(Invoice(QStringLiteral("Cliente Devolução"), {1.0}));
    ASSERT_TRUE(detail);
    auto* note = OpenCreditNote(*detail);
    ASSERT_TRUE(note);
    QTest::keyClicks(Child<QLineEdit>(*note, "edtReason"), QStringLiteral("Devolvido em dinheiro"));
    // Twice: the mechanisms are read again each time the list opens.
    PickPayMech(*note, QStringLiteral("Numerário"));
    PickPayMech(*note, QStringLiteral("Numerário"));
    // The main button confirms and prints, unlike the menu entry used in the other tests that
    // skips printing.
    Click(*note, "btnConfirm");
    ASSERT_TRUE(WaitForTasks(20000));
    ASSERT_TRUE(WaitUntil([&] { return !note->isVisible(); })) << InfoText(*note).toStdString();
    const qint32 credit = note->ViewModel()->CreditNoteId();
    ASSERT_NE(credit, TViewModelCrediteNoteCRUD::kNone);
    // The movement has no direct key to the credit note in this query; it is matched by its
    // description, which is the credit note's number. If no row matched, the sum would be null and
    // read as 0, failing the check. The tolerance is half a cent.
    EXPECT_NEAR(Scalar(QStringLiteral("SELECT SUM(\"Debit\") FROM \"AccMov\" WHERE \"Description\" = "
                                      "(SELECT \"DocumentNo\" FROM \"Documen\" WHERE \"Id\" = ?)"),
                       {credit})
                    .toDouble(),
                1.0, 0.005)
        << "the refund is paid out of the cash";

    // The ticket: the refund as paid out, no change row.
    const QList<PrintTest::TJob> jobs = paper.Jobs();
    ASSERT_EQ(jobs.size(), 1);
    const QByteArray& ticket = jobs.first().Bytes;
    // The label goes through the same conversion to printer bytes as the ticket itself; searching
    // for the plain text could miss its accented letters.
    const QByteArray refund = TPrintBase::TextBytes(TPrintDocumentTicket::RefundLabel(QStringLiteral("Numerário")));
    const qsizetype at = ticket.indexOf(refund);
    ASSERT_GE(at, 0) << ticket.toStdString();
    // Takes what stands between the end of the label and the next carriage return, then trims the
    // padding. For a refund of 1 that leaves the amount alone, in the format the screens use.
    EXPECT_EQ(ticket.mid(at + refund.size()).left(ticket.indexOf('\r', at) - at - refund.size()).trimmed(), TFormatSettings::FixedText(1).toLatin1())
        << "as the screens write it";
    EXPECT_FALSE(ticket.contains("Troco:"));
    EXPECT_EQ(ticket.count(TPrintBase::TextBytes(QStringLiteral("Numerário:"))), 1) << "the mechanism's only row is the refund";
}

// A quota's invoice credited with a cash refund: the member has the money
// back and the quota owes again, as the member's quota planner reads it; the
// credit note names the invoice and the reason, and the invoice reads credited.
TEST_F(DocumenDetailFlows, AQuotaCreditedWithACashRefundIsPendingAgain) {
    qint64 quota = 0;
    // The address of the quota's key is passed, so the only line of 39.9 pays a quota of that
    // amount.
    const qint64 id = Invoice(QStringLiteral("Cliente Quota"), {39.9}, QStringLiteral("FT"), &quota);
    ASSERT_GT(quota, 0);
    // Reads state and credited amount as one text, so both are compared in a single check. The key
    // is captured by value, so the lambda has to be made after Invoice has filled it in.
    const auto quotaState = [quota] {
        return Scalar(QStringLiteral("SELECT \"PPStateId\" || ':' || printf('%.2f', \"Credit\") FROM \"PerPay\" WHERE \"Id\" = ?"), {quota}).toString();
    };
    // The starting point has to be a paid quota; otherwise the final state of 0:0.00 would prove
    // nothing about the credit note.
    ASSERT_EQ(quotaState(), QStringLiteral("1:39.90")) << "the invoice paid it";
    auto detail = OpenInvoice(id);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->ViewModel()->StatusDescription(), QStringLiteral("Normal"));
    auto* note = OpenCreditNote(*detail);
    ASSERT_TRUE(note);
    QTest::keyClicks(Child<QLineEdit>(*note, "edtReason"), QStringLiteral("Desistiu no mesmo dia"));
    PickPayMech(*note, QStringLiteral("Numerário"));
    Click(*note, "btnShortcut");
    Click(*note, "lbiConfirmWithoutPrint");
    ASSERT_TRUE(WaitForTasks(20000));
    ASSERT_TRUE(WaitUntil([&] { return !note->isVisible(); })) << InfoText(*note).toStdString();
    const qint32 credit = note->ViewModel()->CreditNoteId();
    ASSERT_NE(credit, TViewModelCrediteNoteCRUD::kNone);
    EXPECT_EQ(quotaState(), QStringLiteral("0:0.00")) << "the credited amount is owed again";

    // The member's quotas, as the planner of the member's editor loads them.
    TViewModelPerPayV2 planner;
    TViewModelPerPayV2::TLoad load;
    load.EntityId = int(EntityId);
    // From one month back to two months ahead, which takes in the quota's current month on any
    // day: on 15 May the range is 15 April to 15 July.
    load.Begin = TDateTime::FromDate(TDateTime::Today().Date().addMonths(-1));
    load.End = TDateTime::FromDate(TDateTime::Today().Date().addMonths(2));
    // Starts at a value no debt can have, so a load that never calls back fails the comparison
    // below.
    double late = -1;
    // The callback writes to a local by reference, so the wait after it must come before the value
    // is read. The second callback turns a load error into a test failure with its text.
    planner.Load(load, [&](double aLate) { late = aLate; }, [](const QString& aText) { ADD_FAILURE() << aText.toStdString(); });
    ASSERT_TRUE(WaitForTasks());
    const TPerPay* shown = nullptr;
    // Picked by key, since the list may hold other quotas of the member.
    for (const TPerPay* p : planner.PerPayList())
        if (p->Id() == quota) shown = p;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(TPerPayDecor::StateText(shown->PPStateId()), QStringLiteral("Pendente / Em dívida"));
    EXPECT_NEAR(late, 39.9, 0.005) << "the member owes it";

    // The credit note as printed names the invoice and why.
    TDBClientInvoice invoices;
    // Reads the data that printing uses, not the detail's view model, so the reference to the
    // invoice is checked where the paper takes it from.
    const auto print = invoices.GetInvoiceForPrint(credit, 0);
    ASSERT_TRUE(print && print->InvoiceView());
    ASSERT_EQ(print->InvoiceView()->DocumentInvoiceItemList().Count(), 1);
    const TDocumentInvoiceItemView* line = print->InvoiceView()->DocumentInvoiceItemList().At(0);
    EXPECT_EQ(line->DocumentNoOriginate(), detail->ViewModel()->DocumentNo());
    EXPECT_EQ(line->DocInvRefReason(), QStringLiteral("Desistiu no mesmo dia"));
    // The invoice, opened again, reads credited.
    TInvoice record;
    record.SetId(id);
    auto again = Open(&record);
    ASSERT_TRUE(again);
    // The whole amount was credited, so the status has no "parcialmente", unlike the test that
    // credits one line of two.
    EXPECT_EQ(again->ViewModel()->StatusDescription(), QStringLiteral("Creditado"));
}

TEST_F(DocumenDetailFlows, TheCreditNotesEmailAnswerIsToldBeforeTheEditorCloses) {
    // One row for each answer: the title and detail expected on the popup, and whether the
    // customer keeps the e-mail address.
    struct TCase {
        const char* Name;
        bool WithEmail;
        QString Title, Detail;
    };
    const TCase cases[] = {{"sent", true, TSettlementPrinter::EmailSentText(), QString()},
                           {"no e-mail address", false, TSettlementPrinter::EmailFailedTitle(), QStringLiteral("Entidade sem email!")}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const qint64 id = Invoice(QStringLiteral("Cliente Email"), {12.5});
        // Invoice gives every customer an address, so the failing case removes it afterwards,
        // before the editor asks for the mail to be sent.
        if (!c.WithEmail) Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"Email\" = '' WHERE \"Id\" = ?"), {EntityId});
        auto detail = OpenInvoice(id);
        ASSERT_TRUE(detail);
        auto* note = OpenCreditNote(*detail);
        ASSERT_TRUE(note);
        QTest::keyClicks(Child<QLineEdit>(*note, "edtReason"), QStringLiteral("Enviada por email"));
        Child<QCheckBox>(*note, "chkNoPayMech")->click();
        Click(*note, "btnShortcut");
        Click(*note, "lbiConfirmAndSendEmail");
        ASSERT_TRUE(WaitForTasks(20000));
        // The credit note must exist in both cases: a mail that cannot be sent does not undo the
        // issue.
        ASSERT_NE(note->ViewModel()->CreditNoteId(), TViewModelCrediteNoteCRUD::kNone) << InfoText(*note).toStdString();
        // The answer is on the editor, which is still open under it.
        ASSERT_TRUE(note->IsPopupOpen(TfrFrame::TBasePopup::SaveOkWithTextLarge));
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->lblBaseSaveOkWithTextLarge()->text(), c.Title);
        EXPECT_EQ(note->lblBaseSaveOkWithTextLargeDetail()->text(), c.Detail);
        EXPECT_FALSE(Child<QPushButton>(*note, "btnConfirm")->isEnabled()) << "the credit note is issued: not a second time";
        if (!c.WithEmail) {
            // Stays until read.
            QTest::qWait(1800);
            EXPECT_TRUE(note->isVisible());
            note->findChild<QToolButton*>(QStringLiteral("btnBaseSaveOkWithTextLargeClose"))->click();
        }
        // Shared by both cases: the success message goes away on its own within the limit, the
        // failure after the click above, and the editor closes with either.
        EXPECT_TRUE(WaitUntil([&] { return !note->isVisible(); }, 5000));
    }
}

TEST_F(DocumenDetailFlows, PrintingWithoutAPrinterSaysSoAndCountsNoIssue) {
    PrintTest::TPrinterScope paper;
    // Two copies, so that the last step can tell copies from issues: two jobs must count as one.
    UsePosPrinter(2);
    auto& settings = TSysVarSettingsVantor::GetInstance();
    auto detail = OpenInvoice(Invoice(QStringLiteral("Cliente Impressora"), {5}));
    ASSERT_TRUE(detail);
    // The count is taken before any attempt and compared relative to this value, so the test does
    // not depend on what issuing the invoice itself counts.
    const int issued = detail->ViewModel()->Issued();
    // No printer named and the system's default not used.
    settings.SetUseActivePrinter(false);
    settings.SetUsePrinter(QString());
    Click(*detail, "btnOptions");
    Click(*detail, "lbiPrint");
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(InfoText(*detail), QStringLiteral("Não existe nenhuma impressora configurada."));
    EXPECT_EQ(detail->ViewModel()->Issued(), issued) << "a failed print counts none";
    detail->AutoHideDialog();
    // A printer that refuses the job: the general text and the print service's reason.
    settings.SetUsePrinter(QStringLiteral("Balcao"));
    paper.Roll.Refusing = QStringLiteral("Balcao");
    Click(*detail, "btnOptions");
    Click(*detail, "lbiPrint");
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(InfoText(*detail), QStringLiteral("Ocorreu um erro ao imprimir!\n"
                                                "Não foi possível iniciar a impressão na impressora \"Balcao\": trabalho recusado"));
    EXPECT_EQ(detail->ViewModel()->Issued(), issued);
    detail->AutoHideDialog();
    // Printed (two copies, one issue): one more issue, not two.
    paper.Roll.Refusing.clear();
    Click(*detail, "btnOptions");
    Click(*detail, "lbiPrint");
    ASSERT_TRUE(WaitForTasks());
    // Both jobs come from this last attempt; the two failures before it left nothing on the paper.
    EXPECT_EQ(paper.Jobs().size(), 2);
    EXPECT_FALSE(detail->IsPopupOpen(TfrFrame::TBasePopup::Info)) << InfoText(*detail).toStdString();
    EXPECT_EQ(detail->ViewModel()->Issued(), issued + 1);
}

TEST_F(DocumenDetailFlows, AmountsOfTheLinesAndTheTotalsReadOneWay) {
    // Stored once and opened under each setting, so any difference in the text comes from the
    // desktop's separators and not from the data.
    const qint64 id = Invoice(QStringLiteral("Cliente Separadores"), {39.9, 1234.5});
    struct TCase {
        const char* Name;
        QChar Decimal, Thousands;
    };
    const TCase cases[] = {{"a Portuguese desktop", u',', u' '}, {"a desktop with a decimal point", u'.', u','}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TFormatSettings desktop;
        desktop.DecimalSeparator = c.Decimal;
        desktop.ThousandSeparator = c.Thousands;
        // Puts the separators in force until the end of this turn of the loop. It is declared
        // before the detail, so the detail is destroyed while its separators still apply.
        TFormatSettingsScope scope(desktop);
        auto detail = OpenInvoice(id);
        ASSERT_TRUE(detail);
        const TDocumenDetailItemModel* lines = detail->ViewModel()->ItemModel();
        ASSERT_EQ(lines->RowCount(), 2);
        const QString format = TSysVarSettingsVantor::GetInstance().PrinterRound();
        // The column is found by its field name, so the test survives a change in the order of the
        // columns.
        const int amount = lines->FieldIndex(QStringLiteral("AmountTotal"));
        EXPECT_EQ(lines->DisplayText(0, amount), TFormatSettings::FormatFloat(format, 39.9));
        EXPECT_EQ(lines->DisplayText(1, amount), TFormatSettings::FormatFloat(format, 1234.5));
        // The expected text above comes from the same formatter as the screen's, so the two could
        // agree on a wrong separator; this looks for the character itself. 39.9 has no thousands,
        // so the character can only be the decimal one.
        EXPECT_TRUE(lines->DisplayText(0, amount).contains(c.Decimal)) << lines->DisplayText(0, amount).toStdString();
        const QString total = Child<QLabel>(*detail, "lblGrossTotal")->text();
        // 39.9 plus 1234.5 is 1274.4, an amount that uses the thousands separator as well.
        EXPECT_EQ(total, TFormatSettings::FormatFloat(format, 1274.4));
        EXPECT_TRUE(total.contains(c.Decimal)) << total.toStdString();
        // The split between net and tax is not worked out here, so these are checked for the
        // separator alone. It also requires a discount of zero to be written with its decimals.
        for (const char* other : {"lblNetTotal", "lblTaxAmount", "lblDiscountTotal"}) {
            const QString text = Child<QLabel>(*detail, other)->text();
            EXPECT_TRUE(text.contains(c.Decimal)) << other << " " << text.toStdString();
        }
    }
}

TEST_F(DocumenDetailFlows, StaffAreSavedAndReadBackAndOtherRecordsOpenNothing) {
    const qint64 id = Invoice(QStringLiteral("Cliente Staff"), {15});
    TInvoiceView record;
    record.SetId(qint32(id));
    auto detail = Open(&record);
    ASSERT_TRUE(detail);
    Click(*detail, "btnOptions");
    Click(*detail, "lbiInvItemEntity");
    auto* staff = detail->findChild<TFrameDocumenStaff*>();
    ASSERT_TRUE(staff && staff->isVisible());
    // Nothing has been chosen yet, so there is nothing to save; the choice below is what enables
    // the button.
    EXPECT_FALSE(Child<QPushButton>(*staff, "btnSave")->isEnabled());
    // A person picked in the salesman's lookup.
    const qint32 salesman = Scalar(QStringLiteral("SELECT \"Id\" FROM \"SaleMan\" ORDER BY \"Id\" LIMIT 1")).toInt();
    ASSERT_GT(salesman, 0);
    // Stands for the row a user would pick in the lookup window. The key is a real one, since the
    // save goes to the store; the name is made up and shows that the button takes its text from
    // the picked record.
    TSaleManView picked;
    picked.SetId(salesman);
    picked.SetName(QStringLiteral("Comercial escolhido"));
    TSearchedObject choice;
    choice.Object = &picked;
    // Hands the choice over directly, without opening the lookup. The choice points to a local
    // record, which outlives this call.
    staff->SearchObject(choice);
    ASSERT_TRUE(Child<QPushButton>(*staff, "btnSave")->isEnabled());
    EXPECT_EQ(Child<QPushButton>(*staff, "btnSaleMan")->text(), QStringLiteral("Comercial escolhido"));
    Click(*staff, "btnSave");
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(staff->isVisible());
    ASSERT_EQ(detail->ViewModel()->InvoiceView()->DocumentInvoiceItemList().Count(), 1);
    // The salesman is now on the invoice's only line, while the trainer, never picked, stays 0.
    EXPECT_EQ(detail->ViewModel()->InvoiceView()->DocumentInvoiceItemList().At(0)->SaleManId(), salesman);
    EXPECT_EQ(detail->ViewModel()->InvoiceView()->DocumentInvoiceItemList().At(0)->TrainerId(), 0);

    // Another kind of record: empty blocks, the options button off.
    TMember member;
    // A member is a valid record but not a document, so the screen must still be made and load
    // without an error, with nothing to show or do.
    auto empty = Open(&member);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->ViewModel()->Kind(), TDocumenDetailKind::None);
    EXPECT_FALSE(Child<QPushButton>(*empty, "btnOptions")->isEnabled());
    EXPECT_TRUE(Child<QLabel>(*empty, "lblDocumentNo")->text().isEmpty());
}

}  // namespace

namespace {

// The settlement screen on its own, as the detail hosts it: the close
// callback's calls are counted.
class PaymentScreenFlows : public DocumenDetailFlows {
protected:
    // Made without a parent, so the returned pointer is the sole owner. The callback holds the
    // fixture's address; the screen is a local of the test body and is gone before the fixture is.
    std::unique_ptr<TFramePaymentV2CRUD> Screen() {
        auto f = std::make_unique<TFramePaymentV2CRUD>(nullptr, [this](bool aReload) { Closes << aReload; });
        f->resize(1280, 760);
        f->show();
        return f;
    }
    // One entry for each call of the close callback, in order, holding the flag it was given. An
    // empty list means that the screen never asked to be closed.
    QList<bool> Closes;
};

// Takes one screen through its refusals in turn: options missing, no document chosen, too little
// received, and a save the server rejects. Each step must leave the screen usable, because the
// next one continues on it.
TEST_F(PaymentScreenFlows, EmptyReceiptMissingOptionsShortPaymentAndARefusedSave) {
    // Without the local options' receipt: the "recebimento" text, nothing loaded.
    auto& settings = TSysVarSettingsVantor::GetInstance();
    // Kept to be put back before the next step, which needs a valid series; the value set in
    // between matches no series.
    const int sector = settings.DocumenSector();
    settings.SetDocumenSector(-9999997);
    auto screen = Screen();
    screen->RefreshFrame(qint32(EntityId), {}, false);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(screen->IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_EQ(screen->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(),
              TViewModelPaymentV2CRUD::MissingSettingsText(false, -9999997, 1));
    settings.SetDocumenSector(sector);
    screen->AutoHideDialog();

    // "RECEBER" without a document does nothing.
    const qint64 id = Invoice(QStringLiteral("Cliente Ecrã"), {40});
    // The same screen loads again, now for the customer just made. The empty list means no
    // document is chosen in advance, so the invoice appears among the pending ones and not as
    // selected.
    screen->RefreshFrame(qint32(EntityId), {}, false);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(screen->ViewModel()->PendingDocumentList().size(), 1);
    Click(*screen, "btnSave");
    EXPECT_FALSE(Child<QWidget>(*screen, "gplConfimation")->isVisible());

    // "Liquidar" on the offered invoice, then "FINALIZAR" with nothing received.
    auto* grid = Child<TDataGrid>(*screen, "grdData");
    ASSERT_TRUE(grid->HasDataRows());
    // Sends the signal that a click on the row's link would send, with the invoice's key as text.
    // The invoice then moves from the pending list to the selected documents, as the two checks
    // below show.
    emit grid->LinkClicked(0, QStringLiteral("Action"), QStringLiteral("%1").arg(id));
    ASSERT_EQ(screen->findChildren<TFramePaymentItem*>().size(), 1);
    EXPECT_TRUE(screen->ViewModel()->PendingDocumentList().isEmpty());
    Click(*screen, "btnSave");
    ASSERT_TRUE(Child<QWidget>(*screen, "gplConfimation")->isVisible());
    Click(*screen, "btnConfirmPay");
    // Nothing received is less than the 40 due, so the screen stays on the payment page.
    EXPECT_EQ(screen->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(),
              QStringLiteral("O valor recebido tem de ser maior ou igual ao valor do documento"));
    EXPECT_EQ(Child<QStackedWidget>(*screen, "tbcDocPay")->currentWidget()->objectName(), QStringLiteral("tbiPayment"));
    screen->AutoHideDialog();

    // The invoice is settled elsewhere meanwhile: the save is refused, everything stays.
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        ServerSettlement::TReceiptRequest r;
        r.Documents = {{id, 40}};
        r.DocSctId = SeriesId;
        r.EntityId = EntityId;
        r.UserXId = UserXId;
        EXPECT_TRUE(ServerSettlement::NewPayment(st, r).Success);
        st.Commit();
    });
    // Adds the money through the view model, with whichever mechanism comes first. The received
    // amount now passes the screen's own check, so the refusal that follows can come only from the
    // server.
    TAccMov* cash = screen->ViewModel()->AddAccCashMov(qint32(screen->ViewModel()->PayMechList().first()->Id()));
    ASSERT_NE(cash, nullptr);
    Click(*screen, "btnConfirmPay");
    ASSERT_EQ(Child<QStackedWidget>(*screen, "tbcDocPay")->currentWidget()->objectName(), QStringLiteral("tbiConfirmation"));
    // Read before the save and compared after it: a refused save must keep the same identifier,
    // along with the page, the buttons and the absence of a payment.
    const QString guid = screen->ViewModel()->ObjForBinding().Guid;
    Click(*screen, "btnEndWithoutPrint");
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(screen->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo().contains(QStringLiteral("não tem valor pendente")));
    EXPECT_TRUE(Child<QWidget>(*screen, "gplConfimation")->isVisible());
    EXPECT_EQ(Child<QStackedWidget>(*screen, "tbcDocPay")->currentWidget()->objectName(), QStringLiteral("tbiConfirmation"));
    EXPECT_TRUE(Child<QPushButton>(*screen, "btnEndWithoutPrint")->isEnabled());
    EXPECT_EQ(screen->ViewModel()->PaymentId(), TViewModelPaymentV2CRUD::kNoPayment);
    EXPECT_EQ(screen->ViewModel()->ObjForBinding().Guid, guid);
    EXPECT_TRUE(Closes.isEmpty());
    // The header's close button: false once.
    Click(*screen, "btnClose");
    // One call with false: nothing was saved, so the host has no reason to read its data again.
    EXPECT_EQ(Closes, QList<bool>{false});
}

}  // namespace

namespace {

TEST_F(DocumenDetailFlows, AReceiptShowsItsDocumentsAndAConversionOpensTheCreditNote) {
    // Lines of 25 and 15 make 40, of which the receipt below settles 30. The 10 left over keep the
    // invoice open for a further receipt, which the last part of the test needs.
    const qint64 invoice = Invoice(QStringLiteral("Cliente Recibo Detalhe"), {25, 15});
    ServerSettlement::TResult receipt;
    RunOnServer([&](TVantorService& s) {
        TServerStore& st = s.Store();
        st.Begin();
        ServerSettlement::TReceiptRequest r;
        r.Documents = {{invoice, 30}};
        r.DocSctId = SeriesId;
        r.EntityId = EntityId;
        r.UserXId = UserXId;
        receipt = ServerSettlement::NewPayment(st, r);
        st.Commit();
    });
    ASSERT_TRUE(receipt.Success) << receipt.Message.toStdString();

    // The receipt: its settled documents, no withholding, only cancellation and printing.
    TPayment record;
    record.SetId(receipt.Id);
    auto shown = Open(&record);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->ViewModel()->Kind(), TDocumenDetailKind::Payment);
    // When a receipt succeeds, the result's message carries its number, which the detail must
    // show.
    EXPECT_EQ(Child<QLabel>(*shown, "lblDocumentNo")->text(), receipt.Message);
    EXPECT_TRUE(Child<TDataGrid>(*shown, "grdSettled")->isVisible());
    EXPECT_FALSE(Child<TDataGrid>(*shown, "grdInvoiceItems")->isVisible());
    EXPECT_FALSE(Child<QLabel>(*shown, "lblTaxHold")->isVisible());
    EXPECT_EQ(shown->ViewModel()->SettledModel()->RowCount(), 1);
    // Column 5 holds the amount settled by this receipt, 30, and not the invoice's total of 40.
    EXPECT_DOUBLE_EQ(shown->ViewModel()->SettledModel()->Value(0, 5).toDouble(), 30);
    for (const char* off : {"lbiInvItemEntity", "lbiPayment", "lbiCreditNote"}) EXPECT_FALSE(Child<QPushButton>(*shown, off)->isEnabled()) << off;
    for (const char* on : {"lbiCancelDoc", "lbiPrint", "lbiPrintOptions", "lbiSendEmail"}) EXPECT_TRUE(Child<QPushButton>(*shown, on)->isEnabled()) << on;

    // The invoice, opened to be converted: the credit note at once; "Emitir recibo" twice closes the receipt again.
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameDocumenDetail"));
    ASSERT_NE(entry, nullptr);
    TInvoiceView view;
    view.SetId(qint32(invoice));
    // Arguments are built here and not through Open, which always passes the conversion flag as
    // false.
    TScreenArgs args;
    args.SetRecord(&view).Set(QStringLiteral("ConvertToCreditNote"), true);
    std::unique_ptr<TFrameDocumenDetail> converting(dynamic_cast<TFrameDocumenDetail*>(entry->Make(TScreenHost{}, args)));
    ASSERT_TRUE(converting);
    converting->resize(1280, 760);
    converting->show();
    ASSERT_TRUE(WaitForTasks());
    auto* note = converting->findChild<TFrameCreditNoteCRUD*>();
    ASSERT_TRUE(note && note->isVisible());
    // The editor proposes the full 40, although 30 of it has already been settled.
    EXPECT_DOUBLE_EQ(note->ViewModel()->GrossTotal(), 40);
    Click(*converting, "btnOptions");
    Click(*converting, "lbiPayment");
    auto* payment = converting->findChild<TFramePaymentV2CRUD*>();
    ASSERT_TRUE(payment && payment->isVisible());
    ASSERT_TRUE(WaitForTasks());
    Click(*converting, "btnOptions");
    // The second press of the same entry works as a switch: it hides the settlement screen opened
    // by the first.
    Click(*converting, "lbiPayment");
    EXPECT_FALSE(payment->isVisible());
}

// A document printed on A4 from its detail, as the user prints it: the
// report writes its amounts as the screens do ("32,44"), and "Guardar" in
// the preview proposes the document's own number as the file's name, with
// a filter in Portuguese.
TEST_F(DocumenDetailFlows, APrintedDocumentReadsAsTheScreensAndIsSavedUnderItsNumber) {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    // The original setting is put back by the destructor of the local object below, so it is
    // restored even when a fatal check leaves the test early. With the receipt printer off,
    // printing goes to the A4 preview.
    const bool pos = settings.ActivePOSPrinter();
    settings.SetActivePOSPrinter(false);
    struct TPutBack {
        bool Pos;
        ~TPutBack() { TSysVarSettingsVantor::GetInstance().SetActivePOSPrinter(Pos); }
    } putBack{pos};
    auto detail = OpenInvoice(Invoice(QStringLiteral("Cliente Virgula"), {32.44}));
    ASSERT_TRUE(detail);
    const QString number = detail->ViewModel()->DocumentNo();
    // The slash is what makes the file name check at the end meaningful, since it cannot stay in a
    // file name.
    ASSERT_TRUE(number.contains(QLatin1Char('/'))) << number.toStdString();
    Click(*detail, "btnOptions");
    Click(*detail, "lbiPrint");
    auto* preview = detail->findChild<TFrameReportPreview*>();
    ASSERT_TRUE(preview);
    // Two conditions in order: the preview appears first and then its remaining tasks finish. Any
    // message or error the detail shows is printed if either takes too long.
    ASSERT_TRUE(WaitUntil([preview] { return preview->isVisible(); }, 20000) && WaitForTasks(20000))
        << InfoText(*detail).toStdString()
        << (detail->IsPopupOpen(TfrFrame::TBasePopup::Error) ? detail->Dialog(TfrFrame::TBasePopup::Error)->MessageInfo().toStdString() : std::string());
    ASSERT_TRUE(preview->File());

    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(preview->File()->Path()), QPdfDocument::Error::None);
    QString text;
    for (int p = 0; p < pdf.pageCount(); ++p) text += pdf.getAllText(p).text();
    // Text taken from a PDF may have spaces and line breaks where the layout put them, so all
    // white space goes, and the label is compared without its spaces.
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    // A condition of the test, checked first: with other separators the texts searched for below
    // would be wrong for a reason unrelated to the report.
    ASSERT_EQ(TFormatSettings::FixedText(32.44), QStringLiteral("32,44")) << "a Portuguese desktop";
    EXPECT_TRUE(text.contains(QStringLiteral("TotaldoDocumento:32,44"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("32.44"))) << "no amount in C's notation";

    // "Guardar": the program's own dialog, read and cancelled.
    QString proposed, filter;
    QStringList filters;
    // The save dialog is modal, so the click further down does not return until it closes. A timer
    // keeps running inside the dialog's event loop and can read it from there.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, preview, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // The dialog may not be up yet; the timer then tries again 20 ms later.
        if (!dialog) return;
        look.stop();
        filters = dialog->nameFilters();
        filter = dialog->selectedNameFilter();
        // The name is read from the line edit inside Qt's own dialog, found by its object name; a
        // native system dialog would have no such child.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) proposed = name->text();
        // Cancels without writing a file and ends the modal loop, which lets the click return.
        dialog->reject();
    });
    look.start(20);
    QTest::mouseClick(preview->btnSave(), Qt::LeftButton);
    // If no dialog was ever found, the timer would still be running; stopping it leaves the texts
    // empty, and the checks below fail.
    look.stop();
    // A number such as "FT C1/7" must be proposed as "FT C1-7.pdf". The replacement changes the
    // string in place, so it is made on a copy.
    EXPECT_EQ(proposed, QString(number).replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".pdf"));
    EXPECT_EQ(filters, QStringList{QStringLiteral("Documento PDF (*.pdf)")});
    EXPECT_EQ(filter, QStringLiteral("Documento PDF (*.pdf)"));
}

}  // namespace
