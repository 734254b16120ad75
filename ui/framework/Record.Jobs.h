#pragma once
// The two jobs of a small record editor's view model, for any record class
// and its data client: read the record again by its id, and save it then
// read the stored record back. Both work on copies (the editor's record is
// never touched by a worker) and hand the copy read to the caller on the
// GUI thread, on the runner's "load" and "save" channels.

#include "Record.Copy.h"
#include "Sys.TaskRunner.h"

#include <QString>

#include <functional>
#include <memory>

namespace RecordJobs {

template <typename T>
using TShow = std::function<void(TRecordCopy<T>&&)>;
using TDone = std::function<void(bool aOk, const QString& aMessage)>;
using TFailed = std::function<void(const QString& aText)>;

// aShow gets the record read; aDone(false, aMissing) when the server has none.
template <typename T, typename TClient>
void Load(TTaskRunner& aTasks, qint64 aId, TShow<T> aShow, TDone aDone, const QString& aMissing) {
    aTasks.Run(
        QStringLiteral("load"),
        [aId] {
            TClient client;
            return std::make_shared<TRecordCopy<T>>(CopyRecord(client.Get(IdArgument32(aId))));
        },
        [aShow, aDone, aMissing](std::shared_ptr<TRecordCopy<T>>&& aRead) {
            const bool found = aRead && aRead->Record;
            if (found && aShow) aShow(std::move(*aRead));
            if (aDone) aDone(found, found ? QString() : aMissing);
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(false, aText);
        });
}

// Sends aSent (a copy made for the worker); on success aShow gets the
// stored record, then aDone the outcome and the server's message.
template <typename T, typename TClient>
void Save(TTaskRunner& aTasks, std::shared_ptr<TRecordCopy<T>> aSent, TShow<T> aShow, TDone aDone, TFailed aFailed) {
    struct TSaved {
        bool Success = false;
        QString Message;
        std::shared_ptr<TRecordCopy<T>> Stored;
    };
    aTasks.Run(
        QStringLiteral("save"),
        [aSent] {
            TSaved s;
            TClient client;
            const auto response = client.SaveUpdate(aSent->Record);
            s.Success = response && response->Success();
            s.Message = response ? response->MessageX() : QString();
            if (s.Success) s.Stored = std::make_shared<TRecordCopy<T>>(CopyRecord(client.Get(IdArgument32(response->Id()))));
            return s;
        },
        [aShow, aDone](TSaved&& aSaved) {
            if (aSaved.Success && aSaved.Stored && aSaved.Stored->Record && aShow) aShow(std::move(*aSaved.Stored));
            if (aDone) aDone(aSaved.Success, aSaved.Message);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

}  // namespace RecordJobs
