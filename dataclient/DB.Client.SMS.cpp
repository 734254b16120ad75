#include "DB.Client.SMS.h"

namespace {

using K = TDBArgKind;
using R = TDBResultKind;

const TDBClientOp kDelete{"Delete", {{"DBObject", K::Object}}, R::Response};
const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", K::Object}}, R::Response};
const TDBClientOp kGetAll{"GetAll", {}, R::List, &TSms::StaticMeta};
const TDBClientOp kGetScheduledSMS{"GetScheduledSMS", {}, R::List, &TSms::StaticMeta};
const TDBClientOp kChangeStatusIfSMSExpired{"ChangeStatusIfSMSExpired", {}, R::Response};
const TDBClientOp kSaveAndChangeStatusIfSMSWasSent{"SaveAndChangeStatusIfSMSWasSent", {{"DBObject", K::Object}},
                                                   R::Response};
const TDBClientOp kGetAllSms{"GetAllSms",
                             {{"aSendInStartDate", K::DateTime},
                              {"aSendInEndDate", K::DateTime},
                              {"aEntityId", K::Int32},
                              {"aMailingStatusId", K::Int32},
                              {"aClubId", K::Int32},
                              {"aDetailed", K::Boolean}},
                             R::List, &TSms::StaticMeta};
const TDBClientOp kGet{"Get", {{"aId", K::Int32}, {"aDetailed", K::Boolean}}, R::Object, &TSms::StaticMeta};
// The message goes as typed: percent signs included.
const TDBClientOp kScheduleSms{"ScheduleSms",
                               {{"aEntityIdList", K::List},
                                {"aSmsMessage", K::String},
                                {"aSendIn", K::DateTime},
                                {"aSendUntil", K::DateTime},
                                {"aClubId", K::Int32}},
                               R::Response};

const TDBObject* Obj(const TDBObject* aObject) { return aObject; }

}  // namespace

const TDBClientClass& TDBClientSMS::ClientClass() {
    // The server spells the class Sms.
    static const TDBClientClass k{"TDBClientSMS", "TSMSms",
                                 {&kDelete, &kSaveUpdate, &kGetAll, &kGetScheduledSMS, &kChangeStatusIfSMSExpired,
                                  &kSaveAndChangeStatusIfSMSWasSent, &kGetAllSms, &kGet, &kScheduleSms},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientSMS>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientSMS::Delete(const TSms* DBObject) {
    return CallResponse(kDelete, {Obj(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientSMS::SaveUpdate(const TSms* DBObject) {
    return CallResponse(kSaveUpdate, {Obj(DBObject)});
}

std::unique_ptr<TDBList<TSms>> TDBClientSMS::GetAll() { return CallList<TSms>(kGetAll, {}); }

std::unique_ptr<TDBList<TSms>> TDBClientSMS::GetScheduledSMS() { return CallList<TSms>(kGetScheduledSMS, {}); }

std::unique_ptr<TSysResponseTest> TDBClientSMS::ChangeStatusIfSMSExpired() {
    return CallResponse(kChangeStatusIfSMSExpired, {});
}

std::unique_ptr<TSysResponseTest> TDBClientSMS::SaveAndChangeStatusIfSMSWasSent(const TSms* DBObject) {
    return CallResponse(kSaveAndChangeStatusIfSMSWasSent, {Obj(DBObject)});
}

std::unique_ptr<TDBList<TSms>> TDBClientSMS::GetAllSms(TDateTime aSendInStartDate, TDateTime aSendInEndDate,
                                                       qint32 aEntityId, qint32 aMailingStatusId, qint32 aClubId,
                                                       bool aDetailed) {
    return CallList<TSms>(kGetAllSms,
                          {aSendInStartDate, aSendInEndDate, aEntityId, aMailingStatusId, aClubId, aDetailed});
}

TSms* TDBClientSMS::Get(qint32 aId, bool aDetailed) { return CallObject<TSms>(kGet, {aId, aDetailed}); }

std::unique_ptr<TSysResponseTest> TDBClientSMS::ScheduleSms(const TDBList<TId>& aEntityIdList,
                                                            const QString& aSmsMessage, TDateTime aSendIn,
                                                            TDateTime aSendUntil, qint32 aClubId) {
    return CallResponse(kScheduleSms, {static_cast<const TDBListBase*>(&aEntityIdList), aSmsMessage, aSendIn,
                                       aSendUntil, aClubId});
}
