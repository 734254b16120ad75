/*
 * Leads the user through five pages, from choosing a CSV file through mapping, preview and send
 * options to the result. The buttons call NextOption, BackOption and SaveOption, which check the
 * current page and change it through GoTo, the one place that sets title and buttons. The view
 * model reads the file, holds the accepted and excluded rows that the two grids show, and runs the
 * import, while this frame passes choices in and shows messages. Choices on the send page go to
 * the view model and return to the controls through BindingChanged. After a successful import
 * FFinished keeps the step buttons disabled.
 */
#include "Frame.ImportProspect.h"

#include "Crm.Widgets.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.ProspecSearchV2.h"
#include "Grid.Export.h"
#include "Grid.View.h"
#include "Prospec.Lookups.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "ViewModel.ImportProspect.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One title per page, indexed by the step number, so a page added or moved needs the same change
// here.
const QStringList& StepTexts() {
    static const QStringList texts{QStringLiteral("Carregamento do ficheiro CSV"), QStringLiteral("Correspondência de dados"),
                                   QStringLiteral("Pré-visualização dos dados a importar"), QStringLiteral("Concluir importação"),
                                   QStringLiteral("Processo de importação concluído")};
    return texts;
}

// Rich text lets these labels show bold parts and links, so plain text from outside has to be
// escaped before it is set, as ReadFile does.
QLabel* HtmlLabel(QWidget* aParent) {
    auto* l = new QLabel(aParent);
    l->setTextFormat(Qt::RichText);
    l->setWordWrap(true);
    return l;
}

// The message area of a step, in the error colour.
QLabel* MessageLabel(QWidget* aParent) {
    QLabel* l = HtmlLabel(aParent);
    TAppStyle::SetTextColor(l, QColor(0xC7, 0x00, 0x39));
    return l;
}

}  // namespace

// The order of building matters: the Page calls fix the step numbers, and GoTo at the end needs
// the pages, the title and all three buttons.
TFrameImportProspect::TFrameImportProspect(QWidget* aParent, std::function<void()> aCancelImport,
                                           std::function<void()> aAfterImportSuccess)
    : TfrFrame(aParent),
      FVMImportProspect(new TViewModelImportProspect(this)),
      FCancelImport(std::move(aCancelImport)),
      FAfterImportSuccess(std::move(aAfterImportSuccess)) {
    WatchTasks(&FVMImportProspect->Tasks());
    auto* vm = FVMImportProspect;
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 12);
    // The header callbacks hold this guarded pointer, which turns null when the frame is
    // destroyed, so a late call does nothing.
    QPointer<TFrameImportProspect> self(this);
    auto* header = CrmLayerHeader(this, new QLabel(QStringLiteral("IMPORTAÇÃO DE LEADS / PROSPECTS")), [self] {
        if (self && self->FCancelImport) self->FCancelImport();
    });
    // The header creates its close button itself, so it is looked up among the header's children.
    btnClose = header->findChild<QToolButton*>();
    rows->addWidget(header);
    lblSubtitle = CrmHeading(StepTexts().first(), this, 15);
    lblSubtitle->setContentsMargins(20, 8, 20, 0);
    rows->addWidget(lblSubtitle);
    tcSteps = new QStackedWidget(this);
    rows->addWidget(tcSteps, 1);

    // 1: the file.
    const int limit = TSysVarSettingsVantor::GetInstance().PropecImportMaxRows();
    // The limit in this text is read once, when the page is built; NextOption reads the setting
    // again for its check.
    QWidget* file = Page(
        QStringLiteral("<p>Este processo permite-lhe  importar  ficheiros  de dados separados por vírgula (<b>csv</b>).<br>O ficheiro  a "
                       "importar  não pode  conter mais de ") +
        QString::number(limit) + QStringLiteral(" registos.") +
        QStringLiteral("<br><span> </span><br>Antes de iniciar  o processo de importação  certifique-se de que:</p>") +
        QStringLiteral("<p>    - a primeira  linha  do ficheiro  contém  o nome  das colunas  a  serem  importadas;</p>") +
        QStringLiteral("<p>    - os dados referentes  a datas devem  respeitar o formato  dia  mês  ano (dd/mm/aaaa);</p>") +
        QStringLiteral("<p>    - as importações  concluídas  não  podem  ser revertidas;</p>"));
    auto* fileRow = new QHBoxLayout();
    edtFileName = new QLineEdit(file);
    edtFileName->setReadOnly(true);
    edtFileName->setPlaceholderText(QStringLiteral("selecione um ficheiro..."));
    btnClearFile = new QToolButton(file);
    btnClearFile->setText(QStringLiteral("✕"));
    btnOpenFile = new QToolButton(file);
    btnOpenFile->setText(QStringLiteral("..."));
    fileRow->addWidget(edtFileName, 1);
    fileRow->addWidget(btnClearFile);
    fileRow->addWidget(btnOpenFile);
    // Page gives each page a QVBoxLayout, which is what this cast relies on; layout() itself
    // returns only the base type, without addLayout or addStretch.
    static_cast<QVBoxLayout*>(file->layout())->addLayout(fileRow);
    lblFileMessage = MessageLabel(file);
    file->layout()->addWidget(lblFileMessage);
    static_cast<QVBoxLayout*>(file->layout())->addStretch(1);
    // Clearing only empties the path. The next attempt to go on then stops in ReadFile with a
    // request to select a file.
    connect(btnClearFile, &QToolButton::clicked, edtFileName, &QLineEdit::clear);
    connect(btnOpenFile, &QToolButton::clicked, this, [this] {
        const QString name = QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("Ficheiro CSV (*.csv)"));
        // A cancelled dialog returns an empty name, and the file chosen before stays.
        if (name.isEmpty()) return;
        // Only the path is taken here; the file is read when the user presses "Seguinte".
        edtFileName->setText(name);
        lblFileMessage->clear();
    });

    // 2: the mapping.
    QWidget* mapping = Page(QStringLiteral("<p>Antes de avançar com a importação  selecione a opção a aplicar para cada coluna.<br>") +
                            QStringLiteral("Se não existir uma coluna para fazer a correspondência, selecione a opção <I>Não importar</I>.</p>"));
    // One row per import field, with the row number equal to the field's index. MappingChoices
    // returns the choices in this order, so the rows must not be sorted or moved.
    grdMapping = new QTableWidget(int(TViewModelImportProspect::ImportFields().size()), 2, mapping);
    grdMapping->setHorizontalHeaderLabels({QStringLiteral("Dados do Prospect"), QStringLiteral("Dados do Ficheiro")});
    grdMapping->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdMapping->verticalHeader()->hide();
    for (int i = 0; i < grdMapping->rowCount(); ++i) {
        auto* item = new QTableWidgetItem(TViewModelImportProspect::ImportFields().at(i).Label);
        // Enabled without the selectable and editable flags: the field names can be neither picked
        // nor changed.
        item->setFlags(Qt::ItemIsEnabled);
        grdMapping->setItem(i, 0, item);
        // The boxes stay empty until FillMapping puts in the choices of a file that was read.
        grdMapping->setCellWidget(i, 1, new QComboBox(grdMapping));
        grdMapping->setRowHeight(i, 34);
    }
    mapping->layout()->addWidget(grdMapping);
    lblMappingMessage = MessageLabel(mapping);
    mapping->layout()->addWidget(lblMappingMessage);

    // 3: the preview.
    QWidget* preview = Page(QString());
    lblPreviewSummary = HtmlLabel(preview);
    preview->layout()->addWidget(lblPreviewSummary);
    grdPreview = new TDataGrid(preview);
    grdPreview->setObjectName(QStringLiteral("grdPreview"));
    grdPreview->SetGridModel(vm->adsData());
    // The file's own columns, as many as it has: the list scrolls sideways.
    grdPreview->SetColumnsFitRoom(false);
    preview->layout()->addWidget(grdPreview);
    ConfigGrid(grdPreview);
    connect(lblPreviewSummary, &QLabel::linkActivated, this, [this] { ShowExcluded(); });

    // 4: club, salesman, lead source and status.
    QWidget* send = Page(QString());
    auto* sendRows = static_cast<QVBoxLayout*>(send->layout());
    TTaskRunner* tasks = &vm->Tasks();
    sendRows->addWidget(CrmCaption(QStringLiteral("Clube"), send));
    // The load function runs on a worker, so it captures nothing of the frame and touches no
    // widget. The pick runs with the record, passes it to the view model and must close the list
    // itself with EndSearch. The button's text is not set here; showBinding does that.
    ffrmSmallSearchClub = new TCrmLookup(
        tasks, QStringLiteral("lookup-club"),
        [] { return ProspecClubRows(TSysVarSettingsVantor::GetInstance().CompanyId(), QString()); },
        [this, vm](TDBObject* aObject) {
            vm->SetClub(dynamic_cast<TClub*>(aObject));
            ffrmSmallSearchClub->EndSearch();
        },
        send);
    sendRows->addWidget(ffrmSmallSearchClub);
    sendRows->addWidget(CrmCaption(QStringLiteral("Comercial"), send));
    // The salesman is optional: SaveOption does not ask for one.
    ffrmSmallSearchSaleMan = new TCrmLookup(
        tasks, QStringLiteral("lookup-salesman"), [] { return ProspecSaleManRows(QStringLiteral("(nenhum)")); },
        [this, vm](TDBObject* aObject) {
            vm->SetSaleMan(dynamic_cast<TSaleManView*>(aObject));
            ffrmSmallSearchSaleMan->EndSearch();
        },
        send);
    sendRows->addWidget(ffrmSmallSearchSaleMan);
    sendRows->addWidget(CrmCaption(QStringLiteral("Fonte de angariação"), send));
    ffrmSmallSearchStatusR = new TCrmLookup(
        tasks, QStringLiteral("lookup-source"),
        [] { return ProspecStatusReasonRows(TMemberStatusReason::msrLeadingSource, QString()); },
        [this, vm](TDBObject* aObject) {
            vm->SetStatusR(dynamic_cast<TStatusR*>(aObject));
            ffrmSmallSearchStatusR->EndSearch();
        },
        send);
    sendRows->addWidget(ffrmSmallSearchStatusR);
    sendRows->addWidget(CrmCaption(QStringLiteral("Estado"), send));
    ffrmSmallSearchStage = new QComboBox(send);
    // The code's id goes along as item data, which showBinding searches to find the entry again.
    for (const TEnumForBinding& code : TViewModelImportProspect::StatusCodes()) ffrmSmallSearchStage->addItem(code.Description(), code.Id());
    sendRows->addWidget(ffrmSmallSearchStage);
    // The activated signal comes only from a choice by the user, so the setCurrentIndex in
    // showBinding does not lead back into SetStage.
    connect(ffrmSmallSearchStage, &QComboBox::activated, this, [this, vm](int aIndex) {
        const TEnumForBinding code(ffrmSmallSearchStage->itemData(aIndex).toInt(), ffrmSmallSearchStage->itemText(aIndex));
        vm->SetStage(&code);
    });
    lblSendMessage = MessageLabel(send);
    sendRows->addWidget(lblSendMessage);
    sendRows->addStretch(1);

    // 5: the result.
    QWidget* result = Page(QString());
    lblResult = HtmlLabel(result);
    result->layout()->addWidget(lblResult);
    static_cast<QVBoxLayout*>(result->layout())->addStretch(1);
    connect(lblResult, &QLabel::linkActivated, this, [this] { ShowExcluded(); });

    auto* menu = new QHBoxLayout();
    menu->setContentsMargins(20, 0, 20, 0);
    btnBack = new QPushButton(QStringLiteral("Anterior"), this);
    btnNext = new QPushButton(QStringLiteral("Seguinte"), this);
    btnImport = new QPushButton(QStringLiteral("Importar"), this);
    menu->addWidget(btnBack);
    menu->addStretch(1);
    menu->addWidget(btnNext);
    menu->addWidget(btnImport);
    rows->addLayout(menu);
    connect(btnBack, &QPushButton::clicked, this, &TFrameImportProspect::BackOption);
    connect(btnNext, &QPushButton::clicked, this, &TFrameImportProspect::NextOption);
    connect(btnImport, &QPushButton::clicked, this, &TFrameImportProspect::SaveOption);

    // The layer for the excluded rows is built once with the frame; ShowExcluded brings it up and
    // its own close button only hides it.
    lytExcluded = new TProspecOverlay(this, 700, 0, 0.8);
    auto* ex = new QVBoxLayout(lytExcluded->Panel());
    ex->setContentsMargins(0, 0, 0, 12);
    ex->addWidget(CrmLayerHeader(lytExcluded->Panel(), new QLabel(QStringLiteral("Registos excluídos da importação")),
                                 [self] { if (self) self->lytExcluded->hide(); }));
    grdExcluded = new TDataGrid(lytExcluded->Panel());
    grdExcluded->setObjectName(QStringLiteral("grdExcluded"));
    // The grid reads the view model's list of excluded rows directly, so nothing is copied when
    // the layer opens.
    grdExcluded->SetGridModel(vm->adsDataError());
    grdExcluded->SetColumnsFitRoom(false);
    ex->addWidget(grdExcluded, 1);
    ConfigGrid(grdExcluded);
    btnExport = new QPushButton(QStringLiteral("Exportar"), lytExcluded->Panel());
    auto* exButtons = new QHBoxLayout();
    exButtons->setContentsMargins(16, 0, 16, 0);
    exButtons->addStretch(1);
    exButtons->addWidget(btnExport);
    ex->addLayout(exButtons);
    connect(btnExport, &QPushButton::clicked, this, &TFrameImportProspect::ExportExcluded);

    // Copies the view model's values into the controls, once now for the initial state and then on
    // each BindingChanged. A status id that is not in the box gives -1 from findData, which qMax
    // turns into 0, the first entry.
    auto showBinding = [this, vm] {
        ffrmSmallSearchClub->SetText(vm->ClubItem().Description());
        ffrmSmallSearchSaleMan->SetText(vm->SalemanItem().Description());
        ffrmSmallSearchStatusR->SetText(vm->StatusRItem().Description());
        ffrmSmallSearchStage->setCurrentIndex(qMax(0, ffrmSmallSearchStage->findData(vm->GetFilterStageId())));
    };
    connect(vm, &TViewModelImportProspect::BindingChanged, this, showBinding);
    showBinding();
    GoTo(stFile);
}

// The stack numbers its pages in the order they are added, so the order of the calls in the
// constructor decides which step a page is. An empty text leaves out the label at the top.
QWidget* TFrameImportProspect::Page(const QString& aHtml) {
    auto* page = new QWidget(tcSteps);
    auto* rows = new QVBoxLayout(page);
    rows->setContentsMargins(20, 8, 20, 8);
    if (!aHtml.isEmpty()) {
        auto* text = HtmlLabel(page);
        text->setText(aHtml);
        rows->addWidget(text);
    }
    tcSteps->addWidget(page);
    return page;
}

int TFrameImportProspect::Step() const { return tcSteps->currentIndex(); }

// The visible buttons follow from the step alone: the file page has only "Seguinte", the mapping
// and preview pages add "Anterior", the send page has "Anterior" and "Importar", and the result
// page has none. The step must be a valid page number, as it also indexes the titles.
void TFrameImportProspect::GoTo(int aStep) {
    tcSteps->setCurrentIndex(aStep);
    lblSubtitle->setText(StepTexts().at(aStep));
    btnBack->setVisible(aStep > stFile && aStep < stResult);
    btnNext->setVisible(aStep < stSend);
    btnImport->setVisible(aStep == stSend);
    // Once FFinished is set the buttons stay disabled at whatever step, so the same import cannot
    // be started again from here.
    for (QPushButton* b : {btnBack, btnNext, btnImport}) b->setEnabled(!FFinished);
}

// Returns one text per import field, in row order. A box with nothing selected gives an empty
// text.
QStringList TFrameImportProspect::MappingChoices() const {
    QStringList out;
    for (int i = 0; i < grdMapping->rowCount(); ++i) out << static_cast<QComboBox*>(grdMapping->cellWidget(i, 1))->currentText();
    return out;
}

// A text that is not among the choices makes findText return -1, which leaves the box with no
// selection instead of keeping the old one.
void TFrameImportProspect::SetMappingChoice(int aField, const QString& aChoice) {
    auto* combo = static_cast<QComboBox*>(grdMapping->cellWidget(aField, 1));
    combo->setCurrentIndex(combo->findText(aChoice));
}

// Starts every box afresh with the prompt on top and selected, so choices made for an earlier file
// are lost whenever a file brings new columns.
void TFrameImportProspect::FillMapping(const QStringList& aChoices) {
    for (int i = 0; i < grdMapping->rowCount(); ++i) {
        auto* combo = static_cast<QComboBox*>(grdMapping->cellWidget(i, 1));
        combo->clear();
        combo->addItem(TViewModelImportProspect::ChooseText());
        combo->addItems(aChoices);
        combo->setCurrentIndex(0);
    }
}

// A path of blanks counts as no file. The message label is written after every attempt, so an
// empty message also removes the one before.
void TFrameImportProspect::ReadFile() {
    const QString name = edtFileName->text();
    if (name.trimmed().isEmpty()) {
        lblFileMessage->setText(QStringLiteral("Selecione um ficheiro"));
        return;
    }
    QString message;
    QStringList choices;
    const bool read = FVMImportProspect->ReadFile(name, message, choices);
    // The label shows rich text; escaping keeps a "<" in the message from being read as markup.
    lblFileMessage->setText(message.toHtmlEscaped());
    // The boxes are filled whenever columns came back, but the step changes only when the read
    // succeeded.
    if (!choices.isEmpty()) FillMapping(choices);
    if (read) {
        lblMappingMessage->clear();
        GoTo(stMapping);
    }
}

// Each step has its own condition for going on; where it fails, the page stays and the reason is
// shown.
void TFrameImportProspect::NextOption() {
    auto* vm = FVMImportProspect;
    switch (Step()) {
    case stFile: ReadFile(); break;
    case stMapping: {
        const QStringList choices = MappingChoices();
        // An empty answer means the mapping is accepted. It is written to the label either way,
        // which removes the problems of an earlier attempt.
        const QString problems = TViewModelImportProspect::CheckMapping(choices);
        lblMappingMessage->setText(problems);
        if (!problems.isEmpty()) return;
        // The page changes before the rows are loaded, so after an error the user is on the
        // preview and can go back to the mapping.
        GoTo(stPreview);
        try {
            // The choices are applied before the load, and both are repeated each time the user
            // comes here from the mapping page.
            vm->ApplyMapping(choices);
            vm->LoadData();
            grdPreview->SelectFirstRow();
            lblPreviewSummary->setText(QStringLiteral("Registos qualificados  para importação: <b>%1</b>").arg(vm->adsData()->RowCount()));
        } catch (const std::exception& e) {
            ShowBaseErrorMessage(QString::fromUtf8(e.what()));
        }
        // Stands after the try block so that it also runs after an error; a grid without rows is
        // disabled.
        grdPreview->setEnabled(vm->adsData()->RowCount() > 0);
        grdExcluded->setEnabled(vm->adsDataError()->RowCount() > 0);
        break;
    }
    case stPreview: {
        // The row limit is checked on leaving the preview, not when the file is read. An empty
        // message means the rows are within it.
        const QString limit = vm->LimitMessage(TSysVarSettingsVantor::GetInstance().PropecImportMaxRows());
        if (!limit.isEmpty()) ShowBaseErrorMessage(limit);
        else GoTo(stSend);
        break;
    }
    default: break;
    }
}

// The range is the one in which GoTo shows the button: from the send page it returns to the
// preview, and from the file or result page it does nothing. Going back discards nothing by
// itself; pressing "Seguinte" reads or loads again.
void TFrameImportProspect::BackOption() {
    if (Step() > stFile && Step() < stResult) GoTo(Step() - 1);
}

// Checks the required fields, then starts the import, whose outcome arrives later in one of the
// two callbacks.
void TFrameImportProspect::SaveOption() {
    auto* vm = FVMImportProspect;
    lblSendMessage->clear();
    // A club id of 0 or below counts as missing, while source and status are compared with NoneId.
    // All missing fields are collected, so one message names them together.
    const bool noClub = vm->GetFilterClubId() <= 0;
    const bool noSource = vm->GetFilterStatusRId() == TViewModelImportProspect::NoneId;
    const bool noStatus = vm->GetFilterStageId() == TViewModelImportProspect::NoneId;
    if (noClub || noSource || noStatus) {
        // The server keeps every prospect in a club: without one it would refuse the whole file.
        lblSendMessage->setText(QStringLiteral("Campo de preenchimento  obrigatório:<br>") +
                                (noClub ? QStringLiteral("Clube<br>") : QString()) +
                                (noSource ? QStringLiteral("Fonte de angariação<br>") : QString()) +
                                (noStatus ? QStringLiteral("Estado<br>") : QString()));
        return;
    }
    // Disabling the whole frame, its close button included, prevents a second start or a change of
    // step while the import runs. Every callback that finds the frame alive has to enable it
    // again.
    setEnabled(false);
    // The import may outlast the frame; the callbacks test this pointer before they use any
    // member.
    QPointer<TFrameImportProspect> self(this);
    vm->ImportProspec(
        vm->GetFilterClubId(), vm->GetFilterSalemanId(), vm->GetFilterStatusRId(), vm->GetFilterStageId(),
        [self](bool aSuccess, const QString& aMessage) {
            if (!self) return;
            self->setEnabled(true);
            // The grids take their state from the row counts as they stand after the import, since
            // enabling the frame does not enable a child that was disabled itself.
            self->grdPreview->setEnabled(self->FVMImportProspect->adsData()->RowCount() > 0);
            self->grdExcluded->setEnabled(self->FVMImportProspect->adsDataError()->RowCount() > 0);
            // A refused import stays on the send page with FFinished still false, so the user can
            // correct the choices and try again.
            if (!aSuccess) {
                self->ShowBaseErrorMessage(aMessage);
                return;
            }
            // Must be set before GoTo, which reads it to disable the buttons.
            self->FFinished = true;
            self->lblResult->setText(aMessage);
            self->GoTo(stResult);
            // Runs last, when the result page is already up, and only after a success.
            if (self->FAfterImportSuccess) self->FAfterImportSuccess();
        },
        [self](const QString& aText) {
            // The error path unlocks the frame too; without that it would stay disabled after a
            // failure.
            if (!self) return;
            self->setEnabled(true);
            self->ShowBaseErrorMessage(aText);
        });
}

void TFrameImportProspect::ShowExcluded() { lytExcluded->ShowOnTop(); }

// The grid is disabled during the export and afterwards enabled only if it has rows, the same rule
// as after loading and importing.
void TFrameImportProspect::ExportExcluded() {
    grdExcluded->setEnabled(false);
    TGridExport::ExportDataGrid(*this, *grdExcluded, QStringLiteral("Folha1"), 0, 0);
    grdExcluded->setEnabled(FVMImportProspect->adsDataError()->RowCount() > 0);
}
