#pragma once
// Small helpers shared by the test suites.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace TestSupport {
// A fresh folder of the per-process temporary tree (created).
QString MakeTempDir(const QString& aName);
// Whole file as bytes; empty when missing.
QByteArray ReadFileBytes(const QString& aPath);
void WriteFileBytes(const QString& aPath, const QByteArray& aBytes);
// The temporary root that the test main made for this process.
QString TempRoot();
// The identity every test process starts with (the desktop program's), so
// that settings files live in the process's private tree.
void RestoreIdentity();
// The folder of the built executables (Vantor, Doorwell, Freshet, vantor-server).
QString BinDir();

// The deployment settings of the test run with these keys added (a key
// already there is replaced) for one scope; the previous file afterwards.
class TDeploymentScope {
public:
    explicit TDeploymentScope(const QList<QPair<QByteArray, QByteArray>>& aValues);
    ~TDeploymentScope();
    TDeploymentScope(const TDeploymentScope&) = delete;
    TDeploymentScope& operator=(const TDeploymentScope&) = delete;

private:
    QString FSaved;
};
}  // namespace TestSupport
