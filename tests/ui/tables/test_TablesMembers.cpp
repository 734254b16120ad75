// What the country, VAT rate, agenda category and status reason editors do
// of their own, against the stand-in and opened as the program opens them:
// the country's currency and its blank row; the VAT rate's four pickers,
// its exemption and date cleared; the category's palette, colour text and
// locks; each kind of status reason with its online box and its notice.

#include "TablesTestSupport.h"

#include "CountryDecor.h"
#include "Enum.Translator.h"
#include "EventTpDecor.h"
#include "Frame.Country.CRUD.h"
#include "Frame.Event.CRUDV2.h"
#include "Frame.EventColorGrid.h"
#include "Frame.EventTp.CRUD.h"
#include "Frame.Header.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Frame.StatusR.CRUD.h"
#include "Frame.Tax.CRUD.h"
#include "SmallSearch.Load.h"
#include "TaxDecor.h"
#include "ViewModel.Country.CRUD.h"
#include "ViewModel.EventTp.CRUD.h"
#include "ViewModel.Header.h"
#include "ViewModel.StatusR.CRUD.h"
#include "ViewModel.Tax.CRUD.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace TablesTest;

// Fixture for the editor tests. A test opens an editor on a record, works its widgets, saves
// through the form, then reads the row back with Key or Scalar. What the widget shows and what the
// table holds are therefore checked separately.
class TablesMembersFlows : public TTablesStandIn {
protected:
    // Opens a picker's list as a user does and waits for its rows.
    static bool OpenList(TFrameSearchWithButtonAndPopup* aButton, TFrameSmallSearchForPopup* aList) {
        // The rows arrive through background tasks, so they can only be read after WaitForTasks.
        // An empty list returns false like a failed wait, which lets callers assert once before
        // they index into the rows.
        aButton->btnObjctId->click();
        return WaitForTasks() && !aList->Rows().Rows.empty();
    }
    // Compares the whole displayed text, case included, and returns the first match. A missing
    // text gives -1, which is not a row.
    static int RowOf(const TFrameSmallSearchForPopup* aList, const QString& aText) {
        const auto& rows = aList->Rows().Rows;
        for (int i = 0; i < int(rows.size()); ++i)
            if (rows.at(i).Text == aText) return i;
        return -1;
    }
};

// ------------------------------------------------------------------ countries

TEST_F(TablesMembersFlows, ANewCountryWithACurrencySavedThenSavedAgain) {
    // The spy collects the notices that saves send to open lists. It is attached before the first
    // save because the test counts them: one after the first save, two after the second.
    ScreenTest::TListSpy& spy = Listen();
    TCountry blank;
    auto* f = Open<TFrameCountryCRUD>("TFrameCountryCRUD", &blank);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->CountryId(), 0);
    TypeText(f->edCountryCode, QStringLiteral("BE"));
    TypeText(f->edName, QStringLiteral("Bélgica"));
    TypeText(f->edPhoneCode, QStringLiteral("+32"));
    ASSERT_TRUE(OpenList(f->ffrmSmallSearchCurrenc, f->ffrmSmallSearchCurrencOS));
    EXPECT_TRUE(f->ffrmSmallSearchCurrencOS->Rows().Rows.at(0).Text.isEmpty()) << "the blank first row";
    // The row is looked up by its text, so the test does not depend on how the list is sorted.
    // Only the blank row has a fixed place, index 0.
    const int euro = RowOf(f->ffrmSmallSearchCurrencOS, QStringLiteral("Euro"));
    ASSERT_GE(euro, 0);
    f->ffrmSmallSearchCurrencOS->PickRow(euro);
    EXPECT_EQ(f->ffrmSmallSearchCurrenc->btnObjctId->text(), QStringLiteral("Euro"));
    ASSERT_TRUE(Save(f));
    // CountryId was 0 while the record was new. A value above 0 shows that the save took the new
    // key back into the open editor, which the second save relies on to update the same row.
    const qint64 id = f->CountryId();
    ASSERT_GT(id, 0) << PopupText(f, TPopup::Info).toStdString() << PopupText(f, TPopup::Error).toStdString();
    ASSERT_EQ(spy.Notices.size(), 1);
    EXPECT_EQ(spy.Notices[0].Type, TSearchType::OtherAdvanced);
    EXPECT_EQ(spy.Notices[0].Table, QStringLiteral("TCountry"));
    EXPECT_EQ(spy.Notices[0].Update, TSearchUpdateType::Add);
    // The expected key is read by currency code instead of being written as a number, so the check
    // holds whatever id the euro has in the data.
    const qint64 eur = Key(QStringLiteral("SELECT \"Id\" FROM \"Currenc\" WHERE \"CurrencyCode\" = 'EUR'"));
    EXPECT_EQ(Key(QStringLiteral("SELECT \"CurrencId\" FROM \"Country\" WHERE \"Id\" = ?"), {id}), eur);
    // Second save from the same open editor. It has to send Update and change the row already
    // stored under id, not add another country.
    TypeText(f->edPhoneCode, QStringLiteral("+0032"));
    ASSERT_TRUE(Save(f));
    ASSERT_EQ(spy.Notices.size(), 2);
    EXPECT_EQ(spy.Notices[1].Update, TSearchUpdateType::Update);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"PhoneCode\" FROM \"Country\" WHERE \"Id\" = ?"), {id}).toString(), QStringLiteral("+0032"));
}

TEST_F(TablesMembersFlows, TheBlankCurrencyRowRemovesTheCountrysCurrency) {
    const qint64 fr = Key(QStringLiteral("SELECT \"Id\" FROM \"Country\" WHERE \"CountryCode\" = 'FR'"));
    TCountry given;
    // Only the id is set. The name of the currency seen on the button below must therefore come
    // from the stored record, not from this object.
    given.SetId(fr);
    auto* f = Open<TFrameCountryCRUD>("TFrameCountryCRUD", &given);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ffrmSmallSearchCurrenc->btnObjctId->text(), QStringLiteral("Euro"));
    ASSERT_TRUE(OpenList(f->ffrmSmallSearchCurrenc, f->ffrmSmallSearchCurrencOS));
    f->ffrmSmallSearchCurrencOS->PickRow(0);
    EXPECT_TRUE(f->ffrmSmallSearchCurrenc->btnObjctId->text().isEmpty());
    // Nothing else was touched, so the enabled button shows that picking the blank row counts as a
    // change by itself.
    EXPECT_TRUE(f->frmMenuOptions->btnSave->isEnabled());
    ASSERT_TRUE(Save(f));
    // Scalar is used with isNull because a numeric comparison could not tell a removed link from a
    // stored 0. The column has to hold null.
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT \"CurrencId\" FROM \"Country\" WHERE \"Id\" = ?"), {fr}).isNull());
    // A country without a currency shows none.
    TCountry angola;
    angola.SetId(Key(QStringLiteral("SELECT \"Id\" FROM \"Country\" WHERE \"CountryCode\" = 'AO'")));
    auto* g = Open<TFrameCountryCRUD>("TFrameCountryCRUD", &angola);
    EXPECT_TRUE(g->ffrmSmallSearchCurrenc->btnObjctId->text().isEmpty());
    // The decorator answers 0 for a missing currency, so callers get a number even though the
    // record has no linked object.
    EXPECT_EQ(g->ViewModel()->CountryDecor()->CurrencId(), 0);
}

// ------------------------------------------------------------------ VAT rates

TEST_F(TablesMembersFlows, ANewVatRateAndItsPickers) {
    TTax blank;
    auto* f = Open<TFrameTaxCRUD>("TFrameTaxCRUD", &blank);
    ASSERT_NE(f, nullptr);
    // A new rate starts with one picker filled, the code. The other three start blank, and the
    // checks before the first pick pin that down.
    EXPECT_EQ(f->ffrmSmallSearchTaxCode->btnObjctId->text(), QStringLiteral("Taxa normal"));
    EXPECT_TRUE(f->ffrmSmallSearchTaxRegion->btnObjctId->text().isEmpty());
    EXPECT_TRUE(f->ffrmSmallSearchCountry->btnObjctId->text().isEmpty());
    EXPECT_TRUE(f->ffrmSmallSearchTaxEx->btnObjctId->text().isEmpty());
    EXPECT_EQ(f->edDescription->maxLength(), 30);
    EXPECT_EQ(f->ViewModel()->GetCountryId(), 0) << "a rate without a country marks nothing";

    ASSERT_TRUE(OpenList(f->ffrmSmallSearchTaxCode, f->ffrmSmallSearchTaxCodeOS));
    // The exact count is what proves there is no blank row here. An additional empty entry would
    // make it 6.
    EXPECT_EQ(f->ffrmSmallSearchTaxCodeOS->Rows().Rows.size(), 5u) << "no blank row: the code cannot be cleared";
    f->ffrmSmallSearchTaxCodeOS->PickRow(RowOf(f->ffrmSmallSearchTaxCodeOS, QStringLiteral("Isenta")));
    EXPECT_EQ(f->ffrmSmallSearchTaxCode->btnObjctId->text(), QStringLiteral("Isenta"));
    ASSERT_TRUE(OpenList(f->ffrmSmallSearchTaxRegion, f->ffrmSmallSearchTaxRegionOS));
    EXPECT_EQ(f->ffrmSmallSearchTaxRegionOS->Rows().Rows.size(), 3u);
    f->ffrmSmallSearchTaxRegionOS->PickRow(RowOf(f->ffrmSmallSearchTaxRegionOS, QStringLiteral("Açores")));
    EXPECT_EQ(f->ffrmSmallSearchTaxRegion->btnObjctId->text(), QStringLiteral("Açores"));
    ASSERT_TRUE(OpenList(f->ffrmSmallSearchCountry, f->ffrmSmallSearchCountryOS));
    f->ffrmSmallSearchCountryOS->PickRow(RowOf(f->ffrmSmallSearchCountryOS, QStringLiteral("PT - Portugal")));
    EXPECT_EQ(f->ffrmSmallSearchCountry->btnObjctId->text(), QStringLiteral("PT - Portugal"));
    const qint64 pt = Key(QStringLiteral("SELECT \"Id\" FROM \"Country\" WHERE \"CountryCode\" = 'PT'"));
    // GetCountryId follows the pick before anything is saved: it was 0 on the new rate and is now
    // Portugal's key.
    EXPECT_EQ(f->ViewModel()->GetCountryId(), pt) << "the list marks the rate's country";
    ASSERT_TRUE(OpenList(f->ffrmSmallSearchTaxEx, f->ffrmSmallSearchTaxExOS));
    // Kept in a variable and checked, because RowOf gives -1 when the text differs in any
    // character, and this long label carries accents and an ordinal sign.
    const int m07 = RowOf(f->ffrmSmallSearchTaxExOS, QStringLiteral("M07 - Isento nos termos do artigo 9.º do CIVA"));
    ASSERT_GE(m07, 0);
    f->ffrmSmallSearchTaxExOS->PickRow(m07);
    EXPECT_EQ(f->ffrmSmallSearchTaxEx->btnObjctId->text(), QStringLiteral("M07 - Isento nos termos do artigo 9.º do CIVA"));
    TypeText(f->edDescription, QStringLiteral("Isento Açores"));
    f->dtTaxExpiration->setDate(QDate(2027, 12, 31));
    // Attached only now, after the pickers were used, and kept for the rest of the test. The first
    // save must give Notices[0] and the later one Notices[1].
    ScreenTest::TListSpy& spy = Listen();
    ASSERT_TRUE(Save(f));
    const qint64 id = f->TaxId();
    ASSERT_GT(id, 0) << PopupText(f, TPopup::Error).toStdString();
    ASSERT_EQ(spy.Notices.size(), 1);
    EXPECT_EQ(spy.Notices[0].Table, QStringLiteral("TTax"));
    EXPECT_EQ(spy.Notices[0].Update, TSearchUpdateType::Add);
    // The codes and regions are stored as numbers, not as their labels: "Isenta" becomes 3 and
    // "Açores" becomes 1.
    EXPECT_EQ(Key(QStringLiteral("SELECT \"TaxCodeId\" FROM \"Tax\" WHERE \"Id\" = ?"), {id}), 3);
    EXPECT_EQ(Key(QStringLiteral("SELECT \"RegionId\" FROM \"Tax\" WHERE \"Id\" = ?"), {id}), 1);
    EXPECT_EQ(Key(QStringLiteral("SELECT \"CountryId\" FROM \"Tax\" WHERE \"Id\" = ?"), {id}), pt);
    // The exemption and the date are first shown to be stored. Without this, the null checks after
    // the second save would also pass if neither had ever been written.
    EXPECT_FALSE(Scalar(QStringLiteral("SELECT \"TaxExId\" FROM \"Tax\" WHERE \"Id\" = ?"), {id}).isNull());
    EXPECT_FALSE(Scalar(QStringLiteral("SELECT \"TaxExpiration\" FROM \"Tax\" WHERE \"Id\" = ?"), {id}).isNull());
    EXPECT_EQ(Key(QStringLiteral("SELECT \"TaxTypeId\" FROM \"Tax\" WHERE \"Id\" = ?"), {id}), 0);
    // No amount was typed, so the column must hold a real 0. Reading it as a number would not
    // reveal a null, hence isNull.
    EXPECT_FALSE(Scalar(QStringLiteral("SELECT \"TaxAmount\" FROM \"Tax\" WHERE \"Id\" = ?"), {id}).isNull()) << "0 as a value";

    // The exemption cleared through the blank first row, the date removed.
    ASSERT_TRUE(OpenList(f->ffrmSmallSearchTaxEx, f->ffrmSmallSearchTaxExOS));
    EXPECT_TRUE(f->ffrmSmallSearchTaxExOS->Rows().Rows.at(0).Text.isEmpty());
    // Row 0 is the blank row checked just above. Unlike the code list, this one can be cleared,
    // and the pick must empty the button before the save writes null.
    f->ffrmSmallSearchTaxExOS->PickRow(0);
    EXPECT_TRUE(f->ffrmSmallSearchTaxEx->btnObjctId->text().isEmpty());
    f->btnClearTaxExpiration->click();
    ASSERT_TRUE(Save(f));
    ASSERT_EQ(spy.Notices.size(), 2);
    EXPECT_EQ(spy.Notices[1].Update, TSearchUpdateType::Update);
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT \"TaxExId\" FROM \"Tax\" WHERE \"Id\" = ?"), {id}).isNull());
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT \"TaxExpiration\" FROM \"Tax\" WHERE \"Id\" = ?"), {id}).isNull())
        << "a cleared date is null, not a zero date";
}

// A country picked for a rate that has one replaces the link: the country
// object the rate was read with is not rewritten.
TEST_F(TablesMembersFlows, APickedCountryReplacesTheRatesLink) {
    // Picks a stored rate that already has a country, since the test is about replacing an
    // existing link. MIN makes the choice the same on each run over the same data.
    const qint64 rate = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Tax\" WHERE \"CountryId\" IS NOT NULL"));
    TTax given;
    given.SetId(rate);
    auto* f = Open<TFrameTaxCRUD>("TFrameTaxCRUD", &given);
    ASSERT_NE(f, nullptr);
    const TCountry* before = f->ViewModel()->Tax()->CountryId();
    ASSERT_NE(before, nullptr);
    // The name is copied out first. The old country object is read again after the pick, so it
    // must still exist then and still carry this name.
    const QString beforeName = before->Name();
    TCountry es;
    es.SetId(Key(QStringLiteral("SELECT \"Id\" FROM \"Country\" WHERE \"CountryCode\" = 'ES'")));
    es.SetName(QStringLiteral("Espanha"));
    es.SetCountryCode(QStringLiteral("ES"));
    TSearchedObject pick;
    // The pick is handed straight to SearchObject, without opening the list. It points at the
    // local es, which carries just the id, name and code the test needs.
    pick.Object = &es;
    f->SearchObject(pick);
    // Compares addresses, not contents: the rate must point at another object. If the editor wrote
    // Spain into the old object, this check and the name check below would fail.
    EXPECT_NE(f->ViewModel()->Tax()->CountryId(), before);
    EXPECT_EQ(before->Name(), beforeName);
    // The shown text is built from code and name: "ES" and "Espanha" give "ES - Espanha".
    EXPECT_EQ(f->ViewModel()->TaxDecor()->CountryName(), QStringLiteral("ES - Espanha"));
    EXPECT_TRUE(f->HasUserChanges());
}

// ------------------------------------------------------------------ agenda categories

TEST_F(TablesMembersFlows, ACategorysColourSavedAndReopened) {
    TEventTp blank;
    auto* f = Open<TFrameEventTpCRUD>("TFrameEventTpCRUD", &blank);
    ASSERT_NE(f, nullptr);
    // Index 2 is preselected without a click. The first save below stores it as #FFC6C4C4, so the
    // default is written out and not left empty.
    EXPECT_EQ(f->clpEventColor->SelectedIndex(), 2) << "the default colour";
    EXPECT_FALSE(f->chkEnabled->isChecked());
    EXPECT_FALSE(f->lytEventCategoryId->isVisible()) << "the category stays hidden";
    EXPECT_EQ(f->ViewModel()->EventTpDecor()->EventCategoryId(), 0);
    TypeText(f->edTitle, QStringLiteral("Massagem desportiva"));
    ScreenTest::TListSpy& spy = Listen();
    ASSERT_TRUE(Save(f));
    const qint64 id = f->RecordId();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"EventColor\" FROM \"EventTp\" WHERE \"Id\" = ?"), {id}).toString(), QStringLiteral("#FFC6C4C4"));
    // The box was left unticked, so the new category is stored as 0. The click further down turns
    // the same row to 1.
    EXPECT_EQ(Key(QStringLiteral("SELECT \"Enabled\" FROM \"EventTp\" WHERE \"Id\" = ?"), {id}), 0);
    EXPECT_EQ(Key(QStringLiteral("SELECT \"EventCategoryId\" FROM \"EventTp\" WHERE \"Id\" = ?"), {id}), 0);
    ASSERT_EQ(spy.Notices.size(), 1);
    EXPECT_EQ(spy.Notices[0].Table, QStringLiteral("TEventTp"));
    EXPECT_EQ(spy.Notices[0].Type, TSearchType::OtherAdvanced);

    // After a save the editor has no pending changes. This must be checked before the swatch
    // click, otherwise the enabled button would prove nothing about the colour.
    EXPECT_FALSE(f->frmMenuOptions->btnSave->isEnabled());
    // Swatch 5 is stored as the text #FF900C3F. Reopening the record below has to turn that text
    // back into index 5, which covers both directions of the conversion.
    f->clpEventColor->Swatch(5)->click();
    EXPECT_TRUE(f->frmMenuOptions->btnSave->isEnabled()) << "a chosen colour marks the category changed";
    f->chkEnabled->click();
    ASSERT_TRUE(Save(f));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"EventColor\" FROM \"EventTp\" WHERE \"Id\" = ?"), {id}).toString(), QStringLiteral("#FF900C3F"));
    EXPECT_EQ(Key(QStringLiteral("SELECT \"Enabled\" FROM \"EventTp\" WHERE \"Id\" = ?"), {id}), 1);

    // A second object with only the id, opened in another editor, so that the colour and the tick
    // come from the table and not from the first form.
    TEventTp again;
    again.SetId(id);
    auto* g = Open<TFrameEventTpCRUD>("TFrameEventTpCRUD", &again);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->clpEventColor->SelectedIndex(), 5);
    EXPECT_TRUE(g->chkEnabled->isChecked());

    // The appointment editor offers the same 27 colours.
    EXPECT_EQ(TEventColorGrid::Colors().size(), 27);
    // Built directly and never opened, since only its palette is needed.
    TFrameEventCRUDV2 appointment(nullptr);
    ASSERT_NE(appointment.clpEventColor, nullptr);
    EXPECT_EQ(appointment.clpEventColor->findChildren<QToolButton*>().size(), 27);
    // Comparing the full lists also checks the order. A stored colour then has the same index in
    // both editors, which an equal count of 27 alone would not show.
    EXPECT_EQ(appointment.clpEventColor->Colors(), g->clpEventColor->Colors());
}

TEST_F(TablesMembersFlows, CategoryLocksByIdAndKind) {
    // Both queries skip the ids below 1, because -1 and -2 are tested on their own. Category 16 is
    // what separates the two remaining cases.
    const qint64 plain = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"EventTp\" WHERE \"Id\" > 0 AND \"EventCategoryId\" <> 16"));
    const qint64 available = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"EventTp\" WHERE \"Id\" > 0 AND \"EventCategoryId\" = 16"));
    // Expected state of the widgets for one id. The title and the colour share a flag because they
    // lock together; the tick box locks independently.
    struct TLock {
        qint64 Id;
        bool TitleAndColour;
        bool Enabled;
    };
    // Two rules cross here. The negative ids lose title and colour, while -2 and the category 16
    // record lose the tick box. So -1 keeps only the tick box, -2 keeps nothing, the category 16
    // record keeps title and colour, and the plain one keeps all three.
    for (const TLock& l : {TLock{-1, false, true}, TLock{-2, false, false}, TLock{available, true, false}, TLock{plain, true, true}}) {
        SCOPED_TRACE(l.Id);
        TEventTp given;
        given.SetId(l.Id);
        auto* f = Open<TFrameEventTpCRUD>("TFrameEventTpCRUD", &given);
        ASSERT_NE(f, nullptr);
        // The record must really have been read. Otherwise the states below could be those of an
        // editor without data.
        ASSERT_NE(f->Record(), nullptr);
        EXPECT_EQ(f->edTitle->isEnabled(), l.TitleAndColour);
        EXPECT_EQ(f->lblTitle->isEnabled(), l.TitleAndColour);
        EXPECT_EQ(f->clpEventColor->isEnabled(), l.TitleAndColour);
        EXPECT_EQ(f->chkEnabled->isEnabled(), l.Enabled);
    }
    // A locked system category saved as it is: the server takes it.
    TEventTp system;
    system.SetId(-1);
    auto* f = Open<TFrameEventTpCRUD>("TFrameEventTpCRUD", &system);
    // The tick box is the one control left open on -1, so it supplies the change that makes a save
    // possible while title and colour go back as they were.
    f->chkEnabled->click();
    ASSERT_TRUE(Save(f));
    EXPECT_FALSE(f->IsPopupOpen(TPopup::Error)) << PopupText(f, TPopup::Error).toStdString();
    // The colour went through the palette and back. It has to come out as the same text, because
    // the server refuses a changed colour on a system category.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"EventColor\" FROM \"EventTp\" WHERE \"Id\" = -1")).toString(), QStringLiteral("#FFE277B0"));
    // The click above altered a row the test did not create, so the flag is written back directly.
    Exec(QStringLiteral("UPDATE main.\"EventTp\" SET \"Enabled\" = 1 WHERE \"Id\" = -1"));
}

TEST_F(TablesMembersFlows, UnreadableColourAndTheStoredTwoAndTheCategoryList) {
    const qint64 old = Key(QStringLiteral("SELECT \"Id\" FROM \"EventTp\" WHERE \"Title\" = 'Cor antiga'"));
    TEventTp given;
    given.SetId(old);
    auto* f = Open<TFrameEventTpCRUD>("TFrameEventTpCRUD", &given);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->clpEventColor->SelectedIndex(), 2) << "an unreadable text shows the default colour";
    // Only the title is changed, to enable the save. The record is written with the colour on
    // display, so the unreadable text is replaced by #FFC6C4C4 although nobody picked a colour.
    TypeText(f->edTitle, QStringLiteral("Cor antiga!"));
    ASSERT_TRUE(Save(f));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"EventColor\" FROM \"EventTp\" WHERE \"Id\" = ?"), {old}).toString(), QStringLiteral("#FFC6C4C4"));

    // Written by SQL because the tick box itself only gives 0 or 1.
    Exec(QStringLiteral("UPDATE main.\"EventTp\" SET \"Enabled\" = 2 WHERE \"Id\" = ?"), {old});
    auto* g = Open<TFrameEventTpCRUD>("TFrameEventTpCRUD", &given);
    EXPECT_FALSE(g->chkEnabled->isChecked()) << "only 1 is checked here";
    // The box was shown unticked, so the click ticks it and the save turns 2 into 1. Had 2 been
    // shown as ticked, the same click would have stored 0.
    g->chkEnabled->click();
    ASSERT_TRUE(Save(g));
    EXPECT_EQ(Key(QStringLiteral("SELECT \"Enabled\" FROM \"EventTp\" WHERE \"Id\" = ?"), {old}), 1);

    // The category line is hidden in this editor, so there is no button for a user to click and
    // the list is refreshed directly. The third argument is the entry to mark.
    g->ffrmSmallSearchEventCategoryOS->RefreshFrame(TSmallSearchType::ByEnum, true, g->ViewModel()->GetEventCategoryId(), TLookupId::None);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(g->ffrmSmallSearchEventCategoryOS->Rows().Rows.size(), 13u);
    // A view model that was never given a record. It must answer None instead of reading through a
    // missing one.
    TViewModelEventTpCRUD empty;
    EXPECT_EQ(empty.GetEventCategoryId(), TLookupId::None) << "no record marks nothing";
}

// ------------------------------------------------------------------ status reasons

TEST_F(TablesMembersFlows, EachKindOfStatusReason) {
    // One row of the table below: the kind and the setting go in, the rest is expected. Notice is
    // the table name the lists are told, and Code is the prefix of the header text.
    struct TKind {
        int Kind;
        bool EnableMBPay;
        bool OnlineShown;
        int StoredOnline;
        const char* Notice;
        const char* Code;
    };
    // The settings object is shared by the whole program, so its value is kept here and written
    // back after the loop.
    auto& settings = TSysVarSettingsVantor::GetInstance();
    const bool mbpay = settings.EnableMBPay();
    // The online box needs both kind 0 and the setting on. Kind 0 runs twice to separate showing
    // from storing: with the setting off the box is hidden, yet Online is still stored as 1. Kinds
    // 1 and 2 store 0 even with the setting on.
    for (const TKind& k : {TKind{0, true, true, 1, "TStatusRNewClient", "FAN"}, TKind{0, false, false, 1, "TStatusRNewClient", "FAN"},
                           TKind{1, true, false, 0, "TStatusRCancelation", "MCA"},
                           TKind{2, true, false, 0, "TStatusRSuspenseClient", "MSU"}}) {
        SCOPED_TRACE(k.Kind);
        settings.SetEnableMBPay(k.EnableMBPay);
        // Called anew for each kind, so the counts below start from zero every time.
        ScreenTest::TListSpy& spy = Listen();
        TStatusR blank;
        // The kind travels in the blank record. The editor has to take it from there, since the
        // test never chooses it on the form.
        blank.SetMemberStatusReasonId(k.Kind);
        auto* f = Open<TFrameStatusRCRUD>("TFrameStatusRCRUD", &blank);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->MemberStatusReasonId(), k.Kind);
        EXPECT_EQ(f->chkOnline->isVisible(), k.OnlineShown);
        EXPECT_TRUE(f->chkEnabled->isChecked());
        if (k.OnlineShown) {
            EXPECT_TRUE(f->chkOnline->isChecked());
        }
        EXPECT_TRUE(f->frmHeader->isEnabled());
        // Gives each run its own title: kind 0 gives "Motivo 01" with the setting on and "Motivo
        // 00" with it off, then come "Motivo 11" and "Motivo 21".
        TypeText(f->edTitle, QStringLiteral("Motivo %1%2").arg(k.Kind).arg(k.EnableMBPay));
        ASSERT_TRUE(Save(f));
        const qint64 id = f->RecordId();
        ASSERT_GT(id, 0);
        EXPECT_EQ(Key(QStringLiteral("SELECT \"Online\" FROM \"StatusR\" WHERE \"Id\" = ?"), {id}), k.StoredOnline);
        EXPECT_EQ(Key(QStringLiteral("SELECT \"MemberStatusReasonId\" FROM \"StatusR\" WHERE \"Id\" = ?"), {id}), k.Kind);
        ASSERT_EQ(spy.Notices.size(), 1);
        EXPECT_EQ(spy.Notices[0].Type, TSearchType::StatusR);
        // All kinds are stored in StatusR, but the notice names a table per kind, so a list can
        // tell which kind changed.
        EXPECT_EQ(spy.Notices[0].Table, QLatin1String(k.Notice));
        EXPECT_EQ(spy.Notices[0].Update, TSearchUpdateType::Add);
        EXPECT_EQ(spy.Notices[0].Id, id);
        QString description, code, detail;
        TViewModelHeader::TextsOf(f->Record(), description, code, detail);
        // The header text is the prefix followed directly by the new id: for kind 0, id 57 would
        // read "FAN57".
        EXPECT_EQ(description, QLatin1String(k.Code) + QString::number(id));
        // A new reason starts ticked, so this click switches it off and the update must store 0.
        f->chkEnabled->click();
        ASSERT_TRUE(Save(f));
        ASSERT_EQ(spy.Notices.size(), 2);
        EXPECT_EQ(spy.Notices[1].Update, TSearchUpdateType::Update);
        EXPECT_EQ(Key(QStringLiteral("SELECT \"Enabled\" FROM \"StatusR\" WHERE \"Id\" = ?"), {id}), 0);
    }
    settings.SetEnableMBPay(mbpay);
    // A new reason shows no title line.
    TStatusR fresh;
    QString description, code, detail;
    TViewModelHeader::TextsOf(&fresh, description, code, detail);
    EXPECT_TRUE(description.isEmpty());
}

TEST_F(TablesMembersFlows, AStoredTwoShowsActive) {
    const qint64 id = Key(QStringLiteral("SELECT \"Id\" FROM \"StatusR\" WHERE \"Title\" = 'Parceria antiga'"));
    TStatusR given;
    given.SetId(id);
    auto* f = Open<TFrameStatusRCRUD>("TFrameStatusRCRUD", &given);
    ASSERT_NE(f, nullptr);
    // Agenda categories treat the flag differently: there a stored 2 shows as unticked. The two
    // editors cannot share one rule for reading it.
    EXPECT_TRUE(f->chkEnabled->isChecked()) << "any value but 0";
    // Showing 2 as a tick must not count as an edit. Opening and closing the record leaves the
    // stored value alone.
    EXPECT_FALSE(f->frmMenuOptions->btnSave->isEnabled());
}

}  // namespace
