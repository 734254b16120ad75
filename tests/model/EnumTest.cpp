// Value sets travel as ordinals: a wrong position is corrupted data.

#include "DB.SchemaEnum.h"
#include "Enum.Helper.Client.h"
#include "EnumHelper.h"
#include "Sys.Validation.State.h"

#include <gtest/gtest.h>

namespace {

TEST(EnumTest, IdentifiersSitAtTheirStoredOrdinals) {
    struct TRow {
        int Actual;
        int Expected;
        QString Name;
        const char* ExpectedName;
    };
    const TRow rows[] = {
        {Ord(TModuleId::R7XVantor), 16, EnumName(TModuleId::R7XVantor), "R7XVantor"},
        {Ord(TModuleId::SrcUpd), 9, EnumName(TModuleId::SrcUpd), "SrcUpd"},
        {Ord(TModuleId::SrcQuiv), 21, EnumName(TModuleId::SrcQuiv), "SrcQuiv"},
        {Ord(TEventCategory::ecReserved3), 13, EnumName(TEventCategory::ecReserved3), "ecReserved3"},
        {Ord(TEventCategory::ecReserved4), 18, EnumName(TEventCategory::ecReserved4), "ecReserved4"},
        {Ord(TEventCategory::ecReserved5), 21, EnumName(TEventCategory::ecReserved5), "ecReserved5"},
        {Ord(TTriggerXId::tiReserved), 18, EnumName(TTriggerXId::tiReserved), "tiReserved"},
        {Ord(TTriggerXId::tiNotifyClassScore), 26, EnumName(TTriggerXId::tiNotifyClassScore), "tiNotifyClassScore"},
        {Ord(TDayOfWeekX::dowAllDays), 0, EnumName(TDayOfWeekX::dowAllDays), "dowAllDays"},
        {Ord(TDayOfWeekX::dowSunday), 1, EnumName(TDayOfWeekX::dowSunday), "dowSunday"},
        {Ord(TDayOfWeekX::dowSaturday), 7, EnumName(TDayOfWeekX::dowSaturday), "dowSaturday"},
        {Ord(TGender::Male), 0, EnumName(TGender::Male), "Male"},
        {Ord(TTaskStatusX::tsDone), 1, EnumName(TTaskStatusX::tsDone), "tsDone"},
        {Ord(TTaskXStatus::tstScheduled), 3, EnumName(TTaskXStatus::tstScheduled), "tstScheduled"},
        {Ord(TSysCRUDOperation::PSelected), 3, EnumName(TSysCRUDOperation::PSelected), "PSelected"},
        {Ord(TFDCommandExceptionKind::ekInvalidParams), 14, EnumName(TFDCommandExceptionKind::ekInvalidParams), "ekInvalidParams"},
        {Ord(TStateObj::Unchanged), 0, EnumName(TStateObj::Unchanged), "Unchanged"},
        {Ord(TStateObj::New), 1, EnumName(TStateObj::New), "New"},
        {Ord(TSortTypeForEntity::stfeId), 2, EnumName(TSortTypeForEntity::stfeId), "stfeId"},
        {Ord(TMembersStatusFilter::msfNPSActiveMembersPromoters), 22,
         EnumName(TMembersStatusFilter::msfNPSActiveMembersPromoters), "msfNPSActiveMembersPromoters"},
        {Ord(TSearchType::Cron), 36, EnumName(TSearchType::Cron), "Cron"},
        {Ord(TTabsDashboardCenter::tdNPS), 12, EnumName(TTabsDashboardCenter::tdNPS), "tdNPS"},
    };
    for (const TRow& r : rows) {
        EXPECT_EQ(r.Actual, r.Expected) << r.ExpectedName;
        EXPECT_EQ(r.Name, QString::fromLatin1(r.ExpectedName));
    }
}

TEST(EnumTest, SizesOfTheLongestSets) {
    EXPECT_EQ(EnumCount<TModuleId>(), 22);
    EXPECT_EQ(EnumCount<TEventCategory>(), 23);
    EXPECT_EQ(EnumCount<TTriggerXId>(), 27);
    EXPECT_EQ(EnumCount<TSearchType>(), 37);
    EXPECT_EQ(EnumCount<TBFRMemberAge>(), 17);
}

TEST(EnumTest, StoredOrdinalConvertsBackAndOutOfRangeIsRefused) {
    EXPECT_EQ(EnumFromOrdinal<TModuleId>(16), TModuleId::R7XVantor);
    EXPECT_EQ(EnumFromOrdinal<TEventCategory>(13), TEventCategory::ecReserved3);
    EXPECT_EQ(EnumFromOrdinal<TGender>(0), TGender::Male);
    EXPECT_FALSE(EnumFromOrdinal<TModuleId>(22).has_value());
    EXPECT_FALSE(EnumFromOrdinal<TModuleId>(-1).has_value());
    // A value outside the set has no identifier text.
    EXPECT_TRUE(EnumName(static_cast<TGender>(3)).isEmpty());
    EXPECT_TRUE(kEnumTable<TGender>.NameOf(-1).isEmpty());
}

TEST(EnumTest, IdentifierTextConvertsToTheValue) {
    EXPECT_EQ(EnumFromName<TSysCRUDOperation>(u"PSelected"), TSysCRUDOperation::PSelected);
    EXPECT_EQ(EnumFromName<TFDCommandExceptionKind>(u"ekUKViolated"), TFDCommandExceptionKind::ekUKViolated);
    // Identifiers are matched exactly: the wire carries them as declared.
    EXPECT_FALSE(EnumFromName<TSysCRUDOperation>(u"pselected").has_value());
    EXPECT_FALSE(EnumFromName<TSysCRUDOperation>(u"").has_value());
}

}  // namespace
