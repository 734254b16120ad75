#include "Frame.ImportMember.h"

#include "CSVData.h"
#include "DB.Client.Club.h"
#include "DB.Schema.h"
#include "Frame.ImportExcluded.h"
#include "Frame.MenuOptions.h"
#include "Ui.GlyphButton.h"
#include "Grid.Export.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Import.Wizard.h"
#include "Members.Layout.h"
#include "Members.Widgets.h"
#include "Sys.VarPermissions.h"
#include "Ui.Style.h"
#include "ViewModel.ImportMember.h"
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
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using VM = TViewModelImportMember;

QString MappingIntro() {
    return QStringLiteral(
        "<p>Antes de avançar com a importação  selecione a opção a aplicar para cada coluna.\r\n"
        "Pode usar a opção <I>Usar valor predefinido</I> quando a coluna não consta do ficheiro e mesmo assim quer importar valores. \r\n"
        "Aplicável  apenas para data de criação, cancelamento, estado, sexo e meio de pagamento.\r\n"
        "Em novos registos deve mapear pelo menos, código, nome, meio de pagamento, estado, data de nascimento, data de criação.\r\n"
        "Quando não existir uma coluna para fazer a correspondência, ou não quiser sobrepor dados já importados, selecione a opção "
        "<I>Não importar</I>.</p>\r\n");
}

}  // namespace

TFrameImportMember::TFrameImportMember(QWidget* aParent) : TFrameImportWizard(aParent, {}, {}, false) { Build(); }

TFrameImportMember::TFrameImportMember(QWidget* aParent, std::function<void()> aCancelImport,
                                       std::function<void()> aAfterImportSuccess, iDestroyFrame* aDestroyFrame)
    : TFrameImportWizard(aParent, std::move(aCancelImport), std::move(aAfterImportSuccess), false), FDestroyFrame(aDestroyFrame) {
    Build();
}

TFrameImportMember::~TFrameImportMember() = default;

void TFrameImportMember::Build() {
    setObjectName(QStringLiteral("TFrameImportMember"));
    MembersLayout::PaintFrame(this);
    FVMImportMember = new TViewModelImportMember(this);
    WatchTasks(&FVMImportMember->Tasks());
    // The work bar shows a reading, a check or an import.
    BuildWizard(QStringLiteral("IMPORTAÇÃO DE CLIENTES"), QStringLiteral("lblSubTitle"),
                [this] { FVMImportMember->Progress().Cancel = true; });
    BuildErrorsOverlay();

    GoTo(stFile);
}

QWidget* TFrameImportMember::BuildFilePage() {
    const ImportWizard::TFilePage p = ImportWizard::FilePage(this, VM::MaxRows(), QString(), QStringLiteral("edFile"),
                                                             QStringLiteral("lblFileError"), true);
    FFile = p.File;
    FFileError = p.Error;
    connect(p.Open, &QPushButton::clicked, this, [this] {
        const QString name = QFileDialog::getOpenFileName(this, QStringLiteral("Abrir"), QString(), QStringLiteral("Ficheiro CSV (*.csv)"));
        if (!name.isEmpty()) SetFileName(name);
    });
    return p.Page;
}

QWidget* TFrameImportMember::BuildMappingPage() {
    QStringList labels;
    for (const VM::TFieldDef& d : VM::Fields()) labels << d.Label;
    // The text keeps its line breaks; a rich-text label shows them as breaks.
    auto* info = ImportWizard::RichText(MappingIntro().replace(QStringLiteral("\r\n"), QStringLiteral("<br>")), this,
                                        QStringLiteral("lblMappingInfo"));
    const ImportWizard::TMappingPage p = ImportWizard::MappingPage(this, QStringLiteral("grdMapping"), labels, VM::SkipText, {},
                                                                   QStringLiteral("lblMappingError"), info);
    FMapping = p.Grid;
    FMappingError = p.Error;
    FMapping->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    FMapping->setColumnWidth(0, 240);
    FMapping->verticalHeader()->setDefaultSectionSize(36);
    FMapping->setSelectionMode(QAbstractItemView::NoSelection);
    ConfigGrid(FMapping);
    return p.Page;
}

QWidget* TFrameImportMember::BuildPreviewPage() {
    const ImportWizard::TPreviewPage p = ImportWizard::PreviewPage(this, QStringLiteral("lblSummary"), QStringLiteral("grdPreview"),
                                                                   FVMImportMember->DataModel(), [this] { ShowErrors(); });
    FSummary = p.Summary;
    FPreview = p.Grid;
    ConfigGrid(FPreview);
    return p.Page;
}

QWidget* TFrameImportMember::BuildSendPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tbiSendData"));
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(40, 16, 40, 16);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    int r = 0;
    auto label = [&](const QString& aText) {
        auto* l = new QLabel(aText, page);
        l->setWordWrap(true);
        grid->addWidget(l, r, 0);
    };
    label(QStringLiteral("Clube"));
    auto* clubRow = new QHBoxLayout;
    FClub = new TLookupButton(QStringLiteral("ffrmSmallSearchClub"), this, page);
    FClub->setFixedWidth(260);
    FClub->btnObjctId()->setText(FVMImportMember->ClubName());
    FClub->SetLoad(LookupLoad<TDBClientClub>([](TDBClientClub& c) { return c.GetAll(false); }, [](const TClub& c) { return c.Name(); },
                                             [](qint64 aId) { return TSysVarPermissions::HasClubsUIPermission(qint32(aId)); }));
    connect(FClub->btnObjctId(), &QPushButton::clicked, this, [this] { FClub->StartSearch(FVMImportMember->GetFilterClubId()); });
    connect(FVMImportMember, &TViewModelImportMember::ClubChanged, this,
            [this] { FClub->btnObjctId()->setText(FVMImportMember->ClubName()); });
    FIgnoreClub = new QCheckBox(QStringLiteral("Ignorar clube"), page);
    FIgnoreClub->setObjectName(QStringLiteral("chkIgnoreClub"));
    connect(FIgnoreClub, &QCheckBox::toggled, this, [this](bool aOn) { FClub->setEnabled(!aOn); });
    clubRow->addWidget(FClub);
    clubRow->addWidget(FIgnoreClub);
    clubRow->addStretch(1);
    grid->addLayout(clubRow, r++, 1);
    label(QStringLiteral("Valor a usar quando a Data de Criação é nula"));
    FCreateDate = ImportWizard::DateEdit(page, QStringLiteral("edCreateDate"));
    grid->addWidget(FCreateDate, r++, 1);
    label(QStringLiteral("Valor a usar quando Data de Cancelamento é nula (apenas em clientes cancelados)"));
    FCancelDate = ImportWizard::DateEdit(page, QStringLiteral("edCancellationDate"));
    grid->addWidget(FCancelDate, r++, 1);
    auto combo = [&](const char* aName) {
        auto* c = new QComboBox(page);
        c->setObjectName(QLatin1String(aName));
        c->setEditable(true);
        c->setFixedWidth(360);
        grid->addWidget(c, r++, 1);
        return c;
    };
    label(QStringLiteral("Valor a usar para identificar o estado Ativo (restantes estados são considerados cancelados)"));
    FStatus = combo("cmeMemberStatus");
    label(QStringLiteral("Valor a usar para identificar o sexo Masculino (restantes serão considerados femininos)"));
    FGender = combo("cmeGender");
    label(QStringLiteral("Valor a usar para identificar o meio de pagamento Débito Direto (restantes serão considerados numerário)"));
    FPayMech = combo("cmePayMech");
    auto spin = [&](const char* aName) {
        auto* s = new TIntegerBox(page);
        s->setObjectName(QLatin1String(aName));
        s->setRange(0, 30);
        s->setFixedWidth(100);
        grid->addWidget(s, r++, 1);
        return s;
    };
    label(QStringLiteral("Número de caracteres usado nos códigos de cliente (0 não faz nada ao código; >0 adiciona zeros à esquerda)"));
    FSizeCode = spin("edSizeCustomCod");
    label(QStringLiteral("Número de caracteres usado nos códigos de cartão (0 não faz nada ao código; >0 adiciona zeros à esquerda)"));
    FSizeIdent = spin("edSizeIdent");
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    lay->addLayout(grid);
    FSendError = ImportWizard::RedText(page, QStringLiteral("lblSendError"));
    lay->addWidget(FSendError);
    lay->addStretch(1);
    return page;
}

QWidget* TFrameImportMember::BuildResultsPage() {
    return ImportWizard::ResultsPage(this, QStringLiteral("lblResult"), FResult, [this] { ShowErrors(); });
}

void TFrameImportMember::BuildErrorsOverlay() {
    FExcluded = new TFrameImportExcluded(FVMImportMember->DataErrorModel(), this);
}

// ------------------------------------------------------------------ step 1

void TFrameImportMember::SetFileName(const QString& aFileName) {
    FFile->setText(aFileName);
    FFileError->clear();
}

void TFrameImportMember::LoadFile() {
    if (FReading) return;  // a second Next waits for the first reading
    if (FFile->text().isEmpty()) {
        FFileError->setText(QStringLiteral("Selecione um ficheiro"));
        return;
    }
    FFileError->clear();
    FReading = true;
    FVMImportMember->LoadFile(FFile->text(), [this](const QString& aError) {
        FReading = false;
        if (!aError.isEmpty()) {
            FFileError->setText(aError.toHtmlEscaped());
            return;
        }
        if (const TCSVData* data = FVMImportMember->CSVData()) {
            FFileSeparator = data->Delim();
            FFileQuote = data->Quote();
        }
        FillChoices();
        GoTo(stMapping);
    });
}

void TFrameImportMember::FillChoices() {
    ImportWizard::FillChoices(FMapping, FVMImportMember->Choices());
    FMappingError->clear();
}

// ------------------------------------------------------------------ step 2

void TFrameImportMember::SetChoice(int aField, const QString& aChoice) {
    if (auto* box = qobject_cast<QComboBox*>(FMapping->cellWidget(aField, 1))) box->setCurrentText(aChoice);
}

QString TFrameImportMember::Choice(int aField) const { return ImportWizard::Choice(FMapping, aField); }

void TFrameImportMember::LoadData() {
    const QStringList choices = ImportWizard::Choices(FMapping);
    const QString error = FVMImportMember->CheckMapping(choices);
    FMappingError->setText(error);
    if (!error.isEmpty()) return;
    GoTo(stPreview);
    FSummary->setText(QStringLiteral("..."));
    FVMImportMember->ApplyMapping(choices);
    SetWorking(true, true);
    FVMImportMember->LoadData([this](const QString& aError) {
        SetWorking(false, false);
        if (!aError.isEmpty()) {
            ShowBaseErrorMessage(aError);
            AttachGrids();
            return;
        }
        FillValueLists();
        QString summary = QStringLiteral("Registos qualificados  para importação: <b>%1</b>")
                              .arg(FVMImportMember->MemberForImportList().Count());
        if (!FVMImportMember->MemberForImportErrorList().IsEmpty())
            summary += QStringLiteral("<br>Registos com erros: <b>%1</b> (<A href=\"showerror\"><FONT color=\"#266BA6\"><b>ver "
                                      "registos</b></FONT></A>)")
                           .arg(FVMImportMember->MemberForImportErrorList().Count());
        FSummary->setText(summary);
        AttachGrids();
        FPreview->SelectFirstRow();
    });
}

void TFrameImportMember::FillValueLists() {
    auto fill = [](QComboBox* aBox, const QStringList& aValues, const QString& aDefault) {
        aBox->clear();
        if (aValues.isEmpty()) {
            aBox->addItem(aDefault);
            aBox->setEnabled(false);
        } else {
            aBox->addItems(aValues);
            aBox->setEnabled(true);
            aBox->setCurrentIndex(-1);
            aBox->setEditText(QString());
        }
    };
    fill(FStatus, FVMImportMember->MemberStatusValues(), VM::DefaultStatus);
    fill(FGender, FVMImportMember->GenderValues(), VM::DefaultGender);
    fill(FPayMech, FVMImportMember->PayMechValues(), VM::DefaultPayMech);
}

void TFrameImportMember::AttachGrids() {
    FPreview->setEnabled(FVMImportMember->MemberForImportList().Count() > 0);
    FExcluded->RowsChanged();
}

// ------------------------------------------------------------------ steps 3-5

void TFrameImportMember::NextOption() {
    switch (Step()) {
    case stFile: LoadFile(); break;
    case stMapping: LoadData(); break;
    case stPreview:
        if (FVMImportMember->IsImporting() || FVMImportMember->Tasks().IsRunning(QStringLiteral("rows"))) return;
        if (const QString error = FVMImportMember->CheckRowsForImport(); !error.isEmpty()) {
            ShowBaseErrorMessage(error);
            return;
        }
        FSendError->clear();
        GoTo(stSend);
        break;
    default: break;
    }
}

void TFrameImportMember::BackOption() {
    if (FVMImportMember->IsImporting() || Step() == stFile || Step() == stResults) return;
    if (Step() == stPreview) {
        FVMImportMember->Progress().Cancel = true;
        FVMImportMember->Tasks().Cancel(QStringLiteral("rows"));
        SetWorking(false, false);
    }
    GoTo(Step() - 1);
}

void TFrameImportMember::SaveOption() {
    if (Step() != stSend || FVMImportMember->IsImporting()) return;
    RunImport();
}

void TFrameImportMember::RunImport() {
    FSendError->clear();
    TViewModelImportMember::TImportArgs args;
    args.SizeCustomCod = FSizeCode->value();
    args.SizeIdent = FSizeIdent->value();
    args.CreateDate = TDateTime::FromDate(FCreateDate->date());
    args.CancellationDate = TDateTime::FromDate(FCancelDate->date());
    args.ClubId = FIgnoreClub->isChecked() ? VM::IgnoreClubId : FVMImportMember->GetFilterClubId();
    args.MemberStatusActive = FStatus->currentText();
    args.GenderMale = FGender->currentText();
    args.PayMechDD = FPayMech->currentText();
    if (const QString check = FVMImportMember->CheckImportArgs(args); !check.isEmpty()) {
        FSendError->setText(check.toHtmlEscaped());
        return;
    }
    SetWorking(true, true);
    FVMImportMember->ImportMember(
        args,
        [this](bool aOk, const QString& aText) {
            SetWorking(false, false);
            AttachGrids();
            if (!aOk) {
                ShowBaseErrorMessage(aText);
                return;
            }
            FResult->setText(aText);
            GoTo(stResults);
            if (FAfterImportSuccess) FAfterImportSuccess();
        },
        [this] {
            SetWorking(false, false);
            FSendError->setText(QStringLiteral("Importação cancelada: nada foi enviado."));
        });
}

void TFrameImportMember::SetWorking(bool aWorking, bool aCancellable) { SetWorkState(aWorking, aCancellable, true); }

void TFrameImportMember::ShowProgress() {
    const TImportProgress& p = FVMImportMember->Progress();
    // Once the rows are sent the window stays until the server answers.
    if (FWork->Show(p.Stage, p.Done, p.Total, QStringLiteral("A verificar os registos: %1 de %2"))) FClose->setEnabled(false);
}

bool TFrameImportMember::IsImporting() const { return FVMImportMember && FVMImportMember->IsImporting(); }

// ------------------------------------------------------------------ rejected rows

void TFrameImportMember::ShowErrors() { FExcluded->ShowOver(24); }
void TFrameImportMember::HideErrors() { FExcluded->hide(); }
bool TFrameImportMember::ErrorsShown() const { return !FExcluded->isHidden(); }
void TFrameImportMember::ExportErrors() { FExcluded->ExportRows(); }
TDataGrid* TFrameImportMember::grdErrors() const { return FExcluded->Grid(); }
QPushButton* TFrameImportMember::btnExport() const { return FExcluded->ExportButton(); }

// ------------------------------------------------------------------ the club

void TFrameImportMember::SearchObject(TSearchedObject& aObject) {
    if (const auto* club = dynamic_cast<const TClub*>(aObject.Object)) {
        FVMImportMember->SetClub(club);
        FClub->EndSearch();
    }
}

void TFrameImportMember::CancelSearchObject() { FClub->EndSearch(); }

QLabel* TFrameImportMember::lblProgress() const { return FWork->Text; }
QPushButton* TFrameImportMember::btnCancelWork() const { return FWork->Cancel; }
