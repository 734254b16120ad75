/*
 * Resolves a lookup class name to a data client and runs that client's operations by name. The
 * name goes through kClasses to a client name, then through the registry to a class, from which
 * Client makes one instance per client name. The lookups by id, code, description and method name
 * all end in TSmallSearchClients::Invoke, which stores the arena of each answer so that the
 * returned records outlive the result. TViewModelSmallSearch forwards to its own
 * TSmallSearchClients and also holds on to objects passed to Keep.
 */
#include "ViewModel.SmallSearch.h"

#include "Enum.Translator.h"
#include "Sys.Exceptions.h"

#include <limits>

namespace {

struct TClientOfName {
    const char* ClassName;
    const char* ClientName;  // nullptr: "TDBClient" + the name less its "T"
};

// The lookup class names in the order they are compared, with the clients
// whose names do not follow from the class name.
const TClientOfName kClasses[] = {
    {"TClassX", nullptr},        {"TClassXEnabled", "TDBClientClassX"},
    {"TSeason", nullptr},        {"TClub", nullptr},
    {"TStudio", nullptr},        {"TClosDay", nullptr},
    {"TOthProd", nullptr},       {"TPerProd", nullptr},
    {"TAccZone", nullptr},       {"TAccDev", nullptr},
    {"TClassDt", nullptr},       {"TNutMTyp", nullptr},
    {"TNutTStd", nullptr},       {"TWHouse", "TDBClientWhouse"},
    {"TProdGT", nullptr},        {"TProdGrp", nullptr},
    {"TProdUni", nullptr},       {"TUserX", nullptr},
    {"TCountry", nullptr},       {"TPayMech", nullptr},
    {"TBank", nullptr},          {"TTrainerView", "TDBClientTrainer"},
    {"TNutrioView", "TDBClientNutrio"}, {"TSaleManView", "TDBClientSaleMan"},
    {"TJob", nullptr},           {"TTitle", nullptr},
    {"TCivilSt", nullptr},       {"TAccBank", nullptr},
    {"TAgreem", nullptr},        {"TPeriod", nullptr},
    {"TCompany", nullptr},       {"TDiscoun", nullptr},
    {"TDiscoun2", "TDBClientDiscoun"}, {"TPayTerm", nullptr},
    {"TTaxEx", nullptr},         {"TCurrenc", nullptr},
    {"TDocScSt", nullptr},       {"TWarning", nullptr},
    {"TTax", nullptr},           {"TDocSct", nullptr},
    {"TStatusR", nullptr},       {"TEntityView", "TDBClientEntity"},
    {"TArchGrp", nullptr},       {"TInvSeSu", nullptr},
    {"TInvSeCu", nullptr},       {"TPaySeSu", nullptr},
    {"TPaySeCu", nullptr},       {"TSupplieView", "TDBClientSupplie"},
    {"TTaxHold", nullptr},       {"TDocSett", nullptr},
    {"TProduct", nullptr},       {"TClassTp", nullptr},
    {"TTeTaskX", nullptr},       {"TTeSms", nullptr},
    {"TTePush", nullptr},        {"TTeNotif", nullptr},
    {"TTeEmail", nullptr},       {"TEventTp", nullptr},
    {"TEventTpForEdit", "TDBClientEventTp"}, {"TEventTpForEditForProspec", "TDBClientEventTp"},
    {"TBrevoListItem", "TDBClientBrevo"}, {"TTag", nullptr},
    {"TAIVer", nullptr},         {"TDrinkMc", nullptr},
};

// The class is looked up again from the name because the registry call needs it beside the
// instance; aClient must be the client of that same aClassName.
TDBClientResult InvokeChecked(TDBClient& aClient, const QString& aClassName, const QString& aMethod,
                              const std::vector<TDBClientValue>& aArgs) {
    return TDBClientRegistry::Invoke(aClient, TSmallSearchClients::ClientClassOf(aClassName), aMethod, aArgs);
}

// Moves the list out of the result, so a second call on the same result finds none. Callers must
// expect null, which stands for an empty answer, while an answer of another form throws, and only
// after the operation has run.
std::unique_ptr<TDBListBase> ListOf(TDBClientResult& aResult, const QString& aClassName, const QString& aMethod) {
    if (aResult.List) return std::move(aResult.List);
    if (aResult.Object || aResult.Response || aResult.ResponseIntf || !std::holds_alternative<std::monostate>(aResult.Scalar))
        throw EArgumentError(QStringLiteral("A operação %1 de %2 não devolve uma lista.").arg(aMethod, aClassName));
    return nullptr;  // the server answered none
}

}  // namespace

// --- TSmallSearchClients ----------------------------------------------------------------

TSmallSearchClients::TSmallSearchClients() = default;
// Members are destroyed in reverse order of declaration: the arenas first, then the clients.
// Record pointers obtained from this holder must not be used after that.
TSmallSearchClients::~TSmallSearchClients() = default;

const QStringList& TSmallSearchClients::ClassNames() {
    // Built once, on the first call, and shared from then on, so the returned reference stays
    // valid for later callers.
    static const QStringList names = [] {
        QStringList n;
        for (const TClientOfName& c : kClasses) n << QString::fromLatin1(c.ClassName);
        return n;
    }();
    return names;
}

QString TSmallSearchClients::ClientNameOf(const QString& aClassName) {
    for (const TClientOfName& c : kClasses) {
        // Whole names are compared, so "TClassXEnabled" does not stop at the "TClassX" row before
        // it.
        if (aClassName != QLatin1String(c.ClassName)) continue;
        if (c.ClientName) return QString::fromLatin1(c.ClientName);
        // Drops the leading "T": "TSeason" gives "Season" and so "TDBClientSeason". A row whose
        // client is spelled otherwise needs its ClientName, as "TWHouse" does for
        // "TDBClientWhouse".
        return QStringLiteral("TDBClient") + aClassName.mid(1);
    }
    return QString();
}

// Two failures are told apart: a name outside the table, such as "tseason" in lower case, and a
// table name whose client the registry does not have.
const TDBClientClass& TSmallSearchClients::ClientClassOf(const QString& aClassName) {
    const QString name = ClientNameOf(aClassName);
    if (name.isEmpty())
        throw EArgumentError(QStringLiteral("A pesquisa não conhece a classe \"%1\".").arg(aClassName));
    const TDBClientClass* cls = TDBClientRegistry::Find(name);
    if (!cls) throw EArgumentError(QStringLiteral("Não existe o cliente de dados %1 (classe %2).").arg(name, aClassName));
    return *cls;
}

TDBClient& TSmallSearchClients::Client(const QString& aClassName) {
    const TDBClientClass& cls = ClientClassOf(aClassName);
    // The key is the client's name, not the lookup's: "TEventTp" and "TEventTpForEdit" both arrive
    // at "TDBClientEventTp" and get one instance.
    const QString key = QString::fromLatin1(cls.Name);
    auto it = FClients.find(key);
    if (it == FClients.end()) it = FClients.emplace(key, cls.Create()).first;
    // The map owns the client through a pointer and nothing here removes entries, so the reference
    // stays good while further clients are added.
    return *it->second;
}

// Makes no client and does not throw for an unknown name. It searches by the table's spelling
// while Client stores under the registry's, so the two must match exactly.
bool TSmallSearchClients::HasClient(const QString& aClassName) const {
    const QString name = ClientNameOf(aClassName);
    return !name.isEmpty() && FClients.count(name) > 0;
}

std::vector<TDBClientValue> TSmallSearchClients::GetArgs(const TDBClientOp& aGet, qint64 aId) {
    std::vector<TDBClientValue> args;
    const std::size_t n = aGet.Params.size();
    if (n < 1 || n > 3) return args;  // refused by the call with its message
    if (aGet.Params[0].Kind == TDBArgKind::Int32) {
        // Checked before the cast below, which would otherwise turn 2147483648 into a different id
        // and read the wrong record.
        if (aId < std::numeric_limits<qint32>::min() || aId > std::numeric_limits<qint32>::max())
            throw ERangeError(QStringLiteral("O Id %1 não cabe no parâmetro %2 de %3.")
                                  .arg(aId)
                                  .arg(QLatin1String(aGet.Params[0].Name), QLatin1String(aGet.Name)));
        args.emplace_back(qint32(aId));
    } else {
        args.emplace_back(aId);
    }
    // The count of parameters decides the rest: for id 7, one gives (7), two give (7, true) and
    // three give (7, true, false).
    if (n >= 2) args.emplace_back(true);
    if (n >= 3) args.emplace_back(false);
    return args;
}

// The operation is looked up first because its parameters decide the arguments.
TDBObject* TSmallSearchClients::GetObjectById(qint64 aId, const QString& aClassName) {
    const TDBClientClass& cls = ClientClassOf(aClassName);
    const TDBClientOp* get = cls.FindOp(QStringLiteral("Get"));
    if (!get) throw EArgumentError(QStringLiteral("A classe %1 não tem a operação Get.").arg(QLatin1String(cls.Name)));
    // The result is a temporary, but Invoke has already moved its arena into FArenas, so the
    // pointer remains valid after this line.
    return Invoke(QStringLiteral("Get"), aClassName, GetArgs(*get, aId)).Object;
}

TDBObject* TSmallSearchClients::GetObjectByCode(const QString& aCode, const QString& aClassName) {
    return Invoke(QStringLiteral("GetByCode"), aClassName, {aCode, true}).Object;
}

std::unique_ptr<TDBListBase> TSmallSearchClients::GetAllObjectByDescription(const QString& aDescription,
                                                                            const QString& aClassName) {
    return GetAllObjectByMethodName(QStringLiteral("GetByDescription"), aClassName, {aDescription});
}

std::unique_ptr<TDBListBase> TSmallSearchClients::GetAllObjectByMethodName(const QString& aMethodName,
                                                                           const QString& aClassName,
                                                                           const std::vector<TDBClientValue>& aParams) {
    TDBClientResult r = Invoke(aMethodName, aClassName, aParams);
    return ListOf(r, aClassName, aMethodName);
}

// An unknown name throws before any client is made. The client is made before the operation is
// checked, so HasClient can be true after a refused call.
TDBClientResult TSmallSearchClients::Invoke(const QString& aMethodName, const QString& aClassName,
                                            const std::vector<TDBClientValue>& aParams) {
    TDBClientResult r = InvokeChecked(Client(aClassName), aClassName, aMethodName, aParams);
    // Records handed to the caller live as long as the clients.
    if (!r.Arena.IsEmpty()) FArenas.push_back(std::move(r.Arena));
    return r;
}

// --- TViewModelSmallSearch ------------------------------------------------------------------

TViewModelSmallSearch::TViewModelSmallSearch(QObject* aParent) : TViewModelBase(aParent) {}

TViewModelSmallSearch::~TViewModelSmallSearch() = default;

// Runs before returning, on FClients, so the record lives as long as this view model; exceptions
// pass through to the caller.
TDBObject* TViewModelSmallSearch::GetObjectById(qint64 aId, const QString& aClassName) {
    return FClients.GetObjectById(aId, aClassName);
}

TDBObject* TViewModelSmallSearch::GetObjectByCode(const QString& aCode, const QString& aClassName) {
    return FClients.GetObjectByCode(aCode, aClassName);
}

std::unique_ptr<TDBListBase> TViewModelSmallSearch::GetAllObjectByDescription(const QString& aDescription,
                                                                              const QString& aClassName) {
    return FClients.GetAllObjectByDescription(aDescription, aClassName);
}

std::unique_ptr<TDBListBase> TViewModelSmallSearch::GetAllObjectByMethodName(const QString& aMethodName,
                                                                             const QString& aClassName,
                                                                             const std::vector<TDBClientValue>& aParams) {
    return FClients.GetAllObjectByMethodName(aMethodName, aClassName, aParams);
}

// Null is ignored, and a holder already kept is not added twice. The shared pointer to void still
// frees the holder with its original deleter when the last reference goes.
void TViewModelSmallSearch::Keep(std::shared_ptr<void> aHolder) {
    if (!aHolder) return;
    for (const auto& kept : FKept)
        if (kept == aHolder) return;
    FKept.push_back(std::move(aHolder));
}
