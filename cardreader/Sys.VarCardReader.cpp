#include "Sys.VarCardReader.h"

namespace {
const QString kSection = QStringLiteral("CardReader");
const QString kUniqueDeviceId = QStringLiteral("UniqueDeviceId");
}  // namespace

TSysVarCardReader& TSysVarCardReader::GetInstance() {
    static TSysVarCardReader instance;
    return instance;
}

TSysVarCardReader::TSysVarCardReader() { Load(); }

void TSysVarCardReader::Load() { FUniqueDeviceId = GetValue(kSection, kUniqueDeviceId, QString()); }

void TSysVarCardReader::SetUniqueDeviceId(const QString& v) {
    SetValue(kSection, kUniqueDeviceId, v);
    FUniqueDeviceId = v;
}
