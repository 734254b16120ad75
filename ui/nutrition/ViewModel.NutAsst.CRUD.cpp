#include "ViewModel.NutAsst.CRUD.h"

#include "Assessment.MeasureCopy.h"
#include "BodyComposition.h"
#include "DB.Client.Company.h"
#include "DB.Client.NutAsst.h"
#include "DB.Client.Report.FAsst.h"
#include "DB.Meta.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Member.DocumentOut.h"
#include "Record.Copy.h"
#include "Record.MemberOutcomes.h"
#include "Sys.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.PrintedFile.h"
#include "Sys.Response.Test.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <QUuid>

#include <algorithm>
#include <cmath>

// What a load brought: the client that owns the records, and the list.
struct TNutAsstLoaded : MemberJobs::TRecords<TNutAsst, TDBClientNutAsst> {};

namespace {

const QString kNutAsstNoGender = QStringLiteral("Não é possível continuar. Campo \"Sexo\" de preenchimento obrigatório.");
const QString kNutAsstNoBirthday =
    QStringLiteral("Não é possível continuar. Campo \"Data de nascimento\" de preenchimento obrigatório.");

QString NutAsstDay(const TDateTime& aDate) { return aDate.Date().toString(QStringLiteral("dd-MM-yyyy")); }

MemberJobs::TFetch<TNutAsstLoaded> NutAsstFetch() {
    return MemberJobs::FetchWith<TNutAsst, TDBClientNutAsst, TNutAsstLoaded>(
        [](TDBClientNutAsst& aClient, qint32 aMemberId) { return aClient.GetAllByMember(aMemberId); });
}

// A level's text "%.2f - title" and its colour.
void NutAsstLevel(const TLevelList& aTable, double aValue, QString& aText, QString& aColor) {
    const TLevel* l = TAssessment::GetLevel(aTable, aValue);
    aText = FAsstCalc::Fixed2(aValue) + QStringLiteral(" - ") + l->Title();
    aColor = l->LevelColor();
}

}  // namespace

// ---- the calculation

TLevelList NutAsstCalc::MemberFatTable(const TMember& aMember, const TDateTime& aDate) {
    if (aMember.GenderId().IsNull()) throw ESysError(kNutAsstNoGender);
    if (aMember.Birthday().IsNull()) throw ESysError(kNutAsstNoBirthday);
    const qint16 age = qint16(TSysMisc::AgeOfAPerson(aMember.Birthday().Value(), aDate));
    auto table = TBodyComposition::FatTable(aMember.GenderId(), age);
    return table ? std::move(*table) : TLevelList();
}

TNutAsstCalc NutAsstCalc::Calculate(const TNutAsst& aAsst, const TMember* aMember, const TFAsstFixedTables& aFixed,
                                    TLevelList& aFatTable, QString& aError) {
    TNutAsstCalc c;
    aError.clear();
    if (aMember) {
        try {
            aFatTable = MemberFatTable(*aMember, aAsst.NutAsstDate());
        } catch (const ESysError& e) {
            aFatTable.clear();
            aError = e.Message();
            return {};
        }
    }
    const TNutMeas* m = aAsst.NutMeasId();
    c.NutAsstDateDesc = NutAsstDay(aAsst.NutAsstDate());
    c.FBMMethIdDesc = TEnumTranslator::Translate(TFBMMethods(int(aAsst.FBMMethId())));
    c.BMI = m ? TAssessment::BMI(m->Weight(), m->Height()) : 0;
    NutAsstLevel(aFixed.BMI, c.BMI, c.BMIDesc, c.BMIColor);
    const TLevel* sys = TAssessment::GetLevel(aFixed.BloodPreSys, qint32(m ? m->BloodPressureSys() : 0));
    c.BloodPressureSysDesc = sys->Title();
    c.BloodPressureSysDescColor = sys->LevelColor();
    const TLevel* dia = TAssessment::GetLevel(aFixed.BloodPreDia, qint32(m ? m->BloodPressureDia() : 0));
    c.BloodPressureDiaDesc = dia->Title();
    c.BloodPressureDiaDescColor = dia->LevelColor();
    NutAsstLevel(aFixed.WHR, m ? TAssessment::WHR(m->PerimWaist(), m->PerimHip()) : 0.0, c.WHRIdDescription,
                 c.WHRIdDescriptionColor);
    return c;
}

TFAsst* NutAsstCalc::PrintRecord(const TNutAsst& aAsst, TObjectArena& aArena) {
    auto* f = aArena.Make<TFAsst>();
    f->SetId(aAsst.Id());
    f->SetFitAsstDate(aAsst.NutAsstDate());
    f->SetNextFitAsstDate(aAsst.NextNutAsstDate());
    f->SetFBMMethId(aAsst.FBMMethId());
    f->SetComments(aAsst.Remarks());
    f->SetRecVersion(aAsst.RecVersion());
    f->SetMemberRemarks(aAsst.MemberRemarks());
    auto* member = aArena.Make<TMember>();
    if (const TMember* m = aAsst.MemberId()) {
        member->SetId(m->Id());
        member->SetName(m->Name());
        member->SetCustomCod(m->CustomCod());
        member->SetBirthday(m->Birthday());
    }
    f->SetMemberId(member);
    auto* trainer = aArena.Make<TTrainer>();
    if (const TNutrio* n = aAsst.NutrioId()) {
        trainer->SetId(n->Id());
        trainer->SetName(n->Name());
    }
    f->SetTrainerId(trainer);
    auto* measures = aArena.Make<TFaMeasu>();
    if (const TNutMeas* m = aAsst.NutMeasId()) {
        measures->SetId(m->Id());
        // The lipids have no place on the printed physical assessment.
        TMeasureCopy::Take(m, TFaMeasu::StaticMeta,
                           {{"FFBMPercent", "FBodyFatMass"}, {"FLBMPercent", "FBodyLowMass"}, {"FBWPercent", "FBodyWater"}})
            .Into(measures);
    }
    f->SetFaMeasuId(measures);
    return f;
}

// ---- the view model

TViewModelNutAsstCRUD::TViewModelNutAsstCRUD(QObject* aParent)
    : TViewModelBase(aParent), FFixed(TFAsstFixedTables::Load()) {}

TViewModelNutAsstCRUD::~TViewModelNutAsstCRUD() = default;

void TViewModelNutAsstCRUD::Update(TStateObj aStateObj) {
    if (FObserver) FObserver->Update(aStateObj);
}

TNutMeas* TViewModelNutAsstCRUD::CurrentMeasures() const {
    TNutAsst* a = Current();
    return a ? a->NutMeasId() : nullptr;
}

QString TViewModelNutAsstCRUD::ChipText(int aIndex) const {
    const TNutAsst* a = At(aIndex);
    return a ? NutAsstDay(a->NutAsstDate()) : QString();
}

void TViewModelNutAsstCRUD::GetAllByMember(const TMember* aMember) {
    if (!aMember || aMember->Id() == 0) {
        emit Loaded(true, QString());
        return;
    }
    FMember = aMember;
    MemberJobs::Load<TNutAsstLoaded>(
        Tasks(), LoadChannel, aMember->Id(), NutAsstFetch(),
        [this](std::shared_ptr<TNutAsstLoaded>&& aLoaded) { ApplyLoaded(std::move(aLoaded)); },
        [this](bool aOk, const QString& aText) { emit Loaded(aOk, aText); });
}

void TViewModelNutAsstCRUD::ApplyLoaded(std::shared_ptr<TNutAsstLoaded> aLoaded) {
    // The server answers oldest first; the newest is shown first.
    FHistory.Apply(std::move(aLoaded));
    GarbageCollector().Empty();
    FRefusalShown = false;
    Recalculate();
    emit CurrentChanged();
    Update(TStateObj::Unchanged);
}

void TViewModelNutAsstCRUD::Select(int aIndex) {
    if (!FHistory.Select(aIndex)) return;
    Recalculate();
    emit CurrentChanged();
    Update(TStateObj::Unchanged);
}

void TViewModelNutAsstCRUD::Recalculate() {
    const TNutAsst* a = Current();
    if (!a) {
        FCalc = {};
        return;
    }
    QString error;
    FCalc = NutAsstCalc::Calculate(*a, FMember, FFixed, FFatTable, error);
    if (!error.isEmpty() && !FRefusalShown) {
        FRefusalShown = true;
        emit CalcRefused(error);
    }
}

TNutAsst* TViewModelNutAsstCRUD::MakeNew(const TMember* aMember) {
    auto& gc = GarbageCollector();
    // An unsaved record goes with the collector: out of the list first.
    FHistory.DropUnsaved();
    gc.Empty();
    auto* a = gc.Add(std::make_unique<TNutAsst>());
    a->SetId(0);
    a->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    auto* m = gc.Add(std::make_unique<TMember>());
    if (aMember) {
        m->SetId(aMember->Id());
        m->SetGenderId(aMember->GenderId());
        m->SetBirthday(aMember->Birthday());
    }
    a->SetMemberId(m);
    const TDateTime today = TDateTime::Today();
    a->SetNutAsstDate(today);
    a->SetNextNutAsstDate(TDateTime::FromDate(today.Date().addMonths(2)));
    const TSysConnection& session = TSysConnection::GetInstance();
    if (session.EntityType() == &TNutrio::StaticMeta && session.EntityId() > 0) {
        auto* n = gc.Add(std::make_unique<TNutrio>());
        n->SetId(session.EntityId());
        n->SetName(session.Name());
        a->SetNutrioId(n);
    }
    auto* meas = gc.Add(std::make_unique<TNutMeas>());
    meas->SetId(0);
    a->SetNutMeasId(meas);
    return a;
}

void TViewModelNutAsstCRUD::ShowNew(TNutAsst* aAsst) {
    FHistory.InsertNew(aAsst);
    Recalculate();
    emit CurrentChanged();
    Update(TStateObj::Modified);
}

void TViewModelNutAsstCRUD::NewNutAsst(const TMember* aMember) {
    TNutAsst* newest = nullptr;
    for (int i = 0; i < Count() && !newest; ++i)
        if (At(i)->Id() != 0) newest = At(i);
    const TNutMeas* last = newest ? newest->NutMeasId() : nullptr;
    const double goal = last ? last->WeightGoal() : 0;
    const double height = last ? last->Height() : 0;
    TNutAsst* a = MakeNew(aMember);
    a->SetFBMMethId(qint64(TFBMMethods::fbmBioimpedance));
    a->NutMeasId()->SetWeightGoal(goal);
    a->NutMeasId()->SetHeight(height);
    ShowNew(a);
}

void TViewModelNutAsstCRUD::NewNutAsst(const TMember* aMember, const TDBObject* aSource) {
    if (!aSource) {
        NewNutAsst(aMember);
        return;
    }
    auto* physical = dynamic_cast<const TFAsst*>(aSource);
    auto* nutrition = dynamic_cast<const TNutAsst*>(aSource);
    if (!physical && !nutrition) return;
    // The source may be a record of this list that the collector holds: read it first.
    const TMeasureCopy values =
        physical ? TMeasureCopy::Take(physical->FaMeasuId(), TNutMeas::StaticMeta,
                                      {{"FBodyFatMass", "FFBMPercent"}, {"FBodyLowMass", "FLBMPercent"}, {"FBodyWater", "FBWPercent"}})
                 : TMeasureCopy::Take(nutrition->NutMeasId(), TNutMeas::StaticMeta,
                                      {{"FBodyFatMass", "FBodyFatMass"},
                                       {"FBodyLowMass", "FBodyLowMass"},
                                       {"FBodyWater", "FBodyWater"},
                                       {"FTotalCholesterol", "FTotalCholesterol"},
                                       {"FHDLCholesterol", "FHDLCholesterol"},
                                       {"FLDLCholesterol", "FLDLCholesterol"},
                                       {"FTriglycerides", "FTriglycerides"}});
    const qint64 method = physical ? physical->FBMMethId() : nutrition->FBMMethId();
    TNutAsst* a = MakeNew(aMember);
    a->SetFBMMethId(method);
    values.Into(a->NutMeasId());
    ShowNew(a);
}

void TViewModelNutAsstCRUD::Changed() {
    Recalculate();
    Update(TStateObj::Modified);
}

void TViewModelNutAsstCRUD::SetNutrio(qint64 aId, const QString& aName) {
    TNutAsst* a = Current();
    if (!a) return;
    auto* n = GarbageCollector().Add(std::make_unique<TNutrio>());
    n->SetId(aId);
    n->SetName(aName);
    a->SetNutrioId(n);
    Changed();
}

qint64 TViewModelNutAsstCRUD::GetNutrioId() const {
    const TNutAsst* a = Current();
    return a && a->NutrioId() ? a->NutrioId()->Id() : NoSelection;
}

void TViewModelNutAsstCRUD::SetFBMMethod(qint64 aId) {
    if (TNutAsst* a = Current()) {
        a->SetFBMMethId(aId);
        Changed();
    }
}

void TViewModelNutAsstCRUD::SetMeasure(const QString& aField, double aValue) {
    if (AsstRecords::SetMeasure(CurrentMeasures(), TNutMeas::StaticMeta, aField, aValue)) Changed();
}

double TViewModelNutAsstCRUD::Measure(const QString& aField) const {
    return AsstRecords::Measure(CurrentMeasures(), TNutMeas::StaticMeta, aField);
}

void TViewModelNutAsstCRUD::SetNutAsstDate(const TDateTime& aDate) {
    if (TNutAsst* a = Current()) {
        a->SetNutAsstDate(aDate.DatePart());
        Changed();
        emit CurrentChanged();
    }
}

void TViewModelNutAsstCRUD::SetNextNutAsstDate(const TDateTime& aDate) {
    if (TNutAsst* a = Current()) {
        a->SetNextNutAsstDate(aDate.DatePart());
        Changed();
    }
}

void TViewModelNutAsstCRUD::SetRemarks(const QString& aText) {
    if (TNutAsst* a = Current()) {
        a->SetRemarks(AsstRecords::Note(aText, 2048));
        Update(TStateObj::Modified);
    }
}

void TViewModelNutAsstCRUD::SetMemberRemarks(const QString& aText) {
    if (TNutAsst* a = Current()) {
        a->SetMemberRemarks(AsstRecords::Note(aText, 2048));
        Update(TStateObj::Modified);
    }
}

void TViewModelNutAsstCRUD::MeasuresChanged() { Changed(); }

bool TViewModelNutAsstCRUD::ValidateNutAsst(const TNutAsst* aAsst, QString& aErrorMsg) {
    const TNutMeas* m = aAsst ? aAsst->NutMeasId() : nullptr;
    const double height = m ? m->Height() : 0, weight = m ? m->Weight() : 0;
    return AsstRecords::Validate(QStringLiteral("- Nutricionista\r\n"), aAsst && aAsst->NutrioId(), m ? &height : nullptr,
                                 m ? &weight : nullptr, aErrorMsg);
}

void TViewModelNutAsstCRUD::SaveUpdate(bool aSendNotify) {
    TNutAsst* a = Current();
    if (!a) return;
    if (TNutMeas* m = a->NutMeasId()) {
        // A percentage that is not a number never reaches the server.
        if (!std::isfinite(m->BodyFatMass())) m->SetBodyFatMass(0);
        if (!std::isfinite(m->BodyLowMass())) m->SetBodyLowMass(0);
    }
    if (!a->MemberId() && FMember) {
        auto* m = GarbageCollector().Add(std::make_unique<TMember>());
        m->SetId(FMember->Id());
        a->SetMemberId(m);
    }
    QString error;
    if (!ValidateNutAsst(a, error)) {
        emit Saved(false, error, false);
        return;
    }
    MemberJobs::SaveAndTell<TNutAsst, TDBClientNutAsst, TNutAsstLoaded>(
        this, SaveChannel, a, FMember ? FMember->Id() : 0,
        MemberJobs::SaveUpdate<TNutAsst, TDBClientNutAsst>(aSendNotify), NutAsstFetch(),
        [this](std::shared_ptr<TNutAsstLoaded>&& aLoaded) { ApplyLoaded(std::move(aLoaded)); }, true);
}

void TViewModelNutAsstCRUD::Delete() {
    TNutAsst* a = Current();
    if (!a) return;
    MemberJobs::DeleteAndTell<TNutAsst, TDBClientNutAsst, TNutAsstLoaded>(
        this, DeleteChannel, a, FMember ? FMember->Id() : 0, NutAsstFetch(),
        [this](std::shared_ptr<TNutAsstLoaded>&& aLoaded) { ApplyLoaded(std::move(aLoaded)); }, false);
}

void TViewModelNutAsstCRUD::CancelChanges() {
    TNutAsst* a = Current();
    if (a && a->Id() != 0 && FMember) {
        MemberJobs::ReloadAndTell<TNutAsstLoaded>(this, LoadChannel, FMember->Id(), NutAsstFetch(),
                                     [this](std::shared_ptr<TNutAsstLoaded>&& aLoaded) { ApplyLoaded(std::move(aLoaded)); });
        return;
    }
    FHistory.RemoveAt(a ? CurrentIndex() : -1);
    Recalculate();
    emit CurrentChanged();
    Update(TStateObj::Unchanged);
    emit Cancelled(true, QString());
}

TEventView* TViewModelNutAsstCRUD::NewEventForInsert() {
    return AsstRecords::NewEvent(GarbageCollector(), FMember, 3, TNutrio::StaticMeta);
}

void TViewModelNutAsstCRUD::Print(qint64 aNutAsstId, bool aA5, bool aSendByEMail) {
    AsstRecords::TPrintRequest request;
    request.Kind = TMemberDocumentKind::NutritionAssessment;
    request.MemberId = FMember ? FMember->Id() : 0;
    request.A5 = aA5;
    request.SendByEMail = aSendByEMail;
    AsstRecords::Print(
        Tasks(), PrintChannel, request,
        [aNutAsstId]() -> AsstRecords::TPrintStep {
            auto assessments = std::make_shared<TDBClientNutAsst>();
            const TNutAsst* asst = assessments->Get(IdArgument32(aNutAsstId), true);
            if (!asst) return {};
            // The report server prints physical-assessment records.
            return [assessments, asst](TObjectArena& aArena) { return NutAsstCalc::PrintRecord(*asst, aArena); };
        },
        {[this](const QString& aText) { emit PrintFailed(aText); }, [this](bool aSent) { emit Emailed(aSent); },
         [this](std::shared_ptr<TPrintedFile> aFile) {
             FLastPrinted = aFile;
             emit Printed(aFile->Path());
         }});
}
