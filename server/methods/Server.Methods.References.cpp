// The lists the lookups and the generic searches read: staff and suppliers
// by status, people by entity type (and club), enabled payment methods, bank
// accounts, sectors, series and document types of a company, discounts by
// kind, products by code and the base workout plans.

#include "DB.Schema.Classes.h"
#include "Server.AreaKit.h"
#include "Sys.RTTI.h"
#include "Server.Filter.h"
#include "Server.Generic.h"
#include "Server.Methods.h"
#include "Server.SalesKit.h"
#include "Server.Store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>

using namespace ServerKit;

namespace {

struct TWhere {
    QStringList Conditions;
    QVariantList Values;
    QString Sql() const { return Conditions.join(QLatin1String(" AND ")); }
    void Add(const QString& aCondition, const QVariantList& aValues = {}) {
        if (aCondition.isEmpty()) return;
        Conditions << aCondition;
        Values << aValues;
    }
};

// A row without a club belongs to every club.
void AddClub(TWhere& aWhere, const TClassMeta& aClass, qint64 aClubId) {
    if (aClubId > 0) aWhere.Add(KeyCondition(aClass, QStringLiteral("ClubId"), QStringLiteral("(%c = ? OR %c IS NULL)")), {aClubId});
}

QByteArray ListOf(TCallContext& c, const TClassMeta& aClass, const TWhere& aWhere) {
    TObjectArena arena;
    return JsonOfList(c.Store.LoadAll(aClass, arena, aWhere.Sql(), aWhere.Values));
}

// The view records of staff or suppliers by status: -9999999 all, 0 active, 1 inactive.
QByteArray ViewsByStatus(TCallContext& c) {
    const TClassMeta* view = ViewOfRoute(c.Route);
    const TClassMeta* entity = view ? EntityOfView(*view) : nullptr;
    if (!entity) throw EServerReply(500, QStringLiteral("Classe desconhecida."));
    TWhere where;
    const qint64 status = c.Arg(0).Int;
    if (status != kAll) where.Add(KeyCondition(*entity, QStringLiteral("Disabled"), QStringLiteral("= ?")), {status != 0 ? 1 : 0});
    return ViewListAnswer(c.Store, *view, *entity, where.Sql(), where.Values);
}

// The entity types of a list of ids ([{"FId": 5}, ...]).
QList<qint64> TypeIds(const TArg& aArg) {
    QList<qint64> ids;
    const QJsonArray items = QJsonDocument::fromJson(aArg.Json).array();
    for (const QJsonValue& v : items) ids << v.toObject().value(QStringLiteral("FId")).toVariant().toLongLong();
    return ids;
}

const TClassMeta& ViewMeta(const char* aName) {
    for (const TClassMeta* meta : SchemaViewClasses())
        if (meta && qstrcmp(meta->Name, aName) == 0) return *meta;
    throw EServerReply(500, QStringLiteral("Classe desconhecida: %1").arg(QLatin1String(aName)));
}

// The view record each entity type is listed with (their customer codes and
// the like come along).
const TClassMeta& ViewOfType(qint64 aType) {
    static const char* const views[] = {"TMemberView",  "TEnterprView", "TProspecView", "TSupplieView", "TSaleManView",
                                        "TTrainerView", "TNutrioView",  "TManagerView", "TStaffView"};
    return ViewMeta(aType >= 0 && aType < qint64(std::size(views)) ? views[aType] : "TEntityView");
}

// A view record of a person with the club it belongs to (the plain view
// lists leave links out; the people lists show the club).
TDBObject* PersonView(const TClassMeta& aView, TDBObject* aPerson, TObjectArena& aArena) {
    TDBObject* view = aArena.Adopt(aView.Create());
    aView.ForEachField([&](const TFieldMeta& f) {
        if (f.Kind == TFieldKind::Link || f.Kind == TFieldKind::List || f.IsSecret()) return;
        const TFieldMeta* from = TSysRTTI::FindProperty(aPerson, f.ColumnName());
        if (!from || from->Kind != f.Kind) return;
        TSysRTTI::SetPropAttribValue(view, f.ColumnName(), TSysRTTI::GetPropAttribValueTValue(aPerson, f.ColumnName()));
    });
    const TFieldMeta* link = aView.FindField("FClubId");
    const TFieldMeta* club = aPerson->ClassMeta().FindField("FClubId");
    if (link && club && link->TargetMeta) {
        if (TDBObject* c = club->Link(aPerson).Peek()) {
            TDBObject* shown = aArena.Adopt(link->TargetMeta->Create());
            TSysRTTI::SetPropAttribValueId(shown, TServerStore::KeyOf(c));
            TSysRTTI::SetPropAttribValue(shown, QStringLiteral("Name"), TSysRTTI::GetPropAttribValueTValue(c, QStringLiteral("Name")));
            link->Link(view).SetObject(shown);
        }
    }
    return view;
}

QByteArray PeopleOfTypes(TCallContext& c, const QList<qint64>& aTypes, bool aWithDisabled, bool aCalendar, qint64 aClubId) {
    // Grouped by type, in the order the types were asked for.
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (qint64 type : aTypes) {
        const TClassMeta& view = ViewOfType(type);
        const TClassMeta* entity = EntityOfView(view);
        if (!entity) continue;
        TWhere where;
        where.Add(KeyCondition(*entity, QStringLiteral("EntityTypeId"), QStringLiteral("= ?")), {type});
        if (!aWithDisabled) where.Add(KeyCondition(*entity, QStringLiteral("Disabled"), QStringLiteral("= 0")));
        if (aCalendar) where.Add(KeyCondition(*entity, QStringLiteral("CalendarAvailable"), QStringLiteral("<> 0")));
        AddClub(where, *entity, aClubId);
        for (TDBObject* person : c.Store.LoadAll(*entity, arena, where.Sql(), where.Values))
            rows << PersonView(view, person, arena);
    }
    return JsonOfList(rows);
}

QByteArray PeopleByTypes(TCallContext& c) { return PeopleOfTypes(c, TypeIds(c.Arg(1)), c.Arg(0).Bool, false, 0); }
QByteArray PeopleForCalendar(TCallContext& c) { return PeopleOfTypes(c, TypeIds(c.Arg(0)), false, true, 0); }
QByteArray PeopleByTypeAndClub(TCallContext& c) {
    return PeopleOfTypes(c, {c.Arg(1).Int}, c.Arg(0).Bool, false, c.Arg(2).Int);
}

QByteArray EnabledPayMechs(TCallContext& c) {
    const TClassMeta& cls = Meta("TPayMech");
    TWhere where;
    where.Add(KeyCondition(cls, QStringLiteral("Enabled"), QStringLiteral("<> 0")));
    return ListOf(c, cls, where);
}

QByteArray EnabledBankAccounts(TCallContext& c) {
    const TClassMeta& cls = Meta("TAccBank");
    TWhere where;
    where.Add(KeyCondition(cls, QStringLiteral("Enabled"), QStringLiteral("<> 0")));
    if (c.Arg(0).Int > 0) where.Add(KeyCondition(cls, QStringLiteral("CompanyId"), QStringLiteral("= ?")), {c.Arg(0).Int});
    AddClub(where, cls, c.Arg(1).Int);
    return ListOf(c, cls, where);
}

// Recurring discounts by percentage: kind 1 those of one member (a minimum
// of active members below 2), kind 2 those of groups (2 or more).
QByteArray DiscountsByKind(TCallContext& c) {
    const TClassMeta& cls = Meta("TDiscoun");
    TWhere where;
    if (c.Arg(0).Bool) where.Add(KeyCondition(cls, QStringLiteral("Enabled"), QStringLiteral("<> 0")));
    where.Add(KeyCondition(cls, QStringLiteral("SingleDiscount"), QStringLiteral("= 0")));
    where.Add(KeyCondition(cls, QStringLiteral("MinActiveMembers"), c.Arg(2).Int == 2 ? QStringLiteral(">= 2") : QStringLiteral("< 2")));
    TObjectArena arena;
    QList<TDBObject*> rows = c.Store.LoadAll(cls, arena, where.Sql(), where.Values);
    if (c.Arg(1).Bool)
        std::stable_sort(rows.begin(), rows.end(), [](TDBObject* a, TDBObject* b) {
            return static_cast<TDiscoun*>(a)->DiscountPerc() < static_cast<TDiscoun*>(b)->DiscountPerc();
        });
    return JsonOfList(rows);
}

// Status reasons of one kind (0 sources of new clients, 1 cancellations,
// 2 suspensions); enabled ones only when asked.
QByteArray StatusReasons(TCallContext& c) {
    const TClassMeta& cls = Meta("TStatusR");
    TWhere where;
    where.Add(KeyCondition(cls, QStringLiteral("MemberStatusReasonId"), QStringLiteral("= ?")), {c.Arg(0).Int});
    if (c.Arg(1).Bool) where.Add(KeyCondition(cls, QStringLiteral("Enabled"), QStringLiteral("<> 0")));
    return ListOf(c, cls, where);
}

// Recurring discounts or promotional codes; enabled ones only when asked.
QByteArray Discounts(TCallContext& c) {
    const TClassMeta& cls = Meta("TDiscoun");
    TWhere where;
    if (c.Arg(0).Bool) where.Add(KeyCondition(cls, QStringLiteral("Enabled"), QStringLiteral("<> 0")));
    where.Add(KeyCondition(cls, QStringLiteral("SingleDiscount"), QStringLiteral("= ?")), {c.Arg(1).Bool ? 1 : 0});
    return ListOf(c, cls, where);
}

// The packs sold online, or the others.
QByteArray Packs(TCallContext& c) {
    const TClassMeta& cls = Meta("TPack");
    TWhere where;
    where.Add(KeyCondition(cls, QStringLiteral("OnlineSelling"), QStringLiteral("= ?")), {c.Arg(0).Bool ? 1 : 0});
    return ListOf(c, cls, where);
}

QByteArray EnabledSectors(TCallContext& c) {
    const TClassMeta& cls = Meta("TDocSct");
    TWhere where;
    where.Add(KeyCondition(cls, QStringLiteral("Enabled"), QStringLiteral("<> 0")));
    if (c.Arg(0).Int > 0) where.Add(KeyCondition(cls, QStringLiteral("CompanyId"), QStringLiteral("= ?")), {c.Arg(0).Int});
    if (c.Arg(1).Int > 0) {
        const QString club = KeyCondition(cls, QStringLiteral("ClubId"), QStringLiteral("= ?"));
        const QString all = KeyCondition(cls, QStringLiteral("VisibleForAllClubs"), QStringLiteral("<> 0"));
        where.Add(QStringLiteral("(%1 OR %2)").arg(club, all), {c.Arg(1).Int});
    }
    return ListOf(c, cls, where);
}

// The keys of the document types of supplier documents.
QList<qint64> SupplierDocTypes(TCallContext& c) { return c.Store.Keys(Meta("TInvSeSu")) + c.Store.Keys(Meta("TPaySeSu")); }

// The series (sector and document type) of a company's enabled sectors.
QByteArray SeriesForSales(TCallContext& c) {
    const TClassMeta& cls = Meta("TDocScSt");
    TWhere where;
    where.Add(KeyCondition(cls, QStringLiteral("Enabled"), QStringLiteral("<> 0")));
    where.Add(KeyCondition(cls, QStringLiteral("DocSctId.Enabled"), QStringLiteral("<> 0")));
    if (c.Arg(0).Int > 0) where.Add(KeyCondition(cls, QStringLiteral("DocSctId.CompanyId"), QStringLiteral("= ?")), {c.Arg(0).Int});
    // A direct-debit run issues invoices that debit the customer's account:
    // the types its invoicing takes, no credit notes, receipts or simplified
    // invoices.
    if (QByteArray(c.Route.Method).endsWith("DD")) {
        where.Add(KeyCondition(cls, QStringLiteral("DocSctId.AvailableForDirectDebit"), QStringLiteral("<> 0")));
        where.Add(KeyCondition(cls, QStringLiteral("DocSettId.CurrentAccountId"), QStringLiteral("> 0")));
    }
    // Purchase documents are not issued in a sale.
    for (qint64 type : SupplierDocTypes(c))
        where.Add(KeyCondition(cls, QStringLiteral("DocSettId"), QStringLiteral("<> ?")), {type});
    return ListOf(c, cls, where);
}

// The document types a sector's series offer: those of supplier documents
// for purchases, the others for sales.
QByteArray DocTypesOfSector(TCallContext& c) {
    const TClassMeta& series = Meta("TDocScSt");
    const bool purchases = QByteArray(c.Route.Method).endsWith("Supplie");
    const QList<qint64> supplierTypes = SupplierDocTypes(c);
    TObjectArena arena;
    TWhere where;
    where.Add(KeyCondition(series, QStringLiteral("Enabled"), QStringLiteral("<> 0")));
    where.Add(KeyCondition(series, QStringLiteral("DocSctId"), QStringLiteral("= ?")), {c.Arg(0).Int});
    QList<TDBObject*> types;
    for (TDBObject* s : c.Store.LoadAll(series, arena, where.Sql(), where.Values)) {
        auto* type = static_cast<TDocScSt*>(s)->DocSettId();
        if (!type || types.contains(type) || supplierTypes.contains(type->Id()) != purchases) continue;
        types << type;
    }
    return JsonOfList(types);
}

QByteArray ProductByCode(TCallContext& c) {
    const TClassMeta& cls = EntityClassOf(c.Route.Result.ContentClass);
    TWhere where;
    where.Add(KeyCondition(cls, QStringLiteral("ProductCode"), QStringLiteral("= ?")), {c.Arg(0).Text.trimmed()});
    if (c.Route.ParamCount > 2) AddClub(where, cls, c.Arg(2).Int);
    const QList<qint64> keys = c.Store.Keys(cls, where.Sql(), where.Values, 1);
    TObjectArena arena;
    TDBObject* found = keys.isEmpty() ? nullptr : c.Store.Load(cls, keys.first(), arena);
    if (auto* p = dynamic_cast<TProduct*>(found)) SalesKit::FillProduct(c.Store, *p, arena);
    return JsonOf(found);
}

// Base workout plans of a club (those without a club belong to every club)
// of the company.
QByteArray BaseWorkoutPlans(TCallContext& c) {
    const TClassMeta& cls = Meta("TWktPStd");
    TWhere where;
    AddClub(where, cls, c.Arg(0).Int);
    if (c.Arg(1).Int > 0) {
        const QString none = KeyCondition(cls, QStringLiteral("ClubId"), QStringLiteral("IS NULL"));
        const QString company = KeyCondition(cls, QStringLiteral("ClubId.CompanyId"), QStringLiteral("= ?"));
        where.Add(QStringLiteral("(%1 OR %2)").arg(none, company), {c.Arg(1).Int});
    }
    return ListOf(c, cls, where);
}

}  // namespace

VANTOR_SERVER_METHODS(References) {
    using A = TAccessRule;
    for (const char* key : {"TSMTrainer.GetAllViewByStatus", "TSMNutrio.GetAllViewByStatus", "TSMSaleMan.GetAllViewByStatus",
                            "TSMSupplie.GetAllViewByStatus"})
        aMethods.Read(key, A::BackOffice(), &ViewsByStatus);
    aMethods.Read("TSMEntity.GetAllEntityViewByEntityType", A::BackOffice(), &PeopleByTypes);
    aMethods.Read("TSMEntity.GetAllEntityViewByEntityTypeCalendar", A::BackOffice(), &PeopleForCalendar);
    aMethods.Read("TSMEntity.GetAllEntityViewByEntityTypeAndClub", A::BackOffice(), &PeopleByTypeAndClub);
    aMethods.Read("TSMPayMech.GetEnabled", A::BackOffice(), &EnabledPayMechs);
    aMethods.Read("TSMPayMech.GetEnabledForPOS", A::BackOffice(), &EnabledPayMechs);
    aMethods.Read("TSMAccBank.GetAllEnabledAccBank", A::BackOffice(), &EnabledBankAccounts);
    aMethods.Read("TSMDiscoun.GetAll2", A::BackOffice(), &DiscountsByKind);
    aMethods.Read("TSMDiscoun.GetAll", A::BackOffice(), &Discounts);
    aMethods.Read("TSMStatusR.GetAll", A::BackOffice(), &StatusReasons);
    aMethods.Read("TSMPack.GetAll", A::BackOffice(), &Packs);
    aMethods.Read("TSMDocSct.GetAllEnabledDocSct", A::BackOffice(), &EnabledSectors);
    aMethods.Read("TSMDocScSt.GetDocScStForSales", A::BackOffice(), &SeriesForSales);
    aMethods.Read("TSMDocScSt.GetDocScStForSalesDD", A::BackOffice(), &SeriesForSales);
    aMethods.Read("TSMDocSett.GetDocsForSales", A::BackOffice(), &DocTypesOfSector);
    aMethods.Read("TSMDocSett.GetDocsForSupplie", A::BackOffice(), &DocTypesOfSector);
    for (const char* key : {"TSMProduct.GetByCode", "TSMOthProd.GetByCode", "TSMPerProd.GetByCode"})
        aMethods.Read(key, A::BackOffice(), &ProductByCode);
    aMethods.Read("TSMWktPStd.GetAll2", A::BackOffice(), &BaseWorkoutPlans);
    aMethods.Read("TSMWktPStd.Get2", A::BackOffice(), &GenericGet);
}
