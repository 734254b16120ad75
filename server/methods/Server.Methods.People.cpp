// Who may change the parties: each kind belongs to the screen that edits
// it, and the member app reaches its own member's record only.

#include "Server.Methods.h"

VANTOR_SERVER_METHODS(People) {
    using A = TAccessRule;
    struct TEditedBy {
        const char* ServerClass;
        quint16 Screen;  // "Adicionar/Editar ..." of the kind
    };
    const TEditedBy kinds[] = {
        {"TSMMember", 51}, {"TSMEnterpr", 101}, {"TSMProspec", 151}, {"TSMTrainer", 201}, {"TSMStaff", 251},
        {"TSMNutrio", 301}, {"TSMSaleMan", 351}, {"TSMManager", 401}, {"TSMSupplie", 861},
    };
    for (const TEditedBy& k : kinds) aMethods.GuardClass(k.ServerClass, A::BackOffice(), A::Screen(k.Screen));
    // TSMMember.Get (the detailed member) is registered with its handler in the MemberSearch area.
    aMethods.Guard("TSMEntity.Get", A::BackOffice().OrOwn(A::TOwn::Entity, 0));
}
