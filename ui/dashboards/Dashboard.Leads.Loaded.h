#pragma once
// The rows of a dashboard list call of the leads screens, kept with the data
// client and the arena that decoded them.

#include "DB.Client.DashBoard.h"
#include "ViewModel.DashboardList.h"

#include <memory>

namespace LeadsDashboardRules {

template <typename TRow>
TDashboardLoaded LoadedOf(std::shared_ptr<TDBClientDashBoard> aClient, TDBOwnedList<TRow> aList) {
    struct TOwner {
        std::shared_ptr<TDBClientDashBoard> Client;
        TDBOwnedList<TRow> List;
    };
    auto owner = std::make_shared<TOwner>(TOwner{std::move(aClient), std::move(aList)});
    TDashboardLoaded loaded;
    if (owner->List)
        for (TRow* r : *owner->List) loaded.Rows << r;
    loaded.Owner = owner;
    return loaded;
}

}  // namespace LeadsDashboardRules
