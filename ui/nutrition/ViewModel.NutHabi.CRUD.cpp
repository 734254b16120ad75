/*
 * Manages a member's food diaries: the loaded history, the diary selected in it, its meals and the
 * meal types on offer. RefreshMember loads types and diaries in one task, and the server's lists
 * enter through Apply, which also serves saving, deleting and cancelling. Records created during
 * editing live in the arena FMade, which Apply renews once the history no longer uses them. Edits
 * change the current diary in place and tell the observer through Update.
 */
#include "ViewModel.NutHabi.CRUD.h"

#include "DB.Client.NutHabi.h"
#include "DB.Client.NutMTyp.h"
#include "DB.Schema.h"
#include "NutMealRow.h"
#include "NutPlan.Days.h"
#include "Record.MemberOutcomes.h"
#include "Sys.Connection.h"
#include "Sys.Response.Test.h"

// The list stays with the client it was read through; List is declared last so that it is
// destroyed first.
struct TViewModelNutHabiCRUD::TTypes {
    TDBClientNutMTyp Client;
    std::unique_ptr<TDBList<TNutMTyp>> List;
};

struct TNutHabiLoaded : MemberJobs::TRecords<TNutHabi, TDBClientNutHabi> {};

namespace {

// The one way diaries are read from the server, used by the first load and by the reread after a
// save, a deletion or a cancel, so each shows the same set.
MemberJobs::TFetch<TNutHabiLoaded> NutHabiFetch() {
    return MemberJobs::FetchWith<TNutHabi, TDBClientNutHabi, TNutHabiLoaded>(
        [](TDBClientNutHabi& aClient, qint32 aMemberId) { return aClient.GetAllByMember(aMemberId); });
}

}  // namespace

TViewModelNutHabiCRUD::TViewModelNutHabiCRUD(QObject* aParent)
    : TViewModelBase(aParent), FMade(std::make_unique<TObjectArena>()) {}

TViewModelNutHabiCRUD::~TViewModelNutHabiCRUD() = default;

void TViewModelNutHabiCRUD::Update(TStateObj aStateObj) {
    if (FObserver) FObserver->Update(aStateObj);
}

qint32 TViewModelNutHabiCRUD::MemberArg() const { return FMember ? IdArgument32(FMember->Id()) : 0; }

// Without a stored member nothing is loaded, yet Loaded reports success so that whoever waits for
// it can go on. The previous member and diaries stay as they were.
void TViewModelNutHabiCRUD::RefreshMember(const TMember* aMember) {
    if (!aMember || aMember->Id() == 0) {
        emit Loaded(true, QString());
        return;
    }
    // FMember must be set first, because MemberArg reads the id from it.
    FMember = aMember;
    const qint32 id = MemberArg();
    struct TLoad {
        std::shared_ptr<TTypes> Types;
        std::shared_ptr<TNutHabiLoaded> Diaries;
    };
    // The task gets the id and the fetch by value and fills its own TLoad. Types and diaries are
    // handed over together at the end, so a failure in either leaves the current ones in place.
    Tasks().Run(
        LoadChannel,
        [id, fetch = NutHabiFetch()] {
            TLoad l;
            l.Types = std::make_shared<TTypes>();
            l.Types->List = l.Types->Client.GetAll();
            l.Diaries = fetch(id);
            return l;
        },
        [this](TLoad&& aLoad) {
            // The types go in before Apply, whose Update may lead the observer to read
            // NutMTypList.
            FTypes = std::move(aLoad.Types);
            Apply(std::move(aLoad.Diaries));
            emit Loaded(true, QString());
        },
        [this](const QString& aText) { emit Loaded(false, aText); });
}

// The signal goes out while the old records still exist, so that users can drop their pointers.
// The history is replaced before the arena, since it may hold diaries and meals made in FMade; the
// other way round it would point at destroyed objects.
void TViewModelNutHabiCRUD::Apply(std::shared_ptr<TNutHabiLoaded> aLoaded) {
    emit AboutToReplace();
    FHistory.Apply(std::move(aLoaded));
    FMade = std::make_unique<TObjectArena>();
    Update(TStateObj::Unchanged);
}

void TViewModelNutHabiCRUD::Select(int aIndex) {
    if (FHistory.Select(aIndex)) Update(TStateObj::Unchanged);
}

TDBList<TNutHItm>* TViewModelNutHabiCRUD::ItemList() const {
    TNutHabi* d = NutHabi();
    return d ? &d->NutHItmList() : nullptr;
}

QList<TNutHItm*> TViewModelNutHabiCRUD::Items() const {
    QList<TNutHItm*> items;
    if (TDBList<TNutHItm>* l = ItemList())
        for (TNutHItm* i : *l)
            if (i) items << i;
    return items;
}

QList<const TNutMTyp*> TViewModelNutHabiCRUD::NutMTypList() const {
    QList<const TNutMTyp*> types;
    if (FTypes && FTypes->List)
        for (TNutMTyp* t : *FTypes->List)
            if (t) types << t;
    return types;
}

QString TViewModelNutHabiCRUD::MealTimeText(const TNutMTyp* aType) {
    return aType ? NutMealRow::MealTimeText(aType->MealTime()) : QString();
}

// The new diary gets a member record of its own carrying just the id. The nutritionist is filled
// in only when the signed-in user is one; for others it stays null, and SaveUpdate refuses the
// diary until SetNutrio is called.
TViewModelNutHabiCRUD::TNewResult TViewModelNutHabiCRUD::NewNutHabi(const TMember* aMember) {
    if (!aMember) return TNewResult::NoMember;
    if (aMember->NoNutritionPlan() != 0) return TNewResult::NoNutritionPlan;
    auto* d = FMade->Make<TNutHabi>();
    d->SetId(0);
    d->SetNutHabiDate(TDateTime::Now());
    d->SetMemberId(FMade->Make<TMember>());
    d->MemberId()->SetId(aMember->Id());
    const TSysConnection& session = TSysConnection::GetInstance();
    if (session.EntityType() == &TNutrio::StaticMeta && session.EntityId() > 0) {
        auto* n = FMade->Make<TNutrio>();
        n->SetId(session.EntityId());
        n->SetName(session.Name());
        d->SetNutrioId(n);
    }
    FHistory.InsertNew(d);
    Update(TStateObj::New);
    return TNewResult::Created;
}

// A meal type may occur once in a diary, compared by id: if a meal of type 3 is there, adding type
// 3 again returns Duplicate and changes nothing.
TViewModelNutHabiCRUD::TAddResult TViewModelNutHabiCRUD::AddNutMTyp(const TNutMTyp* aNutMTyp) {
    TNutHabi* d = NutHabi();
    if (!d) return TAddResult::NoDiary;
    if (!aNutMTyp) return TAddResult::NoMealType;
    for (TNutHItm* i : d->NutHItmList())
        if (i && i->NutMTypId() && i->NutMTypId()->Id() == aNutMTyp->Id()) return TAddResult::Duplicate;
    auto* item = FMade->Make<TNutHItm>();
    item->SetId(0);
    item->SetNutHabiId(d);
    item->SetMealTime(aNutMTyp->MealTime());
    item->SetFoodDescription(QString(""));
    // The type is copied into the arena, so the meal does not point into FTypes, which
    // RefreshMember replaces.
    item->SetNutMTypId(NutPlanDays::CopyNutMTyp(*aNutMTyp, *FMade));
    NutPlanDays::InsertByMealTime(d->NutHItmList(), item);
    Update(TStateObj::Modified);
    return TAddResult::Added;
}

// An existing nutritionist record is changed in place; one is made only when the diary has none.
void TViewModelNutHabiCRUD::SetNutrio(qint64 aId, const QString& aName) {
    TNutHabi* d = NutHabi();
    if (!d) return;
    TNutrio* n = d->NutrioId();
    if (!n) {
        n = FMade->Make<TNutrio>();
        d->SetNutrioId(n);
    }
    n->SetId(aId);
    n->SetName(aName);
    Update(TStateObj::Modified);
}

qint64 TViewModelNutHabiCRUD::GetNutrioId() const {
    const TNutHabi* d = NutHabi();
    return d && d->NutrioId() ? d->NutrioId()->Id() : NoSelection;
}

void TViewModelNutHabiCRUD::SetNutHabiDate(const TDateTime& aDay) {
    if (TNutHabi* d = NutHabi()) {
        d->SetNutHabiDate(aDay.DatePart());
        Update(TStateObj::Modified);
    }
}

QString TViewModelNutHabiCRUD::NutHabiDateDesc(const TNutHabi* aDiary) {
    return aDiary ? aDiary->NutHabiDate().Date().toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

// Tasks() is not const, hence the cast; the call only asks whether a save is running.
bool TViewModelNutHabiCRUD::IsSaving() const {
    return const_cast<TViewModelNutHabiCRUD*>(this)->Tasks().IsRunning(SaveChannel);
}

// A second call during a running save is ignored without a signal. A missing nutritionist is
// reported through Saved before anything is sent.
void TViewModelNutHabiCRUD::SaveUpdate() {
    TNutHabi* d = NutHabi();
    if (!d || IsSaving()) return;
    if (!d->NutrioId()) {
        emit Saved(false, NoNutrio, true);
        return;
    }
    // A diary without a member gets the current one, as a new record with only the id.
    if (!d->MemberId() && FMember) {
        d->SetMemberId(FMade->Make<TMember>());
        d->MemberId()->SetId(FMember->Id());
    }
    // After the save the diaries are read again and pass through Apply, so pointers to the diary
    // and its meals from before are no longer valid.
    MemberJobs::SaveAndTell<TNutHabi, TDBClientNutHabi, TNutHabiLoaded>(
        this, SaveChannel, d, MemberArg(), MemberJobs::SaveUpdate<TNutHabi, TDBClientNutHabi>(), NutHabiFetch(),
        [this](std::shared_ptr<TNutHabiLoaded>&& aLoaded) { Apply(std::move(aLoaded)); }, false);
}

void TViewModelNutHabiCRUD::Delete() {
    TNutHabi* d = NutHabi();
    if (!d) return;
    MemberJobs::DeleteAndTell<TNutHabi, TDBClientNutHabi, TNutHabiLoaded>(
        this, DeleteChannel, d, MemberArg(), NutHabiFetch(),
        [this](std::shared_ptr<TNutHabiLoaded>&& aLoaded) { Apply(std::move(aLoaded)); }, true);
}

// A stored diary is edited in place, so undoing the edits means reading the diaries again. A new
// one, with id 0, has nothing on the server: it is dropped locally and Cancelled is emitted at
// once.
void TViewModelNutHabiCRUD::CancelChanges() {
    TNutHabi* d = NutHabi();
    if (d && d->Id() != 0 && FMember) {
        MemberJobs::ReloadAndTell<TNutHabiLoaded>(this, LoadChannel, MemberArg(), NutHabiFetch(),
                                       [this](std::shared_ptr<TNutHabiLoaded>&& aLoaded) { Apply(std::move(aLoaded)); });
        return;
    }
    FHistory.DropUnsaved();
    Update(TStateObj::Unchanged);
    emit Cancelled(true, QString());
}
