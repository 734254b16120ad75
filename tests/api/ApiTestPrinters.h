#pragma once
// Readable failure output for the byte arrays the call-layer tests compare.

#include <QByteArray>
#include <QString>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QByteArray& aBytes, std::ostream* aOut) { *aOut << '"' << aBytes.toStdString() << '"'; }
inline void PrintTo(const QString& aText, std::ostream* aOut) { *aOut << '"' << aText.toStdString() << '"'; }
QT_END_NAMESPACE
