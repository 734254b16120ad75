#pragma once
// "Leads/Prospects por Estado": the prospects of a filter (period and the
// date it reads, club, salesman, open, won or lost, stage, hot-lead rating,
// source, reason of loss) on the dashboard list kit, with their display
// cells (links, pictures, coloured dates), the grouping and its order, the
// ticks, and the salesman change of the ticked rows.

#include "ViewModel.DashboardList.h"

#include "Sys.DateTime.h"

class TProspecDashboardDetail;
class TProspecView;

// The query's arguments, in the order the server takes them.
struct TProspectsDetailQuery {
    TDateTime Begin, End;
    int ProspectDateId = 0, Company = 0, ClubId = DashboardList::kAll, SaleManId = DashboardList::kAll;
    int ProspectStatusId = 0, ProspectStageId = DashboardList::kAll, HotLeadId = DashboardList::kAll;
    int StatusRIdS = DashboardList::kAll, StatusRIdC = DashboardList::kAll;
    QString GroupColumnName = QStringLiteral("NoGroup");
};

class TViewModelDashboardCenterProspectsDetailsV2 : public TDashboardListViewModel {
    Q_OBJECT
public:
    // The bindings of the pickers.
    static inline const QString ClubId = QStringLiteral("ClubId");
    static inline const QString ProspectStageId = QStringLiteral("ProspectStageId");
    static inline const QString HotLeadId = QStringLiteral("HotLeadId");
    static inline const QString SalemanId = QStringLiteral("SalemanId");
    static inline const QString StatusRSId = QStringLiteral("StatusRSId");
    static inline const QString StatusRCId = QStringLiteral("StatusRCId");
    static inline const QString ProspectDateId = QStringLiteral("ProspectDateId");
    static inline const QString GroupBy = QStringLiteral("GroupBy");
    static inline const QString SaleManForChange = QStringLiteral("SaleManForChange");

    static inline const QString NoSaleManChosen = QStringLiteral("Selecione um comercial!");
    static inline const QString NoPermission = QStringLiteral("Utilizador sem permissões para esta operação.");

    explicit TViewModelDashboardCenterProspectsDetailsV2(QObject* aParent = nullptr);

    // The three radio buttons: open, won, lost.
    enum class TStatusChoice { Open = 0, Won = 1, Lost = 2 };
    static TStatusChoice ChoiceOf(int aProspectStatusId);
    // The arguments of a load with what the drawer shows.
    TProspectsDetailQuery QueryOf(const TDateTime& aBegin, const TDateTime& aEnd, TStatusChoice aChoice) const;
    // The load (runs on a worker): the rows sorted for the group column.
    static TQuery GetProspecDashboadDetail(const TProspectsDetailQuery& aQuery);

    // The group field of a grouping (0 to 5), "NoGroup" for none; shows only it.
    QString ConfigGroup(int aGroup);
    static QString GroupFieldName(int aGroup);
    // Sorts for the group column: its key without accents and case, then the id.
    static bool SortByColumn(QList<TDBObject*>& aRows, const QString& aGroupColumnName);
    // Ticks (or unticks) the rows of a group (every row for 0).
    void SelectRowsByGroup(int aGroupType, const QString& aGroupValue, bool aSelectValue);
    // A row's group text (the header's text without markup).
    static QString GroupText(const TProspecDashboardDetail& aRow, int aGroupType);

    const TProspecDashboardDetail* Row(int aRow) const;
    // The ticked ids in list order, and how many of them became members.
    QList<qint64> GetSelectedProspecForStatusChange(int& aCountConvertedProspects) const;
    // The salesman change of the ticked rows, on a task; "Selecione um
    // comercial!" (and no call) without a salesman, nothing without a tick.
    QString SaleManChangeRefusal() const;
    void SetSaleManOnProspec(std::function<void(bool aSuccess, const QString& aMessage)> aDone, std::function<void(const QString&)> aFailed);

    // The server switch of the import ("RidoriVeruzuZozove" of the system
    // settings reads 1); off until it was read, and when it cannot be.
    void LoadImportSwitch(std::function<void(bool aOn)> aDone);
    static bool ImportSwitchOf(const QList<QPair<QString, QString>>& aSettings);

    // The views for the frame shortcut (null for 0).
    TProspecView* GetProspecForOpen(qint64 aId);
    TMemberView* GetMemberForOpen(qint64 aId) { return aId == 0 ? nullptr : TDashboardListViewModel::GetMemberForOpen(aId); }

    // The cells' texts.
    static QString IdLink(qint64 aId);
    static QString NextActionText(const TDateTime& aNextAction, const TDateTime& aToday);
    static QString HotLeadTag(int aHotLeadId);
    static QString StageTag(int aStatus, int aStage);
    // The names of the grid's pictures.
    static QStringList PictureNames();
};
