// Reading and writing entity members by name through the metadata.

#include "DB.Schema.h"
#include "Sys.RTTI.h"
#include "test_RTTIProbe.h"

#include <gtest/gtest.h>

namespace {

// The class name has to match exactly. A bare "Member", the qualified "DB.Schema.TMember" and an
// empty string each give a null pointer instead of an exception, so a caller must test the result
// before using it.
TEST(RTTITest, CreateDBSchemaObjectMakesAnEmptyEntityOrNothing) {
    auto member = TSysRTTI::CreateDBSchemaObject(QStringLiteral("TMember"));
    ASSERT_NE(member, nullptr);
    // The factory hands back a pointer to the base type. The cast proves that the object behind it
    // really is a TMember and not some other entity.
    auto* typed = dynamic_cast<TMember*>(member.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->Id(), 0);
    EXPECT_TRUE(typed->Name().isEmpty());

    for (const char* name : {"TNoSuchClass", "", "DB.Schema.TMember", "Member", "TOSVer"})
        EXPECT_EQ(TSysRTTI::CreateDBSchemaObject(QString::fromLatin1(name)), nullptr) << name;
}

TEST(RTTITest, PlainMembersReadAndWriteByName) {
    TProbe p;
    // Properties go by the column name, without the leading F of the field: "Description" reaches
    // FDescription.
    TSysRTTI::SetPropAttribValue(&p, QStringLiteral("Description"), TRttiValue(QStringLiteral("Plano")));
    TSysRTTI::SetPropAttribValue(&p, QStringLiteral("Quantity"), TRttiValue(qint32(7)));
    TSysRTTI::SetPropAttribValue(&p, QStringLiteral("Price"), TRttiValue(qint32(3)));  // widened
    TSysRTTI::SetPropAttribValue(&p, QStringLiteral("Active"), TRttiValue(true));
    // An enumeration member is written as a plain qint32, since its storage in the probe is an
    // int.
    TSysRTTI::SetPropAttribValue(&p, QStringLiteral("Kind"), TRttiValue(qint32(2)));
    EXPECT_EQ(p.FDescription, QStringLiteral("Plano"));
    EXPECT_EQ(p.FQuantity, 7);
    EXPECT_EQ(p.FPrice, 3.0);
    EXPECT_TRUE(p.FActive);
    EXPECT_EQ(p.FKind, 2);

    // std::get throws when the variant holds another alternative, so these reads check the type of
    // the value as well as its content.
    EXPECT_EQ(std::get<QString>(TSysRTTI::GetPropAttribValueTValue(&p, QStringLiteral("Description"))),
              QStringLiteral("Plano"));
    EXPECT_EQ(std::get<qint32>(TSysRTTI::GetPropAttribTValue(&p, QStringLiteral("Quantity"))), 7);
    EXPECT_EQ(TSysRTTI::GetPropAttribValue(&p, QStringLiteral("Quantity")).toInt(), 7);
    // Property names are matched without regard to case.
    EXPECT_EQ(TSysRTTI::GetPropAttribValue(&p, QStringLiteral("description")).toString(), QStringLiteral("Plano"));
}

TEST(RTTITest, IdRecVersionAndGuidOfAGeneratedEntity) {
    TMember m;
    TSysRTTI::SetPropAttribValueId(&m, TRttiValue(qint32(42)));
    EXPECT_EQ(m.Id(), 42);
    EXPECT_EQ(TSysRTTI::GetPropAttribValueId(&m), 42);
    // 1 << 40 is 1,099,511,627,776, far beyond 32 bits. Getting it back unchanged shows that
    // neither the write nor the read narrows the key, while the 42 above shows that a qint32 is
    // accepted too.
    TSysRTTI::SetPropAttribValueId(&m, TRttiValue(qint64(1) << 40));
    EXPECT_EQ(TSysRTTI::GetPropAttribValueId(&m), qint64(1) << 40);

    const TDateTime when = TDateTime::EncodeDateTime(2024, 3, 1, 10, 30);
    TSysRTTI::SetPropAttribValueRecVersion(&m, when);
    EXPECT_EQ(m.RecVersion(), when);
    EXPECT_EQ(TSysRTTI::GetPropAttribValueRecVersion(&m), when);

    // QString compares null and empty strings as equal, so this accepts either form for a Guid
    // that was never set.
    EXPECT_EQ(TSysRTTI::GetPropAttribValueGuid(&m), QString());
    TSysRTTI::SetPropAttribValue(&m, QStringLiteral("Guid"), TRttiValue(QStringLiteral("{A-B}")));
    EXPECT_EQ(TSysRTTI::GetPropAttribValueGuid(&m), QStringLiteral("{A-B}"));
}

TEST(RTTITest, RecordsReadAsEmptyGenericValuesButTheirStoredValueAsVariant) {
    TProbe p;
    TProbeBase club;
    // A nullable integer that is not set: the stored default, not null.
    const QVariant unset = TSysRTTI::GetPropAttribValue(&p, QStringLiteral("Level"));
    EXPECT_TRUE(unset.isValid());
    EXPECT_EQ(unset.toInt(), 0);
    EXPECT_TRUE(IsEmptyValue(TSysRTTI::GetPropAttribTValue(&p, QStringLiteral("Level"))));

    p.FLevel = 5;
    EXPECT_EQ(TSysRTTI::GetPropAttribValue(&p, QStringLiteral("Level")).toInt(), 5);
    // This reader returns the whole nullable record, where the QVariant reader above returned the
    // 5 inside it.
    EXPECT_EQ(std::get<TNullable<qint32>>(TSysRTTI::GetPropAttribValueTValue(&p, QStringLiteral("Level"))),
              TNullable<qint32>(5));

    p.FSeasonId.SetObject(&club);
    // The lazy link is set at this point and still reads as empty through the generic reader. Its
    // target can be seen through GetPropAttribValueTValue, which gives a TRttiLink.
    EXPECT_TRUE(IsEmptyValue(TSysRTTI::GetPropAttribTValue(&p, QStringLiteral("SeasonId"))));
    EXPECT_EQ(std::get<TRttiLink>(TSysRTTI::GetPropAttribValueTValue(&p, QStringLiteral("SeasonId"))).Object, &club);
    EXPECT_TRUE(IsEmptyValue(TSysRTTI::GetPropAttribTValue(&p, QStringLiteral("Photo"))));
    EXPECT_TRUE(IsEmptyValue(TSysRTTI::GetPropAttribTValue(&p, QStringLiteral("Children"))));

    // An eager link is an object reference.
    p.FClubId.SetObject(&club);
    EXPECT_EQ(std::get<TDBObject*>(TSysRTTI::GetPropAttribTValue(&p, QStringLiteral("ClubId"))), &club);
}

TEST(RTTITest, NullablesTakeTheirRecordAPlainValueOrNothing) {
    TProbe p;
    TSysRTTI::SetPropAttribValue(&p, QStringLiteral("Level"), TRttiValue(qint32(3)));
    EXPECT_EQ(p.FLevel, TNullable<qint32>(3));
    // Level holds 3 from the write above, so a null result proves that an empty value clears the
    // member and is not just ignored.
    TSysRTTI::SetPropAttribValue(&p, QStringLiteral("Level"), TRttiValue());
    EXPECT_TRUE(p.FLevel.IsNull());
    TSysRTTI::SetPropAttribValue(&p, QStringLiteral("Nick"), TRttiValue(TNullable<QString>(QStringLiteral("Zé"))));
    EXPECT_EQ(p.FNick, TNullable<QString>(QStringLiteral("Zé")));
}

TEST(RTTITest, MissingPropertiesRaiseOnWriteAndStrictReadButNotOnLenientRead) {
    TProbe p;
    const QString expected = QStringLiteral("Field Nope not found in TProbe");
    // Returns the text of the error, or "(no error)" when the call succeeds. That text equals none
    // of the expected messages, so a missing exception shows up as a readable mismatch.
    auto message = [](auto&& aCall) -> QString {
        try {
            aCall();
        } catch (const ESysRTTIError& e) {
            return e.Message();
        }
        return QStringLiteral("(no error)");
    };
    // A date passed without a TRttiValue around it must end in the same message as a wrapped
    // value.
    EXPECT_EQ(message([&] { TSysRTTI::SetPropAttribValue(&p, QStringLiteral("Nope"), TDateTime::FromDate(2024, 1, 1)); }),
              expected);
    EXPECT_EQ(message([&] { TSysRTTI::SetPropAttribValue(&p, QStringLiteral("Nope"), TRttiValue(qint32(1))); }), expected);
    EXPECT_EQ(message([&] { TSysRTTI::GetPropAttribValueTValue(&p, QStringLiteral("Nope")); }), expected);

    TProbeBase noGuid;
    // The name is refused even though the value is empty, and the message names the class of the
    // object passed in, here TProbeBase.
    EXPECT_EQ(message([&] { TSysRTTI::SetPropAttribValue(&noGuid, QStringLiteral("Guid"), TRttiValue()); }),
              QStringLiteral("Field Guid not found in TProbeBase"));

    EXPECT_TRUE(IsEmptyValue(TSysRTTI::GetPropAttribTValue(&p, QStringLiteral("Nope"))));
    const QVariant zero = TSysRTTI::GetPropAttribValue(&p, QStringLiteral("Nope"));
    EXPECT_EQ(zero.typeId(), QMetaType::Int);
    EXPECT_EQ(zero.toInt(), 0);
    EXPECT_EQ(TSysRTTI::GetPropAttribValueGuid(&noGuid), QString());
}

TEST(RTTITest, ValuesThatDoNotFitAreRefusedAndLeaveTheMemberAlone) {
    TProbe p;
    p.FQuantity = 9;
    p.FDescription = QStringLiteral("Plano");
    TMember otherClass;
    // Conversion is narrow: text "9" is not parsed into a number and the integer 1 is not taken as
    // true. The low 32 bits of 1 << 40 are all zero, so a silent cut would store 0 in Quantity,
    // which the check for 9 below would catch. A list refuses even an empty value.
    const struct {
        const char* Prop;
        TRttiValue Value;
    } cases[] = {
        {"Quantity", TRttiValue(QStringLiteral("9"))},
        {"Quantity", TRttiValue(qint64(1) << 40)},  // does not fit 32 bits
        {"Description", TRttiValue(qint32(1))},
        {"Active", TRttiValue(qint32(1))},
        {"ClubId", TRttiValue(static_cast<TDBObject*>(&otherClass))},  // not a TProbeBase
        {"Children", TRttiValue()},
    };
    for (const auto& c : cases)
        EXPECT_THROW(TSysRTTI::SetPropAttribValue(&p, QString::fromLatin1(c.Prop), c.Value), ESysRTTIError) << c.Prop;
    EXPECT_EQ(p.FQuantity, 9);
    EXPECT_EQ(p.FDescription, QStringLiteral("Plano"));
    // The refused TMember must not have been stored before its class was checked.
    EXPECT_EQ(p.FClubId.Peek(), nullptr);
}

}  // namespace
