#pragma once
// "Mapa de Vendas / Resumo do IVA": the company's sales documents of a
// period of at most 31 days, grouped by day, with the count and totals of
// the documents that are not cancelled (cancelled ones are listed, counted
// nowhere); the printable map with the VAT summary from the report server.

#include "ViewModel.DashboardList.h"
#include "Sys.DateTime.h"

#include <QString>

#include <functional>
#include <memory>

class TInvoice;
class TPrintedFile;

// The summary of a load: every amount to cents half to even, summed in cents.
struct TDocumentSummary {
    int CountDocument = 0;
    qint64 DiscountTotal = 0, NetTotal = 0, TaxAmount = 0, GrossTotal = 0;  // cents
};

class TViewModelSalesMapV2 : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString PeriodRefused = QStringLiteral("A data inicial é superior à data final");
    static inline const QString RangeRefused = QStringLiteral("O intervalo selecionado é superior a 31 dias");
    static inline const QString PrintError = QStringLiteral("Ocorreu um erro ao imprimir!");
    static inline const QString PreviewTitle = QStringLiteral("Resumo de Vendas");
    static inline const QString LinkField = QStringLiteral("DocumentNoLinkCalc");

    explicit TViewModelSalesMapV2(QObject* aParent = nullptr);

    // Why a load of the period may not start (empty: it may).
    static QString LoadRefusal(const TDateTime& aBegin, const TDateTime& aEnd);
    static QString DocumentNoLink(qint64 aId, const QString& aDocumentNo, const QString& aColor);
    static TDocumentSummary SummaryOf(const QList<TDBObject*>& aRows);
    // Whether a document counts in the totals (a cancelled one is only listed).
    static bool Counts(const TInvoice& aDocument);
    // The days as groups with their counts and totals ("Nr. Documentos",
    // "Total"); DayGrouping counts, as the summary does, only the rows
    // shown here that count.
    static TGridGroupOptions DayGroupOptions();
    TGridGroupOptions DayGrouping() const;
    // "Mapa_de_Vendas_dd-mm-yyyy_dd-mm-yyyy_<0 to 999999>.pdf".
    static QString ReportFileName(const TDateTime& aBegin, const TDateTime& aEnd, int aRandom);

    // The query of a load: the period from the begin's day to the end of the
    // end's day, the company, the club (-9999999: every club).
    TQuery GetSalesMap(const TDateTime& aBegin, const TDateTime& aEnd, qint32 aCompanyId, qint32 aClubId) const;
    const TInvoice* Row(int aRow) const;
    // A document with only its id for the frame shortcut; none for 0.
    TInvoice* GetInvoiceForOpen(qint64 aInvoiceId);

    // The printable map of the period (a private temporary file the preview
    // owns); the error text otherwise.
    using TPrinted = std::function<void(std::shared_ptr<TPrintedFile>)>;
    void PrintSalesMap(const TDateTime& aBegin, const TDateTime& aEnd, qint32 aCompanyId, qint32 aClubId, TPrinted aDone,
                       std::function<void(const QString&)> aFailed);
};
