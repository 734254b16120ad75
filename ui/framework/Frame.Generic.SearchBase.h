#pragma once
// What the generic list screens (the small reference tables' and the
// people's) are built on: a title row over the grid and "Novo" under it,
// the filter drawer with its club picker, the record a code link hands the
// opener, the reload the opener asks for, and the buttons in the side
// menu's colours. Each screen places its own parts on the rows, in its
// order, and keeps its own view model, filters and loads.

#include "Frame.h"
#include "iView.Refresh.h"

#include <QColor>
#include <QString>

#include <functional>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class TClubPicker;
class TColorButton;
class TDataGrid;
class TFilterDrawer;
class TGridModel;

class TFrameGenericSearchBase : public TfrFrame, public iRefreshGenericSearch, public iDestroyFrame, public iSearchObject {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject* aObject)>;
    using TFrameSetTitle = std::function<void(const QString& aTitle)>;

    ~TFrameGenericSearchBase() override;

    QString TableName() const { return FTableName; }
    TSearchType SearchType() const { return FSearchType; }

    // Reloads when both are the screen's own.
    void RefreshFrame(const QString& aTableName, TSearchType aSearchType);
    void DestroyFrame(QWidget* aContainer) override;
    // A club picked in the drawer becomes the filter's.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    virtual void LoadData() = 0;
    virtual void SortColumn(const QString& aField) = 0;
    virtual void NewRecord() = 0;
    virtual void Export() = 0;

    // The parts, for hosts and tests.
    QLabel* lblTitle() const { return FTitle; }
    TDataGrid* Grid() const { return FGrid; }
    TColorButton* btnNew() const { return FNew; }
    TColorButton* btnExport() const { return FExport; }
    TColorButton* btnFilter() const { return FFilter; }
    TFilterDrawer* Drawer() const { return FDrawer; }
    TClubPicker* ClubPicker() const { return FClubPicker; }

protected:
    // aName: the frame's object name. Builds the rows' frame: the title row
    // goes first, then what the screen adds.
    TFrameGenericSearchBase(QWidget* aOwner, const QString& aName, iDestroyFrame* aDestroyFrame, const QString& aTableName,
                            TSearchType aSearchType, TFrameShortcut aFrameShortcut, TFrameSetTitle aFrameSetTitle);

    // The side menu's colours: its icons, its background, its text.
    static QColor MenuIcon();
    static QColor MenuSide();
    static QColor MenuFont();
    // A button of the screen: aWidth by 30, never taking the focus.
    static TColorButton* Button(QWidget* aParent, const char* aName, const QString& aText, int aWidth, const QColor& aFill,
                                const QColor& aText2);

    // The rows, the title row first.
    QVBoxLayout* Rows() const { return FRows; }
    QHBoxLayout* TitleRow() const { return FTitleRow; }
    // The title (17 pixels, bold) on the title row, taking what is left.
    void AddTitle(const QString& aText);
    // "Exportar" and "Filtro" at the end of the title row.
    void AddExportAndFilter();
    // The grid on the rows: aStretch takes the width left; a header click sorts.
    void AddGrid(TGridModel* aModel, const QString& aStretch);
    // "Novo" (the side menu's background), on aParent.
    void MakeNew(QWidget* aParent);
    // The filter, the drawer's "Ver resultados", "Exportar" and "Novo" call
    // their steps; a code link hands its row's record (PinRecord) to the opener.
    void ConnectSteps();
    // The title: the count and the table's description.
    void SetTitle(int aCount, const QString& aDescription);

    // The record of a row whose code was clicked, kept while its editor opens
    // (nullptr: none).
    virtual TDBObject* PinRecord(int aRow) = 0;
    // A club picked in the drawer.
    virtual void PickClub(TDBObject* aClub) = 0;

    iDestroyFrame* FDestroyFrame;
    QString FTableName;
    TSearchType FSearchType;
    TFrameShortcut FFrameShortcut;
    TFrameSetTitle FFrameSetTitle;
    // Set while the screen is built: nothing loads before it is whole.
    bool FIsLoading = true;

    QWidget* FContent = nullptr;
    QLabel* FTitle = nullptr;
    TColorButton* FExport = nullptr;
    TColorButton* FFilter = nullptr;
    TDataGrid* FGrid = nullptr;
    TColorButton* FNew = nullptr;
    TFilterDrawer* FDrawer = nullptr;
    TClubPicker* FClubPicker = nullptr;

private:
    QVBoxLayout* FRows = nullptr;
    QHBoxLayout* FTitleRow = nullptr;
};
