// The planner in its states: a week of appointments, staff columns under a
// coupled task strip, months of quotas across, a block being dragged, and an
// empty week. The clock is held at Wednesday 4 March 2026, 10:40, while a
// shot lives, so the current-time line and today's header stay put.

#include "Gallery.h"
#include "Planner.View.h"

#include <QApplication>
#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// The instant the page's clock reports. It falls on the third day of the week below, so today's
// column in the week shots has index 2.
const TDateTime kGalleryPlanNow = TDateTime::EncodeDateTime(2026, 3, 4, 10, 40);
// Midnight of the week's first day, the base the planners' appointments count from. Adding two
// days gives Wednesday 4 March, the day of the staff shot.
const TDateTime kGalleryPlanMonday = TDateTime::EncodeDateTime(2026, 3, 2);

// The string may carry its own alpha, as in "#FFEE5253", but setAlpha overwrites it. With aAlpha
// 0x80 that string gives the same red at 128 of 255, and with the default it is opaque.
QColor galleryPlanColor(const char* aHex, int aAlpha = 255) {
    QColor c(QString::fromLatin1(aHex));
    c.setAlpha(aAlpha);
    return c;
}

// One of our SVG icons in one colour.
QImage galleryPlanIcon(const QString& aName, const QColor& aColor, int aSize = 24) {
    QImage image = QIcon(QStringLiteral(":/vantor/icons/%1.svg").arg(aName)).pixmap(aSize, aSize).toImage();
    QPainter p(&image);
    // SourceIn keeps the alpha already in the image and takes the colour from the fill. The flat
    // rectangle so comes out in the icon's shape; with the default mode it would cover the whole
    // square.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), aColor);
    return image;
}

// A round avatar with initials (the staff photos of the demo).
QImage galleryPlanAvatar(const QString& aInitials, const QColor& aColor) {
    QImage image(80, 80, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Without this fill the corners outside the circle would
    // show whatever was in memory.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(aColor);
    p.setPen(Qt::NoPen);
    p.drawEllipse(image.rect());
    QFont f = QApplication::font();
    // A pixel size fits the initials to the fixed 80 pixel image, whatever size the application
    // font has.
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(image.rect(), Qt::AlignCenter, aInitials);
    return image;
}

// A page with a title over its planners; it holds the clock while it lives.
class TPlannerGalleryPage : public QWidget {
public:
    explicit TPlannerGalleryPage(const QString& aTitle) {
        // Set before any planner is added, so the planners built later already start from the held
        // time. The clock is static in TDateTime and therefore shared: a second page alive at the
        // same time would lose the held time when the first one is destroyed.
        TDateTime::SetClock([] { return kGalleryPlanNow; });
        resize(TGallery::ShotSize);
        setStyleSheet(QStringLiteral("background: white;"));
        Rows = new QVBoxLayout(this);
        Rows->setContentsMargins(16, 12, 16, 12);
        Rows->setSpacing(0);
        auto* title = new QLabel(aTitle, this);
        QFont f = title->font();
        f.setPixelSize(20);
        f.setBold(true);
        title->setFont(f);
        title->setContentsMargins(0, 0, 0, 10);
        Rows->addWidget(title);
    }
    ~TPlannerGalleryPage() override { TDateTime::SetClock({}); }
    // Creates a model and its view, joins them and puts the view below what the page already
    // shows. The view is returned and the model comes back through aModel, so a caller may pass in
    // a null pointer. The page is parent to both and deletes them. A stretch of 0 leaves a planner
    // at its own height while one with 1 takes the room left.
    TPlannerView* AddPlanner(TPlannerModel*& aModel, int aStretch = 1) {
        aModel = new TPlannerModel(this);
        auto* view = new TPlannerView(this);
        view->SetModel(aModel);
        Rows->addWidget(view, aStretch);
        return view;
    }
    QVBoxLayout* Rows;
};

// The agenda's colours: a type colour fills; an appointment's own colour
// fills at half opacity beside a mark in the type colour.
TPlannerItem galleryPlanAppointment(qint64 aKey, TDateTime aStart, int aMinutes, const QString& aTitle,
                                    const QString& aText, const char* aType, const char* aOwn = nullptr) {
    TPlannerItem item;
    item.Key = aKey;
    item.Start = aStart;
    // The length is given in minutes and the end derived from it: a start at 08:30 with 90 minutes
    // ends at 10:00. Position is left alone here; callers with staff columns set it on the
    // returned item.
    item.End = aStart.AddMinutes(aMinutes);
    item.Title = aTitle;
    item.Text = aText;
    item.Fill = galleryPlanColor(aType);
    // With an own colour the type colour moves to the mark at the left edge, and the fill set
    // above is replaced. Bruno Costa's block gets a solid green mark and a red fill at alpha 128.
    if (aOwn) {
        item.LeftMark = {8, 4, pcTopLeft | pcBottomLeft, galleryPlanColor(aType)};
        item.Fill = galleryPlanColor(aOwn, 0x80);
    }
    // Copied after the choice above, so an active item keeps the fill it ended up with. Copied
    // earlier, an item with its own colour would turn to the solid type colour when active.
    item.ActiveFill = item.Fill;
    item.TitleColors.Normal = Qt::white;
    item.TextColors.Normal = Qt::white;
    return item;
}

// Adds the week's sample appointments to a model that already has its days. The caller puts the
// call between BeginUpdate and EndUpdate.
void galleryPlanWeekItems(TPlannerModel& aModel) {
    // Turns a day offset from Monday and a time into a date: day(1, 7, 30) is Tuesday 3 March at
    // 07:30.
    const auto day = [](int aDay, int aHour, int aMinute = 0) {
        return kGalleryPlanMonday.AddDays(aDay).AddHours(aHour).AddMinutes(aMinute);
    };
    // Captured by reference below, so the count carries on from call to call and no two items of
    // this model share a key.
    qint64 key = 1;
    auto add = [&](TDateTime aStart, int aMinutes, const char* aTitle, const char* aText, const char* aType,
                   const char* aOwn = nullptr, bool aRepeat = false, int aAlert = 0) {
        // The titles and texts are UTF-8 literals with accented letters, so they are decoded with
        // fromUtf8 and not fromLatin1.
        TPlannerItem item = galleryPlanAppointment(key++, aStart, aMinutes, QString::fromUtf8(aTitle),
                                                   QString::fromUtf8(aText), aType, aOwn);
        // These two fields mean nothing to this function. The hook set by galleryPlanIconHook
        // reads them back: true draws the repeat picture, and the number 1 draws the warning.
        item.DataBoolean = aRepeat;
        item.DataInteger = aAlert;
        aModel.AddItem(item);
    };
    // Monday has a chain of overlaps: 08:00-09:00, 08:30-10:00 and 09:00-10:00. The middle block
    // meets both others, while the first and third only touch at 09:00.
    add(day(0, 8), 60, "C1001 - Ana Ribeiro", "Estúdio 1", "#FF2E86DE");
    add(day(0, 8, 30), 90, "C1017 - Bruno Costa", "Sala de Musculação", "#FF10AC84", "#FFEE5253", true);
    add(day(0, 9), 60, "PRS204 - Carla Sousa", "", "#FFFF9F43");
    add(day(0, 11), 45, "Avaliação física", "Gabinete", "#FF8E44AD");
    add(day(1, 7, 30), 60, "Pilates", "Estúdio 2", "#FF10AC84", nullptr, true);
    // Both flags are set here, which makes the hook draw its two pictures side by side.
    add(day(1, 12), 120, "C1101 - Diogo Martins", "Sem sessão PT", "#FFEE5253", nullptr, true, 1);
    add(day(2, 8), 30, "C1022 - Eva Lopes", "", "#FF2E86DE", "#FF54A0FF");
    // From 10:00 to 10:30 this block and the next two run at once, so Wednesday needs three lanes
    // there. The held time of 10:40 falls in the last of them, which ends at 11:00.
    add(day(2, 9), 90, "Yoga", "Estúdio 1", "#FF10AC84");
    add(day(2, 9, 30), 60, "C1033 - Filipe Reis", "Piscina", "#FFFF9F43", nullptr, false, 1);
    add(day(2, 10), 60, "C1040 - Gabriela Nunes", "", "#FF2E86DE");
    add(day(2, 12, 30), 60, "Reunião de equipa", "<i>Sala 3</i>", "#FF576574");
    // The text carries markup with a line break, and the block lasts four hours, with a shorter
    // one starting inside it at 10:00.
    add(day(3, 8), 240, "Aula de grupo", "<b>Estúdio 1</b><br>Lotação 20", "#FF10AC84", "#FF1DD1A1");
    add(day(3, 10), 60, "C1050 - Hugo Pires", "", "#FF8E44AD");
    add(day(4, 7), 45, "C1061 - Inês Matos", "", "#FF2E86DE", nullptr, true, 1);
    add(day(4, 9), 30, "Sem cliente", "", "#FFC6C4C4");
    // Starts and ends off the half-hour grid. With its neighbours at 09:00-09:30 and 09:20-10:30
    // it shows three blocks that share just the ten minutes from 09:20.
    add(day(4, 9, 15), 30, "C1070 - João Dias", "", "#FFFF9F43");
    add(day(4, 9, 20), 70, "C1071 - Luísa Rocha", "", "#FFEE5253", "#FFFF6B6B");
    // Saturday's single block; Sunday, offset 6, stays empty.
    add(day(5, 10), 120, "Sábado ativo", "Ginásio", "#FF10AC84");
}

// Registers the two pictures by name and sets the hook that draws them over finished items. The
// names in SetPicture and DrawPicture must match. The hook keeps a plain pointer to the view,
// which works because the view itself holds the hook.
void galleryPlanIconHook(TPlannerView* aView) {
    aView->SetPicture(QStringLiteral("Repeat"), galleryPlanIcon(QStringLiteral("repeat"), Qt::white));
    aView->SetPicture(QStringLiteral("NoSessionAlert"), galleryPlanIcon(QStringLiteral("warning"), QColor(0xFF, 0xE0, 0x66)));
    aView->AfterDrawItem = [aView](QPainter& aPainter, const QRectF& aRect, const TPlannerItem& aItem) {
        // A square of 12 pixels, 4 in from the right and bottom edges. For an item whose right
        // edge is at 100 and bottom at 60 it starts at 84, 44.
        QRectF square(aRect.right() - 4 - 12, aRect.bottom() - 4 - 12, 12, 12);
        if (aItem.DataBoolean) aView->DrawPicture(aPainter, square, QStringLiteral("Repeat"));
        if (aItem.DataInteger == 1) {
            // Moves left by the picture's 12 pixels and a gap of 4, so the warning stands beside
            // the repeat picture. Without a repeat picture the warning keeps the corner.
            if (aItem.DataBoolean) square.translate(-16, 0);
            aView->DrawPicture(aPainter, square, QStringLiteral("NoSessionAlert"));
        }
    };
}

// The agenda's week: today's header, available times in light blue.
TPlannerGalleryPage* galleryPlanWeek(const QString& aTitle, bool aItems) {
    auto* page = new TPlannerGalleryPage(aTitle);
    TPlannerModel* model = nullptr;
    TPlannerView* view = page->AddPlanner(model);
    // The dragging shot finds the view by this name. If the two strings differ, its step returns
    // early and the picture shows an ordinary week.
    view->setObjectName(QStringLiteral("plnCalendarWeekley"));
    model->BeginUpdate();
    // Seven columns from Monday give positions 0 to 6, so a position is also the day offset used
    // for the items and the availability below.
    model->SetDays(kGalleryPlanMonday, 7, QStringLiteral("ddd d"));
    // Minutes per row: with the unit size of 50 set below, an hour takes 100 pixels.
    model->SetTimeUnit(30);
    if (aItems) galleryPlanWeekItems(*model);
    model->EndUpdate();
    view->SetStretchColumns(true);
    view->SetUnitSize(50);
    view->SetCurrentTimeLine(true, QColor(0xC7, 0x00, 0x39), true);
    view->SetCellColors(QColor(0xF6, 0xF8, 0xFC), QColor(0xEB, 0xF5, 0xFC));
    // Bold and colour are set for both outcomes, so a header doesn't depend on what the previous
    // one left behind. The hook uses the page's model, which has the same owner as the view.
    view->BeforeDrawPositionText = [model](int aPosition, QFont& aFont, QColor& aColor) {
        const bool today = model->Position(aPosition).Day == TDateTime::Today();
        aFont.setBold(today);
        aColor = today ? QColor(0xC7, 0x00, 0x39) : QColor(0x23, 0x2B, 0x31);
    };
    if (aItems) {
        // Availability: Tuesday 9:00-12:00 and Thursday afternoon.
        view->IsInactive = [](int aPosition, TDateTime aStart) {
            // The hook answers true for the hours that are available, so the planner's inactive
            // look is what marks them here. The ranges leave out their end: on Tuesday 11:30 still
            // counts and 12:00 doesn't.
            const int hour = aStart.Hour();
            return (aPosition == 1 && hour >= 9 && hour < 12) || (aPosition == 3 && hour >= 14 && hour < 18);
        };
        galleryPlanIconHook(view);
    }
    // Scrolls to 07:40, three hours before the held time, so the morning's blocks and the
    // current-time line come into view together.
    view->ScrollToTime(kGalleryPlanNow.AddHours(-3));
    return page;
}

}  // namespace

// The full week: with true the builder adds the items, the availability and the item pictures. The
// empty shot below passes false and skips those three.
VANTOR_GALLERY_SHOT(QStringLiteral("framework-planner-week"),
                    [](TGalleryContext&) -> QWidget* { return galleryPlanWeek(QStringLiteral("Agenda: semana"), true); })

VANTOR_GALLERY_SHOT(QStringLiteral("framework-planner-empty"),
                    [](TGalleryContext&) -> QWidget* { return galleryPlanWeek(QStringLiteral("Agenda: semana sem marcações"), false); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("framework-planner-dragging"),
    [](TGalleryContext&) -> QWidget* { return galleryPlanWeek(QStringLiteral("Agenda: a mover uma marcação"), true); },
    {},
    [](QWidget* aPage) {
        // Monday's second block, pressed and carried to Wednesday afternoon.
        auto* view = aPage->findChild<TPlannerView*>(QStringLiteral("plnCalendarWeekley"));
        if (!view) return;
        // A scroll area takes its mouse input on the viewport, so the events are sent there and
        // the points are mapped from it.
        QWidget* port = view->viewport();
        // At 09:40 two blocks lie side by side, 08:30-10:00 and 09:00-10:00. The 25 pixels to the
        // right decide which of them is pressed.
        const QPointF from = view->PointOf(0, kGalleryPlanMonday.AddHours(9).AddMinutes(40)) + QPointF(25, 0);
        // Two days and two hours from the pressed time: Wednesday at 11:40.
        const QPointF to = view->PointOf(2, kGalleryPlanMonday.AddDays(2).AddHours(11).AddMinutes(40));
        QMouseEvent press(QEvent::MouseButtonPress, from, port->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // sendEvent handles the press before it returns, so the planner knows about it when the
        // first move arrives. It doesn't take ownership either, which is why the events can live
        // on the stack.
        QApplication::sendEvent(port, &press);
        // Six steps along a straight line, the third at the halfway point and the sixth on the
        // target. Dividing by 6.0 matters, as a whole-number division would give 0 until the last
        // step. No release follows, so the block is still held when the picture is taken.
        for (int i = 1; i <= 6; ++i) {
            const QPointF at = from + (to - from) * (i / 6.0);
            // A move has no button of its own, but the left one is listed as held. Without it this
            // would be a plain hover and not a drag.
            QMouseEvent move(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(port, &move);
        }
    })

VANTOR_GALLERY_SHOT(QStringLiteral("framework-planner-resources"), [](TGalleryContext&) -> QWidget* {
    auto* page = new TPlannerGalleryPage(QStringLiteral("Agenda: colaboradores, quarta-feira 04-03-2026"));
    TPlannerModel* stripModel = nullptr;
    TPlannerModel* model = nullptr;
    // Added first, so it stands on top and is also the first view found by the step at the end of
    // this shot. Stretch 0 leaves the spare height to the planner below.
    TPlannerView* strip = page->AddPlanner(stripModel, 0);
    TPlannerView* view = page->AddPlanner(model, 1);
    struct Staff {
        const char* Id;
        const char* Initials;
        const char* Type;
        const char* Name;
        const char* Color;
    };
    // The order here sets the columns: entry 0 is the column without staff and 1 to 8 are people.
    // The Position values further down count on it.
    const Staff staff[] = {
        {"-9999997", "", "", "Sem responsável", "#FFC6C4C4"}, {"21", "AR", "Professor", "Ana Ribeiro", "#FF2E86DE"},
        {"22", "BC", "Gestor", "Bruno Costa", "#FF10AC84"},    {"23", "CS", "Nutricionista", "Carla Sousa", "#FF8E44AD"},
        {"24", "DM", "Professor", "Diogo Martins", "#FFEE5253"}, {"25", "EL", "Comercial", "Eva Lopes", "#FFFF9F43"},
        {"26", "FR", "Professor", "Filipe Reis", "#FF576574"},  {"27", "GN", "Professor", "Gabriela Nunes", "#FF1DD1A1"},
        {"28", "HP", "Professor", "Hugo Pires", "#FF54A0FF"},
    };
    QList<TPlannerPosition> stripColumns;
    QList<TPlannerPosition> columns;
    for (const Staff& s : staff) {
        // Empty initials mark the entry without a person, which gets the picture name NoStaff and
        // a grey icon. The others get a name from their id, such as photo21.
        const QString photo = s.Initials[0] ? QStringLiteral("photo%1").arg(QString::fromLatin1(s.Id)) : QStringLiteral("NoStaff");
        const QImage avatar = s.Initials[0] ? galleryPlanAvatar(QString::fromLatin1(s.Initials), galleryPlanColor(s.Color))
                                            : galleryPlanIcon(QStringLiteral("users"), QColor(0xC6, 0xC4, 0xC4), 80);
        // Registered under the same name the markup below uses as its image source; a different
        // name would leave the header without its picture.
        strip->SetPicture(photo, avatar);
        // The three values go in with one arg call, so a percent sign in a name isn't taken for a
        // placeholder. Type and name are escaped because they stand inside markup.
        const QString html =
            QStringLiteral("<p align=\"center\"><img width=\"48\" src=\"%1\"><br><font color=\"#D3D4D9\">%2</font><br>"
                           "<font color=\"#232B31\"><b>%3</b></font></p>")
                .arg(photo, QString::fromUtf8(s.Type).toHtmlEscaped(), QString::fromUtf8(s.Name).toHtmlEscaped());
        // Both lists get the same ids in the same order, which keeps the columns of the two
        // planners under each other. The lower list has empty markup because its header is set to
        // height 0.
        stripColumns.append(TPlannerPosition(QString::fromLatin1(s.Id), html, QString::fromUtf8(s.Name), 4));
        columns.append(TPlannerPosition(QString::fromLatin1(s.Id), QString(), QString::fromUtf8(s.Name), 4));
    }
    const TDateTime day = kGalleryPlanMonday.AddDays(2);
    stripModel->BeginUpdate();
    stripModel->SetResources(stripColumns);
    stripModel->SetDay(day);
    // The strip borrows the time axis as a list: hours 0, 1 and 2 of the day are its three lines,
    // not real times.
    stripModel->SetTimeLine({60, 0, 2, 0, 3});
    // Columns 1, 3, 5 and 7 get tasks; the others show an empty strip.
    for (int c = 1; c < 9; c += 2) {
        for (int line = 0; line < 2; ++line) {
            // Ten keys are set aside per column: column 3 has 130 and 131 here and 132 for the
            // line below, so none repeat.
            TPlannerItem task = galleryPlanAppointment(100 + c * 10 + line, day.AddHours(line), 60,
                                                       line ? QStringLiteral("Ligar ao cliente") : QStringLiteral("C10%1 - Renovação").arg(c),
                                                       QString(), line ? "#FF2E86DE" : "#FFFF9F43");
            task.Position = c;
            stripModel->AddItem(task);
        }
        // The third line counts the remaining tasks as plain grey text, with a transparent fill so
        // that no block shows behind it. Column 1 reads "+ 2 tarefas".
        TPlannerItem more;
        more.Key = 100 + c * 10 + 2;
        more.Position = c;
        more.Start = day.AddHours(2);
        more.End = day.AddHours(3);
        more.Text = QStringLiteral("+ %1 tarefas").arg(c + 1);
        more.Fill = QColor(0, 0, 0, 0);
        more.TextColors.Normal = QColor(0x57, 0x56, 0x5C);
        stripModel->AddItem(more);
    }
    stripModel->EndUpdate();
    strip->SetHeaderHeight(100);
    // Column width and row header width must equal those of the lower planner, or the faces would
    // drift away from their columns.
    strip->SetColumnWidth(160);
    strip->SetRowHeaderWidth(56);
    strip->SetRulerLabels(false);
    strip->SetUnitSize(30);
    // The header's 100 pixels and three lines of 30, 190 in all. It changes together with
    // SetHeaderHeight, SetUnitSize and the number of lines.
    strip->setFixedHeight(100 + 3 * 30);
    strip->SetReadOnly(true);
    // The rows stand for tasks, so a line at the current time would have no meaning here.
    strip->SetCurrentTimeLine(false);
    // The strip follows the lower planner sideways, and its lines fit its fixed height, so neither
    // scroll bar is needed.
    strip->SetHorizontalScrollBarHidden(true);
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    model->BeginUpdate();
    model->SetResources(columns);
    model->SetDay(day);
    model->SetTimeUnit(30);
    // Keys start at 1 again because this is a separate model from the strip's.
    qint64 key = 1;
    auto add = [&](int aColumn, int aHour, int aMinute, int aMinutes, const char* aTitle, const char* aText,
                   const char* aType, const char* aOwn = nullptr) {
        TPlannerItem item = galleryPlanAppointment(key++, day.AddHours(aHour).AddMinutes(aMinute), aMinutes,
                                                   QString::fromUtf8(aTitle), QString::fromUtf8(aText), aType, aOwn);
        // The items share one day, so it is the position that tells them apart by person.
        item.Position = aColumn;
        model->AddItem(item);
    };
    add(0, 9, 0, 60, "C1201 - Rita Alves", "Sem responsável", "#FFC6C4C4");
    add(1, 8, 0, 60, "C1001 - Ana Ribeiro", "Estúdio 1", "#FF2E86DE");
    add(1, 9, 30, 90, "Pilates", "Estúdio 2", "#FF10AC84", "#FF1DD1A1");
    // Column 2 has the overlap of this shot, 08:30-09:30 with 09:00-10:00. Column 7 gets no
    // appointment at all.
    add(2, 8, 30, 60, "PRS88 - Tiago Moura", "", "#FFFF9F43");
    add(2, 9, 0, 60, "C1003 - Sofia Neves", "", "#FFEE5253");
    add(3, 10, 0, 45, "Consulta de nutrição", "Gabinete 2", "#FF8E44AD");
    add(4, 7, 30, 120, "C1044 - Paulo Sá", "Sala de Musculação", "#FF2E86DE", "#FF54A0FF");
    add(5, 11, 0, 30, "C1077 - Vera Luz", "", "#FFFF9F43");
    add(6, 9, 0, 60, "C1090 - Nuno Reis", "Piscina", "#FF10AC84");
    add(8, 8, 0, 60, "C1099 - Marta Cruz", "", "#FFEE5253");
    model->EndUpdate();
    // The strip above serves as the header, so this planner shows none of its own.
    view->SetHeaderHeight(0);
    view->SetColumnWidth(160);
    view->SetRowHeaderWidth(56);
    view->SetUnitSize(50);
    view->IsInactive = [](int aPosition, TDateTime aStart) {
        return aPosition == 2 && aStart.Hour() >= 14 && aStart.Hour() < 16;
    };
    // Joined both ways, so scrolling either planner moves the other. The pair relies on a value
    // that is already set not being signalled again; otherwise the two would keep calling each
    // other.
    QObject::connect(view, &TPlannerView::HorizontalScrolled, strip, &TPlannerView::SetHorizontalScrollValue);
    QObject::connect(strip, &TPlannerView::HorizontalScrolled, view, &TPlannerView::SetHorizontalScrollValue);
    view->ScrollToTime(day.AddHours(7));
    return page;
}, {}, [](QWidget* aPage) {
    // Scrolled sideways by one column: the strip follows.
    const auto views = aPage->findChildren<TPlannerView*>();
    // findChildren lists the views in the order they were added, so index 1 is the lower planner.
    // Only that one is scrolled, and the strip gets its position through the connection.
    if (views.size() == 2) views[1]->ScrollByColumns(1);
})

VANTOR_GALLERY_SHOT(QStringLiteral("framework-planner-months"), [](TGalleryContext&) -> QWidget* {
    auto* page = new TPlannerGalleryPage(QStringLiteral("Planos e quotas"));
    TPlannerModel* model = nullptr;
    TPlannerView* view = page->AddPlanner(model);
    model->BeginUpdate();
    // Time runs across and the resources become rows, so Position is a row number in this shot.
    model->SetOrientation(TPlannerOrientation::Horizontal);
    // One unit is a whole day, 1440 minutes.
    model->SetTimeUnit(1440);
    const QLocale pt(QLocale::Portuguese, QLocale::Portugal);
    QList<TDateTime> months;
    QStringList headers;
    // Thirteen months, from January 2026 at -2 to January 2027 at 10.
    for (int i = -2; i <= 10; ++i) {
        const QDate first = QDate(2026, 3, 1).addMonths(i);
        months << TDateTime::FromDate(first);
        // Month abbreviations may come with a full stop in this locale; it is removed, so a header
        // reads like "MAR 26".
        headers << pt.toString(first, QStringLiteral("MMM yy")).toUpper().remove(QLatin1Char('.'));
    }
    // The axis needs an end besides its starts: 1 February 2027 closes the thirteenth month.
    model->SetAxis(months, TDateTime::FromDate(QDate(2026, 3, 1).addMonths(11)), headers);
    // Builds a row's two lines of markup. A cancelled plan has both lines in the same light grey,
    // others have a dark name over a softer line.
    const auto row = [](const char* aPlan, const char* aLine, bool aCancelled = false) {
        const QString colour = aCancelled ? QStringLiteral("#D3D4D9") : QStringLiteral("#232B31");
        return QStringLiteral("<b><font color=\"%1\">%2</font></b><br><font color=\"%3\">%4</font>")
            .arg(colour, QString::fromUtf8(aPlan).toHtmlEscaped(), aCancelled ? colour : QStringLiteral("#8A8C93"),
                 QString::fromUtf8(aLine).toHtmlEscaped());
    };
    model->SetResources({{QStringLiteral("1_9_31"), row("Mensal Livre Trânsito", "Início: 01-01-2026 | Com renovação.")},
                         {QStringLiteral("2_9_32"), row("Pack 10 aulas PT", "Sem renovação.")},
                         {QStringLiteral("3_9_33"), row("Natação crianças", "Início: 15-02-2026")},
                         {QStringLiteral("4_9_34"), row("Trimestral Manhãs", "Cancelado (10-02-2026)", true)}});
    qint64 key = 1;
    // Adds one quota to a row. aTo is the last day that still belongs to it.
    const auto bar = [&](int aRow, QDate aFrom, QDate aTo, const char* aState, double aAmount, bool aPaid = false) {
        TPlannerItem item;
        item.Key = key++;
        item.Position = aRow;
        item.Start = TDateTime::FromDate(aFrom);
        // The end is the midnight after the last day. January so ends at 1 February 00:00, exactly
        // where the next bar starts, and neighbouring months touch without overlapping.
        item.End = TDateTime::FromDate(aTo.addDays(1));
        item.Title = QStringLiteral("   %1 a %2").arg(aFrom.day()).arg(aTo.day());
        // Fixed notation with two decimals writes 39.9 as 39.90.
        const QString amount = QStringLiteral("   %1 EUR").arg(aAmount, 0, 'f', 2);
        item.Text = aPaid ? QStringLiteral("<s>%1</s>").arg(amount) : amount;
        item.Fill = galleryPlanColor(aState);
        item.TitleColors.Normal = Qt::white;
        item.TextColors.Normal = Qt::white;
        // The dates of a quota are not to be changed by hand, so the bar can be neither moved nor
        // resized.
        item.Movable = false;
        item.Sizeable = false;
        model->AddItem(item);
    };
    // January and February are green and paid, March is red, and the remaining nine months are
    // blue.
    for (int m = 0; m < 12; ++m) {
        const QDate from = QDate(2026, 1, 1).addMonths(m);
        const char* state = m < 2 ? "#FF10AC84" : m == 2 ? "#FFEE5253" : "#FF54A0FF";
        // One month on and one day back gives the last day for any month length: 1 February leads
        // to 1 March and then to 28 February.
        bar(0, from, from.addMonths(1).addDays(-1), state, 39.90, m < 2);
    }
    // Three sessions packs bought over one another: the row grows.
    bar(1, QDate(2026, 2, 2), QDate(2026, 3, 31), "#FF10AC84", 250, true);
    bar(1, QDate(2026, 3, 1), QDate(2026, 4, 30), "#FFEE5253", 250);
    // From 16 to 31 March this pack and the two before it run at the same time, an overlap of
    // three.
    bar(1, QDate(2026, 3, 16), QDate(2026, 5, 15), "#FFFF9F43", 250);
    for (int m = 0; m < 6; ++m) {
        // These periods run from the 15th to the 14th, so each bar crosses a month border: the
        // first is 15 February to 14 March.
        const QDate from = QDate(2026, 2, 15).addMonths(m);
        bar(2, from, from.addMonths(1).addDays(-1), m == 0 ? "#FF10AC84" : m == 1 ? "#FFF6C23E" : "#FF54A0FF", 25, m == 0);
    }
    bar(3, QDate(2026, 1, 1), QDate(2026, 3, 31), "#FF8395A7", 105);
    model->EndUpdate();
    const int overlap = model->MaxOverlap();
    // Each overlapping bar gets 18 pixels, with 48 as the least. An overlap of three gives 54,
    // while two would need 36 and stays at 48. It has to be worked out after the items are in.
    view->SetRowHeight(overlap <= 1 ? 48 : qMax(48, 18 * overlap));
    view->SetColumnWidth(140);
    view->SetRowHeaderWidth(260);
    view->SetHeaderHeight(36);
    view->SetCellColors(QColor(0xFF, 0xFF, 0xFF), QColor(0xF6, 0xF8, 0xFC));
    view->SetCurrentTimeLine(true, QColor(0xC7, 0x00, 0x39));
    view->ScrollToAxisStart();
    return page;
})
