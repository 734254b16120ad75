#include "Frame.DiscGrpCRUD.h"

#include "DB.Client.Discoun.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "DiscGrpDecor.h"
#include "Frame.MemberSearch.h"
#include "Members.Layout.h"
#include "Members.Widgets.h"
#include "Sys.BindSource.h"
#include "Sys.FormatSettings.h"
#include "Ui.Widgets.h"
#include "ViewModel.DiscGrpCRUD.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

namespace {
QString DiscGrpRowText(const TDiscoun& aDiscoun) {
    return QStringLiteral("%1 % - %2").arg(TFormatSettings::FormatFloat(QStringLiteral("0.00"), aDiscoun.DiscountPerc()),
                                           aDiscoun.Description());
}
}  // namespace

TFrameDiscGrpCRUD::TFrameDiscGrpCRUD(QWidget* aOwner, qint64 aDiscGrpId, const TEntDoc* aMember, bool aNewDiscGrp,
                                     TDoAfterSaveDiscGrp aDoAfterSaveDiscGrp, TDoAfterAddDiscGrp aDoAfterAddDiscGrp,
                                     TChangedDiscount aChangedDiscount, QWidget* aAdvancedSearchParent)
    : TfrFrame(aOwner),
      FVMDiscGrpCRUD(new TViewModelDiscGrpCRUD(this)),
      FNewDiscGrp(aNewDiscGrp),
      FDoAfterSaveDiscGrp(std::move(aDoAfterSaveDiscGrp)),
      FDoAfterAddDiscGrp(std::move(aDoAfterAddDiscGrp)),
      FChangedDiscount(std::move(aChangedDiscount)),
      FAdvancedSearchParent(aAdvancedSearchParent) {
    setObjectName(QStringLiteral("TFrameDiscGrpCRUD"));
    MembersLayout::PaintFrame(this);
    WatchTasks(&FVMDiscGrpCRUD->Tasks());
    FVMDiscGrpCRUD->SetObserver(this);
    FVMDiscGrpCRUD->SetMember(aMember);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 8, 12, 8);
    root->setSpacing(6);
    root->addWidget(MembersLayout::Label(QStringLiteral("Desconto Recorrente"), this));
    frmSmallSearchDiscount = new TLookupButton(QStringLiteral("frmSmallSearchDiscount"), this, this);
    frmSmallSearchDiscount->SetLoad([] {
        auto client = std::make_shared<TDBClientDiscoun>();
        auto list = std::shared_ptr(client->GetAll2(true, true, 2));
        TLookupButton::TRows rows;
        rows.Owner = std::make_shared<std::pair<decltype(client), decltype(list)>>(client, list);
        if (list)
            for (TDiscoun* d : *list) rows.Rows << TLookupButton::TRow{d->Id(), DiscGrpRowText(*d), d};
        return rows;
    });
    connect(frmSmallSearchDiscount->btnObjctId(), &QPushButton::clicked, this, [this] {
        frmSmallSearchDiscount->StartSearch(FVMDiscGrpCRUD->DiscGrpDecor() ? FVMDiscGrpCRUD->DiscGrpDecor()->DiscounId() : 0);
    });
    root->addWidget(frmSmallSearchDiscount);
    lblHint = new QLabel(this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setTextFormat(Qt::RichText);
    lblHint->setWordWrap(true);
    root->addWidget(lblHint);
    auto* groupRow = new QHBoxLayout;
    lblGroup = MembersLayout::Label(QStringLiteral("Grupo"), this);
    groupRow->addWidget(lblGroup, 1);
    SvgAdd = new QPushButton(QStringLiteral("+"), this);
    SvgAdd->setObjectName(QStringLiteral("SvgAdd"));
    SvgAdd->setToolTip(QStringLiteral("Adicionar cliente"));
    SvgDelete_gray = new QPushButton(QStringLiteral("Remover"), this);
    SvgDelete_gray->setObjectName(QStringLiteral("SvgDelete_gray"));
    SvgDelete_gray->setEnabled(false);
    SvgDelete_red = new QPushButton(QStringLiteral("Remover"), this);
    SvgDelete_red->setObjectName(QStringLiteral("SvgDelete_red"));
    SvgDelete_red->setProperty("role", QStringLiteral("remove"));
    groupRow->addWidget(SvgAdd);
    groupRow->addWidget(SvgDelete_gray);
    groupRow->addWidget(SvgDelete_red);
    root->addLayout(groupRow);
    lbDiscGrpMembers = new QListView(this);
    lbDiscGrpMembers->setObjectName(QStringLiteral("lbDiscGrpMembers"));
    lbDiscGrpMembers->setModel(FVMDiscGrpCRUD->pbsDiscGrpMembers());
    lbDiscGrpMembers->setMinimumHeight(200);
    root->addWidget(lbDiscGrpMembers, 1);
    auto* footer = new QHBoxLayout;
    lbNumberOfMembers = new QLabel(QStringLiteral("Total de clientes ativos:"), this);
    lbNumberOfMembers->setObjectName(QStringLiteral("lbNumberOfMembers"));
    footer->addWidget(lbNumberOfMembers, 1);
    btnSaveDiscGrp = new QPushButton(QStringLiteral("Guardar"), this);
    btnSaveDiscGrp->setObjectName(QStringLiteral("btnSaveDiscGrp"));
    btnSaveDiscGrp->setEnabled(false);
    btnSaveDiscGrp->setMinimumHeight(36);
    footer->addWidget(btnSaveDiscGrp);
    root->addLayout(footer);
    if (aNewDiscGrp) {
        lblHint->setText(NewGroupHint);
        for (QWidget* w : {static_cast<QWidget*>(lblGroup), static_cast<QWidget*>(lbDiscGrpMembers), static_cast<QWidget*>(SvgAdd),
                           static_cast<QWidget*>(SvgDelete_gray), static_cast<QWidget*>(SvgDelete_red),
                           static_cast<QWidget*>(lbNumberOfMembers)})
            w->hide();
        root->addStretch(1);
    } else {
        lblHint->hide();
    }
    connect(SvgAdd, &QPushButton::clicked, this, &TFrameDiscGrpCRUD::SvgAddClick);
    connect(SvgDelete_red, &QPushButton::clicked, this, &TFrameDiscGrpCRUD::SvgDeleteRedClick);
    connect(btnSaveDiscGrp, &QPushButton::clicked, this, &TFrameDiscGrpCRUD::btnSaveDiscGrpClick);
    connect(FVMDiscGrpCRUD->pbsDiscGrpMembers(), &TDiscGrpMembersModel::CheckedChanged, this, &TFrameDiscGrpCRUD::ShowDeleteIcons);
    FVMDiscGrpCRUD->pbsDiscGrpDecor()->BindCustom(
        frmSmallSearchDiscount->btnObjctId(), "DiscounDesc",
        TBindSource::TCustomBinding{QMetaType::fromType<QString>(),
                                    [b = frmSmallSearchDiscount->btnObjctId()](const QVariant& v) { b->setText(v.toString()); }, {}});
    ShowDeleteIcons();
    RefreshFrame(aDiscGrpId);
}

TFrameDiscGrpCRUD::~TFrameDiscGrpCRUD() { delete gplSelectClient; }

TfrFrame* TFrameDiscGrpCRUD::Host() { return MembersLayout::MessageHost(this); }

void TFrameDiscGrpCRUD::RefreshFrame(qint64 aDiscGrpId) {
    if (aDiscGrpId == 0) {
        FVMDiscGrpCRUD->NewDiscGrp();
        Update(TStateObj::New);
        ShowCount();
        return;
    }
    btnSaveDiscGrp->setEnabled(false);
    FVMDiscGrpCRUD->GetDiscGrp(aDiscGrpId, [this](bool aOk, const QString& aText) {
        if (!aOk) {
            // Nothing read, nothing to save: a new empty group would replace it.
            btnSaveDiscGrp->setEnabled(false);
            ShowBaseErrorMessage(aText);
            return;
        }
        Update(TStateObj::Unchanged);
        ShowCount();
    });
}

void TFrameDiscGrpCRUD::ShowCount() {
    lbNumberOfMembers->setText(QStringLiteral("Total de clientes ativos: %1").arg(FVMDiscGrpCRUD->GetDiscGrpMembersCount()));
}

void TFrameDiscGrpCRUD::ShowDeleteIcons() {
    const bool any = FVMDiscGrpCRUD->pbsDiscGrpMembers()->AnyChecked();
    if (FNewDiscGrp) return;
    SvgDelete_red->setVisible(any);
    SvgDelete_gray->setVisible(!any);
}

void TFrameDiscGrpCRUD::Update(TStateObj aStateObj) {
    FStateObj = aStateObj;
    SetHasUserChanges(aStateObj != TStateObj::Unchanged);
    btnSaveDiscGrp->setEnabled(HasUserChanges() && FVMDiscGrpCRUD->IsLoaded());
}

void TFrameDiscGrpCRUD::SearchObject(TSearchedObject& aObject) {
    const auto* d = dynamic_cast<const TDiscoun*>(aObject.Object);
    if (!d) return;
    FVMDiscGrpCRUD->SetDiscoun(d);
    frmSmallSearchDiscount->EndSearch();
}

void TFrameDiscGrpCRUD::CancelSearchObject() { frmSmallSearchDiscount->EndSearch(); }

void TFrameDiscGrpCRUD::SvgAddClick() {
    if (!FAdvancedSearchParent) return;
    if (!frmMemberSearch) {
        gplSelectClient = new TOverlayPopup(FAdvancedSearchParent, QSize(760, 520), true);
        gplSelectClient->setObjectName(QStringLiteral("gplSelectClient"));
        auto* box = new QVBoxLayout(gplSelectClient->Body());
        box->setContentsMargins(12, 8, 12, 8);
        auto* head = new QHBoxLayout;
        head->addWidget(MembersLayout::Title(QStringLiteral("SELECIONE UM CLIENTE"), gplSelectClient->Body()), 1);
        auto* cancel = new QPushButton(QStringLiteral("Cancelar"), gplSelectClient->Body());
        cancel->setObjectName(QStringLiteral("btnCancelSelectClient"));
        head->addWidget(cancel);
        box->addLayout(head);
        QPointer<TFrameDiscGrpCRUD> self(this);
        frmMemberSearch = new TFrameMemberSearch(
            gplSelectClient->Body(), nullptr, QStringLiteral("TMemberView"),
            [self](std::shared_ptr<TCustomView> aRow) {
                if (self) self->MemberPicked(std::move(aRow));
            },
            [self](const QString& aText) {
                if (!self) return;
                if (!aText.isEmpty()) self->Host()->ShowBaseInfoMessage(aText);
                else self->gplSelectClient->raise();
            },
            true, false);
        frmMemberSearch->setObjectName(QUuid::createUuid().toString(QUuid::WithoutBraces));
        box->addWidget(frmMemberSearch, 1);
        connect(cancel, &QPushButton::clicked, this, [this] {
            gplSelectClient->Close();
            frmMemberSearch->SetFrameIsOpen(false);
        });
    }
    frmMemberSearch->RefreshFrame(QString(), nullptr);
    frmMemberSearch->SetFrameIsOpen(true);
    gplSelectClient->Open();
    gplSelectClient->raise();
}

void TFrameDiscGrpCRUD::MemberPicked(std::shared_ptr<TCustomView> aRow) {
    if (gplSelectClient) gplSelectClient->Close();
    if (!aRow || !dynamic_cast<TMemberView*>(aRow.get())) return;
    FVMDiscGrpCRUD->AddDiscGrpMember(aRow->Id(), [this](bool aOk, const QString& aText) {
        if (!aOk) Host()->ShowBaseInfoMessage(aText.isEmpty() ? QStringLiteral("Ocorreu um erro ao adicionar o cliente da lista.") : aText);
        ShowCount();
    });
}

void TFrameDiscGrpCRUD::SvgDeleteRedClick() {
    if (!FVMDiscGrpCRUD->DeleteCheckedMembers()) Host()->ShowBaseInfoMessage(QStringLiteral("Ocorreu um erro ao remover o cliente da lista."));
    ShowCount();
    ShowDeleteIcons();
}

void TFrameDiscGrpCRUD::btnSaveDiscGrpClick() {
    if (!FVMDiscGrpCRUD->IsLoaded() || FVMDiscGrpCRUD->Tasks().IsRunning(QStringLiteral("save"))) return;
    QString missing;
    if (!FVMDiscGrpCRUD->ValidateRequiredColunms(missing)) {
        Host()->ShowBaseInfoMessage(missing);
        return;
    }
    const bool wasNew = FVMDiscGrpCRUD->DiscGrp() && FVMDiscGrpCRUD->DiscGrp()->Id() == 0;
    setEnabled(false);
    QPointer<TFrameDiscGrpCRUD> self(this);
    TfrFrame* host = Host();
    QPointer<TfrFrame> hostGuard(host);
    FVMDiscGrpCRUD->SaveDiscGrp([self, hostGuard, wasNew](bool aOk, const QString& aText, const TDiscGrpData& aGroup) {
        if (!self) return;
        self->setEnabled(true);
        if (!aOk) {
            if (hostGuard) hostGuard->ShowBaseInfoMessage(aText.trimmed().isEmpty() ? QStringLiteral("Ocorreu um erro na gravação!") : aText);
            return;
        }
        // The callbacks may close the panel (and this editor with it).
        const auto changed = self->FChangedDiscount;
        const auto added = self->FDoAfterAddDiscGrp;
        const auto saved = self->FDoAfterSaveDiscGrp;
        if (changed) changed();
        if (wasNew) {
            if (added) added(aGroup);
        } else if (saved) {
            saved();
        }
        if (!aText.trimmed().isEmpty() && hostGuard) hostGuard->ShowBaseInfoMessage(aText);
    });
}
