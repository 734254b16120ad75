#include "Server.Permissions.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.Classes.h"
#include "Server.AreaKit.h"
#include "Server.Filter.h"
#include "Server.Generic.h"
#include "Server.ReadGuard.h"
#include "Server.Rules.h"
#include "Server.Store.h"

#include <QHash>
#include <algorithm>
#include <QRegularExpression>
#include <QSet>

using namespace ServerKit;

namespace {

using A = TAccessRule;

constexpr A kRowStaff = A::BackOffice();
// What every role's screens write: any member of staff holding a screen.
constexpr A kRowWorking = A::Working();

// Read by staff, written and removed by any of them (from some screen).
TRecordRule Staff(const char* aClass) { return {aClass, kRowStaff, kRowWorking, kRowWorking}; }
// Read by staff, written and removed with one screen permission.
TRecordRule EditedWith(const char* aClass, quint16 aScreen) { return {aClass, kRowStaff, A::Screen(aScreen), A::Screen(aScreen)}; }
// Read by staff, written and removed from any of the screens that edit it.
TRecordRule EditedWithAny(const char* aClass, quint16 aFirst, quint16 aSecond, quint16 aThird = 0) {
    return {aClass, kRowStaff, A::AnyScreen(aFirst, aSecond, aThird), A::AnyScreen(aFirst, aSecond, aThird)};
}
// Read, written and removed with one screen permission.
TRecordRule OnlyWith(const char* aClass, quint16 aScreen) { return {aClass, A::Screen(aScreen), A::Screen(aScreen), A::Screen(aScreen)}; }
// Read by staff, written and removed by the manager (with the screen that edits it, when one is named).
TRecordRule ManagerWrites(const char* aClass, quint16 aScreen = 0) { return {aClass, kRowStaff, A::Manager(aScreen), A::Manager(aScreen)}; }
// Read by staff; written only by the operations that move it, never directly.
TRecordRule MovedOnly(const char* aClass) { return {aClass, kRowStaff, A::Nobody(), A::Nobody()}; }

// A record of the whole company (it holds or speaks for every club's): made,
// changed and removed only by a login denied none of the clubs, besides the rule.
constexpr const char* kRowWholeCompany = "o registo é de toda a empresa, que inclui clubes a que o seu perfil não tem acesso.";
constexpr const char* kRowWholeSaft = "o SAF-T da empresa inclui clubes a que o seu perfil não tem acesso.";
TRecordRule WholeCompany(TRecordRule aRule, const char* aRefusal = kRowWholeCompany) {
    aRule.Write = aRule.Write.ForEveryClub(aRefusal);
    aRule.Delete = aRule.Delete.ForEveryClub(aRefusal);
    return aRule;
}

// Screen permissions of the catalogue the rows name.
constexpr quint16 kRowMembers = 51;
constexpr quint16 kRowPriceTables = 450;
constexpr quint16 kRowDirectDebits = 550;
constexpr quint16 kRowSchedules = 651;
constexpr quint16 kRowModalities = 653;
constexpr quint16 kRowStudios = 655;
constexpr quint16 kRowClassGroups = 657;
constexpr quint16 kRowSeasons = 659;
constexpr quint16 kRowWorkoutPlans = 704;
constexpr quint16 kRowAssessments = 707;
constexpr quint16 kRowExercises = 710;
constexpr quint16 kRowBasePlans = 712;
constexpr quint16 kRowNutrition = 750;
constexpr quint16 kRowSendSms = 801;
constexpr quint16 kRowTemplates = 815;
constexpr quint16 kRowEntries = 940;
constexpr quint16 kRowRemoveEntry = 941;
constexpr quint16 kRowSaft = 512;
constexpr quint16 kRowTables = 1010;
constexpr quint16 kRowApp = 1020;
constexpr quint16 kRowOccupation = 1030;
constexpr quint16 kRowGdpr = 1040;
constexpr quint16 kRowAutomations = 1050;

// A table of the settings menu ("Tabelas"): its editors are reached from
// "Outras Tabelas" and from the support tab, both with the tables' permission.
TRecordRule Table(const char* aClass) { return EditedWith(aClass, kRowTables); }

}  // namespace

const QList<TRecordRule>& ServerPermissions::RecordRules() {
    static const QList<TRecordRule> rules = [] {
        QList<TRecordRule> r{
            // Access control: zones and devices (with their weekly hours) are
            // tables; the passages are the entries dashboard's (940), removing
            // one is a permission of its own. A plan's hours are the price tables'.
            Table("TAccZone"), Staff("TAZ_Ent"), Staff("TAZ_Prod"), Table("TSchedul"), EditedWith("TSchPPro", kRowPriceTables),
            Table("TAccDev"), {"TAccReq", A::Screen(kRowEntries), A::Screen(kRowEntries), A::Screen(kRowRemoveEntry)},
            // Agenda: appointments, tasks and sessions are every role's; the
            // categories are a table (the system ones are kept by the write rules).
            Staff("TEvent"), Staff("TEventEx"), Table("TEventTp"), Staff("TSessioX"), Staff("TTaskX"), Staff("TTaskItm"),
            Staff("TTaskLog"),
            // Assessments and surveys.
            EditedWith("TFAsst", kRowAssessments), EditedWith("TFaMeasu", kRowAssessments), EditedWith("TFaQuest", kRowAssessments),
            Staff("TSurQues"), Staff("TSurResp"),
            // The company, its clubs and their settings: the manager's, from
            // the tables (the club editor also keeps the AI versions; a prompt
            // is also the workout and meal plans' to adjust).
            WholeCompany(ManagerWrites("TCompany", kRowTables)), ManagerWrites("TClub", kRowTables), ManagerWrites("TClubSet", kRowTables),
            Staff("TAudit"), Staff("TSync"), Staff("TSyncLnk"), Staff("TSyncLog"), EditedWith("TCron", kRowAutomations),
            EditedWith("TCronAct", kRowAutomations), EditedWith("TCronLog", kRowAutomations), ManagerWrites("TAIVer", kRowTables),
            EditedWithAny("TAIVerIt", kRowTables, kRowWorkoutPlans, kRowNutrition),
            // Direct debit: every record of a collection run, its items, the
            // bank's answers and returns, with the permission of the runs.
            OnlyWith("TDebit", kRowDirectDebits), OnlyWith("TDebItem", kRowDirectDebits), OnlyWith("TDebItmD", kRowDirectDebits),
            OnlyWith("TDebResp", kRowDirectDebits), OnlyWith("TDebRet", kRowDirectDebits), OnlyWith("TDebRetE", kRowDirectDebits),
            // Document types, series, their numbering and templates, the money
            // accounts: tables. The tax files are the SAF-T's; an account's
            // movements are written by the payments (removed by the manager).
            Table("TDocSett"), Table("TDocSct"), Table("TDocScSt"), MovedOnly("TDocSeq"), Table("TDocTmpl"),
            WholeCompany(OnlyWith("TSaft", kRowSaft), kRowWholeSaft),
            Table("TAccount"), {"TAccMov", kRowStaff, kRowWorking, A::Manager()},
            // Fiscal documents: issued ones are kept by the write rules, and
            // what a document is issued, cancelled or credited with is asked
            // by the methods' checks of what they are sent.
            Staff("TDocumen"), Staff("TInvItem"), Staff("TItemPP"), Staff("TInvOrig"), Staff("TInvRef"), Staff("TInvMove"),
            Staff("TInvHash"), Staff("TDocTax"), Staff("TDocHold"), Staff("TDocAdds"), Staff("TPayItem"), Staff("TCurAcct"),
            // Classes, schedules and bookings: the catalogue with the screens of
            // "Aulas/Horários" (the schedule types with the occupation levels',
            // as the shell opens them); the day's classes, enrolments and
            // presences are the trainers' and the reception's.
            EditedWith("TClassX", kRowModalities), EditedWith("TClassTp", kRowOccupation), EditedWith("TClasTag", kRowModalities),
            EditedWith("TClassDt", kRowClassGroups), EditedWith("TStudio", kRowStudios), EditedWith("TSeason", kRowSeasons),
            EditedWith("TSchClas", kRowSchedules), Staff("TSchCEnt"), Staff("TFavSchC"), Staff("TDaiCla"), Staff("TDaiClaP"),
            Staff("TDaiClaW"), EditedWith("TClosDay", kRowOccupation), EditedWith("TOccupat", kRowOccupation),
            // Held plans, quotas, pending products, online payments, contracts
            // (their methods ask the member editor's permissions).
            Staff("TEnt_Pro"), Staff("TPerPay"), Staff("TPenProd"), Staff("TMBPay"), Staff("TMBPayIt"), Staff("TContrac"),
            Staff("TContItm"),
            // Messaging: documents, the help desk and the member's screens all send;
            // an SMS the sender sends on is the SMS screen's.
            Staff("TNotify"), Staff("TMailing"), EditedWith("TSms", kRowSendSms), EditedWith("TTemplat", kRowTemplates), EditedWith("TFeed", kRowApp),
            Staff("TChat"), Staff("TChatEnt"), Staff("TChatMsg"),
            // Nutrition: plans, models, assessments and records with the nutrition's permission.
            EditedWith("TNutPlan", kRowNutrition), EditedWith("TNutPDay", kRowNutrition), EditedWith("TNutMeal", kRowNutrition),
            EditedWith("TNutMTyp", kRowNutrition), EditedWith("TNutAsst", kRowNutrition), EditedWith("TNutMeas", kRowNutrition),
            EditedWith("TNutQues", kRowNutrition), EditedWith("TNutHabi", kRowNutrition), EditedWith("TNutHItm", kRowNutrition),
            EditedWith("TNutTip", kRowNutrition), EditedWith("TNutFeed", kRowNutrition),
            // Party records. The logins are the manager's (a member's login
            // and a login's own calls decide by what they are sent; the
            // write rules keep its role, kind and permissions); the sign-in
            // log is the support's (its screen sits in the support's menu);
            // the data-protection log is the data-protection screen's, written
            // by its consultations only. Addresses and cards follow their
            // person's kind (the write rules). Status reasons are a table.
            Staff("TAddress"), Staff("TPhoto"), Staff("TIdent"), Staff("TMbrStat"), Table("TStatusR"), ManagerWrites("TUserX"),
            {"TULogin", A::Support(), A::Nobody(), A::Nobody()}, Staff("TToken"), Staff("TGDPRCnf"),
            {"TGDPRLog", A::Screen(kRowGdpr), A::Nobody(), A::Nobody()}, Staff("TComment"), Staff("TNote"), Staff("TAttach"),
            EditedWith("TArchive", kRowApp), EditedWith("TArchGrp", kRowApp), Table("TTag"),
            // Products, plans, packs, warehouses and discounts: the price
            // tables (as the shell opens their editors). A discount group is
            // the member editor's. Stock moves with the documents only; the
            // drink machines are a table.
            EditedWith("TProduct", kRowPriceTables), EditedWith("TOthProd", kRowPriceTables), EditedWith("TPerProd", kRowPriceTables),
            EditedWith("TProdUni", kRowPriceTables), EditedWith("TProdGrp", kRowPriceTables), EditedWith("TProdGT", kRowPriceTables),
            MovedOnly("TProd_Wh"), EditedWith("TWHouse", kRowPriceTables), EditedWith("TProdCla", kRowModalities), EditedWith("TProdClu", kRowPriceTables),
            EditedWith("TProdAss", kRowPriceTables), EditedWith("TPack", kRowPriceTables), EditedWith("TPackItm", kRowPriceTables),
            EditedWith("TAgreem", kRowPriceTables), Table("TDrinkMc"), EditedWith("TDiscoun", kRowPriceTables),
            EditedWith("TDiscGrp", kRowMembers),
            // Reference tables; the server's settings are the manager's.
            Table("TCountry"), Table("TCurrenc"), Table("TBank"), Table("TJob"), Table("TTitle"), Table("TCivilSt"), Table("TTax"),
            Table("TTaxEx"), Table("TTaxHold"), Table("TPayMech"), Table("TPayTerm"), Table("TShip"), Table("TPeriod"), Table("TDayWk"),
            Table("TWarning"), MovedOnly("TVerDB"), WholeCompany(ManagerWrites("TSetting")), MovedOnly("TDocSys"),
            // Exercises, base plans and members' workout plans.
            EditedWith("TWkt", kRowExercises), EditedWith("TWktPhot", kRowExercises), EditedWith("TWktClub", kRowExercises),
            EditedWith("TTagWkt", kRowExercises), EditedWith("TWktPlan", kRowWorkoutPlans), EditedWith("TWktPStd", kRowBasePlans),
            Staff("TWktSet"), Staff("TWktWkPn"), Staff("TWktPnDt"), Staff("TWktWkDo"), Staff("TWktDone"),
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

// Issuing in a series, or for a club, the login may not work on is refused
// before anything else is looked at.
void IssueCheck(TCallContext& c) {
    if (!c.Arg(1).Null && c.IsStaff() && c.DeniesSomeClub()) {
        TDBJsonSerializer serializer(true);
        TDBObject* o = DecodeEntity(c.Arg(1), TInvoice::StaticMeta, serializer);
        const qint64 series = TServerStore::LinkKey(TInvoice::StaticMeta.FindField("FDocSctId")->Link(o));
        if (series > 0)
            ServerPermissions::RequireClub(c, FirstKey(c.Store, QStringLiteral("SELECT \"ClubId\" FROM \"DocSct\" WHERE \"Id\" = ?"), {series}));
        ServerPermissions::RequireClub(c, ServerPermissions::ClubOfRecord(c.Store, o));
    }
    RequireIssuing(c, KindOfType(c.Store, SentDocumentType(c.Arg(1))));
}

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

// The door's decision is the access devices' (their gateway's login, named
// by the deployment): no member of staff, member app or other program.
void DoorCheck(TCallContext& c) {
    if (!c.IsAccessGateway()) PermissionRefusal(QStringLiteral("a decisão de acesso é reservada aos dispositivos de controlo de acessos."));
}

// A receipt of a sale is cancelled with the counter's permission as well.
void PaymentCancelCheck(TCallContext& c) {
    const TDocumentKind kind = KindOfDocument(c.Store, c.Arg(1).Int);
    if (kind.Known && !kind.Supplier) RequireScreen(c, kSentCounterSales);
}

}  // namespace

const QList<ServerPermissions::TMethodOwnRule>& ServerPermissions::MethodsWithOwnRule() {
    static const QList<TMethodOwnRule> own{
        // The door decides for the device's card: asked by its gateway only.
        {"TSMAccReq.GetAccess", &DoorCheck},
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

// ---------------------------------------------------------------- fields

namespace {

constexpr quint16 kFieldMembersView = 50;
constexpr quint16 kFieldTables = 1010;
constexpr quint16 kFieldTraining = 700;
constexpr quint16 kFieldMessaging = 800;
constexpr quint16 kFieldTill = 500;
constexpr quint16 kFieldDocumentList = 510;
constexpr quint16 kFieldAnyonesAgenda = 603;
constexpr quint16 kFieldDataProtection = 1040;

// The fields a role reads only when its screens show them.
enum class TFieldGuard : quint8 {
    None,
    PartyBank,   // a person's bank data and cards: the screens that view that kind of person
    Login,       // a login's e-mail, role and permissions: the manager (a member's: who views members), the login itself
    ServiceKey,  // the club's keys of outside services: the club editor's (a manager with the tables)
    Archive,     // the digital archive's link: who may see the data-protection records
};

struct TGuardedField {
    const char* Class;
    const char* Field;
    TFieldGuard Guard;
};

// The views that copy the entities' guarded fields (the entities' own are
// the store guard's, Server.ReadGuard.h).
const TGuardedField kGuardedViewFields[] = {
    {"TEntDocView", "FIBAN", TFieldGuard::PartyBank},
    {"TEntDocView", "FBICSWIFT", TFieldGuard::PartyBank},
    {"TEntDocView", "FMandateIdentification", TFieldGuard::PartyBank},
    {"TMemberStatusRegistrationView", "FIBAN", TFieldGuard::PartyBank},
    {"TMemberStatusRegistrationView", "FCardsNumbers", TFieldGuard::PartyBank},
    {"TMemberForImport", "FIBAN", TFieldGuard::PartyBank},
    {"TMemberForImport", "FBICSWIFT", TFieldGuard::PartyBank},
    {"TMemberForImport", "FMandateIdentification", TFieldGuard::PartyBank},
    {"TMemberForImport", "FStartDirectTranfer", TFieldGuard::PartyBank},
    {"TMemberForImport", "FCardNumber", TFieldGuard::PartyBank},
    {"TInvoiceView", "FIBAN", TFieldGuard::PartyBank},
    {"TInvoiceView", "FMandateIdentification", TFieldGuard::PartyBank},
    {"TWEntityView", "FIBAN", TFieldGuard::PartyBank},
    {"TWEntityView", "FBICSWIFT", TFieldGuard::PartyBank},
};

QList<TGuardedField> GuardedFieldList() {
    QList<TGuardedField> out;
    for (const ServerReadGuard::TGuardedField& g : ServerReadGuard::GuardedFields())
        out.append({g.Class, g.Field,
                    g.Guard == ServerReadGuard::TGuard::PartyBank ? TFieldGuard::PartyBank
                    : g.Guard == ServerReadGuard::TGuard::Login   ? TFieldGuard::Login
                                                                  : TFieldGuard::Archive});
    for (const TGuardedField& g : kGuardedViewFields) out.append(g);
    return out;
}

// Every view screen of a kind of person ("Ver ..."), held all by whoever sees every person's data.
QList<quint16> PartyViewScreens() {
    QList<quint16> out;
    for (const TPartyKind& k : PartyKinds()) out << quint16(k.EditScreen - 1);
    return out;
}

TFieldGuard GuardOf(const TClassMeta& aLevel, const TFieldMeta& aField) {
    if (TServerStore::IsServiceKey(aLevel, aField)) return TFieldGuard::ServiceKey;
    static const QHash<const TFieldMeta*, TFieldGuard> guards = [] {
        QHash<const TFieldMeta*, TFieldGuard> out;
        for (const TGuardedField& g : GuardedFieldList()) {
            const TClassMeta* cls = TServerStore::FindEntityClass(QString::fromLatin1(g.Class));
            if (!cls)
                for (const TClassMeta* v : SchemaViewClasses())
                    if (qstrcmp(v->Name, g.Class) == 0) cls = v;
            Q_ASSERT_X(cls, "GuardOf", g.Class);
            if (!cls) continue;
            for (int i = 0; i < cls->FieldCount; ++i)
                if (qstrcmp(cls->Fields[i].Name, g.Field) == 0) out.insert(&cls->Fields[i], g.Guard);
        }
        return out;
    }();
    return guards.value(&aField, TFieldGuard::None);
}

bool HasGuardedFields(const TClassMeta& aClass) {
    for (const TClassMeta* level : TServerStore::Chain(aClass))
        for (int i = 0; i < level->FieldCount; ++i)
            if (GuardOf(*level, level->Fields[i]) != TFieldGuard::None) return true;
    return false;
}

qint64 IntField(const TDBObject* aObject, const char* aField) {
    const TFieldMeta* f = aObject->ClassMeta().FindField(QLatin1String(aField));
    if (!f) return 0;
    TDBObject* o = const_cast<TDBObject*>(aObject);
    switch (f->Kind) {
    case TFieldKind::Int32: return f->Int32(o);
    case TFieldKind::Int64: return f->Int64(o);
    case TFieldKind::NInt32: return f->NInt32(o).ValueOr(0);
    case TFieldKind::NInt64: return f->NInt64(o).ValueOr(0);
    case TFieldKind::Link: return TServerStore::LinkKey(f->Link(o));
    default: return 0;
    }
}

// The person a record's guarded fields belong to: the record itself, the
// person it is linked to (a card, a contract, a login), or the member a view
// row shows.
struct TParty {
    qint64 Key = 0;
    const TClassMeta* Class = nullptr;
};

TParty PartyOf(TCallContext& c, const TDBObject* aObject) {
    const TClassMeta& cls = aObject->ClassMeta();
    TParty p;
    if (cls.Kind == TClassKind::Entity && cls.InheritsFrom(QLatin1String("TEntity"))) {
        p.Key = TServerStore::KeyOf(aObject);
        p.Class = &cls;
        return p;
    }
    if (cls.Kind == TClassKind::Entity) {
        const TFieldMeta* f = cls.FindField(QLatin1String("FEntityId"));
        if (!f || f->Kind != TFieldKind::Link) return p;
        TDBLinkBase& link = f->Link(const_cast<TDBObject*>(aObject));
        p.Key = TServerStore::LinkKey(link);
        if (const TDBObject* target = link.Peek()) p.Class = &target->ClassMeta();
        else if (p.Key > 0) p.Class = c.PartyClassOf(p.Key);
        return p;
    }
    // A view of a kind ("TTrainerView") is that kind's; any other shows members.
    const QString name = cls.ClassName();
    const TClassMeta* kind = name.endsWith(QLatin1String("View")) ? TServerStore::FindEntityClass(name.chopped(4)) : nullptr;
    p.Class = kind && EditScreenOf(*kind) ? kind : TServerStore::FindEntityClass(QStringLiteral("TMember"));
    p.Key = IntField(aObject, "FMemberId");
    if (p.Key == 0) p.Key = IntField(aObject, "FId");
    return p;
}

quint16 PartyViewScreen(const TClassMeta* aParty) {
    const quint16 view = aParty ? ViewScreenOf(*aParty) : 0;
    return view ? view : kFieldMembersView;
}

// Whether the login reads a kind's people at all (their rows, their photos
// and addresses: lists, searches, details and contacts): with the kind's
// "Ver ..." permission, or a screen whose work is on those people (a
// trainer's wallet, the nutrition, the PT sessions, the sales and
// messages for members; the sales for companies; the purchases for
// suppliers). Colleagues are named on every screen (the agenda, a task's
// responsible, a member's trainer): any screen reads the staff. A login
// denied every screen reads nobody but itself.
bool ReadsPeopleOf(TCallContext& c, const TClassMeta& aKind) {
    if (c.ScreenAllowed(PartyViewScreen(&aKind))) return true;
    if (ServerReadGuard::IsStaffKind(aKind)) return c.HoldsAnyScreen();
    static const QHash<QString, QList<quint16>> working{
        {QStringLiteral("TMember"), {500, 510, 550, 700, 750, 800, 910, 920, 940, 2010}},
        {QStringLiteral("TEnterpr"), {500, 510, 550}},
        {QStringLiteral("TSupplie"), {850}},
    };
    const QList<quint16> screens = working.value(aKind.ClassName());
    return std::any_of(screens.begin(), screens.end(), [&](quint16 s) { return c.ScreenAllowed(s); });
}

bool IsClubRoute(const TCallContext& c) {
    const QByteArray cls(c.Route.ServerClass);
    return cls == "TSMClub" || cls == "TSMClubSet";
}

// The screens whose features call a key's service from the desktop (the
// workout and meal plans' AI, the SMS credits, the members' cloud folder):
// a role with one of them reads that key. The club editor (a manager with
// the tables) reads them all.
QList<quint16> ServiceKeyScreens(const TFieldMeta& aField) {
    const QString name = aField.FieldName();
    if (name == QLatin1String("FOpenAIApiKey")) return {kRowWorkoutPlans, kRowNutrition};
    if (name == QLatin1String("FSMSPassword")) return {kFieldMessaging};
    if (name == QLatin1String("FDropBoxRefreshToken")) return {kFieldMembersView, kFieldTraining};
    return {};
}

bool ClubEditorReads(TCallContext& c) { return c.IsManager() && c.ScreenAllowed(kFieldTables); }

bool MayReadServiceKey(TCallContext& c, const TFieldMeta& aField) {
    if (!IsClubRoute(c)) return false;
    if (ClubEditorReads(c)) return true;
    const QList<quint16> screens = ServiceKeyScreens(aField);
    return std::any_of(screens.begin(), screens.end(), [&](quint16 s) { return c.ScreenAllowed(s); });
}

}  // namespace

bool ServerPermissions::MayReadServiceKeys(TCallContext& c) {
    if (!c.IsStaff() || !IsClubRoute(c)) return false;
    if (ClubEditorReads(c)) return true;
    for (const char* key : {"FOpenAIApiKey", "FSMSPassword", "FDropBoxRefreshToken"})
        if (const TFieldMeta* f = Meta("TClubSet").FindField(QLatin1String(key)); f && MayReadServiceKey(c, *f)) return true;
    return false;
}

bool ServerPermissions::FieldReadable(TCallContext& c, const TClassMeta& aLevel, const TFieldMeta& aField, const TDBObject* aObject) {
    const bool staff = c.IsStaff();
    if (!staff && !SignInMayRead(aLevel, aField)) return false;
    switch (GuardOf(aLevel, aField)) {
    case TFieldGuard::None: return true;
    case TFieldGuard::ServiceKey: return staff && MayReadServiceKey(c, aField);
    case TFieldGuard::Login: {
        // The sign-in (no session yet) answers the login that signed in; a refusal holds none.
        if (!c.Session || TServerStore::KeyOf(aObject) == c.Session->UserXId) return true;
        if (!staff) return false;
        const TParty party = PartyOf(c, aObject);
        if (!party.Class || IsStaffClass(*party.Class) || !EditScreenOf(*party.Class)) return c.IsManager();
        return c.ScreenAllowed(PartyViewScreen(party.Class));
    }
    case TFieldGuard::PartyBank: {
        // The door's gateway is answered the passage of the card it read.
        if (c.IsAccessGateway()) return true;
        const TParty party = PartyOf(c, aObject);
        if (!staff) return c.Session && party.Key > 0 && party.Key == c.Session->EntityId;
        return c.ScreenAllowed(PartyViewScreen(party.Class));
    }
    case TFieldGuard::Archive: return staff && c.ScreenAllowed(kFieldDataProtection);
    }
    return false;
}

void ServerPermissions::RequireGuardedLookup(TCallContext& c, const QString& aWhat) {
    if (ServerReadGuard::ReadsSomePersonColumn(c.Store)) return;
    throw EServerReply(403, QStringLiteral("Acesso negado: o seu perfil não pode procurar por %1.").arg(aWhat));
}

std::optional<TServerStore::TReadScope> ServerPermissions::ReadScopeOf(TCallContext& c) {
    // The sign-in and the recovery (no session yet) are the server's own reads.
    if (!c.Session) return std::nullopt;
    TServerStore::TReadScope scope;
    scope.UserXId = c.Session->UserXId;
    scope.SelfId = c.Session->EntityId;
    if (!c.IsStaff()) {
        // The members' app and other programs: their own person's fields
        // only; the people their methods answer.
        scope.EntityId = c.Session->EntityId;
        scope.Columns = ServerReadGuard::kEveryPerson;
        return scope;
    }
    TServerStore::TTrusted trusted(c.Store);
    scope.DeniedClubs = c.DeniedClubs();
    quint32 columns = 0;
    const QList<const TClassMeta*>& kinds = ServerReadGuard::PersonKinds();
    bool everyPerson = true;
    for (int k = 0; k < kinds.size(); ++k) {
        if (c.ScreenAllowed(PartyViewScreen(kinds[k]))) columns |= ServerReadGuard::KindBit(k);
        // The door's gateway is answered the person at the door.
        if (c.IsAccessGateway() || ReadsPeopleOf(c, *kinds[k])) columns |= ServerReadGuard::RowKindBit(k);
        else everyPerson = false;
    }
    if (everyPerson) columns |= ServerReadGuard::kEveryPerson;
    if (c.IsManager()) columns |= ServerReadGuard::kStaffLogins;
    if (c.ScreenAllowed(kFieldDataProtection)) columns |= ServerReadGuard::kArchiveLink;
    // The company's rows of no one in particular, with the screens that show them.
    if (c.ScreenAllowed(kFieldMessaging)) columns |= ServerReadGuard::kMessageCentre;
    if (c.ScreenAllowed(kFieldTill)) columns |= ServerReadGuard::kTill;
    if (c.ScreenAllowed(kFieldAnyonesAgenda)) columns |= ServerReadGuard::kAgenda;
    if (c.ScreenAllowed(kFieldTill) || c.ScreenAllowed(kFieldDocumentList)) columns |= ServerReadGuard::kSalesDocuments;
    const quint32 every = (ServerReadGuard::KindBit(int(kinds.size())) - 1) | ServerReadGuard::kStaffLogins | ServerReadGuard::kArchiveLink;
    if ((columns & every) == every) columns |= ServerReadGuard::kEveryColumn;
    scope.Columns = columns;
    return scope;
}

// ---------------------------------------------------------------- clubs

qint64 ServerPermissions::ClubOfRecord(TServerStore& aStore, const TDBObject* aObject) {
    const TClassMeta& cls = aObject->ClassMeta();
    if (cls.Kind == TClassKind::Entity) {
        if (cls.InheritsFrom(QLatin1String("TClub"))) return TServerStore::KeyOf(aObject);
        if (cls.InheritsFrom(QLatin1String("TClubSet"))) {
            const qint64 set = TServerStore::KeyOf(aObject);
            return set > 0 ? FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Club\" WHERE \"ClubSetId\" = ?"), {set}) : 0;
        }
        if (ServerReadGuard::ClubIsNotOwner(cls)) return 0;
    }
    const TFieldMeta* f = cls.FindField(QLatin1String("FClubId"));
    if (!f) return 0;
    if (f->Kind == TFieldKind::Link && !(f->TargetMeta && f->TargetMeta->InheritsFrom(QLatin1String("TClub")))) return 0;
    return IntField(aObject, "FClubId");
}

qint64 ServerPermissions::ClubOfStored(TServerStore& aStore, const TClassMeta& aClass, qint64 aId) {
    if (aId <= 0) return 0;
    if (aClass.InheritsFrom(QLatin1String("TClub"))) return aId;
    if (aClass.InheritsFrom(QLatin1String("TClubSet")))
        return FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Club\" WHERE \"ClubSetId\" = ?"), {aId});
    if (ServerReadGuard::ClubIsNotOwner(aClass)) return 0;
    for (const TClassMeta* level : TServerStore::Chain(aClass))
        for (int i = 0; i < level->FieldCount; ++i) {
            const TFieldMeta& f = level->Fields[i];
            if (qstrcmp(f.Name, "FClubId") != 0) continue;
            if (f.Kind != TFieldKind::Link || !f.TargetMeta || !f.TargetMeta->InheritsFrom(QLatin1String("TClub"))) return 0;
            return FirstKey(aStore, QStringLiteral("SELECT \"ClubId\" FROM %1 WHERE \"Id\" = ?").arg(TServerStore::Table(*level)), {aId});
        }
    return 0;
}

void ServerPermissions::RequireClub(TCallContext& c, qint64 aClubId) {
    if (!c.ClubDenied(aClubId)) return;
    throw EServerReply(403, QStringLiteral("Acesso negado: o seu perfil não tem acesso ao clube %1.").arg(aClubId));
}

namespace {

// A class of the schema by its catalogue name ("DB.Schema.View.TMemberView"): an entity or a view.
const TClassMeta* SchemaClass(const char* aContent) {
    if (!*aContent) return nullptr;
    const QString name = QString::fromLatin1(aContent).section(QLatin1Char('.'), -1);
    if (const TClassMeta* entity = TServerStore::FindEntityClass(name)) return entity;
    for (const TClassMeta* v : SchemaViewClasses())
        if (name == QLatin1String(v->Name)) return v;
    return nullptr;
}

// Whether a method answers records that name their club: its answer then
// leaves out those of the clubs the caller's login may not work on.
bool AnswersClubRecords(const TRestRoute& aRoute) {
    const TRestRouteValue& r = aRoute.Result;
    if (r.Kind != TRestKind::JSON) return false;
    const TClassMeta* cls = SchemaClass(*r.ContentOf ? r.ContentOf : r.ContentClass);
    return cls && cls->FindField(QLatin1String("FClubId"));
}

bool IsClubParameter(const TRestRouteValue& aParam) {
    if (aParam.Kind != TRestKind::Int32 && aParam.Kind != TRestKind::Int64) return false;
    static const QRegularExpression club(QStringLiteral("^[ap]?clubid$"), QRegularExpression::CaseInsensitiveOption);
    return club.match(QLatin1String(aParam.Name)).hasMatch();
}

}  // namespace

void ServerPermissions::CheckClubArguments(TCallContext& c, bool aWrites) {
    if (!c.IsStaff()) return;
    for (qsizetype i = 0; i < c.Args.size() && std::size_t(i) < c.Route.ParamCount; ++i) {
        if (!IsClubParameter(c.Route.Params[i]) || c.Arg(int(i)).Null) continue;
        if (!c.DeniesSomeClub()) return;
        const qint64 club = c.Arg(int(i)).Int;
        if (club > 0) RequireClub(c, club);
        // Every club's ("Todos", or 0: no club in particular): a list of
        // records that name their club leaves out the denied club's, and so
        // does a generic search's count; other figures over every club would
        // hold them, and are refused.
        else if (!aWrites && !AnswersClubRecords(c.Route) && !IsGenericFilterRoute(c.Route))
            throw EServerReply(403, QStringLiteral("Acesso negado: o seu perfil não tem acesso a todos os clubes; escolha um clube."));
    }
}

// ---------------------------------------------------------------- answers

namespace {

thread_local TAnswerScope* tAnswer = nullptr;

// Outside a call, and for the sessions of members and other programs (their
// methods keep them to their own records), nothing is left out.
bool MayRead(const TClassMeta& aClass) { return !tAnswer || tAnswer->MayRead(aClass); }

void Clear(const TFieldMeta& f, TDBObject* aObject) {
    if (f.Kind == TFieldKind::Link) f.Link(aObject).SetObject(nullptr);
    else if (f.Kind == TFieldKind::List) f.List(aObject).Clear();
    else TServerStore::SetScalar(f, aObject, QVariant());
}

void Redact(TDBObject* aObject, QSet<const TDBObject*>& aSeen) {
    if (!aObject || aSeen.contains(aObject)) return;
    aSeen.insert(aObject);
    TCallContext& call = tAnswer->Call();
    const QString owner = aObject->ClassMeta().ClassName();
    for (const TClassMeta* level : TServerStore::Chain(aObject->ClassMeta()))
        for (int i = 0; i < level->FieldCount; ++i) {
            const TFieldMeta& f = level->Fields[i];
            if (!ServerPermissions::FieldReadable(call, *level, f, aObject)) {
                Clear(f, aObject);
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

bool TAnswerScope::SeesEveryField() {
    if (FSeesEveryField < 0) {
        // The club's keys are read out by the store only when some may be
        // (TServerStore::SetReadServiceKeys), and all of them by the club
        // editor: what is left are the people's.
        bool every = FCall.IsStaff() && FCall.IsManager() && FCall.ScreenAllowed(kFieldTables);
        for (quint16 s : PartyViewScreens()) every = every && FCall.ScreenAllowed(s);
        FSeesEveryField = every ? 1 : 0;
    }
    return FSeesEveryField == 1;
}

namespace {

bool IsStrict(const TAccessRule& aRule) {
    using TWho = TAccessRule::TWho;
    return aRule.Who() != TWho::Anyone && aRule.Who() != TWho::Session && aRule.Who() != TWho::BackOffice;
}

// The classes a record of a class can hold through its links and lists,
// however deep (a link to a base can hold any class derived from it): read
// with more than staff's rule; whether one holds a club, or a field read by
// role only.
struct TReach {
    QList<const TClassMeta*> Strict;
    bool Club = false;
    bool Guarded = false;
};

const TReach& ReachOf(const TClassMeta& aClass) {
    static const QHash<const TClassMeta*, TReach> reach = [] {
        QList<const TClassMeta*> classes;
        for (const TClassMeta* c : SchemaEntityClasses()) classes << c;
        for (const TClassMeta* c : SchemaViewClasses()) classes << c;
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
                if (at->Kind == TClassKind::Entity) {
                    const TRecordRule* rule = ServerPermissions::RuleOf(*at);
                    if (!rule || IsStrict(rule->Read)) r.Strict << at;
                }
                r.Club = r.Club || at->InheritsFrom(QLatin1String("TClub")) || at->InheritsFrom(QLatin1String("TClubSet"));
                r.Guarded = r.Guarded || HasGuardedFields(*at);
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

bool RedactForAnswer(TDBObject* aObject, TAnswerPlace aPlace) {
    if (!tAnswer || !aObject) return true;
    if (!MayRead(aObject->ClassMeta())) return false;
    TCallContext& call = tAnswer->Call();
    // What the answer holds was read under the guard; the rules below look
    // up what the records are (a club's, a person's kind) as stored.
    TServerStore::TTrusted trusted(call.Store);
    // A record of a club the login may not work on: left out of a list, refused alone.
    if (call.IsStaff() && call.DeniesSomeClub()) {
        const qint64 club = ServerPermissions::ClubOfRecord(call.Store, aObject);
        if (club > 0 && call.ClubDenied(club)) {
            if (aPlace == TAnswerPlace::InList) return false;
            ServerPermissions::RequireClub(call, club);
        }
    }
    // Most answers go out whole: a record that holds nothing the caller may
    // not read, nor, for anyone but staff, a club.
    const TReach& reach = ReachOf(aObject->ClassMeta());
    bool hidden = (!call.IsStaff() && reach.Club) || (reach.Guarded && !tAnswer->SeesEveryField());
    for (const TClassMeta* c : reach.Strict) hidden = hidden || !MayRead(*c);
    if (!hidden) return true;
    QSet<const TDBObject*> seen;
    Redact(aObject, seen);
    return true;
}
