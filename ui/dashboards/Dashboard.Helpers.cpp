/*
 * Turns dates, codes and member states into the texts, links and refusals the dashboard screens
 * show; a refusal is an empty text when the input stands. The functions keep no state apart from
 * the flag in InstallMemberStatusPictures, which has to run before a grid can show the pictures
 * MemberStatusTag names.
 */
#include "Dashboard.Helpers.h"

#include "Grid.View.h"
#include "ViewModel.DashboardList.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <cstdlib>

namespace DashboardHelpers {

QString PeriodRefusal(const TDateTime& aStart, const TDateTime& aEnd) {
    return aStart.Date() > aEnd.Date() ? PeriodRefused : QString();
}

QString YearRefusal(const TDateTime& aStart, const TDateTime& aEnd) {
    // A gap of 365 days stands and 366 does not: 1 January 2023 to 1 January 2024 is accepted, 1
    // January 2024 to 1 January 2025 takes in a leap day and is refused.
    return std::llabs(aEnd.DatePart().DayIndex() - aStart.DatePart().DayIndex()) >= 366 ? YearRefused : QString();
}

QString MemberCodeLink(qint64 aId, const QString& aCode) {
    return DashboardList::MemberLink(aId, aCode.leftJustified(10, QLatin1Char(' ')));
}

QString MemberStatusTag(int aStatus) {
    const auto tag = [](const char* aPicture, const char* aText) {
        return QStringLiteral("<IMG src=\"%1\"><z>%2</z>").arg(QLatin1String(aPicture), QString::fromUtf8(aText));
    };
    switch (aStatus) {
    case 1: return tag("mstPaid", "Ativo");
    case 3: return tag("mstStandBy", "Suspenso");
    case 4: return tag("mstCanceled", "Cancelado");
    default: return QString();
    }
}

QString StaffCaption(const QString& aCode, const QString& aName) { return QStringLiteral("(%1) %2").arg(aCode, aName); }

QString PaddedCode(qint64 aCode) { return QStringLiteral("%1").arg(aCode, 10, 10, QLatin1Char('0')); }

QString DayText(const TDateTime& aValue) {
    return aValue.IsZero() ? QString() : aValue.Date().toString(QStringLiteral("dd-MM-yyyy"));
}

bool DayReached(const TDateTime& aDay, const TDateTime& aToday) { return !aDay.IsZero() && aToday.Date() >= aDay.Date(); }

QString Overdue(const QString& aText) {
    // Both values go in with one arg call, so a "%1" inside aText stays as typed.
    return QStringLiteral("<font color=\"%1\">%2</font>").arg(OverdueColor, aText.toHtmlEscaped());
}

void InstallMemberStatusPictures() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    const struct {
        const char* Name;
        QColor Fill;
    } dots[] = {{"mstPaid", QColor(0x00, 0xBA, 0xAD)}, {"mstStandBy", QColor(0xFF, 0xC3, 0x00)}, {"mstCanceled", QColor(0x1D, 0x1C, 0x1D)}};
    for (const auto& d : dots) {
        QImage image(14, 14, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so what surrounds the dot must be cleared first.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(d.Fill);
        painter.drawEllipse(QRectF(1, 1, 12, 12));
        // Painting has to end before the image is handed on.
        painter.end();
        TDataGrid::SetPicture(QLatin1String(d.Name), image);
    }
}

}  // namespace DashboardHelpers
