#pragma once
// The leads tab: the club and salesman of its drawer, the record a load
// copies them into, and its queries, each on a channel and a data client of
// its own (a newer load replaces an older one per panel). A query's list is
// shared: the panel that shows it keeps it until it is given the next one.
//
// The salesman grid's view model turns a salesman list into the grid's
// rows (name, counts, rate, photo name).

#include "DB.Proxy.h"
#include "DB.Schema.Views.h"
#include "Frame.FilterParams.h"
#include "Grid.Model.h"
#include "ViewModel.Base.h"

#include <functional>
#include <memory>

class TDashboardRowsModel;

class TViewModelDashboardCenterProspectsV2 : public TViewModelBase {
    Q_OBJECT
public:
    template <typename T>
    using TList = std::shared_ptr<const TDBList<T>>;
    template <typename T>
    using TDone = std::function<void(TList<T>, const QString& aError)>;

    explicit TViewModelDashboardCenterProspectsV2(QObject* aParent = nullptr);
    ~TViewModelDashboardCenterProspectsV2() override;

    int GetClubIdEnumBinding() const { return FClubId; }
    QString GetClubNameEnumBinding() const { return FClubName; }
    void SetClubEnumBinding(int aId, const QString& aName);
    int GetStaffIdId() const { return FStaffId; }
    QString GetStaffName() const { return FStaffName; }
    int GetStaffEntityTypeId() const { return 4; }
    void SetStaff(int aId, const QString& aName);

    // A load's record, from the period boxes and the choices.
    TFrameFilterParams MakeFilterParams(const TDateTime& aStart, const TDateTime& aEnd) const;

    // The queries of a record's period, club and salesman (the settings' company).
    void GetProspecDashboadByProspectStage(const TFrameFilterParams& p, int aProspectStatusId, TDone<TProspecDashboard> aDone);
    void GetProspecDashboadByStatusRCVR(const TFrameFilterParams& p, TDone<TProspecDashboardStatusRCVR> aDone);
    void GetProspecDashboadBySaleManCVR(const TFrameFilterParams& p, TDone<TProspecDashboardSaleManCVR> aDone);
    void GetProspecDashboadByStatusClosed(const TFrameFilterParams& p, TDone<TProspecDashboard> aDone);
    // aDone with the title's rate ("12"), or "..." and the error.
    void GetProspecDashboadGlobalCVR(const TFrameFilterParams& p, std::function<void(const QString& aRate, const QString& aError)> aDone);

    static inline const QString StageChannel = QStringLiteral("stage");
    static inline const QString SourceChannel = QStringLiteral("source");
    static inline const QString SaleManChannel = QStringLiteral("salesman");
    static inline const QString ClosedChannel = QStringLiteral("closed");
    static inline const QString GlobalCVRChannel = QStringLiteral("globalcvr");
    static inline const QString PhotosChannel = QStringLiteral("photos");

private:
    template <typename T, typename TQuery>
    void LoadList(const QString& aChannel, TQuery aQuery, TDone<T> aDone);

    int FClubId;
    QString FClubName;
    int FStaffId = -9999999;
    QString FStaffName = QStringLiteral("Todos");
};

class TViewModelDashboardCenterProspectsStaffCVR : public TViewModelBase {
    Q_OBJECT
public:
    using TList = TViewModelDashboardCenterProspectsV2::TList<TProspecDashboardSaleManCVR>;
    explicit TViewModelDashboardCenterProspectsStaffCVR(QObject* aParent = nullptr);
    ~TViewModelDashboardCenterProspectsStaffCVR() override;

    // A nil list changes nothing.
    void SetList(TList aList);
    TList List() const { return FList; }
    TDashboardRowsModel* Rows() const { return FRows; }
    int RowCount() const;
    // The picture's name of a row ("NoPhoto", "NoStaff" or the photo's).
    static QString PhotoName(const TProspecDashboardSaleManCVR& aRow, bool aDemoMode);

private:
    TDashboardRowsModel* FRows;
    TList FList;
};
