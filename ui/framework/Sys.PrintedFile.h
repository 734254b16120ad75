#pragma once
// A document written for the preview: a private temporary file, removed
// when the last holder lets go (the preview, when it closes).

#include <QByteArray>
#include <QString>

#include <memory>

class TPrintedFile {
public:
    // aRemove false: a file the user keeps (saved into a folder of theirs).
    explicit TPrintedFile(QString aPath, bool aRemove = true) : FPath(std::move(aPath)), FRemove(aRemove) {}
    ~TPrintedFile();
    TPrintedFile(const TPrintedFile&) = delete;
    TPrintedFile& operator=(const TPrintedFile&) = delete;
    const QString& Path() const { return FPath; }
    bool Removed() const { return FRemove; }
    // The name the save dialog proposes (empty: the file's own name).
    const QString& SaveName() const { return FSaveName; }
    void SetSaveName(const QString& aName) { FSaveName = aName; }

    // aBytes in a new private temporary file (owner-only, a name of the
    // system's choosing under the temporary folder); nullptr when it cannot
    // be written.
    static std::shared_ptr<TPrintedFile> FromBytes(const QByteArray& aBytes, const QString& aSuffix = QStringLiteral(".pdf"));

private:
    QString FPath;
    bool FRemove;
    QString FSaveName;
};

// The folders of the local report templates and of report output, beside
// the program, and the names that go between a template and its output.
class TReportPath {
public:
    // "<program folder>/Report/Template/".
    static QString GetTemplateFolder();
    // "<program folder>/Report/Output/".
    static QString GetOutputFolder();
    // aTemplateName without any "_Template" (letter case ignored).
    static QString GetFileNameFromTemplate(const QString& aTemplateName);
    // aFileName followed by "_Template".
    static QString GetTemplateNameFromFile(const QString& aFileName);
};
