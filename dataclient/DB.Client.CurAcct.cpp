#include "DB.Client.CurAcct.h"

namespace {

const TDBClientOp kGetEntityBalance{"GetEntityBalance", {{"aEntityId", TDBArgKind::Int32}}, TDBResultKind::Scalar, nullptr};

}  // namespace

const TDBClientClass& TDBClientCurAcct::ClientClass() {
    static const TDBClientClass cls{"TDBClientCurAcct", "TSMCurAcct",
                                    {&kGetEntityBalance},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientCurAcct>()); }};
    return cls;
}

double TDBClientCurAcct::GetEntityBalance(qint32 aEntityId) {
    return CallScalar<double>(kGetEntityBalance, {aEntityId});
}
