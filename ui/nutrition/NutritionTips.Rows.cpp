/*
 * Holds the small pieces the recommendation and tip lists share: link markup for ids, the tick-all
 * state of a header box, and the reading of a picked lookup row.
 */
#include "NutritionTips.Rows.h"

#include "DB.Schema.Views.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"

namespace NutritionTips {

QString IdLink(const QString& aPrefix, qint64 aId, const QString& aLinkColor) {
    // Prefix "R" and id 12 give the text "R12" with the bare "12" as its target. One arg() call
    // fills all the places, so a "%1" inside the prefix stays literal.
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3%1</font></a>")
        .arg(QString::number(aId), aLinkColor.toHtmlEscaped(), aPrefix.toHtmlEscaped());
}

QString LinkColor() { return TSysVarSettingsVantor::GetInstance().GridLinkColor(); }

void THeaderTick::Attach(TDataGrid* aGrid, std::function<void(bool)> aMarkAll) {
    FGrid = aGrid;
    // After the grid's own handler, which follows the box as drawn: the
    // list's flag decides.
    QObject::connect(aGrid->Header(), &TGridHeader::AllCheckedToggled, aGrid, [this, aMarkAll](int aField, bool) {
        FFlag = !FFlag;
        if (aMarkAll) aMarkAll(FFlag);
        if (FGrid) FGrid->Header()->SetAllChecked(aField, FFlag);
    });
}

void THeaderTick::Reloaded() {
    // Field 0 is the check column, and the box is set without calling aMarkAll.
    if (FGrid) FGrid->Header()->SetAllChecked(0, false);
}

std::optional<TPickedNutrio> PickedNutrio(const TDBObject* aObject) {
    if (const auto* e = dynamic_cast<const TEntityView*>(aObject)) return TPickedNutrio{e->Id(), e->Name()};
    return std::nullopt;
}

}  // namespace NutritionTips
