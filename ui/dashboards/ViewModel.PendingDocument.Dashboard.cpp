/*
 * Lists documents with their totals and what is still owed on them, filtered by club and entity.
 * QueryOf gathers the filters, the company and the present moment into a plain struct, and
 * GetPendingDocument turns it into a closure that loads the rows later. The cell function then
 * draws each row, with the code column depending on the supplier flag, and SummaryOf adds up the
 * same rows for the summary fields.
 */
#include "ViewModel.PendingDocument.Dashboard.h"

#include "DB.Client.Documen.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Helpers.h"
#include "Sys.Math.h"
#include "Sys.VarSettingsVantor.h"

namespace {

// These are positions in the list of PendingFields, used there as indexes and in the constructor's
// switch as cases, so both must follow a change of order.
enum TPendingField { pfCode, pfName, pfClub, pfDocumentNo, pfDocumentDate, pfPayLimit, pfTotal, pfPending };

QList<TGridField> PendingFields(const QString& aCurrency, const QString& aFormat) {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    QList<TGridField> f{{QStringLiteral("EntityCodeCalc"), QStringLiteral("Código"), 90, left},
                        {QStringLiteral("EntityName"), QStringLiteral("Nome"), 200, left},
                        {QStringLiteral("ClubName"), QStringLiteral("Clube"), 128, left},
                        {QStringLiteral("DocumentNo"), QStringLiteral("Nº Documento"), 140, left},
                        {QStringLiteral("DocumentDate"), QStringLiteral("Data Doc."), 90, left, TGridFieldKind::Date},
                        {QStringLiteral("PayLimitDesc"), QStringLiteral("Data Venc."), 92, left, TGridFieldKind::Html},
                        {QStringLiteral("Total"), QStringLiteral("Total (%1)").arg(aCurrency), 140, right, TGridFieldKind::Number, true, gftSum},
                        {QStringLiteral("PendingTotal"), QStringLiteral("Pendente (%1)").arg(aCurrency), 140, right, TGridFieldKind::Number,
                         true, gftSum}};
    // The indexes are 6 and 7, the Total and PendingTotal entries above. A column inserted before
    // them without its enumerator would put the money format on the wrong fields.
    for (int i : {int(pfTotal), int(pfPending)}) {
        f[i].Format = aFormat;
        f[i].Money = true;
    }
    return f;
}

QList<TGridField> PendingSummaryFields(const QString& aCurrency, const QString& aFormat) {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    QList<TGridField> f{{QStringLiteral("CountDocument"), QStringLiteral("Nr. DOCUMENTOS"), 180, left, TGridFieldKind::Integer},
                        {QStringLiteral("Total"), QStringLiteral("TOTAL (%1)").arg(aCurrency), 180, left, TGridFieldKind::Number},
                        {QStringLiteral("Pending"), QStringLiteral("TOTAL PENDENTE (%1)").arg(aCurrency), 180, left, TGridFieldKind::Number}};
    // Entry 0 is the count and keeps its integer form; 1 and 2 are the two sums, in the order
    // SummaryOf returns them.
    f[1].Format = f[2].Format = aFormat;
    f[1].Money = f[2].Money = true;
    return f;
}

}  // namespace

TViewModelPendingDocumentDashboard::TViewModelPendingDocumentDashboard(QObject* aParent)
    : TDashboardListViewModel(
          PendingFields(TSysVarSettingsVantor::GetInstance().CurrencyCode(), TSysVarSettingsVantor::GetInstance().PrinterRound()),
          [this](const TDBObject& aRow, int aField) -> QVariant {
              const auto& r = static_cast<const TPendingDocumenView&>(aRow);
              switch (aField) {
              // The flag is read through the captured view model at each call, so
              // SetConfigForSupplier takes effect on cells asked for afterwards, without new rows
              // being loaded.
              case pfCode: return EntityCodeCalc(r, FConfigForSupplier);
              case pfName: return r.EntityName();
              case pfClub: return r.ClubName();
              case pfDocumentNo: return r.DocumentNo();
              // A zero date becomes an empty value, which leaves the cell blank instead of showing
              // a made-up day.
              case pfDocumentDate: return r.DocumentDate().IsZero() ? QVariant() : QVariant(r.DocumentDate().Date());
              case pfPayLimit: return PayLimitDesc(r, TDateTime::Now());
              case pfTotal: return r.Total();
              case pfPending: return r.PendingTotal();
              default: return {};
              }
          },
          {}, PendingSummaryFields(TSysVarSettingsVantor::GetInstance().CurrencyCode(), TSysVarSettingsVantor::GetInstance().PrinterRound()),
          &TViewModelPendingDocumentDashboard::SummaryOf, aParent) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    SetBinding(Club, settings.ClubId(), settings.ClubName());
    SetBinding(Entity, DashboardList::kAll, QString());
}

void TViewModelPendingDocumentDashboard::SetEntity(const TDBObject* aEntity) { SetEntityBinding(Entity, aEntity); }

TPendingDocumentQuery TViewModelPendingDocumentDashboard::QueryOf(bool aJustPendingDocs, int aDocEntityType) const {
    TPendingDocumentQuery q;
    q.CompanyId = TSysVarSettingsVantor::GetInstance().CompanyId();
    q.ClubId = GetClubId();
    q.EntityId = GetEntityId();
    // The reference moment is fixed here and not in the closure, so a load that starts later still
    // uses the time at which the filters were read.
    q.RefDate = TDateTime::Now();
    q.JustPendingDocs = aJustPendingDocs;
    q.DocEntityType = aDocEntityType;
    return q;
}

TDashboardListViewModel::TQuery TViewModelPendingDocumentDashboard::GetPendingDocument(const TPendingDocumentQuery& q) {
    // The closure works on its own copy of the query and does not touch the view model.
    return [q] {
        struct TOwner {
            TDBClientDocumen Client;
            std::unique_ptr<TDBList<TPendingDocumenView>> List;
        };
        // The client and the list are held together on the heap, because the row pointers handed
        // out below stay valid only as long as the list does.
        auto owner = std::make_shared<TOwner>();
        owner->List = owner->Client.GetPendingDocument(q.CompanyId, q.ClubId, q.EntityId, q.RefDate, q.JustPendingDocs, q.DocEntityType);
        TDashboardLoaded loaded;
        // With no list the load simply has no rows.
        if (owner->List)
            for (TPendingDocumenView* r : *owner->List) loaded.Rows << r;
        // Whoever keeps the load also keeps the list alive through this pointer.
        loaded.Owner = owner;
        return loaded;
    };
}

const TPendingDocumenView* TViewModelPendingDocumentDashboard::Row(int aRow) const {
    return static_cast<const TPendingDocumenView*>(Rows()->Row(aRow));
}

QString TViewModelPendingDocumentDashboard::PayLimitDesc(const TPendingDocumenView& aRow, const TDateTime& aToday) {
    const QString day = DashboardHelpers::DayText(aRow.PayLimit());
    // The missing date is dealt with first, so that a document without a limit is neither padded
    // nor marked as overdue.
    if (day.isEmpty()) return QString();
    // A limit not yet reached is plain text with three trailing spaces. Once reached, the same
    // padded text is marked by Overdue and wrapped in a link with an empty target, which is why
    // the column is of the Html kind.
    if (!DashboardHelpers::DayReached(aRow.PayLimit(), aToday)) return day + QStringLiteral("   ");
    return QStringLiteral("<a href=\"\">%1</a>").arg(DashboardHelpers::Overdue(day + QStringLiteral("   ")));
}

QString TViewModelPendingDocumentDashboard::EntityCodeCalc(const TPendingDocumenView& aRow, bool aConfigForSupplier) {
    // For suppliers the code is built from the id, so entity 42 shows "FOR42"; otherwise the
    // stored code is shown.
    return aConfigForSupplier ? QStringLiteral("FOR%1").arg(aRow.EntityId()) : aRow.EntityCode();
}

QVariantList TViewModelPendingDocumentDashboard::SummaryOf(const QList<TDBObject*>& aRows) {
    // Adding doubles would let small errors grow: 0.10 + 0.20 is not exactly 0.30. In cents it is
    // 10 + 20 = 30, divided by 100 once at the end.
    qint64 total = 0, pending = 0;
    for (const TDBObject* o : aRows) {
        const auto* r = static_cast<const TPendingDocumenView*>(o);
        total += TSysMath::ToCents(r->Total());
        pending += TSysMath::ToCents(r->PendingTotal());
    }
    // The order must stay that of PendingSummaryFields. No rows give 0 and two zero sums.
    return {int(aRows.size()), double(total) / 100.0, double(pending) / 100.0};
}
