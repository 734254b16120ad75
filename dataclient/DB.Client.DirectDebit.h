#pragma once
// The steps of a direct-debit run, all carried out by the server:
// preparation, request file, return file, invoices, credit notes and state
// changes. The zipped files travel as blobs of the view records.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.DateTime.h"

#include <QString>
#include <memory>

class TDBClientDirectDebit : public TDBClientT<TDBClientDirectDebit> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    // Waits up to twelve minutes.
    std::unique_ptr<TSysResponseTest> PrePrepare(const TDebit* aDebit);
    std::unique_ptr<TSysResponseTest> Prepare(qint32 aDebitId);
    TDebitRequestFileZipView* ExportRequestFile(qint32 aDebitId, TDateTime aRequestedCollection);
    std::unique_ptr<TSysResponseTest> ImportResponseFile(const TDebRespView* aDebRespView);
    TDebitSummary* GetDebitSummary(qint32 aDebitId);
    std::unique_ptr<TSysResponseTest> InvoiceIssuance(qint32 aCompanyId, const TDBList<TId>& aDebItmDIdList,
                                                      qint32 aDocSctorId, qint32 aDocSettingId);
    std::unique_ptr<TSysResponseTest> Cancel(qint32 aDebitId);
    std::unique_ptr<TSysResponseTest> SetStatusDoNotCharge(qint32 aDebitId, const TDBList<TId>& aDebItmDIdList);
    std::unique_ptr<TSysResponseTest> SetStatusCharge(qint32 aDebitId, const TDBList<TId>& aDebItmDIdList);
    bool IsDirectDebitRunning();
    std::unique_ptr<TSysResponseTest> BatchInsertPenality(const TDBList<TId>& aDebItemIdList);
    std::unique_ptr<TSysResponseTest> SetAuthorizedPerPay(const TDBList<TId>& aDebItmDIdList, const QString& aRemarks);
    std::unique_ptr<TSysResponseTest> SetDebitPerpayDone(const TDBList<TId>& aDebItmDIdList);
    // The server takes the bank account second.
    std::unique_ptr<TSysResponseTest> CreditNoteIssuance(qint32 aCompanyId, const TDBList<TId>& aDebItmDIdList,
                                                         qint32 aDocSctorId, qint32 aDocSettingId, qint32 aAccBanckId);
    // A return file built by the server.
    TDebitRequestFileZipView* GenerateReturnFile(qint32 aDebitId);
};
