#include "DB.Client.MBPay.h"

namespace {

constexpr int kPayLinkTimeoutMs = 720000;

const TClassMeta* const kResponse = &TSysResponseTest::StaticMeta;

// The channel travels as its ordinal (ccEmail 0 … ccAPP 3).
std::vector<TDBClientParam> PayLinkParams(const char* aListName) {
    return {{aListName, TDBArgKind::List}, {"aClubId", TDBArgKind::Int32}, {"aCommunicationChannels", TDBArgKind::Int32},
            {"aSMSCredits", TDBArgKind::String}};
}

const TDBClientOp kGet{"Get", {{"aId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}, {"aEagerItems", TDBArgKind::Boolean}}, TDBResultKind::Object, &TMBPay::StaticMeta};
const TDBClientOp kGetAll{"GetAll",
                          {{"aStart", TDBArgKind::DateTime}, {"aEnd", TDBArgKind::DateTime}, {"aMBPayTypeId", TDBArgKind::Int32},
                           {"aMBPayStatusId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}},
                          TDBResultKind::List, &TMBPay::StaticMeta};
const TDBClientOp kSendPayLinkForDebItm{.Name = "SendPayLinkForDebItm", .Params = PayLinkParams("aDebItemIdList"),
                                        .Result = TDBResultKind::Response, .ResultClass = kResponse, .TimeoutMs = kPayLinkTimeoutMs};
const TDBClientOp kSendPayLinkForPerPay{.Name = "SendPayLinkForPerPay", .Params = PayLinkParams("aPerPayIdList"),
                                        .Result = TDBResultKind::Response, .ResultClass = kResponse, .TimeoutMs = kPayLinkTimeoutMs};
const TDBClientOp kCheckPayLinkForPerPay{.Name = "CheckPayLinkForPerPay", .Params = PayLinkParams("aPerPayIdList"),
                                         .Result = TDBResultKind::Response, .ResultClass = kResponse, .TimeoutMs = kPayLinkTimeoutMs};
const TDBClientOp kCheckPayLinkForDebItm{.Name = "CheckPayLinkForDebItm", .Params = PayLinkParams("aDebItemIdList"),
                                         .Result = TDBResultKind::Response, .ResultClass = kResponse, .TimeoutMs = kPayLinkTimeoutMs};
const TDBClientOp kResendPayLink{"ResendPayLink", {{"aMBPay", TDBArgKind::Object}, {"aCommunicationChannels", TDBArgKind::Int32}}, TDBResultKind::Response, kResponse};
const TDBClientOp kDisablePayByLink{"DisablePayByLink", {{"aMBPayIdList", TDBArgKind::List}}, TDBResultKind::Response, kResponse};
const TDBClientOp kGetMBPayForPerPay{"GetMBPayForPerPay", {{"aPerPayId", TDBArgKind::Int32}}, TDBResultKind::List, &TMBPayView::StaticMeta};
const TDBClientOp kGetPendingPaymentLink{"GetPendingPaymentLink", {{"aEntityId", TDBArgKind::Int32}, {"aLang", TDBArgKind::String}}, TDBResultKind::Scalar, nullptr};
const TDBClientOp kGetActiveLinkForEntity{.Name = "GetActiveLinkForEntity", .Params = {{"aEntityIdList", TDBArgKind::List}},
                                          .Result = TDBResultKind::Scalar, .ServerMethod = "GetAllActiveLinkForEntity"};

qint32 Ordinal(TCommunicationChannels aChannel) { return static_cast<qint32>(aChannel); }
const TDBListBase* AsList(const TDBListBase& aList) { return &aList; }

}  // namespace

const TDBClientClass& TDBClientMBPay::ClientClass() {
    static const TDBClientClass cls{"TDBClientMBPay", "TSMMBPay",
                                    {&kGet, &kGetAll, &kSendPayLinkForDebItm, &kSendPayLinkForPerPay, &kCheckPayLinkForPerPay,
                                     &kCheckPayLinkForDebItm, &kResendPayLink, &kDisablePayByLink, &kGetMBPayForPerPay,
                                     &kGetPendingPaymentLink, &kGetActiveLinkForEntity},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientMBPay>()); }};
    return cls;
}

TMBPay* TDBClientMBPay::Get(qint32 aId, bool aDetailed, bool aEagerItems) {
    return CallObject<TMBPay>(kGet, {aId, aDetailed, aEagerItems});
}

std::unique_ptr<TDBList<TMBPay>> TDBClientMBPay::GetAll(TDateTime aStart, TDateTime aEnd, qint32 aMBPayTypeId,
                                                        qint32 aMBPayStatusId, qint32 aClubId, qint32 aCompanyId) {
    return CallList<TMBPay>(kGetAll, {aStart, aEnd, aMBPayTypeId, aMBPayStatusId, aClubId, aCompanyId});
}

std::unique_ptr<TSysResponseTest> TDBClientMBPay::SendPayLinkForDebItm(const TDBList<TId>& aDebItemIdList, qint32 aClubId,
                                                                       TCommunicationChannels aCommunicationChannels,
                                                                       const QString& aSMSCredits) {
    return CallResponse(kSendPayLinkForDebItm, {AsList(aDebItemIdList), aClubId, Ordinal(aCommunicationChannels), aSMSCredits});
}

std::unique_ptr<TSysResponseTest> TDBClientMBPay::SendPayLinkForPerPay(const TDBList<TId>& aPerPayIdList, qint32 aClubId,
                                                                       TCommunicationChannels aCommunicationChannels,
                                                                       const QString& aSMSCredits) {
    return CallResponse(kSendPayLinkForPerPay, {AsList(aPerPayIdList), aClubId, Ordinal(aCommunicationChannels), aSMSCredits});
}

std::unique_ptr<TSysResponseTest> TDBClientMBPay::CheckPayLinkForPerPay(const TDBList<TId>& aPerPayIdList, qint32 aClubId,
                                                                        TCommunicationChannels aCommunicationChannels,
                                                                        const QString& aSMSCredits) {
    return CallResponse(kCheckPayLinkForPerPay, {AsList(aPerPayIdList), aClubId, Ordinal(aCommunicationChannels), aSMSCredits});
}

std::unique_ptr<TSysResponseTest> TDBClientMBPay::CheckPayLinkForDebItm(const TDBList<TId>& aDebItemIdList, qint32 aClubId,
                                                                        TCommunicationChannels aCommunicationChannels,
                                                                        const QString& aSMSCredits) {
    return CallResponse(kCheckPayLinkForDebItm, {AsList(aDebItemIdList), aClubId, Ordinal(aCommunicationChannels), aSMSCredits});
}

std::unique_ptr<TSysResponseTest> TDBClientMBPay::ResendPayLink(const TMBPay* aMBPay, TCommunicationChannels aCommunicationChannels) {
    return CallResponse(kResendPayLink, {static_cast<const TDBObject*>(aMBPay), Ordinal(aCommunicationChannels)});
}

std::unique_ptr<TSysResponseTest> TDBClientMBPay::DisablePayByLink(const TDBList<TId>& aMBPayIdList) {
    return CallResponse(kDisablePayByLink, {AsList(aMBPayIdList)});
}

std::unique_ptr<TDBList<TMBPayView>> TDBClientMBPay::GetMBPayForPerPay(qint32 aPerPayId) {
    return CallList<TMBPayView>(kGetMBPayForPerPay, {aPerPayId});
}

QString TDBClientMBPay::GetPendingPaymentLink(qint32 aEntityId, const QString& aLang) {
    return CallScalar<QString>(kGetPendingPaymentLink, {aEntityId, aLang});
}

QString TDBClientMBPay::GetActiveLinkForEntity(const TDBList<TId>& aEntityIdList) {
    return CallScalar<QString>(kGetActiveLinkForEntity, {AsList(aEntityIdList)});
}
