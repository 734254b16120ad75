// The planner view, offscreen, driven by the mouse and keys as a user does:
// drops, vetoes and Esc, double clicks on items and on runs of empty cells,
// two coupled planners scrolling together, the press that precedes the
// selection, the planner while a load runs, and what a reload leaves.

#include "FrameworkTestUtil.h"
#include "Planner.View.h"

#include <QApplication>
#include <QBackingStore>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

TDateTime ViewAt(int aHour, int aMinute = 0) { return TDateTime::EncodeDateTime(2026, 3, 2, aHour, aMinute); }

void ViewMouse(QWidget* aWidget, QEvent::Type aType, QPointF aPos, Qt::MouseButton aButton, Qt::MouseButtons aButtons,
               Qt::KeyboardModifiers aModifiers = Qt::NoModifier) {
    QMouseEvent event(aType, aPos, aWidget->mapToGlobal(aPos), aButton, aButtons, aModifiers);
    QApplication::sendEvent(aWidget, &event);
}

void ViewKey(QWidget* aWidget, int aKey, Qt::KeyboardModifiers aModifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, aKey, aModifiers);
    QApplication::sendEvent(aWidget, &event);
}

// Three resources on Monday at 30 minutes, two items, scrolled to 8:00.
// The viewport shows 8:00 to about 13:30.
struct TPlannerFixture {
    TPlannerModel Model;
    TPlannerView View;

    TPlannerFixture() {
        Model.BeginUpdate();
        Model.SetResources({{QStringLiteral("11"), QStringLiteral("Ana")},
                            {QStringLiteral("12"), QStringLiteral("Rui")},
                            {QStringLiteral("13"), QStringLiteral("Eva")}});
        Model.SetDay(ViewAt(0));
        Model.SetTimeUnit(30);
        Model.AddItem(Item(7, 0, ViewAt(9), ViewAt(10)));
        Model.AddItem(Item(8, 1, ViewAt(9), ViewAt(10)));
        Model.EndUpdate();
        View.SetColumnWidth(200);
        View.SetUnitSize(50);
        View.SetModel(&Model);
        View.resize(800, 600);
        View.show();
        QApplication::processEvents();
        View.ScrollToTime(ViewAt(8));
    }
    static TPlannerItem Item(qint64 aKey, int aPosition, TDateTime aStart, TDateTime aEnd) {
        TPlannerItem i;
        i.Key = aKey;
        i.Position = aPosition;
        i.Start = aStart;
        i.End = aEnd;
        i.Title = QStringLiteral("Bloco %1").arg(aKey);
        return i;
    }
    QWidget* Port() { return View.viewport(); }
    QPointF At(int aPosition, TDateTime aTime) { return View.PointOf(aPosition, aTime); }
    void Press(QPointF aAt, Qt::KeyboardModifiers aMods = Qt::NoModifier) {
        ViewMouse(Port(), QEvent::MouseButtonPress, aAt, Qt::LeftButton, Qt::LeftButton, aMods);
    }
    void MoveTo(QPointF aAt) { ViewMouse(Port(), QEvent::MouseMove, aAt, Qt::NoButton, Qt::LeftButton); }
    void Release(QPointF aAt) { ViewMouse(Port(), QEvent::MouseButtonRelease, aAt, Qt::LeftButton, Qt::NoButton); }
    void Click(QPointF aAt, Qt::KeyboardModifiers aMods = Qt::NoModifier) {
        Press(aAt, aMods);
        Release(aAt);
    }
    void DoubleClick(QPointF aAt) {
        Click(aAt);
        ViewMouse(Port(), QEvent::MouseButtonDblClick, aAt, Qt::LeftButton, Qt::LeftButton);
        Release(aAt);
    }
    // Press, a few steps on the way, and (unless told) the release.
    void Drag(QPointF aFrom, QPointF aTo, bool aRelease = true) {
        Press(aFrom);
        for (int i = 1; i <= 4; ++i) MoveTo(aFrom + (aTo - aFrom) * (i / 4.0));
        if (aRelease) Release(aTo);
    }
};

}  // namespace

TEST(PlannerView, DropsLeaveTheItemWhereDroppedAndSignalWhereItWas) {
    TPlannerFixture f;
    QSignalSpy moved(&f.View, &TPlannerView::ItemMoved);
    QSignalSpy resized(&f.View, &TPlannerView::ItemResized);

    f.Drag(f.At(0, ViewAt(9, 30)), f.At(2, ViewAt(10, 30)));
    ASSERT_EQ(moved.count(), 1);
    const auto item = moved.at(0).at(0).value<TPlannerItem>();
    EXPECT_EQ(item.Key, 7);
    EXPECT_EQ(item.Position, 2);
    EXPECT_EQ(item.Start, ViewAt(10));
    EXPECT_EQ(item.End, ViewAt(11));
    EXPECT_EQ(moved.at(0).at(1).toInt(), 0);
    EXPECT_EQ(moved.at(0).at(2).value<TDateTime>(), ViewAt(9));
    EXPECT_EQ(moved.at(0).at(3).value<TDateTime>(), ViewAt(10));
    EXPECT_EQ(f.Model.FindItem(7)->Position, 2);  // the model holds the new place
    EXPECT_EQ(f.Model.FindItem(7)->Start, ViewAt(10));
    EXPECT_EQ(resized.count(), 0);

    // The end grip of the other item, an hour later.
    const QRectF rect = f.View.ItemRect(8);
    f.Drag(QPointF(rect.center().x(), rect.bottom() - 2), QPointF(rect.center().x(), rect.bottom() - 2 + 100));
    ASSERT_EQ(resized.count(), 1);
    EXPECT_EQ(resized.at(0).at(0).value<TPlannerItem>().End, ViewAt(11));
    EXPECT_EQ(resized.at(0).at(3).value<TDateTime>(), ViewAt(10));
    EXPECT_EQ(f.Model.FindItem(8)->Start, ViewAt(9));

    // Dragged away and back: still a drop (callers decide whether to save).
    f.Press(f.At(2, ViewAt(10, 30)));
    f.MoveTo(f.At(2, ViewAt(13)));
    f.MoveTo(f.At(2, ViewAt(10, 30)));
    f.Release(f.At(2, ViewAt(10, 30)));
    ASSERT_EQ(moved.count(), 2);
    EXPECT_EQ(moved.at(1).at(0).value<TPlannerItem>().Start, ViewAt(10));
    EXPECT_EQ(moved.at(1).at(2).value<TDateTime>(), ViewAt(10));

    // A click is no drag.
    f.Click(f.At(2, ViewAt(10, 30)));
    EXPECT_EQ(moved.count(), 2);
}

TEST(PlannerView, VetoesAndEscChangeNothingAndSignalNothing) {
    enum class Stop { VetoMove, VetoSize, Escape };
    for (const Stop stop : {Stop::VetoMove, Stop::VetoSize, Stop::Escape}) {
        SCOPED_TRACE(int(stop));
        TPlannerFixture f;
        QList<qint64> asked;
        f.View.BeforeMove = [&](const TPlannerItem& aItem) {
            asked << aItem.Key;
            return stop != Stop::VetoMove;
        };
        f.View.BeforeSize = [&](const TPlannerItem& aItem) {
            asked << aItem.Key;
            return stop != Stop::VetoSize;
        };
        QSignalSpy moved(&f.View, &TPlannerView::ItemMoved);
        QSignalSpy resized(&f.View, &TPlannerView::ItemResized);
        const QRectF rect = f.View.ItemRect(7);
        const QPointF from =
            stop == Stop::VetoSize ? QPointF(rect.center().x(), rect.bottom() - 2) : f.At(0, ViewAt(9, 30));
        const QPointF to = from + QPointF(stop == Stop::VetoSize ? 0 : 200, 150);
        f.Drag(from, to, false);
        if (stop == Stop::Escape) {
            EXPECT_TRUE(f.View.IsDragging());
            ViewKey(&f.View, Qt::Key_Escape);
            EXPECT_FALSE(f.View.IsDragging());
            f.MoveTo(to + QPointF(0, 50));  // the mouse goes on: nothing follows it
            EXPECT_FALSE(f.View.IsDragging());
        }
        f.Release(to);
        EXPECT_EQ(asked, QList<qint64>{7});  // asked once, as the drag started
        EXPECT_EQ(moved.count(), 0);
        EXPECT_EQ(resized.count(), 0);
        const TPlannerItem* item = f.Model.FindItem(7);
        EXPECT_EQ(item->Position, 0);
        EXPECT_EQ(item->Start, ViewAt(9));
        EXPECT_EQ(item->End, ViewAt(10));
    }
}

TEST(PlannerView, DoubleClicksOnItemsAndOnEmptyCells) {
    TPlannerFixture f;
    QSignalSpy onItem(&f.View, &TPlannerView::ItemDoubleClicked);
    QSignalSpy onCells(&f.View, &TPlannerView::DoubleClicked);

    f.DoubleClick(f.At(0, ViewAt(9, 40)));
    ASSERT_EQ(onItem.count(), 1);
    EXPECT_EQ(onItem.at(0).at(0).value<TPlannerItem>().Key, 7);
    EXPECT_EQ(onCells.count(), 0);

    f.DoubleClick(f.At(2, ViewAt(9, 10)));  // the clicked cell
    ASSERT_EQ(onCells.count(), 1);
    EXPECT_EQ(onCells.at(0).at(0).toInt(), 2);
    EXPECT_EQ(onCells.at(0).at(1).value<TDateTime>(), ViewAt(9));
    EXPECT_EQ(onCells.at(0).at(2).value<TDateTime>(), ViewAt(9, 30));

    // A run pressed out over empty cells, then a double click inside it.
    f.Drag(f.At(2, ViewAt(11, 10)), f.At(2, ViewAt(12, 40)));
    EXPECT_EQ(f.View.SelectedRange(), (TPlannerCell{2, ViewAt(11), ViewAt(13)}));
    f.DoubleClick(f.At(2, ViewAt(12, 10)));
    ASSERT_EQ(onCells.count(), 2);
    EXPECT_EQ(onCells.at(1).at(1).value<TDateTime>(), ViewAt(11));
    EXPECT_EQ(onCells.at(1).at(2).value<TDateTime>(), ViewAt(13));
    // Outside the run: that cell alone.
    f.DoubleClick(f.At(1, ViewAt(12, 5)));
    ASSERT_EQ(onCells.count(), 3);
    EXPECT_EQ(onCells.at(2).at(0).toInt(), 1);
    EXPECT_EQ(onCells.at(2).at(1).value<TDateTime>(), ViewAt(12));
    EXPECT_EQ(onCells.at(2).at(2).value<TDateTime>(), ViewAt(12, 30));
    EXPECT_EQ(onItem.count(), 1);
    f.View.ClearSelection();
    EXPECT_FALSE(f.View.SelectedRange().IsValid());
}

TEST(PlannerView, CoupledPlannersScrollTogetherWithoutALoop) {
    TPlannerFixture strip;
    TPlannerFixture main;
    for (TPlannerFixture* f : {&strip, &main}) {
        f->Model.BeginUpdate();
        for (int i = 0; i < 5; ++i) f->Model.AddPosition({QStringLiteral("x%1").arg(i), QStringLiteral("Extra")});
        f->Model.EndUpdate();
        QApplication::processEvents();
    }
    strip.View.SetHorizontalScrollBarHidden(true);
    QObject::connect(&main.View, &TPlannerView::HorizontalScrolled, &strip.View, &TPlannerView::SetHorizontalScrollValue);
    QObject::connect(&strip.View, &TPlannerView::HorizontalScrolled, &main.View, &TPlannerView::SetHorizontalScrollValue);
    QSignalSpy fromMain(&main.View, &TPlannerView::HorizontalScrolled);
    QSignalSpy fromStrip(&strip.View, &TPlannerView::HorizontalScrolled);
    ASSERT_GT(main.View.horizontalScrollBar()->maximum(), 300);

    main.View.horizontalScrollBar()->setValue(250);  // the user drags the bar
    EXPECT_EQ(strip.View.HorizontalScrollValue(), 250);
    EXPECT_EQ(fromMain.count(), 1);
    EXPECT_EQ(fromStrip.count(), 1);

    strip.View.ScrollByColumns(1);  // and the other way
    EXPECT_EQ(strip.View.HorizontalScrollValue(), 450);
    EXPECT_EQ(main.View.HorizontalScrollValue(), 450);
    EXPECT_EQ(fromMain.count(), 2);
    EXPECT_EQ(fromStrip.count(), 2);

    main.View.SetHorizontalScrollValue(450);  // unchanged: no signal at all
    EXPECT_EQ(fromMain.count(), 2);
    main.View.ScrollToAxisStart();
    EXPECT_EQ(strip.View.HorizontalScrollValue(), 0);
}

TEST(PlannerView, PressComesBeforeTheSelectionInMultipleMode) {
    TPlannerFixture f;
    f.View.SetSelectionMode(TPlannerSelectionMode::Multiple);
    QList<bool> selectedAtPress;
    QObject::connect(&f.View, &TPlannerView::ItemPressed, &f.View,
                     [&](const TPlannerItem& aItem) { selectedAtPress << f.View.IsSelected(aItem.Key); });
    QSignalSpy changed(&f.View, &TPlannerView::SelectionChanged);

    f.Click(f.At(0, ViewAt(9, 30)));
    f.Click(f.At(1, ViewAt(9, 30)), Qt::ControlModifier);
    EXPECT_EQ(f.View.SelectedKeys(), (QList<qint64>{7, 8}));
    f.Click(f.At(0, ViewAt(9, 30)), Qt::ControlModifier);  // toggles off
    EXPECT_EQ(f.View.SelectedKeys(), QList<qint64>{8});
    EXPECT_EQ(selectedAtPress, (QList<bool>{false, false, true}));
    EXPECT_EQ(changed.count(), 3);

    // A plain click chooses one; an empty cell clears the items.
    f.Click(f.At(0, ViewAt(9, 30)));
    EXPECT_EQ(f.View.SelectedKeys(), QList<qint64>{7});
    f.Click(f.At(2, ViewAt(12)));
    EXPECT_TRUE(f.View.SelectedKeys().isEmpty());
    EXPECT_EQ(changed.count(), 5);
}

TEST(PlannerView, WhileNotInteractiveNothingDragsOrSelects) {
    TPlannerFixture f;
    f.View.SetInteractive(false);
    QSignalSpy pressed(&f.View, &TPlannerView::ItemPressed);
    QSignalSpy moved(&f.View, &TPlannerView::ItemMoved);
    QSignalSpy doubled(&f.View, &TPlannerView::ItemDoubleClicked);
    f.Drag(f.At(0, ViewAt(9, 30)), f.At(1, ViewAt(12)));
    f.DoubleClick(f.At(0, ViewAt(9, 30)));
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(doubled.count(), 0);
    EXPECT_TRUE(f.View.SelectedKeys().isEmpty());
    EXPECT_EQ(f.Model.FindItem(7)->Start, ViewAt(9));
    EXPECT_EQ(f.Model.FindItem(7)->Position, 0);

    // Read only still selects, but nothing moves.
    f.View.SetInteractive(true);
    f.View.SetReadOnly(true);
    f.Drag(f.At(0, ViewAt(9, 30)), f.At(1, ViewAt(12)));
    EXPECT_EQ(f.View.SelectedKeys(), QList<qint64>{7});
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(f.Model.FindItem(7)->Start, ViewAt(9));
}

TEST(PlannerView, KeysWheelAndTooltips) {
    TPlannerFixture f;
    QSignalSpy doubled(&f.View, &TPlannerView::ItemDoubleClicked);
    QSignalSpy zoom(&f.View, &TPlannerView::ZoomRequested);
    ViewKey(&f.View, Qt::Key_Return);  // nothing selected: nothing
    EXPECT_EQ(doubled.count(), 0);
    f.Click(f.At(1, ViewAt(9, 30)));
    ViewKey(&f.View, Qt::Key_Return);
    ASSERT_EQ(doubled.count(), 1);
    EXPECT_EQ(doubled.at(0).at(0).value<TPlannerItem>().Key, 8);

    const int top = f.View.VerticalScrollValue();
    ViewKey(&f.View, Qt::Key_PageDown);
    EXPECT_GT(f.View.VerticalScrollValue(), top);

    const QPointF at = f.At(2, ViewAt(15));
    QWheelEvent ctrl(at, f.Port()->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                     false);
    QApplication::sendEvent(f.Port(), &ctrl);
    ASSERT_EQ(zoom.count(), 1);
    EXPECT_EQ(zoom.at(0).at(0).toInt(), 120);

    TPlannerItem rich = TPlannerFixture::Item(9, 2, ViewAt(16), ViewAt(17, 30));
    rich.Title = QStringLiteral("Treino PT");
    rich.Text = QStringLiteral("<b>Sala 1</b> &amp; <img src=\"star\">ginásio");
    f.Model.AddItem(rich);
    EXPECT_EQ(f.View.ToolTipText(9), QStringLiteral("Treino PT\nSala 1 & ginásio\n16:00 - 17:30"));
}

TEST(PlannerView, ReloadsDropKeysTheyNoLongerHold) {
    TPlannerFixture f;
    f.Click(f.At(0, ViewAt(9, 30)));
    ASSERT_EQ(f.View.SelectedKeys(), QList<qint64>{7});
    QSignalSpy changed(&f.View, &TPlannerView::SelectionChanged);
    // A reload that keeps key 7 keeps it selected; one without it drops it.
    f.Model.BeginUpdate();
    f.Model.ClearItems();
    f.Model.AddItem(TPlannerFixture::Item(7, 1, ViewAt(11), ViewAt(12)));
    f.Model.EndUpdate();
    EXPECT_EQ(f.View.SelectedKeys(), QList<qint64>{7});
    EXPECT_EQ(changed.count(), 0);
    f.Model.ClearItems();
    EXPECT_TRUE(f.View.SelectedKeys().isEmpty());
    EXPECT_EQ(changed.count(), 1);
    // A drag under way ends with its item.
    f.Model.AddItem(TPlannerFixture::Item(3, 0, ViewAt(9), ViewAt(10)));
    QSignalSpy moved(&f.View, &TPlannerView::ItemMoved);
    f.Drag(f.At(0, ViewAt(9, 30)), f.At(0, ViewAt(11)), false);
    ASSERT_TRUE(f.View.IsDragging());
    f.Model.ClearItems();
    EXPECT_FALSE(f.View.IsDragging());
    f.Release(f.At(0, ViewAt(11)));
    EXPECT_EQ(moved.count(), 0);
}

TEST(PlannerView, ScrollsToATimeWithinTheDay) {
    TPlannerFixture f;
    f.View.ScrollToTime(ViewAt(10));
    EXPECT_EQ(f.View.VerticalScrollValue(), 1000);
    f.View.ScrollToTime(ViewAt(23, 30));  // clamped to the end of the day
    EXPECT_EQ(f.View.VerticalScrollValue(), f.View.verticalScrollBar()->maximum());
    EXPECT_LT(f.View.VerticalScrollValue(), 2350);
    // Another unit keeps scrolling working; items follow the unit size.
    f.Model.SetTimeUnit(15);
    f.View.SetUnitSize(35);
    f.View.ScrollToTime(ViewAt(8));
    EXPECT_EQ(f.View.VerticalScrollValue(), 32 * 35);
    EXPECT_DOUBLE_EQ(f.View.ItemRect(7).height(), 4 * 35);
}

TEST(PlannerView, ADragHeldAtTheEdgeScrollsOnAndCarriesTheItem) {
    TPlannerFixture f;
    QSignalSpy moved(&f.View, &TPlannerView::ItemMoved);
    const int top = f.View.VerticalScrollValue();
    const QPointF edge(f.At(0, ViewAt(9)).x(), f.Port()->height() - 4);
    f.Drag(f.At(0, ViewAt(9, 30)), edge, false);
    ASSERT_TRUE(f.View.IsDragging());
    EXPECT_TRUE(FrameworkTest::WaitUntil([&] { return f.View.VerticalScrollValue() >= top + 150; }, 5000));
    f.Release(edge);
    ASSERT_EQ(moved.count(), 1);
    // Without scrolling the pointer stood at about 13:30; the item went further.
    EXPECT_GE(moved.at(0).at(0).value<TPlannerItem>().Start, ViewAt(14, 30));
    const int after = f.View.VerticalScrollValue();
    FrameworkTest::WaitUntil([] { return false; }, 200);  // a few ticks of the edge timer
    EXPECT_EQ(f.View.VerticalScrollValue(), after);       // it stopped with the drop
}

// A drag repaints only where its ghost was and goes, and scrolling moves the
// painted body and paints the uncovered strip: what is on the window
// afterwards must equal a fresh paint of the same place.
TEST(PlannerView, PartialRepaintsEqualAFreshPaint) {
    TPlannerFixture f;
    f.Model.BeginUpdate();
    for (int i = 0; i < 5; ++i) f.Model.AddPosition({QStringLiteral("x%1").arg(i), QStringLiteral("Extra %1").arg(i)});
    f.Model.AddItem(TPlannerFixture::Item(40, 4, ViewAt(8, 15), ViewAt(12)));
    f.Model.EndUpdate();
    f.View.SetCurrentTimeLine(false);
    QApplication::processEvents();
    QBackingStore* store = f.View.backingStore();
    ASSERT_NE(store, nullptr);
    const QPoint at = f.Port()->mapTo(&f.View, QPoint(0, 0));
    const auto onWindow = [&] {
        auto* image = dynamic_cast<QImage*>(store->paintDevice());
        return image ? image->copy(QRect(at, f.Port()->size())) : QImage();
    };
    const auto same = [&] {
        const QImage shown = onWindow();
        if (shown.isNull()) return true;  // checked below
        return shown == f.Port()->grab().toImage().convertToFormat(shown.format());
    };
    if (onWindow().isNull()) GTEST_SKIP() << "this platform's backing store is no image";
    // A drag repaints only where its ghost was and goes.
    f.Press(f.At(0, ViewAt(9, 30)));
    for (const auto& [position, time] : {std::pair{0, ViewAt(10)}, std::pair{1, ViewAt(11, 30)}, std::pair{2, ViewAt(9)},
                                         std::pair{2, ViewAt(12, 15)}}) {
        f.MoveTo(f.At(position, time));
        QApplication::processEvents();
        EXPECT_TRUE(same()) << "dragged to " << position;
    }
    ViewKey(&f.View, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(same()) << "after Esc";
    f.Release(f.At(2, ViewAt(12, 15)));
    struct Step {
        int Dx, Dy;
    };
    for (const Step step : {Step{0, 37}, Step{123, 0}, Step{-50, -75}}) {
        SCOPED_TRACE(std::to_string(step.Dx) + "," + std::to_string(step.Dy));
        f.View.horizontalScrollBar()->setValue(f.View.HorizontalScrollValue() + step.Dx);
        f.View.verticalScrollBar()->setValue(f.View.VerticalScrollValue() + step.Dy);
        QApplication::processEvents();
        const QImage shown = onWindow();
        const QImage fresh = f.Port()->grab().toImage().convertToFormat(shown.format());
        ASSERT_EQ(shown.size(), fresh.size());
        EXPECT_TRUE(shown == fresh);
    }
}

// Pictures named in header and item texts come from the planner's own set.
TEST(PlannerView, TextsFindTheirPicturesByName) {
    TPlannerFixture f;
    QImage red(20, 20, QImage::Format_ARGB32);
    red.fill(QColor(0xFF, 0x00, 0x00));
    f.View.SetPicture(QStringLiteral("foto11"), red);
    EXPECT_EQ(f.View.Picture(QStringLiteral("foto11")).pixelColor(5, 5), QColor(0xFF, 0x00, 0x00));
    EXPECT_FALSE(f.View.Picture(QStringLiteral("star")).isNull());  // the grid's pictures after its own
    EXPECT_TRUE(f.View.Picture(QStringLiteral("nenhuma")).isNull());
    f.View.SetHeaderHeight(60);
    f.Model.BeginUpdate();
    f.Model.SetResources({{QStringLiteral("11"), QStringLiteral("<img src=\"foto11\"><br>Ana")},
                          {QStringLiteral("12"), QStringLiteral("Rui")}});
    TPlannerItem item = TPlannerFixture::Item(50, 1, ViewAt(9), ViewAt(11));
    item.Fill = Qt::white;
    item.Text = QStringLiteral("<img src=\"foto11\">");
    f.Model.AddItem(item);
    f.Model.EndUpdate();
    const QImage shot = f.Port()->grab().toImage();
    const auto redIn = [&](const QRect& aArea) {
        for (int y = aArea.top(); y <= aArea.bottom(); ++y)
            for (int x = aArea.left(); x <= aArea.right(); ++x)
                if (shot.pixelColor(x, y) == QColor(0xFF, 0x00, 0x00)) return true;
        return false;
    };
    const QRect header(f.View.RowHeaderWidth(), 0, 200, 60);
    EXPECT_TRUE(redIn(header));
    EXPECT_FALSE(redIn(header.translated(200, 0)));  // "Rui" has none
    EXPECT_TRUE(redIn(f.View.ItemRect(50).toRect()));
}

// A title kept clear of a picture the screen draws at the item's start
// (a tick box): nothing of the title under it, the title whole after it.
TEST(PlannerView, ATitleIndentKeepsThePictureRoomClear) {
    TPlannerFixture f;
    f.View.SetCurrentTimeLine(false);
    const auto darkIn = [&f](qint64 aKey, int aFrom, int aTo) {
        const QImage shot = f.Port()->grab().toImage();
        const QRect r = f.View.ItemRect(aKey).toRect();
        for (int y = r.top() + 3; y < r.top() + 20; ++y)
            for (int x = r.left() + aFrom; x < r.left() + aTo; ++x)
                if (shot.pixelColor(x, y).lightness() < 128) return true;
        return false;
    };
    f.Model.BeginUpdate();
    for (qint64 key : {60, 61}) {
        TPlannerItem item = TPlannerFixture::Item(key, key == 60 ? 0 : 2, ViewAt(11), ViewAt(12));
        item.Fill = Qt::white;
        item.Title = QStringLiteral("WWW 01-2027");
        if (key == 61) item.TitleIndent = 20;
        f.Model.AddItem(item);
    }
    f.Model.EndUpdate();
    QApplication::processEvents();
    // Unindented, the title starts at the item's padding.
    EXPECT_TRUE(darkIn(60, 4, 20));
    EXPECT_FALSE(darkIn(61, 4, 20));
    EXPECT_TRUE(darkIn(61, 20, 60));
    EXPECT_TRUE(f.View.TextShownWhole()) << f.View.ShownText().toStdString();
    // A title whole at the item's width, too long once the room is kept:
    // reported cut, as drawn.
    const QString longTitle = QStringLiteral("Plano anual de 24 meses com renovação");
    f.Model.BeginUpdate();
    TPlannerItem wide = TPlannerFixture::Item(62, 1, ViewAt(12), ViewAt(13));
    wide.Title = longTitle;
    f.Model.AddItem(wide);
    f.Model.EndUpdate();
    EXPECT_TRUE(f.View.TextShownWhole()) << f.View.ShownText().toStdString();
    f.Model.BeginUpdate();
    TPlannerItem narrow = TPlannerFixture::Item(63, 0, ViewAt(12), ViewAt(13));
    narrow.Title = longTitle;
    narrow.TitleIndent = 150;
    f.Model.AddItem(narrow);
    f.Model.EndUpdate();
    EXPECT_EQ(f.View.ShownText(), longTitle);
}
