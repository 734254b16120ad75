#pragma once
// The members of the message centre: the filters (club, status, tag mode,
// staff member, the three kinds of reason), the query they make, the rows
// the server selects (members by status pair), ticks and what the sending
// panel takes. The server selects; the rows come in descending order of
// their code text.

#include "DB.Client.Engine.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Grid.Model.h"
#include "SendMailing.Recipient.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"
#include "ViewModel.DashboardList.h"

#include <QList>
#include <QString>

#include <optional>

#include <functional>
#include <memory>

class TClub;
class TEntityView;
class TStatusR;
class TViewModelMessageCenterMembers;

namespace MessageCenterMembers {
constexpr int kAll = -9999999;
constexpr int kNoType = -9999997;
// The status filter's values ("Estado").
enum TStatusFilter : int { sfCancelled = 7, sfActive = 3, sfPaidActive = 4, sfUnpaidActive = 5, sfSuspended = 8 };
// The reason a status filters by.
enum class TReasonKind { LeadingSource, Cancellation, StandBy };
struct TReasonSwitch {
    QString Label;       // "Motivo de Adesão"
    TReasonKind Kind;
    bool SinceEnabled;   // "Desde"
};
// What choosing a status does to the reason area.
TReasonSwitch ReasonFor(int aStatusFilter);
// The status pair sent for a status filter: (aMemberStatusId, aMembersStatusFilterId).
std::pair<int, int> StatusPair(int aStatusFilter);
// The cell texts.
QString CellPhoneCalc(const QString& aCellPhone);
QString MarketingDesc(int aAuth);
QString IconMemberStatus(int aMemberStatusId);
QString AgeCalc(TDateTime aBirthday, TDateTime aNow);
// The staff filter's shown name: "(P) Rui" for a trainer.
QString StaffText(int aEntityType, const QString& aName);
}  // namespace MessageCenterMembers

// The query of one load, as the server takes it.
struct TMessageCenterMembersQuery {
    TDateTime StartTime;
    TDateTime EndTime;
    int MemberStatusId = 0;
    int CompanyId = 0;
    int ClubId = MessageCenterMembers::kAll;
    int SalemanId = MessageCenterMembers::kAll;
    int TrainerId = MessageCenterMembers::kAll;
    int NutrioId = MessageCenterMembers::kAll;
    int MembersStatusFilterId = 0;
    bool AddPerProd = false;
    QString TagNames;
    int TagOperator = 1;
    bool TagExclude = false;
    int StatusRId = MessageCenterMembers::kAll;
};

class TMessageCenterMembersModel : public TGridModel {
    Q_OBJECT
public:
    explicit TMessageCenterMembersModel(TViewModelMessageCenterMembers* aOwner);
    int RowCount() const override;
    QVariant Value(int aRow, int aField) const override;
    bool SetChecked(int aRow, int aField, bool aChecked) override;

private:
    TViewModelMessageCenterMembers* FOwner;
};

class TViewModelMessageCenterMembers : public TViewModelBase {
    Q_OBJECT
public:
    using TRows = TDBOwnedList<TMemberStatusRegistrationView>;

    explicit TViewModelMessageCenterMembers(QObject* aParent = nullptr);
    ~TViewModelMessageCenterMembers() override;

    TMessageCenterMembersModel* adsData() const { return FModel; }
    int RowCount() const;
    TMemberStatusRegistrationView* Row(int aRow) const;

    // --- Filters: one binding per picker, by its name ----------------------
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString MemberStatus = QStringLiteral("MemberStatus");
    static inline const QString Tags = QStringLiteral("Tags");
    static inline const QString Staff = QStringLiteral("Staff");
    static inline const QString LeadingSource = QStringLiteral("LeadingSource");
    static inline const QString CancelationReason = QStringLiteral("CancelationReason");
    static inline const QString StandByReason = QStringLiteral("StandByReason");
    // The reason kind's binding.
    static const QString& ReasonBinding(MessageCenterMembers::TReasonKind aKind);

    TDashboardBindings& Bindings() { return FBindings; }
    const TEnumForBinding& ClubItem() const { return Item(Club); }
    const TEnumForBinding& MemberStatusItem() const { return Item(MemberStatus); }
    const TEnumForBinding& TagsItem() const { return Item(Tags); }
    const TEnumForBinding& StaffItem() const { return Item(Staff); }
    const TEnumForBinding& ReasonItem(MessageCenterMembers::TReasonKind aKind) const { return Item(ReasonBinding(aKind)); }
    int GetClubIdEnumBinding() const { return FBindings.Id(Club); }
    int GetMemberStatusIdEnumBinding() const { return FBindings.Id(MemberStatus); }
    int GetEntityViewFilterId() const { return FBindings.Id(Staff); }
    int GetEntityViewFilterEntityTypeId() const { return FStaffType; }
    bool GetTagsIdEnumBinding() const { return FBindings.Id(Tags) != 0; }
    void SetClubEnumBinding(const TClub* aClub);
    void SetClubEnumBinding(int aId, const QString& aName);
    void SetMemberStatusEnumBinding(int aId, const QString& aDescription);
    void SetTagsEnumBinding(int aId, const QString& aDescription);
    void SetEntityViewFilter(const TEntityView* aStaff);
    void SetEntityViewFilter(int aId, int aEntityType, const QString& aName);
    void SetStatusR(MessageCenterMembers::TReasonKind aKind, const TStatusR* aReason);
    void SetStatusR(MessageCenterMembers::TReasonKind aKind, int aId, const QString& aTitle);
    // The reason area shown (follows the status).
    MessageCenterMembers::TReasonKind ShownReason() const { return FShownReason; }
    // Choosing a status: the filter, then the reason area switched (its
    // filter back at "Todos").
    MessageCenterMembers::TReasonSwitch ChooseStatus(int aId, const QString& aDescription);

    // The query with the filters shown, "Desde" and the tag chips' names.
    TMessageCenterMembersQuery Query(TDateTime aSince, const QString& aTagNames, int aCompanyId, TDateTime aNow) const;

    // --- Load ---------------------------------------------------------------
    // Replaces the rows (worker); a failure leaves none and gives the text.
    void GetStatusMembersViewForMailing(const TMessageCenterMembersQuery& aQuery, std::function<void()> aDone,
                                        std::function<void(const QString&)> aFailed, std::function<void()> aFinally);
    // The worker's part: the server's rows in the list's order.
    static TRows Fetch(const TMessageCenterMembersQuery& aQuery);
    static void SortRows(QList<TMemberStatusRegistrationView*>& aRows);
    // Shows rows (the load's last step; tests and the gallery too).
    // aOrder: the rows in the list's order, sorted with them (none: sorted here).
    void SetRows(TRows aRows, std::optional<QList<TMemberStatusRegistrationView*>> aOrder = std::nullopt);
    // "12 CLIENTES", empty without rows.
    QString CountText() const;

    // --- Ticks and hand-over -------------------------------------------------
    int GetCountSelected() const;
    void SetAllSelected(bool aSelected);
    QList<TSendRecipient> Recipients(int aMailingType) const;

signals:
    void BindingChanged();

private:
    // Every binding is set from the start.
    const TEnumForBinding& Item(const QString& aName) const { return *FBindings.Find(aName); }

    TMessageCenterMembersModel* FModel;
    TRows FRows;
    QList<TMemberStatusRegistrationView*> FOrder;
    TDashboardBindings FBindings;
    int FStaffType = MessageCenterMembers::kNoType;
    MessageCenterMembers::TReasonKind FShownReason = MessageCenterMembers::TReasonKind::LeadingSource;
};
