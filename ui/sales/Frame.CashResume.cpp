/*
 * Shows a cash summary for the span between two date boxes and starts its printing. The
 * constructor builds the widgets, then Init creates the view model, binds the list to it and
 * colours the panel; no period is loaded until RefreshFrame runs, from the search button, the host
 * or the record follower. Loading and printing each end in a callback, and until it comes
 * gplBackground is disabled, so the panel's own buttons cannot start a second request.
 * RefreshFrame writes the title and the total itself, while the rows reach the list through its
 * model.
 */
#include "Frame.CashResume.h"
#include "Sys.FormatSettings.h"

#include "Frame.CashMovements.h"
#include "Record.Follow.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "ViewModel.CashResume.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A plain child widget lets its parent's background show through, so the Window colour needs
// autoFillBackground to be seen. The palette is changed on a copy and set back, which keeps the
// widget's other colours.
void ResumeFill(QWidget* aWidget, const QColor& aColor) {
    aWidget->setAutoFillBackground(true);
    QPalette pal = aWidget->palette();
    pal.setColor(QPalette::Window, aColor);
    aWidget->setPalette(pal);
}

}  // namespace

TFrameCashResume::TFrameCashResume(QWidget* aOwner, TPreview aReportPreviewShortcut, TPreview aReportPreviewShortcutHistory)
    : TfrFrame(aOwner),
      FReportPreviewShortcut(std::move(aReportPreviewShortcut)),
      FReportPreviewShortcutHistory(std::move(aReportPreviewShortcutHistory)) {
    setObjectName(QStringLiteral("TFrameCashResume"));
    QVBoxLayout* lay = CashPanelParts::Background(this, QStringLiteral("rcBackgroud"), gplBackground);
    // Fills the label and button fields passed to it, which are null until then, so it has to run
    // before Init colours them.
    CashPanelParts::HeaderAndTotal(gplBackground, lay, TViewModelCashResume::Title, lblHeaderTitle, btnClose, lblTotalTitle,
                                   lblTotal);

    auto* filter = new QWidget(gplBackground);
    auto* filterRow = new QHBoxLayout(filter);
    filterRow->setContentsMargins(24, 4, 24, 8);
    deDate = CashPanelParts::DateEdit(QStringLiteral("deDate"), filter);
    deDate2 = CashPanelParts::DateEdit(QStringLiteral("deDate2"), filter);
    btnSearch = new QPushButton(QStringLiteral("Pesquisar"), filter);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    btnSearch->setMinimumSize(140, 36);
    filterRow->addWidget(new QLabel(QStringLiteral("Data de Início"), filter));
    filterRow->addWidget(deDate);
    filterRow->addSpacing(16);
    filterRow->addWidget(new QLabel(QStringLiteral("Data Final"), filter));
    filterRow->addWidget(deDate2);
    filterRow->addStretch(1);
    filterRow->addWidget(btnSearch);
    lay->addWidget(filter);

    lbCashMov = CashPanelParts::List(gplBackground, lay);
    CashPanelParts::Bottom(gplBackground, lay, btnOpenCash, btnPrint);

    connect(btnSearch, &QPushButton::clicked, this, &TFrameCashResume::btnSearchClick);
    connect(btnPrint, &QPushButton::clicked, this, &TFrameCashResume::btnPrintClick);
    // Comes last because it sets the dates, binds the list and colours widgets that must all exist
    // by now.
    Init();
}

TFrameCashResume::~TFrameCashResume() = default;

void TFrameCashResume::Init() {
    deDate->setDate(QDate::currentDate());
    deDate2->setDate(QDate::currentDate());
    FVMCashResume = new TViewModelCashResume(this);
    WatchTasks(&FVMCashResume->Tasks());
    lbCashMov->setModel(FVMCashResume->ListModel());
    // The period's totals move with what the till takes elsewhere.
    (new TRecordFollower(this, RecordChangeKinds::Cash(), [this] { RefreshFrame(); }, &FVMCashResume->Tasks()))->SetReady([this] {
        // The same test RefreshFrame makes before it loads. Here it holds back a refresh nobody
        // asked for while the dates on screen form a refused period.
        return TViewModelCashResume::CheckPeriod(TDateTime::FromDate(deDate->date()), TDateTime::FromDate(deDate2->date())).isEmpty();
    });
    ResumeFill(this, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    // Colours whatever widget holds the title, so the title needs a bar of its own: placed
    // directly on gplBackground, it would give the whole panel the header colour.
    ResumeFill(lblHeaderTitle->parentWidget(), TAppStyle::SettingColor("FormHeaderColor", QColor(0x23, 0x2B, 0x31)));
    TAppStyle::SetTextColor(lblHeaderTitle, TAppStyle::SettingColor("FormTextHeaderColor", Qt::white));
    TAppStyle::SetTextColor(btnClose, TAppStyle::SettingColor("FormTextHeaderColor", Qt::white));
    const QColor accent = TAppStyle::SettingColor("MenuSideColor", QColor(0x23, 0x2B, 0x31));
    TAppStyle::SetTextColor(lblTotalTitle, accent);
    TAppStyle::SetTextColor(lblTotal, accent);
    TAppStyle::SetTextColor(deDate, TAppStyle::SettingColor("FormFontColor", QColor(0x33, 0x33, 0x33)));
    lblTotalTitle->setText(QStringLiteral("TOTAL (%1)").arg(TSysVarSettingsVantor::GetInstance().CurrencyCode()));
}

void TFrameCashResume::RefreshFrame() {
    // Title and total are reset before the dates are checked, so a refused period or a failed load
    // does not leave the previous period's figures standing under the new dates.
    lblHeaderTitle->setText(QStringLiteral("Resumo - ..."));
    lblTotal->setText(TFormatSettings::FixedText(0));
    const QString refused = TViewModelCashResume::CheckPeriod(TDateTime::FromDate(deDate->date()), TDateTime::FromDate(deDate2->date()));
    if (!refused.isEmpty()) {
        ShowBaseInfoMessage(refused);
        return;
    }
    gplBackground->setEnabled(false);
    StartLoadingData();
    // The answer may come after the panel is closed and destroyed. The QPointer is null by then
    // and the callback stops before touching any widget.
    QPointer<TFrameCashResume> self(this);
    FVMCashResume->LoadPeriod(TDateTime::FromDate(deDate->date()), TDateTime::FromDate(deDate2->date()), [self](const QString& aError) {
        if (!self) return;
        // Re-enabled before the error is looked at, so a failed load still gives the user the
        // dates and buttons back.
        self->gplBackground->setEnabled(true);
        self->StopLoadingData();
        if (!aError.isEmpty()) {
            self->ShowBaseInfoMessage(aError);
            return;
        }
        const TCashListFill fill = self->FVMCashResume->LastFill();
        // No error but nothing filled: the placeholder title and the zero total set at the start
        // stay.
        if (!fill.Filled) return;
        self->lblHeaderTitle->setText(fill.Title);
        self->lblTotal->setText(fill.Total);
    });
}

void TFrameCashResume::btnPrintClick() {
    gplBackground->setEnabled(false);
    QPointer<TFrameCashResume> self(this);
    // No dates are handed over, unlike in RefreshFrame: the view model prints from what it holds.
    // The preview callback is passed along, and this frame only reports an error.
    FVMCashResume->PrintCashMovementsA4A5(FReportPreviewShortcut, [self](const QString& aError) {
        if (!self) return;
        self->gplBackground->setEnabled(true);
        if (!aError.isEmpty()) self->ShowBaseInfoMessage(aError);
    });
}
