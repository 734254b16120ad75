#pragma once
// "Vendas por Meio de Pagamento": every payment of a period, one row per
// movement, with its customer and the document it paid, grouped by
// payment method or not; the count and the total of the movements.

#include "Sys.DateTime.h"
#include "ViewModel.DashboardList.h"

class TAccMovDetailedView;
class TInvoice;


class TViewModelDashboardCenterSalesPayMech : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString PayMech = QStringLiteral("PayMech");
    static inline const QString Group = QStringLiteral("Group");
    // The groupings of the picker "Agrupar".
    enum TGrouping { gcdspmdNonGrouped = 0, gcdspmdPayMech = 1 };

    explicit TViewModelDashboardCenterSalesPayMech(QObject* aParent = nullptr);

    void SetClubEnumBinding(int aId, const QString& aName) { SetBinding(Club, aId, aName); }
    void SetPayMechEnumBinding(int aId, const QString& aDescription) { SetBinding(PayMech, aId, aDescription); }
    void SetGroupEnumBinding(TGrouping aGrouping);
    int GetClubIdEnumBinding() const { return BindingId(Club); }
    int GetPayMechEnumBinding() const { return BindingId(PayMech); }
    TGrouping GetGroupEnumBinding() const;

    // The query of a load (the begin day at 00:00, the end day to its end),
    // rows sorted for the grouping of the drawer.
    TQuery GetSalesPayMech(const TDateTime& aStartDate, const TDateTime& aEndDate) const;
    // The grid's columns for a grouping: the method's column when flat,
    // the group key when grouped.
    void ConfigGrouping(TGrouping aGrouping);

    const TAccMovDetailedView* Row(int aRow) const;
    TInvoice* GetInvoiceForOpen(qint64 aInvoiceId);
    // Not grouped: every row; grouped: the rows of that method. Then recounts.
    void SelectRowsByGroup(TGrouping aGrouping, const QString& aPayMechDescription, bool aSelectValue);

    // --- Rules (tests read them) ----------------------------------------------
    static QString SelectedText(int aTicked) { return QStringLiteral("%1 Contacto(s)").arg(aTicked); }
    static QString DocumentLink(qint64 aId, const QString& aDocumentNo);
    static QString GroupLink(const QString& aPayMechDescription);
    // "EntityName" or "PayMechDescription", folded, then the payment date;
    // any other column leaves the order.
    static bool SortByColumn(QList<TDBObject*>& aRows, const QString& aColumn);
    // Movements and the sum of each one's amount rounded to cents.
    static QVariantList SummaryOf(const QList<TDBObject*>& aRows);
    static std::optional<TSendRecipient> RecipientOf(const TDBObject& aRow, int aMailingType);
};
