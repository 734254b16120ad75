/*
 * Looks up pairs of document sector and document type through the server class TSMDocScSt. Two
 * methods list the pairs of a company, two pick the single pair of a sector, and Get reads one by
 * its own id. The choice of pairs is the server's: the methods send one integer each and differ
 * only in the record they use.
 */
#include "DB.Client.DocScSt.h"

namespace DocScStOps {

const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}}, TDBResultKind::Object, &TDocScSt::StaticMeta};
const TDBClientOp kGetDocScStForSales{"GetDocScStForSales", {{"aCompanyId", TDBArgKind::Int32}}, TDBResultKind::List, &TDocScSt::StaticMeta};
// Same parameter and result class as kGetDocScStForSales; only the name sets the two apart, so a
// mixed-up record would go unnoticed by the compiler.
const TDBClientOp kGetDocScStForSalesDD{"GetDocScStForSalesDD", {{"aCompanyId", TDBArgKind::Int32}}, TDBResultKind::List, &TDocScSt::StaticMeta};
const TDBClientOp kGetPaySettForDocSct{"GetPaySettForDocSct", {{"aDocSctId", TDBArgKind::Int32}}, TDBResultKind::Object, &TDocScSt::StaticMeta};
const TDBClientOp kGetPaySettForDocSctSupplie{"GetPaySettForDocSctSupplie", {{"aDocSctId", TDBArgKind::Int32}}, TDBResultKind::Object, &TDocScSt::StaticMeta};

}  // namespace DocScStOps

const TDBClientClass& TDBClientDocScSt::ClientClass() {
    static const TDBClientClass cls{"TDBClientDocScSt", "TSMDocScSt",
                                    {&DocScStOps::kGet, &DocScStOps::kGetDocScStForSales, &DocScStOps::kGetDocScStForSalesDD, &DocScStOps::kGetPaySettForDocSct, &DocScStOps::kGetPaySettForDocSctSupplie},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientDocScSt>()); }};
    return cls;
}

TDocScSt* TDBClientDocScSt::Get(qint32 Id) { return CallObject<TDocScSt>(DocScStOps::kGet, {Id}); }

std::unique_ptr<TDBList<TDocScSt>> TDBClientDocScSt::GetDocScStForSales(qint32 aCompanyId) {
    return CallList<TDocScSt>(DocScStOps::kGetDocScStForSales, {aCompanyId});
}

std::unique_ptr<TDBList<TDocScSt>> TDBClientDocScSt::GetDocScStForSalesDD(qint32 aCompanyId) {
    return CallList<TDocScSt>(DocScStOps::kGetDocScStForSalesDD, {aCompanyId});
}

TDocScSt* TDBClientDocScSt::GetPaySettForDocSct(qint32 aDocSctId) {
    // Takes the id of the sector, not that of the pair that Get expects, and gives one object, not
    // a list.
    return CallObject<TDocScSt>(DocScStOps::kGetPaySettForDocSct, {aDocSctId});
}

TDocScSt* TDBClientDocScSt::GetPaySettForDocSctSupplie(qint32 aDocSctId) {
    return CallObject<TDocScSt>(DocScStOps::kGetPaySettForDocSctSupplie, {aDocSctId});
}
