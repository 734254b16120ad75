/*
 * Writes bytes to a temporary file whose holder deletes it on destruction, and builds report
 * folder paths and template names.
 */
#include "Sys.PrintedFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

TPrintedFile::~TPrintedFile() {
    // Copying is deleted in the class, so no second holder can remove the same path.
    if (FRemove) QFile::remove(FPath);
}

std::shared_ptr<TPrintedFile> TPrintedFile::FromBytes(const QByteArray& aBytes, const QString& aSuffix) {
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/vantor-XXXXXX") + aSuffix);
    if (!file.open()) return nullptr;
    // QTemporaryFile makes it owner-only; the holder removes it.
    if (file.write(aBytes) != aBytes.size() || !file.flush()) return nullptr;
    // Done only after a complete write: on the early returns QTemporaryFile still deletes its
    // partial file.
    file.setAutoRemove(false);
    return std::make_shared<TPrintedFile>(file.fileName());
}

namespace {
QString ReportFolder(const char* aName) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Report/%1/").arg(QLatin1String(aName)));
}
}  // namespace

QString TReportPath::GetTemplateFolder() { return ReportFolder("Template"); }
QString TReportPath::GetOutputFolder() { return ReportFolder("Output"); }

QString TReportPath::GetFileNameFromTemplate(const QString& aTemplateName) {
    // Removes each occurrence wherever it stands, so Invoice_template.txt becomes Invoice.txt.
    return QString(aTemplateName).remove(QStringLiteral("_Template"), Qt::CaseInsensitive);
}

QString TReportPath::GetTemplateNameFromFile(const QString& aFileName) { return aFileName + QStringLiteral("_Template"); }
