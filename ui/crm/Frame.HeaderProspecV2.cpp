/*
 * Builds the strip once, then RefreshFrame clears it and fills it from the prospect it is given,
 * which it only reads. A flame's rating is painted by SetFlames and kept in FRating, so IsFlameLit
 * can answer from it without looking at colours. The conversion link depends on FLinkShown, which
 * RefreshFrame sets for a won deal and LockFrameForConvert drops. Clicks change nothing here: they
 * leave as FlameClicked, MenuClicked and CustomIdClicked.
 */
#include "Frame.HeaderProspecV2.h"

#include "Crm.Widgets.h"
#include "DB.Schema.h"
#include "Ui.Style.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace {

const QColor kFlameLit(0xF3, 0x7A, 0x12);
const QColor kFlameUnlit(0xC6, 0xC4, 0xC4);

// Takes over a glyph created without a parent, so the square deletes it. The 4 pixel margins in 32
// pixels leave 24, the glyph's own size hint. The Tag property is what eventFilter sends on as the
// flame number.
QWidget* FlameSquare(QWidget* aParent, TCrmIcon* aGlyph, int aTag) {
    auto* square = new QWidget(aParent);
    square->setFixedSize(32, 32);
    square->setCursor(Qt::PointingHandCursor);
    square->setProperty("Tag", aTag);
    auto* l = new QHBoxLayout(square);
    l->setContentsMargins(4, 4, 4, 4);
    aGlyph->setParent(square);
    l->addWidget(aGlyph);
    return square;
}

// The stage id is the index, so the names must stay in the order of the ids: 2 gives
// "psgScheduled". An id outside 0 to 6 gives an empty name, which shows no badge.
QString StageName(int aStage) {
    static const char* const names[] = {"psgNew", "psgFollowup", "psgScheduled", "psgSleeper",
                                        "psgPending", "psgNegotiating", "psgQueuing"};
    return aStage >= 0 && aStage < 7 ? QString::fromLatin1(names[aStage]) : QString();
}

}  // namespace

// Members are initialised in the order of their declaration in the class, where the glyphs stand
// before the squares; FlameSquare needs them already created.
TFrameHeaderProspecV2::TFrameHeaderProspecV2(QWidget* aParent)
    : TfrFrame(aParent),
      lblName(new QLabel(this)),
      lblCode(new QLabel(this)),
      glyFlame1(new TCrmIcon(QStringLiteral("flame"), kFlameUnlit)),
      glyFlame2(new TCrmIcon(QStringLiteral("flame"), kFlameUnlit)),
      glyFlame3(new TCrmIcon(QStringLiteral("flame"), kFlameUnlit)),
      rcFlame1(FlameSquare(this, glyFlame1, 1)),
      rcFlame2(FlameSquare(this, glyFlame2, 2)),
      rcFlame3(FlameSquare(this, glyFlame3, 3)),
      imgLostWin(new TCrmIcon(QString(), QColor(), this)),
      imgStatusAndStage(new TStagePicture(this)),
      btnMenu(new QToolButton(this)),
      lblCustomId(new TLinkLabel(QString(), this)) {
    // A plain widget has no click signal, so the frame watches the squares. The glyph inside does
    // not handle the mouse, and its release passes on to the square.
    for (QWidget* flame : {rcFlame1, rcFlame2, rcFlame3}) flame->installEventFilter(this);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 0, 16, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(0);
    grid->setColumnMinimumWidth(0, 128);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, 154);
    grid->setRowMinimumHeight(0, 42);
    grid->setRowMinimumHeight(1, 42);

    QFont nameFont = lblName->font();
    nameFont.setPixelSize(20);
    nameFont.setBold(true);
    lblName->setFont(nameFont);
    // Plain text shows a name holding markup characters as it was typed.
    lblName->setTextFormat(Qt::PlainText);
    grid->addWidget(lblName, 0, 0, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    lblCode->setTextFormat(Qt::PlainText);
    grid->addWidget(lblCode, 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    auto* flames = new QHBoxLayout();
    flames->setSpacing(2);
    flames->addWidget(rcFlame1);
    flames->addWidget(rcFlame2);
    flames->addWidget(rcFlame3);
    flames->addStretch(1);
    grid->addLayout(flames, 1, 1);

    auto* status = new QHBoxLayout();
    status->setSpacing(6);
    imgLostWin->setFixedSize(22, 22);
    status->addStretch(1);
    status->addWidget(imgLostWin);
    status->addWidget(imgStatusAndStage);
    btnMenu->setIcon(QIcon(CrmPixmap(QStringLiteral("menu"), QSize(24, 24),
                                     TAppStyle::SettingColor(QStringLiteral("FormFontColor"), QColor(0x23, 0x2B, 0x31)))));
    btnMenu->setIconSize(QSize(24, 24));
    btnMenu->setFixedSize(34, 34);
    btnMenu->setCursor(Qt::PointingHandCursor);
    btnMenu->setToolTip(QStringLiteral("Opções do negócio"));
    status->addWidget(btnMenu);
    grid->addLayout(status, 0, 2, Qt::AlignBottom);
    lblCustomId->setTextFormat(Qt::PlainText);
    grid->addWidget(lblCustomId, 1, 2, Qt::AlignRight | Qt::AlignVCenter);

    connect(btnMenu, &QToolButton::clicked, this, &TFrameHeaderProspecV2::MenuClicked);
    connect(lblCustomId, &TLinkLabel::clicked, this, &TFrameHeaderProspecV2::CustomIdClicked);
    RefreshFrame(nullptr);
}

// A release on a square stops here whatever the button, but only the left one on an enabled square
// is reported. Everything else goes to the base class.
bool TFrameHeaderProspecV2::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if (aEvent->type() == QEvent::MouseButtonRelease) {
        for (QWidget* flame : {rcFlame1, rcFlame2, rcFlame3}) {
            if (aWatched != flame) continue;
            auto* mouse = static_cast<QMouseEvent*>(aEvent);
            if (mouse->button() == Qt::LeftButton && flame->isEnabled()) emit FlameClicked(flame->property("Tag").toInt());
            return true;
        }
    }
    return TfrFrame::eventFilter(aWatched, aEvent);
}

// Everything is reset first, so each status below sets only what it shows. A won deal followed by
// an open one therefore leaves no arrow and no link behind.
void TFrameHeaderProspecV2::RefreshFrame(const TProspec* aProspec) {
    lblName->clear();
    lblCode->clear();
    SetFlames(THotLead::hlNone);
    imgStatusAndStage->SetPicture(QString());
    imgLostWin->SetIcon(QString(), QColor());
    lblCustomId->clear();
    lblCustomId->Tag = 0;
    lblCustomId->setEnabled(false);
    lblCustomId->hide();
    FLinkShown = false;
    if (!aProspec) return;

    const QString cell = aProspec->CellPhone().ValueOrDefault();
    // The text "Não tem" in the phone field counts as no phone, and then the name stands alone.
    // Both values go into one arg call, so a "%2" inside a name is not replaced.
    lblName->setText(!cell.isEmpty() && cell != QStringLiteral("Não tem")
                         ? QStringLiteral("%1 (%2)").arg(aProspec->Name(), cell)
                         : aProspec->Name());
    lblCode->setText(QStringLiteral("ID: %1%2").arg(QStringLiteral("PRS")).arg(aProspec->Id()));
    // A rating SetFlames does not know leaves the unlit flames of the reset above.
    SetFlames(static_cast<THotLead>(aProspec->HotLeadId()));
    switch (static_cast<TProspectStatus>(aProspec->ProspectStatusId())) {
    case TProspectStatus::psOpen:
        imgStatusAndStage->SetPicture(StageName(aProspec->ProspectStageId()));
        break;
    case TProspectStatus::psWin:
        imgStatusAndStage->SetPicture(QStringLiteral("psWin"));
        imgLostWin->SetIcon(QStringLiteral("arrow-win"), QColor(0x00, 0xBA, 0xAD));
        // CustomIdClicked carries no value, so Tag tells the two links apart: 1 when the customer
        // exists, 0 when the prospect is still to be converted.
        if (const TCustom* customer = aProspec->CustomId()) {
            lblCustomId->setText(QStringLiteral("Convertido - %1").arg(customer->CustomCod()));
            lblCustomId->Tag = 1;
        } else {
            lblCustomId->setText(QStringLiteral("Converter em cliente"));
            lblCustomId->Tag = 0;
        }
        lblCustomId->setEnabled(true);
        lblCustomId->show();
        FLinkShown = true;
        break;
    case TProspectStatus::psLost:
        imgLostWin->SetIcon(QStringLiteral("arrow-lost"), QColor(0xC7, 0x00, 0x39));
        imgStatusAndStage->SetPicture(QStringLiteral("psLost"));
        break;
    }
}

void TFrameHeaderProspecV2::SetFlames(THotLead aHotLeadId) {
    int lit = 0;
    switch (aHotLeadId) {
    case THotLead::hlNone: lit = 0; break;
    case THotLead::hlCool: lit = 1; break;
    case THotLead::hlHot: lit = 2; break;
    case THotLead::hlVeryHot: lit = 3; break;
    // Returns before FRating changes, so the stored rating and the painted flames stay in step.
    default: return;
    }
    FRating = aHotLeadId;
    TCrmIcon* const glyphs[] = {glyFlame1, glyFlame2, glyFlame3};
    // The index counts from 0: hlHot gives lit = 2, so flames 0 and 1 are lit and flame 2 is not.
    for (int i = 0; i < 3; ++i) glyphs[i]->SetIcon(QStringLiteral("flame"), i < lit ? kFlameLit : kFlameUnlit);
}

// Counts flames from 1 and must agree with the numbers in SetFlames: with hlHot, flames 1 and 2
// are lit and 3 is not.
bool TFrameHeaderProspecV2::IsFlameLit(int aFlame) const {
    switch (FRating) {
    case THotLead::hlCool: return aFlame <= 1;
    case THotLead::hlHot: return aFlame <= 2;
    case THotLead::hlVeryHot: return aFlame <= 3;
    default: return false;
    }
}

// Clearing FLinkShown keeps a later SetLinkAllowed(true) from enabling the link again; only the
// next RefreshFrame of a won deal brings it back.
void TFrameHeaderProspecV2::LockFrameForConvert() {
    lblCustomId->setText(QStringLiteral("Convertido - ..."));
    lblCustomId->setEnabled(false);
    lblCustomId->hide();
    FLinkShown = false;
}

void TFrameHeaderProspecV2::SetLinkAllowed(bool aAllowed) {
    if (FLinkShown) lblCustomId->setEnabled(aAllowed);
}
