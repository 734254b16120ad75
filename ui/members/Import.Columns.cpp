/*
 * Row 0 of the CSV is treated as its header: Choices offers those texts after the two fixed
 * options, Headers indexes them by text, and Apply turns each chosen text back into a column
 * number through that index. The checks on the file and on the row count answer with an empty
 * string when they have no objection.
 */
#include "Import.Columns.h"

#include "CSVData.h"

#include <QFileInfo>

namespace ImportColumns {

QStringList Choices(const TCSVData* aData, const QString& aSkip, const QString& aDefault) {
    QStringList choices{aSkip, aDefault};
    if (aData && aData->Rows() > 0)
        for (int c = 0; c < aData->Cols(); ++c) choices << aData->GetCell(0, c);
    return choices;
}

QHash<QString, int> Headers(const TCSVData& aData) {
    // Insert replaces, so of two columns with the same header the later one wins.
    QHash<QString, int> headers;
    if (aData.Rows() > 0)
        for (int c = 0; c < aData.Cols(); ++c) headers.insert(aData.GetCell(0, c), c);
    return headers;
}

void Apply(const QStringList& aLabels, const QStringList& aChoices, const QString& aSkip, const QString& aDefault,
           const QHash<QString, int>& aHeaders, QHash<QString, int>& aMapping) {
    for (qsizetype i = 0; i < aLabels.size() && i < aChoices.size(); ++i) {
        const QString& choice = aChoices[i];
        if (choice.trimmed().isEmpty()) continue;
        int column = Skip;
        // The two options take precedence over a file column that bears the same text.
        if (choice == aDefault) column = Default;
        else if (choice != aSkip) column = aHeaders.value(choice, Skip);
        aMapping.insert(aLabels[i], column);
    }
}

QString FileProblem(const QString& aFileName) {
    if (aFileName.trimmed().isEmpty()) return QStringLiteral("Selecione um ficheiro");
    if (!QFileInfo(aFileName).isFile()) return QStringLiteral("O ficheiro \"%1\" não existe.").arg(aFileName);
    return QString();
}

QString CheckCount(int aQualified, int aMaxRows) {
    if (aQualified == 0) return QStringLiteral("Não existem dados para importar.");
    if (aQualified > aMaxRows) return QStringLiteral("Não pode importar mais do que %1 de cada vez.").arg(aMaxRows);
    return QString();
}

int StartRows(const TCSVData& aData, TImportProgress* aProgress) {
    const int lines = aData.Rows();
    if (aProgress) {
        // The header is not counted: 11 lines give a total of 10, and an empty file gives 0, not
        // -1.
        aProgress->Total = qMax(0, lines - 1);
        aProgress->Done = 0;
    }
    return lines;
}

}  // namespace ImportColumns
