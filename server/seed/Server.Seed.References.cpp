// The small reference tables of the demo company: seasons, studios, class
// kinds, closing days, professions, titles, civil states, predefined notes,
// banks, access zones and devices, agenda categories, status reasons,
// discounts and promotional codes, packs, news, meals, tips, base workout
// plans, tags, company customers and a drink machine. Each table has rows in
// every state its lists show (an inactive one, one online, ...).

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

using namespace ServerKit;

namespace {

// For dates that stay as written, or whose year the caller has already worked out; dates that must
// move with the seed's day go through SeedDate instead.
TDateTime Day(int aYear, int aMonth, int aDay) { return TDateTime::FromDate(aYear, aMonth, aDay); }

}  // namespace

// Fills the tables one after another, each row made in the arena and saved at once. Rows that
// others link to come first: clubs are read before anything is made, class kinds precede classes,
// and access zones precede devices. The company customers stand last because their block may leave
// the function early.
VANTOR_SERVER_SEED(References) {
    TObjectArena arena;
    // The arena holds the loaded clubs as well as the new rows, so the bare pointers kept below
    // stay good until the function ends.
    const QList<TDBObject*> clubRows = aStore.LoadAll(*TServerStore::FindEntityClass(u"TClub"), arena);
    QList<TClub*> clubs;
    // The cast is unchecked: it relies on the class name asked for above, so the two must change
    // together.
    for (TDBObject* o : clubRows) clubs << static_cast<TClub*>(o);
    // With no club stored this is null, and the rows below are still made, with a null club.
    TClub* first = clubs.isEmpty() ? nullptr : clubs.front();
    // With a single club both names mean the same row, so what is meant for the second club lands
    // in the first.
    TClub* second = clubs.size() > 1 ? clubs[1] : first;
    auto save = [&aStore](TDBObject* aObject) { aStore.Save(aObject); };

    // The season before the seed's day's and that one.
    for (const int from : {SeedSeasonStartYear(aStore) - 1, SeedSeasonStartYear(aStore)}) {
        // When the seed's season starts in 2025 the loop makes "Época 2024/2025", from 1 September
        // 2024 to 31 August 2025, then "Época 2025/2026". One ends the day before the next starts,
        // so they neither overlap nor leave a gap.
        const int to = from + 1;
        auto* s = arena.Make<TSeason>();
        s->SetDescription(QStringLiteral("Época %1/%2").arg(from).arg(to));
        s->SetSeasonStart(Day(from, 9, 1));
        s->SetSeasonEnd(Day(to, 8, 31));
        save(s);
    }
    // The pair type is written out because nested braces give a range-for nothing to deduce from;
    // it also lets nullptr stand as a club. The last studio is given no club at all.
    for (const auto& [name, club] : std::initializer_list<std::pair<const char*, TClub*>>{
             {"Estúdio 1", first}, {"Sala de Cycling", first}, {"Piscina", second}, {"Sala Polivalente", nullptr}}) {
        auto* s = arena.Make<TStudio>();
        s->SetDescription(S(name));
        s->SetClubId(club);
        save(s);
    }
    // Kept in the order made, so that the classes below can link to the first, enabled kind.
    // Putting another kind in front would move every class to it.
    QList<TClassTp*> classKinds;
    for (const auto& [name, enabled] : std::initializer_list<std::pair<const char*, int>>{{"Regular", 1}, {"Especial", 0}}) {
        auto* t = arena.Make<TClassTp>();
        t->SetDescription(S(name));
        t->SetEnable(enabled);
        save(t);
        classKinds << t;
    }
    for (const auto& [name, enabled] : std::initializer_list<std::pair<const char*, int>>{
             {"Pilates", 1}, {"Cycling", 1}, {"Barra Total", 1}, {"Step", 0}}) {
        auto* c = arena.Make<TClassX>();
        c->SetDescription(S(name));
        c->SetIntroduction(QStringLiteral("Aula de %1").arg(S(name)));
        c->SetIntensityId(1);
        c->SetClassXTypeId(0);
        c->SetEnabled(enabled);
        // Never empty here, as the loop above always adds its two kinds; the front one is
        // "Regular".
        c->SetClassTpId(classKinds.front());
        save(c);
    }
    for (const char* name : {"Turma A", "Turma B", "Turma Sénior"}) {
        auto* t = arena.Make<TClassDt>();
        t->SetDescription(S(name));
        save(t);
    }
    for (const auto& [name, month, day] : std::initializer_list<std::tuple<const char*, int, int>>{
             {"Natal", 12, 25}, {"Ano Novo", 1, 1}, {"Dia do Trabalhador", 5, 1}}) {
        auto* d = arena.Make<TClosDay>();
        d->SetDescription(S(name));
        // The holiday's year as the seed's day moves it (this year's Christmas ahead).
        const int year = SeedDate(aStore, 2026, month, day).Date().year();
        // Only the year comes from the moved date; month and day are the table's own, so Christmas
        // stays on 25 December whatever the seed's day. Start and end are equal: a closing of one
        // day.
        d->SetStartClosed(Day(year, month, day));
        d->SetEndClosed(Day(year, month, day));
        d->SetEnabled(1);
        d->SetCloseTyId(1);
        save(d);
    }
    for (const char* name : {"Professor", "Engenheira", "Médica", "Estudante", "Enfermeiro"}) {
        auto* j = arena.Make<TJob>();
        j->SetDescription(S(name));
        save(j);
    }
    for (const char* name : {"Sr.", "Sra.", "Dr.", "Dra.", "Eng."}) {
        auto* t = arena.Make<TTitle>();
        t->SetDescription(S(name));
        save(t);
    }
    for (const char* name : {"Solteiro(a)", "Casado(a)", "Divorciado(a)", "Viúvo(a)"}) {
        auto* c = arena.Make<TCivilSt>();
        c->SetDescription(S(name));
        save(c);
    }
    for (const char* name : {"Entregar atestado médico", "Contactar por quotas em atraso", "Cacifo atribuído"}) {
        auto* w = arena.Make<TWarning>();
        w->SetDescription(S(name));
        save(w);
    }
    for (const auto& [name, bic] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Caixa Geral de Depósitos", "CGDIPTPL"}, {"Millennium BCP", "BCOMPTPL"}, {"Novo Banco", "BESCPTPL"},
             {"Santander Totta", "TOTAPTPL"}}) {
        auto* b = arena.Make<TBank>();
        b->SetDescription(S(name));
        b->SetBIC(S(bic));
        b->SetCountryCode(QStringLiteral("PT"));
        save(b);
    }
    // Filled before the devices, which all link to its first zone; the loop below always adds
    // three, so front() is valid there.
    QList<TAccZone*> zones;
    for (const char* name : {"Ginásio", "Piscina", "Spa"}) {
        auto* z = arena.Make<TAccZone>();
        z->SetDescription(S(name));
        save(z);
        zones << z;
    }
    for (const auto& [name, ip, enabled, club] : std::initializer_list<std::tuple<const char*, const char*, int, TClub*>>{
             {"Torniquete entrada", "192.168.1.20", 1, first}, {"Porta da piscina", "192.168.1.21", 1, second},
             {"Torniquete antigo", "192.168.1.9", 0, first}}) {
        auto* d = arena.Make<TAccDev>();
        d->SetDeviceName(S(name));
        d->SetDeviceType(QStringLiteral("Inner"));
        d->SetRemoteLocation(S(ip));
        d->SetProtocol(1);
        d->SetPort(3570);
        d->SetEnabled(enabled);
        d->SetValidAccessId(2);
        d->SetClubId(club);
        d->SetAccZoneId(zones.front());
        save(d);
    }
    // An assessment and a nutrition consultation are of their categories
    // (1, 5), so later areas find them rather than making their own.
    for (const auto& [name, color, enabled, category] : std::initializer_list<std::tuple<const char*, const char*, int, int>>{
             {"Avaliação física", "#1E88E5", 1, 1}, {"Consulta de nutrição", "#43A047", 1, 5}, {"Follow-up", "#FB8C00", 1, -1},
             {"Reunião interna", "#8E24AA", 0, -1}}) {
        auto* e = arena.Make<TEventTp>();
        e->SetTitle(S(name));
        e->SetEventColor(S(color));
        e->SetEnabled(enabled);
        // A category of -1 in the table means none: the setter is skipped and the field stays as
        // the arena made it, rather than storing -1.
        if (category >= 0) e->SetEventCategoryId(category);
        save(e);
    }
    struct TReason {
        const char* Title;
        int Kind;  // 0 sources of new clients, 1 cancellations, 2 suspensions
        int Enabled;
        int Online;
    };
    // One cancellation reason, "Falta de tempo", is the disabled row, and one source of clients,
    // "Redes sociais", the online one; keep one of each when changing the list.
    for (const TReason& r : {TReason{"Mudança de residência", 1, 1, 0}, TReason{"Motivos financeiros", 1, 1, 0},
                             TReason{"Falta de tempo", 1, 0, 0}, TReason{"Recomendação de amigo", 0, 1, 0},
                             TReason{"Redes sociais", 0, 1, 1}, TReason{"Passagem na rua", 0, 1, 0},
                             TReason{"Lesão", 2, 1, 0}, TReason{"Férias", 2, 1, 0}, TReason{"Gravidez", 2, 1, 0}}) {
        // SeedReason gets the store and plain values, so this loop, unlike the others, makes no
        // object in the arena and does not call save.
        SeedReason(aStore, S(r.Title), r.Kind, r.Enabled, r.Online);
    }
    // A null Code means a discount without a promotional code, and a MinActive of 0 is stored as
    // it is. "Família" asks for 2 members and "Empresa" for 5.
    struct TDiscount {
        const char* Name;
        double Perc;
        int Enabled;
        int Single;
        const char* Code;
        int MinActive;
    };
    for (const TDiscount& d : {TDiscount{"Família", 10, 1, 0, nullptr, 2}, TDiscount{"Empresa", 15, 1, 0, nullptr, 5},
                               TDiscount{"Estudante", 20, 0, 0, nullptr, 0}, TDiscount{"Anual", 15, 1, 1, "PROMO", 0},
                               TDiscount{"Black Friday", 25, 1, 1, "BF2025", 0}, TDiscount{"Verão", 5, 1, 1, nullptr, 0}}) {
        auto* x = arena.Make<TDiscoun>();
        x->SetDescription(S(d.Name));
        x->SetDiscountPerc(d.Perc);
        x->SetEnabled(d.Enabled);
        x->SetSingleDiscount(d.Single);
        // Tested first so that no text is made from a null pointer; only "PROMO" and "BF2025"
        // reach the setter.
        if (d.Code) x->SetPromotionalCode(S(d.Code));
        x->SetMinActiveMembers(d.MinActive);
        save(x);
    }
    for (const auto& [name, online, order, highlight] : std::initializer_list<std::tuple<const char*, int, int, int>>{
             {"Pack Verão", 1, 1, 1}, {"Pack Família", 1, 2, 0}, {"Pack Balcão", 0, 0, 0}}) {
        auto* p = arena.Make<TPack>();
        p->SetDescription(S(name));
        p->SetOnlineSelling(online);
        // Order and highlight are written for packs sold online only; the zeros of "Pack Balcão"
        // merely fill its tuple and are not stored.
        if (online) {
            p->SetPublishOrder(order);
            p->SetHighlight(highlight);
        }
        save(p);
    }
    for (const auto& [order, title] : std::initializer_list<std::pair<int, const char*>>{
             {1, "Novo horário de verão"}, {2, "Aulas de Pilates ao ar livre"}}) {
        auto* f = arena.Make<TFeed>();
        f->SetFeedOrder(order);
        f->SetTitle(S(title));
        // The text is built from the title, as in "Novo horário de verão: saiba tudo na receção."
        f->SetDescription(QStringLiteral("%1: saiba tudo na receção.").arg(S(title)));
        f->SetAuthor(QStringLiteral("Receção"));
        f->SetPubDate(SeedDate(aStore, 2026, 1, 2));
        f->SetClubId(first);
        save(f);
    }
    for (const auto& [name, hour, minute] : std::initializer_list<std::tuple<const char*, int, int>>{
             {"Pequeno-almoço", 8, 0}, {"Almoço", 13, 0}, {"Lanche", 16, 30}, {"Jantar", 20, 0}}) {
        auto* m = arena.Make<TNutMTyp>();
        m->SetDescription(S(name));
        // A time of day alone, held on 30 December 1899, the day zero of Delphi date-times:
        // "Lanche" is 16:30 on that day. Another date here would add whole days to the value.
        m->SetMealTime(TDateTime::EncodeDateTime(1899, 12, 30, hour, minute, 0, 0));
        save(m);
    }
    for (const char* title : {"Beba água ao longo do dia", "Prefira fruta da época"}) {
        auto* t = arena.Make<TNutTStd>();
        t->SetTitle(S(title));
        t->SetDescription(S(title));
        save(t);
    }
    for (const auto& [title, app, club] : std::initializer_list<std::tuple<const char*, int, TClub*>>{
             {"Iniciação", 1, nullptr}, {"Hipertrofia", 0, first}}) {
        auto* w = arena.Make<TWktPStd>();
        w->SetTitle(S(title));
        w->SetAIGenerated(0);
        w->SetShowWorkoutOnApp(app);
        // The first plan belongs to no club and the second to the first club, so both cases are
        // present, as are shown and not shown on the app.
        w->SetClubId(club);
        save(w);
    }
    for (const auto& [name, color] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Atleta", "#F4B400"}, {"Lesão", "#DB4437"}}) {
        auto* t = arena.Make<TTag>();
        t->SetTagName(S(name));
        t->SetDisplayColor(S(color));
        save(t);
    }
    auto* machine = arena.Make<TDrinkMc>();
    machine->SetDescription(QStringLiteral("Máquina do bar"));
    machine->SetDrinkMachineId(1);
    machine->SetNumberOfDrinks(2);
    machine->SetTimeBetweenDrinks(60);
    machine->SetDrinkFlavors(QStringLiteral("1;2;3"));
    save(machine);

    // A trainer who left, for the lists that offer inactive people.
    auto* former = arena.Make<TTrainer>();
    former->SetName(QStringLiteral("Gabriel Antigo"));
    // Making a TTrainer does not set this in the code here, so the entity type is given by hand
    // and must agree with the class.
    former->SetEntityTypeId(int(TEntityType::etTrainer));
    former->SetEntityCreatedDate(SeedDate(aStore, 2024, 3, 1));
    former->SetDisabled(1);
    former->SetClubId(first);
    save(former);

    // Company customers, with what a customer needs: a company has a NIF
    // (of a legal person, starting with 5).
    const QList<TDBObject*> payTerms = aStore.LoadAll(*TServerStore::FindEntityClass(u"TPayTerm"), arena);
    const QList<TDBObject*> payMechs = aStore.LoadAll(*TServerStore::FindEntityClass(u"TPayMech"), arena);
    const QList<TDBObject*> countries = aStore.LoadAll(*TServerStore::FindEntityClass(u"TCountry"), arena);
    // Each company takes the front row of all three lists, and front() on an empty list is
    // undefined. Leaving here skips just the companies; a table added below this line would be
    // skipped too.
    if (payTerms.isEmpty() || payMechs.isEmpty() || countries.isEmpty()) return;
    int n = 0;
    // The tax number is text, not a number, and is passed on digit by digit as Latin-1. The last
    // company of the list is the disabled one.
    struct TSeedCompany {
        const char* Name;
        const char* TaxNumber;
        int Disabled;
    };
    for (const TSeedCompany& c : {TSeedCompany{"Tecnologias Atlântico, S.A.", "507123450", 0}, TSeedCompany{"Padaria Central, Lda", "510345670", 0},
                                  TSeedCompany{"Construções Norte, Lda", "503456780", 1}}) {
        auto* e = arena.Make<TEnterpr>();
        e->SetName(S(c.Name));
        e->SetTaxPayerNumber(QString::fromLatin1(c.TaxNumber));
        e->SetEntityTypeId(1);
        // Reads n before the customer code below raises it, so the three companies are created on
        // 1, 2 and 3 June. Swapping the two statements would shift every date by a day.
        e->SetEntityCreatedDate(SeedDate(aStore, 2025, 6, 1 + n));
        e->SetDisabled(c.Disabled);
        // Raises n first, then pads it with zeros to four digits: E0001, E0002, E0003.
        e->SetCustomCod(QStringLiteral("E%1").arg(++n, 4, 10, QLatin1Char('0')));
        e->SetPayTermId(static_cast<TPayTerm*>(payTerms.front()));
        e->SetPayMechId(static_cast<TPayMech*>(payMechs.front()));
        e->SetCountryId(static_cast<TCountry*>(countries.front()));
        e->SetClubId(first);
        save(e);
    }
}
