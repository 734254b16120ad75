// The company customer editor: the contact checks, what a save normalises,
// the new-company wizard, the saves and their broadcasts, the permission
// check, and a save whose reload fails.

#include "Frame.EntDoc.h"
#include "Frame.EntDocTaxPayNumber.h"
#include "DataClientStandIn.h"
#include "Frame.Enterpr.CRUD.h"
#include "Frame.EntityDocumen.h"
#include "Record.Changes.h"
#include "ViewModel.EntityDocumen.h"
#include "MembersTestUtil.h"
#include "ViewModel.Enterpr.CRUD.h"

#include "DB.Client.Enterpr.h"
#include "DB.Client.PayMech.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.Entity.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.Navigation.h"
#include "Rest.Connection.h"
#include "Sys.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.FormatSettings.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "iView.Refresh.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

using MembersTest::WaitForTasks;
using MembersTest::WaitUntil;

namespace {

QString PopupText(TfrFrame& aFrame, TfrFrame::TBasePopup aKind) {
    return aFrame.IsPopupOpen(aKind) ? aFrame.Dialog(aKind)->MessageInfo() : QString();
}

// A window that lists records: what the editor broadcasts.
class TListSpy : public QWidget, public iRefreshGenericSearch {
public:
    struct TNotice {
        int Id;
        QString Table;
        TSearchUpdateType Type;
    };
    QList<TNotice> Notices;
    void RefreshGenericSearch(TSearchType, int aId, const QString& aTableName, TSearchUpdateType aType) override {
        Notices << TNotice{aId, aTableName, aType};
    }
};

}  // namespace

TEST(EnterprRules, ContactChecks) {
    const QString both = QStringLiteral("Os campos email e telemóvel não são válidos.\r\nSe não tiver, desabilite-os clicando nos botões ao lado.");
    const QString email = QStringLiteral("O campo email não é válido.\r\nSe não tiver, desabilite-o clicando no botão ao lado.");
    const QString phone = QStringLiteral("O campo Telemóvel não é válido.\r\nSe não tiver, desabilite-o clicando no botão ao lado.");
    struct Case {
        const char* Email;
        const char* Phone;
        QString Expected;
    };
    const Case cases[] = {
        {"geral@empresa.pt", "912345678", QString()},
        {"geral @empresa.pt", "912345678", QString()},
        {"Não tem", "Não tem", QString()},
        {"", "", both},
        {"sem-arroba", "912345678", email},
        {"Não tem", "", phone},
        {"geral@empresa.pt", "12", phone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TViewModelEnterprCRUD::CheckContacts(QString::fromUtf8(c.Email), QString::fromUtf8(c.Phone)), c.Expected)
            << c.Email << " / " << c.Phone;
}

TEST(EnterprRules, SaveNormalisesEmailIbanAndBic) {
    struct Case {
        const char* Email;
        const char* Iban;
        const char* Bic;
        const char* Email2;
        const char* Iban2;
        const char* Bic2;
    };
    const Case cases[] = {
        {"geral @empresa.pt", "PT50 0002-0123 1234 5678 9015 4", "CGDI PT PL", "geral@empresa.pt", "PT50000201231234567890154", "CGDIPTPL"},
        {"Não tem", "", "CGDI-PT PL", "Não tem", "", "CGDIPTPL"},
    };
    for (const Case& c : cases) {
        TEnterpr e;
        e.SetEmail(QString::fromUtf8(c.Email));
        e.SetIBAN(QString::fromUtf8(c.Iban));
        e.SetBICSWIFT(QString::fromUtf8(c.Bic));
        TViewModelEnterprCRUD::Normalise(&e);
        EXPECT_EQ(e.Email().ValueOrDefault(), QString::fromUtf8(c.Email2));
        EXPECT_EQ(e.IBAN().ValueOrDefault(), QString::fromUtf8(c.Iban2));
        EXPECT_EQ(e.BICSWIFT().ValueOrDefault(), QString::fromUtf8(c.Bic2));
    }
}

class EnterprEditor : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
        FDenied = TSysConnection::GetInstance().DeniedRolesUI();
    }
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks());
        SetDBConnectionFactory(nullptr);
        TSysConnection::GetInstance().SetDeniedRolesUI(FDenied);
        TStandInFixture::TearDown();
    }
    // A new company's editor, with what the wizard needs filled in.
    std::unique_ptr<TFrameEnterprCRUD> NewCompany(const QString& aName) {
        TEnterprView view;
        view.SetId(0);
        auto frame = std::make_unique<TFrameEnterprCRUD>(nullptr, &view, nullptr, nullptr,
                                                         [this](const QString& aText) { FTitles << aText; });
        frame->resize(1366, 768);
        TEnterpr* e = frame->ViewModel()->Enterpr();
        EXPECT_NE(e, nullptr);
        if (e) {
            e->SetName(aName);
            e->SetEmail(QStringLiteral("geral@empresa.pt"));
            e->SetCellPhone(QStringLiteral("912345678"));
        }
        return frame;
    }
    bool Saved(TFrameEnterprCRUD& aFrame) {
        aFrame.SaveOption();
        return WaitForTasks(20000);
    }
    // A new company saved through its editor: its id (0 when it was not saved).
    qint32 SavedCompany(const QString& aName) {
        auto made = NewCompany(aName);
        return Saved(*made) ? made->EnterprId() : 0;
    }
    // The editor of a stored company, loaded.
    std::unique_ptr<TFrameEnterprCRUD> Opened(qint32 aId) {
        TEnterprView view;
        view.SetId(aId);
        auto frame = std::make_unique<TFrameEnterprCRUD>(nullptr, &view, nullptr, nullptr, nullptr);
        EXPECT_TRUE(WaitForTasks());
        return frame;
    }
    QString FDenied;
    QStringList FTitles;
};

// The company wizard as one state machine: "Dados Pessoais" refuses a NIF
// its country refuses at its own "Seguinte"; a save refused for a field of
// that step comes back to it, the step bar, the tab and the option bar together.
TEST_F(EnterprEditor, EachStepChecksItsFieldsAndARefusedSaveReturnsToItsStep) {
    auto frame = NewCompany(QStringLiteral("Empresa Passos Lda"));
    frame->show();
    auto onStep = [&frame](int aStep) {
        EXPECT_EQ(frame->tcEnterpr()->currentIndex(), aStep);
        EXPECT_EQ(frame->frmNavigation()->PositionValue(), aStep);
        EXPECT_EQ(frame->frmMenuOptions()->Position(), aStep);
    };
    TFrameEntDocTaxPayNumber* nif = frame->frmEntity()->frmEntDocTaxPayNumber();
    ASSERT_NE(nif, nullptr);
    nif->edTaxPayerNumber()->setFocus();
    QTest::keyClicks(nif->edTaxPayerNumber(), QStringLiteral("123456780"));
    const QString refusal = nif->Refusal();
    ASSERT_FALSE(refusal.isEmpty());
    frame->frmMenuOptions()->btnNext->click();
    onStep(0);
    EXPECT_EQ(PopupText(*frame, TfrFrame::TBasePopup::Info), refusal);
    frame->AutoHideDialog();
    nif->edTaxPayerNumber()->selectAll();
    QTest::keyClick(nif->edTaxPayerNumber(), Qt::Key_Backspace);
    frame->frmMenuOptions()->btnNext->click();
    onStep(1);
    // An e-mail gone wrong meanwhile: the save shows its step, not the last one.
    frame->ViewModel()->Enterpr()->SetEmail(QStringLiteral("sem-arroba"));
    frame->SaveOption();
    onStep(0);
    EXPECT_FALSE(PopupText(*frame, TfrFrame::TBasePopup::Info).isEmpty());
    EXPECT_EQ(frame->EnterprId(), 0);
}

TEST_F(EnterprEditor, NewCompanyWizardSavesThenUpdatesAndBroadcasts) {
    TListSpy spy;
    spy.show();
    auto frame = NewCompany(QStringLiteral("Empresa Teste Lda"));
    // The wizard: two steps, no current account, the tabs hidden.
    EXPECT_TRUE(frame->IsWizard());
    EXPECT_FALSE(frame->tcEnterpr()->isTabVisible(2));
    EXPECT_EQ(frame->HeaderRow()->maximumHeight(), 0);
    EXPECT_EQ(frame->NavigationRow()->maximumHeight(), TFrameEnterprCRUD::HeaderHeight);
    EXPECT_TRUE(frame->HasUserChanges());
    frame->NextOption();
    EXPECT_EQ(frame->tcEnterpr()->currentIndex(), 1);
    frame->NextOption();
    EXPECT_EQ(frame->tcEnterpr()->currentIndex(), 1);
    frame->BackOption();
    EXPECT_EQ(frame->tcEnterpr()->currentIndex(), 0);

    frame->ViewModel()->Enterpr()->SetIBAN(QStringLiteral("PT50 0002 0123 1234 5678 9015 4"));
    // A payment mechanism picked in the payment tab's lookup: the company keeps its own copy.
    qint64 picked = 0;
    {
        TDBClientPayMech mechs;
        const auto list = mechs.GetEnabled();
        ASSERT_TRUE(list && list->Count() > 1);
        TSearchedObject pick;
        pick.Object = list->At(1);
        picked = list->At(1)->Id();
        frame->frmEntDoc()->SearchObject(pick);
    }
    EXPECT_EQ(frame->ViewModel()->Enterpr()->PayMechId()->Id(), picked);
    ASSERT_TRUE(Saved(*frame));
    EXPECT_EQ(PopupText(*frame, TfrFrame::TBasePopup::Error), QString());
    const qint32 id = frame->EnterprId();
    ASSERT_GT(id, 0);
    EXPECT_FALSE(frame->IsWizard());
    EXPECT_TRUE(frame->tcEnterpr()->isTabVisible(2));
    EXPECT_FALSE(frame->HasUserChanges());
    EXPECT_FALSE(frame->ViewModel()->Enterpr()->CustomCod().isEmpty());
    EXPECT_EQ(frame->LastTitle(), frame->ViewModel()->Enterpr()->CustomCod());
    // Saved as a company: its kind and its row of a company, none of a member.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"EntityTypeId\" FROM \"Entity\" WHERE \"Id\" = ?"), {id}).toInt(), int(TEntityType::etEnterpr));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Enterpr\" WHERE \"Id\" = ?"), {id}).toInt(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Member\" WHERE \"Id\" = ?"), {id}).toInt(), 0);
    EXPECT_EQ(frame->ViewModel()->Enterpr()->IBAN().ValueOrDefault(), QStringLiteral("PT50000201231234567890154"));
    ASSERT_EQ(spy.Notices.size(), 1);
    EXPECT_EQ(spy.Notices[0].Id, id);
    EXPECT_EQ(spy.Notices[0].Table, QStringLiteral("TEnterprView"));
    EXPECT_EQ(spy.Notices[0].Type, TSearchUpdateType::Add);

    frame->ViewModel()->Enterpr()->SetName(QStringLiteral("Empresa Teste SA"));
    frame->Update(TStateObj::Modified);
    ASSERT_TRUE(Saved(*frame));
    ASSERT_EQ(spy.Notices.size(), 2);
    EXPECT_EQ(spy.Notices[1].Type, TSearchUpdateType::Update);
    EXPECT_EQ(frame->EnterprId(), id);
    TDBClientEnterpr client;
    const TEnterpr* stored = client.Get(id, true);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Name(), QStringLiteral("Empresa Teste SA"));
    ASSERT_NE(stored->PayMechId(), nullptr);
    EXPECT_EQ(stored->PayMechId()->Id(), picked);
}

TEST_F(EnterprEditor, RefusesWithoutPermissionOrWithBadContacts) {
    auto frame = NewCompany(QStringLiteral("Sem Permissao"));
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#101;"));
    frame->SaveOption();
    EXPECT_EQ(PopupText(*frame, TfrFrame::TBasePopup::Info), QStringLiteral("Utilizador sem permissões para esta operação."));
    EXPECT_FALSE(frame->ViewModel()->Tasks().IsBusy());
    TSysConnection::GetInstance().SetDeniedRolesUI(FDenied);

    frame->ViewModel()->Enterpr()->SetEmail(QStringLiteral("Não tem"));
    frame->ViewModel()->Enterpr()->SetCellPhone(QString());
    frame->SaveOption();
    EXPECT_EQ(PopupText(*frame, TfrFrame::TBasePopup::Info),
              QStringLiteral("O campo Telemóvel não é válido.\r\nSe não tiver, desabilite-o clicando no botão ao lado."));
    EXPECT_FALSE(frame->ViewModel()->Tasks().IsBusy());
    EXPECT_EQ(frame->EnterprId(), 0);
}

TEST_F(EnterprEditor, ReloadFailureAfterTheFirstSaveKeepsTheNewId) {
    auto frame = NewCompany(QStringLiteral("Releitura Falhada"));
    // The save is the first connection, the reload the second.
    auto count = std::make_shared<std::atomic<int>>(0);
    SetDBConnectionFactory([count](int aTimeoutMs) -> std::unique_ptr<TRestConnection> {
        if (++*count == 2) throw EConfigError(QStringLiteral("Sem ligação ao servidor."));
        return TSysConnection::GetInstance().RestInitialize(aTimeoutMs);
    });
    ASSERT_TRUE(Saved(*frame));
    SetDBConnectionFactory(nullptr);
    const qint32 id = frame->EnterprId();
    EXPECT_GT(id, 0);
    EXPECT_TRUE(PopupText(*frame, TfrFrame::TBasePopup::Info).contains(QStringLiteral("não foi possível voltar a lê-la")));
    // A second save updates the same company instead of making another.
    frame->ViewModel()->Enterpr()->SetName(QStringLiteral("Releitura Feita"));
    ASSERT_TRUE(Saved(*frame));
    EXPECT_EQ(frame->EnterprId(), id);
    TDBClientEnterpr client;
    const auto renamed = client.GetByName(QStringLiteral("Releitura Feita"));
    const auto old = client.GetByName(QStringLiteral("Releitura Falhada"));
    ASSERT_TRUE(renamed && old);
    EXPECT_EQ(renamed->Count(), 1);
    EXPECT_EQ(old->Count(), 0);
}

TEST_F(EnterprEditor, OpensACompanyAndClosesOnlyWhenIdle) {
    // A saved company first.
    const qint32 id = SavedCompany(QStringLiteral("Aberta Depois"));
    ASSERT_GT(id, 0);
    std::unique_ptr<TFrameEnterprCRUD> opened = Opened(id);
    TFrameEnterprCRUD& frame = *opened;
    EXPECT_EQ(frame.EnterprId(), id);
    EXPECT_FALSE(frame.IsWizard());
    EXPECT_FALSE(frame.HasUserChanges());
    EXPECT_EQ(frame.frmEntity()->edName()->text(), QStringLiteral("Aberta Depois"));
    // A save running holds the tab.
    frame.Update(TStateObj::Modified);
    frame.SaveOption();
    EXPECT_TRUE(frame.IsLoadingData());
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_FALSE(frame.IsLoadingData());
    // Without an entity the editor stays empty.
    TFrameEnterprCRUD empty(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(empty.EnterprId(), 0);
    EXPECT_FALSE(empty.frmEntity()->isEnabled());
}

// Its documents written elsewhere: the current account reads them again,
// for the kinds that change documents and for this company only.
TEST_F(EnterprEditor, TheCurrentAccountReadsAgainWhenTheCompanysDocumentsChangeElsewhere) {
    const qint32 id = SavedCompany(QStringLiteral("Conta Viva"));
    ASSERT_GT(id, 0);
    std::unique_ptr<TFrameEnterprCRUD> frame = Opened(id);
    frame->resize(1366, 768);
    frame->show();
    auto* account = dynamic_cast<TFrameEntityDocumen*>(frame->SubFrame(TFrameEnterprCRUD::sfEntityDocumen));
    ASSERT_NE(account, nullptr) << "the documents area's current account";
    ASSERT_TRUE(WaitForTasks());
    const QObject elsewhere;
    struct TCase {
        TRecordChangeKind Kind;
        qint64 Entity;
        const QObject* Source;
        bool Reads;
    };
    const TCase cases[] = {
        {TRecordChangeKind::Document, id, &elsewhere, true},  {TRecordChangeKind::Payment, id, &elsewhere, true},
        {TRecordChangeKind::CreditNote, id, nullptr, true},   {TRecordChangeKind::Plan, id, &elsewhere, false},
        {TRecordChangeKind::Document, id + 1, &elsewhere, false},
        {TRecordChangeKind::Document, id, account->ViewModel(), false},  // the tab's own detail reloads it
    };
    for (const TCase& c : cases) {
        TRecordChanges::Announce(c.Kind, c.Source, {c.Entity});
        EXPECT_EQ(account->ViewModel()->Tasks().IsBusy(), c.Reads) << int(c.Kind) << " " << c.Entity;
        ASSERT_TRUE(WaitForTasks());
    }
}

// A new company takes the companies' series, not the members': "E" and four
// digits, the one after the highest of that form (a code of another form,
// such as the demo's E90001, does not move it on), skipping one already
// given to any customer.
TEST_F(EnterprEditor, ANewCompanyTakesTheNextCodeOfTheCompaniesSeries) {
    const auto highest = [] {
        return Scalar(QStringLiteral("SELECT COALESCE(MAX(CAST(SUBSTR(\"CustomCod\", 2) AS INTEGER)), 0) FROM \"Custom\" "
                                     "WHERE \"CustomCod\" GLOB 'E[0-9][0-9][0-9][0-9]'"))
            .toInt();
    };
    const auto code = [](int aNumber) { return QStringLiteral("E%1").arg(aNumber, 4, 10, QLatin1Char('0')); };
    const auto codeOf = [](qint32 aId) { return Scalar(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {aId}).toString(); };
    ASSERT_GE(highest(), 3) << "the demo's companies E0001 to E0003";
    ASSERT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Custom\" WHERE \"CustomCod\" = 'E90001'")).toInt(), 1);
    const int before = highest();

    const qint32 first = SavedCompany(QStringLiteral("Empresa Série Lda"));
    ASSERT_GT(first, 0);
    EXPECT_EQ(codeOf(first), code(before + 1));
    // The next number held by a member moved into it: the company takes the one after.
    const qint32 member = qint32(Scalar(QStringLiteral("SELECT MIN(\"Id\") FROM \"Member\"")).toLongLong());
    ASSERT_GT(member, 0);
    const QString memberCode = codeOf(member);
    Exec(QStringLiteral("UPDATE main.\"Custom\" SET \"CustomCod\" = ? WHERE \"Id\" = ?"), {code(before + 2), member});
    const qint32 second = SavedCompany(QStringLiteral("Empresa Série Dois Lda"));
    Exec(QStringLiteral("UPDATE main.\"Custom\" SET \"CustomCod\" = ? WHERE \"Id\" = ?"), {memberCode, member});
    ASSERT_GT(second, 0);
    EXPECT_EQ(codeOf(second), code(before + 3));
    // A code the user gave stays the company's.
    auto given = NewCompany(QStringLiteral("Empresa Com Código Lda"));
    given->ViewModel()->Enterpr()->SetCustomCod(QStringLiteral("E7777"));
    ASSERT_TRUE(Saved(*given));
    ASSERT_GT(given->EnterprId(), 0);
    EXPECT_EQ(codeOf(given->EnterprId()), QStringLiteral("E7777"));
}

// One balance: the editor's "Saldo" is the one its "Conta Corrente" reads
// from the company's documents, at each load of the account (a document
// written elsewhere too), whatever figure the company's record holds; the
// user's edits stay.
TEST_F(EnterprEditor, TheEditorsBalanceIsItsCurrentAccountsBalance) {
    const qint32 id = SavedCompany(QStringLiteral("Saldo Vivo"));
    ASSERT_GT(id, 0);
    std::unique_ptr<TFrameEnterprCRUD> frame = Opened(id);
    frame->resize(1366, 768);
    frame->show();
    auto* account = dynamic_cast<TFrameEntityDocumen*>(frame->SubFrame(TFrameEnterprCRUD::sfEntityDocumen));
    ASSERT_NE(account, nullptr);
    ASSERT_TRUE(WaitForTasks());
    const auto shown = [](double aBalance) { return QStringLiteral("Saldo: %1 €").arg(TFormatSettings::FixedText(aBalance)); };
    EXPECT_EQ(frame->lblBalance()->text(), shown(0));
    frame->frmEntity()->edName()->end(false);
    QTest::keyClicks(frame->frmEntity()->edName(), QStringLiteral(", Lda"));
    ASSERT_TRUE(frame->HasUserChanges());

    // An open document of the company, and another figure in its record.
    const qint64 document = Scalar(QStringLiteral("SELECT MIN(c.\"DocumenId\") FROM \"CurAcct\" c JOIN \"Documen\" d ON d.\"Id\" = c.\"DocumenId\" "
                                                  "WHERE d.\"StatusId\" <> 1 AND c.\"PendingDebit\" > 0"))
                                    .toLongLong();
    ASSERT_GT(document, 0);
    const QVariant owner = Scalar(QStringLiteral("SELECT \"EntityId\" FROM \"Documen\" WHERE \"Id\" = ?"), {document});
    Exec(QStringLiteral("UPDATE main.\"Documen\" SET \"EntityId\" = ? WHERE \"Id\" = ?"), {id, document});
    Exec(QStringLiteral("UPDATE main.\"EntDoc\" SET \"Balance\" = 0 WHERE \"Id\" = ?"), {id});
    const double owed = Scalar(QStringLiteral("SELECT SUM(\"PendingDebit\" - \"PendingCredit\") FROM \"CurAcct\" WHERE \"DocumenId\" = ?"), {document}).toDouble();
    ASSERT_GT(owed, 0);
    const QObject elsewhere;
    TRecordChanges::Announce(TRecordChangeKind::Document, &elsewhere, {id});
    const bool read = WaitForTasks();
    Exec(QStringLiteral("UPDATE main.\"Documen\" SET \"EntityId\" = ? WHERE \"Id\" = ?"), {owner, document});
    ASSERT_TRUE(read);
    EXPECT_DOUBLE_EQ(account->ViewModel()->Balance(), owed);
    EXPECT_EQ(frame->lblBalance()->text(), shown(owed)) << "the account's figure, not the record's 0";
    EXPECT_TRUE(account->lblBalanceTotalHtml()->text().contains(QStringLiteral("<b>%1</b>").arg(TFormatSettings::FixedText(owed))))
        << account->lblBalanceTotalHtml()->text().toStdString();
    EXPECT_EQ(frame->tcEnterpr()->tabBar()->tabTextColor(2), TAppStyle::ColorOf(TSysVarSettingsVantor::GetInstance().FormFontErrorColor()))
        << "the tab owes";
    EXPECT_EQ(frame->frmEntity()->edName()->text(), QStringLiteral("Saldo Vivo, Lda"));
    EXPECT_TRUE(frame->HasUserChanges());
    EXPECT_DOUBLE_EQ(frame->ViewModel()->Enterpr()->Balance(), owed) << "the company held agrees";
}

// "Condição de Pagamento" stays where it is while the wizard's checks refuse
// and pass again, over and over, in the room of the workspace with the side
// menu closed and open: nothing a check shows beside the billing fields (the
// IBAN's verdict, the info popup) moves it.
TEST_F(EnterprEditor, PaymentTermStaysPutAcrossRepeatedChecks) {
    for (const QSize room : {QSize(1314, 653), QSize(1076, 653)}) {
        auto frame = NewCompany(QStringLiteral("Empresa Posição Lda"));
        frame->resize(room);
        frame->show();
        QLabel* term = nullptr;
        for (QLabel* l : frame->findChildren<QLabel*>())
            if (l->text() == QStringLiteral("Condição de Pagamento")) term = l;
        ASSERT_NE(term, nullptr);
        auto place = [&] {
            QCoreApplication::processEvents();
            return QRect(term->mapTo(frame.get(), QPoint(0, 0)), term->size());
        };
        auto* iban = frame->frmEntDoc()->findChild<QLineEdit*>(QStringLiteral("edIBAN"));
        auto* verdict = frame->frmEntDoc()->findChild<QLabel*>(QStringLiteral("lblCheck"));
        ASSERT_NE(iban, nullptr);
        ASSERT_NE(verdict, nullptr);
        // A payment mechanism that asks for the bank account.
        {
            TDBClientPayMech mechs;
            const auto list = mechs.GetEnabled();
            ASSERT_TRUE(list);
            for (int i = 0; i < list->Count() && !iban->isEnabled(); ++i) {
                TSearchedObject pick;
                pick.Object = list->At(i);
                frame->frmEntDoc()->SearchObject(pick);
            }
        }
        ASSERT_TRUE(iban->isEnabled());
        ASSERT_TRUE(WaitForTasks());
        frame->frmMenuOptions()->btnNext->click();
        ASSERT_EQ(frame->tcEnterpr()->currentIndex(), 1);
        const QRect start = place();
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(QStringLiteral("%1 px wide, round %2").arg(room.width()).arg(round).toStdString());
            // An IBAN too short, then one whole without its BIC: the save refuses on this step.
            iban->setFocus();
            iban->selectAll();
            QTest::keyClicks(iban, round % 2 ? QStringLiteral("PT50000201231234567890154") : QStringLiteral("PT5000020123"));
            if (round % 2 == 0) {
                EXPECT_FALSE(verdict->text().isEmpty());
            }
            frame->SaveOption();
            EXPECT_EQ(frame->tcEnterpr()->currentIndex(), 1);
            EXPECT_FALSE(PopupText(*frame, TfrFrame::TBasePopup::Info).isEmpty());
            EXPECT_EQ(place(), start);
            frame->AutoHideDialog();
            EXPECT_EQ(place(), start);
            // The first step refuses an empty e-mail at "Seguinte", then lets it by.
            frame->frmMenuOptions()->btnBack->click();
            frame->ViewModel()->Enterpr()->SetEmail(QString());
            frame->frmMenuOptions()->btnNext->click();
            EXPECT_EQ(frame->tcEnterpr()->currentIndex(), 0);
            frame->AutoHideDialog();
            frame->ViewModel()->Enterpr()->SetEmail(QStringLiteral("geral@empresa.pt"));
            frame->frmMenuOptions()->btnNext->click();
            ASSERT_EQ(frame->tcEnterpr()->currentIndex(), 1);
            EXPECT_EQ(place(), start);
        }
        EXPECT_EQ(frame->EnterprId(), 0);
    }
}
