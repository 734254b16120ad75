#include "iClubContractsTab.h"

namespace {
ClubContractsTab::TMaker& ClubContractsTabMaker() {
    static ClubContractsTab::TMaker maker;
    return maker;
}
}  // namespace

namespace ClubContractsTab {
void SetMaker(TMaker aMaker) { ClubContractsTabMaker() = std::move(aMaker); }
bool HasMaker() { return bool(ClubContractsTabMaker()); }
iClubContractsTab* Make(QWidget* aParent, qint32 aClubId) {
    return ClubContractsTabMaker() ? ClubContractsTabMaker()(aParent, aClubId) : nullptr;
}
}  // namespace ClubContractsTab
