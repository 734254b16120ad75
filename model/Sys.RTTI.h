#pragma once
// Generic access to an entity's properties by name, through the generated
// field metadata: screens and the required-field check read and write members
// without knowing the entity's class. A property name is the field name
// without its "F" ("Name" for FName); lookups ignore case, as names typed by
// hand in screens do not always match the declaration's case.

#include "DB.Meta.h"
#include "DB.Object.h"
#include "Nullable.h"
#include "Sys.DateTime.h"
#include "Sys.Exceptions.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <memory>
#include <variant>

class TDBListBase;

// A missing property, or a value that does not fit the property's type.
VANTOR_DECLARE_ERROR(ESysRTTIError, ESysError)

// A lazy link read as what it is: a record holding the linked object (or none).
struct TRttiLink {
    TDBObject* Object = nullptr;
    bool operator==(const TRttiLink&) const = default;
};

// A list member: the list object of the entity.
struct TRttiList {
    TDBListBase* List = nullptr;
    bool operator==(const TRttiList&) const = default;
};

// The value of any property of the entity model. Plain columns hold their
// value; nullable columns the nullable record; an eager link the object
// reference (TDBObject*, null when empty); a lazy link a TRttiLink; a list a
// TRttiList; a blob its bytes. Enumeration members read as their qint32 ordinal.
using TRttiValue = std::variant<std::monostate, qint32, qint64, double, bool, QString, TDateTime,
                                TNullable<qint32>, TNullable<qint64>, TNullable<double>, TNullable<bool>,
                                TNullable<QString>, TNullable<TDateTime>, TDBObject*, TRttiLink, TRttiList,
                                QByteArray>;

inline bool IsEmptyValue(const TRttiValue& aValue) { return std::holds_alternative<std::monostate>(aValue); }

class TSysRTTI {
public:
    // A new, empty entity of class "DB.Schema." + aClassName; null when the
    // model has no such entity class.
    static std::unique_ptr<TDBObject> CreateDBSchemaObject(const QString& aClassName);

    // The property's value; ESysRTTIError when it does not exist.
    static TRttiValue GetPropAttribValueTValue(TDBObject* pObj, const QString& PropName);
    // The property's value; empty when it does not exist or is a record
    // (nullable value, lazy link, lazy list, blob).
    static TRttiValue GetPropAttribTValue(TDBObject* aObj, const QString& aPropName);
    // The property's value as a variant: a record gives its stored value (a
    // nullable that is not set gives its type's zero); a missing property
    // gives the integer 0.
    static QVariant GetPropAttribValue(TDBObject* aObj, const QString& aPropName);
    // The record-property read behind GetPropAttribValue.
    static QVariant GetRttiRecordTypeValue(TDBObject* aObj, const TFieldMeta& aProp);

    static qint64 GetPropAttribValueId(TDBObject* pObj);
    static TDateTime GetPropAttribValueRecVersion(TDBObject* pObj);
    // The Guid as text; empty when it is not set or the class has none.
    static QString GetPropAttribValueGuid(TDBObject* aObj);

    // Writes the property; ESysRTTIError when it does not exist or the value
    // does not fit its type. An empty value clears the property.
    static void SetPropAttribValue(TDBObject* pObj, const QString& pPropName, const TRttiValue& pPropValue);
    static void SetPropAttribValue(TDBObject* pObj, const QString& pPropName, TDateTime pPropValue);
    static void SetPropAttribValueId(TDBObject* pObj, const TRttiValue& pPropValue);
    static void SetPropAttribValueRecVersion(TDBObject* pObj, TDateTime pPropValue);

    // The field of a property, or null; exact spelling first, then ignoring case.
    static const TFieldMeta* FindProperty(const TDBObject* aObj, const QString& aPropName);
};
