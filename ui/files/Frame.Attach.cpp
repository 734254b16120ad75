#include "Frame.Attach.h"

#include "Grid.View.h"
#include "Ui.Widgets.h"
#include "ViewModel.Attach.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// A switch: a glyph button whose picture shows its state.
QPushButton* AttachSwitch(QWidget* aParent, const char* aName, const QString& aText) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(QLatin1String(aName));
    b->setCheckable(true);
    b->setFlat(true);
    b->setIconSize(QSize(36, 20));
    b->setStyleSheet(QStringLiteral("QPushButton, QPushButton:checked, QPushButton:hover { text-align: left; border: none; "
                                    "padding: 4px; background: transparent; color: palette(text); }"));
    const auto paint = [b] {
        b->setIcon(QIcon(b->isChecked() ? QStringLiteral(":/vantor/icons/switch-on.svg") : QStringLiteral(":/vantor/icons/switch-off.svg")));
    };
    QObject::connect(b, &QPushButton::toggled, b, paint);
    paint();
    return b;
}

void InstallAttachPictures() {
    static const bool installed = [] {
        QImage dot(14, 14, QImage::Format_ARGB32_Premultiplied);
        dot.fill(Qt::transparent);
        QPainter p(&dot);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x00, 0xBA, 0xAD));
        p.drawEllipse(QRectF(2, 2, 10, 10));
        p.end();
        TDataGrid::SetPicture(QStringLiteral("online"), dot);
        return true;
    }();
    (void)installed;
}

}  // namespace

TFrameAttach::TFrameAttach(QWidget* aOwner, qint32 aClubId) : TfrFrame(aOwner), FClubId(aClubId), FVM(new TViewModelAttach(this)) {
    setObjectName(QStringLiteral("frmAttach"));
    InstallAttachPictures();
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(12, 12, 12, 12);
    box->setSpacing(8);
    auto* top = new QHBoxLayout;
    FAdd = new QPushButton(QStringLiteral("Adicionar contrato"), this);
    FAdd->setObjectName(QStringLiteral("btnAddAttach"));
    top->addWidget(FAdd);
    top->addStretch(1);
    FShowInactive = AttachSwitch(this, "btnEnabledAttach", QStringLiteral("Mostrar contratos inativos"));
    top->addWidget(FShowInactive);
    box->addLayout(top);
    FGrid = new TDataGrid(this);
    FGrid->setObjectName(QStringLiteral("grdData"));
    FGrid->SetGridModel(FVM->Rows());
    FGrid->SetStretchField(QStringLiteral("Description"));
    // A double click or Enter on a row opens it, as its link does.
    FGrid->SetOpenLinkField(QStringLiteral("IdLink"));
    FGrid->SetRowStyle([](int aRow, int aField, TGridCellStyle& aStyle) {
        // Bold in the link column and the sixth one; the selected row is the grid's.
        (void)aRow;
        aStyle.PixelSize = 12;
        aStyle.Bold = aField == 0 || aField == 5;
    });
    box->addWidget(FGrid, 1);
    ConfigGrid(FGrid);

    FEdit = new TOverlayPopup(this, QSize(520, 340), true);
    FEdit->setObjectName(QStringLiteral("lytEdit"));
    auto* rows = new QVBoxLayout(FEdit->Body());
    rows->setContentsMargins(20, 12, 20, 16);
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Configurar contrato"), FEdit->Body());
    title->setObjectName(QStringLiteral("lblEditTitle"));
    QFont f = title->font();
    f.setPixelSize(16);
    f.setBold(true);
    title->setFont(f);
    head->addWidget(title, 1);
    FCloseEdit = new QPushButton(FEdit->Body());
    FCloseEdit->setIcon(QIcon(QStringLiteral(":/vantor/icons/x.svg")));
    FCloseEdit->setObjectName(QStringLiteral("btnCloseEdit"));
    FCloseEdit->setFlat(true);
    FCloseEdit->setFixedSize(32, 32);
    head->addWidget(FCloseEdit);
    rows->addLayout(head);
    rows->addWidget(new QLabel(QStringLiteral("Titulo do contrato"), FEdit->Body()));
    FTitle = new QLineEdit(FEdit->Body());
    FTitle->setObjectName(QStringLiteral("edDecription"));
    FTitle->setMaxLength(TViewModelAttach::TitleMax);
    rows->addWidget(FTitle);
    FActive = AttachSwitch(FEdit->Body(), "btnActive", QStringLiteral("Contrato ativo (disponível para o envio a qualquer cliente)"));
    rows->addWidget(FActive);
    FOnline = AttachSwitch(FEdit->Body(), "btnOnline", QStringLiteral("Disponível no módulo de inscrições online"));
    rows->addWidget(FOnline);
    FWarning = new QLabel(FEdit->Body());
    FWarning->setObjectName(QStringLiteral("lblSystemDocWarning"));
    FWarning->setWordWrap(true);
    rows->addWidget(FWarning);
    rows->addStretch(1);
    FSave = new QPushButton(QStringLiteral("Guardar"), FEdit->Body());
    FSave->setObjectName(QStringLiteral("btnSave"));
    rows->addWidget(FSave, 0, Qt::AlignRight);
    FEdit->Close();

    FOpenPicker = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Adicionar contrato"),
                                            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                            QStringLiteral("PDF (*.pdf)"));
    };
    connect(FAdd, &QPushButton::clicked, this, &TFrameAttach::AddClick);
    connect(FShowInactive, &QPushButton::toggled, this, [this](bool aOn) {
        FEnabled = !aOn;
        LoadData();
    });
    connect(FGrid, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString&) {
        if (aField == QLatin1String("IdLink")) EditClick(aRow);
    });
    const auto changed = [this] { FSave->setEnabled(true); };
    connect(FTitle, &QLineEdit::textEdited, this, changed);
    connect(FActive, &QPushButton::clicked, this, changed);
    connect(FOnline, &QPushButton::clicked, this, changed);
    connect(FCloseEdit, &QPushButton::clicked, this, &TFrameAttach::CloseLayer);
    connect(FSave, &QPushButton::clicked, this, &TFrameAttach::SaveClick);
    LoadData();
}

TFrameAttach::~TFrameAttach() = default;

void TFrameAttach::RefreshFrame(qint32 aClubId) {
    FClubId = aClubId;
    LoadData();
}

void TFrameAttach::LoadData() {
    setEnabled(false);
    StartCursor();
    QPointer<TFrameAttach> self(this);
    FVM->GetAllByClub(FClubId, FEnabled, [self](const QString& aError) {
        if (!self) return;
        self->StopCursor();
        self->setEnabled(true);
        self->FGrid->setEnabled(self->FVM->RowCount() > 0);
        if (!aError.isEmpty()) self->ShowBaseErrorMessage(aError);
        emit self->OperationDone();
    });
}

void TFrameAttach::AddClick() {
    const QString file = FOpenPicker ? FOpenPicker() : QString();
    if (file.isEmpty()) return;
    FVM->NewAttach();
    QString error;
    if (!FVM->LoadAttach(file, error)) {
        ShowBaseErrorMessage(error);
        return;
    }
    FTitle->clear();
    FWarning->clear();
    FActive->setChecked(true);
    FOnline->setChecked(true);
    OpenLayer(false);
}

void TFrameAttach::EditClick(int aRow) {
    if (!FVM->EditRow(aRow)) return;
    FGrid->SelectSourceRow(aRow);
    const TViewModelAttach::TAttachRow& a = FVM->Attach();
    // A system document's title is shown whole; an editable one keeps to its column.
    FTitle->setMaxLength(a.IsSystem() ? 32767 : TViewModelAttach::TitleMax);
    FTitle->setText(a.Description);
    FWarning->setText(a.IsSystem() ? TViewModelAttach::SystemWarning : QString());
    FActive->setChecked(a.Enabled == 1);
    FOnline->setChecked(a.Online != 0);
    OpenLayer(a.IsSystem());
}

void TFrameAttach::OpenLayer(bool aReadOnly) {
    FTitle->setEnabled(!aReadOnly);
    if (!aReadOnly) FTitle->setMaxLength(TViewModelAttach::TitleMax);
    FActive->setEnabled(!aReadOnly);
    FOnline->setEnabled(!aReadOnly);
    FSave->setEnabled(false);
    FEdit->Open();
    FEdit->raise();
}

void TFrameAttach::CloseLayer() {
    FEdit->Close();
    FSave->setEnabled(false);
    FTitle->clear();
}

void TFrameAttach::SaveClick() {
    if (FVM->Attach().IsSystem()) return;
    const QString title = FTitle->text();
    const bool active = FActive->isChecked();
    const bool online = FOnline->isChecked();
    QPointer<TFrameAttach> self(this);
    StartCursor();
    const bool sent = FVM->SaveUpdate(
        FClubId, title, active, online,
        [self](bool aSuccess, const QString& aMessage) {
            if (!self) return;
            self->StopCursor();
            if (!aMessage.trimmed().isEmpty()) self->ShowBaseInfoMessage(aMessage);
            if (aSuccess) {
                self->LoadData();
                return;
            }
            emit self->OperationDone();
        },
        [self](const QString& aError) {
            if (!self) return;
            self->StopCursor();
            self->ShowBaseInfoMessage(aError);
            emit self->OperationDone();
        });
    if (!sent) {
        StopCursor();
        ShowBaseInfoMessage(TViewModelAttach::BlankTitle);
        return;
    }
    CloseLayer();
}
