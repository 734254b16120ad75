// The company editor as the program opens it, against the stand-in: a new
// company's defaults and its wizard, the single-SAF-T rule on the tax
// entity, the lookups' texts, the demo companies read again (both SAF-T
// modes), edits after a save, a new company through the wizard, and the
// stand-in's rule that saves of the company are the manager's.

#include "TablesTestSupport.h"

#include "CompanyDecor.h"
#include "Server.Service.h"
#include "Frame.Address.h"
#include "Frame.Company.CRUD.h"
#include "Frame.Header.h"
#include "Frame.Navigation.h"
#include "Rest.Connection.h"
#include "Sys.Connection.h"
#include "Sys.SignIn.h"
#include "ViewModel.Company.CRUD.h"

#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using namespace TablesTest;

// Rows are found by name or code and never by a fixed id, so the tests do not depend on the ids
// the demo data happens to get. Picks go through the frame's SearchObject, the same entry for a
// country and a currency.
class TablesCompany : public TTablesStandIn {
protected:
    // Only the id is filled in, so whatever the editor shows of a saved company it has to read
    // itself; the tests pass 0 for a new one. The object is a local and ends with this call.
    TFrameCompanyCRUD* OpenCompany(qint64 aId) {
        TCompany c;
        c.SetId(aId);
        return Open<TFrameCompanyCRUD>("TFrameCompanyCRUD", &c);
    }
    // The name goes in as a bound value, decoded from UTF-8. It has to be unique in the table for
    // the id to mean one company.
    static qint64 CompanyNamed(const char* aName) {
        return Key(QStringLiteral("SELECT \"Id\" FROM \"Company\" WHERE \"Name\" = ?"), {QString::fromUtf8(aName)});
    }
    // The pick borrows the caller's object for the length of the call. Nothing else in it is set,
    // so the frame has to tell a country from a currency by the object itself.
    static void Pick(TFrameCompanyCRUD* aFrame, TDBObject* aObject) {
        TSearchedObject pick;
        pick.Object = aObject;
        aFrame->SearchObject(pick);
    }
    // Country and currency of the demo.
    static void PickPortugalAndEuro(TFrameCompanyCRUD* aFrame) {
        // The id comes from the database, while the code and the name are set by hand because the
        // lookup's text is built from them, as in "PT - Portugal".
        TCountry pt;
        pt.SetId(Key(QStringLiteral("SELECT \"Id\" FROM \"Country\" WHERE \"CountryCode\" = 'PT'")));
        pt.SetCountryCode(QStringLiteral("PT"));
        pt.SetName(QStringLiteral("Portugal"));
        Pick(aFrame, &pt);
        // The currency gets no code: its lookup shows the name alone.
        TCurrenc eur;
        eur.SetId(Key(QStringLiteral("SELECT \"Id\" FROM \"Currenc\" WHERE \"CurrencyCode\" = 'EUR'")));
        eur.SetName(QStringLiteral("Euro"));
        Pick(aFrame, &eur);
    }
};

TEST_F(TablesCompany, NewCompanyStartsInTheWizardWithItsDefaults) {
    auto* f = OpenCompany(0);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->chkEnabled->isChecked());
    EXPECT_FALSE(f->chkDemoMode->isChecked());
    EXPECT_TRUE(f->chkSingleAutitFile->isChecked());
    // The text and the disabled field go with the ticked box above: a single file means one entity
    // for the whole company.
    EXPECT_EQ(f->edTaxEntity->text(), QStringLiteral("Global"));
    EXPECT_FALSE(f->edTaxEntity->isEnabled());
    EXPECT_TRUE(f->ffrmSmallSearchCountry->btnObjctId->text().isEmpty());
    EXPECT_TRUE(f->ffrmSmallSearchCurrenc->btnObjctId->text().isEmpty()) << "no currency";
    EXPECT_EQ(f->tcTabs->count(), 2);
    EXPECT_EQ(f->tcTabs->tabText(0), QStringLiteral("Dados Gerais"));
    EXPECT_EQ(f->tcTabs->tabText(1), QStringLiteral("Outros Dados"));
    EXPECT_FALSE(f->tcTabs->tabBar()->isVisible()) << "the wizard's steps stand for the tabs";
    // Navigation at 84 and header at 0 are the wizard's layout. A saved company has the header at
    // 84, and a first save swaps the two.
    EXPECT_EQ(f->frmNavigation->height(), 84);
    EXPECT_EQ(f->frmHeader->height(), 0);
    // A new company counts as changed before anything is typed.
    EXPECT_TRUE(f->HasUserChanges());
    const TCompany* c = f->ViewModel()->Company();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Capital(), 0.0);
    // The two links start differently: the address is an object that already exists with id 0,
    // while the currency is a null pointer until one is picked.
    ASSERT_NE(c->AddressIdCp(), nullptr) << "a new address";
    EXPECT_EQ(c->AddressIdCp()->Id(), 0);
    EXPECT_EQ(c->CurrencId(), nullptr);
}

TEST_F(TablesCompany, TheSingleSaftBoxDecidesTheTaxEntityField) {
    auto* f = OpenCompany(0);
    ASSERT_NE(f, nullptr);
    // The box starts ticked, so this first click clears it and the model goes to 0; the second
    // click below brings it back to 1.
    f->chkSingleAutitFile->click();
    EXPECT_FALSE(f->chkSingleAutitFile->isChecked());
    EXPECT_TRUE(f->edTaxEntity->isEnabled()) << "at once";
    EXPECT_EQ(f->ViewModel()->Company()->SingleAuditFile(), 0);
    // Typed while the field is enabled, and different from the default, so the check after the
    // second click can tell a kept text from one reset to "Global".
    TypeText(f->edTaxEntity, QStringLiteral("Sede"));
    f->chkSingleAutitFile->click();
    EXPECT_FALSE(f->edTaxEntity->isEnabled());
    EXPECT_EQ(f->edTaxEntity->text(), QStringLiteral("Sede")) << "the text is kept";
    EXPECT_EQ(f->ViewModel()->Company()->SingleAuditFile(), 1);
}

TEST_F(TablesCompany, LookupsShowTheirTextsAndMarkTheCompanyChanged) {
    auto* f = OpenCompany(CompanyNamed("Vantor Demo, Lda"));
    ASSERT_NE(f, nullptr);
    // The starting state matters: it makes the change seen after the pick the work of the pick
    // alone.
    EXPECT_FALSE(f->HasUserChanges());
    EXPECT_EQ(f->ffrmSmallSearchCountry->btnObjctId->text(), QStringLiteral("PT - Portugal"));
    TCountry es;
    es.SetId(Key(QStringLiteral("SELECT \"Id\" FROM \"Country\" WHERE \"CountryCode\" = 'ES'")));
    es.SetCountryCode(QStringLiteral("ES"));
    es.SetName(QStringLiteral("Espanha"));
    Pick(f, &es);
    EXPECT_EQ(f->ffrmSmallSearchCountry->btnObjctId->text(), QStringLiteral("ES - Espanha"));
    EXPECT_TRUE(f->HasUserChanges());
    EXPECT_TRUE(f->frmMenuOptions->btnSave->isEnabled());
    TCurrenc gbp;
    gbp.SetId(Key(QStringLiteral("SELECT \"Id\" FROM \"Currenc\" WHERE \"CurrencyCode\" = 'GBP'")));
    gbp.SetName(QStringLiteral("Libra esterlina"));
    Pick(f, &gbp);
    EXPECT_EQ(f->ffrmSmallSearchCurrenc->btnObjctId->text(), QStringLiteral("Libra esterlina"));
    TSearchedObject none;
    f->SearchObject(none);  // nothing picked changes nothing
    EXPECT_EQ(f->ffrmSmallSearchCurrenc->btnObjctId->text(), QStringLiteral("Libra esterlina"));
}

TEST_F(TablesCompany, BothSaftModesOfTheDemoCompaniesShow) {
    auto* multi = OpenCompany(CompanyNamed("Vantor Demo, Lda"));
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi->edName->text(), QStringLiteral("Vantor Demo, Lda"));
    EXPECT_FALSE(multi->chkSingleAutitFile->isChecked());
    EXPECT_TRUE(multi->edTaxEntity->isEnabled());
    EXPECT_EQ(multi->edTaxEntity->text(), QStringLiteral("Lisboa"));
    // In Qt a widget is visible only if its ancestors are shown too, so this also needs the editor
    // to be really on screen.
    EXPECT_TRUE(multi->tcTabs->tabBar()->isVisible());
    EXPECT_EQ(multi->frmHeader->height(), 84);
    EXPECT_NE(multi->ViewModel()->Company()->PhotoId(), nullptr) << "the demo company has a logo";
    // The second company covers the other mode: box ticked, field disabled, text "Global", against
    // "Lisboa" in an enabled field for the first.
    auto* single = OpenCompany(CompanyNamed("Vantor Norte, Lda"));
    ASSERT_NE(single, nullptr);
    EXPECT_TRUE(single->chkSingleAutitFile->isChecked());
    EXPECT_FALSE(single->edTaxEntity->isEnabled());
    EXPECT_EQ(single->edTaxEntity->text(), QStringLiteral("Global"));
    EXPECT_EQ(single->frmAddressIdCp->edCity()->text(), QStringLiteral("Porto"));
}

TEST_F(TablesCompany, EditsAfterASaveAreTheOnesSentNext) {
    const qint64 id = CompanyNamed("Vantor Norte, Lda");
    // Listening starts before the first save, so that its notice is counted.
    ScreenTest::TListSpy& spy = Listen();
    auto* f = OpenCompany(id);
    ASSERT_NE(f, nullptr);
    TypeText(f->edBusinessName, QStringLiteral("Norte Fitness"));
    TypeText(f->frmAddressIdCp->edCity(), QStringLiteral("Matosinhos"));
    ASSERT_TRUE(Save(f));
    // Save also returns true when the server refuses, so the notice is the proof that the record
    // was stored; the popup's text explains a failure.
    ASSERT_EQ(spy.Notices.size(), 1) << PopupText(f, TPopup::Error).toStdString();
    EXPECT_EQ(spy.Notices[0].Type, TSearchType::ClubAndCompany);
    EXPECT_EQ(spy.Notices[0].Table, QStringLiteral("TCompany"));
    EXPECT_EQ(spy.Notices[0].Update, TSearchUpdateType::Update);
    EXPECT_FALSE(f->frmMenuOptions->btnSave->isEnabled());
    // Typed in the same editor without opening it again. If the save went on working from an older
    // copy, the database would still hold "Norte Fitness".
    TypeText(f->edBusinessName, QStringLiteral("Norte Fitness Clube"));
    ASSERT_TRUE(Save(f));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"BusinessName\" FROM \"Company\" WHERE \"Id\" = ?"), {id}).toString(),
              QStringLiteral("Norte Fitness Clube"));
    // The city was edited before the first save only. Finding it here shows that the second save
    // did not put the old address back.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT a.\"City\" FROM \"Company\" c JOIN \"Address\" a ON a.\"Id\" = c.\"AddressIdCp\" "
                                    "WHERE c.\"Id\" = ?"),
                     {id})
                  .toString(),
              QStringLiteral("Matosinhos"));
    // One notice per save: one after the first, two now.
    EXPECT_EQ(spy.Notices.size(), 2);
}

TEST_F(TablesCompany, ANewCompanyThroughTheWizardWithoutTheSingleSaft) {
    ScreenTest::TListSpy& spy = Listen();
    auto* f = OpenCompany(0);
    ASSERT_NE(f, nullptr);
    TypeText(f->edName, QStringLiteral("Vantor Sul, Lda"));
    TypeText(f->edTaxRegistrationNr, QStringLiteral("509999972"));
    TypeText(f->edRegistration, QStringLiteral("Conservatória de Faro"));
    TypeText(f->edRegistrationNumber, QStringLiteral("509999974"));
    TypeText(f->edCapital, QStringLiteral("1500"));
    PickPortugalAndEuro(f);
    // The box has to be cleared before the tax entity is typed, since the field is disabled while
    // it is ticked.
    f->chkSingleAutitFile->click();
    TypeText(f->edTaxEntity, QStringLiteral("Faro"));
    // Moves the wizard from page 0 to page 1, where the address is filled in.
    f->frmMenuOptions->btnNext->click();
    EXPECT_EQ(f->tcTabs->currentIndex(), 1);
    TypeText(f->frmAddressIdCp->edCity(), QStringLiteral("Faro"));
    ASSERT_TRUE(Save(f));
    // Read from the database by name, apart from the editor, so the id in the notice can be
    // compared with it below.
    const qint64 id = CompanyNamed("Vantor Sul, Lda");
    ASSERT_GT(id, 0) << PopupText(f, TPopup::Info).toStdString() << PopupText(f, TPopup::Error).toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"SingleAuditFile\" FROM \"Company\" WHERE \"Id\" = ?"), {id}).toInt(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"TaxEntity\" FROM \"Company\" WHERE \"Id\" = ?"), {id}).toString(), QStringLiteral("Faro"));
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("SELECT \"Capital\" FROM \"Company\" WHERE \"Id\" = ?"), {id}).toDouble(), 1500.0);
    ASSERT_EQ(spy.Notices.size(), 1);
    EXPECT_EQ(spy.Notices[0].Update, TSearchUpdateType::Add);
    EXPECT_EQ(spy.Notices[0].Id, id);
    // The first save ends the wizard: the tabs come back, the first page is selected, and the
    // header and navigation heights are the reverse of those a new company opens with.
    EXPECT_TRUE(f->tcTabs->tabBar()->isVisible()) << "back to the normal layout";
    EXPECT_EQ(f->tcTabs->currentIndex(), 0);
    EXPECT_EQ(f->frmHeader->height(), 84);
    EXPECT_EQ(f->frmNavigation->height(), 0);
}

TEST_F(TablesCompany, ARefusalShowsTheServerTextAndKeepsTheEdits) {
    auto* f = OpenCompany(0);
    ASSERT_NE(f, nullptr);
    // Key returns the first number of a query, so it serves for a count as well as for an id.
    const qint64 before = Key(QStringLiteral("SELECT count(*) FROM \"Company\""));
    // Nothing is checked on the client: the server refuses the missing data.
    f->frmMenuOptions->btnNext->click();
    // True here although the company is refused; the popup and the unchanged count tell the
    // outcome.
    ASSERT_TRUE(Save(f));
    EXPECT_FALSE(PopupText(f, TPopup::Error).isEmpty());
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"Company\"")), before);
    // After a refusal the editor still holds a new, unsaved company: changes pending and id 0, so
    // the user can correct it and save again.
    EXPECT_TRUE(f->HasUserChanges());
    EXPECT_EQ(f->RecordId(), 0);
}

TEST_F(TablesCompany, OnlyAManagerSavesTheCompany) {
    const qint64 id = CompanyNamed("Vantor Demo, Lda");
    // Kept before the attempt, to compare with the column afterwards.
    const QString name = Scalar(QStringLiteral("SELECT \"BusinessName\" FROM \"Company\" WHERE \"Id\" = ?"), {id}).toString();
    auto& session = TSysConnection::GetInstance();
    // The order matters: the old session is dropped, the sign-in is installed, the credentials are
    // set, and only then is the connection made. The demo company and club are chosen once the
    // login has succeeded.
    session.ResetForTests();
    TSysSignIn::GetInstance().Install();
    session.SetLogin(QStringLiteral("treinador@demo.vantor"));
    session.SetPassword(TVantorService::DemoPassword());
    const std::unique_ptr<TRestConnection> first = session.RestInitialize();
    ASSERT_TRUE(session.IsLogged());
    FrameworkTest::UseDemoCompanyAndClub();
    auto* f = OpenCompany(id);
    ASSERT_NE(f, nullptr);
    // Reading is allowed to this user, so the refusal below concerns the save and not the opening.
    ASSERT_TRUE(f->tcTabs->isEnabled()) << "staff read the company";
    TypeText(f->edBusinessName, QStringLiteral("Mudado por um treinador"));
    ASSERT_TRUE(Save(f));
    EXPECT_FALSE(PopupText(f, TPopup::Error).isEmpty());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"BusinessName\" FROM \"Company\" WHERE \"Id\" = ?"), {id}).toString(), name);
}

}  // namespace
