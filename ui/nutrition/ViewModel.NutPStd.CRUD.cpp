/*
 * Holds one standard plan open for editing and shows it through a bind source. Server calls run in
 * jobs that fill their own result objects; the view model's fields change only in the callbacks.
 * Whatever plan is shown, new, loaded or just saved, goes through Bind, which swaps owner, plan
 * and decorator together. Added days and meals are written straight into the bound plan, with
 * FArena supplying the new objects. A new plan takes its meals from the loaded catalogue, so the
 * load comes first.
 */
#include "ViewModel.NutPStd.CRUD.h"

#include "DB.Client.NutMTyp.h"
#include "DB.Client.NutPStd.h"
#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "NutPStdDecor.h"
#include "NutPlan.Days.h"
#include "Record.Copy.h"
#include "Sys.BindSource.h"
#include "Sys.Connection.h"

#include <QUuid>

namespace {

struct TNutPStdCatalogue {
    std::shared_ptr<TDBClientNutMTyp> Client;
    std::shared_ptr<TDBList<TNutMTyp>> List;
};

TNutPStdCatalogue NutPStdReadCatalogue() {
    TNutPStdCatalogue c;
    c.Client = std::make_shared<TDBClientNutMTyp>();
    c.List = c.Client->GetAll();
    // A null answer becomes an empty list, so callers can dereference List unchecked, as
    // AddNutPDay does.
    if (!c.List) c.List = std::make_shared<TDBList<TNutMTyp>>();
    return c;
}

struct TNutPStdRead {
    TNutPStdCatalogue Catalogue;
    TRecordCopy<TNutPStd> Plan;
    // Stays true for id 0, where no plan is read, so opening a new plan counts as success.
    bool Found = true;
};

}  // namespace

TViewModelNutPStdCRUD::TViewModelNutPStdCRUD(QObject* aParent)
    : TViewModelBase(aParent), FArena(std::make_unique<TObjectArena>()), FBind(new TBindSource(this)) {}

TViewModelNutPStdCRUD::~TViewModelNutPStdCRUD() {
    // The bind source is a child of this object and outlives the members, so it must let go of the
    // decorator before that is destroyed.
    FBind->SetDataObject(nullptr);
    FNutPStdDecor.reset();
}

// Empty before the first load. The pointers lead into the held catalogue, which the next load
// replaces, so don't keep them across it.
QList<const TNutMTyp*> TViewModelNutPStdCRUD::NutMTypList() const {
    QList<const TNutMTyp*> out;
    if (FNutMTypList)
        for (const TNutMTyp* t : *FNutMTypList) out << t;
    return out;
}

void TViewModelNutPStdCRUD::Bind(std::shared_ptr<TDBJsonSerializer> aOwner, TNutPStd* aPlan) {
    // The order matters: the bind source lets go of the decorator, the decorator goes, and only
    // then is the old owner released, since it keeps the old plan alive. A null aOwner means the
    // plan lives in FArena.
    FBind->SetActive(false);
    FBind->SetDataObject(nullptr);
    FNutPStdDecor.reset();
    FOwner = std::move(aOwner);
    FNutPStd = aPlan;
    // Only a stored plan is sorted; a new one, with id 0, keeps the order in which its meals were
    // made.
    if (FNutPStd && FNutPStd->Id() != 0) NutPlanDays::SortMealsByTime(*FNutPStd);
    // The observer is passed on here, so one set later is first used by the next plan bound.
    if (FNutPStd) FNutPStdDecor = std::make_unique<TNutPStdDecor>(FNutPStd, FObserver);
    FBind->SetDataObject(FNutPStdDecor.get());
    FBind->SetActive(true);
    emit NutPStdChanged();
}

void TViewModelNutPStdCRUD::NewNutPStd() {
    auto* plan = FArena->Make<TNutPStd>();
    plan->SetId(0);
    plan->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces));
    const TSysConnection& session = TSysConnection::GetInstance();
    if (session.EntityType() == &TNutrio::StaticMeta) {
        auto* n = FArena->Make<TNutrio>();
        n->SetId(session.EntityId());
        n->SetName(session.Name());
        plan->SetNutrioId(n);
    }
    NutPlanDays::AddNutPDay(*plan, 0, NutMTypList(), *FArena);
    Bind(nullptr, plan);
}

void TViewModelNutPStdCRUD::LoadNutPStd(qint64 aId, std::function<void(bool, const QString&)> aDone) {
    Tasks().Run(
        QStringLiteral("load"),
        [aId] {
            auto r = std::make_shared<TNutPStdRead>();
            r->Catalogue = NutPStdReadCatalogue();
            if (aId != 0) {
                TDBClientNutPStd client;
                // The copy brings its own owner, so the record survives the local client.
                r->Plan = CopyRecord(client.Get(IdArgument32(aId), true));
                r->Found = r->Plan.Record != nullptr;
            }
            return r;
        },
        [this, aId, aDone](std::shared_ptr<TNutPStdRead>&& aRead) {
            FNutMTypClient = aRead->Catalogue.Client;
            FNutMTypList = aRead->Catalogue.List;
            // The catalogue fields are set above because NewNutPStd builds its meals from them.
            // When a stored plan is not found, the plan bound before stays.
            if (aId == 0) NewNutPStd();
            else if (aRead->Found) Bind(aRead->Plan.Owner, aRead->Plan.Record);
            if (aDone) aDone(aRead->Found, aRead->Found ? QString() : QStringLiteral("O plano já não existe."));
        },
        [this, aDone](const QString& aText) {
            // A failed catalogue read leaves an empty catalogue.
            FNutMTypList = std::make_shared<TDBList<TNutMTyp>>();
            if (aDone) aDone(false, aText);
        });
}

void TViewModelNutPStdCRUD::SetNutrio(qint64 aId, const QString& aName) {
    if (!FNutPStdDecor) return;
    if (aId <= 0 || aId == TNutPStdDecor::NoNutrioId) FNutPStdDecor->ClearNutrio();
    else {
        FNutPStdDecor->SetNutrioId(int(aId));
        FNutPStdDecor->SetNutrioName(aName);
    }
    // Comes last, so that whatever reacts finds id and name already matching.
    FNutPStdDecor->EntityChanged();
}

int TViewModelNutPStdCRUD::GetNutrioId() const { return FNutPStdDecor ? FNutPStdDecor->NutrioId() : TNutPStdDecor::NoNutrioId; }

void TViewModelNutPStdCRUD::AddNutPDay(int aDayWkId, std::function<void(bool)> aDone, std::function<void(const QString&)> aFailed) {
    // Refused before any server call, with aDone called before this method returns.
    if (!FNutPStd || !NutPlanDays::IsDayWkId(aDayWkId) || NutPlanDays::FindNutPDay(*FNutPStd, aDayWkId)) {
        if (aDone) aDone(false);
        return;
    }
    Tasks().Run(
        QStringLiteral("catalogue"), [] { return std::make_shared<TNutPStdCatalogue>(NutPStdReadCatalogue()); },
        [this, aDayWkId, aDone](std::shared_ptr<TNutPStdCatalogue>&& aRead) {
            // The plan is looked up again because it may have changed while the job ran; the day
            // goes into the one bound now. FNutMTypList keeps the earlier catalogue.
            QList<const TNutMTyp*> types;
            for (const TNutMTyp* t : *aRead->List) types << t;
            // The meals copy the types: the list read here can go.
            const bool added = FNutPStd && NutPlanDays::AddNutPDay(*FNutPStd, aDayWkId, types, *FArena);
            if (aDone) aDone(added);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

bool TViewModelNutPStdCRUD::AddNutMTyp(int aDayWkId, const TNutMTyp* aNutMTyp) {
    return FNutPStd && aNutMTyp && NutPlanDays::AddNutMTyp(*FNutPStd, aDayWkId, *aNutMTyp, *FArena);
}

void TViewModelNutPStdCRUD::RemoveNutPDay(int aDayWkId) {
    if (FNutPStd) NutPlanDays::RemoveNutPDay(*FNutPStd, aDayWkId);
}

bool TViewModelNutPStdCRUD::ValidateRequiredColunms(QString& aErrorInfo) const {
    aErrorInfo.clear();
    // False with an empty text also covers the case of no open plan.
    return FNutPStdDecor && FNutPStdDecor->ValidateRequiredColunms(FNutPStd, aErrorInfo);
}

void TViewModelNutPStdCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone,
                                                std::function<void(const QString&)> aFailed) {
    if (!FNutPStd) return;
    struct TSaved {
        bool Success = false;
        QString Message;
        TRecordCopy<TNutPStd> Stored;
    };
    // Copied before the job starts, so edits made meanwhile don't touch what is being sent.
    auto sent = std::make_shared<TRecordCopy<TNutPStd>>(CopyRecord(FNutPStd));
    Tasks().Run(
        QStringLiteral("save"),
        [sent] {
            auto s = std::make_shared<TSaved>();
            TDBClientNutPStd client;
            const auto response = client.SaveUpdate(sent->Record);
            s->Success = response && response->Success();
            s->Message = response ? response->MessageX() : QString();
            // The id comes from the response, because a new plan was sent with id 0.
            if (s->Success) s->Stored = CopyRecord(client.Get(IdArgument32(response->Id()), true));
            return s;
        },
        [this, aDone](std::shared_ptr<TSaved>&& aSaved) {
            // If the read-back finds nothing, the bound plan stays and the save still reports
            // success.
            if (aSaved->Success && aSaved->Stored.Record) Bind(aSaved->Stored.Owner, aSaved->Stored.Record);
            if (aDone) aDone(aSaved->Success, aSaved->Message);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}
