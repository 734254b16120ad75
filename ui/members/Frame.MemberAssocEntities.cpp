/*
 * Shows a member's three staff links as self-painted photo buttons and changes a link when a row
 * is picked. InitFrame builds one set of button, search edit, popup and lookup per kind, kept in
 * FKinds and indexed by TStaffKind. ButtonClick opens a set, typing in its edit filters its
 * lookup, and the picked row arrives in SearchObject, which stores the link in the view model,
 * closes the popup and loads the new photo. Names reach the buttons through the view model's bind
 * source, while photos are loaded here by RefreshFrame and SearchObject.
 */
#include "Frame.MemberAssocEntities.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.SmallSearchForPopup.h"
#include "MemberDecor.h"
#include "Members.Layout.h"
#include "Sys.BindSource.h"
#include "Sys.VarPhoto.Control.h"
#include "Ui.AnchoredPopup.h"
#include "ViewModel.Member.CRUD.h"
#include "ViewModel.MemberAssocEntities.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace MembersLayout;

namespace {

// These tables, and the property names in InitFrame, are indexed by TStaffKind. Their order must
// stay salesman, trainer, nutritionist, or a button gets the texts and class of another kind.
const char* const kDetail[] = {"Comercial", "Professor", "Nutricionista"};
const char* const kClassName[] = {"TSaleManView", "TTrainerView", "TNutrioView"};
const char* const kLookupName[] = {"ffrmSmallSearchSaleMan", "frmSmallSearchTrainer", "ffrmSmallSearchNutrio"};
const char* const kButtonName[] = {"cbtSaleman", "cbtTrainer", "cbtNutrio"};
const char* const kSearchName[] = {"srbSalemantId", "srbTrainerId", "srbNutrioId"};
// One task channel per kind, so a photo load for one button does not replace a load still running
// for another.
const char* const kChannel[] = {"photo-saleman", "photo-trainer", "photo-nutrio"};

// Id 0 stands for no photo; VersionMs stays 0 where only the key is known.
struct TPhotoRef {
    qint64 Id = 0;
    qint64 VersionMs = 0;
};

// The photo of a linked person without reading a link the server left
// unread (that would send it back empty).
TPhotoRef PhotoRefOf(const TEntity* aPerson) {
    // A null person gives Id 0, and so does a key that is not a number, because toLongLong returns
    // 0 on failure. LoadPhoto then shows the placeholder.
    if (!aPerson) return {};
    return {aPerson->GetEntityPhotoIdKey().toLongLong(), 0};
}

// A picked view row carries its photo object, so the record version can be passed along with the
// id, unlike in PhotoRefOf.
TPhotoRef PhotoOfView(const TEntityView* aView) {
    const TPhoto* p = aView ? aView->EntityPhotoId() : nullptr;
    return p ? TPhotoRef{p->Id(), p->RecVersion().Ms()} : TPhotoRef{};
}

}  // namespace

TStaffButton::TStaffButton(const QString& aDetail, QWidget* aParent) : QPushButton(aParent), FDetail(aDetail) {
    setCursor(Qt::PointingHandCursor);
    // At 64 pixels the 44 pixel photo circle has 10 above and below it, the same as its left
    // margin.
    setMinimumHeight(64);
    setFlat(true);
}

void TStaffButton::SetPhoto(const QImage& aPhoto) {
    FPhoto = aPhoto;
    update();
}

// The name in bold above the middle, the role in a smaller type under it,
// both between the photo and the arrow.
QFont TStaffButton::NameFont() const {
    QFont f = font();
    f.setBold(true);
    return f;
}

QFont TStaffButton::DetailFont() const {
    QFont f = font();
    f.setPointSizeF(font().pointSizeF() * 0.85);
    return f;
}

// The text starts 12 pixels right of the photo, which ends at 54. On a 320 x 64 button the name is
// 320 - 66 - 28 - 8 = 218 wide with the arrow and 246 without it. It covers y 8 to 34, where
// DetailRect begins.
QRect TStaffButton::NameRect() const {
    constexpr int textLeft = 66;
    const int arrowWidth = FArrow ? 28 : 0;
    return QRect(textLeft, 8, width() - textLeft - arrowWidth - 8, height() / 2 - 6);
}

QRect TStaffButton::DetailRect() const {
    const QRect name = NameRect();
    return QRect(name.left(), height() / 2 + 2, name.width(), height() / 2 - 6);
}

// Measures with the same fonts and rectangles paintEvent uses, so a change to one of them is
// followed here. The name is elided when too wide but the role is not.
bool TStaffButton::TextShownWhole() const {
    const QFontMetrics name(NameFont()), detail(DetailFont());
    const QRect room = DetailRect();
    return name.horizontalAdvance(text()) <= NameRect().width() && detail.horizontalAdvance(FDetail) <= room.width() &&
           detail.height() <= room.height();
}

// The arrow also decides the width of both text rectangles, so a long name may be elided at a
// different place after the repaint.
void TStaffButton::SetArrowShown(bool aValue) {
    FArrow = aValue;
    update();
}

// Paints the whole button without calling QPushButton's own painting, so hover, press and focus
// have no look of their own. The enabled state shows only in the background and the name colour.
void TStaffButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    p.setPen(QPen(pal.color(QPalette::Mid), 1));
    p.setBrush(isEnabled() ? pal.color(QPalette::Base) : pal.color(QPalette::Window));
    // The half pixel inset puts the one pixel outline on whole pixels and keeps it inside the
    // widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    const QRectF photo(10, (height() - 44) / 2.0, 44, 44);
    QPainterPath circle;
    circle.addEllipse(photo);
    if (!FPhoto.isNull()) {
        p.save();
        // The circular clip must end with restore(), otherwise the name and role drawn later would
        // be cut away as well.
        p.setClipPath(circle);
        p.drawImage(photo, FPhoto);
        p.restore();
    } else {
        // The person placeholder: head and shoulders in a grey circle.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xDD, 0xDD, 0xDD));
        p.drawEllipse(photo);
        p.setBrush(QColor(0xA0, 0xA0, 0xA0));
        p.drawEllipse(QRectF(photo.center().x() - 8, photo.top() + 8, 16, 16));
        p.save();
        p.setClipPath(circle);
        // The shoulders run from 27 to 55 below the photo's top, past the circle's 44, so the clip
        // trims them to its edge.
        p.drawEllipse(QRectF(photo.center().x() - 16, photo.top() + 27, 32, 28));
        p.restore();
    }
    p.setFont(NameFont());
    p.setPen(isEnabled() ? pal.color(QPalette::Text) : pal.color(QPalette::Disabled, QPalette::Text));
    const QRect nameRect = NameRect();
    // fontMetrics() follows the font set just above, so the elision is measured in bold. Bottom
    // alignment here and top alignment for the role keep the two lines close around the middle.
    p.drawText(nameRect, Qt::AlignLeft | Qt::AlignBottom, p.fontMetrics().elidedText(text(), Qt::ElideRight, nameRect.width()));
    p.setFont(DetailFont());
    p.setPen(QColor(0x7F, 0x7F, 0x7F));
    p.drawText(DetailRect(), Qt::AlignLeft | Qt::AlignTop, FDetail);
    if (FArrow) {
        p.setPen(QPen(pal.color(QPalette::Text), 2));
        // The arrow spans from 25 to 15 pixels off the right edge, inside the strip NameRect
        // leaves free for it.
        const QPointF c(width() - 20, height() / 2.0);
        p.drawPolyline(QPolygonF{c + QPointF(-5, -3), c + QPointF(0, 2), c + QPointF(5, -3)});
    }
}

TFrameMemberAssocEntities::TFrameMemberAssocEntities(QWidget* aParent) : TfrFrame(aParent) { InitFrame(nullptr); }

TFrameMemberAssocEntities::TFrameMemberAssocEntities(QWidget* aOwner, iObserver* aObserver) : TfrFrame(aOwner) {
    InitFrame(aObserver);
}

TFrameMemberAssocEntities::~TFrameMemberAssocEntities() = default;

// Builds the frame once. Both constructors already call it, so a later call only hands over the
// observer, and a null one changes nothing.
void TFrameMemberAssocEntities::InitFrame(iObserver* aObserver) {
    if (FVMMemberAssocEntities) {
        SetObserver(aObserver);
        return;
    }
    PaintFrame(this);
    // The view model comes before the buttons, because its bind source is needed to bind their
    // names.
    FVMMemberAssocEntities = new TViewModelMemberAssocEntities(this);
    FVMMemberAssocEntities->SetObserver(aObserver);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(8);
    box->addWidget(Title(QStringLiteral("Acompanhamento"), this));
    TBindSource* bind = FVMMemberAssocEntities->pbsMemberDecor();
    const char* const property[] = {"SalesManName", "TrainerName", "NutrioName"};
    for (int k = skSaleMan; k <= skNutrio; ++k) {
        TKindParts& parts = FKinds[k];
        parts.Button = new TStaffButton(QString::fromUtf8(kDetail[k]), this);
        parts.Button->setObjectName(QLatin1String(kButtonName[k]));
        parts.Button->setText(QStringLiteral("..."));
        box->addWidget(parts.Button);
        // The edit is a child of the button and so lies over its text. The event filter lets
        // Escape close the list while the edit has the focus.
        parts.Search = new QLineEdit(parts.Button);
        parts.Search->setObjectName(QLatin1String(kSearchName[k]));
        parts.Search->hide();
        parts.Search->installEventFilter(this);
        parts.Popup = new TAnchoredPopup(this);
        parts.Lookup = new TFrameSmallSearchForPopup(parts.Popup->Body(), this, QStringLiteral("Name"), false, QString(), false, true,
                                                     QString(), TViewModelMemberAssocEntities::NoneId);
        parts.Lookup->setObjectName(QLatin1String(kLookupName[k]));
        parts.Lookup->SetClassName(QLatin1String(kClassName[k]));
        auto* body = new QVBoxLayout(parts.Popup->Body());
        body->setContentsMargins(0, 0, 0, 0);
        body->addWidget(parts.Lookup);
        // Copied per pass, so that each handler keeps its own kind; k itself changes with the
        // loop.
        const auto kind = TStaffKind(k);
        connect(parts.Button, &QPushButton::clicked, this, [this, kind] { ButtonClick(kind); });
        connect(parts.Search, &QLineEdit::textChanged, this, [this, kind](const QString& aText) { FKinds[kind].Lookup->SetFilterText(aText); });
        // Restores the button when the popup closes by itself too. After CloseSearch the same
        // steps simply run twice.
        connect(parts.Popup, &TAnchoredPopup::Closed, this, [this, kind] {
            FKinds[kind].Button->SetArrowShown(true);
            FKinds[kind].Search->hide();
        });
        bind->BindCustom(parts.Button, property[k],
                         {QMetaType::fromType<QString>(), [b = parts.Button](const QVariant& v) { b->setText(v.toString()); }, {}});
    }
    box->addStretch();
    WatchTasks(&FVMMemberAssocEntities->Tasks());
}

void TFrameMemberAssocEntities::SetObserver(iObserver* aObserver) {
    if (aObserver) FVMMemberAssocEntities->SetObserver(aObserver);
}

void TFrameMemberAssocEntities::SetKindEnabled(TStaffKind aKind, bool aEnabled) { FKinds[aKind].Button->setEnabled(aEnabled); }

void TFrameMemberAssocEntities::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    // Starts right of the photo and leaves 14 pixels above and below: a 320 x 64 button gets a 250
    // x 36 edit. ButtonClick uses the same margins, so change both together.
    for (TKindParts& parts : FKinds) parts.Search->setGeometry(parts.Button->rect().adjusted(62, 14, -8, -14));
}

int TFrameMemberAssocEntities::LinkId(TStaffKind aKind) const {
    switch (aKind) {
    case skSaleMan: return FVMMemberAssocEntities->GetSaleManId();
    case skTrainer: return FVMMemberAssocEntities->GetTrainerId();
    case skNutrio: return FVMMemberAssocEntities->GetNutrioId();
    }
    return TViewModelMemberAssocEntities::NoneId;
}

bool TFrameMemberAssocEntities::IsSearchOpen(TStaffKind aKind) const { return FKinds[aKind].Popup->IsOpen(); }

// Works as a toggle: a second click on a kind whose list is open closes it.
void TFrameMemberAssocEntities::ButtonClick(TStaffKind aKind) {
    TKindParts& parts = FKinds[aKind];
    if (parts.Popup->IsOpen()) {
        CloseSearch(aKind);
        return;
    }
    parts.Button->SetArrowShown(false);
    parts.Search->setGeometry(parts.Button->rect().adjusted(62, 14, -8, -14));
    // Clearing leftover text fires textChanged, which also resets the lookup's filter before its
    // rows are refreshed.
    parts.Search->clear();
    parts.Search->show();
    parts.Search->setFocus();
    // No link (or no member): nothing preselected.
    const int current = LinkId(aKind);
    parts.Lookup->RefreshFrame(TSmallSearchType::ByMethod, true, current > 0 ? current : TViewModelMemberAssocEntities::NoneId, -9999998);
    parts.Popup->Open(parts.Button, QSize(parts.Button->width(), PopupHeight), TAnchoredPopup::TPlacement::Below);
}

void TFrameMemberAssocEntities::CloseSearch(TStaffKind aKind) {
    TKindParts& parts = FKinds[aKind];
    parts.Popup->Close();
    parts.Button->SetArrowShown(true);
    parts.Search->hide();
}

// The type test must come before the cast to QKeyEvent. Returning true consumes Escape, so it does
// not travel on to a parent, where a QDialog would close on it.
bool TFrameMemberAssocEntities::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if (aEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(aEvent)->key() == Qt::Key_Escape)
        for (int k = skSaleMan; k <= skNutrio; ++k)
            if (aWatched == FKinds[k].Search) {
                CloseSearch(TStaffKind(k));
                return true;
            }
    return TfrFrame::eventFilter(aWatched, aEvent);
}

// The row's class decides the kind, not which popup is open. A null row or another class changes
// nothing and leaves the popup as it is.
void TFrameMemberAssocEntities::SearchObject(TSearchedObject& aObject) {
    TDBObject* row = aObject.Object;
    if (!row) return;
    TStaffKind kind;
    if (const auto* t = dynamic_cast<const TTrainerView*>(row)) {
        FVMMemberAssocEntities->SetTrainer(t);
        kind = skTrainer;
    } else if (const auto* n = dynamic_cast<const TNutrioView*>(row)) {
        FVMMemberAssocEntities->SetNutrio(n);
        kind = skNutrio;
    } else if (const auto* s = dynamic_cast<const TSaleManView*>(row)) {
        FVMMemberAssocEntities->SetSaleMan(s);
        kind = skSaleMan;
    } else {
        return;
    }
    CloseSearch(kind);
    // The downcast relies on the three staff views deriving from TEntityView; a row of another
    // class has already returned.
    const TPhotoRef photo = PhotoOfView(static_cast<const TEntityView*>(row));
    LoadPhoto(kind, photo.Id, photo.VersionMs);
}

void TFrameMemberAssocEntities::LoadPhoto(TStaffKind aKind, qint64 aPhotoId, qint64 aVersionMs) {
    // Drops the old picture at once, so the previous person's photo does not stand beside the new
    // name during the load.
    FKinds[aKind].Button->SetPhoto(QImage());
    if (aPhotoId <= 0) {
        // A person without a photo: no older load may still put one here.
        FVMMemberAssocEntities->Tasks().Cancel(QLatin1String(kChannel[aKind]));
        return;
    }
    FVMMemberAssocEntities->Tasks().Run(
        QLatin1String(kChannel[aKind]),
        [aPhotoId, aVersionMs] { return TSysVarPhotoControl::GetInstance().GetPhotoFast(aPhotoId, TDateTime::FromMs(aVersionMs), false); },
        [this, aKind](QImage&& aImage) { FKinds[aKind].Button->SetPhoto(aImage); },
        [this](const QString& aText) { ShowBaseInfoMessage(aText, QStringLiteral("Informação")); });
}

// A null member gives three null people, so every button falls back to the placeholder and pending
// photo loads are cancelled.
void TFrameMemberAssocEntities::RefreshFrame(TMember* aMember) {
    FVMMemberAssocEntities->SetMember(aMember);
    const TEntity* people[] = {aMember ? aMember->SaleManId() : nullptr, aMember ? aMember->TrainerId() : nullptr,
                               aMember ? aMember->NutrioId() : nullptr};
    for (int k = skSaleMan; k <= skNutrio; ++k) {
        const TPhotoRef photo = PhotoRefOf(people[k]);
        LoadPhoto(TStaffKind(k), photo.Id, photo.VersionMs);
    }
}

bool TFrameMemberAssocEntities::ValidateFrame(QString& aErrorInfo) { return FVMMemberAssocEntities->ValidateRequiredColunms(aErrorInfo); }

void TFrameMemberAssocEntities::Update(TStateObj aStateObj) { FVMMemberAssocEntities->Update(aStateObj); }

// Only stores the pointer; the buttons change when ShowMember is called.
void TFrameMemberAssocEntities::SetMemberViewModel(TViewModelMemberCRUD* aViewModel) { FMemberViewModel = aViewModel; }

void TFrameMemberAssocEntities::ShowMember() { RefreshFrame(FMemberViewModel ? FMemberViewModel->Member() : nullptr); }
