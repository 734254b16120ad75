#pragma once
// A trainer's classes of a day: every class occurrence of one date, club,
// trainer and schedule type, with places, bookings and confirmed presences;
// the bookings of members and guests into a class and the "not held" mark.

#include "DB.Client.Engine.h"
#include "Grid.Model.h"
#include "ViewModel.Base.h"

#include <QString>

#include <functional>
#include <memory>

class TClassTp;
class TClub;
class TSchClaView;
class TTrainerView;

class TDailyClassesModel : public TGridModel {
    Q_OBJECT
public:
    explicit TDailyClassesModel(QObject* aParent = nullptr);
    void SetRows(QList<TSchClaView*> aRows);
    TSchClaView* Row(int aRow) const;
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;
    bool SetChecked(int aRow, int aField, bool aChecked) override;
    static int FieldOf(const QString& aName);

private:
    QList<TSchClaView*> FRows;
};

// A filter's value: the id sent and the text its picker shows.
struct TDailyClassesFilter {
    qint64 Id = -9999999;
    QString Description;
};

// The class a booking goes to, taken when the user started it.
struct TDailyClassTarget {
    qint64 SchClaId = 0;
    TDateTime ClassStart;
    QString ClassXDescription;
    QString TrainerName;
    bool IsValid() const { return SchClaId > 0; }
};

// What a booking's answer makes the screen do.
struct TBookingStep {
    enum class TKind { Booked, OfferForced, Refused };
    TKind Kind = TKind::Refused;
    QString Text;  // shown (Booked, Refused) or the forced booking's question
};

// What the "ID" link of a class opens: its participants once the class of
// the day exists; a class whose places are its group's, none booked that day
// yet, has its class of the day made first (so the group's members can be
// marked present); else a word of why there are none to show.
struct TParticipantsStep {
    enum class TKind { Open, MakeThenOpen, Tell };
    TKind Kind = TKind::Tell;
    QString Text;  // Tell
};

class TViewModelTrainerDailyClassesSearch : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr qint64 kAll = -9999999;
    static constexpr quint16 kAnyTrainerPermission = 715;
    static constexpr quint16 kAddParticipantPermission = 717;
    static inline const QString NoPermission = QStringLiteral("Utilizador sem permissões para esta operação.");
    static inline const QString Booked = QStringLiteral("A aula foi registada.");
    static inline const QString NotBooked = QStringLiteral("Não foi possível registar a aula.");
    static inline const QString SaveError = QStringLiteral("Ocorreu um erro na gravação!");
    static inline const QString NoBookingsYet = QStringLiteral("Ainda não foram realizadas inscrições.");

    explicit TViewModelTrainerDailyClassesSearch(QObject* aParent = nullptr);
    ~TViewModelTrainerDailyClassesSearch() override;

    TDailyClassesModel* adsData() const { return FData; }
    // Replaces the rows on the GUI thread once the answer is the newest.
    void GetDailyClassesByTrainer(TDateTime aClassDate, std::function<void()> aDone, std::function<void(const QString&)> aFailed);
    void CancelLoad();
    bool HasList() const { return bool(FSchClaListView); }
    int GetCountSelected() const;
    // The one ticked row (its source row), or -1 when none or several are.
    int SingleTickedRow() const;
    TDailyClassTarget TargetOf(int aRow) const;

    const TDailyClassesFilter& Club() const { return FClub; }
    const TDailyClassesFilter& Trainer() const { return FTrainer; }
    const TDailyClassesFilter& ClassTp() const { return FClassTp; }
    qint64 GetFilterClubId() const { return FClub.Id; }
    qint64 GetFilterTrainerId() const { return FTrainer.Id; }
    qint64 GetFilterClassTpId() const { return FClassTp.Id; }
    void SetClub(const TClub* aClub);
    void SetTrainer(const TTrainerView* aTrainer);
    void SetClassTp(const TClassTp* aClassTp);
    void SetFilters(TDailyClassesFilter aClub, TDailyClassesFilter aTrainer, TDailyClassesFilter aClassTp);
    // "%d Horários | %s".
    QString Title() const;

    // Each books in a job and hands the server's verdict to aDone.
    using TAnswer = std::function<void(bool aSuccess, const QString& aMessage)>;
    using TFailed = std::function<void(const QString&)>;
    void Take2(qint64 aEntityId, const TDailyClassTarget& aTarget, TAnswer aDone, TFailed aFailed);
    void TakeBruteForce2(qint64 aEntityId, const TDailyClassTarget& aTarget, TAnswer aDone, TFailed aFailed);
    void TakeTicketGuest(const TDailyClassTarget& aTarget, const QString& aGuestName, TAnswer aDone, TFailed aFailed);
    void CreateEmptyDaiCla(const TDailyClassTarget& aTarget, TAnswer aDone, TFailed aFailed);
    // Makes the class of the day of a class that has none yet, for its list:
    // aDone gets the new daily class (0 and the server's word when refused).
    using TMade = std::function<void(qint64 aDaiClaId, const QString& aRefusal)>;
    void MakeDailyClass(const TDailyClassTarget& aTarget, TMade aDone, TFailed aFailed);

    // The rules of the answers.
    static TBookingStep MemberBookingStep(bool aSuccess, const QString& aMessage);
    static QString GuestOrForcedText(bool aSuccess, const QString& aMessage);
    // A booking forced after the question: the server's word when it has
    // one (a class already over takes the member as a presence).
    static QString ForcedBookingText(bool aSuccess, const QString& aMessage);
    // The "ID" link of a class: its daily class and its "Inscritos".
    static TParticipantsStep ParticipantsStep(qint64 aDaiClaId, qint64 aSubscribers);
    static QString RefusalText(const QString& aMessage);
    // The question before booking a member the search chose alone.
    static inline const QString BookingQuestionTitle = QStringLiteral("Marcar aula?");
    static inline const QString BookingQuestionYes = QStringLiteral("Sim, marcar aula");
    static inline const QString BookingQuestionNo = QStringLiteral("Não, cancelar");
    // "Marcar a aula Pilates de 05-01-2026 às 19:00 para Ana Silva?"
    static QString BookingQuestion(const QString& aMemberName, const TDailyClassTarget& aTarget);
    // The selection button: "(%d) Selecionados", enabled for exactly one row.
    static QString SelectionCaption(int aTicked);
    static bool SelectionEnabled(int aTicked) { return aTicked == 1; }
    // The trainer filter of a session: the signed-in trainer, else "Todos".
    static TDailyClassesFilter InitialTrainer();

    // The cells.
    static QString IdLink(qint64 aId);
    static QString ClassColorText(const QString& aDisplayColor, const QString& aDescription);
    static QString ClassXDescriptionWithColor(const QString& aColorText, const QString& aDescription);
    static QString AddMemberLink(qint64 aId);
    static int DurationMinutes(TDateTime aStart, TDateTime aEnd);

private:
    void RunAnswer(const QString& aChannel, std::function<std::pair<bool, QString>()> aWork, TAnswer aDone, TFailed aFailed);

    TDailyClassesModel* FData;
    std::shared_ptr<TDBOwnedList<TSchClaView>> FSchClaListView;
    TDailyClassesFilter FClub, FTrainer, FClassTp;
};
