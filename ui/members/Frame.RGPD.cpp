#include "Frame.RGPD.h"

#include "Frame.HeaderEntity.h"
#include "Frame.ReportPreview.h"
#include "Grid.Export.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Module.Loader.h"
#include "Sys.VarPhoto.Control.h"
#include "ViewModel.Member.CRUD.h"
#include "ViewModel.RGPD.h"

#include "DB.Schema.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

constexpr int kMaxText = 255;

QLabel* RgpdTitle(const QString& aText, QWidget* aParent, int aPixels = 15) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    f.setPixelSize(aPixels);
    f.setBold(true);
    l->setFont(f);
    return l;
}

QPushButton* RgpdButton(const QString& aText, const char* aName, QWidget* aParent) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(QLatin1String(aName));
    b->setMinimumWidth(130);
    return b;
}

// A memo that keeps to the column's length.
void LimitText(QPlainTextEdit* aEdit) {
    QObject::connect(aEdit, &QPlainTextEdit::textChanged, aEdit, [aEdit] {
        const QString text = aEdit->toPlainText();
        if (text.size() <= kMaxText) return;
        aEdit->setPlainText(text.left(kMaxText));
        QTextCursor c = aEdit->textCursor();
        c.movePosition(QTextCursor::End);
        aEdit->setTextCursor(c);
    });
}

TPhoto* RgpdPhotoOf(TEntity* aEntity) {
    if (auto* m = dynamic_cast<TMember*>(aEntity)) return m->PhotoIdTN() ? m->PhotoIdTN() : m->PhotoId();
    if (auto* t = dynamic_cast<TTrainer*>(aEntity)) return t->PhotoId();
    if (auto* n = dynamic_cast<TNutrio*>(aEntity)) return n->PhotoId();
    if (auto* g = dynamic_cast<TManager*>(aEntity)) return g->PhotoId();
    return nullptr;
}

TEntityTypeEnum HeaderKindOf(TRGPDKind aKind) {
    switch (aKind) {
    case TRGPDKind::Trainer: return TEntityTypeEnum::Trainer;
    case TRGPDKind::Nutrio: return TEntityTypeEnum::Nutrio;
    case TRGPDKind::Manager: return TEntityTypeEnum::Manager;
    default: return TEntityTypeEnum::Member;
    }
}

// The ids of every photo of the person (their cached copies go after an anonymisation).
QList<qint64> PhotoIds(const TEntity* aEntity) {
    QList<qint64> ids;
    auto add = [&ids](const TPhoto* aPhoto) {
        if (aPhoto && aPhoto->Id() > 0 && !ids.contains(aPhoto->Id())) ids << aPhoto->Id();
    };
    if (!aEntity) return ids;
    add(aEntity->EntityPhotoId());
    add(aEntity->EntityPhotoIdTN());
    if (auto* m = dynamic_cast<const TMember*>(aEntity)) {
        add(m->PhotoId());
        add(m->PhotoIdTN());
    } else if (auto* t = dynamic_cast<const TTrainer*>(aEntity)) {
        add(t->PhotoId());
    } else if (auto* n = dynamic_cast<const TNutrio*>(aEntity)) {
        add(n->PhotoId());
    } else if (auto* g = dynamic_cast<const TManager*>(aEntity)) {
        add(g->PhotoId());
    }
    return ids;
}

}  // namespace

TFrameRGPD::TFrameRGPD(QWidget* aParent, TEntity* aEntity, const QString& aEntityClass, iDestroyFrame* aDestroyFrame)
    : TfrFrame(aParent),
      FViewModel(new TViewModelRGPD(this)),
      FKind(TViewModelRGPD::KindOf(aEntityClass) == TRGPDKind::None ? TRGPDKind::Member : TViewModelRGPD::KindOf(aEntityClass)),
      FDestroyFrame(aDestroyFrame) {
    WatchTasks(&FViewModel->Tasks());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    FBackground = new QWidget(this);
    outer->addWidget(FBackground);
    auto* rows = new QVBoxLayout(FBackground);
    rows->setContentsMargins(16, 12, 16, 12);

    // The person, and the search for another person of the same kind.
    FHeader = new TFrameHeaderEntity(FBackground, QString(), {}, true, THeaderDetailType::RGPD, false, false, this,
                                     QStringLiteral("TCustomView"));
    FHeader->FSearchEntity = this;
    FHeader->ConfigureSearchForRGPD(HeaderKindOf(FKind));
    rows->addWidget(FHeader);

    FTabs = new QTabWidget(FBackground);
    FTabs->setObjectName(QStringLiteral("tcRGPD"));
    rows->addWidget(FTabs, 1);

    // "Dados Pessoais"
    auto* data = new QWidget(FTabs);
    auto* d = new QVBoxLayout(data);
    d->addWidget(RgpdTitle(QStringLiteral("Motivo da consulta"), data));
    auto* purposeRow = new QHBoxLayout;
    FPurpose = new QPlainTextEdit(data);
    FPurpose->setObjectName(QStringLiteral("mmPurpose"));
    FPurpose->setFixedHeight(60);
    LimitText(FPurpose);
    purposeRow->addWidget(FPurpose, 1);
    FSearch = RgpdButton(QStringLiteral("CONSULTAR DADOS"), "btnSearchData", data);
    purposeRow->addWidget(FSearch, 0, Qt::AlignBottom);
    d->addLayout(purposeRow);
    auto* resultRow = new QHBoxLayout;
    resultRow->addWidget(RgpdTitle(QStringLiteral("RESULTADO DA PESQUISA"), data), 1);
    FAnonymize = RgpdButton(QStringLiteral("ANONIMIZAR"), "btnAnonymize", data);
    FPrint = RgpdButton(QStringLiteral("IMPRIMIR"), "btnPrint", data);
    FExport = RgpdButton(QStringLiteral("EXPORTAR"), "btnExport", data);
    resultRow->addWidget(FAnonymize);
    resultRow->addWidget(FPrint);
    resultRow->addWidget(FExport);
    d->addLayout(resultRow);
    FGrid = new TDataGrid(data);
    FGrid->setObjectName(QStringLiteral("grdData"));
    FGrid->SetGridModel(FViewModel->Data());
    FGrid->SetStretchField(QStringLiteral("PurposeOfUse"));
    d->addWidget(FGrid, 1);
    FTabs->addTab(data, QStringLiteral("Dados Pessoais"));

    // "Historico"
    auto* log = new QWidget(FTabs);
    auto* l = new QVBoxLayout(log);
    auto* logRow = new QHBoxLayout;
    logRow->addWidget(RgpdTitle(QStringLiteral("HISTÓRICO DE ALTERAÇÕES"), log), 1);
    FExportLog = RgpdButton(QStringLiteral("EXPORTAR"), "btnExportLog", log);
    logRow->addWidget(FExportLog);
    l->addLayout(logRow);
    FLogGrid = new TDataGrid(log);
    FLogGrid->setObjectName(QStringLiteral("grdLog"));
    FLogGrid->SetGridModel(FViewModel->Log());
    FLogGrid->SetStretchField(QStringLiteral("UserReason"));
    l->addWidget(FLogGrid, 1);
    FTabs->addTab(log, QStringLiteral("Historico"));
    for (TDataGrid* g : {FGrid, FLogGrid}) {
        g->ApplyFieldSizes();
        ConfigGrid(g);
    }

    // The anonymisation popup.
    FAnonymizePopup = new QFrame(this);
    FAnonymizePopup->setObjectName(QStringLiteral("gplAnonymize"));
    FAnonymizePopup->setFrameShape(QFrame::StyledPanel);
    FAnonymizePopup->setAutoFillBackground(true);
    auto* a = new QVBoxLayout(FAnonymizePopup);
    a->addWidget(RgpdTitle(QStringLiteral("ANONIMIZAR DADOS"), FAnonymizePopup, 17));
    auto* warning = new QLabel(QStringLiteral("Atenção! Esta operação é irreversível. Ao anonimizar os dados perderá todos os "
                                              "dados pessoais referentes ao cliente selecionado."),
                               FAnonymizePopup);
    warning->setWordWrap(true);
    a->addWidget(warning);
    a->addWidget(RgpdTitle(QStringLiteral("Motivo da anonimização"), FAnonymizePopup));
    FReason = new QPlainTextEdit(FAnonymizePopup);
    FReason->setObjectName(QStringLiteral("mmAnonymizeReason"));
    FReason->setFixedHeight(70);
    LimitText(FReason);
    a->addWidget(FReason);
    FContinue = new QCheckBox(QStringLiteral("Continuar com o processo de anonimização"), FAnonymizePopup);
    FContinue->setObjectName(QStringLiteral("chkContinue"));
    a->addWidget(FContinue);
    auto* aButtons = new QHBoxLayout;
    auto* cancelAnon = RgpdButton(QStringLiteral("CANCELAR"), "btnCancelAnonymize", FAnonymizePopup);
    FConfirmAnonymize = RgpdButton(QStringLiteral("CONFIRMAR"), "btnConfirmAnonymize", FAnonymizePopup);
    aButtons->addStretch(1);
    aButtons->addWidget(cancelAnon);
    aButtons->addWidget(FConfirmAnonymize);
    a->addLayout(aButtons);
    FAnonymizePopup->hide();

    // The print popup.
    FPrintPopup = new QFrame(this);
    FPrintPopup->setObjectName(QStringLiteral("gplPrint"));
    FPrintPopup->setFrameShape(QFrame::StyledPanel);
    FPrintPopup->setAutoFillBackground(true);
    auto* p = new QVBoxLayout(FPrintPopup);
    p->addWidget(RgpdTitle(QStringLiteral("IMPRESSÃO"), FPrintPopup, 17));
    FPreviewOption = new QCheckBox(QStringLiteral("Pré-visualizar"), FPrintPopup);
    FPreviewOption->setChecked(true);
    FPrinterOption = new QCheckBox(QStringLiteral("Selecionar impressora"), FPrintPopup);
    FA5Option = new QCheckBox(QStringLiteral("Impressão em formato A5"), FPrintPopup);
    for (QCheckBox* c : {FPreviewOption, FPrinterOption, FA5Option}) p->addWidget(c);
    auto* pButtons = new QHBoxLayout;
    auto* cancelPrint = RgpdButton(QStringLiteral("CANCELAR"), "btnCancelPrint", FPrintPopup);
    FConfirmPrint = RgpdButton(QStringLiteral("CONFIRMAR"), "btnConfirmPrint", FPrintPopup);
    pButtons->addStretch(1);
    pButtons->addWidget(cancelPrint);
    pButtons->addWidget(FConfirmPrint);
    p->addLayout(pButtons);
    FPrintPopup->hide();

    FPreviewLayer = new QWidget(this);
    FPreviewLayer->setObjectName(QStringLiteral("gplPrintPreview"));
    new QVBoxLayout(FPreviewLayer);
    FPreviewLayer->layout()->setContentsMargins(0, 0, 0, 0);
    FPreviewLayer->hide();

    connect(FSearch, &QPushButton::clicked, this, &TFrameRGPD::SearchData);
    connect(FAnonymize, &QPushButton::clicked, this, &TFrameRGPD::OpenAnonymize);
    connect(FPrint, &QPushButton::clicked, this, &TFrameRGPD::OpenPrint);
    connect(FExport, &QPushButton::clicked, this, &TFrameRGPD::ExportData);
    connect(FExportLog, &QPushButton::clicked, this, &TFrameRGPD::ExportLog);
    connect(cancelAnon, &QPushButton::clicked, this, &TFrameRGPD::CancelAnonymize);
    connect(FConfirmAnonymize, &QPushButton::clicked, this, &TFrameRGPD::ConfirmAnonymize);
    connect(cancelPrint, &QPushButton::clicked, this, [this] { ShowPopup(FPrintPopup, false); });
    connect(FConfirmPrint, &QPushButton::clicked, this, &TFrameRGPD::ConfirmPrint);

    if (aEntity && TViewModelRGPD::KindOf(aEntity) != TRGPDKind::None && aEntity->Id() != 0) FViewModel->SetEntity(aEntity);
    FLoading = false;
    RefreshFrame();
}

TFrameRGPD::~TFrameRGPD() = default;

void TFrameRGPD::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    PlacePopups();
}

void TFrameRGPD::PlacePopups() {
    for (QWidget* popup : {static_cast<QWidget*>(FAnonymizePopup), static_cast<QWidget*>(FPrintPopup)}) {
        const int w = qMin(width() - 20, 520);
        const int h = popup->sizeHint().height();
        popup->setGeometry((width() - w) / 2, qMax(10, (height() - h) / 2), w, h);
    }
    FPreviewLayer->setGeometry(rect());
}

void TFrameRGPD::ShowPopup(QWidget* aPopup, bool aShow) {
    PlacePopups();
    aPopup->setVisible(aShow);
    if (aShow) aPopup->raise();
    else aPopup->lower();
}

// ---------------------------------------------------------------- person

void TFrameRGPD::ShowHeader() {
    TEntity* e = FViewModel->Entity();
    if (!e) {
        FHeader->RefreshFrame(nullptr, false, nullptr);
        FHeader->lblName->setText(QStringLiteral("Escolha uma pessoa"));
        return;
    }
    FHeader->RefreshFrame(e, false, RgpdPhotoOf(e));
}

QLabel* TFrameRGPD::lblName() const { return FHeader->lblName; }

QLabel* TFrameRGPD::lblCode() const { return FHeader->lblCustomCod; }

void TFrameRGPD::SetResultButtons(bool aData, bool aLog) {
    FAnonymize->setEnabled(aData);
    FPrint->setEnabled(aData);
    FExport->setEnabled(aData);
    FGrid->setEnabled(aData);
    FExportLog->setEnabled(aLog);
    FLogGrid->setEnabled(aLog);
}

void TFrameRGPD::RefreshFrame() {
    FViewModel->ClearData();
    FTabs->setEnabled(false);
    FPurpose->clear();
    SetResultButtons(false, false);
    ShowHeader();
    if (FViewModel->Entity()) FTabs->setEnabled(true);
}

void TFrameRGPD::SearchEntity(TDBObject* aEntity) {
    if (!aEntity) {
        FViewModel->SetEntity(nullptr);
        RefreshFrame();
        return;
    }
    auto* e = dynamic_cast<TEntity*>(aEntity);
    if (!e || TViewModelRGPD::KindOf(aEntity) != FKind) return;
    FViewModel->SetEntity(e);
    RefreshFrame();
}

// ---------------------------------------------------------------- consulting

void TFrameRGPD::SearchData() {
    const QString purpose = FPurpose->toPlainText().trimmed();
    if (purpose.isEmpty()) return ShowBaseInfoMessage(TViewModelRGPD::NoPurpose);
    LoadData(FPurpose->toPlainText());
}

void TFrameRGPD::LoadData(const QString& aPurpose, std::function<void()> aAfter) {
    if (FLoading || !FViewModel->Entity()) return;
    FSearch->setEnabled(false);
    SetResultButtons(false, false);
    FViewModel->LoadData(qint32(FViewModel->Entity()->Id()), aPurpose, FKind, [this, aAfter](bool aOk, const QString& aError) {
        FSearch->setEnabled(true);
        SetResultButtons(!FViewModel->GDPRExportList().isEmpty(), !FViewModel->GDPRLogList().isEmpty());
        if (FGrid->HasDataRows()) FGrid->SelectFirstRow();
        if (!aOk) ShowBaseErrorMessage(aError);
        else if (aAfter) aAfter();
    });
}

// ---------------------------------------------------------------- print and export

void TFrameRGPD::OpenPrint() {
    if (FViewModel->GDPRExportList().isEmpty()) return;
    ShowPopup(FPrintPopup, !FPrintPopup->isVisible());
}

void TFrameRGPD::ConfirmPrint() {
    FConfirmPrint->setEnabled(false);
    const bool a5 = FA5Option->isChecked();
    if (FPreviewOption->isChecked()) {
        if (!FPrintFolder) FPrintFolder = std::make_shared<QTemporaryDir>();
        const QString path = FPrintFolder->isValid() ? FPrintFolder->filePath(QStringLiteral("RGPD_%1.pdf").arg(qint64(FViewModel->Entity() ? FViewModel->Entity()->Id() : 0))) : QString();
        QFile::remove(path);
        QFile file(path);
        const bool written = !path.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner) &&
                             FViewModel->WriteReportPdf(&file, a5);
        file.close();
        if (!written) {
            ShowBaseErrorMessage(TViewModelMemberCRUD::PrintError);
        } else {
            if (!FPreview) {
                FPreview = new TFrameReportPreview(FPreviewLayer);
                FPreview->setObjectName(QStringLiteral("frmReportPreview"));
                FPreviewLayer->layout()->addWidget(FPreview);
                FPreview->SetOnClose([this] { ShowPopup(FPreviewLayer, false); });
            }
            FPreview->RefreshFrame(std::make_shared<TPrintedFile>(path), QStringLiteral("RGPD"));
            ShowPopup(FPreviewLayer, true);
        }
    } else {
        // Qt's printer and its dialog are the print module's, loaded on first use.
        QString error;
        if (const TPrintModule* print = TModuleLoader::Api<TPrintModule>(&error))
            print->PrintHtml(this, FViewModel->ReportHtml(), a5, FPrinterOption->isChecked());
        else
            ShowBaseErrorMessage(error);
    }
    FConfirmPrint->setEnabled(true);
    ShowPopup(FPrintPopup, false);
}

void TFrameRGPD::ExportData() {
    if (FViewModel->GDPRExportList().isEmpty()) return;
    FViewModel->Data()->FetchAll();
    TGridExport::ExportDataGrid(*this, *FGrid, QStringLiteral("Dados RGPD"), 0, 0);
}

void TFrameRGPD::ExportLog() {
    if (FViewModel->GDPRLogList().isEmpty()) return;
    FViewModel->Log()->FetchAll();
    TGridExport::ExportDataGrid(*this, *FLogGrid, QStringLiteral("RGPD: Histórico"), 0, 0);
}

// ---------------------------------------------------------------- anonymising

void TFrameRGPD::OpenAnonymize() {
    if (FViewModel->GDPRExportList().isEmpty()) return;
    if (FAnonymizePopup->isVisible()) return ShowPopup(FAnonymizePopup, false);
    FReason->setPlainText(FPurpose->toPlainText());
    FContinue->setChecked(false);
    ShowPopup(FAnonymizePopup, true);
}

void TFrameRGPD::CancelAnonymize() {
    if (FViewModel->IsAnonymizing()) return;
    StopCursor();
    ShowPopup(FAnonymizePopup, false);
}

void TFrameRGPD::ConfirmAnonymize() {
    if (FViewModel->IsAnonymizing() || !FViewModel->Entity()) return;
    const QString reason = FReason->toPlainText().trimmed();
    if (reason.isEmpty()) return ShowBaseInfoMessage(TViewModelRGPD::NoReason);
    if (!FContinue->isChecked()) return ShowBaseInfoMessage(TViewModelRGPD::NoTick);
    FConfirmAnonymize->setEnabled(false);
    FBackground->setEnabled(false);
    const QList<qint64> photos = PhotoIds(FViewModel->Entity());
    FViewModel->AnonymizeData(qint32(FViewModel->Entity()->Id()), FReason->toPlainText(), FKind,
                              [this, photos](bool aOk, const QString& aMessage) {
                                  FConfirmAnonymize->setEnabled(true);
                                  FBackground->setEnabled(true);
                                  ShowPopup(FAnonymizePopup, false);
                                  if (!aOk) return ShowBaseInfoMessage(aMessage.trimmed().isEmpty() ? TViewModelRGPD::SaveError : aMessage);
                                  ShowHeader();
                                  // Pictures of the person kept on this machine go too.
                                  TSysVarPhotoControl::GetInstance().RemovePhotos(photos);
                                  LoadData(FPurpose->toPlainText(), [this] { ShowBaseInfoMessage(TViewModelRGPD::Anonymized); });
                              });
}

// ---------------------------------------------------------------- closing

bool TFrameRGPD::IsLoadingData() const { return FViewModel->IsAnonymizing() || TfrFrame::IsLoadingData(); }

void TFrameRGPD::DestroyFrame(QWidget*) {
    if (FViewModel->IsAnonymizing()) return;
    FViewModel->CancelLoad();
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(this);
}
