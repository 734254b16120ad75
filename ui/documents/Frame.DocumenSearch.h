#pragma once
// "Lista de Documentos": the company's sales documents or receipts of a
// period, filtered by club, series, document type, receipt type, issuing
// user and customer, with a totals row (permission 514), an export
// (permission 513) and a link on each number that opens the document.

#include "Frame.FilterParams.h"
#include "Frame.h"
#include "ViewModel.DocumenSearch.h"

#include <functional>
#include <memory>

class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class TColorButton;
class TDataGrid;
class TDBObject;
class TFilterDrawer;
namespace ListsUi {
class TPicker;
}

class TFrameDocumenSearch : public TfrFrame {
    Q_OBJECT
public:
    static constexpr quint16 ExportPermission = 513;
    static constexpr quint16 TotalsPermission = 514;
    static inline const QString NoTotals = QStringLiteral("Sem permissão para ver totais");
    static inline const QString NoPermission = QStringLiteral("Utilizador sem permissões para esta operação.");

    using TFrameShortcut = std::function<void(TDBObject*)>;
    TFrameDocumenSearch(QWidget* aParent, TFrameShortcut aFrameShortcut, const TFrameFilterParams& aParams, bool aLockUser);
    ~TFrameDocumenSearch() override;

    // Reloads with the filter shown (the "TDocumen" refresh, "Ver resultados").
    void Refresh();
    void Export();

    TViewModelDocumenSearch* ViewModel() const { return FVM; }
    TDataGrid* grdData() const { return FGrid; }
    TDataGrid* grdDataSummary() const { return FSummary; }
    QLabel* lblPermissionDenied() const { return FDenied; }
    TFilterDrawer* mtvFilter() const { return FDrawer; }
    QDateEdit* deBeginDate() const { return FBegin; }
    QDateEdit* deEndDate() const { return FEnd; }
    QLineEdit* edtName() const { return FName; }
    QRadioButton* rdbPaySet() const { return FReceipts; }
    QRadioButton* rdbDocSetId() const { return FDocuments; }
    ListsUi::TPicker* UserPicker() const { return FUserPicker.get(); }
    ListsUi::TPicker* InvSeCuPicker() const { return FTypePicker.get(); }
    ListsUi::TPicker* PaySetPicker() const { return FPayPicker.get(); }
    ListsUi::TPicker* ClubPicker() const { return FClubPicker.get(); }
    int EntityFilterMode() const { return FMode; }
    // The strip of the filter shown over the list.
    QWidget* rcActiveFilters() const { return FFilters; }

private:
    void Build(bool aLockUser);
    void SetMode(int aMode, const QString& aText);
    void ShowFilters();
    void ShowPicks();
    void ClearFilter(TViewModelDocumenSearch::TFilterKind aKind);
    void ShowTotals();
    void OpenDocument(int aRow, const QString& aField);
    void Sort(const QString& aField);

    TViewModelDocumenSearch* FVM;
    TFrameShortcut FFrameShortcut;
    bool FIsLoading = true;
    int FMode = 1;
    TColorButton* FFilterButton = nullptr;
    TColorButton* FExportButton = nullptr;
    QWidget* FFilters = nullptr;
    TDataGrid* FGrid = nullptr;
    TDataGrid* FSummary = nullptr;
    QLabel* FDenied = nullptr;
    TFilterDrawer* FDrawer = nullptr;
    QDateEdit* FBegin = nullptr;
    QDateEdit* FEnd = nullptr;
    QLineEdit* FName = nullptr;
    QRadioButton* FDocuments = nullptr;
    QRadioButton* FReceipts = nullptr;
    std::unique_ptr<ListsUi::TPicker> FClubPicker, FSeriesPicker, FTypePicker, FPayPicker, FUserPicker;
};
