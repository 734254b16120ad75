#pragma once
// "Ruturas de Stock": the stock rows at or below a threshold, by club and
// warehouse ("Todos" is -9999999), each with its product, warehouse and
// club. The search is a job: the newest wins.

#include "ViewModel.Base.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TClub;
class TGridModel;
class TOthProd;
class TProd_Wh;
class TWHouse;

class TViewModelStockOutSearch : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr qint32 All = -9999999;
    static constexpr qint32 NoId = -9999997;
    struct TPickerValue {
        qint32 Id = All;
        QString Description = QStringLiteral("Todos");
    };

    explicit TViewModelStockOutSearch(QObject* aParent = nullptr);
    ~TViewModelStockOutSearch() override;

    static QString CountText(int aCount);
    static QString LinkCell(qint64 aId, const QString& aCode, const QString& aColor);

    void SetClub(const TClub* aClub);
    void SetWHouse(const TWHouse* aWhouse);
    void SetClub(qint32 aId, const QString& aText);
    void SetWHouse(qint32 aId, const QString& aText);
    qint32 GetClubId() const { return FClub.Id; }
    qint32 GetWHouseId() const { return FWhouse.Id; }
    const TPickerValue& Club() const { return FClub; }
    const TPickerValue& WHouse() const { return FWhouse; }

    TGridModel* Rows() const;
    const QList<TProd_Wh*>& Prod_WhList() const { return FRows; }
    // A record naming the row's product (only its id), kept by the view model; none for no row.
    TOthProd* GetStockOutForOpen(const TProd_Wh* aProd_Wh);

    using TDone = std::function<void(bool aOk, const QString& aError)>;
    void GetStockOuts(qint32 aClubId, qint32 aWHouseId, double aStock, TDone aDone);
    struct TSent {
        qint32 ClubId = 0, WHouseId = 0;
        double Stock = 0;
    };
    const TSent& LastSent() const { return FSent; }

    struct THolder;

signals:
    void PickersChanged();

private:
    class TRowsModel;
    TPickerValue FClub, FWhouse;
    std::shared_ptr<THolder> FHolder;
    QList<TProd_Wh*> FRows;
    TRowsModel* FModel;
    TSent FSent;
};
