// The automation screens: the lists' order, texts and menu rules, the
// action rows and the wizard's rules headless; the lists, the wizard and the
// first-version editor as the program's factory makes them, against the
// stand-in; and the stand-in running what the wizard saved on its clock.

#include "MessagingTestSupport.h"

#include "Frame.MyDialog.h"

#include "DB.Client.Cron.h"
#include "DB.Client.TeSms.h"
#include "DB.Client.TriggerX.h"
#include "DB.Schema.h"
#include "FakeDeliveryServer.h"
#include "Frame.Cron.CRUD.h"
#include "Frame.Cron.Search.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Grid.View.h"
#include "MailingDecor.h"
#include "Messaging.PlaceholderMenu.h"
#include "Server.Automation.h"
#include "Server.Messaging.h"
#include "Server.Service.h"
#include "Ui.Widgets.h"
#include "ViewModel.Cron.CRUD.h"
#include "ViewModel.Cron.Search.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

namespace {

using namespace MessagingTest;

// ---------------------------------------------------------------- headless rules

TEST(AutomationRules, ListsSortByTheirOwnRules) {
    // The last number of each item acts as its count of actions: beta has 2, Alfa none, alfa 1.
    // The two spellings of alfa show how each order treats case and stopped items.
    const QList<TCronListItem> items{{1, QStringLiteral("beta"), {}, 0, 1, 2}, {2, QStringLiteral("Alfa"), {}, 0, 1, 0},
                                     {3, QStringLiteral("alfa"), {}, 0, 1, 1}};
    QList<TCronListItem> first = items, second = items;
    CronList::SortFirstVersion(first);
    CronList::SortSecondVersion(second);
    auto titles = [](const QList<TCronListItem>& aList) {
        QStringList out;
        for (const auto& i : aList) out << i.Title;
        return out.join(u',');
    };
    // The first version puts items with actions ahead of those without, then goes by title, so
    // "Alfa" with 0 actions comes last, even after "beta".
    EXPECT_EQ(titles(first), QStringLiteral("alfa,beta,Alfa"));
    // The second version goes by folded title first. Both alfas then tie, and the one with an
    // action leads although it came later in the input, so a stable sort on the title alone would
    // fail here.
    EXPECT_EQ(titles(second), QStringLiteral("alfa,Alfa,beta"));
    // Only A to Z fold: "É" stays after every ASCII letter.
    EXPECT_EQ(CronList::SortKey(QStringLiteral("Évora ABC")), QStringLiteral("Évora abc"));
}

TEST(AutomationRules, StatusTextsAndTheSupportPrefix) {
    // The action count alone decides between "Ativo" and "Inativo": 0 actions with Enabled 1 is
    // still "Inativo". For the support login the Enabled number goes in front, so 1 action with
    // Enabled 3 reads "3 Ativo".
    const struct {
        int Actions, Enabled;
        bool Support;
        const char* Text;
    } cases[] = {{0, 1, false, "Inativo"}, {2, 1, false, "Ativo"}, {1, 3, true, "3 Ativo"}, {0, 0, true, "0 Inativo"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CronList::StatusText(c.Actions, c.Enabled, c.Support), QString::fromUtf8(c.Text));
        EXPECT_TRUE(CronList::StatusTag(c.Actions, c.Enabled, c.Support).contains(QString::fromUtf8(c.Text)));
    }
    EXPECT_EQ(CronList::IdLink(7, QStringLiteral("#123456")), QStringLiteral("<a href=\"7\"><font color=\"#123456\">AUT7</font></a>"));
}

TEST(AutomationRules, AnchorsAreSixtyFourBitNumbersOrNothing) {
    qint64 id = 0;
    // This number is 2 to the power of 53 plus 1, the first whole number a double can't hold.
    // Parsed by way of a double it would come back ending in 992, and the link would open another
    // record.
    EXPECT_TRUE(CronList::AnchorId(QStringLiteral("9007199254740993"), &id));
    EXPECT_EQ(id, Q_INT64_C(9007199254740993));
    // Words such as "delete" are links too, so a false result is how a caller tells a command from
    // a record id. Empty text is no id either.
    EXPECT_FALSE(CronList::AnchorId(QStringLiteral("delete"), &id));
    EXPECT_FALSE(CronAct::AnchorId(QStringLiteral("javascript:x"), &id));
    EXPECT_FALSE(CronAct::AnchorId(QString(), &id));
}

TEST(AutomationRules, ActionRowTextsPerKindAndRecipient) {
    // The kind is read from the object's own class, not from a field, so each template class needs
    // its case. A plain TTemplat matches none of them and gives "..." for both texts.
    TTeSms sms;
    sms.SetTitle(QStringLiteral("Aviso"));
    TTePush push;
    push.SetTitle(QStringLiteral("Nova aula"));
    TTeNotif notif;
    notif.SetTitle(QStringLiteral("Plano"));
    TTeEmail mail;
    mail.SetTitle(QStringLiteral("Boas-vindas"));
    TTeTaskX untitled;  // no description: reads as empty
    TTemplat bare;
    const struct {
        const TTemplat* Templat;
        const char* Type;
        // Push and notification differ in the type text, but their model text has the same
        // "(Notificação)" prefix.
        const char* Model;
    } kinds[] = {{&sms, "SMS", "(SMS) Aviso"},           {&push, "Push", "(Notificação) Nova aula"},
                 {&notif, "Notificação", "(Notificação) Plano"}, {&mail, "Email", "(Email) Boas-vindas"},
                 {&untitled, "Tarefa", "(Tarefa) "},      {&bare, "...", "..."}};
    for (const auto& k : kinds) {
        EXPECT_EQ(CronAct::TemplatTypeDesc(k.Templat), QString::fromUtf8(k.Type));
        EXPECT_EQ(CronAct::TemplateDescription(k.Templat), QString::fromUtf8(k.Model));
    }
    // Kinds 1 and 3 go to the client whatever the staff number. Only kind 4, the task, looks at
    // it: 3 gives "Professor" and 1 "Comercial". With staff 0 the wizard says that no staff is
    // assigned, while the first version still says "Cliente".
    const struct {
        int Kind, Staff;
        bool Wizard;
        const char* Text;
    } recipients[] = {{1, 0, true, "Cliente"},        {3, 0, true, "Cliente"},       {4, 0, true, "Sem staff atribuido"},
                      {4, 0, false, "Cliente"},       {4, 3, true, "Professor"},     {4, 1, false, "Comercial"},
                      {4, 2, true, "Nutricionista"},  {4, 4, true, "Manager"}};
    for (const auto& r : recipients)
        EXPECT_EQ(CronAct::TemplatTypeStaffDesc(r.Kind, r.Staff, r.Wizard), QString::fromUtf8(r.Text)) << r.Kind << " " << r.Staff;
    EXPECT_EQ(CronAct::CronActionIdDesc(1), QStringLiteral("Enviar uma SMS (para o cliente)"));
    EXPECT_EQ(CronAct::CronActionIdDesc(2), QStringLiteral("Enviar email"));
    EXPECT_EQ(CronAct::CronActionIdDesc(4), QStringLiteral("Criar uma tarefa (para o colaborador)"));
    // The text is set between bold tags with a space on both sides, and those spaces are part of
    // the expected sentence.
    EXPECT_EQ(CronAct::DescriptionFormated(QStringLiteral("às 9h")),
              QStringLiteral("Este automatismo será executado<b> às 9h </b> e serão executadas as seguintes ações:"));
    EXPECT_EQ(CronAct::EnabledDesc(2), QStringLiteral("Gatilho de dados"));
}

TEST(AutomationRules, WizardMissingContentDeadlinesAndTheSmsFilter) {
    TViewModelCronCRUDV2 vm;
    // The kind is checked before the texts, so two filled texts don't help while no kind is
    // chosen.
    EXPECT_EQ(vm.CheckContent(QStringLiteral("x"), QStringLiteral("x")), TViewModelCronCRUDV2::NoKind);
    const TEnumForBinding sms(1, QStringLiteral("SMS"), QStringLiteral("1"), QStringLiteral("TCronAction"));
    const TEnumForBinding notify(3, QStringLiteral("Notificação"), QStringLiteral("3"), QStringLiteral("TCronAction"));
    const TEnumForBinding task(4, QStringLiteral("Tarefa"), QStringLiteral("4"), QStringLiteral("TCronAction"));
    vm.SetCronAction(&sms);
    // The first argument is the SMS text and the second the notification text. Spaces and line
    // breaks alone count as empty.
    EXPECT_EQ(vm.CheckContent(QStringLiteral("  \n "), QString()), QStringLiteral("Preencha o texto da SMS."));
    EXPECT_EQ(vm.CheckContent(QStringLiteral("Ola"), QString()), QString());
    vm.SetCronAction(&notify);
    // Each kind looks at its own text: "Ola" in the SMS text doesn't satisfy a notification whose
    // own text is blank.
    EXPECT_EQ(vm.CheckContent(QStringLiteral("Ola"), QStringLiteral(" ")), QStringLiteral("Preencha o texto da notificação."));
    vm.SetCronAction(&task);
    // A task uses neither text, so both may be empty. What it needs is a category.
    EXPECT_EQ(vm.CheckContent(QString(), QString()), QStringLiteral("Preencha a categoria."));
    TEventTp category;
    category.SetId(12);
    category.SetTitle(QStringLiteral("Telefonema"));
    vm.SetEventTp(&category);
    EXPECT_EQ(vm.CheckContent(QString(), QString()), QString()) << "recipient and deadline may stay 0";

    // Days become hours and back; no recipient is "Sem staff atribuido".
    for (const auto& [days, hours] : {std::pair{5, 120}, std::pair{0, 0}}) {
        // The new action goes to the end of the list, so it is looked up at the last index: 0 in
        // the first round, 1 in the second. 5 days are stored as 5 x 24 = 120 hours.
        vm.NewCronAct(TCronAction::cacTask, QString(), days);
        const int last = vm.ActionCount() - 1;
        const auto* t = dynamic_cast<const TTeTaskX*>(vm.ActionAt(last)->TemplatId());
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->DeadLineTime(), hours);
        EXPECT_EQ(t->TypeStaffId(), 0);
        // The category chosen before the loop is still held in the second round: adding an action
        // doesn't clear it.
        EXPECT_EQ(t->EventTpId()->Id(), 12);
        TViewModelCronCRUDV2::TActionView view;
        ASSERT_TRUE(vm.ViewOf(last, &view));
        // ViewOf turns the stored hours back into days, 120 into 5, so the form shows the number
        // that was typed.
        EXPECT_EQ(view.Days, days);
        EXPECT_EQ(view.TypeStaffDesc, QStringLiteral("Sem staff atribuido"));
        EXPECT_EQ(vm.Rows()->DisplayText(last, 2), QStringLiteral("Sem staff atribuido"));
        EXPECT_EQ(vm.Rows()->DisplayText(last, 1), QStringLiteral("Criar uma tarefa (para o colaborador)"));
    }
    TViewModelCronCRUDV2::TActionView none;
    // The index equal to the count is one past the last action, the nearest wrong value. ViewOf
    // answers false for it.
    EXPECT_FALSE(vm.ViewOf(vm.ActionCount(), &none)) << "beyond the list nothing is shown";
    // The SMS filter swaps accented letters for their plain ones and keeps the length: three
    // letters in, three out.
    EXPECT_EQ(TViewModelCronCRUDV2::FilterSms(QStringLiteral("ção")), QStringLiteral("cao"));
}

TEST(AutomationRules, FirstVersionChoicesAndTheReferenceItSends) {
    TViewModelCronCRUD vm;
    // Starts an empty action. Confirming it now must give the message and add nothing, as neither
    // kind nor template is chosen.
    vm.NewCronAct();
    EXPECT_EQ(vm.ConfirmAddNewCronAct(), QStringLiteral("Preencha os campo para continuar."));
    const TEnumForBinding sms(1, QStringLiteral("SMS"), QStringLiteral("1"), QStringLiteral("TCronAction"));
    vm.SetCronAction(&sms);
    EXPECT_EQ(vm.TemplatClassName(), QStringLiteral("TTeSms"));
    TTeSms chosen;
    chosen.SetId(41);
    chosen.SetTitle(QStringLiteral("Aviso"));
    chosen.SetTypeStaffId(0);
    vm.SetTemplat(&chosen);
    // A kind chosen again clears the template.
    vm.SetCronAction(&sms);
    EXPECT_EQ(vm.ConfirmAddNewCronAct(), QStringLiteral("Preencha os campo para continuar."));
    vm.SetTemplat(&chosen);
    // Empty text means success. The same call has then put the action in the list, which is why
    // the count is 1 next.
    EXPECT_EQ(vm.ConfirmAddNewCronAct(), QString());
    ASSERT_EQ(vm.ActionCount(), 1);
    // The action holds a template object of the chosen kind with the id of the stored one. That id
    // makes it a reference to the template, not a new one.
    const auto* sent = dynamic_cast<const TTeSms*>(vm.ActionAt(0)->TemplatId());
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->Id(), 41);
    EXPECT_EQ(sent->Title(), QStringLiteral("(SMS) Aviso"));
    // The title sent already carries "(SMS) ", and the row puts the kind in front once more, so
    // the prefix stands twice. After a reload the title comes from the server and the prefix
    // stands once.
    EXPECT_EQ(vm.Rows()->DisplayText(0, 3), QStringLiteral("(SMS) (SMS) Aviso")) << "the row shows what is held until the reload";
}

// ---------------------------------------------------------------- against the stand-in

class TAutomationOpener : public iScreenOpener {
public:
    // The requests in the order they came, for the tests to check the screen name and the
    // arguments.
    QList<TScreenRequest> Requests;
    // Notes the request and opens nothing. The null result means that a screen under test gets no
    // frame back from its opener.
    TfrFrame* OpenScreen(const TScreenRequest& aRequest) override {
        Requests << aRequest;
        return nullptr;
    }
    void OpenRecord(TDBObject*, bool) override {}
    void ShowInfo(const QString&) override {}
};

class AutomationScreens : public TMessagingFixture {
protected:
    // A new automation of its own (no other test runs it), with no actions.
    static qint64 NewCron(TTriggerXId aTrigger, const QString& aTitle, const QString& aPlan = QStringLiteral("0 0 9 * * * *")) {
        // The next free id. COALESCE makes it 1 when the table is empty, where MAX alone would
        // give null.
        const qint64 id = Count(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) + 1 FROM \"Cron\""));
        // EditableByUser is 1 because the second list shows only such automations. The description
        // is fixed at 09:00 and doesn't follow aPlan, so another plan would be shown with the
        // wrong hour.
        Scalar(QStringLiteral("INSERT INTO main.\"Cron\" (\"Id\", \"TriggerXId\", \"Title\", \"Description\", \"EventPlan\", \"EditableByUser\", "
                              "\"Enabled\", \"NrOfDays\", \"Recversion\") VALUES (?, ?, ?, 'às 09:00', ?, 1, 1, 0, 0)"),
               {id, int(aTrigger), aTitle, aPlan});
        return id;
    }
    // Counts in the database, not on the screen. An automation with 0 actions is a stopped one.
    static qint64 Actions(qint64 aCron) { return Count(QStringLiteral("SELECT COUNT(*) FROM \"CronAct\" WHERE \"CronId\" = ?"), {aCron}); }
    // Opens the wizard the way a host does: the id travels in the arguments and the credits
    // callback in the host. The result may be null, so callers assert it before use.
    TFrameCronCRUDV2* OpenWizard(qint64 aCron, std::function<void(int)> aCredits = {}) {
        TScreenHost host;
        host.CreditsShortcut = std::move(aCredits);
        TScreenArgs args;
        args.Set(QStringLiteral("CronId"), aCron);
        return OpenScreen<TFrameCronCRUDV2>("TFrameCronCRUDV2", host, args, QSize(1200, 760));
    }
    // Stands in for the picker: it hands the chosen entry straight to the frame. The entry lives
    // only until this returns, so its address is good for the call alone.
    static void Choose(iSearchObject& aFrame, int aId, const char* aText, const char* aEnum) {
        const TEnumForBinding entry(aId, QString::fromUtf8(aText), QString::number(aId), QString::fromLatin1(aEnum));
        TSearchedObject o;
        o.Entry = &entry;
        aFrame.SearchObject(o);
    }
    // Adds one SMS through the wizard, which must be open with no action being edited. The text is
    // typed after the wait, when the tasks started by the next button are done. A failed ASSERT
    // leaves only this helper, not the calling test, and the save itself isn't checked. Callers
    // therefore count the actions themselves, and one of them uses this for an add that must be
    // refused.
    static void AddSms(TFrameCronCRUDV2& aWizard, const QString& aText) {
        aWizard.btnAdd->click();
        Choose(aWizard, 1, "SMS", "TCronAction");
        aWizard.btnNext->click();
        ASSERT_TRUE(FrameworkTest::WaitForTasks());
        aWizard.mmSmsMessage->setPlainText(aText);
        aWizard.btnSave->click();
        ASSERT_TRUE(FrameworkTest::WaitForTasks());
    }
};

TEST_F(AutomationScreens, SecondListMenuRulesAndStopOfOwnAutomation) {
    const qint64 running = NewCron(TTriggerXId::tiBirthday, QStringLiteral("AAA parar"));
    const qint64 stopped = NewCron(TTriggerXId::tiBirthday, QStringLiteral("AAA parado"));
    {
        // One saved action is what makes this automation a running one. The other keeps none and
        // so counts as stopped.
        TFrameCronCRUDV2* w = OpenWizard(running);
        ASSERT_NE(w, nullptr);
        AddSms(*w, QStringLiteral("Ola"));
        ASSERT_EQ(Actions(running), 1);
    }
    TAutomationOpener opener;
    TScreenHost host;
    host.Opener = &opener;
    auto* list = OpenScreen<TFrameCronSearchV2>("TFrameCronSearchV2", host, TScreenArgs(), QSize(1200, 700));
    ASSERT_NE(list, nullptr);
    QAbstractItemModelTester tester(list->ViewModel()->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(list->lblTitle->text(), QStringLiteral("Lista de Automatismos"));
    EXPECT_FALSE(list->chkEditableByUser->isVisible()) << "only the support login chooses";
    EXPECT_EQ(list->ViewModel()->Rows()->RowCount(), Count(QStringLiteral("SELECT COUNT(*) FROM \"Cron\" WHERE \"EditableByUser\" = 1")));
    EXPECT_EQ(list->btnOptions->text(), QStringLiteral("(0) Selecionados"));
    EXPECT_FALSE(list->btnOptions->isEnabled());
    // Finds the row by id and reads the rows afresh on each call, because a reload may move them.
    // It gives -1 when the automation isn't listed.
    auto rowOf = [&](qint64 aId) {
        const auto& rows = list->ViewModel()->Rows()->Rows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Id == aId) return int(i);
        return -1;
    };
    const int r1 = rowOf(running), r2 = rowOf(stopped);
    ASSERT_GE(r1, 0);
    ASSERT_GE(r2, 0);
    // The titles are equal up to "AAA para", then "d" sorts before "r".
    EXPECT_LT(r2, r1) << "by title: 'AAA parado' before 'AAA parar'";
    // Ticks through the model's check state, the same way as the grid's check box, so the button's
    // count follows.
    auto tick = [&](int aRow, bool aOn) {
        list->ViewModel()->Rows()->setData(list->ViewModel()->Rows()->index(aRow, 0), aOn ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    };
    tick(r1, true);
    tick(r2, true);
    EXPECT_EQ(list->btnOptions->text(), QStringLiteral("(2) Selecionados"));
    // With two rows ticked both commands only explain themselves. The opener must still have no
    // request afterwards.
    list->lbiStart->trigger();
    EXPECT_EQ(FrameworkTest::PopupText(*list, TfrFrame::TBasePopup::Info), TViewModelCronSearchV2::StartOneOnly);
    list->lbiStop->trigger();
    EXPECT_EQ(FrameworkTest::PopupText(*list, TfrFrame::TBasePopup::Info), TViewModelCronSearchV2::StopOneOnly);
    EXPECT_TRUE(opener.Requests.isEmpty());
    tick(r1, false);
    // Now only the stopped automation is ticked. The count covers the actions of all automations,
    // so removing one from any of them would show.
    const qint64 actionsBefore = Count(QStringLiteral("SELECT COUNT(*) FROM \"CronAct\""));
    list->lbiStop->trigger();
    EXPECT_EQ(FrameworkTest::PopupText(*list, TfrFrame::TBasePopup::Info), TViewModelCronSearchV2::AlreadyStopped);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"CronAct\"")), actionsBefore) << "nothing sent";
    // "Iniciar/Adicionar ação" opens the wizard for the ticked one.
    list->lbiStart->trigger();
    // Exactly one request also proves that the refused start with two ticked rows opened nothing.
    ASSERT_EQ(opener.Requests.size(), 1);
    EXPECT_EQ(opener.Requests.first().Screen, QStringLiteral("TFrameCronCRUDV2"));
    EXPECT_EQ(opener.Requests.first().Args.Value(QStringLiteral("CronId")).toLongLong(), stopped);
    // The stop of the running one: the question, then "Inativo" after the reload.
    tick(r2, false);
    tick(r1, true);
    list->lbiStop->trigger();
    // Stopping removes the actions, so it waits for an answer. Nothing is sent until the first
    // button is clicked.
    ASSERT_NE(list->Question(), nullptr);
    EXPECT_EQ(list->Question()->lblTitle->text(), TViewModelCronSearchV2::StopTitle);
    list->Question()->btn1->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(Actions(running), 0);
    EXPECT_EQ(FrameworkTest::PopupText(*list, TfrFrame::TBasePopup::Info), TViewModelCronSearchV2::Stopped);
    // The row is looked up again because the stop reloaded the list and r1 may no longer be its
    // place.
    const int after = rowOf(running);
    ASSERT_GE(after, 0);
    EXPECT_EQ(list->ViewModel()->Rows()->Rows()[size_t(after)].CronActCount, 0);
    EXPECT_TRUE(list->ViewModel()->Rows()->DisplayText(after, 5).contains(QStringLiteral("Inativo")));
    // A link that is a number opens; the list's link column.
    list->grdData->ClickLink(after, TCronRowsModel::LinkField);
    ASSERT_EQ(opener.Requests.size(), 2);
    EXPECT_EQ(opener.Requests.last().Args.Value(QStringLiteral("CronId")).toLongLong(), running);
}

TEST_F(AutomationScreens, WizardAddsAnSmsThatTheClockRunsAndTheSenderDelivers) {
    // Takes the SMS in place of a real delivery service. The sender is pointed at its address
    // further down.
    FakeDeliveryServer delivery;
    ASSERT_TRUE(delivery.Start());
    const qint64 cron = NewCron(TTriggerXId::tiBirthday, QStringLiteral("Parabéns (teste)"));
    int credits = 0;
    // The callback writes to the local variable, which starts at 0. The click on the credits must
    // set it to 1, the kind of the SMS.
    TFrameCronCRUDV2* w = OpenWizard(cron, [&credits](int aKind) { credits = aKind; });
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblTitle->text(), QStringLiteral("Parabéns (teste)"));
    EXPECT_FALSE(w->grdCronActList->isEnabled()) << "no actions: an empty, disabled grid";
    EXPECT_TRUE(w->lblDescription->text().startsWith(QStringLiteral("Este automatismo será executado<b> ")));

    w->btnAdd->click();
    EXPECT_TRUE(w->gplCronActEdit->isVisible());
    EXPECT_EQ(w->Page(), 1);
    // Saving is off on the first page, and the next button stays there until a kind is chosen.
    EXPECT_FALSE(w->btnSave->isEnabled());
    w->btnNext->click();
    EXPECT_EQ(FrameworkTest::PopupText(*w, TfrFrame::TBasePopup::Info), QStringLiteral("Escolha o tipo de ação."));
    EXPECT_EQ(w->Page(), 1);
    Choose(*w, 1, "SMS", "TCronAction");
    w->btnNext->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(w->Page(), 2);
    EXPECT_EQ(w->lblHeaderCronAct->text(), QStringLiteral("Modelo SMS"));
    // Only the start of the text is checked, so the test doesn't depend on how the balance is
    // written.
    EXPECT_TRUE(w->rcCreditValueSMS->text().startsWith(QStringLiteral("Créditos: "))) << w->rcCreditValueSMS->text().toStdString();
    w->rcCreditValueSMS->click();
    EXPECT_EQ(credits, 1);
    // Spaces alone are refused before anything is sent, so the database still has no action.
    w->mmSmsMessage->setPlainText(QStringLiteral("   "));
    w->btnSave->click();
    EXPECT_EQ(FrameworkTest::PopupText(*w, TfrFrame::TBasePopup::Info), QStringLiteral("Preencha o texto da SMS."));
    EXPECT_EQ(Actions(cron), 0);
    // Typed text keeps to the SMS set; a placeholder goes in at the caret.
    w->mmSmsMessage->clear();
    w->mmSmsMessage->setFocus();
    // Inserted at the caret as typing would do. The filter works on the change itself, so the
    // editor already holds the plain letters on the next check.
    w->mmSmsMessage->insertPlainText(QStringLiteral("Parabens, celebração "));
    EXPECT_EQ(w->mmSmsMessage->toPlainText(), QStringLiteral("Parabens, celebracao "));
    w->btnPlaceHoldersAdd->click();
    ASSERT_NE(w->PlaceholderMenu()->ItemAction(QStringLiteral("Primeiro nome")), nullptr);
    // The placeholder is stored as it stands. It becomes the member's name only when the server
    // makes the SMS.
    w->PlaceholderMenu()->ItemAction(QStringLiteral("Primeiro nome"))->trigger();
    EXPECT_EQ(w->mmSmsMessage->toPlainText(), QStringLiteral("Parabens, celebracao {{Entity.FirstName}}"));
    w->btnCostInfo->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_TRUE(w->CostPopup()->IsOpen());
    w->CostPopup()->Close();
    w->btnSave->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_FALSE(w->gplCronActEdit->isVisible());
    ASSERT_EQ(Actions(cron), 1);
    ASSERT_EQ(w->ViewModel()->ActionCount(), 1);
    EXPECT_EQ(w->ViewModel()->Rows()->DisplayText(0, 0), QStringLiteral("SMS"));
    EXPECT_EQ(w->ViewModel()->Rows()->DisplayText(0, 2), QStringLiteral("Cliente"));

    // 09:00 of the member's birthday (the seed's day): one pass makes the SMS, the next delivers it.
    const qint64 member = MemberId("AUT001");
    // Ten seconds past the planned 09:00, so the planned moment has just gone by when the pass
    // runs.
    const TDateTime nine = TDateTime::EncodeDateTime(2026, 1, 5, 9, 0, 10);
    // The newest SMS to this member with the finished text. Searching for "Alice" also proves that
    // the placeholder was filled in. With no match MAX is null and reads as 0, so an id above the
    // earlier one means a new SMS.
    auto smsOf = [&] {
        return Count(QStringLiteral("SELECT MAX(s.\"Id\") FROM \"Sms\" s JOIN \"Mailing\" m ON m.\"Id\" = s.\"Id\" WHERE m.\"EntityId\" = ? AND s.\"SmsMessage2\" = ?"),
                     {member, QStringLiteral("Parabens, celebracao Alice")});
    };
    const qint64 before = smsOf();
    TAutomationPass made;
    RunOnServer([&](TVantorService& s) {
        // The server's clock is moved for this pass only. Setting it back to null matters, as the
        // later steps would otherwise run at the moved time.
        s.Store().SetClock([nine] { return nine; });
        made = TAutomationRunner::RunPass(s.Store(), s.Options());
        s.Store().SetClock(nullptr);
    });
    // At least 1, not exactly 1: the pass runs all automations that are due, and others may make
    // an SMS too. The lookup below finds the one that matters.
    EXPECT_GE(made.Sms, 1);
    const qint64 sms = smsOf();
    ASSERT_GT(sms, before);
    EXPECT_EQ(TMailingDecor::GetMailingStatus(int(Count(QStringLiteral("SELECT \"MailingStatusId\" FROM \"Mailing\" WHERE \"Id\" = ?"), {sms}))),
              QStringLiteral("Aguarda envio"));
    RunOnServer([&](TVantorService& s) {
        // The options are copied and only the copy points at the fake delivery, so the server's
        // own options stay as they were.
        TServerOptions o = s.Options();
        o.SmsDelivery = delivery.Url();
        // One sender interval after the SMS was made, the time at which the next pass would come.
        const TDateTime next = nine.AddSeconds(TMessageSender::PassSeconds);
        s.Store().SetClock([next] { return next; });
        TMessageSender::RunPass(s.Store(), o);
        // A second automation pass in the same minute adds nothing.
        made = TAutomationRunner::RunPass(s.Store(), s.Options());
        s.Store().SetClock(nullptr);
    });
    EXPECT_EQ(TMailingDecor::GetMailingStatus(int(Count(QStringLiteral("SELECT \"MailingStatusId\" FROM \"Mailing\" WHERE \"Id\" = ?"), {sms}))),
              QStringLiteral("Enviado"));
    // The same id as before: the second automation pass made no newer SMS with this text for the
    // member.
    EXPECT_EQ(smsOf(), sms);

    // The action read only: the edit picture.
    w->grdCronActList->ClickLink(0, TCronActRowsModel::EditField);
    EXPECT_TRUE(w->gplCronActEdit->isVisible());
    EXPECT_FALSE(w->lytFooter->isVisible());
    EXPECT_FALSE(w->tbcCronAct->isEnabled());
    EXPECT_EQ(w->mmSmsMessage->toPlainText(), QStringLiteral("Parabens, celebracao {{Entity.FirstName}}"));
    EXPECT_EQ(w->lblSMSEditNote->text(), TViewModelCronCRUDV2::ReadOnlyNote);
    w->btnCronActCancel->click();
    EXPECT_FALSE(w->gplCronActEdit->isVisible());
}

TEST_F(AutomationScreens, AFailedCostCheckOpensThePopupSayingSo) {
    const qint64 cron = NewCron(TTriggerXId::tiBirthday, QStringLiteral("Custo (teste)"));
    TFrameCronCRUDV2* w = OpenWizard(cron);
    ASSERT_NE(w, nullptr);
    w->btnAdd->click();
    Choose(*w, 1, "SMS", "TCronAction");
    // "Seguinte" changes the page at once, without a job.
    w->btnNext->click();
    EXPECT_EQ(w->Page(), 2);
    // The tasks started by the next button must end first, so that the fault set below meets the
    // cost check and nothing else.
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    w->mmSmsMessage->setPlainText(QStringLiteral("Ola"));
    // The answer has status 200 and the fault is in its body, so the failure has to be read from
    // the content, not from the HTTP status.
    Gateway.SetRawAnswer(QStringLiteral("SmsCharCounter"), 200, FakeUsenditServer::Fault(QStringLiteral("indisponivel")));
    w->btnCostInfo->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    // Cleared only after the wait. Earlier, the check still running could get a normal answer.
    Gateway.ClearRawAnswers();
    EXPECT_TRUE(w->CostPopup()->IsOpen());
    // The popup opens in spite of the failure and shows the message where the number of characters
    // would be.
    EXPECT_EQ(w->lblCharsValue->text(), QStringLiteral("Serviço indisponível"));
    w->btnBack->click();
    EXPECT_EQ(w->Page(), 1);
    EXPECT_EQ(w->mmSmsMessage->toPlainText(), QStringLiteral("Ola")) << "what was typed stays until the next Seguinte";
}

TEST_F(AutomationScreens, WizardTaskForTheTrainerAndARefusedAddLeavesNothing) {
    const qint64 cron = NewCron(TTriggerXId::tiAbsent14Days, QStringLiteral("Ausentes (teste)"));
    TFrameCronCRUDV2* w = OpenWizard(cron);
    ASSERT_NE(w, nullptr);
    w->btnAdd->click();
    Choose(*w, 4, "Tarefa", "TCronAction");
    w->btnNext->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(w->lblHeaderCronAct->text(), QStringLiteral("Modelo Tarefa"));
    // With no category the save stops at the message. The recipient and the deadline are still
    // unset here too, but neither is asked for.
    w->btnSave->click();
    EXPECT_EQ(FrameworkTest::PopupText(*w, TfrFrame::TBasePopup::Info), QStringLiteral("Preencha a categoria."));
    TEventTp category;
    // Any real category will do, so the lowest id above 0 is taken from the database. A made-up id
    // might not exist there.
    category.SetId(Count(QStringLiteral("SELECT MIN(\"Id\") FROM \"EventTp\" WHERE \"Id\" > 0")));
    category.SetTitle(QStringLiteral("Categoria"));
    TSearchedObject picked;
    // A category is a record, so it goes in Object, while choices from fixed lists go in Entry.
    // The frame tells them apart by this.
    picked.Object = &category;
    w->SearchObject(picked);
    Choose(*w, 3, "Professor", "TTypeStaff");
    w->nmbDeadLineTime->setValue(5);
    w->btnSave->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    ASSERT_EQ(Actions(cron), 1);
    // The 5 days typed are stored as 120 hours, and the edit form opened below turns them back
    // into 5.
    EXPECT_EQ(Count(QStringLiteral("SELECT t.\"DeadLineTime\" FROM \"TeTaskX\" t JOIN \"CronAct\" a ON a.\"TemplatId\" = t.\"Id\" WHERE a.\"CronId\" = ?"), {cron}), 120);
    EXPECT_EQ(w->ViewModel()->Rows()->DisplayText(0, 2), QStringLiteral("Professor"));
    w->grdCronActList->ClickLink(0, TCronActRowsModel::EditField);
    EXPECT_EQ(w->nmbDeadLineTime->value(), 5);

    // An absence makes the trainer's task.
    const qint64 member = MemberId("AUT002");
    const qint64 trainer = Count(QStringLiteral("SELECT \"TrainerId\" FROM \"Member\" WHERE \"Id\" = ?"), {member});
    // The tasks for this pair of member and trainer are counted before the run, so those already
    // there don't matter and exactly one more is expected.
    const qint64 tasks = Count(QStringLiteral("SELECT COUNT(*) FROM \"TaskX\" WHERE \"EntityIdRB\" = ? AND \"EntityIdAT\" = ?"), {member, trainer});
    // Runs this one automation for a given day without moving the server's clock, so the result
    // doesn't depend on today's date.
    EXPECT_TRUE(TDBClientTriggerX().ExecuteWithRefDate(qint32(cron), TDateTime::EncodeDateTime(2026, 1, 5)));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"TaskX\" WHERE \"EntityIdRB\" = ? AND \"EntityIdAT\" = ?"), {member, trainer}), tasks + 1);

    // A refused add (the screen permission withdrawn on the server): the screen shows what the server has.
    w->btnCronActCancel->click();
    // The permission goes while the wizard is already open, so the refusal has to come from the
    // server.
    Scalar(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '#1050;' WHERE \"UserEmail\" = 'gestor@demo.vantor'"));
    AddSms(*w, QStringLiteral("Nao vai"));
    // Given back before the checks. A failed ASSERT in AddSms returns here as well, so the user
    // doesn't stay without the permission.
    Scalar(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '' WHERE \"UserEmail\" = 'gestor@demo.vantor'"));
    EXPECT_TRUE(FrameworkTest::PopupText(*w, TfrFrame::TBasePopup::Error).size() > 0);
    EXPECT_EQ(Actions(cron), 1);
    // One action is left, the trainer's task. The list must match the server's count and not keep
    // the refused SMS.
    EXPECT_EQ(w->ViewModel()->ActionCount(), 1) << "the unsaved action is not left on the screen";
}

TEST_F(AutomationScreens, FirstVersionAddsAStoredTemplateThatStaysUnchanged) {
    const qint64 cron = NewCron(TTriggerXId::tiBirthday, QStringLiteral("Primeira versão (teste)"));
    // Takes a template that isn't marked as used by a trigger. With none in the table MIN is null
    // and reads as 0, which the next check catches.
    const qint64 stored = Count(QStringLiteral("SELECT MIN(\"Id\") FROM \"TeSms\" WHERE \"UsedByTrigger\" = 0"));
    ASSERT_GT(stored, 0);
    // Title and text are kept from before the add. The reference sent has "(SMS) " in its title,
    // so a server that saved it would change the stored template, and the later comparison would
    // show it.
    const QString title = Scalar(QStringLiteral("SELECT \"Title\" FROM \"TeSms\" WHERE \"Id\" = ?"), {stored}).toString();
    const QString text = Scalar(QStringLiteral("SELECT \"SmsMessage\" FROM \"TeSms\" WHERE \"Id\" = ?"), {stored}).toString();
    TScreenArgs args;
    args.Set(QStringLiteral("CronId"), cron);
    auto* e = OpenScreen<TFrameCronCRUD>("TFrameCronCRUD", TScreenHost(), args, QSize(1200, 700));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->CronId(), cron);
    e->btnAdd->click();
    EXPECT_TRUE(e->gplCronActEdit->isVisible());
    e->btnCronActConfirm->click();
    EXPECT_EQ(FrameworkTest::PopupText(*e, TfrFrame::TBasePopup::Info), QStringLiteral("Preencha os campo para continuar."));
    Choose(*e, 1, "SMS", "TCronAction");
    // Choosing the SMS kind turns the stack to page 1, where an SMS template can be picked.
    EXPECT_EQ(e->lytTemplat->currentIndex(), 1);
    TDBClientTeSms client;
    TTeSms* t = client.Get(qint32(stored));
    ASSERT_NE(t, nullptr);
    TSearchedObject picked;
    picked.Object = t;
    e->SearchObject(picked);
    e->btnCronActConfirm->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    ASSERT_EQ(Actions(cron), 1);
    // The action points at the stored template's own id, so no copy was made for the automation.
    EXPECT_EQ(Count(QStringLiteral("SELECT \"TemplatId\" FROM \"CronAct\" WHERE \"CronId\" = ?"), {cron}), stored);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Title\" FROM \"TeSms\" WHERE \"Id\" = ?"), {stored}).toString(), title);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"SmsMessage\" FROM \"TeSms\" WHERE \"Id\" = ?"), {stored}).toString(), text);
    ASSERT_EQ(e->ViewModel()->ActionCount(), 1);
    // The prefix stands once here: after the reload the title is the stored one and only the row
    // adds the kind.
    EXPECT_EQ(e->ViewModel()->Rows()->DisplayText(0, 3), QStringLiteral("(SMS) ") + title) << "shown as the server has it";
    // Removing the only action stops the automation.
    e->grdCronActList->ClickLink(0, TCronActRowsModel::DeleteField);
    // The delete link only raises the question. The action goes when the first button is clicked.
    ASSERT_NE(e->Question(), nullptr);
    EXPECT_EQ(e->Question()->lblTitle->text(), QStringLiteral("Remover acão?"));
    e->Question()->btn1->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(Actions(cron), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"TeSms\" WHERE \"Id\" = ?"), {stored}), 1) << "a referenced template stays";
}

TEST_F(AutomationScreens, FirstVersionListRunningFirstAndItsLink) {
    TAutomationOpener opener;
    TScreenHost host;
    host.Opener = &opener;
    auto* list = OpenScreen<TFrameCronSearch>("TFrameCronSearch", host, TScreenArgs(), QSize(1200, 700));
    ASSERT_NE(list, nullptr);
    const auto& rows = list->ViewModel()->Rows()->Rows();
    // This list has all automations, while the second version shows only those the user may edit.
    EXPECT_EQ(qint64(rows.size()), Count(QStringLiteral("SELECT COUNT(*) FROM \"Cron\"")));
    bool seenStopped = false;
    for (const TObjCron& r : rows) {
        // Once a stopped row has been seen, no running one may follow. Action counts of 2, 1, 0, 0
        // pass, while 1, 0, 3 fail at the third row.
        if (r.CronActCount == 0) seenStopped = true;
        EXPECT_FALSE(seenStopped && r.CronActCount > 0) << "running ones first";
    }
    // The click below needs a row 0, so an empty list ends the test here.
    ASSERT_FALSE(rows.empty());
    list->grdData->ClickLink(0, TCronRowsModel::LinkField);
    ASSERT_EQ(opener.Requests.size(), 1);
    // This list leads to the first version's editor, not to the wizard.
    EXPECT_EQ(opener.Requests.first().Screen, QStringLiteral("TFrameCronCRUD"));
    EXPECT_EQ(opener.Requests.first().Reuse, TScreenReuse::None);
}

}  // namespace
