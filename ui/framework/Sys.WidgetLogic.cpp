#include "Sys.WidgetLogic.h"

#include "Sys.FormatSettings.h"
#include "SysMisc.h"
#include "Ui.Style.h"

#include <QHash>

// ---- Search texts ------------------------------------------------------------

QString FoldSearchText(const QString& aText) {
    qsizetype start = 0;
    while (start < aText.size() && aText[start].unicode() < 33) ++start;
    return TSysMisc::RemoveAccent(aText.mid(start).toLower());
}

bool MatchesSearch(const QString& aItemText, const QString& aFoldedFilter) {
    return aFoldedFilter.isEmpty() || TSysMisc::RemoveAccent(aItemText.toLower()).contains(aFoldedFilter);
}

// ---- Time parts ------------------------------------------------------------

TTimeParts TTimeParts::FromSeconds(quint32 aSeconds) {
    const quint32 s = aSeconds % 86400u;
    return TTimeParts{int(s / 3600), int((s % 3600) / 60), int(s % 60)};
}

QString TTimeParts::Text() const { return QString::asprintf("%.2d:%.2d:%.2d", Hours, Minutes, Seconds); }

// ---- Donut segments --------------------------------------------------------

TDonutSegments::TDonutSegments() {
    for (int i = 0; i < Count; ++i) FSegments[size_t(i)].Tag = i + 1;
}

void TDonutSegments::InitChart(bool aEnablePieClick) {
    FHover = aEnablePieClick;
    FRunningAngle = 0;
    FNext = 1;
}

void TDonutSegments::ClearChart() {
    for (TSegment& s : FSegments) {
        if (s.Tag == -1) continue;
        s.Visible = false;
        s.Name.clear();
    }
}

void TDonutSegments::AddPie(double aStartValue, double aEndValue, const QColor& aColor, const QString& aName,
                            double aValue) {
    TSegment* segment = nullptr;
    for (TSegment& s : FSegments)
        if (s.Tag == FNext) segment = &s;
    if (!segment) return;
    const double span = aEndValue - aStartValue;
    const double before = FRunningAngle;
    segment->Name = aName;
    segment->Visible = true;
    segment->StartAngle = before;
    segment->EndAngle = before + span * DegreesPerUnit;
    segment->Hint = TFormatSettings::FormatFloat(QStringLiteral("0.00"), aValue);
    segment->Color = aColor;
    if (segment->EndAngle > 360) {
        segment->EndAngle = 360;
        FRunningAngle = 0;
        ++FNext;
        AddPie(0, span - (360 - before) / DegreesPerUnit, aColor, QString(), 0);
        return;
    }
    FRunningAngle = segment->EndAngle;
    ++FNext;
}

int TDonutSegments::GetPieByName(const QString& aName) const {
    for (int i = 0; i < Count; ++i)
        if (FSegments[size_t(i)].Name == aName) return i;
    return -1;
}

// ---- Colour texts ----------------------------------------------------------

namespace {

// The named colours by value: the first name of each (alphabetical), with
// a capital first letter.
const QHash<QRgb, QString>& namesByColor() {
    static const QHash<QRgb, QString> names = [] {
        QHash<QRgb, QString> out;
        for (const QString& name : QColor::colorNames()) {
            if (name == QLatin1String("transparent")) continue;
            const QRgb rgb = QColor::fromString(name).rgba();
            if (out.contains(rgb)) continue;
            QString shown = name;
            shown[0] = shown[0].toUpper();
            out.insert(rgb, shown);
        }
        return out;
    }();
    return names;
}

}  // namespace

QString TColorText::ArgbText(QRgb aColor) {
    return QLatin1Char('#') + QString::number(quint32(aColor), 16).rightJustified(8, QLatin1Char('0')).toUpper();
}

QString TColorText::ColorToText(QRgb aColor) {
    const auto it = namesByColor().constFind(aColor);
    if (it != namesByColor().cend()) return it.value();
    return ArgbText(aColor);
}

QString TColorText::ColorToText(QRgb aColor, int aMaxLength) {
    const QString text = ColorToText(aColor);
    if (aMaxLength <= 0 || text.size() <= aMaxLength) return text;
    return ArgbText(aColor);
}

std::optional<QRgb> TColorText::TextToColor(const QString& aText) {
    QString text = aText.trimmed();
    if (text.startsWith(QLatin1Char('#'))) text[0] = QLatin1Char('$');
    const QColor color = TAppStyle::ColorOf(text);
    if (!color.isValid()) return std::nullopt;
    return color.rgba();
}

QString TColorText::FormatColorText(const QString& aText, bool aForDisplay) {
    if (!aText.contains(QLatin1Char('#'))) return aText;
    const QString upper = aText.toUpper();
    if (aForDisplay) {
        if (upper.startsWith(QLatin1String("#FF")) || (upper.startsWith(QLatin1String("#00")) && upper.size() == 9))
            return QLatin1Char('#') + aText.mid(3);
        return aText;
    }
    if ((upper.startsWith(QLatin1String("#FF")) && upper.size() == 7) || !upper.startsWith(QLatin1String("#FF")))
        return QStringLiteral("#FF") + aText.mid(1);
    return aText;
}

// ---- Option bar ------------------------------------------------------------

TMode TMenuOptionsLayout::StoredMode(TMode aRequested, const TOptions& aOptions) {
    if (aRequested == TMode::ReadOnly || aOptions.AllowWizardMode) return aRequested;
    return TMode::Normal;
}

TMenuOptionsLayout::TLayout TMenuOptionsLayout::ChangeModeAndState(TMenuState aState, TMode aRequested,
                                                                   int aPosition, int aMaxPosition,
                                                                   const TOptions& aOptions,
                                                                   const std::array<bool, ButtonCount>& aEnabled) {
    TLayout out;
    out.StoredMode = StoredMode(aRequested, aOptions);
    out.Enabled = aEnabled;
    auto show = [&out](TButton aButton) { out.Widths[aButton] = ButtonWidth; };
    auto hide = [&out](TButton aButton) { out.Widths[aButton] = 0; };
    switch (aRequested) {
    case TMode::Normal:
        switch (aState) {
        case TMenuState::Empty: break;
        case TMenuState::New:
        case TMenuState::Unchanged:
        case TMenuState::Modified:
            if (aOptions.ShowCancel) show(Cancel);
            show(Save);
            break;
        case TMenuState::Delete: show(Delete); break;
        }
        break;
    case TMode::Wizard:
        show(Back);
        show(Next);
        show(Save);
        if (aPosition == aMaxPosition) {
            out.Enabled[Save] = true;
            out.Enabled[Next] = false;
            out.Enabled[Back] = true;
            if (aOptions.HideDisableButton) hide(Next);
        } else if (aPosition == 0) {
            out.Enabled[Save] = false;
            out.Enabled[Next] = true;
            out.Enabled[Back] = false;
            if (aOptions.HideDisableButton) {
                hide(Save);
                hide(Back);
            }
        } else {
            out.Enabled[Save] = false;
            out.Enabled[Next] = true;
            out.Enabled[Back] = true;
            if (aOptions.HideDisableButton) hide(Save);
        }
        break;
    case TMode::ReadOnly: show(Close); break;
    }
    return out;
}

TMenuOptionsLayout::TLayout TMenuOptionsLayout::ChangeMode(TMenuState aState, TMode aRequested, int aPosition,
                                                           int aMaxPosition, const TOptions& aOptions,
                                                           const std::array<bool, ButtonCount>& aEnabled) {
    TLayout out;
    out.StoredMode = StoredMode(aRequested, aOptions);
    out.Enabled = aEnabled;
    auto show = [&out](TButton aButton) { out.Widths[aButton] = ButtonWidth; };
    switch (aRequested) {
    case TMode::Wizard:
        show(Cancel);
        show(Back);
        show(aPosition == aMaxPosition ? Save : Next);
        break;
    case TMode::ReadOnly: show(Close); break;
    case TMode::Normal:
        if (aState == TMenuState::Delete) {
            show(Cancel);
            show(Delete);
        } else if (aState != TMenuState::Empty) {
            show(Cancel);
            show(Save);
        }
        break;
    }
    return out;
}

// ---- Step bars ---------------------------------------------------------------

std::vector<TNavigationSteps::TStep> TNavigationSteps::Steps(const QList<TTabInfo>& aTabs) {
    std::vector<TStep> out;
    int visible = 0;
    for (const TTabInfo& t : aTabs) visible += t.Visible ? 1 : 0;
    int p = 0;
    for (int i = 0; i < aTabs.size(); ++i) {
        const TTabInfo& t = aTabs[i];
        if (!t.Visible) continue;
        TStep s;
        s.Position = p;
        s.TabIndex = i;
        s.Title = t.Title;
        s.Number = QString::number(p + 1);
        s.IsFirst = p == 0;
        s.IsLast = p == visible - 1;
        s.Enabled = t.Enabled;
        s.StatusIndex = t.Tag;
        s.Active = t.Active;
        out.push_back(s);
        ++p;
    }
    return out;
}

std::vector<TNavigationSteps::TStep> TNavigationSteps::StepsV2(const QList<TTabInfo>& aTabs) {
    // Numbered by tab index, but first and last among the visible steps, so
    // that a hidden first or last tab leaves no dangling line.
    std::vector<TStep> out = Steps(aTabs);
    for (TStep& s : out) {
        s.Position = s.TabIndex;
        s.Number = QString::number(s.TabIndex + 1);
        s.StatusIndex = -1;
    }
    return out;
}

TNavigationSteps::TStatusLook TNavigationSteps::StatusLook(TNavigationItemStatus aStatus, bool aSelected,
                                                           int aPosition) {
    TStatusLook look;
    const QString number = QString::number(aPosition + 1);
    if (aSelected) {
        look.Picture = 0;
        look.Color = 0xFF1D1C1D;
        look.NumberColor = 0xFFFFFFFF;
        look.Number = number;
        return look;
    }
    switch (aStatus) {
    case TNavigationItemStatus::nisIncompleted:
        look = {1, 0xFFD3D4D9, 0xFFD3D4D9, number};
        break;
    case TNavigationItemStatus::nisCompleted: look = {2, 0xFF00BAAD, 0xFF00BAAD, QString()}; break;
    case TNavigationItemStatus::nisCompletedWithWarning: look = {3, 0xFFFFC300, 0xFFFFC300, QString()}; break;
    case TNavigationItemStatus::nisCanceled: look = {4, 0xFFC70039, 0xFFC70039, QString()}; break;
    }
    return look;
}
