/*
 * Builds the ESC/POS bytes of two tickets, a sales document and a payment receipt, without
 * touching a printer. InvoiceBytes and PaymentBytes each start a job, append the shared header,
 * the item rows, totals, payments and footer in paper order, and end the job. Text is cut to the
 * line width as characters first and turned into printer bytes by TPrintBase::TextBytes
 * afterwards, so column sums count characters. Nothing is kept between calls; the one state that
 * runs through a ticket is the printer's own, bold and alignment, and each block that switches it
 * on switches it off again.
 */
#include "Print.Documents.h"

#include "DB.Schema.Views.h"
#include "Print.QrCode.h"
#include "Sys.FormatSettings.h"

#include <QStringList>

#include <cmath>

namespace {

const QString kDocCrlf = QStringLiteral("\r\n");

QByteArray DocLineEnd() { return QByteArrayLiteral("\r\n"); }
// ESC a n: justification left (0) or centred (1).
QByteArray DocAlignCentre() { return QByteArrayLiteral("\x1B\x61\x01"); }
// The length of 3 is given because the command ends in a zero byte, which a plain C string would
// drop.
QByteArray DocAlignLeft() { return QByteArray("\x1B\x61\x00", 3); }

// The desktop's decimal separator, as on every screen ("32,44").
QString DocMoney(double aValue) { return TFormatSettings::FixedText(aValue, 2); }
QString DocGeneral(double aValue) { return TFormatSettings::FloatToStr(aValue); }

// A text cut into lines of at most aWidth characters (its own line breaks
// kept), at a blank where there is one.
QStringList DocWrap(const QString& aText, int aWidth) {
    QStringList lines;
    const int width = qMax(aWidth, 1);
    // CRLF is folded to a single newline first, so its carriage return does not count as a
    // character. Empty text still gives one empty line, so DocLines prints a blank line for it.
    for (QString line : QString(aText).replace(kDocCrlf, QStringLiteral("\n")).split(QLatin1Char('\n'))) {
        while (line.size() > width) {
            // The search starts at index width, one past the last character that fits, so a blank
            // right there counts: at width 10, "Caixa azul grande" has one at index 10 and becomes
            // "Caixa azul" and "grande".
            qsizetype cut = line.lastIndexOf(QLatin1Char(' '), width);
            // No blank gives -1 and a blank at the very start gives 0; cutting at the width
            // instead takes at least one character off in each pass, so the loop ends.
            if (cut <= 0) cut = width;
            lines << line.left(cut);
            line = line.mid(cut).trimmed();
        }
        lines << line;
    }
    return lines;
}

QByteArray DocLines(const QString& aText, int aWidth) {
    QByteArray out;
    for (const QString& line : DocWrap(aText, aWidth)) out += TPrintBase::TextBytes(line) + DocLineEnd();
    return out;
}

QByteArray DocCentred(const QString& aText, int aWidth) {
    QByteArray out;
    for (const QString& line : DocWrap(aText, aWidth)) {
        // nearbyint rounds halves to the even number in the default rounding mode: at width 48 a
        // line of 24 characters gets 12 blanks, one of 23 (12.5) also 12 and one of 21 (13.5) gets
        // 14.
        const int pad = int(std::nearbyint((aWidth - line.size()) / 2.0));
        out += TPrintBase::TextBytes(QString(qMax(pad, 0), QLatin1Char(' ')) + line) + DocLineEnd();
    }
    return out;
}

// A label right-aligned before a value of aValueWidth characters.
QByteArray DocTotalRow(const QString& aLabel, const QString& aValue, int aWidth, int aValueWidth = 12) {
    return TPrintBase::TextBytes(TPrintBase::PadL(aLabel, aWidth - aValueWidth) + TPrintBase::PadL(aValue, aValueWidth)) +
           DocLineEnd();
}

// The columns of the item rows: description, then quantity, tax and amount.
struct TDocColumns {
    int Qty = 6, Tax = 6, Amount = 10, Description = 26;
    explicit TDocColumns(int aWidth) { Description = qMax(aWidth - Qty - Tax - Amount, 1); }
    QString Row(const QString& aDescription, const QString& aQty, const QString& aTax, const QString& aAmount) const {
        // A long description is cut here, unlike in TDocItemColumns, so the figures keep their
        // columns.
        return aDescription.left(Description).leftJustified(Description) + TPrintBase::PadL(aQty, Qty) +
               TPrintBase::PadL(aTax, Tax) + TPrintBase::PadL(aAmount, Amount);
    }
};

// The columns of a sales document's lines: description, quantity, unit
// price, tax and amount. A description longer than its column takes lines of
// its own over the figures, so none of it is cut.
struct TDocItemColumns {
    int Qty = 5, Price = 10, Tax = 5, Amount = 10, Description = 18;
    // The figures take 30 characters: 18 remain for the description at width 48, and never less
    // than 1 on a narrow line.
    explicit TDocItemColumns(int aWidth) { Description = qMax(aWidth - Qty - Price - Tax - Amount, 1); }
    QString Figures(const QString& aQty, const QString& aPrice, const QString& aTax, const QString& aAmount) const {
        return TPrintBase::PadL(aQty, Qty) + TPrintBase::PadL(aPrice, Price) + TPrintBase::PadL(aTax, Tax) + TPrintBase::PadL(aAmount, Amount);
    }
    QByteArray Rows(const QString& aDescription, const QString& aQty, const QString& aPrice, const QString& aTax, const QString& aAmount,
                    int aWidth) const {
        const QString figures = Figures(aQty, aPrice, aTax, aAmount);
        if (aDescription.size() <= Description)
            return TPrintBase::TextBytes(aDescription.leftJustified(Description) + figures) + DocLineEnd();
        // At width 48 a description of 19 characters goes on its own line, followed by 18 blanks
        // and the figures, which stay under their headings.
        return DocLines(aDescription, aWidth) + TPrintBase::TextBytes(QString(Description, QLatin1Char(' ')) + figures) + DocLineEnd();
    }
};

QString DocRule(int aWidth) { return QString(qMax(aWidth, 1), QLatin1Char('-')); }

// The header block shared by invoices and receipts.
QByteArray DocHeader(const TDocumentCompanyView* aCompany, const TDocumentSectorView* aSector, const TDocumentClientView* aClient,
                     const QString& aDocumentBlock, bool aWithPhones, int aWidth) {
    // Without a company the bold business name is left out, but the name still prints as a blank
    // line and the tax number label stays. The sector block behaves in the same way: a null sector
    // gives empty text and so a blank line.
    QByteArray out;
    if (aCompany) out += TPrintBase::BoldOnBytes() + DocCentred(aCompany->BusinessName(), aWidth) + TPrintBase::BoldOffBytes();
    out += DocLines(aCompany ? aCompany->Name() : QString(), aWidth) + DocLineEnd();
    out += DocLines(TPrintDocumentTicket::CompanyAssembley(aCompany), aWidth);
    out += DocLines(TPrintDocumentTicket::SectorAssembly(aSector, aWithPhones), aWidth) + DocLineEnd();
    if (aCompany && !aCompany->PrintingNotes().isEmpty()) out += DocLines(aCompany->PrintingNotes(), aWidth);
    out += DocLineEnd() + DocLineEnd();
    out += DocLines(TPrintDocumentTicket::ClientAssembley(aClient), aWidth) + DocLineEnd();
    out += DocLines(aDocumentBlock, aWidth);
    return out;
}

QByteArray DocPayments(const TDBList<TDocumentPaymentAccMovView>& aMovements, int aWidth) {
    QByteArray out;
    for (const TDocumentPaymentAccMovView* m : aMovements) {
        // Money only paid out (a credit note's refund) is no change of a payment.
        if (TPrintDocumentTicket::IsRefund(m->Credit(), m->Debit())) {
            out += DocTotalRow(TPrintDocumentTicket::RefundLabel(m->PayMech()), DocMoney(m->Debit()), aWidth);
            continue;
        }
        out += DocTotalRow(m->PayMech() + QLatin1Char(':'), DocMoney(m->Credit()), aWidth);
        // The change row prints even when nothing was given back. A credit of 50 with a debit of
        // 17.56 gives the mechanism with 50 and then 17.56 as change.
        out += DocTotalRow(QStringLiteral("Troco:"), DocMoney(m->Debit()), aWidth);
    }
    return out;
}

QString DocHeadOffice(const TDocumentCompanyView* aCompany) {
    if (!aCompany) return {};
    // One arg call fills the six places in a single pass, so a percent sign and digit inside an
    // address is not taken for a placeholder.
    return QStringLiteral("Sede: %1 %2 %3 - Capital Social: %4 - C.R.C de %5 - Matricula: %6")
        .arg(aCompany->AddressDetail(), aCompany->PostalCode(), aCompany->City(), DocGeneral(aCompany->Capital()),
             aCompany->Registration(), aCompany->RegistrationNumber());
}

QByteArray DocThanks(int aWidth) {
    return DocCentred(QStringLiteral("Obrigado pela sua visita"), aWidth) + DocCentred(QStringLiteral("Volte Sempre!!!"), aWidth);
}

}  // namespace

bool TPrintDocumentTicket::IsRefund(double aCredit, double aDebit) {
    // Compared in whole cents, so floating-point residue does not decide the case: credit 0.001
    // and debit 12.50 become 0 and 1250, a refund. Zero on both sides is not a refund and prints
    // as an ordinary payment with change.
    return qRound64(aCredit * 100.0) == 0 && qRound64(aDebit * 100.0) > 0;
}

QString TPrintDocumentTicket::RefundLabel(const QString& aPayMech) { return QStringLiteral("Devolução em %1:").arg(aPayMech); }

QString TPrintDocumentTicket::CompanyAssembley(const TDocumentCompanyView* aCompany) {
    return QStringLiteral("Nº Contribuinte: ") + (aCompany ? aCompany->TaxRegistrationNr() : QString());
}

QString TPrintDocumentTicket::SectorAssembly(const TDocumentSectorView* aSector, bool aWithPhones) {
    if (!aSector) return {};
    QString text = aSector->AddressDetail() + kDocCrlf + aSector->PostalCode() + QLatin1Char(' ') + aSector->City();
    if (!aWithPhones) return text;
    // This break is added before the phones are checked, so a sector with none ends in CRLF and
    // DocLines prints one more blank line.
    text += kDocCrlf;
    if (!aSector->PhoneDesc().isEmpty()) text += aSector->PhoneDesc() + kDocCrlf;
    if (!aSector->Phone2Desc().isEmpty()) text += aSector->Phone2Desc() + kDocCrlf;
    if (!aSector->CellPhoneDesc().isEmpty()) text += aSector->CellPhoneDesc();
    return text;
}

QString TPrintDocumentTicket::ClientAssembley(const TDocumentClientView* aClient) {
    if (!aClient) return QStringLiteral("Cliente: \r\nV/Nº Contribuinte: Consumidor Final");
    QString text = QStringLiteral("Cliente: ") + aClient->EntityCode() + QLatin1Char(' ') + aClient->EntityName();
    text += QStringLiteral("\r\nV/Nº Contribuinte: ") +
            (aClient->TaxRegistrationNr().isEmpty() ? QStringLiteral("Consumidor Final") : aClient->TaxRegistrationNr());
    if (!aClient->HealthSystem().isEmpty()) text += kDocCrlf + aClient->HealthSystem();
    if (!aClient->AddressDetail().isEmpty()) text += kDocCrlf + aClient->AddressDetail();
    if (!aClient->PostalCode().isEmpty() || !aClient->City().isEmpty())
        text += kDocCrlf + aClient->PostalCode() + QLatin1Char(' ') + aClient->City();
    return text;
}

QString TPrintDocumentTicket::DocumentAssembley(const QString& aDocumentName, const QString& aDocumentNo,
                                                const QString& aDocumentDate, const QString& aStatusUserName, int aIssued,
                                                const QString& aDocLineType) {
    QString text = aDocumentName + QLatin1Char(' ') + aDocumentNo + QStringLiteral("   ") + aDocumentDate +
                   QStringLiteral("\r\nEmitido por: ") + aStatusUserName;
    // aIssued is used only when there is a line type; otherwise the copy line is left out whatever
    // the number.
    if (!aDocLineType.isEmpty()) text += kDocCrlf + QString::number(aIssued) + QStringLiteral("ª Via ") + aDocLineType;
    return text;
}

QByteArray TPrintDocumentTicket::InvoiceBytes(const TInvoiceView& aView, const TTicketLayout& aLayout) {
    // The floor of 8 keeps the line width positive even when the margin reaches or passes the
    // column count; 48 columns with a margin of 4 give 44.
    const int w = qMax(aLayout.Width(), 8);
    const TDocItemColumns cols(w);
    const TDocumentCompanyView* company = aView.DocumentCompany();
    QByteArray out = TPrintBase::StartOfJobBytes();
    out += DocHeader(company, aView.DocumentSector(), aView.DocumentClient(),
                     DocumentAssembley(aView.DocumentName(), aView.DocumentNo(), aView.DocumentDate(), aView.StatusUserName(),
                                       aView.Issued(), aView.DocLineType()),
                     true, w);
    out += TPrintBase::TextBytes(DocRule(w)) + DocLineEnd();
    out += TPrintBase::BoldOnBytes() + cols.Rows(QStringLiteral("Descrição"), QStringLiteral("Qtd."), QStringLiteral("Preço"), QStringLiteral("IVA"),
                                                 QStringLiteral("Valor"), w) +
           TPrintBase::BoldOffBytes();
    out += TPrintBase::TextBytes(DocRule(w)) + DocLineEnd();
    for (const TDocumentInvoiceItemView* item : aView.DocumentInvoiceItemList()) {
        out += cols.Rows(item->Description(), DocGeneral(item->Quantity()), DocMoney(item->UnitPriceWithTax()),
                         DocGeneral(item->TaxPercent()), DocMoney(item->AmountTotal()), w);
        if (!item->Description2().isEmpty()) out += DocLines(item->Description2(), w);
    }
    out += TPrintBase::TextBytes(DocRule(w)) + DocLineEnd();
    if (const TDocumentTotalView* total = aView.DocumentTotal()) {
        out += TPrintBase::BoldOnBytes() + DocTotalRow(QStringLiteral("Total do Documento:"), DocMoney(total->GrossTotal()), w) +
               TPrintBase::BoldOffBytes();
        out += DocTotalRow(QStringLiteral("Retenções:"), DocMoney(total->TaxHoldAmount()), w);
        out += DocTotalRow(QStringLiteral("Total a Pagar:"), DocMoney(total->AmountPaid()), w);
    }
    out += DocPayments(aView.DocumentPaymentAccMovList(), w) + DocLineEnd();
    if (!aView.DocumentTaxList().IsEmpty()) {
        const auto taxRow = [w](const QString& a, const QString& b, const QString& c) {
            // The last column takes what the division leaves: at width 44 the columns are 14, 14
            // and 16, so the row fills the line.
            const int col = w / 3;
            return TPrintBase::PadL(a, col) + TPrintBase::PadL(b, col) + TPrintBase::PadL(c, w - 2 * col);
        };
        out += TPrintBase::BoldOnBytes() + TPrintBase::TextBytes(taxRow(QStringLiteral("Taxa"), QStringLiteral("Incid."), QStringLiteral("Valor"))) +
               DocLineEnd() + TPrintBase::BoldOffBytes();
        for (const TDocumentTaxView* tax : aView.DocumentTaxList()) {
            out += TPrintBase::TextBytes(taxRow(DocGeneral(tax->TaxPercent()), DocMoney(tax->TaxIncidence()), DocMoney(tax->TaxAmount()))) +
                   DocLineEnd();
            // The blank between code and description is trimmed away when either is empty, so a
            // rate without an exemption prints no extra line.
            const QString exemption = (tax->TaxExCode() + QLatin1Char(' ') + tax->TaxExDescription()).trimmed();
            if (!exemption.isEmpty()) out += DocLines(exemption, w);
        }
        out += DocLineEnd();
    }
    const TDocumentInvoiceView* signature = aView.DocumentInvoice();
    if (signature) out += DocCentred(signature->HashPrint(), w);
    out += DocLines(DocHeadOffice(company), w) + DocLineEnd();
    if (company && !company->PrintingNotes2().isEmpty()) out += DocLines(company->PrintingNotes2(), w);
    if (signature) {
        out += DocCentred(QStringLiteral("ATCUD: ") + signature->ATCUD(), w);
        // Throws EPrintError when the QR code module is missing; no bytes are then returned, so no
        // partial ticket exists to be sent.
        const QByteArray qr = TPrintQrCode::RasterBytes(signature->QrCode());
        // An image cannot be centred with blanks like text, so the printer's alignment is
        // switched. It stays in force until changed, and must go back to left because DocCentred
        // pads the lines that follow itself.
        if (!qr.isEmpty()) out += DocAlignCentre() + qr + DocLineEnd() + DocAlignLeft();
    }
    out += DocThanks(w);
    if (const TDocumentSectorView* sector = aView.DocumentSector(); sector && !sector->DocFooter().isEmpty())
        out += DocLines(sector->DocFooter(), w);
    return out + TPrintBase::EndOfJobBytes();
}

// Same order as InvoiceBytes, but the sector prints without phones and there is no tax table,
// hash, ATCUD, QR code or sector footer.
QByteArray TPrintDocumentTicket::PaymentBytes(const TPaymentView& aView, const TTicketLayout& aLayout) {
    const int w = qMax(aLayout.Width(), 8);
    const TDocumentCompanyView* company = aView.DocumentCompany();
    QByteArray out = TPrintBase::StartOfJobBytes();
    out += DocHeader(company, aView.DocumentSector(), aView.DocumentClient(),
                     DocumentAssembley(aView.DocumentName(), aView.DocumentNo(), aView.DocumentDate(), aView.StatusUserName(),
                                       aView.Issued(), aView.DocLineType()),
                     false, w);
    const TDocColumns cols(w);
    out += TPrintBase::TextBytes(DocRule(w)) + DocLineEnd();
    out += TPrintBase::BoldOnBytes() +
           TPrintBase::TextBytes(cols.Row(QStringLiteral("Documento"), QStringLiteral("Pend"), QStringLiteral("Desc"), QStringLiteral("Valor"))) +
           DocLineEnd() + TPrintBase::BoldOffBytes();
    out += TPrintBase::TextBytes(DocRule(w)) + DocLineEnd();
    for (const TDocumentInvoiceCurAcctView* doc : aView.DocumentInvoiceCurAcctList()) {
        out += TPrintBase::TextBytes(cols.Row(doc->DocumentName(), DocGeneral(doc->PendingValue()), DocGeneral(doc->DiscountValue()),
                                              DocMoney(doc->PaymentValue()))) +
               DocLineEnd();
        // Row may cut the document's name to its column, so the number gets lines of its own,
        // wrapped at full width.
        out += DocLines(doc->DocumentNo(), w);
    }
    out += TPrintBase::TextBytes(DocRule(w)) + DocLineEnd();
    if (const TDocumentTotalView* total = aView.DocumentTotal()) {
        out += TPrintBase::BoldOnBytes() + DocTotalRow(QStringLiteral("Total do Documento:"), DocMoney(total->GrossTotal()), w) +
               TPrintBase::BoldOffBytes();
        out += DocTotalRow(QStringLiteral("Retenções:"), DocMoney(total->TaxHoldAmount()), w);
        out += DocTotalRow(QStringLiteral("Valor Pago:"), DocMoney(total->AmountPaid()), w);
    }
    out += DocPayments(aView.DocumentPaymentAccMovList(), w) + DocLineEnd();
    out += DocLines(DocHeadOffice(company), w) + DocLineEnd();
    out += DocThanks(w);
    return out + TPrintBase::EndOfJobBytes();
}
