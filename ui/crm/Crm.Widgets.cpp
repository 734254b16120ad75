#include "Crm.Widgets.h"

#include "DB.Client.Engine.h"
#include "DB.SchemaEnum.h"
#include "Enum.Translator.h"
#include "Ui.Style.h"
#include "ViewModel.Images.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

QLabel* CrmHeading(const QString& aText, QWidget* aParent, int aPixels) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    f.setPixelSize(aPixels);
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLabel* CrmCaption(const QString& aText, QWidget* aParent) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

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

QWidget* CrmLayerHeader(QWidget* aParent, QLabel* aTitle, const std::function<void()>& aClose) {
    auto* header = new QWidget(aParent);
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
    QObject::connect(close, &QToolButton::clicked, header, aClose);
    row->addWidget(close);
    return header;
}

QPixmap CrmPixmap(const QString& aName, const QSize& aSize, const QColor& aTint) {
    QSvgRenderer renderer(QStringLiteral(":/vantor/crm/icons/%1.svg").arg(aName));
    if (!renderer.isValid() || aSize.isEmpty()) return {};
    QImage image(aSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        renderer.render(&p);
        if (aTint.isValid()) {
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
    const int side = qMin(width(), height());
    const QPixmap pixmap = CrmPixmap(FName, QSize(side, side), FTint);
    QPainter p(this);
    p.drawPixmap((width() - side) / 2, (height() - side) / 2, pixmap);
}

// ---------------------------------------------------------------- TStagePicture

namespace {

struct TPictureLook {
    const char* Name;
    QColor Fill;
};

QString PictureCaption(const QString& aName) {
    static const char* const stages[] = {"psgNew", "psgFollowup", "psgScheduled", "psgSleeper",
                                         "psgPending", "psgNegotiating", "psgQueuing"};
    for (int i = 0; i < 7; ++i)
        if (aName == QLatin1String(stages[i])) return TEnumTranslator::Translate(static_cast<TProspectStage>(i));
    if (aName == QLatin1String("psWin")) return TEnumTranslator::Translate(TProspectStatus::psWin);
    if (aName == QLatin1String("psLost")) return TEnumTranslator::Translate(TProspectStatus::psLost);
    return {};
}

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

void TLinkLabel::mouseReleaseEvent(QMouseEvent* aEvent) {
    QLabel::mouseReleaseEvent(aEvent);
    if (isEnabled() && aEvent->button() == Qt::LeftButton && rect().contains(aEvent->position().toPoint())) emit clicked();
}

// ---------------------------------------------------------------- TMenuEntry

TMenuEntry::TMenuEntry(const QString& aText, const QColor& aMark, QWidget* aParent) : QAbstractButton(aParent), FMark(aMark) {
    setText(aText);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(32);
}

QSize TMenuEntry::sizeHint() const { return {200, 32}; }

void TMenuEntry::enterEvent(QEnterEvent*) {
    FHover = true;
    update();
}

void TMenuEntry::leaveEvent(QEvent*) {
    FHover = false;
    update();
}

void TMenuEntry::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor font = TAppStyle::SettingColor(QStringLiteral("MenuFontColor"), Qt::white);
    if (FHover && isEnabled()) {
        QColor hover = font;
        hover.setAlpha(40);
        p.fillRect(rect(), hover);
    }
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

void THtmlDelegate::AddPicture(const QString& aName, const QPixmap& aPicture) { FPictures.insert(aName, aPicture); }

void THtmlDelegate::Prepare(QTextDocument& aDocument, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const {
    aDocument.setDefaultFont(aOption.font);
    aDocument.setDocumentMargin(4);
    for (auto it = FPictures.cbegin(); it != FPictures.cend(); ++it)
        aDocument.addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
    const QVariant align = aIndex.data(Qt::TextAlignmentRole);
    QString html = aIndex.data(Qt::DisplayRole).toString();
    // Pictures sit on the middle of the text line.
    html.replace(QStringLiteral("<IMG "), QStringLiteral("<IMG align=\"middle\" "), Qt::CaseInsensitive);
    if (align.isValid() && (align.toInt() & Qt::AlignHCenter)) html = QStringLiteral("<div align=\"center\">%1</div>").arg(html);
    aDocument.setHtml(html);
    aDocument.setTextWidth(aOption.rect.width() > 0 ? aOption.rect.width() : -1);
}

void THtmlDelegate::paint(QPainter* aPainter, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const {
    QStyleOptionViewItem option = aOption;
    initStyleOption(&option, aIndex);
    const QString html = option.text;
    option.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &option, aPainter, widget);

    QTextDocument doc;
    Prepare(doc, option, aIndex);
    aPainter->save();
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

QSize THtmlDelegate::sizeHint(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const {
    QStyleOptionViewItem option = aOption;
    initStyleOption(&option, aIndex);
    QTextDocument doc;
    Prepare(doc, option, aIndex);
    return {int(doc.idealWidth()), int(doc.size().height())};
}

// ---------------------------------------------------------------- TCrmMenuOptions

TCrmMenuOptions::TCrmMenuOptions(QWidget* aParent, iMenuOptions* aOptions, TState aState, TMode aMode, int aPosition,
                                 int aMaxPosition)
    : QWidget(aParent),
      btnBack(new QPushButton(QStringLiteral("Anterior"), this)),
      btnNext(new QPushButton(QStringLiteral("Seguinte"), this)),
      btnSave(new QPushButton(QStringLiteral("Guardar"), this)),
      FOptions(aOptions),
      FState(aState),
      FMode(aMode),
      FPosition(aPosition),
      FMaxPosition(aMaxPosition) {
    setFixedHeight(42);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor(QStringLiteral("FormFooterColor"), pal.color(QPalette::Window)));
    setPalette(pal);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 4, 16, 4);
    row->addStretch(1);
    for (QPushButton* b : {btnBack, btnNext, btnSave}) {
        b->setMinimumWidth(120);
        row->addWidget(b);
    }
    connect(btnBack, &QPushButton::clicked, this, [this] {
        if (FOptions) FOptions->BackOption();
    });
    connect(btnNext, &QPushButton::clicked, this, [this] {
        if (FOptions) FOptions->NextOption();
    });
    connect(btnSave, &QPushButton::clicked, this, [this] {
        if (FOptions) FOptions->SaveOption();
    });
    Arrange();
}

void TCrmMenuOptions::ChangeModeAndState(TState aState, TMode aMode) {
    FState = aState;
    FMode = aMode;
    Arrange();
}

void TCrmMenuOptions::SetPosition(int aPosition) {
    if (aPosition < 0 || aPosition > FMaxPosition) return;
    FPosition = aPosition;
    Arrange();
}

void TCrmMenuOptions::Arrange() {
    const bool wizard = FMode == TMode::Wizard;
    btnBack->setVisible(wizard && FPosition > 0);
    btnNext->setVisible(wizard && FPosition < FMaxPosition);
    btnSave->setVisible(!wizard || FPosition >= FMaxPosition);
    btnSave->setText(FState == TState::Delete ? QStringLiteral("Remover") : QStringLiteral("Guardar"));
    if (wizard) btnSave->setEnabled(true);
}

// ---------------------------------------------------------------- TCrmNavigation

TCrmNavigation::TCrmNavigation(QWidget* aParent, iNavigation* aNavigation) : QWidget(aParent), FNavigation(aNavigation) {
    setMinimumHeight(60);
}

void TCrmNavigation::InitFrame(const QStringList& aSteps) {
    FSteps = aSteps;
    FPosition = 0;
    update();
}

void TCrmNavigation::Next() {
    if (FPosition + 1 < FSteps.size()) ++FPosition;
    update();
}

void TCrmNavigation::Back() {
    if (FPosition > 0) --FPosition;
    update();
}

void TCrmNavigation::ResetPosition() {
    FPosition = 0;
    update();
}

void TCrmNavigation::ClearNavigationItem() {
    FSteps.clear();
    FPosition = 0;
    update();
}

QRect TCrmNavigation::StepRect(int aIndex) const {
    const int n = qMax(1, int(FSteps.size()));
    const int w = qMin(260, width() / n);
    const int left = (width() - w * n) / 2;
    return {left + aIndex * w, 0, w, height()};
}

void TCrmNavigation::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor active = TAppStyle::SettingColor(QStringLiteral("MenuSideColor"), QColor(0x26, 0x6B, 0xA6));
    const QColor idle = TAppStyle::SettingColor(QStringLiteral("FormBackground2Color"), QColor(0xDD, 0xDD, 0xDD));
    const QColor text = TAppStyle::SettingColor(QStringLiteral("FormFontColor"), QColor(0x23, 0x2B, 0x31));
    for (int i = 0; i < FSteps.size(); ++i) {
        const QRect r = StepRect(i);
        const QPointF centre(r.center().x(), r.top() + 22);
        if (i + 1 < FSteps.size()) {
            p.setPen(QPen(i < FPosition ? active : idle, 2));
            p.drawLine(QPointF(centre.x() + 16, centre.y()), QPointF(StepRect(i + 1).center().x() - 16, centre.y()));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(i <= FPosition ? active : idle);
        p.drawEllipse(centre, 13, 13);
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        p.setPen(i <= FPosition ? Qt::white : text);
        p.drawText(QRectF(centre.x() - 13, centre.y() - 13, 26, 26), Qt::AlignCenter, QString::number(i + 1));
        f.setBold(i == FPosition);
        p.setFont(f);
        p.setPen(text);
        p.drawText(QRect(r.left(), r.top() + 38, r.width(), 20), Qt::AlignHCenter | Qt::AlignTop, FSteps[i]);
    }
}

void TCrmNavigation::mouseReleaseEvent(QMouseEvent* aEvent) {
    for (int i = 0; i < FSteps.size(); ++i) {
        if (!StepRect(i).contains(aEvent->position().toPoint())) continue;
        FPosition = i;
        update();
        if (FNavigation) FNavigation->NavigationClick(i);
        return;
    }
}

// ---------------------------------------------------------------- TCrmLookup

TLookupField::TLookupField(QWidget* aParent) : QAbstractButton(aParent) {
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(34);
    setFocusPolicy(Qt::StrongFocus);
}

void TLookupField::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor line = TAppStyle::SettingColor(QStringLiteral("MenuSideColor"), QColor(0x23, 0x2B, 0x31));
    const QColor frame = TAppStyle::SettingColor(QStringLiteral("FormBackground2Color"), QColor(0xDD, 0xDD, 0xDD));
    QColor text = TAppStyle::SettingColor(QStringLiteral("FormFontColor"), QColor(0x23, 0x2B, 0x31));
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(frame, 1));
    p.setBrush(isEnabled() ? palette().color(QPalette::Base) : frame);
    p.drawRoundedRect(r, 2, 2);
    p.setPen(QPen(hasFocus() ? line : line.lighter(140), hasFocus() ? 2 : 1));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    if (!isEnabled()) text.setAlpha(140);
    p.setPen(text);
    const QRect textRect = rect().adjusted(10, 0, -30, 0);
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, fontMetrics().elidedText(this->text(), Qt::ElideRight, textRect.width()));
    // The arrow.
    const QPointF c(width() - 16, height() / 2.0);
    QPainterPath arrow;
    arrow.moveTo(c.x() - 5, c.y() - 2);
    arrow.lineTo(c.x(), c.y() + 3);
    arrow.lineTo(c.x() + 5, c.y() - 2);
    p.setPen(QPen(text, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrow);
}

TCrmLookup::TCrmLookup(QWidget* aHost, TTaskRunner* aTasks, const QString& aChannel, TLoad aLoad,
                       std::function<void(TDBObject*)> aChosen, QWidget* aParent)
    : QWidget(aParent),
      btnObjctId(new TLookupField(this)),
      FHost(aHost),
      FTasks(aTasks),
      FChannel(aChannel),
      FLoad(std::move(aLoad)),
      FChosen(std::move(aChosen)),
      FPopup(new QFrame(aHost)),
      FSearch(new QLineEdit(FPopup)),
      FList(new QListWidget(FPopup)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(btnObjctId);
    connect(btnObjctId, &QAbstractButton::clicked, this, [this] { IsOpen() ? EndSearch() : StartSearch(); });

    FPopup->setFrameShape(QFrame::StyledPanel);
    FPopup->setAutoFillBackground(true);
    FPopup->hide();
    auto* rows = new QVBoxLayout(FPopup);
    rows->setContentsMargins(6, 6, 6, 6);
    FSearch->setPlaceholderText(QStringLiteral("Pesquisar"));
    rows->addWidget(FSearch);
    rows->addWidget(FList, 1);
    connect(FSearch, &QLineEdit::textChanged, this, [this] { Fill(); });
    connect(FList, &QListWidget::itemClicked, this, [this](QListWidgetItem* aItem) { Pick(aItem->text()); });
}

TCrmLookup::~TCrmLookup() {
    // The popup lives in the host; it goes with the button (unless the host
    // already took it with it).
    delete FPopup.data();
}

void TCrmLookup::SetText(const QString& aText) { btnObjctId->setText(aText.isEmpty() ? QStringLiteral("Selecionar") : aText); }

QString TCrmLookup::Text() const {
    const QString t = btnObjctId->text();
    return t == QLatin1String("Selecionar") ? QString() : t;
}

bool TCrmLookup::IsOpen() const { return FPopup->isVisible(); }

void TCrmLookup::Place() {
    const QPoint below = btnObjctId->mapTo(FHost, QPoint(0, btnObjctId->height()));
    const int w = qMax(btnObjctId->width(), 260);
    const int h = qMin(280, qMax(120, FHost->height() - below.y() - 8));
    FPopup->setGeometry(qMin(below.x(), qMax(0, FHost->width() - w)), below.y(), w, h);
}

void TCrmLookup::StartSearch() {
    if (BeforeOpen) BeforeOpen();
    FSearch->clear();
    FRows = {};
    FList->clear();
    Place();
    FPopup->show();
    FPopup->raise();
    FSearch->setFocus();
    if (!FTasks || !FLoad) return;
    FTasks->Run(
        FChannel, FLoad,
        [this](TLookupRows&& aRows) {
            FRows = std::move(aRows);
            Fill();
            emit Loaded();
        },
        [this](const QString& aText) {
            FList->clear();
            FList->addItem(aText);
            FList->item(0)->setFlags(Qt::NoItemFlags);
            emit Loaded();
        });
}

void TCrmLookup::EndSearch() { FPopup->hide(); }

void TCrmLookup::Fill() {
    FList->clear();
    const QString filter = FSearch->text().trimmed();
    for (const auto& [text, object] : FRows.Rows) {
        if (!filter.isEmpty() && !text.contains(filter, Qt::CaseInsensitive)) continue;
        auto* item = new QListWidgetItem(text, FList);
        if (object && DBObjectId(object) == FDefaultId && FDefaultId != 0) {
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
            FList->setCurrentItem(item);
        }
    }
}

QStringList TCrmLookup::ShownTexts() const {
    QStringList out;
    for (int i = 0; i < FList->count(); ++i)
        if (FList->item(i)->flags() != Qt::NoItemFlags) out << FList->item(i)->text();
    return out;
}

bool TCrmLookup::Pick(const QString& aText) {
    for (const auto& [text, object] : FRows.Rows) {
        if (text != aText) continue;
        if (FChosen) FChosen(object);
        return true;
    }
    return false;
}
