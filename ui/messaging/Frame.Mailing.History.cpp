#include "Frame.Mailing.History.h"

#include "Frame.Email.Search.h"
#include "Frame.Push.Search.h"
#include "Frame.SMS.Search.h"
#include "Sys.Exceptions.h"
#include "Ui.Style.h"

#include <QTabWidget>
#include <QVBoxLayout>

TFrameMailingHistory::TFrameMailingHistory(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams, iDestroyFrame* aDestroyFrame,
                                           TFrameShortcut aFrameShortcut)
    : TfrFrame(aOwner), FDestroyFrame(aDestroyFrame), FFrameShortcut(std::move(aFrameShortcut)), FGlobalFilterParamts(aFrameFilterParams) {
    setObjectName(QStringLiteral("TFrameMailingHistory"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tcMenu = new QTabWidget(this);
    tcMenu->setObjectName(QStringLiteral("tcMenu"));
    tcMenu->setCursor(Qt::PointingHandCursor);
    layout->addWidget(tcMenu);
    const QColor ground = TAppStyle::SettingColor("FormBackground2Color", QColor(0xF4, 0xF5, 0xF7));
    auto page = [&](const char* aName, const QString& aCaption) {
        auto* w = new QWidget(tcMenu);
        w->setObjectName(QString::fromLatin1(aName));
        w->setAutoFillBackground(true);
        QPalette p = w->palette();
        p.setColor(QPalette::Window, ground);
        w->setPalette(p);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        tcMenu->addTab(w, aCaption);
        return w;
    };
    rcDataSMS = page("rcDataSMS", QStringLiteral("SMS"));
    rcDataEmail = page("rcDataEmail", QStringLiteral("Email"));
    rcDataPush = page("rcDataPush", QStringLiteral("Notificações (APP)"));
    tcMenu->setCurrentIndex(0);
    LoadSMS();
    connect(tcMenu, &QTabWidget::currentChanged, this, &TFrameMailingHistory::tcMenuChange);
}

template <typename TList, typename TMake>
void TFrameMailingHistory::PlaceList(QWidget* aPlace, TList*& aList, bool& aFirstLoad, const char* aName, TMake aMake) {
    if (!aFirstLoad) return;
    aFirstLoad = false;
    try {
        aList = aMake(aPlace);
        aList->setObjectName(QString::fromLatin1(aName));
        aPlace->layout()->addWidget(aList);
    } catch (const ESysError& e) {
        ShowBaseErrorMessage(e.Message());
    } catch (const std::exception& e) {
        ShowBaseErrorMessage(QString::fromUtf8(e.what()));
    }
}

void TFrameMailingHistory::LoadSMS() {
    PlaceList(rcDataSMS, frmSMSSearch, FGlobalFirstLoadSMS, "frmSMSSearch",
              [this](QWidget* aPlace) { return new TFrameSMSSearch(aPlace, this, FGlobalFilterParamts, false); });
}

void TFrameMailingHistory::LoadEmail() {
    PlaceList(rcDataEmail, frmEmailSearch, FGlobalFirstLoadEmail, "frmEmailSearch",
              [this](QWidget* aPlace) { return new TFrameEmailSearch(aPlace, this, FGlobalFilterParamts, FFrameShortcut); });
}

void TFrameMailingHistory::LoadPush() {
    PlaceList(rcDataPush, frmPushSearch, FGlobalFirstLoadPush, "frmPushSearch",
              [this](QWidget* aPlace) { return new TFramePushSearch(aPlace, this, FGlobalFilterParamts, false); });
}

void TFrameMailingHistory::tcMenuChange(int aIndex) {
    tcMenu->setCursor(Qt::ArrowCursor);
    if (aIndex == 0) LoadSMS();
    else if (aIndex == 1) LoadEmail();
    else if (aIndex == 2) LoadPush();
}

void TFrameMailingHistory::DestroyFrame(QWidget*) {
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}
