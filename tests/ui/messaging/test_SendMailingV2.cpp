// The bulk-sending view model (its lists and rules, and its sends against
// the stand-in and the fakes) and the panel as every host makes it, with the
// demo's SMS gateway stand-in behind it.

#include "MessagingTestSupport.h"

#include "Grid.View.h"
#include "Messaging.PlaceholderMenu.h"
#include "SMS.StandIn.h"
#include "Server.Messaging.h"
#include "Server.Options.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "SmsStandInThread.h"
#include "Sys.FormatSettings.h"
#include "Ui.Widgets.h"
#include "ViewModel.SendMailingV2.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace MessagingTest;
using SendVM = TViewModelSendMailingV2;

// Tests bulk sending in three layers: the model's lists and text rules without a server, SendNow
// with requests filled in by hand, and the whole panel driven through its widgets. Tests on the
// fixture share its database and its Gateway and Brevo fakes, so most of them compare row counts
// before and after a send. The panel does its work in background tasks. A panel test therefore
// configures the panel, resets its list, adds recipients and waits for the tasks before it reads a
// balance or expects a send to go through.
class SendMailingV2 : public TMessagingFixture {};

// A view model with these recipients added as a host adds them.
std::unique_ptr<SendVM> WithRecipients(const QList<TSendRecipient>& aRecipients, bool aCheck = false) {
    // Recipients go in one at a time, so each is checked for duplicates against those before it.
    // The batch call has its own test further down. With aCheck set, the consent check applies to
    // each add.
    auto vm = std::make_unique<SendVM>();
    for (const TSendRecipient& r : aRecipients)
        vm->AddEntityContactToList(r.Id, r.Code, r.Name, r.Contact, r.MarketingPromotionsAuth, r.ContactIsCellphone, aCheck);
    return vm;
}

// Builds a recipient without touching the database. The name is the code with an N in front, so
// code A1 is named NA1. With aCell false the contact is judged as an e-mail address instead of a
// mobile number.
TSendRecipient R(qint64 aId, const char* aCode, const char* aContact, bool aConsent = true, bool aCell = true) {
    TSendRecipient r;
    r.Id = aId;
    r.Code = QString::fromLatin1(aCode);
    r.Name = QStringLiteral("N") + r.Code;
    r.Contact = QString::fromLatin1(aContact);
    r.MarketingPromotionsAuth = aConsent;
    r.ContactIsCellphone = aCell;
    return r;
}

// A recipient counts as a duplicate when id, code and contact all match, with upper and lower case
// distinct in the code. The rule holds for the invalid list too: the same bad number added twice
// is listed once.
TEST(SendMailingV2Lists, DuplicatesInvalidContactsAndTheirLists) {
    // Offered and Invalid are the expected sizes of the two lists. A dropped duplicate is in
    // neither, so two adds can give a total of 1.
    struct TCase {
        const char* Name;
        QList<TSendRecipient> Added;
        int Offered;
        int Invalid;
    };
    const TCase cases[] = {
        {"same id, code and contact twice", {R(1, "A1", "912345678"), R(1, "A1", "912345678")}, 1, 0},
        {"another contact of the same person", {R(1, "A1", "912345678"), R(1, "A1", "961234567")}, 2, 0},
        {"the name plays no part", {R(1, "A1", "912345678"), [] { auto r = R(1, "A1", "912345678"); r.Name = "Outro"; return r; }()}, 1, 0},
        {"an invalid number twice", {R(2, "B2", "123"), R(2, "B2", "123")}, 0, 1},
        {"an e-mail contact", {R(3, "C3", "ana@exemplo.pt", true, false), R(4, "D4", "ana@", true, false)}, 1, 1},
        {"a code differs only in case", {R(1, "A1", "912345678"), R(1, "a1", "912345678")}, 2, 0},
    };
    for (const TCase& c : cases) {
        auto vm = WithRecipients(c.Added);
        EXPECT_EQ(vm->Data()->RowCount(), c.Offered) << c.Name;
        EXPECT_EQ(vm->GetCountInvalidMembers(), c.Invalid) << c.Name;
        EXPECT_EQ(vm->GetCountSelectedMembers(), c.Offered) << c.Name << ": every row arrives selected";
    }
    auto vm = WithRecipients({R(1, "A1", "912345678"), R(2, "B2", "12")});
    // The testers watch both models until the test ends, so the reset below is checked as well,
    // and Fatal stops the run on the first inconsistency. They are declared after vm and so are
    // destroyed before the models they watch.
    QAbstractItemModelTester tester(vm->Data(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester invalid(vm->InvalidData(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The column is looked up through its field, so these checks do not depend on the order of the
    // columns.
    const int contact = vm->Data()->ColumnOfField(vm->Data()->FieldIndex(QStringLiteral("ContactDesc")));
    EXPECT_EQ(vm->Data()->index(0, contact).data().toString(), QStringLiteral("<a href=\"\"><font color=\"#000000\">912345678</font></a>"));
    const int icontact = vm->InvalidData()->ColumnOfField(vm->InvalidData()->FieldIndex(QStringLiteral("ContactDesc")));
    EXPECT_EQ(vm->InvalidData()->index(0, icontact).data().toString(), QStringLiteral("<a href=\"\"><font color=\"#FF0000\">12</font></a>"));
    // ColumnOfField answers -1 for a field that has no column in the list.
    EXPECT_EQ(vm->InvalidData()->ColumnOfField(vm->InvalidData()->FieldIndex(QStringLiteral("IsSelected"))), -1)
        << "the invalid list has no check box";
    // A reset must also empty the full set of valid recipients, which the consent filter draws on.
    // None of the three counts can be negative, so a sum of 0 means that each is 0.
    vm->ResetEntityContactList();
    EXPECT_FALSE(vm->HasList());
    EXPECT_EQ(vm->Data()->RowCount() + vm->GetCountInvalidMembers() + vm->GetCountAllValid(), 0);
}

// Only person 2 lacks consent, so the list has 2 rows with the filter on and 3 with it off. All
// steps use one model, and each starts from the filter and selection the step before it left.
TEST(SendMailingV2Lists, ConsentFilterAndSelections) {
    const QList<TSendRecipient> people{R(1, "A1", "912345678", true), R(2, "B2", "912345679", false), R(3, "C3", "912345670", true)};
    // With the consent check on, the one without consent is not offered but is kept.
    auto vm = WithRecipients(people, true);
    EXPECT_EQ(vm->Data()->RowCount(), 2);
    vm->ApplyMarketingPromotionsAuth(false);
    EXPECT_EQ(vm->Data()->RowCount(), 3) << "turning the filter off restores it";
    // Filtering selects every row again.
    vm->SetAllSelected(false);
    // The selection is emptied first, so the 2 that follows can only come from the filter
    // selecting its rows again.
    EXPECT_EQ(vm->GetCountSelectedMembers(), 0);
    vm->ApplyMarketingPromotionsAuth(true);
    EXPECT_EQ(vm->GetCountSelectedMembers(), 2);
    EXPECT_TRUE(vm->JustMarketingPromotionsAuth());
    vm->ApplyMarketingPromotionsAuth(false);
    EXPECT_EQ(vm->GetCountSelectedMembers(), 3);
    // A recipient the filter hides is no duplicate of itself later.
    vm->ApplyMarketingPromotionsAuth(true);
    // Person 2 is hidden at this point and is added again under another name. If duplicates were
    // sought only among the visible rows, the count of valid recipients would rise to 4.
    vm->AddEntityContactToList(2, QStringLiteral("B2"), QStringLiteral("x"), QStringLiteral("912345679"), false, true, false);
    EXPECT_EQ(vm->GetCountAllValid(), 3);

    // The clipboard: whole lines, case ignored; others unselected; blank changes nothing.
    vm->ApplyMarketingPromotionsAuth(false);
    // Of the three lines, a1 matches A1, zz matches nobody and the last keeps its trailing space,
    // so one row stays selected.
    EXPECT_EQ(vm->MarkRowsFromClipboard(QStringLiteral("a1\r\nzz\nC3 ")), 1) << "\"C3 \" is not the line C3";
    EXPECT_EQ(vm->GetContactList(), QStringLiteral("912345678"));
    // The 1 is the selection left by the call before: blank text returns the current count instead
    // of clearing it.
    EXPECT_EQ(vm->MarkRowsFromClipboard(QStringLiteral("  \n ")), 1);
    // This text is not blank, so it is applied; it matches no code and every row loses its
    // selection.
    EXPECT_EQ(vm->MarkRowsFromClipboard(QStringLiteral("nenhum")), 0);
    EXPECT_EQ(vm->GetContactList(), QString());
    EXPECT_TRUE(vm->SelectedIds().isEmpty());
    vm->SetAllSelected(true);
    // Selected contacts are joined by commas in the order they were added, the same form the
    // Contacts field of a send request takes.
    EXPECT_EQ(vm->GetContactList(), QStringLiteral("912345678,912345679,912345670"));
    EXPECT_EQ(vm->SelectedIds(), (QList<qint64>{1, 2, 3}));
}

TEST(SendMailingV2Lists, BatchAddKeepsOrderAndTellsOnce) {
    QList<TSendRecipient> many;
    // Every tenth recipient, starting with id 1, gets the invalid contact "1": 200 of the 2000.
    // Code and number repeat throughout, but the ids differ, so none is dropped as a duplicate.
    for (int i = 0; i < 2000; ++i) many << R(i + 1, "X", i % 10 == 0 ? "1" : "912345678");
    SendVM vm;
    // The spy counts the resets seen by anything attached to the model. One reset for the whole
    // batch means that a view rebuilds once and not once per recipient.
    QSignalSpy resets(vm.Data(), &QAbstractItemModel::modelReset);
    vm.AddEntityContacts(many, false);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(vm.Data()->RowCount(), 1800);
    EXPECT_EQ(vm.GetCountInvalidMembers(), 200);
    // Id 1 is invalid, so the offered rows begin with id 2; id 2000 is valid and stays last, which
    // shows that the order was kept.
    EXPECT_EQ(vm.Data()->Rows().front().Recipient.Id, 2);
    EXPECT_EQ(vm.Data()->Rows().back().Recipient.Id, 2000);
}

TEST(SendMailingV2Rules, TextsLimitsAndCredits) {
    EXPECT_EQ(SendVM::TitleOf(1), QStringLiteral("Enviar SMS"));
    EXPECT_EQ(SendVM::TitleOf(3), QStringLiteral("Enviar Notificação (APP)"));
    EXPECT_EQ(SendVM::TitleOf(6), QStringLiteral("Exportar contactos (Marketing)"));
    EXPECT_EQ(SendVM::SendCaption(7), QStringLiteral("Enviar contactos"));
    // Only the start of the line is compared, so what follows the edit link may change. The double
    // spaces are part of the expected text.
    EXPECT_TRUE(SendVM::SelectedLine(1, 4).startsWith(QStringLiteral("<div><b>Enviar mensagem  para  4 contactos</b>  <a href=\"edit\">(editar)</a>")));
    EXPECT_TRUE(SendVM::SelectedLine(6, 4).startsWith(QStringLiteral("<div><b>Enviar 4 contactos</b>  <a href=\"edit\">(editar)</a>")));
    // One contact reads in the singular, none and many in the plural.
    const std::pair<int, const char*> counts[] = {{0, "0 contactos"}, {1, "1 contacto"}, {2, "2 contactos"}};
    for (const auto& [count, text] : counts) {
        EXPECT_TRUE(SendVM::SelectedLine(1, count).contains(QStringLiteral("para  %1</b>").arg(QString::fromUtf8(text)))) << count;
        EXPECT_EQ(SendVM::Contacts(count, QStringLiteral(" selecionado"), QStringLiteral(" selecionados")),
                  QString::fromUtf8(text) + (count == 1 ? QStringLiteral(" selecionado") : QStringLiteral(" selecionados")));
    }
    EXPECT_EQ(SendVM::InvalidLine(1), QStringLiteral("<div>1 contacto inválido  <a href=\"url\">(consultar)</a></div>"));
    // With no invalid contacts the line is empty, so there is no link to follow to an empty list.
    EXPECT_EQ(SendVM::InvalidLine(0), QString());
    EXPECT_EQ(SendVM::InvalidLine(2), QStringLiteral("<div>2 contactos inválidos  <a href=\"url\">(consultar)</a></div>"));
    // The text is cut to the limit of its type: 600 characters become 512 for an SMS, and 200
    // become 140 for an app notification.
    EXPECT_EQ(SendVM::MessageText(1, QString(600, u'a')).size(), 512);
    EXPECT_EQ(SendVM::MessageText(3, QString(200, u'a')).size(), 140);
    EXPECT_EQ(SendVM::MessageText(3, QStringLiteral("ção")), QStringLiteral("ção")) << "an app notification keeps its characters";
    // For an SMS the accented letters are replaced. Only the difference is checked here; the panel
    // test below shows the replacement itself, with Olá becoming Ola.
    EXPECT_NE(SendVM::MessageText(1, QStringLiteral("ção")), QStringLiteral("ção"));

    // The balance is text and is read with the global format settings, so the decimal separator is
    // set to a comma to make the cases predictable: "20,5" is a number and "21.0" is not. The
    // scope object is named so that the settings hold until the end of the test.
    TFormatSettings comma = TFormatSettings::Global();
    comma.DecimalSeparator = u',';
    TFormatSettingsScope scope(comma);
    // The balance must be greater than the cost, not equal to it: 20 against 20 is refused, 21 or
    // 20,5 is enough, and 0 against 0 is refused too. Number tells a balance that is too low from
    // one that cannot be read.
    struct TCase {
        qint64 Cost;
        const char* Balance;
        bool Suffices;
        bool Number;
    };
    // 10 recipients, 2 segments: 20 credits.
    const TCase cases[] = {{20, "20", false, true},  {20, "21", true, true}, {20, "20,5", true, true},
                           {20, "21.0", false, false}, {20, "Serviço indisponível", false, false}, {0, "0", false, true}};
    for (const TCase& c : cases) {
        // It starts as false, so a true afterwards must have been written by the call.
        bool number = false;
        EXPECT_EQ(SendVM::CreditsSuffice(c.Cost, QString::fromUtf8(c.Balance), number), c.Suffices) << c.Balance;
        EXPECT_EQ(number, c.Number) << c.Balance;
    }
}

// ---------------------------------------------------------------- sends against the stand-in

TEST_F(SendMailingV2, SendTableRowByRow) {
    const qint64 a = MemberId("S00001"), b = MemberId("S00002");
    ASSERT_GT(a, 0);
    // This request is the pattern for the cases below. Each one copies it and changes only the
    // fields it is about, so a different outcome can be traced to those fields.
    SendVM::TSendRequest q;
    q.ClubId = TSysVarSettingsVantor::GetInstance().ClubId();
    q.Now = TDateTime::Now();
    q.Ids = {a, b};
    q.Contacts = QStringLiteral("912345678,913456789");
    q.SelectedCount = 2;
    q.MailingType = 1;
    q.Message = QStringLiteral("Ola {{Entity.FirstName}}");

    // Invalid numbers among the selected: the error popup, nothing sent.
    SendVM::TSendRequest bad = q;
    // One bad number stops the whole send. The valid number beside it is not scheduled either, and
    // the text names only the bad one.
    bad.Contacts = QStringLiteral("912345678,12345");
    qint64 before = SmsCount();
    SendVM::TSendOutcome o = SendVM::SendNow(bad);
    EXPECT_TRUE(o.Error);
    EXPECT_EQ(o.Text, QStringLiteral("Contacto(s) inválido(s): 12345"));
    EXPECT_EQ(SmsCount(), before);

    // The credit examples: 10 recipients, two segments; 20 credits refuse, 21 go.
    SendVM::TSendRequest ten = q;
    // The credit check multiplies by SelectedCount, while the ids and contacts still name two
    // members. 200 characters need two segments, since one holds 160, so the cost is 10 x 2 = 20
    // credits, yet a successful send adds only two rows.
    ten.SelectedCount = 10;
    ten.Message = QString(200, u'a');
    // The balance equals the cost of 20, and that is already a refusal; one more credit below lets
    // the same request through.
    Gateway.SetAccount(kSmsUser, kSmsPassword, QStringLiteral("20.0000"));
    o = SendVM::SendNow(ten);
    EXPECT_FALSE(o.Success);
    EXPECT_EQ(o.Text, SendVM::NoCreditsText());
    EXPECT_EQ(SmsCount(), before);
    Gateway.SetAccount(kSmsUser, kSmsPassword, QStringLiteral("21.0000"));
    o = SendVM::SendNow(ten);
    EXPECT_TRUE(o.Success) << o.Text.toStdString();
    EXPECT_EQ(SmsCount(), before + 2);

    // A refusal of the server with its text, for each scheduled kind.
    for (int type : {1, 3}) {
        SendVM::TSendRequest blank = q;
        blank.MailingType = type;
        blank.Message = QStringLiteral("  ");
        o = SendVM::SendNow(blank);
        EXPECT_FALSE(o.Success) << type;
        // A refusal by the server leaves Error unset and only Success false. This sets it apart
        // from the invalid contacts above, which do set Error.
        EXPECT_FALSE(o.Error) << type;
        EXPECT_EQ(o.Text, QStringLiteral("A mensagem está vazia.")) << type;
    }
    EXPECT_EQ(SendVM::RefusalText(1), QStringLiteral("Ocoreu um erro ao agendar SMS"));
    EXPECT_EQ(SendVM::RefusalText(3), QStringLiteral("Ocoreu um erro ao agendar PUSH"));
    EXPECT_EQ(SendVM::RefusalText(6), QStringLiteral("Ocorreu um erro ao enviar contactos"));

    // An app notification to two members.
    SendVM::TSendRequest push = q;
    push.MailingType = 3;
    // Only rows marked for push are counted, so other notifications in the table do not enter the
    // difference.
    const qint64 notes = Count(QStringLiteral("SELECT COUNT(*) FROM \"Notify\" WHERE \"Push\" = 1"));
    o = SendVM::SendNow(push);
    EXPECT_TRUE(o.Success) << o.Text.toStdString();
    EXPECT_EQ(o.Text, QStringLiteral("2 notificação(ões) agendada(s)."));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"Notify\" WHERE \"Push\" = 1")), notes + 2);
    // Both columns hold milliseconds, so the expected difference is 24 x 3600 x 1000 = 86,400,000.
    const qint64 window = Count(QStringLiteral("SELECT MAX(\"PushSendUntil\") - MAX(\"PushSendIn\") FROM \"Notify\" WHERE \"Push\" = 1"));
    EXPECT_EQ(window, qint64(24) * 3600 * 1000) << "the window is 24 hours from now";

    // The gateway down: the balance reads as unavailable and the send says why.
    Gateway.Stop();
    // The unchanged request is used, so the stopped gateway is what makes it fail. This case comes
    // last because nothing in the test starts the gateway again.
    o = SendVM::SendNow(q);
    EXPECT_FALSE(o.Success);
    EXPECT_EQ(o.Text, SendVM::GatewayDownText());
}

TEST_F(SendMailingV2, ExportsIntoANewListAndAnExistingOne) {
    // An export needs no time, message or joined contacts. Its recipients travel in Selected, and
    // their addresses turn up in the body of the import request.
    SendVM::TSendRequest q;
    q.ClubId = TSysVarSettingsVantor::GetInstance().ClubId();
    q.Ids = {1, 2};
    q.SelectedCount = 2;
    q.Selected = {Recipient(1, QStringLiteral("S1"), QStringLiteral("ana@exemplo.pt"), true, false),
                  Recipient(2, QStringLiteral("S2"), QStringLiteral("rui@exemplo.pt"), true, false)};
    q.MailingType = 6;
    // Id 0 asks for a new list under the given name, which the request carries as "newList". A
    // real id, such as 7 further down, adds to an existing list and is sent as "listIds".
    q.ListId = 0;
    q.ListName = QStringLiteral("Campanha");
    SendVM::TSendOutcome o = SendVM::SendNow(q);
    EXPECT_TRUE(o.Success) << o.Text.toStdString();
    EXPECT_TRUE(o.MarketingLink);
    auto imports = Brevo.RequestsTo("POST", "/v3/contacts/import");
    // The size is asserted and not just expected, because first() needs a list that is not empty.
    ASSERT_EQ(imports.size(), 1);
    EXPECT_TRUE(imports.first().Body.contains("\"newList\"")) << imports.first().Body.constData();
    EXPECT_TRUE(imports.first().Body.contains("Campanha"));
    EXPECT_TRUE(imports.first().Body.contains("ana@exemplo.pt"));
    // The recorded requests are dropped, so the next count of 1 covers only the second export.
    Brevo.ClearRequests();
    q.ListId = 7;
    q.ListName = QStringLiteral("Clientes");
    // The first export sent e-mail addresses as type 6; this one sends a mobile number as type 7.
    q.MailingType = 7;
    q.Selected = {Recipient(1, QStringLiteral("S1"), QStringLiteral("912345678"))};
    o = SendVM::SendNow(q);
    EXPECT_TRUE(o.Success) << o.Text.toStdString();
    imports = Brevo.RequestsTo("POST", "/v3/contacts/import");
    ASSERT_EQ(imports.size(), 1);
    EXPECT_TRUE(imports.first().Body.contains("\"listIds\"")) << imports.first().Body.constData();
    // The service unreachable.
    Brevo.Stop();
    o = SendVM::SendNow(q);
    EXPECT_FALSE(o.Success);
    // The wording is left open; what matters is that the user gets some text.
    EXPECT_FALSE(o.Text.isEmpty());
}

// ---------------------------------------------------------------- the panel

TEST_F(SendMailingV2, SmsPanelWaitsForTheBalanceAndSchedulesTheSelection) {
    int afterSend = 0;
    QList<int> credits;
    // The panel calls the first function after a send and the second, with the mailing type, when
    // the balance button is clicked. Both capture locals by reference, so those must outlive any
    // call the panel makes.
    TFrameSendMailingV2* panel = MakePanel([&afterSend] { ++afterSend; }, [&credits](int aType) { credits << aType; });
    ASSERT_NE(panel, nullptr);
    auto* send = Child<QPushButton>(panel, "btnSend");
    auto* message = Child<QPlainTextEdit>(panel, "memMessage");
    // The balance is fetched in the background. Recipients and text are filled in before it
    // arrives, so the first look at the button shows that the missing balance alone keeps it off.
    panel->ConfigFrame(1);
    panel->ResetEntityContactList(false);
    // Two contacts are valid and the third is not, which gives the 2 and the 1 in the labels
    // below. The second person has no consent but is offered all the same, because the list was
    // reset with the consent filter off.
    panel->AddEntityContactsToList({Recipient(MemberId("S00001"), QStringLiteral("S00001"), QStringLiteral("912345678"), true),
                                    Recipient(MemberId("S00002"), QStringLiteral("S00002"), QStringLiteral("913456789"), false),
                                    Recipient(99, QStringLiteral("X99"), QStringLiteral("12"))});
    message->setPlainText(QStringLiteral("Olá"));
    EXPECT_FALSE(send->isEnabled()) << "not before the balance has arrived";
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(Child<QLabel>(panel, "lblTitle")->text(), QStringLiteral("Enviar SMS"));
    EXPECT_EQ(Child<QPushButton>(panel, "lblBalanceAvailable")->text(), QStringLiteral("Créditos: 500"));
    EXPECT_TRUE(send->isEnabled());
    EXPECT_EQ(message->toPlainText(), QStringLiteral("Ola")) << "SMS-safe as typed";
    EXPECT_TRUE(Child<QLabel>(panel, "lblSelected")->text().contains(QStringLiteral("para  2 contactos")));
    EXPECT_TRUE(Child<QLabel>(panel, "lblInvalid")->text().contains(QStringLiteral("1 contacto inválido")));
    auto* templates = Child<QListWidget>(panel, "lstTemplates");
    // The expected number comes from the database, so the check holds however many templates the
    // test data has. Templates used by triggers and disabled ones are left out.
    ASSERT_EQ(templates->count(), Count(QStringLiteral("SELECT COUNT(*) FROM \"TeSms\" t JOIN \"Templat\" b ON b.\"Id\" = t.\"Id\" "
                                                      "WHERE t.\"UsedByTrigger\" = 0 AND b.\"Enabled\" <> 0")))
        << "the users' enabled templates";
    Child<QPushButton>(panel, "lblBalanceAvailable")->click();
    EXPECT_EQ(credits, QList<int>{1});

    // The placeholder menu inserts at the caret, undoably.
    auto* menu = panel->findChild<TPlaceholderMenu*>();
    ASSERT_NE(menu, nullptr);
    QTextCursor c = message->textCursor();
    // Position 2 lies between "Ol" and "a". The placeholder is 20 characters long, so the caret
    // should end at 22, right behind it, ready for more typing.
    c.setPosition(2);
    message->setTextCursor(c);
    menu->ItemAction(QStringLiteral("Primeiro nome"))->trigger();
    EXPECT_EQ(message->toPlainText(), QStringLiteral("Ol{{Entity.FirstName}}a"));
    EXPECT_EQ(message->textCursor().position(), 2 + 20);
    // A single undo must remove the whole placeholder, so the insertion has to be one editing
    // step.
    message->undo();
    EXPECT_EQ(message->toPlainText(), QStringLiteral("Ola"));
    message->setPlainText(QStringLiteral("Ola {{Entity.FirstName}}"));

    // The cost: the gateway's count of the text as typed, times the selected recipients.
    Child<QPushButton>(panel, "btnCost")->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    // Braces are GSM extension characters: two each.
    EXPECT_EQ(Child<QLabel>(panel, "lblCostChars")->text(), QStringLiteral("28 de 160"));
    // The text has 24 characters, and its four braces count one more each, which makes 28. That
    // fits one segment, so two recipients cost 2 x 1 = 2 credits.
    EXPECT_EQ(Child<QLabel>(panel, "lblCostSegments")->text(), QStringLiteral("1"));
    EXPECT_EQ(Child<QLabel>(panel, "lblCost")->text(), QStringLiteral("2 créditos"));
    Child<QPushButton>(panel, "btnCostClose")->click();

    // The recipient page: the toggle shows the filter in force.
    emit Child<QLabel>(panel, "lblSelected")->linkActivated(QStringLiteral("edit"));
    EXPECT_EQ(panel->CurrentPage(), int(TFrameSendMailingV2::pgRecipients));
    auto* consent = Child<QCheckBox>(panel, "swMarketing");
    EXPECT_FALSE(consent->isChecked()) << "every valid recipient, the filter off";
    consent->click();
    EXPECT_TRUE(consent->isChecked());
    // Only the first recipient has consent, so the filter leaves 1 selected; turning it off brings
    // back the second and selects both.
    EXPECT_EQ(panel->ViewModel()->GetCountSelectedMembers(), 1);
    EXPECT_EQ(Child<QLabel>(panel, "lblRecipientsCount")->text(), QStringLiteral("1 contacto selecionado"));
    consent->click();
    EXPECT_FALSE(consent->isChecked());
    EXPECT_EQ(panel->ViewModel()->GetCountSelectedMembers(), 2);
    Child<QPushButton>(panel, "btnApply")->click();
    EXPECT_EQ(panel->CurrentPage(), int(TFrameSendMailingV2::pgSend));

    // The cost of the send, before it: the selected recipients times the parts.
    auto* cost = Child<QLabel>(panel, "lblSendCost");
    // The cost line is filled in later, apart from the popup cost asked for above. The test waits
    // for its text to appear and then for the tasks still running, so it reads the final value: 2
    // credits, leaving 500 - 2 = 498.
    ASSERT_TRUE(FrameworkTest::WaitUntil([cost] { return !cost->text().isEmpty(); }));
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(cost->text(), QStringLiteral("Custo do envio: 2 créditos  ·  Saldo após o envio: 498 créditos"));

    const qint64 before = SmsCount();
    send->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(SmsCount(), before + 2);
    EXPECT_EQ(FrameworkTest::PopupText(*panel, TfrFrame::TBasePopup::Info), QStringLiteral("2 SMS agendada(s)."));
    EXPECT_EQ(afterSend, 1);
    EXPECT_EQ(Child<QPushButton>(panel, "lblBalanceAvailable")->text(), QStringLiteral("Créditos: 498")) << "the balance the send leaves";
}

// A host that hides the panel's layer after a send (the agenda, the lists):
// the result shows on the host as the send ends, and the panel opened again
// shows no old result.
TEST_F(SendMailingV2, TheResultShowsOnTheHostWhenTheSendEndsAndOnlyThen) {
    TfrFrame host;
    host.resize(1200, 760);
    // The panel sits in this layer inside the host, so hiding the layer hides the panel and any
    // popup opened on it. That is why the result has to be shown on the host.
    auto* layer = new QWidget(&host);
    layer->setObjectName(QStringLiteral("gplSendMailing"));
    layer->resize(1000, 640);
    int afterSend = 0;
    iSendMailingPanel* made = MakeSendMailingPanel(layer, [&] {
        ++afterSend;
        layer->hide();
    }, [layer] { layer->hide(); });
    // The maker returns only the interface; the cast gives access to the frame itself, whose
    // widgets and popups the test reads.
    auto* panel = dynamic_cast<TFrameSendMailingV2*>(made);
    ASSERT_NE(panel, nullptr);
    panel->resize(1000, 640);
    // The host has to be shown, or the layer would count as invisible from the start and the check
    // after the send would prove nothing.
    host.show();
    panel->ConfigFrame(1);
    panel->ResetEntityContactList(false);
    panel->AddEntityContactsToList({Recipient(MemberId("S00001"), QStringLiteral("S00001"), QStringLiteral("912345678")),
                                    Recipient(MemberId("S00002"), QStringLiteral("S00002"), QStringLiteral("913456789")),
                                    Recipient(MemberId("S00003"), QStringLiteral("S00003"), QStringLiteral("914567890"))});
    Child<QPlainTextEdit>(panel, "memMessage")->setPlainText(QStringLiteral("Ola"));
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    auto* send = Child<QPushButton>(panel, "btnSend");
    ASSERT_TRUE(send->isEnabled());
    send->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(afterSend, 1);
    EXPECT_FALSE(layer->isVisible()) << "the host hid the panel";
    EXPECT_EQ(FrameworkTest::PopupText(host, TfrFrame::TBasePopup::Info), QStringLiteral("3 SMS agendada(s).")) << "shown as the send ends";
    EXPECT_FALSE(panel->IsPopupOpen(TfrFrame::TBasePopup::Info)) << "nothing left waiting in the hidden panel";

    // The host's notice closed, the panel opened for another send: no old result.
    host.Popup(TfrFrame::TBasePopup::Info)->Close();
    layer->show();
    // The panel is opened again as a host would do it. A result still held by the panel would show
    // up now, so both places are checked once the tasks are done.
    panel->ConfigFrame(1);
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_FALSE(panel->IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_FALSE(host.IsPopupOpen(TfrFrame::TBasePopup::Info));
}

TEST_F(SendMailingV2, NothingSelectedIsRefusedOnTheClient) {
    TFrameSendMailingV2* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    panel->ConfigFrame(3);
    panel->ResetEntityContactList(false);
    panel->AddEntityContactToList(Recipient(MemberId("S00001"), QStringLiteral("S00001"), QStringLiteral("912345678")));
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    // isHidden asks for the label's own state, so the answer does not depend on whether the
    // windows around it are shown.
    EXPECT_FALSE(Child<QLabel>(panel, "lblPushMax")->isHidden());
    Child<QPlainTextEdit>(panel, "memMessage")->setPlainText(QStringLiteral("Olá a todos"));
    // Recipients arrive selected, so the selection has to be cleared by hand to reach this case.
    panel->ViewModel()->SetAllSelected(false);
    // All rows are counted, not just those for push, because a refused send must write no
    // notification of any kind.
    const qint64 notes = Count(QStringLiteral("SELECT COUNT(*) FROM \"Notify\""));
    Child<QPushButton>(panel, "btnSend")->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(FrameworkTest::PopupText(*panel, TfrFrame::TBasePopup::Info), QStringLiteral("Nenhum registo selecionado."));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"Notify\"")), notes);
}

// Without a balance in credits no SMS can go: "Enviar" stays off, the rest
// of the panel works. The gateway down, or a gateway that answers with words.
TEST_F(SendMailingV2, NoBalanceKeepsSendOffAndThePanelUsable) {
    // Each case names a change to the gateway and the text the balance button should then show. An
    // unknown login shows the gateway's own words, a stopped one the fixed text. The stopped
    // gateway comes last because the loop does not start it again.
    const struct {
        const char* Name;
        std::function<void(FakeUsenditServer&)> Gateway;
        QString Shown;
    } cases[] = {
        {"an unknown login", [](FakeUsenditServer& g) { g.SetAccount(kSmsUser, QStringLiteral("outra"), QStringLiteral("500")); },
         QStringLiteral("Créditos: ") + FakeUsenditServer::UnknownUserMessage()},
        {"the gateway down", [](FakeUsenditServer& g) { g.Stop(); }, QStringLiteral("Créditos: Serviço indisponível")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The gateway is changed before the panel exists, so its first request for the balance
        // already meets the fault.
        c.Gateway(Gateway);
        TFrameSendMailingV2* panel = MakePanel();
        ASSERT_NE(panel, nullptr);
        panel->ConfigFrame(1);
        panel->ResetEntityContactList(false);
        panel->AddEntityContactToList(Recipient(MemberId("S00001"), QStringLiteral("S00001"), QStringLiteral("912345678")));
        ASSERT_TRUE(FrameworkTest::WaitForTasks());
        EXPECT_EQ(Child<QPushButton>(panel, "lblBalanceAvailable")->text(), c.Shown);
        auto* message = Child<QPlainTextEdit>(panel, "memMessage");
        EXPECT_TRUE(message->isEnabled());
        EXPECT_GT(Child<QListWidget>(panel, "lstTemplates")->count(), 0) << "the templates are there";
        message->setPlainText(QStringLiteral("Ola"));
        auto* send = Child<QPushButton>(panel, "btnSend");
        EXPECT_FALSE(send->isEnabled());
        const qint64 before = SmsCount();
        // click() does nothing on a disabled button; the row count confirms that no message was
        // scheduled.
        send->click();
        ASSERT_TRUE(FrameworkTest::WaitForTasks());
        EXPECT_EQ(SmsCount(), before);
    }
}

// The demo's SMS gateway stand-in behind the panel and the sender: what the
// send costs is what the gateway takes; a send it cannot pay is refused
// before anything is scheduled.
TEST_F(SendMailingV2, TheGatewaysBalanceDropsByTheCostShown) {
    TSmsStandIn gateway;
    ASSERT_TRUE(gateway.AddAccount(kSmsUser, kSmsPassword, 40));
    TSmsStandInThread thread(gateway);
    ASSERT_TRUE(thread.Start());
    const TestSupport::TDeploymentScope deployment({{"SmsGatewayUrl", thread.BaseUrl().toUtf8()}});
    const QList<qint64> members{MemberId("S00001"), MemberId("S00002"), MemberId("S00003")};
    QList<TSendRecipient> recipients;
    for (qint64 id : members) {
        TSendRecipient r = Recipient(id, QString::number(id), Scalar(QStringLiteral("SELECT \"CellPhone\" FROM \"Entity\" WHERE \"Id\" = ?"), {id}).toString());
        // A contact judged invalid would drop out of the offered list, and the cost would no
        // longer be 3, so the numbers taken from the database are checked first.
        ASSERT_TRUE(SendVM::ContactValid(r.Contact, true)) << r.Contact.toStdString();
        recipients << r;
    }
    TFrameSendMailingV2* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    panel->ConfigFrame(1);
    panel->ResetEntityContactList(false);
    panel->AddEntityContactsToList(recipients);
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    auto* balance = Child<QPushButton>(panel, "lblBalanceAvailable");
    EXPECT_EQ(balance->text(), QStringLiteral("Créditos: 40"));
    Child<QPlainTextEdit>(panel, "memMessage")->setPlainText(QStringLiteral("Ola {{Entity.FirstName}}, o {{Club.Name}} espera por si!"));
    auto* cost = Child<QLabel>(panel, "lblSendCost");
    ASSERT_TRUE(FrameworkTest::WaitUntil([cost] { return !cost->text().isEmpty(); }));
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    // The message fits one segment, so three recipients cost 3 credits and leave 40 - 3 = 37.
    EXPECT_EQ(cost->text(), QStringLiteral("Custo do envio: 3 créditos  ·  Saldo após o envio: 37 créditos"));
    const qint64 before = Count(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"Sms\""));
    // Messages already waiting would go out in the same pass and be charged as well. The exact
    // count of 3 deliveries and the final balance of 37 hold only without them.
    CancelWaitingSms();
    Child<QPushButton>(panel, "btnSend")->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"Sms\" WHERE \"Id\" > ?"), {before}), 3);
    // No sender pass has run yet, so the panel already shows the balance less the cost of what was
    // just scheduled.
    EXPECT_EQ(balance->text(), QStringLiteral("Créditos: 37"));

    EXPECT_EQ(SendDueSms(thread.SendUrl()).Delivered, 3);
    const QString club = Scalar(QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = ?"), {TSysVarSettingsVantor::GetInstance().ClubId()}).toString();
    QStringList texts, expected;
    // Deliveries carry the id of their Sms row, so the id noted before the send picks out the
    // three from this test.
    for (const TSmsDelivery& d : gateway.Deliveries())
        if (d.Id > before) texts << d.Text;
    for (qint64 id : members) {
        const QString name = Scalar(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {id}).toString();
        // The expected first name is the first word of the stored name: "Ana Maria Silva" would
        // give "Ana". Empty parts are skipped, so leading or double spaces do not yield an empty
        // name.
        expected << QStringLiteral("Ola %1, o %2 espera por si!").arg(name.section(u' ', 0, 0, QString::SectionSkipEmpty), club);
    }
    // The order of delivery need not be the order of the members, so both lists are sorted before
    // they are compared.
    texts.sort();
    expected.sort();
    EXPECT_EQ(texts, expected);
    // A missing account would read as -1, which cannot be mistaken for the expected balance.
    EXPECT_EQ(gateway.Balance(kSmsUser).value_or(-1), 37) << "the balance the panel showed after the send";
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"Mailing\" WHERE \"Id\" > ? AND \"MailingStatusId\" = ?"), {before, int(TMailingSt::msSent)}), 3)
        << "Enviado";

    // Above the balance: refused on the panel, nothing scheduled.
    TSmsStandIn poor;
    // The cost is again 3 x 1 = 3 credits and the balance is exactly 3. A send needs more than it
    // costs, so this is the highest whole balance that is still refused.
    ASSERT_TRUE(poor.AddAccount(kSmsUser, kSmsPassword, 3));
    TSmsStandInThread poorThread(poor);
    ASSERT_TRUE(poorThread.Start());
    const TestSupport::TDeploymentScope poorDeployment({{"SmsGatewayUrl", poorThread.BaseUrl().toUtf8()}});
    panel->ConfigFrame(1);
    panel->ResetEntityContactList(false);
    panel->AddEntityContactsToList(recipients);
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(balance->text(), QStringLiteral("Créditos: 3"));
    Child<QPlainTextEdit>(panel, "memMessage")->setPlainText(QStringLiteral("Ola"));
    const qint64 last = Count(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"Sms\""));
    Child<QPushButton>(panel, "btnSend")->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(FrameworkTest::PopupText(*panel, TfrFrame::TBasePopup::Info), SendVM::NoCreditsText());
    EXPECT_EQ(Count(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"Sms\"")), last);
    EXPECT_EQ(balance->text(), QStringLiteral("Créditos: 3"));
    // The refusal must leave the account untouched as well, not only the tables.
    EXPECT_EQ(poor.Balance(kSmsUser).value_or(-1), 3);
}

TEST_F(SendMailingV2, ExportWaitsForAListOrANewOne) {
    TFrameSendMailingV2* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    panel->ConfigFrame(6);
    // The list is reset with the consent check on this time, so the recipient added next needs
    // consent to be offered.
    panel->ResetEntityContactList(true);
    panel->AddEntityContactToList(Recipient(1, QStringLiteral("S1"), QStringLiteral("ana@exemplo.pt"), true, false));
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    auto* send = Child<QPushButton>(panel, "btnSend");
    EXPECT_EQ(send->text(), QStringLiteral("Enviar contactos"));
    // The recipient and the balance are not in question for an export; the button stays off
    // because no list has been chosen.
    EXPECT_FALSE(send->isEnabled());
    emit Child<QLabel>(panel, "lblExportInfo")->linkActivated(QStringLiteral("newlist"));
    // Confirming with the name still empty brings a notice, and the new list is not accepted until
    // a name is given.
    Child<QPushButton>(panel, "btnConfirmNewList")->click();
    EXPECT_EQ(FrameworkTest::PopupText(*panel, TfrFrame::TBasePopup::Info), QStringLiteral("Preencha a designação."));
    panel->AutoHideDialog();
    Child<QLineEdit>(panel, "edtNewList")->setText(QStringLiteral("Nova campanha"));
    Child<QPushButton>(panel, "btnConfirmNewList")->click();
    // Id 0 means a new list, so the button cannot go by the id alone: it is on here although the
    // id is still 0.
    EXPECT_EQ(panel->ViewModel()->BrevoListId(), 0);
    EXPECT_TRUE(send->isEnabled());
    send->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    // One click must lead to exactly one import request, or the contacts would be sent twice.
    ASSERT_EQ(Brevo.RequestsTo("POST", "/v3/contacts/import").size(), 1);
    EXPECT_TRUE(panel->IsPopupOpen(TfrFrame::TBasePopup::OpenLink)) << "the success links to the service";
}

}  // namespace
