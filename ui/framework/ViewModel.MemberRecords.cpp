/*
 * Passes edit states to the observer and finds records by id. OpenRecord selects a record at once
 * or leaves its id in FOpenedId, from which TakeOpenedIndex finds it again after a read.
 */
#include "ViewModel.MemberRecords.h"

#include <QUuid>

#include <utility>

TViewModelMemberRecords::TViewModelMemberRecords(QObject* aParent) : TViewModelBase(aParent) {}

TViewModelMemberRecords::~TViewModelMemberRecords() = default;

void TViewModelMemberRecords::Update(TStateObj aStateObj) {
    if (FObserver) FObserver->Update(aStateObj);
}

QString TViewModelMemberRecords::NewGuid() { return QUuid::createUuid().toString(QUuid::WithBraces).toUpper(); }

int TViewModelMemberRecords::IndexOfId(qint64 aId) const {
    for (int i = 0; aId != 0 && i < Count(); ++i)
        if (IdAt(i) == aId) return i;
    return -1;
}

bool TViewModelMemberRecords::OpenRecord(qint64 aId) {
    if (aId == 0) return false;
    // A read under way (or still to come) would show the newest: it shows this one.
    FOpenedId = !FMember || Tasks().IsRunning(LoadChannel) ? aId : 0;
    const int at = IndexOfId(aId);
    if (at < 0 || at == CurrentIndex()) return false;
    Select(at);
    return true;
}

int TViewModelMemberRecords::TakeOpenedIndex() {
    // Clears the id even when the lookup then fails; with none pending, id 0 makes IndexOfId
    // return -1 at once.
    const qint64 id = std::exchange(FOpenedId, 0);
    return IndexOfId(id);
}
