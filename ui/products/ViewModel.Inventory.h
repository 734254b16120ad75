#pragma once
// "Inventário": the stock of every product at a date in one warehouse or in
// all of the company's, with its average, standard and last costs and their
// valuation totals; one product's movements up to that date; and the files
// of the inventory (the server's XML, the report server's PDF, the tax
// authority's CSV 1.02 and 2.01). Calculations and movement loads are jobs:
// the newest wins.

#include "ViewModel.Base.h"

#include "DB.SchemaEnum.h"
#include "Sys.DateTime.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TDBObject;
class TGridModel;
class TInventoryView;
class TInvoiceView;
class TPrintedFile;
class TWHouse;

class TViewModelInventory : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr qint32 All = -9999999;
    static constexpr qint32 NoWarehouse = -9999997;
    static inline const QString NoWarehouseText = QString::fromUtf8("Selecione o armazém.");
    static inline const QString PrintError = QString::fromUtf8("Ocorreu um erro ao imprimir!");
    static inline const QString CalculateFirst = QString::fromUtf8("Calcule o inventário antes de exportar.");
    static inline const QString EmptyFileError = QString::fromUtf8("Ocorreu um erro na gravação do ficheiro!");
    static inline const QString FileSaved = QString::fromUtf8("Ficheiro gravado com sucesso!");

    struct TPickerValue {
        qint32 Id = 0;
        QString Description;
    };

    explicit TViewModelInventory(QObject* aParent = nullptr);
    ~TViewModelInventory() override;

    // --- rules (pure) ------------------------------------------------------
    static QString HeaderText(const QDate& aDate);
    static QString FooterText(double aAverage, double aStandard, double aLast);
    // The cost price type of the valuation choice (0 last, 1 average, 2 standard).
    static int CostPriceTypeOf(bool aAverageChecked, bool aStandardChecked);
    // The valuation buttons count for every format but Excel.
    static bool ValuationEnabled(qint32 aExportType) { return aExportType != int(TExportType::etExcel); }
    static QString LinkCell(qint64 aId, const QString& aText, const QString& aColor);
    // "Inventario_<tax number>_<dd-mm-yyyy>".
    static QString DefaultFileName(const QString& aTaxNumber, const QDate& aDate);
    static QByteArray Csv102(const QList<TInventoryView*>& aRows);
    static QByteArray Csv201(const QList<TInventoryView*>& aRows, int aCostPriceType);
    // Writes aBytes to aFileName whole or not at all; false with aErrorMsg.
    static bool SaveInventoryToFile(const QString& aFileName, QString& aErrorMsg, const QByteArray& aInventoryFile);

    // --- pickers -----------------------------------------------------------
    void SetWHouse(const TWHouse* aWHouse);
    void SetWHouse(qint32 aId, const QString& aDescription);
    void SetExportType(qint32 aId, const QString& aDescription);
    qint32 GetWHouseId() const { return FWHouse.Id; }
    qint32 GetExportTypeId() const { return FExportType.Id; }
    const TPickerValue& WHouse() const { return FWHouse; }
    const TPickerValue& ExportType() const { return FExportType; }

    // --- lists -------------------------------------------------------------
    TGridModel* Rows() const;
    TGridModel* MovementRows() const;
    const QList<TInventoryView*>& InventoryList() const { return FRows; }
    const QList<TInventoryView*>& MovementList() const { return FMovements; }
    TInventoryView* RowAt(int aRow) const;
    TInventoryView* MovementAt(int aRow) const;
    double StandardCostSum() const { return FStandardCostSum; }
    double LastCostSum() const { return FLastCostSum; }
    double AverageCostSum() const { return FAverageCostSum; }
    bool HasCalculated() const { return FCalculated; }
    // The category and unit columns, shown only for an export.
    void SetExportColumnsShown(bool aShown);

    // --- server ------------------------------------------------------------
    using TDone = std::function<void(bool aOk, const QString& aError)>;
    struct TSent {
        qint32 CompanyId = 0, WhouseId = 0, ProductId = 0;
        TDateTime Date;
        bool AllMovOfStocks = false, JustActiveProducts = false;
    };
    void CalculateInventoryToDate(qint32 aCompanyId, qint32 aWhouseId, TDateTime aInventoryDate, bool aAllMovOfStocks,
                                  bool aJustActiveProducts, TDone aDone);
    void GetProductMovementHistory(qint32 aCompanyId, qint32 aWhouseId, qint32 aProductId, TDateTime aInventoryDate,
                                   bool aAllMovOfStocks, TDone aDone);
    const TSent& LastCalculation() const { return FSentCalc; }
    const TSent& LastMovements() const { return FSentMov; }
    // A record naming the document (only its id), kept by the view model.
    TInvoiceView* GetInvoiceViewForOpen(qint32 aDocumenId);

    // The files: XML and CSV into FileBytes(), the PDF to aPreview.
    void GetInventoryXML(int aCostPriceType, TDateTime aInventoryDate, std::function<void(bool aOk, const QString& aMessage)> aDone);
    void GetInventoryCSV1_02();
    void GetInventoryCSV2_01(int aCostPriceType);
    void GetInventoryPDF(int aCostPriceType, TDateTime aInventoryDate, std::function<void(std::shared_ptr<TPrintedFile>)> aPreview,
                         std::function<void(const QString&)> aFailed);
    const QByteArray& FileBytes() const { return FEventoryFile; }

    struct THolder;

signals:
    void PickersChanged();

private:
    class TInventoryRows;
    class TMovementRows;
    TPickerValue FWHouse{NoWarehouse, QString()};
    TPickerValue FExportType;
    std::shared_ptr<THolder> FHolder, FMovementHolder;
    QList<TInventoryView*> FRows, FMovements;
    TInventoryRows* FModel;
    TMovementRows* FMovementModel;
    double FStandardCostSum = 0, FLastCostSum = 0, FAverageCostSum = 0;
    bool FCalculated = false;
    QByteArray FEventoryFile;
    TSent FSentCalc, FSentMov;
};
