/*
 * Serves the exercise catalogue over two routes. Most methods pass a descriptor from WktOps and
 * their values to a Call helper, which does the rest. The two methods with a strJson parameter
 * open a connection and call the TSMWkt proxy themselves, because they need the raw answer as text
 * besides the decoded list. They borrow only the timeout from their descriptors, so a change to
 * the parameters or the encoding of such an operation has to be made in both places.
 */
#include "DB.Client.Wkt.h"

#include "Rest.Connection.h"
#include "Rest.Proxy.TSMWkt.h"

namespace WktOps {

const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
// Callers see Get, but ServerMethod sends the request to Get2 on the server; GetAll below goes to
// GetAll2 in the same way. Renaming the C++ method therefore leaves the request unchanged.
const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TWkt::StaticMeta, .ServerMethod = "Get2"};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {{"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TWkt::StaticMeta, .ServerMethod = "GetAll2"};
// CallerList pairs with CallOwnedList, whose TDBOwnedList gives the caller the rows as well as the
// list. Of the two strings only aDescription is flagged for encoding, and the direct call further
// down follows the same split.
const TDBClientOp kGetAllWktView{.Name = "GetAllWktView", .Params = {{"aDescription", TDBArgKind::String, true}, {"aWorkoutTypeId", TDBArgKind::Int32}, {"aMuscleGroupId", TDBArgKind::Int32}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aPageIndex", TDBArgKind::Int32}, {"aSortByList", TDBArgKind::List}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TWktView::StaticMeta};
// These are the filters of GetAllWktView without record count, page index and sort list: nine
// parameters less three leaves six.
const TDBClientOp kGetCountAllWktView{.Name = "GetCountAllWktView", .Params = {{"aDescription", TDBArgKind::String, true}, {"aWorkoutTypeId", TDBArgKind::Int32}, {"aMuscleGroupId", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::Scalar, .ResultClass = nullptr};
const TDBClientOp kGetWktPhotBy{.Name = "GetWktPhotBy", .Params = {{"aWktId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TWktPhot::StaticMeta};
const TDBClientOp kGetMaxRecVersion{.Name = "GetMaxRecVersion", .Params = {}, .Result = TDBResultKind::Scalar, .ResultClass = nullptr};
const TDBClientOp kGetAllByClub{.Name = "GetAllByClub", .Params = {{"aClubId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TWkt::StaticMeta};
const TDBClientOp kGetAllWktViewForMobile{.Name = "GetAllWktViewForMobile", .Params = {}, .Result = TDBResultKind::CallerList, .ResultClass = &TWktView::StaticMeta};

}  // namespace WktOps

const TDBClientClass& TDBClientWkt::ClientClass() {
    static const TDBClientClass k{"TDBClientWkt", "TSMWkt",
                                 {&WktOps::kSaveUpdate, &WktOps::kDelete, &WktOps::kGet, &WktOps::kGetAll, &WktOps::kGetAllWktView, &WktOps::kGetCountAllWktView, &WktOps::kGetWktPhotBy, &WktOps::kGetMaxRecVersion, &WktOps::kGetAllByClub, &WktOps::kGetAllWktViewForMobile},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientWkt>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientWkt::SaveUpdate(const TWkt* DBObject) {
    return CallResponse(WktOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientWkt::Delete(const TWkt* DBObject) {
    return CallResponse(WktOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TWkt* TDBClientWkt::Get(qint32 Id, bool Detailed) {
    return CallObject<TWkt>(WktOps::kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TWkt>> TDBClientWkt::GetAll(bool Detailed) {
    return CallList<TWkt>(WktOps::kGetAll, {Detailed});
}

// The sort list is passed by address as its TDBListBase base, so it only has to live until the
// call returns. It is the sixth value, matching aSortByList in the descriptor.
TDBOwnedList<TWktView> TDBClientWkt::GetAllWktView(const QString& aDescription, qint32 aWorkoutTypeId, qint32 aMuscleGroupId, qint32 aNumberOfRecords, qint32 aPageIndex, const TDBList<TSortBy>& aSortByList, const QString& aTagNames, qint32 aTagOperator, qint32 aClubId) {
    return CallOwnedList<TWktView>(WktOps::kGetAllWktView, {aDescription, aWorkoutTypeId, aMuscleGroupId, aNumberOfRecords, aPageIndex, static_cast<const TDBListBase*>(&aSortByList), aTagNames, aTagOperator, aClubId});
}

qint32 TDBClientWkt::GetCountAllWktView(const QString& aDescription, qint32 aWorkoutTypeId, qint32 aMuscleGroupId, const QString& aTagNames, qint32 aTagOperator, qint32 aClubId) {
    return CallScalar<qint32>(WktOps::kGetCountAllWktView, {aDescription, aWorkoutTypeId, aMuscleGroupId, aTagNames, aTagOperator, aClubId});
}

std::unique_ptr<TDBList<TWktPhot>> TDBClientWkt::GetWktPhotBy(qint32 aWktId, bool aDetailed) {
    return CallList<TWktPhot>(WktOps::kGetWktPhotBy, {aWktId, aDetailed});
}

// The highest version is a TDateTime and not a number, so compare it as a point in time.
TDateTime TDBClientWkt::GetMaxRecVersion() {
    return CallScalar<TDateTime>(WktOps::kGetMaxRecVersion, {});
}

std::unique_ptr<TDBList<TWkt>> TDBClientWkt::GetAllByClub(qint32 aClubId, bool aDetailed) {
    return CallList<TWkt>(WktOps::kGetAllByClub, {aClubId, aDetailed});
}

TDBOwnedList<TWktView> TDBClientWkt::GetAllWktView(const QString& aDescription, qint32 aWorkoutTypeId, qint32 aMuscleGroupId,
                                                   qint32 aNumberOfRecords, qint32 aPageIndex,
                                                   const TDBList<TSortBy>& aSortByList, const QString& aTagNames,
                                                   qint32 aTagOperator, qint32 aClubId, QString& strJson) {
    // The connection is declared first and so destroyed last; the proxy is reached through it and
    // must not outlive it. Taking the timeout from the descriptor keeps this route in line with
    // the overload that has no strJson.
    std::unique_ptr<TRestConnection> connection = NewDBConnection(WktOps::kGetAllWktView.TimeoutMs);
    // The proxy takes the sort list as JSON, so it is converted here, a step the other overload
    // leaves to the engine.
    const TJSONValue sortBy = Serializer()->ToJson(aSortByList);
    const TJSONValue answer = connection->SMWktClient()->GetAllWktView(
        EncodeStringParameter(aDescription), aWorkoutTypeId, aMuscleGroupId, aNumberOfRecords, aPageIndex, sortBy,
        aTagNames, aTagOperator, aClubId);
    // The text is stored before decoding, so the caller gets it whatever the decoder makes of the
    // answer. If the request throws, this line is not reached and strJson keeps its old content.
    strJson = DBAsciiJsonText(answer.Text());
    TDBJsonSerializer* s = Serializer();
    auto list = s->FromJsonList<TWktView>(answer, false);
    // The decoder may return null; an empty list takes its place, so the result always holds a
    // list.
    if (!list) list = std::make_unique<TDBList<TWktView>>();
    // The objects are taken from the serializer only after decoding has created them, and they
    // leave together with the list that refers to them.
    return TDBOwnedList<TWktView>(s->TakeObjects(), std::move(list));
}

// Follows the same steps as the overload above, without filters: fetch, keep the text, decode,
// replace null by an empty list, hand over the objects.
TDBOwnedList<TWktView> TDBClientWkt::GetAllWktViewForMobile(QString& strJson) {
    std::unique_ptr<TRestConnection> connection = NewDBConnection(WktOps::kGetAllWktViewForMobile.TimeoutMs);
    const TJSONValue answer = connection->SMWktClient()->GetAllWktViewForMobile();
    strJson = DBAsciiJsonText(answer.Text());
    TDBJsonSerializer* s = Serializer();
    auto list = s->FromJsonList<TWktView>(answer, false);
    if (!list) list = std::make_unique<TDBList<TWktView>>();
    return TDBOwnedList<TWktView>(s->TakeObjects(), std::move(list));
}
