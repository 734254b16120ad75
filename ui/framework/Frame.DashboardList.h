#pragma once
// The frame half of every dashboard list: the header (title, the ticked
// count with its send menu, "Exportar", "Filtro"), the filter drawer with
// its pickers, the summary grid over the rows' grid, the sending layer, and
// the load steps (before, query on a worker, after, the error, the final
// step that always runs). A list derives from it with its view model (a
// TDashboardListViewModel), adds its filters, then calls Start.

#include "Frame.h"
#include "Grid.View.h"
#include "Record.Changes.h"
#include "ViewModel.DashboardList.h"
#include "iView.Refresh.h"

#include <QList>
#include <QString>

class QTimeEdit;

#include <functional>
#include <memory>
#include <optional>
#include <tuple>

class QCheckBox;
class QDateEdit;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QLineEdit;
class QToolButton;
class QVBoxLayout;
class QAbstractButton;
class QDate;
class QHBoxLayout;
class TClub;
class TClubPicker;
class TDataGrid;
class TFilterDrawer;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class iSendMailingPanel;

// The dashboard centre's tabs (not lists) share their bar's and drawer's parts.
namespace DashboardList {
// A label named aName (a style sheet when given).
QLabel* TabLabel(QWidget* aParent, const char* aName, const QString& aText, const QString& aStyle = QString());
// A list's heading (its title, its count line): bold, aPixelSize high, in
// the side menu's colour.
QLabel* HeadingLabel(QWidget* aParent, const char* aName, const QString& aText, int aPixelSize);
// A button of the bar named aName, added to aBar.
QPushButton* AddTabButton(QHBoxLayout& aBar, QWidget* aParent, const QString& aText, const QString& aName);
// The period's boxes "dtpStartDate" and "dtpEndDate" in aBar, "-" between.
std::pair<QDateEdit*, QDateEdit*> AddPeriodBoxes(QHBoxLayout& aBar, QWidget* aParent, const QDate& aStart, const QDate& aEnd);
// The drawer's "Clube" (its label "lblClub") and a club picker named aName:
// the company's clubs, aCurrent preselected; aPicked with the club chosen.
TClubPicker* AddTabClubPicker(TFilterDrawer& aDrawer, const QString& aName, std::function<qint64()> aCurrent,
                              std::function<void(const TClub& aClub)> aPicked);
// The drawer's end: a stretch under the filters, "Ver resultados" in the
// settings' active colours, opened by aFilter; aResults on "Ver resultados".
void FinishTabDrawer(TFilterDrawer& aDrawer, QAbstractButton& aFilter, QObject* aContext, std::function<void()> aResults);
}  // namespace DashboardList

struct TDashboardListLook;

// Parts several lists share.
namespace DashboardList {
// A club picker's list: the company's clubs (the settings' company when opened).
void CompanyClubs(TFrameSmallSearchForPopup& aList, int aCurrent);
// The group key makes the group rows: its own column stays out of sight.
void HideGroupColumn(TDataGrid& aGrid, const TGridModel& aRows);
// A detail of ticked rows grouped by a column the user picks: errors in
// "Informação", the ticks left out of the sheet, groups closed, each
// counted as "Nr. Registos: %g".
TDashboardListLook GroupedDetailLook(const QString& aTitle, const QString& aExportTitle, const QString& aStretchField = QString());
}  // namespace DashboardList

// The send menu under a list's ticked count ("Enviar SMS", "Enviar
// Notificação (APP)", "Email (Marketing)", "WhatsApp (Marketing)") and the
// sending layer it opens over the list, as every list with ticks has them.
// Made in a frame (the menu first, then the layer: the layer lies on top).
class TListSending {
public:
    TListSending(TfrFrame& aFrame, const char* aMenuName, const char* aLayerName, std::function<void()> aAfterSend,
                 std::function<void()> aClose, std::function<void(int)> aCredits);

    // An item in the menu's look, named aName (not placed).
    static QPushButton* MenuItem(const QString& aText, QWidget* aParent, const char* aName);
    // Each item calls aSend with its mailing type.
    void ConnectItems(QObject* aContext, std::function<void(int aMailingType)> aSend) const;
    // The menu under aButton (within the frame), or hidden when it shows.
    void ToggleMenu(const QWidget& aButton) const;
    // An item's click: the menu hidden; a refused channel's reason in
    // "Informação", else aOpen.
    void Send(int aMailingType, const std::function<void(int aMailingType)>& aOpen) const;
    // Whether a mailing type sends only to those who consented (the
    // marketing channels, e-mail and WhatsApp).
    static bool ChecksConsent(int aMailingType);
    // The panel set for a mailing type and its list emptied.
    void ConfigPanel(int aMailingType) const;

    // Menu, its four items, Layer and Panel, in that order (for a frame's
    // own members).
    auto Parts() const { return std::tuple(Menu, Sms, Push, EmailMarketing, WhatsAppMarketing, Layer, Panel); }

    QFrame* Menu = nullptr;
    QPushButton* Sms = nullptr;
    QPushButton* Push = nullptr;
    QPushButton* EmailMarketing = nullptr;
    QPushButton* WhatsAppMarketing = nullptr;
    QFrame* Layer = nullptr;
    iSendMailingPanel* Panel = nullptr;

private:
    TfrFrame& FFrame;
};

namespace DashboardList {
// "Exportar" of a list's grid (and its summary grid, when given): aBusy
// disabled and the wait cursor while the sheet is written.
void ExportGrid(TfrFrame& aFrame, QWidget& aBusy, TDataGrid& aGrid, TDataGrid* aSummary, const QString& aTitle, int aStartColumn);
}  // namespace DashboardList

// The texts and choices of one list.
struct TDashboardListLook {
    QString Title;            // shown by the first step of the initial load
    QString ExportTitle;      // the sheet's title
    QString StretchField;     // the column that takes the width left
    // A list whose columns even two lines cannot fit keeps its first ones
    // (the tick and what names the row) in sight and scrolls sideways.
    int FrozenColumns = 0;
    bool Selection = false;   // ticks, the ticked count and its send menu
    bool Sortable = false;    // a click on a caption sorts (the view model's table)
    bool ErrorsAsInfo = false;  // a failed load in the information popup (else "Erro")
    // The first grid column the export writes, flat and grouped (1 leaves
    // the ticks out). This grid keeps no node column in front of a grouped
    // list, so a grouped export starts at 0 as a flat one does.
    int ExportStartColumn = 0;
    int ExportGroupedStartColumn = 0;
    // The header's select-all box on a grouped list too (else only flat:
    // grouped, the groups' boxes tick group by group).
    bool SelectAllWhenGrouped = false;
    // Grouped lists: grouped by the first visible field tagged gftGroup after
    // each load, every group open; a click on the first caption closes or
    // opens them all.
    std::optional<TGridGroupOptions> Grouping;
    bool GroupsOpen = true;   // every group open after a load (else closed)
    // Grouped with the select-all box: the next caption carries the node
    // that opens or closes every group (closed after a load when the groups are).
    bool HeaderNode = false;
    // The ticked count's text; none: "(%d) Selecionados".
    std::function<QString(int aTicked)> SelectedText;
    // The records whose change (Record.Changes.h) the list shows: it loads
    // again with what the drawer shows when another screen wrote them (not
    // while the drawer is open: "Ver resultados" loads then).
    QList<TRecordChangeKind> ReloadOn;
};

// The pickers of a filter panel, each showing a binding of a
// TDashboardBindings by its name. A pick goes to the picker that is
// searching: a record of the screen's own kind first, then clubs, people,
// products, classes, class kinds, studios, seasons and class groups, then
// an enumeration's item.
class TDashboardPickers {
public:
    using TOpen = std::function<void(TFrameSmallSearchForPopup&, int aCurrentId)>;
    using TBindOwn = std::function<bool(const QString& aBinding, TSearchedObject& aObject)>;
    struct TPicker {
        QString Binding;
        TFrameSearchWithButtonAndPopup* Button = nullptr;
        TFrameSmallSearchForPopup* List = nullptr;
        QString ClassName;
    };

    // aFrame owns the lists and takes the picks (aSearch).
    TDashboardPickers(QWidget* aFrame, iSearchObject* aSearch, TDashboardBindings& aBindings);

    // A picker's button, made in aParent (not placed); its list belongs to
    // the frame, or to the button with aListInButton. See
    // TDashboardListFrame::AddPicker.
    TFrameSearchWithButtonAndPopup* Add(QWidget* aParent, const QString& aName, const QString& aBinding, const QString& aClassName,
                                        const QString& aColumn, bool aAll, TOpen aOpen, const QString& aNoneText = QString(),
                                        const QString& aAllText = DashboardList::AllText, qint64 aAllId = DashboardList::kAll,
                                        bool aListInButton = false);
    TFrameSearchWithButtonAndPopup* Button(const QString& aBinding) const;
    const QList<TPicker>& Pickers() const { return FPickers; }
    // Every button shows its binding's text.
    void ShowBindings() const;
    // The searching picker's binding takes aObject (aOwn first), its button
    // shows it and its search ends. The binding that took it; empty: none.
    QString Pick(TSearchedObject& aObject, const TBindOwn& aOwn = {});
    void EndSearches() const;

private:
    QWidget* FFrame;
    iSearchObject* FSearch;
    TDashboardBindings& FBindings;
    QList<TPicker> FPickers;
};

class TDashboardListFrame : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;

    // Takes aViewModel (made by the list, parented here).
    TDashboardListFrame(QWidget* aOwner, TDashboardListViewModel* aViewModel, TDashboardListLook aLook,
                        TFrameShortcut aFrameShortcut, std::function<void(int)> aCredits);
    ~TDashboardListFrame() override;

    TDashboardListViewModel* ListViewModel() const { return FVM; }
    const TDashboardListLook& Look() const { return FLook; }
    // A load with what the drawer shows (ignored until Start ran).
    void LoadData();
    // The same load after an action or another screen's change: the list
    // keeps its open groups and its scroll position.
    void ReloadKeepingView();
    bool IsStarted() const { return !FIsLoading; }

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    void AutoHideDialog() override;

    // The sending panel (made with the frame).
    iSendMailingPanel* SendMailingPanel() const { return ffrmSendMailing; }
    // A picker by its binding's name (nullptr: none).
    TFrameSearchWithButtonAndPopup* Picker(const QString& aBinding) const;

    // A click on a caption of a grid over a list's rows (a summary panel's
    // too): the view model sorts by it, the caption shows the direction and
    // the first row is selected. Whether it sorted (a column without an
    // entry leaves the order).
    static bool SortByCaption(TDataGrid& aGrid, TDashboardListViewModel& aViewModel, const QString& aField);

    // Grouped lists: every group closed when all are open, else all opened.
    void ToggleAllGroups();
    bool AllGroupsOpen() const;
    bool IsGrouped() const;
    // The first grid column "Exportar" writes, for the list as it is shown.
    int ExportStartColumn() const;
    // Whether the header shows its select-all box (lists with ticks).
    bool SelectAllShown() const;

    // "Colunas visíveis" (lists that add it): one tick per field of tag 0 to
    // 2, in two columns; applied to the fields at the next load.
    const QList<QCheckBox*>& ColumnChecks() const { return FColumnChecks; }

    QLabel* lblTitle = nullptr;
    QPushButton* btnSelected = nullptr;
    QPushButton* btnExport = nullptr;
    QPushButton* btnFilter = nullptr;
    QWidget* rcBackground = nullptr;
    TDataGrid* grdDataSummary = nullptr;
    TDataGrid* grdData = nullptr;
    TFilterDrawer* mtvFilter = nullptr;
    QFrame* pppSendMenu = nullptr;
    QPushButton* lbiSendSms = nullptr;
    QPushButton* lbiSendPush = nullptr;
    QPushButton* lbiEmailMarketing = nullptr;
    QPushButton* lbiWhatsAppMarketing = nullptr;
    QFrame* gplSendMailing = nullptr;

protected:
    // The query of the next load, with what the drawer shows (GUI thread;
    // what it returns runs on a worker); none: no load.
    virtual TDashboardListViewModel::TQuery Query() = 0;
    // The screen's own parts of the steps.
    virtual void BeforeLoad() {}
    virtual void AfterLoad() {}
    // A pick of a picker, after its binding took it: the screen's own rules.
    virtual void Picked(const QString& aBinding) { Q_UNUSED(aBinding); }
    // An object of the screen's own kind for a picker's binding (a discount,
    // a product): true when the screen bound it.
    virtual bool BindPicked(const QString& aBinding, TSearchedObject& aObject) {
        Q_UNUSED(aBinding);
        Q_UNUSED(aObject);
        return false;
    }
    // A filter record was shown (ShowRecord): the screen's own boxes.
    virtual void RecordShown(const TFrameFilterParams& aRecord) { Q_UNUSED(aRecord); }
    // Why a load may not start with what the drawer shows (shown in
    // "Informação"); empty: it may.
    virtual QString LoadRefusal() const { return QString(); }
    // How the rows group after a load (none: flat); the look's by default.
    virtual std::optional<TGridGroupOptions> GroupingOfLoad() const { return FLook.Grouping; }
    // A link of a cell was clicked (its row is the current one). By default
    // a link of "IdLink" opens the member whose id it holds.
    virtual void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref);
    // A ticked row as a recipient of a mailing type (lists with Selection).
    virtual std::optional<TSendRecipient> RecipientOf(const TDBObject& aRow, int aMailingType) const;
    // Whom the sending panel of a mailing type lists: the ticked rows' RecipientOf.
    virtual QList<TSendRecipient> RecipientsOf(int aMailingType) const;

    // The drawer's parts, in the order they are added.
    QLabel* AddFilterLabel(const QString& aText);
    QVBoxLayout* Filters() const;
    // Two boxes side by side, half the drawer's width each (a period's ends).
    void AddFilterPair(QWidget* aLeft, QWidget* aRight);
    // An "HH:mm" time box for the drawer, named aName (not yet placed).
    QTimeEdit* NewFilterTimeBox(const QString& aName) const;
    // A picker bound to aBinding: aClassName is what its list shows ("TClub",
    // "TEntityView" or an enumeration's name); aAll adds "Todos" (-9999999).
    // aOpen loads the list when the button is pressed (the current value to
    // preselect is the binding's id). aNoneText, when given, adds the entry
    // of no value (id 0) after "Todos" ("Sem Colaborador"); aAllText and
    // aAllId: the first item's own text and id ("Todos os dias", 0).
    TFrameSearchWithButtonAndPopup* AddPicker(const QString& aName, const QString& aBinding, const QString& aClassName,
                                              const QString& aColumn, bool aAll,
                                              std::function<void(TFrameSmallSearchForPopup&, int aCurrentId)> aOpen,
                                              const QString& aNoneText = QString(), const QString& aAllText = DashboardList::AllText,
                                              qint64 aAllId = DashboardList::kAll);
    // Every picker's button shows its binding's text.
    void ShowBindings();
    // Lists opened with a filter record: the boxes of the class period it fills.
    void SetRecordPeriod(QDateEdit* aStartDate, QDateEdit* aEndDate, QTimeEdit* aStartTime, QTimeEdit* aEndTime);
    // The record's period in its boxes (an end time of 0: the day's end) and
    // its values in the pickers (the view model's record bindings).
    void ShowRecord(const TFrameFilterParams& aRecord);
    // A text box with its magnifier and clear buttons (a customer, a member).
    struct TSearchBox {
        QLineEdit* Edit = nullptr;
        QToolButton* Search = nullptr;
        QToolButton* Clear = nullptr;
    };
    TSearchBox AddSearchBox(const QString& aName, const QString& aPlaceholder);
    // An item in the send menu's look, put at aIndex of the send menu (its
    // own items follow); aParent other than the menu: an item of another
    // menu (a submenu), not placed.
    QPushButton* InsertMenuItem(int aIndex, const QString& aText, const char* aName);
    static QPushButton* MenuItem(const QString& aText, QWidget* aParent, const char* aName);
    // A hidden layer with a caption and a close button, for ShowLayer.
    QFrame* MakeLayer(const QString& aName, const QString& aCaption);
    // "Colunas visíveis" with its list, where the screen places it.
    void AddVisibleColumns();
    // The member of a link (its target a member id) through the frame
    // shortcut; a target that is not a number opens nothing.
    void OpenMemberLink(int aSourceRow, const QString& aHref);
    // The initial load: the title, the loading flag cleared, a load.
    void Start();
    // A layer that covers the frame (the sending panel, the screen's pickers).
    void ShowLayer(QWidget* aLayer);
    void resizeEvent(QResizeEvent* aEvent) override;

    TFrameShortcut FFrameShortcut;
    bool FIsLoading = true;

private:
    void ExportClick();
    void ShowSelectedCount();
    void OpenSendMailing(int aMailingType);
    void FinalStep();
    void ApplyGrouping();
    void ApplyVisibleColumns();

    TDashboardListViewModel* FVM;
    TDashboardListLook FLook;
    // What ReloadKeepingView gives back to the next load's rows.
    std::optional<TDataGrid::TViewState> FKeptView;
    std::function<void(int)> FCredits;
    TDashboardPickers FPickers;
    QList<QWidget*> FLayers;
    std::unique_ptr<TListSending> FSending;
    iSendMailingPanel* ffrmSendMailing = nullptr;
    QList<QCheckBox*> FColumnChecks;
    QDateEdit* FRecordStartDate = nullptr;
    QDateEdit* FRecordEndDate = nullptr;
    QTimeEdit* FRecordStartTime = nullptr;
    QTimeEdit* FRecordEndTime = nullptr;
};
