#pragma once
// Loads the program's modules (Module.Api.h) on first use: the file
// "vantor-module-<name>.so" in the program's own folder, kept loaded until
// the program ends. A missing or foreign module is an error with its reason
// in Portuguese, never a crash.

#include "Module.Api.h"

#include <QString>

class TModuleLoader {
public:
    TModuleLoader() = delete;

    // The module's table; null with the reason in aError when it cannot be
    // loaded (asked again on the next call).
    template <class T>
    static const T* Api(QString* aError = nullptr) {
        const T* api = static_cast<const T*>(Entry(QString::fromLatin1(T::Name), aError));
        if (api && api->Version != VantorModuleVersion) {
            if (aError) *aError = VersionError(QString::fromLatin1(T::Name));
            return nullptr;
        }
        return api;
    }

    // The module's file.
    static QString FilePath(const QString& aName);
    // Where modules are looked for (default: the program's folder). Tests
    // point it elsewhere; empty: the default again. Modules loaded stay.
    static void SetFolder(const QString& aFolder);
    static QString Folder();

private:
    static const void* Entry(const QString& aName, QString* aError);
    static QString VersionError(const QString& aName);
};
