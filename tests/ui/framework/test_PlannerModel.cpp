// The planner's model and geometry, headless: time lines, time and pixels,
// snapping, drags (moves, resizes, clamping, drops into other positions),
// lanes of overlapping items, the month axis, inactive cells, cell runs and
// hit tests.

#include "Planner.Model.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Monday 2 March 2026 and the days after it.
TDateTime PlanAt(int aDay, int aHour, int aMinute = 0) { return TDateTime::EncodeDateTime(2026, 3, aDay, aHour, aMinute); }

TPlannerItem PlanItem(qint64 aKey, int aPosition, TDateTime aStart, TDateTime aEnd) {
    TPlannerItem i;
    i.Key = aKey;
    i.Position = aPosition;
    i.Start = aStart;
    i.End = aEnd;
    return i;
}

// Three resources sharing Monday.
void PlanResources(TPlannerModel& aModel, int aUnit = 30) {
    aModel.BeginUpdate();
    aModel.SetResources({{QStringLiteral("11"), QStringLiteral("Ana")},
                         {QStringLiteral("12"), QStringLiteral("Rui")},
                         {QStringLiteral("-9999997"), QStringLiteral("Sem Espaço")}});
    aModel.SetDay(PlanAt(2, 15));
    aModel.SetTimeUnit(aUnit);
    aModel.EndUpdate();
}

constexpr TPlannerMetrics kPlanMetrics{120, 50, 48, 6};

}  // namespace

TEST(PlannerModel, TimeLinesOfTheWholeDay) {
    struct Case {
        int Unit;
        int Units;
        double TenOClock;  // pixels at 50 px a unit
    };
    for (const Case& c : {Case{60, 24, 500}, Case{30, 48, 1000}, Case{15, 96, 2000}}) {
        SCOPED_TRACE(c.Unit);
        TPlannerModel model;
        PlanResources(model, c.Unit);
        EXPECT_EQ(model.TimeLine().DisplayEnd, c.Units - 1);
        EXPECT_EQ(model.TimeLine().ActiveEnd, c.Units);
        EXPECT_EQ(model.DisplayUnits(), c.Units);
        const TPlannerGeometry geo(model, kPlanMetrics);
        EXPECT_DOUBLE_EQ(geo.ContentSize().height(), c.Units * 50.0);
        EXPECT_DOUBLE_EQ(geo.ContentSize().width(), 3 * 120.0);
        EXPECT_DOUBLE_EQ(geo.TimeToPixel(PlanAt(2, 10), 1), c.TenOClock);
        // The last cell ends at 24:00, the day after's 0:00.
        const TPlannerCell last = geo.CellAt(QPointF(10, c.Units * 50.0 - 1));
        EXPECT_EQ(last.End, PlanAt(3, 0));
        EXPECT_EQ(last.Start, PlanAt(3, 0).AddMinutes(-c.Unit));
        EXPECT_FALSE(geo.CellAt(QPointF(10, c.Units * 50.0)).IsValid());
    }
    TPlannerModel model;
    model.SetTimeUnit(30);
    model.SetTimeUnit(7);  // does not divide a day: refused, nothing changes
    EXPECT_EQ(model.TimeLine().UnitMinutes, 30);
}

TEST(PlannerModel, TimeAndPixelsRoundTrip) {
    TPlannerModel model;
    PlanResources(model, 15);
    const TPlannerGeometry geo(model, {120, 35, 48, 6});
    for (const TDateTime t : {PlanAt(2, 0), PlanAt(2, 7, 45), PlanAt(2, 12, 10), PlanAt(2, 23, 59), PlanAt(3, 0)}) {
        SCOPED_TRACE(t.Time().toString().toStdString());
        EXPECT_EQ(geo.PixelToTime(geo.TimeToPixel(t, 2), 2), t);
    }
    // A display that starts at 8:00 moves the origin.
    model.SetTimeLine({60, 8, 19, 8, 20});
    const TPlannerGeometry late(model, kPlanMetrics);
    EXPECT_DOUBLE_EQ(late.TimeToPixel(PlanAt(2, 8), 0), 0);
    EXPECT_DOUBLE_EQ(late.TimeToPixel(PlanAt(2, 9, 30), 0), 75);
    EXPECT_EQ(late.CellAt(QPointF(5, 60)).Start, PlanAt(2, 9));
}

TEST(PlannerModel, SnapsToTheNearestUnit) {
    struct Case {
        int Unit;
        TDateTime In;
        TDateTime Out;
    };
    const Case cases[] = {
        {30, PlanAt(2, 9, 14), PlanAt(2, 9)},      {30, PlanAt(2, 9, 15), PlanAt(2, 9, 30)},
        {30, PlanAt(2, 9, 44), PlanAt(2, 9, 30)},  {15, PlanAt(2, 9, 8), PlanAt(2, 9, 15)},
        {60, PlanAt(2, 23, 40), PlanAt(3, 0)},     {60, PlanAt(2, 0, 29), PlanAt(2, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.In.Time().toString().toStdString() + " by " + std::to_string(c.Unit));
        TPlannerModel model;
        PlanResources(model, c.Unit);
        EXPECT_EQ(TPlannerGeometry(model, kPlanMetrics).Snap(c.In), c.Out);
    }
}

TEST(PlannerModel, DragsMoveInWholeUnitsAndStayInTheDay) {
    TPlannerModel model;
    PlanResources(model, 30);  // 50 px a unit, columns 120 px
    const TPlannerGeometry geo(model, kPlanMetrics);
    const TPlannerItem item = PlanItem(7, 0, PlanAt(2, 9), PlanAt(2, 10, 30));
    const QPointF press(60, geo.TimeToPixel(PlanAt(2, 9, 40), 0));
    struct Case {
        const char* Name;
        TPlannerDragKind Kind;
        QPointF By;
        TPlannerDrop Drop;
    };
    const Case cases[] = {
        {"two units down", TPlannerDragKind::Move, {0, 100}, {0, PlanAt(2, 10), PlanAt(2, 11, 30)}},
        {"under half a unit stays", TPlannerDragKind::Move, {0, 24}, {0, PlanAt(2, 9), PlanAt(2, 10, 30)}},
        {"over half a unit snaps on", TPlannerDragKind::Move, {0, 26}, {0, PlanAt(2, 9, 30), PlanAt(2, 11)}},
        {"up past 0:00 stops at 0:00", TPlannerDragKind::Move, {0, -2000}, {0, PlanAt(2, 0), PlanAt(2, 1, 30)}},
        {"down past 24:00 ends at 24:00", TPlannerDragKind::Move, {0, 5000}, {0, PlanAt(2, 22, 30), PlanAt(3, 0)}},
        {"into another resource", TPlannerDragKind::Move, {240, 50}, {2, PlanAt(2, 9, 30), PlanAt(2, 11)}},
        {"past the last resource", TPlannerDragKind::Move, {900, 0}, {2, PlanAt(2, 9), PlanAt(2, 10, 30)}},
        {"end later", TPlannerDragKind::ResizeEnd, {0, 75}, {0, PlanAt(2, 9), PlanAt(2, 11, 30)}},
        {"end before the start keeps a unit", TPlannerDragKind::ResizeEnd, {0, -800}, {0, PlanAt(2, 9), PlanAt(2, 9, 30)}},
        {"end past 24:00", TPlannerDragKind::ResizeEnd, {0, 5000}, {0, PlanAt(2, 9), PlanAt(3, 0)}},
        {"end sideways keeps the resource", TPlannerDragKind::ResizeEnd, {240, 0}, {0, PlanAt(2, 9), PlanAt(2, 10, 30)}},
        {"start earlier", TPlannerDragKind::ResizeStart, {0, -100}, {0, PlanAt(2, 8), PlanAt(2, 10, 30)}},
        {"start after the end keeps a unit", TPlannerDragKind::ResizeStart, {0, 800}, {0, PlanAt(2, 10), PlanAt(2, 10, 30)}},
        {"start before 0:00", TPlannerDragKind::ResizeStart, {0, -2000}, {0, PlanAt(2, 0), PlanAt(2, 10, 30)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TPlannerDrop drop = geo.DragResult(item, c.Kind, press, press + c.By);
        EXPECT_EQ(drop.Position, c.Drop.Position);
        EXPECT_EQ(drop.Start, c.Drop.Start);
        EXPECT_EQ(drop.End, c.Drop.End);
        if (c.Kind == TPlannerDragKind::Move) {
            EXPECT_EQ(drop.End.Ms() - drop.Start.Ms(), 90 * 60000LL);
        }
    }
}

TEST(PlannerModel, DropsOnAnotherDayTakeItsDate) {
    TPlannerModel model;
    model.BeginUpdate();
    model.SetDays(PlanAt(4, 13), 7);  // the date part counts
    model.SetTimeUnit(60);
    const TPlannerItem item = PlanItem(1, 0, PlanAt(5, 9), PlanAt(5, 10));
    model.AddItem(item);
    model.EndUpdate();
    ASSERT_EQ(model.PositionCount(), 7);
    EXPECT_EQ(model.Position(0).Name, QStringLiteral("2026-03-04"));
    EXPECT_EQ(model.FindPosition(QStringLiteral("2026-03-10")), 6);
    // In day columns the dates place the item: Thursday 5 March is column 1.
    ASSERT_EQ(model.FindItem(1)->Position, 1);
    const TPlannerGeometry geo(model, kPlanMetrics);
    const QPointF press(180, geo.TimeToPixel(PlanAt(5, 9, 30), 1));
    const TPlannerDrop later = geo.DragResult(*model.FindItem(1), TPlannerDragKind::Move, press, press + QPointF(360, 50));
    EXPECT_EQ(later.Position, 4);
    EXPECT_EQ(later.Start, PlanAt(8, 10));
    EXPECT_EQ(later.End, PlanAt(8, 11));
    const TPlannerDrop first = geo.DragResult(*model.FindItem(1), TPlannerDragKind::Move, press, press - QPointF(500, 0));
    EXPECT_EQ(first.Start, PlanAt(4, 9));
}

TEST(PlannerModel, LanesOfOverlappingItems) {
    struct Item {
        qint64 Key;
        int StartHour, StartMinute, EndHour, EndMinute;
        int Lane, LaneCount;
    };
    struct Case {
        const char* Name;
        std::vector<Item> Items;
        int MaxOverlap;
    };
    const Case cases[] = {
        {"apart", {{1, 9, 0, 10, 0, 0, 1}, {2, 11, 0, 12, 0, 0, 1}}, 1},
        {"touching ends do not overlap", {{1, 9, 0, 10, 0, 0, 1}, {2, 10, 0, 11, 0, 0, 1}}, 1},
        {"a chain shares its width", {{1, 9, 0, 10, 0, 0, 2}, {2, 9, 30, 10, 30, 1, 2}, {3, 10, 15, 11, 0, 0, 2}}, 2},
        {"three at once", {{3, 9, 0, 10, 0, 2, 3}, {1, 9, 0, 10, 0, 0, 3}, {2, 9, 0, 10, 0, 1, 3}}, 3},
        {"two clusters in a column",
         {{1, 8, 0, 9, 0, 0, 2}, {2, 8, 30, 9, 30, 1, 2}, {3, 14, 0, 15, 0, 0, 1}},
         2},
        {"shorter first at one start", {{1, 9, 0, 11, 0, 1, 2}, {2, 9, 0, 9, 30, 0, 2}, {3, 9, 30, 10, 0, 0, 2}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TPlannerModel model;
        PlanResources(model);
        model.BeginUpdate();
        for (const Item& i : c.Items)
            model.AddItem(PlanItem(i.Key, 1, PlanAt(2, i.StartHour, i.StartMinute), PlanAt(2, i.EndHour, i.EndMinute)));
        model.AddItem(PlanItem(99, 0, PlanAt(2, 9), PlanAt(2, 10)));  // another column stays apart
        model.EndUpdate();
        for (const Item& i : c.Items) {
            SCOPED_TRACE(i.Key);
            EXPECT_EQ(model.Lane(i.Key), i.Lane);
            EXPECT_EQ(model.LaneCount(i.Key), i.LaneCount);
        }
        EXPECT_EQ(model.LaneCount(99), 1);
        EXPECT_EQ(model.MaxOverlap(1), c.MaxOverlap);
        EXPECT_EQ(model.MaxOverlap(0), 1);
        EXPECT_EQ(model.MaxOverlap(2), 0);
        EXPECT_EQ(model.MaxOverlap(), c.MaxOverlap);
    }
}

TEST(PlannerModel, ItemsPastMidnightAndItemsWithoutLength) {
    TPlannerModel week;
    week.BeginUpdate();
    week.SetDays(PlanAt(2, 0), 7);
    week.SetTimeUnit(30);
    week.AddItem(PlanItem(1, 0, PlanAt(3, 22), PlanAt(4, 2)));   // Tuesday night
    week.AddItem(PlanItem(2, 0, PlanAt(4, 9), PlanAt(4, 9)));    // no length
    week.AddItem(PlanItem(3, 0, PlanAt(20, 9), PlanAt(20, 10))); // outside the week
    week.EndUpdate();
    const QList<int> night = week.SegmentsOfItem(1);
    ASSERT_EQ(night.size(), 2);
    EXPECT_EQ(week.Segments()[night[0]].Position, 1);
    EXPECT_EQ(week.Segments()[night[0]].End, PlanAt(4, 0));
    EXPECT_EQ(week.Segments()[night[1]].Position, 2);
    EXPECT_EQ(week.Segments()[night[1]].Start, PlanAt(4, 0));
    ASSERT_EQ(week.SegmentsOfItem(2).size(), 1);
    EXPECT_EQ(week.Segments()[week.SegmentsOfItem(2)[0]].End, PlanAt(4, 9, 30));
    EXPECT_TRUE(week.SegmentsOfItem(3).isEmpty());
    EXPECT_EQ(week.Lane(3), -1);

    // One day of resources cuts it at 24:00.
    TPlannerModel day;
    PlanResources(day);
    day.AddItem(PlanItem(1, 0, PlanAt(2, 22), PlanAt(3, 2)));
    ASSERT_EQ(day.SegmentsOfItem(1).size(), 1);
    EXPECT_EQ(day.Segments()[day.SegmentsOfItem(1)[0]].End, PlanAt(3, 0));
    // A position the model does not have shows nothing.
    day.AddItem(PlanItem(2, 9, PlanAt(2, 9), PlanAt(2, 10)));
    EXPECT_TRUE(day.SegmentsOfItem(2).isEmpty());
}

TEST(PlannerModel, UpdatesLayOutOnceAndKeysStayUnique) {
    TPlannerModel model;
    QSignalSpy changed(&model, &TPlannerModel::Changed);
    model.BeginUpdate();
    model.BeginUpdate();
    PlanResources(model);  // its own nested update
    model.AddItem(PlanItem(5, 0, PlanAt(2, 9), PlanAt(2, 10)));
    model.EndUpdate();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(model.Segments().empty());  // not laid out yet
    model.EndUpdate();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.at(0).at(0).toBool());
    EXPECT_EQ(model.Segments().size(), 1u);

    // The same key replaces; items alone leave the shape.
    model.AddItem(PlanItem(5, 1, PlanAt(2, 11), PlanAt(2, 12)));
    ASSERT_EQ(changed.count(), 2);
    EXPECT_FALSE(changed.at(1).at(0).toBool());
    EXPECT_EQ(model.ItemCount(), 1);
    EXPECT_EQ(model.FindItem(5)->Position, 1);
    EXPECT_EQ(model.FindPosition(QStringLiteral("-9999997")), 2);
    EXPECT_EQ(model.FindPosition(QStringLiteral("404")), -1);
    EXPECT_TRUE(model.RemoveItem(5));
    EXPECT_FALSE(model.RemoveItem(5));
    EXPECT_EQ(model.FindItem(5), nullptr);
    EXPECT_TRUE(model.Segments().empty());
}

TEST(PlannerModel, MonthAxisPlacesTimesInsideTheirColumns) {
    TPlannerModel model;
    model.BeginUpdate();
    model.SetOrientation(TPlannerOrientation::Horizontal);
    model.SetTimeUnit(1440);
    model.SetResources({{QStringLiteral("1_2_3")}, {QStringLiteral("1_2_4")}});
    const QList<TDateTime> months = {TDateTime::FromDate(2026, 1, 1), TDateTime::FromDate(2026, 2, 1),
                                     TDateTime::FromDate(2026, 3, 1)};
    model.SetAxis(months, TDateTime::FromDate(2026, 4, 1), {QStringLiteral("JAN 26"), QStringLiteral("FEV 26"), QStringLiteral("MAR 26")});
    model.AddItem(PlanItem(1, 1, TDateTime::FromDate(2026, 1, 20), TDateTime::FromDate(2026, 2, 15)));
    model.AddItem(PlanItem(2, 1, TDateTime::FromDate(2026, 2, 1), TDateTime::FromDate(2026, 3, 1)));
    model.AddItem(PlanItem(3, 1, TDateTime::FromDate(2026, 2, 10), TDateTime::FromDate(2026, 2, 20)));
    model.AddItem(PlanItem(4, 0, TDateTime::FromDate(2025, 12, 1), TDateTime::EncodeDateTime(2026, 1, 16, 12)));
    model.EndUpdate();
    const TPlannerGeometry geo(model, {100, 50, 48, 6});
    EXPECT_DOUBLE_EQ(geo.ContentSize().width(), 300);
    EXPECT_DOUBLE_EQ(geo.ContentSize().height(), 96);
    EXPECT_DOUBLE_EQ(geo.TimeToPixel(TDateTime::FromDate(2026, 2, 15)), 150);  // half of February
    EXPECT_DOUBLE_EQ(geo.TimeToPixel(TDateTime::FromDate(2026, 3, 1)), 200);
    EXPECT_DOUBLE_EQ(geo.TimeToPixel(TDateTime::FromDate(2027, 1, 1)), 300);
    EXPECT_EQ(geo.PixelToTime(150), TDateTime::FromDate(2026, 2, 15));
    EXPECT_EQ(model.AxisHeader(1), QStringLiteral("FEV 26"));
    // Items before the axis start at its start; three overlap in row 1.
    EXPECT_DOUBLE_EQ(geo.SegmentRect(model.SegmentsOfItem(4)[0]).left(), 0);
    EXPECT_EQ(model.MaxOverlap(1), 3);
    EXPECT_EQ(model.MaxOverlap(0), 1);
    const QRectF third = geo.SegmentRect(model.SegmentsOfItem(3)[0]);
    EXPECT_DOUBLE_EQ(third.height(), 16);  // lanes stack in the 48 px row
    EXPECT_DOUBLE_EQ(third.top(), 48 + 32);
    // Cells are axis columns; drags move in days and change rows.
    const TPlannerCell cell = geo.CellAt(QPointF(120, 60));
    EXPECT_EQ(cell, (TPlannerCell{1, TDateTime::FromDate(2026, 2, 1), TDateTime::FromDate(2026, 3, 1)}));
    const TPlannerItem& moved = *model.FindItem(3);
    const QPointF press = third.center();
    const TPlannerDrop drop = geo.DragResult(moved, TPlannerDragKind::Move, press, press + QPointF(100.0 / 28 * 3, -48));
    EXPECT_EQ(drop, (TPlannerDrop{0, TDateTime::FromDate(2026, 2, 13), TDateTime::FromDate(2026, 2, 23)}));
    const TPlannerDrop late = geo.DragResult(moved, TPlannerDragKind::Move, press, press + QPointF(1000, 0));
    EXPECT_EQ(late.End, TDateTime::FromDate(2026, 4, 1));
}

TEST(PlannerModel, InactiveCellsOutsideTheActiveUnitsOrMarkedByTheHook) {
    TPlannerModel model;
    model.BeginUpdate();
    model.SetDays(PlanAt(2, 0), 7);
    model.SetTimeLine({60, 0, 23, 7, 20});  // active 7:00-20:00
    model.EndUpdate();
    // Tuesday 9:00-12:00 is marked by the caller.
    const TPlannerInactiveHook tuesdayMorning = [](int aPosition, TDateTime aStart) {
        return aPosition == 1 && aStart >= PlanAt(3, 9) && aStart < PlanAt(3, 12);
    };
    const TPlannerInactiveHook never = [](int, TDateTime) { return false; };
    struct Case {
        int Position;
        TDateTime Cell;
        bool Inactive;
    };
    const Case cases[] = {
        {1, PlanAt(3, 8), false}, {1, PlanAt(3, 9), true},   {1, PlanAt(3, 11), true}, {1, PlanAt(3, 12), false},
        {0, PlanAt(2, 9), false}, {1, PlanAt(3, 6), true},   {1, PlanAt(3, 20), true}, {4, PlanAt(6, 19), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Cell.Time().toString().toStdString() + " at " + std::to_string(c.Position));
        EXPECT_EQ(model.IsCellInactive(c.Position, c.Cell, tuesdayMorning), c.Inactive);
        // A hook never unmarks what the time line makes inactive.
        const bool outside = c.Cell.Hour() < 7 || c.Cell.Hour() >= 20;
        EXPECT_EQ(model.IsCellInactive(c.Position, c.Cell, never), outside);
        EXPECT_EQ(model.IsCellInactive(c.Position, c.Cell, {}), outside);
    }
}

TEST(PlannerModel, CellRunsStayInThePressedPosition) {
    TPlannerModel model;
    PlanResources(model, 30);
    const TPlannerGeometry geo(model, kPlanMetrics);
    const QPointF press(130, geo.TimeToPixel(PlanAt(2, 9, 10), 1));
    struct Case {
        const char* Name;
        QPointF To;
        TPlannerCell Run;
    };
    const Case cases[] = {
        {"one cell", press, {1, PlanAt(2, 9), PlanAt(2, 9, 30)}},
        {"down", {130, geo.TimeToPixel(PlanAt(2, 10, 40), 1)}, {1, PlanAt(2, 9), PlanAt(2, 11)}},
        {"up", {130, geo.TimeToPixel(PlanAt(2, 8, 5), 1)}, {1, PlanAt(2, 8), PlanAt(2, 9, 30)}},
        {"into another column", {300, geo.TimeToPixel(PlanAt(2, 9, 50), 1)}, {1, PlanAt(2, 9), PlanAt(2, 10)}},
        {"past the day's end", {130, 99999}, {1, PlanAt(2, 9), PlanAt(3, 0)}},
        {"above the day", {130, -500}, {1, PlanAt(2, 0), PlanAt(2, 9, 30)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(geo.CellRange(press, c.To), c.Run);
    }
    EXPECT_FALSE(geo.CellRange(QPointF(-5, 10), QPointF(10, 10)).IsValid());
}

TEST(PlannerModel, HitTestsFindTheItemOfEachLaneAndItsGrips) {
    TPlannerModel model;
    PlanResources(model, 30);
    model.BeginUpdate();
    model.AddItem(PlanItem(10, 0, PlanAt(2, 9), PlanAt(2, 11)));
    model.AddItem(PlanItem(20, 0, PlanAt(2, 10), PlanAt(2, 12)));
    model.AddItem(PlanItem(30, 1, PlanAt(2, 9), PlanAt(2, 9, 5)));  // too short for grips
    model.EndUpdate();
    const TPlannerGeometry geo(model, kPlanMetrics);
    const double y930 = geo.TimeToPixel(PlanAt(2, 9, 30), 0);
    const double y1030 = geo.TimeToPixel(PlanAt(2, 10, 30), 0);
    struct Case {
        const char* Name;
        QPointF At;
        bool Item;
        qint64 Key;
        TPlannerHitPart Part;
    };
    const Case cases[] = {
        {"left lane", {30, y1030}, true, 10, TPlannerHitPart::Body},
        {"right lane", {90, y1030}, true, 20, TPlannerHitPart::Body},
        {"left lane alone at 9:30", {30, y930}, true, 10, TPlannerHitPart::Body},
        {"right lane empty at 9:30", {90, y930}, false, 0, TPlannerHitPart::None},
        {"top grip", {30, geo.TimeToPixel(PlanAt(2, 9), 0) + 2}, true, 10, TPlannerHitPart::StartGrip},
        {"bottom grip", {90, geo.TimeToPixel(PlanAt(2, 12), 0) - 2}, true, 20, TPlannerHitPart::EndGrip},
        {"short item has no grips", {130, geo.TimeToPixel(PlanAt(2, 9), 0) + 1}, true, 30, TPlannerHitPart::Body},
        {"empty column", {300, y930}, false, 0, TPlannerHitPart::None},
        {"outside", {-10, y930}, false, 0, TPlannerHitPart::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TPlannerHit hit = geo.HitTest(c.At);
        EXPECT_EQ(hit.IsItem(), c.Item);
        if (c.Item) {
            EXPECT_EQ(hit.Key, c.Key);
        }
        EXPECT_EQ(hit.Part, c.Part);
    }
}
