// "Notas de Clientes": the cells (block dates in force in red), the block
// and date rules of the drawer, the week it opens on, the figure against
// the rows and the store's recount, the member link and the send menu.

#include "DashboardsTestSupport.h"

#include "DB.Client.DashBoard.h"
#include "DB.Schema.Views.h"
#include "Frame.Notify.Dashboard.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SendMailing.h"
#include "Grid.View.h"
#include "Shell.Openers.h"
#include "ViewModel.Notify.Dashboard.h"

#include <QAbstractItemModelTester>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>

namespace {

using namespace DashboardsTest;
using TNotifyVM = TViewModelNotifyDashboard;

// The rules are called directly, without a screen or a store. The clock is 7 January 10:00 and the
// first block date is 23:00 that same day, yet red is expected: a block counts as in force by
// calendar day, not by the moment. Midnight of 8 January is already the next day, so it stays
// plain. Types 1 and 6 carry a past date and must still give an empty text.
TEST(NotifyDashboardRules, BlockDatesShowOnlyForBlocksAndInRedOnceInForce) {
    const TDateTime today = TDateTime::EncodeDateTime(2026, 1, 7, 10, 0);
    struct TCase {
        int Type;
        TDateTime Date;
        QString Expected;
    } cases[] = {
        {5, TDateTime::EncodeDateTime(2026, 1, 7, 23, 0), QStringLiteral("<font color=\"#C70039\">07-01-2026</font>")},
        {10, TDateTime::EncodeDateTime(2026, 1, 6, 8, 0), QStringLiteral("<font color=\"#C70039\">06-01-2026</font>")},
        {5, TDateTime::EncodeDateTime(2026, 1, 8, 0, 0), QStringLiteral("08-01-2026")},
        {1, TDateTime::EncodeDateTime(2026, 1, 6, 8, 0), QString()},
        {6, TDateTime::EncodeDateTime(2026, 1, 6, 8, 0), QString()},
    };
    for (const TCase& c : cases) {
        TNotifyDashboardView v;
        v.SetNotifTPId(c.Type);
        v.SetNotifyDate(c.Date);
        EXPECT_EQ(TNotifyVM::NotifyDateDesc(v, today), c.Expected) << c.Type;
    }
    // A view with nothing set stands for a member who never came in; the result is an empty text,
    // not a formatted zero date.
    TNotifyDashboardView none;
    EXPECT_EQ(TNotifyVM::MemberLastCheckinCalc(none), QString()) << "a member without entries";
    EXPECT_EQ(TNotifyVM::EntityActionDesc(0), QString());
    EXPECT_EQ(TNotifyVM::EntityActionDesc(5), QStringLiteral("Nota interna"));
    EXPECT_EQ(TNotifyVM::EntityActionDesc(7), QStringLiteral("Documentação em falta"));
    TNotifyVM vm;
    // The valid 2 goes in first so that the refused 9 has something to leave behind. Had the
    // setter reset the value instead of ignoring the call, the next check would read something
    // other than 2.
    vm.SetBlockTypeEnumBinding(2);
    vm.SetBlockTypeEnumBinding(9);  // not a block type: kept
    EXPECT_EQ(vm.GetBlockTypeEnumBinding(), 2);
    EXPECT_EQ(vm.BindingText(TNotifyVM::BlockType), QStringLiteral("Reservas"));
    EXPECT_EQ(vm.GetStaffEntityId(), -9999999);
    EXPECT_EQ(vm.BindingText(TNotifyVM::StaffEntity), QStringLiteral("Todos"));
    EXPECT_EQ(vm.BindingId(QStringLiteral("NoSuchPicker")), -9999999);
}

// Seeds five notes on two members before each test and removes them after. A test opens the screen
// into F first, because the helpers below read through it, and then compares what the screen lists
// with counts taken straight from the store.
class NotifyDashboard : public TDashboardsStandIn {
protected:
    void SetUp() override {
        TDashboardsStandIn::SetUp();
        ClearNotes();
        // Notes are placed relative to Monday 5 January 2026, so the week under test runs to
        // Sunday 11 January. In the calls below the second number is the note type, where 5 and 10
        // are the blocks; the two dates are the creation date and the block date, the latter left
        // empty for plain notes.
        const TDateTime monday = TDateTime::EncodeDateTime(2026, 1, 5, 9, 0);
        // The week's notes of two members, a block in force, one to come, one of the week before.
        FNote = AddNote({0, 1, 3, monday, {}, QStringLiteral("Teste: ligou <à tarde>")});
        AddNote({1, 1, 2, monday.AddDays(1), {}, QStringLiteral("Teste: email")});
        // The block date is the test's current time, which is what makes this row come out red on
        // the screen.
        FInForce = AddNote({0, 5, 5, monday.AddDays(1), TestNow(), QStringLiteral("Teste: entradas bloqueadas")});
        AddNote({1, 10, 5, monday.AddDays(2), TestNow().AddDays(1), QStringLiteral("Teste: reservas bloqueadas")});
        // Three days before Monday is 2 January, outside the week, so a list that ignored its
        // start date would show one row too many.
        AddNote({1, 1, 5, monday.AddDays(-3), {}, QStringLiteral("Teste: semana anterior")});
        // Recount takes members of status 1 alone, so both members are forced to it; with another
        // status their notes would drop out of the expected figures.
        Exec(QStringLiteral("UPDATE main.\"Member\" SET \"MemberStatusId\" = 1 WHERE \"Id\" IN (?, ?)"), {Member(0), Member(1)});
    }
    // Mirrors SetUp: the notes go first, while what the base class set up is still there.
    void TearDown() override {
        ClearNotes();
        TDashboardsStandIn::TearDown();
    }
    // The screen as "Diversos" opens it, through the program's opener.
    TFrameNotifyDashboard* OpenFromDiversos() {
        TMenuContext c;
        c.Now = TDateTime::Now();
        c.SettingsClubId = TSysVarSettingsVantor::GetInstance().ClubId();
        c.SettingsClubName = TSysVarSettingsVantor::GetInstance().ClubName();
        const TOpenerResult r = TShellOpeners::OpenOtherDashboard(0, c);
        // A gtest ASSERT cannot be used in a function that returns a value, hence the EXPECT
        // followed by a null return. Callers have to assert on the pointer before using it.
        EXPECT_TRUE(r.Request);
        if (!r.Request) return nullptr;
        EXPECT_EQ(r.Request->Screen, QStringLiteral("TFrameNotifyDashboard"));
        TScreenHost host;
        // Stands in for the shell: instead of opening a member's screen it notes the id. A record
        // of another type is ignored and leaves FOpenedMember as it was. The lambda holds the
        // fixture's pointer, so the screen must not call it once the fixture is gone.
        host.FrameShortcut = [this](TDBObject* aRecord) {
            if (auto* m = dynamic_cast<TMemberView*>(aRecord)) FOpenedMember = m->Id();
        };
        return OpenScreen<TFrameNotifyDashboard>("TFrameNotifyDashboard", host, r.Request->Args, QSize(1366, 700));
    }
    // The test's own count of the notes of active members of the club in a period.
    static int Recount(const TDateTime& aStart, const TDateTime& aEnd, bool aByCreated, const QString& aMore = QString()) {
        // The same period is matched against either the creation date or the block date, like the
        // two radio buttons of the drawer.
        const QString col = aByCreated ? QStringLiteral("n.\"Created\"") : QStringLiteral("n.\"NotifyDate\"");
        // A note without a club of its own counts for the club of its entity. BETWEEN includes
        // both ends. The text in aMore is appended as it stands and just three values are bound,
        // so it must hold literal conditions and no placeholders.
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Notify\" n JOIN \"Member\" m ON m.\"Id\" = n.\"EntityId\" "
                                     "JOIN \"Entity\" e ON e.\"Id\" = n.\"EntityId\" "
                                     "WHERE m.\"MemberStatusId\" = 1 AND COALESCE(n.\"ClubId\", e.\"ClubId\") = ? AND ") +
                          col + QStringLiteral(" BETWEEN ? AND ?") + aMore,
                      {TSysVarSettingsVantor::GetInstance().ClubId(), aStart.Ms(), aEnd.Ms()})
            .toInt();
    }
    // Gives the position in the view model's rows, or -1 when the note is not listed. Positions
    // change with each query, so look the row up again after a refresh.
    int RowOf(qint64 aNote) const {
        for (int r = 0; r < F->ViewModel()->RowCount(); ++r)
            if (F->ViewModel()->Row(r)->Id() == aNote) return r;
        return -1;
    }
    // Plays the whole choice: the click puts the picker in search mode, and SearchObject then
    // delivers the entry to the frame as a search panel would. The final check makes sure the
    // picker took it and stopped waiting. The entry is a local, so its address is valid during
    // this call only.
    void Pick(const QString& aBinding, int aId, const QString& aText) {
        TFrameSearchWithButtonAndPopup* p = F->Picker(aBinding);
        ASSERT_TRUE(p);
        p->btnObjctId->click();
        TEnumForBinding entry(aId, aText);
        TSearchedObject picked{nullptr, &entry};
        F->SearchObject(picked);
        EXPECT_FALSE(p->IsSearching());
    }
    // The figure shown comes from the summary, not from the list, so comparing it with RowCount
    // checks one against the other.
    int Count() const { return F->ViewModel()->Summary()->Value(0, 0).toInt(); }

    // Null until a test assigns it; RowOf, Pick and Count use it without a check.
    TFrameNotifyDashboard* F = nullptr;
    qint64 FNote = 0;
    qint64 FInForce = 0;
    // Zero means that no member link has been followed.
    qint64 FOpenedMember = 0;
};

TEST_F(NotifyDashboard, OpensOnTheWeekByNoteDateAndCountsItsRows) {
    F = OpenFromDiversos();
    ASSERT_TRUE(F);
    // Watches the row model for the rest of the test and aborts at the first broken model rule,
    // such as a wrong index or an unannounced row change.
    QAbstractItemModelTester tester(F->ViewModel()->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(F->lblTitle->text(), QStringLiteral("Notas de Clientes"));
    EXPECT_EQ(F->dteNoteBegin->date(), QDate(2026, 1, 5));
    EXPECT_EQ(F->dteNoteEnd->date(), QDate(2026, 1, 11));
    EXPECT_TRUE(F->rdbNoteDate->isChecked());
    EXPECT_FALSE(F->dteBlockBegin->isEnabled());
    // The end is the last whole second of Sunday: midnight of the 11th plus one day less 1000 ms,
    // which is 23:59:59.
    const TDateTime start = TDateTime::FromDate(2026, 1, 5), end = TDateTime::FromDate(2026, 1, 11).AddMs(TDateTime::MsPerDay - 1000);
    // Of the seeded notes, those of 5, 6, 6 and 7 January fall inside; the one of 2 January does
    // not.
    EXPECT_EQ(F->ViewModel()->RowCount(), Recount(start, end, true));
    EXPECT_EQ(Count(), F->ViewModel()->RowCount());
    EXPECT_EQ(RowOf(FNote) >= 0, true);
    EXPECT_TRUE(F->grdData->isEnabled());
    // The cells as shown: the code link escaped, the block in force in red.
    const int row = RowOf(FInForce);
    // Stops here if the row is missing, because -1 would then be used as a row number below.
    ASSERT_GE(row, 0);
    EXPECT_TRUE(F->ViewModel()->Rows()->DisplayText(row, 6).contains(QStringLiteral("#C70039")));
    EXPECT_EQ(F->ViewModel()->Rows()->DisplayText(RowOf(FNote), 4), QStringLiteral("Teste: ligou <à tarde>"));
    EXPECT_EQ(F->ViewModel()->Rows()->DisplayText(RowOf(FNote), 8), QStringLiteral("Contacto telefone"));
    // The member link opens the member of the clicked row.
    F->grdData->ClickLink(row, QStringLiteral("IdLink"));
    // The block in force was seeded on member 0, so this also shows that the link follows the
    // clicked row.
    EXPECT_EQ(FOpenedMember, Member(0));
}

// A period holding most notes is read by scanning them and sorted after, a
// short one off the date's index: by date, then key, either way.
TEST_F(NotifyDashboard, ListsByDateThenKeyWhetherThePeriodIsLongOrShort) {
    // The loop runs backwards in time: i = 0 lands on 11 January and i = 5 on 6 January, so
    // sorting by key alone would give the wrong order. At i = 4 the date is 7 January 09:00, the
    // same moment as the extra note after the loop and as the fixture's booking block, and there
    // the key has to decide.
    const TDateTime monday = TDateTime::EncodeDateTime(2026, 1, 5, 9, 0);
    // Later keys on earlier days, and two notes of one moment.
    for (int i = 0; i < 6; ++i) AddNote({i % 2, 1, 5, monday.AddDays(6 - i), {}, QStringLiteral("Teste: ordem %1").arg(i)});
    AddNote({0, 1, 5, monday.AddDays(2), {}, QStringLiteral("Teste: mesmo momento")});
    const TDateTime day = monday.AddDays(2).DatePart();
    struct TCase {
        const char* Name;
        TDateTime Start, End;
        bool Long;
    } cases[] = {
        {"every note", TDateTime::FromDate(2000, 1, 1), TDateTime::FromDate(2100, 1, 1), true},
        {"one day", day, day.AddMs(TDateTime::MsPerDay - 1000), false},
    };
    const int all = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Notify\"")).toInt();
    for (const TCase& c : cases) {
        const QVariantList period{c.Start.Ms(), c.End.Ms()};
        const int within = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Notify\" WHERE \"Created\" BETWEEN ? AND ?"), period).toInt();
        // Guards the premise of the test: a period counts as long when it holds more than an
        // eighth of all notes. With three notes in the day, 3 * 8 = 24 must not exceed the total,
        // so the store needs at least 24 notes for the short case. If the store's own threshold
        // moves, this one has to follow.
        ASSERT_EQ(within * 8 > all, c.Long) << c.Name << ": the period does not take the read it is meant to";
        QList<qint64> expected;
        // The lambda fills a list of this test by reference, and the comparison below relies on
        // the call having finished by then.
        RunOnServer([&](TVantorService& s) {
            QSqlQuery& q = s.Store().Run(QStringLiteral("SELECT n.\"Id\" FROM \"Notify\" n JOIN \"Member\" m ON m.\"Id\" = n.\"EntityId\" "
                                                        "JOIN \"Entity\" e ON e.\"Id\" = n.\"EntityId\" WHERE n.\"Created\" BETWEEN ? AND ? "
                                                        "ORDER BY n.\"Created\", n.\"Id\""),
                                         period);
            while (q.next()) expected << q.value(0).toLongLong();
            // The query object belongs to the store and is only borrowed here; finishing it
            // releases the open statement before the store is used again.
            q.finish();
        });
        TDBClientDashBoard client;  // owns the rows it reads
        // The values -9999999 and 0 leave the filters open, matching an expected query that has no
        // status or club condition. The last argument picks the creation date instead of the block
        // date.
        const auto list = client.GetNotifyDashboard(-9999999, 0, 0, 0, 0, 0, -9999999, 0, c.Start, c.End, true);
        ASSERT_TRUE(list) << c.Name;
        QList<qint64> ids;
        for (const TNotifyDashboardView* v : *list) ids << v->Id();
        // Keeps two empty or nearly empty lists from passing as equal; the single day holds the
        // three notes of one moment.
        EXPECT_GE(ids.size(), 3) << c.Name;
        EXPECT_EQ(ids, expected) << c.Name;
    }
}

// The writer filter takes the notes a staff member owns or wrote through
// their login, a company its clubs' notes; each row names its writer.
TEST_F(NotifyDashboard, StaffAndCompanyFiltersTakeTheRowsTheStoreHolds) {
    // Takes the lowest login that is tied to an entity, since the staff filter must get from the
    // login to that entity.
    const qint64 user = Id(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"EntityId\" IS NOT NULL ORDER BY \"Id\" LIMIT 1"));
    ASSERT_GT(user, 0);
    const qint64 staff = Id(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"Id\" = ?"), {user});
    const QString userName = Scalar(QStringLiteral("SELECT \"UserName\" FROM \"UserX\" WHERE \"Id\" = ?"), {user}).toString();
    const TDateTime monday = TDateTime::EncodeDateTime(2026, 1, 5, 9, 0);
    const qint64 written = AddNote({0, 1, 5, monday, {}, QStringLiteral("Teste: escrita")});
    const qint64 owned = AddNote({1, 1, 5, monday, {}, QStringLiteral("Teste: atribuída")});
    // One note gets just the login and the other just the owner, so each half of the staff
    // condition has a note to find; a filter that looked at one column would lose the other note.
    Exec(QStringLiteral("UPDATE main.\"Notify\" SET \"UserXId\" = ? WHERE \"Id\" = ?"), {user, written});
    Exec(QStringLiteral("UPDATE main.\"Notify\" SET \"EntityIdOw\" = ? WHERE \"Id\" = ?"), {staff, owned});
    const TDateTime start = monday.DatePart(), end = monday.DatePart().AddDays(7).AddMs(-1000);
    const qint64 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    struct TCase {
        const char* Name;
        qint64 Staff, Company;
        QString Where;
        // Bound after the two period values, one for each placeholder in Where and in the same
        // order, which is why the staff id appears twice.
        QVariantList Values;
    } cases[] = {
        {"staff", staff, 0, QStringLiteral("(n.\"EntityIdOw\" = ? OR u.\"EntityId\" = ?)"), {staff, staff}},
        {"company", 0, company, QStringLiteral("cl.\"CompanyId\" = ?"), {company}},
    };
    for (const TCase& c : cases) {
        QList<qint64> expected;
        RunOnServer([&](TVantorService& s) {
            // The login and the club are joined with LEFT JOIN so that a note without a login is
            // not lost from the company case. The club is again the note's own or, failing that,
            // its entity's.
            QSqlQuery& q = s.Store().Run(QStringLiteral("SELECT n.\"Id\" FROM \"Notify\" n JOIN \"Member\" m ON m.\"Id\" = n.\"EntityId\" "
                                                        "JOIN \"Entity\" e ON e.\"Id\" = n.\"EntityId\" LEFT JOIN \"UserX\" u ON u.\"Id\" = n.\"UserXId\" "
                                                        "LEFT JOIN \"Club\" cl ON cl.\"Id\" = COALESCE(n.\"ClubId\", e.\"ClubId\") "
                                                        "WHERE n.\"Created\" BETWEEN ? AND ? AND ") +
                                             c.Where + QStringLiteral(" ORDER BY n.\"Created\", n.\"Id\""),
                                         QVariantList{start.Ms(), end.Ms()} + c.Values);
            while (q.next()) expected << q.value(0).toLongLong();
            q.finish();
        });
        TDBClientDashBoard client;
        // Zero switches a filter off: the staff case passes company 0 and the company case staff
        // 0, so each one is tried alone.
        const auto list = client.GetNotifyDashboard(-9999999, 0, qint32(c.Company), qint32(c.Staff), 0, 0, -9999999, 0, start, end, true);
        ASSERT_TRUE(list) << c.Name;
        QList<qint64> ids;
        for (const TNotifyDashboardView* v : *list) {
            ids << v->Id();
            if (v->Id() == written) {
                // Checked on the note whose login was set above; the other one was given an owner,
                // not a writer.
                EXPECT_EQ(v->UserXName(), userName) << c.Name;
            }
        }
        // Names the two notes outright, so the test cannot pass on a wrong filter that happens to
        // agree with the expected query.
        EXPECT_TRUE(ids.contains(written) && ids.contains(owned)) << c.Name;
        EXPECT_EQ(ids, expected) << c.Name;
    }
}

// Walks the drawer in the order a user would: the block choice opens up the block types and the
// block date, and the block date then takes over from the note date.
TEST_F(NotifyDashboard, BlocksByBlockDateAndTheDrawersRules) {
    F = OpenFromDiversos();
    ASSERT_TRUE(F);
    EXPECT_FALSE(F->lytBlockType->isVisible());
    F->btnFilter->click();
    Pick(TNotifyVM::Block, 1, QStringLiteral("Sim"));
    EXPECT_TRUE(F->lytBlockType->isVisible());
    EXPECT_TRUE(F->rdbBlockDate->isEnabled());
    // 0 means no particular block type, so the query further down has to return both type 5 and
    // type 10.
    EXPECT_EQ(F->ViewModel()->GetBlockTypeEnumBinding(), 0);
    F->rdbBlockDate->click();
    EXPECT_TRUE(F->dteBlockBegin->isEnabled());
    EXPECT_FALSE(F->dteNoteBegin->isEnabled());
    F->mtvFilter->btnResults()->click();
    // The query runs as a background task; the rows and the figure are not settled before it ends.
    ASSERT_TRUE(WaitForTasks());
    const TDateTime start = TDateTime::FromDate(2026, 1, 5), end = TDateTime::FromDate(2026, 1, 11).AddMs(TDateTime::MsPerDay - 1000);
    EXPECT_EQ(F->ViewModel()->RowCount(), Recount(start, end, false, QStringLiteral(" AND n.\"NotifTpId\" IN (5, 10)")));
    // A fixed number beside the recount: the entry block and the booking block, whose block dates
    // are one day apart. Without it, zero on both sides would pass.
    EXPECT_EQ(F->ViewModel()->RowCount(), 2);
    EXPECT_EQ(Count(), 2);
    // "Não" takes the choice back to the note dates and hides the block types.
    F->btnFilter->click();
    // The block date was still selected from the steps above, so this shows that the choice is
    // moved back and not merely disabled.
    Pick(TNotifyVM::Block, 2, QStringLiteral("Não"));
    EXPECT_FALSE(F->lytBlockType->isVisible());
    EXPECT_TRUE(F->rdbNoteDate->isChecked());
    EXPECT_FALSE(F->rdbBlockDate->isEnabled());
    EXPECT_FALSE(F->dteBlockBegin->isEnabled());
}

// Another screen hands over a ready filter; the pickers and radio buttons must show it and the
// query must use it, with no click in the drawer.
TEST_F(NotifyDashboard, FromAClassDashboardHeaderItListsBookingBlocksByBlockDate) {
    F = OpenFromDiversos();
    ASSERT_TRUE(F);
    TFrameFilterParams p;
    p.StartDate = TDateTime::FromDate(2026, 1, 5);
    p.EndDate = TDateTime::FromDate(2026, 1, 11).AddMs(TDateTime::MsPerDay - 1000);
    p.Block = 1;
    // Block type 2 is "Reservas" on the screen and note type 10 in the store, as the recount below
    // spells out.
    p.BlockType = 2;
    // False selects the block date, so the period above is applied to that date.
    p.ShowCreateDate = false;
    p.ClubId = TSysVarSettingsVantor::GetInstance().ClubId();
    p.ClubName = TSysVarSettingsVantor::GetInstance().ClubName();
    F->RefreshFrame(p);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(F->rdbBlockDate->isChecked());
    EXPECT_EQ(F->Picker(TNotifyVM::Block)->btnObjctId->text(), QStringLiteral("Sim"));
    EXPECT_EQ(F->Picker(TNotifyVM::BlockType)->btnObjctId->text(), QStringLiteral("Reservas"));
    EXPECT_EQ(F->ViewModel()->RowCount(), Recount(p.StartDate, p.EndDate, false, QStringLiteral(" AND n.\"NotifTpId\" = 10")));
    // Of the two seeded blocks the entry block, type 5, has to be left out.
    EXPECT_EQ(F->ViewModel()->RowCount(), 1);
}

TEST_F(NotifyDashboard, AnEmptyPeriodLeavesTheGridDisabledAndTheCountAtZero) {
    F = OpenFromDiversos();
    ASSERT_TRUE(F);
    // March 2025 lies before all the seeded notes.
    F->dteNoteBegin->setDate(QDate(2025, 3, 1));
    F->dteNoteEnd->setDate(QDate(2025, 3, 2));
    F->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(F->ViewModel()->RowCount(), 0);
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(F->grdData->isEnabled());
    EXPECT_FALSE(F->btnSelected->isEnabled());
    // Row 0 does not exist here, so the grid has to ignore the click instead of reading a record
    // for it.
    F->grdData->ClickLink(0, QStringLiteral("IdLink"));
    EXPECT_EQ(FOpenedMember, 0) << "no rows: the link opens nothing";
}

TEST_F(NotifyDashboard, TheSendMenuRefusesByPermissionAndHandsTheTickedMembers) {
    F = OpenFromDiversos();
    ASSERT_TRUE(F);
    // With several rows listed, ticking all and ticking one give different figures.
    ASSERT_GE(F->ViewModel()->RowCount(), 3);
    // The header box: all, then none; one row ticked by its source row.
    F->grdData->Header()->ToggleAll(0);
    EXPECT_EQ(F->ViewModel()->GetCountSelected(), F->ViewModel()->RowCount());
    F->grdData->Header()->ToggleAll(0);
    EXPECT_EQ(F->ViewModel()->GetCountSelected(), 0);
    const int row = RowOf(FNote);
    // Ticking through the model bypasses the grid, so the grid's signal is emitted by hand on the
    // next line to make the button refresh its text and state.
    F->ViewModel()->Rows()->SetChecked(row, 0, true);
    emit F->grdData->CheckChanged();
    EXPECT_EQ(F->btnSelected->text(), QStringLiteral("(1) Selecionados"));
    ASSERT_TRUE(F->btnSelected->isEnabled());

    // Each case sets what is denied and whether Brevo is on, then expects either a message or the
    // panel. Push opens even with both codes denied, and SMS opens with Brevo off. The order
    // matters at the end: SMS comes last because the checks after the loop expect the panel to be
    // left in SMS mode.
    struct TCase {
        QPushButton* Item;
        QString Denied;
        bool Brevo;
        QString Info;  // empty: the panel opens
    } cases[] = {
        {F->lbiSendSms, QStringLiteral("#801;"), true, QStringLiteral("Utilizador sem permissões para esta operação.")},
        {F->lbiEmailMarketing, QString(), false, QStringLiteral("Brevemente disponível!")},
        {F->lbiWhatsAppMarketing, QStringLiteral("#802;"), true, QStringLiteral("Utilizador sem permissões para esta operação.")},
        {F->lbiSendPush, QStringLiteral("#801;#802;"), false, QString()},
        {F->lbiSendSms, QString(), false, QString()},
    };
    for (const TCase& c : cases) {
        // Clears the message and the panel of the previous case; otherwise a panel left open would
        // be taken for the result of this one.
        F->AutoHideDialog();
        F->gplSendMailing->hide();
        Deny(c.Denied);
        // The setting lives in a shared instance and would carry over, so it is set anew for each
        // case.
        TSysVarSettingsVantor::GetInstance().SetEnableBrevo(c.Brevo);
        F->btnSelected->click();
        EXPECT_TRUE(F->pppSendMenu->isVisible());
        c.Item->click();
        EXPECT_FALSE(F->pppSendMenu->isVisible());
        EXPECT_EQ(PopupText(*F, TPopup::Info), c.Info) << c.Item->objectName().toStdString();
        // Exactly one outcome is allowed: a message with the panel closed, or the panel with no
        // message.
        EXPECT_EQ(F->gplSendMailing->isVisible(), c.Info.isEmpty()) << c.Item->objectName().toStdString();
    }
    auto* panel = dynamic_cast<TSendMailingPanel*>(F->SendMailingPanel());
    if (panel) {  // the framework's small panel (the messaging area's own is tested there)
        ASSERT_EQ(panel->Recipients().size(), 1);
        // The ticked row is the phone note of member 0; the panel must receive the member's id and
        // not the note's.
        EXPECT_EQ(panel->Recipients().first().Id, Member(0));
        EXPECT_EQ(panel->MailingType(), int(smtSms));
    }
}

TEST_F(NotifyDashboard, AFailedQueryEmptiesTheListAndSaysWhy) {
    F = OpenFromDiversos();
    ASSERT_TRUE(F);
    // The list has to start with rows, or finding it empty after the failure would prove nothing.
    ASSERT_GT(F->ViewModel()->RowCount(), 0);
    // The server refuses the signed-in login the notes dashboard.
    const QVariant was = Scalar(QStringLiteral("SELECT \"DeniedRolesUI\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {Login()});
    Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '#999;' WHERE \"UserEmail\" = ?"), {Login()});
    F->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks());
    // Restored after the task has ended; putting it back earlier could let the query through.
    Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = ?"), {was, Login()});
    EXPECT_EQ(F->ViewModel()->RowCount(), 0);
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(F->IsPopupOpen(TPopup::Error));
    EXPECT_FALSE(PopupText(*F, TPopup::Error).isEmpty());
    // The screen must be usable again after an error, just as after a successful query.
    EXPECT_TRUE(F->rcBackground->isEnabled()) << "the final step ran";
}

}  // namespace
