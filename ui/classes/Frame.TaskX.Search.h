#pragma once
// The task list popup: the tasks behind one figure of the agenda's task
// summaries (a day, a staff member), read-only, with links to the task and
// to the member or prospect it concerns.

#include "Frame.h"
#include "ViewModel.TaskX.Search.h"

#include <functional>

class QLabel;
class QToolButton;
class TDataGrid;
class TTaskRunner;

class TFrameTaskXSearch : public TfrFrame {
    Q_OBJECT
public:
    explicit TFrameTaskXSearch(QWidget* aOwner);
    ~TFrameTaskXSearch() override;

    // The opener's callbacks: a task id (open it in the task editor), a
    // member id, a prospect id; and the close button (unset: no button).
    void InitFrame(std::function<void(qint64)> aFrameShortcut, std::function<void(qint64)> aOpenMemberDetail,
                   std::function<void(qint64)> aOpenProspecDetail, std::function<void()> aClose = {});
    // Loads the list; a newer call replaces one still running.
    void Refresh(const TViewModelTaskXSearch::TQuery& aQuery);
    const TViewModelTaskXSearch::TQuery& LastQuery() const { return FLastQuery; }
    bool IsLoading() const;
    TViewModelTaskXSearch* ViewModel() const { return FVMTaskXSearch; }

    // A link of a row, as a click on it.
    void grdDataCellAnchorClick(int aSourceRow, const QString& aField, const QString& aAnchor);

    QLabel* const lblTitle;
    TDataGrid* const grdData;
    QLabel* const lblTaskXCount;
    QLabel* const lblLegend;
    QToolButton* const btnClose;

private:
    std::function<void(qint64)> FFrameShortcut;
    std::function<void(qint64)> FOpenMemberDetail;
    std::function<void(qint64)> FOpenProspecDetail;
    std::function<void()> FClose;
    TViewModelTaskXSearch* FVMTaskXSearch;
    TTaskRunner* FTasks;
    TViewModelTaskXSearch::TQuery FLastQuery;
};

// The pictures the task lists name (the states' and the categories' dots),
// registered with the grid once.
void RegisterTaskXPictures(const std::vector<TObjGenericTaskXData>& aRows);
