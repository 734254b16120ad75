#include "Server.Permissions.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.Classes.h"
#include "Server.AreaKit.h"
#include "Server.Generic.h"
#include "Server.Rules.h"

#include <QHash>
#include <QSet>

using namespace ServerKit;

namespace {

using A = TAccessRule;

constexpr A kRowStaff = A::BackOffice();

// Read by staff, written and removed by staff too.
TRecordRule Staff(const char* aClass) { return {aClass, kRowStaff, kRowStaff, kRowStaff}; }
// Read by staff, written and removed with one screen permission.
TRecordRule EditedWith(const char* aClass, quint16 aScreen) { return {aClass, kRowStaff, A::Screen(aScreen), A::Screen(aScreen)}; }
// Read, written and removed with one screen permission.
TRecordRule OnlyWith(const char* aClass, quint16 aScreen) { return {aClass, A::Screen(aScreen), A::Screen(aScreen), A::Screen(aScreen)}; }
// Read by staff, written and removed by the manager.
TRecordRule ManagerWrites(const char* aClass) { return {aClass, kRowStaff, A::Manager(), A::Manager()}; }

// Screen permissions of the catalogue the rows name.
constexpr quint16 kRowDirectDebits = 550;
constexpr quint16 kRowEntries = 940;
constexpr quint16 kRowRemoveEntry = 941;
constexpr quint16 kRowSaft = 512;
constexpr quint16 kRowPriceTables = 450;
constexpr quint16 kRowSchedules = 651;
constexpr quint16 kRowModalities = 653;
constexpr quint16 kRowStudios = 655;
constexpr quint16 kRowClassGroups = 657;
constexpr quint16 kRowSeasons = 659;
constexpr quint16 kRowOccupation = 1030;
constexpr quint16 kRowApp = 1020;
constexpr quint16 kRowNutrition = 750;
constexpr quint16 kRowTemplates = 815;
constexpr quint16 kRowAssessments = 707;

}  // namespace

const QList<TRecordRule>& ServerPermissions::RecordRules() {
    static const QList<TRecordRule> rules = [] {
        QList<TRecordRule> r{
            // Access control: the passages are the entries dashboard's (940);
            // removing one is a permission of its own.
            Staff("TAccZone"), Staff("TAZ_Ent"), Staff("TAZ_Prod"), Staff("TSchedul"), Staff("TAccDev"),
            {"TAccReq", A::Screen(kRowEntries), A::Screen(kRowEntries), A::Screen(kRowRemoveEntry)},
            // Agenda (the system categories are kept by the write rules).
            Staff("TEvent"), Staff("TEventEx"), Staff("TEventTp"), Staff("TSessioX"), Staff("TTaskX"), Staff("TTaskItm"),
            Staff("TTaskLog"),
            // Assessments and surveys.
            EditedWith("TFAsst", kRowAssessments), Staff("TFaMeasu"), Staff("TFaQuest"), Staff("TSurQues"), Staff("TSurResp"),
            // The company, its clubs and their settings are the manager's.
            ManagerWrites("TCompany"), ManagerWrites("TClub"), ManagerWrites("TClubSet"), Staff("TAudit"), Staff("TSync"),
            Staff("TSyncLnk"), Staff("TSyncLog"), Staff("TCron"), Staff("TCronAct"), Staff("TCronLog"), Staff("TAIVer"),
            Staff("TAIVerIt"),
            // Direct debit: every record of a collection run, its items, the
            // bank's answers and returns, with the permission of the runs.
            OnlyWith("TDebit", kRowDirectDebits), OnlyWith("TDebItem", kRowDirectDebits), OnlyWith("TDebItmD", kRowDirectDebits),
            OnlyWith("TDebResp", kRowDirectDebits), OnlyWith("TDebRet", kRowDirectDebits), OnlyWith("TDebRetE", kRowDirectDebits),
            // Document types, series, the tax files and the money accounts.
            Staff("TDocSett"), Staff("TDocSct"), Staff("TDocScSt"), Staff("TDocSeq"), Staff("TDocTmpl"), OnlyWith("TSaft", kRowSaft),
            Staff("TAccount"), {"TAccMov", kRowStaff, kRowStaff, A::Manager()},
            // Fiscal documents: issued ones are kept by the write rules, and
            // what a document is issued, cancelled or credited with is asked
            // by the methods' checks of what they are sent.
            Staff("TDocumen"), Staff("TInvItem"), Staff("TItemPP"), Staff("TInvOrig"), Staff("TInvRef"), Staff("TInvMove"),
            Staff("TInvHash"), Staff("TDocTax"), Staff("TDocHold"), Staff("TDocAdds"), Staff("TPayItem"), Staff("TCurAcct"),
            // Classes, schedules and bookings.
            EditedWith("TClassX", kRowModalities), Staff("TClassTp"), Staff("TClasTag"), EditedWith("TClassDt", kRowClassGroups),
            EditedWith("TStudio", kRowStudios), EditedWith("TSeason", kRowSeasons), EditedWith("TSchClas", kRowSchedules),
            Staff("TSchCEnt"), Staff("TFavSchC"), Staff("TDaiCla"), Staff("TDaiClaP"), Staff("TDaiClaW"),
            EditedWith("TClosDay", kRowOccupation), EditedWith("TOccupat", kRowOccupation),
            // Held plans, quotas, pending products, online payments, contracts.
            Staff("TEnt_Pro"), Staff("TPerPay"), Staff("TPenProd"), Staff("TMBPay"), Staff("TMBPayIt"), Staff("TContrac"),
            Staff("TContItm"),
            // Messaging.
            Staff("TNotify"), Staff("TMailing"), EditedWith("TTemplat", kRowTemplates), EditedWith("TFeed", kRowApp), Staff("TChat"),
            Staff("TChatEnt"), Staff("TChatMsg"),
            // Nutrition.
            Staff("TNutPlan"), Staff("TNutPDay"), Staff("TNutMeal"), Staff("TNutMTyp"), Staff("TNutAsst"), Staff("TNutMeas"),
            Staff("TNutQues"), Staff("TNutHabi"), Staff("TNutHItm"), EditedWith("TNutTip", kRowNutrition),
            EditedWith("TNutFeed", kRowNutrition),
            // Party records. The logins are the manager's (a member's login
            // and a login's own calls decide by what they are sent; the
            // write rules keep its role, kind and permissions); the sign-in
            // log is the support's (its screen sits in the support's menu).
            Staff("TAddress"), Staff("TPhoto"), Staff("TIdent"), Staff("TMbrStat"), Staff("TStatusR"), ManagerWrites("TUserX"),
            {"TULogin", A::Support(), A::Nobody(), A::Nobody()}, Staff("TToken"), Staff("TGDPRCnf"), Staff("TGDPRLog"),
            Staff("TComment"), Staff("TNote"), Staff("TAttach"), EditedWith("TArchive", kRowApp), EditedWith("TArchGrp", kRowApp),
            Staff("TTag"),
            // Products, plans, stock and discounts.
            Staff("TProduct"), EditedWith("TOthProd", kRowPriceTables), EditedWith("TPerProd", kRowPriceTables), Staff("TProdUni"),
            EditedWith("TProdGrp", kRowPriceTables), EditedWith("TProdGT", kRowPriceTables), Staff("TProd_Wh"), Staff("TWHouse"),
            Staff("TProdCla"), Staff("TProdClu"), Staff("TProdAss"), EditedWith("TPack", kRowPriceTables), Staff("TPackItm"),
            Staff("TAgreem"), Staff("TDrinkMc"), Staff("TDiscoun"), Staff("TDiscGrp"),
            // Reference tables; the server's settings are the manager's.
            Staff("TCountry"), Staff("TCurrenc"), Staff("TBank"), Staff("TJob"), Staff("TTitle"), Staff("TCivilSt"), Staff("TTax"),
            Staff("TTaxEx"), Staff("TTaxHold"), Staff("TPayMech"), Staff("TPayTerm"), Staff("TShip"), Staff("TPeriod"),
            Staff("TDayWk"), Staff("TWarning"), Staff("TVerDB"), ManagerWrites("TSetting"), Staff("TDocSys"),
            // Exercises and workout plans.
            Staff("TWkt"), Staff("TWktPhot"), Staff("TWktClub"), Staff("TWktSet"), Staff("TWktPlan"), Staff("TWktWkPn"),
            Staff("TWktPnDt"), Staff("TWktWkDo"), Staff("TWktDone"), Staff("TTagWkt"),
            // A person's data through any class (TSMEntity included): the write
            // rules ask the editor of the person's kind.
            Staff("TEntity"),
        };
        // Each kind of person is written with its "Adicionar/Editar ..." screen.
        for (const TPartyKind& k : PartyKinds()) r << EditedWith(k.Class, k.EditScreen);
        return r;
    }();
    return rules;
}

const TRecordRule* ServerPermissions::RuleOf(const TClassMeta& aClass) {
    static const QHash<const TClassMeta*, const TRecordRule*> byClass = [] {
        QHash<QString, const TRecordRule*> byName;
        for (const TRecordRule& r : RecordRules()) byName.insert(QString::fromLatin1(r.Class), &r);
        QHash<const TClassMeta*, const TRecordRule*> out;
        for (const TClassMeta* c : SchemaEntityClasses())
            for (const TClassMeta* level = c; level; level = level->Base)
                if (const TRecordRule* rule = byName.value(level->ClassName())) {
                    out.insert(c, rule);
                    break;
                }
        return out;
    }();
    return byClass.value(&aClass, nullptr);
}

QList<const TClassMeta*> ServerPermissions::RouteClasses(const TRestRoute& aRoute) {
    QList<const TClassMeta*> out;
    auto add = [&](const TClassMeta* aClass) {
        if (aClass && aClass->Kind == TClassKind::Entity && !out.contains(aClass)) out << aClass;
    };
    // An entity, or the entity a view record ("TMemberView") shows.
    auto addContent = [&](const char* aContent) {
        if (!*aContent) return;
        const QString name = QString::fromLatin1(aContent).section(QLatin1Char('.'), -1);
        const TClassMeta* entity = TServerStore::FindEntityClass(name);
        if (!entity && name.endsWith(QLatin1String("View"))) entity = TServerStore::FindEntityClass(name.chopped(4));
        add(entity);
    };
    auto addValue = [&](const TRestRouteValue& aValue) {
        if (aValue.Kind != TRestKind::JSON) return;
        addContent(aValue.ContentClass);
        addContent(aValue.ContentOf);
    };
    addValue(aRoute.Result);
    for (std::size_t i = 0; i < aRoute.ParamCount; ++i) addValue(aRoute.Params[i]);
    add(ServerClassEntity(aRoute.ServerClass));
    return out;
}

bool ServerPermissions::SignInMayRead(const TClassMeta& aLevel, const TFieldMeta& aField) {
    // The club's name, contacts and address, its company; of its settings
    // the colour, the logo and the documents' footer.
    if (aLevel.InheritsFrom(QLatin1String("TClubSet"))) {
        static const QSet<QString> shown{QStringLiteral("FId"), QStringLiteral("FDisplayColor"), QStringLiteral("FPhotoId"),
                                         QStringLiteral("FDocFooter")};
        return shown.contains(aField.FieldName());
    }
    if (aLevel.InheritsFrom(QLatin1String("TClub"))) return aField.FieldName() != QLatin1String("FAttachIdRg");
    return true;
}

// ---------------------------------------------------------------- what methods are sent

namespace {

[[noreturn]] void PermissionRefusal(const QString& aWhy) { throw EServerReply(403, QStringLiteral("Acesso negado: %1").arg(aWhy)); }

// The kind of a document type: what issuing, cancelling and crediting
// documents of it ask (the supplier's documents are the purchases').
struct TDocumentKind {
    bool Known = false;
    bool Supplier = false;
    bool Credit = false;
};

TDocumentKind KindOfType(TServerStore& aStore, qint64 aTypeKey) {
    TDocumentKind k;
    if (aTypeKey == 0) return k;
    const TClassMeta* type = aStore.ClassOf(TDocSett::StaticMeta, aTypeKey);
    if (!type) return k;
    k.Known = true;
    k.Supplier = type->InheritsFrom(TInvSeSu::StaticMeta) || type->InheritsFrom(TPaySeSu::StaticMeta);
    k.Credit = type->InheritsFrom(TInvSeCu::StaticMeta) &&
               FirstKey(aStore, QStringLiteral("SELECT \"CurrentAccountId\" FROM \"DocSett\" WHERE \"Id\" = ?"), {aTypeKey}) < 0;
    return k;
}

TDocumentKind KindOfDocument(TServerStore& aStore, qint64 aDocument) {
    if (aDocument <= 0) return {};
    return KindOfType(aStore, FirstKey(aStore, QStringLiteral("SELECT \"DocSettId\" FROM \"Documen\" WHERE \"Id\" = ?"), {aDocument}));
}

constexpr quint16 kSentCounterSales = 500;
constexpr quint16 kSentCancelDocuments = 515;
constexpr quint16 kSentCreditNotes = 516;
constexpr quint16 kSentPurchases = 850;

// Issuing: a sale with the counter's permission, a credit note with the
// credit notes' too, a supplier's document with the purchases'.
void RequireIssuing(TCallContext& c, const TDocumentKind& aKind) {
    if (!aKind.Known) return;  // the handler refuses a document without a type
    if (aKind.Supplier) return RequireScreen(c, kSentPurchases);
    RequireScreen(c, kSentCounterSales);
    if (aKind.Credit) RequireScreen(c, kSentCreditNotes);
}

qint64 SentDocumentType(const TArg& aArg) {
    if (aArg.Null) return 0;
    TDBJsonSerializer serializer(true);
    TDBObject* o = DecodeEntity(aArg, TInvoice::StaticMeta, serializer);
    return TServerStore::LinkKey(TInvoice::StaticMeta.FindField("FDocSettId")->Link(o));
}

void IssueCheck(TCallContext& c) { RequireIssuing(c, KindOfType(c.Store, SentDocumentType(c.Arg(1)))); }

void CancelCheck(TCallContext& c) {
    const TDocumentKind kind = KindOfDocument(c.Store, c.Arg(1).Int);
    if (!kind.Known) return;
    if (kind.Supplier) return RequireScreen(c, kSentPurchases);
    RequireScreen(c, kSentCounterSales);
    RequireScreen(c, kSentCancelDocuments);
}

void DraftDeleteCheck(TCallContext& c) {
    if (c.Arg(0).Null) return;
    TDBJsonSerializer serializer(true);
    const TDBObject* o = DecodeEntity(c.Arg(0), TInvoice::StaticMeta, serializer);
    const TDocumentKind kind = KindOfDocument(c.Store, static_cast<const TInvoice*>(o)->Id());
    if (kind.Known) RequireScreen(c, kind.Supplier ? kSentPurchases : kSentCounterSales);
}

// The sign-in log: the support's whole; anyone else the attempts of one
// person they may see, of every application (the application filter is
// the support's).
constexpr qint64 kSentEvery = -9999999;

// Each kind's "Ver ..." permission is the one before its editor's (50, 51).
quint16 ViewScreenOf(const TClassMeta& aParty) {
    const quint16 edit = EditScreenOf(aParty);
    return edit > 0 ? quint16(edit - 1) : 0;
}

// What a person's screen shows of them (the member detail's entries): with
// the permission that views that kind of person.
void RequireViewOf(TCallContext& c, qint64 aEntity, const QString& aRefusal) {
    const TClassMeta* party = aEntity > 0 ? PartyClass(c.Store, aEntity) : nullptr;
    const quint16 view = party ? ViewScreenOf(*party) : 0;
    if (!view) PermissionRefusal(aRefusal);
    RequireScreen(c, view);
}

void PersonEntriesCheck(TCallContext& c) {
    RequireViewOf(c, c.Arg(0).Int, QStringLiteral("as entradas de todos só se veem no dashboard de entradas."));
}

void SignInLogCheck(TCallContext& c) {
    if (c.IsSupport()) return;
    if (c.Arg(6).Int != kSentEvery) PermissionRefusal(QStringLiteral("o filtro de aplicação é reservado ao suporte."));
    RequireViewOf(c, c.Arg(3).Int, QStringLiteral("o registo de sessões de todos os utilizadores é reservado ao suporte."));
}

// A receipt of a sale is cancelled with the counter's permission as well.
void PaymentCancelCheck(TCallContext& c) {
    const TDocumentKind kind = KindOfDocument(c.Store, c.Arg(1).Int);
    if (kind.Known && !kind.Supplier) RequireScreen(c, kSentCounterSales);
}

}  // namespace

const QList<ServerPermissions::TMethodOwnRule>& ServerPermissions::MethodsWithOwnRule() {
    static const QList<TMethodOwnRule> own{
        // The door decides for the device's card, whoever its session is.
        {"TSMAccReq.GetAccess", nullptr},
        // A login's own calls, and a member's login saved by who edits members.
        {"TSMUserX.ChangePassword", nullptr},
        {"TSMUserX.GetBy", nullptr},
        {"TSMUserX.GetUserEntityID", nullptr},
        {"TSMUserX.ResetUserLoginInfo", nullptr},
        {"TSMUserX.SendEmailWhithPassword", nullptr},
        {"TSMUserX.CancelUserX", nullptr},
        {"TSMUserX.SaveUserXMember", nullptr},
        // The NPS goal is saved by who holds its dashboard; the drink
        // machine's cards with the tables' permission.
        {"TSMSetting.SaveUpdate", nullptr},
        {"TSMSetting.SaveAuthorizedUserQuiv", nullptr},
        // The digital archive (its own permission) lists the files kept.
        {"TSMSaft.ExtratArchive", nullptr},
        {"TSMSaft.GetAllArchivesByState", nullptr},
        // A person's own entries and sign-ins, from the person's screens.
        {"TSMAccReq.GetAccessEntityDates", &PersonEntriesCheck},
        {"TSMULogin.GetAllULogin", &SignInLogCheck},
    };
    return own;
}

const ServerPermissions::TMethodOwnRule* ServerPermissions::OwnRuleOf(const QByteArray& aKey) {
    for (const TMethodOwnRule& m : MethodsWithOwnRule())
        if (aKey == m.Key) return &m;
    return nullptr;
}

ServerPermissions::TSentCheck ServerPermissions::SentCheckOf(const QByteArray& aKey) {
    static const QHash<QByteArray, TSentCheck> checks{
        {"TSMInvoice.SaveInvoice", &IssueCheck},
        {"TSMInvoice.SaveInvoiceAndPayment", &IssueCheck},
        {"TSMInvoice.CancelInvoice", &CancelCheck},
        {"TSMInvoice.Delete", &DraftDeleteCheck},
        {"TSMPayment.CancelPayment", &PaymentCancelCheck},
    };
    if (const TMethodOwnRule* own = OwnRuleOf(aKey)) return own->Check;
    return checks.value(aKey, nullptr);
}

// ---------------------------------------------------------------- answers

namespace {

thread_local TAnswerScope* tAnswer = nullptr;

// Outside a call, and for the sessions of members and other programs (their
// methods keep them to their own records), nothing is left out.
bool MayRead(const TClassMeta& aClass) { return !tAnswer || tAnswer->MayRead(aClass); }

// Only staff read a club's outside services: the sign-in and the members'
// apps see a club as the sign-in screen shows it.
bool ClubsAsSignIn() { return tAnswer && !tAnswer->Call().IsStaff(); }

void Redact(TDBObject* aObject, QSet<const TDBObject*>& aSeen) {
    if (!aObject || aSeen.contains(aObject)) return;
    aSeen.insert(aObject);
    const bool signIn = ClubsAsSignIn();
    const QString owner = aObject->ClassMeta().ClassName();
    for (const TClassMeta* level : TServerStore::Chain(aObject->ClassMeta()))
        for (int i = 0; i < level->FieldCount; ++i) {
            const TFieldMeta& f = level->Fields[i];
            if (signIn && !ServerPermissions::SignInMayRead(*level, f)) {
                if (f.Kind == TFieldKind::Link) f.Link(aObject).SetObject(nullptr);
                else if (f.Kind == TFieldKind::List) f.List(aObject).Clear();
                else TServerStore::SetScalar(f, aObject, QVariant());
                continue;
            }
            if (f.Kind == TFieldKind::Link) {
                TDBLinkBase& link = f.Link(aObject);
                TDBObject* target = link.Peek();
                if (!target) continue;
                if (!MayRead(target->ClassMeta())) {
                    // A reference the caller cannot follow.
                    link.SetDescriptor({QStringLiteral("single"), QVariant(TServerStore::KeyOf(target)), owner, f.FieldName()});
                    continue;
                }
                Redact(target, aSeen);
            } else if (f.Kind == TFieldKind::List) {
                TDBListBase& list = f.List(aObject);
                const QList<TDBObject*> items = list.RawItems();
                for (TDBObject* item : items) {
                    if (item && !MayRead(item->ClassMeta())) list.RemoveObject(item);
                    else Redact(item, aSeen);
                }
            }
        }
}

}  // namespace

TAnswerScope::TAnswerScope(TCallContext& aCall, bool aOwnRule) : FCall(aCall), FOuter(tAnswer) {
    tAnswer = this;
    if (!aOwnRule) return;
    for (const TClassMeta* reached : ServerPermissions::RouteClasses(aCall.Route))
        for (const TClassMeta* c : SchemaEntityClasses())
            if (c->InheritsFrom(*reached)) FReadable.insert(c, true);
}

TAnswerScope::~TAnswerScope() { tAnswer = FOuter; }

bool TAnswerScope::MayRead(const TClassMeta& aClass) {
    if (!FCall.IsStaff() || aClass.Kind != TClassKind::Entity) return true;
    if (const auto it = FReadable.constFind(&aClass); it != FReadable.cend()) return *it;
    const TRecordRule* rule = ServerPermissions::RuleOf(aClass);
    const bool may = rule && Allows(rule->Read, FCall);
    FReadable.insert(&aClass, may);
    return may;
}

namespace {

bool IsStrict(const TAccessRule& aRule) {
    using TWho = TAccessRule::TWho;
    return aRule.Who() != TWho::Anyone && aRule.Who() != TWho::Session && aRule.Who() != TWho::BackOffice;
}

// The classes a record of a class can hold through its links and lists,
// however deep (a link to a base can hold any class derived from it): read
// with more than staff's rule, and clubs.
struct TReach {
    QList<const TClassMeta*> Strict;
    bool Club = false;
};

const TReach& ReachOf(const TClassMeta& aClass) {
    static const QHash<const TClassMeta*, TReach> reach = [] {
        const auto classes = SchemaEntityClasses();
        auto derivedOf = [&](const TClassMeta* aBase) {
            QList<const TClassMeta*> out;
            for (const TClassMeta* c : classes)
                if (c->InheritsFrom(*aBase)) out << c;
            return out;
        };
        QHash<const TClassMeta*, QList<const TClassMeta*>> next;  // what a record of a class holds directly
        for (const TClassMeta* c : classes)
            for (const TClassMeta* level = c; level; level = level->Base)
                for (int i = 0; i < level->FieldCount; ++i) {
                    const TFieldMeta& f = level->Fields[i];
                    if ((f.Kind == TFieldKind::Link || f.Kind == TFieldKind::List) && f.TargetMeta) next[c] << derivedOf(f.TargetMeta);
                }
        QHash<const TClassMeta*, TReach> out;
        for (const TClassMeta* c : classes) {
            QSet<const TClassMeta*> seen{c};
            QList<const TClassMeta*> todo{c};
            TReach& r = out[c];
            while (!todo.isEmpty()) {
                const TClassMeta* at = todo.takeLast();
                const TRecordRule* rule = ServerPermissions::RuleOf(*at);
                if (!rule || IsStrict(rule->Read)) r.Strict << at;
                r.Club = r.Club || at->InheritsFrom(QLatin1String("TClub")) || at->InheritsFrom(QLatin1String("TClubSet"));
                for (const TClassMeta* n : next.value(at))
                    if (!seen.contains(n)) {
                        seen.insert(n);
                        todo << n;
                    }
            }
        }
        return out;
    }();
    static const TReach none;
    const auto it = reach.constFind(&aClass);
    return it == reach.cend() ? none : *it;
}

}  // namespace

bool RedactForAnswer(TDBObject* aObject) {
    if (!tAnswer || !aObject) return true;
    if (!MayRead(aObject->ClassMeta())) return false;
    // Most answers go out whole: a record that holds nothing the caller may
    // not read, nor, for anyone but staff, a club.
    const TReach& reach = ReachOf(aObject->ClassMeta());
    bool hidden = ClubsAsSignIn() && reach.Club;
    for (const TClassMeta* c : reach.Strict) hidden = hidden || !MayRead(*c);
    if (!hidden) return true;
    QSet<const TDBObject*> seen;
    Redact(aObject, seen);
    return true;
}
