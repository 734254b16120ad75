#pragma once
// The data client of the server class TSMIdent.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientIdent : public TDBClientT<TDBClientIdent> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TIdent* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TIdent>> GetAll(bool Detailed);
    TIdent* GetEntity(const QString& CardNumber);
    std::unique_ptr<TDBList<TIdent>> GetByEntity(qint32 EntityId);
    TIdent* GetIdentAndSetBeginExpire(qint32 aEntityId);
    TIdent* GetIdentifierByCustomCod(const QString& CustomCod);
    TIdent* GetIdentifierByEntityId(qint32 vEntityId);
    bool IsEnabledCheckFingerprint();
};
