// Standard recommendations: the picker's codes, nutritionist filter by
// role, "Todos" and "Sem nutricionista", its two modes and call-backs; the
// editor's nutritionist by role, its picker preselection, "Sem
// nutricionista" saved as no link, the title limit and its notice.

#include "NutritionTipsTestSupport.h"

#include "DB.Client.NutTStd.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.MenuOptions.h"
#include "Frame.NutTStd.CRUD.h"
#include "Frame.NutTStd.Search.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "NutTStdDecor.h"
#include "NutritionTips.Rows.h"
#include "Sys.Response.Test.h"
#include "ViewModel.NutTStd.CRUD.h"
#include "ViewModel.NutTStd.Search.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QUuid>

namespace {

using namespace NutritionTipsTest;

class StandardRecommendations : public TNutritionTipsFixture {
protected:
    std::unique_ptr<TFrameNutTStdSearch> Picker(QList<TDBObject*>* aSingle, QList<QList<TDBObject*>>* aLists) {
        auto f = std::make_unique<TFrameNutTStdSearch>(
            nullptr, nullptr, [aSingle](TDBObject* o) { aSingle->append(o); },
            [aLists](const QList<TDBObject*>& l) { aLists->append(l); });
        f->resize(900, 600);
        f->show();
        EXPECT_TRUE(WaitForTasks());
        return f;
    }
    static QStringList Titles(const TViewModelNutTStdSearch& aVm) {
        QStringList t;
        for (int r = 0; r < aVm.NutTStdCount(); ++r) t << aVm.GetNutTStdAt(r)->Title();
        return t;
    }
    static void Tick(TFrameNutTStdSearch& aPicker, int aRow) {
        TGridModel* m = aPicker.ViewModel()->Model();
        m->setData(m->index(aRow, 0), Qt::Checked, Qt::CheckStateRole);
    }
};

TEST_F(StandardRecommendations, WrapperAndCodes) {
    TNutTStd t;
    t.SetId(1234);
    TNutTStdDecor d(&t, nullptr);
    EXPECT_EQ(d.NutrioId(), -9999997);
    EXPECT_EQ(d.NutrioName(), QStringLiteral("Sem nutricionista"));
    EXPECT_EQ(d.NutrioName2(), QString());
    d.SetNutrioId(5);
    d.SetNutrioName(QStringLiteral("Ana"));
    EXPECT_EQ(d.NutrioId(), 5);
    EXPECT_EQ(d.NutrioName2(), QStringLiteral("Ana"));
    EXPECT_EQ(d.StateObj(), TStateObj::Modified);
    d.ClearNutrio();
    EXPECT_EQ(t.NutrioId(), nullptr);
    EXPECT_EQ(TViewModelNutTStdSearch::IdLink(1234, QStringLiteral("#0A0B0C")),
              QStringLiteral("<a href=\"1234\"><font color=\"#0A0B0C\">NRC1234</font></a>"));
}

TEST_F(StandardRecommendations, ThePickersFirstFilterFollowsTheRole) {
    struct TCase {
        const char* Login;
        bool Own;
    };
    for (const TCase& c : {TCase{"gestor@demo.vantor", false}, TCase{"nutricionista@demo.vantor", true}}) {
        SCOPED_TRACE(c.Login);
        SignInAs(QString::fromLatin1(c.Login));
        QList<TDBObject*> single;
        QList<QList<TDBObject*>> lists;
        auto picker = Picker(&single, &lists);
        const qint64 expected = c.Own ? NutrioId() : -9999999;
        EXPECT_EQ(picker->ViewModel()->GetNutrioId(), expected);
        EXPECT_EQ(picker->ffrmSmallSearchNutrio.Button->btnObjctId->text(),
                  c.Own ? QStringLiteral("Diana Nutricionista") : QStringLiteral("Todos"));
        TDBClientNutTStd client;
        const int count = int(client.GetByDescription(QString(), qint32(expected))->Count());
        EXPECT_EQ(picker->ViewModel()->NutTStdCount(), count);
        EXPECT_EQ(picker->lblTitle->text(), QStringLiteral("%1 Recomendações").arg(count));
    }
}

TEST_F(StandardRecommendations, NutritionistFilterAndTitleSearch) {
    QList<TDBObject*> single;
    QList<QList<TDBObject*>> lists;
    auto picker = Picker(&single, &lists);
    // The lookup offers "Todos", then "Sem nutricionista"; the choice counts at the next load.
    struct TChoice {
        int Row;
        qint64 Id;
        const char* Text;
    };
    for (const TChoice& c : {TChoice{1, -9999997, "Sem nutricionista"}, TChoice{0, -9999999, "Todos"}, TChoice{1, -9999997, "Sem nutricionista"}}) {
        picker->ffrmSmallSearchNutrio.Button->btnObjctId->click();
        ASSERT_TRUE(WaitForTasks());
        picker->ffrmSmallSearchNutrio.List->PickRow(c.Row);
        EXPECT_EQ(picker->ViewModel()->GetNutrioId(), c.Id);
        EXPECT_EQ(picker->ffrmSmallSearchNutrio.Button->btnObjctId->text(), QString::fromUtf8(c.Text));
    }
    picker->btnFilterMaster->click();
    picker->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_GT(picker->ViewModel()->NutTStdCount(), 0);
    for (int r = 0; r < picker->ViewModel()->NutTStdCount(); ++r)
        EXPECT_EQ(picker->ViewModel()->GetNutTStdAt(r)->NutrioId(), nullptr) << Titles(*picker->ViewModel()).join(", ").toStdString();
    // The title, never the text.
    picker->ViewModel()->SetNutrio(-9999999, QStringLiteral("Todos"));
    picker->edtDescription->setText(QStringLiteral("agua"));
    picker->LoadData();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Titles(*picker->ViewModel()), QStringList{QStringLiteral("Beba água ao longo do dia")});
    picker->edtDescription->setText(QStringLiteral("ervas aromáticas"));
    picker->LoadData();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(picker->ViewModel()->NutTStdCount(), 0);
    EXPECT_EQ(picker->lblTitle->text(), QStringLiteral("0 Recomendações"));
    EXPECT_FALSE(picker->grdData->isEnabled());
}

TEST_F(StandardRecommendations, SingleAndMultipleModes) {
    QList<TDBObject*> single;
    QList<QList<TDBObject*>> lists;
    auto picker = Picker(&single, &lists);
    QAbstractItemModelTester tester(picker->ViewModel()->Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    TGridModel* model = picker->ViewModel()->Model();
    ASSERT_GE(picker->ViewModel()->NutTStdCount(), 3);
    // Single: no tick column, no "Selecionar"; a link copies the row.
    EXPECT_FALSE(model->Fields()[0].Visible);
    EXPECT_FALSE(picker->btnEdit->isVisible());
    picker->grdData->ClickLink(1, QStringLiteral("IdLink"));
    ASSERT_EQ(single.size(), 1);
    EXPECT_EQ(single[0], picker->ViewModel()->GetNutTStdAt(1));
    picker->grdData->ClickLink(1, QStringLiteral("Title"));
    EXPECT_EQ(single.size(), 1) << "only the code is a link";

    picker->SetMultipleCopy(true);
    EXPECT_TRUE(model->Fields()[0].Visible);
    EXPECT_TRUE(picker->btnEdit->isVisible());
    EXPECT_FALSE(picker->btnEdit->isEnabled()) << "nothing ticked yet";
    EXPECT_EQ(picker->ViewModel()->GetSelectedNutTStd(), nullptr);
    Tick(*picker, 2);
    Tick(*picker, 0);
    EXPECT_TRUE(picker->btnEdit->isEnabled());
    picker->btnEdit->click();
    ASSERT_EQ(lists.size(), 1);
    ASSERT_EQ(lists[0].size(), 2);
    // Copies in list order, carrying id, title and text only.
    for (int i = 0; i < 2; ++i) {
        const TNutTStd* source = picker->ViewModel()->GetNutTStdAt(i == 0 ? 0 : 2);
        const auto* copy = dynamic_cast<TNutTStd*>(lists[0][i]);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, source);
        EXPECT_EQ(copy->Id(), source->Id());
        EXPECT_EQ(copy->Title(), source->Title());
        EXPECT_EQ(copy->Description(), source->Description());
        EXPECT_EQ(copy->NutrioId(), nullptr);
    }
    // A link still copies one in multiple mode.
    picker->grdData->ClickLink(0, QStringLiteral("IdLink"));
    EXPECT_EQ(single.size(), 2);
    picker->SetMultipleCopy(false);
    EXPECT_FALSE(picker->btnEdit->isVisible());
}

TEST_F(StandardRecommendations, TheEditorsNutritionistByRoleAndNoneSavedAsNoLink) {
    struct TCase {
        const char* Login;
        const char* Shown;
    };
    for (const TCase& c : {TCase{"gestor@demo.vantor", "Sem nutricionista"}, TCase{"nutricionista@demo.vantor", "Diana Nutricionista"}}) {
        SCOPED_TRACE(c.Login);
        SignInAs(QString::fromLatin1(c.Login));
        TNutTStd blank;
        auto editor = Open<TFrameNutTStdCRUD>(QStringLiteral("TFrameNutTStdCRUD"), &blank);
        ASSERT_TRUE(editor && WaitForTasks());
        EXPECT_EQ(editor->ffrmSmallSearchNutrio.Button->btnObjctId->text(), QString::fromUtf8(c.Shown));
        const TNutTStd* record = editor->ViewModel()->NutTStd();
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(QUuid::fromString(record->Guid().ValueOrDefault()).isNull() == false);
        EXPECT_TRUE(record->Guid().ValueOrDefault().startsWith(QLatin1Char('{')));
        EXPECT_EQ(editor->ViewModel()->GetNutrioId(), QString::fromLatin1(c.Login).startsWith(QLatin1String("nutri")) ? NutrioId() : -9999997);
        EXPECT_EQ(editor->edTitle->maxLength(), 30);
    }
    SignInAs(QStringLiteral("gestor@demo.vantor"));
    // A stored one of the nutritionist; "Sem nutricionista" saves it without one.
    TDBClientNutTStd client;
    TNutTStd s;
    s.SetTitle(QStringLiteral("Do teste"));
    s.SetDescription(QStringLiteral("Texto"));
    TNutrio n;
    n.SetId(NutrioId());
    s.SetNutrioId(&n);
    const auto saved = client.SaveUpdate(&s);
    ASSERT_TRUE(saved && saved->Success());
    TNutTStd given;
    given.SetId(saved->Id());
    TNoticeListener listener;
    auto editor = Open<TFrameNutTStdCRUD>(QStringLiteral("TFrameNutTStdCRUD"), &given);
    ASSERT_TRUE(editor && WaitForTasks());
    EXPECT_EQ(editor->ViewModel()->GetNutrioId(), NutrioId()) << "the picker preselects the record's nutritionist";
    EXPECT_FALSE(editor->frmMenuOptions->btnSave->isEnabled());
    editor->ffrmSmallSearchNutrio.Button->btnObjctId->click();
    ASSERT_TRUE(WaitForTasks());
    // The lookup's first row is "Sem nutricionista".
    editor->ffrmSmallSearchNutrio.List->PickRow(0);
    EXPECT_TRUE(editor->frmMenuOptions->btnSave->isEnabled()) << "a nutritionist change alone enables the save";
    EXPECT_EQ(editor->ffrmSmallSearchNutrio.Button->btnObjctId->text(), QStringLiteral("Sem nutricionista"));
    editor->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"NutTStd\" WHERE \"Id\" = ? AND \"NutrioId\" IS NULL"), {saved->Id()}), 1);
    ASSERT_EQ(listener.Notices.size(), 1);
    EXPECT_EQ(listener.Notices[0].TableName, QStringLiteral("TNutTStd"));
    EXPECT_EQ(listener.Notices[0].UpdateType, TSearchUpdateType::Update);
    EXPECT_TRUE(client.Delete(client.Get(qint32(saved->Id()), true))->Success());
}

}  // namespace
