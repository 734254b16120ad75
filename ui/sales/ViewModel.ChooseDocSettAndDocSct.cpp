/*
 * Turns the ids of a document series and a document type into the texts a picker shows, using
 * lists read from the server and shared through the settings singleton. One mutex covers filling,
 * scanning and dropping those lists. LoadDocSctAndDocSett runs FindChoice on a worker and hands
 * the result to SetChoice, which stores it and emits ChoiceChanged. Picking a record by hand
 * changes FChoice directly and emits the same signal.
 */
#include "ViewModel.ChooseDocSettAndDocSct.h"

#include "DB.Client.DocSct.h"
#include "DB.Client.DocSett.h"
#include "Sys.VarSettingsVantor.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

// The shared lists keep copies of the few fields the pickers show, owned
// with the list.
template <typename T>
struct TCacheOf {
    // Members are destroyed in reverse order, so List goes before the arena that holds the objects
    // it points to; keep this order.
    TObjectArena Arena;
    TDBList<T> List;
};

// Two pickers load at once (the local options make two): one fills, the
// other waits and then reads the filled lists.
QMutex& cacheMutex() {
    static QMutex m;
    return m;
}

// The caller must already hold cacheMutex: a QMutex is not recursive by default, so locking it
// again here would deadlock. Each list is tested by itself, so if the read of the types throws,
// the series stay stored and the next call asks for the types alone. A null answer still stores an
// empty list, which lets the callers loop without a null check.
void fillCacheLocked() {
    auto& s = TSysVarSettingsVantor::GetInstance();
    if (!s.DocSctList()) {
        TDBClientDocSct client;
        const std::unique_ptr<TDBList<TDocSct>> answer = client.GetAllByCompanyAndClub(s.CompanyId(), s.ClubId());
        auto cache = std::make_shared<TCacheOf<TDocSct>>();
        if (answer)
            for (TDocSct* d : *answer) {
                if (!d) continue;
                // The answer is freed at the end of this block, so the records are copied into the
                // cache's own arena.
                auto* copy = cache->Arena.Make<TDocSct>();
                copy->SetId(d->Id());
                copy->SetDescription(d->Description());
                copy->SetEnabled(d->Enabled());
                cache->List.AddObject(copy);
            }
        // The list lives inside the cache object, so the shared pointer is passed along with the
        // raw one.
        s.SetDocSctList(cache, &cache->List);
    }
    if (!s.DocSettList()) {
        TDBClientDocSett client;
        const std::unique_ptr<TDBList<TDocSett>> answer = client.GetAll();
        auto cache = std::make_shared<TCacheOf<TDocSett>>();
        if (answer)
            for (TDocSett* d : *answer) {
                if (!d) continue;
                auto* copy = cache->Arena.Make<TDocSett>();
                copy->SetId(d->Id());
                // A type is shown by its name, a series by its description, hence the extra field
                // here.
                copy->SetName(d->Name());
                copy->SetDescription(d->Description());
                copy->SetEnabled(d->Enabled());
                cache->List.AddObject(copy);
            }
        s.SetDocSettList(cache, &cache->List);
    }
}

}  // namespace

TViewModelChooseDocSettAndDocSct::TViewModelChooseDocSettAndDocSct(bool aConfigForSale, QObject* aParent)
    : TViewModelBase(aParent),
      FConfigForSale(aConfigForSale),
      FClassName(aConfigForSale ? QStringLiteral("TDocSettSales") : QStringLiteral("TDocSettSupplie")) {}

TViewModelChooseDocSettAndDocSct::TChoice TViewModelChooseDocSettAndDocSct::FindChoice(int aDocSctId, int aDocSettId) {
    // The lock is held through the scans as well as the fill, since ClearCache on another thread
    // could otherwise drop a list while it is being walked.
    QMutexLocker lock(&cacheMutex());
    fillCacheLocked();
    auto& s = TSysVarSettingsVantor::GetInstance();
    TChoice choice;
    // Ids travel as 32-bit values; the records' keys are 64-bit.
    if (aDocSctId != NoChoice)
        for (TDocSct* d : *s.DocSctList())
            if (d->Id() == qint64(aDocSctId)) {
                choice.DocSct = TEnumForBinding(int(d->Id()), d->Description());
                break;
            }
    if (aDocSettId != NoChoice)
        for (TDocSett* d : *s.DocSettList())
            if (d->Id() == qint64(aDocSettId)) {
                choice.DocSett = TEnumForBinding(int(d->Id()), d->Name());
                break;
            }
    return choice;
}

TViewModelChooseDocSettAndDocSct::TChoice TViewModelChooseDocSettAndDocSct::DefaultSalesChoice() {
    QMutexLocker lock(&cacheMutex());
    fillCacheLocked();
    auto& s = TSysVarSettingsVantor::GetInstance();
    TChoice choice;
    for (TDocSct* d : *s.DocSctList())
        if (d->Enabled() == 1) {
            choice.DocSct = TEnumForBinding(int(d->Id()), d->Description());
            break;
        }
    // The two parts are found independently: if type -1 is missing or disabled, the series found
    // above is still returned, and CanApplySettings stays false for that choice.
    for (TDocSett* d : *s.DocSettList())
        if (d->Id() == StandardSalesType && d->Enabled() == 1) {
            choice.DocSett = TEnumForBinding(int(d->Id()), d->Name());
            break;
        }
    return choice;
}

void TViewModelChooseDocSettAndDocSct::ClearCache() {
    QMutexLocker lock(&cacheMutex());
    TSysVarSettingsVantor::GetInstance().ClearDocSctAndDocSett();
}

void TViewModelChooseDocSettAndDocSct::LoadDocSctAndDocSett(int aDocSctId, int aDocSettId,
                                                            std::function<void(const QString&)> aDone) {
    // Both callbacks below need the function, so it is moved once into shared storage. The worker
    // runs a static method on plain ids, and FChoice changes in the callbacks.
    auto done = std::make_shared<std::function<void(const QString&)>>(std::move(aDone));
    Tasks().Run(
        QStringLiteral("load"), [aDocSctId, aDocSettId] { return FindChoice(aDocSctId, aDocSettId); },
        [this, done](TChoice&& aChoice) {
            SetChoice(aChoice);
            if (*done) (*done)(QString());
        },
        [this, done](const QString& aError) {
            // A failed read resets both parts to unchosen, and ChoiceChanged goes out before the
            // error text does.
            SetChoice(TChoice());
            if (*done) (*done)(aError);
        });
}

void TViewModelChooseDocSettAndDocSct::SetChoice(const TChoice& aChoice) {
    FChoice = aChoice;
    emit ChoiceChanged();
}

QString TViewModelChooseDocSettAndDocSct::GetDocSctDesc() const {
    return GetDocSctId() == NoChoice ? NotChosenText : FChoice.DocSct.Description();
}

QString TViewModelChooseDocSettAndDocSct::GetDocSettDesc() const {
    return GetDocSettId() == NoChoice ? NotChosenText : FChoice.DocSett.Description();
}

void TViewModelChooseDocSettAndDocSct::SetDocSctId(TDBObject* aObject) {
    auto* sct = dynamic_cast<TDocSct*>(aObject);
    if (!sct) return;
    FChoice.DocSct = TEnumForBinding(int(sct->Id()), sct->Description());
    QMutexLocker lock(&cacheMutex());
    if (TDBList<TDocSett>* types = TSysVarSettingsVantor::GetInstance().DocSettList()) {
        // The proposal replaces whatever type was chosen before. When the list is absent or the
        // standard type is not enabled in it, the earlier type stays.
        const qint64 standard = FConfigForSale ? StandardSalesType : StandardSupplieType;
        for (TDocSett* d : *types)
            if (d->Id() == standard && d->Enabled() == 1) {
                FChoice.DocSett = TEnumForBinding(int(d->Id()), d->Name());
                break;
            }
    }
    // Released before the signal, because a directly connected slot that calls FindChoice or
    // ClearCache would block on the same mutex.
    lock.unlock();
    emit ChoiceChanged();
}

void TViewModelChooseDocSettAndDocSct::SetDocSettId(TDBObject* aObject) {
    auto* sett = dynamic_cast<TDocSett*>(aObject);
    if (!sett) return;
    FChoice.DocSett = TEnumForBinding(int(sett->Id()), sett->Name());
    emit ChoiceChanged();
}
