/*
 * Shows a list of templates with one editor panel laid over it, and passes each request to a view
 * model that answers by signal. Loading, opening and a confirmed delete disable the list area
 * until the answer arrives in Loaded, Opened or DeleteDone. The enabled state of btnSave doubles
 * as the record of unsaved changes: Opened clears it, MarkChanged sets it, and CloseEditor reads
 * it to decide whether to ask. Derived frames add their fields after this constructor and fill
 * them in ShowTemplat, which runs under FFilling.
 */
#include "Frame.Templat.List.h"
#include "Ui.PopupRule.h"

#include "Frame.MyDialog.h"
#include "Grid.View.h"
#include "Ui.Style.h"
#include "ViewModel.Templat.List.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

// The frame becomes the parent of the view model and so deletes it. Nothing is loaded here: the
// first request is made by RefreshFrame, when the derived constructor has added its fields.
TFrameTemplatList::TFrameTemplatList(QWidget* aOwner, TViewModelTemplat* aVM, const TLook& aLook)
    : TfrFrame(aOwner), FVM(aVM), FDialogSuffix(aLook.DialogSuffix) {
    FVM->setParent(this);
    WatchTasks(&FVM->Tasks());
    BuildList(aLook);
    BuildEditor(aLook);
    connect(FVM, &TViewModelTemplat::Loaded, this, &TFrameTemplatList::Loaded);
    connect(FVM, &TViewModelTemplat::Opened, this, &TFrameTemplatList::Opened);
    connect(FVM, &TViewModelTemplat::Saved, this, [this](TViewModelTemplat::TSaveOutcome aOutcome, const QString& aText) {
        // Ends the wait cursor that Save started, whatever the outcome.
        StopCursor();
        switch (aOutcome) {
        case TViewModelTemplat::TSaveOutcome::Saved:
            // After a successful save the list goes busy again and stays so until Loaded reports
            // the fresh rows. The other two outcomes leave the panel open with "Guardar" still
            // enabled, so the user can correct and retry.
            HideEditor();
            SetListBusy(true);
            break;
        case TViewModelTemplat::TSaveOutcome::Refused: ShowBaseInfoMessage(aText, TViewModelTemplat::InfoTitle); break;
        case TViewModelTemplat::TSaveOutcome::Failed: ShowBaseErrorMessage(aText, TViewModelTemplat::ErrorTitle); break;
        }
    });
    connect(FVM, &TViewModelTemplat::DeleteDone, this, [this](bool aOk, const QString& aText) {
        // The list has been busy since the delete was confirmed, so a failure must release it
        // here, as no reload will.
        SetListBusy(aOk);  // a delete reloads the list
        ShowBaseInfoMessage(aText, TViewModelTemplat::InfoTitle);
    });
}

TFrameTemplatList::~TFrameTemplatList() = default;

void TFrameTemplatList::BuildList(const TLook& aLook) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    lytList = new QWidget(this);
    lytList->setObjectName(QStringLiteral("lytList"));
    outer->addWidget(lytList);
    auto* g = new QGridLayout(lytList);
    g->setContentsMargins(0, 0, 0, 0);
    g->setColumnStretch(0, 1);
    g->setColumnMinimumWidth(1, 140);
    lblIntro = new QLabel(aLook.IntroHtml, lytList);
    lblIntro->setObjectName(QStringLiteral("lblIntro"));
    lblIntro->setTextFormat(Qt::RichText);
    lblIntro->setWordWrap(true);
    lblIntro->setVisible(!aLook.IntroHtml.isEmpty());
    g->addWidget(lblIntro, 0, 0);
    g->setRowMinimumHeight(0, aLook.IntroHtml.isEmpty() ? 30 : 48);
    btnEdit = new QPushButton(TViewModelTemplat::SelectedCaption(0), lytList);
    btnEdit->setObjectName(QStringLiteral("btnEdit"));
    btnEdit->setEnabled(false);
    btnEdit->setFixedWidth(140);
    g->addWidget(btnEdit, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    pppMoreMenu = new QMenu(btnEdit);
    pppMoreMenu->setObjectName(QStringLiteral("pppMoreMenu"));
    lbiDelete = pppMoreMenu->addAction(TViewModelTemplat::DeleteItem);
    lbiDelete->setObjectName(QStringLiteral("lbiDelete"));
    grdData = new TDataGrid(lytList);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetGridModel(FVM->Rows());
    if (!aLook.StretchField.isEmpty()) grdData->SetStretchField(aLook.StretchField);
    ConfigGrid(grdData);
    // Stays disabled until Loaded finds at least one row.
    grdData->setEnabled(false);
    g->addWidget(grdData, 1, 0, 1, 2);
    btnAdd = new QPushButton(TViewModelTemplat::NewItem, lytList);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setFixedWidth(140);
    btnAdd->setMinimumHeight(32);
    g->addWidget(btnAdd, 2, 1, Qt::AlignRight);

    connect(btnEdit, &QPushButton::clicked, this, [this] {
        if (pppMoreMenu->isVisible()) {
            pppMoreMenu->close();
            return;
        }
        // A popup takes screen coordinates, so the button's lower left corner is mapped: for a
        // button 32 high, local point (0, 32).
        pppMoreMenu->popup(btnEdit->mapToGlobal(QPoint(0, btnEdit->height())));
    });
    connect(lbiDelete, &QAction::triggered, this, &TFrameTemplatList::DeleteClicked);
    // The id 0 asks for a new template; the links in the grid pass an existing one.
    connect(btnAdd, &QPushButton::clicked, this, [this] { Open(0); });
    connect(FVM->Rows(), &TGridModel::CheckChanged, this, &TFrameTemplatList::UpdateSelection);
    grdData->SetOpenLinkField(TTemplatRowsModel::LinkField);
    connect(grdData, &TDataGrid::LinkClicked, this, [this](int aSourceRow, const QString& aField, const QString& aHref) {
        if (aField != TTemplatRowsModel::LinkField) return;
        bool ok = false;
        // The link's href carries the template id as decimal text: "42" opens template 42, while
        // text that is not a number is ignored.
        const qint32 id = aHref.toInt(&ok);
        if (!ok) return;
        grdData->SelectSourceRow(aSourceRow);
        Open(id);
    });
}

void TFrameTemplatList::BuildEditor(const TLook& aLook) {
    gplModelBck = new QFrame(this);
    gplModelBck->setObjectName(QStringLiteral("gplModelBck"));
    // The panel is a child of the frame but belongs to no layout, which lets it float over the
    // list. PlaceEditor gives it its position.
    gplModelBck->setFixedSize(EditorWidth, aLook.EditorHeight);
    gplModelBck->setAutoFillBackground(true);
    // The selector names the object so that the border and background apply to the panel alone and
    // are not inherited by the widgets inside it.
    gplModelBck->setStyleSheet(QStringLiteral("#gplModelBck { background: white; border: 1px solid %1; border-radius: 6px; }")
                                   .arg(TAppStyle::Css(TAppStyle::SettingColor("MenuSideColor", QColor(0x26, 0x6B, 0xA6)))));
    auto* rows = new QVBoxLayout(gplModelBck);
    rows->setContentsMargins(0, 0, 0, 12);
    auto* header = new QWidget(gplModelBck);
    header->setObjectName(QStringLiteral("rcModelHeader"));
    header->setFixedHeight(44);
    header->setAutoFillBackground(true);
    header->setStyleSheet(QStringLiteral("#rcModelHeader { background: %1; border-top-left-radius: 6px; border-top-right-radius: 6px; }")
                              .arg(TAppStyle::Css(TAppStyle::SettingColor("MenuSideColor", QColor(0x26, 0x6B, 0xA6)))));
    auto* h = new QHBoxLayout(header);
    h->setContentsMargins(16, 0, 8, 0);
    lblModelTitle = new QLabel(aLook.EditorTitle, header);
    lblModelTitle->setObjectName(QStringLiteral("lblModelTitle"));
    QFont bold = lblModelTitle->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    lblModelTitle->setFont(bold);
    TAppStyle::SetTextColor(lblModelTitle, TAppStyle::SettingColor("MenuFontColor", Qt::white));
    btnClose = new QToolButton(header);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setText(QStringLiteral("✕"));
    btnClose->setAutoRaise(true);
    h->addWidget(lblModelTitle, 1);
    h->addWidget(btnClose);
    rows->addWidget(header);
    FEditorBody = new QWidget(gplModelBck);
    FEditorBody->setObjectName(QStringLiteral("lytEditor"));
    FEditorRows = new QVBoxLayout(FEditorBody);
    FEditorRows->setContentsMargins(16, 8, 16, 0);
    // The stretch gives the body all the height left between header and footer, so EditorHeight
    // decides how much room the fields get.
    rows->addWidget(FEditorBody, 1);
    auto* footer = new QHBoxLayout();
    footer->setContentsMargins(16, 0, 16, 0);
    // Bound to the flag but never shown: the user does not change it here.
    chkEnabled = new QCheckBox(QStringLiteral("Ativo"), gplModelBck);
    chkEnabled->setObjectName(QStringLiteral("chkEnabled"));
    chkEnabled->setEnabled(false);
    chkEnabled->hide();
    footer->addWidget(chkEnabled);
    footer->addStretch(1);
    btnSave = new QPushButton(TViewModelTemplat::SaveCaption, gplModelBck);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setMinimumSize(140, 36);
    footer->addWidget(btnSave);
    rows->addLayout(footer);
    gplModelBck->hide();

    connect(btnClose, &QToolButton::clicked, this, &TFrameTemplatList::CloseEditor);
    // Escape asks about unsaved changes as the close button does.
    PopupRule::FollowCloseButton(gplModelBck, btnClose);
    connect(btnSave, &QPushButton::clicked, this, &TFrameTemplatList::Save);
}

// A disabled list area means a request is still running, so a second load is not started. The list
// is made busy before LoadData, so that even an immediate answer finds it busy and releases it.
void TFrameTemplatList::RefreshFrame() {
    if (FVM->IsLoaded() || !lytList->isEnabled()) return;
    btnEdit->setText(TViewModelTemplat::SelectedCaption(0));
    btnEdit->setEnabled(false);
    SetListBusy(true);
    FVM->LoadData();
}

// The enabled state of lytList is itself the busy flag that RefreshFrame tests. Disabling it also
// blocks the grid and the buttons it contains.
void TFrameTemplatList::SetListBusy(bool aBusy) {
    lytList->setEnabled(!aBusy);
    if (aBusy)
        StartCursor();
    else
        StopCursor();
}

// Runs after failures too: the list is released and its state recomputed before the error is
// shown, and ListLoaded is emitted either way.
void TFrameTemplatList::Loaded(bool aOk, const QString& aError) {
    SetListBusy(false);
    UpdateSelection();
    grdData->setEnabled(FVM->Rows()->RowCount() > 0);
    if (FVM->Rows()->RowCount() > 0) grdData->SelectFirstRow();
    if (!aOk) ShowBaseInfoMessage(aError, TViewModelTemplat::InfoTitle);
    emit ListLoaded();
}

void TFrameTemplatList::Open(qint32 aId) {
    SetListBusy(true);
    FVM->OpenTemplat(aId);
}

// A failed open leaves the panel as it was and shows the given error, or the general text when
// that is empty.
void TFrameTemplatList::Opened(bool aOk, const QString& aError) {
    SetListBusy(false);
    if (!aOk) {
        ShowBaseInfoMessage(aError.isEmpty() ? TViewModelTemplat::DetailError : aError, TViewModelTemplat::InfoTitle);
        return;
    }
    // Setting the controls emits the same signals as typing. The flag keeps those from being
    // stored or enabling "Guardar".
    FFilling = true;
    ShowTemplat();
    FFilling = false;
    PlaceEditor();
    gplModelBck->show();
    gplModelBck->raise();
    btnSave->setEnabled(false);
    SetHasUserChanges(false);
    // Runs with the panel visible and FFilling already cleared, so a tracked control changed in an
    // override counts as a user change.
    AfterShow();
    emit EditorShown();
}

void TFrameTemplatList::MarkChanged() {
    if (FFilling || !gplModelBck->isVisible()) return;
    btnSave->setEnabled(true);
    SetHasUserChanges(true);
}

bool TFrameTemplatList::IsEditorShown() const { return gplModelBck->isVisible(); }

// Hiding the panel does not disable btnSave, which keeps its state until the next Opened. The
// visibility test stops a closed editor from reporting changes.
bool TFrameTemplatList::HasUnsavedChanges() const { return IsEditorShown() && btnSave->isEnabled(); }

// BeforeSave comes first so that values not tracked on each edit are in the template when it is
// sent. The cursor is restored by the Saved handler.
void TFrameTemplatList::Save() {
    if (!FVM->Current()) return;
    BeforeSave();
    StartCursor();
    FVM->SaveCurrent();
}

// Without changes the panel closes at once. Otherwise only the confirming answer hides it; the
// other has an empty handler, so editing goes on.
void TFrameTemplatList::CloseEditor() {
    if (!btnSave->isEnabled()) {
        HideEditor();
        return;
    }
    FQuestion = ShowQuestion(TMyDialogType::mdtYesNoConfirm, TViewModelTemplat::LostChangesTitle, TViewModelTemplat::LostChangesText,
                             TViewModelTemplat::LostChangesYes, TViewModelTemplat::LostChangesNo, [this] { HideEditor(); }, {}, 160);
    // AutoHideDialog recognises this question by the start of its name, so the two texts must stay
    // the same.
    FQuestion->setObjectName(QStringLiteral("ffrmLostChangesMyDialog") + FDialogSuffix);
}

void TFrameTemplatList::HideEditor() {
    gplModelBck->hide();
    SetHasUserChanges(false);
}

void TFrameTemplatList::UpdateSelection() {
    const int n = FVM->Rows()->RowCount() > 0 ? FVM->GetCountSelected() : 0;
    btnEdit->setText(TViewModelTemplat::SelectedCaption(n));
    btnEdit->setEnabled(n > 0);
}

// Exactly one ticked row leads to the question; with no rows the command ends silently.
void TFrameTemplatList::DeleteClicked() {
    pppMoreMenu->close();
    qint32 id = 0;
    switch (FVM->CheckDelete(&id)) {
    case TViewModelTemplat::TDeleteCheck::NotExactlyOne:
        ShowBaseInfoMessage(TViewModelTemplat::DeleteOneOnly, TViewModelTemplat::InfoTitle);
        return;
    case TViewModelTemplat::TDeleteCheck::NoRows: return;
    case TViewModelTemplat::TDeleteCheck::Ask: break;
    }
    FQuestion = ShowQuestion(TMyDialogType::mdtYesNoDelete, TViewModelTemplat::DeleteTitle, TViewModelTemplat::DeleteText,
                             TViewModelTemplat::DeleteYes, TViewModelTemplat::DeleteNo,
                             [this, id] {
                                 SetListBusy(true);
                                 FVM->DeleteTemplat(id);
                             },
                             {}, 160);
    FQuestion->setObjectName(QStringLiteral("ffrmDeleteMyDialog") + FDialogSuffix);
}

void TFrameTemplatList::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    ClosePopups();
    // Only the lost-changes question is closed here, by clicking its own close button; a delete
    // question has another name and is left alone. FQuestion is a QPointer, so it reads null once
    // the dialog is destroyed.
    if (FQuestion && FQuestion->objectName().startsWith(QLatin1String("ffrmLostChangesMyDialog"))) FQuestion->btnClose->click();
}

// Centres the panel, but never at a negative position, so its header stays reachable in a small
// frame. With the panel 650 wide, a frame of 1000 gives x = 175, and one of 600 gives 0 instead of
// -25.
void TFrameTemplatList::PlaceEditor() {
    gplModelBck->move(qMax(0, (width() - gplModelBck->width()) / 2), qMax(0, (height() - gplModelBck->height()) / 2));
}

void TFrameTemplatList::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    PlaceEditor();
}

bool TFrameTemplatList::KeepWithin(QPlainTextEdit* aBox, int aMaxLength, const std::function<QString(const QString&)>& aFilter) {
    const QString text = aBox->toPlainText();
    QString kept = aFilter ? aFilter(text) : text;
    QTextCursor c = aBox->textCursor();
    int at = c.position();
    if (aMaxLength > 0 && kept.size() > aMaxLength) {
        // What was just typed or pasted (before the caret) does not fit.
        const int excess = int(kept.size()) - aMaxLength;
        // With a limit of 5, "XY" pasted after "ab" in "abcde" gives "abXYcde" and caret 4. The
        // excess is 2, so the two characters before the caret go, leaving "abcde" and caret 2. The
        // caret was measured before filtering and may lie beyond the filtered text; then, or when
        // too few characters precede it, the end is cut instead.
        if (at >= excess && at <= kept.size()) {
            kept.remove(at - excess, excess);
            at -= excess;
        } else {
            kept.truncate(aMaxLength);
        }
    }
    if (kept == text) return false;
    at = qMin(at, int(kept.size()));
    // Replacing the text would emit textChanged and run the TrackEdit handler again from inside
    // itself.
    const QSignalBlocker quiet(aBox);
    // The replacement is one edit made through the cursor, so it undoes in one step and keeps the
    // undo history, which setPlainText would clear.
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.insertText(kept);
    c.endEditBlock();
    c.setPosition(at);
    aBox->setTextCursor(c);
    return true;
}

// The label belongs to the editor body, but the caller must still add it to the rows.
QLabel* TFrameTemplatList::Caption(const QString& aText, const char* aName) {
    auto* l = new QLabel(aText, FEditorBody);
    l->setObjectName(QString::fromLatin1(aName));
    return l;
}

void TFrameTemplatList::TrackEdit(QLineEdit* aBox, std::function<void(const QString&)> aStore) {
    connect(aBox, &QLineEdit::textChanged, this, [this, aStore = std::move(aStore)](const QString& aText) {
        if (IsFilling() || !IsEditorShown()) return;
        aStore(aText);
        MarkChanged();
    });
}

void TFrameTemplatList::TrackEdit(QPlainTextEdit* aBox, int aMaxLength, std::function<QString(const QString&)> aFilter,
                                  std::function<void(const QString&)> aStore) {
    connect(aBox, &QPlainTextEdit::textChanged, this, [this, aBox, aMaxLength, aFilter = std::move(aFilter), aStore = std::move(aStore)] {
        // Trimming happens even while the template is being shown, so an overlong stored text is
        // cut in the box without marking a change. It must come before aStore, which reads the box
        // again and so receives the trimmed text.
        KeepWithin(aBox, aMaxLength, aFilter);
        if (IsFilling() || !IsEditorShown()) return;
        aStore(aBox->toPlainText());
        MarkChanged();
    });
}
