#include "AccDevDecor.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"

#include <memory>

TAccDevDecor::TAccDevDecor(TAccDev* aAccDev, iObserver* aiObserver) : FiObserver(aiObserver), FAccDev(aAccDev) {
    RegisterObserver(aiObserver);
}

TAccDevDecor::~TAccDevDecor() { RemoveObserver(FiObserver); }

QString TAccDevDecor::DeviceName() const { return FAccDev ? FAccDev->DeviceName() : QString(); }
void TAccDevDecor::SetDeviceName(const QString& aValue) {
    if (!FAccDev) return;
    FAccDev->SetDeviceName(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TAccDevDecor::DeviceType() const { return FAccDev ? FAccDev->DeviceType() : QString(); }
void TAccDevDecor::SetDeviceType(const QString& aValue) {
    if (!FAccDev) return;
    FAccDev->SetDeviceType(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TAccDevDecor::RemoteLocation() const { return FAccDev ? FAccDev->RemoteLocation().ValueOrDefault() : QString(); }
void TAccDevDecor::SetRemoteLocation(const QString& aValue) {
    if (!FAccDev) return;
    FAccDev->SetRemoteLocation(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TAccDevDecor::ComPort() const { return FAccDev ? FAccDev->ComPort().ValueOrDefault() : QString(); }
void TAccDevDecor::SetComPort(const QString& aValue) {
    if (!FAccDev) return;
    FAccDev->SetComPort(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TAccDevDecor::BaudRate() const { return FAccDev ? FAccDev->BaudRate().ValueOrDefault() : QString(); }
void TAccDevDecor::SetBaudRate(const QString& aValue) {
    if (!FAccDev) return;
    FAccDev->SetBaudRate(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TAccDevDecor::StopBits() const { return FAccDev ? FAccDev->StopBits().ValueOrDefault() : QString(); }
void TAccDevDecor::SetStopBits(const QString& aValue) {
    if (!FAccDev) return;
    FAccDev->SetStopBits(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TAccDevDecor::DataBits() const { return FAccDev ? FAccDev->DataBits().ValueOrDefault() : QString(); }
void TAccDevDecor::SetDataBits(const QString& aValue) {
    if (!FAccDev) return;
    FAccDev->SetDataBits(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TAccDevDecor::Parity() const { return FAccDev ? FAccDev->Parity().ValueOrDefault() : QString(); }
void TAccDevDecor::SetParity(const QString& aValue) {
    if (!FAccDev) return;
    FAccDev->SetParity(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TAccDevDecor::MsgBlock() const { return FAccDev ? FAccDev->MsgBlock().ValueOrDefault() : QString(); }
void TAccDevDecor::SetMsgBlock(const QString& aValue) {
    if (!FAccDev) return;
    FAccDev->SetMsgBlock(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TAccDevDecor::MsgValidAccessId() const { return FAccDev ? FAccDev->MsgValidAccessId().ValueOrDefault() : QString(); }
void TAccDevDecor::SetMsgValidAccessId(const QString& aValue) {
    if (!FAccDev) return;
    FAccDev->SetMsgValidAccessId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TAccDevDecor::MsgValidAccessIdOut() const { return FAccDev ? FAccDev->MsgValidAccessIdOut().ValueOrDefault() : QString(); }
void TAccDevDecor::SetMsgValidAccessIdOut(const QString& aValue) {
    if (!FAccDev) return;
    FAccDev->SetMsgValidAccessIdOut(aValue);
    SetStateObj(TStateObj::Modified);
}

// Empty while the device's own address is an empty text (not a null one).
QString TAccDevDecor::RemoteLocationDummy() const {
    if (!FAccDev) return QString();
    if (!FAccDev->RemoteLocation().IsNull() && FAccDev->RemoteLocation().Value().isEmpty()) return QString();
    return FAccDev->RemoteLocationDummy().ValueOrDefault();
}
void TAccDevDecor::SetRemoteLocationDummy(const QString& aValue) {
    if (!FAccDev) return;
    FAccDev->SetRemoteLocationDummy(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::ValidAccessId() const { return FAccDev ? FAccDev->ValidAccessId() : 0; }
void TAccDevDecor::SetValidAccessId(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetValidAccessId(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::BlockUnpaidIn() const { return FAccDev ? FAccDev->BlockUnpaidIn() : 0; }
void TAccDevDecor::SetBlockUnpaidIn(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetBlockUnpaidIn(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::BlockEntryExceededIn() const { return FAccDev ? FAccDev->BlockEntryExceededIn() : 0; }
void TAccDevDecor::SetBlockEntryExceededIn(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetBlockEntryExceededIn(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::BlockInvalidScheduleIn() const { return FAccDev ? FAccDev->BlockInvalidScheduleIn() : 0; }
void TAccDevDecor::SetBlockInvalidScheduleIn(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetBlockInvalidScheduleIn(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::BlockInvalidScheduleOut() const { return FAccDev ? FAccDev->BlockInvalidScheduleOut() : 0; }
void TAccDevDecor::SetBlockInvalidScheduleOut(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetBlockInvalidScheduleOut(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::BlockZoneDeniedIn() const { return FAccDev ? FAccDev->BlockZoneDeniedIn() : 0; }
void TAccDevDecor::SetBlockZoneDeniedIn(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetBlockZoneDeniedIn(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::BlockInvalidCardIn() const { return FAccDev ? FAccDev->BlockInvalidCardIn() : 0; }
void TAccDevDecor::SetBlockInvalidCardIn(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetBlockInvalidCardIn(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::BlockWarningIn() const { return FAccDev ? FAccDev->BlockWarningIn() : 0; }
void TAccDevDecor::SetBlockWarningIn(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetBlockWarningIn(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::BlockWarningOut() const { return FAccDev ? FAccDev->BlockWarningOut() : 0; }
void TAccDevDecor::SetBlockWarningOut(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetBlockWarningOut(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::BlockIfNoValidAccess() const { return FAccDev ? FAccDev->BlockIfNoValidAccess() : 0; }
void TAccDevDecor::SetBlockIfNoValidAccess(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetBlockIfNoValidAccess(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::CheckFingerPrint() const { return FAccDev ? FAccDev->CheckFingerPrint() : 0; }
void TAccDevDecor::SetCheckFingerPrint(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetCheckFingerPrint(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::Display() const { return FAccDev ? FAccDev->Display() : 0; }
void TAccDevDecor::SetDisplay(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetDisplay(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::Enabled() const { return FAccDev ? FAccDev->Enabled() : 0; }
void TAccDevDecor::SetEnabled(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetEnabled(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::JustCheckIn() const { return FAccDev ? FAccDev->JustCheckIn() : 0; }
void TAccDevDecor::SetJustCheckIn(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetJustCheckIn(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::JustReader() const { return FAccDev ? FAccDev->JustReader() : 0; }
void TAccDevDecor::SetJustReader(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetJustReader(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::CheckSchedule() const { return FAccDev ? FAccDev->CheckSchedule() : 0; }
void TAccDevDecor::SetCheckSchedule(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetCheckSchedule(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::CheckAccessZone() const { return FAccDev ? FAccDev->CheckAccessZone() : 0; }
void TAccDevDecor::SetCheckAccessZone(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetCheckAccessZone(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::CheckValidAccess() const { return FAccDev ? FAccDev->CheckValidAccess() : 0; }
void TAccDevDecor::SetCheckValidAccess(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetCheckValidAccess(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::CheckWarning() const { return FAccDev ? FAccDev->CheckWarning() : 0; }
void TAccDevDecor::SetCheckWarning(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetCheckWarning(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::RelayInput() const { return FAccDev ? FAccDev->RelayInput() : 0; }
void TAccDevDecor::SetRelayInput(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetRelayInput(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::RelayOutput() const { return FAccDev ? FAccDev->RelayOutput() : 0; }
void TAccDevDecor::SetRelayOutput(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetRelayOutput(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::RelayTimer() const { return FAccDev ? FAccDev->RelayTimer() : 0; }
void TAccDevDecor::SetRelayTimer(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetRelayTimer(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::DataCardConvId() const { return FAccDev ? FAccDev->DataCardConvId() : 0; }
void TAccDevDecor::SetDataCardConvId(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetDataCardConvId(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::DataCardStart() const { return FAccDev ? FAccDev->DataCardStart() : 0; }
void TAccDevDecor::SetDataCardStart(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetDataCardStart(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::DataCardCount() const { return FAccDev ? FAccDev->DataCardCount() : 0; }
void TAccDevDecor::SetDataCardCount(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetDataCardCount(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::DataCardLength() const { return FAccDev ? FAccDev->DataCardLength() : 0; }
void TAccDevDecor::SetDataCardLength(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetDataCardLength(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::Port() const { return FAccDev ? FAccDev->Port().ValueOr(0) : 0; }
void TAccDevDecor::SetPort(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetPort(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccDevDecor::Protocol() const { return FAccDev ? FAccDev->Protocol().ValueOr(0) : 0; }
void TAccDevDecor::SetProtocol(int aValue) {
    if (!FAccDev) return;
    FAccDev->SetProtocol(aValue);
    SetStateObj(TStateObj::Modified);
}

qint64 TAccDevDecor::ClubId() const { return FAccDev && FAccDev->ClubId() ? FAccDev->ClubId()->Id() : 0; }
void TAccDevDecor::SetClubId(qint64 aValue) {
    if (!FAccDev) return;
    if (!FAccDev->ClubId()) FAccDev->SetClubId(GarbageCollector().Add(std::make_unique<TClub>()));
    FAccDev->ClubId()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

qint64 TAccDevDecor::AccZoneId() const { return FAccDev && FAccDev->AccZoneId() ? FAccDev->AccZoneId()->Id() : 0; }
void TAccDevDecor::SetAccZoneId(qint64 aValue) {
    if (!FAccDev) return;
    if (!FAccDev->AccZoneId()) FAccDev->SetAccZoneId(GarbageCollector().Add(std::make_unique<TAccZone>()));
    FAccDev->AccZoneId()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TAccDevDecor::ClubName() const { return FAccDev && FAccDev->ClubId() ? FAccDev->ClubId()->Name() : QString(); }
void TAccDevDecor::SetClubName(const QString& aValue) {
    if (!FAccDev) return;
    if (!FAccDev->ClubId()) FAccDev->SetClubId(GarbageCollector().Add(std::make_unique<TClub>()));
    FAccDev->ClubId()->SetName(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TAccDevDecor::AccZoneDescription() const { return FAccDev && FAccDev->AccZoneId() ? FAccDev->AccZoneId()->Description() : QString(); }
void TAccDevDecor::SetAccZoneDescription(const QString& aValue) {
    if (!FAccDev) return;
    if (!FAccDev->AccZoneId()) FAccDev->SetAccZoneId(GarbageCollector().Add(std::make_unique<TAccZone>()));
    FAccDev->AccZoneId()->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}

void TAccDevDecor::ClearClub() {
    if (!FAccDev) return;
    FAccDev->SetClubId(nullptr);
    SetStateObj(TStateObj::Modified);
}

QString TAccDevDecor::ProtocolDesc() const {
    const int p = Protocol();
    return p == 0 ? QString() : TEnumTranslator::Translate(static_cast<TDeviceProtocol>(p));
}

QString TAccDevDecor::DataCardConvDesc() const { return TEnumTranslator::Translate(static_cast<TDataCardConv>(DataCardConvId())); }

QString TAccDevDecor::ValidAccessDesc() const { return TEnumTranslator::Translate(static_cast<TValidAccess>(ValidAccessId())); }
