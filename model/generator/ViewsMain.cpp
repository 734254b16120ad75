// vantor_viewgen: reads model/schema/views, lints it against the entity
// schema, and writes the generated view records, or (--class-list) the
// unit-qualified names of the records for the method catalogue's check.

#include "ModelEmit.h"
#include "ModelSchema.h"
#include "Views.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>

// Exit codes: 0 when all went well, 1 for load, lint or write errors, 2 for a bad command line.
int main(int argc, char** argv) {
    QString viewsDir, entitiesDir, outDir, classListFile;
    // Options come strictly in name and value pairs. A leftover single argument ends the loop
    // unread and is caught by the parity test below: with "--views a --out", argc is 4 and 3 % 2
    // is 1.
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        const QString v = QString::fromLocal8Bit(argv[i + 1]);
        if (a == QLatin1String("--views")) viewsDir = v;
        else if (a == QLatin1String("--schema")) entitiesDir = v;
        else if (a == QLatin1String("--out")) outDir = v;
        else if (a == QLatin1String("--class-list")) classListFile = v;
        else {
            std::fprintf(stderr, "views: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (viewsDir.isEmpty() || entitiesDir.isEmpty() || (argc - 1) % 2 != 0) {
        std::fputs("usage: vantor_viewgen --views DIR --schema DIR [--out DIR] [--class-list FILE]\n", stderr);
        return 2;
    }
    // Both loaders append to this list, so one run reports the problems of both folders.
    QStringList errors;
    const ModelGen::TSchema entities = ModelGen::LoadSchemaDir(entitiesDir, errors);
    QStringList entityNames;
    for (const auto& fam : entities.Families)
        for (const auto& c : fam.Classes) entityNames << c.Name;
    const ViewGen::TViewSchema views = ViewGen::LoadViews(viewsDir, errors);
    // Linting waits for a clean load, and each later step waits for an empty error list, so
    // nothing is written from a schema that failed. Without --out or --class-list the run is a
    // lint only.
    if (errors.isEmpty()) errors = ViewGen::LintViews(views, entityNames);
    if (errors.isEmpty() && !outDir.isEmpty()) ModelGen::WriteFiles(ViewGen::EmitViews(views, entityNames), outDir, errors);
    if (errors.isEmpty() && !classListFile.isEmpty()) {
        QFile f(classListFile);
        // The write is tried only if the open succeeded; an empty class list writes zero bytes and
        // is not an error.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(ViewGen::ClassList(views).toUtf8()) < 0)
            errors << classListFile + QStringLiteral(": cannot be written");
    }
    for (const QString& e : errors) std::fprintf(stderr, "views: %s\n", e.toLocal8Bit().constData());
    return errors.isEmpty() ? 0 : 1;
}
