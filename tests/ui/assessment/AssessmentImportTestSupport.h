#pragma once
// What the assessment import tests share: the data files, a file written
// for one test, a mapping built from a few choices, and waiting for jobs.

#include "../framework/FrameworkTestUtil.h"
#include "DB.Schema.Views.h"
#include "TestPaths.h"
#include "TestSupport.h"
#include "ViewModel.ImportFAsst.h"

#include <QFile>
#include <QHash>
#include <QStringList>

namespace AsstImportTest {

using VM = TViewModelImportFAsst;
using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

inline QString DataFile(const char* aName) {
    return QStringLiteral(ASSESSMENT_TEST_DATA) + QLatin1Char('/') + QString::fromUtf8(aName);
}

inline QString WriteFile(const QString& aName, const QByteArray& aBytes) {
    static const QString dir = TestSupport::MakeTempDir("assessment-import");
    const QString path = dir + QLatin1Char('/') + aName;
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(aBytes);
    return path;
}

inline int FieldOf(const QString& aLabel) {
    for (size_t i = 0; i < VM::Fields().size(); ++i)
        if (VM::Fields()[i].Label == aLabel) return int(i);
    return -1;
}

// Every field "Não importar" but those given (label -> header or option).
inline QStringList Choices(const QHash<QString, QString>& aMapped) {
    QStringList choices;
    for (const VM::TFieldDef& d : VM::Fields()) choices << aMapped.value(d.Label, VM::SkipText());
    return choices;
}

// The four fields every import needs, from the headers of the data files.
inline QHash<QString, QString> UsualMapping() {
    return {{QStringLiteral("Código cliente"), QStringLiteral("Codigo")},
            {QStringLiteral("Data"), QStringLiteral("Data")},
            {QStringLiteral("Peso"), QStringLiteral("Peso")},
            {QStringLiteral("Altura"), QStringLiteral("Altura")}};
}

// A line of the rows by its line number in the file (null when none).
inline const VM::TLine* LineOf(const std::vector<VM::TLinePtr>& aLines, int aId) {
    for (const VM::TLinePtr& l : aLines)
        if (l->Row->Id() == aId) return l.get();
    return nullptr;
}

}  // namespace AsstImportTest
