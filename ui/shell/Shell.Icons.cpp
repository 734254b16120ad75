#include "Shell.Icons.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <QThread>

#include <memory>

namespace {

// Parsing the drawing is most of an icon's cost, and the shell draws the same
// icons in several tints and sizes (each icon at two pixel ratios): on the
// GUI thread each file is parsed once. The renderers belong to the
// application object, so they go with it.
QSvgRenderer* shellIconRenderer(const QString& aPath) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return nullptr;
    static QHash<QString, QPointer<QSvgRenderer>> renderers;
    QPointer<QSvgRenderer>& slot = renderers[aPath];
    if (!slot) slot = new QSvgRenderer(aPath, app);
    return slot;
}

}  // namespace

QString TShellIcons::Path(const QString& aName) {
    for (const QString& folder : {QStringLiteral(":/vantor/shell/icons/"), QStringLiteral(":/vantor/icons/")}) {
        const QString path = folder + aName + QStringLiteral(".svg");
        if (QFile::exists(path)) return path;
    }
    return QString();
}

QPixmap TShellIcons::Pixmap(const QString& aName, const QSize& aSize, const QColor& aTint, qreal aRatio) {
    const QString path = Path(aName);
    if (path.isEmpty() || aSize.isEmpty()) return QPixmap();
    QSvgRenderer* shared = shellIconRenderer(path);
    std::unique_ptr<QSvgRenderer> own;
    if (!shared) own = std::make_unique<QSvgRenderer>(path);
    QSvgRenderer& renderer = shared ? *shared : *own;
    QPixmap pixmap(aSize * aRatio);
    pixmap.setDevicePixelRatio(aRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(aSize)));
    if (aTint.isValid()) {
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(QRectF(QPointF(0, 0), QSizeF(aSize)), aTint);
    }
    return pixmap;
}

QIcon TShellIcons::Icon(const QString& aName, const QColor& aTint) {
    QIcon icon;
    icon.addPixmap(Pixmap(aName, QSize(24, 24), aTint, 1.0));
    icon.addPixmap(Pixmap(aName, QSize(24, 24), aTint, 2.0));
    return icon;
}
