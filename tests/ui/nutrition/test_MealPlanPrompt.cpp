// The meal-plan editor's prompt editor against the stand-in: opened from
// the AI form's hidden link with the club's custom prompt or the version's
// default, "Guardar" only for a text that is not blank, "Repor Prompt", a
// custom prompt stored and read back, the default again clearing it, the
// settings loaded before a save that comes first, and the failures.

#include "NutritionPlansTestSupport.h"

#include "Frame.NutAIPrompt.h"
#include "Frame.NutPMbr.CRUD.h"
#include "SysVarRestConnection.h"
#include "ViewModel.NutPMbr.CRUD.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace NutritionPlansTest;
using FrameworkTest::PopupText;
using FrameworkTest::WaitForTasks;
using TPopup = TfrFrame::TBasePopup;

class TPromptTestHost : public iObserver {
public:
    void Update(TStateObj) override {}
};

class MealPlanPrompt : public TStandIn {
protected:
    void SetUp() override {
        TStandIn::SetUp();
        FPage = std::make_unique<TFrameNutPMbrCRUD>(nullptr, &FHost);
        FPage->resize(1200, 800);
        FPage->show();
        // Each test starts from the version's default; the seeded prompts come back after.
        FSeeded = Scalar(QStringLiteral("SELECT \"Prompt\" FROM \"AIVerIt\" WHERE \"AIPromptType\" = 1 ORDER BY \"Id\" LIMIT 1"));
        Exec(QStringLiteral("UPDATE main.\"AIVerIt\" SET \"Prompt\" = NULL WHERE \"AIPromptType\" = 1"));
    }
    void TearDown() override {
        FPage.reset();
        TStandIn::TearDown();
        Exec(QStringLiteral("UPDATE main.\"AIVerIt\" SET \"Prompt\" = ? WHERE \"AIPromptType\" = 1"), {FSeeded});
    }
    // The club's nutrition prompt as stored (UTF-16 little-endian); the
    // others are all empty at the start of a test.
    static QString StoredPrompt() {
        const QByteArray bytes =
            Scalar(QStringLiteral("SELECT \"Prompt\" FROM \"AIVerIt\" WHERE \"AIPromptType\" = 1 AND \"Prompt\" IS NOT NULL "
                                  "ORDER BY \"Id\" LIMIT 1"))
                .toByteArray();
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    }
    void OpenEditor() {
        ASSERT_FALSE(FPage->lblNutEditPrompt->isVisibleTo(FPage->gplNutAI)) << "nothing on the page shows the link";
        emit FPage->lblNutEditPrompt->linkActivated(QStringLiteral("prompt"));
        ASSERT_TRUE(WaitForTasks());
    }
    TFrameNutAIPrompt* Editor() const { return FPage->frmNutPrompt; }

    TPromptTestHost FHost;
    std::unique_ptr<TFrameNutPMbrCRUD> FPage;
    QVariant FSeeded;
};

TEST(MealPlanPromptRules, TheEditorShowsTheCustomPromptUnlessBlankAndSavesOnlyText) {
    TViewModelNutPMbrCRUD vm;
    struct TCase {
        const char* Custom;
        const char* Shown;
    };
    const TCase cases[] = {{"", "Padrão"}, {"  \n ", "Padrão"}, {"Só vegetais", "Só vegetais"}};
    for (const TCase& c : cases) {
        vm.SetAISettings(QStringLiteral("*"), QStringLiteral("gpt-4.1"), QStringLiteral("Padrão"), QString::fromUtf8(c.Custom));
        EXPECT_EQ(vm.PromptForEditor(), QString::fromUtf8(c.Shown)) << c.Custom;
    }
    struct TSaveCase {
        const char* Text;
        bool Can;
    };
    const TSaveCase saves[] = {{"", false}, {" \t\r\n ", false}, {"x", true}, {"  Dieta mediterrânica ", true}};
    for (const TSaveCase& s : saves) EXPECT_EQ(TViewModelNutPMbrCRUD::CanSavePrompt(QString::fromUtf8(s.Text)), s.Can) << s.Text;
}

TEST_F(MealPlanPrompt, EditedSavedReadBackAndResetToTheDefault) {
    OpenEditor();
    const QString defaultPrompt = FPage->ViewModel()->DefaultPrompt();
    ASSERT_FALSE(defaultPrompt.isEmpty()) << "the demo version has a nutrition prompt";
    ASSERT_TRUE(Editor()->isVisible());
    EXPECT_FALSE(FPage->gplNutAI->isVisible());
    EXPECT_EQ(Editor()->mmPrompt->toPlainText(), defaultPrompt);
    EXPECT_FALSE(Editor()->btnSavePrompt->isEnabled());

    // Blanks never enable "Guardar"; a text does.
    Editor()->mmPrompt->clear();
    QTest::keyClicks(Editor()->mmPrompt, QStringLiteral("   "));
    EXPECT_FALSE(Editor()->btnSavePrompt->isEnabled());
    QTest::keyClicks(Editor()->mmPrompt, QStringLiteral("Sem gl"));
    Editor()->mmPrompt->insertPlainText(QStringLiteral("úten, cinco refeições."));  // keyClicks types ASCII only
    EXPECT_TRUE(Editor()->btnSavePrompt->isEnabled());
    Editor()->btnSavePrompt->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(*FPage, TPopup::Info), TViewModelNutPMbrCRUD::PromptSaved);
    EXPECT_EQ(StoredPrompt(), QStringLiteral("   Sem glúten, cinco refeições."));
    EXPECT_EQ(FPage->ViewModel()->CustomPrompt(), QStringLiteral("Sem glúten, cinco refeições."));

    // Closed and opened again: the custom prompt, read from the server.
    Editor()->btnClosePrompt->click();
    EXPECT_TRUE(FPage->gplNutAI->isVisible());
    EXPECT_FALSE(Editor()->isVisible());
    FPage->ViewModel()->SetAISettings(QString(), QString(), QString(), QString());
    OpenEditor();
    EXPECT_EQ(Editor()->mmPrompt->toPlainText(), QStringLiteral("Sem glúten, cinco refeições."));

    // "Repor Prompt" puts the default back and enables "Guardar"; saved, the custom one is cleared.
    Editor()->btnResetPrompt->click();
    EXPECT_EQ(Editor()->mmPrompt->toPlainText(), defaultPrompt);
    EXPECT_TRUE(Editor()->btnSavePrompt->isEnabled());
    Editor()->btnSavePrompt->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(*FPage, TPopup::Info), TViewModelNutPMbrCRUD::PromptSaved);
    EXPECT_TRUE(StoredPrompt().isEmpty());
    EXPECT_TRUE(FPage->ViewModel()->CustomPrompt().isEmpty());
    // The default with blanks around it is the default too.
    bool ok = false;
    FPage->ViewModel()->SaveAINutPrompt(QStringLiteral("\n") + defaultPrompt + QStringLiteral("  "),
                                        [&](bool aOk, const QString&) { ok = aOk; });
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(ok);
    EXPECT_TRUE(StoredPrompt().isEmpty());
}

TEST_F(MealPlanPrompt, ASaveBeforeAnyLoadReadsTheSettingsFirst) {
    TViewModelNutPMbrCRUD vm;
    bool ok = false;
    QString error = QStringLiteral("not called");
    vm.SaveAINutPrompt(QStringLiteral("Pouco sal"), [&](bool aOk, const QString& aError) {
        ok = aOk;
        error = aError;
    });
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(ok) << error.toStdString();
    EXPECT_EQ(StoredPrompt(), QStringLiteral("Pouco sal"));
    EXPECT_FALSE(vm.DefaultPrompt().isEmpty());
}

TEST_F(MealPlanPrompt, FailuresShowTheirErrorAndKeepTheText) {
    OpenEditor();
    QTest::keyClicks(Editor()->mmPrompt, QStringLiteral(" mais fruta"));
    const QString typed = Editor()->mmPrompt->toPlainText();
    {
        // The server out of reach: the translated error.
        auto& rest = TSysVarRestConnection::GetInstance();
        struct TPortBack {
            int Port;
            ~TPortBack() { TSysVarRestConnection::GetInstance().SetPort(Port); }
        } back{rest.Port()};
        rest.SetPort(1);
        Editor()->btnSavePrompt->click();
        ASSERT_TRUE(WaitForTasks());
    }
    const QString unreachable = PopupText(*FPage, TPopup::Error);
    EXPECT_FALSE(unreachable.isEmpty());
    EXPECT_NE(unreachable, TViewModelNutPMbrCRUD::PromptNotSaved);
    EXPECT_EQ(Editor()->mmPrompt->toPlainText(), typed);
    EXPECT_TRUE(Editor()->isEnabled());
    EXPECT_TRUE(StoredPrompt().isEmpty());

    // No nutrition prompt item for the club's version: nothing to keep it in.
    Exec(QStringLiteral("UPDATE main.\"AIVerIt\" SET \"AIPromptType\" = 91 WHERE \"AIPromptType\" = 1"));
    FPage->AutoHideDialog();
    OpenEditor();
    EXPECT_TRUE(Editor()->mmPrompt->toPlainText().isEmpty());
    QTest::keyClicks(Editor()->mmPrompt, QStringLiteral("x"));
    Editor()->btnSavePrompt->click();
    EXPECT_TRUE(WaitForTasks());
    Exec(QStringLiteral("UPDATE main.\"AIVerIt\" SET \"AIPromptType\" = 1 WHERE \"AIPromptType\" = 91"));
    EXPECT_EQ(PopupText(*FPage, TPopup::Error), TViewModelNutPMbrCRUD::PromptNotSaved);
    EXPECT_TRUE(StoredPrompt().isEmpty());
}

}  // namespace
