/*
 * Declares the typed calls for a salesman's members; the result types tell who owns what, as the
 * page belongs to the caller while the member detail stays with the client.
 */
#pragma once
// The data client of the server class TSMSaleManMemberWallet: the members a
// salesman follows.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientSaleManMemberWallet : public TDBClientT<TDBClientSaleManMemberWallet> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    // Club comes before company and both are plain integers, so swapped arguments compile
    // unnoticed.
    TDBOwnedList<TSaleManMemberWalletView> GetSaleManMemberWallet(const QString& aMemberFilter, qint32 aMemberId,
                                                                  qint32 aSaleManId, qint32 aClubId, qint32 aCompanyId,
                                                                  bool aBirthdaysOnly,
                                                                  const TDBList<TId>& aMemberStatusIdList,
                                                                  qint32 aNumberOfRecords, qint32 aPageIndex);
    // Pass the same filter values as for the page, leaving out the record number and page index,
    // to get a count that fits it.
    qint32 GetCountSaleManMemberWallet(const QString& aMemberFilter, qint32 aMemberId, qint32 aSaleManId,
                                       qint32 aClubId, qint32 aCompanyId, bool aBirthdaysOnly,
                                       const TDBList<TId>& aMemberStatusIdList);
    // Lives with the data client.
    TMemberDetailView* GetMemberDetail(qint32 aMemberId);
    // One call assigns the whole list of member ids to a single salesman; the list remains the
    // caller's.
    std::unique_ptr<TSysResponseTest> SetSaleManOnMember(const TDBList<TId>& aMemberIdList, qint32 aSaleManId);
};
