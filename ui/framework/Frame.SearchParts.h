#pragma once
// Pieces the list screens share: the filter drawer that slides over the
// screen from the right, the club picker of the drawer (a button with the
// club's name whose list drops down under it), and the rows of a list
// screen (the title row with "Filtro", the grid, "Novo" and the count under
// it) with its buttons, labels and date boxes.

#include "iView.Refresh.h"

#include <QFrame>
#include <QString>

#include <functional>

class QDateEdit;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class TColorButton;
class QToolButton;
class TDataGrid;
class TFrameSmallSearchForPopup;
class TGridModel;
class TfrFrame;

// The drawer: a header "Filtros" with a close button, the screen's filters,
// and "Ver resultados" at the bottom. It covers the right of its host.
class QScrollArea;

class TFilterDrawer : public QFrame {
    Q_OBJECT
public:
    static constexpr int DrawerWidth = 340;

    explicit TFilterDrawer(QWidget* aHost);
    // The scrolling box filters sit in: many filters, or a short room,
    // scroll rather than squeeze.
    static QScrollArea* FilterScroll(QWidget* aParent);
    QVBoxLayout* Filters() const { return FFilters; }
    TColorButton* btnResults() const { return FResults; }
    void Open();
    void Close();
    bool IsOpen() const { return isVisible(); }

signals:
    void ResultsClicked();

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void Place();
    QWidget* FHost;
    QVBoxLayout* FFilters;
    TColorButton* FResults;
};

// The club picker: the button shows the club chosen; a click drops the club
// list under it (all clubs first); a pick closes the list and tells aPicked.
class TClubPicker : public QWidget, public iSearchObject {
    Q_OBJECT
public:
    TClubPicker(QWidget* aParent, QWidget* aDropHost);
    ~TClubPicker() override;
    void SetText(const QString& aText);
    QString Text() const;
    // The list loads the clubs: aSearchIdParam as the lookup takes it (a
    // company: that company's permitted clubs; -9999997: every club).
    void OpenSearch(qint64 aSelectedId, qint64 aSearchIdParam);
    void CloseSearch();
    bool IsSearchOpen() const;
    TFrameSmallSearchForPopup* Lookup() const { return FLookup; }
    TColorButton* Button() const { return FButton; }
    // The button asks its screen to open the list (with its arguments).
    std::function<void()> OpenRequested;
    std::function<void(TDBObject* aClub)> Picked;

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;

private:
    TColorButton* FButton;
    QFrame* FDrop;
    TFrameSmallSearchForPopup* FLookup;
};

namespace SearchParts {

// A button in the program's colours, 36 high; aMinWidth 0: as wide as its text.
TColorButton* ActionButton(QWidget* aParent, const QString& aName, const QString& aText, int aMinWidth = 0);
// A header button ("Filtro", "Exportar"): the menu-icon fill, the side-menu text.
TColorButton* MenuButton(QWidget* aParent, const QString& aName, const QString& aText, int aMinWidth = 0);
QLabel* Label(QWidget* aParent, const QString& aText, bool aBold = false);
// A label in the form's text colour; aPixelSize 0: the font's own size.
QLabel* FormLabel(QWidget* aParent, const QString& aText, bool aBold = false, int aPixelSize = 0);
// A day box dd-MM-yyyy with its calendar.
QDateEdit* DateEdit(QWidget* aParent, const QString& aName);
// The search button beside a text box ("Pesquisar"): the program's magnifier
// icon (the fonts hold no magnifier glyph: a box was drawn).
QToolButton* SearchButton(QWidget* aParent, const QString& aName);

// A screen on the form's background: its rows' layout, 12 by 8 from the edges.
QVBoxLayout* FormRows(QWidget* aScreen);

// The rows of a list screen on the form's background: the title row (the
// title in bold, "Filtro"), the grid (aStretch takes the width left, a
// header click calls aSort), and under it "Novo" and the count in bold.
struct TListRows {
    QVBoxLayout* Root = nullptr;
    QLabel* Title = nullptr;
    TColorButton* Filter = nullptr;
    TDataGrid* Grid = nullptr;
    TColorButton* Add = nullptr;
    QLabel* Count = nullptr;
};
struct TListLook {
    QString Title;
    QString FilterName;  // the object name of "Filtro"
    QString Stretch;
    QString Count;       // the count's first text
    int AddMinWidth = 110;
};
// The grid is configured (ConfigGrid) once the rows are built.
TListRows ListRows(TfrFrame* aScreen, const TListLook& aLook, TGridModel* aModel, std::function<void(const QString&)> aSort,
                   std::function<void(TDataGrid*)> aBeforeConfig = {});
// The rows of a titled list: the title (18 pixels, bold) over the count,
// the buttons aButtons adds at their right, and the grid under them (aStretch
// takes the width left, the first column bold), disabled until it has rows.
struct TTitledRows {
    QVBoxLayout* Root = nullptr;
    QLabel* Count = nullptr;  // "lblCount"
    TDataGrid* Grid = nullptr;
};
TTitledRows TitledRows(TfrFrame* aScreen, const QString& aTitle, const QString& aCount, const std::function<void(QHBoxLayout*)>& aButtons,
                       TGridModel* aModel, const QString& aStretch);
// The drawer of a list screen: "Filtro" opens it, its "Ver resultados"
// (named "btnSearch") closes it and calls aResults. The screen adds its filters.
TFilterDrawer* ListDrawer(QWidget* aScreen, TColorButton* aFilter, std::function<void()> aResults);
// A list sorted anew: the column's arrow, the first row selected, the grid
// usable while it has rows.
void ShowSorted(TDataGrid* aGrid, const QString& aField, bool aAscending);

}  // namespace SearchParts
