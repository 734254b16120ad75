#pragma once
// The observer wrapper of a new SAF-T record: the period, the kind of file
// and the description the new-file form edits.

#include "Decor.h"

#include <QDateTime>

class TSaft;

class TSaftDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QDateTime StartDate READ StartDate WRITE SetStartDate)
    Q_PROPERTY(QDateTime EndDate READ EndDate WRITE SetEndDate)
    Q_PROPERTY(int SaftTypeId READ SaftTypeId WRITE SetSaftTypeId)
    Q_PROPERTY(QString Comments READ Comments WRITE SetComments)
    Q_PROPERTY(QString ExtrateStateName READ ExtrateStateName WRITE SetExtrateStateName)
    Q_PROPERTY(int ExtrateStateID READ ExtrateStateID WRITE SetExtrateStateID)
public:
    TSaftDecor(TSaft* aSaft, iObserver* aObserver);
    ~TSaftDecor() override;

    TSaft* Saft() const { return FSaft; }
    QDateTime StartDate() const;
    void SetStartDate(const QDateTime& aValue);
    QDateTime EndDate() const;
    void SetEndDate(const QDateTime& aValue);
    int SaftTypeId() const;
    // Stored only over a record and when it differs.
    void SetSaftTypeId(int aValue);
    // Empty for none; a text set (even empty) is kept as a value.
    QString Comments() const;
    void SetComments(const QString& aValue);
    QString ExtrateStateName() const { return QString(); }
    void SetExtrateStateName(const QString&) {}
    int ExtrateStateID() const;
    void SetExtrateStateID(int) {}

private:
    TSaft* FSaft;
    iObserver* FObserver;
};
