/*
 * Holds the editor's own copy of one access device and keeps the wrapper and the binding source in
 * step with it. New, given, loaded and saved devices all enter through Bind, which replaces the
 * three together and then emits AccDevChanged. The picks write through the wrapper and finish with
 * EntityChanged. Call SetObserver before a device is bound, because Bind hands the observer to the
 * wrapper it creates.
 */
#include "ViewModel.AccDev.CRUD.h"

#include "AccDevDecor.h"
#include "DB.Client.AccDev.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Record.Jobs.h"
#include "Sys.BindSource.h"
#include "iView.Refresh.h"

namespace {

constexpr qint64 kAccDevNoneRow = -9999997;

// The device as the editor reads it: with its zone, club and windows.
RecordJobs::TGet<TAccDev, TDBClientAccDev> AccDevWithDetail() {
    return [](TDBClientAccDev& aClient, qint32 aId) { return aClient.Get(aId, true); };
}

}  // namespace

QStringList TViewModelAccDevCRUD::DeviceTypes() {
    return {QStringLiteral("BioMax2"), QStringLiteral("GATAccess"), QStringLiteral("RS232Remote"), QStringLiteral("Inner"),
            QStringLiteral("InnerQR"), QStringLiteral("InnerAcRFID"), QStringLiteral("InnerAcQR"), QStringLiteral("iTABoard")};
}

TViewModelAccDevCRUD::TViewModelAccDevCRUD(QObject* aParent) : TViewModelBase(aParent), FBind(new TBindSource(this)) {}

// The bindings and the wrapper go before the device they show.
TViewModelAccDevCRUD::~TViewModelAccDevCRUD() {
    FBind->SetDataObject(nullptr);
    FAccDevDecor.reset();
}

qint64 TViewModelAccDevCRUD::AccDevId() const { return AccDev() ? AccDev()->Id() : 0; }

// The order matters. The wrapper points into the old record and the controls read the wrapper, so
// the binding is cut first, then the wrapper goes, and only then is the record replaced. The
// signal comes last, when listeners can already read the new device. A copy without a record
// leaves the wrapper null.
void TViewModelAccDevCRUD::Bind(TRecordCopy<TAccDev> aCopy) {
    FBind->SetDataObject(nullptr);
    FAccDevDecor.reset();
    FAccDev = std::move(aCopy);
    if (FAccDev.Record) FAccDevDecor = std::make_unique<TAccDevDecor>(FAccDev.Record, FiObserver);
    FBind->SetDataObject(FAccDevDecor.get());
    FBind->SetActive(true);
    emit AccDevChanged();
}

void TViewModelAccDevCRUD::NewAccDev() {
    TAccDev blank;
    // The blank device dies with this method; what stays bound is the copy.
    Bind(CopyRecord(&blank));
}

void TViewModelAccDevCRUD::SetAccDev(const TAccDev* aAccDev) {
    if (aAccDev) Bind(CopyRecord(aAccDev));
}

void TViewModelAccDevCRUD::SetClub(const TClub* aClub) {
    if (!FAccDevDecor || !aClub) return;
    // Ids of 0 or below, the empty row's among them, mean no club.
    if (aClub->Id() == kAccDevNoneRow || aClub->Id() <= 0) {
        ClearClub();
        return;
    }
    FAccDevDecor->SetClubId(aClub->Id());
    FAccDevDecor->SetClubName(aClub->Name());
    // Sent after both writes, so whoever is told finds the id and the name belonging to the same
    // club.
    FAccDevDecor->EntityChanged();
}

void TViewModelAccDevCRUD::ClearClub() {
    if (!FAccDevDecor) return;
    FAccDevDecor->ClearClub();
    FAccDevDecor->EntityChanged();
}

void TViewModelAccDevCRUD::SetAccZone(const TAccZone* aAccZone) {
    if (!FAccDevDecor || !aAccZone) return;
    FAccDevDecor->SetAccZoneId(aAccZone->Id());
    FAccDevDecor->SetAccZoneDescription(aAccZone->Description());
    FAccDevDecor->EntityChanged();
}

void TViewModelAccDevCRUD::SetDeviceProtocol(const TEnumForBinding* aItem) {
    if (!FAccDevDecor || !aItem || aItem->Id() == kAccDevNoneRow) return;
    FAccDevDecor->SetProtocol(aItem->Id());
    FAccDevDecor->EntityChanged();
}

void TViewModelAccDevCRUD::SetDataCardConvId(const TEnumForBinding* aItem) {
    if (!FAccDevDecor || !aItem) return;
    FAccDevDecor->SetDataCardConvId(aItem->Id());
    FAccDevDecor->EntityChanged();
}

void TViewModelAccDevCRUD::SetValidAccessId(const TEnumForBinding* aItem) {
    if (!FAccDevDecor || !aItem) return;
    FAccDevDecor->SetValidAccessId(aItem->Id());
    FAccDevDecor->EntityChanged();
}

// Text made of blanks counts as missing. With no name and no zone, the message lists "Designação"
// and "Zona" on separate lines, under the heading. Without a device the result is false and the
// message stays empty.
bool TViewModelAccDevCRUD::ValidateRequiredColunms(QString& aErrorInfo) const {
    aErrorInfo.clear();
    if (!AccDev()) return false;
    QStringList missing;
    if (AccDev()->DeviceName().trimmed().isEmpty()) missing << QStringLiteral("Designação");
    if (AccDev()->DeviceType().trimmed().isEmpty()) missing << QStringLiteral("Tipo");
    if (!AccDev()->AccZoneId() || AccDev()->AccZoneId()->Id() <= 0) missing << QStringLiteral("Zona");
    if (missing.isEmpty()) return true;
    aErrorInfo = QStringLiteral("Campos de preenchimento obrigatório: \r\n") + missing.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    return false;
}

void TViewModelAccDevCRUD::GetAccDev(qint64 aId, std::function<void(bool, const QString&)> aDone) {
    // The copy that was read is moved into Bind, which makes it the editor's device.
    RecordJobs::Load<TAccDev, TDBClientAccDev>(
        Tasks(), aId, [this](TRecordCopy<TAccDev>&& aRead) { Bind(std::move(aRead)); }, std::move(aDone),
        QStringLiteral("O dispositivo já não existe."), AccDevWithDetail());
}

void TViewModelAccDevCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed) {
    if (!AccDev()) return;
    // A separate copy is sent, so edits made while the save runs don't reach the record being
    // stored. The stored device then replaces the current one through Bind. Without a device
    // neither callback is called.
    auto sent = std::make_shared<TRecordCopy<TAccDev>>(CopyRecord(AccDev()));
    RecordJobs::Save<TAccDev, TDBClientAccDev>(
        Tasks(), std::move(sent), [this](TRecordCopy<TAccDev>&& aStored) { Bind(std::move(aStored)); }, std::move(aDone),
        std::move(aFailed), AccDevWithDetail());
}
