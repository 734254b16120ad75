/*
 * Switches one set of tabs between two layouts: wizard steps for a new record, and header with all
 * tabs for a stored one. StartNew goes through NewOption into the first layout, and
 * ShowSavedRecord undoes it. A step's index is its tab's index, and the next, back and step bar
 * moves all end in GoToStep. The option bar holds the mode, so IsWizard and whatever relies on it
 * need FinishBuild to have run.
 */
#include "Frame.WizardEditor.h"

#include "Frame.MenuOptions.h"
#include "Frame.Navigation.h"
#include "Record.RefusedSave.h"
#include "Screen.Open.h"
#include "Ui.GlyphButton.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

TFrameWizardEditor::TFrameWizardEditor(QWidget* aParent, iDestroyFrame* aDestroyFrame, TFrameSetTitle aFrameSetTitle,
                                       const std::function<void(QWidget*)>& aPaint)
    : TfrFrame(aParent), FDestroyFrame(aDestroyFrame), FFrameSetTitle(std::move(aFrameSetTitle)) {
    if (aPaint) aPaint(this);
}

TFrameWizardEditor::~TFrameWizardEditor() = default;

// Creates FBackground and FLayout, which BuildSteps and FinishBuild use without a check, so it has
// to come first.
QWidget* TFrameWizardEditor::BuildHeaderRow() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    FBackground = new QWidget(this);
    FBackground->setObjectName(QStringLiteral("gplBackground"));
    root->addWidget(FBackground);
    FLayout = new QVBoxLayout(FBackground);
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->setSpacing(0);

    FHeader = new QWidget(FBackground);
    FHeader->setObjectName(QStringLiteral("gplHeader"));
    FHeader->setFixedHeight(HeaderHeight);
    FHeaderLayout = new QVBoxLayout(FHeader);
    FHeaderLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->addWidget(FHeader);
    return FHeader;
}

// The step bar starts at height 0 because the header is showing; NewOption and ShowSavedRecord
// swap the two heights. The tabs join the layout only in FinishBuild.
QTabWidget* TFrameWizardEditor::BuildSteps(const QString& aTabsName) {
    FNavRow = new QWidget(FBackground);
    FNavRow->setFixedHeight(0);
    auto* navLay = new QVBoxLayout(FNavRow);
    navLay->setContentsMargins(0, 0, 0, 0);
    FNavigation = new TFrameNavigation(FNavRow);
    FNavigation->FiNavigation = this;
    navLay->addWidget(FNavigation);
    FLayout->addWidget(FNavRow);

    FTabs = new QTabWidget(FBackground);
    FTabs->setObjectName(aTabsName);
    return FTabs;
}

// The pages must be on the tabs by now, since their count is read once: five tabs give 3, the
// index of the last step.
void TFrameWizardEditor::FinishBuild() {
    FLayout->addWidget(FTabs, 1);
    // The steps are the tabs but the last.
    FMenu = new TFrameMenuOptions(FBackground, TMenuState::Unchanged, TMode::Normal, 0, FTabs->count() - 2, true, false, false, true);
    FMenu->FMenuOptions = this;
    FLayout->addWidget(FMenu);
    FBackground->setEnabled(false);
}

bool TFrameWizardEditor::IsWizard() const { return FMenu->Mode() == TMode::Wizard; }

void TFrameWizardEditor::SetTitle(const QString& aText) {
    FLastTitle = aText;
    if (FFrameSetTitle) FFrameSetTitle(aText);
}

// Only the layout and the position change here; ShowRecordMode is what asks the option bar for
// wizard mode.
void TFrameWizardEditor::NewOption() {
    FTabs->setTabVisible(FTabs->count() - 1, false);
    NewRecord();
    FTabs->setCurrentIndex(0);
    FHeader->setFixedHeight(0);
    FNavRow->setFixedHeight(HeaderHeight);
    FNavigation->ClearNavigationItem();
    FNavigation->InitFrame(FTabs, false);
    FNavigation->ResetPosition();
    FTabs->tabBar()->setVisible(false);
    FTabs->setEnabled(true);
    FMenu->SetPosition(0);
}

void TFrameWizardEditor::NextOption() {
    const int current = FTabs->currentIndex();
    // With five tabs the last step is index 3, and Next does nothing there. The index is tested
    // first, so StepRefused is not called on that step.
    if (current >= FTabs->count() - 2 || StepRefused(current)) return;
    GoToStep(current + 1);
}

void TFrameWizardEditor::BackOption() {
    // Covers the first step and also -1, when there is no current tab. Going back does not check
    // the fields.
    if (FTabs->currentIndex() <= 0) return;
    GoToStep(FTabs->currentIndex() - 1);
}

void TFrameWizardEditor::NavigationClick(int aIndex) {
    const int current = FTabs->currentIndex();
    // Forward only past a step whose fields are right; refused, the bar marks the step the wizard stays on.
    GoToStep(aIndex > current && StepRefused(current) ? current : aIndex);
}

void TFrameWizardEditor::GoToStep(int aTab) { FNavigation->MoveTo(*FTabs, *FMenu, aTab, IsWizard()); }

void TFrameWizardEditor::EditOption() {
    // A record not yet saved has id 0 and keeps its mode.
    if (RecordId() != 0) FMenu->ChangeModeAndState(TMenuState::Modified, TMode::Normal);
}

void TFrameWizardEditor::Update(TStateObj aStateObj) {
    // The change flag is set in both modes, and TStateObj::New counts as a change too.
    SetHasUserChanges(aStateObj != TStateObj::Unchanged);
    if (!IsWizard()) FMenu->btnSave->setEnabled(HasUserChanges());
}

// Update comes after NewOption, so the record ends up marked as changed whatever NewRecord did to
// the flag.
void TFrameWizardEditor::StartNew() {
    NewOption();
    Update(TStateObj::New);
    FBackground->setEnabled(true);
}

bool TFrameWizardEditor::ReadFinished(bool aOk, const QString& aMessage) {
    // Enabled before the result is looked at, so a failed read does not leave the editor locked.
    // On failure the change flag keeps its value.
    FBackground->setEnabled(true);
    if (!aOk) {
        ShowBaseErrorMessage(aMessage);
        return false;
    }
    Update(TStateObj::Unchanged);
    return true;
}

void TFrameWizardEditor::AnswerRefusedSave(const QString& aRefusal, const std::function<void(const QString&)>& aShow) {
    RefusedSave::AnswerAndRead(RecordId(), aRefusal, aShow, FMenu->btnSave, [this](qint64 aId) { ReadRecord(qint32(aId)); });
}

void TFrameWizardEditor::ShowRecordMode() {
    if (RecordId() == 0) {
        FMenu->ChangeModeAndState(TMenuState::Modified, TMode::Wizard);
    } else {
        FNavigation->ClearNavigationItem();
        FMenu->ChangeModeAndState(TMenuState::Modified, TMode::Normal);
    }
}

void TFrameWizardEditor::ShowSavedRecord() {
    FTabs->tabBar()->setVisible(true);
    FTabs->setCurrentIndex(0);
    FHeader->setFixedHeight(HeaderHeight);
    FNavRow->setFixedHeight(0);
    // Runs before Update, so a change flagged while the fields are being filled is cleared at the
    // end.
    RefreshFrame();
    FTabs->setTabVisible(FTabs->count() - 1, true);
    Update(TStateObj::Unchanged);
}

// By this point RecordId() is the saved id and no longer tells a new record from an old one, so
// the caller has to pass aWasNew.
void TFrameWizardEditor::BroadcastSaved(const QString& aViewClass, bool aWasNew) {
    BroadcastRefreshGenericSearch(TSearchType::Entity, RecordId(), aViewClass, aWasNew ? TSearchUpdateType::Add : TSearchUpdateType::Update);
}
