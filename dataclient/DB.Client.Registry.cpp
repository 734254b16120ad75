#include "DB.Client.Engine.h"
#include "Sys.Exceptions.h"

#include <QString>

// Each group header lists its classes in VANTOR_DBCLIENTS_GROUP<N>; a group
// whose header is not there yet adds nothing.
#if __has_include("DB.Client.Group1.h")
#include "DB.Client.Group1.h"
#endif
#if __has_include("DB.Client.Group2.h")
#include "DB.Client.Group2.h"
#endif
#if __has_include("DB.Client.Group3.h")
#include "DB.Client.Group3.h"
#endif
#if __has_include("DB.Client.Group4.h")
#include "DB.Client.Group4.h"
#endif
#if __has_include("DB.Client.Group5.h")
#include "DB.Client.Group5.h"
#endif
#if __has_include("DB.Client.Group6.h")
#include "DB.Client.Group6.h"
#endif

namespace {

#define VANTOR_DBCLIENT_ENTRY(C) &C::ClientClass(),

const std::vector<const TDBClientClass*>& Classes() {
    static const std::vector<const TDBClientClass*> classes = [] {
        std::vector<const TDBClientClass*> all{
#ifdef VANTOR_DBCLIENTS_GROUP1
            VANTOR_DBCLIENTS_GROUP1(VANTOR_DBCLIENT_ENTRY)
#endif
#ifdef VANTOR_DBCLIENTS_GROUP2
            VANTOR_DBCLIENTS_GROUP2(VANTOR_DBCLIENT_ENTRY)
#endif
#ifdef VANTOR_DBCLIENTS_GROUP3
            VANTOR_DBCLIENTS_GROUP3(VANTOR_DBCLIENT_ENTRY)
#endif
#ifdef VANTOR_DBCLIENTS_GROUP4
            VANTOR_DBCLIENTS_GROUP4(VANTOR_DBCLIENT_ENTRY)
#endif
#ifdef VANTOR_DBCLIENTS_GROUP5
            VANTOR_DBCLIENTS_GROUP5(VANTOR_DBCLIENT_ENTRY)
#endif
#ifdef VANTOR_DBCLIENTS_GROUP6
            VANTOR_DBCLIENTS_GROUP6(VANTOR_DBCLIENT_ENTRY)
#endif
        };
        return all;
    }();
    return classes;
}

#undef VANTOR_DBCLIENT_ENTRY

}  // namespace

const TDBClientClass* TDBClientRegistry::Find(const QString& aClientName) {
    for (const TDBClientClass* c : Classes())
        if (aClientName == QLatin1String(c->Name)) return c;
    return nullptr;
}

std::vector<const TDBClientClass*> TDBClientRegistry::All() { return Classes(); }

TDBClientResult TDBClientRegistry::Invoke(TDBClient& aClient, const TDBClientClass& aClass, const QString& aOp,
                                          const std::vector<TDBClientValue>& aArgs) {
    const TDBClientOp* op = aClass.FindOp(aOp);
    if (!op)
        throw EArgumentError(
            QStringLiteral("A classe %1 não tem a operação %2.").arg(QLatin1String(aClass.Name), aOp));
    if (op->Body) {
        CheckDBClientArgs(aClass, *op, aArgs);
        return op->Body(aClient, aArgs);
    }
    return ExecuteDBClientOp(aClient, aClass, *op, aArgs);
}
