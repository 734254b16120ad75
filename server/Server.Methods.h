#pragma once
// The methods of the application server, each with its access rule and its
// transaction: the generic ones the catalogue implies (Get, lists, paged
// searches, SaveUpdate, Delete, ...) and the bespoke ones of each area.
//
// An area adds its bespoke methods in a file of its own,
// server/methods/Server.Methods.<Area>.cpp, that defines
//
//     VANTOR_SERVER_METHODS(<Area>) {
//         using A = TAccessRule;
//         aMethods.Read("TSMClub.GetClubSet", A::BackOffice(), &ClubSetOfClub);
//         aMethods.Write("TSMUserX.ChangePassword", A::AnySession(), &ChangePassword);
//         aMethods.Guard("TSMMember.Get", A::BackOffice().OrOwn(A::TOwn::Entity, 0));
//         aMethods.GuardClass("TSMSetting", A::BackOffice(), A::Manager());
//     }
//
// The build finds the file and calls it; no other file changes. A key that
// is not a catalogue method, or that two areas register, stops the server
// at start.

#include "Server.Call.h"

#include <QHash>
#include <vector>

class TServerMethods {
public:
    // A bespoke method that only reads, or that writes (its transaction
    // then takes the write lock at once).
    void Read(const char* aKey, TAccessRule aAccess, TServerHandler aHandler);
    void Write(const char* aKey, TAccessRule aAccess, TServerHandler aHandler);
    // The rule of one generic method ("TSMMember.Get"), instead of its class's.
    void Guard(const char* aKey, TAccessRule aAccess);
    // The rules of a server class's generic methods: its reads and its
    // writes (saves, deletes). Without them: staff only, both.
    void GuardClass(const char* aServerClass, TAccessRule aReads, TAccessRule aWrites);

    // What serves a route.
    struct TResolved {
        TServerHandler Handler = nullptr;  // null: not served yet (501)
        TAccessRule Access = TAccessRule::BackOffice();
        bool Writes = false;
    };
    const TResolved& Resolve(const TRestRoute& aRoute) const;

    // Every area's methods, registered once; throws ESysError on a bad registration.
    static const TServerMethods& All();

private:
    struct TEntry {
        TServerHandler Handler = nullptr;
        TAccessRule Access = TAccessRule::BackOffice();
        bool Writes = false;
        bool HasHandler = false;
    };
    struct TClassRules {
        TAccessRule Reads = TAccessRule::BackOffice();
        TAccessRule Writes = TAccessRule::BackOffice();
    };
    void Add(const char* aKey, const TEntry& aEntry);
    void Finish();

    QHash<QByteArray, TEntry> FEntries;
    QHash<QByteArray, TClassRules> FClasses;
    std::vector<TResolved> FResolved;  // by route, in the catalogue's order
};

#define VANTOR_SERVER_METHODS(Area) void RegisterServerMethods_##Area(TServerMethods& aMethods)
