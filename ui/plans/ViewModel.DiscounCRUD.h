#pragma once
// The discount editors' data: one discount (a recurring one, or a single
// one identified by a promotional code), its wrapper for the editors'
// fields, and its load and save (the percentage kept with two decimals,
// ties to even; the stored copy read again after a save).

#include "Decor.h"
#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <QString>

#include <functional>
#include <memory>

class TBindSource;
class TDiscoun;

// The fields of the editors over one discount.
class TDiscounCRUDDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(double DiscountPerc READ DiscountPerc WRITE SetDiscountPerc)
    Q_PROPERTY(bool EnabledChecked READ EnabledChecked WRITE SetEnabledChecked)
    Q_PROPERTY(QString PromotionalCode READ PromotionalCode WRITE SetPromotionalCode)
    Q_PROPERTY(int MinActiveMembers READ MinActiveMembers WRITE SetMinActiveMembers)
public:
    TDiscounCRUDDecor(TDiscoun* aDiscoun, iObserver* aiObserver);
    ~TDiscounCRUDDecor() override;
    QString Description() const;
    void SetDescription(const QString& aValue);
    double DiscountPerc() const;
    void SetDiscountPerc(double aValue);
    bool EnabledChecked() const;
    void SetEnabledChecked(bool aValue);
    QString PromotionalCode() const;
    void SetPromotionalCode(const QString& aValue);
    int MinActiveMembers() const;
    void SetMinActiveMembers(int aValue);

private:
    TDiscoun* FDiscoun;
    iObserver* FiObserver;
};

class TViewModelDiscounCRUD : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    static constexpr double MaxPercent = 100.0;
    explicit TViewModelDiscounCRUD(QObject* aParent = nullptr);
    ~TViewModelDiscounCRUD() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    TDiscoun* Discoun() const { return FDiscoun; }
    TBindSource* bdsData() const { return FBind; }
    TDiscounCRUDDecor* Decor() const { return FDecor.get(); }

    // A new discount: active, recurring (SingleDiscount 0) or single (1).
    void NewDiscoun();
    void NewSingleDiscoun();
    // Reads the discount (aDone on the GUI thread; false with the text).
    void GetDiscoun(qint64 aId, std::function<void(bool, const QString&)> aDone);
    // The percentage as it is stored: two decimals, ties to even.
    static double RoundPercent(double aValue);
    // Saves and reads the stored copy again. aDone: success, the server's
    // message, whether it was new.
    void SaveUpdateAndReload(std::function<void(bool, const QString&, bool)> aDone,
                             std::function<void(const QString&)> aFailed);

    void Update(TStateObj aStateObj) override;

private:
    void Bind(TDiscoun* aDiscoun);
    TBindSource* FBind;
    TDiscoun* FDiscoun = nullptr;
    std::unique_ptr<TDiscounCRUDDecor> FDecor;
    iObserver* FiObserver = nullptr;
};
