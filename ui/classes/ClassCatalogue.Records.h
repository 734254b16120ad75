#pragma once
// The record an editor of the class catalogue holds: a new one (owned) or
// one read from the server (held with the client that decoded it). Reads
// and saves run as jobs of the view model's runner on the "load" and "save"
// channels, so the editor's close cancels them; the worker sends a copy of
// the record, never the one the screen edits, and the saved record is read
// again. Ids go to the server as 32-bit arguments only when they fit.

#include "DB.JsonSerializer.h"
#include "Sys.Exceptions.h"
#include "Sys.Response.Test.h"
#include "Sys.TaskRunner.h"

#include <QString>

#include <functional>
#include <limits>
#include <memory>

namespace ClassCatalogue {

inline const QString kLoadChannel = QStringLiteral("load");
inline const QString kSaveChannel = QStringLiteral("save");
inline const QString kSaveError = QStringLiteral("Ocorreu um erro na gravação!");

// The id as a 32-bit argument; one out of that range is refused, never cut.
inline qint32 IdArgument(qint64 aId) {
    if (aId < std::numeric_limits<qint32>::min() || aId > std::numeric_limits<qint32>::max())
        throw ESysError(QStringLiteral("O identificador %1 não pode ser pedido ao servidor.").arg(aId));
    return qint32(aId);
}

template <typename TEntity, typename TClient>
class TCatalogueRecord {
public:
    // How a record is read (the client's own Get with its arguments).
    using TGet = std::function<TEntity*(TClient&, qint32)>;
    // The record changed (a read or a save's reload): the view model
    // rebinds before the previous one is freed.
    using TShow = std::function<void(TEntity*)>;

    TCatalogueRecord(TGet aGet, TShow aShow) : FGet(std::move(aGet)), FShow(std::move(aShow)) {}

    TEntity* Record() const { return FRecord; }

    // A new record, owned here.
    TEntity* SetNew(std::unique_ptr<TEntity> aRecord) {
        auto previous = std::move(FOwned);
        auto previousClient = std::move(FClient);
        FOwned = std::move(aRecord);
        FRecord = FOwned.get();
        FShow(FRecord);
        return FRecord;
    }

    // aDone(ok, error text) on the GUI thread, after the record is shown.
    void Load(TTaskRunner& aTasks, qint64 aId, std::function<void(bool, const QString&)> aDone) {
        TGet get = FGet;
        aTasks.Run(
            kLoadChannel,
            [get, aId] {
                TRead r;
                r.Client = std::make_shared<TClient>();
                r.Record = get(*r.Client, IdArgument(aId));
                if (!r.Record) throw ESysError(QStringLiteral("O registo não existe no servidor."));
                return r;
            },
            [this, aDone](TRead&& r) {
                Adopt(std::move(r));
                if (aDone) aDone(true, QString());
            },
            [aDone](const QString& aText) {
                if (aDone) aDone(false, aText);
            });
    }

    // Saves a copy of the record and reads the stored one again. aDone(success,
    // the server's message) on the GUI thread; aFailed(text) for an exception.
    void Save(TTaskRunner& aTasks, std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed) {
        if (!FRecord) return;
        auto owner = std::make_shared<TDBJsonSerializer>(true);
        const auto* copy = static_cast<const TEntity*>(owner->FromJson(owner->ToJson(FRecord), FRecord->ClassMeta()));
        TGet get = FGet;
        aTasks.Run(
            kSaveChannel,
            [owner, copy, get] {
                TRead r;
                r.Client = std::make_shared<TClient>();
                const std::unique_ptr<TSysResponseTest> answer = r.Client->SaveUpdate(copy);
                if (!answer) throw ESysError(kSaveError);
                r.Success = answer->Success();
                r.Message = answer->MessageX();
                if (r.Success) {
                    r.Record = get(*r.Client, IdArgument(answer->Id()));
                    if (!r.Record) throw ESysError(QStringLiteral("O registo gravado não foi encontrado."));
                }
                return r;
            },
            [this, aDone](TRead&& r) {
                const bool ok = r.Success;
                const QString message = r.Message;
                if (ok) Adopt(std::move(r));
                if (aDone) aDone(ok, message);
            },
            [aFailed](const QString& aText) {
                if (aFailed) aFailed(aText);
            });
    }

private:
    struct TRead {
        std::shared_ptr<TClient> Client;
        TEntity* Record = nullptr;
        bool Success = true;
        QString Message;
    };
    void Adopt(TRead&& r) {
        // The previous record lives until the new one is bound.
        auto previous = std::move(FOwned);
        auto previousClient = std::move(FClient);
        FClient = std::move(r.Client);
        FRecord = r.Record;
        FShow(FRecord);
    }

    TGet FGet;
    TShow FShow;
    std::shared_ptr<TClient> FClient;
    std::unique_ptr<TEntity> FOwned;
    TEntity* FRecord = nullptr;
};

}  // namespace ClassCatalogue
