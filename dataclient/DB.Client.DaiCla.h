/*
 * Declares the calls that list, change and summarise daily classes. Changes return a
 * TSysResponseTest that the caller has to inspect for the outcome, and queries return records,
 * views or dashboards.
 */
#pragma once
// Daily classes: the dated occurrences of a scheduled class and their
// exceptions.

#include "DB.Client.Engine.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Sys.DateTime.h"

#include <QString>
#include <memory>

class TDBClientDaiCla : public TDBClientT<TDBClientDaiCla> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    // The id here is that of the scheduled class, and the date picks the occurrence.
    // RemoveDailyClassException and GetCountSubscribed take a daily class id instead; both are
    // plain qint32, so only the parameter name tells them apart.
    std::unique_ptr<TSysResponseTest> CancelDailyClass(qint32 aSchClaId, TDateTime aClassDate, bool aAbortIfHasValidTickets);
    std::unique_ptr<TSysResponseTest> ChangeTrainerToTheDailyClass(qint32 aSchClaId, qint32 aNewTrainerId, TDateTime aClassDate);
    std::unique_ptr<TSysResponseTest> AddDailyClassException(qint32 aSchClaId, qint32 aNewTrainerId, TDateTime aClassDate, TDateTime aNewClassStart, TDateTime aNewClassEnd);
    std::unique_ptr<TSysResponseTest> RemoveDailyClassException(qint32 aDaiClaId);
    TDaiCla* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TDaiCla>> GetAll();
    std::unique_ptr<TDBList<TDaiCla>> GetAllExceptionsAfter();
    TDaiCla* GetByClassDate(qint32 SchClaId, TDateTime ClassDate);
    std::unique_ptr<TDBList<TDaiCla>> GetBySchClaExceptions(qint32 aSchClaId);
    std::unique_ptr<TDBList<TSchClaView>> GetDailyClasses(TDateTime ClassDate, qint32 ClubId, qint32 EntityId);
    // Like the other methods returning a bare pointer, this signature leaves ownership to the
    // engine's CallObject convention.
    TClassDashboard* GetClassDashBoard2(qint32 PDaiClaId);
    TClassDashboard* GetClassDashBoard3(qint32 PDaiClaId, qint32 PSchClasId);
    std::unique_ptr<TDBList<TDaiClaView>> GetClassOccupationList(qint32 PSchClasId, TDateTime ClassDate);
    // Returned by value as a TDBOwnedList, unlike GetDailyClasses, which gives a unique_ptr to a
    // TDBList of the same view type.
    TDBOwnedList<TSchClaView> GetDailyClassesByTrainer(TDateTime aClassDate, qint32 aClubId, qint32 aTrainerId);
    TDBOwnedList<TSchClaView> GetDailyClassesByTrainer2(TDateTime aClassDate, qint32 aClubId, qint32 aTrainerId, qint32 aClassTpId);
    std::unique_ptr<TSysResponseTest> CreateEmptyDaiCla(qint32 aSchClaId, TDateTime aClassDate);
    qint32 GetCountSubscribed(qint32 aDaiclaId);
};
