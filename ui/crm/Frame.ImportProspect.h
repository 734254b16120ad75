#pragma once
// The wizard that imports prospects from a CSV file: file, column mapping,
// preview of the qualified rows, club / salesman / lead source / status,
// and the result with the excluded rows (which "Exportar" writes out).

#include "Frame.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class TCrmLookup;
class TDataGrid;
class TProspecOverlay;
class TViewModelImportProspect;

class TFrameImportProspect : public TfrFrame {
    Q_OBJECT
public:
    TFrameImportProspect(QWidget* aParent, std::function<void()> aCancelImport, std::function<void()> aAfterImportSuccess);

    enum TStep { stFile, stMapping, stPreview, stSend, stResult };
    int Step() const;
    TViewModelImportProspect* ViewModel() const { return FVMImportProspect; }
    // The mapping choices as the grid shows them, one per import field.
    QStringList MappingChoices() const;
    void SetMappingChoice(int aField, const QString& aChoice);

    // The wizard's buttons.
    void NextOption();
    void BackOption();
    void SaveOption();
    void ShowExcluded();
    void ExportExcluded();

    QLabel* lblSubtitle = nullptr;
    QToolButton* btnClose = nullptr;
    QStackedWidget* tcSteps = nullptr;
    QLineEdit* edtFileName = nullptr;
    QToolButton* btnClearFile = nullptr;
    QToolButton* btnOpenFile = nullptr;
    QLabel* lblFileMessage = nullptr;
    QTableWidget* grdMapping = nullptr;
    QLabel* lblMappingMessage = nullptr;
    QLabel* lblPreviewSummary = nullptr;
    TDataGrid* grdPreview = nullptr;
    TCrmLookup* ffrmSmallSearchClub = nullptr;
    TCrmLookup* ffrmSmallSearchSaleMan = nullptr;
    TCrmLookup* ffrmSmallSearchStatusR = nullptr;
    QComboBox* ffrmSmallSearchStage = nullptr;
    QLabel* lblSendMessage = nullptr;
    QLabel* lblResult = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnImport = nullptr;
    TProspecOverlay* lytExcluded = nullptr;
    TDataGrid* grdExcluded = nullptr;
    QPushButton* btnExport = nullptr;

private:
    void GoTo(int aStep);
    void ReadFile();
    void FillMapping(const QStringList& aChoices);
    QWidget* Page(const QString& aHtml);
    TViewModelImportProspect* FVMImportProspect;
    std::function<void()> FCancelImport;
    std::function<void()> FAfterImportSuccess;
    QStringList FChoices;
    bool FFinished = false;
};
