#include "DB.Client.DocScSt.h"

namespace {

const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}}, TDBResultKind::Object, &TDocScSt::StaticMeta};
const TDBClientOp kGetDocScStForSales{"GetDocScStForSales", {{"aCompanyId", TDBArgKind::Int32}}, TDBResultKind::List, &TDocScSt::StaticMeta};
const TDBClientOp kGetDocScStForSalesDD{"GetDocScStForSalesDD", {{"aCompanyId", TDBArgKind::Int32}}, TDBResultKind::List, &TDocScSt::StaticMeta};
const TDBClientOp kGetPaySettForDocSct{"GetPaySettForDocSct", {{"aDocSctId", TDBArgKind::Int32}}, TDBResultKind::Object, &TDocScSt::StaticMeta};
const TDBClientOp kGetPaySettForDocSctSupplie{"GetPaySettForDocSctSupplie", {{"aDocSctId", TDBArgKind::Int32}}, TDBResultKind::Object, &TDocScSt::StaticMeta};

}  // namespace

const TDBClientClass& TDBClientDocScSt::ClientClass() {
    static const TDBClientClass cls{"TDBClientDocScSt", "TSMDocScSt",
                                    {&kGet, &kGetDocScStForSales, &kGetDocScStForSalesDD, &kGetPaySettForDocSct, &kGetPaySettForDocSctSupplie},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientDocScSt>()); }};
    return cls;
}

TDocScSt* TDBClientDocScSt::Get(qint32 Id) { return CallObject<TDocScSt>(kGet, {Id}); }

std::unique_ptr<TDBList<TDocScSt>> TDBClientDocScSt::GetDocScStForSales(qint32 aCompanyId) {
    return CallList<TDocScSt>(kGetDocScStForSales, {aCompanyId});
}

std::unique_ptr<TDBList<TDocScSt>> TDBClientDocScSt::GetDocScStForSalesDD(qint32 aCompanyId) {
    return CallList<TDocScSt>(kGetDocScStForSalesDD, {aCompanyId});
}

TDocScSt* TDBClientDocScSt::GetPaySettForDocSct(qint32 aDocSctId) {
    return CallObject<TDocScSt>(kGetPaySettForDocSct, {aDocSctId});
}

TDocScSt* TDBClientDocScSt::GetPaySettForDocSctSupplie(qint32 aDocSctId) {
    return CallObject<TDocScSt>(kGetPaySettForDocSctSupplie, {aDocSctId});
}
