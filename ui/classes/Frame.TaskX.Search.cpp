/*
 * Shows a read-only list of tasks and hands clicks on its links to callbacks given by the opener.
 * A refresh stores the query, runs the load through the task runner and moves the result into the
 * view model, whose grid model the grid displays. The pictures named by the rows are registered
 * with the grid class once the rows are in place. InitFrame supplies the callbacks; each is tested
 * before use, so a link without one does nothing.
 */
#include "Frame.TaskX.Search.h"

#include "Grid.View.h"
#include "Sys.TaskRunner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

// Both statics last for the whole program, so the state pictures are set on the first call, even
// with no rows, and later calls add just the dots of colours not met before. With three rows in
// two colours, the third row finds its name in the set and is skipped.
void RegisterTaskXPictures(const std::vector<TObjGenericTaskXData>& aRows) {
    static bool statesDone = false;
    static QSet<QString> dots;
    if (!statesDone) {
        for (const QString& name : TaskXRows::StatusPictureNames()) TDataGrid::SetPicture(name, TaskXRows::StatusPicture(name));
        statesDone = true;
    }
    // One dot per colour for the life of the program.
    for (const TObjGenericTaskXData& r : aRows) {
        const QString name = TaskXRows::ColorDotName(r.FTaskXColor);
        if (dots.contains(name)) continue;
        dots.insert(name);
        TDataGrid::SetPicture(name, TaskXRows::ColorDotImage(r.FTaskXColor));
    }
}

TFrameTaskXSearch::TFrameTaskXSearch(QWidget* aOwner)
    : TfrFrame(aOwner),
      lblTitle(new QLabel(QStringLiteral("Lista de tarefas"), this)),
      grdData(new TDataGrid(this)),
      lblTaskXCount(new QLabel(QStringLiteral("0 TAREFAS"), this)),
      lblLegend(new QLabel(QStringLiteral("(EXP) Tarefas com Prazo Expirado"), this)),
      btnClose(new QToolButton(this)),
      FVMTaskXSearch(new TViewModelTaskXSearch(this)),
      FTasks(new TTaskRunner(this)) {
    setObjectName(QStringLiteral("TFrameTaskXSearch"));
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    grdData->setObjectName(QStringLiteral("grdData"));
    lblTaskXCount->setObjectName(QStringLiteral("lblTaskXCount"));
    lblLegend->setObjectName(QStringLiteral("lblLegend"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(16, 12, 16, 12);
    auto* header = new QHBoxLayout();
    QFont title = lblTitle->font();
    title.setPixelSize(18);
    title.setBold(true);
    lblTitle->setFont(title);
    header->addWidget(lblTitle, 1);
    btnClose->setText(QStringLiteral("✕"));
    btnClose->setAutoRaise(true);
    btnClose->hide();
    header->addWidget(btnClose);
    rows->addLayout(header);
    rows->addWidget(grdData, 1);
    auto* foot = new QHBoxLayout();
    QFont bold = lblTaskXCount->font();
    bold.setBold(true);
    lblTaskXCount->setFont(bold);
    foot->addWidget(lblTaskXCount);
    foot->addStretch(1);
    foot->addWidget(lblLegend);
    rows->addLayout(foot);
    grdData->SetGridModel(FVMTaskXSearch->Model());
    grdData->SetStretchField(QStringLiteral("EntityIdRBName"));
    // The grid stays disabled until a load ends with at least one row.
    grdData->setEnabled(false);
    grdData->SetOpenLinkField(QStringLiteral("IdLink"));
    connect(grdData, &TDataGrid::LinkClicked, this, &TFrameTaskXSearch::grdDataCellAnchorClick);
    connect(btnClose, &QToolButton::clicked, this, [this] {
        if (FClose) FClose();
    });
    WatchTasks(FTasks);
}

TFrameTaskXSearch::~TFrameTaskXSearch() = default;

void TFrameTaskXSearch::InitFrame(std::function<void(qint64)> aFrameShortcut, std::function<void(qint64)> aOpenMemberDetail,
                                  std::function<void(qint64)> aOpenProspecDetail, std::function<void()> aClose) {
    FFrameShortcut = std::move(aFrameShortcut);
    FOpenMemberDetail = std::move(aOpenMemberDetail);
    FOpenProspecDetail = std::move(aOpenProspecDetail);
    FClose = std::move(aClose);
    // An empty std::function converts to false, so the close button shows when a close callback
    // was given and disappears again if InitFrame is called later without one.
    btnClose->setVisible(bool(FClose));
}

bool TFrameTaskXSearch::IsLoading() const { return FTasks->IsBusy(); }

void TFrameTaskXSearch::Refresh(const TViewModelTaskXSearch::TQuery& aQuery) {
    FLastQuery = aQuery;
    StartCursor();
    // The work captures its own copy of the query, because the caller's reference may be gone by
    // the time it runs. It calls a static function and touches no member of the frame.
    FTasks->Run(
        QStringLiteral("load"), [aQuery] { return TViewModelTaskXSearch::GetTaskXDashboardDetailed(aQuery); },
        [this](TViewModelTaskXSearch::TLoaded&& aLoaded) {
            FVMTaskXSearch->SetLoaded(std::move(aLoaded));
            // Read the rows back from the view model here: aLoaded has been moved from and no
            // longer holds them.
            RegisterTaskXPictures(FVMTaskXSearch->Rows());
            if (!FVMTaskXSearch->Rows().empty()) grdData->SelectFirstRow();
        },
        [this](const QString& aError) {
            FVMTaskXSearch->Clear();
            ShowBaseErrorMessage(aError);
        },
        [this] {
            // The count comes from the view model, so this step needs no knowledge of how the load
            // ended.
            const int n = int(FVMTaskXSearch->Rows().size());
            grdData->setEnabled(n > 0);
            lblTaskXCount->setText(QStringLiteral("%1 Tarefas").arg(n));
            grdData->viewport()->update();
            StopCursor();
        });
}

void TFrameTaskXSearch::grdDataCellAnchorClick(int aSourceRow, const QString& aField, const QString& aAnchor) {
    if (FVMTaskXSearch->Rows().empty()) return;
    grdData->SelectSourceRow(aSourceRow);
    // This field is finished here even when the anchor is unusable, so it can't fall through to
    // the entity parsing below. "42" calls the shortcut with 42; "0", "-3" and "abc" call nothing.
    if (aField == QLatin1String("IdLink")) {
        bool ok = false;
        const qint64 id = aAnchor.toLongLong(&ok);
        if (ok && id > 0 && FFrameShortcut) FFrameShortcut(id);
        return;
    }
    bool prospect = false;
    qint64 id = 0;
    if (!TaskXRows::ParseEntityAnchor(aAnchor, prospect, id)) return;  // not a number: nothing
    if (prospect) {
        if (FOpenProspecDetail) FOpenProspecDetail(id);
    } else if (FOpenMemberDetail) {
        FOpenMemberDetail(id);
    }
}
