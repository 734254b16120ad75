#pragma once
// The observer wrapper of one imported bank return file: when and what it
// accepted and rejected. Nothing is written through it.

#include "Decor.h"

class TDebResp;

class TDebRespDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString RecVersion READ RecVersion)
    Q_PROPERTY(QString DescAcceptedTransactions READ DescAcceptedTransactions)
    Q_PROPERTY(QString DescRejectedTransactions READ DescRejectedTransactions)
public:
    TDebRespDecor(TDebResp* aResp, iObserver* aObserver);
    ~TDebRespDecor() override;
    TDebResp* Resp() const { return FResp; }
    int Id() const;
    QString RecVersion() const;
    int AcceptedTransactions() const;
    int RejectedTransactions() const;
    double AcceptedAmount() const;
    double RejectedAmount() const;
    QString DescAcceptedTransactions() const;
    QString DescRejectedTransactions() const;

private:
    TDebResp* FResp;
    iObserver* FObserver;
};
