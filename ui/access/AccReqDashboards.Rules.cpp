#include "AccReqDashboards.Rules.h"

#include "DB.Schema.Views.h"
#include "EnumHelper.h"
#include "Sys.VarSettingsVantor.h"

#include <QHash>

namespace AccReqDashboards {

namespace {

constexpr qint64 kHourMs = 3600000;

TDateTime LastInstant(const TDateTime& aDay) { return aDay.DatePart().AddDays(1).AddMs(-1); }

}  // namespace

QString TabPeriodRefusal(const TDateTime& aStart, const TDateTime& aEnd) {
    if (aEnd.DayIndex() - aStart.DayIndex() >= 32) return MonthTooLong;
    if (aEnd.DatePart() < aStart.DatePart()) return EndBeforeStart;
    return QString();
}

QString ListPeriodRefusal(const TDateTime& aBegin, const TDateTime& aEnd) {
    return aEnd.DatePart() < aBegin.DatePart() ? BadDates : QString();
}

QString RangeRefusal(int aFrom, int aTo) { return aTo != 0 && aFrom > aTo ? BadRange : QString(); }

const QList<TTile>& PlacedTiles() {
    static const QList<TTile> tiles{TTile::fraraAbsent7Days,       TTile::fraraAbsent14Days,  TTile::fraraAbsentBlock,
                                    TTile::fraraAbsentTopEnteries, TTile::fraraWeeklyAverage, TTile::fraraAnalysisEnteriesStaff};
    return tiles;
}

TTileLook LookOf(TTile aTile) {
    const QColor grey(0xe3, 0xe3, 0xe3), dark(0x1D, 0x1C, 0x1D);
    switch (aTile) {
    case TTile::fraraAbsent7Days: return {QStringLiteral("0"), QStringLiteral("Ausentes há mais de 7 dias"), QColor(0xf9, 0xf3, 0xe0), QColor(0xff, 0xc4, 0x07)};
    case TTile::fraraAbsent14Days: return {QStringLiteral("0"), QStringLiteral("Ausentes há mais de 14 dias"), QColor(0xf3, 0xe0, 0xe6), QColor(0xc8, 0x07, 0x3e)};
    case TTile::fraraAbsentBlock: return {QStringLiteral("Bloqueados"), QStringLiteral("Notas c/ bloqueio (entradas)"), QColor(0xec, 0xe0, 0xec), QColor(0x8b, 0x23, 0x8b)};
    case TTile::fraraAbsentTopEnteries: return {QStringLiteral("Top Entradas"), QStringLiteral("Somatório de entradas por cliente"), grey, dark};
    case TTile::fraraWeeklyAverage: return {QStringLiteral("Médias Semanais"), QStringLiteral("Média de entradas semanais por cliente"), grey, dark};
    case TTile::fraraAnalysisEnteriesStaff: return {QStringLiteral("Colaboradores"), QStringLiteral("Entradas dos elementos do staff"), grey, dark};
    default: return {QString(), QString(), grey, dark};
    }
}

TFrameFilterParams TileParams(TTile aTile, TFrameFilterParams p, const TDateTime& aToday) {
    auto absence = [&p](int aFrom, int aTo) {
        p.MemberStatusId = 1;
        p.MemberStatusDesc = QStringLiteral("Ativo");
        // Not -9999999: the range reaches the absences screen.
        p.AbsenceDays = 0;
        p.AbsenceDaysFrom = aFrom;
        p.AbsenceDaysTo = aTo;
    };
    switch (aTile) {
    case TTile::fraraAbsent7Days: absence(7, 14); break;
    case TTile::fraraAbsent14Days: absence(15, 30); break;
    case TTile::fraraAbsentBlock:
        p.Block = 1;
        p.BlockType = int(TBlockType::btAccesses);
        p.ShowCreateDate = false;
        break;
    case TTile::fraraAnalysisEnteriesStaff:
        p.StartTime = aToday.DatePart();
        p.EndTime = LastInstant(aToday);
        p.EntityTypeEnum = int(TEntityType::etTrainer);
        p.EntityTypeEnumDesc = QStringLiteral("Professor");
        p.EntityId = TFrameFilterParams::AllId;
        break;
    default: break;
    }
    return p;
}

int TileCount(TTile aTile, int aAbsent7, int aAbsent14) {
    if (aTile == TTile::fraraAbsent7Days) return aAbsent7;
    if (aTile == TTile::fraraAbsent14Days) return aAbsent14;
    return 0;
}

QList<TBar> DayBars(const QList<const TAccessEntriesPerDayView*>& aRows, const TDateTime& aStart, const TDateTime& aEnd) {
    QHash<qint64, int> byDay;
    for (const TAccessEntriesPerDayView* r : aRows) byDay[r->CheckIn().DayIndex()] += r->TotalCheckIn();
    QList<TBar> out;
    if (aRows.isEmpty()) return out;
    for (qint64 d = aStart.DayIndex(); d <= aEnd.DayIndex(); ++d) {
        const TDateTime day = TDateTime().AddDays(d);
        out.append(TBar{day.Date().toString(QStringLiteral("d-MM")), byDay.value(d)});
    }
    return out;
}

QList<TBar> HourBars(const QList<const TAccessEntriesPerDayView*>& aRows, const TDateTime& aStart, const TDateTime& aEnd) {
    QHash<qint64, int> byHour;
    for (const TAccessEntriesPerDayView* r : aRows) byHour[r->CheckIn().Ms() / kHourMs] += r->TotalCheckIn();
    QList<TBar> out;
    if (aRows.isEmpty()) return out;
    for (qint64 d = aStart.DayIndex(); d <= aEnd.DayIndex(); ++d)
        for (int h = 0; h < 24; ++h)
            out.append(TBar{QStringLiteral("%1:00").arg(h), byHour.value(TDateTime().AddDays(d).AddHours(h).Ms() / kHourMs)});
    return out;
}

QList<QPair<QString, double>> CountTicks(int aGreatest) {
    // At most five steps of 1, 2 or 5 times a power of ten up to the greatest bar.
    int step = 1;
    for (int k = 0; aGreatest > step * 5; ++k) step = (k % 3 == 1) ? step / 2 * 5 : step * 2;
    QList<QPair<QString, double>> ticks;
    int top = aGreatest <= 0 ? step : ((aGreatest + step - 1) / step) * step;
    for (int v = 0; v <= top; v += step) ticks.append({QString::number(v), double(v)});
    return ticks;
}

TFrameFilterParams DateLinkParams(TFrameFilterParams p, const TDateTime& aCheckIn, bool aPerHour) {
    if (aPerHour) {
        p.StartDate = aCheckIn;
        p.EndDate = aCheckIn;
        p.StartTime = aCheckIn.TimePart();
        p.EndTime = aCheckIn.TimePart().AddMinutes(60).AddMs(-1);
    } else {
        p.StartDate = aCheckIn.DatePart();
        p.EndDate = LastInstant(aCheckIn);
        p.StartTime = TDateTime();
        p.EndTime = LastInstant(TDateTime()).TimePart();
    }
    p.EntityTypeEnum = 0;
    p.EntityTypeEnumDesc = QStringLiteral("Clientes");
    p.EntityId = TFrameFilterParams::AllId;
    p.EntityName.clear();
    return p;
}

TFrameFilterParams DetailParams(TFrameFilterParams p, const TDateTime& aToday) {
    p.StartTime = aToday.DatePart();
    p.EndTime = LastInstant(aToday);
    p.EntityTypeEnum = 0;
    p.EntityTypeEnumDesc = QStringLiteral("Clientes");
    p.EntityId = TFrameFilterParams::AllId;
    p.EntityName.clear();
    return p;
}

QString CheckInLink(const TDateTime& aCheckIn, bool aPerHour) {
    const QString text = aCheckIn.ToQDateTime().toString(aPerHour ? QStringLiteral("dd-MM-yyyy hh:mm") : QStringLiteral("dd-MM-yyyy"));
    return QStringLiteral("<a href=\"0\"><font color=\"%1\">%2</font></a>")
        .arg(TSysVarSettingsVantor::GetInstance().GridLinkColor().toHtmlEscaped(), text);
}

int PanelHeight(int aRows) { return 92 + 300 + 40 * aRows + 80; }

int TabHeight(int aPanelHeight) { return aPanelHeight < 780 ? 840 : aPanelHeight + 54; }

}  // namespace AccReqDashboards
