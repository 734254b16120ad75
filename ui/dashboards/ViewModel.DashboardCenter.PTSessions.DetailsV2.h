#pragma once
// "Sessões PT": the PT sessions of a period (view 1, by state) or the
// sessions of the PT plans begun or given up in it (view 0), one row per
// session with its member, plan, value, trainer, appointment and state;
// grouping, the ticks of rows and groups, the totals of the count line and
// the session actions (confirm, cancel, undo, change the trainer).
//
// Rows are built on the load's worker from the sessions the server sends;
// the value of a session is the one rule the server's figures use.

#include "DB.Object.h"
#include "Frame.FilterParams.h"
#include "Sys.DateTime.h"
#include "ViewModel.DashboardList.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class TSessioX;

// One session as the grid shows it.
class TPTSessionDetailRow : public TDBObject {
public:
    static const TClassMeta StaticMeta;
    const TClassMeta& ClassMeta() const override { return StaticMeta; }

    bool IsSelected = false;
    qint64 Id = 0, MemberId = 0, TrainerId = 0, EventId = 0;
    QString IdLink;
    TDateTime Scheduling, EventStart, DoneDate;
    QString CustomCode, MemberName, CellPhone, Email, ClubName;
    bool MarketingPromotionsAuth = false;
    QString EntProStartCalc, ProductDescription, SessionTimeCalc, PPStateDescrition, EntityNameOw;
    QString DoneDateCalc, EventStartDateCalc, UserXName, IconSessioXStatus, Remarks;
    int SessionTime = 0;
    double SessioCostCalc = 0, SessioCostWithoutDiscoun = 0;
    int SessioXStatus = 0;
};

class TViewModelDashboardCenterPTSessionsDetailsV2 : public TDashboardListViewModel {
    Q_OBJECT
public:
    static inline const QString Club = QStringLiteral("Club");
    static inline const QString Period = QStringLiteral("Period");
    static inline const QString Trainer = QStringLiteral("Trainer");
    static inline const QString State = QStringLiteral("State");
    static inline const QString Adhesions = QStringLiteral("Adhesions");
    static inline const QString GroupBy = QStringLiteral("GroupBy");
    static inline const QString TrainerCRUD = QStringLiteral("TrainerCRUD");

    explicit TViewModelDashboardCenterPTSessionsDetailsV2(QObject* aParent = nullptr);

    // The filters of an opening record (the trainer rule applied); whether
    // the trainer picker may change it.
    bool ApplyRecord(const TFrameFilterParams& aParams);
    int MemberId() const { return FMemberId; }
    QString MemberName() const { return FMemberName; }
    void SetMember(int aId, const QString& aName);

    // The view's title and which filter rows it shows.
    static QString TitleOf(int aView);
    // The fields each view shows.
    void SetColumnVisibility(int aView);
    // The group field of a grouping (TSessioXGroupColumns; empty: none).
    static QString GroupFieldOf(int aGrouping);
    void ConfigGroup(int aGrouping);

    // The query of a load: view 0 the plans' sessions, 1 the sessions of the state.
    TQuery Query(int aView, const TDateTime& aBegin, const TDateTime& aEnd) const;

    // --- Pure rules ------------------------------------------------------------
    static std::unique_ptr<TPTSessionDetailRow> BuildRow(const TSessioX& aSession);
    // The rows in the grouping's order (the session key last).
    static void SortByColumn(QList<TDBObject*>& aRows, const QString& aColumn);
    static QString GroupText(const TPTSessionDetailRow& aRow, int aGrouping);
    // "(2,50h)" and "(75,00 EUR)" of the rows, and the line "Registos: ...".
    static QString TotalHours(const QList<TDBObject*>& aRows);
    static QString TotalCost(const QList<TDBObject*>& aRows);
    QString CountLine() const;

    // The actions of the menu on the ticked rows.
    enum class TAction { Confirm, Cancel, Schedule, ChangeTrainer, RemoveConfirmed, RemoveCanceled, RemoveScheduled };
    static inline const QString OneSessionOnly = QStringLiteral("Selecione apenas 1 sessão para aplicar esta ação.");
    static inline const QString NoTrainerToSchedule = QStringLiteral("Antes de agendar, associe um professor à sessão.");
    // Why the action cannot run on the ticked rows (empty: it can). The
    // undo actions and scheduling take one session; the server refuses what
    // it cannot change. Scheduling asks no write right (the agenda's own
    // save does) but a trainer.
    static QString ActionRefusal(TAction aAction, const QList<const TPTSessionDetailRow*>& aTicked, bool aMayWrite);

    // The menu's first three items, each with "Adicionar" and "Remover".
    enum class TMenuItem { Schedule, Confirm, Cancel };
    enum class TSubItem { Add, Remove };
    // The items' marks: -1 unless exactly one session is ticked; then 1
    // while the session has no appointment, no confirmation, is not
    // cancelled (there is something to add), else 0.
    struct TMarks {
        int Schedule = -1, Confirm = -1, Cancel = -1;
        int Of(TMenuItem aItem) const { return aItem == TMenuItem::Schedule ? Schedule : aItem == TMenuItem::Confirm ? Confirm : Cancel; }
    };
    static TMarks MarksOf(const QList<const TPTSessionDetailRow*>& aTicked);
    // What a submenu click does: an action, a refusal, or nothing (a
    // booked session's "Adicionar" on "Agendamento").
    struct TMenuStep {
        std::optional<TAction> Action;
        QString Refusal;
    };
    static TMenuStep MenuStep(TMenuItem aItem, TSubItem aSub, const TMarks& aMarks);
    QList<const TPTSessionDetailRow*> Ticked() const;

    const TPTSessionDetailRow* Row(int aRow) const;
    // The ticked sessions' keys, in row order.
    QList<qint64> SelectedIds() const;
    void SelectRowsByGroup(int aGrouping, const QString& aGroupValue, bool aSelectValue);

private:
    int FMemberId = DashboardList::kAll;
    QString FMemberName;
};
