#pragma once
// What the suites of a member's record editors (assessments, questionnaires,
// food diaries) share: a host that records the edit states an editor
// reports, as the member's page does, and a member read from the stand-in
// and held as the page holds it.

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "framework/FrameworkTestUtil.h"
#include "iView.Refresh.h"

#include <QList>
#include <QSignalSpy>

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

// The text of a job refused because an id does not fit the server's 32-bit
// argument.
inline QString OutOfRangeText(qint64 aId) {
    return QStringLiteral("O identificador %1 não pode ser pedido ao servidor.").arg(aId);
}

// An editor's view model asked for a member whose id does not fit: the load
// fails with the text (nothing is thrown on the GUI thread, nothing is
// listed).
template <typename TViewModel>
void ExpectOutOfRangeMemberFailsTheLoad() {
    const qint64 id = qint64(1) << 32;
    TMember member;
    member.SetId(id);
    TViewModel vm;
    QSignalSpy loaded(&vm, &TViewModel::Loaded);
    EXPECT_NO_THROW(vm.GetAllByMember(&member));
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_FALSE(loaded.at(0).at(0).toBool());
    EXPECT_EQ(loaded.at(0).at(1).toString(), OutOfRangeText(id));
    EXPECT_EQ(vm.Count(), 0);
}

// An assessment whose id does not fit prints nothing: PrintFailed says why.
template <typename TViewModel>
void ExpectOutOfRangePrintFails() {
    const qint64 id = qint64(1) << 33;
    TViewModel vm;
    QSignalSpy printed(&vm, &TViewModel::Printed);
    QSignalSpy failed(&vm, &TViewModel::PrintFailed);
    EXPECT_NO_THROW(vm.Print(id, false, false));
    ASSERT_TRUE(FrameworkTest::WaitForTasks(20000));
    EXPECT_EQ(printed.count(), 0);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString(), OutOfRangeText(id));
}

}  // namespace MemberRecordTest
