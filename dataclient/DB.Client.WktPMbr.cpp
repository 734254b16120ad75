/*
 * Handles members' workout plans: saving, importing, searching and counting them, and storing a
 * member's remarks. Nearly all methods forward a descriptor from WktPMbrOps with their values in
 * parameter order, and the engine does the encoding, the request and the decoding. Remarks are the
 * exception, since they are percent-encoded here first, and their descriptor has a Body that leads
 * back to the method so that table-driven calls get the same encoding. Some descriptors also send
 * the request to a server method with another name.
 */
#include "DB.Client.WktPMbr.h"

namespace WktPMbrOps {

const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kSaveUpdateAndSendNotify{.Name = "SaveUpdateAndSendNotify", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
// Weight is a Double, so fractions such as 22.5 can be sent.
const TDBClientOp kAdjustWeight{.Name = "AdjustWeight", .Params = {{"aWorkoutSetId", TDBArgKind::Int32}, {"aWeight", TDBArgKind::Double}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
// The request goes to GetBy2 on the server, while the client's table keeps the name GetBy.
const TDBClientOp kGetBy{.Name = "GetBy", .Params = {{"EntityId", TDBArgKind::Int32}, {"WithoutExpired", TDBArgKind::Boolean}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TWktPMbr::StaticMeta, .ServerMethod = "GetBy2"};
const TDBClientOp kGetValidWktPMbrDatePeriod{.Name = "GetValidWktPMbrDatePeriod", .Params = {{"PEntityId", TDBArgKind::Int32}}, .Result = TDBResultKind::Scalar, .ResultClass = nullptr};
const TDBClientOp kGetByTrainer{.Name = "GetByTrainer", .Params = {{"pClubId", TDBArgKind::Int32}, {"pMaxDay", TDBArgKind::Int32}, {"pEntityId", TDBArgKind::Int32}, {"pRefDate", TDBArgKind::DateTime}, {"pWillExpire", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TWktPMbr::StaticMeta};
// Unlike GetByTrainer, this takes neither pMaxDay nor pWillExpire, so its number need not equal
// the length of a list fetched there with other settings.
const TDBClientOp kCountByTrainerWillExpire{.Name = "CountByTrainerWillExpire", .Params = {{"pClubId", TDBArgKind::Int32}, {"pEntityId", TDBArgKind::Int32}, {"pRefDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::Scalar, .ResultClass = nullptr};
// Here too the server's method has a different name, GetWorkoutPlanDone2.
const TDBClientOp kGetWorkoutPlanDone{.Name = "GetWorkoutPlanDone", .Params = {{"aEntityId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TWktPMbr::StaticMeta, .ServerMethod = "GetWorkoutPlanDone2"};
const TDBClientOp kGet{.Name = "Get", .Params = {{"aId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TWktPMbr::StaticMeta};
const TDBClientOp kGetWithPhotos{.Name = "GetWithPhotos", .Params = {{"aId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TWktPMbr::StaticMeta};
const TDBClientOp kGetByMemberForDashboard{.Name = "GetByMemberForDashboard", .Params = {{"EntityId", TDBArgKind::Int32}, {"WithoutExpired", TDBArgKind::Boolean}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TWktPMbr::StaticMeta};
// Fourteen parameters, many of them neighbouring Int32 values: swapping two, such as aMemberId and
// aTrainerId, would compile and filter by the wrong id. Rows are TWktPMbrView and not the full
// TWktPMbr.
const TDBClientOp kGetAllWktPMbr{.Name = "GetAllWktPMbr", .Params = {{"aMemberFilter", TDBArgKind::String, true}, {"aMemberId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aFilterWorkoutDate", TDBArgKind::Int32}, {"aWorkoutAssigned", TDBArgKind::Int32}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aPageIndex", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TWktPMbrView::StaticMeta};
// Keeps the search filters and drops aNumberOfRecords and aPageIndex, so twelve of the fourteen
// remain. From the tenth value on, the positions therefore differ from the search: aTagNames is
// tenth here and twelfth there.
const TDBClientOp kGetCountAllWktPMbr{.Name = "GetCountAllWktPMbr", .Params = {{"aMemberFilter", TDBArgKind::String, true}, {"aMemberId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aFilterWorkoutDate", TDBArgKind::Int32}, {"aWorkoutAssigned", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::Scalar, .ResultClass = nullptr};
// A separate operation with its own name, not an alias of Get: it takes the id alone, without the
// detail flag.
const TDBClientOp kGet2{.Name = "Get2", .Params = {{"aId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TWktPMbr::StaticMeta};
// The remarks travel percent-encoded (see PercentEncodeRemarks), not with the "%"-to-blank rule.
const TDBClientOp kSetWktPnDtMemberRemarks{.Name = "SetWktPnDtMemberRemarks", .Params = {{"aWktPnDtId", TDBArgKind::Int32}, {"aMemberRemarks", TDBArgKind::String}}, .Result = TDBResultKind::Response, .ResultClass = nullptr, .Body = [](TDBClient& c, const std::vector<TDBClientValue>& a) { return DBResultOf(DBClientAs<TDBClientWktPMbr>(c).SetWktPnDtMemberRemarks(DBArg<qint32>(a, 0), DBArg<QString>(a, 1))); }};
// The server takes only the list; an import may take up to an hour.
const TDBClientOp kImportWktPMbr{.Name = "ImportWktPMbr", .Params = {{"aClubId", TDBArgKind::Int32}, {"aWktPlanForImportList", TDBArgKind::List}}, .Result = TDBResultKind::Response, .ResultClass = nullptr, .ServerMethod = "ImportWktPlan", .Sends = {TDBClientSend::A(1)}, .TimeoutMs = 3600000};
// The parameters are those of GetAllWktPMbr in the same order, but the answer is a single object,
// so it needs CallerObject and CallOwned in place of List and CallList.
const TDBClientOp kGetAllWktPMbrForMobile{.Name = "GetAllWktPMbrForMobile", .Params = {{"aMemberFilter", TDBArgKind::String, true}, {"aMemberId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aFilterWorkoutDate", TDBArgKind::Int32}, {"aWorkoutAssigned", TDBArgKind::Int32}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aPageIndex", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TSearchResponseForMobile_TWktPMbrView::StaticMeta};

}  // namespace WktPMbrOps

// Created on the first call and shared afterwards. The list must name each descriptor that table
// users are to find, including the one for remarks, whose Body is of use only to them.
const TDBClientClass& TDBClientWktPMbr::ClientClass() {
    static const TDBClientClass k{"TDBClientWktPMbr", "TSMWktPMbr",
                                 {&WktPMbrOps::kSaveUpdate, &WktPMbrOps::kSaveUpdateAndSendNotify, &WktPMbrOps::kAdjustWeight, &WktPMbrOps::kDelete, &WktPMbrOps::kGetBy, &WktPMbrOps::kGetValidWktPMbrDatePeriod, &WktPMbrOps::kGetByTrainer, &WktPMbrOps::kCountByTrainerWillExpire, &WktPMbrOps::kGetWorkoutPlanDone, &WktPMbrOps::kGet, &WktPMbrOps::kGetWithPhotos, &WktPMbrOps::kGetByMemberForDashboard, &WktPMbrOps::kGetAllWktPMbr, &WktPMbrOps::kGetCountAllWktPMbr, &WktPMbrOps::kGet2, &WktPMbrOps::kSetWktPnDtMemberRemarks, &WktPMbrOps::kImportWktPMbr, &WktPMbrOps::kGetAllWktPMbrForMobile},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientWktPMbr>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientWktPMbr::SaveUpdate(const TWktPMbr* DBObject) {
    return CallResponse(WktPMbrOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientWktPMbr::SaveUpdateAndSendNotify(const TWktPMbr* DBObject) {
    return CallResponse(WktPMbrOps::kSaveUpdateAndSendNotify, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientWktPMbr::AdjustWeight(qint32 aWorkoutSetId, double aWeight) {
    return CallResponse(WktPMbrOps::kAdjustWeight, {aWorkoutSetId, aWeight});
}

std::unique_ptr<TSysResponseTest> TDBClientWktPMbr::Delete(const TWktPMbr* DBObject) {
    return CallResponse(WktPMbrOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TWktPMbr>> TDBClientWktPMbr::GetBy(qint32 EntityId, bool WithoutExpired, bool Detailed) {
    return CallList<TWktPMbr>(WktPMbrOps::kGetBy, {EntityId, WithoutExpired, Detailed});
}

// The period arrives as ready text in a QString, not as two dates.
QString TDBClientWktPMbr::GetValidWktPMbrDatePeriod(qint32 PEntityId) {
    return CallScalar<QString>(WktPMbrOps::kGetValidWktPMbrDatePeriod, {PEntityId});
}

std::unique_ptr<TDBList<TWktPMbr>> TDBClientWktPMbr::GetByTrainer(qint32 pClubId, qint32 pMaxDay, qint32 pEntityId, TDateTime pRefDate, bool pWillExpire) {
    return CallList<TWktPMbr>(WktPMbrOps::kGetByTrainer, {pClubId, pMaxDay, pEntityId, pRefDate, pWillExpire});
}

qint32 TDBClientWktPMbr::CountByTrainerWillExpire(qint32 pClubId, qint32 pEntityId, TDateTime pRefDate) {
    return CallScalar<qint32>(WktPMbrOps::kCountByTrainerWillExpire, {pClubId, pEntityId, pRefDate});
}

std::unique_ptr<TDBList<TWktPMbr>> TDBClientWktPMbr::GetWorkoutPlanDone(qint32 aEntityId) {
    return CallList<TWktPMbr>(WktPMbrOps::kGetWorkoutPlanDone, {aEntityId});
}

TWktPMbr* TDBClientWktPMbr::Get(qint32 aId, bool aDetailed) {
    return CallObject<TWktPMbr>(WktPMbrOps::kGet, {aId, aDetailed});
}

TWktPMbr* TDBClientWktPMbr::GetWithPhotos(qint32 aId, bool aDetailed) {
    return CallObject<TWktPMbr>(WktPMbrOps::kGetWithPhotos, {aId, aDetailed});
}

std::unique_ptr<TDBList<TWktPMbr>> TDBClientWktPMbr::GetByMemberForDashboard(qint32 EntityId, bool WithoutExpired, bool Detailed) {
    return CallList<TWktPMbr>(WktPMbrOps::kGetByMemberForDashboard, {EntityId, WithoutExpired, Detailed});
}

// The values follow the descriptor one by one; a filter added here belongs in the count below and
// in the mobile search as well, or their results drift apart.
std::unique_ptr<TDBList<TWktPMbrView>> TDBClientWktPMbr::GetAllWktPMbr(const QString& aMemberFilter, qint32 aMemberId, qint32 aTrainerId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, qint32 aFilterWorkoutDate, qint32 aWorkoutAssigned, qint32 aNumberOfRecords, qint32 aPageIndex, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallList<TWktPMbrView>(WktPMbrOps::kGetAllWktPMbr, {aMemberFilter, aMemberId, aTrainerId, aClubId, aCompanyId, aBeginDate, aEndDate, aFilterWorkoutDate, aWorkoutAssigned, aNumberOfRecords, aPageIndex, aTagNames, aTagOperator, aTagExclude});
}

// For a total that fits a page of GetAllWktPMbr, give both calls the same filter values.
qint32 TDBClientWktPMbr::GetCountAllWktPMbr(const QString& aMemberFilter, qint32 aMemberId, qint32 aTrainerId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, qint32 aFilterWorkoutDate, qint32 aWorkoutAssigned, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallScalar<qint32>(WktPMbrOps::kGetCountAllWktPMbr, {aMemberFilter, aMemberId, aTrainerId, aClubId, aCompanyId, aBeginDate, aEndDate, aFilterWorkoutDate, aWorkoutAssigned, aTagNames, aTagOperator, aTagExclude});
}

TWktPMbr* TDBClientWktPMbr::Get2(qint32 aId) {
    return CallObject<TWktPMbr>(WktPMbrOps::kGet2, {aId});
}

// aClubId is not sent, yet it must stay first: the descriptor's Sends picks argument 1, counted
// from zero, which is the list. Without the club id the list would move to 0 and the index would
// miss it. The long timeout, 3600000 ms or 60 minutes, applies to this operation only.
std::unique_ptr<TSysResponseTest> TDBClientWktPMbr::ImportWktPMbr(qint32 aClubId, const TDBList<TWktForImport>& aWktPlanForImportList) {
    return CallResponse(WktPMbrOps::kImportWktPMbr, {aClubId, static_cast<const TDBListBase*>(&aWktPlanForImportList)});
}

// The caller owns the returned response object through TDBOwned, unlike the raw pointer from Get.
TDBOwned<TSearchResponseForMobile_TWktPMbrView> TDBClientWktPMbr::GetAllWktPMbrForMobile(const QString& aMemberFilter, qint32 aMemberId, qint32 aTrainerId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, qint32 aFilterWorkoutDate, qint32 aWorkoutAssigned, qint32 aNumberOfRecords, qint32 aPageIndex, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallOwned<TSearchResponseForMobile_TWktPMbrView>(WktPMbrOps::kGetAllWktPMbrForMobile, {aMemberFilter, aMemberId, aTrainerId, aClubId, aCompanyId, aBeginDate, aEndDate, aFilterWorkoutDate, aWorkoutAssigned, aNumberOfRecords, aPageIndex, aTagNames, aTagOperator, aTagExclude});
}

// Writes the text as plain ASCII, replacing each byte outside the kept set by "%" and two hex
// digits. "a b" becomes "a%20b", and an empty text stays empty.
QString TDBClientWktPMbr::PercentEncodeRemarks(const QString& aText) {
    static const char kHex[] = "0123456789ABCDEF";
    // Encoding works on UTF-8 bytes, so one character can give several groups: "é" is C3 A9 and
    // becomes "%C3%A9".
    const QByteArray bytes = aText.toUtf8();
    QByteArray out;
    // Three characters per byte is the worst case, so the buffer need not grow in the loop.
    out.reserve(bytes.size() * 3);
    for (const char ch : bytes) {
        // Plain char may be signed, which would make bytes from 0x80 up negative; the range test
        // and the shift used as a table index need 0 to 255.
        const auto b = static_cast<unsigned char>(ch);
        // Blanks, control characters and all non-ASCII bytes fall outside "!" to "~" and are
        // encoded. "%" must be encoded although it is printable, or a literal "%41" in a remark
        // could not be told from an encoded "A". Characters such as "/", "&" and "+" pass
        // unchanged.
        const bool keep = b >= '!' && b <= '~' && b != '"' && b != '#' && b != '%' && b != '\'' && b != '<' && b != '>';
        if (keep) {
            out.append(char(b));
        } else {
            out.append('%');
            // The high half comes first: for 0xC3 the shift gives 12, "C", and the mask below
            // gives 3, "3". Both indexes stay within 0 to 15.
            out.append(kHex[b >> 4]);
            out.append(kHex[b & 0xF]);
        }
    }
    // The output holds ASCII only, so the Latin-1 conversion loses nothing.
    return QString::fromLatin1(out);
}

// Direct calls and the descriptor's Body both pass through here, so the text is encoded exactly
// once. Callers must hand in the plain remark: encoding twice would turn "%20" into "%2520".
std::unique_ptr<TSysResponseTest> TDBClientWktPMbr::SetWktPnDtMemberRemarks(qint32 aWktPnDtId, const QString& aMemberRemarks) {
    return CallResponse(WktPMbrOps::kSetWktPnDtMemberRemarks, {aWktPnDtId, PercentEncodeRemarks(aMemberRemarks)});
}
