#include "Frame.ImportExcluded.h"
#include "Ui.PopupRule.h"

#include "Grid.Export.h"
#include "Grid.Model.h"
#include "Grid.View.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrameImportExcluded::TFrameImportExcluded(TGridModel* aRows, QWidget* aParent) : TfrFrame(aParent), FRows(aRows) {
    setObjectName(QStringLiteral("gplDataError"));
    setAutoFillBackground(true);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 12, 16, 12);
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Registos excluídos da importação"), this);
    title->setObjectName(QStringLiteral("lblDataErrorTitle"));
    QFont f = title->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    title->setFont(f);
    FExport = new QPushButton(QStringLiteral("Exportar"), this);
    FExport->setObjectName(QStringLiteral("btnDataErrorExport"));
    FClose = new QPushButton(QStringLiteral("Fechar"), this);
    FClose->setObjectName(QStringLiteral("btnDataErrorClose"));
    head->addWidget(title, 1);
    head->addWidget(FExport);
    head->addWidget(FClose);
    lay->addLayout(head);
    FGrid = new TDataGrid(this);
    FGrid->setObjectName(QStringLiteral("grdDataError"));
    FGrid->SetGridModel(FRows);
    // The file's own columns, as many as it has: the list scrolls sideways.
    FGrid->SetColumnsFitRoom(false);
    ConfigGrid(FGrid);
    lay->addWidget(FGrid, 1);
    connect(FClose, &QPushButton::clicked, this, [this] {
        hide();
        emit Closed();
    });
    connect(FExport, &QPushButton::clicked, this, [this] { ExportRows(); });
    // Shown over the import: Escape closes it as its close button does.
    PopupRule::FollowCloseButton(this, FClose);
    hide();
}

void TFrameImportExcluded::ShowOver(int aMargin) {
    if (QWidget* p = parentWidget()) setGeometry(p->rect().adjusted(aMargin, aMargin, -aMargin, -aMargin));
    RowsChanged();
    raise();
    show();
}

void TFrameImportExcluded::RowsChanged() {
    FGrid->setEnabled(FRows->RowCount() > 0);
    FExport->setEnabled(FRows->RowCount() > 0);
}

bool TFrameImportExcluded::ExportRows() {
    FRows->FetchAll();
    StartCursor();
    const bool written = TGridExport::ExportDataGrid(*this, *FGrid, QStringLiteral("Folha1"), 0, 0);
    StopCursor();
    return written;
}
