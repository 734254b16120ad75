/*
 * Checks how TView turns database field values held in QVariant into plain and nullable types, and
 * how GetIsNewMemberStatus grades the age of a date. For a null field the plain getters give the
 * zero of their type and the nullable ones stay null. Text that does not convert raises
 * EConvertError, except in the plain date-time getter, which gives a zero date. The age bands
 * depend on the replaceable clock of TDateTime, which the last test sets and then clears.
 */
#include "Sys.Exceptions.h"
#include "SysMisc.View.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

// A QVariant built from a meta type alone is valid and typed but null, unlike a default QVariant,
// which has no type. The getters must treat both the same way.
const QVariant kNull = QVariant(QMetaType::fromType<int>());  // a null field value as drivers give it

TEST(View, NullValuesGiveTheZeroOfTheType) {
    for (const QVariant& v : {QVariant(), kNull, QVariant(QMetaType::fromType<QString>()),
                              QVariant(QMetaType::fromType<QDateTime>())}) {
        EXPECT_FALSE(TView::GetFieldBool(v));
        EXPECT_EQ(TView::GetFieldStr(v), "");
        EXPECT_EQ(TView::GetFieldInt(v), 0);
        EXPECT_EQ(TView::GetFieldDouble(v), 0.0);
        EXPECT_TRUE(TView::GetFieldDateTime(v).IsZero());
        EXPECT_TRUE(TView::GetFieldNullableBool(v).IsNull());
        EXPECT_TRUE(TView::GetFieldNullableInt(v).IsNull());
        EXPECT_TRUE(TView::GetFieldNullableDouble(v).IsNull());
        EXPECT_TRUE(TView::GetFieldNullableDateTime(v).IsNull());
        EXPECT_TRUE(TView::GetFieldNullableStr(v).IsNull());
    }
    // an empty text is a value, not a null
    EXPECT_EQ(TView::GetFieldNullableStr(QVariant(QStringLiteral(""))), QString());
    // The comparison above cannot settle this, since Qt treats a null and an empty QString as
    // equal; HasValue tells them apart.
    EXPECT_TRUE(TView::GetFieldNullableStr(QVariant(QStringLiteral(""))).HasValue());
}

TEST(View, Conversions) {
    struct IntCase {
        QVariant Value;
        qint32 Expected;
    };
    // Fractions round to the nearest integer and an exact half goes to the even one, so 2.5 gives
    // 2 and 3.5 gives 4. Text may have blanks around it and a comma as decimal mark: "7,5" reads
    // as 7.5 and rounds to 8.
    const IntCase ints[] = {
        {QVariant(42), 42},          {QVariant(qint64(-7)), -7},  {QVariant(true), 1},
        {QVariant(QString(" 12 ")), 12}, {QVariant(2.5), 2},      {QVariant(3.5), 4},  // half to even
        {QVariant(QString("7,5")), 8},
    };
    for (const IntCase& c : ints) EXPECT_EQ(TView::GetFieldInt(c.Value), c.Expected) << c.Value.toString().toStdString();

    struct BoolCase {
        QVariant Value;
        bool Expected;
    };
    // A number other than zero counts as true, -1 included; text may hold a word or a digit.
    const BoolCase bools[] = {
        {QVariant(1), true},  {QVariant(0), false}, {QVariant(-1), true}, {QVariant(QString("True")), true},
        {QVariant(QString("false")), false}, {QVariant(QString("0")), false}, {QVariant(0.0), false},
    };
    for (const BoolCase& c : bools) EXPECT_EQ(TView::GetFieldBool(c.Value), c.Expected) << c.Value.toString().toStdString();

    EXPECT_DOUBLE_EQ(TView::GetFieldDouble(QVariant(QString("12.25"))), 12.25);
    EXPECT_DOUBLE_EQ(TView::GetFieldDouble(QVariant(QString("12,25"))), 12.25);
    EXPECT_DOUBLE_EQ(TView::GetFieldDouble(QVariant(qint64(5))), 5.0);
    EXPECT_EQ(TView::GetFieldStr(QVariant(15)), "15");
    EXPECT_EQ(TView::GetFieldStr(QVariant(QString("Ana"))), "Ana");
    EXPECT_EQ(TView::GetFieldNullableInt(QVariant(9)), 9);
    // A stored 0 must come back as a present false, not as null.
    EXPECT_EQ(TView::GetFieldNullableBool(QVariant(0)), false);
    EXPECT_EQ(TView::GetFieldNullableDouble(QVariant(1.5)), 1.5);
}

TEST(View, ValuesThatDoNotConvertRaise) {
    const QVariant text(QStringLiteral("abc"));
    EXPECT_THROW(TView::GetFieldInt(text), EConvertError);
    EXPECT_THROW(TView::GetFieldBool(text), EConvertError);
    EXPECT_THROW(TView::GetFieldDouble(text), EConvertError);
    // Nullable getters raise as well: null stands for a null field, not for a failed conversion.
    EXPECT_THROW(TView::GetFieldNullableInt(text), EConvertError);
    EXPECT_THROW(TView::GetFieldNullableDouble(text), EConvertError);
    EXPECT_THROW(TView::GetFieldNullableDateTime(text), EConvertError);
    // The largest 32-bit value is 2147483647; a larger number must raise, not wrap around.
    EXPECT_THROW(TView::GetFieldInt(QVariant(qint64(5000000000LL))), EConvertError);  // beyond 32 bits
    EXPECT_THROW(TView::GetFieldInt(QVariant(1e12)), EConvertError);
    // the plain date-time reader never raises
    EXPECT_TRUE(TView::GetFieldDateTime(text).IsZero());
    // The text has the shape of a date, but month 13 does not exist, so the result is the zero
    // date.
    EXPECT_TRUE(TView::GetFieldDateTime(QVariant(QStringLiteral("2024-13-45"))).IsZero());
}

TEST(View, DateTimes) {
    // The same moment as a QDateTime, as text with a blank or a "T" in the middle, and as a plain
    // day number must read alike in both getters.
    const TDateTime expected = TDateTime::EncodeDateTime(2024, 3, 1, 10, 20, 30);
    const QVariant values[] = {
        QVariant(QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30))),
        QVariant(QStringLiteral("2024-03-01 10:20:30")),
        QVariant(QStringLiteral("2024-03-01T10:20:30")),
        QVariant(expected.ToDays()),
    };
    for (const QVariant& v : values) {
        EXPECT_EQ(TView::GetFieldDateTime(v), expected) << v.toString().toStdString();
        EXPECT_EQ(TView::GetFieldNullableDateTime(v), expected) << v.toString().toStdString();
    }
    // A date without a time reads as midnight of that day.
    EXPECT_EQ(TView::GetFieldDateTime(QVariant(QDate(2024, 3, 1))), TDateTime::FromDate(2024, 3, 1));
    // a real zero date is a value, not a failure
    EXPECT_TRUE(TView::GetFieldNullableDateTime(QVariant(0.0)).HasValue());
}

TEST(View, NewMemberBands) {
    const TDateTime now = TDateTime::EncodeDateTime(2024, 6, 10, 12, 0);
    // Fixes the current time, so the day counts below do not shift while the test runs.
    TDateTime::SetClock([now] { return now; });
    struct Case {
        int DaysAgo;
        TIsNewMemberStatus Expected;
    };
    // Both ends of each band are listed: up to 30 days is the first month, 31 to 60 the second, 61
    // to 90 the third, and from 91 on there is no status.
    const Case cases[] = {
        {0, TIsNewMemberStatus::inmsOneMonth},    {30, TIsNewMemberStatus::inmsOneMonth},
        {31, TIsNewMemberStatus::inmsTwoMonths},  {60, TIsNewMemberStatus::inmsTwoMonths},
        {61, TIsNewMemberStatus::inmsThreeMonths}, {90, TIsNewMemberStatus::inmsThreeMonths},
        {91, TIsNewMemberStatus::inmsNone},       {400, TIsNewMemberStatus::inmsNone},
    };
    for (const Case& c : cases) EXPECT_EQ(GetIsNewMemberStatus(now.AddDays(-c.DaysAgo)), c.Expected) << c.DaysAgo;
    // part of a day does not count: 30 days and 23 hours is still the first month
    EXPECT_EQ(GetIsNewMemberStatus(now.AddDays(-30).AddHours(-23)), TIsNewMemberStatus::inmsOneMonth);
    EXPECT_EQ(GetIsNewMemberStatus(TDateTime()), TIsNewMemberStatus::inmsNone);  // no date
    // The clock is shared static state; without this the fixed time would stay in force for later
    // tests.
    TDateTime::SetClock({});
}

}  // namespace
