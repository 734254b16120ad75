/*
 * Reads document types through the server class TSMDocSett; nothing here changes them. The lists
 * come either without any argument or for one sector, and the selection is left to the server,
 * since the methods do not filter what they receive.
 */
#include "DB.Client.DocSett.h"

namespace DocSettOps {

const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}}, TDBResultKind::Object, &TDocSett::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {}, TDBResultKind::List, &TDocSett::StaticMeta};
const TDBClientOp kGetAllEnable{"GetAllEnable", {}, TDBResultKind::List, &TDocSett::StaticMeta};
const TDBClientOp kGetDocsForSales{"GetDocsForSales", {{"aDocSctId", TDBArgKind::Int32}}, TDBResultKind::List, &TDocSett::StaticMeta};
const TDBClientOp kGetDocsForSupplie{"GetDocsForSupplie", {{"aDocSctId", TDBArgKind::Int32}}, TDBResultKind::List, &TDocSett::StaticMeta};

}  // namespace DocSettOps

const TDBClientClass& TDBClientDocSett::ClientClass() {
    // Created once, on the first call. The lambda makes a new client on each use and hands over
    // its ownership as a TDBClient.
    static const TDBClientClass cls{"TDBClientDocSett", "TSMDocSett",
                                    {&DocSettOps::kGet, &DocSettOps::kGetAll, &DocSettOps::kGetAllEnable, &DocSettOps::kGetDocsForSales, &DocSettOps::kGetDocsForSupplie},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientDocSett>()); }};
    return cls;
}

TDocSett* TDBClientDocSett::Get(qint32 Id) { return CallObject<TDocSett>(DocSettOps::kGet, {Id}); }

std::unique_ptr<TDBList<TDocSett>> TDBClientDocSett::GetAll() { return CallList<TDocSett>(DocSettOps::kGetAll, {}); }

std::unique_ptr<TDBList<TDocSett>> TDBClientDocSett::GetAllEnable() { return CallList<TDocSett>(DocSettOps::kGetAllEnable, {}); }

std::unique_ptr<TDBList<TDocSett>> TDBClientDocSett::GetDocsForSales(qint32 aDocSctId) {
    // The argument is a sector id, whereas Get takes the id of a document type; both are plain
    // integers, so the compiler cannot tell them apart.
    return CallList<TDocSett>(DocSettOps::kGetDocsForSales, {aDocSctId});
}

std::unique_ptr<TDBList<TDocSett>> TDBClientDocSett::GetDocsForSupplie(qint32 aDocSctId) {
    return CallList<TDocSett>(DocSettOps::kGetDocsForSupplie, {aDocSctId});
}
