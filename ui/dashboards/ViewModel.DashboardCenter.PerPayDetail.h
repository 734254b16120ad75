#pragma once
// "Detalhes de Quotas": the quotas behind a figure of the quotas tab, on the
// dashboard list kit, with the filters of the drawer, the totals, the
// grouping and the batches run on the ticked quotas (state changes,
// discounts, payment links, member plans, member tags). Each batch's rules
// (permissions, the club of every ticked row, the dialog's checks) are here;
// the frame shows what they answer.

#include "Dashboard.MemberBatches.h"
#include "ViewModel.DashboardList.h"

#include "EnumHelper.h"
#include "Sys.DateTime.h"

#include <utility>

class TPerPayView;

// The query's arguments, in the order the server takes them.
struct TPerPayDetailQuery {
    int PPStateId = 0;
    TDateTime BeginPerPay, EndPerPay;
    int MemberStatusId = DashboardList::kAll, Company = 0, ClubId = DashboardList::kAll;
    int SalemanId = DashboardList::kAll, TrainerId = DashboardList::kAll, NutrioId = DashboardList::kAll;
    int PerProdId = DashboardList::kAll, PayMechId = DashboardList::kAll;
    int ProdGrpOrProdGtId = DashboardList::kAll, ProdGrpFilter = 0;
    QString TagNames;
    int TagOperator = 1, FilterPerPayDate = 0;
    bool TagExclude = false, CheckDocDate = false;
    TDateTime BeginDocDate, EndDocDate;
    bool EndOfAgreement = false;
    int Group = 0;
};

class TViewModelDashboardCenterPerpayDetail : public TDashboardListViewModel {
    Q_OBJECT
public:
    // The bindings of the pickers.
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString MemberStatus = QStringLiteral("MemberStatus");
    static inline const QString PerPay = QStringLiteral("PerPay");
    static inline const QString PerProd = QStringLiteral("PerProd");
    static inline const QString PayMech = QStringLiteral("PayMech");
    static inline const QString Group = QStringLiteral("Group");
    static inline const QString Tags = QStringLiteral("Tags");
    static inline const QString FilterPerPayDate = QStringLiteral("FilterPerPayDate");
    static inline const QString ProdGrp = QStringLiteral("ProdGrp");
    static inline const QString Staff = QStringLiteral("Staff");
    static inline const QString Tag = QStringLiteral("Tag");

    // The entries of the actions menu that open "Adicionar" / "Remover".
    enum class TEntry { Authorization, Suspension, Discount, Tags };
    // What an action opens once its checks pass.
    enum class TOpens { Refused, ChangeStatus, Confirm, DiscountDialog, TagDialog };
    // The confirmation dialog's modes, and the change-status dialog's.
    enum TMode { mdSuspend = 0, mdAuthorize = 1, mdRemoveSuspension = 2, mdRemoveAuthorization = 3, mdRemoveDiscounts = 4 };
    struct TAction {
        TOpens Opens = TOpens::Refused;
        QString Refusal;           // "Informação" when refused
        QString Title, Text;       // the dialog's
        int Mode = -1;
        QString TagMode = {};      // "AddTag" / "DeleteTag"
        QString Question = {}, Warning = {};  // the tag dialog's
    };
    // The answer of a batch: its success and the server's message.
    using TAnswer = MemberBatches::TAnswer;
    using TFailed = MemberBatches::TFailed;

    explicit TViewModelDashboardCenterPerpayDetail(QObject* aParent = nullptr);

    // --- filters and derived arguments ---------------------------------------
    void SetStaff(int aId, int aEntityTypeId, const QString& aName);
    int StaffEntityType() const { return FStaffEntityType; }
    QString StaffText() const { return BindingText(Staff); }
    int GetSaleManId() const;
    int GetTrainerId() const;
    int GetNutrioId() const;
    // The family / sub-family pick: aFamily as IdString, aSubFamily as Id.
    void SetProdGrp(int aFamily, int aSubFamily, const QString& aFamilyText, const QString& aSubFamilyText);
    int ProdGrpOrTProdGTId() const;
    int ProdGrpFilter() const;
    bool GetTagsEnumBindingBoolean() const { return BindingId(Tags) == int(TTags::tagsExclude); }
    // "(%s) %s" with the first letter of the staff kind's plural text.
    static QString StaffCaption(int aEntityTypeId, const QString& aName);

    TPerPayDetailQuery QueryOf(TDateTime aBegin, TDateTime aEnd, const QString& aTagNames, bool aCheckDocDate, TDateTime aBeginDoc,
                               TDateTime aEndDoc, bool aEndOfAgreement) const;
    // The load of those arguments (runs on a worker): sorted by the grouping.
    static TQuery GetPerPay(const TPerPayDetailQuery& aQuery);
    // "Lista de todas as quotas" for every state, else "Lista de Quotas " and the plural text.
    static QString TitleOf(int aPPStateId);
    static QString StateText(int aState, bool aPlural);
    // The field a grouping groups by ("" for none).
    static QString GroupColumnOrigin(int aGroup);
    static void SortByColumn(QList<TDBObject*>& aRows, int aGroup);
    // Only the grouping's group field is shown (none for 0).
    void ShowGroupField(int aGroup);
    // Sets IsSelected on every row of the group value (every row for 0).
    void SelectRowsByGroup(int aGroup, const QString& aGroupValue, bool aSelect);

    const TPerPayView* Row(int aRow) const;
    // --- the selection -----------------------------------------------------
    QList<const TPerPayView*> Selected() const;
    QList<qint64> SelectedQuotaIds() const;
    // Each member once, in their first place.
    QList<qint64> SelectedMemberIds() const;
    // Each member plan once, in its first place.
    QList<qint64> SelectedEntProIds() const;
    // The first ticked row whose club fails the club check: its refusal.
    QString ClubRefusal() const;
    // The check of the sub-menu's "Adicionar" / "Remover".
    TAction SubMenuAction(TEntry aEntry, bool aAdd) const;
    // "Via email" / "Via SMS" of "Pagamento por Link": empty when it may run.
    QString PayLinkRefusal(TCommunicationChannels aChannel) const;
    // "Associar planos" and "Cancelar Plano".
    QString PlansRefusal() const;
    QString CancelPlanRefusal() const;
    // The change-status dialog's reason ("Preencha o motivo." when blank).
    static QString ReasonRefusal(const QString& aReason);
    // The discount dialog's value ("Insira um valor válido." unless 0 < p ≤ 100).
    static QString DiscountRefusal(double aPercent);

    // --- the batches (each on its own task) ------------------------------------
    void SetPerPayState(int aNewPPStateId, const QString& aRemarks, TAnswer aDone, TFailed aFailed);
    void ApplyDiscount(double aDiscount, TAnswer aDone, TFailed aFailed);
    // The club sent is the program's current club; SMS asks the gateway's
    // credits first ("Serviço indisponível" when it cannot).
    void CheckPayLinkForPerPay(TCommunicationChannels aChannel, TAnswer aDone, TFailed aFailed);
    void SendPayLinkForPerPay(TCommunicationChannels aChannel, TAnswer aDone, TFailed aFailed);
    // One call a plan, in order: aEach after each, aDone after the last.
    using TNewPlan = MemberBatches::TNewPlan;
    void AddNewEntPro(const QList<TNewPlan>& aPlans, std::function<void(bool, const QString&)> aEach, TAnswer aDone, TFailed aFailed);
    void CancelEntPro(TDateTime aBeginCancelIn, TAnswer aDone, TFailed aFailed);
    void SetTagOnMember(int aTagId, TAnswer aDone, TFailed aFailed);
    void DeleteTagOnMember(int aTagId, TAnswer aDone, TFailed aFailed);

    // Tests and the bench: the club check of a row's club.
    static bool ClubAllowed(qint64 aClubId);

    static inline const QString NoPermission = QStringLiteral("Utilizador sem permissões para esta operação.");
    static inline const QString NoClubPermission = QStringLiteral("Utilizador sem permissões (clube) para esta operação");

private:
    int FStaffEntityType = -9999997;
    int FFamily = DashboardList::kAll;
};
