#pragma once
// "Lista de Processamentos DD": the company's collection runs of a range of
// collection dates and one bank account or all, with "Mostrar cancelados";
// a run's ID opens it in the run wizard, "Novo" a new run. While the server
// runs a collection job the list waits (a wait layer with "Cancelar") and
// asks again every 10 seconds.

#include "Frame.h"
#include "iView.Lookup.h"
#include "iView.Refresh.h"

#include <QDateTime>

#include <functional>

class QDateEdit;
class QFrame;
class QLabel;
class QTimer;
class TBusyIndicator;
class TColorButton;
class TDataGrid;
class TDBObject;
class TFilterDrawer;
struct TFrameFilterParams;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TServerPoll;
class TViewModelDebitSearch;

class TFrameDebitSearch : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;
    TFrameDebitSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut, const TFrameFilterParams* aFilterParams);
    ~TFrameDebitSearch() override;

    TViewModelDebitSearch* ViewModel() const { return FVMDebitSearch; }
    // Takes the filter's period and reloads.
    void RefreshFrame(const TFrameFilterParams& aFilterParams);
    void RefreshSearch();

    // The wait layer, as a running collection job shows it.
    void ShowWaiting();

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;

    // The parts, by the names the form gives them (tests find them too).
    QLabel* lblTitle;
    TColorButton* btnFilter;
    TDataGrid* grdData;
    TColorButton* btnAdd;
    QLabel* lblCount;
    TFilterDrawer* mtvFilter;
    TFrameSearchWithButtonAndPopup* frmSmallSearchAccBank;
    QDateEdit* deStartDate;
    QDateEdit* deEndDate;
    TColorButton* btnFilterCanceled;
    QFrame* gplWait;
    QLabel* lblWait;
    TBusyIndicator* aniWait;
    TColorButton* btnCancelWait;
    QTimer* tmrLoadData;
    QTimer* tmrNewDebit;
    QTimer* tmrSelectDebit;

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void Build();
    void Load();
    void LoadList();
    void AfterLoad();
    void AddClick();
    void OpenRun(int aRow);
    void CellAnchorClick(int aRow, const QString& aHref);
    void Sort(const QString& aField);
    void HideWaiting();
    void StopWaiting();
    void UpdateCount();

    TViewModelDebitSearch* FVMDebitSearch;
    TFrameShortcut FFrameShortcut;
    TFrameSmallSearchForPopup* FAccBankList;
    TServerPoll* FPollLoad;
    TServerPoll* FPollNew;
    TServerPoll* FPollSelect;
    bool FCreating = true;
};
