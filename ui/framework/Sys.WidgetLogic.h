#pragma once
// The rules of the small widgets, apart from their widgets so that they are
// tested as tables: the time edit's split of a duration, the donut chart's
// segments, colour texts, the option bar's layouts and the step bars' steps.

#include "Enum.Helper.Client.h"

#include <QColor>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// Search texts as the type-ahead compares them: without leading blanks and
// control characters, lower case, without accents.
QString FoldSearchText(const QString& aText);
// The item passes the filter (already folded): an empty filter passes all.
bool MatchesSearch(const QString& aItemText, const QString& aFoldedFilter);

// A duration of at most one day as hours, minutes and seconds.
struct TTimeParts {
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
    // aSeconds modulo one day.
    static TTimeParts FromSeconds(quint32 aSeconds);
    double ToSeconds() const { return Hours * 3600.0 + Minutes * 60.0 + Seconds; }
    // "hh:nn:ss".
    QString Text() const;
};

// The ring of the donut chart: up to ten segments, each a range of a 0 to
// 100 scale drawn as an arc (3.6 degrees a unit) from where the previous one
// ended. A range that passes the full circle is cut there and its remainder
// starts again at 0 in the next segment.
class TDonutSegments {
public:
    static constexpr int Count = 10;
    static constexpr double DegreesPerUnit = 3.6;

    struct TSegment {
        int Tag = 0;  // 1 to 10
        bool Visible = false;
        QString Name;
        double StartAngle = 0;
        double EndAngle = 0;
        QColor Color;
        QString Hint;  // the value with two decimals
    };

    TDonutSegments();
    // Scale, running angle 0, next segment 1; the segments stay as they are.
    void InitChart(bool aEnablePieClick);
    // Every segment hidden and nameless; running angle and next segment stay.
    void ClearChart();
    void AddPie(double aStartValue, double aEndValue, const QColor& aColor, const QString& aName, double aValue);
    // -1 when no segment has the name.
    int GetPieByName(const QString& aName) const;

    const TSegment& Segment(int aIndex) const { return FSegments[size_t(aIndex)]; }
    double RunningAngle() const { return FRunningAngle; }
    int NextSegment() const { return FNext; }
    bool HoverEnabled() const { return FHover; }

private:
    std::array<TSegment, Count> FSegments;
    double FRunningAngle = 0;
    int FNext = 1;
    bool FHover = false;
};

// Colour texts: a name for the named colours ("Red", "Dodgerblue") and
// otherwise "#AARRGGBB"; read back from a name (with or without "cla"),
// "#AARRGGBB" or "$AARRGGBB" (fewer digits leave the alpha 0).
class TColorText {
public:
    static QString ColorToText(QRgb aColor);
    // Always "#AARRGGBB", upper case (never a name).
    static QString ArgbText(QRgb aColor);
    // For a column of aMaxLength characters: a name longer than the column
    // is written as "#AARRGGBB" instead (0 or less: no limit).
    static QString ColorToText(QRgb aColor, int aMaxLength);
    static std::optional<QRgb> TextToColor(const QString& aText);
    // The colour picker's edit: for display, an opaque "#FFRRGGBB" shows as
    // "#RRGGBB" (and a nine-character "#00RRGGBB" loses its pair too); for
    // parsing, "#RRGGBB" (or any code not starting "#FF") gets "#FF" in
    // front. Texts without "#" pass unchanged.
    static QString FormatColorText(const QString& aText, bool aForDisplay);
};

// The option bar at the foot of the record editors.
enum class TMenuState { Empty, New, Unchanged, Modified, Delete };
enum class TMode { Normal, Wizard, ReadOnly };

class TMenuOptionsLayout {
public:
    enum TButton { Back, Next, New, Delete, Close, Cancel, Save, ButtonCount };
    static constexpr int ButtonWidth = 128;

    struct TOptions {
        bool AllowWizardMode = true;
        bool ShowCancel = false;
        bool HideDisableButton = false;
    };
    struct TLayout {
        TMode StoredMode = TMode::Normal;
        std::array<int, ButtonCount> Widths{};
        std::array<bool, ButtonCount> Enabled{true, true, true, true, true, true, true};
        bool Shown(TButton aButton) const { return Widths[aButton] > 0; }
    };
    // The stored mode follows a request for ReadOnly, or for Wizard when it
    // is allowed; otherwise it is Normal.
    static TMode StoredMode(TMode aRequested, const TOptions& aOptions);
    // The layout of a state and a requested mode (buttons laid out for the
    // request even when it is not stored). aEnabled: the flags so far, which
    // only the wizard layout changes.
    static TLayout ChangeModeAndState(TMenuState aState, TMode aRequested, int aPosition, int aMaxPosition,
                                      const TOptions& aOptions, const std::array<bool, ButtonCount>& aEnabled);
    // The other layout of the bar (enabled flags untouched).
    static TLayout ChangeMode(TMenuState aState, TMode aRequested, int aPosition, int aMaxPosition,
                              const TOptions& aOptions, const std::array<bool, ButtonCount>& aEnabled);
};

// The steps of a step bar made from the tabs of a tab control.
struct TTabInfo {
    QString Title;
    bool Visible = true;
    bool Enabled = true;
    int Tag = 0;
    bool Active = false;
};

class TNavigationSteps {
public:
    struct TStep {
        int Position = 0;  // the step's place (first bar) or its tab index (second bar)
        int TabIndex = 0;
        QString Title;
        QString Number;
        bool IsFirst = false;
        bool IsLast = false;
        bool Enabled = true;
        int StatusIndex = -1;  // first bar: the status picture, -1 for none
        bool Active = false;
    };
    // First bar: steps numbered 1, 2, 3 among the visible tabs.
    static std::vector<TStep> Steps(const QList<TTabInfo>& aTabs);
    // Second bar: steps numbered by their tab index.
    static std::vector<TStep> StepsV2(const QList<TTabInfo>& aTabs);

    // How a step of the second bar looks.
    struct TStatusLook {
        int Picture = 1;
        QRgb Color = 0;
        QRgb NumberColor = 0;
        QString Number;
    };
    static TStatusLook StatusLook(TNavigationItemStatus aStatus, bool aSelected, int aPosition);
};
