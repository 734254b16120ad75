#include "DB.Client.SurResp.h"

namespace {

const TDBClientOp kSubmitSurvey{"SubmitSurvey", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response};
const TDBClientOp kGetLastUnansweredNPS{"GetLastUnansweredNPS", {{"aEntityId", TDBArgKind::Int32}},
                                        TDBResultKind::Object, &TSurResp::StaticMeta};
const TDBClientOp kGetAllNPSSurveyResponses{"GetAllNPSSurveyResponses", {{"aEntityId", TDBArgKind::Int32}},
                                            TDBResultKind::List, &TSurResp::StaticMeta};
const TDBClientOp kBatchInsertNPSSurvey{"BatchInsertNPSSurvey", {{"aMemberIdList", TDBArgKind::List}},
                                        TDBResultKind::Response};

}  // namespace

const TDBClientClass& TDBClientSurResp::ClientClass() {
    static const TDBClientClass k{
        "TDBClientSurResp", "TSMSurResp",
        {&kSubmitSurvey, &kGetLastUnansweredNPS, &kGetAllNPSSurveyResponses, &kBatchInsertNPSSurvey},
        [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientSurResp>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientSurResp::SubmitSurvey(const TSurResp* DBObject) {
    return CallResponse(kSubmitSurvey, {static_cast<const TDBObject*>(DBObject)});
}

TSurResp* TDBClientSurResp::GetLastUnansweredNPS(qint32 aEntityId) {
    return CallObject<TSurResp>(kGetLastUnansweredNPS, {aEntityId});
}

std::unique_ptr<TDBList<TSurResp>> TDBClientSurResp::GetAllNPSSurveyResponses(qint32 aEntityId) {
    return CallList<TSurResp>(kGetAllNPSSurveyResponses, {aEntityId});
}

std::unique_ptr<TSysResponseTest> TDBClientSurResp::BatchInsertNPSSurvey(const TDBList<TId>& aMemberIdList) {
    return CallResponse(kBatchInsertNPSSurvey, {static_cast<const TDBListBase*>(&aMemberIdList)});
}
