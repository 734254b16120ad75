/*
 * Declares the calls that fetch issued documents, payments and printable statements for a company,
 * club, entity or member. Lists come back in a unique_ptr, so the caller owns them, while a single
 * document and the report responses come back as raw pointers that the caller must not delete. For
 * a statement the caller first gets a TDocumentView list, then hands it over together with totals
 * worked out beforehand, since both statement methods take the sums as arguments. The ids are
 * plain qint32 values, so the compiler cannot catch two of them in the wrong order.
 */
#pragma once
// Fiscal documents already issued: search lists, per entity, pending for
// settlement, and the two printable statements of an entity (fetched from
// the report server; the report responses are kept by this client).

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.DateTime.h"

#include <QString>
#include <memory>

class TDBClientDocumen : public TDBClientT<TDBClientDocumen> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TDocumen* Get(qint32 Id);
    std::unique_ptr<TDBList<TDocumen>> GetAll();
    // Customer documents; every "%" of the entity filter text is sent as a blank.
    std::unique_ptr<TDBList<TDocumen>> GetCustomSearchList(qint32 aCompanyId, qint32 aClubId, qint32 aDocSettId,
                                                           qint32 aDocSctId, TDateTime aBeginDate, TDateTime aEndDate,
                                                           qint32 aEntityFilterId, const QString& aEntityFilterText,
                                                           qint32 aUserXId, bool aPaySett);
    // Supplier documents; every "%" of the entity filter text is sent as a blank.
    std::unique_ptr<TDBList<TDocumen>> GetSuplieSearchList(qint32 aCompanyId, qint32 aClubId, qint32 aDocSettId,
                                                           qint32 aDocSctId, TDateTime aBeginDate, TDateTime aEndDate,
                                                           qint32 aEntityFilterId, const QString& aEntityFilterText,
                                                           qint32 aUserXId, bool aPaySett);
    std::unique_ptr<TDBList<TDocumentView>> GetDocumentByEntity(qint32 aEntityId);
    std::unique_ptr<TDBList<TDocumentView>> GetPendingDocumentByEntity(qint32 aEntityId);
    // Takes a member id, not an entity id. Both are qint32, so an entity id passed here compiles
    // and is sent as a member id.
    std::unique_ptr<TDBList<TDocumentView>> GetDocumentByMember(qint32 aMemberId);
    std::unique_ptr<TDBList<TDocumentView>> GetPendingDocumentByMember(qint32 aMemberId);
    // The last two arguments convert into each other without an error: ending a call with 2, true
    // instead of true, 2 sets aJustPendingDocs to true and aDocEntityType to 1.
    std::unique_ptr<TDBList<TPendingDocumenView>> GetPendingDocument(qint32 aCompanyId, qint32 aClubId, qint32 aEntityId,
                                                                      TDateTime aRefDate, bool aJustPendingDocs,
                                                                      qint32 aDocEntityType);
    // The current-account statement.
    TReportResponse* GetEntityDocumenHistory(const TDBList<TDocumentView>& aDocumentViewList, const TCompany* aCompany,
                                             const QString& aClubName, TDateTime aBeginDate, TDateTime aEndDate,
                                             const QString& aEntityName, const QString& aCustomCod,
                                             const QString& aTaxPayNumber, double aBalance, double aCreditTotal,
                                             double aDebitTotal, double aAccumulatedTotal, const QString& aExtractUserName,
                                             TDateTime aExtractDate, const QString& aCurrencyCode);
    // The list of documents.
    TReportResponse* GetEntityDocumen(const TDBList<TDocumentView>& aDocumentViewList, const TCompany* aCompany,
                                      const QString& aClubName, const QString& aReportTitle, TDateTime aBeginDate,
                                      TDateTime aEndDate, const QString& aEntityName, const QString& aCustomCod,
                                      const QString& aTaxPayNumber, double aTotal, double aTotalPending,
                                      const QString& aExtractUserName, TDateTime aExtractDate, const QString& aCurrencyCode);
    std::unique_ptr<TDBList<TDocumentView>> GetDocumentByEntityForPrint(qint32 aEntityId);
    // aIncludeCanceled follows three ids and accepts an integer. Passing 1, 2, true, 40 therefore
    // compiles, asks for entity 1 and includes canceled payments, because 40 converts to true.
    std::unique_ptr<TDBList<TPaymentCustomView>> GetPaymentCustom(qint32 aCompanyId, qint32 aClubId, qint32 aEntityId,
                                                                  bool aIncludeCanceled, TDateTime aBeginDate,
                                                                  TDateTime aEndDate);
};
