#pragma once
// The clients tab: its drawer's choices (club, one staff member, tags), the
// filter record a load copies them into, and its five queries, each on a
// channel of its own. A query's list is shared: the panel that drew it
// keeps it alive (the retention hint reads it) until it draws the next one.

#include "DB.Proxy.h"
#include "DB.Schema.Views.h"
#include "Frame.FilterParams.h"
#include "ViewModel.Base.h"

#include <functional>
#include <memory>

class TViewModelDashboardCenterClients : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr int AllId = -9999999;
    static constexpr int AllStaffType = -9999997;
    template <typename T>
    using TList = std::shared_ptr<const TDBList<T>>;
    // The active members' counts (all 0 when the query failed).
    struct TCounts {
        int Total = 0, Paid = 0, Unpaid = 0, WithoutAgreem = 0, Live = 0, Sleepers = 0, Low = 0;
        int NPSNone = 0, NPSDetractors = 0, NPSPassives = 0, NPSPromoters = 0, StandBy = 0, Canceled = 0;
    };

    explicit TViewModelDashboardCenterClients(QObject* aParent = nullptr);
    ~TViewModelDashboardCenterClients() override;

    // The drawer's choices.
    int GetClubIdEnumBinding() const { return FClubId; }
    QString GetClubNameEnumBinding() const { return FClubName; }
    void SetClubEnumBinding(int aId, const QString& aName);
    int GetStaffIdId() const { return FStaffId; }
    int GetStaffEntityTypeId() const { return FStaffType; }
    QString GetStaffName() const { return FStaffName; }
    // The lookup's "Todos" row has type -9999997; the others are captioned "(C) name".
    void SetStaff(int aId, int aEntityTypeId, const QString& aName);
    bool GetTagsIdEnumBinding() const { return FTagExclude; }
    QString TagsDescription() const;
    void SetTagsEnumBinding(bool aExclude) { FTagExclude = aExclude; }
    void SetTagNames(const QString& aTagNames) { FTagNames = aTagNames; }
    QString TagNames() const { return FTagNames; }
    static inline const QString IncludeTags = QStringLiteral("Incluir as etiquetas");
    static inline const QString ExcludeTags = QStringLiteral("Excluir as etiquetas");

    // A load copies the choices into the record every figure then reads.
    TFrameFilterParams MakeFilterParams() const;
    const TFrameFilterParams& FilterParams() const { return FFrameFilterParams; }
    void CopyFilterParams() { FFrameFilterParams = MakeFilterParams(); }

    // Each on its own channel; aDone on the GUI thread with the list (empty
    // after a failure) and the mapped text of a failure.
    void DashboardActiveMember(std::function<void(const TCounts&, bool aOk, const QString& aError)> aDone);
    void GetMemberRetentionDashboard(std::function<void(TList<TRetentionDashboadView>, const QString&)> aDone);
    void GetMemberDebtDashboard(std::function<void(TList<TDebtDashboadView>, const QString&)> aDone);
    void GetMemberAgeGroupDashboard(std::function<void(TList<TAgeGroupDashboadView>, const QString&)> aDone);
    void GetMemberGenderDashboard(std::function<void(TList<TGenderDashboadView>, const QString&)> aDone);

    static inline const QString ActiveChannel = QStringLiteral("active");
    static inline const QString RetentionChannel = QStringLiteral("retention");
    static inline const QString DebtChannel = QStringLiteral("debt");
    static inline const QString AgeChannel = QStringLiteral("age");
    static inline const QString GenderChannel = QStringLiteral("gender");

private:
    template <typename T, typename TQuery>
    void LoadList(const QString& aChannel, TQuery aQuery, std::function<void(TList<T>, const QString&)> aDone);

    int FClubId = AllId;
    QString FClubName;
    int FStaffId = AllId;
    int FStaffType = AllStaffType;
    QString FStaffName = QStringLiteral("Todos");
    bool FTagExclude = false;
    QString FTagNames;
    TFrameFilterParams FFrameFilterParams;
};
