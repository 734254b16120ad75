#pragma once
// The member's profile block as the trainer's page and the nutrition record
// show it: the member card, the appointments of the next twelve months, the
// open tasks, the entries and group classes of the last 30 days and, on
// demand, the contracted plans. The texts and dot colours are rules of this
// class; the one thing the two pages differ in, which appointment types get
// which colour while the new agenda is off, is an option.

#include "Member.ActivityPeriod.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TEnt_Pro;
class TEventView;
class TMember;
class TMemberDashboardView;
class TMemberDetailView;
class TSysVarSettingsVantor;
class TTaskXShortView;

// Which wallet's card the block reads.
enum class TMemberCardSource { Trainer, Nutrio };

// A settings colour (one of TSysVarSettingsVantor's colour getters).
using TSettingsColour = QString (TSysVarSettingsVantor::*)() const;

// Appointment types that share a dot colour while the new agenda is off.
struct TProfileEventColour {
    QList<int> EventTypeIds;
    TSettingsColour Colour = nullptr;
};

struct TMemberProfileOptions {
    TMemberCardSource CardSource = TMemberCardSource::Trainer;
    QList<TProfileEventColour> EventColours;
    // Every other type.
    TSettingsColour OtherEventColour = nullptr;

    // Assessments (1 and 10) and workout plans (2).
    static TMemberProfileOptions Training();
    // Nutrition assessments (3 and 11).
    static TMemberProfileOptions Nutrition();
};

// Why a card cannot be worked on.
enum class TMemberCardRefusal { None, NotFound, MissingFacts };

class TViewModelMemberProfile : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr int MaxTasks = 100;
    static constexpr int NoFilter = -9999999;
    static constexpr int NoGender = -1;

    static inline const QString NoEvents = QStringLiteral("Não tem agendamentos");
    static inline const QString NoTasks = QStringLiteral("Não tem tarefas em aberto");
    static inline const QString NoPlans = QStringLiteral("Não exitem planos contratualizados atualmente");
    static inline const QString NoEntries = QStringLiteral("Sem entradas");
    static inline const QString NoBirthday = QStringLiteral("Sem data de nascimento");
    static inline const QString NotFoundText = QStringLiteral("Cliente não encontrado.");
    static inline const QString MissingFactsText =
        QStringLiteral("Não é possível continuar. Verifique campos \"Data de nascimento\" e \"Sexo\" na ficha cliente.");
    static inline const QColor NoColour = QColor(0xC6, 0xC4, 0xC4);

    explicit TViewModelMemberProfile(TMemberProfileOptions aOptions, QObject* aParent = nullptr);
    ~TViewModelMemberProfile() override;

    const TMemberProfileOptions& Options() const { return FOptions; }

    // Reads the card, the appointments, the tasks and the counters of the
    // member in one job. aDone gets an empty text on success (a missing card
    // is a success with no card), else the error's text with nothing kept.
    void Load(qint32 aMemberId, std::function<void(const QString& aError)> aDone);
    // Each reload runs as a job of its own; an error keeps an empty list.
    void ReloadEventList(std::function<void(const QString& aError)> aDone);
    void ReloadTaskXList(std::function<void(const QString& aError)> aDone);
    // The contracted plans, read the first time only; aDone(error).
    void LoadEntProList(std::function<void(const QString& aError)> aDone);
    bool EntProListLoaded() const;

    qint32 MemberId() const;
    const TMemberDetailView* Card() const;
    // The member entity made from the card for the editors; null without a card.
    TMember* Member() const;
    const TMemberDashboardView* Dashboard() const;
    // The days the counters were read for (ending now before any read): the
    // lists the counters open take the same.
    TMemberActivityPeriod Period() const;
    QList<const TEventView*> EventViewList() const;
    QList<const TTaskXShortView*> TaskXList() const;
    // The contracted plans in force now, by their product's description.
    QStringList ContractedPlanTexts() const;
    TMemberCardRefusal Refusal() const { return RefusalOf(Card()); }

    // ---- rules
    static TMemberCardRefusal RefusalOf(const TMemberDetailView* aCard);
    static QString RefusalText(TMemberCardRefusal aRefusal);
    // "%s anos (%s)": whole years on aToday and the birthday as dd-mm-yyyy.
    static QString BirthdayText(const TDateTime& aBirthday, const TDateTime& aToday);
    static QString GenderText(int aGenderId);
    static QString LastEntryText(const TDateTime& aLastEntry);
    // The last-entry popup's line.
    static QString LastEntryLine(const TDateTime& aLastEntry);
    static QString PaymentHtml(bool aPaymentOk);
    static QColor PaymentColour(bool aPaymentOk);
    static QString EntriesText(int aCount);
    static QString ClassesText(int aCount);
    static QString EventOwnerText(const TEventView& aEvent);
    static QString EventDateText(const TEventView& aEvent);
    QColor EventDotColour(const TEventView& aEvent, bool aNewCalendar) const;
    static QColor EventDotColour(const TMemberProfileOptions& aOptions, int aEventTypeId, const QString& aTypeColour, bool aNewCalendar);
    static QString TaskOwnerText(const TTaskXShortView& aTask);
    static QString TaskLineText(const TTaskXShortView& aTask);
    static QColor TaskDotColour(int aEventCategoryId, const QString& aEventColour, bool aNewCalendar);
    // In force at aNow: begun, not ended (no end counts as open) and not cancelled.
    static bool PlanInForce(const TEnt_Pro& aPlan, const TDateTime& aNow);
    // A settings colour text ("$AARRGGBB", "#RRGGBB", a name) as a colour.
    static QColor ColourOf(const QString& aText, const QColor& aDefault = NoColour);
    // The appointments in display order: start, then title.
    static void SortEvents(QList<const TEventView*>& aEvents);
    // The event types asked of the older agenda, in order.
    static QList<int> EventTypeIdList();

    struct TData;
    struct TPlans;

private:
    TMemberProfileOptions FOptions;
    std::shared_ptr<TData> FData;
    std::shared_ptr<TPlans> FPlans;
};
