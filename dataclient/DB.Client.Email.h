/*
 * Gives callers typed methods for the e-mail operations of one server class; the engine's Run and
 * Call helpers come in through TDBClientT and find the class description through ClientClass. The
 * return type tells who holds the answer. A unique_ptr passes the record or list to the caller, a
 * TDBOwned passes a record together with everything decoded beside it, and a bare pointer passes
 * no ownership.
 */
#pragma once
// The data client of the server class TSMEmail: e-mails kept and scheduled on
// the server.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientEmail : public TDBClientT<TDBClientEmail> {
public:
    using TDBClientT::TDBClientT;
    // TDBClientT::Run calls this on the derived class, and DBClientAs reads its Name when it
    // refuses a client of another class, so it has to stay public and static.
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> Delete(const TEmail* DBObject);
    // Any object, sent as its JSON to the server's SaveUpdate.
    TDBOwned<TSysResponseTest> SaveEmail(const TDBObject* ObjectSource);
    // The caller gets the list itself. The type has no arena for the items, unlike TDBOwnedList,
    // so items read through CallList belong to the data client and must not be used after it is
    // freed.
    std::unique_ptr<TDBList<TEmail>> GetScheduledEmail();
    std::unique_ptr<TDBList<TEmail>> GetAll();
    // pSysResponse is neither sent nor touched; the answer is a new record.
    TDBOwned<TSysResponseTest> RecoverPassword(const QString& UserEmail, TSysResponseTest* pSysResponse);
    std::unique_ptr<TSysResponseTest> ScheduleEmail(const QString& aEmailTo, const QString& aEmailBcc,
                                                    const QString& aEmailCC, const QString& aSubject,
                                                    const QString& aBody, const QString& aAttachment, TDateTime aSendIn,
                                                    qint32 aEmailType, qint32 aEmailTemplateID);
    std::unique_ptr<TDBList<TEmail>> GetAllEmail(TDateTime aSendInStartDate, TDateTime aSendInEndDate,
                                                 qint32 aEntityId, qint32 aMailingStatusId, qint32 aClubId,
                                                 bool aDetailed);
    // A bare pointer: the caller must not delete a record that came through CallObject, because
    // the client's serializer keeps it. Copy what has to outlive the client.
    TEmail* Get(qint32 aId, bool aDetailed);
    TEmail* GetLastEmailBy(qint32 aEntityId, const QString& aUserEmail);
    // The engine refers to object arguments without owning them, so the attachment record has to
    // stay alive until the call returns.
    std::unique_ptr<TSysResponseTest> ScheduleInvoiceEmail(qint32 aEntiTyId, qint32 aUserXId,
                                                           const TReportResponse* aAttachmentFile,
                                                           const QString& aAttachmentName);
    std::unique_ptr<TSysResponseTest> ScheduleGenericEmail(qint32 aEntiTyId, qint32 aUserXId, qint32 aTemplateId,
                                                           const TReportResponse* aAttachmentFile,
                                                           const QString& aAttachmentName);
    std::unique_ptr<TSysResponseTest> CancelScheduleEmail(const TDBList<TId>& aEmailIdIdList);
    std::unique_ptr<TSysResponseTest> ScheduleInvoiceEmailForMember(qint32 aMemberId, qint32 aDocumenId);
    std::unique_ptr<TSysResponseTest> ScheduleSMSCreditEmail(qint32 aClubId, const QString& aOrderBy,
                                                             const QString& aEmailTo, const QString& aSubject,
                                                             const QString& aBody, const QString& aOrderNote,
                                                             const QString& aOrderCode, const QString& aOrderValue);
    // aUserId: the login user's id.
    std::unique_ptr<TSysResponseTest> SendContractLinkEmail(qint32 aEntityId, qint32 aUserId, qint32 aAttachId);
    std::unique_ptr<TSysResponseTest> ScheduleSuportEmail(const QString& aSubject, const QString& aBody);
    std::unique_ptr<TSysResponseTest> ScheduleFeedBackEmail(qint32 aEntityId, const QString& aSubject,
                                                            const QString& aBody);
    // Any object, sent as its JSON.
    TDBOwned<TSysResponseTest> ScheduleHelpDeskEmail(const TDBObject* ObjectSource);
    std::unique_ptr<TSysResponseTest> ScheduleEmailAndNotAcc(qint32 aEntiTyId, qint32 aUserXId, qint32 aTemplateId,
                                                             const TReportResponse* aAttachmentFile,
                                                             const QString& aAttachmentName,
                                                             bool aRequiresADDsignature);
};
