#pragma once
// The plans area's writes that other areas of the stand-in go through.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class TPenProd;
class TServerStore;

namespace ServerPlans {

// A new pending product, checked and saved as TSMPenProd.SaveUpdate saves
// one, in the caller's transaction; answers its response record.
QByteArray NewPendingProduct(TServerStore& aStore, TPenProd* aSent, qint64 aUser);

// The SQL condition that the product "p" is sold in the club aClub names (a
// bound value or a column): the product names that club, names none, or one
// of its club rows names it.
QString SoldInClubCondition(const QString& aClub);

// Why a member of the club aMemberClub (0: none) may not be given the plan:
// no enabled series sells it and bills the member (a series of the member's
// club, or of another club that may bill other clubs, and other companies
// when the member's club is of another). The text names the club; empty
// when some series can sell it.
QString PlanClubRefusal(TServerStore& aStore, qint64 aMemberClub, qint64 aPlan);
// The same for a stored member, by its club.
QString PlanRefusalForMember(TServerStore& aStore, qint64 aMember, qint64 aPlan);

}  // namespace ServerPlans
