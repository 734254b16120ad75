// The message templates: the rules of the list-and-editor headless (links,
// counts, refusals, costs, the SMS filter, days and hours, the e-mail body),
// and the screens as the program opens them against the stand-in and the SMS
// gateway fake: tabs per role and first-activation loads, a new SMS template
// counted, saved and offered by the bulk-sending panel, the lost-changes and
// delete questions, an accented e-mail template, a task template in days,
// the automatic notifications' recipients, and the automation's refusal.

#include "MessagingTestSupport.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Frame.TeEmail.h"
#include "Frame.TeNotif.h"
#include "Frame.TePush.h"
#include "Frame.TeSMS.h"
#include "Frame.TeTaskX.h"
#include "Frame.Templat.h"
#include "Grid.View.h"
#include "Sys.Exceptions.h"
#include "Messaging.PlaceholderMenu.h"
#include "TeNotifDecor.h"
#include "TeTaskXDecor.h"
#include "Ui.Widgets.h"
#include "ViewModel.SendMailingV2.h"
#include "ViewModel.TeEmail.h"
#include "ViewModel.TeNotif.h"
#include "ViewModel.TePush.h"
#include "ViewModel.TeSMS.h"
#include "ViewModel.TeTaskX.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace MessagingTest;

// Types a text key by key as the keyboard does (accented letters included,
// which QTest::keyClicks cannot send).
void TypeText(QWidget* aWidget, const QString& aText) {
    // Goes one UTF-16 unit at a time, and sendEvent delivers each press before the next, so length
    // limits and filters see every letter as it arrives.
    for (const QChar ch : aText) {
        // The key code is 0, so the edit widget takes the letter from the event's text; that is
        // how "ã" gets in without having a key of its own.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(aWidget, &press);
        QApplication::sendEvent(aWidget, &release);
    }
}

// ---------------------------------------------------------------- rules

TEST(TemplatesRules, LinksCountsAndTexts) {
    // The id appears twice: in the href, where a click can find the row, and after the prefix as
    // the visible code, here 7 and SMS7.
    EXPECT_EQ(TTemplatRowsModel::IdLink(7, QStringLiteral("#1E90FF"), QStringLiteral("SMS")),
              QStringLiteral("<a href=\"7\"><font color=\"#1E90FF\">SMS7</font></a>"));
    // PlainText drops both tags and keeps the visible code, so a linked cell can be read without
    // its markup.
    EXPECT_EQ(TGridModel::PlainText(TTemplatRowsModel::IdLink(12, QStringLiteral("red"), QStringLiteral("NOP"))), QStringLiteral("NOP12"));
    EXPECT_EQ(TViewModelTemplat::SelectedCaption(0), QStringLiteral("(0) Selecionados"));
    EXPECT_EQ(TViewModelTemplat::SelectedCaption(3), QStringLiteral("(3) Selecionados"));
    EXPECT_EQ(TViewModelTemplat::RefusalText(QString()), QStringLiteral("Ocorreu um erro na gravação!"));
    // A server text of blanks counts as no text. The general sentence replaces it, so a popup is
    // not left looking empty.
    EXPECT_EQ(TViewModelTemplat::RefusalText(QStringLiteral("  ")), QStringLiteral("Ocorreu um erro na gravação!"));
    EXPECT_EQ(TViewModelTemplat::RefusalText(QStringLiteral("Não")), QStringLiteral("Não"));
}

TEST(TemplatesRules, CostLabelsAndTheTextCounted) {
    // The figures pass straight into the labels: 200 characters of 306, and 2 segments. The same 2
    // is used for the total and, in the plural, for the credits; one credit reads "1 crédito" in
    // the cost popup test further down.
    const TSmsCostLabels two = TViewModelTeSMS::CostLabels(TSmsCostInfo{true, 200, 306, 2});
    EXPECT_EQ(two.Characters, QStringLiteral("200 de 306"));
    EXPECT_EQ(two.Segments, QStringLiteral("2"));
    EXPECT_EQ(two.Total, QStringLiteral("2"));
    EXPECT_EQ(two.Cost, QStringLiteral("2 créditos"));
    // A default-constructed cost info is treated as no answer from the service, and the characters
    // label carries the message instead of a misleading "0 de 0".
    EXPECT_EQ(TViewModelTeSMS::CostLabels(TSmsCostInfo{}).Characters, QStringLiteral("Serviço indisponível"));
    // Shown between the click and the gateway's answer. The credits label keeps its unit, so its
    // waiting text differs from the other three.
    const TSmsCostLabels pending = TViewModelTeSMS::PendingCostLabels();
    EXPECT_EQ(QStringList({pending.Characters, pending.Segments, pending.Total, pending.Cost}),
              QStringList({QStringLiteral("..."), QStringLiteral("..."), QStringLiteral("..."), QStringLiteral("... créditos")}));
    EXPECT_EQ(TViewModelTeSMS::CostText(QString(), QStringLiteral("guardada")), QStringLiteral("guardada")) << "an empty box counts the stored text";
    EXPECT_EQ(TViewModelTeSMS::CostText(QStringLiteral("caixa"), QStringLiteral("guardada")), QStringLiteral("caixa"));
}

TEST(TemplatesRules, TheSecondVersionKeepsTheSmsCharacterSet) {
    // This is not plain accent stripping: á, ã, ç and Ó lose their marks, while é, è, à and €
    // belong to the GSM alphabet and must come through untouched. Ordinals and angle quotes get
    // look-alikes.
    const std::pair<const char*, const char*> cases[] = {
        {"Olá", "Ola"}, {"Atenção", "Atencao"}, {"Ó ã", "O a"}, {"º ª", "o a"}, {"«x»", "<x>"},
        {"é", "é"},     {"€", "€"},             {"è à", "è à"}, {"12,5!", "12,5!"},
    };
    // fromUtf8 is needed on both sides because the table holds narrow literals, and a wrong
    // decoding would change the very letters being compared. The input is streamed so that a
    // failure names its case.
    for (const auto& [in, out] : cases) EXPECT_EQ(TViewModelTeSMSV2::FilterMessage(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(TemplatesRules, DaysForHoursRecipientsAndTheEmailBody) {
    // Whole days only: 50 hours are 2 days with 2 hours dropped, and 23 hours are 0 days. A
    // deadline shown in days therefore need not give back the hours it came from.
    EXPECT_EQ(TTeTaskXDecor::DaysOf(50), 2);
    EXPECT_EQ(TTeTaskXDecor::DaysOf(23), 0);
    EXPECT_EQ(TTeTaskXDecor::HoursOf(3), 72);
    EXPECT_EQ(TTeTaskXDecor::TypeStaffText(0), QStringLiteral("Sem staff atribuido"));
    // The name of value 4 must stay known even though the list of choices leaves it out, because
    // stored templates can still carry it.
    EXPECT_EQ(TTeTaskXDecor::TypeStaffText(4), QStringLiteral("Manager"));
    const auto choices = TViewModelTeNotif::RecipientChoices();
    QStringList texts;
    // Each choice is a pair; the second half is the text the user reads, and the order is compared
    // as well.
    for (const auto& c : choices) texts << c.second;
    EXPECT_EQ(texts, QStringList({QStringLiteral("Cliente"), QStringLiteral("Comercial"), QStringLiteral("Nutricionista"),
                                  QStringLiteral("Professor")}))
        << "Manager is not offered";

    // The text mixes accents, € and ✓, so a one-byte encoding could not hold it. Each character is
    // a single UTF-16 unit, which makes the size check below exact.
    const QString html = QStringLiteral("<p>Olá, ação € ✓</p>");
    const QByteArray bytes = TViewModelTeEmail::EncodeBody(html);
    // Exactly two bytes per unit also proves that neither a byte order mark nor a terminator is
    // written.
    EXPECT_EQ(bytes.size(), html.size() * 2);
    // The explicit length 4 is required: without it QByteArray would stop at the first zero byte
    // and hold just "<".
    EXPECT_EQ(bytes.left(4), QByteArray("<\0p\0", 4)) << "UTF-16 little-endian";
    EXPECT_EQ(TViewModelTeEmail::DecodeBody(bytes), html);
    // Only the opening tag with this exact face is removed. The leftover closing tag has no
    // partner, and HTML readers ignore it.
    EXPECT_EQ(TViewModelTeEmail::WithoutFontTag(QStringLiteral("<body><font face=\"consolas, verdana, arial\">x</font></body>")),
              QStringLiteral("<body>x</font></body>"))
        << "the closing tags stay";
    // Collects the keys allowed in a subject: four of the ten placeholders. The others, such as
    // the club's e-mail, are for the body.
    QStringList subject;
    for (const TEmailPlaceholder& p : TViewModelTeEmail::Placeholders())
        if (p.InSubject) subject << p.Key;
    EXPECT_EQ(subject, QStringList({QStringLiteral("{{Entity.FirstName}}"), QStringLiteral("{{Entity.LastName}}"),
                                    QStringLiteral("{{Entity.FirstLastName}}"), QStringLiteral("{{Club.Name}}")}));
    EXPECT_EQ(TViewModelTeEmail::Placeholders().size(), 10);
}

// A list whose first load fails, then answers one row (the decided fault:
// a failed load shows its text and is tried again at the next activation).
class TFailingFirstLoad final : public TViewModelTemplat {
public:
    // The counter is shared because the List call lives on inside the view model while the test
    // keeps its own handle to read how often the list was requested.
    explicit TFailingFirstLoad(std::shared_ptr<int> aCalls)
        : TViewModelTemplat(QStringLiteral("SMS"), {TGridField(QStringLiteral("Title"), QStringLiteral("Título"), 200)}, Calls(aCalls),
                            nullptr) {}
    // Static because it runs while the base class is still being constructed, before this object
    // can be used. Just the List call is filled in, so a test on this model must not save or
    // delete.
    static TTemplatCalls Calls(std::shared_ptr<int> aCalls) {
        TTemplatCalls c;
        c.List = [aCalls] {
            // The post-increment counts the failing call too: the first call sees 0, leaves 1 and
            // throws; the second sees 1, leaves 2 and returns the row.
            if ((*aCalls)++ == 0) throw ESysError(QStringLiteral("Servidor em manutenção."));
            // One value per declared field: the model has the single column "Title", so the row
            // carries the single text "Um".
            return std::vector<TTemplatRow>{TTemplatRow{5, {QStringLiteral("Um")}, false}};
        };
        return c;
    }

protected:
    // The failed-load test never adds or opens a template, so there is no object to make.
    TDBObject* MakeNew() override { return nullptr; }
};

// The smallest frame that can be shown over the failing model. The loading, the popup and the
// enabling of the grid all come from TFrameTemplatList, which is what the test exercises.
class TFailingFirstLoadFrame final : public TFrameTemplatList {
public:
    explicit TFailingFirstLoadFrame(std::shared_ptr<int> aCalls)
        : TFrameTemplatList(nullptr, new TFailingFirstLoad(aCalls), TLook{QStringLiteral("Modelo SMS"), QStringLiteral("SMS"), {}, {}, 500}) {}

protected:
    // Nothing to fill: no editor is opened in this test.
    void ShowTemplat() override {}
};

TEST(TemplatesFailedLoad, ShowsTheMappedTextStaysNotLoadedAndIsTriedAgain) {
    auto calls = std::make_shared<int>(0);
    TFailingFirstLoadFrame f(calls);
    f.resize(1000, 700);
    f.show();
    // Stands for an activation of the tab. The load runs as a task, so nothing about its result
    // may be read before WaitForTasks.
    f.RefreshFrame();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    // The model must stay "not loaded" after the error, since that state is what lets the next
    // activation ask again.
    EXPECT_FALSE(f.TemplatViewModel()->IsLoaded());
    ASSERT_TRUE(f.IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_EQ(f.Dialog(TfrFrame::TBasePopup::Info)->Title(), QStringLiteral("Informação"));
    EXPECT_EQ(f.Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(), QStringLiteral("Servidor em manutenção."));
    EXPECT_FALSE(f.grdData->isEnabled()) << "no data row";
    // The grid is disabled for want of rows, but the layout around it must be enabled again after
    // the failure, or the user would be locked out of the whole tab.
    EXPECT_TRUE(f.lytList->isEnabled());
    // Second activation: the counter stands at 1, so this request gets the row.
    f.RefreshFrame();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_TRUE(f.TemplatViewModel()->IsLoaded());
    EXPECT_EQ(f.TemplatViewModel()->Rows()->RowCount(), 1);
    EXPECT_TRUE(f.grdData->isEnabled());
    // Third activation, now with a loaded list: it must send nothing, which is why the counter
    // ends at 2 and not 3.
    f.RefreshFrame();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(*calls, 2) << "loaded once it answered";
}

// ---------------------------------------------------------------- screens

class Templates : public TMessagingFixture {
protected:
    // The callback receives the number the credits label passes on; left out, the shortcut stays
    // empty, which suits tests that do not click the label.
    TFrameTemplatV2* OpenV2(std::function<void(int)> aCredits = {}) {
        TScreenHost host;
        host.CreditsShortcut = std::move(aCredits);
        return OpenScreen<TFrameTemplatV2>("TFrameTemplatV2", host, TScreenArgs{}, QSize(1366, 768));
    }
    TFrameTemplat* OpenV1() { return OpenScreen<TFrameTemplat>("TFrameTemplat", TScreenHost{}, TScreenArgs{}, QSize(1366, 768)); }
    // Finds a row by its template id, or -1. The result holds until the next load or delete, so
    // callers look it up afresh instead of keeping it.
    static int RowOf(TFrameTemplatList* aEditor, qint64 aId) {
        const auto& rows = aEditor->TemplatViewModel()->Rows()->Rows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Id == aId) return int(i);
        return -1;
    }
    // Opens a row's template as its link does.
    static void OpenRow(TFrameTemplatList* aEditor, qint64 aId) {
        const int row = RowOf(aEditor, aId);
        // ASSERT_* leaves just this helper, not the calling test, and needs a void function; the
        // calling test goes on after a failure here.
        ASSERT_GE(row, 0) << aId;
        aEditor->grdData->ClickLink(row, TTemplatRowsModel::LinkField);
        ASSERT_TRUE(FrameworkTest::WaitForTasks());
        ASSERT_TRUE(aEditor->IsEditorShown());
    }
    // Waits for the answer but does not judge it, because refused saves go through here as well.
    // The caller checks whether the editor closed.
    static void Save(TFrameTemplatList* aEditor) {
        ASSERT_TRUE(aEditor->btnSave->isEnabled());
        aEditor->btnSave->click();
        ASSERT_TRUE(FrameworkTest::WaitForTasks());
    }
    // Gives an empty string when the popup is closed, so comparing it with an expected text fails
    // cleanly instead of reaching into a dialog that is not open.
    static QString InfoText(TfrFrame* aFrame) {
        return aFrame->IsPopupOpen(TfrFrame::TBasePopup::Info) ? aFrame->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo() : QString();
    }
    // The same for the error popup. Refused saves show up here, while the delete messages arrive
    // in the information popup.
    static QString ErrorText(TfrFrame* aFrame) {
        return aFrame->IsPopupOpen(TfrFrame::TBasePopup::Error) ? aFrame->Dialog(TfrFrame::TBasePopup::Error)->MessageInfo() : QString();
    }
    // Opens a picker as its button does and clicks the row of that text (empty: the first entry).
    static void Pick(TFrameSearchWithButtonAndPopup* aButton, TFrameSmallSearchForPopup* aList, const QString& aText) {
        // The click makes the list ready, possibly through a task, so the rows are read after the
        // wait.
        aButton->btnObjctId->click();
        ASSERT_TRUE(FrameworkTest::WaitForTasks());
        const auto& rows = aList->Rows().Rows;
        // Rows that are not entries are skipped, yet the index passed to PickRow counts them,
        // since it is a position in the whole list.
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Kind == TLookupRow::TKind::Entry && (aText.isEmpty() || rows[i].Text == aText)) {
                aList->PickRow(int(i));
                return;
            }
        FAIL() << "no row " << aText.toStdString();
    }
    // Reads what the list holds now, so it is meant to be called after Pick has opened it.
    static QStringList PickerTexts(TFrameSmallSearchForPopup* aList) {
        QStringList out;
        for (const TLookupRow& r : aList->Rows().Rows)
            if (r.Kind == TLookupRow::TKind::Entry) out << r.Text;
        return out;
    }
    // The table name is put in with arg because SQL cannot bind an identifier as a parameter.
    // Taking the highest id as the newest row relies on growing ids and on no one else inserting
    // during the test.
    static qint64 NewestId(const char* aTable) {
        return Count(QStringLiteral("SELECT MAX(\"Id\") FROM \"%1\"").arg(QString::fromLatin1(aTable)));
    }
};

TEST_F(Templates, TheFirstVersionShowsItsSupportTabsByRoleAndLoadsEachTabOnce) {
    {
        // Opened before the support setting exists, so the same login first sees the three
        // ordinary tabs. The block keeps this frame's pointer from being used after the screen is
        // opened again.
        TFrameTemplat* f = OpenV1();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->IsTabShown(TFrameTemplat::tbiTeSMS));
        EXPECT_TRUE(f->IsTabShown(TFrameTemplat::tbiTePush));
        EXPECT_TRUE(f->IsTabShown(TFrameTemplat::tbiTeTaskX));
        EXPECT_FALSE(f->IsTabShown(TFrameTemplat::tbiTeNotif)) << "an ordinary login";
        EXPECT_FALSE(f->IsTabShown(TFrameTemplat::tbiTeEmail));
        EXPECT_EQ(f->tcMenu->tabText(1), QStringLiteral("Notificações APP (Push)"));
    }
    // Names the current login as the support one for as long as this object lives. It has to come
    // before OpenV1, because the tabs are chosen from the role.
    TestSupport::TDeploymentScope support(QList<QPair<QByteArray, QByteArray>>{{"SupportLogin", Login().toUtf8()}});
    TFrameTemplat* f = OpenV1();
    ASSERT_NE(f, nullptr);
    for (auto tab : {TFrameTemplat::tbiTeSMS, TFrameTemplat::tbiTePush, TFrameTemplat::tbiTeTaskX, TFrameTemplat::tbiTeNotif,
                     TFrameTemplat::tbiTeEmail})
        EXPECT_TRUE(f->IsTabShown(tab)) << tab;
    EXPECT_TRUE(f->frmTeSMS->TemplatViewModel()->IsLoaded()) << "the first tab loads at once";
    EXPECT_FALSE(f->frmTePush->TemplatViewModel()->IsLoaded());
    EXPECT_FALSE(f->frmTeEmail->TemplatViewModel()->IsLoaded());
    // The first version lists every SMS template, the automation's too.
    EXPECT_EQ(f->frmTeSMS->TemplatViewModel()->Rows()->RowCount(), Count(QStringLiteral("SELECT COUNT(*) FROM \"TeSms\"")));
    // Watches the model until the end of the test; in Fatal mode a wrong signal or index aborts at
    // the moment it happens.
    QAbstractItemModelTester tester(f->frmTeSMS->TemplatViewModel()->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Connected before the tab is chosen, so that the first load is counted too.
    QSignalSpy pushLoads(f->frmTePush, &TFrameTemplatList::ListLoaded);
    f->SelectTab(TFrameTemplat::tbiTePush);
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(pushLoads.count(), 1);
    // Going away and back is a second activation of a loaded tab; the spy must still read 1
    // afterwards.
    f->SelectTab(TFrameTemplat::tbiTeSMS);
    f->SelectTab(TFrameTemplat::tbiTePush);
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(pushLoads.count(), 1) << "choosing it again sends no request";
    // Columns run from 0 to 3, so section 4 is the first one past the end and must have no title.
    EXPECT_EQ(f->frmTePush->grdData->model()->headerData(4, Qt::Horizontal).toString(), QString()) << "four columns";
    EXPECT_EQ(f->frmTePush->TemplatViewModel()->Rows()->ColumnCount(), 4);
}

TEST_F(Templates, ANewSmsTemplateIsCountedSavedAndOfferedByTheSendingPanel) {
    // Declared ahead of the screen because the callback holds it by reference and writes to it on
    // each click.
    QList<int> credits;
    TFrameTemplatV2* host = OpenV2([&](int aKind) { credits << aKind; });
    ASSERT_NE(host, nullptr);
    TFrameTeSmsV2* f = host->frmTeSMS;
    TViewModelTemplat* vm = f->TemplatViewModel();
    ASSERT_TRUE(vm->IsLoaded());
    EXPECT_EQ(vm->Rows()->ColumnCount(), 3) << "\" \", \"ID\" and \"Título\"";
    // The second version's list leaves out templates used by the automation and disabled ones. The
    // count joins both tables because the two flags are stored apart, under the same id.
    EXPECT_EQ(vm->Rows()->RowCount(), Count(QStringLiteral("SELECT COUNT(*) FROM \"TeSms\" t JOIN \"Templat\" b ON b.\"Id\" = t.\"Id\" "
                                                                          "WHERE t.\"UsedByTrigger\" = 0 AND b.\"Enabled\" <> 0")));
    EXPECT_FALSE(f->btnEdit->isEnabled());
    EXPECT_EQ(f->btnEdit->text(), QStringLiteral("(0) Selecionados"));

    f->btnAdd->click();
    // Adding an SMS template also requests the balance, so the credits label can be trusted only
    // after this wait.
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    ASSERT_TRUE(f->IsEditorShown());
    EXPECT_FALSE(f->btnSave->isEnabled());
    EXPECT_FALSE(f->chkEnabled->isVisible()) << "the flag's box is hidden";
    EXPECT_FALSE(f->chkEnabled->isEnabled());
    EXPECT_EQ(f->lblCredits->text(), QStringLiteral("Créditos: 500")) << "the balance of every opening";
    f->lblCredits->click();
    EXPECT_EQ(credits, QList<int>({1}));
    // The cast is valid because this frame was built for the second version's model. It gives
    // access to the new object's defaults before anything is typed.
    const TTeSms* t = static_cast<TViewModelTeSMSV2*>(vm)->TeSms();
    EXPECT_EQ(t->Enabled(), 1);
    EXPECT_EQ(t->EditableByUser(), 1);
    EXPECT_EQ(t->SendIn(), TDateTime::Today().AddHours(9));
    // One millisecond before 23:00, that is 22:59:59.999, so the sending window runs from 09:00 up
    // to but not including 23:00.
    EXPECT_EQ(t->SendUntil(), TDateTime::Today().AddHours(23).AddMs(-1));

    // The text has 25 characters and the box takes 20, which leaves "Lembrete da aula de " with
    // its final space. That exact text is expected again from the database and in the panel.
    TypeText(f->edTitle, QStringLiteral("Lembrete da aula de grupo"));
    EXPECT_EQ(f->edTitle->text().size(), 20) << "the 21st character is not typed";
    f->memMessage->setFocus();
    TypeText(f->memMessage, QStringLiteral("Olá "));
    EXPECT_EQ(f->memMessage->toPlainText(), QStringLiteral("Ola ")) << "typed as the SMS keeps it";
    EXPECT_TRUE(f->btnSave->isEnabled());
    // The menu offers two names and inserts at the caret.
    ASSERT_EQ(f->PlaceholderMenu()->ItemAction(QStringLiteral("Clube")), nullptr);
    ASSERT_NE(f->PlaceholderMenu()->ItemAction(QStringLiteral("Primeiro nome")), nullptr);
    // The action is triggered without opening the menu, so its entries must exist already and the
    // insertion must work from the message box's own caret.
    f->PlaceholderMenu()->ItemAction(QStringLiteral("Primeiro nome"))->trigger();
    EXPECT_EQ(f->memMessage->toPlainText(), QStringLiteral("Ola {{Entity.FirstName}}"));
    // The caret has to end after the key, otherwise the next text would land in front of it or
    // inside the braces.
    EXPECT_EQ(f->memMessage->textCursor().position(), f->memMessage->toPlainText().size());
    // insertPlainText sends no key events, so a filter placed on the keyboard alone would miss it;
    // "atenção" and "horário" must still lose their accents.
    f->memMessage->insertPlainText(QStringLiteral(", atenção ao horário!"));
    EXPECT_EQ(f->memMessage->toPlainText(), QStringLiteral("Ola {{Entity.FirstName}}, atencao ao horario!")) << "pasted text too";

    // The cost: the fake gateway's count, in the popup.
    f->btnCostInfo->click();
    // Checked before the wait on purpose: this is the waiting text, and it is gone once the
    // gateway has answered.
    EXPECT_EQ(f->lblCostValue->text(), QStringLiteral("... créditos"));
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_TRUE(f->CostPopup()->IsOpen());
    // Just the limit of 160 is fixed here; the number of characters counted is left to the
    // gateway.
    EXPECT_TRUE(f->lblCharsValue->text().endsWith(QStringLiteral(" de 160"))) << f->lblCharsValue->text().toStdString();
    EXPECT_EQ(f->lblCostValue->text(), QStringLiteral("1 crédito"));
    EXPECT_TRUE(f->lytList->isEnabled());
    f->CostPopup()->Close();

    // Taken before saving, so that a greater id afterwards proves a row was inserted and the
    // checks below do not read an older one.
    const qint64 before = NewestId("TeSms");
    Save(f);
    EXPECT_FALSE(f->IsEditorShown());
    const qint64 id = NewestId("TeSms");
    ASSERT_GT(id, before);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"SmsMessage\" FROM \"TeSms\" WHERE \"Id\" = ?"), {id}).toString(),
              QStringLiteral("Ola {{Entity.FirstName}}, atencao ao horario!"));
    // The trailing space survives the save: the title is not trimmed on its way to the database.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Title\" FROM \"TeSms\" WHERE \"Id\" = ?"), {id}).toString(), QStringLiteral("Lembrete da aula de "));
    EXPECT_GE(RowOf(f, id), 0) << "the list loaded again";

    // The sending panel offers it.
    TViewModelSendMailingV2 panel;
    QList<TViewModelSendMailingV2::TTemplateItem> offered;
    // Connected before Load, which answers later through this signal; the result is copied out
    // because it is valid only during the call.
    QObject::connect(&panel, &TViewModelSendMailingV2::Loaded, [&](const TViewModelSendMailingV2::TLoadResult& r) { offered = r.Templates; });
    panel.Load(smtSms, TSysVarSettingsVantor::GetInstance().ClubId());
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    bool found = false;
    for (const auto& item : offered) found = found || item.Title == QStringLiteral("Lembrete da aula de ");
    EXPECT_TRUE(found);
}

TEST_F(Templates, TheGatewayDownShowsServicoIndisponivelInTheCostPopupAndTheBalance) {
    // Stopped before the screen opens, so that both the balance and the cost requests find no
    // gateway.
    Gateway.Stop();
    TFrameTemplatV2* host = OpenV2();
    ASSERT_NE(host, nullptr);
    TFrameTeSmsV2* f = host->frmTeSMS;
    f->btnAdd->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(f->lblCredits->text(), QStringLiteral("Créditos: Serviço indisponível"));
    // Calls the click's handler directly, with the message box still empty.
    f->CostInfoClick();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_TRUE(f->CostPopup()->IsOpen()) << "the failure is seen";
    EXPECT_EQ(f->lblCharsValue->text(), QStringLiteral("Serviço indisponível"));
    // A dead gateway must not cost the user the form: the editor stays open and the layout is
    // enabled again.
    EXPECT_TRUE(f->IsEditorShown());
    EXPECT_TRUE(f->lytList->isEnabled());
}

TEST_F(Templates, TheCloseQuestionTheOneTickedDeleteAndTheAutomationsRefusal) {
    TestSupport::TDeploymentScope support(QList<QPair<QByteArray, QByteArray>>{{"SupportLogin", Login().toUtf8()}});
    TFrameTemplat* host = OpenV1();
    ASSERT_NE(host, nullptr);
    TFrameTeSms* f = host->frmTeSMS;
    const qint64 first = f->TemplatViewModel()->Rows()->Rows().front().Id;
    OpenRow(f, first);
    // Filling the boxes from the stored template must not count as a change, or closing would ask
    // about changes nobody made.
    EXPECT_FALSE(f->btnSave->isEnabled());
    f->btnClose->click();
    EXPECT_FALSE(f->IsEditorShown()) << "nothing typed: no question";
    EXPECT_EQ(f->Question(), nullptr);

    OpenRow(f, first);
    // The caret goes to the end first, so the typed letter becomes the last one and can be
    // recognised after the question is answered.
    f->memMessage->moveCursor(QTextCursor::End);
    f->memMessage->setFocus();
    TypeText(f->memMessage, QStringLiteral("x"));
    EXPECT_TRUE(f->btnSave->isEnabled());
    f->btnClose->click();
    ASSERT_NE(f->Question(), nullptr);
    EXPECT_EQ(f->Question()->objectName(), QStringLiteral("ffrmLostChangesMyDialogSMS"));
    EXPECT_EQ(f->Question()->Title(), QStringLiteral("Cancelar alterações?"));
    // The second button keeps the form and what was typed; the first one throws the changes away
    // and closes the editor.
    f->Question()->btn2->click();  // "Não, voltar ao formulário"
    EXPECT_TRUE(f->IsEditorShown());
    EXPECT_TRUE(f->memMessage->toPlainText().endsWith(u'x'));
    // The host's AutoHideDialog closes an open placeholder menu and the question.
    f->btnClose->click();
    ASSERT_TRUE(f->IsQuestionOpen());
    host->AutoHideDialog();
    EXPECT_FALSE(f->IsQuestionOpen());
    f->btnClose->click();
    f->Question()->btn1->click();  // "Sim, cancelar alterações"
    EXPECT_FALSE(f->IsEditorShown());

    // Two ticks: refused; none deleted.
    TTemplatRowsModel* rows = f->TemplatViewModel()->Rows();
    ASSERT_GE(rows->RowCount(), 2);
    // The number of stored templates before both refusals; each of them must leave it as it is.
    const qint64 stored = Count(QStringLiteral("SELECT COUNT(*) FROM \"TeSms\""));
    // Ticks go through setData on column 0, as a click on the box would, so the caption and the
    // state of the button follow from the model's own signal.
    ASSERT_TRUE(rows->setData(rows->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    ASSERT_TRUE(rows->setData(rows->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(f->btnEdit->text(), QStringLiteral("(2) Selecionados"));
    EXPECT_TRUE(f->btnEdit->isEnabled());
    // The refusal comes before any question, since the delete takes one template at a time.
    f->lbiDelete->trigger();
    EXPECT_EQ(InfoText(f), QStringLiteral("Para remover deverá selecionar apenas um registo."));
    EXPECT_FALSE(f->IsQuestionOpen());
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"TeSms\"")), stored);

    // The automation's template: asked, then refused with the server's words.
    rows->SetAllChecked(0, false);
    // The join keeps automations whose template is an SMS one, and MIN picks one of them in a
    // repeatable way.
    const qint64 used = Count(QStringLiteral("SELECT MIN(\"TemplatId\") FROM \"CronAct\" a JOIN \"TeSms\" t ON t.\"Id\" = a.\"TemplatId\""));
    ASSERT_TRUE(rows->setData(rows->index(RowOf(f, used), 0), Qt::Checked, Qt::CheckStateRole));
    f->lbiDelete->trigger();
    // The question is asked even for this template: the refusal arrives with the server's answer
    // after confirming.
    ASSERT_NE(f->Question(), nullptr);
    EXPECT_EQ(f->Question()->objectName(), QStringLiteral("ffrmDeleteMyDialogSMS"));
    f->Question()->btn1->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(InfoText(f), QStringLiteral("Este modelo está associado a um automatismo e não pode ser eliminado."));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"TeSms\"")), stored);

    // One ordinary template: deleted, the list loaded again without it.
    rows->SetAllChecked(0, false);
    // Ends up as the last listed template other than the automation's. The check relies on seed
    // data in which that one is not tied to an automation either.
    qint64 free = 0;
    for (const TTemplatRow& r : rows->Rows())
        if (r.Id != used) free = r.Id;
    ASSERT_TRUE(rows->setData(rows->index(RowOf(f, free), 0), Qt::Checked, Qt::CheckStateRole));
    f->lbiDelete->trigger();
    f->Question()->btn1->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(InfoText(f), QStringLiteral("Registo eliminado com sucesso."));
    // The id is looked up in the reloaded rows, so -1 shows the list itself was refreshed and not
    // merely the database.
    EXPECT_EQ(RowOf(f, free), -1);
    EXPECT_EQ(f->btnEdit->text(), QStringLiteral("(0) Selecionados")) << "a load clears the ticks";
}

TEST_F(Templates, SaveRefusalsShowInTheFramesPopup) {
    TFrameTemplatV2* host = OpenV2();
    ASSERT_NE(host, nullptr);
    host->SelectTab(TFrameTemplatV2::tbiTePush);
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    TFrameTePushV2* f = host->frmTePush;
    f->btnAdd->click();
    ASSERT_TRUE(f->IsEditorShown());
    // A title alone is enough to enable saving, so the blank message gets as far as the server and
    // is refused there.
    TypeText(f->edTitle, QStringLiteral("Sem texto"));
    Save(f);
    // The stand-in answers a blank message with a 400 naming the field.
    EXPECT_TRUE(f->IsEditorShown()) << "the changes are kept";
    EXPECT_TRUE(ErrorText(f).contains(QStringLiteral("TePush.PushMessage"))) << ErrorText(f).toStdString();
    // A key no editor offers is refused, in the server's words.
    f->memMessage->setFocus();
    // The braces are well formed but the name is unknown, so this second refusal is about the key
    // and not about the text being blank.
    TypeText(f->memMessage, QStringLiteral("Ola {{Entity.Nome}}"));
    Save(f);
    EXPECT_TRUE(f->IsEditorShown());
    EXPECT_TRUE(ErrorText(f).contains(QStringLiteral("Campo desconhecido: {{Entity.Nome}}"))) << ErrorText(f).toStdString();
    // Removes the refused key, so that the last save is decided by the 140 letters alone. Ten of
    // the 150 typed are dropped at the box.
    f->memMessage->clear();
    TypeText(f->memMessage, QString(150, u'a'));
    EXPECT_EQ(f->memMessage->toPlainText().size(), 140) << "the 141st character is not typed";
    Save(f);
    EXPECT_FALSE(f->IsEditorShown());
    // Read from the shared base table, where the row has the same id as in "TePush".
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"EditableByUser\" FROM \"Templat\" WHERE \"Id\" = ?"), {NewestId("TePush")}).toInt(), 1);
}

TEST_F(Templates, AnAccentedEmailTemplateIsSavedAndReopenedUnchanged) {
    TestSupport::TDeploymentScope support(QList<QPair<QByteArray, QByteArray>>{{"SupportLogin", Login().toUtf8()}});
    TFrameTemplat* host = OpenV1();
    ASSERT_NE(host, nullptr);
    host->SelectTab(TFrameTemplat::tbiTeEmail);
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    TFrameTeEmail* f = host->frmTeEmail;
    // The seed's template with the old font tag opens without it.
    const qint64 tagged = Count(QStringLiteral("SELECT MIN(t.\"Id\") FROM \"TeEmail\" t WHERE t.\"Title\" = 'Credenciais da app'"));
    OpenRow(f, tagged);
    // The cleaning happens on opening, in the body held by the view model; the readable text, its
    // placeholder included, must come through intact.
    EXPECT_FALSE(f->ViewModel()->BodyHtml().contains(QStringLiteral("<font face=\"consolas, verdana, arial\">")));
    EXPECT_TRUE(f->memBody->toPlainText().contains(QStringLiteral("Senha provisória: {{UserX.Password}}")));
    f->btnClose->click();

    f->btnAdd->click();
    ASSERT_TRUE(f->IsEditorShown());
    EXPECT_EQ(f->ViewModel()->BodyHtml(), TViewModelTeEmail::NewBody);
    EXPECT_FALSE(f->btnSave->isEnabled());
    TypeText(f->edTitle, QStringLiteral("Avaliação física"));
    f->edSubject->setFocus();
    TypeText(f->edSubject, QStringLiteral("Olá "));
    // Puts the caret in front of the typed text, to show that the key goes in at the caret and is
    // not simply appended.
    f->edSubject->setCursorPosition(0);
    f->OpenSubjectPlaceholders();
    // The subject menu lists the body-only keys but disables them. The item's name ends in a
    // space, which the lookup must repeat.
    EXPECT_FALSE(f->PlaceholderMenu()->ItemAction(QStringLiteral("Email do clube "))->isEnabled());
    f->PlaceholderMenu()->ItemAction(QStringLiteral("Clube"))->trigger();
    EXPECT_EQ(f->edSubject->text(), QStringLiteral("{{Club.Name}}Olá ")) << "the caret at 0: the key before the subject";
    f->PlaceholderMenu()->close();
    f->memBody->setFocus();
    TypeText(f->memBody, QStringLiteral("Marcação confirmada às 18h, "));
    // The same menu now serves the body, so the club's e-mail must be enabled and its key must go
    // to the body, not to the subject.
    f->OpenBodyPlaceholders();
    ASSERT_TRUE(f->PlaceholderMenu()->ItemAction(QStringLiteral("Email do clube "))->isEnabled());
    f->PlaceholderMenu()->ItemAction(QStringLiteral("Email do clube "))->trigger();
    f->PlaceholderMenu()->close();
    // Kept as the reference for the reopened template: after encoding, storing and decoding, the
    // plain text must be equal to it.
    const QString typed = f->memBody->toPlainText();
    EXPECT_TRUE(typed.endsWith(QStringLiteral("às 18h, {{Club.Email}}"))) << typed.toStdString();
    Save(f);
    ASSERT_FALSE(f->IsEditorShown()) << ErrorText(f).toStdString() << InfoText(f).toStdString();

    const qint64 id = NewestId("TeEmail");
    // Read as raw bytes and decoded by the program's own routine; reading the column as text would
    // not give the letters back.
    const QByteArray stored = Scalar(QStringLiteral("SELECT \"Body\" FROM \"TeEmail\" WHERE \"Id\" = ?"), {id}).toByteArray();
    EXPECT_TRUE(TViewModelTeEmail::DecodeBody(stored).contains(QStringLiteral("Marcação confirmada às 18h"))) << "stored as UTF-16";
    OpenRow(f, id);
    EXPECT_EQ(f->edTitle->text(), QStringLiteral("Avaliação física"));
    EXPECT_EQ(f->edSubject->text(), QStringLiteral("{{Club.Name}}Olá "));
    EXPECT_EQ(f->memBody->toPlainText(), typed);
    // Loading the title, subject and body into their boxes must leave the template unchanged, so
    // saving stays disabled.
    EXPECT_FALSE(f->btnSave->isEnabled());
}

TEST_F(Templates, ATaskTemplateWithACategoryAndADeadlineInDaysIsSavedAndReopened) {
    TFrameTemplat* host = OpenV1();
    ASSERT_NE(host, nullptr);
    host->SelectTab(TFrameTemplat::tbiTeTaskX);
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    TFrameTeTaskX* f = host->frmTeTaskX;
    TTemplatRowsModel* rows = f->TemplatViewModel()->Rows();
    EXPECT_EQ(rows->RowCount(), Count(QStringLiteral("SELECT COUNT(*) FROM \"TeTaskX\""))) << "every row, the untitled one too";
    // The seed's template of 50 hours shows 2 days; the one without a category an empty cell.
    const qint64 fifty = Count(QStringLiteral("SELECT MIN(\"Id\") FROM \"TeTaskX\" WHERE \"DeadLineTime\" = 50"));
    const int fiftyRow = RowOf(f, fifty);
    ASSERT_GE(fiftyRow, 0);
    // 50 / 24 gives 2 whole days; the column is computed from the hours, which are what the table
    // stores.
    EXPECT_EQ(rows->Value(fiftyRow, rows->FieldIndex(QStringLiteral("DeadLineTimeInDays"))).toInt(), 2);
    const qint64 untitled = Count(QStringLiteral("SELECT MIN(\"Id\") FROM \"TeTaskX\" WHERE \"Description\" IS NULL"));
    ASSERT_GT(untitled, 0);
    // A NULL description has to become an empty cell, and the missing category likewise, without
    // the row being dropped from the list.
    EXPECT_EQ(rows->Value(RowOf(f, untitled), rows->FieldIndex(QStringLiteral("Description"))).toString(), QString());
    EXPECT_EQ(rows->Value(RowOf(f, untitled), rows->FieldIndex(QStringLiteral("TaskTypeTranslate"))).toString(), QString());
    OpenRow(f, untitled);
    EXPECT_EQ(f->edDescription->text(), QString()) << "an untitled template opens";
    f->btnClose->click();

    f->btnAdd->click();
    ASSERT_TRUE(f->IsEditorShown());
    EXPECT_EQ(f->ffrmSmallSearchTypeStaff->btnObjctId->text(), QStringLiteral("Sem staff atribuido"));
    TypeText(f->edDescription, QStringLiteral("Ligar ao cliente"));
    // Typed in days and stored in hours: 3 * 24 = 72, the value expected from the database after
    // the save.
    f->nmbDeadLineTime->setValue(3);
    // The category and the recipient, as the pickers are clicked.
    Pick(f->ffrmSmallSearchTaskType, f->ffrmSmallSearchTaskTypeOS, QString());
    // The first entry was picked without knowing its name, so the title is read back from the
    // button and then turned into an id.
    const QString categoryTitle = f->ffrmSmallSearchTaskType->btnObjctId->text();
    ASSERT_FALSE(categoryTitle.isEmpty());
    // Relies on the picked category being the lowest id among those with this title.
    const qint64 categoryId = Count(QStringLiteral("SELECT MIN(\"Id\") FROM \"EventTp\" WHERE \"Title\" = ?"), {categoryTitle});
    Pick(f->ffrmSmallSearchTypeStaff, f->ffrmSmallSearchTypeStaffOS, QStringLiteral("Professor"));
    // Unlike the notifications, a task may have no staff at all, so that choice comes first;
    // Manager is absent here as well.
    EXPECT_EQ(PickerTexts(f->ffrmSmallSearchTypeStaffOS),
              QStringList({QStringLiteral("Sem staff atribuido"), QStringLiteral("Comercial"), QStringLiteral("Nutricionista"),
                           QStringLiteral("Professor")}));
    EXPECT_EQ(f->ffrmSmallSearchTypeStaff->btnObjctId->text(), QStringLiteral("Professor"));
    Save(f);
    ASSERT_FALSE(f->IsEditorShown()) << ErrorText(f).toStdString() << InfoText(f).toStdString();
    const qint64 id = NewestId("TeTaskX");
    EXPECT_EQ(Count(QStringLiteral("SELECT \"DeadLineTime\" FROM \"TeTaskX\" WHERE \"Id\" = ?"), {id}), 72);
    EXPECT_EQ(Count(QStringLiteral("SELECT \"EventTpId\" FROM \"TeTaskX\" WHERE \"Id\" = ?"), {id}), categoryId);
    // Professor is value 3. The recipient is kept in the base table, while the deadline and the
    // category are in "TeTaskX".
    EXPECT_EQ(Count(QStringLiteral("SELECT \"TypeStaffId\" FROM \"Templat\" WHERE \"Id\" = ?"), {id}), 3);
    // Reopening checks the way back: 72 hours must show as 3 days, and both ids must turn into
    // their names again.
    OpenRow(f, id);
    EXPECT_EQ(f->edDescription->text(), QStringLiteral("Ligar ao cliente"));
    EXPECT_EQ(f->nmbDeadLineTime->value(), 3);
    EXPECT_EQ(f->ffrmSmallSearchTaskType->btnObjctId->text(), categoryTitle);
    EXPECT_EQ(f->ffrmSmallSearchTypeStaff->btnObjctId->text(), QStringLiteral("Professor"));
    EXPECT_FALSE(f->btnSave->isEnabled());
}

TEST_F(Templates, AutomaticNotificationsShowManagerButOfferOnlyTheFourRecipients) {
    TestSupport::TDeploymentScope support(QList<QPair<QByteArray, QByteArray>>{{"SupportLogin", Login().toUtf8()}});
    TFrameTemplat* host = OpenV1();
    ASSERT_NE(host, nullptr);
    host->SelectTab(TFrameTemplat::tbiTeNotif);
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    TFrameTeNotif* f = host->frmTeNotif;
    // Looks for a seeded notification addressed to Manager, a value the picker cannot set, so the
    // test cannot create one through the screen.
    const qint64 manager = Count(QStringLiteral("SELECT MIN(t.\"Id\") FROM \"TeNotif\" t JOIN \"Templat\" b ON b.\"Id\" = t.\"Id\" WHERE b.\"TypeStaffId\" = 4"));
    ASSERT_GT(manager, 0);
    OpenRow(f, manager);
    EXPECT_EQ(f->ffrmSmallSearchTypeStaff->btnObjctId->text(), QStringLiteral("Manager"));
    Pick(f->ffrmSmallSearchTypeStaff, f->ffrmSmallSearchTypeStaffOS, QStringLiteral("Professor"));
    EXPECT_EQ(PickerTexts(f->ffrmSmallSearchTypeStaffOS),
              QStringList({QStringLiteral("Cliente"), QStringLiteral("Comercial"), QStringLiteral("Nutricionista"), QStringLiteral("Professor")}))
        << "Manager is shown, not offered";
    EXPECT_EQ(f->ffrmSmallSearchTypeStaff->btnObjctId->text(), QStringLiteral("Professor"));
    EXPECT_TRUE(f->btnSave->isEnabled());
    // The pick reaches the object at once, before any save, and so the save button is already
    // enabled.
    EXPECT_EQ(f->ViewModel()->TeNotif()->TypeStaffId(), 3);
    TSearchedObject pick;
    // Another list's entry is ignored.
    const TEnumForBinding other(1, QStringLiteral("Comercial"), QString(), QStringLiteral("TOutra"));
    // Entry is a pointer to the local above, which therefore has to live until SearchObject
    // returns.
    pick.Entry = &other;
    f->SearchObject(pick);
    // Had the foreign entry been accepted, its value 1 would have replaced the 3.
    EXPECT_EQ(f->ViewModel()->TeNotif()->TypeStaffId(), 3);
    f->btnClose->click();
    // The pick of Professor is still unsaved, so closing asks; the first button discards it and
    // frees the editor for a new template.
    f->Question()->btn1->click();

    f->btnAdd->click();
    // A new notification starts with Cliente, the first of the choices, so it has a recipient even
    // if the picker is never opened.
    EXPECT_EQ(f->ffrmSmallSearchTypeStaff->btnObjctId->text(), QStringLiteral("Cliente"));
    EXPECT_EQ(f->ViewModel()->TeNotif()->NotifTpId(), 0);
    TypeText(f->edTitle, QString(25, u't'));
    EXPECT_EQ(f->edTitle->text().size(), 20) << "the column's size";
    // The message is a single-line box here, but it stops at the same 140 characters as the push
    // message: 10 of the 150 are dropped.
    TypeText(f->edMessage, QString(150, u'm'));
    EXPECT_EQ(f->edMessage->text().size(), 140);
}

}  // namespace
