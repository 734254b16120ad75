// Two desks edit one record: each opened its editor, as the program builds
// it, on the record as stored. The second desk saves first; the first
// desk's save, made from the copy it read, is refused in the server's words
// and its editor shows the record as stored (the other desk's value, no
// edits pending). A save typed on what it then shows goes through. A table
// over the editors of the records that keep a version and answer their
// save themselves (the framework's record editor and the member editor have
// journeys of their own in test_ShellRecordChanges.cpp).

#include "../framework/FrameworkTestUtil.h"

#include "DB.Schema.h"
#include "Frame.MenuOptions.h"
#include "Ui.GlyphButton.h"
#include "Screen.Factory.h"
#include "ShellTestUtil.h"
#include "Sys.RecordVersion.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

struct TStaleCase {
    const char* Screen;
    // The record the editor is opened with: aId of its class.
    std::function<std::unique_ptr<TDBObject>(qint64 aId)> Record;
    // The stored record both desks open.
    QString PickSql;
    // The line edit typed into and the column it is stored in.
    const char* Edit;
    const char* Table;
    const char* Column;
};

void PrintTo(const TStaleCase& aCase, std::ostream* aOut) { *aOut << aCase.Screen; }

template <class T>
std::unique_ptr<TDBObject> RecordOf(qint64 aId) {
    auto r = std::make_unique<T>();
    r->SetId(aId);
    return r;
}

// The newest person of a kind.
QString Person(const char* aTable) { return QStringLiteral("SELECT MAX(\"Id\") FROM \"%1\"").arg(QLatin1String(aTable)); }

const TStaleCase kCases[] = {
    {"TFrameEnterprCRUD", &RecordOf<TEnterpr>, Person("Enterpr"), "edName", "Entity", "Name"},
    {"TFrameSupplieCRUD", &RecordOf<TSupplie>, Person("Supplie"), "edName", "Entity", "Name"},
    {"TFrameTrainerCRUD", &RecordOf<TTrainer>, Person("Trainer"), "edName", "Entity", "Name"},
    {"TFrameStaffCRUD", &RecordOf<TStaff>, Person("Staff"), "edName", "Entity", "Name"},
    {"TFrameManagerCRUD", &RecordOf<TManager>, Person("Manager"), "edName", "Entity", "Name"},
    {"TFrameNutrioCRUD", &RecordOf<TNutrio>, Person("Nutrio"), "edName", "Entity", "Name"},
    {"TFrameSaleManCRUD", &RecordOf<TSaleMan>, Person("SaleMan"), "edName", "Entity", "Name"},
    {"TFrameProspecCRUDV2", &RecordOf<TProspec>, Person("Prospec"), "edName", "Entity", "Name"},
    {"TFramePerProdCRUD", &RecordOf<TPerProd>, QStringLiteral("SELECT MAX(\"Id\") FROM \"PerProd\""), "edDescription", "Product", "Description"},
    {"TFramePackCRUD", &RecordOf<TPack>, QStringLiteral("SELECT MAX(\"Id\") FROM \"Pack\" WHERE COALESCE(\"OnlineSelling\", 0) = 0"), "edDescription",
     "Pack", "Description"},
    {"TFramePackOnlineCRUD", &RecordOf<TPack>,
     QStringLiteral("SELECT MAX(p.\"Id\") FROM \"Pack\" p WHERE p.\"OnlineSelling\" = 1 AND EXISTS (SELECT 1 FROM \"PackItm\" i "
                    "WHERE i.\"PackId\" = p.\"Id\")"),
     "edDescription", "Pack", "Description"},
    {"TFrameDiscounCRUD", &RecordOf<TDiscoun>, QStringLiteral("SELECT MAX(\"Id\") FROM \"Discoun\" WHERE COALESCE(\"SingleDiscount\", 0) = 0"),
     "edDescription", "Discoun", "Description"},
    {"TFrameDocSctCRUD", &RecordOf<TDocSct>, QStringLiteral("SELECT MAX(\"Id\") FROM \"DocSct\""), "edDescription", "DocSct", "Description"},
};

class ShellStaleSaves : public ShellTest::ShellStandIn, public ::testing::WithParamInterface<TStaleCase> {
protected:
    void SetUp() override {
        ShellStandIn::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
    }
    void TearDown() override {
        ShellTest::Settle();
        FScreens.clear();
        // The demo's record as it was, for the suites that follow.
        if (FRestore) FRestore();
        ShellStandIn::TearDown();
    }

    // An editor as the program builds it, in a window of its own, loaded.
    TfrFrame* Open(const TStaleCase& aCase, qint64 aId) {
        const TScreenEntry* entry = TScreenFactory::Find(QString::fromLatin1(aCase.Screen));
        EXPECT_NE(entry, nullptr) << aCase.Screen;
        if (!entry) return nullptr;
        TScreenHost host;
        host.SetTitle = [](const QString&) {};
        host.FrameShortcut = [](TDBObject*) {};
        const std::unique_ptr<TDBObject> record = aCase.Record(aId);
        FScreens.emplace_back(entry->Make(host, TScreenArgs().SetRecord(record.get())));
        auto* editor = dynamic_cast<TfrFrame*>(FScreens.back().get());
        EXPECT_NE(editor, nullptr) << aCase.Screen;
        if (!editor) return nullptr;
        editor->resize(1366, 720);
        editor->show();
        EXPECT_TRUE(ShellTest::Settle());
        return editor;
    }
    static QLineEdit* EditOf(TfrFrame& aEditor, const TStaleCase& aCase) {
        auto* edit = aEditor.findChild<QLineEdit*>(QString::fromLatin1(aCase.Edit));
        EXPECT_NE(edit, nullptr) << aCase.Edit;
        return edit;
    }
    // "Guardar" of the editor's own option bar, and every job it started waited for.
    static void Save(TfrFrame& aEditor) {
        TFrameMenuOptions* menu = nullptr;
        for (TFrameMenuOptions* m : aEditor.findChildren<TFrameMenuOptions*>())
            if (m->FMenuOptions == dynamic_cast<iMenuOptions*>(&aEditor)) menu = m;
        ASSERT_NE(menu, nullptr) << "the editor's option bar";
        ASSERT_TRUE(menu->btnSave->isEnabled()) << "an edit enables Guardar";
        menu->btnSave->click();
        ASSERT_TRUE(ShellTest::Settle());
    }
    static void TypeOver(QLineEdit* aEdit, const QString& aText) {
        aEdit->setFocus();
        aEdit->selectAll();
        QTest::keyClicks(aEdit, aText);
    }
    static QString ShownText(const TfrFrame& aFrame) {
        const QString info = FrameworkTest::PopupText(aFrame, TfrFrame::TBasePopup::Info);
        return info.isEmpty() ? FrameworkTest::PopupText(aFrame, TfrFrame::TBasePopup::Error) : info;
    }
    static QString Stored(const TStaleCase& aCase, qint64 aId) {
        return Scalar(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"Id\" = ?").arg(QLatin1String(aCase.Column), QLatin1String(aCase.Table)),
                      {aId})
            .toString();
    }

    std::vector<std::unique_ptr<QWidget>> FScreens;
    std::function<void()> FRestore;
};

TEST_P(ShellStaleSaves, TheSecondSaveOfOneReadIsRefusedAndTheEditorShowsTheRecordAsStored) {
    const TStaleCase& c = GetParam();
    const qint64 id = Scalar(c.PickSql).toLongLong();
    ASSERT_GT(id, 0) << "a stored record of the demo";
    const QString original = Stored(c, id);
    // A person's e-mail and mobile as the editors' checks let them through
    // (the demo's may be blank).
    const bool person = QLatin1String(c.Table) == QLatin1String("Entity");
    const QVariant email = Scalar(QStringLiteral("SELECT \"Email\" FROM \"Entity\" WHERE \"Id\" = ?"), {id});
    const QVariant mobile = Scalar(QStringLiteral("SELECT \"CellPhone\" FROM \"Entity\" WHERE \"Id\" = ?"), {id});
    FRestore = [c, id, original, person, email, mobile] {
        Exec(QStringLiteral("UPDATE main.\"%1\" SET \"%2\" = ? WHERE \"Id\" = ?").arg(QLatin1String(c.Table), QLatin1String(c.Column)),
             {original, id});
        if (person) Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"Email\" = ?, \"CellPhone\" = ? WHERE \"Id\" = ?"), {email, mobile, id});
    };
    if (person)
        Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"Email\" = ?, \"CellPhone\" = ? WHERE \"Id\" = ?"),
             {QStringLiteral("balcao@exemplo.pt"), QStringLiteral("912345678"), id});
    // Short texts: the series' designation holds 30 characters.
    const QString theirs = QStringLiteral("Balcao dois");
    const QString mine = QStringLiteral("Balcao um");

    TfrFrame* first = Open(c, id);
    ASSERT_NE(first, nullptr);
    TfrFrame* second = Open(c, id);
    ASSERT_NE(second, nullptr);
    QLineEdit* mineEdit = EditOf(*first, c);
    QLineEdit* theirsEdit = EditOf(*second, c);
    ASSERT_TRUE(mineEdit && theirsEdit);
    ASSERT_EQ(mineEdit->text(), original) << "both desks read the record";
    ASSERT_EQ(theirsEdit->text(), original);

    TypeOver(theirsEdit, theirs);
    Save(*second);
    ASSERT_EQ(Stored(c, id), theirs) << ShownText(*second).toStdString();

    TypeOver(mineEdit, mine);
    ASSERT_TRUE(first->HasUserChanges());
    Save(*first);
    // Told alike by every editor: information, never an error.
    EXPECT_EQ(FrameworkTest::PopupText(*first, TfrFrame::TBasePopup::Info), RecordVersion::StaleText);
    EXPECT_FALSE(first->IsPopupOpen(TfrFrame::TBasePopup::Error));
    EXPECT_EQ(Stored(c, id), theirs) << "nothing of the old copy written";
    EXPECT_EQ(mineEdit->text(), theirs) << "the record as stored";
    EXPECT_FALSE(first->HasUserChanges());

    // What is typed on the record as stored is saved.
    first->AutoHideDialog();
    TypeOver(mineEdit, mine);
    Save(*first);
    EXPECT_TRUE(ShownText(*first).isEmpty()) << ShownText(*first).toStdString();
    EXPECT_EQ(Stored(c, id), mine);
}

INSTANTIATE_TEST_SUITE_P(Editors, ShellStaleSaves, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TStaleCase>& aInfo) { return std::string(aInfo.param.Screen + 6); });

}  // namespace
