#include "ViewModel.NutPMbr.Search.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.VarSettingsVantor.h"

#include <QDate>

namespace {

enum TNpsField { npsIsSelected, npsIdLink, npsCustomCod, npsMemberName, npsTitle, npsPlanDate, npsStart, npsEnd, npsStatusTag };

QDate NpsDate(TDateTime aValue) { return aValue.IsZero() ? QDate() : aValue.Date(); }

TMemberRecordListConfig NpsConfig() {
    TMemberRecordListConfig c;
    c.Noun = QStringLiteral("Planos alimentares");
    c.NounAfterDelete = QStringLiteral("Planos nuticionais");
    c.StaffPermission = TViewModelNutPMbrSearch::kNutritionistFilter;
    c.StaffClass = &TNutrio::StaticMeta;
    c.StatusText = [](qint64 aId) { return TEnumTranslator::Translate(TNutPlanAssigned(aId)); };
    return c;
}

}  // namespace

QList<TGridField> TViewModelNutPMbrSearch::ListFields() {
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    return {
        TGridField(QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false),
        TGridField(QStringLiteral("IdLink"), QStringLiteral("Código"), 90, left, TGridFieldKind::Html),
        TGridField(QStringLiteral("CustomCod"), QStringLiteral("Código"), 78),
        TGridField(QStringLiteral("MemberName"), QStringLiteral("Cliente"), 200),
        TGridField(QStringLiteral("Title"), QStringLiteral("Título"), 200),
        TGridField(QStringLiteral("NutriotionPlanDate"), QStringLiteral("Inserido em"), 140, left, TGridFieldKind::Date),
        TGridField(QStringLiteral("StartValidity"), QStringLiteral("Início"), 140, left, TGridFieldKind::Date),
        TGridField(QStringLiteral("EndValidity"), QStringLiteral("Fim"), 140, left, TGridFieldKind::Date),
        TGridField(QStringLiteral("NutritionAssignedTag"), QStringLiteral("Plano alimentar"), 110, Qt::AlignCenter, TGridFieldKind::Html),
    };
}

QString TViewModelNutPMbrSearch::IdLink(const TNutPMbrView& aRow, const QString& aLinkColor) {
    return MemberRecordList::LinkCell(aRow.Id(), aLinkColor, QStringLiteral("PNC"), aRow.Id());
}

QString TViewModelNutPMbrSearch::NutritionAssignedTag(qint64 aNutritionAssigned) {
    static const QStringList pictures{QStringLiteral("npaWithoutNutPlan"), QStringLiteral("npaExpiredNutPlan"),
                                      QStringLiteral("npaValidNutPlan"), QStringLiteral("npaWillExpireNutPlan")};
    if (aNutritionAssigned < 0 || aNutritionAssigned > 3) return {};
    return MemberRecordList::StatusCell(aNutritionAssigned, pictures, TEnumTranslator::Translate(TNutPlanAssigned(aNutritionAssigned)));
}

TViewModelNutPMbrSearch::TViewModelNutPMbrSearch(QObject* aParent)
    : TMemberRecordListOf<TNutPMbrView, TDBClientNutPMbr>(
          NpsConfig(), ListFields(),
          [color = TSysVarSettingsVantor::GetInstance().GridLinkColor()](const TNutPMbrView& r, int aField) -> QVariant {
              switch (aField) {
              case npsIdLink: return IdLink(r, color);
              case npsCustomCod: return r.CustomCod();
              case npsMemberName: return r.MemberName();
              case npsTitle: return r.Title();
              case npsPlanDate: return NpsDate(r.NutriotionPlanDate());
              case npsStart: return NpsDate(r.StartValidity());
              case npsEnd: return NpsDate(r.EndValidity());
              case npsStatusTag: return NutritionAssignedTag(r.NutritionAssigned());
              default: return {};
              }
          },
          aParent) {}

TViewModelNutPMbrSearch::TPage TViewModelNutPMbrSearch::GetList(const TQuery& q) {
    TPage p;
    p.Client = std::make_shared<TDBClientNutPMbr>();
    p.Rows = std::shared_ptr<TDBList<TNutPMbrView>>(p.Client
                                                        ->GetAllNutPMbr(q.MemberFilter, q.MemberId, q.StaffId, q.ClubId, q.CompanyId,
                                                                        q.BeginDate, q.EndDate, q.FilterDate, q.Status, q.NumberOfRecords,
                                                                        q.PageIndex, q.TagNames, q.TagOperator, q.TagExclude)
                                                        .release());
    p.Total = p.Client->GetCountAllNutPMbr(q.MemberFilter, q.MemberId, q.StaffId, q.ClubId, q.CompanyId, q.BeginDate, q.EndDate,
                                           q.FilterDate, q.Status, q.TagNames, q.TagOperator, q.TagExclude);
    return p;
}

TViewModelNutPMbrSearch::TDeleteResult TViewModelNutPMbrSearch::Delete(qint64 aId) {
    TNutPMbr plan;
    plan.SetId(aId);
    TDBClientNutPMbr client;
    auto response = client.Delete(&plan);
    return {response && response->Success(), response ? response->MessageX() : QString()};
}
