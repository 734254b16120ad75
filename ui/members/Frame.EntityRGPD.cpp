/*
 * Edits two consents and a note directly on the entity held by an inner entity view model. The
 * constructor builds the controls and binds them once; after that RefreshFrame or ShowMember only
 * swaps the entity underneath. Changes travel from the view model to this frame's Update and from
 * there to the host's observer, if one is set. The two init methods only take parts away, so a
 * host calls the one it needs once, after creation.
 */
#include "Frame.EntityRGPD.h"

#include "EntityDecor.h"
#include "Sys.BindSource.h"
#include "ViewModel.Entity.h"
#include "ViewModel.Member.CRUD.h"

#include "DB.Schema.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel* Heading(const QString& aText, QWidget* aParent) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    f.setPixelSize(16);
    f.setBold(true);
    l->setFont(f);
    l->setFixedHeight(48);
    return l;
}

// A consent shows checked for any stored value but 0 (or none) and is
// stored as 1 or 0, never as null once touched.
TBindSource::TCustomBinding ConsentBinding(QCheckBox* aCheck) {
    // Reading and writing are not symmetric: a stored 2 or 1 shows checked, null converts to 0 and
    // shows unchecked, and a click writes back only 1 or 0. An untouched null is therefore not
    // turned into 0 just by being displayed.
    return {QMetaType::fromType<int>(), [aCheck](const QVariant& v) { aCheck->setChecked(v.toInt() != 0); },
            [aCheck] { return QVariant(aCheck->isChecked() ? 1 : 0); }};
}

}  // namespace

TFrameEntityRGPD::TFrameEntityRGPD(QWidget* aParent) : TfrFrame(aParent), FViewModel(new TViewModelEntity(this)) {
    // The frame puts itself between the view model and the host, so the host can be set or
    // replaced later without touching the view model.
    FViewModel->SetObserver(this);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(12, 0, 12, 0);
    rows->setSpacing(0);
    rows->addWidget(Heading(QStringLiteral("Informações adicionais"), this));
    FNote = new QPlainTextEdit(this);
    FNote->setObjectName(QStringLiteral("mmNote"));
    FNote->setFixedHeight(128);
    rows->addWidget(FNote);

    FConsents = new QWidget(this);
    FConsents->setObjectName(QStringLiteral("lytConsents"));
    auto* consents = new QVBoxLayout(FConsents);
    consents->setContentsMargins(0, 0, 0, 0);
    consents->setSpacing(0);
    consents->addWidget(Heading(QStringLiteral("Tratamento de dados"), FConsents));
    auto* dataRow = new QHBoxLayout;
    FDataProcessing = new QCheckBox(QStringLiteral("Aceita os Termos e Condições do Clube"), FConsents);
    FDataProcessing->setObjectName(QStringLiteral("chkDataProcessingAuth"));
    FDataProcessing->setFixedHeight(32);
    dataRow->addWidget(FDataProcessing);
    auto* required = new QLabel(QStringLiteral("*"), FConsents);
    required->setStyleSheet(QStringLiteral("color: #d9534f"));
    dataRow->addWidget(required);
    FHint = new QToolButton(FConsents);
    FHint->setObjectName(QStringLiteral("btnHint"));
    FHint->setText(QStringLiteral("?"));
    FHint->setToolTip(HintText);
    dataRow->addWidget(FHint);
    dataRow->addStretch(1);
    consents->addLayout(dataRow);
    FHintText = new QLabel(HintText, FConsents);
    FHintText->setObjectName(QStringLiteral("pppHint"));
    FHintText->setWordWrap(true);
    FHintText->setFrameShape(QFrame::StyledPanel);
    FHintText->hide();
    consents->addWidget(FHintText);
    FMarketing = new QCheckBox(QStringLiteral("Autoriza comunicações de marketing do Clube"), FConsents);
    FMarketing->setObjectName(QStringLiteral("chkMarketingPromotionsAuth"));
    FMarketing->setFixedHeight(32);
    consents->addWidget(FMarketing);
    rows->addWidget(FConsents);
    rows->addStretch(1);
    connect(FHint, &QToolButton::clicked, this, [this] { FHintText->setVisible(!FHintText->isVisible()); });
    Bind();
}

TFrameEntityRGPD::~TFrameEntityRGPD() {
    // The wrapper goes with the view model; nobody is told any more.
    FObserver = nullptr;
}

// The flag keeps a repeated call from binding the same controls twice.
void TFrameEntityRGPD::Bind() {
    if (FBound) return;
    FBound = true;
    TBindSource* source = FViewModel->pbsEntityDecor();
    // The clicked signal is used because Qt emits it for user clicks but not for setChecked.
    // Showing another entity therefore does not count as an edit.
    source->BindCustom(FDataProcessing, "DataProcessingAuth", ConsentBinding(FDataProcessing), &QCheckBox::clicked);
    source->BindCustom(FMarketing, "MarketingPromotionsAuth", ConsentBinding(FMarketing), &QCheckBox::clicked);
    source->Bind(FNote, "Note");
}

// Passing false leaves the controls as they were built; it does not bring back what an earlier
// call with true has hidden.
void TFrameEntityRGPD::InitFrame(iObserver* aObserver, bool aShowOnlyDataProssessingAuth) {
    SetObserver(aObserver);
    if (aShowOnlyDataProssessingAuth) {
        FMarketing->hide();
        FHint->hide();
        FDataProcessing->setText(QStringLiteral("Autoriza o tratamento de dados pessoais"));
    }
}

void TFrameEntityRGPD::InitFrameForProspec(iObserver* aObserver, bool aHideTreatmentData) {
    SetObserver(aObserver);
    if (aHideTreatmentData) {
        FConsents->hide();
        // The heading takes 48 pixels and the notes 128, together 176 with no vertical margins or
        // spacing; the remaining 2 go to the stretch at the bottom.
        setFixedHeight(178);
    }
}

void TFrameEntityRGPD::SetObserver(iObserver* aObserver) { FObserver = aObserver; }

void TFrameEntityRGPD::RefreshFrame(TEntity* aEntity) { FViewModel->SetEntity(aEntity); }

void TFrameEntityRGPD::SetMemberViewModel(TViewModelMemberCRUD* aViewModel) { FMemberViewModel = aViewModel; }

// Without a member view model the entity is set to null, so the frame lets go of the previous
// member instead of keeping it on screen under another one.
void TFrameEntityRGPD::ShowMember() { RefreshFrame(FMemberViewModel ? FMemberViewModel->Member() : nullptr); }

void TFrameEntityRGPD::Update(TStateObj aStateObj) {
    if (FObserver) FObserver->Update(aStateObj);
}
