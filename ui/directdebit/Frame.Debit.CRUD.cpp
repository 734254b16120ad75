#include "Frame.Debit.CRUD.h"

#include "DB.Schema.h"
#include "DebitDecor.h"
#include "DebitSummaryDecor.h"
#include "Frame.Debit.CRUD.Parts.h"
#include "Frame.MyDialog.h"
#include "Frame.NavigationV2.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SendMailing.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "Screen.Open.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"
#include "Ui.Tabs.h"

#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QLineEdit>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTabBar>
#include <QTabWidget>

using namespace DebitWizard;
using namespace DebitWizardParts;

namespace {

std::function<QDateTime()>& WizardClock() {
    static std::function<QDateTime()> clock;
    return clock;
}

int& WizardPollInterval() {
    static int interval = 0;
    return interval;
}

TFrameDebitCRUD::TFileDialog& WizardSaveDialog() {
    static TFrameDebitCRUD::TFileDialog dialog;
    return dialog;
}

TFrameDebitCRUD::TFileDialog& WizardOpenDialog() {
    static TFrameDebitCRUD::TFileDialog dialog;
    return dialog;
}

QDateTime WizardNow() { return WizardClock() ? WizardClock()() : QDateTime::currentDateTime(); }

// The charge status's pictures in the quota list: a dot of the status's colour.
void WizardStatusPictures() {
    const struct {
        const char* Name;
        QColor Color;
    } dots[] = {{"didsChargeIt", QColor(0x00, 0xBA, 0xAD)}, {"didsNotChargeIt", QColor(0xC7, 0x00, 0x39)}};
    for (const auto& d : dots) {
        TDataGrid::SetPicture(QString::fromLatin1(d.Name), WzDot(d.Color, 3));
    }
}

}  // namespace

// The save and open dialogs of the bank's files, on the GUI thread.
QString DebitWizardSaveFile(QWidget* aParent, const QString& aSuggested) {
    if (WizardSaveDialog()) return WizardSaveDialog()(aParent, aSuggested);
    QFileDialog dialog(aParent, QStringLiteral("Guardar ficheiro"), aSuggested, QStringLiteral("Ficheiro eXtensible Markup Language (*.xml)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}

QString DebitWizardOpenFile(QWidget* aParent) {
    if (WizardOpenDialog()) return WizardOpenDialog()(aParent, QString());
    QFileDialog dialog(aParent, QString(), QString(), QStringLiteral("Ficheiro eXtensible Markup Language (*.xml)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}

void TFrameDebitCRUD::SetClock(std::function<QDateTime()> aClock) { WizardClock() = std::move(aClock); }
QDateTime TFrameDebitCRUD::Now() { return WizardNow(); }
void TFrameDebitCRUD::SetPollInterval(int aMs) { WizardPollInterval() = aMs; }
void TFrameDebitCRUD::SetFileDialogs(TFileDialog aSave, TFileDialog aOpen) {
    WizardSaveDialog() = std::move(aSave);
    WizardOpenDialog() = std::move(aOpen);
}

TFrameDebitCRUD::TFrameDebitCRUD(QWidget* aOwner, TDBObject* aDebit, iDestroyFrame* aDestroyFrame, TFrameSetTitle aFrameSetTitle,
                                 TFrameShortcut aFrameShortcut, TFrameShortcutCredits aFrameShortcutCredits)
    : TfrFrame(aOwner),
      FDestroyFrame(aDestroyFrame),
      FFrameSetTitle(std::move(aFrameSetTitle)),
      FFrameShortcut(std::move(aFrameShortcut)),
      FFrameShortcutCredits(std::move(aFrameShortcutCredits)) {
    setObjectName(QStringLiteral("TFrameDebitCRUD"));
    SetHasUserChanges(false);
    // The record lives during the opening only: its id is kept.
    if (auto* run = dynamic_cast<TDebit*>(aDebit)) FOpenedId = run->Id();
    FVMDebitCRUD = new TViewModelDebitCRUD(this);
    WatchTasks(&FVMDebitCRUD->Tasks());
    Build();
    connect(FVMDebitCRUD, &TViewModelDebitCRUD::DebitChanged, this, [this] { ShowRunFields(); });
    ShowPeakHoursWarning();
    Load();
}

TFrameDebitCRUD::~TFrameDebitCRUD() {
    for (TServerPoll* poll : std::as_const(FPolls)) poll->Stop();
}

TServerPoll* TFrameDebitCRUD::Poll(const QString& aName) {
    if (TServerPoll* p = FPolls.value(aName)) return p;
    const int interval = WizardPollInterval() > 0 ? WizardPollInterval() : kPollIntervalMs;
    auto* p = new TServerPoll(this, aName, interval, [this, aName](TServerPoll::TAnswer aAnswer, TServerPoll::TFailed aFailed) {
        FVMDebitCRUD->IsDirectDebitRunning(QStringLiteral("running.") + aName, std::move(aAnswer), std::move(aFailed));
    });
    connect(p, &TServerPoll::GaveUp, this, [this](const QString& aText) {
        StopWaiting();
        ShowBaseErrorMessage(aText);
    });
    FPolls.insert(aName, p);
    return p;
}

qint64 TFrameDebitCRUD::DebitId() const {
    const TDebit* run = FVMDebitCRUD->Debit();
    return run ? run->Id() : FOpenedId;
}

TDebitState TFrameDebitCRUD::State() const {
    return FVMDebitCRUD->DebitDecor() ? FVMDebitCRUD->DebitDecor()->DebitStateId() : TDebitState::dtsNone;
}

TRunFacts TFrameDebitCRUD::Facts() const {
    return {FVMDebitCRUD->HasInvoiceForIssue(), FVMDebitCRUD->HasIssueInvoice(), FVMDebitCRUD->HasNotProcessed(),
            FVMDebitCRUD->HasRevokedForIssue()};
}

// ---------------------------------------------------------------- building

void TFrameDebitCRUD::Build() {
    WizardStatusPictures();
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    setPalette(p);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 6, 12, 6);
    root->setSpacing(6);

    tcDebit = new QTabWidget(this);
    tcDebit->setObjectName(QStringLiteral("tcDebit"));
    tcDebit->tabBar()->hide();
    tcDebit->setDocumentMode(true);
    // Each page is added as it is built: the count gives its step.
    const auto add = [this](QWidget* aPage) {
        const int i = tcDebit->count();
        tcDebit->addTab(aPage, StepTitle(i));
        tcDebit->setTabEnabled(i, false);
        SetTabTag(tcDebit, i, -1);
        return aPage;
    };
    tiFilter = add(BuildFilterPage());
    tiPerPay = add(BuildPerPayPage());
    tiFileExport = add(BuildFileExportPage());
    tiFileImport = add(BuildFileImportPage());
    tiDoc = add(BuildDocPage());
    tiIssuedDoc = add(BuildIssuedDocPage());
    tiNotProcessed = add(BuildNotProcessedPage());
    tiRevoked = add(BuildRevokedPage());
    frmNavigation = new TFrameNavigationV2(this);
    frmNavigation->setObjectName(QStringLiteral("frmNavigation"));
    frmNavigation->FiNavigation = this;
    root->addWidget(frmNavigation);
    root->addWidget(tcDebit, 1);
    connect(tcDebit, &QTabWidget::currentChanged, this, [this] { UpdateEffects(tcDebit); });
    for (const TSummaryText& t : DesignSummaryTexts())
        if (auto* l = findChild<QLabel*>(QString::fromLatin1(t.Label))) l->setText(t.Text);
    BuildLayers();
}

void TFrameDebitCRUD::BuildLayers() {
    // The wait layer of long operations.
    gplWaitMessage = WzLayer(this, "gplWaitMessage");
    QFrame* waitBox = WzLayerBox(gplWaitMessage, QSize(420, 210));
    auto* wl = new QVBoxLayout(waitBox);
    wl->setSpacing(14);
    aniWaitMessage = WzBusy(waitBox, wl, "aniWaitMessage");
    lblWaitMessage = WzLabel(waitBox, "lblWaitMessage", QStringLiteral("A processar, aguarde..."), true);
    lblWaitMessage->setAlignment(Qt::AlignCenter);
    btnCancelWait = WzButton(waitBox, "btnCancelWait", QStringLiteral("Cancelar"), TWzLook::Inactive);
    wl->addWidget(lblWaitMessage);
    wl->addWidget(btnCancelWait, 0, Qt::AlignHCenter);
    connect(btnCancelWait, &QAbstractButton::clicked, this, [this] { StopWaiting(); });

    // The peak-hours warning.
    gplPeakWarning = new QFrame(this);
    gplPeakWarning->setObjectName(QStringLiteral("gplPeakWarning"));
    gplPeakWarning->setFrameShape(QFrame::StyledPanel);
    gplPeakWarning->setAutoFillBackground(true);
    QPalette pw = gplPeakWarning->palette();
    pw.setColor(QPalette::Window, Qt::white);
    gplPeakWarning->setPalette(pw);
    gplPeakWarning->setFixedSize(520, 190);
    auto* pl = new QVBoxLayout(gplPeakWarning);
    pl->setContentsMargins(0, 0, 0, 10);
    auto* header = new QFrame(gplPeakWarning);
    header->setAutoFillBackground(true);
    QPalette hp = header->palette();
    hp.setColor(QPalette::Window, QColor(0xC7, 0x00, 0x39));
    header->setPalette(hp);
    auto* hl = new QHBoxLayout(header);
    const TPeakWarning texts = PeakWarningTexts();
    lblPeakHeader = WzLabel(header, "lblPeakHeader", texts.Header, true);
    TAppStyle::SetTextColor(lblPeakHeader, QColor(0xEF, 0xEF, 0xEF));
    hl->addWidget(lblPeakHeader, 1);
    btnClosePeakWarning = WzButton(header, "btnClosePeakWarning", QStringLiteral("✕"), TWzLook::Link);
    btnClosePeakWarning->SetColors(Qt::transparent, Qt::transparent, QColor(0xEF, 0xEF, 0xEF));
    hl->addWidget(btnClosePeakWarning);
    pl->addWidget(header);
    lblPeakTitle = WzLabel(gplPeakWarning, "lblPeakTitle", texts.Title, true, 16);
    lblPeakLine1 = WzLabel(gplPeakWarning, "lblPeakLine1", texts.Line1);
    lblPeakLine2 = WzLabel(gplPeakWarning, "lblPeakLine2", texts.Line2);
    for (QLabel* l : {lblPeakTitle, lblPeakLine1, lblPeakLine2}) {
        TAppStyle::SetTextColor(l, QColor(0xC7, 0x00, 0x39));
        l->setWordWrap(true);
        l->setContentsMargins(14, 0, 14, 0);
        pl->addWidget(l);
    }
    connect(btnClosePeakWarning, &QAbstractButton::clicked, this, [this] {
        gplPeakWarning->hide();
        gplPeakWarning->lower();
    });
    gplPeakWarning->hide();

    // The sending panel's layer.
    gplSendMailing = new QFrame(this);
    gplSendMailing->setObjectName(QStringLiteral("gplSendMailing"));
    gplSendMailing->setAutoFillBackground(true);
    auto* sl = new QVBoxLayout(gplSendMailing);
    sl->setContentsMargins(0, 0, 0, 0);
    const auto hideSend = [this] {
        gplSendMailing->hide();
        gplSendMailing->lower();
    };
    ffrmSendMailing = MakeSendMailingPanel(gplSendMailing, hideSend, hideSend, FFrameShortcutCredits);
    ffrmSendMailing->Widget()->setObjectName(QStringLiteral("ffrmSendMailing"));
    sl->addWidget(ffrmSendMailing->Widget());
    gplSendMailing->hide();

    // The payment links' confirmation layer (its dialog is made at the first check).
    gplCheckPayValue = WzLayer(this, "gplCheckPayValue");
}

void TFrameDebitCRUD::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    PlaceLayers();
}

void TFrameDebitCRUD::PlaceLayers() {
    for (QWidget* layer : {static_cast<QWidget*>(gplWaitMessage), static_cast<QWidget*>(gplSendMailing),
                           static_cast<QWidget*>(gplCheckPayValue), static_cast<QWidget*>(gplRequestedCollection),
                           static_cast<QWidget*>(gplIrrecoverableDebt)})
        layer->setGeometry(rect());
    gplPeakWarning->move((width() - gplPeakWarning->width()) / 2, (height() - gplPeakWarning->height()) / 2);
    for (TFilterDrawer* d : {mtvDebItmDFilter, mtvDebItmDFilterForDoc, mtvIssuedDocFilter})
        if (d->IsOpen()) d->Open();
}

// ---------------------------------------------------------------- load and state

void TFrameDebitCRUD::Load() {
    ShowPeakHoursWarning();
    btnDemoReturnFile->setVisible(TSysVarSettingsVantor::GetInstance().DemoMode());
    btnDemoReturnFile->setEnabled(TSysVarSettingsVantor::GetInstance().DemoMode());
    StartCursor();
    setEnabled(false);
    frmNavigation->InitFrame(tcDebit);
    if (frmTagNames) frmTagNames->ShowTagNames(QString(), true, false);
    const auto finish = [this] {
        FLoaded = true;
        RefreshFrame();
        frmNavigation->ReloadStatus(tcDebit);
        frmNavigation->SetPositionValue(tcDebit->currentIndex());
        setEnabled(true);
        StopCursor();
        UpdateEffects(this);
    };
    if (FOpenedId != 0) {
        if (FFrameSetTitle) FFrameSetTitle(LoadingTitle(FOpenedId));
        const TCancelLabel label = CancelLabelOf(false, TDebitState::dtsPrepare);
        lblCancelDebit->setText(label.Text);
        lblCancelDebit->setVisible(label.Visible);
        lblCancelDebit->setEnabled(label.Enabled);
        FVMDebitCRUD->GetDebit(
            qint32(FOpenedId),
            [this, finish] {
                ApplyCancelLabel();
                ResetGridSelections();
                RefreshSummary();
                finish();
            },
            [this, finish](const QString& aText) {
                finish();
                ShowBaseErrorMessage(aText);
            });
        return;
    }
    if (FFrameSetTitle) FFrameSetTitle(LoadingTitle(0));
    lblCancelDebit->hide();
    lblCancelDebit->setEnabled(false);
    FVMDebitCRUD->NewDebit();
    RefreshSummary();
    finish();
}

void TFrameDebitCRUD::ApplyCancelLabel() {
    const TCancelLabel label = CancelLabelOf(DebitId() == 0, State());
    lblCancelDebit->setText(label.Text);
    lblCancelDebit->setVisible(label.Visible);
    lblCancelDebit->setEnabled(label.Enabled);
}

void TFrameDebitCRUD::RefreshFrame() {
    if (!FVMDebitCRUD->Debit()) return;
    pnlFilterSetUp->setEnabled(false);
    lblFilterHelp->setEnabled(false);
    if (const std::optional<TStepPlan> plan = PlanOf(State(), Facts())) {
        for (int i = 0; i < kStepCount; ++i) {
            tcDebit->setTabEnabled(i, plan->Steps[std::size_t(i)].Enabled);
            SetTabTag(tcDebit, i, int(plan->Steps[std::size_t(i)].Mark));
        }
        tcDebit->setCurrentIndex(plan->Shown);
        pnlFilterSetUp->setEnabled(plan->SetUpEditable);
        lblFilterHelp->setEnabled(plan->SetUpEditable);
    }
    edtMemberFilter->clear();
    edtProductFilter->clear();
    for (QLineEdit* e : {edtMemberFilterForDoc, edtProductFilterForDoc, edtMemberFilterIssuedDoc, edtIBANFilterIssuedDoc}) e->clear();
    FVMDebitCRUD->ClearFilterProdGrp();
    FVMDebitCRUD->ClearFilterDebItmDStatus();
    FVMDebitCRUD->ClearFilterDebItmDClub();
    FVMDebitCRUD->ClearFilterDebItmDClubForDoc();
    FVMDebitCRUD->ClearFilterProdGrpForDocument();
    for (TDataGrid* g : {grdDebItmD, grdDebItmDForDocument, grdIssuedDoc, grdDebItmDForDocumentRevoked}) g->Header()->SetAllChecked(0, false);
    ShowRunFields();
    if (FFrameSetTitle)
        FFrameSetTitle(TitleOf(DebitId(), FVMDebitCRUD->DebitDecor() ? FVMDebitCRUD->DebitDecor()->RequestedCollection() : QDateTime()));
}

int TFrameDebitCRUD::StepShown() const { return tcDebit->currentIndex(); }

void TFrameDebitCRUD::ShowStep(int aStep) {
    if (aStep < 0 || aStep >= kStepCount) return;
    tcDebit->setCurrentIndex(aStep);
    frmNavigation->SetPositionValue(aStep);
    frmNavigation->ReloadStatus(tcDebit);
}

void TFrameDebitCRUD::NavigationClick(int aIndex) {
    ShowPeakHoursWarning();
    if (aIndex < 0 || aIndex >= kStepCount || !tcDebit->isTabEnabled(aIndex)) return;
    ShowStep(aIndex);
}

void TFrameDebitCRUD::ResetGridSelections() {
    for (TDataGrid* g : {grdDebItmD, grdDebItmDForDocument, grdIssuedDoc, grdDebItmDForDocumentRevoked, grdDebItem, grdDebResp}) {
        g->Header()->SetAllChecked(0, false);
        if (g->HasDataRows()) g->SelectFirstRow();
        g->setEnabled(g->HasDataRows());
    }
    GroupNotProcessed();
    RefreshSelectedCount();
    RefreshDocButtons();
    RefreshIssuedDocButton();
    RefreshDebItemButton();
    RefreshRevokedButton();
}

void TFrameDebitCRUD::RefreshSummary() {
    const TDebitSummaryDecor* summary = FVMDebitCRUD->DebitSummaryDecor();
    if (!summary) return;
    const QDateTime date = FVMDebitCRUD->DebitDecor() ? FVMDebitCRUD->DebitDecor()->RequestedCollection() : QDateTime();
    for (const TSummaryText& t : SummaryTexts(*summary, DebitId(), date, TSysVarSettingsVantor::GetInstance().CurrencyCode()))
        if (auto* l = findChild<QLabel*>(QString::fromLatin1(t.Label))) l->setText(t.Text);
}

void TFrameDebitCRUD::ShowPeakHoursWarning() {
    // Said once per screen: the steps do not say it again.
    if (FPeakWarned || !InPeakHours(WizardNow())) return;
    FPeakWarned = true;
    PlaceLayers();
    // A notice over the page: Escape or a press beside it closes it.
    PopupRule::Follow(gplPeakWarning);
    gplPeakWarning->show();
    gplPeakWarning->raise();
}

void TFrameDebitCRUD::CancelTaskAndStopBinding() {
    for (const char* channel : {"load", "step", "paylink", "file", "prodgrp", "print", "email"}) FVMDebitCRUD->Tasks().Cancel(QString::fromLatin1(channel));
    for (TServerPoll* poll : std::as_const(FPolls)) poll->Stop();
}

void TFrameDebitCRUD::DestroyFrame(QWidget* aContainer) {
    (void)aContainer;
    CancelTaskAndStopBinding();
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}

void TFrameDebitCRUD::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    pppPerPayStatus->hide();
    pppFileExportMailing->hide();
    pppPerPayProdGrp->hide();
    gplRequestedCollection->hide();
    gplRequestedCollection->lower();
    pppDocScSt->hide();
    gplPeakWarning->hide();
    gplPeakWarning->lower();
    for (QWidget* w : {static_cast<QWidget*>(pppPerPayProdGrpForDoc), static_cast<QWidget*>(pppChangeStatus),
                       static_cast<QWidget*>(pppOtherOptionsDocumen), static_cast<QWidget*>(pppDebItemOpt), static_cast<QWidget*>(pppMBPay),
                       static_cast<QWidget*>(pppDebItmDRevokedOpt)})
        w->hide();
}

void TFrameDebitCRUD::Broadcast() {
    BroadcastRefreshGenericSearch(TSearchType::Debit, 0, QStringLiteral("TDebit"), TSearchUpdateType::Update);
    FVMDebitCRUD->AnnounceRunChanged();
}

// ---------------------------------------------------------------- long operations

void TFrameDebitCRUD::BeginWork(QWidget* aArea, bool aWaitLayer) {
    QWidget* area = aArea ? aArea : tcDebit;
    area->setEnabled(false);
    FBusyAreas << area;
    if (aWaitLayer) ShowWaitLayer();
    else StartCursor();
}

void TFrameDebitCRUD::EndWork(QWidget* aArea) {
    QWidget* area = aArea ? aArea : tcDebit;
    FBusyAreas.removeAll(area);
    area->setEnabled(true);
    HideWaitLayer();
    StopCursor();
    UpdateEffects(this);
}

void TFrameDebitCRUD::ShowWaitLayer() {
    PlaceLayers();
    gplWaitMessage->show();
    gplWaitMessage->raise();
    aniWaitMessage->Start();
}

void TFrameDebitCRUD::HideWaitLayer() {
    aniWaitMessage->Stop();
    gplWaitMessage->hide();
}

bool TFrameDebitCRUD::IsWaiting() const { return !gplWaitMessage->isHidden(); }

void TFrameDebitCRUD::StopWaiting() {
    // The server goes on; reopening the run shows its outcome.
    for (TServerPoll* poll : std::as_const(FPolls)) poll->Stop();
    for (QWidget* area : std::as_const(FBusyAreas)) area->setEnabled(true);
    FBusyAreas.clear();
    HideWaitLayer();
    StopCursor();
}

void TFrameDebitCRUD::ReloadRun(std::function<void()> aThen) {
    FVMDebitCRUD->GetDebit(
        qint32(DebitId()),
        [this, aThen] {
            ResetGridSelections();
            if (aThen) aThen();
        },
        [this](const QString& aText) {
            StopWaiting();
            ShowBaseErrorMessage(aText);
        });
}

void TFrameDebitCRUD::RunOperation(TDebitOperation aOperation) {
    auto op = std::make_shared<TDebitOperation>(std::move(aOperation));
    BeginWork(op->Area, op->WaitLayer);
    op->Call(
        [this, op](bool aSuccess, const QString& aMessage) {
            EndWork(op->Area);
            if (aSuccess) {
                if (op->Done) op->Done(aMessage);
                return;
            }
            ResetGridSelections();
            if (op->Refused) op->Refused(aMessage);
            else ShowBaseInfoMessage(aMessage);
        },
        [this, op](const QString& aText) {
            if (aText == TViewModelDebitCRUD::StillWorkingText() && !op->Poll.isEmpty()) {
                // The server goes on: wait for it with the layer up.
                ShowWaitLayer();
                Poll(op->Poll)->Start([this, op] {
                    if (op->Idle) {
                        op->Idle();
                        return;
                    }
                    ReloadRun([this, op] {
                        EndWork(op->Area);
                        if (op->Done) op->Done(QString());
                    });
                });
                return;
            }
            EndWork(op->Area);
            if (op->Error) op->Error(aText);
            else ShowBaseErrorMessage(aText);
        });
}

// ---------------------------------------------------------------- cancelling a run

void TFrameDebitCRUD::CancelQuestion() {
    if (IsQuestionOpen()) {
        AutoHideDialog();
        return;
    }
    ShowQuestion(
        TMyDialogType::mdtYesNoDelete, QStringLiteral("Cancelar este processamento?"),
        QStringLiteral("Esta ação é irreversível.\r\nApós o cancelamento, não será possível receber qualquer ficheiro de retorno para este "
                       "processamento."),
        QStringLiteral("Sim, cancelar débito"), QStringLiteral("Não, manter o débito"), [this] { DeleteDebit(); }, {}, 160);
}

void TFrameDebitCRUD::DeleteDebit() {
    TDebitOperation op;
    op.WaitLayer = false;
    op.Poll = QStringLiteral("tmrDelete");
    op.Call = [this](auto aDone, auto aFailed) { FVMDebitCRUD->Delete(aDone, aFailed); };
    op.Done = [this](const QString&) {
        ApplyCancelLabel();
        RefreshFrame();
        frmNavigation->ReloadStatus(tcDebit);
        frmNavigation->SetPositionValue(tcDebit->currentIndex());
        Broadcast();
        ResetGridSelections();
        RefreshSummary();
    };
    op.Refused = [this](const QString& aMessage) { ShowBaseErrorMessage(aMessage); };
    RunOperation(std::move(op));
}

void TFrameDebitCRUD::Move(const TMove& aMove, std::function<void()> aOperation) {
    switch (aMove.Kind) {
    case TMove::TKind::Show: ShowStep(aMove.Step); break;
    case TMove::TKind::Refuse: ShowBaseInfoMessage(aMove.Text); break;
    case TMove::TKind::Operation:
        if (aOperation) aOperation();
        break;
    }
}
