#include "ViewModel.SalesMapV2.h"
#include "SysMisc.h"

#include "DB.Client.Company.h"
#include "DB.Client.Report.SalesReport.h"
#include "DB.Client.SalesReport.h"
#include "DB.Client.UserX.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "DB.SchemaEnum.h"
#include "Sales.ListFields.h"
#include "Sys.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.PrintedFile.h"
#include "Sys.VarSettingsVantor.h"

#include <QRandomGenerator>

#include <cmath>

namespace {

enum TSalesMapField { smfLink, smfEntityCode, smfEntityName, smfTaxNr, smfDiscount, smfNet, smfTax, smfGross, smfDate };

QList<TGridField> SalesMapFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    TGridField link(TViewModelSalesMapV2::LinkField, QStringLiteral("Documento"), 160, left, TGridFieldKind::Html, true, gftCount);
    link.ReadOnly = true;
    // The group key still reads as the column it is.
    TGridField date(QStringLiteral("DocumentDate"), QStringLiteral("Data"), 200, left, TGridFieldKind::Date, true, gftGroup);
    date.Format = QStringLiteral("dd-MM-yyyy");
    return {link,
            TGridField(QStringLiteral("EntityCode"), QStringLiteral("Código"), 120, left),
            TGridField(QStringLiteral("EntityName"), QStringLiteral("Cliente"), 142, left),
            TGridField(QStringLiteral("TaxRegistrationNr"), QStringLiteral("Contribuinte"), 120, left),
            SalesLists::MoneyField(QStringLiteral("DiscountTotal"), QStringLiteral("Desc. (%1)").arg(currency), 120),
            SalesLists::MoneyField(QStringLiteral("NetTotal"), QStringLiteral("Valor s/ IVA (%1)").arg(currency), 120),
            SalesLists::MoneyField(QStringLiteral("TaxAmount"), QStringLiteral("IVA (%1)").arg(currency), 120),
            SalesLists::MoneyField(QStringLiteral("GrossTotal"), QStringLiteral("Valor (%1)").arg(currency), 120),
            date};
}

QList<TGridField> SalesMapSummaryFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    QList<TGridField> f{TGridField(QStringLiteral("CountDocument"), QStringLiteral("Nr. DOCUMENTOS"), 180, left, TGridFieldKind::Integer),
                        SalesLists::MoneyField(QStringLiteral("DiscountTotal"), QStringLiteral("TOTAL DESCONTOS (%1)").arg(currency), 180, gftNone),
                        SalesLists::MoneyField(QStringLiteral("NetTotal"), QStringLiteral("TOTAL s/ IVA (%1)").arg(currency), 180, gftNone),
                        SalesLists::MoneyField(QStringLiteral("TaxAmount"), QStringLiteral("TOTAL IVA (%1)").arg(currency), 180, gftNone),
                        SalesLists::MoneyField(QStringLiteral("GrossTotal"), QStringLiteral("VALOR TOTAL (%1)").arg(currency), 180, gftNone)};
    for (TGridField& field : f) field.Align = left;
    return f;
}

const TInvoice& SalesMapRow(const TDBObject& aRow) { return static_cast<const TInvoice&>(aRow); }
double SalesMapMoney(qint64 aCents) { return double(aCents) / 100.0; }

QVariant SalesMapCell(const TInvoice& d, int aField) {
    switch (aField) {
    case smfLink: return TViewModelSalesMapV2::DocumentNoLink(d.Id(), d.DocumentNo(), TSysVarSettingsVantor::GetInstance().GridLinkColor());
    case smfEntityCode: return d.EntityCode().ValueOrDefault();
    case smfEntityName: return TSysMisc::DocumentCustomerName(d.EntityCode().ValueOrDefault(), d.EntityName().ValueOrDefault());
    case smfTaxNr: return TSysMisc::DocumentCustomerTaxNumber(d.TaxRegistrationNr().ValueOrDefault());
    case smfDiscount: return d.DiscountTotal();
    case smfNet: return d.NetTotal();
    case smfTax: return d.TaxAmount();
    case smfGross: return d.GrossTotal();
    case smfDate: return d.DocumentDate().IsZero() ? QVariant() : QVariant(d.DocumentDate().Date());
    default: return {};
    }
}

QVariantList SalesMapSummaryRow(const QList<TDBObject*>& aRows) {
    const TDocumentSummary s = TViewModelSalesMapV2::SummaryOf(aRows);
    return {s.CountDocument, SalesMapMoney(s.DiscountTotal), SalesMapMoney(s.NetTotal), SalesMapMoney(s.TaxAmount), SalesMapMoney(s.GrossTotal)};
}

}  // namespace

TViewModelSalesMapV2::TViewModelSalesMapV2(QObject* aParent)
    : TDashboardListViewModel(
          SalesMapFields(), [](const TDBObject& aRow, int aField) { return SalesMapCell(SalesMapRow(aRow), aField); }, {},
          SalesMapSummaryFields(), &SalesMapSummaryRow, aParent) {
    // Documents of one day in the order the server lists them; groups keep the date's order.
    Rows()->SetGroupKeyOf([](const TDBObject& aRow, int) { return SalesMapRow(aRow).DocumentDate().Date().toString(Qt::ISODate); });
}

QString TViewModelSalesMapV2::LoadRefusal(const TDateTime& aBegin, const TDateTime& aEnd) {
    const qint64 begin = aBegin.DatePart().DayIndex(), end = aEnd.DatePart().DayIndex();
    if (begin > end) return PeriodRefused;
    if (end - begin > 30) return RangeRefused;
    return QString();
}

QString TViewModelSalesMapV2::DocumentNoLink(qint64 aId, const QString& aDocumentNo, const QString& aColor) {
    return SalesLists::Link(QString::number(aId), aColor, aDocumentNo + QStringLiteral("  "));
}

bool TViewModelSalesMapV2::Counts(const TInvoice& aDocument) { return aDocument.StatusId() != int(TDocumentStatus::dsCanceled); }

TGridGroupOptions TViewModelSalesMapV2::DayGroupOptions() {
    TGridGroupOptions g;
    g.CountFormat = QStringLiteral("Nr. Documentos: %g");
    g.SumFormat = QStringLiteral("Total: %n");
    g.ShowGroupCount = false;
    return g;
}

TGridGroupOptions TViewModelSalesMapV2::DayGrouping() const {
    TGridGroupOptions g = DayGroupOptions();
    g.Counted = [this](int aSourceRow) {
        const TInvoice* d = Row(aSourceRow);
        return d && Counts(*d);
    };
    return g;
}

TDocumentSummary TViewModelSalesMapV2::SummaryOf(const QList<TDBObject*>& aRows) {
    TDocumentSummary s;
    DashboardList::TCents discount, net, tax, gross;
    for (const TDBObject* o : aRows) {
        const TInvoice& d = SalesMapRow(*o);
        if (!Counts(d)) continue;
        ++s.CountDocument;
        discount.Add(d.DiscountTotal());
        net.Add(d.NetTotal());
        tax.Add(d.TaxAmount());
        gross.Add(d.GrossTotal());
    }
    s.DiscountTotal = discount.Cents();
    s.NetTotal = net.Cents();
    s.TaxAmount = tax.Cents();
    s.GrossTotal = gross.Cents();
    return s;
}

QString TViewModelSalesMapV2::ReportFileName(const TDateTime& aBegin, const TDateTime& aEnd, int aRandom) {
    return QStringLiteral("Mapa_de_Vendas_%1_%2_%3.pdf")
        .arg(aBegin.Date().toString(QStringLiteral("dd-MM-yyyy")), aEnd.Date().toString(QStringLiteral("dd-MM-yyyy")))
        .arg(aRandom);
}

TDashboardListViewModel::TQuery TViewModelSalesMapV2::GetSalesMap(const TDateTime& aBegin, const TDateTime& aEnd, qint32 aCompanyId,
                                                                  qint32 aClubId) const {
    const TDateTime begin = aBegin.DatePart(), end = SalesLists::EndOfDay(aEnd);
    return [begin, end, aCompanyId, aClubId] {
        auto client = std::make_shared<TDBClientSalesReport>();
        auto list = client->GetSalesReport(begin, end, aCompanyId, aClubId);
        return DashboardList::LoadedOf(client, std::move(list));
    };
}

const TInvoice* TViewModelSalesMapV2::Row(int aRow) const {
    const TDBObject* o = Rows()->Row(aRow);
    return o ? &SalesMapRow(*o) : nullptr;
}

TInvoice* TViewModelSalesMapV2::GetInvoiceForOpen(qint64 aInvoiceId) {
    return aInvoiceId == 0 ? nullptr : SalesLists::InvoiceForOpen(*this, aInvoiceId);
}

void TViewModelSalesMapV2::PrintSalesMap(const TDateTime& aBegin, const TDateTime& aEnd, qint32 aCompanyId, qint32 aClubId, TPrinted aDone,
                                         std::function<void(const QString&)> aFailed) {
    const TDateTime begin = aBegin.DatePart(), end = SalesLists::EndOfDay(aEnd);
    if (begin > end) {
        if (aFailed) aFailed(PeriodRefused);
        return;
    }
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    const qint64 userId = TSysConnection::GetInstance().UserXId();
    const QString sessionName = TSysConnection::GetInstance().Name();
    const int random = int(QRandomGenerator::global()->bounded(1000000));
    Tasks().Run(
        QStringLiteral("print"),
        [=] {
            // The reads keep their own errors; the report and its file say "Ocorreu um erro ao imprimir!".
            TDBClientSalesReport sales;
            const auto invoices = sales.GetSalesReport(begin, end, aCompanyId, aClubId);
            const auto vat = sales.GetVATSummary(begin, end, aCompanyId);
            TDBClientCompany companies;
            const TCompany* company = companies.Get(aCompanyId, true, true);
            QString userName = sessionName;
            TDBClientUserX users;
            if (userId > 0)
                if (const TUserX* user = users.Get(qint32(userId), true)) userName = user->UserName();
            if (!invoices || !vat) throw ESysError(PrintError);
            std::shared_ptr<TPrintedFile> file;
            try {
                TDBClientReportSalesReport report;
                const TReportResponse* answer = report.GetSalesMap(*invoices, company, TDateTime::Now(), begin, end, userName, *vat, 1, currency);
                // An answer without success, or without a file, prints nothing.
                if (!answer || !answer->Success() || answer->ReportFile().isEmpty()) throw ESysError(PrintError);
                file = TPrintedFile::FromBytes(answer->ReportFile());
            } catch (const std::exception&) {
                throw ESysError(PrintError);
            }
            if (!file) throw ESysError(PrintError);
            file->SetSaveName(ReportFileName(begin, end, random));
            return file;
        },
        [aDone](std::shared_ptr<TPrintedFile>&& aFile) {
            if (aDone) aDone(aFile);
        },
        aFailed);
}
