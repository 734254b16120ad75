#pragma once
// "Detalhe NPS": the survey answers of a period, one row per answer with
// its member's data; filters by club, staff member, level and tags; an
// optional grouping by salesman, nutritionist, trainer or level; ticks
// whose members get a message or the survey again (each member once).

#include "Frame.FilterParams.h"
#include "ViewModel.DashboardList.h"

#include <functional>

class TNPSSurveyResp;

class TViewModelDashboardCenterNPSDetailsSurveyResp : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString Staff = QStringLiteral("Staff");
    static inline const QString NPSLevel = QStringLiteral("NPSLevel");
    static inline const QString Tags = QStringLiteral("Tags");
    static inline const QString SendChannel = QStringLiteral("nps.send");

    explicit TViewModelDashboardCenterNPSDetailsSurveyResp(QObject* aParent = nullptr);

    // --- Filters ------------------------------------------------------------------------
    void SetClubEnumBinding(int aClubId, const QString& aClubName) { SetBinding(Club, aClubId, aClubName); }
    int GetClubIdEnumBinding() const { return BindingId(Club); }
    // A picked person: the caption "(P) name" unless its type is -9999997.
    void SetEntityViewFilter(int aId, int aEntityTypeId, const QString& aName);
    // From the opening record: plain when the id is -9999997.
    void SetEntityViewFilterFromRecord(int aEntityViewId, int aEntityViewType, const QString& aEntityViewName);
    int GetEntityViewFilterId() const { return BindingId(Staff); }
    int GetEntityViewFilterEntityTypeId() const { return FStaffType; }
    // "Todos" for -9999999, else the level's text (the description is not read).
    void SetNPSLevel(int aId, const QString& aDescription = QString());
    int GetNPSLevelId() const { return BindingId(NPSLevel); }
    void SetTagsEnumBinding(bool aTagExclude);
    bool GetTagsIdEnumBinding() const { return BindingId(Tags) != 0; }

    // The opening record into the filters; the group column's field name.
    QString ApplyOpeningRecord(const TFrameFilterParams& aParams);
    // Every group column hidden but the grouping's; its field name ("" for a value outside 0 to 4).
    QString ConfigGroup(int aGrouping);
    static QString GroupFieldOf(int aGrouping);
    static int GetGroupByName(const QString& aFieldName);
    QList<QPair<QString, QString>> GroupEntries() const;

    // The query of a load, its rows wrapped and ordered for the group column.
    TQuery GetNPSSurveyResp(TDateTime aBeginDate, TDateTime aEndDate, const QString& aTagNames, const QString& aGroupColumnName) const;
    const TNPSSurveyResp* Row(int aRow) const;

    // Answers whose value of the grouping equals aGroupValue take the state
    // (every answer when not grouped).
    void SelectRowsByGroup(int aGroupType, const QString& aGroupValue, bool aSelectValue);
    // The members of the ticked answers, each once in the order of its first
    // ticked answer; answers without a member are left out.
    QList<qint64> MembersToSend() const;
    // The survey to those members; aDone with the server's answer (an
    // exception gives false and its mapped text with aFailed true).
    void SendNPS(std::function<void(bool aSuccess, const QString& aMessage, bool aFailed)> aDone);

    // --- Rules (tests read them) --------------------------------------------------------------
    static QString StaffName(int aEntityTypeId, const QString& aName);
    static QString WrapComment(const QString& aText);
    static QString CodeLink(const TNPSSurveyResp& aRow);
    static QString GenderName(int aGenderId);
    static QString GroupValue(int aGrouping, const TNPSSurveyResp& aRow);
    static QString GroupCell(int aGrouping, const TNPSSurveyResp& aRow);
    static bool SortByColumn(QList<TDBObject*>& aRows, const QString& aGroupColumnName);
    static QVariant Cell(const TNPSSurveyResp& aRow, int aField);
    // The member id of a code link ("answer_member"): the part after "_".
    static qint64 MemberOfLink(const QString& aHref);
    static std::optional<TSendRecipient> RecipientOf(const TDBObject& aRow, int aMailingType);
    // "NPS enviado." for a success without message; the save text for a refusal without one.
    static QString SendAnswerText(bool aSuccess, const QString& aMessage);

private:
    int FStaffType = -9999997;
};
