#pragma once
// A screen that shows records follows what other screens write
// (Record.Changes.h): it names the kinds it shows and its own load, and the
// follower reloads it on a change of one of them that it did not make.
//
// - On screen and idle: the load runs at once.
// - Loading (its task runner busy, or the busy test it gave): once its jobs
//   end, since the load under way may have read before the write.
// - Not on screen (a tab behind another, a dashboard tab not chosen): when
//   it shows again, once.
// - Not ready (a filter drawer open whose "Ver resultados" loads, filters
//   the screen would refuse): the change is left to the user's own load.
//
// The screen's own writes are skipped: it reloads after them itself. No
// timer, no polling; the newest load wins and a closed screen's answer is
// dropped by the screen's task runner, as for any load.

#include "Record.Changes.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;
class TTaskRunner;

class TRecordFollower : public QObject {
    Q_OBJECT
public:
    // aScreen owns the follower; aTasks (optional) is the runner of its loads.
    TRecordFollower(QWidget* aScreen, QList<TRecordChangeKind> aKinds, std::function<void()> aReload, TTaskRunner* aTasks = nullptr);

    // Only changes that touch one of these customers count (a change that
    // cannot name its customers touches all).
    void SetCustomers(std::function<QList<qint64>()> aShown) { FCustomers = std::move(aShown); }
    // Whether a load may start now; when not, the change is dropped.
    void SetReady(std::function<bool()> aReady) { FReady = std::move(aReady); }
    // A busy test of the screen's own, for loads it does not run on aTasks;
    // the screen then calls LoadEnded when they end.
    void SetBusy(std::function<bool()> aBusy) { FBusy = std::move(aBusy); }
    // Whose writes are the screen's own (the screen unless told).
    void SetOwner(const QObject* aOwner) { FOwner = aOwner; }

    // The screen's loads ended: a change that came meanwhile loads now.
    void LoadEnded();

    const QList<TRecordChangeKind>& Kinds() const { return FKinds; }
    // Whether the change is one this screen shows and did not make.
    bool Follows(const TRecordChange& aChange) const;
    // A change waits: for the end of a load, or for the screen to show.
    bool IsWaiting() const { return FAfterLoad || FWhenShown; }
    // The loads it asked of the screen.
    int Reloads() const { return FReloads; }

    // The followers of a screen and its parts (tests, the docs' table).
    static QList<TRecordFollower*> Of(const QObject* aScreen);

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void Changed(const TRecordChange& aChange);
    bool IsBusy() const;
    bool IsShown() const;
    bool IsReady() const;
    void Reload();

    QWidget* FScreen;
    QList<TRecordChangeKind> FKinds;
    std::function<void()> FReload;
    QPointer<TTaskRunner> FTasks;
    std::function<QList<qint64>()> FCustomers;
    std::function<bool()> FReady;
    std::function<bool()> FBusy;
    QPointer<const QObject> FOwner;
    bool FAfterLoad = false;
    bool FWhenShown = false;
    int FReloads = 0;
};
