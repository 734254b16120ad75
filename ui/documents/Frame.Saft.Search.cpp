#include "Frame.Saft.Search.h"

#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchParts.h"
#include "Grid.View.h"
#include "SaftDecor.h"
#include "Sys.BindSource.h"
#include "Sys.ServerPoll.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.Saft.Search.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QDateEdit>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTimer>
#include <QToolButton>
#include <QUuid>

namespace {

TFrameSaftSearch::TSaveDialog& SaftSaveDialog() {
    static TFrameSaftSearch::TSaveDialog dialog;
    return dialog;
}

QString SaftAskFileName(QWidget* aParent, const QString& aDefaultName) {
    if (SaftSaveDialog()) return SaftSaveDialog()(aParent, aDefaultName);
    QFileDialog dialog(aParent, QStringLiteral("Guardar ficheiro"), aDefaultName + QStringLiteral(".xml"),
                       QStringLiteral("Ficheiro eXtensible Markup Language (*.xml)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}

using SearchParts::ActionButton;
using SearchParts::DateEdit;
using SearchParts::Label;

QToolButton* SaftCloseButton(QWidget* aParent, const QString& aName) {
    auto* b = new QToolButton(aParent);
    b->setObjectName(aName);
    b->setText(QStringLiteral("✕"));
    b->setAutoRaise(true);
    return b;
}

// A header strip of a layer: its title and close button on a fill.
QWidget* SaftLayerHeader(QWidget* aParent, const QString& aTitle, QToolButton* aClose, const QColor& aFill, const QColor& aText) {
    auto* header = new QFrame(aParent);
    header->setAutoFillBackground(true);
    QPalette p = header->palette();
    p.setColor(QPalette::Window, aFill);
    header->setPalette(p);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(12, 6, 6, 6);
    auto* title = Label(header, aTitle, true);
    TAppStyle::SetTextColor(title, aText);
    TAppStyle::SetTextColor(aClose, aText);
    row->addWidget(title, 1);
    row->addWidget(aClose);
    return header;
}

}  // namespace

TFrameSaftSearch::TFrameSaftSearch(QWidget* aOwner, TExportShortcut aExportShortcut, TClock aClock)
    : TfrFrame(aOwner), FFrameExportShortcut(std::move(aExportShortcut)), FClock(std::move(aClock)), FClickStep(TSaftPeakStep::None) {
    setObjectName(QStringLiteral("TFrameSaftSearch"));
    FVMSaftSearch = new TViewModelSaftSearch(this, FClock);
    WatchTasks(&FVMSaftSearch->Tasks());
    FBind = new TBindSource(this);
    // Each wait asks on a channel of its own, so that one question never drops another's answer.
    const auto ask = [this](const QString& aChannel) {
        return [this, aChannel](TServerPoll::TAnswer aAnswer, TServerPoll::TFailed aFailed) {
            FVMSaftSearch->IsSaftRunning(aChannel, std::move(aAnswer), std::move(aFailed));
        };
    };
    FPollLoad = new TServerPoll(this, QStringLiteral("tmrLoadSafts"), 10000, ask(QStringLiteral("running.load")));
    FPollNew = new TServerPoll(this, QStringLiteral("tmrNewSaft"), 10000, ask(QStringLiteral("running.new")));
    FPollConfirm = new TServerPoll(this, QStringLiteral("tmrConfirmNewSaft"), 1000, ask(QStringLiteral("running.confirm")));
    tmrLoadSafts = FPollLoad->Timer();
    tmrNewSaft = FPollNew->Timer();
    tmrConfirmNewSaft = FPollConfirm->Timer();
    for (TServerPoll* poll : {FPollLoad, FPollNew, FPollConfirm})
        connect(poll, &TServerPoll::GaveUp, this, [this](const QString& aText) {
            StopPolling();
            HideWaiting();
            grdData->setEnabled(grdData->HasDataRows());
            ShowBaseErrorMessage(aText);
        });

    BuildList();
    BuildNewForm();
    BuildLayers();

    const QDateTime now = Now();
    deBeginDate->setDate(now.date().addMonths(-12));
    deEndDate->setDate(QDate(now.date().year(), now.date().month(), now.date().daysInMonth()));
    Load();
}

TFrameSaftSearch::~TFrameSaftSearch() {
    FBind->SetActive(false);
    edPassword->clear();
}

void TFrameSaftSearch::SetSaveDialog(TSaveDialog aDialog) { SaftSaveDialog() = std::move(aDialog); }

QDateTime TFrameSaftSearch::Now() const { return FClock ? FClock() : QDateTime::currentDateTime(); }

// ---------------------------------------------------------------- building

void TFrameSaftSearch::BuildList() {
    SearchParts::TListLook look;
    look.Title = QStringLiteral("Pesquisar SAF-T PT");
    look.FilterName = QStringLiteral("btnFilterMaster");
    look.Stretch = QStringLiteral("Comments");
    look.Count = TViewModelSaftSearch::CountText(0);
    look.AddMinWidth = 120;
    const SearchParts::TListRows rows = SearchParts::ListRows(
        this, look, FVMSaftSearch->SaftModel(), [this](const QString& aField) { Sort(aField); },
        [this](TDataGrid* aGrid) {
            QImage send(24, 24, QImage::Format_ARGB32);
            send.fill(Qt::transparent);
            {
                QPainter painter(&send);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setBrush(TAppStyle::SettingColor("GridLinkColor", QColor(0x1E, 0x88, 0xE5)));
                painter.setPen(Qt::NoPen);
                painter.drawPolygon(QPolygonF({QPointF(3, 4), QPointF(21, 12), QPointF(3, 20), QPointF(7, 12)}));
            }
            TDataGrid::SetPicture(QStringLiteral("SendSaft"), send);
            connect(aGrid, &TDataGrid::LinkClicked, this,
                    [this](int aRow, const QString&, const QString& aHref) { CellAnchorClick(aRow, aHref); });
        });
    lblTitle = rows.Title;
    btnFilterMaster = rows.Filter;
    grdData = rows.Grid;
    btnAdd = rows.Add;
    lblSaftCount = rows.Count;
    lblSaftCount->setObjectName(QStringLiteral("lblSaftCount"));
    TAppStyle::SetTextColor(lblSaftCount, TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31)));
    connect(btnAdd, &QAbstractButton::clicked, this, [this] { AddClick(); });

    mtvFilter = SearchParts::ListDrawer(this, btnFilterMaster, [this] { Reload(); });
    mtvFilter->Filters()->addWidget(Label(mtvFilter, QStringLiteral("Data de início"), true));
    deBeginDate = DateEdit(mtvFilter, QStringLiteral("deBeginDate"));
    deEndDate = DateEdit(mtvFilter, QStringLiteral("deEndDate"));
    mtvFilter->Filters()->addWidget(deBeginDate);
    mtvFilter->Filters()->addWidget(deEndDate);
}

QFrame* TFrameSaftSearch::NewLayer(const QString& aName, const QSize& aPanel, QFrame** aPanelOut) {
    auto* layer = new QFrame(this);
    layer->setObjectName(aName);
    layer->setAutoFillBackground(true);
    QPalette p = layer->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 0, 90));
    layer->setPalette(p);
    auto* panel = new QFrame(layer);
    panel->setObjectName(aName + QStringLiteral("Panel"));
    panel->setAutoFillBackground(true);
    QPalette pp = panel->palette();
    pp.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    panel->setPalette(pp);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFixedSize(aPanel);
    auto* centre = new QGridLayout(layer);
    centre->addWidget(panel, 0, 0, Qt::AlignCenter);
    layer->hide();
    *aPanelOut = panel;
    return layer;
}

void TFrameSaftSearch::BuildNewForm() {
    QFrame* panel = nullptr;
    gplSaftExportCrudBck = NewLayer(QStringLiteral("gplSaftExportCrudBck"), QSize(460, 420), &panel);
    auto* col = new QVBoxLayout(panel);
    col->setContentsMargins(0, 0, 0, 12);
    btnCancel = SaftCloseButton(panel, QStringLiteral("btnCancel"));
    col->addWidget(SaftLayerHeader(panel, QStringLiteral("PROCESSAR SAF-T PT"), btnCancel,
                                   TAppStyle::SettingColor("MenuIconColor", QColor(0xE4, 0xE6, 0xEA)),
                                   TAppStyle::SettingColor("MenuSideColor", QColor(0x23, 0x2B, 0x31))));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 8, 16, 0);
    body->addWidget(Label(panel, QStringLiteral("Processar SAFT entre"), true));
    auto* dates = new QHBoxLayout;
    deStartPeriod = DateEdit(panel, QStringLiteral("deStartPeriod"));
    deEndPeriod = DateEdit(panel, QStringLiteral("deEndPeriod"));
    dates->addWidget(deStartPeriod);
    dates->addWidget(deEndPeriod);
    body->addLayout(dates);
    body->addWidget(Label(panel, QStringLiteral("Tipo de SAF-T"), true));
    auto* types = new QHBoxLayout;
    rdbSalesInvoice = new QRadioButton(QStringLiteral("Mensal"), panel);
    rdbSalesInvoice->setObjectName(QStringLiteral("rdbSalesInvoice"));
    rdbGlobal = new QRadioButton(QStringLiteral("Auditoria"), panel);
    rdbGlobal->setObjectName(QStringLiteral("rdbGlobal"));
    // A group of this screen's own, under a name no other open screen has.
    FTypeGroup = new QButtonGroup(panel);
    FTypeGroup->setObjectName(QUuid::createUuid().toString(QUuid::WithoutBraces));
    FTypeGroup->addButton(rdbSalesInvoice);
    FTypeGroup->addButton(rdbGlobal);
    rdbSalesInvoice->setChecked(true);
    types->addWidget(rdbSalesInvoice);
    types->addWidget(rdbGlobal);
    types->addStretch(1);
    body->addLayout(types);
    body->addWidget(Label(panel, QStringLiteral("Descrição (opcional)"), true));
    mmComment = new QPlainTextEdit(panel);
    mmComment->setObjectName(QStringLiteral("mmComment"));
    body->addWidget(mmComment, 1);
    btnConfirm = ActionButton(panel, QStringLiteral("btnConfirm"), QStringLiteral("Processar SAF-T"));
    body->addWidget(btnConfirm);
    col->addLayout(body, 1);

    connect(mmComment, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = mmComment->toPlainText();
        if (text.size() > 255) mmComment->setPlainText(text.left(255));
    });
    connect(rdbSalesInvoice, &QRadioButton::toggled, this, [this](bool aChecked) {
        if (aChecked && FVMSaftSearch->SaftDecor()) FVMSaftSearch->SaftDecor()->SetSaftTypeId(int(TSaftType::stSalesInvoice));
    });
    connect(rdbGlobal, &QRadioButton::toggled, this, [this](bool aChecked) {
        if (aChecked && FVMSaftSearch->SaftDecor()) FVMSaftSearch->SaftDecor()->SetSaftTypeId(int(TSaftType::stGlobal));
    });
    connect(btnCancel, &QToolButton::clicked, this, [this] { CloseNewForm(); });
    PopupRule::FollowCloseButton(gplSaftExportCrudBck, btnCancel);
    connect(btnConfirm, &QAbstractButton::clicked, this, [this] { ConfirmClick(); });
    FBind->Bind(mmComment, "Comments");
    FBind->Bind(deStartPeriod, "StartDate");
    FBind->Bind(deEndPeriod, "EndDate");
}

void TFrameSaftSearch::BuildLayers() {
    QFrame* panel = nullptr;
    // Waiting.
    gplWaitMessage = NewLayer(QStringLiteral("gplWaitMessage"), QSize(420, 170), &panel);
    {
        auto* col = new QVBoxLayout(panel);
        aniWait = new TBusyIndicator(panel);
        aniWait->setObjectName(QStringLiteral("aniWait"));
        aniWait->setFixedSize(40, 40);
        lblWaitMessage = Label(panel, QStringLiteral("SAFT em processamento. Por favor aguarde"), true);
        lblWaitMessage->setObjectName(QStringLiteral("lblWaitMessage"));
        lblWaitMessage->setAlignment(Qt::AlignCenter);
        btnCancelWait = ActionButton(panel, QStringLiteral("btnCancelWait"), QStringLiteral("Cancelar"));
        col->addWidget(aniWait, 0, Qt::AlignHCenter);
        col->addWidget(lblWaitMessage);
        col->addWidget(btnCancelWait, 0, Qt::AlignHCenter);
        btnCancelWait->setMinimumWidth(140);
        connect(btnCancelWait, &QAbstractButton::clicked, this, [this] { CancelWaiting(); });
    }
    // The peak-hours warning.
    gplWarnigBck = NewLayer(QStringLiteral("gplWarnigBck"), QSize(520, 230), &panel);
    {
        auto* col = new QVBoxLayout(panel);
        col->setContentsMargins(0, 0, 0, 12);
        btnCloseWarning = SaftCloseButton(panel, QStringLiteral("btnCloseWarning"));
        col->addWidget(SaftLayerHeader(panel, QStringLiteral("AVISO"), btnCloseWarning, QColor(0xC7, 0x00, 0x39), QColor(0xEF, 0xEF, 0xEF)));
        const QColor red(0xC7, 0x00, 0x39);
        auto* title = Label(panel, QStringLiteral("Atenção!"), true);
        auto* line1 = Label(panel, QStringLiteral("Recomendamos que o processamento de SAFT não seja feito entre as 17 e as 20 horas"));
        auto* line2 = Label(panel, QStringLiteral("(horas de maior tráfego) de forma a garantirmos uma melhor qualidade de serviço."));
        for (QLabel* l : {title, line1, line2}) {
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignCenter);
            TAppStyle::SetTextColor(l, red);
            col->addWidget(l);
        }
        title->setObjectName(QStringLiteral("lblWarningTitle"));
        col->addStretch(1);
        connect(btnCloseWarning, &QToolButton::clicked, this, [this] { CloseWarningClick(); });
        PopupRule::FollowCloseButton(gplWarnigBck, btnCloseWarning);
    }
    // The send form.
    gplSendSAFT = NewLayer(QStringLiteral("gplSendSAFT"), QSize(420, 270), &panel);
    {
        auto* col = new QVBoxLayout(panel);
        col->setContentsMargins(0, 0, 0, 12);
        btnCloseSendSAFT = SaftCloseButton(panel, QStringLiteral("btnCloseSendSAFT"));
        col->addWidget(SaftLayerHeader(panel, QStringLiteral("SAFT"), btnCloseSendSAFT,
                                       TAppStyle::SettingColor("MenuIconColor", QColor(0xE4, 0xE6, 0xEA)),
                                       TAppStyle::SettingColor("MenuSideColor", QColor(0x23, 0x2B, 0x31))));
        auto* form = new QVBoxLayout;
        form->setContentsMargins(16, 4, 16, 0);
        form->addWidget(Label(panel, QStringLiteral("Utilizador"), true));
        edUsername = new QLineEdit(panel);
        edUsername->setObjectName(QStringLiteral("edUsername"));
        edUsername->setMaxLength(60);
        form->addWidget(edUsername);
        form->addWidget(Label(panel, QStringLiteral("Senha das finanças"), true));
        auto* pass = new QHBoxLayout;
        edPassword = new QLineEdit(panel);
        edPassword->setObjectName(QStringLiteral("edPassword"));
        edPassword->setMaxLength(60);
        edPassword->setEchoMode(QLineEdit::Password);
        btnShowPassword = new QToolButton(panel);
        btnShowPassword->setObjectName(QStringLiteral("btnShowPassword"));
        btnShowPassword->setText(QStringLiteral("Ver"));
        btnShowPassword->setCheckable(true);
        connect(btnShowPassword, &QToolButton::toggled, this,
                [this](bool aShown) { edPassword->setEchoMode(aShown ? QLineEdit::Normal : QLineEdit::Password); });
        pass->addWidget(edPassword, 1);
        pass->addWidget(btnShowPassword);
        form->addLayout(pass);
        auto* buttons = new QHBoxLayout;
        btnSend = ActionButton(panel, QStringLiteral("btnSend"), QStringLiteral("Enviar"));
        btnValidate = ActionButton(panel, QStringLiteral("btnValidate"), QStringLiteral("Validar"));
        buttons->addWidget(btnSend);
        buttons->addWidget(btnValidate);
        form->addStretch(1);
        form->addLayout(buttons);
        col->addLayout(form, 1);
        connect(btnCloseSendSAFT, &QToolButton::clicked, this, [this] { CloseSendForm(); });
        PopupRule::FollowCloseButton(gplSendSAFT, btnCloseSendSAFT);
        connect(btnSend, &QAbstractButton::clicked, this, [this] { Send(TSAFTPTOperation::opSubmit); });
        connect(btnValidate, &QAbstractButton::clicked, this, [this] { Send(TSAFTPTOperation::opValidate); });
    }
    // The send result.
    gplSendSaftInfo = NewLayer(QStringLiteral("gplSendSaftInfo"), QSize(480, 300), &panel);
    {
        auto* col = new QVBoxLayout(panel);
        col->setContentsMargins(0, 0, 0, 12);
        btnCloseSendSaftInfo = SaftCloseButton(panel, QStringLiteral("btnCloseSendSaftInfo"));
        col->addWidget(SaftLayerHeader(panel, QStringLiteral("Informação"), btnCloseSendSaftInfo,
                                       TAppStyle::SettingColor("FormBackground2Color", QColor(0xF0, 0xF1, 0xF3)),
                                       TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31))));
        mmSendSaftInfo = new QPlainTextEdit(panel);
        mmSendSaftInfo->setObjectName(QStringLiteral("mmSendSaftInfo"));
        mmSendSaftInfo->setReadOnly(true);
        auto* inner = new QVBoxLayout;
        inner->setContentsMargins(16, 4, 16, 0);
        inner->addWidget(mmSendSaftInfo, 1);
        btnSendSaftInfoOk = ActionButton(panel, QStringLiteral("btnSendSaftInfoOk"), QStringLiteral("Ok"));
        inner->addWidget(btnSendSaftInfoOk, 0, Qt::AlignHCenter);
        btnSendSaftInfoOk->setMinimumWidth(120);
        col->addLayout(inner, 1);
        connect(btnCloseSendSaftInfo, &QToolButton::clicked, gplSendSaftInfo, &QWidget::hide);
        connect(btnSendSaftInfoOk, &QAbstractButton::clicked, gplSendSaftInfo, &QWidget::hide);
        PopupRule::FollowCloseButton(gplSendSaftInfo, btnCloseSendSaftInfo);
    }
    PlaceLayers();
}

void TFrameSaftSearch::PlaceLayers() {
    for (QFrame* layer : {gplSaftExportCrudBck, gplWaitMessage, gplWarnigBck, gplSendSAFT, gplSendSaftInfo})
        if (layer) layer->setGeometry(rect());
}

void TFrameSaftSearch::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    PlaceLayers();
}

void TFrameSaftSearch::ShowLayer(QFrame* aLayer) {
    aLayer->setGeometry(rect());
    aLayer->show();
    aLayer->raise();
}

// ---------------------------------------------------------------- list

void TFrameSaftSearch::Reload() { Load(); }

void TFrameSaftSearch::Export() {
    if (FFrameExportShortcut && !FVMSaftSearch->SaftList().empty())
        FFrameExportShortcut(QStringLiteral("Últimos SAF-Ts"), FVMSaftSearch->SaftModel());
}

void TFrameSaftSearch::UpdateCount() { lblSaftCount->setText(TViewModelSaftSearch::CountText(int(FVMSaftSearch->SaftList().size()))); }

void TFrameSaftSearch::Load() {
    FPollLoad->Ask(
        [this] { ShowWaiting(); },
        [this] {
            HideWaiting();
            Load();
        },
        [this] { LoadList(); },
        [this](const QString& aText) {
            ShowBaseErrorMessage(aText);
            AfterLoad();
        });
}

void TFrameSaftSearch::LoadList() {
    grdData->setEnabled(false);
    lblSaftCount->setText(TViewModelSaftSearch::CountText(0));
    const QDateTime begin(deBeginDate->date(), QTime(0, 0));
    const QDateTime end(deEndDate->date(), QTime(23, 59, 59, 999));
    if (!TViewModelSaftSearch::FilterValid(begin, end)) {
        ShowBaseInfoMessage(TViewModelSaftSearch::FilterMessage());
        UpdateCount();
        AfterLoad();
        return;
    }
    FVMSaftSearch->Load(
        begin, end,
        [this] {
            UpdateCount();
            AfterLoad();
        },
        [this](const QString& aText) {
            ShowBaseErrorMessage(aText);
            UpdateCount();
            AfterLoad();
        });
}

void TFrameSaftSearch::AfterLoad() {
    grdData->setEnabled(grdData->HasDataRows());
    if (TViewModelSaftSearch::InPeakWindow(Now())) {
        FClickStep = TSaftPeakStep::None;
        if (FFirstLoad && PeakWarningDue()) ShowPeakWarning(TSaftPeakStep::None);
    }
    FFirstLoad = false;
}

void TFrameSaftSearch::Sort(const QString& aField) {
    if (FVMSaftSearch->SortByColumn(aField)) SearchParts::ShowSorted(grdData, aField, FVMSaftSearch->CurrentSortAscending());
}

// ---------------------------------------------------------------- new file

void TFrameSaftSearch::AddClick() {
    FPollNew->Ask(
        [this] { ShowWaiting(); },
        [this] {
            HideWaiting();
            AddClick();
        },
        [this] { NewFile(); }, [this](const QString& aText) { ShowBaseErrorMessage(aText); });
}

void TFrameSaftSearch::NewFile() {
    FVMSaftSearch->NewSaft(
        [this] {
            FBind->SetActive(false);
            FBind->SetDataObject(FVMSaftSearch->SaftDecor());
            FBind->SetActive(true);
            if (PeakWarningDue()) ShowPeakWarning(TSaftPeakStep::NewFile);
            else ShowNewForm();
        },
        [this](const QString& aText) {
            gplSaftExportCrudBck->hide();
            ShowBaseErrorMessage(aText);
        });
}

void TFrameSaftSearch::ShowNewForm() {
    rdbSalesInvoice->setChecked(FVMSaftSearch->SaftDecor() && FVMSaftSearch->SaftDecor()->SaftTypeId() == int(TSaftType::stSalesInvoice));
    rdbGlobal->setChecked(FVMSaftSearch->SaftDecor() && FVMSaftSearch->SaftDecor()->SaftTypeId() == int(TSaftType::stGlobal));
    ShowLayer(gplSaftExportCrudBck);
}

void TFrameSaftSearch::CloseNewForm() {
    gplSaftExportCrudBck->hide();
    rdbSalesInvoice->setChecked(true);
    mmComment->clear();
}

void TFrameSaftSearch::ConfirmClick() {
    const QDate start = deStartPeriod->date();
    const QDate end = deEndPeriod->date();
    // Refused here, before anything is sent.
    if (start > end) {
        ShowBaseInfoMessage(TViewModelSaftSearch::PeriodMessage());
        return;
    }
    if (TViewModelSaftSearch::NeedsConfirmation(end, Now().date())) {
        TFrameMyDialog* d = ShowQuestion(TMyDialogType::mdtYesNoWarning, QStringLiteral("Confirmar processamento SAF-T PT?"),
                                         TViewModelSaftSearch::ConfirmationText(end), QStringLiteral("Sim, processar SAF-T"),
                                         QStringLiteral("Não, voltar ao formulário"), [this] { Generate(); }, {}, 160);
        if (d) d->setObjectName(QStringLiteral("dlgConfirmGenerateSaft"));
        return;
    }
    Generate();
}

void TFrameSaftSearch::Generate() {
    gplSaftExportCrudBck->hide();
    ShowWaiting();
    FVMSaftSearch->GenerateSAFTFile(
        [this](bool aSuccess, const QString& aMessage) {
            EndGenerationWait();
            if (aSuccess) {
                SaveDialogFlow([this] { Load(); });
                return;
            }
            ShowBaseInfoMessage(aMessage);
            Load();
        },
        [this](const QString& aText) {
            if (aText == TViewModelSaftSearch::StillWorkingText()) {
                FPollConfirm->Start([this] {
                    EndGenerationWait();
                    Load();
                    AddClick();
                });
                return;
            }
            EndGenerationWait();
            ShowBaseErrorMessage(aText);
        });
}

void TFrameSaftSearch::EndGenerationWait() {
    HideWaiting();
    grdData->setEnabled(grdData->HasDataRows());
}

void TFrameSaftSearch::SaveDialogFlow(std::function<void()> aThen) {
    const TSaft* saft = FVMSaftSearch->Saft();
    QString taxNr;
    if (saft && saft->CompanyId()) taxNr = saft->CompanyId()->TaxRegistrationNr();
    if (taxNr.isEmpty() && FVMSaftSearch->Company()) taxNr = FVMSaftSearch->Company()->TaxRegistrationNr();
    const QString name = saft ? TViewModelSaftSearch::DefaultFileName(taxNr, saft->StartDate().ToQDateTime(), saft->EndDate().ToQDateTime())
                              : QString();
    QString path = SaftAskFileName(this, name);
    if (path.isEmpty()) {
        if (aThen) aThen();
        return;
    }
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".xml");
    FVMSaftSearch->SaveSaftToFile(path, [this, aThen](bool aOk, const QString& aMessage) {
        ShowBaseInfoMessage(aOk ? QStringLiteral("Ficheiro gravado com sucesso!") : aMessage);
        if (aThen) aThen();
    });
}

// ---------------------------------------------------------------- links, warning, download

void TFrameSaftSearch::CellAnchorClick(int aRow, const QString& aHref) {
    const TSaft* saft = FVMSaftSearch->SaftModel()->Row(aRow);
    if (!saft) return;
    grdData->SelectSourceRow(aRow);
    FGlobalSelectRow = aRow;
    FGlobalSelectSaftId = qint32(saft->Id() & 0xFFFFFFFF);
    if (aHref.contains(QLatin1String("SendSaft"))) {
        ShowLayer(gplSendSAFT);
        edUsername->setFocus();
        return;
    }
    if (PeakWarningDue()) ShowPeakWarning(TSaftPeakStep::Download);
    else SaveToFile(FGlobalSelectSaftId, FGlobalSelectRow);
}

// Once a screen has said it, the warning does not stand in the way again.
bool TFrameSaftSearch::PeakWarningDue() const { return !FPeakWarned && TViewModelSaftSearch::InPeakWindow(Now()); }

void TFrameSaftSearch::ShowPeakWarning(TSaftPeakStep aStep) {
    FClickStep = aStep;
    FPeakWarned = true;
    ShowLayer(gplWarnigBck);
}

void TFrameSaftSearch::CloseWarningClick() {
    gplWarnigBck->hide();
    const TSaftPeakStep step = FClickStep;
    FClickStep = TSaftPeakStep::None;
    if (step == TSaftPeakStep::NewFile) ShowNewForm();
    else if (step == TSaftPeakStep::Download) SaveToFile(FGlobalSelectSaftId, FGlobalSelectRow);
}

void TFrameSaftSearch::SaveToFile(qint64 aSaftId, int aRow) {
    ShowWaiting(QStringLiteral("A descarregar o ficheiro SAFT"));
    if (aRow >= 0) grdData->SelectSourceRow(aRow);
    FVMSaftSearch->DownloadSAFTFile(
        aSaftId,
        [this] {
            HideWaiting();
            SaveDialogFlow({});
        },
        [this](const QString& aText) {
            HideWaiting();
            ShowBaseErrorMessage(aText);
        });
}

// ---------------------------------------------------------------- send

void TFrameSaftSearch::Send(TSAFTPTOperation aOperation) {
    const QString user = edUsername->text();
    QString password = edPassword->text();
    // Not kept in the form: typed again for every sending.
    edPassword->clear();
    gplSendSAFT->setEnabled(false);
    StartCursor();
    FVMSaftSearch->SendSAFTFile(
        FGlobalSelectSaftId, user, password, aOperation,
        [this](bool aSuccess, const QString& aMessage) {
            gplSendSAFT->setEnabled(true);
            StopCursor();
            if (aSuccess && !aMessage.trimmed().isEmpty()) {
                CloseSendForm();
                ShowSendResult(aMessage);
            } else if (!aSuccess) {
                ShowBaseInfoMessage(TViewModelSaftSearch::SendFailureText(aMessage));
            }
        },
        [this](const QString& aText) {
            gplSendSAFT->setEnabled(true);
            StopCursor();
            ShowBaseErrorMessage(aText);
        });
    password.fill(QLatin1Char(' '));
}

void TFrameSaftSearch::ShowSendResult(const QString& aMessage) {
    mmSendSaftInfo->setPlainText(aMessage);
    ShowLayer(gplSendSaftInfo);
}

void TFrameSaftSearch::CloseSendForm() {
    edPassword->clear();
    btnShowPassword->setChecked(false);
    gplSendSAFT->hide();
}

// ---------------------------------------------------------------- waiting and polling

void TFrameSaftSearch::ShowWaiting(const QString& aText) {
    lblWaitMessage->setText(aText.isEmpty() ? QStringLiteral("SAFT em processamento. Por favor aguarde") : aText);
    grdData->setEnabled(false);
    ShowLayer(gplWaitMessage);
    aniWait->Start();
}

void TFrameSaftSearch::HideWaiting() {
    aniWait->Stop();
    gplWaitMessage->hide();
    lblWaitMessage->setText(QStringLiteral("SAFT em processamento. Por favor aguarde"));
}

void TFrameSaftSearch::StopPolling() {
    for (TServerPoll* poll : {FPollLoad, FPollNew, FPollConfirm}) poll->Stop();
    for (const char* channel : {"running.load", "running.new", "running.confirm"}) FVMSaftSearch->Tasks().Cancel(QString::fromLatin1(channel));
}

// Stops waiting here; a generation on the server goes on, and "Ver
// resultados" shows its record later.
void TFrameSaftSearch::CancelWaiting() {
    StopPolling();
    FVMSaftSearch->Tasks().Cancel(QStringLiteral("generate"));
    FVMSaftSearch->Tasks().Cancel(QStringLiteral("download"));
    HideWaiting();
    grdData->setEnabled(grdData->HasDataRows());
}

