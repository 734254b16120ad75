#pragma once
// What the member subscription needs of the prospects: a member made from a
// prospect is refused when that prospect can no longer become a member, and
// once the member is saved the two are linked. The subscription calls both in
// its own write transaction, so two editors converting one prospect at once
// cannot both succeed: the second finds it converted.

#include <QString>
#include <QtGlobal>

class TServerStore;

// Empty when the prospect may become a member; else the refusal to answer
// (no such prospect, or it became a member already).
QString ProspectConversionRefusal(TServerStore& aStore, qint64 aProspecId);

// After the member was saved: the prospect's customer link points at the
// member, the member's prospect link at the prospect, and the deal counts as
// won. Nothing happens for a prospect id <= 0.
void LinkProspectToMember(TServerStore& aStore, qint64 aProspecId, qint64 aMemberId);
