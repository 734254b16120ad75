// The member editor's remaining tabs and the two member screens: associated
// staff, status history, identification cards with the card read through a
// fake Doorwell, customer code, health number, activity, quick view and the
// birthday list; offscreen and against the stand-in server.

#include "TestPaths.h"
#include "DataClientStandIn.h"
#include "MembersTestUtil.h"

#include "DB.Client.Member.h"
#include "DB.Client.MbrStat.h"
#include "DB.Schema.Views.h"
#include "Frame.BirthdayMember.h"
#include "Frame.Custom.h"
#include "Frame.EntDocHealthSystem.h"
#include "Frame.Ident.h"
#include "Frame.MbrStat.h"
#include "Frame.MbrStatList.h"
#include "Frame.Member.DashboardV2.h"
#include "Frame.MemberAssocEntities.h"
#include "Frame.MemberDetail.h"
#include "Frame.SmallSearchForPopup.h"
#include "Frame.TimeLine.h"
#include "Ui.AnchoredPopup.h"
#include "Sys.Response.Test.h"
#include "Sys.VarSettingsVantor.h"
#include "Enum.Translator.h"
#include "MbrStatDecor.h"
#include "Members.Widgets.h"
#include "ViewModel.MbrStat.h"
#include "ViewModel.BirthdayMember.h"
#include "ViewModel.Ident.h"
#include "ViewModel.MemberAssocEntities.h"
#include "ViewModel.MemberDashBoardV2.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <QHBoxLayout>

#include <gtest/gtest.h>

using MembersTest::TObserverSpy;
using MembersTest::WaitForTasks;
using MembersTest::WaitUntil;

namespace {

// The fake Doorwell as a test sets it up; its environment is cleared after.
struct TFakeReader {
    // Declared as a member, so the destructor body runs before the folder is deleted: the reader
    // has let go of the path by the time the directory and what is left in it disappear.
    QTemporaryDir Folder;
    // The reader's program and folder are static settings, while the fake's behaviour travels in
    // the environment, which a started process inherits. An instance must therefore exist before
    // the read starts and live until it has ended.
    TFakeReader(const QByteArray& aNumber, int aExit, int aSleepMs) {
        TCardReader::SetProgram(QStringLiteral(VANTOR_FAKE_DOORWELL));
        TCardReader::SetExchangeFolder(Folder.path());
        qputenv("FAKE_DOORWELL_NUMBER", aNumber);
        qputenv("FAKE_DOORWELL_EXIT", QByteArray::number(aExit));
        qputenv("FAKE_DOORWELL_SLEEP_MS", QByteArray::number(aSleepMs));
        // The record goes into the same temporary folder, under a name of its own, and Started()
        // looks for it there. Each instance has a fresh folder, so a record from an earlier read
        // cannot be mistaken for this one.
        qputenv("FAKE_DOORWELL_RECORD", QDir(Folder.path()).filePath(QStringLiteral("args.txt")).toLocal8Bit());
    }
    // These settings belong to the whole test process, so whatever stayed set would reach the next
    // test. The time-out is put back too, to two minutes, although the constructor does not touch
    // it.
    ~TFakeReader() {
        for (const char* v : {"FAKE_DOORWELL_NUMBER", "FAKE_DOORWELL_EXIT", "FAKE_DOORWELL_SLEEP_MS", "FAKE_DOORWELL_RECORD"}) qunsetenv(v);
        TCardReader::SetProgram(QString());
        TCardReader::SetExchangeFolder(QString());
        TCardReader::SetTimeoutMs(120000);
    }
    // Counts just the exchange files by their name prefix; args.txt lies in the same folder and
    // must not count as a leftover.
    QStringList FilesLeft() const { return QDir(Folder.path()).entryList({QStringLiteral("cardnumber*")}, QDir::Files); }
    bool Started() const { return QFile::exists(QDir(Folder.path()).filePath(QStringLiteral("args.txt"))); }
};

// Holds the fingerprint setting for one scope. The destructor sets it to false and does not bring
// back the earlier value, so an inner instance would switch off an outer one that was on.
struct TFingerprint {
    explicit TFingerprint(bool aOn) { TSysVarSettingsVantor::GetInstance().SetCheckFingerprint(aOn); }
    ~TFingerprint() { TSysVarSettingsVantor::GetInstance().SetCheckFingerprint(false); }
};

// Builds one history row whose objects all come from the arena, so the arena must outlive each use
// of the row. A null reason or user leaves that link unset, which is how the tests reach the texts
// for missing data. The fixed 4 March 2025, 10:15 is what the expected "04-03-2025  10:15" prints.
TMbrStat* StatusRow(TObjectArena& a, int aStatus, const char* aReason, const char* aUser) {
    auto* r = a.Make<TMbrStat>();
    r->SetMemberStatusId(aStatus);
    r->SetStartStatus(TDateTime::FromDate(2025, 3, 4));
    r->SetCreated(TDateTime::EncodeDateTime(2025, 3, 4, 10, 15));
    if (aReason) {
        auto* s = a.Make<TStatusR>();
        s->SetTitle(QString::fromUtf8(aReason));
        r->SetStatusRId(s);
    }
    if (aUser) {
        auto* u = a.Make<TUserX>();
        u->SetUserName(QString::fromUtf8(aUser));
        r->SetUserXId(u);
    }
    return r;
}

}  // namespace

// --- associated staff --------------------------------------------------------

TEST(MemberAssocEntities, NoLinksShowDotsAndTheEmptyRowClearsALink) {
    // The frame writes straight into the member it was refreshed with, so the checks below read
    // both the button's text and the member's own link.
    TFrameMemberAssocEntities frame;
    TObserverSpy spy;
    frame.InitFrame(&spy);
    TMember member;
    frame.RefreshFrame(&member);
    for (auto k : {TFrameMemberAssocEntities::skSaleMan, TFrameMemberAssocEntities::skTrainer, TFrameMemberAssocEntities::skNutrio})
        EXPECT_EQ(frame.Button(k)->text(), QStringLiteral("..."));
    EXPECT_EQ(frame.ViewModel()->GetTrainerId(), 0);

    // No button was clicked and no kind is passed: the type of the picked object is what leads it
    // to the trainer link and not to one of the other two.
    TTrainerView trainer;
    trainer.SetId(12);
    trainer.SetName(QStringLiteral("Bruno Treinador"));
    TSearchedObject pick{&trainer, nullptr};
    frame.SearchObject(pick);
    EXPECT_EQ(frame.Button(TFrameMemberAssocEntities::skTrainer)->text(), QStringLiteral("Bruno Treinador"));
    ASSERT_NE(member.TrainerId(), nullptr);
    EXPECT_EQ(member.TrainerId()->Id(), 12);

    // The earlier pick may already have told the observer, so the count is taken here to measure
    // the clearing alone.
    const int before = spy.Modified();
    TTrainerView empty;
    // A row with this id stands for "nobody". Picking it must leave the member's link null, not a
    // trainer object carrying the id.
    empty.SetId(TViewModelMemberAssocEntities::NoneId);
    TSearchedObject clear{&empty, nullptr};
    frame.SearchObject(clear);
    EXPECT_EQ(member.TrainerId(), nullptr);
    EXPECT_EQ(frame.Button(TFrameMemberAssocEntities::skTrainer)->text(), QStringLiteral("..."));
    EXPECT_GT(spy.Modified(), before);

    // Without a member nothing changes and no row is preselected.
    TViewModelMemberAssocEntities vm;
    vm.SetTrainer(&trainer);
    EXPECT_EQ(vm.GetTrainerId(), TViewModelMemberAssocEntities::NoneId);
}

// --- status history -------------------------------------------------------------

TEST(MbrStatList, ColoursLinesAndTexts) {
    // The list refers to rows made in the arena; declared first, the arena is destroyed last.
    TObjectArena a;
    TDBList<TMbrStat> rows;
    // The markup in the reason is there on purpose: it has to come out escaped, or a title typed
    // by a user would format the entry. The three rows cover state 1 (active colour), 3 (other
    // colour) and 4 (cancelled colour).
    rows.Add(StatusRow(a, 1, "Recomendação <b>amigo</b>", "gestor"));
    rows.Add(StatusRow(a, 3, nullptr, nullptr));
    rows.Add(StatusRow(a, 4, nullptr, "ana"));
    TFrameMbrStatList frame;
    frame.RefreshFrame(&rows);
    const QList<TFrameTimeLine*> entries = frame.Entries();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0]->DotColor().rgba(), TFrameMbrStatList::ActiveColor);
    EXPECT_EQ(entries[1]->DotColor().rgba(), TFrameMbrStatList::OtherColor);
    EXPECT_EQ(entries[2]->DotColor().rgba(), TFrameMbrStatList::CancelledColor);
    // The line links an entry to what follows. The middle entry has it; the last one, cancelled,
    // closes the history and has none.
    EXPECT_TRUE(entries[1]->IsLineShown());
    EXPECT_FALSE(entries[2]->IsLineShown());  // a history that ends cancelled
    const QString first = TFrameMbrStatList::EntryHtml(*static_cast<TMbrStat*>(rows.RawItems()[0]));
    EXPECT_TRUE(first.contains(QStringLiteral("Recomendação &lt;b&gt;amigo&lt;/b&gt;")));
    EXPECT_TRUE(first.contains(QStringLiteral("gestor@04-03-2025  10:15")));
    // This row has neither user nor reason: dots take the place of the user name before the "@",
    // and the date still follows.
    EXPECT_TRUE(TFrameMbrStatList::EntryHtml(*static_cast<TMbrStat*>(rows.RawItems()[1])).contains(QStringLiteral("...@04-03-2025")));

    // A single cancelled row keeps its line; no list, no entries.
    TDBList<TMbrStat> one;
    one.Add(StatusRow(a, 4, nullptr, nullptr));
    frame.RefreshFrame(&one);
    ASSERT_EQ(frame.Entries().size(), 1);
    EXPECT_TRUE(frame.Entries()[0]->IsLineShown());
    // A null list is valid input and must also remove the entry left by the refresh before it.
    frame.RefreshFrame(nullptr);
    EXPECT_TRUE(frame.Entries().isEmpty());
}

// The lead source can arrive in two forms, an entry with id and caption or a reason object picked
// in the search. Either one must replace both the id and the button's text, as the change from 7
// to 3 shows; 0 means none chosen.
TEST(MbrStatPanel, TheLeadSourceStartsEmptyAndTakesAReasonOrAnEntry) {
    TFrameMbrStat panel;
    EXPECT_EQ(panel.GetStatusRId(), 0);
    EXPECT_EQ(panel.deDate()->date(), TDateTime::Today().Date());
    const TEnumForBinding entry(7, QStringLiteral("Redes sociais"));
    panel.SetStatusRId(&entry);
    EXPECT_EQ(panel.GetStatusRId(), 7);
    EXPECT_EQ(panel.ffrmSmallSearchStatusR()->btnObjctId()->text(), QStringLiteral("Redes sociais"));
    TStatusR reason;
    reason.SetId(3);
    reason.SetTitle(QStringLiteral("Passagem na rua"));
    TSearchedObject pick{&reason, nullptr};
    panel.SearchObject(pick);
    EXPECT_EQ(panel.GetStatusRId(), 3);
    EXPECT_EQ(panel.ffrmSmallSearchStatusR()->btnObjctId()->text(), QStringLiteral("Passagem na rua"));
    // An object of another type must be ignored and must not clear the choice, so the id stays 3.
    TMember other;
    TSearchedObject wrong{&other, nullptr};
    panel.SearchObject(wrong);
    EXPECT_EQ(panel.GetStatusRId(), 3);
    panel.ViewModel()->ResetStatusR();
    EXPECT_EQ(panel.GetStatusRId(), 0);
}

// --- identification cards ------------------------------------------------------

TEST(CardReader, OnlyAFinishedSuccessfulReadGivesANumber) {
    // One row per way a read can end. Number, Exit and SleepMs steer the fake program, TimeoutMs
    // is what the reader is given, and the last two are the result it must report.
    struct TCase {
        const char* Number;
        int Exit;
        int SleepMs;
        int TimeoutMs;
        TCardReadResult::TOutcome Outcome;
        const char* Message;
    };
    const TCase cases[] = {
        {"0012345678", 0, 0, 20000, TCardReadResult::TOutcome::Read, ""},
        {"0012345678", 2, 0, 20000, TCardReadResult::TOutcome::Failed, "Leitor sem ligação."},
        {"", 0, 0, 20000, TCardReadResult::TOutcome::Failed, "O leitor de cartões não devolveu nenhum cartão."},
        {"0012345678", 0, 30000, 500, TCardReadResult::TOutcome::TimedOut, "O leitor de cartões não respondeu a tempo."},
    };
    for (const TCase& c : cases) {
        // Made anew in each turn, so every case has its own folder and no environment from the
        // case before.
        TFakeReader fake(c.Number, c.Exit, c.SleepMs);
        QElapsedTimer clock;
        clock.start();
        // Called directly with its time-out, without a frame, so the call returns only when the
        // outcome is settled.
        const TCardReadResult r = TCardReader::Read(TCardReader::Program(), fake.Folder.path(), c.TimeoutMs, nullptr);
        EXPECT_EQ(r.Outcome, c.Outcome) << c.Exit;
        EXPECT_EQ(r.Message, QString::fromUtf8(c.Message));
        // The second case has a valid number but exit code 2: the number must be dropped, because
        // a card from a failed read must not reach a member.
        EXPECT_EQ(r.CardNumber, r.Outcome == TCardReadResult::TOutcome::Read ? QStringLiteral("0012345678") : QString());
        // The bound lies between the 500 ms time-out and the fake's 30000 ms sleep, so the last
        // case passes only if the reader does not wait for the program to finish by itself.
        EXPECT_LT(clock.elapsed(), 15000);  // a hanging reader is ended at the time-out
        // The exchange file must be gone after every outcome, failure and time-out included; a
        // number left behind could be taken for the next card.
        EXPECT_TRUE(fake.FilesLeft().isEmpty()) << fake.FilesLeft().join(QLatin1Char(',')).toStdString();
    }
    // A program that is not there.
    const TCardReadResult missing = TCardReader::Read(QStringLiteral("/nonexistent/Doorwell"), QDir::tempPath(), 1000, nullptr);
    // A program that cannot start is a failure with a message, not a time-out.
    EXPECT_EQ(missing.Outcome, TCardReadResult::TOutcome::Failed);
    EXPECT_FALSE(missing.Message.isEmpty());
}

// With the fingerprint off, the number is typed by hand. The fake is set up only to prove that it
// is not started.
TEST(IdentFrame, WithoutFingerprintNoProgramAndTheCloseButtonDropsANewCard) {
    TFakeReader fake("999", 0, 0);
    TFingerprint off(false);
    TObserverSpy spy;
    TFrameIdent frame(nullptr, &spy, true);
    frame.resize(600, 500);
    frame.show();
    TMember member;
    frame.RefreshFrame(&member);
    frame.btnNewClick();
    EXPECT_FALSE(fake.Started());
    ASSERT_TRUE(frame.IsCardPopupOpen());
    EXPECT_FALSE(frame.chkCheckFingerPrint()->isVisibleTo(&frame));
    // The card joins the member's list as soon as the popup opens, before any number is confirmed.
    // Each way out of the popup therefore has to decide whether the card stays.
    ASSERT_EQ(member.IdentList().Count(), 1);
    EXPECT_EQ(static_cast<TIdent*>(member.IdentList().RawItems()[0])->CheckFingerPrint(), 0);
    // "Confirmar" refuses an empty number.
    frame.btnConfirmClick();
    // The refusal leaves the card popup open beneath the error, so the number can still be typed.
    EXPECT_TRUE(frame.IsCardPopupOpen());
    EXPECT_TRUE(frame.IsPopupOpen(TfrFrame::TBasePopup::Error));
    frame.btnCancelClick();
    EXPECT_EQ(member.IdentList().Count(), 0);
    EXPECT_EQ(frame.lbIdent()->count(), 0);

    // A card confirmed, then an edit cancelled gives its number back.
    frame.btnNewClick();
    frame.edCardNumber()->setText(QStringLiteral("A1"));
    // QLineEdit emits textEdited for typing but not for setText, so the test emits it itself;
    // without it the frame would not hear of the new number.
    emit frame.edCardNumber()->textEdited(QStringLiteral("A1"));
    frame.btnConfirmClick();
    ASSERT_EQ(frame.lbIdent()->count(), 1);
    EXPECT_EQ(frame.RowText(0), QStringLiteral("A1"));
    frame.EditRow(0);
    // The edit changes two things before it is cancelled: the number, which must return to A1, and
    // the companion switch, which keeps its new value.
    frame.edCardNumber()->setText(QStringLiteral("B2"));
    emit frame.edCardNumber()->textEdited(QStringLiteral("B2"));
    frame.chkSponsor()->setChecked(true);
    frame.btnCancelClick();
    EXPECT_EQ(frame.RowText(0), QStringLiteral("A1"));
    EXPECT_EQ(frame.RowDetail(0), QStringLiteral("(Acompanhante)"));  // the switch stays toggled
    QString error;
    // The frame must be valid again after the cancelled edit, with the one card A1 left.
    EXPECT_TRUE(frame.ValidateFrame(error));
}

// The frame as the member editor holds it, right of the side menu: the card
// popup opens over the frame ("Novo" stands at its left edge), not over the menu.
TEST(IdentFrame, TheCardPopupOpensOverItsFrame) {
    TFakeReader fake("999", 0, 0);
    TFingerprint off(false);
    TObserverSpy spy;
    QWidget window;
    // The window is 1366 wide and the menu is fixed at 290, so the frame starts at x = 290 or
    // further right, and the popup's left edge has to stay at or beyond that.
    window.resize(1366, 768);
    auto* row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    auto* menu = new QWidget(&window);
    menu->setFixedWidth(290);
    row->addWidget(menu);
    // The window owns the frame and deletes it. The spy is declared before the window, so it is
    // still there when the frame goes.
    auto* frame = new TFrameIdent(&window, &spy, true);
    row->addWidget(frame, 1);
    window.show();
    TMember member;
    frame->RefreshFrame(&member);
    frame->btnNewClick();
    ASSERT_TRUE(frame->IsCardPopupOpen());
    const QWidget* popup = window.findChild<QWidget*>(QStringLiteral("pppCardNumber"));
    ASSERT_NE(popup, nullptr);
    // The frame's corner is mapped into window coordinates; its own x would be relative to its
    // parent and could not be compared in general.
    EXPECT_GE(popup->geometry().left(), frame->mapTo(&window, QPoint(0, 0)).x()) << "not over the menu";
    EXPECT_LE(popup->geometry().right(), window.width());
    // "Mais opções" makes it taller where it is.
    frame->lblShowMoreOptionsClick();
    EXPECT_GE(popup->geometry().left(), frame->mapTo(&window, QPoint(0, 0)).x());
    frame->btnCancelClick();
}

// Closing from outside differs from the cancel button: typed text is kept, for a new card and for
// an edit alike, and just a new card without a number is dropped. Cancelling the same edit would
// bring the old number back.
TEST(IdentFrame, ClosingThePopupOutsideDropsAnEmptyNewCardAndKeepsAnEdit) {
    TFingerprint off(false);
    TObserverSpy spy;
    TFrameIdent frame(nullptr, &spy, true);
    frame.resize(600, 500);
    frame.show();
    TMember member;
    frame.RefreshFrame(&member);
    frame.btnNewClick();
    ASSERT_TRUE(frame.IsCardPopupOpen());
    frame.pppCardNumber()->Close();  // as a click outside closes it
    EXPECT_EQ(member.IdentList().Count(), 0);
    // A draft that appears and disappears must not mark the member as changed, otherwise the
    // editor would ask to save nothing.
    EXPECT_EQ(spy.Modified(), 0);

    frame.btnNewClick();
    frame.edCardNumber()->setText(QStringLiteral("C3"));
    emit frame.edCardNumber()->textEdited(QStringLiteral("C3"));
    frame.pppCardNumber()->Close();
    ASSERT_EQ(member.IdentList().Count(), 1);
    EXPECT_EQ(frame.RowText(0), QStringLiteral("C3"));
    EXPECT_GT(spy.Modified(), 0);
    // Adding C3 has already notified, so the edit to C4 has to raise the count above this value.
    const int told = spy.Modified();
    frame.EditRow(0);
    frame.edCardNumber()->setText(QStringLiteral("C4"));
    emit frame.edCardNumber()->textEdited(QStringLiteral("C4"));
    frame.pppCardNumber()->Close();
    EXPECT_EQ(frame.RowText(0), QStringLiteral("C4"));
    EXPECT_GT(spy.Modified(), told);
}

// With the fingerprint on, the number comes from the program, and the read runs while the window
// stays responsive. The two blocks use one frame and one member, so the second also shows that a
// failed read leaves the first card alone.
TEST(IdentFrame, AReadThroughDoorwellAddsTheCardAndAFailedOneNothing) {
    TFingerprint on(true);
    TMember member;
    TFrameIdent frame(nullptr, nullptr, false);
    frame.resize(600, 500);
    frame.show();
    frame.RefreshFrame(&member);
    {
        // The 300 ms delay keeps the read running long enough for the checks right after the click
        // to see it. The block ends the fake's settings before the next fake makes its own.
        TFakeReader fake("0098765", 0, 300);
        frame.btnNewClick();
        EXPECT_TRUE(frame.IsReading());
        // The button is off during a read, so a second read cannot start over the first.
        EXPECT_FALSE(frame.btnNew()->isEnabled());
        // The read must end inside this block: once the fake is destroyed, its folder and
        // environment are gone.
        ASSERT_TRUE(WaitUntil([&] { return !frame.IsReading(); }, 20000));
        EXPECT_TRUE(fake.Started());
        ASSERT_TRUE(frame.IsCardPopupOpen());
        EXPECT_EQ(frame.edCardNumber()->text(), QStringLiteral("0098765"));
        EXPECT_TRUE(frame.chkCheckFingerPrint()->isChecked());
        ASSERT_EQ(member.IdentList().Count(), 1);
        EXPECT_EQ(static_cast<TIdent*>(member.IdentList().RawItems()[0])->CheckFingerPrint(), 1);
        // Closes the popup, so that finding it closed after the failed read below means something.
        frame.btnConfirmClick();
    }
    {
        // A number together with exit code 2: the frame must show the error, open no popup, and
        // keep the count at 1.
        TFakeReader fake("0011", 2, 0);
        frame.btnNewClick();
        ASSERT_TRUE(WaitUntil([&] { return !frame.IsReading(); }, 20000));
        EXPECT_FALSE(frame.IsCardPopupOpen());
        EXPECT_EQ(member.IdentList().Count(), 1);
        EXPECT_TRUE(frame.IsPopupOpen(TfrFrame::TBasePopup::Error));
        EXPECT_TRUE(frame.btnNew()->isEnabled());
    }
}

// --- customer code and health number -------------------------------------------

TEST(CustomFrame, ANewMemberImportsAProspectAndASavedCodeIsEditableOnlyWhenAllowed) {
    // The frame is never shown, so the checks use isHidden(), which reports an explicit hide;
    // isVisible() would be false here in any case.
    TFrameCustom frame;
    TMember fresh;
    frame.RefreshFrame(&fresh);
    EXPECT_FALSE(frame.edCustomCod()->isEnabled());
    EXPECT_FALSE(frame.btnConvertProspect()->isHidden());
    EXPECT_EQ(frame.btnConvertProspect()->text(), QStringLiteral(" Importar Prospect Ganho"));
    TMember saved;
    saved.SetId(7);
    saved.SetCustomCod(QStringLiteral("S00007"));
    // The permission is read at each refresh, so setting it and refreshing again is enough for the
    // same frame to follow it in both directions.
    for (bool allowed : {false, true}) {
        TSysVarSettingsVantor::GetInstance().SetCanEditCustomCod(allowed);
        frame.RefreshFrame(&saved);
        EXPECT_EQ(frame.edCustomCod()->isEnabled(), allowed);
        EXPECT_EQ(frame.edCustomCod()->isReadOnly(), !allowed);
        EXPECT_TRUE(frame.btnConvertProspect()->isHidden());
        EXPECT_EQ(frame.edCustomCod()->text(), QStringLiteral("S00007"));
    }
    // The settings object is shared by all tests in the process, so the permission is withdrawn at
    // the end.
    TSysVarSettingsVantor::GetInstance().SetCanEditCustomCod(false);
}

TEST(HealthSystemFrame, TypingNotifiesAndTheEditHoldsThirty) {
    TObserverSpy spy;
    TFrameEntDocHealthSystem frame(nullptr, &spy);
    TMember member;
    frame.RefreshFrame(&member);
    // Filling the edit from the member is not a change by the user and must not notify; typing,
    // below, must.
    EXPECT_EQ(spy.Modified(), 0);
    EXPECT_EQ(frame.edHealthSystem()->maxLength(), 30);
    frame.edHealthSystem()->setText(QStringLiteral("ADSE 123"));
    emit frame.edHealthSystem()->textEdited(QStringLiteral("ADSE 123"));
    EXPECT_GT(spy.Modified(), 0);
}

TEST(MemberDashboard, AppointmentDotColours) {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    // Kept to be put back on the last line. The checks between are EXPECT, which carry on after a
    // failure, so the restore is still reached.
    const QString none = settings.EventTypeNone();
    settings.SetEventTypeNone(QStringLiteral("#FF123456"));
    // The older agenda colours by type; an available slot (8) as none.
    EXPECT_EQ(TFrameMemberDashboardV2::EventDotColor(8, QString(), false).rgba(), 0xFF123456u);
    EXPECT_EQ(TFrameMemberDashboardV2::EventDotColor(0, QString(), false).rgba(), 0xFF123456u);
    // The new agenda by the type's own colour, light grey without one.
    EXPECT_EQ(TFrameMemberDashboardV2::EventDotColor(1, QStringLiteral("#FF00BAAD"), true).rgba(), 0xFF00BAADu);
    // The colour may start with "$" as well as "#", and its first two digits are the alpha: 80
    // here must survive and not become opaque.
    EXPECT_EQ(TFrameMemberDashboardV2::EventDotColor(1, QStringLiteral("$8000BAAD"), true).rgba(), 0x8000BAADu);
    EXPECT_EQ(TFrameMemberDashboardV2::EventDotColor(1, QString(), true), QColor(0xC8, 0xC8, 0xC8));
    settings.SetEventTypeNone(none);
}

// --- quick view -------------------------------------------------------------------

TEST(MemberDetail, StatusLineAndLastEntryColours) {
    TMemberDetailView v;
    v.SetCustomCod(QStringLiteral("S00004"));
    // With this gender id and no birthday set, the line prints dots for both values instead of a
    // wrong gender or age.
    v.SetGenderId(-9999997);
    // A fixed moment makes the age repeatable. Born on 11 June 1990, the member turns 36 one day
    // after this 10 June 2026, so the line must say 35; subtracting the years alone would give 36.
    const TDateTime now = TDateTime::EncodeDateTime(2026, 6, 10, 12);
    EXPECT_EQ(TFrameMemberDetail::StatusLine(v, now), QStringLiteral("Código: S00004 | Género: ... | Idade:..."));
    v.SetGenderId(1);
    v.SetBirthday(TDateTime::FromDate(1990, 6, 11));
    v.SetMemberStatus(4);
    EXPECT_EQ(TFrameMemberDetail::StatusLine(v, now), QStringLiteral("Código: S00004 | Género: F | Idade: 35 (Cancelado)"));
    // The limits of the scale are tried on both sides: up to 7 days the colour is that of day 0, 8
    // and 14 are orange, and 15 is red.
    EXPECT_EQ(TFrameMemberDetail::LastEntryColor(7), TFrameMemberDetail::LastEntryColor(0));
    EXPECT_EQ(TFrameMemberDetail::LastEntryColor(8).rgba(), 0xFFFFA500u);
    EXPECT_EQ(TFrameMemberDetail::LastEntryColor(14).rgba(), 0xFFFFA500u);
    EXPECT_EQ(TFrameMemberDetail::LastEntryColor(15).rgba(), 0xFFFF0000u);

    // The same frame also takes a prospect: the object's type selects the texts, and the code is
    // made from the id, 31 giving "PRS31".
    TProspecView p;
    p.SetId(31);
    p.SetName(QStringLiteral("Vera"));
    p.SetProspectStatusId(int(TProspectStatus::psWin));
    TFrameMemberDetail frame;
    frame.RefreshFrame(&p);
    EXPECT_TRUE(frame.lblStatusAndCod()->text().startsWith(QStringLiteral("PRS31 | Estado: ")));
    EXPECT_EQ(frame.StatusRingColor(), TFrameMemberDetail::ProspectWonColor);
}

// --- birthday list cells ------------------------------------------------------------

TEST(BirthdayMember, CellsAndCounts) {
    // An empty phone becomes one space, not an empty cell, and a number as short as "12" is marked
    // in red.
    EXPECT_EQ(TViewModelBirthdayMember::CellPhoneCalc(QString()), QStringLiteral(" "));
    EXPECT_TRUE(TViewModelBirthdayMember::CellPhoneCalc(QStringLiteral("12")).contains(QStringLiteral("#FF0000")));
    EXPECT_TRUE(TViewModelBirthdayMember::IconMemberStatus(4).contains(QStringLiteral("noActive")));
    // State 2, pending, shares the active icon; state 4 has the inactive one.
    EXPECT_TRUE(TViewModelBirthdayMember::IconMemberStatus(2).contains(QStringLiteral("Ativo")));
    // Short codes are padded to ten characters, so "S1" gets eight spaces, while a longer one,
    // twelve characters in the next check, is neither cut nor padded.
    EXPECT_TRUE(TViewModelBirthdayMember::CustomCodLink(5, QStringLiteral("S1")).contains(QStringLiteral(">S1        <")));
    EXPECT_TRUE(TViewModelBirthdayMember::CustomCodLink(5, QStringLiteral("S0000000001X")).contains(QStringLiteral(">S0000000001X<")));
    TObjectArena a;
    TMbrStat* row = StatusRow(a, 1, nullptr, nullptr);
    // This member has no birthday, so the age must be empty text and not a number counted from a
    // zero date.
    row->SetMemberId(a.Make<TMember>());
    EXPECT_EQ(TViewModelBirthdayMember::AgeCalc(*row, TDateTime::Now()), QString());
    TViewModelBirthdayMember vm;
    EXPECT_EQ(vm.CountNumberBirhtdayMembers(), 0);
    EXPECT_EQ(vm.GetCountSelected(), 0);
    EXPECT_EQ(vm.CountText(), QStringLiteral("0 ANIVERSARIANTES"));
}

// --- against the stand-in ------------------------------------------------------------

class MemberTabsStandIn : public DCTest::TStandInFixture {};

// A member of the demo company with its birthday; its id.
qint32 Subscribed(const QString& aName, TDateTime aBirthday) {
    // Goes through the client's own subscription, with an empty list of plans, so the member is
    // stored as the program would store it. It returns 0 on no answer; the check is an EXPECT
    // because gtest's ASSERT cannot be used in a function that returns a value.
    DCTest::TDemoRows rows;
    TMember m;
    DCTest::FillParty(m, rows, aName, TEntityType::etMember);
    if (!aBirthday.IsZero()) m.SetBirthday(aBirthday);
    TDBClientMember client;
    TObjectArena a;
    TDBList<TEnt_Pro> plans;
    auto r = client.Subscribe(&m, TDateTime::Today(), plans, 0, 0);
    EXPECT_TRUE(DCTest::Written(r.get()));
    return r ? qint32(r->Id()) : 0;
}

// The range runs from 29 December to the last millisecond of 3 January: the end is the start of
// that day plus one day less 1 ms. Birth years play no part, so 31-12-1990 and 01-01-1985 fall
// inside although December comes after January within a year, and 15 July stays out.
TEST_F(MemberTabsStandIn, BirthdaysAcrossTheYearEnd) {
    Subscribed(QStringLiteral("Fim de Ano"), TDateTime::FromDate(1990, 12, 31));
    Subscribed(QStringLiteral("Ano Novo"), TDateTime::FromDate(1985, 1, 1));
    Subscribed(QStringLiteral("Verão"), TDateTime::FromDate(1970, 7, 15));
    TViewModelBirthdayMember vm;
    // Starts as a text that is not empty, so a callback that never runs fails the check below just
    // as an error would.
    QString error = QStringLiteral("?");
    vm.GetBirthdayMemberForMailing(-9999999, -9999999, -9999999, TDateTime::FromDate(2026, 12, 29),
                                   TDateTime::FromDate(2027, 1, 3).AddMs(TDateTime::MsPerDay - 1), [&](const QString& e) { error = e; });
    // The callback writes to a local variable, so the test waits for the tasks before reading it.
    ASSERT_TRUE(WaitForTasks(30000));
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The demo data may hold birthdays of its own in these days, so the count is a lower bound and
    // each row is checked by month and day.
    ASSERT_GT(vm.CountNumberBirhtdayMembers(), 1);
    bool december = false, january = false;
    for (int i = 0; i < vm.CountNumberBirhtdayMembers(); ++i) {
        const QDate b = QDate::fromString(vm.Row(i)->MemberBirthday(), QStringLiteral("dd-MM-yyyy"));
        ASSERT_TRUE(b.isValid());
        december |= b.month() == 12;
        january |= b.month() == 1;
        EXPECT_TRUE((b.month() == 12 && b.day() >= 29) || (b.month() == 1 && b.day() <= 3)) << b.toString().toStdString();
    }
    EXPECT_TRUE(december && january);
    vm.MarkAllRows(true);
    EXPECT_EQ(vm.GetCountSelected(), vm.CountNumberBirhtdayMembers());
}

TEST_F(MemberTabsStandIn, TheActivityTabShowsTheSeededMember) {
    TDBClientMember client;
    auto found = client.GetByCustomerCode(QStringLiteral("S00004"), false);
    ASSERT_NE(found, nullptr);
    // Set on the loaded object before the refresh; it is what makes the training detail show the
    // no-interest text below.
    found->SetNoWorkout(1);
    TFrameMemberDashboardV2 frame;
    // A value the frame does not send here, so a click that fails to call back is noticed.
    int opened = -1;
    TDateTime from, to;
    frame.SetOpenDashboarDetail([&](TMember*, TDateTime aFrom, TDateTime aTo, int aType) {
        opened = aType;
        from = aFrom;
        to = aTo;
    });
    frame.RefreshFrame(found, true);
    ASSERT_TRUE(WaitUntil([&] { return frame.IsLoaded(); }, 30000));
    EXPECT_TRUE(frame.isEnabled());
    EXPECT_EQ(frame.lvTaskX()->count(), 2);
    EXPECT_TRUE(frame.lblNoTaskX()->isHidden());
    EXPECT_GT(frame.lvEvent()->count(), 0);
    EXPECT_EQ(frame.TrainingDetail(0)->text(), TFrameMemberDashboardV2::NoInterest);
    EXPECT_GE(frame.frmMbrStatList()->Entries().size(), 3);
    EXPECT_TRUE(frame.Counter(0)->text().contains(QStringLiteral("Acessos ao clube")));
    frame.btnOpenEvent()->click();
    EXPECT_EQ(opened, 3);
    // The counters' own days: from 30 days ago, its whole day, to now.
    EXPECT_EQ(from, to.DatePart().AddDays(-30));
    // An upper bound and not an equality, since time passes between the click and this check.
    EXPECT_LE(to, TDateTime::Now());

    // Appointments at the same time come in title order.
    const QList<const TEventView*> events = frame.ViewModel()->EventViewList();
    // Comparing each appointment with the one before it is enough when the list is in time order;
    // pairs with different start times are skipped.
    for (int i = 1; i < events.size(); ++i) {
        if (events[i]->StartEvent() == events[i - 1]->StartEvent()) {
            EXPECT_LE(events[i - 1]->Title().ValueOrDefault().localeAwareCompare(events[i]->Title().ValueOrDefault()), 0);
        }
    }

    // A member without tasks and appointments.
    TMember nobody;
    // The frame is used again with an id meant to have no data, so the empty texts also prove that
    // the first member's rows were cleared.
    nobody.SetId(999999);
    frame.RefreshFrame(&nobody, false);
    ASSERT_TRUE(WaitUntil([&] { return frame.IsLoaded(); }, 30000));
    EXPECT_FALSE(frame.lblNoTaskX()->isHidden());
    EXPECT_EQ(frame.lblNoTaskX()->text(), QStringLiteral("Não tem tarefas em aberto"));
    EXPECT_EQ(frame.lblNoEvent()->text(), QStringLiteral("Não tem agendamentos"));
}

TEST_F(MemberTabsStandIn, TheQuickViewCountsTheEntriesOfADay) {
    TDBClientMember client;
    const TMember* m = client.GetByCustomerCode(QStringLiteral("S00004"), false);
    ASSERT_NE(m, nullptr);
    TMemberDetailView view;
    view.SetId(qint32(m->Id()));
    view.SetName(m->Name());
    // The last entry lies in January 2026, the month whose days are counted below.
    view.SetLastEntryDate(TDateTime::EncodeDateTime(2026, 1, 5, 16, 12));
    TFrameMemberDetail frame(nullptr, false, true);
    frame.RefreshFrame(&view);
    frame.ShowEntries();
    ASSERT_TRUE(WaitForTasks(30000));
    EXPECT_EQ(frame.PageIndex(), 1);
    // Every third day one entry, on some of them three; none in between.
    int badges = 0, threes = 0, empty = 0;
    for (int d = 1; d <= 31; ++d) {
        const int n = frame.DayBadge(QDate(2026, 1, d));
        EXPECT_TRUE(n == 0 || n == 1 || n == 3) << d;
        badges += n;
        threes += n == 3 ? 1 : 0;
        empty += n == 0 ? 1 : 0;
    }
    EXPECT_GE(threes, 1);
    EXPECT_GE(empty, 15);
    // The badges and the list must agree: a day with three entries adds 3 to the sum and three
    // rows to the list.
    EXPECT_EQ(frame.lstEntry()->count(), badges);
}

TEST_F(MemberTabsStandIn, ACardAddedSavedRemovedAndSaved) {
    TDBClientMember client;
    const qint32 id = Subscribed(QStringLiteral("Cartões Teste"), TDateTime());
    TMember* m = client.Get(id, false);
    ASSERT_NE(m, nullptr);
    TFingerprint off(false);
    TFrameIdent frame(nullptr, nullptr, true);
    frame.resize(600, 500);
    frame.show();
    frame.RefreshFrame(m);
    ASSERT_TRUE(WaitForTasks(30000));
    // The server may already hold cards for the member, so the test compares with this count and
    // not with zero.
    const int before = frame.lbIdent()->count();
    frame.btnNewClick();
    frame.edCardNumber()->setText(QStringLiteral("T35-0001"));
    emit frame.edCardNumber()->textEdited(QStringLiteral("T35-0001"));
    frame.btnConfirmClick();
    // The frame edited the member object itself, so saving that same object sends the new card.
    auto saved = client.SaveUpdate(m, false);
    ASSERT_TRUE(saved && saved->Success()) << (saved ? saved->MessageX().toStdString() : std::string());

    // Loads the member again and shows it, so the counts come from what was stored and not from
    // the edited object. The loaded object is returned because the next removal is made in it, and
    // it is the one that must be saved.
    auto again = [&] {
        TMember* fresh = client.Get(id, false);
        frame.RefreshFrame(fresh);
        EXPECT_TRUE(WaitForTasks(30000));
        return fresh;
    };
    TMember* reloaded = again();
    ASSERT_EQ(frame.lbIdent()->count(), before + 1);
    // Rows count from zero, so the old count is the index of the added last row: with 2 cards
    // before, the new one is row 2. The removal still needs the confirmation on the next line.
    frame.RemoveRow(before);
    frame.btnConfirmDeleteIdentClick();
    saved = client.SaveUpdate(reloaded, false);
    ASSERT_TRUE(saved && saved->Success());
    again();
    EXPECT_EQ(frame.lbIdent()->count(), before);
}

TEST_F(MemberTabsStandIn, TheHistoryAfterACancellationAndAnUndo) {
    TDBClientMember client;
    const qint32 id = Subscribed(QStringLiteral("Estados Teste"), TDateTime());
    ASSERT_GT(id, 0);
    TDBClientMbrStat stats;
    const auto before = stats.GetAllStatus(id, true);
    // No answer counts as an empty history, so the comparison after the cancellation still works.
    const int count = before ? int(before->Count()) : 0;
    auto r = client.Cancel(id, TDateTime::Today(), 0);
    ASSERT_TRUE(r && r->Success()) << (r ? r->MessageX().toStdString() : std::string());
    auto cancelled = stats.GetAllStatus(id, true);
    ASSERT_TRUE(cancelled);
    ASSERT_GT(int(cancelled->Count()), count);
    TFrameMbrStatList frame;
    // The frame gets a plain pointer while the test keeps the list alive.
    frame.RefreshFrame(cancelled.get());
    EXPECT_EQ(frame.Entries().last()->DotColor().rgba(), TFrameMbrStatList::CancelledColor);
    r = client.RevertCancel(id);
    ASSERT_TRUE(r && r->Success()) << (r ? r->MessageX().toStdString() : std::string());
    auto undone = stats.GetAllStatus(id, true);
    frame.RefreshFrame(undone.get());
    // Stops the test here if the history came back empty, because last() must not be called on an
    // empty list.
    ASSERT_FALSE(frame.Entries().isEmpty());
    // Checks only that the history no longer ends in the cancelled colour; the state the member
    // returns to is left open.
    EXPECT_NE(frame.Entries().last()->DotColor().rgba(), TFrameMbrStatList::CancelledColor);
}
