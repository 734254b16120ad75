// The prospect editor offscreen against the stand-in server: the save and
// its checks, the wizard of a new prospect, the flames, the follow-up, the
// deal menu and its commands, the conversion into a member, the SMS
// shortcut, and a whole sale from a new prospect to a member.

#include "CrmTestSupport.h"
#include "../SmallSendPanel.h"

#include "Crm.Widgets.h"
#include "DB.Client.Member.h"
#include "DB.Schema.Views.h"
#include "Frame.HeaderProspecV2.h"
#include "Frame.MenuOptions.h"
#include "Frame.Navigation.h"
#include "Ui.GlyphButton.h"
#include "Frame.MyDialog.h"
#include "Frame.Prospec.CRUDV2.h"
#include "Sys.Connection.h"
#include "Ui.Widgets.h"
#include "ViewModel.Prospec.CRUDV2.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

using CrmTest::WaitForTasks;
using CrmTest::WaitUntil;
using TPopup = TfrFrame::TBasePopup;

// One call of the refresh callback, copied by value so that it can be checked after the editor has
// moved on.
struct TBroadcast {
    TSearchType Type;
    qint64 Id;
    QString Table;
    TSearchUpdateType Kind;
};

class ProspecEditor : public CrmTest::TCrmStandIn {
protected:
    void TearDown() override {
        // The editors are destroyed first, while what the base class set up for them still stands.
        // The denied roles live in a singleton and would otherwise carry over into the next test.
        Editors.clear();
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        TCrmStandIn::TearDown();
    }

    // An editor as the main window opens it, in a tab of its own.
    TFrameProspecCRUDV2& Open(qint64 aId) {
        auto host = std::make_unique<QTabWidget>();
        host->resize(1366, 768);
        // The view only carries the id, and 0 opens a new prospect. It is a local that ends with
        // this function, so the editor must not need it after loading.
        TProspecView view;
        view.SetId(aId);
        // The callback captures the plain pointer because the owning one is moved into Editors
        // below. The move leaves the widget where it is, so the pointer stays good.
        QTabWidget* tabs = host.get();
        TProspecEditorParts parts;
        // The notes tab as the program installs it.
        parts.NotesTab = ProgramProspecEditorParts().NotesTab;
        parts.RefreshGenericSearch = [this](TSearchType aType, qint64 aIdSent, const QString& aTable, TSearchUpdateType aKind) {
            Broadcasts.push_back({aType, aIdSent, aTable, aKind});
        };
        auto* editor = new TFrameProspecCRUDV2(
            nullptr, &view, nullptr,
            [this, tabs](const QString& aTitle) {
                // The title is recorded even when it arrives before the tab is added. Qt ignores
                // setTabText for an index that does not exist yet, so the tab alone would not show
                // such an early title.
                Titles << aTitle;
                tabs->setTabText(0, QStringLiteral("Prospect ") + aTitle);
            },
            [this](TDBObject* aObject) { Shortcuts.push_back(aObject); }, {}, {}, parts);
        // From here the tab widget is the editor's parent and deletes it, so destroying the host
        // is enough to clean up.
        tabs->addTab(editor, QStringLiteral("Prospect"));
        host->show();
        // The caller gets an editor that has finished loading. This is an EXPECT because a
        // googletest ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(WaitForTasks());
        Editors.push_back(std::move(host));
        return *editor;
    }
    static QString Info(const TfrFrame& aFrame) {
        // A closed dialog reads as an empty text, so comparing with QString() checks that no
        // message is shown.
        return aFrame.IsPopupOpen(TPopup::Info) ? aFrame.Dialog(TPopup::Info)->MessageInfo() : QString();
    }
    static QString Error(const TfrFrame& aFrame) {
        return aFrame.IsPopupOpen(TPopup::Error) ? aFrame.Dialog(TPopup::Error)->MessageInfo() : QString();
    }
    static TCrmPersonalData& Personal(TFrameProspecCRUDV2& aEditor) {
        auto* part = dynamic_cast<TCrmPersonalData*>(aEditor.frmEntity);
        EXPECT_NE(part, nullptr);
        return *part;
    }
    // Typed key by key, as a person types (accented letters too).
    static void Type(QWidget* aEdit, const QString& aText) {
        aEdit->setFocus();
        // The old content is selected and deleted first, so the text replaces what was there and
        // an empty text simply clears the field.
        QTest::keyClick(aEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(aEdit, Qt::Key_Delete);
        // Each character is sent as the text of a key event with an unknown key, because letters
        // such as ã have no key code that keyClick could take from a plain char.
        for (const QChar ch : aText) QTest::sendKeyEvent(QTest::Click, aEdit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    static QStringList ShownEntries(TFrameProspecCRUDV2& aEditor) {
        QStringList out;
        // Goes by isHidden, the entry's own flag, and not by isVisible, which would be false for
        // every entry while the menu is closed. That lets tests read the entries without opening
        // it.
        for (TCrmMenuEntry* e : {aEditor.lbiReOpenOrChangeStatus, aEditor.lbiNewSMS, aEditor.lbiWin, aEditor.lbiLost})
            if (!e->isHidden()) out << e->text();
        return out;
    }
    static bool Picks(TCrmLookup* aLookup, const QString& aText) {
        aLookup->StartSearch();
        // The results arrive later, so the text must be listed before it can be picked. False
        // means that it never appeared or that the pick failed.
        if (!WaitUntil([&] { return aLookup->ShownTexts().contains(aText); })) return false;
        return aLookup->Pick(aText);
    }
    // What the member editor sends for a member made from a prospect: the
    // subscription with the prospect's id. Empty when done, else the refusal.
    QString SubscribeFromProspect(qint64 aProspecId, const QString& aCode) {
        TObjectArena arena;
        auto* m = arena.Make<TMember>();
        DCTest::FillParty(*m, *FRows, QStringLiteral("Cliente de %1").arg(aProspecId), TEntityType::etMember);
        m->SetCustomCod(aCode);
        const TDBList<TEnt_Pro> noPlans;
        // Goes straight to the data client and not through an editor, so a test can also try a
        // subscription that the server has to refuse.
        const auto answer = TDBClientMember().Subscribe(m, TDateTime::Today(), noPlans, 0, qint32(aProspecId));
        // A missing answer gets a text of its own. Returning an empty one would make a failed call
        // look like a success.
        if (!answer) return QStringLiteral("sem resposta");
        return answer->Success() ? QString() : answer->MessageX();
    }

    // Hosts stay alive until TearDown, so the references returned by Open remain good and two
    // editors of the same prospect can be open side by side.
    std::vector<std::unique_ptr<QTabWidget>> Editors;
    std::vector<TBroadcast> Broadcasts;
    // The objects handed to the main window. Their dynamic type tells the request apart: a
    // TProspecView asks for a new member, a TMemberView opens an existing one.
    std::vector<TDBObject*> Shortcuts;
    // Every title an editor gave its tab, in order.
    QStringList Titles;
};

TEST_F(ProspecEditor, WhatAWriteAnswerShows) {
    struct TCase {
        bool Success;
        QString Message;
        QString Shown;
    };
    // A failure always shows something: a message of blanks counts as none and gives the general
    // text. A success shows only what the server had to say, and nothing when it said nothing.
    const TCase cases[] = {
        {false, QString(), QStringLiteral("Ocorreu um erro na gravação!")},
        {false, QStringLiteral("  "), QStringLiteral("Ocorreu um erro na gravação!")},
        {false, QStringLiteral("O prospect já foi convertido em cliente."), QStringLiteral("O prospect já foi convertido em cliente.")},
        {true, QString(), QString()},
        {true, QStringLiteral("Gravado com aviso."), QStringLiteral("Gravado com aviso.")},
    };
    for (const TCase& c : cases) EXPECT_EQ(TFrameProspecCRUDV2::WriteMessage(c.Success, c.Message), c.Shown) << c.Message.toStdString();
}

TEST_F(ProspecEditor, TheSaveChecksContactsAndRequiredFieldsFirst) {
    // One prospect serves every case, because no case may write anything.
    const qint64 id = MakeProspec(QStringLiteral("Verificações"));
    struct TCase {
        const char* Name;
        QString NameText;
        QString Email;  // "Não tem": switched off
        QString Cell;
        QString Message;
    };
    const QString cellText =
        QStringLiteral("O campo Telemóvel não é válido.\r\nSe não tiver, desabilite-o clicando no botão ao lado.");
    const QString emailText = QStringLiteral("O campo email não é válido.\r\nSe não tiver, desabilite-o clicando no botão ao lado.");
    const QString bothText = QStringLiteral(
        "Os campos email e telemóvel não são válidos.\r\nSe não tiver, desabilite-os clicando nos botões ao lado.");
    const TCase cases[] = {
        {"no e-mail, bad cell phone", QStringLiteral("Verificações"), QStringLiteral("Não tem"), QStringLiteral("123"), cellText},
        {"bad e-mail", QStringLiteral("Verificações"), QStringLiteral("rita@"), QStringLiteral("912345678"), emailText},
        {"both bad", QStringLiteral("Verificações"), QStringLiteral("rita@"), QStringLiteral("12"), bothText},
        {"empty e-mail is checked too", QStringLiteral("Verificações"), QString(), QStringLiteral("912345678"), emailText},
        {"no name", QString(), QStringLiteral("rita@exemplo.pt"), QStringLiteral("Não tem"),
         QStringLiteral("Campos de preenchimento obrigatório: \r\nNome\r\n")},
    };
    // Each case gets a fresh editor, so neither typed text nor a switched-off contact from the
    // case before is left in the form.
    for (const TCase& c : cases) {
        TFrameProspecCRUDV2& editor = Open(id);
        TCrmPersonalData& person = Personal(editor);
        Type(person.edName, c.NameText);
        // Clicking the box switches the e-mail off, which takes it out of the check. In the first
        // case the only complaint left is therefore the cell phone 123. In the last one the e-mail
        // is valid and the cell phone is off, so the check gets as far as the missing name.
        if (c.Email == QStringLiteral("Não tem")) person.chkNoEmail->click();
        else Type(person.edEmail, c.Email);
        if (c.Cell == QStringLiteral("Não tem")) person.chkNoCellPhone->click();
        else Type(person.edCellPhone, c.Cell);
        ASSERT_TRUE(editor.HasUserChanges()) << c.Name;
        editor.SaveOption();
        EXPECT_EQ(Info(editor), c.Message) << c.Name;
        // Asked before any waiting, when a save that had started would still be running. The wait
        // and the empty broadcast list then show that nothing was started later either.
        EXPECT_FALSE(editor.ViewModel()->IsWriting()) << c.Name;
        ASSERT_TRUE(WaitForTasks());
        EXPECT_TRUE(Broadcasts.empty()) << c.Name;
        // A refused save keeps the edits, so the user can correct them and try again.
        EXPECT_TRUE(editor.HasUserChanges()) << c.Name;
    }
}

// The e-mail is checked without blanks, and what is stored is what was checked.
TEST_F(ProspecEditor, TheStoredEmailIsTheOneChecked) {
    const qint64 id = MakeProspec(QStringLiteral("E-mail com espaços"));
    TFrameProspecCRUDV2& editor = Open(id);
    Type(Personal(editor).edEmail, QStringLiteral(" sara @ exemplo.pt "));
    editor.SaveOption();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Info(editor), QString());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Email\" FROM \"Entity\" WHERE \"Id\" = ?"), {id}).toString(),
              QStringLiteral("sara@exemplo.pt"));
    ASSERT_EQ(Broadcasts.size(), 1u);
    // An existing prospect is broadcast as Update. The first save of a new one is broadcast as
    // Add.
    EXPECT_EQ(Broadcasts[0].Kind, TSearchUpdateType::Update);
    EXPECT_FALSE(editor.HasUserChanges());
    EXPECT_FALSE(editor.frmMenuOptions->btnSave->isEnabled());
}

TEST_F(ProspecEditor, WithoutTheProspectPermissionNothingIsWritten) {
    const qint64 id = MakeProspec(QStringLiteral("Sem permissão"));
    TFrameProspecCRUDV2& editor = Open(id);
    // The role is denied once the editor is already open, so each command has to look at the
    // permission when it runs and not when the form is built.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#151;"));
    const QString denied = QStringLiteral("Utilizador sem permissões para esta operação.");
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"save", [&] { editor.SaveOption(); }},
        {"won", [&] { editor.lbiWinClick(); }},
        {"lost", [&] { editor.lbiLostClick(); }},
        {"stage", [&] { editor.lbiReOpenOrChangeStatusClick(); }},
    };
    for (const auto& [name, run] : commands) {
        // Closes the message of the command before. Left open, it would make Info return the
        // earlier refusal and the check would pass without the new command having refused.
        editor.AutoHideDialog();
        run();
        EXPECT_EQ(Info(editor), denied) << name;
        EXPECT_FALSE(editor.ViewModel()->IsWriting()) << name;
    }
    // The refusal comes before any dialog opens: the user is not asked to confirm something that
    // will be denied.
    EXPECT_FALSE(editor.gplConfirmLost->IsOpen());
    EXPECT_FALSE(editor.gplChangeStatus->IsOpen());
    EXPECT_FALSE(editor.gplConfirmWin->IsOpen());
}

// A new prospect is entered in two steps; the first save shows it whole on
// its commercial tab, titled with its code, and tells the open lists.
TEST_F(ProspecEditor, TheFirstSaveLeavesTheWizardOnTheCommercialTab) {
    TFrameProspecCRUDV2& editor = Open(0);
    // No code before the first save: the tab says what it holds.
    ASSERT_FALSE(Titles.isEmpty());
    EXPECT_EQ(Titles.last(), TFrameProspecCRUDV2::NewProspectTitle);
    // While the prospect is new, the navigation strip takes the place of the tab bar and the
    // header. After the first save it is the other way round.
    EXPECT_TRUE(editor.tcProspec->tabBar()->isHidden());
    EXPECT_TRUE(editor.frmHeaderProspecV2->isHidden());
    EXPECT_FALSE(editor.frmNavigation->isHidden());
    QStringList steps;
    for (const TFrameNavigationItem* item : editor.frmNavigation->Items()) steps << item->Title();
    EXPECT_EQ(steps, (QStringList{QStringLiteral("Dados Pessoais"), QStringLiteral("Gestão Comercial")}));
    // Index 2 is the notes tab, which stays hidden until the prospect has been saved and has an
    // id.
    EXPECT_FALSE(editor.tcProspec->isTabVisible(2));
    EXPECT_EQ(editor.StateObj(), TStateObj::New);
    // The first step goes on; saving waits for the last one.
    EXPECT_TRUE(editor.frmMenuOptions->btnNext->isVisibleTo(&editor));
    EXPECT_TRUE(editor.frmMenuOptions->btnNext->isEnabled());
    EXPECT_FALSE(editor.frmMenuOptions->btnSave->isEnabled());

    TCrmPersonalData& person = Personal(editor);
    Type(person.edName, QStringLiteral("Nuno Assistente"));
    Type(person.edEmail, QStringLiteral("nuno@exemplo.pt"));
    Type(person.edCellPhone, QStringLiteral("913333444"));
    // Going on moves the tab and the navigation position together from 0 to 1 and swaps the usable
    // button from Next to Save.
    editor.NextOption();
    EXPECT_EQ(editor.tcProspec->currentIndex(), 1);
    EXPECT_EQ(editor.frmNavigation->PositionValue(), 1);
    EXPECT_TRUE(editor.frmMenuOptions->btnSave->isVisibleTo(&editor));
    EXPECT_TRUE(editor.frmMenuOptions->btnSave->isEnabled());
    EXPECT_FALSE(editor.frmMenuOptions->btnNext->isEnabled());
    editor.SaveOption();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(Error(editor), QString());

    // The id exists only after the save. The tab title and the header code are both built from it:
    // id 57 would give PRS57.
    const qint64 id = editor.EntityId();
    ASSERT_GT(id, 0);
    // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the parent of
    // the editor's parent. The cast is unchecked and relies on the way Open builds the host.
    auto* host = static_cast<QTabWidget*>(editor.parentWidget()->parentWidget());
    EXPECT_EQ(host->tabText(0), QStringLiteral("Prospect PRS%1").arg(id));
    EXPECT_EQ(editor.tcProspec->currentWidget(), editor.tiCommercialManagement);
    EXPECT_EQ(editor.tcProspec->tabText(editor.tcProspec->currentIndex()), QStringLiteral("Gestão Comercial"));
    EXPECT_FALSE(editor.tcProspec->tabBar()->isHidden());
    EXPECT_TRUE(editor.tcProspec->isTabVisible(2));
    EXPECT_FALSE(editor.frmHeaderProspecV2->isHidden());
    EXPECT_TRUE(editor.frmNavigation->isHidden());
    EXPECT_EQ(editor.frmHeaderProspecV2->lblCode->text(), QStringLiteral("ID: PRS%1").arg(id));
    EXPECT_FALSE(editor.gplFollowUp->isHidden());
    EXPECT_EQ(editor.frmMenuOptions->Mode(), TMode::Normal);
    EXPECT_FALSE(editor.HasUserChanges());
    ASSERT_EQ(Broadcasts.size(), 1u);
    EXPECT_EQ(Broadcasts[0].Type, TSearchType::Prospec);
    // Pins the number as well as the name, so a reordered enumeration fails here even though the
    // comparison by name still holds.
    EXPECT_EQ(int(Broadcasts[0].Type), 23);
    EXPECT_EQ(Broadcasts[0].Id, id);
    EXPECT_EQ(Broadcasts[0].Table, QStringLiteral("TProspecView"));
    EXPECT_EQ(Broadcasts[0].Kind, TSearchUpdateType::Add);
}

TEST_F(ProspecEditor, FlamesToggleTheirOwnLevel) {
    const qint64 id = MakeProspec(QStringLiteral("Chamas"));
    struct TCase {
        THotLead From;
        int Flame;
        THotLead To;
    };
    // Count the levels None, Cool, Hot and Very Hot as 0 to 3. In these cases, clicking an unlit
    // flame n raises the level to n, and clicking a lit one lowers it to n - 1. So flame 3 takes
    // Hot (2) to 3, a second click on it goes back to 2, and flame 1 takes Very Hot straight to 0.
    const TCase cases[] = {
        {THotLead::hlHot, 3, THotLead::hlVeryHot}, {THotLead::hlVeryHot, 3, THotLead::hlHot},
        {THotLead::hlHot, 1, THotLead::hlNone},    {THotLead::hlVeryHot, 1, THotLead::hlNone},
        {THotLead::hlNone, 1, THotLead::hlCool},   {THotLead::hlCool, 2, THotLead::hlHot},
        {THotLead::hlHot, 2, THotLead::hlCool},
    };
    for (const TCase& c : cases) {
        // The starting level is written to the database before the editor opens, so each case also
        // checks that the level is loaded. The click of the case before was not saved and has no
        // influence.
        Exec(QStringLiteral("UPDATE main.\"Prospec\" SET \"HotLeadId\" = ? WHERE \"Id\" = ?"), {int(c.From), id});
        TFrameProspecCRUDV2& editor = Open(id);
        ASSERT_EQ(editor.frmHeaderProspecV2->Rating(), c.From);
        QTest::mouseClick(c.Flame == 1   ? editor.frmHeaderProspecV2->rcFlame1
                          : c.Flame == 2 ? editor.frmHeaderProspecV2->rcFlame2
                                         : editor.frmHeaderProspecV2->rcFlame3,
                          Qt::LeftButton);
        EXPECT_EQ(editor.frmHeaderProspecV2->Rating(), c.To) << int(c.From) << " flame " << c.Flame;
        // The drawn flames and the prospect must agree, since the save sends the prospect and not
        // the header.
        EXPECT_EQ(editor.ViewModel()->Prospec()->HotLeadId(), int(c.To)) << int(c.From) << " flame " << c.Flame;
        EXPECT_TRUE(editor.HasUserChanges());
        // A deal is closed on what was saved.
        EXPECT_FALSE(editor.lbiWin->isEnabled());
        EXPECT_FALSE(editor.lbiLost->isEnabled());
        EXPECT_TRUE(editor.frmMenuOptions->btnSave->isEnabled());
    }
}

TEST_F(ProspecEditor, TheDealMenuFollowsTheStatus) {
    struct TCase {
        const char* Prospect;
        QStringList Entries;
        int Tag;
        int Height;
        QString Link;  // empty: hidden
    };
    // The menu is as high as its visible entries: 24 plus 32 for each. Four entries give 152, two
    // give 88 and one gives 56. The tag is 0 while the deal is open and the first entry changes
    // the stage, and 1 in the other cases, including the converted prospect, where that entry is
    // hidden.
    const TCase cases[] = {
        {"Tiago Moreira",
         {QStringLiteral("Alterar estado"), QStringLiteral("Nova SMS"), QStringLiteral("Marcar como Ganho"),
          QStringLiteral("Marcar como Perdido")},
         0, 152, QString()},
        {"Pedro Almeida", {QStringLiteral("Reabrir negócio"), QStringLiteral("Nova SMS")}, 1, 88,
         QStringLiteral("Converter em cliente")},
        {"Pedro Silva Sousa", {QStringLiteral("Nova SMS")}, 1, 56, QStringLiteral("Convertido - S00004")},
        {"Luís Oliveira", {QStringLiteral("Reabrir negócio"), QStringLiteral("Nova SMS")}, 1, 88, QString()},
    };
    for (const TCase& c : cases) {
        // The names are kept as UTF-8 bytes, so they need fromUtf8 before the lookup: Luís has an
        // accented letter.
        TFrameProspecCRUDV2& editor = Open(ProspecIdByName(QString::fromUtf8(c.Prospect)));
        editor.OpenMoreOptions();
        EXPECT_TRUE(editor.IsMoreOptionsOpen());
        EXPECT_EQ(ShownEntries(editor), c.Entries) << c.Prospect;
        EXPECT_EQ(editor.lbiReOpenOrChangeStatus->Tag, c.Tag) << c.Prospect;
        EXPECT_EQ(editor.pppMoreOptions->height(), c.Height) << c.Prospect;
        // Only a won deal has the link. It offers the conversion until a member exists and shows
        // the member's code afterwards. A lost deal has none, although its menu is the same as
        // that of a won one.
        EXPECT_EQ(editor.frmHeaderProspecV2->lblCustomId->isVisible(), !c.Link.isEmpty()) << c.Prospect;
        if (!c.Link.isEmpty()) {
            EXPECT_EQ(editor.frmHeaderProspecV2->lblCustomId->text(), c.Link) << c.Prospect;
        }
        editor.CloseMoreOptions();
    }
}

TEST_F(ProspecEditor, AProspectThatBecameAMemberIsReadOnly) {
    TFrameProspecCRUDV2& editor = Open(ProspecIdByName(QStringLiteral("Pedro Silva Sousa")));
    TCrmPersonalData& person = Personal(editor);
    EXPECT_FALSE(person.edName->isEnabled());
    EXPECT_FALSE(person.edEmail->isEnabled());
    // The note is read-only and not disabled, so a long text can still be scrolled and selected.
    EXPECT_TRUE(person.mmNote->isReadOnly());
    EXPECT_FALSE(editor.gplCommercial->isEnabled());

    // The counterpart: an open prospect can be edited in the same form, which shows that the lock
    // above comes from the prospect's state.
    TFrameProspecCRUDV2& open = Open(ProspecIdByName(QStringLiteral("Tiago Moreira")));
    EXPECT_TRUE(Personal(open).edName->isEnabled());
    EXPECT_FALSE(Personal(open).mmNote->isReadOnly());
    EXPECT_TRUE(open.gplCommercial->isEnabled());
}

TEST_F(ProspecEditor, ALossNeedsAReason) {
    TFrameProspecCRUDV2& editor = Open(MakeProspec(QStringLiteral("Perda sem motivo")));
    editor.lbiLostClick();
    ASSERT_TRUE(editor.gplConfirmLost->IsOpen());
    QTest::mouseClick(editor.btnConfirmLost, Qt::LeftButton);
    // The dialog stays open under the message and nothing is sent, so the user can choose a reason
    // and confirm again.
    EXPECT_EQ(Info(editor), QStringLiteral("Selecione um motivo"));
    EXPECT_TRUE(editor.gplConfirmLost->IsOpen());
    EXPECT_FALSE(editor.ViewModel()->IsWriting());
}

// A prospect that cannot be read leaves an editor that offers nothing to do.
TEST_F(ProspecEditor, AProspectThatIsGoneIsReported) {
    // An id that the database does not hold: the load is answered, but without a prospect.
    TFrameProspecCRUDV2& editor = Open(987654);
    EXPECT_EQ(Error(editor), QStringLiteral("O prospect 987654 já não existe."));
    EXPECT_FALSE(editor.tcProspec->isEnabled());
    EXPECT_FALSE(editor.frmMenuOptions->btnSave->isEnabled());
    EXPECT_FALSE(editor.frmHeaderProspecV2->btnMenu->isEnabled());
    // Called directly, past the disabled button, so the command itself must refuse to open the
    // menu.
    editor.OpenMoreOptions();
    EXPECT_FALSE(editor.IsMoreOptionsOpen());
    // The editor takes no id from a failed load. Keeping 987654 would make later commands act on a
    // prospect that is not there.
    EXPECT_EQ(editor.EntityId(), 0);
}

TEST_F(ProspecEditor, ARefreshForAnotherProspectIsIgnored) {
    const qint64 id = MakeProspec(QStringLiteral("Outra ficha"));
    TFrameProspecCRUDV2& editor = Open(id);
    // The ids are compared before anything starts, so a refresh meant for another editor costs no
    // request here.
    editor.RefreshProspec(int(id + 1000));
    EXPECT_FALSE(editor.ViewModel()->Tasks().IsBusy());
    EXPECT_FALSE(editor.ViewModel()->IsWriting());
    editor.RefreshProspec(int(id));
    // For its own prospect the refresh begins at once and counts as writing while it runs. It ends
    // with an Update broadcast, so the open lists follow although the user saved nothing here.
    EXPECT_TRUE(editor.ViewModel()->IsWriting());
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(Broadcasts.size(), 1u);
    EXPECT_EQ(Broadcasts[0].Kind, TSearchUpdateType::Update);
}

TEST_F(ProspecEditor, OnlyOneOpenFollowUpAtATime) {
    TFrameProspecCRUDV2& editor = Open(ProspecIdByName(QStringLiteral("Rita Fernandes")));
    ASSERT_FALSE(editor.rcFollowUp->isHidden());
    EXPECT_EQ(editor.crcFollowUp->Fill(), QColor(0x2E, 0x86, 0xC1)) << "the follow-up's own colour";
    EXPECT_TRUE(editor.lblFollowUpTitle->text().endsWith(QStringLiteral(" | Contacto comercial")));
    EXPECT_EQ(editor.lblFollowUpDetail->text(), QStringLiteral("Eduardo Comercial"));
    // The check is made before the task editor is built, so gplTaskXCRUD stays null and not merely
    // closed.
    editor.btnNewFollowUpClick();
    EXPECT_EQ(Info(editor), QStringLiteral("Para adicionar um novo contacto deve concluir o anterior."));
    EXPECT_EQ(editor.gplTaskXCRUD, nullptr);

    // A follow-up of a type without colour keeps the grey circle.
    Exec(QStringLiteral("UPDATE main.\"EventTp\" SET \"EventColor\" = '' WHERE \"EventCategoryId\" = 11"));
    TFrameProspecCRUDV2& plain = Open(ProspecIdByName(QStringLiteral("Rita Fernandes")));
    // The colour is put back as soon as the second editor has loaded and before the next
    // assertion, which could end the test early and leave the type without a colour.
    Exec(QStringLiteral("UPDATE main.\"EventTp\" SET \"EventColor\" = '#2E86C1' WHERE \"EventCategoryId\" = 11"));
    ASSERT_FALSE(plain.rcFollowUp->isHidden());
    EXPECT_EQ(plain.crcFollowUp->Fill(), QColor(0xC6, 0xC4, 0xC4));
}

TEST_F(ProspecEditor, ARefusedRescheduleKeepsTheDialogOpen) {
    TFrameProspecCRUDV2& editor = Open(ProspecIdByName(QStringLiteral("Carla Nogueira")));
    ASSERT_FALSE(editor.rcFollowUp->isHidden());
    const QString before = editor.lblFollowUpTitle->text();
    editor.lblRescheduleFollowUpClick();
    // Rescheduling and concluding share this dialog. Here the date row is shown and the button
    // reads Reagendar. Concluding hides the row and changes the caption to Concluir.
    ASSERT_TRUE(editor.gplRescheduleFollowUp->IsOpen());
    EXPECT_FALSE(editor.rcRescheduleDate->isHidden());
    EXPECT_EQ(editor.btnConfirmRescheduleFollowUp->text(), QStringLiteral("Reagendar"));
    EXPECT_EQ(editor.edRescheduleDate->date(), TDateTime::Today().Date());
    // Yesterday is the nearest date that must be refused. The dialog itself starts at today.
    editor.edRescheduleDate->setDate(TDateTime::Today().AddDays(-1).Date());
    editor.btnConfirmRescheduleFollowUpClick();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Info(editor), QStringLiteral("A nova data do contacto não pode ser anterior a hoje."));
    EXPECT_TRUE(editor.gplRescheduleFollowUp->IsOpen());
    // The shown follow-up still has its old date and no list was told, so the refused date has
    // left no trace outside the dialog.
    EXPECT_EQ(editor.lblFollowUpTitle->text(), before);
    EXPECT_TRUE(Broadcasts.empty());
}

TEST_F(ProspecEditor, ADisabledFollowUpCategoryIsReported) {
    const qint64 id = MakeProspec(QStringLiteral("Categoria desativada"));
    // Disables every event type, so whichever category the new follow-up uses is affected.
    Exec(QStringLiteral("UPDATE main.\"EventTp\" SET \"Enabled\" = 0"));
    TFrameProspecCRUDV2& editor = Open(id);
    EXPECT_TRUE(editor.rcFollowUp->isHidden());
    editor.btnNewFollowUpClick();
    // The result is kept and asserted only after the types are enabled again. Asserting at once
    // could leave the test with all of them still disabled.
    const bool answered = WaitForTasks();
    Exec(QStringLiteral("UPDATE main.\"EventTp\" SET \"Enabled\" = 1"));
    ASSERT_TRUE(answered);
    EXPECT_EQ(Info(editor), QStringLiteral("A categoria associada a esta operação encontra-se desativada.\r\nNão é possível continuar."));
    EXPECT_EQ(editor.gplTaskXCRUD, nullptr);
}

TEST_F(ProspecEditor, AFollowUpThatDidNotLoadBlocksANewOne) {
    // With the table renamed, reading the follow-up fails while the prospect itself still loads:
    // the header below shows its name and number. The table gets its name back before any check
    // runs.
    Exec(QStringLiteral("ALTER TABLE \"EventTp\" RENAME TO \"EventTpAway\""));
    TFrameProspecCRUDV2* editor = nullptr;
    editor = &Open(ProspecIdByName(QStringLiteral("Rita Fernandes")));
    Exec(QStringLiteral("ALTER TABLE \"EventTpAway\" RENAME TO \"EventTp\""));
    EXPECT_NE(Error(*editor), QString()) << "the failure is shown";
    EXPECT_EQ(editor->frmHeaderProspecV2->lblName->text(), QStringLiteral("Rita Fernandes (912345671)"));
    editor->btnNewFollowUpClick();
    // Follow-ups that failed to load are not the same as none. An open one may exist, so adding
    // another is refused until a reload has settled it.
    EXPECT_EQ(Info(*editor), QStringLiteral("Os contactos deste prospect não foram carregados. Atualize a ficha e tente de novo."));
    EXPECT_EQ(editor->gplTaskXCRUD, nullptr);
}

TEST_F(ProspecEditor, AnSmsGoesToTheProspectWithItsOwnConsent) {
    TSmallSendPanelScope smallPanel;  // it keeps what the host handed over
    struct TCase {
        const char* Name;
        QVariant Consent;
        bool Given;
    };
    // The consent column has three states. Null means that the question was never asked and must
    // count as not given, exactly like a refusal.
    const TCase cases[] = {
        {"consent given", 1, true},
        {"consent refused", 0, false},
        {"never asked", QVariant(), false},
    };
    for (const TCase& c : cases) {
        const qint64 id = MakeProspec(QString::fromUtf8(c.Name));
        // Written before the editor opens, because the consent handed to the panel comes from the
        // prospect as it was loaded.
        Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"MarketingPromotionsAuth\" = ? WHERE \"Id\" = ?"), {c.Consent, id});
        TFrameProspecCRUDV2& editor = Open(id);
        editor.lbiNewSMSClick();
        ASSERT_NE(editor.gplMailing, nullptr);
        EXPECT_TRUE(editor.gplMailing->IsOpen());
        auto* panel = dynamic_cast<TSendMailingPanel*>(editor.ffrmSendMailing);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->MailingType(), 1);
        // The panel receives this one prospect as its whole recipient list, with the code built as
        // in the header: PRS followed by the id.
        ASSERT_EQ(panel->Recipients().size(), 1) << c.Name;
        const TSendRecipient& r = panel->Recipients().first();
        EXPECT_EQ(r.Id, id);
        EXPECT_EQ(r.Code, QStringLiteral("PRS%1").arg(id));
        EXPECT_EQ(r.Name, QString::fromUtf8(c.Name));
        EXPECT_EQ(r.Contact, QStringLiteral("912345678"));
        EXPECT_EQ(r.MarketingPromotionsAuth, c.Given) << c.Name;
        EXPECT_TRUE(r.ContactIsCellphone);
        // Stays false even where consent was given: the editor passes on what the prospect says
        // and does not claim that it was verified.
        EXPECT_FALSE(r.ConsentVerified);
    }
    // A fresh editor is needed here: the panel is created on demand, so only an editor that never
    // opened it can show that the refusal leaves gplMailing null.
    TFrameProspecCRUDV2& editor = Open(MakeProspec(QStringLiteral("Sem SMS")));
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#801;"));
    editor.lbiNewSMSClick();
    EXPECT_EQ(Info(editor), QStringLiteral("Utilizador sem permissões para esta operação."));
    EXPECT_EQ(editor.gplMailing, nullptr);
}

TEST_F(ProspecEditor, TheStageDialogShowsTheStageAndChangesItOnConfirm) {
    const qint64 id = MakeProspec(QStringLiteral("Mudança de estado"));
    TFrameProspecCRUDV2& editor = Open(id);
    // The same command serves two entries. For an open deal it opens the stage dialog, and for a
    // lost one it asks whether to reopen it.
    editor.lbiReOpenOrChangeStatusClick();
    ASSERT_TRUE(editor.gplChangeStatus->IsOpen());
    QStringList captions;
    for (QRadioButton* r : editor.rdbStages) captions << r->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Novo"), QStringLiteral("Pendente"), QStringLiteral("Contactar"),
                                     QStringLiteral("Agendado"), QStringLiteral("A Negociar"), QStringLiteral("Lista Espera"),
                                     QStringLiteral("Adormecido")}));
    EXPECT_TRUE(editor.rdbStages[0]->isChecked());
    EXPECT_TRUE(editor.rdbStages[0]->font().bold());
    // Index 4 is A Negociar in the caption order above. The choice waits in ChangeStatusTag and
    // only moves the bold font, so leaving the dialog without confirming would cost nothing.
    editor.rdbStages[4]->click();
    EXPECT_FALSE(editor.rdbStages[0]->font().bold());
    EXPECT_EQ(editor.ChangeStatusTag, int(TProspectStage::psgNegotiating));
    EXPECT_FALSE(editor.HasUserChanges()) << "nothing changes before the confirmation";
    // Confirming changes the prospect in memory and the header picture. The database gets the
    // stage only with SaveOption, unlike a loss, which is written on confirmation.
    editor.btnConfirmChangeStatusClick();
    EXPECT_FALSE(editor.gplChangeStatus->IsOpen());
    EXPECT_EQ(editor.ViewModel()->Prospec()->ProspectStageId(), int(TProspectStage::psgNegotiating));
    EXPECT_EQ(editor.frmHeaderProspecV2->imgStatusAndStage->PictureName(), QStringLiteral("psgNegotiating"));
    EXPECT_TRUE(editor.HasUserChanges());
    editor.SaveOption();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"ProspectStageId\" FROM \"Prospec\" WHERE \"Id\" = ?"), {id}).toInt(),
              int(TProspectStage::psgNegotiating));
}

// A whole sale: a new prospect, a follow-up added and concluded, the deal
// won and the prospect made a member; another editor of the same prospect
// cannot make a second member.
TEST_F(ProspecEditor, FromANewProspectToAMember) {
    TFrameProspecCRUDV2& editor = Open(0);
    TCrmPersonalData& person = Personal(editor);
    Type(person.edName, QStringLiteral("Vera Conversão"));
    Type(person.edEmail, QStringLiteral("vera@exemplo.pt"));
    Type(person.edCellPhone, QStringLiteral("914444555"));
    editor.NextOption();
    editor.SaveOption();
    ASSERT_TRUE(WaitForTasks());
    const qint64 id = editor.EntityId();
    ASSERT_GT(id, 0);
    // A prospect just created has no follow-up, so adding one is not refused as a second open
    // contact.
    EXPECT_TRUE(editor.rcFollowUp->isHidden());

    // A follow-up through the task editor.
    editor.btnNewFollowUpClick();
    // The task editor appears only after the category has been looked up, so the panel pointer may
    // be used only after this wait.
    ASSERT_TRUE(WaitForTasks());
    ASSERT_NE(editor.gplTaskXCRUD, nullptr);
    ASSERT_TRUE(editor.gplTaskXCRUD->IsOpen());
    auto* task = dynamic_cast<TCrmFollowUpEditor*>(editor.ffrmTaskXCRUD);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->lblRegarding->text(), QStringLiteral("Prospect: Vera Conversão"));
    // Tomorrow differs from the default of today, so the date in the follow-up title below must
    // come from what was entered here.
    task->edDeadline->setDate(TDateTime::Today().AddDays(1).Date());
    Type(task->edDescription, QStringLiteral("Ligar depois das 18h"));
    QTest::mouseClick(task->btnSave, Qt::LeftButton);
    // Saving the task closes its panel and makes the prospect editor write as well. Both must be
    // over before the follow-up row is checked, and the wait after it covers the reload.
    ASSERT_TRUE(WaitUntil([&] { return !editor.gplTaskXCRUD->IsOpen() && !editor.ViewModel()->IsWriting(); }));
    ASSERT_TRUE(WaitForTasks());
    ASSERT_FALSE(editor.rcFollowUp->isHidden());
    EXPECT_EQ(editor.lblFollowUpTitle->text(),
              QStringLiteral("%1 | Contacto comercial").arg(TDateTime::Today().AddDays(1).ToQDateTime().toString(QStringLiteral("dd-MM-yyyy"))));

    // Concluded, with the remark kept in the notes.
    editor.lblConcludFollowUpClick();
    ASSERT_TRUE(editor.gplRescheduleFollowUp->IsOpen());
    // Concluding needs no new date, so only the remark can be entered.
    EXPECT_TRUE(editor.rcRescheduleDate->isHidden());
    EXPECT_EQ(editor.btnConfirmRescheduleFollowUp->text(), QStringLiteral("Concluir"));
    Type(editor.edRescheduleReason, QStringLiteral("Vem visitar o clube"));
    editor.btnConfirmRescheduleFollowUpClick();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(editor.gplRescheduleFollowUp->IsOpen());
    EXPECT_TRUE(editor.rcFollowUp->isHidden());
    // The notes tab (the program's, comments only) lists the remark, a note
    // written as read, with the completed ones.
    ASSERT_NE(editor.FfrmNotAccCRUD, nullptr);
    editor.tcProspec->setCurrentIndex(2);
    // The notes are loaded on their own after the tab is shown. Clicking the box before the widget
    // is enabled would have no effect.
    ASSERT_TRUE(WaitUntil([&] { return editor.FfrmNotAccCRUD->IsLoaded() && editor.FfrmNotAccCRUD->Widget()->isEnabled(); }));
    // The notes part is reached only as a plain widget, so its controls are found by object name.
    // Renaming them breaks this test.
    auto* completed = editor.FfrmNotAccCRUD->Widget()->findChild<QCheckBox*>(QStringLiteral("chkShowCompleted"));
    ASSERT_NE(completed, nullptr);
    // The remark is stored as already read and is left out of the list until the completed notes
    // are asked for.
    completed->click();
    auto* list = editor.FfrmNotAccCRUD->Widget()->findChild<QAbstractItemView*>(QStringLiteral("lstNotify"));
    ASSERT_NE(list, nullptr);
    // The model may not be set yet, so the pointer is tested before the rows are counted.
    ASSERT_TRUE(WaitUntil([&] { return list->model() && list->model()->rowCount() == 1; }));
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), QStringLiteral("Contacto concluído: Vem visitar o clube"));
    EXPECT_EQ(list->model()->index(0, 0).data(Qt::UserRole + 2).toString(), QString()) << "a comment, not a block";
    EXPECT_EQ(editor.tcProspec->tabText(2), QStringLiteral("Notas (1)"));

    // Won.
    editor.OpenMoreOptions();
    QTest::mouseClick(editor.lbiWin, Qt::LeftButton);
    // Choosing an entry closes the menu by itself. The deal is written only after the confirmation
    // that follows.
    EXPECT_FALSE(editor.IsMoreOptionsOpen());
    ASSERT_TRUE(editor.gplConfirmWin->IsOpen());
    EXPECT_EQ(editor.ffrmConfirmWinMyDialog->Title(), QStringLiteral("Confirmar negócio"));
    QTest::mouseClick(editor.ffrmConfirmWinMyDialog->btn1, Qt::LeftButton);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(editor.frmHeaderProspecV2->imgStatusAndStage->PictureName(), QStringLiteral("psWin"));
    // Winning makes no member. It only turns the header link into the offer to convert.
    ASSERT_TRUE(editor.frmHeaderProspecV2->lblCustomId->isVisible());
    EXPECT_EQ(editor.frmHeaderProspecV2->lblCustomId->text(), QStringLiteral("Converter em cliente"));

    // Another editor of the same prospect, opened before the conversion.
    TFrameProspecCRUDV2& other = Open(id);

    // Converted: the main window is asked to make a member from this prospect.
    editor.CustomIdClick();
    ASSERT_TRUE(editor.gplConfirmConvert->IsOpen());
    EXPECT_EQ(editor.ffrmConfirmConvertMyDialog->MessageInfo(), QStringLiteral("Pretende converter o prospect em cliente?"));
    QTest::mouseClick(editor.ffrmConfirmConvertMyDialog->btn1, Qt::LeftButton);
    EXPECT_FALSE(editor.gplConfirmConvert->IsOpen());
    // Nothing is locked before a member was really saved.
    EXPECT_TRUE(editor.frmHeaderProspecV2->lblCustomId->isVisible());
    EXPECT_EQ(editor.frmHeaderProspecV2->lblCustomId->text(), QStringLiteral("Converter em cliente"));
    // Confirming sends just one request to the main window. The editor creates no member itself,
    // so giving up in the member editor would leave the prospect as it was.
    ASSERT_EQ(Shortcuts.size(), 1u);
    const auto* asked = dynamic_cast<const TProspecView*>(Shortcuts[0]);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->Id(), id);
    // Built from the id, so it is a code of this test's own: id 57 gives C57. The member is found
    // by it again below.
    const QString code = QStringLiteral("C%1").arg(id);
    ASSERT_EQ(SubscribeFromProspect(asked->Id(), code), QString());
    editor.RefreshProspec(int(id));  // as the main window does after the member was saved
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(editor.frmHeaderProspecV2->lblCustomId->text(), QStringLiteral("Convertido - %1").arg(code));
    // The tag goes with the converted text and tells the two uses of the link apart: from now on a
    // click opens the member instead of asking to convert.
    EXPECT_EQ(editor.frmHeaderProspecV2->lblCustomId->Tag, 1);
    EXPECT_EQ(ShownEntries(editor), QStringList{QStringLiteral("Nova SMS")});
    EXPECT_FALSE(Personal(editor).edName->isEnabled());
    const qint64 member = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {code}).toLongLong();
    ASSERT_GT(member, 0);
    // The link is stored on both sides: the member row names the prospect, and the prospect row
    // names the member, as checked at the end.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"ProspecId\" FROM \"Member\" WHERE \"Id\" = ?"), {member}).toLongLong(), id);
    // The link now opens that member.
    editor.CustomIdClick();
    ASSERT_EQ(Shortcuts.size(), 2u);
    const auto* opened = dynamic_cast<const TMemberView*>(Shortcuts[1]);
    ASSERT_NE(opened, nullptr);
    // The id must be the member's and not the prospect's, which is what the first shortcut
    // carried.
    EXPECT_EQ(opened->Id(), member);

    // The other editor still shows the deal as won without member; it is
    // refused by the subscription, and nothing else is made.
    other.RefreshProspec(int(id + 1));  // not its prospect: nothing reloads
    ASSERT_EQ(other.frmHeaderProspecV2->lblCustomId->text(), QStringLiteral("Converter em cliente"));
    other.CustomIdClick();
    QTest::mouseClick(other.ffrmConfirmConvertMyDialog->btn1, Qt::LeftButton);
    // The stale editor still sends the request, since nothing it has loaded speaks against it. The
    // server is what prevents a second member.
    ASSERT_EQ(Shortcuts.size(), 3u);
    const auto* again = dynamic_cast<const TProspecView*>(Shortcuts[2]);
    ASSERT_NE(again, nullptr);
    // The second attempt uses another code, D instead of C before the id, so the refusal can only
    // be due to the prospect and not to a repeated member code.
    EXPECT_EQ(SubscribeFromProspect(again->Id(), QStringLiteral("D%1").arg(id)), QStringLiteral("O prospect já foi convertido em cliente."));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Member\" WHERE \"ProspecId\" = ?"), {id}).toInt(), 1);
    // And a stale save from it keeps the conversion.
    Type(Personal(other).edPhone, QStringLiteral("219876543"));
    // This editor loaded the prospect before it had a member. Its save must store the new phone
    // number without writing that empty link over the stored one, and afterwards it shows the
    // conversion as well.
    other.SaveOption();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"CustomId\" FROM \"Prospec\" WHERE \"Id\" = ?"), {id}).toLongLong(), member);
    EXPECT_EQ(other.frmHeaderProspecV2->lblCustomId->text(), QStringLiteral("Convertido - %1").arg(code));
}

TEST_F(ProspecEditor, ALostDealKeepsItsReasonAndIsReopened) {
    const qint64 id = MakeProspec(QStringLiteral("Perda e reabertura"));
    TFrameProspecCRUDV2& editor = Open(id);
    editor.lbiLostClick();
    ASSERT_TRUE(editor.gplConfirmLost->IsOpen());
    // Nothing is chosen beforehand, because this prospect was never lost.
    EXPECT_EQ(editor.FfrmSmallSearchStatusRC->Text(), QString());
    ASSERT_TRUE(Picks(editor.FfrmSmallSearchStatusRC, QStringLiteral("Preço")));
    EXPECT_EQ(editor.FfrmSmallSearchStatusRC->Text(), QStringLiteral("Preço"));
    EXPECT_FALSE(editor.HasUserChanges()) << "choosing the reason changes nothing yet";
    EXPECT_EQ(editor.ViewModel()->Prospec()->StatusRIdS(), nullptr) << "the reason is not the acquisition source";
    // Confirming a loss writes it at once, together with the reason; no separate save is needed.
    QTest::mouseClick(editor.btnConfirmLost, Qt::LeftButton);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(editor.gplConfirmLost->IsOpen());
    EXPECT_EQ(editor.frmHeaderProspecV2->imgStatusAndStage->PictureName(), QStringLiteral("psLost"));
    EXPECT_EQ(editor.lblStatusRIdC->text(), QStringLiteral("Motivo de cancelamento: Preço"));
    EXPECT_EQ(editor.lbiReOpenOrChangeStatus->text(), QStringLiteral("Reabrir negócio"));
    ASSERT_FALSE(Broadcasts.empty());
    // Only the latest broadcast is looked at: the test asks for an Update and leaves open how many
    // there were.
    EXPECT_EQ(Broadcasts.back().Kind, TSearchUpdateType::Update);

    editor.lbiReOpenOrChangeStatusClick();
    ASSERT_TRUE(editor.gplConfirmReOpen->IsOpen());
    EXPECT_EQ(editor.ffrmConfirmReOpenMyDialog->MessageInfo(), QStringLiteral("Pretende reativar o negócio?"));
    QTest::mouseClick(editor.ffrmConfirmReOpenMyDialog->btn1, Qt::LeftButton);
    ASSERT_TRUE(WaitForTasks());
    // Reopening sets the status back to open and empties the reason line. The reason is only no
    // longer shown, as the next loss dialog proves.
    EXPECT_EQ(editor.ViewModel()->Prospec()->ProspectStatusId(), int(TProspectStatus::psOpen));
    EXPECT_EQ(editor.lblStatusRIdC->text(), QString());
    EXPECT_EQ(editor.lbiReOpenOrChangeStatus->text(), QStringLiteral("Alterar estado"));

    // The loss dialog shows the reason chosen before.
    editor.lbiLostClick();
    EXPECT_EQ(editor.FfrmSmallSearchStatusRC->Text(), QStringLiteral("Preço"));
}

TEST_F(ProspecEditor, LookupsPutTheSourceAndTheSalesmanOnTheProspect) {
    const qint64 id = MakeProspec(QStringLiteral("Fonte e comercial"));
    TFrameProspecCRUDV2& editor = Open(id);
    editor.tcProspec->setCurrentWidget(editor.tiCommercialManagement);
    ASSERT_TRUE(Picks(editor.FfrmSmallSearchStatusRS, QStringLiteral("Website")));
    // Picking closes the lookup and puts the record on the prospect, but only in memory: the form
    // counts as changed until the save below.
    EXPECT_FALSE(editor.FfrmSmallSearchStatusRS->IsOpen());
    EXPECT_EQ(editor.FfrmSmallSearchStatusRS->Text(), QStringLiteral("Website"));
    EXPECT_TRUE(editor.HasUserChanges());
    // The list can still be read after the lookup has closed, so what the search offered is
    // checked here.
    EXPECT_FALSE(editor.FfrmSmallSearchStatusRS->ShownTexts().contains(QStringLiteral("Preço")))
        << "reasons for a loss are no acquisition source";
    ASSERT_TRUE(Picks(editor.ffrmSmallSearchSaleMan, QStringLiteral("Marta Vendas")));
    EXPECT_EQ(editor.ffrmSmallSearchSaleMan->Text(), QStringLiteral("Marta Vendas"));
    editor.SaveOption();
    ASSERT_TRUE(WaitForTasks());
    // Follows the stored id to its title, which proves that the right record was linked and not
    // just that the field was filled.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT r.\"Title\" FROM \"Prospec\" p JOIN \"StatusR\" r ON r.\"Id\" = p.\"StatusRIdS\" "
                                    "WHERE p.\"Id\" = ?"),
                     {id})
                  .toString(),
              QStringLiteral("Website"));
    // A salesman's name is stored in the Entity row with the same id, so the join goes there.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT e.\"Name\" FROM \"Prospec\" p JOIN \"Entity\" e ON e.\"Id\" = p.\"SalemanId\" "
                                    "WHERE p.\"Id\" = ?"),
                     {id})
                  .toString(),
              QStringLiteral("Marta Vendas"));
    EXPECT_EQ(editor.ffrmSmallSearchSaleMan->Text(), QStringLiteral("Marta Vendas")) << "shown again after the reload";
}

}  // namespace
