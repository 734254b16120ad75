/*
 * Turns the outcome of a customer search into picker visibility and one typed record to open. A
 * report with text goes out as a notice and leaves the shown state alone, while a blank one shows
 * the picker. A pick hides the layer first, then resolves the row, and emits a record only if the
 * row has a kind that can open.
 */
#include "ViewModel.SelectClient.h"

#include "DB.Schema.Views.h"
#include "DB.SchemaEnum.h"

namespace {

template <typename T>
std::shared_ptr<TDBObject> selectClientCopy(const TCustomView& aRow) {
    // The fields set below are all that carries over; the rest of the new record stays as T's
    // constructor leaves it.
    auto record = std::make_shared<T>();
    record->SetId(aRow.Id());
    record->SetCustomCod(aRow.CustomCod());
    record->SetName(aRow.Name());
    record->SetEntityTypeId(aRow.EntityTypeId());
    record->SetEmail(aRow.Email());
    record->SetTaxPayerNumber(aRow.TaxPayerNumber());
    return record;
}

}  // namespace

TViewModelSelectClient::TViewModelSelectClient(QObject* aParent) : QObject(aParent) {}

void TViewModelSelectClient::ShowFrame(const QString& aText) {
    if (!aText.trimmed().isEmpty()) {
        emit InfoRequested(aText);
        return;
    }
    FShown = true;
    emit PickerShown();
}

void TViewModelSelectClient::Pick(std::shared_ptr<TCustomView> aRow) {
    Hide();
    const std::shared_ptr<TDBObject> record = RecordToOpen(aRow);
    if (record) emit OpenRequested(record.get());
}

void TViewModelSelectClient::Cancel() { Hide(); }

void TViewModelSelectClient::Hide() {
    FShown = false;
    emit PickerHidden();
}

std::shared_ptr<TDBObject> TViewModelSelectClient::RecordToOpen(const std::shared_ptr<TCustomView>& aRow) {
    if (!aRow || aRow->Id() <= 0) return nullptr;
    // A row already of an opening type is returned as the same shared object, not a copy.
    if (std::dynamic_pointer_cast<TMemberView>(aRow) || std::dynamic_pointer_cast<TEnterprView>(aRow)) return aRow;
    switch (TEntityType(aRow->EntityTypeId())) {
    case TEntityType::etMember: return selectClientCopy<TMemberView>(*aRow);
    case TEntityType::etEnterpr: return selectClientCopy<TEnterprView>(*aRow);
    default: return nullptr;
    }
}
