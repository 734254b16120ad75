#pragma once
// What the member and staff saves share with the card tab's methods.

#include <QtGlobal>

class TEntity;
class TServerStore;
struct TArg;

// The member's identification cards travel in its list; the list is saved
// whole (a card left out is removed) only when the client sent it as a list
// (aMember's own JSON, aArg): one it never read arrives as a descriptor or
// null and leaves the stored cards alone.
void SaveIdentList(TServerStore& aStore, const TArg& aArg, TEntity* aMember, qint64 aMemberId);
