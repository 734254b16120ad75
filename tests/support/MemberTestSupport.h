#pragma once
// A member of a test's own, as the new-member call takes one: the record
// with the fields the call requires, and its subscription without plans.
// Shared by the server's suites and the screens' (aKeyOf reads one key
// from the stand-in's store, each through its own fixture).

#include "DB.Client.Member.h"
#include "DB.Object.h"
#include "DB.Schema.h"
#include "Sys.DateTime.h"
#include "Sys.Response.Test.h"

#include <QString>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace TestSupport {

// Of the member class, in aClub, with the store's first pay term, pay
// mechanism (not the "none" of key 0) and country.
inline TMember* NewMemberRecord(TObjectArena& aArena, const QString& aName, qint64 aClub, const std::function<qint64(const QString& aSql)>& aKeyOf) {
    auto ref = [](auto* aObject, qint64 aId) {
        aObject->SetId(aId);
        return aObject;
    };
    auto* m = aArena.Make<TMember>();
    m->SetName(aName);
    m->SetEntityTypeId(int(TEntityType::etMember));
    m->SetClubId(ref(aArena.Make<TClub>(), aClub));
    m->SetPayTermId(ref(aArena.Make<TPayTerm>(), aKeyOf(QStringLiteral("SELECT MIN(\"Id\") FROM \"PayTerm\""))));
    m->SetPayMechId(ref(aArena.Make<TPayMech>(), aKeyOf(QStringLiteral("SELECT MIN(\"Id\") FROM \"PayMech\" WHERE \"Id\" > 0"))));
    m->SetCountryId(ref(aArena.Make<TCountry>(), aKeyOf(QStringLiteral("SELECT MIN(\"Id\") FROM \"Country\""))));
    return m;
}

// The member subscribed today, without plans: its key; 0, with a failure,
// when the call refuses it.
inline qint64 SubscribeToday(const TMember* aMember) {
    const auto answer = TDBClientMember().Subscribe(aMember, TDateTime::Today(), TDBList<TEnt_Pro>(), 0, 0);
    EXPECT_TRUE(answer && answer->Success()) << (answer ? answer->MessageX().toStdString() : std::string());
    return answer && answer->Success() ? answer->Id() : 0;
}

}  // namespace TestSupport
