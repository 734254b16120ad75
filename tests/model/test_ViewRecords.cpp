// View records: row rules, owning members, generic records, registration
// order and the codec round trip.

#include "DB.Json.Serializer.h"
#include "DB.Mapping.h"
#include "DB.Schema.Classes.h"
#include "DB.Schema.Register.h"
#include "DB.Schema.Views.h"
#include "Sys.Exceptions.h"

#include <gtest/gtest.h>

#include <QVariant>

namespace {

// Builds view records from rows of variants and checks what each row rule makes of null, negative,
// fractional and unconvertible values. FromRow applies a record's own column rules, while
// ViewRow::Apply takes a small column table written in the test, so that one rule can be tried on
// one field. The other tests look at freshly built records, at the list from SchemaViewClasses and
// at JSON that is written and read back. The default-built variant below stands for a database
// null.
const QVariant kNull;

TEST(ViewRowRules, NullsBecomeZeroEmptyOrFalseAndConstantsAreSet) {
    // None of the five values is meant for Id, which is set as a constant of the row spec. The 2.5
    // in fourth place reaches Debit, so the field left out does not shift the columns.
    auto row = TAccMovPayMechView::FromRow({kNull, kNull, kNull, 2.5, kNull});
    EXPECT_EQ(row->Id(), 1);  // summary rows carry Id 1
    EXPECT_EQ(row->PayMechId(), 0);
    EXPECT_EQ(row->PayMechDescription(), QString());
    EXPECT_DOUBLE_EQ(row->Credit(), 0.0);
    EXPECT_DOUBLE_EQ(row->Debit(), 2.5);
}

TEST(ViewRowRules, ValueWithoutNullRuleFailsWhileOthersDefault) {
    // 17 values: start, end, description, credit, debit, total, deposit,
    // outflow, opening, closing, receiving, account, account text, company,
    // company text, user, extract date.
    TViewRow row{TDateTime::FromDate(2025, 3, 1).ToDays(), kNull, "x", kNull, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                 3, "acc", 4, "co", "u", kNull};
    auto ok = TAccMovView::FromRow(row);
    EXPECT_DOUBLE_EQ(ok->Credit(), 0.0);
    EXPECT_EQ(ok->Id(), 1);
    EXPECT_TRUE(ok->AccMovUserViewList().IsEmpty());
    // Nulls are allowed column by column: index 3, the credit, was null above and gave 0.0, but
    // index 8 has no null rule, so the same null throws.
    row[8] = kNull;  // cash opening
    EXPECT_THROW(TAccMovView::FromRow(row), EConvertError);
}

TEST(ViewRowRules, SixtyFourBitReads) {
    // TTopSalesReportView is not row-built; TAccReqView reads FId as a full
    // 64-bit value, the row rule otherwise widens a 32-bit read.
    const qint64 big = qint64(1) << 40;
    TViewRow row(TAccReqView::StaticMeta.FieldCount - 0);
    const TViewRowColumn cols[] = {{"FId", vrFull64}};
    const TViewRowSpec spec{cols, 1, nullptr, 0};
    TAccReqView view;
    // The low 32 bits of 2^40 are all zero, so a read cut to 32 bits would give 0 here.
    ViewRow::Apply(view, spec, {big});
    EXPECT_EQ(view.Id(), big);
    EXPECT_THROW(ViewRow::Apply(view, spec, {kNull}), EConvertError);
    const TViewRowColumn cols32[] = {{"FId", vrDefault}};
    const TViewRowSpec spec32{cols32, 1, nullptr, 0};
    // The view is used again, so each call has to overwrite FId. Widened without its sign, -7
    // would become 4294967289.
    ViewRow::Apply(view, spec32, {-7});
    EXPECT_EQ(view.Id(), -7);  // widened with its sign
    // The null is written as 0 over the -7; the old value does not stay.
    ViewRow::Apply(view, spec32, {kNull});
    EXPECT_EQ(view.Id(), 0);
}

TEST(ViewRowRules, RoundingAndDayBoundsTable) {
    // The inputs ending in 5 are exact in binary, so they are true ties and go to the even digit:
    // 0.125 gives 0.12, where rounding half up would give 0.13, and 0.375 gives 0.38. 0.36 is no
    // tie and goes to the nearer 0.4.
    struct Case {
        quint16 Rules;
        double In;
        double Out;
    } cases[] = {
        {vrRound2, 0.125, 0.12}, {vrRound2, 0.375, 0.38}, {vrRound1, 0.25, 0.2},
        {vrRound1, 0.75, 0.8},   {vrRound1, 0.36, 0.4}, {vrNegate, 3.5, -3.5},   {vrDefault, 0.125, 0.125},
    };
    for (const Case& c : cases) {
        const TViewRowColumn cols[] = {{"FTotal", c.Rules}};
        TAccMovPayMechView v;
        ViewRow::Apply(v, {cols, 1, nullptr, 0}, {c.In});
        EXPECT_DOUBLE_EQ(v.Total(), c.Out) << c.In << " rules " << c.Rules;
    }
    const TDateTime t = TDateTime::EncodeDateTime(2025, 3, 7, 13, 45, 10);
    EXPECT_EQ(ViewRow::StartOfDay(t), TDateTime::FromDate(2025, 3, 7));
    EXPECT_EQ(ViewRow::EndOfDay(t), TDateTime::EncodeDateTime(2025, 3, 7, 23, 59, 59, 999));
    const TViewRowColumn cols[] = {{"FStartDate", vrStartOfDay}, {"FEndDate", vrEndOfDay}};
    TAccMovDetailedView d;
    // Values pair with columns by position. The text becomes day 0 first and is then moved to
    // 23:59:59.999 of that day, so a bad date does not throw as bad text in a number column does.
    ViewRow::Apply(d, {cols, 2, nullptr, 0}, {t.ToDays(), QStringLiteral("not a date")});
    EXPECT_EQ(d.StartDate(), TDateTime::FromDate(2025, 3, 7));
    EXPECT_EQ(d.EndDate(), TDateTime::FromDays(0).AddMs(TDateTime::MsPerDay - 1));  // unconvertible gives 0
}

TEST(ViewRowRules, WrongValueCountAndTextInNumberColumnFail) {
    // Both values would convert, so only the count, two where five are needed, can be the reason.
    // A wrong count and a bad value raise different exception types.
    EXPECT_THROW(TAccMovPayMechView::FromRow({1, "a"}), EArgumentError);
    EXPECT_THROW(TAccMovPayMechView::FromRow({"abc", "a", 1.0, 1.0, 1.0}), EConvertError);
}

TEST(ViewRowRules, DocumentViewMultiplierConstructor) {
    TViewRow row{7, true, true, 2, kNull, "Pendente", "FT 1", 10.5, 20.25, 0.0, 0.0, "EUR", -1,
                 "sec", 3, 4, 5, 6, kNull};
    // Index 12 holds the multiplier -1, which is applied to the amounts while the record is
    // filled: 10.5 * -1 = -10.5 and 20.25 * -1 = -20.25.
    auto neg = TDocumentView::FromRowWithMultiplier(row);
    EXPECT_DOUBLE_EQ(neg->PendingTotal(), -10.5);
    EXPECT_DOUBLE_EQ(neg->Total(), -20.25);
    EXPECT_EQ(neg->MultiplierFlag(), 0);  // the multiplier is not stored
    EXPECT_EQ(neg->CurrencyCode(), "EUR");
    EXPECT_EQ(neg->DocSctDesc(), "sec");
    // FromRow takes the same columns without the multiplier, 18 values and not 19.
    row.removeAt(12);
    auto plain = TDocumentView::FromRow(row);
    EXPECT_DOUBLE_EQ(plain->Total(), 20.25);
    EXPECT_EQ(plain->ClubId(), 5);
}

TEST(ViewRecords, TypedConstructorsAndGenericDefaults) {
    TSortBy s(3, 1);
    EXPECT_EQ(s.SortTypeFor(), 3);
    EXPECT_EQ(s.SortTypeDirection(), 1);
    TReportRequest r(9, QByteArray("%PDF"));
    EXPECT_EQ(r.ReportFile(), QByteArray("%PDF"));

    TSearchResponseForMobile<TMemberSearchForMobile> page;
    EXPECT_EQ(page.SearchItemsPerPage(), 20);
    EXPECT_EQ(page.SearchPageIndex(), 0);
    EXPECT_EQ(page.SearchTotal(), 0);
    EXPECT_TRUE(page.SearchList().IsEmpty());

    TResponseForMobile_TComDaiC single;
    EXPECT_EQ(single.Data(), nullptr);
    TResponseForMobile_TDaiClaPViewList list;
    EXPECT_TRUE(list.Data().IsEmpty());
    list.Data().Own(std::make_unique<TDaiClaPView>());  // freed with the response (ASan checks)
    EXPECT_EQ(list.Data().Count(), 1);
}

TEST(ViewRecords, AppVerStartsNull) {
    TAppVerRecord v;
    // These fields can hold null, which is kept apart from 0; Id is a plain number and starts at
    // 0.
    EXPECT_TRUE(v.ModuleId().IsNull());
    EXPECT_TRUE(v.ReleaseX().IsNull());
    EXPECT_EQ(v.Id(), 0);
}

TEST(ViewRegistration, OrderAndUnits) {
    const auto views = SchemaViewClasses();
    ASSERT_GE(views.size(), 2u);
    EXPECT_STREQ(views[0]->Name, "TId");
    EXPECT_STREQ(views[1]->Name, "TSortBy");
    bool sawSessionView = false;
    for (const TClassMeta* m : views) {
        EXPECT_EQ(m->Kind, TClassKind::View);
        EXPECT_NE(QString::fromLatin1(m->Name), QStringLiteral("TEntityForMailing"));
        // Two classes publish the name TSessioXView, so the unit has to tell which one is
        // registered. The other is TSessioXViewAur in C++.
        if (QLatin1StringView(m->Name) == QLatin1StringView("TSessioXView")) {
            sawSessionView = true;
            EXPECT_STREQ(m->Unit, "DB.Schema.View");
        }
    }
    EXPECT_TRUE(sawSessionView);
    EXPECT_EQ(TSessioXViewAur::StaticMeta.QualifiedName(), QStringLiteral("DB.Schema.ViewAur.TSessioXView"));
    EXPECT_EQ(TMemberView::StaticMeta.QualifiedName(), QStringLiteral("DB.Schema.ViewAur.TMemberView"));
}

TEST(ViewCodec, NestedListsRoundTripAndDecodedItemsAreNotFreedTwice) {
    TDBSchemaRegister::RegisterEntityClasses();
    TAccMovView view;
    view.SetDescription(QStringLiteral("Caixa"));
    view.SetCredit(12.5);
    // Own() moves the item into the list and returns a plain pointer to it, good for as long as
    // the list holds the item.
    auto* user = view.AccMovUserViewList().Own(std::make_unique<TAccMovUserView>());
    user->SetUserXName(QStringLiteral("Ana"));
    user->AccMovPayMechViewList().Own(std::make_unique<TAccMovPayMechView>())->SetTotal(4.25);

    TDBJsonSerializer ser;
    const TJSONValue json = ser.ToJson(&view);
    EXPECT_TRUE(json.ToString().startsWith(QStringLiteral("{\"$type\":\"DB.Schema.ViewAur.TAccMovView\"")));
    // The decoded tree belongs to the serializer, so it is not deleted here and must not be used
    // after ser is gone.
    auto* back = ser.FromJson<TAccMovView>(json);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Description(), QStringLiteral("Caixa"));
    EXPECT_DOUBLE_EQ(back->Credit(), 12.5);
    ASSERT_EQ(back->AccMovUserViewList().Count(), 1);
    const TAccMovUserView* u = back->AccMovUserViewList().At(0);
    EXPECT_EQ(u->UserXName(), QStringLiteral("Ana"));
    ASSERT_EQ(u->AccMovPayMechViewList().Count(), 1);
    EXPECT_DOUBLE_EQ(u->AccMovPayMechViewList().At(0)->Total(), 4.25);
    EXPECT_EQ(ser.ToJson(back).ToString(), json.ToString().replace(QStringLiteral("\"$id\":1"), QStringLiteral("\"$id\":1")));
}

TEST(ViewCodec, GenericPageRoundTrips) {
    TDBSchemaRegister::RegisterEntityClasses();
    TSearchResponseForMobile<TMemberSearchForMobile> page;
    page.SetSearchTotal(41);
    page.SearchList().Own(std::make_unique<TMemberSearchForMobile>());
    TDBJsonSerializer ser;
    const TJSONValue json = ser.ToJson(&page);
    auto* back = ser.FromJson<TSearchResponseForMobile<TMemberSearchForMobile>>(json);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->SearchTotal(), 41);
    EXPECT_EQ(back->SearchItemsPerPage(), 20);
    EXPECT_EQ(back->SearchList().Count(), 1);
}

}  // namespace
