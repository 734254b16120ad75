#include "Shell.Icons.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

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
    QSvgRenderer renderer(path);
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
