#pragma once
// The PT sessions of one member with one trainer that are not booked yet,
// for the appointment editor to link one. Which sessions those are is the
// server's choice; a new request replaces one still loading, so the list
// never holds the sessions of a previous member or trainer.

#include "DB.Object.h"
#include "ViewModel.Base.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TGridTableModel;
class TSessioX;

class TViewModelPTSessionsSearch : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelPTSessionsSearch(QObject* aParent = nullptr);
    ~TViewModelPTSessionsSearch() override;

    TGridTableModel* adsData() const { return FData; }
    // Loads the list; aDone (GUI thread) after the list changed, with the
    // error text when the call failed (the list is then empty).
    void GetNotScheduledByMemberAndEntityOw(qint64 aMemberId, qint64 aEntityIdOw,
                                            std::function<void(const QString& aError)> aDone);
    int SessionTotal() const { return int(FSessions.size()); }
    // The session of a row; null out of range.
    const TSessioX* Session(int aRow) const;
    // Whose sessions the list holds.
    qint64 MemberId() const { return FMemberId; }
    qint64 EntityIdOw() const { return FEntityIdOw; }

    // "Pendente / Em dívida", ... for a quota's state; empty without quota.
    static QString PPStateDesc(std::optional<qint64> aState);

private:
    TGridTableModel* FData;
    std::shared_ptr<TObjectArena> FArena;
    QList<TSessioX*> FSessions;
    qint64 FMemberId = 0;
    qint64 FEntityIdOw = 0;
};
