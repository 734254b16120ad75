#pragma once
// What the running program still shows as a placeholder: screens the
// factory cannot build, host tabs and callbacks whose maker nobody
// installed. Each place that hands out screens or hosts another area's frame
// adds a reporter that reads its own registrations, so the list cannot
// drift from what a user reaches. `Vantor --unbuilt` prints it.

#include <QList>
#include <QString>

#include <functional>

struct TUnbuiltPlace {
    // The screen, frame class, tab or callback that lands on a placeholder.
    QString Name;
    // Where a user reaches it ("Menu > Vendas > Faturação", "Ficha de cliente: separador Quotas").
    QString ReachedFrom;
    bool operator==(const TUnbuiltPlace&) const = default;
};

namespace TUnbuilt {

using TReporter = std::function<QList<TUnbuiltPlace>()>;

// A second reporter of the same source replaces the first.
void AddReporter(const QString& aSource, TReporter aReporter);
QStringList Sources();
// Every reporter's places, sorted by name then by where, without duplicates.
QList<TUnbuiltPlace> Collect();
// One line a place: "<name>\t<reached from>".
QStringList Lines(const QList<TUnbuiltPlace>& aPlaces);

}  // namespace TUnbuilt
