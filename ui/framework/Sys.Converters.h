#pragma once
// Value converters of the bind source, by pair of types, and the two that
// every binding of a nullable text to a text widget goes through:
//   "NullableToString": a null shows as the empty text, a value as itself;
//   "StringToNullable": the empty text is stored as null, any other text as a value.
// So a nullable column is never shown as the word "null", and clearing its
// field stores null again.

#include "Nullable.h"
#include "Sys.DateTime.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(TNullable<QString>)
Q_DECLARE_METATYPE(TDateTime)

QString NullableToString(const TNullable<QString>& aValue);
TNullable<QString> StringToNullable(const QString& aValue);

using TValueConvert = std::function<QVariant(const QVariant&)>;

struct TValueConverter {
    QString Id;
    QMetaType From;
    QMetaType To;
    TValueConvert Convert;
    bool Enabled = true;
};

// Process-wide; registered at start on the GUI thread, read by every bind source.
class TValueConverters {
public:
    static TValueConverters& GetInstance();

    // Replaces any converter already registered for the pair.
    void Register(const TValueConverter& aConverter);
    void Unregister(QMetaType aFrom, QMetaType aTo);
    // The enabled converter of the pair, or nullptr.
    const TValueConverter* Find(QMetaType aFrom, QMetaType aTo) const;
    // Converters registered for the pair (0 or 1).
    int CountOf(QMetaType aFrom, QMetaType aTo) const;

    // aValue as a value of aTo: the pair's converter, else Qt's own conversion;
    // false when neither can.
    bool Convert(const QVariant& aValue, QMetaType aTo, QVariant& aResult) const;

private:
    TValueConverters();
    struct TImpl;
    std::shared_ptr<TImpl> F;
};

// Also registered with the registry: TDateTime to and from QDateTime and
// QDate ("DateTimeToQDateTime", ...); a zero date-time is an invalid
// QDateTime / QDate and back.

// Registers both nullable-text converters, replacing earlier registrations.
// Runs once by itself with the first use of the registry; calling it again
// leaves one converter per direction.
void RegisterNullableConversions();
