#include "ViewModel.WktPMbr.Search.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.VarSettingsVantor.h"

#include <QDate>

namespace {

enum TWpsField { fIsSelected, fIdLink, fCustomCod, fMemberName, fTitle, fWorkoutDate, fStartValidity, fEndValidity, fWorkoutAssignedTag };

QDate WpsDate(TDateTime aValue) { return aValue.IsZero() ? QDate() : aValue.Date(); }

TMemberRecordListConfig WpsConfig() {
    TMemberRecordListConfig c;
    c.Noun = QStringLiteral("Planos de treino");
    c.StaffPermission = TViewModelWktPMbrSearch::kTrainerFilter;
    c.DeletePermission = TViewModelWktPMbrSearch::kDeletePlans;
    c.StaffClass = &TTrainer::StaticMeta;
    c.StatusText = [](qint64 aId) { return TEnumTranslator::Translate(TWorkoutAssigned(aId)); };
    return c;
}

}  // namespace

// ------------------------------------------------------------------ rows model

TWktPMbrRowsModel::TWktPMbrRowsModel(QObject* aParent)
    : TMemberRecordRows<TWktPMbrView>(ListFields(), [this](const TWktPMbrView& r, int f) { return Cell(r, f); }, aParent) {}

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

QString TWktPMbrRowsModel::IdLink(const TWktPMbrView& aRow, bool aSelect, const QString& aLinkColor) {
    return MemberRecordList::LinkCell(aSelect ? aRow.Id() : aRow.MemberId(), aLinkColor, QStringLiteral("PTC"), aRow.Id());
}

QString TWktPMbrRowsModel::WorkoutAssignedTag(qint64 aWorkoutAssigned) {
    static const QStringList names{QStringLiteral("waWithoutWorkout"), QStringLiteral("waExpiredWorkout"), QStringLiteral("waValidWorkout"),
                                   QStringLiteral("waWillExpireWorkout")};
    if (aWorkoutAssigned < 0 || aWorkoutAssigned > 3) return {};
    return MemberRecordList::StatusCell(aWorkoutAssigned, names, TEnumTranslator::Translate(TWorkoutAssigned(aWorkoutAssigned)));
}

QVariant TWktPMbrRowsModel::Cell(const TWktPMbrView& r, int aField) const {
    switch (aField) {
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

// ------------------------------------------------------------------ view model

namespace {

TWktPMbrRowsModel* WpsModel(bool aSelect) {
    auto* m = new TWktPMbrRowsModel();
    m->SetSelectConfiguration(aSelect);
    m->SetLinkColor(TSysVarSettingsVantor::GetInstance().GridLinkColor());
    return m;
}

}  // namespace

TViewModelWktPMbrSearch::TViewModelWktPMbrSearch(bool aSelect, QObject* aParent)
    : TMemberRecordListOf<TWktPMbrView, TDBClientWktPMbr>(WpsConfig(), WpsModel(aSelect), aParent), FSelect(aSelect) {}

TViewModelWktPMbrSearch::TPage TViewModelWktPMbrSearch::GetWktPMbrList(const TQuery& q) {
    TPage p;
    p.Client = std::make_shared<TDBClientWktPMbr>();
    p.Rows = std::shared_ptr<TDBList<TWktPMbrView>>(p.Client
                                                        ->GetAllWktPMbr(q.MemberFilter, q.MemberId, q.StaffId, q.ClubId, q.CompanyId,
                                                                        q.BeginDate, q.EndDate, q.FilterDate, q.Status, q.NumberOfRecords,
                                                                        q.PageIndex, q.TagNames, q.TagOperator, q.TagExclude)
                                                        .release());
    p.Total = p.Client->GetCountAllWktPMbr(q.MemberFilter, q.MemberId, q.StaffId, q.ClubId, q.CompanyId, q.BeginDate, q.EndDate,
                                           q.FilterDate, q.Status, q.TagNames, q.TagOperator, q.TagExclude);
    return p;
}

TViewModelWktPMbrSearch::TDeleteResult TViewModelWktPMbrSearch::Delete(qint64 aId) {
    TWktPMbr plan;
    plan.SetId(aId);
    TDBClientWktPMbr client;
    auto response = client.Delete(&plan);
    return {response && response->Success(), response ? response->MessageX() : QString()};
}
