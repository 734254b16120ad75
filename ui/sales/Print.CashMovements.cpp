/*
 * Lays out two kinds of receipt as bytes, a ticket for one cash movement and a summary of several
 * views, and gives them to the print queue as finished jobs. The line widths come from a
 * TTicketLayout, which the printing methods fill from the settings before they build anything. The
 * queue is called only once all the bytes of a receipt exist. The movement ticket is followed by a
 * separate job for the cash drawer; a print error there is dropped, while one from the ticket
 * reaches the caller.
 */
#include "Print.CashMovements.h"

#include "DB.Schema.Views.h"
#include "Print.Queue.h"
#include "Sys.FormatSettings.h"
#include "Sys.VarSettingsVantor.h"

#include <QDebug>

#include <cmath>

namespace {

QByteArray CashCrlf() { return QByteArrayLiteral("\r\n"); }

// Halves go to the even neighbour in the default rounding mode: 12.5 gives 12, 13.5 gives 14.
int CashNearest(double aValue) { return int(std::nearbyint(aValue)); }

QString CashDate(const TDateTime& aDate) { return aDate.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy")); }

// The user, the type and the mechanism the movement ticket names: the first
// of each; nullptr when any is missing.
struct TCashFirsts {
    const TAccMovUserView* User = nullptr;
    const TAccMovPayMechView* PayMech = nullptr;
};

// Goes down from user to type to mechanism and returns at the first gap with both pointers still
// nullptr. The results point into aView and must not be used after it is gone.
TCashFirsts CashFirstsOf(const TAccMovView& aView) {
    TCashFirsts f;
    if (aView.AccMovUserViewList().IsEmpty()) return f;
    const TAccMovUserView* user = aView.AccMovUserViewList().At(0);
    if (!user || user->AccMovTypeViewList().IsEmpty()) return f;
    const TAccMovTypeView* type = user->AccMovTypeViewList().At(0);
    if (!type || type->AccMovPayMechViewList().IsEmpty()) return f;
    f.User = user;
    f.PayMech = type->AccMovPayMechViewList().At(0);
    return f;
}

// Amounts of the summary: two decimals, thousands grouped, "." as the mark.
QString SummaryAmount(double aValue) {
    // A copy, so the separators set below do not change the global settings. 1234.5 reads
    // "1,234.50".
    TFormatSettings fs = TFormatSettings::Global();
    fs.DecimalSeparator = u'.';
    fs.ThousandSeparator = u',';
    return TFormatSettings::FormatFloat(QStringLiteral("#,##0.00"), aValue, fs);
}

QString SummaryDateTime(const TDateTime& aValue) {
    const QDateTime dt = aValue.ToQDateTime();
    // A time of exactly midnight counts as a date without a time and is left out.
    return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd-MM-yyyy")) : dt.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
}

// A label right-aligned in the first aSplit characters, the amount
// right-aligned in the rest of the line.
QByteArray SummaryRow(const QString& aLabel, const QString& aValue, int aSplit, int aWidth) {
    // PadL cuts nothing, so a label longer than aSplit moves the amount right and widens the line.
    return TPrintBase::TextBytes(TPrintBase::PadL(aLabel, aSplit) + TPrintBase::PadL(aValue, aWidth - aSplit)) + CashCrlf();
}

QByteArray SummaryCentred(const QString& aText, int aWidth) {
    // Here the half is rounded on the padding alone: 23 characters on 48 columns get 12.5, rounded
    // to 12 blanks, where CenterTextBytes would give 13. A text wider than the line stays as it
    // is.
    return TPrintBase::TextBytes(TPrintBase::PadL(aText, CashNearest((aWidth - int(aText.size())) / 2.0) + int(aText.size()))) +
           CashCrlf();
}

// Makes one view's extract without start or end commands, which SummaryBytes puts once around all
// of them.
QByteArray SummaryExtract(const TAccMovView& aView, const TTicketLayout& aLayout) {
    // Held at one or more because the rules below are built with w as their length.
    const int w = qMax(aLayout.Width(), 1);
    // Labels get 31 of every 72 columns: a width of 48 gives 20.67, rounded to 21, and leaves 27
    // for the amounts.
    const int split = CashNearest(w * 31.0 / 72.0);
    const QByteArray bold = TPrintBase::BoldOnBytes(), plain = TPrintBase::BoldOffBytes();
    const QString doubleRule(w, QLatin1Char('=')), rule(w, QLatin1Char('-'));
    QByteArray out;
    out += bold + SummaryCentred(QStringLiteral("*** Resumo de Caixa ***"), w) + SummaryCentred(aView.CompanyName(), w) + plain;
    out += CashCrlf();
    out += TPrintBase::TextBytes(TPrintBase::PadL(aView.AccountDescription() + QStringLiteral(": ") + SummaryDateTime(aView.StartDate()), w)) +
           CashCrlf();
    for (const TAccMovUserView* user : aView.AccMovUserViewList()) {
        out += TPrintBase::TextBytes(doubleRule) + CashCrlf();
        out += bold + SummaryCentred(QStringLiteral("UTILIZADOR: ") + user->UserXName(), w) + plain;
        out += TPrintBase::TextBytes(doubleRule) + CashCrlf();
        for (const TAccMovTypeView* type : user->AccMovTypeViewList()) {
            out += bold + TPrintBase::TextBytes(TPrintBase::PadL(type->MovTypeDescription(), w)) + CashCrlf() + plain;
            for (const TAccMovPayMechView* mech : type->AccMovPayMechViewList())
                out += SummaryRow(mech->PayMechDescription() + QLatin1Char(':'), SummaryAmount(mech->Total()), split, w);
            // The total is read from the view, not added up from the rows above, so the two agree
            // only if the view's data does.
            out += bold + SummaryRow(QStringLiteral("Total (%1):").arg(aLayout.CurrencyCode), SummaryAmount(type->Total()), split, w) + plain;
        }
    }
    out += TPrintBase::TextBytes(rule) + CashCrlf();
    out += bold + SummaryCentred(QStringLiteral("RESUMO"), w) + plain;
    out += TPrintBase::TextBytes(rule) + CashCrlf();
    // The closing part reads its own list, not the users' one. Its headings come from the type
    // number, so a number unknown to MovTypeDescription prints a line of blanks.
    for (const TAccMovTypeView2* type : aView.AccMovTypeView2List()) {
        out += bold + TPrintBase::TextBytes(TPrintBase::PadL(TViewModelAccMovPrint::MovTypeDescription(type->MovTypeId()), w)) +
               CashCrlf() + plain;
        for (const TAccMovPayMechView2* mech : type->PayMechView2List())
            out += SummaryRow(mech->PayMechDescription() + QLatin1Char(':'), SummaryAmount(mech->Total()), split, w);
    }
    out += CashCrlf() + TPrintBase::TextBytes(rule) + CashCrlf();
    out += TPrintBase::TextBytes(TPrintBase::PadL(QStringLiteral("Extraido por %1 - %2").arg(aView.ExtractByUser(), SummaryDateTime(aView.ExtractDate())), w)) +
           CashCrlf();
    return out;
}

}  // namespace

// Takes the values once, so a receipt is laid out with the same figures from start to end.
TTicketLayout TTicketLayout::FromSettings() {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    TTicketLayout layout;
    layout.PrinterColumn = settings.PrinterColumn();
    layout.PrinterMarg = settings.PrinterMarg();
    layout.PrinterRound = settings.PrinterRound();
    layout.CurrencyCode = settings.CurrencyCode();
    return layout;
}

QByteArray TPrintCashMovements::CashMovementBytes(const TAccMovView& aAccMovView, const TTicketLayout& aLayout) {
    const TCashFirsts firsts = CashFirstsOf(aAccMovView);
    // PayMech is tested as well because the first entry of a list that is not empty may still be
    // nullptr.
    if (!firsts.User || !firsts.PayMech) throw EPrintError(QStringLiteral("Não existem movimentos"));
    const int w = aLayout.Width();
    // About two thirds and one third of the line: 48 columns give 31.68 and 15.84, rounded to 32
    // and 16.
    const int a = CashNearest(w * 66 / 100.0), b = CashNearest(w * 33 / 100.0);
    const QByteArray g0 = TPrintBase::BoldOffBytes(), g1 = TPrintBase::BoldOnBytes();

    QByteArray out = TPrintBase::StartOfJobBytes();
    out += TPrintBase::HeaderBytes(aAccMovView.CompanyName(), aLayout.PrinterColumn, aLayout.PrinterMarg);
    // The date fills the right column with leading dots: its 10 characters in 16 columns get six.
    out += g0 + TPrintBase::TextBytes(TPrintBase::PadL((aAccMovView.AccountDescription() + QStringLiteral(" :")).toUpper(), a) +
                                      TPrintBase::PadL(CashDate(aAccMovView.StartDate()), b, QLatin1Char('.'))) +
           g0 + CashCrlf() + CashCrlf();
    out += g1 + TPrintBase::TextBytes(TPrintBase::PadL(QStringLiteral("UTILIZADOR :"), a) +
                                      TPrintBase::PadL(firsts.User->UserXName(), b, QLatin1Char('.'))) +
           g0;
    QStringList pieces;
    // An empty description still gives one piece, so the amount keeps a line of its own.
    TPrintBase::StrToStringList(firsts.PayMech->PayMechDescription(), pieces, a - 1);
    // The break comes before each piece, which leaves the last one open for the amount. Padding to
    // a - 3 leaves room for the three characters of " €:", so with a at 32 a short piece ends at
    // 29 and the amount starts after 32.
    for (const QString& piece : pieces) out += CashCrlf() + TPrintBase::TextBytes(TPrintBase::PadL(piece, a - 3));
    // Money out gives a negative amount: a credit of 0 and a debit of 20 print as minus 20.
    const QString amount = TFormatSettings::FormatFloat(aLayout.PrinterRound, aAccMovView.Credit() - aAccMovView.Debit());
    out += TPrintBase::TextBytes(QStringLiteral(" €:") + TPrintBase::PadL(amount, b, QLatin1Char('.'))) + CashCrlf();
    const QString description = aAccMovView.Description();
    out += CashCrlf() + TPrintBase::TextBytes(TPrintBase::PadL(description, CashNearest((w - int(description.size())) / 2.0 + description.size()))) +
           CashCrlf();
    // With 48 columns each half is 24, so the 19 characters of the date get five blanks before
    // them.
    out += TPrintBase::FooterBytes(aAccMovView.ExtractByUser(), aAccMovView.ExtractDate(), CashNearest(w / 2.0), CashNearest(w / 2.0));
    out += TPrintBase::EndOfJobBytes();
    return out;
}

// Has no feed or cut, so opening the drawer uses no paper.
QByteArray TPrintCashMovements::CashDrawerBytes() {
    return TPrintBase::StartOfJobBytes() + TPrintBase::TextBytes(TPrintBase::OpenCashDrawerCommand());
}

void TPrintCashMovements::PrintCashMovement(const TAccMovView& aAccMovView, const QString& aPrinterName) {
    // Made (and checked) before the printer is touched.
    const QByteArray ticket = CashMovementBytes(aAccMovView, TTicketLayout::FromSettings());
    TReceiptPrintQueue& queue = TReceiptPrintQueue::Instance();
    // An exception here leaves the method before the drawer is tried.
    queue.PrintTicket(aPrinterName, QStringLiteral("Resumo de Caixa"), ticket);
    // Taken straight from UsePrinter, not from aPrinterName or ReceiptPrinterName, so the drawer
    // job may go to another printer than the ticket. With no name set there is no drawer job.
    const QString drawer = TSysVarSettingsVantor::GetInstance().UsePrinter();
    if (drawer.isEmpty()) return;
    try {
        queue.PrintTicket(drawer, QStringLiteral("PrintCashMovement"), CashDrawerBytes());
    } catch (const EPrintError&) {
        // The ticket is out; a drawer that does not open is no failure of it (the cause is logged).
    }
}

// An unknown number gives an empty text rather than an error.
QString TViewModelAccMovPrint::MovTypeDescription(int aMovTypeId) {
    switch (aMovTypeId) {
        case 0: return QStringLiteral("Entrada de caixa");
        case 1: return QStringLiteral("Saída de caixa");
        case 2: return QStringLiteral("Abertura de caixa");
        case 3: return QStringLiteral("Fecho de caixa");
        case 4: return QStringLiteral("Documentos");
        default: return QString();
    }
}

// All views go into one job with a single cut at the end. An empty list still gives the start and
// end commands, which feed and cut blank paper.
QByteArray TViewModelAccMovPrint::SummaryBytes(const TDBList<TAccMovView>& aAccMovViewList, const TTicketLayout& aLayout) {
    QByteArray out = TPrintBase::StartOfJobBytes();
    bool first = true;
    for (const TAccMovView* view : aAccMovViewList) {
        // The gap goes before each extract but the first, so none trails after the last.
        if (!first) out += CashCrlf() + CashCrlf();
        first = false;
        out += SummaryExtract(*view, aLayout);
    }
    return out + TPrintBase::EndOfJobBytes();
}

void TViewModelAccMovPrint::Print(const TDBList<TAccMovView>& aAccMovViewList, const QString& aPrinterName) {
    TReceiptPrintQueue::Instance().PrintTicket(aPrinterName, QStringLiteral("Resumo de Caixa"),
                                               SummaryBytes(aAccMovViewList, TTicketLayout::FromSettings()));
}
