#include "DB.Client.AccMov.h"

namespace {

const std::vector<TDBClientParam> kPeriodParams{{"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime},
                                                {"aAccountId", TDBArgKind::Int32},    {"aPayMechId", TDBArgKind::Int32},
                                                {"aUserXId", TDBArgKind::Int32},      {"aAccMovTypeId", TDBArgKind::Int32},
                                                {"aForAllUsers", TDBArgKind::Int32}};
// Everything but the user, which the server does not take.
const std::vector<TDBClientSend> kPeriodSends{TDBClientSend::A(0), TDBClientSend::A(1), TDBClientSend::A(2),
                                              TDBClientSend::A(3), TDBClientSend::A(5), TDBClientSend::A(6)};

const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kGet{"Get", {{"aId", TDBArgKind::Int32}}, TDBResultKind::Object, &TAccMov::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {}, TDBResultKind::List, &TAccMov::StaticMeta};
const TDBClientOp kGetAccMovViewSummary{.Name = "GetAccMovViewSummary", .Params = kPeriodParams,
                                        .Result = TDBResultKind::CallerList, .ResultClass = &TAccMovView::StaticMeta,
                                        .Sends = kPeriodSends};
const TDBClientOp kGetAccMovView{"GetAccMovView", {{"aId", TDBArgKind::Int32}}, TDBResultKind::Object, &TAccMovView::StaticMeta};
const TDBClientOp kGetAccMovHistory{.Name = "GetAccMovHistory", .Params = kPeriodParams,
                                    .Result = TDBResultKind::CallerList, .ResultClass = &TAccMovDetailedView::StaticMeta,
                                    .Sends = kPeriodSends};

}  // namespace

const TDBClientClass& TDBClientAccMov::ClientClass() {
    static const TDBClientClass cls{"TDBClientAccMov", "TSMAccMov",
                                    {&kSaveUpdate, &kDelete, &kGet, &kGetAll, &kGetAccMovViewSummary, &kGetAccMovView, &kGetAccMovHistory},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientAccMov>()); }};
    return cls;
}

std::unique_ptr<TSysResponseTest> TDBClientAccMov::SaveUpdate(const TAccMov* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientAccMov::Delete(const TAccMov* DBObject) {
    return CallResponse(kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TAccMov* TDBClientAccMov::Get(qint32 aId) { return CallObject<TAccMov>(kGet, {aId}); }

std::unique_ptr<TDBList<TAccMov>> TDBClientAccMov::GetAll() { return CallList<TAccMov>(kGetAll, {}); }

TDBOwnedList<TAccMovView> TDBClientAccMov::GetAccMovViewSummary(TDateTime aStartDate, TDateTime aEndDate, qint32 aAccountId,
                                                                qint32 aPayMechId, qint32 aUserXId, qint32 aAccMovTypeId,
                                                                qint32 aForAllUsers) {
    return CallOwnedList<TAccMovView>(kGetAccMovViewSummary, {aStartDate, aEndDate, aAccountId, aPayMechId, aUserXId,
                                                              aAccMovTypeId, aForAllUsers});
}

TAccMovView* TDBClientAccMov::GetAccMovView(qint32 aId) { return CallObject<TAccMovView>(kGetAccMovView, {aId}); }

TDBOwnedList<TAccMovDetailedView> TDBClientAccMov::GetAccMovHistory(TDateTime aStartDate, TDateTime aEndDate,
                                                                    qint32 aAccountId, qint32 aPayMechId, qint32 aUserXId,
                                                                    qint32 aAccMovTypeId, qint32 aForAllUsers) {
    return CallOwnedList<TAccMovDetailedView>(kGetAccMovHistory, {aStartDate, aEndDate, aAccountId, aPayMechId, aUserXId,
                                                                  aAccMovTypeId, aForAllUsers});
}
