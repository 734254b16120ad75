#pragma once
// The frame half of every dashboard list: the header (title, the ticked
// count with its send menu, "Exportar", "Filtro"), the filter drawer with
// its pickers, the summary grid over the rows' grid, the sending layer, and
// the load steps (before, query on a worker, after, the error, the final
// step that always runs). A list derives from it with its view model (a
// TDashboardListViewModel), adds its filters, then calls Start.

#include "Frame.h"
#include "ViewModel.DashboardList.h"
#include "iView.Refresh.h"

#include <QList>
#include <QString>

class QTimeEdit;

#include <functional>
#include <optional>

class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QLineEdit;
class QToolButton;
class QVBoxLayout;
class TDataGrid;
class TFilterDrawer;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class iSendMailingPanel;

// The texts and choices of one list.
struct TDashboardListLook {
    QString Title;            // shown by the first step of the initial load
    QString ExportTitle;      // the sheet's title
    QString StretchField;     // the column that takes the width left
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
    bool IsStarted() const { return !FIsLoading; }

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    void AutoHideDialog() override;

    // The sending panel (made with the frame).
    iSendMailingPanel* SendMailingPanel() const { return ffrmSendMailing; }
    // A picker by its binding's name (nullptr: none).
    TFrameSearchWithButtonAndPopup* Picker(const QString& aBinding) const;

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
    struct TPickerPart {
        QString Binding;
        TFrameSearchWithButtonAndPopup* Button = nullptr;
        TFrameSmallSearchForPopup* List = nullptr;
    };
    void ExportClick();
    void ShowSelectedCount();
    void SendMenuClick();
    void SendClick(int aMailingType);
    void OpenSendMailing(int aMailingType);
    void FinalStep();
    void ApplyGrouping();
    void ApplyVisibleColumns();

    TDashboardListViewModel* FVM;
    TDashboardListLook FLook;
    std::function<void(int)> FCredits;
    QList<TPickerPart> FPickers;
    QList<QWidget*> FLayers;
    iSendMailingPanel* ffrmSendMailing = nullptr;
    QList<QCheckBox*> FColumnChecks;
};
