#pragma once
// The interface of the record every server write answers with, and the
// operation it reports (TSysCRUDOperation, declared with the other value sets).

#include "DB.SchemaEnum.h"

#include <QString>

// {EC398B87-C9DD-4E74-9EFD-725F71798832}
inline constexpr char kISysResponseTestIID[] = "{EC398B87-C9DD-4E74-9EFD-725F71798832}";

class ISysResponseTest {
public:
    virtual ~ISysResponseTest() = default;

    virtual bool Success() const = 0;
    virtual void SetSuccess(bool aValue) = 0;
    virtual TSysCRUDOperation Done() const = 0;
    virtual void SetDone(TSysCRUDOperation aValue) = 0;
    virtual qint32 Id() const = 0;
    virtual void SetId(qint32 aValue) = 0;
    virtual qint32 ErrorCode() const = 0;
    virtual void SetErrorCode(qint32 aValue) = 0;
    virtual TFDCommandExceptionKind Kind() const = 0;
    virtual void SetKind(TFDCommandExceptionKind aValue) = 0;
    virtual QString MessageX() const = 0;
    virtual void SetMessageX(const QString& aValue) = 0;
    virtual QString ClassNameX() const = 0;
    virtual void SetClassNameX(const QString& aValue) = 0;
    virtual QString UnitNameX() const = 0;
    virtual void SetUnitNameX(const QString& aValue) = 0;
    // "Inserted", "Deleted", "Updated", "Selected" or "None".
    virtual QString GetDoneStr() const = 0;
};
