/*
 * Fetches the members tied to a salesman a page at a time, counts them, reads one member's detail
 * and assigns members to a salesman. The operation records fix the name, kind and order of the
 * arguments; the methods below supply the values in that same order and choose the helper that
 * matches the result kind. The page and the count take the same filters, so a caller can pair
 * them.
 */
#include "DB.Client.SaleManMemberWallet.h"

namespace {

using K = TDBArgKind;

// CallerList goes with CallOwnedList below: the list is handed over to the caller. Changing the
// kind here means changing the helper and the method's return type with it.
const TDBClientOp kGetSaleManMemberWallet{
    "GetSaleManMemberWallet",
    {{"aMemberFilter", K::String, true}, {"aMemberId", K::Int32}, {"aSaleManId", K::Int32}, {"aClubId", K::Int32},
     {"aCompanyId", K::Int32}, {"aBirthdaysOnly", K::Boolean}, {"aMemberStatusIdList", K::List},
     {"aNumberOfRecords", K::Int32}, {"aPageIndex", K::Int32}},
    TDBResultKind::CallerList, &TSaleManMemberWalletView::StaticMeta};
// The first seven parameters of the page operation, without the two paging ones. A filter added to
// one operation belongs in the other as well, or the count stops describing the rows being paged
// through.
const TDBClientOp kGetCountSaleManMemberWallet{
    "GetCountSaleManMemberWallet",
    {{"aMemberFilter", K::String, true}, {"aMemberId", K::Int32}, {"aSaleManId", K::Int32}, {"aClubId", K::Int32},
     {"aCompanyId", K::Int32}, {"aBirthdaysOnly", K::Boolean}, {"aMemberStatusIdList", K::List}},
    TDBResultKind::Scalar};
const TDBClientOp kGetMemberDetail{"GetMemberDetail", {{"aMemberId", K::Int32}}, TDBResultKind::Object,
                                   &TMemberDetailView::StaticMeta};
// No result class is named, since CallResponse already fixes the return type as TSysResponseTest.
const TDBClientOp kSetSaleManOnMember{"SetSaleManOnMember", {{"aMemberIdList", K::List}, {"aSaleManId", K::Int32}},
                                      TDBResultKind::Response};

}  // namespace

const TDBClientClass& TDBClientSaleManMemberWallet::ClientClass() {
    static const TDBClientClass k{
        "TDBClientSaleManMemberWallet", "TSMSaleManMemberWallet",
        {&kGetSaleManMemberWallet, &kGetCountSaleManMemberWallet, &kGetMemberDetail, &kSetSaleManOnMember},
        [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientSaleManMemberWallet>()); }};
    return k;
}

TDBOwnedList<TSaleManMemberWalletView> TDBClientSaleManMemberWallet::GetSaleManMemberWallet(
    const QString& aMemberFilter, qint32 aMemberId, qint32 aSaleManId, qint32 aClubId, qint32 aCompanyId,
    bool aBirthdaysOnly, const TDBList<TId>& aMemberStatusIdList, qint32 aNumberOfRecords, qint32 aPageIndex) {
    // The status list is taken by reference and sent as a pointer to its TDBListBase part, so it
    // stays the caller's and is never null here. The paging values come last, as in Params.
    return CallOwnedList<TSaleManMemberWalletView>(
        kGetSaleManMemberWallet, {aMemberFilter, aMemberId, aSaleManId, aClubId, aCompanyId, aBirthdaysOnly,
                                  static_cast<const TDBListBase*>(&aMemberStatusIdList), aNumberOfRecords, aPageIndex});
}

qint32 TDBClientSaleManMemberWallet::GetCountSaleManMemberWallet(const QString& aMemberFilter, qint32 aMemberId,
                                                                 qint32 aSaleManId, qint32 aClubId, qint32 aCompanyId,
                                                                 bool aBirthdaysOnly,
                                                                 const TDBList<TId>& aMemberStatusIdList) {
    return CallScalar<qint32>(kGetCountSaleManMemberWallet,
                              {aMemberFilter, aMemberId, aSaleManId, aClubId, aCompanyId, aBirthdaysOnly,
                               static_cast<const TDBListBase*>(&aMemberStatusIdList)});
}

TMemberDetailView* TDBClientSaleManMemberWallet::GetMemberDetail(qint32 aMemberId) {
    return CallObject<TMemberDetailView>(kGetMemberDetail, {aMemberId});
}

std::unique_ptr<TSysResponseTest> TDBClientSaleManMemberWallet::SetSaleManOnMember(const TDBList<TId>& aMemberIdList,
                                                                                   qint32 aSaleManId) {
    return CallResponse(kSetSaleManOnMember, {static_cast<const TDBListBase*>(&aMemberIdList), aSaleManId});
}
