#pragma once
// One access device in its editor: a new one or one read again with its
// zone, club and weekly windows; its wrapper for the controls; the picks of
// club, zone, protocol, card conversion and validation mode; the
// required-field check; the save that reads the stored device back.

#include "Record.Copy.h"
#include "ViewModel.Base.h"

#include <QStringList>

#include <functional>
#include <memory>

class TAccDev;
class TAccDevDecor;
class TAccZone;
class TBindSource;
class TClub;
class TEnumForBinding;
class iObserver;

class TViewModelAccDevCRUD : public TViewModelBase {
    Q_OBJECT
public:
    // The device-type codes, in the list's order.
    static QStringList DeviceTypes();
    // Whether "Configurações" shows: on a new device to whoever opens it, on
    // a saved one to the support login only.
    static bool ConfigurationsVisible(bool aNewDevice, bool aSupportLogin) { return aNewDevice || aSupportLogin; }

    explicit TViewModelAccDevCRUD(QObject* aParent = nullptr);
    ~TViewModelAccDevCRUD() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    TAccDev* AccDev() const { return FAccDev.Record; }
    TAccDevDecor* AccDevDecor() const { return FAccDevDecor.get(); }
    TBindSource* pbsAccDevDecor() const { return FBind; }
    qint64 AccDevId() const;

    void NewAccDev();
    void SetAccDev(const TAccDev* aAccDev);
    // The picks; a null club or zone changes nothing. The club list's empty
    // row (id -9999997) removes the club; the protocol list's sets none.
    void SetClub(const TClub* aClub);
    void ClearClub();
    void SetAccZone(const TAccZone* aAccZone);
    void SetDeviceProtocol(const TEnumForBinding* aItem);
    void SetDataCardConvId(const TEnumForBinding* aItem);
    void SetValidAccessId(const TEnumForBinding* aItem);
    // Name, type and zone are required.
    bool ValidateRequiredColunms(QString& aErrorInfo) const;

    void GetAccDev(qint64 aId, std::function<void(bool aOk, const QString& aError)> aDone);
    void SaveUpdateAndReload(std::function<void(bool aSuccess, const QString& aMessage)> aDone, std::function<void(const QString&)> aFailed);

signals:
    void AccDevChanged();

private:
    void Bind(TRecordCopy<TAccDev> aCopy);
    TRecordCopy<TAccDev> FAccDev;
    std::unique_ptr<TAccDevDecor> FAccDevDecor;
    iObserver* FiObserver = nullptr;
    TBindSource* FBind;
};
