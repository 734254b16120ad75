// Anonymisation on the stand-in reaches every record that copied the
// person: a member of the test's own, with a card, passages, messages, an
// attachment's name, notes and tasks naming her, the prospect she came
// from and a sale; after "AnonymizeMemberData" no text column of any table
// holds her name, contacts or card, save the fiscal documents' own copy.
// Another member who shares her phone keeps his.

#include "MemberTestSupport.h"
#include "ServerTestEnv.h"

#include "DB.Client.GDPRExport.h"
#include "DB.Client.Member.h"
#include "DB.Meta.h"
#include "DB.Schema.Classes.h"
#include "DB.Schema.h"
#include "FakeAccessProgram.h"
#include "Server.AreaKit.h"
#include "Server.Messaging.h"
#include "Server.Store.h"
#include "Sys.Response.Test.h"

#include <QStringList>

namespace {

using namespace ServerTest;
using ServerKit::Ref;

class ServerAnonymise : public TSignedInFixture {
protected:
    // A member of the first club through the new-member call; its key.
    static qint64 NewMember(const QString& aName, const QString& aEmail, const QString& aPhone, const QString& aCard, qint64 aProspect = 0) {
        TObjectArena arena;
        TMember* m = TestSupport::NewMemberRecord(arena, aName, Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\"")),
                                                  [](const QString& aSql) { return Key(aSql); });
        m->SetEmail(aEmail);
        m->SetCellPhone(aPhone);
        if (!aCard.isEmpty()) {
            auto* card = arena.Make<TIdent>();
            card->SetCardNumber(aCard);
            m->IdentList().AddObject(card);
        }
        const auto answer = TDBClientMember().Subscribe(m, TDateTime::Today(), TDBList<TEnt_Pro>(), 0, qint32(aProspect));
        m->IdentList().Clear();
        EXPECT_TRUE(answer && answer->Success()) << (answer ? answer->MessageX().toStdString() : std::string());
        return answer && answer->Success() ? answer->Id() : 0;
    }

    // Where any of the texts stands in a text column (memos as UTF-8 or
    // UTF-16) of any table but the ones kept as filed: "table.column #id".
    static QStringList FoundIn(const QStringList& aTexts, const QStringList& aKeptTables) {
        QStringList found;
        Server().RunOnServer([&](TVantorService& s) {
            for (const TClassMeta* c : SchemaEntityClasses()) {
                if (!c->Table || aKeptTables.contains(QLatin1String(c->Table))) continue;
                for (int i = 0; i < c->FieldCount; ++i) {
                    const TFieldMeta& f = c->Fields[i];
                    const bool text = f.Kind == TFieldKind::Text || f.Kind == TFieldKind::NText || (f.Kind == TFieldKind::Blob && f.Is(ffMemo));
                    if (!text) continue;
                    TServerStore::TQuery q(s.Store(), QStringLiteral("SELECT \"Id\", \"%1\" FROM \"%2\" WHERE \"%1\" IS NOT NULL")
                                                          .arg(f.ColumnName(), QLatin1String(c->Table)));
                    while (q.Next()) {
                        const QByteArray bytes = q.Value(1).typeId() == QMetaType::QByteArray ? q.Value(1).toByteArray() : q.Value(1).toString().toUtf8();
                        for (const QString& t : aTexts) {
                            const QByteArray utf16(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
                            if (QString::fromUtf8(bytes).contains(t, Qt::CaseInsensitive) || bytes.contains(utf16))
                                found << QStringLiteral("%1.%2 #%3 (%4)").arg(QLatin1String(c->Table), f.ColumnName()).arg(q.Int(0)).arg(t);
                        }
                    }
                }
            }
        });
        return found;
    }
};

TEST_F(ServerAnonymise, NoRecordButTheFiscalDocumentsKeepsTheCardContactsOrName) {
    const QString name = QStringLiteral("Quitéria Anonimizável Vasconcelos");
    const QString email = QStringLiteral("quiteria.anonimizavel@exemplo.pt");
    const QString phone = QStringLiteral("939990668");
    const QString card = QStringLiteral("77990668");

    // The prospect she was, and she.
    qint64 prospect = 0;
    Server().RunOnServer([&](TVantorService& s) {
        TObjectArena arena;
        auto* p = arena.Make<TProspec>();
        p->SetName(name);
        p->SetEntityTypeId(int(TEntityType::etProspec));
        p->SetEmail(email);
        p->SetCellPhone(phone);
        p->SetEntityCreatedDate(TDateTime::Now());
        p->SetProspectStatusId(int(TProspectStatus::psOpen));
        prospect = s.Store().Save(p);
    });
    const qint64 member = NewMember(name, email, phone, card, prospect);
    ASSERT_GT(member, 0);
    const QString code = ScalarOnServer(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {member}).toString();
    // Her brother shares the family's phone.
    const qint64 brother = NewMember(QStringLiteral("Irmão Da Quitéria Não Anonimizado"), QString(), phone, QString());
    ASSERT_GT(brother, 0);

    // Passages at a door: hers, and one the reader made of her card alone.
    qint64 door = 0;
    const qint64 zone = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"AccZone\""));
    Server().RunOnServer([&](TVantorService& s) {
        TObjectArena arena;
        auto* d = arena.Make<TAccDev>();
        d->SetDeviceName(QStringLiteral("Porta do anonimato"));
        d->SetDeviceType(QStringLiteral("InnerQR"));
        d->SetEnabled(1);
        d->SetValidAccessId(int(TValidAccess::AccessOK));
        d->SetAccZoneId(Ref<TAccZone>(arena, zone));
        d->SetRecVersion(TDateTime::Now());
        door = s.Store().Save(d);
    });
    FakeAccessProgram reader;
    ASSERT_TRUE(reader.Present(card, door).Answered);
    // What others wrote of her: a note, a task, a kept e-mail with an
    // attachment, SMS to her and to her phone (UTF-16 memos as the desktop
    // writes them).
    const auto utf16 = [](const QString& t) { return QByteArray(reinterpret_cast<const char*>(t.utf16()), t.size() * 2); };
    Server().RunOnServer([&](TVantorService& s) {
        TServerStore& store = s.Store();
        const qint64 now = TDateTime::Now().Ms();
        store.Run(QStringLiteral("INSERT INTO main.\"AccReq\" (\"Id\", \"CardNumber\", \"CheckIn\", \"BlockCheckIn\", \"ValidAccess\", \"RecVersion\") "
                                 "VALUES (990668001, ?, ?, 1, 0, ?)"),
                  {card, now, now})
            .finish();
        TObjectArena arena;
        auto* note = arena.Make<TNotify>();
        note->SetNotifTpId(6);
        note->SetNotifyDate(TDateTime::Now());
        note->SetCreated(TDateTime::Now());
        note->SetDescription(QStringLiteral("Ligar à %1 (%2) sobre o plano").arg(name, phone));
        note->SetEntityActionId(5);
        note->SetEntityId(Ref<TEntity>(arena, member));
        store.Save(note);
        // The welcome an automation sent to the app, merged with her names.
        TMessageMergeValues merge;
        merge.PersonName = name;
        auto* welcome = arena.Make<TNotify>();
        welcome->SetNotifTpId(0);
        welcome->SetNotifyDate(TDateTime::Now());
        welcome->SetCreated(TDateTime::Now());
        welcome->SetDescription(MergeMessagePlaceholders(
            QStringLiteral("Bem-vinda ao clube, {{Entity.FirstName}}! {{Entity.FirstLastName}}, marque a primeira aula."), merge));
        welcome->SetEntityId(Ref<TEntity>(arena, member));
        store.Save(welcome);
        auto* task = arena.Make<TTaskX>();
        task->SetDescription(QStringLiteral("Enviar contrato a %1: %2").arg(name, email));
        task->SetCreated(TDateTime::Now());
        task->SetDeadline(TDateTime::Now());
        task->SetEntityIdRB(Ref<TEntity>(arena, member));
        store.Save(task);
        auto* mail = arena.Make<TEmail>();
        mail->SetSendIn(TDateTime::Now());
        mail->SetEmailTo(email);
        mail->SetSubject(QStringLiteral("Contrato de %1").arg(name));
        mail->SetBody(utf16(QStringLiteral("Olá %1, segue o contrato.").arg(name)));
        mail->SetAttachment(QStringLiteral("Contrato %1.pdf").arg(name));
        mail->SetEntityId(Ref<TEntity>(arena, member));
        store.Save(mail);
        for (const bool hers : {true, false}) {
            auto* sms = arena.Make<TSms>();
            sms->SetSendIn(TDateTime::Now());
            sms->SetSmsMessage(utf16(QStringLiteral("Olá %1, a sua quota está paga.").arg(hers ? name : QStringLiteral("sócio"))));
            sms->SetSmsMessage2(QStringLiteral("Olá, a sua quota está paga."));
            sms->SetCellPhone(phone.toUtf8());
            sms->SetCellPhone2(phone);
            if (hers) sms->SetEntityId(Ref<TEntity>(arena, member));
            store.Save(sms);
        }
    });
    // A sale to her: the document copies her name and code.
    TSaleOf sale;
    sale.Entity = member;
    sale.Name = name;
    sale.Code = code;
    const THttpAnswer sold = SellInTheFirstClub(sale);
    ASSERT_EQ(sold.Status, 200) << sold.Body.constData();
    ASSERT_TRUE(sold.Body.contains("\"FSuccess\":true")) << sold.Body.constData();

    const QStringList hers{name, email, phone, card};
    const QStringList fiscal{QStringLiteral("Documen"), QStringLiteral("Invoice"), QStringLiteral("Payment"), QStringLiteral("InvItem"),
                             QStringLiteral("ItemPP"),  QStringLiteral("InvOrig"), QStringLiteral("InvRef"),  QStringLiteral("InvMove"),
                             QStringLiteral("InvHash"), QStringLiteral("DocTax"),  QStringLiteral("DocHold"), QStringLiteral("DocAdds"),
                             QStringLiteral("PayItem"), QStringLiteral("CurAcct"), QStringLiteral("Saft"),    QStringLiteral("Debit"),
                             QStringLiteral("DebItem"), QStringLiteral("DebResp")};
    // The fixture holds her everywhere it says (the walk finds what it looks for).
    const QStringList before = FoundIn(hers, fiscal);
    for (const char* where : {"AccReq.CardNumber", "Notify.Description", "TaskX.Description", "Email.Attachment", "Email.Body", "Sms.CellPhone2",
                              "Entity.Name", "Ident.CardNumber"})
        EXPECT_TRUE(before.join(u'\n').contains(QLatin1String(where))) << where;

    const auto done = TDBClientGDPRExport().AnonymizeMemberData(qint32(member), QStringLiteral("Pedido da titular, %1").arg(name));
    ASSERT_TRUE(done);
    ASSERT_TRUE(done->Success()) << done->MessageX().toStdString();

    const QStringList after = FoundIn(hers, fiscal);
    // The brother's own phone is his.
    QStringList unexpected;
    for (const QString& f : after)
        if (!f.startsWith(QStringLiteral("Entity.CellPhone #%1 ").arg(brother))) unexpected << f;
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(u'\n').toStdString();
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"CellPhone\" FROM \"Entity\" WHERE \"Id\" = ?"), {brother}).toString(), phone);
    // The passages keep the number her card was given; the document keeps its copy.
    const QString renamed = ScalarOnServer(QStringLiteral("SELECT \"CardNumber\" FROM \"Ident\" WHERE \"EntityId\" = ?"), {member}).toString();
    EXPECT_TRUE(renamed.startsWith(QLatin1String("ANON")));
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"AccReq\" WHERE \"CardNumber\" = ?"), {renamed}), 2);
    EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Documen\" WHERE \"EntityId\" = ? AND \"EntityName\" = ?"), {member, name}), 1);
    // The names a merged message gave her go with the rest.
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"Description\" FROM \"Notify\" WHERE \"EntityId\" = ? AND \"NotifTpId\" = 0"), {member}).toString(),
              QStringLiteral("Bem-vinda ao clube, Anónimo %1! Anónimo %1, marque a primeira aula.").arg(member));
    // The texts around her data stay.
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"Description\" FROM \"Notify\" WHERE \"EntityId\" = ? AND \"NotifTpId\" = 6"), {member}).toString(),
              QStringLiteral("Ligar à Anónimo %1 (anonimizado) sobre o plano").arg(member));
}

// Anonymising changes each record of the person for good, the prospect she
// was among them: refused whole (403, nothing written) to a login kept from
// the club that prospect was moved to; done once it is back in hers.
TEST_F(ServerAnonymise, AnonymisingIsRefusedWholeWhenAnyOfThePersonsRecordsIsOutOfReach) {
    const qint64 first = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\""));
    const qint64 second = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\" WHERE \"Id\" > ?"), {first});
    ASSERT_GT(second, 0);
    const QString name = QStringLiteral("Leopoldina Fora De Alcance");
    qint64 prospect = 0;
    Server().RunOnServer([&](TVantorService& s) {
        TObjectArena arena;
        auto* p = arena.Make<TProspec>();
        p->SetName(name);
        p->SetEmail(QStringLiteral("leopoldina.alcance@exemplo.pt"));
        p->SetEntityCreatedDate(TDateTime::Now());
        p->SetProspectStatusId(int(TProspectStatus::psOpen));
        p->SetClubId(Ref<TClub>(arena, first));
        prospect = s.Store().Save(p);
    });
    const qint64 member = NewMember(name, QStringLiteral("leopoldina.alcance@exemplo.pt"), QString(), QString(), prospect);
    ASSERT_GT(member, 0);
    ASSERT_EQ(Key(QStringLiteral("SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = ?"), {member}), first);
    ASSERT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Member\" m, \"Prospec\" p WHERE m.\"Id\" = ? AND p.\"Id\" = ? "
                                 "AND (m.\"ProspecId\" = p.\"Id\" OR p.\"CustomId\" = m.\"Id\")"),
                  {member, prospect}),
              1)
        << "she came from the prospect";
    // The prospect moved to the second club, where the receptionist does not work.
    ScalarOnServer(QStringLiteral("UPDATE main.\"Entity\" SET \"ClubId\" = ? WHERE \"Id\" = ?"), {second, prospect});
    TRawHttp reception(Server().Port());
    ASSERT_TRUE(reception.SignIn(QStringLiteral("rececao@demo.vantor"), TModuleId::R7XVantor));
    const QByteArray path = "TSMGDPRExport/AnonymizeMemberData/" + PathKey(member) + "/Pedido%20da%20titular/";
    const auto anonymised = [](qint64 aId) { return Key(QStringLiteral("SELECT COALESCE(\"Anonymized\", 0) FROM \"Entity\" WHERE \"Id\" = ?"), {aId}); };

    const QByteArray before = ServerDigest();
    const THttpAnswer refused = reception.Call("GET", path);
    EXPECT_EQ(refused.Status, 403) << refused.Body.constData();
    EXPECT_TRUE(refused.Body.contains("Acesso negado: ")) << refused.Body.constData();
    EXPECT_EQ(ServerDigest(), before) << "a refusal writes nothing";
    EXPECT_EQ(anonymised(member), 0);
    EXPECT_EQ(anonymised(prospect), 0);

    ScalarOnServer(QStringLiteral("UPDATE main.\"Entity\" SET \"ClubId\" = ? WHERE \"Id\" = ?"), {first, prospect});
    const THttpAnswer done = reception.Call("GET", path);
    EXPECT_EQ(done.Status, 200) << done.Body.constData();
    EXPECT_TRUE(done.Body.contains("\"FSuccess\":true")) << done.Body.constData();
    EXPECT_EQ(anonymised(member), 1);
    EXPECT_EQ(anonymised(prospect), 1);
}

}  // namespace
