// vantor_modelgen: reads model/schema, lints it, and writes the generated
// entity classes; or compares the schema with a document of class tables.

#include "ModelCheck.h"
#include "ModelEmit.h"
#include "ModelSchema.h"
#include "ModelTotals.h"
#include "SqlForm.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>

namespace {

// The temporary byte array lives until the end of the full expression, so the pointer stays valid
// during fputs.
void Print(FILE* aOut, const QString& aText) {
    std::fputs(aText.toLocal8Bit().constData(), aOut);
    std::fputc('\n', aOut);
}

// Returns the exit code for a bad command line so that main can print the text and leave in one
// statement.
int Usage() {
    Print(stderr, QStringLiteral(
                      "usage: vantor_modelgen --schema DIR --out DIR [--strict]\n"
                      "       vantor_modelgen --schema DIR --lint [--strict]\n"
                      "       vantor_modelgen --schema DIR --check-tables FILE\n"
                      "       vantor_modelgen --schema DIR --list-outputs\n"
                      "       vantor_modelgen --schema DIR --class-list FILE"));
    return 2;
}

}  // namespace

// One mode runs per call. If several are given, the order of the blocks below decides:
// --list-outputs, --class-list, --check-tables, then lint and emit.
int main(int argc, char** argv) {
    QString schemaDir, outDir, tablesFile, classListFile;
    bool strict = false, lintOnly = false, listOutputs = false;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        // Consumes the following argument by advancing the loop's own index. At the end of the
        // line it yields an empty string, which the check after the loop treats like an option not
        // given.
        auto next = [&]() -> QString { return i + 1 < argc ? QString::fromLocal8Bit(argv[++i]) : QString(); };
        if (a == QLatin1String("--schema")) schemaDir = next();
        else if (a == QLatin1String("--out")) outDir = next();
        else if (a == QLatin1String("--check-tables")) tablesFile = next();
        else if (a == QLatin1String("--strict")) strict = true;
        else if (a == QLatin1String("--lint")) lintOnly = true;
        else if (a == QLatin1String("--list-outputs")) listOutputs = true;
        else if (a == QLatin1String("--class-list")) classListFile = next();
        else return Usage();
    }
    // At least one mode is required. This also guarantees that outDir is set when the emit step is
    // reached, because the other modes have returned by then.
    if (schemaDir.isEmpty() || (outDir.isEmpty() && tablesFile.isEmpty() && classListFile.isEmpty() && !lintOnly && !listOutputs)) return Usage();

    QStringList errors;
    const ModelGen::TSchema schema = ModelGen::LoadSchemaDir(schemaDir, errors);
    // Load errors stop every mode, including those that only print names, as their output would
    // rest on a partly read schema.
    if (!errors.isEmpty()) {
        for (const QString& e : errors) Print(stderr, QStringLiteral("schema: ") + e);
        return 1;
    }

    if (listOutputs) {
        QStringList families;
        for (const auto& f : schema.Families) families << f.Name;
        for (const QString& n : ModelGen::OutputNames(families)) Print(stdout, n);
        // The SQL source is listed apart from OutputNames because it is also added apart from
        // Emit's files at the end of main; the two places must stay in step.
        Print(stdout, QString::fromLatin1(ModelGen::kSqlSourceName));
        return 0;
    }

    // The unit-qualified names of the described classes, one a line: the
    // method catalogue checks its content classes against it.
    if (!classListFile.isEmpty()) {
        QStringList names;
        for (const auto& f : schema.Families)
            for (const auto& c : f.Classes) names << c.Unit + QLatin1Char('.') + c.Name;
        // Sorting makes the file independent of the order of families and classes.
        names.sort();
        QFile f(classListFile);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write((names.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) < 0) {
            Print(stderr, classListFile + QStringLiteral(": cannot be written"));
            return 1;
        }
        return 0;
    }

    if (!tablesFile.isEmpty()) {
        QFile f(tablesFile);
        if (!f.open(QIODevice::ReadOnly)) {
            Print(stderr, tablesFile + QStringLiteral(": cannot be read"));
            return 1;
        }
        // Differences are this mode's result and go to stdout, while failures to read go to
        // stderr; either gives exit code 1. The lint is not run here.
        const QStringList diffs = ModelGen::CheckTables(schema, QString::fromUtf8(f.readAll()));
        for (const QString& d : diffs) Print(stdout, d);
        return diffs.isEmpty() ? 0 : 1;
    }

    QStringList notes;
    ModelGen::TLintOptions options;
    options.Strict = strict;
    // The notes do not fail the run and are printed only with --lint.
    const QStringList lint = ModelGen::Lint(schema, options, &notes);
    for (const QString& e : lint) Print(stderr, QStringLiteral("lint: ") + e);
    // The totals are checked only on a schema that passed the lint, so their messages are not
    // mixed with lint errors.
    if (!lint.isEmpty()) return 1;
    // A complete model must also show the known totals.
    const QStringList totals = strict ? ModelGen::CheckTotals(schema) : QStringList();
    for (const QString& e : totals) Print(stderr, QStringLiteral("totals: ") + e);
    if (!totals.isEmpty()) return 1;
    if (lintOnly) {
        for (const QString& n : notes) Print(stdout, QStringLiteral("note: ") + n);
        return 0;
    }

    // Both emitters build their text in memory first, and WriteFiles is called only if neither
    // reported an error, so an SQL problem such as a table name taken twice also holds back the
    // entity classes.
    auto files = ModelGen::Emit(schema, errors);
    if (errors.isEmpty()) files.insert(QString::fromLatin1(ModelGen::kSqlSourceName), ModelGen::EmitSqlSource(schema, errors));
    if (errors.isEmpty()) ModelGen::WriteFiles(files, outDir, errors);
    for (const QString& e : errors) Print(stderr, QStringLiteral("emit: ") + e);
    return errors.isEmpty() ? 0 : 1;
}
