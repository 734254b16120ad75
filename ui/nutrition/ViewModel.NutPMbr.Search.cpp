/*
 * Gives the shared member-record list what is particular to meal plans: its wording, staff filter,
 * columns, cell values and server calls. The constructor hands the configuration, the columns and
 * one cell function to the base class, which then asks that function for a row's value by field
 * number. The state's text comes from a single function, used by both the configuration and the
 * picture cell.
 */
#include "ViewModel.NutPMbr.Search.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.VarSettingsVantor.h"

namespace {

// Numbered on from the shared fields, in the same order as the columns ListFields appends. A new
// column needs its value here, its entry there and a case in the constructor's switch.
enum TNpsField { npsTitle = MemberRecordList::lfFirstOwn, npsPlanDate, npsStart, npsEnd, npsStatusTag };

QString NpsStatusText(qint64 aId) { return TEnumTranslator::Translate(TNutPlanAssigned(aId)); }

TMemberRecordListConfig NpsConfig() {
    TMemberRecordListConfig c;
    c.Noun = QStringLiteral("Planos alimentares");
    c.NounAfterDelete = QStringLiteral("Planos nuticionais");
    c.StaffPermission = TViewModelNutPMbrSearch::kNutritionistFilter;
    c.StaffClass = &TNutrio::StaticMeta;
    c.StatusText = NpsStatusText;
    return c;
}

}  // namespace

QList<TGridField> TViewModelNutPMbrSearch::ListFields() {
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    return MemberRecordList::LeadingFields(QStringLiteral("Código"), 90)
           << TGridField(QStringLiteral("Title"), QStringLiteral("Título"), 200)
           << TGridField(QStringLiteral("NutriotionPlanDate"), QStringLiteral("Inserido em"), 140, left, TGridFieldKind::Date)
           << TGridField(QStringLiteral("StartValidity"), QStringLiteral("Início"), 140, left, TGridFieldKind::Date)
           << TGridField(QStringLiteral("EndValidity"), QStringLiteral("Fim"), 140, left, TGridFieldKind::Date)
           << TGridField(QStringLiteral("NutritionAssignedTag"), QStringLiteral("Plano alimentar"), 110, Qt::AlignCenter,
                         TGridFieldKind::Html);
}

QStringList TViewModelNutPMbrSearch::StatusPictures() {
    // The position is the state's number, so state 2 shows npaValidNutPlan; reordering the names
    // changes the picture of existing states.
    return {QStringLiteral("npaWithoutNutPlan"), QStringLiteral("npaExpiredNutPlan"), QStringLiteral("npaValidNutPlan"),
            QStringLiteral("npaWillExpireNutPlan")};
}

QString TViewModelNutPMbrSearch::IdLink(const TNutPMbrView& aRow, const QString& aLinkColor) {
    return MemberRecordList::LinkCell(aRow.Id(), aLinkColor, QStringLiteral("PNC"), aRow.Id());
}

QString TViewModelNutPMbrSearch::NutritionAssignedTag(qint64 aNutritionAssigned) {
    // Built on the first call and kept, so drawing a cell does not rebuild the list.
    static const QStringList pictures = StatusPictures();
    return MemberRecordList::StatusCell(aNutritionAssigned, pictures, NpsStatusText);
}

// The link colour is read once and captured by value: a colour changed later shows only in a view
// model created afterwards.
TViewModelNutPMbrSearch::TViewModelNutPMbrSearch(QObject* aParent)
    : TMemberRecordListOf<TNutPMbrView, TDBClientNutPMbr>(
          NpsConfig(), ListFields(),
          [color = TSysVarSettingsVantor::GetInstance().GridLinkColor()](const TNutPMbrView& r, int aField) -> QVariant {
              switch (aField) {
              case MemberRecordList::lfIdLink: return IdLink(r, color);
              case npsTitle: return r.Title();
              case npsPlanDate: return MemberRecordList::DateCell(r.NutriotionPlanDate());
              case npsStart: return MemberRecordList::DateCell(r.StartValidity());
              case npsEnd: return MemberRecordList::DateCell(r.EndValidity());
              case npsStatusTag: return NutritionAssignedTag(r.NutritionAssigned());
              default: return {};
              }
          },
          aParent) {}

TViewModelNutPMbrSearch::TPage TViewModelNutPMbrSearch::GetList(const TQuery& aQuery) {
    return FetchPage(aQuery, &TDBClientNutPMbr::GetAllNutPMbr, &TDBClientNutPMbr::GetCountAllNutPMbr);
}

// The rows are TNutPMbrView, but the deletion names the stored record's type, TNutPMbr; the row's
// id serves for both.
TViewModelNutPMbrSearch::TDeleteResult TViewModelNutPMbrSearch::Delete(qint64 aId) { return DeleteRecord<TNutPMbr>(aId); }
