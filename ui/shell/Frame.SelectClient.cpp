#include "Frame.SelectClient.h"

#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Frame.MemberSearch.h"
#include "Ui.Style.h"
#include "ViewModel.Images.h"
#include "ViewModel.SelectClient.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

TFrameSelectClient::TFrameSelectClient(QWidget* aParent, iDestroyFrame* aDestroyFrame)
    : QWidget(aParent), FViewModel(new TViewModelSelectClient(this)) {
    setObjectName(QStringLiteral("rcSelectClient"));
    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    setPalette(pal);

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    auto* band = new QWidget(this);
    band->setObjectName(QStringLiteral("rcSelectClientHeader"));
    band->setFixedHeight(48);
    band->setAutoFillBackground(true);
    QPalette bandPal = band->palette();
    bandPal.setColor(QPalette::Window, TAppStyle::SettingColor("FormHeaderColor", QColor(0x23, 0x2B, 0x31)));
    band->setPalette(bandPal);
    auto* bandRow = new QHBoxLayout(band);
    bandRow->setContentsMargins(16, 0, 4, 0);
    const QColor titleColor = TAppStyle::SettingColor("FormTextHeaderColor", Qt::white);
    FTitle = new QLabel(TViewModelSelectClient::Title, band);
    FTitle->setObjectName(QStringLiteral("lblSelectClient"));
    QFont tf = FTitle->font();
    tf.setPixelSize(16);
    tf.setBold(true);
    FTitle->setFont(tf);
    TAppStyle::SetTextColor(FTitle, titleColor);
    bandRow->addWidget(FTitle, 1);
    FCancel = new QToolButton(band);
    FCancel->setObjectName(QStringLiteral("btnCancelSelectClient"));
    FCancel->setAutoRaise(true);
    FCancel->setCursor(Qt::PointingHandCursor);
    FCancel->setFixedSize(42, 42);
    FCancel->setIcon(TViewModelImages::GetInstance().Icon(TImageListId::DialogMenu, 3, titleColor));
    FCancel->setIconSize(QSize(18, 18));
    FCancel->setToolTip(QStringLiteral("Fechar"));
    bandRow->addWidget(FCancel);
    rows->addWidget(band);

    // Customers of every club, disabled ones left out; a pick and a
    // search's outcome go to the view model.
    QPointer<TViewModelSelectClient> vm(FViewModel);
    FSearch = new TFrameMemberSearch(
        this, aDestroyFrame, QStringLiteral("TCustomView"),
        [vm](std::shared_ptr<TCustomView> aRow) {
            if (vm) vm->Pick(std::move(aRow));
        },
        [vm](const QString& aText) {
            if (vm) vm->ShowFrame(aText);
        },
        true, false);
    FSearch->setObjectName(QStringLiteral("frmCustomSearch") + QUuid::createUuid().toString(QUuid::Id128));
    rows->addWidget(FSearch, 1);

    connect(FCancel, &QToolButton::clicked, this, &TFrameSelectClient::btnCancelSelectClientClick);
    connect(FViewModel, &TViewModelSelectClient::PickerHidden, this, [this] { FSearch->SetFrameIsOpen(false); });
}

void TFrameSelectClient::Search(const QString& aText, int aColumnId) {
    const TEnumForBinding column(aColumnId, TEnumTranslator::Translate(TSearchColumnForCustom(aColumnId)), QString(),
                                 QStringLiteral("TSearchColumnForCustom"));
    FSearch->RefreshFrame(aText, &column);
}

void TFrameSelectClient::btnCancelSelectClientClick() { FViewModel->Cancel(); }

void TFrameSelectClient::keyPressEvent(QKeyEvent* aEvent) {
    if (aEvent->key() == Qt::Key_Escape) {
        btnCancelSelectClientClick();
        return;
    }
    QWidget::keyPressEvent(aEvent);
}
