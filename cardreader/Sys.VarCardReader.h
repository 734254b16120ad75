#pragma once
// Settings of this reader, section "CardReader": the gateway's id of the
// reader, shown in the window's caption.

#include "SysVarConfig.h"

#include <QString>

class TSysVarCardReader : public TSysVarConfig {
public:
    static TSysVarCardReader& GetInstance();

    void Load();

    const QString& UniqueDeviceId() const { return FUniqueDeviceId; }
    void SetUniqueDeviceId(const QString& v);

private:
    TSysVarCardReader();

    QString FUniqueDeviceId;
};
