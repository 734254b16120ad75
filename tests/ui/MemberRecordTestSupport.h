#pragma once
// What the suites of a member's record editors (assessments, questionnaires,
// food diaries) share: a host that records the edit states an editor
// reports, as the member's page does, and a member read from the stand-in
// and held as the page holds it.

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "iView.Refresh.h"

#include <QList>

#include <gtest/gtest.h>

#include <memory>

namespace MemberRecordTest {

class TEditStateHost : public iObserver {
public:
    QList<TStateObj> States;
    void Update(TStateObj aStateObj) override { States << aStateObj; }
    TStateObj Last() const { return States.isEmpty() ? TStateObj::Unchanged : States.last(); }
};

// A member read from the stand-in, kept as long as the test runs.
struct THeldMember {
    std::unique_ptr<TDBClientMember> Client;
    TMember* Member = nullptr;
};

inline THeldMember HoldMember(qint64 aMemberId) {
    THeldMember h;
    h.Client = std::make_unique<TDBClientMember>();
    h.Member = h.Client->Get(qint32(aMemberId), true);
    EXPECT_TRUE(h.Member) << aMemberId;
    return h;
}

}  // namespace MemberRecordTest
