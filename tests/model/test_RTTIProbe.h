/*
 * Defines two entity classes together with the metadata tables that let generic code reach their
 * members by name. ClassMeta() leads from an object to its class description, which points to a
 * field table, and each entry there ends in an accessor that turns the object pointer into the
 * address of one member. The entry's kind tells the caller which type lies at that address. The
 * probe's description points to that of its base, so its own table lists just the fields it adds.
 * Members, accessors, kinds and counts are kept in step by hand, because a void pointer gives the
 * compiler nothing to check.
 */
#pragma once
// A small hand-described entity for the reflection and validation tests: one
// field of every kind that the checks treat differently, all required except
// FNotes, in a known mapping order.

#include "DB.Meta.h"
#include "DB.Object.h"
#include "DB.Proxy.h"
#include "Nullable.h"
#include "Sys.DateTime.h"

#include <QString>

// Serves both as the base of TProbe and as the target of its links and list. It has no Guid
// member, which the reflection tests use as a missing property.
class TProbeBase : public TDBObject {
public:
    static const TClassMeta StaticMeta;
    // Being virtual, this gives the description of the object's real class even through a
    // TDBObject pointer. A derived class without its own override would be described as its base.
    const TClassMeta& ClassMeta() const override { return StaticMeta; }

    qint64 FId = 0;
    QString FName;
    TDateTime FRecVersion;
};

class TProbe : public TProbeBase {
public:
    // Hides the member of the same name in the base. It is defined at the end of the file because
    // it needs the field table, whose accessors need the complete class.
    static const TClassMeta StaticMeta;
    const TClassMeta& ClassMeta() const override { return StaticMeta; }

    QString FZipArea;            // required text without a label
    QString FDescription;        // required text
    qint32 FQuantity = 0;        // required number
    TNullable<QString> FNick;    // required nullable text
    TNullable<qint32> FLevel;    // nullable number
    TDBLinkBase FClubId;         // required eager link
    TDBLinkBase FSeasonId;       // required lazy link
    TDBBlob FPhoto;              // required blob
    TDBListBase FChildren;       // list
    QString FNotes;              // optional text
    bool FActive = false;
    double FPrice = 0;
    int FKind = 0;               // enumeration member
};

namespace ProbeAccess {
// The static_cast is unchecked: the object must really be of the class named in it. The accessors
// from ZipArea on need a TProbe, so handing them a plain TProbeBase is undefined behaviour.
inline void* Id(TDBObject* o) { return &static_cast<TProbeBase*>(o)->FId; }
inline void* Name(TDBObject* o) { return &static_cast<TProbeBase*>(o)->FName; }
inline void* RecVersion(TDBObject* o) { return &static_cast<TProbeBase*>(o)->FRecVersion; }
inline void* ZipArea(TDBObject* o) { return &static_cast<TProbe*>(o)->FZipArea; }
inline void* Description(TDBObject* o) { return &static_cast<TProbe*>(o)->FDescription; }
inline void* Quantity(TDBObject* o) { return &static_cast<TProbe*>(o)->FQuantity; }
inline void* Nick(TDBObject* o) { return &static_cast<TProbe*>(o)->FNick; }
inline void* Level(TDBObject* o) { return &static_cast<TProbe*>(o)->FLevel; }
inline void* ClubId(TDBObject* o) { return &static_cast<TProbe*>(o)->FClubId; }
inline void* SeasonId(TDBObject* o) { return &static_cast<TProbe*>(o)->FSeasonId; }
inline void* Photo(TDBObject* o) { return &static_cast<TProbe*>(o)->FPhoto; }
inline void* Children(TDBObject* o) { return &static_cast<TProbe*>(o)->FChildren; }
inline void* Notes(TDBObject* o) { return &static_cast<TProbe*>(o)->FNotes; }
inline void* Active(TDBObject* o) { return &static_cast<TProbe*>(o)->FActive; }
inline void* Price(TDBObject* o) { return &static_cast<TProbe*>(o)->FPrice; }
inline void* Kind(TDBObject* o) { return &static_cast<TProbe*>(o)->FKind; }

inline const TFieldMeta kBaseFields[] = {
    {"FId", TFieldKind::Int64, ffRequired | ffKey, 0, "int64, required", nullptr, nullptr, nullptr, nullptr, &Id},
    {"FName", TFieldKind::Text, ffRequired, 60, "text(60), required", nullptr, nullptr, nullptr, nullptr, &Name},
    {"FRecVersion", TFieldKind::DateTime, ffRequired, 0, "date-time, required", nullptr, nullptr, nullptr, nullptr,
     &RecVersion},
};

// The order of the entries matters, as the validation test expects missing columns in this order:
// ZipArea, Description, ClubId. Eight entries carry ffRequired; FLevel, FNotes, FActive, FPrice
// and FKind do not.
inline const TFieldMeta kFields[] = {
    {"FZipArea", TFieldKind::Text, ffRequired, 10, "text(10), required", nullptr, nullptr, nullptr, nullptr, &ZipArea},
    {"FDescription", TFieldKind::Text, ffRequired, 60, "text(60), required", nullptr, nullptr, nullptr, nullptr,
     &Description},
    {"FQuantity", TFieldKind::Int32, ffRequired, 0, "int32, required", nullptr, nullptr, nullptr, nullptr, &Quantity},
    {"FNick", TFieldKind::NText, ffRequired, 20, "nullable text(20), required", nullptr, nullptr, nullptr, nullptr, &Nick},
    {"FLevel", TFieldKind::NInt32, 0, 0, "nullable int32", nullptr, nullptr, nullptr, nullptr, &Level},
    {"FClubId", TFieldKind::Link, ffRequired | ffEager, 0, "link `TProbeBase` (eager), required", "TProbeBase",
     &TProbeBase::StaticMeta, nullptr, nullptr, &ClubId},
    {"FSeasonId", TFieldKind::Link, ffRequired | ffLazy, 0, "link `TProbeBase`, required", "TProbeBase",
     &TProbeBase::StaticMeta, nullptr, nullptr, &SeasonId},
    {"FPhoto", TFieldKind::Blob, ffRequired | ffLazy, 0, "binary blob, required", nullptr, nullptr, nullptr, nullptr,
     &Photo},
    {"FChildren", TFieldKind::List, ffRequired | ffLazy, 0, "list of `TProbeBase` by `FId`", "TProbeBase",
     &TProbeBase::StaticMeta, "FId", nullptr, &Children},
    {"FNotes", TFieldKind::Text, 0, 100, "text(100)", nullptr, nullptr, nullptr, nullptr, &Notes},
    {"FActive", TFieldKind::Bool, 0, 0, "boolean", nullptr, nullptr, nullptr, nullptr, &Active},
    {"FPrice", TFieldKind::Double, 0, 0, "double", nullptr, nullptr, nullptr, nullptr, &Price},
    {"FKind", TFieldKind::Enum, 0, 0, "enum `TKind`", nullptr, nullptr, nullptr, nullptr, &Kind},
};
}  // namespace ProbeAccess

// The 3 is the length of kBaseFields and must change with it: too low hides the last fields, too
// high reads past the array. As an inline variable it can be defined in a header that several test
// files include.
inline const TClassMeta TProbeBase::StaticMeta = {
    "TProbeBase", "Tests.Probe", TClassKind::Entity, "ProbeBase", nullptr, nullptr,
    ProbeAccess::kBaseFields, 3, TKeyGenerator::None, nullptr, true, nullptr, nullptr, 0, nullptr, 0};

// Here the count is 13, for the probe's own fields alone; the three of the base are reached
// through the pointer to TProbeBase::StaticMeta.
inline const TClassMeta TProbe::StaticMeta = {
    "TProbe", "Tests.Probe", TClassKind::Entity, "Probe", &TProbeBase::StaticMeta, nullptr,
    ProbeAccess::kFields, 13, TKeyGenerator::None, nullptr, false, "Id", nullptr, 0, nullptr, 0};
