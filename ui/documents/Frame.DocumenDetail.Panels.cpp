/*
 * Builds two panels that lie over the document detail, one to cancel a document with a reason and
 * one to choose its three staff members. Neither does the final work itself: confirming, saving
 * and closing go to callbacks given to the constructors. In the staff panel a button opens a
 * lookup popup, the pick returns through SearchObject into the view model, and StaffChanged brings
 * the captions up to date. Reset prepares a panel for another showing, since text and button
 * states otherwise stay from the last one.
 */
#include "Frame.DocumenDetail.Panels.h"
#include "Ui.PopupRule.h"

#include "DB.Schema.Views.h"
#include "Frame.SmallSearchForPopup.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.Style.h"
#include "ViewModel.DocumenDetail.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* DocDetailPanelButton(const QString& aName, const QString& aText, QWidget* aParent) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(aName);
    b->setMinimumHeight(34);
    return b;
}

// The panel lies over other widgets, and a plain child widget paints no background. Without the
// fill the detail would show through.
void DocDetailPanelLook(QWidget* aPanel) {
    aPanel->setAutoFillBackground(true);
    QPalette pal = aPanel->palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    aPanel->setPalette(pal);
}

// Returns the title row for the caller to add to its layout, and hands the close button back
// through aClose. The caller still has to connect its click.
QHBoxLayout* DocDetailPanelTitle(const QString& aText, QWidget* aParent, QPushButton*& aClose) {
    auto* row = new QHBoxLayout;
    auto* title = new QLabel(aText, aParent);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    aClose = DocDetailPanelButton(QStringLiteral("btnClose"), QStringLiteral("✕"), aParent);
    row->addWidget(title, 1);
    row->addWidget(aClose);
    // The panel is shown over the detail: Escape presses its close button.
    PopupRule::FollowCloseButton(aParent, aClose);
    return row;
}

}  // namespace

TFrameDocumenCancel::TFrameDocumenCancel(QWidget* aParent, std::function<void(const QString&)> aConfirm, std::function<void()> aClose)
    : TfrFrame(aParent) {
    setObjectName(QStringLiteral("TFrameDocumenCancel"));
    DocDetailPanelLook(this);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(DocDetailPanelTitle(QStringLiteral("ANULAR DOCUMENTO"), this, btnClose));
    // Replaces the name btnClose set by DocDetailPanelTitle with one of this panel's own.
    btnClose->setObjectName(QStringLiteral("btnCancelCancelDocumen"));
    lay->addWidget(new QLabel(QStringLiteral("Insira o motivo pelo qual está a realizar esta operação"), this));
    edtReason = new QLineEdit(this);
    edtReason->setObjectName(QStringLiteral("edtReason"));
    // QLineEdit holds typed and pasted text to this length, so aConfirm gets 50 characters at
    // most.
    edtReason->setMaxLength(50);
    lay->addWidget(edtReason);
    btnConfirm = DocDetailPanelButton(QStringLiteral("btnConfirmCancelDocumen"), QStringLiteral("Anular"), this);
    btnConfirm->setProperty("role", QStringLiteral("remove"));
    TAppStyle::SetTextColor(btnConfirm, QColor(0xC7, 0x00, 0x39));
    lay->addWidget(btnConfirm);
    lay->addStretch(1);
    // The callback is captured by copy because the constructor's parameter is gone when the click
    // comes. The reason is read at the click and passed as typed, so an empty one reaches aConfirm
    // too.
    connect(btnConfirm, &QPushButton::clicked, this, [this, aConfirm] { aConfirm(edtReason->text()); });
    connect(btnClose, &QPushButton::clicked, this, [aClose] { aClose(); });
}

void TFrameDocumenCancel::Reset() { edtReason->clear(); }

QString TFrameDocumenCancel::Reason() const { return edtReason->text(); }

TFrameDocumenStaff::TFrameDocumenStaff(QWidget* aParent, TViewModelDocumenDetail* aViewModel, std::function<void()> aSave,
                                       std::function<void()> aClose)
    : TfrFrame(aParent), FViewModel(aViewModel) {
    setObjectName(QStringLiteral("TFrameDocumenStaff"));
    DocDetailPanelLook(this);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(DocDetailPanelTitle(QStringLiteral("Associar Colaboradores"), this, btnClose));
    lay->addWidget(new QLabel(QStringLiteral("A fatura ficará com os seguintes colaboradores associados:"), this));
    auto* info = new QLabel(this);
    info->setWordWrap(true);
    info->setTextFormat(Qt::RichText);
    info->setText(QStringLiteral("Os colaboradores apresentados são os que estão definidos nas fichas de cliente mas podem ser alterados para esta "
                                 "fatura.<br><span> </span><br>Desta forma, a fatura fica associada a estes colaboradores que servirá para uma "
                                 "análise de <b>Vendas por Colaborador</b>.<br>Esta análise pode ser consultada no <b>Dashboard de Vendas</b>."));
    lay->addWidget(info);
    // The three arrays and the members FButtons, FPopups and FLookups share one index. The slot
    // constants must therefore run from 0 to 2 in this order: a new slot needs an entry in each
    // array.
    const char* const captions[] = {"Comercial", "Professor", "Nutricionista"};
    const char* const names[] = {"btnSaleMan", "btnTrainer", "btnNutrio"};
    const char* const classes[] = {"TSaleManView", "TTrainerView", "TNutrioView"};
    for (int k = kSaleMan; k <= kNutrio; ++k) {
        lay->addWidget(new QLabel(QString::fromUtf8(captions[k]), this));
        FButtons[k] = DocDetailPanelButton(QString::fromLatin1(names[k]), QString(), this);
        lay->addWidget(FButtons[k]);
        FPopups[k] = new TAnchoredPopup(this);
        // The lookup lives in its popup's body but reports picks to this panel, whose SearchObject
        // finds the slot from the class of the row.
        FLookups[k] = new TFrameSmallSearchForPopup(FPopups[k]->Body(), this, QStringLiteral("Name"), false, QString(), false, true, QString(),
                                                    TViewModelDocumenDetail::kNone);
        FLookups[k]->SetClassName(QString::fromLatin1(classes[k]));
        auto* body = new QVBoxLayout(FPopups[k]->Body());
        body->setContentsMargins(0, 0, 0, 0);
        body->addWidget(FLookups[k]);
        // k is captured by value, so each button keeps its own slot after the loop has moved on.
        connect(FButtons[k], &QPushButton::clicked, this, [this, k] { OpenSearch(k); });
    }
    btnSave = DocDetailPanelButton(QStringLiteral("btnSave"), QStringLiteral("Guardar"), this);
    lay->addWidget(btnSave);
    lay->addStretch(1);
    connect(btnSave, &QPushButton::clicked, this, [aSave] { aSave(); });
    connect(btnClose, &QPushButton::clicked, this, [aClose] { aClose(); });
    // Captions follow the view model and not the pick itself, so a change made elsewhere through
    // the same view model shows here too.
    connect(FViewModel, &TViewModelDocumenDetail::StaffChanged, this, &TFrameDocumenStaff::RefreshCaptions);
}

TFrameDocumenStaff::~TFrameDocumenStaff() = default;

// Loads first, as the captions are read from the view model. Save starts disabled and is enabled
// by the first pick.
void TFrameDocumenStaff::Reset() {
    FViewModel->LoadInvItemEntity();
    RefreshCaptions();
    btnSave->setEnabled(false);
}

void TFrameDocumenStaff::RefreshCaptions() {
    FButtons[kSaleMan]->setText(FViewModel->SaleMan().Description);
    FButtons[kTrainer]->setText(FViewModel->Trainer().Description);
    FButtons[kNutrio]->setText(FViewModel->Nutrio().Description);
}

void TFrameDocumenStaff::OpenSearch(int aSlot) {
    // The button works as a switch: a click while its popup is open closes it and starts no new
    // search.
    if (FPopups[aSlot]->IsOpen()) {
        FPopups[aSlot]->Close();
        return;
    }
    // The lookup opens on the person now set. An id of 12 is passed on as 12, while 0 or a
    // negative id becomes kNone.
    const qint32 current = aSlot == kSaleMan ? FViewModel->GetSaleManId() : aSlot == kTrainer ? FViewModel->GetTrainerId() : FViewModel->GetNutrioId();
    FLookups[aSlot]->RefreshFrame(TSmallSearchType::ByMethod, true, current > 0 ? current : TViewModelDocumenDetail::kNone, -9999998);
    // The popup is as wide as its button at the moment of the click, so it follows a resized
    // panel.
    FPopups[aSlot]->Open(FButtons[aSlot], QSize(FButtons[aSlot]->width(), 220), TAnchoredPopup::TPlacement::Below);
}

// The row's class alone tells which slot was meant. A null row fails all three casts, leaves slot
// at -1 and changes nothing, as does a row of another class.
void TFrameDocumenStaff::SearchObject(TSearchedObject& aObject) {
    TDBObject* row = aObject.Object;
    int slot = -1;
    if (auto* s = dynamic_cast<TSaleManView*>(row)) {
        FViewModel->SetSaleMan(s->Id(), s->Name());
        slot = kSaleMan;
    } else if (auto* t = dynamic_cast<TTrainerView*>(row)) {
        FViewModel->SetTrainer(t->Id(), t->Name());
        slot = kTrainer;
    } else if (auto* n = dynamic_cast<TNutrioView*>(row)) {
        FViewModel->SetNutrio(n->Id(), n->Name());
        slot = kNutrio;
    }
    if (slot < 0) return;
    FPopups[slot]->Close();
    // Any accepted pick enables Save, even one that repeats the current person. Until then the
    // choice is only in the view model; btnSave hands over to aSave.
    btnSave->setEnabled(true);
}
