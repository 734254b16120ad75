/*
 * Keeps an editable copy of one warehouse, its wrapper and the binding an editor shows. A blank
 * record, a given record, a load and the read-back of a save end in Bind, which replaces all three
 * together. Changes reported by the wrapper come back through Update and go on to the observer set
 * from outside, if there is one.
 */
#include "ViewModel.WHouse.CRUD.h"

#include "DB.Client.Whouse.h"
#include "DB.Schema.h"
#include "Record.Jobs.h"
#include "Sys.BindSource.h"
#include "Sys.Validation.h"
#include "WHouseDecor.h"

TViewModelWhouseCRUD::TViewModelWhouseCRUD(QObject* aParent) : TViewModelBase(aParent), FBind(new TBindSource(this)) {}

TViewModelWhouseCRUD::~TViewModelWhouseCRUD() {
    // The bind source is a child object, deleted only after this body has run, so it must let go
    // of the wrapper before the wrapper is destroyed.
    FBind->SetDataObject(nullptr);
    FDecor.reset();
}

void TViewModelWhouseCRUD::Bind(TRecordCopy<TWHouse> aCopy) {
    FBind->SetActive(false);
    // The order matters: the binding points at the wrapper and the wrapper at the record, so they
    // are released in that order before the record is replaced.
    FBind->SetDataObject(nullptr);
    FDecor.reset();
    FWhouse = std::move(aCopy);
    if (FWhouse.Record) FDecor = std::make_unique<TWHouseDecor>(FWhouse.Record, this);
    FBind->SetDataObject(FDecor.get());
    FBind->SetActive(true);
}

void TViewModelWhouseCRUD::NewWhouse() {
    TWHouse blank;
    Bind(CopyRecord(&blank));
}

void TViewModelWhouseCRUD::SetWhouse(const TWHouse* aWhouse) {
    if (aWhouse) Bind(CopyRecord(aWhouse));
}

void TViewModelWhouseCRUD::SetClub(const TClub* aClub) {
    if (!FDecor) return;
    FBind->SetActive(false);
    if (aClub) {
        FDecor->SetClubId(aClub->Id());
        FDecor->SetClubName(aClub->Name());
    } else {
        // This goes past the wrapper, whose setters would report Modified, so the next line
        // reports it by hand.
        FWhouse.Record->SetClubId(nullptr);
        Update(TStateObj::Modified);
    }
    FDecor->EntityChanged();
    FBind->SetActive(true);
}

qint64 TViewModelWhouseCRUD::GetClubId() const { return FDecor ? FDecor->ClubId() : NoId; }

bool TViewModelWhouseCRUD::ValidateRequiredColunms(QString& aErrorInfo) const {
    if (!Whouse()) return false;
    // A club not picked (an empty one of id 0) counts as none.
    TRecordCopy<TWHouse> check = CopyRecord(Whouse());
    // Done on a copy, so checking never removes the club from the record being edited.
    if (check.Record->ClubId() && check.Record->ClubId()->Id() == 0) check.Record->SetClubId(nullptr);
    bool ok = TSysValidation::ValidateRequiredColunms(check.Record, aErrorInfo);
    // The club is a link read on demand, which the generic check passes over.
    if (!check.Record->ClubId()) {
        // The heading is written only when the generic check found nothing; otherwise the club's
        // line is added to the text it left.
        if (ok) aErrorInfo = QString::fromUtf8("Campos de preenchimento obrigatório: \r\n");
        aErrorInfo += TSysValidation::GetErrorMessage(QStringLiteral("ClubId")) + QStringLiteral("\r\n");
        ok = false;
    }
    return ok;
}

void TViewModelWhouseCRUD::GetWhouse(qint64 aId, std::function<void(bool, const QString&)> aDone) {
    RecordJobs::Load<TWHouse, TDBClientWhouse>(
        Tasks(), aId, [this](TRecordCopy<TWHouse>&& aRead) { Bind(std::move(aRead)); }, std::move(aDone),
        QString::fromUtf8("O armazém já não existe."));
}

void TViewModelWhouseCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed) {
    if (!Whouse()) return;
    // The job gets its own copy, so edits made while the save runs do not change what is sent.
    auto sent = std::make_shared<TRecordCopy<TWHouse>>(CopyRecord(Whouse()));
    RecordJobs::Save<TWHouse, TDBClientWhouse>(
        Tasks(), std::move(sent), [this](TRecordCopy<TWHouse>&& aStored) { Bind(std::move(aStored)); }, std::move(aDone), std::move(aFailed));
}

void TViewModelWhouseCRUD::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
