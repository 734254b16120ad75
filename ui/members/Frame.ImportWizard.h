#pragma once
// The frame both CSV import wizards (members, physical assessments) stand
// on: the title bar with the step and "Fechar", the five pages (each wizard
// builds its own), the work bar under them and the wizard bar; the step
// shown, the close (refused while the server imports: it may be writing
// records) and the state while a reading, a check or an import runs.
// Each wizard keeps its pages' fields, its steps and its rules.

#include "Frame.h"
#include "iView.Refresh.h"

#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QStackedWidget;
class TFrameMenuOptions;
namespace ImportWizard {
struct TWorkBar;
}

class TFrameImportWizard : public TfrFrame, public iMenuOptions {
    Q_OBJECT
public:
    enum TStep { stFile, stMapping, stPreview, stSend, stResults };

    ~TFrameImportWizard() override;

    int Step() const;
    static QString StepText(int aStep);

    // The close button of the title bar; refused while the server imports.
    void btnCloseClick();
    bool IsLoadingData() const override;

    // iMenuOptions: "Seguinte", "Anterior" and "Importar" are the wizard's.
    void NewOption() override {}
    void CancelNewOption() override {}
    void CancelEditOption() override {}
    void CancelDeleteOption() override {}
    void EditOption() override {}
    void DeleteOption() override {}
    void CloseOption() override {}

protected:
    // aHideMenuAtEnd: after the import the result page has no bar.
    TFrameImportWizard(QWidget* aParent, std::function<void()> aCancelImport, std::function<void()> aAfterImportSuccess,
                       bool aHideMenuAtEnd);

    // Builds, in order: the title bar (aTitle; the step in a label named
    // aSubtitleName), the pages, the work bar ("Cancelar" calls aCancelWork)
    // and the wizard bar. Call once the view model exists.
    void BuildWizard(const QString& aTitle, const QString& aSubtitleName, std::function<void()> aCancelWork);
    virtual QWidget* BuildFilePage() = 0;
    virtual QWidget* BuildMappingPage() = 0;
    virtual QWidget* BuildPreviewPage() = 0;
    virtual QWidget* BuildSendPage() = 0;
    virtual QWidget* BuildResultsPage() = 0;
    // The server is writing what the wizard sent.
    virtual bool IsImporting() const { return false; }
    // The work bar's text and progress, while it works.
    virtual void ShowProgress() = 0;

    void GoTo(int aStep);
    // The work bar shown and the pages and the bar locked while aWorking;
    // "Fechar" stays usable during a reading when aCloseWhileReading.
    void SetWorkState(bool aWorking, bool aCancellable, bool aCloseWhileReading);

    std::function<void()> FCancelImport;
    std::function<void()> FAfterImportSuccess;
    // A reading runs: a second "Seguinte" waits for it.
    bool FReading = false;
    QLabel* FSubtitle = nullptr;
    QPushButton* FClose = nullptr;
    QStackedWidget* FPages = nullptr;
    std::unique_ptr<ImportWizard::TWorkBar> FWork;
    TFrameMenuOptions* FMenu = nullptr;

private:
    bool FHideMenuAtEnd;
};
