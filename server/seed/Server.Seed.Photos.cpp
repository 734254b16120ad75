// Demo photos: small pictures drawn here (no files from elsewhere) for the
// first members, the clubs and the company, so that the photo frames and the photo
// cache have something to show. One member in seven keeps no photo.

#include "DB.Schema.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

QByteArray Png(const QImage& aImage) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "PNG").write(aImage);
    return bytes;
}

// A person's silhouette on a coloured ground.
QImage Portrait(int aIndex) {
    static const QRgb grounds[] = {0xFF4F86C6, 0xFF00BAAD, 0xFFE8A33D, 0xFF9B59B6, 0xFFD35454, 0xFF5A9E6F};
    QImage image(160, 160, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, 160);
    const QColor base = QColor::fromRgba(grounds[aIndex % 6]);
    ground.setColorAt(0, base.lighter(125));
    ground.setColorAt(1, base.darker(110));
    p.fillRect(image.rect(), ground);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawEllipse(QPointF(80, 62), 28 + aIndex % 4, 30);
    QPainterPath shoulders;
    shoulders.moveTo(22, 160);
    shoulders.cubicTo(26, 110, 134, 110, 138, 160);
    p.drawPath(shoulders);
    p.end();
    return image;
}

// A club's picture: a wide strip with a mark.
QImage Logo(int aIndex) {
    QImage image(256, 128, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), aIndex % 2 ? QColor(0x1D, 0x1C, 0x1D) : QColor(0x00, 0x7A, 0x87));
    p.setPen(QPen(Qt::white, 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(70, 64), QPointF(186, 64));
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    for (const qreal x : {62.0, 194.0}) p.drawRoundedRect(QRectF(x - 12, 34, 24, 60), 6, 6);
    p.end();
    return image;
}

TPhoto* NewPhoto(TObjectArena& aArena, TServerStore& aStore, const QImage& aImage) {
    auto* photo = aArena.Make<TPhoto>();
    photo->SetPhoto(Png(aImage));
    aStore.Save(photo);
    return photo;
}

}  // namespace

VANTOR_SERVER_SEED(Photos) {
    TObjectArena arena;
    const QList<qint64> members = aStore.Keys(TMember::StaticMeta, QString(), {}, 12);
    for (int i = 0; i < members.size(); ++i) {
        if (i % 7 == 6) continue;
        auto* member = static_cast<TMember*>(aStore.Load(TMember::StaticMeta, members[i], arena));
        if (!member) continue;
        TPhoto* photo = NewPhoto(arena, aStore, Portrait(i));
        member->SetEntityPhotoId(photo);
        member->SetPhotoId(photo);
        aStore.Save(member);
    }
    // The clubs' logos live in their settings; the company's logo is the first's.
    const QList<qint64> settings = aStore.Keys(TClubSet::StaticMeta);
    for (int i = 0; i < settings.size(); ++i) {
        auto* set = static_cast<TClubSet*>(aStore.Load(TClubSet::StaticMeta, settings[i], arena));
        if (!set) continue;
        set->SetPhotoId(NewPhoto(arena, aStore, Logo(i)));
        aStore.Save(set);
    }
    for (const qint64 key : aStore.Keys(TCompany::StaticMeta)) {
        auto* company = static_cast<TCompany*>(aStore.Load(TCompany::StaticMeta, key, arena));
        if (!company) continue;
        company->SetPhotoId(NewPhoto(arena, aStore, Logo(0)));
        aStore.Save(company);
    }
}
