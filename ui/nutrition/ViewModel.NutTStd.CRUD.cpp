/*
 * Keeps one record as an owned copy with a decorator built over it, and replaces the pair as a
 * unit. A blank record, a caller's record, a loaded one and a saved one all end in Bind, which
 * drops the old pair, takes the new copy and emits NutTStdChanged. Pointers from NutTStd() and
 * NutTStdDecor() therefore hold only until the next Bind.
 */
#include "ViewModel.NutTStd.CRUD.h"

#include "DB.Client.NutTStd.h"
#include "DB.Schema.h"
#include "NutTStdDecor.h"
#include "NutritionTips.Rows.h"
#include "Record.Jobs.h"
#include "Sys.BindSource.h"
#include "Sys.Connection.h"

#include <QUuid>

namespace {

// The record jobs read a record by its id alone: here always detailed.
class TNutTStdDetailedClient : public TDBClientNutTStd {
public:
    TNutTStd* Get(qint32 aId) { return TDBClientNutTStd::Get(aId, true); }
};

}  // namespace

TViewModelNutTStdCRUD::TViewModelNutTStdCRUD(QObject* aParent) : TViewModelBase(aParent), FBind(new TBindSource(this)) {}

TViewModelNutTStdCRUD::~TViewModelNutTStdCRUD() {
    // The bind source lets go first, so it never points at a decorator that is already freed.
    FBind->SetDataObject(nullptr);
    FNutTStdDecor.reset();
}

// The teardown order matters: the source may refer to the decorator, and the decorator was built
// on the raw record pointer, which the assignment replaces. An empty copy leaves no decorator, yet
// the signal is still emitted.
void TViewModelNutTStdCRUD::Bind(TRecordCopy<TNutTStd> aCopy) {
    FBind->SetDataObject(nullptr);
    FNutTStdDecor.reset();
    FNutTStd = std::move(aCopy);
    // The decorator gets the observer known at this moment; a later SetObserver reaches only the
    // next one built.
    if (FNutTStd.Record) FNutTStdDecor = std::make_unique<TNutTStdDecor>(FNutTStd.Record, FObserver);
    emit NutTStdChanged();
}

void TViewModelNutTStdCRUD::NewNutTStd() {
    // Declared before blank, which is given its address below: locals are destroyed in reverse
    // order, so the link stays valid as long as blank does.
    TNutrio nutrio;
    TNutTStd blank;
    blank.SetId(0);
    blank.SetGuid(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    const TSysConnection& session = TSysConnection::GetInstance();
    // The entity type can be null; the record then starts without a nutritionist.
    if (session.EntityType() && session.EntityType()->InheritsFrom(QStringLiteral("TNutrio"))) {
        nutrio.SetId(session.EntityId());
        nutrio.SetName(session.Name());
        blank.SetNutrioId(&nutrio);
    }
    // The copy owns its own link.
    Bind(CopyRecord(&blank));
}

// Null is ignored: the current record stays and no signal is emitted.
void TViewModelNutTStdCRUD::SetNutTStd(const TNutTStd* aNutTStd) {
    if (aNutTStd) Bind(CopyRecord(aNutTStd));
}

void TViewModelNutTStdCRUD::LoadNutTStd(qint64 aId, std::function<void(bool, const QString&)> aDone) {
    RecordJobs::Load<TNutTStd, TNutTStdDetailedClient>(
        Tasks(), aId, [this](TRecordCopy<TNutTStd>&& aRead) { Bind(std::move(aRead)); }, std::move(aDone),
        QStringLiteral("O registo já não existe."));
}

void TViewModelNutTStdCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed) {
    // Without a record neither callback is called.
    if (!NutTStd()) return;
    // The job works on its own copy, so the bound record can be edited or replaced while the save
    // runs.
    RecordJobs::Save<TNutTStd, TNutTStdDetailedClient>(
        Tasks(), std::make_shared<TRecordCopy<TNutTStd>>(CopyRecord(NutTStd())),
        [this](TRecordCopy<TNutTStd>&& aStored) { Bind(std::move(aStored)); }, std::move(aDone), std::move(aFailed));
}

void TViewModelNutTStdCRUD::SetNutrio(qint64 aId, const QString& aName) {
    if (!FNutTStdDecor) return;
    // Zero and negative ids clear the link just as the "none" id does.
    if (aId == NutritionTips::kNoNutrio || aId <= 0) {
        FNutTStdDecor->ClearNutrio();
    } else {
        FNutTStdDecor->SetNutrioId(int(aId));
        FNutTStdDecor->SetNutrioName(aName);
    }
    // Comes last, when id and name already belong together.
    FNutTStdDecor->EntityChanged();
}

qint64 TViewModelNutTStdCRUD::GetNutrioId() const { return FNutTStdDecor ? FNutTStdDecor->NutrioId() : NutritionTips::kNoNutrio; }

QString TViewModelNutTStdCRUD::NutrioName() const { return FNutTStdDecor ? FNutTStdDecor->NutrioName() : NutritionTips::NoNutrioText(); }
