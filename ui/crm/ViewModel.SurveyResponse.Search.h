#pragma once
// A member's answers to the satisfaction survey (net promoter score): for
// each answer the date, the comment, the band (detractor, passive or
// promoter) and the score, newest first; and the number of answers.

#include "EnumHelper.h"
#include "Nullable.h"
#include "ViewModel.Base.h"

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TDBClientSurResp;
class TSurResp;
template <typename T>
class TDBList;

// A column of a list: its caption, its width in pixels (0 stretches) and
// whether it is centred.
struct TListField {
    QString Label;
    int Width = 0;
    bool Centred = false;
};

class TSurveyResponseModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn { colSubmitted, colFeedBack, colNPSDesc, colNPSValueDesc, colCount };
    explicit TSurveyResponseModel(QObject* aParent = nullptr);
    void SetRows(std::vector<const TSurResp*> aRows);
    const TSurResp* Row(int aRow) const;
    static const TListField& Field(int aColumn);

    int rowCount(const QModelIndex& aParent = QModelIndex()) const override;
    int columnCount(const QModelIndex& aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& aIndex, int aRole = Qt::DisplayRole) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole = Qt::DisplayRole) const override;

private:
    std::vector<const TSurResp*> FRows;
};

// One row: "Nr. Registos" and the count.
class TSurveySummaryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TSurveySummaryModel(QObject* aParent = nullptr);
    void SetCount(int aCount);
    int Count() const { return FCount; }

    int rowCount(const QModelIndex& aParent = QModelIndex()) const override;
    int columnCount(const QModelIndex& aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& aIndex, int aRole = Qt::DisplayRole) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole = Qt::DisplayRole) const override;

private:
    int FCount = 0;
};

class TViewModelSurveyResponseSearch : public TViewModelBase {
    Q_OBJECT
public:
    using TFailed = std::function<void(const QString&)>;

    explicit TViewModelSurveyResponseSearch(QObject* aParent = nullptr);
    ~TViewModelSurveyResponseSearch() override;

    TSurveyResponseModel* Data() const { return FData; }
    TSurveySummaryModel* Summary() const { return FSummary; }

    // Loads the member's answers; a newer load replaces an older one. On a
    // failure the list is left empty (count 0) and aFailed gets the text.
    void GetAllNPSSurveyResponses(qint64 aEntityId, std::function<void()> aDone, TFailed aFailed);

    // The band of a score (no score counts as 0).
    static TNPSLevel LevelOf(const TNullable<qint32>& aScore);
    // The band cell: its picture and plural name.
    static QString NPSDesc(TNPSLevel aLevel);
    // The score cell: the score in bold in the band's colour.
    static QString NPSValueDesc(const TNullable<qint32>& aScore);
    // Picture name and colour of a band.
    static QString PictureOf(TNPSLevel aLevel);
    static QString ColorOf(TNPSLevel aLevel);
    // Newest first (no date counts as date 0); one date: the higher score first.
    static void SortAnswers(std::vector<const TSurResp*>& aAnswers);

private:
    void Show(std::vector<const TSurResp*> aRows);
    TSurveyResponseModel* FData;
    TSurveySummaryModel* FSummary;
    std::unique_ptr<TDBClientSurResp> FDBClientSurResp;
    std::unique_ptr<TDBList<TSurResp>> FSurRespList;
};
