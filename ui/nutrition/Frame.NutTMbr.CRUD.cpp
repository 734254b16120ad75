#include "Frame.NutTMbr.CRUD.h"
#include "Ui.PopupRule.h"

#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Frame.NutTStd.Search.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "NutritionTips.Rows.h"
#include "NutritionTips.Widgets.h"
#include "Record.RefusedSave.h"
#include "Sys.Connection.h"
#include "Sys.PrintedFile.h"
#include "ViewModel.NutTMbr.CRUD.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

bool NutTMbrUserIsNutrio() {
    const TClassMeta* type = TSysConnection::GetInstance().EntityType();
    return type && type->InheritsFrom(QStringLiteral("TNutrio"));
}

}  // namespace

TFrameNutTMbrCRUD::TFrameNutTMbrCRUD(QWidget* aOwner, iObserver* aObserver, TReportPreview aReportPreview)
    : TfrFrame(aOwner),
      FVMNutTMbr(new TViewModelNutTMbrCRUD(this)),
      FiObserverParent(aObserver),
      FReportPreview(std::move(aReportPreview)),
      FNutrioSink(std::make_unique<NutritionTips::TSearchSink>([this](TDBObject* aObject) { NutrioPicked(aObject); })) {
    setObjectName(QStringLiteral("TFrameNutTMbrCRUD"));
    FVMNutTMbr->SetObserver(this);
    WatchTasks(&FVMNutTMbr->Tasks());
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(12, 8, 12, 8);

    // The list strip.
    rows->addWidget(new QLabel(QStringLiteral("Lista"), this));
    auto* strip = new QHBoxLayout();
    lbNutTMbr = new QListWidget(this);
    lbNutTMbr->setObjectName(QStringLiteral("lbNutTMbr"));
    lbNutTMbr->setFlow(QListView::LeftToRight);
    lbNutTMbr->setWrapping(false);
    lbNutTMbr->setUniformItemSizes(true);
    lbNutTMbr->setFixedHeight(48);
    lbNutTMbr->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    btnNewNutTMbr = new QToolButton(this);
    btnNewNutTMbr->setObjectName(QStringLiteral("btnNewNutTMbr"));
    btnNewNutTMbr->setText(QStringLiteral("+"));
    btnNewNutTMbr->setFixedSize(40, 40);
    btnNutTMbrOptions = new QToolButton(this);
    btnNutTMbrOptions->setObjectName(QStringLiteral("btnNutTMbrOptions"));
    btnNutTMbrOptions->setText(QStringLiteral("..."));
    btnNutTMbrOptions->setFixedSize(40, 40);
    pppNutTMbrOptions = new QMenu(btnNutTMbrOptions);
    pppNutTMbrOptions->setObjectName(QStringLiteral("pppNutTMbrOptions"));
    lbiEditNutTMbrTitle = pppNutTMbrOptions->addAction(QStringLiteral("Editar título"));
    lbiEditNutTMbrTitle->setObjectName(QStringLiteral("lbiEditNutTMbrTitle"));
    lbiDeleteNutTMbr = pppNutTMbrOptions->addAction(QStringLiteral("Eliminar recomendação"));
    lbiDeleteNutTMbr->setObjectName(QStringLiteral("lbiDeleteNutTMbr"));
    strip->addWidget(lbNutTMbr, 1);
    strip->addWidget(btnNewNutTMbr);
    strip->addWidget(btnNutTMbrOptions);
    rows->addLayout(strip);

    pppNewNutTMbrOrNutTStd = new QMenu(btnNewNutTMbr);
    pppNewNutTMbrOrNutTStd->setObjectName(QStringLiteral("pppNewNutTMbrOrNutTStd"));
    lbiNewNutTMbr = pppNewNutTMbrOrNutTStd->addAction(QStringLiteral("Nova recomendação"));
    lbiNewNutTMbr->setObjectName(QStringLiteral("lbiNewNutTMbr"));
    lbiNewNutTStd = pppNewNutTMbrOrNutTStd->addAction(QStringLiteral("Importar recomendação"));
    lbiNewNutTStd->setObjectName(QStringLiteral("lbiNewNutTStd"));
    lbiNewMultiNutTStd = pppNewNutTMbrOrNutTStd->addAction(QStringLiteral("Importar multiplas recomendações"));
    lbiNewMultiNutTStd->setObjectName(QStringLiteral("lbiNewMultiNutTStd"));
    if (!NutTMbrUserIsNutrio()) {
        lbiNewMultiNutTStd->setVisible(false);
        lbiNewMultiNutTStd->setEnabled(false);
    }

    // The nutritionist row.
    gplNutrio = new QWidget(this);
    gplNutrio->setObjectName(QStringLiteral("gplNutrio"));
    auto* nutrioRow = new QHBoxLayout(gplNutrio);
    nutrioRow->setContentsMargins(0, 8, 0, 0);
    nutrioRow->addWidget(new QLabel(QStringLiteral("Nutricionista"), gplNutrio));
    ffrmSmallSearchNutrio =
        NutritionTips::MakeNutrioPicker(gplNutrio, FNutrioSink.get(), QStringLiteral("ffrmSmallSearchNutrio"), NutritionTips::TNutrioExtraRows::None);
    nutrioRow->addWidget(ffrmSmallSearchNutrio.Button, 1);
    nutrioRow->addStretch(1);
    btnOptPrint = new QPushButton(QStringLiteral("Imprimir"), gplNutrio);
    btnOptPrint->setObjectName(QStringLiteral("btnOptPrint"));
    btnOptEmail = new QPushButton(QStringLiteral("eMail"), gplNutrio);
    btnOptEmail->setObjectName(QStringLiteral("btnOptEmail"));
    for (QPushButton* b : {btnOptPrint, btnOptEmail}) b->setMinimumWidth(120);
    nutrioRow->addWidget(btnOptPrint);
    nutrioRow->addWidget(btnOptEmail);
    rows->addWidget(gplNutrio);

    // The text.
    gplNutTMbrDetail = new QWidget(this);
    gplNutTMbrDetail->setObjectName(QStringLiteral("gplNutTMbrDetail"));
    auto* detail = new QVBoxLayout(gplNutTMbrDetail);
    detail->setContentsMargins(0, 8, 0, 0);
    detail->addWidget(new QLabel(QStringLiteral("Descrição"), gplNutTMbrDetail));
    mmDescription = new QTextEdit(gplNutTMbrDetail);
    mmDescription->setObjectName(QStringLiteral("mmDescription"));
    mmDescription->setAcceptRichText(false);
    NutritionTips::LimitMemo(mmDescription, 2048);
    detail->addWidget(mmDescription, 1);
    rows->addWidget(gplNutTMbrDetail, 1);

    // The title panel.
    QToolButton* titleClose = nullptr;
    gplNutTMbrTitleEdit = MakePanel(QStringLiteral("gplNutTMbrTitleEdit"), QStringLiteral("RECOMENDAÇÃO"), titleClose);
    btnNutTMbrTitleCancel = titleClose;
    btnNutTMbrTitleCancel->setObjectName(QStringLiteral("btnNutTMbrTitleCancel"));
    gplNutTMbrTitleEdit->layout()->addWidget(new QLabel(QStringLiteral("Título"), gplNutTMbrTitleEdit));
    edNutTMbrTitle = RecordPicker::Edit(QStringLiteral("edNutTMbrTitle"), 30, gplNutTMbrTitleEdit);
    gplNutTMbrTitleEdit->layout()->addWidget(edNutTMbrTitle);
    btnNutTMbrTitleConfirm = new QPushButton(QStringLiteral("Confirmar"), gplNutTMbrTitleEdit);
    btnNutTMbrTitleConfirm->setObjectName(QStringLiteral("btnNutTMbrTitleConfirm"));
    gplNutTMbrTitleEdit->layout()->addWidget(btnNutTMbrTitleConfirm);

    // The picker panel.
    QToolButton* pickerClose = nullptr;
    gplSelectNutTStd = MakePanel(QStringLiteral("gplSelectNutTStd"), QStringLiteral("SELECIONE UMA RECOMENDAÇÃO"), pickerClose);
    btnCloseNutTStdSelect = pickerClose;
    btnCloseNutTStdSelect->setObjectName(QStringLiteral("btnCloseNutTStdSelect"));
    FNutTStdHost = new QWidget(gplSelectNutTStd);
    FNutTStdHost->setObjectName(QStringLiteral("gplNutTStdSelect"));
    new QVBoxLayout(FNutTStdHost);
    FNutTStdHost->layout()->setContentsMargins(0, 0, 0, 0);
    static_cast<QVBoxLayout*>(gplSelectNutTStd->layout())->addWidget(FNutTStdHost, 1);

    // The print options.
    QToolButton* printClose = nullptr;
    pppPrintOptions = MakePanel(QStringLiteral("pppPrintOptions"), QStringLiteral("Opções de impressão"), printClose);
    btnPrintCancel = printClose;
    btnPrintCancel->setObjectName(QStringLiteral("btnPrintCancel"));
    rdbA4 = new QRadioButton(QStringLiteral("Formato A4"), pppPrintOptions);
    rdbA4->setObjectName(QStringLiteral("rdbA4"));
    rdbA4->setChecked(true);
    rdbA5 = new QRadioButton(QStringLiteral("Formato A5"), pppPrintOptions);
    rdbA5->setObjectName(QStringLiteral("rdbA5"));
    btnPrintConfirm = new QPushButton(QStringLiteral("CONFIRMAR"), pppPrintOptions);
    btnPrintConfirm->setObjectName(QStringLiteral("btnPrintConfirm"));
    pppPrintOptions->layout()->addWidget(rdbA4);
    pppPrintOptions->layout()->addWidget(rdbA5);
    pppPrintOptions->layout()->addWidget(btnPrintConfirm);

    connect(lbNutTMbr, &QListWidget::currentRowChanged, this, [this](int aRow) {
        if (FShowing || aRow < 0) return;
        FVMNutTMbr->SetCurrentIndex(aRow);
    });
    connect(btnNewNutTMbr, &QAbstractButton::clicked, this, [this] {
        if (pppNewNutTMbrOrNutTStd->isVisible()) pppNewNutTMbrOrNutTStd->hide();
        else pppNewNutTMbrOrNutTStd->popup(btnNewNutTMbr->mapToGlobal(QPoint(0, btnNewNutTMbr->height())));
    });
    connect(btnNutTMbrOptions, &QAbstractButton::clicked, this,
            [this] { pppNutTMbrOptions->popup(btnNutTMbrOptions->mapToGlobal(QPoint(0, btnNutTMbrOptions->height()))); });
    connect(lbiNewNutTMbr, &QAction::triggered, this, [this] { OpenTitlePanel(true); });
    connect(lbiEditNutTMbrTitle, &QAction::triggered, this, [this] { OpenTitlePanel(false); });
    connect(lbiNewNutTStd, &QAction::triggered, this, [this] { OpenNutTStdSearchForCopy(false); });
    connect(lbiNewMultiNutTStd, &QAction::triggered, this, [this] { OpenNutTStdSearchForCopy(true); });
    connect(lbiDeleteNutTMbr, &QAction::triggered, this, &TFrameNutTMbrCRUD::AskDelete);
    connect(btnNutTMbrTitleConfirm, &QAbstractButton::clicked, this, &TFrameNutTMbrCRUD::ConfirmTitle);
    connect(btnNutTMbrTitleCancel, &QAbstractButton::clicked, gplNutTMbrTitleEdit, &QWidget::hide);
    connect(btnCloseNutTStdSelect, &QAbstractButton::clicked, gplSelectNutTStd, &QWidget::hide);
    connect(btnPrintCancel, &QAbstractButton::clicked, pppPrintOptions, &QWidget::hide);
    connect(btnOptPrint, &QAbstractButton::clicked, this, [this] {
        if (pppPrintOptions->isVisible()) pppPrintOptions->hide();
        else PlacePanel(pppPrintOptions, QSize(320, 220));
    });
    connect(btnPrintConfirm, &QAbstractButton::clicked, this, [this] { Print(false); });
    connect(btnOptEmail, &QAbstractButton::clicked, this, &TFrameNutTMbrCRUD::AskEmail);
    connect(ffrmSmallSearchNutrio.Button->btnObjctId, &QAbstractButton::clicked, this,
            [this] { NutritionTips::OpenNutrioPicker(ffrmSmallSearchNutrio, FVMNutTMbr->GetNutrioId(), 0); });
    connect(mmDescription, &QTextEdit::textChanged, this, [this] {
        if (!FShowing) FVMNutTMbr->SetCurrentDescription(mmDescription->toPlainText());
    });
    connect(FVMNutTMbr, &TViewModelNutTMbrCRUD::ListChanged, this, &TFrameNutTMbrCRUD::ShowList);
    connect(FVMNutTMbr, &TViewModelNutTMbrCRUD::CurrentChanged, this, &TFrameNutTMbrCRUD::ShowCurrent);
    RefreshListState();
}

TFrameNutTMbrCRUD::~TFrameNutTMbrCRUD() = default;

QFrame* TFrameNutTMbrCRUD::MakePanel(const QString& aName, const QString& aHeader, QToolButton*& aClose) {
    auto* panel = new QFrame(this);
    panel->setObjectName(aName);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(16, 12, 16, 12);
    auto* head = new QHBoxLayout();
    auto* title = new QLabel(aHeader, panel);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    aClose = new QToolButton(panel);
    aClose->setText(QStringLiteral("✕"));
    head->addWidget(title, 1);
    head->addWidget(aClose);
    rows->addLayout(head);
    PopupRule::FollowCloseButton(panel, aClose);
    panel->hide();
    return panel;
}

void TFrameNutTMbrCRUD::PlacePanel(QFrame* aPanel, const QSize& aSize) {
    const QSize size(qMin(aSize.width(), width() - 16), qMin(aSize.height(), height() - 16));
    aPanel->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
    aPanel->show();
    aPanel->raise();
}

void TFrameNutTMbrCRUD::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    if (gplSelectNutTStd->isVisible()) PlacePanel(gplSelectNutTStd, size() - QSize(40, 40));
    if (gplNutTMbrTitleEdit->isVisible()) PlacePanel(gplNutTMbrTitleEdit, QSize(360, 180));
    if (pppPrintOptions->isVisible()) PlacePanel(pppPrintOptions, QSize(320, 220));
}

bool TFrameNutTMbrCRUD::HasMemberSet() const { return FVMNutTMbr->HasMemberSet(); }

void TFrameNutTMbrCRUD::Update(TStateObj aStateObj) {
    FStateObj = aStateObj;
    const bool unchanged = aStateObj == TStateObj::Unchanged;
    lbNutTMbr->setEnabled(unchanged);
    btnNewNutTMbr->setEnabled(unchanged);
    lbiDeleteNutTMbr->setEnabled(unchanged);
    SetHasUserChanges(!unchanged);
    if (FiObserverParent) FiObserverParent->Update(aStateObj);
}

void TFrameNutTMbrCRUD::ShowList() {
    FShowing = true;
    lbNutTMbr->clear();
    for (const QString& title : FVMNutTMbr->Titles()) {
        auto* item = new QListWidgetItem(title, lbNutTMbr);
        item->setSizeHint(QSize(ChipWidth, 40));
        item->setTextAlignment(Qt::AlignCenter);
        item->setToolTip(title);
    }
    lbNutTMbr->setCurrentRow(FVMNutTMbr->CurrentIndex());
    FShowing = false;
    ShowCurrent();
}

void TFrameNutTMbrCRUD::ShowCurrent() {
    FShowing = true;
    const QString text = FVMNutTMbr->Current() ? FVMNutTMbr->Current()->Description() : QString();
    if (mmDescription->toPlainText() != text) mmDescription->setPlainText(text);
    const QString nutrio = FVMNutTMbr->NutrioName();
    ffrmSmallSearchNutrio.Button->btnObjctId->setText(nutrio.isEmpty() ? QStringLiteral(" ") : nutrio);
    FShowing = false;
    RefreshListState();
}

void TFrameNutTMbrCRUD::RefreshListState() {
    const bool any = FVMNutTMbr->Count() > 0;
    gplNutTMbrDetail->setEnabled(any);
    gplNutrio->setEnabled(any);
    btnNutTMbrOptions->setEnabled(any);
}

void TFrameNutTMbrCRUD::SetBusy(bool aBusy) {
    lbNutTMbr->setVisible(!aBusy);
    mmDescription->setVisible(!aBusy);
    setEnabled(!aBusy);
}

void TFrameNutTMbrCRUD::Finished() {
    SetBusy(false);
    RefreshListState();
    emit OperationFinished();
}

void TFrameNutTMbrCRUD::RefreshFrame(const TMember* aMember) {
    if (!aMember || aMember->Id() == 0) return;
    FVMNutTMbr->SetMember(aMember);
    SetBusy(true);
    QPointer<TFrameNutTMbrCRUD> self(this);
    FVMNutTMbr->GetAllByMember([self](const QString& aError) {
        if (!self) return;
        if (!aError.isEmpty()) self->ShowBaseErrorMessage(aError);
        self->Update(TStateObj::Unchanged);
        self->Finished();
    });
}

void TFrameNutTMbrCRUD::OpenTitlePanel(bool aNew) {
    pppNewNutTMbrOrNutTStd->hide();
    pppNutTMbrOptions->hide();
    gplNutTMbrTitleEdit->setProperty("Tag", aNew ? 1 : 0);
    edNutTMbrTitle->setText(aNew || !FVMNutTMbr->Current() ? QString() : FVMNutTMbr->Current()->Title());
    PlacePanel(gplNutTMbrTitleEdit, QSize(360, 180));
    edNutTMbrTitle->setFocus();
}

void TFrameNutTMbrCRUD::ConfirmTitle() {
    if (gplNutTMbrTitleEdit->property("Tag").toInt() == 1) FVMNutTMbr->NewNutTMbr(edNutTMbrTitle->text());
    else FVMNutTMbr->SetCurrentTitle(edNutTMbrTitle->text());
    gplNutTMbrTitleEdit->hide();
    RefreshListState();
}

void TFrameNutTMbrCRUD::OpenNutTStdSearchForCopy(bool aMultiple) {
    pppNewNutTMbrOrNutTStd->hide();
    if (!ffrmNutTStdSearch) {
        ffrmNutTStdSearch = new TFrameNutTStdSearch(
            FNutTStdHost, nullptr, [this](TDBObject* aObject) { CopyNutTStd(aObject); },
            [this](const QList<TDBObject*>& aObjects) { CopyNutTStdList(aObjects); });
        FNutTStdHost->layout()->addWidget(ffrmNutTStdSearch);
    }
    ffrmNutTStdSearch->SetMultipleCopy(aMultiple);
    PlacePanel(gplSelectNutTStd, size() - QSize(40, 40));
}

void TFrameNutTMbrCRUD::CopyNutTStd(TDBObject* aObject) {
    // Saved only with the next save.
    if (auto* standard = dynamic_cast<TNutTStd*>(aObject)) FVMNutTMbr->CopyFromNutTStd(standard);
    gplSelectNutTStd->hide();
    RefreshListState();
}

void TFrameNutTMbrCRUD::CopyNutTStdList(const QList<TDBObject*>& aObjects) {
    if (aObjects.isEmpty()) return;
    gplSelectNutTStd->hide();
    SetBusy(true);
    QPointer<TFrameNutTMbrCRUD> self(this);
    FVMNutTMbr->CopyFromNutTStdAndSave(
        aObjects,
        [self](const QString& aError) {
            if (!self) return;
            if (!aError.isEmpty()) self->ShowBaseErrorMessage(aError);
            self->Finished();
        },
        [self](const QString& aError) {
            if (!self) return;
            self->ShowBaseErrorMessage(aError);
            self->Finished();
        });
}

void TFrameNutTMbrCRUD::NutrioPicked(TDBObject* aObject) {
    const auto picked = NutritionTips::PickedNutrio(aObject);
    if (!picked || picked->Id <= 0) return;
    FVMNutTMbr->SetNutrio(picked->Id, picked->Name);
    ffrmSmallSearchNutrio.Button->EndSearch();
    RefreshListState();
}

void TFrameNutTMbrCRUD::SaveNutTMbr() {
    if (!FVMNutTMbr->Current()) return;
    const QString refusal = FVMNutTMbr->SaveRefusal();
    if (!refusal.isEmpty()) {
        // Nothing is sent and the state stays.
        ShowBaseInfoMessage(refusal);
        return;
    }
    SetBusy(true);
    QPointer<TFrameNutTMbrCRUD> self(this);
    const qint64 id = FVMNutTMbr->Current()->Id();
    // A recommendation changed elsewhere meanwhile: the member's read again, as a cancel does.
    auto refused = [self, id](const QString& aText) {
        if (RefusedSave::Answer(id, aText, [self](const QString& aShown) { self->ShowBaseErrorMessage(aShown); },
                                [self] { self->CancelChanges(); }) == RefusedSave::TAfter::KeepEdits)
            self->Finished();
    };
    FVMNutTMbr->SaveUpdate(
        [self, refused](bool aSuccess, const QString& aMessage) {
            if (!self) return;
            if (aSuccess) self->Finished();
            else refused(aMessage);
        },
        [self, refused](const QString& aError) {
            if (self) refused(aError);
        });
}

void TFrameNutTMbrCRUD::CancelChanges() {
    SetBusy(true);
    QPointer<TFrameNutTMbrCRUD> self(this);
    FVMNutTMbr->CancelChanges([self](const QString& aError) {
        if (!self) return;
        if (!aError.isEmpty()) self->ShowBaseErrorMessage(aError);
        self->Update(TStateObj::Unchanged);
        self->Finished();
    });
}

void TFrameNutTMbrCRUD::AskDelete() {
    pppNutTMbrOptions->hide();
    if (!FVMNutTMbr->Current() || FStateObj != TStateObj::Unchanged) return;
    QPointer<TFrameNutTMbrCRUD> self(this);
    ShowQuestion(TMyDialogType::mdtYesNoDelete, QStringLiteral("Remover recomendação?"),
                 QStringLiteral("Quer mesmo remover a recomendação?\r\nAtenção: esta operação é irreversível."),
                 QStringLiteral("Sim, remover recomendação"), QStringLiteral("Não, manter recomendação"), [self] {
                     if (self) self->DeleteNutTMbr();
                 });
}

void TFrameNutTMbrCRUD::DeleteNutTMbr() {
    SetBusy(true);
    QPointer<TFrameNutTMbrCRUD> self(this);
    FVMNutTMbr->Delete(
        [self](bool aSuccess, const QString& aMessage) {
            if (!self) return;
            if (!aSuccess) self->ShowBaseErrorMessage(aMessage);
            self->Finished();
        },
        [self](const QString& aError) {
            if (!self) return;
            self->ShowBaseErrorMessage(aError);
            self->Update(TStateObj::Unchanged);
            self->Finished();
        });
}

void TFrameNutTMbrCRUD::AskEmail() {
    if (FVMNutTMbr->MemberEmail().isEmpty()) {
        ShowBaseInfoMessage(TViewModelNutTMbrCRUD::NoEmail);
        return;
    }
    QPointer<TFrameNutTMbrCRUD> self(this);
    ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Enviar eMail?"),
                 QStringLiteral("Será enviado um eMail para: %1\r\nPretende continuar?").arg(FVMNutTMbr->MemberEmail()),
                 QStringLiteral("Sim, enviar eMail"), QStringLiteral("Não, voltar ao formulário"), [self] {
                     if (self) self->Print(true);
                 });
}

void TFrameNutTMbrCRUD::Print(bool aSendByEmail) {
    pppPrintOptions->hide();
    const TNutTMbr* current = FVMNutTMbr->Current();
    const qint64 id = current ? current->Id() : 0;
    QPointer<TFrameNutTMbrCRUD> self(this);
    FVMNutTMbr->PrintNutTMbr(
        id, rdbA5->isChecked(), aSendByEmail,
        [self](const TViewModelNutTMbrCRUD::TPrinted& aPrinted) {
            if (!self) return;
            if (aPrinted.File && self->FReportPreview) self->FReportPreview(aPrinted.File);
            if (aPrinted.Emailed) self->ShowBaseInfoMessage(TViewModelNutTMbrCRUD::EmailSent);
            emit self->OperationFinished();
        },
        [self](const QString& aError) {
            if (!self) return;
            self->ShowBaseErrorMessage(aError);
            emit self->OperationFinished();
        });
}
