#pragma once
// What the plan and product pickers share: the list of a picker (id and
// text, filtered by a typed text without regard to case or accents,
// optionally with a check box per row), money rounded to cents and new
// record GUIDs.

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include <vector>

namespace PlansKit {
// Lower case without accents: how a search text and a row's text compare.
QString Fold(const QString& aText);
// Half to even, to cents.
double Cents(double aValue);
// A new GUID in its braced text form.
QString NewGuid();
}  // namespace PlansKit

class TPickListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum TRole { IdRole = Qt::UserRole + 1, SourceRole };
    struct TItem {
        qint64 Id = 0;
        QString Text;
    };

    explicit TPickListModel(QObject* aParent = nullptr);

    // The rows, in the given order; the filter is kept and applied.
    void SetItems(const QList<TItem>& aItems);
    // An empty filter shows every row; otherwise a row stays when its folded
    // text contains the folded filter.
    void SetFilter(const QString& aText);
    QString Filter() const { return FFilter; }
    // Rows with a check box (pack mode of the plan picker).
    void SetCheckable(bool aValue);
    bool IsCheckable() const { return FCheckable; }
    void ClearChecks();
    // Every row checked, in list order, by its index among all rows.
    QList<int> CheckedSources() const;

    int SourceCount() const { return int(FItems.size()); }
    const TItem& SourceItem(int aSource) const { return FItems.at(size_t(aSource)).Item; }
    // A shown row's index among all rows (-1 when out of range).
    int SourceOfRow(int aRow) const;
    qint64 IdAt(int aRow) const;
    QString TextAt(int aRow) const;

    int rowCount(const QModelIndex& aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& aIndex, int aRole = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& aIndex, const QVariant& aValue, int aRole = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& aIndex) const override;

private:
    struct TEntry {
        TItem Item;
        QString Folded;
        bool Checked = false;
    };
    void Refilter();
    std::vector<TEntry> FItems;
    std::vector<int> FShown;
    QString FFilter;
    QString FFoldedFilter;
    bool FCheckable = false;
};
