/*
 * Shows one booking figure as a coloured tile and opens a detail frame when the tile is chosen. A
 * refresh stores the filter record and writes the count for the tile's kind. A click narrows that
 * stored record by kind and hands it to one of two callbacks, so the record must be set before the
 * first click.
 */
#include "Frame.GroupClasses.HeaderResume.Dashboard.h"

#include "Dashboard.Classes.Rules.h"
#include "Dashboard.Kit.h"
#include "Sys.TaskRunner.h"
#include "Ui.Style.h"
#include "ViewModel.DashboardCenter.GroupClasses.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kGroupClassesBlockTile = 5;
}

TFrameGroupClassesHeaderResumeDashboard::TFrameGroupClassesHeaderResumeDashboard(QWidget* aParent, TOpen aBookings, TOpen aNotes,
                                                                                 const TFrameFilterParams& aFrameFilterParams,
                                                                                 const TGroupClassesCounts* aCounts, int aKind)
    : TfrFrame(aParent), FShowBookings(std::move(aBookings)), FShowNotes(std::move(aNotes)), FKind(aKind) {
    setObjectName(QStringLiteral("frmGroupClassesHeaderResume%1").arg(aKind));
    const ClassesRules::TTileLook look = ClassesRules::TileLook(aKind);
    TDashboardTile::TLook colours{TAppStyle::ColorOf(look.Text), TAppStyle::ColorOf(look.Fill), QString()};
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The title starts empty for counting tiles and is filled by RefeshFrame. The block tile gets
    // its fixed word here.
    FTile = new TDashboardTile(this, aKind == kGroupClassesBlockTile ? QStringLiteral("Bloqueados") : QString(), look.Caption, colours, false);
    FTile->lblTitle()->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 20px;"));
    layout->addWidget(FTile);
    connect(FTile, &TDashboardTile::Chosen, this, [this](bool) { MoreClick(); });
    // Null counts only store the record, so a counting tile stays blank until its first refresh.
    if (aCounts) RefeshFrame(aFrameFilterParams, *aCounts);
    else FFrameFilterParamsGlobalUnit = aFrameFilterParams;
}

void TFrameGroupClassesHeaderResumeDashboard::RefeshFrame(const TFrameFilterParams& aFrameFilterParams, const TGroupClassesCounts& aCounts) {
    FFrameFilterParamsGlobalUnit = aFrameFilterParams;
    if (FKind != kGroupClassesBlockTile) FTile->lblTitle()->setText(QString::number(aCounts.OfKind(FKind)));
}

QString TFrameGroupClassesHeaderResumeDashboard::ValueText() const { return FTile->lblTitle()->text(); }

void TFrameGroupClassesHeaderResumeDashboard::MoreClick() {
    try {
        // The narrowed record replaces the stored one, so a second click starts from it until
        // RefeshFrame brings a new one.
        FFrameFilterParamsGlobalUnit = ClassesRules::TileRecord(FFrameFilterParamsGlobalUnit, FKind);
        const TOpen& open = FKind == kGroupClassesBlockTile ? FShowNotes : FShowBookings;
        // An empty callback makes the click do nothing. Exceptions from it end in a message, as
        // they must not pass through Qt's signal delivery.
        if (open) open(FFrameFilterParamsGlobalUnit);
    } catch (const std::exception& e) {
        ShowBaseInfoMessage(TTaskRunner::ErrorText(e));
    }
}
