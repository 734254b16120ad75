/*
 * Builds a list screen with an add button, a counting title, a selection button with a delete
 * entry and a grid, and runs its load and delete cycles. The subclass supplies the data work,
 * which reports back through callbacks: LoadData disables rcBackground, LoadRows ends in
 * ShowLoaded, and that enables it again. Deleting goes from AskDelete through a confirmation to
 * RunDelete, which finishes along the same LoadData path. Row and tick counts are not kept here
 * but asked for each time they are needed.
 */
#include "Frame.VideoList.h"

#include "Frame.MyDialog.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Sys.TaskRunner.h"
#include "Ui.Style.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

// The pure virtual methods must not be called during construction, because the subclass part does
// not exist yet. That is why the title and btnEdit get their empty-list state directly and not
// through CountSelected.
TFrameVideoList::TFrameVideoList(QWidget* aOwner, TTaskRunner& aTasks, TGridModel* aModel, TTexts aTexts,
                                 std::function<void(TDBObject*)> aOpenEditor)
    : TfrFrame(aOwner), FTexts(std::move(aTexts)), FOpenEditor(std::move(aOpenEditor)), FModel(aModel) {
    WatchTasks(&aTasks);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    rcBackground = new QWidget(this);
    rcBackground->setObjectName(QStringLiteral("rcBackground"));
    root->addWidget(rcBackground);
    auto* rows = new QVBoxLayout(rcBackground);
    rows->setContentsMargins(16, 12, 16, 12);
    rows->setSpacing(8);
    auto* bar = new QHBoxLayout();
    // aTexts and aOpenEditor were moved into the members, so from here on the captions must be
    // read from FTexts.
    btnAdd = new QPushButton(FTexts.Add, rcBackground);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setMinimumHeight(34);
    const QColor menu = TAppStyle::SettingColor("MenuSideColor", QColor(0x26, 0x6B, 0xA6));
    const QColor menuFont = TAppStyle::SettingColor("MenuFontColor", QColor(0xFF, 0xFF, 0xFF));
    btnAdd->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 4px; padding: 0 14px; }")
                              .arg(menu.name(), menuFont.name()));
    lblTitle = new QLabel(FTexts.EmptyTitle, rcBackground);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    TAppStyle::SetTextColor(lblTitle, menu);
    QFont titleFont = lblTitle->font();
    // Scales the label's own size, so a 10 point font becomes 12 points.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    btnEdit = new QPushButton(QStringLiteral("(0) Selecionados"), rcBackground);
    btnEdit->setObjectName(QStringLiteral("btnEdit"));
    btnEdit->setEnabled(false);
    btnEdit->setMinimumHeight(34);
    pppMoreOptions = new QMenu(btnEdit);
    pppMoreOptions->setObjectName(QStringLiteral("pppMoreOptions"));
    lbiDelete = pppMoreOptions->addAction(QStringLiteral("Eliminar"));
    lbiDelete->setObjectName(QStringLiteral("lbiDelete"));
    bar->addWidget(btnAdd);
    bar->addSpacing(16);
    bar->addWidget(lblTitle);
    bar->addStretch(1);
    bar->addWidget(btnEdit);
    rows->addLayout(bar);
    grdData = new TDataGrid(rcBackground);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetGridModel(FModel);
    grdData->ApplyFieldSizes();
    rows->addWidget(grdData, 1);

    connect(btnAdd, &QAbstractButton::clicked, this, [this] {
        if (FOpenEditor) FOpenEditor(NewRecord());
    });
    // popup returns at once, unlike exec, and the point (0, height) places the menu at the
    // button's lower left corner.
    connect(btnEdit, &QAbstractButton::clicked, this, [this] { pppMoreOptions->popup(btnEdit->mapToGlobal(QPoint(0, btnEdit->height()))); });
    connect(lbiDelete, &QAction::triggered, this, &TFrameVideoList::AskDelete);
    connect(grdData, &TDataGrid::CheckChanged, this, &TFrameVideoList::CountSelected);
    grdData->SetOpenLinkField(QStringLiteral("IdLink"));
    connect(grdData, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString&) {
        // The "ID" link opens the editor; the video's address opens nothing.
        if (aField != QLatin1String("IdLink") || RowCount() == 0) return;
        // Nothing opens when RecordAt gives null or when no editor callback was passed in.
        if (TDBObject* r = RecordAt(aRow); r && FOpenEditor) FOpenEditor(r);
    });
}

void TFrameVideoList::TickRow(int aRow, bool aChecked) {
    // The row is repainted and the ticks recounted only when SetChecked returns true.
    if (FModel->SetChecked(aRow, 0, aChecked)) {
        FModel->RowsChanged(aRow, aRow);
        CountSelected();
    }
}

void TFrameVideoList::CountSelected() {
    // An empty list counts as 0 without asking SelectedCount. With three ticks the button reads
    // "(3) Selecionados" and is enabled.
    const int n = RowCount() ? SelectedCount() : 0;
    btnEdit->setText(QStringLiteral("(%1) Selecionados").arg(n));
    btnEdit->setEnabled(n > 0);
}

void TFrameVideoList::LoadData() {
    rcBackground->setEnabled(false);
    lblTitle->setText(FTexts.EmptyTitle);
    // The callback may arrive after the frame has been destroyed; the QPointer is then null and
    // the result is dropped.
    QPointer<TFrameVideoList> self(this);
    LoadRows([self](const QString& aError) {
        if (self) self->ShowLoaded(aError);
    });
}

void TFrameVideoList::ShowLoaded(const QString& aError) {
    // An error does not end the method: the counts, the title and the enabled state must still be
    // brought up to date, or the screen would stay disabled.
    if (!aError.isEmpty()) ShowBaseErrorMessage(aError);
    // The ticks went with the old rows.
    CountSelected();
    if (RowCount() > 0) grdData->SelectFirstRow();
    grdData->setEnabled(RowCount() > 0);
    lblTitle->setText(FTexts.CountFormat.arg(RowCount()));
    rcBackground->setEnabled(true);
    // Emitted last, so a listener finds the counts updated and the screen enabled.
    emit LoadFinished();
}

void TFrameVideoList::AskDelete() {
    pppMoreOptions->hide();
    // Without ticked rows there is nothing to confirm, so no question appears.
    if (SelectedCount() == 0) return;
    QPointer<TFrameVideoList> self(this);
    ShowQuestion(TMyDialogType::mdtYesNoDelete, FTexts.DeleteTitle, FTexts.DeleteQuestion, FTexts.DeleteYes,
                 QStringLiteral("Não, voltar ao formulário"), [self] {
                     if (self) self->RunDelete();
                 });
}

void TFrameVideoList::RunDelete() {
    // The screen stays disabled for the whole run; the list is read again once.
    rcBackground->setEnabled(false);
    QPointer<TFrameVideoList> self(this);
    DeleteRows([self](int, const QString& aError) {
        if (!self) return;
        if (!aError.isEmpty()) self->ShowBaseErrorMessage(aError);
        // The reload also runs after an error, because it leads to ShowLoaded, which enables
        // rcBackground again and emits LoadFinished.
        self->LoadData();
    });
}
