#pragma once
// Everything about one quota: its values, the documents issued for it, the
// direct-debit collections it went through and the payment links asked for
// it, with the unlock of a detail held by a collection.

#include "DB.Client.Engine.h"
#include "Decor.h"
#include "Grid.Model.h"
#include "ViewModel.Base.h"

#include <QStringList>

#include <functional>
#include <memory>

class TPerPay;
class TPerPayDecor;
class TDebItmD;
class TItemPP;
class TMBPayView;

// A grid over rows the view model keeps: the texts come from a function.
class TPerPayDetailGrid : public TGridModel {
    Q_OBJECT
public:
    using TCell = std::function<QVariant(int aRow, int aField)>;
    TPerPayDetailGrid(QList<TGridField> aFields, QObject* aParent);
    void SetRows(int aCount, TCell aCell);
    int RowCount() const override { return FCount; }
    QVariant Value(int aRow, int aField) const override { return FCell && aRow < FCount ? FCell(aRow, aField) : QVariant(); }

private:
    int FCount = 0;
    TCell FCell;
};

class TViewModelPerPayDetail : public TViewModelBase {
    Q_OBJECT
public:
    enum TTab { tbValues, tbDocuments, tbDebits, tbLinks };
    explicit TViewModelPerPayDetail(QObject* aParent = nullptr, iObserver* aiObserver = nullptr);
    ~TViewModelPerPayDetail() override;

    // Holds the quota (not owned), wraps it and fills the five values.
    void SetPerPay(TPerPay* aPerPay);
    TPerPay* PerPay() const { return FPerPay; }
    TPerPayDecor* PerPayDecor() const { return FPerPayDecor; }
    const QStringList& ValueTexts() const { return FValues; }

    TPerPayDetailGrid* adsPerPayItem() const { return FValuesGrid; }
    TPerPayDetailGrid* adsItemPP() const { return FItemPPGrid; }
    TPerPayDetailGrid* adsData() const { return FDebitGrid; }
    TPerPayDetailGrid* adsMBPay() const { return FMBPayGrid; }
    TPerPayDetailGrid* Grid(TTab aTab) const;

    // Reads a tab's rows (the values tab reads nothing); aDone after either end.
    void LoadTab(TTab aTab, std::function<void()> aDone, std::function<void(const QString&)> aFailed);
    // Unlocks a direct-debit detail, then reads the debits and documents again.
    void SetDebitPerpayUnlocked(qint64 aDebItmDId, std::function<void(bool, const QString&)> aDone,
                                std::function<void(const QString&)> aFailed);

    // The computed texts of the grids.
    static QString ItemStateText(const TDebItmD& aDetail);
    static QString RequestedCollectionText(const TDebItmD& aDetail);
    static QString UnlockText(const TDebItmD& aDetail, const QString& aLinkColour);
    static QString DocumentStatusText(int aStatusId);
    static QString DateTimeText(TDateTime aWhen);
    static QString MBPayStatusText(int aStatus);
    // The link cell: an anchor to the escaped address around the picture.
    static QString PaymentUrlCell(const QString& aUrl);
    // Only https addresses are copied.
    static bool IsCopyableLink(const QString& aHref);

private:
    void ShowDebits();
    void ShowDocuments();
    void ShowLinks();
    TPerPay* FPerPay = nullptr;
    TPerPayDecor* FPerPayDecor = nullptr;
    iObserver* FiObserver;
    QStringList FValues;
    QList<double> FAmounts;  // the values' figures, as the grid shows them
    TPerPayDetailGrid* FValuesGrid;
    TPerPayDetailGrid* FItemPPGrid;
    TPerPayDetailGrid* FDebitGrid;
    TPerPayDetailGrid* FMBPayGrid;
    std::shared_ptr<void> FDebitHolder, FItemPPHolder, FMBPayHolder;
    std::shared_ptr<TDBList<TDebItmD>> FDebItmDList;
    std::shared_ptr<TDBList<TItemPP>> FItemPPList;
    std::shared_ptr<TDBList<TMBPayView>> FMBPayViewList;
};
