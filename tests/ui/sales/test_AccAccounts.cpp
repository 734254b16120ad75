// The bank and cash account editors: the account numbers' checks as a
// table; both editors built by the program's factory, saved and read back
// against the stand-in, a picker's empty row saving no link; the required
// fields; the warnings under the fields that do not block the save; the
// question before a header pick replaces unsaved edits.

#include "CashTestSupport.h"

#include "AccBankDecor.h"
#include "AccCashDecor.h"
#include "DB.Client.AccBank.h"
#include "DB.Client.AccCash.h"
#include "DB.Client.Bank.h"
#include "DB.Client.Club.h"
#include "DB.Client.DocScSt.h"
#include "DB.Schema.h"
#include "Frame.AccBank.CRUD.h"
#include "Frame.AccCash.CRUD.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Ui.GlyphButton.h"
#include "Ui.Widgets.h"
#include "ViewModel.AccBank.CRUD.h"
#include "ViewModel.AccCash.CRUD.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using CashTest::WaitForTasks;

// Each check returns a message for a refused text and an empty string for an accepted one, so the
// table compares isEmpty() with the expected flag. The wording of the messages is compared
// separately after the loop.
TEST(AccBankNumbers, ChecksOfIbanBicAndCreditorId) {
    // One row feeds three independent checks; the IBAN, BIC and creditor id in a row need not
    // belong together, and each has its own expected flag.
    struct TCase {
        const char* Iban;
        const char* Bic;
        const char* Creditor;
        bool IbanOk, BicOk, CreditorOk;
    };
    // Refused rows differ from accepted ones by little. Row three is row one's IBAN with the last
    // digit 4 changed to 5, so length and country alone do not pass it; its BIC has 7 characters
    // where 8 and 11 are accepted; its creditor id is row two's with check digits 12 instead of
    // 73. Row four breaks the country part of each, and row two shows that spaces in an IBAN are
    // allowed.
    const TCase cases[] = {
        {"PT50000201231234567890154", "CGDIPTPL", "PT59ZZZ101010", true, true, true},
        {"PT50 0002 0123 1234 5678 9015 4", "CGDIPTPLXXX", "PT73ZZZ123456", true, true, true},
        {"PT50000201231234567890155", "CGDIPTP", "PT12ZZZ123456", false, false, false},
        {"XX50000201231234567890154", "CGDI1TPL", "XX59ZZZ101010", false, false, false},
        {"", "", "", true, true, true},  // nothing typed: nothing to say
    };
    for (const TCase& c : cases) {
        // Names the row in a failure message by its IBAN, as the same three expectations run for
        // each row.
        SCOPED_TRACE(c.Iban);
        EXPECT_EQ(TViewModelAccBankCRUD::CheckIban(QString::fromLatin1(c.Iban)).isEmpty(), c.IbanOk);
        EXPECT_EQ(TViewModelAccBankCRUD::CheckBic(QString::fromLatin1(c.Bic)).isEmpty(), c.BicOk);
        EXPECT_EQ(TViewModelAccBankCRUD::CheckCreditorId(QString::fromLatin1(c.Creditor)).isEmpty(), c.CreditorOk);
    }
    // The loop sees only empty or not empty, so the exact texts the user reads are fixed here, one
    // for each check.
    EXPECT_EQ(TViewModelAccBankCRUD::CheckIban(QStringLiteral("PT1")), QStringLiteral("IBAN inválido"));
    EXPECT_EQ(TViewModelAccBankCRUD::CheckBic(QStringLiteral("X")), QStringLiteral("BIC inválido"));
    EXPECT_EQ(TViewModelAccBankCRUD::CheckCreditorId(QStringLiteral("PT00ZZZ1")), QStringLiteral("Identificador de credor inválido"));
}

class AccAccounts : public CashTest::TCashStandIn {
protected:
    // Looks the screen up by name, makes it with the record as its argument, shows it and waits
    // for its tasks. Returns null when the name is unknown or the screen is of another class, so
    // callers assert the result before use. The tests declare the record before the frame, which
    // makes it outlive the frame.
    template <typename TFrame>
    std::unique_ptr<TFrame> Open(const QString& aScreen, TDBObject* aRecord) {
        const TScreenEntry* entry = TScreenFactory::Find(aScreen);
        // EXPECT followed by a return, because googletest's ASSERT macros work only in functions
        // returning void.
        EXPECT_NE(entry, nullptr) << aScreen.toStdString() << " is not registered";
        if (!entry) return nullptr;
        TScreenHost host;
        TScreenArgs args;
        args.SetRecord(aRecord);
        // The unique_ptr takes over the frame made by the entry; a frame of another class casts to
        // null and is reported by the next line.
        std::unique_ptr<TFrame> f(dynamic_cast<TFrame*>(entry->Make(host, args)));
        EXPECT_TRUE(f);
        if (f) {
            f->resize(1200, 760);
            f->show();
        }
        EXPECT_TRUE(WaitForTasks());
        return f;
    }
    // Key presses go through the line edit as a user's typing does, so Qt emits textEdited as well
    // as textChanged; setText would emit only the latter.
    static void Type(QLineEdit* aEdit, const QString& aText) {
        aEdit->clear();
        QTest::keyClicks(aEdit, aText);
    }
    // Waits for the popup to be really closed, so that a later look at IsPopupOpen reports the
    // next save and not the message of the previous one.
    static void CloseInfo(TfrFrame& aFrame) {
        aFrame.AutoHideDialog();
        ASSERT_TRUE(CashTest::WaitUntil([&] { return !aFrame.IsPopupOpen(TfrFrame::TBasePopup::Info); }));
    }
    // Qt ignores click() on a disabled button, so without the first assertion a save that did not
    // start would look like one that ended. An ASSERT in here leaves the helper only; the calling
    // test goes on.
    static void SaveClick(TFrameMenuOptions* aMenu) {
        ASSERT_TRUE(aMenu->btnSave->isEnabled());
        aMenu->btnSave->click();
        ASSERT_TRUE(WaitForTasks());
    }
    // Source of the banks given to the editor. A pick holds a plain pointer into the list fetched,
    // so the tests keep that list alive while they use the pick.
    TDBClientBank FBanks;
    TDBClientDocScSt FSeries;
};

TEST_F(AccAccounts, ANewBankAccountIsActiveListsWhatIsMissingAndSavesWithANoneClubAsNoLink) {
    TAccBank fresh;
    auto f = Open<TFrameAccBankCRUD>(QStringLiteral("TFrameAccBankCRUD"), &fresh);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->chkEnabled->isChecked());
    EXPECT_TRUE(f->frmMenuOptions->btnSave->isEnabled()) << "a new account can be saved at once";

    // Only the description is filled in, so the message below must name the other required fields
    // and leave this one out.
    Type(f->edDescription, QStringLiteral("Conta teste"));
    SaveClick(f->frmMenuOptions);
    ASSERT_TRUE(f->IsPopupOpen(TfrFrame::TBasePopup::Info));
    const QString missing = f->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo();
    // The club is not in this list: it is optional, which the later save with the empty row relies
    // on.
    for (const char* field : {"IBAN", "BIC", "Entidade credora", "Documento", "BankID"})
        EXPECT_TRUE(missing.contains(QString::fromUtf8(field))) << field << " in " << missing.toStdString();
    EXPECT_FALSE(missing.contains(QStringLiteral("Designação")));
    CloseInfo(*f);

    // An IBAN that fails its check: shown under the field, saved anyway.
    Type(f->edIBAN, QStringLiteral("PT50000201231234567890155"));
    // BIC and creditor id are valid, so of the three warning labels only the IBAN's may be visible
    // after the save.
    Type(f->edBIC, QStringLiteral("CGDIPTPL"));
    Type(f->edCreditorEntity, QStringLiteral("PT59ZZZ101010"));
    const auto banks = FBanks.GetAll();
    ASSERT_TRUE(banks && !banks->IsEmpty());
    const auto series = FSeries.GetDocScStForSales(TSysVarSettingsVantor::GetInstance().CompanyId());
    ASSERT_TRUE(series && !series->IsEmpty());
    // The pick carries no field name. The same call receives a bank, a series and a club, and the
    // editor has to tell from the object which link to set.
    TSearchedObject pick;
    pick.Object = banks->At(0);
    f->SearchObject(pick);
    pick.Object = series->At(0);
    f->SearchObject(pick);
    TClub none;  // the picker's empty row
    // The id by which a picker says "none". It must end as NULL in the table, not as a link to a
    // club of that number.
    none.SetId(-9999997);
    pick.Object = &none;
    f->SearchObject(pick);
    SaveClick(f->frmMenuOptions);
    EXPECT_FALSE(f->IsPopupOpen(TfrFrame::TBasePopup::Info)) << f->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo().toStdString();
    // isVisibleTo asks whether the label would be seen if the frame is, so the answer does not
    // depend on the state of the window around it.
    EXPECT_TRUE(f->lblIBANError->isVisibleTo(f.get()));
    EXPECT_EQ(f->lblIBANError->text(), QStringLiteral("IBAN inválido"));
    EXPECT_FALSE(f->lblBICError->isVisibleTo(f.get()));
    EXPECT_FALSE(f->lblCreditorEntityError->isVisibleTo(f.get()));
    // The id is given by the save: still 0 would mean that nothing was stored, and the queries
    // below would have no row to read.
    const qint64 id = f->AccBankId();
    ASSERT_GT(id, 0);
    EXPECT_FALSE(f->frmMenuOptions->btnSave->isEnabled());
    // Read straight from the table, so the editor's own idea of the record cannot hide a sentinel
    // that was stored.
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT \"ClubId\" FROM \"Account\" WHERE \"Id\" = ?"), {id}).isNull());

    // Read back in a new editor.
    TAccBank stored;
    // Nothing but the id is set, so whatever the second editor shows below was loaded from the
    // stored row.
    stored.SetId(id);
    auto again = Open<TFrameAccBankCRUD>(QStringLiteral("TFrameAccBankCRUD"), &stored);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->edDescription->text(), QStringLiteral("Conta teste"));
    EXPECT_EQ(again->edIBAN->text(), QStringLiteral("PT50000201231234567890155"));
    EXPECT_EQ(again->ffrmSmallSearchBank->btnObjctId->text(), banks->At(0)->Description());
    EXPECT_EQ(again->ViewModel()->AccBank()->ClubId(), nullptr);
    // Filling the fields from the loaded record must not count as an edit, or leaving an untouched
    // account would raise the question about unsaved changes.
    EXPECT_FALSE(again->HasUserChanges());
    // A change of the club and back to none is saved as an update.
    TDBClientClub clubs;
    const auto clubList = clubs.GetAll(false);
    ASSERT_TRUE(clubList && !clubList->IsEmpty());
    pick.Object = clubList->At(0);
    again->SearchObject(pick);
    EXPECT_TRUE(again->frmMenuOptions->btnSave->isEnabled());
    SaveClick(again->frmMenuOptions);
    // Asked by the id of the first save: the row that had no club now has one, so the second save
    // wrote to the existing account.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"ClubId\" FROM \"Account\" WHERE \"Id\" = ?"), {id}).toLongLong(), clubList->At(0)->Id());
}

// Goes around the editors and sends the sentinel ids through the client, so the rule is tested
// where the record is written and not just in the pickers.
TEST_F(AccAccounts, ASentinelSentStraightToTheStandInIsNoKey) {
    TDBClientAccCash client;
    TObjectArena arena;
    auto* a = arena.Make<TAccCash>();
    a->SetDescription(QStringLiteral("Caixa sentinela"));
    a->SetEnabled(1);
    auto* company = arena.Make<TCompany>();
    company->SetId(TSysVarSettingsVantor::GetInstance().CompanyId());
    a->SetCompanyId(company);
    const auto series = FSeries.GetDocScStForSales(company->Id());
    ASSERT_TRUE(series && !series->IsEmpty());
    a->SetDocScStId(series->At(0));
    auto* club = arena.Make<TClub>();
    club->SetId(-9999997);
    a->SetClubId(club);
    auto* user = arena.Make<TUserX>();
    user->SetId(-9999997);
    a->SetUserXId(user);
    // The reply carries the id the new account received; the two queries below need it to find the
    // row.
    const auto r = client.SaveUpdate(a);
    ASSERT_TRUE(DCTest::Written(r.get()));
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT \"ClubId\" FROM \"Account\" WHERE \"Id\" = ?"), {r->Id()}).isNull());
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT \"UserXId\" FROM \"Account\" WHERE \"Id\" = ?"), {r->Id()}).isNull());
    // A required link left as "none" is refused, not stored.
    a->SetId(0);
    // The id was set back to 0, so this goes out as a new account. Club and user still hold the
    // sentinel that was accepted a moment ago, which leaves the series as the only link that
    // changed and the cause of the refusal.
    a->SetDescription(QStringLiteral("Caixa sem série"));
    auto* noSeries = arena.Make<TDocScSt>();
    noSeries->SetId(-9999997);
    a->SetDocScStId(noSeries);
    EXPECT_TRUE(DCTest::Refused(client.SaveUpdate(a).get()));
}

// Follows one till through a refused save, a full save, a reload and a header pick over an unsaved
// edit. The stages build on each other: the reload needs the stored id, the question needs the
// edit typed into the reloaded editor.
TEST_F(AccAccounts, ACashAccountSavesAndReloadsAndTheEmptyUserRowSavesNoLink) {
    TAccCash fresh;
    auto f = Open<TFrameAccCashCRUD>(QStringLiteral("TFrameAccCashCRUD"), &fresh);
    ASSERT_TRUE(f);
    // A new till starts with no linked object at all, which is also the state expected after the
    // empty user row was saved and loaded again.
    EXPECT_EQ(f->ViewModel()->AccCash()->ClubId(), nullptr);
    EXPECT_EQ(f->ViewModel()->AccCash()->UserXId(), nullptr);
    Type(f->edDescription, QStringLiteral("Caixa rececao"));
    SaveClick(f->frmMenuOptions);
    ASSERT_TRUE(f->IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_TRUE(f->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo().contains(QStringLiteral("Documento")));
    CloseInfo(*f);

    const auto series = FSeries.GetDocScStForSales(TSysVarSettingsVantor::GetInstance().CompanyId());
    ASSERT_TRUE(series && !series->IsEmpty());
    TSearchedObject pick;
    pick.Object = series->At(0);
    f->SearchObject(pick);
    TUserX noUser;
    noUser.SetId(-9999997);
    pick.Object = &noUser;
    f->SearchObject(pick);
    TDBClientClub clubs;
    const auto clubList = clubs.GetAll(false);
    // More than one club is needed because the second is picked, so an editor that just showed the
    // first club of the list would fail below.
    ASSERT_TRUE(clubList && clubList->Count() > 1);
    pick.Object = clubList->At(1);
    f->SearchObject(pick);
    SaveClick(f->frmMenuOptions);
    EXPECT_FALSE(f->IsPopupOpen(TfrFrame::TBasePopup::Info)) << f->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo().toStdString();
    const qint64 id = f->AccCashId();
    ASSERT_GT(id, 0);
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT \"UserXId\" FROM \"Account\" WHERE \"Id\" = ?"), {id}).isNull());

    TAccCash stored;
    stored.SetId(id);
    auto again = Open<TFrameAccCashCRUD>(QStringLiteral("TFrameAccCashCRUD"), &stored);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->edDescription->text(), QStringLiteral("Caixa rececao"));
    EXPECT_EQ(again->ffrmSmallSearchClub->btnObjctId->text(), clubList->At(1)->Name());
    // The NULL in the column comes back as no object, not as a user holding the sentinel id.
    EXPECT_EQ(again->ViewModel()->AccCash()->UserXId(), nullptr);
    EXPECT_FALSE(again->frmMenuOptions->btnSave->isEnabled());
    // One character typed enables Save.
    QTest::keyClicks(again->edDescription, QStringLiteral("!"));
    EXPECT_TRUE(again->frmMenuOptions->btnSave->isEnabled());

    // Another till picked in the header over that edit: asked first.
    TAccCash other;
    // The other till exists in memory only, with id 0, so the description expected after the
    // answer can come from this object alone.
    other.SetId(0);
    other.SetDescription(QStringLiteral("Outra caixa"));
    pick.Object = &other;
    again->SearchObject(pick);
    ASSERT_TRUE(again->IsQuestionOpen());
    EXPECT_EQ(again->edDescription->text(), QStringLiteral("Caixa rececao!")) << "nothing replaced before the answer";
    auto* question = again->findChild<TFrameMyDialog*>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->MessageInfo(), TFrameAccCashCRUD::DiscardQuestion);
    question->btn1->click();  // "Sim"
    // The answer is handled once the question has closed; the fields are compared after that, when
    // the pick has replaced the edit.
    ASSERT_TRUE(CashTest::WaitUntil([&] { return !again->IsQuestionOpen(); }));
    EXPECT_EQ(again->edDescription->text(), QStringLiteral("Outra caixa"));
    EXPECT_FALSE(again->frmMenuOptions->btnSave->isEnabled()) << "the picked account is shown unchanged";
}

}  // namespace
