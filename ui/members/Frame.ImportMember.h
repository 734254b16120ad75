#pragma once
// The member import wizard: the file, the mapping of its columns, the
// preview of the rows, the values that decide status, gender and payment,
// and the result with the refused rows (shown over the wizard, exportable).
// Reading, checking and importing run on workers; the screen shows their
// progress, and an import can be cancelled until its rows are sent.

#include "Frame.ImportWizard.h"
#include "iView.Refresh.h"

#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class TDataGrid;
class TFrameImportExcluded;
class TLookupButton;
class TViewModelImportMember;

class TFrameImportMember : public TFrameImportWizard, public iSearchObject {
    Q_OBJECT
public:
    explicit TFrameImportMember(QWidget* aParent = nullptr);
    TFrameImportMember(QWidget* aParent, std::function<void()> aCancelImport, std::function<void()> aAfterImportSuccess,
                       iDestroyFrame* aDestroyFrame);
    ~TFrameImportMember() override;

    void SetCancelImport(std::function<void()> aProc) { FCancelImport = std::move(aProc); }
    void SetAfterImportSuccess(std::function<void()> aProc) { FAfterImportSuccess = std::move(aProc); }

    TViewModelImportMember* ViewModel() const { return FVMImportMember; }

    // Step 1: the file (the open button's dialog sets it too).
    void SetFileName(const QString& aFileName);
    void LoadFile();
    // Step 2: the choice of a field row (Fields() order).
    void SetChoice(int aField, const QString& aChoice);
    QString Choice(int aField) const;
    void LoadData();
    // The rejected rows, over the wizard.
    void ShowErrors();
    void HideErrors();
    bool ErrorsShown() const;
    void ExportErrors();

    // iMenuOptions
    void NextOption() override;
    void BackOption() override;
    void SaveOption() override;
    // iSearchObject: the club picker.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;

    // What the tests and the gallery look at.
    QLabel* lblSubTitle() const { return FSubtitle; }
    QLabel* lblFileError() const { return FFileError; }
    QLabel* lblMappingError() const { return FMappingError; }
    QLabel* lblSummary() const { return FSummary; }
    QLabel* lblResult() const { return FResult; }
    QLabel* lblSendError() const { return FSendError; }
    QLabel* lblProgress() const;
    QLineEdit* edFile() const { return FFile; }
    QTableWidget* grdMapping() const { return FMapping; }
    TDataGrid* grdPreview() const { return FPreview; }
    TDataGrid* grdErrors() const;
    QComboBox* cmeMemberStatus() const { return FStatus; }
    QComboBox* cmeGender() const { return FGender; }
    QComboBox* cmePayMech() const { return FPayMech; }
    QCheckBox* chkIgnoreClub() const { return FIgnoreClub; }
    QSpinBox* edSizeCustomCod() const { return FSizeCode; }
    QSpinBox* edSizeIdent() const { return FSizeIdent; }
    QDateEdit* edCreateDate() const { return FCreateDate; }
    QDateEdit* edCancellationDate() const { return FCancelDate; }
    QPushButton* btnCancelWork() const;
    QPushButton* btnExport() const;
    TFrameMenuOptions* frmMenuOptions() const { return FMenu; }

protected:
    QWidget* BuildFilePage() override;
    QWidget* BuildMappingPage() override;
    QWidget* BuildPreviewPage() override;
    QWidget* BuildSendPage() override;
    QWidget* BuildResultsPage() override;
    bool IsImporting() const override;
    void ShowProgress() override;

private:
    void Build();
    void BuildErrorsOverlay();
    void FillChoices();
    void FillValueLists();
    void SetWorking(bool aWorking, bool aCancellable);
    void AttachGrids();
    void RunImport();

    TViewModelImportMember* FVMImportMember = nullptr;
    iDestroyFrame* FDestroyFrame = nullptr;
    QChar FFileSeparator;
    QChar FFileQuote;

    QLineEdit* FFile = nullptr;
    QLabel* FFileError = nullptr;
    QTableWidget* FMapping = nullptr;
    QLabel* FMappingError = nullptr;
    QLabel* FSummary = nullptr;
    TDataGrid* FPreview = nullptr;
    TLookupButton* FClub = nullptr;
    QCheckBox* FIgnoreClub = nullptr;
    QDateEdit* FCreateDate = nullptr;
    QDateEdit* FCancelDate = nullptr;
    QComboBox* FStatus = nullptr;
    QComboBox* FGender = nullptr;
    QComboBox* FPayMech = nullptr;
    QSpinBox* FSizeCode = nullptr;
    QSpinBox* FSizeIdent = nullptr;
    QLabel* FSendError = nullptr;
    QLabel* FResult = nullptr;
    TFrameImportExcluded* FExcluded = nullptr;
};
