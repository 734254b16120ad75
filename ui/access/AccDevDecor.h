#pragma once
// The observer wrapper of an access device: one property per field the
// editor shows (texts read "" for null, Port and Protocol 0), the club and
// zone as the linked records' ids and texts (a stub link is made on the
// first write), and the texts of the coded fields. Every write stores the
// value and sets Modified.

#include "Decor.h"

class TAccDev;

class TAccDevDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString DeviceName READ DeviceName WRITE SetDeviceName)
    Q_PROPERTY(QString DeviceType READ DeviceType WRITE SetDeviceType)
    Q_PROPERTY(QString RemoteLocation READ RemoteLocation WRITE SetRemoteLocation)
    Q_PROPERTY(QString ComPort READ ComPort WRITE SetComPort)
    Q_PROPERTY(QString BaudRate READ BaudRate WRITE SetBaudRate)
    Q_PROPERTY(QString StopBits READ StopBits WRITE SetStopBits)
    Q_PROPERTY(QString DataBits READ DataBits WRITE SetDataBits)
    Q_PROPERTY(QString Parity READ Parity WRITE SetParity)
    Q_PROPERTY(QString MsgBlock READ MsgBlock WRITE SetMsgBlock)
    Q_PROPERTY(QString MsgValidAccessId READ MsgValidAccessId WRITE SetMsgValidAccessId)
    Q_PROPERTY(QString MsgValidAccessIdOut READ MsgValidAccessIdOut WRITE SetMsgValidAccessIdOut)
    Q_PROPERTY(QString RemoteLocationDummy READ RemoteLocationDummy WRITE SetRemoteLocationDummy)
    Q_PROPERTY(int ValidAccessId READ ValidAccessId WRITE SetValidAccessId)
    Q_PROPERTY(int BlockUnpaidIn READ BlockUnpaidIn WRITE SetBlockUnpaidIn)
    Q_PROPERTY(int BlockEntryExceededIn READ BlockEntryExceededIn WRITE SetBlockEntryExceededIn)
    Q_PROPERTY(int BlockInvalidScheduleIn READ BlockInvalidScheduleIn WRITE SetBlockInvalidScheduleIn)
    Q_PROPERTY(int BlockInvalidScheduleOut READ BlockInvalidScheduleOut WRITE SetBlockInvalidScheduleOut)
    Q_PROPERTY(int BlockZoneDeniedIn READ BlockZoneDeniedIn WRITE SetBlockZoneDeniedIn)
    Q_PROPERTY(int BlockInvalidCardIn READ BlockInvalidCardIn WRITE SetBlockInvalidCardIn)
    Q_PROPERTY(int BlockWarningIn READ BlockWarningIn WRITE SetBlockWarningIn)
    Q_PROPERTY(int BlockWarningOut READ BlockWarningOut WRITE SetBlockWarningOut)
    Q_PROPERTY(int BlockIfNoValidAccess READ BlockIfNoValidAccess WRITE SetBlockIfNoValidAccess)
    Q_PROPERTY(int CheckFingerPrint READ CheckFingerPrint WRITE SetCheckFingerPrint)
    Q_PROPERTY(int Display READ Display WRITE SetDisplay)
    Q_PROPERTY(int Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(int JustCheckIn READ JustCheckIn WRITE SetJustCheckIn)
    Q_PROPERTY(int JustReader READ JustReader WRITE SetJustReader)
    Q_PROPERTY(int CheckSchedule READ CheckSchedule WRITE SetCheckSchedule)
    Q_PROPERTY(int CheckAccessZone READ CheckAccessZone WRITE SetCheckAccessZone)
    Q_PROPERTY(int CheckValidAccess READ CheckValidAccess WRITE SetCheckValidAccess)
    Q_PROPERTY(int CheckWarning READ CheckWarning WRITE SetCheckWarning)
    Q_PROPERTY(int RelayInput READ RelayInput WRITE SetRelayInput)
    Q_PROPERTY(int RelayOutput READ RelayOutput WRITE SetRelayOutput)
    Q_PROPERTY(int RelayTimer READ RelayTimer WRITE SetRelayTimer)
    Q_PROPERTY(int DataCardConvId READ DataCardConvId WRITE SetDataCardConvId)
    Q_PROPERTY(int DataCardStart READ DataCardStart WRITE SetDataCardStart)
    Q_PROPERTY(int DataCardCount READ DataCardCount WRITE SetDataCardCount)
    Q_PROPERTY(int DataCardLength READ DataCardLength WRITE SetDataCardLength)
    Q_PROPERTY(int Port READ Port WRITE SetPort)
    Q_PROPERTY(int Protocol READ Protocol WRITE SetProtocol)
    Q_PROPERTY(qint64 ClubId READ ClubId WRITE SetClubId)
    Q_PROPERTY(qint64 AccZoneId READ AccZoneId WRITE SetAccZoneId)
    Q_PROPERTY(QString ClubName READ ClubName WRITE SetClubName)
    Q_PROPERTY(QString AccZoneDescription READ AccZoneDescription WRITE SetAccZoneDescription)
    Q_PROPERTY(QString ProtocolDesc READ ProtocolDesc)
    Q_PROPERTY(QString DataCardConvDesc READ DataCardConvDesc)
    Q_PROPERTY(QString ValidAccessDesc READ ValidAccessDesc)
public:
    TAccDevDecor(TAccDev* aAccDev, iObserver* aiObserver);
    ~TAccDevDecor() override;

    TAccDev* AccDev() const { return FAccDev; }
    QString DeviceName() const;
    void SetDeviceName(const QString& aValue);
    QString DeviceType() const;
    void SetDeviceType(const QString& aValue);
    QString RemoteLocation() const;
    void SetRemoteLocation(const QString& aValue);
    QString ComPort() const;
    void SetComPort(const QString& aValue);
    QString BaudRate() const;
    void SetBaudRate(const QString& aValue);
    QString StopBits() const;
    void SetStopBits(const QString& aValue);
    QString DataBits() const;
    void SetDataBits(const QString& aValue);
    QString Parity() const;
    void SetParity(const QString& aValue);
    QString MsgBlock() const;
    void SetMsgBlock(const QString& aValue);
    QString MsgValidAccessId() const;
    void SetMsgValidAccessId(const QString& aValue);
    QString MsgValidAccessIdOut() const;
    void SetMsgValidAccessIdOut(const QString& aValue);
    QString RemoteLocationDummy() const;
    void SetRemoteLocationDummy(const QString& aValue);
    int ValidAccessId() const;
    void SetValidAccessId(int aValue);
    int BlockUnpaidIn() const;
    void SetBlockUnpaidIn(int aValue);
    int BlockEntryExceededIn() const;
    void SetBlockEntryExceededIn(int aValue);
    int BlockInvalidScheduleIn() const;
    void SetBlockInvalidScheduleIn(int aValue);
    int BlockInvalidScheduleOut() const;
    void SetBlockInvalidScheduleOut(int aValue);
    int BlockZoneDeniedIn() const;
    void SetBlockZoneDeniedIn(int aValue);
    int BlockInvalidCardIn() const;
    void SetBlockInvalidCardIn(int aValue);
    int BlockWarningIn() const;
    void SetBlockWarningIn(int aValue);
    int BlockWarningOut() const;
    void SetBlockWarningOut(int aValue);
    int BlockIfNoValidAccess() const;
    void SetBlockIfNoValidAccess(int aValue);
    int CheckFingerPrint() const;
    void SetCheckFingerPrint(int aValue);
    int Display() const;
    void SetDisplay(int aValue);
    int Enabled() const;
    void SetEnabled(int aValue);
    int JustCheckIn() const;
    void SetJustCheckIn(int aValue);
    int JustReader() const;
    void SetJustReader(int aValue);
    int CheckSchedule() const;
    void SetCheckSchedule(int aValue);
    int CheckAccessZone() const;
    void SetCheckAccessZone(int aValue);
    int CheckValidAccess() const;
    void SetCheckValidAccess(int aValue);
    int CheckWarning() const;
    void SetCheckWarning(int aValue);
    int RelayInput() const;
    void SetRelayInput(int aValue);
    int RelayOutput() const;
    void SetRelayOutput(int aValue);
    int RelayTimer() const;
    void SetRelayTimer(int aValue);
    int DataCardConvId() const;
    void SetDataCardConvId(int aValue);
    int DataCardStart() const;
    void SetDataCardStart(int aValue);
    int DataCardCount() const;
    void SetDataCardCount(int aValue);
    int DataCardLength() const;
    void SetDataCardLength(int aValue);
    int Port() const;
    void SetPort(int aValue);
    int Protocol() const;
    void SetProtocol(int aValue);
    qint64 ClubId() const;
    void SetClubId(qint64 aValue);
    qint64 AccZoneId() const;
    void SetAccZoneId(qint64 aValue);
    QString ClubName() const;
    void SetClubName(const QString& aValue);
    QString AccZoneDescription() const;
    void SetAccZoneDescription(const QString& aValue);
    // No club link: the device belongs to no club.
    void ClearClub();
    QString ProtocolDesc() const;
    QString DataCardConvDesc() const;
    QString ValidAccessDesc() const;

private:
    iObserver* FiObserver;
    TAccDev* FAccDev;
};
