#include "Frame.EntDocDiscounV2.h"

#include "DB.Client.Discoun.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "EntDocDecor.h"
#include "Frame.DiscGrpCRUD.h"
#include "Frame.MemberSearch.h"
#include "Members.Layout.h"
#include "Members.Widgets.h"
#include "Sys.FormatSettings.h"
#include "Ui.Widgets.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QUuid>
#include <QVBoxLayout>

namespace {

const QString kIndividualInfo = QStringLiteral(
    "<p style=\"color: #8B8B8B;\">O desconto será aplicado automaticamente<b> às quotas deste cliente.</b><br><span> </span><br>Se "
    "necessário, confirme que, na configuração de cada plano, a opção<br>“<b>Aplicar descontos recorrentes, quando disponível” está "
    "ativa</b>.<br><span> </span><br>Caso não pretenda aplicar o desconto a determinados planos, basta<br>desativar essa opção na "
    "respetiva configuração de cada plano.</p>");
const QString kGroupWarning = QStringLiteral(
    "<p style=\"color: #C70039;\">O desconto será aplicado automaticamente, <b>a todos os clientes do<br>grupo</b>, assim que o número "
    "de ativos exigido for preenchido.</p>");
const QString kJoinText = QStringLiteral(
    "<p>Para adicionar este cliente a um grupo já existente, <b>pesquise e selecione um membro do grupo.</b>\n\nEste cliente será "
    "adicionado automáticamente ao grupo.</p>");

QLabel* DiscounV2Html(const QString& aName, const QString& aText, QWidget* aParent) {
    auto* l = new QLabel(aText, aParent);
    l->setObjectName(aName);
    l->setTextFormat(Qt::RichText);
    l->setWordWrap(true);
    return l;
}

TOverlayPopup* DiscounV2Panel(QWidget* aHost, const QString& aName, const QString& aTitle, const QSize& aSize, QVBoxLayout*& aBox,
                              QPushButton*& aClose) {
    auto* p = new TOverlayPopup(aHost, aSize, true);
    p->setObjectName(aName);
    aBox = new QVBoxLayout(p->Body());
    aBox->setContentsMargins(12, 8, 12, 8);
    auto* head = new QHBoxLayout;
    head->addWidget(MembersLayout::Title(aTitle, p->Body()), 1);
    aClose = new QPushButton(QStringLiteral("Fechar"), p->Body());
    aClose->setObjectName(aName + QStringLiteral("Close"));
    QObject::connect(aClose, &QPushButton::clicked, p, &TOverlayPopup::Close);
    head->addWidget(aClose);
    aBox->addLayout(head);
    p->Close();
    return p;
}

}  // namespace

TFrameEntDocDiscounV2::TFrameEntDocDiscounV2(QWidget* aParent, iObserver* aObserver, TDoAfterSaveDiscGrp aDoAfterSaveDiscGrp,
                                             TDoAfterAddDiscGrp aDoAfterAddDiscGrp, QWidget* aAdvancedSearchParent)
    : TfrFrame(aParent),
      FVMEntDocV2(new TViewModelEntDocV2(this)),
      FDoAfterSaveDiscGrp(std::move(aDoAfterSaveDiscGrp)),
      FDoAfterAddDiscGrp(std::move(aDoAfterAddDiscGrp)),
      FAdvancedSearchParent(aAdvancedSearchParent) {
    setObjectName(QStringLiteral("TFrameEntDocDiscounV2"));
    MembersLayout::PaintFrame(this);
    FVMEntDocV2->SetObserver(aObserver);
    WatchTasks(&FVMEntDocV2->Tasks());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 8, 16, 8);
    root->setSpacing(4);
    root->addWidget(MembersLayout::Title(QStringLiteral("Desconto Recorrente"), this));
    root->addWidget(MembersLayout::Label(QStringLiteral("Pretende associar um desconto recorrente?"), this));
    rdbNone = new QRadioButton(QStringLiteral("Não associar qualquer desconto"), this);
    rdbNone->setObjectName(QStringLiteral("rdbNone"));
    rdbIndividual = new QRadioButton(QStringLiteral("Associar desconto individual (apenas para este cliente)"), this);
    rdbIndividual->setObjectName(QStringLiteral("rdbIndividual"));
    rdbGroup = new QRadioButton(QStringLiteral("Associar desconto em grupo (para um grupo de clientes)"), this);
    rdbGroup->setObjectName(QStringLiteral("rdbGroup"));
    FGroup = new QButtonGroup(this);
    FGroup->setObjectName(QUuid::createUuid().toString(QUuid::WithoutBraces));
    FGroup->addButton(rdbNone, 0);
    FGroup->addButton(rdbIndividual, 1);
    FGroup->addButton(rdbGroup, 2);
    rdbNone->setChecked(true);
    for (QRadioButton* r : {rdbNone, rdbIndividual, rdbGroup}) root->addWidget(r);
    connect(FGroup, &QButtonGroup::idToggled, this, [this](int aId, bool aOn) {
        if (aOn && !FShowing) RadioChanged(aId);
    });

    lytIndividual = new QWidget(this);
    lytIndividual->setObjectName(QStringLiteral("lytIndividual"));
    auto* individual = new QVBoxLayout(lytIndividual);
    individual->setContentsMargins(0, 4, 0, 4);
    individual->addWidget(MembersLayout::Label(QStringLiteral("Desconto individual recorrente"), lytIndividual));
    frmSmallSearchDiscount = new TLookupButton(QStringLiteral("frmSmallSearchDiscount"), this, lytIndividual);
    frmSmallSearchDiscount->SetLoad([] {
        auto client = std::make_shared<TDBClientDiscoun>();
        auto list = std::shared_ptr(client->GetAll2(true, true, 1));
        TLookupButton::TRows rows;
        rows.Owner = std::make_shared<std::pair<decltype(client), decltype(list)>>(client, list);
        if (list)
            for (TDiscoun* d : *list)
                rows.Rows << TLookupButton::TRow{
                    d->Id(),
                    QStringLiteral("%1 % - %2").arg(TFormatSettings::FormatFloat(QStringLiteral("0.00"), d->DiscountPerc()), d->Description()),
                    d};
        return rows;
    });
    connect(frmSmallSearchDiscount->btnObjctId(), &QPushButton::clicked, this, [this] {
        frmSmallSearchDiscount->StartSearch(FVMEntDocV2->EntDocDecor() ? FVMEntDocV2->EntDocDecor()->DiscounId() : 0);
    });
    frmSmallSearchDiscount->setMaximumWidth(420);
    individual->addWidget(frmSmallSearchDiscount);
    lblIndividualInfo = DiscounV2Html(QStringLiteral("lblIndividualInfo"), kIndividualInfo, lytIndividual);
    individual->addWidget(lblIndividualInfo);
    root->addWidget(lytIndividual);

    lytGroup = new QWidget(this);
    lytGroup->setObjectName(QStringLiteral("lytGroup"));
    auto* group = new QVBoxLayout(lytGroup);
    group->setContentsMargins(0, 4, 0, 4);
    lblDiscGrpDesc = DiscounV2Html(QStringLiteral("lblDiscGrpDesc"), QString(), lytGroup);
    lblMembers = DiscounV2Html(QStringLiteral("lblMembers"), MembersText.arg(0), lytGroup);
    group->addWidget(lblDiscGrpDesc);
    group->addWidget(lblMembers);
    auto* buttons = new QHBoxLayout;
    btnNewGroup = new QPushButton(QStringLiteral("Criar novo grupo"), lytGroup);
    btnNewGroup->setObjectName(QStringLiteral("btnNewGroup"));
    btnJoinGroup = new QPushButton(QStringLiteral("Associar a grupo existente"), lytGroup);
    btnJoinGroup->setObjectName(QStringLiteral("btnJoinGroup"));
    buttons->addWidget(btnNewGroup);
    buttons->addWidget(btnJoinGroup);
    buttons->addStretch(1);
    group->addLayout(buttons);
    btnManageGroup = new QPushButton(QStringLiteral("Gerir grupo/desconto"), lytGroup);
    btnManageGroup->setObjectName(QStringLiteral("btnManageGroup"));
    group->addWidget(btnManageGroup, 0, Qt::AlignLeft);
    lblWarning = DiscounV2Html(QStringLiteral("lblWarning"), kGroupWarning, lytGroup);
    group->addWidget(lblWarning);
    root->addWidget(lytGroup);
    root->addStretch(1);
    connect(btnNewGroup, &QPushButton::clicked, this, &TFrameEntDocDiscounV2::btnNewGroupClick);
    connect(btnJoinGroup, &QPushButton::clicked, this, &TFrameEntDocDiscounV2::btnJoinGroupClick);
    connect(btnManageGroup, &QPushButton::clicked, this, &TFrameEntDocDiscounV2::btnManageGroupClick);

    QWidget* host = aAdvancedSearchParent ? aAdvancedSearchParent : this;
    QVBoxLayout* box = nullptr;
    QPushButton* close = nullptr;
    gplJoin = DiscounV2Panel(host, QStringLiteral("gplJoinGroup"), QStringLiteral("Pesquisar cliente"), QSize(460, 240), box, close);
    box->addWidget(DiscounV2Html(QStringLiteral("lblJoinText"), kJoinText, gplJoin->Body()), 1);
    auto* search = new QPushButton(QStringLiteral("Pesquisar"), gplJoin->Body());
    search->setObjectName(QStringLiteral("btnSearchMember"));
    connect(search, &QPushButton::clicked, this, &TFrameEntDocDiscounV2::btnSearchMemberClick);
    box->addWidget(search, 0, Qt::AlignRight);
    gplSelectMember = DiscounV2Panel(host, QStringLiteral("gplSelectMember"), QStringLiteral("SELECIONE UM CLIENTE"), QSize(760, 520), box,
                                     close);
    close->setText(QStringLiteral("Cancelar"));
    connect(close, &QPushButton::clicked, this, [this] {
        if (frmMemberSearch) frmMemberSearch->SetFrameIsOpen(false);
    });
    gplDiscGrp = DiscounV2Panel(host, QStringLiteral("gplDiscGrp"), QStringLiteral("Desconto em Grupo"), QSize(560, 520), box, close);
    ShowState();
}

TFrameEntDocDiscounV2::~TFrameEntDocDiscounV2() {
    delete frmDiscGrpCRUD;
    delete gplJoin;
    delete gplSelectMember;
    delete gplDiscGrp;
}

void TFrameEntDocDiscounV2::RefreshFrame(TEntDoc* aEntDoc) {
    FVMEntDocV2->SetEntDoc(aEntDoc);
    FVMEntDocV2->RefreshBinding();
    FVMEntDocV2->SetStateObj(TStateObj::Unchanged);
    FDiscountChanged = false;
    ShowState();
    LoadCount();
}

void TFrameEntDocDiscounV2::LoadCount() {
    if (!FVMEntDocV2->EntDoc()) return;
    FVMEntDocV2->GetCountMembersDiscGrp([this](int) { ShowMembers(); },
                                        [this](const QString& aError) { ShowBaseErrorMessage(aError); });
}

// Everything as the member's discount says.
void TFrameEntDocDiscounV2::ShowState() {
    const TEntDocDecor* w = FVMEntDocV2->EntDocDecor();
    const int state = w ? w->DiscountState() : 0;
    FShowing = true;
    FGroup->button(state)->setChecked(true);
    FShowing = false;
    lytIndividual->setVisible(state == 1);
    frmSmallSearchDiscount->setEnabled(state == 1);
    lytGroup->setVisible(state == 2);
    frmSmallSearchDiscount->btnObjctId()->setText(w && state == 1 ? w->DiscounDesc() : QString());
    const bool hasGroup = FVMEntDocV2->DiscGrpId() > 0;
    btnNewGroup->setVisible(!hasGroup);
    btnJoinGroup->setVisible(!hasGroup);
    btnManageGroup->setVisible(hasGroup);
    ShowMembers();
    setEnabled(w != nullptr);
}

void TFrameEntDocDiscounV2::ShowMembers() {
    const TEntDocDecor* w = FVMEntDocV2->EntDocDecor();
    lblDiscGrpDesc->setText(w ? w->DiscGrpDesc() : QString());
    const int count = FVMEntDocV2->MembersCount();
    lblMembers->setText(MembersText.arg(count));
    if (FVMEntDocV2->DiscGrpId() > 0) lblWarning->setVisible(TViewModelEntDocV2::BelowMinimum(count, FVMEntDocV2->GroupMinActiveMembers()));
}

void TFrameEntDocDiscounV2::RadioChanged(int aState) {
    switch (aState) {
    case 0: {
        const TEntDoc* e = FVMEntDocV2->EntDoc();
        if (e && (e->DiscounId() || e->DiscGrpId())) FVMEntDocV2->ClearAllDiscount();
        lytIndividual->hide();
        lytGroup->hide();
        break;
    }
    case 1:
        lytIndividual->show();
        frmSmallSearchDiscount->setEnabled(true);
        lytGroup->hide();
        break;
    case 2: {
        lytIndividual->hide();
        lytGroup->show();
        const bool hasGroup = FVMEntDocV2->DiscGrpId() > 0;
        btnNewGroup->setVisible(!hasGroup);
        btnJoinGroup->setVisible(!hasGroup);
        btnManageGroup->setVisible(hasGroup);
        ShowMembers();
        break;
    }
    default: break;
    }
}

void TFrameEntDocDiscounV2::SearchObject(TSearchedObject& aObject) {
    const auto* d = dynamic_cast<const TDiscoun*>(aObject.Object);
    if (!d) return;
    FVMEntDocV2->SetIndividualDiscoun(d);
    frmSmallSearchDiscount->EndSearch();
    FDiscountChanged = true;
    frmSmallSearchDiscount->btnObjctId()->setText(FVMEntDocV2->EntDocDecor()->DiscounDesc());
    ShowMembers();
}

void TFrameEntDocDiscounV2::CancelSearchObject() { frmSmallSearchDiscount->EndSearch(); }

void TFrameEntDocDiscounV2::Update(TStateObj aStateObj) { FVMEntDocV2->Update(aStateObj); }

// ---------------------------------------------------------------- joining a group

void TFrameEntDocDiscounV2::btnJoinGroupClick() {
    gplJoin->Open();
    gplJoin->raise();
}

void TFrameEntDocDiscounV2::btnSearchMemberClick() {
    if (FAdvancedSearchParent && !frmMemberSearch) {
        QPointer<TFrameEntDocDiscounV2> self(this);
        frmMemberSearch = new TFrameMemberSearch(
            gplSelectMember->Body(), nullptr, QStringLiteral("TMemberView"),
            [self](std::shared_ptr<TCustomView> aRow) {
                if (self) self->MemberPicked(std::move(aRow));
            },
            [self](const QString& aText) {
                if (!self) return;
                if (!aText.isEmpty()) MembersLayout::MessageHost(self)->ShowBaseInfoMessage(aText);
                else self->gplSelectMember->raise();
            },
            true, false);
        frmMemberSearch->setObjectName(QUuid::createUuid().toString(QUuid::WithoutBraces));
        frmMemberSearch->SetShowError([self](const QString&, const QString& aText) {
            if (self) MembersLayout::MessageHost(self)->ShowBaseErrorMessage(aText);
        });
        gplSelectMember->Body()->layout()->addWidget(frmMemberSearch);
    }
    if (frmMemberSearch) {
        frmMemberSearch->RefreshFrame(QString(), nullptr);
        frmMemberSearch->SetFrameIsOpen(true);
    }
    gplSelectMember->Open();
    gplSelectMember->raise();
    gplJoin->Close();
}

void TFrameEntDocDiscounV2::MemberPicked(std::shared_ptr<TCustomView> aRow) {
    gplSelectMember->Close();
    if (!aRow || !dynamic_cast<TMemberView*>(aRow.get())) return;
    QPointer<TFrameEntDocDiscounV2> self(this);
    FVMEntDocV2->SetDiscGrpByMember(aRow->Id(), [self](bool aChanged, const QString& aText) {
        if (!self) return;
        if (aChanged) self->FDiscountChanged = true;
        self->ShowState();
        if (!aText.isEmpty()) MembersLayout::MessageHost(self)->ShowBaseInfoMessage(aText);
    });
}

// ---------------------------------------------------------------- the group editor

void TFrameEntDocDiscounV2::btnNewGroupClick() { OpenDiscGrpCRUD(true); }

void TFrameEntDocDiscounV2::btnManageGroupClick() {
    if (FVMEntDocV2->StateObj() != TStateObj::Unchanged) {
        MembersLayout::MessageHost(this)->ShowBaseInfoMessage(SaveFirst);
        return;
    }
    QPointer<TFrameEntDocDiscounV2> self(this);
    FVMEntDocV2->IsMemberinDiscGrp(
        [self](bool aListed) {
            if (!self) return;
            if (!aListed) {
                MembersLayout::MessageHost(self)->ShowBaseInfoMessage(LeftGroup);
                return;
            }
            self->OpenDiscGrpCRUD(false);
        },
        [self](const QString& aError) {
            if (self) MembersLayout::MessageHost(self)->ShowBaseErrorMessage(aError);
        });
}

void TFrameEntDocDiscounV2::OpenDiscGrpCRUD(bool aNew) {
    delete frmDiscGrpCRUD;
    const qint64 group = aNew ? 0 : FVMEntDocV2->DiscGrpId();
    QPointer<TFrameEntDocDiscounV2> self(this);
    auto afterSave = [self] {
        if (!self) return;
        self->gplDiscGrp->Close();
        self->LoadCount();
        if (self->FDoAfterSaveDiscGrp) self->FDoAfterSaveDiscGrp();
    };
    TFrameDiscGrpCRUD::TDoAfterAddDiscGrp afterAdd = [self](const TDiscGrpData& aGroup) {
        if (!self) return;
        self->gplDiscGrp->Close();
        if (self->FDoAfterAddDiscGrp) {
            self->FVMEntDocV2->SetDiscGrp(&aGroup);
            self->FDoAfterAddDiscGrp(aGroup);
            self->ShowState();
            self->LoadCount();
        }
    };
    auto changed = [self] {
        if (self) self->FDiscountChanged = true;
    };
    frmDiscGrpCRUD = new TFrameDiscGrpCRUD(gplDiscGrp->Body(), group, FVMEntDocV2->EntDoc(), aNew, afterSave, afterAdd, changed,
                                           FAdvancedSearchParent);
    gplDiscGrp->Body()->layout()->addWidget(frmDiscGrpCRUD);
    gplDiscGrp->SetBodySize(aNew ? QSize(480, 300) : QSize(560, 520));
    gplDiscGrp->Open();
    gplDiscGrp->raise();
}
