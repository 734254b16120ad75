// Demo data of the satisfaction (NPS) dashboard: members of the first club
// (codes NPS001 ...) followed by three salesmen, three trainers and three
// nutritionists (a few by none), each with a year of survey answers of
// every level, with and without a comment, a few sent and not yet
// answered, some members with a photo; and the club's NPS goal of 50.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

using namespace ServerKit;

namespace {

constexpr int kNpsSeedMembers = 60;

TPhoto* NpsSeedPhoto(TObjectArena& aArena, TServerStore& aStore, const QColor& aColor) { return SeedPortraitPhoto(aStore, aArena, aColor, 96); }

// Three people of a staff kind: the enabled ones stored first, then new ones
// named after the kind where fewer exist.
template <typename T>
QList<qint64> NpsSeedStaff(TServerStore& aStore, TObjectArena& aArena, const QString& aTable, TEntityType aType, const QStringList& aNames,
                           qint64 aClub) {
    QList<qint64> ids = AllKeys(aStore, QStringLiteral("SELECT s.\"Id\" FROM \"%1\" s JOIN \"Entity\" e ON e.\"Id\" = s.\"Id\" "
                                                       "WHERE e.\"Disabled\" = 0 ORDER BY s.\"Id\" LIMIT 3")
                                            .arg(aTable));
    for (int i = int(ids.size()); i < 3; ++i) {
        auto* e = aArena.Make<T>();
        e->SetName(aNames.value(i));
        e->SetEntityTypeId(int(aType));
        e->SetEntityCreatedDate(aStore.Now());
        e->SetMailMechanism(0);
        e->SetClubId(Ref<TClub>(aArena, aClub));
        ids << aStore.Save(e);
    }
    return ids;
}

}  // namespace

VANTOR_SERVER_SEED(NPSDashboard) {
    TObjectArena arena;
    const TDateTime now = aStore.Now();
    const QDate today = now.Date();
    const qint64 club = FirstKey(aStore, QStringLiteral("SELECT e.\"ClubId\" FROM \"Entity\" e JOIN \"Custom\" c ON c.\"Id\" = e.\"Id\" "
                                                        "WHERE c.\"CustomCod\" = 'S00001'"));
    auto* model = LoadAs<TMember>(aStore, FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00001'")), arena);
    const qint64 question = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"SurQues\" WHERE \"SurveyTypeId\" = 1 ORDER BY \"Id\" LIMIT 1"));
    const qint64 anyQuestion = question > 0 ? question : FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"SurQues\" ORDER BY \"Id\" LIMIT 1"));

    // The club's goal.
    if (FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Setting\" WHERE \"KeySection\" = 'SrcAPI' AND \"KeyField\" = 'NPSGoal'")) <= 0) {
        auto* goal = arena.Make<TSetting>();
        goal->SetKeySection(QStringLiteral("SrcAPI"));
        goal->SetKeyField(QStringLiteral("NPSGoal"));
        goal->SetKeyValue(QStringLiteral("50"));
        goal->SetKeyValueType(1);
        goal->SetEditableByUser(1);
        goal->SetDescription(QStringLiteral("Objetivo NPS"));
        goal->SetRecVersion(now);
        aStore.Save(goal);
    }
    if (club <= 0 || !model || anyQuestion <= 0) return;

    const QList<qint64> salesmen = NpsSeedStaff<TSaleMan>(aStore, arena, QStringLiteral("SaleMan"), TEntityType::etSaleman,
                                                          {S("Sara Comercial"), S("Tiago Comercial"), S("Vera Comercial")}, club);
    const QList<qint64> trainers = NpsSeedStaff<TTrainer>(aStore, arena, QStringLiteral("Trainer"), TEntityType::etTrainer,
                                                          {S("Paulo Professor"), S("Rita Professora"), S("Nuno Professor")}, club);
    const QList<qint64> nutrios = NpsSeedStaff<TNutrio>(aStore, arena, QStringLiteral("Nutrio"), TEntityType::etNutrio,
                                                        {S("Lara Nutricionista"), S("Óscar Nutricionista"), S("Ivo Nutricionista")}, club);

    static const char* const first[] = {"Adriana", "Bernardo", "Cátia", "Diogo", "Eva", "Fábio", "Gabriela", "Hélder", "Irene", "Jorge"};
    static const char* const last[] = {"Amaral", "Brito", "Cunha", "Dias", "Évora", "Freitas"};
    static const char* const comments[] = {
        "Gosto muito das aulas de grupo e do ambiente.",
        "Os balneários precisam de mais limpeza ao fim do dia.",
        "O professor acompanha sempre o meu plano de treino, recomendo a todos os amigos.",
        "Falta material na zona de musculação às horas de ponta.",
        "Excelente atendimento na receção.",
    };
    const QList<QColor> colours{QColor(0x26, 0x6B, 0xA6), QColor(0x00, 0xBD, 0xAD), QColor(0xDA, 0x00, 0x34), QColor(0xFF, 0xC3, 0x00)};
    QList<TPhoto*> photos;
    for (const QColor& colour : colours) photos << NpsSeedPhoto(arena, aStore, colour);

    for (int i = 0; i < kNpsSeedMembers; ++i) {
        auto* m = arena.Make<TMember>();
        m->SetName(QStringLiteral("%1 %2 Satisfação").arg(S(first[SeedFirstNameIndex(i, 10)]), S(last[(i / 10) % 6])));
        m->SetEntityTypeId(int(TEntityType::etMember));
        m->SetEntityCreatedDate(TDateTime::FromDate(today.addDays(-400 - i)));
        m->SetMailMechanism(0);
        m->SetClubId(Ref<TClub>(arena, club));
        m->SetPayTermId(model->PayTermId());
        m->SetPayMechId(model->PayMechId());
        m->SetCountryId(model->CountryId());
        m->SetDataProcessingAuth(1);
        m->SetMarketingPromotionsAuth(i % 4 == 0 ? 0 : 1);
        m->SetEmail(QStringLiteral("satisfacao%1@exemplo.pt").arg(i + 1));
        m->SetCellPhone(QStringLiteral("96%1").arg(5100000 + i * 17));
        m->SetCustomCod(QStringLiteral("NPS%1").arg(i + 1, 3, 10, QLatin1Char('0')));
        m->SetGenderId(SeedGenderOfName(m->Name()));
        // A birthday on every fourth, the ages spread over the five age groups
        // (the clients tab's shares stay as they were).
        static const int ages[] = {12, 22, 35, 55, 70};
        if (i % 4 == 0) m->SetBirthday(TDateTime::FromDate(QDate(today.year() - ages[(i / 4) % 5], 1 + i % 12, 1 + i % 27)));
        // The members tagged "#OURO" answer worse: the tag filter shows a score below the goal.
        if (i % 6 == 0) m->SetTagNames(QStringLiteral("#OURO;"));
        else if (i % 4 == 1) m->SetTagNames(QStringLiteral("#MANHA;"));
        if (i % 7 == 3) m->SetLastCheckIn(now.AddDays(-(i % 20)));
        // Staff: every combination of the three of each kind, and a few without.
        if (i % 11 != 10) m->SetSaleManId(Ref<TSaleMan>(arena, salesmen[i % 3]));
        if (i % 13 != 12) m->SetTrainerId(Ref<TTrainer>(arena, trainers[(i / 3) % 3]));
        if (i % 5 != 4) m->SetNutrioId(Ref<TNutrio>(arena, nutrios[(i / 9) % 3]));
        if (i % 4 == 1) m->SetPhotoId(photos[(i / 4) % photos.size()]);
        Saved(aStore, m);

        // Joined when the record was made; every tenth suspended since a month ago, for three years.
        QList<TSeedStatus> changes{SeedSubscribed(m->EntityCreatedDate())};
        if (i % 10 == 9) changes << SeedSuspended(now.DatePart().AddDays(-30), now.DatePart().AddDays(3 * 365));
        SeedMemberStates(aStore, m->Id(), changes);

        // An answer every three months or so: mostly promoters and passives,
        // the tagged members' passives and detractors, now and then a low
        // score (0 to 5), so that every level and every band shows.
        for (int k = 0; k < 4; ++k) {
            const int daysAgo = 5 + k * 90 + (i * 11) % 80;
            auto* r = arena.Make<TSurResp>();
            const TDateTime at = now.DatePart().AddDays(-daysAgo).AddHours(9 + (i + k) % 11).AddMs(qint64((i * 7 + k) % 60) * 60000);
            r->SetCreated(at.AddDays(-1));
            r->SetSubmittedTypeId(0);
            r->SetRecVersion(now);
            r->SetSurQuesId(Ref<TSurQues>(arena, anyQuestion));
            r->SetMemberId(Ref<TMember>(arena, m->Id()));
            if ((i + k) % 17 == 16) {
                // Sent and not answered yet: no score, no submission.
                r->SetCreated(at);
            } else {
                const int lean = i % 6 == 0 ? -3 : (i % 2 ? 1 : 2);
                int score = std::clamp(8 + (i * 5 + k * 3) % 3 + lean, 0, 10);
                if ((i * 3 + k) % 13 == 5) score = (i + k) % 6;
                r->SetScore(score);
                r->SetSubmitted(at);
                if ((i + k) % 2 == 0) r->SetFeedback(S(comments[(i + k) % 5]));
            }
            aStore.Save(r);
        }
    }
}
