#pragma once
// The inventory that the server computes at a date, with its printable
// report (from the report server; the report response is kept by this
// client) and the XML file that the server builds.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.DateTime.h"

#include <QString>
#include <memory>

class TDBClientStock : public TDBClientT<TDBClientStock> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TDBList<TInventoryView>> CalculateInventoryToDate(qint32 aCompanyId, qint32 aWhouseId,
                                                                      TDateTime aInventoryDate, bool aAllMovOfStocks);
    std::unique_ptr<TDBList<TInventoryView>> CalculateInventoryToDateV2(qint32 aCompanyId, qint32 aWhouseId,
                                                                        TDateTime aInventoryDate, bool aAllMovOfStocks,
                                                                        bool aJustActiveProducts);
    std::unique_ptr<TDBList<TInventoryView>> ProductMovementHistory(qint32 aCompanyId, qint32 aWhouseId, qint32 aProductId,
                                                                    TDateTime aInventoryDate, bool aAllMovOfStocks);
    TReportResponse* GetInventoryPDF(const TDBList<TInventoryView>& aInventoryList, TDateTime aInventoryDate,
                                     const TCompany* aCompany, qint32 aCostPriceType, const QString& aExtractUserName,
                                     TDateTime aExtractDate, const QString& aCurrencyCode);
    // Waits up to two hours for the server to build the file.
    TStockRequestFileView* GetInventoryXML(const TDBList<TInventoryView>& aInventoryList, qint32 aCompanyId,
                                           qint32 aCostPriceType, TDateTime aInventoryDate);
};
