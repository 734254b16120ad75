#pragma once
// The dashboard centre's "Planos / Avaliações" tab: its filter (the period of
// registration, club, tags, the members without interest), its one load of
// five figures, and the rules of its tiles and coverage donuts: captions,
// the donut's slices and subtitles, and the records their clicks hand to the
// item lists, the staff detail and the trainers' or nutritionists' wallets.

#include "EnumHelper.h"
#include "Frame.FilterParams.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <functional>

// Today's members of one kind by the state of their current item.
struct TEvaluationPlanCoverage {
    int Without = 0, Valid = 0, WillExpire = 0, Expired = 0, NotInterest = 0;
    bool operator==(const TEvaluationPlanCoverage&) const = default;
};

// A load's five answers: the items registered in the period and the four
// donuts (in the donuts' kinds: training plans, physical assessments, meal
// plans, nutrition assessments).
struct TEvaluationPlanFigures {
    int CountWorkout = 0, CountAssessment = 0, CountNutPlan = 0, CountNutAssessment = 0;
    std::array<TEvaluationPlanCoverage, 4> Coverage;
};

namespace EvaluationPlan {

constexpr int AllId = -9999999;
// The donut kinds (the staff detail's SelectViewId).
enum TDonutKind : int { dkTrainingPlans = 0, dkPhysicalAssessments = 1, dkEatingPlans = 2, dkNutritionAssessments = 3 };

inline const QString PeriodTooLong = QStringLiteral("O intervalo selecionado é superior a 31 dias");
// "Atualizar" and "Ver resultados": more than 31 days apart first (the dates
// in either order), then a start after the end; empty: the period stands.
QString PeriodRefusal(const QDate& aStart, const QDate& aEnd);
// The current month, first to last day.
std::pair<QDate, QDate> DefaultPeriod(const QDate& aToday);

// --- the tiles ---------------------------------------------------------------
QString TileCaption(TFramesResumeHeaderEvaluationPlan aKind);
int TileCount(TFramesResumeHeaderEvaluationPlan aKind, const TEvaluationPlanFigures& aFigures);
// "Detalhes": the tile's record over every trainer, nutritionist and member,
// by the date of registration.
TFrameFilterParams TileDetailRecord(TFrameFilterParams aRecord);

// --- the donuts --------------------------------------------------------------
struct TDonutLine {
    QString Title;
    QString Color;  // ARGB colour text
    int State;      // the value a click hands to the wallet
};
// "Clientes / Planos de Treino" and "Planos de Treino associados aos clientes".
QString GraphTitle1(int aKind);
QString GraphTitle2(int aKind);
// The five legend lines of a kind, in legend order.
QList<TDonutLine> Lines(int aKind);
// The five counters of a coverage in legend order.
QList<int> CountsOf(const TEvaluationPlanCoverage& aCoverage, bool aWithNotInterest);

struct TSlice {
    double Start = 0, End = 0;
    int Line = 0;  // the legend line it stands for
    bool operator==(const TSlice&) const = default;
};
struct TDonutDrawing {
    int Total = 0;
    QList<double> Percents;  // two decimals, half to even
    QList<TSlice> Slices;    // none for a total of 0
    QStringList Subtitles;   // "33,33 % (1 Clientes)"
};
// The ring of four or five counts: a share under 1 % is drawn 1 wide, a
// state without members has no slice, and the last state with members
// closes the ring at 100.
TDonutDrawing Draw(const QList<int>& aCounts);
// aCount × 100 / aTotal to two decimals, half to even (0 for no total).
double Percent(int aCount, int aTotal);
QString Subtitle(double aPercent, int aCount);

// The details icon: the staff detail of the kind, over the club, tags and
// the SIT choice of the last load.
TFrameFilterParams DetailsRecord(int aKind, const TFrameFilterParams& aRecord);
// A legend line: the wallet of the kind's professionals on that state, over
// the club of the last load only.
TFrameFilterParams LineRecord(int aKind, int aLine, const TFrameFilterParams& aRecord);
// Kinds 0 and 1 open the trainers' wallet, 2 and 3 the nutritionists'.
bool OpensTrainers(int aKind);

}  // namespace EvaluationPlan

class TViewModelDashboardCenterEvaluationPlan : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelDashboardCenterEvaluationPlan(QObject* aParent = nullptr);
    ~TViewModelDashboardCenterEvaluationPlan() override;

    int GetClubIdEnumBinding() const { return FClubId; }
    QString GetClubNameEnumBinding() const { return FClubName; }
    void SetClubEnumBinding(int aId, const QString& aName);
    // True: exclude the tagged members.
    bool GetTagsIdEnumBinding() const { return FTagExclude; }
    QString TagsDescription() const;
    void SetTagsEnumBinding(bool aTagExclude) { FTagExclude = aTagExclude; }

    // What a load sends, read from the controls on the GUI thread.
    struct TQuery {
        TDateTime StartDate, EndDate;
        qint32 CompanyId = 0, ClubId = EvaluationPlan::AllId;
        bool WithNotInterest = true;
        QString TagNames;
        qint32 TagOperator = 1;
        bool TagExclude = false;
    };
    // The period from the start day's first to the end day's last moment.
    TQuery Query(const QDate& aStart, const QDate& aEnd, bool aWithNotInterest, const QString& aTagNames) const;
    // The record the tiles and donuts get from a load of that query.
    TFrameFilterParams FilterRecord(const TQuery& aQuery) const;
    // Worker: the five calls in order (the first failure stops the rest).
    static TEvaluationPlanFigures GetFigures(const TQuery& aQuery);

    // A newer load replaces an older (whose answer never comes). aDone gets
    // the figures and the record on the GUI thread; a failure hands the
    // mapped text and changes no figure.
    void LoadData(const TQuery& aQuery, std::function<void(const TEvaluationPlanFigures&, const TFrameFilterParams&)> aDone,
                  std::function<void(const QString&)> aFailed, std::function<void()> aFinally);
    const TEvaluationPlanFigures& Figures() const { return FFigures; }

private:
    int FClubId = EvaluationPlan::AllId;
    QString FClubName;
    bool FTagExclude = false;
    TEvaluationPlanFigures FFigures;
};
