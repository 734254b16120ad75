// Demo data of the exercise catalogue and the workout-plan templates: sixty
// exercises over every type, muscle group and basis (some with photos,
// default sets and muscle tags; one not offered in the second club), the
// trainings of the two base plans the reference data made, and one more
// template per club.

#include "DB.Schema.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>

namespace {

// Each row becomes one TWkt, and its position in the table is its identity here: the trainings,
// the photos and the video links are chosen by index. Inserting or moving a row therefore changes
// which exercises land in the plans, so new rows belong at the end.
struct TSeedWorkout {
    const char* Name;
    int Type;     // TWorkoutType
    int Group;    // TMuscleGroup
    // A value of 1 marks an exercise that plans give one timed set and that has a rest of 30;
    // other values get three sets by repetitions and a rest of 60.
    int BasedOn;  // TWorkoutBasedOn
    const char* Tags;
    const char* Short;
};

// Names and kinds: cardio (1), strength (2), stretching (3), functional (4),
// therapeutic (5) and a few left undefined (0).
const TSeedWorkout kSeedWorkouts[] = {
    {"Passadeira", 1, 6, 1, "#PERNAS;", "Passadeira 1"},
    {"Bicicleta estática", 1, 6, 1, "#PERNAS;", "Bicicleta"},
    {"Elíptica", 1, 0, 1, "", "Elíptica 2"},
    {"Remo ergómetro", 1, 0, 1, "#COSTAS;", "Remo"},
    {"Corda de saltar", 1, 0, 1, "", ""},
    {"Step", 1, 6, 1, "#PERNAS;", "Step"},
    {"Bicicleta de braços", 1, 5, 1, "#BRACOS;", ""},
    {"Escada rolante", 1, 7, 1, "#GLUTEOS;", ""},
    {"Supino plano", 2, 3, 2, "#PEITO;#BRACOS;", "Banco 1"},
    {"Supino inclinado", 2, 3, 2, "#PEITO;#OMBROS;", "Banco 2"},
    {"Aberturas com halteres", 2, 3, 2, "#PEITO;", ""},
    {"Crossover", 2, 3, 2, "#PEITO;", "Polia alta"},
    {"Flexões", 2, 3, 2, "#PEITO;#BRACOS;", ""},
    {"Puxada à frente", 2, 2, 2, "#COSTAS;", "Máquina 4"},
    {"Remada sentada", 2, 2, 2, "#COSTAS;", "Máquina 5"},
    {"Remada curvada", 2, 2, 2, "#COSTAS;#BRACOS;", ""},
    {"Elevações", 2, 2, 2, "#COSTAS;#BRACOS;", "Barra fixa"},
    {"Peso morto", 2, 2, 2, "#COSTAS;#PERNAS;", ""},
    {"Press militar", 2, 1, 2, "#OMBROS;", ""},
    {"Elevações laterais", 2, 1, 2, "#OMBROS;", ""},
    {"Elevações frontais", 2, 1, 2, "#OMBROS;", ""},
    {"Encolhimentos", 2, 1, 2, "#OMBROS;#COSTAS;", ""},
    {"Curl de bíceps", 2, 5, 2, "#BRACOS;", "Halteres"},
    {"Curl martelo", 2, 5, 2, "#BRACOS;", ""},
    {"Tríceps na polia", 2, 5, 2, "#BRACOS;", "Polia"},
    {"Tríceps francês", 2, 5, 2, "#BRACOS;", ""},
    {"Agachamento", 2, 6, 2, "#PERNAS;#GLUTEOS;", "Rack"},
    {"Prensa de pernas", 2, 6, 2, "#PERNAS;", "Máquina 8"},
    {"Extensão de pernas", 2, 6, 2, "#PERNAS;", "Máquina 9"},
    {"Flexão de pernas", 2, 6, 2, "#PERNAS;", "Máquina 10"},
    {"Gémeos em pé", 2, 6, 2, "#PERNAS;", ""},
    {"Afundos", 2, 6, 2, "#PERNAS;#GLUTEOS;", ""},
    {"Hip thrust", 2, 7, 2, "#GLUTEOS;", ""},
    {"Abdução de anca", 2, 7, 2, "#GLUTEOS;", "Máquina 12"},
    {"Abdominais", 2, 4, 2, "#ABDOMINAIS;", ""},
    {"Prancha", 2, 4, 1, "#ABDOMINAIS;", ""},
    {"Prancha lateral", 2, 4, 1, "#ABDOMINAIS;", ""},
    {"Russian twist", 2, 4, 2, "#ABDOMINAIS;", ""},
    {"Burpees", 4, 0, 2, "#PERNAS;#PEITO;", ""},
    {"Kettlebell swing", 4, 8, 2, "#GLUTEOS;#COSTAS;", ""},
    {"Thruster", 4, 8, 2, "#PERNAS;#OMBROS;", ""},
    {"Box jump", 4, 6, 2, "#PERNAS;", "Caixa"},
    {"Battle ropes", 4, 1, 1, "#OMBROS;#BRACOS;", ""},
    {"Farmer walk", 4, 0, 1, "", ""},
    {"Wall ball", 4, 8, 2, "#PERNAS;#OMBROS;", ""},
    {"Mountain climbers", 4, 4, 1, "#ABDOMINAIS;", ""},
    {"Alongamento de isquiotibiais", 3, 6, 1, "#PERNAS;", ""},
    {"Alongamento de quadríceps", 3, 6, 1, "#PERNAS;", ""},
    {"Alongamento de peitoral", 3, 3, 1, "#PEITO;", ""},
    {"Alongamento de ombros", 3, 1, 1, "#OMBROS;", ""},
    {"Alongamento lombar", 3, 2, 1, "#COSTAS;", ""},
    {"Gato-camelo", 3, 2, 1, "#COSTAS;", ""},
    {"Mobilidade de anca", 5, 7, 1, "#GLUTEOS;", ""},
    {"Rotação externa com elástico", 5, 1, 2, "#OMBROS;", "Elástico"},
    {"Ponte de glúteos", 5, 7, 2, "#GLUTEOS;", ""},
    {"Respiração diafragmática", 5, 4, 1, "", ""},
    {"Equilíbrio unipodal", 5, 6, 1, "#PERNAS;", ""},
    {"Aquecimento articular", 0, 0, 0, "", ""},
    {"Circuito livre", 0, 8, 0, "", ""},
    {"Exercício à escolha", 0, 0, 0, "", ""},
};

// The muscle tags the exercises above name (the tags area made some).
const char* const kSeedMuscleTags[][2] = {{"PEITO", "#FFC70039"}, {"COSTAS", "#FF266BA6"}, {"PERNAS", "Green"},
                                          {"OMBROS", "#FF8E44AD"}, {"BRACOS", "#FFE67E22"}, {"ABDOMINAIS", "#FF16A085"},
                                          {"GLUTEOS", "#FFD35400"}};

// A small picture of an exercise: a coloured square with a mark.
QByteArray SeedWorkoutPicture(int aIndex) {
    QImage img(64, 64, QImage::Format_RGB32);
    // Steps the hue by 47 so that neighbouring indexes differ clearly, and wraps it below 360, the
    // range fromHsv accepts: index 9 gives 423 % 360 = 63.
    img.fill(QColor::fromHsv((aIndex * 47) % 360, 120, 220));
    QPainter p(&img);
    p.setPen(QPen(Qt::white, 6));
    p.drawLine(12, 32, 52, 32);
    // The upper end of both side strokes depends on the index modulo 3, giving 20, 24 or 28; index
    // 1 starts them at 24.
    p.drawLine(12, 20 + aIndex % 3 * 4, 12, 44);
    p.drawLine(52, 20 + aIndex % 3 * 4, 52, 44);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

// Makes a set without an owner; the caller links it to its exercise and adds it to that exercise's
// list. A set is described either by repetitions and weight or by minutes, with the other values
// at zero.
TWktPDSt* SeedWorkoutSet(TObjectArena& aArena, int aNumber, int aReps, double aWeight, double aMinutes, int aRest) {
    auto* s = aArena.Make<TWktPDSt>();
    s->SetSetNumber(aNumber);
    s->SetReps(aReps);
    s->SetWeight(aWeight);
    s->SetWktSetLengthF(aMinutes);
    s->SetSpeedF(0.0);
    s->SetRest(aRest);
    return s;
}

// Trainings of a template: each a title and the exercises (by index of the
// catalogue above) with their sets.
void SeedWorkoutTrainings(TObjectArena& aArena, TWktPStd* aPlan, const QList<TWkt*>& aWkts,
                          const QList<QPair<QString, QList<int>>>& aTrainings) {
    // Builds the whole tree in memory and saves nothing: the caller has to save the plan
    // afterwards, since the trainings are reached through its list.
    int day = 0;
    for (const auto& [title, exercises] : aTrainings) {
        auto* t = aArena.Make<TWktWkPn>();
        t->SetTitle(title);
        // Days count from 0 in the order of the list, so a plan of three trainings gets 0, 1 and
        // 2.
        t->SetDayOfWeek(day++);
        t->SetWktPlanId(aPlan);
        int order = 0;
        for (int index : exercises) {
            // value() gives null for an index outside the list. Such an exercise is skipped before
            // the order is raised, so the order numbers stay without gaps, starting at 1.
            TWkt* wkt = aWkts.value(index);
            if (!wkt) continue;
            auto* e = aArena.Make<TWktPnDt>();
            e->SetWktOrder(++order);
            e->SetWktId(wkt);
            e->SetWktWkPnId(t);
            e->SetWorkoutBasedOnId(wkt->WorkoutBasedOnId());
            e->SetShortDesc(wkt->ShortDesc());
            const bool byTime = wkt->WorkoutBasedOnId() == 1;
            // A timed exercise gets one set of 10 minutes with no rest. Others get three, lighter
            // to heavier: 12 repetitions at 10, 10 at 20 and 8 at 30, each with a rest of 60.
            for (int n = 1; n <= (byTime ? 1 : 3); ++n) {
                TWktPDSt* s = byTime ? SeedWorkoutSet(aArena, n, 0, 0, 10, 0) : SeedWorkoutSet(aArena, n, 12 - 2 * (n - 1), 10.0 * n, 0, 60);
                s->SetWktPnDtId(e);
                e->WktPDStList().Add(s);
            }
            t->WktPnDtList().Add(e);
        }
        aPlan->WktWkPnList().Add(t);
    }
}

}  // namespace

// The steps build on one another: tags, then exercises, then what refers to them by pointer from
// wkts, namely the club exclusion, the base plans and the club templates.
VANTOR_SERVER_SEED(Workouts) {
    // The exercise list pages by name: an index in that order, so that a page
    // deep in a big catalogue is found without sorting it all.
    aStore.Run(QStringLiteral("CREATE INDEX IF NOT EXISTS main.\"Ix_Wkt_DescriptionNoCase\" ON \"Wkt\" (\"Description\" COLLATE NOCASE, \"Id\")"))
        .finish();
    const TDateTime now = aStore.Now();
    // Owns what is made here; wkts holds plain pointers into it, so it has to live until the last
    // template is saved.
    TObjectArena arena;
    // New tags are numbered after those already stored: with four present, the first one added
    // gets 5.
    int order = int(aStore.Count(TTagWkt::StaticMeta));
    for (const auto& tag : kSeedMuscleTags) {
        const QString name = QString::fromUtf8(tag[0]);
        // Compared without regard to case, so a tag stored as Peito keeps its colour and order,
        // and no order number is used up.
        if (!aStore.Keys(TTagWkt::StaticMeta, QStringLiteral("upper(\"TagName\") = upper(?)"), {name}, 1).isEmpty()) continue;
        auto* t = arena.Make<TTagWkt>();
        t->SetTagName(name);
        t->SetDisplayColor(QString::fromUtf8(tag[1]));
        t->SetTagOrder(++order);
        t->SetRecVersion(now);
        aStore.Save(t);
    }

    // Filled in table order, one entry per row, so that an index means the same in wkts and
    // kSeedWorkouts.
    QList<TWkt*> wkts;
    int index = 0;
    for (const TSeedWorkout& r : kSeedWorkouts) {
        auto* w = arena.Make<TWkt>();
        w->SetDescription(QString::fromUtf8(r.Name));
        if (*r.Short) w->SetShortDesc(QString::fromUtf8(r.Short));
        w->SetComments(QStringLiteral("Execute o movimento de forma controlada: %1.").arg(QString::fromUtf8(r.Name).toLower()));
        w->SetRestBetweenSet(r.BasedOn == 1 ? 30 : 60);
        w->SetWktTypeId(r.Type);
        w->SetMuscGrpId(r.Group);
        w->SetWorkoutBasedOnId(r.BasedOn);
        if (*r.Tags) w->SetTagNames(QString::fromUtf8(r.Tags));
        w->SetRecVersion(now);
        if (index % 5 == 0) w->SetLinkVideo(QStringLiteral("https://www.youtube.com/watch?v=demo%1").arg(index));
        // Every third exercise has photos (the first of them two).
        if (index % 3 == 0) {
            // Row 0 takes pictures 0 and 1, row 3 takes picture 3; row 1 has no photo of its own,
            // so no picture is repeated.
            for (int n = 0; n < (index == 0 ? 2 : 1); ++n) {
                auto* photo = arena.Make<TPhoto>();
                photo->SetPhoto(SeedWorkoutPicture(index + n));
                photo->SetRecVersion(now);
                auto* link = arena.Make<TWktPhot>();
                link->SetPhotoId(photo);
                link->SetWktId(w);
                w->WktPhotList().Add(link);
            }
        }
        // Strength exercises come with two default sets.
        if (r.Type == 2 && index % 2 == 0) {
            for (int n = 1; n <= 2; ++n) {
                auto* s = arena.Make<TWktWSt>();
                s->SetSetNumber(n);
                // The two sets are 12 repetitions at 25 and 10 at 30.
                s->SetReps(12 - 2 * (n - 1));
                s->SetWeight(20.0 + 5 * n);
                s->SetWktSetLengthF(0.0);
                s->SetSpeedF(0.0);
                s->SetRest(60);
                s->SetWktId(w);
                w->WktWStList().Add(s);
            }
        }
        // Saved only once photos and sets hang on it, and before any training refers to it.
        aStore.Save(w);
        wkts << w;
        ++index;
    }

    const QList<qint64> clubs = aStore.Keys(TClub::StaticMeta);
    // One exercise is not offered in the second club.
    if (clubs.size() > 1) {
        auto* x = arena.Make<TWktClub>();
        // The club is named by its key alone; it is not loaded, and this object is not saved
        // itself.
        auto* club = arena.Make<TClub>();
        club->SetId(clubs.at(1));
        x->SetClubId(club);
        x->SetWktId(wkts.value(3));  // "Remo ergómetro"
        aStore.Save(x);
    }

    // The base plans the reference data made get their trainings.
    TObjectArena plans;
    // Read before the club templates below are made, so this loop does not meet those of the same
    // run.
    const QList<qint64> base = aStore.Keys(TWktPStd::StaticMeta);
    for (qint64 id : base) {
        auto* plan = dynamic_cast<TWktPStd*>(aStore.Load(TWktPStd::StaticMeta, id, plans));
        // A plan that does not load as a TWktPStd is passed over, and so is one that already has
        // trainings, which keeps a second run from adding them twice.
        if (!plan || !plan->WktWkPnList().IsEmpty()) continue;
        // Only this title gets the two beginner days; a plan with another title gets the three-day
        // split.
        if (plan->Title() == QStringLiteral("Iniciação"))
            SeedWorkoutTrainings(arena, plan, wkts,
                                 {{QStringLiteral("Corpo inteiro"), {0, 8, 13, 26, 34}}, {QStringLiteral("Cardio e core"), {1, 2, 35, 45}}});
        else
            SeedWorkoutTrainings(arena, plan, wkts,
                                 {{QStringLiteral("Peito e tríceps"), {8, 9, 10, 24, 25}},
                                  {QStringLiteral("Costas e bíceps"), {13, 14, 15, 22, 23}},
                                  {QStringLiteral("Pernas"), {26, 27, 28, 29, 30}}});
        plan->SetRecVersion(now);
        aStore.Save(plan);
    }
    // One more template per club.
    int n = 0;
    for (qint64 clubId : clubs) {
        auto* plan = arena.Make<TWktPStd>();
        plan->SetTitle(QStringLiteral("Funcional %1").arg(++n));
        plan->SetComment(QStringLiteral("Circuito funcional do clube"));
        plan->SetShowWorkoutOnApp(0);
        plan->SetAIGenerated(0);
        plan->SetRecVersion(now);
        auto* club = arena.Make<TClub>();
        club->SetId(clubId);
        plan->SetClubId(club);
        // Circuit A holds four exercises of three sets each. In B, 42, 45 and 36 are timed and 44
        // (Wall ball) gets three sets.
        SeedWorkoutTrainings(arena, plan, wkts, {{QStringLiteral("Circuito A"), {38, 39, 40, 41}}, {QStringLiteral("Circuito B"), {42, 44, 45, 36}}});
        aStore.Save(plan);
    }
}
