#pragma once
// The view model of a party's identification block: binds the entity's
// wrapper, gives the entity a billing address when it has none, replaces or
// removes the photo, sets the club and asks the server whether another
// record already uses a cell phone or an e-mail.

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class TBindSource;
class TClub;
class TEntity;
class TEntityDecor;

class TViewModelEntity : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    static constexpr int NoId = -9999997;

    explicit TViewModelEntity(QObject* aParent = nullptr);
    ~TViewModelEntity() override;

    TBindSource* pbsEntityDecor() const { return FBindSource; }
    TEntity* Entity() const { return FEntity; }
    TEntityDecor* EntityDecor() const { return FEntityDecor.get(); }
    // The photo was replaced or removed since the entity was bound.
    bool PhotoUpdated() const { return FUpdatePhoto; }
    iObserver* Observer() const { return FObserver; }
    void SetObserver(iObserver* aObserver) { FObserver = aObserver; }

    // A new wrapper over the entity (the previous one is released).
    void SetEntity(TEntity* aEntity);
    void Update(TStateObj aStateObj) override;
    bool ValidateRequiredColunms(QString& aErrorInfo);
    int GetClubId() const;
    // With a club: its id and name; without: no club.
    void SetClub(const TClub* aClub);
    // A picture's bytes replace the photo; empty bytes remove it.
    void PhotoUpdate(const QByteArray& aStream);

    // The server's text about another record that uses the cell phone or the
    // e-mail (empty when none), handed to aAnswer on the GUI thread while
    // this view model lives. A failure is logged.
    using TAnswer = std::function<void(const QString&)>;
    void GetEntityByCellPhoneAndEmail(qint32 aEntityId, const QString& aCellPhone, const QString& aEmail, qint32 aProspecId,
                                      TAnswer aAnswer);

private:
    void Rebind();
    TBindSource* FBindSource;
    TEntity* FEntity = nullptr;
    std::unique_ptr<TEntityDecor> FEntityDecor;
    bool FUpdatePhoto = false;
    iObserver* FObserver = nullptr;
};
