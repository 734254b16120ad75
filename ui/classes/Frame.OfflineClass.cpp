/*
 * Shows two search frames in two tabs and, on a refresh, replaces the whole frame of that tab
 * instead of reloading it in place. The constructor builds the two pages first, because
 * LoadArchGrp and LoadArchive put their frames into the pages' layouts. The refresh methods lead
 * to those same loaders, so the first load and later ones take one path. A new frame's
 * LoadFinished is passed on as ListRebuilt.
 */
#include "Frame.OfflineClass.h"

#include "Frame.ArchGrp.Search.h"
#include "Frame.Archive.Search.h"
#include "Sys.Style.Vantor.h"
#include "Ui.Style.h"

#include <QTabWidget>
#include <QVBoxLayout>

TFrameOfflineClass::TFrameOfflineClass(QWidget* aOwner, std::function<void(TDBObject*)> aFrameArchGrpCRUD,
                                       std::function<void(TDBObject*)> aFrameArchiveCRUD)
    : TfrFrame(aOwner), FGlobalFrameArchGrpCRUD(std::move(aFrameArchGrpCRUD)), FGlobalFrameArchiveCRUD(std::move(aFrameArchiveCRUD)) {
    setObjectName(QStringLiteral("TFrameOfflineClass"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", QColor(0xFF, 0xFF, 0xFF)));
    setPalette(pal);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    tcMenu = new QTabWidget(this);
    tcMenu->setObjectName(QStringLiteral("tcMenu"));
    root->addWidget(tcMenu);
    auto page = [this](const QString& aName, const QString& aCaption) {
        auto* w = new QWidget(tcMenu);
        w->setObjectName(aName);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        tcMenu->addTab(w, aCaption);
        return w;
    };
    rcTabItem1 = page(QStringLiteral("rcTabItem1"), QStringLiteral("Categorias"));
    rcTabItem2 = page(QStringLiteral("rcTabItem2"), QStringLiteral("Vídeos/Publicações"));
    TSysStyleVantor::TabPaintSimple(tcMenu, 49, false);
    connect(tcMenu, &QTabWidget::currentChanged, this, [this] { TSysStyleVantor::TabPaintSimple(tcMenu, 49, false); });
    // The first page added became current by itself, so this line emits no currentChanged.
    tcMenu->setCurrentIndex(0);
    LoadArchGrp();
    LoadArchive();
}

void TFrameOfflineClass::LoadArchGrp() {
    // Null on the first call. Later the old frame is hidden at once, because deleteLater keeps it
    // alive until control is back in the event loop, and two frames would share the page until
    // then.
    if (FArchGrpSearch) {
        FArchGrpSearch->DestroyFrame(nullptr);
        FArchGrpSearch->hide();
        FArchGrpSearch->deleteLater();
    }
    FArchGrpSearch = new TFrameArchGrpSearch(rcTabItem1, FGlobalFrameArchGrpCRUD);
    FArchGrpSearch->setObjectName(QStringLiteral("frmArchGrpSearch1"));
    rcTabItem1->layout()->addWidget(FArchGrpSearch);
    // Has to be connected for each new frame; the old connection ends with the old frame.
    connect(FArchGrpSearch, &TFrameVideoList::LoadFinished, this, &TFrameOfflineClass::ListRebuilt);
}

void TFrameOfflineClass::LoadArchive() {
    if (FArchiveSearch) {
        FArchiveSearch->hide();
        FArchiveSearch->deleteLater();
    }
    FArchiveSearch = new TFrameArchiveSearch(rcTabItem2, FGlobalFrameArchiveCRUD);
    FArchiveSearch->setObjectName(QStringLiteral("frmArchiveSearch1"));
    rcTabItem2->layout()->addWidget(FArchiveSearch);
    connect(FArchiveSearch, &TFrameVideoList::LoadFinished, this, &TFrameOfflineClass::ListRebuilt);
}

void TFrameOfflineClass::RefreshArchGrpSearch() { LoadArchGrp(); }

void TFrameOfflineClass::RefreshArchiveSearch() { LoadArchive(); }
