// The class catalogue: modalities, class groups and seasons are written only
// by staff allowed to edit them; a season ends on or after its start; a
// modality is linked to (or unlinked from) every plan that controls
// bookings at once. Schedule types keep the generic staff rule.

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Generic.h"
#include "Server.Methods.h"
#include "Server.Store.h"

using namespace ServerKit;

namespace {

constexpr quint16 kEditModalities = 653;
constexpr quint16 kEditClassGroups = 657;
constexpr quint16 kEditSeasons = 659;

QString SeasonDatesRefusal() { return S("A data de fim da época tem de ser posterior à data de início."); }

// Decodes argument 0, then tests it in order: present, dates, still stored. Only a season that
// passes all three reaches SaveAndAnswer; a missing one throws, the other two failures answer a
// refusal that carries the season's id.
QByteArray CatalogueSeasonSave(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* season = dynamic_cast<TSeason*>(DecodeEntity(c.Arg(0), Meta("TSeason"), serializer));
    // The cast gives null when the argument did not decode to a TSeason, so this test must come
    // before the first field is read.
    if (!season) throw BadRequest(S("Falta a época a gravar."));
    // Strictly less: a season that starts and ends on 1 September passes, one that ends on 31
    // August is refused.
    if (season->SeasonEnd() < season->SeasonStart()) return Refused(SeasonDatesRefusal(), season->Id());
    // Id 0 skips the lookup, as a new season has nothing stored yet; with another id the season
    // must still exist.
    if (season->Id() != 0 && !c.Store.ClassOf(Meta("TSeason"), season->Id())) return Refused(S("A época já não existe."), season->Id());
    return SaveAndAnswer(c, season);
}

// The plans that control bookings: those with a number of class tickets.
QList<qint64> CatalogueBookingPlans(TServerStore& aStore) {
    return aStore.Keys(Meta("TPerProd"), QStringLiteral("\"ClassTicketNr\" IS NOT NULL"));
}

QList<qint64> CatalogueLinkedPlans(TServerStore& aStore, qint64 aClassXId) {
    QList<qint64> out;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"ProductId\" FROM \"ProdCla\" WHERE \"ClassXId\" = ?"), {aClassXId});
    while (q.next()) out << q.value(0).toLongLong();
    // The query is a reference obtained from the store, so its rows are copied out and it is
    // finished before the caller goes on to other statements.
    q.finish();
    return out;
}

// Adds only the missing links: with booking plans 3, 5 and 8 and plan 5 already linked, it saves
// links for 3 and 8. Repeating the call then finds all three linked and saves nothing.
QByteArray CatalogueInsertAllProdCla(TCallContext& c) {
    const qint64 classX = c.Arg(0).Int;
    if (classX <= 0 || !c.Store.ClassOf(Meta("TClassX"), classX)) return Refused(S("A modalidade não existe."), classX);
    const QList<qint64> linked = CatalogueLinkedPlans(c.Store, classX);
    TObjectArena arena;
    const TDateTime now = NowOf(c.Store);
    for (const qint64 plan : CatalogueBookingPlans(c.Store)) {
        if (linked.contains(plan)) continue;
        auto* link = arena.Make<TProdCla>();
        link->SetProductId(Ref<TProduct>(arena, plan));
        link->SetClassXId(Ref<TClassX>(arena, classX));
        link->SetRecVersion(now);
        c.Store.Save(link);
    }
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, classX);
}

QByteArray CatalogueDeleteAllProdCla(TCallContext& c) {
    const qint64 classX = c.Arg(0).Int;
    if (classX <= 0 || !c.Store.ClassOf(Meta("TClassX"), classX)) return Refused(S("A modalidade não existe."), classX);
    // A link to a plan whose ClassTicketNr is null is not listed and so stays. The ids are
    // collected before the first delete.
    const QList<qint64> links = c.Store.Keys(
        Meta("TProdCla"),
        QStringLiteral("\"ClassXId\" = ? AND \"ProductId\" IN (SELECT \"Id\" FROM \"PerProd\" WHERE \"ClassTicketNr\" IS NOT NULL)"),
        {classX});
    for (const qint64 id : links) c.Store.Delete(Meta("TProdCla"), id);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, classX);
}

}  // namespace

VANTOR_SERVER_METHODS(ClassCatalogue) {
    using A = TAccessRule;
    aMethods.Write("TSMSeason.SaveUpdate", A::Screen(kEditSeasons), &CatalogueSeasonSave);
    aMethods.Write("TSMClassX.InsertAllProdCla", A::Screen(kEditModalities), &CatalogueInsertAllProdCla);
    aMethods.Write("TSMClassX.DeleteAllProdCla", A::Screen(kEditModalities), &CatalogueDeleteAllProdCla);
}
