#pragma once
// "Documentos Pendentes": the issued documents of customers (or of
// suppliers) not fully paid, with their totals and pending amounts and the
// sums of both in the summary, in whole cents.

#include "ViewModel.DashboardList.h"

#include "Sys.DateTime.h"

class TPendingDocumenView;

struct TPendingDocumentQuery {
    int CompanyId = 0;
    int ClubId = DashboardList::kAll;
    int EntityId = DashboardList::kAll;
    TDateTime RefDate;
    bool JustPendingDocs = false;
    int DocEntityType = 0;  // 0 customers, 1 suppliers
};

class TViewModelPendingDocumentDashboard : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString Entity = QStringLiteral("Entity");

    explicit TViewModelPendingDocumentDashboard(QObject* aParent = nullptr);

    // The supplier configuration ("FOR" codes).
    void SetConfigForSupplier(bool aValue) { FConfigForSupplier = aValue; }
    bool ConfigForSupplier() const { return FConfigForSupplier; }

    int GetClubId() const { return BindingId(Club); }
    int GetEntityId() const { return BindingId(Entity); }
    QString EntityText() const { return Binding(Entity) ? Binding(Entity)->Description() : QString(); }
    void SetClub(int aId, const QString& aName) { SetBinding(Club, aId, aName); }
    // A customer shows "code name", a supplier its name; none clears the filter.
    void SetEntity(const TDBObject* aEntity);
    // The member search's column: "Código ou Nome".
    const TEnumForBinding& SearchColumnFilter() const { return FSearchColumnFilter; }

    TPendingDocumentQuery QueryOf(bool aJustPendingDocs, int aDocEntityType) const;
    static TQuery GetPendingDocument(const TPendingDocumentQuery& aQuery);

    const TPendingDocumenView* Row(int aRow) const;

    // --- cells and sums ------------------------------------------------------
    static QString PayLimitDesc(const TPendingDocumenView& aRow, const TDateTime& aToday);
    static QString EntityCodeCalc(const TPendingDocumenView& aRow, bool aConfigForSupplier);
    // Count, total and pending of the rows, the amounts added in whole cents.
    static QVariantList SummaryOf(const QList<TDBObject*>& aRows);

private:
    bool FConfigForSupplier = false;
    TEnumForBinding FSearchColumnFilter{0, QStringLiteral("Código ou Nome")};
};
