/*
 * Declares the client for exercises, their photos and the filtered catalogue view. Two forms of
 * ownership meet here: plain lists come as a unique_ptr, while the view queries return a
 * TDBOwnedList that holds the rows too.
 */
#pragma once
// The exercise catalogue.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientWkt : public TDBClientT<TDBClientWkt> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> SaveUpdate(const TWkt* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TWkt* DBObject);
    // The raw pointer does not make the caller the owner.
    TWkt* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TWkt>> GetAll(bool Detailed);
    TDBOwnedList<TWktView> GetAllWktView(const QString& aDescription, qint32 aWorkoutTypeId, qint32 aMuscleGroupId, qint32 aNumberOfRecords, qint32 aPageIndex, const TDBList<TSortBy>& aSortByList, const QString& aTagNames, qint32 aTagOperator, qint32 aClubId);
    // Pass the same filter values as to GetAllWktView; with no page or sort arguments, the count
    // concerns the whole selection and not one page.
    qint32 GetCountAllWktView(const QString& aDescription, qint32 aWorkoutTypeId, qint32 aMuscleGroupId, const QString& aTagNames, qint32 aTagOperator, qint32 aClubId);
    std::unique_ptr<TDBList<TWktPhot>> GetWktPhotBy(qint32 aWktId, bool aDetailed);
    TDateTime GetMaxRecVersion();
    std::unique_ptr<TDBList<TWkt>> GetAllByClub(qint32 aClubId, bool aDetailed);

    // The same query; strJson receives the answer as ASCII JSON text, also
    // when it decodes into an empty list.
    TDBOwnedList<TWktView> GetAllWktView(const QString& aDescription, qint32 aWorkoutTypeId, qint32 aMuscleGroupId,
                                         qint32 aNumberOfRecords, qint32 aPageIndex, const TDBList<TSortBy>& aSortByList,
                                         const QString& aTagNames, qint32 aTagOperator, qint32 aClubId, QString& strJson);
    // Takes no filters or page, so the client cannot narrow the answer.
    TDBOwnedList<TWktView> GetAllWktViewForMobile(QString& strJson);
};
