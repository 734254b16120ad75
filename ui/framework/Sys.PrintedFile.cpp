#include "Sys.PrintedFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

TPrintedFile::~TPrintedFile() {
    if (FRemove) QFile::remove(FPath);
}

std::shared_ptr<TPrintedFile> TPrintedFile::FromBytes(const QByteArray& aBytes, const QString& aSuffix) {
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/vantor-XXXXXX") + aSuffix);
    if (!file.open()) return nullptr;
    // QTemporaryFile makes it owner-only; the holder removes it.
    if (file.write(aBytes) != aBytes.size() || !file.flush()) return nullptr;
    file.setAutoRemove(false);
    return std::make_shared<TPrintedFile>(file.fileName());
}
