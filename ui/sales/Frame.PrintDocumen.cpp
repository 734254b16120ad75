/*
 * Builds a panel of print options and turns its choices into a TPrinterFilter for the FPrint
 * callback. RefreshFrame presets the format, copy and number; the confirm button then prints in
 * the checked format, while PrintDocA4 forces A4. Both go through Print, which keeps the filter in
 * FOptions before handing it over. The close button runs FCancel, and neither handler hides the
 * panel itself, so that is up to the callbacks.
 */
#include "Frame.PrintDocumen.h"
#include "Ui.PopupRule.h"

#include "Enum.Translator.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.NumberBox.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

TFramePrintDocumen::TFramePrintDocumen(QWidget* aParent, TCancel aCancel, TPrint aPrint, bool aHideDocInfo)
    : TfrFrame(aParent), FCancel(std::move(aCancel)), FPrint(std::move(aPrint)) {
    setObjectName(QStringLiteral("TFramePrintDocumen"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("recPrintTitle"));
    // The id selector confines the background to the bar; a bare rule would also apply to the
    // label and button inside it.
    titleBar->setStyleSheet(QStringLiteral("#recPrintTitle { background: palette(highlight); }"));
    auto* titleRow = new QHBoxLayout(titleBar);
    titleRow->setContentsMargins(12, 4, 4, 4);
    auto* title = new QLabel(QStringLiteral("Opções de impressão"), titleBar);
    title->setObjectName(QStringLiteral("lblPrintTitle"));
    title->setStyleSheet(QStringLiteral("color: palette(highlighted-text); font-weight: bold;"));
    FCancelButton = new QPushButton(QStringLiteral("✕"), titleBar);
    FCancelButton->setObjectName(QStringLiteral("btnPrintCancel"));
    FCancelButton->setFlat(true);
    FCancelButton->setFixedSize(32, 32);
    FCancelButton->setStyleSheet(QStringLiteral("QPushButton { color: palette(highlighted-text); background: transparent; border: none;"
                                                " font-size: 18px; min-height: 0; padding: 0; }"));
    FCancelButton->setToolTip(QStringLiteral("Fechar"));
    titleRow->addWidget(title, 1);
    titleRow->addWidget(FCancelButton);
    outer->addWidget(titleBar);

    auto* body = new QWidget(this);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);

    FDocLineLabel = new QLabel(QStringLiteral("Via:"), body);
    FDocLine = new QComboBox(body);
    FDocLine->setObjectName(QStringLiteral("cbDocLine"));
    // The order matters: MakeOptions casts the combo's index straight to TDocLineType, so each
    // entry must sit at the position equal to its enum value.
    for (TDocLineType t : {TDocLineType::dltOriginal, TDocLineType::dltDuplicate, TDocLineType::dltTriplicate,
                           TDocLineType::dltQuadrupled})
        FDocLine->addItem(TEnumTranslator::Translate(t));
    FLineLabel = new QLabel(QStringLiteral("Via número:"), body);
    FLine = new TIntegerBox(body);
    FLine->setObjectName(QStringLiteral("sbLine"));
    FLine->setRange(1, 999);
    FLine->setSingleStep(1);
    grid->addWidget(FDocLineLabel, 0, 0);
    grid->addWidget(FDocLine, 0, 1);
    grid->addWidget(FLineLabel, 1, 0);
    grid->addWidget(FLine, 1, 1);

    auto* formats = new QWidget(body);
    auto* formatRow = new QHBoxLayout(formats);
    formatRow->setContentsMargins(0, 0, 0, 0);
    FPOS = new QRadioButton(QStringLiteral("Talão"), formats);
    FPOS->setObjectName(QStringLiteral("rbPOS"));
    FA4 = new QRadioButton(QStringLiteral("Formato A4"), formats);
    FA4->setObjectName(QStringLiteral("rbA4"));
    FA5 = new QRadioButton(QStringLiteral("Formato A5"), formats);
    FA5->setObjectName(QStringLiteral("rbA5"));
    // A group of their own: other popups' format buttons never uncheck these.
    FFormats = new QButtonGroup(this);
    FFormats->setExclusive(true);
    // Each button's group id is the numeric value of its print model, so the two can be converted
    // without a table.
    FFormats->addButton(FPOS, int(TDocPrintModelType::dpmtPOS));
    FFormats->addButton(FA4, int(TDocPrintModelType::dpmtA4));
    FFormats->addButton(FA5, int(TDocPrintModelType::dpmtA5));
    for (QRadioButton* b : {FPOS, FA4, FA5}) formatRow->addWidget(b);
    formatRow->addStretch(1);
    grid->addWidget(new QLabel(QStringLiteral("Formato:"), body), 2, 0);
    grid->addWidget(formats, 2, 1);

    FConfirm = new QPushButton(QStringLiteral("Imprimir"), body);
    FConfirm->setObjectName(QStringLiteral("btnPrintConfirm"));
    FConfirm->setMinimumHeight(36);
    grid->addWidget(FConfirm, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    outer->addWidget(body, 1);

    // The copy and number controls are hidden but still exist, so RefreshFrame keeps setting them
    // and Print keeps reading their values into the filter.
    if (aHideDocInfo) {
        // The list type is spelled out because labels, combo and number box have different pointer
        // types, from which no common type would be deduced.
        for (QWidget* w : std::initializer_list<QWidget*>{FDocLineLabel, FDocLine, FLineLabel, FLine}) {
            w->setEnabled(false);
            w->setVisible(false);
        }
    }
    // Gives the exclusive group a checked button from the start, so CheckedModel has a real choice
    // even before RefreshFrame runs.
    FA4->setChecked(true);

    connect(FConfirm, &QPushButton::clicked, this, &TFramePrintDocumen::btnPrintConfirmClick);
    connect(FCancelButton, &QPushButton::clicked, this, &TFramePrintDocumen::btnPrintCancelClick);
    // Always shown over a screen: Escape cancels as its close button does.
    PopupRule::FollowCloseButton(this, FCancelButton);
}

TFramePrintDocumen::~TFramePrintDocumen() = default;

// Builds the filter from plain values, without touching the controls. A negative index, which a
// combo box reports when nothing is selected, becomes 0, the first copy type. The number is
// rounded to the nearest integer, with halves going to the even neighbour in the default rounding
// mode: 2.6 gives 3 and 2.5 gives 2.
TPrinterFilter TFramePrintDocumen::MakeOptions(TDocPrintModelType aModel, int aCopyIndex, double aCopyNumber) {
    TPrinterFilter options;
    options.SetLine(qint32(std::nearbyint(aCopyNumber)));
    options.SetDocPrintModelType(aModel);
    options.SetDocLineType(TDocLineType(aCopyIndex < 0 ? 0 : aCopyIndex));
    return options;
}

// Presets the panel, replacing whatever the user chose before. The number of copies set for
// invoices picks the copy entry, counted from zero: 2 copies select index 1, the duplicate; 6
// would give 5 and is held at 3, the last of the four entries; 0 would give -1 and is raised to 0.
void TFramePrintDocumen::RefreshFrame(int aDocLine) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    (settings.ActivePOSPrinter() ? FPOS : FA4)->setChecked(true);
    FLine->setValue(aDocLine);
    // A setting beyond the last copy shows the last one rather than none.
    FDocLine->setCurrentIndex(qBound(0, settings.NumberCopiesInvoice() - 1, FDocLine->count() - 1));
}

// A5 is the fallback and is not tested: the group is exclusive and has had a checked button since
// construction, so neither of the others being checked means A5.
TDocPrintModelType TFramePrintDocumen::CheckedModel() const {
    if (FPOS->isChecked()) return TDocPrintModelType::dpmtPOS;
    if (FA4->isChecked()) return TDocPrintModelType::dpmtA4;
    return TDocPrintModelType::dpmtA5;
}

// Does nothing without a print callback, and FOptions then keeps its previous value. Otherwise the
// filter is rebuilt from the controls on each call, so it reflects what they hold at that moment.
void TFramePrintDocumen::Print(TDocPrintModelType aModel) {
    if (!FPrint) return;
    FOptions = MakeOptions(aModel, FDocLine->currentIndex(), FLine->value());
    FPrint(FOptions);
}

void TFramePrintDocumen::btnPrintConfirmClick() { Print(CheckedModel()); }

// Ignores the checked format and leaves the buttons as they are, but still takes the copy type and
// number from the panel.
void TFramePrintDocumen::PrintDocA4() { Print(TDocPrintModelType::dpmtA4); }

// The cancel callback is optional; without one the click has no effect here, and FOptions is left
// unchanged either way.
void TFramePrintDocumen::btnPrintCancelClick() {
    if (FCancel) FCancel();
}
