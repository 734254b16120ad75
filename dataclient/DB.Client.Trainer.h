#pragma once
// Trainers, their lists and dashboards.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientTrainer : public TDBClientT<TDBClientTrainer> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    // Deletes the row the view record shows, through a new TTrainer carrying its Id.
    std::unique_ptr<TSysResponseTest> DeleteView(const TTrainerView* DBObject);
    TTrainer* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TTrainer>> GetAll();
    // The server takes the club first, then the trainer.
    TTrainerDashboard* GetTrainerDashBoard(qint32 PEntityId, qint32 PClubId, TDateTime PRefDate);
    std::unique_ptr<TSysResponseTest> Delete(const TTrainer* DBObject);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TTrainer* DBObject);
    std::unique_ptr<TSysResponseTest> UpdatePhoto(qint32 PEntityId, const TPhoto* PPhoto);
    std::unique_ptr<TDBList<TTrainerView>> GetByName(const QString& aName);
    std::unique_ptr<TDBList<TTrainerView>> GetAllView(bool aDisabled);
    std::unique_ptr<TDBList<TTrainerView>> GetAllViewByStatus(qint32 aDisabled);
    TTrainer* GetAssociatedTrainer(qint32 aMemberId);
    // The server takes company, club, trainer.
    TTrainerDashboardView* GetTrainerDashBoardView_V2(qint32 aTrainerId, qint32 aClubId, qint32 aCompanyId);
};
