/*
 * Holds a list of converters keyed by source and target type, filled with the nullable-text and
 * date pairs when GetInstance is first called. Convert passes a value of the right type through,
 * then tries a registered converter and last Qt's own conversion. Register removes the pair's old
 * entry before adding, which keeps at most one converter per pair.
 */
#include "Sys.Converters.h"

#include <QDate>
#include <QDateTime>

#include <vector>

QString NullableToString(const TNullable<QString>& aValue) { return aValue.ValueOrDefault(); }

TNullable<QString> StringToNullable(const QString& aValue) {
    // A null QString also counts as empty, so both kinds of blank text become null.
    if (aValue.isEmpty()) return std::nullopt;
    return aValue;
}

struct TValueConverters::TImpl {
    std::vector<TValueConverter> Items;
};

// Copies of a registry share this list through the shared pointer.
TValueConverters::TValueConverters() : F(std::make_shared<TImpl>()) {}

namespace {
// Takes the registry as a parameter because it runs while GetInstance is still building its static
// object, where calling GetInstance again would re-enter that initialisation.
void registerNullable(TValueConverters& aRegistry) {
    const QMetaType nullableText = QMetaType::fromType<TNullable<QString>>();
    const QMetaType text = QMetaType::fromType<QString>();
    aRegistry.Register({QStringLiteral("NullableToString"), nullableText, text,
                        [](const QVariant& v) { return QVariant(NullableToString(v.value<TNullable<QString>>())); }});
    aRegistry.Register({QStringLiteral("StringToNullable"), text, nullableText,
                        [](const QVariant& v) { return QVariant::fromValue(StringToNullable(v.toString())); }});
}

void registerDates(TValueConverters& aRegistry) {
    const QMetaType dt = QMetaType::fromType<TDateTime>();
    const QMetaType qdt = QMetaType::fromType<QDateTime>();
    const QMetaType qd = QMetaType::fromType<QDate>();
    aRegistry.Register({QStringLiteral("DateTimeToQDateTime"), dt, qdt, [](const QVariant& v) {
                            const TDateTime t = v.value<TDateTime>();
                            return QVariant(t.IsZero() ? QDateTime() : t.ToQDateTime());
                        }});
    aRegistry.Register({QStringLiteral("QDateTimeToDateTime"), qdt, dt, [](const QVariant& v) {
                            const QDateTime t = v.toDateTime();
                            return QVariant::fromValue(t.isValid() ? TDateTime::FromQDateTime(t) : TDateTime());
                        }});
    aRegistry.Register({QStringLiteral("DateTimeToQDate"), dt, qd, [](const QVariant& v) {
                            const TDateTime t = v.value<TDateTime>();
                            return QVariant(t.IsZero() ? QDate() : t.Date());
                        }});
    aRegistry.Register({QStringLiteral("QDateToDateTime"), qd, dt, [](const QVariant& v) {
                            const QDate d = v.toDate();
                            return QVariant::fromValue(d.isValid() ? TDateTime::FromDate(d) : TDateTime());
                        }});
}
}  // namespace

TValueConverters& TValueConverters::GetInstance() {
    // Registered with the registry's first use, as a unit initialisation would.
    static TValueConverters instance = [] {
        TValueConverters made;
        registerNullable(made);
        registerDates(made);
        return made;
    }();
    return instance;
}

void TValueConverters::Register(const TValueConverter& aConverter) {
    // Also removes a disabled converter of the pair, so registering again brings in the new one's
    // Enabled state.
    Unregister(aConverter.From, aConverter.To);
    F->Items.push_back(aConverter);
}

void TValueConverters::Unregister(QMetaType aFrom, QMetaType aTo) {
    std::erase_if(F->Items, [&](const TValueConverter& c) { return c.From == aFrom && c.To == aTo; });
}

// The pointer goes into the list and is valid only until the next Register or Unregister. A
// disabled converter counts as absent, which sends Convert on to Qt's conversion.
const TValueConverter* TValueConverters::Find(QMetaType aFrom, QMetaType aTo) const {
    for (const TValueConverter& c : F->Items)
        if (c.Enabled && c.From == aFrom && c.To == aTo) return &c;
    return nullptr;
}

// Counts disabled converters too, unlike Find.
int TValueConverters::CountOf(QMetaType aFrom, QMetaType aTo) const {
    int n = 0;
    for (const TValueConverter& c : F->Items)
        if (c.From == aFrom && c.To == aTo) ++n;
    return n;
}

bool TValueConverters::Convert(const QVariant& aValue, QMetaType aTo, QVariant& aResult) const {
    // Tested first, so a converter registered from a type to itself is not used by Convert.
    if (aValue.metaType() == aTo) {
        aResult = aValue;
        return true;
    }
    if (const TValueConverter* c = Find(aValue.metaType(), aTo)) {
        aResult = c->Convert(aValue);
        // A converter that returns another type makes the call fail, but aResult has been
        // overwritten by then.
        return aResult.metaType() == aTo;
    }
    // Converted in a copy, so aResult stays untouched when Qt cannot convert. An int 5 asked for
    // as QString has no registered pair and becomes the text 5 here.
    QVariant copy = aValue;
    if (!copy.convert(aTo)) return false;
    aResult = copy;
    return true;
}

void RegisterNullableConversions() { registerNullable(TValueConverters::GetInstance()); }
