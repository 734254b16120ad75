#pragma once
// Mapping metadata of the entity classes and view records, emitted by the
// model generator as constant tables: one TClassMeta per class with its own
// mapped fields. The codec, the required-field validation and the stand-in
// server read members through these tables; typed access goes through the
// field's address thunk, so no variant is involved.

#include "DB.Object.h"
#include "DB.Proxy.h"
#include "EnumInfo.h"
#include "Nullable.h"
#include "Sys.DateTime.h"

#include <QString>
#include <QAnyStringView>
#include <QStringView>
#include <memory>

// Storage kinds. The C++ type of each: Int32 qint32, Int64 qint64, Double
// double, Bool bool, Text QString, DateTime TDateTime, Enum int (the ordinal of
// an enumeration-typed member; entities store ordinals in Int32/Int64 columns
// instead), the N* kinds TNullable of the same, Blob TDBBlob, Link TDBLinkBase,
// List TDBListBase.
enum class TFieldKind : quint8 {
    Int32,
    Int64,
    Double,
    Bool,
    Text,
    DateTime,
    Enum,
    NInt32,
    NInt64,
    NDouble,
    NBool,
    NText,
    NDateTime,
    Blob,
    Link,
    List,
};

const char* FieldKindName(TFieldKind aKind);

enum TFieldFlag : quint16 {
    ffRequired = 1 << 0,       // column or link may not be empty
    ffLazy = 1 << 1,           // loaded on demand (blobs, lazy links, lists)
    ffMemo = 1 << 2,           // memo blob (text)
    ffSecret = 1 << 3,         // password, key or token: never logged or shown
    ffCascadeRemove = 1 << 4,  // owned sub-record or child list, removed with the owner
    ffEager = 1 << 5,          // plain object reference without lazy loading
    ffKey = 1 << 6,            // the key column
};

enum class TKeyGenerator : quint8 { None, IdentityOrSequence };

struct TClassMeta;

struct TFieldMeta {
    const char* Name;      // field name, "FName"; the column is the name less its F
    TFieldKind Kind;
    quint16 Flags;
    int Length;            // text: maximum characters; memo blob: nominal length; else 0
    const char* TypeText;  // the type as the schema writes it
    const char* Target;    // link and list: the linked class name
    const TClassMeta* TargetMeta;  // null while that class is not described yet
    const char* BackField;  // list: the child's link back to the owner
    const TEnumTable* Enum;  // ordinal columns and Enum members: the value set
    void* (*Addr)(TDBObject*);

    QString FieldName() const { return QString::fromLatin1(Name); }
    QString ColumnName() const { return QString::fromLatin1(Name + 1); }
    bool Is(TFieldFlag aFlag) const { return (Flags & aFlag) != 0; }
    bool IsRequired() const { return Is(ffRequired); }
    bool IsSecret() const { return Is(ffSecret); }
    bool IsNullable() const { return Kind >= TFieldKind::NInt32 && Kind <= TFieldKind::NDateTime; }

    // Typed access; V must be the storage type of Kind.
    template <typename V>
    V& Ref(TDBObject* aObject) const {
        return *static_cast<V*>(Addr(aObject));
    }
    template <typename V>
    const V& Ref(const TDBObject* aObject) const {
        return *static_cast<const V*>(Addr(const_cast<TDBObject*>(aObject)));
    }

    qint32& Int32(TDBObject* o) const { return Ref<qint32>(o); }
    qint64& Int64(TDBObject* o) const { return Ref<qint64>(o); }
    double& Double(TDBObject* o) const { return Ref<double>(o); }
    bool& Bool(TDBObject* o) const { return Ref<bool>(o); }
    QString& Text(TDBObject* o) const { return Ref<QString>(o); }
    TDateTime& DateTime(TDBObject* o) const { return Ref<TDateTime>(o); }
    int& EnumOrdinal(TDBObject* o) const { return Ref<int>(o); }
    TNullable<qint32>& NInt32(TDBObject* o) const { return Ref<TNullable<qint32>>(o); }
    TNullable<qint64>& NInt64(TDBObject* o) const { return Ref<TNullable<qint64>>(o); }
    TNullable<double>& NDouble(TDBObject* o) const { return Ref<TNullable<double>>(o); }
    TNullable<bool>& NBool(TDBObject* o) const { return Ref<TNullable<bool>>(o); }
    TNullable<QString>& NText(TDBObject* o) const { return Ref<TNullable<QString>>(o); }
    TNullable<TDateTime>& NDateTime(TDBObject* o) const { return Ref<TNullable<TDateTime>>(o); }
    TDBBlob& Blob(TDBObject* o) const { return Ref<TDBBlob>(o); }
    TDBLinkBase& Link(TDBObject* o) const { return Ref<TDBLinkBase>(o); }
    TDBListBase& List(TDBObject* o) const { return Ref<TDBListBase>(o); }

    // Whether an object may sit in this link or list (its class is the target
    // or derives from it).
    bool AcceptsTarget(const TDBObject* aValue) const;
    // Link and list updates for the decoder, checked against the target class:
    // EArgumentError for an object of another class.
    void SetLinkObject(TDBObject* aOwner, TDBObject* aValue) const;
    void AppendListItem(TDBObject* aOwner, TDBObject* aItem) const;
};

struct TUniqueKeyMeta {
    const char* const* Columns;
    int Count;
};

struct TIndexMeta {
    const char* Name;
    const char* const* Columns;
    int Count;
};

enum class TClassKind : quint8 { Entity, View };

struct TClassMeta {
    const char* Name;  // "TMember"
    const char* Unit;  // "DB.Schema"
    TClassKind Kind;
    const char* Table;  // entities: "Member"; views: null
    const TClassMeta* Base;  // the mapped base class (joined-table inheritance), or null
    std::unique_ptr<TDBObject> (*Create)();
    const TFieldMeta* Fields;  // own fields, in declaration order
    int FieldCount;
    TKeyGenerator Generator;
    const char* Sequence;  // "Id_Member"; null without a generator
    bool InheritanceBase;  // base of joined-table inheritance
    const char* JoinColumn;  // joined subclass: the primary join column, "Id"
    const TUniqueKeyMeta* UniqueKeys;
    int UniqueKeyCount;
    const TIndexMeta* Indexes;
    int IndexCount;

    QString ClassName() const { return QString::fromLatin1(Name); }
    // "DB.Schema.TMember": the name carried by "$type".
    QString QualifiedName() const;
    bool InheritsFrom(const TClassMeta& aOther) const;
    bool InheritsFrom(QAnyStringView aClassName) const;
    // The root of the hierarchy (the class that owns the key).
    const TClassMeta& RootMeta() const;

    // Every mapped field of the class and its bases, bases first.
    template <typename F>
    void ForEachField(F&& aVisit) const {
        if (Base) Base->ForEachField(aVisit);
        for (int i = 0; i < FieldCount; ++i) aVisit(Fields[i]);
    }
    int TotalFieldCount() const { return FieldCount + (Base ? Base->TotalFieldCount() : 0); }
    // Field by name ("FName", exact spelling) in the class or its bases.
    const TFieldMeta* FindField(QAnyStringView aFieldName) const;
    // The key field ("FId"), found in the root class.
    const TFieldMeta* KeyField() const;
};
