#pragma once
// One online payment request with its items, for the detail overlay of the
// online payments list.

#include "ViewModel.Base.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TDBClientMBPay;
class TGridModel;
class TMBPay;
class TMBPayIt;

class TViewModelMBPayDetail : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelMBPayDetail(QObject* aParent = nullptr);
    ~TViewModelMBPayDetail() override;

    // The computed texts of a request (plain text).
    static QString Title(const TMBPay& aPay);
    static QString InfoEntity(const TMBPay& aPay);
    static QString InvoiceNo(const TMBPay& aPay);
    static QString ExpiredDateDesc(const TMBPay& aPay);
    static QString RequestTimestampDesc(const TMBPay& aPay);
    static QString MBPayStatus(const TMBPay& aPay);
    static QString Period(const TMBPayIt& aItem);

    const TMBPay* MBPay() const { return FMBPay; }
    TGridModel* Items() const;
    // Reads the request with its items; on a failure an empty request is held.
    void Get(qint32 aId, std::function<void(bool, const QString&)> aDone);

signals:
    void MBPayChanged();

private:
    class TItemsModel;
    void SetMBPay(std::unique_ptr<TDBClientMBPay> aClient, TMBPay* aPay);
    std::unique_ptr<TDBClientMBPay> FClient;
    std::unique_ptr<TMBPay> FEmpty;
    TMBPay* FMBPay;
    QList<TMBPayIt*> FItems;
    TItemsModel* FModel;
};
