/*
 * Binds eight typed methods to calls on the server class named TSMDebItmD. Seven return lists
 * through CallList, and SetDebitPerpayUnlocked returns a response object through CallResponse. As
 * the op constants describe parameters and result at run time, a method's signature, its value
 * list and its constant must be changed together.
 */
#include "DB.Client.DebItmD.h"

namespace DebItmDOps {

const TDBClientOp kGetByDebitId{"GetByDebitId", {{"aDebitId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, TDBResultKind::List, &TDebItmD::StaticMeta};
// The V2 ops return TDebItmDView rows instead of TDebItmD. This one also drops aDetailed, so its
// value list holds the debit id alone.
const TDBClientOp kGetByDebitIdV2{"GetByDebitIdV2", {{"aDebitId", TDBArgKind::Int32}}, TDBResultKind::List, &TDebItmDView::StaticMeta};
const TDBClientOp kGetAcceptedByDebitId{"GetAcceptedByDebitId", {{"aDebitId", TDBArgKind::Int32}}, TDBResultKind::List, &TDebItmD::StaticMeta};
const TDBClientOp kGetAcceptedByDebitIdV2{"GetAcceptedByDebitIdV2", {{"aDebitId", TDBArgKind::Int32}}, TDBResultKind::List, &TDebItmDView::StaticMeta};
// Looks up by aPerPayId, not by debit id, and yields a list despite the singular name, so callers
// must handle several rows or none.
const TDBClientOp kGetDebitState{"GetDebitState", {{"aPerPayId", TDBArgKind::Int32}}, TDBResultKind::List, &TDebItmD::StaticMeta};
// The id is that of a single TDebItmD item, not of the debit that most of the other ops take.
const TDBClientOp kSetDebitPerpayUnlocked{"SetDebitPerpayUnlocked", {{"aDebItmDId", TDBArgKind::Int32}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kGetRevokedByDebitId{"GetRevokedByDebitId", {{"aDebitId", TDBArgKind::Int32}}, TDBResultKind::List, &TDebItmD::StaticMeta};
const TDBClientOp kGetRevokedByDebitIdV2{"GetRevokedByDebitIdV2", {{"aDebitId", TDBArgKind::Int32}}, TDBResultKind::List, &TDebItmDView::StaticMeta};

}  // namespace DebItmDOps

const TDBClientClass& TDBClientDebItmD::ClientClass() {
    // Holds the addresses of all eight ops. The factory calls make_unique without arguments, so
    // the class must stay default constructible.
    static const TDBClientClass cls{"TDBClientDebItmD", "TSMDebItmD",
                                    {&DebItmDOps::kGetByDebitId, &DebItmDOps::kGetByDebitIdV2, &DebItmDOps::kGetAcceptedByDebitId, &DebItmDOps::kGetAcceptedByDebitIdV2,
                                     &DebItmDOps::kGetDebitState, &DebItmDOps::kSetDebitPerpayUnlocked, &DebItmDOps::kGetRevokedByDebitId, &DebItmDOps::kGetRevokedByDebitIdV2},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientDebItmD>()); }};
    return cls;
}

std::unique_ptr<TDBList<TDebItmD>> TDBClientDebItmD::GetByDebitId(qint32 aDebitId, bool aDetailed) {
    return CallList<TDebItmD>(DebItmDOps::kGetByDebitId, {aDebitId, aDetailed});
}

std::unique_ptr<TDBList<TDebItmDView>> TDBClientDebItmD::GetByDebitIdV2(qint32 aDebitId) {
    return CallList<TDebItmDView>(DebItmDOps::kGetByDebitIdV2, {aDebitId});
}

std::unique_ptr<TDBList<TDebItmD>> TDBClientDebItmD::GetAcceptedByDebitId(qint32 aDebitId) {
    return CallList<TDebItmD>(DebItmDOps::kGetAcceptedByDebitId, {aDebitId});
}

std::unique_ptr<TDBList<TDebItmDView>> TDBClientDebItmD::GetAcceptedByDebitIdV2(qint32 aDebitId) {
    // The row type given to CallList has to agree with the meta class in the op; the compiler does
    // not compare the two.
    return CallList<TDebItmDView>(DebItmDOps::kGetAcceptedByDebitIdV2, {aDebitId});
}

std::unique_ptr<TDBList<TDebItmD>> TDBClientDebItmD::GetDebitState(qint32 aPerPayId) {
    return CallList<TDebItmD>(DebItmDOps::kGetDebitState, {aPerPayId});
}

std::unique_ptr<TSysResponseTest> TDBClientDebItmD::SetDebitPerpayUnlocked(qint32 aDebItmDId) {
    // The response object belongs to the caller through the unique_ptr.
    return CallResponse(DebItmDOps::kSetDebitPerpayUnlocked, {aDebItmDId});
}

std::unique_ptr<TDBList<TDebItmD>> TDBClientDebItmD::GetRevokedByDebitId(qint32 aDebitId) {
    return CallList<TDebItmD>(DebItmDOps::kGetRevokedByDebitId, {aDebitId});
}

std::unique_ptr<TDBList<TDebItmDView>> TDBClientDebItmD::GetRevokedByDebitIdV2(qint32 aDebitId) {
    return CallList<TDebItmDView>(DebItmDOps::kGetRevokedByDebitIdV2, {aDebitId});
}
