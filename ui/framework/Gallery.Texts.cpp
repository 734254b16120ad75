/*
 * Walks the visible widgets of a window and reports texts that do not show whole, or lists the
 * texts themselves. CutTexts hands each shown widget to a TCollector, whose Widget picks a check
 * by class. Most checks work out the size a text needs and the room it has and pass both to
 * CheckRoom, which adds a finding when they do not agree. ShownTexts takes the same walk but only
 * reads the texts, and ForeignNumbers filters that list. TGalleryAllowList parses tab-separated
 * exceptions and matches findings against them by wildcard.
 */
#include "Gallery.Texts.h"

#include "Grid.View.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QStyleOptionTab>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <typeinfo>
#include <functional>

namespace {

// Rounding of font metrics and layouts: a pixel either way is no cut.
constexpr int kSlack = 1;
// A text that holds this character counts as elided wherever the character came from; no measuring
// is done on it.
const QChar kEllipsis(0x2026);

// "grdData (TDataGrid)"; a widget without a name of its own (or with one of
// Qt's) under the nearest one that has one: "grdData/? (TGridHeader)".
QString widgetName(const QWidget* aWidget) {
    // Qt names some inner widgets itself, such as "qt_scrollarea_viewport". Those names repeat
    // from one scroll area to the next, so they do not tell widgets apart.
    auto own = [](const QWidget* w) { return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")); };
    QString name = aWidget->objectName().isEmpty() ? QStringLiteral("?") : aWidget->objectName();
    if (!own(aWidget)) {
        // The window itself is still looked at, then the walk ends, so a dialog's widgets are not
        // named after the window that owns the dialog. A viewport under "grdData" becomes
        // "grdData/qt_scrollarea_viewport (QWidget)".
        for (const QWidget* p = aWidget->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget())
            if (own(p)) {
                name = p->objectName() + QLatin1Char('/') + name;
                break;
            }
    }
    return name + QStringLiteral(" (") + QString::fromLatin1(aWidget->metaObject()->className()) + QLatin1Char(')');
}

// Mnemonic marks are not shown: "&Gravar" shows "Gravar", "&&" shows "&".
QString withoutMnemonics(const QString& aText) {
    QString out;
    out.reserve(aText.size());
    for (qsizetype i = 0; i < aText.size(); ++i) {
        // The character after the mark is copied without being looked at, which is what turns "&&"
        // into one "&" and lets a third mark start anew: "A&&&B" gives "A&B". A mark at the very
        // end has nothing to underline and stays.
        if (aText[i] == u'&' && i + 1 < aText.size()) {
            ++i;
            out += aText[i];
            continue;
        }
        out += aText[i];
    }
    return out;
}

// A cheap test for both brackets, in whatever order; it decides only whether a cell's text goes
// through PlainText.
bool looksLikeMarkup(const QString& aText) { return aText.contains(QLatin1Char('<')) && aText.contains(QLatin1Char('>')); }

QString plainOf(const QString& aText, bool aRich) {
    if (!aRich) return aText;
    // Non-breaking spaces become ordinary ones, so the text matches a pattern typed with a plain
    // space.
    return QTextDocumentFragment::fromHtml(aText).toPlainText().replace(QChar::Nbsp, QLatin1Char(' '));
}

// The widths of a text's lines in a font.
int textWidth(const QFontMetrics& aMetrics, const QString& aText) {
    // The result is the widest line, not the sum. The split is needed because horizontalAdvance
    // does not break at a newline and would measure two lines as one long one.
    int widest = 0;
    for (const QString& line : aText.split(QLatin1Char('\n'))) widest = std::max(widest, aMetrics.horizontalAdvance(line));
    return widest;
}

// The widgets a check looks at: aTop, its children, and the child windows
// shown over it (a popup is part of the state).
// A widget inside a container folded to nothing (a header collapsed to no
// height) is hidden, not cut.
bool folded(const QWidget* aWidget) {
    // Only the ancestors are tested here; shownWidgets tests the widget's own size. An ancestor
    // with either side at zero is enough, and the walk stops after the window.
    for (const QWidget* p = aWidget->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget())
        if (p->size().isEmpty()) return true;
    return false;
}

// findChildren goes down through child windows too, which is how an open popup gets in. A child
// counts as visible only while its ancestors up to its window are, so with aTop hidden only
// separate windows it owns can remain.
QList<QWidget*> shownWidgets(QWidget* aTop) {
    QList<QWidget*> out;
    if (aTop->isVisible()) out << aTop;
    for (QWidget* w : aTop->findChildren<QWidget*>())
        if (w->isVisible() && !w->size().isEmpty() && !folded(w)) out << w;
    return out;
}

// The part of aWidget (in its own coordinates) that its window shows: what
// every parent cuts off, except where a scroll area lets the user scroll to it.
QRect visiblePart(const QWidget* aWidget) {
    // Starts as the whole widget and is narrowed by one parent after another. A widget 200 px wide
    // at x 150 in a parent 300 px wide sees that parent as -150 to 149 and keeps 0 to 149 of its
    // own width.
    QRect seen = aWidget->rect();
    // Once set, a flag stays set for the parents further out: content that can be scrolled into
    // view on an axis is not cut on that axis by what holds the scroll area either.
    bool freeAcross = false, freeDown = false;  // past a scroll area that scrolls that way
    QPoint offset(0, 0);  // aWidget's origin in the coordinates of the widget reached
    for (const QWidget* w = aWidget; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        offset += w->pos();
        // Scrolled content is a child of the viewport, and the viewport a child of the scroll
        // area, so the area is found one level above the parent.
        const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        if (area && area->viewport() == parent) {
            // Scrolled content: the user reaches every part the bars reach.
            freeAcross = freeAcross || area->horizontalScrollBar()->isVisibleTo(area);
            freeDown = freeDown || area->verticalScrollBar()->isVisibleTo(area);
        }
        const QRect room = parent->rect().translated(-offset);  // in aWidget's coordinates
        if (!freeAcross) seen.setLeft(std::max(seen.left(), room.left())), seen.setRight(std::min(seen.right(), room.right()));
        if (!freeDown) seen.setTop(std::max(seen.top(), room.top())), seen.setBottom(std::min(seen.bottom(), room.bottom()));
        // Later parents could only narrow the part further, so an empty one settles the answer.
        if (seen.isEmpty()) return QRect();
    }
    return seen;
}

// The font a button paints its caption in: its own, bold while checked when
// its style sheet says so (a style sheet's state fonts never reach font()).
QFont captionFont(const QAbstractButton* aButton) {
    QFont font = aButton->font();
    if (!aButton->isChecked()) return font;
    // Accepts bold or a weight from 600 to 900 inside the braces that directly follow ":checked",
    // so "QPushButton:checked { font-weight: 600; }" matches and a weight of 500 does not.
    static const QRegularExpression checkedBold(QStringLiteral(":checked\\s*\\{[^}]*font-weight\\s*:\\s*(bold|[6-9]00)"));
    // Style sheets also apply to the children of the widget they are set on, so the button's own
    // sheet and those of its ancestors up to the window are searched; the first match is enough.
    for (const QWidget* w = aButton; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (checkedBold.match(w->styleSheet()).hasMatch()) {
            font.setBold(true);
            break;
        }
    return font;
}

// Gathers the findings of one pass in Found, in the order the widgets are handed over. Nothing
// here clears the list, so a new pass takes a new collector. ItemView also takes entries back off
// the end, which works because the checks only append.
class TCollector {
public:
    QList<TShownText> Found;

    // The widget's name and the part form one string, such as "tabs (QTabBar) tab 2", and that
    // whole string is what an allow list's widget pattern has to match.
    void Add(const QWidget* aWidget, const QString& aPart, const QString& aText, const QString& aProblem) {
        Found.append({widgetName(aWidget) + (aPart.isEmpty() ? QString() : QLatin1Char(' ') + aPart), aText, aProblem});
    }

    // A text of aNeed in aRoom (both in the widget's coordinates) that the
    // widget shows at aWhere.
    void CheckRoom(const QWidget* aWidget, const QString& aPart, const QString& aText, QSize aNeed, QSize aRoom,
                   const QRect& aWhere = QRect()) {
        // A call adds at most one finding, the first that applies of elided, too narrow, too low,
        // out of sight and cut. ItemView relies on this when it takes a single entry back.
        if (aText.trimmed().isEmpty()) return;
        // Comes before the measuring because a shortened text was made to fit and would pass as
        // whole.
        if (aText.contains(kEllipsis)) {
            Add(aWidget, aPart, aText, QStringLiteral("elided"));
            return;
        }
        // With a room of 100 px a need of 101 passes and 102 is reported.
        if (aNeed.width() > aRoom.width() + kSlack) {
            Add(aWidget, aPart, aText, QStringLiteral("needs %1 px wide, has %2").arg(aNeed.width()).arg(aRoom.width()));
            return;
        }
        // Down, a text whose descenders touch the edge still reads whole.
        const int descent = QFontMetrics(aWidget->font()).descent() + 1;
        // The descent is taken off the need. With a text 20 px high and a descent of 4, 15 px
        // count, so a room of 14 passes by the slack and a room of 13 is reported.
        if (aNeed.height() - descent > aRoom.height() + kSlack) {
            Add(aWidget, aPart, aText, QStringLiteral("needs %1 px high, has %2").arg(aNeed.height()).arg(aRoom.height()));
            return;
        }
        // Whole in its widget, but is the widget whole where the text is?
        const QRect where = aWhere.isValid() ? aWhere : aWidget->rect();
        // From here the question is about the parents, not the widget's own size. Without a place
        // from the caller, the whole widget has to be in sight.
        const QRect seen = visiblePart(aWidget);
        if (seen.isEmpty()) {
            Add(aWidget, aPart, aText, QStringLiteral("out of sight"));
            return;
        }
        // Shrinking the text's place by the slack on each side lets a parent take one pixel off an
        // edge without a finding.
        const QRect cut = where.adjusted(kSlack, kSlack, -kSlack, -kSlack);
        if (!seen.contains(cut)) Add(aWidget, aPart, aText, QStringLiteral("cut by what holds it"));
    }

    void Label(const QLabel* aLabel) {
        if (aLabel->text().isEmpty() || !aLabel->pixmap().isNull()) return;
        // The same decision QLabel makes for automatic text format; without it the tags would be
        // reported as part of the text.
        const bool rich = aLabel->textFormat() == Qt::RichText || (aLabel->textFormat() == Qt::AutoText && Qt::mightBeRichText(aLabel->text()));
        const QString text = plainOf(aLabel->text(), rich);
        if (text.trimmed().isEmpty()) return;
        QSize need;
        // A wrapping label trades width for height, so it only has to have its minimum width, and
        // then the height its lines take at the width it has now. Its size hint would ask for a
        // shape the layout need not give.
        if (aLabel->wordWrap()) {
            need = QSize(aLabel->minimumSizeHint().width(), aLabel->heightForWidth(aLabel->width()));
        } else {
            need = aLabel->sizeHint();
        }
        // Where the alignment puts the text inside the label. Only this part must be in sight: a
        // label 300 px wide with 80 px of left-aligned text may lose its right side to a parent
        // without a finding.
        const QRect where = QStyle::alignedRect(aLabel->layoutDirection(), aLabel->alignment(), need.boundedTo(aLabel->size()), aLabel->rect());
        CheckRoom(aLabel, QString(), text, need, aLabel->size(), where);
    }

    // A button's text may run into its padding and still show whole: its
    // room is the button less its border. Check boxes and radio buttons ask
    // for their box beside the text.
    void Button(const QAbstractButton* aButton) {
        const QString text = withoutMnemonics(aButton->text());
        if (text.trimmed().isEmpty()) return;
        // A button that paints its caption itself says whether it shows whole.
        if (aButton->metaObject()->indexOfMethod("TextShownWhole()") >= 0) {
            // The method is found by name through the meta object, so the button's class need not
            // be known here; it has to be a slot or invokable. The value starts as true, so a call
            // that fails leaves the caption counted as whole.
            bool whole = true;
            QMetaObject::invokeMethod(const_cast<QAbstractButton*>(aButton), "TextShownWhole", Qt::DirectConnection, Q_RETURN_ARG(bool, whole));
            // A caption that fits still goes to CheckRoom, but with an invalid size as its need.
            // No size test can fail then, which leaves the ellipsis and what the parents cut off.
            if (!whole) Add(aButton, QString(), text, QStringLiteral("elided in %1 px").arg(aButton->width()));
            else CheckRoom(aButton, QString(), text, QSize(), aButton->size());
            return;
        }
        const QFontMetrics metrics(captionFont(aButton));
        // Width of the widest line and height of all lines together: a caption with one newline in
        // a font 15 px high needs 30 px.
        const QSize lines(textWidth(metrics, text), metrics.height() * int(text.count(QLatin1Char('\n')) + 1));
        if (qobject_cast<const QCheckBox*>(aButton) || qobject_cast<const QRadioButton*>(aButton)) {
            // The size hint's width already holds the indicator and its gap. The height is that of
            // the text alone, so a box lower than its hint is fine as long as the lines fit.
            const QSize hint = aButton->sizeHint();
            CheckRoom(aButton, QString(), text, QSize(hint.width(), lines.height()), aButton->size());
            return;
        }
        int width = lines.width();
        const QIcon icon = aButton->icon();
        auto* tool = qobject_cast<const QToolButton*>(aButton);
        // The caption of such a button is set but not painted, so there is nothing to cut.
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) return;
        // An icon above the text takes no width from it; one beside it adds its own width and 4
        // px. A 60 px caption with a 16 px icon needs 80 px.
        const bool under = tool && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
        if (!icon.isNull() && !under) width += aButton->iconSize().width() + 4;
        if (auto* push = qobject_cast<const QPushButton*>(aButton); push && push->menu())
            width += aButton->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, aButton);
        // A push button clips its caption to its contents (inside its
        // padding); with no contents left it draws the caption unclipped.
        QRect room = aButton->rect().adjusted(2, 2, -2, -2);
        // The exact class is compared, not the inheritance: a subclass with a meta object of its
        // own may paint differently and keeps the plain two-pixel inset. For QPushButton itself
        // the style is asked, so a style sheet's padding counts.
        if (auto* push = qobject_cast<const QPushButton*>(aButton); push && aButton->metaObject() == &QPushButton::staticMetaObject) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            option.icon = push->icon();
            option.iconSize = push->iconSize();
            if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
            if (push->menu()) option.features |= QStyleOptionButton::HasMenu;
            if (push->isChecked()) option.state |= QStyle::State_On;
            const QRect contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            if (contents.width() > 0 && contents.height() > 0) room = contents.adjusted(-1, 0, 1, 0);
        }
        // The caption is taken as centred in the room, and bounded by it so that the place never
        // reaches outside the button.
        const QRect where = QStyle::alignedRect(aButton->layoutDirection(), Qt::AlignCenter, QSize(width, lines.height()).boundedTo(room.size()), room);
        CheckRoom(aButton, QString(), text, QSize(width, lines.height()), room.size(), where);
    }

    void LineEdit(const QLineEdit* aEdit) {
        const bool placeholder = aEdit->text().isEmpty();
        // displayText is what the box paints, so a password is measured by its mask characters and
        // does not reach a finding.
        const QString text = placeholder ? aEdit->placeholderText() : aEdit->displayText();
        if (text.trimmed().isEmpty()) return;
        // Filled by hand because the widget's own initStyleOption is protected. The frame width
        // has to be right, since the style takes it off the contents.
        QStyleOptionFrame option;
        option.initFrom(aEdit);
        option.rect = aEdit->rect();
        option.lineWidth = aEdit->hasFrame() ? aEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, aEdit) : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        QRect room = aEdit->style()->subElementRect(QStyle::SE_LineEditContents, &option, aEdit).marginsRemoved(aEdit->textMargins());
        // The icons of its actions sit inside the box, beside the text.
        for (const QWidget* side : aEdit->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Only visible children that overlap the text's room narrow it; others take nothing
            // from the text.
            if (!side->isVisibleTo(aEdit) || !side->geometry().intersects(room)) continue;
            // The side is chosen by centre. In a room from 2 to 197, an icon from 176 to 191 lies
            // right of the middle at 99, so the room ends at 175.
            if (side->geometry().center().x() < room.center().x()) room.setLeft(std::max(room.left(), side->geometry().right() + 1));
            else room.setRight(std::min(room.right(), side->geometry().left() - 1));
        }
        room.adjust(2, 0, -2, 0);  // the box's own margin around its text
        // The text is measured on one line at full length, so one longer than the box is a finding
        // even though the cursor could scroll through it.
        const QFontMetrics metrics(aEdit->font());
        CheckRoom(aEdit, placeholder ? QStringLiteral("placeholder") : QString(), text,
                  QSize(metrics.horizontalAdvance(text), metrics.height()), room.size(), room);
    }

    void ComboBox(const QComboBox* aCombo) {
        if (aCombo->isEditable()) return;  // its line edit answers
        // With no current item the combo box paints its placeholder, and there is no item icon to
        // ask for.
        const bool placeholder = aCombo->currentIndex() < 0;
        const QString text = placeholder ? aCombo->placeholderText() : aCombo->currentText();
        if (text.trimmed().isEmpty()) return;
        QStyleOptionComboBox option;
        option.initFrom(aCombo);
        option.editable = false;
        option.frame = aCombo->hasFrame();
        option.currentText = text;
        option.currentIcon = placeholder ? QIcon() : aCombo->itemIcon(aCombo->currentIndex());
        option.iconSize = aCombo->iconSize();
        // The style must know that the arrow is there, or the edit field it returns would include
        // the arrow's place.
        option.subControls = QStyle::SC_All;
        // In the combo box's own coordinates, so it serves both as the room and as the place that
        // has to be in sight.
        QRect room = aCombo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, aCombo);
        const QFontMetrics metrics(aCombo->font());
        int width = metrics.horizontalAdvance(text);
        if (!option.currentIcon.isNull()) width += option.iconSize.width() + 4;
        CheckRoom(aCombo, QString(), text, QSize(width, metrics.height()), room.size(), room);
    }

    void GroupBox(const QGroupBox* aBox) {
        const QString text = withoutMnemonics(aBox->title());
        if (text.trimmed().isEmpty()) return;
        const QFontMetrics metrics(aBox->font());
        // The title is given 16 px beyond its text, and a checkable box its indicator and 4 px
        // more: a 100 px title with a 16 px indicator needs 136 px. As no place is passed on, the
        // whole box has to be in sight.
        int width = metrics.horizontalAdvance(text) + 16;
        if (aBox->isCheckable()) width += aBox->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4;
        CheckRoom(aBox, QStringLiteral("title"), text, QSize(width, metrics.height()), aBox->size());
    }

    // The room a tab asks for, as QTabBar measures it: the text and the
    // frame, through the style (a style sheet's rule for the selected tab,
    // a bold font, counts).
    static int TabNeed(const QTabBar* aBar, int aTab) {
        QStyleOptionTab option;
        option.initFrom(aBar);
        option.rect = aBar->tabRect(aTab);
        option.text = aBar->tabText(aTab);
        option.icon = aBar->tabIcon(aTab);
        option.iconSize = aBar->iconSize();
        option.shape = aBar->shape();
        option.documentMode = aBar->documentMode();
        // Has to be set before the style is asked for sizes below: a style sheet can give the
        // selected tab another font or padding, and initFrom knows nothing of single tabs.
        if (aTab == aBar->currentIndex()) option.state |= QStyle::State_Selected;
        else option.state &= ~QStyle::State_Selected;
        // Widgets placed in the tab, such as a close button, take width from the text: each adds
        // its own width and 4 px.
        int buttons = 0;
        if (const QWidget* left = aBar->tabButton(aTab, QTabBar::LeftSide)) option.leftButtonSize = left->size(), buttons += left->width() + 4;
        if (const QWidget* right = aBar->tabButton(aTab, QTabBar::RightSide)) option.rightButtonSize = right->size(), buttons += right->width() + 4;
        const QStyle* style = aBar->style();
        const QFontMetrics metrics(aBar->font());
        // The flag makes the metrics leave out the mnemonic mark, so "&Dados" is measured as
        // "Dados".
        int width = metrics.size(Qt::TextShowMnemonic, option.text).width() + style->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, aBar);
        if (!option.icon.isNull()) width += option.iconSize.width() + 4;
        width += buttons;
        const int height = std::max(option.icon.isNull() ? 0 : option.iconSize.height(), metrics.height()) +
                           style->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, aBar);
        // The text, icon and buttons go in as contents, and the style adds what its rules ask for.
        // Only the width is returned, which is why TabBar uses this for horizontal bars alone.
        return style->sizeFromContents(QStyle::CT_TabBarTab, &option, QSize(width, height), aBar).width();
    }

    // A bar shows its tabs whole when each has the room it asks for; with
    // less, Qt elides them, scrolls some out of sight or (a selected tab in
    // a larger type than its place was laid out for) cuts its text.
    void TabBar(const QTabBar* aBar) {
        const bool horizontal = aBar->shape() == QTabBar::RoundedNorth || aBar->shape() == QTabBar::RoundedSouth ||
                                aBar->shape() == QTabBar::TriangularNorth || aBar->shape() == QTabBar::TriangularSouth;
        // Need and room are taken along the bar's direction: widths for tabs above or below a
        // page, heights for tabs at its side.
        const int need = horizontal ? aBar->sizeHint().width() : aBar->sizeHint().height();
        const int room = horizontal ? aBar->width() : aBar->height();
        const QRect bar = aBar->rect().adjusted(-kSlack, -kSlack, kSlack, kSlack);
        QStringList all;
        // Set once a single tab has been reported; the finding for the whole bar is then left out,
        // as it would tell the same shortage twice.
        bool named = false;
        for (int i = 0; i < aBar->count(); ++i) {
            if (!aBar->isTabVisible(i)) continue;
            const QString text = withoutMnemonics(aBar->tabText(i));
            all << text;
            if (text.trimmed().isEmpty()) continue;
            const QRect r = aBar->tabRect(i);
            // A tab that the bar has scrolled away lies at least partly outside the bar's
            // rectangle. This is tested first, because such a tab may have its full width and
            // would pass the other test.
            if (!bar.contains(r)) {
                Add(aBar, QStringLiteral("tab %1").arg(i), text, QStringLiteral("out of sight"));
                named = true;
            } else if (horizontal && TabNeed(aBar, i) > r.width() + kSlack) {
                Add(aBar, QStringLiteral("tab %1").arg(i), text, QStringLiteral("needs %1 px, has %2").arg(TabNeed(aBar, i)).arg(r.width()));
                named = true;
            }
        }
        // Reached with the tabs each seeming to fit while the bar as a whole asks for more than it
        // has. The captions are joined, such as "Dados | Notas", since no one tab is to blame.
        if (!named && need > room + kSlack)
            Add(aBar, QStringLiteral("tabs"), all.join(QStringLiteral(" | ")), QStringLiteral("need %1 px, have %2").arg(need).arg(room));
    }

    // What a plain header asks for aText in aSection, the way its own
    // section size hint measures a caption: bold (or the style sheet's
    // type), the style's padding, room for the sort arrow while one shows.
    static QSize CaptionNeed(const QHeaderView* aHeader, int aSection, const QString& aText) {
        QStyleOptionHeader option;
        option.initFrom(aHeader);
        option.state |= QStyle::State_Raised | QStyle::State_Horizontal;
        option.orientation = Qt::Horizontal;
        option.section = aSection;
        // A font the model gives for this section goes before the header's own; bold is set on
        // either.
        const QVariant own = aHeader->model()->headerData(aSection, Qt::Horizontal, Qt::FontRole);
        QFont font = own.canConvert<QFont>() ? own.value<QFont>() : aHeader->font();
        font.setBold(true);
        option.fontMetrics = QFontMetrics(font);
        option.text = aText;
        const QVariant icon = aHeader->model()->headerData(aSection, Qt::Horizontal, Qt::DecorationRole);
        option.icon = icon.value<QIcon>();
        // The decoration may be an icon or a pixmap. A pixmap is tried only when the first
        // conversion gave nothing.
        if (option.icon.isNull()) option.icon = icon.value<QPixmap>();
        QSize size = aHeader->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), aHeader);
        // The arrow's room is the caption's height plus a margin: a caption of 80 x 24 px with a
        // margin of 4 needs 108 px. It is added in each section while an arrow shows, not only in
        // the sorted one.
        if (aHeader->isSortIndicatorShown())
            size.rwidth() += size.height() + aHeader->style()->pixelMetric(QStyle::PM_HeaderMargin, &option, aHeader);
        return size;
    }

    // A plain header's caption that wraps: every word within the section's
    // width, its lines (broken where the words reach that width) within the
    // header's height.
    void WrappedCaption(const QHeaderView* aHeader, int aSection, const QString& aText) {
        const QString part = QStringLiteral("section %1").arg(aSection);
        const int room = aHeader->sectionSize(aSection);
        QStringList lines;
        // Lines are filled greedily: a word joins the last line while the line still fits and
        // otherwise starts a new one. If "Data de" measures 70 px and "Data de registo" 115 in a
        // section of 100, the lines are "Data de" and "registo".
        for (const QString& word : aText.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int need = CaptionNeed(aHeader, aSection, word).width();
            if (need > room + kSlack) {
                Add(aHeader, part, aText, QStringLiteral("\"%1\" needs %2 px, has %3").arg(word).arg(need).arg(room));
                // No line break helps a single word that is too wide, so the height is not looked
                // at any more.
                return;
            }
            const QString longer = lines.isEmpty() ? word : lines.back() + QLatin1Char(' ') + word;
            if (!lines.isEmpty() && CaptionNeed(aHeader, aSection, longer).width() <= room) lines.back() = longer;
            else lines << word;
        }
        // The lines are measured as one text with newlines, so the style's padding is counted once
        // and not per line.
        const int high = CaptionNeed(aHeader, aSection, lines.join(QLatin1Char('\n'))).height();
        if (high > aHeader->height() + kSlack)
            Add(aHeader, part, aText, QStringLiteral("needs %1 px high in %2 lines, has %3").arg(high).arg(lines.size()).arg(aHeader->height()));
    }

    // The captions of a view's header over the part of the list shown.
    void Header(const QHeaderView* aHeader) {
        if (aHeader->orientation() != Qt::Horizontal || !aHeader->model()) return;
        // Null for a plain header. The grid's own header answers through CaptionFits instead of
        // being measured here.
        const auto* grid = qobject_cast<const TGridHeader*>(aHeader);
        const int shown = aHeader->viewport()->width();
        // Whether the list lets the user scroll a caption past its edge into sight.
        const auto* view = qobject_cast<const QAbstractScrollArea*>(aHeader->parentWidget());
        const bool scrolls = view && view->horizontalScrollBar()->isVisibleTo(view);
        for (int v = 0; v < aHeader->count(); ++v) {
            // The loop runs over visual positions, while the model and the section calls want the
            // logical index; the two differ once a column has been moved.
            const int section = aHeader->logicalIndex(v);
            if (aHeader->isSectionHidden(section) || aHeader->sectionSize(section) <= 0) continue;
            const int x = aHeader->sectionViewportPosition(section);
            // A section wholly outside the viewport is not part of what is shown, so it gives no
            // finding.
            if (x >= shown || x + aHeader->sectionSize(section) <= 0) continue;
            const QString text = aHeader->model()->headerData(section, Qt::Horizontal).toString();
            if (text.trimmed().isEmpty()) continue;
            const QString part = QStringLiteral("section %1").arg(section);
            if (text.contains(kEllipsis)) {
                Add(aHeader, part, text, QStringLiteral("elided"));
                continue;
            }
            // How far the section's right edge lies beyond the list: at x 360 with a width of 60
            // in a viewport of 400 it is 20 px. If the list cannot scroll sideways this is
            // reported without measuring the caption.
            const int over = x + aHeader->sectionSize(section) - shown;
            if (!scrolls && over > kSlack) {
                Add(aHeader, part, text, QStringLiteral("past the list's edge (%1 px)").arg(over));
                continue;
            }
            if (grid) {
                if (!grid->CaptionFits(section)) Add(aHeader, part, text, QStringLiteral("cut in %1 px").arg(aHeader->sectionSize(section)));
                continue;
            }
            const int margin = aHeader->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, aHeader);
            const QVariant align = aHeader->model()->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole);
            const Qt::Alignment alignment = align.isValid() ? Qt::Alignment(align.toInt()) : aHeader->defaultAlignment();
            // The wrap flag travels in the alignment value, so a caption that may take several
            // lines is known by it and needs its own check by words and height.
            if (int(alignment) & Qt::TextWordWrap) {
                WrappedCaption(aHeader, section, text);
                continue;
            }
            // The caption with a margin on both sides is the least it can need; the sorted section
            // adds room for its arrow, half the header's height and a margin.
            int need = QFontMetrics(aHeader->font()).horizontalAdvance(text) + 2 * margin;
            const bool sorted = aHeader->isSortIndicatorShown() && aHeader->sortIndicatorSection() == section;
            if (sorted) need += aHeader->height() / 2 + margin;
            // The header's own measure knows the style sheet's type and padding
            // (it keeps room for an arrow in every section while one shows).
            if (sorted || !aHeader->isSortIndicatorShown()) need = std::max(need, aHeader->sectionSizeHint(section));
            if (need > aHeader->sectionSize(section) + kSlack)
                Add(aHeader, part, text, QStringLiteral("needs %1 px, has %2").arg(need).arg(aHeader->sectionSize(section)));
        }
    }

    // Each index of a view the viewport shows, top to bottom.
    static void ForEachShownIndex(const QAbstractItemView* aView, const std::function<void(const QModelIndex&)>& aVisit) {
        const QAbstractItemModel* model = aView->model();
        if (!model) return;
        const QRect shown = aView->viewport()->rect();
        const int columns = model->columnCount(aView->rootIndex());
        // Visits the cells of one row. An empty rectangle stands for a cell that is not laid out,
        // such as one in a hidden column, and cells outside the viewport are passed over.
        auto visitRow = [&](const QModelIndex& aFirst) {
            for (int c = 0; c < columns; ++c) {
                const QModelIndex index = aFirst.siblingAtColumn(c);
                if (!index.isValid()) continue;
                const QRect r = aView->visualRect(index);
                if (r.isEmpty() || !r.intersects(shown)) continue;
                aVisit(index);
            }
        };
        if (const auto* tree = qobject_cast<const QTreeView*>(aView)) {
            // A tree's rows are nested, so the walk starts at the row under the viewport's top
            // corner and follows indexBelow, which steps into open branches and over closed ones.
            // An empty tree gives an invalid index and no visit.
            for (QModelIndex i = tree->indexAt(QPoint(1, 1)).siblingAtColumn(0); i.isValid(); i = tree->indexBelow(i)) {
                // Rows come in order down the view, so the first one below the viewport ends the
                // walk; a long tree costs only its shown rows.
                if (tree->visualRect(i).top() > shown.bottom()) break;
                visitRow(i);
            }
            return;
        }
        // Other views have no such walk here: all rows under the root are tried, and visitRow
        // drops those outside the viewport.
        const int rows = model->rowCount(aView->rootIndex());
        for (int r = 0; r < rows; ++r) {
            const QModelIndex first = model->index(r, 0, aView->rootIndex());
            if (first.isValid()) visitRow(first);
        }
    }

    // The cells of one column that do not show whole, reported once: the
    // widest, and how many there are.
    struct TColumnCuts {
        int Count = 0;
        // By how many pixels the worst cell overran. In DataGrid an elided cell enters with 0, so
        // a measured overrun takes its place.
        int Excess = -1;
        TShownText Worst;
    };
    void AddColumnCuts(const QMap<int, TColumnCuts>& aCuts) {
        // The map is ordered by key, so the findings come out by column from left to right in the
        // model's order.
        for (auto it = aCuts.cbegin(); it != aCuts.cend(); ++it) {
            TShownText t = it->Worst;
            if (it->Count > 1) t.Problem += QStringLiteral(" (%1 cells of the column)").arg(it->Count);
            Found << t;
        }
    }

    void DataGrid(const TDataGrid* aGrid) {
        QMap<int, TColumnCuts> cuts;
        // Counts each cut cell but keeps only the worst of its column. With an equal excess the
        // earlier cell stays, so the topmost one is named.
        auto cut = [&](const QModelIndex& aIndex, const QString& aText, const QString& aProblem, int aExcess) {
            TColumnCuts& c = cuts[aIndex.column()];
            ++c.Count;
            if (c.Count > 1 && aExcess <= c.Excess) return;
            c.Excess = aExcess;
            c.Worst = {widgetName(aGrid) + QStringLiteral(" cell %1,%2").arg(aIndex.row()).arg(aIndex.column()), aText, aProblem};
        };
        ForEachShownIndex(aGrid, [&](const QModelIndex& aIndex) {
            const auto kind = TGridFieldKind(aIndex.data(TGridRole::FieldKind).toInt());
            if (kind == TGridFieldKind::Check) return;
            // In a spanned row the first column's text covers the full width; the other cells hold
            // data but are not painted.
            if (aIndex.column() > 0 && aGrid->isFirstColumnSpanned(aIndex.row(), aIndex.parent())) return;
            QString text = aIndex.data(Qt::DisplayRole).toString();
            if (kind == TGridFieldKind::Html) text = TGridModel::PlainText(text);
            if (text.trimmed().isEmpty()) return;
            int room = aGrid->CellTextRoom(aIndex);
            // A group row's box takes the start of its caption.
            if (aIndex.data(Qt::CheckStateRole).isValid()) room -= 24;
            // Measured in the lines the row gives the cell (two where its column wraps).
            const int need = aGrid->CellShownWidth(aIndex, aGrid->CellFont(aIndex));
            if (text.contains(kEllipsis)) cut(aIndex, text, QStringLiteral("elided"), 0);
            else if (need > room + kSlack) cut(aIndex, text, QStringLiteral("needs %1 px, has %2").arg(need).arg(room), need - room);
            else if (!aGrid->horizontalScrollBar()->isVisibleTo(aGrid)) {
                // The column reaches past the grid's right edge with nothing to scroll it into sight.
                const QRect r = aGrid->visualRect(aIndex);
                // The cell fits its column here, but the column may run out of the grid. The text
                // is taken to start 8 px into the cell: at left 350 with a need of 60 px in a
                // viewport of 400, it ends 18 px past the edge.
                const int over = r.left() + 8 + need - aGrid->viewport()->width();
                if (over > kSlack) cut(aIndex, text, QStringLiteral("past the grid's edge"), over);
            }
        });
        AddColumnCuts(cuts);
    }

    void ItemView(const QAbstractItemView* aView) {
        QMap<int, TColumnCuts> cuts;
        ForEachShownIndex(aView, [&](const QModelIndex& aIndex) {
            const QString text = aIndex.data(Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty()) return;
            // The delegate paints the cell, so its size hint is the measure of what the cell
            // needs; without one there is nothing to ask.
            QAbstractItemDelegate* delegate = aView->itemDelegateForIndex(aIndex);
            if (!delegate) return;
            // Filled by hand because the view's own way of setting up the option is protected. The
            // hint depends on the font, the icon size and the wrapping, so these must match what
            // the view paints with.
            QStyleOptionViewItem option;
            option.initFrom(aView);
            option.widget = aView;
            option.font = aView->font();
            option.fontMetrics = QFontMetrics(option.font);
            option.rect = aView->visualRect(aIndex);
            option.decorationSize = aView->iconSize().isValid() ? aView->iconSize() : QSize(16, 16);
            option.textElideMode = aView->textElideMode();
            option.features |= QStyleOptionViewItem::HasDisplay;
            // Read by property name, since table, tree and list views each declare it themselves.
            // A view without it gives an invalid value, which reads as false.
            if (aView->property("wordWrap").toBool()) option.features |= QStyleOptionViewItem::WrapText;
            const QSize need = delegate->sizeHint(option, aIndex);
            const QString part = QStringLiteral("cell %1,%2").arg(aIndex.row()).arg(aIndex.column());
            // CheckRoom returns nothing, so the growth of Found is how a finding for this cell is
            // noticed.
            const qsizetype before = Found.size();
            // A row the list shows in part (scrolled to its edge) is no cut.
            QRect where = option.rect;
            where.setTop(std::max(where.top(), 0));
            where.setBottom(std::min(where.bottom(), aView->viewport()->height() - 1));
            // Cell rectangles are in viewport coordinates while CheckRoom works in the view's, so
            // the place is moved by the viewport's position; a header above the cells would
            // otherwise shift it.
            CheckRoom(aView, part, text, need, option.rect.size(), where.translated(aView->viewport()->pos()));
            if (Found.size() == before) return;
            TColumnCuts& c = cuts[aIndex.column()];
            ++c.Count;
            // The larger of the two overruns: a need of 120 x 20 px in a cell of 100 x 18 gives
            // 20. It can be zero or less when the cell was reported for something other than size,
            // which is why the first cell is taken by count.
            const int excess = std::max(need.width() - option.rect.width(), need.height() - option.rect.height());
            if (c.Count == 1 || excess > c.Excess) c.Excess = excess, c.Worst = Found.back();
            // The finding moves into the column's summary; left here, it would be reported a
            // second time by AddColumnCuts.
            Found.removeLast();
        });
        AddColumnCuts(cuts);
    }

    // Qt Charts' labels and legends: a text that did not fit ends in "...".
    void GraphicsView(const QGraphicsView* aView) {
        if (!aView->scene()) return;
        for (const QGraphicsItem* item : aView->scene()->items()) {
            if (!item->isVisible()) continue;
            QString text;
            // QGraphicsItem is not a QObject, so qobject_cast cannot tell the kinds apart and
            // dynamic_cast is used. Items of other kinds are passed over.
            if (const auto* t = dynamic_cast<const QGraphicsTextItem*>(item)) text = t->toPlainText();
            else if (const auto* s = dynamic_cast<const QGraphicsSimpleTextItem*>(item)) text = s->text();
            else continue;
            if (text.endsWith(QLatin1String("...")) || text.contains(kEllipsis)) {
                // With CHARTDEBUG set in the environment, the item and its parents are printed
                // with position, opacity, clipping and visibility, to find out which part of a
                // chart an elided label belongs to. The finding is added either way.
                if (qEnvironmentVariableIsSet("CHARTDEBUG")) {
                    QString chain;
                    for (const QGraphicsItem* p = item; p; p = p->parentItem()) chain += QStringLiteral(" < %1 %2,%3 op %4 clip %5 vis %6").arg(typeid(*p).name()).arg(p->scenePos().x()).arg(p->scenePos().y()).arg(p->effectiveOpacity()).arg(p->isClipped()).arg(p->isVisible());
                    qWarning("CHART %s: %s", qPrintable(text), qPrintable(chain));
                }
                Add(aView, QStringLiteral("label"), text, QStringLiteral("elided"));
            }
        }
    }

    // A widget that paints a text of its own says whether it shows whole
    // (TextShownWhole) and what it is (ShownText).
    bool SelfMeasured(QWidget* aWidget) {
        const QMetaObject* meta = aWidget->metaObject();
        // Buttons are left to Button, which asks the same method but also checks what the parents
        // cut off.
        if (qobject_cast<QAbstractButton*>(aWidget) || meta->indexOfMethod("TextShownWhole()") < 0) return false;
        bool whole = true;
        QMetaObject::invokeMethod(aWidget, "TextShownWhole", Qt::DirectConnection, Q_RETURN_ARG(bool, whole));
        QString text;
        // ShownText is optional: without it the finding has an empty text and tells only the
        // widget and its size.
        if (meta->indexOfMethod("ShownText()") >= 0) QMetaObject::invokeMethod(aWidget, "ShownText", Qt::DirectConnection, Q_RETURN_ARG(QString, text));
        if (!whole) Add(aWidget, QString(), text, QStringLiteral("cut in %1 x %2 px").arg(aWidget->width()).arg(aWidget->height()));
        // True means the widget has answered for itself, whole or not, so Widget does not measure
        // it again.
        return true;
    }

    void Widget(QWidget* aWidget) {
        // The first class that fits ends the choice, so order matters below: QHeaderView and
        // TDataGrid are item views too and must come before QAbstractItemView, or their own checks
        // would not be reached.
        if (SelfMeasured(aWidget)) return;
        // Parts of Qt's own widgets answer through their owner, except the
        // line edits of spin boxes and editable combo boxes.
        if (auto* label = qobject_cast<QLabel*>(aWidget)) return Label(label);
        if (auto* button = qobject_cast<QAbstractButton*>(aWidget)) {
            if (qobject_cast<QTabBar*>(aWidget->parentWidget())) return;  // the bar's scroll arrows
            return Button(button);
        }
        if (auto* edit = qobject_cast<QLineEdit*>(aWidget)) return LineEdit(edit);
        if (auto* combo = qobject_cast<QComboBox*>(aWidget)) return ComboBox(combo);
        if (auto* box = qobject_cast<QGroupBox*>(aWidget)) return GroupBox(box);
        if (auto* bar = qobject_cast<QTabBar*>(aWidget)) return TabBar(bar);
        if (auto* header = qobject_cast<QHeaderView*>(aWidget)) return Header(header);
        if (auto* grid = qobject_cast<TDataGrid*>(aWidget)) return DataGrid(grid);
        if (auto* view = qobject_cast<QAbstractItemView*>(aWidget)) return ItemView(view);
        if (auto* graphics = qobject_cast<QGraphicsView*>(aWidget)) return GraphicsView(graphics);
    }
};

// Texts of one widget for reading numbers.
void textsOf(QWidget* aWidget, QList<TShownText>& aOut) {
    // Blank texts are dropped here for all the kinds below. The problem stays empty, and
    // ForeignNumbers fills it in when it finds something.
    auto add = [&](const QString& aPart, const QString& aText) {
        if (!aText.trimmed().isEmpty())
            aOut.append({widgetName(aWidget) + (aPart.isEmpty() ? QString() : QLatin1Char(' ') + aPart), aText, QString()});
    };
    if (auto* label = qobject_cast<QLabel*>(aWidget)) {
        const bool rich = label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        return add(QString(), plainOf(label->text(), rich));
    }
    if (auto* button = qobject_cast<QAbstractButton*>(aWidget)) return add(QString(), withoutMnemonics(button->text()));
    if (auto* edit = qobject_cast<QLineEdit*>(aWidget)) {
        // Only a box that echoes normally is read, so a password does not get into the list.
        if (edit->echoMode() == QLineEdit::Normal) add(QString(), edit->text());
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(aWidget)) {
        // An editable combo box is passed over because its line edit is a widget of its own in the
        // walk and would give the same text twice.
        if (!combo->isEditable()) add(QString(), combo->currentText());
        return;
    }
    if (auto* box = qobject_cast<QGroupBox*>(aWidget)) return add(QStringLiteral("title"), box->title());
    if (auto* bar = qobject_cast<QTabBar*>(aWidget)) {
        for (int i = 0; i < bar->count(); ++i) add(QStringLiteral("tab %1").arg(i), withoutMnemonics(bar->tabText(i)));
        return;
    }
    if (auto* text = qobject_cast<QTextEdit*>(aWidget)) {
        // Text boxes count only while read-only; what stands in one open for typing is left out.
        if (text->isReadOnly()) add(QString(), text->toPlainText());
        return;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(aWidget)) {
        if (plain->isReadOnly()) add(QString(), plain->toPlainText());
        return;
    }
    if (auto* header = qobject_cast<QHeaderView*>(aWidget)) {
        if (!header->model()) return;
        // Here the loop runs over logical indexes, and hidden sections are skipped but those
        // scrolled out of sight are not.
        for (int c = 0; c < header->count(); ++c)
            if (!header->isSectionHidden(c)) add(QStringLiteral("section %1").arg(c), header->model()->headerData(c, header->orientation()).toString());
        return;
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(aWidget)) {
        const QAbstractItemModel* model = view->model();
        if (!model) return;
        // Every fetched row, the children of groups too.
        std::function<void(const QModelIndex&)> rows = [&](const QModelIndex& aParent) {
            // Calls itself for the children of a row, which is why it is a std::function and not a
            // plain lambda. The viewport plays no part, so cells scrolled out of sight are read as
            // well.
            const int count = model->rowCount(aParent);
            for (int r = 0; r < count; ++r) {
                for (int c = 0; c < model->columnCount(aParent); ++c) {
                    const QModelIndex index = model->index(r, c, aParent);
                    QString text = index.data(Qt::DisplayRole).toString();
                    // An "&" may begin an entity such as "&amp;", so it sends the text through
                    // PlainText even without tags.
                    if (looksLikeMarkup(text) || text.contains(QLatin1Char('&'))) text = TGridModel::PlainText(text);
                    add(QStringLiteral("cell %1,%2").arg(r).arg(c), text);
                }
                // Children are looked up under the first column. Row numbers start again at 0
                // within each parent, so cells of two groups can carry the same name.
                const QModelIndex first = model->index(r, 0, aParent);
                if (model->hasChildren(first)) rows(first);
            }
        };
        rows(view->rootIndex());
        return;
    }
    if (auto* graphics = qobject_cast<QGraphicsView*>(aWidget)) {
        if (!graphics->scene()) return;
        for (const QGraphicsItem* item : graphics->scene()->items()) {
            if (!item->isVisible()) continue;
            if (const auto* t = dynamic_cast<const QGraphicsTextItem*>(item)) add(QStringLiteral("label"), t->toPlainText());
            else if (const auto* s = dynamic_cast<const QGraphicsSimpleTextItem*>(item)) add(QStringLiteral("label"), s->text());
        }
    }
}

// "*" any run, "?" one character, everything else itself.
bool matches(const QString& aPattern, const QString& aText) {
    // Translated one character at a time with the rest escaped, so the brackets in a widget's name
    // stand for themselves: "grd* (TDataGrid) cell ?,2" fits "grdData (TDataGrid) cell 4,2" but
    // not row 14.
    QString re;
    for (const QChar c : aPattern) {
        if (c == u'*') re += QStringLiteral(".*");
        else if (c == u'?') re += QLatin1Char('.');
        else re += QRegularExpression::escape(QString(c));
    }
    // The pattern must cover the whole text, and an empty pattern therefore fits only an empty
    // text. The option lets "*" run across the newlines of a text with several lines.
    return QRegularExpression(QRegularExpression::anchoredPattern(re), QRegularExpression::DotMatchesEverythingOption)
        .match(aText)
        .hasMatch();
}

}  // namespace

QString TGalleryTexts::NameOf(const QWidget* aWidget) { return widgetName(aWidget); }

QList<TShownText> TGalleryTexts::CutTexts(QWidget* aTop) {
    TCollector collector;
    for (QWidget* w : shownWidgets(aTop)) collector.Widget(w);
    return collector.Found;
}

QList<TShownText> TGalleryTexts::CutCaptions(QWidget* aTop) {
    TCollector collector;
    // Calls the header check directly, so captions are found without measuring the rest of the
    // window.
    for (QWidget* w : shownWidgets(aTop))
        if (auto* header = qobject_cast<QHeaderView*>(w)) collector.Header(header);
    return collector.Found;
}

QList<TShownText> TGalleryTexts::SidewaysScrollBars(QWidget* aTop) {
    QList<TShownText> out;
    for (QWidget* w : shownWidgets(aTop)) {
        auto* area = qobject_cast<QAbstractScrollArea*>(w);
        if (!area) continue;
        const QScrollBar* bar = area->horizontalScrollBar();
        // A bar may be shown permanently with nothing to scroll; its maximum is then 0 and it is
        // no finding.
        if (!bar->isVisibleTo(area) || bar->maximum() <= 0) continue;
        out.append({widgetName(area), QString(), QStringLiteral("scrolls sideways (%1 px more)").arg(bar->maximum())});
    }
    return out;
}

QList<TShownText> TGalleryTexts::ShownTexts(QWidget* aTop) {
    QList<TShownText> out;
    for (QWidget* w : shownWidgets(aTop)) textsOf(w, out);
    return out;
}

QStringList TGalleryTexts::ForeignNumbers(const QString& aText, QChar aDecimal) {
    // Looks for the separator that is not aDecimal; anything but a comma makes the comma the one
    // searched for.
    const QChar other = aDecimal == u',' ? u'.' : u',';
    const QString o = QRegularExpression::escape(QString(other));
    // Digits, the other separator, digits: not inside a longer dotted run
    // (versions, addresses, dates), nor glued to a name ("gpt-4.1", "v2.0").
    const QRegularExpression number(QStringLiteral("(?<![\\p{L}\\d_.,/])(?<![\\p{L}\\d]-)\\d+%1\\d+(?!%1?\\d)(?!_)").arg(o));
    // With a comma as the decimal sign, "12.50" is found, while "1.234.567" and "5.1.2026" give
    // nothing: each possible match is followed or preceded by another dotted part.
    QStringList out;
    for (auto it = number.globalMatch(aText); it.hasNext();) out << it.next().captured(0);
    return out;
}

QList<TShownText> TGalleryTexts::ForeignNumbers(QWidget* aTop, QChar aDecimal) {
    QList<TShownText> out;
    for (TShownText& t : ShownTexts(aTop)) {
        const QStringList numbers = ForeignNumbers(t.Text, aDecimal);
        if (numbers.isEmpty()) continue;
        // One finding per text, however many numbers it holds; they are listed together in the
        // order they stand.
        t.Problem = QStringLiteral("number in the other format: ") + numbers.join(QStringLiteral(", "));
        out << t;
    }
    return out;
}

TGalleryAllowList TGalleryAllowList::Parse(const QString& aText, QStringList* aErrors) {
    TGalleryAllowList list;
    const QStringList lines = aText.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        // The split takes the untrimmed line, because trimming would eat a tab at either end and
        // with it an empty field, and the count of four would no longer be right.
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        // A line that fails is noted, if the caller gave a list, and skipped; the lines after it
        // are still read. Lines are counted from 1, blank and comment lines included.
        if (fields.size() != 4 || fields[3].trimmed().isEmpty()) {
            if (aErrors) *aErrors << QStringLiteral("line %1: needs shot, widget, text and a reason, split by tabs").arg(i + 1);
            continue;
        }
        // An empty text field is accepted and fits only findings without a text, such as those of
        // SidewaysScrollBars.
        list.FEntries.append({fields[0].trimmed(), fields[1].trimmed(), fields[2].trimmed(), fields[3].trimmed()});
    }
    return list;
}

bool TGalleryAllowList::Allows(const QString& aShot, const TShownText& aFinding) const {
    // Shot, widget and text must all fit within one entry; the finding's problem is not compared.
    // An empty list allows nothing.
    return std::any_of(FEntries.cbegin(), FEntries.cend(), [&](const TEntry& e) {
        return matches(e.Shot, aShot) && matches(e.Widget, aFinding.Widget) && matches(e.Text, aFinding.Text);
    });
}
