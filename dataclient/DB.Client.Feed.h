#pragma once
// The data client of the server class TSMFeed: the news feed of the member app.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QByteArray>
#include <QString>
#include <memory>

class TDBClientFeed : public TDBClientT<TDBClientFeed> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> SaveUpdate(const TFeed* DBObject, bool aUpdatePhoto);
    std::unique_ptr<TSysResponseTest> Delete(const TFeed* DBObject);
    TFeed* Get(qint32 Id);
    std::unique_ptr<TDBList<TFeed>> GetAll(bool Detailed);
    // The same, also handing back the answer's JSON text (plain ASCII, written
    // before the answer is decoded).
    std::unique_ptr<TDBList<TFeed>> GetAll(bool Detailed, QString& strJson);
    TDateTime GetMaxRecVersion();

    // A JSON text made compact and plain ASCII: every code unit below 32 or
    // above 127 inside a string becomes \uXXXX (upper-case hex), blanks
    // between tokens are dropped.
    static QString AsciiJsonText(const QByteArray& aUtf8Json);
};
