/*
 * Maps occupancy percentages and average ratings to coloured markup, and gives the class
 * dashboards their labels, panel sizes and filter records. A worker calls Fetch, the dashboard
 * hands the result to Set, and LevelOf then turns a percentage into the level that LevelColor and
 * OccupancyText paint. The bands are the state kept here; the other functions work from their
 * arguments and, for number formats, the shared settings. Tile kinds 0 to 5 mean the same in
 * TileRecord and TileLook, so the two switches must change together.
 */
#include "Dashboard.Classes.Rules.h"

#include "DB.Client.Occupat.h"
#include "DB.Schema.h"
#include "Sys.FormatSettings.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"
#include "ViewModel.DashboardList.h"

#include <algorithm>
#include <cmath>

namespace ClassesRules {

// The order decides the result when bands overlap, because LevelOf takes the first match: with
// level 1 from 50 to 80 and level 2 from 70 to 90, 75 gives level 1. An empty list is kept too,
// and Held() is true after it.
void TOccupancyBands::Set(QList<TBand> aBands) {
    std::stable_sort(aBands.begin(), aBands.end(), [](const TBand& a, const TBand& b) {
        if (qint32(a.Level) != qint32(b.Level)) return qint32(a.Level) < qint32(b.Level);
        return qint32(a.Id) < qint32(b.Id);
    });
    FBands = std::move(aBands);
}

// The static empty list gives the returned reference something lasting to point at while no bands
// are held. With bands held, the reference points into FBands, so Set or Drop ends its use.
const QList<TBand>& TOccupancyBands::Bands() const {
    static const QList<TBand> none;
    return FBands ? *FBands : none;
}

int TOccupancyBands::LevelOf(double aPercent) const {
    if (!FBands) return kVeryLow;
    // Tested before the bands because their end is excluded: a band from 90 to 100 would not hold
    // exactly 100.
    if (aPercent >= 100) return kVeryHigh;
    for (const TBand& b : *FBands)
        if (b.Start <= aPercent && aPercent < b.End) return int(quint8(b.Level));
    return kVeryLow;
}

QList<TBand> TOccupancyBands::Fetch() {
    TDBClientOccupat client;
    QList<TBand> out;
    // A null answer gives an empty list.
    if (const auto list = client.GetAll())
        for (const TOccupat* o : *list) out << TBand{o->Id(), o->OccupationId(), o->StartOccupationPerc(), o->EndOccupationPerc()};
    return out;
}

QString LevelColor(int aLevel) {
    static const char* const colours[] = {"#506B24", "#8CBD3F", "#F28F20", "#E42426", "#9E191B"};
    // The range check must come before the index, as the array has just five entries.
    return aLevel >= 0 && aLevel <= 4 ? QString::fromLatin1(colours[aLevel]) : QString();
}

QString OccupancyText(int aLevel, double aPercent) {
    const QString colour = LevelColor(aLevel);
    if (colour.isEmpty()) return QString();
    QString format = TSysVarSettingsVantor::GetInstance().PrinterRound();
    if (format.isEmpty()) format = QStringLiteral("###,##0.00");
    // Both values go into one arg call, so a percent sign in the formatted number is not taken for
    // a place marker.
    return QStringLiteral("<font color=\"%1\">%2</font>").arg(colour, TFormatSettings::FormatFloat(format, aPercent));
}

QString RatingColor(double aAverage) {
    // Written as a negated test so that a value that is not a number also ends here. Upper limits
    // are included: 3.0 takes the third colour, 3.1 the fourth.
    if (!(aAverage > 0) || aAverage > 5) return QString();
    if (aAverage <= 1) return QStringLiteral("#E41615");
    if (aAverage <= 2) return QStringLiteral("#F27B1D");
    if (aAverage <= 3) return QStringLiteral("#F3BB30");
    if (aAverage <= 4) return QStringLiteral("#31A942");
    return QStringLiteral("#009242");
}

QString RatingText(double aAverage) {
    const QString colour = RatingColor(aAverage);
    if (colour.isEmpty()) return QString();
    return QStringLiteral("<b><font color=\"%1\"> %2 </font></b>").arg(colour, TFormatSettings::FormatFloat(QStringLiteral("0.0"), aAverage));
}

QString RatingCountText(qint64 aCount) { return aCount != 0 ? QString::number(aCount) : QString(); }

QString Link(qint64 aId, const QString& aText) { return DashboardList::MemberLink(aId, aText); }

QString TrainerLinkName(const QString& aName) {
    // The padding applies to the whole text, initials and parentheses included, so "(AB) Al B"
    // with its 9 characters gets one blank.
    return QStringLiteral("(%1) %2").arg(TSysMisc::GetFirstLastNameInitials(aName), TSysMisc::GetFirstLastName(aName)).leftJustified(10, QLatin1Char(' '));
}

QString TrainerBarLabel(const QString& aName) { return TSysMisc::GetFirstLastNameInitials(aName); }

// Blanks go before the cut, so that they use up none of the 7 characters: "Body Pump 45" becomes
// "BodyPum".
QString ModalityBarLabel(const QString& aName) {
    QString s = aName;
    s.remove(QLatin1Char(' '));
    return s.left(7);
}

QString WeekdayName(int aDayWkId) {
    static const char* const names[] = {"domingo", "segunda", "terça", "quarta", "quinta", "sexta", "sábado"};
    return aDayWkId >= 1 && aDayWkId <= 7 ? QString::fromUtf8(names[aDayWkId - 1]) : QStringLiteral("Todos os dias");
}

QString ConfirmationName(int aId) {
    switch (aId) {
    case 1: return QStringLiteral("Não confirmadas");
    case 2: return QStringLiteral("Confirmadas");
    default: return QStringLiteral("Mostrar tudo");
    }
}

TSummaryLayout SummaryLayout(int aRows, int aGridMargins) {
    TSummaryLayout l;
    if (aRows > 6) {
        l.Grows = true;
        l.ChartHeight = 280;
        // Seven rows with margins of 10 give 10 + 42 + 280 = 332.
        l.GridHeight = aGridMargins + 42 + 40 * aRows;
    }
    return l;
}

// Works on its own copy, so the caller's record stays as it was; fields a kind does not set keep
// the caller's values, and an unknown kind changes nothing.
TFrameFilterParams TileRecord(TFrameFilterParams p, int aKind) {
    auto bookings = [&p](int aEnrolled, int aTicket) {
        p.DaiClaId = kAll;
        p.EnrolledInClassId = aEnrolled;
        p.EnrolledInClassDesc = ConfirmationName(aEnrolled);
        p.TicketTypeId = aTicket;
        p.TicketTypeDesc = aTicket == 3 ? QStringLiteral("Tentativas (sem sucesso)") : QStringLiteral("Efetuadas com sucesso");
        p.EntityId = kAll;
    };
    switch (aKind) {
    case 0: bookings(2, 1); break;
    case 1: bookings(1, 1); break;
    case 2: bookings(0, 1); break;
    case 3: bookings(0, 3); break;
    case 4:
        bookings(0, 1);
        // Must follow bookings(), which sets EntityId to kAll.
        p.EntityId = kGuest;
        p.EntityName = QStringLiteral("Convidado");
        break;
    case 5:
        p.Block = 1;
        p.BlockType = 2;
        p.ShowCreateDate = false;
        break;
    default: break;
    }
    return p;
}

TTileLook TileLook(int aKind) {
    switch (aKind) {
    case 0: return {QStringLiteral("Presenças confirmadas"), QStringLiteral("$FFe1f2f1"), QStringLiteral("$FF00BAAD")};
    case 1: return {QStringLiteral("Presenças não confirmadas"), QStringLiteral("$FFf4e1e6"), QStringLiteral("$FFC70039")};
    case 2: return {QStringLiteral("Reservas efetuadas"), QStringLiteral("$FFe5ebf1"), QStringLiteral("$FF266BA6")};
    case 3: return {QStringLiteral("Tentativas (sem sucesso)"), QStringLiteral("$FFf9f3e1"), QStringLiteral("$FFFFC300")};
    case 4: return {QStringLiteral("Convidados"), QStringLiteral("$FFe4e4e4"), QStringLiteral("$FF1D1C1D")};
    case 5: return {QStringLiteral("Notas c/ bloqueio (reservas)"), QStringLiteral("$FFebdfeb"), QStringLiteral("$FF790079")};
    default: return {};
    }
}

QString MoneyFormat() {
    const QString f = TSysVarSettingsVantor::GetInstance().PrinterRound();
    return f.isEmpty() ? QStringLiteral("###,##0.00") : f;
}

}  // namespace ClassesRules
