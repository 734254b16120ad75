#pragma once
// The view model every reference-table editor stands on: one record (a new
// one or one read again by its id), its observer wrapper for the members
// that have one, bound through a bind source, the required-column check and
// the two jobs, read and save-then-read-back, on the "load" and "save"
// channels. The typed part (TViewModelReferenceOf) says which record and
// data client; each member adds its own operations.

#include "Decor.h"
#include "Record.Jobs.h"
#include "Sys.Response.Test.h"
#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <functional>
#include <memory>

class TBindSource;
class TDBObject;

class TViewModelReferenceCRUD : public TViewModelBase {
    Q_OBJECT
public:
    using TDone = std::function<void(bool aOk, const QString& aMessage)>;
    using TFailed = std::function<void(const QString& aText)>;

    explicit TViewModelReferenceCRUD(QObject* aParent = nullptr);
    ~TViewModelReferenceCRUD() override;

    // The editor: told of every change (iObserver).
    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    iObserver* Observer() const { return FiObserver; }
    virtual TDBObject* Record() const = 0;
    // The wrapper of the record shown (nullptr: none, or a plain member).
    TDecor* Decor() const { return FDecor.get(); }
    TBindSource* BindSource() const { return FBind; }

    // A new record (id 0) of the member's defaults.
    virtual void NewRecord() = 0;
    // Reads the record again; aDone on the GUI thread once it shows.
    virtual void Load(qint64 aId, TDone aDone) = 0;
    // Saves a copy and, when the server took it, shows the stored record.
    virtual void SaveUpdateAndReload(TDone aDone, TFailed aFailed) = 0;

    // "Campos de preenchimento obrigatório: " and the missing columns.
    bool ValidateRequiredColunms(QString& aErrorInfo) const;
    // Passes the state on to the editor.
    void Update(TStateObj aStateObj);

signals:
    // Another record, or new values the widgets must show.
    void RecordChanged();

protected:
    // Before the record is replaced: the widgets let go of the wrapper.
    void Detach();
    // After: the new wrapper (none for the plain members), bound.
    void Attach(std::unique_ptr<TDecor> aDecor);
    // A change the view model made behind the wrapper.
    void Changed();

private:
    std::unique_ptr<TDecor> FDecor;
    TBindSource* FBind;
    iObserver* FiObserver = nullptr;
};

template <typename T, typename TClient>
class TViewModelReferenceOf : public TViewModelReferenceCRUD {
public:
    // How the record is read by its id and how it is sent (the members whose
    // client takes more than the record or the id say so).
    using TGet = RecordJobs::TGet<T, TClient>;
    using TSend = std::function<std::unique_ptr<TSysResponseTest>(TClient&, const T*)>;
    static TSend SendRecord() {
        return [](TClient& aClient, const T* aRecord) { return aClient.SaveUpdate(aRecord); };
    }

    TViewModelReferenceOf(QObject* aParent, QString aMissing, TGet aGet, TSend aSend)
        : TViewModelReferenceCRUD(aParent), FGet(std::move(aGet)), FSend(std::move(aSend)), FMissing(std::move(aMissing)) {}
    ~TViewModelReferenceOf() override { Detach(); }

    TDBObject* Record() const override { return FCopy.Record; }
    T* Typed() const { return FCopy.Record; }
    // Shows a copy (the editor never writes into the caller's record).
    void SetRecord(const T* aRecord) {
        if (aRecord) Show(CopyRecord(aRecord));
    }

    void Load(qint64 aId, TDone aDone) override {
        RecordJobs::Load<T, TClient>(
            Tasks(), aId, [this](TRecordCopy<T>&& aRead) { Show(std::move(aRead)); }, std::move(aDone), FMissing, FGet);
    }
    void SaveUpdateAndReload(TDone aDone, TFailed aFailed) override { Send(FSend, std::move(aDone), std::move(aFailed)); }

protected:
    // Sends a copy of the record through aSend; on success reads the stored
    // record back and shows it, then aDone gets the outcome and the server's
    // message; an exception goes to aFailed.
    void Send(TSend aSend, TDone aDone, TFailed aFailed) {
        if (!Typed()) return;
        struct TSaved {
            bool Success = false;
            QString Message;
            std::shared_ptr<TRecordCopy<T>> Stored;
        };
        auto sent = std::make_shared<TRecordCopy<T>>(CopyRecord(Typed()));
        Tasks().Run(
            QStringLiteral("save"),
            [sent, aSend, get = FGet] {
                TSaved s;
                TClient client;
                const auto response = aSend(client, sent->Record);
                s.Success = response && response->Success();
                s.Message = response ? response->MessageX() : QString();
                if (s.Success) s.Stored = std::make_shared<TRecordCopy<T>>(CopyRecord(get(client, IdArgument32(response->Id()))));
                return s;
            },
            [this, aDone](TSaved&& aSaved) {
                if (aSaved.Success && aSaved.Stored && aSaved.Stored->Record) Show(std::move(*aSaved.Stored));
                if (aDone) aDone(aSaved.Success, aSaved.Message);
            },
            [aFailed](const QString& aText) {
                if (aFailed) aFailed(aText);
            });
    }
    void Show(TRecordCopy<T>&& aCopy) {
        Detach();
        FCopy = std::move(aCopy);
        if (FCopy.Record) Prepare(FCopy.Record);
        Attach(FCopy.Record ? MakeDecor(FCopy.Record) : nullptr);
    }
    // A record about to be shown (read, stored or new).
    virtual void Prepare(T*) {}
    // The member's wrapper around a record (none by default).
    virtual std::unique_ptr<TDecor> MakeDecor(T*) { return nullptr; }

private:
    TGet FGet;
    TSend FSend;
    TRecordCopy<T> FCopy;
    QString FMissing;
};
