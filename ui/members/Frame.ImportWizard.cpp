/*
 * Builds the shell that the import wizards share and moves it between its five pages. BuildWizard
 * calls the page builders in the order of TStep, so the index of the page stack is the step.
 * Because those builders are pure virtual, it has to run after the base constructor has finished.
 * GoTo changes the step, and SetWorkState locks and unlocks the screen around a running job.
 */
#include "Frame.ImportWizard.h"

#include "Frame.MenuOptions.h"
#include "Import.Wizard.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

TFrameImportWizard::TFrameImportWizard(QWidget* aParent, std::function<void()> aCancelImport, std::function<void()> aAfterImportSuccess,
                                       bool aHideMenuAtEnd)
    : TfrFrame(aParent),
      FCancelImport(std::move(aCancelImport)),
      FAfterImportSuccess(std::move(aAfterImportSuccess)),
      FHideMenuAtEnd(aHideMenuAtEnd) {}

TFrameImportWizard::~TFrameImportWizard() = default;

QString TFrameImportWizard::StepText(int aStep) { return ImportWizard::StepText(aStep); }

void TFrameImportWizard::BuildWizard(const QString& aTitle, const QString& aSubtitleName, std::function<void()> aCancelWork) {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(ImportWizard::TitleBar(this, aTitle, aSubtitleName, FSubtitle, FClose, [this] { btnCloseClick(); }));

    FPages = new QStackedWidget(this);
    FPages->setObjectName(QStringLiteral("tcImport"));
    FPages->addWidget(BuildFilePage());
    FPages->addWidget(BuildMappingPage());
    FPages->addWidget(BuildPreviewPage());
    FPages->addWidget(BuildSendPage());
    FPages->addWidget(BuildResultsPage());
    root->addWidget(FPages, 1);

    // ShowProgress goes in as a callback, so the derived wizard supplies the text and progress
    // while a job runs.
    FWork = std::make_unique<ImportWizard::TWorkBar>(this, std::move(aCancelWork), [this] { ShowProgress(); });
    root->addWidget(FWork->Bar);

    FMenu = ImportWizard::WizardMenu(this, this);
    root->addWidget(FMenu);
}

int TFrameImportWizard::Step() const { return FPages->currentIndex(); }

void TFrameImportWizard::GoTo(int aStep) { ImportWizard::ShowStep(FPages, FSubtitle, FMenu, aStep, FHideMenuAtEnd); }

void TFrameImportWizard::SetWorkState(bool aWorking, bool aCancellable, bool aCloseWhileReading) {
    FWork->Set(aWorking, aCancellable);
    FPages->setEnabled(!aWorking);
    // Work that ends on the results step leaves the menu disabled, so a finished import cannot be
    // stepped back or sent again from the bar.
    FMenu->setEnabled(!aWorking && Step() != stResults);
    FClose->setEnabled(!aWorking || (aCloseWhileReading && !IsImporting()));
    if (aWorking) {
        StartCursor();
        ShowProgress();
    } else {
        StopCursor();
    }
}

bool TFrameImportWizard::IsLoadingData() const { return TfrFrame::IsLoadingData() || IsImporting(); }

void TFrameImportWizard::btnCloseClick() {
    if (IsImporting()) return;
    if (FCancelImport) FCancelImport();
}
