#pragma once
// What the lists of recommendations, standard recommendations, tips and
// recipes share: the rows of one load and their grid model (the
// framework's), the "ID" link, the header box whose state each list keeps
// itself, and the nutritionist a lookup row stands for.

#include "DB.Proxy.h"
#include "Grid.DecorRows.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TDBObject;
class TDataGrid;

namespace NutritionTips {

// The nutritionist filter's "every one" and "none".
constexpr qint64 kAllNutrio = -9999999;
constexpr qint64 kNoNutrio = -9999997;
inline QString AllNutrioText() { return QStringLiteral("Todos"); }
inline QString NoNutrioText() { return QStringLiteral("Sem nutricionista"); }

using DecorRows::TDecorGridModel;
using DecorRows::TRows;

// The row link of the "ID" column: the prefix and the id, in the link colour.
QString IdLink(const QString& aPrefix, qint64 aId, const QString& aLinkColor);
// The settings' link colour.
QString LinkColor();

// The header box over a list's check column. The list keeps its own flag:
// a click marks every row with the opposite of the flag and flips it; a
// reload shows the box unticked and leaves the flag as it was.
class THeaderTick {
public:
    // aMarkAll marks (or clears) every row of the list.
    void Attach(TDataGrid* aGrid, std::function<void(bool aMark)> aMarkAll);
    // After a reload: the box unticked, the flag kept.
    void Reloaded();
    bool Flag() const { return FFlag; }

private:
    QPointer<TDataGrid> FGrid;
    bool FFlag = false;
};

// The nutritionist a lookup row stands for (a nutritionist, or one of the
// extra rows "Todos" and "Sem nutricionista"): its id and name.
struct TPickedNutrio {
    qint64 Id = 0;
    QString Name;
};
std::optional<TPickedNutrio> PickedNutrio(const TDBObject* aObject);

}  // namespace NutritionTips
