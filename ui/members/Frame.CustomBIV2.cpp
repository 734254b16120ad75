#include "Frame.CustomBIV2.h"

#include "CustomBIDecor.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.MemberSearch.h"
#include "Members.Layout.h"
#include "Sys.TaskRunner.h"
#include "Ui.Widgets.h"
#include "ViewModel.CustomBIV2.h"
#include "ViewModel.EntDoc.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QUuid>
#include <QVBoxLayout>

TFrameCustomBIV2::TFrameCustomBIV2(QWidget* aParent, TDesableInvoceHolder aDesableInvoceHolder, iObserver* aObserver,
                                   QWidget* aAdvancedSearchParent)
    : TfrFrame(aParent), FVMCustomBIV2(new TViewModelCustomBIV2(this)), FDesableInvoceHolder(std::move(aDesableInvoceHolder)) {
    setObjectName(QStringLiteral("TFrameCustomBIV2"));
    MembersLayout::PaintFrame(this);
    FVMCustomBIV2->SetObserver(aObserver);
    WatchTasks(&FVMCustomBIV2->Tasks());
    WatchTasks(&FVMCustomBIV2->AggregateTasks());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 8, 16, 8);
    root->setSpacing(4);
    root->addWidget(MembersLayout::Title(QStringLiteral("Faturação"), this));
    auto* question = new QHBoxLayout;
    question->addWidget(MembersLayout::Label(QStringLiteral("Quem será o Titular da Fatura?"), this), 1);
    btnShowDetail = new QPushButton(QStringLiteral("Clientes agregados"), this);
    btnShowDetail->setObjectName(QStringLiteral("btnShowDetail"));
    connect(btnShowDetail, &QPushButton::clicked, this, &TFrameCustomBIV2::btnShowDetailClick);
    question->addWidget(btnShowDetail);
    root->addLayout(question);
    rdbHimself = new QRadioButton(QStringLiteral("O próprio"), this);
    rdbHimself->setObjectName(QStringLiteral("rdbHimself"));
    rdbOther = new QRadioButton(QStringLiteral("Outro Cliente/Empresa"), this);
    rdbOther->setObjectName(QStringLiteral("rdbOther"));
    FGroup = new QButtonGroup(this);
    FGroup->setObjectName(QUuid::createUuid().toString(QUuid::WithoutBraces));
    FGroup->addButton(rdbHimself, 0);
    FGroup->addButton(rdbOther, 1);
    rdbHimself->setChecked(true);
    auto* radios = new QHBoxLayout;
    radios->addWidget(rdbHimself);
    radios->addWidget(rdbOther);
    radios->addStretch(1);
    root->addLayout(radios);
    lytHolder = new QWidget(this);
    lytHolder->setObjectName(QStringLiteral("lytHolder"));
    auto* holder = new QHBoxLayout(lytHolder);
    holder->setContentsMargins(0, 0, 0, 0);
    edCustomIdBI = MembersLayout::Edit(QStringLiteral("edCustomIdBI"), 200, lytHolder);
    edCustomIdBI->setReadOnly(true);
    btnSearch = new QPushButton(QStringLiteral("Pesquisar"), lytHolder);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    connect(btnSearch, &QPushButton::clicked, this, &TFrameCustomBIV2::btnSearchClick);
    holder->addWidget(edCustomIdBI, 1);
    holder->addWidget(btnSearch);
    root->addWidget(lytHolder);
    lblInfo = new QLabel(SelfInfo, this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setTextFormat(Qt::RichText);
    lblInfo->setWordWrap(true);
    root->addWidget(lblInfo);
    root->addStretch(1);
    connect(rdbHimself, &QRadioButton::toggled, this, [this](bool aOn) {
        if (aOn && !FShowing) rdbHimselfChange();
    });
    connect(rdbOther, &QRadioButton::toggled, this, [this](bool aOn) {
        if (aOn && !FShowing) rdbOtherChange();
    });

    QWidget* host = aAdvancedSearchParent ? aAdvancedSearchParent : this;
    if (aAdvancedSearchParent) {
        gplSearch = new TOverlayPopup(host, QSize(760, 520), true);
        gplSearch->setObjectName(QStringLiteral("gplSearchCustom"));
        auto* box = new QVBoxLayout(gplSearch->Body());
        box->setContentsMargins(12, 8, 12, 8);
        auto* head = new QHBoxLayout;
        head->addWidget(MembersLayout::Title(QStringLiteral("SELECIONE UM CLIENTE"), gplSearch->Body()), 1);
        auto* cancel = new QPushButton(QStringLiteral("Cancelar"), gplSearch->Body());
        cancel->setObjectName(QStringLiteral("btnCancelSearch"));
        head->addWidget(cancel);
        box->addLayout(head);
        QPointer<TFrameCustomBIV2> self(this);
        frmCustomSearch = new TFrameMemberSearch(
            gplSearch->Body(), nullptr, QStringLiteral("TCustomView"),
            [self](std::shared_ptr<TCustomView> aRow) {
                if (self) self->CustomPicked(std::move(aRow));
            },
            [self](const QString& aText) {
                if (!self) return;
                if (!aText.isEmpty()) self->ShowBaseInfoMessage(aText);
                else self->gplSearch->raise();
            },
            true, false);
        frmCustomSearch->setObjectName(QUuid::createUuid().toString(QUuid::WithoutBraces));
        frmCustomSearch->SetShowError([self](const QString&, const QString& aText) {
            if (self) self->ShowBaseErrorMessage(aText);
        });
        box->addWidget(frmCustomSearch, 1);
        connect(cancel, &QPushButton::clicked, this, [this] {
            gplSearch->Close();
            frmCustomSearch->SetFrameIsOpen(false);
        });
        gplSearch->Close();
    }
    gplGroupDetail = new TOverlayPopup(host, QSize(420, 360), true);
    gplGroupDetail->setObjectName(QStringLiteral("gplGroupDetailBI"));
    auto* group = new QVBoxLayout(gplGroupDetail->Body());
    group->setContentsMargins(16, 12, 16, 12);
    auto* head = new QHBoxLayout;
    head->addWidget(MembersLayout::Title(QStringLiteral("CLIENTES AGREGADOS"), gplGroupDetail->Body()), 1);
    auto* close = new QPushButton(QStringLiteral("Fechar"), gplGroupDetail->Body());
    close->setObjectName(QStringLiteral("btnCloseGroupDetail"));
    connect(close, &QPushButton::clicked, gplGroupDetail, &TOverlayPopup::Close);
    head->addWidget(close);
    group->addLayout(head);
    lbCustomGroup = new QListWidget(gplGroupDetail->Body());
    lbCustomGroup->setObjectName(QStringLiteral("lbCustomGroup"));
    group->addWidget(lbCustomGroup, 1);
    gplGroupDetail->Close();
    ShowState();
}

TFrameCustomBIV2::~TFrameCustomBIV2() {
    delete gplSearch;
    delete gplGroupDetail;
}

void TFrameCustomBIV2::RefreshFrame(TMember* aCustom) {
    FVMCustomBIV2->SetMember(aCustom);
    ShowState();
}

// The radios, the holder's text and the rows as the member says.
void TFrameCustomBIV2::ShowState() {
    const bool holder = FVMCustomBIV2->HasHolder();
    FShowing = true;
    (holder ? rdbOther : rdbHimself)->setChecked(true);
    FShowing = false;
    const TCustomBIDecor* d = FVMCustomBIV2->CustomBIDecor();
    edCustomIdBI->setText(d ? d->CustomIdBIForBinding() : QStringLiteral("O próprio"));
    lytHolder->setVisible(holder);
    btnSearch->setEnabled(holder);
    lblInfo->setText(holder ? HolderInfo : SelfInfo);
    btnShowDetail->setEnabled(FVMCustomBIV2->Member() != nullptr);
}

void TFrameCustomBIV2::ChangeDebitDirectBillId(int aDebitDirectBillId) {
    if (aDebitDirectBillId == 0 || rdbOther->isChecked()) return;
    FShowing = true;
    rdbOther->setChecked(true);
    FShowing = false;
    lytHolder->show();
    btnSearch->setEnabled(true);
    lblInfo->setText(HolderInfo);
}

void TFrameCustomBIV2::rdbHimselfChange() {
    if (FDesableInvoceHolder) FDesableInvoceHolder(0);
    FVMCustomBIV2->ClearCustomIdBi();
    ShowState();
}

void TFrameCustomBIV2::rdbOtherChange() {
    if (FDesableInvoceHolder) FDesableInvoceHolder(FVMCustomBIV2->HasHolder() ? 1 : 0);
    lblInfo->setText(HolderInfo);
    btnSearch->setEnabled(true);
    lytHolder->show();
    edCustomIdBI->setText(FVMCustomBIV2->CustomBIDecor() ? FVMCustomBIV2->CustomBIDecor()->CustomIdBIForBinding() : QString());
}

void TFrameCustomBIV2::btnSearchClick() {
    if (!frmCustomSearch) return;
    frmCustomSearch->RefreshFrame(QString(), nullptr);
    frmCustomSearch->SetFrameIsOpen(true);
    gplSearch->Open();
    gplSearch->raise();
}

void TFrameCustomBIV2::CustomPicked(std::shared_ptr<TCustomView> aRow) {
    if (gplSearch) gplSearch->Close();
    if (!aRow) return;
    FVMCustomBIV2->SetCustomIdBi(aRow.get());
    ShowState();
    if (FVMCustomBIV2->HasHolder() && FDesableInvoceHolder) FDesableInvoceHolder(1);
}

void TFrameCustomBIV2::btnShowDetailClick() {
    if (!FVMCustomBIV2->Member()) return;
    StartCursor();
    QPointer<TFrameCustomBIV2> self(this);
    FVMCustomBIV2->GetAllCustomerAggregates([self](bool aOk) {
        if (!self) return;
        self->StopCursor();
        if (!aOk) {
            self->ShowBaseErrorMessage(QStringLiteral("Não foi possível ler os clientes agregados."));
            return;
        }
        self->FVMCustomBIV2->SetCustomerAggregates();
        self->lbCustomGroup->clear();
        for (int i = 0; i < self->FVMCustomBIV2->CustomerAggregateCount(); ++i) {
            const QModelIndex index = self->FVMCustomBIV2->pbsCustomBiGroup()->index(i, 0);
            const bool owner = self->FVMCustomBIV2->IsGroupCustumOwner(i);
            auto* item = new QListWidgetItem(index.data().toString(), self->lbCustomGroup);
            item->setData(Qt::UserRole, owner);
            if (owner) item->setText(QStringLiteral("%1   \u2605 Titular").arg(index.data().toString()));
        }
        self->gplGroupDetail->Open();
        self->gplGroupDetail->raise();
    });
}

void TFrameCustomBIV2::Update(TStateObj aStateObj) { FVMCustomBIV2->Update(aStateObj); }
