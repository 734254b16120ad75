#pragma once
// The list that drops down under a picker: clubs, seasons, trainers, document
// series, payment methods, the values of an enumeration. The owner creates one
// per picker, names the kind in SetClassName ("TClub", "TEventStatus") and
// calls RefreshFrame (or RefreshFrameForEntity for people by entity type)
// each time it opens its popup. The rows load in the background (a newer
// load replaces one still running), show with their group captions, the clear
// row and the extra rows in front, one of them preselected; a click reports
// the row to the owner's iSearchObject: the record, an enumeration entry, or
// nothing for the clear row. A record reported stays valid while the frame
// lives.

#include "Frame.h"
#include "SmallSearch.Load.h"
#include "iView.Lookup.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QListView;
class TViewModelSmallSearch;

// One row of a lookup list.
struct TLookupRow {
    enum class TKind { Clear, Header, Entry };
    TKind Kind = TKind::Entry;
    qint64 Tag = 0;      // entries: the index of the entry (its Id in enumeration mode); the clear row -9999997
    QString Text;
    QString TagString;   // enumeration mode: the class name
    int Entry = -1;      // the entry behind the row
};

struct TLookupRowOptions {
    QString ClassName;
    TSmallSearchType SearchType = TSmallSearchType::ByDescription;
    bool ShowClearItem = false;
    QString DescriptionColumnName;
    QString CodeColumnName;
    qint64 DefaultIdForSelect = TLookupId::None;
    bool EnableMBPay = false;
    bool ForEntity = false;
};

struct TLookupRows {
    std::vector<TLookupRow> Rows;
    int Preselected = -1;  // row index, -1 for none
};

// The rows of a load, their texts and the preselected row (GUI thread; no
// server call). A null nullable value reads as empty.
TLookupRows BuildLookupRows(const TSmallSearchLoad& aLoad, const TLookupRowOptions& aOptions);
// The text of a record's property for a row: a text, a nullable text (null:
// empty); anything else gives an empty text.
QString LookupPropertyText(TDBObject* aObject, const QString& aPropName);

// The rows as a list model (captions not selectable).
class TLookupRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void SetRows(std::vector<TLookupRow> aRows);
    const std::vector<TLookupRow>& Rows() const { return FRows; }
    int rowCount(const QModelIndex& aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& aIndex, int aRole = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& aIndex) const override;

private:
    std::vector<TLookupRow> FRows;
};

class TFrameSmallSearchForPopup : public TfrFrame, public iPopupLookup {
    Q_OBJECT
public:
    // The height of the popup of a button's list that shows aRows whole
    // rows (its border included): a list never shows a row cut in half.
    static constexpr int RowHeight = 36;
    static constexpr int PopupHeightOfRows(int aRows) { return aRows * RowHeight + 4; }
    TFrameSmallSearchForPopup(QWidget* aParent, iSearchObject* aSearchObject, const QString& aDescriptionColumnName,
                              bool aMobileMode, const QString& aCodeColumnName, bool aShowClearItem = false,
                              bool aShowExtraFilterItem = false, const QString& aShowExtraFilterItemText = QString(),
                              qint64 aShowExtraFilterItemId = 0, bool aConfigForLightStyle = false,
                              bool aShowExtraFilterItem2 = false, const QString& aShowExtraFilterItemText2 = QString(),
                              qint64 aShowExtraFilterItemId2 = 0);
    ~TFrameSmallSearchForPopup() override;

    // The kind of rows: set before the first load.
    QString ClassName() const { return FClassName; }
    void SetClassName(const QString& aClassName) { FClassName = aClassName; }
    void SetDescriptionColumnName(const QString& aColumnName) { FDescriptionColumnName = aColumnName; }

    // Loads the rows of the kind (ByCode, or aLoadOnOpen false: the rows of
    // the last load stay).
    void RefreshFrame(TSmallSearchType aSearchType, bool aLoadOnOpen, qint64 aDefaultIdForSelect, qint64 aSearchIdParam);
    // Loads people by entity type ("TEntityView", "TEntityViewCalendar").
    void RefreshFrameForEntity(const QList<int>& aEntityTypeIdList, qint64 aDefaultIdForSelect, qint64 aSearchIdParam,
                               bool aAddAllOptionForEntity);
    // Reads the record last reported again and reports it.
    void RefreshObject();

    // The owner's filter of the rows (their text holds it, any case).
    void SetFilterText(const QString& aText);
    // iPopupLookup: the list in a search button's popup, filtered by its
    // type-ahead (the folded text; no row selected, back at the top).
    QWidget* LookupWidget() override { return this; }
    void FilterItems(const QString& aFoldedText) override;
    // Clicks a row as the user would.
    void PickRow(int aRow);

    TSmallSearchType SearchType() const { return FSearchType; }
    TDBObject* SelectedObject() const { return FSelectedObject; }
    qint64 SelectedObjectID() const { return FSelectedObjectID; }
    void SetSelectedObjectID(qint64 aValue) { FSelectedObjectID = aValue; }
    const TLookupRows& Rows() const { return FRows; }
    // The rows the list shows now (the type-ahead's passes).
    int ShownRowCount() const;
    QListView* List() const { return FList; }
    TViewModelSmallSearch* ViewModel() const { return FViewModel; }

signals:
    // The rows shown changed (a load, the type-ahead): a popup fits them.
    void ShownRowsChanged();

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void StartLoad(const TSmallSearchRequest& aRequest);
    void Fill();
    TSmallSearchRequest BaseRequest() const;
    void Report(TSearchedObject& aObject);
    void ShowRowsWhere(const std::function<bool(const QString& aText)>& aShown);

    TViewModelSmallSearch* FViewModel;
    iSearchObject* FSearchObject;
    QString FClassName;
    QString FDescriptionColumnName;
    QString FCodeColumnName;
    bool FShowClearItem;
    bool FShowExtraFilterItem;
    QString FShowExtraFilterItemText;
    qint64 FShowExtraFilterItemId;
    bool FShowExtraFilterItem2;
    QString FShowExtraFilterItemText2;
    qint64 FShowExtraFilterItemId2;
    bool FConfigForLightStyle;
    TSmallSearchType FSearchType = TSmallSearchType::ByDescription;
    bool FForEntity = false;
    qint64 FDefaultIdForSelect = TLookupId::None;
    std::shared_ptr<TSmallSearchLoad> FLoad;
    TLookupRows FRows;
    TDBObject* FSelectedObject = nullptr;
    qint64 FSelectedObjectID = 0;
    QString FFilterText;
    QListView* FList;
    TLookupRowsModel* FModel;
};
