#pragma once
// What the member suites share: waiting for jobs (the framework's helpers),
// an observer that records what it is told, and a few hand-made records.

#include "../framework/FrameworkTestUtil.h"
#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Frame.h"
#include "Sys.VarSettingsVantor.h"
#include "iView.Refresh.h"

#include <QList>

#include <memory>

namespace MembersTest {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

struct TObserverSpy : iObserver {
    QList<TStateObj> States;
    void Update(TStateObj aStateObj) override { States << aStateObj; }
    int Modified() const { return int(States.count(TStateObj::Modified)); }
};

// The outcome of a view model's operation, waited for.
struct TOutcome {
    bool Called = false;
    bool Success = false;
    QString Message;
    auto Done() {
        return [this](bool aSuccess, const QString& aMessage) {
            Called = true;
            Success = aSuccess;
            Message = aMessage;
        };
    }
    bool Wait(int aLimitMs = 20000) { return WaitUntil([this] { return Called; }, aLimitMs); }
};

// The settings' company and club are the suites' first ones (1) while it
// lives, and what they were after.
class TFirstCompanyAndClub {
public:
    TFirstCompanyAndClub() : FClubId(Settings().ClubId()), FCompanyId(Settings().CompanyId()) {
        Settings().SetCompanyId(1);
        Settings().SetClubId(1);
    }
    ~TFirstCompanyAndClub() {
        Settings().SetClubId(FClubId);
        Settings().SetCompanyId(FCompanyId);
    }
    TFirstCompanyAndClub(const TFirstCompanyAndClub&) = delete;
    TFirstCompanyAndClub& operator=(const TFirstCompanyAndClub&) = delete;

private:
    static TSysVarSettingsVantor& Settings() { return TSysVarSettingsVantor::GetInstance(); }
    int FClubId;
    int FCompanyId;
};

// The text of the frame's information popup, empty when none is open.
inline QString InfoText(const TfrFrame& aFrame) {
    return aFrame.IsPopupOpen(TfrFrame::TBasePopup::Info) ? aFrame.Dialog(TfrFrame::TBasePopup::Info)->MessageInfo() : QString();
}

}  // namespace MembersTest
