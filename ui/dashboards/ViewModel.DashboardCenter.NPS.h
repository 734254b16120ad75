#pragma once
// The satisfaction (NPS) tab: its filters (period, club, tag mode, tags),
// the score with the goal and the levels, the staff ranking and the latest
// answers, each read on a channel of its own (a newer load replaces an
// older one, and a list handed to a panel stays alive until the next one),
// and the goal's save. The two list panels have a view model each over the
// list the tab hands them.

#include "DB.Proxy.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Kit.h"
#include "Frame.FilterParams.h"
#include "Grid.Model.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QHash>
#include <QImage>
#include <QSet>

#include <functional>
#include <memory>

class TViewModelDashboardCenterNPS : public TViewModelBase {
    Q_OBJECT
public:
    using TScore = std::shared_ptr<const TNPS>;
    using TStaffList = std::shared_ptr<const TDBList<TNPSStaff>>;
    using TAnswerList = std::shared_ptr<const TDBList<TNPSSurveyRespLigth>>;
    using TPhotos = QHash<QString, QImage>;
    static inline const QString ScoreChannel = QStringLiteral("nps.score");
    static inline const QString StaffChannel = QStringLiteral("nps.staff");
    static inline const QString LatestChannel = QStringLiteral("nps.latest");
    static inline const QString GoalChannel = QStringLiteral("nps.goal");
    static inline const QString IncludeTags = QStringLiteral("Incluir as etiquetas");
    static inline const QString ExcludeTags = QStringLiteral("Excluir as etiquetas");

    explicit TViewModelDashboardCenterNPS(QObject* aParent = nullptr);
    ~TViewModelDashboardCenterNPS() override;

    // --- Filters ----------------------------------------------------------------------
    int GetClubIdEnumBinding() const { return FClubId; }
    QString GetClubNameEnumBinding() const { return FClubName; }
    void SetClubEnumBinding(int aId, const QString& aName);
    bool GetTagsIdEnumBinding() const { return FTagExclude; }
    QString GetTagsDescription() const { return FTagExclude ? ExcludeTags : IncludeTags; }
    void SetTagsEnumBinding(bool aExclude) { FTagExclude = aExclude; }
    // Start and end of the first show: twelve months before today (the day
    // clamped to that month) to today.
    static QDate DefaultStart(const QDate& aToday);

    // --- Loads ------------------------------------------------------------------------
    // A failed read gives the placeholder (id -9999997, goal 0, no levels)
    // and the mapped text.
    void GetNPSScore(const TFrameFilterParams& aFilter, std::function<void(TScore, const QString&)> aDone);
    // The staff of a kind with their photos (those aKnown lacks), fetched in the job.
    void GetNPSTopStaffScore(const TFrameFilterParams& aFilter, int aClubId, int aEntityTypeId, const QSet<QString>& aKnown,
                             std::function<void(TStaffList, TPhotos, const QString&)> aDone);
    void GetNPSTopSurveyRespLight(const TFrameFilterParams& aFilter, int aClubId, const QSet<QString>& aKnown,
                                  std::function<void(TAnswerList, TPhotos, const QString&)> aDone);
    // The goal's whole part into the setting "SrcAPI"/"NPSGoal" (made when
    // missing); aDone with the server's answer and message.
    void SaveNPSGoal(double aNPSGoal, std::function<void(bool aSuccess, const QString& aMessage)> aDone);
    static TNPS* Placeholder(TObjectArena& aArena);

    const TScore& NPS() const { return FNPS; }
    const TStaffList& TopNPSStaffList() const { return FTopNPSStaffList; }
    const TAnswerList& TopNPSSurveyRespLigthList() const { return FTopNPSSurveyRespLigthList; }

private:
    int FClubId = 0;
    QString FClubName;
    bool FTagExclude = false;
    TScore FNPS;
    TStaffList FTopNPSStaffList;
    TAnswerList FTopNPSSurveyRespLigthList;
};

// The staff ranking's rows: photo, name, coloured score.
class TViewModelDashboardCenterNPSTopByStaff : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelDashboardCenterNPSTopByStaff(QObject* aParent = nullptr);
    ~TViewModelDashboardCenterNPSTopByStaff() override;
    // A nil list is ignored.
    void SetList(TViewModelDashboardCenterNPS::TStaffList aList);
    const TViewModelDashboardCenterNPS::TStaffList& List() const { return FTopNPSStaffList; }
    TGridTableModel* Grid() const { return FGrid; }
    int GetEntityTypeEnumBinding() const { return FEntityType; }
    QString GetEntityTypeDescription() const;
    void SetEntityTypeEnumBinding(int aEntityTypeId);
    static QString PhotoCell(const QString& aPictureName, bool aNoStaff);

private:
    TViewModelDashboardCenterNPS::TStaffList FTopNPSStaffList;
    TGridTableModel* FGrid;
    int FEntityType = 4;
};

// The latest answers' rows: photo, the member and comment, level, score.
class TViewModelDashboardCenterNPSTopSurveyResp : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelDashboardCenterNPSTopSurveyResp(QObject* aParent = nullptr);
    ~TViewModelDashboardCenterNPSTopSurveyResp() override;
    void SetList(TViewModelDashboardCenterNPS::TAnswerList aList);
    const TViewModelDashboardCenterNPS::TAnswerList& List() const { return FTopSurveyRespLigthList; }
    TGridTableModel* Grid() const { return FGrid; }

private:
    TViewModelDashboardCenterNPS::TAnswerList FTopSurveyRespLigthList;
    TGridTableModel* FGrid;
};
