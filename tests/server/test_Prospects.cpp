// The prospects on the stand-in server: the save that keeps what the
// editor may not change, the deal's commands and their refusals, the link
// of a prospect to the member it became, the open follow-up, and the lists
// the prospect editor and the survey answers read.

#include "ServerTestEnv.h"

#include "DB.Client.Member.h"
#include "DB.Client.Prospec.h"
#include "DB.Client.StatusR.h"
#include "DB.Client.SurResp.h"
#include "DB.Client.TaskX.h"
#include "DB.Schema.h"
#include "Server.Store.h"
#include "Sys.Response.Test.h"
#include "methods/Server.Methods.Prospects.h"

namespace {

using namespace ServerTest;

class ServerProspects : public TServerFixture {
protected:
    void SetUp() override {
        TServerFixture::SetUp();
        FModule = SignedIn();
    }
    static qint64 IdOf(const QString& aSql, const QVariantList& aValues = {}) { return ScalarOnServer(aSql, aValues).toLongLong(); }
    static qint64 Club() { return IdOf(QStringLiteral("SELECT \"Id\" FROM \"Club\" WHERE \"Name\" = 'Clube Centro'")); }
    static qint64 Reason(const char* aTitle) {
        return IdOf(QStringLiteral("SELECT \"Id\" FROM \"StatusR\" WHERE \"Title\" = ?"), {QString::fromUtf8(aTitle)});
    }
    qint64 NewProspec(const QString& aName) {
        TObjectArena arena;
        auto* p = arena.Make<TProspec>();
        p->SetName(aName);
        auto* club = arena.Make<TClub>();
        club->SetId(Club());
        p->SetClubId(club);
        p->SetSalemanId(arena.Make<TSaleMan>());  // the editor's empty record
        const auto saved = Prospects.SaveUpdateV2(p);
        EXPECT_TRUE(saved && saved->Success()) << (saved ? saved->MessageX().toStdString() : std::string());
        return saved ? saved->Id() : 0;
    }
    // The member's subscription for a prospect: empty when done, else the refusal.
    static QString Subscribe(qint64 aProspecId, const QString& aCode) {
        TObjectArena arena;
        auto* m = arena.Make<TMember>();
        m->SetName(QStringLiteral("Cliente %1").arg(aCode));
        m->SetEntityTypeId(int(TEntityType::etMember));
        m->SetCustomCod(aCode);
        auto ref = [&](auto* aObject, const char* aSql) {
            aObject->SetId(IdOf(QString::fromUtf8(aSql)));
            return aObject;
        };
        m->SetPayTermId(ref(arena.Make<TPayTerm>(), "SELECT MIN(\"Id\") FROM \"PayTerm\""));
        m->SetPayMechId(ref(arena.Make<TPayMech>(), "SELECT MIN(\"Id\") FROM \"PayMech\""));
        m->SetCountryId(ref(arena.Make<TCountry>(), "SELECT MIN(\"Id\") FROM \"Country\""));
        const TDBList<TEnt_Pro> noPlans;
        const auto answer = TDBClientMember().Subscribe(m, TDateTime::Today(), noPlans, 0, qint32(aProspecId));
        if (!answer) return QStringLiteral("sem resposta");
        return answer->Success() ? QString() : answer->MessageX();
    }
    std::unique_ptr<TRestConnection> FModule;
    TDBClientProspec Prospects;
};

TEST_F(ServerProspects, ANewProspectStartsOpenWithoutTheEditorsEmptyRecords) {
    const qint64 id = NewProspec(QStringLiteral("Novo no servidor"));
    ASSERT_GT(id, 0);
    const TProspec* p = Prospects.Get(qint32(id), true);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->ProspectStatusId(), int(TProspectStatus::psOpen));
    EXPECT_EQ(p->EntityTypeId(), int(TEntityType::etProspec));
    EXPECT_FALSE(p->EntityCreatedDate().IsZero());
    EXPECT_TRUE(p->LastActivity().HasValue());
    EXPECT_EQ(p->SalemanId(), nullptr) << "an empty record is no salesman";
    EXPECT_TRUE(p->Guid().ValueOrDefault().startsWith(QLatin1Char('{')));

    TObjectArena arena;
    auto* unnamed = arena.Make<TProspec>();
    unnamed->SetName(QStringLiteral("  "));
    const auto refused = Prospects.SaveUpdateV2(unnamed);
    ASSERT_NE(refused, nullptr);
    EXPECT_FALSE(refused->Success());
    EXPECT_EQ(refused->MessageX(), QStringLiteral("Indique o nome do prospect."));
}

TEST_F(ServerProspects, TheDealsCommandsAndTheirRefusals) {
    const qint64 id = NewProspec(QStringLiteral("Negócio no servidor"));
    struct TStep {
        const char* Name;
        std::function<std::unique_ptr<TSysResponseTest>()> Run;
        bool Success;
        QString Message;
        int Status;
    };
    const TStep steps[] = {
        {"lost without reason", [&] { return Prospects.SetLost(qint32(id), 0); }, false, QStringLiteral("Selecione um motivo"), 0},
        {"lost for a source", [&] { return Prospects.SetLost(qint32(id), qint32(Reason("Website"))); }, false,
         QStringLiteral("O motivo escolhido não é um motivo de perda de negócio."), 0},
        {"lost for a price", [&] { return Prospects.SetLost(qint32(id), qint32(Reason("Preço"))); }, true, QString(), 2},
        {"reopened", [&] { return Prospects.SetOpen(qint32(id)); }, true, QString(), 0},
        {"won", [&] { return Prospects.SetWin(qint32(id)); }, true, QString(), 1},
        {"unknown prospect", [&] { return Prospects.SetWin(qint32(id + 100000)); }, false, QStringLiteral("O prospect não existe."), 1},
    };
    for (const TStep& s : steps) {
        const auto r = s.Run();
        ASSERT_NE(r, nullptr) << s.Name;
        EXPECT_EQ(r->Success(), s.Success) << s.Name;
        EXPECT_EQ(r->MessageX(), s.Message) << s.Name;
        EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"ProspectStatusId\" FROM \"Prospec\" WHERE \"Id\" = ?"), {id}).toInt(), s.Status)
            << s.Name;
    }
    EXPECT_TRUE(ScalarOnServer(QStringLiteral("SELECT \"StatusRIdC\" FROM \"Prospec\" WHERE \"Id\" = ?"), {id}).isNull())
        << "reopening clears the reason for the loss";
}

// One member per prospect: the second subscription finds it converted, and
// nothing the editors send undoes the conversion.
TEST_F(ServerProspects, AProspectBecomesAMemberOnce) {
    const qint64 id = NewProspec(QStringLiteral("Conversão no servidor"));
    EXPECT_EQ(Subscribe(id + 100000, QStringLiteral("X1")), QStringLiteral("O prospect não existe."));
    ASSERT_EQ(Subscribe(id, QStringLiteral("CONV1")), QString());
    const qint64 member = IdOf(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'CONV1'"));
    ASSERT_GT(member, 0);
    EXPECT_EQ(IdOf(QStringLiteral("SELECT \"CustomId\" FROM \"Prospec\" WHERE \"Id\" = ?"), {id}), member);
    EXPECT_EQ(IdOf(QStringLiteral("SELECT \"ProspecId\" FROM \"Member\" WHERE \"Id\" = ?"), {member}), id);
    EXPECT_EQ(IdOf(QStringLiteral("SELECT \"ProspectStatusId\" FROM \"Prospec\" WHERE \"Id\" = ?"), {id}), 1);

    EXPECT_EQ(Subscribe(id, QStringLiteral("CONV2")), QStringLiteral("O prospect já foi convertido em cliente."));
    EXPECT_EQ(IdOf(QStringLiteral("SELECT COUNT(*) FROM \"Custom\" WHERE \"CustomCod\" = 'CONV2'")), 0);
    for (auto* run : {+[](TDBClientProspec& c, qint32 i) { return c.SetOpen(i); },
                      +[](TDBClientProspec& c, qint32 i) { return c.SetWin(i); }}) {
        const auto r = run(Prospects, qint32(id));
        EXPECT_FALSE(r->Success());
        EXPECT_EQ(r->MessageX(), QStringLiteral("O prospect já foi convertido em cliente."));
    }

    // A save of the prospect as an editor loaded it before the conversion.
    TObjectArena arena;
    auto* stale = arena.Make<TProspec>();
    stale->SetId(id);
    stale->SetName(QStringLiteral("Conversão no servidor"));
    stale->SetProspectStatusId(int(TProspectStatus::psOpen));
    const auto saved = Prospects.SaveUpdateV2(stale);
    ASSERT_TRUE(saved && saved->Success());
    EXPECT_EQ(IdOf(QStringLiteral("SELECT \"CustomId\" FROM \"Prospec\" WHERE \"Id\" = ?"), {id}), member);
    EXPECT_EQ(IdOf(QStringLiteral("SELECT \"ProspectStatusId\" FROM \"Prospec\" WHERE \"Id\" = ?"), {id}), 1);
    // A member made without a prospect is not refused.
    QString none = QStringLiteral("?");
    Server().RunOnServer([&](TVantorService& s) { none = ProspectConversionRefusal(s.Store(), 0); });
    EXPECT_EQ(none, QString());

    // The member goes again: the searches of the other tests count the demo members.
    ScalarOnServer(QStringLiteral("UPDATE main.\"Prospec\" SET \"CustomId\" = NULL WHERE \"Id\" = ?"), {id});
    for (const char* table : {"MbrStat", "Member", "Custom", "EntDoc", "Entity"}) {
        const QString column = QLatin1String(table) == QLatin1String("MbrStat") ? QStringLiteral("MemberId") : QStringLiteral("Id");
        ScalarOnServer(QStringLiteral("DELETE FROM main.\"%1\" WHERE \"%2\" = ?").arg(QLatin1String(table), column), {member});
    }
    EXPECT_EQ(IdOf(QStringLiteral("SELECT COUNT(*) FROM \"Entity\" WHERE \"Id\" = ?"), {member}), 0);
}

TEST_F(ServerProspects, TheOpenFollowUpIsTheNearestOfItsCategory) {
    const qint64 id = NewProspec(QStringLiteral("Seguimento no servidor"));
    const qint64 followType = IdOf(QStringLiteral("SELECT \"Id\" FROM \"EventTp\" WHERE \"EventCategoryId\" = 11"));
    const qint64 salesman = IdOf(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = 'Marta Vendas'"));
    ScalarOnServer(QStringLiteral("INSERT INTO main.\"EventTp\" (\"Id\", \"Title\", \"EventCategoryId\", \"EventColor\", \"RecVersion\", "
                                  "\"Enabled\") VALUES (900, 'Aniversário', 15, '#FF0000', 0, 1)"));
    struct TTask {
        int Days;
        qint64 Type;
        int Status;
    };
    const TTask tasks[] = {{5, followType, 0}, {2, followType, 0}, {1, followType, 1}, {0, 900, 0}};
    const TDateTime today = TDateTime::Today();
    TDBClientTaskX client;
    for (const TTask& t : tasks) {
        TObjectArena arena;
        auto* task = arena.Make<TTaskX>();
        task->SetCreated(today);
        task->SetDeadline(today.AddDays(t.Days));
        task->SetTaskStatusId(t.Status);
        task->SetTaskXVersion(1);
        auto* rb = arena.Make<TEntity>();
        rb->SetId(id);
        task->SetEntityIdRB(rb);
        auto* at = arena.Make<TEntity>();
        at->SetId(salesman);
        task->SetEntityIdAT(at);
        auto* type = arena.Make<TEventTp>();
        type->SetId(t.Type);
        task->SetEventTpId(type);
        ASSERT_TRUE(client.SaveUpdate(task)->Success());
    }
    const auto last = client.GetLastFollowUpProspect(qint32(id));
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(last->Count(), 1);
    EXPECT_EQ(last->At(0)->Deadline(), today.AddDays(2));
    EXPECT_EQ(last->At(0)->Title(), QStringLiteral("Contacto comercial"));
    EXPECT_EQ(last->At(0)->EventColor(), QStringLiteral("#2E86C1"));
    EXPECT_EQ(last->At(0)->EntityATName(), QStringLiteral("Marta Vendas"));
    EXPECT_EQ(last->At(0)->EventCategoryId(), 11);
    const auto all = client.GetTaskXShortView(qint32(id), 11, 0);
    ASSERT_EQ(all->Count(), 2) << "open ones of the category only";
    EXPECT_EQ(all->At(1)->Deadline(), today.AddDays(5));

    // Moving and concluding: the refusals first.
    const qint32 nearest = last->At(0)->Id();
    struct TRefusal {
        const char* Name;
        std::function<std::unique_ptr<TSysResponseTest>()> Run;
        QString Message;
    };
    const qint32 done = qint32(IdOf(QStringLiteral("SELECT \"Id\" FROM \"TaskX\" WHERE \"EntityIdRB\" = ? AND \"TaskStatusId\" = 1"), {id}));
    const TRefusal refusals[] = {
        {"no new day", [&] { return client.RescheduleTaskXProspect(nearest, TDateTime(), QString()); },
         QStringLiteral("Indique a nova data do contacto.")},
        {"a day gone by", [&] { return client.RescheduleTaskXProspect(nearest, today.AddDays(-1), QString()); },
         QStringLiteral("A nova data do contacto não pode ser anterior a hoje.")},
        {"concluded already", [&] { return client.SetStatusDoneProspect(done, QString()); },
         QStringLiteral("O contacto já foi concluído.")},
        {"no such task", [&] { return client.SetStatusDoneProspect(nearest + 100000, QString()); },
         QStringLiteral("O contacto já não existe.")},
    };
    for (const TRefusal& r : refusals) {
        const auto answer = r.Run();
        ASSERT_NE(answer, nullptr) << r.Name;
        EXPECT_FALSE(answer->Success()) << r.Name;
        EXPECT_EQ(answer->MessageX(), r.Message) << r.Name;
    }
    EXPECT_EQ(client.GetLastFollowUpProspect(qint32(id))->At(0)->Deadline(), today.AddDays(2)) << "nothing moved";
    ASSERT_TRUE(client.SetStatusDoneProspect(nearest, QString())->Success());
    EXPECT_EQ(client.GetLastFollowUpProspect(qint32(id))->At(0)->Deadline(), today.AddDays(5));
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"Description\" FROM \"Notify\" WHERE \"EntityId\" = ?"), {id}).toString(),
              QStringLiteral("Contacto concluído."));
    ScalarOnServer(QStringLiteral("DELETE FROM main.\"TaskX\" WHERE \"EventTpId\" = 900"));
    ScalarOnServer(QStringLiteral("DELETE FROM main.\"EventTp\" WHERE \"Id\" = 900"));
}

// The first kind of status reason is 0: it lists the acquisition sources,
// not every reason.
TEST_F(ServerProspects, StatusReasonsOfOneKind) {
    ScalarOnServer(QStringLiteral("UPDATE main.\"StatusR\" SET \"Enabled\" = 0 WHERE \"Title\" = 'Passagem pelo clube'"));
    TDBClientStatusR client;
    struct TCase {
        TMemberStatusReason Kind;
        bool EnabledOnly;
        QStringList Listed;
        QStringList NotListed;
    };
    const TCase cases[] = {
        {TMemberStatusReason::msrLeadingSource, true, {QStringLiteral("Website"), QStringLiteral("Redes sociais")},
         {QStringLiteral("Passagem pelo clube"), QStringLiteral("Preço")}},
        {TMemberStatusReason::msrLeadingSource, false, {QStringLiteral("Website"), QStringLiteral("Passagem pelo clube")},
         {QStringLiteral("Preço"), QStringLiteral("Horário")}},
        {TMemberStatusReason::msrCancelationReason, true, {QStringLiteral("Preço"), QStringLiteral("Horário")},
         {QStringLiteral("Website")}},
    };
    for (const TCase& c : cases) {
        const auto list = client.GetAll(int(c.Kind), c.EnabledOnly);
        QStringList titles;
        for (const TStatusR* r : *list) {
            titles << r->Title();
            EXPECT_EQ(r->MemberStatusReasonId(), int(c.Kind)) << r->Title().toStdString();
            if (c.EnabledOnly) {
                EXPECT_NE(r->Enabled(), 0) << r->Title().toStdString();
            }
        }
        for (const QString& t : c.Listed) EXPECT_TRUE(titles.contains(t)) << t.toStdString() << " of kind " << int(c.Kind);
        for (const QString& t : c.NotListed) EXPECT_FALSE(titles.contains(t)) << t.toStdString() << " of kind " << int(c.Kind);
    }
    ScalarOnServer(QStringLiteral("UPDATE main.\"StatusR\" SET \"Enabled\" = 1 WHERE \"Title\" = 'Passagem pelo clube'"));
}

TEST_F(ServerProspects, SurveyAnswersAreTheMembersOwn) {
    const qint64 member = IdOf(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00001'"));
    TDBClientSurResp client;
    const auto answers = client.GetAllNPSSurveyResponses(qint32(member));
    ASSERT_NE(answers, nullptr);
    ASSERT_EQ(answers->Count(), 1);
    EXPECT_EQ(answers->At(0)->Score().ValueOrDefault(), 10);
    EXPECT_EQ(client.GetAllNPSSurveyResponses(qint32(member + 100000))->Count(), 0);
}

}  // namespace
