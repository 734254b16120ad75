/*
 * Declares a client for reading and changing discounts. The list methods give the caller an owned
 * list and Get a raw pointer; SaveUpdate and Delete take the whole object rather than its id and
 * answer with a response.
 */
#pragma once
// Discounts. The first flag of GetAll and GetAllOrderByPerc goes unchanged into the
// server's aEnabled.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientDiscoun : public TDBClientT<TDBClientDiscoun> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TDiscoun* Get(qint32 Id);
    std::unique_ptr<TDBList<TDiscoun>> GetAll(bool aDisable, bool aSingleDiscount);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TDiscoun* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TDiscoun* DBObject);
    std::unique_ptr<TDBList<TDiscoun>> GetAllOrderByPerc(bool aDisable, bool aSingleDiscount);
    std::unique_ptr<TDBList<TDiscoun>> GetAll2(bool aEnabled, bool aOrderByPerc, qint32 aDiscountTypeId);
};
