/*
 * Lays a panel with a title, a close button and a grid over a host widget and reports the row
 * whose link is clicked. Open shows the panel at once with the grid disabled and starts the view
 * model's load; the view model's Loaded signal then enables the grid only if there are rows. A
 * clicked link goes through CellAnchorClicked, which hides the panel before it emits AsstChosen.
 * Closing only hides the frame, so the same instance can be opened again.
 */
#include "Frame.EarlierAsst.h"

#include "Grid.View.h"
#include "ViewModel.EarlierAsst.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrameEarlierAsstPicker::TFrameEarlierAsstPicker(QWidget* aHost)
    : TfrFrame(aHost), FViewModel(new TViewModelEarlierAsst(this)), FHost(aHost) {
    setObjectName(QStringLiteral("frmEarlierAsstPicker"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    gplSelectNutAsst = new QFrame(this);
    gplSelectNutAsst->setObjectName(QStringLiteral("gplSelectNutAsst"));
    gplSelectNutAsst->setAutoFillBackground(true);
    outer->addWidget(gplSelectNutAsst);
    auto* lay = new QVBoxLayout(gplSelectNutAsst);
    auto* head = new QHBoxLayout;
    lblTitle = new QLabel(Title, gplSelectNutAsst);
    lblTitle->setObjectName(QStringLiteral("lblSelectNutAsstTitle"));
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    btnCloseNutAsstSelect = new QPushButton(QStringLiteral("X"), gplSelectNutAsst);
    btnCloseNutAsstSelect->setObjectName(QStringLiteral("btnCloseNutAsstSelect"));
    btnCloseNutAsstSelect->setFixedSize(32, 32);
    head->addWidget(lblTitle, 1);
    head->addWidget(btnCloseNutAsstSelect);
    lay->addLayout(head);
    grdData = new TDataGrid(gplSelectNutAsst);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetGridModel(FViewModel->Data());
    grdData->SetStretchField(QStringLiteral("CreatedBy"));
    lay->addWidget(grdData, 1);
    ConfigGrid(grdData);
    WatchTasks(&FViewModel->Tasks());

    connect(btnCloseNutAsstSelect, &QPushButton::clicked, this, &TFrameEarlierAsstPicker::Close);
    grdData->SetOpenLinkField(QStringLiteral("IdLink"));
    connect(grdData, &TDataGrid::LinkClicked, this,
            [this](int aRow, const QString& aField, const QString&) { CellAnchorClicked(aRow, aField); });
    connect(FViewModel, &TViewModelEarlierAsst::Loaded, this, &TFrameEarlierAsstPicker::Loaded);
    // The size is copied from the host by hand: here, again in Open, and on each host resize that
    // the filter sees.
    if (FHost) {
        FHost->installEventFilter(this);
        setGeometry(FHost->rect());
    }
    hide();
}

TFrameEarlierAsstPicker::~TFrameEarlierAsstPicker() {
    if (FHost) FHost->removeEventFilter(this);
}

bool TFrameEarlierAsstPicker::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if (aWatched == FHost && aEvent->type() == QEvent::Resize) setGeometry(FHost->rect());
    return TfrFrame::eventFilter(aWatched, aEvent);
}

void TFrameEarlierAsstPicker::Open(qint64 aMemberId) {
    if (FHost) setGeometry(FHost->rect());
    show();
    raise();
    // Rows of an earlier load can't be clicked while the new one runs; Loaded lifts this only on
    // success with at least one row.
    grdData->setEnabled(false);
    FViewModel->Load(aMemberId);
}

void TFrameEarlierAsstPicker::Close() { hide(); }

void TFrameEarlierAsstPicker::Loaded(bool aOk, const QString& aError) {
    if (!aOk) {
        ShowBaseErrorMessage(aError);
        return;
    }
    if (!grdData->HasDataRows()) {
        grdData->setEnabled(false);
        return;
    }
    grdData->SelectFirstRow();
    grdData->setEnabled(true);
}

void TFrameEarlierAsstPicker::CellAnchorClicked(int aSourceRow, const QString& aField) {
    if (aField != QLatin1String("IdLink") || !grdData->HasDataRows()) return;
    TDBObject* chosen = FViewModel->AsstAt(aSourceRow);
    // Without an object for the row nothing is emitted and the panel stays open.
    if (!chosen) return;
    grdData->SelectSourceRow(aSourceRow);
    // Hidden before the signal, so the receivers already find IsOpen false.
    Close();
    emit AsstChosen(chosen);
}
