#include "DB.Client.Saft.h"

namespace {

constexpr int kGenerateTimeoutMs = 7200000;

const TClassMeta* const kResponse = &TSysResponseTest::StaticMeta;

const TDBClientOp kGetById{.Name = "GetById", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object,
                           .ResultClass = &TSaft::StaticMeta, .ServerMethod = "Get"};
const TDBClientOp kGetAllByDate{"GetAllByDate",
                                {{"aCompanyId", TDBArgKind::Int32}, {"aStartDate", TDBArgKind::DateTime},
                                 {"aEndDate", TDBArgKind::DateTime}, {"aDetailed", TDBArgKind::Boolean}},
                                TDBResultKind::List, &TSaft::StaticMeta};
const TDBClientOp kGenerateSAFTFile{.Name = "GenerateSAFTFile", .Params = {{"aSaft", TDBArgKind::Object}},
                                    .Result = TDBResultKind::Response, .ResultClass = kResponse,
                                    .ServerMethod = "GenerateSAFTFileV2", .TimeoutMs = kGenerateTimeoutMs};
const TDBClientOp kGetEndDateOfLastExport{"GetEndDateOfLastExport", {{"aCompanyId", TDBArgKind::Int32}}, TDBResultKind::Scalar, nullptr};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, kResponse};
const TDBClientOp kUpdateExtractState{"UpdateExtractState", {{"aSaftId", TDBArgKind::Int32}, {"aExtractState", TDBArgKind::Int32}}, TDBResultKind::Response, kResponse};
const TDBClientOp kIsSaftRunning{.Name = "IsSaftRunning", .Params = {}, .Result = TDBResultKind::Scalar,
                                 .ServerMethod = "IsSAFTInProgress"};
const TDBClientOp kGetAllArchivesByState{"GetAllArchivesByState",
                                         {{"aCompanyId", TDBArgKind::Int32}, {"aArchiveStateId", TDBArgKind::Int32},
                                          {"aDetailed", TDBArgKind::Boolean}},
                                         TDBResultKind::List, &TSaft::StaticMeta};
const TDBClientOp kExtratArchive{"ExtratArchive", {{"aSaftId", TDBArgKind::Int32}}, TDBResultKind::Response, kResponse};
const TDBClientOp kDownloadSAFTFile{"DownloadSAFTFile", {{"aId", TDBArgKind::Int32}}, TDBResultKind::Object, &TSaft::StaticMeta};
// The operation travels as its ordinal (opValidate 0, opSubmit 1).
const TDBClientOp kSendSAFTFile{"SendSAFTFile",
                                {{"aSaftId", TDBArgKind::Int32}, {"aATUser", TDBArgKind::String}, {"aATPass", TDBArgKind::String},
                                 {"aSaftOperation", TDBArgKind::Int32}},
                                TDBResultKind::Response, kResponse};

}  // namespace

const TDBClientClass& TDBClientSaft::ClientClass() {
    static const TDBClientClass cls{"TDBClientSaft", "TSMSaft",
                                    {&kGetById, &kGetAllByDate, &kGenerateSAFTFile, &kGetEndDateOfLastExport, &kDelete,
                                     &kUpdateExtractState, &kIsSaftRunning, &kGetAllArchivesByState, &kExtratArchive,
                                     &kDownloadSAFTFile, &kSendSAFTFile},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientSaft>()); }};
    return cls;
}

TSaft* TDBClientSaft::GetById(qint32 Id) { return CallObject<TSaft>(kGetById, {Id}); }

std::unique_ptr<TDBList<TSaft>> TDBClientSaft::GetAllByDate(qint32 aCompanyId, TDateTime aStartDate, TDateTime aEndDate,
                                                            bool aDetailed) {
    return CallList<TSaft>(kGetAllByDate, {aCompanyId, aStartDate, aEndDate, aDetailed});
}

std::unique_ptr<TSysResponseTest> TDBClientSaft::GenerateSAFTFile(const TDBObject* aSaft) {
    return CallResponse(kGenerateSAFTFile, {aSaft});
}

TDateTime TDBClientSaft::GetEndDateOfLastExport(qint32 aCompanyId) {
    return CallScalar<TDateTime>(kGetEndDateOfLastExport, {aCompanyId});
}

std::unique_ptr<TSysResponseTest> TDBClientSaft::Delete(const TSaft* DBObject) {
    return CallResponse(kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientSaft::UpdateExtractState(qint32 aSaftId, qint32 aExtractState) {
    return CallResponse(kUpdateExtractState, {aSaftId, aExtractState});
}

bool TDBClientSaft::IsSaftRunning() { return CallScalar<bool>(kIsSaftRunning, {}); }

std::unique_ptr<TDBList<TSaft>> TDBClientSaft::GetAllArchivesByState(qint32 aCompanyId, qint32 aArchiveStateId, bool aDetailed) {
    return CallList<TSaft>(kGetAllArchivesByState, {aCompanyId, aArchiveStateId, aDetailed});
}

std::unique_ptr<TSysResponseTest> TDBClientSaft::ExtratArchive(qint32 aSaftId) {
    return CallResponse(kExtratArchive, {aSaftId});
}

TSaft* TDBClientSaft::DownloadSAFTFile(qint32 aId) { return CallObject<TSaft>(kDownloadSAFTFile, {aId}); }

std::unique_ptr<TSysResponseTest> TDBClientSaft::SendSAFTFile(qint32 aSaftId, const QString& aATUser, const QString& aATPass,
                                                              TSAFTPTOperation aSaftOperation) {
    return CallResponse(kSendSAFTFile, {aSaftId, aATUser, aATPass, static_cast<qint32>(aSaftOperation)});
}
