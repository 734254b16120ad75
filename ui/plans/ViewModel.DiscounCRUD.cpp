/*
 * Holds one discount for editing and moves it between the database and the editors. New, loaded
 * and saved records all pass through Bind, which puts a fresh wrapper over the record and gives it
 * to the bind source. The wrapper's setters write straight into the record and set the state to
 * Modified; the view model observes the wrapper and passes on what reaches Update. Database work
 * runs in worker tasks, and results are copied into records owned by the garbage collector, so
 * FDiscoun is a pointer that does not own.
 */
#include "ViewModel.DiscounCRUD.h"

#include "DB.Client.Discoun.h"
#include "DB.Schema.h"
#include "Sys.BindSource.h"
#include "Sys.Math.h"
#include "Sys.Exceptions.h"
#include "Sys.Response.Test.h"

// ---------------------------------------------------------------- the wrapper

TDiscounCRUDDecor::TDiscounCRUDDecor(TDiscoun* aDiscoun, iObserver* aiObserver) : FDiscoun(aDiscoun), FiObserver(aiObserver) {
    // Registered here and removed in the destructor, so the observer must outlive the wrapper.
    RegisterObserver(FiObserver);
}
TDiscounCRUDDecor::~TDiscounCRUDDecor() { RemoveObserver(FiObserver); }

QString TDiscounCRUDDecor::Description() const { return FDiscoun->Description(); }
void TDiscounCRUDDecor::SetDescription(const QString& aValue) {
    FDiscoun->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}
double TDiscounCRUDDecor::DiscountPerc() const { return FDiscoun->DiscountPerc(); }
void TDiscounCRUDDecor::SetDiscountPerc(double aValue) {
    FDiscoun->SetDiscountPerc(aValue);
    SetStateObj(TStateObj::Modified);
}
// The record keeps the flag as a number: any value but 0 reads as checked, and the setter writes 1
// or 0.
bool TDiscounCRUDDecor::EnabledChecked() const { return FDiscoun->Enabled() != 0; }
void TDiscounCRUDDecor::SetEnabledChecked(bool aValue) {
    FDiscoun->SetEnabled(aValue ? 1 : 0);
    SetStateObj(TStateObj::Modified);
}
QString TDiscounCRUDDecor::PromotionalCode() const { return FDiscoun->PromotionalCode().ValueOrDefault(); }
void TDiscounCRUDDecor::SetPromotionalCode(const QString& aValue) {
    // A cleared field is stored as null rather than as an empty text.
    if (aValue.isEmpty()) FDiscoun->SetPromotionalCode(TNullable<QString>());
    else FDiscoun->SetPromotionalCode(aValue);
    SetStateObj(TStateObj::Modified);
}
int TDiscounCRUDDecor::MinActiveMembers() const { return FDiscoun->MinActiveMembers(); }
void TDiscounCRUDDecor::SetMinActiveMembers(int aValue) {
    FDiscoun->SetMinActiveMembers(aValue);
    SetStateObj(TStateObj::Modified);
}

// ---------------------------------------------------------------- the view model

TViewModelDiscounCRUD::TViewModelDiscounCRUD(QObject* aParent) : TViewModelBase(aParent), FBind(new TBindSource(this)) {
    FBind->SetActive(false);
}

// FDecor is destroyed after this body, while FBind, a child object, lives until the QObject base
// is torn down; clearing the data object keeps it from holding a wrapper that is gone.
TViewModelDiscounCRUD::~TViewModelDiscounCRUD() { FBind->SetDataObject(nullptr); }

// Makes aDiscoun the edited record; null leaves the bind source without data. The source is
// inactive while the wrapper is replaced and becomes active once it has the new one. The old
// wrapper is deleted here, so a pointer taken earlier from Decor() is no longer valid.
void TViewModelDiscounCRUD::Bind(TDiscoun* aDiscoun) {
    FBind->SetActive(false);
    FDecor.reset();
    FDiscoun = aDiscoun;
    if (FDiscoun) FDecor = std::make_unique<TDiscounCRUDDecor>(FDiscoun, this);
    FBind->SetDataObject(FDecor.get());
    FBind->SetActive(true);
}

void TViewModelDiscounCRUD::NewDiscoun() {
    auto* d = GarbageCollector().Add(std::make_unique<TDiscoun>());
    d->SetEnabled(1);
    d->SetSingleDiscount(0);
    Bind(d);
}

void TViewModelDiscounCRUD::NewSingleDiscoun() {
    auto* d = GarbageCollector().Add(std::make_unique<TDiscoun>());
    d->SetEnabled(1);
    d->SetSingleDiscount(1);
    Bind(d);
}

// The -2 is the power of ten rounded to: 33.333 becomes 33.33.
double TViewModelDiscounCRUD::RoundPercent(double aValue) { return TSysMath::SMRoundTo(aValue, -2); }

namespace {
// A discount is a flat record: its fields copied make a copy of its own.
void CopyDiscounFields(const TDiscoun* aFrom, TDiscoun* aTo) {
    // Load and save both go through this copy, so a field left out here is lost both ways. Id and
    // RecVersion go along so that the copy still names the same stored record and version.
    aTo->SetId(aFrom->Id());
    aTo->SetDescription(aFrom->Description());
    aTo->SetDiscountPerc(aFrom->DiscountPerc());
    aTo->SetEnabled(aFrom->Enabled());
    aTo->SetRecVersion(aFrom->RecVersion());
    aTo->SetPromotionalCode(aFrom->PromotionalCode());
    aTo->SetSingleDiscount(aFrom->SingleDiscount());
    aTo->SetDiscountValue(aFrom->DiscountValue());
    aTo->SetMinActiveMembers(aFrom->MinActiveMembers());
}

// A discount read on a worker, handed over whole (its client goes with it).
struct TDiscounCRUDRead {
    // Keeps the client alive while Discoun, a pointer obtained from it, is still to be read.
    std::shared_ptr<TDBClientDiscoun> Client;
    TDiscoun* Discoun = nullptr;
    bool Success = true;
    QString Message;
};
}  // namespace

void TViewModelDiscounCRUD::GetDiscoun(qint64 aId, std::function<void(bool, const QString&)> aDone) {
    Tasks().Run(
        QStringLiteral("load"),
        [aId] {
            TDiscounCRUDRead r;
            r.Client = std::make_shared<TDBClientDiscoun>();
            r.Discoun = r.Client->Get(qint32(aId));
            // The success callback copies from the record without a null check, so a missing one
            // has to stop here.
            if (!r.Discoun) throw ESysError(QStringLiteral("O desconto não existe."));
            return r;
        },
        [this, aDone](TDiscounCRUDRead&& r) {
            // The record is copied into the collector: its client goes now.
            auto* d = GarbageCollector().Add(std::make_unique<TDiscoun>());
            CopyDiscounFields(r.Discoun, d);
            Bind(d);
            if (aDone) aDone(true, QString());
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        });
}

void TViewModelDiscounCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&, bool)> aDone,
                                                std::function<void(const QString&)> aFailed) {
    if (!FDiscoun) return;
    // Rounded in the record itself, not through the wrapper, so this step sets no Modified state.
    FDiscoun->SetDiscountPerc(RoundPercent(FDiscoun->DiscountPerc()));
    // Taken before the task starts, because Bind later replaces FDiscoun with the stored copy.
    const bool wasNew = FDiscoun->Id() == 0;
    // The worker gets its own copy, so edits made while the save runs do not touch what is being
    // sent.
    auto sent = std::make_shared<TDiscoun>();
    CopyDiscounFields(FDiscoun, sent.get());
    Tasks().Run(
        QStringLiteral("save"),
        [sent] {
            TDiscounCRUDRead r;
            r.Client = std::make_shared<TDBClientDiscoun>();
            const auto answer = r.Client->SaveUpdate(sent.get());
            if (!answer) throw ESysError(QStringLiteral("Ocorreu um erro na gravação!"));
            r.Success = answer->Success();
            r.Message = answer->MessageX();
            if (r.Success) r.Discoun = r.Client->Get(answer->Id());
            return r;
        },
        [this, aDone, wasNew](TDiscounCRUDRead&& r) {
            // On a refused save the edited record stays bound with the user's input, and aDone
            // gets false with the message. aFailed is for a task that ended in an error.
            if (r.Success && r.Discoun) {
                auto* d = GarbageCollector().Add(std::make_unique<TDiscoun>());
                CopyDiscounFields(r.Discoun, d);
                Bind(d);
            }
            if (aDone) aDone(r.Success, r.Message, wasNew);
        },
        [aFailed](const QString& aError) {
            if (aFailed) aFailed(aError);
        });
}

void TViewModelDiscounCRUD::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
