// Generated entity classes: what the constructors make, fresh values, the
// typed accessors across joined-table inheritance, key readers and ownership.

#include "DB.Object.h"
#include "DB.Schema.h"
#include "DB.Schema.View.Client.h"
#include "DB.SchemaEnum.h"

#include <gtest/gtest.h>

namespace {

TEST(EntityTest, FreshMemberHasItsThreeListsEmptyAndSeparate) {
    TMember m;
    EXPECT_TRUE(m.MbrStatList().IsEmpty());
    EXPECT_TRUE(m.IdentList().IsEmpty());
    EXPECT_TRUE(m.AZ_EntList().IsEmpty());
    // Loaded lists: nothing to write back as a descriptor.
    EXPECT_FALSE(m.MbrStatList().HasUnreadDescriptor());
    EXPECT_FALSE(m.IdentList().EncodesAsNull());
    const void* a = &m.MbrStatList();
    const void* b = &m.IdentList();
    const void* c = &m.AZ_EntList();
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);
}

TEST(EntityTest, FreshEntityHoldsZeroEmptyAndNull) {
    TMember m;
    EXPECT_EQ(m.Id(), 0);
    EXPECT_TRUE(m.Name().isEmpty());
    EXPECT_TRUE(m.CustomCod().isEmpty());
    EXPECT_TRUE(m.Email().IsNull());
    EXPECT_TRUE(m.Birthday().IsNull());
    // No gender is null, not 0 (0 is male).
    EXPECT_TRUE(m.GenderId().IsNull());
    EXPECT_TRUE(m.RecVersion().IsZero());
    EXPECT_TRUE(m.EntityCreatedDate().IsZero());
    EXPECT_EQ(m.Balance(), 0.0);
    EXPECT_EQ(m.NotSendMail(), 0);
    EXPECT_TRUE(m.Note().isEmpty());
    EXPECT_EQ(m.ClubId(), nullptr);
    EXPECT_EQ(m.TrainerId(), nullptr);
    EXPECT_EQ(m.PerProdIdA(), nullptr);

    TAppVer plain;  // hand-written record of the same conventions
    EXPECT_TRUE(plain.ModuleId().IsNull());
}

TEST(EntityTest, ClassesWithoutListsAndOtherListOwners) {
    TCron cron;
    EXPECT_TRUE(cron.CronActList().IsEmpty());
    TAIVer ver;
    EXPECT_TRUE(ver.AIVerItList().IsEmpty());
    // Subclasses without lists of their own keep their base's.
    TStaff staff;
    EXPECT_TRUE(staff.IdentList().IsEmpty());
}

TEST(EntityTest, MemberCarriesEveryLevelOfItsHierarchy) {
    TMember m;
    m.SetId(42);                    // TEntity
    m.SetName(QStringLiteral("Ana"));
    m.SetIBAN(QStringLiteral("PT50000201231234567890154"));  // TEntDoc
    m.SetCustomCod(QStringLiteral("C-1"));  // TCustom
    m.SetGenderId(qint64(Ord(TGender::Female)));  // TMember
    m.SetEntityTypeId(Ord(TEntityType::etMember));

    TEntity& asEntity = m;
    EXPECT_EQ(asEntity.Id(), 42);
    EXPECT_EQ(asEntity.Name(), QStringLiteral("Ana"));
    EXPECT_EQ(m.IBAN().Value(), QStringLiteral("PT50000201231234567890154"));
    EXPECT_EQ(m.CustomCod(), QStringLiteral("C-1"));
    EXPECT_EQ(m.GenderId().Value(), 1);
    EXPECT_STREQ(asEntity.ClassMeta().Name, "TMember");
    EXPECT_TRUE(m.ClassMeta().InheritsFrom(TEntDoc::StaticMeta));
    EXPECT_FALSE(m.ClassMeta().InheritsFrom(TProspec::StaticMeta));
}

TEST(EntityTest, LinksHoldTheSetObjectAndSubclasses) {
    TClub club;
    TMember m;
    m.SetClubId(&club);
    EXPECT_EQ(m.ClubId(), &club);

    // A link to TEntity accepts any party.
    TIdent card;
    card.SetEntityId(&m);
    EXPECT_EQ(card.EntityId(), &m);

    // A link to a joined subclass holds that subclass.
    TPerProd plan;
    m.SetPerProdIdA(&plan);
    EXPECT_EQ(m.PerProdIdA(), &plan);
}

// Key readers over the three link states: object, null, descriptor.
TEST(EntityTest, KeyReadersReadOnlyDescriptorKeys) {
    const auto linkOf = [](TDBObject& aObj, const char* aField) -> TDBLinkBase& {
        const TFieldMeta* f = aObj.ClassMeta().FindField(QLatin1StringView(aField));
        EXPECT_NE(f, nullptr) << aField;
        return f->Link(&aObj);
    };
    TMember m;
    TTrainer trainer;
    TProspec prospect;

    // Null links: the trainer key is null, the prospect key is the integer 0.
    EXPECT_TRUE(m.GetTrainerIdKey().isNull());
    EXPECT_TRUE(m.GetNutrioIdKey().isNull());
    EXPECT_TRUE(m.GetSalemanIdKey().isNull());
    EXPECT_FALSE(m.GetProspecIdKey().isNull());
    EXPECT_EQ(m.GetProspecIdKey(), QVariant(0));

    // Links set to objects have no descriptor key either.
    m.SetTrainerId(&trainer);
    m.SetProspecId(&prospect);
    EXPECT_TRUE(m.GetTrainerIdKey().isNull());
    EXPECT_EQ(m.GetProspecIdKey(), QVariant(0));

    // Descriptors: the key, before and after the link is read.
    linkOf(m, "FTrainerId").SetDescriptor({QStringLiteral("single"), qint64(7), QStringLiteral("TTrainer"), QStringLiteral("FTrainerId")});
    linkOf(m, "FProspecId").SetDescriptor({QStringLiteral("single"), qint64(8), QStringLiteral("TProspec"), QStringLiteral("FProspecId")});
    // The salesman link is declared by TCustom as FSaleManId.
    linkOf(m, "FSaleManId").SetDescriptor({QStringLiteral("single"), qint64(9), QStringLiteral("TSaleMan"), QStringLiteral("FSaleManId")});
    EXPECT_EQ(m.GetTrainerIdKey().toLongLong(), 7);
    EXPECT_EQ(m.GetProspecIdKey().toLongLong(), 8);
    EXPECT_EQ(m.GetSalemanIdKey().toLongLong(), 9);
    EXPECT_EQ(m.TrainerId(), nullptr);
    EXPECT_EQ(m.GetTrainerIdKey().toLongLong(), 7);

    TEntity& e = m;
    linkOf(m, "FEntityPhotoIdTN").SetDescriptor({QStringLiteral("single"), qint64(11), QStringLiteral("TPhoto"), QStringLiteral("FEntityPhotoIdTN")});
    EXPECT_TRUE(e.GetEntityPhotoIdKey().isNull());
    EXPECT_EQ(e.GetEntityPhotoIdTNKey().toLongLong(), 11);

    TUserX user;
    EXPECT_TRUE(user.GetEntityIdKey().isNull());
    linkOf(user, "FEntityId").SetDescriptor({QStringLiteral("single"), qint64(3), QStringLiteral("TStaff"), QStringLiteral("FEntityId")});
    EXPECT_EQ(user.GetEntityIdKey().toLongLong(), 3);
    user.SetEntityId(nullptr);
    EXPECT_TRUE(user.GetEntityIdKey().isNull());
}

// Lists do not own their items: freeing the owner leaves them to their maker
// (the sanitizer reports a double free or a use after free here).
TEST(EntityTest, ListItemsBelongToTheirMakerNotToTheList) {
    TObjectArena arena;
    TMbrStat* s1 = arena.Make<TMbrStat>();
    TMbrStat* s2 = arena.Make<TMbrStat>();
    {
        TMember m;
        m.MbrStatList().Add(s1);
        m.MbrStatList().Add(s2);
        s1->SetMemberId(&m);
        s1->SetMemberId(nullptr);
        EXPECT_EQ(m.MbrStatList().Count(), 2);
    }
    s1->SetMemberStatusId(3);
    EXPECT_EQ(s1->MemberStatusId(), 3);
    EXPECT_EQ(arena.Count(), 2);
    EXPECT_TRUE(arena.Owns(s2));
}

TEST(EntityTest, ArenaHandsItsObjectsOver) {
    TObjectArena decoder;
    TClub* club = decoder.Make<TClub>();
    club->SetName(QStringLiteral("Centro"));
    TMember* member = static_cast<TMember*>(decoder.Adopt(TMember::StaticMeta.Create()));
    member->SetClubId(club);

    TObjectArena caller;
    caller.TakeFrom(decoder);
    EXPECT_TRUE(decoder.IsEmpty());
    EXPECT_EQ(caller.Count(), 2);
    EXPECT_TRUE(caller.Owns(club));

    TObjectArena moved = std::move(caller);
    EXPECT_EQ(member->ClubId()->Name(), QStringLiteral("Centro"));
    auto owned = moved.Release();
    EXPECT_TRUE(moved.IsEmpty());
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0].get(), club);
    EXPECT_EQ(decoder.Adopt(nullptr), nullptr);
    EXPECT_TRUE(decoder.IsEmpty());
}

}  // namespace
