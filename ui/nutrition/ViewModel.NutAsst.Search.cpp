#include "ViewModel.NutAsst.Search.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.VarSettingsVantor.h"

#include <QDate>

namespace {

enum TNasField { nasIsSelected, nasIdLink, nasCustomCod, nasMemberName, nasOrder, nasDate, nasNextDate, nasStatusTag };

QDate NasDate(TDateTime aValue) { return aValue.IsZero() ? QDate() : aValue.Date(); }

TMemberRecordListConfig NasConfig() {
    TMemberRecordListConfig c;
    c.Noun = QStringLiteral("Avaliações nutricionais");
    c.StaffPermission = TViewModelNutAsstSearch::kNutritionistFilter;
    c.StaffClass = &TNutrio::StaticMeta;
    c.StatusText = [](qint64 aId) { return TEnumTranslator::Translate(TNutAsstAssigned(aId)); };
    return c;
}

}  // namespace

QList<TGridField> TViewModelNutAsstSearch::ListFields() {
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    return {
        TGridField(QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false),
        TGridField(QStringLiteral("IdLink"), QStringLiteral("Código"), 90, left, TGridFieldKind::Html),
        TGridField(QStringLiteral("CustomCod"), QStringLiteral("Código"), 78),
        TGridField(QStringLiteral("MemberName"), QStringLiteral("Cliente"), 200),
        TGridField(QStringLiteral("NutAsstOrderDesc"), QStringLiteral("#"), 50, Qt::AlignCenter),
        TGridField(QStringLiteral("NutAsstDate"), QStringLiteral("Inserida em"), 140, left, TGridFieldKind::Date),
        TGridField(QStringLiteral("NextNutAsstDate"), QStringLiteral("Próxima avaliação"), 140, left, TGridFieldKind::Date),
        TGridField(QStringLiteral("AssessmentAssignedTag"), QStringLiteral("Avalição nutricional"), 140, Qt::AlignCenter,
                   TGridFieldKind::Html),
    };
}

QString TViewModelNutAsstSearch::IdLink(const TNutAsstView& aRow, const QString& aLinkColor) {
    return MemberRecordList::LinkCell(aRow.Id(), aLinkColor, QStringLiteral("ANC"), aRow.Id());
}

QString TViewModelNutAsstSearch::AssessmentAssignedTag(qint64 aAssessmentAssigned) {
    static const QStringList pictures{QStringLiteral("naaWithoutNutAsst"), QStringLiteral("naaExpiredNutAsst"),
                                      QStringLiteral("naaValidNutAsst"), QStringLiteral("naaWillExpireNutAsst")};
    if (aAssessmentAssigned < 0 || aAssessmentAssigned > 3) return {};
    return MemberRecordList::StatusCell(aAssessmentAssigned, pictures, TEnumTranslator::Translate(TNutAsstAssigned(aAssessmentAssigned)));
}

TViewModelNutAsstSearch::TViewModelNutAsstSearch(QObject* aParent)
    : TMemberRecordListOf<TNutAsstView, TDBClientNutAsst>(
          NasConfig(), ListFields(),
          [color = TSysVarSettingsVantor::GetInstance().GridLinkColor()](const TNutAsstView& r, int aField) -> QVariant {
              switch (aField) {
              case nasIdLink: return IdLink(r, color);
              case nasCustomCod: return r.CustomCod();
              case nasMemberName: return r.MemberName();
              case nasOrder: return MemberRecordList::OrderText(r.NutAsstOrder());
              case nasDate: return NasDate(r.NutAsstDate());
              case nasNextDate: return NasDate(r.NextNutAsstDate());
              case nasStatusTag: return AssessmentAssignedTag(r.AssessmentAssigned());
              default: return {};
              }
          },
          aParent) {}

TViewModelNutAsstSearch::TPage TViewModelNutAsstSearch::GetList(const TQuery& q) {
    TPage p;
    p.Client = std::make_shared<TDBClientNutAsst>();
    p.Rows = std::shared_ptr<TDBList<TNutAsstView>>(p.Client
                                                        ->GetAllNutAsst(q.MemberFilter, q.MemberId, q.StaffId, q.ClubId, q.CompanyId,
                                                                        q.BeginDate, q.EndDate, q.FilterDate, q.Status, q.NumberOfRecords,
                                                                        q.PageIndex, q.TagNames, q.TagOperator, q.TagExclude)
                                                        .release());
    p.Total = p.Client->GetCountAllNutAsst(q.MemberFilter, q.MemberId, q.StaffId, q.ClubId, q.CompanyId, q.BeginDate, q.EndDate,
                                           q.FilterDate, q.Status, q.TagNames, q.TagOperator, q.TagExclude);
    return p;
}

TViewModelNutAsstSearch::TDeleteResult TViewModelNutAsstSearch::Delete(qint64 aId) {
    TNutAsst assessment;
    assessment.SetId(aId);
    TDBClientNutAsst client;
    auto response = client.Delete(&assessment);
    return {response && response->Success(), response ? response->MessageX() : QString()};
}
