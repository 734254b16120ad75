#pragma once
// The two records with which a client describes itself at every sign-in.

#include "Nullable.h"

#include <QString>
#include <QtGlobal>

// The operating system of the client.
class TOSVer {
public:
    qint64 Id() const { return FId; }
    void SetId(qint64 v) { FId = v; }
    const TNullable<int>& Architecture() const { return FArchitecture; }
    void SetArchitecture(const TNullable<int>& v) { FArchitecture = v; }
    const TNullable<int>& Build() const { return FBuild; }
    void SetBuild(const TNullable<int>& v) { FBuild = v; }
    const TNullable<int>& Major() const { return FMajor; }
    void SetMajor(const TNullable<int>& v) { FMajor = v; }
    const TNullable<int>& Minor() const { return FMinor; }
    void SetMinor(const TNullable<int>& v) { FMinor = v; }
    const TNullable<QString>& Name() const { return FName; }
    void SetName(const TNullable<QString>& v) { FName = v; }
    const TNullable<int>& Platform() const { return FPlatform; }
    void SetPlatform(const TNullable<int>& v) { FPlatform = v; }
    const TNullable<int>& ServicePackMajor() const { return FServicePackMajor; }
    void SetServicePackMajor(const TNullable<int>& v) { FServicePackMajor = v; }
    const TNullable<int>& ServicePackMinor() const { return FServicePackMinor; }
    void SetServicePackMinor(const TNullable<int>& v) { FServicePackMinor = v; }

    qint64 FId = 0;
    TNullable<int> FArchitecture;
    TNullable<int> FBuild;
    TNullable<int> FMajor;
    TNullable<int> FMinor;
    TNullable<QString> FName;
    TNullable<int> FPlatform;
    TNullable<int> FServicePackMajor;
    TNullable<int> FServicePackMinor;
};

// The client application's module and version.
class TAppVer {
public:
    qint64 Id() const { return FId; }
    void SetId(qint64 v) { FId = v; }
    const TNullable<int>& ModuleId() const { return FModuleId; }
    void SetModuleId(const TNullable<int>& v) { FModuleId = v; }
    const TNullable<int>& Major() const { return FMajor; }
    void SetMajor(const TNullable<int>& v) { FMajor = v; }
    const TNullable<int>& Minor() const { return FMinor; }
    void SetMinor(const TNullable<int>& v) { FMinor = v; }
    const TNullable<int>& ReleaseX() const { return FReleaseX; }
    void SetReleaseX(const TNullable<int>& v) { FReleaseX = v; }

    qint64 FId = 0;
    TNullable<int> FModuleId;
    TNullable<int> FMajor;
    TNullable<int> FMinor;
    TNullable<int> FReleaseX;
};
