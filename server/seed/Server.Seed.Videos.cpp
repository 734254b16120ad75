// Demo data of the member app's class videos (three categories, one without
// a colour of its own, and videos of two of them on different dates) and of
// the closing days beside the holidays of every club: a closure of one club
// and a day on which the club stays open all day.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

using namespace ServerKit;

VANTOR_SERVER_SEED(Videos) {
    TObjectArena arena;
    const TDateTime now = aStore.Now();
    QList<TArchGrp*> groups;
    for (const auto& [title, order, colour] : std::initializer_list<std::tuple<const char*, int, const char*>>{
             {"Aulas de grupo", 1, "#FFC70039"}, {"Treino em casa", 2, "#FF266BA6"}, {"Nutrição", 3, ""}}) {
        auto* g = arena.Make<TArchGrp>();
        g->SetTitle(S(title));
        g->SetArchGrpOrder(order);
        g->SetColor(S(colour));
        g->SetRecVersion(now);
        aStore.Save(g);
        groups << g;
    }
    struct TVideoRow {
        int Group;
        const char* Title;
        const char* Title2;
        const char* Link;
        int DaysAgo;
    };
    const TVideoRow videos[] = {
        {0, "Professora Ana Silva", "Pilates 30 min", "https://videos.demo.vantor/pilates-30", 2},
        {0, "Professor Rui Costa", "Cycling 45 min", "https://videos.demo.vantor/cycling-45", 9},
        {0, "Professora Inês Gomes", "Barra Total 50 min", "https://videos.demo.vantor/barra-total?parte=1&nivel=2", 30},
        {1, "Professor Hugo Lopes", "Mobilidade 20 min", "https://videos.demo.vantor/mobilidade", 5},
        {1, "Professora Marta Sousa", "Core 15 min", "https://videos.demo.vantor/core-15", 60},
    };
    for (const TVideoRow& v : videos) {
        auto* a = arena.Make<TArchive>();
        a->SetTitle(S(v.Title));
        a->SetTitle2(S(v.Title2));
        a->SetLink(S(v.Link));
        a->SetPubDate(now.DatePart().AddDays(-v.DaysAgo));
        a->SetArchGrpId(groups[v.Group]);
        a->SetRecVersion(now);
        aStore.Save(a);
    }

    const QList<TDBObject*> clubRows = aStore.LoadAll(*TServerStore::FindEntityClass(u"TClub"), arena);
    TClub* first = clubRows.isEmpty() ? nullptr : static_cast<TClub*>(clubRows.front());
    const TDateTime seedDay = now.DatePart();
    auto closing = [&](const char* aName, TClub* aClub, int aEnabled, TDateTime aStart, TDateTime aEnd) {
        auto* d = arena.Make<TClosDay>();
        d->SetDescription(S(aName));
        d->SetClubId(aClub);
        d->SetEnabled(aEnabled);
        d->SetCloseTyId(0);
        d->SetStartClosed(aStart);
        d->SetEndClosed(aEnd);
        d->SetRecVersion(now);
        aStore.Save(d);
    };
    // Closed for works one afternoon, in the first club only.
    closing("Obras na piscina", first, 1, seedDay.AddDays(10).AddMs(14 * 3600000LL),
            seedDay.AddDays(10).AddMs(23 * 3600000LL + 59 * 60000LL + 59999));
    // A holiday on which every club opens all day.
    closing("Dia da Cidade", nullptr, 0, seedDay.AddDays(20), seedDay.AddDays(20).AddMs(86399999));
}
