#include "DebRespDecor.h"

#include "DB.Schema.h"

TDebRespDecor::TDebRespDecor(TDebResp* aResp, iObserver* aObserver) : FResp(aResp), FObserver(aObserver) { RegisterObserver(FObserver); }

TDebRespDecor::~TDebRespDecor() { RemoveObserver(FObserver); }

int TDebRespDecor::Id() const { return int(FResp->Id()); }
QString TDebRespDecor::RecVersion() const { return FResp->RecVersion().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")); }
int TDebRespDecor::AcceptedTransactions() const { return FResp->AcceptedTransactions(); }
int TDebRespDecor::RejectedTransactions() const { return FResp->RejectedTransactions(); }
double TDebRespDecor::AcceptedAmount() const { return FResp->AcceptedAmount(); }
double TDebRespDecor::RejectedAmount() const { return FResp->RejectedAmount(); }
QString TDebRespDecor::DescAcceptedTransactions() const { return QString::number(FResp->AcceptedTransactions()); }
QString TDebRespDecor::DescRejectedTransactions() const { return QString::number(FResp->RejectedTransactions()); }
