#include "Screen.Unbuilt.h"

#include <QMap>

#include <algorithm>

namespace {
QMap<QString, TUnbuilt::TReporter>& reporters() {
    static QMap<QString, TUnbuilt::TReporter> map;
    return map;
}
}  // namespace

void TUnbuilt::AddReporter(const QString& aSource, TReporter aReporter) {
    if (aSource.isEmpty() || !aReporter) return;
    reporters().insert(aSource, std::move(aReporter));
}

QStringList TUnbuilt::Sources() { return reporters().keys(); }

QList<TUnbuiltPlace> TUnbuilt::Collect() {
    QList<TUnbuiltPlace> all;
    for (const TReporter& r : std::as_const(reporters())) all += r();
    std::sort(all.begin(), all.end(), [](const TUnbuiltPlace& a, const TUnbuiltPlace& b) {
        return a.Name != b.Name ? a.Name < b.Name : a.ReachedFrom < b.ReachedFrom;
    });
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

QStringList TUnbuilt::Lines(const QList<TUnbuiltPlace>& aPlaces) {
    QStringList lines;
    lines.reserve(aPlaces.size());
    for (const TUnbuiltPlace& p : aPlaces) lines << p.Name + QLatin1Char('\t') + p.ReachedFrom;
    return lines;
}
