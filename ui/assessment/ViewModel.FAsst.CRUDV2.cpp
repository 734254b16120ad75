#include "ViewModel.FAsst.CRUDV2.h"

#include "Assessment.MeasureCopy.h"
#include "BodyComposition.h"
#include "DB.Client.Company.h"
#include "DB.Client.FAsst.h"
#include "DB.Client.Report.FAsst.h"
#include "DB.Meta.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Member.DocumentOut.h"
#include "Record.MemberOutcomes.h"
#include "Sys.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.FormatSettings.h"
#include "Sys.PrintedFile.h"
#include "Sys.Response.Test.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <QUuid>

#include <algorithm>
#include <cmath>

// What a load brought: the client that owns the records, and the list.
struct TFAsstLoaded : MemberJobs::TRecords<TFAsst, TDBClientFAsst> {};

namespace {

const QString kNoGender = QStringLiteral("Não é possível continuar. Campo \"Sexo\" de preenchimento obrigatório.");
const QString kNoBirthday =
    QStringLiteral("Não é possível continuar. Campo \"Data de nascimento\" de preenchimento obrigatório.");

TGender FAsstGender(qint64 aId) {
    switch (aId) {
        case 0: return TGender::Male;
        case 1: return TGender::Female;
        default: return TGender::Other;
    }
}

QString FAsstDate(const TDateTime& aDate) { return aDate.Date().toString(QStringLiteral("dd-MM-yyyy")); }

template <typename E>
QString FAsstEnumText(qint64 aOrdinal) {
    return TEnumTranslator::Translate(E(int(aOrdinal)));
}

MemberJobs::TFetch<TFAsstLoaded> FAsstFetch() {
    return MemberJobs::FetchWith<TFAsst, TDBClientFAsst, TFAsstLoaded>(
        [](TDBClientFAsst& aClient, qint32 aMemberId) { return aClient.GetBy(aMemberId, true); });
}

}  // namespace

TFAsstFixedTables TFAsstFixedTables::Load() {
    TFAsstFixedTables t;
    TAssessment::LoadBMIRefTable(t.BMI);
    TAssessment::LoadBloodPreDiaRefTable(t.BloodPreDia);
    TAssessment::LoadBloodPreSysRefTable(t.BloodPreSys);
    TAssessment::LoadWHRRefTable(t.WHR);
    return t;
}

TVO2Inputs TVO2Inputs::Of(qint64 aVO2MethId) {
    switch (TVO2Methods(int(aVO2MethId))) {
        case TVO2Methods::vo2Mile: return {false, true, true, false};
        case TVO2Methods::vo2Cooper: return {true, false, false, false};
        case TVO2Methods::vo2Ebbeling: return {false, false, true, true};
        case TVO2Methods::vo2Step: return {false, false, true, false};
        default: return {};
    }
}

// ---- the calculation

QString FAsstCalc::Fixed2(double aValue) {
    return TFormatSettings::FixedText(aValue);
}

void FAsstCalc::LoadMemberRefTables(const TMember& aMember, const TDateTime& aDate, TFAsstMemberTables& aTables) {
    if (aMember.GenderId().IsNull()) throw ESysError(kNoGender);
    const TGender gender = FAsstGender(aMember.GenderId().Value());
    aTables.Flex.clear();
    TAssessment::LoadFlexRefTable(aTables.Flex, gender);
    if (aMember.Birthday().IsNull()) throw ESysError(kNoBirthday);
    const qint16 age = qint16(TSysMisc::AgeOfAPerson(aMember.Birthday().Value(), aDate));
    aTables.VO2.clear();
    aTables.EndPushUp.clear();
    aTables.EndAbdominal.clear();
    aTables.FBM.clear();
    TAssessment::LoadVO2RefTable(aTables.VO2, gender, age);
    TAssessment::LoadEndPushUpRefTable(aTables.EndPushUp, gender, age);
    TAssessment::LoadEndAbdominalRefTable(aTables.EndAbdominal, gender, age);
    TAssessment::LoadBFRRefTable(aTables.FBM, gender, age);
}

void FAsstCalc::Dates(const TFAsst& aAsst, TFAsstCalc& aCalc) { aCalc.FitAsstDateDesc = FAsstDate(aAsst.FitAsstDate()); }

void FAsstCalc::MemberResults(const TFAsst& aAsst, const TFAsstMemberTables& aTables, TFAsstCalc& aCalc) {
    const TMember* m = aAsst.MemberId();
    if (!m) return;
    const TFaMeasu* f = aAsst.FaMeasuId();
    const bool hasBirthday = m->Birthday().HasValue() && m->Birthday().Value().Ms() > 0;
    const qint32 age = hasBirthday ? TSysMisc::AgeOfAPerson(m->Birthday().Value(), aAsst.FitAsstDate()) : 0;
    if (hasBirthday)
        aCalc.MaxHeartRate = QStringLiteral("Freq. máxima: %1")
                                 .arg(TAssessment::MaxHeartRate(age, TMHRMethods(int(aAsst.MHRMethId()))));
    if (m->GenderId().HasValue() && !aTables.Flex.empty()) {
        const TLevel* l = TAssessment::GetLevel(aTables.Flex, f ? f->FlexMaxReach() : 0.0);
        aCalc.FlexDescription = l->Title();
        aCalc.FlexDescriptionColor = l->LevelColor();
    }
    if (hasBirthday && m->GenderId().HasValue() && !aTables.VO2.empty()) {
        const double vo2 =
            f ? TAssessment::VO2Max(TVO2Methods(int(aAsst.VO2MethId())), f->Weight(), f->VO2TimeSpent(), f->VO2Speed(),
                                    f->VO2HeartRate(), f->VO2Distance(), age, FAsstGender(m->GenderId().Value()))
              : 0.0;
        const TLevel* l = TAssessment::GetLevel(aTables.VO2, vo2);
        aCalc.VO2MaxDescription = Fixed2(vo2) + QStringLiteral(" - ") + l->Title();
        aCalc.VO2MaxDescriptionColor = l->LevelColor();
    }
}

void FAsstCalc::BodyMassIndex(const TFAsst& aAsst, const TLevelList& aBMI, TFAsstCalc& aCalc) {
    const TFaMeasu* f = aAsst.FaMeasuId();
    aCalc.BMI = f ? TAssessment::BMI(f->Weight(), f->Height()) : 0;
    const TLevel* l = TAssessment::GetLevel(aBMI, aCalc.BMI);
    aCalc.BMIDesc = Fixed2(aCalc.BMI) + QStringLiteral(" - ") + l->Title();
    aCalc.BMIColor = l->LevelColor();
}

void FAsstCalc::Methods(const TFAsst& aAsst, TFAsstCalc& aCalc) {
    aCalc.FBMMethIdDesc = FAsstEnumText<TFBMMethods>(aAsst.FBMMethId());
    aCalc.MHRMethIdDesc = FAsstEnumText<TMHRMethods>(aAsst.MHRMethId());
    aCalc.VO2MethIdDesc = FAsstEnumText<TVO2Methods>(aAsst.VO2MethId());
    aCalc.FlexMethIdDesc = FAsstEnumText<TFlexMethods>(aAsst.FlexMethId());
}

void FAsstCalc::BloodPressure(const TFAsst& aAsst, const TLevelList& aSys, const TLevelList& aDia, TFAsstCalc& aCalc) {
    const TFaMeasu* f = aAsst.FaMeasuId();
    const TLevel* s = TAssessment::GetLevel(aSys, qint32(f ? f->BloodPressureSys() : 0));
    aCalc.BloodPressureSysDesc = s->Title();
    aCalc.BloodPressureSysDescColor = s->LevelColor();
    const TLevel* d = TAssessment::GetLevel(aDia, qint32(f ? f->BloodPressureDia() : 0));
    aCalc.BloodPressureDiaDesc = d->Title();
    aCalc.BloodPressureDiaDescColor = d->LevelColor();
}

void FAsstCalc::WaistHip(const TFAsst& aAsst, const TLevelList& aWHR, TFAsstCalc& aCalc) {
    const TFaMeasu* f = aAsst.FaMeasuId();
    const double ratio = f ? TAssessment::WHR(f->PerimWaist(), f->PerimHip()) : 0;
    const TLevel* l = TAssessment::GetLevel(aWHR, ratio);
    aCalc.FaWHRIdDescription = Fixed2(ratio) + QStringLiteral(" - ") + l->Title();
    aCalc.FaWHRIdDescriptionColor = l->LevelColor();
}

void FAsstCalc::Endurance(const TFAsst& aAsst, const TFAsstMemberTables& aTables, TFAsstCalc& aCalc) {
    const TFaMeasu* f = aAsst.FaMeasuId();
    if (!aTables.EndAbdominal.empty()) {
        const TLevel* l = TAssessment::GetLevel(aTables.EndAbdominal, qint32(f ? f->EndAbdominal() : 0));
        aCalc.EndAbdominalDescription = l->Title();
        aCalc.EndAbdominalDescriptionColor = l->LevelColor();
    }
    if (!aTables.EndPushUp.empty()) {
        const TLevel* l = TAssessment::GetLevel(aTables.EndPushUp, qint32(f ? f->EndPushUps() : 0));
        aCalc.EndPUDescription = l->Title();
        aCalc.EndPUDescriptionColor = l->LevelColor();
    }
}

TFAsstCalc FAsstCalc::Calculate(const TFAsst& aAsst, const TMember* aMember, const TFAsstFixedTables& aFixed,
                                TFAsstMemberTables& aTables, QString& aError) {
    TFAsstCalc c;
    aError.clear();
    if (aMember) {
        try {
            LoadMemberRefTables(*aMember, aAsst.FitAsstDate(), aTables);
        } catch (const ESysError& e) {
            aError = e.Message();
            return {};
        }
    }
    Dates(aAsst, c);
    MemberResults(aAsst, aTables, c);
    BodyMassIndex(aAsst, aFixed.BMI, c);
    Methods(aAsst, c);
    BloodPressure(aAsst, aFixed.BloodPreSys, aFixed.BloodPreDia, c);
    WaistHip(aAsst, aFixed.WHR, c);
    Endurance(aAsst, aTables, c);
    return c;
}

// ---- the view model

TViewModelFAsstCRUDV2::TViewModelFAsstCRUDV2(QObject* aParent)
    : TViewModelBase(aParent), FFixed(TFAsstFixedTables::Load()) {}

TViewModelFAsstCRUDV2::~TViewModelFAsstCRUDV2() = default;

void TViewModelFAsstCRUDV2::Update(TStateObj aStateObj) {
    if (FObserver) FObserver->Update(aStateObj);
}

TFaMeasu* TViewModelFAsstCRUDV2::CurrentMeasures() const {
    TFAsst* a = Current();
    return a ? a->FaMeasuId() : nullptr;
}

QString TViewModelFAsstCRUDV2::ChipText(int aIndex) const {
    const TFAsst* a = At(aIndex);
    return a ? FAsstDate(a->FitAsstDate()) : QString();
}

void TViewModelFAsstCRUDV2::GetAllByMember(TMember* aMember) {
    if (!aMember || aMember->Id() == 0) {
        emit Loaded(true, QString());
        return;
    }
    FMember = aMember;
    MemberJobs::Load<TFAsstLoaded>(
        Tasks(), LoadChannel, IdArgument32(aMember->Id()), FAsstFetch(),
        [this](std::shared_ptr<TFAsstLoaded>&& aLoaded) { ApplyLoaded(std::move(aLoaded)); },
        [this](bool aOk, const QString& aError) { emit Loaded(aOk, aError); });
}

void TViewModelFAsstCRUDV2::ApplyLoaded(std::shared_ptr<TFAsstLoaded> aLoaded) {
    // The server answers oldest first; the newest is shown first. The old
    // records go once nothing points at them.
    FHistory.Apply(std::move(aLoaded));
    GarbageCollector().Empty();
    FRefusalShown = false;
    Recalculate();
    emit CurrentChanged();
    Update(TStateObj::Unchanged);
}

void TViewModelFAsstCRUDV2::Select(int aIndex) {
    if (!FHistory.Select(aIndex)) return;
    Recalculate();
    emit CurrentChanged();
    Update(TStateObj::Unchanged);
}

void TViewModelFAsstCRUDV2::Recalculate() {
    const TFAsst* a = Current();
    if (!a) {
        FCalc = {};
        return;
    }
    QString error;
    FCalc = FAsstCalc::Calculate(*a, FMember, FFixed, FMemberTables, error);
    if (!error.isEmpty() && !FRefusalShown) {
        FRefusalShown = true;
        emit CalcRefused(error);
    }
}

TFAsst* TViewModelFAsstCRUDV2::MakeNew(TMember* aMember) {
    auto& gc = GarbageCollector();
    // A new record not saved goes with the collector: out of the list first.
    FHistory.DropUnsaved();
    gc.Empty();
    auto* a = gc.Add(std::make_unique<TFAsst>());
    a->SetId(0);
    auto* m = gc.Add(std::make_unique<TMember>());
    if (aMember) {
        m->SetId(aMember->Id());
        m->SetGenderId(aMember->GenderId());
        m->SetBirthday(aMember->Birthday());
    }
    a->SetMemberId(m);
    const TDateTime today = TDateTime::Today();
    a->SetFitAsstDate(today);
    a->SetNextFitAsstDate(TDateTime::FromDate(today.Date().addMonths(2)));
    a->SetMHRMethId(0);
    a->SetFlexMethId(0);
    a->SetVO2MethId(0);
    const TSysConnection& session = TSysConnection::GetInstance();
    if (session.EntityType() == &TTrainer::StaticMeta && session.EntityId() > 0) {
        auto* t = gc.Add(std::make_unique<TTrainer>());
        t->SetId(session.EntityId());
        t->SetName(session.Name());
        a->SetTrainerId(t);
    }
    auto* f = gc.Add(std::make_unique<TFaMeasu>());
    f->SetId(0);
    a->SetFaMeasuId(f);
    return a;
}

void TViewModelFAsstCRUDV2::ShowNew(TFAsst* aAsst) {
    FHistory.InsertNew(aAsst);
    Recalculate();
    emit CurrentChanged();
    Update(TStateObj::New);
}

void TViewModelFAsstCRUDV2::NewFAsst(TMember* aMember) {
    TFAsst* newest = At(0);
    if (newest && newest->Id() == 0) newest = At(1);
    const TFaMeasu* last = newest ? newest->FaMeasuId() : nullptr;
    const double goal = last ? last->WeightGoal() : 0;
    const double height = last ? last->Height() : 0;
    TFAsst* a = MakeNew(aMember);
    a->SetFBMMethId(qint64(TFBMMethods::fbmBioimpedance));
    a->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    a->FaMeasuId()->SetWeightGoal(goal);
    a->FaMeasuId()->SetHeight(height);
    ShowNew(a);
}

void TViewModelFAsstCRUDV2::NewFAsst(TMember* aMember, const TDBObject* aSource) {
    if (!aSource) {
        NewFAsst(aMember);
        return;
    }
    auto* physical = dynamic_cast<const TFAsst*>(aSource);
    auto* nutrition = dynamic_cast<const TNutAsst*>(aSource);
    if (!physical && !nutrition) return;
    // The source may belong to a list that the collector holds: read it first.
    const TDBObject* from = physical ? static_cast<const TDBObject*>(physical->FaMeasuId())
                                     : static_cast<const TDBObject*>(nutrition->NutMeasId());
    const std::vector<TMeasureCopy::TPair> extra =
        physical ? std::vector<TMeasureCopy::TPair>{{"FFBMPercent", "FFBMPercent"},     {"FLBMPercent", "FLBMPercent"},
                                                     {"FBWPercent", "FBWPercent"},       {"FFlexMaxReach", "FFlexMaxReach"},
                                                     {"FVO2Distance", "FVO2Distance"},   {"FVO2TimeSpent", "FVO2TimeSpent"},
                                                     {"FVO2HeartRate", "FVO2HeartRate"}, {"FEndPushUps", "FEndPushUps"},
                                                     {"FEndAbdominal", "FEndAbdominal"}}
                 : std::vector<TMeasureCopy::TPair>{
                       {"FFBMPercent", "FBodyFatMass"}, {"FLBMPercent", "FBodyLowMass"}, {"FBWPercent", "FBodyWater"}};
    const TMeasureCopy values = TMeasureCopy::Take(from, TFaMeasu::StaticMeta, extra);
    const qint64 fbm = physical ? physical->FBMMethId() : nutrition->FBMMethId();
    const qint64 mhr = physical ? physical->MHRMethId() : 0;
    const qint64 flex = physical ? physical->FlexMethId() : 0;
    const qint64 vo2 = physical ? physical->VO2MethId() : 0;

    TFAsst* a = MakeNew(aMember);
    a->SetFBMMethId(fbm);
    a->SetMHRMethId(mhr);
    a->SetFlexMethId(flex);
    a->SetVO2MethId(vo2);
    values.Into(a->FaMeasuId());
    ShowNew(a);
}

void TViewModelFAsstCRUDV2::Changed() {
    Recalculate();
    Update(TStateObj::Modified);
}

void TViewModelFAsstCRUDV2::SetTrainer(qint64 aId, const QString& aName) {
    TFAsst* a = Current();
    if (!a) return;
    TTrainer* t = a->TrainerId();
    if (!t) {
        t = GarbageCollector().Add(std::make_unique<TTrainer>());
        a->SetTrainerId(t);
    }
    t->SetId(aId);
    t->SetName(aName);
    Changed();
}

qint64 TViewModelFAsstCRUDV2::GetTrainerId() const {
    const TFAsst* a = Current();
    return a && a->TrainerId() ? a->TrainerId()->Id() : NoSelection;
}

void TViewModelFAsstCRUDV2::SetFBMMethod(qint64 aId) {
    if (TFAsst* a = Current()) {
        a->SetFBMMethId(aId);
        Changed();
    }
}

void TViewModelFAsstCRUDV2::SetMHRMethod(qint64 aId) {
    if (TFAsst* a = Current()) {
        a->SetMHRMethId(aId);
        Changed();
    }
}

void TViewModelFAsstCRUDV2::SetVO2Method(qint64 aId) {
    if (TFAsst* a = Current()) {
        a->SetVO2MethId(aId);
        Changed();
    }
}

void TViewModelFAsstCRUDV2::SetFlexMethod(qint64 aId) {
    if (TFAsst* a = Current()) {
        a->SetFlexMethId(aId);
        Changed();
    }
}

void TViewModelFAsstCRUDV2::SetMeasure(const QString& aField, double aValue) {
    if (AsstRecords::SetMeasure(CurrentMeasures(), TFaMeasu::StaticMeta, aField, aValue)) Changed();
}

double TViewModelFAsstCRUDV2::Measure(const QString& aField) const {
    return AsstRecords::Measure(CurrentMeasures(), TFaMeasu::StaticMeta, aField);
}

void TViewModelFAsstCRUDV2::SetFitAsstDate(const TDateTime& aDate) {
    if (TFAsst* a = Current()) {
        a->SetFitAsstDate(aDate.DatePart());
        Changed();
        emit CurrentChanged();
    }
}

void TViewModelFAsstCRUDV2::SetNextFitAsstDate(const TDateTime& aDate) {
    if (TFAsst* a = Current()) {
        a->SetNextFitAsstDate(aDate.DatePart());
        Changed();
    }
}

void TViewModelFAsstCRUDV2::SetComments(const QString& aText) {
    if (TFAsst* a = Current()) {
        a->SetComments(AsstRecords::Note(aText, 256));
        Update(TStateObj::Modified);
    }
}

void TViewModelFAsstCRUDV2::SetMemberRemarks(const QString& aText) {
    if (TFAsst* a = Current()) {
        a->SetMemberRemarks(AsstRecords::Note(aText, 2048));
        Update(TStateObj::Modified);
    }
}

int TViewModelFAsstCRUDV2::VO2TimeSeconds(double aMinutes) { return int(std::nearbyint(aMinutes * 60)); }

void TViewModelFAsstCRUDV2::SetVO2TimeSeconds(int aSeconds) {
    if (TFaMeasu* m = CurrentMeasures()) {
        m->SetVO2TimeSpent(aSeconds / 60.0);
        Changed();
    }
}

void TViewModelFAsstCRUDV2::MeasuresChanged() { Changed(); }

bool TViewModelFAsstCRUDV2::ValidateFAsst(const TFAsst* aAsst, QString& aErrorMsg) {
    const TFaMeasu* m = aAsst ? aAsst->FaMeasuId() : nullptr;
    const double height = m ? m->Height() : 0, weight = m ? m->Weight() : 0;
    return AsstRecords::Validate(QStringLiteral("- Professor\r\n"), aAsst && aAsst->TrainerId(), m ? &height : nullptr,
                                 m ? &weight : nullptr, aErrorMsg);
}

bool TViewModelFAsstCRUDV2::CanEdit() const { return TSysVarPermissions::HasRolesUIPermission(PermEdit); }

void TViewModelFAsstCRUDV2::SaveUpdate(bool aSendNotify) {
    TFAsst* a = Current();
    if (!a) return;
    if (!CanEdit()) {
        emit Saved(false, NoPermission, false);
        return;
    }
    if (TFaMeasu* m = a->FaMeasuId()) {
        if (std::isnan(m->FBMPercent())) m->SetFBMPercent(0);
        if (std::isnan(m->LBMPercent())) m->SetLBMPercent(0);
    }
    if (!a->MemberId() && FMember) {
        auto* m = GarbageCollector().Add(std::make_unique<TMember>());
        m->SetId(FMember->Id());
        a->SetMemberId(m);
    }
    QString error;
    if (!ValidateFAsst(a, error)) {
        emit Saved(false, error, false);
        return;
    }
    MemberJobs::SaveAndTell<TFAsst, TDBClientFAsst, TFAsstLoaded>(
        this, SaveChannel, a, FMember ? IdArgument32(FMember->Id()) : 0,
        MemberJobs::SaveUpdate<TFAsst, TDBClientFAsst>(aSendNotify), FAsstFetch(),
        [this](std::shared_ptr<TFAsstLoaded>&& aLoaded) { ApplyLoaded(std::move(aLoaded)); }, true);
}

void TViewModelFAsstCRUDV2::Delete() {
    TFAsst* a = Current();
    if (!a) return;
    if (!CanEdit()) {
        emit Deleted(false, NoPermission);
        return;
    }
    MemberJobs::DeleteAndTell<TFAsst, TDBClientFAsst, TFAsstLoaded>(
        this, DeleteChannel, a, FMember ? IdArgument32(FMember->Id()) : 0, FAsstFetch(),
        [this](std::shared_ptr<TFAsstLoaded>&& aLoaded) { ApplyLoaded(std::move(aLoaded)); }, false);
}

void TViewModelFAsstCRUDV2::CancelChanges() {
    TFAsst* a = Current();
    if (a && a->Id() != 0 && FMember) {
        MemberJobs::ReloadAndTell<TFAsstLoaded>(this, LoadChannel, IdArgument32(FMember->Id()), FAsstFetch(),
                                       [this](std::shared_ptr<TFAsstLoaded>&& aLoaded) { ApplyLoaded(std::move(aLoaded)); });
        return;
    }
    FHistory.RemoveAt(a ? CurrentIndex() : -1);
    Recalculate();
    emit CurrentChanged();
    Update(TStateObj::Unchanged);
    emit Cancelled(true, QString());
}

TEventView* TViewModelFAsstCRUDV2::NewEventForInsert() {
    return AsstRecords::NewEvent(GarbageCollector(), FMember, 1, TTrainer::StaticMeta);
}

std::shared_ptr<TPrintedFile> TViewModelFAsstCRUDV2::LastPrinted() const { return FLastPrinted; }

void TViewModelFAsstCRUDV2::Print(qint64 aFAsstId, bool aA5, bool aSendByEMail) {
    const qint32 id = IdArgument32(aFAsstId);
    AsstRecords::TPrintRequest request;
    request.Kind = TMemberDocumentKind::PhysicalAssessment;
    request.MemberId = FMember ? IdArgument32(FMember->Id()) : 0;
    request.A5 = aA5;
    request.SendByEMail = aSendByEMail;
    AsstRecords::Print(
        Tasks(), PrintChannel, request,
        [id]() -> AsstRecords::TPrintStep {
            auto assessments = std::make_shared<TDBClientFAsst>();
            const TFAsst* asst = assessments->Get(id, true);
            if (!asst) return {};
            return [assessments, asst](TObjectArena&) { return asst; };
        },
        {[this](const QString& aText) { emit PrintFailed(aText); }, [this](bool aSent) { emit Emailed(aSent, QString()); },
         [this](std::shared_ptr<TPrintedFile> aFile) {
             FLastPrinted = aFile;
             emit Printed(aFile->Path());
         }});
}
