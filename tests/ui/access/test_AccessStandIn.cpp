// The access screens against the stand-in server, built through the
// program's factories: the notes tab in each of its five hosts, a block
// written, listed and completed, the stand-in's checks of a note, a device
// with its weekly windows, and a zone created and renamed.

#include "../ScreenStandIn.h"

#include "DB.Client.AccDev.h"
#include "DB.Client.NotAcc.h"
#include "DB.Client.Notify.h"
#include "DB.Schema.h"
#include "Frame.AccDev.CRUD.h"
#include "Frame.AccZone.CRUD.h"
#include "Frame.Member.CRUD.h"
#include "Frame.Header.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.NotAcc.CRUD.h"
#include "Frame.NotAcc.MemberSlot.h"
#include "Frame.Nutrition.CRUD.h"
#include "Frame.Prospec.CRUDV2.h"
#include "Frame.SalesCRUD.h"
#include "Frame.SchADev.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Frame.Training.CRUD.h"
#include "Sys.Connection.h"
#include "Ui.GlyphButton.h"
#include "Ui.Widgets.h"
#include "Sys.VarPermissions.h"
#include "ViewModel.AccDev.CRUD.h"
#include "ViewModel.NotAcc.CRUD.h"
#include "ViewModel.SchADev.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using FrameworkTest::PopupText;
using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

class AccessStandIn : public ScreenTest::TScreenStandIn {
protected:
    // The clubs the session loads at sign-in: a person's club must be one of them.
    void SetUp() override {
        ScreenTest::TScreenStandIn::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
        TSysConnection::GetInstance().LoadClubList();
    }
    // A NULL or non-numeric result becomes 0, which is why the callers test ids with "> 0". For
    // the same reason an expected 0 also accepts NULL; where the two must be told apart, use
    // Scalar and isNull.
    static qint64 Key(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toLongLong(); }
    static qint64 CustomerByCode(const char* aCode) {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {QString::fromLatin1(aCode)});
    }
    // A member with notes of the demo.
    static qint64 MemberWithNotes() {
        // The join to NotAcc, whose rows share their Id with Notify, means a member with nothing
        // but comments does not qualify. The ordering puts the lowest Id first, so the choice does
        // not depend on the order the database returns rows in.
        return Key(QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m WHERE EXISTS (SELECT 1 FROM \"NotAcc\" a JOIN \"Notify\" n ON "
                                  "n.\"Id\" = a.\"Id\" WHERE n.\"EntityId\" = m.\"Id\") ORDER BY m.\"Id\""));
    }
    // Open means StNotifId 0; completing a note sets it to 1. Of the types counted, 5 is an entry
    // block, 6 a comment and 10 a booking block. The type list is put into the text with arg
    // because a bound parameter stands for one value, not a list.
    static qint64 OpenNotes(qint64 aEntity, bool aCommentsOnly = false) {
        return Key(QStringLiteral("SELECT COUNT(*) FROM \"Notify\" WHERE \"EntityId\" = ? AND \"StNotifId\" = 0 AND \"NotifTpId\" IN (%1)")
                       .arg(aCommentsOnly ? QStringLiteral("6") : QStringLiteral("5, 6, 10")),
                   {aEntity});
    }
    // TFrame may be a base of the screen that is named: the training and nutrition loop asks for
    // TfrFrame and finds the rest by searching its children.
    template <typename TFrame>
    TFrame* Make(const char* aScreen, const TScreenArgs& aArgs) {
        return OpenScreen<TFrame>(aScreen, TScreenHost(), aArgs, QSize(1366, 768));
    }
    // The record travels as a pointer, so it has to outlive the arguments. The callers make it in
    // FArena, which lasts as long as the fixture.
    static TScreenArgs RecordArgs(TDBObject* aRecord) {
        TScreenArgs a;
        a.SetRecord(aRecord);
        return a;
    }
    static bool Loaded(TFrameNotAccCRUD* aNotes) {
        // A null panel gives false, so callers may pass the result of a lookup unchecked. Both
        // flags are needed: before loading starts IsLoadingData is false too, and without IsLoaded
        // an untouched panel would pass. Each of the two waits has its own limit of 20000.
        return aNotes && WaitUntil([aNotes] { return aNotes->IsLoaded() && !aNotes->IsLoadingData(); }, 20000) && WaitForTasks(20000);
    }
    static int Rows(TFrameNotAccCRUD* aNotes) { return aNotes->lstNotify->model()->rowCount(); }
    // Googletest builds a new fixture for each test, so records made here do not carry over from
    // one test to the next.
    TObjectArena FArena;
};

// The search goes through the whole widget tree below the host and gives null when there is no
// notes panel, as it does for a null host.
TFrameNotAccCRUD* NotesIn(QWidget* aHost) { return aHost ? aHost->findChild<TFrameNotAccCRUD*>() : nullptr; }

}  // namespace

// Each host, made by the program's factory, has this tab; shown, it loads
// the person's open notes.
TEST_F(AccessStandIn, NotesTabOpensLoadedInEveryHost) {
    const qint64 member = MemberWithNotes();
    ASSERT_GT(member, 0);
    {
        auto* m = FArena.Make<TMember>();
        m->SetId(member);
        auto* e = Make<TFrameMemberCRUD>("TFrameMemberCRUD", RecordArgs(m));
        ASSERT_TRUE(e);
        ASSERT_TRUE(WaitUntil([e] { return !e->IsLoadingData(); }, 20000) && WaitForTasks());
        // The member screen reaches its notes through a slot, so the cast is to the slot and the
        // panel comes from its Notes().
        auto* slot = dynamic_cast<TMemberNotesSlot*>(e->SubFrame(TFrameMemberCRUD::sfNotAcc));
        ASSERT_NE(slot, nullptr);
        // The caption counts the open notes before the tab is shown.
        EXPECT_EQ(e->tcClient()->tabText(TFrameMemberCRUD::tiNotity), QStringLiteral("Notas (%1)").arg(OpenNotes(member)));
        // The panel loads when its tab is shown, so the tab is switched before waiting; the count
        // in the caption was checked before this step on purpose.
        e->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiNotity);
        ASSERT_TRUE(Loaded(slot->Notes()));
        EXPECT_EQ(Rows(slot->Notes()), OpenNotes(member));
        EXPECT_EQ(slot->Notes()->Mode(), TNotesTabMode::AccessAndComments);
        // isVisibleTo asks whether the button would show if the panel did, so the answer does not
        // depend on the windows above the panel being on screen.
        EXPECT_TRUE(slot->Notes()->btnIsNotAcc->isVisibleTo(slot->Notes()));
    }
    {
        // The seed's prospect with notes (other areas add prospects without).
        const qint64 prospect = Key(QStringLiteral("SELECT n.\"EntityId\" FROM \"Notify\" n JOIN \"Prospec\" p ON p.\"Id\" = n.\"EntityId\" "
                                                   "GROUP BY n.\"EntityId\" ORDER BY COUNT(*) DESC, n.\"EntityId\" DESC"));
        // The prospect picked has the most notes of any type or state, with ties going to the
        // highest Id. The row check below still counts just its open comments.
        auto* p = FArena.Make<TProspecView>();
        p->SetId(prospect);
        auto* e = Make<TFrameProspecCRUDV2>("TFrameProspecCRUDV2", RecordArgs(p));
        ASSERT_TRUE(e);
        TFrameNotAccCRUD* notes = NotesIn(e);
        ASSERT_NE(notes, nullptr);
        e->tcProspec->setCurrentIndex(2);
        ASSERT_TRUE(Loaded(notes));
        EXPECT_EQ(notes->Mode(), TNotesTabMode::CommentsOnly);
        EXPECT_EQ(Rows(notes), OpenNotes(prospect, true));
        // Without this lower bound the equality above would also hold for an empty list, 0 against
        // 0.
        EXPECT_GE(Rows(notes), 2);
        EXPECT_FALSE(notes->btnIsNotAcc->isVisibleTo(notes));
        EXPECT_FALSE(notes->btnWarning->isVisibleTo(notes));
    }
    {
        const qint64 customer = CustomerByCode("V00001");
        TScreenArgs a;
        // The sales screen takes the customer's Id as a named argument, where the other hosts take
        // a record.
        a.Set(QStringLiteral("Customer"), customer);
        auto* s = Make<TFrameSalesCRUD>("TFrameSalesCRUD", a);
        ASSERT_TRUE(s);
        ASSERT_TRUE(WaitUntil([s] { return !s->IsLoadingData(); }, 20000) && WaitForTasks(20000));
        auto* notes = dynamic_cast<TFrameNotAccCRUD*>(s->frmNotAccCRUD());
        ASSERT_NE(notes, nullptr);
        // QTabWidget keeps its pages in an inner stacked widget. The steps up from the panel are
        // therefore the page, the stack and the tab widget; another layout level around the panel
        // would break this count, which the next check would report.
        auto* tabs = notes->parentWidget()->parentWidget()->parentWidget();
        ASSERT_NE(qobject_cast<QTabWidget*>(tabs), nullptr);
        // setCurrentWidget needs the page itself, which is the panel's parent and not the panel.
        qobject_cast<QTabWidget*>(tabs)->setCurrentWidget(notes->parentWidget());
        ASSERT_TRUE(Loaded(notes));
        EXPECT_EQ(Rows(notes), OpenNotes(customer));
    }
    for (const char* screen : {"TFrameTrainingCRUD", "TFrameNutritionCRUD"}) {
        // Index 6 is the first letter after "TFrame": 'T' for TFrameTrainingCRUD and 'N' for
        // TFrameNutritionCRUD. The same test picks the name of the tab widget further down.
        const qint64 id = CustomerByCode(screen[6] == 'T' ? "S00004" : "S00002");
        auto* m = FArena.Make<TMember>();
        m->SetId(id);
        auto* f = Make<TfrFrame>(screen, RecordArgs(m));
        ASSERT_TRUE(f) << screen;
        ASSERT_TRUE(WaitUntil([f] { return !f->IsLoadingData(); }, 20000) && WaitForTasks(20000));
        TFrameNotAccCRUD* notes = NotesIn(f);
        ASSERT_NE(notes, nullptr) << screen;
        auto* tabs = f->findChild<QTabWidget*>(screen[6] == 'T' ? QStringLiteral("tcTraining") : QStringLiteral("tcNutrition"));
        ASSERT_NE(tabs, nullptr) << screen;
        tabs->setCurrentWidget(notes->parentWidget());
        ASSERT_TRUE(Loaded(notes)) << screen;
        EXPECT_EQ(Rows(notes), OpenNotes(id)) << screen;
        EXPECT_TRUE(notes->btnHelp->isVisibleTo(notes)) << screen;
    }
}

// An entry block written on a member in the tab, listed, then completed
// through "Sim, concluír nota"; a booking block after it.
TEST_F(AccessStandIn, EntryBlockWrittenListedAndCompleted) {
    const qint64 member = MemberWithNotes();
    auto* m = FArena.Make<TMember>();
    m->SetId(member);
    auto* e = Make<TFrameMemberCRUD>("TFrameMemberCRUD", RecordArgs(m));
    ASSERT_TRUE(e);
    ASSERT_TRUE(WaitUntil([e] { return !e->IsLoadingData(); }, 20000) && WaitForTasks());
    e->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiNotity);
    auto* notes = dynamic_cast<TMemberNotesSlot*>(e->SubFrame(TFrameMemberCRUD::sfNotAcc))->Notes();
    ASSERT_TRUE(Loaded(notes));
    // Later counts are relative to this one, so the test does not rely on how many notes the
    // member starts with.
    const int before = Rows(notes);

    // Blanks only are refused before anything is sent.
    notes->edDescription->setText(QStringLiteral("   "));
    notes->btnSendNotify->click();
    EXPECT_EQ(PopupText(*notes, TfrFrame::TBasePopup::Info), TViewModelNotAccCRUD::NoText);
    notes->AutoHideDialog();

    notes->btnIsNotAcc->click();
    EXPECT_EQ(notes->BlockImageIndex(), TFrameNotAccCRUD::ImageIndexBlocked);
    EXPECT_TRUE(notes->rcDates->isVisibleTo(notes));
    // The end date stays disabled until its box is ticked; ticking it proposes the start date plus
    // one month. addMonths stops at the end of a shorter month, so 31 January gives the last day
    // of February.
    EXPECT_FALSE(notes->deEnd->isEnabled());
    notes->chkEnd->click();
    EXPECT_EQ(notes->deEnd->date(), notes->deStart->date().addMonths(1));
    notes->edDescription->setText(QStringLiteral("Cartão bloqueado até pagar"));
    notes->btnSendNotify->click();
    // The new row alone is not enough to wait for: the screen may still be busy, and the checks
    // below read fields that the save resets.
    ASSERT_TRUE(WaitUntil([&] { return Rows(notes) == before + 1 && !notes->IsCursorRunning(); }, 20000));
    EXPECT_TRUE(notes->edDescription->text().isEmpty());
    // The list runs newest first, so the note just written is at row 0.
    const QModelIndex top = notes->lstNotify->model()->index(0, 0);
    EXPECT_EQ(top.data().toString(), QStringLiteral("Cartão bloqueado até pagar"));
    // The start date is read after the save, so the form must keep it. With a start of 05-03-2024
    // the texts are 05-03-2024 and 05-04-2024. The first is used again for the booking block at
    // the end.
    const QString from = notes->deStart->date().toString(QStringLiteral("dd-MM-yyyy"));
    const QString to = notes->deStart->date().addMonths(1).toString(QStringLiteral("dd-MM-yyyy"));
    EXPECT_EQ(top.data(TNotifyListModel::Detail2Role).toString(),
              QStringLiteral("Acesso bloqueado - ENTRADAS (%1  / %2)").arg(from, to));
    // The Id is kept because the index is not persistent: once the list reloads, it can no longer
    // be relied on to point at this note.
    const qint64 id = top.data(TNotifyListModel::IdRole).toLongLong();
    EXPECT_EQ(Key(QStringLiteral("SELECT \"NotifTpId\" FROM \"Notify\" WHERE \"Id\" = ?"), {id}), 5);
    // The host's caption follows the save without the screen being opened again.
    EXPECT_EQ(e->tcClient()->tabText(TFrameMemberCRUD::tiNotity), QStringLiteral("Notas (%1)").arg(before + 1));

    // Completed from its row.
    QTest::mouseClick(notes->lstNotify->viewport(), Qt::LeftButton, {},
                      TNotifyItemDelegate::RemoveRect(notes->lstNotify->visualRect(top)).center());
    // The mark clicked above is an area worked out by the row's delegate, not a button, so the
    // click went to the list's viewport. The question it opens is found by object name.
    auto* question = notes->findChild<TFrameMyDialog*>(QStringLiteral("frmCompleteNotAcc"));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Title(), QStringLiteral("Concluír nota?"));
    EXPECT_EQ(question->btn1->text(), QStringLiteral("Sim, concluír nota"));
    QTest::mouseClick(question->btn1, Qt::LeftButton);
    // The completed note leaves the list because completed ones are hidden at this point; its row
    // stays in the table with a new state.
    ASSERT_TRUE(WaitUntil([&] { return Rows(notes) == before && !notes->IsCursorRunning(); }, 20000));
    EXPECT_EQ(Key(QStringLiteral("SELECT \"StNotifId\" FROM \"Notify\" WHERE \"Id\" = ?"), {id}), 1);
    // With the completed ones it shows again, ticked.
    notes->chkShowCompleted->click();
    // The member may have other completed notes, so the exact number of rows is not known, only
    // that it grows. That is also why the loop looks for the note by Id and not by position.
    ASSERT_TRUE(WaitUntil([&] { return Rows(notes) > before && !notes->IsCursorRunning(); }, 20000));
    bool found = false;
    for (int r = 0; r < Rows(notes); ++r) {
        const QModelIndex i = notes->lstNotify->model()->index(r, 0);
        if (i.data(TNotifyListModel::IdRole).toLongLong() != id) continue;
        found = true;
        EXPECT_TRUE(i.data(TNotifyListModel::CanceledRole).toBool());
    }
    EXPECT_TRUE(found);

    // A booking block, open-ended.
    notes->chkEnd->click();
    // The form keeps its block mode and the ticked end box after a save. The click above therefore
    // unticks the box and leaves the block without an end, and the block button needs no second
    // click.
    notes->btnBlockType->btnObjctId->click();
    ASSERT_TRUE(WaitUntil([&] { return notes->lstBlockType->List()->model()->rowCount() == 2; }));
    // Rows count from 0, so this is the second of the two kinds of block.
    notes->lstBlockType->PickRow(1);
    EXPECT_EQ(notes->btnBlockType->btnObjctId->text(), QStringLiteral("Reservas"));
    notes->edDescription->setText(QStringLiteral("Sem reservas esta semana"));
    // A new baseline is needed because completed notes are now listed: had the member started with
    // 3 open notes, the list would hold at least 4 here.
    const int all = Rows(notes);
    notes->btnSendNotify->click();
    ASSERT_TRUE(WaitUntil([&] { return Rows(notes) == all + 1 && !notes->IsCursorRunning(); }, 20000));
    const QModelIndex booking = notes->lstNotify->model()->index(0, 0);
    EXPECT_EQ(booking.data(TNotifyListModel::Detail2Role).toString(), QStringLiteral("Acesso bloqueado - RESERVAS (a partir de %1 )").arg(from));
    EXPECT_EQ(Key(QStringLiteral("SELECT \"NotifTpId\" FROM \"Notify\" WHERE \"Id\" = ?"), {booking.data(TNotifyListModel::IdRole)}), 10);
    // Booking blocks keep their end date in NotSchC. Scalar is used because Key would turn the
    // NULL into 0 and hide the difference.
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT \"EndNotify\" FROM \"NotSchC\" WHERE \"Id\" = ?"), {booking.data(TNotifyListModel::IdRole)}).isNull());
}

// What the stand-in refuses of a note, and its lists.
TEST_F(AccessStandIn, StandInChecksNotes) {
    const qint64 member = MemberWithNotes();
    const qint64 club = Key(QStringLiteral("SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = ?"), {member});
    // Sends an entry block through the client, with no screen to stop it first. The result is an
    // empty string on success, the server's message on refusal and "?" when there is no reply, so
    // one comparison covers the three cases. The local arena keeps the note and its entity until
    // the call has returned.
    auto save = [&](const QString& aText, TDateTime aStart, TNullable<TDateTime> aEnd) {
        TObjectArena arena;
        auto* n = arena.Make<TNotAcc>();
        n->SetNotifTpId(5);
        n->SetNotifyDate(aStart);
        n->SetCreated(TDateTime::Now());
        n->SetEndNotify(aEnd);
        n->SetDescription(aText);
        n->SetEntityActionId(5);
        auto* e = arena.Make<TEntity>();
        e->SetId(member);
        n->SetEntityId(e);
        const auto r = TDBClientNotAcc().SaveUpdate(n);
        return r && r->Success() ? QString() : (r ? r->MessageX() : QStringLiteral("?"));
    };
    const TDateTime today = TDateTime::Today();
    EXPECT_EQ(save(QStringLiteral("  \t "), today, {}), QStringLiteral("Preencha o descritivo da nota"));
    EXPECT_EQ(save(QStringLiteral("Fim antes"), today, today.AddDays(-1)), QStringLiteral("A data inicial é superior à data final"));
    // This is the boundary of the date check: an end equal to the start is accepted, and one day
    // earlier is refused.
    EXPECT_EQ(save(QStringLiteral("Mesmo dia"), today, today), QString());
    EXPECT_EQ(save(QStringLiteral("  Aparado  "), today, {}), QString());
    // The text was sent with two blanks on either side; finding it by the bare word shows that it
    // is stored trimmed.
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Notify\" WHERE \"Description\" = 'Aparado'")), 1);
    // A member without a club gives 0 here, and there is then no club to deny.
    if (club > 0) {
        const qint64 user = TSysConnection::GetInstance().UserXId();
        // The denial is written to the signed-in user's own row and holds for the next save
        // without a new sign-in. It has to be cleared afterwards or later calls by this user could
        // be refused; the check between is an EXPECT so that a failure still reaches the clearing.
        Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedClubsUI\" = ? WHERE \"Id\" = ?"), {TSysVarPermissions::MakeToken(club), user});
        EXPECT_EQ(save(QStringLiteral("Negado"), today, {}), QStringLiteral("Utilizador sem permissões (clube) para esta operação"));
        Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedClubsUI\" = NULL WHERE \"Id\" = ?"), {user});
    }
    // Lists: open ones or all, newest first, of the right kinds; counts agree.
    TDBClientNotify client;
    // The second argument chooses the notes: 0 gives the open ones and -9999999 gives completed
    // ones as well. The count calls must be given the same value as the list they are compared
    // with.
    const auto open = client.GetAccessAndComment(qint32(member), 0);
    const auto all = client.GetAccessAndComment(qint32(member), -9999999);
    ASSERT_TRUE(open && all);
    EXPECT_EQ(client.CountAccessAndComment(qint32(member), 0), open->Count());
    EXPECT_EQ(client.CountAccessAndComment(qint32(member), -9999999), all->Count());
    // The strict comparison needs a completed note already in the data, since this test completes
    // none.
    EXPECT_GT(all->Count(), open->Count());
    // Equal times are allowed, as notes saved in quick succession may carry the same one.
    for (int i = 1; i < all->Count(); ++i) EXPECT_GE(all->At(i - 1)->Created(), all->At(i)->Created());
    bool entry = false, booking = false;
    for (const TNotify* n : *all) {
        // The list holds base pointers, and the class behind each tells the kind of note. The
        // saves above write entry blocks only, so the booking block must already be among the
        // member's notes.
        entry = entry || dynamic_cast<const TNotAcc*>(n);
        booking = booking || dynamic_cast<const TNotSchC*>(n);
    }
    EXPECT_TRUE(entry && booking);
    const auto comments = client.GetComment(qint32(member), -9999999);
    ASSERT_TRUE(comments);
    for (const TNotify* n : *comments) EXPECT_EQ(n->NotifTpId(), 6);
    EXPECT_EQ(client.CountComment(qint32(member), -9999999), comments->Count());
}

// A new device with two windows on Saturday, saved and read again; an
// inverted window refused; the list hears Add then Update.
TEST_F(AccessStandIn, DeviceSavedWithItsWindows) {
    // Listening starts before the screen is opened, so the notice sent by the first save is
    // caught.
    ScreenTest::TListSpy& list = Listen();
    // The record has no Id, which makes the screen open as a wizard for a new device.
    auto* given = FArena.Make<TAccDev>();
    auto* e = Make<TFrameAccDevCRUD>("TFrameAccDevCRUD", RecordArgs(given));
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->tcTabs->isTabVisible(TFrameAccDevCRUD::tiConfigurations));
    EXPECT_EQ(e->tcTabs->currentIndex(), TFrameAccDevCRUD::tiConfigurations);
    // The wizard's steps to the last, where "Guardar" checks the required fields first.
    e->frmMenuOptions->btnNext->click();
    EXPECT_EQ(e->tcTabs->currentIndex(), TFrameAccDevCRUD::tiValidations);
    e->frmMenuOptions->btnNext->click();
    EXPECT_EQ(e->tcTabs->currentIndex(), TFrameAccDevCRUD::tiSchedules);
    e->frmMenuOptions->btnSave->click();
    EXPECT_TRUE(PopupText(*e, TfrFrame::TBasePopup::Info).contains(QStringLiteral("Designação")));
    e->AutoHideDialog();
    e->frmMenuOptions->btnBack->click();
    e->frmMenuOptions->btnBack->click();
    EXPECT_EQ(e->tcTabs->currentIndex(), TFrameAccDevCRUD::tiConfigurations);
    e->edDeviceName->setText(QStringLiteral("Porta do estúdio"));
    // In Qt, setText does not emit textEdited and setCurrentIndex does not emit activated; both
    // belong to user input. They are emitted by hand so that the screen takes the values as edits.
    emit e->edDeviceName->textEdited(e->edDeviceName->text());
    e->cbDeviceType->setCurrentIndex(3);
    emit e->cbDeviceType->activated(3);
    e->btnAccZone->btnObjctId->click();
    // The zones arrive after the popup opens, so a row can be picked only once the list has some.
    ASSERT_TRUE(WaitUntil([&] { return e->lstAccZone->List()->model()->rowCount() > 0; }));
    e->lstAccZone->PickRow(0);
    ASSERT_TRUE(WaitUntil([&] { return !e->btnAccZone->btnObjctId->text().isEmpty(); }));
    e->frmMenuOptions->btnNext->click();
    e->FlagBox("BlockWarningIn")->click();
    e->frmMenuOptions->btnNext->click();
    EXPECT_FALSE(e->frmSchADev->isEnabled());
    e->chkCheckSchedule->click();
    EXPECT_TRUE(e->frmSchADev->isEnabled());
    TFrameSchADev* panel = e->frmSchADev;
    // The checks before the fields are filled make sure that each opening starts from Monday and
    // the whole day, with nothing left over from the window added before. The day list starts on
    // Monday at row 0, so Saturday is row 5.
    auto addWindow = [&](int aDayRow, QTime aFrom, QTime aTo) {
        panel->btnAdd->click();
        EXPECT_TRUE(panel->pppAdd->IsOpen());
        EXPECT_EQ(panel->btnDayOfWeek->btnObjctId->text(), QStringLiteral("segunda"));
        EXPECT_EQ(panel->tmStart->time(), QTime(0, 0, 0));
        EXPECT_EQ(panel->tmEnd->time(), QTime(23, 59, 59));
        panel->btnDayOfWeek->btnObjctId->click();
        EXPECT_TRUE(WaitUntil([&] { return panel->lstDayOfWeek->List()->model()->rowCount() == 7; }));
        panel->lstDayOfWeek->PickRow(aDayRow);
        panel->tmStart->setTime(aFrom);
        panel->tmEnd->setTime(aTo);
        panel->btnConfirm->click();
    };
    addWindow(5, QTime(9, 0), QTime(13, 0));     // sábado
    addWindow(5, QTime(15, 0), QTime(19, 30));
    // From 22:00 to 06:00 is meant as a night, but times are compared within one day, so a window
    // across midnight counts as inverted.
    addWindow(0, QTime(22, 0), QTime(6, 0));     // inverted: refused, the popup stays
    EXPECT_EQ(PopupText(*e, TfrFrame::TBasePopup::Info), QStringLiteral("O horário escolhido não é válido."));
    EXPECT_TRUE(panel->pppAdd->IsOpen());
    panel->pppAdd->Close();
    EXPECT_EQ(panel->Lines(), (QStringList{QStringLiteral("sábado: 09:00:00->13:00:00"), QStringLiteral("sábado: 15:00:00->19:30:00")}));

    e->frmMenuOptions->btnSave->click();
    // A new device has Id 0 until the save has succeeded, so the Id changing is the sign to wait
    // for.
    ASSERT_TRUE(WaitUntil([&] { return e->AccDevId() != 0 && !e->IsLoadingData(); }, 20000) && WaitForTasks());
    const qint64 id = e->AccDevId();
    // This must stop the test when it fails, because last() may not be called on an empty list.
    ASSERT_FALSE(list.Notices.isEmpty());
    EXPECT_EQ(list.Notices.last().Table, QStringLiteral("TAccDev"));
    EXPECT_EQ(list.Notices.last().Update, TSearchUpdateType::Add);
    EXPECT_EQ(Key(QStringLiteral("SELECT \"BlockWarningIn\" FROM \"AccDev\" WHERE \"Id\" = ?"), {id}), 1);
    // A flag that was not clicked is read as well, to show that ticking one does not set its
    // neighbour.
    EXPECT_EQ(Key(QStringLiteral("SELECT \"BlockUnpaidIn\" FROM \"AccDev\" WHERE \"Id\" = ?"), {id}), 0);
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"SchADev\" WHERE \"AccDevId\" = ?"), {id}), 2);

    // Read again in another editor: the two windows in their order.
    auto* saved = FArena.Make<TAccDev>();
    // The second editor is given just the Id, so whatever it shows was read back from the server.
    saved->SetId(id);
    auto* again = Make<TFrameAccDevCRUD>("TFrameAccDevCRUD", RecordArgs(saved));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->frmSchADev->Lines(), panel->Lines());
    EXPECT_TRUE(again->chkCheckSchedule->isChecked());
    EXPECT_FALSE(again->frmMenuOptions->btnSave->isEnabled());
    // Removing the first window and saving says Update; one row stays.
    again->tcTabs->setCurrentIndex(TFrameAccDevCRUD::tiSchedules);
    // Here a row does hold a real widget with its own button, unlike the notes list, so the button
    // is found by name and clicked directly.
    again->frmSchADev->lstSchADev->itemWidget(again->frmSchADev->lstSchADev->item(0))
        ->findChild<QToolButton*>(QStringLiteral("rcremovestyle"))
        ->click();
    auto* question = again->findChild<TFrameMyDialog*>(QStringLiteral("frmRemoveSchADev"));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Title(), QStringLiteral("Remover horário?"));
    QTest::mouseClick(question->btn1, Qt::LeftButton);
    EXPECT_EQ(again->frmSchADev->Lines(), QStringList{QStringLiteral("sábado: 15:00:00->19:30:00")});
    // The removal has changed the editor alone so far. "Guardar" becoming enabled marks the
    // unsaved change, and the row leaves the table with the save below.
    EXPECT_TRUE(again->frmMenuOptions->btnSave->isEnabled());
    again->frmMenuOptions->btnSave->click();
    // The Id was set from the start this time and cannot signal the end of the save; "Guardar"
    // going back to disabled does.
    ASSERT_TRUE(WaitUntil([&] { return !again->IsLoadingData() && !again->frmMenuOptions->btnSave->isEnabled(); }, 20000) && WaitForTasks());
    EXPECT_EQ(list.Notices.last().Update, TSearchUpdateType::Update);
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"SchADev\" WHERE \"AccDevId\" = ?"), {id}), 1);
}

// The stand-in keeps a device's windows whole and refuses a bad one.
TEST_F(AccessStandIn, StandInRefusesBadWindows) {
    const qint64 id = Key(QStringLiteral("SELECT \"Id\" FROM \"AccDev\" WHERE \"DeviceName\" = 'Leitor biométrico spa'"));
    ASSERT_GT(id, 0);
    TDBClientAccDev client;
    TAccDev* dev = client.Get(qint32(id), true);
    ASSERT_NE(dev, nullptr);
    const int rows = int(dev->SchADevList().Count());
    EXPECT_GE(rows, 7);
    int saturdays = 0;
    // The comparison adds 1 for each window whose day is 7, the number that stands for Saturday.
    for (const TSchADev* r : dev->SchADevList()) saturdays += r->DayWkId() == 7;
    EXPECT_EQ(saturdays, 2);
    TObjectArena arena;
    // The window runs from 18:00 to 09:00 on one day and joins the good ones in the device's list,
    // so a single save carries both kinds.
    auto* bad = arena.Make<TSchADev>();
    bad->SetDayWkId(3);
    bad->SetScheduleStart(TDateTime::FromTime(18, 0));
    bad->SetScheduleEnd(TDateTime::FromTime(9, 0));
    bad->SetAccDevId(dev);
    dev->SchADevList().Add(bad);
    const auto refused = client.SaveUpdate(dev);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->Success());
    EXPECT_EQ(refused->MessageX(), QStringLiteral("O horário escolhido não é válido."));
    // The table must still hold the number of windows read at the start. Saving the good part, or
    // clearing the old windows before the bad one was noticed, could change this count.
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"SchADev\" WHERE \"AccDevId\" = ?"), {id}), rows);
}

// A zone created (Add) and renamed (Update).
TEST_F(AccessStandIn, ZoneCreatedAndRenamed) {
    ScreenTest::TListSpy& list = Listen();
    auto* given = FArena.Make<TAccZone>();
    auto* e = Make<TFrameAccZoneCRUD>("TFrameAccZoneCRUD", RecordArgs(given));
    ASSERT_TRUE(e);
    // The header is disabled while the zone has no Id and becomes enabled after the first save.
    EXPECT_FALSE(e->frmHeader->isEnabled());
    EXPECT_EQ(e->edDescription->maxLength(), 20);
    e->frmMenuOptions->btnSave->click();
    EXPECT_TRUE(PopupText(*e, TfrFrame::TBasePopup::Info).contains(QStringLiteral("Designação")));
    e->AutoHideDialog();
    e->edDescription->setText(QStringLiteral("Sauna"));
    emit e->edDescription->textEdited(QStringLiteral("Sauna"));
    e->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitUntil([&] { return e->AccZoneId() != 0; }, 20000) && WaitForTasks());
    EXPECT_TRUE(e->frmHeader->isEnabled());
    ASSERT_FALSE(list.Notices.isEmpty());
    EXPECT_EQ(list.Notices.last().Update, TSearchUpdateType::Add);
    EXPECT_EQ(list.Notices.last().Table, QStringLiteral("TAccZone"));
    // The new name has 19 characters, which fits the field's limit of 20.
    e->edDescription->setText(QStringLiteral("Sauna e banho turco"));
    emit e->edDescription->textEdited(e->edDescription->text());
    e->frmMenuOptions->btnSave->click();
    // The zone already has its Id, so the rename is followed by its notice: the first came from
    // creating the zone, the second comes from this save.
    ASSERT_TRUE(WaitUntil([&] { return list.Notices.size() >= 2; }, 20000) && WaitForTasks());
    EXPECT_EQ(list.Notices.last().Update, TSearchUpdateType::Update);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Description\" FROM \"AccZone\" WHERE \"Id\" = ?"), {e->AccZoneId()}).toString(),
              QStringLiteral("Sauna e banho turco"));
}
