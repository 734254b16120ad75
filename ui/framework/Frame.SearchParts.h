#pragma once
// Pieces the generic list screens share: the filter drawer that slides over
// the screen from the right, and the club picker of the drawer (a button
// with the club's name whose list drops down under it).

#include "iView.Refresh.h"

#include <QFrame>
#include <QString>

#include <functional>

class QLabel;
class QVBoxLayout;
class TColorButton;
class TFrameSmallSearchForPopup;

// The drawer: a header "Filtros" with a close button, the screen's filters,
// and "Ver resultados" at the bottom. It covers the right of its host.
class TFilterDrawer : public QFrame {
    Q_OBJECT
public:
    static constexpr int DrawerWidth = 340;

    explicit TFilterDrawer(QWidget* aHost);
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
