#pragma once
// The season editor's data: the season (a new one starts and ends now), its
// wrapper, the check of its designation and the save that reads it again.
// The dates are not compared here: the server refuses an end before the
// start, and its message is shown.

#include "ClassCatalogue.Records.h"
#include "SeasonDecor.h"
#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include "DB.Client.Season.h"

#include <functional>
#include <memory>

class TBindSource;

class TViewModelSeasonCRUD : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    explicit TViewModelSeasonCRUD(QObject* aParent = nullptr);
    ~TViewModelSeasonCRUD() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    TSeason* Season() const { return FRecord.Record(); }
    TSeasonDecor* SeasonDecor() const { return FDecor.get(); }
    TBindSource* pbsSeasonDecor() const { return FBind; }

    void NewSeason();
    void GetSeason(qint64 aId, std::function<void(bool, const QString&)> aDone);
    void SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed);
    // The designation is required.
    bool ValidateRequiredColunms(QString& aErrorInfo) const;

    void Update(TStateObj aStateObj) override;

private:
    void Bind(TSeason* aSeason);
    TBindSource* FBind;
    iObserver* FiObserver = nullptr;
    std::unique_ptr<TSeasonDecor> FDecor;
    ClassCatalogue::TCatalogueRecord<TSeason, TDBClientSeason> FRecord;
};
