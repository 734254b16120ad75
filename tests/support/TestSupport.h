#pragma once
// Small helpers shared by the test suites.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class QObject;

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
// A file made once for every test process of this build: aMake writes it to
// the path it is given the first time any process asks for aKey (the others
// wait); later asks get the made file. The key names what the file holds; a
// new build of the test program or of a project library it loads makes it
// again, and so does another day. Empty when it could not be made.
QString SharedFile(const QString& aKey, const std::function<void(const QString& aPath)>& aMake);
// A private copy at aTo of that file, with the files its maker left beside
// it (named as it, a suffix added: a database's signing key), readable by
// its owner only; false when it could not be made or copied.
bool CopySharedFile(const QString& aKey, const QString& aTo, const std::function<void(const QString& aPath)>& aMake);

// A number that stands for aObject for its whole life and is never given to
// another object of this process, not even one made later at the same
// address (0 for none): "was it made again?" without comparing a live
// pointer with a freed one.
quint64 ObjectId(const QObject* aObject);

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
