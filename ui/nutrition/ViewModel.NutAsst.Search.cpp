/*
 * Supplies the nutrition assessment list with its columns, cell contents and server calls, leaving
 * the list behaviour to TMemberRecordListOf. The constructor hands the base the settings from
 * NasConfig, the columns from ListFields and a function that turns a row and a column number into
 * a cell. GetList and Delete pass the matching client calls and record type to the base, so no
 * request is built here.
 */
#include "ViewModel.NutAsst.Search.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.VarSettingsVantor.h"

namespace {

// These numbers continue after the leading columns and must follow the order in which ListFields
// appends its own: nasOrder is the first one added, nasStatusTag the last. A column inserted in
// one place only would shift each later cell under the wrong heading.
enum TNasField { nasOrder = MemberRecordList::lfFirstOwn, nasDate, nasNextDate, nasStatusTag };

QString NasStatusText(qint64 aId) { return TEnumTranslator::Translate(TNutAsstAssigned(aId)); }

TMemberRecordListConfig NasConfig() {
    TMemberRecordListConfig c;
    c.Noun = QStringLiteral("Avaliações nutricionais");
    c.StaffPermission = TViewModelNutAsstSearch::kNutritionistFilter;
    c.StaffClass = &TNutrio::StaticMeta;
    c.StatusText = NasStatusText;
    return c;
}

}  // namespace

QList<TGridField> TViewModelNutAsstSearch::ListFields() {
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    return MemberRecordList::LeadingFields(QStringLiteral("Código"), 90)
           << TGridField(QStringLiteral("NutAsstOrderDesc"), QStringLiteral("#"), 50, Qt::AlignCenter)
           << TGridField(QStringLiteral("NutAsstDate"), QStringLiteral("Inserida em"), 140, left, TGridFieldKind::Date)
           << TGridField(QStringLiteral("NextNutAsstDate"), QStringLiteral("Próxima avaliação"), 140, left, TGridFieldKind::Date)
           << TGridField(QStringLiteral("AssessmentAssignedTag"), QStringLiteral("Avalição nutricional"), 140, Qt::AlignCenter,
                         TGridFieldKind::Html);
}

// The position is the state's number: state 0 takes naaWithoutNutAsst, state 2 naaValidNutAsst.
// Reordering the list changes which picture a state shows.
QStringList TViewModelNutAsstSearch::StatusPictures() {
    return {QStringLiteral("naaWithoutNutAsst"), QStringLiteral("naaExpiredNutAsst"), QStringLiteral("naaValidNutAsst"),
            QStringLiteral("naaWillExpireNutAsst")};
}

QString TViewModelNutAsstSearch::IdLink(const TNutAsstView& aRow, const QString& aLinkColor) {
    return MemberRecordList::LinkCell(aRow.Id(), aLinkColor, QStringLiteral("ANC"), aRow.Id());
}

QString TViewModelNutAsstSearch::AssessmentAssignedTag(qint64 aAssessmentAssigned) {
    static const QStringList pictures = StatusPictures();
    return MemberRecordList::StatusCell(aAssessmentAssigned, pictures, NasStatusText);
}

TViewModelNutAsstSearch::TViewModelNutAsstSearch(QObject* aParent)
    : TMemberRecordListOf<TNutAsstView, TDBClientNutAsst>(
          NasConfig(), ListFields(),
          [color = TSysVarSettingsVantor::GetInstance().GridLinkColor()](const TNutAsstView& r, int aField) -> QVariant {
              // The link colour was read once, when the view model was made, and captured by
              // value, so a later change of the setting does not reach this list. A column without
              // a case gives an empty value.
              switch (aField) {
              case MemberRecordList::lfIdLink: return IdLink(r, color);
              case nasOrder: return MemberRecordList::OrderText(r.NutAsstOrder());
              case nasDate: return MemberRecordList::DateCell(r.NutAsstDate());
              case nasNextDate: return MemberRecordList::DateCell(r.NextNutAsstDate());
              case nasStatusTag: return AssessmentAssignedTag(r.AssessmentAssigned());
              default: return {};
              }
          },
          aParent) {}

TViewModelNutAsstSearch::TPage TViewModelNutAsstSearch::GetList(const TQuery& aQuery) {
    return FetchPage(aQuery, &TDBClientNutAsst::GetAllNutAsst, &TDBClientNutAsst::GetCountAllNutAsst);
}

TViewModelNutAsstSearch::TDeleteResult TViewModelNutAsstSearch::Delete(qint64 aId) { return DeleteRecord<TNutAsst>(aId); }
