/*
 * Shows a sale's document type, series and date, and offers a popup in which the first two can be
 * changed. RefreshFrame passes the document to the view model and ShowValues reads the texts back
 * from its decor. The settings button goes through SettingClick, which closes an open popup,
 * refuses when the view model no longer allows a change, or places and shows the popup. Confirming
 * only reports the chosen ids to iSetDocumentSetting; the labels here change at the next
 * RefreshFrame. The popup and its picker are built once and afterwards just shown and hidden.
 */
#include "Frame.Documen.h"

#include "DocumenDecor.h"
#include "Frame.ChooseDocSettAndDocSct.h"
#include "Sales.Frames.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "ViewModel.ChooseDocSettAndDocSct.h"
#include "ViewModel.Documen.h"
#include "ViewModel.Images.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TFrameDocumen::TFrameDocumen(QWidget* aParent, QWidget* aPopupPlacementTarget, iObserver* aObserver,
                             iSetDocumentSetting* aSetDocumentSetting, iDocumentPrint* aDocumentPrint)
    : TfrFrame(aParent), fDocPrint(aDocumentPrint), fSetDocSetting(aSetDocumentSetting), FPlacementTarget(aPopupPlacementTarget) {
    setObjectName(QStringLiteral("frmDocumen"));
    const QColor font = TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31));
    FVMDocumen = new TViewModelDocumen(this);
    FVMDocumen->SetObserver(aObserver);
    WatchTasks(&FVMDocumen->Tasks());
    // The sales screen's right column is 384 pixels wide: the frame fits in it.
    setMinimumSize(360, 92);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* background = new QFrame(this);
    background->setObjectName(QStringLiteral("rcBackgroud"));
    outer->addWidget(background);
    auto* grid = new QGridLayout(background);
    grid->setObjectName(QStringLiteral("gplBackground"));
    grid->setContentsMargins(12, 4, 4, 4);
    grid->setColumnStretch(0, 1);
    // Matches the fixed 42 by 42 settings button, which sits in this column of the second row.
    grid->setColumnMinimumWidth(2, 42);
    grid->setRowMinimumHeight(0, 42);
    grid->setRowMinimumHeight(1, 42);
    FTitle = new QLabel(QStringLiteral("Tipo de documento / Série"), background);
    FTitle->setObjectName(QStringLiteral("lblTitle"));
    grid->addWidget(FTitle, 0, 0);
    FDocumentDate = new QLabel(background);
    FDocumentDate->setObjectName(QStringLiteral("lblDocumentDate"));
    FDocumentDate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FDocumentDate->setMinimumWidth(120);
    // Spans the last two columns, so the date ends above the settings button and not to the left
    // of it.
    grid->addWidget(FDocumentDate, 0, 1, 1, 2);
    FDescription = new QLabel(QStringLiteral("..."), background);
    FDescription->setObjectName(QStringLiteral("lblDescription"));
    QFont bold = FDescription->font();
    bold.setBold(true);
    bold.setPixelSize(15);
    FDescription->setFont(bold);
    // A long type and series ("Fatura-recibo / Série Clube Centro") takes a second line.
    FDescription->setWordWrap(true);
    grid->addWidget(FDescription, 1, 0);
    auto& images = TViewModelImages::GetInstance();
    FLastDocumen = new QToolButton(background);
    FLastDocumen->setObjectName(QStringLiteral("btnLastDocumen"));
    FLastDocumen->hide();
    grid->addWidget(FLastDocumen, 1, 1);
    FSetting = new QToolButton(background);
    FSetting->setObjectName(QStringLiteral("btnSetting"));
    FSetting->setAutoRaise(true);
    FSetting->setFixedSize(42, 42);
    FSetting->setIcon(images.Icon(TImageListId::BaseCRUD, images.IndexOf(TImageListId::BaseCRUD, QStringLiteral("More")), font));
    FSetting->setToolTip(QStringLiteral("Alterar Série/Documento"));
    grid->addWidget(FSetting, 1, 2);

    // The picker, in a popup over the frame's window, on this computer's sales defaults.
    auto* popup = new QFrame(this);
    popup->setFrameShape(QFrame::Box);
    FPopup = popup;
    FPopup->setObjectName(QStringLiteral("pppDocSetting"));
    FPopup->setAutoFillBackground(true);
    auto* popupLayout = new QVBoxLayout(FPopup);
    popupLayout->setContentsMargins(1, 1, 1, 1);
    auto& s = TSysVarSettingsVantor::GetInstance();
    // The defaults are read once, here. SettingClick does not load the picker again, so it reopens
    // with the choice last made in it. The empty callback is there because this frame reads the
    // picker only on confirm.
    FPicker = new TFrameChooseDocSettAndDocSct(FPopup, s.DocumenSector(), s.DocumenSetting(), true, [](const QString&) {});
    FPicker->setObjectName(QStringLiteral("frmChooseDocSettAndDocSct"));
    popupLayout->addWidget(FPicker);
    // The title label is not exposed by the picker, so it is found by its object name. If that
    // name changes in the picker, this finds nothing and the picker keeps its own title.
    if (QLabel* header = FPicker->findChild<QLabel*>(QStringLiteral("lblHeader"))) header->setText(QStringLiteral("Alterar Série/Documento"));
    FPicker->htmlInfo()->setMinimumHeight(60);
    FPicker->htmlInfo()->setText(QStringLiteral("Alterar a <b>Série</b> e o <b>Tipo de Documento</b>:"));
    FPicker->htmlInfo2()->setText(
        QStringLiteral("<font color=\"%1\"><b>Importante:</b></font><br><font color=\"%2\">Esta alteração só terá efeito para esta "
                       "<b>venda</b>. Assim que a venda seja concluída, a Série e o Tipo de Documento volta à configuração "
                       "inicial.<br><span> </span><br>Se pretende definir a Série e o Tipo de Documento de forma permanente, vá a "
                       "<b>Configurações > Opções Locais</b> e defina o Documento de Venda.</font>")
            .arg(QStringLiteral("#C70039"), QStringLiteral("#232B31")));
    // Hidden explicitly: a child widget that is not hidden would appear together with the frame.
    FPopup->hide();

    connect(FSetting, &QToolButton::clicked, this, &TFrameDocumen::SettingClick);
    connect(FLastDocumen, &QToolButton::clicked, this, &TFrameDocumen::SettingClick);
    connect(FPicker->btnSelect(), &QToolButton::clicked, this, &TFrameDocumen::ConfirmClick);
    connect(FPicker->btnClose(), &QToolButton::clicked, this, &TFrameDocumen::ClosePicker);
}

TFrameDocumen::~TFrameDocumen() = default;

void TFrameDocumen::Update(TStateObj aStateObj) { FVMDocumen->Update(aStateObj); }

// Asks about visibility relative to the parent, so it tells whether the popup was opened even
// while the window around it is not on screen. The parent is read each time because SettingClick
// may move the popup to another one.
bool TFrameDocumen::IsPickerOpen() const { return FPopup->isVisibleTo(FPopup->parentWidget()); }

void TFrameDocumen::RefreshFrame(TDocumen* aDocument) {
    FVMDocumen->SetDocumen(aDocument);
    ShowValues();
}

// Without a decor, as when no document is set, the date is empty and the description falls back to
// the same dots the constructor puts there.
void TFrameDocumen::ShowValues() {
    const TDocumenDecor* d = FVMDocumen->DocumenDecor();
    FDocumentDate->setText(d ? d->DocumentDateForBinding() : QString());
    FDescription->setText(d ? d->SettDescripAndDocSct() : QStringLiteral("..."));
}

void TFrameDocumen::SettingClick() {
    // A second click on the button closes the popup, before any question of whether a change is
    // allowed.
    if (IsPickerOpen()) {
        ClosePicker();
        return;
    }
    // Checked at each click, with the button left enabled, so that a user who may not change the
    // document is told the reason.
    if (!FVMDocumen->CanChangeDocSctOrDocSett()) {
        SalesMessageFrame(this)->ShowBaseInfoMessage(QStringLiteral("Documento iniciado. Não pode alterar a Série ou o Tipo de Documento"));
        return;
    }
    // Over the placement target (the sales screen's page) when one was given,
    // else over the frame's window: a panel the screen opens later goes over it.
    QWidget* host = FPlacementTarget ? FPlacementTarget : window();
    // Qt hides a widget when its parent changes, and the geometry below is in the parent's
    // coordinates. The move therefore has to come before both setGeometry and show.
    if (FPopup->parentWidget() != host) FPopup->setParent(host);
    // At most 420 by 520, less on a smaller host. A 1024 by 768 host has its centre at 511, 383,
    // which puts the popup at 301, 123. On a 384 by 300 host the popup takes the full size; half
    // of it taken from the centre 191, 149 gives -1, -1, and qMax brings that back to 0, 0.
    const QSize size(qMin(420, host->width()), qMin(520, host->height()));
    const QPoint middle = host->rect().center();
    FPopup->setGeometry(QRect(QPoint(qMax(0, middle.x() - size.width() / 2), qMax(0, middle.y() - size.height() / 2)), size));
    // Escape and a press beside it close it, as any popup.
    PopupRule::Follow(FPopup, FSetting);
    FPopup->show();
    // Puts it above the host's other children, which would otherwise cover it if they were stacked
    // later.
    FPopup->raise();
}

void TFrameDocumen::ConfirmClick() {
    // An incomplete choice ("..." in its description) changes nothing.
    if (FPicker->GetSctAndSettDesc().contains(TViewModelChooseDocSettAndDocSct::NotChosenText)) return;
    // The owner is told first and the popup closes afterwards. Without an owner the choice goes
    // nowhere, but the popup still closes.
    if (fSetDocSetting) fSetDocSetting->SetDocumentSetting(FPicker->GetDocSctId(), FPicker->GetDocSettId());
    ClosePicker();
}

void TFrameDocumen::ClosePicker() { FPopup->hide(); }
