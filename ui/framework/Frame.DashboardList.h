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

#include <functional>

class QFrame;
class QLabel;
class QPushButton;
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
    int ExportStartColumn = 0;  // the first grid column the export writes (1 leaves the ticks out)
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
    // A link of a cell was clicked (its row is the current one).
    virtual void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref);
    // A ticked row as a recipient of a mailing type (lists with Selection).
    virtual std::optional<TSendRecipient> RecipientOf(const TDBObject& aRow, int aMailingType) const;
    // Whom the sending panel of a mailing type lists: the ticked rows' RecipientOf.
    virtual QList<TSendRecipient> RecipientsOf(int aMailingType) const;

    // The drawer's parts, in the order they are added.
    QLabel* AddFilterLabel(const QString& aText);
    QVBoxLayout* Filters() const;
    // A picker bound to aBinding: aClassName is what its list shows ("TClub",
    // "TEntityView" or an enumeration's name); aAll adds "Todos" (-9999999).
    // aOpen loads the list when the button is pressed (the current value to
    // preselect is the binding's id).
    TFrameSearchWithButtonAndPopup* AddPicker(const QString& aName, const QString& aBinding, const QString& aClassName,
                                              const QString& aColumn, bool aAll,
                                              std::function<void(TFrameSmallSearchForPopup&, int aCurrentId)> aOpen);
    // Every picker's button shows its binding's text.
    void ShowBindings();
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

    TDashboardListViewModel* FVM;
    TDashboardListLook FLook;
    std::function<void(int)> FCredits;
    QList<TPickerPart> FPickers;
    QList<QWidget*> FLayers;
    iSendMailingPanel* ffrmSendMailing = nullptr;
};
