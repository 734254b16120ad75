#pragma once
// The detail of one quota over the planner: values, documents, direct-debit
// collections (with the unlock of a held detail) and payment links.

#include "Decor.h"
#include "Frame.h"

#include <functional>

class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;
class TDataGrid;
class TPerPay;
class TViewModelPerPayDetail;

class TFramePerpayDetail : public TfrFrame, public iObserver {
    Q_OBJECT
public:
    TFramePerpayDetail(QWidget* aOwner, iObserver* aObserver, std::function<void(bool)> aCloseDetail);

    void RefreshFrame(TPerPay* aPerPay);
    void Update(TStateObj) override {}

    TViewModelPerPayDetail* ViewModel() const { return FVM; }
    QTabWidget* tcPerPayDetails() const { return FTabs; }
    TDataGrid* Grid(int aTab) const { return FGrids[aTab]; }
    QLabel* EmptyText(int aTab) const { return FEmpty[aTab]; }
    QLabel* lblHeaderTitle() const { return FTitle; }
    QWidget* rcHeaderTitle() const { return FHeader; }
    QLabel* lblProductId() const { return FProduct; }
    QLabel* lblBeginEndDateDesc() const { return FPeriod; }
    QLabel* lblExcludedDirectDebit() const { return FExcluded; }
    QLineEdit* edRemarks() const { return FRemarks; }
    QLabel* lblLastChange() const { return FLastChange; }

    // A click on a link of the direct-debit grid (the detail's id) or of the
    // payment-link grid (its address).
    void DebitLinkClicked(const QString& aField, const QString& aHref);
    void PaymentLinkClicked(const QString& aHref);
    void UnlockPerPay(qint64 aDebItmDId);

private:
    void LoadTab(int aTab);
    TViewModelPerPayDetail* FVM;
    iObserver* FObserver;
    std::function<void(bool)> FCloseDetail;
    QWidget* FHeader;
    QLabel* FTitle;
    QLabel* FProduct;
    QLabel* FPeriod;
    QLabel* FExcluded;
    QLineEdit* FRemarks;
    QLabel* FLastChange;
    QTabWidget* FTabs;
    TDataGrid* FGrids[4];
    QLabel* FEmpty[4];
};
