/*
 * Lists a member's sessions in a grid and emits the one whose link is clicked. RefreshFrame resets
 * the title, disables the grid and starts the load in the view model; the callback then writes the
 * count, sets the grid's state and emits ShowFrame. A link click goes to grdDataCellAnchorClick,
 * which looks the session up by its row and emits SessionChosen. Closing is left to the host,
 * which gets CloseRequested.
 */
#include "Frame.PTSessions.Search.h"

#include "Grid.Model.h"
#include "Grid.View.h"
#include "Ui.Style.h"
#include "ViewModel.PTSessions.Search.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

TFramePTSessionsSearch::TFramePTSessionsSearch(QWidget* aParent)
    : TfrFrame(aParent), FVMPTSessionsSearch(new TViewModelPTSessionsSearch(this)) {
    WatchTasks(&FVMPTSessionsSearch->Tasks());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", QColor(0xFF, 0xFF, 0xFF)));
    setPalette(pal);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(16, 12, 16, 12);
    auto* head = new QHBoxLayout();
    lblTitle = new QLabel(QStringLiteral("0 Sessões"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont f = lblTitle->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() + 2);
    lblTitle->setFont(f);
    head->addWidget(lblTitle, 1);
    btnClose = new QToolButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setText(QStringLiteral("✕"));
    btnClose->setAutoRaise(true);
    head->addWidget(btnClose);
    rows->addLayout(head);
    grdData = new TDataGrid(this);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetGridModel(FVMPTSessionsSearch->adsData());
    grdData->SetStretchField(QStringLiteral("Plan"));
    grdData->ApplyFieldSizes();
    ConfigGrid(grdData);
    // Stays disabled until a load brings at least one session.
    grdData->setEnabled(false);
    rows->addWidget(grdData, 1);
    grdData->SetOpenLinkField(QStringLiteral("IdLink"));
    connect(grdData, &TDataGrid::LinkClicked, this,
            [this](int aRow, const QString& aField, const QString&) { grdDataCellAnchorClick(aRow, aField); });
    connect(btnClose, &QAbstractButton::clicked, this, &TFramePTSessionsSearch::CloseRequested);
}

TFramePTSessionsSearch::~TFramePTSessionsSearch() = default;

void TFramePTSessionsSearch::RefreshFrame(qint64 aMemberId, qint64 aEntityIdOw) {
    lblTitle->setText(QStringLiteral("0 Sessões"));
    grdData->setEnabled(false);
    // The answer may come after the frame is gone; the QPointer is null by then and the callback
    // leaves.
    QPointer<TFramePTSessionsSearch> self(this);
    FVMPTSessionsSearch->GetNotScheduledByMemberAndEntityOw(aMemberId, aEntityIdOw, [self](const QString& aError) {
        if (!self) return;
        TViewModelPTSessionsSearch* vm = self->FVMPTSessionsSearch;
        // An error does not end the callback: the count, the grid's state and ShowFrame still
        // follow, so the host hears of a failed load too.
        if (!aError.isEmpty()) self->ShowBaseErrorMessage(aError);
        const int total = vm->SessionTotal();
        self->grdData->setEnabled(total > 0);
        if (total > 0) self->grdData->SelectFirstRow();
        self->lblTitle->setText(QStringLiteral("%1 Sessões").arg(total));
        // With 3 sessions the title reads "3 Sessões" and the text is empty; with 0 the host gets
        // "Não existem dados.".
        emit self->ShowFrame(total < 1 ? QStringLiteral("Não existem dados.") : QString());
    });
}

void TFramePTSessionsSearch::grdDataCellAnchorClick(int aSourceRow, const QString& aField) {
    if (aField != QLatin1String("IdLink")) return;
    const TSessioX* session = FVMPTSessionsSearch->Session(aSourceRow);
    // No session for this row: nothing is selected or emitted.
    if (!session) return;
    grdData->SelectSourceRow(aSourceRow);
    emit SessionChosen(session);
}
