// The demo key that signs the sales documents, beside the database.

#include "Server.Seed.h"
#include "Server.Signing.h"
#include "Server.Store.h"

#include <QDebug>

VANTOR_SERVER_SEED(Signing) {
    if (!ServerSigning::EnsureKey(aStore)) qWarning() << "vantor-server: the signing key could not be made";
}
