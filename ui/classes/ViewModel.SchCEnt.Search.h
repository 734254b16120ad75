#pragma once
// A member's class enrolments and the weekly schedules on offer under eight
// filters, with the places still free in each; enrolling and cancelling go
// through the server, which decides every rule (places, activity, repeats).

#include "DB.Client.Engine.h"
#include "Grid.Model.h"
#include "ViewModel.Base.h"

#include <QColor>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TSchCEnt;
class TSchClas;
class TSeason;
template <typename T>
class TDBList;

// The classes on offer; "Vagas" shows the free places worked out at load.
class TSchClasOfferModel : public TGridModel {
    Q_OBJECT
public:
    explicit TSchClasOfferModel(QObject* aParent = nullptr);
    void SetRows(QList<TSchClas*> aRows, QList<int> aFreePlaces);
    TSchClas* Row(int aRow) const;
    int FreePlaces(int aRow) const;
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;
    static int FieldOf(const QString& aName);

private:
    QList<TSchClas*> FRows;
    QList<int> FFreePlaces;
};

struct TSchCEntFilter {
    qint64 Id = -9999999;
    QString Description;
};

// One enrolment row of the list on the right, grouped by its season.
struct TSchCEntRow {
    QString Group;
    QString Title;
    QString Detail;
    QColor Color;
    qint64 SchClasId = 0;
};

class TViewModelSchCEntSearch : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr qint64 kAll = -9999999;
    static constexpr qint64 kNone = -9999997;
    static constexpr quint16 kEditMembersPermission = 51;
    static inline const QString NoClubPermission = QStringLiteral("Utilizador sem permissões (clube) para esta operação");
    static inline const QString NoPermission = QStringLiteral("Utilizador sem permissões para esta operação.");
    static inline const QString SaveError = QStringLiteral("Ocorreu um erro na gravação!");
    static inline const QString Enrolled = QStringLiteral("Inscrição efetuada com sucesso!");

    enum TFilterKind { fkClub, fkSeason, fkStudio, fkClassX, fkTrainer, fkClassDt, fkClassTp, fkDayOfWeek, FilterCount };

    explicit TViewModelSchCEntSearch(QObject* aParent = nullptr);
    ~TViewModelSchCEntSearch() override;

    TSchClasOfferModel* adsData() const { return FData; }
    const std::vector<TSchCEntRow>& SchCEntRows() const { return FRows; }
    int SchCEntCount() const { return int(FRows.size()); }

    const TSchCEntFilter& Filter(TFilterKind aKind) const { return FFilters[aKind]; }
    void SetFilter(TFilterKind aKind, qint64 aId, const QString& aDescription);
    // The day filter sent: "Todos os dias" (0) is every day.
    qint64 GetFilterDayOfWeekXId() const;
    // The toggles "Aulas Presenciais" and "Aulas Online".
    void SetScheduleToggles(bool aPresential, bool aOnline);
    bool Presential() const { return FPresential; }
    bool Online() const { return FOnline; }
    static qint64 ScheduleType(bool aPresential, bool aOnline);
    void SetOnlyEnabled(bool aValue) { FOnlyEnabled = aValue; }
    bool OnlyEnabled() const { return FOnlyEnabled; }
    QString Title() const;

    // Loads the enrolments and the classes (the seasons once, picking the
    // current one the first time); the rows are replaced on the GUI thread.
    void Load(qint64 aEntityId, std::function<void()> aDone, std::function<void(const QString&)> aFailed);
    // Enrols or unenrols, then (accepted) loads both lists again.
    using TAnswer = std::function<void(bool aSuccess, const QString& aMessage)>;
    void SubscribeScheduleClass(qint64 aEntityId, qint64 aSchClasId, TAnswer aDone, std::function<void(const QString&)> aFailed);
    void UnsubscribeScheduleClass(qint64 aEntityId, qint64 aSchClasId, TAnswer aDone, std::function<void(const QString&)> aFailed);

    // The rules.
    static QList<int> FreePlaces(const QList<TSchClas*>& aClasses, const QList<QPair<qint64, int>>& aSubscribers);
    static void SortClasses(QList<TSchClas*>& aClasses);
    static qint64 CurrentSeason(QList<TSeason*> aSeasons, const QDate& aToday);
    static QString WeekDayDesc(int aDayWkId);
    static QString ClassTime(const TSchClas* aClass);
    static QString ModalityColorText(const TSchClas* aClass);
    static QString AddMemberLink(qint64 aId);
    // The enrolment list's row of an enrolment (its class's texts).
    static TSchCEntRow RowOf(TSchCEnt* aSchCEnt);

private:
    void Apply(const struct TSchCEntLoaded& aLoaded);
    void Run(const QString& aChannel, std::function<std::pair<bool, QString>()> aWork, qint64 aEntityId, TAnswer aDone,
             std::function<void(const QString&)> aFailed);

    TSchClasOfferModel* FData;
    TSchCEntFilter FFilters[FilterCount];
    bool FPresential = true;
    bool FOnline = true;
    bool FOnlyEnabled = true;
    bool FSeasonsLoaded = false;
    std::shared_ptr<void> FKeep;  // what the rows shown point into
    std::vector<TSchCEntRow> FRows;
};
