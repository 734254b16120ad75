#include "Frame.EntProV2.h"
#include "ViewModel.Member.CRUD.h"

#include "DB.Schema.h"
#include "Ent_ProDecor.h"
#include "Frame.MyDialog.h"
#include "Frame.PerProdWizard.SearchV2.h"
#include "Plans.Widgets.h"
#include "Ui.GlyphButton.h"
#include "Sys.VarPermissions.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.EntProV2.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr quint16 kPlansRole = 51;
const QString kNoPlansRole = QStringLiteral("Utilizador sem permissões para esta operação.");
}  // namespace

TFrameEntProV2::TFrameEntProV2(QWidget* aOwner, iObserver* aObserver, TOverlayPopup* aContainer, QWidget* aParent)
    : TfrFrame(aOwner),
      lbEntPro(new QListWidget(this)),
      btnAdd(new QPushButton(QStringLiteral("Adicionar Plano"), this)),
      btnAddOptions(PlansUi::Glyph(TImageListId::HeaderMenu, "DropDown", this, "btnAddOptions")),
      pppAddOptions(new QWidget(this)),
      lbiAddPack(new QPushButton(QStringLiteral("Adicionar Pack"), pppAddOptions)),
      FiObserver(aObserver),
      FContainer(aContainer),
      FParent(aParent) {
    setObjectName(QStringLiteral("frmEntProV2"));
    lbEntPro->setObjectName(QStringLiteral("lbEntPro"));
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    pppAddOptions->setObjectName(QStringLiteral("pppAddOptions"));
    lbiAddPack->setObjectName(QStringLiteral("lbiAddPack"));

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 8, 0, 8);
    auto* title = new QLabel(QStringLiteral("Planos"), this);
    QFont f = title->font();
    f.setBold(true);
    f.setPointSize(13);
    title->setFont(f);
    v->addWidget(title);
    lbEntPro->setMinimumHeight(160);
    lbEntPro->setSelectionMode(QAbstractItemView::NoSelection);
    v->addWidget(lbEntPro);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(0);
    btnAdd->setMinimumWidth(160);
    btnAdd->setFixedHeight(36);
    btnAddOptions->setFixedSize(36, 36);
    btnAdd->setCursor(Qt::PointingHandCursor);
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnAddOptions);
    buttons->addStretch(1);
    v->addLayout(buttons);
    auto* pop = new QVBoxLayout(pppAddOptions);
    pop->setContentsMargins(0, 0, 0, 0);
    pop->addWidget(lbiAddPack);
    lbiAddPack->setFixedHeight(36);
    v->addWidget(pppAddOptions, 0, Qt::AlignLeft);
    pppAddOptions->hide();

    auto* wizardParent = FParent ? FParent : this;
    FWizard = new TFramePerProdWizardSearchV2(
        wizardParent, [this](const TDBList<TEnt_Pro>* aList) { SelectPerprod(aList); }, [this] { HideWizard(); }, {}, {}, {}, nullptr);
    if (FParent) {
        if (!FParent->layout()) {
            auto* l = new QVBoxLayout(FParent);
            l->setContentsMargins(0, 0, 0, 0);
        }
        FParent->layout()->addWidget(FWizard);
    } else {
        FWizard->hide();
    }

    FVMEntPro = new TViewModelEntProV2(this);
    FVMEntPro->SetObserver(this);

    connect(btnAdd, &QAbstractButton::clicked, this, &TFrameEntProV2::btnAddClick);
    PopupRule::Follow(pppAddOptions, btnAddOptions);
    connect(btnAddOptions, &QAbstractButton::clicked, this, [this] { pppAddOptions->setVisible(!pppAddOptions->isVisible()); });
    connect(lbiAddPack, &QAbstractButton::clicked, this, &TFrameEntProV2::lbiAddPackClick);
}

TFrameEntProV2::~TFrameEntProV2() = default;

void TFrameEntProV2::SetMemberViewModel(TViewModelMemberCRUD* aMember) { FMember = aMember; }

const TDBList<TEnt_Pro>* TFrameEntProV2::EntProListNewMember() const { return FVMEntPro->Ent_ProList(); }

void TFrameEntProV2::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    pppAddOptions->hide();
    HideWizard();
}

void TFrameEntProV2::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}

void TFrameEntProV2::btnAddClick() { OpenWizard(false); }

void TFrameEntProV2::lbiAddPackClick() {
    pppAddOptions->hide();
    OpenWizard(true);
}

void TFrameEntProV2::OpenWizard(bool aPack) {
    if (!TSysVarPermissions::HasRolesUIPermission(kPlansRole)) {
        ShowBaseInfoMessage(kNoPlansRole);
        return;
    }
    if (aPack) FWizard->ConfigForInsertByPack();
    else FWizard->ConfigForInsertPerProd();
    if (FContainer) {
        FContainer->Open();
        FContainer->raise();
    }
    const TMember* member = FMember ? FMember->Member() : nullptr;
    FWizard->LoadWizardData(0, member && member->ClubId() ? qint32(member->ClubId()->Id()) : 0);
}

void TFrameEntProV2::HideWizard() {
    if (FContainer) FContainer->Close();
}

void TFrameEntProV2::SelectPerprod(const TDBList<TEnt_Pro>* aList) {
    HideWizard();
    if (!aList) return;
    // The wizard's records live until its next load: copied now.
    for (const TEnt_Pro* r : *aList) FVMEntPro->AddNewEntProToList(r);
    FVMEntPro->ReloadEntPro();
    FillList();
}

void TFrameEntProV2::FillList() {
    lbEntPro->clear();
    const auto& rows = FVMEntPro->Ent_ProDecorList();
    for (int i = 0; i < int(rows.size()); ++i) {
        const TEnt_ProDecor* d = rows[size_t(i)];
        auto* item = new QListWidgetItem(lbEntPro);
        auto* cell = new QWidget(lbEntPro);
        cell->setObjectName(QStringLiteral("rowEntPro%1").arg(i));
        auto* h = new QHBoxLayout(cell);
        h->setContentsMargins(8, 2, 8, 2);
        auto* texts = new QVBoxLayout();
        texts->setSpacing(0);
        auto* name = new QLabel(d->Description(), cell);
        name->setObjectName(QStringLiteral("lblDescription"));
        QFont f = name->font();
        f.setBold(true);
        name->setFont(f);
        auto* detail = new QLabel(d->DetailForBinding(), cell);
        detail->setObjectName(QStringLiteral("lblDetail"));
        texts->addWidget(name);
        texts->addWidget(detail);
        h->addLayout(texts, 1);
        auto* remove = new QPushButton(QStringLiteral("Remover"), cell);
        remove->setObjectName(QStringLiteral("rcremovestyle"));
        remove->setProperty("role", QStringLiteral("remove"));
        remove->setCursor(Qt::PointingHandCursor);
        h->addWidget(remove);
        connect(remove, &QAbstractButton::clicked, this, [this, item] { RemoveClick(lbEntPro->row(item)); });
        item->setSizeHint(QSize(0, 52));
        lbEntPro->setItemWidget(item, cell);
    }
}

void TFrameEntProV2::RemoveClick(int aIndex) {
    if (!TSysVarPermissions::HasRolesUIPermission(kPlansRole)) {
        ShowBaseInfoMessage(kNoPlansRole);
        return;
    }
    FSelectedItem = aIndex;
    ShowQuestion(TMyDialogType::mdtYesNoDelete, QStringLiteral("Remover plano?"),
                 QStringLiteral("Pretente remover o plano da lista a associar ao cliente?"), QStringLiteral("Sim, remover plano"),
                 QStringLiteral("Não, voltar ao formulário"),
                 [this] {
                     if (FVMEntPro->DeteleEntProToList(FSelectedItem)) delete lbEntPro->takeItem(FSelectedItem);
                     FSelectedItem = -1;
                 },
                 {}, 160);
}
