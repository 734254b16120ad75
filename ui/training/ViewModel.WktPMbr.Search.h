#pragma once
// The member workout-plan list's rules: the filters (club, trainer, plan
// state, tag mode, member), the query a load sends (with the date window of
// each plan state), one page of plan rows with its total, the calculated
// cells (the "PTC" link and the state's picture), the ticks and the
// refusals of the delete. Two configurations: browse (a row's link carries
// the member) and select (it carries the plan).

#include "Grid.Model.h"
#include "ViewModel.Base.h"

#include "DB.Schema.Views.h"
#include "Sys.DateTime.h"

#include <QList>
#include <QString>

#include <memory>

class TDBClientWktPMbr;

// A picker's value: its id and its text.
struct TWktPMbrPick {
    qint64 Id = -9999999;
    QString Description = QStringLiteral("Todos");
};

class TWktPMbrRowsModel : public TGridModel {
    Q_OBJECT
public:
    explicit TWktPMbrRowsModel(QObject* aParent = nullptr);
    void SetRows(const QList<TWktPMbrView*>* aRows) { FRows = aRows; }
    void SetSelectConfiguration(bool aSelect);
    void SetLinkColor(const QString& aColor) { FLinkColor = aColor; }
    int RowCount() const override;
    QVariant Value(int aRow, int aField) const override;
    bool SetChecked(int aRow, int aField, bool aChecked) override;

    static QList<TGridField> ListFields();
    // The cells that are worked out.
    static QString IdLink(const TWktPMbrView& aRow, bool aSelect, const QString& aLinkColor);
    static QString WorkoutAssignedTag(qint64 aWorkoutAssigned);

private:
    const QList<TWktPMbrView*>* FRows = nullptr;
    bool FSelect = false;
    QString FLinkColor;
};

class TViewModelWktPMbrSearch : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr qint64 kAll = -9999999;
    static constexpr quint16 kDeletePlans = 704;
    static constexpr quint16 kTrainerFilter = 705;

    // The three filter modes of the drawer.
    enum class TFilterMode { EndDate, InsertDate, State };

    // What a load sends, as GetAllWktPMbr takes it.
    struct TQuery {
        QString MemberFilter;
        qint32 MemberId = -9999999;
        qint32 TrainerId = -9999999;
        qint32 ClubId = -9999999;
        qint32 CompanyId = 0;
        TDateTime BeginDate;
        TDateTime EndDate;
        qint32 FilterWorkoutDate = 0;
        qint32 WorkoutAssigned = -9999999;
        qint32 NumberOfRecords = 50;
        qint32 PageIndex = 0;
        QString TagNames;
        qint32 TagOperator = 1;
        bool TagExclude = false;
        bool operator==(const TQuery&) const = default;
    };
    // What a load read: the page, its total and their owner.
    struct TPage {
        std::shared_ptr<TDBClientWktPMbr> Client;
        std::shared_ptr<TDBList<TWktPMbrView>> Rows;
        qint32 Total = 0;
    };
    struct TDeleteResult {
        bool Success = false;
        QString Message;
    };

    // aSelect: the select configuration.
    explicit TViewModelWktPMbrSearch(bool aSelect, QObject* aParent = nullptr);
    ~TViewModelWktPMbrSearch() override;

    // --- worker steps --------------------------------------------------
    static TPage GetWktPMbrList(const TQuery& aQuery);
    static TDeleteResult Delete(qint32 aId);

    // --- the page ------------------------------------------------------
    void SetPage(TPage aPage);
    void Clear();
    const QList<TWktPMbrView*>& Rows() const { return FRows; }
    qint32 Total() const { return FWktPMbrTotal; }
    TWktPMbrRowsModel* Model() const { return FModel; }
    int GetCountSelected() const;
    TWktPMbrView* FirstSelected() const;
    void SetAllSelected(bool aSelected);

    // --- filters -------------------------------------------------------
    bool IsSelectConfiguration() const { return !FConfigForSelectMember; }
    const TWktPMbrPick& Club() const { return FClub; }
    const TWktPMbrPick& Trainer() const { return FTrainer; }
    const TWktPMbrPick& WorkoutAssigned() const { return FWorkoutAssigned; }
    bool TagExclude() const { return FTagExclude; }
    void SetClub(qint64 aId, const QString& aName) { FClub = {aId, aName}; }
    void SetTrainer(qint64 aId, const QString& aName) { FTrainer = {aId, aName}; }
    // A plan state (0..3) or kAll, with its text.
    void SetWorkoutAssigned(qint64 aId);
    void SetTagExclude(bool aExclude) { FTagExclude = aExclude; }
    static QString TagModeText(bool aExclude);
    qint64 MemberId() const { return FMemberId; }
    void SetMemberId(qint64 aId) { FMemberId = aId; }

    // The date window of a plan state (begin, end), from now.
    static std::pair<TDateTime, TDateTime> StateWindow(qint64 aState, TDateTime aNow);
    // The query of a load; the date boxes count only in their mode.
    TQuery BuildQuery(TFilterMode aMode, TDateTime aBegin, TDateTime aEnd, const QString& aMemberText, qint32 aPageSize,
                      qint32 aPage, const QString& aTagNames, qint32 aCompanyId, TDateTime aNow = TDateTime::Now()) const;

    // --- texts and rules -----------------------------------------------
    QString TitleText() const;
    static QString SelectedText(int aCount);
    // Empty when the ticked row may be deleted; else the refusal.
    QString DeleteRefusal() const;
    static bool CanChangeTrainer();
    // What a row's link opens: the member (browse) or the plan (select).
    qint64 LinkTarget(const TWktPMbrView& aRow) const;
    // The field of the link column in this configuration.
    static QString LinkField() { return QStringLiteral("IdLink"); }

private:
    bool FConfigForSelectMember;
    TPage FPage;
    QList<TWktPMbrView*> FRows;
    qint32 FWktPMbrTotal = 0;
    TWktPMbrRowsModel* FModel;
    TWktPMbrPick FClub;
    TWktPMbrPick FTrainer;
    TWktPMbrPick FWorkoutAssigned;
    bool FTagExclude = false;
    qint64 FMemberId = kAll;
};
