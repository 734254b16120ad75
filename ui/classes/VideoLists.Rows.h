#pragma once
// What the category list and the video list share: the records of the last
// load with one wrapper each (the ticks live in the wrappers), the grid
// model over them, the load job and the deletion run.

#include "DB.Proxy.h"
#include "Grid.Model.h"
#include "Sys.TaskRunner.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace VideoLists {

// The records of one load, owned by their list.
template <typename TRecord, typename TDecorT>
struct TRows {
    // The data client the records were read by: it owns them.
    std::shared_ptr<void> Owner;
    std::shared_ptr<TDBList<TRecord>> Records;
    std::vector<std::unique_ptr<TDecorT>> Decors;

    // Shows a list read (or none): one wrapper per record.
    void Show(std::shared_ptr<TDBList<TRecord>> aList, std::shared_ptr<void> aOwner) {
        Decors.clear();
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

// Reads every record (in the server's order) on the "load" channel; aLoaded
// gets the list and the client that owns its records (none after a
// failure, with the error text).
template <typename TRecord, typename TClient>
void Load(TTaskRunner& aTasks,
          std::function<void(std::shared_ptr<TDBList<TRecord>> aList, std::shared_ptr<void> aOwner, const QString& aError)> aLoaded) {
    struct TRead {
        std::shared_ptr<TClient> Client;
        std::shared_ptr<TDBList<TRecord>> List;
    };
    aTasks.Run(
        QStringLiteral("load"),
        [] {
            TRead r;
            r.Client = std::make_shared<TClient>();
            r.List = std::shared_ptr<TDBList<TRecord>>(r.Client->GetAll().release());
            return r;
        },
        [aLoaded](TRead&& aRead) { aLoaded(std::move(aRead.List), std::move(aRead.Client), QString()); },
        [aLoaded](const QString& aText) { aLoaded(nullptr, nullptr, aText); });
}

// Deletes the records one by one, in the order given; the first refusal
// stops the run. aDone gets how many went and the refusal's text (empty
// text and fewer deleted: aRefused, the fallback).
template <typename TRecord, typename TClient>
void DeleteAll(TTaskRunner& aTasks, QList<qint64> aIds, const QString& aRefused,
               std::function<void(int aDeleted, const QString& aError)> aDone) {
    struct TRun {
        int Deleted = 0;
        QString Error;
    };
    aTasks.Run(
        QStringLiteral("delete"),
        [aIds, aRefused] {
            TRun run;
            TClient client;
            for (qint64 id : aIds) {
                TRecord bare;
                bare.SetId(id);
                const auto response = client.Delete(&bare);
                if (!response || !response->Success()) {
                    const QString text = response ? response->MessageX().trimmed() : QString();
                    run.Error = text.isEmpty() ? aRefused : response->MessageX();
                    break;
                }
                ++run.Deleted;
            }
            return run;
        },
        [aDone](TRun&& aRun) { aDone(aRun.Deleted, aRun.Error); },
        [aDone](const QString& aText) { aDone(-1, aText); });
}

}  // namespace VideoLists
