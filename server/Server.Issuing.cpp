#include "Server.Issuing.h"

#include "DB.Schema.h"
#include "Invoice.Calculation.h"
#include "Server.Store.h"

#include <QHash>
#include <QSqlQuery>

namespace {

qint64 IssueCents(double aValue) { return qRound64(aValue * 100.0); }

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
    bool Found = false;
    QString DocumentNo;
    int LineNumber = 0;
    double Quantity = 0, Amount = 0;
    double CreditedQuantity = 0, CreditedAmount = 0;
};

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
    if (!s.Found) return s;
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

// The lines a credit note credits: each names its source, and no source is
// credited beyond what it has left (also over several lines of the note).
QString IssueCreditRefusal(TServerStore& aStore, const TInvoice& aInvoice) {
    const TFieldMeta* source = TInvRef::StaticMeta.FindField("FInvItemIdOr");
    QHash<qint64, TIssueSource> sources;
    const TDBList<TInvItem>& lines = aInvoice.InvItemList();
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        const TInvItem* line = lines.At(i);
        const QString name = IssueLineName(*line, i);
        qint64 sourceId = 0;
        for (TInvRef* ref : line->InvRefList())
            if (const qint64 key = TServerStore::LinkKey(source->Link(ref)); key > 0) sourceId = key;
        if (sourceId <= 0)
            return QStringLiteral("A linha %1 da nota de crédito não indica a linha do documento que credita.").arg(name);
        auto it = sources.find(sourceId);
        if (it == sources.end()) it = sources.insert(sourceId, IssueReadSource(aStore, sourceId));
        TIssueSource& s = it.value();
        if (!s.Found) return QStringLiteral("A linha %1 da nota de crédito credita uma linha que não existe ou está anulada.").arg(name);
        const double quantityLeft = s.Quantity - s.CreditedQuantity;
        const qint64 amountLeft = IssueCents(s.Amount) - IssueCents(s.CreditedAmount);
        if (line->Quantity() > quantityLeft + 1e-9 || IssueCents(line->AmountTotal()) > amountLeft)
            return QStringLiteral("A linha %1 credita mais do que resta da linha %2 do documento %3 (por creditar: %4, %5).")
                .arg(name)
                .arg(s.LineNumber)
                .arg(s.DocumentNo, IssueQuantity(qMax(0.0, quantityLeft)), IssueMoney(double(qMax<qint64>(0, amountLeft)) / 100.0));
        s.CreditedQuantity += line->Quantity();
        s.CreditedAmount += line->AmountTotal();
    }
    return QString();
}

}  // namespace

namespace ServerIssuing {

bool IsSalesType(const TDocSett& aType) { return &aType.ClassMeta() == &TInvSeCu::StaticMeta; }

bool IsCreditType(const TDocSett& aType) { return IsSalesType(aType) && aType.CurrentAccountId() < 0; }

bool IsSignedType(const TDocSett& aType) {
    const auto* settings = dynamic_cast<const TInvSett*>(&aType);
    return settings && settings->SignedHash() == 1;
}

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
    // What the calculation would stop on, named in the user's words first.
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        const TInvItem* line = lines.At(i);
        const QString name = IssueLineName(*line, i);
        if (line->TaxGroup().IsNull()) return QStringLiteral("A linha %1 não tem taxa de imposto definida.").arg(name);
        const TTax* tax = byKey.value(line->TaxGroup().Value());
        if (!tax) return QStringLiteral("A linha %1 tem uma taxa de imposto que não existe (%2).").arg(name).arg(line->TaxGroup().Value());
        if (tax->TaxPercente() == 0 && !tax->TaxExId())
            return QStringLiteral("A linha %1 está isenta de imposto sem motivo de isenção.").arg(name);
        if (line->Quantity() < 0) return QStringLiteral("A linha %1 tem quantidade negativa.").arg(name);
        if ((withTax ? line->UnitPriceWithTax() : line->UnitPrice()) < 0) return QStringLiteral("A linha %1 tem preço negativo.").arg(name);
        for (double discount : {line->Discount1(), line->Discount2(), line->Discount3(), line->DiscountGlobal()})
            if (discount < 0 || discount > 100) return QStringLiteral("A linha %1 tem um desconto fora de 0 a 100 %.").arg(name);
    }
    // The rows are made again from the catalogue: none the caller sent counts.
    aInvoice.DocTaxList().Clear();
    try {
        aCalculation.Calculation(aInvoice, taxes);
    } catch (const EInvoiceCalculationError& e) {
        return e.Message();
    }
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        TInvItem* line = lines.At(i);
        line->SetTaxPercent(byKey.value(line->TaxGroup().Value())->TaxPercente());
        if (line->AmountTotal() < 0 || line->NetTotal() < 0)
            return QStringLiteral("A linha %1 tem total negativo.").arg(IssueLineName(*line, i));
    }
    for (TDocTax* row : aInvoice.DocTaxList()) row->SetDocumenId(&aInvoice);
    aInvoice.SetMultiplierFlag(IsCreditType(aType) ? -1 : 1);
    if (IsCreditType(aType)) return IssueCreditRefusal(aStore, aInvoice);
    return QString();
}

QString Check(TServerStore& aStore, TInvoice& aInvoice, const TDocSett& aType, TInvoiceCalculation& aCalculation, TObjectArena& aArena) {
    const double sent[] = {aInvoice.NetTotal(), aInvoice.TaxAmount(), aInvoice.GrossTotal()};
    if (const QString refusal = Compute(aStore, aInvoice, aType, aCalculation, aArena); !refusal.isEmpty()) return refusal;
    const double computed[] = {aInvoice.NetTotal(), aInvoice.TaxAmount(), aInvoice.GrossTotal()};
    const char* const names[] = {"sem imposto", "do imposto", "com imposto"};
    for (int i = 0; i < 3; ++i)
        if (IssueCents(sent[i]) != IssueCents(computed[i]))
            return QStringLiteral("O total %1 do documento (%2) não corresponde à soma das linhas (%3).")
                .arg(QString::fromLatin1(names[i]), IssueMoney(sent[i]), IssueMoney(computed[i]));
    return QString();
}

QString DateRefusal(TDateTime aDate, TDateTime aLast, TDateTime aNow) {
    if (aDate.DatePart() > aNow.DatePart())
        return QStringLiteral("A data do documento (%1) é posterior à data de hoje (%2).").arg(IssueDay(aDate), IssueDay(aNow));
    if (!aLast.IsZero() && aDate.DatePart() < aLast.DatePart())
        return QStringLiteral("A data do documento (%1) é anterior à do último documento da sua numeração (%2).")
            .arg(IssueDay(aDate), IssueDay(aLast));
    return QString();
}

}  // namespace ServerIssuing
