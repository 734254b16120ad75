#pragma once
// Receipt-printer tickets of the cash account: one movement (opening,
// deposit, outflow, closing) and the cash summary of one or more extracts.
// The bytes are made by pure functions from the server's extract and the
// ticket's layout; printing sends them through the receipt printer's queue.

#include "Print.Base.h"

#include <QByteArray>
#include <QString>

class TAccMovView;
template <class T>
class TDBList;

// What shapes a ticket: characters per line, characters lost to the margin,
// the amount format and the currency code.
struct TTicketLayout {
    int PrinterColumn = 48;
    int PrinterMarg = 0;
    QString PrinterRound = QStringLiteral("###,##0.00");
    QString CurrencyCode = QStringLiteral("EUR");

    // The layout of the settings (PrinterColumn, PrinterMarg, PrinterRound, CurrencyCode).
    static TTicketLayout FromSettings();
    // Characters a line holds.
    int Width() const { return PrinterColumn - PrinterMarg; }
};

class TPrintCashMovements {
public:
    // The whole job of one movement: start, header, date, user, mechanism
    // and amount, description, footer, feed and cut. EPrintError "Não
    // existem movimentos" when the extract has no user, movement type or
    // payment mechanism.
    static QByteArray CashMovementBytes(const TAccMovView& aAccMovView, const TTicketLayout& aLayout);
    // Prints the movement on aPrinterName, then opens the cash drawer on the
    // UsePrinter setting's printer (a job of its own; none when it is empty,
    // and a drawer that does not open is only logged). EPrintError "Não
    // existem movimentos" (nothing sent) or "Ocorreu um erro ao imprimir!"
    // (the cause logged).
    static void PrintCashMovement(const TAccMovView& aAccMovView, const QString& aPrinterName);
    // The drawer's job on aPrinterName: start-of-job commands and the pulse.
    static QByteArray CashDrawerBytes();
};

// The cash summary ticket of the cash-flow panel.
class TViewModelAccMovPrint {
public:
    // "Entrada de caixa" ... "Documentos" by movement type id; empty for others.
    static QString MovTypeDescription(int aMovTypeId);
    // One job holding every extract of the list, in order.
    static QByteArray SummaryBytes(const TDBList<TAccMovView>& aAccMovViewList, const TTicketLayout& aLayout);
    // Prints on aPrinterName ("Default": the system's default printer).
    // EPrintError "Ocorreu um erro ao imprimir!" when the printer fails (the
    // cause logged).
    static void Print(const TDBList<TAccMovView>& aAccMovViewList, const QString& aPrinterName);
};
