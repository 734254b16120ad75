/*
 * Declares two list frames that differ in their filters and in where a clicked figure leads. Both
 * keep a typed pointer to the view model held by their base, a copy of the record that opened them
 * and the callbacks for their links. The base drives them through the protected overrides, while
 * the owner uses the constructor and RefreshFrame.
 */
#pragma once
// The two lists behind the plans and assessments tab, on the dashboard list
// kit: "Resumo Avaliações/Planos" (a donut's details icon) and the
// registered-by-staff list (a tile's "Resumo"). Both take the record of the
// figure that opened them, and open again with a newer one.

#include "EnumHelper.h"
#include "Frame.DashboardList.h"
#include "Frame.FilterParams.h"
#include "ViewModel.DashboardCenter.EvaluationPlan.Details.h"

#include <functional>

class QDateEdit;
class QPushButton;
class TFrameTagNames;

class TFrameDashboardCenterEvaluationPlanResume : public TDashboardListFrame {
    Q_OBJECT
public:
    using TWallet = std::function<void(const TFrameFilterParams&, bool)>;
    // The first wallet opens for kinds that belong to trainers, the second for the others. Both
    // have the same type, so swapping them compiles without a warning and opens the wrong list.
    TFrameDashboardCenterEvaluationPlanResume(QWidget* aOwner, iDestroyFrame* aDestroyFrame, const TFrameFilterParams& aFrameFilterParams,
                                              TWallet aTrainerMemberWallet, TWallet aNutrioMemberWallet);
    ~TFrameDashboardCenterEvaluationPlanResume() override;

    // Overwrites the drawer with the given record, so filters the user had changed by hand are
    // lost, then loads.
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams);
    void btnSITClick() {}
    TViewModelDashboardCenterEvaluationPlanResume* ViewModel() const { return FVM; }
    // Returns the record as last given, not the drawer's present state.
    const TFrameFilterParams& FilterParams() const { return FFrameFilterParamsGlobal; }
    QPushButton* btnSIT = nullptr;
    TFrameTagNames* ffrmTagNames = nullptr;

protected:
    TDashboardListViewModel::TQuery Query() override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;

private:
    void ApplyRecord();
    // The same object the base received at construction, kept under its real type; it isn't a
    // second view model and must not be deleted here.
    TViewModelDashboardCenterEvaluationPlanResume* FVM;
    TFrameFilterParams FFrameFilterParamsGlobal;
    TWallet FTrainerMemberWaller;
    TWallet FNutrioMemberWallet;
};

class TFrameDashboardCenterEvaluationPlanHeaderResumeResume : public TDashboardListFrame {
    Q_OBJECT
public:
    using TDetails = std::function<void(TDBObject*, const TFrameFilterParams&)>;
    TFrameDashboardCenterEvaluationPlanHeaderResumeResume(QWidget* aOwner, iDestroyFrame* aDestroyFrame, const TFrameFilterParams& aFrameFilterParams,
                                                          TFramesResumeHeaderEvaluationPlan aFramesResumeHeaderEvaluationPlan,
                                                          TDetails aShowFrameEvaluationPlanDetails);
    ~TFrameDashboardCenterEvaluationPlanHeaderResumeResume() override;

    // Takes the kind along with the record, so one frame can be turned from one tile's list to
    // another's.
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams, TFramesResumeHeaderEvaluationPlan aFramesResumeHeaderEvaluationPlan);
    TViewModelDashboardCenterEvaluationPlanHeaderResumeResume* ViewModel() const { return FVM; }
    TFramesResumeHeaderEvaluationPlan Kind() const { return FFramesResumeHeaderEvaluationPlan; }
    // Inclusive first and last day of the period. Children of the drawer, set in the constructor
    // before the first load.
    QDateEdit* deBeginDate = nullptr;
    QDateEdit* deEndDate = nullptr;
    TFrameTagNames* ffrmTagNames = nullptr;

protected:
    TDashboardListViewModel::TQuery Query() override;
    QString LoadRefusal() const override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;

private:
    void ApplyRecord();
    TViewModelDashboardCenterEvaluationPlanHeaderResumeResume* FVM;
    TFrameFilterParams FFrameFilterParamsGlobal;
    // Which kind of plan or assessment is listed. Query reads it from here, not from the record.
    TFramesResumeHeaderEvaluationPlan FFramesResumeHeaderEvaluationPlan;
    TDetails FShowFrameEvaluationPlanDetails;
};
