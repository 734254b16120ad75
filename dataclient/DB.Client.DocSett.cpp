#include "DB.Client.DocSett.h"

namespace {

const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}}, TDBResultKind::Object, &TDocSett::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {}, TDBResultKind::List, &TDocSett::StaticMeta};
const TDBClientOp kGetAllEnable{"GetAllEnable", {}, TDBResultKind::List, &TDocSett::StaticMeta};
const TDBClientOp kGetDocsForSales{"GetDocsForSales", {{"aDocSctId", TDBArgKind::Int32}}, TDBResultKind::List, &TDocSett::StaticMeta};
const TDBClientOp kGetDocsForSupplie{"GetDocsForSupplie", {{"aDocSctId", TDBArgKind::Int32}}, TDBResultKind::List, &TDocSett::StaticMeta};

}  // namespace

const TDBClientClass& TDBClientDocSett::ClientClass() {
    static const TDBClientClass cls{"TDBClientDocSett", "TSMDocSett",
                                    {&kGet, &kGetAll, &kGetAllEnable, &kGetDocsForSales, &kGetDocsForSupplie},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientDocSett>()); }};
    return cls;
}

TDocSett* TDBClientDocSett::Get(qint32 Id) { return CallObject<TDocSett>(kGet, {Id}); }

std::unique_ptr<TDBList<TDocSett>> TDBClientDocSett::GetAll() { return CallList<TDocSett>(kGetAll, {}); }

std::unique_ptr<TDBList<TDocSett>> TDBClientDocSett::GetAllEnable() { return CallList<TDocSett>(kGetAllEnable, {}); }

std::unique_ptr<TDBList<TDocSett>> TDBClientDocSett::GetDocsForSales(qint32 aDocSctId) {
    return CallList<TDocSett>(kGetDocsForSales, {aDocSctId});
}

std::unique_ptr<TDBList<TDocSett>> TDBClientDocSett::GetDocsForSupplie(qint32 aDocSctId) {
    return CallList<TDocSett>(kGetDocsForSupplie, {aDocSctId});
}
