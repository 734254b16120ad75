#pragma once
// The sales and payment lists of "Diversos": "Pagamentos por Aulas" (what
// each class presence earned, grouped by class slot), "Produtos Pendentes"
// (products bought and not yet delivered, by client or flat) and "Recibos de
// Clientes" (the customers' receipts of a period). Money in the summaries is
// added in whole cents, so a total equals the rows shown; a cancelled
// receipt is listed but never counted.

#include "ViewModel.DashboardList.h"

#include "Sys.DateTime.h"

class TPaymentCustomView;
class TPenProd;
class TZ_ClassProfitView;

class TViewModelSpecific : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString Member = QStringLiteral("Member");

    explicit TViewModelSpecific(QObject* aParent = nullptr);

    int GetMemberId() const { return BindingId(Member); }
    QString MemberName() const { return Binding(Member) ? Binding(Member)->Description() : QString(); }
    // A member view chosen in the member search; none clears the filter.
    void SetMember(const TDBObject* aMember);
    TQuery GetAll(const TDateTime& aBeginDate, const TDateTime& aEndDate) const;

    const TZ_ClassProfitView* Row(int aRow) const;
    // The class slot: "hh:nn", then " | weekday" and " | modality" when given.
    static QString GroupCalc(const TZ_ClassProfitView& aRow);
    // Participations and their total.
    static QVariantList SummaryOf(const QList<TDBObject*>& aRows);
    static TGridGroupOptions Grouping();
};

// TGroupColumnsPenProd
enum TPenProdGrouping { gcppNonGrouped = 0, gcppClient = 1 };

class TViewModelPenProdDashboard : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString Group = QStringLiteral("Group");
    static inline const QString Product = QStringLiteral("Product");

    explicit TViewModelPenProdDashboard(QObject* aParent = nullptr);

    int GetClubIdEnumBinding() const { return BindingId(Club); }
    int GetGroupEnumBinding() const { return BindingId(Group); }
    int GetProductIdEnumBinding() const { return BindingId(Product); }
    void SetClubEnumBinding(int aId, const QString& aName) { SetBinding(Club, aId, aName); }
    void SetGroupEnumBinding(int aGroup);
    void SetProductIdEnumBinding(int aProductId, const QString& aProductName) { SetBinding(Product, aProductId, aProductName); }
    // Shows the grouping column of the chosen grouping (GUI thread, before a
    // load) and makes the query; the job sorts as the grouping says.
    TQuery GetAllPending(const TDateTime& aBeginDate, const TDateTime& aEndDate);
    bool Grouped() const { return FShownGrouping == gcppClient; }

    const TPenProd* Row(int aRow) const;
    // By client: names without accents or case, then the code; flat: by
    // code, then the member's id.
    static void SortPending(QList<TDBObject*>& aRows, int aGrouping);
    static double Total(const TPenProd& aRow);
    static QVariantList SummaryOf(const QList<TDBObject*>& aRows);

private:
    int FShownGrouping = gcppClient;
};

class TViewModelPaymentCustomDashboard : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString Entity = QStringLiteral("Entity");

    explicit TViewModelPaymentCustomDashboard(QObject* aParent = nullptr);

    int GetClubId() const { return BindingId(Club); }
    int GetEntityId() const { return BindingId(Entity); }
    QString EntityText() const { return Binding(Entity) ? Binding(Entity)->Description() : QString(); }
    void SetClub(int aId, const QString& aName) { SetBinding(Club, aId, aName); }
    void SetEntity(const TDBObject* aEntity) { SetEntityBinding(Entity, aEntity); }
    const TEnumForBinding& SearchColumnFilter() const { return FSearchColumnFilter; }
    // The period's refusal: a year or more, or a start after the end.
    static QString PeriodRefusal(const TDateTime& aBeginDate, const TDateTime& aEndDate);
    TQuery GetPaymentCustom(bool aIncludeCanceled, const TDateTime& aBeginDate, const TDateTime& aEndDate) const;

    const TPaymentCustomView* Row(int aRow) const;
    // Receipts not cancelled and their total.
    static QVariantList SummaryOf(const QList<TDBObject*>& aRows);

private:
    TEnumForBinding FSearchColumnFilter{0, QStringLiteral("Código ou Nome")};
};
