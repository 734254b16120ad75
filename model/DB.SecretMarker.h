#pragma once
// What a staff session reads in place of a secret that stays on the server
// but is stored (the anti-phishing key of a club's online payments): the
// club editor tells the key is there; sent back, it keeps the stored value.

#include <QString>

inline const QString StoredSecretMarker = QStringLiteral("\u0001chave guardada\u0001");
