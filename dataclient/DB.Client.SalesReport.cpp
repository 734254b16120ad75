/*
 * Turns typed requests for sales figures into server calls and the answers into lists, single
 * records or a plain number. Constant operation records hold the parameter names, kinds and order;
 * three small functions build the parameter lists that several operations have in common. A method
 * passes its operation and its arguments by position to a Call helper, whose template type has to
 * agree with the operation's result class. Most operations go to TSMSalesReport under their own
 * name, but a few name another server method, and one another server class. ClientClass gathers
 * the operations in a single description.
 */
#include "DB.Client.SalesReport.h"

namespace {

// Shared by the ranking operations and the detail report, which therefore all return
// TTopSalesReportView rows whatever they are grouped by.
const TClassMeta* const kTop = &TTopSalesReportView::StaticMeta;
// The mobile rankings have their own row class, so their methods need the matching template type
// and cannot reuse kTop.
const TClassMeta* const kTopMobile = &TTopSalesReportForMobileView::StaticMeta;

// Period, top flag, club, company: the rankings by family, staff and the like.
std::vector<TDBClientParam> RankingParams() {
    // Returned by value, so an operation holds its own copy. A change here reaches five
    // operations: family, subfamily, salesman, nutrio and trainer. Their methods list the
    // arguments separately and must change with it.
    return {{"aBegin", TDBArgKind::DateTime}, {"aEnd", TDBArgKind::DateTime}, {"aTakeTop", TDBArgKind::Boolean},
            {"aClubID", TDBArgKind::Int32}, {"aCompanyID", TDBArgKind::Int32}};
}
// Payment mechanism, period, club, company.
std::vector<TDBClientParam> PaymentParams() {
    // The mechanism id comes before the dates, unlike the other shared lists, and the dates are
    // called aStartDate and aEndDate rather than aBegin and aEnd. GetPaymentDetail and
    // GetSalesPayMech use this list.
    return {{"aPayMechId", TDBArgKind::Int32}, {"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime},
            {"aClubID", TDBArgKind::Int32}, {"aCompanyID", TDBArgKind::Int32}};
}
// Period, club, company.
std::vector<TDBClientParam> PeriodParams() {
    // RankingParams without the top flag. It serves GetTopTypePayment, GetTopPayMech and
    // GetTopFamilyForMobile, so an extra parameter here would alter all three calls.
    return {{"aBegin", TDBArgKind::DateTime}, {"aEnd", TDBArgKind::DateTime}, {"aClubID", TDBArgKind::Int32},
            {"aCompanyID", TDBArgKind::Int32}};
}

// Company comes before club here, the reverse of the shared lists above. Both are Int32, so a
// mix-up raises no type error and simply asks for the wrong company and club.
const TDBClientOp kGetSalesReport{"GetSalesReport",
                                  {{"aBegin", TDBArgKind::DateTime}, {"aEnd", TDBArgKind::DateTime}, {"aCompanyId", TDBArgKind::Int32},
                                   {"aClubID", TDBArgKind::Int32}},
                                  TDBResultKind::List, &TInvoice::StaticMeta};
// There is no club parameter: the summary can be narrowed by period and company only.
const TDBClientOp kGetVATSummary{"GetVATSummary",
                                 {{"aBegin", TDBArgKind::DateTime}, {"aEnd", TDBArgKind::DateTime}, {"aCompanyId", TDBArgKind::Int32}},
                                 TDBResultKind::List, &TVATSummaryView::StaticMeta};
// Starts like RankingParams but ends with aPeriodicProduct, so the list is written out in full.
// That last value is an Int32, not a Boolean, and can carry more than yes or no.
const TDBClientOp kGetTopSalesProducts{"GetTopSalesProducts",
                                       {{"aBegin", TDBArgKind::DateTime}, {"aEnd", TDBArgKind::DateTime},
                                        {"aTakeTop", TDBArgKind::Boolean}, {"aClubID", TDBArgKind::Int32},
                                        {"aCompanyID", TDBArgKind::Int32}, {"aPeriodicProduct", TDBArgKind::Int32}},
                                       TDBResultKind::List, kTop};
const TDBClientOp kGetTopFamily{"GetTopFamily", RankingParams(), TDBResultKind::List, kTop};
const TDBClientOp kGetTopSubFamily{"GetTopSubFamily", RankingParams(), TDBResultKind::List, kTop};
// The client and server names differ: callers use GetTopSalesBetweenDate, while ServerMethod sends
// the call to GetSalesBetweenDate. The third parameter is an Int32 grouping, in the place where
// RankingParams has its Boolean flag.
const TDBClientOp kGetTopSalesBetweenDate{.Name = "GetTopSalesBetweenDate",
                                          .Params = {{"aBegin", TDBArgKind::DateTime}, {"aEnd", TDBArgKind::DateTime},
                                                     {"aTypeGroupingTime", TDBArgKind::Int32}, {"aClubID", TDBArgKind::Int32},
                                                     {"aCompanyID", TDBArgKind::Int32}},
                                          .Result = TDBResultKind::List, .ResultClass = kTop,
                                          .ServerMethod = "GetSalesBetweenDate"};
// Goes to the server method GetTopPaymentMethod. GetTopPayMech further down takes the same
// parameters and returns the same row class but keeps its own name, so the two are separate calls
// and not aliases.
const TDBClientOp kGetTopTypePayment{.Name = "GetTopTypePayment", .Params = PeriodParams(), .Result = TDBResultKind::List,
                                     .ResultClass = kTop, .ServerMethod = "GetTopPaymentMethod"};
// The order is unlike that of the rankings: club and company come first, then the period, then the
// filters. Ten of the twelve values are Int32, so the position is all that tells them apart.
const TDBClientOp kGetSalesReportDetail{"GetSalesReportDetail",
                                        {{"aClubId", TDBArgKind::Int32}, {"aCompanyID", TDBArgKind::Int32},
                                         {"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime},
                                         {"aEntityId", TDBArgKind::Int32}, {"aEntityTypeId", TDBArgKind::Int32},
                                         {"aProdGrpOrProdGTId", TDBArgKind::Int32}, {"aProdGrpFilter", TDBArgKind::Int32},
                                         {"aProduct", TDBArgKind::Int32}, {"aDocSettId", TDBArgKind::Int32},
                                         {"aDocSctId", TDBArgKind::Int32}, {"aPeriodicProduct", TDBArgKind::Int32}},
                                        TDBResultKind::List, kTop};
// Both the method and the class are redirected: the call goes to GetAll of TSMProduct instead of a
// method of TSMSalesReport. Without ServerClass it would be aimed at this client's own server
// class.
const TDBClientOp kGetAllProductsAndPlans{.Name = "GetAllProductsAndPlans", .Params = {{"aDetail", TDBArgKind::Boolean}},
                                          .Result = TDBResultKind::List, .ResultClass = &TProduct::StaticMeta,
                                          .ServerMethod = "GetAll", .ServerClass = "TSMProduct"};
// Takes the same arguments as GetSalesPayMech, but its rows are TAccMov records, whereas the other
// returns TAccMovDetailedView rows.
const TDBClientOp kGetPaymentDetail{"GetPaymentDetail", PaymentParams(), TDBResultKind::List, &TAccMov::StaticMeta};
const TDBClientOp kGetTopSalesMan{"GetTopSalesMan", RankingParams(), TDBResultKind::List, kTop};
const TDBClientOp kGetTopNutrio{"GetTopNutrio", RankingParams(), TDBResultKind::List, kTop};
const TDBClientOp kGetTopTrainer{"GetTopTrainer", RankingParams(), TDBResultKind::List, kTop};
const TDBClientOp kGetSalesPayMech{"GetSalesPayMech", PaymentParams(), TDBResultKind::List, &TAccMovDetailedView::StaticMeta};
// A scalar has no record class, hence the nullptr. The reference point is a single date, not a
// period.
const TDBClientOp kGetAverageMonthlyFee{"GetAverageMonthlyFee",
                                        {{"aRefDate", TDBArgKind::DateTime}, {"aClubID", TDBArgKind::Int32}, {"aCompanyID", TDBArgKind::Int32}},
                                        TDBResultKind::Scalar, nullptr};
// The ranking parameters plus an entity type at the end. It is kept apart from RankingParams
// because that list is shared by operations that take no entity type.
const TDBClientOp kGetTopSalesStaff{"GetTopSalesStaff",
                                    {{"aBegin", TDBArgKind::DateTime}, {"aEnd", TDBArgKind::DateTime}, {"aTakeTop", TDBArgKind::Boolean},
                                     {"aClubID", TDBArgKind::Int32}, {"aCompanyID", TDBArgKind::Int32},
                                     {"aEntityTypeId", TDBArgKind::Int32}},
                                    TDBResultKind::List, kTop};
const TDBClientOp kGetTopPayMech{"GetTopPayMech", PeriodParams(), TDBResultKind::List, kTop};
const TDBClientOp kGetTopFamilyForMobile{"GetTopFamilyForMobile", PeriodParams(), TDBResultKind::List, kTopMobile};
// aProdGTID stands between the period and the club, so PeriodParams cannot be used by adding a
// value at its end.
const TDBClientOp kGetTopSubFamilyForMobile{"GetTopSubFamilyForMobile",
                                            {{"aBegin", TDBArgKind::DateTime}, {"aEnd", TDBArgKind::DateTime},
                                             {"aProdGTID", TDBArgKind::Int32}, {"aClubID", TDBArgKind::Int32},
                                             {"aCompanyID", TDBArgKind::Int32}},
                                            TDBResultKind::List, kTopMobile};
// Takes two product filters, aProdGrpID before aProdGTID. The subfamily operation has just the
// second, in the third place, so arguments copied from one call to the other shift by one.
const TDBClientOp kGetTopProductForMobile{"GetTopProductForMobile",
                                          {{"aBegin", TDBArgKind::DateTime}, {"aEnd", TDBArgKind::DateTime},
                                           {"aProdGrpID", TDBArgKind::Int32}, {"aProdGTID", TDBArgKind::Int32},
                                           {"aClubID", TDBArgKind::Int32}, {"aCompanyID", TDBArgKind::Int32}},
                                          TDBResultKind::List, kTopMobile};
// Has the same three parameters as GetAverageMonthlyFee but returns a record in place of a number.
// CallerObject pairs with CallOwned, which passes the record to the caller.
const TDBClientOp kGetAverageMonthlyFee2{"GetAverageMonthlyFee2",
                                         {{"aRefDate", TDBArgKind::DateTime}, {"aClubID", TDBArgKind::Int32}, {"aCompanyID", TDBArgKind::Int32}},
                                         TDBResultKind::CallerObject, &TAverageMonthlyFee::StaticMeta};
// Works over a period, whereas the average fee operations take one reference date. The result kind
// again hands the record over.
const TDBClientOp kGetAverageLifetimeValue{"GetAverageLifetimeValue",
                                           {{"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime},
                                            {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}},
                                           TDBResultKind::CallerObject, &TAverageLifetimeValue::StaticMeta};

}  // namespace

const TDBClientClass& TDBClientSalesReport::ClientClass() {
    // Built once, on the first call, and shared from then on. It is given the addresses of the
    // operations, which works because they live as long as the program. A new operation has to be
    // added to this list as well as defined above. The explicit conversion in the factory makes
    // the lambda return the base pointer type.
    static const TDBClientClass cls{
        "TDBClientSalesReport", "TSMSalesReport",
        {&kGetSalesReport, &kGetVATSummary, &kGetTopSalesProducts, &kGetTopFamily, &kGetTopSubFamily, &kGetTopSalesBetweenDate,
         &kGetTopTypePayment, &kGetSalesReportDetail, &kGetAllProductsAndPlans, &kGetPaymentDetail, &kGetTopSalesMan,
         &kGetTopNutrio, &kGetTopTrainer, &kGetSalesPayMech, &kGetAverageMonthlyFee, &kGetTopSalesStaff, &kGetTopPayMech,
         &kGetTopFamilyForMobile, &kGetTopSubFamilyForMobile, &kGetTopProductForMobile, &kGetAverageMonthlyFee2,
         &kGetAverageLifetimeValue},
        [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientSalesReport>()); }};
    return cls;
}

std::unique_ptr<TDBList<TInvoice>> TDBClientSalesReport::GetSalesReport(TDateTime aBegin, TDateTime aEnd, qint32 aCompanyId,
                                                                        qint32 aClubID) {
    // The values follow the Params of the operation by position; the names in the method's
    // signature play no part in the match.
    return CallList<TInvoice>(kGetSalesReport, {aBegin, aEnd, aCompanyId, aClubID});
}

std::unique_ptr<TDBList<TVATSummaryView>> TDBClientSalesReport::GetVATSummary(TDateTime aBegin, TDateTime aEnd, qint32 aCompanyId) {
    // The bounds are forwarded as given. If aEnd is midnight at the start of 31 January, that
    // moment is what is passed on; nothing here extends it to the end of the day.
    return CallList<TVATSummaryView>(kGetVATSummary, {aBegin, aEnd, aCompanyId});
}

std::unique_ptr<TDBList<TTopSalesReportView>> TDBClientSalesReport::GetTopSalesProducts(TDateTime aBegin, TDateTime aEnd,
                                                                                        bool aTakeTop, qint32 aClubID,
                                                                                        qint32 aCompanyID,
                                                                                        qint32 aPeriodicProduct) {
    // aTakeTop is a bool and the values after it are integers, and C++ converts between them
    // silently, so a caller who leaves the order gets no error from the compiler.
    return CallList<TTopSalesReportView>(kGetTopSalesProducts, {aBegin, aEnd, aTakeTop, aClubID, aCompanyID, aPeriodicProduct});
}

std::unique_ptr<TDBList<TTopSalesReportView>> TDBClientSalesReport::GetTopFamily(TDateTime aBegin, TDateTime aEnd, bool aTakeTop,
                                                                                 qint32 aClubID, qint32 aCompanyID) {
    return CallList<TTopSalesReportView>(kGetTopFamily, {aBegin, aEnd, aTakeTop, aClubID, aCompanyID});
}

std::unique_ptr<TDBList<TTopSalesReportView>> TDBClientSalesReport::GetTopSubFamily(TDateTime aBegin, TDateTime aEnd,
                                                                                    bool aTakeTop, qint32 aClubID,
                                                                                    qint32 aCompanyID) {
    return CallList<TTopSalesReportView>(kGetTopSubFamily, {aBegin, aEnd, aTakeTop, aClubID, aCompanyID});
}

std::unique_ptr<TDBList<TTopSalesReportView>> TDBClientSalesReport::GetTopSalesBetweenDate(TDateTime aBegin, TDateTime aEnd,
                                                                                           qint32 aTypeGroupingTime,
                                                                                           qint32 aClubID, qint32 aCompanyID) {
    // aTypeGroupingTime is passed on without a range check, so an unknown grouping is for the
    // server to deal with.
    return CallList<TTopSalesReportView>(kGetTopSalesBetweenDate, {aBegin, aEnd, aTypeGroupingTime, aClubID, aCompanyID});
}

std::unique_ptr<TDBList<TTopSalesReportView>> TDBClientSalesReport::GetTopTypePayment(TDateTime aBegin, TDateTime aEnd,
                                                                                      qint32 aClubID, qint32 aCompanyID) {
    // Four values for the four entries of PeriodParams; there is no top flag to pass, despite the
    // name.
    return CallList<TTopSalesReportView>(kGetTopTypePayment, {aBegin, aEnd, aClubID, aCompanyID});
}

std::unique_ptr<TDBList<TTopSalesReportView>> TDBClientSalesReport::GetSalesReportDetail(
    qint32 aClubId, qint32 aCompanyID, TDateTime aStartDate, TDateTime aEndDate, qint32 aEntityId, qint32 aEntityTypeId,
    qint32 aProdGrpOrProdGTId, qint32 aProdGrpFilter, qint32 aProduct, qint32 aDocSettId, qint32 aDocSctId,
    qint32 aPeriodicProduct) {
    // The twelve values are listed in the order of the operation's parameters. To add a filter,
    // change the operation, the signature and this list together, at the same position.
    return CallList<TTopSalesReportView>(kGetSalesReportDetail,
                                         {aClubId, aCompanyID, aStartDate, aEndDate, aEntityId, aEntityTypeId,
                                          aProdGrpOrProdGTId, aProdGrpFilter, aProduct, aDocSettId, aDocSctId, aPeriodicProduct});
}

std::unique_ptr<TDBList<TProduct>> TDBClientSalesReport::GetAllProductsAndPlans(bool aDetail) {
    // The template type is TProduct, matching the result class of the redirected operation, so the
    // rows are product records and not sales figures.
    return CallList<TProduct>(kGetAllProductsAndPlans, {aDetail});
}

std::unique_ptr<TDBList<TAccMov>> TDBClientSalesReport::GetPaymentDetail(qint32 aPayMechId, TDateTime aStartDate,
                                                                         TDateTime aEndDate, qint32 aClubID, qint32 aCompanyID) {
    // The mechanism id leads, as in PaymentParams; moving it behind the dates would put a date
    // where an Int32 is declared.
    return CallList<TAccMov>(kGetPaymentDetail, {aPayMechId, aStartDate, aEndDate, aClubID, aCompanyID});
}

std::unique_ptr<TDBList<TTopSalesReportView>> TDBClientSalesReport::GetTopSalesMan(TDateTime aBegin, TDateTime aEnd,
                                                                                   bool aTakeTop, qint32 aClubID,
                                                                                   qint32 aCompanyID) {
    return CallList<TTopSalesReportView>(kGetTopSalesMan, {aBegin, aEnd, aTakeTop, aClubID, aCompanyID});
}

std::unique_ptr<TDBList<TTopSalesReportView>> TDBClientSalesReport::GetTopNutrio(TDateTime aBegin, TDateTime aEnd, bool aTakeTop,
                                                                                 qint32 aClubID, qint32 aCompanyID) {
    return CallList<TTopSalesReportView>(kGetTopNutrio, {aBegin, aEnd, aTakeTop, aClubID, aCompanyID});
}

std::unique_ptr<TDBList<TTopSalesReportView>> TDBClientSalesReport::GetTopTrainer(TDateTime aBegin, TDateTime aEnd,
                                                                                  bool aTakeTop, qint32 aClubID,
                                                                                  qint32 aCompanyID) {
    return CallList<TTopSalesReportView>(kGetTopTrainer, {aBegin, aEnd, aTakeTop, aClubID, aCompanyID});
}

std::unique_ptr<TDBList<TAccMovDetailedView>> TDBClientSalesReport::GetSalesPayMech(qint32 aPayMechId, TDateTime aStartDate,
                                                                                    TDateTime aEndDate, qint32 aClubID,
                                                                                    qint32 aCompanyID) {
    return CallList<TAccMovDetailedView>(kGetSalesPayMech, {aPayMechId, aStartDate, aEndDate, aClubID, aCompanyID});
}

double TDBClientSalesReport::GetAverageMonthlyFee(TDateTime aRefDate, qint32 aClubID, qint32 aCompanyID) {
    // The template argument sets the C++ type of the scalar; it is double here so that the
    // fraction of the average is kept.
    return CallScalar<double>(kGetAverageMonthlyFee, {aRefDate, aClubID, aCompanyID});
}

std::unique_ptr<TDBList<TTopSalesReportView>> TDBClientSalesReport::GetTopSalesStaff(TDateTime aBegin, TDateTime aEnd,
                                                                                     bool aTakeTop, qint32 aClubID,
                                                                                     qint32 aCompanyID, qint32 aEntityTypeId) {
    // The entity type goes last, after the company, although GetSalesReportDetail places its own
    // entity type before the product filters.
    return CallList<TTopSalesReportView>(kGetTopSalesStaff, {aBegin, aEnd, aTakeTop, aClubID, aCompanyID, aEntityTypeId});
}

std::unique_ptr<TDBList<TTopSalesReportView>> TDBClientSalesReport::GetTopPayMech(TDateTime aBegin, TDateTime aEnd,
                                                                                  qint32 aClubID, qint32 aCompanyID) {
    return CallList<TTopSalesReportView>(kGetTopPayMech, {aBegin, aEnd, aClubID, aCompanyID});
}

std::unique_ptr<TDBList<TTopSalesReportForMobileView>> TDBClientSalesReport::GetTopFamilyForMobile(TDateTime aBegin,
                                                                                                   TDateTime aEnd,
                                                                                                   qint32 aClubID,
                                                                                                   qint32 aCompanyID) {
    return CallList<TTopSalesReportForMobileView>(kGetTopFamilyForMobile, {aBegin, aEnd, aClubID, aCompanyID});
}

std::unique_ptr<TDBList<TTopSalesReportForMobileView>> TDBClientSalesReport::GetTopSubFamilyForMobile(
    TDateTime aBegin, TDateTime aEnd, qint32 aProdGTID, qint32 aClubID, qint32 aCompanyID) {
    // For group type 5, club 3 and company 1, the integers after the two dates must be 5, 3, 1, as
    // the operation declares them.
    return CallList<TTopSalesReportForMobileView>(kGetTopSubFamilyForMobile, {aBegin, aEnd, aProdGTID, aClubID, aCompanyID});
}

std::unique_ptr<TDBList<TTopSalesReportForMobileView>> TDBClientSalesReport::GetTopProductForMobile(
    TDateTime aBegin, TDateTime aEnd, qint32 aProdGrpID, qint32 aProdGTID, qint32 aClubID, qint32 aCompanyID) {
    return CallList<TTopSalesReportForMobileView>(kGetTopProductForMobile,
                                                  {aBegin, aEnd, aProdGrpID, aProdGTID, aClubID, aCompanyID});
}

TDBOwned<TAverageMonthlyFee> TDBClientSalesReport::GetAverageMonthlyFee2(TDateTime aRefDate, qint32 aClubID, qint32 aCompanyID) {
    // CallOwned returns a TDBOwned holder and not a plain pointer, so the record's lifetime
    // follows the holder the caller keeps.
    return CallOwned<TAverageMonthlyFee>(kGetAverageMonthlyFee2, {aRefDate, aClubID, aCompanyID});
}

TDBOwned<TAverageLifetimeValue> TDBClientSalesReport::GetAverageLifetimeValue(TDateTime aBeginDate, TDateTime aEndDate,
                                                                             qint32 aClubId, qint32 aCompanyId) {
    return CallOwned<TAverageLifetimeValue>(kGetAverageLifetimeValue, {aBeginDate, aEndDate, aClubId, aCompanyId});
}
