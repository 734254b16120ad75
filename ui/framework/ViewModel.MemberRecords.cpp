#include "ViewModel.MemberRecords.h"

#include <QUuid>

TViewModelMemberRecords::TViewModelMemberRecords(QObject* aParent) : TViewModelBase(aParent) {}

TViewModelMemberRecords::~TViewModelMemberRecords() = default;

void TViewModelMemberRecords::Update(TStateObj aStateObj) {
    if (FObserver) FObserver->Update(aStateObj);
}

QString TViewModelMemberRecords::NewGuid() { return QUuid::createUuid().toString(QUuid::WithBraces).toUpper(); }
