// The absence rules and the class rules text against the stand-in: read,
// changed through their pickers and memo, saved, read again; a row the
// server lacks is never dropped quietly; a value that is no number fails
// the read.

#include "ClassCatalogueTestSupport.h"

#include "Frame.BlockClassSetting.h"
#include "Frame.ClassXRulesSetting.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "ViewModel.BlockClassSetting.h"
#include "ViewModel.ClassXRulesSetting.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace CatalogueTest;

// Gives each test known rows in the Setting table and puts back what the test changed. The absence
// values are reset on the way in; the rules text and the removed rows are restored on the way out.
class ClassCatalogueSettings : public TCatalogueStandIn {
protected:
    void SetUp() override {
        TCatalogueStandIn::SetUp();
        // Each test starts from the seeded rows.
        Exec(QStringLiteral("UPDATE main.\"Setting\" SET \"KeyValue\" = '0' WHERE \"KeySection\" = 'SrcAPI' AND \"KeyField\" IN "
                            "('FirstTimeAbsent', 'SecondTimeAbsent', 'ThirdTimeAbsent')"));
        FRules = Text(QStringLiteral("SELECT \"KeyValue\" FROM \"Setting\" WHERE \"KeyField\" = 'ClassXRules'"));
    }
    void TearDown() override {
        // Saves still under way must end first, or one could write its value after the rows have
        // been restored.
        EXPECT_TRUE(WaitForTasks());
        // The removed rows return before the update below, which would match nothing while the
        // ClassXRules row is gone.
        for (const auto& [key, row] : FRemoved) Exec(row);
        FRemoved.clear();
        Exec(QStringLiteral("UPDATE main.\"Setting\" SET \"KeyValue\" = ? WHERE \"KeyField\" = 'ClassXRules'"), {FRules});
        TCatalogueStandIn::TearDown();
    }
    // Reads the row straight from the database, so the checks see what a save really wrote and not
    // what a frame still shows.
    static QString Stored(const char* aKey) {
        return Text(QStringLiteral("SELECT \"KeyValue\" FROM \"Setting\" WHERE \"KeySection\" = 'SrcAPI' AND \"KeyField\" = ?"),
                    {QString::fromLatin1(aKey)});
    }
    // Takes a row away (put back after the test).
    void Remove(const char* aKey) {
        const QString key = QString::fromLatin1(aKey);
        const qint64 id = Key(QStringLiteral("SELECT \"Id\" FROM \"Setting\" WHERE \"KeyField\" = ?"), {key});
        // Ends the helper before anything is recorded or deleted when the row is not there. The
        // assertion returns from Remove alone; the calling test goes on.
        ASSERT_GT(id, 0);
        QString value = Stored(aKey);
        // The statement that brings the row back is recorded before the delete. It keeps the row's
        // id and doubles the quotes in its value, so that a text such as d'água becomes d''água
        // and stays inside the SQL literal. The rules text gets value type 0, the absence values
        // get 1.
        FRemoved.emplace_back(key, QStringLiteral("INSERT INTO main.\"Setting\" (\"Id\", \"KeySection\", \"KeyField\", \"KeyValue\", "
                                                  "\"KeyValueType\", \"EditableByUser\", \"RecVersion\") VALUES (%1, 'SrcAPI', '%2', "
                                                  "'%3', %4, 1, 0)")
                                       .arg(id)
                                       .arg(key, value.replace(QLatin1Char('\''), QStringLiteral("''")))
                                       .arg(key == QLatin1String("ClassXRules") ? 0 : 1));
        Exec(QStringLiteral("DELETE FROM main.\"Setting\" WHERE \"Id\" = ?"), {id});
    }
    // Opens a position's picker and clicks the row of aValue.
    static void Pick(TFrameBlockClassSetting* aFrame, int aPosition, int aValue) {
        // Positions count from 1 and the arrays from 0, so position 3 uses Pickers[2] and
        // Lookups[2].
        TFrameSearchWithButtonAndPopup* picker = aFrame->Pickers[size_t(aPosition - 1)];
        TFrameSmallSearchForPopup* list = aFrame->Lookups[size_t(aPosition - 1)];
        picker->btnObjctId->click();
        // The click fills the list through a task, so the rows can be read only once it has ended.
        ASSERT_TRUE(WaitForTasks());
        const auto& rows = list->Rows().Rows;
        for (int i = 0; i < int(rows.size()); ++i) {
            // The list can hold rows of other kinds, and the value sits in the entry's Tag, not in
            // its row number.
            if (rows[size_t(i)].Kind == TLookupRow::TKind::Entry && rows[size_t(i)].Tag == aValue) {
                list->PickRow(i);
                return;
            }
        }
        // Reached when no entry carries the value. The failure is recorded, but the calling test
        // continues.
        ADD_FAILURE() << "no row " << aValue;
    }
    // The rules text as it was before the test: what TearDown writes back, and what the memo is
    // expected to show on opening.
    QString FRules;
    // Each removed key with the INSERT that restores its row.
    std::vector<std::pair<QString, QString>> FRemoved;
};

TEST_F(ClassCatalogueSettings, AbsenceRulesSavedAndReadAgain) {
    auto* f = Open<TFrameBlockClassSetting>("TFrameBlockClassSetting");
    ASSERT_TRUE(f);
    for (auto* p : f->Pickers) EXPECT_EQ(p->btnObjctId->text(), QStringLiteral("Não definido"));
    EXPECT_FALSE(f->btnSave->isEnabled());
    Pick(f, 3, 2);
    EXPECT_EQ(f->Pickers[2]->btnObjctId->text(), QStringLiteral("Bloqueio temporário (7 dias)"));
    EXPECT_FALSE(f->Pickers[2]->IsSearching());
    EXPECT_TRUE(f->btnSave->isEnabled());
    EXPECT_TRUE(f->HasUserChanges());
    Pick(f, 1, 1);
    // One save covers both picked positions; the second one, not touched, must keep its 0.
    f->btnSave->click();
    EXPECT_TRUE(WaitForTasks());
    EXPECT_EQ(Stored("ThirdTimeAbsent"), QStringLiteral("2"));
    EXPECT_EQ(Stored("FirstTimeAbsent"), QStringLiteral("1"));
    EXPECT_EQ(Stored("SecondTimeAbsent"), QStringLiteral("0"));
    EXPECT_FALSE(f->btnSave->isEnabled());
    EXPECT_FALSE(f->HasUserChanges());

    // A second frame has to read the server, so its texts prove the stored values and not the
    // first frame's memory.
    auto* again = Open<TFrameBlockClassSetting>("TFrameBlockClassSetting");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Pickers[0]->btnObjctId->text(), QStringLiteral("Aviso de bloqueio (via app)"));
    EXPECT_EQ(again->Pickers[1]->btnObjctId->text(), QStringLiteral("Não definido"));
    EXPECT_EQ(again->Pickers[2]->btnObjctId->text(), QStringLiteral("Bloqueio temporário (7 dias)"));
}

// A club without the second row: the choice made there is refused with the
// row's key, nothing is sent and "Gravar" stays.
TEST_F(ClassCatalogueSettings, ChoiceForAMissingRowIsRefusedNotDropped) {
    // Must come before the frame opens, because the rows are read at that point.
    Remove("SecondTimeAbsent");
    auto* f = Open<TFrameBlockClassSetting>("TFrameBlockClassSetting");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Pickers[1]->btnObjctId->text(), QStringLiteral("Não definido"));
    // A missing row shows the same text as a stored 0; HasRow is what tells them apart.
    EXPECT_FALSE(f->ViewModel()->Position(2).HasRow);
    // Position 1 has its row and position 2 has not. The save is refused as a whole: the first
    // choice is not written either, as the 0 read below shows.
    Pick(f, 1, 3);
    Pick(f, 2, 3);
    f->btnSave->click();
    EXPECT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(*f, TfrFrame::TBasePopup::Info),
              QStringLiteral("A opção SecondTimeAbsent não existe no servidor. A alteração não foi gravada."));
    EXPECT_TRUE(f->btnSave->isEnabled());
    EXPECT_EQ(Stored("FirstTimeAbsent"), QStringLiteral("0"));
    // Without a choice there, the other positions save.
    auto* g = Open<TFrameBlockClassSetting>("TFrameBlockClassSetting");
    Pick(g, 1, 3);
    g->btnSave->click();
    EXPECT_TRUE(WaitForTasks());
    EXPECT_EQ(Stored("FirstTimeAbsent"), QStringLiteral("3"));
}

TEST_F(ClassCatalogueSettings, StoredValueThatIsNoNumberFailsTheRead) {
    // The text cannot be converted to a number. The error has to name the row, and "Gravar" stays
    // off, so values that were not read cannot be saved over the stored ones. The next SetUp puts
    // the 0 back.
    Exec(QStringLiteral("UPDATE main.\"Setting\" SET \"KeyValue\" = 'x' WHERE \"KeyField\" = 'SecondTimeAbsent'"));
    auto* f = Open<TFrameBlockClassSetting>("TFrameBlockClassSetting");
    ASSERT_TRUE(f);
    EXPECT_TRUE(PopupText(*f, TfrFrame::TBasePopup::Error).contains(QStringLiteral("SecondTimeAbsent")))
        << PopupText(*f, TfrFrame::TBasePopup::Error).toStdString();
    EXPECT_FALSE(f->btnSave->isEnabled());
}

TEST_F(ClassCatalogueSettings, RulesTextSavedAndReadAgain) {
    auto* f = Open<TFrameClassXRulesSetting>("TFrameClassXRulesSetting");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->memClassXRules->toPlainText(), FRules);
    EXPECT_FALSE(f->btnSave->isEnabled());
    f->memClassXRules->setFocus();
    // With everything selected, the typed text replaces the old one instead of being added to it.
    f->memClassXRules->selectAll();
    QTest::keyClicks(f->memClassXRules, QStringLiteral("Traga toalha."));
    EXPECT_TRUE(f->btnSave->isEnabled());
    f->btnSave->click();
    EXPECT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(*f, TfrFrame::TBasePopup::Info), QStringLiteral("Alterações registadas."));
    EXPECT_EQ(Text(QStringLiteral("SELECT \"KeyValue\" FROM \"Setting\" WHERE \"KeyField\" = 'ClassXRules'")), QStringLiteral("Traga toalha."));
    EXPECT_EQ(f->memClassXRules->toPlainText(), QStringLiteral("Traga toalha."));
    EXPECT_FALSE(f->btnSave->isEnabled());

    // An empty memo stores an empty text.
    f->memClassXRules->clear();
    // Qt ignores click() on a disabled button, so the save happens only if clearing the memo has
    // enabled it.
    f->btnSave->click();
    EXPECT_TRUE(WaitForTasks());
    EXPECT_EQ(Text(QStringLiteral("SELECT \"KeyValue\" FROM \"Setting\" WHERE \"KeyField\" = 'ClassXRules'")), QString());
}

TEST_F(ClassCatalogueSettings, RulesMemoRefusesThe1025thCharacter) {
    auto* f = Open<TFrameClassXRulesSetting>("TFrameClassXRulesSetting");
    ASSERT_TRUE(f);
    f->memClassXRules->setPlainText(QString(1024, QLatin1Char('a')));
    // Setting the text leaves the cursor at the start, so it is moved to the end for the typed
    // letter to be the 1025th. textCursor() returns a copy, which takes effect once it is handed
    // back with setTextCursor.
    QTextCursor end = f->memClassXRules->textCursor();
    end.movePosition(QTextCursor::End);
    f->memClassXRules->setTextCursor(end);
    f->memClassXRules->setFocus();
    QTest::keyClicks(f->memClassXRules, QStringLiteral("b"));
    EXPECT_EQ(f->memClassXRules->toPlainText(), QString(1024, QLatin1Char('a')));
}

TEST_F(ClassCatalogueSettings, RulesWithoutTheirRowSendNothing) {
    Remove("ClassXRules");
    auto* f = Open<TFrameClassXRulesSetting>("TFrameClassXRulesSetting");
    ASSERT_TRUE(f);
    // A missing row opens as an empty memo that can still be edited; the refusal comes at the
    // save.
    EXPECT_TRUE(f->memClassXRules->toPlainText().isEmpty());
    QTest::keyClicks(f->memClassXRules, QStringLiteral("Novo texto"));
    EXPECT_TRUE(f->btnSave->isEnabled());
    f->btnSave->click();
    EXPECT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(*f, TfrFrame::TBasePopup::Info),
              QStringLiteral("A opção ClassXRules não existe no servidor. A alteração não foi gravada."));
    // The save does not create the row either.
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"Setting\" WHERE \"KeyField\" = 'ClassXRules'")), 0);
}

// The menu's layer: the close button asks the host; a reopening reads again.
TEST_F(ClassCatalogueSettings, RulesLayerClosesThroughItsHostAndReadsAgainWhenReopened) {
    auto* f = Open<TFrameClassXRulesSetting>("TFrameClassXRulesSetting");
    ASSERT_TRUE(f);
    f->btnClose->click();
    // The frame passes the request on and does not destroy itself, which is why it can be reopened
    // below.
    EXPECT_EQ(FCloser.Count, 1);
    // Changes the row behind the open frame, so the new text can appear only if reopening reads
    // the server again.
    Exec(QStringLiteral("UPDATE main.\"Setting\" SET \"KeyValue\" = 'Alterado noutro posto' WHERE \"KeyField\" = 'ClassXRules'"));
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameClassXRulesSetting"));
    // Both the entry and its Reopen callback are checked, as either being empty would make the
    // next call fail.
    ASSERT_TRUE(entry && entry->Reopen);
    entry->Reopen(*f, TScreenArgs());
    EXPECT_TRUE(WaitForTasks());
    EXPECT_EQ(f->memClassXRules->toPlainText(), QStringLiteral("Alterado noutro posto"));
}

}  // namespace
