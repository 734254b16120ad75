#pragma once
// One access zone in its editor: a new one or one read again, its name, the
// required-field check and the save that reads the stored zone back.

#include "Record.Copy.h"
#include "ViewModel.Base.h"

#include <functional>

class TAccZone;
class iObserver;

class TViewModelAccZoneCRUD : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelAccZoneCRUD(QObject* aParent = nullptr);
    ~TViewModelAccZoneCRUD() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    TAccZone* AccZone() const { return FAccZone.Record; }
    qint64 AccZoneId() const;

    void NewAccZone();
    void SetAccZone(const TAccZone* aAccZone);
    // The name as typed: the zone changes and the editor hears Modified.
    QString Description() const;
    void SetDescription(const QString& aValue);
    bool ValidateRequiredColunms(QString& aErrorInfo) const;

    void GetAccZone(qint64 aId, std::function<void(bool aOk, const QString& aError)> aDone);
    void SaveUpdateAndReload(std::function<void(bool aSuccess, const QString& aMessage)> aDone, std::function<void(const QString&)> aFailed);

signals:
    void AccZoneChanged();

private:
    TRecordCopy<TAccZone> FAccZone;
    iObserver* FiObserver = nullptr;
};
