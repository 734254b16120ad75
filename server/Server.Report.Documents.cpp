/*
 * Turns the JSON of the report methods for sales documents, receipts and cash movements into A4 or
 * A5 PDFs with a fixed layout. LaidOutReportPdf chooses a layout from the server class and method
 * and reads the JSON into views. The layout builds one HTML string from those views, and RepPdf
 * lays it out and cuts it into pages. View texts pass through RepEsc before they enter the markup,
 * and the style sheet is put in front by the layouts, not by RepPdf. ReportQrImage draws the
 * invoice's QR code, which reaches the page as a named image resource. No state is kept between
 * calls: the one thing shared is the constant style sheet.
 */
#include "Server.Report.Documents.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.Views.h"
#include "Server.Signing.h"
#include "Sys.FormatSettings.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include <qrencode.h>

#include <memory>

namespace {

// Texts from the database may hold "<" or "&", which the rich text engine would otherwise read as
// markup: "A<B" enters as "A&lt;B" and prints as typed.
QString RepEsc(const QString& aText) { return aText.toHtmlEscaped(); }
// Amounts and quantities as the screens write them ("32,44"), not in C's
// notation.
QString RepMoney(double aValue) { return TFormatSettings::FixedText(aValue, 2); }
QString RepGeneral(double aValue) { return TFormatSettings::FloatToStr(aValue); }
// An unset date gives an empty text, which RepPeriod relies on to recognise a period without an
// end.
QString RepDate(const TDateTime& aValue) {
    return aValue.IsZero() ? QString() : aValue.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy"));
}
QString RepDateTime(const TDateTime& aValue) {
    return aValue.IsZero() ? QString() : aValue.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
}

const QString kRepStyle = QStringLiteral(
    "<style>body{font-family:'DejaVu Sans';font-size:9pt;} h1{font-size:14pt;margin:0;} h2{font-size:11pt;margin:4px 0;}"
    "table.grid{border-collapse:collapse;width:100%;} table.grid th{background:#e6e6e6;text-align:left;padding:3px;}"
    "table.grid td{padding:3px;border-bottom:1px solid #cccccc;} .r{text-align:right;} .small{font-size:7pt;color:#444444;}</style>");

// Pages of aHtml on A4 or A5; the QR image (if any) under the name "qr".
// aFamily, when given, is the document's typeface (the text takes the
// document's default font: the style sheet's body family does not reach it).
QByteArray RepPdf(const QString& aTitle, const QString& aHtml, bool aA5, const QImage& aQr = QImage(), const QString& aFamily = QString()) {
    // The buffer writes into this array, so the array has to outlive it. The inner block ends the
    // painter and then the writer, in reverse order of declaration, so the PDF is complete before
    // the bytes are returned.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(aA5 ? QPageSize::A5 : QPageSize::A4));
        writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
        // Sets the unit of everything below: one layout pixel is 1/96 inch. The pixel widths in
        // the markup and the page rectangle share this scale, so another resolution would change
        // the printed size of the QR image and the columns. A4 less two margins of 12 mm is 186
        // mm, about 703 pixels.
        writer.setResolution(96);
        writer.setTitle(aTitle);
        writer.setCreator(QStringLiteral("vantor-server"));
        QTextDocument doc;
        // The default font is set before the HTML goes in, as the text takes its typeface from
        // there. With no family given, Qt's default font stays.
        if (!aFamily.isEmpty()) {
            QFont font = doc.defaultFont();
            font.setFamilies({aFamily});
            doc.setDefaultFont(font);
        }
        // The name must match the src of the img tag that RepInvoice writes. It is registered
        // ahead of setHtml so that the image is there when the document looks it up.
        if (!aQr.isNull()) doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("qr")), aQr);
        doc.setHtml(aHtml);
        // Only the size of this rectangle is used. Its top left corner holds the margins, which
        // the painter's origin on the writer already takes into account.
        const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution());
        // Giving the document a page height is what makes it break into pages; pageCount below
        // depends on it.
        doc.setPageSize(page.size());
        QPainter painter(&writer);
        const int pages = doc.pageCount();
        for (int p = 0; p < pages; ++p) {
            // The writer starts on its first page by itself, so a new one is asked for only from
            // the second on; asking each time would put a blank page in front.
            if (p > 0) writer.newPage();
            painter.save();
            // The document is one tall strip with its pages below each other. With pages 1000
            // high, the third (p = 2) occupies 2000 to 3000 and is moved up by 2000 to land on the
            // sheet, while the clip rectangle, in document coordinates, keeps its neighbours out.
            // The save and restore around it stop the shifts from adding up.
            painter.translate(0, -p * page.height());
            doc.drawContents(&painter, QRectF(0, p * page.height(), page.width(), page.height()));
            painter.restore();
        }
    }
    return bytes;
}

// A template because invoices and receipts are separate view types that offer the same accessors.
// Company, sector and client may each be null, and their block is then left out while the
// surrounding table is still closed properly.
template <typename TView>
QString RepHeader(const TView& v) {
    QString html;
    const TDocumentCompanyView* c = v.DocumentCompany();
    const TDocumentSectorView* s = v.DocumentSector();
    const TDocumentClientView* cl = v.DocumentClient();
    html += QStringLiteral("<table width=\"100%\"><tr><td width=\"55%\" valign=\"top\">");
    if (c) {
        // The heading is the business name, or the plain name when there is none; the plain name
        // follows below in both cases. All texts go into a single arg call, which fills the
        // markers in one pass, so a "%1" inside an address is not taken for a marker.
        html += QStringLiteral("<h1>%1</h1>%2<br/>Nº Contribuinte: %3<br/>%4<br/>%5 %6")
                    .arg(RepEsc(c->BusinessName().isEmpty() ? c->Name() : c->BusinessName()), RepEsc(c->Name()), RepEsc(c->TaxRegistrationNr()),
                         RepEsc(c->AddressDetail()), RepEsc(c->PostalCode()), RepEsc(c->City()));
    }
    if (s)
        html += QStringLiteral("<br/><span class=\"small\">%1 — %2, %3 %4</span>")
                    .arg(RepEsc(s->ClubName()), RepEsc(s->AddressDetail()), RepEsc(s->PostalCode()), RepEsc(s->City()));
    html += QStringLiteral("</td><td width=\"45%\" valign=\"top\" style=\"border:1px solid #999999;padding:6px;\">");
    if (cl) {
        // A client without a tax number prints as "Consumidor Final" in the number's place.
        html += QStringLiteral("<b>Exmo.(s) Sr.(s)</b><br/>%1 %2<br/>%3<br/>%4 %5<br/>V/Nº Contribuinte: %6")
                    .arg(RepEsc(cl->EntityCode()), RepEsc(cl->EntityName()), RepEsc(cl->AddressDetail()), RepEsc(cl->PostalCode()),
                         RepEsc(cl->City()),
                         RepEsc(cl->TaxRegistrationNr().isEmpty() ? QStringLiteral("Consumidor Final") : cl->TaxRegistrationNr()));
    }
    html += QStringLiteral("</td></tr></table>");
    // The copy number and its label appear only when the view carries a line type; without one the
    // paragraph ends at the user's name.
    html += QStringLiteral("<h2>%1 %2</h2><p>Data: %3 &nbsp; Emitido por: %4%5</p>")
                .arg(RepEsc(v.DocumentName()), RepEsc(v.DocumentNo()), RepEsc(v.DocumentDate()), RepEsc(v.StatusUserName()),
                     v.DocLineType().isEmpty() ? QString()
                                               : QStringLiteral(" &nbsp; <b>%1ª Via %2</b>").arg(v.Issued()).arg(RepEsc(v.DocLineType())));
    return html;
}

// Shared by invoices and receipts, which differ in the label of the paid amount. That label goes
// into the markup as it is, so it must already be valid HTML; the callers pass literals.
template <typename TView>
QString RepTotalsAndPayments(const TView& v, const QString& aPaidLabel) {
    QString html = QStringLiteral("<table width=\"100%\"><tr><td width=\"55%\"></td><td><table width=\"100%\">");
    if (const TDocumentTotalView* t = v.DocumentTotal()) {
        html += QStringLiteral("<tr><td><b>Total do Documento:</b></td><td align=\"right\"><b>%1</b></td></tr>").arg(RepMoney(t->GrossTotal()));
        html += QStringLiteral("<tr><td>Retenções:</td><td align=\"right\">%1</td></tr>").arg(RepMoney(t->TaxHoldAmount()));
        html += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td></tr>").arg(aPaidLabel, RepMoney(t->AmountPaid()));
    }
    // One movement can carry both the money handed over and the change given back. A bill of 32,44
    // paid with 40,00 has credit 40 and debit 7,56, and prints the mechanism with 40,00 followed
    // by "Troco" with 7,56. Credit 0 with debit 10 prints only a "Devolução" line of 10,00.
    for (const TDocumentPaymentAccMovView* m : v.DocumentPaymentAccMovList()) {
        // A refund pays out of the mechanism: no change of it.
        if (m->Credit() == 0 && m->Debit() != 0) {
            html += QStringLiteral("<tr><td>Devolução em %1:</td><td align=\"right\">%2</td></tr>").arg(RepEsc(m->PayMech()), RepMoney(m->Debit()));
            continue;
        }
        html += QStringLiteral("<tr><td>%1:</td><td align=\"right\">%2</td></tr>").arg(RepEsc(m->PayMech()), RepMoney(m->Credit()));
        if (m->Debit() != 0) html += QStringLiteral("<tr><td>Troco:</td><td align=\"right\">%1</td></tr>").arg(RepMoney(m->Debit()));
    }
    return html + QStringLiteral("</table></td></tr></table>");
}

QString RepFooter(const TDocumentCompanyView* c, const TDocumentSectorView* s) {
    QString html;
    if (c)
        html += QStringLiteral("<p class=\"small\">Sede: %1 %2 %3 - Capital Social: %4 - C.R.C de %5 - Matricula: %6<br/>%7</p>")
                    .arg(RepEsc(c->AddressDetail()), RepEsc(c->PostalCode()), RepEsc(c->City()), RepGeneral(c->Capital()),
                         RepEsc(c->Registration()), RepEsc(c->RegistrationNumber()), RepEsc(c->PrintingNotes2()));
    if (s && !s->DocFooter().isEmpty()) html += QStringLiteral("<p class=\"small\">%1</p>").arg(RepEsc(s->DocFooter()));
    return html;
}

// What a credit note corrects: each document it credits, once, with the
// reason given (as its lines and the tax file name them).
QString RepCorrected(const TInvoiceView& v) {
    // Repeated pairs of reference and reason collapse into one row, in the order of the first line
    // that names them. Three lines crediting one document for the same reason give one row; a
    // second reason for that document gives another. Lines without a reference are skipped.
    QStringList seen, rows;
    for (const TDocumentInvoiceItemView* i : v.DocumentInvoiceItemList()) {
        const QString reference = i->DocumentNoOriginate().trimmed();
        if (reference.isEmpty()) continue;
        // The line break keeps the two parts apart, so that "A1" with "2" does not make the same
        // key as "A" with "12".
        const QString key = reference + QLatin1Char('\n') + i->DocInvRefReason().trimmed();
        if (seen.contains(key)) continue;
        seen << key;
        rows << QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(RepEsc(reference), RepEsc(i->DocInvRefReason().trimmed()));
    }
    // An ordinary invoice ends here with an empty text, which lets RepInvoice append the result
    // without asking what kind of document it has.
    if (rows.isEmpty()) return QString();
    return QStringLiteral("<h2>Documento corrigido</h2><table class=\"grid\" width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">"
                          "<tr><th>Referência</th><th>Motivo</th></tr>") +
           rows.join(QString()) + QStringLiteral("</table>");
}

QByteArray RepInvoice(const TInvoiceView& v, bool aA5, const QString& aFamily) {
    QString html = kRepStyle + RepHeader(v);
    html += QStringLiteral("<table class=\"grid\" width=\"100%\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>Código</th><th>Descrição</th><th align=\"right\">Qtd.</th><th align=\"right\">Preço</th>"
                           "<th align=\"right\">IVA</th><th align=\"right\">Valor</th></tr>");
    for (const TDocumentInvoiceItemView* i : v.DocumentInvoiceItemList()) {
        html += QStringLiteral("<tr><td>%1</td><td>%2%3</td><td align=\"right\">%4</td><td align=\"right\">%5</td><td align=\"right\">%6</td>"
                               "<td align=\"right\">%7</td></tr>")
                    .arg(RepEsc(i->ProductCode()), RepEsc(i->Description()),
                         i->Description2().isEmpty() ? QString() : QStringLiteral("<br/><span class=\"small\">%1</span>").arg(RepEsc(i->Description2())),
                         RepGeneral(i->Quantity()), RepMoney(i->UnitPriceWithTax()), TFormatSettings::PercentText(i->TaxPercent()),
                         RepMoney(i->AmountTotal()));
    }
    html += QStringLiteral("</table>");
    html += RepCorrected(v);
    if (!v.DocumentTaxList().IsEmpty()) {
        // A narrow empty column keeps the right-aligned amount off the exemption's text.
        html += QStringLiteral("<h2>Resumo de impostos</h2><table class=\"grid\" width=\"100%\" cellspacing=\"0\" cellpadding=\"3\"><tr><th align=\"right\">Taxa</th><th align=\"right\">Incid.</th>"
                               "<th align=\"right\">Valor</th><th width=\"16\"></th><th>Isenção</th></tr>");
        for (const TDocumentTaxView* t : v.DocumentTaxList())
            html += QStringLiteral("<tr><td align=\"right\">%1</td><td align=\"right\">%2</td><td align=\"right\">%3</td><td></td><td>%4 %5</td></tr>")
                        .arg(TFormatSettings::PercentText(t->TaxPercent()), RepMoney(t->TaxIncidence()), RepMoney(t->TaxAmount()), RepEsc(t->TaxExCode()),
                             RepEsc(t->TaxExDescription()));
        html += QStringLiteral("</table>");
    }
    html += RepTotalsAndPayments(v, QStringLiteral("Total a Pagar:"));
    // Declared outside the block because RepPdf needs it at the end. It stays null when the view
    // has no invoice section or the code could not be drawn; then neither the img tag nor the
    // resource is added.
    QImage qr;
    if (const TDocumentInvoiceView* s = v.DocumentInvoice()) {
        // Drawn at 240 pixels a side and shown at 118 or 90, so the PDF holds a finer image than
        // the layout's 96 dpi would give.
        qr = ReportQrImage(s->QrCode(), 240);
        // On A5 the 90 pixels come to about 24 mm.
        const int side = aA5 ? 90 : 118;  // about 31 mm at 96 dpi
        // The text cell and the QR cell share one row. The QR cell is 8 pixels wider than the
        // image, 126 on A4 and 98 on A5. The first marker receives an empty text.
        html += QStringLiteral("<table width=\"100%\"><tr><td valign=\"bottom\">%1<p><b>%2</b> - %3</p>"
                               "<p>ATCUD: %4</p></td><td align=\"right\" width=\"%5\">%6</td></tr></table>")
                    .arg(QString(), RepEsc(s->HashPrint()), RepEsc(ServerSigning::CertifiedProgramText(s->QrCode())), RepEsc(s->ATCUD()))
                    .arg(side + 8)
                    .arg(qr.isNull() ? QString() : QStringLiteral("<img src=\"qr\" width=\"%1\" height=\"%1\"/>").arg(side));
    }
    html += RepFooter(v.DocumentCompany(), v.DocumentSector());
    return RepPdf(v.DocumentName() + QLatin1Char(' ') + v.DocumentNo(), html, aA5, qr, aFamily);
}

// Receipts carry no QR code and take no typeface, so RepPdf runs with its defaults for both. Each
// row is a document being settled, with its pending amount, discount and the part paid now.
QByteArray RepPayment(const TPaymentView& v, bool aA5) {
    QString html = kRepStyle + RepHeader(v);
    html += QStringLiteral("<table class=\"grid\" width=\"100%\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>Documento</th><th align=\"right\">Pend</th><th align=\"right\">Desc</th><th align=\"right\">Valor</th></tr>");
    for (const TDocumentInvoiceCurAcctView* d : v.DocumentInvoiceCurAcctList())
        html += QStringLiteral("<tr><td>%1<br/>%2</td><td align=\"right\">%3</td><td align=\"right\">%4</td><td align=\"right\">%5</td></tr>")
                    .arg(RepEsc(d->DocumentName()), RepEsc(d->DocumentNo()), RepGeneral(d->PendingValue()), RepGeneral(d->DiscountValue()),
                         RepMoney(d->PaymentValue()));
    html += QStringLiteral("</table>") + RepTotalsAndPayments(v, QStringLiteral("Valor Pago:"));
    html += RepFooter(v.DocumentCompany(), v.DocumentSector());
    return RepPdf(v.DocumentName() + QLatin1Char(' ') + v.DocumentNo(), html, aA5);
}

// Returns the opening of a report, style sheet included, so it comes first in the HTML. It escapes
// its arguments itself: callers pass plain text, as escaping beforehand would show up in print.
QString RepCashTitle(const QString& aTitle, const QString& aCompany, const QString& aAccount, const QString& aPeriod) {
    return kRepStyle + QStringLiteral("<h1>%1</h1><p>%2<br/>%3 — %4</p>").arg(RepEsc(aTitle), RepEsc(aCompany), RepEsc(aAccount), RepEsc(aPeriod));
}

// Walks three levels: user, movement type, payment mechanism. Each user gets a table of its own,
// opened with the heading and closed with the user's total. The totals are those the views carry
// and are not added up again here, so they are only as consistent as the data received.
QString RepCashExtract(const TAccMovView& v, const QString& aCurrency) {
    QString html;
    for (const TAccMovUserView* u : v.AccMovUserViewList()) {
        html += QStringLiteral("<h2>UTILIZADOR: %1</h2><table class=\"grid\" width=\"100%\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>Movimento</th><th>Meio de pagamento</th>"
                               "<th align=\"right\">Total (%2)</th></tr>")
                    .arg(RepEsc(u->UserXName()), RepEsc(aCurrency));
        for (const TAccMovTypeView* t : u->AccMovTypeViewList()) {
            for (const TAccMovPayMechView* m : t->AccMovPayMechViewList())
                html += QStringLiteral("<tr><td>%1</td><td>%2</td><td align=\"right\">%3</td></tr>")
                            .arg(RepEsc(t->MovTypeDescription()), RepEsc(m->PayMechDescription()), RepMoney(m->Total()));
            html += QStringLiteral("<tr><td><b>%1</b></td><td><b>Total</b></td><td align=\"right\"><b>%2</b></td></tr>")
                        .arg(RepEsc(t->MovTypeDescription()), RepMoney(t->Total()));
        }
        html += QStringLiteral("<tr><td></td><td><b>Total do utilizador</b></td><td align=\"right\"><b>%1</b></td></tr></table>").arg(RepMoney(u->Total()));
    }
    // The closing summary reads the mechanism list of the account view itself, not the lists
    // nested under the users.
    html += QStringLiteral("<h2>RESUMO</h2><table class=\"grid\" width=\"100%\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>Meio de pagamento</th><th align=\"right\">Total (%1)</th></tr>").arg(RepEsc(aCurrency));
    for (const TAccMovPayMechView* m : v.AccMovPayMechViewList())
        html += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td></tr>").arg(RepEsc(m->PayMechDescription()), RepMoney(m->Total()));
    html += QStringLiteral("<tr><td><b>Total</b></td><td align=\"right\"><b>%1</b></td></tr></table>").arg(RepMoney(v.Total()));
    html += QStringLiteral("<p class=\"small\">Extraido por %1 - %2</p>").arg(RepEsc(v.ExtractByUser()), RepDateTime(v.ExtractDate()));
    return html;
}

// Compares the formatted days rather than the moments, so a period from 08:00 to 23:59 of one day
// prints that day once. Different days print as "start a end", and an unset end prints the start
// alone.
QString RepPeriod(const TDateTime& aStart, const TDateTime& aEnd) {
    const QString start = RepDate(aStart), end = RepDate(aEnd);
    return end.isEmpty() || end == start ? start : start + QStringLiteral(" a ") + end;
}

// Lays out the cash reports by method name. An empty optional means that the method has no layout
// here or that a single movement could not be read.
std::optional<QByteArray> RepAccMov(const QString& aMethod, const QByteArray& aJson, bool aA5, const QString& aCurrency) {
    // The pointers obtained through this reader are not deleted here and do not leave the
    // function; what is returned is finished PDF bytes.
    TDBJsonSerializer reader(true);
    if (aMethod == QLatin1String("GetAccMovment")) {
        const auto* v = reader.FromJson<TAccMovView>(TJSONValue(aJson));
        if (!v) return std::nullopt;
        // A single movement arrives in the same nested shape as a summary, so its user, type and
        // mechanism are the first entry of each level. Each step checks the one before, and a
        // missing level leaves its cell empty or falls back to the general heading.
        const TAccMovUserView* u = v->AccMovUserViewList().IsEmpty() ? nullptr : v->AccMovUserViewList().At(0);
        const TAccMovTypeView* t = u && !u->AccMovTypeViewList().IsEmpty() ? u->AccMovTypeViewList().At(0) : nullptr;
        const TAccMovPayMechView* m = t && !t->AccMovPayMechViewList().IsEmpty() ? t->AccMovPayMechViewList().At(0) : nullptr;
        QString html = RepCashTitle(t ? t->MovTypeDescription() : QStringLiteral("Movimento de caixa"), v->CompanyName(), v->AccountDescription(),
                                    RepDate(v->StartDate()));
        // The value is signed: a movement with debit 15 and no credit prints as -15,00.
        html += QStringLiteral("<table class=\"grid\" width=\"100%\" cellspacing=\"0\" cellpadding=\"3\"><tr><td>Utilizador</td><td>%1</td></tr><tr><td>Meio de pagamento</td><td>%2</td></tr>"
                               "<tr><td>Valor (%3)</td><td><b>%4</b></td></tr><tr><td>Descrição</td><td>%5</td></tr></table>")
                    .arg(RepEsc(u ? u->UserXName() : QString()), RepEsc(m ? m->PayMechDescription() : QString()), RepEsc(aCurrency),
                         RepMoney(v->Credit() - v->Debit()), RepEsc(v->Description()));
        html += QStringLiteral("<p class=\"small\">Extraido por %1 - %2</p>").arg(RepEsc(v->ExtractByUser()), RepDateTime(v->ExtractDate()));
        return RepPdf(QStringLiteral("Movimento de caixa"), html, aA5);
    }
    // The daily and the period summary share one layout and differ only in heading. Several
    // accounts follow each other in the same HTML, each with its own title and extract.
    if (aMethod == QLatin1String("GetAccMov") || aMethod == QLatin1String("GetAccMovMonthly")) {
        const auto list = reader.FromJsonList<TAccMovView>(TJSONValue(aJson));
        const bool daily = aMethod == QLatin1String("GetAccMov");
        QString html;
        // No list and an empty list both give a PDF saying that there are no movements, unlike the
        // single movement above, which yields no report.
        if (!list || list->IsEmpty()) html = RepCashTitle(daily ? QStringLiteral("Resumo diário") : QStringLiteral("Resumo do período"), {}, {}, {}) +
                                              QStringLiteral("<p>Não existem movimentos</p>");
        else
            for (const TAccMovView* v : *list)
                html += RepCashTitle(daily ? QStringLiteral("Resumo diário") : QStringLiteral("Resumo do período"), v->CompanyName(),
                                     v->AccountDescription(), RepPeriod(v->StartDate(), v->EndDate())) +
                        RepCashExtract(*v, aCurrency);
        return RepPdf(daily ? QStringLiteral("Resumo diário") : QStringLiteral("Resumo do período"), html, aA5);
    }
    if (aMethod == QLatin1String("GetAccMovHistory")) {
        const auto list = reader.FromJsonList<TAccMovDetailedView>(TJSONValue(aJson));
        // Company, account and day in the title come from the first row alone; the other rows are
        // not compared with it. Without rows the title stays bare and the totals print as zero.
        const TAccMovDetailedView* first = list && !list->IsEmpty() ? list->At(0) : nullptr;
        QString html = RepCashTitle(QStringLiteral("Movimentos do dia"), first ? first->CompanyName() : QString(),
                                    first ? first->AccountDescription() : QString(), first ? RepDate(first->StartDate()) : QString());
        html += QStringLiteral("<table class=\"grid\" width=\"100%\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>Hora</th><th>Utilizador</th><th>Movimento</th><th>Meio</th><th>Descrição</th>"
                               "<th align=\"right\">Entrada</th><th align=\"right\">Saída</th></tr>");
        // These totals are summed from the rows, as the detailed list is flat and no total is read
        // from it. The sums run on the unrounded values and are rounded only when printed.
        double credit = 0, debit = 0;
        if (list)
            for (const TAccMovDetailedView* d : *list) {
                html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td align=\"right\">%6</td><td align=\"right\">%7</td></tr>")
                            .arg(d->Movement().ToQDateTime().toString(QStringLiteral("hh:mm")), RepEsc(d->UserXName()), RepEsc(d->MovTypeDescription()),
                                 RepEsc(d->PayMechDescription()), RepEsc(d->Description()), RepMoney(d->Credit()), RepMoney(d->Debit()));
                credit += d->Credit();
                debit += d->Debit();
            }
        html += QStringLiteral("<tr><td colspan=\"5\"><b>Total (%1)</b></td><td align=\"right\"><b>%2</b></td><td align=\"right\"><b>%3</b></td></tr></table>")
                    .arg(RepEsc(aCurrency), RepMoney(credit), RepMoney(debit));
        return RepPdf(QStringLiteral("Movimentos do dia"), html, aA5);
    }
    return std::nullopt;
}

}  // namespace

// Takes the caller's markup as it stands, so any plain text in it must be escaped beforehand. The
// result is A4 in the default typeface.
QByteArray ReportHtmlPdf(const QString& aTitle, const QString& aHtml) { return RepPdf(aTitle, kRepStyle + aHtml, false); }

// Returns a square image of aSide pixels, or a null image when the text is empty, the encoder
// fails or aSide has fewer pixels than the code has modules. Callers test isNull.
QImage ReportQrImage(const QString& aText, int aSide) {
    if (aText.isEmpty()) return {};
    // The leading bytes are the UTF-8 byte order mark, which tells a reader how to decode accented
    // letters. They count towards the code's capacity.
    const QByteArray data = QByteArrayLiteral("\xEF\xBB\xBF") + aText.toUtf8();
    // Takes the length explicitly, since the data is bytes and not a C string. Version 0 lets the
    // library choose the smallest symbol that fits, at error correction level M; it returns null
    // when the data fits none.
    QRcode* code = QRcode_encodeData(int(data.size()), reinterpret_cast<const unsigned char*>(data.constData()), 0, QR_ECLEVEL_M);
    if (!code) return {};
    const int n = code->width;
    QImage image;
    if (aSide >= n) {
        // Whole pixels per module keep all modules the same size. With aSide 240 and 57 modules
        // the scale is 4, the code covers 228 pixels, and the remaining 12 are split into an
        // offset of 6 that centres it on white.
        const int scale = aSide / n, offset = (aSide - n * scale) / 2;
        image = QImage(aSide, aSide, QImage::Format_RGB32);
        image.fill(Qt::white);
        // Written a line at a time (a pixel at a time was a visible part of
        // each archived document's print).
        const QRgb black = qRgb(0, 0, 0);
        for (int y = 0; y < n * scale; ++y) {
            // The offset is added after the cast, so it counts pixels and not bytes; this relies
            // on the 32-bit format chosen above.
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(offset + y)) + offset;
            // Dividing by the scale maps pixel rows back to module rows: at scale 4, rows 8 to 11
            // all read module row 2.
            const unsigned char* modules = code->data + (y / scale) * n;
            // Only the lowest bit of a module byte says whether it is dark; the library uses the
            // other bits for its own marks, so testing the whole byte would blacken light modules.
            for (int x = 0; x < n * scale; ++x)
                if (modules[x / scale] & 1) line[x] = black;
        }
    }
    // Reached also when the image was too small to draw, which is why that case skips the block
    // above instead of returning early.
    QRcode_free(code);
    return image;
}

// An empty optional tells the caller that no layout applies. Class and method names are compared
// exactly, including case.
std::optional<QByteArray> LaidOutReportPdf(const QString& aServerClass, const QString& aMethod, const QByteArray& aJson,
                                           int aDocPrintModelType, const QString& aCurrencyCode, const QString& aFamily) {
    // Model type 2 selects A5; every other value prints on A4.
    const bool a5 = aDocPrintModelType == 2;
    const QString currency = aCurrencyCode.isEmpty() ? QStringLiteral("EUR") : aCurrencyCode;
    try {
        if (aServerClass == QLatin1String("TSMReportDocument") && aMethod == QLatin1String("Get")) {
            TDBJsonSerializer reader(true);
            // One sales document or one receipt: the lists tell them apart.
            if (aJson.contains("\"FDocumentInvoiceCurAcctList\"")) {
                // The choice was made on the raw JSON text, before any parsing. Once the receipt's
                // list is named there, a failed read ends without a report and is not tried as an
                // invoice.
                if (const auto* p = reader.FromJson<TPaymentView>(TJSONValue(aJson))) return RepPayment(*p, a5);
                return std::nullopt;
            }
            // The typeface is passed on for invoices only; the other layouts keep the default.
            if (const auto* v = reader.FromJson<TInvoiceView>(TJSONValue(aJson))) return RepInvoice(*v, a5, aFamily);
            return std::nullopt;
        }
        // The call stays inside the try block, so an exception thrown while reading or laying out
        // cash movements also ends in the empty result.
        if (aServerClass == QLatin1String("TSMReportAccMov")) return RepAccMov(aMethod, aJson, a5, currency);
    } catch (const std::exception&) {
        // A request the layouts cannot read gets the generic listing.
    }
    return std::nullopt;
}
