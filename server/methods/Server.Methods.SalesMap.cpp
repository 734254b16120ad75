// The sales map and its VAT summary: the period's sales documents of the
// company, one row a document, on the one sales rule (Server.SalesReport),
// and per VAT rate the base and the VAT of the same lines. Every figure is
// summed in cents, so the map's totals equal its rows and the VAT summary's
// totals equal the map's. Cancelled documents are listed with their stored
// figures and count nowhere.

#include "Server.AreaKit.h"
#include "Server.Methods.h"
#include "Server.SalesReport.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "DB.SchemaEnum.h"
#include "Server.Store.h"

#include <QHash>

#include <algorithm>
#include <map>

using namespace ServerKit;

namespace {

constexpr quint16 kSalesMapScreen = 511;

SalesReport::TFilter SalesMapFilter(TCallContext& c, const TDateTime& aBegin, const TDateTime& aEnd, qint64 aCompany, qint64 aClub) {
    if (aEnd < aBegin) throw BadRequest(S("A data inicial é superior à data final"));
    SalesReport::TFilter f;
    f.Begin = aBegin;
    f.End = aEnd;
    f.CompanyId = aCompany;
    f.Clubs = SalesReport::ReportClubs(c.Store, c.Session ? c.Session->UserXId : 0, aCompany, aClub);
    if (aClub > 0 && f.Clubs.isEmpty()) throw BadRequest(S("Utilizador sem permissões (clube) para esta operação"));
    return f;
}

struct TSalesMapDocument {
    qint64 Id = 0;
    QString DocumentNo, TaxNr;
    TDateTime Date;
    int StatusId = 0;
    qint64 Net = 0, Tax = 0, Discount = 0, Gross = 0;
};

// aBegin, aEnd, aCompanyId, aClubId
QByteArray SalesMapReport(TCallContext& c) {
    SalesReport::TFilter f = SalesMapFilter(c, c.Arg(0).Dt, c.Arg(1).Dt, c.Arg(2).Int, c.Arg(3).Int);
    f.WithCancelled = true;
    // Each document's lines summed in the query (the rule's cents), then its
    // number, date, state and customer read per batch of documents.
    QList<TSalesMapDocument> docs;
    SalesReport::ForEachSum(c.Store, f, SalesReport::TSumKey::Document, [&](const SalesReport::TSum& s) {
        TSalesMapDocument d;
        d.Id = s.Key;
        d.Net = s.Net;
        d.Tax = s.Tax;
        d.Discount = s.Discount;
        d.Gross = s.Gross;
        docs << d;
    });
    QHash<qint64, QPair<QString, QString>> customers;
    QHash<qint64, qsizetype> at;
    for (qsizetype i = 0; i < docs.size(); ++i) at.insert(docs.at(i).Id, i);
    constexpr qsizetype kBatch = 500;
    for (qsizetype from = 0; from < docs.size(); from += kBatch) {
        QStringList ids;
        for (qsizetype i = from; i < qMin(docs.size(), from + kBatch); ++i) ids << QString::number(docs.at(i).Id);
        TServerStore::TQuery q(c.Store,
                               QStringLiteral("SELECT \"Id\", COALESCE(\"EntityCode\", ''), COALESCE(\"EntityName\", ''), \"DocumentNo\", "
                                              "COALESCE(\"TaxRegistrationNr\", ''), \"DocumentDate\", \"StatusId\" FROM \"Documen\" WHERE \"Id\" IN (%1)")
                                   .arg(ids.join(QLatin1Char(','))),
                               {});
        while (q.Next()) {
            customers.insert(q.Int(0), {q.Value(1).toString(), q.Value(2).toString()});
            TSalesMapDocument& d = docs[at.value(q.Int(0))];
            d.DocumentNo = q.Value(3).toString();
            d.TaxNr = q.Value(4).toString();
            d.Date = TDateTime::FromMs(q.Int(5));
            d.StatusId = int(q.Int(6));
        }
    }
    // In the order of the rule's lines: by date, then document.
    std::sort(docs.begin(), docs.end(), [](const TSalesMapDocument& a, const TSalesMapDocument& b) {
        if (a.Date.Ms() != b.Date.Ms()) return a.Date.Ms() < b.Date.Ms();
        return a.Id < b.Id;
    });
    TObjectArena arena;
    QList<TDBObject*> rows;
    rows.reserve(docs.size());
    for (const TSalesMapDocument& d : docs) {
        auto* v = arena.Make<TInvoice>();
        v->SetId(d.Id);
        v->SetDocumentNo(d.DocumentNo);
        v->SetDocumentDate(d.Date);
        v->SetStatusId(d.StatusId);
        v->SetTaxRegistrationNr(d.TaxNr);
        const auto customer = customers.value(d.Id);
        v->SetEntityCode(customer.first);
        v->SetEntityName(customer.second);
        v->SetDiscountTotal(double(d.Discount) / 100.0);
        v->SetNetTotal(double(d.Net) / 100.0);
        v->SetTaxAmount(double(d.Tax) / 100.0);
        v->SetGrossTotal(double(d.Gross) / 100.0);
        rows << v;
    }
    return JsonOfList(rows);
}

// aBegin, aEnd, aCompanyId: every club of the company the login may open.
QByteArray SalesMapVatSummary(TCallContext& c) {
    const SalesReport::TFilter f = SalesMapFilter(c, c.Arg(0).Dt, c.Arg(1).Dt, c.Arg(2).Int, -9999999);
    struct TRate {
        qint64 Base = 0, Tax = 0;
    };
    std::map<qint64, TRate> rates;  // by the rate in hundredths of a percent
    SalesReport::ForEachLine(c.Store, f, [&](const SalesReport::TLine& l) {
        TRate& r = rates[SalesReport::Cents(l.TaxPercent)];
        r.Base += l.Net;
        r.Tax += l.Tax;
    });
    TObjectArena arena;
    QList<TDBObject*> rows;
    int id = 0;
    for (const auto& [rate, sum] : rates) {
        auto* v = arena.Make<TVATSummaryView>();
        v->SetId(++id);
        v->SetTaxPercent(double(rate) / 100.0);
        v->SetTaxIncidence(double(sum.Base) / 100.0);
        v->SetTaxAmount(double(sum.Tax) / 100.0);
        rows << v;
    }
    return JsonOfList(rows);
}

}  // namespace

VANTOR_SERVER_METHODS(SalesMap) {
    using A = TAccessRule;
    aMethods.Read("TSMSalesReport.GetSalesReport", A::Screen(kSalesMapScreen), &SalesMapReport);
    aMethods.Read("TSMSalesReport.GetVATSummary", A::Screen(kSalesMapScreen), &SalesMapVatSummary);
}
