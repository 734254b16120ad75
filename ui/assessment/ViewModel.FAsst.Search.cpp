#include "ViewModel.FAsst.Search.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.VarSettingsVantor.h"

#include <QDate>

namespace {

enum TFasField { fasIsSelected, fasIdLink, fasCustomCod, fasMemberName, fasOrder, fasFitAsstDate, fasNextFitAsstDate, fasStatusTag };

QDate FasDate(TDateTime aValue) { return aValue.IsZero() ? QDate() : aValue.Date(); }

TMemberRecordListConfig FasConfig() {
    TMemberRecordListConfig c;
    c.Noun = QStringLiteral("Avaliações físicas");
    c.StaffPermission = TViewModelFAsstSearch::kTrainerFilter;
    c.DeletePermission = TViewModelFAsstSearch::kEditAssessments;
    c.StaffClass = &TTrainer::StaticMeta;
    c.StatusText = [](qint64 aId) { return TEnumTranslator::Translate(TAssessmentAssigned(aId)); };
    return c;
}

}  // namespace

QList<TGridField> TViewModelFAsstSearch::ListFields() {
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    return {
        TGridField(QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false),
        TGridField(QStringLiteral("IdLink"), QStringLiteral("ID"), 90, left, TGridFieldKind::Html),
        TGridField(QStringLiteral("CustomCod"), QStringLiteral("Código"), 78),
        TGridField(QStringLiteral("MemberName"), QStringLiteral("Cliente"), 200),
        TGridField(QStringLiteral("FAsstOrderDesc"), QStringLiteral("#"), 50, Qt::AlignCenter),
        TGridField(QStringLiteral("FitAsstDate"), QStringLiteral("Inserida em"), 140, left, TGridFieldKind::Date),
        TGridField(QStringLiteral("NextFitAsstDate"), QStringLiteral("Próxima avaliação"), 140, left, TGridFieldKind::Date),
        TGridField(QStringLiteral("AssessmentAssignedTag"), QStringLiteral("Avaliação física"), 130, Qt::AlignCenter, TGridFieldKind::Html),
    };
}

QString TViewModelFAsstSearch::IdLink(const TFAsstView& aRow, const QString& aLinkColor) {
    return MemberRecordList::LinkCell(aRow.MemberId(), aLinkColor, QStringLiteral("AFC"), aRow.Id());
}

QString TViewModelFAsstSearch::AssessmentAssignedTag(qint64 aAssessmentAssigned) {
    static const QStringList pictures{QStringLiteral("aaWithoutAssessment"), QStringLiteral("aaExpiredAssessment"),
                                      QStringLiteral("aaValidAssessment"), QStringLiteral("aaWillExpireAssessment")};
    if (aAssessmentAssigned < 0 || aAssessmentAssigned > 3) return {};
    return MemberRecordList::StatusCell(aAssessmentAssigned, pictures, TEnumTranslator::Translate(TAssessmentAssigned(aAssessmentAssigned)));
}

TViewModelFAsstSearch::TViewModelFAsstSearch(QObject* aParent)
    : TMemberRecordListOf<TFAsstView, TDBClientFAsst>(
          FasConfig(), ListFields(),
          [color = TSysVarSettingsVantor::GetInstance().GridLinkColor()](const TFAsstView& r, int aField) -> QVariant {
              switch (aField) {
              case fasIdLink: return IdLink(r, color);
              case fasCustomCod: return r.CustomCod();
              case fasMemberName: return r.MemberName();
              case fasOrder: return MemberRecordList::OrderText(r.FAsstOrder());
              case fasFitAsstDate: return FasDate(r.FitAsstDate());
              case fasNextFitAsstDate: return FasDate(r.NextFitAsstDate());
              case fasStatusTag: return AssessmentAssignedTag(r.AssessmentAssigned());
              default: return {};
              }
          },
          aParent) {}

TViewModelFAsstSearch::TPage TViewModelFAsstSearch::GetList(const TQuery& q) {
    TPage p;
    p.Client = std::make_shared<TDBClientFAsst>();
    p.Rows = std::shared_ptr<TDBList<TFAsstView>>(p.Client
                                                      ->GetAllFAsst(q.MemberFilter, q.MemberId, q.StaffId, q.ClubId, q.CompanyId, q.BeginDate,
                                                                    q.EndDate, q.FilterDate, q.Status, q.NumberOfRecords, q.PageIndex,
                                                                    q.TagNames, q.TagOperator, q.TagExclude)
                                                      .release());
    p.Total = p.Client->GetCountAllFAsst(q.MemberFilter, q.MemberId, q.StaffId, q.ClubId, q.CompanyId, q.BeginDate, q.EndDate,
                                         q.FilterDate, q.Status, q.TagNames, q.TagOperator, q.TagExclude);
    return p;
}

TViewModelFAsstSearch::TDeleteResult TViewModelFAsstSearch::Delete(qint64 aId) {
    TFAsst assessment;
    assessment.SetId(aId);
    TDBClientFAsst client;
    auto response = client.Delete(&assessment);
    return {response && response->Success(), response ? response->MessageX() : QString()};
}
