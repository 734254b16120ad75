// The member import wizard offscreen against the stand-in: each step's
// texts and checks, the value lists, an import with the club ignored, the
// refused rows shown and exported as CSV.

#include "DataClientStandIn.h"
#include "Frame.ImportMember.h"
#include "MembersTestUtil.h"
#include "TestSupport.h"
#include "ViewModel.ImportMember.h"

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Grid.Export.h"
#include "Grid.View.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

using MembersTest::WaitForTasks;
using MembersTest::WaitUntil;
using VM = TViewModelImportMember;

namespace {

// The index is both the row in the mapping grid and the number that SetChoice and Choice expect.
// An unknown label gives -1, which is no valid row.
int FieldOf(const QString& aLabel) {
    for (size_t i = 0; i < VM::Fields().size(); ++i)
        if (VM::Fields()[i].Label == aLabel) return int(i);
    return -1;
}

class ImportMemberFrame : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
        FDir = TestSupport::MakeTempDir("import-frame");
    }
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks());
        // The save dialog replacement is static and would outlast the test, so the normal one is
        // put back here.
        TGridExport::SetSaveDialog(nullptr);
        TStandInFixture::TearDown();
    }
    QString File(const QByteArray& aBytes) {
        // The name is the same on each call, so a second file in one test replaces the first on
        // disk.
        const QString path = FDir + QStringLiteral("/clientes.csv");
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(aBytes);
        return path;
    }
    QString FDir;
};

}  // namespace

TEST_F(ImportMemberFrame, WalksTheStepsAndImportsWithTheClubIgnored) {
    // The flags are declared before the frame because its callbacks hold references to them, and
    // locals are destroyed in reverse order.
    bool cancelled = false, imported = false;
    TFrameImportMember frame(nullptr, [&] { cancelled = true; }, [&] { imported = true; }, nullptr);
    frame.resize(1366, 768);
    EXPECT_EQ(frame.Step(), TFrameImportMember::stFile);
    EXPECT_EQ(frame.lblSubTitle()->text(), QStringLiteral("Carregamento do ficheiro CSV"));

    frame.NextOption();
    EXPECT_EQ(frame.lblFileError()->text(), QStringLiteral("Selecione um ficheiro"));
    // The third record has no code. It is rejected on reading and supplies the refused row that is
    // shown and exported at the end.
    frame.SetFileName(File("Codigo;Nome;Estado;Sexo;Pag;Criado\n"
                           "FR1;Ana Frame;A;M;DD;01/02/2020\n"
                           "FR2;Rui Frame;C;F;NU;01/02/2020\n"
                           ";Sem Codigo;A;M;DD;01/02/2020\n"));
    EXPECT_TRUE(frame.lblFileError()->text().isEmpty());
    frame.NextOption();
    // The file is read in a background task, so the step changes only once the task has finished.
    // The same holds for building the rows after the mapping.
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(frame.Step(), TFrameImportMember::stMapping);
    EXPECT_EQ(frame.lblSubTitle()->text(), QStringLiteral("Correspondência de dados"));
    auto* box = qobject_cast<QComboBox*>(frame.grdMapping()->cellWidget(0, 1));
    ASSERT_NE(box, nullptr);
    // The eight entries are the skip and default options followed by the six headers of the file.
    EXPECT_EQ(box->count(), 8);

    // Nothing mapped: the code is required.
    frame.NextOption();
    EXPECT_EQ(frame.Step(), TFrameImportMember::stMapping);
    EXPECT_TRUE(frame.lblMappingError()->text().contains(QStringLiteral("a coluna Código é obrigatória")));
    frame.SetChoice(FieldOf("Código"), "Codigo");
    frame.SetChoice(FieldOf("Nome"), "Nome");
    frame.SetChoice(FieldOf("Estado"), "Estado");
    frame.SetChoice(FieldOf("Sexo"), "Sexo");
    // The file does have a "Pag" column, but choosing the default leaves nothing to pick, which is
    // why the payment list is disabled in the preview.
    frame.SetChoice(FieldOf("Meio de Pagamento"), VM::DefaultText);
    frame.SetChoice(FieldOf("Data de Criação"), "Criado");
    frame.NextOption();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(frame.Step(), TFrameImportMember::stPreview);
    EXPECT_TRUE(frame.lblSummary()->text().startsWith(QStringLiteral("Registos qualificados  para importação: <b>2</b>")));
    // The lists: status and gender to choose, payment fixed to cash.
    EXPECT_TRUE(frame.cmeMemberStatus()->isEnabled());
    // The entries are A and C, taken from the two qualified rows. Nothing is preselected, so the
    // user has to say which one means active.
    EXPECT_EQ(frame.cmeMemberStatus()->count(), 2);
    EXPECT_TRUE(frame.cmeMemberStatus()->currentText().isEmpty());
    EXPECT_FALSE(frame.cmePayMech()->isEnabled());
    EXPECT_EQ(frame.cmePayMech()->currentText(), VM::DefaultPayMech);

    frame.NextOption();
    ASSERT_EQ(frame.Step(), TFrameImportMember::stSend);
    // An empty choice is refused before anything is sent.
    frame.SaveOption();
    // The refusal is immediate and needs no wait. The wizard stays on the sending step, where the
    // lists can still be filled in.
    EXPECT_EQ(frame.lblSendError()->text(), QStringLiteral("Indique o valor que identifica o estado Ativo."));
    frame.cmeMemberStatus()->setCurrentText(QStringLiteral("A"));
    frame.cmeGender()->setCurrentText(QStringLiteral("M"));
    frame.chkIgnoreClub()->setChecked(true);
    frame.SaveOption();
    ASSERT_TRUE(WaitForTasks(60000));
    // The label is added to the failure output because an error during sending would be reported
    // there instead of moving to the results.
    ASSERT_EQ(frame.Step(), TFrameImportMember::stResults) << frame.lblSendError()->text().toStdString();
    EXPECT_EQ(frame.lblSubTitle()->text(), QStringLiteral("Processo de importação concluído"));
    EXPECT_TRUE(imported);
    EXPECT_FALSE(frame.frmMenuOptions()->isEnabled());
    EXPECT_TRUE(frame.lblResult()->text().startsWith(QStringLiteral("Total de registos importados: <b>2</b>")));

    TDBClientMember client;
    const TMember* ana = client.GetByCustomerCode(QStringLiteral("FR1"), false);
    ASSERT_NE(ana, nullptr);
    // The box for ignoring the club was ticked, so the member is stored without one, even though
    // SetUp selected a club.
    EXPECT_EQ(ana->ClubId(), nullptr);
    EXPECT_EQ(ana->MemberStatusId().ValueOrDefault(), 1);
    const TMember* rui = client.GetByCustomerCode(QStringLiteral("FR2"), false);
    ASSERT_NE(rui, nullptr);
    // C differs from the chosen A and gives 4; F differs from the chosen M and gives 1.
    EXPECT_EQ(rui->MemberStatusId().ValueOrDefault(), 4);
    EXPECT_EQ(rui->GenderId().ValueOrDefault(), 1);

    // The refused rows: shown over the wizard and exported as CSV.
    emit frame.lblResult()->linkActivated(QStringLiteral("showerror"));
    EXPECT_TRUE(frame.ErrorsShown());
    const QString out = FDir + QStringLiteral("/recusados.csv");
    // A fixed path is returned in place of a dialog, so the export runs without a user. The path
    // is captured by value because the function stays installed until TearDown.
    TGridExport::SetSaveDialog([out](QWidget*, const QString&, const QString&) { return out; });
    frame.ExportErrors();
    QFile csv(out);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(csv.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Inválido"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Sem Codigo")));

    frame.btnCloseClick();
    // Closing after a finished import still runs the cancel callback, so an owner can receive both
    // callbacks from one wizard.
    EXPECT_TRUE(cancelled);
}

TEST_F(ImportMemberFrame, FileErrorsStayOnTheFirstStep) {
    TFrameImportMember frame(nullptr, nullptr, nullptr, nullptr);
    frame.SetFileName(File("Codigo Nome\n1 Ana\n"));
    frame.NextOption();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(frame.Step(), TFrameImportMember::stFile);
    EXPECT_EQ(frame.lblFileError()->text(),
              QStringLiteral("Ocorreu um erro a carregar os dados. Verifique a formatação do ficheiro..."));
    // Setting the name does not check the file. A missing one is reported after NextOption has
    // tried to read it.
    frame.SetFileName(FDir + QStringLiteral("/nao-existe.csv"));
    frame.NextOption();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(frame.Step(), TFrameImportMember::stFile);
    EXPECT_TRUE(frame.lblFileError()->text().contains(QStringLiteral("não existe")));

    // A header-only file reaches the preview and stops there.
    frame.SetFileName(File("Codigo;Nome\n"));
    frame.NextOption();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(frame.Step(), TFrameImportMember::stMapping);
    frame.SetChoice(FieldOf("Código"), "Codigo");
    // The file has no creation date column, so the default option is used. With the code mapped as
    // well, the mapping step lets the wizard through.
    frame.SetChoice(FieldOf("Data de Criação"), VM::DefaultText);
    frame.NextOption();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(frame.Step(), TFrameImportMember::stPreview);
    // Leaving the preview is where the empty list is refused. The message comes in a popup and the
    // step does not change.
    frame.NextOption();
    EXPECT_EQ(frame.Step(), TFrameImportMember::stPreview);
    ASSERT_TRUE(frame.IsPopupOpen(TfrFrame::TBasePopup::Error));
    EXPECT_EQ(frame.Dialog(TfrFrame::TBasePopup::Error)->MessageInfo(), QStringLiteral("Não existem dados para importar."));
    // Back goes one step at a time and keeps the mapping.
    frame.BackOption();
    EXPECT_EQ(frame.Step(), TFrameImportMember::stMapping);
    // The step back must not rebuild the mapping grid with fresh choices, or the user would have
    // to map every field again.
    EXPECT_EQ(frame.Choice(FieldOf("Código")), QStringLiteral("Codigo"));
}
