// The exercise editor against the stand-in: the checks in their order, the
// wizard of a new exercise, a new exercise with a photo, default sets kept
// and a club exclusion saved and read again, one exclusion per club, the
// broadcast (Add, then Update), the video link's play button, and the
// exercise read-only without permission 710.

#include "WorkoutsTestSupport.h"

#include "DB.Client.Wkt.h"
#include "DB.Schema.Views.h"
#include "Frame.MenuOptions.h"
#include "Frame.PhotoPreview.h"
#include "Frame.Wkt.CRUD.h"
#include "ViewModel.Wkt.CRUD.h"
#include "ViewModel.Wkt.Search.h"
#include "WktClubDecor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

namespace {

using namespace WorkoutsTest;

// Opens the exercise editor on a row object, works its controls as a user would, and checks the
// result in the view model, by SQL and by reading the exercise again through the data client. The
// rules that need no screen, the video link and the required fields, are tested on the view model
// directly. Saving runs in background tasks, so WaitForTasks comes before the id, the mode or the
// broadcast notices are read.
class WorkoutsExercise : public TWorkoutsStandIn {
protected:
    TFrameWktCRUD* OpenNew() {
        // A row without an id opens the editor for a new exercise. Open gets only a raw pointer,
        // so FRow keeps the row alive; a second open in the same test frees the first row.
        FRow = std::make_unique<TWktView>();
        return Open<TFrameWktCRUD>("TFrameWktCRUD", FRow.get());
    }
    TFrameWktCRUD* OpenId(qint64 aId) {
        FRow = std::make_unique<TWktView>();
        FRow->SetId(aId);
        return Open<TFrameWktCRUD>("TFrameWktCRUD", FRow.get());
    }
    static void Type(QLineEdit* aEdit, const QString& aText) {
        // In Qt setText does not emit textEdited, which stands for typing by the user, so the
        // signal is sent by hand.
        aEdit->setText(aText);
        emit aEdit->textEdited(aText);
    }
    static void Choose(QComboBox* aCombo, int aValue) {
        // The entry is found by its stored value and not by its position. setCurrentIndex does not
        // emit activated, so the choice is signalled separately.
        const int i = aCombo->findData(aValue);
        aCombo->setCurrentIndex(i);
        emit aCombo->activated(i);
    }

private:
    std::unique_ptr<TWktView> FRow;
};

// A plain TEST without the fixture, since VideoUrl is a static function of the text alone.
TEST(WorkoutsExerciseRules, TheVideoLinkOpensOnlyWebAddresses) {
    struct TCase {
        QString Link;
        QString Opened;
    };
    // Spaces around the link are dropped and only http and https pass. A blank link, another
    // scheme or an address without a scheme gives an empty URL.
    const TCase cases[] = {
        {QStringLiteral("  https://www.youtube.com/watch?v=x1 "), QStringLiteral("https://www.youtube.com/watch?v=x1")},
        {QStringLiteral("http://exemplo.pt/v"), QStringLiteral("http://exemplo.pt/v")},
        {QStringLiteral("   "), QString()},
        {QString(), QString()},
        {QStringLiteral("file:///etc/passwd"), QString()},
        {QStringLiteral("javascript:alert(1)"), QString()},
        {QStringLiteral("www.youtube.com/watch"), QString()},
    };
    for (const TCase& c : cases) EXPECT_EQ(TViewModelWktCRUD::VideoUrl(c.Link).toString(), c.Opened) << c.Link.toStdString();
}

TEST_F(WorkoutsExercise, ChecksListEveryFailedLineInOrder) {
    struct TCase {
        QString Name;
        QString Comments;
        int Type;
        QString Lines;
    };
    // Texts of spaces count as empty and type 0 as not chosen. The third case fails on execution
    // and type, so it gives those two lines in that order, each closed by a line break.
    const TCase cases[] = {
        {QString(), QString(), 0,
         QStringLiteral("Designação do exercício inválida;\r\nExecução do exercício inválido;\r\nTipo de exercício inválido;\r\n")},
        {QStringLiteral("  "), QStringLiteral("x"), 2, QStringLiteral("Designação do exercício inválida;\r\n")},
        {QStringLiteral("A"), QStringLiteral(" "), 0, QStringLiteral("Execução do exercício inválido;\r\nTipo de exercício inválido;\r\n")},
        {QStringLiteral("A"), QStringLiteral("x"), 1, QString()},
    };
    for (const TCase& c : cases) {
        TViewModelWktCRUD vm(nullptr);
        vm.NewWkt();
        vm.SetDescription(c.Name);
        vm.SetComments(c.Comments);
        const TEnumForBinding type(c.Type, QString());
        vm.SetWorkoutType(&type);
        QString lines;
        // The check succeeds exactly when no line was collected.
        EXPECT_EQ(vm.ValidateRequiredColunms(lines), c.Lines.isEmpty());
        EXPECT_EQ(lines, c.Lines);
    }
}

TEST_F(WorkoutsExercise, ANewExerciseIsAWizardSavedWithPhotoSetsAndExclusionThenUpdated) {
    // The spy listens before the editor opens, so it catches each notice from the first save on.
    TWorkoutsListSpy& list = Listen();
    auto* e = OpenNew();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->tcTabs->count(), 3);
    // An unsaved exercise is filled in as a wizard: the tab bar is hidden and NextOption leads
    // from one tab to the next.
    EXPECT_EQ(e->frmMenuOptions->Mode(), TMode::Wizard);
    EXPECT_FALSE(e->tcTabs->tabBar()->isVisible());

    // Saving with nothing filled shows the three lines and sends nothing.
    const qint64 before = CountOf(QStringLiteral("SELECT COUNT(*) FROM \"Wkt\""));
    e->SaveOption();
    EXPECT_EQ(PopupText(*e, TWktPopup::Info),
              QStringLiteral("Designação do exercício inválida;\r\nExecução do exercício inválido;\r\nTipo de exercício inválido;\r\n"));
    // Puts the refusal message away before the wizard is filled in.
    e->AutoHideDialog();

    Type(e->edtDescription, QStringLiteral("Subida ao banco"));
    Type(e->edtShortDesc, QStringLiteral("Banco 3"));
    Choose(e->cbWktType, 2);
    Choose(e->cbMuscGrp, 6);
    Choose(e->cbWorkoutBasedOn, 2);
    e->NextOption();
    EXPECT_EQ(e->tcTabs->currentIndex(), 1);
    e->mmComments->setPlainText(QStringLiteral("Subir e descer devagar"));
    Type(e->edtLinkVideo, QStringLiteral("https://www.youtube.com/watch?v=banco"));
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The finished picture is handed straight to the preview, so no camera or file dialog is
    // needed. The photo joins the exercise at once, before the save.
    e->frmPhotoPreview->TakePhotoFinish(picture);
    EXPECT_EQ(e->ViewModel()->Wkt()->WktPhotList().Count(), 1);
    e->NextOption();

    // The same club twice is one exclusion; an exclusion of an unsaved exercise.
    const qint64 club2 = SecondClubId();
    const QString club2Name = Scalar(QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = ?"), {club2}).toString();
    for (int i = 0; i < 2; ++i) {
        e->btnAddClub->click();
        EXPECT_TRUE(e->lytClubPanel->isVisible());
        // The club is set on the view model in place of a choice in the search box. The second
        // pass confirms the same club again and must leave a single entry.
        e->ViewModel()->SetClub(club2, club2Name);
        e->btnConfirmClub->click();
    }
    EXPECT_EQ(e->lvClubs->count(), 1);
    EXPECT_EQ(e->ViewModel()->WktClubDecorList().size(), 1);
    EXPECT_EQ(e->ViewModel()->WktClubDecorList().first()->ClubName(), club2Name);

    // A default set, as the catalogue keeps them.
    auto set = std::make_unique<TWktWSt>();
    set->SetSetNumber(1);
    set->SetReps(15);
    set->SetWktId(e->ViewModel()->Wkt());
    // The list gets a raw pointer and the local unique_ptr stays the owner, so the set has to live
    // until the save is done.
    e->ViewModel()->Wkt()->WktWStList().Add(set.get());

    e->SaveOption();
    ASSERT_TRUE(WaitForTasks());
    const qint64 id = e->WktId();
    // The id stays 0 when the save fails; both popups are printed to show the reason.
    ASSERT_GT(id, 0) << PopupText(*e, TWktPopup::Info).toStdString() << PopupText(*e, TWktPopup::Error).toStdString();
    EXPECT_EQ(CountOf(QStringLiteral("SELECT COUNT(*) FROM \"Wkt\"")), before + 1);
    // After the first save the wizard ends: the tabs show and the editor returns to the first one.
    EXPECT_EQ(e->frmMenuOptions->Mode(), TMode::Normal);
    EXPECT_TRUE(e->tcTabs->tabBar()->isVisible());
    EXPECT_EQ(e->tcTabs->currentIndex(), 0);
    // Exactly one notice, so the refused save at the start sent none.
    ASSERT_EQ(list.Notices.size(), 1);
    EXPECT_EQ(list.Notices.last().Table, QStringLiteral("TWkt"));
    EXPECT_EQ(list.Notices.last().Update, TSearchUpdateType::Add);

    // Read again from the server.
    TDBClientWkt client;
    const TWkt* stored = client.Get(qint32(id), true);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Description(), QStringLiteral("Subida ao banco"));
    EXPECT_EQ(stored->Comments(), QStringLiteral("Subir e descer devagar"));
    EXPECT_EQ(stored->LinkVideo().ValueOrDefault(), QStringLiteral("https://www.youtube.com/watch?v=banco"));
    EXPECT_EQ(stored->WktPhotList().Count(), 1);
    ASSERT_NE(stored->WktPhotList().At(0)->PhotoId(), nullptr);
    // The count of photos would not show whether the picture itself came back, so its content is
    // checked too.
    EXPECT_FALSE(stored->WktPhotList().At(0)->PhotoId()->Photo().isEmpty());
    ASSERT_EQ(stored->WktWStList().Count(), 1);
    EXPECT_EQ(stored->WktWStList().At(0)->Reps(), 15);
    ASSERT_EQ(stored->WktClubList().Count(), 1);
    EXPECT_EQ(stored->WktClubList().At(0)->ClubId()->Id(), club2);

    // Not listed for the club it is excluded from.
    TWktSearchArgs a;
    // Written in lower case on purpose: the search must find "Subida ao banco" whatever the case.
    a.Description = QStringLiteral("subida ao banco");
    a.ClubId = int(club2);
    EXPECT_EQ(TViewModelWktSearch::Search(a).Total, 0);
    a.ClubId = int(FirstClubId());
    // The same search for another club finds the exercise, which shows that the zero above comes
    // from the exclusion.
    EXPECT_EQ(TViewModelWktSearch::Search(a).Total, 1);

    // A change of the saved exercise: removing the exclusion, then Update.
    e->lvClubs->itemWidget(e->lvClubs->item(0))->findChild<QPushButton*>(QStringLiteral("btnRemove"))->click();
    // Removing a club asks first. The entry leaves the list on confirmation, but its database row
    // goes only with the next save.
    TFrameMyDialog* ask = Question(*e, QStringLiteral("Remover o clube excluído?"));
    ASSERT_NE(ask, nullptr);
    ask->btn1->click();
    EXPECT_EQ(e->lvClubs->count(), 0);
    EXPECT_TRUE(e->HasUserChanges());
    e->SaveOption();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(CountOf(QStringLiteral("SELECT COUNT(*) FROM \"WktClub\" WHERE \"WktId\" = ?"), {id}), 0);
    ASSERT_EQ(list.Notices.size(), 2);
    EXPECT_EQ(list.Notices.last().Update, TSearchUpdateType::Update);
    // Changing the exclusions must not cost the exercise its default sets when it is sent again.
    EXPECT_EQ(CountOf(QStringLiteral("SELECT COUNT(*) FROM \"WktWSt\" WHERE \"WktId\" = ?"), {id}), 1) << "the default set stays";
}

TEST_F(WorkoutsExercise, ThePlayButtonOpensWebLinksOnly) {
    auto* e = OpenNew();
    ASSERT_NE(e, nullptr);
    QList<QUrl> opened;
    // The opener is replaced by one that only notes the address, so no browser starts during the
    // test.
    e->OpenUrl = [&opened](const QUrl& u) { opened << u; };
    e->edtLinkVideo->setText(QStringLiteral("   "));
    e->btnPlay->click();
    e->edtLinkVideo->setText(QStringLiteral("ftp://exemplo.pt/v"));
    e->btnPlay->click();
    // Neither the blank link nor the ftp address may reach the opener.
    EXPECT_TRUE(opened.isEmpty());
    e->edtLinkVideo->setText(QStringLiteral(" https://youtu.be/abc "));
    e->btnPlay->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toString(), QStringLiteral("https://youtu.be/abc"));
}

TEST_F(WorkoutsExercise, WithoutPermission710TheExerciseIsReadOnly) {
    // The role is denied before the editor opens, since the panels are checked as they stand after
    // loading.
    Deny(QStringLiteral("#710;"));
    auto* e = OpenId(WktIdByName(QStringLiteral("Supino plano")));
    ASSERT_NE(e, nullptr);
    // Read-only does not mean empty: the exercise is still loaded and shown, only its panels are
    // disabled.
    EXPECT_EQ(e->edtDescription->text(), QStringLiteral("Supino plano"));
    EXPECT_FALSE(e->lytDetail->isEnabled());
    EXPECT_FALSE(e->lytPhotos->isEnabled());
}

}  // namespace
