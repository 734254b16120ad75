#pragma once
// Server-side settings, keyed by section and field, and by module.
// A module goes to the server as the ordinal of its value.

#include "DB.Client.Engine.h"
#include "DB.SchemaEnum.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientSetting : public TDBClientT<TDBClientSetting> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TSetting* Get(const QString& pKeySection, const QString& pKeyField);
    std::unique_ptr<TDBList<TSetting>> GetAccessSysGlobalConst();
    std::unique_ptr<TDBList<TSetting>> GetAll(const QString& pKeySection);
    std::unique_ptr<TDBList<TSetting>> GetEditableSetting(TModuleId aModuleName);
    std::unique_ptr<TDBList<TSetting>> GetAllSetting(TModuleId aModuleName);
    TDateTime GetMaxRecVersion(TModuleId aModuleName);
    std::unique_ptr<TDBList<TSetting>> GetSystemSetting(TModuleId aModuleName);
    std::unique_ptr<TSysResponseTest> SaveAuthorizedUserQuiv(const TSetting* DBObject);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TSetting* DBObject);
};
