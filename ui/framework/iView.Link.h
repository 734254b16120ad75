#pragma once
// Interfaces a separate window may be handed: a callback to its opener and
// the receiver of view links. No window of the program implements them yet.

#include <QString>
#include <QtGlobal>

class iCallbackMethod {
public:
    virtual ~iCallbackMethod() = default;
    virtual void CallbackMethod() = 0;
};

// A window that reacts when another window links to a form class.
class iViewLink {
public:
    virtual ~iViewLink() = default;
    virtual void ApplyViewLink(const QString& aFormClassName, qint64 aParams) = 0;
};
