/*
 * Declares the typed calls for Ent_Pro records: single and list reads, saving and cancelling, and
 * batch forms that take a list of ids. Responses and lists are returned in unique_ptr and belong
 * to the caller, while a single entity is returned as a plain pointer.
 */
#pragma once
// The data client of the server class TSMEnt_Pro.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientEnt_Pro : public TDBClientT<TDBClientEnt_Pro> {
public:
    using TDBClientT::TDBClientT;
    // The factory in this table creates the client without arguments, so the class must stay
    // default-constructible.
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> Cancel(const TEnt_Pro* DBObject, TDateTime aCancelDate);
    TEnt_Pro* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TEnt_Pro>> GetAll(bool Detailed);
    std::unique_ptr<TDBList<TEnt_Pro>> GetValidWithPerProd(qint32 vEntityId, bool aWithCanceled);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TEnt_Pro* DBObject);
    std::unique_ptr<TSysResponseTest> SetExcludedDirectDebit(const QString& aEnt_ProDesc, qint32 aMemberId, qint32 aEnt_ProId, qint32 aExcludedDirectDebit);
    std::unique_ptr<TDBList<TEnt_Pro>> GetByEntityAndProduct(qint32 vEntityId, qint32 vProductId);
    std::unique_ptr<TDBList<TEnt_Pro>> GetWithUserXCreator(qint32 aEntityId);
    // Takes Ent_Pro ids, whereas BatchSaveUpdate takes member ids; both are TDBList<TId>, so the
    // compiler will not notice a mix-up.
    std::unique_ptr<TSysResponseTest> BatchCancel(const TDBList<TId>& aEntProIdList, TDateTime aBeginCancelIn);
    std::unique_ptr<TSysResponseTest> BatchSaveUpdate(const TDBList<TId>& aMemberIdList, qint32 aPerProdId, TDateTime aStartDate);
};
