#pragma once
// "Clientes c/ Descontos Recorrentes": members with a recurring discount,
// grouped by discount, and "Clientes Agregados (Titulares FT)": members
// billed to another customer, grouped by that customer. Both list members
// with the code link, the state and the club.

#include "ViewModel.DashboardList.h"

class TDiscoun;
class TMbrStat;
class TMemberView;

class TViewModelDiscounDashboard : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString Discoun = QStringLiteral("Discoun");

    explicit TViewModelDiscounDashboard(QObject* aParent = nullptr);

    int GetClubId() const { return BindingId(Club); }
    int GetDiscounId() const { return BindingId(Discoun); }
    void SetClub(int aId, const QString& aName) { SetBinding(Club, aId, aName); }
    // "Todos" for -9999999, else "12.50% - Família".
    void SetDiscoun(int aId, double aDiscountPerc, const QString& aDescription);
    TQuery GetDiscounDashboard() const;

    const TMemberView* Row(int aRow) const;
    // "%.2f%% - %s" of a discount.
    static QString DiscounText(double aDiscountPerc, const QString& aDescription);
    // The group: the discount's text, "Sem desconto" without one.
    static QString DiscounGroup(const TMemberView& aRow);
    // "GRUPO-<id>" of the discount group, "-" without one.
    static QString DiscGrp(const TMemberView& aRow);
};

class TViewModelAggregatesDashboard : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString Club = QStringLiteral("Club");

    explicit TViewModelAggregatesDashboard(QObject* aParent = nullptr);

    int GetClubId() const { return BindingId(Club); }
    void SetClub(int aId, const QString& aName) { SetBinding(Club, aId, aName); }
    TQuery GetAggregatesDashboard() const;

    const TMbrStat* Row(int aRow) const;
    // The billing holder: "code - name", empty without one.
    static QString CustomIdBiGroup(const TMbrStat& aRow);
};
