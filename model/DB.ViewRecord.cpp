/*
 * Fills an object's fields from the values of a query row, finding each field by name in the class
 * metadata. Apply stores the constants, then looks for the row's multiplier, then passes the
 * remaining columns to Store, which picks the conversion from the field's kind and the rule flags.
 * An exception midway leaves the fields stored so far in place.
 */
#include "DB.ViewRecord.h"

#include "Sys.Exceptions.h"
#include "Sys.Math.h"
#include "SysMisc.View.h"

namespace ViewRow {

namespace {

[[noreturn]] void ThrowNull(const TFieldMeta& aField) {
    throw EConvertError(QStringLiteral("Could not convert variant of type (Null) into type %1 (%2)")
                            .arg(QString::fromLatin1(FieldKindName(aField.Kind)), aField.FieldName()));
}

qint64 Full64(const QVariant& aValue) {
    bool ok = false;
    const qint64 v = aValue.toLongLong(&ok);
    if (!ok) throw EConvertError(QStringLiteral("Could not convert variant into type Int64"));
    return v;
}

// The sign changes before the rounding: 3.14159 with vrNegate and vrRound2 becomes -3.14159, then
// -3.14. With both rounding flags set, two decimals win.
double RealOf(const QVariant& aValue, quint16 aRules) {
    double v = (aRules & vrAsInt32) ? TView::GetFieldInt(aValue) : TView::GetFieldDouble(aValue);
    if (aRules & vrNegate) v = -v;
    if (aRules & vrRound2) v = Rounded(v, 2);
    else if (aRules & vrRound1) v = Rounded(v, 1);
    return v;
}

TDateTime DateOf(const QVariant& aValue, quint16 aRules) {
    const TDateTime v = TView::GetFieldDateTime(aValue);
    if (aRules & vrStartOfDay) return StartOfDay(v);
    if (aRules & vrEndOfDay) return EndOfDay(v);
    return v;
}

// A null is refused up front just for fields that cannot be null. A nullable field goes on and
// becomes null, or a plain value under vrPlain; vrPlain with vrFull64 still fails on null, in
// Int64Of.
void Store(TDBObject& aObject, const TFieldMeta& f, const QVariant& v, quint16 aRules) {
    const bool isNull = TView::IsNullValue(v);
    if (isNull && (aRules & (vrNoNull | vrFull64)) && !f.IsNullable()) ThrowNull(f);
    TDBObject* o = &aObject;
    // Kinds without a case here leave this switch and are read by the second one, as if vrPlain
    // were not set.
    if (aRules & vrPlain) {
        // A nullable field that keeps the plain value: never null afterwards.
        switch (f.Kind) {
            case TFieldKind::NInt32: f.NInt32(o) = TView::GetFieldInt(v); return;
            case TFieldKind::NInt64: f.NInt64(o) = Int64Of(v, aRules & vrFull64); return;
            case TFieldKind::NDouble: f.NDouble(o) = RealOf(v, aRules); return;
            case TFieldKind::NBool: f.NBool(o) = TView::GetFieldBool(v); return;
            case TFieldKind::NText: f.NText(o) = TView::GetFieldStr(v); return;
            case TFieldKind::NDateTime: f.NDateTime(o) = DateOf(v, aRules); return;
            default: break;
        }
    }
    switch (f.Kind) {
        case TFieldKind::Int32: f.Int32(o) = TView::GetFieldInt(v); break;
        case TFieldKind::Int64: f.Int64(o) = Int64Of(v, aRules & vrFull64); break;
        case TFieldKind::Double: f.Double(o) = RealOf(v, aRules); break;
        case TFieldKind::Bool: f.Bool(o) = TView::GetFieldBool(v); break;
        case TFieldKind::Text: f.Text(o) = TView::GetFieldStr(v); break;
        case TFieldKind::DateTime: f.DateTime(o) = DateOf(v, aRules); break;
        case TFieldKind::Enum: f.EnumOrdinal(o) = TView::GetFieldInt(v); break;
        case TFieldKind::NInt32: f.NInt32(o) = TView::GetFieldNullableInt(v); break;
        case TFieldKind::NInt64:
            // Null is tested first because Int64Of returns a plain integer and cannot hand a null
            // on; the real and date-time cases below do the same.
            if (isNull) f.NInt64(o) = TNullable<qint64>();
            else f.NInt64(o) = Int64Of(v, aRules & vrFull64);
            break;
        case TFieldKind::NDouble:
            if (isNull) f.NDouble(o) = TNullable<double>();
            else f.NDouble(o) = RealOf(v, aRules);
            break;
        case TFieldKind::NBool: f.NBool(o) = TView::GetFieldNullableBool(v); break;
        case TFieldKind::NText: f.NText(o) = TView::GetFieldNullableStr(v); break;
        case TFieldKind::NDateTime:
            if (isNull) f.NDateTime(o) = TNullable<TDateTime>();
            else f.NDateTime(o) = DateOf(v, aRules);
            break;
        // SetData also drops any descriptor, so even a null value leaves the blob as loaded, empty
        // data.
        case TFieldKind::Blob: f.Blob(o).SetData(isNull ? QByteArray() : v.toByteArray()); break;
        case TFieldKind::Link:
        case TFieldKind::List:
            throw EArgumentError(QStringLiteral("%1 cannot be filled from a row value").arg(f.FieldName()));
    }
}

// Constants arrive as doubles, so the casts to integer kinds drop any fraction. Text, date-time
// and nullable kinds are refused.
void StoreConstant(TDBObject& aObject, const TFieldMeta& f, double aValue) {
    TDBObject* o = &aObject;
    switch (f.Kind) {
        case TFieldKind::Int32: f.Int32(o) = static_cast<qint32>(aValue); break;
        case TFieldKind::Int64: f.Int64(o) = static_cast<qint64>(aValue); break;
        case TFieldKind::Double: f.Double(o) = aValue; break;
        case TFieldKind::Bool: f.Bool(o) = aValue != 0; break;
        case TFieldKind::Enum: f.EnumOrdinal(o) = static_cast<int>(aValue); break;
        default:
            throw EArgumentError(QStringLiteral("%1 cannot hold a constant").arg(f.FieldName()));
    }
}

const TFieldMeta& FieldOf(const TDBObject& aObject, const char* aName) {
    const TFieldMeta* f = aObject.ClassMeta().FindField(QLatin1StringView(aName));
    if (!f)
        throw EArgumentError(QStringLiteral("%1 has no field %2")
                                 .arg(aObject.ClassMeta().ClassName(), QString::fromLatin1(aName)));
    return *f;
}

}  // namespace

void Apply(TDBObject& aObject, const TViewRowSpec& aSpec, const TViewRow& aRow) {
    // Checked before anything is stored, so a row of the wrong length leaves the object untouched.
    if (aRow.size() != aSpec.ColumnCount)
        throw EArgumentError(QStringLiteral("%1: the row has %2 values, %3 expected")
                                 .arg(aObject.ClassMeta().ClassName())
                                 .arg(aRow.size())
                                 .arg(aSpec.ColumnCount));
    // Constants go in first, so a column that names the same field overwrites the constant.
    for (int i = 0; i < aSpec.ConstantCount; ++i)
        StoreConstant(aObject, FieldOf(aObject, aSpec.Constants[i].Field), aSpec.Constants[i].Value);
    // The multiplier gets its own pass because its column may stand after the ones it applies to.
    // Without such a column it stays 1; with several, the last one counts.
    double multiplier = 1;
    for (int i = 0; i < aSpec.ColumnCount; ++i)
        if (aSpec.Columns[i].Rules & vrMultiplier) multiplier = TView::GetFieldInt(aRow.at(i));
    for (int i = 0; i < aSpec.ColumnCount; ++i) {
        const quint16 rules = aSpec.Columns[i].Rules;
        if (rules & vrMultiplier) continue;
        const TFieldMeta& f = FieldOf(aObject, aSpec.Columns[i].Field);
        Store(aObject, f, aRow.at(i), rules);
        // Multiplies the value already stored, thus after sign and rounding: 2.346 with vrRound2
        // and a multiplier of 3 gives 2.35 * 3 = 7.05, where rounding last would give 7.04.
        if ((rules & vrTimes) && f.Kind == TFieldKind::Double) f.Double(&aObject) *= multiplier;
    }
}

void Store(TDBObject& aObject, const char* aField, const QVariant& aValue, quint16 aRules) {
    Store(aObject, FieldOf(aObject, aField), aValue, aRules);
}

qint64 Int64Of(const QVariant& aValue, bool aFull64) {
    // Without aFull64, even a 64-bit field gets its value through the 32-bit integer rule.
    if (!aFull64) return TView::GetFieldInt(aValue);
    // Needed besides the check in Store, which lets nullable fields pass, and for callers that
    // come here directly.
    if (TView::IsNullValue(aValue)) throw EConvertError(QStringLiteral("Could not convert variant of type (Null) into type Int64"));
    return Full64(aValue);
}

// SMRoundTo takes a power of ten, hence the minus: two decimals are passed as -2, for steps of
// 0.01.
double Rounded(double aValue, int aDecimals) { return TSysMath::SMRoundTo(aValue, -aDecimals); }

TDateTime StartOfDay(const TDateTime& aValue) { return aValue.DatePart(); }

// Drops the time of day first, so any moment of a day gives the same result: midnight plus
// 86399999 ms, which is 23:59:59.999.
TDateTime EndOfDay(const TDateTime& aValue) { return aValue.DatePart().AddMs(TDateTime::MsPerDay - 1); }

}  // namespace ViewRow
