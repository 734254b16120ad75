// Tags: the tag-names text and its chips, colour texts, the chips editor
// (add, remove, the limit, the header's strip), the tag catalogue list and
// editor, and the catalogue's rules on the stand-in server.

#include "CrmTestSupport.h"

#include "DB.Client.Member.h"
#include "DB.Client.Tag.h"
#include "Frame.Header.h"
#include "Frame.MyDialog.h"
#include "Frame.Tag.CRUD.h"
#include "Frame.Tag.Search.h"
#include "Frame.TagNames.h"
#include "Grid.View.h"
#include "TagDecor.h"
#include "ViewModel.Tag.CRUD.h"
#include "ViewModel.Tag.Search.h"
#include "ViewModel.TagNames.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

using CrmTest::WaitForTasks;
using TPopup = TfrFrame::TBasePopup;

// Stands in for whoever listens to the chips editor. It counts the notices and keeps the last
// state, so a test can tell a change that was reported from one that was silent.
class TCountingObserver : public iObserver {
public:
    void Update(TStateObj aState) override {
        ++Calls;
        Last = aState;
    }
    int Calls = 0;
    // Starts as Unchanged, so finding Modified later proves that Update delivered it.
    TStateObj Last = TStateObj::Unchanged;
};

TTagCatalogue Catalogue() {
    return {{1, QStringLiteral("VIP"), QStringLiteral("#FFD4A017")},
            {2, QStringLiteral("novo"), QStringLiteral("Green")},
            {3, QStringLiteral("ATLETA"), QString()}};
}

TEST(TagText, ItemsMatchTheCatalogueWithoutCase) {
    TViewModelTagNames vm(false);
    vm.SetTagList(Catalogue());
    // Traced: #vip finds VIP and #Novo finds novo whatever the case, #SUMIU is not in the
    // catalogue, and the empty piece between the last two semicolons is dropped. That leaves ids 1
    // and 2, in the order of the text.
    vm.SetTagNames(QStringLiteral("#vip;#Novo;#SUMIU;;"));
    const TTagCatalogue shown = vm.Shown(false);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.at(0).Id, 1);
    EXPECT_EQ(shown.at(1).Id, 2);
    EXPECT_EQ(vm.Shown(true).size(), 3);
    // Only the semicolon separates items; a blank or a comma stays part of the name.
    EXPECT_EQ(TagText::Items(QStringLiteral("#a b;#c,d;")), (QStringList{QStringLiteral("#a b"), QStringLiteral("#c,d")}));
}

TEST(TagText, AddAndRemove) {
    TViewModelTagNames vm(false);
    vm.SetTagNames(QStringLiteral("#vip;#Novo;"));
    const TTagEntry vip{1, QStringLiteral("vip"), QString()};
    // With false the tag is appended even though the text already holds it. The new item is
    // written in upper case, and the items before it keep their spelling.
    EXPECT_TRUE(vm.AddTag(&vip, false));
    EXPECT_EQ(vm.TagNames(), QStringLiteral("#vip;#Novo;#VIP;"));
    EXPECT_FALSE(vm.AddTag(&vip, true));  // the plan keeps each tag once
    EXPECT_FALSE(vm.AddTag(nullptr, false));
    vm.SetTagNames(QStringLiteral("#vip;#Novo;"));
    // The name comes without its # and matches whatever the case. Removing also rewrites what is
    // left in upper case, so #vip;#Novo; becomes #VIP; and not #vip;.
    EXPECT_TRUE(vm.RemoveTag(QStringLiteral("NOVO")));
    EXPECT_EQ(vm.TagNames(), QStringLiteral("#VIP;"));
    EXPECT_FALSE(vm.RemoveTag(QStringLiteral("NOVO")));
    // A blank name matches nothing, and the text stays as it was.
    EXPECT_FALSE(vm.RemoveTag(QStringLiteral("  ")));
    EXPECT_EQ(vm.TagNames(), QStringLiteral("#VIP;"));
    // Accented names are upper-cased too.
    EXPECT_EQ(TagText::ItemOf(QStringLiteral("família")), QStringLiteral("#FAMÍLIA;"));
    // A view model made for muscles refuses a tag it already has even when the second argument is
    // false; the ordinary one above accepted it.
    TViewModelTagNames muscles(true);
    const TTagEntry chest{5, QStringLiteral("peito"), QString()};
    EXPECT_TRUE(muscles.AddTag(&chest, false));
    EXPECT_FALSE(muscles.AddTag(&chest, false));
}

TEST(TagText, ColourTexts) {
    QColor c;
    ASSERT_TRUE(TagText::ParseColor(QStringLiteral("#80FF0000"), c));
    // The text has alpha first, while QColor takes it last: 80 is the alpha, 128, and FF0000 is
    // the red. The form with a dollar sign below uses the same order.
    EXPECT_EQ(c, QColor(255, 0, 0, 128));
    ASSERT_TRUE(TagText::ParseColor(QStringLiteral("$FF57565C"), c));
    EXPECT_EQ(c, QColor(0x57, 0x56, 0x5C));
    ASSERT_TRUE(TagText::ParseColor(QStringLiteral("Red"), c));
    EXPECT_EQ(c, QColor(Qt::red));
    ASSERT_TRUE(TagText::ParseColor(QStringLiteral("MoneyGreen"), c));
    EXPECT_EQ(c, QColor(0xC0, 0xDC, 0xC0));
    // Empty text, too few digits, an unknown name, and the right length with letters that are not
    // hexadecimal: each has to be refused rather than turned into some default colour.
    for (const QString& bad : {QString(), QStringLiteral("#12"), QStringLiteral("Nada"), QStringLiteral("#GGGGGGGG")})
        EXPECT_FALSE(TagText::ParseColor(bad, c)) << bad.toStdString();
    // The way back prefers a name where the colour has one. Other colours are written as # with
    // alpha first, so 12 34 56 becomes #FF123456.
    EXPECT_EQ(TagText::ColorText(QColor(Qt::red)), QStringLiteral("Red"));
    EXPECT_EQ(TagText::ColorText(QColor(0x12, 0x34, 0x56)), QStringLiteral("#FF123456"));
}

TEST(TagText, ChipAreaHeights) {
    // An area without chips still takes the height of one row, 32. Three chips of 100 would just
    // fill 300, but the extra 4 sends the third to a second row, giving 96. Five chips go two to a
    // row, so they need three rows and 128.
    EXPECT_EQ(TagText::ChipAreaHeight({}, 4, 300), 32);
    EXPECT_EQ(TagText::ChipAreaHeight({100, 100}, 4, 300), 32);
    EXPECT_EQ(TagText::ChipAreaHeight({100, 100, 100}, 4, 300), 96);
    EXPECT_EQ(TagText::ChipAreaHeight({100, 100, 100, 100, 100}, 4, 300), 128);
}

// ---------------------------------------------------------------- against the stand-in

class Tags : public CrmTest::TCrmStandIn {
protected:
    // The base comes first, as the queries and saves below need its server. The cache is static,
    // so tags remembered from an earlier test would otherwise be shown in this one.
    void SetUp() override {
        TCrmStandIn::SetUp();
        TViewModelTagNames::ResetCache();
        // The tags the cases name.
        for (const QString& name : {QStringLiteral("VIP"), QStringLiteral("NOVO")}) {
            // Added only when missing, because the server refuses a name that is already taken.
            if (Scalar(QStringLiteral("SELECT count(*) FROM \"Tag\" WHERE \"TagName\" = ?"), {name}).toInt() == 0) {
                ASSERT_TRUE(DCTest::Written(SaveTag(name).get()));
            }
        }
    }
    void TearDown() override {
        TViewModelTagNames::ResetCache();
        TCrmStandIn::TearDown();
    }
    // An id of 0 makes a new tag; the id of an existing one renames it. The caller gets the
    // server's answer and has to look at it, since a refusal is an answer too.
    static std::unique_ptr<TSysResponseTest> SaveTag(const QString& aName, qint64 aId = 0) {
        TTag t;
        t.SetId(aId);
        t.SetTagName(aName);
        t.SetDisplayColor(QStringLiteral("#FF266BA6"));
        return TDBClientTag().SaveUpdate(&t);
    }
};

TEST_F(Tags, ChipsEditorAddsRemovesAndKeepsToTheLimit) {
    // Declared before the editor so that it is destroyed after it: the editor is built on this
    // widget, and locals go in reverse order.
    QWidget layer;
    layer.resize(900, 600);
    TCountingObserver observer;
    TFrameTagNames chips(&layer, &observer, &layer, QStringLiteral("TTag"), false);
    chips.resize(400, 40);
    chips.Refresh(QStringLiteral("#vip;#Novo;"), false, true);
    ASSERT_TRUE(WaitForTasks());
    QStringList names;
    for (TTagChip* c : chips.Chips())
        if (c != chips.AddButton()) {
            names << c->TagName();
        }
    // The text said vip and Novo; the chips carry the names as the catalogue spells them.
    EXPECT_EQ(names, (QStringList{QStringLiteral("VIP"), QStringLiteral("NOVO")}));
    ASSERT_NE(chips.AddButton(), nullptr);

    chips.AddTagButtonClick();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(chips.pppTagSearch()->isHidden());
    EXPECT_EQ(chips.lblPopupTitle()->text(), QStringLiteral("Adicionar Etiqueta(s)"));
    // The position in the tag list is also the row that AddTagAt expects. It can be looked up only
    // after the wait above, and it is negative when the tag is not there.
    const int vipRow = TagText::Match(chips.ViewModel()->TagList(), QStringLiteral("#VIP"));
    ASSERT_GE(vipRow, 0);
    chips.AddTagAt(vipRow);
    EXPECT_EQ(chips.TagNames(), QStringLiteral("#vip;#Novo;#VIP;"));
    EXPECT_EQ(observer.Calls, 1);
    EXPECT_EQ(observer.Last, TStateObj::Modified);

    // The text was #vip;#Novo;#VIP;. Taking NOVO out leaves both VIP items, now in upper case, and
    // counts as one more change for the observer.
    chips.RemoveTagClick(QStringLiteral("NOVO"));
    EXPECT_EQ(chips.TagNames(), QStringLiteral("#VIP;#VIP;"));
    EXPECT_EQ(observer.Calls, 2);
    chips.RemoveTagClick(QStringLiteral("NOVO"));  // nothing left to remove: no change told
    EXPECT_EQ(observer.Calls, 2);

    // Two chips are there at the start, so 18 of the 25 additions fit and the last 7 are refused
    // with the message.
    for (int i = 0; i < 25; ++i) chips.AddTagAt(vipRow);
    EXPECT_EQ(int(chips.Chips().size()), 21);  // 20 chips and the add button
    EXPECT_EQ(chips.Dialog(TPopup::Info)->MessageInfo(), QStringLiteral("Não pode adicionar mais de 20 etiquetas."));
    chips.btnCloseTagSearchClick();
    EXPECT_TRUE(chips.pppTagSearch()->isHidden());
}

TEST_F(Tags, MuscleTagsAndTheHeaderStrip) {
    QWidget layer;
    // The kind name TTagWkt switches the editor to muscles, which shows in the title of its popup.
    TFrameTagNames chips(&layer, nullptr, &layer, QStringLiteral("TTagWkt"), false);
    chips.Refresh(QStringLiteral("#peito;"), false, false);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(chips.Chips().size(), 1);
    EXPECT_EQ(chips.Chips().first()->TagName(), QStringLiteral("PEITO"));
    EXPECT_EQ(chips.AddButton(), nullptr);
    EXPECT_EQ(chips.lblPopupTitle()->text(), QStringLiteral("Adicionar músculos"));

    // The record header's strip is the chips editor.
    InstallTagStripFactory();
    TFrameHeader header(nullptr, false, TPhotoKind::Generic, TPhotoShape::Circle, QStringLiteral("Name"));
    header.ConfigForTrainingOrNutrition();
    // The factory is static and would stay for later tests. It can be cleared here because the
    // header has already made its strip.
    TFrameHeader::SetTagStripFactory({});
    ASSERT_NE(header.frmTagNames(), nullptr);
    header.frmTagNames()->ShowTagNames(QStringLiteral("#VIP;"), false, false);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(header.frmTagNames()->TagNames(), QStringLiteral("#VIP;"));
    // The header knows its strip through a general type; the cast shows that the factory supplied
    // the chips editor.
    auto* strip = dynamic_cast<TFrameTagNames*>(header.frmTagNames());
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->Chips().size(), 1);
}

TEST_F(Tags, ServerRefusesBadNamesAndTagsAreUsedAndRenamed) {
    // In the tag-names text a # opens an item and a semicolon closes it, so a name holding either
    // could not be read back as one tag.
    for (const QString& bad : {QStringLiteral("A;B"), QStringLiteral("#A"), QStringLiteral("  "), QStringLiteral("ONZE LETRAS")}) {
        const auto r = SaveTag(bad);
        // An answer has to exist even for a refusal. Without this check a call that failed
        // altogether would look like a rejected name.
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->Success()) << bad.toStdString();
    }
    const auto made = SaveTag(QStringLiteral("GOLD"));
    ASSERT_TRUE(made && made->Success());
    // The same name in another case is taken too.
    const auto twice = SaveTag(QStringLiteral("gold"));
    ASSERT_TRUE(twice);
    EXPECT_FALSE(twice->Success());

    // On a prospect and a member: the text the chips editor wrote.
    const qint64 prospect = MakeProspec(QStringLiteral("Com Etiqueta"));
    Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"TagNames\" = ? WHERE \"Id\" = ?"), {QStringLiteral("#GOLD;"), prospect});
    const qint64 member = Scalar(QStringLiteral("SELECT min(\"Id\") FROM \"Member\"")).toLongLong();
    Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"TagNames\" = ? WHERE \"Id\" = ?"), {QStringLiteral("#GOLD;#VIP;"), member});
    QWidget layer;
    TFrameTagNames chips(&layer, nullptr, &layer, QStringLiteral("TTag"), false);
    chips.Refresh(Scalar(QStringLiteral("SELECT \"TagNames\" FROM \"Entity\" WHERE \"Id\" = ?"), {member}).toString(), false, false);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(chips.Chips().size(), 2);
    EXPECT_EQ(chips.Chips().at(0)->TagName(), QStringLiteral("GOLD"));
    // The colour is the one SaveTag stores, #FF266BA6, read with its alpha first: opaque, then 26,
    // 6B and A6.
    EXPECT_EQ(chips.Chips().at(0)->TextColor(), QColor(0x26, 0x6B, 0xA6));

    // The id of the saved tag makes this a rename: the row keeps its id and gets another name.
    const auto renamed = SaveTag(QStringLiteral("PLATINA"), made->Id());
    ASSERT_TRUE(renamed);
    EXPECT_TRUE(renamed->Success());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"TagName\" FROM \"Tag\" WHERE \"Id\" = ?"), {made->Id()}).toString(), QStringLiteral("PLATINA"));
}

TEST_F(Tags, ListShowsCodesAndDeletesMarkedTagsAfterAsking) {
    const auto made = SaveTag(QStringLiteral("APAGAR"));
    ASSERT_TRUE(made && made->Success());
    TDBObject* opened = nullptr;
    TFrameTagSearch list(nullptr, [&](TDBObject* aTag) { opened = aTag; });
    list.resize(1000, 600);
    list.show();
    ASSERT_TRUE(WaitForTasks());
    TTagSearchModel* rows = list.ViewModel()->adsData();
    QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::Warning);
    // Counted in the table, as the number of demo tags is not fixed. The same figure less one is
    // expected after the delete.
    const int count = Scalar(QStringLiteral("SELECT count(*) FROM \"Tag\"")).toInt();
    EXPECT_EQ(list.lblTitle->text(), QStringLiteral("%1 Etiquetas").arg(count));
    // The row is found by id, so the test does not rely on how the list is sorted.
    int row = -1;
    for (int r = 0; r < rows->RowCount(); ++r)
        if (rows->Row(r)->Id() == made->Id()) row = r;
    ASSERT_GE(row, 0);
    // The cell holds markup. The angle brackets close the code on both sides, so for id 12 the
    // text >TAG12< cannot match TAG123.
    EXPECT_TRUE(rows->Value(row, 1).toString().contains(QStringLiteral(">TAG%1<").arg(made->Id())));
    EXPECT_TRUE(rows->Value(row, 2).toString().contains(QStringLiteral("APAGAR")));

    list.grdData->ClickLink(row, QStringLiteral("IdLink"));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(DBObjectId(opened), made->Id());

    // The mark is set in the model and not by a click in the grid, so the test asks for the new
    // count itself.
    rows->SetChecked(row, 0, true);
    list.ShowSelectedCount();
    EXPECT_EQ(list.btnOptions->text(), QStringLiteral("(1) Selecionados"));
    // This only puts the question; the tag is still in the table on the check below.
    // DeleteConfirmed gives the answer, and the delete then runs as a task that has to be waited
    // for.
    list.lbiDeleteClick();
    EXPECT_TRUE(list.IsQuestionOpen());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM \"Tag\" WHERE \"Id\" = ?"), {made->Id()}).toInt(), 1);
    list.DeleteConfirmed();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM \"Tag\" WHERE \"Id\" = ?"), {made->Id()}).toInt(), 0);
    EXPECT_EQ(list.lblTitle->text(), QStringLiteral("%1 Etiquetas").arg(count - 1));
}

TEST_F(Tags, EmptyCatalogueAndOneTag) {
    // This also removes the tags made in SetUp; the next SetUp adds them again if they are
    // missing.
    Exec(QStringLiteral("DELETE FROM main.\"Tag\""));
    // The list is neither shown nor told to load, yet its title is filled after the wait, so
    // constructing it is enough to start the load.
    TFrameTagSearch list(nullptr, {});
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(list.lblTitle->text(), QStringLiteral("0 Etiquetas"));
    EXPECT_FALSE(list.grdData->isEnabled());
    ASSERT_TRUE(SaveTag(QStringLiteral("UNICA"))->Success());
    // The tag was saved outside the list, so the list has to be loaded again to count it.
    list.LoadData();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(list.lblTitle->text(), QStringLiteral("1 Etiquetas"));
}

TEST_F(Tags, EditorSavesANewTagAndShowsTheServersRefusal) {
    int saved = 0;
    TFrameTagCRUD editor(nullptr, nullptr, nullptr, [&] { ++saved; });
    editor.resize(1000, 600);
    EXPECT_TRUE(editor.btnSave->isEnabled());
    // Typed key by key, so the name takes the same way through the edit box as a user's would.
    QTest::keyClicks(editor.edtTagName, QStringLiteral("PRATA"));
    editor.UpdateColor(QStringLiteral("#FF8E44AD"));
    EXPECT_EQ(editor.rcSample->TextColor(), QColor(0x8E, 0x44, 0xAD));
    editor.chkShowOnAccess->setChecked(true);
    editor.SaveOption();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(saved, 1);
    // The editor's own record takes over the id the server gave, which is how the stored row can
    // be found below.
    const qint64 id = editor.ViewModel()->TagDecor()->Id();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"ShowOnAccess\" FROM \"Tag\" WHERE \"Id\" = ?"), {id}).toInt(), 1);
    // Saving is switched off after a success. In the refused case further down the button stays
    // enabled, so the name can be corrected and saved again.
    EXPECT_FALSE(editor.btnSave->isEnabled());

    TFrameTagCRUD second(nullptr, nullptr, nullptr);
    // The same name in lower case is still a duplicate, and the refusal quotes it as typed here,
    // not as stored.
    QTest::keyClicks(second.edtTagName, QStringLiteral("prata"));
    second.SaveOption();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(second.IsPopupOpen(TPopup::Info));
    EXPECT_EQ(second.Dialog(TPopup::Info)->MessageInfo(), QStringLiteral("Já existe uma etiqueta com o nome prata."));
    EXPECT_TRUE(second.btnSave->isEnabled());
}

}  // namespace
