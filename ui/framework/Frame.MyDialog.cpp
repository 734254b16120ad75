/*
 * Builds the content of a message dialog: a title row, a message row, and a row with a check box
 * and up to two answers. The constructor makes all the widgets whatever the type and fills in the
 * texts; ApplyType then colours, hides and sizes them for the type given. The message is held in a
 * plain and a rich text label at once, and ShowHtmlMessage picks the one that is seen. A new
 * button text goes through FitButtons again, which alone sets the widths of the answers.
 */
#include "Frame.MyDialog.h"

#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor kRed = QColor::fromRgba(0xFFC70039);
const QColor kLight = QColor::fromRgba(0xFFEFEFEF);
// The widest a column grows for the sake of its text; a larger size asked for by the caller still
// wins, see FitButtons.
constexpr int kMaxButtonColumn = 200;

QColor setting(const char* aKey, QRgb aFallback) {
    // The fallback is written alpha first; fromRgba keeps that alpha, which the QColor constructor
    // taking a QRgb ignores.
    return TAppStyle::SettingColor(QString::fromLatin1(aKey), QColor::fromRgba(aFallback));
}

QLabel* makeLabel(QWidget* aParent, const char* aName) {
    auto* label = new QLabel(aParent);
    label->setObjectName(QString::fromLatin1(aName));
    return label;
}

}  // namespace

// C++ initialises members in the order the class declares them, so rcTitle, rcMessageBackground,
// gplOptions and btn1 have to be declared before the widgets built on them.
TFrameMyDialog::TFrameMyDialog(QWidget* aParent, TMyDialogType aMyDialogType, const QString& aTitle,
                               const QString& aInfo, const QString& aBtn1Text, const QString& aBtn2Text,
                               double aBtnSize)
    : QWidget(aParent),
      rcTitle(new QWidget(this)),
      lblTitle(makeLabel(rcTitle, "lblTitle")),
      btnClose(new QToolButton(rcTitle)),
      rcMessageBackground(new QWidget(this)),
      glyMessageIcon(new TGlyph(TImageListId::DialogMenu, -1, rcMessageBackground)),
      lblMessageInfo(makeLabel(rcMessageBackground, "lblMessageInfo")),
      htmlMessageInfo(makeLabel(rcMessageBackground, "htmlMessageInfo")),
      gplOptions(new QWidget(this)),
      chkNotShowAgain(new QCheckBox(QStringLiteral("Não voltar a mostrar"), gplOptions)),
      btn1(new TColorButton(gplOptions)),
      btn2(new TColorButton(gplOptions)),
      lblhtml1(makeLabel(btn1, "lblhtml1")),
      FMyDialogType(aMyDialogType),
      FRows(new QVBoxLayout(this)),
      FOptionsGrid(new QGridLayout(gplOptions)) {
    setObjectName(QStringLiteral("TFrameMyDialog"));
    resize(420, 200);
    rcTitle->setObjectName(QStringLiteral("rcTitle"));
    rcMessageBackground->setObjectName(QStringLiteral("rcMessageBackground"));
    gplOptions->setObjectName(QStringLiteral("gplOptions"));
    chkNotShowAgain->setObjectName(QStringLiteral("chkNotShowAgain"));
    btn1->setObjectName(QStringLiteral("btn1"));
    btn2->setObjectName(QStringLiteral("btn2"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    glyMessageIcon->setObjectName(QStringLiteral("glyMessageIcon"));

    // Colours of the settings.
    const QColor formFont = setting("FormFontColor", 0xFF232B31);
    // The palette is where paintEvent finds its colours: Window fills the whole dialog,
    // AlternateBase the title row.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, setting("FormBackgroundColor", 0xFFFFFFFF));
    pal.setColor(QPalette::AlternateBase, setting("FormBackground2Color", 0xFFF0F0F0));
    setPalette(pal);
    TAppStyle::SetTextColor(lblTitle, formFont);
    TAppStyle::SetTextColor(lblMessageInfo, formFont);
    TAppStyle::SetTextColor(htmlMessageInfo, formFont);
    TAppStyle::SetTextColor(chkNotShowAgain, formFont);

    // Row 0: title and close button.
    rcTitle->setFixedHeight(42);
    auto* header = new QHBoxLayout(rcTitle);
    header->setContentsMargins(16, 0, 0, 0);
    header->setSpacing(0);
    QFont titleFont = lblTitle->font();
    titleFont.setPixelSize(14);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    // Shown as typed; with QLabel's default format a title that holds tags could be read as rich
    // text.
    lblTitle->setTextFormat(Qt::PlainText);
    header->addWidget(lblTitle, 1);
    btnClose->setFixedSize(42, 42);
    btnClose->setAutoRaise(true);
    btnClose->setCursor(Qt::PointingHandCursor);
    btnClose->setIcon(TViewModelImages::GetInstance().Icon(TImageListId::DialogMenu, 3, formFont));
    btnClose->setIconSize(QSize(18, 18));
    btnClose->setToolTip(QStringLiteral("Fechar"));
    header->addWidget(btnClose);
    FRows->setContentsMargins(0, 0, 0, 0);
    FRows->setSpacing(0);
    FRows->addWidget(rcTitle);

    // Row 1: icon and message.
    auto* message = new QHBoxLayout(rcMessageBackground);
    message->setContentsMargins(0, 0, 0, 0);
    message->setSpacing(0);
    // Without an icon the glyph takes no width, and the text starts at its own margin.
    // SetDialogIcon gives it room.
    glyMessageIcon->setFixedWidth(0);
    message->addWidget(glyMessageIcon);
    auto* texts = new QVBoxLayout();
    texts->setContentsMargins(16, 16, 16, 16);
    lblMessageInfo->setTextFormat(Qt::PlainText);
    lblMessageInfo->setWordWrap(true);
    lblMessageInfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    htmlMessageInfo->setTextFormat(Qt::RichText);
    htmlMessageInfo->setWordWrap(true);
    htmlMessageInfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    OpenSafeLinks(htmlMessageInfo);
    htmlMessageInfo->hide();
    texts->addWidget(lblMessageInfo);
    texts->addWidget(htmlMessageInfo);
    // The texts must stay the second item of this layout, because ApplyType reaches them as item 1
    // to change their margins.
    message->addLayout(texts, 1);
    // This row takes the height that the other two leave. At the starting height of 200 that is
    // 200 - 42 - 46 = 112, or 142 in the help dialog, whose foot is 16.
    FRows->addWidget(rcMessageBackground, 1);

    // Row 2: check box and buttons.
    FOptionsGrid->setContentsMargins(0, 0, 0, 0);
    FOptionsGrid->setSpacing(0);
    auto* checkHost = new QHBoxLayout();
    checkHost->setContentsMargins(16, 0, 4, 0);
    checkHost->addWidget(chkNotShowAgain);
    FOptionsGrid->addLayout(checkHost, 0, 0);
    auto* b1 = new QHBoxLayout();
    b1->setContentsMargins(4, 8, 4, 8);
    b1->addWidget(btn1);
    FOptionsGrid->addLayout(b1, 0, 1);
    auto* b2 = new QHBoxLayout();
    b2->setContentsMargins(4, 8, 4, 8);
    b2->addWidget(btn2);
    FOptionsGrid->addLayout(b2, 0, 2);
    // The check box column takes the spare width, which keeps the answers at the right.
    FOptionsGrid->setColumnStretch(0, 1);
    // With no minimum and an ignored width hint, a long text cannot widen the button by itself;
    // its width comes from FitButtons.
    btn1->setMinimumWidth(0);
    btn2->setMinimumWidth(0);
    btn1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    btn2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    lblhtml1->setTextFormat(Qt::RichText);
    lblhtml1->setAlignment(Qt::AlignCenter);
    OpenSafeLinks(lblhtml1);
    // The rich text label lies over the whole first button. It stays hidden except in the link
    // type, where it replaces the button's own text.
    auto* inButton = new QHBoxLayout(btn1);
    inButton->setContentsMargins(0, 0, 0, 0);
    inButton->addWidget(lblhtml1);
    lblhtml1->hide();
    FRows->addWidget(gplOptions);

    // The texts go in before ApplyType, since its call to FitButtons measures the buttons'
    // captions.
    lblMessageInfo->setText(aInfo);
    htmlMessageInfo->setText(aInfo);
    lblTitle->setText(aTitle);
    btn1->setText(aBtn1Text);
    SetBtn1Html(aBtn1Text);
    btn2->setText(aBtn2Text);
    chkNotShowAgain->hide();

    ApplyType(aBtnSize);
    // Escape closes it as its close button does; Enter gives the highlighted answer.
    PopupRule::FollowDialog(this, btnClose, DefaultButton());
}

// In the six types with a yes and a no this is the button that ApplyType highlights, red in the
// delete and warning types, so the two switches have to change together. Types with a single
// answer fall to the first button.
TColorButton* TFrameMyDialog::DefaultButton() const {
    using T = TMyDialogType;
    switch (FMyDialogType) {
    case T::mdtNoYesConfirm:
    case T::mdtNoYesDelete:
    case T::mdtNoYesWarning: return btn2;
    default: return btn1;
    }
}

void TFrameMyDialog::ApplyType(double aBtnSize) {
    const QColor side = setting("MenuSideColor", 0xFF232B31);
    const QColor icon = setting("MenuIconColor", 0xFFEFEFEF);
    const QColor link = setting("LinkColor", 0xFF266BA6);
    const QColor error = setting("FormFontErrorColor", 0xFFC70039);
    auto colour = [](TColorButton* b, const QColor& fill, const QColor& text) { b->SetColors(fill, fill, text); };
    // Both labels change, so the colour holds whichever one is shown later. SetDialogIcon reads
    // its tint from lblMessageInfo, so an icon set afterwards takes the error colour too.
    auto errorMessage = [&] {
        TAppStyle::SetTextColor(lblMessageInfo, error);
        TAppStyle::SetTextColor(htmlMessageInfo, error);
    };
    using T = TMyDialogType;
    switch (FMyDialogType) {
    case T::mdtOk:
    case T::mdtTip: colour(btn1, side, icon); break;
    case T::mdtError:
        colour(btn1, side, icon);
        errorMessage();
        break;
    case T::mdtYesNoConfirm:
        colour(btn1, side, icon);
        colour(btn2, icon, side);
        break;
    case T::mdtNoYesConfirm:
        colour(btn1, icon, side);
        colour(btn2, side, icon);
        break;
    case T::mdtYesNoDelete:
        colour(btn1, kRed, kLight);
        colour(btn2, side, icon);
        break;
    case T::mdtNoYesDelete:
        colour(btn1, side, icon);
        colour(btn2, kRed, kLight);
        break;
    case T::mdtHelp: {
        const QColor back = palette().color(QPalette::Window);
        const QColor font = TAppStyle::TextColor(lblMessageInfo);
        colour(btn1, back, font);
        colour(btn2, back, font);
        break;
    }
    case T::mdtYesNoWarning:
        colour(btn1, kRed, kLight);
        colour(btn2, side, icon);
        errorMessage();
        break;
    case T::mdtNoYesWarning:
        colour(btn1, side, icon);
        colour(btn2, kRed, kLight);
        errorMessage();
        break;
    case T::mdtOpenLink: colour(btn1, link, kLight); break;
    }
    // The constructor hid the check box for all types; only a tip offers it.
    if (FMyDialogType == T::mdtTip) chkNotShowAgain->show();

    // Buttons row: column 2 only for two answers.
    FBtnSize = aBtnSize;
    const bool single = FMyDialogType == T::mdtOk || FMyDialogType == T::mdtError || FMyDialogType == T::mdtTip ||
                        FMyDialogType == T::mdtOpenLink;
    // Has to be set before FitButtons, which gives the second column no width when it is false, so
    // that a single answer moves to the right edge. The help type counts as two here, but its
    // buttons are hidden further down.
    FTwoButtons = !single;
    if (single) {
        btn2->setEnabled(false);
        btn2->hide();
    }
    FitButtons();
    if (FMyDialogType == T::mdtOpenLink) {
        // The label shows the same answer as a link, so the button's own text would be drawn
        // beneath it.
        btn1->SetTextShown(false);
        TAppStyle::SetTextColor(lblhtml1, kLight);
        lblhtml1->show();
        // A click reaches the link inside the label, never the button.
        btn1->SetTakesClicks(false);
    }

    // Rows: the help dialog has no buttons row, only a small foot.
    if (FMyDialogType == T::mdtHelp) {
        gplOptions->setFixedHeight(16);
        btn1->hide();
        btn2->hide();
        chkNotShowAgain->hide();
        gplOptions->setEnabled(false);
        // The foot of 16 stands in for the bottom margin: the gap under the text stays 16 instead
        // of growing to 32.
        if (auto* texts = rcMessageBackground->layout()->itemAt(1)->layout()) texts->setContentsMargins(16, 16, 16, 0);
    } else {
        // Less the margins of 8 above and 8 below, this leaves the buttons 30 high.
        gplOptions->setFixedHeight(46);
        gplOptions->setEnabled(true);
    }
}

void TFrameMyDialog::SetTitle(const QString& aTitle) { lblTitle->setText(aTitle); }

void TFrameMyDialog::SetMessageInfo(const QString& aMessageInfo) {
    // Both labels get the text, so it makes no difference whether ShowHtmlMessage is called before
    // or after this.
    lblMessageInfo->setText(aMessageInfo);
    htmlMessageInfo->setText(aMessageInfo);
}

void TFrameMyDialog::SetBtn1Text(const QString& aBtn1Text) {
    // Changes the button's own caption and not the link label, which has SetBtn1Html.
    btn1->setText(aBtn1Text);
    FitButtons();
}

void TFrameMyDialog::SetBtn2Text(const QString& aBtn2Text) {
    btn2->setText(aBtn2Text);
    FitButtons();
}

void TFrameMyDialog::SetBtn1Html(const QString& aHtml) {
    // Rich text takes link colours from the application, which would paint
    // the link in the button's own colour: each link carries its colour.
    static const QRegularExpression anchor(QStringLiteral("<a\\s"), QRegularExpression::CaseInsensitiveOption);
    QString html = aHtml;
    html.replace(anchor, QStringLiteral("<a style=\"color:%1; text-decoration:none\" ").arg(kLight.name()));
    lblhtml1->setText(html);
}

void TFrameMyDialog::FitButtons() {
    // A column is the width asked for, wider when its answer would be cut
    // (up to the width two answers can share in the dialog).
    const int margins = 8;
    auto fit = [&](const QAbstractButton* aButton) {
        const int text = aButton->fontMetrics().horizontalAdvance(aButton->text()) + 24 + margins;
        // With a size of 80, a caption 100 wide needs 100 + 24 + 8 = 132 and gets it; one 250 wide
        // needs 282 and is held at 200. With a size of 220 the column is 220 for either.
        return std::min(std::max(int(FBtnSize), text), std::max(int(FBtnSize), kMaxButtonColumn));
    };
    // The link type keeps the size asked for: its button text is not shown and may hold markup, so
    // the length of that text says nothing about the width needed.
    const int first = FMyDialogType == TMyDialogType::mdtOpenLink ? int(FBtnSize) : fit(btn1);
    FOptionsGrid->setColumnMinimumWidth(1, first);
    btn1->setFixedWidth(std::max(0, first - margins));
    const int second = FTwoButtons ? fit(btn2) : 0;
    FOptionsGrid->setColumnMinimumWidth(2, second);
    // Without a second answer the column is 0, and 0 - 8 would be a negative width, which a Qt
    // widget cannot have. The 8 is the 4 at each side of the button in its layout.
    btn2->setFixedWidth(std::max(0, second - margins));
}

void TFrameMyDialog::SetDialogIcon(int aImageIndex) {
    // The cast relies on the constructor having given this widget a QHBoxLayout; another kind of
    // layout there needs a change here.
    auto* row = static_cast<QHBoxLayout*>(rcMessageBackground->layout());
    if (aImageIndex == -1) {
        glyMessageIcon->SetImageIndex(-1);
        glyMessageIcon->setFixedWidth(0);
        row->setContentsMargins(0, 0, 0, 0);
        return;
    }
    glyMessageIcon->SetImageIndex(aImageIndex);
    glyMessageIcon->SetTint(TAppStyle::TextColor(lblMessageInfo));
    // With an icon the text starts at 16 + 48 + 16 = 80 from the left, without one at 16.
    glyMessageIcon->setFixedWidth(48);
    row->setContentsMargins(16, 0, 0, 0);
}

void TFrameMyDialog::ShowHtmlMessage(bool aHtml) {
    lblMessageInfo->setVisible(!aHtml);
    htmlMessageInfo->setVisible(aHtml);
}

QString TFrameMyDialog::Title() const { return lblTitle->text(); }

// The plain label answers for both, since SetMessageInfo keeps them equal, even while the rich one
// is shown.
QString TFrameMyDialog::MessageInfo() const { return lblMessageInfo->text(); }

// Goes by the label's own flag, so the answer also holds before the dialog is on screen, when
// isVisible would be false.
bool TFrameMyDialog::IsHtmlMessageShown() const { return !htmlMessageInfo->isHidden(); }

int TFrameMyDialog::IconIndex() const { return glyMessageIcon->ImageIndex(); }

void TFrameMyDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath all;
    all.addRoundedRect(QRectF(rect()), 4, 4);
    p.fillPath(all, palette().color(QPalette::Window));
    p.save();
    // The title band is a plain rectangle, so it is clipped to the rounded outline; otherwise its
    // upper corners would stick out square.
    p.setClipPath(all);
    p.fillRect(rcTitle->geometry(), palette().color(QPalette::AlternateBase));
    p.restore();
}
