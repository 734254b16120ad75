// Demo data of the tag catalogues (club tags with their colours, muscle
// tags of exercises), tags on a demo member and a demo prospect, and the
// system setting that bounds one import of prospects.

#include "DB.Schema.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include <QSqlQuery>

VANTOR_SERVER_SEED(Tags) {
    const TDateTime now = aStore.Now();
    TObjectArena arena;
    struct TTagRow {
        const char* Name;
        const char* Color;
        int ShowOnAccess;
    };
    const TTagRow tags[] = {{"OURO", "#FFD4A017", 1},    {"NOVO", "#FF266BA6", 0},  {"ATLETA", "Green", 0},
                            {"FAMILIA", "#FF8E44AD", 0}, {"DEVEDOR", "Red", 1},     {"JOVEM", "", 0}};
    for (const TTagRow& r : tags) {
        // A tag another area made, in whatever case, is not made again.
        if (!aStore.Keys(TTag::StaticMeta, QStringLiteral("upper(\"TagName\") = upper(?)"), {QString::fromUtf8(r.Name)}, 1).isEmpty())
            continue;
        auto* t = arena.Make<TTag>();
        t->SetTagName(QString::fromUtf8(r.Name));
        t->SetDisplayColor(QString::fromUtf8(r.Color));
        t->SetShowOnAccess(r.ShowOnAccess);
        t->SetRecVersion(now);
        aStore.Save(t);
    }
    const TTagRow muscles[] = {{"PEITO", "#FFC70039", 0}, {"COSTAS", "#FF266BA6", 0}, {"PERNAS", "Green", 0}, {"OMBROS", "#FF8E44AD", 0}};
    int order = 0;
    for (const TTagRow& r : muscles) {
        if (!aStore.Keys(TTagWkt::StaticMeta, QStringLiteral("upper(\"TagName\") = upper(?)"), {QString::fromUtf8(r.Name)}, 1)
                 .isEmpty())
            continue;
        auto* t = arena.Make<TTagWkt>();
        t->SetTagName(QString::fromUtf8(r.Name));
        t->SetDisplayColor(QString::fromUtf8(r.Color));
        t->SetTagOrder(++order);
        t->SetRecVersion(now);
        aStore.Save(t);
    }
    if (aStore.Keys(TSetting::StaticMeta, QStringLiteral("\"KeyField\" = ?"), {QStringLiteral("PropecImportMaxRows")}, 1).isEmpty()) {
        auto* s = arena.Make<TSetting>();
        s->SetKeySection(QStringLiteral("Vantor"));
        s->SetKeyField(QStringLiteral("PropecImportMaxRows"));
        s->SetKeyValue(QStringLiteral("2500"));
        s->SetKeyValueType(0);
        s->SetEditableByUser(0);
        aStore.Save(s);
    }
    // Tags on the first demo prospect that has none.
    aStore.Run(QStringLiteral("UPDATE main.\"Entity\" SET \"TagNames\" = ? WHERE \"Id\" = (SELECT min(\"Id\") FROM \"Prospec\")"),
               {QStringLiteral("#OURO;#NOVO;")})
        .finish();
}
