// Tips and recipes of the member app: the list's codes, counts, help,
// ticks and deletion rules headless and offscreen, the editor's new item
// and its notices, and "publish a tip" against the stand-in (new tip, save,
// the open list reloads, delete).

#include "NutritionTipsTestSupport.h"

#include "DB.Client.NutFeed.h"
#include "DB.Schema.h"
#include "Frame.MenuOptions.h"
#include "Frame.NutFeed.CRUD.h"
#include "Frame.NutFeed.Search.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "NutFeedDecor.h"
#include "Sys.Response.Test.h"
#include "ViewModel.NutFeed.CRUD.h"
#include "ViewModel.NutFeed.Search.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

namespace {

using namespace NutritionTipsTest;

class NutFeed : public TNutritionTipsFixture {
protected:
    std::unique_ptr<TFrameNutFeedSearch> OpenList(std::function<void(TDBObject*)> aShortcut = {}) {
        auto f = Open<TFrameNutFeedSearch>(QStringLiteral("TFrameNutFeedSearch"), nullptr, std::move(aShortcut));
        EXPECT_TRUE(f && WaitForTasks());
        return f;
    }
    static void Reload(TFrameNutFeedSearch& aList) {
        aList.LoadData();
        ASSERT_TRUE(WaitForTasks());
    }
    // Ticks a row as a click on its box does.
    static void Tick(TFrameNutFeedSearch& aList, int aRow, bool aOn) {
        TGridModel* m = aList.ViewModel()->Model(aList.ActiveType());
        m->setData(m->index(aRow, 0), aOn ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    static QStringList ShownTitles(TFrameNutFeedSearch& aList) {
        QStringList t;
        for (int r = 0; r < aList.ViewModel()->NutFeedCount(aList.ActiveType()); ++r)
            t << aList.ViewModel()->GetNutFeedAt(aList.ActiveType(), r)->Title();
        return t;
    }
    // Items of the test's own, found by their common title.
    static qint64 AddItem(TNutFeedType aType, const QString& aTitle, int aDaysAgo) {
        TDBClientNutFeed client;
        TNutFeed f;
        f.SetTitle(aTitle);
        f.SetDescription(QStringLiteral("Texto"));
        f.SetNutFeedTypeId(int(aType));
        f.SetPubDate(TDateTime::Now().AddDays(-aDaysAgo));
        const auto r = client.SaveUpdate(&f);
        EXPECT_TRUE(r && r->Success());
        return r ? r->Id() : 0;
    }
};

TEST_F(NutFeed, CodesCountsAndNewItems) {
    TViewModelNutFeedSearch vm;
    EXPECT_EQ(TViewModelNutFeedSearch::IdLink(TNutFeedType::nftTip, 7, QStringLiteral("#123456")),
              QStringLiteral("<a href=\"7\"><font color=\"#123456\">NDC7</font></a>"));
    EXPECT_EQ(TViewModelNutFeedSearch::IdLink(TNutFeedType::nftRecipe, 7, QStringLiteral("#123456")),
              QStringLiteral("<a href=\"7\"><font color=\"#123456\">NRC7</font></a>"));
    EXPECT_EQ(vm.GetNutFeedCount(TNutFeedType::nftTip), QStringLiteral("0 Dicas"));
    EXPECT_EQ(vm.GetNutFeedCount(TNutFeedType::nftRecipe), QStringLiteral("0 Receitas"));
    const TDateTime before = TDateTime::Now();
    for (TNutFeedType type : {TNutFeedType::nftTip, TNutFeedType::nftRecipe}) {
        TNutFeed* item = vm.GetNewNutFeed(type);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Id(), 0);
        EXPECT_EQ(item->NutFeedTypeId(), int(type));
        EXPECT_GE(item->PubDate(), before.AddMinutes(-1));
        EXPECT_LE(item->PubDate(), TDateTime::Now().AddMinutes(1));
    }
    QAbstractItemModelTester tester(vm.Model(TNutFeedType::nftTip), QAbstractItemModelTester::FailureReportingMode::Fatal);
}

TEST_F(NutFeed, VideoLinksTheEditorSends) {
    struct TCase {
        const char* Link;
        bool Valid;
    };
    for (const TCase& c : {TCase{"", true}, TCase{"  ", true}, TCase{"https://videos.demo.vantor/a", true},
                           TCase{"HTTP://videos.demo.vantor/b?x=1", true}, TCase{"javascript:alert(1)", false},
                           TCase{"ftp://videos.demo.vantor/c", false}, TCase{"file:///etc/passwd", false},
                           TCase{"videos.demo.vantor/d", false}, TCase{"https://", false}}) {
        EXPECT_EQ(TViewModelNutFeedCRUD::IsVideoLinkValid(QString::fromLatin1(c.Link)), c.Valid) << c.Link;
    }
}

TEST_F(NutFeed, TheListOpensOnTipsAndEachTabListsItsOwnType) {
    auto list = OpenList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->tcMaster->currentIndex(), 0);
    EXPECT_EQ(list->tcMaster->tabText(0), QStringLiteral("Dicas"));
    EXPECT_EQ(list->lblCount1->text(), QStringLiteral("5 Dicas"));
    EXPECT_EQ(list->btnEdit->text(), QStringLiteral("(0) Selecionados"));
    EXPECT_FALSE(list->btnEdit->isEnabled());
    for (int r = 0; r < 5; ++r) EXPECT_EQ(list->ViewModel()->GetNutFeedAt(TNutFeedType::nftTip, r)->NutFeedTypeId(), 1);
    list->tcMaster->setCurrentIndex(1);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(list->lblCount2->text(), QStringLiteral("5 Receitas"));
    for (int r = 0; r < 5; ++r) EXPECT_EQ(list->ViewModel()->GetNutFeedAt(TNutFeedType::nftRecipe, r)->NutFeedTypeId(), 0);
    // Each tab keeps its own title; the drawer shows the active tab's box.
    list->btnFilterMaster->click();
    EXPECT_FALSE(list->edtTitle1->isVisible());
    EXPECT_TRUE(list->edtTitle2->isVisible());
    list->edtTitle2->setText(QStringLiteral("aveia"));
    list->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(ShownTitles(*list), QStringList{QStringLiteral("Papas de aveia")});
    list->tcMaster->setCurrentIndex(0);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(list->lblCount1->text(), QStringLiteral("5 Dicas"));
    // The help says who sees the items.
    list->btnInfo->click();
    EXPECT_TRUE(list->IsPopupOpen(TPopup::Help));
    EXPECT_EQ(PopupText(*list, TPopup::Help), TFrameNutFeedSearch::HelpHtml);
}

TEST_F(NutFeed, TheHeaderBoxCycleKeepsTheListsOwnFlagOverAReload) {
    auto list = OpenList();
    ASSERT_TRUE(list);
    TGridHeader* header = list->grdData1->Header();
    auto marked = [&] { return list->ViewModel()->GetCountNutFeedSelected(TNutFeedType::nftTip); };
    header->ToggleAll(0);
    EXPECT_EQ(marked(), 5);
    EXPECT_EQ(list->btnEdit->text(), QStringLiteral("(5) Selecionados"));
    EXPECT_TRUE(list->btnEdit->isEnabled());
    header->ToggleAll(0);
    EXPECT_EQ(marked(), 0);
    EXPECT_FALSE(list->btnEdit->isEnabled());
    header->ToggleAll(0);
    EXPECT_EQ(marked(), 5);
    Reload(*list);
    EXPECT_FALSE(header->AllChecked(0)) << "a reload shows the box unticked";
    EXPECT_EQ(list->btnEdit->text(), QStringLiteral("(0) Selecionados"));
    header->ToggleAll(0);
    EXPECT_EQ(marked(), 0) << "the flag was still set: the click clears";
    header->ToggleAll(0);
    EXPECT_EQ(marked(), 5);
}

TEST_F(NutFeed, DeletionNeedsExactlyOneTickedRow) {
    auto list = OpenList();
    ASSERT_TRUE(list);
    const qint64 before = Key(QStringLiteral("SELECT count(*) FROM \"NutFeed\""));
    for (int ticked : {0, 2}) {
        SCOPED_TRACE(ticked);
        Reload(*list);
        for (int r = 0; r < ticked; ++r) Tick(*list, r, true);
        list->btnEdit->setEnabled(true);
        list->btnEdit->click();
        EXPECT_EQ(list->lbiDelete->text(), QStringLiteral("Eliminar dica"));
        list->lbiDelete->trigger();
        EXPECT_EQ(PopupText(*list, TPopup::Info), TFrameNutFeedSearch::OneRowOnly);
        EXPECT_EQ(Question(list.get(), QStringLiteral("Eliminar dica?")), nullptr);
        list->AutoHideDialog();
    }
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutFeed\"")), before);
}

TEST_F(NutFeed, TheTickedRowIsDeletedAndTheRowAboveItSelected) {
    const QString tag = QStringLiteral("Apagar teste");
    // Newest first: A (today), B, C (oldest).
    const qint64 a = AddItem(TNutFeedType::nftRecipe, tag + QStringLiteral(" A"), 0);
    const qint64 b = AddItem(TNutFeedType::nftRecipe, tag + QStringLiteral(" B"), 1);
    const qint64 c = AddItem(TNutFeedType::nftRecipe, tag + QStringLiteral(" C"), 2);
    auto list = OpenList();
    ASSERT_TRUE(list);
    list->tcMaster->setCurrentIndex(1);
    ASSERT_TRUE(WaitForTasks());
    list->edtTitle2->setText(tag);
    Reload(*list);
    ASSERT_EQ(ShownTitles(*list).size(), 3);
    struct TStep {
        int Row;
        QString Gone;
        int Selected;
    };
    // The third row: the second is selected; then the first: the new first.
    for (const TStep& s : {TStep{2, tag + QStringLiteral(" C"), 1}, TStep{0, tag + QStringLiteral(" A"), 0}}) {
        SCOPED_TRACE(s.Gone.toStdString());
        // The grid's current row is another: the ticked one goes.
        list->grdData2->SelectSourceRow(s.Row == 0 ? 1 : 0);
        Tick(*list, s.Row, true);
        list->btnEdit->click();
        EXPECT_EQ(list->lbiDelete->text(), QStringLiteral("Eliminar receita"));
        list->lbiDelete->trigger();
        TFrameMyDialog* q = Question(list.get(), QStringLiteral("Eliminar receita?"));
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->MessageInfo(), QStringLiteral("Quer mesmo eliminar a receita?\r\nAtenção: esta operação é irreversível."));
        q->btn1->click();
        ASSERT_TRUE(WaitForTasks());
        EXPECT_EQ(PopupText(*list, TPopup::Info), TFrameNutFeedSearch::Deleted);
        EXPECT_FALSE(ShownTitles(*list).contains(s.Gone)) << "the recipes tab's own filter is kept";
        EXPECT_EQ(list->grdData2->CurrentSourceRow(), s.Selected);
        EXPECT_EQ(list->btnEdit->text(), QStringLiteral("(0) Selecionados"));
        list->AutoHideDialog();
    }
    EXPECT_EQ(ShownTitles(*list), QStringList{tag + QStringLiteral(" B")});
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutFeed\" WHERE \"Id\" IN (?, ?)"), {a, c}), 0);
    TDBClientNutFeed client;
    EXPECT_TRUE(client.Delete(client.Get(qint32(b)))->Success());
}

TEST_F(NutFeed, PublishATipThenDeleteIt) {
    TNoticeListener listener;
    QList<TDBObject*> opened;
    auto list = OpenList([&](TDBObject* aRecord) { opened << aRecord; });
    ASSERT_TRUE(list);
    list->btnNewTip->click();
    ASSERT_EQ(opened.size(), 1);
    auto* asked = dynamic_cast<TNutFeed*>(opened.first());
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->Id(), 0);
    EXPECT_EQ(asked->NutFeedTypeId(), int(TNutFeedType::nftTip));

    QString tabTitle;
    auto editor = Open<TFrameNutFeedCRUD>(QStringLiteral("TFrameNutFeedCRUD"), asked, {}, [&](const QString& t) { tabTitle = t; });
    ASSERT_TRUE(editor);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(tabTitle, QStringLiteral("Dica"));
    EXPECT_EQ(editor->dtePubDate->date(), QDate::currentDate());
    EXPECT_TRUE(editor->frmMenuOptions->btnSave->isEnabled()) << "a new tip can be saved at once";
    editor->edTitle->setText(QStringLiteral("Coma legumes"));
    emit editor->edTitle->textEdited(editor->edTitle->text());
    editor->mmDescription->setPlainText(QStringLiteral("Metade do prato com legumes."));
    editor->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_NE(editor->NutFeedId(), 0) << PopupText(*editor, TPopup::Error).toStdString();
    ASSERT_EQ(listener.Notices.size(), 1);
    EXPECT_EQ(listener.Notices[0].TableName, QStringLiteral("TNutFeedTip"));
    EXPECT_EQ(listener.Notices[0].UpdateType, TSearchUpdateType::Add);
    EXPECT_EQ(listener.Notices[0].Id, int(editor->NutFeedId()));

    // The main window turns the notice into a reload of the tips tab.
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameNutFeedSearch"));
    TListRefresh refresh;
    refresh.TabIndex = 0;
    refresh.TableName = listener.Notices[0].TableName;
    entry->Refresh(*list, refresh);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(list->lblCount1->text(), QStringLiteral("6 Dicas"));
    ASSERT_TRUE(ShownTitles(*list).contains(QStringLiteral("Coma legumes")));

    const int row = int(ShownTitles(*list).indexOf(QStringLiteral("Coma legumes")));
    Tick(*list, row, true);
    list->btnEdit->click();
    list->lbiDelete->trigger();
    TFrameMyDialog* q = Question(list.get(), QStringLiteral("Eliminar dica?"));
    ASSERT_NE(q, nullptr);
    q->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(*list, TPopup::Info), TFrameNutFeedSearch::Deleted);
    EXPECT_EQ(list->lblCount1->text(), QStringLiteral("5 Dicas"));
    EXPECT_EQ(listener.Notices.size(), 1) << "a deletion tells nobody";
}

TEST_F(NutFeed, TheEditorSendsAsTypedButRefusesABadVideoLink) {
    TNoticeListener listener;
    const qint64 id = AddItem(TNutFeedType::nftRecipe, QStringLiteral("Receita do teste"), 0);
    TNutFeed given;
    given.SetId(id);
    given.SetNutFeedTypeId(int(TNutFeedType::nftRecipe));
    QString tabTitle;
    auto editor = Open<TFrameNutFeedCRUD>(QStringLiteral("TFrameNutFeedCRUD"), &given, {}, [&](const QString& t) { tabTitle = t; });
    ASSERT_TRUE(editor && WaitForTasks());
    EXPECT_EQ(tabTitle, QStringLiteral("Receita"));
    EXPECT_EQ(editor->edTitle->text(), QStringLiteral("Receita do teste"));
    EXPECT_FALSE(editor->frmMenuOptions->btnSave->isEnabled());

    // A bad link: refused before sending.
    editor->edLink->setText(QStringLiteral("javascript:alert(1)"));
    emit editor->edLink->textEdited(editor->edLink->text());
    ASSERT_TRUE(editor->frmMenuOptions->btnSave->isEnabled());
    editor->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(*editor, TPopup::Info), TViewModelNutFeedCRUD::BadVideoLink);
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT \"Link\" FROM \"NutFeed\" WHERE \"Id\" = ?"), {id}).isNull());
    editor->AutoHideDialog();

    // A blank title goes to the server, whose refusal shows in "Erro".
    editor->edLink->setText(QStringLiteral("https://videos.demo.vantor/receita"));
    emit editor->edLink->textEdited(editor->edLink->text());
    editor->edTitle->setText(QString());
    emit editor->edTitle->textEdited(QString());
    editor->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(*editor, TPopup::Error), QStringLiteral("Campos de preenchimento obrigatório: \r\nTítulo"));
    EXPECT_TRUE(listener.Notices.isEmpty());
    editor->AutoHideDialog();

    editor->edTitle->setText(QStringLiteral("Receita revista"));
    emit editor->edTitle->textEdited(editor->edTitle->text());
    editor->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(listener.Notices.size(), 1);
    EXPECT_EQ(listener.Notices[0].TableName, QStringLiteral("TNutFeedRecipe"));
    EXPECT_EQ(listener.Notices[0].UpdateType, TSearchUpdateType::Update);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Link\" FROM \"NutFeed\" WHERE \"Id\" = ?"), {id}).toString(),
              QStringLiteral("https://videos.demo.vantor/receita"));
    TDBClientNutFeed client;
    EXPECT_TRUE(client.Delete(client.Get(qint32(id)))->Success());
}

}  // namespace
