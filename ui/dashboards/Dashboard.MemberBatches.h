#pragma once
// What the lists whose ticks act on members share in their view models
// (members by status, the quota detail): a batch on the view model's tasks
// with its answer, the plans added one call a plan, and a tag put on the
// members or taken off them.

#include "Record.Changes.h"
#include "Sys.DateTime.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class TTaskRunner;

namespace MemberBatches {

// The answer of a batch: its success and the server's message.
using TAnswer = std::function<void(bool aSuccess, const QString& aMessage)>;
using TFailed = std::function<void(const QString& aError)>;

struct TNewPlan {
    qint64 PerProdId = 0;
    TDateTime StartOfAgreement;
};

// What a batch of aKind on these members announces once it succeeded.
TRecordChange Change(TRecordChangeKind aKind, const QList<qint64>& aMembers);

// aWork on a task of its own (runs on a worker): aDone with what it answers,
// aFailed with an exception's text. aAnnounce: told to the open screens
// (from aTasks) when the batch succeeded.
void Run(TTaskRunner& aTasks, std::function<std::pair<bool, QString>()> aWork, TAnswer aDone, TFailed aFailed,
         std::optional<TRecordChange> aAnnounce = std::nullopt);
// One call a plan on the members, in order (a plan without id is passed
// over): aEach after each, aDone after the last with its message. A plan
// accepted is announced as a change of the members' plans.
void AddPlans(TTaskRunner& aTasks, const QList<qint64>& aMembers, const QList<TNewPlan>& aPlans, TAnswer aEach, TAnswer aDone, TFailed aFailed);
// The tag put on the members (aAdd) or taken off them.
void ChangeTag(TTaskRunner& aTasks, const QList<qint64>& aMembers, int aTagId, bool aAdd, TAnswer aDone, TFailed aFailed);

}  // namespace MemberBatches
