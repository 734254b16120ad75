#pragma once
// The jobs of a view model that shows one member's records (a history of
// assessments, questionnaires, diaries): read the member's records, and send
// one record (save, save with notice, delete) then read the member's records
// again. The worker gets a copy of the record, never the one the screen
// edits; the set read is applied on the GUI thread before the outcome is
// told, so a screen that reacts to the outcome already sees the new list.
//
//   MemberJobs::Send<TFaQuest, TDBClientFaQuest, TFaQuestLoaded>(
//       Tasks(), SaveChannel, record, memberId,
//       MemberJobs::SaveUpdate<TFaQuest, TDBClientFaQuest>(),
//       MemberJobs::FetchWith<TFaQuest, TDBClientFaQuest, TFaQuestLoaded>(
//           [](TDBClientFaQuest& c, qint32 m) { return c.GetAllByMember(m); }),
//       [this](auto&& aLoaded) { ApplyLoaded(std::move(aLoaded)); },
//       [this](bool aOk, const QString& aMessage) { emit Saved(aOk, aMessage); },
//       [this](const QString& aText) { emit Saved(false, aText); });

#include "DB.Proxy.h"
#include "Record.Copy.h"
#include "Sys.Response.Test.h"
#include "Sys.TaskRunner.h"

#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace MemberJobs {

// A member's records as a worker read them: the client that owns them and
// the list, in the server's order.
template <typename T, typename TClient>
struct TRecords {
    std::unique_ptr<TClient> Client;
    std::unique_ptr<TDBList<T>> List;
};

// Runs on a worker: reads the member's records.
template <typename TLoaded>
using TFetch = std::function<std::shared_ptr<TLoaded>(qint64 aMemberId)>;
// GUI thread: takes over the set read.
template <typename TLoaded>
using TApply = std::function<void(std::shared_ptr<TLoaded>&&)>;
// GUI thread: the outcome and the server's message.
using TDone = std::function<void(bool aOk, const QString& aMessage)>;
// GUI thread: the call failed (no answer, an exception): the mapped text.
using TFailed = std::function<void(const QString& aText)>;
// Runs on a worker: the server call made with the worker's copy.
template <typename T, typename TClient>
using TSend = std::function<std::unique_ptr<TSysResponseTest>(TClient&, const T*)>;

// A fetch for a loaded set shaped like TRecords: a client of its own and the
// list aRead gets from it (the id as a 32-bit argument: one out of range
// fails the job, it is never cut).
template <typename T, typename TClient, typename TLoaded = TRecords<T, TClient>>
TFetch<TLoaded> FetchWith(std::function<std::unique_ptr<TDBList<T>>(TClient&, qint32)> aRead) {
    return [aRead](qint64 aMemberId) {
        auto l = std::make_shared<TLoaded>();
        l->Client = std::make_unique<TClient>();
        l->List = aRead(*l->Client, IdArgument32(aMemberId));
        return l;
    };
}

// The client's SaveUpdate(record).
template <typename T, typename TClient>
TSend<T, TClient> SaveUpdate() {
    return [](TClient& aClient, const T* aRecord) { return aClient.SaveUpdate(aRecord); };
}

// The client's SaveUpdate(record, notify): the member is told of the record.
template <typename T, typename TClient>
TSend<T, TClient> SaveUpdate(bool aSendNotify) {
    return [aSendNotify](TClient& aClient, const T* aRecord) { return aClient.SaveUpdate(aRecord, aSendNotify); };
}

// The client's Delete(record).
template <typename T, typename TClient>
TSend<T, TClient> Delete() {
    return [](TClient& aClient, const T* aRecord) { return aClient.Delete(aRecord); };
}

// Reads the member's records: aApply takes them, then aDone(true); a failure
// goes to aDone(false, text) and nothing is applied.
template <typename TLoaded>
void Load(TTaskRunner& aTasks, const QString& aChannel, qint64 aMemberId, TFetch<TLoaded> aFetch,
          TApply<TLoaded> aApply, TDone aDone) {
    aTasks.Run(
        aChannel, [aMemberId, aFetch] { return aFetch(aMemberId); },
        [aApply, aDone](std::shared_ptr<TLoaded>&& aLoaded) {
            if (aApply) aApply(std::move(aLoaded));
            if (aDone) aDone(true, QString());
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(false, aText);
        });
}

// Sends a copy of aRecord with aSend. When the server says it succeeded the
// worker reads the member's records again and aApply takes them on the GUI
// thread; then aDone(success, the server's message), refusals included.
// A failed call (an exception, no answer) goes to aFailed only.
template <typename T, typename TClient, typename TLoaded>
void Send(TTaskRunner& aTasks, const QString& aChannel, const T* aRecord, qint64 aMemberId, TSend<T, TClient> aSend,
          TFetch<TLoaded> aFetch, TApply<TLoaded> aApply, TDone aDone, TFailed aFailed) {
    struct TSent {
        bool Success = false;
        QString Message;
        std::shared_ptr<TLoaded> Reloaded;
    };
    auto sent = std::make_shared<TRecordCopy<T>>(CopyRecord(aRecord));
    aTasks.Run(
        aChannel,
        [sent, aMemberId, aSend, aFetch] {
            TSent s;
            TClient client;
            const auto response = aSend(client, sent->Record);
            s.Success = response && response->Success();
            s.Message = response ? response->MessageX() : QString();
            if (s.Success) s.Reloaded = aFetch(aMemberId);
            return s;
        },
        [aApply, aDone](TSent&& aResult) {
            if (aResult.Success && aApply) aApply(std::move(aResult.Reloaded));
            if (aDone) aDone(aResult.Success, aResult.Message);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

}  // namespace MemberJobs
