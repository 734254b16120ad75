/*
 * Feeds the grids with rows as display text, check states and export values, straight from a list
 * or regrouped with summaries. TGridModel is flat: a subclass supplies RowCount() and Value(),
 * while the base keeps the visible columns, the sort order and how many rows the views have been
 * given. TGridGroupModel sits on a TGridModel, splits its rows by a tagged field and answers data
 * cells through the source's CellData. Source rows number the list as stored and model rows as
 * shown; SourceRow() and ModelRow() convert between them. A changed list has to go through
 * Reload(), which drops the order and the fetched count together.
 */
#include "Grid.Model.h"

#include "Sys.FormatSettings.h"
#include "Sys.Math.h"
#include "SysMisc.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cmath>

namespace {

bool IsNumberKind(TGridFieldKind aKind) { return aKind == TGridFieldKind::Integer || aKind == TGridFieldKind::Number; }

// Texts compare without case and accents, markup by its text.
QString SortText(const QVariant& aValue, const TGridField& aField) {
    // A null value gives an empty text, so it lands before the filled ones in ascending order, the
    // same place CompareValues gives nulls of the other kinds. The ASCII test spares the accent
    // removal where it could change nothing.
    QString text = aValue.toString();
    if (aField.Kind == TGridFieldKind::Html) text = TGridModel::PlainText(text);
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 128; });
    return (ascii ? text : TSysMisc::RemoveAccent(text)).toLower();
}

// Returns -1, 0 or 1 in ascending sense; the caller turns it round for a descending sort. Two
// nulls are equal and a null comes before a value, which keeps the ordering consistent for the
// sort.
int CompareValues(const QVariant& aLeft, const QVariant& aRight, const TGridField& aField) {
    const bool leftNull = !aLeft.isValid() || aLeft.isNull();
    const bool rightNull = !aRight.isValid() || aRight.isNull();
    if (leftNull || rightNull) return leftNull == rightNull ? 0 : (leftNull ? -1 : 1);
    // Check boxes compare as numbers, so unchecked (0) comes before checked (1).
    if (IsNumberKind(aField.Kind) || aField.Kind == TGridFieldKind::Check) {
        const double l = aLeft.toDouble();
        const double r = aRight.toDouble();
        return l < r ? -1 : (r < l ? 1 : 0);
    }
    if (aField.Kind == TGridFieldKind::Date || aField.Kind == TGridFieldKind::DateTime) {
        const QDateTime l = aLeft.toDateTime();
        const QDateTime r = aRight.toDateTime();
        return l < r ? -1 : (r < l ? 1 : 0);
    }
    return SortText(aLeft, aField).compare(SortText(aRight, aField));
}

}  // namespace

// --- TGridModel ----------------------------------------------------------------

TGridModel::TGridModel(QList<TGridField> aFields, QObject* aParent) : QAbstractItemModel(aParent), FFields(std::move(aFields)) {
    RebuildColumns();
}

// Field indexes change their meaning here, so the sort, which is remembered by field index, is
// dropped with the old fields. The columns are rebuilt inside the reset because views read
// columnCount() again as soon as it ends. FieldsChanged follows the reset, when the model is
// consistent again.
void TGridModel::SetFields(QList<TGridField> aFields) {
    const TChanging changing(FChanging);
    beginResetModel();
    FFields = std::move(aFields);
    RebuildColumns();
    FOrder.clear();
    FSortField = -1;
    FFetched = std::min(RowCount(), BatchSize);
    endResetModel();
    emit FieldsChanged();
}

// FColumns maps a column to its field, skipping hidden ones: with three fields and the second
// hidden it holds 0 and 2, so column 1 is field 2 and ColumnOfField(1) gives -1. It has to be
// rebuilt after each change of visibility or of the field list.
void TGridModel::RebuildColumns() {
    FColumns.clear();
    for (int i = 0; i < FFields.size(); ++i)
        if (FFields[i].Visible) FColumns.push_back(i);
}

int TGridModel::FieldIndex(const QString& aName) const {
    for (int i = 0; i < FFields.size(); ++i)
        if (FFields[i].Name == aName) return i;
    return -1;
}

// Order and sort field survive, since hiding a column does not shift the field indexes. An unknown
// name or an unchanged state returns early and saves the views a reset, which would cost them
// their selection and scroll position.
void TGridModel::SetFieldVisible(const QString& aName, bool aVisible) {
    const int f = FieldIndex(aName);
    if (f < 0 || FFields[f].Visible == aVisible) return;
    const TChanging changing(FChanging);
    beginResetModel();
    FFields[f].Visible = aVisible;
    RebuildColumns();
    endResetModel();
    emit FieldsChanged();
}

void TGridModel::SetFieldLabel(const QString& aName, const QString& aLabel) {
    const int f = FieldIndex(aName);
    if (f < 0) return;
    FFields[f].Label = aLabel;
    // A hidden field takes the new label too, but has no header section to announce.
    const int column = ColumnOfField(f);
    if (column >= 0) emit headerDataChanged(Qt::Horizontal, column, column);
}

void TGridModel::SetFieldWidth(const QString& aName, int aWidth) {
    const int f = FieldIndex(aName);
    if (f < 0) return;
    FFields[f].Width = aWidth;
    emit FieldsChanged();
}

void TGridModel::SetFieldAlign(const QString& aName, Qt::Alignment aAlign) {
    const int f = FieldIndex(aName);
    if (f < 0) return;
    FFields[f].Align = aAlign;
    emit FieldsChanged();
}

int TGridModel::ColumnOfField(int aField) const {
    for (std::size_t c = 0; c < FColumns.size(); ++c)
        if (FColumns[c] == aField) return int(c);
    return -1;
}

int TGridModel::FieldOfColumn(int aColumn) const {
    return aColumn >= 0 && std::size_t(aColumn) < FColumns.size() ? FColumns[std::size_t(aColumn)] : -1;
}

// The base refuses the change, so setData() returns false and the boxes stay as they are unless a
// subclass stores them.
bool TGridModel::SetChecked(int, int, bool) { return false; }

// The text of a value as the list shows it. Null gives an empty text for each kind, not 0 or a
// made-up date. A check field has no text either: its state travels by CheckStateRole.
QString TGridModel::FormatValue(const QVariant& aValue, const TGridField& aField) {
    if (!aValue.isValid() || aValue.isNull()) return QString();
    // A number field may hold a placeholder text ("..." for a figure the login may not see).
    if ((aField.Kind == TGridFieldKind::Number || aField.Kind == TGridFieldKind::Integer) && aValue.typeId() == QMetaType::QString)
        return aValue.toString();
    switch (aField.Kind) {
    case TGridFieldKind::Integer:
        return QString::number(aValue.toLongLong());
    case TGridFieldKind::Number:
        return TFormatSettings::FormatFloat(NumberFormat(aField), aValue.toDouble());
    case TGridFieldKind::Date:
        return aValue.toDate().toString(QStringLiteral("dd-MM-yyyy"));
    case TGridFieldKind::DateTime:
        return aValue.toDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
    case TGridFieldKind::Check:
        return QString();
    case TGridFieldKind::Text:
    case TGridFieldKind::Html:
        break;
    }
    return aValue.toString();
}

QString TGridModel::DisplayText(int aRow, int aField) const { return FormatValue(Value(aRow, aField), FFields.at(aField)); }

// A format given with the field wins over its decimals. Without one, Decimals = 2 gives "0.00" and
// Decimals = 0 gives "0", with no thousands separator.
QString TGridModel::NumberFormat(const TGridField& aField) {
    if (!aField.Format.isEmpty()) return aField.Format;
    QString format = QStringLiteral("0");
    if (aField.Decimals > 0) format += QLatin1Char('.') + QString(aField.Decimals, QLatin1Char('0'));
    return format;
}

// Rounds by formatting and reading back, so that the sheet's value agrees with the text on screen.
// With "#,##0.00", 1184.896 is written as "1184.90" and read as 1184.9. An empty format means the
// general form, and the value is kept unrounded.
TSheetNumber TGridModel::SheetNumber(double aValue, const QString& aFormat, const QString& aPrefix, const QString& aSuffix) {
    TSheetNumber n;
    n.Format = aFormat;
    n.Prefix = aPrefix;
    n.Suffix = aSuffix;
    if (aFormat.isEmpty()) {
        n.Value = aValue;
        return n;
    }
    // The value the list shows, not the one it holds (0.81, not 0.8100000000000001).
    TFormatSettings plain = TFormatSettings::Global();
    plain.DecimalSeparator = u'.';
    QString number = aFormat.section(QLatin1Char(';'), 0, 0);
    number.remove(QLatin1Char(','));
    bool ok = false;
    const double shown = TFormatSettings::FormatFloat(number, aValue, plain).toDouble(&ok);
    // If the formatted text does not read as a number, for example because the format has letters
    // in it, the value goes out unrounded.
    n.Value = ok ? shown : aValue;
    // No negative zero in a sheet.
    if (n.Value == 0) n.Value = 0;
    return n;
}

// What a cell contributes to an export: a TSheetNumber where it holds a figure, else a trimmed
// text. A null number becomes an empty text, so that the sheet shows no 0 the list does not show,
// and a placeholder text in a number field stays text. Dates go out as the text on screen.
QVariant TGridModel::ExportValue(int aRow, int aField) const {
    const TGridField& field = FFields.at(aField);
    const QVariant value = Value(aRow, aField);
    switch (field.Kind) {
    case TGridFieldKind::Integer:
        if (!value.isValid() || value.isNull()) return QString();
        if (value.typeId() == QMetaType::QString) return value.toString().trimmed();
        return QVariant::fromValue(SheetNumber(double(value.toLongLong()), QStringLiteral("0")));
    case TGridFieldKind::Number:
        if (!value.isValid() || value.isNull()) return QString();
        if (value.typeId() == QMetaType::QString) return value.toString().trimmed();
        return QVariant::fromValue(SheetNumber(value.toDouble(), NumberFormat(field)));
    case TGridFieldKind::Check:
        return value.toBool() ? QStringLiteral("Sim") : QStringLiteral("Não");
    case TGridFieldKind::Html:
        return FigureOrText(PlainText(value.toString()).trimmed());
    case TGridFieldKind::Text:
        return FigureOrText(FormatValue(value, field).trimmed());
    default:
        return FormatValue(value, field).trimmed();
    }
}

QVariant TGridModel::FigureOrText(const QString& aText) {
    // A figure a list writes as text (a styled average, a price with its
    // currency): with decimals, or a per cent, it goes out as the number
    // it shows; whole numbers stay texts (codes keep their zeros).
    const QString sep = QRegularExpression::escape(QString(TFormatSettings::Global().DecimalSeparator));
    // The pattern depends on the decimal separator, which is a setting, so one compiled expression
    // is kept per separator and thread instead of a single static one.
    static thread_local QHash<QString, QRegularExpression> patterns;
    auto found = patterns.find(sep);
    if (found == patterns.end())
        found = patterns.insert(sep, QRegularExpression(QStringLiteral("^([+-]?)(\\d{1,3}(?: \\d{3})+|\\d+)(?:%1(\\d+))?\\s?(€|EUR|%)?$").arg(sep)));
    const QRegularExpressionMatch m = found->match(aText);
    // Without decimals only a per cent passes. "007" and "1 184" stay texts, while "12%" becomes
    // the value 12 with the suffix "%"; it is not divided by 100.
    if (!m.hasMatch() || (m.captured(3).isEmpty() && m.captured(4) != QLatin1String("%"))) return aText;
    QString digits = m.captured(2);
    // With a comma as decimal separator, "1 184,90 €" has the digits "1 184" and the decimals
    // "90": the value is 1184.9, the format "#,##0.00" and the suffix " €". Grouping and the
    // number of decimals are taken from the text, so the sheet cell looks like the list's.
    const bool grouped = digits.contains(QLatin1Char(' '));
    digits.remove(QLatin1Char(' '));
    const QString decimals = m.captured(3);
    bool ok = false;
    double value = (digits + (decimals.isEmpty() ? QString() : QLatin1Char('.') + decimals)).toDouble(&ok);
    if (!ok) return aText;
    if (m.captured(1) == QLatin1String("-")) value = -value;
    QString format = grouped ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (!decimals.isEmpty()) format += QLatin1Char('.') + QString(decimals.size(), QLatin1Char('0'));
    const QString unit = m.captured(4);
    // The suffix takes the blank before the unit along, if there is one, so "5,00 €" and "5,00€"
    // each keep their look. Looking one character back stays within the text, as the pattern needs
    // a digit before the unit.
    const QString suffix = unit.isEmpty() ? QString() : aText.mid(m.capturedStart(4) - (aText.at(m.capturedStart(4) - 1) == u' ' ? 1 : 0));
    return QVariant::fromValue(SheetNumber(value, format, m.captured(1) == QLatin1String("+") ? QStringLiteral("+") : QString(), suffix));
}

QString TGridModel::PlainText(const QString& aHtml) {
    // Without "<" or "&" there is neither a tag nor an entity to resolve, so the text comes back
    // untouched. This also keeps its runs of blanks and its line breaks, which HTML parsing would
    // fold.
    if (!aHtml.contains(QLatin1Char('<')) && !aHtml.contains(QLatin1Char('&'))) return aHtml;
    // Parsing markup is dear and a column repeats its cells (a grouping of
    // many rows asks for the same few texts): the texts of this thread's
    // last cells are kept.
    constexpr qsizetype kKept = 512;
    thread_local QHash<QString, QString> kept;
    if (const auto found = kept.constFind(aHtml); found != kept.cend()) return *found;
    // A picture says nothing in a text cell; the fragment would give U+FFFC.
    static const QRegularExpression images(QStringLiteral("<img\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    QString text = QTextDocumentFragment::fromHtml(QString(aHtml).remove(images)).toPlainText();
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    // The whole cache is emptied when full instead of dropping single entries; the texts still in
    // use are parsed once more and come back.
    if (kept.size() >= kKept) kept.clear();
    kept.insert(aHtml, text);
    return text;
}

// To be called after the rows have changed. FOrder holds one entry per row of the old list, so
// keeping it with another row count would index wrongly. The list returns to its stored order and
// to its first batch of rows.
void TGridModel::Reload() {
    const TChanging changing(FChanging);
    beginResetModel();
    FOrder.clear();
    FSortField = -1;
    FFetched = std::min(RowCount(), BatchSize);
    endResetModel();
}

// Takes source rows, both ends included. Unsorted, source and model rows are the same and one
// signal covers the range, cut to what has been fetched. Sorted, the rows lie scattered, so each
// shown one is signalled by itself and those not yet fetched are left out.
void TGridModel::RowsChanged(int aFirst, int aLast) {
    if (FColumns.empty()) return;
    if (FOrder.empty()) {
        const int first = std::max(aFirst, 0);
        const int last = std::min(aLast, FFetched - 1);
        if (first <= last) emit dataChanged(index(first, 0), index(last, int(FColumns.size()) - 1));
        return;
    }
    for (int s = aFirst; s <= aLast; ++s) {
        const int row = ModelRow(s);
        if (row >= 0) emit dataChanged(index(row, 0), index(row, int(FColumns.size()) - 1));
    }
}

// Hands the views the rest of the list in one insertion: with 200 of 1000 rows fetched, rows 200
// to 999. It is needed before walking the model by rowCount(), which counts fetched rows only,
// while RowCount() counts the whole list.
void TGridModel::FetchAll() {
    const int total = RowCount();
    if (FFetched >= total) return;
    const TChanging changing(FChanging);
    beginInsertRows(QModelIndex(), FFetched, total - 1);
    FFetched = total;
    endInsertRows();
}

// Gives the source rows in sorted order, over the whole list and not just the fetched part: a
// result of 2, 0, 1 shows source row 2 on top. The keys are read beforehand, since the sort
// compares a row many times and Value() or SortText() would run each time.
std::vector<int> TGridModel::SortedOrder(int aField, Qt::SortOrder aOrder) const {
    const int total = RowCount();
    const TGridField& field = FFields.at(aField);
    const bool text = !IsNumberKind(field.Kind) && field.Kind != TGridFieldKind::Check &&
                      field.Kind != TGridFieldKind::Date && field.Kind != TGridFieldKind::DateTime;
    std::vector<int> order(static_cast<std::size_t>(total));
    for (int r = 0; r < total; ++r) order[std::size_t(r)] = r;
    const bool ascending = aOrder == Qt::AscendingOrder;
    if (text) {
        // One key per row, computed once; empty values sort first.
        std::vector<QString> keys(static_cast<std::size_t>(total));
        for (int r = 0; r < total; ++r) keys[std::size_t(r)] = SortText(Value(r, aField), field);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const int c = keys[std::size_t(a)].compare(keys[std::size_t(b)]);
            // Descending swaps the comparison and does not reverse the result, so rows with equal
            // keys keep their stored order in both directions.
            return ascending ? c < 0 : c > 0;
        });
        return order;
    }
    std::vector<QVariant> keys(static_cast<std::size_t>(total));
    for (int r = 0; r < total; ++r) keys[std::size_t(r)] = Value(r, aField);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = CompareValues(keys[std::size_t(a)], keys[std::size_t(b)], field);
        return ascending ? c < 0 : c > 0;
    });
    return order;
}

void TGridModel::sort(int aColumn, Qt::SortOrder aOrder) {
    const int field = FieldOfColumn(aColumn);
    if (field < 0 || !FFields[field].Sortable) return;
    const TChanging changing(FChanging);
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Selections and the current cell live in persistent indexes, which should follow their rows.
    // Their source rows are noted while the old FOrder still stands, then looked up in the new
    // one; after FOrder is replaced, the old positions could no longer be translated.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> sourceRows;
    sourceRows.reserve(std::size_t(before.size()));
    for (const QModelIndex& i : before) sourceRows.push_back(SourceRow(i.row()));
    FOrder = SortedOrder(field, aOrder);
    FSortField = field;
    FSortOrder = aOrder;
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        const int row = ModelRow(sourceRows[std::size_t(i)]);
        // A row the new order puts beyond the fetched part has no index yet, so its persistent
        // index becomes invalid. The number of fetched rows stays the same through a sort; only
        // which rows fill it changes.
        after.push_back(row >= 0 ? index(row, before[i].column()) : QModelIndex());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Checks against RowCount() and not the fetched rows, so callers such as the group model can walk
// the whole list in its sorted order without fetching.
int TGridModel::SourceRow(int aModelRow) const {
    if (aModelRow < 0 || aModelRow >= RowCount()) return -1;
    return FOrder.empty() ? aModelRow : FOrder[std::size_t(aModelRow)];
}

// The way back from SourceRow(), by a linear search when sorted, so its cost grows with the list.
// It gives -1 for a row the views have not been given yet as well as for an unknown one.
int TGridModel::ModelRow(int aSourceRow) const {
    int row = aSourceRow;
    if (!FOrder.empty()) {
        const auto it = std::find(FOrder.begin(), FOrder.end(), aSourceRow);
        row = it == FOrder.end() ? -1 : int(it - FOrder.begin());
    }
    return row >= 0 && row < FFetched ? row : -1;
}

// Changes the unfetched rows too, but signals only the fetched ones, as no index exists for the
// others. Naming CheckStateRole as the sole role matters: the group model then passes the change
// on, where any other change makes it regroup.
void TGridModel::SetAllChecked(int aField, bool aChecked) {
    if (aField < 0 || aField >= FFields.size()) return;
    const int total = RowCount();
    for (int r = 0; r < total; ++r) SetChecked(r, aField, aChecked);
    const int column = ColumnOfField(aField);
    if (column >= 0 && FFetched > 0) emit dataChanged(index(0, column), index(FFetched - 1, column), {Qt::CheckStateRole});
    emit CheckChanged();
}

int TGridModel::CheckedCount(int aField) const {
    int n = 0;
    const int total = RowCount();
    for (int r = 0; r < total; ++r)
        if (Value(r, aField).toBool()) ++n;
    return n;
}

QModelIndex TGridModel::index(int aRow, int aColumn, const QModelIndex& aParent) const {
    if (aParent.isValid() || aRow < 0 || aRow >= FFetched || aColumn < 0 || aColumn >= int(FColumns.size()))
        return QModelIndex();
    return createIndex(aRow, aColumn);
}

QModelIndex TGridModel::parent(const QModelIndex&) const { return QModelIndex(); }

int TGridModel::rowCount(const QModelIndex& aParent) const { return aParent.isValid() ? 0 : FFetched; }

int TGridModel::columnCount(const QModelIndex& aParent) const { return aParent.isValid() ? 0 : int(FColumns.size()); }

// Takes a source row and a field, not a model index, so that the group model can ask for any row
// of the list, fetched or not. A check field answers no DisplayRole; readers of its value use
// CheckStateRole or TGridRole::Value.
QVariant TGridModel::CellData(int aSourceRow, int aField, int aRole) const {
    const TGridField& field = FFields.at(aField);
    switch (aRole) {
    case Qt::DisplayRole:
        return field.Kind == TGridFieldKind::Check ? QVariant() : QVariant(DisplayText(aSourceRow, aField));
    case Qt::CheckStateRole:
        if (field.Kind != TGridFieldKind::Check) return QVariant();
        return Value(aSourceRow, aField).toBool() ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return int(field.Align);
    case TGridRole::Value:
        return Value(aSourceRow, aField);
    case TGridRole::Export:
        return ExportValue(aSourceRow, aField);
    case TGridRole::RowKind:
        return int(TGridRowKind::Data);
    case TGridRole::SourceRow:
        return aSourceRow;
    case TGridRole::FieldKind:
        return int(field.Kind);
    default:
        return QVariant();
    }
}

QVariant TGridModel::data(const QModelIndex& aIndex, int aRole) const {
    if (!aIndex.isValid() || !checkIndex(aIndex, CheckIndexOption::IndexIsValid)) return QVariant();
    return CellData(SourceRow(aIndex.row()), FieldOfColumn(aIndex.column()), aRole);
}

bool TGridModel::setData(const QModelIndex& aIndex, const QVariant& aValue, int aRole) {
    if (aRole != Qt::CheckStateRole || !aIndex.isValid() || !checkIndex(aIndex, CheckIndexOption::IndexIsValid)) return false;
    const int field = FieldOfColumn(aIndex.column());
    if (FFields[field].Kind != TGridFieldKind::Check) return false;
    const bool checked = aValue.toInt() == Qt::Checked;
    // The signals go out only after the subclass has taken the value, so a refused change leaves
    // the box as it was.
    if (!SetChecked(SourceRow(aIndex.row()), field, checked)) return false;
    emit dataChanged(aIndex, aIndex, {Qt::CheckStateRole});
    emit CheckChanged();
    return true;
}

Qt::ItemFlags TGridModel::flags(const QModelIndex& aIndex) const {
    if (!aIndex.isValid() || !checkIndex(aIndex, CheckIndexOption::IndexIsValid)) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (FFields[FieldOfColumn(aIndex.column())].Kind == TGridFieldKind::Check) f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant TGridModel::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const {
    if (aOrientation != Qt::Horizontal) return QVariant();
    const int field = FieldOfColumn(aSection);
    if (field < 0) return QVariant();
    if (aRole == Qt::DisplayRole) return FFields[field].Label;
    if (aRole == Qt::TextAlignmentRole) return int(FFields[field].Align);
    if (aRole == TGridRole::FieldKind) return int(FFields[field].Kind);
    return QVariant();
}

bool TGridModel::canFetchMore(const QModelIndex& aParent) const {
    // While FChanging is set the answer is no: a fetch in the middle of a reset, a sort or an
    // insertion would begin a second change inside the first, which Qt's models do not allow.
    return !FChanging && !aParent.isValid() && FFetched < RowCount();
}

void TGridModel::fetchMore(const QModelIndex& aParent) {
    // Views ask for more while they take a reset or a new order in: those
    // rows come with the next request.
    if (aParent.isValid() || FChanging) return;
    const int total = RowCount();
    if (FFetched >= total) return;
    const int last = std::min(total, FFetched + BatchSize) - 1;
    // Set after the test above, which would otherwise stop this very fetch. It bars the nested
    // requests a view may make while it takes the new rows in.
    const TChanging changing(FChanging);
    beginInsertRows(QModelIndex(), FFetched, last);
    FFetched = last + 1;
    endInsertRows();
}

// --- TGridTableModel --------------------------------------------------------------

void TGridTableModel::SetRows(QList<QVariantList> aRows) {
    FRows = std::move(aRows);
    Reload();
}

// A row may be shorter than the field list; the missing cells read as null.
QVariant TGridTableModel::Value(int aRow, int aField) const {
    const QVariantList& row = FRows.at(aRow);
    return aField < row.size() ? row.at(aField) : QVariant();
}

// Rows group by what the user sees, without markup: two values of a Date field that differ only in
// their time of day show the same text and share a group.
QString TGridModel::GroupKey(int aRow, int aField) const { return PlainText(DisplayText(aRow, aField)); }

// Stores the value without a signal. Callers such as setData(), SetAllChecked() and
// SetGroupChecked() announce it, so that many rows can be covered by one signal.
bool TGridTableModel::SetChecked(int aRow, int aField, bool aChecked) {
    QVariantList& row = FRows[aRow];
    while (row.size() <= aField) row.append(QVariant());
    row[aField] = aChecked;
    return true;
}

// --- TGridGroupModel ---------------------------------------------------------------

TGridGroupModel::TGridGroupModel(TGridModel* aSource, TGridGroupOptions aOptions, QObject* aParent)
    : QAbstractItemModel(aParent), FSource(aSource), FOptions(std::move(aOptions)) {
    Rebuild();
    // The source's rowsInserted needs no handler: Rebuild() reads the whole list through
    // RowCount() and SourceRow(), so fetching in the source changes nothing here.
    connect(FSource, &QAbstractItemModel::modelReset, this, &TGridGroupModel::Rebuild);
    connect(FSource, &TGridModel::FieldsChanged, this, &TGridGroupModel::Rebuild);
    connect(FSource, &QAbstractItemModel::layoutChanged, this, &TGridGroupModel::Rebuild);
    connect(FSource, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& aRoles) {
                // Check boxes change in place; anything else regroups.
                if (aRoles.size() == 1 && aRoles.front() == Qt::CheckStateRole) {
                    if (rowCount() > 0)
                        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), aRoles);
                    return;
                }
                Rebuild();
            });
}

// Sorts the source rows into groups in the order in which their keys first appear: keys A, A, B, A
// give A with rows 0, 1, 3 and B with row 2. The first visible column tagged gftGroup decides, so
// hiding that column can end the grouping.
void TGridGroupModel::Rebuild() {
    beginResetModel();
    FGroups.clear();
    FGroupField = -1;
    for (int c = 0; c < FSource->ColumnCount(); ++c) {
        const int f = FSource->FieldOfColumn(c);
        if (FSource->Field(f).Tag == gftGroup) {
            FGroupField = f;
            break;
        }
    }
    // In the model's own order when it sorted (so groups follow the sort).
    const int total = FSource->RowCount();
    if (FGroupField < 0) {
        // Without a group field one nameless group holds all rows. It is there even for an empty
        // list, because rowCount(), data() and KindOf() read FGroups.front() without asking.
        FGroups.push_back(TGroup{});
        FGroups.back().Rows.reserve(std::size_t(total));
        for (int i = 0; i < total; ++i) FGroups.back().Rows.push_back(FSource->SourceRow(i));
    } else {
        // A group's rows mostly come one after another: the last key is
        // looked at before the table.
        auto group = [&](auto aKeyOf, auto& aByKey) {
            decltype(aKeyOf(0)) lastKey{};
            int g = -1;
            for (int i = 0; i < total; ++i) {
                const int r = FSource->SourceRow(i);
                auto key = aKeyOf(r);
                // The test on g is needed for the first row, whose key may equal the empty lastKey
                // (an empty text, or 0) although no group exists yet.
                if (g < 0 || key != lastKey) {
                    auto it = aByKey.constFind(key);
                    if (it == aByKey.constEnd()) {
                        g = int(FGroups.size());
                        aByKey.insert(key, g);
                        FGroups.push_back(TGroup{TGridModel::PlainText(FSource->DisplayText(r, FGroupField)), {}});
                    } else {
                        g = *it;
                    }
                    lastKey = std::move(key);
                }
                FGroups[std::size_t(g)].Rows.push_back(r);
            }
        };
        if (FSource->GroupsByNumber()) {
            QHash<qint64, int> byNumber;
            group([this](int aRow) { return FSource->GroupNumber(aRow, FGroupField); }, byNumber);
        } else {
            QHash<QString, int> byKey;
            group([this](int aRow) { return FSource->GroupKey(aRow, FGroupField); }, byKey);
        }
    }
    endResetModel();
}

int TGridGroupModel::CheckField() const {
    for (int c = 0; c < FSource->ColumnCount(); ++c) {
        const int f = FSource->FieldOfColumn(c);
        if (FSource->Field(f).Kind == TGridFieldKind::Check) return f;
    }
    return -1;
}

// Looks at the first visible check column over all rows of the group, whether Counted takes them
// or not. An empty group is unchecked, as the test for 0 comes before the one for all.
Qt::CheckState TGridGroupModel::GroupCheckState(int aGroup) const {
    const int field = CheckField();
    if (field < 0 || aGroup < 0 || aGroup >= GroupCount()) return Qt::Unchecked;
    const std::vector<int>& rows = FGroups[std::size_t(aGroup)].Rows;
    std::size_t checked = 0;
    for (int r : rows)
        if (FSource->Value(r, field).toBool()) ++checked;
    if (checked == 0) return Qt::Unchecked;
    return checked == rows.size() ? Qt::Checked : Qt::PartiallyChecked;
}

void TGridGroupModel::SetGroupChecked(int aGroup, bool aChecked) {
    const int field = CheckField();
    if (field < 0 || aGroup < 0 || aGroup >= GroupCount()) return;
    // SetChecked() on the source gives no signal, so this method announces the group's row and its
    // children itself, then lets the source report CheckChanged once for the whole change.
    for (int r : FGroups[std::size_t(aGroup)].Rows) FSource->SetChecked(r, field, aChecked);
    if (FGroupField >= 0) {
        const QModelIndex group = index(aGroup, 0);
        emit dataChanged(group, group, {Qt::CheckStateRole});
        const int children = rowCount(group);
        if (children > 0)
            emit dataChanged(index(0, 0, group), index(children - 1, columnCount() - 1, group), {Qt::CheckStateRole});
    } else if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::CheckStateRole});
    }
    emit FSource->CheckChanged();
}

QString TGridGroupModel::GroupText(int aGroup) const { return FGroups.at(std::size_t(aGroup)).Text; }

int TGridGroupModel::GroupRowCount(int aGroup) const { return int(FGroups.at(std::size_t(aGroup)).Rows.size()); }

// Adds up one group, or the whole list when aGroup is negative. A placeholder text in a number
// field adds 0. Counted, if given, is asked with source rows.
double TGridGroupModel::GroupSum(int aGroup, int aField) const {
    const bool money = FSource->Field(aField).Money;
    double sum = 0;
    qint64 cents = 0;
    auto add = [&](const TGroup& g) {
        for (int r : g.Rows) {
            if (FOptions.Counted && !FOptions.Counted(r)) continue;
            const double v = FSource->Value(r, aField).toDouble();
            // Money is added in whole cents, since binary fractions drift: 0.1 + 0.2 is not
            // exactly 0.3, but 10 + 20 cents divided by 100 gives the double nearest to 0.3.
            if (money) cents += TSysMath::ToCents(v);
            else sum += v;
        }
    };
    if (aGroup < 0) {
        for (const TGroup& g : FGroups) add(g);
    } else {
        add(FGroups.at(std::size_t(aGroup)));
    }
    return money ? double(cents) / 100.0 : sum;
}

// Counts only the rows Counted takes, unlike GroupRowCount(), so a caption may say 5 rows while
// the summary says 3.
int TGridGroupModel::SummaryCount(int aGroup) const {
    int count = 0;
    auto add = [&](const TGroup& g) {
        if (!FOptions.Counted) {
            count += int(g.Rows.size());
            return;
        }
        for (int r : g.Rows)
            if (FOptions.Counted(r)) ++count;
    };
    if (aGroup < 0) {
        for (const TGroup& g : FGroups) add(g);
    } else {
        add(FGroups.at(std::size_t(aGroup)));
    }
    return count;
}

QString TGridGroupModel::SummaryText(int aGroup, int aField) const {
    const int tag = FSource->Field(aField).Tag;
    if (tag == gftCount && !FOptions.CountFormat.isEmpty()) return FormatCalc(FOptions.CountFormat, SummaryCount(aGroup));
    if (tag == gftSum && !FOptions.SumFormat.isEmpty()) return FormatCalc(FOptions.SumFormat, GroupSum(aGroup, aField));
    return QString();
}

// Keeps the same conditions as SummaryText(), so that a summary cell is filled in the export
// exactly when it is on screen. The two need to change together.
QVariant TGridGroupModel::SummaryExport(int aGroup, int aField) const {
    const int tag = FSource->Field(aField).Tag;
    if (tag == gftCount && !FOptions.CountFormat.isEmpty()) return QVariant::fromValue(SheetCalc(FOptions.CountFormat, SummaryCount(aGroup)));
    if (tag == gftSum && !FOptions.SumFormat.isEmpty()) return QVariant::fromValue(SheetCalc(FOptions.SumFormat, GroupSum(aGroup, aField)));
    return QString();
}

namespace {

// One printf-like value spec of a calculation format, and the texts around it.
struct TCalcSpec {
    QString Prefix, Suffix;
    QChar Kind;  // d f g n; null: no value in the format
    int Decimals = 0;
};

// Splits a format at its first value spec: "Total: %.2n €" gives the prefix "Total: ", kind n, 2
// decimals and the suffix " €". "%%" becomes a single "%". A spec with a width, such as "%5d",
// does not match the pattern and stays as text.
TCalcSpec ParseCalc(const QString& aFormat) {
    static const QRegularExpression spec(QStringLiteral("%(%|(\\.(\\d+))?([dfgn]))"));
    TCalcSpec out;
    // Points at the part being filled: the prefix until the value spec is found, the suffix from
    // then on.
    QString* text = &out.Prefix;
    qsizetype from = 0;
    auto it = spec.globalMatch(aFormat);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        *text += aFormat.mid(from, m.capturedStart() - from);
        from = m.capturedEnd();
        if (m.captured(1) == QLatin1String("%")) {
            *text += QLatin1Char('%');
            continue;
        }
        if (!out.Kind.isNull()) {  // one value only: further specs stay as written
            *text += m.captured(0);
            continue;
        }
        out.Kind = m.captured(4).at(0);
        // Without a precision, n and f get 2 decimals, d and g none. "%.0f" has the captured text
        // "0", which is not empty, so it does get 0 decimals.
        out.Decimals = m.captured(3).isEmpty() ? (out.Kind == u'n' || out.Kind == u'f' ? 2 : 0) : m.captured(3).toInt();
        text = &out.Suffix;
    }
    *text += aFormat.mid(from);
    return out;
}

// The number format of a spec in the program's letters; empty: general.
QString CalcNumberFormat(const TCalcSpec& aSpec) {
    if (aSpec.Kind == u'd') return QStringLiteral("0");
    if (aSpec.Kind == u'g') return QString();
    QString number = aSpec.Kind == u'n' ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (aSpec.Decimals > 0) number += QLatin1Char('.') + QString(aSpec.Decimals, QLatin1Char('0'));
    return number;
}

}  // namespace

QString TGridGroupModel::FormatCalc(const QString& aFormat, double aValue) {
    const TCalcSpec spec = ParseCalc(aFormat);
    // Without a value spec all of the text has gathered in the prefix.
    if (spec.Kind.isNull()) return spec.Prefix;
    QString number;
    if (spec.Kind == u'd') number = QString::number(qint64(std::llround(aValue)));
    else if (spec.Kind == u'g') number = TFormatSettings::FloatToStr(aValue);
    else number = TFormatSettings::FormatFloat(CalcNumberFormat(spec), aValue);
    return spec.Prefix + number + spec.Suffix;
}

// The number behind FormatCalc()'s text, with the texts around it kept apart, so a sheet can add
// up the value and still show the words. "%d docs" with 5 gives the value 5, the format "0" and
// the suffix " docs".
TSheetNumber TGridGroupModel::SheetCalc(const QString& aFormat, double aValue) {
    const TCalcSpec spec = ParseCalc(aFormat);
    if (spec.Kind == u'd') return TGridModel::SheetNumber(double(std::llround(aValue)), QStringLiteral("0"), spec.Prefix, spec.Suffix);
    // The general form: a whole number is written as one.
    if (spec.Kind == u'g' && aValue == std::floor(aValue) && std::fabs(aValue) < 1e15)
        return TGridModel::SheetNumber(aValue, QStringLiteral("0"), spec.Prefix, spec.Suffix);
    return TGridModel::SheetNumber(aValue, CalcNumberFormat(spec), spec.Prefix, spec.Suffix);
}

TGridRowKind TGridGroupModel::KindOf(const QModelIndex& aIndex) const {
    // The summary is the row just past the data rows. Where a model has none, rowCount() ends
    // before it and no such index is made.
    if (FGroupField < 0) return std::size_t(aIndex.row()) == FGroups.front().Rows.size() ? TGridRowKind::Summary : TGridRowKind::Data;
    if (aIndex.internalId() == 0) return TGridRowKind::Group;
    const TGroup& group = FGroups[std::size_t(aIndex.internalId() - 1)];
    return std::size_t(aIndex.row()) == group.Rows.size() ? TGridRowKind::Summary : TGridRowKind::Data;
}

int TGridGroupModel::ChildCount(int aGroup) const {
    return int(FGroups[std::size_t(aGroup)].Rows.size()) + (HasSummaryRow() ? 1 : 0);
}

QModelIndex TGridGroupModel::index(int aRow, int aColumn, const QModelIndex& aParent) const {
    if (aRow < 0 || aColumn < 0 || aColumn >= columnCount(aParent) || aRow >= rowCount(aParent)) return QModelIndex();
    if (!aParent.isValid()) return createIndex(aRow, aColumn, quintptr(0));
    // The internal id carries the parent: 0 for a top-level row, the group's number plus 1 for a
    // row inside it. A row in group 3 has id 4, from which parent() gets back to row 3. The added
    // 1 keeps group 0 apart from the top level.
    return createIndex(aRow, aColumn, quintptr(aParent.row() + 1));
}

QModelIndex TGridGroupModel::parent(const QModelIndex& aChild) const {
    if (!aChild.isValid() || aChild.internalId() == 0) return QModelIndex();
    return createIndex(int(aChild.internalId()) - 1, 0, quintptr(0));
}

int TGridGroupModel::rowCount(const QModelIndex& aParent) const {
    if (FGroupField < 0) {
        if (aParent.isValid()) return 0;
        // With no group rows to merge into, MergeSummary also gets a row of its own at the end.
        const bool summary = FOptions.Summary || FOptions.MergeSummary;
        return int(FGroups.front().Rows.size()) + (summary ? 1 : 0);
    }
    if (!aParent.isValid()) return int(FGroups.size());
    // As is usual in Qt's tree models, only column 0 has children; a row inside a group has none.
    if (aParent.internalId() != 0 || aParent.column() != 0) return 0;
    return ChildCount(aParent.row());
}

int TGridGroupModel::columnCount(const QModelIndex&) const { return FSource->ColumnCount(); }

// A summary cell, for the group or, with aGroup -1, for the whole list. It reports its field kind
// as Text whatever the column holds, and a source row of -1, by which setData() knows there is
// nothing to change.
QVariant TGridGroupModel::SummaryData(int aGroup, int aColumn, int aRole) const {
    const int field = FSource->FieldOfColumn(aColumn);
    switch (aRole) {
    case Qt::DisplayRole:
        return SummaryText(aGroup, field);
    case TGridRole::Export:
        return SummaryExport(aGroup, field);
    case Qt::TextAlignmentRole:
        return int(FSource->Field(field).Align);
    case TGridRole::RowKind:
        return int(TGridRowKind::Summary);
    case TGridRole::SourceRow:
        return -1;
    case TGridRole::FieldKind:
        return int(TGridFieldKind::Text);
    default:
        return QVariant();
    }
}

QVariant TGridGroupModel::data(const QModelIndex& aIndex, int aRole) const {
    if (!aIndex.isValid() || !checkIndex(aIndex, CheckIndexOption::IndexIsValid)) return QVariant();
    if (FGroupField < 0) {
        const TGroup& all = FGroups.front();
        if (std::size_t(aIndex.row()) == all.Rows.size()) return SummaryData(-1, aIndex.column(), aRole);
        return FSource->CellData(all.Rows[std::size_t(aIndex.row())], FSource->FieldOfColumn(aIndex.column()), aRole);
    }
    if (aIndex.internalId() == 0) {  // a group's own row
        const int g = aIndex.row();
        if (aRole == TGridRole::RowKind) return int(TGridRowKind::Group);
        if (aRole == TGridRole::SourceRow) return -1;
        if (aRole == TGridRole::FieldKind) return int(TGridFieldKind::Text);
        if (aIndex.column() == 0 && aRole == Qt::CheckStateRole) {
            if (CheckField() < 0) return QVariant();
            return GroupCheckState(g);
        }
        if (aIndex.column() == 0 && (aRole == Qt::DisplayRole || aRole == TGridRole::Export)) {
            QString text = GroupText(g);
            if (FOptions.ShowGroupCount && !FOptions.GroupCountFormat.isEmpty())
                text += FOptions.GroupCountSeparator + FormatCalc(FOptions.GroupCountFormat, GroupRowCount(g));
            else if (FOptions.ShowGroupCount)
                text += QStringLiteral(" (%1)").arg(GroupRowCount(g));
            return aRole == TGridRole::Export ? QVariant(text.trimmed()) : QVariant(text);
        }
        // The roles answered above keep merged cells part of the group's row: their RowKind is
        // Group and not Summary. Column 0 is left to the caption.
        if (FOptions.MergeSummary && aIndex.column() > 0) return SummaryData(g, aIndex.column(), aRole);
        return QVariant();
    }
    const int g = int(aIndex.internalId()) - 1;
    const TGroup& group = FGroups[std::size_t(g)];
    if (std::size_t(aIndex.row()) == group.Rows.size()) return SummaryData(g, aIndex.column(), aRole);
    return FSource->CellData(group.Rows[std::size_t(aIndex.row())], FSource->FieldOfColumn(aIndex.column()), aRole);
}

bool TGridGroupModel::setData(const QModelIndex& aIndex, const QVariant& aValue, int aRole) {
    if (aRole != Qt::CheckStateRole || !aIndex.isValid() || !checkIndex(aIndex, CheckIndexOption::IndexIsValid)) return false;
    if (FGroupField >= 0 && aIndex.internalId() == 0) {  // a group's box
        if (aIndex.column() != 0 || CheckField() < 0) return false;
        // Only Checked ticks the group's rows; any other state, the partial one included, clears
        // them.
        SetGroupChecked(aIndex.row(), aValue.toInt() == Qt::Checked);
        return true;
    }
    // Summary rows answer -1 here and are turned away before the source is touched.
    const int source = data(aIndex, TGridRole::SourceRow).toInt();
    if (source < 0) return false;
    const int field = FSource->FieldOfColumn(aIndex.column());
    if (FSource->Field(field).Kind != TGridFieldKind::Check) return false;
    if (!FSource->SetChecked(source, field, aValue.toInt() == Qt::Checked)) return false;
    emit dataChanged(aIndex, aIndex, {Qt::CheckStateRole});
    if (aIndex.parent().isValid()) {  // the group's box follows its rows
        const QModelIndex group = aIndex.parent();
        emit dataChanged(group, group, {Qt::CheckStateRole});
    }
    emit FSource->CheckChanged();
    return true;
}

Qt::ItemFlags TGridGroupModel::flags(const QModelIndex& aIndex) const {
    if (!aIndex.isValid() || !checkIndex(aIndex, CheckIndexOption::IndexIsValid)) return Qt::NoItemFlags;
    const TGridRowKind kind = KindOf(aIndex);
    // Summary and group rows lack ItemIsSelectable, so a selection holds data rows only.
    if (kind == TGridRowKind::Summary) return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    if (kind == TGridRowKind::Group)
        return aIndex.column() == 0 && CheckField() >= 0 ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (FSource->Field(FSource->FieldOfColumn(aIndex.column())).Kind == TGridFieldKind::Check) f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant TGridGroupModel::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const {
    return FSource->headerData(aSection, aOrientation, aRole);
}
