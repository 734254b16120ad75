#pragma once
// The search and help part of the main window's top bar: the client search
// with its column picker, the card field, the quick entity search popup, the
// access-program, help, agenda and task buttons. It opens nothing itself: it
// tells the main window what the user asked for through its signals.

#include "iView.Refresh.h"

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TAnchoredPopup;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;

// The column list reports the picked column to the bar (iSearchObject).
class TShellTopBar : public QWidget, public iSearchObject {
    Q_OBJECT
public:
    static constexpr int SearchClosedImage = 4;  // "Search"
    static constexpr int SearchOpenImage = 35;   // "Back"
    static constexpr int ColumnWidth = 152;
    // The help popups open this far under the help button, flush with its right edge.
    static constexpr int HelpOffsetY = 8;
    static inline const QString SearchPrompt = QStringLiteral("Pesquisar cliente ou empresa");

    explicit TShellTopBar(QWidget* aParent = nullptr);

    // --- client search ---------------------------------------------------------
    void btnSearchEntityClick();
    // A click into the closed field opens the search with the default column (after the click is done).
    void edtSearchClientClick();
    void sebSearchClientClick();
    // The column picker's button: its list drops down, the current column chosen.
    void OpenColumnFilter();
    // iSearchObject: a column picked in the list (anything else is ignored).
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    int SearchGlyph() const { return FSearchGlyph; }
    int SearchColumnId() const { return FSearchColumnId; }
    QString SearchColumnDescription() const { return FSearchColumnDescription; }
    bool IsColumnPickerShown() const;
    // The client search (its button, field and column) and the quick entity
    // search's button, for users who may open members; hiding them closes
    // whichever was open.
    void SetClientSearchVisible(bool aVisible);
    bool IsClientSearchVisible() const { return FClientSearchVisible; }

    // --- card search ---------------------------------------------------------------
    void btnCardReadClick();

    // --- the quick entity search (built by the members area) ------------------------
    // Puts the quick entity search into the popup of btnQuickSearch; the
    // popup shows a note until one is given. Not owned before, owned after.
    void SetQuickEntitySearch(QWidget* aSearch);
    QWidget* QuickEntitySearch() const { return FQuickSearch; }
    void OpenQuickEntitySearch();
    void CloseQuickEntitySearch();
    bool IsQuickEntitySearchOpen() const;

    // --- help ---------------------------------------------------------------------
    void btnHelpClick();
    void btnTutorialClick();
    bool IsHelpOpen() const;
    bool IsTutorialOpen() const;
    // The tutorial popup's new-version button shows when an update waits
    // (the application's NewUpdateAvailable, read at opening).

    QLineEdit* edtSearchClient() const { return FSearchClient; }
    QToolButton* sebSearchClient() const { return FSearchButton; }
    QToolButton* btnSearchEntity() const { return FSearchEntity; }
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchColumnFilterSmall() const { return FColumnPicker; }
    TFrameSmallSearchForPopup* ffrmSmallSearchColumnFilterSmallOS() const { return FColumnList; }
    QLineEdit* edtSearchCard() const { return FSearchCard; }
    QToolButton* btnCardRead() const { return FCardRead; }
    QToolButton* btnQuickSearch() const { return FQuickSearchButton; }
    QToolButton* btnExtraModule() const { return FExtraModule; }
    QToolButton* btnHelp() const { return FHelp; }
    QPushButton* btnHelpDesk() const { return FHelpDesk; }
    QPushButton* btnTutorial() const { return FTutorial; }
    QPushButton* cbtNewVersion() const { return FNewVersion; }
    QToolButton* btnCalendar() const { return FCalendar; }
    QToolButton* btnTaskX() const { return FTaskX; }
    TAnchoredPopup* pppHelp() const { return FHelpPopup; }
    TAnchoredPopup* pppTutorial() const { return FTutorialPopup; }
    TAnchoredPopup* pppSearch() const { return FSearchPopup; }

signals:
    void ClientSearchRequested(const QString& aText, int aColumnId);
    void CardSearchRequested(const QString& aNumber);
    void HelpDeskRequested();
    void TutorialLinkRequested(const QString& aUrl);
    void NewVersionRequested();
    void AccessProgramRequested();
    void CalendarRequested();
    void TaskRequested();

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void ShowColumn(bool aShow);
    void CloseSearchField();
    void SetColumn(int aId, const QString& aDescription);
    void OpenHelpPopup(TAnchoredPopup* aPopup, const QSize& aSize);
    QToolButton* MakeButton(const QString& aName, const QString& aIcon, const QString& aTip);

    int FSearchGlyph = SearchClosedImage;
    bool FClientSearchVisible = true;
    int FSearchColumnId = 0;
    QString FSearchColumnDescription;
    QWidget* FQuickSearch = nullptr;

    QToolButton* FSearchEntity;
    QWidget* FColumnHolder;
    TFrameSearchWithButtonAndPopup* FColumnPicker;
    TFrameSmallSearchForPopup* FColumnList;
    QLineEdit* FSearchClient;
    QToolButton* FSearchButton;
    QToolButton* FCardRead;
    QLineEdit* FSearchCard;
    QToolButton* FQuickSearchButton;
    QToolButton* FExtraModule;
    QToolButton* FHelp;
    QToolButton* FCalendar;
    QToolButton* FTaskX;
    TAnchoredPopup* FHelpPopup;
    QPushButton* FTutorial;
    QPushButton* FHelpDesk;
    TAnchoredPopup* FTutorialPopup;
    QPushButton* FNewVersion;
    TAnchoredPopup* FSearchPopup;
    QLabel* FQuickSearchNote;
};
