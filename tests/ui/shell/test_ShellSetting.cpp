// The settings of one module against the stand-in: the editable and the
// whole list, values checked by type, secrets masked, and the server's
// refusal of keys a user may not change.

#include "DB.Client.Setting.h"
#include "Frame.Setting.h"
#include "ShellTestUtil.h"
#include "Sys.InitApp.h"
#include "ViewModel.Setting.h"

#include <QImage>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

class ShellSetting : public ShellTest::ShellStandIn {};

TEST(ShellSettingValues, ValuesAreCheckedByTypeAndSecretsMasked) {
    const struct {
        int Type;
        const char* Value;
        bool Fits;
    } cases[] = {{0, "qualquer coisa", true}, {1, "120", true}, {1, " -3 ", true}, {1, "12a", false}, {1, "1.5", false},
                 {1, "", false},             {2, "0", true},   {2, "1", true},    {2, "2", false},   {2, " 1", false}};
    for (const auto& c : cases)
        EXPECT_EQ(TViewModelSetting::CheckValue(c.Type, QString::fromUtf8(c.Value)).isEmpty(), c.Fits) << c.Type << " " << c.Value;
    TSettingRow secret;
    secret.KeyField = QStringLiteral("ApiSecret");
    secret.KeyValue = QStringLiteral("abc");
    EXPECT_EQ(TViewModelSetting::ShownValue(secret), TViewModelSetting::Mask);
    secret.KeyField = QStringLiteral("MachinePassword");
    EXPECT_TRUE(TViewModelSetting::IsSecretKey(secret.KeyField));
    secret.KeyField = QStringLiteral("BookingDaysAhead");
    EXPECT_EQ(TViewModelSetting::ShownValue(secret), QStringLiteral("abc"));
}

TEST_F(ShellSetting, TheFrameListsEditsAndSavesAModulesSettings) {
    TFrameSetting frame(nullptr, TModuleId::SrcAPI);
    frame.resize(700, 400);
    EXPECT_EQ(frame.lblTitle()->text(), TSysInitApp::GetModuleIdName(TModuleId::SrcAPI) + QStringLiteral(" - Opções"));
    frame.Refresh();
    ASSERT_TRUE(ShellTest::Settle());
    // The secret is not the user's to edit; the limit and the class rules' rows are.
    QStringList editable;
    for (int i = 0; i < frame.grdData()->rowCount(); ++i) editable << frame.grdData()->item(i, 1)->text();
    editable.sort();
    // The edit cell is the edit picture, not a word.
    const QImage pencil = TFrameSetting::EditIcon().pixmap(16, 16).toImage();
    ASSERT_FALSE(pencil.isNull());
    for (int i = 0; i < frame.grdData()->rowCount(); ++i) {
        const QTableWidgetItem* edit = frame.grdData()->item(i, 3);
        EXPECT_TRUE(edit->text().isEmpty()) << edit->text().toStdString();
        ASSERT_FALSE(edit->icon().isNull());
        EXPECT_EQ(edit->icon().pixmap(16, 16).toImage(), pencil);
    }
    EXPECT_EQ(editable, (QStringList{QStringLiteral("ClassXRules"), QStringLiteral("FirstTimeAbsent"), QStringLiteral("MaxRequestsPerMinute"),
                                     QStringLiteral("NPSGoal"), QStringLiteral("SecondTimeAbsent"), QStringLiteral("ThirdTimeAbsent")}));

    frame.btnShowAllClick();
    ASSERT_TRUE(ShellTest::Settle());
    // The module's rows: the two above, the demo's four system switches (the
    // AI one and the new agenda's among them), the class rules' four and the
    // NPS goal.
    ASSERT_EQ(frame.grdData()->rowCount(), 11);
    QStringList all;
    for (int i = 0; i < frame.grdData()->rowCount(); ++i) all << frame.grdData()->item(i, 1)->text();
    EXPECT_TRUE(all.contains(QStringLiteral("NewCalendarEnabled"))) << all.join(u' ').toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("AIEnabled")));
    for (int i = 0; i < frame.grdData()->rowCount(); ++i) {
        if (frame.grdData()->item(i, 1)->text() == QLatin1String("ApiSecret")) {
            EXPECT_EQ(frame.grdData()->item(i, 2)->text(), TViewModelSetting::Mask);
            // Not the user's to change: no edit link.
            EXPECT_TRUE(frame.grdData()->item(i, 3)->icon().isNull());
        }
    }

    // A wrong value is refused before anything is sent; a whole number is saved.
    int row = -1;
    for (int i = 0; i < frame.grdData()->rowCount(); ++i)
        if (frame.grdData()->item(i, 1)->text() == QLatin1String("MaxRequestsPerMinute")) row = i;
    ASSERT_GE(row, 0);
    frame.CellClicked(row, 1);
    EXPECT_FALSE(frame.IsEditOpen());
    frame.CellClicked(row, 3);
    ASSERT_TRUE(frame.IsEditOpen());
    frame.mmKeyValue()->setPlainText(QStringLiteral("muitos"));
    frame.btnUpdateSettingEditClick();
    EXPECT_TRUE(frame.IsEditOpen());
    frame.mmKeyValue()->setPlainText(QStringLiteral("150"));
    frame.btnUpdateSettingEditClick();
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_FALSE(frame.IsEditOpen());
    bool saved = false;
    for (int i = 0; i < frame.grdData()->rowCount(); ++i)
        saved = saved || (frame.grdData()->item(i, 1)->text() == QLatin1String("MaxRequestsPerMinute") &&
                          frame.grdData()->item(i, 2)->text() == QLatin1String("150"));
    EXPECT_TRUE(saved);
}

TEST_F(ShellSetting, TheServerRefusesKeysAUserMayNotChangeAndWrongValues) {
    TDBClientSetting client;
    const std::unique_ptr<TDBList<TSetting>> all = client.GetAllSetting(TModuleId::SrcAPI);
    ASSERT_TRUE(all);
    TSetting* secret = nullptr;
    TSetting* limit = nullptr;
    for (TSetting* s : *all) {
        if (s->KeyField() == QLatin1String("ApiSecret")) secret = s;
        if (s->KeyField() == QLatin1String("MaxRequestsPerMinute")) limit = s;
    }
    ASSERT_TRUE(secret && limit);
    secret->SetKeyValue(QStringLiteral("roubado"));
    std::unique_ptr<TSysResponseTest> r = client.SaveUpdate(secret);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Success());
    EXPECT_EQ(r->MessageX(), QStringLiteral("Esta opção não pode ser alterada."));
    limit->SetKeyValue(QStringLiteral("dez"));
    r = client.SaveUpdate(limit);
    EXPECT_FALSE(r->Success());
    // Other modules' settings are not listed as this one's.
    const std::unique_ptr<TDBList<TSetting>> desktop = client.GetAllSetting(TModuleId::R7XVantor);
    for (TSetting* s : *desktop) EXPECT_NE(s->KeySection(), QStringLiteral("SrcAPI"));
}

}  // namespace
