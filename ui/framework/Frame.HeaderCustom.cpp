#include "Frame.HeaderCustom.h"

#include "Frame.Photo.h"
#include "Sys.BindSource.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.HeaderCustom.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

TFrameHeaderCustom::TFrameHeaderCustom(QWidget* aParent, std::function<void()> aOnChangeVisibility)
    : TfrFrame(aParent),
      frmPhoto(new TFramePhoto(this, nullptr, TPhotoKind::User, TPhotoShape::Circle, true)),
      lblName(new QLabel(this)),
      glyToggle(new TGlyph(TImageListId::HeaderCustom, 4, this)),
      FOnChangeVisibility(std::move(aOnChangeVisibility)),
      FVMHeaderCustom(new TViewModelHeaderCustom(this)) {
    setFixedHeight(48);
    resize(252, 48);
    setContentsMargins(0, 0, 4, 4);
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 4, 4);
    row->setSpacing(0);
    frmPhoto->setFixedSize(44, 44);
    frmPhoto->setContentsMargins(4, 4, 4, 4);
    row->addWidget(frmPhoto);
    lblName->setContentsMargins(4, 0, 4, 0);
    lblName->setAttribute(Qt::WA_TransparentForMouseEvents);
    TAppStyle::SetTextColor(lblName, TAppStyle::SettingColor(QStringLiteral("FormTextHeader2Color"), Qt::black));
    row->addWidget(lblName, 1);
    glyToggle->setFixedSize(20, 20);
    glyToggle->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addSpacing(6);
    row->addWidget(glyToggle);
    row->addSpacing(6);
    FVMHeaderCustom->pbsCustomDecor()->Bind(lblName, "CustomForBinding");
}

void TFrameHeaderCustom::RefreshFrame(TCustom* aCustom, bool aShowEditButton, TPhoto* aPhoto) {
    frmPhoto->RefreshFrame(aShowEditButton, aPhoto, TIsNewMemberStatus::inmsNone);
    FVMHeaderCustom->SetCustom(aCustom);
}

void TFrameHeaderCustom::SetOwnerConfig() {
    glyToggle->SetTint(TAppStyle::SettingColor(QStringLiteral("ButtonActiveFillColor"), Qt::black));
    QFont bold = lblName->font();
    bold.setBold(true);
    lblName->setFont(bold);
}

void TFrameHeaderCustom::rcBackgroundClick() {
    FShowData = !FShowData;
    glyToggle->SetImageIndex(FShowData ? 4 : 5);
    if (FOnChangeVisibility) FOnChangeVisibility();
}

void TFrameHeaderCustom::mouseReleaseEvent(QMouseEvent* aEvent) {
    if (aEvent->button() == Qt::LeftButton && rect().contains(aEvent->position().toPoint())) rcBackgroundClick();
    TfrFrame::mouseReleaseEvent(aEvent);
}

void TFrameHeaderCustom::paintEvent(QPaintEvent* aEvent) {
    TfrFrame::paintEvent(aEvent);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(TAppStyle::SettingColor(QStringLiteral("FormBackground2Color"), QColor(0xF0, 0xF0, 0xF0)));
    p.drawRoundedRect(QRectF(rect()).adjusted(0, 0, -4, -4), 4, 4);
}
