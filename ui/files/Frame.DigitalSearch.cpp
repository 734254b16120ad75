#include "Frame.DigitalSearch.h"

#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.DigitalArchive.Search.h"

#include <QDesktopServices>
#include <QLabel>
#include <QVBoxLayout>

TFrameDigitalArchiveSearch::TFrameDigitalArchiveSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame)
    : TfrFrame(aOwner), FVMDigitalArchiveSearch(new TViewModelDigitalArchiveSearch(this)),
      FUrlOpener([](const QUrl& aUrl) { return QDesktopServices::openUrl(aUrl); }) {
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
    case TClick::OpenLink:
        if (FUrlOpener && !FUrlOpener(TViewModelDigitalArchiveSearch::ArchiveUrl(link)))
            ShowBaseErrorMessage(QStringLiteral("Não foi possível abrir o endereço do arquivo."));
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
