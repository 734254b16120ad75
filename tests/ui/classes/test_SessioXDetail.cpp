// The PT session detail: the texts of its fields, the menu by state, the
// actions handed to the owner, and the remarks saved on the stand-in.

#include "ClassBookingsTestSupport.h"

#include "DB.Schema.h"
#include "Frame.SessioXCRUDV2.h"
#include "ViewModel.SessioXCRUDV2.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace ClassBookingsTest;

// ---------------------------------------------------------------- texts and menu

struct TSessioXCase {
    // Goes to SCOPED_TRACE, so a failure inside the loops names the row of the table it came from.
    const char* Name;
    // The tables use 0 for a session to be confirmed, 1 for one given and 2 for one cancelled. 7
    // is a value without a text and must give an empty description.
    qint64 Status;
    // This flag and the others below decide whether a linked object is made at all. When false,
    // the link is left unset, so the texts are also tested with missing links.
    bool Quota;
    bool Trainer;
    bool User;
    // TDateTime() means no date here: Make leaves the session's date unset when the milliseconds
    // are 0.
    TDateTime Done;
    bool Event;
};

// Builds a session with its links in memory, without a database. The arena makes every object, so
// a session may be used only while the TSessioXObjects that made it is alive.
struct TSessioXObjects {
    TObjectArena Arena;
    TSessioX* Make(const TSessioXCase& c) {
        auto* s = Arena.Make<TSessioX>();
        s->SetId(42);
        s->SetSessioXStatusId(c.Status);
        if (c.Done.Ms() != 0) s->SetDoneDate(c.Done);
        auto* member = Arena.Make<TMember>();
        member->SetCustomCod(QStringLiteral("S0007"));
        // The member is shown with code and shortened name: S0007 and Ana Maria Costa Reis become
        // "S0007 - Ana Reis", the first and the last name.
        member->SetName(QStringLiteral("Ana Maria Costa Reis"));
        auto* club = Arena.Make<TClub>();
        club->SetName(QStringLiteral("Clube Centro"));
        // Despite the Id in their names, these setters take the linked object itself. That is how
        // the texts reach the club's name through the member.
        member->SetClubId(club);
        s->SetMemberId(member);
        if (c.Quota) {
            auto* q = Arena.Make<TPerPay>();
            q->SetBeginDate(TDateTime::FromDate(2026, 1, 1));
            q->SetEndDate(TDateTime::FromDate(2026, 1, 31));
            q->SetPPStateId(int(TPPState::ppsPaid));
            auto* plan = Arena.Make<TPerProd>();
            plan->SetDescription(QStringLiteral("Pack 10 sessões PT"));
            q->SetPerProdId(plan);
            s->SetPerPayId(q);
        }
        if (c.Trainer) {
            auto* t = Arena.Make<TEntity>();
            t->SetName(QStringLiteral("Bruno Treinador"));
            s->SetEntityIdOw(t);
        }
        if (c.User) {
            auto* u = Arena.Make<TUserX>();
            u->SetUserName(QStringLiteral("bruno"));
            s->SetUserXId(u);
        }
        if (c.Event) {
            auto* e = Arena.Make<TEvent>();
            e->SetStartEvent(TDateTime::EncodeDateTime(2026, 1, 7, 18, 0));
            s->SetEventId(e);
        }
        return s;
    }
};

// The 9 seconds are there to prove the padding: the text must end in 10:05:09.
const TDateTime kSessioXDone = TDateTime::EncodeDateTime(2026, 1, 3, 10, 5, 9);

TEST(SessioXDetailTexts, FieldsFollowTheSessionAndItsLinks) {
    struct TRow {
        TSessioXCase Case;
        QString Status, Plan, PPState, Period, Trainer, Confirmation, Scheduling;
    };
    // The confirmation joins who and when with an @. A session with a date but no login shows
    // Kiosk in place of the user, a login without a date shows the user alone, and with neither
    // the text is empty.
    const TRow rows[] = {
        {{"given by a login", 1, true, true, true, kSessioXDone, true}, "Sessão Dada", "Pack 10 sessões PT", "Liquidada", "01-01-2026 a 31-01-2026",
         "Bruno Treinador", "bruno@03-01-2026 10:05:09", "07-01-2026"},
        {{"given at the kiosk", 1, true, true, false, kSessioXDone, false}, "Sessão Dada", "Pack 10 sessões PT", "Liquidada",
         "01-01-2026 a 31-01-2026", "Bruno Treinador", "Kiosk@03-01-2026 10:05:09", ""},
        {{"a login without a date", 0, true, true, true, TDateTime(), false}, "Por Confirmar", "Pack 10 sessões PT", "Liquidada",
         "01-01-2026 a 31-01-2026", "Bruno Treinador", "bruno", ""},
        {{"no quota, no trainer", 2, false, false, false, TDateTime(), false}, "Sessão Cancelada", "", "", "", "Sem professor", "", ""},
        {{"an unknown status", 7, false, true, false, TDateTime(), false}, "", "", "", "", "Bruno Treinador", "", ""},
    };
    for (const TRow& r : rows) {
        SCOPED_TRACE(r.Case.Name);
        // New objects for each row, so no link set for one case can be seen in the next.
        TSessioXObjects objects;
        const TSessioXTexts t = TViewModelSessioXCRUDV2::Describe(objects.Make(r.Case));
        EXPECT_EQ(t.Id, QStringLiteral("42"));
        EXPECT_EQ(t.SessioXStatusDesc, r.Status);
        EXPECT_EQ(t.PerProdDesc, r.Plan);
        EXPECT_EQ(t.PPStateDesc, r.PPState);
        EXPECT_EQ(t.PerPayPeriodDesc, r.Period);
        EXPECT_EQ(t.EntityOwDesc, r.Trainer);
        EXPECT_EQ(t.ConfirmationDesc, r.Confirmation);
        // The event is on 7 January at 18:00, but only its date is expected in the text.
        EXPECT_EQ(t.StarEventDesc, r.Scheduling);
        EXPECT_EQ(t.MemberDesc, QStringLiteral("S0007 - Ana Reis"));
        EXPECT_EQ(t.ClubDesc, QStringLiteral("Clube Centro"));
    }
}

TEST(SessioXDetailTexts, MenuEntriesAreThreeIndependentFacts) {
    struct TRow {
        TSessioXCase Case;
        QString Confirmation, Schedule, Cancellation;
        bool DoneDateButton;
    };
    // Confirmation follows the date of the session, scheduling follows the event and cancellation
    // follows status 2. The last row proves that they are independent: cancelled, yet with a date
    // and an event, it offers to remove all three.
    const TRow rows[] = {
        {{"open", 0, true, true, false, TDateTime(), false}, "Confirmar Sessão", "Agendar Sessão", "Cancelar Sessão", false},
        {{"cancelled", 2, true, true, false, TDateTime(), false}, "Confirmar Sessão", "Agendar Sessão", "Remover Cancelamento", false},
        {{"confirmed and scheduled", 1, true, true, true, kSessioXDone, true}, "Remover Confirmação", "Remover Agendamento", "Cancelar Sessão", true},
        {{"all three at once", 2, true, true, true, kSessioXDone, true}, "Remover Confirmação", "Remover Agendamento", "Remover Cancelamento", true},
    };
    for (const TRow& r : rows) {
        SCOPED_TRACE(r.Case.Name);
        TSessioXObjects objects;
        const TSessioXMenu m = TViewModelSessioXCRUDV2::MenuOf(objects.Make(r.Case));
        EXPECT_EQ(m.ConfirmationText(), r.Confirmation);
        EXPECT_EQ(m.ScheduleText(), r.Schedule);
        EXPECT_EQ(m.CancellationText(), r.Cancellation);
        EXPECT_EQ(m.ShowsDoneDateButton(), r.DoneDateButton);
    }
}

// ---------------------------------------------------------------- the panel on the stand-in

class SessioXDetail : public TBookingsStandIn {
protected:
    // The seed's history: sessions of one member in each state.
    static qint64 KioskSession() {
        // A date without a user marks a session confirmed at the kiosk. Ordering by id makes every
        // test take the same row.
        return Id(QStringLiteral("SELECT \"Id\" FROM \"SessioX\" WHERE \"DoneDate\" IS NOT NULL AND \"UserXId\" IS NULL ORDER BY \"Id\" LIMIT 1"));
    }
    static qint64 CancelledSession() {
        return Id(QStringLiteral("SELECT \"Id\" FROM \"SessioX\" WHERE \"SessioXStatusId\" = 2 ORDER BY \"Id\" LIMIT 1"));
    }
    // The name must be that of a line edit in the frame, as the result of the search is read
    // directly.
    static QString Field(TFrameSessioXCRUDV2& f, const char* aName) { return f.findChild<QLineEdit*>(QString::fromLatin1(aName))->text(); }

    struct TCalls {
        QList<QString> Log;
    };
    // Gives actions that do nothing but write their name and arguments to the log. Each lambda
    // holds its own share of the log, so it lives as long as either the test or the frame still
    // has the actions.
    static TSessioXActions Recording(std::shared_ptr<TCalls> aCalls) {
        TSessioXActions a;
        a.RemoveConfirmed = [aCalls](qint64 id) { aCalls->Log << QStringLiteral("RemoveConfirmed %1").arg(id); };
        a.ConfirmSession = [aCalls](qint64 id) { aCalls->Log << QStringLiteral("Confirm %1").arg(id); };
        a.RemoveCanceled = [aCalls](qint64 id) { aCalls->Log << QStringLiteral("RemoveCanceled %1").arg(id); };
        // A missing session is logged as 0, so it would show up as a wrong entry in the
        // comparison.
        a.ScheduleSession = [aCalls](TSessioX* s) { aCalls->Log << QStringLiteral("Schedule %1").arg(s ? s->Id() : 0); };
        a.ChangeTrainer = [aCalls] { aCalls->Log << QStringLiteral("ChangeTrainer"); };
        a.ChangeDoneDate = [aCalls](qint64 id, TDateTime d) {
            aCalls->Log << QStringLiteral("DoneDate %1 %2").arg(id).arg(d.Date().toString(Qt::ISODate));
        };
        return a;
    }
};

TEST_F(SessioXDetail, ShowsTheSessionAndHandsItsActionsToTheOwner) {
    const qint64 kiosk = KioskSession();
    ASSERT_GT(kiosk, 0);
    TFrameSessioXCRUDV2 frame(nullptr);
    frame.resize(700, 600);
    frame.show();
    auto calls = std::make_shared<TCalls>();
    frame.InitFrame(Recording(calls));
    // The actions are set, but no session is loaded yet, so there is no id they could be called
    // with.
    EXPECT_FALSE(frame.btnOptions->isEnabled()) << "no action before a session is shown";
    frame.RefreshFrame(kiosk);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(frame.SessioXID(), kiosk);
    EXPECT_EQ(Field(frame, "edtId"), QString::number(kiosk));
    EXPECT_EQ(Field(frame, "edtSessioXStatusDesc"), QStringLiteral("Sessão Dada"));
    EXPECT_EQ(Field(frame, "edtConfirmationDesc"), QStringLiteral("Kiosk@03-01-2026 10:05:00"));
    EXPECT_EQ(Field(frame, "edtEntityOwDesc"), QStringLiteral("Bruno Treinador"));
    EXPECT_FALSE(Field(frame, "edtPerPayPeriodDesc").isEmpty());
    EXPECT_FALSE(frame.btnEditDoneDate->isHidden());
    ASSERT_TRUE(frame.btnOptions->isEnabled());

    // Each choice closes the menu, which is why it is opened again before every entry below.
    frame.btnOptions->click();
    EXPECT_TRUE(frame.IsMenuOpen());
    EXPECT_EQ(frame.lbiConfirmation->text(), QStringLiteral("Remover Confirmação"));
    frame.lbiConfirmation->click();
    EXPECT_FALSE(frame.IsMenuOpen());
    frame.btnOptions->click();
    frame.lbiSchedule->click();  // no event: the session object goes to the owner
    frame.btnOptions->click();
    frame.lbiCancellation->click();  // not given: skipped
    frame.btnOptions->click();
    frame.lbiChangeTrainer->click();
    // Four entries were clicked but three are logged. Recording sets no action for cancelling a
    // session, and an unset action must be passed over without a call, while the menu closes all
    // the same.
    EXPECT_EQ(calls->Log, (QList<QString>{QStringLiteral("RemoveConfirmed %1").arg(kiosk), QStringLiteral("Schedule %1").arg(kiosk),
                                          QStringLiteral("ChangeTrainer")}));
    EXPECT_FALSE(frame.IsMenuOpen());

    // The confirmation date: today, handed over with the id.
    TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); });
    // The clock is set before this click because the date box takes today's date when the layer
    // opens.
    frame.btnEditDoneDate->click();
    ASSERT_TRUE(frame.lytDoneDate->isVisible());
    EXPECT_EQ(frame.dteDoneDate->date(), QDate(2026, 1, 5));
    frame.btnSaveDoneDate->click();
    EXPECT_FALSE(frame.lytDoneDate->isVisible());
    EXPECT_EQ(calls->Log.last(), QStringLiteral("DoneDate %1 2026-01-05").arg(kiosk));

    // Id 0 loads nothing and keeps what is shown.
    frame.RefreshFrame(0);
    ASSERT_TRUE(WaitForTasks());
    // The kiosk session must still be shown with its id and texts: a request for id 0 neither
    // clears the fields nor replaces the current session.
    EXPECT_EQ(frame.SessioXID(), kiosk);
    EXPECT_EQ(Field(frame, "edtSessioXStatusDesc"), QStringLiteral("Sessão Dada"));
}

// The member's club and the quota's plan lie two links from the session:
// the stand-in's read brings them, and a session without quota has no plan.
TEST_F(SessioXDetail, TheClubAndThePlanComeWithTheSession) {
    const QString clubOf = QStringLiteral("SELECT c.\"Name\" FROM \"SessioX\" s JOIN \"Entity\" e ON e.\"Id\" = s.\"MemberId\" "
                                          "JOIN \"Club\" c ON c.\"Id\" = e.\"ClubId\" WHERE s.\"Id\" = ?");
    const QString planOf = QStringLiteral("SELECT p.\"Description\" FROM \"SessioX\" s JOIN \"PerPay\" q ON q.\"Id\" = s.\"PerPayId\" "
                                          "JOIN \"Product\" p ON p.\"Id\" = q.\"PerProdId\" WHERE s.\"Id\" = ?");
    // One session with a plan and one without a quota are looked up, so the loop below covers both
    // a complete chain of links and one broken at its first step.
    const qint64 withPlan = Id(QStringLiteral("SELECT min(s.\"Id\") FROM \"SessioX\" s JOIN \"PerPay\" q ON q.\"Id\" = s.\"PerPayId\" "
                                              "WHERE q.\"PerProdId\" IS NOT NULL"));
    const qint64 withoutQuota = Id(QStringLiteral("SELECT min(\"Id\") FROM \"SessioX\" WHERE \"PerPayId\" IS NULL"));
    ASSERT_GT(withPlan, 0);
    ASSERT_GT(withoutQuota, 0);
    for (const qint64 session : {withPlan, withoutQuota}) {
        SCOPED_TRACE(session);
        TFrameSessioXCRUDV2 frame(nullptr);
        frame.show();
        frame.InitFrame({});
        frame.RefreshFrame(session);
        ASSERT_TRUE(WaitForTasks());
        const QString club = Scalar(clubOf, {session}).toString();
        // Without this check, a club missing on both sides would compare as two empty texts and
        // pass.
        ASSERT_FALSE(club.isEmpty());
        EXPECT_EQ(Field(frame, "edtClubDesc"), club);
        // For the session without quota the query returns no row, which reads as an empty text,
        // and the field must be empty too.
        EXPECT_EQ(Field(frame, "edtPerProdDesc"), Scalar(planOf, {session}).toString());
    }
    // Makes sure the session chosen for its plan really has a description, so that the comparison
    // in the loop was not between two empty texts.
    EXPECT_FALSE(Scalar(planOf, {withPlan}).toString().isEmpty());
}

TEST_F(SessioXDetail, ACancelledSessionOffersToRemoveTheCancellation) {
    TFrameSessioXCRUDV2 frame(nullptr);
    frame.show();
    auto calls = std::make_shared<TCalls>();
    frame.InitFrame(Recording(calls));
    const qint64 cancelled = CancelledSession();
    frame.RefreshFrame(cancelled);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Field(frame, "edtSessioXStatusDesc"), QStringLiteral("Sessão Cancelada"));
    // This session was never confirmed, so there is no confirmation date to edit.
    EXPECT_TRUE(frame.btnEditDoneDate->isHidden());
    frame.btnOptions->click();
    EXPECT_EQ(frame.lbiCancellation->text(), QStringLiteral("Remover Cancelamento"));
    frame.lbiCancellation->click();
    frame.btnOptions->click();
    // The recorded actions change nothing in the database. The session is still cancelled and
    // unconfirmed at this second click, so the entry still means confirming.
    frame.lbiConfirmation->click();
    EXPECT_EQ(calls->Log, (QList<QString>{QStringLiteral("RemoveCanceled %1").arg(cancelled), QStringLiteral("Confirm %1").arg(cancelled)}));
}

TEST_F(SessioXDetail, RemarksAreSavedAsTypedPercentIncluded) {
    const qint64 kiosk = KioskSession();
    TFrameSessioXCRUDV2 frame(nullptr);
    frame.resize(700, 600);
    frame.show();
    frame.InitFrame({});
    frame.RefreshFrame(kiosk);
    ASSERT_TRUE(WaitForTasks());
    frame.btnOptions->click();
    frame.lbiRemarks->click();
    ASSERT_TRUE(frame.lytRemarks->isVisible());
    EXPECT_FALSE(frame.btnSaveRemarks->isEnabled());
    // The field is emptied first so that the text saved is exactly what is typed next, whatever
    // remark the session had.
    frame.edtNewRemarks->clear();
    // Percent, ampersand, less-than and hash have a meaning of their own in format strings, markup
    // or addresses. They have to reach the row and come back unchanged.
    QTest::keyClicks(frame.edtNewRemarks, QStringLiteral("100% feito & 5 < 6 #1"));
    EXPECT_TRUE(frame.btnSaveRemarks->isEnabled());
    EXPECT_TRUE(frame.HasUserChanges());
    frame.btnSaveRemarks->click();
    ASSERT_TRUE(WaitForTasks());
    // Two waits for two steps: the first covers the save, the second the load that follows it and
    // brings the new remark into the field.
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(frame.lytRemarks->isVisible());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Remarks\" FROM \"SessioX\" WHERE \"Id\" = ?"), {kiosk}).toString(),
              QStringLiteral("100% feito & 5 < 6 #1"));
    EXPECT_EQ(Field(frame, "edtRemarks"), QStringLiteral("100% feito & 5 < 6 #1"));
    EXPECT_FALSE(frame.HasUserChanges()) << "a load clears the user's changes";

    // No more than 60 characters can be typed.
    frame.btnOptions->click();
    frame.lbiRemarks->click();
    frame.edtNewRemarks->clear();
    // 70 characters are typed as key strokes and 60 remain; the other 10 are dropped as they come.
    QTest::keyClicks(frame.edtNewRemarks, QString(70, QLatin1Char('x')));
    EXPECT_EQ(frame.edtNewRemarks->text().size(), 60);
}

TEST_F(SessioXDetail, ARefusedRemarkKeepsTheLayerOpenWithTheServersWords) {
    const qint64 kiosk = KioskSession();
    TFrameSessioXCRUDV2 frame(nullptr);
    frame.resize(700, 600);
    frame.show();
    frame.InitFrame({});
    frame.RefreshFrame(kiosk);
    ASSERT_TRUE(WaitForTasks());
    frame.btnOptions->click();
    frame.lbiRemarks->click();
    QTest::keyClicks(frame.edtNewRemarks, QStringLiteral("x"));
    // The login may no longer edit sessions: the stand-in refuses.
    Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '#2011;' WHERE \"UserEmail\" = ?"), {Login()});
    frame.btnSaveRemarks->click();
    ASSERT_TRUE(WaitForTasks());
    // The permission is given back before the checks, so that a failed expectation does not leave
    // the login restricted.
    Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = NULL WHERE \"UserEmail\" = ?"), {Login()});
    EXPECT_TRUE(frame.lytRemarks->isVisible());
    // The button stays enabled so that the same text can be sent again without retyping it.
    EXPECT_TRUE(frame.btnSaveRemarks->isEnabled());
    EXPECT_FALSE(PopupText(frame, TPopup::Info).isEmpty());
}

TEST_F(SessioXDetail, WithoutPermission2011NeitherRemarksNorDateOpen) {
    TFrameSessioXCRUDV2 frame(nullptr);
    frame.resize(700, 600);
    frame.show();
    frame.InitFrame({});
    frame.RefreshFrame(KioskSession());
    ASSERT_TRUE(WaitForTasks());
    // Here the permission is taken away in the program itself, after the session has loaded. Both
    // refusals below are checked without a wait, as they come before any request.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#2011;"));
    frame.btnOptions->click();
    frame.lbiRemarks->click();
    EXPECT_FALSE(frame.lytRemarks->isVisible());
    EXPECT_EQ(PopupText(frame, TPopup::Info), QStringLiteral("Utilizador sem permissões para esta operação."));
    // The first message is closed before the second click. Left open, it would satisfy the last
    // check even if the date button said nothing.
    frame.AutoHideDialog();
    frame.btnEditDoneDate->click();
    EXPECT_FALSE(frame.lytDoneDate->isVisible());
    EXPECT_EQ(PopupText(frame, TPopup::Info), QStringLiteral("Utilizador sem permissões para esta operação."));
}

}  // namespace
