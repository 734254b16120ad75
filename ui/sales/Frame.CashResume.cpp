#include "Frame.CashResume.h"

#include "Frame.CashMovements.h"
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

void ResumeFill(QWidget* aWidget, const QColor& aColor) {
    aWidget->setAutoFillBackground(true);
    QPalette pal = aWidget->palette();
    pal.setColor(QPalette::Window, aColor);
    aWidget->setPalette(pal);
}

QDateEdit* ResumeDateEdit(const QString& aName, QWidget* aParent) {
    auto* d = new QDateEdit(aParent);
    d->setObjectName(aName);
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    d->setMinimumSize(150, 36);
    return d;
}

}  // namespace

TFrameCashResume::TFrameCashResume(QWidget* aOwner, TPreview aReportPreviewShortcut, TPreview aReportPreviewShortcutHistory)
    : TfrFrame(aOwner),
      FReportPreviewShortcut(std::move(aReportPreviewShortcut)),
      FReportPreviewShortcutHistory(std::move(aReportPreviewShortcutHistory)) {
    setObjectName(QStringLiteral("TFrameCashResume"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    gplBackground = new QWidget(this);
    gplBackground->setObjectName(QStringLiteral("rcBackgroud"));
    root->addWidget(gplBackground);
    auto* lay = new QVBoxLayout(gplBackground);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    auto* header = new QWidget(gplBackground);
    header->setFixedHeight(56);
    auto* headRow = new QHBoxLayout(header);
    headRow->setContentsMargins(16, 0, 8, 0);
    lblHeaderTitle = new QLabel(TViewModelCashResume::Title, header);
    lblHeaderTitle->setObjectName(QStringLiteral("lblHeaderTitle"));
    QFont hf = lblHeaderTitle->font();
    hf.setBold(true);
    hf.setPixelSize(17);
    lblHeaderTitle->setFont(hf);
    headRow->addWidget(lblHeaderTitle, 1);
    btnClose = new QToolButton(header);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setText(QStringLiteral("✕"));
    btnClose->setAutoRaise(true);
    headRow->addWidget(btnClose);
    lay->addWidget(header);

    auto* totals = new QWidget(gplBackground);
    auto* totalRow = new QHBoxLayout(totals);
    totalRow->setContentsMargins(24, 10, 24, 4);
    lblTotalTitle = new QLabel(QStringLiteral("TOTAL"), totals);
    lblTotalTitle->setObjectName(QStringLiteral("lblTotalTitle"));
    lblTotal = new QLabel(QStringLiteral("0.00"), totals);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    QFont tf = lblTotal->font();
    tf.setBold(true);
    tf.setPixelSize(22);
    lblTotal->setFont(tf);
    totalRow->addWidget(lblTotalTitle);
    totalRow->addStretch(1);
    totalRow->addWidget(lblTotal);
    lay->addWidget(totals);

    auto* filter = new QWidget(gplBackground);
    auto* filterRow = new QHBoxLayout(filter);
    filterRow->setContentsMargins(24, 4, 24, 8);
    deDate = ResumeDateEdit(QStringLiteral("deDate"), filter);
    deDate2 = ResumeDateEdit(QStringLiteral("deDate2"), filter);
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

    lbCashMov = new QListView(gplBackground);
    lbCashMov->setObjectName(QStringLiteral("lbCashMov"));
    lbCashMov->setItemDelegate(new TCashListDelegate(lbCashMov));
    lbCashMov->setSelectionMode(QAbstractItemView::NoSelection);
    lbCashMov->setFrameShape(QFrame::NoFrame);
    lay->addWidget(lbCashMov, 1);

    auto* bottom = new QWidget(gplBackground);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(24, 8, 24, 12);
    btnOpenCash = new QToolButton(bottom);
    btnOpenCash->setObjectName(QStringLiteral("btnOpenCash"));
    btnOpenCash->setToolTip(QStringLiteral("Abrir gaveta"));
    btnOpenCash->hide();
    btnOpenCash->setEnabled(false);
    btnPrint = new QPushButton(QStringLiteral("Imprimir"), bottom);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setMinimumSize(180, 36);
    bottomRow->addWidget(btnOpenCash);
    bottomRow->addStretch(1);
    bottomRow->addWidget(btnPrint);
    lay->addWidget(bottom);

    connect(btnSearch, &QPushButton::clicked, this, &TFrameCashResume::btnSearchClick);
    connect(btnPrint, &QPushButton::clicked, this, &TFrameCashResume::btnPrintClick);
    Init();
}

TFrameCashResume::~TFrameCashResume() = default;

void TFrameCashResume::Init() {
    deDate->setDate(QDate::currentDate());
    deDate2->setDate(QDate::currentDate());
    FVMCashResume = new TViewModelCashResume(this);
    WatchTasks(&FVMCashResume->Tasks());
    lbCashMov->setModel(FVMCashResume->ListModel());
    ResumeFill(this, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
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
    lblHeaderTitle->setText(QStringLiteral("Resumo - ..."));
    lblTotal->setText(QStringLiteral("0.00"));
    const QString refused = TViewModelCashResume::CheckPeriod(TDateTime::FromDate(deDate->date()), TDateTime::FromDate(deDate2->date()));
    if (!refused.isEmpty()) {
        ShowBaseInfoMessage(refused);
        return;
    }
    gplBackground->setEnabled(false);
    StartLoadingData();
    QPointer<TFrameCashResume> self(this);
    FVMCashResume->LoadPeriod(TDateTime::FromDate(deDate->date()), TDateTime::FromDate(deDate2->date()), [self](const QString& aError) {
        if (!self) return;
        self->gplBackground->setEnabled(true);
        self->StopLoadingData();
        if (!aError.isEmpty()) {
            self->ShowBaseInfoMessage(aError);
            return;
        }
        const TCashListFill fill = self->FVMCashResume->LastFill();
        if (!fill.Filled) return;
        self->lblHeaderTitle->setText(fill.Title);
        self->lblTotal->setText(fill.Total);
    });
}

void TFrameCashResume::btnPrintClick() {
    gplBackground->setEnabled(false);
    QPointer<TFrameCashResume> self(this);
    FVMCashResume->PrintCashMovementsA4A5(FReportPreviewShortcut, [self](const QString& aError) {
        if (!self) return;
        self->gplBackground->setEnabled(true);
        if (!aError.isEmpty()) self->ShowBaseInfoMessage(aError);
    });
}
