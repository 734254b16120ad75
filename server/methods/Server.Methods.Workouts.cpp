// The exercise catalogue and the workout-plan templates.
//
// Exercise search: one condition for a page and its count (name contains
// the text, case and accents ignored; type and muscle group, -9999999 all;
// an exercise excluded from the club is not listed for it, -9999999 all
// clubs; the muscle tags: operator 1 every chosen tag, any other operator
// one of them), sorted by name or id; the page's first photos are read for
// its rows only. An exercise's club exclusions are no owned list of the
// schema: a save replaces them whole, a read fills them. An exercise a plan
// or template uses cannot be deleted.

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Server.AreaKit.h"
#include "Server.Filter.h"
#include "Server.Generic.h"
#include "Server.Methods.h"
#include "Server.Store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDriver>

#include <sqlite3.h>

using namespace ServerKit;

namespace {

QString WorkoutsInUseRefusal() { return S("O exercício está associado a planos de treino e não pode ser eliminado."); }

// A text without case and accents: "Elíptica" and "ELIPTICA" both read "eliptica".
QString WorkoutsFold(const QString& aText) {
    const QString decomposed = aText.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar ch : decomposed)
        if (ch.category() != QChar::Mark_NonSpacing) out += ch;
    return out.toCaseFolded();
}

void WorkoutsFoldFunction(sqlite3_context* aContext, int aCount, sqlite3_value** aValues) {
    if (aCount != 1 || sqlite3_value_type(aValues[0]) == SQLITE_NULL) {
        sqlite3_result_null(aContext);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(aValues[0]));
    const int size = sqlite3_value_bytes(aValues[0]);
    // Names repeat from page to page: each worker keeps the folded forms it made.
    thread_local QHash<QByteArray, QByteArray> folded;
    const QByteArray key = QByteArray::fromRawData(text, size);
    auto it = folded.constFind(key);
    if (it == folded.cend()) {
        if (folded.size() > 200000) folded.clear();
        bool ascii = true;
        for (int i = 0; i < size && ascii; ++i) ascii = static_cast<unsigned char>(text[i]) < 0x80;
        const QByteArray value = ascii ? QByteArray(text, size).toLower() : WorkoutsFold(QString::fromUtf8(text, size)).toUtf8();
        it = folded.insert(QByteArray(text, size), value);
    }
    sqlite3_result_text(aContext, it->constData(), int(it->size()), SQLITE_TRANSIENT);
}

// The search's own SQL function, made once on each connection that runs it
// (redefining it would expire the connection's prepared statements).
void WorkoutsEnsureFold(TServerStore& aStore) {
    const QVariant handle = aStore.Database().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return;
    sqlite3* db = *static_cast<sqlite3* const*>(handle.data());
    if (!db) return;
    sqlite3_stmt* probe = nullptr;
    const bool known = sqlite3_prepare_v2(db, "SELECT vwktfold('')", -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    if (!known)
        sqlite3_create_function_v2(db, "vwktfold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &WorkoutsFoldFunction, nullptr,
                                   nullptr, nullptr);
}

struct TWorkoutsCondition {
    QString Where;
    QVariantList Values;
};

TWorkoutsCondition WorkoutsSearchCondition(const QString& aText, qint64 aType, qint64 aGroup, const QString& aTags,
                                           qint64 aTagOperator, qint64 aClub) {
    TWorkoutsCondition c;
    QStringList parts;
    const QString text = aText.trimmed();
    if (!text.isEmpty()) {
        parts << QStringLiteral("instr(vwktfold(w.\"Description\"), ?) > 0");
        c.Values << WorkoutsFold(text);
    }
    // Ids below 0 (the "all" value among them) filter nothing.
    if (aType >= 0) {
        parts << QStringLiteral("w.\"WktTypeId\" = ?");
        c.Values << aType;
    }
    if (aGroup >= 0) {
        parts << QStringLiteral("w.\"MuscGrpId\" = ?");
        c.Values << aGroup;
    }
    if (aClub > 0) {
        parts << QStringLiteral("NOT EXISTS (SELECT 1 FROM \"WktClub\" x WHERE x.\"WktId\" = w.\"Id\" AND x.\"ClubId\" = ?)");
        c.Values << aClub;
    }
    const QString tags = TagFilterCondition(QStringLiteral("w.\"TagNames\""), aTags, aTagOperator, false, c.Values);
    if (!tags.isEmpty()) parts << tags;
    c.Where = parts.isEmpty() ? QStringLiteral("1") : parts.join(QStringLiteral(" AND "));
    return c;
}

// The sort of the page: code 1 the name, 0 the id; direction 1 largest first.
QString WorkoutsOrder(const QByteArray& aSortJson) {
    int code = 1;
    int direction = 0;
    const QJsonDocument doc = QJsonDocument::fromJson(aSortJson);
    QJsonArray list = doc.isArray() ? doc.array() : doc.object().value(QStringLiteral("FItems")).toArray();
    if (!list.isEmpty()) {
        const QJsonObject first = list.first().toObject();
        code = first.value(QStringLiteral("FSortTypeFor")).toInt(1);
        direction = first.value(QStringLiteral("FSortTypeDirection")).toInt(0);
    }
    const QString dir = direction == 1 ? QStringLiteral("DESC") : QStringLiteral("ASC");
    if (code == 0) return QStringLiteral("w.\"Id\" ") + dir;
    return QStringLiteral("w.\"Description\" COLLATE NOCASE %1, w.\"Id\" %1").arg(dir);
}

QByteArray WorkoutsSearch(TCallContext& c) {
    WorkoutsEnsureFold(c.Store);
    const TWorkoutsCondition cond =
        WorkoutsSearchCondition(c.Arg(0).Text, c.Arg(1).Int, c.Arg(2).Int, c.Arg(6).Text, c.Arg(7).Int, c.Arg(8).Int);
    const qint64 size = c.Arg(3).Int;
    const qint64 page = c.Arg(4).Int;
    if (size < 1 || size > 1000) throw BadRequest(S("Número de registos por página inválido."));
    if (page < 0) throw BadRequest(S("Página inválida."));
    QVariantList values = cond.Values;
    values << size << page * size;
    TObjectArena arena;
    QList<TDBObject*> rows;
    QHash<qint64, TWktView*> byId;
    {
        TServerStore::TQuery q(c.Store,
                               QStringLiteral("SELECT w.\"Id\", w.\"Description\", w.\"WktTypeId\", w.\"MuscGrpId\", w.\"ShortDesc\", "
                                              "w.\"WorkoutBasedOnId\", w.\"TagNames\" FROM \"Wkt\" w WHERE %1 ORDER BY %2 LIMIT ? OFFSET ?")
                                   .arg(cond.Where, WorkoutsOrder(c.Arg(5).Json)),
                               values);
        while (q.Next()) {
            auto* v = arena.Make<TWktView>();
            v->SetId(q.Int(0));
            v->SetDescription(q.Value(1).toString());
            v->SetWktTypeId(q.Int(2));
            v->SetMuscGrpId(q.Int(3));
            if (!q.IsNull(4)) v->SetShortDesc(q.Value(4).toString());
            v->SetWorkoutBasedOnId(qint32(q.Int(5)));
            if (!q.IsNull(6)) v->SetTagNames(q.Value(6).toString());
            rows << v;
            byId.insert(v->Id(), v);
        }
    }
    if (!byId.isEmpty()) {
        // Each row's first photo (the lowest key), for this page only.
        QStringList marks;
        QVariantList ids;
        for (auto it = byId.cbegin(); it != byId.cend(); ++it) {
            marks << QStringLiteral("?");
            ids << it.key();
        }
        TServerStore::TQuery q(c.Store,
                               QStringLiteral("SELECT wp.\"WktId\", wp.\"Id\", wp.\"PhotoId\", p.\"RecVersion\" FROM \"WktPhot\" wp "
                                              "JOIN \"Photo\" p ON p.\"Id\" = wp.\"PhotoId\" WHERE wp.\"WktId\" IN (%1) "
                                              "ORDER BY wp.\"WktId\", wp.\"Id\"")
                                   .arg(marks.join(QLatin1Char(','))),
                               ids);
        while (q.Next()) {
            TWktView* v = byId.value(q.Int(0));
            if (!v || v->WktPhotId() != 0) continue;
            v->SetWktPhotId(q.Int(1));
            v->SetPhotoId(q.Int(2));
            v->SetPhotoRecVersion(TDateTime::FromMs(q.Int(3)));
        }
    }
    return JsonOfList(rows);
}

QByteArray WorkoutsSearchCount(TCallContext& c) {
    WorkoutsEnsureFold(c.Store);
    const TWorkoutsCondition cond =
        WorkoutsSearchCondition(c.Arg(0).Text, c.Arg(1).Int, c.Arg(2).Int, c.Arg(3).Text, c.Arg(4).Int, c.Arg(5).Int);
    TServerStore::TQuery q(c.Store, QStringLiteral("SELECT COUNT(*) FROM \"Wkt\" w WHERE %1").arg(cond.Where), cond.Values);
    return QByteArray::number(q.Next() ? q.Int(0) : 0);
}

// The exclusions of an exercise, each with its club.
void WorkoutsFillClubs(TServerStore& aStore, TWkt* aWkt, TObjectArena& aArena) {
    if (!aWkt) return;
    aWkt->WktClubList().Clear();
    for (TDBObject* o : aStore.LoadAll(Meta("TWktClub"), aArena, QStringLiteral("\"WktId\" = ?"), {aWkt->Id()}))
        if (auto* x = dynamic_cast<TWktClub*>(o)) {
            x->SetWktId(aWkt);
            aWkt->WktClubList().Add(x);
        }
}

QByteArray WorkoutsGet(TCallContext& c) {
    TObjectArena arena;
    auto* wkt = LoadAs<TWkt>(c.Store, c.Arg(0).Int, arena);
    WorkoutsFillClubs(c.Store, wkt, arena);
    return JsonOf(wkt);
}

QByteArray WorkoutsPhotos(TCallContext& c) {
    TObjectArena arena;
    return JsonOfList(c.Store.LoadAll(Meta("TWktPhot"), arena, QStringLiteral("\"WktId\" = ?"), {c.Arg(0).Int}));
}

QByteArray WorkoutsByClub(TCallContext& c) {
    TObjectArena arena;
    const qint64 club = c.Arg(0).Int;
    const QString where = club > 0 ? QStringLiteral("\"Id\" NOT IN (SELECT \"WktId\" FROM \"WktClub\" WHERE \"ClubId\" = ?)") : QString();
    const QVariantList values = club > 0 ? QVariantList{club} : QVariantList{};
    return JsonOfList(c.Store.LoadAll(Meta("TWkt"), arena, where, values));
}

QByteArray WorkoutsSave(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* wkt = dynamic_cast<TWkt*>(DecodeEntity(c.Arg(0), Meta("TWkt"), serializer));
    if (!wkt) throw BadRequest(S("Falta o exercício a gravar."));
    if (wkt->Id() != 0 && !c.Store.ClassOf(Meta("TWkt"), wkt->Id())) return Refused(S("O exercício já não existe."), wkt->Id());
    const TDateTime now = NowOf(c.Store);
    for (TWktPhot* photo : wkt->WktPhotList()) {
        photo->SetWktId(wkt);
        if (TPhoto* p = photo->PhotoId(); p && p->Id() == 0) p->SetRecVersion(now);
    }
    for (TWktWSt* set : wkt->WktWStList()) set->SetWktId(wkt);
    // The exclusions go apart: the list sent is the whole list, one per club.
    QList<qint64> clubs;
    for (const TWktClub* x : wkt->WktClubList()) {
        const qint64 club = x->ClubId() ? x->ClubId()->Id() : 0;
        if (club > 0 && !clubs.contains(club)) clubs << club;
    }
    wkt->WktClubList().Clear();
    const QByteArray answer = SaveAndAnswer(c, wkt);
    c.Store.Run(QStringLiteral("DELETE FROM main.\"WktClub\" WHERE \"WktId\" = ?"), {wkt->Id()}).finish();
    TObjectArena arena;
    for (const qint64 club : clubs) {
        auto* x = arena.Make<TWktClub>();
        x->SetClubId(Ref<TClub>(arena, club));
        x->SetWktId(Ref<TWkt>(arena, wkt->Id()));
        c.Store.Save(x);
    }
    return answer;
}

QByteArray WorkoutsDelete(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* wkt = dynamic_cast<TWkt*>(DecodeEntity(c.Arg(0), Meta("TWkt"), serializer));
    if (!wkt) throw BadRequest(S("Falta o exercício a eliminar."));
    const qint64 id = wkt->Id();
    if (id <= 0 || !c.Store.ClassOf(Meta("TWkt"), id)) return Refused(S("O registo já não existe."), id);
    if (FirstKey(c.Store, QStringLiteral("SELECT 1 FROM \"WktPnDt\" WHERE \"WktId\" = ? LIMIT 1"), {id}) != 0 ||
        FirstKey(c.Store, QStringLiteral("SELECT 1 FROM \"WktDone\" WHERE \"WktId\" = ? LIMIT 1"), {id}) != 0)
        return Refused(WorkoutsInUseRefusal(), id);
    c.Store.Run(QStringLiteral("DELETE FROM main.\"WktClub\" WHERE \"WktId\" = ?"), {id}).finish();
    c.Store.Delete(Meta("TWkt"), id);
    return ResponseRecord(true, TSysCRUDOperation::PDeleted, id);
}

// A template with its trainings, exercises (each with its catalogue entry
// and photos) and sets.
QByteArray WorkoutsTemplate(TCallContext& c) {
    TObjectArena arena;
    return JsonOf(LoadAs<TWktPStd>(c.Store, c.Arg(0).Int, arena));
}

QByteArray WorkoutsTemplateSave(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* plan = dynamic_cast<TWktPStd*>(DecodeEntity(c.Arg(0), Meta("TWktPStd"), serializer));
    if (!plan) throw BadRequest(S("Falta o plano de treino base a gravar."));
    if (plan->Id() != 0 && !c.Store.ClassOf(Meta("TWktPStd"), plan->Id()))
        return Refused(S("O plano de treino base já não existe."), plan->Id());
    if (plan->Title().trimmed().isEmpty()) return Refused(S("Título do plano inválido;"), plan->Id());
    // "Todos": the template is for every club.
    if (plan->ClubId() && plan->ClubId()->Id() <= 0) plan->SetClubId(nullptr);
    for (TWktWkPn* t : plan->WktWkPnList()) {
        t->SetWktPlanId(plan);
        for (TWktPnDt* e : t->WktPnDtList()) {
            e->SetWktWkPnId(t);
            for (TWktPDSt* s : e->WktPDStList()) s->SetWktPnDtId(e);
        }
    }
    return SaveAndAnswer(c, plan);
}

}  // namespace

VANTOR_SERVER_METHODS(Workouts) {
    using A = TAccessRule;
    aMethods.Read("TSMWkt.GetAllWktView", A::BackOffice(), &WorkoutsSearch);
    aMethods.Read("TSMWkt.GetCountAllWktView", A::BackOffice(), &WorkoutsSearchCount);
    aMethods.Read("TSMWkt.Get", A::BackOffice(), &WorkoutsGet);
    aMethods.Read("TSMWkt.Get2", A::BackOffice(), &WorkoutsGet);
    aMethods.Read("TSMWkt.GetWktPhotBy", A::BackOffice(), &WorkoutsPhotos);
    aMethods.Read("TSMWkt.GetAllByClub", A::BackOffice(), &WorkoutsByClub);
    aMethods.Write("TSMWkt.SaveUpdate", A::BackOffice(), &WorkoutsSave);
    aMethods.Write("TSMWkt.Delete", A::BackOffice(), &WorkoutsDelete);
    aMethods.Read("TSMWktPStd.Get", A::BackOffice(), &WorkoutsTemplate);
    aMethods.Read("TSMWktPStd.Get3", A::BackOffice(), &WorkoutsTemplate);
    aMethods.Write("TSMWktPStd.SaveUpdate", A::BackOffice(), &WorkoutsTemplateSave);
}
