#pragma once
// What the weekly averages and the top entries share on the dashboard list
// kit: the club picker, the period, the tag mode and chips, the
// distinct-days switch, the record they are opened with (club, period and
// switch), the period check, the member link and the hand-over of the
// ticked members.

#include "Frame.DashboardList.h"
#include "Frame.FilterParams.h"
#include "ViewModel.AccReqAccesses.WeeklyAverage.Dashboard.h"

class QDateEdit;
class QPushButton;
class iTagStrip;

class TAccReqMembersListFrame : public TDashboardListFrame {
    Q_OBJECT
public:
    TAccReqMembersListFrame(QWidget* aOwner, TDashboardListViewModel* aViewModel, TDashboardListLook aLook, iDestroyFrame* aDestroyFrame,
                            TFrameShortcut aFrameShortcut, const TFrameFilterParams& aFrameFilterParams, std::function<void(int)> aCredits);
    ~TAccReqMembersListFrame() override;

    // A load that takes the record's club, period and switch first.
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams);
    const TFrameFilterParams& FrameFilterParams() const { return FFrameFilterParamsGlobal; }

    QDateEdit* deBeginDate = nullptr;
    QDateEdit* deEndDate = nullptr;
    QPushButton* btnDistincAccessByDay = nullptr;
    iTagStrip* frmTagNames = nullptr;

protected:
    // The drawer's parts in their order; aBetween after the period (the grouping).
    void BuildFilters(const std::function<void()>& aBetween);
    void BeforeLoad() override;
    QString LoadRefusal() const override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;
    // What the drawer asks, for the screen's query.
    TAccReqMembersQuery MembersQuery() const;
    // The club binding's name in the screen's view model.
    virtual QString ClubBinding() const = 0;

private:
    TFrameFilterParams FFrameFilterParamsGlobal;
    bool FApplyParams = true;
};
