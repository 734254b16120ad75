/*
 * Starts an automation rule on the server, with or without a reference date. Execute waits up to
 * 7200000 ms, which is two hours, and drops the answer, while ExecuteWithRefDate returns it.
 */
#include "DB.Client.TriggerX.h"

namespace TriggerXOps {

// A rule may run for a long time.
const TDBClientOp kExecute{.Name = "Execute", .Params = {{"aCronId", TDBArgKind::Int32}}, .Result = TDBResultKind::Scalar, .ResultClass = nullptr, .TimeoutMs = 7200000, .Body = [](TDBClient& c, const std::vector<TDBClientValue>& a) { return DBResultOf(TDBClientValue(DBClientAs<TDBClientTriggerX>(c).Execute(DBArg<qint32>(a, 0)))); }};
// Sets no TimeoutMs, so the two-hour limit of kExecute does not extend to this variant.
const TDBClientOp kExecuteWithRefDate{.Name = "ExecuteWithRefDate", .Params = {{"aCronId", TDBArgKind::Int32}, {"aRefDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::Scalar, .ResultClass = nullptr};

}  // namespace TriggerXOps

const TDBClientClass& TDBClientTriggerX::ClientClass() {
    static const TDBClientClass k{"TDBClientTriggerX", "TSMTriggerX",
                                 {&TriggerXOps::kExecute, &TriggerXOps::kExecuteWithRefDate},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientTriggerX>()); }};
    return k;
}

bool TDBClientTriggerX::ExecuteWithRefDate(qint32 aCronId, TDateTime aRefDate) {
    return CallScalar<bool>(TriggerXOps::kExecuteWithRefDate, {aCronId, aRefDate});
}

bool TDBClientTriggerX::Execute(qint32 aCronId) {
    (void)CallScalar<bool>(TriggerXOps::kExecute, {aCronId});
    // Reaching this line means the call came back; a false from the server is not passed on.
    return true;
}
