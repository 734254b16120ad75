// The record header (its texts by record class, marks, icon arrangements,
// lookup and tag strip), the search button with its popup list, and the
// customer header.

#include "CustomDecor.h"
#include "DB.Schema.Views.h"
#include "Frame.Header.h"
#include "Frame.HeaderCustom.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "FrameworkTestUtil.h"
#include "Sys.WidgetLogic.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.GlyphButton.h"
#include "Ui.PopupLookupList.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.Header.h"
#include "ViewModel.HeaderCustom.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Holds the three header texts of one record. A part left as {} is a null QString, which compares
// equal to an empty one, so a case row spells out just the texts it expects to be filled.
struct TTexts {
    QString Description;
    QString Code;
    QString Detail;
};

// Starts from three empty strings on each call, so a record class for which TextsOf writes nothing
// yields an empty TTexts. The rows that expect {} rest on this.
TTexts TextsOf(TDBObject* aObject) {
    TTexts t;
    TViewModelHeader::TextsOf(aObject, t.Description, t.Code, t.Detail);
    return t;
}

}  // namespace

TEST(HeaderTextsTest, EachRecordClassGivesItsTexts) {
    TProduct product;
    product.SetDescription(QStringLiteral("Água 1L"));
    product.SetProductCode(QStringLiteral("AG01"));
    TSeason season;
    season.SetDescription(QStringLiteral("Época 2026"));
    TClub club;
    club.SetName(QStringLiteral("Clube Norte"));
    // One task keeps its description unset and the next sets it through TNullable, so the table
    // covers both the absent and the present value.
    TTaskX task;
    TTaskX namedTask;
    namedTask.SetDescription(TNullable<QString>(QStringLiteral("Ligar ao sócio")));
    TDocSett sett;
    sett.SetName(QStringLiteral("Fatura"));
    sett.SetTypeCode(QStringLiteral("FT"));
    TCurrenc euro;
    euro.SetName(QStringLiteral("Euro"));
    euro.SetCurrencyCode(QStringLiteral("EUR"));
    TNutTStd tip;
    tip.SetTitle(QStringLiteral("Beber água"));
    TMember member;
    member.SetName(QStringLiteral("Ana Maria Silva"));
    member.SetCustomCod(QStringLiteral("S00012"));
    TWktPMbr plan;
    plan.SetTitle(QStringLiteral("Força"));
    plan.SetMemberId(&member);
    // Has a title but no member. Its row expects three empty texts, because the plan's description
    // is the member's name and its title is just a part of the code text.
    TWktPMbr orphanPlan;
    orphanPlan.SetTitle(QStringLiteral("Sem sócio"));
    TFAsst assessment;
    assessment.SetMemberId(&member);
    // The time of 10:30 is there to be dropped: the expected code text ends in 05-03-2026 with no
    // time.
    assessment.SetFitAsstDate(TDateTime::EncodeDateTime(2026, 3, 5, 10, 30));
    // The three reasons separate the two conditions for a text. Id 12 with kind 1 gives "MCA12",
    // the same id with kind 5 gives nothing, and a reason without an id gives nothing either.
    TStatusR newReason;
    TStatusR reason;
    reason.SetId(12);
    reason.SetMemberStatusReasonId(1);
    TStatusR oddReason;
    oddReason.SetId(12);
    oddReason.SetMemberStatusReasonId(5);
    TTag tag;
    tag.SetTagName(QStringLiteral("VIP"));
    // The one record in the table that fills the third text, here from its future status.
    TMemberDetailView detail;
    detail.SetName(QStringLiteral("Rui Costa"));
    detail.SetCustomCod(QStringLiteral("S00099"));
    detail.SetFutureMemberStatus(QStringLiteral("Suspenso a 01-04-2026"));
    TBank bank;
    bank.SetDescription(QStringLiteral("Banco Exemplo"));
    // It has a description and still expects empty texts, which shows that the texts are chosen by
    // class and not by whether a description exists.
    TPayTerm notInTheTable;
    notInTheTable.SetDescription(QStringLiteral("30 dias"));

    struct TCase {
        const char* Title;
        // Not owned: it points at the local records above, which outlive the loop, or is null for
        // the row without a record.
        TDBObject* Object;
        TTexts Want;
    };
    const TCase cases[] = {
        {"product", &product, {QStringLiteral("Água 1L"), QStringLiteral("Cód.: AG01"), {}}},
        {"season", &season, {QStringLiteral("Época 2026"), {}, {}}},
        {"bank", &bank, {QStringLiteral("Banco Exemplo"), {}, {}}},
        {"club", &club, {QStringLiteral("Clube Norte"), {}, {}}},
        {"task without description", &task, {}},
        {"task", &namedTask, {QStringLiteral("Ligar ao sócio"), {}, {}}},
        {"document type", &sett, {QStringLiteral("Fatura"), QStringLiteral("FT"), {}}},
        {"currency", &euro, {QStringLiteral("Euro"), QStringLiteral("EUR"), {}}},
        {"a tip, by its base class's title", &tip, {QStringLiteral("Beber água"), {}, {}}},
        {"member workout plan", &plan, {QStringLiteral("Ana Maria Silva"), QStringLiteral("Cód.:S00012 - Força"), {}}},
        {"plan without its member", &orphanPlan, {}},
        {"assessment",
         &assessment,
         {QStringLiteral("Ana Maria Silva"), QStringLiteral("Cód.:S00012 - Avaliação física em 05-03-2026"), {}}},
        {"status reason not saved", &newReason, {}},
        {"status reason", &reason, {QStringLiteral("MCA12"), {}, {}}},
        {"status reason of an unknown kind", &oddReason, {}},
        {"tag", &tag, {QStringLiteral("VIP"), {}, {}}},
        {"member", &member, {QStringLiteral("Ana Maria Silva"), QStringLiteral("Cód.:S00012"), {}}},
        {"member detail", &detail,
         {QStringLiteral("Rui Costa"), QStringLiteral("Cód.:S00099"), QStringLiteral("Suspenso a 01-04-2026")}},
        {"a class outside the table", &notInTheTable, {}},
        {"no record", nullptr, {}},
    };
    // EXPECT is used rather than ASSERT so that one wrong text does not hide the remaining rows,
    // and the title in the message names the failing row.
    for (const TCase& c : cases) {
        const TTexts got = TextsOf(c.Object);
        EXPECT_EQ(got.Description, c.Want.Description) << c.Title;
        EXPECT_EQ(got.Code, c.Want.Code) << c.Title;
        EXPECT_EQ(got.Detail, c.Want.Detail) << c.Title;
    }
}

namespace {

// Their widgets go to the header, which frees them.
struct TLookup : iHeaderLookup {
    QWidget* Widget = new QWidget;
    QString ClassName;
    // Keeps the order of the calls, so a test can compare the whole list or look at the latest
    // entry alone.
    QList<TSmallSearchType> Opened;
    int Reloads = 0;
    QWidget* LookupWidget() override { return Widget; }
    void SetLookupClassName(const QString& aClassName) override { ClassName = aClassName; }
    void OpenLookup(TSmallSearchType aType) override { Opened << aType; }
    void RefreshObject() override { ++Reloads; }
};

// Stands in for the real tag strip and hands back through TagNames whatever it was last shown.
// Asking the header for its tag names therefore tests the way in and the way out together. The
// second argument of ShowTagNames is ignored.
struct THeaderTagStrip : iTagStrip {
    QLabel* Widget = new QLabel;
    QString Names;
    bool WithAdd = false;
    QWidget* TagWidget() override { return Widget; }
    void ShowTagNames(const QString& aTagNames, bool, bool aWithAddButton) override {
        Names = aTagNames;
        WithAdd = aWithAddButton;
    }
    QString TagNames() const override { return Names; }
};

// Plays the screen that receives the picked record. It keeps the bare pointers for comparison and
// owns none of them.
struct TPicks : iSearchObject {
    QList<TDBObject*> Picked;
    void SearchObject(TSearchedObject& aObject) override { Picked << aObject.Object; }
    void CancelSearchObject() override {}
};

// Replaces the header's lookup and tag strip with recording fakes. The factories are static
// members of TFrameHeader and capture this fixture, so they must be installed before a test builds
// a header and removed before the fixture dies. Otherwise a header built later would call into a
// destroyed object.
class HeaderFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        TFrameHeader::SetLookupFactory([this](QWidget*, iSearchObject* aOwner, const QString& aColumn) -> iHeaderLookup* {
            Column = aColumn;
            Owner = aOwner;
            // The fixture owns the fake and the header gets a bare pointer. Growing the vector
            // moves the unique_ptrs but not the fakes they point to, so pointers given out earlier
            // stay valid.
            Lookups.push_back(std::make_unique<TLookup>());
            Lookup = Lookups.back().get();
            return Lookup;
        });
        TFrameHeader::SetTagStripFactory([this](QWidget*, const QString& aClassName) -> iTagStrip* {
            TagClass = aClassName;
            Strips.push_back(std::make_unique<THeaderTagStrip>());
            Tags = Strips.back().get();
            return Tags;
        });
    }
    void TearDown() override {
        // Headers built in a test body are gone by now, as locals or as children of a local, while
        // the fakes live on until the fixture's members are destroyed.
        TFrameHeader::SetLookupFactory({});
        TFrameHeader::SetTagStripFactory({});
    }
    std::vector<std::unique_ptr<TLookup>> Lookups;
    std::vector<std::unique_ptr<THeaderTagStrip>> Strips;
    // Both pointers stay null until a factory runs and then follow the latest fake, so a null
    // check tells whether the header has asked for one.
    TLookup* Lookup = nullptr;
    THeaderTagStrip* Tags = nullptr;
    QString Column;
    QString TagClass;
    iSearchObject* Owner = nullptr;
};

}  // namespace

TEST_F(HeaderFrameTest, TextsStatusMarksAndLastEntry) {
    TFrameHeader header(nullptr, true, TPhotoKind::User, TPhotoShape::Circle);
    header.resize(1000, 84);
    header.show();
    TMemberDetailView view;
    view.SetId(5);
    view.SetName(QStringLiteral("Rui Costa"));
    view.SetCustomCod(QStringLiteral("S00099"));
    view.SetFutureMemberStatus(QStringLiteral("Ativo"));

    struct TCase {
        int Status;
        bool Shown;
        bool Dimmed;
    };
    // 5 is none of the listed statuses: the mark stays as it was.
    const TCase cases[] = {{1, true, false}, {2, false, false}, {3, true, false}, {5, true, false},
                           {4, true, true},  {99, false, false}, {5, false, false}, {0, false, false}};
    // One view and one header go through the rows in order, so the rows can't be rearranged
    // freely. Status 5 after 3 expects the mark still shown, while status 5 after 99 expects it
    // still hidden.
    for (const TCase& c : cases) {
        view.SetMemberStatus(c.Status);
        header.RefreshFrame(&view, false, nullptr);
        EXPECT_EQ(header.frmPhoto->IsStatusShown(), c.Shown) << c.Status;
        // The dimming is compared just for rows with a visible mark, so Dimmed means nothing in
        // the others.
        if (c.Shown) {
            EXPECT_EQ(header.frmPhoto->IsPhotoDisabled(), c.Dimmed) << c.Status;
        }
    }
    EXPECT_EQ(header.lblDescription->text(), QStringLiteral("Rui Costa"));
    EXPECT_EQ(header.lblCode->text(), QStringLiteral("Cód.:S00099"));
    EXPECT_EQ(header.lblDetail->text(), QStringLiteral("Ativo"));

    header.SetNewObjectTitle(QStringLiteral("Novo sócio"));
    EXPECT_EQ(header.lblDescription->text(), QStringLiteral("Novo sócio"));
    // Refreshing without a record must clear all three labels, including the new-record title set
    // just before.
    header.RefreshFrame(nullptr, false, nullptr);
    EXPECT_TRUE(header.lblDescription->text().isEmpty());
    EXPECT_TRUE(header.lblCode->text().isEmpty());
    EXPECT_TRUE(header.lblDetail->text().isEmpty());

    // The entries in the loop fall at 14:00, five hours later in the day than this. The row of 7
    // is 13 March 14:00, 6 days and 19 hours back, and keeps the normal colour. The row of 8 is 7
    // days and 19 hours back and already changes. The row of 0 lies five hours ahead of today and
    // must still be normal.
    const TDateTime today = TDateTime::EncodeDateTime(2026, 3, 20, 9, 0);
    // Read from the style instead of being written as a number, so the expectation follows the
    // configured font colour.
    const QColor normal = TAppStyle::SettingColor(QStringLiteral("FormFontColor"), Qt::black);
    const std::pair<int, QColor> days[] = {{7, normal},
                                           {8, QColor::fromRgba(0xFFFFC407)},
                                           {14, QColor::fromRgba(0xFFFFC407)},
                                           {15, QColor::fromRgba(0xFFC8073E)},
                                           {400, QColor::fromRgba(0xFFC8073E)},
                                           {0, normal}};
    for (const auto& [d, color] : days)
        EXPECT_EQ(TFrameHeader::LastEntryColor(today.AddDays(-d).AddHours(5), today), color) << d << " days";
    EXPECT_EQ(TFrameHeader::LastEntryColor(TDateTime(), today), normal) << "no entry yet";
}

TEST_F(HeaderFrameTest, IconArrangements) {
    using W = std::array<int, 7>;
    // Width and visibility are listed apart because a column can keep its room while its button
    // stays hidden. In the search by name only, column 2 is 42 wide and yet no button is shown.
    struct TCase {
        const char* Title;
        std::function<void(TFrameHeader&)> Config;
        W Widths;
        std::vector<int> Shown;  // 0 Clear, 1 Code, 2 Search, 3 to 6 the options
    };
    const TCase cases[] = {
        {"as laid out", [](TFrameHeader&) {}, W{42, 42, 42, 42, 42, 42, 42}, {}},
        {"no search", [](TFrameHeader& h) { h.ConfigForNoSearch(); }, W{0, 0, 0, 0, 0, 0, 0}, {}},
        {"search by name only: the column stays, the button as laid out",
         [](TFrameHeader& h) { h.ConfigForSearchByNameOnly(); }, W{0, 0, 42, 0, 0, 0, 0}, {}},
        {"print", [](TFrameHeader& h) { h.ConfigForPrint(); }, W{0, 0, 0, 42, 0, 0, 0}, {3}},
        {"assessment", [](TFrameHeader& h) { h.ConfigForFAsst(); }, W{0, 0, 0, 68, 42, 0, 0}, {3, 4}},
        {"training or nutrition", [](TFrameHeader& h) { h.ConfigForTrainingOrNutrition(); }, W{0, 0, 42, 42, 42, 42, 42},
         {3, 4, 5, 6}},
    };
    for (const TCase& c : cases) {
        // Each row gets a new header, so no arrangement inherits widths or visible buttons from
        // the row before.
        TFrameHeader header(nullptr, false, TPhotoKind::User, TPhotoShape::Circle);
        header.resize(1000, 84);
        // Needed for the checks below: isVisible is false for a child as long as its window has
        // not been shown.
        header.show();
        c.Config(header);
        EXPECT_EQ(header.IconWidths(), c.Widths) << c.Title;
        // The order must match the indices used by Widths and Shown, since all three are read by
        // position.
        TGlyphButton* const buttons[] = {header.btnClear,        header.btnCode,          header.btnSearch,
                                         header.btnOtherOptions, header.btnOtherOptions2, header.btnOtherOptions3,
                                         header.btnOtherOptions4};
        for (int i = 0; i < 7; ++i) {
            // Buttons missing from the list are checked too. For the assessment, Shown is {3, 4},
            // so buttons 0, 1, 2, 5 and 6 must be both hidden and disabled.
            const bool shown = std::find(c.Shown.begin(), c.Shown.end(), i) != c.Shown.end();
            EXPECT_EQ(buttons[i]->isVisible(), shown) << c.Title << " button " << i;
            EXPECT_EQ(buttons[i]->isEnabled(), shown) << c.Title << " button " << i;
        }
    }
    // This header is never shown, as captions and glyph indices can be read without it. The first
    // option carries a caption with glyph index -1, while the second is told by its glyph.
    TFrameHeader fasst(nullptr, false, TPhotoKind::User, TPhotoShape::Circle);
    fasst.ConfigForFAsst();
    EXPECT_EQ(fasst.btnOtherOptions->text(), QStringLiteral("Evolução"));
    EXPECT_EQ(fasst.btnOtherOptions->GlyphIndex(), -1);
    EXPECT_EQ(fasst.btnOtherOptions2->GlyphIndex(), 4);
}

TEST_F(HeaderFrameTest, TagStripOfTrainingAndNutrition) {
    TFrameHeader header(nullptr, false, TPhotoKind::User, TPhotoShape::Circle);
    TProduct product;
    product.SetId(3);
    product.SetTagNames(TNullable<QString>(QStringLiteral("Bebidas;Promoção")));
    // The product already has tags at this point, yet no strip may be created: it is the
    // configuration call below that asks the factory for one.
    header.RefreshFrame(&product, false, nullptr);
    EXPECT_EQ(Tags, nullptr) << "no strip before the configuration";
    EXPECT_TRUE(header.TagNames().isEmpty());

    header.ConfigForTrainingOrNutrition();
    // An ASSERT, because the lines below go through Tags and would crash on null.
    ASSERT_NE(Tags, nullptr);
    EXPECT_EQ(TagClass, QStringLiteral("TTag"));
    EXPECT_EQ(header.btnOtherOptions2->GlyphIndex(), 11);
    EXPECT_EQ(header.btnOtherOptions->GlyphIndex(), 14);
    for (TGlyphButton* b : {header.btnOtherOptions, header.btnOtherOptions2, header.btnOtherOptions3, header.btnOtherOptions4})
        EXPECT_EQ(b->GlyphList(), TImageListId::HeaderMenu) << "the header's own pictures";
    // Looks the index up by name in the picture list, so the check is about which picture is used
    // and not about its position.
    EXPECT_EQ(TViewModelImages::GetInstance().Name(TImageListId::HeaderMenu, header.btnOtherOptions3->GlyphIndex()),
              QStringLiteral("Add"));
    EXPECT_EQ(TViewModelImages::GetInstance().Name(TImageListId::HeaderMenu, header.btnOtherOptions4->GlyphIndex()),
              QStringLiteral("DropDown"));
    EXPECT_FALSE(header.btnOtherOptions->Tint().isValid());
    // The product is given again because the earlier refresh ran with no strip to fill.
    header.RefreshFrame(&product, false, nullptr);
    EXPECT_EQ(header.TagNames(), QStringLiteral("Bebidas;Promoção"));
    EXPECT_TRUE(Tags->WithAdd);
    // An unset value, not an empty text. The names left in the strip by the previous refresh must
    // disappear.
    product.SetTagNames(TNullable<QString>());
    header.RefreshFrame(&product, false, nullptr);
    EXPECT_TRUE(header.TagNames().isEmpty()) << "a product without tags shows an empty strip";

    // The same header now gets another record class. The names still come through, but the add
    // button, offered for the product, must be withdrawn.
    TMemberDetailView view;
    view.SetId(8);
    view.SetTagNames(QStringLiteral("VIP"));
    header.RefreshFrame(&view, false, nullptr);
    EXPECT_EQ(header.TagNames(), QStringLiteral("VIP"));
    EXPECT_FALSE(Tags->WithAdd);
}

TEST_F(HeaderFrameTest, TheLookupOpensAndHandsThePick) {
    QWidget screen;
    screen.resize(1200, 700);
    // Created with the screen as its parent, which deletes it, so the test never does.
    auto* header = new TFrameHeader(&screen, false, TPhotoKind::User, TPhotoShape::Circle, QStringLiteral("Name"));
    header->setGeometry(0, 0, 1200, 84);
    screen.show();
    ASSERT_NE(Lookup, nullptr);
    EXPECT_EQ(Column, QStringLiteral("Name"));
    // The header registers itself with the lookup as the receiver of picks. A pick therefore
    // reaches the header first, which passes it on to FSearchObject.
    EXPECT_EQ(Owner, header);
    header->SetFClassName(QStringLiteral("TMember"));
    EXPECT_EQ(Lookup->ClassName, QStringLiteral("TMember"));
    header->ReloadData();
    EXPECT_EQ(Lookup->Reloads, 1);

    TPicks owner;
    header->FSearchObject = &owner;
    // The arrangement as laid out expects this button hidden and disabled, so the test turns it on
    // itself before pressing it.
    header->btnSearch->show();
    header->btnSearch->setEnabled(true);
    header->btnSearchClick();
    ASSERT_TRUE(header->IsLookupOpen());
    EXPECT_EQ(Lookup->Opened, QList<TSmallSearchType>{TSmallSearchType::ByDescription});
    header->btnSearchClick();
    EXPECT_FALSE(header->IsLookupOpen()) << "a second press closes it";
    // The code button opens the same lookup again after the close, this time in the by-code mode.
    header->btnCodeClick();
    EXPECT_EQ(Lookup->Opened.last(), TSmallSearchType::ByCode);

    TMember picked;
    // A result without a record is not a pick: the owner hears nothing and the lookup stays open.
    // The real pick below is forwarded once and then closes it.
    TSearchedObject none;
    header->SearchObject(none);
    EXPECT_TRUE(owner.Picked.isEmpty());
    EXPECT_TRUE(header->IsLookupOpen());
    TSearchedObject one{&picked, nullptr};
    header->SearchObject(one);
    EXPECT_EQ(owner.Picked, QList<TDBObject*>{&picked});
    EXPECT_FALSE(header->IsLookupOpen());
}

namespace {

// João and Joana share their first letters once accents are ignored, so a filter typed as JOAO has
// to tell the two apart. The names are decoded from UTF-8 because plain char literals carry no
// encoding of their own.
TPopupLookupList* Names() {
    auto* list = new TPopupLookupList;
    for (const char* n : {"João Gonçalves", "Joana Reis", "Inês Sousa", "Todos"})
        list->AddChoice(QString::fromUtf8(n), QVariant());
    return list;
}

}  // namespace

TEST(SearchButtonTest, SearchingFilteringAndEnding) {
    QWidget screen;
    screen.resize(800, 600);
    auto* picker = new TFrameSearchWithButtonAndPopup(&screen, true, false, 200, true, false, false);
    picker->setGeometry(20, 20, 300, 44);
    screen.show();
    // This caption is compared again after the Escape below, to show that a cancelled search
    // leaves it alone.
    picker->btnObjctId->setText(QStringLiteral("Todos"));
    EXPECT_GT(picker->btnObjctId->height(), 30) << "the button fills the bar";
    EXPECT_GT(picker->btnObjctId->width(), 250);

    // No lookup yet: nothing happens.
    picker->StartSearch();
    EXPECT_FALSE(picker->IsSearching());
    EXPECT_EQ(picker->btnObjctId->ArrowWidth(), 8);
    EXPECT_FALSE(picker->srbObjectId->isVisible());

    TPopupLookupList* list = Names();
    // The list is set before Init and the search is started after both. The same StartSearch
    // above, with no list, left everything as it was.
    picker->ffrmObjectSearch = list;
    picker->Init();
    picker->StartSearch();
    ASSERT_TRUE(picker->IsSearching());
    // While searching, the arrow gives up its width and margin and the edit box appears. Ending
    // the search must bring back 8 and 6.
    EXPECT_EQ(picker->btnObjctId->ArrowWidth(), 0);
    EXPECT_EQ(picker->btnObjctId->ArrowMargin(), 0);
    EXPECT_TRUE(picker->srbObjectId->isVisible());
    EXPECT_TRUE(picker->srbObjectId->text().isEmpty());
    // The popup takes its width from the button and its height from the 200 passed to the
    // constructor.
    EXPECT_EQ(picker->pppObjectSearch()->width(), picker->btnObjctId->width());
    EXPECT_EQ(picker->pppObjectSearch()->height(), 200);

    // Leading spaces, capitals and the missing tilde must all be ignored, so this text finds João
    // Gonçalves and nothing else.
    QTest::keyClicks(picker->srbObjectId, QStringLiteral("  JOAO"));
    EXPECT_EQ(list->ShownTexts(), QStringList{QString::fromUtf8("João Gonçalves")});
    // Filtering narrows the list without selecting a row, even when a single item is left.
    EXPECT_EQ(list->currentRow(), -1);
    picker->srbObjectId->clear();
    EXPECT_EQ(list->ShownTexts().size(), 4) << "an empty box shows every item";

    QTest::keyClick(picker->srbObjectId, Qt::Key_Escape);
    EXPECT_FALSE(picker->IsSearching());
    EXPECT_EQ(picker->btnObjctId->ArrowWidth(), 8);
    EXPECT_EQ(picker->btnObjctId->ArrowMargin(), 6);
    EXPECT_FALSE(picker->srbObjectId->isVisible());
    EXPECT_EQ(picker->btnObjctId->text(), QStringLiteral("Todos"));

    // Ended from a worker: it waits for the GUI thread.
    picker->StartSearch();
    ASSERT_TRUE(picker->IsSearching());
    std::unique_ptr<QThread> worker(QThread::create([picker] { picker->EndSearch(); }));
    worker->start();
    // Polls instead of calling wait on the thread, which would block the very GUI thread that
    // EndSearch is waiting for. Once the thread has finished, EndSearch has returned, so the state
    // can be checked at once.
    ASSERT_TRUE(FrameworkTest::WaitUntil([&] { return worker->isFinished(); }));
    EXPECT_FALSE(picker->IsSearching());

    // A click outside closes the popup, and the search with it.
    picker->StartSearch();
    // The picker covers x from 20 to 320 and y from 20 to 64, so this point is well clear of it
    // and of a popup 200 high below it.
    QTest::mouseClick(&screen, Qt::LeftButton, {}, QPoint(700, 500));
    EXPECT_FALSE(picker->IsSearching());
    EXPECT_FALSE(picker->srbObjectId->isVisible());
}

// The constructor arguments alone decide the font, the colour and the arrow, so the frames are
// compared without being shown.
TEST(SearchButtonTest, LooksByStyle) {
    TFrameSearchWithButtonAndPopup larger(nullptr, true, true, 100, false, true, true);
    EXPECT_EQ(larger.btnObjctId->ArrowWidth(), 12);
    EXPECT_TRUE(larger.btnObjctId->font().bold());
    EXPECT_EQ(larger.btnObjctId->font().pixelSize(), 18);
    EXPECT_EQ(larger.btnObjctId->TextColor(), TAppStyle::SettingColor(QStringLiteral("FormFontColor"), Qt::black));
    TFrameSearchWithButtonAndPopup link(nullptr, true, false, 100, false, false, false);
    EXPECT_EQ(link.btnObjctId->TextColor(), TAppStyle::SettingColor(QStringLiteral("LinkColor"), Qt::black));
    EXPECT_FALSE(link.btnObjctId->font().bold());
    // The other constructor takes a style name in place of the flags. The popup height must still
    // arrive, and the arrow has its ordinary width of 8.
    TFrameSearchWithButtonAndPopup named(nullptr, QStringLiteral("MyLightGrayButton"), 100, false);
    EXPECT_EQ(named.PopupHeight(), 100);
    EXPECT_EQ(named.btnObjctId->ArrowWidth(), 8);
}

namespace {
struct TObserver : iObserver {
    int Updates = 0;
    void Update(TStateObj) override { ++Updates; }
};
}  // namespace

TEST(CustomerHeaderTest, ToggleAndCustomer) {
    int toggles = 0;
    TFrameHeaderCustom band(nullptr, [&toggles] { ++toggles; });
    band.resize(252, 48);
    band.show();
    EXPECT_TRUE(band.ShowData());
    // The first toggle is a real mouse click on the band and the second a direct call of the
    // handler. Both must flip ShowData, change the glyph and run the callback, which makes two
    // calls in all.
    QTest::mouseClick(&band, Qt::LeftButton, {}, QPoint(120, 20));
    EXPECT_FALSE(band.ShowData());
    EXPECT_EQ(band.glyToggle->ImageIndex(), 5);
    band.rcBackgroundClick();
    EXPECT_TRUE(band.ShowData());
    EXPECT_EQ(band.glyToggle->ImageIndex(), 4);
    EXPECT_EQ(toggles, 2);

    TMember ana;
    ana.SetId(4);
    ana.SetName(QStringLiteral("Ana Maria Ribeiro Silva"));
    ana.SetCustomCod(QStringLiteral("S00004"));
    TMember rui;
    rui.SetId(9);
    rui.SetName(QStringLiteral("Rui Costa"));
    rui.SetCustomCod(QStringLiteral("S00009"));
    TObserver observer;
    band.ViewModel()->FiObserver = &observer;
    band.RefreshFrame(&ana, false, nullptr);
    // The code comes first, then a line break and the name cut to its first and last words: "Ana
    // Maria Ribeiro Silva" becomes "Ana Silva". A name of two words, like Rui Costa below, stays
    // whole.
    EXPECT_EQ(band.lblName->text(), QStringLiteral("S00004\r\nAna Silva"));
    EXPECT_EQ(band.ViewModel()->CustomId(), 4);
    // A QPointer turns null when its object is deleted, so the test can ask after the second
    // refresh whether this wrapper still exists without touching freed memory.
    QPointer<TCustomDecor> first = band.ViewModel()->CustomDecor();
    first->SetStateObj(TStateObj::Modified);
    EXPECT_EQ(observer.Updates, 1) << "the wrapper's notices reach the owner";

    band.RefreshFrame(&rui, false, nullptr);
    EXPECT_EQ(band.lblName->text(), QStringLiteral("S00009\r\nRui Costa"));
    EXPECT_TRUE(first.isNull()) << "the old wrapper is gone and tells nobody";
    EXPECT_EQ(band.ViewModel()->CustomId(), 9);

    band.SetOwnerConfig();
    EXPECT_TRUE(band.lblName->font().bold());
}
