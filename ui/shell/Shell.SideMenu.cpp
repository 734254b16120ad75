/*
 * Draws the side menu as a narrow bar of icons or a wide panel with captions, title and footer.
 * Build makes one button per menu entry, and FOrder keeps them in menu order for the loops that
 * restyle or fold them. An entry's height decides whether it shows, and a parent's tag is 1 while
 * its sub-entries are open. A click on an entry only emits EntryClicked; ParentClick does the
 * opening and closing. ApplyParentStyle reads the tag, so it has to run after the tag changes.
 */
#include "Shell.SideMenu.h"

#include "Shell.Icons.h"
#include "Shell.Menu.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

TSideMenuItem::TSideMenuItem(const QString& aName, const QString& aCaption, const QString& aIcon, QWidget* aParent)
    : QAbstractButton(aParent), FIcon(aIcon) {
    setObjectName(aName);
    setText(aCaption);
    setCursor(Qt::PointingHandCursor);
    setToolTip(aCaption.trimmed());
    setFocusPolicy(Qt::NoFocus);
    // Entries without an icon are sub-entries: they start at height 0, hidden until ShowSubEntries
    // gives them a height.
    SetItemHeight(HasImage() ? TSideMenu::ParentHeight : 0);
}

void TSideMenuItem::SetItemHeight(int aHeight) {
    FHeight = aHeight;
    setFixedHeight(aHeight);
    // Height and visibility are set together, so that a closed entry takes no room in the list.
    setVisible(aHeight > 0);
}

void TSideMenuItem::SetColors(const QColor& aFill, const QColor& aText, const QColor& aIcon) {
    // The pixmap is made again only for a new tint or when there is none yet, so the comparison
    // has to come before FIconColor is overwritten.
    if (aIcon != FIconColor || FIconPixmap.isNull())
        FIconPixmap = HasImage() ? TShellIcons::Pixmap(FIcon, QSize(24, 24), aIcon, devicePixelRatioF()) : QPixmap();
    FFill = aFill;
    FText = aText;
    FIconColor = aIcon;
    update();
}

void TSideMenuItem::SetCompact(bool aCompact) {
    FCompact = aCompact;
    update();
}

QSize TSideMenuItem::sizeHint() const { return {TSideMenu::BarWidth, FHeight}; }

QFont TSideMenuItem::CaptionFont() const {
    QFont f = font();
    f.setPixelSize(HasImage() ? 15 : 14);
    f.setBold(HasImage());
    return f;
}

// A parent's caption starts after the icon column, a sub-entry's 24 pixels in. In a sub-entry 250
// pixels wide the caption gets 250 - 24 - 8 = 218 pixels.
QRect TSideMenuItem::CaptionRect() const { return rect().adjusted(HasImage() ? TSideMenu::BarWidth : 24, 0, -8, 0); }

bool TSideMenuItem::TextShownWhole() const {
    // A compact parent draws no caption at all, so none can be cut off. This condition must match
    // the early return in paintEvent.
    if (FCompact && HasImage()) return true;
    return QFontMetrics(CaptionFont()).horizontalAdvance(text().trimmed()) <= CaptionRect().width();
}

void TSideMenuItem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = FFill;
    if (underMouse() && fill.isValid()) fill = fill.lighter(112);
    if (fill.isValid()) p.fillRect(rect(), fill);
    const int iconBox = TSideMenu::BarWidth;
    // The icon is centred in a column as wide as the folded bar, so it stays in place when the
    // panel opens. In a row 48 pixels high it starts 12 pixels down.
    if (HasImage()) p.drawPixmap(QPointF((iconBox - 24) / 2.0, (height() - 24) / 2.0), FIconPixmap);
    if (FCompact && HasImage()) return;
    const QFont f = CaptionFont();
    p.setFont(f);
    p.setPen(FText);
    const QRect r = CaptionRect();
    p.drawText(r, Qt::AlignVCenter | Qt::AlignLeft, QFontMetrics(f).elidedText(text().trimmed(), Qt::ElideRight, r.width()));
}

TSideMenu::TSideMenu(QWidget* aParent) : QFrame(aParent) {
    setObjectName(QStringLiteral("mvMain"));
    setAutoFillBackground(true);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    auto* head = new QWidget(this);
    auto* headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(0, 0, 8, 0);
    headRow->setSpacing(0);
    FDrawer = new QToolButton(head);
    FDrawer->setObjectName(QStringLiteral("btnDrawer"));
    FDrawer->setAutoRaise(true);
    FDrawer->setFixedSize(BarWidth, BarWidth);
    FDrawer->setIconSize(QSize(24, 24));
    FDrawer->setToolTip(QStringLiteral("Menu"));
    connect(FDrawer, &QToolButton::clicked, this, &TSideMenu::DrawerClick);
    headRow->addWidget(FDrawer);
    FTitle = new QLabel(head);
    FTitle->setObjectName(QStringLiteral("lblMenuTitle"));
    QFont tf = FTitle->font();
    tf.setPixelSize(16);
    tf.setBold(true);
    FTitle->setFont(tf);
    headRow->addWidget(FTitle, 1);
    rows->addWidget(head);

    FScroll = new QScrollArea(this);
    FScroll->setObjectName(QStringLiteral("lbMenuAdvanced"));
    FScroll->setFrameShape(QFrame::NoFrame);
    FScroll->setWidgetResizable(true);
    FScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FScroll->verticalScrollBar()->setFixedWidth(8);
    FScroll->viewport()->setAutoFillBackground(false);
    FList = new QWidget(FScroll);
    FList->setAutoFillBackground(false);
    FListLayout = new QVBoxLayout(FList);
    FListLayout->setContentsMargins(0, 0, 0, 0);
    FListLayout->setSpacing(0);
    // The stretch takes up the spare height below the entries and keeps them at the top; Build
    // relies on it being the last item.
    FListLayout->addStretch(1);
    FScroll->setWidget(FList);
    // Set again because QScrollArea::setWidget turns the automatic background fill on.
    FList->setAutoFillBackground(false);  // the menu's colour shows through
    rows->addWidget(FScroll, 1);

    FFooter = new QWidget(this);
    FFooter->setObjectName(QStringLiteral("grdFooterMenu"));
    auto* footerRow = new QHBoxLayout(FFooter);
    footerRow->setContentsMargins(12, 8, 12, 12);
    FLogo = new QLabel(FFooter);
    FLogo->setObjectName(QStringLiteral("imgLogo"));
    FLogo->setFixedSize(32, 32);
    footerRow->addWidget(FLogo);
    auto* footer = new QVBoxLayout();
    footer->setSpacing(0);
    footerRow->addLayout(footer, 1);
    FSignature1 = new QLabel(QStringLiteral("Vantor"), FFooter);
    QFont sf = FSignature1->font();
    sf.setPixelSize(18);
    sf.setBold(true);
    FSignature1->setFont(sf);
    FSignature2 = new QLabel(QStringLiteral("Gestão de ginásios e clubes"), FFooter);
    footer->addWidget(FSignature1);
    footer->addWidget(FSignature2);
    rows->addWidget(FFooter);

    // Comes last because it uses the footer, the title and the drawer button. There are no entries
    // yet; Build applies the state to them later.
    SetPanel(false);
}

void TSideMenu::Build() {
    // The entries are deleted at once, so Build must not run inside a handler of EntryClicked,
    // while the clicked button is still emitting. Pointers to old entries are invalid afterwards.
    for (TSideMenuItem* item : FOrder) delete item;
    FItems.clear();
    FOrder.clear();
    for (const TMenuEntry& e : TShellMenu::Entries()) {
        auto* item = new TSideMenuItem(e.Name, e.Caption, e.IsParent() ? e.Icon : QString(), FList);
        const QString name = e.Name;
        connect(item, &QAbstractButton::clicked, this, [this, name] { emit EntryClicked(name); });
        // Inserts before the stretch: with the stretch alone count() is 1 and the first entry goes
        // to index 0, the next to 1.
        FListLayout->insertWidget(FListLayout->count() - 1, item);
        FItems.insert(e.Name, item);
        FOrder << item;
    }
    // New entries know neither the panel state nor their colours, so both are applied again; a
    // rebuild keeps the menu open or folded as it was.
    SetPanel(FPanel);
    ApplyStyle();
}

void TSideMenu::SetPanel(bool aPanel) {
    FPanel = aPanel;
    setFixedWidth(aPanel ? PanelWidth : BarWidth);
    FFooter->setVisible(aPanel);
    FTitle->setVisible(aPanel);
    for (TSideMenuItem* item : FOrder) item->SetCompact(!aPanel);
    // Reads FPanel, so it has to follow the assignment above.
    UpdateDrawerGlyph();
}

void TSideMenu::UpdateDrawerGlyph() {
    const QColor tint = SignatureWhite() ? QColor(Qt::white) : TAppStyle::SettingColor("MenuFontColor", Qt::white);
    FDrawer->setIcon(TShellIcons::Icon(FPanel ? QStringLiteral("menu-open") : QStringLiteral("menu"), tint));
}

void TSideMenu::DrawerClick() {
    if (!FPanel) {
        SetPanel(true);
        return;
    }
    Fold();
}

// Besides narrowing the bar this closes every enabled parent, so the next opening starts with the
// parents alone.
void TSideMenu::Fold() {
    FFooter->hide();
    SetPanel(false);
    for (TSideMenuItem* item : FOrder) {
        // A disabled entry keeps its height and tag, here as in ResetHeights.
        if (!item->isEnabled()) continue;
        item->SetTag(0);
        if (!item->HasImage()) {
            item->SetItemHeight(0);
        } else {
            item->SetItemHeight(ParentHeight);
            ApplyParentStyle(item);
        }
    }
}

void TSideMenu::ShowSubEntries(const QString& aParent, bool aShow) {
    for (const QString& name : TShellMenu::SubEntriesOf(aParent)) {
        TSideMenuItem* item = Item(name);
        if (!item) continue;
        bool show = aShow;
        // This entry needs the UseSchCEnt callback to be set and to answer true; an unset callback
        // hides it even when its parent opens.
        if (name == QLatin1String("lbiClassDtDashboard") && !(UseSchCEnt && UseSchCEnt())) show = false;
        item->SetItemHeight(show ? SubEntryHeight : 0);
    }
}

void TSideMenu::ParentClick(const QString& aName) {
    TSideMenuItem* item = Item(aName);
    const TMenuEntry* entry = TShellMenu::Find(aName);
    if (!item || !entry) return;
    // An entry with permission 0 or less is open to everyone. With a positive one, an unset
    // HasPermission counts as a refusal, and the menu stays unchanged.
    if (entry->Permission > 0 && !(HasPermission && HasPermission(entry->Permission))) {
        if (ShowInfo) ShowInfo(QStringLiteral("Utilizador sem permissões para esta operação."));
        return;
    }
    if (FPanel) {
        if (item->Tag() == 1) {
            ShowSubEntries(aName, false);
            item->SetTag(0);
        } else {
            ShowSubEntries(aName, true);
            item->SetTag(1);
            for (const QString& other : TShellMenu::ParentsWithSubEntries()) {
                if (other == aName) continue;
                TSideMenuItem* o = Item(other);
                // Only one parent stays open. The recursive call meets a tag of 1 and takes the
                // closing branch, so it goes no deeper.
                if (o && o->Tag() == 1) ParentClick(other);
            }
        }
    } else {
        // In the folded bar this call only widens the panel; the sub-entries are then opened
        // whatever the tag was.
        DrawerClick();
        ShowSubEntries(aName, true);
        item->SetTag(1);
    }
    ApplyParentStyle(item);
}

// Closes the sub-entries as Fold does but leaves the panel's width alone. One ApplyStyle after the
// loop recolours everything from the new tags.
void TSideMenu::ResetHeights() {
    for (TSideMenuItem* item : FOrder) {
        if (!item->isEnabled()) continue;
        item->SetTag(0);
        item->SetItemHeight(item->HasImage() ? ParentHeight : 0);
    }
    ApplyStyle();
}

// True when the menu colour differs from the club colour: texts and icons then turn white instead
// of taking the configured font and icon colours.
bool TSideMenu::SignatureWhite() {
    auto& s = TSysVarSettingsVantor::GetInstance();
    return s.MenuSideColor() != s.ClubColor();
}

void TSideMenu::ApplyParentStyle(TSideMenuItem* aItem) {
    const QColor fill = aItem->Tag() != 0 ? TAppStyle::SettingColor("MenuSideParent1Color", QColor(0x30, 0x38, 0x40))
                                          : TAppStyle::SettingColor("MenuSideEmptyColor", Qt::transparent);
    if (SignatureWhite()) aItem->SetColors(fill, Qt::white, Qt::white);
    else aItem->SetColors(fill, TAppStyle::SettingColor("MenuFontColor", Qt::white), TAppStyle::SettingColor("MenuIconColor", Qt::white));
}

void TSideMenu::ApplyStyle() {
    QPalette pal = palette();
    // The frame fills itself with this colour, and it shows through the list because the viewport
    // and the list do not fill theirs.
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("ClubColor", QColor(0x23, 0x2b, 0x31)));
    setPalette(pal);
    const bool white = SignatureWhite();
    const QColor text = white ? QColor(Qt::white) : TAppStyle::SettingColor("MenuFontColor", Qt::white);
    TAppStyle::SetTextColor(FTitle, TAppStyle::SettingColor("MenuFontColor", Qt::white));
    TAppStyle::SetTextColor(FSignature1, text);
    TAppStyle::SetTextColor(FSignature2, text);
    FLogo->setPixmap(TShellIcons::Pixmap(QStringLiteral("club"), QSize(32, 32), white ? QColor(Qt::white) : QColor(0xFF, 0x37, 0x1A),
                                         devicePixelRatioF()));
    for (TSideMenuItem* item : FOrder) {
        if (item->HasImage()) ApplyParentStyle(item);
        else item->SetColors(TAppStyle::SettingColor("MenuSideSub1Color", QColor(0x2c, 0x35, 0x3c)), text, text);
    }
    UpdateDrawerGlyph();
}

void TSideMenu::SetTitle(const QString& aTitle) { FTitle->setText(aTitle); }
