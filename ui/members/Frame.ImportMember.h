#pragma once
// The member import wizard: the file, the mapping of its columns, the
// preview of the rows, the values that decide status, gender and payment,
// and the result with the refused rows (shown over the wizard, exportable).
// Reading, checking and importing run on workers; the screen shows their
// progress, and an import can be cancelled until its rows are sent.

#include "Frame.h"
#include "iView.Refresh.h"

#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class TDataGrid;
class TFrameImportExcluded;
class TFrameMenuOptions;
class TLookupButton;
class TViewModelImportMember;
namespace ImportWizard {
struct TWorkBar;
}

class TFrameImportMember : public TfrFrame, public iMenuOptions, public iSearchObject {
    Q_OBJECT
public:
    enum TStep { stFile, stMapping, stPreview, stSend, stResults };

    explicit TFrameImportMember(QWidget* aParent = nullptr);
    TFrameImportMember(QWidget* aParent, std::function<void()> aCancelImport, std::function<void()> aAfterImportSuccess,
                       iDestroyFrame* aDestroyFrame);
    ~TFrameImportMember() override;

    void SetCancelImport(std::function<void()> aProc) { FCancelImport = std::move(aProc); }
    void SetAfterImportSuccess(std::function<void()> aProc) { FAfterImportSuccess = std::move(aProc); }

    TViewModelImportMember* ViewModel() const { return FVMImportMember; }
    int Step() const;
    static QString StepText(int aStep);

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

    // The close button of the title bar; refused while the server imports.
    void btnCloseClick();

    // iMenuOptions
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
    // iSearchObject: the club picker.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;

    bool IsLoadingData() const override;

    // What the tests and the gallery look at.
    QLabel* lblSubTitle() const { return FSubTitle; }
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

private:
    void Build();
    QWidget* BuildFilePage();
    QWidget* BuildMappingPage();
    QWidget* BuildPreviewPage();
    QWidget* BuildSendPage();
    QWidget* BuildResultsPage();
    void BuildErrorsOverlay();
    void GoTo(int aStep);
    void FillChoices();
    void FillValueLists();
    void SetWorking(bool aWorking, bool aCancellable);
    void ShowProgress();
    void AttachGrids();
    void RunImport();

    TViewModelImportMember* FVMImportMember = nullptr;
    std::function<void()> FCancelImport;
    std::function<void()> FAfterImportSuccess;
    iDestroyFrame* FDestroyFrame = nullptr;
    QChar FFileSeparator;
    QChar FFileQuote;
    bool FReading = false;

    QLabel* FSubTitle = nullptr;
    QPushButton* FClose = nullptr;
    QStackedWidget* FPages = nullptr;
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
    std::unique_ptr<ImportWizard::TWorkBar> FWork;
    QLabel* FResult = nullptr;
    TFrameImportExcluded* FExcluded = nullptr;
    TFrameMenuOptions* FMenu = nullptr;
};
