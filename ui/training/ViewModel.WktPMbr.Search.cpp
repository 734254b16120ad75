/*
 * Supplies what is particular to members' workout plans to the shared list of member records:
 * columns, cell contents and server calls. The view model's constructor hands its base a
 * configuration and a rows model already set for browse or select. Pages come through FetchPage
 * with the plan client's list and count methods, and cells come through the lambda that leads to
 * Cell.
 */
#include "ViewModel.WktPMbr.Search.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.VarSettingsVantor.h"

namespace {

// Numbering starts at lfFirstOwn so these ids follow the shared list's own. The order is the one
// in which ListFields appends its columns; keep the two and the switch in Cell in step.
enum TWpsField { fTitle = MemberRecordList::lfFirstOwn, fWorkoutDate, fStartValidity, fEndValidity, fWorkoutAssignedTag };

QString WpsStatusText(qint64 aId) { return TEnumTranslator::Translate(TWorkoutAssigned(aId)); }

TMemberRecordListConfig WpsConfig() {
    TMemberRecordListConfig c;
    c.Noun = QStringLiteral("Planos de treino");
    c.StaffPermission = TViewModelWktPMbrSearch::kTrainerFilter;
    c.DeletePermission = TViewModelWktPMbrSearch::kDeletePlans;
    c.StaffClass = &TTrainer::StaticMeta;
    c.StatusText = WpsStatusText;
    return c;
}

}  // namespace

// ------------------------------------------------------------------ rows model

TWktPMbrRowsModel::TWktPMbrRowsModel(QObject* aParent)
    : TMemberRecordRows<TWktPMbrView>(ListFields(), [this](const TWktPMbrView& r, int f) { return Cell(r, f); }, aParent) {}

QList<TGridField> TWktPMbrRowsModel::ListFields() {
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    return MemberRecordList::LeadingFields(QStringLiteral("ID"), 78)
           << TGridField(QStringLiteral("Title"), QStringLiteral("Título"), 200)
           << TGridField(QStringLiteral("WorkoutDate"), QStringLiteral("Inserido em"), 140, left, TGridFieldKind::Date)
           << TGridField(QStringLiteral("StartValidity"), QStringLiteral("Início"), 140, left, TGridFieldKind::Date)
           << TGridField(QStringLiteral("EndValidity"), QStringLiteral("Fim"), 140, left, TGridFieldKind::Date)
           << TGridField(QStringLiteral("WorkoutAssignedTag"), QStringLiteral("Plano de treino"), 102, Qt::AlignCenter,
                         TGridFieldKind::Html);
}

// The order is the state's number: state 0 is waWithoutWorkout, state 2 is waValidWorkout.
QStringList TWktPMbrRowsModel::StatusPictures() {
    return {QStringLiteral("waWithoutWorkout"), QStringLiteral("waExpiredWorkout"), QStringLiteral("waValidWorkout"),
            QStringLiteral("waWillExpireWorkout")};
}

// Selecting hides the IsSelected column and also switches the id that IdLink puts in the link.
void TWktPMbrRowsModel::SetSelectConfiguration(bool aSelect) {
    FSelect = aSelect;
    SetFieldVisible(QStringLiteral("IsSelected"), !aSelect);
}

// Plan 340 of member 12 links to 12 when browsing and to 340 when selecting; the "PTC" cell gets
// 340 both times. LinkTarget in the view model makes the same choice, so change both together.
QString TWktPMbrRowsModel::IdLink(const TWktPMbrView& aRow, bool aSelect, const QString& aLinkColor) {
    return MemberRecordList::LinkCell(aSelect ? aRow.Id() : aRow.MemberId(), aLinkColor, QStringLiteral("PTC"), aRow.Id());
}

QString TWktPMbrRowsModel::WorkoutAssignedTag(qint64 aWorkoutAssigned) {
    static const QStringList pictures = StatusPictures();
    return MemberRecordList::StatusCell(aWorkoutAssigned, pictures, WpsStatusText);
}

// FSelect and FLinkColor are read at each call, so a later change shows in cells asked for
// afterwards. Fields not handled here give an invalid QVariant.
QVariant TWktPMbrRowsModel::Cell(const TWktPMbrView& r, int aField) const {
    switch (aField) {
    case MemberRecordList::lfIdLink: return IdLink(r, FSelect, FLinkColor);
    case fTitle: return r.Title();
    case fWorkoutDate: return MemberRecordList::DateCell(r.WorkoutDate());
    case fStartValidity: return MemberRecordList::DateCell(r.StartValidity());
    case fEndValidity: return MemberRecordList::DateCell(r.EndValidity());
    case fWorkoutAssignedTag: return WorkoutAssignedTag(r.WorkoutAssigned());
    default: return {};
    }
}

// ------------------------------------------------------------------ view model

namespace {

// Takes the flag as a parameter because it runs for the base's arguments, before the view model's
// own FSelect is initialised.
TWktPMbrRowsModel* WpsModel(bool aSelect) {
    auto* m = new TWktPMbrRowsModel();
    m->SetSelectConfiguration(aSelect);
    m->SetLinkColor(TSysVarSettingsVantor::GetInstance().GridLinkColor());
    return m;
}

}  // namespace

TViewModelWktPMbrSearch::TViewModelWktPMbrSearch(bool aSelect, QObject* aParent)
    : TMemberRecordListOf<TWktPMbrView, TDBClientWktPMbr>(WpsConfig(), WpsModel(aSelect), aParent), FSelect(aSelect) {}

TViewModelWktPMbrSearch::TPage TViewModelWktPMbrSearch::GetWktPMbrList(const TQuery& aQuery) {
    return FetchPage(aQuery, &TDBClientWktPMbr::GetAllWktPMbr, &TDBClientWktPMbr::GetCountAllWktPMbr);
}

// The rows are TWktPMbrView, but the record deleted is the TWktPMbr with that id.
TViewModelWktPMbrSearch::TDeleteResult TViewModelWktPMbrSearch::Delete(qint64 aId) { return DeleteRecord<TWktPMbr>(aId); }
