// Physical assessments imported from a club's file, all in the call's one
// transaction. Each row names its member by customer code (the members of
// the caller's company); a row is refused, and named by its FId in the
// answer ("3,7"), when the code is unknown, when its date is none or before
// 1900, or when the member already has an assessment on that day (the
// file's earlier rows included). A trainer that is not one of the company's
// refuses the whole call.
//
// What the client sends for a measurement: -9999996 / -9999996.5 for "not
// imported" (stored 0); a negative value for one the user wants in the
// comments (stored 0, "<label>: <value>" a line of the comments). A next
// date of none, before 1900 or 01-01-0100 ("not imported") is stored as none.

#include "Server.Methods.h"
#include "Server.AreaKit.h"
#include "Server.Store.h"

#include "DB.JsonSerializer.h"
#include "DB.Meta.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.Response.Test.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QUuid>

#include <cmath>

using namespace ServerKit;

namespace {

struct TFAsstImportMeasure {
    const char* Field;
    const char* Label;
};

// The measurements of the import row, named as the import screen names them.
const TFAsstImportMeasure kFAsstImportMeasures[] = {
    {"FWeight", "Peso"},
    {"FWeightGoal", "Objetivo de peso"},
    {"FHeight", "Altura"},
    {"FSkinSubscapular", "Subscapular Prega Cutânea"},
    {"FSkinTricep", "Tricep Prega Cutânea"},
    {"FSkinBicep", "Bicep Prega Cutânea"},
    {"FSkinAxilla", "Axilar-média Prega Cutânea"},
    {"FSkinAbdominal", "Abdominal Prega Cutânea"},
    {"FSkinSuprailiac", "Supra-iliaca Prega Cutânea"},
    {"FSkinChest", "Peitoral Prega Cutânea"},
    {"FSkinThigh", "Coxa/Quadricip Prega Cutânea"},
    {"FSkinLeg", "Perna/geminal Prega Cutânea"},
    {"FFBMPercent", "Percentagem de massa gorda"},
    {"FLBMPercent", "Percentagem de massa magra"},
    {"FBWPercent", "Percentagem de agua"},
    {"FMetabolicAge", "Idade metabolica"},
    {"FBasalMetabolicRate", "Idade metabolica basal"},
    {"FVisceralFat", "Gordura Visceral"},
    {"FBodyMuscleMass", "Massa muscular"},
    {"FBodyBoneMass", "Massa Óssea"},
    {"FBloodPressureSys", "Tensão Arterial Sistolica/alta(mmHg)"},
    {"FBloodPressureDia", "Tensão Arterial Diastolica/baixa(mmHg)"},
    {"FRestHeartRate", "Frequência cardiaca de Repouso(bpm)"},
    {"FPerimNeck", "Perimetro do Pescoço"},
    {"FPerimShoulder", "Perimetro do Ombro"},
    {"FPerimChest", "Perimetro do Peito/Torax"},
    {"FPerimWaist", "Perimetro da Cintura"},
    {"FPerimAbdomen", "Perimetro do Abdômen"},
    {"FPerimHip", "Perimetro da Anca"},
    {"FPerimRightArmRel", "Perimetro do braço direito relaxado"},
    {"FPerimLeftArmRel", "Perimetro do braço esquerdo relaxado"},
    {"FPerimRightArmCon", "Perimetro do braço direito contraido"},
    {"FPerimLeftArmCon", "Perimetro do braço esquerdo contraido"},
    {"FPerimRightLowerArm", "Perimetro do Ante-braço direito"},
    {"FPerimLeftLowerArm", "Perimetro do Ante-braço esquerdo"},
    {"FPerimRightThigh", "Perimetro da coxa direita"},
    {"FPerimLeftThigh", "Perimetro da coxa esquerda"},
    {"FPerimRightCalf", "Perimetro do Gémeo/Panturrilha/Perna direito"},
    {"FPerimLeftCalf", "Perimetro do Gémeo/Panturrilha/Perna esquerdo"},
    {"FDiamFist", "Diametro Osseo Pulso"},
    {"FDiamFemur", "Diametro Osseo Femur"},
    {"FDiamUmeral", "Diametro Osseo Umero"},
    {"FVO2Distance", "Distancia percorrida (VO2)"},
    {"FVO2TimeSpent", "Tempo gasto(minutos) (VO2)"},
    {"FVO2HeartRate", "Frequencia Cardiaca(bpm) (VO2)"},
    {"FFlexMaxReach", "Alcance Maximo(cm)"},
    {"FEndPushUps", "Flexões de braços num minuto"},
    {"FEndAbdominal", "Flexões abdomunal no chão num minuto"},
    {"FVO2Speed", "Velocidade (VO2)"},
};

// The values that mean "nothing here" on the way (read markers included,
// should a client send them unprepared).
bool IsFAsstImportMarker(double aValue) {
    for (double m : {-9999996.5, -9999994.5, -9999993.5, -9999996.0, -9999991.0, -9999992.0})
        if (aValue == m) return true;
    return false;
}

// The day of a date (whole days since 30 December 1899).
qint64 FAsstImportDay(const TDateTime& d) {
    const qint64 ms = d.Ms();
    return ms >= 0 ? ms / TDateTime::MsPerDay : -((-ms + TDateTime::MsPerDay - 1) / TDateTime::MsPerDay);
}

bool IsFAsstImportDate(const TDateTime& d) { return !d.IsZero() && d.Date().isValid() && d.Date().year() >= 1900; }

qint64 FAsstImportCompany(TCallContext& c) {
    const qint64 entity = c.Session ? c.Session->EntityId : 0;
    const qint64 own = entity > 0 ? FirstKey(c.Store,
                                             QStringLiteral("SELECT cl.\"CompanyId\" FROM \"Entity\" e JOIN \"Club\" cl ON cl.\"Id\" = "
                                                            "e.\"ClubId\" WHERE e.\"Id\" = ?"),
                                             {entity})
                                  : 0;
    return own > 0 ? own : FirstKey(c.Store, QStringLiteral("SELECT MIN(\"Id\") FROM \"Company\""));
}

QByteArray ServeImportFAsst(TCallContext& c) {
    TDBJsonSerializer reader(true);
    const auto rows = c.Arg(0).Null ? nullptr : reader.FromJsonList<TFAsstForImport>(TJSONValue(c.Arg(0).Json));
    if (!rows || rows->IsEmpty()) return ResponseRecord(true, TSysCRUDOperation::PInserted, 0);
    const qint64 company = FAsstImportCompany(c);
    const QString inCompany = QStringLiteral("(e.\"ClubId\" IS NULL OR e.\"ClubId\" IN (SELECT \"Id\" FROM \"Club\" WHERE \"CompanyId\" = ?))");

    // The company's trainers; the enabled ones in key order.
    QSet<qint64> trainers;
    QList<qint64> enabledTrainers;
    {
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT t.\"Id\", COALESCE(e.\"Disabled\", 0) FROM \"Trainer\" t JOIN \"Entity\" e ON "
                                                  "e.\"Id\" = t.\"Id\" WHERE ") +
                                       inCompany + QStringLiteral(" ORDER BY t.\"Id\""),
                                   {company});
        while (q.next()) {
            trainers.insert(q.value(0).toLongLong());
            if (q.value(1).toInt() == 0) enabledTrainers << q.value(0).toLongLong();
        }
        q.finish();
    }
    for (const TFAsstForImport* r : *rows)
        if (r->TrainerId() != 0 && !trainers.contains(r->TrainerId())) return Refused(S("O professor indicado não existe."));

    // The members by code, with their own trainer; read once for the whole file.
    struct TFAsstImportMember {
        qint64 Id = 0;
        qint64 Trainer = 0;
    };
    QHash<QString, TFAsstImportMember> members;
    {
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT cu.\"CustomCod\", m.\"Id\", m.\"TrainerId\" FROM \"Member\" m JOIN \"Custom\" cu ON "
                                                  "cu.\"Id\" = m.\"Id\" JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" WHERE ") +
                                       inCompany,
                                   {company});
        while (q.next()) members.insert(q.value(0).toString().trimmed(), {q.value(1).toLongLong(), q.value(2).toLongLong()});
        q.finish();
    }
    // The days on which each member already has an assessment.
    QSet<QPair<qint64, qint64>> taken;
    {
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"MemberId\", \"FitAsstDate\" FROM \"FAsst\""));
        while (q.next()) taken.insert({q.value(0).toLongLong(), FAsstImportDay(TDateTime::FromMs(q.value(1).toLongLong()))});
        q.finish();
    }
    const qint64 sessionTrainer = c.Session && trainers.contains(c.Session->EntityId) ? c.Session->EntityId : 0;

    std::vector<std::pair<const TFieldMeta*, const TFieldMeta*>> measures;  // row field, stored field
    for (const TFAsstImportMeasure& m : kFAsstImportMeasures)
        measures.emplace_back(TFAsstForImport::StaticMeta.FindField(QLatin1String(m.Field)),
                              TFaMeasu::StaticMeta.FindField(QLatin1String(m.Field)));
    const int commentsLength = TFAsst::StaticMeta.FindField(QLatin1String("FComments"))->Length;
    const TDateTime now = NowOf(c.Store);

    // First every row's checks, so that a refusal of the whole call comes
    // before anything is written; then the rows taken, written in one go.
    struct TFAsstImportTaken {
        TFAsstForImport* Row;
        qint64 Member, Trainer;
        TDateTime Date;
        QString Comments;
    };
    std::vector<TFAsstImportTaken> accepted;
    accepted.reserve(size_t(rows->Count()));
    QStringList refused;
    for (TFAsstForImport* r : *rows) {
        const auto member = members.constFind(r->MemberId().trimmed());
        const TDateTime date = r->FitAsstDate();
        const QPair<qint64, qint64> day{member == members.cend() ? 0 : member->Id, FAsstImportDay(date)};
        if (member == members.cend() || !IsFAsstImportDate(date) || taken.contains(day)) {
            refused << QString::number(r->Id());
            continue;
        }
        qint64 trainer = r->TrainerId();
        if (trainer == 0) trainer = trainers.contains(member->Trainer) ? member->Trainer : sessionTrainer;
        if (trainer == 0 && !enabledTrainers.isEmpty()) trainer = enabledTrainers.first();
        if (trainer == 0) return Refused(S("Não existe nenhum professor para associar às avaliações."));

        QStringList comments;
        for (size_t i = 0; i < measures.size(); ++i) {
            const TFieldMeta* from = measures[i].first;
            const bool whole = from->Kind == TFieldKind::Int32;
            const double v = whole ? double(from->Int32(r)) : from->Double(r);
            if (IsFAsstImportMarker(v) || v >= 0) continue;
            // Written as the club's staff write numbers: a decimal comma.
            const QString value = whole ? QString::number(qint64(-v)) : QString::number(-v, 'g', 15).replace(u'.', u',');
            comments << QStringLiteral("%1: %2").arg(QString::fromUtf8(kFAsstImportMeasures[i].Label), value);
        }
        QString commentText = comments.join(u'\n');
        // Texts too long are refused, never cut: the row stays out.
        if (commentsLength > 0 && commentText.size() > commentsLength) {
            refused << QString::number(r->Id());
            continue;
        }
        accepted.push_back({r, member->Id, trainer, date, std::move(commentText)});
        taken.insert(day);
    }

    TServerStore::TInserter measuInserter(c.Store, TFaMeasu::StaticMeta);
    TServerStore::TInserter questInserter(c.Store, TFaQuest::StaticMeta);
    TServerStore::TInserter asstInserter(c.Store, TFAsst::StaticMeta);
    measuInserter.Reserve(qint64(accepted.size()));
    questInserter.Reserve(qint64(accepted.size()));
    asstInserter.Reserve(qint64(accepted.size()));
    for (const TFAsstImportTaken& t : accepted) {
        TFAsstForImport* r = t.Row;
        TObjectArena arena;
        auto* measu = arena.Make<TFaMeasu>();
        for (const auto& [from, to] : measures) {
            const bool whole = from->Kind == TFieldKind::Int32;
            const double v = whole ? double(from->Int32(r)) : from->Double(r);
            // Markers and comment marks are stored as 0.
            const double stored = IsFAsstImportMarker(v) || v < 0 ? 0 : v;
            if (whole) to->Int32(measu) = qint32(stored);
            else to->Double(measu) = stored;
        }
        measuInserter.Insert(measu);

        auto* quest = arena.Make<TFaQuest>();
        quest->SetCreated(now);
        quest->SetMemberId(Ref<TMember>(arena, t.Member));
        quest->SetTrainerId(Ref<TTrainer>(arena, t.Trainer));
        questInserter.Insert(quest);

        auto* a = arena.Make<TFAsst>();
        a->SetFitAsstDate(t.Date.DatePart());
        const TDateTime next = r->NextFitAsstDate();
        a->SetNextFitAsstDate(IsFAsstImportDate(next) ? next.DatePart() : TDateTime());
        a->SetFBMMethId(0);
        a->SetMHRMethId(0);
        a->SetFlexMethId(0);
        a->SetVO2MethId(0);
        if (!t.Comments.isEmpty()) a->SetComments(t.Comments);
        a->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
        const QString remarks = r->MemberRemarks().ValueOr(QString()).trimmed();
        if (!remarks.isEmpty()) a->SetMemberRemarks(remarks);
        a->SetMemberId(Ref<TMember>(arena, t.Member));
        a->SetTrainerId(Ref<TTrainer>(arena, t.Trainer));
        a->SetFaMeasuId(measu);
        a->SetFaQuestId(quest);
        asstInserter.Insert(a);
    }
    return ResponseRecord(true, TSysCRUDOperation::PInserted, 0, refused.join(u','));
}

}  // namespace

VANTOR_SERVER_METHODS(AssessmentImport) {
    using A = TAccessRule;
    aMethods.Write("TSMFAsst.ImportFAsst", A::BackOffice(), &ServeImportFAsst);
}
