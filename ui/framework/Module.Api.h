#pragma once
// The entry tables of the program's modules: the parts that need a large
// library (spreadsheets, QR codes, printing, the PDF view, the camera, the
// charts) are built as modules of their own, loaded the first time they are
// used (TModuleLoader), so that the program's start never maps those
// libraries. A module holds only thin wrappers over its library and Qt: this
// header is the whole seam, Qt types only, no class of ours with state.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class QChartView;
class QObject;
class QPdfDocument;
class QPdfView;
class QWidget;

// Raised in the table's Version when a table changes: a module of another
// build is refused, not called.
constexpr int VantorModuleVersion = 2;

// Spreadsheets (libxlsxwriter).
struct TXlsxModule {
    static constexpr const char* Name = "xlsx";
    int Version;
    // The rows in one sheet of a new workbook (TSheetNumber and doubles as
    // numbers, the first with their number format; anything else as text,
    // empty cells left out); empty when written, else why not.
    QString (*Write)(const QString& aFileName, const QString& aSheetName, const QList<QVariantList>& aRows);
};

// QR codes (libqrencode).
struct TQrCodeModule {
    static constexpr const char* Name = "qrcode";
    int Version;
    // The modules of the code of aData at level M, dark true, row by row;
    // 0 when it cannot be encoded.
    int (*Encode)(const QByteArray& aData, QByteArray* aDark);
};

// Printing: raw jobs to a printer of the print service (CUPS) and documents
// through Qt's printer and its dialog.
struct TPrintModule {
    static constexpr const char* Name = "print";
    int Version;
    // The destination of that name ("Default": the default one) into
    // aResolved; false when the service has none.
    bool (*RawFind)(const QString& aPrinter, QString* aResolved);
    // A raw job; its id, 0 (and aError) when it could not start.
    int (*RawStart)(const QString& aPrinter, const QString& aTitle, QString* aError);
    bool (*RawWrite)(const QByteArray& aBytes, QString* aError);
    bool (*RawFinish)(const QString& aPrinter, QString* aError);
    void (*RawCancel)(const QString& aPrinter, int aJob);
    // An HTML document on A4 (or A5), through the print dialog first when
    // aAskPrinter; false when cancelled in the dialog.
    bool (*PrintHtml)(QWidget* aParent, const QString& aHtml, bool aA5, bool aAskPrinter);
};

// The PDF view (Qt Pdf).
struct TPdfModule {
    static constexpr const char* Name = "pdf";
    int Version;
    // A multi-page view fitted to its width, child of aParent, with its own
    // document (a child of the view); the view as a widget.
    QWidget* (*CreateView)(QWidget* aParent, QPdfView** aView, QPdfDocument** aDocument);
    // False when the file is not a readable PDF.
    bool (*Load)(QPdfDocument* aDocument, const QString& aPath);
    void (*Close)(QPdfDocument* aDocument);
};

// The computer's default camera (Qt Multimedia).
class iCameraDevice {
public:
    virtual ~iCameraDevice() = default;
    virtual bool Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
    // 0 largest format, 1 the middle one, 2 the smallest, -1 the camera's own.
    virtual void SetFormat(int aSize) = 0;
};
struct TCameraModule {
    static constexpr const char* Name = "camera";
    int Version;
    // The frames go to aOnFrame, on any thread.
    iCameraDevice* (*Create)(std::function<void(const QImage&)> aOnFrame);
};

// Line charts with a category axis below and a value axis on the left (Qt Charts).
struct TChartSeriesPlot {
    QColor Color;
    QList<QPointF> Points;
    QList<QColor> PointColors;  // one a point
    bool Visible = true;        // a hidden series keeps its points
};
struct TChartPlot {
    QStringList XLabels;  // at x = 0, 1, ...; already thinned, unique
    QList<int> XLabelAt;  // the x of each label
    double XMin = 0, XMax = 1;
    double YMin = 0, YMax = 1, TickAnchor = 0, TickInterval = 1;
    QString YLabelFormat;
    std::vector<TChartSeriesPlot> Series;
};
class iLineChart {
public:
    virtual ~iLineChart() = default;
    virtual QWidget* Widget() const = 0;
    virtual QChartView* View() const = 0;
    // Drops every point; the marks' labels stay on.
    virtual void Clear() = 0;
    virtual void SetLegendVisible(bool aVisible) = 0;
    virtual void SetSeriesColors(const QList<QColor>& aColors) = 0;
    // Axes, background, frame and grid; the legend's texts in their series' colours.
    virtual void Style(const QColor& aAxisLabels, const QColor& aAxisLine, const QColor& aBackground,
                       const QColor& aFrame, int aFrameWidth, const QColor& aGrid) = 0;
    virtual void Fill(const TChartPlot& aPlot) = 0;
};
// Bar charts: vertical or horizontal bars over categories, side by side
// or stacked, with a value axis whose labels the caller writes.
struct TBarSeriesPlot {
    QString Name;
    QList<double> Values;  // one a category
    QColor Color;
    // One a bar (a chart of one series only): each bar in its own colour.
    QList<QColor> BarColors;
};
struct TBarPlot {
    QStringList Categories;
    std::vector<TBarSeriesPlot> Series;
    bool Horizontal = false;
    bool Stacked = false;
    bool ValueLabels = false;  // each bar's value at its end
    QString ValueLabelFormat = QStringLiteral("@value");
    double ValueMin = 0, ValueMax = 1;
    QList<QPair<QString, double>> ValueTicks;  // label and value of each grid line
    bool BoldCategories = true;
};
class iBarChart {
public:
    virtual ~iBarChart() = default;
    virtual QWidget* Widget() const = 0;
    virtual QChartView* View() const = 0;
    virtual void Fill(const TBarPlot& aPlot) = 0;
    // What the last Fill drew, read back from the chart's own series.
    virtual TBarPlot Drawn() const = 0;
    virtual void Style(const QColor& aLabels, const QColor& aGrid, const QColor& aBackground) = 0;
    // The middle of a bar's far end in the view's coordinates.
    virtual QPointF BarEnd(int aSeries, int aCategory) const = 0;
    // The mouse over a bar (series, category, entered) and a click on one.
    virtual void OnHovered(std::function<void(int, int, bool)> aHovered) = 0;
    virtual void OnClicked(std::function<void(int, int)> aClicked) = 0;
};

struct TChartsModule {
    static constexpr const char* Name = "charts";
    int Version;
    // A chart named aName in a view of aHeight pixels, child of aParent,
    // with one line series per (name, legend text); owned by the view.
    iLineChart* (*Create)(QWidget* aParent, const QString& aName, const QList<QPair<QString, QString>>& aSeries,
                          int aHeight);
    // A bar chart named aName, child of aParent, owned by its view; no
    // legend, no animation.
    iBarChart* (*CreateBar)(QWidget* aParent, const QString& aName);
};
