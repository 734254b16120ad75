#pragma once
// The records of one load with one wrapper each (the ticks live in the
// wrappers), and a grid model over the wrappers with the check box in
// field 0: what the lists with ticked rows share.

#include "DB.Proxy.h"
#include "Grid.Model.h"

#include <QList>

#include <functional>
#include <memory>
#include <vector>

namespace DecorRows {

// The records of one load, owned by their list.
template <typename TRecord, typename TDecorT>
struct TRows {
    // The data client the records were read by: it owns them.
    std::shared_ptr<void> Owner;
    std::shared_ptr<TDBList<TRecord>> Records;
    std::vector<std::unique_ptr<TDecorT>> Decors;

    // Shows a list read (or none): one wrapper per record.
    void Show(std::shared_ptr<TDBList<TRecord>> aList, std::shared_ptr<void> aOwner) {
        Records = std::move(aList);
        Owner = std::move(aOwner);
        Wrap();
    }
    void Wrap() {
        Decors.clear();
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
    // The ticked records' ids, in list order, as they are now.
    QList<qint64> SelectedIds() const {
        QList<qint64> ids;
        for (size_t i = 0; i < Decors.size(); ++i)
            if (Decors[i]->IsSelected()) ids << Records->At(qsizetype(i))->Id();
        return ids;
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

}  // namespace DecorRows
