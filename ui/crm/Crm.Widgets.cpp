/*
 * Builds the small painted widgets, header bars and grid pictures of the CRM screens, plus a
 * lookup that loads its rows in a task. The painted widgets hold their look in fields; the setters
 * store it and ask for a repaint, and painting only reads it. THtmlDelegate lays out one and the
 * same document for measuring and for drawing. TCrmLookup opens its picker, runs the loader, lists
 * the rows by index and turns a picked index back into the row's object. CrmPixmap renders the SVG
 * icons for both TCrmIcon and the flame pictures handed to the data grid.
 */
#include "Crm.Widgets.h"

#include "DB.Client.Engine.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Grid.View.h"
#include "Ui.PopupLookupList.h"
#include "DB.SchemaEnum.h"
#include "Enum.Translator.h"
#include "Ui.Style.h"
#include "ViewModel.Images.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

// The size is set in pixels, so the heading does not follow the point size of the inherited font;
// Qt accepts only sizes above zero here.
QLabel* CrmHeading(const QString& aText, QWidget* aParent, int aPixels) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    f.setPixelSize(aPixels);
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Unlike CrmHeading it keeps the inherited size and only turns the weight to bold.
QLabel* CrmCaption(const QString& aText, QWidget* aParent) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Nothing is connected here: the caller has to wire clicked, as CrmLayerHeader does. The 18 px
// icon in a 36 px button leaves 9 px around it that still takes the click.
QToolButton* CrmCloseButton(QWidget* aParent, const QColor& aColor) {
    auto* close = new QToolButton(aParent);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setAutoRaise(true);
    close->setCursor(Qt::PointingHandCursor);
    close->setIcon(TViewModelImages::GetInstance().Icon(TImageListId::DialogMenu, 3, aColor));
    close->setIconSize(QSize(18, 18));
    close->setFixedSize(36, 36);
    close->setToolTip(QStringLiteral("Fechar"));
    return close;
}

// Takes over aTitle: the label becomes a child of the header and is deleted with it, so the caller
// must not reuse it in another layout.
QWidget* CrmLayerHeader(QWidget* aParent, QLabel* aTitle, const std::function<void()>& aClose) {
    auto* header = new QWidget(aParent);
    // A plain child widget does not paint its palette's Window colour by itself; without this the
    // header colour set below would not show.
    header->setAutoFillBackground(true);
    QPalette pal = header->palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor(QStringLiteral("FormHeaderColor"), QColor(0x23, 0x2B, 0x31)));
    header->setPalette(pal);
    header->setFixedHeight(42);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 0, 8, 0);
    aTitle->setParent(header);
    const QColor text = TAppStyle::SettingColor(QStringLiteral("FormTextHeaderColor"), Qt::white);
    TAppStyle::SetTextColor(aTitle, text);
    row->addWidget(aTitle, 1);
    auto* close = CrmCloseButton(header, text);
    // The header is the context object, so the connection ends when the header is destroyed.
    QObject::connect(close, &QToolButton::clicked, header, aClose);
    row->addWidget(close);
    return header;
}

// Returns a null pixmap when no valid SVG has this name or the size is empty; drawing a null
// pixmap paints nothing, so callers need no check. An invalid aTint keeps the icon's own colours.
QPixmap CrmPixmap(const QString& aName, const QSize& aSize, const QColor& aTint) {
    QSvgRenderer renderer(QStringLiteral(":/vantor/crm/icons/%1.svg").arg(aName));
    if (!renderer.isValid() || aSize.isEmpty()) return {};
    QImage image(aSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is converted.
        QPainter p(&image);
        renderer.render(&p);
        if (aTint.isValid()) {
            // SourceIn keeps the alpha already drawn and replaces the colour, so the fill tints
            // the icon's shape and leaves the transparent area clear.
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(image.rect(), aTint);
        }
    }
    return QPixmap::fromImage(image);
}

// ---------------------------------------------------------------- TCrmIcon

TCrmIcon::TCrmIcon(const QString& aName, const QColor& aTint, QWidget* aParent) : QWidget(aParent), FName(aName), FTint(aTint) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void TCrmIcon::SetIcon(const QString& aName, const QColor& aTint) {
    FName = aName;
    FTint = aTint;
    update();
}

void TCrmIcon::paintEvent(QPaintEvent*) {
    if (FName.isEmpty()) return;
    // The icon stays square and centred: in a 30 x 20 widget the side is 20 and the drawing starts
    // at x = 5, y = 0.
    const int side = qMin(width(), height());
    const QPixmap pixmap = CrmPixmap(FName, QSize(side, side), FTint);
    QPainter p(this);
    p.drawPixmap((width() - side) / 2, (height() - side) / 2, pixmap);
}

// ---------------------------------------------------------------- TStagePicture

namespace {

// Pairs a picture name with its badge colour for the lookup in PictureFill.
struct TPictureLook {
    const char* Name;
    QColor Fill;
};

// Gives the translated word for a stage or status name, or an empty string for a name it does not
// know.
QString PictureCaption(const QString& aName) {
    // The position in this array is cast to TProspectStage, so the order must follow the enum's
    // values, and the loop bound of 7 must change with the number of names.
    static const char* const stages[] = {"psgNew", "psgFollowup", "psgScheduled", "psgSleeper",
                                         "psgPending", "psgNegotiating", "psgQueuing"};
    for (int i = 0; i < 7; ++i)
        if (aName == QLatin1String(stages[i])) return TEnumTranslator::Translate(static_cast<TProspectStage>(i));
    if (aName == QLatin1String("psWin")) return TEnumTranslator::Translate(TProspectStatus::psWin);
    if (aName == QLatin1String("psLost")) return TEnumTranslator::Translate(TProspectStatus::psLost);
    return {};
}

// An unknown name gives an invalid colour, which TStagePicture::paintEvent takes as the sign to
// draw nothing.
QColor PictureFill(const QString& aName) {
    static const TPictureLook looks[] = {
        {"psgNew", QColor(0x5D, 0xAD, 0xE2)},       {"psgFollowup", QColor(0xF3, 0x9C, 0x12)},
        {"psgScheduled", QColor(0x8E, 0x44, 0xAD)}, {"psgSleeper", QColor(0x7F, 0x8C, 0x8D)},
        {"psgPending", QColor(0xD3, 0x54, 0x00)},   {"psgNegotiating", QColor(0x16, 0xA0, 0x85)},
        {"psgQueuing", QColor(0x29, 0x80, 0xB9)},   {"psWin", QColor(0x00, 0xBA, 0xAD)},
        {"psLost", QColor(0xC7, 0x00, 0x39)},
    };
    for (const TPictureLook& l : looks)
        if (aName == QLatin1String(l.Name)) return l.Fill;
    return {};
}

}  // namespace

TStagePicture::TStagePicture(QWidget* aParent) : QWidget(aParent) { setMinimumSize(sizeHint()); }

// Caption and colour are worked out once here rather than at each paint. An empty or unknown name
// blanks the widget.
void TStagePicture::SetPicture(const QString& aName) {
    FName = aName;
    FCaption = PictureCaption(aName);
    FFill = PictureFill(aName);
    update();
}

void TStagePicture::paintEvent(QPaintEvent*) {
    if (FName.isEmpty() || !FFill.isValid()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset keeps the smoothed edge inside the widget, and a radius of half the height makes
    // the ends round: a 24 px high widget gives a 22 px badge with radius 11.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(FFill);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, FCaption);
}

// ---------------------------------------------------------------- TCircleMark

TCircleMark::TCircleMark(const QColor& aFill, int aDiameter, QWidget* aParent) : QWidget(aParent), FFill(aFill) {
    setFixedSize(aDiameter, aDiameter);
}

void TCircleMark::SetFill(const QColor& aFill) {
    FFill = aFill;
    update();
}

void TCircleMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(FFill);
    // Half a pixel is taken off each side so that the antialiased rim is not cut at the widget's
    // border.
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

// ---------------------------------------------------------------- TLinkLabel

TLinkLabel::TLinkLabel(const QString& aText, QWidget* aParent) : QLabel(aText, aParent) {
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    TAppStyle::SetTextColor(this, TAppStyle::SettingColor(QStringLiteral("LinkColor"), QColor(0x26, 0x6B, 0xA6)));
}

// Acts on release, not on press: dragging off the label before letting go cancels the click, and
// other buttons or a disabled label emit nothing. The signal comes last, after the base class has
// handled the event.
void TLinkLabel::mouseReleaseEvent(QMouseEvent* aEvent) {
    QLabel::mouseReleaseEvent(aEvent);
    if (isEnabled() && aEvent->button() == Qt::LeftButton && rect().contains(aEvent->position().toPoint())) emit clicked();
}

// ---------------------------------------------------------------- TCrmMenuEntry

TCrmMenuEntry::TCrmMenuEntry(const QString& aText, const QColor& aMark, QWidget* aParent) : QAbstractButton(aParent), FMark(aMark) {
    setText(aText);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(32);
}

// The height here repeats the fixed height set in the constructor; change both together.
QSize TCrmMenuEntry::sizeHint() const { return {200, 32}; }

// The hover state is kept in a field because paintEvent needs it later; update() only schedules
// the repaint.
void TCrmMenuEntry::enterEvent(QEnterEvent*) {
    FHover = true;
    update();
}

void TCrmMenuEntry::leaveEvent(QEvent*) {
    FHover = false;
    update();
}

void TCrmMenuEntry::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor font = TAppStyle::SettingColor(QStringLiteral("MenuFontColor"), Qt::white);
    // The highlight is the font colour at alpha 40, so it follows the configured menu colour. A
    // disabled entry gets none, even under the mouse.
    if (FHover && isEnabled()) {
        QColor hover = font;
        hover.setAlpha(40);
        p.fillRect(rect(), hover);
    }
    // x is where the text starts: 14 without a mark, or 14 + 18 = 32 with one, which leaves 8 px
    // after the 10 px dot. At height 32 the dot's top is at 16 - 5 = 11.
    int x = 14;
    if (FMark.isValid()) {
        p.setPen(Qt::NoPen);
        p.setBrush(FMark);
        p.drawEllipse(QRectF(x, height() / 2.0 - 5, 10, 10));
        x += 18;
    }
    QColor text = font;
    if (!isEnabled()) text.setAlpha(110);
    p.setPen(text);
    p.drawText(QRect(x, 0, width() - x - 8, height()), Qt::AlignVCenter | Qt::AlignLeft, this->text());
}

// ---------------------------------------------------------------- THtmlDelegate

THtmlDelegate::THtmlDelegate(QObject* aParent) : QStyledItemDelegate(aParent) {}

// The name must match the image source written in the cell's HTML, since Prepare registers the
// picture under it as a URL. Adding the same name again replaces the picture.
void THtmlDelegate::AddPicture(const QString& aName, const QPixmap& aPicture) { FPictures.insert(aName, aPicture); }

// Shared by paint and sizeHint so that both see the same font, margin, pictures and wrapping. The
// pictures are registered before the HTML is set, so that the layout can find them and knows their
// sizes.
void THtmlDelegate::Prepare(QTextDocument& aDocument, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const {
    aDocument.setDefaultFont(aOption.font);
    aDocument.setDocumentMargin(4);
    for (auto it = FPictures.cbegin(); it != FPictures.cend(); ++it)
        aDocument.addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
    const QVariant align = aIndex.data(Qt::TextAlignmentRole);
    QString html = aIndex.data(Qt::DisplayRole).toString();
    // Pictures sit on the middle of the text line.
    html.replace(QStringLiteral("<IMG "), QStringLiteral("<IMG align=\"middle\" "), Qt::CaseInsensitive);
    // The model's alignment does not reach an HTML document by itself, so horizontal centring is
    // expressed as a wrapping div.
    if (align.isValid() && (align.toInt() & Qt::AlignHCenter)) html = QStringLiteral("<div align=\"center\">%1</div>").arg(html);
    aDocument.setHtml(html);
    // Text wraps at the cell's width; while the view has given no width yet, -1 turns wrapping
    // off.
    aDocument.setTextWidth(aOption.rect.width() > 0 ? aOption.rect.width() : -1);
}

void THtmlDelegate::paint(QPainter* aPainter, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const {
    QStyleOptionViewItem option = aOption;
    initStyleOption(&option, aIndex);
    const QString html = option.text;
    // With the text emptied, the style draws only the background, selection and focus. The markup
    // is not lost, because Prepare reads it again from the index; leaving the text in would show
    // the raw tags beneath the document.
    option.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &option, aPainter, widget);

    QTextDocument doc;
    Prepare(doc, option, aIndex);
    aPainter->save();
    // Centres the document vertically: 24 px of content in a 40 px row starts 8 px down. Content
    // taller than the row starts at the top and is clipped at the bottom, as qMax stops the offset
    // going negative.
    const int top = option.rect.top() + qMax(0, (option.rect.height() - int(doc.size().height())) / 2);
    aPainter->translate(option.rect.left(), top);
    const QRect clip(0, 0, option.rect.width(), option.rect.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = option.palette;
    context.palette.setColor(QPalette::Text, option.palette.color(QPalette::Text));
    context.clip = clip;
    aPainter->setClipRect(clip);
    doc.documentLayout()->draw(aPainter, context);
    aPainter->restore();
}

// Measures the document that paint would draw for the same option, with its margin included.
// Without a width in the option, the result is that of unwrapped text.
QSize THtmlDelegate::sizeHint(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const {
    QStyleOptionViewItem option = aOption;
    initStyleOption(&option, aIndex);
    QTextDocument doc;
    Prepare(doc, option, aIndex);
    return {int(doc.idealWidth()), int(doc.size().height())};
}

// ---------------------------------------------------------------- TCrmLookup

TCrmLookup::TCrmLookup(TTaskRunner* aTasks, const QString& aChannel, TLoad aLoad, std::function<void(TDBObject*)> aChosen,
                       QWidget* aParent)
    : QWidget(aParent),
      Picker(new TFrameSearchWithButtonAndPopup(this, true, true, 240, true, false, false)),
      FTasks(aTasks),
      FChannel(aChannel),
      FLoad(std::move(aLoad)),
      FChosen(std::move(aChosen)),
      FList(new TPopupLookupList(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(Picker);
    // As high as its picker (a least height of its own would squeeze it in a full drawer).
    Picker->ffrmObjectSearch = FList;
    Picker->Init();
    // The same button opens and closes the search, depending on whether the picker is searching at
    // the time of the click.
    connect(Picker->btnObjctId, &QAbstractButton::clicked, this, [this] { IsOpen() ? EndSearch() : StartSearch(); });
    // The value that comes with a choice is the row index given to the list in Fill. It is checked
    // against the rows held now, as FRows is emptied and replaced at each search.
    connect(FList, &TPopupLookupList::Picked, this, [this](const QString&, const QVariant& aIndex) {
        const int i = aIndex.toInt();
        if (i >= 0 && i < int(FRows.Rows.size()) && FChosen) FChosen(FRows.Rows[std::size_t(i)].second);
    });
    SetText(QString());
}

// An empty text shows the placeholder instead. Text() compares with the same word to report an
// empty value, so the two literals must stay equal.
void TCrmLookup::SetText(const QString& aText) {
    Picker->btnObjctId->setText(aText.isEmpty() ? QStringLiteral("Selecionar") : aText);
}

QString TCrmLookup::Text() const {
    const QString t = Picker->btnObjctId->text();
    return t == QLatin1String("Selecionar") ? QString() : t;
}

bool TCrmLookup::IsOpen() const { return Picker->IsSearching(); }

// Each opening starts from nothing: the rows and list of the last search are dropped before the
// picker opens, and the loader runs again. Without a task runner or a loader the picker just opens
// with an empty list.
void TCrmLookup::StartSearch() {
    if (BeforeOpen) BeforeOpen();
    FRows = {};
    FList->clear();
    Picker->StartSearch();
    if (!FTasks || !FLoad) return;
    FTasks->Run(
        FChannel, FLoad,
        [this](TCrmLookupRows&& aRows) {
            // The rows are stored before Fill, which reads them from FRows, and Loaded is emitted
            // last so that listeners find the list complete.
            FRows = std::move(aRows);
            Fill();
            emit Loaded();
        },
        [this](const QString& aText) {
            // On failure the message becomes an entry without flags, so it cannot be chosen and
            // ShownTexts leaves it out. Loaded is emitted here as well: it means the load has
            // ended, not that it succeeded.
            FList->clear();
            auto* item = new QListWidgetItem(aText, FList);
            item->setFlags(Qt::NoItemFlags);
            emit Loaded();
        });
}

void TCrmLookup::EndSearch() {
    if (IsOpen()) Picker->EndSearch();
}

// Lists the rows in their order, each with its index in FRows, and shows the default record in
// bold. A default id of 0 means there is none, and a row may have no object.
void TCrmLookup::Fill() {
    FList->clear();
    for (std::size_t i = 0; i < FRows.Rows.size(); ++i) {
        const auto& [text, object] = FRows.Rows[i];
        FList->AddChoice(text, int(i));
        if (object && FDefaultId != 0 && DBObjectId(object) == FDefaultId) {
            QListWidgetItem* item = FList->item(FList->count() - 1);
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
        }
    }
}

// Gives the choices a user can see now: hidden items and the failure message are left out.
QStringList TCrmLookup::ShownTexts() const {
    QStringList out;
    for (int i = 0; i < FList->count(); ++i)
        if (!FList->item(i)->isHidden() && FList->item(i)->flags() != Qt::NoItemFlags) out << FList->item(i)->text();
    return out;
}

// Chooses by exact text among the loaded rows, whether or not the list shows them. With duplicate
// texts the first row wins. It returns true on a match even when no callback is set, and false
// while nothing is loaded.
bool TCrmLookup::Pick(const QString& aText) {
    for (const auto& [text, object] : FRows.Rows) {
        if (text != aText) continue;
        if (FChosen) FChosen(object);
        return true;
    }
    return false;
}

// The pictures the status and hot-lead cells name: a rounded badge with
// the stage's word, or flames for the warmth of a lead.
void CrmRegisterProspectPictures() {
    // Only the first call does the work, so the badge words keep the translation in force at that
    // moment. A GUI application object must exist by then, since the flames are drawn through
    // QPixmap.
    static bool done = false;
    if (done) return;
    done = true;
    struct TBadge {
        const char* Name;
        QString Text;
        QColor Color;
    };
    const TBadge badges[] = {
        {"psgNew", TEnumTranslator::Translate(TProspectStage::psgNew), QColor(0x26, 0x6B, 0xA6)},
        {"psgFollowup", TEnumTranslator::Translate(TProspectStage::psgFollowup), QColor(0x8E, 0x44, 0xAD)},
        {"psgScheduled", TEnumTranslator::Translate(TProspectStage::psgScheduled), QColor(0x16, 0xA0, 0x85)},
        {"psgSleeper", TEnumTranslator::Translate(TProspectStage::psgSleeper), QColor(0x7F, 0x8C, 0x8D)},
        {"psgPending", TEnumTranslator::Translate(TProspectStage::psgPending), QColor(0xE6, 0x7E, 0x22)},
        {"psgNegotiating", TEnumTranslator::Translate(TProspectStage::psgNegotiating), QColor(0xD4, 0xA0, 0x17)},
        {"psgQueuing", TEnumTranslator::Translate(TProspectStage::psgQueuing), QColor(0x34, 0x49, 0x5E)},
        {"psWin", QStringLiteral("Ganho"), QColor(0x00, 0xA6, 0x5A)},
        {"psLost", QStringLiteral("Perdido"), QColor(0xC7, 0x00, 0x39)},
    };
    for (const TBadge& b : badges) {
        QImage img(92, 22, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QColor fill = b.Color;
        // The background is the badge's own colour at 18 % opacity, with the word drawn over it in
        // the full colour.
        fill.setAlphaF(0.18);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(0.5, 0.5, 91, 21), 10, 10);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.setPen(b.Color);
        p.drawText(img.rect(), Qt::AlignCenter, b.Text);
        // Painting has to be finished before the image is handed on.
        p.end();
        TDataGrid::SetPicture(QString::fromLatin1(b.Name), img);
    }
    // The position in this array is the number of lit flames, from 0 for hlNone to 3 for
    // hlVeryHot.
    const char* heat[] = {"hlNone", "hlCool", "hlHot", "hlVeryHot"};
    for (int level = 0; level < 4; ++level) {
        QImage img(66, 20, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        for (int i = 0; i < 3; ++i) {
            // Flames with an index below the level are orange and the rest grey: hlHot has level
            // 2, so flames 0 and 1 are lit and flame 2 is grey. With a 22 px step they start at 0,
            // 22 and 44, and the last ends at 64 of the 66 px.
            const QColor tint = i < level ? QColor(0xE6, 0x5C, 0x00) : QColor(0xC8, 0xCC, 0xD0);
            p.drawPixmap(i * 22, 0, CrmPixmap(QStringLiteral("flame"), QSize(20, 20), tint));
        }
        p.end();
        TDataGrid::SetPicture(QString::fromLatin1(heat[level]), img);
    }
}
