// Who may change the parties: each kind belongs to the screen that edits
// it (Server.Permissions.cpp), and the member app reaches its own member's
// record only. The same table decides for every other door (TSMEntity,
// addresses, cards): the store asks the call's rules before each record it
// writes (Server.Rules.h).

#include "Server.Methods.h"

VANTOR_SERVER_METHODS(People) {
    using A = TAccessRule;
    // TSMMember.Get (the detailed member) is registered with its handler in the MemberSearch area.
    aMethods.Guard("TSMEntity.Get", A::BackOffice().OrOwn(A::TOwn::Entity, 0));
}
