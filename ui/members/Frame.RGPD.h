#pragma once
// The data-protection screen: one member, trainer, nutritionist or manager;
// consult everything kept about them with a stated purpose, print it,
// export it, anonymise them for good, and read the history of such actions.

#include "Frame.h"
#include "iView.Refresh.h"

#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TDataGrid;
class TEntity;
class TFrameHeaderEntity;
class TFrameReportPreview;
class TViewModelRGPD;
enum class TRGPDKind;

class TFrameRGPD : public TfrFrame, public iDestroyFrame, public iSearchEntity {
    Q_OBJECT
public:
    // aEntity: the person (not owned) or none; aEntityClass: "TMember",
    // "TTrainer", "TNutrio" or "TManager"; aDestroyFrame: who closes the tab.
    explicit TFrameRGPD(QWidget* aParent = nullptr, TEntity* aEntity = nullptr,
                        const QString& aEntityClass = QStringLiteral("TMember"), iDestroyFrame* aDestroyFrame = nullptr);
    ~TFrameRGPD() override;

    // Clears the results and shows the view model's person.
    void RefreshFrame();
    // iSearchEntity: another person of the same kind (others are ignored).
    void SearchEntity(TDBObject* aEntity) override;
    // iDestroyFrame: pending loads are dropped and the opener closes the tab;
    // refused while an anonymisation runs.
    void DestroyFrame(QWidget* aContainer) override;
    bool IsLoadingData() const override;

    // The user's steps (the buttons run them; tests too).
    void SearchData();
    void OpenPrint();
    void ConfirmPrint();
    void ExportData();
    void ExportLog();
    void OpenAnonymize();
    void ConfirmAnonymize();
    void CancelAnonymize();

    TViewModelRGPD* ViewModel() const { return FViewModel; }
    TRGPDKind Kind() const { return FKind; }
    QTabWidget* tcRGPD() const { return FTabs; }
    QPlainTextEdit* mmPurpose() const { return FPurpose; }
    QPushButton* btnSearchData() const { return FSearch; }
    QPushButton* btnAnonymize() const { return FAnonymize; }
    QPushButton* btnPrint() const { return FPrint; }
    QPushButton* btnExport() const { return FExport; }
    QPushButton* btnExportLog() const { return FExportLog; }
    TDataGrid* grdData() const { return FGrid; }
    TDataGrid* grdLog() const { return FLogGrid; }
    // The entity header: the person shown and the search for another one.
    TFrameHeaderEntity* frmHeaderEntity() const { return FHeader; }
    QLabel* lblName() const;
    QLabel* lblCode() const;
    QWidget* gplAnonymize() const { return FAnonymizePopup; }
    QPlainTextEdit* mmAnonymizeReason() const { return FReason; }
    QCheckBox* chkContinue() const { return FContinue; }
    QPushButton* btnConfirmAnonymize() const { return FConfirmAnonymize; }
    QWidget* gplPrint() const { return FPrintPopup; }
    QCheckBox* chkPreview() const { return FPreviewOption; }
    QCheckBox* chkSelectPrinter() const { return FPrinterOption; }
    QCheckBox* chkA5() const { return FA5Option; }
    TFrameReportPreview* frmReportPreview() const { return FPreview; }

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void ShowHeader();
    void SetResultButtons(bool aData, bool aLog);
    void LoadData(const QString& aPurpose, std::function<void()> aAfter = {});
    void ShowPopup(QWidget* aPopup, bool aShow);
    void PlacePopups();

    TViewModelRGPD* FViewModel;
    TRGPDKind FKind;
    iDestroyFrame* FDestroyFrame;
    bool FLoading = true;
    QWidget* FBackground;
    TFrameHeaderEntity* FHeader;
    QTabWidget* FTabs;
    QPlainTextEdit* FPurpose;
    QPushButton* FSearch;
    QPushButton* FAnonymize;
    QPushButton* FPrint;
    QPushButton* FExport;
    QPushButton* FExportLog;
    TDataGrid* FGrid;
    TDataGrid* FLogGrid;
    QFrame* FAnonymizePopup;
    QPlainTextEdit* FReason;
    QCheckBox* FContinue;
    QPushButton* FConfirmAnonymize;
    QFrame* FPrintPopup;
    QCheckBox* FPreviewOption;
    QCheckBox* FPrinterOption;
    QCheckBox* FA5Option;
    QPushButton* FConfirmPrint;
    QWidget* FPreviewLayer;
    TFrameReportPreview* FPreview = nullptr;
    std::shared_ptr<class QTemporaryDir> FPrintFolder;
};
