/*
 * Declares typed requests for sales rankings, payment movements, VAT totals and averages. The
 * requests are independent of one another: no call has to come before another, and the class
 * declares no data members of its own. Lists come back in a unique_ptr and the two average records
 * in a TDBOwned, so the caller holds the results, while the simple average is a plain double. The
 * order of club, company and period varies between methods, which matters because ids are bare
 * integers.
 */
#pragma once
// Sales figures for the sales dashboards and the sales map.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.DateTime.h"

#include <memory>

// Derives from TDBClientT with itself as the template argument, which lets the base work with this
// class's static ClientClass without a virtual call.
class TDBClientSalesReport : public TDBClientT<TDBClientSalesReport> {
public:
    using TDBClientT::TDBClientT;
    // Returns a reference to one shared description that lasts until the program ends; callers
    // must not try to free it.
    static const TDBClientClass& ClientClass();

    // The documents of the sales map.
    std::unique_ptr<TDBList<TInvoice>> GetSalesReport(TDateTime aBegin, TDateTime aEnd, qint32 aCompanyId, qint32 aClubID);
    // Covers a company as a whole, as no club can be given.
    std::unique_ptr<TDBList<TVATSummaryView>> GetVATSummary(TDateTime aBegin, TDateTime aEnd, qint32 aCompanyId);
    // aPeriodicProduct is an integer and not a flag; it is passed through unchecked.
    std::unique_ptr<TDBList<TTopSalesReportView>> GetTopSalesProducts(TDateTime aBegin, TDateTime aEnd, bool aTakeTop,
                                                                      qint32 aClubID, qint32 aCompanyID,
                                                                      qint32 aPeriodicProduct);
    // aTakeTop is sent to the server with the request; the client does not shorten the list
    // itself.
    std::unique_ptr<TDBList<TTopSalesReportView>> GetTopFamily(TDateTime aBegin, TDateTime aEnd, bool aTakeTop,
                                                               qint32 aClubID, qint32 aCompanyID);
    std::unique_ptr<TDBList<TTopSalesReportView>> GetTopSubFamily(TDateTime aBegin, TDateTime aEnd, bool aTakeTop,
                                                                  qint32 aClubID, qint32 aCompanyID);
    // The third argument is a grouping number and not the top flag found in the neighbouring
    // rankings. Passing true compiles and asks for grouping 1.
    std::unique_ptr<TDBList<TTopSalesReportView>> GetTopSalesBetweenDate(TDateTime aBegin, TDateTime aEnd,
                                                                         qint32 aTypeGroupingTime, qint32 aClubID,
                                                                         qint32 aCompanyID);
    // Reaches the server under the name GetTopPaymentMethod, which is the name to look for when
    // tracing a call.
    std::unique_ptr<TDBList<TTopSalesReportView>> GetTopTypePayment(TDateTime aBegin, TDateTime aEnd, qint32 aClubID,
                                                                    qint32 aCompanyID);
    // Club and company lead here, ahead of the dates. The entity, product and document filters are
    // all integers, so check the order with care when calling.
    std::unique_ptr<TDBList<TTopSalesReportView>> GetSalesReportDetail(qint32 aClubId, qint32 aCompanyID, TDateTime aStartDate,
                                                                       TDateTime aEndDate, qint32 aEntityId,
                                                                       qint32 aEntityTypeId, qint32 aProdGrpOrProdGTId,
                                                                       qint32 aProdGrpFilter, qint32 aProduct,
                                                                       qint32 aDocSettId, qint32 aDocSctId,
                                                                       qint32 aPeriodicProduct);
    // Products and plans, from the product server class.
    std::unique_ptr<TDBList<TProduct>> GetAllProductsAndPlans(bool aDetail);
    // Returns the movements as TAccMov records; GetSalesPayMech takes the same arguments and gives
    // the detailed view rows.
    std::unique_ptr<TDBList<TAccMov>> GetPaymentDetail(qint32 aPayMechId, TDateTime aStartDate, TDateTime aEndDate,
                                                       qint32 aClubID, qint32 aCompanyID);
    std::unique_ptr<TDBList<TTopSalesReportView>> GetTopSalesMan(TDateTime aBegin, TDateTime aEnd, bool aTakeTop,
                                                                 qint32 aClubID, qint32 aCompanyID);
    std::unique_ptr<TDBList<TTopSalesReportView>> GetTopNutrio(TDateTime aBegin, TDateTime aEnd, bool aTakeTop,
                                                               qint32 aClubID, qint32 aCompanyID);
    std::unique_ptr<TDBList<TTopSalesReportView>> GetTopTrainer(TDateTime aBegin, TDateTime aEnd, bool aTakeTop,
                                                                qint32 aClubID, qint32 aCompanyID);
    std::unique_ptr<TDBList<TAccMovDetailedView>> GetSalesPayMech(qint32 aPayMechId, TDateTime aStartDate,
                                                                  TDateTime aEndDate, qint32 aClubID, qint32 aCompanyID);
    // Gives the bare figure for one reference date. GetAverageMonthlyFee2 takes the same arguments
    // but returns a record.
    double GetAverageMonthlyFee(TDateTime aRefDate, qint32 aClubID, qint32 aCompanyID);
    // The entity type is the last argument and narrows the request in a way the fixed salesman,
    // nutrio and trainer rankings do not offer.
    std::unique_ptr<TDBList<TTopSalesReportView>> GetTopSalesStaff(TDateTime aBegin, TDateTime aEnd, bool aTakeTop,
                                                                   qint32 aClubID, qint32 aCompanyID, qint32 aEntityTypeId);
    // A separate server call from GetTopTypePayment, even though the arguments and the row type
    // are the same.
    std::unique_ptr<TDBList<TTopSalesReportView>> GetTopPayMech(TDateTime aBegin, TDateTime aEnd, qint32 aClubID,
                                                                qint32 aCompanyID);
    std::unique_ptr<TDBList<TTopSalesReportForMobileView>> GetTopFamilyForMobile(TDateTime aBegin, TDateTime aEnd,
                                                                                 qint32 aClubID, qint32 aCompanyID);
    // Needs an aProdGTID ahead of the club, unlike GetTopFamilyForMobile.
    std::unique_ptr<TDBList<TTopSalesReportForMobileView>> GetTopSubFamilyForMobile(TDateTime aBegin, TDateTime aEnd,
                                                                                    qint32 aProdGTID, qint32 aClubID,
                                                                                    qint32 aCompanyID);
    // Takes aProdGrpID first and aProdGTID second; swapping them compiles but filters by the wrong
    // ids.
    std::unique_ptr<TDBList<TTopSalesReportForMobileView>> GetTopProductForMobile(TDateTime aBegin, TDateTime aEnd,
                                                                                  qint32 aProdGrpID, qint32 aProdGTID,
                                                                                  qint32 aClubID, qint32 aCompanyID);
    // The caller owns the record.
    TDBOwned<TAverageMonthlyFee> GetAverageMonthlyFee2(TDateTime aRefDate, qint32 aClubID, qint32 aCompanyID);
    // The caller owns the record.
    TDBOwned<TAverageLifetimeValue> GetAverageLifetimeValue(TDateTime aBeginDate, TDateTime aEndDate, qint32 aClubId,
                                                           qint32 aCompanyId);
};
