// The stock screens against the stand-in, as the program opens them: the
// inventory of one warehouse and of all, today and earlier, equals the
// documents' movements; "Inventário Total" adds the zero and negative rows;
// a product's movements and a document link; the XML and the PDF; the
// stock-outs; a warehouse, a drink-machine profile and the machine's cards.

#include "ProductsStandIn.h"
#include "Screen.Factory.h"
#include <QVBoxLayout>

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.AuthorizedUserQuivSetting.h"
#include "Frame.DrinkMc.CRUD.h"
#include "Frame.Inventory.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.ReportPreview.h"
#include "Frame.SearchParts.h"
#include "Frame.StockOutSearch.h"
#include "Frame.WHouse.CRUD.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lists.Ui.h"
#include "Server.AreaKit.h"
#include "Stock.InventoryFile.h"
#include "Sys.DelimitedList.h"
#include "Ui.GlyphButton.h"
#include "Ui.Widgets.h"
#include "ViewModel.WHouse.CRUD.h"
#include "ViewModel.AuthorizedUserQuiv.h"
#include "ViewModel.Inventory.h"
#include "ViewModel.StockOutSearch.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPdfDocument>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QXmlStreamReader>

namespace {

using namespace ProductsTest;

QString StockPopup(const TfrFrame* aFrame) {
    const QString info = PopupText(*aFrame, TfrFrame::TBasePopup::Info);
    return info.isEmpty() ? PopupText(*aFrame, TfrFrame::TBasePopup::Error) : info;
}

class StockStandIn : public TProductsStandIn {
protected:
    static void SetUpTestSuite() {
        TProductsStandIn::SetUpTestSuite();
        RunOnServer([](TVantorService& aService) {
            aService.Store().Begin();
            SeedPurchasesDemo(aService.Store());
            SeedStockDemo(aService.Store());
            // Stock of its own that the small company's purchases may lack: an entry, then part of it out.
            if (ServerKit::FirstKey(aService.Store(), QStringLiteral("SELECT COUNT(*) FROM \"InvItem\" i JOIN \"Product\" p ON p.\"Id\" = i.\"ProductId\" "
                                                                     "WHERE p.\"ProductCode\" = 'CHAVERDE' AND i.\"MoveStock\" <> 0")) == 0) {
                SeedStockDocument(aService.Store(), -23, 50, {{"CHAVERDE", 24, 0.7}, {"AGUA50", 30, 0.25}});
                SeedStockDocument(aService.Store(), -23, 20, {{"CHAVERDE", 12, 0.8}});
                SeedStockDocument(aService.Store(), -24, 10, {{"CHAVERDE", 5, 0.7}});
            }
            aService.Store().Commit();
        });
    }
    void SetUp() override {
        TProductsStandIn::SetUp();
        Warehouse = Scalar(QStringLiteral("SELECT \"WHouseId\" FROM \"DocSct\" WHERE \"Enabled\" = 1 ORDER BY \"Id\" LIMIT 1")).toLongLong();
        ASSERT_GT(Warehouse, 0);
        Company = TSysVarSettingsVantor::GetInstance().CompanyId();
    }
    // The movements summed here line by line: product -> stock, before aBefore, in one warehouse or all.
    static QHash<qint64, double> Moved(qint64 aWarehouse, const QDate& aBefore) {
        QHash<qint64, double> out;
        QString sql = QStringLiteral(
            "SELECT i.\"ProductId\", i.\"MoveStock\", i.\"Quantity\", d.\"StatusId\", d.\"DocumentDate\", p.\"StockInOut\" FROM \"InvItem\" i "
            "JOIN \"Documen\" d ON d.\"Id\" = i.\"InvoiceId\" JOIN \"Product\" p ON p.\"Id\" = i.\"ProductId\" WHERE i.\"WhouseId\" IS NOT NULL");
        if (aWarehouse > 0) sql += QStringLiteral(" AND i.\"WhouseId\" = %1").arg(aWarehouse);
        const qint64 end = TDateTime::FromDate(aBefore).Ms();
        RunOnServer([&](TVantorService& aService) {
            QSqlQuery q(aService.Store().Database());
            q.exec(sql);
            while (q.next()) {
                if (q.value(1).toInt() == 0 || q.value(3).toInt() == int(TDocumentStatus::dsCanceled) || q.value(4).toLongLong() >= end ||
                    q.value(5).toInt() != 1)
                    continue;
                out[q.value(0).toLongLong()] += q.value(1).toInt() * q.value(2).toDouble();
            }
        });
        return out;
    }
    TFrameInventory* OpenInventory(TScreenHost aHost = {}) { return Open<TFrameInventory>("TFrameInventory", nullptr, std::move(aHost)); }
    static bool Calculate(TFrameInventory* f, qint32 aWarehouse, const QDate& aDate, bool aTotal) {
        f->WHousePicker()->Picked(aWarehouse, aWarehouse == TViewModelInventory::All ? QStringLiteral("Todos") : QStringLiteral("Armazém"));
        f->deDate()->setDate(aDate);
        (aTotal ? f->rbTotal() : f->rbPositive())->click();
        f->lytOptions()->btnResults()->click();
        return WaitForTasks();
    }
    static QHash<qint64, double> Shown(TFrameInventory* f) {
        QHash<qint64, double> out;
        for (const TInventoryView* r : f->ViewModel()->InventoryList()) out[r->ProductId()] = r->Stock();
        return out;
    }
    static QHash<qint64, double> Positive(const QHash<qint64, double>& aMoved) {
        QHash<qint64, double> out;
        for (auto it = aMoved.cbegin(); it != aMoved.cend(); ++it)
            if (it.value() > 0.005) out.insert(it.key(), it.value());
        return out;
    }
    qint64 Warehouse = 0;
    qint32 Company = 0;
};

// Opened as the workspace opens a screen (made first, sized when its tab
// is shown): the options panel covers the right of the screen, whole,
// from the first show, and follows the screen's size.
TEST_F(StockStandIn, TheOptionsPanelIsLaidOutOnFirstShow) {
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameInventory"));
    ASSERT_TRUE(entry);
    QWidget tab;
    auto* layout = new QVBoxLayout(&tab);
    layout->setContentsMargins(0, 0, 0, 0);
    TfrFrame* f = entry->Make(TScreenHost(), TScreenArgs());
    ASSERT_TRUE(f);
    layout->addWidget(f);
    auto* inventory = qobject_cast<TFrameInventory*>(f);
    ASSERT_TRUE(inventory);
    tab.resize(1366, 700);
    tab.show();
    QCoreApplication::processEvents();
    TFilterDrawer* options = inventory->lytOptions();
    ASSERT_TRUE(options->isVisible());
    EXPECT_EQ(options->geometry(), QRect(f->width() - TFilterDrawer::DrawerWidth, 0, TFilterDrawer::DrawerWidth, f->height()));
    tab.resize(1200, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(options->geometry(), QRect(f->width() - TFilterDrawer::DrawerWidth, 0, TFilterDrawer::DrawerWidth, f->height()));
    EXPECT_TRUE(WaitForTasks());
}

TEST_F(StockStandIn, InventoryEqualsTheMovements) {
    auto* f = OpenInventory();
    ASSERT_TRUE(f);
    QAbstractItemModelTester tester(f->ViewModel()->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(f->lytOptions()->isVisible()) << "the options open at start";
    EXPECT_FALSE(f->rbStandard()->isEnabled());
    EXPECT_TRUE(f->rbStandard()->isChecked());
    EXPECT_TRUE(f->cbInactive()->isChecked());
    EXPECT_TRUE(f->rbPositive()->isChecked());
    EXPECT_EQ(f->lblFooter()->text(), TViewModelInventory::FooterText(0, 0, 0));
    EXPECT_TRUE(f->lblFooter()->text().contains(QStringLiteral("<b>CM</b>: 0,00    <b>CP</b>: 0,00    <b>UC</b>: 0,00")));

    // No warehouse chosen: nothing is asked.
    f->lytOptions()->btnResults()->click();
    EXPECT_EQ(StockPopup(f), TViewModelInventory::NoWarehouseText);
    EXPECT_FALSE(f->ViewModel()->HasCalculated());
    f->AutoHideDialog();

    const QDate tomorrow = QDate::currentDate().addDays(1);
    struct TCase {
        qint32 Warehouse;
        int DaysAgo;
    };
    for (const TCase& c : {TCase{qint32(Warehouse), 0}, TCase{TViewModelInventory::All, 0}, TCase{qint32(Warehouse), 40},
                           TCase{TViewModelInventory::All, 75}}) {
        SCOPED_TRACE(c.Warehouse);
        SCOPED_TRACE(c.DaysAgo);
        const QDate day = QDate::currentDate().addDays(-c.DaysAgo);
        ASSERT_TRUE(Calculate(f, c.Warehouse, day, false));
        EXPECT_EQ(f->ViewModel()->LastCalculation().WhouseId, c.Warehouse);
        EXPECT_EQ(f->ViewModel()->LastCalculation().CompanyId, Company);
        EXPECT_EQ(Shown(f), Positive(Moved(c.Warehouse == TViewModelInventory::All ? 0 : Warehouse, day.addDays(1))));
        EXPECT_FALSE(f->lytOptions()->isVisible());
        EXPECT_EQ(f->grdData()->isEnabled(), !f->ViewModel()->InventoryList().isEmpty());
        double cm = 0, cp = 0, uc = 0;
        for (const TInventoryView* r : f->ViewModel()->InventoryList()) {
            cm += r->AverageCost() * r->Stock();
            cp += r->StandardCost() * r->Stock();
            uc += r->LastCost() * r->Stock();
            EXPECT_EQ(r->WhouseId(), c.Warehouse);
        }
        EXPECT_EQ(f->lblFooter()->text(), TViewModelInventory::FooterText(cm, cp, uc));
        EXPECT_EQ(f->lblHeader()->text(), TViewModelInventory::HeaderText(day));
    }
    ASSERT_TRUE(Calculate(f, qint32(Warehouse), tomorrow.addDays(-1), false));
    EXPECT_FALSE(f->ViewModel()->InventoryList().isEmpty())
        << "the entries moved stock into the series' warehouse: "
        << Count(QStringLiteral("SELECT COUNT(*) FROM \"InvItem\" WHERE \"MoveStock\" <> 0 AND \"WhouseId\" = ?"), {Warehouse}) << " lines of "
        << Count(QStringLiteral("SELECT COUNT(*) FROM \"InvItem\" WHERE \"MoveStock\" <> 0"));
    for (const TInventoryView* r : f->ViewModel()->InventoryList()) {
        EXPECT_FALSE(r->ProductCategory().isEmpty());
        EXPECT_FALSE(r->UnitOfMeasure().isEmpty());
    }
}

TEST_F(StockStandIn, TotalInventoryAddsZeroAndNegativeRowsAndMovementsOpenDocuments) {
    TDBObject* opened = nullptr;
    TScreenHost host;
    host.FrameShortcut = [&opened](TDBObject* aObject) { opened = aObject; };
    auto* f = OpenInventory(host);
    ASSERT_TRUE(f);
    const qint64 zero = ProductId("TOUCA"), negative = ProductId("OCULOS");
    ASSERT_GT(zero, 0);
    ASSERT_GT(negative, 0);
    ASSERT_TRUE(Calculate(f, qint32(Warehouse), QDate::currentDate(), false));
    EXPECT_FALSE(Shown(f).contains(zero));
    EXPECT_FALSE(Shown(f).contains(negative));
    ASSERT_TRUE(Calculate(f, qint32(Warehouse), QDate::currentDate(), true));
    EXPECT_EQ(Shown(f), Moved(Warehouse, QDate::currentDate().addDays(1)));
    EXPECT_DOUBLE_EQ(Shown(f).value(zero, 99), 0);
    EXPECT_LT(Shown(f).value(negative, 99), 0);
    for (const TInventoryView* r : f->ViewModel()->InventoryList())
        if (r->ProductId() == zero) {
            // One entry at 1.10: its average and its last cost.
            EXPECT_DOUBLE_EQ(r->AverageCost(), 1.1);
            EXPECT_DOUBLE_EQ(r->LastCost(), 1.1);
        }

    // A product's movements: every line up to the date, the running stock ends at the inventory's.
    int row = -1;
    const auto& rows = f->ViewModel()->InventoryList();
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i]->ProductId() == zero) row = i;
    ASSERT_GE(row, 0);
    QAbstractItemModelTester tester(f->ViewModel()->MovementRows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    emit f->grdData()->LinkClicked(row, QStringLiteral("IdLink"), QString::number(zero));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(f->lytDetail()->isVisible());
    EXPECT_EQ(f->lblDetailTitle()->text(), QString::fromUtf8("Movimentos: Touca de natação"));
    const auto& moves = f->ViewModel()->MovementList();
    ASSERT_EQ(moves.size(), 2);
    EXPECT_DOUBLE_EQ(moves[0]->Quantity(), 6);
    EXPECT_DOUBLE_EQ(moves[1]->Quantity(), -6);
    EXPECT_DOUBLE_EQ(moves[1]->Stock(), 0);
    EXPECT_DOUBLE_EQ(moves[0]->UnitPrice(), 1.1);
    EXPECT_FALSE(moves[0]->DocumentNo().isEmpty());
    emit f->grdDataDetail()->LinkClicked(1, QStringLiteral("IdLink"), QString());
    auto* view = dynamic_cast<TInvoiceView*>(opened);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Id(), moves[1]->DocumentId());
    // A click on another column does nothing.
    opened = nullptr;
    emit f->grdDataDetail()->LinkClicked(0, QStringLiteral("DocumentName"), QString());
    EXPECT_EQ(opened, nullptr);
}

TEST_F(StockStandIn, XmlAndPdfOfTheInventory) {
    QTemporaryDir dir;
    QString asked;
    TFrameInventory::SetFileDialog([&](QWidget*, const QString&, const QString& aProposed, const QString&) {
        asked = aProposed;
        return dir.filePath(aProposed);
    });
    auto* f = OpenInventory();
    ASSERT_TRUE(f);
    // Asked before any calculation.
    f->ChooseExportType(int(TExportType::etPDF), QStringLiteral("PDF"));
    EXPECT_TRUE(f->rbLast()->isEnabled()) << "every format but Excel values the stock";
    f->lytExport()->btnResults()->click();
    EXPECT_EQ(StockPopup(f), TViewModelInventory::CalculateFirst);
    f->AutoHideDialog();

    ASSERT_TRUE(Calculate(f, TViewModelInventory::All, QDate::currentDate(), false));
    f->ChooseExportType(int(TExportType::etXML), QStringLiteral("XML (Versão 2_01)"));
    f->rbAverage()->click();
    f->lytExport()->btnResults()->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(StockPopup(f), TViewModelInventory::FileSaved);
    const QString tax = TSysVarSettingsVantor::GetInstance().CompanyTaxRegistrationNr();
    EXPECT_EQ(asked, TViewModelInventory::DefaultFileName(tax, QDate::currentDate()) + QStringLiteral(".xml"));
    QFile xml(dir.filePath(asked));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    QXmlStreamReader r(&xml);
    QStringList codes, values;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) continue;
        if (r.name() == QLatin1String("ProductCode")) codes << r.readElementText();
        else if (r.name() == QLatin1String("ClosingStockValue")) values << r.readElementText();
    }
    ASSERT_FALSE(r.hasError()) << r.errorString().toStdString();
    QStringList expectedCodes, expectedValues;
    for (const TInventoryView* row : f->ViewModel()->InventoryList()) {
        expectedCodes << row->ProductCode();
        expectedValues << StockFiles::CsvNumber(StockFiles::ClosingStockValue(row->Stock(), row->LastCost(), row->AverageCost(),
                                                                              row->StandardCost(), StockFiles::cptAverageCost),
                                                u'.');
    }
    EXPECT_EQ(codes, expectedCodes);
    EXPECT_EQ(values, expectedValues);
    f->AutoHideDialog();

    // The PDF: company, date and totals, shown in the preview.
    f->ChooseExportType(int(TExportType::etPDF), QStringLiteral("PDF"));
    f->lytExport()->btnResults()->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(WaitUntil([f] { return f->frmReportPreview()->isVisible(); })) << StockPopup(f).toStdString();
    QPdfDocument* doc = f->frmReportPreview()->Document();
    ASSERT_TRUE(doc);
    ASSERT_TRUE(WaitUntil([doc] { return doc->pageCount() > 0; }));
    QString text;
    for (int p = 0; p < doc->pageCount(); ++p) text += doc->getAllText(p).text();
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(text.contains(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Total"))) << text.toStdString();
    EXPECT_TRUE(text.contains(tax.isEmpty() ? QStringLiteral("Contribuinte") : tax)) << text.toStdString();
    TFrameInventory::SetFileDialog({});
}

TEST_F(StockStandIn, StockOutsAtAThreshold) {
    TDBObject* opened = nullptr;
    TScreenHost host;
    host.FrameShortcut = [&opened](TDBObject* aObject) { opened = aObject; };
    auto* f = Open<TFrameStockOutSearch>("TFrameStockOutSearch", nullptr, host);
    ASSERT_TRUE(f);
    QAbstractItemModelTester tester(f->ViewModel()->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(f->ViewModel()->GetClubId(), TSysVarSettingsVantor::GetInstance().ClubId());
    EXPECT_EQ(f->WHousePicker()->Text(), QStringLiteral("Todos"));
    // Picking "Todos" does not search until "Ver resultados".
    f->ClubPicker()->Picked(TViewModelStockOutSearch::All, QStringLiteral("Todos"));
    EXPECT_NE(f->ViewModel()->LastSent().ClubId, TViewModelStockOutSearch::All);
    for (double threshold : {0.0, -1.0, 20.0}) {
        SCOPED_TRACE(threshold);
        f->edStock()->setValue(threshold);
        f->mtvFilter()->btnResults()->click();
        ASSERT_TRUE(WaitForTasks());
        EXPECT_EQ(f->ViewModel()->LastSent().ClubId, TViewModelStockOutSearch::All);
        EXPECT_EQ(f->ViewModel()->LastSent().WHouseId, TViewModelStockOutSearch::All);
        const qint64 expected = Count(QStringLiteral("SELECT COUNT(*) FROM \"Prod_Wh\" s JOIN \"Product\" p ON p.\"Id\" = s.\"ProductId\" "
                                                     "WHERE p.\"StockInOut\" = 1 AND s.\"Stock\" <= ?"),
                                      {threshold});
        EXPECT_EQ(f->ViewModel()->Prod_WhList().size(), expected);
        EXPECT_EQ(f->lblCount()->text(), TViewModelStockOutSearch::CountText(int(expected)));
        for (const TProd_Wh* r : f->ViewModel()->Prod_WhList()) {
            EXPECT_LE(r->Stock(), threshold);
            ASSERT_TRUE(r->WhouseId());
            ASSERT_TRUE(r->WhouseId()->ClubId());
            EXPECT_FALSE(r->WhouseId()->ClubId()->Name().isEmpty());
        }
    }
    f->edStock()->setValue(0);
    f->mtvFilter()->btnResults()->click();
    ASSERT_TRUE(WaitForTasks());
    bool sawNegative = false, sawZero = false;
    for (const TProd_Wh* r : f->ViewModel()->Prod_WhList()) {
        sawNegative |= r->ProductId()->Id() == ProductId("OCULOS") && r->Stock() < 0;
        sawZero |= r->ProductId()->Id() == ProductId("TOUCA") && r->Stock() == 0;
    }
    EXPECT_TRUE(sawNegative);
    EXPECT_TRUE(sawZero);
    ASSERT_TRUE(f->grdData()->HasDataRows());
    emit f->grdData()->LinkClicked(0, QStringLiteral("IdLink"), QString());
    auto* product = dynamic_cast<TOthProd*>(opened);
    ASSERT_TRUE(product);
    EXPECT_EQ(product->Id(), f->ViewModel()->Prod_WhList().at(0)->ProductId()->Id());
}

TEST_F(StockStandIn, WarehouseCreatedAndRenamed) {
    auto& spy = Listen();
    TWHouse fresh;
    auto* f = Open<TFrameWhouseCRUD>("TFrameWhouseCRUD", &fresh);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->StateObj(), TStateObj::New);
    f->frmMenuOptions->btnSave->click();
    EXPECT_TRUE(StockPopup(f).startsWith(QString::fromUtf8("Campos de preenchimento obrigatório: "))) << StockPopup(f).toStdString();
    EXPECT_TRUE(StockPopup(f).contains(QStringLiteral("Clube")));
    f->AutoHideDialog();
    QTest::keyClicks(f->edDescription, QStringLiteral("Armazem do bar"));
    TClub club;
    club.SetId(TSysVarSettingsVantor::GetInstance().ClubId());
    club.SetName(QStringLiteral("Clube"));
    TSearchedObject picked;
    picked.Object = &club;
    f->SearchObject(picked);
    EXPECT_EQ(f->ViewModel()->GetClubId(), club.Id());
    EXPECT_EQ(f->frmSmallSearchClub.Button->btnObjctId->text(), QStringLiteral("Clube"));
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    const qint64 id = f->WHouseId();
    ASSERT_GT(id, 0) << StockPopup(f).toStdString();
    ASSERT_EQ(spy.Notices.size(), 1);
    EXPECT_EQ(spy.Notices[0].Update, TSearchUpdateType::Add);
    EXPECT_EQ(spy.Notices[0].Type, TSearchType::Product);
    EXPECT_EQ(spy.Notices[0].Table, QStringLiteral("TWHouse"));
    f->edDescription->selectAll();
    QTest::keyClicks(f->edDescription, QStringLiteral("Armazem do bar novo"));
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(spy.Notices.size(), 2);
    EXPECT_EQ(spy.Notices[1].Update, TSearchUpdateType::Update);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Description\" FROM \"WHouse\" WHERE \"Id\" = ?"), {id}).toString(),
              QStringLiteral("Armazem do bar novo"));
    EXPECT_EQ(Count(QStringLiteral("SELECT \"ClubId\" FROM \"WHouse\" WHERE \"Id\" = ?"), {id}), club.Id());
}

TEST_F(StockStandIn, DrinkMachineProfileNeedsItsTexts) {
    auto& spy = Listen();
    TDrinkMc fresh;
    auto* f = Open<TFrameDrinkMcCRUD>("TFrameDrinkMcCRUD", &fresh);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->edDescription->maxLength(), 40);
    EXPECT_EQ(f->edDrinkFlavors->maxLength(), 10);
    QTest::keyClicks(f->edDescription, QStringLiteral("Maquina da piscina"));
    f->frmMenuOptions->btnSave->click();
    EXPECT_TRUE(StockPopup(f).startsWith(QString::fromUtf8("Campos de preenchimento obrigatório: \r\nSabores"))) << StockPopup(f).toStdString();
    EXPECT_FALSE(StockPopup(f).contains(QString::fromUtf8("Designação")));
    EXPECT_EQ(f->DrinkMcId(), 0);
    f->AutoHideDialog();
    f->edDescription->clear();
    QTest::keyClicks(f->edDescription, QStringLiteral("x"));
    f->edDescription->selectAll();
    QTest::keyClick(f->edDescription, Qt::Key_Delete);
    f->frmMenuOptions->btnSave->click();
    EXPECT_TRUE(StockPopup(f).contains(QString::fromUtf8("Designação")));
    EXPECT_TRUE(StockPopup(f).contains(QStringLiteral("Sabores")));
    f->AutoHideDialog();
    QTest::keyClicks(f->edDescription, QStringLiteral("Maquina da piscina"));
    QTest::keyClicks(f->edDrinkFlavors, QStringLiteral("2;5"));
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    const qint64 id = f->DrinkMcId();
    ASSERT_GT(id, 0) << StockPopup(f).toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"DrinkFlavors\" FROM \"DrinkMc\" WHERE \"Id\" = ?"), {id}).toString(), QStringLiteral("2;5"));
    EXPECT_EQ(Count(QStringLiteral("SELECT \"NumberOfDrinks\" FROM \"DrinkMc\" WHERE \"Id\" = ?"), {id}), 0) << "both numbers may be 0";
    ASSERT_FALSE(spy.Notices.isEmpty());
    EXPECT_EQ(spy.Notices.last().Update, TSearchUpdateType::Add);
    EXPECT_EQ(spy.Notices.last().Type, TSearchType::OtherAdvanced);
}

TEST_F(StockStandIn, CardsAddedRemovedSavedAndReadBack) {
    auto* f = Open<TFrameAuthorizedUserQuivSetting>("TFrameAuthorizedUserQuivSetting", nullptr);
    ASSERT_TRUE(f);
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameAuthorizedUserQuivSetting"));
    ASSERT_TRUE(entry && entry->Reopen);
    entry->Reopen(*f, TScreenArgs());
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(*f, TfrFrame::TBasePopup::Info), TViewModelAuthorizedUserQuiv::Notice);
    f->AutoHideDialog();
    const QString stored = Scalar(QStringLiteral("SELECT \"KeyValue\" FROM \"Setting\" WHERE \"KeySection\" = 'SrcQuiv' AND \"KeyField\" = 'AuthorizedUser'")).toString();
    const QStringList before = DelimitedList::Read(stored);
    ASSERT_FALSE(before.isEmpty()) << "the demo's cards";
    EXPECT_EQ(f->lstCards()->count(), before.size());
    EXPECT_EQ(f->lblCount()->text(), TViewModelAuthorizedUserQuiv::CountText(int(before.size())));
    EXPECT_FALSE(f->btnSave()->isEnabled());
    EXPECT_FALSE(f->btnAdd()->isEnabled());

    QTest::keyClicks(f->edCard(), QStringLiteral("   "));
    EXPECT_FALSE(f->btnAdd()->isEnabled()) << "blanks only";
    f->edCard()->clear();
    QTest::keyClicks(f->edCard(), QStringLiteral(" NEW 77 "));
    ASSERT_TRUE(f->btnAdd()->isEnabled());
    f->btnAdd()->click();
    EXPECT_EQ(f->edCard()->text(), QString());
    EXPECT_EQ(f->lstCards()->count(), before.size() + 1);
    EXPECT_TRUE(f->btnSave()->isEnabled());
    QTest::keyClicks(f->edCard(), QStringLiteral("new 77"));
    f->btnAdd()->click();
    EXPECT_EQ(f->lstCards()->count(), before.size() + 1) << "a repeat in another case is ignored";
    EXPECT_EQ(f->edCard()->text(), QStringLiteral("new 77")) << "and stays in the box";
    f->edCard()->clear();
    QTest::keyClicks(f->edCard(), QString(25, u'8'));
    EXPECT_EQ(f->edCard()->text(), QString(20, u'8')) << "no 21st character";

    // The first card removed after the question.
    QWidget* row = f->lstCards()->itemWidget(f->lstCards()->item(0));
    ASSERT_TRUE(row);
    row->findChild<QAbstractButton*>(QStringLiteral("btnRemove"))->click();
    ASSERT_TRUE(f->ffrmRemove());
    f->ffrmRemove()->btn1->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(f->lstCards()->count(), before.size());
    f->btnSave()->click();
    ASSERT_TRUE(WaitForTasks());
    QStringList expected = before.mid(1);
    expected << QStringLiteral("NEW 77");
    const QString saved = Scalar(QStringLiteral("SELECT \"KeyValue\" FROM \"Setting\" WHERE \"KeySection\" = 'SrcQuiv' AND \"KeyField\" = 'AuthorizedUser'")).toString();
    EXPECT_EQ(DelimitedList::Read(saved), expected);
    EXPECT_TRUE(saved.contains(QStringLiteral("\"NEW 77\""))) << "a number with a blank is written quoted";
    EXPECT_EQ(f->ViewModel()->Cards(), expected) << "read back as entered";
    EXPECT_FALSE(f->btnSave()->isEnabled());
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"Setting\" WHERE \"KeySection\" = 'SrcQuiv' AND \"KeyField\" = 'AuthorizedUser'")), 1);
    // Its close button asks the host (the settings menu hides its layer).
    auto* close = f->findChild<QToolButton*>(QStringLiteral("btnCloseSettingEdit"));
    ASSERT_TRUE(close);
    const int closes = FCloser.Count;
    close->click();
    EXPECT_EQ(FCloser.Count, closes + 1);
}

}  // namespace
