#pragma once
// The import of physical assessments: a wizard of five pages (the file, the
// mapping of its columns, the preview of the rows, the options and the
// import, the result) with the rows left out shown over it and exportable.
// Reading the file, building the rows and preparing the import run on
// workers; the screen shows their progress, and an import may be abandoned
// until its rows are sent.

#include "Frame.h"
#include "iView.Refresh.h"

#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QResizeEvent;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class TDataGrid;
class TFrameImportExcluded;
class TFrameMenuOptions;
class TViewModelImportFAsst;
namespace ImportWizard {
struct TWorkBar;
}

class TFrameImportFAsst : public TfrFrame, public iMenuOptions {
    Q_OBJECT
public:
    enum TStep { stFile, stMapping, stPreview, stSend, stResults };

    TFrameImportFAsst(QWidget* aParent, std::function<void()> aCancelImport, std::function<void()> aAfterImportSuccess = {},
                      std::function<void()> aDestroyFrame = {});
    ~TFrameImportFAsst() override;

    TViewModelImportFAsst* ViewModel() const { return FVMImportFAsst; }
    int Step() const;
    static QString StepText(int aStep);

    // What "Abrir" asks for the file (empty: cancelled); tests and the
    // gallery put their own. Empty: the program's open dialog.
    using TOpenDialog = std::function<QString(QWidget* aParent)>;
    static void SetOpenDialog(TOpenDialog aDialog);

    // iMenuOptions: the wizard bar.
    void NewOption() override {}
    void NextOption() override;
    void BackOption() override;
    void CancelNewOption() override {}
    void CancelEditOption() override {}
    void CancelDeleteOption() override {}
    void EditOption() override {}
    void SaveOption() override;
    void DeleteOption() override {}
    void CloseOption() override {}

    bool IsLoadingData() const override;

    // The ticks of the options page, in catalogue order of the measurements.
    QStringList CommentKeys() const;

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void Build();
    QWidget* BuildFilePage();
    QWidget* BuildMappingPage();
    QWidget* BuildPreviewPage();
    QWidget* BuildSendPage();
    QWidget* BuildResultsPage();
    void GoTo(int aStep);
    void btnOpenFileClick();
    void btnCloseClick();
    void LoadFile();
    void FillChoices();
    void LoadData();
    void RunImport();
    void SetWorking(bool aWorking, bool aCancellable);
    void ShowProgress();
    void RowsChanged();
    void ShowExcluded();

    TViewModelImportFAsst* FVMImportFAsst = nullptr;
    std::function<void()> FCancelImport;
    std::function<void()> FAfterImportSuccess;
    std::function<void()> FDestroyFrame;
    bool FReading = false;

    QLabel* FSubtitle = nullptr;
    QPushButton* FClose = nullptr;
    QStackedWidget* FPages = nullptr;
    QLineEdit* FFileName = nullptr;
    QLabel* FFileError = nullptr;
    QTableWidget* FMapping = nullptr;
    QLabel* FMappingError = nullptr;
    QLabel* FPreviewResume = nullptr;
    TDataGrid* FPreview = nullptr;
    QDateEdit* FFAsstDate = nullptr;
    QDateEdit* FNextFAsstDate = nullptr;
    QComboBox* FHeightUnit = nullptr;
    QSpinBox* FTrainerId = nullptr;
    QSpinBox* FCustomCod = nullptr;
    QSpinBox* FDefaultValues = nullptr;
    QList<QCheckBox*> FCommentTicks;
    QLabel* FResults = nullptr;
    std::unique_ptr<ImportWizard::TWorkBar> FWork;
    TFrameImportExcluded* FExcluded = nullptr;
    TFrameMenuOptions* FMenu = nullptr;
};
