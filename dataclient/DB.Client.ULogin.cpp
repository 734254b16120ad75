/*
 * Fetches login records that match a date range and a set of filters. Its one method forwards all
 * thirteen arguments to one list operation, and the rows come back as TULogin objects in a list
 * the caller owns.
 */
#include "DB.Client.ULogin.h"

namespace ULoginOps {

// Positions 4 to 12 are nine Int32 values in a row, so a swap there goes unnoticed by the
// compiler.
const TDBClientOp kGetAllULogin{"GetAllULogin", {{"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aUserEmail", TDBArgKind::String}, {"aEntityId", TDBArgKind::Int32}, {"aUserXId", TDBArgKind::Int32}, {"aMessageKindId", TDBArgKind::Int32}, {"aModuleId", TDBArgKind::Int32}, {"aPlatform", TDBArgKind::Int32}, {"aArchitecture", TDBArgKind::Int32}, {"aVersionMajor", TDBArgKind::Int32}, {"aVersionMinor", TDBArgKind::Int32}, {"aVersionReleaseX", TDBArgKind::Int32}, {"aRemoveNonClientModuleMoves", TDBArgKind::Boolean}}, TDBResultKind::List, &TULogin::StaticMeta};

}  // namespace ULoginOps

const TDBClientClass& TDBClientULogin::ClientClass() {
    static const TDBClientClass cls{"TDBClientULogin", "TSMULogin",
                                    {&ULoginOps::kGetAllULogin},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientULogin>()); }};
    return cls;
}

std::unique_ptr<TDBList<TULogin>> TDBClientULogin::GetAllULogin(TDateTime aBeginDate, TDateTime aEndDate, const QString& aUserEmail, qint32 aEntityId, qint32 aUserXId, qint32 aMessageKindId, qint32 aModuleId, qint32 aPlatform, qint32 aArchitecture, qint32 aVersionMajor, qint32 aVersionMinor, qint32 aVersionReleaseX, bool aRemoveNonClientModuleMoves) {
    // Follows the constant's order exactly; no Sends list rearranges the values afterwards.
    return CallList<TULogin>(ULoginOps::kGetAllULogin, {aBeginDate, aEndDate, aUserEmail, aEntityId, aUserXId, aMessageKindId, aModuleId, aPlatform, aArchitecture, aVersionMajor, aVersionMinor, aVersionReleaseX, aRemoveNonClientModuleMoves});
}
