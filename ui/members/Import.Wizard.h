#pragma once
// What the CSV import wizards (members, physical assessments) share: the
// step captions, the texts and labels of their pages, the blue title bar,
// the column-mapping grid, the work bar with its progress, and the move to
// a step. Each wizard keeps its own pages' fields and its own rules.

#include <QString>
#include <QStringList>

#include <functional>

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTimer;
class QWidget;
class TDataGrid;
class TFrameMenuOptions;
class TGridModel;
class iMenuOptions;

namespace ImportWizard {

// The five steps, in page order.
enum TStep { stFile, stMapping, stPreview, stSend, stResults };
QString StepText(int aStep);
// The file page's explanation, with the file's row limit.
QString FileIntro(int aMaxRows);

// A step's error text (red, rich text, wrapped).
QLabel* RedText(QWidget* aParent, const QString& aName);
// A wrapped rich text, top left.
QLabel* RichText(const QString& aText, QWidget* aParent, const QString& aName = QString());
// A day picker dd-MM-yyyy with its calendar, starting on 1 January 2000.
QDateEdit* DateEdit(QWidget* aParent, const QString& aName = QString());

// The title bar: the wizard's title, the step (aSubtitle, named
// aSubtitleName) and "Fechar" (aClose, "btnClose"), whose click calls aClose.
QFrame* TitleBar(QWidget* aParent, const QString& aTitle, const QString& aSubtitleName, QLabel*& aSubtitle,
                 QPushButton*& aCloseButton, std::function<void()> aClose);

// The mapping grid: a row per field caption, with a choice box that offers
// aSkip until the file is read. aBoxNames (may be empty) names the boxes.
QTableWidget* MappingGrid(QWidget* aParent, const QString& aName, const QStringList& aLabels, const QString& aSkip,
                          const QStringList& aBoxNames = {});
// Every box offers aChoices, the first chosen.
void FillChoices(QTableWidget* aGrid, const QStringList& aChoices);
// The text chosen per row; one row's or every row's.
QString Choice(const QTableWidget* aGrid, int aRow);
QStringList Choices(const QTableWidget* aGrid);

// The pages' parts a wizard keeps; it configures the grids (ConfigGrid).
// The file page: the explanation (aIntroName), the file box, read only
// (aFileName), with "Abrir..." and "Limpar" (which empties it; in that order
// when aOpenFirst) and the error under it (aErrorName).
struct TFilePage {
    QWidget* Page = nullptr;
    QLineEdit* File = nullptr;
    QPushButton* Open = nullptr;
    QLabel* Error = nullptr;
};
TFilePage FilePage(QWidget* aParent, int aMaxRows, const QString& aIntroName, const QString& aFileName, const QString& aErrorName,
                   bool aOpenFirst);
// The mapping page: the grid (MappingGrid) over its error, aInfo beside.
struct TMappingPage {
    QWidget* Page = nullptr;
    QTableWidget* Grid = nullptr;
    QLabel* Error = nullptr;
};
TMappingPage MappingPage(QWidget* aParent, const QString& aGridName, const QStringList& aLabels, const QString& aSkip,
                         const QStringList& aBoxNames, const QString& aErrorName, QLabel* aInfo);
// The preview page: the summary, whose link calls aShowExcluded, over the
// grid of aRows.
struct TPreviewPage {
    QWidget* Page = nullptr;
    QLabel* Summary = nullptr;
    TDataGrid* Grid = nullptr;
};
TPreviewPage PreviewPage(QWidget* aParent, const QString& aSummaryName, const QString& aGridName, TGridModel* aRows,
                         std::function<void()> aShowExcluded);
// The result page: the result text (aResult), whose link calls aShowExcluded.
QWidget* ResultsPage(QWidget* aParent, const QString& aResultName, QLabel*& aResult, std::function<void()> aShowExcluded);

// The wizard's bar: wizard mode, the disabled buttons hidden, "Importar".
TFrameMenuOptions* WizardMenu(QWidget* aParent, iMenuOptions* aOptions);
// Shows step aStep: its page, its caption, the bar at its place; after the
// send step the bar is disabled (and hidden when aHideMenuAtEnd).
void ShowStep(QStackedWidget* aPages, QLabel* aSubtitle, TFrameMenuOptions* aMenu, int aStep, bool aHideMenuAtEnd);

// The progress of a reading, a check or an import, under the pages.
struct TWorkBar {
    QWidget* Bar = nullptr;
    QLabel* Text = nullptr;
    QProgressBar* Progress = nullptr;
    QPushButton* Cancel = nullptr;
    QTimer* Timer = nullptr;

    // Hidden; "Cancelar" calls aCancel; while shown aTick runs every 100 ms.
    TWorkBar(QWidget* aParent, std::function<void()> aCancel, std::function<void()> aTick);
    // Shown or hidden, the cancel enabled or not, the ticks started or stopped.
    void Set(bool aWorking, bool aCancellable);
    // The stage's text and the bar (stage 1 says aStage1). True while the
    // rows are being sent: then the cancel is disabled and the bar spins.
    bool Show(int aStage, int aDone, int aTotal, const QString& aStage1);
};

}  // namespace ImportWizard
