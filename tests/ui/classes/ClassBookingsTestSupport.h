#pragma once
// The bookings screens against the stand-in server: the settings point at
// the demo company and club, the seed's rows are found by SQL, popups are
// read as the user reads them, and the clock stands at the seed's day
// (10:15 of Monday 5 January 2026).

#include "ClassesTestSupport.h"

#include "Frame.MyDialog.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Ui.Widgets.h"
#include "Frame.h"
#include "Sys.Connection.h"
#include "Sys.DateTime.h"
#include "Sys.VarSettingsVantor.h"

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Server.Store.h"

#include <gtest/gtest.h>

namespace ClassBookingsTest {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;
using TPopup = TfrFrame::TBasePopup;

using FrameworkTest::PopupText;

class TBookingsStandIn : public ClassesTest::TClassesStandIn {
protected:
    void SetUp() override {
        TClassesStandIn::SetUp();
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        // The seed's week is the one booked: its classes lie ahead at 10:15
        // of its Monday, whatever day the suite runs.
        HoldSeedClock();
    }
    static qint64 Id(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toLongLong(); }

    // The n-th demo member (by key) free to book on the seed's day: never
    // suspended or cancelled, its bookings never blocked (the demo blocks
    // some for a week from its Monday); and the demo trainer.
    static qint64 Member(int aIndex) {
        return Id(QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m WHERE COALESCE(m.\"MemberStatusId\", 0) IN (0, 1) "
                                 "AND NOT EXISTS (SELECT 1 FROM \"MbrStat\" s WHERE s.\"MemberId\" = m.\"Id\" AND s.\"MemberStatusId\" IN (3, 4)) "
                                 "AND NOT EXISTS (SELECT 1 FROM \"NotSchC\" b JOIN \"Notify\" n ON n.\"Id\" = b.\"Id\" WHERE n.\"EntityId\" = m.\"Id\") "
                                 "ORDER BY m.\"Id\" LIMIT 1 OFFSET ?"),
                  {aIndex});
    }
    static qint64 Trainer() {
        return Id(QStringLiteral("SELECT t.\"Id\" FROM \"Trainer\" t JOIN \"Entity\" e ON e.\"Id\" = t.\"Id\" WHERE e.\"Name\" = 'Bruno Treinador'"));
    }
    static qint64 DemoClub() { return TSysVarSettingsVantor::GetInstance().ClubId(); }

    // The season holding the seed's day, as the enrolments tab picks it.
    static QString CurrentSeasonSql() {
        return QStringLiteral("SELECT \"Id\" FROM \"Season\" WHERE \"SeasonStart\" <= ? AND \"SeasonEnd\" >= ? "
                              "ORDER BY \"SeasonStart\", \"Description\", \"Id\" LIMIT 1");
    }
    static qint64 CurrentSeason() { return Id(CurrentSeasonSql(), {TDateTime::FromDate(2026, 1, 5).Ms(), TDateTime::FromDate(2026, 1, 5).Ms()}); }

    struct TSchedule {
        QString Modality = QStringLiteral("Pilates");
        QString Color = {};       // empty: the colour of its initials
        int DayWkId = 2;          // Monday
        int StartHour = 18;
        int Minutes = 50;
        int Places = 10;
        int Enabled = 1;
        qint64 TrainerId = 0;     // 0: the demo trainer
    };
    // A weekly schedule of a test, in the demo club, in a season of the
    // school year 2025/26 (made once).
    static qint64 MakeSchedule(const TSchedule& aSchedule) {
        qint64 id = 0;
        RunOnServer([&](TVantorService& s) {
            using namespace ServerKit;
            TServerStore& st = s.Store();
            st.Begin();
            TObjectArena arena;
            const TDateTime now = st.Now();
            qint64 season = FirstKey(st, CurrentSeasonSql(), {TDateTime::FromDate(2026, 1, 5).Ms(), TDateTime::FromDate(2026, 1, 5).Ms()});
            if (!season) {
                auto* se = arena.Make<TSeason>();
                se->SetDescription(QStringLiteral("Época de teste"));
                se->SetSeasonStart(TDateTime::FromDate(2025, 9, 1));
                se->SetSeasonEnd(TDateTime::FromDate(2026, 7, 31));
                se->SetRecVersion(now);
                season = st.Save(se);
            }
            const qint64 club = TSysVarSettingsVantor::GetInstance().ClubId();
            qint64 studio = FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"Studio\" WHERE \"Description\" = 'Estúdio de teste'"));
            if (!studio) {
                auto* so = arena.Make<TStudio>();
                so->SetDescription(QStringLiteral("Estúdio de teste"));
                so->SetClubId(Ref<TClub>(arena, club));
                so->SetRecVersion(now);
                studio = st.Save(so);
            }
            qint64 modality = FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"ClassX\" WHERE \"Description\" = ?"), {aSchedule.Modality});
            if (!modality) {
                auto* x = arena.Make<TClassX>();
                x->SetDescription(aSchedule.Modality);
                x->SetIntensityId(1);
                x->SetIntroduction(QStringLiteral("Aula de teste"));
                if (!aSchedule.Color.isEmpty()) x->SetDisplayColor(aSchedule.Color);
                x->SetClassXTypeId(0);
                x->SetEnabled(1);
                x->SetRecVersion(now);
                modality = st.Save(x);
            }
            const qint64 trainer = aSchedule.TrainerId ? aSchedule.TrainerId
                                                       : FirstKey(st, QStringLiteral("SELECT t.\"Id\" FROM \"Trainer\" t JOIN \"Entity\" e ON "
                                                                                     "e.\"Id\" = t.\"Id\" WHERE e.\"Name\" = 'Bruno Treinador'"));
            auto* c = arena.Make<TSchClas>();
            c->SetDayWkId(aSchedule.DayWkId);
            c->SetClassStart(TDateTime::EncodeDateTime(2025, 9, 1, aSchedule.StartHour, 0));
            c->SetClassEnd(TDateTime::FromMs(TDateTime::EncodeDateTime(2025, 9, 1, aSchedule.StartHour, 0).Ms() + aSchedule.Minutes * 60000LL));
            c->SetAvailability(aSchedule.Places);
            c->SetEnabled(aSchedule.Enabled);
            c->SetRecVersion(now);
            c->SetTrainerId(Ref<TTrainer>(arena, trainer));
            c->SetStudioId(Ref<TStudio>(arena, studio));
            c->SetSeasonId(Ref<TSeason>(arena, season));
            c->SetClassXId(Ref<TClassX>(arena, modality));
            c->SetClubId(Ref<TClub>(arena, club));
            id = st.Save(c);
            st.Commit();
        });
        return id;
    }
};

}  // namespace ClassBookingsTest

#include "Grid.Model.h"
#include "Grid.View.h"

#include <QApplication>
#include <QMouseEvent>

namespace ClassBookingsTest {

// Clicks the link of a markup cell as the user does: the pointer goes
// across the cell until it is over the link.
inline bool ClickGridLink(TDataGrid& aGrid, int aSourceRow, const QString& aField) {
    TGridModel* model = aGrid.GridModel();
    if (!model) return false;
    const int column = model->ColumnOfField(model->FieldIndex(aField));
    aGrid.SelectSourceRow(aSourceRow);
    const QModelIndex index = aGrid.IndexOfSourceRow(aSourceRow, column);
    aGrid.scrollTo(index);
    const QRect cell = aGrid.visualRect(index);
    for (int x = cell.left(); x <= cell.right(); ++x) {
        const QPoint at(x, cell.center().y());
        if (aGrid.LinkAt(at).isEmpty()) continue;
        QMouseEvent press(QEvent::MouseButtonPress, at, aGrid.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, aGrid.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(aGrid.viewport(), &press);
        QApplication::sendEvent(aGrid.viewport(), &release);
        return true;
    }
    return false;
}

}  // namespace ClassBookingsTest
