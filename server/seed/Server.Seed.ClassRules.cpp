// The class catalogue's demo data: the absence rules and the class rules
// text of the member app (editable rows of "SrcAPI"), modalities with their
// own colour (a name and a code) beside those drawn with the avatar colour,
// two plans that control bookings (a number of class tickets) while the
// rest do not, and a class group with an abbreviation beside those without.
// The demo company runs the new agenda and class enrolments (a real club's
// stored values are its own: rows already there are left as they are).

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

using namespace ServerKit;

namespace {

void SeedClassesSetting(TServerStore& aStore, TObjectArena& aArena, const char* aSection, const char* aField, const QString& aValue,
                        int aType, int aEditable, const char* aDescription) {
    if (!aStore.Keys(TSetting::StaticMeta, QStringLiteral("\"KeySection\" = ? AND \"KeyField\" = ?"), {S(aSection), S(aField)}, 1).isEmpty())
        return;
    auto* s = aArena.Make<TSetting>();
    s->SetKeySection(S(aSection));
    s->SetKeyField(S(aField));
    s->SetKeyValue(aValue);
    s->SetKeyValueType(aType);
    s->SetEditableByUser(aEditable);
    s->SetDescription(S(aDescription));
    s->SetRecVersion(NowOf(aStore));
    aStore.Save(s);
}

void SeedClassRulesSetting(TServerStore& aStore, TObjectArena& aArena, const char* aField, const QString& aValue, int aType,
                           const char* aDescription) {
    SeedClassesSetting(aStore, aArena, "SrcAPI", aField, aValue, aType, 1, aDescription);
}

}  // namespace

VANTOR_SERVER_SEED(ClassRules) {
    TObjectArena arena;
    // The system switch of the new agenda (support's to change) and the
    // desktop program's switch of class enrolments.
    SeedClassesSetting(aStore, arena, "SrcAPI", "NewCalendarEnabled", QStringLiteral("1"), 2, 0, "Nova agenda ativa");
    SeedClassesSetting(aStore, arena, "R7XVantor", "UseSchCEnt", QStringLiteral("1"), 2, 1, "Inscrições em turmas");
    SeedClassRulesSetting(aStore, arena, "FirstTimeAbsent", QStringLiteral("0"), 1, "Ação após a primeira falta");
    SeedClassRulesSetting(aStore, arena, "SecondTimeAbsent", QStringLiteral("0"), 1, "Ação após a segunda falta");
    SeedClassRulesSetting(aStore, arena, "ThirdTimeAbsent", QStringLiteral("0"), 1, "Ação após a terceira falta");
    SeedClassRulesSetting(aStore, arena, "ClassXRules",
                          S("Chegue 5 minutos antes do início da aula.\nTraga toalha e garrafa de água.\n"
                            "As reservas podem ser canceladas até 2 horas antes."),
                          0, "Regulamento das aulas");

    const qint64 kind = FirstKey(aStore, QStringLiteral("SELECT min(\"Id\") FROM \"ClassTp\" WHERE \"Enable\" <> 0"));
    for (const auto& [name, colour, intensity] : std::initializer_list<std::tuple<const char*, const char*, int>>{
             {"Ritmo Latino", "Orange", 2}, {"Kickboxing", "#FF8E44AD", 3}}) {
        auto* c = arena.Make<TClassX>();
        c->SetDescription(S(name));
        c->SetIntroduction(S("Aula de ") + S(name));
        c->SetIntensityId(intensity);
        c->SetClassXTypeId(0);
        c->SetEnabled(1);
        c->SetDisplayColor(S(colour));
        c->SetRecVersion(NowOf(aStore));
        if (kind > 0) c->SetClassTpId(Ref<TClassTp>(arena, kind));
        aStore.Save(c);
    }

    auto* group = arena.Make<TClassDt>();
    group->SetDescription(S("Turma Juvenil"));
    group->SetShortDesc(S("TJ"));
    group->SetRecVersion(NowOf(aStore));
    aStore.Save(group);

    // Booking control: the first two plans count class tickets.
    aStore.Run(QStringLiteral("UPDATE main.\"PerProd\" SET \"ClassTicketNr\" = 8 WHERE \"Id\" IN "
                              "(SELECT \"Id\" FROM \"PerProd\" ORDER BY \"Id\" LIMIT 2)"))
        .finish();
}
