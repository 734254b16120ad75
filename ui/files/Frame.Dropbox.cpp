#include "Frame.Dropbox.h"

#include "Frame.MyDialog.h"
#include "Grid.View.h"
#include "Ui.Style.h"
#include "ViewModel.Dropbox.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace {

QImage DropboxLinkPicture(const char* aIcon, const QColor& aTint) {
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/vantor/icons/%1.svg").arg(QLatin1String(aIcon)));
    if (!renderer.isValid()) return image;
    QPainter p(&image);
    renderer.render(&p);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), aTint);
    return image;
}

void InstallDropboxPictures() {
    static const bool installed = [] {
        TDataGrid::SetPicture(QStringLiteral("import"), DropboxLinkPicture("import", QColor(0x26, 0x6B, 0xA6)));
        TDataGrid::SetPicture(QStringLiteral("delete"), DropboxLinkPicture("trash", QColor(0xC7, 0x00, 0x39)));
        TDataGrid::SetPicture(QStringLiteral("desabledDownload"), DropboxLinkPicture("import", QColor(0xC8, 0xCC, 0xD0)));
        TDataGrid::SetPicture(QStringLiteral("desabledDelete"), DropboxLinkPicture("trash", QColor(0xC8, 0xCC, 0xD0)));
        return true;
    }();
    (void)installed;
}

}  // namespace

TFrameDropbox::TFrameDropbox(QWidget* aOwner, const QString& aDropBoxFolder)
    : TfrFrame(aOwner), FDropBoxFolder(aDropBoxFolder), FVMDropbox(new TViewModelDropbox(aDropBoxFolder, this)) {
    setObjectName(QStringLiteral("frmDropbox"));
    InstallDropboxPictures();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    FBackground = new QWidget(this);
    FBackground->setObjectName(QStringLiteral("rcBackground"));
    outer->addWidget(FBackground);
    auto* box = new QVBoxLayout(FBackground);
    box->setContentsMargins(16, 12, 16, 12);
    box->setSpacing(8);
    auto* top = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Lista de ficheiros"), FBackground);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont f = title->font();
    f.setPixelSize(16);
    f.setBold(true);
    title->setFont(f);
    top->addWidget(title, 1);
    FAdd = new QPushButton(QStringLiteral("Adicionar"), FBackground);
    FAdd->setObjectName(QStringLiteral("btnAdd"));
    top->addWidget(FAdd);
    box->addLayout(top);
    FGrid = new TDataGrid(FBackground);
    FGrid->setObjectName(QStringLiteral("grdData"));
    FGrid->SetGridModel(FVMDropbox->Rows());
    FGrid->SetStretchField(QStringLiteral("FileName"));
    box->addWidget(FGrid, 1);
    FNotice = new QLabel(Notice, FBackground);
    FNotice->setObjectName(QStringLiteral("lblNotice"));
    FNotice->setWordWrap(true);
    TAppStyle::SetTextColor(FNotice, QColor(0xC7, 0x00, 0x39));
    box->addWidget(FNotice);
    ConfigGrid(FGrid);

    FOpenPicker = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Adicionar ficheiro"),
                                            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    };
    FSavePicker = [this](const QString& aProposed) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QFileDialog::getSaveFileName(this, QStringLiteral("Guardar Ficheiro"), folder + u'/' + aProposed,
                                            QStringLiteral("Todos os Ficheiros (*.*)"));
    };
    connect(FAdd, &QPushButton::clicked, this, &TFrameDropbox::AddClick);
    connect(FGrid, &TDataGrid::LinkClicked, this,
            [this](int aRow, const QString&, const QString& aHref) { LinkClicked(aRow, aHref); });
    FBackground->setEnabled(false);
}

TFrameDropbox::~TFrameDropbox() = default;

void TFrameDropbox::RefreshFrame(const QString& aEntityId, const QString& aCustomCod) {
    FEntityId = aEntityId;
    FCustomCod = aCustomCod;
    LoadData();
}

void TFrameDropbox::Busy(bool aBusy) {
    if (aBusy) StartCursor();
    else StopCursor();
    FBackground->setEnabled(!aBusy);
}

void TFrameDropbox::ShowOutcome(const QString& aMessage, bool aNoConfig) {
    if (!aMessage.trimmed().isEmpty()) ShowBaseInfoMessage(aMessage);
    if (aNoConfig) ShowBaseHelpMessage(TViewModelDropbox::HelpText);
}

// An upload or a delete ended: its text, then the list again when it worked.
void TFrameDropbox::ChangeDone(const TViewModelDropbox::TOutcome& aOutcome) {
    Busy(false);
    if (!aOutcome.Failure.isEmpty()) {
        ShowBaseInfoMessage(aOutcome.Failure);
        emit OperationDone();
        return;
    }
    ShowOutcome(aOutcome.Message, aOutcome.NoConfig);
    if (aOutcome.Ok) {
        LoadData();
        return;
    }
    emit OperationDone();
}

void TFrameDropbox::LoadData() {
    Busy(true);
    QPointer<TFrameDropbox> self(this);
    FVMDropbox->GetAllFiles(FEntityId, [self](const TViewModelDropbox::TOutcome& o) {
        if (!self) return;
        self->StopCursor();
        if (!o.Failure.isEmpty()) {
            self->ShowBaseErrorMessage(o.Failure);
            self->FBackground->setEnabled(false);
        } else {
            self->ShowOutcome(o.Message, o.NoConfig);
            self->FBackground->setEnabled(!o.MissingToken);
            if (self->FVMDropbox->FileCount() > 0) self->FGrid->SelectFirstRow();
        }
        self->FGrid->setEnabled(self->FVMDropbox->FileCount() > 0);
        UpdateEffects(self);
        emit self->OperationDone();
    });
}

void TFrameDropbox::AddClick() {
    const QString file = FOpenPicker ? FOpenPicker() : QString();
    if (file.isEmpty()) {
        UpdateEffects(this);
        return;
    }
    Busy(true);
    QPointer<TFrameDropbox> self(this);
    FVMDropbox->Upload(file, FEntityId, FCustomCod, [self](const TViewModelDropbox::TOutcome& o) {
        if (self) self->ChangeDone(o);
    });
}

void TFrameDropbox::LinkClicked(int aRow, const QString& aHref) {
    if (FVMDropbox->FileCount() == 0) return;
    FGrid->SelectSourceRow(aRow);
    const TViewModelDropbox::TLink link = TViewModelDropbox::ParseLink(aHref);
    switch (link.Action) {
    case TViewModelDropbox::TLinkAction::None: return;
    case TViewModelDropbox::TLinkAction::Denied: ShowBaseInfoMessage(TViewModelDropbox::DeniedText); return;
    case TViewModelDropbox::TLinkAction::Delete: {
        const TDP_File_Info* f = FVMDropbox->File(link.Row);
        if (!f || f->Path().isEmpty()) return;
        FFileNameToDelete = f->Path();
        const int row = link.Row;
        ShowQuestion(TMyDialogType::mdtYesNoDelete, QStringLiteral("Apagar ficheiro?"), QStringLiteral("Quer mesmo apagar o ficheiro?"),
                     QStringLiteral("Sim, apagar ficheiro"), QStringLiteral("Não, voltar ao formulário"),
                     [this, row] { DeleteConfirmed(row); }, {}, 160);
        return;
    }
    case TViewModelDropbox::TLinkAction::Download: break;
    }
    const TDP_File_Info* f = FVMDropbox->File(link.Row);
    if (!f) return;
    const QString proposed = TViewModelDropbox::ProposedName(f->FileName());
    Busy(true);
    QPointer<TFrameDropbox> self(this);
    FVMDropbox->Download(link.Row, [self, proposed](const TViewModelDropbox::TOutcome& o) {
        if (!self) {
            TViewModelDropbox::Discard(o.TempFile);
            return;
        }
        if (!o.Failure.isEmpty()) {
            self->Busy(false);
            self->ShowBaseInfoMessage(o.Failure);
            emit self->OperationDone();
            return;
        }
        if (o.TempFile.isEmpty()) {
            self->Busy(false);
            self->ShowOutcome(o.Message, o.NoConfig);
            emit self->OperationDone();
            return;
        }
        const QString target = self->FSavePicker ? self->FSavePicker(proposed) : QString();
        if (!self) {
            TViewModelDropbox::Discard(o.TempFile);
            return;
        }
        self->Busy(false);
        if (target.isEmpty()) {
            // A cancelled save leaves nothing behind.
            TViewModelDropbox::Discard(o.TempFile);
            emit self->OperationDone();
            return;
        }
        if (!TViewModelDropbox::SaveDownloaded(o.TempFile, target)) {
            self->ShowBaseInfoMessage(TViewModelDropbox::SaveFailedText);
            emit self->OperationDone();
            return;
        }
        self->ShowOutcome(o.Message, o.NoConfig);
        self->LoadData();
    });
}

void TFrameDropbox::DeleteConfirmed(int aRow) {
    Busy(true);
    QPointer<TFrameDropbox> self(this);
    FVMDropbox->Delete(aRow, [self](const TViewModelDropbox::TOutcome& o) {
        if (self) self->ChangeDone(o);
    });
}
