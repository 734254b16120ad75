/*
 * Holds the record behind each document editor and runs its reading and saving as background jobs,
 * next to the table of traits in which the editors differ. TViewModelDocRecordCRUD does the work
 * with three functions given by the derived class: read by id, save, and make new. New, loaded and
 * saved records all pass through Show, which swaps the record together with the object that owns
 * it and then emits RecordChanged. The job names "load" and "save" tie the starting methods to
 * IsLoading, CancelLoad and IsSaving, so they must stay the same in both places.
 */
#include "ViewModel.DocSett.CRUD.h"

#include "DB.Json.Serializer.h"
#include "DB.Client.DocSct.h"
#include "DB.Client.InvSeCu.h"
#include "DB.Client.InvSeSu.h"
#include "DB.Client.PaySeCu.h"
#include "DB.Client.PaySeSu.h"
#include "DB.Schema.h"
#include "DocSettDecor.h"
#include "ViewModel.DocSett.h"
#include "Sys.Validation.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.ChooseDocSettAndDocSct.h"

// ---------------------------------------------------------------- the editors' differences

const TDocEditorTraits& TDocEditorTraits::DocSct() {
    // Built once on the first call and shared from then on, so callers may keep the reference. A
    // field the lambda does not set keeps the default from the struct.
    static const TDocEditorTraits t = [] {
        TDocEditorTraits e;
        e.Screen = QStringLiteral("TFrameDocSctCRUD");
        e.ClassName = QStringLiteral("TDocSct");
        e.Title = QStringLiteral("Setor");
        e.NewTitle = QStringLiteral("Novo setor");
        // Two tabs make a new series a wizard; the other four editors have one tab each.
        e.Tabs = {QStringLiteral("Detalhe"), QStringLiteral("Documentos")};
        e.Checks = {QStringLiteral("Record"), QStringLiteral("DocSct")};
        e.EditSwitchesToModified = false;
        e.SaveException = TSaveException::ErrorPopup;
        return e;
    }();
    return t;
}

const TDocEditorTraits& TDocEditorTraits::InvSeCu() {
    static const TDocEditorTraits t = [] {
        TDocEditorTraits e;
        e.Screen = QStringLiteral("TFrameInvSeCuCRUD");
        e.ClassName = QStringLiteral("TInvSeCu");
        e.Title = QStringLiteral("Doc. de Venda");
        e.NewTitle = QStringLiteral("Novo documento de venda");
        e.Tabs = {QStringLiteral("Detalhe")};
        e.Checks = {QStringLiteral("Record"), QStringLiteral("DocSett"), QStringLiteral("InvSeCu"), QStringLiteral("InvSett")};
        return e;
    }();
    return t;
}

const TDocEditorTraits& TDocEditorTraits::InvSeSu() {
    static const TDocEditorTraits t = [] {
        TDocEditorTraits e;
        e.Screen = QStringLiteral("TFrameInvSeSuCRUD");
        e.ClassName = QStringLiteral("TInvSeSu");
        e.Title = QStringLiteral("Doc. de Compra");
        e.NewTitle = QStringLiteral("Novo documento de compra");
        e.Tabs = {QStringLiteral("Detalhe")};
        e.Checks = {QStringLiteral("Record"), QStringLiteral("DocSett"), QStringLiteral("InvSeSu"), QStringLiteral("InvSett")};
        // The step bar is left alone after a save here, while the other editors keep the default
        // and clear it.
        e.RefreshClearsSteps = false;
        e.EditSwitchesToModified = false;
        return e;
    }();
    return t;
}

const TDocEditorTraits& TDocEditorTraits::PaySeCu() {
    static const TDocEditorTraits t = [] {
        TDocEditorTraits e;
        e.Screen = QStringLiteral("TFramePaySeCuCRUD");
        e.ClassName = QStringLiteral("TPaySeCu");
        e.Title = QStringLiteral("Doc. de Recebimento");
        e.NewTitle = QStringLiteral("Novo documento de recebimento");
        e.Tabs = {QStringLiteral("Detalhe")};
        e.Checks = {QStringLiteral("Record"), QStringLiteral("DocSett"), QStringLiteral("PaySett")};
        // This editor sets its option bar as soon as it is created and shows a failed load in the
        // error popup; the other four keep the defaults for both.
        e.OptionBarAtCreation = TMenuState::New;
        e.LoadFailure = TLoadFailure::ErrorPopup;
        return e;
    }();
    return t;
}

const TDocEditorTraits& TDocEditorTraits::PaySeSu() {
    static const TDocEditorTraits t = [] {
        TDocEditorTraits e;
        e.Screen = QStringLiteral("TFramePaySeSuCRUD");
        e.ClassName = QStringLiteral("TPaySeSu");
        e.Title = QStringLiteral("Doc. de Pagamento");
        e.NewTitle = QStringLiteral("Novo documento de pagamento");
        e.Tabs = {QStringLiteral("Detalhe")};
        e.Checks = {QStringLiteral("Record"), QStringLiteral("DocSett"), QStringLiteral("PaySett")};
        return e;
    }();
    return t;
}

// ---------------------------------------------------------------- the base

TViewModelDocRecordCRUD::TViewModelDocRecordCRUD(TGet aGet, TSave aSave, TMakeNew aMakeNew, QObject* aParent)
    : TViewModelBase(aParent), FGet(std::move(aGet)), FSave(std::move(aSave)), FMakeNew(std::move(aMakeNew)) {}

// Zero stands both for no record and for a new one, since new records are made with id 0. The key
// is read by its declared kind, because the classes may have 32-bit or 64-bit keys.
qint64 TViewModelDocRecordCRUD::RecordId() const {
    if (!FRecord) return 0;
    const TFieldMeta* key = FRecord->ClassMeta().KeyField();
    return key->Kind == TFieldKind::Int32 ? key->Int32(FRecord) : key->Int64(FRecord);
}

// Owner and record change together before the signal, so a slot that calls Record() already gets
// the new one. Slots that run during the emit can still let go of the old record; it is released
// right after.
void TViewModelDocRecordCRUD::Show(TDBObject* aRecord, std::shared_ptr<void> aOwner) {
    // The old record stays alive until the screen shows the new one.
    auto old = std::move(FOwner);
    FOwner = std::move(aOwner);
    FRecord = aRecord;
    emit RecordChanged();
    old.reset();
}

void TViewModelDocRecordCRUD::NewRecord() {
    // The collector owns whatever FMakeNew creates. Held as shared_ptr<void>, it still runs its
    // own destructor, so Show can take a collector or a data client alike.
    auto owner = std::make_shared<TGarbageCollector>();
    TDBObject* r = FMakeNew(*owner);
    Show(r, owner);
}

void TViewModelDocRecordCRUD::LoadRecord(qint64 aId, std::function<void(const QString&)> aDone) {
    // Success and failure handlers share one callback through the pointer. It may be an empty
    // function, hence the test before each call.
    auto done = std::make_shared<std::function<void(const QString&)>>(std::move(aDone));
    // The job gets copies of FGet and the id, so the background part does not touch this object;
    // only the result handler uses it.
    Tasks().Run(
        QStringLiteral("load"), [get = FGet, aId] { return get(aId); },
        [this, done](TRead&& aRead) {
            // No record under that id counts as an error: the caller gets a text and the record on
            // screen is not replaced.
            if (!aRead.Record) {
                if (*done) (*done)(QStringLiteral("O registo já não existe."));
                return;
            }
            Show(aRead.Record, aRead.Owner);
            if (*done) (*done)(QString());
        },
        [done](const QString& aText) {
            // An empty text would tell the caller that the load succeeded, so an error without a
            // text gets the default one.
            if (*done) (*done)(aText.isEmpty() ? SaveFailedText : aText);
        });
}

bool TViewModelDocRecordCRUD::ValidateRequiredColunms(QString& aErrorInfo) const {
    aErrorInfo.clear();
    return DocTypeRequiredColumns(FRecord, aErrorInfo);
}

// Records that are not a TInvSett pass through untouched. With TypeSourceId 0 a sales type of 5 is
// emptied; with TypeSourceId 1 it stays, unless it equals the NoChoice marker, which is also
// turned into an empty value.
void TViewModelDocRecordCRUD::NormaliseSalesType(TDBObject* aRecord) {
    auto* t = dynamic_cast<TInvSett*>(aRecord);
    if (!t) return;
    const auto& sales = t->SalesTypeId();
    if (t->TypeSourceId() == 0 || (sales.HasValue() && sales.Value() == DocTypeTexts::NoChoice))
        t->SetSalesTypeId(TNullable<qint32>());
}

// Only the test trims: a message of three spaces gives the default text, while " Erro " comes back
// with its spaces.
QString TViewModelDocRecordCRUD::RefusalText(const QString& aMessage) {
    return aMessage.trimmed().isEmpty() ? SaveFailedText : aMessage;
}

// Tasks() is not const, hence the cast; the call only asks whether the job runs.
bool TViewModelDocRecordCRUD::IsSaving() const {
    return const_cast<TViewModelDocRecordCRUD*>(this)->Tasks().IsRunning(QStringLiteral("save"));
}

bool TViewModelDocRecordCRUD::IsLoading() const {
    return const_cast<TViewModelDocRecordCRUD*>(this)->Tasks().IsRunning(QStringLiteral("load"));
}

void TViewModelDocRecordCRUD::CancelLoad() { Tasks().Cancel(QStringLiteral("load")); }

void TViewModelDocRecordCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone,
                                                  std::function<void(const QString&)> aFailed) {
    // Without a record, or while a save is running, the call returns and neither callback is
    // called, so a caller must not wait for one.
    if (!FRecord || IsSaving()) return;
    // This changes the record on screen itself, before the copy is taken, so both hold the same
    // sales type.
    NormaliseSalesType(FRecord);
    // The worker sends a copy: the screen keeps editing its own.
    auto owner = std::make_shared<TDBJsonSerializer>(true);
    // The copy is made through JSON with the record's own class, which the save function relies on
    // when it casts to its entity. The serializer travels with the copy in TSent, which keeps the
    // copy alive for as long as the job needs it.
    const TDBObject* copy = owner->FromJson(owner->ToJson(FRecord), FRecord->ClassMeta());
    struct TSent {
        std::shared_ptr<TDBJsonSerializer> Owner;
        const TDBObject* Record;
    } sent{owner, copy};
    auto done = std::make_shared<std::function<void(bool, const QString&)>>(std::move(aDone));
    auto failed = std::make_shared<std::function<void(const QString&)>>(std::move(aFailed));
    Tasks().Run(
        QStringLiteral("save"), [save = FSave, sent] { return save(sent.Record); },
        [this, done](TSaved&& aSaved) {
            // A save counts as done only when the stored record could be read back too. Otherwise
            // the caller gets false with the server's message and the screen keeps its record. On
            // success the new record is shown before the callback runs: a record with id 0 that
            // the server stored as 42 already gives 42 from RecordId().
            if (aSaved.Success && aSaved.Stored.Record) {
                Show(aSaved.Stored.Record, aSaved.Stored.Owner);
                // The pickers of series and types read them again.
                TViewModelChooseDocSettAndDocSct::ClearCache();
            }
            if (*done) (*done)(aSaved.Success && aSaved.Stored.Record, aSaved.Message);
        },
        [failed](const QString& aText) {
            if (*failed) (*failed)(aText);
        });
}

// ---------------------------------------------------------------- the five records


// The base's types are protected; the thin classes build the operations.
#define DOC_RECORD_OPS(TEntity, TClient)                                                                  \
    TGet([](qint64 aId) {                                                                                 \
        TRead r;                                                                                          \
        auto client = std::make_shared<TClient>();                                                        \
        r.Record = client->Get(qint32(aId));                                                              \
        r.Owner = client;                                                                                 \
        return r;                                                                                         \
    }),                                                                                                   \
        TSave([](const TDBObject* aRecord) {                                                              \
            TSaved s;                                                                                     \
            auto client = std::make_shared<TClient>();                                                    \
            const auto response = client->SaveUpdate(static_cast<const TEntity*>(aRecord));               \
            s.Success = response && response->Success();                                                  \
            s.Message = response ? response->MessageX() : QString();                                      \
            if (s.Success) {                                                                              \
                s.Stored.Record = client->Get(qint32(response->Id()));                                    \
                s.Stored.Owner = client;                                                                  \
            }                                                                                             \
            return s;                                                                                     \
        })

namespace {

// The common start of the four document types. Id 0 marks a record not saved yet, and aOwner keeps
// the record alive for as long as Show holds that collector.
template <typename TEntity>
TEntity* NewDocTypeRecord(TGarbageCollector& aOwner) {
    auto* t = aOwner.Add(std::make_unique<TEntity>());
    t->SetId(0);
    t->SetCurrentAccountId(0);
    return t;
}

}  // namespace

// The operations create their own data client on each call and return it as the owner of the
// record read, so the record lives as long as the client does.
TViewModelDocSctCRUD::TViewModelDocSctCRUD(QObject* aParent)
    : TViewModelDocRecordCRUD(DOC_RECORD_OPS(TDocSct, TDBClientDocSct),
                              [](TGarbageCollector& aOwner) -> TDBObject* {
                                  auto* s = aOwner.Add(std::make_unique<TDocSct>());
                                  s->SetId(0);
                                  s->SetSourceBillingId(0);
                                  // The company carries just the id from the settings. It goes
                                  // into the same collector as the series, which points to it, so
                                  // both live equally long.
                                  auto* company = aOwner.Add(std::make_unique<TCompany>());
                                  company->SetId(TSysVarSettingsVantor::GetInstance().CompanyId());
                                  s->SetCompanyId(company);
                                  return s;
                              },
                              aParent) {}
// Null as long as no record is shown.
TDocSct* TViewModelDocSctCRUD::DocSct() const { return dynamic_cast<TDocSct*>(Record()); }
// RecordChanged has already been emitted when this returns, so values the caller sets afterwards
// were not there when the slots ran.
TDocSct* TViewModelDocSctCRUD::NewDocSct() {
    NewRecord();
    return DocSct();
}

// The function template serves directly as the maker, because this type needs no start values
// beyond the common ones.
TViewModelInvSeCuCRUD::TViewModelInvSeCuCRUD(QObject* aParent)
    : TViewModelDocRecordCRUD(DOC_RECORD_OPS(TInvSeCu, TDBClientInvSeCu), &NewDocTypeRecord<TInvSeCu>, aParent) {}
TInvSeCu* TViewModelInvSeCuCRUD::InvSeCu() const { return dynamic_cast<TInvSeCu*>(Record()); }
TInvSeCu* TViewModelInvSeCuCRUD::NewInvSeCu() {
    NewRecord();
    return InvSeCu();
}

TViewModelInvSeSuCRUD::TViewModelInvSeSuCRUD(QObject* aParent)
    : TViewModelDocRecordCRUD(DOC_RECORD_OPS(TInvSeSu, TDBClientInvSeSu), &NewDocTypeRecord<TInvSeSu>, aParent) {}
TInvSeSu* TViewModelInvSeSuCRUD::InvSeSu() const { return dynamic_cast<TInvSeSu*>(Record()); }
TInvSeSu* TViewModelInvSeSuCRUD::NewInvSeSu() {
    NewRecord();
    return InvSeSu();
}

TViewModelPaySeCuCRUD::TViewModelPaySeCuCRUD(QObject* aParent)
    : TViewModelDocRecordCRUD(DOC_RECORD_OPS(TPaySeCu, TDBClientPaySeCu),
                              [](TGarbageCollector& aOwner) -> TDBObject* {
                                  auto* t = NewDocTypeRecord<TPaySeCu>(aOwner);
                                  // Payment types have this field on top of the common ones, so
                                  // the shared maker is wrapped in a lambda that sets it.
                                  t->SetAccountMovementId(0);
                                  return t;
                              },
                              aParent) {}
TPaySeCu* TViewModelPaySeCuCRUD::PaySeCu() const { return dynamic_cast<TPaySeCu*>(Record()); }
TPaySeCu* TViewModelPaySeCuCRUD::NewPaySeCu() {
    NewRecord();
    return PaySeCu();
}

TViewModelPaySeSuCRUD::TViewModelPaySeSuCRUD(QObject* aParent)
    : TViewModelDocRecordCRUD(DOC_RECORD_OPS(TPaySeSu, TDBClientPaySeSu),
                              [](TGarbageCollector& aOwner) -> TDBObject* {
                                  auto* t = NewDocTypeRecord<TPaySeSu>(aOwner);
                                  t->SetAccountMovementId(0);
                                  return t;
                              },
                              aParent) {}
// The cast matches the maker and the client given to the constructor; all three must name the same
// class, or this returns null for a record that is shown.
TPaySeSu* TViewModelPaySeSuCRUD::PaySeSu() const { return dynamic_cast<TPaySeSu*>(Record()); }
TPaySeSu* TViewModelPaySeSuCRUD::NewPaySeSu() {
    NewRecord();
    return PaySeSu();
}

#undef DOC_RECORD_OPS
