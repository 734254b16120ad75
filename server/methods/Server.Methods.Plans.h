#pragma once
// The plans area's writes that other areas of the stand-in go through.

#include <QByteArray>
#include <QtGlobal>

class TPenProd;
class TServerStore;

namespace ServerPlans {

// A new pending product, checked and saved as TSMPenProd.SaveUpdate saves
// one, in the caller's transaction; answers its response record.
QByteArray NewPendingProduct(TServerStore& aStore, TPenProd* aSent, qint64 aUser);

}  // namespace ServerPlans
