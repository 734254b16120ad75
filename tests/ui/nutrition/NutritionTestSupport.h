#pragma once
// What the nutrition editors' suites share: a host that records the edit
// states an editor reports (as the nutrition record does), a member held as
// the record holds it, and the signed-in user made a nutritionist for a test.

#include "../MemberRecordTestSupport.h"

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Sys.Connection.h"
#include "iView.Refresh.h"

#include <QList>
#include <QString>

#include <memory>

namespace NutritionTest {

// The nutrition record as an editor sees it: it hears the edit states.
using MemberRecordTest::TEditStateHost;
using MemberRecordTest::THeldMember;

// The signed-in user acts as the nutritionist aId for as long as it lives
// (the session's entity; the server is not asked).
class TAsNutritionist {
public:
    TAsNutritionist(qint64 aId, const QString& aName) {
        TSysConnection& s = TSysConnection::GetInstance();
        FType = s.EntityType();
        FId = s.EntityId();
        FName = s.Name();
        s.SetEntityType(&TNutrio::StaticMeta);
        s.SetEntityId(aId);
        s.SetName(aName);
    }
    ~TAsNutritionist() {
        TSysConnection& s = TSysConnection::GetInstance();
        s.SetEntityType(FType);
        s.SetEntityId(FId);
        s.SetName(FName);
    }

private:
    const TClassMeta* FType;
    qint64 FId;
    QString FName;
};

}  // namespace NutritionTest
