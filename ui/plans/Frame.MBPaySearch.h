#pragma once
// "Pagamentos Online": the online payment requests of a period, club, state
// and type. The id opens the request's detail over the list; the code,
// prospect and invoice columns open those records through the host.

#include "Frame.h"

#include <functional>
#include <memory>

class QDateEdit;
class QFrame;
class TColorButton;
class TDataGrid;
class TDBObject;
class TFilterDrawer;
class TFrameMBPayDetail;
class TViewModelMBPaySearch;
namespace ListsUi {
class TPicker;
}

class TFrameMBPaySearch : public TfrFrame {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;
    TFrameMBPaySearch(QWidget* aParent, TFrameShortcut aFrameShortcut);
    ~TFrameMBPaySearch() override;

    void Refresh();
    void Export();
    // A link of a row (the grid's click runs it).
    void LinkClick(int aRow, const QString& aField);

    TViewModelMBPaySearch* ViewModel() const { return FVM; }
    TDataGrid* grdData() const { return FGrid; }
    QDateEdit* deBeginDate() const { return FBegin; }
    QDateEdit* deEndDate() const { return FEnd; }
    TFilterDrawer* mtvFilter() const { return FDrawer; }
    QFrame* lytDetail() const { return FDetailLayer; }
    TFrameMBPayDetail* frmMBPayDetail() const { return FDetail; }
    ListsUi::TPicker* StatusPicker() const { return FStatusPicker.get(); }
    ListsUi::TPicker* TypePicker() const { return FTypePicker.get(); }

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    TViewModelMBPaySearch* FVM;
    TFrameShortcut FFrameShortcut;
    TColorButton* FFilterButton;
    TColorButton* FExportButton;
    TDataGrid* FGrid;
    TFilterDrawer* FDrawer;
    QDateEdit* FBegin;
    QDateEdit* FEnd;
    QFrame* FDetailLayer;
    TFrameMBPayDetail* FDetail;
    std::unique_ptr<ListsUi::TPicker> FClubPicker, FStatusPicker, FTypePicker;
};
