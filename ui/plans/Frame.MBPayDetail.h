#pragma once
// One online payment request: title, party, items, state, invoice, club,
// total, when it was registered and expires, and its error message.

#include "Frame.h"

class QLabel;
class TDataGrid;
class TMBPay;
class TViewModelMBPayDetail;

class TFrameMBPayDetail : public TfrFrame {
    Q_OBJECT
public:
    explicit TFrameMBPayDetail(QWidget* aParent);
    ~TFrameMBPayDetail() override;

    // Reads the request of that id again (nothing for 0).
    void RefreshFrame(qint32 aMBPayId);

    TViewModelMBPayDetail* ViewModel() const { return FVM; }
    TDataGrid* grdItems() const { return FGrid; }
    QLabel* lblTitle() const { return FTitle; }
    QLabel* lblEntity() const { return FEntity; }
    QLabel* lblStatus() const { return FStatus; }
    QLabel* lblInvoice() const { return FInvoice; }
    QLabel* lblClub() const { return FClub; }
    QLabel* lblAmount() const { return FAmount; }
    QLabel* lblRequest() const { return FRequest; }
    QLabel* lblExpired() const { return FExpired; }
    QLabel* lblError() const { return FError; }

private:
    void Show();
    TViewModelMBPayDetail* FVM;
    QLabel* FTitle;
    QLabel* FEntity;
    TDataGrid* FGrid;
    QLabel* FStatus;
    QLabel* FInvoice;
    QLabel* FClub;
    QLabel* FAmount;
    QLabel* FRequest;
    QLabel* FExpired;
    QLabel* FError;
};
