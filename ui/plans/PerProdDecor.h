/*
 * Declares the wrappers through which bindings read and change a plan and its rows. Each one
 * borrows an entity pointer and an observer, registers the observer for its own lifetime and
 * exposes the entity's values as Qt properties. TPlanLinkDecor, their common base, decides which
 * collector owns the link objects that setters make, so the choice between SetKeep and the
 * wrapper's own collector matters before editing starts. Texts worked out from a code have setters
 * that do nothing; the code's own setter is what changes them.
 */
#pragma once
// The observer wrappers of the plan editor: TPerProdDecor over the plan
// (every tab binds it), and one wrapper per row of the plan's allowed zones
// (TAZ_ProdDecor), schedules (TSchPProDecor) and class kinds
// (TProdClaDecor). Setters write the entity and set the state Modified,
// except where noted.

#include "Decor.h"
#include "Sys.DateTime.h"

#include <QString>

// Only pointers to the entities appear here, so forward declarations are enough. The .cpp calls
// their methods and includes DB.Schema.h for that.
class TAZ_Prod;
class TPerProd;
class TProdCla;
class TSchPPro;

// Link objects a setter makes go into the collector given with SetKeep (one
// that outlives the wrapper, as the entity keeps pointing at them), else
// into the wrapper's own.
class TPlanLinkDecor : public TDecor {
    Q_OBJECT
public:
    using TDecor::TDecor;
    // Takes no ownership. It affects only links made afterwards, since those already made stay in
    // the collector they were added to; null goes back to the wrapper's own.
    void SetKeep(TGarbageCollector* aKeep) { FKeep = aKeep; }

protected:
    // The collector is chosen anew at each call. A link put in the wrapper's own collector must
    // not be used through the entity once the wrapper is gone.
    TGarbageCollector& LinkStore() { return FKeep ? *FKeep : GarbageCollector(); }

private:
    // Null means that no outside collector was given, and LinkStore then falls back to
    // GarbageCollector().
    TGarbageCollector* FKeep = nullptr;
};

// Bindings see AverageMonthlyFee and ProRataOnFirstPerPay as bool, through the Checked accessors,
// while C++ callers of the plain methods get the stored int. A change to one of these fields has
// to keep both views in step.
class TPerProdDecor : public TPlanLinkDecor {
    Q_OBJECT
    Q_PROPERTY(int AccTypeId READ AccTypeId WRITE SetAccTypeId)
    Q_PROPERTY(QString AccTypeDesc READ AccTypeDesc WRITE SetAccTypeDesc)
    Q_PROPERTY(int AccessNumber READ AccessNumber WRITE SetAccessNumber)
    Q_PROPERTY(int AccTypeIdC READ AccTypeIdC WRITE SetAccTypeIdC)
    Q_PROPERTY(QString AccTypeCDesc READ AccTypeCDesc WRITE SetAccTypeCDesc)
    Q_PROPERTY(int ClassTicketNr READ ClassTicketNr WRITE SetClassTicketNr)
    Q_PROPERTY(int PaymentTolerance READ PaymentTolerance WRITE SetPaymentTolerance)
    Q_PROPERTY(int DaysInPeriod READ DaysInPeriod WRITE SetDaysInPeriod)
    Q_PROPERTY(int CheckSchedule READ CheckSchedule WRITE SetCheckSchedule)
    Q_PROPERTY(int CheckAccessZone READ CheckAccessZone WRITE SetCheckAccessZone)
    Q_PROPERTY(qint64 PeriodId READ PeriodId WRITE SetPeriodId)
    Q_PROPERTY(QString PeriodDesc READ PeriodDesc WRITE SetPeriodDesc)
    Q_PROPERTY(qint64 AgreemId READ AgreemId WRITE SetAgreemId)
    Q_PROPERTY(QString AgreemDesc READ AgreemDesc WRITE SetAgreemDesc)
    Q_PROPERTY(double PackSessionNr READ PackSessionNr WRITE SetPackSessionNr)
    Q_PROPERTY(int PackSessionTime READ PackSessionTime WRITE SetPackSessionTime)
    Q_PROPERTY(int PackTypeId READ PackTypeId WRITE SetPackTypeId)
    Q_PROPERTY(QString PackTypeDesc READ PackTypeDesc WRITE SetPackTypeDesc)
    Q_PROPERTY(int ChangeStatus READ ChangeStatus WRITE SetChangeStatus)
    Q_PROPERTY(bool AverageMonthlyFee READ AverageMonthlyFeeChecked WRITE SetAverageMonthlyFeeChecked)
    Q_PROPERTY(bool ProRataOnFirstPerPay READ ProRataOnFirstPerPayChecked WRITE SetProRataOnFirstPerPayChecked)
    Q_PROPERTY(int ClassAdvancePriority READ ClassAdvancePriority WRITE SetClassAdvancePriority)
    Q_PROPERTY(QString ClassAdvancePriorityDesc READ ClassAdvancePriorityDesc WRITE SetClassAdvancePriorityDesc)
    Q_PROPERTY(QString TagNames READ TagNames WRITE SetTagNames)
    Q_PROPERTY(qint64 DrinkMcId READ DrinkMcId WRITE SetDrinkMcId)
    Q_PROPERTY(QString DrinkMcDesc READ DrinkMcDesc WRITE SetDrinkMcDesc)
public:
    // The plan must not be null and has to stay alive as long as the wrapper is used, because the
    // accessors go straight to it without a check.
    TPerProdDecor(TPerProd* aPerProd, iObserver* aiObserver);
    ~TPerProdDecor() override;
    // Hands out the borrowed pointer itself, so changes made directly through it do not set the
    // wrapper's state to Modified.
    TPerProd* PerProd() const { return FPerProd; }

    // The texts of the enumerations the tabs show.
    static QString AccTypeText(qint64 aId);
    static QString AccTypeCText(qint64 aId);
    static QString PackTypeText(qint64 aId);
    static QString ClassAdvancePriorityText(qint64 aId);

    int AccTypeId() const;
    void SetAccTypeId(int aValue);
    QString AccTypeDesc() const;
    // Does nothing, because AccTypeDesc is worked out from the code: a text written by a binding
    // is ignored, and SetAccTypeId is the way to change it. The same holds for the setters of
    // AccTypeCDesc, PackTypeDesc and ClassAdvancePriorityDesc.
    void SetAccTypeDesc(const QString&) {}
    int AccessNumber() const;
    void SetAccessNumber(int aValue);
    int AccTypeIdC() const;
    void SetAccTypeIdC(int aValue);
    QString AccTypeCDesc() const;
    void SetAccTypeCDesc(const QString&) {}
    int ClassTicketNr() const;
    void SetClassTicketNr(int aValue);
    int PaymentTolerance() const;
    void SetPaymentTolerance(int aValue);
    int DaysInPeriod() const;
    void SetDaysInPeriod(int aValue);
    int CheckSchedule() const;
    void SetCheckSchedule(int aValue);
    int CheckAccessZone() const;
    void SetCheckAccessZone(int aValue);
    qint64 PeriodId() const;
    void SetPeriodId(qint64 aValue);
    QString PeriodDesc() const;
    // An empty text is ignored, so this cannot clear a description.
    void SetPeriodDesc(const QString& aValue);
    qint64 AgreemId() const;
    void SetAgreemId(qint64 aValue);
    QString AgreemDesc() const;
    void SetAgreemDesc(const QString& aValue);
    double PackSessionNr() const;
    void SetPackSessionNr(double aValue);
    int PackSessionTime() const;
    void SetPackSessionTime(int aValue);
    int PackTypeId() const;
    void SetPackTypeId(int aValue);
    QString PackTypeDesc() const;
    void SetPackTypeDesc(const QString&) {}
    int ChangeStatus() const;
    void SetChangeStatus(int aValue);
    int AverageMonthlyFee() const;
    void SetAverageMonthlyFee(int aValue);
    // Any number other than 0 counts as checked, so a stored 2 shows a tick.
    bool AverageMonthlyFeeChecked() const { return AverageMonthlyFee() != 0; }
    // Stores exactly 1 or 0: writing true over a stored 2 leaves 1. It goes through the int
    // setter, which also sets the state Modified.
    void SetAverageMonthlyFeeChecked(bool aValue) { SetAverageMonthlyFee(aValue ? 1 : 0); }
    int ProRataOnFirstPerPay() const;
    void SetProRataOnFirstPerPay(int aValue);
    bool ProRataOnFirstPerPayChecked() const { return ProRataOnFirstPerPay() != 0; }
    void SetProRataOnFirstPerPayChecked(bool aValue) { SetProRataOnFirstPerPay(aValue ? 1 : 0); }
    int ClassAdvancePriority() const;
    void SetClassAdvancePriority(int aValue);
    QString ClassAdvancePriorityDesc() const;
    void SetClassAdvancePriorityDesc(const QString&) {}
    QString TagNames() const;
    void SetTagNames(const QString& aValue);
    qint64 DrinkMcId() const;
    void SetDrinkMcId(qint64 aValue);
    QString DrinkMcDesc() const;
    // Has an effect only once a link exists, so call SetDrinkMcId before it.
    void SetDrinkMcDesc(const QString& aValue);

private:
    // The plan's setters call this after writing the entity; a new setter has to do the same, or
    // its change leaves the state as it was.
    void Modified() { SetStateObj(TStateObj::Modified); }
    // Borrowed, never deleted here.
    TPerProd* FPerProd;
    iObserver* FiObserver;
};

// Wraps one allowed zone of the plan. Only SetAccZoneId marks the row Modified; the id and the
// description are written without touching the state.
class TAZ_ProdDecor : public TPlanLinkDecor {
    Q_OBJECT
    Q_PROPERTY(qint64 Id READ Id WRITE SetId)
    Q_PROPERTY(qint64 AccZoneId READ AccZoneId WRITE SetAccZoneId)
    Q_PROPERTY(QString AccZoneDescription READ AccZoneDescription WRITE SetAccZoneDescription)
public:
    TAZ_ProdDecor(TAZ_Prod* aRow, iObserver* aiObserver);
    ~TAZ_ProdDecor() override;
    TAZ_Prod* Row() const { return FRow; }
    qint64 Id() const;
    void SetId(qint64 aValue);
    qint64 AccZoneId() const;
    void SetAccZoneId(qint64 aValue);
    QString AccZoneDescription() const;
    void SetAccZoneDescription(const QString& aValue);

private:
    TAZ_Prod* FRow;
    iObserver* FiObserver;
};

// Wraps one schedule row. The start and end times are not Qt properties: a binding sees them only
// as the read-only DetailForBinding text, and C++ code changes them through the setters, which
// mark the row Modified.
class TSchPProDecor : public TPlanLinkDecor {
    Q_OBJECT
    Q_PROPERTY(qint64 Id READ Id WRITE SetId)
    Q_PROPERTY(int DayWkId READ DayWkId WRITE SetDayWkId)
    Q_PROPERTY(QString Description READ Description)
    Q_PROPERTY(QString DetailForBinding READ DetailForBinding)
public:
    TSchPProDecor(TSchPPro* aRow, iObserver* aiObserver);
    ~TSchPProDecor() override;
    TSchPPro* Row() const { return FRow; }
    // "Todos os dias" for 0, "domingo" 1 to "sábado" 7, empty otherwise.
    static QString DayText(qint64 aDayWkId);
    qint64 Id() const;
    void SetId(qint64 aValue);
    int DayWkId() const;
    // No range check: a number outside 0 to 7 is stored and then reads as an empty Description.
    void SetDayWkId(int aValue);
    QString Description() const;
    TDateTime ScheduleStart() const;
    void SetScheduleStart(TDateTime aValue);
    TDateTime ScheduleEnd() const;
    void SetScheduleEnd(TDateTime aValue);
    // "hh:nn:ss - hh:nn:ss".
    QString DetailForBinding() const;

private:
    TSchPPro* FRow;
    iObserver* FiObserver;
};

// Wraps one class kind row and works like the zone wrapper: the id setter makes the link and marks
// the row, the description setter needs an existing link.
class TProdClaDecor : public TPlanLinkDecor {
    Q_OBJECT
    Q_PROPERTY(qint64 Id READ Id WRITE SetId)
    Q_PROPERTY(qint64 ClassXId READ ClassXId WRITE SetClassXId)
    Q_PROPERTY(QString ClassXDescription READ ClassXDescription WRITE SetClassXDescription)
public:
    TProdClaDecor(TProdCla* aRow, iObserver* aiObserver);
    ~TProdClaDecor() override;
    TProdCla* Row() const { return FRow; }
    qint64 Id() const;
    void SetId(qint64 aValue);
    qint64 ClassXId() const;
    void SetClassXId(qint64 aValue);
    QString ClassXDescription() const;
    void SetClassXDescription(const QString& aValue);

private:
    TProdCla* FRow;
    // Kept so that the destructor can remove the same observer the constructor registered.
    iObserver* FiObserver;
};
