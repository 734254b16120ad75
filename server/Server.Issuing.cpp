/*
 * Decides whether an invoice, credit note or supplier document may be issued, and fills in its
 * calculated figures on the way. Compute vets the lines, runs the calculation, settles the cents
 * and then tests credits against the store; Check wraps it to compare the totals the caller sent,
 * and CheckSupplier wraps Check to test withholdings. A refusal travels back as text for the user:
 * an empty string means accepted, and the first refusal ends the work. Compute writes into the
 * invoice as it goes, so a refused one may be left partly changed. The store is only read here,
 * and money is compared in whole cents.
 */
#include "Server.Issuing.h"

#include "DB.Schema.h"
#include "Invoice.Calculation.h"
#include "Server.Store.h"

#include "Sys.Math.h"
#include "SysMisc.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Rounds to the nearest cent, so that binary fractions do not decide a comparison: 19.99 * 100
// gives 1998.9999999999998 and becomes 1999. The value must be finite and bounded (AmountFits) to
// convert meaningfully.
qint64 IssueCents(double aValue) { return qRound64(aValue * 100.0); }

// Goes through IssueCents, so the figure shown in a refusal is the very one that was compared.
QString IssueMoney(double aValue) { return QString::number(double(IssueCents(aValue)) / 100.0, 'f', 2); }

QString IssueQuantity(double aValue) { return QString::number(aValue, 'g', 10); }

// "2 (Toalha)": the line as the user sees it.
QString IssueLineName(const TInvItem& aLine, qsizetype aIndex) {
    const int number = aLine.LineNumber() > 0 ? aLine.LineNumber() : int(aIndex + 1);
    const QString text = aLine.Description().ValueOrDefault().trimmed();
    return text.isEmpty() ? QString::number(number) : QStringLiteral("%1 (%2)").arg(number).arg(text);
}

QString IssueDay(TDateTime aValue) { return aValue.Date().toString(QStringLiteral("dd-MM-yyyy")); }

// A line and what credit notes in force already credited of it.
struct TIssueSource {
    // Stays false both for a line that does not exist and for one whose document is canceled; the
    // callers treat the two alike.
    bool Found = false;
    QString DocumentNo;
    int LineNumber = 0;
    double Quantity = 0, Amount = 0;
    // Starts as what the stored credit notes took and grows with each line of the note under check
    // that passes.
    double CreditedQuantity = 0, CreditedAmount = 0;
};

// Takes two steps: the line with its document, then the sums credited against it. The figures are
// those of the moment of the query; a credit note stored afterwards is not in them.
TIssueSource IssueReadSource(TServerStore& aStore, qint64 aLineId) {
    TIssueSource s;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT d.\"DocumentNo\", l.\"LineNumber\", l.\"Quantity\", l.\"AmountTotal\", d.\"StatusId\" "
                                                 "FROM \"InvItem\" l JOIN \"Documen\" d ON d.\"Id\" = l.\"InvoiceId\" WHERE l.\"Id\" = ?"),
                                  {aLineId});
        if (q.next() && q.value(4).toInt() != int(TDocumentStatus::dsCanceled)) {
            s.Found = true;
            s.DocumentNo = q.value(0).toString();
            s.LineNumber = q.value(1).toInt();
            s.Quantity = q.value(2).toDouble();
            s.Amount = q.value(3).toDouble();
        }
        q.finish();
    }
    // Without a usable source there is nothing to sum; the caller refuses on Found alone.
    if (!s.Found) return s;
    // Credits are found through the references that point at this line, and canceled credit notes
    // give back what they took. A source never credited yields 0 and 0 through COALESCE. The note
    // under check must not be stored yet, or its own lines would count here and again in
    // IssueSourceRefusal.
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT COALESCE(SUM(n.\"Quantity\"), 0), COALESCE(SUM(n.\"AmountTotal\"), 0) FROM \"InvRef\" r "
                                             "JOIN \"InvItem\" n ON n.\"Id\" = r.\"InvItemId\" JOIN \"Documen\" c ON c.\"Id\" = n.\"InvoiceId\" "
                                             "WHERE r.\"InvItemIdOr\" = ? AND c.\"StatusId\" <> ?"),
                              {aLineId, int(TDocumentStatus::dsCanceled)});
    if (q.next()) {
        s.CreditedQuantity = q.value(0).toDouble();
        s.CreditedAmount = q.value(1).toDouble();
    }
    q.finish();
    return s;
}

// The line a credit-note line names as its source (0: none).
qint64 IssueSourceOf(const TInvItem& aLine) {
    // Looked up once, at the first call, and kept for all later ones; the language makes that
    // initialization safe between threads.
    static const TFieldMeta* const source = TInvRef::StaticMeta.FindField("FInvItemIdOr");
    qint64 sourceId = 0;
    // References without a positive key are passed over; if several have one, the last in the list
    // wins.
    for (TInvRef* ref : aLine.InvRefList())
        if (const qint64 key = TServerStore::LinkKey(source->Link(ref)); key > 0) sourceId = key;
    return sourceId;
}

// One credit-note line against its source line: no more than the source has
// left (also over several lines of the note, which aSources keeps).
QString IssueSourceRefusal(TServerStore& aStore, const TInvItem& aLine, const QString& aName, qint64 aSourceId,
                           QHash<qint64, TIssueSource>& aSources) {
    // Each source is read from the store once per note. A second line with the same source finds
    // the entry the first one left, with that line's credit already in it.
    auto it = aSources.find(aSourceId);
    if (it == aSources.end()) it = aSources.insert(aSourceId, IssueReadSource(aStore, aSourceId));
    // A reference, not a copy: the additions at the end must reach the entry in aSources.
    TIssueSource& s = it.value();
    if (!s.Found) return QStringLiteral("A linha %1 da nota de crédito credita uma linha que não existe ou está anulada.").arg(aName);
    const double quantityLeft = s.Quantity - s.CreditedQuantity;
    // Each side is rounded before subtracting, so the remainder is an exact number of cents.
    const qint64 amountLeft = IssueCents(s.Amount) - IssueCents(s.CreditedAmount);
    // The quantity gets a tiny tolerance because doubles leave noise: 0.3 less 0.1 credited is
    // 0.19999999999999998, and crediting the last 0.2 must still pass. Amounts need none, being
    // whole cents. The message shows a negative remainder as zero.
    if (aLine.Quantity() > quantityLeft + 1e-9 || IssueCents(aLine.AmountTotal()) > amountLeft)
        return QStringLiteral("A linha %1 credita mais do que resta da linha %2 do documento %3 (por creditar: %4, %5).")
            .arg(aName)
            .arg(s.LineNumber)
            .arg(s.DocumentNo, IssueQuantity(qMax(0.0, quantityLeft)), IssueMoney(double(qMax<qint64>(0, amountLeft)) / 100.0));
    // Booked only once the line has passed. With 10 sold and 4 credited before, a note with lines
    // of 4 and 3 passes the first (6 left) and refuses the second (2 left).
    s.CreditedQuantity += aLine.Quantity();
    s.CreditedAmount += aLine.AmountTotal();
    return QString();
}

// The lines a credit note credits: each names its source, and no source is
// credited beyond what it has left (also over several lines of the note).
QString IssueCreditRefusal(TServerStore& aStore, const TInvoice& aInvoice) {
    // Lives for one check only, so the next document starts again from what the store holds.
    QHash<qint64, TIssueSource> sources;
    const TDBList<TInvItem>& lines = aInvoice.InvItemList();
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        const TInvItem* line = lines.At(i);
        const QString name = IssueLineName(*line, i);
        const qint64 sourceId = IssueSourceOf(*line);
        if (sourceId <= 0)
            return QStringLiteral("A linha %1 da nota de crédito não indica a linha do documento que credita.").arg(name);
        if (const QString refusal = IssueSourceRefusal(aStore, *line, name, sourceId, sources); !refusal.isEmpty()) return refusal;
    }
    return QString();
}

// A supplier credit note: a line that names the line it credits (a purchase
// of the supplier's) credits at most what that line has left; a line without
// one is the supplier's own (goods bought before any purchase was entered).
QString IssueSupplierCreditRefusal(TServerStore& aStore, const TInvoice& aInvoice) {
    QHash<qint64, TIssueSource> sources;
    const TDBList<TInvItem>& lines = aInvoice.InvItemList();
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        const TInvItem* line = lines.At(i);
        if (const qint64 sourceId = IssueSourceOf(*line); sourceId > 0)
            if (const QString refusal = IssueSourceRefusal(aStore, *line, IssueLineName(*line, i), sourceId, sources); !refusal.isEmpty())
                return refusal;
    }
    return QString();
}

// Each line's net to the cent, the lines of a tax row adding up to the row:
// the row is computed from its total, its lines one by one, and the cents
// they differ by go to (or come from) the lines rounded furthest the other
// way. A file that lists the lines then adds up to the document.
void IssueSettleLineCents(TInvoice& aInvoice) {
    // Works row by row on lines with the row's product type and tax group. Example: three lines of
    // 10.004 come to 1000 cents each, 3000 in all, while the row says 30.01; the missing cent goes
    // to the first line, which becomes 10.01.
    for (const TDocTax* row : aInvoice.DocTaxList()) {
        std::vector<TInvItem*> lines;
        for (TInvItem* l : aInvoice.InvItemList())
            if (l->ProdTypId() == row->ProdTypId() && l->TaxGroup() == row->TaxGroup()) lines.push_back(l);
        // A row without lines has nowhere to put a difference, and the modulo further down would
        // divide by zero.
        if (lines.empty()) continue;
        std::vector<qint64> cents;
        std::vector<double> rest;
        qint64 sum = 0;
        for (const TInvItem* l : lines) {
            const qint64 c = TSysMath::ToCents(l->NetTotal());
            cents.push_back(c);
            // What rounding cut off, in cents: positive when the line was rounded down, negative
            // when rounded up.
            rest.push_back(l->NetTotal() * 100.0 - double(c));
            sum += c;
        }
        // Positive: the lines lack cents and must gain them; negative: they have too many.
        qint64 diff = IssueCents(row->TaxIncidence()) - sum;
        std::vector<std::size_t> order(lines.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        // When cents are to be added, the lines that lost most come first; when they are to be
        // taken, those that gained most. The sort is stable, so equal lines keep the document's
        // order and the same document always settles the same way.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return diff > 0 ? rest[a] > rest[b] : rest[a] < rest[b]; });
        // Moves one cent per turn and starts over at the first line when the difference is larger
        // than the number of lines.
        for (std::size_t k = 0; diff != 0; ++k) {
            const qint64 step = diff > 0 ? 1 : -1;
            cents[order[k % order.size()]] += step;
            diff -= step;
        }
        // The nets are whole cents from here on, which is what lets TotalsRefusal add them up
        // exactly.
        for (std::size_t i = 0; i < lines.size(); ++i) lines[i]->SetNetTotal(double(cents[i]) / 100.0);
    }
}

// The key a link of the document points at (0: none).
qint64 IssueLinkKey(const TInvoice& aInvoice, const char* aField) {
    // An unknown field name, or a field that is not a link, gives 0 just as an empty link does.
    const TFieldMeta* f = aInvoice.ClassMeta().FindField(QLatin1String(aField));
    return f && f->Kind == TFieldKind::Link ? TServerStore::LinkKey(f->Link(const_cast<TInvoice*>(&aInvoice))) : 0;
}

// Returns the first column of the first row; no row and an empty value both come back as an empty
// string.
QString IssueText(TServerStore& aStore, const QString& aSql, const QVariantList& aValues) {
    QSqlQuery& q = aStore.Run(aSql, aValues);
    const QString text = q.next() ? q.value(0).toString() : QString();
    q.finish();
    return text;
}

// The country a document's tax number is of: the one the document names,
// else its customer's or supplier's; none is Portugal.
QString IssueCountryCode(TServerStore& aStore, const TInvoice& aInvoice) {
    // A country named on the document settles the matter: if its row is not found the result is
    // empty, and the customer's country is not tried.
    if (const qint64 country = IssueLinkKey(aInvoice, "FCountryIdE"); country != 0)
        return IssueText(aStore, QStringLiteral("SELECT \"CountryCode\" FROM \"Country\" WHERE \"Id\" = ?"), {country});
    if (const qint64 party = IssueLinkKey(aInvoice, "FEntityId"); party != 0)
        return IssueText(aStore,
                         QStringLiteral("SELECT c.\"CountryCode\" FROM \"EntDoc\" d JOIN \"Country\" c ON c.\"Id\" = d.\"CountryId\" WHERE d.\"Id\" = ?"),
                         {party});
    return QString();
}

// Whether a credit note names a document it credits that carries aNumber.
bool IssueCreditsNumber(TServerStore& aStore, const TInvoice& aInvoice, const QString& aNumber) {
    for (const TInvItem* line : aInvoice.InvItemList()) {
        const qint64 source = IssueSourceOf(*line);
        if (source > 0 && IssueText(aStore,
                                    QStringLiteral("SELECT d.\"TaxRegistrationNr\" FROM \"InvItem\" l JOIN \"Documen\" d ON d.\"Id\" = l.\"InvoiceId\" "
                                                   "WHERE l.\"Id\" = ?"),
                                    {source}) == aNumber)
            return true;
    }
    return false;
}

}  // namespace

namespace ServerIssuing {

// TaxNumberRefusal reads the company number set here, so stamp the document before Compute or
// Check runs. The same user is recorded as source and as author of the status.
void StampIssuer(TDocumen& aDocument, const TCompany& aCompany, TUserX* aUser) {
    aDocument.SetCompanyTaxRegistrationNr(aCompany.TaxRegistrationNr());
    aDocument.SetUserXIdSource(aUser);
    aDocument.SetUserXIdStatus(aUser);
}

QString TaxNumberRefusal(TServerStore& aStore, const TInvoice& aInvoice, const TDocSett& aType) {
    // The issuer's, printed on it as on every document of the company.
    if (const QString issuer = TSysMisc::TaxNumberRefusal(aInvoice.CompanyTaxRegistrationNr(), QString()); !issuer.isEmpty()) return issuer;
    // The customer's or supplier's number, judged by the rules of the country found for it.
    const QString number = aInvoice.TaxRegistrationNr().ValueOrDefault();
    const QString refusal = TSysMisc::TaxNumberRefusal(number, IssueCountryCode(aStore, aInvoice), TSysMisc::TTaxNumberHolder::Document);
    if (refusal.isEmpty()) return refusal;
    // A credit note corrects the documents it credits: it names the customer they named.
    if ((IsCreditType(aType) || IsSupplierCreditType(aType)) && IssueCreditsNumber(aStore, aInvoice, number)) return QString();
    // No credited document carries the number, so the first verdict stands.
    return refusal;
}

// NaN and the infinities fail as well as large values of either sign. Callers test this before any
// "< 0" or cents comparison, since NaN would slip through the former and cannot be rounded by the
// latter.
bool AmountFits(double aValue) { return std::isfinite(aValue) && std::fabs(aValue) <= kMaxAmount; }

QString AmountRefusal(const QString& aWhat) {
    return QStringLiteral("%1 demasiado grande: o máximo é 99 999 999 999,99.").arg(aWhat);
}

// Compares the class description by address, so it holds for exactly this class and not for one
// derived from it.
bool IsSalesType(const TDocSett& aType) { return &aType.ClassMeta() == &TInvSeCu::StaticMeta; }

// The sign convention is mirrored between the two sides: a credit is negative for sales and
// positive for suppliers (IsSupplierCreditType). Zero is a credit on neither.
bool IsCreditType(const TDocSett& aType) { return IsSalesType(aType) && aType.CurrentAccountId() < 0; }

bool IsSupplierType(const TDocSett& aType) { return &aType.ClassMeta() == &TInvSeSu::StaticMeta; }

bool IsSupplierCreditType(const TDocSett& aType) { return IsSupplierType(aType) && aType.CurrentAccountId() > 0; }

// Accepts any type derived from TInvSett, unlike the exact class tests above; a type outside that
// family is unsigned.
bool IsSignedType(const TDocSett& aType) {
    const auto* settings = dynamic_cast<const TInvSett*>(&aType);
    return settings && settings->SignedHash() == 1;
}

// The order matters: lines are vetted before the calculation multiplies them, totals are bounded
// before cents are settled, and credits are compared last, on the final amounts. The tax objects
// come from aArena, which must outlive the use of them here.
QString Compute(TServerStore& aStore, TInvoice& aInvoice, const TDocSett& aType, TInvoiceCalculation& aCalculation, TObjectArena& aArena) {
    const bool withTax = aInvoice.VATIncluded() == 1;
    TDBList<TTax> taxes;
    QHash<qint64, const TTax*> byKey;
    for (TDBObject* o : aStore.LoadAll(TTax::StaticMeta, aArena)) {
        auto* tax = static_cast<TTax*>(o);
        taxes.Add(tax);
        byKey.insert(tax->Id(), tax);
    }
    const TDBList<TInvItem>& lines = aInvoice.InvItemList();
    if (lines.IsEmpty()) return QStringLiteral("O documento não tem linhas.");
    if (const QString refusal = TaxNumberRefusal(aStore, aInvoice, aType); !refusal.isEmpty()) return refusal;
    // What the calculation would stop on, named in the user's words first.
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        const TInvItem* line = lines.At(i);
        const QString name = IssueLineName(*line, i);
        // Must come before Value() is read just below.
        if (line->TaxGroup().IsNull()) return QStringLiteral("A linha %1 não tem taxa de imposto definida.").arg(name);
        const TTax* tax = byKey.value(line->TaxGroup().Value());
        if (!tax) return QStringLiteral("A linha %1 tem uma taxa de imposto que não existe (%2).").arg(name).arg(line->TaxGroup().Value());
        // A sale states why it is exempt (the tax authority's file says it); a supplier's document is the supplier's.
        if (IsSalesType(aType) && tax->TaxPercente() == 0 && !tax->TaxExId())
            return QStringLiteral("A linha %1 está isenta de imposto sem motivo de isenção.").arg(name);
        // Bounded before the calculation multiplies them.
        if (!AmountFits(line->Quantity())) return AmountRefusal(QStringLiteral("A linha %1 tem uma quantidade").arg(name));
        // Both prices are bounded whichever one the document uses, and so is the product: a
        // quantity of 2 000 000 at 100 000 passes each bound alone, yet makes 200 000 000 000.
        for (double price : {line->UnitPrice(), line->UnitPriceWithTax()}) {
            if (!AmountFits(price)) return AmountRefusal(QStringLiteral("A linha %1 tem um preço").arg(name));
            if (!AmountFits(price * line->Quantity())) return AmountRefusal(QStringLiteral("A linha %1 tem um total").arg(name));
        }
        if (line->Quantity() < 0) return QStringLiteral("A linha %1 tem quantidade negativa.").arg(name);
        // Only the price the document is based on is tested for its sign: the one with tax if
        // VATIncluded is 1, else the one without.
        if ((withTax ? line->UnitPriceWithTax() : line->UnitPrice()) < 0) return QStringLiteral("A linha %1 tem preço negativo.").arg(name);
        for (double discount : {line->Discount1(), line->Discount2(), line->Discount3(), line->DiscountGlobal()})
            if (discount < 0 || discount > 100) return QStringLiteral("A linha %1 tem um desconto fora de 0 a 100 %.").arg(name);
    }
    // The rows are made again from the catalogue: none the caller sent counts.
    aInvoice.DocTaxList().Clear();
    // The calculation reports its own objections by exception; they become a refusal like the
    // others. Exceptions of other types pass on to the caller.
    try {
        aCalculation.Calculation(aInvoice, taxes);
    } catch (const EInvoiceCalculationError& e) {
        return e.Message();
    }
    // Many lines each within the bound may add up beyond it.
    for (double total : {aInvoice.NetTotal(), aInvoice.TaxAmount(), aInvoice.GrossTotal()})
        if (!AmountFits(total)) return AmountRefusal(QStringLiteral("O documento tem um total"));
    IssueSettleLineCents(aInvoice);
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        TInvItem* line = lines.At(i);
        // The percentage comes from the catalogue, whatever the caller sent. The first loop has
        // refused any line whose tax is missing, so the lookup finds one.
        line->SetTaxPercent(byKey.value(line->TaxGroup().Value())->TaxPercente());
        // Tested after settling, because a cent taken from a line with a net of 0.00 leaves -0.01.
        if (line->AmountTotal() < 0 || line->NetTotal() < 0)
            return QStringLiteral("A linha %1 tem total negativo.").arg(IssueLineName(*line, i));
    }
    // The calculation has made these rows anew, so they are tied to their document here.
    for (TDocTax* row : aInvoice.DocTaxList()) row->SetDocumenId(&aInvoice);
    // The type gives the sign: a sales credit note, a supplier document that credits the supplier.
    aInvoice.SetMultiplierFlag(IsCreditType(aType) || IsSupplierCreditType(aType) ? -1 : 1);
    if (IsCreditType(aType)) return IssueCreditRefusal(aStore, aInvoice);
    if (IsSupplierCreditType(aType)) return IssueSupplierCreditRefusal(aStore, aInvoice);
    return QString();
}

QString Check(TServerStore& aStore, TInvoice& aInvoice, const TDocSett& aType, TInvoiceCalculation& aCalculation, TObjectArena& aArena) {
    // Copied first, because Compute overwrites these totals in the invoice.
    const double sent[] = {aInvoice.NetTotal(), aInvoice.TaxAmount(), aInvoice.GrossTotal()};
    if (const QString refusal = Compute(aStore, aInvoice, aType, aCalculation, aArena); !refusal.isEmpty()) return refusal;
    for (double total : sent)
        if (!AmountFits(total)) return AmountRefusal(QStringLiteral("O documento tem um total"));
    const double computed[] = {aInvoice.NetTotal(), aInvoice.TaxAmount(), aInvoice.GrossTotal()};
    const char* const names[] = {"sem imposto", "do imposto", "com imposto"};
    // Equal to the cent is enough: 12.30 sent against 12.304 computed is 1230 on both sides. The
    // invoice keeps the computed figures.
    for (int i = 0; i < 3; ++i)
        if (IssueCents(sent[i]) != IssueCents(computed[i]))
            return QStringLiteral("O total %1 do documento (%2) não corresponde à soma das linhas (%3).")
                .arg(QString::fromLatin1(names[i]), IssueMoney(sent[i]), IssueMoney(computed[i]));
    return QString();
}

QString CheckSupplier(TServerStore& aStore, TInvoice& aInvoice, const TDocSett& aType, TInvoiceCalculation& aCalculation,
                      TObjectArena& aArena) {
    // Refused before any calculation, so a document of the wrong type is left untouched.
    if (!IsSupplierType(aType)) return QStringLiteral("O tipo de documento %1 não é um documento de fornecedor.").arg(aType.TypeCode());
    if (const QString refusal = Check(aStore, aInvoice, aType, aCalculation, aArena); !refusal.isEmpty()) return refusal;
    // Runs after Check, so NetTotal is the computed one. Each withholding is held against it
    // separately, and one equal to the net passes.
    for (const TDocHold* hold : aInvoice.DocHoldList()) {
        if (!AmountFits(hold->TaxAmount())) return AmountRefusal(QStringLiteral("A retenção do documento tem um valor"));
        if (hold->TaxAmount() < 0) return QStringLiteral("A retenção do documento não pode ser negativa.");
        if (IssueCents(hold->TaxAmount()) > IssueCents(aInvoice.NetTotal()))
            return QStringLiteral("A retenção do documento (%1) é superior ao total sem imposto (%2).")
                .arg(IssueMoney(hold->TaxAmount()), IssueMoney(aInvoice.NetTotal()));
    }
    return QString();
}

// Adds up the document as it stands, without store or calculation. Each line is rounded before
// adding, so the lines must be settled first: three nets of 10.004 would give 30.00 against a
// total of 30.01.
QString TotalsRefusal(const TInvoice& aInvoice) {
    qint64 lines = 0, incidence = 0, tax = 0;
    for (const TInvItem* line : aInvoice.InvItemList()) lines += IssueCents(line->NetTotal());
    for (const TDocTax* row : aInvoice.DocTaxList()) {
        incidence += IssueCents(row->TaxIncidence());
        tax += IssueCents(row->TaxAmount());
    }
    const qint64 net = IssueCents(aInvoice.NetTotal());
    if (lines != net)
        return QStringLiteral("As linhas do documento somam %1 sem imposto e o total sem imposto é %2.")
            .arg(IssueMoney(double(lines) / 100.0), IssueMoney(aInvoice.NetTotal()));
    // The tax rows must agree twice: their bases with the net total and their taxes with the tax
    // amount.
    if (incidence != net || tax != IssueCents(aInvoice.TaxAmount()))
        return QStringLiteral("O resumo do imposto (%1 de base, %2 de imposto) não corresponde aos totais do documento (%3, %4).")
            .arg(IssueMoney(double(incidence) / 100.0), IssueMoney(double(tax) / 100.0), IssueMoney(aInvoice.NetTotal()),
                 IssueMoney(aInvoice.TaxAmount()));
    return QString();
}

// Only the day counts, so documents of one day may come in any order of time. A zero aLast means
// the numbering has no document yet. With the last on the 10th and today the 12th, the 10th to the
// 12th pass and the 9th and 13th are refused.
QString DateRefusal(TDateTime aDate, TDateTime aLast, TDateTime aNow) {
    if (aDate.DatePart() > aNow.DatePart())
        return QStringLiteral("A data do documento (%1) é posterior à data de hoje (%2).").arg(IssueDay(aDate), IssueDay(aNow));
    if (!aLast.IsZero() && aDate.DatePart() < aLast.DatePart())
        return QStringLiteral("A data do documento (%1) é anterior à do último documento da sua numeração (%2).")
            .arg(IssueDay(aDate), IssueDay(aLast));
    return QString();
}

}  // namespace ServerIssuing
