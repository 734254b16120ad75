// The top bar's client search against the stand-in, through the main
// window's own factories: a single match opens its member or company editor,
// no match is said, several show the select-client layer whose row opens its
// record; without permission 50 the search is not offered at all. And the
// tag editor's tab.

#include "DB.Schema.Views.h"
#include "DB.SchemaEnum.h"
#include "Frame.Enterpr.CRUD.h"
#include "Frame.LoginV2.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MemberSearch.h"
#include "Frame.MyDialog.h"
#include "Frame.SelectClient.h"
#include "Frame.Tag.CRUD.h"
#include "Frame.Tag.Search.h"
#include "Grid.View.h"
#include "Shell.Openers.h"
#include "Shell.TopBar.h"
#include "Shell.Workspace.h"
#include "ShellTestUtil.h"
#include "Ui.Widgets.h"
#include "View.Main.R7XOffice.h"
#include "ViewModel.LoginV2.h"
#include "ViewModel.Enterpr.CRUD.h"
#include "ViewModel.Member.CRUD.h"
#include "ViewModel.Member.Search.h"
#include "ViewModel.SelectClient.h"
#include "ViewModel.Tag.Search.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// --------------------------------------------------------------------------- the rules, headless

std::shared_ptr<TCustomView> customerRow(qint64 aId, TEntityType aKind, const QString& aName) {
    auto row = std::make_shared<TCustomView>();
    row->SetId(aId);
    row->SetEntityTypeId(int(aKind));
    row->SetName(aName);
    row->SetCustomCod(QStringLiteral("C%1").arg(aId));
    return row;
}

TEST(ShellSelectClientRules, ACustomerRowOpensAsItsMemberOrCompany) {
    struct TCase {
        std::shared_ptr<TCustomView> Row;
        const char* OpensAs;  // nullptr: nothing opens
    };
    auto typedMember = std::make_shared<TMemberView>();
    typedMember->SetId(9);
    const TCase cases[] = {
        {customerRow(7, TEntityType::etMember, QStringLiteral("Ana")), "TMemberView"},
        {customerRow(8, TEntityType::etEnterpr, QStringLiteral("Padaria")), "TEnterprView"},
        {typedMember, "TMemberView"},
        {customerRow(10, TEntityType::etProspec, QStringLiteral("Lead")), nullptr},
        {customerRow(0, TEntityType::etMember, QStringLiteral("Nunca gravado")), nullptr},
        {nullptr, nullptr},
    };
    for (const TCase& c : cases) {
        const std::shared_ptr<TDBObject> record = TViewModelSelectClient::RecordToOpen(c.Row);
        const QString label = c.Row ? c.Row->Name() : QStringLiteral("(none)");
        if (!c.OpensAs) {
            EXPECT_EQ(record, nullptr) << label.toStdString();
            continue;
        }
        ASSERT_NE(record, nullptr) << label.toStdString();
        EXPECT_STREQ(record->ClassMeta().Name, c.OpensAs) << label.toStdString();
        const auto* view = dynamic_cast<const TCustomView*>(record.get());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Id(), c.Row->Id());
        EXPECT_EQ(view->Name(), c.Row->Name());
        EXPECT_EQ(view->CustomCod(), c.Row->CustomCod());
    }
}

TEST(ShellSelectClientRules, AnOutcomeShowsThePickerOrANoticeAndAPickClosesIt) {
    TViewModelSelectClient vm;
    QSignalSpy shown(&vm, &TViewModelSelectClient::PickerShown);
    QSignalSpy hidden(&vm, &TViewModelSelectClient::PickerHidden);
    QSignalSpy info(&vm, &TViewModelSelectClient::InfoRequested);
    QStringList opened;
    QObject::connect(&vm, &TViewModelSelectClient::OpenRequested, [&](TDBObject* aRecord) {
        opened << QString::fromLatin1(aRecord->ClassMeta().Name) + QLatin1Char(':') +
                      QString::number(dynamic_cast<TCustomView*>(aRecord)->Id());
    });

    vm.ShowFrame(QStringLiteral("Não existem dados."));
    EXPECT_EQ(info.count(), 1);
    EXPECT_EQ(info.at(0).at(0).toString(), QStringLiteral("Não existem dados."));
    EXPECT_FALSE(vm.IsShown());
    EXPECT_EQ(shown.count(), 0);

    vm.ShowFrame(QString());
    EXPECT_TRUE(vm.IsShown());
    EXPECT_EQ(shown.count(), 1);
    vm.Pick(customerRow(12, TEntityType::etEnterpr, QStringLiteral("Padaria")));
    EXPECT_FALSE(vm.IsShown());
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_EQ(opened, QStringList{QStringLiteral("TEnterprView:12")});

    // Closed without a pick: nothing opens.
    vm.ShowFrame(QString());
    vm.Cancel();
    EXPECT_FALSE(vm.IsShown());
    EXPECT_EQ(opened.size(), 1);
    // A row that is no member or company closes the layer and opens nothing.
    vm.ShowFrame(QString());
    vm.Pick(customerRow(13, TEntityType::etSupplie, QStringLiteral("Fornecedor")));
    EXPECT_FALSE(vm.IsShown());
    EXPECT_EQ(opened.size(), 1);
}

// --------------------------------------------------------------------------- the running window

class ShellClientSearch : public ShellTest::ShellStandIn {
protected:
    void SetUp() override {
        ShellStandIn::SetUp();
        if (FStartSignedOut) {
            auto& session = TSysConnection::GetInstance();
            session.SetIsLogged(false);
            session.SetRestSessionId(QString());
        }
        FWindow = std::make_unique<TViewMainR7XOffice>();
        FWindow->resize(1366, 768);
        FWindow->show();
        ASSERT_TRUE(ShellTest::Settle());
        FBar = FWindow->TopBar();
    }
    void TearDown() override {
        FWindow.reset();
        ShellStandIn::TearDown();
    }

    // As a user does it: the search opened, the text typed, Enter.
    void Search(const QString& aText) {
        if (FBar->SearchGlyph() == TShellTopBar::SearchClosedImage) FBar->btnSearchEntity()->click();
        FBar->edtSearchClient()->setText(aText);
        QTest::keyClick(FBar->edtSearchClient(), Qt::Key_Return);
        ASSERT_TRUE(ShellTest::Settle());
    }
    TFrameMemberSearch* Picker() const { return FWindow->SelectClient()->frmCustomSearch(); }
    int PickerRow(const QString& aName) const {
        const auto& rows = Picker()->ViewModel()->ObjGenericDataList();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->Name == aName) return int(i);
        return -1;
    }
    QStringList PickerNames() const {
        QStringList names;
        for (const auto& r : Picker()->ViewModel()->ObjGenericDataList()) names << r->Name;
        names.sort();
        return names;
    }
    // The editor in the active tab, once it has loaded.
    template <typename T>
    T* ActiveEditor() const {
        auto* editor = qobject_cast<T*>(FWindow->ActiveFrame());
        if (editor) ShellTest::WaitFor([editor] { return !editor->IsLoadingData(); });
        return editor;
    }
    QString CompanyShown() const {
        auto* editor = ActiveEditor<TFrameEnterprCRUD>();
        return editor && editor->ViewModel()->Enterpr() ? editor->ViewModel()->Enterpr()->Name() : QString();
    }

    bool FStartSignedOut = false;
    std::unique_ptr<TViewMainR7XOffice> FWindow;
    TShellTopBar* FBar = nullptr;
};

TEST_F(ShellClientSearch, ACompanyFoundByNameOpensInItsEditor) {
    Search(QStringLiteral("padaria"));
    EXPECT_FALSE(FWindow->IsSelectClientShown());
    EXPECT_FALSE(FWindow->IsInfoShown());
    ASSERT_EQ(FWindow->Workspace()->count(), 1);
    auto* editor = ActiveEditor<TFrameEnterprCRUD>();
    ASSERT_NE(editor, nullptr);
    EXPECT_GT(editor->EnterprId(), 0);
    EXPECT_EQ(CompanyShown(), QStringLiteral("Padaria Central, Lda"));
    // The search is closed again, ready for the next one.
    EXPECT_EQ(FBar->SearchGlyph(), TShellTopBar::SearchClosedImage);
    EXPECT_TRUE(FBar->edtSearchClient()->text().isEmpty());
}

TEST_F(ShellClientSearch, ASingleMemberMatchOpensTheMemberAndAgainSelectsItsTab) {
    Search(QStringLiteral("Maria Silva"));
    EXPECT_FALSE(FWindow->IsSelectClientShown());
    auto* editor = ActiveEditor<TFrameMemberCRUD>();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->ViewModel()->Member(), nullptr);
    EXPECT_EQ(editor->ViewModel()->Member()->Name(), QStringLiteral("Maria Silva Santos"));
    const int memberId = editor->MemberId();
    EXPECT_GT(memberId, 0);

    // Another client opened, then the same member found again: its open editor is selected.
    Search(QStringLiteral("padaria"));
    ASSERT_EQ(FWindow->Workspace()->count(), 2);
    Search(QStringLiteral("Maria Silva"));
    EXPECT_EQ(FWindow->Workspace()->count(), 2);
    auto* again = qobject_cast<TFrameMemberCRUD*>(FWindow->ActiveFrame());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->MemberId(), memberId);
}

TEST_F(ShellClientSearch, NoMatchIsSaidAndOpensNothing) {
    Search(QStringLiteral("ninguém com este nome"));
    EXPECT_TRUE(FWindow->IsInfoShown());
    EXPECT_EQ(FWindow->InfoDialog()->MessageInfo(), QStringLiteral("Não existem dados."));
    EXPECT_FALSE(FWindow->IsSelectClientShown());
    EXPECT_EQ(FWindow->Workspace()->count(), 0);
    FWindow->InfoDialog()->btn1->click();
    EXPECT_FALSE(FWindow->IsInfoShown());
}

TEST_F(ShellClientSearch, SeveralMatchesShowThePickerWhoseRowOpensTheChosenClient) {
    // Two companies end in "Lda"; the disabled one is left out.
    Search(QStringLiteral("Lda"));
    ASSERT_TRUE(FWindow->IsSelectClientShown());
    EXPECT_EQ(FWindow->SelectClient()->lblSelectClient()->text(), QStringLiteral("SELECIONE UM CLIENTE"));
    EXPECT_EQ(PickerNames(), (QStringList{QStringLiteral("Ginásio Parceiro, Lda"), QStringLiteral("Padaria Central, Lda")}));
    EXPECT_TRUE(Picker()->FrameIsOpen());
    EXPECT_EQ(FWindow->Workspace()->count(), 0);

    const int row = PickerRow(QStringLiteral("Ginásio Parceiro, Lda"));
    ASSERT_GE(row, 0);
    Picker()->ClickRow(row);
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_FALSE(FWindow->IsSelectClientShown());
    EXPECT_FALSE(Picker()->FrameIsOpen());
    ASSERT_EQ(FWindow->Workspace()->count(), 1);
    EXPECT_EQ(CompanyShown(), QStringLiteral("Ginásio Parceiro, Lda"));

    // Members and companies alike: a member picked from a list of several opens the member.
    Search(QStringLiteral("Silva"));
    ASSERT_TRUE(FWindow->IsSelectClientShown());
    EXPECT_GE(PickerNames().size(), 2);
    const int pedro = PickerRow(QStringLiteral("Pedro Silva Sousa"));
    ASSERT_GE(pedro, 0);
    Picker()->ClickRow(pedro);
    ASSERT_TRUE(ShellTest::Settle());
    auto* member = ActiveEditor<TFrameMemberCRUD>();
    ASSERT_NE(member, nullptr);
    ASSERT_NE(member->ViewModel()->Member(), nullptr);
    EXPECT_EQ(member->ViewModel()->Member()->Name(), QStringLiteral("Pedro Silva Sousa"));
}

TEST_F(ShellClientSearch, ThePickersCloseButtonLeavesWithoutOpening) {
    Search(QStringLiteral("Silva"));
    ASSERT_TRUE(FWindow->IsSelectClientShown());
    FWindow->SelectClient()->btnCancelSelectClient()->click();
    EXPECT_FALSE(FWindow->IsSelectClientShown());
    EXPECT_FALSE(Picker()->FrameIsOpen());
    EXPECT_EQ(FWindow->Workspace()->count(), 0);
    // An empty search lists every customer, members and companies (more than
    // its first page holds: the count says so).
    Search(QString());
    ASSERT_TRUE(FWindow->IsSelectClientShown());
    EXPECT_EQ(Picker()->ViewModel()->ListTotal(),
              Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Custom\" c JOIN \"Entity\" e ON e.\"Id\" = c.\"Id\" WHERE e.\"Disabled\" = 0")).toInt());
    EXPECT_TRUE(PickerNames().contains(QStringLiteral("Ana Silva Pereira")));
    EXPECT_FALSE(PickerNames().contains(QStringLiteral("Construções Norte, Lda")));
    FWindow->SelectClient()->btnCancelSelectClient()->click();
    // Escape in its search line closes it too.
    Search(QStringLiteral("Silva"));
    ASSERT_TRUE(FWindow->IsSelectClientShown());
    QTest::keyClick(Picker()->edtMemberSmallFilter, Qt::Key_Escape);
    EXPECT_FALSE(FWindow->IsSelectClientShown());
    // With the picker closed, a single match opens at once again.
    Search(QStringLiteral("Pedro Silva"));
    EXPECT_NE(ActiveEditor<TFrameMemberCRUD>(), nullptr);
    // The idle lock closes an open picker: the next user does not find the last search's clients.
    Search(QStringLiteral("Silva"));
    ASSERT_TRUE(FWindow->IsSelectClientShown());
    FWindow->AutoHideDialog();
    EXPECT_FALSE(FWindow->IsSelectClientShown());
    EXPECT_FALSE(Picker()->FrameIsOpen());
}

// --------------------------------------------------------------------------- the tag editor

using ShellTagEditor = ShellClientSearch;

// New or saved, a tag opens in a new "Etiqueta" tab of kind 3 each time.
TEST_F(ShellTagEditor, ATagOpensAsEtiquetaInANewTabEachTime) {
    FWindow->OpenScreen(TShellOpeners::TagSearch());
    auto* list = qobject_cast<TFrameTagSearch*>(FWindow->ActiveFrame());
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(ShellTest::Settle());
    ASSERT_GT(list->ViewModel()->TagListCount(), 0);
    const int listTab = FWindow->Workspace()->currentIndex();
    auto opened = [&](int aTabs) {
        ASSERT_EQ(FWindow->Workspace()->count(), aTabs);
        const int i = FWindow->Workspace()->currentIndex();
        EXPECT_EQ(FWindow->Workspace()->tabText(i).trimmed(), QStringLiteral("Etiqueta"));
        EXPECT_EQ(FWindow->Workspace()->KindAt(i), 3);
        EXPECT_NE(qobject_cast<TFrameTagCRUD*>(FWindow->ActiveFrame()), nullptr);
        FWindow->Workspace()->setCurrentIndex(listTab);
    };
    list->btnNew->click();
    opened(2);
    list->btnNew->click();
    opened(3);
    list->grdData->ClickLink(0, QStringLiteral("IdLink"));
    opened(4);
    list->grdData->ClickLink(0, QStringLiteral("IdLink"));
    opened(5);
}

// --------------------------------------------------------------------------- permission 50

class ShellClientSearchPermission : public ShellClientSearch {
protected:
    ShellClientSearchPermission() { FStartSignedOut = true; }
    void SignIn(const QString& aEmail) {
        ShellTest::SignInThroughLayer(*FWindow, aEmail);
        ASSERT_FALSE(FWindow->IsLoginShown()) << aEmail.toStdString();
    }
    // What the user sees of the searches.
    bool SearchOffered() const {
        const bool field = !FBar->edtSearchClient()->isHidden();
        EXPECT_EQ(!FBar->btnSearchEntity()->isHidden(), field);
        EXPECT_EQ(!FBar->btnQuickSearch()->isHidden(), field);
        EXPECT_EQ(FWindow->SearchControlsVisible(), field);
        return field;
    }
};

TEST_F(ShellClientSearchPermission, AUserWithoutPermission50SeesNoClientSearch) {
    SignIn(QStringLiteral("treinador@demo.vantor"));
    EXPECT_FALSE(SearchOffered());
    EXPECT_FALSE(FBar->IsColumnPickerShown());

    // The next user of the same window, after the session ended.
    FWindow->EndSessionClick();
    FWindow->EndSessionDialog()->btn1->click();
    ASSERT_TRUE(ShellTest::Settle());
    SignIn(QStringLiteral("gestor@demo.vantor"));
    EXPECT_TRUE(SearchOffered());

    // The manager leaves the search open; the trainer unlocks the idle lock.
    FBar->btnSearchEntity()->click();
    ASSERT_TRUE(FBar->IsColumnPickerShown());
    TSysVarSettingsVantor::GetInstance().SetIdleTime(0);
    FWindow->IdleTimerTimer();
    ASSERT_TRUE(FWindow->IsLoginShown());
    SignIn(QStringLiteral("treinador@demo.vantor"));
    EXPECT_FALSE(SearchOffered());
    EXPECT_FALSE(FBar->IsColumnPickerShown());
    EXPECT_EQ(FBar->SearchGlyph(), TShellTopBar::SearchClosedImage);

    // A change of club signs in anew: the manager has the search back.
    FWindow->ChangeClubClick();
    FWindow->EndSessionDialog()->btn1->click();
    ASSERT_TRUE(ShellTest::Settle());
    SignIn(QStringLiteral("gestor@demo.vantor"));
    EXPECT_TRUE(SearchOffered());
}

// The receptionist's login denies club 2: the top bar's search finds none of
// its members, by code or by name, an empty search lists every customer but
// club 2's, and her own club's members open as before.
TEST_F(ShellClientSearchPermission, AClubTheLoginMayNotOpenHasNoMembersToFind) {
    const auto code = [](int aClub) {
        return Scalar(QStringLiteral("SELECT MIN(c.\"CustomCod\") FROM \"Custom\" c JOIN \"Member\" m ON m.\"Id\" = c.\"Id\" "
                                     "JOIN \"Entity\" e ON e.\"Id\" = c.\"Id\" WHERE e.\"ClubId\" = ? AND e.\"Disabled\" = 0"),
                      {aClub})
            .toString();
    };
    const QString ours = code(1), theirs = code(2);
    ASSERT_FALSE(ours.isEmpty());
    ASSERT_FALSE(theirs.isEmpty());
    SignIn(QStringLiteral("rececao@demo.vantor"));
    ASSERT_TRUE(SearchOffered());

    Search(theirs);
    EXPECT_TRUE(FWindow->IsInfoShown());
    EXPECT_EQ(FWindow->InfoDialog()->MessageInfo(), QStringLiteral("Não existem dados."));
    EXPECT_EQ(FWindow->Workspace()->count(), 0);
    FWindow->InfoDialog()->btn1->click();

    Search(QString());
    ASSERT_TRUE(FWindow->IsSelectClientShown());
    EXPECT_EQ(Picker()->ViewModel()->ListTotal(),
              Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Custom\" c JOIN \"Entity\" e ON e.\"Id\" = c.\"Id\" WHERE e.\"Disabled\" = 0 "
                                    "AND COALESCE(e.\"ClubId\", 0) <> 2"))
                  .toInt());
    FWindow->SelectClient()->btnCancelSelectClient()->click();

    Search(ours);
    auto* editor = ActiveEditor<TFrameMemberCRUD>();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->ViewModel()->Member(), nullptr);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {editor->MemberId()}).toString(), ours);
}

// The club's photo welcomes a signed-in user; behind the login layer it
// would show beside the layer's card, so it waits for the sign-in.
using ShellLoginLayerPhoto = ShellClientSearchPermission;

TEST_F(ShellLoginLayerPhoto, TheClubPhotoShowsOnlyOnceTheLayerIsGone) {
    EXPECT_FALSE(FWindow->IsClubPhotoShown());
    SignIn(QStringLiteral("gestor@demo.vantor"));
    ASSERT_TRUE(FWindow->IsClubPhotoShown()) << "the demo club has a photo";
    TSysVarSettingsVantor::GetInstance().SetIdleTime(0);
    FWindow->IdleTimerTimer();
    ASSERT_TRUE(FWindow->IsLoginShown());
    EXPECT_FALSE(FWindow->IsClubPhotoShown());
    EXPECT_FALSE(FWindow->findChild<QLabel*>(QStringLiteral("imgClubPhoto"))->isVisible());
    SignIn(QStringLiteral("gestor@demo.vantor"));
    EXPECT_TRUE(FWindow->IsClubPhotoShown());
    // A change of club: the layer comes back without the photo.
    FWindow->ChangeClubClick();
    FWindow->EndSessionDialog()->btn1->click();
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_FALSE(FWindow->IsClubPhotoShown());
}

}  // namespace
