#include "DB.Client.Specific.h"

namespace {

const TDBClientOp kGetClassProfit{.Name = "GetClassProfit", .Params = {{"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aMemberId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TZ_ClassProfitView::StaticMeta};

}  // namespace

const TDBClientClass& TDBClientSpecific::ClientClass() {
    static const TDBClientClass k{"TDBClientSpecific", "TSMSpecific",
                                 {&kGetClassProfit},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientSpecific>()); }};
    return k;
}

TDBOwnedList<TZ_ClassProfitView> TDBClientSpecific::GetClassProfit(TDateTime aBeginDate, TDateTime aEndDate, qint32 aMemberId) {
    return CallOwnedList<TZ_ClassProfitView>(kGetClassProfit, {aBeginDate, aEndDate, aMemberId});
}
