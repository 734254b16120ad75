#pragma once
// The member workout plans' suites: a plan graph built in memory (trainings
// of exercises of sets), the stand-in fixture with the demo's company and
// club in the settings, and helpers that read the stand-in's rows.

#include "DB.Client.Member.h"
#include "DB.Object.h"
#include "DB.Schema.h"

#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.Connection.h"

#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace WorkoutPlansTest {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

// A plan in memory: one training per count, each with that many exercises
// of two sets; exercises refer to catalogue entries of ids 1, 2, ...
struct TPlanGraph {
    TObjectArena Arena;
    TWktPMbr* Plan = nullptr;

    TWktWkPn* Training(const QString& aTitle, int aExercises, int aDayOfWeek = 0) {
        auto* t = Arena.Make<TWktWkPn>();
        t->SetTitle(aTitle);
        t->SetDayOfWeek(aDayOfWeek);
        for (int i = 0; i < aExercises; ++i) {
            auto* wkt = Arena.Make<TWkt>();
            wkt->SetId(i + 1);
            wkt->SetDescription(QStringLiteral("Exercício %1").arg(i + 1));
            auto* e = Arena.Make<TWktPnDt>();
            e->SetWktId(wkt);
            e->SetWktOrder(i + 1);
            e->SetWorkoutBasedOnId(2);
            for (int s = 0; s < 2; ++s) {
                auto* set = Arena.Make<TWktPDSt>();
                set->SetSetNumber(s + 1);
                set->SetReps(10);
                set->SetWeight(20);
                e->WktPDStList().Add(set);
            }
            t->WktPnDtList().Add(e);
        }
        return t;
    }
    explicit TPlanGraph(std::initializer_list<int> aExercisesPerTraining = {}, bool aWithTitleAndTrainer = true) {
        Plan = Arena.Make<TWktPMbr>();
        if (aWithTitleAndTrainer) {
            Plan->SetTitle(QStringLiteral("Plano"));
            auto* trainer = Arena.Make<TTrainer>();
            trainer->SetId(7);
            trainer->SetName(QStringLiteral("Bruno"));
            Plan->SetTrainerId(trainer);
        }
        int n = 0;
        for (int count : aExercisesPerTraining) {
            Plan->WktWkPnList().Add(Training(QStringLiteral("Treino %1").arg(QChar(u'A' + n)), count, n));
            ++n;
        }
    }
};

class TWorkoutPlansStandIn : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
    }
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks());
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        TStandInFixture::TearDown();
    }
    static qint64 MemberIdOf(const char* aCode) {
        return Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {QString::fromLatin1(aCode)}).toLongLong();
    }
    static qint64 AnyTrainerId() { return Scalar(QStringLiteral("SELECT MIN(\"Id\") FROM \"Trainer\"")).toLongLong(); }
    // A catalogue exercise of the stand-in (made when the demo has none).
    static qint64 CatalogueExercise(const QString& aDescription, int aType = 2, int aBasedOn = 2, int aGroup = 2) {
        qint64 id = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Wkt\" WHERE \"Description\" = ?"), {aDescription}).toLongLong();
        if (id > 0) return id;
        RunOnServer([&](TVantorService& s) {
            TServerStore& store = s.Store();
            TObjectArena arena;
            store.Begin();
            auto* w = arena.Make<TWkt>();
            w->SetDescription(aDescription);
            w->SetComments(aDescription);
            w->SetWktTypeId(aType);
            w->SetWorkoutBasedOnId(aBasedOn);
            w->SetMuscGrpId(aGroup);
            w->SetRecVersion(store.Now());
            id = store.Save(w);
            store.Commit();
        });
        return id;
    }
    // The member as the host hands it (read whole); the client keeps it.
    TMember* LoadMember(qint64 aId) {
        FMemberClient = std::make_unique<TDBClientMember>();
        return FMemberClient->Get(qint32(aId), true);
    }

private:
    std::unique_ptr<TDBClientMember> FMemberClient;
};

}  // namespace WorkoutPlansTest
