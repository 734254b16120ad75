/*
 * Lets the user edit the local printer and tab settings and the occupancy levels of classes. The
 * constructor builds the controls, and the first show fills them from TSysVarSettingsVantor and
 * asks the view model for its lists, which arrive through callbacks. The two kinds of data are
 * saved separately: a level goes to the view model as soon as its popup is confirmed, while the
 * printer and tab settings are written only by the save button, which then closes the window.
 * Closing it in another way drops unsaved changes to those settings.
 */
#include "View.SettingR7XOffice.h"

#include "Frame.ExtraMenu.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "ViewModel.SettingR7XOffice.h"
#include "iView.Refresh.h"
#include "Ui.NumberBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Makes the flat buttons used here: the active look marks the confirming button, the inactive one
// the button that leaves. The parent owns the result.
QToolButton* button(QWidget* aParent, const QString& aName, const QString& aText, bool aActive) {
    const QColor fill = TAppStyle::SettingColor(aActive ? QStringLiteral("ButtonActiveFillColor") : QStringLiteral("ButtonInactiveFillColor"),
                                                aActive ? QColor(0x23, 0x2b, 0x31) : QColor(0xE0, 0xE0, 0xE0));
    const QColor text = TAppStyle::SettingColor(aActive ? QStringLiteral("ButtonTextActiveColor") : QStringLiteral("ButtonTextInactiveColor"),
                                                aActive ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x33, 0x33, 0x33));
    auto* b = new QToolButton(aParent);
    b->setObjectName(aName);
    b->setText(aText);
    b->setMinimumSize(120, 36);
    // QColor::name() yields #rrggbb, so an alpha value in a configured colour has no effect here.
    b->setStyleSheet(QStringLiteral("QToolButton { background: %1; color: %2; border-radius: 4px; font-weight: bold; }")
                         .arg(fill.name(), text.name()));
    return b;
}

}  // namespace

TViewSettingR7XOffice::TViewSettingR7XOffice(QWidget* aParent) : TfrView(aParent), FViewModel(new TViewModelSettingR7XOffice(this)) {
    setObjectName(QStringLiteral("ViewSettingR7XOffice"));
    setWindowFlag(Qt::Window);
    // The window frees itself when closed, so it must be created with new, and no pointer to it
    // may be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Configurações locais"));
    setFixedSize(510, 561);
    auto* l = new QVBoxLayout(lytView());
    l->setContentsMargins(20, 14, 20, 14);
    auto* title = new QLabel(QStringLiteral("CONFIGURAÇÕES"), lytView());
    QFont tf = title->font();
    tf.setPixelSize(18);
    tf.setBold(true);
    title->setFont(tf);
    l->addWidget(title);
    FUseActivePrinter = new QCheckBox(QStringLiteral("Utilizar impressora predefinida"), lytView());
    FActivePOSPrinter = new QCheckBox(QStringLiteral("Ativar impressora de talões"), lytView());
    FMultiTab = new QCheckBox(QStringLiteral("Abrir janelas em separadores"), lytView());
    FJustOneTab = new QCheckBox(QStringLiteral("Abrir um separado por assunto"), lytView());
    FPrinters = new QComboBox(lytView());
    l->addWidget(FActivePOSPrinter);
    l->addWidget(FUseActivePrinter);
    l->addWidget(FPrinters);
    l->addWidget(FMultiTab);
    l->addWidget(FJustOneTab);
    FClubLabel = new QLabel(QStringLiteral("Clube"), lytView());
    l->addWidget(FClubLabel);
    FClubs = new QListWidget(lytView());
    FClubs->setObjectName(QStringLiteral("lbClub"));
    FClubs->setMaximumHeight(90);
    l->addWidget(FClubs);
    l->addWidget(new QLabel(QStringLiteral("Níveis de ocupação das aulas"), lytView()));
    FLevels = new QListWidget(lytView());
    FLevels->setObjectName(QStringLiteral("lbOccupat"));
    l->addWidget(FLevels, 1);
    // The signal delivers an item, while OccupatItemClick works with a row number, so the item is
    // turned into its row first.
    connect(FLevels, &QListWidget::itemClicked, this, [this](QListWidgetItem* aItem) { OccupatItemClick(FLevels->row(aItem)); });
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    QToolButton* save = button(lytView(), QStringLiteral("btnConfirm"), QStringLiteral("GRAVAR"), true);
    QToolButton* close = button(lytView(), QStringLiteral("btnCancel"), QStringLiteral("FECHAR"), false);
    buttons->addWidget(save);
    buttons->addWidget(close);
    l->addLayout(buttons);
    connect(save, &QToolButton::clicked, this, &TViewSettingR7XOffice::btnConfirmClick);
    connect(close, &QToolButton::clicked, this, &QWidget::close);
    // toggled also fires when FormShow sets a box from code, not only on a user's click.
    for (QCheckBox* box : {FUseActivePrinter, FActivePOSPrinter, FMultiTab, FJustOneTab})
        connect(box, &QCheckBox::toggled, this, &TViewSettingR7XOffice::UpdatePrinterControls);

    // The level editor is a child frame outside any layout, so it floats over the other controls.
    // Its place is therefore set by hand, in resizeEvent and again when it opens.
    FEdit = new QFrame(lytView());
    FEdit->setObjectName(QStringLiteral("pppOccupat"));
    FEdit->setFrameShape(QFrame::StyledPanel);
    FEdit->setAutoFillBackground(true);
    auto* el = new QVBoxLayout(FEdit);
    FEditTitle = new QLabel(FEdit);
    QFont ef = FEditTitle->font();
    ef.setBold(true);
    FEditTitle->setFont(ef);
    el->addWidget(FEditTitle);
    auto* form = new QFormLayout();
    FStart = new TNumberBox(FEdit);
    FEnd = new TNumberBox(FEdit);
    for (QDoubleSpinBox* b : {FStart, FEnd}) {
        // The stock limits of a QDoubleSpinBox, 0 to 99.99 with two decimals, would silently cut
        // an end of 100 to 99.99.
        b->setRange(-1000, 1000);  // the bounds are checked on confirming, with a message
        b->setDecimals(3);
    }
    // The lower bound is exclusive and the upper one inclusive, so neighbouring levels can share a
    // number. With 50 to 75, a value of 50 is outside and 75 is inside.
    form->addRow(QStringLiteral("Maior que (%):"), FStart);
    form->addRow(QStringLiteral("Menor ou igual a (%):"), FEnd);
    el->addLayout(form);
    auto* eb = new QHBoxLayout();
    QToolButton* confirm = button(FEdit, QStringLiteral("btnConfirmOccupat"), QStringLiteral("CONFIRMAR"), true);
    QToolButton* cancel = button(FEdit, QStringLiteral("btnCancelOccupat"), QStringLiteral("CANCELAR"), false);
    eb->addWidget(confirm);
    eb->addWidget(cancel);
    el->addLayout(eb);
    connect(confirm, &QToolButton::clicked, this, &TViewSettingR7XOffice::btnConfirmOccupatClick);
    connect(cancel, &QToolButton::clicked, this, &TViewSettingR7XOffice::btnCancelOccupatClick);
    // Hidden explicitly, since otherwise it would appear together with the window.
    // IsOccupatEditOpen relies on this state.
    FEdit->hide();
}

void TViewSettingR7XOffice::showEvent(QShowEvent* aEvent) {
    TfrView::showEvent(aEvent);
    // A show event comes each time the window is shown again. Filling the controls only once keeps
    // changes that are not saved yet.
    if (FShown) return;
    FShown = true;
    FormShow();
}

void TViewSettingR7XOffice::resizeEvent(QResizeEvent* aEvent) {
    TfrView::resizeEvent(aEvent);
    // Centres the 360 x 200 editor: in the fixed 510 x 561 window it sits at x 75, y 180. Qt holds
    // back the resize event of a hidden widget until it is shown, so FEdit exists by the time this
    // runs.
    FEdit->setGeometry((width() - 360) / 2, (height() - 200) / 2, 360, 200);
}

void TViewSettingR7XOffice::ShowError(const QString& aText) {
    FLastError = aText;
    OpenMessage(aText);
}

// The receipt printer box governs the others: while it is off, both the default printer box and
// the list are disabled. The list is usable only with the first box on and the default printer box
// off.
void TViewSettingR7XOffice::UpdatePrinterControls() {
    FUseActivePrinter->setEnabled(FActivePOSPrinter->isChecked());
    FPrinters->setEnabled(FActivePOSPrinter->isChecked() && !FUseActivePrinter->isChecked());
}

void TViewSettingR7XOffice::FormShow() {
    auto& s = TSysVarSettingsVantor::GetInstance();
    FUseActivePrinter->setChecked(s.UseActivePrinter());
    FActivePOSPrinter->setChecked(s.ActivePOSPrinter());
    FMultiTab->setChecked(s.MultiTab());
    FJustOneTab->setChecked(s.JustOneTabPerFormType());
    FPrinters->clear();
    try {
        // PrinterNames is a replaceable function; while none is set, the list stays empty.
        FPrinters->addItems(TFrameExtraMenu::PrinterNames ? TFrameExtraMenu::PrinterNames() : QStringList());
        // findText gives -1 when the stored printer is not in the list, which leaves nothing
        // selected. btnConfirmClick then skips the printer, so the stored name survives a save.
        FPrinters->setCurrentIndex(FPrinters->findText(s.UsePrinter()));
    } catch (const std::exception&) {
        // If listing the printers throws, the window still opens, with no printer selected.
        FPrinters->setCurrentIndex(-1);
    }
    UpdatePrinterControls();
    const bool multiple = s.MultipleClub();
    FClubLabel->setVisible(multiple);
    FClubs->setVisible(multiple);
    if (multiple) {
        StartCursor();
        // Each load has its own StartCursor and StopCursor pair, and the callback stops the cursor
        // before it looks at the error, so a failure does not leave it running.
        FViewModel->GetAllClub([this](const QString& aError) {
            StopCursor();
            if (!aError.isEmpty()) return ShowError(aError);
            FClubs->clear();
            const int clubId = TSysVarSettingsVantor::GetInstance().ClubId();
            for (const TClubChoice& c : FViewModel->ClubList()) {
                auto* item = new QListWidgetItem(c.Name, FClubs);
                // The id travels with the row, because the text shows only the name.
                item->setData(Qt::UserRole, c.Id);
                if (c.Id == clubId) FClubs->setCurrentItem(item);
            }
        });
    }
    StartCursor();
    FViewModel->GetAllOccupat([this](const QString& aError) {
        StopCursor();
        if (!aError.isEmpty()) return ShowError(aError);
        ShowLevels();
    });
}

void TViewSettingR7XOffice::ShowLevels() {
    FLevels->clear();
    for (const int index : FViewModel->ShownLevels()) {
        const TOccupatLevel& level = FViewModel->OccupatList().at(index);
        auto* item = new QListWidgetItem(TViewModelSettingR7XOffice::OccupationText(level.OccupationId) + QStringLiteral("\n") +
                                             TViewModelSettingR7XOffice::RangeText(level.Start, level.End),
                                         FLevels);
        // ShownLevels may leave levels out, so a row number is not an index into OccupatList. If
        // it returns 0, 2 and 3, row 1 carries index 2, which OccupatItemClick reads back.
        item->setData(Qt::UserRole, index);
        item->setSizeHint(QSize(0, 44));
    }
}

void TViewSettingR7XOffice::OccupatItemClick(int aRow) {
    const QList<TOccupatLevel>& levels = FViewModel->OccupatList();
    const QListWidgetItem* row = FLevels->item(aRow);
    const int index = row ? row->data(Qt::UserRole).toInt() : -1;
    // A row that does not exist gives a null item and so index -1. The upper check covers an index
    // that no longer fits the list.
    if (index < 0 || index >= levels.size()) return;
    // Remembered for btnConfirmOccupatClick, which needs to know which level the typed bounds
    // belong to.
    FEditIndex = index;
    FEditTitle->setText(TViewModelSettingR7XOffice::OccupationText(levels.at(index).OccupationId));
    FStart->setValue(levels.at(index).Start);
    FEnd->setValue(levels.at(index).End);
    FEdit->setGeometry((width() - 360) / 2, (height() - 200) / 2, 360, 200);
    FEdit->show();
    FEdit->raise();
}

bool TViewSettingR7XOffice::IsOccupatEditOpen() const { return !FEdit->isHidden(); }

// Nothing has to be undone: the typed bounds live only in the two boxes, and the next click on a
// level fills them anew.
void TViewSettingR7XOffice::btnCancelOccupatClick() { FEdit->hide(); }

void TViewSettingR7XOffice::btnConfirmOccupatClick() {
    if (FEditIndex < 0) return;
    // Cleared first, so that afterwards FLastError tells only about this attempt.
    FLastError.clear();
    StartCursor();
    FViewModel->SaveOccupat(FEditIndex, FStart->value(), FEnd->value(), [this](const QString& aMessage, bool aSuccess) {
        StopCursor();
        if (!aSuccess) return ShowError(aMessage);  // the popup keeps what was typed
        // The rows are rebuilt because their text contains the bounds that were just changed.
        ShowLevels();
        FEdit->hide();
    });
}

void TViewSettingR7XOffice::btnConfirmClick() {
    auto& s = TSysVarSettingsVantor::GetInstance();
    s.SetUseActivePrinter(FUseActivePrinter->isChecked());
    s.SetActivePOSPrinter(FActivePOSPrinter->isChecked());
    s.SetMultiTab(FMultiTab->isChecked());
    s.SetJustOneTabPerFormType(FJustOneTab->isChecked());
    if (FPrinters->currentIndex() >= 0) s.SetUsePrinter(FPrinters->currentText());
    // Every top-level window that implements iRefreshClubId is told, hidden ones included. The
    // dynamic_cast goes from the widget across to the interface and yields null for the others.
    // The settings above are stored by then.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* target = dynamic_cast<iRefreshClubId*>(w)) target->RefreshClubId();
    // Kept last, because closing also schedules this window for deletion.
    close();
}
