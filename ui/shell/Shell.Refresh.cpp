/*
 * Answers, for one open screen and one changed record, which reload that screen should do. A
 * constant table of rules is scanned from the top, and the first one that fits is combined with
 * the caller's search details into a TListRefresh. Nothing is reloaded here and no state is kept
 * between calls.
 */
#include "Shell.Refresh.h"

namespace {

using TAction = TListRefresh::TAction;

// A screen that lists several kinds of record has a row for each: TFrameNutFeedSearch has
// TNutFeedTip on tab 0 and TNutFeedRecipe on tab 1.
struct TRule {
    const char* Screen;
    const char* TableName;  // nullptr: any table (the screen reads the notice)
    TAction Action;
    // The tab whose list the rule is about, or -1 where the rule names none.
    int TabIndex;
};

// In the order they are tried; the first match wins.
const TRule kRules[] = {
    {"TFrameGenericSearchV2", nullptr, TAction::Notice, -1},
    {"TFrameGenericEntitySearch", nullptr, TAction::Notice, -1},
    {"TFrameDebitSearch", "TDebit", TAction::Reload, -1},
    {"TFrameDocumenSearch", "TDocumen", TAction::Reload, -1},
    {"TFrameWktSearch", "TWkt", TAction::Reload, -1},
    {"TFrameMessageCenter", "TProspecView", TAction::Reload, -1},
    {"TFrameProspecSearchV2", "TProspecView", TAction::ReloadEmpty, -1},
    {"TFrameMemberSearch", "TMemberView", TAction::ReloadEmpty, -1},
    {"TFrameOthProdAndPerProdSearch", "TPerProd", TAction::ReloadEmpty, -1},
    {"TFrameOthProdAndPerProdSearch", "TOthProd", TAction::ReloadEmpty, -1},
    {"TFrameWktPMbrSearch", "TWktPMbr", TAction::ReloadFiltered, -1},
    {"TFrameFAsstSearch", "TFAsst", TAction::ReloadFiltered, -1},
    {"TFrameTrainerMemberWallet", "TTrainerMemberWalletView", TAction::Reload, -1},
    {"TFrameNutritionModelSearch", "TNutTStd", TAction::Reload, 1},
    {"TFrameNutritionModelSearch", "TNutMTyp", TAction::Reload, 2},
    {"TFrameNutritionModelSearch", "TNutPStd", TAction::Reload, 0},
    {"TFrameNutrioMemberWallet", "TNutrioMemberWalletView", TAction::Reload, -1},
    {"TFrameNutPMbrSearch", "TNutPMbr", TAction::ReloadFiltered, -1},
    {"TFrameNutAsstSearch", "TNutAsst", TAction::ReloadFiltered, -1},
    {"TFrameNutFeedSearch", "TNutFeedTip", TAction::Reload, 0},
    {"TFrameNutFeedSearch", "TNutFeedRecipe", TAction::Reload, 1},
    {"TFrameSupplieDocSearch", "TSupplieInvoice", TAction::Reload, -1},
    {"TFrameProdGTGprSearch", "TProdGT", TAction::Reload, 0},
    {"TFrameProdGTGprSearch", "TProdGrp", TAction::Reload, 1},
    // Reloaded without asking for the tax authority's access again.
    {"TFrameDocumentATSeriesSearch", "TDocAtSeries", TAction::Reload, -1},
    {"TFrameCronSearchV2", "TCron", TAction::Reload, -1},
    {"TFrameCronSearch", "TCron", TAction::Reload, -1},
};

}  // namespace

std::optional<TListRefresh> TShellRefresh::RefreshFor(const QString& aScreen, TSearchType aSearchType, int aId,
                                                      const QString& aTableName, TSearchUpdateType aUpdateType,
                                                      int aSearchColumn) {
    // TFrameNutritionModelSearch with "TNutPStd" passes over its rows for TNutTStd and TNutMTyp
    // and stops at the third: Reload on tab 0.
    for (const TRule& rule : kRules) {
        if (aScreen != QLatin1String(rule.Screen)) continue;
        // The null test has to come first, as a null name stands for any table. Such a row would
        // hide later rows of the same screen.
        if (rule.TableName && aTableName != QLatin1String(rule.TableName)) continue;
        TListRefresh r;
        r.Action = rule.Action;
        r.TabIndex = rule.TabIndex;
        // The caller's column is passed on for the member search alone; every other screen gets 0.
        r.SearchColumn = aScreen == QLatin1String("TFrameMemberSearch") ? aSearchColumn : 0;
        r.SearchType = aSearchType;
        r.Id = aId;
        r.TableName = aTableName;
        r.UpdateType = aUpdateType;
        return r;
    }
    // Reached by an unknown screen and by a known one that does not list the record, such as
    // TFrameWktSearch with "TDebit".
    return std::nullopt;
}
