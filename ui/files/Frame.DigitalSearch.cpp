#include "Frame.DigitalSearch.h"

#include "DB.Schema.h"
#include "Frame.ArchiveDownload.h"
#include "Frame.MyDialog.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.DigitalArchive.Search.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

QString SaveArchiveDialog(QWidget* aParent, const QString& aSuggested) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QFileDialog dialog(aParent, QStringLiteral("Guardar arquivo digital"), QDir(folder).filePath(aSuggested),
                       QStringLiteral("Arquivo ZIP (*.zip)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("zip"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

}  // namespace

TFrameDigitalArchiveSearch::TFrameDigitalArchiveSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame)
    : TfrFrame(aOwner), FVMDigitalArchiveSearch(new TViewModelDigitalArchiveSearch(this)), FSaveDialog(&SaveArchiveDialog),
      FDownload(new TFrameArchiveDownload(this)) {
    Q_UNUSED(aDestroyFrame);  // the tab closes itself
    setObjectName(QStringLiteral("TFrameDigitalArchiveSearch"));
    WatchTasks(&FVMDigitalArchiveSearch->Tasks());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 12, 16, 16);
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = lblTitle->font();
    bold.setBold(true);
    bold.setPointSize(14);
    lblTitle->setFont(bold);
    root->addWidget(lblTitle);
    grdData = new TDataGrid(this);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetGridModel(FVMDigitalArchiveSearch->Model());
    grdData->SetStretchField(QStringLiteral("EndDate"));
    // Regular type but for the fourth column (the action's link), bold; the
    // selected row bold and larger, as every grid draws it.
    const TGridModel* model = FVMDigitalArchiveSearch->Model();
    grdData->SetRowStyle([model](int, int aField, TGridCellStyle& aStyle) {
        aStyle.Bold = model->ColumnOfField(aField) == 3;
        aStyle.PixelSize = 12;
    });
    connect(grdData, &TDataGrid::LinkClicked, this, [this](int aSourceRow, const QString& aField, const QString&) {
        if (aField == TViewModelDigitalArchiveSearch::ActionField) ActionClick(aSourceRow);
    });
    root->addWidget(grdData, 1);
    ConfigGrid(grdData);
    lblTitle->setText(TSysVarSettingsVantor::GetInstance().CompanyName());
    connect(FDownload, &TFrameArchiveDownload::CancelRequested, FVMDigitalArchiveSearch, &TViewModelDigitalArchiveSearch::CancelDownload);
    Load();
}

TFrameDigitalArchiveSearch::~TFrameDigitalArchiveSearch() = default;

void TFrameDigitalArchiveSearch::Load() {
    grdData->setEnabled(false);
    StartCursor();
    FVMDigitalArchiveSearch->GetAllArchivesByCompany(
        qint32(TSysVarSettingsVantor::GetInstance().CompanyId()),
        [this] {
            StopCursor();
            grdData->setEnabled(grdData->HasDataRows());
        },
        [this](const QString& aText) {
            StopCursor();
            grdData->setEnabled(false);
            ShowBaseErrorMessage(aText);
        });
}

void TFrameDigitalArchiveSearch::ActionClick(int aRow) {
    // A confirmation without a fresh click asks about nothing.
    FQuestionSaftId = 0;
    const TSaft* saft = FVMDigitalArchiveSearch->Row(aRow);
    if (!saft || !grdData->HasDataRows()) return;
    grdData->SelectSourceRow(aRow);
    using TClick = TViewModelDigitalArchiveSearch::TClick;
    const QString link = saft->ArchiveLink().ValueOrDefault();
    switch (TViewModelDigitalArchiveSearch::ClickOf(saft->ArchiveStateId(), link, IsQuestionOpen())) {
    case TClick::Nothing: break;
    case TClick::Download: Download(*saft); break;
    case TClick::ShowLink:
        FDownload->Open(TViewModelDigitalArchiveSearch::PeriodText(*saft), link.trimmed(), TFrameArchiveDownload::TState::LinkOnly,
                        TViewModelDigitalArchiveSearch::LinkOnlyText);
        break;
    case TClick::CloseQuestion: CloseQuestion(); break;
    case TClick::AskExtraction:
        FQuestionSaftId = saft->Id();
        ShowQuestion(TMyDialogType::mdtYesNoConfirm, TViewModelDigitalArchiveSearch::QuestionTitle, TViewModelDigitalArchiveSearch::QuestionText,
                     QStringLiteral("Sim, extrair"), QStringLiteral("Não, voltar ao formulário"), [this] { ConfirmExtraction(); },
                     [this] { FQuestionSaftId = 0; }, 160);
        break;
    }
}

void TFrameDigitalArchiveSearch::ConfirmExtraction() {
    const qint64 id = FQuestionSaftId;
    FQuestionSaftId = 0;
    if (id == 0) return;
    StartCursor();
    grdData->hide();
    FVMDigitalArchiveSearch->ExtratArchive(
        id,
        [this](bool aSuccess, const QString& aMessage) {
            if (!aSuccess) {
                StopCursor();
                grdData->show();
                if (aMessage.trimmed().isEmpty()) ShowBaseErrorMessage(TViewModelDigitalArchiveSearch::SaveErrorText);
                else ShowBaseInfoMessage(aMessage);
                return;
            }
            // The list again, then the server's message.
            FVMDigitalArchiveSearch->GetAllArchivesByCompany(
                qint32(TSysVarSettingsVantor::GetInstance().CompanyId()),
                [this, aMessage] {
                    StopCursor();
                    grdData->show();
                    grdData->setEnabled(grdData->HasDataRows());
                    if (!aMessage.isEmpty()) ShowBaseInfoMessage(aMessage);
                },
                [this](const QString& aText) {
                    StopCursor();
                    grdData->show();
                    ShowBaseErrorMessage(aText);
                });
        },
        [this](const QString& aText) {
            StopCursor();
            grdData->show();
            ShowBaseInfoMessage(aText);
        });
}

void TFrameDigitalArchiveSearch::Download(const TSaft& aSaft) {
    if (FVMDigitalArchiveSearch->IsDownloading()) {
        FDownload->pppDownload->Open();
        return;
    }
    const QString link = aSaft.ArchiveLink().ValueOrDefault().trimmed();
    const QString file = FSaveDialog ? FSaveDialog(this, TViewModelDigitalArchiveSearch::ArchiveFileName(aSaft)) : QString();
    if (file.isEmpty()) return;
    FDownload->Open(TViewModelDigitalArchiveSearch::PeriodText(aSaft), link, TFrameArchiveDownload::TState::Saving,
                    TViewModelDigitalArchiveSearch::ProgressText(0, -1));
    FVMDigitalArchiveSearch->DownloadArchive(
        TViewModelDigitalArchiveSearch::SourceOf(link, TViewModelDigitalArchiveSearch::ReportServerUrl()), file,
        [this](qint64 aReceived, qint64 aTotal) {
            FDownload->SetProgress(TViewModelDigitalArchiveSearch::ProgressPercent(aReceived, aTotal),
                                   TViewModelDigitalArchiveSearch::ProgressText(aReceived, aTotal));
        },
        [this](bool aSaved, const QString& aText) { FDownload->Finish(aSaved, aText); });
}
