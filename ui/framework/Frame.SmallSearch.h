#pragma once
// The search-box lookup: a small panel with a title bar and a close button, a
// code box, a description box with a search button and the list of records
// found. Its owner names the kind of record (SetClassName: "TWarning",
// "TTrainerView") and calls RefreshFrame every time it shows the panel; the
// record the user picks is read again from the server by its id and handed
// to the owner's iSearchObject. Every server call runs in the background
// with the wait indicator; a record handed over stays valid while the panel
// lives.

#include "Frame.h"
#include "SmallSearch.Load.h"

#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class TGlyph;
class TLookupRowsModel;
class TViewModelSmallSearch;

class TFrameSmallSearch : public TfrFrame {
    Q_OBJECT
public:
    TFrameSmallSearch(QWidget* aParent, iSearchObject* aSearchObject, const QString& aDescriptionColumnName,
                      bool aMobileMode = false, const QString& aCodeColumnName = QString());
    ~TFrameSmallSearch() override;

    QString ClassName() const { return FClassName; }
    void SetClassName(const QString& aClassName) { FClassName = aClassName; }

    // Prepares the panel for one use (see the modes in the source).
    void RefreshFrame(TSmallSearchType aSearchType, bool aLoadOnOpen, bool aHideSearch, const QString& aCaption);
    // Reads the record last handed over again and hands it over.
    void RefreshObject();

    // The user's steps, for owners and tests.
    void SearchByDescription();           // the search button (or Return)
    void SearchByCode();                  // Return in the code box
    void PickRow(int aRow);               // a click on a row
    void Close();                         // the close button

    TSmallSearchType SearchType() const { return FSearchType; }
    TDBObject* SelectedObject() const { return FSelectedObject; }
    qint64 SelectedObjectID() const { return FSelectedObjectID; }
    void SetSelectedObjectID(qint64 aValue) { FSelectedObjectID = aValue; }
    // The list was loaded once (the predefined notes are not fetched again).
    bool IsListLoaded() const { return FNotLoadedList; }
    // Whether typing filters the rows already loaded (1) or Return searches (0).
    int DescriptionMode() const { return FDescriptionMode; }

    QLabel* lblTitleHeader() const { return FTitle; }
    QLineEdit* edCode() const { return FCode; }
    QLineEdit* edDescription() const { return FDescription; }
    QListView* lbObjectSearch() const { return FList; }
    QWidget* rcInformation() const { return FInformation; }
    QPushButton* btnClose() const { return FClose; }
    QWidget* seGetObjects() const;
    // The rows' texts as shown (hidden rows included).
    QStringList RowTexts() const;
    bool IsRowShown(int aRow) const;

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void LoadList(const QString& aText);
    void ReadAndReport(qint64 aId);
    void Report(TDBObject* aObject, std::shared_ptr<void> aHolder);
    void ApplyLocalFilter(const QString& aText);
    void FocusLater(QLineEdit* aEdit, bool aEmpty);

    TViewModelSmallSearch* FViewModel;
    iSearchObject* FSearchObject;
    QString FClassName;
    QString FDescriptionColumnName;
    QString FCodeColumnName;
    TSmallSearchType FSearchType = TSmallSearchType::ByDescription;
    std::shared_ptr<TSmallSearchLoad> FLoad;
    TDBObject* FSelectedObject = nullptr;
    qint64 FSelectedObjectID = 0;
    bool FNotLoadedList = false;
    int FDescriptionMode = 0;

    QWidget* FTitleBar;
    QLabel* FTitle;
    QPushButton* FClose;
    TGlyph* FCloseGlyph;
    QWidget* FCodeRow;
    QWidget* FDescriptionRow;
    QLineEdit* FCode;
    QLineEdit* FDescription;
    QAction* FSearchAction;
    QListView* FList;
    TLookupRowsModel* FModel;
    QWidget* FInformation;
};
