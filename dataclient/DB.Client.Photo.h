#pragma once
// The data client of the server class TSMPhoto.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientPhoto : public TDBClientT<TDBClientPhoto> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TPhoto* Get(qint32 Id);
    std::unique_ptr<TDBList<TPhoto>> GetAll();
};
