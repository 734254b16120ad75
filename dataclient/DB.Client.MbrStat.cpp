#include "DB.Client.MbrStat.h"

namespace MbrStatOps {

const TDBClientOp kGetAllStatus{"GetAllStatus", {{"aMemberId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}},
                                TDBResultKind::List, &TMbrStat::StaticMeta};

}  // namespace MbrStatOps

const TDBClientClass& TDBClientMbrStat::ClientClass() {
    static const TDBClientClass k{"TDBClientMbrStat", "TSMMbrStat", {&MbrStatOps::kGetAllStatus},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientMbrStat>()); }};
    return k;
}

std::unique_ptr<TDBList<TMbrStat>> TDBClientMbrStat::GetAllStatus(qint32 aMemberId, bool aDetailed) {
    return CallList<TMbrStat>(MbrStatOps::kGetAllStatus, {aMemberId, aDetailed});
}
