/*
 * Forwards two lookups to the server class TSMDebResp: each method pairs an operation record with
 * its arguments and lets CallList or CallObject deliver the typed result. The values in the braces
 * must follow the order of the record's parameters.
 */
#include "DB.Client.DebResp.h"

namespace DebRespOps {

const TDBClientOp kGetBy{"GetBy", {{"aDebitId", TDBArgKind::Int32}}, TDBResultKind::List, &TDebResp::StaticMeta};
const TDBClientOp kGet{"Get", {{"aId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TDebResp::StaticMeta};

}  // namespace DebRespOps

const TDBClientClass& TDBClientDebResp::ClientClass() {
    static const TDBClientClass cls{"TDBClientDebResp", "TSMDebResp", {&DebRespOps::kGetBy, &DebRespOps::kGet},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientDebResp>()); }};
    return cls;
}

std::unique_ptr<TDBList<TDebResp>> TDBClientDebResp::GetBy(qint32 aDebitId) { return CallList<TDebResp>(DebRespOps::kGetBy, {aDebitId}); }

TDebResp* TDBClientDebResp::Get(qint32 aId, bool aDetailed) { return CallObject<TDebResp>(DebRespOps::kGet, {aId, aDetailed}); }
