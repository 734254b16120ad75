#pragma once
// What the category list and the video list share: the rows of the last
// load and their grid model (the framework's), the load job and the
// deletion run.

#include "DB.Proxy.h"
#include "Grid.DecorRows.h"
#include "Sys.TaskRunner.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace VideoLists {

using DecorRows::TDecorGridModel;
using DecorRows::TRows;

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
