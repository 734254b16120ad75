#pragma once
// The import of physical assessments: a wizard of five pages (the file, the
// mapping of its columns, the preview of the rows, the options and the
// import, the result) with the rows left out shown over it and exportable.
// Reading the file, building the rows and preparing the import run on
// workers; the screen shows their progress, and an import may be abandoned
// until its rows are sent.

#include "Frame.ImportWizard.h"
#include "iView.Refresh.h"

#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QResizeEvent;
class QSpinBox;
class QTableWidget;
class TDataGrid;
class TFrameImportExcluded;
class TViewModelImportFAsst;

class TFrameImportFAsst : public TFrameImportWizard {
    Q_OBJECT
public:
    TFrameImportFAsst(QWidget* aParent, std::function<void()> aCancelImport, std::function<void()> aAfterImportSuccess = {},
                      std::function<void()> aDestroyFrame = {});
    ~TFrameImportFAsst() override;

    TViewModelImportFAsst* ViewModel() const { return FVMImportFAsst; }

    // What "Abrir" asks for the file (empty: cancelled); tests and the
    // gallery put their own. Empty: the program's open dialog.
    using TOpenDialog = std::function<QString(QWidget* aParent)>;
    static void SetOpenDialog(TOpenDialog aDialog);

    // iMenuOptions: the wizard bar.
    void NextOption() override;
    void BackOption() override;
    void SaveOption() override;

    // The ticks of the options page, in catalogue order of the measurements.
    QStringList CommentKeys() const;

protected:
    void resizeEvent(QResizeEvent* aEvent) override;
    QWidget* BuildFilePage() override;
    QWidget* BuildMappingPage() override;
    QWidget* BuildPreviewPage() override;
    QWidget* BuildSendPage() override;
    QWidget* BuildResultsPage() override;
    bool IsImporting() const override;
    void ShowProgress() override;

private:
    void Build();
    void btnOpenFileClick();
    void LoadFile();
    void FillChoices();
    void LoadData();
    void RunImport();
    void SetWorking(bool aWorking, bool aCancellable);
    void RowsChanged();
    void ShowExcluded();

    TViewModelImportFAsst* FVMImportFAsst = nullptr;
    std::function<void()> FDestroyFrame;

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
    TFrameImportExcluded* FExcluded = nullptr;
};
