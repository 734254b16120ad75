// The new-member wizard's payment step as a new user goes through it,
// against the stand-in server and with the editor the program's factory
// makes: the payment mechanism's list (its place in the window, how it
// closes), a direct debit with an IBAN and a new mandate before the first
// save, kept by that save, a direct debit without a valid IBAN refused
// at its step and named, and the wizard as one state machine: each step's
// own check at its "Seguinte", a refused save back on the step of the field
// with that step's bar and buttons.

#include "../ScreenStandIn.h"
#include "MembersTestUtil.h"

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.EntDocTaxPayNumber.h"
#include "Frame.EntDocV2.h"
#include "Frame.Entity.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MenuOptions.h"
#include "Frame.Navigation.h"
#include "IBAN.h"
#include "Members.Widgets.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.GlyphButton.h"
#include "Ui.Widgets.h"
#include "ViewModel.Member.CRUD.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using MembersTest::InfoText;
using MembersTest::WaitForTasks;
using MembersTest::WaitUntil;

namespace {

const QString kWizardIban = QStringLiteral("PT50003501231234567890161");  // a bank of the table: its BIC is CGDIPTPL

class WizardPayment : public ScreenTest::TScreenStandIn {
protected:
    void SetUp() override {
        TScreenStandIn::SetUp();
        FFirstClub.emplace();
    }
    void TearDown() override {
        TIBAN::SetRandomDraw({});
        TScreenStandIn::TearDown();
        FFirstClub.reset();
    }
    // The new member's editor, as the menu's "new member" opens it, on its payment step.
    TFrameMemberCRUD* PaymentStep() {
        auto* e = OpenScreen<TFrameMemberCRUD>("TFrameMemberCRUD", TScreenHost{}, TScreenArgs{}, QSize(1366, 768));
        if (!e) return nullptr;
        EXPECT_TRUE(WaitUntil([e] { return !e->IsLoadingData(); }) && WaitForTasks());
        EXPECT_TRUE(e->IsWizard());
        // The personal step is left only with its fields right.
        FillPersonalData(e, QStringLiteral("Novo Sócio"));
        for (int i = 0; i < 2; ++i) e->frmMenuOptions()->btnNext->click();
        EXPECT_EQ(e->tcClient()->currentIndex(), int(TFrameMemberCRUD::tiFinancial));
        return e;
    }
    static TFrameEntDocV2* Payment(TFrameMemberCRUD* aEditor) {
        return dynamic_cast<TFrameEntDocV2*>(aEditor->SubFrame(TFrameMemberCRUD::sfEntDocV2));
    }
    // The mechanism's list opened by a click on its button, its rows read.
    static QListWidget* OpenMechanisms(TFrameEntDocV2* aPay) {
        QTest::mouseClick(aPay->ffrmSmallSearchPayMech->btnObjctId(), Qt::LeftButton);
        EXPECT_TRUE(aPay->ffrmSmallSearchPayMech->IsSearching());
        EXPECT_TRUE(WaitForTasks());
        return aPay->ffrmSmallSearchPayMech->List();
    }
    static void ClickRow(QListWidget* aList, const QString& aText) {
        const QList<QListWidgetItem*> found = aList->findItems(aText, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << aText.toStdString();
        aList->scrollToItem(found.front());
        QTest::mouseClick(aList->viewport(), Qt::LeftButton, {}, aList->visualItemRect(found.front()).center());
    }
    // "Débito direto" picked, then aIban typed into the IBAN box, as a person types.
    static void TypeDirectDebitIban(TFrameEntDocV2* aPay, const QString& aIban) {
        ClickRow(OpenMechanisms(aPay), QStringLiteral("Débito direto"));
        aPay->edIBAN->setFocus();
        QTest::keyClicks(aPay->edIBAN, aIban);
    }
    // Name, e-mail and phone, as the personal data step asks.
    static void FillPersonalData(TFrameMemberCRUD* aEditor, const QString& aName) {
        TMember* m = aEditor->ViewModel()->Member();
        m->SetName(aName);
        m->SetEmail(QStringLiteral("debito.direto@exemplo.pt"));
        m->SetCellPhone(QStringLiteral("912345670"));
    }
    bool SaveFromTheLastStep(TFrameMemberCRUD* aEditor) {
        aEditor->frmMenuOptions()->btnNext->click();
        EXPECT_EQ(aEditor->tcClient()->currentIndex(), int(TFrameMemberCRUD::tiEntDoc));
        aEditor->frmMenuOptions()->btnSave->click();
        return WaitUntil([aEditor] { return !aEditor->IsLoadingData(); }) && WaitForTasks();
    }
    std::optional<MembersTest::TFirstCompanyAndClub> FFirstClub;
};

TEST_F(WizardPayment, DirectDebitWithAnIbanAndANewMandateIsSavedWithTheNewMember) {
    QList<quint32> draws{4242u, 777u};
    TIBAN::SetRandomDraw([&draws](quint32) { return draws.isEmpty() ? 1u : draws.takeFirst(); });
    TFrameMemberCRUD* e = PaymentStep();
    ASSERT_TRUE(e);
    TFrameEntDocV2* pay = Payment(e);
    ASSERT_TRUE(pay);
    // A new member pays cash: the IBAN is closed until a direct debit is chosen.
    EXPECT_FALSE(pay->edIBAN->isEnabled());
    ClickRow(OpenMechanisms(pay), QStringLiteral("Débito direto"));
    EXPECT_FALSE(pay->ffrmSmallSearchPayMech->IsSearching());
    EXPECT_EQ(pay->ffrmSmallSearchPayMech->btnObjctId()->text(), QStringLiteral("Débito direto"));
    ASSERT_TRUE(pay->edIBAN->isEnabled());

    // The IBAN typed with blanks is checked, its BIC found and a mandate made.
    pay->edIBAN->setFocus();
    QTest::keyClicks(pay->edIBAN, QStringLiteral("PT50 0035 0123 1234 5678 9016 1"));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(pay->edIBAN->text(), kWizardIban);
    EXPECT_EQ(pay->lblCheck->property("Message").toString(), TFrameEntDoc::IbanValid);
    EXPECT_EQ(pay->edBICSWIFT->text(), QStringLiteral("CGDIPTPL"));
    EXPECT_EQ(pay->edMandateIdentification->text(), QStringLiteral("8901614242"));

    // "Gerar nova autorização" in the details makes another one; Escape closes them.
    emit pay->lblOpenDDDetail->linkActivated(QStringLiteral("VerDetalhe"));
    ASSERT_TRUE(pay->gplDDDetail->IsOpen());
    emit pay->lblNewBicADD->linkActivated(QStringLiteral("NovaADD"));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(pay->edMandateIdentification->text(), QStringLiteral("890161777"));
    QTest::keyClick(pay->edMandateIdentification, Qt::Key_Escape);
    EXPECT_FALSE(pay->gplDDDetail->IsOpen());
    EXPECT_TRUE(e->HasUserChanges());

    FillPersonalData(e, QStringLiteral("Rita Débito Direto"));
    ASSERT_TRUE(SaveFromTheLastStep(e));
    EXPECT_EQ(InfoText(*e), QString());
    const qint32 id = qint32(e->MemberId());
    ASSERT_NE(id, 0);
    EXPECT_FALSE(e->IsWizard());
    TDBClientMember client;
    const TMember* stored = client.Get(id, true);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->IBAN().ValueOrDefault(), kWizardIban);
    EXPECT_EQ(stored->BICSWIFT().ValueOrDefault(), QStringLiteral("CGDIPTPL"));
    EXPECT_EQ(stored->MandateIdentification().ValueOrDefault(), QStringLiteral("890161777"));
    EXPECT_EQ(stored->SeqTypeId().ValueOrDefault(), 0);
    ASSERT_NE(stored->PayMechId(), nullptr);
    EXPECT_EQ(stored->PayMechId()->PayMcTyId().ValueOrDefault(), int(TPayMcTy::pmtDD));
    // The saved member's Financeiro tab shows what the wizard took.
    e->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiFinancial);
    pay = Payment(e);
    ASSERT_TRUE(pay && WaitUntil([pay] { return pay->IsLoaded(); }) && WaitForTasks());
    EXPECT_EQ(pay->edIBAN->text(), kWizardIban);
    EXPECT_EQ(pay->edMandateIdentification->text(), QStringLiteral("890161777"));
}

// An IBAN that is no IBAN keeps the wizard on its step, whether "Seguinte"
// or the steps bar is asked to move on, and names it with the box given the
// focus. Nothing is saved.
TEST_F(WizardPayment, AnInvalidIbanKeepsTheWizardOnItsStepAndIsNamed) {
    TFrameMemberCRUD* e = PaymentStep();
    ASSERT_TRUE(e);
    TFrameEntDocV2* pay = Payment(e);
    ASSERT_TRUE(pay);
    TypeDirectDebitIban(pay, QStringLiteral("PT50 0035"));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(pay->edIBAN->property("Tag").toInt(), 0);
    FillPersonalData(e, QStringLiteral("Rui Sem IBAN"));
    const QString reason = QStringLiteral("O IBAN de PT deve ter 25 caracteres e tem 8.");

    e->frmMenuOptions()->btnNext->click();
    EXPECT_EQ(e->tcClient()->currentIndex(), int(TFrameMemberCRUD::tiFinancial)) << "Seguinte";
    EXPECT_EQ(InfoText(*e), reason);
    EXPECT_EQ(QApplication::focusWidget(), pay->edIBAN);
    e->AutoHideDialog();
    e->NavigationClick(TFrameMemberCRUD::tiEntDoc);
    EXPECT_EQ(e->tcClient()->currentIndex(), int(TFrameMemberCRUD::tiFinancial)) << "the steps bar";
    EXPECT_EQ(e->frmNavigation()->PositionValue(), e->frmMenuOptions()->Position()) << "the bar marks the step it stays on";
    EXPECT_EQ(InfoText(*e), reason);
    e->AutoHideDialog();

    // Mended, it moves on.
    e->AutoHideDialog();
    pay->edIBAN->clear();
    QTest::keyClicks(pay->edIBAN, kWizardIban);
    ASSERT_TRUE(WaitForTasks());
    e->frmMenuOptions()->btnNext->click();
    EXPECT_EQ(e->tcClient()->currentIndex(), int(TFrameMemberCRUD::tiEntDoc));
}

// A member's IBAN made invalid, "Guardar" pressed on another tab: the
// editor comes back to the payment and names the IBAN; nothing is saved.
TEST_F(WizardPayment, AnInvalidIbanSavedFromAnotherTabBringsThePaymentBack) {
    TFrameMemberCRUD* e = PaymentStep();
    ASSERT_TRUE(e);
    TFrameEntDocV2* pay = Payment(e);
    ASSERT_TRUE(pay);
    TypeDirectDebitIban(pay, kWizardIban);
    ASSERT_TRUE(WaitForTasks());
    FillPersonalData(e, QStringLiteral("Rita Muda de Banco"));
    ASSERT_TRUE(SaveFromTheLastStep(e));
    const qint32 id = qint32(e->MemberId());
    ASSERT_NE(id, 0);
    ASSERT_FALSE(e->IsWizard());

    e->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiFinancial);
    pay = Payment(e);
    ASSERT_TRUE(pay && WaitUntil([pay] { return pay->IsLoaded(); }) && WaitForTasks());
    pay->edIBAN->setFocus();
    pay->edIBAN->selectAll();
    QTest::keyClicks(pay->edIBAN, QStringLiteral("PT50 0035"));
    ASSERT_TRUE(WaitForTasks());
    e->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiEntity);
    ASSERT_TRUE(e->frmMenuOptions()->btnSave->isVisible() && e->frmMenuOptions()->btnSave->isEnabled());
    e->frmMenuOptions()->btnSave->click();
    ASSERT_TRUE(WaitUntil([e] { return !e->IsLoadingData(); }) && WaitForTasks());
    EXPECT_EQ(InfoText(*e), QStringLiteral("Verifique a informação de pagamento.\r\nO IBAN de PT deve ter 25 caracteres e tem 8."));
    EXPECT_EQ(e->tcClient()->currentIndex(), int(TFrameMemberCRUD::tiFinancial));
    EXPECT_EQ(QApplication::focusWidget(), pay->edIBAN);
    TDBClientMember client;
    const TMember* stored = client.Get(id, true);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->IBAN().ValueOrDefault(), kWizardIban) << "nothing saved";
}

TEST_F(WizardPayment, TheMechanismListStaysInTheWindowAndCloses) {
    TFrameMemberCRUD* e = PaymentStep();
    ASSERT_TRUE(e);
    TFrameEntDocV2* pay = Payment(e);
    ASSERT_TRUE(pay);
    TAnchoredPopup* list = pay->ffrmSmallSearchPayMech->Popup();
    ASSERT_TRUE(list);
    const QRect window = e->window()->rect();

    // Escape, wherever the focus is in the window.
    OpenMechanisms(pay);
    EXPECT_TRUE(window.contains(QRect(list->mapTo(e->window(), QPoint(0, 0)), list->size())));
    QTest::keyClick(pay->ffrmSmallSearchPayMech->btnObjctId(), Qt::Key_Escape);
    EXPECT_FALSE(list->IsOpen());

    // No room under its button at the foot of the page: it opens over it.
    EXPECT_LT(list->geometry().top(), pay->ffrmSmallSearchPayMech->btnObjctId()->mapTo(e->window(), QPoint(0, 0)).y());

    // A press outside it: on the invoice holder panel.
    OpenMechanisms(pay);
    QTest::mouseClick(e->SubFrame(TFrameMemberCRUD::sfCustomBIV2), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(list->IsOpen());

    // A press on one of its rows is its own: it picks.
    ClickRow(OpenMechanisms(pay), QStringLiteral("Débito direto"));
    EXPECT_EQ(pay->ffrmSmallSearchPayMech->btnObjctId()->text(), QStringLiteral("Débito direto"));

    // The invoice holder pays: the mechanism's row goes, and its open list with it.
    OpenMechanisms(pay);
    pay->UpdateInvoiceHolderState(1);  // as the holder panel does when a holder is chosen
    pay->rdbInvoiceHolder->click();
    EXPECT_TRUE(pay->lblHolderInfo->isVisible());
    EXPECT_FALSE(list->IsOpen());
}

// The testers' walk: the personal step refuses a wrong e-mail and NIF at its
// own "Seguinte"; a save the server refuses for the name comes back to that
// step, the step bar, the tab and the option bar together, and the wizard
// goes on from there.
TEST_F(WizardPayment, EachStepChecksItsFieldsAndARefusedSaveReturnsToTheFieldsStep) {
    auto* e = OpenScreen<TFrameMemberCRUD>("TFrameMemberCRUD", TScreenHost{}, TScreenArgs{}, QSize(1366, 768));
    ASSERT_TRUE(e);
    ASSERT_TRUE(WaitUntil([e] { return !e->IsLoadingData(); }) && WaitForTasks());
    auto onStep = [e](TFrameMemberCRUD::TTab aTab, int aStep) {
        EXPECT_EQ(e->tcClient()->currentIndex(), int(aTab));
        EXPECT_EQ(e->frmNavigation()->PositionValue(), aStep);
        EXPECT_EQ(e->frmMenuOptions()->Position(), aStep);
        // The option bar is that step's: "Seguinte" but at the last step.
        EXPECT_EQ(e->frmMenuOptions()->btnNext->isEnabled(), aStep < 3);
    };
    TMember* m = e->ViewModel()->Member();
    m->SetName(QStringLiteral("Prospect Teste"));
    m->SetEmail(QStringLiteral("sem-arroba"));
    m->SetCellPhone(QStringLiteral("912345671"));
    e->frmMenuOptions()->btnNext->click();
    onStep(TFrameMemberCRUD::tiEntity, 0);
    EXPECT_EQ(InfoText(*e), QStringLiteral("O campo email não é válido.\r\nSe não tiver, desabilite-o clicando no botão ao lado."));
    e->AutoHideDialog();
    m->SetEmail(QStringLiteral("prospect.teste@exemplo.pt"));
    // A NIF its country refuses: the same step, the number's own refusal.
    TFrameEntDocTaxPayNumber* nif = e->frmEntity()->frmEntDocTaxPayNumber();
    ASSERT_TRUE(nif);
    nif->edTaxPayerNumber()->setFocus();
    QTest::keyClicks(nif->edTaxPayerNumber(), QStringLiteral("123456780"));
    const QString refusal = nif->Refusal();
    ASSERT_FALSE(refusal.isEmpty());
    e->frmMenuOptions()->btnNext->click();
    onStep(TFrameMemberCRUD::tiEntity, 0);
    EXPECT_EQ(InfoText(*e), refusal);
    e->AutoHideDialog();
    nif->edTaxPayerNumber()->setFocus();
    nif->edTaxPayerNumber()->selectAll();
    QTest::keyClick(nif->edTaxPayerNumber(), Qt::Key_Backspace);
    ASSERT_TRUE(nif->Refusal().isEmpty());

    for (int step = 1; step <= 3; ++step) {
        e->frmMenuOptions()->btnNext->click();
        ASSERT_TRUE(WaitForTasks());
    }
    onStep(TFrameMemberCRUD::tiEntDoc, 3);
    // The server refuses a member without a name: back to the step that holds it.
    m->SetName(QString());
    e->frmMenuOptions()->btnSave->click();
    ASSERT_TRUE(WaitUntil([e] { return !e->IsLoadingData(); }) && WaitForTasks());
    EXPECT_EQ(e->MemberId(), 0);
    EXPECT_EQ(InfoText(*e), QStringLiteral("Indique o nome do cliente."));
    onStep(TFrameMemberCRUD::tiEntity, 0);
    e->AutoHideDialog();
    // From there the wizard goes on as before.
    m->SetName(QStringLiteral("Prospect Teste"));
    e->frmMenuOptions()->btnNext->click();
    onStep(TFrameMemberCRUD::tiCard, 1);
}

}  // namespace
