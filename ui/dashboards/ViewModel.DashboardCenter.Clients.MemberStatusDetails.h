#pragma once
// "Clientes por Estado": the members behind a figure of the clients tab, on
// the dashboard list kit. The server keeps the rows with the figures' own
// rules; here they are sorted by the grouping, counted in the totals and
// shown with the columns the user ticked. The filter pickers' values, the
// optional data a load asks for and the batches on the ticked members
// (staff, tags, cancellation, plans, NPS survey) live here; the frame shows
// what they answer.

#include "Dashboard.MemberBatches.h"
#include "ViewModel.DashboardList.h"

#include "EnumHelper.h"
#include "Sys.DateTime.h"

#include <QStringList>

#include <atomic>
#include <memory>
#include <utility>

class TMemberStatusRegistrationView;

// The query's arguments, in the order the server takes them.
struct TMemberStatusDetailsQuery {
    TDateTime StartStatus, EndStatus;
    int MemberStatusId = 0, CompanyId = 0, ClubId = DashboardList::kAll;
    int SalemanId = DashboardList::kAll, TrainerId = DashboardList::kAll, NutrioId = DashboardList::kAll;
    int MembersStatusFilterId = 0;
    bool AddPerProd = false, AddAddress = false;
    QString TagNames;
    int TagOperator = 1;
    bool TagExclude = false;
    int StatusRId = DashboardList::kAll, RetentionGroupId = 0, DebtGroupId = 0;
    bool LifeTime = false, LatePaymentTotal = false, Ident = false;
    int Grouping = 0;  // sorts the rows; not sent
};

// What a filter value shows and sends: the reason row's label and picker,
// the member status and the filter.
struct TMemberStatusReasonRow {
    QString Label;         // "Motivo de Adesão", "Motivo de Cancelamento", "Motivo de Suspensão"
    int ReasonKind = 0;    // TMemberStatusReason: the picker shown
    int MemberStatus = 1;  // 1 active, 3 suspended, 4 cancelled
    bool NpsColumn = false;
};

class TViewModelDashboardCenterClientsMemberStatusDetails : public TDashboardListViewModel {
    Q_OBJECT
public:
    // The bindings of the pickers (drawer, then the dialogs').
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString Staff = QStringLiteral("EntityViewFilter");
    static inline const QString LeadingSource = QStringLiteral("StatusRLeadingSource");
    static inline const QString CancelationReason = QStringLiteral("StatusRCancelationReason");
    static inline const QString StandByReason = QStringLiteral("StatusRStandByReason");
    static inline const QString GroupBy = QStringLiteral("GroupBy");
    static inline const QString Tags = QStringLiteral("TypeSearchTags");
    static inline const QString StaffForChange = QStringLiteral("StaffForChange");
    static inline const QString StatusRForChange = QStringLiteral("StatusRForChange");
    static inline const QString Tag = QStringLiteral("Tag");

    // The answer of a batch: its success and the server's message.
    using TAnswer = MemberBatches::TAnswer;
    using TFailed = MemberBatches::TFailed;

    explicit TViewModelDashboardCenterClientsMemberStatusDetails(QObject* aParent = nullptr);

    // --- filters -----------------------------------------------------------------
    // The staff filter: "(C) name", "(P) name", "(N) name"; "Todos" for -9999999.
    void SetEntityViewFilter(int aId, int aEntityTypeId, const QString& aName);
    int GetEntityViewFilterId() const { return BindingId(Staff); }
    int GetEntityViewFilterEntityTypeId() const { return FStaffEntityType; }
    // The staff filter's id as the salesman (4), trainer (5) or nutritionist (6); -9999999 for the others.
    int StaffIdOf(int aEntityTypeId) const;
    bool GetTagsIdEnumBinding() const { return BindingId(Tags) != 0; }
    void SetTagsEnumBinding(bool aExclude);
    int GetGroupByIdEnumBinding() const { return qMax(0, BindingId(GroupBy)); }
    void SetGroupByEnumBinding(int aId);
    // The reason picker's binding of a reason kind (0, 1, 2).
    static QString ReasonBinding(int aReasonKind);
    // The reason row of a filter value (17 as the registrations' rows).
    static TMemberStatusReasonRow ReasonRowOf(int aMembersStatusFilter);

    // --- the load ----------------------------------------------------------------
    // The optional data a grouping and the ticked columns need.
    struct TOptionalData {
        bool PerProd = false, Address = false, LifeTime = false, LatePaymentTotal = false, Ident = false;
    };
    static TOptionalData OptionalDataOf(int aGrouping, const QStringList& aShownFields);
    QStringList ShownFields() const;
    // The arguments of a load with what the pickers hold and the frame gives.
    TMemberStatusDetailsQuery QueryOf(TDateTime aStart, TDateTime aEnd, int aMembersStatusFilter, const QString& aTagNames,
                                      int aRetentionGroupId, int aDebtGroupId) const;
    // The load of those arguments (runs on a worker): sorted by the grouping.
    TQuery GetStatusMembersViewSQL(const TMemberStatusDetailsQuery& aQuery);
    // Rows in the order of a grouping (0 and 12: the server's).
    static void SortByGrouping(QList<TDBObject*>& aRows, int aGrouping);
    // Only the grouping's field is shown (none for 0).
    void ShowGroupField(int aGrouping);
    static QString GroupFieldOf(int aGrouping);
    // The debt total reads "..." unless its column is shown.
    void SetDebtColumnShown(bool aShown) { FDebtShown->store(aShown); }

    // --- the rows ------------------------------------------------------------------
    const TMemberStatusRegistrationView* Row(int aRow) const;
    QList<const TMemberStatusRegistrationView*> Selected() const;
    // Each ticked member once, in row order.
    QList<qint64> SelectedMemberIds() const;
    // Ticks or clears the rows of one group (every row for grouping 0).
    void SelectRowsByGroup(int aGrouping, const QString& aGroupValue, bool aSelect);
    // The text of a row that a grouping compares.
    static QString GroupValue(const TMemberStatusRegistrationView& aRow, int aGrouping);
    static QString NpsLevelText(int aLevel);

    // --- the batches (each on its own task; an empty selection makes no call) ------------
    static inline const QString NoPermission = QStringLiteral("Utilizador sem permissões para esta operação.");
    static inline const QString NoSelection = QStringLiteral("Selecione pelo menos um cliente.");
    static inline const QString NoStaff = QStringLiteral("Selecione um colaborador!");
    static inline const QString NoTag = QStringLiteral("Selecione uma etiqueta!");
    static inline const QString NoReason = QStringLiteral("Insira o motivo de cancelamento.");
    // The refusal of a menu entry's permission (empty: it may run).
    static QString PermissionRefusal(quint16 aPermission);
    // Type 4 salesman, 5 trainer, 6 nutritionist; any other answers false without a call.
    void SetStaffOnMember(int aStaffId, int aEntityTypeId, TAnswer aDone, TFailed aFailed);
    // aCancellation 0: every pending quota, past ones too.
    void CancelMember(TDateTime aCancellation, int aStatusRId, TAnswer aDone, TFailed aFailed);
    void SendNPS(TAnswer aDone, TFailed aFailed);
    using TNewPlan = MemberBatches::TNewPlan;
    // One call a plan, in order: aEach after each, aDone after the last with its message.
    void AddNewEntPro(const QList<TNewPlan>& aPlans, TAnswer aEach, TAnswer aDone, TFailed aFailed);
    void SetTagOnMember(int aTagId, TAnswer aDone, TFailed aFailed);
    void DeleteTagOnMember(int aTagId, TAnswer aDone, TFailed aFailed);

private:
    TViewModelDashboardCenterClientsMemberStatusDetails(std::shared_ptr<std::atomic<bool>> aDebtShown, QObject* aParent);
    // False when nothing is ticked: aDone told so, nothing sent.
    bool RefuseEmpty(const QList<qint64>& aIds, const TAnswer& aDone) const;
    // The tag's batch after the checks both ways share.
    void ChangeTag(int aTagId, bool aAdd, TAnswer aDone, TFailed aFailed);
    int FStaffEntityType = DashboardList::kNone;
    std::shared_ptr<std::atomic<bool>> FDebtShown;
};
