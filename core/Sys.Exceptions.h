#pragma once
// The project's exception hierarchy: every error raised by our code derives
// from ESysError and carries the text that a screen shows or maps.

#include <QByteArray>
#include <QString>
#include <exception>

class ESysError : public std::exception {
public:
    explicit ESysError(const QString& aMessage) : FMessage(aMessage), FWhat(aMessage.toUtf8()) {}
    const QString& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FWhat.constData(); }

private:
    QString FMessage;
    QByteArray FWhat;
};

#define VANTOR_DECLARE_ERROR(Name, Base)                                   \
    class Name : public Base {                                             \
    public:                                                                \
        explicit Name(const QString& aMessage) : Base(aMessage) {}         \
    };

// A text that does not convert to the wanted value.
VANTOR_DECLARE_ERROR(EConvertError, ESysError)
// A file or folder that cannot be opened, created, read or written.
VANTOR_DECLARE_ERROR(EInOutError, ESysError)
// A value or index outside the allowed range.
VANTOR_DECLARE_ERROR(ERangeError, ESysError)
// A division by zero.
VANTOR_DECLARE_ERROR(EZeroDivide, ESysError)
// An argument a caller must not pass.
VANTOR_DECLARE_ERROR(EArgumentError, ESysError)
// A configuration that is missing or unusable.
VANTOR_DECLARE_ERROR(EConfigError, ESysError)
