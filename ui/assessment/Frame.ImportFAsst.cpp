#include "Frame.ImportFAsst.h"

#include "Frame.ImportFAsstExcluded.h"
#include "Frame.MenuOptions.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Members.Layout.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "ViewModel.ImportFAsst.h"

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
#include <QProgressBar>
#include <QResizeEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using FAsstImportVM = TViewModelImportFAsst;

TFrameImportFAsst::TOpenDialog& FAsstOpenDialog() {
    static TFrameImportFAsst::TOpenDialog dialog;
    return dialog;
}

QLabel* FAsstImportRedText(QWidget* aParent) {
    auto* l = new QLabel(aParent);
    l->setWordWrap(true);
    l->setTextFormat(Qt::RichText);
    TAppStyle::SetTextColor(l, TAppStyle::SettingColor(QStringLiteral("FormFontErrorColor"), QColor(0xC0, 0x30, 0x30)));
    return l;
}

QLabel* FAsstImportRichText(const QString& aText, QWidget* aParent) {
    auto* l = new QLabel(aText, aParent);
    l->setWordWrap(true);
    l->setTextFormat(Qt::RichText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QString FAsstFileIntro() {
    return QStringLiteral("<p>Este processo permite-lhe  importar  ficheiros  de dados separados por vírgula (<b>csv</b>).<br>"
                          "O ficheiro  a importar  não pode  conter mais de ") +
           QString::number(FAsstImportVM::MaxRows()) +
           QStringLiteral(" registos.") +
           QStringLiteral("<br><span> </span><br>Antes de iniciar  o processo de importação  certifique-se de que:</p>") +
           QStringLiteral("<p>    - a primeira  linha  do ficheiro  contém  o nome  das colunas  a  serem  importadas;</p>") +
           QStringLiteral("<p>    - os dados referentes  a datas devem  respeitar o formato  dia  mês  ano (dd/mm/aaaa);</p>") +
           QStringLiteral("<p>    - as importações  concluídas  não  podem  ser revertidas;</p>");
}

QString FAsstMappingIntro() {
    return QStringLiteral("<p>Antes de avançar com a importação  selecione a opção a aplicar para cada coluna.<br>") +
           QStringLiteral("<br>") +
           QStringLiteral("Se não existir uma coluna para fazer a correspondência, selecione a opção <I>Não importar</I>.</p>");
}

QDateEdit* FAsstImportDateEdit(const char* aName, QWidget* aParent) {
    auto* d = new QDateEdit(QDate(2000, 1, 1), aParent);
    d->setObjectName(QLatin1String(aName));
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    d->setFixedWidth(160);
    return d;
}

}  // namespace

TFrameImportFAsst::TFrameImportFAsst(QWidget* aParent, std::function<void()> aCancelImport,
                                     std::function<void()> aAfterImportSuccess, std::function<void()> aDestroyFrame)
    : TfrFrame(aParent),
      FCancelImport(std::move(aCancelImport)),
      FAfterImportSuccess(std::move(aAfterImportSuccess)),
      FDestroyFrame(std::move(aDestroyFrame)) {
    Build();
}

TFrameImportFAsst::~TFrameImportFAsst() = default;

void TFrameImportFAsst::SetOpenDialog(TOpenDialog aDialog) { FAsstOpenDialog() = std::move(aDialog); }

QString TFrameImportFAsst::StepText(int aStep) {
    switch (aStep) {
    case stFile: return QStringLiteral("Carregamento do ficheiro CSV");
    case stMapping: return QStringLiteral("Correspondência de dados");
    case stPreview: return QStringLiteral("Pré-visualização dos dados a importar");
    case stSend: return QStringLiteral("Concluir importação");
    default: return QStringLiteral("Processo de importação concluído");
    }
}

void TFrameImportFAsst::Build() {
    setObjectName(QStringLiteral("TFrameImportFAsst"));
    MembersLayout::PaintFrame(this);
    FVMImportFAsst = new TViewModelImportFAsst(this);
    WatchTasks(&FVMImportFAsst->Tasks());

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(BuildTitleBar());

    FPages = new QStackedWidget(this);
    FPages->setObjectName(QStringLiteral("tcImport"));
    FPages->addWidget(BuildFilePage());
    FPages->addWidget(BuildMappingPage());
    FPages->addWidget(BuildPreviewPage());
    FPages->addWidget(BuildSendPage());
    FPages->addWidget(BuildResultsPage());
    root->addWidget(FPages, 1);

    // The progress of building the rows or preparing the import.
    FWork = new QWidget(this);
    FWork->setObjectName(QStringLiteral("gplWork"));
    auto* workRow = new QHBoxLayout(FWork);
    workRow->setContentsMargins(20, 4, 20, 4);
    FProgressText = new QLabel(FWork);
    FProgressText->setObjectName(QStringLiteral("lblProgress"));
    FProgressBar = new QProgressBar(FWork);
    FProgressBar->setFixedWidth(320);
    FCancelWork = new QPushButton(QStringLiteral("Cancelar"), FWork);
    FCancelWork->setObjectName(QStringLiteral("btnCancelWork"));
    connect(FCancelWork, &QPushButton::clicked, this, [this] { FVMImportFAsst->Progress().Cancel = true; });
    workRow->addWidget(FProgressText, 1);
    workRow->addWidget(FProgressBar);
    workRow->addWidget(FCancelWork);
    FWork->setVisible(false);
    root->addWidget(FWork);

    // Wizard mode, disabled buttons hidden, no extra and no cancel button.
    FMenu = new TFrameMenuOptions(this, TMenuState::New, TMode::Wizard, 0, 3, true, false, false, true);
    FMenu->setObjectName(QStringLiteral("frmMenuOptions"));
    FMenu->FMenuOptions = this;
    FMenu->btnSave->setText(QStringLiteral("Importar"));
    root->addWidget(FMenu);

    FExcluded = new TFrameImportFAsstExcluded(FVMImportFAsst->DataErrorModel(), this);
    connect(FVMImportFAsst, &TViewModelImportFAsst::RowsChanged, this, [this] { RowsChanged(); });

    FProgressTimer = new QTimer(this);
    FProgressTimer->setInterval(100);
    connect(FProgressTimer, &QTimer::timeout, this, [this] { ShowProgress(); });

    GoTo(stFile);
}

QWidget* TFrameImportFAsst::BuildTitleBar() {
    auto* titleBar = new QFrame(this);
    titleBar->setObjectName(QStringLiteral("gplTitle"));
    titleBar->setAutoFillBackground(true);
    QPalette tp = titleBar->palette();
    tp.setColor(QPalette::Window, TAppStyle::SettingColor(QStringLiteral("FormHeaderColor"), QColor(0x26, 0x6B, 0xA6)));
    titleBar->setPalette(tp);
    auto* titleRow = new QHBoxLayout(titleBar);
    titleRow->setContentsMargins(20, 8, 12, 8);
    auto* titles = new QVBoxLayout;
    auto* title = new QLabel(QStringLiteral("IMPORTAÇÃO DE AVALIAÇÕES FÍSICAS"), titleBar);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSize(tf.pointSize() + 4);
    title->setFont(tf);
    const QColor headerText = TAppStyle::SettingColor(QStringLiteral("FormHeaderFontColor"), Qt::white);
    TAppStyle::SetTextColor(title, headerText);
    FSubtitle = new QLabel(titleBar);
    FSubtitle->setObjectName(QStringLiteral("lblSubtitle"));
    TAppStyle::SetTextColor(FSubtitle, headerText);
    titles->addWidget(title);
    titles->addWidget(FSubtitle);
    titleRow->addLayout(titles, 1);
    FClose = new QPushButton(QStringLiteral("Fechar"), titleBar);
    FClose->setObjectName(QStringLiteral("btnClose"));
    connect(FClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    titleRow->addWidget(FClose, 0, Qt::AlignTop);
    return titleBar;
}

QWidget* TFrameImportFAsst::BuildFilePage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tbiFileSelect"));
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(40, 24, 40, 24);
    auto* intro = FAsstImportRichText(FAsstFileIntro(), page);
    intro->setObjectName(QStringLiteral("lblFileSelectHtml"));
    lay->addWidget(intro);
    auto* row = new QHBoxLayout;
    FFileName = new QLineEdit(page);
    FFileName->setObjectName(QStringLiteral("edFileName"));
    FFileName->setReadOnly(true);
    FFileName->setPlaceholderText(QStringLiteral("selecione um ficheiro..."));
    FFileName->setMinimumHeight(MembersLayout::EditHeight);
    auto* clear = new QPushButton(QStringLiteral("Limpar"), page);
    clear->setObjectName(QStringLiteral("btnClearFile"));
    auto* open = new QPushButton(QStringLiteral("Abrir..."), page);
    open->setObjectName(QStringLiteral("btnOpenFile"));
    connect(open, &QPushButton::clicked, this, [this] { btnOpenFileClick(); });
    connect(clear, &QPushButton::clicked, this, [this] { FFileName->clear(); });
    row->addWidget(FFileName, 1);
    row->addWidget(clear);
    row->addWidget(open);
    lay->addLayout(row);
    FFileError = FAsstImportRedText(page);
    FFileError->setObjectName(QStringLiteral("lblFileSelectErrorHtml"));
    lay->addWidget(FFileError);
    lay->addStretch(1);
    return page;
}

QWidget* TFrameImportFAsst::BuildMappingPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tbiDataMapping"));
    auto* lay = new QHBoxLayout(page);
    lay->setContentsMargins(40, 16, 40, 16);
    auto* left = new QVBoxLayout;
    const auto& fields = FAsstImportVM::Fields();
    FMapping = new QTableWidget(int(fields.size()), 2, page);
    FMapping->setObjectName(QStringLiteral("grdColumnMapping"));
    FMapping->setHorizontalHeaderLabels({QStringLiteral("Dados do Cliente"), QStringLiteral("Dados do Ficheiro")});
    FMapping->verticalHeader()->setVisible(false);
    FMapping->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int i = 0; i < int(fields.size()); ++i) {
        auto* item = new QTableWidgetItem(fields[size_t(i)].Label);
        item->setFlags(Qt::ItemIsEnabled);
        FMapping->setItem(i, 0, item);
        auto* box = new QComboBox(FMapping);
        box->setObjectName(QStringLiteral("cmbMapping") + fields[size_t(i)].Name);
        box->addItem(FAsstImportVM::SkipText());
        FMapping->setCellWidget(i, 1, box);
    }
    ConfigGrid(FMapping);
    left->addWidget(FMapping, 1);
    FMappingError = FAsstImportRedText(page);
    FMappingError->setObjectName(QStringLiteral("lblDataMappingErrorHtml"));
    left->addWidget(FMappingError);
    lay->addLayout(left, 3);
    auto* info = FAsstImportRichText(FAsstMappingIntro(), page);
    info->setObjectName(QStringLiteral("lblDataMappingInfoHtml"));
    lay->addWidget(info, 2);
    return page;
}

QWidget* TFrameImportFAsst::BuildPreviewPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tbiDataPreview"));
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(20, 12, 20, 12);
    FPreviewResume = FAsstImportRichText(QStringLiteral("..."), page);
    FPreviewResume->setObjectName(QStringLiteral("lblDataPreviewResumeHtml"));
    connect(FPreviewResume, &QLabel::linkActivated, this, [this](const QString&) { ShowExcluded(); });
    lay->addWidget(FPreviewResume);
    FPreview = new TDataGrid(page);
    FPreview->setObjectName(QStringLiteral("grdDataPreview"));
    FPreview->SetGridModel(FVMImportFAsst->DataModel());
    ConfigGrid(FPreview);
    lay->addWidget(FPreview, 1);
    return page;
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
    FFAsstDate = FAsstImportDateEdit("deFAsstDate", dateBox);
    FNextFAsstDate = FAsstImportDateEdit("deNextFAsstDate", dateBox);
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
    FHeightUnit->setCurrentIndex(-1);
    FHeightUnit->setEditText(QString());
    FHeightUnit->setFixedWidth(160);
    labelled(QStringLiteral("Valor a usar na altura (Cm ou m)"), FHeightUnit);

    auto spin = [&](const char* aName, int aMax) {
        auto* s = new QSpinBox(body);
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
    for (int f : FAsstImportVM::MeasurementFields()) {
        const FAsstImportVM::TFieldDef& d = defs[size_t(f)];
        // The tick of the water share reads better than the field's label.
        const QString text = d.CommentKey == QStringLiteral("BWPercent") ? QStringLiteral("Percentagem de água") : d.Label.trimmed();
        auto* box = new QCheckBox(text, body);
        box->setObjectName(QStringLiteral("chk") + d.Name);
        box->setProperty("commentKey", d.CommentKey);
        FCommentTicks << box;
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
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tbiResults"));
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(40, 40, 40, 40);
    FResults = FAsstImportRichText(QString(), page);
    FResults->setObjectName(QStringLiteral("lblResultsHtml"));
    connect(FResults, &QLabel::linkActivated, this, [this](const QString&) { ShowExcluded(); });
    lay->addWidget(FResults);
    lay->addStretch(1);
    return page;
}

int TFrameImportFAsst::Step() const { return FPages->currentIndex(); }

void TFrameImportFAsst::GoTo(int aStep) {
    FPages->setCurrentIndex(aStep);
    FSubtitle->setText(StepText(aStep));
    if (aStep <= stSend) {
        FMenu->SetPosition(aStep);
        FMenu->setEnabled(true);
    } else {
        // After an import there is no way back: the result has no button.
        FMenu->setEnabled(false);
        FMenu->hide();
    }
}

QStringList TFrameImportFAsst::CommentKeys() const {
    QStringList keys;
    for (QCheckBox* box : FCommentTicks)
        if (box->isChecked()) keys << box->property("commentKey").toString();
    return keys;
}

// ------------------------------------------------------------------ the file

void TFrameImportFAsst::btnOpenFileClick() {
    const QString name = FAsstOpenDialog()
                             ? FAsstOpenDialog()(this)
                             : QFileDialog::getOpenFileName(this, QStringLiteral("Abrir"), QString(), QStringLiteral("Ficheiro CSV (*.csv)"));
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
    FReading = true;
    FVMImportFAsst->LoadFile(FFileName->text(), [this](const QString& aError) {
        FReading = false;
        if (!aError.isEmpty()) {
            FFileError->setText(aError.toHtmlEscaped());
            return;
        }
        FFileError->clear();
        FillChoices();
        GoTo(stMapping);
    });
}

void TFrameImportFAsst::FillChoices() {
    const QStringList choices = FVMImportFAsst->Choices();
    for (int i = 0; i < FMapping->rowCount(); ++i) {
        auto* box = qobject_cast<QComboBox*>(FMapping->cellWidget(i, 1));
        box->clear();
        box->addItems(choices);
        box->setCurrentIndex(0);
    }
}

// ------------------------------------------------------------------ the mapping

void TFrameImportFAsst::LoadData() {
    QStringList choices;
    for (int i = 0; i < FMapping->rowCount(); ++i) {
        auto* box = qobject_cast<QComboBox*>(FMapping->cellWidget(i, 1));
        choices << (box ? box->currentText() : QString());
    }
    const QString error = FVMImportFAsst->CheckMapping(choices);
    if (!error.isEmpty()) {
        FMappingError->setText(error);
        return;
    }
    GoTo(stPreview);
    FPreviewResume->setText(QStringLiteral("..."));
    FVMImportFAsst->ApplyMapping(choices);
    SetWorking(true, true);
    FVMImportFAsst->LoadData([this](const QString& aError) {
        SetWorking(false, false);
        if (!aError.isEmpty()) {
            ShowBaseErrorMessage(aError);
            return;
        }
        QString resume = QStringLiteral("Registos qualificados  para importação: <b>%1</b>").arg(FVMImportFAsst->QualifiedCount());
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
        if (FVMImportFAsst->Tasks().IsRunning(QStringLiteral("rows"))) return;
        if (const QString error = FVMImportFAsst->CheckRowsForImport(); !error.isEmpty()) {
            ShowBaseErrorMessage(error);
            return;
        }
        GoTo(stSend);
        break;
    default: break;
    }
}

void TFrameImportFAsst::BackOption() {
    if (FVMImportFAsst->IsImporting() || Step() == stFile || Step() == stResults) return;
    if (Step() == stPreview && FVMImportFAsst->Tasks().IsRunning(QStringLiteral("rows"))) {
        FVMImportFAsst->CancelLoadData();
        SetWorking(false, false);
    }
    GoTo(Step() - 1);
}

void TFrameImportFAsst::SaveOption() {
    if (Step() != stSend || FVMImportFAsst->IsImporting()) return;
    RunImport();
}

void TFrameImportFAsst::RunImport() {
    TViewModelImportFAsst::TImportArgs args;
    args.FAsstDate = TDateTime::FromDate(FFAsstDate->date());
    args.NextFAsstDate = TDateTime::FromDate(FNextFAsstDate->date());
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
            if (!aOk) {
                ShowBaseErrorMessage(aText);
                return;
            }
            if (!aText.isEmpty()) FResults->setText(aText);
            GoTo(stResults);
            if (FAfterImportSuccess) FAfterImportSuccess();
        },
        [this] {
            SetWorking(false, false);
            ShowBaseInfoMessage(QStringLiteral("Importação cancelada: nada foi enviado."));
        });
}

void TFrameImportFAsst::SetWorking(bool aWorking, bool aCancellable) {
    FWork->setVisible(aWorking);
    FCancelWork->setEnabled(aCancellable);
    FPages->setEnabled(!aWorking);
    FMenu->setEnabled(!aWorking && Step() != stResults);
    FClose->setEnabled(!aWorking);
    if (aWorking) {
        StartCursor();
        ShowProgress();
        FProgressTimer->start();
    } else {
        StopCursor();
        FProgressTimer->stop();
    }
    RowsChanged();
}

void TFrameImportFAsst::ShowProgress() {
    const TFAsstImportProgress& p = FVMImportFAsst->Progress();
    const int total = p.Total, done = p.Done;
    FProgressBar->setRange(0, qMax(1, total));
    FProgressBar->setValue(qMin(done, qMax(1, total)));
    switch (p.Stage.load()) {
    case 1: FProgressText->setText(QStringLiteral("A ler os registos: %1 de %2").arg(done).arg(total)); break;
    case 2: FProgressText->setText(QStringLiteral("A preparar a importação: %1 de %2").arg(done).arg(total)); break;
    case 3:
        FProgressText->setText(QStringLiteral("A enviar %1 registos ao servidor...").arg(total));
        FProgressBar->setRange(0, 0);
        // Once sent, the server's work cannot be called back.
        FCancelWork->setEnabled(false);
        break;
    default: FProgressText->setText(QStringLiteral("A trabalhar...")); break;
    }
}

void TFrameImportFAsst::RowsChanged() {
    FPreview->setEnabled(!FVMImportFAsst->IsDetached() && FVMImportFAsst->QualifiedCount() > 0);
    FExcluded->RowsChanged();
}

void TFrameImportFAsst::ShowExcluded() { FExcluded->ShowOver(); }

void TFrameImportFAsst::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    // The excluded rows cover the whole screen, whatever its size.
    if (FExcluded && !FExcluded->isHidden()) FExcluded->setGeometry(rect());
}

bool TFrameImportFAsst::IsLoadingData() const {
    return TfrFrame::IsLoadingData() || (FVMImportFAsst && FVMImportFAsst->IsImporting());
}

void TFrameImportFAsst::btnCloseClick() {
    // The server may be writing assessments: the screen stays until it answers.
    if (FVMImportFAsst->IsImporting()) return;
    if (FCancelImport) FCancelImport();
}
