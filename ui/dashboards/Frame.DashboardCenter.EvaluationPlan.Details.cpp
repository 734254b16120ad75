/*
 * Builds two filterable lists on the shared list frame: how plans and assessments cover members
 * per staff member, and how many were registered per staff member. Each constructor fills the
 * filter drawer, copies the incoming record into it with ApplyRecord and then calls Start. From
 * there the drawer's controls are the source of truth: Query reads them for a load, and
 * LinkClicked turns a clicked figure into a new record for the callback given at construction.
 * RefreshFrame repeats the record-to-drawer step for a newer record and loads again.
 */
#include "Frame.DashboardCenter.EvaluationPlan.Details.h"

#include "Frame.DateBox.h"

#include "Dashboard.Helpers.h"
#include "Frame.SearchParts.h"
#include "Frame.SmallSearchForPopup.h"
#include "Frame.TagNames.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.DashboardCenter.EvaluationPlan.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The export title differs from the shown one just by the underscore in place of the slash, a
// character file names can't hold. The stretch field has to name a column of the list's view
// model.
TDashboardListLook EvaluationPlanResumeLook() {
    TDashboardListLook l;
    l.Title = QStringLiteral("Resumo Avaliações/Planos");
    l.ExportTitle = QStringLiteral("Resumo Avaliações_Planos");
    l.StretchField = QStringLiteral("Name");
    return l;
}

// Here the staff name is in EntityName, while the coverage list has it in Name, so the two looks
// can't share a stretch field.
TDashboardListLook EvaluationPlanRegisteredLook() {
    TDashboardListLook l;
    l.Title = QStringLiteral("Avaliações/Planos Registados");
    l.ExportTitle = QStringLiteral("Avaliações_Planos Registados");
    l.StretchField = QStringLiteral("EntityName");
    return l;
}

// The club picker's list: the clubs of the company, "Todos" first.
std::function<void(TFrameSmallSearchForPopup&, int)> EvaluationPlanClubsOfCompany() {
    // The company is read once, when the picker is built, and captured by value. The returned
    // function can therefore outlive this call, but it keeps listing the clubs of that company,
    // while Query asks for the company again on each load.
    const qint64 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    return [company](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, company); };
}

}  // namespace

// ---------------------------------------------------------------- coverage by staff

TFrameDashboardCenterEvaluationPlanResume::TFrameDashboardCenterEvaluationPlanResume(QWidget* aOwner, iDestroyFrame* aDestroyFrame,
                                                                                     const TFrameFilterParams& aFrameFilterParams,
                                                                                     TWallet aTrainerMemberWallet, TWallet aNutrioMemberWallet)
    : TDashboardListFrame(aOwner, new TViewModelDashboardCenterEvaluationPlanResume, EvaluationPlanResumeLook(), {}, {}),
      FVM(static_cast<TViewModelDashboardCenterEvaluationPlanResume*>(ListViewModel())), FFrameFilterParamsGlobal(aFrameFilterParams),
      FTrainerMemberWaller(std::move(aTrainerMemberWallet)), FNutrioMemberWallet(std::move(aNutrioMemberWallet)) {
    // The workspace tab closes the screen; nothing here asks it to.
    Q_UNUSED(aDestroyFrame);
    // The drawer is filled from top to bottom in the order of these calls, and the closing stretch
    // keeps the controls packed at the top.
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("FfrmSmallSearchClubFilter"), TViewModelDashboardCenterEvaluationPlanResume::Club, QStringLiteral("TClub"),
              QStringLiteral("Name"), true, EvaluationPlanClubsOfCompany());
    // The button is checkable and holds the filter's state itself: Query reads isChecked, and no
    // copy of the flag is kept in the view model.
    btnSIT = new QPushButton(QStringLiteral("Incluir clientes sem interesse em planos/avaliações (SIT)"), mtvFilter);
    btnSIT->setObjectName(QStringLiteral("btnSIT"));
    btnSIT->setCheckable(true);
    btnSIT->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 6px; } QPushButton:checked { font-weight: bold; }"));
    Filters()->addWidget(btnSIT);
    AddFilterLabel(QStringLiteral("Etiquetas"));
    AddPicker(QStringLiteral("ffrmSmallSearchTags"), TViewModelDashboardCenterEvaluationPlanResume::Tags, QStringLiteral("TTags"),
              QStringLiteral("Description"), false,
              [](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByMethod, true, aCurrent, -9999997); });
    ffrmTagNames = new TFrameTagNames(mtvFilter, nullptr, this, QStringLiteral("TTag"), false);
    ffrmTagNames->setObjectName(QStringLiteral("ffrmTagNames"));
    Filters()->addWidget(ffrmTagNames);
    Filters()->addStretch();
    // ApplyRecord writes to btnSIT and ffrmTagNames, so it has to come after both are made. Start
    // follows it, so that a first load finds the record's filters in the drawer and not the empty
    // defaults.
    ApplyRecord();
    Start();
}

TFrameDashboardCenterEvaluationPlanResume::~TFrameDashboardCenterEvaluationPlanResume() = default;

// Copies the record into the view model's bindings and the drawer's widgets, replacing whatever
// the user had set there. The copy goes one way: a later change in the drawer isn't written back
// to the record.
void TFrameDashboardCenterEvaluationPlanResume::ApplyRecord() {
    const TFrameFilterParams& p = FFrameFilterParamsGlobal;
    FVM->SetClubFilterEnumBinding(p.ClubId, p.ClubId == EvaluationPlan::AllId ? QStringLiteral("Todos") : p.ClubName);
    FVM->SetTagsEnumBinding(p.TagExclude);
    btnSIT->setChecked(p.WithNotInterest);
    ffrmTagNames->Refresh(p.TagNames, false, true);
    // The setters above change the view model, so the pickers are brought in line with it once,
    // after both are set.
    ShowBindings();
}

// The record has to be stored before ApplyRecord reads it, and LoadData comes last because Query
// takes its filters from the drawer that ApplyRecord has just filled.
void TFrameDashboardCenterEvaluationPlanResume::RefreshFrame(const TFrameFilterParams& aFrameFilterParams) {
    FFrameFilterParamsGlobal = aFrameFilterParams;
    ApplyRecord();
    LoadData();
}

// Gathers a load from three places: the kind from the record, club and tag mode from the view
// model, and the tag names and the no-interest flag from the widgets. The kind has no control in
// the drawer, so it changes only with a new record.
TDashboardListViewModel::TQuery TFrameDashboardCenterEvaluationPlanResume::Query() {
    TViewModelDashboardCenterEvaluationPlanResume::TLoad l;
    l.Kind = FFrameFilterParamsGlobal.SelectViewId;
    l.ClubId = FVM->GetClubFilterEnumBinding();
    l.CompanyId = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    l.WithNotInterest = btnSIT->isChecked();
    l.TagNames = ffrmTagNames->TagNames();
    l.TagExclude = FVM->GetTagsIdEnumBinding();
    return FVM->GetAll(l);
}

void TFrameDashboardCenterEvaluationPlanResume::LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) {
    Q_UNUSED(aHref);
    // A field with no state behind it is not a link of this list. The row is checked against the
    // present row count because LinkRecord reads that row: with 3 rows, 0 to 2 pass, while -1 and
    // 3 are ignored.
    if (!TViewModelDashboardCenterEvaluationPlanResume::StateOfField(aField) || aSourceRow < 0 || aSourceRow >= FVM->RowCount()) return;
    grdData->SelectSourceRow(aSourceRow);
    const TFrameFilterParams p = FVM->LinkRecord(aSourceRow, aField, ffrmTagNames->TagNames());
    // The list's kind decides whether the trainers' or the nutritionists' wallet opens. Either
    // callback may be empty, and calling an empty std::function throws, hence the test before the
    // call.
    const TWallet& open = EvaluationPlan::OpensTrainers(FVM->Kind()) ? FTrainerMemberWaller : FNutrioMemberWallet;
    if (open) open(p, true);
}

// ---------------------------------------------------------------- registered by staff

TFrameDashboardCenterEvaluationPlanHeaderResumeResume::TFrameDashboardCenterEvaluationPlanHeaderResumeResume(
    QWidget* aOwner, iDestroyFrame* aDestroyFrame, const TFrameFilterParams& aFrameFilterParams,
    TFramesResumeHeaderEvaluationPlan aFramesResumeHeaderEvaluationPlan, TDetails aShowFrameEvaluationPlanDetails)
    : TDashboardListFrame(aOwner, new TViewModelDashboardCenterEvaluationPlanHeaderResumeResume, EvaluationPlanRegisteredLook(), {}, {}),
      FVM(static_cast<TViewModelDashboardCenterEvaluationPlanHeaderResumeResume*>(ListViewModel())), FFrameFilterParamsGlobal(aFrameFilterParams),
      FFramesResumeHeaderEvaluationPlan(aFramesResumeHeaderEvaluationPlan), FShowFrameEvaluationPlanDetails(std::move(aShowFrameEvaluationPlanDetails)) {
    Q_UNUSED(aDestroyFrame);
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("FfrmSmallSearchClubFilter"), TViewModelDashboardCenterEvaluationPlanHeaderResumeResume::Club, QStringLiteral("TClub"),
              QStringLiteral("Name"), true, EvaluationPlanClubsOfCompany());
    AddFilterLabel(QStringLiteral("Data"));
    // Both editors are made alike by this helper. The drawer is their parent, so it deletes them
    // and the frame holds plain pointers.
    const auto date = [this](const char* aName) {
        auto* d = new TDateEdit(mtvFilter);
        d->setObjectName(QString::fromLatin1(aName));
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    deBeginDate = date("deBeginDate");
    deEndDate = date("deEndDate");
    auto* days = new QHBoxLayout();
    days->addWidget(deBeginDate, 1);
    days->addWidget(deEndDate, 1);
    Filters()->addLayout(days);
    AddFilterLabel(QStringLiteral("Etiquetas"));
    AddPicker(QStringLiteral("ffrmSmallSearchTags"), TViewModelDashboardCenterEvaluationPlanHeaderResumeResume::Tags, QStringLiteral("TTags"),
              QStringLiteral("Description"), false,
              [](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByMethod, true, aCurrent, -9999997); });
    ffrmTagNames = new TFrameTagNames(mtvFilter, nullptr, this, QStringLiteral("TTag"), false);
    ffrmTagNames->setObjectName(QStringLiteral("ffrmTagNames"));
    Filters()->addWidget(ffrmTagNames);
    Filters()->addStretch();
    // ApplyRecord sets the dates and the tags, so the editors and ffrmTagNames must exist by now.
    // Start comes after it, so that a load reads the record's period and not the editors' initial
    // dates.
    ApplyRecord();
    Start();
}

TFrameDashboardCenterEvaluationPlanHeaderResumeResume::~TFrameDashboardCenterEvaluationPlanHeaderResumeResume() = default;

// Same one-way copy as in the coverage list, with the period added. The editors hold whole days,
// so the record's times of day are dropped here and Query sets the bounds anew.
void TFrameDashboardCenterEvaluationPlanHeaderResumeResume::ApplyRecord() {
    const TFrameFilterParams& p = FFrameFilterParamsGlobal;
    FVM->SetClubFilterEnumBinding1(p.ClubId, p.ClubId == EvaluationPlan::AllId ? QStringLiteral("Todos") : p.ClubName);
    FVM->SetTagsEnumBinding(p.TagExclude);
    ffrmTagNames->Refresh(p.TagNames, false, true);
    deBeginDate->setDate(TViewModelDashboardCenterEvaluationPlanHeaderResumeResume::ShownStart(p.StartDate));
    // A record without an end date shows today. One ending on 31-03 at 23:59 shows 31-03.
    deEndDate->setDate(p.EndDate.IsZero() ? TDateTime::Now().Date() : p.EndDate.Date());
    ShowBindings();
}

// The kind comes beside the record and must be replaced together with it before LoadData, or Query
// would ask for the new filters under the old kind.
void TFrameDashboardCenterEvaluationPlanHeaderResumeResume::RefreshFrame(const TFrameFilterParams& aFrameFilterParams,
                                                                         TFramesResumeHeaderEvaluationPlan aFramesResumeHeaderEvaluationPlan) {
    FFrameFilterParamsGlobal = aFrameFilterParams;
    FFramesResumeHeaderEvaluationPlan = aFramesResumeHeaderEvaluationPlan;
    ApplyRecord();
    LoadData();
}

// The comparison is strict, so one day is a valid period: 05-03 to 05-03 passes, 06-03 to 05-03 is
// refused. An empty string means there is nothing to refuse.
QString TFrameDashboardCenterEvaluationPlanHeaderResumeResume::LoadRefusal() const {
    // A start after the end would list nothing and say nothing.
    return deBeginDate->date() > deEndDate->date() ? DashboardHelpers::PeriodRefused : QString();
}

TDashboardListViewModel::TQuery TFrameDashboardCenterEvaluationPlanHeaderResumeResume::Query() {
    TViewModelDashboardCenterEvaluationPlanHeaderResumeResume::TLoad l;
    l.Kind = FFramesResumeHeaderEvaluationPlan;
    l.ClubId = FVM->GetClubFilterEnumBinding();
    l.CompanyId = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    l.StartDate = TDateTime::FromDate(deBeginDate->date());
    // The end is pushed to the last millisecond of its day, so that records made during that day
    // count. An end of 31-03 becomes 31-03 23:59:59.999, and a one-day period spans the whole day
    // instead of a single instant.
    l.EndDate = TDateTime::FromDate(deEndDate->date()).AddMs(TDateTime::MsPerDay - 1);
    l.TagNames = ffrmTagNames->TagNames();
    l.TagExclude = FVM->GetTagsIdEnumBinding();
    return FVM->GetAll(l);
}

void TFrameDashboardCenterEvaluationPlanHeaderResumeResume::LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) {
    Q_UNUSED(aHref);
    // CountLink is the one column that opens anything here; the row check guards the read in
    // LinkRecord.
    if (aField != QLatin1String("CountLink") || aSourceRow < 0 || aSourceRow >= FVM->RowCount()) return;
    grdData->SelectSourceRow(aSourceRow);
    // The period is built from the editors with the same end-of-day bound as in Query, so the last
    // day is counted alike in the list and in the details.
    const TFrameFilterParams p = FVM->LinkRecord(aSourceRow, TDateTime::FromDate(deBeginDate->date()),
                                                 TDateTime::FromDate(deEndDate->date()).AddMs(TDateTime::MsPerDay - 1), ffrmTagNames->TagNames());
    // The details callback also takes a database object; this list has none to give and passes
    // null, leaving the record to carry the whole selection.
    if (FShowFrameEvaluationPlanDetails) FShowFrameEvaluationPlanDetails(nullptr, p);
}
