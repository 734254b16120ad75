// The catalogue, plan, document, settings, direct-debit, class, agenda,
// training, assessment, nutrition, access and messaging families: what is
// unusual in each, their hierarchies and their key readers.

#include "DB.Meta.h"
#include "DB.Schema.h"
#include "Sys.Exceptions.h"

#include <QSet>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>
#include <string>

namespace {

// Each row pins one field's metadata. The integer and double kinds that start with N carry no
// ffRequired in these rows, while the plain Int32, Int64 and DateTime ones do.
TEST(EntityFamiliesTest, UnusualMembersOfEachFamily) {
    struct TRow {
        const TClassMeta* Meta;
        const char* Field;
        TFieldKind Kind;
        // Compared as a whole value, not as a mask, so a flag too many fails just like a missing
        // one.
        quint16 Flags;
        // Non-zero only for the memo blobs: FSaftFile has 65536, while the zipped FSaftFileZip
        // beside it has no ffMemo and 0.
        int Length;
        // Class name a link or list points to. Null skips the target checks, so such a row says
        // nothing about the field's target.
        const char* Target;
    };
    const TRow rows[] = {
        // products: an optional count, a nullable key of a row that is not linked
        {&TPerProd::StaticMeta, "FAccessNumber", TFieldKind::NInt32, 0, 0, nullptr},
        {&TProduct::StaticMeta, "FNoteId", TFieldKind::NInt64, 0, 0, nullptr},
        // held plans: nullable money and the misspelt request key
        {&TContrac::StaticMeta, "FCompanyCapital", TFieldKind::NDouble, 0, 0, nullptr},
        {&TMBPay::StaticMeta, "FResquestId", TFieldKind::NInt32, 0, 0, nullptr},
        // fiscal documents: a line's origin link and the one optional list
        {&TInvOrig::StaticMeta, "FInvItemIdOr", TFieldKind::Link, ffRequired | ffLazy | ffCascadeRemove, 0, "TInvItem"},
        {&TPayment::StaticMeta, "FAccMovList", TFieldKind::List, ffLazy, 0, "TAccMov"},
        {&TInvoice::StaticMeta, "FInvMoveId", TFieldKind::Link, ffRequired | ffLazy | ffCascadeRemove, 0, "TInvMove"},
        // document settings: the tax file as text and zipped
        {&TSaft::StaticMeta, "FSaftFile", TFieldKind::Blob, ffLazy | ffMemo, 65536, nullptr},
        {&TSaft::StaticMeta, "FSaftFileZip", TFieldKind::Blob, ffLazy, 0, nullptr},
        // direct debit: a required memo
        {&TDebResp::StaticMeta, "FResponseFile", TFieldKind::Blob, ffRequired | ffLazy | ffMemo, 32768, nullptr},
        // group classes, agenda: ordinals in int32 and int64 columns
        {&TDaiClaP::StaticMeta, "FConfirmedTicket", TFieldKind::Int32, ffRequired, 0, nullptr},
        {&TSessioX::StaticMeta, "FSessioXStatusId", TFieldKind::Int64, ffRequired, 0, nullptr},
        {&TEventTp::StaticMeta, "FEventCategoryId", TFieldKind::NInt32, 0, 0, nullptr},
        // training: the one eager link, the lower-case row version
        {&TWktPnDt::StaticMeta, "FWktId", TFieldKind::Link, ffRequired | ffEager, 0, "TWkt"},
        {&TWktDone::StaticMeta, "FRecversion", TFieldKind::DateTime, ffRequired, 0, nullptr},
        // assessments: the 32-bit key
        {&TSurQues::StaticMeta, "FId", TFieldKind::Int32, ffRequired | ffKey, 0, nullptr},
        {&TFAsst::StaticMeta, "FFaMeasuId", TFieldKind::Link, ffRequired | ffLazy | ffCascadeRemove, 0, "TFaMeasu"},
        // nutrition, access, messaging
        {&TNutAsst::StaticMeta, "FNutMeasId", TFieldKind::Link, ffRequired | ffLazy | ffCascadeRemove, 0, "TNutMeas"},
        {&TAccDev::StaticMeta, "FSchADevList", TFieldKind::List, ffRequired | ffLazy, 0, "TSchADev"},
        {&TSms::StaticMeta, "FCellPhone", TFieldKind::Blob, ffRequired | ffLazy | ffMemo, 32767, nullptr},
    };
    for (const TRow& r : rows) {
        SCOPED_TRACE(std::string(r.Meta->Name) + "." + r.Field);
        const TFieldMeta* f = r.Meta->FindField(QLatin1StringView(r.Field));
        // Stops the whole test, not just this row, because the lines below dereference the field.
        // The trace above names the class and field that was not found.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Kind, r.Kind);
        EXPECT_EQ(f->Flags, r.Flags);
        EXPECT_EQ(f->Length, r.Length);
        if (r.Target) {
            EXPECT_STREQ(f->Target, r.Target);
            ASSERT_NE(f->TargetMeta, nullptr);  // every class is described now
            EXPECT_STREQ(f->TargetMeta->Name, r.Target);
        }
    }
    // The kind alone shows only an integer column, so the enum behind it is checked apart from the
    // table. The same holds for the list's back field.
    EXPECT_STREQ(TDaiClaP::StaticMeta.FindField(u"FConfirmedTicket")->Enum->TypeName, "TConfirmedTicket");
    EXPECT_STREQ(TSessioX::StaticMeta.FindField(u"FSessioXStatusId")->Enum->TypeName, "TSessioXStatus");
    EXPECT_STREQ(TAccDev::StaticMeta.FindField(u"FSchADevList")->BackField, "FAccDevId");
}

// The comparison respects letter case, which matters for rows such as TWHouse, whose sequence is
// spelled Id_Whouse with a small h.
TEST(EntityFamiliesTest, KeysAndSequencesThatBreakTheNamingRule) {
    struct TRow {
        const TClassMeta* Meta;
        const char* Sequence;  // null: the inserter assigns the key
    };
    const TRow rows[] = {
        {&TDocTax::StaticMeta, "Id_InvTax"}, {&TEventTp::StaticMeta, "Id_EvenTp"}, {&TSchCEnt::StaticMeta, "Id_SchC_M"},
        {&TWHouse::StaticMeta, "Id_Whouse"}, {&TWktPnDt::StaticMeta, "Id_WktPDt"}, {&TSurQues::StaticMeta, "Id_SurQues"},
        {&TOccupat::StaticMeta, nullptr},
    };
    for (const TRow& r : rows) {
        SCOPED_TRACE(r.Meta->Name);
        if (r.Sequence) {
            EXPECT_STREQ(r.Meta->Sequence, r.Sequence);
            EXPECT_EQ(r.Meta->Generator, TKeyGenerator::IdentityOrSequence);
        } else {
            // A null sequence must go together with generator None. With IdentityOrSequence a key
            // would be expected from the database instead of from the inserter.
            EXPECT_EQ(r.Meta->Sequence, nullptr);
            EXPECT_EQ(r.Meta->Generator, TKeyGenerator::None);
        }
    }
    // The survey question's key is a 32-bit integer in the class too.
    TSurQues q;
    // Checked when compiling: widening the getter's return type to 64 bits breaks the build rather
    // than a test run.
    static_assert(std::is_same_v<decltype(q.Id()), qint32>);
    // The largest value a qint32 holds. It is set through the typed setter and read through the
    // metadata, so both must reach the same member without loss.
    q.SetId(2147483647);
    EXPECT_EQ(TSurQues::StaticMeta.KeyField()->Int32(&q), 2147483647);
}

TEST(EntityFamiliesTest, JoinedHierarchiesShareTheRootKey) {
    struct TRow {
        const TClassMeta* Meta;
        // Must hold at least one entry, since the loop reads the first and the last. The list does
        // not own its elements: they live as long as rows does, so a copy of it must not be kept
        // longer.
        std::initializer_list<const TClassMeta*> Bases;  // nearest first
    };
    const TRow rows[] = {
        {&TPerProd::StaticMeta, {&TProduct::StaticMeta}},
        {&TStkProd::StaticMeta, {&TProduct::StaticMeta}},
        {&TInvoice::StaticMeta, {&TDocumen::StaticMeta}},
        {&TPayment::StaticMeta, {&TDocumen::StaticMeta}},
        {&TInvSeCu::StaticMeta, {&TInvSett::StaticMeta, &TDocSett::StaticMeta}},
        {&TPaySeSu::StaticMeta, {&TPaySett::StaticMeta, &TDocSett::StaticMeta}},
        {&TAccBank::StaticMeta, {&TAccount::StaticMeta}},
        {&TComDaiC::StaticMeta, {&TComment::StaticMeta}},
        {&TSms::StaticMeta, {&TMailing::StaticMeta}},
        {&TNotSchC::StaticMeta, {&TNotify::StaticMeta}},
        {&TNutPMbr::StaticMeta, {&TNutPlan::StaticMeta}},
        {&TNutTStd::StaticMeta, {&TNutTip::StaticMeta}},
        {&TSchADev::StaticMeta, {&TSchedul::StaticMeta}},
        {&TTeTaskX::StaticMeta, {&TTemplat::StaticMeta}},
        {&TWktPMbr::StaticMeta, {&TWktPlan::StaticMeta}},
        {&TWktDoSt::StaticMeta, {&TWktSet::StaticMeta}},
        {&TMember::StaticMeta, {&TCustom::StaticMeta, &TEntDoc::StaticMeta, &TEntity::StaticMeta}},
    };
    for (const TRow& r : rows) {
        SCOPED_TRACE(r.Meta->Name);
        // The first entry is the direct base and the last one the root. For TInvSeCu these are
        // TInvSett and TDocSett; with a single base, as for TSms, both are the same class.
        const TClassMeta* expectedBase = *r.Bases.begin();
        EXPECT_EQ(r.Meta->Base, expectedBase);
        for (const TClassMeta* b : r.Bases) EXPECT_TRUE(r.Meta->InheritsFrom(*b)) << b->Name;
        const TClassMeta* root = *(r.Bases.end() - 1);
        EXPECT_EQ(&r.Meta->RootMeta(), root);
        EXPECT_TRUE(root->InheritanceBase);
        // The very same field object, not an equal one: a subclass describes no key of its own. It
        // has no sequence either, and its table is joined to the root's key through the Id column.
        EXPECT_EQ(r.Meta->KeyField(), root->KeyField());
        EXPECT_EQ(r.Meta->Sequence, nullptr);
        EXPECT_STREQ(r.Meta->JoinColumn, "Id");
        // The object made for the class is one of each base too.
        const std::unique_ptr<TDBObject> obj = r.Meta->Create();
        // ClassMeta() is asked through a TDBObject pointer, so it must report the class that was
        // created and not one of its bases.
        EXPECT_EQ(&obj->ClassMeta(), r.Meta);
    }
    // The key is written through the root type and read through the subclass's metadata. Getting
    // 12 back shows that the object holds one key, shared by all levels.
    TInvSeCu settings;
    TDocSett& asBase = settings;
    asBase.SetId(12);
    EXPECT_EQ(TInvSeCu::StaticMeta.KeyField()->Int64(&settings), 12);

    // TWkt is declared a base but has no subclass.
    EXPECT_TRUE(TWkt::StaticMeta.InheritanceBase);
    // A shared name prefix is no inheritance. TWktPnDt even has a link to TWkt, yet it does not
    // derive from it.
    for (const TClassMeta* m : {&TWktPhot::StaticMeta, &TWktClub::StaticMeta, &TWktPnDt::StaticMeta})
        EXPECT_FALSE(m->InheritsFrom(TWkt::StaticMeta)) << m->Name;
}

TEST(EntityFamiliesTest, SubclassListsFollowTheirBasesLists) {
    struct TRow {
        const TClassMeta* Meta;
        // Names in the order ForEachField must visit them, inherited ones first. TInvoice and
        // TPayment both begin with FDocHoldList and FDocTaxList and then add their own.
        QStringList Lists;
    };
    const TRow rows[] = {
        {&TInvoice::StaticMeta, {"FDocHoldList", "FDocTaxList", "FInvItemList"}},
        {&TPayment::StaticMeta, {"FDocHoldList", "FDocTaxList", "FPayItemList", "FAccMovList"}},
        {&TPerProd::StaticMeta, {"FAZ_ProdList", "FProd_WhList", "FProdClaList", "FProdCluList", "FProdAssList", "FSchPProList"}},
        {&TWktWkPn::StaticMeta, {"FWktPnDtList", "FWktWkDoList"}},
    };
    for (const TRow& r : rows) {
        SCOPED_TRACE(r.Meta->Name);
        const std::unique_ptr<TDBObject> obj = r.Meta->Create();
        QStringList lists;
        QSet<const TDBListBase*> objects;
        r.Meta->ForEachField([&](const TFieldMeta& f) {
            // Leaves only this call of the lambda; the walk goes on with the next field.
            if (f.Kind != TFieldKind::List) return;
            lists << f.FieldName();
            TDBListBase& l = f.List(obj.get());
            // Collects addresses. If two fields resolved to one list object, the set would end up
            // smaller than the list of names: TPerProd's six names need six addresses.
            objects.insert(&l);
            EXPECT_FALSE(l.EncodesAsNull()) << f.Name;  // made loaded
        });
        EXPECT_EQ(lists, r.Lists);
        EXPECT_EQ(objects.size(), r.Lists.size());  // separate objects
    }
}

TEST(EntityFamiliesTest, KeyReadersOfTheNewFamilies) {
    // Puts a link in the state it has after arriving as a descriptor: a key, but no object. The
    // target and field name come from the metadata, so a caller gives only the field and the key.
    // A failed ASSERT leaves just this lambda, and the test continues.
    auto describe = [](TDBObject& aObj, const char* aField, qint64 aKey) {
        const TFieldMeta* f = aObj.ClassMeta().FindField(QLatin1StringView(aField));
        ASSERT_NE(f, nullptr) << aField;
        f->Link(&aObj).SetDescriptor({QStringLiteral("single"), aKey, QString::fromLatin1(f->Target), f->FieldName()});
    };

    // Readers that answer null without a descriptor key.
    TSessioX session;
    TPerPay quota;
    TEnt_Pro held;
    TAccReq access;
    // These checks must run before the describe calls, which give the links their keys.
    EXPECT_TRUE(session.GetEntityIdOwKey().isNull());
    EXPECT_TRUE(quota.GetEnt_ProIdKey().isNull());
    EXPECT_TRUE(held.GetPerProdIdKey().isNull());
    EXPECT_TRUE(access.GetPerProdIdKey().isNull());
    describe(session, "FEventId", 41);
    describe(quota, "FEnt_ProId", 42);
    describe(held, "FMemberId", 43);
    describe(access, "FPerProdId", 44);
    EXPECT_EQ(session.GetEventIdKey().toLongLong(), 41);
    // Only FEventId was given a descriptor, so the session's other link still answers null.
    // Distinct keys from 41 to 44 would also reveal a reader that looks at the wrong link.
    EXPECT_TRUE(session.GetPerPayIdKey().isNull());
    EXPECT_EQ(quota.GetEnt_ProIdKey().toLongLong(), 42);
    EXPECT_EQ(held.GetMemberIdKey().toLongLong(), 43);
    EXPECT_EQ(access.GetPerProdIdKey().toLongLong(), 44);

    // Club keys as 32-bit integers, 0 without a descriptor (also for a club set as an object).
    TClosDay closed;
    TSchClas scheduled;
    TClub club;
    closed.SetClubId(&club);
    // The reader looks at the descriptor and not at the linked object. A result of 0 therefore
    // means that no descriptor key is there, not that no club is set.
    EXPECT_EQ(closed.GetClubIdKey(), 0);
    EXPECT_EQ(scheduled.GetClubIdKey(), 0);
    describe(scheduled, "FClubId", 5);
    EXPECT_EQ(scheduled.GetClubIdKey(), 5);

    // The booking's class and the survey answer's member must have a key.
    TDaiClaP booking;
    TSurResp answer;
    // Here a missing key is an error and not 0, so code calling these two readers must be ready
    // for EConvertError. The check comes first because the descriptors set below make both calls
    // succeed.
    EXPECT_THROW(booking.GetDaiClaIdKey(), EConvertError);
    EXPECT_THROW(answer.GetMemberIdKey(), EConvertError);
    describe(booking, "FDaiClaId", 77);
    describe(answer, "FMemberId", 78);
    EXPECT_EQ(booking.GetDaiClaIdKey(), 77);
    EXPECT_EQ(answer.GetMemberIdKey(), 78);
}

}  // namespace
