#pragma once
// The record an editor of the class catalogue holds: a new one (owned) or a
// copy of the one read from the server. Reads and saves are the framework's
// record jobs on the view model's runner ("load" and "save", which the
// editor's close cancels): the worker sends a copy of the record, never the
// one the screen edits, and the saved record is read again.

#include "Record.Jobs.h"

#include <QString>

#include <functional>
#include <memory>

namespace ClassCatalogue {

inline const QString kSaveChannel = QStringLiteral("save");
inline const QString kSaveError = QStringLiteral("Ocorreu um erro na gravação!");

template <typename TEntity, typename TClient>
class TCatalogueRecord {
public:
    // How a record is read (the client's own Get with its arguments).
    using TGet = RecordJobs::TGet<TEntity, TClient>;
    // The record changed (a read or a save's reload): the view model
    // rebinds before the previous one is freed.
    using TShow = std::function<void(TEntity*)>;

    TCatalogueRecord(TGet aGet, TShow aShow) : FGet(std::move(aGet)), FShow(std::move(aShow)) {}

    TEntity* Record() const { return FCopy.Record ? FCopy.Record : FOwned.get(); }

    // A new record, owned here.
    TEntity* SetNew(std::unique_ptr<TEntity> aRecord) {
        auto previous = std::move(FOwned);
        auto previousCopy = std::move(FCopy);
        FCopy = {};
        FOwned = std::move(aRecord);
        FShow(FOwned.get());
        return FOwned.get();
    }

    // aDone(ok, error text) on the GUI thread, after the record is shown.
    void Load(TTaskRunner& aTasks, qint64 aId, std::function<void(bool, const QString&)> aDone) {
        RecordJobs::Load<TEntity, TClient>(
            aTasks, aId, [this](TRecordCopy<TEntity>&& aRead) { Adopt(std::move(aRead)); }, std::move(aDone),
            QStringLiteral("O registo não existe no servidor."), FGet);
    }

    // Saves a copy of the record and reads the stored one again. aDone(success,
    // the server's message) on the GUI thread; aFailed(text) for an exception.
    void Save(TTaskRunner& aTasks, std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed) {
        const TEntity* record = Record();
        if (!record) return;
        RecordJobs::Save<TEntity, TClient>(
            aTasks, std::make_shared<TRecordCopy<TEntity>>(CopyRecord(record)),
            [this](TRecordCopy<TEntity>&& aStored) { Adopt(std::move(aStored)); }, std::move(aDone), std::move(aFailed), FGet);
    }

private:
    void Adopt(TRecordCopy<TEntity>&& aRead) {
        // The previous record lives until the new one is bound.
        auto previous = std::move(FOwned);
        auto previousCopy = std::move(FCopy);
        FCopy = std::move(aRead);
        FShow(FCopy.Record);
    }

    TGet FGet;
    TShow FShow;
    TRecordCopy<TEntity> FCopy;
    std::unique_ptr<TEntity> FOwned;
};

}  // namespace ClassCatalogue
