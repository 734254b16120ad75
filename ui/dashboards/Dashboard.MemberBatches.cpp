#include "Dashboard.MemberBatches.h"

#include "DB.Client.Ent_Pro.h"
#include "DB.Client.Member.h"
#include "DB.Object.h"
#include "Sys.TaskRunner.h"
#include "ViewModel.DashboardList.h"

namespace MemberBatches {

void Run(TTaskRunner& aTasks, std::function<std::pair<bool, QString>()> aWork, TAnswer aDone, TFailed aFailed) {
    aTasks.Run(
        QStringLiteral("batch"), std::move(aWork),
        [aDone](std::pair<bool, QString>&& r) {
            if (aDone) aDone(r.first, r.second);
        },
        [aFailed](const QString& aError) {
            if (aFailed) aFailed(aError);
        });
}

void AddPlans(TTaskRunner& aTasks, const QList<qint64>& aMembers, const QList<TNewPlan>& aPlans, TAnswer aEach, TAnswer aDone, TFailed aFailed) {
    using TSteps = QList<std::pair<bool, QString>>;
    aTasks.Run(
        QStringLiteral("batch"),
        [members = aMembers, plans = aPlans] {
            TSteps steps;
            for (const TNewPlan& p : plans) {
                if (p.PerProdId <= 0) continue;
                TObjectArena arena;
                steps << DashboardList::AnswerOf(
                    TDBClientEnt_Pro().BatchSaveUpdate(*DashboardList::IdList(members, arena), qint32(p.PerProdId), p.StartOfAgreement));
            }
            return steps;
        },
        [aEach, aDone](TSteps&& aSteps) {
            QString last;
            bool ok = true;
            for (const auto& [success, message] : aSteps) {
                if (aEach) aEach(success, message);
                last = message;
                ok = ok && success;
            }
            if (aDone) aDone(ok, last);
        },
        [aFailed](const QString& aError) {
            if (aFailed) aFailed(aError);
        });
}

void ChangeTag(TTaskRunner& aTasks, const QList<qint64>& aMembers, int aTagId, bool aAdd, TAnswer aDone, TFailed aFailed) {
    Run(
        aTasks,
        [members = aMembers, aTagId, aAdd] {
            TObjectArena arena;
            TDBClientMember client;
            const auto ids = DashboardList::IdList(members, arena);
            return DashboardList::AnswerOf(aAdd ? client.BatchAddTag(*ids, aTagId) : client.BatchRemoveTag(*ids, aTagId));
        },
        std::move(aDone), std::move(aFailed));
}

}  // namespace MemberBatches
