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
// Times are wall-clock; a figure named "processor" is the process's own
// processor time (on a busy machine the wall clock also counts other
// programs). The week and the months are the median and worst of seven new
// views (five at least), the first view of the process apart (cold); the
// blocks and bars are counted, the dragged block must land on another day;
// a miss or a figure over its goal exits non-zero.
//   QT_QPA_PLATFORM=offscreen bench_planner [runs]

#include "Bench.h"
#include "Planner.View.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <ctime>

namespace {

constexpr int kBenchBlocks = 5000;
const QSize kBenchScreen(1366, 768);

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

// 5,000 blocks in a week: fill, layout and first paint; counts the blocks.
double BenchWeekOnce(Bench::TReport& aReport, QImage& aCanvas) {
    TPlannerModel model;
    TPlannerView view;
    SetUpWeekView(view);
    QElapsedTimer timer;
    timer.start();
    view.SetModel(&model);
    FillWeek(model);
    view.ScrollToTime(TDateTime::EncodeDateTime(2026, 3, 2, 9));
    BenchPaint(view, aCanvas);
    const double ms = Bench::Ms(timer);
    aReport.Count(QStringLiteral("week: blocks in the model"), kBenchBlocks, model.ItemCount());
    return ms;
}

// One block carried across the week, Monday morning to Sunday evening.
void BenchDrag(Bench::TReport& aReport, QImage& aCanvas, const QString& aFrames, const QString& aCpu, const QString& aWhole) {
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
        aReport.Add(aFrames, Bench::Ms(timer));
        aReport.Add(aCpu, BenchCpuMs() - cpu);
    }
    aReport.Check(counter.Paints > 0, QStringLiteral("drag: the moves painted"));
    aReport.Note(QStringLiteral("  (the drag painted %1 times in 240 moves)").arg(counter.Paints));
    // For comparison: the whole viewport painted with the ghost on it.
    for (int i = 0; i < 20; ++i) aReport.Time(aWhole, [&] { BenchPaint(view, aCanvas); });
    QMouseEvent release(QEvent::MouseButtonRelease, to, port->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(port, &release);
    const TPlannerItem* moved = model.FindItem(mine.Key);
    aReport.Check(moved && moved->Start.Date() != kBenchMonday.Date(), QStringLiteral("drag: the block dropped on another day"));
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

double BenchMonthsOnce(Bench::TReport& aReport, QImage& aCanvas, const QString& aSteps, const QString& aCpu) {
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
    const double first = Bench::Ms(timer);
    aReport.Count(QStringLiteral("months: bars in the model"), kBenchBlocks, model.ItemCount());
    if (!aSteps.isEmpty()) {
        // Each step paints the whole viewport (more than the screen does:
        // it moves the body as a picture and paints the uncovered strip).
        // Sideways a column at a time, then down a page at a time.
        for (int i = 0; i < 25; ++i) {
            QElapsedTimer step;
            step.start();
            const double cpu = BenchCpuMs();
            view.ScrollByColumns(1);
            BenchPaint(view, aCanvas);
            aReport.Add(aSteps, Bench::Ms(step));
            aReport.Add(aCpu, BenchCpuMs() - cpu);
        }
        for (int i = 0; i < 20; ++i) {
            QElapsedTimer step;
            step.start();
            const double cpu = BenchCpuMs();
            view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
            BenchPaint(view, aCanvas);
            aReport.Add(aSteps, Bench::Ms(step));
            aReport.Add(aCpu, BenchCpuMs() - cpu);
        }
    }
    return first;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int runs = std::max(Bench::Runs(), argc > 1 ? atoi(argv[1]) : 7);
    QImage canvas(kBenchScreen, QImage::Format_ARGB32_Premultiplied);
    Bench::TReport report(QStringLiteral("planner, offscreen at 1366 x 768, %1 runs").arg(runs));
    const QString week = QStringLiteral("week, 5000 blocks at 15 min: fill + layout + first paint");
    const QString frames = QStringLiteral("drag across the week, 240 moves: a frame");
    const QString framesCpu = QStringLiteral("drag across the week, 240 moves: a frame's processor time");
    const QString whole = QStringLiteral("drag: a whole-viewport paint with the ghost on it");
    const QString months = QStringLiteral("months, 300 rows x 36 months, 5000 bars: fill + first paint");
    const QString steps = QStringLiteral("months: a scroll step (25 columns, 20 pages)");
    const QString stepsCpu = QStringLiteral("months: a scroll step's processor time");
    report.Goal(week, 100);
    report.Goal(frames, 16, Bench::TOn::Centile95);
    report.Declare(framesCpu);
    report.Declare(whole);
    report.Goal(months, 100);
    report.Goal(steps, 16, Bench::TOn::Centile95);
    report.Declare(stepsCpu);

    report.Note(QStringLiteral("  the first week of the process (cold fonts and caches): %1 ms").arg(BenchWeekOnce(report, canvas), 0, 'f', 1));
    for (int r = 0; r < runs; ++r) report.Add(week, BenchWeekOnce(report, canvas));
    BenchDrag(report, canvas, frames, framesCpu, whole);
    report.Note(QStringLiteral("  the first months of the process (cold): %1 ms").arg(BenchMonthsOnce(report, canvas, QString(), QString()), 0, 'f', 1));
    for (int r = 0; r < runs; ++r) report.Add(months, BenchMonthsOnce(report, canvas, r == 0 ? steps : QString(), stepsCpu));
    return report.Finish() ? 0 : 1;
}
