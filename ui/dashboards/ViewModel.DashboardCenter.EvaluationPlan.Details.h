#pragma once
// The two lists behind the plans and assessments tab, on the dashboard list
// kit: "Resumo Avaliações/Planos" (a donut's kind, each trainer or
// nutritionist with their members in each coverage state, every count a link
// to the wallet on that person and state) and the registered-by-staff list
// (a tile's kind and period, each professional with the items registered,
// the count a link to the item list of that person).

#include "ViewModel.DashboardList.h"

#include "EnumHelper.h"
#include "Frame.FilterParams.h"
#include "Sys.DateTime.h"

#include <optional>

namespace EvaluationPlan {
// A count as a link in the setting GridLinkColor: the count preceded by
// blanks up to 10 characters (a longer one whole), its target the count.
QString CountLink(int aCount);
}  // namespace EvaluationPlan

class TViewModelDashboardCenterEvaluationPlanResume : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString Tags = QStringLiteral("Tags");

    explicit TViewModelDashboardCenterEvaluationPlanResume(QObject* aParent = nullptr);
    ~TViewModelDashboardCenterEvaluationPlanResume() override;

    void SetClubFilterEnumBinding(int aId, const QString& aName) { SetBinding(Club, aId, aName); }
    int GetClubFilterEnumBinding() const { return BindingId(Club); }
    QString GetClubNameFilterEnumBinding() const { return BindingText(Club); }
    void SetTagsEnumBinding(bool aTagExclude);
    bool GetTagsIdEnumBinding() const;

    // The captions of a kind (0-3) with or without the SIT column.
    void SetCaptions(int aKind, bool aWithNotInterest);
    struct TLoad {
        int Kind = -1;
        qint32 ClubId = -9999999, CompanyId = 0;
        bool WithNotInterest = true;
        QString TagNames;
        bool TagExclude = false;
    };
    // The load of a kind (captions set); none for a kind other than 0-3.
    TQuery GetAll(const TLoad& aLoad);
    int Kind() const { return FKind; }
    bool WithNotInterest() const { return FWithNotInterest; }

    // A row's values (trainers and nutritionists alike).
    struct TRow {
        qint64 Id = 0;
        QString Name;
        int Without = 0, Expired = 0, Valid = 0, WillExpireSoon = 0, NotInterest = 0;
    };
    TRow Row(int aRow) const;
    // The state a column's link stands for (none: a column without link).
    static std::optional<int> StateOfField(const QString& aField);
    // The wallet's record of a clicked link: the person of the row, the
    // state of the column, the drawer's club and tags.
    TFrameFilterParams LinkRecord(int aRow, const QString& aField, const QString& aTagNames) const;

private:
    int FKind = -1;
    bool FWithNotInterest = true;
};

class TViewModelDashboardCenterEvaluationPlanHeaderResumeResume : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString Tags = QStringLiteral("Tags");

    explicit TViewModelDashboardCenterEvaluationPlanHeaderResumeResume(QObject* aParent = nullptr);
    ~TViewModelDashboardCenterEvaluationPlanHeaderResumeResume() override;

    void SetClubFilterEnumBinding1(int aId, const QString& aName) { SetBinding(Club, aId, aName); }
    int GetClubFilterEnumBinding() const { return BindingId(Club); }
    void SetTagsEnumBinding(bool aTagExclude);
    bool GetTagsIdEnumBinding() const;

    // "Planos"/"Avaliações" and "Nr. Professores"/"Nr. Nutricionistas".
    static QString CountCaption(TFramesResumeHeaderEvaluationPlan aKind);
    static QString SummaryCaption(TFramesResumeHeaderEvaluationPlan aKind);
    static bool ByTrainer(TFramesResumeHeaderEvaluationPlan aKind);
    // The start day shown: the first of the record's month.
    static QDate ShownStart(const TDateTime& aStartDate);

    struct TLoad {
        TFramesResumeHeaderEvaluationPlan Kind = TFramesResumeHeaderEvaluationPlan::frhepTrainingPlan;
        qint32 ClubId = -9999999, CompanyId = 0;
        TDateTime StartDate, EndDate;
        QString TagNames;
        bool TagExclude = false;
    };
    TQuery GetAll(const TLoad& aLoad);
    TFramesResumeHeaderEvaluationPlan Kind() const { return FKind; }

    qint64 EntityId(int aRow) const;
    QString EntityName(int aRow) const;
    int Count(int aRow) const;
    // The item list's record of a row's count: the period of the date fields,
    // the row's professional, the drawer's club and tags.
    TFrameFilterParams LinkRecord(int aRow, const TDateTime& aStart, const TDateTime& aEnd, const QString& aTagNames) const;

private:
    TFramesResumeHeaderEvaluationPlan FKind = TFramesResumeHeaderEvaluationPlan::frhepTrainingPlan;
};
