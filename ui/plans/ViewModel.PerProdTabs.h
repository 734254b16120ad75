#pragma once
// The view models of the plan editor's tabs. Each binds the plan through a
// TPerProdDecor and reports every change to the editor (its observer). The
// list editors keep one row wrapper per row of the plan's list, in order.
//
// Link and row objects made here live in a collector that a new plan does
// not empty: the plan keeps pointing at them until the editor goes.

#include "PerProdDecor.h"
#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TBindSource;
class TPerProd;

// An id and a text: a zone, a class kind, a period, an agreement.
struct TPerProdChoice {
    qint64 Id = 0;
    QString Description;
    int Extra = 0;  // a period's PeriodIn
};

// The common part: the plan, its wrapper, the binding source over it.
class TViewModelPerProdTab : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    explicit TViewModelPerProdTab(QObject* aParent = nullptr);
    ~TViewModelPerProdTab() override;
    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    // A new wrapper over the plan (the previous one goes).
    virtual void SetPerProd(TPerProd* aPerProd);
    TPerProd* PerProd() const { return FPerProd; }
    TPerProdDecor* Decor() const { return FPerProdDecor.get(); }
    TBindSource* pbsPerProdDecor() const { return FBind; }
    void Update(TStateObj aStateObj) override;

protected:
    void Rebind();
    // Objects the plan may point at after the wrapper is gone.
    TGarbageCollector& Kept() { return FKept; }
    TPerProd* FPerProd = nullptr;
    std::unique_ptr<TPerProdDecor> FPerProdDecor;
    iObserver* FiObserver = nullptr;
    TBindSource* FBind;

private:
    TGarbageCollector FKept;
};

// "Plano de Pagamento": period, renewal, days in period, tolerance.
class TViewModelPerProd : public TViewModelPerProdTab {
    Q_OBJECT
public:
    using TViewModelPerProdTab::TViewModelPerProdTab;
    // A chosen agreement or period (nullptr: the plan's link set to none).
    void SetAgreem(const TPerProdChoice* aAgreem);
    void SetPeriod(const TPerProdChoice* aPeriod);
};

// "Controlo de Entradas": the access type and count.
class TViewModelPerProdAccess : public TViewModelPerProdTab {
    Q_OBJECT
public:
    using TViewModelPerProdTab::TViewModelPerProdTab;
    // The entries that go with a type: 0 none, 1 per day, week or month, 999 free.
    static int EntriesFor(int aAccType);
    void SetAccType(int aAccType);
};

// "Controlo de Reservas": the booking type and count, the priority.
class TViewModelPerProdClassX : public TViewModelPerProdTab {
    Q_OBJECT
public:
    using TViewModelPerProdTab::TViewModelPerProdTab;
    void SetAccType(int aAccTypeC);
    void SetClassAdvancePriority(int aPriority);
};

// "Pack de Sessões ": the pack type.
class TViewModelPerProdPack : public TViewModelPerProdTab {
    Q_OBJECT
public:
    using TViewModelPerProdTab::TViewModelPerProdTab;
    void SetPackType(int aPackType);
};

// The allowed zones.
class TViewModelAZ_Prod : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    // The extra item of the zone lookup: every zone.
    static constexpr qint64 AllZones = -9999999;
    explicit TViewModelAZ_Prod(QObject* aParent = nullptr);
    ~TViewModelAZ_Prod() override;
    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    void SetPerProd(TPerProd* aPerProd);
    const std::vector<std::unique_ptr<TAZ_ProdDecor>>& Rows() const { return FAZ_ProdDecorList; }
    // The zone picked in the add dialog (id 0: none).
    const TPerProdChoice& AccZone() const { return FAccZone; }
    void SetAccZone(const TPerProdChoice& aAccZone) { FAccZone = aAccZone; }
    void ClearAccZone() { FAccZone = {}; }
    // Adds the zones not yet among the rows, in the order given; Modified
    // once when any was added. Answers how many were added.
    int AddAccZones(const QList<TPerProdChoice>& aZones);
    // Every zone of the server, read in a job; aDone(added) on the GUI thread.
    void AddAllAccZones(std::function<void(int)> aDone, std::function<void(const QString&)> aFailed);
    bool RemoveByIndex(int aIndex);
    // Empties the plan's list without a report (access type "none").
    void ClearAZ_ProdList();
    void Update(TStateObj aStateObj) override;

signals:
    void RowsChanged();

private:
    void RebuildRows();
    TPerProd* FPerProd = nullptr;
    TPerProdChoice FAccZone;
    std::vector<std::unique_ptr<TAZ_ProdDecor>> FAZ_ProdDecorList;
    iObserver* FiObserver = nullptr;
};

// The allowed schedules.
class TViewModelSchPPro : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    // No weekday picked.
    static constexpr qint64 NoDay = -9999997;
    explicit TViewModelSchPPro(QObject* aParent = nullptr);
    ~TViewModelSchPPro() override;
    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    void SetPerProd(TPerProd* aPerProd);
    const std::vector<std::unique_ptr<TSchPProDecor>>& Rows() const { return FSchPProDecorList; }
    const TPerProdChoice& DayOfWeek() const { return FDayOfWeekX; }
    void SetDayOfWeek(const TPerProdChoice& aDay) { FDayOfWeekX = aDay; }
    void ClearDayOfWeek() { FDayOfWeekX = {NoDay, QString()}; }
    // The weekday lookup: "Todos os dias", then Monday to Saturday, Sunday.
    static QList<TPerProdChoice> DayChoices();
    // Whether a range may be added: start strictly before end, to the whole second.
    static bool IsValidRange(TDateTime aStart, TDateTime aEnd);
    // Rows for the weekday (0: seven, Monday first, Sunday last); repeats are
    // accepted. Modified once.
    void AddDayOfWeek(qint64 aDayWkId, TDateTime aScheduleStart, TDateTime aScheduleEnd);
    bool RemoveByIndex(int aIndex);
    void ClearSchPProList();
    void Update(TStateObj aStateObj) override;

signals:
    void RowsChanged();

private:
    void RebuildRows();
    TPerProd* FPerProd = nullptr;
    TPerProdChoice FDayOfWeekX{NoDay, QString()};
    std::vector<std::unique_ptr<TSchPProDecor>> FSchPProDecorList;
    iObserver* FiObserver = nullptr;
};

// The allowed class kinds.
class TViewModelProdCla : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    explicit TViewModelProdCla(QObject* aParent = nullptr);
    ~TViewModelProdCla() override;
    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    void SetPerProd(TPerProd* aPerProd);
    const std::vector<std::unique_ptr<TProdClaDecor>>& Rows() const { return FProdClaDecorList; }
    const TPerProdChoice& ClassX() const { return FClassX; }
    void SetClassX(const TPerProdChoice& aClassX) { FClassX = aClassX; }
    void ClearClassX() { FClassX = {}; }
    // Adds the kinds not yet among the rows, in the order given; Modified for
    // each one added. Answers how many were added.
    int AddClassXs(const QList<TPerProdChoice>& aKinds);
    // "Adicionar todas": every class kind of the server, read in a job.
    void AddAllClasses(std::function<void(int)> aDone, std::function<void(const QString&)> aFailed);
    // Removes the row; answers the row to select then (the one before, or
    // the first), -1 when none is left or nothing was removed.
    int RemoveByIndex(int aIndex);
    void ClearProdClaList();
    void Update(TStateObj aStateObj) override;

signals:
    void RowsChanged();

private:
    void RebuildRows();
    TPerProd* FPerProd = nullptr;
    TPerProdChoice FClassX;
    std::vector<std::unique_ptr<TProdClaDecor>> FProdClaDecorList;
    iObserver* FiObserver = nullptr;
};
