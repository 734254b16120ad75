/*
 * Reads and maintains document sectors through the server class TSMDocSct. Saving and deleting
 * send the whole object; the reads send ids. GetAll and GetAllByCompanyAndClub end in the same
 * server method and differ in where the club comes from: a constant in the record or the caller's
 * argument.
 */
#include "DB.Client.DocSct.h"

namespace {

// The club that stands for every club of the company.
constexpr qint32 kEveryClub = -9999999;

const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}}, TDBResultKind::Object, &TDocSct::StaticMeta};
// The caller gives one value but two are sent: A(0) is the first argument and C a constant.
// GetAll(7) therefore sends 7 and -9999999. Without the second entry the club would be missing
// from the call.
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {{"aCompanyId", TDBArgKind::Int32}}, .Result = TDBResultKind::List,
                          .ResultClass = &TDocSct::StaticMeta,
                          .Sends = {TDBClientSend::A(0), TDBClientSend::C(kEveryClub)}};
// Name must differ from kGetAll, while ServerMethod leads to the same GetAll on the server. Here
// the club is a real parameter: company 7 and club 3 pass 7 and 3.
const TDBClientOp kGetAllByCompanyAndClub{.Name = "GetAllByCompanyAndClub",
                                          .Params = {{"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}},
                                          .Result = TDBResultKind::List, .ResultClass = &TDocSct::StaticMeta,
                                          .ServerMethod = "GetAll"};
const TDBClientOp kGetAllEnabledDocSct{"GetAllEnabledDocSct", {{"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}}, TDBResultKind::List, &TDocSct::StaticMeta};

}  // namespace

const TDBClientClass& TDBClientDocSct::ClientClass() {
    static const TDBClientClass cls{"TDBClientDocSct", "TSMDocSct",
                                    {&kSaveUpdate, &kDelete, &kGet, &kGetAll, &kGetAllByCompanyAndClub, &kGetAllEnabledDocSct},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientDocSct>()); }};
    return cls;
}

std::unique_ptr<TSysResponseTest> TDBClientDocSct::SaveUpdate(const TDocSct* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientDocSct::Delete(const TDocSct* DBObject) {
    return CallResponse(kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TDocSct* TDBClientDocSct::Get(qint32 Id) { return CallObject<TDocSct>(kGet, {Id}); }

std::unique_ptr<TDBList<TDocSct>> TDBClientDocSct::GetAll(qint32 aCompanyId) {
    return CallList<TDocSct>(kGetAll, {aCompanyId});
}

std::unique_ptr<TDBList<TDocSct>> TDBClientDocSct::GetAllByCompanyAndClub(qint32 aCompanyId, qint32 aClubId) {
    return CallList<TDocSct>(kGetAllByCompanyAndClub, {aCompanyId, aClubId});
}

std::unique_ptr<TDBList<TDocSct>> TDBClientDocSct::GetAllEnabledDocSct(qint32 aCompanyId, qint32 aClubId) {
    // Unlike GetAll, this has no constant for the club, so the caller must supply one.
    return CallList<TDocSct>(kGetAllEnabledDocSct, {aCompanyId, aClubId});
}
