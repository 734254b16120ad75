/*
 * Asks the server for the inventory at a date and for the movements of one product, and keeps both
 * as rows for two grids. Each request empties its list, reloads its grid and gives up the old
 * holder before a task fetches the new one; the done step stores that holder and fills the pointer
 * list which the grid model reads. The CSV files are built here from the inventory rows, while the
 * XML and the PDF come from the server. CSV and XML bytes wait in FEventoryFile, and the PDF goes
 * straight to its callback.
 */
#include "ViewModel.Inventory.h"

#include "DB.Client.Company.h"
#include "DB.Client.Session.h"
#include "DB.Client.Stock.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Grid.Model.h"
#include "Stock.InventoryFile.h"
#include "Sys.Connection.h"
#include "Sys.FormatSettings.h"
#include "Sys.PrintedFile.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"

#include <QSaveFile>
#include <QThreadPool>

namespace {

const QString kInventoryNumberFormat = QStringLiteral("#,##0.00");

// Gives the number columns of both grids the same right alignment and two decimals.
TGridField InventoryNumberField(const char* aName, const QString& aLabel, int aWidth) {
    TGridField f(QString::fromLatin1(aName), aLabel, aWidth, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Number);
    f.Format = kInventoryNumberFormat;
    return f;
}

// The order must follow the field list in the TInventoryRows constructor, because Value gets a
// field's position: ifStock is 4, the fifth field. A new column needs its enumerator at the same
// place.
enum TInventoryField { ifLink, ifDescription, ifCategory, ifUnit, ifStock, ifAverage, ifStandard, ifLast };
// Tied in the same way to the field list of TMovementRows: mfStock is 9, the tenth field there.
enum TMovementField { mfLink, mfDate, mfDocument, mfWarehouse, mfType, mfCategory, mfUnit, mfQuantity, mfPrice, mfStock, mfAverage,
                      mfStandard, mfLast };

}  // namespace

// Owns the rows that FRows or FMovements only point to, so it has to live as long as those
// pointers are in use. List is declared after Client and is therefore destroyed before it.
struct TViewModelInventory::THolder {
    std::unique_ptr<TDBClientStock> Client;
    std::unique_ptr<TDBList<TInventoryView>> List;
};

// Grid over the inventory rows. The category and unit fields, built with a final false, are the
// two that SetExportColumnsShown switches.
class TViewModelInventory::TInventoryRows : public TGridModel {
public:
    TInventoryRows(const QList<TInventoryView*>& aRows, QObject* aParent)
        : TGridModel({TGridField(QStringLiteral("IdLink"), QString::fromUtf8("Código"), 110, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html),
                      TGridField(QStringLiteral("Description"), QStringLiteral("Produto"), 260),
                      TGridField(QStringLiteral("ProductCategory"), QStringLiteral("Categoria"), 120, Qt::AlignLeft | Qt::AlignVCenter,
                                 TGridFieldKind::Text, false),
                      TGridField(QStringLiteral("UNITOFMEASURE"), QStringLiteral("Unidade"), 120, Qt::AlignLeft | Qt::AlignVCenter,
                                 TGridFieldKind::Text, false),
                      InventoryNumberField("Stock", QStringLiteral("Stock"), 110),
                      InventoryNumberField("AverageCost", QString::fromUtf8("Custo Médio (CM)"), 150),
                      InventoryNumberField("StandardCost", QString::fromUtf8("Custo Padrão (CP)"), 150),
                      InventoryNumberField("LastCost", QString::fromUtf8("Último Custo (UC)"), 150)},
                     aParent),
          FRows(aRows) {}
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override {
        // There is no range check here; aRow must be below RowCount.
        const TInventoryView* r = FRows.at(aRow);
        switch (aField) {
        // The link carries the product's id while the cell shows its code.
        case ifLink: return LinkCell(r->Id(), r->ProductCode(), TSysVarSettingsVantor::GetInstance().GridLinkColor());
        case ifDescription: return r->Description();
        case ifCategory: return r->ProductCategory();
        case ifUnit: return r->UnitOfMeasure();
        case ifStock: return r->Stock();
        case ifAverage: return r->AverageCost();
        case ifStandard: return r->StandardCost();
        case ifLast: return r->LastCost();
        }
        return {};
    }

private:
    // A reference to the view model's own list, not a copy: rows added or cleared there are seen
    // here at once, but the grid has to be told with Reload.
    const QList<TInventoryView*>& FRows;
};

// Grid over the movements of one product, read by reference from FMovements just as the inventory
// grid reads FRows.
class TViewModelInventory::TMovementRows : public TGridModel {
public:
    TMovementRows(const QList<TInventoryView*>& aRows, QObject* aParent)
        : TGridModel({TGridField(QStringLiteral("IdLink"), QString::fromUtf8("Código"), 127, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html),
                      TGridField(QStringLiteral("DocumentDate"), QStringLiteral("Data Doc."), 88, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Date),
                      TGridField(QStringLiteral("DocumentName"), QStringLiteral("Documento"), 143),
                      TGridField(QStringLiteral("WHouseName"), QString::fromUtf8("Armazém"), 157),
                      TGridField(QStringLiteral("ProdType"), QStringLiteral("Tipo"), 47),
                      TGridField(QStringLiteral("ProductCategory"), QStringLiteral("Cat."), 45),
                      TGridField(QStringLiteral("UnitOfMeasure"), QStringLiteral("Uni."), 54),
                      InventoryNumberField("Quantity", QStringLiteral("Quant."), 72),
                      InventoryNumberField("UnitPrice", QString::fromUtf8("Preço Unit."), 81),
                      InventoryNumberField("Stock", QStringLiteral("Stock"), 72),
                      InventoryNumberField("AverageCost", QString::fromUtf8("Custo Médio (CM)"), 112),
                      InventoryNumberField("StandardCost", QString::fromUtf8("Custo Padrão (CP)"), 112),
                      InventoryNumberField("LastCost", QString::fromUtf8("Último Custo (UC)"), 112)},
                     aParent),
          FRows(aRows) {}
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override {
        const TInventoryView* r = FRows.at(aRow);
        switch (aField) {
        // Here the link carries the id of the document, not that of the row.
        case mfLink: return LinkCell(r->DocumentId(), r->DocumentNo(), TSysVarSettingsVantor::GetInstance().GridLinkColor());
        // A zero date becomes an empty cell instead of being converted and shown as a date.
        case mfDate: return r->DocumentDate().IsZero() ? QVariant() : QVariant(r->DocumentDate().ToQDateTime());
        case mfDocument: return r->DocumentName();
        case mfWarehouse: return r->WHouseName();
        case mfType: return r->ProdType();
        case mfCategory: return r->ProductCategory();
        case mfUnit: return r->UnitOfMeasure();
        case mfQuantity: return r->Quantity();
        case mfPrice: return r->UnitPrice();
        case mfStock: return r->Stock();
        case mfAverage: return r->AverageCost();
        case mfStandard: return r->StandardCost();
        case mfLast: return r->LastCost();
        }
        return {};
    }

private:
    const QList<TInventoryView*>& FRows;
};

namespace {

// A large inventory is freed on a worker.
void InventoryRelease(std::shared_ptr<TViewModelInventory::THolder>&& aHolder) {
    if (!aHolder) return;
    // Moving the pointer into the task empties the caller's member at once. The task drops only
    // its own share: if an XML or PDF request still holds the same holder, the rows live until
    // that request ends too. The lambda is mutable because reset changes the captured pointer.
    TTaskRunner::Pool().start([held = std::move(aHolder)]() mutable { held.reset(); });
}

// Turns each row into a file line in the same order; the cost type is handed to LineOf for every
// row.
QList<StockFiles::TLine> InventoryLines(const QList<TInventoryView*>& aRows, int aCostPriceType) {
    QList<StockFiles::TLine> lines;
    lines.reserve(aRows.size());
    for (const TInventoryView* r : aRows) lines << StockFiles::LineOf(*r, aCostPriceType);
    return lines;
}

}  // namespace

// Both models are children of this object, which deletes them, and they are bound to its two lists
// from the start.
TViewModelInventory::TViewModelInventory(QObject* aParent)
    : TViewModelBase(aParent),
      FExportType{int(TExportType::etExcel), TEnumTranslator::Translate(TExportType::etExcel)},
      FModel(new TInventoryRows(FRows, this)),
      FMovementModel(new TMovementRows(FMovements, this)) {}

TViewModelInventory::~TViewModelInventory() {
    // The models outlive this body, as the QObject base deletes them later, so the lists are
    // emptied before the rows they point to are given away.
    FRows.clear();
    FMovements.clear();
    InventoryRelease(std::move(FHolder));
    InventoryRelease(std::move(FMovementHolder));
}

// The date is written day first: 5 March 2024 gives "05-03-2024".
QString TViewModelInventory::HeaderText(const QDate& aDate) {
    return QString::fromUtf8("<html><body><font color=\"%1\">Inventário à data de <b>%2</b></font></body></html>")
        .arg(QStringLiteral("#232B31"), aDate.toString(QStringLiteral("dd-MM-yyyy")));
}

// The three totals fill the places CM, CP and UC in the order of the parameters, so swapped
// arguments would show under the wrong label.
QString TViewModelInventory::FooterText(double aAverage, double aStandard, double aLast) {
    return QString::fromUtf8("<html><body><font color=\"%1\"><b>Valorização  total por:<b>    <b>CM</b>: %2    <b>CP</b>: %3    "
                             "<b>UC</b>: %4</font></body></html>")
        .arg(QStringLiteral("#232B31"), TFormatSettings::FixedText(aAverage), TFormatSettings::FixedText(aStandard), TFormatSettings::FixedText(aLast));
}

// The average cost wins when both flags are set, and the last cost is the choice when neither is.
int TViewModelInventory::CostPriceTypeOf(bool aAverageChecked, bool aStandardChecked) {
    if (aAverageChecked) return StockFiles::cptAverageCost;
    if (aStandardChecked) return StockFiles::cptStandardCost;
    return StockFiles::cptLastCost;
}

// The text is padded to 10 characters before it is escaped, so the count is of visible characters
// and not of entities: "A12" gets seven spaces, and a longer code is not cut. Colour and text go
// in with one arg call, so a "%3" inside either of them is not taken for a placeholder.
QString TViewModelInventory::LinkCell(qint64 aId, const QString& aText, const QString& aColor) {
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>")
        .arg(aId)
        .arg(aColor.toHtmlEscaped(), aText.leftJustified(10, QLatin1Char(' ')).toHtmlEscaped());
}

// For tax number 500 and 5 March 2024 the name is "Inventario_500_05-03-2024", with no extension.
QString TViewModelInventory::DefaultFileName(const QString& aTaxNumber, const QDate& aDate) {
    return QStringLiteral("%1_%2_%3").arg(QStringLiteral("Inventario"), aTaxNumber, aDate.toString(QStringLiteral("dd-MM-yyyy")));
}

// There is no cost choice in this format's signature; LineOf needs a cost type, so the last cost
// is passed. The decimal separator is the one in the global format settings.
QByteArray TViewModelInventory::Csv102(const QList<TInventoryView*>& aRows) {
    return StockFiles::Csv102(InventoryLines(aRows, StockFiles::cptLastCost), TFormatSettings::Global().DecimalSeparator);
}

QByteArray TViewModelInventory::Csv201(const QList<TInventoryView*>& aRows, int aCostPriceType) {
    return StockFiles::Csv201(InventoryLines(aRows, aCostPriceType), TFormatSettings::Global().DecimalSeparator);
}

bool TViewModelInventory::SaveInventoryToFile(const QString& aFileName, QString& aErrorMsg, const QByteArray& aInventoryFile) {
    // Checked before the file is opened, so an empty export leaves a file already at that path
    // untouched.
    if (aInventoryFile.isEmpty()) {
        aErrorMsg = EmptyFileError;
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit. A failed open,
    // a short write or a failed commit therefore leaves the old file as it was.
    QSaveFile file(aFileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(aInventoryFile) != aInventoryFile.size() || !file.commit()) {
        aErrorMsg = EmptyFileError;
        return false;
    }
    return true;
}

void TViewModelInventory::SetWHouse(const TWHouse* aWHouse) {
    // Null keeps the current choice and emits nothing.
    if (aWHouse) SetWHouse(qint32(aWHouse->Id()), aWHouse->Description());
}

void TViewModelInventory::SetWHouse(qint32 aId, const QString& aDescription) {
    FWHouse = {aId, aId == All ? QStringLiteral("Todos") : aDescription};
    emit PickersChanged();
}

void TViewModelInventory::SetExportType(qint32 aId, const QString& aDescription) {
    // An empty description is replaced by the translated name of the export type, so aId should
    // then be a TExportType value.
    FExportType = {aId, aDescription.isEmpty() ? TEnumTranslator::Translate(TExportType(aId)) : aDescription};
    emit PickersChanged();
}

TGridModel* TViewModelInventory::Rows() const { return FModel; }
TGridModel* TViewModelInventory::MovementRows() const { return FMovementModel; }

// A row outside the list gives null. The pointer belongs to FHolder, so it must not be kept across
// the next calculation, which gives that holder up.
TInventoryView* TViewModelInventory::RowAt(int aRow) const { return aRow >= 0 && aRow < FRows.size() ? FRows.at(aRow) : nullptr; }
TInventoryView* TViewModelInventory::MovementAt(int aRow) const {
    return aRow >= 0 && aRow < FMovements.size() ? FMovements.at(aRow) : nullptr;
}

void TViewModelInventory::SetExportColumnsShown(bool aShown) {
    // The names must match the constructor's, capitals included: this grid has "UNITOFMEASURE",
    // the movement grid "UnitOfMeasure".
    FModel->SetFieldVisible(QStringLiteral("ProductCategory"), aShown);
    FModel->SetFieldVisible(QStringLiteral("UNITOFMEASURE"), aShown);
}

// Replaces the inventory and its three valuations. The parameters are gathered in one struct,
// which is both remembered in FSentCalc and copied into the task, so the task does not read
// members of this object.
void TViewModelInventory::CalculateInventoryToDate(qint32 aCompanyId, qint32 aWhouseId, TDateTime aInventoryDate, bool aAllMovOfStocks,
                                                   bool aJustActiveProducts, TDone aDone) {
    TSent s;
    s.CompanyId = aCompanyId;
    s.WhouseId = aWhouseId;
    s.Date = aInventoryDate;
    s.AllMovOfStocks = aAllMovOfStocks;
    s.JustActiveProducts = aJustActiveProducts;
    FSentCalc = s;
    // The pointers go first and the grid is reloaded, and only then is the holder released; the
    // other way round the grid could read freed rows.
    FRows.clear();
    FModel->Reload();
    FStandardCostSum = FLastCostSum = FAverageCostSum = 0;
    // Stays false while the task runs and after a failure, which makes GetInventoryPDF refuse
    // until a calculation has succeeded.
    FCalculated = false;
    InventoryRelease(std::move(FHolder));
    Tasks().Run(
        QStringLiteral("calculate"),
        [s] {
            auto h = std::make_shared<THolder>();
            // The client travels in the holder together with the list it returned, instead of
            // ending with this step.
            h->Client = std::make_unique<TDBClientStock>();
            h->List = h->Client->CalculateInventoryToDateV2(s.CompanyId, s.WhouseId, s.Date, s.AllMovOfStocks, s.JustActiveProducts);
            return h;
        },
        [this, aDone](std::shared_ptr<THolder>&& h) {
            FHolder = std::move(h);
            // No list still counts as a finished calculation, with no rows and totals of zero.
            if (FHolder->List)
                for (TInventoryView* r : *FHolder->List) {
                    FRows << r;
                    // Each total adds cost times stock: 10 units at 2.5 add 25, and a negative
                    // stock lowers the total.
                    FStandardCostSum += r->StandardCost() * r->Stock();
                    FLastCostSum += r->LastCost() * r->Stock();
                    FAverageCostSum += r->AverageCost() * r->Stock();
                }
            FCalculated = true;
            FModel->Reload();
            if (aDone) aDone(true, QString());
        },
        [this, aDone](const QString& aError) {
            // The lists were emptied before the request, so after an error the grid shows no rows
            // rather than the previous ones.
            FModel->Reload();
            if (aDone) aDone(false, aError);
        });
}

// Works like the calculation but with its own list, holder and task name, so the inventory rows
// and their totals stay as they are while a product's movements are looked up.
void TViewModelInventory::GetProductMovementHistory(qint32 aCompanyId, qint32 aWhouseId, qint32 aProductId, TDateTime aInventoryDate,
                                                    bool aAllMovOfStocks, TDone aDone) {
    TSent s;
    s.CompanyId = aCompanyId;
    s.WhouseId = aWhouseId;
    s.ProductId = aProductId;
    s.Date = aInventoryDate;
    s.AllMovOfStocks = aAllMovOfStocks;
    FSentMov = s;
    // Same order as in the calculation: pointers, grid, then the holder that owns the rows.
    FMovements.clear();
    FMovementModel->Reload();
    InventoryRelease(std::move(FMovementHolder));
    Tasks().Run(
        QStringLiteral("movements"),
        [s] {
            auto h = std::make_shared<THolder>();
            h->Client = std::make_unique<TDBClientStock>();
            h->List = h->Client->ProductMovementHistory(s.CompanyId, s.WhouseId, s.ProductId, s.Date, s.AllMovOfStocks);
            return h;
        },
        [this, aDone](std::shared_ptr<THolder>&& h) {
            FMovementHolder = std::move(h);
            // No list gives an empty grid and is still reported as success.
            if (FMovementHolder->List)
                for (TInventoryView* r : *FMovementHolder->List) FMovements << r;
            FMovementModel->Reload();
            if (aDone) aDone(true, QString());
        },
        [this, aDone](const QString& aError) {
            FMovementModel->Reload();
            if (aDone) aDone(false, aError);
        });
}

TInvoiceView* TViewModelInventory::GetInvoiceViewForOpen(qint32 aDocumenId) {
    // The collector owns the view, so the caller must not delete it. Only its id is set; the other
    // fields keep their defaults.
    auto* v = GarbageCollector().Add(std::make_unique<TInvoiceView>());
    v->SetId(aDocumenId);
    return v;
}

// Built at once from the rows in hand, so the bytes are ready when the call returns, unlike those
// of the XML, which arrive with its callback.
void TViewModelInventory::GetInventoryCSV1_02() { FEventoryFile = Csv102(FRows); }

// The cost type chosen here goes to LineOf for every row, whereas the 1.02 file has it fixed.
void TViewModelInventory::GetInventoryCSV2_01(int aCostPriceType) { FEventoryFile = Csv201(FRows, aCostPriceType); }

void TViewModelInventory::GetInventoryXML(int aCostPriceType, TDateTime aInventoryDate, std::function<void(bool, const QString&)> aDone) {
    // Cleared before the request, so after an error no earlier export is left and
    // SaveInventoryToFile refuses the empty bytes.
    FEventoryFile.clear();
    struct TXml {
        bool Success = false;
        QByteArray File;
        QString Message;
    };
    // The task's own share keeps the rows alive if a new calculation releases FHolder while the
    // request is still running.
    const std::shared_ptr<THolder> held = FHolder;
    const qint32 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    Tasks().Run(
        QStringLiteral("xml"),
        [held, company, aCostPriceType, aInventoryDate] {
            TDBClientStock client;
            TDBList<TInventoryView> empty;
            // Both sides of the choice are existing lists, so the reference binds without copying
            // any rows. The empty list is a local of this step because it has to last through the
            // call below.
            const TDBList<TInventoryView>& list = held && held->List ? *held->List : empty;
            const TStockRequestFileView* answer = client.GetInventoryXML(list, company, aCostPriceType, aInventoryDate);
            TXml r;
            // Without an answer the result is a failure with an empty message and no bytes.
            if (answer) {
                r.Success = answer->Success();
                r.File = answer->RequesteFile();
                r.Message = answer->ExportError();
            }
            return r;
        },
        [this, aDone](TXml&& r) {
            FEventoryFile = r.File;
            if (aDone) aDone(r.Success, r.Message);
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        });
}

void TViewModelInventory::GetInventoryPDF(int aCostPriceType, TDateTime aInventoryDate,
                                          std::function<void(std::shared_ptr<TPrintedFile>)> aPreview,
                                          std::function<void(const QString&)> aFailed) {
    // Unlike the XML, which sends an empty list when nothing is held, the report needs a finished
    // calculation. The refusal is given at once, without starting a task.
    if (!FCalculated || !FHolder) {
        if (aFailed) aFailed(CalculateFirst);
        return;
    }
    // Holder, company, currency and login are all taken before the task starts, so a later change
    // to them does not alter this report.
    const std::shared_ptr<THolder> held = FHolder;
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    const qint32 company = settings.CompanyId();
    const QString currency = settings.CurrencyCode();
    const QString user = TSysConnection::GetInstance().Login();
    Tasks().Run(
        QStringLiteral("pdf"),
        [held, company, currency, user, aCostPriceType, aInventoryDate] {
            std::shared_ptr<TPrintedFile> file;
            try {
                TDBClientSession session;
                // The time comes from the server session, not from this computer's clock.
                const TDateTime extracted = session.GetSessionDateTime();
                TDBClientCompany companies;
                const TCompany* c = companies.Get(company, true, true);
                TDBClientStock client;
                TDBList<TInventoryView> empty;
                const TReportResponse* answer =
                    client.GetInventoryPDF(held->List ? *held->List : empty, aInventoryDate, c, aCostPriceType, user, extracted, currency);
                // No answer, a refusal and an empty report all end the same way, so the code below
                // works on real bytes.
                if (!answer || !answer->Success() || answer->ReportFile().isEmpty()) throw ESysError(PrintError);
                file = TPrintedFile::FromBytes(answer->ReportFile());
            } catch (const std::exception&) {
                // The report server's own text is not shown.
                throw ESysError(PrintError);
            }
            // Bytes that gave no file are a failure too; the preview callback is not called with a
            // null file.
            if (!file) throw ESysError(PrintError);
            return file;
        },
        [aPreview](std::shared_ptr<TPrintedFile>&& f) {
            if (aPreview) aPreview(std::move(f));
        },
        [aFailed](const QString&) {
            // The incoming text is ignored, so every failure of the task shows the same message.
            if (aFailed) aFailed(PrintError);
        });
}
