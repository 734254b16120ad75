/*
 * Holds the one access zone being edited, as the view model's own copy, and loads, checks and
 * saves it. NewAccZone, SetAccZone, GetAccZone and a finished save each replace that copy and emit
 * AccZoneChanged. SetDescription edits it in place and tells the observer instead.
 */
#include "ViewModel.AccZone.CRUD.h"

#include "DB.Client.AccZone.h"
#include "DB.Schema.h"
#include "Record.Jobs.h"
#include "Sys.Validation.State.h"
#include "iView.Refresh.h"

TViewModelAccZoneCRUD::TViewModelAccZoneCRUD(QObject* aParent) : TViewModelBase(aParent) {}

TViewModelAccZoneCRUD::~TViewModelAccZoneCRUD() = default;

qint64 TViewModelAccZoneCRUD::AccZoneId() const { return AccZone() ? AccZone()->Id() : 0; }

void TViewModelAccZoneCRUD::NewAccZone() {
    TAccZone blank;
    // The blank record is a local that dies on return, so the view model must keep a copy.
    FAccZone = CopyRecord(&blank);
    emit AccZoneChanged();
}

void TViewModelAccZoneCRUD::SetAccZone(const TAccZone* aAccZone) {
    // A null zone leaves the current one in place and emits nothing.
    if (!aAccZone) return;
    FAccZone = CopyRecord(aAccZone);
    emit AccZoneChanged();
}

QString TViewModelAccZoneCRUD::Description() const { return AccZone() ? AccZone()->Description() : QString(); }

void TViewModelAccZoneCRUD::SetDescription(const QString& aValue) {
    if (!AccZone()) return;
    AccZone()->SetDescription(aValue);
    if (FiObserver) FiObserver->Update(TStateObj::Modified);
}

// False with an empty aErrorInfo means there is no zone; false with text means the description is
// missing. Blanks alone count as missing.
bool TViewModelAccZoneCRUD::ValidateRequiredColunms(QString& aErrorInfo) const {
    aErrorInfo.clear();
    if (!AccZone()) return false;
    if (!AccZone()->Description().trimmed().isEmpty()) return true;
    aErrorInfo = QStringLiteral("Campos de preenchimento obrigatório: \r\nDesignação\r\n");
    return false;
}

void TViewModelAccZoneCRUD::GetAccZone(qint64 aId, std::function<void(bool, const QString&)> aDone) {
    RecordJobs::Load<TAccZone, TDBClientAccZone>(
        Tasks(), aId,
        [this](TRecordCopy<TAccZone>&& aRead) {
            FAccZone = std::move(aRead);
            emit AccZoneChanged();
        },
        std::move(aDone), QStringLiteral("A zona já não existe."));
}

void TViewModelAccZoneCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed) {
    if (!AccZone()) return;
    // The job gets its own copy, so trimming does not alter the record being edited: " Norte " is
    // sent as "Norte". ValidateRequiredColunms is not called here, so the caller has to run it
    // first.
    auto sent = std::make_shared<TRecordCopy<TAccZone>>(CopyRecord(AccZone()));
    sent->Record->SetDescription(sent->Record->Description().trimmed());
    RecordJobs::Save<TAccZone, TDBClientAccZone>(
        Tasks(), std::move(sent),
        [this](TRecordCopy<TAccZone>&& aStored) {
            FAccZone = std::move(aStored);
            emit AccZoneChanged();
        },
        std::move(aDone), std::move(aFailed));
}
