/*
 * Narrows a 64-bit id to 32 bits: 2147483647 passes, 2147483648 throws ERangeError.
 */
#include "Sys.IdArgument.h"

#include "Sys.Exceptions.h"

#include <limits>

qint32 IdArgument32(qint64 aId) {
    if (aId < std::numeric_limits<qint32>::min() || aId > std::numeric_limits<qint32>::max())
        throw ERangeError(QStringLiteral("O identificador %1 não pode ser pedido ao servidor.").arg(aId));
    return qint32(aId);
}
