#include "Grid.View.h"

#include <algorithm>
#include <vector>
#include <functional>
#include <utility>

#include "Frame.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCache>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextDocument>
#include <QToolTip>
#include <QHelpEvent>
#include <QtMath>

namespace {

// The look of the data grids.
const QColor kFont(0x23, 0x2B, 0x31);
const QColor kBand(0xFF, 0xFF, 0xFF);
const QColor kNormal(0xF6, 0xF8, 0xFC);
const QColor kFixed(0xE3, 0xE7, 0xED);
const QColor kSelected(0xEE, 0xF2, 0xF9);
const QColor kGroup(0xB9, 0xC5, 0xD5);
const QColor kSummary(0xE3, 0xE7, 0xED);
const QColor kLine(0xEE, 0xF2, 0xF9);
constexpr int kGridRowHeight = 40;
constexpr int kSummaryRowHeight = 24;
constexpr int kPadding = 8;
constexpr int kMinimumColumn = 24;
// The rows whose cells the columns are fitted to, and the most a column
// grows for its content beyond its own width.
constexpr int kContentRows = 60;
constexpr int kContentGrowth = 320;

// Bumped by each picture set: a cell laid out before its picture came (a
// row's photo read after the rows) is laid out again with it.
int& picturesGeneration() {
    static int generation = 0;
    return generation;
}

QHash<QString, QImage>& pictures() {
    static QHash<QString, QImage> names = [] {
        QHash<QString, QImage> p;
        p.insert(QStringLiteral("star"), QIcon(QStringLiteral(":/vantor/icons/star.svg")).pixmap(16, 16).toImage());
        p.insert(QStringLiteral("empty"), QIcon(QStringLiteral(":/vantor/icons/empty.svg")).pixmap(16, 16).toImage());
        return p;
    }();
    return names;
}

// Markup documents that find their pictures by name.
class TGridDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int aType, const QUrl& aName) override {
        if (aType == QTextDocument::ImageResource) {
            const QImage image = TDataGrid::Picture(aName.toString());
            if (!image.isNull()) return image;
        }
        return QTextDocument::loadResource(aType, aName);
    }
};

QFont cellFont(const QFont& aBase, int aPixelSize, bool aBold) {
    QFont f = aBase;
    f.setPixelSize(aPixelSize);
    f.setBold(aBold);
    return f;
}

// Where a text may go on to a second line: after a word, at the first of
// its blanks, never inside a figure ("1 157,10", "917 024 678").
QList<qsizetype> lineBreaks(const QString& aText) {
    QList<qsizetype> breaks;
    for (qsizetype i = 1; i < aText.size(); ++i) {
        if (aText[i] != QLatin1Char(' ') || aText[i - 1] == QLatin1Char(' ')) continue;
        qsizetype next = i;
        while (next < aText.size() && aText[next] == QLatin1Char(' ')) ++next;
        if (next == aText.size()) break;
        // A thousands' group ("1 157,10") or a phone number's stays whole.
        qsizetype digits = next;
        while (digits < aText.size() && aText[digits].isDigit()) ++digits;
        if (aText[i - 1].isDigit() && digits - next == 3) continue;
        breaks << i;
    }
    return breaks;
}

QString afterBreak(const QString& aText, qsizetype aAt) {
    qsizetype from = aAt;
    while (from < aText.size() && aText[from] == QLatin1Char(' ')) ++from;
    return aText.mid(from);
}

// The first break (of aCount) at which aDone holds, aDone being false and
// then true along the breaks (aCount: none), found by halving: a note's
// text has dozens of breaks, each a measure of a line.
template <typename F>
qsizetype firstBreakWhere(qsizetype aCount, F&& aDone) {
    qsizetype lo = 0, hi = aCount;
    while (lo < hi) {
        const qsizetype mid = lo + (hi - lo) / 2;
        if (aDone(mid)) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

// The width of a text split at its best break into two lines (its own
// width when it has none). The first line grows and the second shrinks as
// the break moves on: the best is on either side of where they cross.
int twoLineWidth(const QString& aText, const QFontMetrics& aMetrics) {
    int best = aMetrics.horizontalAdvance(aText);
    const QList<qsizetype> breaks = lineBreaks(aText);
    // Each break's two lines measured once (the halving comes back to them).
    std::vector<std::pair<int, int>> measured(size_t(breaks.size()), {-1, -1});
    auto first = [&](qsizetype b) {
        int& w = measured[size_t(b)].first;
        if (w < 0) w = aMetrics.horizontalAdvance(aText.left(breaks[b]));
        return w;
    };
    auto second = [&](qsizetype b) {
        int& w = measured[size_t(b)].second;
        if (w < 0) w = aMetrics.horizontalAdvance(afterBreak(aText, breaks[b]));
        return w;
    };
    const qsizetype cross = firstBreakWhere(breaks.size(), [&](qsizetype b) { return first(b) >= second(b); });
    for (const qsizetype b : {cross - 1, cross})
        if (b >= 0 && b < breaks.size()) best = std::min(best, std::max(first(b), second(b)));
    return best;
}

// A text in at most two lines of aRoom: as many words on the first as it
// holds, the rest on the second (cut only when even that is too wide).
QString wrapInTwo(const QString& aText, const QFontMetrics& aMetrics, int aRoom) {
    if (aMetrics.horizontalAdvance(aText) <= aRoom) return aText;
    const QList<qsizetype> breaks = lineBreaks(aText);
    if (breaks.isEmpty()) return aMetrics.elidedText(aText, Qt::ElideRight, aRoom);
    // The last break whose first line fits (the first break when none does).
    const qsizetype over = firstBreakWhere(breaks.size(), [&](qsizetype b) { return aMetrics.horizontalAdvance(aText.left(breaks[b])) > aRoom; });
    const qsizetype at = breaks[std::max<qsizetype>(0, over - 1)];
    return aMetrics.elidedText(aText.left(at), Qt::ElideRight, aRoom) + QLatin1Char('\n') +
           aMetrics.elidedText(afterBreak(aText, at), Qt::ElideRight, aRoom);
}

}  // namespace

// --- The delegate ------------------------------------------------------------------

class TGridDelegate : public QStyledItemDelegate {
public:
    explicit TGridDelegate(TDataGrid* aGrid) : QStyledItemDelegate(aGrid), FGrid(aGrid), FDocuments(512) {}

    QSize sizeHint(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override {
        return QSize(QStyledItemDelegate::sizeHint(aOption, aIndex).width(),
                     FGrid->IsSummaryLook() ? kSummaryRowHeight : FGrid->ShownRowHeight());
    }

    // Whether a cell's text may take a second line: a data row's cell of a
    // column that wraps while the rows have two lines.
    bool Wraps(const QModelIndex& aIndex) const {
        return FGrid->RowLines() > 1 && TGridRowKind(aIndex.data(TGridRole::RowKind).toInt()) == TGridRowKind::Data &&
               FGrid->ColumnWraps(aIndex.column());
    }

    // The width of a cell's text split into two lines at its best break.
    int TwoLineWidth(const QModelIndex& aIndex, const QFont& aFont) const {
        const QString text = aIndex.data(Qt::DisplayRole).toString();
        if (text.isEmpty()) return 0;
        if (TGridFieldKind(aIndex.data(TGridRole::FieldKind).toInt()) != TGridFieldKind::Html)
            return twoLineWidth(text, QFontMetrics(aFont));
        // Markup of a single word (a code's link) keeps its one line: no
        // layouts to try.
        const QString plain = TGridModel::PlainText(text);
        if (lineBreaks(plain).isEmpty()) return ContentWidth(aIndex, aFont);
        // Markup: the narrowest layout of at most two lines' height.
        TGridDocument pictured;
        QTextDocument& doc = pictured;
        doc.setDefaultFont(aFont);
        doc.setDocumentMargin(0);
        WrapAtWords(doc);
        doc.setHtml(text);
        const qreal oneLine = doc.size().height();
        const int whole = qCeil(doc.idealWidth());
        auto fits = [&](int aWidth) {
            doc.setTextWidth(aWidth);
            return doc.size().height() <= 2 * oneLine + 1 && doc.idealWidth() <= aWidth;
        };
        // Each try lays the document out again: the search starts from the
        // plain text's split, mostly the answer or next to it, and widens
        // its bracket by doubling steps.
        const int guess = std::clamp(twoLineWidth(plain, QFontMetrics(aFont)), 1, std::max(1, whole));
        int lo = 1, hi = whole;  // the narrowest that fits lies in [lo, hi]
        if (fits(guess)) {
            hi = guess;
            int step = 1;
            for (; hi - step >= 1 && fits(hi - step); step *= 2) hi -= step;
            lo = std::max(1, hi - step + 1);
        } else {
            lo = guess + 1;
            int step = 1;
            for (; guess + step < whole && !fits(guess + step); step *= 2) lo = guess + step + 1;
            hi = std::min(whole, guess + step);
        }
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (fits(mid)) hi = mid;
            else lo = mid + 1;
        }
        doc.setTextWidth(hi);
        return std::min(whole, qCeil(doc.idealWidth()));
    }

    // The width a cell's text takes in the lines its row gives it.
    int ShownWidth(const QModelIndex& aIndex, const QFont& aFont) const {
        return Wraps(aIndex) ? TwoLineWidth(aIndex, aFont) : ContentWidth(aIndex, aFont);
    }

    // A markup cell's document laid out in its room: on one line, or
    // wrapped when its column wraps and one line is too narrow.
    QTextDocument* LaidOut(const QModelIndex& aIndex, const QString& aHtml, const QFont& aFont, int aRoom) const {
        if (Wraps(aIndex) && ContentWidth(aIndex, aFont) > aRoom) return Document(aHtml, aFont, std::max(1, aRoom));
        return Document(aHtml, aFont, -1);
    }

    // The font of a cell: a selected row bold and larger; the first column of
    // data rows bold; group rows bold.
    QFont FontOf(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const {
        const auto kind = TGridRowKind(aIndex.data(TGridRole::RowKind).toInt());
        if (FGrid->IsSummaryLook()) return cellFont(aOption.font, 14, aIndex.row() == 0);
        if (kind == TGridRowKind::Group) return cellFont(aOption.font, 12, !FGrid->PlainGroupRows());
        if (kind == TGridRowKind::Summary) return cellFont(aOption.font, 12, false);
        const TGridCellStyle style = FGrid->CellStyle(aIndex);
        const QFont normal = cellFont(aOption.font, style.PixelSize, style.Bold);
        if (!(aOption.state & QStyle::State_Selected)) return normal;
        // The selected row stands out, but never cuts what fits in the
        // others: a cell too narrow for the larger type keeps the normal size.
        const QFont large = cellFont(aOption.font, 14, true);
        const int room = TextRect(aOption.rect).width();
        if (room <= 0 || ShownWidth(aIndex, large) <= room) return large;
        const QFont bold = cellFont(aOption.font, 12, true);
        return ShownWidth(aIndex, bold) <= room ? bold : normal;
    }

    // The width a cell's text or markup takes in aFont.
    int ContentWidth(const QModelIndex& aIndex, const QFont& aFont) const {
        const QString text = aIndex.data(Qt::DisplayRole).toString();
        if (text.isEmpty()) return 0;
        if (TGridFieldKind(aIndex.data(TGridRole::FieldKind).toInt()) == TGridFieldKind::Html)
            return qCeil(Document(text, aFont, -1)->documentLayout()->documentSize().width());
        return QFontMetrics(aFont).horizontalAdvance(text);
    }

    QColor BackgroundOf(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const {
        if (FGrid->IsSummaryLook()) return kBand;
        switch (TGridRowKind(aIndex.data(TGridRole::RowKind).toInt())) {
        case TGridRowKind::Group: return kGroup;
        case TGridRowKind::Summary: return kSummary;
        case TGridRowKind::Data: break;
        }
        const QColor fill = FGrid->CellStyle(aIndex).Fill;
        if (fill.isValid()) return fill;
        if (aOption.state & QStyle::State_Selected) return kSelected;
        return aIndex.row() % 2 ? kNormal : kBand;
    }

    // A markup cell that wraps breaks between words only, never inside a code.
    static void WrapAtWords(QTextDocument& aDoc) {
        QTextOption option = aDoc.defaultTextOption();
        option.setWrapMode(QTextOption::WordWrap);
        aDoc.setDefaultTextOption(option);
    }

    QTextDocument* Document(const QString& aHtml, const QFont& aFont, int aWidth) const {
        const QString key = QString::number(picturesGeneration()) + QLatin1Char('|') + QString::number(aWidth) + QLatin1Char('|') +
                            aFont.toString() + QLatin1Char('|') + aHtml;
        if (QTextDocument* cached = FDocuments.object(key)) return cached;
        auto* doc = new TGridDocument();
        doc->setDefaultFont(aFont);
        doc->setDocumentMargin(0);
        WrapAtWords(*doc);
        doc->setDefaultStyleSheet(QStringLiteral("a { text-decoration: none; }"));
        doc->setHtml(aHtml);
        doc->setTextWidth(aWidth);
        FDocuments.insert(key, doc);
        return doc;
    }

    QRect TextRect(const QRect& aCell) const { return aCell.adjusted(kPadding, 0, -kPadding, 0); }

    // Where a group row draws its check box: at the start of its first cell.
    static QRect GroupBoxRect(const QRect& aCell) {
        return QRect(aCell.left() + kPadding, aCell.center().y() - 7, 16, 16);
    }

    static QStyle::State StateOfCheck(int aState) {
        if (aState == Qt::Checked) return QStyle::State_On;
        if (aState == Qt::PartiallyChecked) return QStyle::State_NoChange;
        return QStyle::State_Off;
    }

    // Where a markup cell's document sits in its cell.
    QPointF DocumentOrigin(const QRect& aText, const QTextDocument& aDoc, Qt::Alignment aAlign) const {
        const QSizeF size = aDoc.documentLayout()->documentSize();
        qreal x = aText.left();
        if (size.width() > aText.width()) return QPointF(x, aText.top() + (aText.height() - size.height()) / 2);
        if (aAlign & Qt::AlignRight) x = aText.right() - size.width();
        else if (aAlign & Qt::AlignHCenter) x = aText.left() + (aText.width() - size.width()) / 2;
        return QPointF(x, aText.top() + (aText.height() - size.height()) / 2);
    }

    QString AnchorAt(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex, const QPoint& aPos) const {
        if (TGridFieldKind(aIndex.data(TGridRole::FieldKind).toInt()) != TGridFieldKind::Html) return QString();
        const QString html = aIndex.data(Qt::DisplayRole).toString();
        if (html.isEmpty()) return QString();
        const QRect text = TextRect(aOption.rect);
        const QFont font = FontOf(aOption, aIndex);
        QTextDocument* doc = LaidOut(aIndex, html, font, text.width());
        const Qt::Alignment align = Qt::Alignment(aIndex.data(Qt::TextAlignmentRole).toInt());
        const QPointF origin = DocumentOrigin(text, *doc, align);
        return doc->documentLayout()->anchorAt(QPointF(aPos) - origin);
    }

    void paint(QPainter* aPainter, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override {
        QStyleOptionViewItem option = aOption;
        initStyleOption(&option, aIndex);
        aPainter->save();
        aPainter->fillRect(option.rect, BackgroundOf(option, aIndex));
        // A summary text runs on over the empty cells after its own: each of
        // them paints its part of it.
        int spanLeft = 0, spanWidth = option.rect.width();
        const QModelIndex owner = FGrid->SummaryTextOwner(aIndex, &spanLeft, &spanWidth);
        const bool spanGoesOn = spanLeft + spanWidth > option.rect.width();
        if (!FGrid->IsSummaryLook()) {
            aPainter->setPen(kLine);
            aPainter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
            if (!spanGoesOn) aPainter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        }
        if (owner != aIndex || spanGoesOn) {
            const QRect span(option.rect.left() + spanLeft, option.rect.top(), spanWidth, option.rect.height());
            const QString text = owner.data(Qt::DisplayRole).toString();
            const Qt::Alignment align = Qt::Alignment(owner.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
            const QFont font = FontOf(option, owner);
            aPainter->setClipRect(option.rect);
            aPainter->setFont(font);
            aPainter->setPen(kFont);
            aPainter->drawText(TextRect(span), int(align) | Qt::AlignVCenter,
                               QFontMetrics(font).elidedText(text, Qt::ElideRight, TextRect(span).width()));
            aPainter->restore();
            return;
        }
        const QFont font = FontOf(option, aIndex);
        const auto kind = TGridFieldKind(aIndex.data(TGridRole::FieldKind).toInt());
        const QVariant check = aIndex.data(Qt::CheckStateRole);
        const bool groupRow = TGridRowKind(aIndex.data(TGridRole::RowKind).toInt()) == TGridRowKind::Group;
        if (check.isValid() && groupRow) {
            // The group's box before its caption.
            QStyleOptionButton box;
            box.state = QStyle::State_Enabled | StateOfCheck(check.toInt());
            box.rect = GroupBoxRect(option.rect);
            QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, aPainter, option.widget);
            const QRect rect = TextRect(option.rect).adjusted(box.rect.right() - option.rect.left(), 0, 0, 0);
            aPainter->setFont(font);
            aPainter->setPen(kFont);
            const QString text = aIndex.data(Qt::DisplayRole).toString();
            aPainter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width()));
        } else if (check.isValid()) {
            QStyleOptionButton box;
            box.state = QStyle::State_Enabled | (check.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
            const QSize size(16, 16);
            box.rect = QRect(option.rect.center() - QPoint(size.width() / 2, size.height() / 2), size);
            QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, aPainter, option.widget);
        } else {
            const QString text = aIndex.data(Qt::DisplayRole).toString();
            const Qt::Alignment align = Qt::Alignment(aIndex.data(Qt::TextAlignmentRole).toInt()) | Qt::AlignVCenter;
            const QRect rect = TextRect(option.rect);
            if (kind == TGridFieldKind::Html && !text.isEmpty()) {
                QTextDocument* doc = LaidOut(aIndex, text, font, rect.width());
                aPainter->setClipRect(rect);
                aPainter->translate(DocumentOrigin(rect, *doc, align));
                QAbstractTextDocumentLayout::PaintContext context;
                context.palette.setColor(QPalette::Text, kFont);
                doc->documentLayout()->draw(aPainter, context);
            } else if (!text.isEmpty()) {
                aPainter->setFont(font);
                aPainter->setPen(kFont);
                const QString shown = Wraps(aIndex) ? wrapInTwo(text, QFontMetrics(font), rect.width())
                                                    : QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width());
                aPainter->drawText(rect, int(align & ~Qt::AlignVertical_Mask) | Qt::AlignVCenter, shown);
            }
        }
        aPainter->restore();
    }

    bool editorEvent(QEvent* aEvent, QAbstractItemModel* aModel, const QStyleOptionViewItem& aOption,
                     const QModelIndex& aIndex) override {
        // A click anywhere in a check-box cell turns it.
        const bool groupRow = TGridRowKind(aIndex.data(TGridRole::RowKind).toInt()) == TGridRowKind::Group;
        if (groupRow) {
            // A group row turns only on its box; elsewhere it opens and closes.
            if (!(aIndex.flags() & Qt::ItemIsUserCheckable)) return false;
            if (aEvent->type() != QEvent::MouseButtonRelease && aEvent->type() != QEvent::MouseButtonPress &&
                aEvent->type() != QEvent::MouseButtonDblClick)
                return false;
            const auto* mouse = static_cast<QMouseEvent*>(aEvent);
            if (mouse->button() != Qt::LeftButton || !GroupBoxRect(aOption.rect).adjusted(-3, -3, 3, 3).contains(mouse->position().toPoint()))
                return false;
            if (aEvent->type() != QEvent::MouseButtonRelease) return true;
            const bool checked = aIndex.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            return aModel->setData(aIndex, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        }
        if (aEvent->type() == QEvent::MouseButtonRelease && (aIndex.flags() & Qt::ItemIsUserCheckable)) {
            const auto* mouse = static_cast<QMouseEvent*>(aEvent);
            if (mouse->button() != Qt::LeftButton || !aOption.rect.contains(mouse->position().toPoint())) return false;
            const bool checked = aIndex.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            return aModel->setData(aIndex, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        }
        if (aEvent->type() == QEvent::MouseButtonPress || aEvent->type() == QEvent::MouseButtonDblClick)
            return (aIndex.flags() & Qt::ItemIsUserCheckable) != 0;
        return false;
    }

private:
    TDataGrid* FGrid;
    mutable QCache<QString, QTextDocument> FDocuments;
};

// --- The header ----------------------------------------------------------------------

TGridHeader::TGridHeader(QWidget* aParent) : QHeaderView(Qt::Horizontal, aParent) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMinimumSectionSize(kMinimumColumn);
    setResizeContentsPrecision(200);
}

QSize TGridHeader::sizeHint() const {
    QSize s = QHeaderView::sizeHint();
    s.setHeight(kGridRowHeight);
    return s;
}

int TGridHeader::FieldOfSection(int aSection) const {
    const auto* grid = qobject_cast<const TDataGrid*>(parentWidget());
    return grid && grid->GridModel() ? grid->GridModel()->FieldOfColumn(aSection) : -1;
}

void TGridHeader::SetSelectAllShown(bool aShown) {
    if (FSelectAllShown == aShown) return;
    FSelectAllShown = aShown;
    viewport()->update();
}

bool TGridHeader::IsCheckSection(int aSection) const {
    return FSelectAllShown && model() && TGridFieldKind(model()->headerData(aSection, Qt::Horizontal, TGridRole::FieldKind).toInt()) ==
                          TGridFieldKind::Check;
}

bool TGridHeader::AllChecked(int aField) const { return FAllChecked.contains(aField); }

void TGridHeader::SetAllChecked(int aField, bool aChecked) {
    FAllChecked.removeAll(aField);
    if (aChecked) FAllChecked.append(aField);
    viewport()->update();
}

void TGridHeader::ToggleAll(int aSection) {
    if (!IsCheckSection(aSection)) return;
    const int field = FieldOfSection(aSection);
    const bool checked = !AllChecked(field);
    SetAllChecked(field, checked);
    emit AllCheckedToggled(field, checked);
}

bool TGridHeader::IsNodeSection(int aSection) const {
    const auto* grid = qobject_cast<const TDataGrid*>(parentWidget());
    return grid && aSection >= 0 && grid->HeaderNodeSection() == aSection;
}

QRect TGridHeader::FrozenSectionRect(int aSection) const {
    const auto* grid = qobject_cast<const TDataGrid*>(parentWidget());
    if (!grid || grid->FrozenWidth() <= 0 || !grid->IsFrozenColumn(aSection)) return QRect();
    return QRect(sectionPosition(aSection), 0, sectionSize(aSection), viewport()->height());
}

int TGridHeader::SectionAt(const QPoint& aPos) const {
    for (int v = 0; v < count(); ++v) {
        const QRect r = FrozenSectionRect(logicalIndex(v));
        if (r.isValid() && r.contains(aPos)) return logicalIndex(v);
    }
    return logicalIndexAt(aPos);
}

void TGridHeader::paintEvent(QPaintEvent* aEvent) {
    QHeaderView::paintEvent(aEvent);
    // Frozen captions over the ones scrolled under them.
    QPainter painter(viewport());
    int edge = 0;
    for (int v = 0; v < count(); ++v) {
        const int section = logicalIndex(v);
        const QRect r = FrozenSectionRect(section);
        if (!r.isValid()) continue;
        paintSection(&painter, r, section);
        edge = std::max(edge, r.right());
    }
    if (edge > 0) {
        painter.setPen(kGroup);
        painter.drawLine(edge, 0, edge, viewport()->height());
    }
}

void TGridHeader::mousePressEvent(QMouseEvent* aEvent) {
    const QPoint pos = aEvent->position().toPoint();
    const int section = SectionAt(pos);
    // A frozen or node caption is no place to start a drag or a resize.
    if (aEvent->button() == Qt::LeftButton && section >= 0 && (IsNodeSection(section) || FrozenSectionRect(section).contains(pos))) {
        aEvent->accept();
        return;
    }
    QHeaderView::mousePressEvent(aEvent);
}

void TGridHeader::mouseReleaseEvent(QMouseEvent* aEvent) {
    const QPoint pos = aEvent->position().toPoint();
    const int section = SectionAt(pos);
    if (aEvent->button() == Qt::LeftButton && IsNodeSection(section)) {
        emit NodeClicked();
        aEvent->accept();
        return;
    }
    if (aEvent->button() == Qt::LeftButton && section >= 0 && IsCheckSection(section)) {
        ToggleAll(section);
        aEvent->accept();
        return;
    }
    if (aEvent->button() == Qt::LeftButton && section >= 0 && FrozenSectionRect(section).contains(pos)) {
        emit sectionClicked(section);
        aEvent->accept();
        return;
    }
    QHeaderView::mouseReleaseEvent(aEvent);
}

TGridHeader::TCaption TGridHeader::CaptionLayout(const QRect& aRect, int aLogicalIndex) const {
    const auto* grid = qobject_cast<const TDataGrid*>(parentWidget());
    const bool summary = grid && grid->IsSummaryLook();
    TCaption c;
    c.Font = font();
    c.Font.setPixelSize(summary ? 20 : 12);
    c.Font.setBold(true);
    c.Text = model() ? model()->headerData(aLogicalIndex, Qt::Horizontal).toString() : QString();
    if (model()) {
        const QVariant a = model()->headerData(aLogicalIndex, Qt::Horizontal, Qt::TextAlignmentRole);
        if (a.isValid()) c.Align = Qt::Alignment(a.toInt()) & Qt::AlignHorizontal_Mask;
    }
    // Beside the select-all box the node goes before the caption's text.
    const bool nodeBeforeText = IsNodeSection(aLogicalIndex) && grid->HeaderNode() == TDataGrid::THeaderNode::BesideSelectAll;
    c.TextRect = aRect.adjusted(kPadding + (nodeBeforeText ? 16 : 0), 0, -kPadding, 0);
    if (isSortIndicatorShown() && sortIndicatorSection() == aLogicalIndex) c.TextRect.adjust(0, 0, -14, 0);
    auto longestWord = [&c] {
        int longest = 0;
        for (const QString& word : c.Text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            longest = std::max(longest, QFontMetrics(c.Font).horizontalAdvance(word));
        return longest;
    };
    // A summary caption that its column cannot hold (its longest word, or
    // its lines within the height) takes a smaller type first.
    auto tooTall = [&c] {
        const QFontMetrics m(c.Font);
        if (m.horizontalAdvance(c.Text) <= c.TextRect.width()) return m.height() > c.TextRect.height();
        return m.boundingRect(c.TextRect, int(c.Align) | Qt::AlignVCenter | Qt::TextWordWrap, c.Text).height() > c.TextRect.height();
    };
    if (summary)
        while ((longestWord() > c.TextRect.width() || tooTall()) && c.Font.pixelSize() > 12) c.Font.setPixelSize(c.Font.pixelSize() - 1);
    // A caption wider than its column takes a second line before it is cut.
    c.Wrap = QFontMetrics(c.Font).horizontalAdvance(c.Text) > c.TextRect.width() && c.Text.contains(QLatin1Char(' '));
    return c;
}

bool TGridHeader::CaptionFits(int aLogicalIndex) const {
    const auto* grid = qobject_cast<const TDataGrid*>(parentWidget());
    const bool nodeOnly = IsNodeSection(aLogicalIndex) && grid->HeaderNode() != TDataGrid::THeaderNode::BesideSelectAll;
    if (isSectionHidden(aLogicalIndex) || nodeOnly || IsCheckSection(aLogicalIndex)) return true;
    const TCaption c = CaptionLayout(QRect(0, 0, sectionSize(aLogicalIndex), height()), aLogicalIndex);
    const QFontMetrics metrics(c.Font);
    if (!c.Wrap) return metrics.horizontalAdvance(c.Text) <= c.TextRect.width();
    // Wrapped: every word within the width, every line within the height.
    for (const QString& word : c.Text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > c.TextRect.width()) return false;
    return metrics.boundingRect(c.TextRect, int(c.Align) | Qt::AlignVCenter | Qt::TextWordWrap, c.Text).height() <=
           c.TextRect.height();
}

void TGridHeader::paintSection(QPainter* aPainter, const QRect& aRect, int aLogicalIndex) const {
    const auto* grid = qobject_cast<const TDataGrid*>(parentWidget());
    const bool summary = grid && grid->IsSummaryLook();
    aPainter->save();
    aPainter->fillRect(aRect, summary ? kBand : kFixed);
    if (!summary) {
        aPainter->setPen(kLine);
        aPainter->drawLine(aRect.topRight(), aRect.bottomRight());
        aPainter->drawLine(aRect.bottomLeft(), aRect.bottomRight());
    }
    // Beside the select-all box the node goes before the caption's text.
    const bool nodeBeforeText = IsNodeSection(aLogicalIndex) && grid->HeaderNode() == TDataGrid::THeaderNode::BesideSelectAll;
    if (IsNodeSection(aLogicalIndex)) {
        // The open/close-all node: pointing down while every group is open.
        const bool open = grid->AllGroupsOpen();
        const QPoint c = nodeBeforeText ? QPoint(aRect.left() + kPadding + 5, aRect.center().y()) : aRect.center();
        QPolygon mark;
        if (open)
            mark << c + QPoint(-5, -3) << c + QPoint(5, -3) << c + QPoint(0, 3);
        else
            mark << c + QPoint(-3, -5) << c + QPoint(-3, 5) << c + QPoint(3, 0);
        aPainter->setRenderHint(QPainter::Antialiasing);
        aPainter->setBrush(kFont);
        aPainter->setPen(Qt::NoPen);
        aPainter->drawPolygon(mark);
        if (!nodeBeforeText) {
            aPainter->restore();
            return;
        }
    }
    if (IsCheckSection(aLogicalIndex)) {
        QStyleOptionButton box;
        box.state = QStyle::State_Enabled | (AllChecked(FieldOfSection(aLogicalIndex)) ? QStyle::State_On : QStyle::State_Off);
        box.rect = QRect(aRect.center() - QPoint(8, 8), QSize(16, 16));
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, aPainter, this);
        aPainter->restore();
        return;
    }
    const TCaption caption = CaptionLayout(aRect, aLogicalIndex);
    aPainter->setFont(caption.Font);
    aPainter->setPen(kFont);
    if (caption.Wrap)
        aPainter->drawText(caption.TextRect, int(caption.Align) | Qt::AlignVCenter | Qt::TextWordWrap, caption.Text);
    else
        aPainter->drawText(caption.TextRect, int(caption.Align) | Qt::AlignVCenter,
                           QFontMetrics(caption.Font).elidedText(caption.Text, Qt::ElideRight, caption.TextRect.width()));
    const bool sorted = isSortIndicatorShown() && sortIndicatorSection() == aLogicalIndex;
    if (sorted) {
        const QPoint c(aRect.right() - kPadding - 5, aRect.center().y());
        QPolygon arrow;
        if (sortIndicatorOrder() == Qt::AscendingOrder)
            arrow << c + QPoint(-4, 2) << c + QPoint(4, 2) << c + QPoint(0, -3);
        else
            arrow << c + QPoint(-4, -2) << c + QPoint(4, -2) << c + QPoint(0, 3);
        aPainter->setRenderHint(QPainter::Antialiasing);
        aPainter->setBrush(kFont);
        aPainter->setPen(Qt::NoPen);
        aPainter->drawPolygon(arrow);
    }
    aPainter->restore();
}

// --- The grid -----------------------------------------------------------------------

TDataGrid::TDataGrid(QWidget* aParent) : QTreeView(aParent) {
    InstallFrameSetup();
    FHeader = new TGridHeader(this);
    setHeader(FHeader);
    // The view turns the captions' clicks off while it does not sort by
    // itself; the grid's captions answer them (its sorts, a grouped list's
    // open-all and close-all).
    FHeader->setSectionsClickable(true);
    FDelegate = new TGridDelegate(this);
    setItemDelegate(FDelegate);
    setUniformRowHeights(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(0);
    setAllColumnsShowFocus(true);
    setMouseTracking(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalScrollBar()->setSingleStep(kGridRowHeight);
    setFrameShape(QFrame::NoFrame);
    FHeader->setStretchLastSection(false);
    FHeader->setSortIndicator(-1, Qt::AscendingOrder);
    FHeader->setSortIndicatorShown(false);
    connect(FHeader, &QHeaderView::sectionClicked, this, &TDataGrid::HeaderClicked);
    connect(FHeader, &TGridHeader::NodeClicked, this, &TDataGrid::HeaderNodeClicked);
    connect(FHeader, &TGridHeader::AllCheckedToggled, this, [this](int aField, bool aChecked) {
        if (FModel) FModel->SetAllChecked(aField, aChecked);
    });
    QPalette p = palette();
    p.setColor(QPalette::Base, kBand);
    p.setColor(QPalette::Text, kFont);
    setPalette(p);
}

TDataGrid::~TDataGrid() {
    // The view lets go of the group model before it dies with this object.
    setModel(nullptr);
}

void TDataGrid::Bind(QAbstractItemModel* aShown) {
    for (const QMetaObject::Connection& c : std::exchange(FRowsConnections, {})) disconnect(c);
    setModel(aShown);
    DropContentWidths();
    // The rows that come decide how much of the room each column takes.
    if (aShown) {
        FRowsConnections << connect(aShown, &QAbstractItemModel::modelReset, this, [this] {
            DropContentWidths();
            FitColumns();
        });
        FRowsConnections << connect(aShown, &QAbstractItemModel::layoutChanged, this, [this] {
            DropContentWidths();
            FitColumns();
        });
        // Rows fetched after the first batch change none of the rows measured.
        FRowsConnections << connect(aShown, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& aParent, int aFirst) {
            if (aParent.isValid() || aFirst < kContentRows) DropContentWidths();
            if (aFirst < kContentRows) FitColumns();
        });
        // Changes that refit nothing by themselves, but a later fit measures them.
        for (auto signal : {&QAbstractItemModel::rowsRemoved, &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
            FRowsConnections << connect(aShown, signal, this, [this] { DropContentWidths(); });
        FRowsConnections << connect(aShown, &QAbstractItemModel::rowsMoved, this, [this] { DropContentWidths(); });
        // A caption given later (a label set after the rows) keeps its room.
        FRowsConnections << connect(aShown, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation aOrientation) {
            if (aOrientation == Qt::Horizontal) FitColumns();
        });
        // A tick changes no text.
        FRowsConnections << connect(aShown, &QAbstractItemModel::dataChanged, this,
                                    [this](const QModelIndex&, const QModelIndex&, const QList<int>& aRoles) {
                                        if (aRoles != QList<int>{Qt::CheckStateRole}) DropContentWidths();
                                    });
    }
    // The group captions span their rows before the columns are measured
    // (a caption row is not a cell of its columns).
    SpanGroupRows();
    ApplyFieldSizes();
}

void TDataGrid::SetGridModel(TGridModel* aModel) {
    disconnect(FFieldsConnection);
    disconnect(FCheckConnection);
    QAbstractItemModel* old = model();
    setModel(nullptr);
    FGroupModel.reset();
    Q_UNUSED(old);
    FModel = aModel;
    if (!FModel) return;
    FFieldsConnection = connect(FModel, &TGridModel::FieldsChanged, this, [this] { ApplyFieldSizes(); });
    FCheckConnection = connect(FModel, &TGridModel::CheckChanged, this, &TDataGrid::CheckChanged);
    Bind(FModel);
}

void TDataGrid::SetGrouping(const TGridGroupOptions& aOptions) {
    if (!FModel) return;
    setModel(nullptr);
    FGroupModel = std::make_unique<TGridGroupModel>(FModel, aOptions);
    connect(FGroupModel.get(), &QAbstractItemModel::modelReset, this, [this] {
        SpanGroupRows();
    });
    setItemsExpandable(true);
    Bind(FGroupModel.get());
}

void TDataGrid::ClearGrouping() {
    if (!FGroupModel) return;
    setModel(nullptr);
    FGroupModel.reset();
    setItemsExpandable(false);
    if (FModel) Bind(FModel);
}

QAbstractItemModel* TDataGrid::ShownModel() const { return model(); }

void TDataGrid::SpanGroupRows() {
    if (!FGroupModel || FGroupModel->GroupField() < 0) return;
    // Every group opened in one layout of the view: opened one by one, each
    // moved the rows below it and measured the captions again (a list of
    // 2,000 groups held the GUI thread for a tenth of a second).
    expandAll();
    for (int g = 0; g < FGroupModel->rowCount(); ++g) setFirstColumnSpanned(g, QModelIndex(), !FGroupModel->Options().MergeSummary);
    DropContentWidths();
    FAllGroupsOpen = true;
    FHeader->viewport()->update();
}

void TDataGrid::SetPlainGroupRows(bool aValue) {
    FPlainGroupRows = aValue;
    DropContentWidths();
    viewport()->update();
}

void TDataGrid::SetFrozenColumns(int aCount) {
    FFrozenColumns = std::max(0, aCount);
    FitColumns();
    viewport()->update();
    FHeader->viewport()->update();
}

bool TDataGrid::IsFrozenColumn(int aColumn) const {
    return FFrozenColumns > 0 && aColumn >= 0 && aColumn < FHeader->count() && !FHeader->isSectionHidden(aColumn) &&
           FHeader->visualIndex(aColumn) < FFrozenColumns;
}

int TDataGrid::FrozenWidth() const { return FHeader->offset() > 0 ? FrozenSpan() : 0; }

int TDataGrid::FrozenSpan() const {
    if (FFrozenColumns <= 0) return 0;
    int width = 0;
    for (int v = 0; v < FFrozenColumns && v < FHeader->count(); ++v) {
        const int c = FHeader->logicalIndex(v);
        if (!FHeader->isSectionHidden(c)) width = std::max(width, FHeader->sectionPosition(c) + FHeader->sectionSize(c));
    }
    return width;
}

QRect TDataGrid::visualRect(const QModelIndex& aIndex) const {
    QRect r = QTreeView::visualRect(aIndex);
    if (!r.isValid() || FrozenWidth() <= 0) return r;
    // A spanned group row keeps its caption in sight; frozen cells sit at
    // their place, not where the scroll would put them.
    if (isFirstColumnSpanned(aIndex.row(), aIndex.parent())) return QRect(0, r.top(), viewport()->width(), r.height());
    if (IsFrozenColumn(aIndex.column())) r.moveLeft(FHeader->sectionPosition(aIndex.column()));
    return r;
}

QModelIndex TDataGrid::indexAt(const QPoint& aPoint) const {
    const int frozen = FrozenWidth();
    if (frozen > 0 && aPoint.x() >= 0 && aPoint.x() < frozen) return QTreeView::indexAt(QPoint(aPoint.x() - FHeader->offset(), aPoint.y()));
    return QTreeView::indexAt(aPoint);
}

void TDataGrid::scrollTo(const QModelIndex& aIndex, ScrollHint aHint) {
    if (!aIndex.isValid() || FFrozenColumns <= 0) {
        QTreeView::scrollTo(aIndex, aHint);
        return;
    }
    // The view scrolls to the rows; sideways it knows nothing of the frozen
    // columns, so the grid decides: a frozen cell (a tick, a code, a group's
    // caption) is always in sight and moves nothing, a scrollable one is
    // brought in sight right of the frozen columns, never under them.
    QScrollBar* sideways = horizontalScrollBar();
    const int before = sideways->value();
    QTreeView::scrollTo(aIndex, aHint);
    int wanted = before;
    const int column = aIndex.column();
    if (!IsFrozenColumn(column) && !isFirstColumnSpanned(aIndex.row(), aIndex.parent()) && !FHeader->isSectionHidden(column)) {
        const int span = FrozenSpan();
        const int left = FHeader->sectionPosition(column);
        const int width = FHeader->sectionSize(column);
        const int view = viewport()->width();
        if (left - wanted < span || width > view - span)
            wanted = left - span;
        else if (left + width - wanted > view)
            wanted = left + width - view;
    }
    sideways->setValue(wanted);
}

void TDataGrid::drawRow(QPainter* aPainter, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const {
    QTreeView::drawRow(aPainter, aOption, aIndex);
    const int frozen = FrozenWidth();
    if (frozen <= 0) return;
    // The frozen cells again, over what scrolled under them.
    const auto paintCell = [&](const QModelIndex& aCell, const QRect& aRect) {
        QStyleOptionViewItem cell = aOption;
        cell.rect = aRect;
        cell.state &= ~QStyle::State_Selected;
        if (selectionModel() && selectionModel()->isSelected(aCell)) cell.state |= QStyle::State_Selected;
        aPainter->save();
        aPainter->setClipRect(aRect);
        itemDelegateForIndex(aCell)->paint(aPainter, cell, aCell);
        aPainter->restore();
    };
    if (isFirstColumnSpanned(aIndex.row(), aIndex.parent())) {
        paintCell(aIndex.siblingAtColumn(0), QRect(0, aOption.rect.top(), viewport()->width(), aOption.rect.height()));
        return;
    }
    for (int v = 0; v < FFrozenColumns && v < FHeader->count(); ++v) {
        const int c = FHeader->logicalIndex(v);
        if (FHeader->isSectionHidden(c)) continue;
        paintCell(aIndex.siblingAtColumn(c), QRect(FHeader->sectionPosition(c), aOption.rect.top(), FHeader->sectionSize(c), aOption.rect.height()));
    }
    aPainter->save();
    aPainter->setPen(kGroup);
    aPainter->drawLine(frozen - 1, aOption.rect.top(), frozen - 1, aOption.rect.bottom());
    aPainter->restore();
}

void TDataGrid::scrollContentsBy(int aDx, int aDy) {
    QTreeView::scrollContentsBy(aDx, aDy);
    // Sideways the viewport moves its pixels, frozen ones included: paint them again.
    if (aDx != 0 && FFrozenColumns > 0) {
        viewport()->update();
        FHeader->viewport()->update();
    }
}

void TDataGrid::UpdateFrozen() {
    const int frozen = FrozenWidth();
    if (frozen > 0) viewport()->update(QRect(0, 0, frozen, viewport()->height()));
}

void TDataGrid::selectionChanged(const QItemSelection& aSelected, const QItemSelection& aDeselected) {
    QTreeView::selectionChanged(aSelected, aDeselected);
    UpdateFrozen();
}

void TDataGrid::currentChanged(const QModelIndex& aCurrent, const QModelIndex& aPrevious) {
    QTreeView::currentChanged(aCurrent, aPrevious);
    UpdateFrozen();
}

void TDataGrid::SetHeaderNode(THeaderNode aNode) {
    FHeaderNode = aNode;
    FitColumns();  // the caption beside the node needs its room
    FHeader->viewport()->update();
}

int TDataGrid::HeaderNodeSection() const {
    if (FHeaderNode == THeaderNode::Off || !FGroupModel || FHeader->count() == 0) return -1;
    int visual = 0;
    // Beside the select-all box: the first caption after the check-box columns.
    if (FHeaderNode == THeaderNode::BesideSelectAll && FHeader->SelectAllShown() && model())
        while (visual < FHeader->count() &&
               TGridFieldKind(model()->headerData(FHeader->logicalIndex(visual), Qt::Horizontal, TGridRole::FieldKind).toInt()) ==
                   TGridFieldKind::Check)
            ++visual;
    return visual < FHeader->count() ? FHeader->logicalIndex(visual) : -1;
}

void TDataGrid::ToggleAllGroups() { SetAllGroupsOpen(!FAllGroupsOpen); }

void TDataGrid::SetAllGroupsOpen(bool aOpen) {
    if (!FGroupModel) return;
    if (aOpen)
        expandAll();
    else
        collapseAll();
    FAllGroupsOpen = aOpen;
    FHeader->viewport()->update();
}

void TDataGrid::ApplyFieldSizes() {
    DropContentWidths();
    if (!FModel || !model()) return;
    for (int c = 0; c < FModel->ColumnCount(); ++c) FHeader->setSectionResizeMode(c, QHeaderView::Interactive);
    setHorizontalScrollBarPolicy(FSummaryLook ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    FitColumns();
}

void TDataGrid::SetColumnsFitRoom(bool aFit) {
    FColumnsFitRoom = aFit;
    FitColumns();
}

void TDataGrid::FitColumns() {
    if (!FModel || !model()) return;
    const TFit fit = Fit(FColumnsFitRoom ? viewport()->width() : 0);
    int total = 0;
    for (int c = 0; c < fit.Widths.size(); ++c) {
        FHeader->resizeSection(c, fit.Widths[c]);
        if (!FHeader->isSectionHidden(c)) total += fit.Widths[c];
    }
    // A list that now scrolls sideways (or no longer does) shows its scroll
    // bar at once, not at the view's next layout.
    if (total > viewport()->width() || horizontalScrollBar()->isVisible()) updateGeometries();
    if (fit.Lines != FRowLines) {
        FRowLines = fit.Lines;
        verticalScrollBar()->setSingleStep(ShownRowHeight());
        scheduleDelayedItemsLayout();
    }
}

bool TDataGrid::ColumnWraps(int aColumn) const {
    if (!FModel || FSummaryLook || aColumn < 0 || aColumn >= FModel->ColumnCount()) return false;
    const TGridField& field = FModel->Field(FModel->FieldOfColumn(aColumn));
    // Figures (right-aligned) keep one line whatever their kind.
    return (field.Kind == TGridFieldKind::Text || field.Kind == TGridFieldKind::Html) && !(field.Align & Qt::AlignRight);
}

int TDataGrid::CaptionWidth(const QString& aCaption) const {
    // The caption's type at its smallest (a summary's shrinks to it) and
    // the header's padding; a caption of several words may take two lines.
    QFont font = FHeader->font();
    font.setPixelSize(12);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const QString text = aCaption.simplified();
    int best = metrics.horizontalAdvance(text);
    for (qsizetype at = text.indexOf(QLatin1Char(' ')); at > 0; at = text.indexOf(QLatin1Char(' '), at + 1))
        best = std::min(best, std::max(metrics.horizontalAdvance(text.left(at)), metrics.horizontalAdvance(text.mid(at + 1))));
    return best + 2 * kPadding + 2;
}

void TDataGrid::DropContentWidths() {
    for (TContentMeasure& m : FContentMeasures) m.Valid = false;
}

QList<int> TDataGrid::ContentWidths(bool aTwoLines) const {
    QList<int> needs(FModel ? FModel->ColumnCount() : 0, 0);
    if (!FModel || !model() || needs.isEmpty()) return needs;
    // A row style may read what the screen holds beside the rows: measured
    // each time.
    const bool keeps = !FRowStyle;
    TContentMeasure& kept = FContentMeasures[aTwoLines ? 1 : 0];
    const QString fontKey = font().key() + QLatin1Char('|') + QString::number(indentation());
    if (fontKey != FContentMeasuresFont) {
        for (TContentMeasure& m : FContentMeasures) m.Valid = false;
        FContentMeasuresFont = fontKey;
    }
    if (keeps && kept.Valid && kept.Needs.size() == needs.size()) return kept.Needs;
    QStyleOptionViewItem base;
    initViewItemOption(&base);
    // The rows of closed groups too: opening one cuts none of its cells.
    QList<QModelIndex> sampled;
    std::function<void(const QModelIndex&)> collect = [&](const QModelIndex& aParent) {
        for (int r = 0; r < model()->rowCount(aParent) && sampled.size() < kContentRows; ++r) {
            const QModelIndex i = model()->index(r, 0, aParent);
            if (!isFirstColumnSpanned(r, aParent)) sampled << i;  // not a group's caption row
            if (model()->hasChildren(i)) collect(i);
        }
    };
    collect(QModelIndex());
    for (const QModelIndex& i : sampled) {
        int depth = 0;
        for (QModelIndex p = i.parent(); p.isValid(); p = p.parent()) ++depth;
        for (int c = 0; c < needs.size() && c < model()->columnCount(i.parent()); ++c) {
            const QModelIndex cell = i.siblingAtColumn(c);
            if (TGridFieldKind(cell.data(TGridRole::FieldKind).toInt()) == TGridFieldKind::Check) continue;
            const int indent = c == 0 ? depth * indentation() : 0;
            // Each cell in its unselected type: a selected row takes its
            // larger type only where the room allows, so it never needs more.
            const QFont font = FDelegate->FontOf(base, cell);
            // Only data rows wrap: a group's or a summary's text keeps one
            // line; a summary's left-aligned text runs on over the empty
            // cells after it instead.
            const auto kind = TGridRowKind(cell.data(TGridRole::RowKind).toInt());
            if (aTwoLines && kind == TGridRowKind::Summary &&
                !(Qt::Alignment(cell.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignRight))
                continue;
            const bool wraps = aTwoLines && ColumnWraps(c) && kind == TGridRowKind::Data;
            const int width = wraps ? FDelegate->TwoLineWidth(cell, font) : CellContentWidth(cell, font);
            needs[c] = std::max(needs[c], width + 2 * kPadding + indent + 1);
        }
    }
    kept.Valid = keeps;
    kept.Needs = needs;
    return needs;
}

QList<int> TDataGrid::FittedWidths(int aRoom) const { return Fit(aRoom).Widths; }

TDataGrid::TFit TDataGrid::Fit(int aRoom) const {
    TFit fit;
    QList<int>& widths = fit.Widths;
    if (!FModel) return fit;
    int stretch = -1;
    qint64 total = 0;
    QList<int> captions;
    const int nodeSection = HeaderNodeSection();
    for (int c = 0; c < FModel->ColumnCount(); ++c) {
        const TGridField& field = FModel->Field(FModel->FieldOfColumn(c));
        if (field.Name == FStretchField) stretch = c;
        // Never narrower than its caption (in at most two lines).
        const bool box = field.Kind == TGridFieldKind::Check || (FHeaderNode == THeaderNode::FirstCaption && c == 0);
        // The node before a caption's text takes its own room beside it.
        const int node = FHeaderNode == THeaderNode::BesideSelectAll && c == nodeSection ? 16 : 0;
        // And the sort arrow beside the sorted column's caption.
        const int arrow = FHeader->isSortIndicatorShown() && FHeader->sortIndicatorSection() == c ? 14 : 0;
        captions << (box ? kMinimumColumn : CaptionWidth(field.Label) + node + arrow);
        widths << std::max({field.Width, kMinimumColumn, captions.back()});
        total += widths.back();
    }
    if (widths.isEmpty() || aRoom <= 0) return fit;
    // What each column wants for its cells (up to a bound) and the least it
    // can take without cutting them (a check box keeps its column).
    struct TNeeds {
        QList<int> Wants, Whole;
        QList<bool> Past;  // cells longer than the column ever grows: cut whatever the room
        qint64 Wanted = 0, WholeTotal = 0;
    };
    auto measure = [&](const QList<int>& aNeeds) {
        TNeeds n{widths, widths, QList<bool>(widths.size(), false)};
        for (int c = 0; c < widths.size(); ++c) {
            const TGridField& field = FModel->Field(FModel->FieldOfColumn(c));
            const int need = c < aNeeds.size() ? aNeeds[c] : 0;
            n.Wants[c] = std::max(widths[c], std::min(need, widths[c] + kContentGrowth));
            n.Past[c] = need > n.Wants[c];
            if (field.Kind != TGridFieldKind::Check)
                n.Whole[c] = std::min(n.Wants[c], std::max({need, captions[c], kMinimumColumn, field.MinWidth}));
            n.Wanted += n.Wants[c];
            n.WholeTotal += n.Whole[c];
        }
        return n;
    };
    const QList<int> oneLineNeeds = ContentWidths(false);
    const TNeeds oneLine = measure(oneLineNeeds);
    TNeeds needs = oneLine;
    // Too little room for every cell on one line (or a text longer than a
    // column ever grows): the text columns may take two lines if that
    // shows more of them whole.
    bool wraps = false, longer = false;
    for (int c = 0; c < widths.size(); ++c) {
        if (!ColumnWraps(c)) continue;
        wraps = true;
        longer = longer || (c < oneLineNeeds.size() && oneLineNeeds[c] > oneLine.Whole[c]);
    }
    if (oneLine.WholeTotal > aRoom || longer) {
        if (wraps) {
            const TNeeds twoLines = measure(ContentWidths(true));
            if (twoLines.WholeTotal < oneLine.WholeTotal) {
                needs = twoLines;
                fit.Lines = 2;
            }
        }
    }
    const QList<int>& wants = needs.Wants;
    const QList<int>& whole = needs.Whole;
    if (fit.Lines == 1 && needs.Wanted <= aRoom) {
        // Every cell whole; the stretch column takes what the others leave.
        if (stretch >= 0) widths = wants, widths[stretch] += int(aRoom - needs.Wanted);
        else widths = wants;
        return fit;
    }
    // From aBase, the room left is shared by the columns below aLimit (as
    // far as each is below it); what is still left goes to the stretch
    // column, or the last.
    auto share = [&](const QList<int>& aBase, const QList<int>& aLimit) {
        QList<int> fitted = aBase;
        qint64 used = 0, below = 0;
        for (int c = 0; c < fitted.size(); ++c) {
            used += aBase[c];
            below += std::max(0, aLimit[c] - aBase[c]);
        }
        const qint64 left = aRoom - used;
        for (int c = 0; c < fitted.size() && below > 0; ++c) {
            const int add = int(std::max(0, aLimit[c] - aBase[c]) * std::min(left, below) / below);
            fitted[c] += add;
            used += add;
        }
        const int target = stretch >= 0 ? stretch : int(fitted.size()) - 1;
        if (used < aRoom) fitted[target] += int(aRoom - used);
        return fitted;
    };
    QList<int> upToWidths(widths.size()), wholeInWidths(widths.size());
    qint64 wholeInWidthsTotal = 0;
    for (int c = 0; c < widths.size(); ++c) {
        // With two lines, the room left goes first to the columns that
        // would then show their cells on one.
        upToWidths[c] = std::max(oneLine.Whole[c], widths[c]);
        wholeInWidths[c] = std::min(whole[c], widths[c]);
        wholeInWidthsTotal += wholeInWidths[c];
    }
    // Each column what its cells need, the room left back to those that
    // gave up some of their widths.
    if (needs.WholeTotal <= aRoom) {
        widths = share(whole, upToWidths);
        return fit;
    }
    // A list that keeps its first columns in sight scrolls sideways to the
    // others rather than cutting their cells.
    if (FFrozenColumns > 0) {
        widths = whole;
        return fit;
    }
    // Any other list too: short of room for its cells, it scrolls sideways
    // inside itself, each column at what its cells need (never below its
    // width where they need more), so that it scrolls no further than it
    // must. A column whose cells are cut whatever its width gives up room
    // first, down to its least. A summary has no scroll bar: its columns
    // give up room below.
    if (!FSummaryLook) {
        widths = whole;
        qint64 used = needs.WholeTotal;
        for (int c = 0; c < widths.size() && used > aRoom; ++c) {
            if (!needs.Past[c]) continue;
            const TGridField& field = FModel->Field(FModel->FieldOfColumn(c));
            const int least = std::max({kMinimumColumn, field.MinWidth, captions[c]});
            const int give = int(std::min<qint64>(used - aRoom, std::max(0, widths[c] - least)));
            widths[c] -= give;
            used -= give;
        }
        return fit;
    }
    // No column below its width, the room left to those whose cells want more.
    if (total <= aRoom) {
        widths = share(widths, wants);
        return fit;
    }
    // Narrower than their widths, none narrower than its cells.
    if (wholeInWidthsTotal <= aRoom) {
        widths = share(wholeInWidths, widths);
        return fit;
    }
    // More than the room: every column gives up the same share (a check-box
    // column keeps its box, none goes below the least a column has), so
    // that the summary never scrolls sideways.
    const QList<int> fields = widths;
    QList<int> least(fields.size(), kMinimumColumn);
    QList<bool> kept(fields.size(), false);
    for (int c = 0; c < fields.size(); ++c) {
        const TGridField& field = FModel->Field(FModel->FieldOfColumn(c));
        least[c] = std::min(fields[c], std::max({kMinimumColumn, field.MinWidth, captions[c]}));
        kept[c] = field.Kind == TGridFieldKind::Check || fields[c] <= least[c];
    }
    QList<int> fitted = fields;
    for (bool again = true; again;) {
        again = false;
        qint64 fixed = 0, scaled = 0;
        for (int c = 0; c < fields.size(); ++c) (kept[c] ? fixed : scaled) += kept[c] ? fitted[c] : fields[c];
        if (scaled <= 0) break;
        const double part = fixed < aRoom ? double(aRoom - fixed) / double(scaled) : 0.0;
        for (int c = 0; c < fields.size(); ++c) {
            if (kept[c]) continue;
            fitted[c] = int(fields[c] * part);
            if (fitted[c] < least[c]) {
                fitted[c] = least[c];
                kept[c] = true;
                again = true;
            }
        }
    }
    int used = 0;
    int last = -1;
    for (int c = 0; c < fitted.size(); ++c) {
        used += fitted[c];
        if (!kept[c]) last = c;
    }
    const int target = stretch >= 0 && !kept[stretch] ? stretch : last;
    if (target >= 0 && used < aRoom) fitted[target] += aRoom - used;
    widths = fitted;
    return fit;
}

bool TDataGrid::CellElided(const QModelIndex& aIndex) const {
    if (!aIndex.isValid() || TGridFieldKind(aIndex.data(TGridRole::FieldKind).toInt()) == TGridFieldKind::Check) return false;
    return CellShownWidth(aIndex, CellFont(aIndex)) > CellTextRoom(aIndex);
}

bool TDataGrid::viewportEvent(QEvent* aEvent) {
    // A cell whose text its column cuts shows it whole as its tip.
    if (aEvent->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(aEvent);
        const QModelIndex index = indexAt(help->pos());
        if (CellElided(index)) {
            QString text = index.data(Qt::DisplayRole).toString();
            if (TGridFieldKind(index.data(TGridRole::FieldKind).toInt()) == TGridFieldKind::Html) text = TGridModel::PlainText(text);
            QToolTip::showText(help->globalPos(), text.toHtmlEscaped(), viewport(), visualRect(index));
            return true;
        }
    }
    const bool handled = QTreeView::viewportEvent(aEvent);
    if (aEvent->type() == QEvent::Resize) FitColumns();
    return handled;
}

void TDataGrid::SetStretchField(const QString& aName) {
    FStretchField = aName;
    ApplyFieldSizes();
}

void TDataGrid::SetSortEnabled(bool aEnabled) {
    FSortEnabled = aEnabled;
    FHeader->setSortIndicatorShown(aEnabled && FHeader->sortIndicatorSection() >= 0);
}

void TDataGrid::SetSortIndicator(const QString& aField, Qt::SortOrder aOrder) {
    const int column = FModel ? FModel->ColumnOfField(FModel->FieldIndex(aField)) : -1;
    FHeader->setSortIndicator(column, aOrder);
    FHeader->setSortIndicatorShown(column >= 0);
    FitColumns();  // the sorted caption keeps room for its arrow
}

void TDataGrid::ClickHeader(int aColumn) { HeaderClicked(aColumn); }

void TDataGrid::HeaderClicked(int aSection) {
    if (!FSortEnabled || !FModel) return;
    const int field = FModel->FieldOfColumn(aSection);
    if (field < 0 || !FModel->Field(field).Sortable || FModel->Field(field).Kind == TGridFieldKind::Check) return;
    if (FSortHandler) {
        FSortHandler(FModel->Field(field).Name);
        return;
    }
    const Qt::SortOrder order = FModel->SortField() == field && FModel->SortOrder() == Qt::AscendingOrder
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    FModel->sort(aSection, order);
    FHeader->setSortIndicator(aSection, order);
    FHeader->setSortIndicatorShown(true);
    FitColumns();
    SpanGroupRows();
}

void TDataGrid::SetBoldFirstColumn(bool aValue) {
    FBoldFirstColumn = aValue;
    DropContentWidths();
    viewport()->update();
}

void TDataGrid::SetRowStyle(TRowStyle aStyle) {
    FRowStyle = std::move(aStyle);
    viewport()->update();
}

TGridCellStyle TDataGrid::CellStyle(const QModelIndex& aIndex) const {
    TGridCellStyle style;
    style.Bold = FBoldFirstColumn && !FRowStyle && aIndex.column() == 0;
    if (!FRowStyle || !FModel || !aIndex.isValid()) return style;
    const int row = aIndex.data(TGridRole::SourceRow).toInt();
    const int field = FModel->FieldOfColumn(aIndex.column());
    if (row >= 0 && field >= 0) FRowStyle(row, field, style);
    return style;
}

void TDataGrid::SetSummaryLook(bool aValue) {
    FSummaryLook = aValue;
    DropContentWidths();
    setFocusPolicy(aValue ? Qt::NoFocus : Qt::StrongFocus);
    setSelectionMode(aValue ? QAbstractItemView::NoSelection : QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(aValue ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    FHeader->setMinimumHeight(aValue ? kSummaryRowHeight + 8 : 0);
    ApplyFieldSizes();
    viewport()->update();
}

void TDataGrid::SetRowHeight(int aHeight) {
    FRowHeight = aHeight;
    verticalScrollBar()->setSingleStep(RowHeight());
    scheduleDelayedItemsLayout();
}

int TDataGrid::RowHeight() const { return FRowHeight > 0 ? FRowHeight : kGridRowHeight; }

int TDataGrid::ShownRowHeight() const {
    if (FRowLines <= 1) return RowHeight();
    // Two lines of the selected row's larger type and a margin.
    return std::max(RowHeight(), 2 * QFontMetrics(cellFont(font(), 14, true)).lineSpacing() + kPadding + 4);
}

bool TDataGrid::HasDataRows() const { return FModel && FModel->RowCount() > 0; }

int TDataGrid::CurrentSourceRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.data(TGridRole::SourceRow).toInt() : -1;
}

QModelIndex TDataGrid::IndexOfSourceRow(int aSourceRow, int aColumn) const {
    if (!FModel || aSourceRow < 0 || aSourceRow >= FModel->RowCount()) return QModelIndex();
    if (!FGroupModel) {
        const int row = FModel->ModelRow(aSourceRow);
        return row >= 0 ? FModel->index(row, aColumn) : QModelIndex();
    }
    // Grouped: look through the groups (a few hundred at most on a screen).
    const int top = FGroupModel->rowCount();
    for (int t = 0; t < top; ++t) {
        const QModelIndex parent = FGroupModel->index(t, 0);
        if (FGroupModel->GroupField() < 0) {
            if (parent.data(TGridRole::SourceRow).toInt() == aSourceRow) return FGroupModel->index(t, aColumn);
            continue;
        }
        const int n = FGroupModel->rowCount(parent);
        for (int r = 0; r < n; ++r)
            if (FGroupModel->index(r, 0, parent).data(TGridRole::SourceRow).toInt() == aSourceRow)
                return FGroupModel->index(r, aColumn, parent);
    }
    return QModelIndex();
}

void TDataGrid::SelectSourceRow(int aSourceRow) {
    if (!FModel) return;
    if (!FGroupModel) {
        while (FModel->ModelRow(aSourceRow) < 0 && FModel->canFetchMore(QModelIndex())) FModel->fetchMore(QModelIndex());
    }
    const QModelIndex index = IndexOfSourceRow(aSourceRow);
    if (!index.isValid()) return;
    setCurrentIndex(index);
    scrollTo(index);
}

void TDataGrid::SelectFirstRow() {
    if (!FModel || FModel->RowCount() == 0) return;
    if (!FGroupModel) {
        setCurrentIndex(FModel->index(0, 0));
        return;
    }
    SelectSourceRow(FGroupModel->GroupField() < 0 ? FModel->SourceRow(0)
                                                   : FGroupModel->index(0, 0, FGroupModel->index(0, 0))
                                                         .data(TGridRole::SourceRow)
                                                         .toInt());
}

QString TDataGrid::LinkAt(const QPoint& aViewportPos, QModelIndex* aIndex) const {
    const QModelIndex index = indexAt(aViewportPos);
    if (aIndex) *aIndex = index;
    if (!index.isValid()) return QString();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    if (selectionModel() && selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
    return FDelegate->AnchorAt(option, index, aViewportPos);
}

QFont TDataGrid::CellFont(const QModelIndex& aIndex) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Only a selected row's type depends on the cell's room (found in the
    // view's layout, dear in a long tree).
    if (selectionModel() && selectionModel()->isSelected(aIndex)) {
        option.state |= QStyle::State_Selected;
        option.rect = visualRect(aIndex);
    }
    return FDelegate->FontOf(option, aIndex);
}

int TDataGrid::CellContentWidth(const QModelIndex& aIndex, const QFont& aFont) const {
    return FDelegate->ContentWidth(aIndex, aFont);
}

int TDataGrid::CellShownWidth(const QModelIndex& aIndex, const QFont& aFont) const { return FDelegate->ShownWidth(aIndex, aFont); }

int TDataGrid::CellTextRoom(const QModelIndex& aIndex) const {
    int width = visualRect(aIndex).width();
    if (SummaryTextOwner(aIndex, nullptr, &width) != aIndex) return 0;
    return width - 2 * kPadding;
}

QModelIndex TDataGrid::SummaryTextOwner(const QModelIndex& aIndex, int* aLeft, int* aWidth) const {
    if (!aIndex.isValid() || FSummaryLook || TGridRowKind(aIndex.data(TGridRole::RowKind).toInt()) != TGridRowKind::Summary ||
        isFirstColumnSpanned(aIndex.row(), aIndex.parent()))
        return aIndex;
    auto textOf = [](const QModelIndex& aCell) { return aCell.data(Qt::DisplayRole).toString(); };
    // The cell whose text this one shows: itself, or the nearest one before
    // it with a text, past empty cells only.
    int first = FHeader->visualIndex(aIndex.column());
    while (first > 0 && textOf(aIndex).isEmpty()) {
        const int before = FHeader->logicalIndex(first - 1);
        if (FHeader->isSectionHidden(before)) {
            --first;
            continue;
        }
        if (TGridFieldKind(aIndex.siblingAtColumn(before).data(TGridRole::FieldKind).toInt()) == TGridFieldKind::Check) break;
        --first;
        if (!textOf(aIndex.siblingAtColumn(before)).isEmpty()) break;
    }
    const QModelIndex owner = aIndex.siblingAtColumn(FHeader->logicalIndex(first));
    const QString text = textOf(owner);
    if (text.isEmpty() || (Qt::Alignment(owner.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignRight)) return aIndex;
    // The text's room: its own cell, then the empty cells after it as far as it needs.
    const int need = FDelegate->ContentWidth(owner, CellFont(owner)) + 2 * kPadding;
    const int start = FHeader->sectionPosition(owner.column());
    int end = start + FHeader->sectionSize(owner.column());
    for (int v = first + 1; v < FHeader->count() && end - start < need; ++v) {
        const int c = FHeader->logicalIndex(v);
        if (FHeader->isSectionHidden(c)) continue;
        const QModelIndex cell = aIndex.siblingAtColumn(c);
        if (!textOf(cell).isEmpty() || TGridFieldKind(cell.data(TGridRole::FieldKind).toInt()) == TGridFieldKind::Check) break;
        end = FHeader->sectionPosition(c) + FHeader->sectionSize(c);
    }
    const int own = FHeader->sectionPosition(aIndex.column());
    if (own >= end) return aIndex;
    if (aLeft) *aLeft = start - own;
    if (aWidth) *aWidth = end - start;
    return owner;
}

void TDataGrid::ClickLink(int aSourceRow, const QString& aField) {
    if (!FModel) return;
    const int column = FModel->ColumnOfField(FModel->FieldIndex(aField));
    SelectSourceRow(aSourceRow);
    const QModelIndex index = IndexOfSourceRow(aSourceRow, column);
    if (!index.isValid()) return;
    const QString html = index.data(Qt::DisplayRole).toString();
    static const QRegularExpression href(QStringLiteral("<a\\s+href=\"([^\"]*)\""), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = href.match(html);
    emit LinkClicked(aSourceRow, aField, m.hasMatch() ? m.captured(1) : QString());
}

bool TDataGrid::OpenRow(int aSourceRow) {
    if (FOpenLinkField.isEmpty() || !FModel || aSourceRow < 0) return false;
    const int field = FModel->FieldIndex(FOpenLinkField);
    if (field < 0) return false;
    const QModelIndex index = IndexOfSourceRow(aSourceRow, FModel->ColumnOfField(field));
    if (!index.isValid() || !index.data(Qt::DisplayRole).toString().contains(QLatin1String("href"), Qt::CaseInsensitive)) return false;
    ClickLink(aSourceRow, FOpenLinkField);
    return true;
}

void TDataGrid::mousePressEvent(QMouseEvent* aEvent) {
    FEndingDoubleClick = false;
    QTreeView::mousePressEvent(aEvent);
}

void TDataGrid::mouseDoubleClickEvent(QMouseEvent* aEvent) {
    QModelIndex index;
    const bool onLink = !LinkAt(aEvent->position().toPoint(), &index).isEmpty();
    if (!onLink) index = indexAt(aEvent->position().toPoint());
    QTreeView::mouseDoubleClickEvent(aEvent);
    FEndingDoubleClick = aEvent->button() == Qt::LeftButton;
    // A link or a tick answered the first click already.
    if (FOpenLinkField.isEmpty() || aEvent->button() != Qt::LeftButton || onLink || !index.isValid()) return;
    if (index.flags() & Qt::ItemIsUserCheckable) return;
    if (TGridRowKind(index.data(TGridRole::RowKind).toInt()) != TGridRowKind::Data) return;
    OpenRow(index.data(TGridRole::SourceRow).toInt());
}

void TDataGrid::keyPressEvent(QKeyEvent* aEvent) {
    if (!FOpenLinkField.isEmpty() && (aEvent->key() == Qt::Key_Return || aEvent->key() == Qt::Key_Enter) &&
        aEvent->modifiers() == Qt::NoModifier && OpenRow(CurrentSourceRow())) {
        aEvent->accept();
        return;
    }
    QTreeView::keyPressEvent(aEvent);
}

TDataGrid::TViewState TDataGrid::SaveViewState() const {
    TViewState state;
    state.Valid = true;
    state.Vertical = verticalScrollBar()->value();
    state.Horizontal = horizontalScrollBar()->value();
    if (FGroupModel && FGroupModel->GroupField() >= 0) {
        state.Grouped = true;
        for (int g = 0; g < FGroupModel->GroupCount(); ++g)
            if (isExpanded(FGroupModel->index(g, 0))) state.OpenGroups << FGroupModel->GroupText(g);
    }
    return state;
}

void TDataGrid::RestoreViewState(const TViewState& aState) {
    if (!aState.Valid) return;
    if (aState.Grouped && FGroupModel && FGroupModel->GroupField() >= 0) {
        bool all = FGroupModel->GroupCount() > 0;
        for (int g = 0; g < FGroupModel->GroupCount(); ++g) {
            const bool open = aState.OpenGroups.contains(FGroupModel->GroupText(g));
            setExpanded(FGroupModel->index(g, 0), open);
            all = all && open;
        }
        FAllGroupsOpen = all;
        FHeader->viewport()->update();
    }
    // The rows laid out (and fetched, a batch at a time) as far as the old position.
    executeDelayedItemsLayout();
    QAbstractItemModel* shown = model();
    while (shown && verticalScrollBar()->maximum() < aState.Vertical && shown->canFetchMore(QModelIndex())) {
        shown->fetchMore(QModelIndex());
        executeDelayedItemsLayout();
    }
    verticalScrollBar()->setValue(aState.Vertical);
    horizontalScrollBar()->setValue(aState.Horizontal);
}

void TDataGrid::mouseMoveEvent(QMouseEvent* aEvent) {
    const bool link = !LinkAt(aEvent->position().toPoint()).isEmpty();
    viewport()->setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QTreeView::mouseMoveEvent(aEvent);
}

void TDataGrid::leaveEvent(QEvent* aEvent) {
    viewport()->unsetCursor();
    QTreeView::leaveEvent(aEvent);
}

void TDataGrid::mouseReleaseEvent(QMouseEvent* aEvent) {
    QModelIndex index;
    const QString link = aEvent->button() == Qt::LeftButton ? LinkAt(aEvent->position().toPoint(), &index) : QString();
    QTreeView::mouseReleaseEvent(aEvent);
    // The release that ends a double click: its first click followed the link already.
    if (std::exchange(FEndingDoubleClick, false)) return;
    if (link.isEmpty() || !FModel) return;
    const int row = index.data(TGridRole::SourceRow).toInt();
    if (row < 0) return;
    setCurrentIndex(index);
    emit LinkClicked(row, FModel->Field(FModel->FieldOfColumn(index.column())).Name, link);
}

void TDataGrid::drawBranches(QPainter* aPainter, const QRect& aRect, const QModelIndex& aIndex) const {
    // Group rows carry their own look; no tree lines or arrows.
    Q_UNUSED(aPainter);
    Q_UNUSED(aRect);
    Q_UNUSED(aIndex);
}

void TDataGrid::SetPicture(const QString& aName, const QImage& aImage) {
    pictures().insert(aName, aImage);
    ++picturesGeneration();
}

QImage TDataGrid::Picture(const QString& aName) { return pictures().value(aName); }

void TDataGrid::ApplyLook(QAbstractItemView& aView) {
    aView.setSelectionBehavior(QAbstractItemView::SelectRows);
    aView.setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (auto* grid = qobject_cast<TDataGrid*>(&aView)) {
        if (!grid->IsSummaryLook()) grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->ApplyFieldSizes();
        return;
    }
    aView.setSelectionMode(QAbstractItemView::SingleSelection);
    QFont f = aView.font();
    f.setPixelSize(12);
    aView.setFont(f);
    aView.setAlternatingRowColors(true);
    QPalette p = aView.palette();
    p.setColor(QPalette::Base, kBand);
    p.setColor(QPalette::AlternateBase, kNormal);
    p.setColor(QPalette::Text, kFont);
    p.setColor(QPalette::Highlight, kSelected);
    p.setColor(QPalette::HighlightedText, kFont);
    aView.setPalette(p);
    if (auto* table = qobject_cast<QTableView*>(&aView)) {
        table->verticalHeader()->hide();
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
        table->setGridStyle(Qt::SolidLine);
        table->horizontalHeader()->setMinimumHeight(kGridRowHeight);
    } else if (auto* tree = qobject_cast<QTreeView*>(&aView)) {
        tree->setUniformRowHeights(true);
    }
}

void TDataGrid::InstallFrameSetup() {
    static const bool installed = [] {
        TfrFrame::SetGridSetup([](TfrFrame&, QAbstractItemView& aView) { ApplyLook(aView); });
        return true;
    }();
    Q_UNUSED(installed);
}

namespace {
// The library installs the grid look as it loads.
const bool kGridSetupInstalled = (TDataGrid::InstallFrameSetup(), true);
}  // namespace
