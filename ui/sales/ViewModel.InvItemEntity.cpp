/*
 * Reads and changes the three staff roles credited on a sales document. SetDocumen has to wrap a
 * document first; the getters then read from that wrapper and give NoneId or an empty name without
 * one. SetStaff writes the id and name to the wrapper and, for an invoice, to its lines, and then
 * signals the change.
 */
#include "ViewModel.InvItemEntity.h"

#include "DB.Schema.h"
#include "DocumenDecor.h"

TViewModelInvItemEntity::TViewModelInvItemEntity(QObject* aParent, iObserver* aObserver)
    : TViewModelBase(aParent), FiObserver(aObserver) {}

TViewModelInvItemEntity::~TViewModelInvItemEntity() = default;

void TViewModelInvItemEntity::SetDocumen(TDocumen* aDocumen) {
    FDocumen = aDocumen;
    FDocumenDecor = aDocumen ? GarbageCollector().Add(std::make_unique<TDocumenDecor>(aDocumen, FiObserver)) : nullptr;
    emit DocumenDecorChanged();
}

qint32 TViewModelInvItemEntity::GetStaffId(TStaffRole aRole) const {
    if (!FDocumenDecor) return NoneId;
    switch (aRole) {
    case TStaffRole::SaleMan: return FDocumenDecor->SaleManId();
    case TStaffRole::Trainer: return FDocumenDecor->TrainerId();
    case TStaffRole::Nutrio: return FDocumenDecor->NutrioId();
    }
    return NoneId;
}

qint32 TViewModelInvItemEntity::GetTrainerId() const { return GetStaffId(TStaffRole::Trainer); }
qint32 TViewModelInvItemEntity::GetSaleManId() const { return GetStaffId(TStaffRole::SaleMan); }
qint32 TViewModelInvItemEntity::GetNutrioId() const { return GetStaffId(TStaffRole::Nutrio); }

QString TViewModelInvItemEntity::StaffName(TStaffRole aRole) const {
    if (!FDocumenDecor) return {};
    switch (aRole) {
    case TStaffRole::SaleMan: return FDocumenDecor->SaleManName();
    case TStaffRole::Trainer: return FDocumenDecor->TrainerName();
    case TStaffRole::Nutrio: return FDocumenDecor->NutrioName();
    }
    return {};
}

namespace {

// Gives the line's staff object for one role, adding an empty one if the line has none. Member
// pointers let the three roles share this code. A created object is owned by aKeep and not by the
// line, so the collector must outlive the line's use of it.
template <typename TStaff>
TStaff* InvItemEntityStaffOf(TInvItem& aLine, TStaff* (TInvItem::*aGet)() const, void (TInvItem::*aSet)(TStaff*),
                             TGarbageCollector& aKeep) {
    if (!(aLine.*aGet)()) (aLine.*aSet)(aKeep.Add(std::make_unique<TStaff>()));
    return (aLine.*aGet)();
}

}  // namespace

void TViewModelInvItemEntity::SetStaff(TStaffRole aRole, qint64 aId, const QString& aName) {
    if (!FDocumenDecor) return;
    const int id = int(aId);
    switch (aRole) {
    case TStaffRole::SaleMan:
        FDocumenDecor->SetSaleManId(id);
        FDocumenDecor->SetSaleManName(aName);
        break;
    case TStaffRole::Trainer:
        FDocumenDecor->SetTrainerId(id);
        FDocumenDecor->SetTrainerName(aName);
        break;
    case TStaffRole::Nutrio:
        FDocumenDecor->SetNutrioId(id);
        FDocumenDecor->SetNutrioName(aName);
        break;
    }
    // A document that is not an invoice gets the change in its wrapper only.
    if (auto* invoice = dynamic_cast<TInvoice*>(FDocumen)) {
        for (TInvItem* line : invoice->InvItemList()) {
            TEntity* person = nullptr;
            switch (aRole) {
            case TStaffRole::SaleMan:
                person = InvItemEntityStaffOf<TSaleMan>(*line, &TInvItem::SaleManId, &TInvItem::SetSaleManId, GarbageCollector());
                break;
            case TStaffRole::Trainer:
                person = InvItemEntityStaffOf<TTrainer>(*line, &TInvItem::TrainerId, &TInvItem::SetTrainerId, GarbageCollector());
                break;
            case TStaffRole::Nutrio:
                person = InvItemEntityStaffOf<TNutrio>(*line, &TInvItem::NutrioId, &TInvItem::SetNutrioId, GarbageCollector());
                break;
            }
            // The staff object is overwritten in place, not replaced, so whatever else points to
            // the same object sees the new id and name too.
            person->SetId(aId);
            person->SetName(aName);
        }
    }
    // Sent once, after the lines are done, so receivers find wrapper and lines in agreement.
    emit DocumenDecorChanged();
}
