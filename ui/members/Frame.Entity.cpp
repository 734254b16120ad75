/*
 * Shows and edits the identification and contact data shared by people and companies: names,
 * address, e-mail, phones, club and, on request, photo and tax-payer number. InitFrame builds the
 * widgets once and binds the edits to the decorator of TViewModelEntity; RefreshFrame then puts an
 * entity behind them. Typing is reported to the observer through Update, and leaving the e-mail or
 * cell phone field starts a background search for other records with the same contact. Two switch
 * buttons mark a contact as one the person does not have, by storing HasNone in place of a value.
 */
#include "Frame.Entity.h"

#include "DB.Client.Club.h"
#include "DB.Schema.h"
#include "EntityDecor.h"
#include "Frame.Address.h"
#include "Frame.EntDocTaxPayNumber.h"
#include "Members.Layout.h"
#include "Members.Records.h"
#include "Members.Widgets.h"
#include "Sys.BindSource.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "ViewModel.Entity.h"
#include "ViewModel.Images.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

using namespace MembersLayout;

namespace {

// The switch glyphs of the shared list: the person has a value, or none.
constexpr int kGlyphHas = 17;
constexpr int kGlyphHasNone = 18;

QIcon SwitchIcon(bool aOn) {
    return TViewModelImages::GetInstance().Icon(TImageListId::BaseMenu, aOn ? kGlyphHas : kGlyphHasNone);
}

// The first widget gets stretch 1 and the others 0: in a row of FName and FCC the edit takes the
// spare width while the button keeps its 30 pixels.
QWidget* Row(QWidget* aParent, std::initializer_list<QWidget*> aWidgets) {
    auto* row = new QWidget(aParent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    bool first = true;
    for (QWidget* w : aWidgets) {
        line->addWidget(w, first ? 1 : 0);
        first = false;
    }
    return row;
}

}  // namespace

// Builds nothing: InitFrame has to be called before the other methods, which use FVMEntity and the
// widgets unchecked.
TFrameEntity::TFrameEntity(QWidget* aParent) : TfrFrame(aParent) {}

TFrameEntity::TFrameEntity(QWidget* aOwner, iObserver* aObserver, bool aShowPhoto, bool aShowEntDocTaxPayNumber, bool aShowTitle,
                           bool aShowFileLink)
    : TfrFrame(aOwner) {
    // The false in fifth place is aIsProspec, so a frame made this way shows the abbreviated name.
    InitFrame(aObserver, aShowPhoto, aShowEntDocTaxPayNumber, aShowTitle, false, aShowFileLink);
}

TFrameEntity::~TFrameEntity() = default;

void TFrameEntity::InitFrame(iObserver* aObserver, bool aShowPhoto, bool aShowEntDocTaxPayNumber, bool aShowTitle, bool aIsProspec,
                             bool aShowFileLink) {
    // The view model doubles as the mark that the frame is built. A second call returns here, and
    // its arguments, a new observer included, have no effect.
    if (FVMEntity) return;
    if (objectName().isEmpty()) setObjectName(QStringLiteral("frmEntity"));
    PaintFrame(this);
    FVMEntity = new TViewModelEntity(this);
    FVMEntity->SetObserver(aObserver);
    FShowPhoto = aShowPhoto;
    FShowEntDocTaxPayNumber = aShowEntDocTaxPayNumber;
    const bool multipleClub = TSysVarSettingsVantor::GetInstance().MultipleClub();
    const QColor text = TAppStyle::SettingColor(QStringLiteral("FormFontColor"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // Reserves the third column at the width of the photo box, 144; without a photo it shrinks to
    // nothing and the two data columns share the space.
    grid->setColumnMinimumWidth(2, aShowPhoto ? 144 : 0);

    FTitle = Title(QStringLiteral("Identificação"), this);
    FTitle->setVisible(aShowTitle);
    grid->addWidget(FTitle, 0, 0, 1, 3);

    grid->addWidget(Label(QStringLiteral("Nome "), this), 1, 0, 1, 2);
    FName = Edit(QStringLiteral("edName"), 60, this);
    FCC = new QPushButton(this);
    FCC->setObjectName(QStringLiteral("btnCC"));
    FCC->setToolTip(QStringLiteral("Ler o cartão de cidadão"));
    FCC->setIcon(TViewModelImages::GetInstance().Icon(
        TImageListId::BaseCRUD, TViewModelImages::GetInstance().IndexOf(TImageListId::BaseCRUD, QStringLiteral("CC"))));
    FCC->setFixedSize(30, 30);
    FCC->hide();
    FCC->setEnabled(false);
    grid->addWidget(Row(this, {FName, FCC}), 2, 0, 1, 2);

    QLabel* name2Label = Label(QStringLiteral("Nome abreviado"), this);
    FName2 = Edit(QStringLiteral("edName2"), 60, this);
    grid->addWidget(name2Label, 3, 0, 1, 2);
    grid->addWidget(FName2, 4, 0, 1, 2);
    name2Label->setVisible(!aIsProspec);
    FName2->setVisible(!aIsProspec);

    // FTaxBlock stays null when the block is not asked for, which is why RefreshFrame tests it
    // before use.
    if (aShowEntDocTaxPayNumber) {
        FTaxBlock = new TFrameEntDocTaxPayNumber(this);
        FTaxBlock->setObjectName(QStringLiteral("frmEntDocTaxPayNumber"));
        FTaxBlock->InitFrame(this);
        FTaxBlock->setFixedHeight(86);
        grid->addWidget(FTaxBlock, 5, 0, 1, 3);
    }
    FAddress = new TFrameAddress(this, this);
    grid->addWidget(FAddress, 6, 0, 1, 3);

    grid->addWidget(Label(QStringLiteral("E-mail"), this), 7, 0, 1, 3);
    FEmail = Edit(QStringLiteral("edEmail"), 128, this);
    FHasEmail = new QToolButton(this);
    FHasEmail->setObjectName(QStringLiteral("btnHasEmail"));
    grid->addWidget(Row(this, {FEmail, FHasEmail}), 8, 0, 1, 3);

    grid->addWidget(Label(QStringLiteral("Telemóvel"), this), 9, 0, 1, 3);
    FCellPhone = Edit(QStringLiteral("edCellPhone"), 20, this);
    FHasCellPhone = new QToolButton(this);
    FHasCellPhone->setObjectName(QStringLiteral("btnHasCellPhone"));
    grid->addWidget(Row(this, {FCellPhone, FHasCellPhone}), 10, 0, 1, 3);
    for (QToolButton* s : {FHasEmail, FHasCellPhone}) {
        s->setFixedSize(30, 30);
        s->setAutoRaise(true);
        s->setIconSize(QSize(26, 26));
        s->setToolTip(QStringLiteral("Tem / não tem"));
    }
    // Gives both switches their starting tag of 1. Toggle reads the state back from that property,
    // so it must be set before a click can arrive.
    ShowSwitch(FHasEmail, FEmail, true);
    ShowSwitch(FHasCellPhone, FCellPhone, true);

    grid->addWidget(Label(QStringLiteral("Telefone 1"), this), 11, 0);
    grid->addWidget(Label(QStringLiteral("Telefone 2"), this), 11, 1);
    FPhone = Edit(QStringLiteral("edPhone"), 20, this);
    FPhone2 = Edit(QStringLiteral("edPhone2"), 20, this);
    grid->addWidget(FPhone, 12, 0);
    grid->addWidget(FPhone2, 12, 1);

    QLabel* linkLabel = Label(QStringLiteral("Link Externo"), this);
    FFileLink = Edit(QStringLiteral("edFileLink"), 150, this);
    FFileLinkButton = new QPushButton(this);
    FFileLinkButton->setObjectName(QStringLiteral("btnFileLink"));
    FFileLinkButton->setToolTip(QStringLiteral("Abrir o link"));
    FFileLinkButton->setIcon(TViewModelImages::GetInstance().Icon(
        TImageListId::BaseCRUD, TViewModelImages::GetInstance().IndexOf(TImageListId::BaseCRUD, QStringLiteral("external-link"))));
    FFileLinkButton->setFixedSize(30, 30);
    // Nothing to open without a link.
    FFileLinkButton->setEnabled(false);
    // Follows textChanged rather than textEdited, so the button also reacts when the binding fills
    // in a link. A text of blanks counts as no link.
    connect(FFileLink, &QLineEdit::textChanged, FFileLinkButton,
            [b = FFileLinkButton](const QString& aText) { b->setEnabled(!aText.trimmed().isEmpty()); });
    QWidget* linkRow = Row(this, {FFileLink, FFileLinkButton});
    grid->addWidget(linkLabel, 13, 0, 1, 3);
    grid->addWidget(linkRow, 14, 0, 1, 3);
    linkLabel->setVisible(aShowFileLink);
    linkRow->setVisible(aShowFileLink);

    QLabel* clubLabel = Label(QStringLiteral("Clube"), this);
    FClub = new TLookupButton(QStringLiteral("frmSmallSearchClub"), this, this);
    grid->addWidget(clubLabel, 15, 0, 1, 3);
    grid->addWidget(FClub, 16, 0, 1, 2);
    clubLabel->setVisible(multipleClub);
    FClub->setVisible(multipleClub);
    // The list is narrowed by a permission test on the club's id, so it is in line with the rule
    // by which RefreshFrame enables the button.
    FClub->SetLoad(LookupLoad<TDBClientClub>([](TDBClientClub& c) { return c.GetAll(false); },
                                             [](const TClub& c) { return c.Name(); },
                                             [](qint64 aId) { return TSysVarPermissions::HasClubsUIPermission(qint32(aId)); }));
    connect(FClub->btnObjctId(), &QPushButton::clicked, this, [this] { FClub->StartSearch(FVMEntity->GetClubId()); });

    if (aShowPhoto) {
        FPhoto = new TPhotoBox(this, this);
        FPhoto->setFixedSize(144, 144);
        grid->addWidget(FPhoto, 1, 2, 4, 1, Qt::AlignCenter);
    }
    grid->setRowStretch(17, 1);

    if (text.isValid())
        for (QWidget* w : std::initializer_list<QWidget*>{FName, FName2, FCellPhone, FPhone, FPhone2, FEmail, clubLabel})
            TAppStyle::SetTextColor(w, text);

    // The names are properties of the decorator, looked up as text: a renamed property has to be
    // changed here and, for "CellPhone" and "Email", in the two click handlers at the end as well.
    TBindSource* bind = FVMEntity->pbsEntityDecor();
    bind->Bind(FName, "Name");
    bind->Bind(FName2, "Name2");
    bind->Bind(FCellPhone, "CellPhone");
    bind->Bind(FPhone, "Phone");
    bind->Bind(FPhone2, "Phone2");
    bind->Bind(FEmail, "Email");
    bind->Bind(FFileLink, "FileLink");
    if (multipleClub)
        bind->BindCustom(FClub->btnObjctId(), "ClubName",
                         {QMetaType::fromType<QString>(), [b = FClub->btnObjctId()](const QVariant& v) { b->setText(v.toString()); }, {}});
    // QLineEdit emits textEdited for the user's typing but not for setText, so showing a record
    // does not mark it as modified.
    for (QLineEdit* e : {FName, FName2, FEmail, FCellPhone, FPhone, FPhone2, FFileLink})
        connect(e, &QLineEdit::textEdited, this, [this] { Update(TStateObj::Modified); });
    FCellPhone->installEventFilter(this);
    FEmail->installEventFilter(this);
    connect(FHasCellPhone, &QToolButton::clicked, this, &TFrameEntity::btnHasCellPhoneClick);
    connect(FHasEmail, &QToolButton::clicked, this, &TFrameEntity::btnHasEmailClick);
    WatchTasks(&FVMEntity->Tasks());
}

bool TFrameEntity::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if (LeftByUser(aEvent)) {
        // The checks run on leaving the field, not on each key. The event is passed on to the base
        // afterwards in either case, so the edit still handles its loss of focus.
        if (aWatched == FCellPhone) edCellPhoneValidate();
        else if (aWatched == FEmail) edEmailValidate();
    }
    return TfrFrame::eventFilter(aWatched, aEvent);
}

void TFrameEntity::RefreshFrame(TEntity* aEntity, bool aValidateData, qint32 aProspecId) {
    Q_UNUSED(aProspecId)
    FIsLoading = true;
    FVMEntity->SetEntity(aEntity);
    if (aEntity) {
        const TClub* club = aEntity->ClubId();
        // The club can be changed on a new record, on one without a club, or where the user has
        // rights to the present club. A saved record with id 12 and club 3 is locked for a user
        // without rights to club 3.
        FClub->setEnabled(aEntity->Id() == 0 || !club || TSysVarPermissions::HasClubsUIPermission(qint32(club->Id())));
        FAddress->RefreshFrame(aEntity->AddressIdBi());
        // The cast gives null for an entity that is no TEntDoc, and the block is then refreshed as
        // empty.
        if (FTaxBlock) FTaxBlock->RefreshFrame(dynamic_cast<TEntDoc*>(aEntity), aValidateData);
        ShowSwitch(FHasCellPhone, FCellPhone, aEntity->CellPhone().ValueOrDefault() != HasNone);
        ShowSwitch(FHasEmail, FEmail, aEntity->Email().ValueOrDefault() != HasNone);
    } else {
        FAddress->RefreshFrame(nullptr);
        if (FTaxBlock) FTaxBlock->RefreshFrame(nullptr, aValidateData);
    }
    RefreshFramePhoto();
    // Lowered before the check below, since ValidateData returns at once while FIsLoading is set.
    FIsLoading = false;
    // A member being made from a prospect is checked once, at the end.
    if (const auto* m = dynamic_cast<const TMember*>(aEntity); m && m->Id() == 0) {
        // Reached by an unsaved member; the check goes out if it is linked to a prospect, with
        // both contacts in one request. The prospect's id comes from the entity, as the aProspecId
        // argument is not used.
        if (const qint32 prospect = ProspectOfEntity(); prospect != 0) ValidateData(m->CellPhone().ValueOrDefault(), m->Email().ValueOrDefault(), prospect);
    }
}

// Returns 0 when the entity is null, is not a member or has no prospect, and callers take 0 as no
// prospect.
qint32 TFrameEntity::ProspectOfEntity() const {
    const auto* m = dynamic_cast<const TMember*>(FVMEntity->Entity());
    return m && m->ProspecId() ? qint32(m->ProspecId()->Id()) : 0;
}

void TFrameEntity::RefreshFramePhoto() {
    if (!FShowPhoto || !FPhoto) return;
    const TEntity* e = FVMEntity->Entity();
    const TPhoto* photo = PhotoOf(e);
    bool thumbnail = false;
    // A member without a full photo falls back to its thumbnail. The tag on the remove button
    // records which of the two is shown: 1 for the thumbnail, 0 for a full photo or none.
    if (const auto* m = dynamic_cast<const TMember*>(e); m && !photo) {
        photo = m->PhotoIdTN();
        thumbnail = photo != nullptr;
    }
    FPhoto->btnRemove()->setProperty("tag", thumbnail ? 1 : 0);
    FPhoto->RefreshFrame(HasPhotoSlot(e), photo);
}

bool TFrameEntity::ValidateFrame(QString& aErrorInfo) { return FVMEntity->ValidateRequiredColunms(aErrorInfo); }

bool TFrameEntity::PhotoUpdated() const { return FVMEntity->PhotoUpdated(); }

void TFrameEntity::ShowCC() {
    FCC->setVisible(true);
    FCC->setEnabled(true);
}

// Passes the state on to the observer given to InitFrame. The frames inside this one name it as
// their observer, so their changes can reach the editor by the same path.
void TFrameEntity::Update(TStateObj aStateObj) {
    if (iObserver* o = FVMEntity->Observer()) o->Update(aStateObj);
}

// The club is handed to the view model before the search is closed. Another kind of object changes
// nothing and leaves the search open.
void TFrameEntity::SearchObject(TSearchedObject& aObject) {
    if (const auto* club = dynamic_cast<const TClub*>(aObject.Object)) {
        FVMEntity->SetClub(club);
        FClub->EndSearch();
    }
}

void TFrameEntity::CancelSearchObject() { FClub->EndSearch(); }

void TFrameEntity::UpdatePhoto(const QByteArray& aStream) { FVMEntity->PhotoUpdate(aStream); }

void TFrameEntity::ValidateData(const QString& aCellPhone, const QString& aEmail, qint32 aProspecId) {
    // HasNone is a marker, not a contact, so it is turned into an empty text; otherwise records
    // that share the marker would be searched for as duplicates. With HasNone as phone and blanks
    // as e-mail both end up empty, and no request is made.
    const QString phone = aCellPhone == HasNone ? QString() : aCellPhone.trimmed();
    const QString email = aEmail == HasNone ? QString() : aEmail.trimmed();
    if (FIsLoading || (phone.isEmpty() && email.isEmpty()) || !FVMEntity->Entity()) return;
    // The answer comes later, when the window that shows messages may be gone. QPointer turns null
    // in that case and the text is dropped.
    QPointer<TfrFrame> host(MessageHost(this));
    FVMEntity->GetEntityByCellPhoneAndEmail(qint32(FVMEntity->Entity()->Id()), phone, email, aProspecId, [host](const QString& aText) {
        if (host && !aText.trimmed().isEmpty()) host->ShowBaseInfoMessage(aText, QStringLiteral("Informação"));
    });
}

// The prospect a member is being made of holds the same contacts: it is no
// other record.
void TFrameEntity::edCellPhoneValidate() {
    // Passes an empty e-mail so that just the field left is searched for; edEmailValidate does the
    // reverse.
    if (!FIsLoading) ValidateData(FCellPhone->text(), QString(), ProspectOfEntity());
}

void TFrameEntity::edEmailValidate() {
    if (!FIsLoading) ValidateData(QString(), FEmail->text(), ProspectOfEntity());
}

// The tag, the icon and the enabled state of the edit are set together here, so the edit is open
// exactly when the switch is on.
void TFrameEntity::ShowSwitch(QToolButton* aSwitch, QLineEdit* aEdit, bool aOn) {
    aSwitch->setProperty("tag", aOn ? 1 : 0);
    aSwitch->setIcon(SwitchIcon(aOn));
    aEdit->setEnabled(aOn);
}

// From on (tag 1) a click gives tag 0, a closed edit and the value HasNone; the next click gives
// tag 1, an open edit and an empty value, so the earlier contact does not come back. The value is
// written to the decorator directly because setText does not emit textEdited. With no decorator
// just the widgets change.
void TFrameEntity::Toggle(QToolButton* aSwitch, QLineEdit* aEdit, const char* aProperty) {
    const bool wasOn = aSwitch->property("tag").toInt() == 1;
    ShowSwitch(aSwitch, aEdit, !wasOn);
    const QString value = wasOn ? HasNone : QString();
    aEdit->setText(value);
    if (TEntityDecor* decor = FVMEntity->EntityDecor()) decor->setProperty(aProperty, value);
}

void TFrameEntity::btnHasCellPhoneClick() { Toggle(FHasCellPhone, FCellPhone, "CellPhone"); }

void TFrameEntity::btnHasEmailClick() { Toggle(FHasEmail, FEmail, "Email"); }
