#pragma once
// Typed reads of the variant values of a query row, and the "new member" band
// of a creation date. Stateless; safe on any thread.

#include "EnumHelper.h"
#include "Nullable.h"
#include "Sys.DateTime.h"

#include <QString>
#include <QVariant>

class TView {
public:
    TView() = delete;

    // A null (or invalid) value gives false, "", 0 or zero; any other value that
    // does not convert raises EConvertError.
    static bool GetFieldBool(const QVariant& aValue);
    static QString GetFieldStr(const QVariant& aValue);
    static qint32 GetFieldInt(const QVariant& aValue);
    static double GetFieldDouble(const QVariant& aValue);
    // Never raises: a value that is no date-time gives zero.
    static TDateTime GetFieldDateTime(const QVariant& aValue);

    // Null for a null value, otherwise the converted value (EConvertError when
    // it does not convert).
    static TNullable<bool> GetFieldNullableBool(const QVariant& aValue);
    static TNullable<qint32> GetFieldNullableInt(const QVariant& aValue);
    static TNullable<double> GetFieldNullableDouble(const QVariant& aValue);
    static TNullable<TDateTime> GetFieldNullableDateTime(const QVariant& aValue);
    static TNullable<QString> GetFieldNullableStr(const QVariant& aValue);

    static bool IsNullValue(const QVariant& aValue);
};

// Whole days from the creation date to now: 0-30 one month, 31-60 two, 61-90
// three, anything else none.
TIsNewMemberStatus GetIsNewMemberStatus(const TDateTime& aEntityCreatedDate);
