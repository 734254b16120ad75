#pragma once
// What the lists of recommendations, standard recommendations, tips and
// recipes share: the records of one load with one wrapper each (the ticks
// live in the wrappers), a grid model over the wrappers with the check box
// in field 0, the "ID" link, the header box whose state each list keeps
// itself, and the nutritionist a lookup row stands for.

#include "DB.Proxy.h"
#include "Grid.Model.h"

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

// The records of one load, owned by their list.
template <typename TRecord, typename TDecorT>
struct TRows {
    // The data client the records were read by: it owns them.
    std::shared_ptr<void> Owner;
    std::shared_ptr<TDBList<TRecord>> Records;
    std::vector<std::unique_ptr<TDecorT>> Decors;

    void Show(std::shared_ptr<TDBList<TRecord>> aList, std::shared_ptr<void> aOwner) {
        Decors.clear();
        Records = std::move(aList);
        Owner = std::move(aOwner);
        if (!Records) return;
        for (TRecord* r : *Records) Decors.push_back(std::make_unique<TDecorT>(r, nullptr));
    }
    int Count() const { return int(Decors.size()); }
    int CountSelected() const {
        int n = 0;
        for (const auto& d : Decors) n += d->IsSelected() ? 1 : 0;
        return n;
    }
    // The first ticked row, -1 when none.
    int FirstSelected() const {
        for (size_t i = 0; i < Decors.size(); ++i)
            if (Decors[i]->IsSelected()) return int(i);
        return -1;
    }
    TRecord* At(int aRow) const { return aRow >= 0 && aRow < Count() ? Records->At(aRow) : nullptr; }
    void MarkAll(bool aMark) {
        for (auto& d : Decors) d->SetIsSelected(aMark);
    }
};

// A grid over the wrappers: the check box in field 0, the rest from aValue.
template <typename TDecorT>
class TDecorGridModel final : public TGridModel {
public:
    using TValue = std::function<QVariant(const TDecorT&, int aField)>;
    TDecorGridModel(QList<TGridField> aFields, const std::vector<std::unique_ptr<TDecorT>>* aRows, TValue aValue, QObject* aParent)
        : TGridModel(std::move(aFields), aParent), FRows(aRows), FValue(std::move(aValue)) {}
    int RowCount() const override { return int(FRows->size()); }
    QVariant Value(int aRow, int aField) const override {
        const TDecorT& d = *FRows->at(size_t(aRow));
        return aField == 0 ? QVariant(d.IsSelected()) : FValue(d, aField);
    }
    bool SetChecked(int aRow, int aField, bool aChecked) override {
        if (aField != 0 || aRow < 0 || aRow >= RowCount()) return false;
        FRows->at(size_t(aRow))->SetIsSelected(aChecked);
        return true;
    }

private:
    const std::vector<std::unique_ptr<TDecorT>>* FRows;
    TValue FValue;
};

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
