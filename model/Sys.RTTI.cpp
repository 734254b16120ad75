/*
 * Reads and writes entity members by property name. A name is resolved to its field metadata, and
 * the field's kind then selects the typed accessor and the variant alternative that carries the
 * value. Strict reads and all writes raise an error for a null object or an unknown name, while
 * the lenient reads return a fallback. Writes share one conversion step that stores either a
 * fitting value or nothing, then reports the misfit. No state is kept between calls.
 */
#include "Sys.RTTI.h"

#include "DB.Proxy.h"
#include "DB.Schema.Classes.h"

#include <limits>

namespace {

const QString kEntityUnitPrefix = QStringLiteral("DB.Schema.");

[[noreturn]] void RaiseNotFound(const TDBObject* aObj, const QString& aPropName) {
    throw ESysRTTIError(QStringLiteral("Field %1 not found in %2").arg(aPropName, aObj->ClassMeta().ClassName()));
}

[[noreturn]] void RaiseBadValue(const TDBObject* aObj, const TFieldMeta& aField) {
    throw ESysRTTIError(QStringLiteral("Invalid value for field %1 of %2 (%3)")
                            .arg(aField.ColumnName(), aObj->ClassMeta().ClassName(), QString::fromLatin1(aField.TypeText)));
}

void RequireObject(const TDBObject* aObj) {
    if (!aObj) throw EArgumentError(QStringLiteral("Objeto inexistente."));
}

// The object is checked first because the not-found message needs its class name. A null object
// thus raises EArgumentError and an unknown name ESysRTTIError.
const TFieldMeta& RequireProperty(TDBObject* aObj, const QString& aPropName) {
    RequireObject(aObj);
    const TFieldMeta* f = TSysRTTI::FindProperty(aObj, aPropName);
    if (!f) RaiseNotFound(aObj, aPropName);
    return *f;
}

// Separates members wrapped in a record from those read directly. Eager links and lists count as
// direct, so GetPropAttribTValue returns them but gives nothing for lazy ones.
bool IsRecord(const TFieldMeta& f) {
    if (f.IsNullable()) return true;
    switch (f.Kind) {
        case TFieldKind::Blob:
            return true;
        case TFieldKind::Link:
        case TFieldKind::List:
            return !f.Is(ffEager);
        default:
            return false;
    }
}

TRttiValue ReadField(TDBObject* o, const TFieldMeta& f) {
    switch (f.Kind) {
        case TFieldKind::Int32: return f.Int32(o);
        case TFieldKind::Int64: return f.Int64(o);
        case TFieldKind::Double: return f.Double(o);
        case TFieldKind::Bool: return f.Bool(o);
        case TFieldKind::Text: return f.Text(o);
        case TFieldKind::DateTime: return f.DateTime(o);
        case TFieldKind::Enum: return qint32(f.EnumOrdinal(o));
        case TFieldKind::NInt32: return f.NInt32(o);
        case TFieldKind::NInt64: return f.NInt64(o);
        case TFieldKind::NDouble: return f.NDouble(o);
        case TFieldKind::NBool: return f.NBool(o);
        case TFieldKind::NText: return f.NText(o);
        case TFieldKind::NDateTime: return f.NDateTime(o);
        case TFieldKind::Blob: return f.Blob(o).Data();
        case TFieldKind::Link:
            if (f.Is(ffEager)) return f.Link(o).Object();
            // The wrapper type is how a caller tells a lazy link from an eager one, which comes
            // back as a bare TDBObject pointer.
            return TRttiLink{f.Link(o).Object()};
        case TFieldKind::List:
            // Handing out the list counts as reading it, even if the caller never looks at its
            // items.
            f.List(o).MarkListRead();
            return TRttiList{&f.List(o)};
    }
    return {};
}

// Whole numbers convert to any wider number; anything else must match.
template <typename T>
bool ToInteger(const TRttiValue& v, T& aOut) {
    if (const auto* i = std::get_if<qint32>(&v)) {
        aOut = T(*i);
        return true;
    }
    if (const auto* l = std::get_if<qint64>(&v)) {
        // For a 32-bit target 2147483648 is refused rather than wrapped, and aOut keeps its old
        // value; for a 64-bit target the test never refuses.
        if (*l < qint64(std::numeric_limits<T>::min()) || *l > qint64(std::numeric_limits<T>::max())) return false;
        aOut = T(*l);
        return true;
    }
    return false;
}

bool ToDouble(const TRttiValue& v, double& aOut) {
    if (const auto* d = std::get_if<double>(&v)) {
        aOut = *d;
        return true;
    }
    // Goes through qint64 so that both integer widths are accepted; text and booleans are not.
    qint64 l = 0;
    if (ToInteger(v, l)) {
        aOut = double(l);
        return true;
    }
    return false;
}

// A nullable takes its own record, a plain value (set) or nothing (cleared).
template <typename T, typename Convert>
bool WriteNullable(TNullable<T>& aTarget, const TRttiValue& v, Convert&& aConvert) {
    // Tried in this order: empty, the same nullable type, a plain value. A nullable of another
    // type does not fit, so a TNullable<qint32> is refused by a TNullable<qint64> although a plain
    // qint32 is accepted. The target changes only once the value has converted.
    if (IsEmptyValue(v)) {
        aTarget.Clear();
        return true;
    }
    if (const auto* n = std::get_if<TNullable<T>>(&v)) {
        aTarget = *n;
        return true;
    }
    T plain{};
    if (!aConvert(v, plain)) return false;
    aTarget = plain;
    return true;
}

// No conversion at all: the integer 1 is not accepted for a boolean, nor a number for text.
template <typename T>
bool Exact(const TRttiValue& v, T& aOut) {
    if (const auto* x = std::get_if<T>(&v)) {
        aOut = *x;
        return true;
    }
    return false;
}

// The helpers write to the member only on success, so a value that does not fit leaves the old one
// in place before the error is raised at the end. An empty value resets a plain member to its zero
// and clears a nullable.
void WriteField(TDBObject* o, const TFieldMeta& f, const TRttiValue& v) {
    const bool empty = IsEmptyValue(v);
    bool ok = true;
    switch (f.Kind) {
        case TFieldKind::Int32:
            if (empty) f.Int32(o) = 0;
            else ok = ToInteger(v, f.Int32(o));
            break;
        case TFieldKind::Int64:
            if (empty) f.Int64(o) = 0;
            else ok = ToInteger(v, f.Int64(o));
            break;
        case TFieldKind::Enum: {
            qint32 ordinal = 0;
            // An empty value stores ordinal 0.
            ok = empty || ToInteger(v, ordinal);
            if (ok) f.EnumOrdinal(o) = ordinal;
            break;
        }
        case TFieldKind::Double:
            if (empty) f.Double(o) = 0;
            else ok = ToDouble(v, f.Double(o));
            break;
        case TFieldKind::Bool:
            if (empty) f.Bool(o) = false;
            else ok = Exact(v, f.Bool(o));
            break;
        case TFieldKind::Text:
            if (empty) f.Text(o).clear();
            else ok = Exact(v, f.Text(o));
            break;
        case TFieldKind::DateTime:
            if (empty) f.DateTime(o) = TDateTime();
            else ok = Exact(v, f.DateTime(o));
            break;
        case TFieldKind::NInt32: ok = WriteNullable(f.NInt32(o), v, ToInteger<qint32>); break;
        case TFieldKind::NInt64: ok = WriteNullable(f.NInt64(o), v, ToInteger<qint64>); break;
        case TFieldKind::NDouble: ok = WriteNullable(f.NDouble(o), v, ToDouble); break;
        case TFieldKind::NBool: ok = WriteNullable(f.NBool(o), v, Exact<bool>); break;
        case TFieldKind::NText: ok = WriteNullable(f.NText(o), v, Exact<QString>); break;
        case TFieldKind::NDateTime: ok = WriteNullable(f.NDateTime(o), v, Exact<TDateTime>); break;
        case TFieldKind::Blob: {
            QByteArray bytes;
            ok = empty || Exact(v, bytes);
            if (ok) f.Blob(o).SetData(bytes);
            break;
        }
        case TFieldKind::Link: {
            TDBObject* target = nullptr;
            // Both link forms are accepted whatever the field's loading mode, so a value read from
            // an eager link can be written to a lazy one and back. An empty value or a null
            // pointer passes null to SetLinkObject.
            if (const auto* l = std::get_if<TRttiLink>(&v)) target = l->Object;
            else ok = empty || Exact(v, target);
            if (!ok) break;
            // A target that SetLinkObject rejects with EArgumentError is reported as a bad value,
            // so callers see the same ESysRTTIError as for any other misfit.
            try {
                f.SetLinkObject(o, target);
            } catch (const EArgumentError&) {
                ok = false;
            }
            break;
        }
        case TFieldKind::List:
            ok = false;  // lists change through their items, never by assignment
            break;
    }
    if (!ok) RaiseBadValue(o, f);
}

}  // namespace

const TFieldMeta* TSysRTTI::FindProperty(const TDBObject* aObj, const QString& aPropName) {
    if (!aObj || aPropName.isEmpty()) return nullptr;
    const TClassMeta& meta = aObj->ClassMeta();
    const QString fieldName = QLatin1Char('F') + aPropName;
    // The exact match comes first so that fields differing only in case each stay reachable by
    // their own spelling. Otherwise "name" becomes "Fname" and finds FName.
    if (const TFieldMeta* f = meta.FindField(fieldName)) return f;
    const TFieldMeta* found = nullptr;
    meta.ForEachField([&](const TFieldMeta& f) {
        // The walk goes on after a match, so the test on found keeps the first field in metadata
        // order.
        if (!found && QLatin1String(f.Name).compare(fieldName, Qt::CaseInsensitive) == 0) found = &f;
    });
    return found;
}

// Unlike property lookup this comparison respects case: "TInvoice" is looked up as
// "DB.Schema.TInvoice". Classes without a Create function are passed over.
std::unique_ptr<TDBObject> TSysRTTI::CreateDBSchemaObject(const QString& aClassName) {
    const QString qualified = kEntityUnitPrefix + aClassName;
    for (const TClassMeta* meta : SchemaEntityClasses())
        if (meta && meta->Create && meta->QualifiedName() == qualified) return meta->Create();
    return nullptr;
}

TRttiValue TSysRTTI::GetPropAttribValueTValue(TDBObject* pObj, const QString& PropName) {
    return ReadField(pObj, RequireProperty(pObj, PropName));
}

// A null object gives an empty value here, because FindProperty returns null for it;
// GetPropAttribValueTValue raises an error instead.
TRttiValue TSysRTTI::GetPropAttribTValue(TDBObject* aObj, const QString& aPropName) {
    const TFieldMeta* f = FindProperty(aObj, aPropName);
    if (!f || IsRecord(*f)) return {};
    return ReadField(aObj, *f);
}

QVariant TSysRTTI::GetRttiRecordTypeValue(TDBObject* aObj, const TFieldMeta& aProp) {
    // The stored value of the record, without loading anything.
    switch (aProp.Kind) {
        case TFieldKind::NInt32: return QVariant::fromValue(aProp.NInt32(aObj).ValueOrDefault());
        case TFieldKind::NInt64: return QVariant::fromValue(aProp.NInt64(aObj).ValueOrDefault());
        case TFieldKind::NDouble: return QVariant::fromValue(aProp.NDouble(aObj).ValueOrDefault());
        case TFieldKind::NBool: return QVariant::fromValue(aProp.NBool(aObj).ValueOrDefault());
        case TFieldKind::NText: return QVariant::fromValue(aProp.NText(aObj).ValueOrDefault());
        case TFieldKind::NDateTime: return QVariant::fromValue(aProp.NDateTime(aObj).ValueOrDefault());
        // Peek is used here where ReadField calls Object(), which keeps this read from loading the
        // link.
        case TFieldKind::Link: return QVariant::fromValue(aProp.Link(aObj).Peek());
        default: return {};  // blobs and lists have no single stored value
    }
}

QVariant TSysRTTI::GetPropAttribValue(TDBObject* aObj, const QString& aPropName) {
    const TFieldMeta* f = FindProperty(aObj, aPropName);
    if (!f) return QVariant(0);
    if (IsRecord(*f)) return GetRttiRecordTypeValue(aObj, *f);
    const TRttiValue v = ReadField(aObj, *f);
    return std::visit(
        [](const auto& x) -> QVariant {
            using T = std::decay_t<decltype(x)>;
            // An empty value becomes an invalid QVariant instead of one that wraps std::monostate.
            if constexpr (std::is_same_v<T, std::monostate>) return {};
            else return QVariant::fromValue(x);
        },
        v);
}

// Accepts a key of either integer width and widens it to 64 bits; a nullable key is refused as a
// bad value.
qint64 TSysRTTI::GetPropAttribValueId(TDBObject* pObj) {
    const TRttiValue v = GetPropAttribValueTValue(pObj, QStringLiteral("Id"));
    if (const auto* l = std::get_if<qint64>(&v)) return *l;
    if (const auto* i = std::get_if<qint32>(&v)) return *i;
    // The dereference cannot meet null: the read above has already raised an error if the property
    // is missing.
    RaiseBadValue(pObj, *FindProperty(pObj, QStringLiteral("Id")));
}

TDateTime TSysRTTI::GetPropAttribValueRecVersion(TDBObject* pObj) {
    const TRttiValue v = GetPropAttribValueTValue(pObj, QStringLiteral("RecVersion"));
    if (const auto* d = std::get_if<TDateTime>(&v)) return *d;
    // A version that is not set comes back as the default TDateTime, not as an error.
    if (const auto* n = std::get_if<TNullable<TDateTime>>(&v)) return n->ValueOrDefault();
    RaiseBadValue(pObj, *FindProperty(pObj, QStringLiteral("RecVersion")));
}

// Never raises for a null object or a class without the property; both give an empty string. Kinds
// other than text go through QVariant's own text conversion.
QString TSysRTTI::GetPropAttribValueGuid(TDBObject* aObj) {
    const TFieldMeta* f = FindProperty(aObj, QStringLiteral("Guid"));
    if (!f) return {};
    if (f->Kind == TFieldKind::Text) return f->Text(aObj);
    if (f->Kind == TFieldKind::NText) return f->NText(aObj).ValueOrDefault();
    return GetPropAttribValue(aObj, QStringLiteral("Guid")).toString();
}

void TSysRTTI::SetPropAttribValue(TDBObject* pObj, const QString& pPropName, const TRttiValue& pPropValue) {
    WriteField(pObj, RequireProperty(pObj, pPropName), pPropValue);
}

void TSysRTTI::SetPropAttribValue(TDBObject* pObj, const QString& pPropName, TDateTime pPropValue) {
    WriteField(pObj, RequireProperty(pObj, pPropName), TRttiValue(pPropValue));
}

// The member's width still applies: a qint64 beyond the 32-bit range raises ESysRTTIError when Id
// is a qint32.
void TSysRTTI::SetPropAttribValueId(TDBObject* pObj, const TRttiValue& pPropValue) {
    SetPropAttribValue(pObj, QStringLiteral("Id"), pPropValue);
}

// Works for a plain and for a nullable RecVersion, since WriteField sets a nullable from a plain
// value.
void TSysRTTI::SetPropAttribValueRecVersion(TDBObject* pObj, TDateTime pPropValue) {
    SetPropAttribValue(pObj, QStringLiteral("RecVersion"), pPropValue);
}
