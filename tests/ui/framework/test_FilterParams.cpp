// The filter record: a new one restricts nothing by chance (zeros, empty
// texts, false), and a copy is the receiver's own.

#include "Frame.FilterParams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(FrameFilterParamsTest, ANewRecordHoldsZerosEmptyTextsAndFalse) {
    // Declared without braces, so the values checked are those the type sets itself, not zeros
    // from value initialisation.
    const TFrameFilterParams p;
    std::vector<std::string> notClear;
// One macro per kind of field, passed to the field list in the order date, integer, text, flag. A
// field added to the list is thus checked here too, and #N records its name for the failure
// message.
#define CHECK_DATE(N) \
    if (!p.N.IsZero()) notClear.push_back(#N);
#define CHECK_INT(N) \
    if (p.N != 0) notClear.push_back(#N);
#define CHECK_TEXT(N) \
    if (!p.N.isEmpty()) notClear.push_back(#N);
#define CHECK_FLAG(N) \
    if (p.N) notClear.push_back(#N);
    VANTOR_FRAME_FILTER_FIELDS(CHECK_DATE, CHECK_INT, CHECK_TEXT, CHECK_FLAG)
#undef CHECK_DATE
#undef CHECK_INT
#undef CHECK_TEXT
#undef CHECK_FLAG
    EXPECT_TRUE(notClear.empty()) << "first: " << notClear.front();
}

TEST(FrameFilterParamsTest, TheFieldsInTheirOrder) {
    std::vector<std::string> names;
#define NAME(N) names.push_back(#N);
    // The same macro serves all four kinds, so the names come out in one sequence, in list order.
    // Indexes count from zero: names[37] is the 38th field, and a field inserted before it shifts
    // it.
    VANTOR_FRAME_FILTER_FIELDS(NAME, NAME, NAME, NAME)
#undef NAME
    ASSERT_EQ(names.size(), 121u);
    EXPECT_EQ(names.front(), "StartDate");
    EXPECT_EQ(names[37], "TabIndex");
    EXPECT_EQ(names[71], "CalendarShowGroupClasses");
    EXPECT_EQ(names.back(), "GroupColumnsDashboardPTSessionDetailId");
}

TEST(FrameFilterParamsTest, ACopyIsTheReceiversOwn) {
    TFrameFilterParams dashboard;
    dashboard.StartDate = TDateTime::FromDate(2026, 3, 1);
    dashboard.EndDate = TDateTime::FromDate(2026, 3, 31);
    dashboard.TrainerId = TFrameFilterParams::AllId;
    dashboard.TrainerName = TFrameFilterParams::AllCaptionMasculine;
    dashboard.ClubId = 2;
    dashboard.TagExclude = true;

    // The dashboard hands on a copy with the clicked cell's fields set.
    TFrameFilterParams detail = dashboard;
    // Writing to the copy's text must not show in the dashboard's record, although QString shares
    // its data until one side is written.
    detail.ProspectStageId = 4;
    detail.ProspectStageDesc = QStringLiteral("Contactado");
    EXPECT_EQ(dashboard.ProspectStageId, 0);
    EXPECT_TRUE(dashboard.ProspectStageDesc.isEmpty());
    EXPECT_NE(detail, dashboard);

    // The receiver keeps its own copy and may change it.
    TFrameFilterParams received = detail;
    received.ClubId = 3;
    EXPECT_EQ(detail.ClubId, 2);
    EXPECT_EQ(received.TrainerId, -9999999) << "all trainers stays all, not a missing trainer";
    EXPECT_EQ(received.TrainerName, QStringLiteral("Todos"));
    EXPECT_EQ(received.EndDate, TDateTime::FromDate(2026, 3, 31));
    // ClubId was the only difference (3 against 2), so putting it back makes the records equal
    // again.
    received.ClubId = 2;
    EXPECT_EQ(received, detail);
}
