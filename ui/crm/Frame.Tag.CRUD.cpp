#include "Frame.Tag.CRUD.h"

#include "Crm.Widgets.h"
#include "DB.Schema.h"
#include "Frame.Color.h"
#include "Frame.ProspecSearchV2.h"
#include "Frame.TagNames.h"
#include "Record.RefusedSave.h"
#include "TagDecor.h"
#include "Ui.Widgets.h"
#include "ViewModel.Tag.CRUD.h"
#include "ViewModel.TagNames.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TFrameTagCRUD::TFrameTagCRUD(QWidget* aOwner, const TTag* aTag, iDestroyFrame* aDestroyFrame, std::function<void()> aTagSaved)
    : TfrFrame(aOwner), FVMTagCRUD(new TViewModelTagCRUD(this, this)), FDestroyFrame(aDestroyFrame), FTagSaved(std::move(aTagSaved)) {
    WatchTasks(&FVMTagCRUD->Tasks());
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(16, 12, 16, 12);
    lblTitle = CrmHeading(QStringLiteral("Nova etiqueta"), this);
    rows->addWidget(lblTitle);
    tcTag = new QTabWidget(this);
    rows->addWidget(tcTag, 1);
    auto* detail = new QWidget(tcTag);
    tcTag->addTab(detail, QStringLiteral("Detalhe"));
    auto* fields = new QVBoxLayout(detail);
    fields->setContentsMargins(20, 16, 20, 16);
    fields->setSpacing(6);
    fields->addWidget(CrmCaption(QStringLiteral("Nome da etiqueta"), detail));
    edtTagName = new QLineEdit(detail);
    edtTagName->setMaxLength(10);
    edtTagName->setMaximumWidth(320);
    fields->addWidget(edtTagName);
    fields->addSpacing(8);
    fields->addWidget(CrmCaption(QStringLiteral("Cor utilizada na etiqueta"), detail));
    auto* colourRow = new QHBoxLayout();
    btnColor = new TColorButton(detail);
    btnColor->SetRadius(4);
    btnColor->setFixedSize(120, 30);
    colourRow->addWidget(btnColor);
    FSampleHolder = new QWidget(detail);
    FSampleHolder->setFixedSize(140, 30);
    colourRow->addWidget(FSampleHolder);
    colourRow->addStretch(1);
    fields->addLayout(colourRow);
    fields->addSpacing(8);
    chkShowOnAccess = new QCheckBox(QStringLiteral("Esta etiqueta é visível no controlo de acessos"), detail);
    fields->addWidget(chkShowOnAccess);
    fields->addStretch(1);
    auto* bottom = new QHBoxLayout();
    bottom->addStretch(1);
    btnSave = new QPushButton(QStringLiteral("Guardar"), this);
    bottom->addWidget(btnSave);
    rows->addLayout(bottom);

    pppColor = new TProspecOverlay(this, 360, 420);
    auto* colourFill = new QVBoxLayout(pppColor->Panel());
    colourFill->setContentsMargins(0, 0, 0, 0);
    frmColor = new TFrameColor(pppColor->Panel(), this);
    colourFill->addWidget(frmColor);

    connect(edtTagName, &QLineEdit::textEdited, this, [this](const QString& aText) {
        if (auto* d = FVMTagCRUD->TagDecor()) d->SetTagName(aText);
        RestyleSample();
    });
    connect(chkShowOnAccess, &QCheckBox::toggled, this, [this](bool aOn) {
        if (FShowing) return;
        if (auto* d = FVMTagCRUD->TagDecor()) d->SetShowOnAccessChecked(aOn);
    });
    connect(btnColor, &QAbstractButton::clicked, this, &TFrameTagCRUD::btnColorClick);
    connect(btnSave, &QPushButton::clicked, this, &TFrameTagCRUD::SaveOption);
    connect(FVMTagCRUD, &TViewModelTagCRUD::TagChanged, this, &TFrameTagCRUD::ShowTag);

    if (!aTag || aTag->Id() == 0) {
        FVMTagCRUD->NewTag();
        Update(TStateObj::New);
        edtTagName->setFocus();
    } else {
        FVMTagCRUD->SetTag(aTag);
        lblTitle->setText(aTag->TagName());
        Update(TStateObj::Unchanged);
        ReadTag(aTag->Id());
    }
}

void TFrameTagCRUD::ReadTag(qint64 aId) {
    QPointer<TFrameTagCRUD> self(this);
    FVMTagCRUD->GetTagID(
        aId, [self] { if (self) self->Update(TStateObj::Unchanged); },
        [self](const QString& aText) { if (self) self->ShowBaseErrorMessage(aText); });
}

void TFrameTagCRUD::AnswerRefusedSave(const QString& aText, const std::function<void(const QString&)>& aShow) {
    const TTagDecor* d = FVMTagCRUD->TagDecor();
    RefusedSave::AnswerAndRead(d ? d->Id() : 0, aText, aShow, btnSave, [this](qint64 aId) { ReadTag(aId); });
}

void TFrameTagCRUD::ShowTag() {
    TTagDecor* d = FVMTagCRUD->TagDecor();
    if (!d) return;
    FShowing = true;
    edtTagName->setText(d->TagName());
    chkShowOnAccess->setChecked(d->ShowOnAccessChecked());
    if (d->Id() != 0) lblTitle->setText(d->TagName());
    FShowing = false;
    RestyleSample();
}

void TFrameTagCRUD::RestyleSample() {
    TTagDecor* d = FVMTagCRUD->TagDecor();
    const QColor c = d ? d->DisplayColor() : QColor();
    btnColor->SetColors(c, QColor(0xC8, 0xCC, 0xD0), Qt::transparent);
    delete rcSample;
    rcSample = new TTagChip(QStringLiteral("EXEMPLO"), TagText::ColorText(c), false, FSampleHolder);
    rcSample->move(0, 3);
    rcSample->show();
}

void TFrameTagCRUD::Update(TStateObj aStateObj) {
    if (FShowing) return;
    SetHasUserChanges(aStateObj != TStateObj::Unchanged);
    btnSave->setEnabled(HasUserChanges());
}

void TFrameTagCRUD::btnColorClick() {
    if (pppColor->isVisible()) {
        pppColor->hide();
        return;
    }
    if (TTagDecor* d = FVMTagCRUD->TagDecor()) frmColor->SetColorValue(d->DisplayColor());
    pppColor->ShowOnTop();
}

void TFrameTagCRUD::UpdateColor(const QString& aColor) {
    QColor c;
    if (TTagDecor* d = FVMTagCRUD->TagDecor()) {
        d->SetDisplayColorText(TagText::ParseColor(aColor, c) ? TagText::ColorText(c) : aColor);
    }
    RestyleSample();
    pppColor->hide();
}

void TFrameTagCRUD::CloseColor() { pppColor->hide(); }

void TFrameTagCRUD::SaveOption() {
    setEnabled(false);
    QPointer<TFrameTagCRUD> self(this);
    FVMTagCRUD->SaveUpdateAndReload(
        [self](bool aSuccess, const QString& aMessage) {
            if (!self) return;
            self->setEnabled(true);
            if (!aSuccess) {
                self->AnswerRefusedSave(aMessage, [self](const QString& aText) { self->ShowBaseInfoMessage(aText); });
                return;
            }
            self->Update(TStateObj::Unchanged);
            self->ShowBaseSaveOk();
            if (self->FTagSaved) self->FTagSaved();
        },
        [self](const QString& aText) {
            if (!self) return;
            self->setEnabled(true);
            self->AnswerRefusedSave(aText, [self](const QString& aShown) { self->ShowBaseErrorMessage(aShown); });
        });
}

void TFrameTagCRUD::CloseFrame() {
    FVMTagCRUD->Tasks().Cancel(QStringLiteral("load"));
    FVMTagCRUD->Tasks().Cancel(QStringLiteral("save"));
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}
