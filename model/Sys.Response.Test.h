#pragma once
// The response record of a server write. It is a view record mapped by
// convention: every field is a member of its JSON form, "$type" is
// "Sys.Response.Test.TSysResponseTest".

#include "DB.Meta.h"
#include "ISys.Response.Test.h"

#include <QString>
#include <exception>

class TSysResponseTest : public TDBObject, public ISysResponseTest {
public:
    // Success true, Id 0, Done PSelected, everything else zero or empty.
    TSysResponseTest();
    // Success and Id as given, Done PSelected. A key that does not fit the
    // record's 32-bit Id raises ERangeError instead of being cut.
    TSysResponseTest(bool eSuccess, qint64 eId, const std::exception* eDBError);

    static const TClassMeta StaticMeta;
    const TClassMeta& ClassMeta() const override { return StaticMeta; }

    bool Success() const override { return FSuccess; }
    void SetSuccess(bool aValue) override { FSuccess = aValue; }
    TSysCRUDOperation Done() const override { return static_cast<TSysCRUDOperation>(FDone); }
    void SetDone(TSysCRUDOperation aValue) override { FDone = static_cast<int>(aValue); }
    qint32 Id() const override { return FId; }
    void SetId(qint32 aValue) override { FId = aValue; }
    qint32 ErrorCode() const override { return FErrorCode; }
    void SetErrorCode(qint32 aValue) override { FErrorCode = aValue; }
    TFDCommandExceptionKind Kind() const override { return static_cast<TFDCommandExceptionKind>(FKind); }
    void SetKind(TFDCommandExceptionKind aValue) override { FKind = static_cast<int>(aValue); }
    QString MessageX() const override { return FMessageX; }
    void SetMessageX(const QString& aValue) override { FMessageX = aValue; }
    QString ClassNameX() const override { return FClassNameX; }
    void SetClassNameX(const QString& aValue) override { FClassNameX = aValue; }
    QString UnitNameX() const override { return FUnitNameX; }
    void SetUnitNameX(const QString& aValue) override { FUnitNameX = aValue; }
    QString GetDoneStr() const override;

private:
    friend struct TSysResponseTestAccess;
    bool FSuccess = true;
    int FDone = static_cast<int>(TSysCRUDOperation::PSelected);  // ordinal: the metadata's Enum storage
    qint32 FId = 0;
    qint32 FErrorCode = 0;
    int FKind = static_cast<int>(TFDCommandExceptionKind::ekOther);
    QString FMessageX;
    QString FClassNameX;
    QString FUnitNameX;
};
