#pragma once
// The one check in front of a send menu's items: SMS needs its permission,
// the marketing channels need the marketing service switched on and then
// their permission; app notifications are free. Every screen that offers a
// send menu asks here before it opens the sending panel.

#include <QString>

namespace SendMailingGate {

constexpr quint16 kSmsPermission = 801;
constexpr quint16 kMarketingPermission = 802;

inline const QString NoPermission = QStringLiteral("Utilizador sem permissões para esta operação.");
inline const QString ComingSoon = QStringLiteral("Brevemente disponível!");

// The text that refuses aMailingType (a TSendMailingType), empty when the
// panel may open. aMarketingEnabled: the server's marketing switch.
QString Refusal(int aMailingType, bool aMarketingEnabled);

}  // namespace SendMailingGate
