#include "DB.Client.SurResp.h"

namespace SurRespOps {

const TDBClientOp kSubmitSurvey{"SubmitSurvey", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response};
const TDBClientOp kGetLastUnansweredNPS{"GetLastUnansweredNPS", {{"aEntityId", TDBArgKind::Int32}},
                                        TDBResultKind::Object, &TSurResp::StaticMeta};
const TDBClientOp kGetAllNPSSurveyResponses{"GetAllNPSSurveyResponses", {{"aEntityId", TDBArgKind::Int32}},
                                            TDBResultKind::List, &TSurResp::StaticMeta};
const TDBClientOp kBatchInsertNPSSurvey{"BatchInsertNPSSurvey", {{"aMemberIdList", TDBArgKind::List}},
                                        TDBResultKind::Response};

}  // namespace SurRespOps

const TDBClientClass& TDBClientSurResp::ClientClass() {
    static const TDBClientClass k{
        "TDBClientSurResp", "TSMSurResp",
        {&SurRespOps::kSubmitSurvey, &SurRespOps::kGetLastUnansweredNPS, &SurRespOps::kGetAllNPSSurveyResponses, &SurRespOps::kBatchInsertNPSSurvey},
        [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientSurResp>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientSurResp::SubmitSurvey(const TSurResp* DBObject) {
    return CallResponse(SurRespOps::kSubmitSurvey, {static_cast<const TDBObject*>(DBObject)});
}

TSurResp* TDBClientSurResp::GetLastUnansweredNPS(qint32 aEntityId) {
    return CallObject<TSurResp>(SurRespOps::kGetLastUnansweredNPS, {aEntityId});
}

std::unique_ptr<TDBList<TSurResp>> TDBClientSurResp::GetAllNPSSurveyResponses(qint32 aEntityId) {
    return CallList<TSurResp>(SurRespOps::kGetAllNPSSurveyResponses, {aEntityId});
}

std::unique_ptr<TSysResponseTest> TDBClientSurResp::BatchInsertNPSSurvey(const TDBList<TId>& aMemberIdList) {
    return CallResponse(SurRespOps::kBatchInsertNPSSurvey, {static_cast<const TDBListBase*>(&aMemberIdList)});
}
