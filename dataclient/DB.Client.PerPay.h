#pragma once
// Quotas: the server makes them from the plans a member holds.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.DateTime.h"

#include <QString>
#include <memory>

class TDBClientPerPay : public TDBClientT<TDBClientPerPay> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> SaveUpdate(const TPerPay* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TPerPay* DBObject);
    TPerPay* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TPerPay>> GetAll(bool Detailed);
    std::unique_ptr<TDBList<TPerPay>> GetByEntity(qint32 vEntityId);
    std::unique_ptr<TDBList<TPerPay>> GetByEntityShort(qint32 vEntityId);
    std::unique_ptr<TDBList<TPerPay>> GetAllByEntity(qint32 vEntityId);
    // The quotas a member's plan would generate.
    std::unique_ptr<TDBList<TPerPay>> GetEnt_ProProjectionList(qint32 vEnt_ProId);
    std::unique_ptr<TSysResponseTest> BatchSaveUpdateByMemberId(qint32 aMemberId);
    std::unique_ptr<TSysResponseTest> DiscountProRata(const TPerPay* aPerPay, TDateTime aNewProRataStart);
    std::unique_ptr<TSysResponseTest> DiscountPercentage(const TPerPay* aPerPay, double aPercentage);
    std::unique_ptr<TSysResponseTest> DiscountValue(const TPerPay* aPerPay, double aValue);
    std::unique_ptr<TDBList<TPerPay>> GetBetween(qint32 aEntityId, TDateTime aBeginDate, TDateTime aEndDate, bool aEagerPerProd,
                                                 bool aEagerEntity, bool aWithCanceledPerProd);
    std::unique_ptr<TDBList<TPerPayView>> GetPerPay(qint32 aPPStateId, TDateTime aBeginPerPay, TDateTime aEndPerPay,
                                                    qint32 aMemberStatusId, qint32 aCompany, qint32 aClubId, qint32 aSalemanId,
                                                    qint32 aTrainerId, qint32 aNutrioId, qint32 aPerProdId, qint32 aPayMechId,
                                                    qint32 aProdGrpOrProdGtId, qint32 aProdGrpFilter, const QString& aTagNames,
                                                    qint32 aTagOperator, qint32 aFilterPerPayDate, bool aTagExclude,
                                                    bool aCheckDocDate, TDateTime aBeginDocDate, TDateTime aEndDocDate,
                                                    bool aEndOfAgreement);
    double GetLatePaymentAmount(const TDBList<TId>& aMemberIdList);
    std::unique_ptr<TSysResponseTest> SetAuthorize(qint32 aPerPayId, const QString& aRemarks);
    std::unique_ptr<TSysResponseTest> BatchSaveUpdateRenew(qint32 aEnt_ProId);
    std::unique_ptr<TDBList<TItemPP>> GetItemPP(qint32 aPerPayId);
    std::unique_ptr<TDBList<TPerPayGroupByProductView>> GetPerPayGroupByProduct(qint32 aPPStateId, TDateTime aBeginPerPay,
                                                                                TDateTime aEndPerPay, qint32 aMemberStatusId,
                                                                                qint32 aCompany, qint32 aClubId);
    std::unique_ptr<TSysResponseTest> SetEndDate(qint32 aPerPayId, TDateTime aNewEndDate);
    std::unique_ptr<TSysResponseTest> BatchStateChanges(const TDBList<TId>& aPerPayIdList, qint32 aNewPPState,
                                                        const QString& aRemarks);
    std::unique_ptr<TSysResponseTest> ShiftRightPerPay(qint32 aPerPayId);
    std::unique_ptr<TSysResponseTest> ShiftRightAllPerPay(TDateTime aBeginDate, qint32 aNrOfDays, qint32 aClubId);
    std::unique_ptr<TSysResponseTest> BatchDiscountPercentage(const TDBListBase& aPerPayIdList, double aDiscount);
};
