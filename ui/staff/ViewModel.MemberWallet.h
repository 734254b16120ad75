#pragma once
// The client wallets of trainers and nutritionists: one design over a
// family table. The view model keeps the filters (club, professional, the
// two follow-up states, "Cliente PT", tag mode), the current page with its
// total, the ticks, and the rules the screen asks for: the cells of a row,
// the title, the counter, the refusals of the hand-over and of the sends,
// the recipients of the bulk-sending panel.

#include "Grid.Model.h"
#include "SendMailing.Recipient.h"
#include "ViewModel.Base.h"

#include "DB.Object.h"
#include "DB.Proxy.h"
#include "Sys.DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TDBObject;
struct TFrameFilterParams;
class TMemberView;
class TNutrioMemberWalletView;
class TTrainerMemberWalletView;
struct TClassMeta;

namespace MemberWallet {

// "Todos": no restriction; 0 for the professional: members without one.
constexpr qint64 kAll = -9999999;

enum class TFamily { Trainer, Nutrio };

// What tells the two wallets apart (names, texts, permissions, pictures).
struct TFamilyInfo {
    TFamily Family;
    const char* Screen;            // "TFrameTrainerMemberWallet"
    const char* StaffView;         // the picker's class: "TTrainerView"
    const char* StaffLabel;        // "Professor"
    const char* NoStaff;           // "Sem professor"
    const char* FirstFilter;       // "Plano de treino"
    const char* SecondFilter;      // "Avaliação física"
    const char* FirstEnumClass;    // "TWorkoutAssignedMbrExtra"
    const char* SecondEnumClass;   // "TAssessmentAssignedMbrExtra"
    bool SessioX;                  // "Cliente PT"
    const char* AddButton;         // "Novo Treino/AF"
    const char* HandOverEntry;     // "Associar professor"
    const char* ChooseTitle;       // "Escolha um professor"
    const char* ChooseQuestion;
    const char* ChooseWarning;
    const char* NobodyPicked;      // "Selecione um professor."
    quint16 StaffPickerPermission; // 701 / 751
    quint16 HandOverPermission;    // 702 / 751
    const char* FirstPrefix;       // the pictures: "wa", "npa"
    const char* FirstNames[6];     // by state; the 4th name unused
    const char* SecondNames[6];
    bool UpperZ;                   // the nutritionist's badge markup
    int CodeWidth;                 // 100 / 78
    const char* OtherAsstField;    // "LastNutrioAsstDesc"
    const char* OtherAsstCaption;  // "Av. Física (Nutr.)"
    Qt::Alignment OtherAsstAlign;
    const char* FirstField;        // "WorkoutAssignedTag"
    const char* FirstCaption;      // "Plano de Treino"
    const char* SecondCaption;     // "Aval. Física"
    int BadgeWidth;                // 120 / 100
    const char* Broadcast;         // the refresh broadcast's table
};
const TFamilyInfo& Info(TFamily aFamily);

// A filter's value: its id and its text.
struct TPick {
    qint64 Id = kAll;
    QString Description = QStringLiteral("Todos");
};

// What one load sends.
struct TQuery {
    QString MemberFilter;
    qint32 SearchColumn = 0;
    qint32 MemberId = -9999999;
    qint32 FirstStatus = -9999999;
    qint32 SecondStatus = -9999999;
    qint32 SessioX = -9999999;
    qint32 FirstDays = 7;
    qint32 SecondDays = 7;
    qint32 StaffId = -9999999;
    qint32 ClubId = -9999999;
    qint32 CompanyId = 0;
    TDateTime FirstBegin, FirstEnd, SecondBegin, SecondEnd;
    QList<qint64> StatusIds{1};
    qint32 NumberOfRecords = 50;
    qint32 PageIndex = 0;
    QString TagNames;
    qint32 TagOperator = 1;
    bool TagExclude = false;
    bool operator==(const TQuery&) const = default;
};

// The cells of the rows.
QString CodeCell(qint64 aId, const QString& aColor, const QString& aCode);
QString DateText(TDateTime aValue);
// A follow-up badge: the picture of the state (or of "no interest") and its
// text; empty for a state without picture (4, the between-dates filter).
QString BadgeCell(const TFamilyInfo& aInfo, bool aFirst, qint64 aState, bool aNoInterest);
QString SessioXCell(qint64 aSessioX);
// The text of a follow-up state, by item.
QString StateText(TFamily aFamily, bool aFirst, qint64 aState);
QString SelectedText(int aCount);
QString TitleText(qint32 aTotal, const QString& aStaff);
QString TagModeText(bool aExclude);

// A send of the actions menu: the panel's kind, or the refusal shown.
struct TSendDecision {
    int Kind = 0;          // 1 SMS, 3 app, 6 e-mail marketing, 7 WhatsApp; 0: refused
    QString Refusal;
    bool ConsentCheck = false;  // the recipient list checks the marketing consent
};
// aEntry: 1 SMS, 3 app notification, 6 e-mail marketing, 7 WhatsApp.
TSendDecision DecideSend(int aEntry, bool aEnableBrevo);

// What the add button ("Novo Treino/AF") opens for the ticked rows: the page
// of the one member ticked, the page that asks for a member when none is;
// several ticked are refused (which one would it be?).
struct TAddTarget {
    qint64 MemberId = 0;  // 0: the page asks for the member
    QString Refusal;      // not empty: nothing opens
};
TAddTarget AddTargetOf(const QList<qint64>& aTicked);

}  // namespace MemberWallet

// The fields one row type gives the wallet (the two row views name them differently).
struct TMemberWalletRowAccess {
    std::function<qint64(const TDBObject&)> Id;
    std::function<QString(const TDBObject&)> Code, Name, CellPhone, Email;
    std::function<qint64(const TDBObject&)> Status, First, Second, SessioX;
    std::function<bool(const TDBObject&)> NoFirst, NoSecond, Selected, Marketing;
    std::function<void(TDBObject&, bool)> SetSelected;
    std::function<TDateTime(const TDBObject&)> Registered, LastCheckIn, OtherAsst;
};

class TViewModelMemberWallet : public TViewModelBase {
    Q_OBJECT
public:
    using TFamily = MemberWallet::TFamily;
    using TPick = MemberWallet::TPick;
    using TQuery = MemberWallet::TQuery;
    static constexpr qint64 kAll = MemberWallet::kAll;

    TViewModelMemberWallet(TFamily aFamily, QObject* aParent = nullptr);
    ~TViewModelMemberWallet() override;
    const MemberWallet::TFamilyInfo& Info() const { return MemberWallet::Info(FFamily); }
    TFamily Family() const { return FFamily; }

    // --- filters ---------------------------------------------------------
    const TPick& Club() const { return FClub; }
    const TPick& Staff() const { return FStaff; }
    const TPick& StaffForChange() const { return FStaffForChange; }
    const TPick& FirstStatus() const { return FFirst; }
    const TPick& SecondStatus() const { return FSecond; }
    const TPick& SessioX() const { return FSessioX; }
    bool TagExclude() const { return FTagExclude; }
    void SetClub(qint64 aId, const QString& aName) { FClub = {aId, aName}; }
    // kAll gives "Todos", 0 the family's "Sem ..." text.
    void SetStaff(qint64 aId, const QString& aName);
    void SetStaffForChange(qint64 aId, const QString& aName) { FStaffForChange = {aId, aName}; }
    // A state with its text; kAll gives "Todos".
    void SetFirstStatus(qint64 aId);
    void SetSecondStatus(qint64 aId);
    void SetSessioX(qint64 aId);
    void SetTagExclude(bool aExclude) { FTagExclude = aExclude; }
    // The first filters: the signed-in professional of the family sees his
    // own members; anyone else the professional of aParams.
    void SetFiltersFrom(const TFrameFilterParams& aParams, bool aAtSetUp);
    bool CanPickStaff() const;

    // The query of a load. aPage counts from 1; the dates are days.
    TQuery BuildQuery(const QString& aMemberText, qint32 aSearchColumn, bool aShowSuspended, QDate aFirstBegin, QDate aFirstEnd,
                      QDate aSecondBegin, QDate aSecondEnd, qint32 aPageSize, qint32 aPage, const QString& aTagNames,
                      qint32 aCompanyId) const;

    // --- the page --------------------------------------------------------
    TGridModel* Model() const;
    qint32 Total() const { return FTotal; }
    int RowCount() const;
    qint64 RowId(int aRow) const;
    QList<TDBObject*> RowObjects() const;
    int GetCountSelected() const;
    void MarkAllRows(bool aIsSelect);
    bool AllMarked() const { return FAllMarked; }
    // The ids of the ticked rows, each once, in list order.
    QList<qint64> SelectedIds() const;
    // The ticked rows with an id, in list order, as recipients of a send of
    // aKind (6: the e-mail, else the mobile), consent not yet verified.
    QList<TSendRecipient> Recipients(int aKind) const;
    // A member view holding only the id, kept by the view model.
    TMemberView* GetMemberForSearch(qint64 aMemberId);
    QString TitleText() const { return MemberWallet::TitleText(FTotal, FStaff.Description); }
    QString HandOverRefusal() const;
    // "Associar ...": the permission of the family.
    bool MayOpenHandOver() const;

    // --- server calls, on the task runner ----------------------------------
    using TError = std::function<void(const QString&)>;
    // The page and its count; on failure an empty page is shown, then aError.
    void LoadPage(const TQuery& aQuery, std::function<void()> aShown, TError aError, std::function<void()> aFinally);
    // The hand-over of the ticked rows to the chosen professional.
    void HandOver(std::function<void(bool aOk, const QString& aMessage)> aDone, TError aError);
    void CancelLoad();

protected:
    struct TPage {
        std::shared_ptr<void> Client;
        std::shared_ptr<QList<TDBObject*>> Rows;
        std::shared_ptr<void> Owner;
        qint32 Total = 0;
    };
    using TFetch = std::function<TPage(const TQuery&)>;
    using TSetStaff = std::function<std::pair<bool, QString>(const QList<qint64>&, qint32)>;
    void Configure(TMemberWalletRowAccess aAccess, TFetch aFetch, TSetStaff aSetStaff);

private:
    class TRows;
    void SetPage(TPage aPage);

    TFamily FFamily;
    TPick FClub, FStaff, FStaffForChange, FFirst, FSecond, FSessioX;
    bool FTagExclude = false;
    qint32 FTotal = 0;
    bool FAllMarked = false;
    TPage FPage;
    TMemberWalletRowAccess FAccess;
    std::unique_ptr<TRows> FModel;
    TFetch FFetch;
    TSetStaff FSetStaff;
};

class TViewModelTrainerMemberWallet : public TViewModelMemberWallet {
    Q_OBJECT
public:
    explicit TViewModelTrainerMemberWallet(QObject* aParent = nullptr);
    // The page's rows.
    QList<TTrainerMemberWalletView*> TrainerMemberWalletList() const;
    qint32 TrainerMemberWalletTotal() const { return Total(); }
    QString TrainerName() const { return Staff().Description; }
    qint64 TrainerForChangeId() const { return StaffForChange().Id; }
};

class TViewModelNutrioMemberWallet : public TViewModelMemberWallet {
    Q_OBJECT
public:
    explicit TViewModelNutrioMemberWallet(QObject* aParent = nullptr);
    QList<TNutrioMemberWalletView*> NutrioMemberWalletList() const;
    qint32 NutrioMemberWalletTotal() const { return Total(); }
    QString NutrioName() const { return Staff().Description; }
    qint64 NutrioForChangeId() const { return StaffForChange().Id; }
};
