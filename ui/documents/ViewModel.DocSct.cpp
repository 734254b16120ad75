/*
 * Binds the fields of a document series to its editor and keeps a list model of the document types
 * the series offers. Both classes work on the caller's series through decorators that are given
 * the editor's observer and a garbage collector. In the list model, row n is the wrapper at
 * position n of FDocScStDecorList, which SetDocScStList fills and AddNewDocSett extends at the
 * end. A type is first picked with SetDocSett, which keeps a copy, and only then added.
 */
#include "ViewModel.DocSct.h"

#include "DB.Schema.h"

// ---------------------------------------------------------------- TViewModelDocSct

TViewModelDocSct::TViewModelDocSct(iObserver* aObserver, QObject* aParent)
    : TViewModelBase(aParent), FiObserver(aObserver), FBinding(this) {}

// The old binding is dropped before the collector it was given is emptied, so it is gone before
// the objects it may still point at.
void TViewModelDocSct::SetDocSct(TDocSct* aDocSct) {
    FBinding.Drop();
    GarbageCollector().Empty();
    FBinding.Set(aDocSct, FiObserver, &GarbageCollector());
}

// A null club leaves the series as it is; it does not clear the field. Id and name go in one
// Write, so the shown name matches the id.
void TViewModelDocSct::SetClub(const TClub* aClub) {
    if (!aClub) return;
    FBinding.Write([&](TDocSctDecor& d) {
        d.SetClubId(int(aClub->Id()));
        d.SetClubName(aClub->Name());
    });
}

void TViewModelDocSct::SetWHouse(const TWHouse* aWHouse) {
    if (!aWHouse) return;
    FBinding.Write([&](TDocSctDecor& d) {
        d.SetWHouseId(int(aWHouse->Id()));
        d.SetWHouseDesc(aWHouse->Description());
    });
}

void TViewModelDocSct::SetSourceBilling(const TEnumForBinding& aSourceBilling) {
    FBinding.Write([&](TDocSctDecor& d) { d.SetSourceBillingId(aSourceBilling.Id()); });
}

bool TViewModelDocSct::ValidateRequiredColunms(QString& aErrorInfo) const {
    return DocTypeRequiredColumns(FBinding.Entity(), aErrorInfo);
}

// ---------------------------------------------------------------- TViewModelDocScSt

TViewModelDocScSt::TViewModelDocScSt(iObserver* aObserver, QObject* aParent)
    : QAbstractListModel(aParent), FObserver(aObserver) {
    ClearDocSett();
}

// The wrappers hold a pointer to FGarbageCollector, which is declared after them and would be
// destroyed first. Clearing them here lets them go while it still exists.
TViewModelDocScSt::~TViewModelDocScSt() { FDocScStDecorList.clear(); }

// A null series leaves an empty list. Pointers taken earlier from Entry() are dead after this
// call, because the wrappers are rebuilt.
void TViewModelDocScSt::SetDocScStList(TDocSct* aDocSct) {
    beginResetModel();
    FDocScStDecorList.clear();
    FDocSct = aDocSct;
    if (FDocSct)
        for (TDocScSt* entry : FDocSct->DocScStList())
            FDocScStDecorList.push_back(std::make_unique<TDocScStDecor>(entry, FObserver, &FGarbageCollector));
    endResetModel();
}

TDocScStDecor* TViewModelDocScSt::Entry(int aRow) const {
    return aRow >= 0 && aRow < Count() ? FDocScStDecorList[size_t(aRow)].get() : nullptr;
}

// The pick is replaced, not reset in place. The former one stays in the collector, so a pointer
// from PickedDocSett() does not dangle.
void TViewModelDocScSt::ClearDocSett() { FDocSett = FGarbageCollector.Add(std::make_unique<TDocSett>()); }

namespace {

// A new record of the type's own class; a plain type for a class that is
// none of the four.
TDocSett* DocScStTypeLike(const TDocSett* aDocSett, TGarbageCollector& aOwner) {
    std::unique_ptr<TDBObject> made;
    if (aDocSett && (dynamic_cast<const TInvSeCu*>(aDocSett) || dynamic_cast<const TInvSeSu*>(aDocSett) ||
                     dynamic_cast<const TPaySeCu*>(aDocSett) || dynamic_cast<const TPaySeSu*>(aDocSett)))
        made = aDocSett->ClassMeta().Create();
    TDocSett* t = dynamic_cast<TDocSett*>(made.get());
    if (!t) {
        t = aOwner.Add(std::make_unique<TDocSett>());
    } else {
        // Ownership moves from the base pointer to a TDocSett one. If the cast above failed, made
        // still owns the object and deletes it on return.
        made.release();
        aOwner.Add(std::unique_ptr<TDocSett>(t));
    }
    if (aDocSett) {
        t->SetId(aDocSett->Id());
        t->SetTypeCode(aDocSett->TypeCode());
        t->SetName(aDocSett->Name());
        t->SetDescription(aDocSett->Description());
        t->SetCurrentAccountId(aDocSett->CurrentAccountId());
    }
    return t;
}

}  // namespace

void TViewModelDocScSt::SetDocSett(const TDocSett* aDocSett) {
    if (!aDocSett) return;
    FDocSett = DocScStTypeLike(aDocSett, FGarbageCollector);
}

QString TViewModelDocScSt::PickedName() const { return FDocSett ? FDocSett->Name() : QString(); }

// False with an empty aErrorInfo means there is no series or nothing is picked; false with a text
// means a duplicate id. With types 3 and 7 listed, picking 7 is refused and picking 9 goes on.
bool TViewModelDocScSt::AddNewDocSett(QString& aErrorInfo) {
    aErrorInfo.clear();
    if (!FDocSct || !FDocSett || FDocSett->Name().isEmpty()) return false;
    for (const auto& d : FDocScStDecorList)
        if (d->DocSettId() == FDocSett->Id()) {
            aErrorInfo = AlreadyListed;
            return false;
        }
    auto* entry = FGarbageCollector.Add(std::make_unique<TDocScSt>());
    entry->SetId(0);
    entry->SetEnabled(1);
    entry->SetDocSctId(FDocSct);
    // The entry gets its own copy of the type, apart from the one PickedDocSett() still returns.
    entry->SetDocSettId(DocScStTypeLike(FDocSett, FGarbageCollector));
    entry->SetRecVersion(TDateTime::Now());
    // The new row is the count before the insert: two entries give row 2. Views must be told
    // before the vector grows.
    const int row = Count();
    beginInsertRows(QModelIndex(), row, row);
    FDocSct->DocScStList().AddObject(entry);
    FDocScStDecorList.push_back(std::make_unique<TDocScStDecor>(entry, FObserver, &FGarbageCollector));
    endInsertRows();
    if (FObserver) FObserver->Update(TStateObj::Modified);
    return true;
}

void TViewModelDocScSt::ChangeDocScStEnabled(int aRow) {
    TDocScStDecor* d = Entry(aRow);
    if (!d) return;
    d->SetEnabled(d->Enabled() == 0 ? 1 : 0);
    emit dataChanged(index(aRow), index(aRow));
}

QString TViewModelDocScSt::ToggleText(bool aEnabled) {
    return aEnabled ? QStringLiteral("Desativar") : QStringLiteral("Ativar");
}

int TViewModelDocScSt::rowCount(const QModelIndex& aParent) const { return aParent.isValid() ? 0 : Count(); }

QVariant TViewModelDocScSt::data(const QModelIndex& aIndex, int aRole) const {
    const TDocScStDecor* d = aIndex.isValid() ? Entry(aIndex.row()) : nullptr;
    if (!d) return {};
    switch (aRole) {
    case Qt::DisplayRole: return d->DocSettTypeCodeName();
    case StatusRole: return d->Status();
    case EnabledRole: return d->IsEnabled();
    case ToggleTextRole: return ToggleText(d->IsEnabled());
    default: return {};
    }
}
