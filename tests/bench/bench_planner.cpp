// The planner with many blocks, offscreen at 1366 x 768 (run by
// bench/planner-bench.sh on a release build; prints its figures in ms):
//   week:   5,000 blocks in a week at 15 minutes, filled, laid out and first
//           painted (goal: within 100 ms);
//   drag:   one block dragged across that week, 240 moves, each move's event
//           and the repaint the event loop then makes (goal: 95th centile
//           within 16 ms);
//   months: 300 rows x 36 months with 5,000 bars, filled and first painted
//           (goal: within 100 ms), then each scroll step and a paint of the
//           whole viewport (goal: within 16 ms).
// Times are wall-clock; where a figure has "processor" beside it, that is
// the process's own processor time (on a busy machine the wall clock also
// counts other programs).
//   QT_QPA_PLATFORM=offscreen bench_planner [runs]

#include "Planner.View.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <vector>

namespace {

constexpr int kBenchBlocks = 5000;
const QSize kBenchScreen(1366, 768);

double BenchMs(const QElapsedTimer& aTimer) { return double(aTimer.nsecsElapsed()) / 1e6; }

// The process's processor time: on a busy machine the wall clock also counts
// the time other programs had the processor.
double BenchCpuMs() { return double(std::clock()) * 1000.0 / CLOCKS_PER_SEC; }

// A small fixed random sequence: the same blocks every run.
struct TBenchRandom {
    quint32 State = 12345;
    int Next(int aBelow) {
        State = State * 1664525u + 1013904223u;
        return int((State >> 8) % quint32(aBelow));
    }
};

// Paints all the viewport shows into a picture (a first paint).
void BenchPaint(TPlannerView& aView, QImage& aInto) {
    QPainter p(&aInto);
    aView.viewport()->render(&p);
}

// Counts the paints the event loop makes (what changed, as on a screen).
class TBenchPaintCounter : public QObject {
public:
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* aEvent) override {
        if (aEvent->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

struct TBenchFigures {
    std::vector<double> Values;
    void Add(double aMs) { Values.push_back(aMs); }
    double Centile(double aP) {
        std::sort(Values.begin(), Values.end());
        if (Values.empty()) return 0;
        const std::size_t at = std::min(Values.size() - 1, std::size_t(aP / 100.0 * double(Values.size() - 1) + 0.5));
        return Values[at];
    }
    double Worst() { return Values.empty() ? 0 : *std::max_element(Values.begin(), Values.end()); }
};

TPlannerItem BenchBlock(qint64 aKey, TDateTime aStart, int aMinutes, int aShade) {
    static const QColor colours[] = {QColor(0x2E, 0x86, 0xDE), QColor(0x10, 0xAC, 0x84), QColor(0xEE, 0x52, 0x53),
                                     QColor(0xFF, 0x9F, 0x43), QColor(0x8E, 0x44, 0xAD)};
    TPlannerItem item;
    item.Key = aKey;
    item.Start = aStart;
    item.End = aStart.AddMinutes(aMinutes);
    item.Title = QStringLiteral("C%1 - Cliente %1").arg(1000 + aKey);
    item.Text = QStringLiteral("Estúdio %1").arg(aKey % 4 + 1);
    item.Fill = colours[aShade % 5];
    item.TitleColors.Normal = Qt::white;
    item.TextColors.Normal = Qt::white;
    if (aKey % 3 == 0) {
        item.LeftMark = {8, 4, pcTopLeft | pcBottomLeft, colours[(aShade + 1) % 5]};
        item.Fill.setAlpha(0x80);
    }
    return item;
}

const TDateTime kBenchMonday = TDateTime::EncodeDateTime(2026, 3, 2);

void FillWeek(TPlannerModel& aModel) {
    TBenchRandom random;
    aModel.BeginUpdate();
    aModel.SetDays(kBenchMonday, 7);
    aModel.SetTimeUnit(15);
    aModel.ClearItems();
    for (int i = 0; i < kBenchBlocks; ++i) {
        const TDateTime start = kBenchMonday.AddDays(random.Next(7)).AddMinutes(15 * (24 + random.Next(64)));
        aModel.AddItem(BenchBlock(i + 1, start, 15 * (1 + random.Next(8)), random.Next(5)));
    }
    aModel.EndUpdate();
}

void SetUpWeekView(TPlannerView& aView) {
    aView.SetStretchColumns(true);
    aView.SetUnitSize(35);
    aView.resize(kBenchScreen);
    aView.show();
    QApplication::processEvents();
}

// 5,000 blocks in a week: fill, layout and first paint.
double BenchWeekOnce(QImage& aCanvas) {
    TPlannerModel model;
    TPlannerView view;
    SetUpWeekView(view);
    QElapsedTimer timer;
    timer.start();
    view.SetModel(&model);
    FillWeek(model);
    view.ScrollToTime(TDateTime::EncodeDateTime(2026, 3, 2, 9));
    BenchPaint(view, aCanvas);
    return BenchMs(timer);
}

// One block carried across the week, Monday morning to Sunday evening.
void BenchDrag(QImage& aCanvas, TBenchFigures& aFrames, TBenchFigures& aCpu) {
    TPlannerModel model;
    TPlannerView view;
    SetUpWeekView(view);
    view.SetModel(&model);
    FillWeek(model);
    TPlannerItem mine = BenchBlock(999999, kBenchMonday.AddHours(3), 60, 0);
    model.AddItem(mine);  // alone at 3:00, easy to pick
    view.ScrollToTime(kBenchMonday.AddHours(2));
    BenchPaint(view, aCanvas);
    QWidget* port = view.viewport();
    const QPointF from = view.ItemRect(mine.Key).center();
    const QPointF to = view.PointOf(6, kBenchMonday.AddDays(6).AddHours(5));
    QMouseEvent press(QEvent::MouseButtonPress, from, port->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(port, &press);
    TBenchPaintCounter counter;
    port->installEventFilter(&counter);
    QApplication::processEvents();
    counter.Paints = 0;
    // Every move lands on another cell: a column further, a quarter later.
    for (int i = 1; i <= 240; ++i) {
        const int day = i % 7;
        const QPointF at = view.PointOf(day, kBenchMonday.AddDays(day).AddMinutes(150 + 15 * ((i * 7) % 16)));
        QElapsedTimer timer;
        timer.start();
        const double cpu = BenchCpuMs();
        QMouseEvent move(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(port, &move);
        QApplication::processEvents();  // the repaint of what changed
        aFrames.Add(BenchMs(timer));
        aCpu.Add(BenchCpuMs() - cpu);
    }
    std::printf("  (the drag painted %d times in 240 moves)\n", counter.Paints);
    // For comparison: the whole viewport painted with the ghost on it.
    TBenchFigures whole;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer timer;
        timer.start();
        BenchPaint(view, aCanvas);
        whole.Add(BenchMs(timer));
    }
    std::printf("  (a whole-viewport paint during the drag: median %.2f ms)\n", whole.Centile(50));
    QMouseEvent release(QEvent::MouseButtonRelease, to, port->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(port, &release);
    if (model.FindItem(mine.Key)->Start.Date() == kBenchMonday.Date())
        std::fprintf(stderr, "the dragged block did not move\n");
}

void FillMonths(TPlannerModel& aModel) {
    TBenchRandom random;
    aModel.BeginUpdate();
    aModel.SetOrientation(TPlannerOrientation::Horizontal);
    aModel.SetTimeUnit(1440);
    QList<TDateTime> months;
    QStringList headers;
    for (int m = 0; m < 36; ++m) {
        const QDate first = QDate(2025, 1, 1).addMonths(m);
        months << TDateTime::FromDate(first);
        headers << first.toString(QStringLiteral("MMM yy")).toUpper();
    }
    aModel.SetAxis(months, TDateTime::FromDate(2028, 1, 1), headers);
    QList<TPlannerPosition> rows;
    for (int r = 0; r < 300; ++r)
        rows.append(TPlannerPosition(QStringLiteral("%1_9_%2").arg(r).arg(r + 100),
                                     QStringLiteral("<b>Plano %1</b><br><font color=\"#8A8C93\">Início: 01-01-2025</font>").arg(r)));
    aModel.SetResources(rows);
    aModel.ClearItems();
    for (int i = 0; i < kBenchBlocks; ++i) {
        const TDateTime start = months[random.Next(36)].AddDays(random.Next(20));
        TPlannerItem bar = BenchBlock(i + 1, start, 1440 * (7 + random.Next(40)), random.Next(5));
        bar.Position = random.Next(300);
        aModel.AddItem(bar);
    }
    aModel.EndUpdate();
}

double BenchMonthsOnce(QImage& aCanvas, TBenchFigures* aSteps, TBenchFigures* aCpu) {
    TPlannerModel model;
    TPlannerView view;
    view.SetColumnWidth(140);
    view.SetRowHeaderWidth(260);
    view.resize(kBenchScreen);
    view.show();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    view.SetModel(&model);
    FillMonths(model);
    view.SetRowHeight(qMax(48, 18 * model.MaxOverlap()));
    BenchPaint(view, aCanvas);
    const double first = BenchMs(timer);
    if (aSteps) {
        // Each step paints the whole viewport (more than the screen does:
        // it moves the body as a picture and paints the uncovered strip).
        // Sideways a column at a time, then down a page at a time.
        for (int i = 0; i < 25; ++i) {
            QElapsedTimer step;
            step.start();
            const double cpu = BenchCpuMs();
            view.ScrollByColumns(1);
            BenchPaint(view, aCanvas);
            aSteps->Add(BenchMs(step));
            aCpu->Add(BenchCpuMs() - cpu);
        }
        for (int i = 0; i < 20; ++i) {
            QElapsedTimer step;
            step.start();
            const double cpu = BenchCpuMs();
            view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
            BenchPaint(view, aCanvas);
            aSteps->Add(BenchMs(step));
            aCpu->Add(BenchCpuMs() - cpu);
        }
    }
    return first;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 7;
    QImage canvas(kBenchScreen, QImage::Format_ARGB32_Premultiplied);

    TBenchFigures week;
    BenchWeekOnce(canvas);  // warm: fonts, caches
    for (int r = 0; r < runs; ++r) week.Add(BenchWeekOnce(canvas));
    std::printf("week, 5000 blocks at 15 min, fill + layout + first paint: median %.1f ms, worst %.1f ms (%d runs)\n",
                week.Centile(50), week.Worst(), runs);

    TBenchFigures frames;
    TBenchFigures framesCpu;
    BenchDrag(canvas, frames, framesCpu);
    std::printf("drag across the week, 240 moves: 95th centile %.2f ms (processor %.2f ms), median %.2f ms, worst %.2f "
                "ms a frame\n",
                frames.Centile(95), framesCpu.Centile(95), frames.Centile(50), frames.Worst());

    TBenchFigures months;
    TBenchFigures steps;
    TBenchFigures stepsCpu;
    BenchMonthsOnce(canvas, nullptr, nullptr);
    for (int r = 0; r < runs; ++r) months.Add(BenchMonthsOnce(canvas, r == 0 ? &steps : nullptr, &stepsCpu));
    std::printf("months, 300 rows x 36 months, 5000 bars, fill + first paint: median %.1f ms, worst %.1f ms (%d runs)\n",
                months.Centile(50), months.Worst(), runs);
    std::printf("months, scroll steps (25 columns, 20 pages): 95th centile %.2f ms (processor %.2f ms), worst %.2f ms a "
                "step\n",
                steps.Centile(95), stepsCpu.Centile(95), steps.Worst());
    return 0;
}
