// The member record's frames in the gallery: the identification and
// personal-data blocks side by side as the member editor shows them (a new
// member, a member of the demo company, a phone another member already has,
// a member that cannot be read), and the personal-data, address and
// tax-number blocks on their own, new and filled (and a tax number another
// customer has).

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.Address.h"
#include "Frame.EntDocTaxPayNumber.h"
#include "Frame.Entity.h"
#include "Frame.Member.h"
#include "Gallery.h"
#include "Gallery.Members.h"
#include "Members.Widgets.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Member.CRUD.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <functional>

namespace {

// The demo company's club for a new member.
// A host as the member editor will be: its view model, a heading and the
// frames it binds to the member shown.
class TMemberSample : public TfrFrame, public iObserver {
public:
    explicit TMemberSample(const QString& aHeading) : VM(new TViewModelMemberCRUD(this)) {
        resize(TGallery::ShotSize);
        auto* rows = new QVBoxLayout(this);
        rows->setContentsMargins(24, 12, 24, 0);
        auto* heading = new QLabel(aHeading, this);
        QFont f = heading->font();
        f.setPixelSize(22);
        f.setBold(true);
        heading->setFont(f);
        rows->addWidget(heading);
        Body = new QWidget(this);
        auto* scroll = new QScrollArea(this);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(Body);
        rows->addWidget(scroll, 1);
        WatchTasks(&VM->Tasks());
        QObject::connect(VM, &TViewModelMemberCRUD::MemberChanged, this, [this](TMember* m) {
            if (Bind) Bind(m);
        });
    }
    void Update(TStateObj) override {}
    // Loads the member of a customer code; a failure shows the error popup.
    void LoadByCode(const QString& aCode) {
        VM->Tasks().Run(
            QStringLiteral("code"),
            [aCode] {
                TDBClientMember client;
                const TMember* m = client.GetByCustomerCode(aCode, false);
                return m ? qint32(m->Id()) : 0;
            },
            [this](qint32&& aId) { LoadById(aId); });
    }
    void LoadById(qint32 aId) {
        VM->GetMember(aId, true, [this](bool aOk, const QString& aMessage) {
            if (!aOk) ShowBaseErrorMessage(aMessage);
        });
    }
    bool HasMember() const { return VM->Member() && VM->Member()->Id() > 0; }

    TViewModelMemberCRUD* VM;
    QWidget* Body;
    std::function<void(TMember*)> Bind;
};

// The identification and the personal data, as the editor's first tab.
class TMemberDataSample : public TMemberSample {
public:
    TMemberDataSample() : TMemberSample(QStringLiteral("Ficha do cliente")) {
        auto* columns = new QHBoxLayout(Body);
        columns->setContentsMargins(0, 0, 12, 12);
        columns->setSpacing(32);
        Entity = new TFrameEntity(Body);
        Entity->InitFrame(this, true, true, false, false, true);
        Entity->ShowCC();
        Personal = new TFrameMember(Body);
        Personal->InitFrame(this);
        columns->addWidget(Entity, 1, Qt::AlignTop);
        columns->addWidget(Personal, 1, Qt::AlignTop);
        Bind = [this](TMember* m) {
            Entity->RefreshFrame(m, true, 0);
            Personal->RefreshFrame(m);
        };
    }
    TFrameEntity* Entity;
    TFrameMember* Personal;
};

// One block on its own, in a column of the editor's width.
class TBlockSample : public TMemberSample {
public:
    TBlockSample(const QString& aHeading, TfrFrame* aBlock) : TMemberSample(aHeading), Block(aBlock) {
        auto* line = new QHBoxLayout(Body);
        line->setContentsMargins(0, 8, 0, 0);
        aBlock->setParent(Body);
        aBlock->setFixedWidth(620);
        line->addWidget(aBlock, 0, Qt::AlignTop | Qt::AlignLeft);
        line->addStretch(1);
    }
    TfrFrame* Block;
};

QWidget* DataNew(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    GalleryUseDemoClub();
    auto* w = new TMemberDataSample();
    w->VM->NewMember();
    return w;
}

QWidget* DataFilled(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    GalleryUseDemoClub();
    auto* w = new TMemberDataSample();
    w->LoadByCode(QStringLiteral("S00001"));
    return w;
}

bool Loaded(QWidget* w) { return static_cast<TMemberSample*>(w)->HasMember(); }

VANTOR_GALLERY_SHOT(QStringLiteral("members-data-new"), &DataNew)

VANTOR_GALLERY_SHOT(QStringLiteral("members-data-filled"), &DataFilled, &Loaded)

// A phone another member already has, typed into a new member.
VANTOR_GALLERY_SHOT(QStringLiteral("members-data-duplicate"), &DataNew, {}, [](QWidget* w) {
    auto* sample = static_cast<TMemberDataSample*>(w);
    sample->Entity->edName()->setText(QStringLiteral("Joana Ramos"));
    sample->Entity->edCellPhone()->setText(QStringLiteral("911000000"));
    sample->Entity->edCellPhoneValidate();
})

VANTOR_GALLERY_SHOT(QStringLiteral("members-data-error"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    GalleryUseDemoClub();
    auto* w = new TMemberDataSample();
    w->LoadById(987654);
    return w;
})

// The profession lookup open over the personal data.
VANTOR_GALLERY_SHOT(QStringLiteral("members-personal-lookup"), &DataFilled, &Loaded, [](QWidget* w) {
    static_cast<TMemberDataSample*>(w)->Personal->frmSmallSearchJob()->btnObjctId()->click();
})

template <typename TBlock, typename TBindBlock>
QWidget* Block(TGalleryContext& c, const QString& aHeading, bool aFilled, TBindBlock aBind) {
    if (!c.SignIn()) return nullptr;
    GalleryUseDemoClub();
    auto* block = new TBlock(nullptr, nullptr);
    auto* w = new TBlockSample(aHeading, block);
    w->Bind = [block, aBind](TMember* m) { aBind(block, m); };
    if (aFilled) w->LoadByCode(QStringLiteral("S00001"));
    else w->VM->NewMember();
    return w;
}

QWidget* Personal(TGalleryContext& c, bool aFilled) {
    return Block<TFrameMember>(c, QStringLiteral("Dados pessoais"), aFilled, [](TFrameMember* b, TMember* m) { b->RefreshFrame(m); });
}
QWidget* Address(TGalleryContext& c, bool aFilled) {
    return Block<TFrameAddress>(c, QStringLiteral("Morada de faturação"), aFilled,
                                [](TFrameAddress* b, TMember* m) { b->RefreshFrame(m ? m->AddressIdBi() : nullptr); });
}
QWidget* Billing(TGalleryContext& c, bool aFilled) {
    return Block<TFrameEntDocTaxPayNumber>(c, QStringLiteral("Dados de faturação"), aFilled,
                                           [](TFrameEntDocTaxPayNumber* b, TMember* m) { b->RefreshFrame(m, false); });
}

VANTOR_GALLERY_SHOT(QStringLiteral("members-personal-new"), [](TGalleryContext& c) { return Personal(c, false); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-personal-filled"), [](TGalleryContext& c) { return Personal(c, true); }, &Loaded)
VANTOR_GALLERY_SHOT(QStringLiteral("members-address-new"), [](TGalleryContext& c) { return Address(c, false); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-address-filled"), [](TGalleryContext& c) { return Address(c, true); }, &Loaded)
VANTOR_GALLERY_SHOT(QStringLiteral("members-billing-new"), [](TGalleryContext& c) { return Billing(c, false); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-billing-filled"), [](TGalleryContext& c) { return Billing(c, true); }, &Loaded)
// A new customer given a tax number another customer has.
VANTOR_GALLERY_SHOT(QStringLiteral("members-billing-duplicate"), [](TGalleryContext& c) { return Billing(c, false); }, {},
                    [](QWidget* w) {
                        auto* block = static_cast<TFrameEntDocTaxPayNumber*>(static_cast<TBlockSample*>(w)->Block);
                        block->edTaxPayerNumber()->setText(QStringLiteral("213456788"));
                        block->edTaxPayerNumberValidate();
                    })

}  // namespace

void GalleryUseDemoClub(bool aMultipleClub) {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    if (aMultipleClub) settings.SetMultipleClub(true);
    settings.SetClubId(1);
    settings.SetClubName(QStringLiteral("Clube Centro"));
    settings.SetCompanyId(1);
}
