// The member import looks its payment mechanisms up by kind: the demo's cash
// and direct-debit mechanisms say which kind they are.

#include "DB.SchemaEnum.h"
#include "Server.Seed.h"
#include "Server.Store.h"

VANTOR_SERVER_SEED(MemberImport) {
    const struct {
        const char* Description;
        TPayMcTy Kind;
    } kinds[] = {{"Numerário", TPayMcTy::pmtNU}, {"Débito direto", TPayMcTy::pmtDD}, {"Multibanco", TPayMcTy::pmtMB}};
    for (const auto& k : kinds)
        aStore
            .Run(QStringLiteral("UPDATE main.\"PayMech\" SET \"PayMcTyId\" = ? WHERE \"Description\" = ? AND \"PayMcTyId\" IS NULL"),
                 {int(k.Kind), QString::fromUtf8(k.Description)})
            .finish();
}
