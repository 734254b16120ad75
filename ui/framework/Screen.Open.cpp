/*
 * Holds the arguments a screen is opened with and tells open windows about changed records. Named
 * values sit in a list, not a map, so their order survives into Names, Describe and the
 * comparison. Describe turns values, filter and record into lines for people, using the two text
 * helpers below. The broadcasts stand apart from the arguments: they walk the application's
 * top-level windows and call those that implement the matching interface.
 */
#include "Screen.Open.h"

#include "DB.Client.Engine.h"
#include "iView.Refresh.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

TScreenArgs& TScreenArgs::Set(const QString& aName, const QVariant& aValue) {
    for (auto& value : FValues)
        if (value.first == aName) {
            // Overwriting in place keeps names unique, which lets the lookups stop at the first
            // match.
            value.second = aValue;
            return *this;
        }
    FValues.append({aName, aValue});
    return *this;
}

QVariant TScreenArgs::Value(const QString& aName, const QVariant& aDefault) const {
    for (const auto& value : FValues)
        if (value.first == aName) return value.second;
    // The default stands only for an absent name; a name set to an invalid QVariant returns that,
    // and Has says true for it.
    return aDefault;
}

bool TScreenArgs::Has(const QString& aName) const {
    for (const auto& value : FValues)
        if (value.first == aName) return true;
    return false;
}

QStringList TScreenArgs::Names() const {
    QStringList names;
    for (const auto& value : FValues) names << value.first;
    return names;
}

TScreenArgs& TScreenArgs::SetParams(const TFrameFilterParams& aParams) {
    FParams = aParams;
    return *this;
}

TScreenArgs& TScreenArgs::SetRecord(TDBObject* aRecord) {
    FRecord = aRecord;
    return *this;
}

namespace {
QString valueText(const QVariant& aValue) {
    if (!aValue.isValid() || aValue.isNull()) return QStringLiteral("(vazio)");
    if (aValue.typeId() == QMetaType::Bool) return aValue.toBool() ? QStringLiteral("sim") : QStringLiteral("não");
    if (aValue.typeId() == QMetaType::QVariantList) {
        QStringList items;
        // Lists nest by recursion: the list 1, true, invalid reads "1, sim, (vazio)".
        for (const QVariant& v : aValue.toList()) items << valueText(v);
        return items.isEmpty() ? QStringLiteral("(vazio)") : items.join(QStringLiteral(", "));
    }
    return aValue.toString();
}

QString dateText(const TDateTime& aValue) {
    const QDateTime d = aValue.ToQDateTime();
    // Midnight is taken as a plain day: 5 March 2024 at 00:00 reads "05/03/2024", at 14:30
    // "05/03/2024 14:30:00".
    return aValue.MsOfDay() == 0 ? d.toString(QStringLiteral("dd/MM/yyyy")) : d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}
}  // namespace

QStringList TScreenArgs::Describe() const {
    QStringList lines;
    for (const auto& value : FValues) lines << QStringLiteral("%1: %2").arg(value.first, valueText(value.second));
    if (FParams) {
        const TFrameFilterParams empty;
        const TFrameFilterParams& p = *FParams;
// Each macro writes a line only when the field differs from a new record's; #N puts the field's
// own name in the label.
#define VANTOR_DESCRIBE_DATE(N) \
    if (p.N != empty.N) lines << QStringLiteral("Filtro." #N ": %1").arg(dateText(p.N));
#define VANTOR_DESCRIBE_INT(N) \
    if (p.N != empty.N) lines << QStringLiteral("Filtro." #N ": %1").arg(p.N);
#define VANTOR_DESCRIBE_TEXT(N) \
    if (p.N != empty.N) lines << QStringLiteral("Filtro." #N ": %1").arg(p.N);
#define VANTOR_DESCRIBE_FLAG(N) \
    if (p.N != empty.N) lines << QStringLiteral("Filtro." #N ": %1").arg(p.N ? QStringLiteral("sim") : QStringLiteral("não"));
        // The field list picks one of the four macros for each field, so a field added to that
        // list shows up here too.
        VANTOR_FRAME_FILTER_FIELDS(VANTOR_DESCRIBE_DATE, VANTOR_DESCRIBE_INT, VANTOR_DESCRIBE_TEXT, VANTOR_DESCRIBE_FLAG)
#undef VANTOR_DESCRIBE_DATE
#undef VANTOR_DESCRIBE_INT
#undef VANTOR_DESCRIBE_TEXT
#undef VANTOR_DESCRIBE_FLAG
        if (p == empty) lines << QStringLiteral("Filtro: (vazio)");
    }
    if (FRecord) {
        const QString name = QLatin1String(FRecord->ClassMeta().Name);
        try {
            lines << QStringLiteral("Registo: %1 %2").arg(name).arg(DBObjectId(FRecord));
        } catch (const std::exception&) {
            lines << QStringLiteral("Registo: %1").arg(name);  // a row without an id (a summary line)
        }
    }
    return lines;
}

bool TScreenArgs::operator==(const TScreenArgs& aOther) const {
    // Order counts: A then B differs from B then A. Records compare by address, so two copies of
    // one record are unequal.
    return FValues == aOther.FValues && FParams == aOther.FParams && FRecord == aOther.FRecord;
}

void BroadcastRefreshGenericSearch(TSearchType aSearchType, int aId, const QString& aTableName,
                                   TSearchUpdateType aSearchUpdateType) {
    // A window may close while it is told: walk guarded pointers.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows << w;
    // A window destroyed during the walk leaves a null pointer, the cast gives null and it is
    // skipped. Windows opened meanwhile are not told.
    for (const QPointer<QWidget>& w : windows)
        if (auto* target = dynamic_cast<iRefreshGenericSearch*>(w.data()))
            target->RefreshGenericSearch(aSearchType, aId, aTableName, aSearchUpdateType);
}

// Walks guarded pointers as above; a widget inside a window hears of it only if that window passes
// it on.
void BroadcastRefreshProspec(int aProspecId) {
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows << w;
    for (const QPointer<QWidget>& w : windows)
        if (auto* target = dynamic_cast<iRefreshProspec*>(w.data())) target->RefreshProspec(aProspecId);
}
