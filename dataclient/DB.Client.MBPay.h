#pragma once
// Online payments: the payment links sent to members for quotas or
// direct-debit items, and their state.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "EnumHelper.h"
#include "Sys.DateTime.h"

#include <QString>
#include <memory>

class TDBClientMBPay : public TDBClientT<TDBClientMBPay> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TMBPay* Get(qint32 aId, bool aDetailed, bool aEagerItems);
    std::unique_ptr<TDBList<TMBPay>> GetAll(TDateTime aStart, TDateTime aEnd, qint32 aMBPayTypeId, qint32 aMBPayStatusId,
                                            qint32 aClubId, qint32 aCompanyId);
    // The sends and checks of payment links wait up to twelve minutes.
    std::unique_ptr<TSysResponseTest> SendPayLinkForDebItm(const TDBList<TId>& aDebItemIdList, qint32 aClubId,
                                                           TCommunicationChannels aCommunicationChannels,
                                                           const QString& aSMSCredits);
    std::unique_ptr<TSysResponseTest> SendPayLinkForPerPay(const TDBList<TId>& aPerPayIdList, qint32 aClubId,
                                                           TCommunicationChannels aCommunicationChannels,
                                                           const QString& aSMSCredits);
    std::unique_ptr<TSysResponseTest> CheckPayLinkForPerPay(const TDBList<TId>& aPerPayIdList, qint32 aClubId,
                                                            TCommunicationChannels aCommunicationChannels,
                                                            const QString& aSMSCredits);
    std::unique_ptr<TSysResponseTest> CheckPayLinkForDebItm(const TDBList<TId>& aDebItemIdList, qint32 aClubId,
                                                            TCommunicationChannels aCommunicationChannels,
                                                            const QString& aSMSCredits);
    std::unique_ptr<TSysResponseTest> ResendPayLink(const TMBPay* aMBPay, TCommunicationChannels aCommunicationChannels);
    std::unique_ptr<TSysResponseTest> DisablePayByLink(const TDBList<TId>& aMBPayIdList);
    std::unique_ptr<TDBList<TMBPayView>> GetMBPayForPerPay(qint32 aPerPayId);
    QString GetPendingPaymentLink(qint32 aEntityId, const QString& aLang);
    QString GetActiveLinkForEntity(const TDBList<TId>& aEntityIdList);
};
