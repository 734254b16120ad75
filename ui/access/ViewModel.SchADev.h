#pragma once
// The weekly windows of an access device, edited in memory (they reach the
// server when the device is saved): the rows in the device's order, a
// window added on one weekday, a row removed, and the weekday chosen for
// the next window (Monday at each opening of the add popup).

#include "DB.Object.h"
#include "Enum.Translator.h"
#include "ViewModel.Base.h"

#include <QAbstractListModel>
#include <QTime>

#include <memory>
#include <vector>

class TAccDev;
class TSchADevDecor;
class iObserver;

// The rows' lines ("segunda: 08:00:00->22:00:00").
class TSchADevListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& aIndex, int aRole = Qt::DisplayRole) const override;
    void SetRows(std::vector<TSchADevDecor*> aRows);

private:
    std::vector<TSchADevDecor*> FRows;
};

class TViewModelSchADev : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr int Monday = 2;
    static inline const QString InvalidWindow = QStringLiteral("O horário escolhido não é válido.");
    // "" when a window from aStart to aEnd may be added (to the second, start before end).
    static QString WindowRefusal(const QTime& aStart, const QTime& aEnd);

    explicit TViewModelSchADev(QObject* aParent = nullptr);
    ~TViewModelSchADev() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    // The device's rows, in its list's order (nullptr: none).
    void SetAccDev(TAccDev* aAccDev);
    TAccDev* AccDev() const { return FAccDev; }
    TSchADevListModel* pbsSchADevDecor() const { return FList; }
    int Count() const { return int(FDecors.size()); }
    TSchADevDecor* At(int aIndex) const;

    // A window on the weekday of aDayOfWeek; Modified goes to the observer.
    void AddDayOfWeek(const TEnumForBinding* aDayOfWeek, const QTime& aScheduleStart, const QTime& aScheduleEnd);
    void RemoveByIndex(int aIndex);

    void SetWkDayId(const TEnumForBinding* aWkDayId);
    void ClearDayOfWeek();
    const TEnumForBinding& DayWkIdEnum() const { return FDayWkIdEnum; }

private:
    void Rebind();
    TAccDev* FAccDev = nullptr;
    iObserver* FiObserver = nullptr;
    TSchADevListModel* FList;
    std::vector<std::unique_ptr<TSchADevDecor>> FDecors;
    TObjectArena FRows;
    TEnumForBinding FDayWkIdEnum;
};
