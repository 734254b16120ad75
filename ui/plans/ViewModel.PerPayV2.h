#pragma once
// The quotas of one member (or of several) for a period, the member's plans
// for the plan history, the favourite plan, and every quota and member-plan
// operation of the quota planner. The rules the planner draws by (titles,
// extents, amounts, colours, row keys and captions, the month axis, the
// order of rows, the refusals of the actions) are plain functions here so
// that they can be checked without a screen.

#include "DB.Client.Engine.h"
#include "Grid.Model.h"
#include "Record.Changes.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TDBClientPerPay;
class TEnt_Pro;
class TEntity;
class TMember;
class TMemberFavoritePerProdView;
class TPerPay;
class TPerProd;

namespace PerPayPlan {

constexpr int NoEntity = -9999997;

// "d", "d a d", "d MMM a d MMM" or with years, after the lead of blanks.
QString BarTitle(TDateTime aBegin, TDateTime aEnd, bool aForSales);
// Where a bar is drawn: a quota shorter than a week is drawn one week long.
void BarExtent(TDateTime aBegin, TDateTime aEnd, TDateTime& aStart, TDateTime& aStop);
// The amount on a bar; the member's part rounded to cents as the quota
// wrapper does.
double BarAmount(const TPerPay& aPerPay);
QString BarText(double aAmount, const QString& aCurrencyCode, bool aForSales, bool aPaid);
enum class TBarColour { Unpaid, OutOfRange, Paid, Standby, Authorized, Cancel };
TBarColour BarColour(int aPPStateId, TDateTime aBegin, TDateTime aToday);
QString BarColourSetting(TBarColour aColour);  // the setting's name
QString BarColourValue(TBarColour aColour);    // the colour the settings hold
// The rows' height for the largest overlap of any row.
int RowHeight(int aMaxOverlap);
struct TZoom {
    int RowHeight = 48;
    int ColumnWidth = 200;
};
TZoom Zoom(TZoom aNow, int aWheelDelta);
// "plan_member_memberplan" (0 without a member plan).
QString RowKey(const TPerPay& aPerPay);
QString PlanLine(const TPerPay& aPerPay, bool aPayByDirectDebit, bool aForSales);
QString RowCaption(const TPerPay& aPerPay, bool aMultiMember, const QString& aPlanLine);
// Month starts from b's month up to, not including, a's month.
int MonthsBetween(TDateTime a, TDateTime b);
QList<TDateTime> MonthAxis(TDateTime aToday, int aBack, int aAhead);
QString MonthHeader(TDateTime aMonth);
// The order of the quota list, which is the order of the rows.
bool SortLess(const TPerPay* a, const TPerPay* b);
QString LateAmountText(double aAmount, const QString& aCurrencyCode);
QString MarkedCountText(int aCount);
// The days the marked quotas cover: the earliest start to the latest end
// (both zero without a quota); what a suspension of them opens with.
struct TPeriod {
    TDateTime Begin, End;
};
TPeriod MarkedPeriod(const QList<TPerPay*>& aMarked);
// A colour of the settings ("$AARRGGBB" or "#RRGGBB") as rich text takes it.
QString HtmlColour(const QString& aSetting);

enum class TAction { ShowDetail, Settle, PayLink, AuthorizeAdd, AuthorizeRemove, SuspendAdd, SuspendRemove, DiscountAdd,
                     DiscountRemove, DirectDebit, SetEndDate, AddMore, CancelPlan };
inline const QString ClubRefusal = QStringLiteral("Utilizador sem permissões (clube) para esta operação");
inline const QString RoleRefusal = QStringLiteral("Utilizador sem permissões para esta operação.");
inline const QString SingleRefusal = QStringLiteral("Selecione apenas 1 quota para aplicar esta ação.");
inline const QString NoPlanRefusal = QStringLiteral("Esta operação não é permitida em quotas sem plano associado.");
inline const QString CancelledRefusal =
    QStringLiteral("O cliente está cancelado. Para lhe adicionar planos, faça primeiro a reinscrição do cliente.");
// Why a member of that state (MemberStatusId, 0 none) is given no plan: a
// cancelled one until re-enrolled ("" when she may be).
QString AddPlanRefusal(int aMemberStatus);
// The day of the member's scheduled cancellation: the last period of its
// history when it is a cancellation that starts after aToday; invalid when
// none. A plan given meanwhile ends that day and may not start on it or later.
QDate ScheduledCancellation(const TMember* aMember, const QDate& aToday);
QString ScheduledCancellationNotice(const QDate& aDay);
QString ScheduledCancellationRefusal(const QDate& aDay);
// The first refusal of an action for the marked quotas' states ("" when allowed).
QString CheckAction(TAction aAction, bool aPermissionOnClub, const std::function<bool(quint16)>& aHasRole,
                    const QList<int>& aMarkedStates);
struct TDirectDebitQuestion {
    QString Question;
    QString Confirm;
    int Flag = 0;
};
TDirectDebitQuestion DirectDebitQuestion(bool aExcluded);
TDateTime AddMoreProposal(TDateTime aQuotaEnd);
// Why further quotas cannot follow the quota (empty when they can): they
// come from its member plan's agreement.
QString AddMoreRefusal(const TPerPay& aPerPay);
// Whole days from the start to the new date (negative backwards).
int ShiftDays(TDateTime aStart, TDateTime aNewDate);

}  // namespace PerPayPlan

// The values of a quota a job sends (jobs never touch the view model's records).
struct TPerPayValues {
    qint64 Id = 0;
    TDateTime BeginDate, EndDate;
    qint64 PPStateId = 0;
    double Debit = 0, Credit = 0, Discount = 0, DiscountPerPay = 0;
    bool HasRemarks = false;
    QString Remarks;
    TDateTime RecVersion;
    int EndOfAgreement = 0, ExcludedDirectDebit = 0;
    qint64 Ent_ProId = 0, EntityId = 0, ProductId = 0, PerProdId = 0, MemberId = 0, UserXId = 0, TrainerId = 0;
    QString Caption;  // how a refusal names it
    static TPerPayValues Of(const TPerPay& aPerPay);
    TPerPay* Make(TObjectArena& aArena) const;
};

enum class TPerPayOpKind { SaveState, Authorize, Delete, DiscountProRata, DiscountPercentage, DiscountValue, SetEndDate, ShiftPerPay,
                           RenewEntPro, CancelEntPro, ExcludedDirectDebit, AddEntPro, AddMoreEntPro, CheckPayLink, SendPayLink };

struct TPerPayOp {
    TPerPayOpKind Kind = TPerPayOpKind::SaveState;
    TPerPayValues PerPay;
    QString Text;
    TDateTime Date;
    double Value = 0;
    int State = 0;
    qint64 EntProId = 0, PlanId = 0, MemberId = 0;
    int Flag = 0;
    QList<int> Ids;
    int ClubId = 0;
    int Channel = 0;
};

struct TPerPayAnswer {
    bool Success = false;
    QString Message;
    qint64 Id = 0;  // the record the server answered for (a new member plan's)
};

// What a batch did: the answers in order, the refusals gathered (one line
// each), and, when it added member plans (a plan or a pack's), the quotas
// those plans have once it ended, counted on the server (-1: none added).
struct TPerPayBatch {
    QList<TPerPayAnswer> Answers;
    QStringList Refusals;
    int QuotasMade = -1;
    bool AllSucceeded() const { return Refusals.isEmpty(); }
};

// The plan history grid over the member's plans.
class TEntProLogModel : public TGridModel {
    Q_OBJECT
public:
    explicit TEntProLogModel(QObject* aParent = nullptr);
    void SetRows(std::vector<TEnt_Pro*> aRows, bool aPayByDirectDebit);
    const TEnt_Pro* Row(int aRow) const { return aRow >= 0 && aRow < int(FRows.size()) ? FRows[size_t(aRow)] : nullptr; }
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;
    static QString PerProdDesc(const TEnt_Pro& aEntPro);
    static QString ExcludedDirectDebitDesc(const TEnt_Pro& aEntPro, bool aPayByDirectDebit);
    static QString CancelationDate(const TEnt_Pro& aEntPro);
    static QString CreatedBy(const TEnt_Pro& aEntPro);
    static QString CanceledBy(const TEnt_Pro& aEntPro);

private:
    std::vector<TEnt_Pro*> FRows;
    bool FPayByDirectDebit = false;
};

class TViewModelPerPayV2 : public TViewModelBase {
    Q_OBJECT
public:
    static inline const QString LoadChannel = QStringLiteral("load");
    static inline const QString NoSmsService = QStringLiteral("Serviço indisponível");
    static inline const QString NoQuotaForLink = QStringLiteral("Não foram selecionadas quotas para envio.");

    explicit TViewModelPerPayV2(QObject* aParent = nullptr);
    ~TViewModelPerPayV2() override;

    struct TLoad {
        bool MultiMember = false;
        bool PayByDirectDebit = false;
        int EntityId = PerPayPlan::NoEntity;
        int ClubId = PerPayPlan::NoEntity;
        QList<int> EntityIds;  // multi-member
        QList<int> LateIds;    // whose amount owed is summed (empty: the members loaded)
        TDateTime Begin, End;
        bool Clean = true;
        bool WithCanceled = true;
        bool WithLateAmount = true;
    };
    // Every load (refresh, reload, period step, reload after an operation)
    // goes through one channel: a newer one drops an older one's answer.
    // aDone gets the amount owed (0 when not asked).
    void Load(const TLoad& aLoad, std::function<void(double)> aDone, std::function<void(const QString&)> aFailed,
              std::function<void()> aFinally = {});
    void CancelLoad() { Tasks().Cancel(LoadChannel); }
    void ClearEntity();

    const std::vector<TPerPay*>& PerPayList() const { return FPerPayList; }
    TPerPay* FindPerPay(qint64 aId) const;
    int EntityId() const { return FEntityID; }
    int ClubId() const { return FClubID; }
    bool PayByDirectDebit() const { return FPayByDirectDebit; }
    bool IsMultiMember() const { return FMultiMember; }
    const QList<int>& EntityIds() const { return FEntityIds; }
    // The customers the loaded view shows: its members, or its one entity
    // (NoEntity when none is loaded).
    QList<int> ShownEntities() const { return FMultiMember ? FEntityIds : QList<int>{FEntityID}; }
    // The quota list as the server sent it (tests, benchmark): merged or replacing.
    void MergePerPayList(std::shared_ptr<TDBClientPerPay> aClient, std::shared_ptr<TDBList<TPerPay>> aList, bool aClean);

    // The favourite plan; an error leaves an empty view.
    void LoadFavorite(int aMemberId, std::function<void()> aDone);
    const TMemberFavoritePerProdView* Favorite() const { return FFavorite.get(); }
    // The plan history; an error leaves it empty.
    void LoadEntProLog(int aMemberId, std::function<void()> aDone);
    TEntProLogModel* adsData() const { return FData; }
    bool GetExcludedDirectDebit(qint64 aEntProId) const;

    // Runs the operations one after another in one job; a refusal is
    // gathered and the batch goes on, an exception stops it.
    void Run(QList<TPerPayOp> aOps, std::function<void(const TPerPayBatch&)> aDone, std::function<void(const QString&)> aFailed);
    // What a batch's accepted operations changed, for the open screens: a
    // plan's change (added, renewed, cancelled, ended, kept out of direct
    // debit) over a quota's; none when nothing was accepted or only links
    // were sent. aShownEntities: the members the planner shows.
    static std::optional<TRecordChange> ChangeOf(const QList<TPerPayOp>& aOps, const TPerPayBatch& aBatch,
                                                 const QList<int>& aShownEntities);
    // One operation against the server (on the calling thread).
    static TPerPayAnswer RunOp(const TPerPayOp& aOp);
    // "Foi gerada 1 quota." / "Foram geradas %d quotas.".
    static QString QuotasMadeText(int aCount);
    // The quotas the member plans aEntProIds of aMemberId have, from the
    // earliest of their starts (on the calling thread).
    static int QuotasOfPlans(qint64 aMemberId, const QList<qint64>& aEntProIds, const TDateTime& aFrom);
    // What the planner says once plans were added: each refusal, then the
    // quotas the added plans made (one text for the whole pack), then what
    // the plans' answers add to their count (a start moved past the
    // member's suspension).
    static QStringList AddedPlansLines(const TPerPayBatch& aBatch);
    // The SMS credits text for a link, or false with "Serviço indisponível".
    static std::function<QString(int aClubId)>& SmsCredits();

private:
    TEntProLogModel* FData;
    int FEntityID = PerPayPlan::NoEntity;
    int FClubID = PerPayPlan::NoEntity;
    bool FPayByDirectDebit = false;
    bool FMultiMember = false;
    QList<int> FEntityIds;
    std::vector<std::shared_ptr<TDBClientPerPay>> FClients;
    std::vector<std::shared_ptr<TDBList<TPerPay>>> FLists;
    std::vector<TPerPay*> FPerPayList;
    std::shared_ptr<void> FEntProHolder;
    std::shared_ptr<TDBList<TEnt_Pro>> FEntProList;
    std::shared_ptr<TMemberFavoritePerProdView> FFavorite;
    std::shared_ptr<void> FFavoriteHolder;
};
