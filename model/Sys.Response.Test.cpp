/*
 * Builds the answer record of a server write and describes its members to the generic metadata
 * code. The constructor narrows the key to 32 bits, and the operation is turned into text on
 * request. A table of field names, kinds and address functions lets code that knows only TDBObject
 * reach the private members, and StaticMeta ties that table to a factory.
 */
#include "Sys.Response.Test.h"

#include "Sys.Exceptions.h"

#include <limits>

TSysResponseTest::TSysResponseTest() = default;

TSysResponseTest::TSysResponseTest(bool eSuccess, qint64 eId, const std::exception* /*eDBError*/)
    : FSuccess(eSuccess) {
    // The wire carries the key as a 32-bit integer; cutting it would name another row.
    if (eId < std::numeric_limits<qint32>::min() || eId > std::numeric_limits<qint32>::max())
        throw ERangeError(QStringLiteral("O identificador %1 não cabe num inteiro de 32 bits").arg(eId));
    // The range test ran on the 64-bit value, so this cast loses nothing: 2147483647 passes,
    // 2147483648 has already raised the error.
    FId = static_cast<qint32>(eId);
}

QString TSysResponseTest::GetDoneStr() const {
    switch (Done()) {
        case TSysCRUDOperation::PInserted: return QStringLiteral("Inserted");
        case TSysCRUDOperation::PDeleted: return QStringLiteral("Deleted");
        case TSysCRUDOperation::PUpdated: return QStringLiteral("Updated");
        case TSysCRUDOperation::PSelected: return QStringLiteral("Selected");
        case TSysCRUDOperation::PNone: return QStringLiteral("None");
    }
    // Reached when FDone holds a number that is no enumerator, which a write through the
    // metadata's ordinal can cause.
    return QString();
}

struct TSysResponseTestAccess {
    template <auto Member>
    static void* Addr(TDBObject* aObject) {
        // The cast is unchecked: aObject must really be a TSysResponseTest. Being a friend, the
        // struct may name private members.
        return &(static_cast<TSysResponseTest*>(aObject)->*Member);
    }
    static const TFieldMeta Fields[8];
};

namespace {
using A = TSysResponseTestAccess;
using R = TSysResponseTest;
}  // namespace

// The size 8 is repeated in the declaration and in StaticMeta, so a new field changes all three.
// Each kind must match the member's storage, which is why enumerations are kept as int.
const TFieldMeta TSysResponseTestAccess::Fields[8] = {
    {"FSuccess", TFieldKind::Bool, 0, 0, "boolean", nullptr, nullptr, nullptr, nullptr, &A::Addr<&R::FSuccess>},
    {"FDone", TFieldKind::Enum, 0, 0, "enum `TSysCRUDOperation`", nullptr, nullptr, nullptr,
     &kEnumTable<TSysCRUDOperation>, &A::Addr<&R::FDone>},
    {"FId", TFieldKind::Int32, 0, 0, "int32", nullptr, nullptr, nullptr, nullptr, &A::Addr<&R::FId>},
    {"FErrorCode", TFieldKind::Int32, 0, 0, "int32", nullptr, nullptr, nullptr, nullptr, &A::Addr<&R::FErrorCode>},
    {"FKind", TFieldKind::Enum, 0, 0, "enum `TFDCommandExceptionKind`", nullptr, nullptr, nullptr,
     &kEnumTable<TFDCommandExceptionKind>, &A::Addr<&R::FKind>},
    {"FMessageX", TFieldKind::Text, 0, 0, "text", nullptr, nullptr, nullptr, nullptr, &A::Addr<&R::FMessageX>},
    {"FClassNameX", TFieldKind::Text, 0, 0, "text", nullptr, nullptr, nullptr, nullptr, &A::Addr<&R::FClassNameX>},
    {"FUnitNameX", TFieldKind::Text, 0, 0, "text", nullptr, nullptr, nullptr, nullptr, &A::Addr<&R::FUnitNameX>},
};

namespace {
std::unique_ptr<TDBObject> CreateResponseTest() { return std::make_unique<TSysResponseTest>(); }
}  // namespace

const TClassMeta TSysResponseTest::StaticMeta = {
    "TSysResponseTest", "Sys.Response.Test", TClassKind::View, nullptr, nullptr, &CreateResponseTest,
    TSysResponseTestAccess::Fields, 8, TKeyGenerator::None, nullptr, false, nullptr,
    nullptr, 0, nullptr, 0};
