// A company customer's save: a new company comes with the constants -1 of
// prompt payment, cash and Portugal and may leave its customer code to the
// server, which gives it the next code of the companies' series.

#include "Server.Generic.h"
#include "Server.Methods.h"
#include "Server.Methods.Parties.h"
#include "Server.Store.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"

#include <QSqlQuery>
#include <QUuid>

namespace {

// Decodes the company sent as argument 0, checks it, fills in what it lacks and hands it to
// SaveAndAnswer. A missing record throws, while a blank name, a taken code or a billing refusal
// comes back as a failed record carrying its message. All checks run before the save, so a refusal
// never reaches SaveAndAnswer.
constexpr quint16 kEditCompanies = 101;

QByteArray EnterprSaveUpdate(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* e = dynamic_cast<TEnterpr*>(DecodeEntity(c.Arg(0), Meta("TEnterpr"), serializer));
    if (!e) throw BadRequest(QStringLiteral("Registo em falta."));
    if (e->Name().trimmed().isEmpty())
        return ResponseRecord(false, TSysCRUDOperation::PNone, e->Id(), QStringLiteral("Indique o nome da empresa."));
    // Declared at this level so that it outlives the save below, which still uses the entity
    // ResolveConstants worked on.
    TObjectArena arena;
    ResolveConstants(c.Store, e, arena);
    DropUnsavedLinks(e);
    if (e->CustomCod().trimmed().isEmpty()) {
        e->SetCustomCod(NextCompanyCode(c.Store));
    } else {
        // The company's own row is left out, so saving it again under its present code is no
        // clash.
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ? AND \"Id\" <> ? LIMIT 1"),
                                   {e->CustomCod(), e->Id()});
        const bool taken = q.next();
        q.finish();
        if (taken)
            return ResponseRecord(false, TSysCRUDOperation::PNone, e->Id(),
                                  QStringLiteral("Já existe um cliente com o código %1.").arg(e->CustomCod()));
    }
    if (const QString refusal = BillingSaveRefusal(c.Store, e); !refusal.isEmpty())
        return ResponseRecord(false, TSysCRUDOperation::PNone, e->Id(), refusal);
    // Filled only when empty: a date that arrives with the record is kept.
    if (e->EntityCreatedDate().IsZero()) e->SetEntityCreatedDate(c.Store.Now());
    if (e->Guid().ValueOrDefault().isEmpty()) e->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    // Set whatever type the client sent.
    e->SetEntityTypeId(int(TEntityType::etEnterpr));
    return SaveAndAnswer(c, e);
}

}  // namespace

VANTOR_SERVER_METHODS(Enterpr) {
    using A = TAccessRule;
    aMethods.Write("TSMEnterpr.SaveUpdate", A::Screen(kEditCompanies), &EnterprSaveUpdate);
}
