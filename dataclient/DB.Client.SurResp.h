#pragma once
// The data client of the server class TSMSurResp: answers to satisfaction
// (NPS) surveys.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <memory>

class TDBClientSurResp : public TDBClientT<TDBClientSurResp> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> SubmitSurvey(const TSurResp* DBObject);
    TSurResp* GetLastUnansweredNPS(qint32 aEntityId);
    std::unique_ptr<TDBList<TSurResp>> GetAllNPSSurveyResponses(qint32 aEntityId);
    std::unique_ptr<TSysResponseTest> BatchInsertNPSSurvey(const TDBList<TId>& aMemberIdList);
};
