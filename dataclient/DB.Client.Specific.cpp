/*
 * Runs the class-profit query of the server class TSMSpecific through one operation record and one
 * typed method.
 */
#include "DB.Client.Specific.h"

namespace SpecificOps {

// CallerList goes with CallOwnedList in GetClassProfit, whose result is a TDBOwnedList rather than
// the unique_ptr to a TDBList used by other clients; change the two together.
const TDBClientOp kGetClassProfit{.Name = "GetClassProfit", .Params = {{"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aMemberId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TZ_ClassProfitView::StaticMeta};

}  // namespace SpecificOps

const TDBClientClass& TDBClientSpecific::ClientClass() {
    static const TDBClientClass k{"TDBClientSpecific", "TSMSpecific",
                                 {&SpecificOps::kGetClassProfit},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientSpecific>()); }};
    return k;
}

TDBOwnedList<TZ_ClassProfitView> TDBClientSpecific::GetClassProfit(TDateTime aBeginDate, TDateTime aEndDate, qint32 aMemberId) {
    return CallOwnedList<TZ_ClassProfitView>(SpecificOps::kGetClassProfit, {aBeginDate, aEndDate, aMemberId});
}
