#pragma once
// A customer's direct-debit items of a period, in a workspace tab: the
// filter record names the customer and the period; a reopened tab gets a
// new one.

#include "Frame.FilterParams.h"
#include "Frame.h"

class QDateEdit;
class QLabel;
class TColorButton;
class TDataGrid;
class TFilterDrawer;
class TViewModelDebItemSearch;

class TFrameDebItemSearch : public TfrFrame {
    Q_OBJECT
public:
    TFrameDebItemSearch(QWidget* aParent, const TFrameFilterParams& aParams);
    ~TFrameDebItemSearch() override;

    void RefreshFrame(const TFrameFilterParams& aParams);
    void LoadData();
    static QString CountText(int aCount) { return QStringLiteral("%1 DÉBITOS").arg(aCount); }

    TViewModelDebItemSearch* ViewModel() const { return FVM; }
    TDataGrid* grdData() const { return FGrid; }
    QLabel* lblTitle() const { return FTitle; }
    QLabel* lblCount() const { return FCount; }
    QDateEdit* deBeginDate() const { return FBegin; }
    QDateEdit* deEndDate() const { return FEnd; }
    TFilterDrawer* mtvFilter() const { return FDrawer; }

private:
    TViewModelDebItemSearch* FVM;
    bool FIsLoading = true;
    QLabel* FTitle;
    QLabel* FCount;
    TColorButton* FFilterButton;
    TDataGrid* FGrid;
    TFilterDrawer* FDrawer;
    QDateEdit* FBegin;
    QDateEdit* FEnd;
};
