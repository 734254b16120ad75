/*
 * Shows a popup with the address of a digital archive and the progress of saving it. It does no
 * saving itself: the caller opens it with a state, feeds it through SetProgress and ends with
 * Finish, while the popup answers with CancelRequested. FState ties these together, deciding which
 * controls are visible, whether progress is still accepted and whether closing asks for a cancel.
 * Each change of state goes through SetState, which also refits the width to the new text.
 */
#include "Frame.ArchiveDownload.h"

#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.Images.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

constexpr QSize kPanelSize{600, 270};

QPushButton* PanelButton(QWidget* aParent, const char* aName, const QString& aText) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(QString::fromLatin1(aName));
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumWidth(110);
    return b;
}

}  // namespace

TFrameArchiveDownload::TFrameArchiveDownload(QWidget* aHost) : QWidget(nullptr) {
    setObjectName(QStringLiteral("TFrameArchiveDownload"));
    pppDownload = new TOverlayPopup(aHost, kPanelSize, true);
    pppDownload->setObjectName(QStringLiteral("pppDownload"));
    pppDownload->SetClosesOnEscape(true);
    // The frame starts without a parent because the popup is created only in this constructor.
    // From here on it lives in the popup's body and is deleted with it.
    setParent(pppDownload->Body());
    auto* fill = new QVBoxLayout(pppDownload->Body());
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(this);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(18, 12, 18, 16);
    root->setSpacing(8);
    auto* top = new QHBoxLayout();
    lblTitle = new QLabel(QStringLiteral("Descarregar arquivo digital"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = lblTitle->font();
    bold.setBold(true);
    bold.setPointSize(12);
    lblTitle->setFont(bold);
    top->addWidget(lblTitle, 1);
    btnCloseX = new TGlyphButton(TImageListId::BaseMenu, TViewModelImages::GetInstance().IndexOf(TImageListId::BaseMenu, QStringLiteral("Close")),
                                 this);
    btnCloseX->setObjectName(QStringLiteral("btnCloseX"));
    btnCloseX->setCursor(Qt::PointingHandCursor);
    btnCloseX->setFixedSize(28, 28);
    btnCloseX->setToolTip(QStringLiteral("Fechar"));
    top->addWidget(btnCloseX);
    root->addLayout(top);

    lblPeriod = new QLabel(this);
    lblPeriod->setObjectName(QStringLiteral("lblPeriod"));
    root->addWidget(lblPeriod);

    auto* caption = new QLabel(QStringLiteral("Endereço do arquivo:"), this);
    root->addWidget(caption);
    auto* linkRow = new QHBoxLayout();
    // Selectable and whole: the field scrolls its text, the button copies it all.
    edtLink = new QLineEdit(this);
    edtLink->setObjectName(QStringLiteral("edtLink"));
    edtLink->setReadOnly(true);
    edtLink->setMinimumHeight(30);
    linkRow->addWidget(edtLink, 1);
    btnCopyLink = PanelButton(this, "btnCopyLink", QStringLiteral("Copiar endereço"));
    linkRow->addWidget(btnCopyLink);
    root->addLayout(linkRow);

    pbDownload = new QProgressBar(this);
    pbDownload->setObjectName(QStringLiteral("pbDownload"));
    pbDownload->setRange(0, 100);
    pbDownload->setTextVisible(true);
    pbDownload->setFormat(QStringLiteral("%p%"));
    pbDownload->setMinimumHeight(22);
    root->addWidget(pbDownload);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    root->addWidget(lblStatus, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    btnCancelDownload = PanelButton(this, "btnCancelDownload", QStringLiteral("Cancelar"));
    btnClose = PanelButton(this, "btnClose", QStringLiteral("Fechar"));
    buttons->addWidget(btnCancelDownload);
    buttons->addWidget(btnClose);
    root->addLayout(buttons);

    connect(btnCopyLink, &QAbstractButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(edtLink->text());
        edtLink->selectAll();
        // While saving, the status line belongs to the progress text, so the copy is not announced
        // there.
        if (FState != TState::Saving) lblStatus->setText(QStringLiteral("Endereço copiado."));
    });
    connect(btnCancelDownload, &QAbstractButton::clicked, this, [this] {
        // Only asks for the cancel. FState stays at Saving until Finish or Open changes it, so
        // pressing this and then closing the popup emits the signal twice; the receiver must cope
        // with that.
        if (FState == TState::Saving) emit CancelRequested();
    });
    connect(btnClose, &QAbstractButton::clicked, this, &TFrameArchiveDownload::Close);
    connect(btnCloseX, &QAbstractButton::clicked, this, &TFrameArchiveDownload::Close);
    // However it closes (Esc too), a saving under way stops.
    connect(pppDownload, &TOverlayPopup::Closed, this, [this] {
        if (FState == TState::Saving) emit CancelRequested();
    });
}

void TFrameArchiveDownload::Open(const QString& aPeriod, const QString& aLink, TState aState, const QString& aText) {
    lblPeriod->setText(aPeriod);
    edtLink->setText(aLink);
    // setText leaves the cursor at the end, which would show the tail of a long address; this
    // brings its beginning into view.
    edtLink->setCursorPosition(0);
    // An earlier saving of unknown length may have left the range at 0 to 0, so it is set again on
    // each opening.
    pbDownload->setRange(0, 100);
    pbDownload->setValue(0);
    // Follows the address and precedes the opening: SetState measures the address for the width,
    // and the popup then opens at its final size.
    SetState(aState, aText);
    pppDownload->Open();
}

void TFrameArchiveDownload::FitWidth() {
    // Wide enough for the whole address and a status without blanks (a
    // folder's path), as far as the screen allows.
    const QMargins m = layout()->contentsMargins();
    const int field = edtLink->fontMetrics().horizontalAdvance(edtLink->text()) + 2 * edtLink->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 24;
    int status = 0;
    // The label wraps at blanks, so the longest single word sets the width it needs. A path
    // without blanks counts as one word.
    for (const QString& word : lblStatus->text().split(QLatin1Char(' '))) status = std::max(status, lblStatus->fontMetrics().horizontalAdvance(word) + 8);
    const int need = m.left() + m.right() + std::max(field + 8 + btnCopyLink->sizeHint().width(), status);
    const QWidget* host = pppDownload->parentWidget();
    const int room = host ? host->width() - 2 * TOverlayPopup::ShadowMargin - 40 : need;
    // The panel is never narrower than 600, even when the host is. A need of 854 gives 854 in a
    // room of 1000, 800 in a room of 800, and 600 in a room of 500. The inner max keeps the upper
    // bound from falling below the lower one, which std::clamp requires.
    const int width = std::clamp(need, kPanelSize.width(), std::max(kPanelSize.width(), room));
    if (width != pppDownload->BodySize().width()) pppDownload->SetBodySize(QSize(width, kPanelSize.height()));
}

void TFrameArchiveDownload::SetProgress(int aPercent, const QString& aText) {
    // Progress that arrives after the end must not overwrite the final message.
    if (FState != TState::Saving) return;
    if (aPercent < 0) {
        // A negative percentage means the length is unknown; a range of 0 to 0 makes Qt show a
        // busy bar. The other branch restores 0 to 100 before setting the value, which would
        // otherwise be out of range.
        pbDownload->setRange(0, 0);
    } else {
        pbDownload->setRange(0, 100);
        pbDownload->setValue(aPercent);
    }
    lblStatus->setText(aText);
}

void TFrameArchiveDownload::Finish(bool aSaved, const QString& aText) {
    // Fills the bar even if the last progress fell short of 100 or was busy. A failure leaves the
    // bar alone, since SetState hides it.
    if (aSaved) {
        pbDownload->setRange(0, 100);
        pbDownload->setValue(100);
    }
    SetState(aSaved ? TState::Saved : TState::Failed, aText);
}

void TFrameArchiveDownload::Close() { pppDownload->Close(); }

bool TFrameArchiveDownload::IsOpen() const { return pppDownload->IsOpen(); }

void TFrameArchiveDownload::SetState(TState aState, const QString& aText) {
    FState = aState;
    lblStatus->setText(aText);
    const QColor error = TAppStyle::SettingColor("FormFontErrorColor", QColor(0xC7, 0x00, 0x39));
    TAppStyle::SetTextColor(lblStatus, aState == TState::Failed ? error
                                                                : TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2b, 0x31)));
    pbDownload->setVisible(aState == TState::Saving || aState == TState::Saved);
    btnCancelDownload->setVisible(aState == TState::Saving);
    // Comes last because it measures the status text set above. SetProgress does not call it, so
    // the panel keeps its width while the progress text changes.
    FitWidth();
}
