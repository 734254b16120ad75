#pragma once
// The methods the catalogue implies without bespoke code: Get by key, plain
// lists and lists by ids or text, lists of view records, the paged searches,
// SaveUpdate / Save... / Delete of the class a server class keeps, and its
// latest RecVersion. Found from the route alone (names, kinds, classes).

#include "Server.Call.h"

class TDBJsonSerializer;

struct TGenericMethod {
    TServerHandler Handler = nullptr;  // null: none fits
    bool Writes = false;
};

TGenericMethod GenericMethodOf(const TRestRoute& aRoute);
// Get by key (the first input) of the route's result class: for a bespoke
// method that is a plain get under another name.
QByteArray GenericGet(TCallContext& c);

// The class a write takes: its input's, or (for an input the catalogue
// leaves bare) the class the server class keeps.
const TClassMeta& WrittenClass(const TRestRoute& aRoute);
// The class a server class keeps (the content of its "Get"); null when none.
const TClassMeta* ServerClassEntity(const char* aServerClass);
// An entity input decoded into its class; 400 when absent or unreadable.
TDBObject* DecodeEntity(const TArg& aArg, const TClassMeta& aClass, TDBJsonSerializer& aSerializer);
// Saves an entity as SaveUpdate does and answers its response record.
QByteArray SaveAndAnswer(TCallContext& c, TDBObject* aObject);
