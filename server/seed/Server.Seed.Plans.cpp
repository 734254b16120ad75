// Plans and pending products: the club rows of every plan, two packs sold
// at the desk (one holds a plan of the other club), the switches
// of the plan screens, and pending products of two members in every status
// (one of a product that is no longer sold).

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

using namespace ServerKit;

namespace {

qint64 SeedPlansProduct(TServerStore& aStore, const char* aCode) {
    return FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = ?"), {S(aCode)});
}

qint64 SeedPlansMember(TServerStore& aStore, const char* aCode) {
    return FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {S(aCode)});
}

void SeedPlansSetting(TServerStore& aStore, TObjectArena& aArena, const char* aField, const char* aValue) {
    if (!aStore.Keys(TSetting::StaticMeta, QStringLiteral("\"KeyField\" = ?"), {S(aField)}, 1).isEmpty()) return;
    auto* s = aArena.Make<TSetting>();
    // The section the desktop reads its system switches from.
    s->SetKeySection(QStringLiteral("SrcAPI"));
    s->SetKeyField(S(aField));
    s->SetKeyValue(S(aValue));
    s->SetKeyValueType(0);
    s->SetEditableByUser(0);
    aStore.Save(s);
}

}  // namespace

VANTOR_SERVER_SEED(Plans) {
    TObjectArena arena;
    // The pending-products tab is on.
    SeedPlansSetting(aStore, arena, "EnablePenProd", "1");
    SeedPlansSetting(aStore, arena, "DirectDebitLoadAllCustomers", "0");

    // The clubs that sell each plan come with the sales seed (a plan is sold
    // in the club it names, one without a club in every club).

    // Two packs sold at the desk: "Pack Entrada" holds a plan of the second
    // club, which the first club's wizard leaves out.
    auto pack = [&](const QString& aName, std::initializer_list<const char*> aCodes) {
        qint64 id = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Pack\" WHERE \"Description\" = ?"), {aName});
        if (id <= 0) {
            auto* p = arena.Make<TPack>();
            p->SetDescription(aName);
            p->SetOnlineSelling(0);
            p->SetRecVersion(aStore.Now());
            id = aStore.Save(p);
        }
        for (const char* code : aCodes) {
            const qint64 product = SeedPlansProduct(aStore, code);
            if (product <= 0) continue;
            auto* item = arena.Make<TPackItm>();
            item->SetPackId(Ref<TPack>(arena, id));
            item->SetProductId(Ref<TProduct>(arena, product));
            aStore.Save(item);
        }
    };
    pack(QStringLiteral("Pack Entrada"), {"LIVRE-1", "ANUAL-2", "PT10-1"});
    pack(QStringLiteral("Pack Manhãs com PT"), {"MANHAS-1", "PT10-1"});

    // Pending products of two members in every status.
    const qint64 club = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 login = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 1"));
    if (club <= 0 || login <= 0) return;
    struct TOwed {
        const char* Member;
        const char* Product;
        double Quantity;
        double Price;
        int Status;
        int DaysAgo;
    };
    const TOwed owed[] = {
        {"S00003", "BARPROT", 3, 2.8, 0, 2},     {"S00003", "GARRAFA", 1, 7.5, 0, 9},  {"S00003", "TOALHA", 1, 9.5, 1, 20},
        {"S00003", "AGUA50", 4, 1.0, 2, 15},   {"S00002", "ISOT33", 2, 2.2, 0, 1},    {"S00002", "AGUA50", 6, 1.0, 0, 3},
        {"S00002", "CADEADO", 1, 6.0, 1, 30},  {"S00002", "TSHIRT", 1, 15.0, 2, 12},
    };
    int n = 0;
    for (const TOwed& o : owed) {
        ++n;
        const qint64 member = SeedPlansMember(aStore, o.Member);
        const qint64 product = SeedPlansProduct(aStore, o.Product);
        if (member <= 0 || product <= 0) continue;
        auto* p = arena.Make<TPenProd>();
        p->SetQuantity(o.Quantity);
        p->SetUnitPrice(o.Price);
        p->SetPenProdStatusId(o.Status);
        p->SetDeliveryDate(TDateTime::FromMs(aStore.Now().Ms() - qint64(o.DaysAgo) * 86400000));
        p->SetGuid(QStringLiteral("{7A2B3C4D-1E2F-4A5B-9C8D-0000000001%1}").arg(n, 2, 10, QLatin1Char('0')));
        p->SetRecVersion(aStore.Now());
        p->SetUserXId(Ref<TUserX>(arena, login));
        p->SetMemberId(Ref<TMember>(arena, member));
        p->SetOthProdId(Ref<TOthProd>(arena, product));
        p->SetClubId(Ref<TClub>(arena, club));
        aStore.Save(p);
    }
}
