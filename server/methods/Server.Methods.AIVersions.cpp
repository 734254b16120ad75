// The AI versions' prompts: the item of one version and prompt kind.

#include "Server.AreaKit.h"
#include "Server.Methods.h"

#include "DB.Schema.h"

using namespace ServerKit;

namespace {

// The prompt item of the version and kind (0 workout, 1 nutrition); the
// first one when several were stored; null when none.
QByteArray AIVerItByVersionAndType(TCallContext& c) {
    const qint64 id = FirstKey(c.Store,
                               QStringLiteral("SELECT \"Id\" FROM \"AIVerIt\" WHERE \"AIVerId\" = ? AND \"AIPromptType\" = ? ORDER BY \"Id\" LIMIT 1"),
                               {c.Arg(0).Int, c.Arg(1).Int});
    TObjectArena arena;
    return JsonOf(LoadAs<TAIVerIt>(c.Store, id, arena));
}

}  // namespace

VANTOR_SERVER_METHODS(AIVersions) {
    using A = TAccessRule;
    aMethods.Read("TSMAIVerIt.GetByAIVerAndType", A::BackOffice(), &AIVerItByVersionAndType);
}
