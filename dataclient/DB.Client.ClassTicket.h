#pragma once
// Bookings on the tickets of the daily classes. Refused bookings come back in
// the answer; this client neither checks nor rewrites them.

#include "DB.Client.Engine.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Sys.DateTime.h"

#include <QString>
#include <memory>

class TDBClientClassTicket : public TDBClientT<TDBClientClassTicket> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> Cancel(qint32 DaiClaPId);
    std::unique_ptr<TSysResponseTest> CancelBruteForce(qint32 DaiClaPId);
    std::unique_ptr<TSysResponseTest> Take2(qint32 EntityId, qint32 SchClaId, TDateTime ClassDate);
    std::unique_ptr<TSysResponseTest> TakeBruteForce2(qint32 EntityId, qint32 SchClaId, TDateTime ClassDate);
    std::unique_ptr<TSysResponseTest> ConfirmedByMember(qint32 DaiClaPId);
    std::unique_ptr<TSysResponseTest> ConfirmedByTrainer(qint32 aDaiClaPId, qint32 aCheckToleranceConfirmTicket);
    std::unique_ptr<TSysResponseTest> CancelConfirmedByTrainer(qint32 aDaiClaPId, qint32 aCheckToleranceConfirmTicket);
    std::unique_ptr<TSysResponseTest> CancelConfirmedTicketListByTrainer(const TDBList<TId>& aDaiClaPIdList, qint32 aCheckToleranceConfirmTicket);
    std::unique_ptr<TSysResponseTest> ConfirmTicketListByTrainer(const TDBList<TId>& aDaiClaPIdList, qint32 aCheckToleranceConfirmTicket);
    std::unique_ptr<TSysResponseTest> TakeTicketGuest(qint32 aSchClaId, TDateTime aClassDate, const QString& aGuestName);
    TDBOwned<TResponseForMobile_TDaiClaPViewList> ConfirmTicketListForMobile(qint32 aDaiClaId, const TDBList<TId>& aDaiClaPIdList, qint32 aCheckToleranceConfirmTicket);
    TDBOwned<TResponseForMobile_TDaiClaPViewList> CancelConfirmedTicketListForMobile(qint32 aDaiClaId, const TDBList<TId>& aDaiClaPIdList, qint32 aCheckToleranceConfirmTicket);
    TDBOwned<TResponseForMobile_TDaiClaPViewList> CancelBruteForceForMobile(qint32 aDaiClaId, qint32 aDaiClaPId);
    TDBOwned<TResponseForMobile_TDaiClaPViewList> TakeForMobile(qint32 aEntityId, qint32 aSchClaId, TDateTime aClassDate);
    TDBOwned<TResponseForMobile_TDaiClaPViewList> TakeBruteForceForMobile(qint32 aEntityId, qint32 aSchClaId, TDateTime aClassDate);
    TDBOwned<TResponseForMobile_TDaiClaPViewList> TakeTicketGuestForMobile(qint32 aSchClaId, TDateTime aClassDate, const QString& aGuestName);
    std::unique_ptr<TSysResponseTest> TakeMember(qint32 aEntityId, qint32 aSchClaId, TDateTime aClassDate, qint32 aAdvance, qint32 aAdvanceNeedConfirm, qint32 aAdvancePriority, qint32 aToleranceStart);
};
