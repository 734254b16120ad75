#include "ViewModel.WktPMbr.Search.h"

#include "DB.Client.WktPMbr.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.Connection.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"

#include <QDate>

namespace {

enum TWpsField { fIsSelected, fIdLink, fCustomCod, fMemberName, fTitle, fWorkoutDate, fStartValidity, fEndValidity, fWorkoutAssignedTag };

QDate WpsDate(TDateTime aValue) { return aValue.IsZero() ? QDate() : aValue.Date(); }

}  // namespace

// ------------------------------------------------------------------ rows model

TWktPMbrRowsModel::TWktPMbrRowsModel(QObject* aParent) : TGridModel(ListFields(), aParent) {}

QList<TGridField> TWktPMbrRowsModel::ListFields() {
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    return {
        TGridField(QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false),
        TGridField(QStringLiteral("IdLink"), QStringLiteral("ID"), 78, left, TGridFieldKind::Html),
        TGridField(QStringLiteral("CustomCod"), QStringLiteral("Código"), 78),
        TGridField(QStringLiteral("MemberName"), QStringLiteral("Cliente"), 200),
        TGridField(QStringLiteral("Title"), QStringLiteral("Título"), 200),
        TGridField(QStringLiteral("WorkoutDate"), QStringLiteral("Inserido em"), 140, left, TGridFieldKind::Date),
        TGridField(QStringLiteral("StartValidity"), QStringLiteral("Início"), 140, left, TGridFieldKind::Date),
        TGridField(QStringLiteral("EndValidity"), QStringLiteral("Fim"), 140, left, TGridFieldKind::Date),
        TGridField(QStringLiteral("WorkoutAssignedTag"), QStringLiteral("Plano de treino"), 100, Qt::AlignCenter, TGridFieldKind::Html),
    };
}

void TWktPMbrRowsModel::SetSelectConfiguration(bool aSelect) {
    FSelect = aSelect;
    SetFieldVisible(QStringLiteral("IsSelected"), !aSelect);
}

int TWktPMbrRowsModel::RowCount() const { return FRows ? int(FRows->size()) : 0; }

QString TWktPMbrRowsModel::IdLink(const TWktPMbrView& aRow, bool aSelect, const QString& aLinkColor) {
    const qint64 target = aSelect ? aRow.Id() : aRow.MemberId();
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3%4</font></a>").arg(target).arg(aLinkColor, QStringLiteral("PTC")).arg(aRow.Id());
}

QString TWktPMbrRowsModel::WorkoutAssignedTag(qint64 aWorkoutAssigned) {
    static const char* const names[] = {"waWithoutWorkout", "waExpiredWorkout", "waValidWorkout", "waWillExpireWorkout"};
    if (aWorkoutAssigned < 0 || aWorkoutAssigned > 3) return {};
    return QStringLiteral("<IMG src=\"%1\"><z>%2</z>")
        .arg(QString::fromLatin1(names[aWorkoutAssigned]), TEnumTranslator::Translate(TWorkoutAssigned(aWorkoutAssigned)));
}

QVariant TWktPMbrRowsModel::Value(int aRow, int aField) const {
    if (!FRows || aRow < 0 || aRow >= FRows->size()) return {};
    const TWktPMbrView& r = *FRows->at(aRow);
    switch (aField) {
    case fIsSelected: return r.IsSelected();
    case fIdLink: return IdLink(r, FSelect, FLinkColor);
    case fCustomCod: return r.CustomCod();
    case fMemberName: return r.MemberName();
    case fTitle: return r.Title();
    case fWorkoutDate: return WpsDate(r.WorkoutDate());
    case fStartValidity: return WpsDate(r.StartValidity());
    case fEndValidity: return WpsDate(r.EndValidity());
    case fWorkoutAssignedTag: return WorkoutAssignedTag(r.WorkoutAssigned());
    default: return {};
    }
}

bool TWktPMbrRowsModel::SetChecked(int aRow, int aField, bool aChecked) {
    if (!FRows || aField != fIsSelected || aRow < 0 || aRow >= FRows->size()) return false;
    FRows->at(aRow)->SetIsSelected(aChecked);
    return true;
}

// ------------------------------------------------------------------ view model

TViewModelWktPMbrSearch::TViewModelWktPMbrSearch(bool aSelect, QObject* aParent)
    : TViewModelBase(aParent), FConfigForSelectMember(!aSelect), FModel(new TWktPMbrRowsModel(this)) {
    FModel->SetSelectConfiguration(aSelect);
    FModel->SetLinkColor(TSysVarSettingsVantor::GetInstance().GridLinkColor());
    FModel->SetRows(&FRows);
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    if (settings.ClubId() > 0) FClub = {settings.ClubId(), settings.ClubName()};
    const TSysConnection& session = TSysConnection::GetInstance();
    if (session.EntityType() == &TTrainer::StaticMeta && session.EntityId() > 0) FTrainer = {session.EntityId(), session.Name()};
    SetWorkoutAssigned(3);
}

TViewModelWktPMbrSearch::~TViewModelWktPMbrSearch() { FModel->SetRows(nullptr); }

TViewModelWktPMbrSearch::TPage TViewModelWktPMbrSearch::GetWktPMbrList(const TQuery& q) {
    TPage p;
    p.Client = std::make_shared<TDBClientWktPMbr>();
    p.Rows = std::shared_ptr<TDBList<TWktPMbrView>>(p.Client
                                                        ->GetAllWktPMbr(q.MemberFilter, q.MemberId, q.TrainerId, q.ClubId, q.CompanyId,
                                                                        q.BeginDate, q.EndDate, q.FilterWorkoutDate, q.WorkoutAssigned,
                                                                        q.NumberOfRecords, q.PageIndex, q.TagNames, q.TagOperator, q.TagExclude)
                                                        .release());
    p.Total = p.Client->GetCountAllWktPMbr(q.MemberFilter, q.MemberId, q.TrainerId, q.ClubId, q.CompanyId, q.BeginDate, q.EndDate,
                                           q.FilterWorkoutDate, q.WorkoutAssigned, q.TagNames, q.TagOperator, q.TagExclude);
    return p;
}

TViewModelWktPMbrSearch::TDeleteResult TViewModelWktPMbrSearch::Delete(qint32 aId) {
    TWktPMbr plan;
    plan.SetId(aId);
    TDBClientWktPMbr client;
    auto response = client.Delete(&plan);
    return {response && response->Success(), response ? response->MessageX() : QString()};
}

void TViewModelWktPMbrSearch::SetPage(TPage aPage) {
    FPage = std::move(aPage);
    FRows.clear();
    if (FPage.Rows)
        for (TWktPMbrView* v : *FPage.Rows) FRows << v;
    FWktPMbrTotal = FPage.Total;
    FModel->Reload();
}

void TViewModelWktPMbrSearch::Clear() {
    FRows.clear();
    FWktPMbrTotal = 0;
    FModel->Reload();
    FPage = {};
}

int TViewModelWktPMbrSearch::GetCountSelected() const {
    int n = 0;
    for (const TWktPMbrView* v : FRows)
        if (v->IsSelected()) ++n;
    return n;
}

TWktPMbrView* TViewModelWktPMbrSearch::FirstSelected() const {
    for (TWktPMbrView* v : FRows)
        if (v->IsSelected()) return v;
    return nullptr;
}

void TViewModelWktPMbrSearch::SetAllSelected(bool aSelected) {
    for (TWktPMbrView* v : FRows) v->SetIsSelected(aSelected);
    if (!FRows.isEmpty()) FModel->RowsChanged(0, int(FRows.size()) - 1);
}

void TViewModelWktPMbrSearch::SetWorkoutAssigned(qint64 aId) {
    if (aId >= 0 && aId <= 3) FWorkoutAssigned = {aId, TEnumTranslator::Translate(TWorkoutAssigned(aId))};
    else FWorkoutAssigned = {kAll, QStringLiteral("Todos")};
}

QString TViewModelWktPMbrSearch::TagModeText(bool aExclude) {
    return aExclude ? QStringLiteral("Excluir as etiquetas") : QStringLiteral("Incluir as etiquetas");
}

std::pair<TDateTime, TDateTime> TViewModelWktPMbrSearch::StateWindow(qint64 aState, TDateTime aNow) {
    const TDateTime noEnd = TDateTime::FromQDateTime(aNow.ToQDateTime().addMonths(3600));
    switch (aState) {
    case 1: return {TDateTime(), aNow};
    case 2: return {aNow.AddHours(168), noEnd};
    case 3: return {aNow, aNow.AddHours(168)};
    case 0: return {TDateTime(), TDateTime()};
    default: return {TDateTime(), noEnd};
    }
}

TViewModelWktPMbrSearch::TQuery TViewModelWktPMbrSearch::BuildQuery(TFilterMode aMode, TDateTime aBegin, TDateTime aEnd,
                                                                     const QString& aMemberText, qint32 aPageSize, qint32 aPage,
                                                                     const QString& aTagNames, qint32 aCompanyId, TDateTime aNow) const {
    TQuery q;
    switch (aMode) {
    case TFilterMode::EndDate:
    case TFilterMode::InsertDate:
        q.BeginDate = aBegin;
        q.EndDate = aEnd;
        q.WorkoutAssigned = qint32(kAll);
        q.FilterWorkoutDate = aMode == TFilterMode::InsertDate ? 1 : 0;
        break;
    case TFilterMode::State: {
        q.WorkoutAssigned = qint32(FWorkoutAssigned.Id);
        q.FilterWorkoutDate = 0;
        const auto window = StateWindow(FWorkoutAssigned.Id, aNow);
        q.BeginDate = window.first;
        q.EndDate = window.second;
        break;
    }
    }
    q.TrainerId = qint32(FTrainer.Id);
    q.ClubId = qint32(FClub.Id);
    q.CompanyId = aCompanyId;
    q.NumberOfRecords = aPageSize;
    q.PageIndex = aPage - 1;
    q.TagNames = aTagNames;
    q.TagExclude = FTagExclude;
    q.TagOperator = 1;
    q.MemberFilter = aMemberText;
    q.MemberId = qint32(FMemberId);
    return q;
}

QString TViewModelWktPMbrSearch::TitleText() const {
    return QStringLiteral("%1 Planos de treino - %2").arg(FWktPMbrTotal).arg(FTrainer.Description);
}

QString TViewModelWktPMbrSearch::SelectedText(int aCount) { return QStringLiteral("(%1) Selecionados").arg(aCount); }

QString TViewModelWktPMbrSearch::DeleteRefusal() const {
    if (GetCountSelected() != 1) return QStringLiteral("Para remover deverá selecionar apenas um registo.");
    if (!TSysVarPermissions::HasRolesUIPermission(kDeletePlans)) return QStringLiteral("Utilizador sem permissões para esta operação.");
    return {};
}

bool TViewModelWktPMbrSearch::CanChangeTrainer() { return TSysVarPermissions::HasRolesUIPermission(kTrainerFilter); }

qint64 TViewModelWktPMbrSearch::LinkTarget(const TWktPMbrView& aRow) const {
    return FConfigForSelectMember ? aRow.MemberId() : aRow.Id();
}
