#include "Record.Follow.h"

#include "Sys.TaskRunner.h"

#include <QEvent>
#include <QWidget>

TRecordFollower::TRecordFollower(QWidget* aScreen, QList<TRecordChangeKind> aKinds, std::function<void()> aReload, TTaskRunner* aTasks)
    : QObject(aScreen), FScreen(aScreen), FKinds(std::move(aKinds)), FReload(std::move(aReload)), FTasks(aTasks), FOwner(aScreen) {
    setObjectName(QStringLiteral("RecordFollower"));
    connect(&TRecordChanges::GetInstance(), &TRecordChanges::Changed, this, &TRecordFollower::Changed);
    if (aTasks)
        connect(aTasks, &TTaskRunner::BusyChanged, this, [this](bool aBusy) {
            if (!aBusy) LoadEnded();
        });
    aScreen->installEventFilter(this);
}

bool TRecordFollower::Follows(const TRecordChange& aChange) const {
    if (!FKinds.contains(aChange.Kind)) return false;
    if (aChange.IsFrom(FOwner.data())) return false;
    return !FCustomers || aChange.TouchesAny(FCustomers());
}

void TRecordFollower::Changed(const TRecordChange& aChange) {
    if (!Follows(aChange)) return;
    if (!IsShown()) {
        FWhenShown = true;
        return;
    }
    if (IsBusy()) {
        FAfterLoad = true;
        return;
    }
    if (IsReady()) Reload();
}

void TRecordFollower::LoadEnded() {
    if (!FAfterLoad || IsBusy()) return;
    FAfterLoad = false;
    if (!IsShown()) FWhenShown = true;
    else if (IsReady()) Reload();
}

bool TRecordFollower::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if (aWatched == FScreen && aEvent->type() == QEvent::Show && FWhenShown) {
        FWhenShown = false;
        // A load that runs now started after the change: it may still have
        // read before the write, so the change waits for its end.
        if (IsBusy()) FAfterLoad = true;
        else if (IsReady()) Reload();
    }
    return QObject::eventFilter(aWatched, aEvent);
}

bool TRecordFollower::IsBusy() const {
    if (FBusy && FBusy()) return true;
    return FTasks && FTasks->IsBusy();
}

bool TRecordFollower::IsShown() const { return FScreen->isVisible(); }

bool TRecordFollower::IsReady() const { return !FReady || FReady(); }

void TRecordFollower::Reload() {
    ++FReloads;
    if (FReload) FReload();
}

QList<TRecordFollower*> TRecordFollower::Of(const QObject* aScreen) {
    if (!aScreen) return {};
    return aScreen->findChildren<TRecordFollower*>();
}
