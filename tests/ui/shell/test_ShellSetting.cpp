// The settings of one module against the stand-in: the editable and the
// whole list, values checked by type, secrets masked, and the server's
// refusal of keys a user may not change.

#include "DB.Client.Setting.h"
#include "Frame.Setting.h"
#include "ShellTestUtil.h"
#include "Sys.InitApp.h"
#include "ViewModel.Setting.h"

#include "Grid.View.h"

#include <QAbstractItemModelTester>
#include <QPlainTextEdit>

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

// A cell of the frame's grid as it shows it, by the field's name.
QString Cell(const TFrameSetting& aFrame, int aRow, const char* aField) {
    const TGridTableModel* rows = aFrame.ViewModel()->Rows();
    return rows->DisplayText(aRow, rows->FieldIndex(QString::fromLatin1(aField)));
}

int RowOf(const TFrameSetting& aFrame, const char* aKeyField) {
    for (int i = 0; i < aFrame.ViewModel()->Rows()->RowCount(); ++i)
        if (Cell(aFrame, i, "KeyField") == QLatin1String(aKeyField)) return i;
    return -1;
}

TEST_F(ShellSetting, TheFrameListsEditsAndSavesAModulesSettings) {
    TFrameSetting frame(nullptr, TModuleId::SrcAPI);
    frame.resize(700, 400);
    EXPECT_EQ(frame.lblTitle()->text(), TSysInitApp::GetModuleIdName(TModuleId::SrcAPI) + QStringLiteral(" - Opções"));
    frame.Refresh();
    ASSERT_TRUE(ShellTest::Settle());
    QAbstractItemModelTester tester(frame.ViewModel()->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    TGridTableModel* rows = frame.ViewModel()->Rows();
    // The columns, in order, and the grid that shows them.
    QStringList captions;
    for (int c = 0; c < rows->columnCount(); ++c) captions << rows->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Opção"), QStringLiteral("Campo"), QStringLiteral("Valor"), QStringLiteral("Editar")}));
    EXPECT_EQ(frame.grdData()->model()->rowCount(), rows->RowCount());
    // The secret is not the user's to edit; the limit and the class rules' rows are.
    QStringList editable;
    for (int i = 0; i < rows->RowCount(); ++i) editable << Cell(frame, i, "KeyField");
    editable.sort();
    // The edit cell is the edit picture linked to the setting's id.
    EXPECT_FALSE(TDataGrid::Picture(QStringLiteral("edit")).isNull());
    for (int i = 0; i < rows->RowCount(); ++i)
        EXPECT_EQ(Cell(frame, i, "Edit"), QStringLiteral("<a href=\"%1\"><IMG src=\"edit\"></a>").arg(frame.ViewModel()->SettingList().at(i).Id));
    EXPECT_EQ(editable, (QStringList{QStringLiteral("ClassXRules"), QStringLiteral("FirstTimeAbsent"), QStringLiteral("MaxRequestsPerMinute"),
                                     QStringLiteral("NPSGoal"), QStringLiteral("SecondTimeAbsent"), QStringLiteral("ThirdTimeAbsent")}));

    frame.btnShowAllClick();
    ASSERT_TRUE(ShellTest::Settle());
    // The module's rows: the two above, the demo's four system switches (the
    // AI one and the new agenda's among them), the class rules' four and the
    // NPS goal.
    ASSERT_EQ(rows->RowCount(), 11);
    QStringList all;
    for (int i = 0; i < rows->RowCount(); ++i) all << Cell(frame, i, "KeyField");
    EXPECT_TRUE(all.contains(QStringLiteral("NewCalendarEnabled"))) << all.join(u' ').toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("AIEnabled")));
    const int secret = RowOf(frame, "ApiSecret");
    ASSERT_GE(secret, 0);
    EXPECT_EQ(Cell(frame, secret, "KeyValue"), TViewModelSetting::Mask);
    // Not the user's to change: no edit link.
    EXPECT_TRUE(Cell(frame, secret, "Edit").isEmpty());

    // A wrong value is refused before anything is sent; a whole number is saved.
    const int row = RowOf(frame, "MaxRequestsPerMinute");
    ASSERT_GE(row, 0);
    const QString id = QString::number(frame.ViewModel()->SettingList().at(row).Id);
    frame.grdDataCellAnchorClick(row, QStringLiteral("KeyField"), id);
    EXPECT_FALSE(frame.IsEditOpen());
    emit frame.grdData()->LinkClicked(row, QStringLiteral("Edit"), id);
    ASSERT_TRUE(frame.IsEditOpen());
    frame.mmKeyValue()->setPlainText(QStringLiteral("muitos"));
    frame.btnUpdateSettingEditClick();
    EXPECT_TRUE(frame.IsEditOpen());
    frame.mmKeyValue()->setPlainText(QStringLiteral("150"));
    frame.btnUpdateSettingEditClick();
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_FALSE(frame.IsEditOpen());
    const int saved = RowOf(frame, "MaxRequestsPerMinute");
    ASSERT_GE(saved, 0);
    EXPECT_EQ(Cell(frame, saved, "KeyValue"), QStringLiteral("150"));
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
