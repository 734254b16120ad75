/*
 * Builds the member band in the constructor and repaints it each time RefreshFrame runs. Five
 * labels are bound to the view model's entity, while the status texts, the button colours, the
 * photo ring, the tags and the survey badge are set by hand in RefreshFrame. The tag strip does
 * not exist until ConfigureSearchForMember creates it, so the tag methods accept its absence.
 * Clicks on the two link labels arrive through eventFilter and leave as signals. Three of the
 * buttons open popups, whose entries are left for the host to connect.
 */
#include "Frame.HeaderMemberV2.h"

#include "Frame.Header.h"
#include "Frame.Photo.h"
#include "Sys.BindSource.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.HeaderEntity.h"

#include "Members.Labels.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {


// Image indices in the HeaderMenu list. kGlyphAccess serves both the last-entry button and the
// icons of its legend, so the two match.
constexpr int kGlyphAccess = 11;
constexpr int kGlyphAdd = 12;
constexpr int kGlyphCloud = 14;


// The 42 by 42 size equals the minimum height of a grid row, so the option buttons do not push the
// band higher. aName is read as Latin-1, so object names should stay plain ASCII.
TGlyphButton* MemberGlyph(QWidget* aParent, const char* aName, int aIndex, const QColor& aTint) {
    auto* b = new TGlyphButton(TImageListId::HeaderMenu, aIndex, aParent);
    b->setObjectName(QLatin1String(aName));
    b->setFixedSize(42, 42);
    b->SetTint(aTint);
    return b;
}

// Adds one menu line to aRows and returns it for the caller to keep. The fixed height of 32 enters
// the popup sizes in the click handlers at the end of the constructor, so a change here means
// redoing those sums.
TColorButton* Entry(QWidget* aParent, QVBoxLayout* aRows, const char* aName, const QString& aText, const QColor& aFill,
                    const QColor& aBorder, const QColor& aText2) {
    auto* b = new TColorButton(aParent);
    b->setObjectName(QLatin1String(aName));
    b->setText(aText);
    b->SetColors(aFill, aBorder, aText2);
    b->setFixedHeight(32);
    aRows->addWidget(b);
    return b;
}

struct TStatusLook {
    QRgb Ring;
    QRgb Fill;
};

}  // namespace

// The widget pointers are declared without an initial value, so each one has to be created here
// before anything reads it. That is why the bindings come last.
TFrameHeaderMemberV2::TFrameHeaderMemberV2(QWidget* aParent, THeaderDetailType aHeaderDetailType)
    : TfrFrame(aParent), FVMHeaderEntity(new TViewModelHeaderEntity(this, aHeaderDetailType)) {
    setObjectName(QStringLiteral("frmHeaderMemberV2"));
    // Same height as the square photo on the left; the two grid rows of 42 use 84 of it.
    setFixedHeight(87);
    // Qt fills a child widget with the palette's Window colour only when auto fill is on. Without
    // this the header colour set below would not show.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormHeader2Color", QColor(0xF6, 0xF8, 0xFC)));
    setPalette(pal);
    const QColor font = TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31));
    const QColor background = TAppStyle::SettingColor("FormBackgroundColor", Qt::white);
    // Kept for RefreshFrame, which returns the status button to these two colours when a status
    // has none of its own.
    FNeutralFill = background;
    FNeutralText = font;

    auto* band = new QHBoxLayout(this);
    band->setContentsMargins(0, 0, 0, 0);
    band->setSpacing(0);
    FPhoto = new TFramePhoto(this, nullptr, TPhotoKind::User, TPhotoShape::Circle, true);
    FPhoto->setObjectName(QStringLiteral("HeaderEntityPhoto"));
    FPhoto->setFixedSize(87, 87);
    band->addWidget(FPhoto);
    auto* grid = new QGridLayout();
    grid->setContentsMargins(4, 0, 8, 0);
    grid->setSpacing(0);
    // Column 0 holds the code, column 1 takes the width left over for the tags, and column 2 keeps
    // at least 320 for the status and the options. The name block spans the first two columns.
    grid->setColumnMinimumWidth(0, 128);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, 320);
    grid->setRowMinimumHeight(0, 42);
    grid->setRowMinimumHeight(1, 42);
    band->addLayout(grid, 1);

    auto* nameBlock = new QWidget(this);
    auto* nameRow = new QHBoxLayout(nameBlock);
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->setSpacing(8);
    lblName = HeaderLabel(nameBlock, "lblName", 22, true);
    TAppStyle::SetTextColor(lblName, font);
    nameRow->addWidget(lblName);
    lytLink = new TGlyph(TImageListId::BaseMenu, 0, nameBlock);
    lytLink->setObjectName(QStringLiteral("lytLink"));
    lytLink->setFixedSize(16, 16);
    // Stays hidden until RefreshFrame learns from the entity whether there is a link to show.
    lytLink->hide();
    nameRow->addWidget(lytLink);
    lblCustomBi = HeaderLabel(nameBlock, "lblCustomBi", 13, false);
    TAppStyle::SetTextColor(lblCustomBi, TAppStyle::SettingColor("LinkColor", QColor(0x1E, 0x90, 0xFF)));
    lblCustomBi->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the frame watches its events and eventFilter turns the
    // mouse release into CustomBiClicked.
    lblCustomBi->installEventFilter(this);
    nameRow->addWidget(lblCustomBi);
    nameRow->addStretch(1);
    grid->addWidget(nameBlock, 0, 0, 1, 2);

    auto* statusBlock = new QWidget(this);
    auto* statusRow = new QHBoxLayout(statusBlock);
    statusRow->setContentsMargins(0, 0, 0, 0);
    statusRow->addStretch(1);
    lblStatus = HeaderLabel(statusBlock, "lblStatus", 13, false);
    TAppStyle::SetTextColor(lblStatus, font);
    statusRow->addWidget(lblStatus);
    lblCancelFutureStatus = HeaderLabel(statusBlock, "lblCancelFutureStatus", 13, true);
    TAppStyle::SetTextColor(lblCancelFutureStatus, TAppStyle::SettingColor("LinkColor", QColor(0x1E, 0x90, 0xFF)));
    lblCancelFutureStatus->setCursor(Qt::PointingHandCursor);
    lblCancelFutureStatus->installEventFilter(this);
    statusRow->addWidget(lblCancelFutureStatus);
    grid->addWidget(statusBlock, 0, 2);

    lblCustomCod = HeaderLabel(this, "lblCustomCod", 13, false);
    TAppStyle::SetTextColor(lblCustomCod, font);
    grid->addWidget(lblCustomCod, 1, 0);
    lytTags = new QWidget(this);
    lytTags->setObjectName(QStringLiteral("lytTags"));
    // The layout installs itself on lytTags and is reached again through lytTags->layout(), which
    // is where ConfigureSearchForMember puts the strip.
    new QHBoxLayout(lytTags);
    lytTags->layout()->setContentsMargins(0, 0, 0, 0);
    lytTags->hide();
    grid->addWidget(lytTags, 1, 1);

    auto* options = new QWidget(this);
    options->setObjectName(QStringLiteral("gplOptions"));
    auto* optionRow = new QHBoxLayout(options);
    optionRow->setContentsMargins(0, 0, 0, 0);
    optionRow->setSpacing(0);
    // The leading stretch keeps the buttons at the right edge, also when the survey button is
    // hidden and the row gets shorter.
    optionRow->addStretch(1);
    btnAdd = MemberGlyph(options, "btnAdd", kGlyphAdd, font);
    optionRow->addWidget(btnAdd);
    btnDropbox = MemberGlyph(options, "btnDropbox", kGlyphCloud, font);
    optionRow->addWidget(btnDropbox);
    btnNPS = new TColorButton(options);
    btnNPS->setObjectName(QStringLiteral("btnNPS"));
    btnNPS->setFixedSize(38, 24);
    btnNPS->setText(QStringLiteral("NPS"));
    optionRow->addWidget(btnNPS);
    btnLastCheckIn = MemberGlyph(options, "btnLastCheckIn", kGlyphAccess, font);
    optionRow->addWidget(btnLastCheckIn);
    btnMemberStatusOpt = new TColorButton(options);
    btnMemberStatusOpt->setObjectName(QStringLiteral("btnMemberStatusOpt"));
    btnMemberStatusOpt->setFixedSize(120, 30);
    btnMemberStatusOpt->SetColors(background, font, font);
    optionRow->addSpacing(8);
    optionRow->addWidget(btnMemberStatusOpt);
    grid->addWidget(options, 1, 2);

    // Popups.
    pppInfoLastCheckIn = new TAnchoredPopup(this);
    pppInfoLastCheckIn->setObjectName(QStringLiteral("pppInfoLastCheckIn"));
    {
        auto* rows = new QVBoxLayout(pppInfoLastCheckIn->Body());
        rows->setContentsMargins(12, 8, 12, 8);
        // A legend only: the tint on the button itself comes from TFrameHeader::LastEntryColor. A
        // change to the limits or colours there has to be repeated here by hand.
        const struct {
            QRgb Colour;
            const char* Text;
        } legend[] = {{0xFFFFC407, "Ausência > 7 dias"}, {0xFFC8073E, "Ausência > 14 dias"}};
        for (const auto& l : legend) {
            auto* row = new QHBoxLayout();
            auto* icon = new TGlyph(TImageListId::HeaderMenu, kGlyphAccess, pppInfoLastCheckIn->Body());
            icon->setFixedSize(20, 20);
            icon->SetTint(QColor::fromRgba(l.Colour));
            row->addWidget(icon);
            row->addWidget(new QLabel(QString::fromUtf8(l.Text), pppInfoLastCheckIn->Body()), 1);
            rows->addLayout(row);
        }
        auto* rule = new QFrame(pppInfoLastCheckIn->Body());
        rule->setFrameShape(QFrame::HLine);
        rows->addWidget(rule);
        // This label sits in the popup but is bound with those of the band, so the popup has to be
        // built before the bindings.
        lblLastCheckIn = HeaderLabel(pppInfoLastCheckIn->Body(), "lblLastCheckIn", 13, false);
        rows->addWidget(lblLastCheckIn);
    }
    pppMemberStatus = new TAnchoredPopup(this);
    pppMemberStatus->setObjectName(QStringLiteral("pppMemberStatus"));
    {
        auto* rows = new QVBoxLayout(pppMemberStatus->Body());
        rows->setContentsMargins(8, 8, 8, 8);
        // The fill and border of these three entries repeat what RefreshFrame gives the status
        // button for ids 1, 3 and 4, so a state looks alike in the menu and on the band. Change
        // both together.
        btnPaid = Entry(pppMemberStatus->Body(), rows, "btnPaid", QStringLiteral("Ativo"), QColor::fromRgba(0xFFCDF2EF),
                        QColor::fromRgba(0xFF00BAAD), font);
        btnStandBy = Entry(pppMemberStatus->Body(), rows, "btnStandBy", QStringLiteral("Suspenso"), QColor::fromRgba(0xFFFFF3CC),
                           QColor::fromRgba(0xFFFFC300), font);
        btnCanceled = Entry(pppMemberStatus->Body(), rows, "btnCanceled", QStringLiteral("Cancelado"), QColor::fromRgba(0xFFD1D1D1),
                            QColor::fromRgba(0xFF1D1C1D), font);
    }
    pppAddOptions = new TAnchoredPopup(this);
    pppAddOptions->setObjectName(QStringLiteral("pppAddOptions"));
    {
        auto* rows = new QVBoxLayout(pppAddOptions->Body());
        rows->setContentsMargins(4, 4, 4, 4);
        rows->setSpacing(2);
        lbiNewSMS = Entry(pppAddOptions->Body(), rows, "lbiNewSMS", QStringLiteral("Nova SMS"), background, background, font);
        lbiNewPush = Entry(pppAddOptions->Body(), rows, "lbiNewPush", QStringLiteral("Nova Notificação (APP)"), background, background, font);
        lbiNewTaskX = Entry(pppAddOptions->Body(), rows, "lbiNewTaskX", QStringLiteral("Nova Tarefa"), background, background, font);
        lbiNewEvent = Entry(pppAddOptions->Body(), rows, "lbiNewEvent", QStringLiteral("Novo Agendamento"), background, background, font);
        lbiSendNPS = Entry(pppAddOptions->Body(), rows, "lbiSendNPS", QStringLiteral("Enviar NPS (APP)"), background, background, font);
    }
    // Read once, at construction: a header that already exists does not follow a later change of
    // the setting.
    const bool nps = TSysVarSettingsVantor::GetInstance().NPSEnabled();
    btnNPS->setVisible(nps);
    lbiSendNPS->setVisible(nps);

    connect(btnAdd, &QAbstractButton::clicked, this, [this] {
        // isHidden tells whether the entry itself was hidden. isVisible would also be false for a
        // shown entry while its popup is closed, and the count would come out wrong.
        const int entries = lbiSendNPS->isHidden() ? 4 : 5;
        // Each entry takes 32 plus a gap of 2, and the margins add 4 above and 4 below: four
        // entries give 144, five give 178.
        pppAddOptions->Open(btnAdd, QSize(220, entries * 34 + 8), TAnchoredPopup::TPlacement::Left);
    });
    connect(btnLastCheckIn, &QAbstractButton::clicked, this,
            [this] { pppInfoLastCheckIn->Open(btnLastCheckIn, QSize(240, 120), TAnchoredPopup::TPlacement::Left); });
    // Three entries of 32 make 96 and the margins 16, which leaves 12 of the 124 for the two gaps.
    connect(btnMemberStatusOpt, &QAbstractButton::clicked, this,
            [this] { pppMemberStatus->Open(btnMemberStatusOpt, QSize(160, 124), TAnchoredPopup::TPlacement::Below); });

    // The strings name properties of the entity, so the compiler does not catch a misspelt one.
    // lblStatus and the status button are not bound, because RefreshFrame writes them together
    // with their colours.
    TBindSource* binder = FVMHeaderEntity->pbsEntity();
    binder->Bind(lblName, "Name2");
    binder->Bind(lblCustomBi, "CustomBiInfo");
    binder->Bind(lblCustomCod, "CustomCod");
    binder->Bind(lblLastCheckIn, "LastCheckInDesc");
    binder->Bind(lblCancelFutureStatus, "CancelFutureMemberStatus");
}

TFrameHeaderMemberV2::~TFrameHeaderMemberV2() = default;

// The strip is made on the first call only and receives FObserver and FParentForTagSearch as they
// are at that moment. The host must set both beforehand, since a value set later is not passed on.
void TFrameHeaderMemberV2::ConfigureSearchForMember() {
    if (!FTagStrip) {
        // The editor hears of every tag added or removed (its save button, the warning on close).
        FTagStrip = TFrameHeader::MakeTagStrip(lytTags, QStringLiteral("TTag"), FObserver, FParentForTagSearch);
        // MakeTagStrip may give null; the row is then shown empty and the next call tries again.
        if (FTagStrip) lytTags->layout()->addWidget(FTagStrip->TagWidget());
    }
    lytTags->show();
}

// The tests cover 0 to 10 without gaps. Anything outside, such as -1 or 11, falls through to
// Hidden.
TFrameHeaderMemberV2::TNpsBadge TFrameHeaderMemberV2::BadgeOfScore(int aScore) {
    if (aScore == 0) return TNpsBadge::None;
    if (aScore >= 1 && aScore <= 6) return TNpsBadge::Detractor;
    if (aScore == 7 || aScore == 8) return TNpsBadge::Passive;
    if (aScore == 9 || aScore == 10) return TNpsBadge::Promoter;
    return TNpsBadge::Hidden;
}

// A score of 8, for example, arrives as Passive and paints the button 0xFFFFC407. Hidden leaves
// the fill at 0, fully transparent, and turns the text off; the button itself is not hidden here,
// so it keeps its place in the row.
void TFrameHeaderMemberV2::SetBadge(TNpsBadge aBadge) {
    FNpsBadge = aBadge;
    QRgb fill = 0;
    switch (aBadge) {
    case TNpsBadge::None: fill = 0xFFB0B4BA; break;
    case TNpsBadge::Detractor: fill = 0xFFC8073E; break;
    case TNpsBadge::Passive: fill = 0xFFFFC407; break;
    case TNpsBadge::Promoter: fill = 0xFF00BAAD; break;
    case TNpsBadge::Hidden: break;
    }
    // fromRgba keeps the alpha part. The plain QColor constructor for a QRgb ignores it and would
    // turn the transparent 0 of Hidden into solid black.
    btnNPS->SetColors(QColor::fromRgba(fill), QColor::fromRgba(fill), Qt::white);
    btnNPS->SetTextShown(aBadge != TNpsBadge::Hidden);
}

void TFrameHeaderMemberV2::RefreshFrame(TDBObject* aObject, bool aShowEtitPhoto, TPhoto* aPhoto) {
    RefreshFrame(aObject, aShowEtitPhoto, aPhoto, TDateTime::Now());
}

// The view model gets the record first, because the status texts, the status ids and the last
// entry used further down are all read back from its entity for binding.
void TFrameHeaderMemberV2::RefreshFrame(TDBObject* aObject, bool aShowEtitPhoto, TPhoto* aPhoto, const TDateTime& aNow) {
    lblName->clear();
    lblCustomCod->clear();
    FEntityID = aObject;
    FVMHeaderEntity->SetEntityForBinding(aObject, aNow);
    TEntityForBinding* e = FVMHeaderEntity->EntityForBinding();
    lytLink->setVisible(e->ShowCustomBiInfo());
    FPhoto->RefreshFrame(aShowEtitPhoto, aPhoto, TIsNewMemberStatus::inmsNone);
    const QColor font = TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31));
    // dynamic_cast gives null for a null pointer as well as for another kind of record, so the
    // tags, the last-entry tint and the badge are touched only for a member.
    if (auto* m = dynamic_cast<TMember*>(aObject)) {
        // A new member shows no tags.
        if (m->Id() != 0 && FTagStrip) FTagStrip->ShowTagNames(m->TagNames().ValueOrDefault(), false, true);
        else if (FTagStrip) FTagStrip->ShowTagNames(QString(), false, true);
        // The time of day is cut off, so a refresh at 09:00 and one at 18:00 hand the same day to
        // LastEntryColor.
        const TDateTime today = TDateTime::FromDate(aNow.Date());
        btnLastCheckIn->SetTint(TFrameHeader::LastEntryColor(e->LastCheckIn(), today));
        SetBadge(BadgeOfScore(m->SurveyLastScore().ValueOrDefault()));
    }
    // The scheduled status goes into the line at the top; the current one goes onto the button
    // below.
    lblStatus->setText(e->FutureMemberStatus());
    TAppStyle::SetTextColor(lblStatus, font);
    btnMemberStatusOpt->setText(e->MemberStatus());
    // The ids follow the state menu: 1 active, 3 suspended, 4 cancelled. Ring, border and text
    // share one strong colour over a pale fill, and only cancellation passes true to SetStatusOn.
    switch (e->MemberStatusId()) {
    case 1:
        FPhoto->SetStatusOn(0xFF00BAAD, false);
        btnMemberStatusOpt->SetColors(QColor::fromRgba(0xFFCDF2EF), QColor::fromRgba(0xFF00BAAD), QColor::fromRgba(0xFF00BAAD));
        break;
    case 3:
        FPhoto->SetStatusOn(0xFFFFC300, false);
        btnMemberStatusOpt->SetColors(QColor::fromRgba(0xFFFFF3CC), QColor::fromRgba(0xFFFFC300), QColor::fromRgba(0xFFFFC300));
        break;
    case 4:
        FPhoto->SetStatusOn(0xFF1D1C1D, true);
        btnMemberStatusOpt->SetColors(QColor::fromRgba(0xFFD1D1D1), QColor::fromRgba(0xFF1D1C1D), QColor::fromRgba(0xFF1D1C1D));
        break;
    default:
        // Back to neutral: no colour of the member shown before stays.
        FPhoto->SetStatusOff();
        btnMemberStatusOpt->SetColors(FNeutralFill, FNeutralText, FNeutralText);
        break;
    }
    UpdateEffects(this);
}

// Replaces the tags alone, without reloading the rest of the band. Before ConfigureSearchForMember
// it does nothing.
void TFrameHeaderMemberV2::RefreshTags(const QString& aTagNames) {
    if (FTagStrip) FTagStrip->ShowTagNames(aTagNames, false, true);
}

// An empty result can mean no tags or no strip yet; the caller cannot tell the two apart.
QString TFrameHeaderMemberV2::TagNames() const { return FTagStrip ? FTagStrip->TagNames() : QString(); }

// Reads the entity prepared by the last RefreshFrame, so it reflects that load and not later edits
// to the member.
int TFrameHeaderMemberV2::GetFutureMemberStatus() const { return FVMHeaderEntity->EntityForBinding()->FutureMemberStatusId(); }

// These three read back from the buttons, so they report what is on display and not the member's
// data.
QColor TFrameHeaderMemberV2::LastCheckInColor() const { return btnLastCheckIn->Tint(); }
QColor TFrameHeaderMemberV2::MemberStatusFill() const { return btnMemberStatusOpt->FillColor(); }
QString TFrameHeaderMemberV2::StateCaption() const { return btnMemberStatusOpt->text(); }

// All three popups are closed without asking which one is open.
void TFrameHeaderMemberV2::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    pppInfoLastCheckIn->Close();
    pppMemberStatus->Close();
    pppAddOptions->Close();
}

// A release on either link label is consumed even when the label is empty and no signal goes out.
// Other events go on to the base class, so the labels still paint and react as usual.
bool TFrameHeaderMemberV2::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if (aWatched == lblCancelFutureStatus && aEvent->type() == QEvent::MouseButtonRelease) {
        if (!lblCancelFutureStatus->text().isEmpty()) emit CancelFutureStatusClicked();
        return true;
    }
    if (aWatched == lblCustomBi && aEvent->type() == QEvent::MouseButtonRelease) {
        if (!lblCustomBi->text().isEmpty()) emit CustomBiClicked();
        return true;
    }
    return TfrFrame::eventFilter(aWatched, aEvent);
}
