/*
 * Reads the key kept in a link's descriptor as a variant or a 32-bit integer. All three readers go
 * through DescriptorKey, which leaves the link's read state as it was, and differ in what a null
 * key gives: 0 or an EConvertError.
 */
#include "DB.Proxy.h"

#include "Sys.Exceptions.h"

#include <limits>

namespace {
// Converts through 64 bits so that the range can be tested before the cast: 2147483648 raises
// ERangeError instead of turning negative.
qint32 ToInt32(const QVariant& aKey) {
    bool ok = false;
    const qlonglong v = aKey.toLongLong(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("Could not convert variant of type (%1) into type (Integer)")
                                .arg(QString::fromLatin1(aKey.typeName())));
    // A key past 32 bits is refused rather than cut to its low bits.
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        throw ERangeError(QStringLiteral("Key %1 does not fit in a 32-bit integer").arg(v));
    return static_cast<qint32>(v);
}
}  // namespace

namespace DBKey {
QVariant OrZero(const TDBLinkBase& aLink) {
    // Null covers a link without a descriptor as well as a descriptor whose own key is null.
    // SetObject drops the descriptor, so a link set on the client gives 0 here even while it holds
    // an object.
    const QVariant key = aLink.DescriptorKey();
    return key.isNull() ? QVariant(0) : key;
}

qint32 Int32OrZero(const TDBLinkBase& aLink) {
    const QVariant key = aLink.DescriptorKey();
    return key.isNull() ? 0 : ToInt32(key);
}

qint32 Int32(const TDBLinkBase& aLink) {
    const QVariant key = aLink.DescriptorKey();
    if (key.isNull())
        throw EConvertError(QStringLiteral("Could not convert variant of type (Null) into type (Integer)"));
    return ToInt32(key);
}
}  // namespace DBKey
