// A member's recommendations in a test host (the nutrition record hosts
// them in the program): the new-popup by role, the load order, the title
// panel, the required nutritionist, a single copy left unsaved and
// cancelled, several copies saved at once with a refusal in the middle,
// print and e-mail of an unsaved one doing nothing, the attachment name,
// and the whole round against the stand-in.

#include "NutritionTipsTestSupport.h"

#include "DB.Client.Member.h"
#include "DB.Client.NutTMbr.h"
#include "DB.Client.NutTStd.h"
#include "DB.Schema.h"
#include "Frame.NutTMbr.CRUD.h"
#include "Frame.NutTStd.Search.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Sys.PrintedFile.h"
#include "Sys.Response.Test.h"
#include "ViewModel.NutTMbr.CRUD.h"
#include "ViewModel.NutTStd.Search.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QRegularExpression>
#include <QToolButton>

namespace {

using namespace NutritionTipsTest;

// The nutrition record's part: it is told every edit state.
class TNutTMbrTestHost : public QWidget, public iObserver {
public:
    // Keeps the whole sequence, so a test can look at the last state or see that none arrived.
    void Update(TStateObj aStateObj) override { States << aStateObj; }
    QList<TStateObj> States;
};

class MemberRecommendations : public TNutritionTipsFixture {
protected:
    // The host is both the parent and the observer. Tests declare it before the editor, so the
    // editor is destroyed first, while the host it reports to still exists.
    std::unique_ptr<TFrameNutTMbrCRUD> Editor(TNutTMbrTestHost& aHost, QList<std::shared_ptr<TPrintedFile>>* aPreviews = nullptr) {
        // Takes the place of the preview window. The lambda keeps the pointer, so the list must
        // outlive the editor; without a list the printed file is simply dropped.
        auto f = std::make_unique<TFrameNutTMbrCRUD>(&aHost, &aHost, [aPreviews](std::shared_ptr<TPrintedFile> aFile) {
            if (aPreviews) aPreviews->append(std::move(aFile));
        });
        aHost.resize(1000, 700);
        f->resize(1000, 700);
        aHost.show();
        return f;
    }
    static TMember* Member(TDBClientMember& aClient, const char* aCode) { return aClient.Get(qint32(MemberId(aCode)), true); }
    // The titles from top to bottom, so the first entry is the chip shown first.
    static QStringList Chips(const TFrameNutTMbrCRUD& aEditor) {
        QStringList t;
        for (int i = 0; i < aEditor.lbNutTMbr->count(); ++i) t << aEditor.lbNutTMbr->item(i)->text();
        return t;
    }
    // The outbox may already hold mails from other tests, so callers compare the list before and
    // after instead of expecting one file.
    static QStringList Mails() {
        QStringList files;
        QDirIterator it(Outbox(), {QStringLiteral("*.eml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) files << it.next();
        return files;
    }
    // Asks the database and not the editor, so a chip that is not saved yet does not count.
    static qint64 CountOf(qint64 aMember) {
        return Key(QStringLiteral("SELECT count(*) FROM \"NutTMbr\" WHERE \"MemberId\" = ?"), {aMember});
    }
};

TEST_F(MemberRecommendations, TheNewPopupOffersTheMultipleImportToNutritionistsOnly) {
    struct TCase {
        const char* Login;
        bool Multiple;
    };
    for (const TCase& c : {TCase{"gestor@demo.vantor", false}, TCase{"treinador@demo.vantor", false},
                           TCase{"nutricionista@demo.vantor", true}}) {
        SCOPED_TRACE(c.Login);
        // The sign-in comes before the editor is made, so that the editor is built for that user's
        // role.
        SignInAs(QString::fromLatin1(c.Login));
        TNutTMbrTestHost host;
        auto editor = Editor(host);
        // These are actions, so isVisible is their own flag and the popup need not be open.
        EXPECT_TRUE(editor->lbiNewNutTMbr->isVisible());
        EXPECT_TRUE(editor->lbiNewNutTStd->isVisible());
        EXPECT_EQ(editor->lbiNewMultiNutTStd->isVisible(), c.Multiple);
        EXPECT_EQ(editor->lbiNewMultiNutTStd->isEnabled(), c.Multiple);
    }
}

TEST_F(MemberRecommendations, LoadsTheServersLastFirstAndNothingForAMemberWithoutId) {
    TNutTMbrTestHost host;
    auto editor = Editor(host);
    // Has no id, so there is nothing to load: no chips, and the detail panel stays disabled.
    TMember nobody;
    editor->RefreshFrame(&nobody);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(editor->HasMemberSet());
    EXPECT_EQ(editor->lbNutTMbr->count(), 0);
    EXPECT_FALSE(editor->gplNutTMbrDetail->isEnabled());

    TDBClientMember members;
    // The same editor now gets a real member, which shows that the empty one before left nothing
    // behind.
    editor->RefreshFrame(Member(members, "S00004"));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(editor->HasMemberSet());
    EXPECT_EQ(Chips(*editor), (QStringList{QStringLiteral("Antes do treino"), QStringLiteral("Hidratação")}));
    EXPECT_EQ(editor->mmDescription->toPlainText(), QStringLiteral("Coma uma peça de fruta 30 a 60 minutos antes de treinar."));
    EXPECT_EQ(editor->ffrmSmallSearchNutrio.Button->btnObjctId->text(), QStringLiteral("Diana Nutricionista"));
    EXPECT_TRUE(editor->gplNutTMbrDetail->isEnabled());
    ASSERT_FALSE(host.States.isEmpty());
    // Filling the fields during the load must not count as an edit by the user.
    EXPECT_EQ(host.States.last(), TStateObj::Unchanged);
    // The newest recommendation is row 0, so row 1 is "Hidratação" and its text must replace the
    // first one's.
    editor->lbNutTMbr->setCurrentRow(1);
    EXPECT_EQ(editor->mmDescription->toPlainText(), QStringLiteral("Beba 2 litros de água por dia, mais nos dias de treino."));
    EXPECT_EQ(editor->StateObj(), TStateObj::Unchanged) << "choosing a chip changes nothing";
}

TEST_F(MemberRecommendations, TitlePanelNewAndRenameAndTheRequiredNutritionist) {
    TNutTMbrTestHost host;
    auto editor = Editor(host);
    TDBClientMember members;
    const qint64 member = MemberId("S00004");
    editor->RefreshFrame(Member(members, "S00004"));
    ASSERT_TRUE(WaitForTasks());
    // The number of stored rows before the edits, to show later that the refused save wrote
    // nothing.
    const qint64 before = CountOf(member);

    editor->lbiNewNutTMbr->trigger();
    ASSERT_TRUE(editor->gplNutTMbrTitleEdit->isVisible());
    EXPECT_TRUE(editor->edNutTMbrTitle->text().isEmpty());
    EXPECT_EQ(editor->edNutTMbrTitle->maxLength(), 30);
    editor->edNutTMbrTitle->setText(QStringLiteral("Ceia"));
    // Confirming puts the new chip first, selects it and marks the editor as modified.
    editor->btnNutTMbrTitleConfirm->click();
    EXPECT_FALSE(editor->gplNutTMbrTitleEdit->isVisible());
    EXPECT_EQ(Chips(*editor).first(), QStringLiteral("Ceia"));
    EXPECT_EQ(editor->lbNutTMbr->currentRow(), 0);
    EXPECT_EQ(editor->StateObj(), TStateObj::Modified);
    EXPECT_EQ(host.States.last(), TStateObj::Modified);
    // Only one recommendation can be unsaved at a time: until it is saved or cancelled, the user
    // can neither choose another chip, add one nor delete.
    EXPECT_FALSE(editor->lbNutTMbr->isEnabled());
    EXPECT_FALSE(editor->btnNewNutTMbr->isEnabled());
    EXPECT_FALSE(editor->lbiDeleteNutTMbr->isEnabled());

    // The same panel serves for renaming, but starts with the current title instead of an empty
    // one.
    editor->lbiEditNutTMbrTitle->trigger();
    EXPECT_EQ(editor->edNutTMbrTitle->text(), QStringLiteral("Ceia"));
    editor->edNutTMbrTitle->setText(QStringLiteral("Ceia leve"));
    editor->btnNutTMbrTitleConfirm->click();
    EXPECT_EQ(Chips(*editor).first(), QStringLiteral("Ceia leve"));
    // Two loaded chips and the new one make three, so the rename replaced the title in place.
    EXPECT_EQ(Chips(*editor).size(), 3) << "a rename adds nothing";
    editor->lbiEditNutTMbrTitle->trigger();
    // Cancelling the panel drops only the title edit; the new recommendation itself stays, still
    // unsaved.
    editor->btnNutTMbrTitleCancel->click();
    EXPECT_FALSE(editor->gplNutTMbrTitleEdit->isVisible());
    EXPECT_EQ(Chips(*editor).first(), QStringLiteral("Ceia leve"));

    // A manager made it: no nutritionist yet, so nothing is sent.
    editor->SaveNutTMbr();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(*editor, TPopup::Info), TViewModelNutTMbrCRUD::MissingNutrio);
    // A refused save loses nothing: the editor stays modified and the chip keeps its title, so the
    // user can add the nutritionist and try again.
    EXPECT_EQ(editor->StateObj(), TStateObj::Modified);
    EXPECT_EQ(CountOf(member), before);
    EXPECT_EQ(Chips(*editor).first(), QStringLiteral("Ceia leve"));
    editor->CancelChanges();
    ASSERT_TRUE(WaitForTasks());
    // The unsaved chip is gone and the two stored ones are back in their order.
    EXPECT_EQ(Chips(*editor), (QStringList{QStringLiteral("Antes do treino"), QStringLiteral("Hidratação")}));
    EXPECT_EQ(editor->StateObj(), TStateObj::Unchanged);
}

TEST_F(MemberRecommendations, ASingleCopyStaysUnsavedUntilSavedAndCancelRemovesIt) {
    TNutTMbrTestHost host;
    auto editor = Editor(host);
    TDBClientMember members;
    const qint64 member = MemberId("S00004");
    editor->RefreshFrame(Member(members, "S00004"));
    ASSERT_TRUE(WaitForTasks());
    const qint64 before = CountOf(member);
    editor->lbiNewNutTStd->trigger();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(editor->gplSelectNutTStd->isVisible());
    TFrameNutTStdSearch* picker = editor->NutTStdSearch();
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->MultipleCopy());
    // In single mode the link of a row is the choice, so the button that confirms several has no
    // use and is hidden.
    EXPECT_FALSE(picker->btnEdit->isVisible());
    // Read before the click, because the choice closes the picker.
    const QString title = picker->ViewModel()->GetNutTStdAt(0)->Title();
    picker->grdData->ClickLink(0, QStringLiteral("IdLink"));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(editor->gplSelectNutTStd->isVisible());
    EXPECT_EQ(Chips(*editor).first(), title);
    EXPECT_EQ(editor->StateObj(), TStateObj::Modified);
    EXPECT_EQ(CountOf(member), before) << "a single copy is saved with the next save only";
    // The copy existed only in the editor, so cancelling removes its chip and there is nothing to
    // delete on the server.
    editor->CancelChanges();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Chips(*editor), (QStringList{QStringLiteral("Antes do treino"), QStringLiteral("Hidratação")}));
    EXPECT_EQ(editor->StateObj(), TStateObj::Unchanged);
}

TEST_F(MemberRecommendations, SeveralCopiesStopAtTheFirstRefusalAndTheListReloads) {
    // Only a nutritionist is offered the multiple import, and the copies must carry that
    // nutritionist's id, which the query at the end checks.
    SignInAs(QStringLiteral("nutricionista@demo.vantor"));
    // Three standard ones; the second has lost its text, so the server refuses its copy.
    TDBClientNutTStd standards;
    // Keeps the ids in the order of saving, so ids[1] is "Lote 2", the one to be refused.
    QList<qint64> ids;
    for (const char* t : {"Lote 1", "Lote 2", "Lote 3"}) {
        TNutTStd s;
        s.SetTitle(QString::fromLatin1(t));
        s.SetDescription(QStringLiteral("Texto"));
        const auto r = standards.SaveUpdate(&s);
        ASSERT_TRUE(r && r->Success());
        ids << r->Id();
    }
    // Written straight to the table after a normal save, so the row exists and can be ticked in
    // the list, yet its copy lacks the required description.
    Exec(QStringLiteral("UPDATE main.\"NutTip\" SET \"Description\" = '' WHERE \"Id\" = ?"), {ids[1]});

    TNutTMbrTestHost host;
    auto editor = Editor(host);
    TDBClientMember members;
    const qint64 member = MemberId("S00002");
    editor->RefreshFrame(Member(members, "S00002"));
    ASSERT_TRUE(WaitForTasks());
    // The member may already have recommendations, so the result is compared with this number.
    const int before = editor->lbNutTMbr->count();
    editor->lbiNewMultiNutTStd->trigger();
    ASSERT_TRUE(WaitForTasks());
    TFrameNutTStdSearch* picker = editor->NutTStdSearch();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->MultipleCopy());
    // Narrows the list to the three made here. The filters must be set before LoadData reads them.
    picker->edtDescription->setText(QStringLiteral("Lote"));
    picker->ViewModel()->SetNutrio(-9999999, QStringLiteral("Todos"));
    picker->LoadData();
    ASSERT_TRUE(WaitForTasks());
    // Must be exactly these three, because the next step ticks every row in the list.
    ASSERT_EQ(picker->ViewModel()->NutTStdCount(), 3);
    picker->grdData->Header()->ToggleAll(0);
    ASSERT_EQ(picker->ViewModel()->GetCountNutTStdSelected(), 3);
    // The copies are saved one after the other. "Lote 1" goes through, "Lote 2" is refused and
    // "Lote 3" is no longer tried, which gives one more chip than before.
    picker->btnEdit->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(*editor, TPopup::Error), QStringLiteral("Campos de preenchimento obrigatório: \r\nDescrição"));
    EXPECT_EQ(editor->lbNutTMbr->count(), before + 1);
    EXPECT_TRUE(Chips(*editor).contains(QStringLiteral("Lote 1")));
    EXPECT_FALSE(Chips(*editor).contains(QStringLiteral("Lote 3"))) << "nothing after the refusal";
    // What was copied is already on the server and the list was loaded again, so nothing is left
    // to save.
    EXPECT_EQ(editor->StateObj(), TStateObj::Unchanged);
    // A member's recommendation is split over two tables that share the id: "NutTip" holds the
    // text, "NutTMbr" the member and the nutritionist.
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutTMbr\" m JOIN \"NutTip\" t ON t.\"Id\" = m.\"Id\" "
                                 "WHERE m.\"MemberId\" = ? AND t.\"Title\" LIKE 'Lote%' AND m.\"NutrioId\" = ?"),
                  {member, NutrioId()}),
              1);
    Exec(QStringLiteral("UPDATE main.\"NutTip\" SET \"Description\" = 'x' WHERE \"Id\" = ?"), {ids[1]});
    for (qint64 id : ids) EXPECT_TRUE(standards.Delete(standards.Get(qint32(id), true))->Success());
}

TEST_F(MemberRecommendations, PrintAndEmailOfAnUnsavedOneDoNothing) {
    TNutTMbrTestHost host;
    // Declared before the editor, whose preview callback keeps a pointer to it.
    QList<std::shared_ptr<TPrintedFile>> previews;
    auto editor = Editor(host, &previews);
    TDBClientMember members;
    editor->RefreshFrame(Member(members, "S00004"));
    ASSERT_TRUE(WaitForTasks());
    editor->lbiNewNutTMbr->trigger();
    // Confirmed in the panel but never saved, so there is no stored recommendation that the server
    // could print.
    editor->edNutTMbrTitle->setText(QStringLiteral("Por gravar"));
    editor->btnNutTMbrTitleConfirm->click();
    editor->btnOptPrint->click();
    ASSERT_TRUE(editor->pppPrintOptions->isVisible());
    EXPECT_TRUE(editor->rdbA4->isChecked());
    editor->btnPrintConfirm->click();
    ASSERT_TRUE(WaitForTasks());
    // Neither a preview nor a message: the request ends quietly.
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_FALSE(editor->IsPopupOpen(TPopup::Error));
    EXPECT_FALSE(editor->IsPopupOpen(TPopup::Info));
    bool done = false;
    // The same request made directly on the view model, to see its answer: the success callback
    // still comes, without a file and without a mail.
    editor->ViewModel()->PrintNutTMbr(0, false, true, [&](const TViewModelNutTMbrCRUD::TPrinted& p) {
        done = true;
        EXPECT_FALSE(p.Emailed);
        EXPECT_FALSE(p.File);
    }, [](const QString& e) { ADD_FAILURE() << e.toStdString(); });
    ASSERT_TRUE(WaitForTasks());
    // Without this flag, a callback that never came would skip the checks inside it and the test
    // would still pass.
    EXPECT_TRUE(done);
}

TEST_F(MemberRecommendations, TheAttachmentName) {
    struct TCase {
        const char* Code;
        int Number;
        const char* Attachment;
    };
    // A number from 0 upwards is used as it is, so 0 gives "Recomendacao0" and does not ask for a
    // random one; that is what -1 does below.
    for (const TCase& c : {TCase{"S00004", 0, "S00004_Recomendacao0.pdf"}, TCase{"S00004", 42, "S00004_Recomendacao42.pdf"},
                           TCase{"C1", 999999, "C1_Recomendacao999999.pdf"}}) {
        EXPECT_EQ(TViewModelNutTMbrCRUD::AttachmentName(QString::fromLatin1(c.Code), c.Number), QString::fromLatin1(c.Attachment));
    }
    // A random number without leading zeros, from one to six digits.
    const QRegularExpression random(QStringLiteral("^S00004_Recomendacao(0|[1-9][0-9]{0,5})\\.pdf$"));
    // The number differs from call to call, so fifty names are tried. The pattern accepts 0 and
    // 999999 but not 007 or seven digits.
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(random.match(TViewModelNutTMbrCRUD::AttachmentName(QStringLiteral("S00004"), -1)).hasMatch());
}

TEST_F(MemberRecommendations, AMemberWithoutEmailIsToldSo) {
    const qint64 member = MemberId("S00004");
    const QVariant email = Scalar(QStringLiteral("SELECT \"Email\" FROM \"Entity\" WHERE \"Id\" = ?"), {member});
    // Removed before the member is loaded, because the editor works with the address it got in
    // that load.
    Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"Email\" = NULL WHERE \"Id\" = ?"), {member});
    TNutTMbrTestHost host;
    auto editor = Editor(host);
    TDBClientMember members;
    editor->RefreshFrame(Member(members, "S00004"));
    ASSERT_TRUE(WaitForTasks());
    // Put back right after the load and before the first check that can end the test. The loaded
    // member still has no address, so the message below appears all the same.
    Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"Email\" = ? WHERE \"Id\" = ?"), {email, member});
    // The button stays enabled without an address; the click explains why nothing is sent.
    ASSERT_TRUE(editor->btnOptEmail->isEnabled());
    editor->btnOptEmail->click();
    EXPECT_EQ(PopupText(*editor, TPopup::Info), TViewModelNutTMbrCRUD::NoEmail);
    // The refusal comes before the question, so the user is not asked to confirm a mail that
    // cannot go out.
    EXPECT_EQ(Question(editor.get(), QStringLiteral("Enviar eMail?")), nullptr);
}

TEST_F(MemberRecommendations, RecommendationsForAMemberImportEditSavePrintEmail) {
    SignInAs(QStringLiteral("nutricionista@demo.vantor"));
    TNutTMbrTestHost host;
    QList<std::shared_ptr<TPrintedFile>> previews;
    auto editor = Editor(host, &previews);
    TDBClientMember members;
    const qint64 member = MemberId("S00001");
    editor->RefreshFrame(Member(members, "S00001"));
    ASSERT_TRUE(WaitForTasks());
    const QStringList before = Chips(*editor);

    // Two standard ones at once.
    editor->lbiNewMultiNutTStd->trigger();
    ASSERT_TRUE(WaitForTasks());
    TFrameNutTStdSearch* picker = editor->NutTStdSearch();
    ASSERT_NE(picker, nullptr);
    ASSERT_GE(picker->ViewModel()->NutTStdCount(), 2) << "the nutritionist's own";
    // Both titles are read now, because confirming closes the picker.
    const QString first = picker->ViewModel()->GetNutTStdAt(0)->Title();
    const QString second = picker->ViewModel()->GetNutTStdAt(1)->Title();
    TGridModel* m = picker->ViewModel()->Model();
    // Ticks the first two rows through the model, as their check boxes would, so only these are
    // copied.
    for (int row : {0, 1}) m->setData(m->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    picker->btnEdit->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(editor->IsPopupOpen(TPopup::Error)) << PopupText(*editor, TPopup::Error).toStdString();
    ASSERT_EQ(editor->lbNutTMbr->count(), before.size() + 2);
    // Saved in list order: the second is the server's last, so the first chip.
    EXPECT_EQ(Chips(*editor).mid(0, 2), (QStringList{second, first}));
    // The database has both copies without a call to save, unlike a single copy, which waits for
    // one.
    EXPECT_EQ(CountOf(member), before.size() + 2);

    // Edit the text of the first chip and save.
    editor->lbNutTMbr->setCurrentRow(0);
    // Changing the text in code also raises the widget's change signal, so the editor sees it as
    // it sees typing.
    editor->mmDescription->setPlainText(QStringLiteral("Texto revisto para o sócio."));
    EXPECT_EQ(editor->StateObj(), TStateObj::Modified);
    EXPECT_FALSE(editor->lbNutTMbr->isEnabled());
    editor->SaveNutTMbr();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(editor->StateObj(), TStateObj::Unchanged);
    EXPECT_EQ(editor->mmDescription->toPlainText(), QStringLiteral("Texto revisto para o sócio."));
    // Asked after the save, so the query below reads the row of the recommendation that is current
    // now.
    const qint64 id = editor->ViewModel()->Current()->Id();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Description\" FROM \"NutTip\" WHERE \"Id\" = ?"), {id}).toString(),
              QStringLiteral("Texto revisto para o sócio."));

    // Print to the preview (A5 asked).
    editor->btnOptPrint->click();
    // Replaces the A4 that is ticked when the options open; it must be chosen before the confirm
    // button sends the request.
    editor->rdbA5->setChecked(true);
    editor->btnPrintConfirm->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(editor->IsPopupOpen(TPopup::Error)) << PopupText(*editor, TPopup::Error).toStdString();
    ASSERT_EQ(previews.size(), 1);
    ASSERT_TRUE(previews[0]);
    // The callback received a file on disk. Its first bytes are read to make sure that it really
    // is a PDF and not an error page or an empty file.
    QFile pdf(previews[0]->Path());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));

    // E-mail: the question names the address; the server puts it in the outbox.
    const QString email = editor->ViewModel()->MemberEmail();
    ASSERT_FALSE(email.isEmpty()) << "the demo member has an address";
    // Taken before sending, so that the new mail can be told from older ones.
    const QStringList mails = Mails();
    editor->btnOptEmail->click();
    TFrameMyDialog* q = Question(editor.get(), QStringLiteral("Enviar eMail?"));
    ASSERT_NE(q, nullptr);
    // The user sees the address before anything is sent; only the first answer sends the mail.
    EXPECT_EQ(q->MessageInfo(), QStringLiteral("Será enviado um eMail para: %1\r\nPretende continuar?").arg(email));
    q->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(*editor, TPopup::Info), TViewModelNutTMbrCRUD::EmailSent) << PopupText(*editor, TPopup::Error).toStdString();
    QStringList fresh = Mails();
    // What remains after the old files are taken out is what this request produced, and it must be
    // exactly one mail.
    for (const QString& m : mails) fresh.removeAll(m);
    ASSERT_EQ(fresh.size(), 1);
    QFile mail(fresh.first());
    ASSERT_TRUE(mail.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(mail.readAll());
    EXPECT_TRUE(text.contains(email)) << text.left(400).toStdString();
    // The number in the attachment's name is random, so the pattern fixes only the member's code
    // and the form of the number.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("S00001_Recomendacao(0|[1-9][0-9]{0,5})\\.pdf")).match(text).hasMatch()) << text.left(800).toStdString();
    EXPECT_EQ(previews.size(), 1) << "an e-mail shows no preview";
}

}  // namespace
