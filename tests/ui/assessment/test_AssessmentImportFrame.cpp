// The assessment import wizard offscreen against the stand-in, built as the
// program builds it: each step's texts and refusals, the options page, a
// refused import sent again, the result with the excluded rows over the
// screen and their export, and the close button.

#include "AssessmentImportTestSupport.h"
#include "DataClientStandIn.h"
#include "Frame.ImportFAsst.h"

#include "Frame.MenuOptions.h"
#include "Grid.Export.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Ui.GlyphButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace AsstImportTest;

namespace {

// Stands in for the owner that closes screens: it counts the requests and leaves the widget alone,
// so the frame can still be inspected after its close button is clicked.
struct TAsstImportDestroySpy : iDestroyFrame {
    int Calls = 0;
    void DestroyFrame(QWidget*) override { ++Calls; }
};

// Builds a fresh frame for each test and drives it through its own buttons and child widgets,
// found by object name. FFrame and FMenu are plain pointers that this fixture never deletes.
class AssessmentImportFrame : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        // The frame comes from the screen factory by its registered name, so a missing
        // registration fails here. A fatal failure in SetUp makes gtest skip the test body, which
        // can therefore use FFrame and FMenu without null checks.
        const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameImportFAsst"));
        ASSERT_TRUE(entry);
        TScreenHost host;
        // The host gets the addresses of fixture members, which stay valid for the whole test.
        host.Container = &FContainer;
        host.DestroyFrame = &FDestroy;
        // Make's result is cast down with a run-time check; an entry that built another class
        // would give null and stop at the next assertion.
        FFrame = dynamic_cast<TFrameImportFAsst*>(entry->Make(host, TScreenArgs()));
        ASSERT_TRUE(FFrame);
        FFrame->resize(1366, 768);
        FContainer.resize(1366, 768);
        FContainer.show();
        FMenu = FFrame->findChild<TFrameMenuOptions*>(QStringLiteral("frmMenuOptions"));
        ASSERT_TRUE(FMenu);
    }
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks(30000));
        TFrameImportFAsst::SetOpenDialog(nullptr);
        TGridExport::SetSaveDialog(nullptr);
        TStandInFixture::TearDown();
    }
    // Looks through the whole widget tree for a child with this type and object name. ASSERT
    // cannot be used in a function that returns a value, so a wrong name is reported with EXPECT
    // and null is returned; the callers that dereference the result at once would then crash just
    // after the message.
    template <typename T>
    T* Child(const char* aName) const {
        T* w = FFrame->findChild<T*>(QString::fromLatin1(aName));
        EXPECT_TRUE(w) << aName;
        return w;
    }
    QString Text(const char* aLabel) const { return Child<QLabel>(aLabel)->text(); }
    void Open(const QString& aPath) {
        // The lambda holds its own copy of the path because it stays installed after Open returns,
        // until the next Open or TearDown replaces it.
        TFrameImportFAsst::SetOpenDialog([aPath](QWidget*) { return aPath; });
        Child<QPushButton>("btnOpenFile")->click();
    }
    // Waits after the click because a step may finish in a background task; callers can read
    // Step() and the labels straight away.
    void Next() {
        FMenu->btnNext->click();
        EXPECT_TRUE(WaitForTasks(30000));
    }
    // Picks a column for one field as a user would: FieldOf turns the label into the table row,
    // and column 1 holds that row's combo box. A failed ASSERT leaves only this helper, so the
    // calling test goes on with the choice unmade.
    void Choose(const char* aLabel, const QString& aChoice) {
        auto* table = Child<QTableWidget>("grdColumnMapping");
        auto* box = qobject_cast<QComboBox*>(table->cellWidget(FieldOf(QString::fromUtf8(aLabel)), 1));
        ASSERT_TRUE(box) << aLabel;
        // findText gives -1 for a text that is not in the list; without the check that index would
        // silently clear the selection.
        const int i = box->findText(aChoice);
        ASSERT_GE(i, 0) << aLabel;
        box->setCurrentIndex(i);
    }
    QString Popup() const { return FrameworkTest::PopupText(*FFrame, TfrFrame::TBasePopup::Error); }

    QWidget FContainer;
    TAsstImportDestroySpy FDestroy;
    TFrameImportFAsst* FFrame = nullptr;
    TFrameMenuOptions* FMenu = nullptr;
};

}  // namespace

TEST_F(AssessmentImportFrame, WalksTheWizardImportsAndShowsTheExcludedRows) {
    EXPECT_EQ(Text("lblSubtitle"), QStringLiteral("Carregamento do ficheiro CSV"));
    // The limit in the text is taken from VM::MaxRows(), so changing the limit does not break this
    // line. The double space belongs to the expected text, here and in the other messages.
    EXPECT_TRUE(Text("lblFileSelectHtml").contains(QStringLiteral("não pode  conter mais de %1 registos.").arg(VM::MaxRows())));
    // isVisibleTo asks whether the button would show if the frame did, so the answer does not
    // depend on the window really being on screen.
    EXPECT_TRUE(FMenu->btnNext->isVisibleTo(FFrame));
    EXPECT_FALSE(FMenu->btnBack->isVisibleTo(FFrame));

    // Step 0: no file, a file without a separator, then a good one.
    Next();
    EXPECT_EQ(Text("lblFileSelectErrorHtml"), QStringLiteral("Selecione um ficheiro"));
    Open(DataFile("import-no-separator.csv"));
    // Choosing a file clears the previous refusal before Next is pressed again.
    EXPECT_TRUE(Text("lblFileSelectErrorHtml").isEmpty());
    EXPECT_EQ(Child<QLineEdit>("edFileName")->text(), DataFile("import-no-separator.csv"));
    Next();
    EXPECT_EQ(FFrame->Step(), TFrameImportFAsst::stFile);
    EXPECT_EQ(Text("lblFileSelectErrorHtml"),
              QStringLiteral("Ocorreu um erro a carregar os dados. Verifique a formatação do ficheiro..."));
    // Four rows with different fates: S00002 has a negative weight and is stopped before the
    // preview, X99999 passes the preview but is left out by the import, and S00001 and S00003 go
    // in. Hence 3 qualified and 1 excluded in step 2, then 2 and 2 in step 4.
    Open(WriteFile(QStringLiteral("frame.csv"), "Codigo;Data;Peso;Altura\n"
                                                "S00001;10/04/2019;80;180\n"
                                                "S00002;10/04/2019;-70;170\n"
                                                "X99999;10/04/2019;70;170\n"
                                                "S00003;10/04/2019;60;160\n"));
    Next();
    ASSERT_EQ(FFrame->Step(), TFrameImportFAsst::stMapping);
    EXPECT_EQ(Text("lblSubtitle"), QStringLiteral("Correspondência de dados"));
    EXPECT_TRUE(FMenu->btnBack->isVisibleTo(FFrame));
    auto* mapping = Child<QTableWidget>("grdColumnMapping");
    ASSERT_EQ(mapping->rowCount(), 52);
    auto* first = qobject_cast<QComboBox*>(mapping->cellWidget(0, 1));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->currentText(), VM::SkipText());
    // Six entries: the skip text, the default text and the four headings of the file.
    EXPECT_EQ(first->count(), 6);
    EXPECT_EQ(first->itemText(1), VM::DefaultText());
    EXPECT_EQ(first->itemText(2), QStringLiteral("Codigo"));

    // Step 1: the checks stop the step.
    Next();
    EXPECT_EQ(FFrame->Step(), TFrameImportFAsst::stMapping);
    // Nothing is mapped yet, so the four required fields are named together in a single message.
    EXPECT_EQ(Text("lblDataMappingErrorHtml"),
              QStringLiteral("Não é possível avançar:<br> - a coluna Código cliente,  Data,  Peso,  Altura é obrigatória;<br>"));
    Choose("Código cliente", QStringLiteral("Codigo"));
    Choose("Data", QStringLiteral("Data"));
    Choose("Peso", QStringLiteral("Peso"));
    // Altura is pointed at the Peso column on purpose: the required fields are now all mapped,
    // which leaves the repeated column as the reason to refuse.
    Choose("Altura", QStringLiteral("Peso"));
    Next();
    EXPECT_EQ(Text("lblDataMappingErrorHtml"),
              QStringLiteral("Não é possível avançar:<br> - existem colunas com correspondência  repetida;<br>"));
    // Back to the file and on again: the file is read again, every choice starts over.
    FMenu->btnBack->click();
    EXPECT_EQ(FFrame->Step(), TFrameImportFAsst::stFile);
    Next();
    ASSERT_EQ(FFrame->Step(), TFrameImportFAsst::stMapping);
    // The pointer was taken on the first visit, so this check also relies on the mapping table
    // keeping its combo boxes when the file is read again.
    EXPECT_EQ(first->currentText(), VM::SkipText());
    Choose("Código cliente", QStringLiteral("Codigo"));
    Choose("Data", QStringLiteral("Data"));
    Choose("Peso", QStringLiteral("Peso"));
    Choose("Altura", QStringLiteral("Altura"));
    Next();

    // Step 2: the preview, with the row the client refused behind a link.
    ASSERT_EQ(FFrame->Step(), TFrameImportFAsst::stPreview);
    EXPECT_EQ(Text("lblSubtitle"), QStringLiteral("Pré-visualização dos dados a importar"));
    // Only the beginning is compared, because with excluded rows more text follows the count,
    // including the link used below.
    EXPECT_TRUE(Text("lblDataPreviewResumeHtml").startsWith(QStringLiteral("Registos qualificados  para importação: <b>3</b>")));
    auto* preview = Child<TDataGrid>("grdDataPreview");
    EXPECT_TRUE(preview->isEnabled());
    EXPECT_EQ(preview->model()->rowCount(), 3);
    // The label's signal is emitted directly, which spares the test from finding the link's
    // position inside the rich text. The argument is the link's target.
    emit Child<QLabel>("lblDataPreviewResumeHtml")->linkActivated(QStringLiteral("showerror"));
    // The same grid serves the preview and the result; its pointer is used again in step 4, where
    // it holds two rows instead of one.
    auto* excluded = Child<TDataGrid>("grdDataError");
    EXPECT_TRUE(excluded->isVisibleTo(FFrame));
    EXPECT_EQ(excluded->model()->rowCount(), 1);
    Child<QPushButton>("btnDataErrorClose")->click();
    EXPECT_FALSE(excluded->isVisibleTo(FFrame));
    Next();

    // Step 3: the options.
    ASSERT_EQ(FFrame->Step(), TFrameImportFAsst::stSend);
    EXPECT_EQ(Text("lblSubtitle"), QStringLiteral("Concluir importação"));
    EXPECT_TRUE(FMenu->btnSave->isVisibleTo(FFrame));
    EXPECT_EQ(FMenu->btnSave->text(), QStringLiteral("Importar"));
    EXPECT_FALSE(FMenu->btnNext->isVisibleTo(FFrame));
    EXPECT_EQ(Child<QDateEdit>("deFAsstDate")->date(), QDate(2000, 1, 1));
    EXPECT_TRUE(Child<QComboBox>("cmeHeightUnitMeasu")->currentText().isEmpty());
    const QList<QCheckBox*> ticks = Child<QWidget>("tbiSendData")->findChildren<QCheckBox*>();
    EXPECT_EQ(ticks.size(), 49);
    // Every option starts unticked; the object name in the message tells which box broke the rule.
    for (QCheckBox* box : ticks) EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(Child<QCheckBox>("chkBWPercentDesc")->text(), QStringLiteral("Percentagem de água"));
    // The tick and the unit decide how the weight and height columns are read; Cm is what turns
    // the file's 180 into the 1.8 checked in the database below.
    Child<QCheckBox>("chkWeightDesc")->click();
    Child<QComboBox>("cmeHeightUnitMeasu")->setCurrentText(QStringLiteral("Cm"));

    // A trainer the company does not have: the server refuses, the user stays.
    Child<QSpinBox>("nmbTrainerId")->setValue(999999);
    FMenu->btnSave->click();
    ASSERT_TRUE(WaitForTasks(30000));
    EXPECT_EQ(Popup(), QStringLiteral("O professor indicado não existe."));
    EXPECT_EQ(FFrame->Step(), TFrameImportFAsst::stSend);
    // The menu bar must be usable again after a refusal, or the second try could not be made from
    // this page.
    EXPECT_TRUE(FMenu->isEnabled());
    FFrame->AutoHideDialog();
    // With 0 as the trainer the same rows are sent again and accepted, without going back to the
    // file or the mapping.
    Child<QSpinBox>("nmbTrainerId")->setValue(0);
    FMenu->btnSave->click();
    ASSERT_TRUE(WaitForTasks(30000));

    // Step 4: the result; the bar is done with.
    ASSERT_EQ(FFrame->Step(), TFrameImportFAsst::stResults) << Popup().toStdString();
    EXPECT_EQ(Text("lblSubtitle"), QStringLiteral("Processo de importação concluído"));
    EXPECT_EQ(Text("lblResultsHtml"), VM::ResultText(2, 2));
    EXPECT_FALSE(FMenu->isEnabled());
    // Reads the stored height through the assessment of S00001 on the file's date, bound as
    // milliseconds. The 180 of the file must be stored as 1.8.
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("SELECT m.\"Height\" FROM \"FAsst\" a JOIN \"FaMeasu\" m ON m.\"Id\" = a.\"FaMeasuId\" "
                                           "JOIN \"Custom\" c ON c.\"Id\" = a.\"MemberId\" WHERE c.\"CustomCod\" = 'S00001' AND "
                                           "a.\"FitAsstDate\" = ?"),
                            {TDateTime::FromDate(2019, 4, 10).Ms()})
                         .toDouble(),
                     1.8);

    emit Child<QLabel>("lblResultsHtml")->linkActivated(QStringLiteral("showerror"));
    ASSERT_TRUE(excluded->isVisibleTo(FFrame));
    EXPECT_EQ(excluded->model()->rowCount(), 2);
    // A path in a temporary folder is returned by the replaced save dialog, whatever title or
    // filter the export passes to it.
    const QString exported = TestSupport::MakeTempDir("assessment-import-export") + QStringLiteral("/excluidos.csv");
    TGridExport::SetSaveDialog([exported](QWidget*, const QString&, const QString&) { return exported; });
    Child<QPushButton>("btnDataErrorExport")->click();
    // The file is opened right after the click with no wait, so the export has to be finished when
    // the click returns.
    QFile file(exported);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(file.readAll());
    // The reason column comes before the mapped fields. Only the first 200 characters are printed
    // on failure.
    EXPECT_TRUE(csv.contains(QStringLiteral("Erro;Código cliente;Data"))) << csv.left(200).toStdString();
    // Both sources of exclusion must be in the export: the row stopped before the preview and the
    // one left out by the import.
    EXPECT_TRUE(csv.contains(QStringLiteral("Valor inválido: Peso;S00002")));
    EXPECT_TRUE(csv.contains(QStringLiteral("Repetido;X99999")));
    Child<QPushButton>("btnDataErrorClose")->click();
    EXPECT_FALSE(excluded->isVisibleTo(FFrame));

    // Zero until now shows that neither the refused import nor the finished one closes the screen
    // by itself.
    EXPECT_EQ(FDestroy.Calls, 0);
    Child<QPushButton>("btnClose")->click();
    EXPECT_EQ(FDestroy.Calls, 1);
}

// A file with headings but no rows can be read and mapped; the wizard lets it reach the preview
// and stops it there.
TEST_F(AssessmentImportFrame, HeaderOnlyFileStopsOnThePreview) {
    Open(DataFile("import-header-only.csv"));
    Next();
    ASSERT_EQ(FFrame->Step(), TFrameImportFAsst::stMapping);
    Choose("Código cliente", QStringLiteral("Codigo"));
    // The default text counts as a mapping, so a required field can be satisfied without a column
    // from the file.
    Choose("Data", VM::DefaultText());
    Choose("Peso", QStringLiteral("Peso"));
    Choose("Altura", QStringLiteral("Altura"));
    Next();
    ASSERT_EQ(FFrame->Step(), TFrameImportFAsst::stPreview);
    // The whole text is compared this time: with no excluded rows, nothing follows the count.
    EXPECT_EQ(Text("lblDataPreviewResumeHtml"), QStringLiteral("Registos qualificados  para importação: <b>0</b>"));
    EXPECT_FALSE(Child<TDataGrid>("grdDataPreview")->isEnabled());
    Next();
    EXPECT_EQ(FFrame->Step(), TFrameImportFAsst::stPreview);
    EXPECT_EQ(Popup(), QStringLiteral("Não existem dados para importar."));
}
