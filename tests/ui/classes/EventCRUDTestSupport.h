#pragma once
// The appointment editor against the stand-in: the demo club in the
// settings, templates of the events the agenda opens, stored appointments
// and sessions made for one test, and the texts of the editor's popups.

#include "DB.Schema.h"
#include "Frame.h"

#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Frame.Event.CRUDV2.h"
#include "Frame.MyDialog.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace EventCRUDTest {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;
using TPopup = TfrFrame::TBasePopup;

// The agenda's member search answers with member S00003 ("Cliente Dois")
// (kept in aArena while the editor holds it), then the editor's session
// search is opened; whether its jobs came back.
inline bool SearchSessionsOf(TObjectArena& aArena, TFrameEventCRUDV2& aEditor, qint64 aMember) {
    // Only the key comes from the caller; the name and code below are fixed, so aMember should be
    // the key of member S00003.
    auto* m = aArena.Make<TMemberView>();
    m->SetId(aMember);
    m->SetName(QStringLiteral("Cliente Dois"));
    m->SetCustomCod(QStringLiteral("S00003"));
    // The member must be on the event before the click, because the search that the click opens is
    // for that member.
    aEditor.SetEntityRBOnEvent(m);
    aEditor.sebSearchSessioX2->click();
    return WaitForTasks();
}

inline QString InfoText(const TfrFrame& aFrame) {
    // The dialog is asked for its text only while the popup is open; a closed one gives an empty
    // string, which a test can compare directly.
    return aFrame.IsPopupOpen(TPopup::Info) ? aFrame.Dialog(TPopup::Info)->MessageInfo() : QString();
}
inline QString ErrorText(const TfrFrame& aFrame) {
    return aFrame.IsPopupOpen(TPopup::Error) ? aFrame.Dialog(TPopup::Error)->MessageInfo() : QString();
}

// A template or an existing event as the agenda hands it over.
class TEventTemplate {
    TObjectArena FArena;  // first: the record below lives in it

public:
    // Points into FArena and is not owned separately. Taking it from a temporary builder leaves it
    // dangling once that statement ends.
    TEventView* Event;
    // Key 0 stands for a template not yet stored; another key stands for an existing event.
    explicit TEventTemplate(qint64 aId = 0) : Event(FArena.Make<TEventView>()) { Event->SetId(aId); }
    // Like the other setters, it fills one reference of the event and returns the builder for
    // chaining; a second call replaces the first. The type's key and its category are separate
    // numbers, and the title is made from the category: 3 gives "Categoria 3".
    TEventTemplate& Category(qint64 aTypeId, int aCategory, const QString& aColor = QStringLiteral("#FF4350AF")) {
        auto* tp = FArena.Make<TEventTpView>();
        tp->SetId(aTypeId);
        tp->SetTitle(QStringLiteral("Categoria %1").arg(aCategory));
        tp->SetEventCategoryId(aCategory);
        tp->SetEventColor(aColor);
        Event->SetEventTpId(tp);
        return *this;
    }
    TEventTemplate& Period(TDateTime aStart, TDateTime aEnd) {
        Event->SetStartEvent(aStart);
        Event->SetEndEvent(aEnd);
        // Uses the times of day only, so a repeating event gets the length of one occurrence: 5
        // January 10:00 to 30 January 11:00 gives 60 minutes. The end's time of day must therefore
        // be later than the start's.
        Event->SetDuration(int((aEnd.TimePart().Ms() - aStart.TimePart().Ms()) / 60000));
        return *this;
    }
    TEventTemplate& Owner(qint64 aId, int aType, const QString& aName) {
        auto* o = FArena.Make<TEntityView>();
        o->SetId(aId);
        o->SetName(aName);
        o->SetEntityTypeId(aType);
        Event->SetEntityIdOw(o);
        return *this;
    }
    TEventTemplate& Member(qint64 aId, const QString& aName, const QString& aCode) {
        auto* m = FArena.Make<TMemberView>();
        m->SetId(aId);
        m->SetName(aName);
        m->SetCustomCod(aCode);
        // Member and Prospect fill the same reference, so whichever is called last wins.
        Event->SetEntityIdRB(m);
        return *this;
    }
    TEventTemplate& Prospect(qint64 aId, const QString& aName) {
        auto* p = FArena.Make<TProspecView>();
        p->SetId(aId);
        p->SetName(aName);
        // The entity type is set here for a prospect, while Member leaves it unset.
        p->SetEntityTypeId(2);
        Event->SetEntityIdRB(p);
        return *this;
    }
    TEventTemplate& Studio(qint64 aId, const QString& aName) {
        auto* s = FArena.Make<TStudioView>();
        s->SetId(aId);
        s->SetDescription(aName);
        Event->SetStudioId(s);
        return *this;
    }
    TEventTemplate& Session(qint64 aId, int aMinutes) {
        auto* s = FArena.Make<TSessioXViewAur>();
        s->SetId(aId);
        s->SetSessionTime(aMinutes);
        Event->SetSessioXId(s);
        return *this;
    }
    TEventTemplate& Club(qint64 aId, const QString& aName) {
        auto* c = FArena.Make<TClubView>();
        c->SetId(aId);
        c->SetName(aName);
        Event->SetClubId(c);
        return *this;
    }
};

class TEventStandIn : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FRows = std::make_unique<DCTest::TDemoRows>();
        // A fatal failure in SetUp keeps the test body from running, so tests can use the club
        // without checking it.
        ASSERT_NE(FRows->Club(), nullptr);
        auto& settings = TSysVarSettingsVantor::GetInstance();
        settings.SetClubId(int(FRows->Club()->Id()));
        settings.SetClubName(FRows->Club()->Name());
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
    }
    void TearDown() override {
        // Waits first, so that no job is still running when the demo rows go and the base fixture
        // closes down.
        ASSERT_TRUE(WaitForTasks());
        // Puts back the value SetUp gives, so a test's own denied roles don't reach the next one.
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        FRows.reset();
        TStandInFixture::TearDown();
    }
    // An answer that is null or not a number comes out as 0, by QVariant's conversion.
    static qint64 IdOf(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toLongLong(); }
    static qint64 Trainer() { return IdOf(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = 'Bruno Treinador'")); }
    static qint64 MemberByCode(const char* aCode) {
        return IdOf(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {QString::fromLatin1(aCode)});
    }
    // Reads the demo rows, so it is usable only between SetUp and TearDown.
    qint64 ClubId() const { return FRows->Club()->Id(); }
    QString ClubName() const { return FRows->Club()->Name(); }
    // An event type of a category, stored for the test.
    static qint64 StoredEventTp(int aCategory, const QString& aTitle) {
        // Filled inside the lambda through the reference capture; the return relies on RunOnServer
        // having finished by then.
        qint64 id = 0;
        RunOnServer([&](TVantorService& s) {
            TObjectArena arena;
            auto* tp = arena.Make<TEventTp>();
            tp->SetTitle(aTitle);
            tp->SetEventColor(QStringLiteral("#FF4350AF"));
            tp->SetEventCategoryId(aCategory);
            tp->SetEnabled(1);
            id = s.Store().Save(tp);
        });
        return id;
    }
    // A stored appointment of the demo club; a repeating one runs up to aLastDay.
    qint64 StoredEvent(TDateTime aStart, int aFrequency, TDateTime aLastDay, qint64 aEventTp = 0, qint64 aSession = 0,
                       qint64 aMember = 0) {
        qint64 id = 0;
        const qint64 club = ClubId();
        RunOnServer([&](TVantorService& s) {
            TObjectArena arena;
            auto* e = arena.Make<TEvent>();
            e->SetTitle(QStringLiteral("Teste"));
            e->SetStartEvent(aStart);
            // The end joins the last day's date to the time one hour after the start. From 5
            // January 10:00 with last day 30 January it is 30 January 11:00, while the duration
            // stays 60, the length of one occurrence. For a single appointment, pass its own day.
            e->SetEndEvent(aLastDay.DatePart().AddMs(aStart.AddHours(1).MsOfDay()));
            e->SetDuration(60);
            e->SetEventFrequencyId(aFrequency);
            e->SetEventVersion(1);
            // An object with only its key set is enough to refer to a row that already exists.
            auto* c = arena.Make<TClub>();
            c->SetId(club);
            e->SetClubId(c);
            // Key 0 leaves the reference unset, as it does for the session and member below.
            if (aEventTp) {
                auto* tp = arena.Make<TEventTp>();
                tp->SetId(aEventTp);
                e->SetEventTpId(tp);
            }
            if (aSession) {
                auto* x = arena.Make<TSessioX>();
                x->SetId(aSession);
                e->SetSessioXId(x);
            }
            if (aMember) {
                auto* m = arena.Make<TMember>();
                m->SetId(aMember);
                e->SetMemberId(m);
            }
            id = s.Store().Save(e);
        });
        return id;
    }
    // Stores a 50 minute session of the member, created at the server's current time. A trainer
    // key of 0 leaves it without an owner.
    static qint64 StoredSession(qint64 aMember, qint64 aTrainer, int aStatus = 0) {
        qint64 id = 0;
        RunOnServer([&](TVantorService& s) {
            TObjectArena arena;
            auto* x = arena.Make<TSessioX>();
            x->SetCreated(s.Store().Now());
            x->SetSessionTime(50);
            x->SetSessioXStatusId(aStatus);
            auto* m = arena.Make<TMember>();
            m->SetId(aMember);
            x->SetMemberId(m);
            if (aTrainer) {
                auto* t = arena.Make<TEntity>();
                t->SetId(aTrainer);
                x->SetEntityIdOw(t);
            }
            id = s.Store().Save(x);
        });
        return id;
    }

    // Held by pointer so that it is made after the base SetUp and released before the base
    // TearDown.
    std::unique_ptr<DCTest::TDemoRows> FRows;
};

}  // namespace EventCRUDTest
