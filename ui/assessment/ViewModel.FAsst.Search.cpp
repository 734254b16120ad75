/*
 * Fits physical assessments into the shared list of members' records by giving it columns, cell
 * contents, permissions and server calls. The constructor passes the base a configuration, the
 * columns of ListFields and a function that works out one cell from a row and a field number.
 * GetList and Delete hand their work to the base's FetchPage and DeleteRecord.
 */
#include "ViewModel.FAsst.Search.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.VarSettingsVantor.h"

namespace {

// These numbers follow the order of the columns that ListFields appends after the leading ones,
// and the cell function switches on them. A column added or moved there has to be added or moved
// here.
enum TFasField { fasOrder = MemberRecordList::lfFirstOwn, fasFitAsstDate, fasNextFitAsstDate, fasStatusTag };

QString FasStatusText(qint64 aId) { return TEnumTranslator::Translate(TAssessmentAssigned(aId)); }

TMemberRecordListConfig FasConfig() {
    TMemberRecordListConfig c;
    c.Noun = QStringLiteral("Avaliações físicas");
    c.StaffPermission = TViewModelFAsstSearch::kTrainerFilter;
    c.DeletePermission = TViewModelFAsstSearch::kEditAssessments;
    c.StaffClass = &TTrainer::StaticMeta;
    c.StatusText = FasStatusText;
    return c;
}

}  // namespace

QList<TGridField> TViewModelFAsstSearch::ListFields() {
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    return MemberRecordList::LeadingFields(QStringLiteral("ID"), 90)
           << TGridField(QStringLiteral("FAsstOrderDesc"), QStringLiteral("#"), 50, Qt::AlignCenter)
           << TGridField(QStringLiteral("FitAsstDate"), QStringLiteral("Inserida em"), 140, left, TGridFieldKind::Date)
           << TGridField(QStringLiteral("NextFitAsstDate"), QStringLiteral("Próxima avaliação"), 140, left, TGridFieldKind::Date)
           << TGridField(QStringLiteral("AssessmentAssignedTag"), QStringLiteral("Avaliação física"), 130, Qt::AlignCenter,
                         TGridFieldKind::Html);
}

// The position is the state number, so state 1 shows aaExpiredAssessment; reordering the names
// would swap the pictures.
QStringList TViewModelFAsstSearch::StatusPictures() {
    return {QStringLiteral("aaWithoutAssessment"), QStringLiteral("aaExpiredAssessment"), QStringLiteral("aaValidAssessment"),
            QStringLiteral("aaWillExpireAssessment")};
}

QString TViewModelFAsstSearch::IdLink(const TFAsstView& aRow, const QString& aLinkColor) {
    return MemberRecordList::LinkCell(aRow.MemberId(), aLinkColor, QStringLiteral("AFC"), aRow.Id());
}

// The picture list is built on the first call and reused for every later cell.
QString TViewModelFAsstSearch::AssessmentAssignedTag(qint64 aAssessmentAssigned) {
    static const QStringList pictures = StatusPictures();
    return MemberRecordList::StatusCell(aAssessmentAssigned, pictures, FasStatusText);
}

TViewModelFAsstSearch::TViewModelFAsstSearch(QObject* aParent)
    : TMemberRecordListOf<TFAsstView, TDBClientFAsst>(
          FasConfig(), ListFields(),
          [color = TSysVarSettingsVantor::GetInstance().GridLinkColor()](const TFAsstView& r, int aField) -> QVariant {
              // The link colour was captured when the list was constructed, so these cells keep it
              // for the list's lifetime. An unlisted field number gives an empty cell.
              switch (aField) {
              case MemberRecordList::lfIdLink: return IdLink(r, color);
              case fasOrder: return MemberRecordList::OrderText(r.FAsstOrder());
              case fasFitAsstDate: return MemberRecordList::DateCell(r.FitAsstDate());
              case fasNextFitAsstDate: return MemberRecordList::DateCell(r.NextFitAsstDate());
              case fasStatusTag: return AssessmentAssignedTag(r.AssessmentAssigned());
              default: return {};
              }
          },
          aParent) {}

TViewModelFAsstSearch::TPage TViewModelFAsstSearch::GetList(const TQuery& aQuery) {
    return FetchPage(aQuery, &TDBClientFAsst::GetAllFAsst, &TDBClientFAsst::GetCountAllFAsst);
}

TViewModelFAsstSearch::TDeleteResult TViewModelFAsstSearch::Delete(qint64 aId) { return DeleteRecord<TFAsst>(aId); }
