#pragma once
// The screens' sources (the ui folder) read one by one, for the checks that
// scan the code of every screen.

#include "TestPaths.h"

#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

namespace FrameworkTest {

// Hands every file matching aPatterns to aEach with its path inside the ui
// folder and its text; returns how many files were read.
inline int ForEachUiSource(const QStringList& aPatterns, const std::function<void(const QString& aPath, const QString& aText)>& aEach) {
    const QString root = QStringLiteral(VANTOR_UI_SOURCE_DIR);
    int files = 0;
    QDirIterator it(root, aPatterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << path.toStdString();
            continue;
        }
        ++files;
        aEach(path.mid(root.size() + 1), QString::fromUtf8(file.readAll()));
    }
    return files;
}

}  // namespace FrameworkTest
