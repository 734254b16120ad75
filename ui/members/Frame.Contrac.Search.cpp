/*
 * Lists the digital contracts of one entity in a grid and opens the document behind a row.
 * RefreshFrame sets the title and starts a load whose callback writes the total and enables the
 * grid. A click on a row's icon leads to OpenDocument, which has FFiles fetch the attachment
 * before anything is shown or written. A PDF then goes to the preview layer over the grid, and any
 * other file goes through the folder picker to SaveTemplateInto. Failures along the way end in the
 * frame's error popup.
 */
#include "Frame.Contrac.Search.h"

#include "Frame.MyDialog.h"
#include "Frame.ReportPreview.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "ViewModel.Contrac.Search.h"
#include "ViewModel.Contrac.SearchV2.h"
#include "ViewModel.Member.CRUD.h"

#include "DB.Schema.h"

#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// Pictures are registered with TDataGrid by name and not with one grid, so the first frame built
// draws them for the later ones too and done turns further calls into no-ops.
void InstallPictures() {
    static bool done = false;
    if (done) return;
    done = true;
    // Draws a filled disc with a white tick or cross on it. The disc spans 1 to 17 of the 18
    // pixels, which leaves one pixel free on each side for the antialiased rim.
    auto mark = [](const QColor& aColor, bool aTick) {
        QImage img(18, 18, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(aColor);
        p.drawEllipse(1, 1, 16, 16);
        p.setPen(QPen(Qt::white, 2));
        if (aTick) p.drawPolyline(QPolygonF({QPointF(5, 9), QPointF(8, 12), QPointF(13, 6)}));
        else {
            p.drawLine(6, 6, 12, 12);
            p.drawLine(12, 6, 6, 12);
        }
        return img;
    };
    TDataGrid::SetPicture(QStringLiteral("BTrue"), mark(QColor(46, 157, 79), true));
    TDataGrid::SetPicture(QStringLiteral("BFalse"), mark(QColor(200, 60, 60), false));
    QImage doc(18, 20, QImage::Format_ARGB32_Premultiplied);
    doc.fill(Qt::transparent);
    QPainter p(&doc);
    p.setPen(QPen(QColor(0, 110, 190), 1.6));
    p.drawRect(3, 1, 12, 17);
    for (int y : {6, 10, 14}) p.drawLine(6, y, 12, y);
    // This painter lives until the function returns, so painting is ended by hand before doc is
    // passed on.
    p.end();
    TDataGrid::SetPicture(QStringLiteral("IconShowDocument"), doc);
}

}  // namespace

// The widgets are built first and the load comes last, because RefreshFrame writes to the title,
// the summary and the grid straight away.
TFrameContracSearch::TFrameContracSearch(QWidget* aParent, const TFrameFilterParams& aParams)
    : TfrFrame(aParent), FViewModel(new TViewModelContracSearch(this)), FFiles(new TViewModelMemberCRUD(this)) {
    InstallPictures();
    WatchTasks(&FViewModel->Tasks());
    WatchTasks(&FFiles->Tasks());
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(16, 12, 16, 12);
    FTitle = new QLabel(this);
    FTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont f = FTitle->font();
    f.setPixelSize(20);
    f.setBold(true);
    FTitle->setFont(f);
    rows->addWidget(FTitle);
    FGrid = new TDataGrid(this);
    FGrid->setObjectName(QStringLiteral("grdData"));
    FGrid->SetGridModel(FViewModel->Rows());
    FGrid->SetStretchField(QStringLiteral("AttachId.Description"));
    rows->addWidget(FGrid, 1);
    FSummary = new QLabel(QStringLiteral("TOTAL DE REGISTOS: 0"), this);
    FSummary->setObjectName(QStringLiteral("lblSummary"));
    rows->addWidget(FSummary);
    FGrid->ApplyFieldSizes();
    ConfigGrid(FGrid);
    // Only the IconCalc column opens a document; links in other columns are ignored.
    connect(FGrid, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString&) {
        if (aField == QLatin1String("IconCalc")) OpenDocument(aRow);
    });

    // The layer is left out of the rows layout so that it can cover the title and the grid. Its
    // geometry therefore has to be set by hand, in resizeEvent and again just before it is shown.
    FPreviewLayer = new QWidget(this);
    FPreviewLayer->setObjectName(QStringLiteral("gplPrintPreview"));
    auto* layer = new QVBoxLayout(FPreviewLayer);
    layer->setContentsMargins(0, 0, 0, 0);
    FPreview = new TFrameReportPreview(FPreviewLayer);
    FPreview->setObjectName(QStringLiteral("frmReportPreviewAttach"));
    layer->addWidget(FPreview);
    FPreview->SetOnClose([this] { FPreviewLayer->hide(); });
    FPreviewLayer->hide();

    // Default picker, which SetFolderPicker can replace. It returns an empty string when the user
    // cancels, and OpenDocument relies on that.
    FFolderPicker = [this] {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Selecione uma pasta"),
                                                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    };
    RefreshFrame(aParams);
}

TFrameContracSearch::~TFrameContracSearch() = default;

void TFrameContracSearch::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    FPreviewLayer->setGeometry(rect());
}

// May be called again for another entity. The total goes back to 0 and the grid stays disabled
// until the load answers, so no row can be clicked meanwhile.
void TFrameContracSearch::RefreshFrame(const TFrameFilterParams& aParams) {
    FParams = aParams;
    FTitle->setText(QStringLiteral("Contratos Digitais: ") + FParams.EntityName);
    FSummary->setText(QStringLiteral("TOTAL DE REGISTOS: 0"));
    FGrid->setEnabled(false);
    FViewModel->GetAllByEntityVantor(FParams.EntityId, [this](bool aOk, const QString& aError) {
        // This part runs after a failed load too, so the grid state and the total follow what the
        // view model holds; three contracts give "TOTAL DE REGISTOS: 3". The error is shown last.
        FGrid->setEnabled(FGrid->HasDataRows());
        if (FGrid->HasDataRows()) FGrid->SelectFirstRow();
        FSummary->setText(QStringLiteral("TOTAL DE REGISTOS: %1").arg(FViewModel->ContracList().size()));
        if (!aOk) ShowBaseErrorMessage(aError);
    });
}

// A row without a contract, without an attachment or with attachment id 0 is ignored silently.
void TFrameContracSearch::OpenDocument(int aRow) {
    const TContrac* k = FViewModel->ContractAt(aRow);
    const TAttach* tpl = k ? k->AttachId() : nullptr;
    if (!tpl || tpl->Id() == 0) return;
    // The kind of file is settled here and captured as a plain bool, so the callback does not
    // depend on the contract row still existing when the fetch ends.
    const bool pdf = TViewModelContracSearchV2::IsPdfName(tpl->FileName());
    FFiles->GetAttach(qint32(tpl->Id()), [this, pdf](bool aOk, const QString& aMessage) {
        if (!aOk) return ShowBaseErrorMessage(aMessage);
        if (pdf) {
            // With a preview callback and an empty folder the file is shown; SaveTemplateInto
            // makes the opposite call, with no callback and a folder. Both need the GetAttach
            // before them to have succeeded.
            FFiles->PrintClubRG(
                [this](std::shared_ptr<TPrintedFile> aFile) {
                    FPreview->RefreshFrame(std::move(aFile));
                    FPreviewLayer->setGeometry(rect());
                    FPreviewLayer->show();
                    FPreviewLayer->raise();
                },
                QString(), false, [this](bool aDone, const QString& aText) {
                    if (!aDone) ShowBaseErrorMessage(aText);
                });
            return;
        }
        const QString folder = FFolderPicker ? FFolderPicker() : QString();
        if (!folder.isEmpty()) SaveTemplateInto(this, FFiles, folder, false);
    });
}

// Static, so that other frames can save through it with their own view model and popups. Both
// pointers are captured raw, so the frame and the view model must outlive the write and the
// question.
void TFrameContracSearch::SaveTemplateInto(TfrFrame* aFrame, TViewModelMemberCRUD* aFiles, const QString& aFolder,
                                           bool aOverwrite) {
    aFiles->PrintClubRG({}, aFolder, aOverwrite, [aFrame, aFiles, aFolder](bool aDone, const QString& aText) {
        if (aDone) return aFrame->ShowBaseInfoMessage(SavedFiles);
        // FileExists is a question and not a failure. A first call with aOverwrite false that
        // meets an existing file asks the user, and a yes calls this method again with true; a no
        // has no callback, so the file stays as it was.
        if (aText == TViewModelMemberCRUD::FileExists) {
            aFrame->ShowQuestion(TMyDialogType::mdtYesNoWarning, QStringLiteral("Substituir ficheiro?"),
                                 QStringLiteral("O ficheiro já existe nessa pasta. Quer substituí-lo?"),
                                 QStringLiteral("Sim, substituir"), QStringLiteral("Não"),
                                 [aFrame, aFiles, aFolder] { SaveTemplateInto(aFrame, aFiles, aFolder, true); });
            return;
        }
        aFrame->ShowBaseErrorMessage(aText);
    });
}
