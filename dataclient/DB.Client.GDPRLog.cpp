/*
 * Provides one lookup, which passes an entity id to the engine and returns the TGDPRLog entries as
 * a list; ClientClass publishes the same operation for TSMGDPRLog along with a factory.
 */
#include "DB.Client.GDPRLog.h"

namespace GDPRLogOps {

const TDBClientOp kGetByEntity{"GetByEntity", {{"aId", TDBArgKind::Int32}}, TDBResultKind::List, &TGDPRLog::StaticMeta};

}  // namespace GDPRLogOps

const TDBClientClass& TDBClientGDPRLog::ClientClass() {
    static const TDBClientClass cls{"TDBClientGDPRLog", "TSMGDPRLog",
                                    {&GDPRLogOps::kGetByEntity},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientGDPRLog>()); }};
    return cls;
}

std::unique_ptr<TDBList<TGDPRLog>> TDBClientGDPRLog::GetByEntity(qint32 aId) {
    return CallList<TGDPRLog>(GDPRLogOps::kGetByEntity, {aId});
}
