// View records: typed and row constructors (rounding, day bounds, row rules),
// owning constructors and destructors, key readers and the codec round trip
// of the records of the dashboards and the export interface.

#include "DB.Json.Serializer.h"
#include "DB.Schema.Register.h"
#include "DB.Schema.Views.h"
#include "Sys.Exceptions.h"

#include <QBuffer>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Builds dashboard, view and export records from known arguments or rows and reads them back, to
// show which values are rounded, moved to day bounds, defaulted or rejected. The ownership tests
// put records in inner blocks, so that their destructors have run before the objects that must
// survive are used again. The decoding tests keep the codec in scope while they use what it
// returned, because decoded objects belong to it. The round trips encode, decode and encode again
// with one codec and compare the texts. The null variant below is shared by the row tests.
const QVariant kNullValue;

// Typed constructors of the class dashboards: reals rounded half-even to two
// decimals except where the record keeps them or rounds to one.
TEST(ViewsTypedConstructors, RoundingOfTheClassDashboards) {
    // Make builds a record with the tested number in one argument, fixed values in the others, and
    // returns what the getter gives. The record is gone when Make returns; only the double is
    // compared. What names the case in a failure message, as the loop gives no other hint.
    struct TCase {
        const char* What;
        std::function<double(double)> Make;
        double In;
        double Out;
    };
    // The inputs are picked to tell the rules apart. 0.125 stays 0.125 if kept and becomes 0.12 at
    // two decimals; 4.56 becomes 4.6 at one decimal. 0.125, 0.375 and 4.125 are exact in binary,
    // so they are real ties and go to the even digit: 0.12, 0.38 and 4.12.
    const TCase cases[] = {
        {"schedule summary keeps the score average",
         [](double v) { return TScheduleClassesDashboardSummary(1, 2, 0, 0, 0, 0, 0, 0, 3, v).TotalScoreAverage(); }, 4.56, 4.56},
        {"daily summary keeps the score average",
         [](double v) { return TDailyClassesDashboardSummary(1, 2, 0, 0, 0, 0, 0, 0, 3, v).TotalScoreAverage(); }, 4.56, 4.56},
        {"schedule summary keeps the trainer value",
         [](double v) { return TScheduleClassesDashboardSummary(1, 2, 0, 0, 0, 0, 0, v, 3, 0).ValueForTrainer(); }, 0.125, 0.125},
        {"schedule summary rounds the average presences",
         [](double v) { return TScheduleClassesDashboardSummary(1, 2, v, 0, 0, 0, 0, 0, 3, 0).AvgPresences(); }, 0.125, 0.12},
        {"trainers dashboard rounds the score average to one decimal",
         [](double v) { return TTrainersDashboard(1, "T", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, v).TotalScoreAverage(); }, 4.56, 4.6},
        {"trainers dashboard rounds the total value to two decimals",
         [](double v) { return TTrainersDashboard(1, "T", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, v, 0, 0).TotalValue(); }, 0.375, 0.38},
        {"classes dashboard rounds the score average to two decimals",
         [](double v) { return TClassesDashboard(1, "C", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, v).TotalScoreAverage(); }, 4.125, 4.12},
        {"classes dashboard rounds the share of males",
         [](double v) { return TClassesDashboard(1, "C", 0, 0, 0, 0, 0, 0, 0, v, 0, 0, 0, 0, 0).PercOfMales(); }, 0.125, 0.12},
        {"schedule dashboard keeps the trainer value",
         [](double v) {
             // The trainer's value is the 17th argument and is stored as it comes.
             return TScheduleClassesDashboard(1, 2, 3, 4, "C", "T", "S", 0, 0, 0, 0, 0, 0, 0, 0, 0, v, TDateTime(), TDateTime(), 0, 0)
                 .ValueForTrainer();
         },
         0.125, 0.125},
        {"schedule dashboard rounds the occupation",
         [](double v) {
             // The occupation is the 16th argument, just before the trainer's value, and is
             // rounded. The two are easy to swap in a call, since both are plain numbers.
             return TScheduleClassesDashboard(1, 2, 3, 4, "C", "T", "S", 0, 0, 0, 0, 0, 0, 0, 0, v, 0, TDateTime(), TDateTime(), 0, 0)
                 .AvgOccupation();
         },
         0.375, 0.38},
        {"presences summary rounds the score average to one decimal",
         [](double v) { return TDailyClassesPresencesDashboardSummary(1, 2, 3, 4, 5, 0, 0, 6, v).ScoreAverage(); }, 4.56, 4.6},
        {"presences summary rounds the share of females to two decimals",
         [](double v) { return TDailyClassesPresencesDashboardSummary(1, 2, 3, 4, 5, 0, v, 6, 0).PercOfFemales(); }, 0.125, 0.12},
        {"summary of the trainers rounds its own total",
         [](double v) { return TTrainersDashboardSummary(1, 2, 0, 3, 4, 5, 6, 0, 0, 0, 0, v).SumTotalValue(); }, 0.125, 0.12},
    };
    for (const TCase& c : cases) EXPECT_DOUBLE_EQ(c.Make(c.In), c.Out) << c.What;
}

TEST(ViewsTypedConstructors, SummaryLeavesTheUnsetCountsZero) {
    // The ten arguments are all non-zero and none of them is for the lowest and highest presences
    // or the counts by sex. A zero in those four fields therefore shows that no argument slipped
    // into them.
    const TScheduleClassesDashboardSummary s(7, 30, 4.25, 40, 60, 100, 30, 12.5, 9, 4.56);
    EXPECT_EQ(s.CountClasses(), 7);
    EXPECT_EQ(s.CountPresences(), 30);
    EXPECT_EQ(s.TotalScoreCount(), 9);
    EXPECT_EQ(s.MinPresences(), 0);
    EXPECT_EQ(s.MaxPresences(), 0);
    EXPECT_EQ(s.CountMales(), 0);
    EXPECT_EQ(s.CountFemales(), 0);
}

TEST(ViewsTypedConstructors, ProjectionTakesDayBounds) {
    // The eleven numbers after the dates run from 1 to 11. Checking the first, PPState, and the
    // last, ClassAdvancePriority, is enough to show that the run is not shifted as a whole.
    const TEnt_ProProjection p(0, 11, 12, TDateTime::EncodeDateTime(2025, 3, 10, 14, 30), TDateTime::EncodeDateTime(2025, 3, 20, 9, 0),
                               1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);
    EXPECT_EQ(p.StartDate(), TDateTime::FromDate(2025, 3, 10));
    // The end moves from 09:00 to the last millisecond of its day, so the whole of the last day
    // lies within the range.
    EXPECT_EQ(p.EndDate(), TDateTime::EncodeDateTime(2025, 3, 20, 23, 59, 59, 999));
    EXPECT_EQ(p.Ent_ProId(), 0);
    EXPECT_EQ(p.ProductId(), 11);
    EXPECT_EQ(p.PPState(), 1);
    EXPECT_EQ(p.ClassAdvancePriority(), 11);
    // The 0 passed as the first argument above cannot be told from a default, so a second record
    // passes 33. It also shows that empty dates and zeros are accepted.
    const TEnt_ProProjection q(33, 0, 0, TDateTime(), TDateTime(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(q.Ent_ProId(), 33);
}

TEST(ViewsTypedConstructors, ValuesLandInTheirFields) {
    // Many neighbouring arguments have the same type, so the compiler would not catch two of them
    // swapped. Different values in each such pair make a swap visible, such as 1 and 2 for the
    // promotions consent and the gender.
    const TNPSSurveyResp r(1, 9, 2, "Bom", TDateTime::FromDate(2025, 1, 2), 44, "C044", "Ana", "912345678", "ana@example.com", 1, 2,
                           "vip", TDateTime::FromDate(2020, 1, 1), TDateTime::FromDate(2025, 1, 1), TDateTime::FromDate(1990, 5, 6),
                           TDateTime::FromDate(2024, 1, 1), TDateTime::FromDate(2026, 1, 1), 3, "motivo", "Rui", "Rita", "Nuno");
    EXPECT_EQ(r.CellPhone(), "912345678");
    EXPECT_EQ(r.Email(), "ana@example.com");
    EXPECT_EQ(r.MarketingPromotionsAuth(), 1);
    EXPECT_EQ(r.GenderId(), 2);
    EXPECT_EQ(r.TagNames(), "vip");
    EXPECT_EQ(r.EntityCreatedDate(), TDateTime::FromDate(2020, 1, 1));
    EXPECT_EQ(r.LastCheckIn(), TDateTime::FromDate(2025, 1, 1));
    EXPECT_EQ(r.SalemanName(), "Rui");
    EXPECT_EQ(r.TrainerName(), "Rita");
    EXPECT_EQ(r.NutrioName(), "Nuno");
    // The selection mark is not an argument and starts as false.
    EXPECT_FALSE(r.IsSelected());

    const TAccessAbsenceViewSummary a(120, 14, 6);
    EXPECT_EQ(a.AccessCount(), 120);
    EXPECT_EQ(a.AbsenceCount7(), 14);
    EXPECT_EQ(a.AbsenceCount14(), 6);

    const TProspecDashboardSaleManCVR cvr(5, 7, "Rui", 99, TDateTime::FromDate(2025, 2, 2), 3, 1, 1, 33.3);
    // The name passed third is read back through TypeDescription, not through a getter named after
    // a person.
    EXPECT_EQ(cvr.TypeDescription(), "Rui");
    EXPECT_EQ(cvr.PhotoId(), 99);
    EXPECT_EQ(cvr.TotalLostProspec(), 1);
    EXPECT_DOUBLE_EQ(cvr.CVR(), 33.3);

    const TSessioXDashboardTrainer t(10, 8, 250, 5, 4, 3, "Rita");
    EXPECT_DOUBLE_EQ(t.CountSessionHour(), 10);
    EXPECT_DOUBLE_EQ(t.CountSesssionValue(), 250);
    EXPECT_EQ(t.TrainerId(), 3);
}

TEST(ViewsTypedConstructors, RowValuesPassThroughTheRowRules) {
    // This constructor takes variants, so nulls are allowed and give 0: the third value, null,
    // makes Predicted 0, while the fourth makes Done 3. Id has no argument and stays 0.
    const TSessioXDashboardSummaryView v(7, "Rita", kNullValue, 3, kNullValue, kNullValue, 1, kNullValue, 2, 1.5, 2.5, 0, 0, 0, 100, 75.5);
    EXPECT_EQ(v.Id(), 0);
    EXPECT_EQ(v.EntityIdOw(), 7);
    EXPECT_EQ(v.EntityNameOw(), "Rita");
    EXPECT_EQ(v.Predicted(), 0);
    EXPECT_EQ(v.Done(), 3);
    EXPECT_EQ(v.Canceled(), 2);
    EXPECT_DOUBLE_EQ(v.DoneValue(), 75.5);
    // Text that is no number throws here just as it does in FromRow; it does not turn into 0.
    EXPECT_THROW(TSessioXDashboardSummaryView(QStringLiteral("sete"), "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), EConvertError);

    QByteArray bytes("<template/>");
    // The buffer only points at the byte array, so bytes must live longer than stream. It must
    // also be open before a record can read from it.
    QBuffer stream(&bytes);
    ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
    // One byte is skipped, so the leading "<" must be missing from what the record holds.
    stream.seek(1);
    const TDocTmplView rest(kNullValue, stream);
    EXPECT_EQ(rest.Id(), 0);
    EXPECT_EQ(rest.TemplateStream(), QByteArray("template/>"));  // from the stream's position
    // The constructor above read to the end and did not move the stream back. A caller who wants
    // the same content twice has to seek first; otherwise the second record is empty, without an
    // error. A negative id is kept as it is.
    const TDocTmplView atEnd(-5, stream);  // the stream is now at its end
    EXPECT_EQ(atEnd.Id(), -5);
    EXPECT_TRUE(atEnd.TemplateStream().isEmpty());
}

TEST(ViewsTypedConstructors, TaskDashboardAndScoreOwnWhatTheyTake) {
    std::vector<std::unique_ptr<TTaskXDashboardEntityStaff>> staff;
    staff.push_back(std::make_unique<TTaskXDashboardEntityStaff>(5, TDateTime(), "Ana", 2, 0, 1, 2, 3, 4, 10));
    // A default-built item is accepted in the list beside a filled one.
    staff.push_back(std::make_unique<TTaskXDashboardEntityStaff>());
    std::vector<std::unique_ptr<TTaskXDashboardType>> types;
    types.push_back(std::make_unique<TTaskXDashboardType>(1, "Ligar", 2, "Chamada", "#fff", 1, 2, 3, 4, 10));
    // The vectors are moved because their unique pointers cannot be copied; afterwards the
    // dashboard owns the base record and all items. In the base record the total count is the
    // fifth argument, 10, and the last one, 8, is the scheduled and expired total.
    const TTaskXDashboard full(std::make_unique<TTaskXDashboardBase>(1, 2, 3, 4, 10, 5, 6, 7, 8), std::move(staff), std::move(types));
    EXPECT_EQ(full.Id(), 0);
    ASSERT_NE(full.TaskXDashboardBase(), nullptr);
    EXPECT_EQ(full.TaskXDashboardBase()->TotalCount(), 10);
    EXPECT_EQ(full.TaskXDashboardBase()->TotalScheduledExp(), 8);
    ASSERT_EQ(full.TaskXDashEntityStaffList().Count(), 2);
    // The list keeps the order of the vector, so the first item pushed is at index 0.
    const TTaskXDashboardEntityStaff* ana = full.TaskXDashEntityStaffList().At(0);
    EXPECT_EQ(ana->EntityName(), "Ana");
    EXPECT_EQ(ana->TotalCount(), 10);
    EXPECT_EQ(ana->TotalCanceled(), 0);  // the cancelled and scheduled totals are not set
    EXPECT_EQ(ana->TotalScheduled(), 0);
    EXPECT_EQ(full.TaskXDashboardType().Count(), 1);

    // A null base record and empty vectors are valid input: the link stays null and the lists stay
    // empty.
    const TTaskXDashboard empty(nullptr, {}, {});
    EXPECT_EQ(empty.TaskXDashboardBase(), nullptr);
    EXPECT_TRUE(empty.TaskXDashEntityStaffList().IsEmpty());

    std::vector<std::unique_ptr<TNPSScoreLevel>> levels;
    levels.push_back(std::make_unique<TNPSScoreLevel>(1, 12, 40.0));
    const TNPS nps(3, 42.5, 50, std::move(levels));
    EXPECT_DOUBLE_EQ(nps.NPSGoal(), 50);
    ASSERT_EQ(nps.NPSScoreLevel().Count(), 1);
    EXPECT_EQ(nps.NPSScoreLevel().At(0)->ScoreLevelCount(), 12);
}

TEST(ViewsRowConstructors, RulesOfTheNewRows) {
    const qint64 big = qint64(1) << 40;
    // The class list: FId read as a full 64-bit value, a null text is empty.
    TViewRow row{big, 2, 3, kNullValue, kNullValue, "Aquavento", 20, 4, kNullValue, 5, kNullValue, 6, kNullValue, "intro", "link", "Sala 1",
                 "#00f", 12, 9, true, 1, 2, 3, 48, 1, 2, 15};
    // The last of the 27 values, 15, reaches ToleranceStart, so no column before it was skipped or
    // read twice.
    auto cls = TSchClaView::FromRow(row);
    EXPECT_EQ(cls->Id(), big);
    EXPECT_EQ(cls->TrainerName(), QString());
    EXPECT_EQ(cls->ToleranceStart(), 15);
    EXPECT_EQ(cls->DaiClaPId(), 0);
    EXPECT_FALSE(cls->IsSelected());
    // The full 64-bit read has no null rule, so a null id throws and does not become 0. Only this
    // value changed since the call that worked.
    row[0] = kNullValue;
    EXPECT_THROW(TSchClaView::FromRow(row), EConvertError);

    // Every value of the profit line is read without the null rule.
    TViewRow profit{big, 45000.0, 45010.0, "Aula", 12.5, "Prod", "P1", "C1", "Ana", 45001.5, "Seg", "Yoga"};
    EXPECT_EQ(TZ_ClassProfitView::FromRow(profit)->Id(), big);
    // The indexes cover a text, a real and another text. A null text throws here, although the
    // class list above turns one into an empty text. Each round starts from a fresh copy, so just
    // one value is null at a time.
    for (int i : {3, 4, 10}) {
        TViewRow bad = profit;
        bad[i] = kNullValue;
        EXPECT_THROW(TZ_ClassProfitView::FromRow(bad), EConvertError) << i;
    }

    // Nullable texts read by the plain rule are present and empty.
    auto wkt = TWktView::FromRow({1, "Agachamento", 2, 3, kNullValue, kNullValue, kNullValue, 4, 5, kNullValue});
    // After this read a database null and an empty text look the same: the field reports that it
    // has a value, and the value is empty. Code that tests IsNull() to find a missing text will
    // not find it in records built from rows.
    EXPECT_FALSE(wkt->ShortDesc().IsNull());
    EXPECT_EQ(wkt->ShortDesc().Value(), QString());
    EXPECT_FALSE(wkt->TagNames().IsNull());
    EXPECT_TRUE(wkt->ClubIdList().IsEmpty());

    // Reals read by the 32-bit rule.
    auto set = TWktWStView::FromRow({1, 2, 10, 20.5, 30, kNullValue, 60, "P", 90});
    // The whole number 30 becomes the real 30.0. Both 30 and 20.5 are exact in single and in
    // double precision, so a narrower read loses nothing here.
    EXPECT_DOUBLE_EQ(set->WktSetLengthF(), 30.0);
    EXPECT_DOUBLE_EQ(set->Weight(), 20.5);
    auto presence = TClassPresenceView::FromRow({10.0, 8.0, "Yoga", "Y", kNullValue, kNullValue, 3, 7, 2, 6, 20.0, "Rita", 50});
    EXPECT_DOUBLE_EQ(presence->Occupation(), 50.0);
    EXPECT_EQ(presence->DistinctMale(), 2);

    // Two factories serve two row lengths. Six values leave Availability at 0; the other factory
    // takes a seventh value for it. The name has to match the query, as the number of values must
    // fit.
    auto six = TClassDashboard::FromRow({-9, "ok", kNullValue, 1, 2, 3});
    EXPECT_EQ(six->Availability(), 0);
    EXPECT_EQ(six->DaiClaId(), -9);  // a 64-bit field by the 32-bit rule keeps its sign
    auto seven = TClassDashboard::FromRowWithAvailability({9, "ok", kNullValue, 1, 2, 3, 25});
    EXPECT_EQ(seven->Availability(), 25);
    EXPECT_EQ(seven->SubscriberCount(), 3);

    auto risk = TCancellationRiskDashboard::FromRow({3, 17});
    EXPECT_EQ(risk->CancellationRisk(), 3);
    EXPECT_EQ(risk->MembersCount(), 17);
    auto plan = TNutPlanDashboard::FromRow({1, 2, 3, 4, 5});
    EXPECT_EQ(plan->NotInterest(), 5);
    auto perNutrio = TNutrioNutAssessmentDashboard::FromRow({8, "Nuno", 1, 2, 3, 4});
    EXPECT_EQ(perNutrio->NutrioName(), "Nuno");
    // The row has four counts, 1 to 4, and none of them is for WillExpireSoon, which stays 0. The
    // last one, 4, goes to NotInterest.
    EXPECT_EQ(perNutrio->WillExpireSoon(), 0);
    EXPECT_EQ(perNutrio->NotInterest(), 4);
}

TEST(ViewsRowConstructors, ColumnOrderOfReorderedRows) {
    // The member-status row reads the salesman's id before his name.
    TViewRow status(48);
    // The 46 values not set are nulls, and the row must still have its full length of 48. If the
    // two columns were read the other way round, the text would meet a number column and throw.
    status[11] = 77;
    status[12] = QStringLiteral("Rui");
    auto s = TMemberStatusRegistrationView::FromRow(status);
    EXPECT_EQ(s->SalemanId(), 77);
    EXPECT_EQ(s->SalemanName(), "Rui");

    // A presence detail: the first 27 values of the presences row, then the warning.
    TViewRow detail(28);
    detail[0] = 5;    // FDaiClaId
    detail[2] = 1;    // FUnpaid
    detail[26] = 1;   // FConfirmedTicket
    detail[27] = 1;   // FWarning
    auto d = TClassPresenceDetailView::FromRow(detail);
    EXPECT_EQ(d->DaiClaId(), 5);
    EXPECT_EQ(d->Unpaid(), 1);
    EXPECT_EQ(d->ConfirmedTicket(), 1);
    EXPECT_EQ(d->Warning(), 1);
    // The row has as many values as the record has fields, 28, so a new field needs a new column
    // as well.
    EXPECT_EQ(TClassPresenceDetailView::StaticMeta.FieldCount, 28);

    // The last two values are false and true, so a swap of the two flags would show in
    // TrainerSubstitution. The introduction comes before the intensity id, as text and number.
    auto w = TWSchClasView::FromRow({12, 2, kNullValue, kNullValue, "Yoga", "intro", 3, "Grupo", "#0f0", "Rita", "Sala", "Clube",
                                     false, true});
    EXPECT_EQ(w->ClassIntroduction(), "intro");
    EXPECT_EQ(w->ClassIntensityId(), 3);
    EXPECT_EQ(w->ClassTpDescription(), "Grupo");
    EXPECT_TRUE(w->TrainerSubstitution());
}

// Owning records free what their links hold; the others never do. The
// sanitizer reports a leak or a double free if either goes wrong.
TEST(ViewsOwning, OwningViewsFreeTheirLinkedRecords) {
    {
        // The setters take plain pointers, so release() gives up each unique pointer's hold. With
        // true passed to the constructor the view deletes these objects in its destructor; without
        // it they would leak.
        TMemberView owning(true);
        owning.SetClubId(std::make_unique<TClubView>().release());
        owning.SetDiscounId(std::make_unique<TDiscoun>().release());
        owning.SetDiscGrpId(std::make_unique<TDiscGrp>().release());
        EXPECT_TRUE(owning.OwnsObjects());
    }
    {
        TEntityView owningEmpty(true);  // nothing held: nothing freed
    }
    auto club = std::make_unique<TClubView>();
    {
        // A view built without the flag only borrows what its links point at. The write to club
        // after this block would touch freed memory if the destructor had deleted it.
        TEntityView plain;
        EXPECT_FALSE(plain.OwnsObjects());
        plain.SetClubId(club.get());
    }
    club->SetName(QStringLiteral("still alive"));
    EXPECT_EQ(club->Name(), "still alive");
}

TEST(ViewsOwning, EventAndTaskViews) {
    // Declared outside the block so that it lives longer than the event and the task that point at
    // it.
    auto eventType = std::make_unique<TEventTp>();
    {
        TEventView event(true);
        // The person is an owning view too, so freeing goes down level by level: the event deletes
        // the person, and the person deletes its club.
        auto* person = std::make_unique<TEntityView>(true).release();
        person->SetClubId(std::make_unique<TClubView>().release());
        event.SetEntityIdOw(person);
        // Both links hold one address, so the destructor has to notice the repeat; deleting link
        // by link would free the person twice.
        event.SetEntityIdRB(person);  // the same object twice is freed once
        auto* task = std::make_unique<TTaskXView>(true).release();
        task->SetEventTpId(eventType.get());  // never freed by the task view
        task->SetEntityIdAT(std::make_unique<TEntityView2>().release());
        event.SetTaskXId(task);
        event.SetSessioXId(std::make_unique<TSessioXViewAur>().release());
        event.SetStudioId(std::make_unique<TStudioView>(true).release());
        event.SetUserXId(std::make_unique<TUserXView>(true).release());
        // Handed over with Own(): freed once as well.
        event.ClubIdLink().Own(std::make_unique<TClubView>());
    }
    // Writing to it after the event and its task are gone shows that it is still alive.
    eventType->SetId(6);
    EXPECT_EQ(eventType->Id(), 6);
}

TEST(ViewsOwning, DecodedEventViewBelongsToTheSerializer) {
    TDBSchemaRegister::RegisterEntityClasses();
    // The text describes four objects, numbered by $id, and two references: the person's club is
    // object 2 and FEntityIdRB is object 4. An object has to appear in full before a $ref to it.
    const char* text = R"({"$type":"DB.Schema.ViewAur.TEventView","$id":1,"FId":8,
        "FClubId":{"$type":"DB.Schema.ViewAur.TClubView","$id":2,"FId":3,"FName":"Centro","FCompanyId":null},
        "FSessioXId":{"$type":"DB.Schema.ViewAur.TSessioXView","$id":3,"FId":4,"FSessionTime":60,"FSessioXStatusId":1},
        "FEntityIdOw":{"$type":"DB.Schema.ViewAur.TEntityView","$id":4,"FId":5,"FName":"Rita","FClubId":{"$ref":"2"}},
        "FEntityIdRB":{"$ref":"4"}})";
    TDBJsonSerializer codec;
    TEventView* e = codec.FromJson<TEventView>(TJSONValue(QByteArray(text)));
    ASSERT_NE(e, nullptr);
    // The codec frees what it decodes. If the event owned its links as well, each linked record
    // would be freed twice.
    EXPECT_FALSE(e->OwnsObjects());
    ASSERT_NE(e->SessioXId(), nullptr);
    // The nested session decodes into TSessioXViewAur although that class is not in the list of
    // registered views. The registered TSessioXView has the same short name but another unit.
    EXPECT_EQ(e->SessioXId()->SessionTime(), 60);
    // Comparing addresses shows that a $ref gives the same object and not a copy with equal
    // values.
    EXPECT_EQ(e->EntityIdRB(), e->EntityIdOw());
    EXPECT_EQ(e->EntityIdOw()->ClubId(), e->ClubId());
}

TEST(ViewsKeyReaders, PhotoKeysWithoutLoading) {
    const char* text = R"({"$type":"DB.Schema.ViewAur.TEntityView2","$id":1,"FId":5,"FName":"Ana",
        "FEntityPhotoId":{"$proxy":"single","key":42,"class":"DB.Schema.TPhoto","member":"FEntityPhotoId"},
        "FEntityPhotoIdTN":null})";
    TDBJsonSerializer codec;
    TEntityView2* v = codec.FromJson<TEntityView2>(TJSONValue(QByteArray(text)));
    ASSERT_NE(v, nullptr);
    // The key comes from the proxy entry in the JSON, so the photo's id is known without the
    // photo.
    EXPECT_EQ(v->GetEntityPhotoIdKey().toLongLong(), 42);
    EXPECT_TRUE(v->GetEntityPhotoIdTNKey().isNull());
    // A null link therefore does not mean that there is no photo; the key tells the two cases
    // apart. It is read again below to show that looking at the link did not clear it.
    EXPECT_EQ(v->EntityPhotoId(), nullptr);  // reading the link never loads the photo
    EXPECT_EQ(v->GetEntityPhotoIdKey().toLongLong(), 42);
    TEntityView2 local;
    // A record that was never decoded has no proxy, so its key is null.
    EXPECT_TRUE(local.GetEntityPhotoIdKey().isNull());
}

// Records added with this registration: encode, decode, encode again.
TEST(ViewsCodec, NewRecordsRoundTrip) {
    TDBSchemaRegister::RegisterEntityClasses();
    TWlResponseStatusR status;
    status.SetPage(2);
    status.SetPageCount(5);
    auto* reason = status.ResultList().Own(std::make_unique<TWLStatusR>());
    reason->SetDescription(QStringLiteral("Indicação"));
    reason->SetOnline(true);
    TWlResponseDiscount discounts;
    discounts.ResultList().Own(std::make_unique<TWLDiscount>())->SetDiscountPerc(12.5);
    TWlResponseCountry countries;
    countries.ResultList().Own(std::make_unique<TWLCountry>())->SetCountryId(351);
    TWLResponseLead lead;
    lead.SetProspectId(77);
    lead.SetSuccess(true);
    TQuivView quiv;
    // The leading zero survives only because the field is text.
    quiv.SetPIN(QStringLiteral("0420"));
    TDocumentInvoiceView extras;
    extras.SetATCUD(QStringLiteral("ABCD-12"));
    extras.SetQrCode(QStringLiteral("A:1*B:2"));
    TEventView event;
    event.SessioXIdLink().Own(std::make_unique<TSessioXViewAur>())->SetSessionTime(45);
    const TScheduleClassesDashboardSummary summary(7, 30, 4.25, 40, 60, 100, 30, 12.5, 9, 4.56);
    auto plan = TNutPlanDashboard::FromRow({1, 2, 3, 4, 5});
    auto nutrio = TNutrioNutPlanDashboard::FromRow({8, "Nuno", 1, 2, 3, 4});

    // Object is a borrowed pointer, so every record above, including the two held by unique
    // pointers, must live until the loop has ended.
    struct TCase {
        const TDBObject* Object;
        const char* Type;
        const char* Fragment;
    } cases[] = {
        {&status, "DB.Schema.View.TWlResponseStatusR", "\"FDescription\":\"Indica\\u00E7\\u00E3o\""},
        {&discounts, "DB.Schema.View.TWlResponseDiscount", "\"$type\":\"DB.Schema.View.TWLDiscount\""},
        {&countries, "DB.Schema.View.TWlResponseCountry", "\"FCountryId\":351"},
        {&lead, "DB.Schema.View.TWLResponseLead", "\"FProspectId\":77"},
        {&quiv, "DB.Schema.View.TQuivView", "\"FPIN\":\"0420\""},
        {&extras, "DB.Schema.ViewAur.TDocumentInvoiceView", "\"FATCUD\":\"ABCD-12\""},
        {&event, "DB.Schema.ViewAur.TEventView", "\"$type\":\"DB.Schema.ViewAur.TSessioXView\""},
        {&summary, "DB.Schema.View.TScheduleClassesDashboardSummary", "\"FTotalScoreAverage\":4.56"},
        {plan.get(), "DB.Schema.View.TNutPlanDashboard", "\"FNotInterest\":5"},
        {nutrio.get(), "DB.Schema.View.TNutrioNutPlanDashboard", "\"FNutrioName\":\"Nuno\""},
    };
    for (const TCase& c : cases) {
        // A new codec for each case frees the decoded object at the end of the round and keeps the
        // cases apart.
        TDBJsonSerializer codec;
        const QString json = codec.ToJson(c.Object).ToString();
        EXPECT_TRUE(json.startsWith(QStringLiteral("{\"$type\":\"%1\"").arg(QLatin1String(c.Type)))) << json.toStdString();
        EXPECT_TRUE(json.contains(QLatin1String(c.Fragment))) << json.toStdString();
        // The class comes from the metadata at run time, as one loop handles many types and cannot
        // name one as a template argument.
        TDBObject* back = codec.FromJson(TJSONValue(json.toUtf8()), c.Object->ClassMeta());
        ASSERT_NE(back, nullptr) << c.Type;
        EXPECT_EQ(&back->ClassMeta(), &c.Object->ClassMeta());
        // Equal text covers all encoded fields at once, so the table needs just one fragment for
        // each record. It also needs the second ToJson of a codec to number objects as the first
        // did.
        EXPECT_EQ(codec.ToJson(back).ToString(), json) << c.Type;
    }
}

}  // namespace
