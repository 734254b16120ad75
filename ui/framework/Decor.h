#pragma once
// The base of the observer wrappers: an editor binds its widgets to a wrapper,
// never to the entity. A wrapper holds the entity (not owned), exposes its
// fields as Q_PROPERTYs in the shape the widgets need, writes every change
// back into the entity and sets the state Modified, which tells its observers
// (the view model, and up the chain the editor frame).
//
// A wrapper class:
//   class TClubDecor : public TDecor {
//       Q_OBJECT
//       Q_PROPERTY(QString Name READ Name WRITE SetName)
//   public:
//       TClubDecor(TClub* aEntity, iObserver* aObserver);  // registers aObserver
//       ~TClubDecor() override;                             // removes it
//       QString Name() const;
//       void SetName(const QString& aValue);  // store, then SetStateObj(TStateObj::Modified)
//   };
// Nullable texts go through NullableToString / StringToNullable (Sys.Converters.h).

#include "Garbage.Collector.h"
#include "iView.Refresh.h"

#include <QObject>
#include <QString>

#include <vector>

class TDBObject;

class TDecor : public QObject, public iSubject {
    Q_OBJECT
public:
    explicit TDecor(QObject* aParent = nullptr);
    ~TDecor() override;

    // The wrapper's own helper objects; freed with it.
    TGarbageCollector& GarbageCollector() { return FGarbageCollector; }

    TStateObj StateObj() const { return FStateObj; }
    // New is ignored (no notice); any other value is stored and notifies every
    // observer, also when it equals the current one.
    void SetStateObj(TStateObj aValue);

    // In registration order; nullptr and duplicates are kept as given.
    void RegisterObserver(iObserver* aObserver) override;
    // Removes the first occurrence; nullptr and unknown observers change nothing.
    void RemoveObserver(iObserver* aObserver) override;
    // Update(StateObj) of every entry that is not nullptr, in order.
    void NotifyObservers() override;

    // True when every required column of the entity has a value; otherwise
    // false with aErrorInfo naming the missing fields.
    bool ValidateRequiredColunms(TDBObject* aObject, QString& aErrorInfo) const;

    // The entity changed behind the wrapper (a reload, a value computed by the
    // view model): bound widgets read their values again. The state is kept.
    void EntityChanged();

signals:
    // A value may have changed: emitted by every state change and by
    // EntityChanged. The bind source refreshes its widgets on it.
    void ValuesChanged();

private:
    TGarbageCollector FGarbageCollector;
    std::vector<iObserver*> FObserverList;
    TStateObj FStateObj = TStateObj::Unchanged;
};
