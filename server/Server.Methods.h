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
//     }
//
// The build finds the file and calls it; no other file changes. A key that
// is not a catalogue method, or that two areas register, stops the server
// at start. Besides its own rule, a method asks the rules of the record
// classes it reaches (Server.Permissions.h).

#include "Server.Call.h"

#include <QHash>
#include <vector>

class TServerMethods {
public:
    // A bespoke method that only reads, or that writes (its transaction
    // then takes the write lock at once).
    void Read(const char* aKey, TAccessRule aAccess, TServerHandler aHandler);
    void Write(const char* aKey, TAccessRule aAccess, TServerHandler aHandler);
    // The rule of one generic method ("TSMMember.Get") beside its classes'
    // (a member's own record, a list before signing in).
    void Guard(const char* aKey, TAccessRule aAccess);

    // What serves a route.
    struct TResolved {
        TServerHandler Handler = nullptr;  // null: not served yet (501)
        TAccessRule Access = TAccessRule::BackOffice();
        bool Writes = false;
        // The rules of the record classes the route reaches, asked of staff
        // after Access (a class without a row gives Nobody); empty for a
        // method whose own rule stands.
        std::vector<TAccessRule> ClassRules;
        // The method's own rule stands (no rules of its classes).
        bool OwnRule = false;
        // What it is sent, checked before the handler; null: nothing.
        void (*SentCheck)(TCallContext&) = nullptr;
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
    void Add(const char* aKey, const TEntry& aEntry);
    void Finish();

    QHash<QByteArray, TEntry> FEntries;
    std::vector<TResolved> FResolved;  // by route, in the catalogue's order
};

#define VANTOR_SERVER_METHODS(Area) void RegisterServerMethods_##Area(TServerMethods& aMethods)
