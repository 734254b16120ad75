// The club editor as the program opens it, against the stand-in: the tabs
// and fields per user, a new club's defaults and wizard, the booking
// tolerance row, the payment-start rule, the checks before a save, the key
// fields of outside services (masked, replaced, cleared), the marketing and
// AI key tests against their fakes, the payment account's check and
// callback, and the cloud folder's authorisation through the relay fake.

#include "TablesTestSupport.h"

#include "../../fakes/FakeAIChatServer.h"
#include "../../fakes/FakeBrevoServer.h"
#include "../../fakes/FakeCloudStorage.h"
#include "AI.ChatClient.h"
#include "Frame.ChooseDocSettAndDocSct.h"
#include "ClubDecor.h"
#include "Enum.Translator.h"
#include "Frame.Club.CRUD.h"
#include "Frame.Header.h"
#include "Frame.Navigation.h"
#include "Sys.Http.h"
#include "TestSupport.h"
#include "Ui.Widgets.h"
#include "ViewModel.Club.CRUD.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace TablesTest;

// Fixture for the tests that open the real editor. It keeps the support login's scope between
// opens and reads saved settings straight from the tables, so a test can compare what the editor
// shows with what was stored.
class TablesClub : public TTablesStandIn {
protected:
    void SetUp() override {
        TTablesStandIn::SetUp();
        // The AI setting sits in a process-wide singleton, so it is set again here before each
        // test; otherwise a test that turned it off and stopped early would change the next one.
        TSysVarSettingsVantor::GetInstance().SetEnableAI(true);
    }
    void TearDown() override {
        // The browser hook is static and outlives the test. The cloud folder test installs a
        // lambda that captures a local list by reference, so a harmless one has to replace it
        // before another test runs.
        TViewModelClubCRUD::SetBrowser([](const QString&) {});
        TTablesStandIn::TearDown();
    }
    // The editor of club aId (0: new), as the support login or another user.
    TFrameClubCRUD* OpenClub(qint64 aId, bool aSupport = true) {
        // The scope names the current login as the support login and must be in force before the
        // editor opens. It is made once and kept, so passing false does not end it: a test that
        // has already opened as support must reset FSupport first.
        if (aSupport && !FSupport)
            FSupport = std::make_unique<TestSupport::TDeploymentScope>(QList<QPair<QByteArray, QByteArray>>{{"SupportLogin", Login().toUtf8()}});
        // Only the id is filled in, so a name, key or setting that the tests later find in the
        // editor cannot have come from this object.
        TClub c;
        c.SetId(aId);
        return Open<TFrameClubCRUD>("TFrameClubCRUD", &c);
    }
    // The lowest id, so that the choice does not depend on row order. Tests use this club when
    // they need one with a payment account, stored keys and a custom payment start.
    static qint64 FirstClub() { return Key(QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\" LIMIT 1")); }
    // The next id after the first club. Tests take it as the bare club: marketing, AI and cloud
    // folder switched off, the booking box unticked and no sales document chosen.
    static qint64 SecondClub() { return Key(QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\" LIMIT 1 OFFSET 1")); }
    // Reads one stored setting by going from the club to its settings record. The column name is
    // placed in the text because SQL cannot bind an identifier, while the club's id is bound as a
    // value.
    static QVariant SetColumn(qint64 aClub, const char* aColumn) {
        return Scalar(QStringLiteral("SELECT \"%1\" FROM \"ClubSet\" WHERE \"Id\" = (SELECT \"ClubSetId\" FROM \"Club\" WHERE \"Id\" = ?)")
                          .arg(QLatin1String(aColumn)),
                      {aClub});
    }
    static QStringList TabCaptions(TFrameClubCRUD* aFrame) {
        QStringList out;
        for (int i = 0; i < aFrame->tcTabs->count(); ++i) out << aFrame->tcTabs->tabText(i);
        return out;
    }
    // Held by pointer so that a test can end the support login halfway with reset() and go on as
    // an ordinary user. Whatever is left is released with the fixture, after TearDown.
    std::unique_ptr<TestSupport::TDeploymentScope> FSupport;
};

// ---------------------------------------------------------------- headless --

TEST(TablesClubRules, AIKeyTestTexts) {
    struct TCase {
        long Status;
        QByteArray Body;
        QString Text;
    };
    // Longer than the 200 characters an error text quotes, so the 503 case shows the cut: 300 go
    // in and 200 come out after the prefix.
    const QString longBody(300, QLatin1Char('x'));
    // With status 200 the body decides: an object holding "choices" passes, while another object,
    // an array or plain text is unexpected. Other statuses without a text of their own quote the
    // body, with a control character turned into a space. The last body is written as two literals
    // because a hex escape takes every hex digit after it, and "b" is one.
    const TCase cases[] = {
        {200, R"({"choices":[]})", QStringLiteral("Chave API válida e funcional.")},
        {200, R"({"id":"x"})", QStringLiteral("Resposta inesperada da API.")},
        {200, "[1,2]", QStringLiteral("Resposta inesperada da API.")},
        {200, "not json", QStringLiteral("Resposta inesperada da API.")},
        {401, "{}", QStringLiteral("Chave API inválida ou sem permissões.")},
        {429, "{}", QStringLiteral("Limite de pedidos atingido. A chave é válida mas está com rate limit.")},
        {500, "<b>falhou</b>", QStringLiteral("Erro 500: <b>falhou</b>")},
        {503, longBody.toUtf8(), QStringLiteral("Erro 503: ") + longBody.left(200)},
        {404, "a\x01" "b", QStringLiteral("Erro 404: a b")},
    };
    for (const TCase& c : cases) EXPECT_EQ(TAIChatClient::KeyTestText(c.Status, c.Body), c.Text) << c.Status << c.Body.constData();
    // Compared byte for byte, so key order and spacing count too. The editor's key test checks
    // what reached the fake server against this same function.
    EXPECT_EQ(TAIChatClient::KeyTestBody(),
              QByteArray(R"({"model":"gpt-4.1","max_tokens":5,"messages":[{"role":"user","content":"ping"}]})"));
}

TEST(TablesClubRules, DecorSwitchesAndTexts) {
    TClub club;
    TClubSet set;
    // The setter takes the settings record itself, not an id, so what the decorator writes can be
    // read back from set further down.
    club.SetClubSetId(&set);
    {
        // This decorator lives in its own block because a second one is built below, once keys are
        // stored, to show which state a decorator takes up at construction.
        TClubDecor d(&club, nullptr);
        EXPECT_EQ(d.AISwitch(), ClubSwitch::Off);
        EXPECT_EQ(d.AIStatus(), QStringLiteral("Ligação Inativa"));
        EXPECT_EQ(d.BrevoStatus(), QStringLiteral("Ligação Inativa"));
        EXPECT_EQ(d.EasyPayStatus(), QStringLiteral("Desligado"));
        EXPECT_EQ(d.DocSctIdMB(), TClubDecor::NoDocument);
        EXPECT_EQ(d.Latitude(), QStringLiteral("0.00"));
        EXPECT_EQ(d.PayDayDefDesc(), QStringLiteral("Primeiro dia do mês"));
        d.SetEasyPayAccount(QStringLiteral("conta"));
        // The account alone turns the status on; no payment key has been set at this point.
        EXPECT_EQ(d.EasyPayStatus(), QStringLiteral("Ligado"));
        d.SetOnline(1);
        EXPECT_EQ(d.OnlineStatus(), QStringLiteral("Ligado"));
        d.SetPayDayDefId(int(TPayDayDef::pddFirstPayDay));
        EXPECT_EQ(d.PayDayDefDesc(), QStringLiteral("Data personalizada"));
        // No stored colour: the avatar colour of the SMS login's initials.
        d.SetSMSUsername(QStringLiteral("Ana Silva"));
        // The initials of "Ana Silva" are "AS", and the expected colour is worked out from those
        // two letters by the same function the program uses.
        EXPECT_EQ(d.DisplayColor(), TSysVarSettingsVantor::GetColor(QStringLiteral("AS")));
        d.SetDisplayColorText(QStringLiteral("#FF112233"));
        EXPECT_EQ(set.DisplayColor().ValueOrDefault(), QStringLiteral("#FF112233"));
        // The stored text and the number hold the same eight hex digits, and a stored colour now
        // wins over the one from the initials.
        EXPECT_EQ(d.DisplayColor(), 0xFF112233u);
        d.SetKey(TClubKey::Brevo, QString());
        EXPECT_TRUE(set.BrevoAPIKey().IsNull()) << "an empty key is no key";
    }
    set.SetOpenAIApiKey(QStringLiteral("sk-1"));
    set.SetBrevoAPIKey(QStringLiteral("b-1"));
    TClubDecor d(&club, nullptr);
    // Nobody has touched the switch on this decorator: its state comes from the key found in the
    // record when it was built.
    EXPECT_EQ(d.AISwitch(), ClubSwitch::On) << "on at opening with a stored key";
    EXPECT_EQ(d.BrevoStatus(), QStringLiteral("Ligação Ativa"));
}

// A club in a view model, without the server.
class TablesClubModel : public ::testing::Test {
protected:
    void SetUp() override {
        // The name is needed as well as the new record: without one ValidateClub refuses, and the
        // checks on the AI fields could not be told apart from that refusal.
        FVM.NewRecord();
        FVM.ClubDecor()->SetName(QStringLiteral("Clube Teste"));
    }
    TViewModelClubCRUD FVM;
};

TEST_F(TablesClubModel, ChecksBeforeTheSave) {
    QString text;
    EXPECT_TRUE(FVM.ValidateClub(text)) << text.toStdString();
    TAIVer model;
    model.SetId(7);
    model.SetAPIName(QStringLiteral("gpt"));
    struct TCase {
        const char* Name;
        bool SwitchOn;
        QString Key;
        bool Model;
        QString Error;
    };
    // The switch decides whether key and model matter at all. A key of three spaces counts as
    // missing, and each refusal case lacks just one part, so the expected text can have only one
    // cause.
    const TCase cases[] = {
        {"off", false, QString(), false, QString()},
        {"on without key", true, QString(), true, TViewModelClubCRUD::AIKeyRequired},
        {"on with a blank key", true, QStringLiteral("   "), true, TViewModelClubCRUD::AIKeyRequired},
        {"on without model", true, QStringLiteral("sk-x"), false, TViewModelClubCRUD::AIModelRequired},
        {"on with both", true, QStringLiteral("sk-x"), true, QString()},
    };
    // Each round sets the switch, key and model again, so no case inherits a value from the one
    // before.
    for (const TCase& c : cases) {
        FVM.ClubDecor()->SetAIEnabled(c.SwitchOn);
        FVM.SetOpenAIApiKey(c.Key);
        FVM.SetAIVer(c.Model ? &model : nullptr);
        // The accepted cases expect an empty text, so the message of the previous refusal must not
        // linger.
        text.clear();
        EXPECT_EQ(FVM.ValidateClub(text), c.Error.isEmpty()) << c.Name;
        EXPECT_EQ(text, c.Error) << c.Name;
    }
    // With AI off, the missing name is the one thing left to refuse. The text is matched by its
    // beginning since the names of the missing fields follow it.
    FVM.ClubDecor()->SetAIEnabled(false);
    FVM.ClubDecor()->SetName(QString());
    EXPECT_FALSE(FVM.ValidateClub(text));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Campos de preenchimento obrigatório: "))) << text.toStdString();
}

TEST_F(TablesClubModel, PaymentStartIsNullUnlessCustom) {
    const QDate date(2026, 3, 2);
    TClubSet* s = FVM.Club()->ClubSetId();
    FVM.SetPayDayDef(int(TPayDayDef::pddSystemDate));
    // A date and a number of days are passed in although the rule is the system date, which shows
    // that the rule, not the arguments, decides whether they are stored.
    FVM.PreparePayDay(date, 30.9);
    EXPECT_TRUE(s->PayDayFirst().IsNull());
    EXPECT_TRUE(s->PayDayJumpDays().IsNull());
    FVM.SetPayDayDef(int(TPayDayDef::pddFirstPayDay));
    FVM.PreparePayDay(date, 30.9);
    ASSERT_TRUE(s->PayDayFirst().HasValue());
    EXPECT_EQ(s->PayDayFirst().Value().ToQDateTime().date(), date);
    // 30.9 days is cut to 30; rounding would have given 31.
    EXPECT_EQ(s->PayDayJumpDays().ValueOrDefault(), 30) << "the whole number of days";
}

TEST_F(TablesClubModel, KeysAreReplacedKeptOrCleared) {
    TClub read;
    TClubSet set;
    set.SetBrevoAPIKey(QStringLiteral("stored"));
    read.SetClubSetId(&set);
    read.SetId(5);
    read.SetName(QStringLiteral("x"));
    // The view model starts from a club that already has a key, which is what makes "keep the
    // stored key" different from "no key" below.
    FVM.SetRecord(&read);
    TClubDecor* d = FVM.ClubDecor();
    FVM.TypeKey(TClubKey::Brevo, QStringLiteral("novo"));
    EXPECT_EQ(d->Key(TClubKey::Brevo), QStringLiteral("novo"));
    // An empty field does not mean removal. Since typed keys are not shown again, an empty field
    // is the normal look of a stored key, and removal has to go through ClearKey.
    FVM.TypeKey(TClubKey::Brevo, QString());
    EXPECT_EQ(d->Key(TClubKey::Brevo), QStringLiteral("stored")) << "a field emptied again keeps the stored key";
    FVM.ClearKey(TClubKey::Brevo);
    EXPECT_FALSE(d->HasKey(TClubKey::Brevo));
    // The marketing switch: off clears the key; on stores what is typed.
    FVM.TypeKey(TClubKey::Brevo, QStringLiteral("k1"));
    d->SetBrevoEnabled(true);
    // The argument is the text of the key field. The switch was on, so this click turns it off and
    // the key goes; the next click turns it on and takes "k2" from the argument.
    FVM.ClickBrevoSwitch(QString());
    EXPECT_FALSE(d->BrevoEnabled());
    EXPECT_FALSE(d->HasKey(TClubKey::Brevo));
    FVM.ClickBrevoSwitch(QStringLiteral("k2"));
    EXPECT_TRUE(d->BrevoEnabled());
    EXPECT_EQ(d->Key(TClubKey::Brevo), QStringLiteral("k2"));
    // The AI switch follows the setting; off removes the key and the model.
    TAIVer model;
    model.SetId(3);
    FVM.SetOpenAIApiKey(QStringLiteral("sk"));
    FVM.SetAIVer(&model);
    d->SetAIEnabled(true);
    // The argument says whether the AI setting is on. With false the click changes nothing; with
    // true, below, it toggles the switch off and takes the key and model with it.
    FVM.ClickAISwitch(false);
    EXPECT_TRUE(d->AIEnabled()) << "the switch cannot be clicked without the AI setting";
    FVM.ClickAISwitch(true);
    EXPECT_FALSE(d->AIEnabled());
    EXPECT_FALSE(d->HasKey(TClubKey::OpenAI));
    EXPECT_EQ(d->AIVerId(), 0);
}

TEST_F(TablesClubModel, AccountCallsNeedBothKeys) {
    // Both parts missing, then one at a time, and last an account of a single space, which counts
    // as missing.
    for (const auto& [account, key] : std::initializer_list<std::pair<const char*, const char*>>{{"", ""}, {"conta", ""}, {"", "chave"}, {" ", "chave"}}) {
        FVM.ClubDecor()->SetEasyPayAccount(QString::fromUtf8(account));
        // The new club has no stored key for an empty text to fall back on, so typing nothing here
        // really leaves it without one.
        FVM.TypeKey(TClubKey::EasyPay, QString::fromUtf8(key));
        bool called = false;
        QString text;
        // The answer must come before the call returns: the lambda writes to locals by reference,
        // and they are read on the next lines without any wait.
        FVM.GetAccountConfig([&](bool aOk, const QString& aText) {
            called = true;
            EXPECT_FALSE(aOk);
            text = aText;
        }, {});
        EXPECT_TRUE(called) << account << "/" << key;
        EXPECT_EQ(text, TViewModelClubCRUD::NoAccountKeys);
        text.clear();
        FVM.SetEasyPayCallback([&](bool, const QString& aText) { text = aText; }, {});
        EXPECT_EQ(text, TViewModelClubCRUD::NoAccountKeys);
    }
    // Both calls share this task name, so one check after the loop covers them.
    EXPECT_FALSE(FVM.Tasks().IsRunning(QStringLiteral("account"))) << "nothing is sent";
}

// ------------------------------------------------------------------ frames --

TEST_F(TablesClub, TabsAndFieldsFollowTheSupportLogin) {
    auto* support = OpenClub(FirstClub());
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(TabCaptions(support), (QStringList{QStringLiteral("Dados Gerais"), QStringLiteral("Contratos"),
                                                 QStringLiteral("Dados Adicionais"), QStringLiteral("Integrações"),
                                                 QStringLiteral("Opções da IA"), QStringLiteral("Dados do Host")}));
    EXPECT_TRUE(support->edName->isEnabled());
    EXPECT_EQ(support->edName->text(), QStringLiteral("Clube Centro"));
    EXPECT_EQ(support->edIp->text(), QStringLiteral("192.168.1.20"));
    EXPECT_EQ(support->edtSMSMessage->text(), QStringLiteral("VantorCtr"));
    EXPECT_EQ(support->edtSMSUsername->maxLength(), 20);
    EXPECT_EQ(support->edMacAddress->maxLength(), 17);
    EXPECT_EQ(support->nmbPayDayJumpDays->maximum(), 365);
    EXPECT_EQ(support->nmbExpiredLinkTimeMB->maximum(), 5);
    // Keys show only that they are stored.
    EXPECT_TRUE(support->edtBrevoAPIKey->edtKey->text().isEmpty());
    EXPECT_EQ(support->edtBrevoAPIKey->edtKey->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(support->edtBrevoAPIKey->edtKey->placeholderText().contains(QStringLiteral("chave guardada")));
    EXPECT_TRUE(support->edtSMSPassword->edtKey->placeholderText().contains(QStringLiteral("chave guardada")));
    EXPECT_EQ(support->lblEasyPayStatus->text(), QStringLiteral("Ligado"));
    EXPECT_EQ(support->lblSalesDoc->text().contains(QStringLiteral("Série")), true) << support->lblSalesDoc->text().toStdString();
    EXPECT_EQ(support->PayDayDef.Button->btnObjctId->text(), QStringLiteral("Data personalizada"));
    EXPECT_TRUE(support->dtePayDayFirst->isEnabled());
    // Opening and filling the fields must not count as a change, or the button would already be
    // enabled.
    EXPECT_FALSE(support->frmMenuOptions->btnSave->isEnabled());

    // The support scope has to end before the second open; the false passed to OpenClub only
    // avoids creating a new one.
    FSupport.reset();
    auto* other = OpenClub(FirstClub(), false);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(TabCaptions(other), (QStringList{QStringLiteral("Dados Gerais"), QStringLiteral("Contratos"), QStringLiteral("Integrações")}));
    // The casts give these different widget types one common pointer type, which the braced list
    // needs in order to be looped over.
    for (QWidget* w : {static_cast<QWidget*>(other->edName), static_cast<QWidget*>(other->chkEnabled),
                       static_cast<QWidget*>(other->Company.Button), static_cast<QWidget*>(other->edEmail),
                       static_cast<QWidget*>(other->mmDocFooter), static_cast<QWidget*>(other->cnkAccesCheckScheduleClass)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // An ordinary user still works with the integrations, so this switch stays usable while the
    // general data is locked.
    EXPECT_TRUE(other->swBrevo->isEnabled());
}

// "ANTIPHISHING KEY": the editor tells that a key is stored (never which);
// saving keeps it; "Limpar" and a save remove it, and the editor then
// tells there is none.
TEST_F(TablesClub, TheAntiPhishingKeyShowsItIsStoredAndLimparRemovesIt) {
    const qint64 club = FirstClub();
    // The key is written straight to the table before the editor opens, so the editor meets it as
    // a key stored earlier, not as one typed in this session.
    Exec(QStringLiteral("UPDATE main.\"ClubSet\" SET \"AntiPhishingMB\" = 'ep-secret-1' WHERE \"Id\" = (SELECT \"ClubSetId\" FROM \"Club\" WHERE \"Id\" = ?)"),
         {club});
    auto* f = OpenClub(club);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->edtAntiPhishingMB->edtKey->text().isEmpty());
    EXPECT_EQ(f->edtAntiPhishingMB->edtKey->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(f->edtAntiPhishingMB->edtKey->placeholderText().contains(QStringLiteral("chave guardada")));
    const QString email = f->edEmail->text();
    // The e-mail changes just to give the editor something to save: Save returns false while the
    // button is disabled. The key field is left alone, which is the case under test.
    TypeText(f->edEmail, QStringLiteral("outro.") + email);
    ASSERT_TRUE(Save(f));
    EXPECT_EQ(SetColumn(club, "AntiPhishingMB").toString(), QStringLiteral("ep-secret-1")) << "kept";
    EXPECT_TRUE(f->edtAntiPhishingMB->edtKey->placeholderText().contains(QStringLiteral("chave guardada")));

    TypeText(f->edEmail, email);
    f->edtAntiPhishingMB->btnClear->click();
    // The hint changes on the click, before anything is saved; the stored key goes only with the
    // save that follows.
    EXPECT_TRUE(f->edtAntiPhishingMB->edtKey->placeholderText().contains(QStringLiteral("sem chave")));
    ASSERT_TRUE(Save(f));
    EXPECT_TRUE(SetColumn(club, "AntiPhishingMB").toString().isEmpty()) << "removed";
    EXPECT_TRUE(f->edtAntiPhishingMB->edtKey->placeholderText().contains(QStringLiteral("sem chave")));
}

TEST_F(TablesClub, NewClubStartsInTheWizard) {
    auto* f = OpenClub(0);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->tcTabs->tabBar()->isHidden());
    // The wizard shows its navigation bar at full height in place of the tabs; after the first
    // save the tabs return and the header has this height instead.
    EXPECT_EQ(f->frmNavigation->height(), 84);
    EXPECT_EQ(f->tcTabs->currentIndex(), 0);
    EXPECT_EQ(f->ViewModel()->ClubDecor()->Enabled(), 0);
    EXPECT_EQ(f->ViewModel()->ClubDecor()->CompanyName(), TSysVarSettingsVantor::GetInstance().CompanyName());
    EXPECT_EQ(f->StateObj(), TStateObj::New);
    EXPECT_EQ(f->PayDayDef.Button->btnObjctId->text(), QStringLiteral("Primeiro dia do mês"));
    EXPECT_FALSE(f->dtePayDayFirst->isEnabled());
    EXPECT_EQ(f->nmbPayDayJumpDays->value(), 0);
    // Without a name nothing is sent.
    f->SaveOption();
    EXPECT_TRUE(PopupText(f, TPopup::Error).startsWith(QStringLiteral("Campos de preenchimento obrigatório: ")));
    EXPECT_EQ(f->RecordId(), 0);

    // Listening starts after the refused save, so the notices examined below belong to saves that
    // went through.
    ScreenTest::TListSpy& spy = Listen();
    TypeText(f->edName, QStringLiteral("Clube Sul"));
    const qint64 before = Key(QStringLiteral("SELECT count(*) FROM \"Club\""));
    f->SaveOption();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_GT(f->RecordId(), 0) << PopupText(f, TPopup::Error).toStdString();
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"Club\"")), before + 1);
    EXPECT_FALSE(f->tcTabs->tabBar()->isHidden());
    EXPECT_EQ(f->frmHeader->height(), 84);
    ASSERT_FALSE(spy.Notices.isEmpty());
    // The first save announces an added club and the second, at the end, an update. Lists depend
    // on that difference to insert a row or refresh one.
    EXPECT_EQ(spy.Notices.last().Update, TSearchUpdateType::Add);
    // SetColumn reaches the settings through the club's own reference, so an id above 0 proves
    // both that the record exists and that the club points to it.
    EXPECT_GT(SetColumn(f->RecordId(), "Id").toLongLong(), 0) << "the new club has its settings record";
    TypeText(f->edEmail, QStringLiteral("sul@demo.vantor"));
    ASSERT_TRUE(Save(f));
    EXPECT_EQ(spy.Notices.last().Update, TSearchUpdateType::Update);
}

TEST_F(TablesClub, ToleranceRowFollowsTheBookingBox) {
    auto* f = OpenClub(SecondClub());
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->cnkAccesCheckScheduleClass->isChecked());
    EXPECT_TRUE(f->rcAccessTolerance->isHidden());
    f->cnkAccesCheckScheduleClass->click();
    EXPECT_FALSE(f->rcAccessTolerance->isHidden());
    // Ticking the box is itself a change to the club, beyond showing the row, so it must enable
    // the save.
    EXPECT_EQ(f->StateObj(), TStateObj::Modified);
    EXPECT_TRUE(f->frmMenuOptions->btnSave->isEnabled());
    f->cnkAccesCheckScheduleClass->click();
    EXPECT_TRUE(f->rcAccessTolerance->isHidden());
}

TEST_F(TablesClub, SupportChangesStayAfterAReopen) {
    const qint64 id = SecondClub();
    auto* f = OpenClub(id);
    ASSERT_NE(f, nullptr);
    f->btnEditColor->click();
    ASSERT_TRUE(f->pppColor->IsOpen());
    // Stands for the choice of a colour in the popup: it takes the colour and closes the popup.
    f->UpdateColor(QStringLiteral("#FF8E24AA"));
    EXPECT_FALSE(f->pppColor->IsOpen());
    TypeText(f->edtSMSUsername, QStringLiteral("sms-norte"));
    TypeText(f->edtSMSPassword->edtKey, QStringLiteral("segredo-norte"));
    // A value from a fixed list travels in Entry, while a database record travels in Object. The
    // pick only points at this value, so it has to stay alive until SearchObject has run.
    TEnumForBinding custom(int(TPayDayDef::pddFirstPayDay), QStringLiteral("Data personalizada"), QString(), QStringLiteral("TPayDayDef"));
    TSearchedObject pick;
    pick.Entry = &custom;
    f->SearchObject(pick);
    // The custom rule must come before the date and days: under the others both are stored as
    // null, whatever the fields contain.
    EXPECT_TRUE(f->dtePayDayFirst->isEnabled());
    f->dtePayDayFirst->setDate(QDate(2026, 4, 1));
    f->nmbPayDayJumpDays->setValue(15);
    // The length is given explicitly and leaves out the closing zero: one byte for \x89 and eight
    // for "PNG-logo" make 9.
    f->UpdatePhoto(QByteArray("\x89PNG-logo", 9));
    EXPECT_TRUE(f->ViewModel()->PhotoUpdated());
    ASSERT_TRUE(Save(f)) << PopupText(f, TPopup::Error).toStdString();
    // The flag marks a picture not yet saved. If it stayed raised after the save, the same picture
    // would still count as new.
    EXPECT_FALSE(f->ViewModel()->PhotoUpdated());
    EXPECT_EQ(SetColumn(id, "DisplayColor").toString(), QStringLiteral("#FF8E24AA"));
    EXPECT_EQ(SetColumn(id, "SMSPassword").toString(), QStringLiteral("segredo-norte"));
    EXPECT_GT(SetColumn(id, "PhotoId").toLongLong(), 0);

    // A second editor reads the club again, so the values checked below come from what was saved,
    // not from the first editor's fields.
    auto* again = OpenClub(id);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->edtSMSUsername->text(), QStringLiteral("sms-norte"));
    EXPECT_TRUE(again->edtSMSPassword->edtKey->text().isEmpty()) << "never shown";
    EXPECT_EQ(again->dtePayDayFirst->date(), QDate(2026, 4, 1));
    EXPECT_EQ(again->nmbPayDayJumpDays->value(), 15);
    EXPECT_EQ(again->ViewModel()->ClubDecor()->DisplayColorText(), QStringLiteral("#FF8E24AA"));
    // Back to the system date: both stored as null.
    TEnumForBinding system(int(TPayDayDef::pddSystemDate), QStringLiteral("Data do sistema"), QString(), QStringLiteral("TPayDayDef"));
    // The pick is used again and now points at the system rule, so no trace of the custom one is
    // left in it.
    pick.Entry = &system;
    again->SearchObject(pick);
    again->edtSMSPassword->btnClear->click();
    ASSERT_TRUE(Save(again));
    EXPECT_TRUE(SetColumn(id, "PayDayFirst").isNull());
    EXPECT_TRUE(SetColumn(id, "PayDayJumpDays").isNull());
    EXPECT_TRUE(SetColumn(id, "SMSPassword").isNull()) << "a cleared key is gone";
}

TEST_F(TablesClub, MarketingKeyTestedThenSwitchedOff) {
    // The fake is given the one key it accepts; another key gets the refusal text.
    FakeBrevoServer brevo("brevo-novo");
    ASSERT_TRUE(brevo.Start());
    TestSupport::TDeploymentScope url({{"BrevoApiUrl", brevo.BaseUrl().toUtf8()}});
    const qint64 id = SecondClub();
    auto* f = OpenClub(id);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->edtBrevoAPIKey->isEnabled());
    f->swBrevo->click();
    // The status follows the switch, not the key: it already says active though nothing has been
    // typed.
    EXPECT_EQ(f->lblBrevoStatus->text(), QStringLiteral("Ligação Ativa"));
    ASSERT_TRUE(f->edtBrevoAPIKey->isEnabled());
    struct TCase {
        const char* Key;
        QString Text;
    };
    const TCase cases[] = {{"brevo-novo", QStringLiteral("Parabéns! A sua APIKey é válida!")},
                           {"outra", QStringLiteral("Desculpe... A sua APIKey não é válida...")}};
    for (const TCase& c : cases) {
        TypeText(f->edtBrevoAPIKey->edtKey, QString::fromUtf8(c.Key));
        f->tmsHTMLCheckAPIBrevo->click();
        ASSERT_TRUE(WaitForTasks());
        EXPECT_EQ(PopupText(f, TPopup::Info), c.Text) << c.Key;
        // The form must be usable again after each test, whether the key was accepted or refused.
        EXPECT_TRUE(f->rcBackground->isEnabled());
    }
    // With the server gone the editor must say the service is unavailable. That differs from an
    // invalid key, which the user could correct.
    brevo.Stop();
    f->tmsHTMLCheckAPIBrevo->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(f, TPopup::Info), QStringLiteral("Serviço indisponível"));

    // The field still holds "outra" from the last case, and a save would store that.
    TypeText(f->edtBrevoAPIKey->edtKey, QStringLiteral("brevo-novo"));
    ASSERT_TRUE(Save(f));
    EXPECT_EQ(SetColumn(id, "BrevoAPIKey").toString(), QStringLiteral("brevo-novo"));
    f->swBrevo->click();
    EXPECT_FALSE(f->edtBrevoAPIKey->isEnabled());
    ASSERT_TRUE(Save(f));
    EXPECT_TRUE(SetColumn(id, "BrevoAPIKey").isNull()) << "switched off and saved: the key is gone";
}

TEST_F(TablesClub, AIKeyTestAndSave) {
    FakeAIChatServer ai;
    ASSERT_TRUE(ai.Start());
    const qint64 id = SecondClub();
    auto* f = OpenClub(id);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->swAI->isEnabled());
    EXPECT_FALSE(f->edtAIAPIKey->isEnabled());
    f->swAI->click();
    ASSERT_TRUE(f->edtAIAPIKey->isEnabled());
    EXPECT_EQ(f->lblAIStatus->text(), QStringLiteral("Ligação Ativa"));
    // A blank key sends nothing.
    f->tmsHTMLCheckAPIAI->click();
    // No wait comes before this check: a blank key is answered on the spot, without a task.
    EXPECT_EQ(PopupText(f, TPopup::Info), TViewModelClubCRUD::AIKeyBeforeTest);
    TypeText(f->edtAIAPIKey->edtKey, QStringLiteral("sk-teste"));
    {
        // This scope ends with its block, before the one below points the setting at the fake
        // server.
        TestSupport::TDeploymentScope none({{"AIChatCompletionsUrl", QByteArray()}});
        f->tmsHTMLCheckAPIAI->click();
        ASSERT_TRUE(WaitForTasks());
        EXPECT_EQ(PopupText(f, TPopup::Info), QStringLiteral("Serviço de IA não configurado."));
    }
    // Neither the blank key nor the unset address may have reached the server.
    EXPECT_EQ(ai.RequestCount(), 0);
    TestSupport::TDeploymentScope endpoint({{"AIChatCompletionsUrl", ai.Url().toUtf8()}});
    struct TCase {
        int Status;
        QByteArray Body;
        QString Text;
    };
    const TCase cases[] = {
        {200, FakeAIChatServer::CompletionBody(QStringLiteral("pong")), QStringLiteral("Chave API válida e funcional.")},
        {401, "{}", QStringLiteral("Chave API inválida ou sem permissões.")},
        {429, "{}", QStringLiteral("Limite de pedidos atingido. A chave é válida mas está com rate limit.")},
        {500, "falhou", QStringLiteral("Erro 500: falhou")},
        {200, "{\"ok\":1}", QStringLiteral("Resposta inesperada da API.")},
    };
    for (const TCase& c : cases) {
        // One answer is queued for each click, so the answers and the cases stay in step.
        ai.EnqueueAnswer(c.Status, c.Body);
        f->tmsHTMLCheckAPIAI->click();
        ASSERT_TRUE(WaitForTasks());
        EXPECT_EQ(PopupText(f, TPopup::Info), c.Text) << c.Status;
    }
    const FakeHttpRequest sent = ai.Requests().last();
    EXPECT_EQ(sent.Body, TAIChatClient::KeyTestBody());
    // Header names are compared without regard to case, as HTTP defines them, but the value must
    // match exactly, including the "Bearer " prefix.
    bool bearer = false;
    for (const auto& [name, value] : sent.Headers)
        if (name.compare("Authorization", Qt::CaseInsensitive) == 0) bearer = value == "Bearer sk-teste";
    EXPECT_TRUE(bearer);

    // On with a key but no model: refused; with a model: saved.
    f->SaveOption();
    EXPECT_EQ(PopupText(f, TPopup::Error), TViewModelClubCRUD::AIModelRequired);
    TAIVer model;
    // A real id from the table is used because the save stores it as the club's model, and it is
    // read back below.
    model.SetId(Key(QStringLiteral("SELECT \"Id\" FROM \"AIVer\" ORDER BY \"Id\" LIMIT 1")));
    model.SetAPIName(QStringLiteral("modelo"));
    TSearchedObject pick;
    // A model is a database record, so it goes in Object, unlike the payment rule, which goes in
    // Entry.
    pick.Object = &model;
    f->SearchObject(pick);
    ASSERT_TRUE(Save(f)) << PopupText(f, TPopup::Error).toStdString();
    EXPECT_EQ(SetColumn(id, "OpenAIApiKey").toString(), QStringLiteral("sk-teste"));
    EXPECT_EQ(SetColumn(id, "AIVerId").toLongLong(), model.Id());
    // Off and saved: key and model gone.
    f->swAI->click();
    ASSERT_TRUE(Save(f));
    EXPECT_TRUE(SetColumn(id, "OpenAIApiKey").isNull());
    EXPECT_TRUE(SetColumn(id, "AIVerId").isNull());
}

TEST_F(TablesClub, AISwitchFollowsTheSetting) {
    // The setting must be off before the editor opens, since the checks below look at the state it
    // opens in.
    TSysVarSettingsVantor::GetInstance().SetEnableAI(false);
    auto* f = OpenClub(FirstClub());
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->swAI->isEnabled());
    EXPECT_EQ(f->lblAIStatus->text(), QStringLiteral("Ligação Inativa"));
    EXPECT_FALSE(f->edtAIAPIKey->isEnabled());
    // Turned on again because the singleton outlives this test. If an assertion ends the test
    // earlier, the next fixture's SetUp does the same.
    TSysVarSettingsVantor::GetInstance().SetEnableAI(true);
}

TEST_F(TablesClub, AccountPopupAndCallback) {
    auto* f = OpenClub(FirstClub());
    ASSERT_NE(f, nullptr);
    // The button does not set the callback at once: it fetches the account and shows it in a
    // popup, and the callback is set when that is confirmed.
    f->btnEasyPaySetCallback->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(f->pppEasyPayAccountConfig->IsOpen()) << PopupText(f, TPopup::Info).toStdString();
    EXPECT_TRUE(f->lblAccountConfig->text().contains(QStringLiteral("demo-pay-0001")));
    EXPECT_FALSE(f->lblAccountConfig->text().contains(QStringLiteral("demo-pay-key"))) << "the key is never shown";
    f->btnConfirm->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(f, TPopup::Info), QStringLiteral("Callback ativado com sucesso."));
    // Success leaves the popup open; closing it is up to the user.
    EXPECT_TRUE(f->pppEasyPayAccountConfig->IsOpen());
    f->btnCancel->click();
    EXPECT_FALSE(f->pppEasyPayAccountConfig->IsOpen());
    // A wrong key: the server's refusal.
    TypeText(f->edtEasyPayApiKey->edtKey, QStringLiteral("chave-errada"));
    f->btnEasyPaySetCallback->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(f, TPopup::Info), QStringLiteral("Conta ou chave inválida."));
    // A refused account must not open the popup, as there is nothing to confirm.
    EXPECT_FALSE(f->pppEasyPayAccountConfig->IsOpen());
}

TEST_F(TablesClub, CloudFolderAuthorisedThroughTheRelay) {
    FakeCloudStorage cloud;
    ASSERT_TRUE(cloud.Start());
    QList<QPair<QByteArray, QByteArray>> lines;
    for (const QString& line : cloud.DeploymentLines()) {
        // The split is at the first equals sign, so a value may contain more of them: "a=b=c"
        // gives "a" and "b=c".
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        lines << qMakePair(line.left(eq).toUtf8(), line.mid(eq + 1).toUtf8());
    }
    TestSupport::TDeploymentScope endpoints(lines);
    QStringList opened;
    // Plays the user's browser by fetching the address on the spot, which is how the authorisation
    // moves on. The list of addresses lets the test check that the page was opened once.
    TViewModelClubCRUD::SetBrowser([&opened](const QString& aUrl) {
        opened << aUrl;
        THttpRequest page;
        page.Url = aUrl.toUtf8();
        HttpPerform(page);
    });
    const qint64 id = SecondClub();
    auto* f = OpenClub(id);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->lblDropboxStatus->text(), QStringLiteral("Ligação Inativa"));
    f->swDropbox->click();
    ASSERT_EQ(opened.size(), 1);
    // The result arrives some time after the click, so the test waits for the message itself, up
    // to ten seconds, before reading the status.
    ASSERT_TRUE(WaitUntil([f] { return f->IsPopupOpen(TPopup::Info); }, 10000));
    EXPECT_EQ(PopupText(f, TPopup::Info), QStringLiteral("Autenticação terminda. Pode salvar as alterações."));
    EXPECT_EQ(f->lblDropboxStatus->text(), QStringLiteral("Ligação Ativa"));
    ASSERT_TRUE(Save(f));
    // Only its presence is checked, as the value is up to the fake service.
    EXPECT_FALSE(SetColumn(id, "DropBoxRefreshToken").toString().isEmpty());
    // Off and saved: the token goes.
    f->swDropbox->click();
    ASSERT_TRUE(Save(f));
    EXPECT_TRUE(SetColumn(id, "DropBoxRefreshToken").isNull());
}

TEST_F(TablesClub, LookupsOfferTheCompanysAccountsAndTheStartRules) {
    auto* f = OpenClub(FirstClub());
    ASSERT_NE(f, nullptr);
    f->AccBank.Button->btnObjctId->click();
    ASSERT_TRUE(WaitForTasks());
    QStringList accounts;
    // The rows are read after the wait because the list is filled once the button is clicked.
    for (const TLookupRow& r : f->AccBank.List->Rows().Rows) accounts << r.Text;
    EXPECT_TRUE(accounts.contains(QStringLiteral("Conta CGD"))) << accounts.join(QLatin1Char(',')).toStdString();
    f->PayDayDef.Button->btnObjctId->click();
    ASSERT_TRUE(WaitForTasks());
    QStringList rules;
    for (const TLookupRow& r : f->PayDayDef.List->Rows().Rows) rules << r.Text;
    // The start rules are a fixed list, so their number and order are checked too; for the
    // accounts it is enough that the expected one is among them.
    EXPECT_EQ(rules, (QStringList{QStringLiteral("Primeiro dia do mês"), QStringLiteral("Data do sistema"), QStringLiteral("Data personalizada")}));
    // A picked account shows on its button and marks the club changed.
    TAccBank other;
    other.SetId(Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"AccBank\"")));
    // The id is a stored account's but the description is made up, so the button can only have
    // taken its text from the pick.
    other.SetDescription(QStringLiteral("Outra conta"));
    TSearchedObject pick;
    pick.Object = &other;
    f->SearchObject(pick);
    EXPECT_EQ(f->AccBank.Button->btnObjctId->text(), QStringLiteral("Outra conta"));
    EXPECT_EQ(f->StateObj(), TStateObj::Modified);
}

TEST_F(TablesClub, TheDocumentPickerNeedsBothParts) {
    auto* f = OpenClub(SecondClub());
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->frmChooseDocSettAndDocSctSales, nullptr);
    f->btnEditSalesDoc->click();
    EXPECT_TRUE(f->gplDocSales->isVisible());
    // The test makes sense only if a part is still unchosen, which the dots show; with both
    // chosen, the selection would go through.
    ASSERT_TRUE(f->frmChooseDocSettAndDocSctSales->GetSctAndSettDesc().contains(QStringLiteral("...")))
        << f->frmChooseDocSettAndDocSctSales->GetSctAndSettDesc().toStdString();
    f->frmChooseDocSettAndDocSctSales->btnSelect()->click();
    EXPECT_TRUE(f->gplDocSales->isVisible()) << "a part not chosen keeps the picker open";
    EXPECT_EQ(f->ViewModel()->ClubDecor()->DocSctIdMB(), TClubDecor::NoDocument);
    // A refused selection must leave the club untouched, or closing the picker would leave a
    // change to save that the user never made.
    EXPECT_EQ(f->StateObj(), TStateObj::Unchanged);
    f->frmChooseDocSettAndDocSctSales->btnClose()->click();
    EXPECT_FALSE(f->gplDocSales->isVisible());
}

}  // namespace
