/*
 * Holds a picker's rows and shows those that match the typed text. FItems keeps every row with its
 * folded text and tick, while FShown lists the indexes of the visible ones, so a view's row has to
 * go through SourceOfRow before FItems is touched. Refilter rebuilds FShown and runs inside a
 * model reset. Ticks belong to the rows in FItems and so outlast a change of filter.
 */
#include "Plans.PickList.h"

#include "Sys.Math.h"
#include "SysMisc.h"

#include <QUuid>

namespace PlansKit {
QString Fold(const QString& aText) { return TSysMisc::RemoveAccent(aText.toLower()).toLower(); }
// The -2 is a power of ten, so the result has two decimals: 0.125 becomes 0.12, the even
// neighbour.
double Cents(double aValue) { return TSysMath::SMRoundTo(aValue, -2); }
QString NewGuid() { return QUuid::createUuid().toString(QUuid::WithBraces).toUpper(); }
}  // namespace PlansKit

TPickListModel::TPickListModel(QObject* aParent) : QAbstractListModel(aParent) {}

void TPickListModel::SetItems(const QList<TItem>& aItems) {
    beginResetModel();
    FItems.clear();
    FItems.reserve(size_t(aItems.size()));
    for (const TItem& i : aItems) FItems.push_back(TEntry{i, PlansKit::Fold(i.Text), false});
    // Needed after each refill, as FShown still holds indexes into the old rows. New rows start
    // unticked.
    Refilter();
    endResetModel();
}

void TPickListModel::SetFilter(const QString& aText) {
    if (aText == FFilter) return;
    beginResetModel();
    FFilter = aText;
    FFoldedFilter = PlansKit::Fold(aText);
    Refilter();
    endResetModel();
}

// Call it only between beginResetModel and endResetModel, since the row count may change. If only
// the third of three rows matches, FShown is {2}.
void TPickListModel::Refilter() {
    FShown.clear();
    FShown.reserve(FItems.size());
    for (int i = 0; i < int(FItems.size()); ++i)
        if (FFoldedFilter.isEmpty() || FItems[size_t(i)].Folded.contains(FFoldedFilter)) FShown.push_back(i);
}

void TPickListModel::SetCheckable(bool aValue) {
    beginResetModel();
    FCheckable = aValue;
    endResetModel();
}

void TPickListModel::ClearChecks() {
    for (TEntry& e : FItems) e.Checked = false;
    // Hidden rows are cleared too, but only shown ones are announced; with none shown there is no
    // valid index to send.
    if (!FShown.empty()) emit dataChanged(index(0), index(int(FShown.size()) - 1), {Qt::CheckStateRole});
}

// Includes ticked rows that the filter hides at the moment.
QList<int> TPickListModel::CheckedSources() const {
    QList<int> out;
    for (int i = 0; i < int(FItems.size()); ++i)
        if (FItems[size_t(i)].Checked) out << i;
    return out;
}

int TPickListModel::SourceOfRow(int aRow) const { return aRow >= 0 && aRow < int(FShown.size()) ? FShown[size_t(aRow)] : -1; }

qint64 TPickListModel::IdAt(int aRow) const {
    const int s = SourceOfRow(aRow);
    return s < 0 ? 0 : FItems[size_t(s)].Item.Id;
}

QString TPickListModel::TextAt(int aRow) const {
    const int s = SourceOfRow(aRow);
    return s < 0 ? QString() : FItems[size_t(s)].Item.Text;
}

int TPickListModel::rowCount(const QModelIndex& aParent) const { return aParent.isValid() ? 0 : int(FShown.size()); }

QVariant TPickListModel::data(const QModelIndex& aIndex, int aRole) const {
    const int s = aIndex.isValid() ? SourceOfRow(aIndex.row()) : -1;
    if (s < 0) return {};
    const TEntry& e = FItems[size_t(s)];
    switch (aRole) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return e.Item.Text;
    case IdRole: return e.Item.Id;
    case SourceRole: return s;
    // An invalid value, unlike Unchecked, makes the view draw no check box.
    case Qt::CheckStateRole: return FCheckable ? QVariant(e.Checked ? Qt::Checked : Qt::Unchecked) : QVariant();
    default: return {};
    }
}

bool TPickListModel::setData(const QModelIndex& aIndex, const QVariant& aValue, int aRole) {
    const int s = aIndex.isValid() ? SourceOfRow(aIndex.row()) : -1;
    if (s < 0 || aRole != Qt::CheckStateRole || !FCheckable) return false;
    // Anything but Qt::Checked, a partial tick included, clears the tick.
    FItems[size_t(s)].Checked = aValue.toInt() == Qt::Checked;
    emit dataChanged(aIndex, aIndex, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags TPickListModel::flags(const QModelIndex& aIndex) const {
    if (!aIndex.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (FCheckable) f |= Qt::ItemIsUserCheckable;
    return f;
}
