#pragma once
// Nutritionists, their lists and dashboard.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientNutrio : public TDBClientT<TDBClientNutrio> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    // Deletes the row the view record shows, through a new TNutrio carrying its Id.
    std::unique_ptr<TSysResponseTest> DeleteView(const TNutrioView* DBObject);
    TNutrio* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TNutrio>> GetAll();
    std::unique_ptr<TDBList<TNutrioView>> GetAllView(bool aDisabled);
    std::unique_ptr<TSysResponseTest> Delete(const TNutrio* DBObject);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TNutrio* DBObject);
    std::unique_ptr<TDBList<TNutrioView>> GetByName(const QString& aName);
    // The server takes company, club, nutritionist.
    TNutrioDashboardView* GetNutrioDashBoardView_V2(qint32 aNutrioId, qint32 aClubId, qint32 aCompanyId);
    std::unique_ptr<TDBList<TNutrioView>> GetAllViewByStatus(qint32 aDisabled);
    TNutrio* GetAssociatedNutrio(qint32 aMemberId);
    std::unique_ptr<TSysResponseTest> UpdatePhoto(qint32 PEntityId, const TPhoto* PPhoto);
};
