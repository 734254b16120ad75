#include "Server.Seed.h"

#include "DB.Schema.h"
#include "Server.Store.h"
#include "SysEncryptation.h"

namespace {

const TDateTime kSeedTime = TDateTime::EncodeDateTime(2026, 1, 5, 9, 0, 0, 0);

struct TDemoLogin {
    const char* Email;
    const char* Role;
    const char* Note;
};

const TDemoLogin kLogins[] = {
    {"gestor@demo.vantor", "manager", "gestor"},
    {"treinador@demo.vantor", "trainer", "treinador"},
    {"coordenador@demo.vantor", "trainerman", "treinador coordenador"},
    {"nutricionista@demo.vantor", "nutrio", "nutricionista"},
    {"comercial@demo.vantor", "saleman", "comercial"},
    {"inativo@demo.vantor", "manager", "recusado: utilizador desativado"},
    {"socio@demo.vantor", "member", "sócio; recusado no back office"},
    {"socio.devedor@demo.vantor", "member", "sócio com quotas em atraso"},
    {"socio.termos@demo.vantor", "member", "sócio sem aceitação dos termos"},
};

const char* const kFirst[] = {"Ana", "João", "Maria", "Pedro", "Sofia", "Rui", "Inês", "Tiago", "Carla", "Miguel",
                              "Beatriz", "Nuno", "Marta", "Hugo", "Rita", "Luís", "Joana", "André", "Catarina", "Paulo"};
const char* const kLast[] = {"Silva", "Santos", "Ferreira", "Pereira", "Oliveira", "Costa", "Rodrigues", "Martins",
                             "Sousa", "Fernandes", "Gonçalves", "Gomes", "Lopes", "Marques", "Almeida", "Ribeiro"};
const char* const kStreets[] = {"Rua Augusta", "Avenida da Liberdade", "Rua de Santa Catarina", "Rua do Carmo",
                                "Avenida dos Aliados", "Rua Direita", "Largo do Rato", "Rua das Flores"};
const char* const kCities[] = {"Lisboa", "Porto", "Braga", "Coimbra", "Setúbal", "Aveiro"};

QString S(const char* a) { return QString::fromUtf8(a); }

template <typename T>
T* Saved(TServerStore& aStore, TObjectArena& aArena, T* aObject) {
    aStore.Save(aObject);
    return aObject;
}

TAddress* NewAddress(TObjectArena& arena, int aIndex, TCountry* aCountry) {
    auto* a = arena.Make<TAddress>();
    a->SetAddressDetail(QStringLiteral("%1, %2").arg(S(kStreets[aIndex % 8])).arg(1 + aIndex % 180));
    a->SetCity(S(kCities[aIndex % 6]));
    a->SetPostalCode(QStringLiteral("%1-%2").arg(1000 + (aIndex * 37) % 8000).arg(100 + aIndex % 900));
    a->SetCountryId(aCountry);
    return a;
}

void FillEntity(TEntity* e, const QString& aName, int aType, TClub* aClub) {
    e->SetName(aName);
    e->SetEntityTypeId(aType);
    e->SetEntityCreatedDate(kSeedTime);
    e->SetMailMechanism(0);
    e->SetClubId(aClub);
}

}  // namespace

QStringList DemoCompanyLogins() {
    QStringList out;
    for (const TDemoLogin& l : kLogins) out << QStringLiteral("%1 (%2)").arg(S(l.Email), S(l.Note));
    return out;
}

QString DemoCompanyPassword() { return QStringLiteral("demo"); }

void SeedDemoCompany(TServerStore& aStore, int aMembers) {
    aStore.SetClock([] { return kSeedTime; });
    aStore.Begin();
    try {
        TObjectArena arena;
        auto* eur = arena.Make<TCurrenc>();
        eur->SetCurrencyCode(QStringLiteral("EUR"));
        eur->SetName(QStringLiteral("Euro"));
        eur->SetExchange(1.0);
        Saved(aStore, arena, eur);
        auto* pt = arena.Make<TCountry>();
        pt->SetCountryCode(QStringLiteral("PT"));
        pt->SetName(QStringLiteral("Portugal"));
        pt->SetPhoneCode(QStringLiteral("+351"));
        pt->SetCurrencId(eur);
        Saved(aStore, arena, pt);
        auto* es = arena.Make<TCountry>();
        es->SetCountryCode(QStringLiteral("ES"));
        es->SetName(QStringLiteral("Espanha"));
        es->SetPhoneCode(QStringLiteral("+34"));
        es->SetCurrencId(eur);
        Saved(aStore, arena, es);
        auto* prompt = arena.Make<TPayTerm>();
        prompt->SetDescription(QStringLiteral("Pronto pagamento"));
        prompt->SetDays(0);
        Saved(aStore, arena, prompt);
        auto* thirty = arena.Make<TPayTerm>();
        thirty->SetDescription(QStringLiteral("30 dias"));
        thirty->SetDays(30);
        Saved(aStore, arena, thirty);
        QList<TPayMech*> mechs;
        for (const char* d : {"Numerário", "Multibanco", "Débito direto", "MB Way"}) {
            auto* m = arena.Make<TPayMech>();
            m->SetDescription(S(d));
            m->SetEnabled(1);
            mechs << Saved(aStore, arena, m);
        }

        auto* company = arena.Make<TCompany>();
        company->SetName(QStringLiteral("Vantor Demo, Lda"));
        company->SetBusinessName(QStringLiteral("Clubes Vantor Demo"));
        company->SetTaxEntity(QStringLiteral("Lisboa"));
        company->SetTaxRegistrationNr(QStringLiteral("509999990"));
        company->SetRegistration(QStringLiteral("Conservatória Reg. Comercial Lisboa"));
        company->SetRegistrationNumber(QStringLiteral("509999990"));
        company->SetCapital(5000.0);
        company->SetEmail(QStringLiteral("geral@demo.vantor"));
        company->SetDemoMode(1);
        company->SetEnabled(1);
        company->SetAddressIdCp(NewAddress(arena, 0, pt));
        company->SetCountryId(pt);
        company->SetCurrencId(eur);
        Saved(aStore, arena, company);

        QList<TClub*> clubs;
        int n = 0;
        for (const char* name : {"Clube Centro", "Clube Norte"}) {
            auto* set = arena.Make<TClubSet>();
            set->SetMaxClubCapacity(n == 0 ? 250 : 120);
            set->SetAccessTolerance(15);
            set->SetDisplayColor(n == 0 ? QStringLiteral("#1E88E5") : QStringLiteral("#43A047"));
            auto* club = arena.Make<TClub>();
            club->SetName(S(name));
            club->SetEmail(QStringLiteral("clube%1@demo.vantor").arg(n + 1));
            club->SetPhone(QStringLiteral("21000000%1").arg(n + 1));
            club->SetEnabled(1);
            club->SetAddressId(NewAddress(arena, n + 1, pt));
            club->SetCompanyId(company);
            club->SetClubSetId(set);
            clubs << Saved(aStore, arena, club);
            ++n;
        }

        struct TSettingRow {
            const char* Section;
            const char* Field;
            const char* Value;
            int Type;
            int Editable;
        };
        const TSettingRow settings[] = {
            {"Company", "DefaultCompanyId", "1", 0, 0},     {"Company", "DefaultClubId", "1", 0, 1},
            {"Sys", "Currency", "EUR", 1, 0},               {"Sys", "Country", "PT", 1, 0},
            {"Member", "CustomCodPrefix", "S", 1, 1},       {"Member", "DaysBeforeExpireWarning", "15", 0, 1},
            {"Document", "DefaultPayTermId", "1", 0, 1},    {"Access", "ToleranceMinutes", "15", 0, 1},
        };
        for (const TSettingRow& r : settings) {
            auto* s = arena.Make<TSetting>();
            s->SetKeySection(S(r.Section));
            s->SetKeyField(S(r.Field));
            s->SetKeyValue(S(r.Value));
            s->SetKeyValueType(r.Type);
            s->SetEditableByUser(r.Editable);
            Saved(aStore, arena, s);
        }

        const QString digest = TSysEncryptation::MD5(DemoCompanyPassword());
        auto user = [&](const TDemoLogin& l, TEntity* aEntity, int aDisabled) {
            auto* u = arena.Make<TUserX>();
            u->SetUserName(QString::fromUtf8(l.Email).section(QLatin1Char('@'), 0, 0).left(20));
            u->SetUserEmail(S(l.Email));
            u->SetUserPassword(digest);
            u->SetUserRole(S(l.Role));
            u->SetChangePasswordNextLogin(0);
            u->SetDisabled(aDisabled);
            u->SetEntityId(aEntity);
            Saved(aStore, arena, u);
        };
        auto* manager = arena.Make<TManager>();
        FillEntity(manager, QStringLiteral("Helena Gestora"), int(TEntityType::etManager), clubs[0]);
        user(kLogins[0], Saved(aStore, arena, manager), 0);
        auto* trainer = arena.Make<TTrainer>();
        FillEntity(trainer, QStringLiteral("Bruno Treinador"), int(TEntityType::etTrainer), clubs[0]);
        user(kLogins[1], Saved(aStore, arena, trainer), 0);
        auto* head = arena.Make<TTrainer>();
        FillEntity(head, QStringLiteral("Carlos Coordenador"), int(TEntityType::etTrainer), clubs[1]);
        head->SetManager(1);
        user(kLogins[2], Saved(aStore, arena, head), 0);
        auto* nutrio = arena.Make<TNutrio>();
        FillEntity(nutrio, QStringLiteral("Diana Nutricionista"), int(TEntityType::etNutrio), clubs[0]);
        user(kLogins[3], Saved(aStore, arena, nutrio), 0);
        auto* sale = arena.Make<TSaleMan>();
        FillEntity(sale, QStringLiteral("Eduardo Comercial"), int(TEntityType::etSaleman), clubs[1]);
        user(kLogins[4], Saved(aStore, arena, sale), 0);
        auto* former = arena.Make<TStaff>();
        FillEntity(former, QStringLiteral("Fernando Inativo"), int(TEntityType::etStaff), clubs[1]);
        user(kLogins[5], Saved(aStore, arena, former), 1);

        auto member = [&](TObjectArena& a, int i) {
            auto* m = a.Make<TMember>();
            const QString name = QStringLiteral("%1 %2 %3")
                                     .arg(S(kFirst[i % 20]), S(kLast[(i / 20) % 16]), S(kLast[(i * 7 + 3) % 16]));
            FillEntity(m, name, int(TEntityType::etMember), clubs[i % 2]);
            m->SetEmail(QStringLiteral("socio%1@exemplo.pt").arg(i + 1));
            m->SetCellPhone(QStringLiteral("91%1").arg(1000000 + i * 7919 % 9000000));
            m->SetAddressIdBi(NewAddress(a, i + 3, pt));
            m->SetPayTermId(prompt);
            m->SetPayMechId(mechs[i % mechs.size()]);
            m->SetCountryId(pt);
            m->SetCustomCod(QStringLiteral("S%1").arg(i + 1, 5, 10, QLatin1Char('0')));
            m->SetBirthday(TDateTime::FromDate(1960 + i % 45, 1 + i % 12, 1 + i % 28));
            m->SetMemberStatusId(0);
            return m;
        };
        // The members with a login come first.
        for (int i = 0; i < 3; ++i) {
            TMember* m = member(arena, i);
            if (i == 1) m->SetBalance(-45.0);
            if (i == 2) m->SetDataProcessingAuth(0);
            user(kLogins[6 + i], Saved(aStore, arena, m), 0);
        }
        for (int i = 3; i < aMembers; ++i) {
            TObjectArena memberArena;
            aStore.Save(member(memberArena, i));
            if (i % 500 == 0) {
                aStore.Commit();
                aStore.Begin();
            }
        }
        aStore.Commit();
    } catch (...) {
        aStore.Rollback();
        aStore.SetClock(nullptr);
        throw;
    }
    aStore.SetClock(nullptr);
}
