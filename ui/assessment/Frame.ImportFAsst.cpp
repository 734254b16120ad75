/*
 * Drives the import of a CSV file of assessments page by page. NextOption leads from the file to
 * the mapping, the preview and the options, and each move first needs an answer from the view
 * model; SaveOption starts the import from the options page, and success opens the result page.
 * The long work is done by the view model, which answers through callbacks; these end the reading
 * or working state before they show an error or change the page. Row counts and progress are read
 * from the view model when needed, not copied here.
 */
#include "Frame.ImportFAsst.h"

#include "Frame.ImportExcluded.h"
#include "Frame.MenuOptions.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Import.Wizard.h"
#include "Members.Layout.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "ViewModel.ImportFAsst.h"
#include "Ui.NumberBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using FAsstImportVM = TViewModelImportFAsst;

// One function shared by all frames of the class, created on first use. While it is empty,
// btnOpenFileClick falls back to QFileDialog.
TFrameImportFAsst::TOpenDialog& FAsstOpenDialog() {
    static TFrameImportFAsst::TOpenDialog dialog;
    return dialog;
}

QString FAsstMappingIntro() {
    return QStringLiteral("<p>Antes de avançar com a importação  selecione a opção a aplicar para cada coluna.<br>") +
           QStringLiteral("<br>") +
           QStringLiteral("Se não existir uma coluna para fazer a correspondência, selecione a opção <I>Não importar</I>.</p>");
}

}  // namespace

// After an import there is no way back: the result page has no bar.
TFrameImportFAsst::TFrameImportFAsst(QWidget* aParent, std::function<void()> aCancelImport,
                                     std::function<void()> aAfterImportSuccess, std::function<void()> aDestroyFrame)
    : TFrameImportWizard(aParent, std::move(aCancelImport), std::move(aAfterImportSuccess), true),
      FDestroyFrame(std::move(aDestroyFrame)) {
    // The page builders are overrides of this class, and virtual calls reach them only once the
    // base constructor has finished, so the building starts here.
    Build();
}

TFrameImportFAsst::~TFrameImportFAsst() = default;

void TFrameImportFAsst::SetOpenDialog(TOpenDialog aDialog) { FAsstOpenDialog() = std::move(aDialog); }

void TFrameImportFAsst::Build() {
    setObjectName(QStringLiteral("TFrameImportFAsst"));
    MembersLayout::PaintFrame(this);
    // Must exist before BuildWizard, because BuildPreviewPage takes its DataModel().
    FVMImportFAsst = new TViewModelImportFAsst(this);
    WatchTasks(&FVMImportFAsst->Tasks());
    // The work bar shows the building of the rows or the preparing of the import.
    BuildWizard(QStringLiteral("IMPORTAÇÃO DE AVALIAÇÕES FÍSICAS"), QStringLiteral("lblSubtitle"),
                [this] { FVMImportFAsst->Progress().Cancel = true; });

    FExcluded = new TFrameImportExcluded(FVMImportFAsst->DataErrorModel(), this);
    // Connected after BuildWizard and the creation of FExcluded, since RowsChanged uses FPreview
    // and FExcluded without a null check.
    connect(FVMImportFAsst, &TViewModelImportFAsst::RowsChanged, this, [this] { RowsChanged(); });

    GoTo(stFile);
}

QWidget* TFrameImportFAsst::BuildFilePage() {
    const ImportWizard::TFilePage p =
        ImportWizard::FilePage(this, FAsstImportVM::MaxRows(), QStringLiteral("lblFileSelectHtml"), QStringLiteral("edFileName"),
                               QStringLiteral("lblFileSelectErrorHtml"), false);
    FFileName = p.File;
    FFileError = p.Error;
    connect(p.Open, &QPushButton::clicked, this, [this] { btnOpenFileClick(); });
    return p.Page;
}

QWidget* TFrameImportFAsst::BuildMappingPage() {
    QStringList labels, boxNames;
    // The two lists run in parallel: entry i of both belongs to field i of Fields(), so a label
    // and the name of its box stay paired.
    for (const FAsstImportVM::TFieldDef& d : FAsstImportVM::Fields()) {
        labels << d.Label;
        boxNames << QStringLiteral("cmbMapping") + d.Name;
    }
    const ImportWizard::TMappingPage p = ImportWizard::MappingPage(
        this, QStringLiteral("grdColumnMapping"), labels, FAsstImportVM::SkipText(), boxNames, QStringLiteral("lblDataMappingErrorHtml"),
        ImportWizard::RichText(FAsstMappingIntro(), this, QStringLiteral("lblDataMappingInfoHtml")));
    FMapping = p.Grid;
    FMappingError = p.Error;
    ConfigGrid(FMapping);
    return p.Page;
}

QWidget* TFrameImportFAsst::BuildPreviewPage() {
    const ImportWizard::TPreviewPage p =
        ImportWizard::PreviewPage(this, QStringLiteral("lblDataPreviewResumeHtml"), QStringLiteral("grdDataPreview"),
                                  FVMImportFAsst->DataModel(), [this] { ShowExcluded(); });
    FPreviewResume = p.Summary;
    FPreview = p.Grid;
    ConfigGrid(FPreview);
    return p.Page;
}

QWidget* TFrameImportFAsst::BuildSendPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tbiSendData"));
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    auto* lay = new QVBoxLayout(body);
    lay->setContentsMargins(40, 16, 40, 16);
    lay->setSpacing(4);

    auto labelled = [&](const QString& aLabel, QWidget* aControl) {
        auto* l = new QLabel(aLabel, body);
        l->setWordWrap(true);
        lay->addWidget(l);
        lay->addWidget(aControl, 0, Qt::AlignLeft);
        lay->addSpacing(8);
    };
    auto* dates = new QHBoxLayout;
    auto* dateBox = new QWidget(body);
    auto* dateLay = new QGridLayout(dateBox);
    dateLay->setContentsMargins(0, 0, 0, 0);
    dateLay->setHorizontalSpacing(24);
    FFAsstDate = ImportWizard::DateEdit(dateBox, QStringLiteral("deFAsstDate"));
    FNextFAsstDate = ImportWizard::DateEdit(dateBox, QStringLiteral("deNextFAsstDate"));
    dateLay->addWidget(new QLabel(QStringLiteral("Valor a usar quando a Data da Avaliação Física é nula"), dateBox), 0, 0);
    dateLay->addWidget(FFAsstDate, 1, 0);
    dateLay->addWidget(new QLabel(QStringLiteral("Valor a usar quando a Data da próxima Avaliação Física é nula"), dateBox), 0, 1);
    dateLay->addWidget(FNextFAsstDate, 1, 1);
    dates->addWidget(dateBox);
    dates->addStretch(1);
    lay->addLayout(dates);
    lay->addSpacing(8);

    FHeightUnit = new QComboBox(body);
    FHeightUnit->setObjectName(QStringLiteral("cmeHeightUnitMeasu"));
    FHeightUnit->setEditable(true);
    FHeightUnit->addItems({QStringLiteral("Cm"), QStringLiteral("M")});
    // Adding items to an empty combo box selects the first one. Clearing index and text leaves the
    // unit open, so Cm is not passed on unless somebody chooses it.
    FHeightUnit->setCurrentIndex(-1);
    FHeightUnit->setEditText(QString());
    FHeightUnit->setFixedWidth(160);
    labelled(QStringLiteral("Valor a usar na altura (Cm ou m)"), FHeightUnit);

    auto spin = [&](const char* aName, int aMax) {
        auto* s = new TIntegerBox(body);
        s->setObjectName(QLatin1String(aName));
        s->setRange(0, aMax);
        s->setFixedWidth(160);
        return s;
    };
    FTrainerId = spin("nmbTrainerId", 999999);
    labelled(QStringLiteral("Id do professor"), FTrainerId);
    FCustomCod = spin("nmbCustomCod", 30);
    labelled(QStringLiteral("Número de caracteres usado nos códigos de cliente (0 não faz nada ao código; >0 adiciona zeros à "
                            "esquerda)"),
             FCustomCod);
    FDefaultValues = spin("nmbDefaultValues", 30);
    labelled(QStringLiteral("Valor de medidas por defeito"), FDefaultValues);

    auto* ticksTitle = new QLabel(QStringLiteral("Importar para os comentários"), body);
    QFont bold = ticksTitle->font();
    bold.setBold(true);
    ticksTitle->setFont(bold);
    lay->addWidget(ticksTitle);
    auto* ticks = new QGridLayout;
    ticks->setHorizontalSpacing(24);
    ticks->setVerticalSpacing(2);
    const auto& defs = FAsstImportVM::Fields();
    int n = 0;
    // MeasurementFields() yields indexes into Fields(), hence the lookup in defs.
    for (int f : FAsstImportVM::MeasurementFields()) {
        const FAsstImportVM::TFieldDef& d = defs[size_t(f)];
        // The tick of the water share reads better than the field's label.
        const QString text = d.CommentKey == QStringLiteral("BWPercent") ? QStringLiteral("Percentagem de água") : d.Label.trimmed();
        auto* box = new QCheckBox(text, body);
        box->setObjectName(QStringLiteral("chk") + d.Name);
        // The key travels with the box, so CommentKeys needs neither the field list nor the shown
        // text, which differs from the label for the water share.
        box->setProperty("commentKey", d.CommentKey);
        FCommentTicks << box;
        // Three ticks to a row: the fifth box has n = 4 and goes to row 1, column 1.
        ticks->addWidget(box, n / 3, n % 3);
        ++n;
    }
    lay->addLayout(ticks);
    lay->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll);
    return page;
}

QWidget* TFrameImportFAsst::BuildResultsPage() {
    return ImportWizard::ResultsPage(this, QStringLiteral("lblResultsHtml"), FResults, [this] { ShowExcluded(); });
}

QStringList TFrameImportFAsst::CommentKeys() const {
    QStringList keys;
    // The boxes were appended as they were built, so the keys keep the order of
    // MeasurementFields(). With nothing ticked the list is empty.
    for (QCheckBox* box : FCommentTicks)
        if (box->isChecked()) keys << box->property("commentKey").toString();
    return keys;
}

// ------------------------------------------------------------------ the file

void TFrameImportFAsst::btnOpenFileClick() {
    const QString name = FAsstOpenDialog()
                             ? FAsstOpenDialog()(this)
                             : QFileDialog::getOpenFileName(this, QStringLiteral("Abrir"), QString(), QStringLiteral("Ficheiro CSV (*.csv)"));
    // Cancelling leaves an earlier choice and its message in place. A new choice is only noted
    // here; LoadFile reads the file.
    if (name.isEmpty()) return;
    FFileName->setText(name);
    FFileError->clear();
}

void TFrameImportFAsst::LoadFile() {
    if (FReading) return;  // a second "Seguinte" waits for the first reading
    if (FFileName->text().isEmpty()) {
        FFileError->setText(QStringLiteral("Selecione um ficheiro"));
        return;
    }
    // Raised before the call in case the answer comes at once, and lowered first thing in the
    // callback, on failure too; otherwise one unreadable file would block every later attempt.
    FReading = true;
    FVMImportFAsst->LoadFile(FFileName->text(), [this](const QString& aError) {
        FReading = false;
        if (!aError.isEmpty()) {
            // Escaped for a label that can show rich text: an angle bracket in the message would
            // otherwise be taken for the start of a tag.
            FFileError->setText(aError.toHtmlEscaped());
            return;
        }
        FFileError->clear();
        FillChoices();
        GoTo(stMapping);
    });
}

void TFrameImportFAsst::FillChoices() { ImportWizard::FillChoices(FMapping, FVMImportFAsst->Choices()); }

// ------------------------------------------------------------------ the mapping

void TFrameImportFAsst::LoadData() {
    const QStringList choices = ImportWizard::Choices(FMapping);
    // A mapping that fails the check keeps the user on this page, with nothing applied or started
    // yet.
    const QString error = FVMImportFAsst->CheckMapping(choices);
    if (!error.isEmpty()) {
        FMappingError->setText(error);
        return;
    }
    // The page changes before the rows are ready, so the summary shows dots until the callback
    // fills it. The choices are applied before LoadData starts, so that the rows are built with
    // them.
    GoTo(stPreview);
    FPreviewResume->setText(QStringLiteral("..."));
    FVMImportFAsst->ApplyMapping(choices);
    SetWorking(true, true);
    FVMImportFAsst->LoadData([this](const QString& aError) {
        SetWorking(false, false);
        // After an error the preview page stays up with the dots in its summary, and BackOption
        // leads to the mapping again.
        if (!aError.isEmpty()) {
            ShowBaseErrorMessage(aError);
            return;
        }
        QString resume = QStringLiteral("Registos qualificados  para importação: <b>%1</b>").arg(FVMImportFAsst->QualifiedCount());
        // The second line and its link appear only when rows were excluded: 120 good and 3 bad
        // rows give both lines, 120 good and none bad just the first.
        if (FVMImportFAsst->ExcludedCount() > 0)
            resume += QStringLiteral("<br>Registos com erros, que não serão importados: <b>%1</b> (<A href=\"showerror\"><FONT "
                                     "color=\"#266BA6\"><b>ver registos</b></FONT></A>)")
                          .arg(FVMImportFAsst->ExcludedCount());
        FPreviewResume->setText(resume);
        FPreview->SelectFirstRow();
    });
}

// ------------------------------------------------------------------ the wizard

void TFrameImportFAsst::NextOption() {
    if (FVMImportFAsst->IsImporting()) return;
    switch (Step()) {
    case stFile: LoadFile(); break;
    case stMapping: LoadData(); break;
    case stPreview:
        // The rows are still being built, so it is too early to check them.
        if (FVMImportFAsst->Tasks().IsRunning(QStringLiteral("rows"))) return;
        if (const QString error = FVMImportFAsst->CheckRowsForImport(); !error.isEmpty()) {
            ShowBaseErrorMessage(error);
            return;
        }
        GoTo(stSend);
        break;
    // From stSend the way on is SaveOption, and stResults has no next page, so neither does
    // anything here.
    default: break;
    }
}

void TFrameImportFAsst::BackOption() {
    if (FVMImportFAsst->IsImporting() || Step() == stFile || Step() == stResults) return;
    if (Step() == stPreview && FVMImportFAsst->Tasks().IsRunning(QStringLiteral("rows"))) {
        // Leaving the preview during the building of the rows abandons that work. The working
        // state is taken down here instead of being left to the callback of LoadData.
        FVMImportFAsst->CancelLoadData();
        SetWorking(false, false);
    }
    // Relies on the steps being numbered in page order: one less than stSend has to be stPreview.
    GoTo(Step() - 1);
}

void TFrameImportFAsst::SaveOption() {
    // A second press during an import is ignored, so that the same rows are not imported twice.
    if (Step() != stSend || FVMImportFAsst->IsImporting()) return;
    RunImport();
}

void TFrameImportFAsst::RunImport() {
    // The options are gathered before the work starts, so later changes on the page do not reach
    // the running import.
    TViewModelImportFAsst::TImportArgs args;
    args.FAsstDate = TDateTime::FromDate(FFAsstDate->date());
    args.NextFAsstDate = TDateTime::FromDate(FNextFAsstDate->date());
    // The combo box is editable, so this can be any typed text, or empty, and not just Cm or M.
    args.HeightUnitMeasu = FHeightUnit->currentText();
    args.MeasuValue = FDefaultValues->value();
    args.TrainerId = FTrainerId->value();
    args.SizeCustomCod = FCustomCod->value();
    args.ImportForComments = CommentKeys();
    SetWorking(true, true);
    FVMImportFAsst->ImportFAsst(
        args,
        [this](bool aOk, const QString& aText) {
            SetWorking(false, false);
            // A failure keeps the options page and its values, so the import can be started again
            // from there.
            if (!aOk) {
                ShowBaseErrorMessage(aText);
                return;
            }
            if (!aText.isEmpty()) FResults->setText(aText);
            // The result page is up before the host hears of the success. FAfterImportSuccess is
            // empty by default, hence the test.
            GoTo(stResults);
            if (FAfterImportSuccess) FAfterImportSuccess();
        },
        [this] {
            // Cancelling arrives through this separate callback, so it is told as information and
            // not as an error, and the options page stays.
            SetWorking(false, false);
            ShowBaseInfoMessage(QStringLiteral("Importação cancelada: nada foi enviado."));
        });
}

void TFrameImportFAsst::SetWorking(bool aWorking, bool aCancellable) {
    SetWorkState(aWorking, aCancellable, false);
    // Work starting or ending can change what RowsChanged looks at, so the state of the grids is
    // brought up to date each time.
    RowsChanged();
}

void TFrameImportFAsst::ShowProgress() {
    const TFAsstImportProgress& p = FVMImportFAsst->Progress();
    FWork->Show(p.Stage, p.Done, p.Total, QStringLiteral("A ler os registos: %1 de %2"));
}

void TFrameImportFAsst::RowsChanged() {
    // The preview needs at least one qualified row and a model that is not detached. The excluded
    // rows are refreshed regardless, as they can exist when no row qualified.
    FPreview->setEnabled(!FVMImportFAsst->IsDetached() && FVMImportFAsst->QualifiedCount() > 0);
    FExcluded->RowsChanged();
}

void TFrameImportFAsst::ShowExcluded() { FExcluded->ShowOver(); }

void TFrameImportFAsst::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    // The excluded rows cover the whole screen, whatever its size.
    if (FExcluded && !FExcluded->isHidden()) FExcluded->setGeometry(rect());
}

// Answers false while the view model has not been created yet.
bool TFrameImportFAsst::IsImporting() const { return FVMImportFAsst && FVMImportFAsst->IsImporting(); }
