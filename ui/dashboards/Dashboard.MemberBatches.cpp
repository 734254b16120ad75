/*
 * Runs member batches on a worker through the caller's TTaskRunner and hands the answers to the
 * callbacks given. A batch that succeeded is announced to TRecordChanges before the caller's final
 * callback runs. Callbacks may be empty, as each is tested before its call.
 */
#include "Dashboard.MemberBatches.h"

#include "DB.Client.Ent_Pro.h"
#include "DB.Client.Member.h"
#include "DB.Object.h"
#include "Sys.TaskRunner.h"
#include "ViewModel.DashboardList.h"

namespace MemberBatches {

TRecordChange Change(TRecordChangeKind aKind, const QList<qint64>& aMembers) {
    TRecordChange c;
    c.Kind = aKind;
    c.EntityIds = aMembers;
    return c;
}

namespace {
void announceBatch(TTaskRunner& aTasks, TRecordChange aChange) {
    aChange.Source = &aTasks;
    TRecordChanges::GetInstance().Announce(std::move(aChange));
}
}  // namespace

void Run(TTaskRunner& aTasks, std::function<std::pair<bool, QString>()> aWork, TAnswer aDone, TFailed aFailed,
         std::optional<TRecordChange> aAnnounce) {
    // The answer uses the runner through this pointer, so the runner has to live until the answer
    // arrives.
    TTaskRunner* tasks = &aTasks;
    aTasks.Run(
        QStringLiteral("batch"), std::move(aWork),
        [tasks, aDone, aAnnounce](std::pair<bool, QString>&& r) {
            // A refused batch is not announced, but aDone still gets its false and message.
            if (r.first && aAnnounce) announceBatch(*tasks, *aAnnounce);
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
                // Owns the id list for one call, so it must outlive that call.
                TObjectArena arena;
                steps << DashboardList::AnswerOf(
                    TDBClientEnt_Pro().BatchSaveUpdate(*DashboardList::IdList(members, arena), qint32(p.PerProdId), p.StartOfAgreement));
            }
            return steps;
        },
        [tasks = &aTasks, members = aMembers, aEach, aDone](TSteps&& aSteps) {
            QString last;
            bool ok = true, any = false;
            for (const auto& [success, message] : aSteps) {
                // Runs once the worker has finished every plan, so aEach replays the answers and
                // does not show live progress.
                if (aEach) aEach(success, message);
                last = message;
                ok = ok && success;
                any = any || success;
            }
            // One accepted plan is enough to announce, while aDone reports true only if none was
            // refused. Answers true then false announce the change and end with false and the
            // second message; no plans at all end with true and an empty message.
            if (any) announceBatch(*tasks, Change(TRecordChangeKind::Plan, members));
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
