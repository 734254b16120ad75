#pragma once
// "Inventário": the options drawer ("Calcular inventário": warehouse, date,
// stock scope, inactive products), the inventory grid with its header and
// valuation footer, a product's movements over the grid (a document number
// opens the document), the export drawer ("Exportação de inventário":
// format and cost basis) and the report preview of the PDF.

#include "Frame.RecordPicker.h"
#include "Frame.h"

#include <functional>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QRadioButton;
class TColorButton;
class TDataGrid;
class TDBObject;
class TFilterDrawer;
class TFrameReportPreview;
class TViewModelInventory;
namespace ListsUi {
class TPicker;
}

class TFrameInventory : public TfrFrame {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;
    // What asks for a file name (empty: cancelled); tests put their own.
    using TFileDialog = std::function<QString(QWidget* aParent, const QString& aTitle, const QString& aProposed, const QString& aFilter)>;
    static void SetFileDialog(TFileDialog aDialog);

    TFrameInventory(QWidget* aParent, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut);
    ~TFrameInventory() override;

    // "Calcular".
    void LoadData();
    // A format picked in the export lookup: the valuation buttons follow it.
    void ChooseExportType(qint32 aId, const QString& aText);

    TViewModelInventory* ViewModel() const { return FVM; }
    TDataGrid* grdData() const { return FGrid; }
    TDataGrid* grdDataDetail() const { return FDetailGrid; }
    QLabel* lblHeader() const { return FHeader; }
    QLabel* lblFooter() const { return FFooter; }
    TFilterDrawer* lytOptions() const { return FOptions; }
    TFilterDrawer* lytExport() const { return FExport; }
    QFrame* lytDetail() const { return FDetail; }
    QLabel* lblDetailTitle() const { return FDetailTitle; }
    TFrameReportPreview* frmReportPreview() const { return FPreview; }
    QDateEdit* deDate() const { return FDate; }
    QRadioButton* rbPositive() const { return FPositive; }
    QRadioButton* rbTotal() const { return FTotal; }
    QCheckBox* cbInactive() const { return FInactive; }
    QRadioButton* rbStandard() const { return FStandard; }
    QRadioButton* rbLast() const { return FLast; }
    QRadioButton* rbAverage() const { return FAverage; }
    ListsUi::TPicker* WHousePicker() const { return FWHousePicker.get(); }
    const RecordPicker::TPicker& ExportTypePicker() const { return FExportPicker; }
    TColorButton* btnRecalculate() const { return FRecalculate; }
    TColorButton* btnExportPanel() const { return FExportButton; }

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void Build();
    void BuildOptions();
    void BuildExport();
    void BuildDetail();
    void ShowTotals();
    void LoadDataDetail(int aRow);
    void OpenDocument(int aRow);
    void Export();
    void ExportExcel();
    void SaveFile(const QString& aExtension, const QString& aFilter);
    QString ProposedName() const;
    void PlaceOverlays();

    TViewModelInventory* FVM;
    iDestroyFrame* FDestroyFrame;
    TFrameShortcut FFrameShortcut;
    bool FIsLoading = true;
    QLabel* FHeader = nullptr;
    QLabel* FFooter = nullptr;
    TColorButton* FRecalculate = nullptr;
    TColorButton* FExportButton = nullptr;
    TDataGrid* FGrid = nullptr;
    TFilterDrawer* FOptions = nullptr;
    TFilterDrawer* FExport = nullptr;
    QFrame* FDetail = nullptr;
    QLabel* FDetailTitle = nullptr;
    TDataGrid* FDetailGrid = nullptr;
    TFrameReportPreview* FPreview = nullptr;
    QDateEdit* FDate = nullptr;
    QRadioButton* FPositive = nullptr;
    QRadioButton* FTotal = nullptr;
    QCheckBox* FInactive = nullptr;
    QRadioButton* FStandard = nullptr;
    QRadioButton* FLast = nullptr;
    QRadioButton* FAverage = nullptr;
    std::unique_ptr<ListsUi::TPicker> FWHousePicker;
    std::unique_ptr<iSearchObject> FExportPick;
    RecordPicker::TPicker FExportPicker;
};
