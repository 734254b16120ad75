// The nine reference-table editors as the program opens them (the screen
// factory) against the stand-in: a new record saved then saved again (Add,
// then Update, with the search type and table of each), a record read again,
// nothing to show for another class or none, the client's checks, the
// refusal texts, and the shell's reuse of an open editor by the record id.

#include "TablesTestSupport.h"

#include "DB.Client.Engine.h"
#include "DB.Object.h"
#include "Frame.Header.h"
#include "Frame.Reference.CRUD.h"
#include "Shell.Openers.h"
#include "Tables.Members.h"

#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace TablesTest;

// The search goes by Qt object name and reaches nested widgets too. It returns null when no line
// edit has that name, so a caller that is unsure has to check.
QLineEdit* EditOf(const QWidget* aFrame, const char* aName) { return aFrame->findChild<QLineEdit*>(QLatin1String(aName)); }

// One row describes one editor for the tests that loop over them. The text pointers are to
// literals, so rows can be kept for the whole run without owning anything.
struct TMemberCase {
    const char* Screen;
    const char* Table;
    // A function and not an object, because a test needs a fresh record per opening: one blank for
    // the new record and another that is given the saved id.
    std::function<std::unique_ptr<TDBObject>()> New;
    // The edits a saved record needs, and their texts (the round number
    // appended, so each save differs).
    std::vector<std::pair<const char*, const char*>> Fill;
    // The type and the name expected in the notice of a save. The name need not follow the table:
    // rows of "StatusR" are announced as "TStatusRSuspenseClient".
    TSearchType SearchType;
    const char* Notice;
    // The edit that shows the record again, and its column.
    const char* Edit;
    // The edit named above has to be one of those filled, since the test expects this column to
    // end with the round number.
    const char* Column;
};

// Makes the factory for a class that needs nothing set. The lambda's pointer to T is converted to
// one to the base class by std::function.
template <typename T>
std::function<std::unique_ptr<TDBObject>()> Blank() {
    return [] { return std::make_unique<T>(); };
}

// The status reasons share one class, and the reason id selects the kind. Kind 2 is set here, and
// both the notice name in the table below and the tab title depend on it.
std::unique_ptr<TDBObject> NewSuspension() {
    auto r = std::make_unique<TStatusR>();
    r->SetMemberStatusReasonId(2);
    return r;
}

const std::vector<TMemberCase>& MemberCases() {
    // Built once, on the first call, and shared read-only by the tests. The round number is joined
    // to every text, codes included: "I" is sent as "I1" and then "I2", "CH" as "CH1", and "77" as
    // "771". A new row has to leave room for that digit.
    static const std::vector<TMemberCase> cases = {
        {"TFrameJobCRUD", "Job", Blank<TJob>(), {{"edDescription", "Nadador salvador "}}, TSearchType::Other, "TJob",
         "edDescription", "Description"},
        {"TFrameTitleCRUD", "Title", Blank<TTitle>(), {{"edDescription", "Eng. "}}, TSearchType::Other, "TTitle", "edDescription",
         "Description"},
        {"TFrameWarningCRUD", "Warning", Blank<TWarning>(), {{"edDescription", "Trazer toalha "}}, TSearchType::Other, "TWarning",
         "edDescription", "Description"},
        {"TFrameBankCRUD", "Bank", Blank<TBank>(), {{"edDescription", "Banco Teste "}, {"edCountryCode", "ES"}, {"edBankCode", "77"}},
         TSearchType::OtherAdvanced, "TBank", "edDescription", "Description"},
        {"TFrameCountryCRUD", "Country", Blank<TCountry>(), {{"edCountryCode", "I"}, {"edName", "Itália "}},
         TSearchType::OtherAdvanced, "TCountry", "edName", "Name"},
        {"TFrameCurrencCRUD", "Currenc", Blank<TCurrenc>(), {{"edCurrencyCode", "CH"}, {"edName", "Franco suíço "}},
         TSearchType::OtherAdvanced, "TCurrenc", "edName", "Name"},
        {"TFrameTaxCRUD", "Tax", Blank<TTax>(), {{"edDescription", "Taxa teste "}}, TSearchType::OtherAdvanced, "TTax",
         "edDescription", "Description"},
        {"TFrameEventTpCRUD", "EventTp", Blank<TEventTp>(), {{"edTitle", "Massagem "}}, TSearchType::OtherAdvanced, "TEventTp",
         "edTitle", "Title"},
        {"TFrameStatusRCRUD", "StatusR", &NewSuspension, {{"edTitle", "Viagem "}}, TSearchType::StatusR, "TStatusRSuspenseClient",
         "edTitle", "Title"},
    };
    return cases;
}

class TablesEditors : public TTablesStandIn {
protected:
    // The ASSERT leaves this function only, not the test that called it. A missing edit therefore
    // marks the test as failed while the caller carries on.
    void Fill(TfrFrame* aFrame, const TMemberCase& aCase, int aRound) {
        for (const auto& [edit, text] : aCase.Fill) {
            QLineEdit* e = EditOf(aFrame, edit);
            ASSERT_NE(e, nullptr) << edit;
            // The texts hold accented letters, hence the UTF-8 decoding. In round 1 the country's
            // name becomes "Itália 1", in round 2 "Itália 2".
            TypeText(e, QString::fromUtf8(text) + QString::number(aRound));
        }
    }
};

TEST_F(TablesEditors, NewRecordSavedTwiceAnnouncesAddThenUpdateAndReadsBack) {
    for (const TMemberCase& c : MemberCases()) {
        SCOPED_TRACE(c.Screen);
        // Taken again for each member, because the counts below expect one notice and then two,
        // with none carried over from the member before.
        ScreenTest::TListSpy& spy = Listen();
        const std::unique_ptr<TDBObject> blank = c.New();
        auto* f = Open<TFrameReferenceCRUD>(c.Screen, blank.get());
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->tcTabs->isEnabled());
        EXPECT_EQ(f->tcTabs->count(), 1);
        EXPECT_EQ(f->tcTabs->tabText(0), QStringLiteral("Detalhe"));
        EXPECT_TRUE(f->frmMenuOptions->btnSave->isEnabled()) << "a new record can be saved at once";
        EXPECT_TRUE(f->HasUserChanges()) << "closing a new record asks first";
        // Both sides are booleans: a new status reason must have the header enabled, and the other
        // members must have it disabled. After the first save it is enabled for all of them.
        EXPECT_EQ(f->frmHeader->isEnabled(), QLatin1String(c.Screen) == QLatin1String("TFrameStatusRCRUD"))
            << "only the status reasons keep the header enabled";

        Fill(f, c, 1);
        // The spy has to exist before the save, or the signal would be missed.
        QSignalSpy saved(f, &TFrameRecordEditor::RecordSaved);
        ASSERT_TRUE(Save(f));
        ASSERT_EQ(saved.count(), 1) << PopupText(f, TPopup::Info).toStdString() << PopupText(f, TPopup::Error).toStdString();
        // The id the server gave the record. The second save must keep it: an Update with the same
        // id, not another Add.
        const qint64 id = f->RecordId();
        EXPECT_GT(id, 0);
        ASSERT_EQ(spy.Notices.size(), 1);
        EXPECT_EQ(spy.Notices[0].Type, c.SearchType);
        EXPECT_EQ(spy.Notices[0].Table, QLatin1String(c.Notice));
        EXPECT_EQ(spy.Notices[0].Id, id);
        EXPECT_EQ(spy.Notices[0].Update, TSearchUpdateType::Add);
        EXPECT_FALSE(f->frmMenuOptions->btnSave->isEnabled());
        EXPECT_FALSE(f->HasUserChanges());
        EXPECT_TRUE(f->frmHeader->isEnabled());

        // The second round differs from the first by its last digit, which is enough to mark the
        // record changed and to tell the two saves apart in the database.
        Fill(f, c, 2);
        EXPECT_TRUE(f->frmMenuOptions->btnSave->isEnabled()) << "each keystroke marks the record changed";
        ASSERT_TRUE(Save(f));
        ASSERT_EQ(spy.Notices.size(), 2);
        EXPECT_EQ(spy.Notices[1].Update, TSearchUpdateType::Update);
        EXPECT_EQ(spy.Notices[1].Id, id);
        // Table and column names cannot be bound as query values, so they are put into the text
        // from the member table; the id is bound. For a title the second save leaves a description
        // ending in "2", where the first alone would leave "1".
        const QString stored =
            Scalar(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"Id\" = ?").arg(QLatin1String(c.Column), QLatin1String(c.Table)), {id})
                .toString();
        EXPECT_TRUE(stored.endsWith(QLatin1Char('2'))) << stored.toStdString();

        // Opened again on the saved record: read from the server.
        const std::unique_ptr<TDBObject> again = c.New();
        // The factory has already set what the class needs, such as the reason kind, and the id is
        // added to it. The texts are left blank, so what the new editor shows must come from the
        // server.
        SetDBObjectId(*again, id);
        auto* g = Open<TFrameReferenceCRUD>(c.Screen, again.get());
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(EditOf(g, c.Edit)->text(), stored);
        EXPECT_FALSE(g->frmMenuOptions->btnSave->isEnabled());
        EXPECT_TRUE(g->tcTabs->isEnabled());
        // The shell selects an open editor by the record it shows.
        const TScreenEntry* entry = TScreenFactory::Find(QLatin1String(c.Screen));
        // Both parts are needed before the call below: the screen has to be registered, and its
        // entry has to carry the function that reads the record id.
        ASSERT_TRUE(entry && entry->RecordId);
        EXPECT_EQ(entry->RecordId(*g), id);
    }
}

TEST_F(TablesEditors, AnotherClassOrNothingLeavesTheEditorEmpty) {
    TClub club;
    // The club has a plausible id, so it is the class of the object, not a missing id, that leaves
    // the editor empty.
    club.SetId(1);
    for (const TMemberCase& c : MemberCases()) {
        // The casts give both list entries the same pointer type, which the loop's braced list
        // needs.
        for (const TDBObject* given : {static_cast<const TDBObject*>(nullptr), static_cast<const TDBObject*>(&club)}) {
            SCOPED_TRACE(std::string(c.Screen) + (given ? " with a club" : " with nothing"));
            auto* f = Open<TFrameReferenceCRUD>(c.Screen, given);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->Record(), nullptr);
            EXPECT_FALSE(f->tcTabs->isEnabled());
            EXPECT_FALSE(f->frmMenuOptions->btnSave->isEnabled());
            EXPECT_FALSE(f->HasUserChanges());
            // Called directly because the button is disabled. With no record it must do nothing.
            f->SaveOption();
            // Waits for work in the background first, so that an error arriving late would still
            // be seen by the next check.
            EXPECT_TRUE(WaitForTasks());
            EXPECT_FALSE(f->IsPopupOpen(TPopup::Error));
        }
    }
}

TEST_F(TablesEditors, RequiredColumnsAreCheckedBeforeAnythingIsSent) {
    struct TCheck {
        const char* Screen;
        const char* Table;
        std::function<std::unique_ptr<TDBObject>()> New;
        TPopup Popup;
        // The field names as the message shows them to the user, not the column names.
        QStringList Missing;
    };
    // The message is this heading on a line of its own, then the missing fields, each ended by a
    // line break. A blank country gives the heading, "Código" and "Nome".
    const QString heading = QStringLiteral("Campos de preenchimento obrigatório: ");
    const std::vector<TCheck> checks = {
        {"TFrameBankCRUD", "Bank", Blank<TBank>(), TPopup::Error, {QStringLiteral("Designação")}},
        {"TFrameCountryCRUD", "Country", Blank<TCountry>(), TPopup::Info, {QStringLiteral("Código"), QStringLiteral("Nome")}},
        {"TFrameCurrencCRUD", "Currenc", Blank<TCurrenc>(), TPopup::Info, {QStringLiteral("Código"), QStringLiteral("Nome")}},
        {"TFrameTaxCRUD", "Tax", Blank<TTax>(), TPopup::Error, {QStringLiteral("Designação")}},
    };
    for (const TCheck& c : checks) {
        SCOPED_TRACE(c.Screen);
        // Counted before opening, so the same count after the save shows that no row was added.
        const qint64 before = Key(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(QLatin1String(c.Table)));
        const std::unique_ptr<TDBObject> blank = c.New();
        auto* f = Open<TFrameReferenceCRUD>(c.Screen, blank.get());
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(Save(f));
        // The popup differs by member: bank and tax use the error one, country and currency the
        // information one.
        const QString text = PopupText(f, c.Popup);
        EXPECT_TRUE(text.startsWith(heading + QStringLiteral("\r\n"))) << text.toStdString();
        for (const QString& field : c.Missing) EXPECT_TRUE(text.contains(field + QStringLiteral("\r\n"))) << field.toStdString();
        EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(QLatin1String(c.Table))), before) << "nothing was sent";
        // The blank record stays open as changed, ready to be completed.
        EXPECT_TRUE(f->HasUserChanges());
    }
}

// One row per decided fault of the refusals: a blank text shows the fixed
// text in every member; the server's text is shown as it came (banks
// included); each member in its own popup.
TEST_F(TablesEditors, RefusalTextsPerMember) {
    for (const TReferenceMember& m : TablesMembers::All()) {
        SCOPED_TRACE(m.Screen.toStdString());
        // Kept in a variable because the pointer from constData is valid only while the array
        // lives.
        const QByteArray screen = m.Screen.toLatin1();
        // An object of another class opens the editor empty, which is enough here: the refusal is
        // shown without a record or a save.
        TClub nothing;
        auto* f = Open<TFrameReferenceCRUD>(screen.constData(), &nothing);
        ASSERT_NE(f, nullptr);
        const TPopup popup = m.Refusal == TRecordEditorSetup::TRefusal::Error ? TPopup::Error : TPopup::Info;
        // Two spaces count as blank, so the fixed text must appear in place of them.
        f->ShowSaveRefusal(QStringLiteral("  "));
        EXPECT_EQ(PopupText(f, popup), TFrameRecordEditor::SaveError);
        // Closes the first popup, so the text read next belongs to the second refusal.
        f->AutoHideDialog();
        f->ShowSaveRefusal(QStringLiteral("Já existe um registo com este código."));
        EXPECT_EQ(PopupText(f, popup), QStringLiteral("Já existe um registo com este código."));
    }
    // The loop takes the expected popup from the member table itself, so it would follow a wrong
    // entry there. These three lines pin the values for a bank, a tax and a job.
    EXPECT_EQ(TablesMembers::OfClass(QStringLiteral("TBank"))->Refusal, TRecordEditorSetup::TRefusal::Error);
    EXPECT_EQ(TablesMembers::OfClass(QStringLiteral("TTax"))->Refusal, TRecordEditorSetup::TRefusal::Error);
    EXPECT_EQ(TablesMembers::OfClass(QStringLiteral("TJob"))->Refusal, TRecordEditorSetup::TRefusal::Info);
}

TEST_F(TablesEditors, ATakenBankCodeIsRefusedByTheServerAndShown) {
    const qint64 before = Key(QStringLiteral("SELECT count(*) FROM \"Bank\""));
    TBank blank;
    auto* f = Open<TFrameReferenceCRUD>("TFrameBankCRUD", &blank);
    ASSERT_NE(f, nullptr);
    // The description is filled in because a blank one is stopped on the client, and the request
    // would never reach the server's check of the code.
    TypeText(EditOf(f, "edDescription"), QStringLiteral("Outro CTT"));
    TypeText(EditOf(f, "edCountryCode"), QStringLiteral("PT"));
    TypeText(EditOf(f, "edBankCode"), QStringLiteral("0193"));
    ASSERT_TRUE(Save(f));
    EXPECT_FALSE(PopupText(f, TPopup::Error).isEmpty());
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"Bank\"")), before);
    // Still 0, so the editor goes on treating the bank as new after the refusal.
    EXPECT_EQ(f->RecordId(), 0);
}

// The workspace tab titles of the member table are the shell's, and the
// shell opens each member's record with its screen.
TEST_F(TablesEditors, TheShellOpensEachMemberWithItsTitle) {
    for (const TMemberCase& c : MemberCases()) {
        SCOPED_TRACE(c.Screen);
        const std::unique_ptr<TDBObject> blank = c.New();
        const auto request = TShellOpeners::RecordRequest(blank.get(), true);
        // The request is optional, so it is checked before its members are read.
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->Screen, QLatin1String(c.Screen));
        // The member is looked up by the record's own class name, which ties the shell's choice of
        // screen to the member table.
        const TReferenceMember* m = TablesMembers::OfClass(QString::fromLatin1(blank->ClassMeta().Name));
        ASSERT_NE(m, nullptr);
        // For status reasons the title depends on the kind, here the 2 set by NewSuspension; the
        // other members have one fixed title.
        const QString title = QLatin1String(c.Screen) == QLatin1String("TFrameStatusRCRUD") ? TablesMembers::StatusRTitle(2) : m->Title;
        EXPECT_EQ(request->Caption, title);
    }
    // The three kinds share a class and a screen, so the caption and the table name are what tells
    // them apart.
    for (int kind : {0, 1, 2}) {
        TStatusR r;
        r.SetMemberStatusReasonId(kind);
        EXPECT_EQ(TShellOpeners::RecordRequest(&r, true)->Caption, TablesMembers::StatusRTitle(kind));
        EXPECT_EQ(TablesMembers::StatusR(kind).TableName, TablesMembers::StatusRTableName(kind));
    }
}

}  // namespace
