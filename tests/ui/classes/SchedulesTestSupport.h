#pragma once
// The timetable suites against the stand-in server: the demo company's
// first club, the client clock at 10:15 of Monday 5 January 2026 (the demo
// week; the stand-in runs in this process and reads the same clock), the
// class groups on, and the question a screen opened found by its title.

#include "ClassesTestSupport.h"

#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Frame.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.VarSettingsVantor.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace SchedulesTest {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

inline TDateTime DemoNow() { return ClassesTest::SeedNow(); }

// The open question of a frame (a dialog shown with that title); null when none.
inline TFrameMyDialog* OpenQuestion(QWidget* aFrame, const QString& aTitle) {
    for (TFrameMyDialog* d : aFrame->findChildren<TFrameMyDialog*>())
        if (d->isVisibleTo(aFrame->window()) && d->Title() == aTitle) return d;
    return nullptr;
}

// A schedule of a season of its own in 2030, Mondays 07:00-07:50 at the
// first club, with a daily class on Monday 7 January 2030 that holds one
// valid booking; made on the server's connection.
struct TSchedFixture {
    qint64 Schedule = 0, Daily = 0, Booking = 0, Member = 0;
};

class TSchedulesStandIn : public ClassesTest::TClassesStandIn {
protected:
    void SetUp() override {
        TClassesStandIn::SetUp();
        auto& settings = TSysVarSettingsVantor::GetInstance();
        FUseSchCEnt = settings.UseSchCEnt();
        settings.SetUseSchCEnt(true);
        HoldSeedClock();
    }
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks());
        TSysVarSettingsVantor::GetInstance().SetUseSchCEnt(FUseSchCEnt);
        TClassesStandIn::TearDown();
    }
    static qint64 IdOf(const char* aSql, const QVariantList& aValues = {}) { return Scalar(QString::fromUtf8(aSql), aValues).toLongLong(); }

    static TSchedFixture MakeFixture() {
        TSchedFixture f;
        RunOnServer([&](TVantorService& s) {
            using namespace ServerKit;
            TServerStore& store = s.Store();
            TObjectArena arena;
            store.Begin();
            auto* season = arena.Make<TSeason>();
            season->SetDescription(QStringLiteral("Ensaio %1").arg(store.NextKey(TSeason::StaticMeta)));
            season->SetSeasonStart(TDateTime::FromDate(2030, 1, 1));
            season->SetSeasonEnd(TDateTime::FromDate(2030, 12, 31));
            store.Save(season);
            auto key = [&](const char* aSql) { return FirstKey(store, QString::fromUtf8(aSql)); };
            auto* sc = arena.Make<TSchClas>();
            sc->SetDayWkId(2);
            sc->SetClassStart(TDateTime::FromTime(7, 0));
            sc->SetClassEnd(TDateTime::FromTime(7, 50));
            sc->SetAvailability(10);
            sc->SetEnabled(1);
            sc->SetTrainerId(Ref<TTrainer>(arena, key("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = 'Bruno Treinador'")));
            sc->SetStudioId(Ref<TStudio>(arena, key("SELECT \"Id\" FROM \"Studio\" WHERE \"Description\" = 'Estúdio 1'")));
            sc->SetSeasonId(season);
            sc->SetClassXId(Ref<TClassX>(arena, key("SELECT \"Id\" FROM \"ClassX\" WHERE \"Description\" = 'Pilates'")));
            sc->SetClubId(Ref<TClub>(arena, key("SELECT \"Id\" FROM \"Club\" WHERE \"Name\" = 'Clube Centro'")));
            store.Save(sc);
            auto* d = arena.Make<TDaiCla>();
            d->SetClassStart(TDateTime::EncodeDateTime(2030, 1, 7, 7, 0));
            d->SetClassEnd(TDateTime::EncodeDateTime(2030, 1, 7, 7, 50));
            d->SetAvailability(10);
            d->SetClassXId(sc->ClassXId());
            d->SetTrainerId(sc->TrainerId());
            d->SetStudioId(sc->StudioId());
            d->SetSeasonId(season);
            d->SetClubId(sc->ClubId());
            d->SetSchClasId(sc);
            store.Save(d);
            f.Member = key("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 1");
            auto* p = arena.Make<TDaiClaP>();
            p->SetTicketDate(TDateTime::FromDate(2030, 1, 1));
            p->SetValidTicket(1);
            p->SetEntityId(Ref<TEntity>(arena, f.Member));
            p->SetDaiClaId(d);
            store.Save(p);
            store.Commit();
            f.Schedule = sc->Id();
            f.Daily = d->Id();
            f.Booking = p->Id();
        });
        return f;
    }

    bool FUseSchCEnt = false;
};

}  // namespace SchedulesTest
