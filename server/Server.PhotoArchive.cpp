/*
 * Fills an existing, empty folder with a fixed tree of exercise pictures, each drawn in memory and
 * saved as a PNG. A table gives each folder its path, ground colour and file names. One index runs
 * across the whole table and picks each figure's pose, so the order of the rows decides which pose
 * a file gets.
 */
#include "Server.PhotoArchive.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

// A figure doing an exercise, on the colour of its group.
QImage PhotoArchivePicture(int aIndex, QRgb aGround) {
    QImage image(480, 320, QImage::Format_RGB32);
    image.fill(aGround);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 250, 480, 70), QColor(0, 0, 0, 40));
    p.setPen(QPen(Qt::white, 14, Qt::SolidLine, Qt::RoundCap));
    // The remainders by 5, 3, 4 and 2 repeat together only every 60 indexes, so the 16 pictures
    // all differ. Index 3 gives lean 36: hip at x 276, neck at x 204.
    const qreal lean = (aIndex % 5) * 12.0;
    const QPointF hip(240 + lean, 180), neck(240 - lean, 100);
    p.drawLine(hip, neck);
    p.drawLine(neck, QPointF(170 + lean * 2, 70 + (aIndex % 3) * 30));
    p.drawLine(neck, QPointF(310, 60 + (aIndex % 4) * 25));
    p.drawLine(hip, QPointF(190, 250));
    p.drawLine(hip, QPointF(300 + (aIndex % 2) * 30, 250));
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(neck + QPointF(-lean / 3, -32), 22, 22);
    p.setBrush(QColor(40, 40, 40));
    p.drawRoundedRect(QRectF(90, 60 + (aIndex % 3) * 30, 40, 16), 4, 4);
    // Painting ends before the image is returned, while the painter still refers to it.
    p.end();
    return image;
}

struct TPhotoArchiveFolder {
    const char* Path;
    QRgb Ground;
    QStringList Photos;
};

}  // namespace

namespace ServerPhotoArchive {

int SeedDemoFolder(const QString& aFolder) {
    QDir root(aFolder);
    if (aFolder.isEmpty() || !root.exists()) return 0;
    if (!root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()) return 0;
    const QList<TPhotoArchiveFolder> folders{
        {"Exercícios/Peito", 0xFF4F86C6, {"Supino plano.png", "Supino inclinado.png", "Aberturas com halteres.png", "Flexões.png"}},
        {"Exercícios/Pernas", 0xFF00BAAD, {"Agachamento.png", "Prensa.png", "Extensão de pernas.png", "Peso morto.png", "Lunge.png"}},
        {"Exercícios/Costas", 0xFFE8A33D, {"Remada baixa.png", "Puxada à frente.png", "Elevações.png"}},
        {"Exercícios/Core... e abdominais", 0xFF9B59B6, {"Prancha.png", "Abdominal crunch.png"}},
        {"Alongamentos", 0xFF5A9E6F, {"Alongamento de isquiotibiais.png", "Alongamento de quadríceps.png"}},
    };
    int written = 0, index = 0;
    for (const TPhotoArchiveFolder& f : folders) {
        const QString path = root.filePath(QString::fromUtf8(f.Path));
        // A failure here stops the run with the count so far; folders already made keep a later
        // call from resuming.
        if (!QDir().mkpath(path)) return written;
        // The index advances even when a save fails, so later pictures keep their poses.
        for (const QString& photo : f.Photos)
            if (PhotoArchivePicture(index++, f.Ground).save(QDir(path).filePath(photo), "PNG")) ++written;
    }
    // Empty folders the user may fill.
    QDir().mkpath(root.filePath(QStringLiteral("Equipamentos")));
    return written;
}

}  // namespace ServerPhotoArchive
