/*
 * Fetches a member's survey answers in a background job, sorts them there, then hands them to a
 * table model, with their number going to a second, one-cell model. The rows are bare pointers
 * into a list that the view model owns together with the client that fetched it, so the rows must
 * be replaced before either is released. Band, picture and colour are not stored: they are worked
 * out from the score when a cell is asked for.
 */
#include "ViewModel.SurveyResponse.Search.h"

#include "DB.Client.SurResp.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"

#include <algorithm>

// ---------------------------------------------------------------- rows

TSurveyResponseModel::TSurveyResponseModel(QObject* aParent) : QAbstractTableModel(aParent) {}

// The entries must stand in the order of TColumn, since the column number indexes them directly.
const TListField& TSurveyResponseModel::Field(int aColumn) {
    // The band cell holds a picture and a word: wider than a plain code.
    static const TListField fields[colCount] = {
        {QStringLiteral("Data Resp."), 100, false},
        {QStringLiteral("Comentário"), 0, false},
        {QStringLiteral("NPS"), 150, true},
        {QStringLiteral("Classificação"), 120, true},
    };
    // A column outside the table is clamped, so the reference is always valid: -1 gives the date
    // column, 4 gives the score column.
    return fields[qBound(0, aColumn, colCount - 1)];
}

// The pointers are borrowed: the answers must stay alive until the next call replaces them. The
// reset makes attached views discard indexes to the old rows.
void TSurveyResponseModel::SetRows(std::vector<const TSurResp*> aRows) {
    beginResetModel();
    FRows = std::move(aRows);
    endResetModel();
}

const TSurResp* TSurveyResponseModel::Row(int aRow) const {
    return aRow >= 0 && aRow < int(FRows.size()) ? FRows[std::size_t(aRow)] : nullptr;
}

// The table is flat, so a valid parent, being a cell, has no children.
int TSurveyResponseModel::rowCount(const QModelIndex& aParent) const { return aParent.isValid() ? 0 : int(FRows.size()); }

int TSurveyResponseModel::columnCount(const QModelIndex& aParent) const { return aParent.isValid() ? 0 : colCount; }

QVariant TSurveyResponseModel::data(const QModelIndex& aIndex, int aRole) const {
    const TSurResp* r = aIndex.isValid() ? Row(aIndex.row()) : nullptr;
    if (!r) return {};
    if (aRole == Qt::TextAlignmentRole)
        return QVariant::fromValue(Field(aIndex.column()).Centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    if (aRole != Qt::DisplayRole) return {};
    switch (aIndex.column()) {
    case colSubmitted: {
        // An answer without a date shows an empty cell instead of a formatted zero date.
        const TDateTime submitted = r->Submitted().ValueOrDefault();
        return submitted.IsZero() ? QString() : submitted.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy"));
    }
    case colFeedBack: return r->Feedback().ValueOrDefault();
    case colNPSDesc: return TViewModelSurveyResponseSearch::NPSDesc(TViewModelSurveyResponseSearch::LevelOf(r->Score()));
    case colNPSValueDesc: return TViewModelSurveyResponseSearch::NPSValueDesc(r->Score());
    default: return {};
    }
}

QVariant TSurveyResponseModel::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const {
    if (aOrientation != Qt::Horizontal || aRole != Qt::DisplayRole || aSection < 0 || aSection >= colCount) return {};
    return Field(aSection).Label;
}

// ---------------------------------------------------------------- summary

TSurveySummaryModel::TSurveySummaryModel(QObject* aParent) : QAbstractTableModel(aParent) {}

// The single row always exists, so only its value is announced and no reset is needed.
void TSurveySummaryModel::SetCount(int aCount) {
    FCount = aCount;
    emit dataChanged(index(0, 0), index(0, 0));
}

int TSurveySummaryModel::rowCount(const QModelIndex& aParent) const { return aParent.isValid() ? 0 : 1; }

int TSurveySummaryModel::columnCount(const QModelIndex& aParent) const { return aParent.isValid() ? 0 : 1; }

QVariant TSurveySummaryModel::data(const QModelIndex& aIndex, int aRole) const {
    if (!aIndex.isValid() || aIndex.row() != 0 || aIndex.column() != 0) return {};
    if (aRole == Qt::DisplayRole) return FCount;
    return {};
}

QVariant TSurveySummaryModel::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const {
    if (aOrientation == Qt::Horizontal && aRole == Qt::DisplayRole && aSection == 0) return QStringLiteral("Nr. Registos");
    return {};
}

// ---------------------------------------------------------------- view model

TViewModelSurveyResponseSearch::TViewModelSurveyResponseSearch(QObject* aParent)
    : TViewModelBase(aParent), FData(new TSurveyResponseModel(this)), FSummary(new TSurveySummaryModel(this)) {}

// The model is a Qt child, deleted in the QObject base destructor, after the members holding the
// list and client are gone. Without this step it would hold dangling pointers in between.
TViewModelSurveyResponseSearch::~TViewModelSurveyResponseSearch() {
    // The rows point into the list: they go first.
    FData->SetRows({});
}

TNPSLevel TViewModelSurveyResponseSearch::LevelOf(const TNullable<qint32>& aScore) {
    // For example 9 is a promoter, 8 a passive and 6 a detractor; negative scores also fall in the
    // lowest band.
    const qint32 score = aScore.ValueOrDefault();
    if (score >= 9) return TNPSLevel::npsPromoters;
    if (score >= 7) return TNPSLevel::npsPassives;
    return TNPSLevel::npsDetractors;
}

QString TViewModelSurveyResponseSearch::PictureOf(TNPSLevel aLevel) {
    switch (aLevel) {
    case TNPSLevel::npsPromoters: return QStringLiteral("npsPromoters");
    case TNPSLevel::npsPassives: return QStringLiteral("npsPassives");
    default: return QStringLiteral("npsDetractors");
    }
}

QString TViewModelSurveyResponseSearch::ColorOf(TNPSLevel aLevel) {
    switch (aLevel) {
    case TNPSLevel::npsPromoters: return QStringLiteral("#00BDAD");
    case TNPSLevel::npsPassives: return QStringLiteral("#FFC300");
    default: return QStringLiteral("#DA0034");
    }
}

QString TViewModelSurveyResponseSearch::NPSDesc(TNPSLevel aLevel) {
    // Both values go in with one arg call, so a percent sign in the translated name is not taken
    // as a placeholder.
    return QStringLiteral("<IMG height=\"24\" width=\"24\" src=\"%1\"><z>%2</z>")
        .arg(PictureOf(aLevel), TEnumTranslator::Translate(aLevel, true));
}

QString TViewModelSurveyResponseSearch::NPSValueDesc(const TNullable<qint32>& aScore) {
    return QStringLiteral("<b><font color=\"%1\">%2  </font></b>").arg(ColorOf(LevelOf(aScore))).arg(aScore.ValueOrDefault());
}

void TViewModelSurveyResponseSearch::SortAnswers(std::vector<const TSurResp*>& aAnswers) {
    // Answers equal in both date and score keep the order in which they were fetched.
    std::stable_sort(aAnswers.begin(), aAnswers.end(), [](const TSurResp* a, const TSurResp* b) {
        const TDateTime da = a->Submitted().ValueOrDefault();
        const TDateTime db = b->Submitted().ValueOrDefault();
        if (da != db) return da > db;
        return a->Score().ValueOrDefault() > b->Score().ValueOrDefault();
    });
}

void TViewModelSurveyResponseSearch::Show(std::vector<const TSurResp*> aRows) {
    // The count is read before the move; afterwards aRows could no longer be relied on for its
    // size.
    FSummary->SetCount(int(aRows.size()));
    FData->SetRows(std::move(aRows));
}

void TViewModelSurveyResponseSearch::GetAllNPSSurveyResponses(qint64 aEntityId, std::function<void()> aDone, TFailed aFailed) {
    // Carries the sorted pointers together with their owners. Moving the unique_ptrs leaves the
    // answers at the same address, so Sorted stays valid. List is declared after Client and is
    // therefore destroyed first.
    struct TAnswers {
        std::unique_ptr<TDBClientSurResp> Client;
        std::unique_ptr<TDBList<TSurResp>> List;
        std::vector<const TSurResp*> Sorted;
    };
    Tasks().Run(
        QStringLiteral("load"),
        [aEntityId] {
            TAnswers a;
            a.Client = std::make_unique<TDBClientSurResp>();
            a.List = a.Client->GetAllNPSSurveyResponses(static_cast<qint32>(aEntityId));
            // No list counts as no answers: the result is empty and still ends in aDone, not
            // aFailed.
            if (a.List)
                for (const TSurResp* r : *a.List) a.Sorted.push_back(r);
            SortAnswers(a.Sorted);
            return a;
        },
        [this, aDone](TAnswers&& aAnswers) {
            // The new rows go in while the old list is still alive; the assignments then free the
            // old list and, after it, the old client. aDone comes last and finds everything in
            // place.
            Show(std::move(aAnswers.Sorted));
            FSurRespList = std::move(aAnswers.List);
            FDBClientSurResp = std::move(aAnswers.Client);
            if (aDone) aDone();
        },
        [this, aFailed](const QString& aText) {
            Show({});
            FSurRespList.reset();
            FDBClientSurResp.reset();
            if (aFailed) aFailed(aText);
        });
}
