#pragma once
// The list models of the grid component (QtCore only, so view models own
// them). A list is described by its fields, the way the datasets of the old
// screens were: name, caption, display width, alignment, kind, visibility and
// a grouping tag. A model serves the visible fields as its columns.
//
// TGridModel is the flat list: a subclass says how many rows the source holds
// and what each cell's value is; the model hands them to views in batches
// (canFetchMore/fetchMore) so that a list of a million rows opens at once,
// sorts them itself when the view asks (or leaves sorting to its owner), and
// keeps check-box columns. TGridGroupModel groups such a list by the first
// visible field tagged as a group key, with counts and sums of the fields
// tagged for them.

#include "Sheet.Number.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

enum class TGridFieldKind {
    Text,     // plain text
    Html,     // markup: links and named pictures; exports carry the plain text
    Check,    // a check box bound to a Boolean value
    Integer,  // whole numbers
    Number,   // decimals ("0.00" with the desktop's separator)
    Date,     // QDate or QDateTime shown "dd-MM-yyyy"
    DateTime, // QDateTime shown "dd-MM-yyyy hh:mm:ss"
};

// The grouping role of a field, as the old datasets kept it in the field's Tag.
enum TGridFieldTag { gftNone = 0, gftCount = 1, gftSum = 2, gftGroup = 3 };

struct TGridField {
    TGridField() = default;
    TGridField(QString aName, QString aLabel = QString(), int aWidth = 100,
               Qt::Alignment aAlign = Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind aKind = TGridFieldKind::Text,
               bool aVisible = true, int aTag = gftNone, bool aSortable = true, int aDecimals = 2)
        : Name(std::move(aName)), Label(std::move(aLabel)), Width(aWidth), Align(aAlign), Kind(aKind), Visible(aVisible),
          Tag(aTag), Sortable(aSortable), Decimals(aDecimals) {}

    QString Name;     // "Description"
    QString Label;    // the column caption
    int Width = 100;  // display width in pixels
    Qt::Alignment Align = Qt::AlignLeft | Qt::AlignVCenter;
    TGridFieldKind Kind = TGridFieldKind::Text;
    bool Visible = true;
    int Tag = gftNone;
    bool Sortable = true;
    int Decimals = 2;  // Number fields
    // Number fields: a number format (TFormatSettings::FormatFloat, such as
    // the settings' PrinterRound) used instead of Decimals when not empty.
    QString Format;
    // Sum fields holding money add whole cents (each amount rounded half to
    // even), so that a total equals the amounts shown.
    bool Money = false;
    // Always shown: a column chooser offers it disabled.
    bool ReadOnly = false;
    // The least the column gives up to when the list has less room than its
    // fields ask for (0: the grid's least); a list whose least widths do
    // not fit scrolls sideways.
    int MinWidth = 0;
};

// The roles the component adds to Qt's.
namespace TGridRole {
enum : int {
    Value = Qt::UserRole + 1,  // the raw value (sorting, sums)
    Export,                    // what an export writes: plain text, or a number
    RowKind,                   // TGridRowKind
    SourceRow,                 // the row of the flat list; -1 for group and summary rows
    FieldKind,                 // TGridFieldKind of the column
};
}

enum class TGridRowKind { Data, Group, Summary };

// The look of one data cell that a list's own rule may change (today's rows
// filled, its bold columns): the grid fills in its own look first. A
// selected row keeps the grid's larger bold type.
struct TGridCellStyle {
    bool Bold = false;
    int PixelSize = 12;
    QColor Fill;  // invalid: the grid's
};

class TGridModel : public QAbstractItemModel {
    Q_OBJECT
public:
    // Rows handed to a view at a time.
    static constexpr int BatchSize = 1000;

    explicit TGridModel(QList<TGridField> aFields = {}, QObject* aParent = nullptr);

    // --- Fields --------------------------------------------------------------
    const QList<TGridField>& Fields() const { return FFields; }
    void SetFields(QList<TGridField> aFields);
    int FieldIndex(const QString& aName) const;  // -1 when unknown
    const TGridField& Field(int aField) const { return FFields.at(aField); }
    // Changes of one field; the column layout follows at once.
    void SetFieldVisible(const QString& aName, bool aVisible);
    void SetFieldLabel(const QString& aName, const QString& aLabel);
    void SetFieldWidth(const QString& aName, int aWidth);
    void SetFieldAlign(const QString& aName, Qt::Alignment aAlign);
    // Visible fields are the columns, in field order.
    int ColumnOfField(int aField) const;  // -1 when hidden
    int FieldOfColumn(int aColumn) const;
    int ColumnCount() const { return int(FColumns.size()); }

    // --- The source (a subclass) --------------------------------------------
    virtual int RowCount() const = 0;
    virtual QVariant Value(int aRow, int aField) const = 0;
    // Check-box fields: store the new state; false when the row refuses it.
    virtual bool SetChecked(int aRow, int aField, bool aChecked);
    // What tells a row's group apart: its text by default. A source whose
    // groups can share a caption (two staff of one name) answers its id.
    virtual QString GroupKey(int aRow, int aField) const;
    // Or a number (a record's id) for every row, when the source has one:
    // a long list's groups are then told apart without a text a row.
    virtual bool GroupsByNumber() const { return false; }
    virtual qint64 GroupNumber(int aRow, int aField) const {
        Q_UNUSED(aRow);
        Q_UNUSED(aField);
        return 0;
    }

    // The text of a value as the grid shows it (markup kept for Html fields).
    QString DisplayText(int aRow, int aField) const;
    // What an export writes for a value: the plain text without blanks
    // around it, or a number (TSheetNumber) as the list shows it. A list
    // whose cells show a picture writes what the picture means.
    virtual QVariant ExportValue(int aRow, int aField) const;
    static QString FormatValue(const QVariant& aValue, const TGridField& aField);
    // The number format of a Number field: its Format, else "0.00" with its Decimals.
    static QString NumberFormat(const TGridField& aField);
    // A text as an export writes it: a figure with decimals or a per cent
    // ("2,7", "+89,00", "0,06 EUR", "12,5%") as the number it shows, any
    // other text as it is.
    static QVariant FigureOrText(const QString& aText);
    // aValue rounded as aFormat shows it, with that format, for a sheet.
    static TSheetNumber SheetNumber(double aValue, const QString& aFormat, const QString& aPrefix = QString(),
                                    const QString& aSuffix = QString());
    // Markup to plain text: tags dropped, entities decoded, blanks kept.
    static QString PlainText(const QString& aHtml);

    // The source changed as a whole (a load, a filter, the owner's own sort):
    // the view starts again from the first batch. Any order of the model's own
    // sort is dropped.
    void Reload();
    // The values of these source rows changed in place.
    void RowsChanged(int aFirst, int aLast);

    // --- Batches -------------------------------------------------------------
    int FetchedCount() const { return FFetched; }
    void FetchAll();

    // --- Order ----------------------------------------------------------------
    // The model's own sort (header clicks of a view without an owner's sort):
    // numbers by value, texts without case and accents, markup by its text;
    // stable, so equal values keep the source's order.
    void sort(int aColumn, Qt::SortOrder aOrder = Qt::AscendingOrder) override;
    int SortField() const { return FSortField; }
    Qt::SortOrder SortOrder() const { return FSortOrder; }
    // A model row to its source row, and back (-1 when not fetched yet).
    int SourceRow(int aModelRow) const;
    int ModelRow(int aSourceRow) const;

    // --- Check boxes ----------------------------------------------------------
    // Every row of the source (fetched or not).
    void SetAllChecked(int aField, bool aChecked);
    int CheckedCount(int aField) const;

    // --- QAbstractItemModel --------------------------------------------------
    QModelIndex index(int aRow, int aColumn, const QModelIndex& aParent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& aChild) const override;
    int rowCount(const QModelIndex& aParent = QModelIndex()) const override;
    int columnCount(const QModelIndex& aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& aIndex, int aRole = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& aIndex, const QVariant& aValue, int aRole = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& aIndex) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& aParent) const override;
    void fetchMore(const QModelIndex& aParent) override;

    // The data of a source cell for a role (shared with the group model).
    QVariant CellData(int aSourceRow, int aField, int aRole) const;

signals:
    // A check box changed (one row, or all of them).
    void CheckChanged();
    // The fields (and so the columns) changed.
    void FieldsChanged();

private:
    void RebuildColumns();
    std::vector<int> SortedOrder(int aField, Qt::SortOrder aOrder) const;

    // Set while a reset or a new order is announced.
    struct TChanging {
        explicit TChanging(bool& aFlag) : FFlag(aFlag), FWas(aFlag) { FFlag = true; }
        ~TChanging() { FFlag = FWas; }
        bool& FFlag;
        bool FWas;
    };
    bool FChanging = false;

    QList<TGridField> FFields;
    std::vector<int> FColumns;  // column -> field
    std::vector<int> FOrder;    // model row -> source row; empty: the source's order
    int FFetched = 0;
    int FSortField = -1;
    Qt::SortOrder FSortOrder = Qt::AscendingOrder;
};

// A list kept in the model itself: small lists, summary grids, tests.
class TGridTableModel : public TGridModel {
    Q_OBJECT
public:
    using TGridModel::TGridModel;
    void SetRows(QList<QVariantList> aRows);
    const QList<QVariantList>& Rows() const { return FRows; }
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;
    bool SetChecked(int aRow, int aField, bool aChecked) override;

private:
    QList<QVariantList> FRows;
};

struct TGridGroupOptions {
    QString CountFormat;         // "%d": the count of a field tagged gftCount; empty: no count
    QString SumFormat;           // "%.2f": the sum of a field tagged gftSum; empty: no sum
    bool MergeSummary = false;   // counts and sums on the group's own row
    bool Summary = true;         // a summary row under each group
    bool ShowGroupCount = true;  // "Lisboa (12)" on the group row
    QString GroupCountFormat;    // with ShowGroupCount, "Nr.: %g" gives "Lisboa  Nr.: 12"; empty: "(12)"
    QString GroupCountSeparator = QStringLiteral("  ");  // between the group's text and its formatted count
    // Which source rows the summaries' counts and sums take (a cancelled
    // document is listed but counts nowhere); none: every row.
    std::function<bool(int aSourceRow)> Counted = {};
};

// Groups a flat model by its first visible field tagged gftGroup: one row per
// group value (in the order the values first appear), its rows under it and,
// with Summary, a summary row last. Without such a field the rows stay flat
// and the summary row closes the list. The source is not owned.
//
// When the source has a check-box column, each group row carries a check box
// in its first cell: ticked when every row of the group is, partly when some
// are; turning it ticks or clears every row of the group in the source.
class TGridGroupModel : public QAbstractItemModel {
    Q_OBJECT
public:
    TGridGroupModel(TGridModel* aSource, TGridGroupOptions aOptions, QObject* aParent = nullptr);

    TGridModel* Source() const { return FSource; }
    const TGridGroupOptions& Options() const { return FOptions; }
    // The grouping field (-1: not grouped) and the groups.
    int GroupField() const { return FGroupField; }
    int GroupCount() const { return int(FGroups.size()); }
    QString GroupText(int aGroup) const;
    int GroupRowCount(int aGroup) const;
    // The calculation of a field over a group (-1: the whole list).
    double GroupSum(int aGroup, int aField) const;
    // The text a count or sum field shows on a summary (or merged group) row.
    QString SummaryText(int aGroup, int aField) const;
    // printf-like formats with one value: %d, %.Nf, %f, %g, %n, %%.
    static QString FormatCalc(const QString& aFormat, double aValue);
    // The same value for a sheet: a number with the format's texts around it.
    static TSheetNumber SheetCalc(const QString& aFormat, double aValue);

    // Built again from the source (after the source was reloaded).
    void Rebuild();

    // The source's first visible check-box field (-1: none, no group boxes).
    int CheckField() const;
    Qt::CheckState GroupCheckState(int aGroup) const;
    // Every row of the group takes the state, in the source.
    void SetGroupChecked(int aGroup, bool aChecked);

    QModelIndex index(int aRow, int aColumn, const QModelIndex& aParent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& aChild) const override;
    int rowCount(const QModelIndex& aParent = QModelIndex()) const override;
    int columnCount(const QModelIndex& aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& aIndex, int aRole = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& aIndex, const QVariant& aValue, int aRole = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& aIndex) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole = Qt::DisplayRole) const override;

private:
    struct TGroup {
        QString Text;
        std::vector<int> Rows;  // source rows
    };
    bool HasSummaryRow() const { return FOptions.Summary && !FOptions.MergeSummary; }
    // What a row is, as data() tells it by TGridRole::RowKind, without a
    // QVariant: the view asks the flags of every row when it lays them out.
    TGridRowKind KindOf(const QModelIndex& aIndex) const;
    int ChildCount(int aGroup) const;
    QVariant SummaryData(int aGroup, int aColumn, int aRole) const;
    // What an export writes for a count or sum (empty: nothing to write).
    QVariant SummaryExport(int aGroup, int aField) const;
    int SummaryCount(int aGroup) const;

    TGridModel* FSource;
    TGridGroupOptions FOptions;
    int FGroupField = -1;
    std::vector<TGroup> FGroups;  // ungrouped: one group holding every row
};
