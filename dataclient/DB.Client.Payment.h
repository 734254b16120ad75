#pragma once
// Receipts that settle open documents.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientPayment : public TDBClientT<TDBClientPayment> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TDBOwned<TPaymentPrintView> GetPaymentForPrint(qint32 aId, qint32 aIssued);
    TDBOwned<TPaymentView> GetPaymentForDetail(qint32 aId);
    std::unique_ptr<TSysResponseTest> CancelPayment(qint32 aCompanyId, qint32 aPaymentId, const QString& aReason);
    std::unique_ptr<TSysResponseTest> NewPayment(const TDBList<TPaymentItemView>& aPaymentItemViewList, const TDBList<TAccMov>& aAccMovList, qint32 aDocSctId, qint32 aCompanyId, qint32 aClubId, qint32 aEntityId, const QString& aGuid, bool aUserConfirmation);
};
