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
#include "iView.Refresh.h"

#include <QLineEdit>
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
    auto* account = dynamic_cast<TFrameEntityDocumen*>(frame->SubFrame(TFrameEnterprCRUD::sfEntityDocumen));
    ASSERT_NE(account, nullptr) << "the documents area's current account";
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

// The "Saldo" the server keeps on the company: read again when the
// company's documents change, whoever wrote them (its own account tab too),
// the user's edits kept; another company's documents or a kind that moves
// no balance read nothing.
TEST_F(EnterprEditor, TheStoredBalanceReadsAgainWhenTheCompanysDocumentsChangeAndTheEditsStay) {
    const qint32 id = SavedCompany(QStringLiteral("Saldo Vivo"));
    ASSERT_GT(id, 0);
    std::unique_ptr<TFrameEnterprCRUD> frame = Opened(id);
    frame->resize(1366, 768);
    frame->show();
    auto* account = dynamic_cast<TFrameEntityDocumen*>(frame->SubFrame(TFrameEnterprCRUD::sfEntityDocumen));
    ASSERT_NE(account, nullptr);
    const auto shown = [](double aBalance) { return QStringLiteral("Saldo: %1 €").arg(TFormatSettings::FixedText(aBalance)); };
    ASSERT_EQ(frame->lblBalance()->text(), shown(0));
    frame->frmEntity()->edName()->end(false);
    QTest::keyClicks(frame->frmEntity()->edName(), QStringLiteral(", Lda"));
    ASSERT_EQ(frame->frmEntity()->edName()->text(), QStringLiteral("Saldo Vivo, Lda"));
    ASSERT_TRUE(frame->HasUserChanges());

    const auto stored = [id](double aBalance) {
        Exec(QStringLiteral("UPDATE main.\"EntDoc\" SET \"Balance\" = ? WHERE \"Id\" = ?"), {aBalance, id});
    };
    const QObject elsewhere;
    struct TCase {
        const char* Name;
        TRecordChangeKind Kind;
        qint64 Entity;
        const QObject* Source;
        double Stored;
        double Shown;
    };
    const TCase cases[] = {
        {"a sale elsewhere", TRecordChangeKind::Document, id, &elsewhere, -45.5, -45.5},
        {"a receipt from its own account tab", TRecordChangeKind::Payment, id, account->ViewModel(), -12.25, -12.25},
        {"another company's credit note", TRecordChangeKind::CreditNote, id + 1, &elsewhere, -3, -12.25},
        {"a plan of its own", TRecordChangeKind::Plan, id, &elsewhere, -1, -12.25},
    };
    for (const TCase& c : cases) {
        stored(c.Stored);
        TRecordChanges::Announce(c.Kind, c.Source, {c.Entity});
        ASSERT_TRUE(WaitForTasks());
        EXPECT_EQ(frame->lblBalance()->text(), shown(c.Shown)) << c.Name;
        EXPECT_EQ(frame->frmEntity()->edName()->text(), QStringLiteral("Saldo Vivo, Lda")) << c.Name;
        EXPECT_TRUE(frame->HasUserChanges()) << c.Name;
    }
    EXPECT_DOUBLE_EQ(frame->ViewModel()->Enterpr()->Balance(), -12.25) << "the company held, the one a save sends";
}
