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
// How a record is read by its id (a client whose Get takes more than the id).
template <typename T, typename TClient>
using TGet = std::function<T*(TClient&, qint32)>;

// The client's plain Get(id).
template <typename T, typename TClient>
TGet<T, TClient> GetById() {
    return [](TClient& aClient, qint32 aId) { return aClient.Get(aId); };
}

// aShow gets the record read; aDone(false, aMissing) when the server has none.
template <typename T, typename TClient>
void Load(TTaskRunner& aTasks, qint64 aId, TShow<T> aShow, TDone aDone, const QString& aMissing, TGet<T, TClient> aGet) {
    aTasks.Run(
        QStringLiteral("load"),
        [aId, aGet] {
            TClient client;
            return std::make_shared<TRecordCopy<T>>(CopyRecord(aGet(client, IdArgument32(aId))));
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

template <typename T, typename TClient>
void Load(TTaskRunner& aTasks, qint64 aId, TShow<T> aShow, TDone aDone, const QString& aMissing) {
    Load<T, TClient>(aTasks, aId, std::move(aShow), std::move(aDone), aMissing, GetById<T, TClient>());
}

// Sends aSent (a copy made for the worker) through aSend(client, record)
// (a client whose SaveUpdate takes more than the record); on success aShow
// gets the stored record, then aDone the outcome and the server's message.
template <typename T, typename TClient, typename TSend>
void SaveWith(TTaskRunner& aTasks, std::shared_ptr<TRecordCopy<T>> aSent, TSend aSend, TShow<T> aShow, TDone aDone,
              TFailed aFailed, TGet<T, TClient> aGet) {
    struct TSaved {
        bool Success = false;
        QString Message;
        std::shared_ptr<TRecordCopy<T>> Stored;
    };
    aTasks.Run(
        QStringLiteral("save"),
        [aSent, aSend, aGet] {
            TSaved s;
            TClient client;
            const auto response = aSend(client, aSent->Record);
            s.Success = response && response->Success();
            s.Message = response ? response->MessageX() : QString();
            if (s.Success) s.Stored = std::make_shared<TRecordCopy<T>>(CopyRecord(aGet(client, IdArgument32(response->Id()))));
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

// The same through the client's plain SaveUpdate(record).
template <typename T, typename TClient>
void Save(TTaskRunner& aTasks, std::shared_ptr<TRecordCopy<T>> aSent, TShow<T> aShow, TDone aDone, TFailed aFailed,
          TGet<T, TClient> aGet) {
    SaveWith<T, TClient>(
        aTasks, std::move(aSent), [](TClient& aClient, const T* aRecord) { return aClient.SaveUpdate(aRecord); }, std::move(aShow),
        std::move(aDone), std::move(aFailed), std::move(aGet));
}

template <typename T, typename TClient>
void Save(TTaskRunner& aTasks, std::shared_ptr<TRecordCopy<T>> aSent, TShow<T> aShow, TDone aDone, TFailed aFailed) {
    Save<T, TClient>(aTasks, std::move(aSent), std::move(aShow), std::move(aDone), std::move(aFailed), GetById<T, TClient>());
}

}  // namespace RecordJobs
