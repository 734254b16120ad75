#pragma once
// The grid of every list screen: one tree view over a TGridModel, flat or
// grouped (TGridGroupModel), with the framework's look. It draws markup cells
// (links that it reports when clicked, pictures named in the markup),
// check-box columns with a select-all box in the header, group and summary
// rows, and sorts by a click on a column's caption: the model's own sort, or
// the owner's when it installs a sort handler. Column widths, captions and
// alignment come from the model's fields; nothing is ever sized to its
// contents, so a list that grows costs nothing more to show. Long lists are
// fetched from the model a batch at a time as the user scrolls.
//
//   auto* grid = new TDataGrid(this);
//   grid->SetGridModel(FViewModel->Rows());      // a TGridModel
//   grid->SetStretchField(QStringLiteral("Description"));
//   connect(grid, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString&) { ... });
//   ConfigGrid(grid);                              // TfrFrame: the look, once the rows are bound

#include "Grid.Model.h"

#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTreeView>

#include <functional>
#include <memory>

class QAbstractItemView;
class TGridDelegate;

// The caption row: captions in the look of the grid, the sort arrow, and a
// check box over each check-box column that checks or clears every row.
class TGridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit TGridHeader(QWidget* aParent = nullptr);
    // The state the select-all box shows for a field (first click: all checked).
    bool AllChecked(int aField) const;
    void SetAllChecked(int aField, bool aChecked);
    // Clicks the box of a section as the user would.
    void ToggleAll(int aSection);
    // The section under a point, frozen sections first when the grid is
    // scrolled sideways.
    int SectionAt(const QPoint& aPos) const;
    // Whether the check-box columns show their select-all box (on by
    // default); without it a click on the caption is an ordinary one.
    void SetSelectAllShown(bool aShown);
    bool SelectAllShown() const { return FSelectAllShown; }
    // Whether a section's caption shows whole: on one line, or wrapped with
    // no word wider than the section and every line within its height.
    bool CaptionFits(int aLogicalIndex) const;

signals:
    void AllCheckedToggled(int aField, bool aChecked);
    // The open/close-all node of the first section was clicked.
    void NodeClicked();

protected:
    void paintSection(QPainter* aPainter, const QRect& aRect, int aLogicalIndex) const override;
    void paintEvent(QPaintEvent* aEvent) override;
    void mousePressEvent(QMouseEvent* aEvent) override;
    void mouseReleaseEvent(QMouseEvent* aEvent) override;
    QSize sizeHint() const override;

private:
    // How a caption is painted in a section's rectangle.
    struct TCaption {
        QFont Font;
        QString Text;
        QRect TextRect;
        Qt::Alignment Align = Qt::AlignLeft;
        bool Wrap = false;
    };
    TCaption CaptionLayout(const QRect& aRect, int aLogicalIndex) const;
    int FieldOfSection(int aSection) const;
    bool IsCheckSection(int aSection) const;
    bool IsNodeSection(int aSection) const;
    // Where a frozen section sits while the grid is scrolled (invalid: it scrolls).
    QRect FrozenSectionRect(int aSection) const;
    QList<int> FAllChecked;  // fields whose box is checked
    bool FSelectAllShown = true;
};

class TDataGrid : public QTreeView {
    Q_OBJECT
public:
    explicit TDataGrid(QWidget* aParent = nullptr);
    ~TDataGrid() override;

    // The list shown, flat. The model is not owned.
    void SetGridModel(TGridModel* aModel);
    TGridModel* GridModel() const { return FModel; }
    // Grouped by the first visible field tagged gftGroup, with the counts and
    // sums of the options (a list without such a field stays flat and gets
    // the totals at its end). ClearGrouping shows the flat list again.
    void SetGrouping(const TGridGroupOptions& aOptions);
    void ClearGrouping();
    TGridGroupModel* GroupModel() const { return FGroupModel.get(); }
    // The model the view shows: the group model when grouped, else the list.
    QAbstractItemModel* ShownModel() const;

    // Widths, captions and alignment from the fields, fitted to the room the
    // grid has (FittedWidths); called again whenever the fields change and
    // whenever the grid's width does.
    void ApplyFieldSizes();
    // The columns' widths in aRoom pixels: the fields' widths, the stretch
    // field (if any, and visible) taking the room the others leave; when the
    // fields ask for more, every column but a check-box column gives up the
    // same share, so that a list never scrolls sideways until the user
    // widens a column. When the columns' one-line content does not fit,
    // text columns may take two lines (each at least its longest word; a
    // number, a date or a code keeps one) and every row grows to two lines.
    QList<int> FittedWidths(int aRoom) const;
    // The lines the rows have now (1, or 2 while text columns wrap).
    int RowLines() const { return FRowLines; }
    // Whether a column's text may take the rows' second line.
    bool ColumnWraps(int aColumn) const;
    // A list of another file's columns (an import's preview) keeps the
    // fields' widths and scrolls sideways instead (on by default).
    void SetColumnsFitRoom(bool aFit);
    bool ColumnsFitRoom() const { return FColumnsFitRoom; }
    void SetStretchField(const QString& aName);
    QString StretchField() const { return FStretchField; }

    // Sorting by the captions: off by default. Without a handler the model
    // sorts (a second click on the same caption reverses the order); with
    // one, the owner sorts and shows its order with SetSortIndicator.
    using TSortHandler = std::function<void(const QString& aField)>;
    void SetSortEnabled(bool aEnabled);
    bool IsSortEnabled() const { return FSortEnabled; }
    void SetSortHandler(TSortHandler aHandler) { FSortHandler = std::move(aHandler); }
    void SetSortIndicator(const QString& aField, Qt::SortOrder aOrder);
    // What a click on the caption of a column does (tests, keyboard).
    void ClickHeader(int aColumn);

    // The first column of data rows in bold (the link column of the lists).
    void SetBoldFirstColumn(bool aValue);
    bool BoldFirstColumn() const { return FBoldFirstColumn; }
    // A list's own look of its data cells, by source row and field, asked as
    // each cell is painted (keep it cheap). Replaces the bold first column.
    using TRowStyle = std::function<void(int aSourceRow, int aField, TGridCellStyle& aStyle)>;
    void SetRowStyle(TRowStyle aStyle);
    // The look of a data cell before the selection's type: the grid's, then
    // the list's rule.
    TGridCellStyle CellStyle(const QModelIndex& aIndex) const;
    // The summary grid's look: bigger captions, no lines, no focus, no scroll bars.
    void SetSummaryLook(bool aValue);
    bool IsSummaryLook() const { return FSummaryLook; }
    // Group rows in plain type instead of bold.
    void SetPlainGroupRows(bool aValue);
    bool PlainGroupRows() const { return FPlainGroupRows; }
    // The first aCount columns stay at the left while the grid scrolls
    // sideways (a tick and a code that must stay in sight); 0: none. A list
    // with frozen columns that even two lines cannot fit scrolls sideways
    // with every cell whole instead of cutting them.
    void SetFrozenColumns(int aCount);
    int FrozenColumns() const { return FFrozenColumns; }
    // The width the frozen columns cover; 0 while the grid is not scrolled
    // sideways (they are then where they always are).
    int FrozenWidth() const;
    bool IsFrozenColumn(int aColumn) const;
    // Grouped lists: a caption shows a node that opens or closes every group
    // at once; a click emits HeaderNodeClicked and the owner calls
    // ToggleAllGroups (it may want a busy cursor around it). FirstCaption:
    // the node takes the first caption's place; BesideSelectAll: the first
    // caption keeps its select-all box and the next one carries the node
    // before its text.
    enum class THeaderNode { Off, FirstCaption, BesideSelectAll };
    void SetHeaderNode(THeaderNode aNode);
    void SetHeaderNode(bool aValue) { SetHeaderNode(aValue ? THeaderNode::FirstCaption : THeaderNode::Off); }
    bool HasHeaderNode() const { return FHeaderNode != THeaderNode::Off; }
    THeaderNode HeaderNode() const { return FHeaderNode; }
    // The logical section that shows the node (-1: none).
    int HeaderNodeSection() const;
    bool AllGroupsOpen() const { return FAllGroupsOpen; }
    // Closes every group when the node is open, else opens every group.
    void ToggleAllGroups();
    void SetAllGroupsOpen(bool aOpen);
    // Data rows taller than the standard 40 (a list of photos); 0: the standard.
    void SetRowHeight(int aHeight);
    int RowHeight() const;
    // The height the rows have: RowHeight, or two lines' worth while text
    // columns wrap.
    int ShownRowHeight() const;

    // Rows.
    bool HasDataRows() const;
    int CurrentSourceRow() const;            // -1 without a current data row
    QModelIndex IndexOfSourceRow(int aSourceRow, int aColumn = 0) const;
    void SelectSourceRow(int aSourceRow);    // fetches up to it when needed
    void SelectFirstRow();

    // The field whose link opens a row (a search's code, a list's "IdLink"):
    // a double click on a data row away from its links and ticks, or Enter
    // on the current one, does what a click on that link does. Empty: rows
    // open only by their links.
    void SetOpenLinkField(const QString& aField) { FOpenLinkField = aField; }
    QString OpenLinkField() const { return FOpenLinkField; }
    // Opens a row as a double click does; false when it has no such link.
    bool OpenRow(int aSourceRow);

    // What a reload gives back (a list read again after an action): the
    // groups open by their texts, the scroll position.
    struct TViewState {
        bool Valid = false;
        bool Grouped = false;
        QStringList OpenGroups;
        int Vertical = 0;
        int Horizontal = 0;
    };
    TViewState SaveViewState() const;
    // Groups of the texts saved open, the others closed (new groups closed
    // too); the scroll back where it was, as far as the rows reach.
    void RestoreViewState(const TViewState& aState);

    // The link under a point of the viewport (empty: none).
    QString LinkAt(const QPoint& aViewportPos, QModelIndex* aIndex = nullptr) const;
    // The index of a source cell's link, as a click would report it.
    void ClickLink(int aSourceRow, const QString& aField);

    TGridHeader* Header() const { return FHeader; }
    TGridDelegate* Delegate() const { return FDelegate; }
    // A cell as it is painted: its font (a selected row's larger type only
    // where it fits), the width its text or markup takes in a font, and the
    // room the cell gives its text.
    QFont CellFont(const QModelIndex& aIndex) const;
    int CellContentWidth(const QModelIndex& aIndex, const QFont& aFont) const;
    // The width the cell's text takes in the lines its row gives it: its
    // widest line when its column wraps, else CellContentWidth.
    int CellShownWidth(const QModelIndex& aIndex, const QFont& aFont) const;
    // The room of a summary row's text includes the empty cells after it.
    int CellTextRoom(const QModelIndex& aIndex) const;
    // A summary row's cell that shows the text of a cell before it (the
    // text runs on over the empty cells after it), and where that text's
    // room starts and how wide it is, relative to the cell's own left.
    QModelIndex SummaryTextOwner(const QModelIndex& aIndex, int* aLeft = nullptr, int* aWidth = nullptr) const;
    // Whether a cell's text is wider than its room (its tip then shows it).
    bool CellElided(const QModelIndex& aIndex) const;

    // Pictures that markup cells name: <img src="star">. "star" and "empty"
    // are there from the start.
    static void SetPicture(const QString& aName, const QImage& aImage);
    static QImage Picture(const QString& aName);

    // The framework's look on any item view (the grids of the screens that
    // still use a plain view too); TfrFrame::ConfigGrid runs it.
    static void ApplyLook(QAbstractItemView& aView);
    // Installs ApplyLook as TfrFrame's grid set-up (once; the library does it
    // when it loads).
    static void InstallFrameSetup();

signals:
    // A link in a markup cell was clicked; its row is selected first.
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref);
    // A check box changed (one row or all).
    void CheckChanged();
    // The header's open/close-all node was clicked.
    void HeaderNodeClicked();

public:
    QRect visualRect(const QModelIndex& aIndex) const override;
    QModelIndex indexAt(const QPoint& aPoint) const override;
    void scrollTo(const QModelIndex& aIndex, ScrollHint aHint = EnsureVisible) override;

protected:
    void drawRow(QPainter* aPainter, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override;
    void scrollContentsBy(int aDx, int aDy) override;
    void selectionChanged(const QItemSelection& aSelected, const QItemSelection& aDeselected) override;
    void currentChanged(const QModelIndex& aCurrent, const QModelIndex& aPrevious) override;
    void mouseMoveEvent(QMouseEvent* aEvent) override;
    void mouseReleaseEvent(QMouseEvent* aEvent) override;
    void mousePressEvent(QMouseEvent* aEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* aEvent) override;
    void keyPressEvent(QKeyEvent* aEvent) override;
    void leaveEvent(QEvent* aEvent) override;
    void drawBranches(QPainter* aPainter, const QRect& aRect, const QModelIndex& aIndex) const override;
    bool viewportEvent(QEvent* aEvent) override;

private:
    void FitColumns();
    // The width each column needs for its first rows' cells to show whole
    // (the first batch only: a list that grows never resizes to all of it),
    // on one line or, for the columns that wrap, in two.
    QList<int> ContentWidths(bool aTwoLines) const;
    // Forgets what ContentWidths measured: the rows, their spans or their look changed.
    void DropContentWidths();
    struct TFit {
        QList<int> Widths;
        int Lines = 1;
    };
    TFit Fit(int aRoom) const;
    // The least width that shows a caption whole.
    int CaptionWidth(const QString& aCaption) const;
    void Bind(QAbstractItemModel* aShown);
    // The frozen strip painted again (the view repaints where the cells would be).
    void UpdateFrozen();
    // The width the frozen columns take at the left, scrolled or not.
    int FrozenSpan() const;
    void SpanGroupRows();
    void HeaderClicked(int aSection);

    TGridModel* FModel = nullptr;
    std::unique_ptr<TGridGroupModel> FGroupModel;
    TGridHeader* FHeader;
    TGridDelegate* FDelegate;
    QString FStretchField;
    QString FOpenLinkField;
    bool FEndingDoubleClick = false;
    TSortHandler FSortHandler;
    TRowStyle FRowStyle;
    bool FSortEnabled = false;
    bool FBoldFirstColumn = true;
    bool FSummaryLook = false;
    bool FPlainGroupRows = false;
    THeaderNode FHeaderNode = THeaderNode::Off;
    bool FColumnsFitRoom = true;
    bool FAllGroupsOpen = true;
    int FFrozenColumns = 0;
    int FRowHeight = 0;
    int FRowLines = 1;
    QMetaObject::Connection FFieldsConnection;
    QList<QMetaObject::Connection> FRowsConnections;
    QMetaObject::Connection FCheckConnection;
    // What ContentWidths measured (one line, two lines) while the rows and
    // their look stay the same: the columns are fitted again at every resize
    // of the view, several times as a long list opens.
    struct TContentMeasure {
        bool Valid = false;
        QList<int> Needs;
    };
    mutable TContentMeasure FContentMeasures[2];
    mutable QString FContentMeasuresFont;
};
