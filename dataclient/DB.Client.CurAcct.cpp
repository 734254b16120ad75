/*
 * Forwards the balance query to the engine with one Int32 argument and reads the answer as a
 * double; the op says only Scalar, so the template argument is what fixes the type.
 */
#include "DB.Client.CurAcct.h"

namespace CurAcctOps {

const TDBClientOp kGetEntityBalance{"GetEntityBalance", {{"aEntityId", TDBArgKind::Int32}}, TDBResultKind::Scalar, nullptr};

}  // namespace CurAcctOps

const TDBClientClass& TDBClientCurAcct::ClientClass() {
    static const TDBClientClass cls{"TDBClientCurAcct", "TSMCurAcct",
                                    {&CurAcctOps::kGetEntityBalance},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientCurAcct>()); }};
    return cls;
}

double TDBClientCurAcct::GetEntityBalance(qint32 aEntityId) {
    return CallScalar<double>(CurAcctOps::kGetEntityBalance, {aEntityId});
}
