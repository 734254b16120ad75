/*
 * Edits the weekly windows of a borrowed device directly in its SchADevList and mirrors them as
 * wrappers for a list model. Adding and removing change the device's list and the wrappers
 * together, rebuild the model's rows through Rebind and then report Modified to the observer. The
 * wrappers and the device's list must keep the same order, since rows are addressed by index.
 */
#include "ViewModel.SchADev.h"

#include "DB.Schema.h"
#include "SchADevDecor.h"
#include "iView.Refresh.h"

int TSchADevListModel::rowCount(const QModelIndex& aParent) const { return aParent.isValid() ? 0 : int(FRows.size()); }

QVariant TSchADevListModel::data(const QModelIndex& aIndex, int aRole) const {
    if (!aIndex.isValid() || aIndex.row() < 0 || aIndex.row() >= int(FRows.size()) || aRole != Qt::DisplayRole) return QVariant();
    return FRows[size_t(aIndex.row())]->GenerateAllInfo();
}

void TSchADevListModel::SetRows(std::vector<TSchADevDecor*> aRows) {
    beginResetModel();
    FRows = std::move(aRows);
    endResetModel();
}

// Compares whole seconds, so 08:00:00.200 to 08:00:00.900 is refused as equal. An invalid time
// counts as midnight, and a window across midnight such as 22:00 to 06:00 is refused because 79200
// is not below 21600.
QString TViewModelSchADev::WindowRefusal(const QTime& aStart, const QTime& aEnd) {
    const int start = aStart.isValid() ? aStart.msecsSinceStartOfDay() / 1000 : 0;
    const int end = aEnd.isValid() ? aEnd.msecsSinceStartOfDay() / 1000 : 0;
    return start < end ? QString() : InvalidWindow;
}

TViewModelSchADev::TViewModelSchADev(QObject* aParent)
    : TViewModelBase(aParent), FList(new TSchADevListModel(this)) {
    ClearDayOfWeek();
}

TViewModelSchADev::~TViewModelSchADev() {
    FList->SetRows({});
    FDecors.clear();
}

void TViewModelSchADev::Rebind() {
    std::vector<TSchADevDecor*> rows;
    for (const auto& d : FDecors) rows.push_back(d.get());
    FList->SetRows(std::move(rows));
}

void TViewModelSchADev::SetAccDev(TAccDev* aAccDev) {
    FList->SetRows({});
    FDecors.clear();
    FAccDev = aAccDev;
    if (FAccDev)
        for (TSchADev* row : FAccDev->SchADevList()) FDecors.push_back(std::make_unique<TSchADevDecor>(row, FiObserver));
    Rebind();
}

TSchADevDecor* TViewModelSchADev::At(int aIndex) const {
    return aIndex >= 0 && aIndex < int(FDecors.size()) ? FDecors[size_t(aIndex)].get() : nullptr;
}

void TViewModelSchADev::AddDayOfWeek(const TEnumForBinding* aDayOfWeek, const QTime& aScheduleStart, const QTime& aScheduleEnd) {
    if (!FAccDev || !aDayOfWeek) return;
    // The row lives in this view model's arena and the device's list refers to it, so the view
    // model has to outlive the device's use of that row.
    auto* row = FRows.Make<TSchADev>();
    row->SetId(0);
    row->SetDayWkId(aDayOfWeek->Id());
    row->SetScheduleStart(TDateTime::FromTime(aScheduleStart));
    row->SetScheduleEnd(TDateTime::FromTime(aScheduleEnd));
    row->SetAccDevId(FAccDev);
    FAccDev->SchADevList().Add(row);
    FDecors.push_back(std::make_unique<TSchADevDecor>(row, FiObserver));
    Rebind();
    if (FiObserver) FiObserver->Update(TStateObj::Modified);
}

void TViewModelSchADev::RemoveByIndex(int aIndex) {
    if (!FAccDev || aIndex < 0 || aIndex >= int(FDecors.size())) return;
    // The model drops its pointers before the wrapper is erased, and the row is taken out of the
    // device's list while its wrapper can still name it.
    FList->SetRows({});
    FAccDev->SchADevList().Remove(FDecors[size_t(aIndex)]->SchADev());
    FDecors.erase(FDecors.begin() + aIndex);
    Rebind();
    if (FiObserver) FiObserver->Update(TStateObj::Modified);
}

void TViewModelSchADev::SetWkDayId(const TEnumForBinding* aWkDayId) {
    if (!aWkDayId) return;
    FDayWkIdEnum = TEnumForBinding(aWkDayId->Id(), aWkDayId->Description());
}

void TViewModelSchADev::ClearDayOfWeek() {
    FDayWkIdEnum = TEnumForBinding(Monday, TEnumTranslator::Translate(TDayOfWeekX(Monday), TDayOfWeekDesc::dowdNormal));
}
