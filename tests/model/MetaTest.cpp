// Field and class metadata: what the codec, the required-field validation and
// the stand-in server's tables read.

#include "DB.Meta.h"
#include "DB.Schema.Classes.h"
#include "DB.Schema.h"
#include "Sys.Exceptions.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

QStringList AllFieldNames(const TClassMeta& aMeta) {
    QStringList out;
    aMeta.ForEachField([&out](const TFieldMeta& f) { out << f.FieldName(); });
    return out;
}

TEST(MetaTest, MemberSeesEveryMappedMemberOfItsBasesInOrder) {
    const QStringList names = AllFieldNames(TMember::StaticMeta);
    EXPECT_EQ(names.size(), TEntity::StaticMeta.FieldCount + TEntDoc::StaticMeta.FieldCount +
                                TCustom::StaticMeta.FieldCount + TMember::StaticMeta.FieldCount);
    EXPECT_EQ(names.size(), TMember::StaticMeta.TotalFieldCount());
    EXPECT_EQ(names.first(), QStringLiteral("FId"));
    EXPECT_EQ(names.last(), QStringLiteral("FMbrStatList"));
    EXPECT_LT(names.indexOf(QStringLiteral("FAZ_EntList")), names.indexOf(QStringLiteral("FFax")));
    QStringList unique = names;
    EXPECT_EQ(unique.removeDuplicates(), 0);

    // Lookups reach base members; the key lives in the root row.
    const TFieldMeta* saleman = TMember::StaticMeta.FindField(u"FSaleManId");
    ASSERT_NE(saleman, nullptr);
    EXPECT_EQ(saleman, &TCustom::StaticMeta.Fields[1]);
    EXPECT_EQ(TMember::StaticMeta.FindField(u"FSalemanId"), nullptr);  // exact spelling only
    EXPECT_EQ(TMember::StaticMeta.KeyField(), TEntity::StaticMeta.FindField(u"FId"));
    EXPECT_EQ(&TMember::StaticMeta.RootMeta(), &TEntity::StaticMeta);
}

TEST(MetaTest, TableKeyAndInheritanceFacts) {
    struct TRow {
        const TClassMeta* Meta;
        const char* Table;
        const char* Sequence;  // null: none
        TKeyGenerator Generator;
        const TClassMeta* Base;
        bool InheritanceBase;
    };
    const TRow rows[] = {
        {&TEntity::StaticMeta, "Entity", "Id_Entity", TKeyGenerator::IdentityOrSequence, nullptr, true},
        {&TMember::StaticMeta, "Member", nullptr, TKeyGenerator::None, &TCustom::StaticMeta, false},
        {&TComment::StaticMeta, "Comment", "Id_Comment", TKeyGenerator::IdentityOrSequence, nullptr, true},
        {&TCom_Gen::StaticMeta, "Com_Gen", nullptr, TKeyGenerator::None, &TComment::StaticMeta, false},
        {&TVerDB::StaticMeta, "VerDB", nullptr, TKeyGenerator::None, nullptr, false},
        {&TDocSys::StaticMeta, "DocSys", nullptr, TKeyGenerator::None, nullptr, false},
        {&TClubSet::StaticMeta, "ClubSet", "Id_ClubSet", TKeyGenerator::IdentityOrSequence, nullptr, false},
    };
    for (const TRow& r : rows) {
        SCOPED_TRACE(r.Meta->Name);
        EXPECT_STREQ(r.Meta->Table, r.Table);
        if (r.Sequence) {
            EXPECT_STREQ(r.Meta->Sequence, r.Sequence);
        } else {
            EXPECT_EQ(r.Meta->Sequence, nullptr);
        }
        EXPECT_EQ(r.Meta->Generator, r.Generator);
        EXPECT_EQ(r.Meta->Base, r.Base);
        EXPECT_EQ(r.Meta->InheritanceBase, r.InheritanceBase);
        if (r.Base) {
            EXPECT_STREQ(r.Meta->JoinColumn, "Id");
        }
        EXPECT_EQ(r.Meta->Kind, TClassKind::Entity);
    }
    EXPECT_EQ(TMember::StaticMeta.QualifiedName(), QStringLiteral("DB.Schema.TMember"));
    EXPECT_EQ(TMember::StaticMeta.FindField(u"FId")->Flags & ffKey, ffKey);
}

TEST(MetaTest, UniqueKeysAndIndexes) {
    ASSERT_EQ(TBank::StaticMeta.UniqueKeyCount, 1);
    const TUniqueKeyMeta& uk = TBank::StaticMeta.UniqueKeys[0];
    ASSERT_EQ(uk.Count, 2);
    EXPECT_STREQ(uk.Columns[0], "CountryCode");
    EXPECT_STREQ(uk.Columns[1], "BankCode");
    ASSERT_EQ(TToken::StaticMeta.UniqueKeyCount, 1);
    EXPECT_EQ(TToken::StaticMeta.UniqueKeys[0].Count, 3);

    ASSERT_EQ(TMbrStat::StaticMeta.IndexCount, 2);
    EXPECT_STREQ(TMbrStat::StaticMeta.Indexes[0].Name, "Idx_MbrStat_StartStatus");
    EXPECT_STREQ(TMbrStat::StaticMeta.Indexes[0].Columns[0], "StartStatus");
    EXPECT_STREQ(TMbrStat::StaticMeta.Indexes[1].Name, "Idx_MbrStat_EndStatus");
    EXPECT_EQ(TMember::StaticMeta.UniqueKeyCount, 0);
    EXPECT_EQ(TCustom::StaticMeta.UniqueKeyCount, 1);
}

TEST(MetaTest, ColumnFlagsLengthsTargetsAndSecrets) {
    struct TRow {
        const TClassMeta* Meta;
        const char* Field;
        TFieldKind Kind;
        quint16 Flags;
        int Length;
        const char* Target;
        const char* Enum;
    };
    const TRow rows[] = {
        {&TEntity::StaticMeta, "FName", TFieldKind::Text, ffRequired, 60, nullptr, nullptr},
        {&TEntity::StaticMeta, "FName2", TFieldKind::NText, 0, 60, nullptr, nullptr},
        {&TEntity::StaticMeta, "FNote", TFieldKind::Blob, ffLazy | ffMemo, 1024, nullptr, nullptr},
        {&TEntity::StaticMeta, "FAddressIdBi", TFieldKind::Link, ffLazy | ffCascadeRemove, 0, "TAddress", nullptr},
        {&TEntity::StaticMeta, "FIdentList", TFieldKind::List, ffLazy | ffRequired, 0, "TIdent", nullptr},
        {&TEntity::StaticMeta, "FEntityTypeId", TFieldKind::Int32, ffRequired, 0, nullptr, "TEntityType"},
        {&TMember::StaticMeta, "FGenderId", TFieldKind::NInt64, 0, 0, nullptr, "TGender"},
        {&TPhoto::StaticMeta, "FPhoto", TFieldKind::Blob, ffLazy, 0, nullptr, nullptr},
        {&TCompany::StaticMeta, "FAddressIdCp", TFieldKind::Link, ffRequired | ffLazy | ffCascadeRemove, 0, "TAddress", nullptr},
        {&TClub::StaticMeta, "FCompanyId", TFieldKind::Link, ffRequired | ffLazy, 0, "TCompany", nullptr},
        {&TUserX::StaticMeta, "FUserPassword", TFieldKind::Text, ffRequired | ffSecret, 32, nullptr, nullptr},
        {&TULogin::StaticMeta, "FUserPassword", TFieldKind::NText, ffSecret, 32, nullptr, nullptr},
        {&TClubSet::StaticMeta, "FOpenAIApiKey", TFieldKind::NText, ffSecret, 200, nullptr, nullptr},
        {&TClubSet::StaticMeta, "FSMSPassword", TFieldKind::NText, ffSecret, 32, nullptr, nullptr},
        {&TCron::StaticMeta, "FRecversion", TFieldKind::DateTime, ffRequired, 0, nullptr, nullptr},
        {&TCron::StaticMeta, "FTriggerXId", TFieldKind::Int64, ffRequired, 0, nullptr, "TTriggerXId"},
        {&TEntity::StaticMeta, "FLastCheckIn", TFieldKind::NDateTime, 0, 0, nullptr, nullptr},
    };
    for (const TRow& r : rows) {
        SCOPED_TRACE(std::string(r.Meta->Name) + "." + r.Field);
        const TFieldMeta* f = r.Meta->FindField(QLatin1StringView(r.Field));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Kind, r.Kind);
        EXPECT_EQ(f->Flags, r.Flags);
        EXPECT_EQ(f->Length, r.Length);
        if (r.Target) {
            EXPECT_STREQ(f->Target, r.Target);
        } else {
            EXPECT_EQ(f->Target, nullptr);
        }
        if (r.Enum) {
            ASSERT_NE(f->Enum, nullptr);
            EXPECT_STREQ(f->Enum->TypeName, r.Enum);
        } else {
            EXPECT_EQ(f->Enum, nullptr);
        }
    }
    const TFieldMeta* list = TEntity::StaticMeta.FindField(u"FIdentList");
    EXPECT_STREQ(list->BackField, "FEntityId");
    EXPECT_EQ(list->TargetMeta, &TIdent::StaticMeta);
    EXPECT_EQ(TEntity::StaticMeta.FindField(u"FPerProdIdA")->TargetMeta, &TPerProd::StaticMeta);
    EXPECT_EQ(QString::fromLatin1(TEntity::StaticMeta.FindField(u"FName")->TypeText), QStringLiteral("text(60), required"));
}

// Writes a distinct value into every field of every class through the
// metadata, then reads all of them back: a thunk that points at the wrong
// member or the wrong type shows up as a mismatch (or a sanitizer report).
TEST(MetaTest, EveryFieldOfEveryClassIsReachableThroughItsThunk) {
    for (const TClassMeta* meta : SchemaEntityClasses()) {
        SCOPED_TRACE(meta->Name);
        std::unique_ptr<TDBObject> obj = meta->Create();
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(&obj->ClassMeta(), meta);
        std::vector<std::unique_ptr<TDBObject>> items;
        int n = 0;
        QSet<void*> addresses;
        meta->ForEachField([&](const TFieldMeta& f) {
            ++n;
            TDBObject* o = obj.get();
            addresses.insert(f.Addr(o));
            switch (f.Kind) {
                case TFieldKind::Int32: f.Int32(o) = n; break;
                case TFieldKind::Int64: f.Int64(o) = qint64(n) << 33; break;
                case TFieldKind::Double: f.Double(o) = n + 0.5; break;
                case TFieldKind::Bool: f.Bool(o) = true; break;
                case TFieldKind::Text: f.Text(o) = QString::number(n); break;
                case TFieldKind::DateTime: f.DateTime(o) = TDateTime::FromMs(n); break;
                case TFieldKind::Enum: f.EnumOrdinal(o) = n; break;
                case TFieldKind::NInt32: f.NInt32(o) = n; break;
                case TFieldKind::NInt64: f.NInt64(o) = qint64(n); break;
                case TFieldKind::NDouble: f.NDouble(o) = n * 2.0; break;
                case TFieldKind::NBool: f.NBool(o) = false; break;
                case TFieldKind::NText: f.NText(o) = QStringLiteral("t%1").arg(n); break;
                case TFieldKind::NDateTime: f.NDateTime(o) = TDateTime::FromMs(n * 1000); break;
                case TFieldKind::Blob: f.Blob(o).SetData(QByteArray::number(n)); break;
                case TFieldKind::Link:
                case TFieldKind::List: {
                    if (!f.TargetMeta) {
                        // No object can be of a class that is not described yet.
                        TJob other;
                        if (f.Kind == TFieldKind::Link) EXPECT_THROW(f.SetLinkObject(o, &other), EArgumentError);
                        else EXPECT_THROW(f.AppendListItem(o, &other), EArgumentError);
                        items.push_back(nullptr);
                        break;
                    }
                    items.push_back(f.TargetMeta->Create());
                    if (f.Kind == TFieldKind::Link) f.SetLinkObject(o, items.back().get());
                    else f.AppendListItem(o, items.back().get());
                    break;
                }
            }
        });
        EXPECT_EQ(addresses.size(), n) << "two fields share one address";

        n = 0;
        size_t item = 0;
        meta->ForEachField([&](const TFieldMeta& f) {
            ++n;
            SCOPED_TRACE(f.Name);
            TDBObject* o = obj.get();
            switch (f.Kind) {
                case TFieldKind::Int32: EXPECT_EQ(f.Int32(o), n); break;
                case TFieldKind::Int64: EXPECT_EQ(f.Int64(o), qint64(n) << 33); break;
                case TFieldKind::Double: EXPECT_EQ(f.Double(o), n + 0.5); break;
                case TFieldKind::Bool: EXPECT_TRUE(f.Bool(o)); break;
                case TFieldKind::Text: EXPECT_EQ(f.Text(o), QString::number(n)); break;
                case TFieldKind::DateTime: EXPECT_EQ(f.DateTime(o).Ms(), n); break;
                case TFieldKind::Enum: EXPECT_EQ(f.EnumOrdinal(o), n); break;
                case TFieldKind::NInt32: EXPECT_EQ(f.NInt32(o).Value(), n); break;
                case TFieldKind::NInt64: EXPECT_EQ(f.NInt64(o).Value(), n); break;
                case TFieldKind::NDouble: EXPECT_EQ(f.NDouble(o).Value(), n * 2.0); break;
                case TFieldKind::NBool: EXPECT_FALSE(f.NBool(o).Value()); break;
                case TFieldKind::NText: EXPECT_EQ(f.NText(o).Value(), QStringLiteral("t%1").arg(n)); break;
                case TFieldKind::NDateTime: EXPECT_EQ(f.NDateTime(o).Value().Ms(), n * 1000); break;
                case TFieldKind::Blob: EXPECT_EQ(f.Blob(o).RawData(), QByteArray::number(n)); break;
                case TFieldKind::Link: EXPECT_EQ(f.Link(o).Peek(), items[item++].get()); break;
                case TFieldKind::List:
                    if (!items[item]) {
                        EXPECT_TRUE(f.List(o).IsEmpty());
                        ++item;
                        break;
                    }
                    ASSERT_EQ(f.List(o).Count(), 1);
                    EXPECT_EQ(f.List(o).RawItems().first(), items[item++].get());
                    break;
            }
        });
    }
}

TEST(MetaTest, LinkAndListUpdatesAreCheckedAgainstTheTarget) {
    TIdent card;
    TMember member;
    TClub club;
    const TFieldMeta* entity = TIdent::StaticMeta.FindField(u"FEntityId");
    entity->SetLinkObject(&card, &member);  // a member is an entity
    EXPECT_EQ(card.EntityId(), &member);
    EXPECT_THROW(entity->SetLinkObject(&card, &club), EArgumentError);
    EXPECT_EQ(card.EntityId(), &member);  // unchanged by the refused update
    entity->SetLinkObject(&card, nullptr);
    EXPECT_EQ(card.EntityId(), nullptr);

    const TFieldMeta* idents = TMember::StaticMeta.FindField(u"FIdentList");
    idents->AppendListItem(&member, &card);
    EXPECT_THROW(idents->AppendListItem(&member, &club), EArgumentError);
    EXPECT_THROW(idents->AppendListItem(&member, nullptr), EArgumentError);
    EXPECT_EQ(member.IdentList().Count(), 1);
    EXPECT_THROW(idents->SetLinkObject(&member, &card), EArgumentError);  // not a link
}

}  // namespace
