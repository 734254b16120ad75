#include "Server.Rules.h"

#include "Server.Mail.h"

#include "Server.AreaKit.h"
#include "Server.Logins.h"
#include "Server.Permissions.h"
#include "DB.Schema.h"
#include "SysMisc.h"
#include "Sys.VarPermissions.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>

const QList<TPartyKind>& PartyKinds() {
    static const QList<TPartyKind> kinds{
        {"TMember", "TSMMember", 51},    {"TEnterpr", "TSMEnterpr", 101}, {"TProspec", "TSMProspec", 151},
        {"TTrainer", "TSMTrainer", 201}, {"TStaff", "TSMStaff", 251},     {"TNutrio", "TSMNutrio", 301},
        {"TSaleMan", "TSMSaleMan", 351}, {"TManager", "TSMManager", 401}, {"TSupplie", "TSMSupplie", 861},
    };
    return kinds;
}

quint16 EditScreenOf(const TClassMeta& aPartyClass) {
    for (const TPartyKind& k : PartyKinds())
        if (aPartyClass.InheritsFrom(QLatin1String(k.Class))) return k.EditScreen;
    return 0;
}

bool EmailFieldFits(const QString& aValue) {
    return aValue.isEmpty() || aValue == QStringLiteral("Não tem") || TSysMisc::IsSingleEmailAddress(aValue);
}

QString AnonymisedRefusal() { return QStringLiteral("O cliente foi anonimizado; os dados pessoais não podem ser repostos."); }

namespace {

using ServerKit::FirstKey;

bool IsA(const TClassMeta& aClass, const char* aName) { return aClass.InheritsFrom(QLatin1String(aName)); }

QList<qint64> AllOf(TServerStore& aStore, const QString& aSql, const QVariantList& aValues) {
    QList<qint64> out;
    QSqlQuery& q = aStore.Run(aSql, aValues);
    while (q.next())
        if (const qint64 v = q.value(0).toLongLong(); v > 0 && !out.contains(v)) out << v;
    q.finish();
    return out;
}

// The key a link of the object points at (0: none, or no such link).
qint64 LinkOf(const TDBObject* aObject, const char* aField) {
    if (!aObject) return 0;
    const TFieldMeta* f = aObject->ClassMeta().FindField(QLatin1String(aField));
    if (!f || f->Kind != TFieldKind::Link) return 0;
    return TServerStore::LinkKey(f->Link(const_cast<TDBObject*>(aObject)));
}

// ---------------------------------------------------------------- personal data

// The columns that hold a person's data, by table. A person's photos are
// theirs on every table of the kinds.
const QHash<QString, QSet<QString>>& PersonalColumns() {
    static const QHash<QString, QSet<QString>> columns{
        {QStringLiteral("Entity"),
         {QStringLiteral("Name"), QStringLiteral("Name2"), QStringLiteral("Phone"), QStringLiteral("Phone2"),
          QStringLiteral("CellPhone"), QStringLiteral("Email"), QStringLiteral("Note"), QStringLiteral("FileLink"),
          QStringLiteral("TagNames"), QStringLiteral("EntityPhotoId"), QStringLiteral("EntityPhotoIdTN")}},
        {QStringLiteral("EntDoc"),
         {QStringLiteral("Fax"), QStringLiteral("TaxPayerNumber"), QStringLiteral("IBAN"), QStringLiteral("MandateIdentification"),
          QStringLiteral("BICSWIFT"), QStringLiteral("HealthSystem")}},
        {QStringLiteral("Member"),
         {QStringLiteral("Birthday"), QStringLiteral("IdentityCard"), QStringLiteral("IdentityCardExpires"),
          QStringLiteral("PhotoId"), QStringLiteral("PhotoIdTN")}},
        {QStringLiteral("Prospec"),
         {QStringLiteral("TaxPayerNumber"), QStringLiteral("Birthday"), QStringLiteral("IBAN"), QStringLiteral("BICSWIFT")}},
        {QStringLiteral("Address"), {QStringLiteral("AddressDetail"), QStringLiteral("PostalCode"), QStringLiteral("City")}},
        {QStringLiteral("Ident"), {QStringLiteral("CardNumber")}},
        {QStringLiteral("UserX"), {QStringLiteral("UserEmail"), QStringLiteral("UserName")}},
        {QStringLiteral("Contrac"),
         {QStringLiteral("Name"), QStringLiteral("AddressDetail"), QStringLiteral("PostalCode"), QStringLiteral("City"),
          QStringLiteral("CellPhone"), QStringLiteral("Email"), QStringLiteral("TaxPayerNumber"), QStringLiteral("Birthday"),
          QStringLiteral("IdentityCard"), QStringLiteral("IdentityCardExpires"), QStringLiteral("IBAN"),
          QStringLiteral("BICSWIFT"), QStringLiteral("MandateIdentification")}},
    };
    return columns;
}

bool IsPersonal(const TClassMeta& aLevel, const TFieldMeta& aField, bool aParty) {
    const QString column = aField.ColumnName();
    if (aParty && (column == QLatin1String("PhotoId") || column == QLatin1String("PhotoIdTN"))) return true;
    return PersonalColumns().value(QString::fromLatin1(aLevel.Table)).contains(column);
}

bool IsEmptyValue(const QVariant& aValue) {
    if (aValue.isNull()) return true;
    if (aValue.typeId() == QMetaType::QString) return aValue.toString().trimmed().isEmpty();
    if (aValue.typeId() == QMetaType::QByteArray) return aValue.toByteArray().isEmpty();
    return false;
}

// What an anonymisation writes in place of a person's data ("Anónimo 12",
// "anonimo7@anonimizado.invalid", "ANON3"): copying it names nobody.
bool IsPlaceholder(const QVariant& aValue) {
    if (aValue.typeId() != QMetaType::QString) return false;
    static const QRegularExpression placeholder(
        QStringLiteral("^(Anónimo \\d+|anonimo\\d+(@anonimizado\\.invalid)?|ANON\\d+)$"));
    return placeholder.match(aValue.toString()).hasMatch();
}

bool SameValue(const QVariant& aSent, const QVariant& aStored) {
    if (aStored.isNull()) return false;
    if (aSent.typeId() == QMetaType::QByteArray) return aSent.toByteArray() == aStored.toByteArray();
    return aSent.toString() == aStored.toString();
}

// Whether a save of the object would write a person's data that the stored
// row (aStoredId, 0: none to compare with) does not hold: a personal column
// sent with a value other than the stored one or nothing.
bool BringsPersonalData(TServerStore& aStore, const TDBObject& aObject, qint64 aStoredId, bool aParty) {
    for (const TClassMeta* level : TServerStore::Chain(aObject.ClassMeta())) {
        QList<const TFieldMeta*> fields;
        for (int i = 0; i < level->FieldCount; ++i)
            if (IsPersonal(*level, level->Fields[i], aParty)) fields << &level->Fields[i];
        if (fields.isEmpty()) continue;
        QVariantList stored;
        if (aStoredId > 0) {
            QStringList names;
            for (const TFieldMeta* f : fields) names << QStringLiteral("\"%1\"").arg(f->ColumnName());
            QSqlQuery& q = aStore.Run(
                QStringLiteral("SELECT %1 FROM %2 WHERE \"Id\" = ?").arg(names.join(u','), TServerStore::Table(*level)), {aStoredId});
            if (q.next())
                for (int i = 0; i < fields.size(); ++i) stored << q.value(i);
            q.finish();
        }
        for (int i = 0; i < fields.size(); ++i) {
            const TFieldMeta& f = *fields[i];
            const QVariant before = i < stored.size() ? stored.at(i) : QVariant();
            if (f.Kind == TFieldKind::Link) {
                const qint64 key = TServerStore::LinkKey(f.Link(const_cast<TDBObject*>(&aObject)));
                if (key != 0 && (before.isNull() || before.toLongLong() != key)) return true;
                continue;
            }
            if (f.Kind == TFieldKind::List) continue;
            const QVariant sent = TServerStore::ColumnValue(f, &aObject);
            if (!IsEmptyValue(sent) && !SameValue(sent, before) && !IsPlaceholder(sent)) return true;
        }
    }
    return false;
}

bool IsAnonymised(TServerStore& aStore, qint64 aEntityId) {
    return aEntityId > 0 &&
           FirstKey(aStore, QStringLiteral("SELECT \"Anonymized\" FROM \"Entity\" WHERE \"Id\" = ?"), {aEntityId}) != 0;
}

[[noreturn]] void RefuseAnonymised() { throw EServerReply(409, AnonymisedRefusal()); }

// A save of an anonymised person, or of a record of theirs (an address, a
// card, a login, a contract), may change what is not personal only.
void CheckAnonymised(TServerStore& aStore, const TClassMeta& aClass, qint64 aStoredId, const TDBObject* aObject) {
    if (!aObject) return;  // removing data is always allowed
    if (IsA(aClass, "TEntity")) {
        if (!IsAnonymised(aStore, aStoredId)) return;
        if (const TFieldMeta* flag = aClass.FindField(QLatin1String("FAnonymized")))
            if (TServerStore::ColumnValue(*flag, aObject).toInt() == 0) RefuseAnonymised();
        if (BringsPersonalData(aStore, *aObject, aStoredId, true)) RefuseAnonymised();
        // Its addresses, sent with it.
        for (const char* link : {"FAddressIdBi", "FAddressIdST"}) {
            const TFieldMeta* f = aClass.FindField(QLatin1String(link));
            const TDBObject* address = f && f->Kind == TFieldKind::Link ? f->Link(const_cast<TDBObject*>(aObject)).Peek() : nullptr;
            if (!address) continue;
            const qint64 storedAddress = FirstKey(
                aStore, QStringLiteral("SELECT \"%1\" FROM \"Entity\" WHERE \"Id\" = ?").arg(f->ColumnName()), {aStoredId});
            const qint64 key = TServerStore::KeyOf(address);
            if (BringsPersonalData(aStore, *address, key != 0 && key == storedAddress ? key : 0, false)) RefuseAnonymised();
        }
        return;
    }
    if (IsA(aClass, "TAddress")) {
        if (aStoredId <= 0) return;  // a new address belongs to nobody yet (its owner's save checks it)
        const bool anonymised =
            FirstKey(aStore, QStringLiteral("SELECT 1 FROM \"Entity\" WHERE (\"AddressIdBi\" = ? OR \"AddressIdST\" = ?) AND \"Anonymized\" <> 0"),
                    {aStoredId, aStoredId}) != 0;
        if (anonymised && BringsPersonalData(aStore, *aObject, aStoredId, false)) RefuseAnonymised();
        return;
    }
    for (const char* cls : {"TIdent", "TUserX", "TContrac"}) {
        if (!IsA(aClass, cls)) continue;
        const qint64 sentOwner = LinkOf(aObject, "FEntityId");
        const qint64 storedOwner =
            aStoredId > 0 ? FirstKey(aStore, QStringLiteral("SELECT \"EntityId\" FROM %1 WHERE \"Id\" = ?").arg(TServerStore::Table(aClass.RootMeta())),
                                    {aStoredId})
                          : 0;
        for (const qint64 owner : {sentOwner, storedOwner}) {
            if (!IsAnonymised(aStore, owner)) continue;
            // A record moved onto the person is compared with nothing.
            if (BringsPersonalData(aStore, *aObject, storedOwner == owner ? aStoredId : 0, false)) RefuseAnonymised();
        }
        return;
    }
}

// ---------------------------------------------------------------- issued documents

// The documents a record hangs off (the stored row's and the one it is sent with).
QList<qint64> DocumentsOf(TServerStore& aStore, const TClassMeta& aClass, qint64 aStoredId, const TDBObject* aObject) {
    QList<qint64> docs;
    auto add = [&](qint64 aId) {
        if (aId > 0 && !docs.contains(aId)) docs << aId;
    };
    auto addAll = [&](const QString& aSql, const QVariantList& aValues) {
        for (qint64 id : AllOf(aStore, aSql, aValues)) add(id);
    };
    auto lineDocument = [&](qint64 aLine) {
        return aLine > 0 ? FirstKey(aStore, QStringLiteral("SELECT \"InvoiceId\" FROM \"InvItem\" WHERE \"Id\" = ?"), {aLine}) : 0;
    };
    const bool stored = aStoredId > 0;
    if (IsA(aClass, "TDocumen")) {
        if (stored) add(aStoredId);
    } else if (IsA(aClass, "TInvItem")) {
        add(LinkOf(aObject, "FInvoiceId"));
        if (stored) add(lineDocument(aStoredId));
    } else if (IsA(aClass, "TDocTax") || IsA(aClass, "TDocHold")) {
        add(LinkOf(aObject, "FDocumenId"));
        if (stored) add(FirstKey(aStore, QStringLiteral("SELECT \"DocumenId\" FROM %1 WHERE \"Id\" = ?").arg(TServerStore::Table(aClass.RootMeta())), {aStoredId}));
    } else if (IsA(aClass, "TItemPP") || IsA(aClass, "TInvOrig") || IsA(aClass, "TInvRef")) {
        add(lineDocument(LinkOf(aObject, "FInvItemId")));
        if (stored)
            add(lineDocument(FirstKey(aStore, QStringLiteral("SELECT \"InvItemId\" FROM %1 WHERE \"Id\" = ?").arg(TServerStore::Table(aClass.RootMeta())),
                                     {aStoredId})));
    } else if (stored && IsA(aClass, "TInvMove")) {
        addAll(QStringLiteral("SELECT \"Id\" FROM \"Invoice\" WHERE \"InvMoveId\" = ?"), {aStoredId});
    } else if (stored && IsA(aClass, "TInvHash")) {
        addAll(QStringLiteral("SELECT \"Id\" FROM \"Invoice\" WHERE \"InvHashId\" = ?"), {aStoredId});
    } else if (stored && IsA(aClass, "TDocAdds")) {
        addAll(QStringLiteral("SELECT \"Id\" FROM \"Documen\" WHERE \"DocAddsId\" = ?"), {aStoredId});
    } else if (stored && IsA(aClass, "TAddress")) {
        addAll(QStringLiteral("SELECT d.\"Id\" FROM \"Documen\" d JOIN \"DocAdds\" a ON a.\"Id\" = d.\"DocAddsId\" "
                              "WHERE a.\"AddressIdC\" = ? OR a.\"AddressIdCp\" = ? OR a.\"AddressIdBi\" = ?"),
               {aStoredId, aStoredId, aStoredId});
        addAll(QStringLiteral("SELECT i.\"Id\" FROM \"Invoice\" i JOIN \"InvMove\" m ON m.\"Id\" = i.\"InvMoveId\" "
                              "WHERE m.\"AddressIdSF\" = ? OR m.\"AddressIdST\" = ?"),
               {aStoredId, aStoredId});
    } else if (stored && IsA(aClass, "TAccMov")) {
        // A document's payment is written with its number as the description.
        addAll(QStringLiteral("SELECT d.\"Id\" FROM \"AccMov\" m JOIN \"Documen\" d ON d.\"DocumentNo\" = m.\"Description\" "
                              "WHERE m.\"Id\" = ?"),
               {aStoredId});
    }
    return docs;
}

void CheckIssuedDocument(TServerStore& aStore, const TClassMeta& aClass, qint64 aStoredId, const TDBObject* aObject) {
    for (qint64 doc : DocumentsOf(aStore, aClass, aStoredId, aObject)) {
        // A document saved in this call gains its lines, rows and payments.
        if (aStore.InsertedByThisCall(Meta("TDocumen"), doc)) continue;
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"DocumentNr\", \"DocumentNo\" FROM \"Documen\" WHERE \"Id\" = ?"), {doc});
        const bool issued = q.next() && q.value(0).toLongLong() > 0;
        const QString number = issued ? q.value(1).toString() : QString();
        q.finish();
        if (issued)
            throw EServerReply(409, QStringLiteral("O documento %1 já foi emitido: nada do que lhe pertence pode ser alterado ou "
                                                   "apagado. Corrija-o anulando-o ou com uma nota de crédito.")
                                        .arg(number));
    }
}

// ---------------------------------------------------------------- system agenda categories

constexpr int kAvailableCategory = 16;

// A system category (negative id) keeps its title and colour; one of the
// available kind (16) stays as enabled as it is stored. The editor locks
// both; a write through any class is held to the same. Neither is removed,
// neither changes kind, and no other category becomes one of the available
// kind (the agenda makes those).
void CheckSystemCategory(TServerStore& aStore, const TClassMeta& aClass, qint64 aStoredId, const TDBObject* aObject) {
    if (!IsA(aClass, "TEventTp")) return;
    const auto* sent = dynamic_cast<const TEventTp*>(aObject);
    const QString changed = QStringLiteral("Esta categoria do sistema não pode ser alterada.");
    const int sentCategory = sent ? sent->EventCategoryId().ValueOr(0) : 0;
    if (aStoredId == 0) {
        if (sent && sentCategory == kAvailableCategory) throw EServerReply(409, changed);
        return;
    }
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Title\", \"EventColor\", \"EventCategoryId\", \"Enabled\" FROM \"EventTp\" "
                                             "WHERE \"Id\" = ?"),
                              {aStoredId});
    if (!q.next()) {
        q.finish();
        return;
    }
    const QString title = q.value(0).toString();
    const QString color = q.value(1).toString().trimmed();
    const int category = q.value(2).toInt();
    const int enabled = q.value(3).toInt();
    q.finish();
    const bool system = aStoredId < 0 || category == kAvailableCategory;
    if (!sent) {
        if (system) throw EServerReply(409, QStringLiteral("Esta categoria do sistema não pode ser eliminada."));
        return;
    }
    const bool keepsLook = aStoredId > 0 || (sent->Title() == title && sent->EventColor().trimmed().compare(color, Qt::CaseInsensitive) == 0);
    const bool keepsEnabled = category != kAvailableCategory || sent->Enabled() == enabled;
    const bool keepsKind = sentCategory == category || (!system && sentCategory != kAvailableCategory);
    if (!keepsLook || !keepsEnabled || !keepsKind) throw EServerReply(409, changed);
}

// ---------------------------------------------------------------- logins

// A login's role, person (its kind) and lists of denied screens and clubs
// are changed by a manager only, through any class: no one else raises a
// login, their own included. A new login made by anyone else is a member's,
// with the member's role and nothing of its own denied; a login removed by
// anyone else is a member's. Lists are kept in one form (a text read
// otherwise is refused), and whoever saves or removes another login holds
// everything it holds and is to hold (LoginRightsRefusal).
void CheckLoginRights(TCallContext& aCall, TServerStore& aStore, const TClassMeta& aClass, qint64 aStoredId, const TDBObject* aObject) {
    if (!IsA(aClass, "TUserX") || !aCall.Session) return;
    const auto refuse = [] {
        throw EServerReply(403, QStringLiteral("Acesso negado: só um gerente pode alterar o perfil, a pessoa ou as permissões de um "
                                               "utilizador."));
    };
    const auto isMember = [&](qint64 aEntity) {
        const TClassMeta* party = aEntity > 0 ? aStore.ClassOf(Meta("TEntity"), aEntity) : nullptr;
        return party && party->InheritsFrom(QLatin1String("TMember"));
    };
    const auto* sent = dynamic_cast<const TUserX*>(aObject);
    bool stored = false;
    QString role, roles, clubs, storedEmail;
    qint64 entity = 0;
    if (aStoredId != 0) {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"UserRole\", \"EntityId\", \"DeniedRolesUI\", \"DeniedClubsUI\", \"UserEmail\" "
                                                 "FROM \"UserX\" WHERE \"Id\" = ?"),
                                  {aStoredId});
        if (q.next()) {
            stored = true;
            role = q.value(0).toString();
            entity = q.value(1).toLongLong();
            roles = q.value(2).toString();
            clubs = q.value(3).toString();
            storedEmail = q.value(4).toString();
        }
        q.finish();
    }
    // A field the caller may not read came empty and keeps what is stored.
    const auto readable = [&](const char* aField) {
        const TFieldMeta* f = Meta("TUserX").FindField(QLatin1String(aField));
        return !f || ServerPermissions::FieldReadable(aCall, Meta("TUserX"), *f, aObject);
    };
    std::optional<TLoginRights> next;
    if (sent) {
        next = TLoginRights{sent->UserRole(), LinkOf(sent, "FEntityId"), sent->DeniedRolesUI().ValueOr(QString()),
                            sent->DeniedClubsUI().ValueOr(QString())};
        if (stored && !readable("FUserRole")) next->Role = role;
        if (stored && !readable("FDeniedRolesUI")) next->DeniedRoles = roles;
        if (stored && !readable("FDeniedClubsUI")) next->DeniedClubs = clubs;
        next->DeniedRoles = CanonicalLoginList(next->DeniedRoles, QStringLiteral("ecrãs"));
        next->DeniedClubs = CanonicalLoginList(next->DeniedClubs, QStringLiteral("clubes"));
        // The door's gateway is the login of no person with an address the
        // deployment names (it answers the door and reads whoever comes to
        // it): someone's login never takes one, and one of no person is the
        // company's, made only by who holds everything (LoginRightsRefusal).
        const QString email = stored && !readable("FUserEmail") ? storedEmail : sent->UserEmail();
        if (next->EntityId > 0 && IsAccessGatewayAddress(email))
            throw EServerReply(403, QStringLiteral("Acesso negado: o email \"%1\" é o da porta de acesso; o utilizador de uma pessoa não o "
                                                   "pode ter.")
                                        .arg(email.trimmed()));
    }
    if (!aCall.IsManager()) {
        if (!stored && (aStoredId != 0 || !sent)) return;
        if (!sent) {
            if (!isMember(entity)) refuse();
        } else if (!stored) {
            if (!isMember(next->EntityId) || next->Role != QLatin1String("member") || !next->DeniedRoles.isEmpty()) refuse();
        } else if (next->Role != role || next->EntityId != entity ||
                   TSysVarPermissions::DeniedIds(next->DeniedRoles) != TSysVarPermissions::DeniedIds(roles) ||
                   TSysVarPermissions::DeniedIds(next->DeniedClubs) != TSysVarPermissions::DeniedIds(clubs)) {
            refuse();
        }
    }
    const QString refusal = LoginRightsRefusal(aCall, stored ? aStoredId : 0, next ? &*next : nullptr);
    if (!refusal.isEmpty()) throw EServerReply(403, QStringLiteral("Acesso negado: %1").arg(refusal));
    // Another login for a person is another way in as them: who makes it
    // (or moves a login to them) holds all their logins hold.
    if (next && (!stored || next->EntityId != entity)) RequireRightsOverPersonLogins(aCall, next->EntityId, aStoredId);
}

// Removing a person acts on their logins: who removes one holds everything
// each of their logins holds (the rule of the logins), asked before the
// store says whether a login is still theirs.
void CheckPersonLogins(TCallContext& aCall, const TClassMeta& aClass, qint64 aStoredId, const TDBObject* aObject) {
    if (aObject || aStoredId <= 0 || !aClass.InheritsFrom(Meta("TEntity"))) return;
    RequireRightsOverPersonLogins(aCall, aStoredId);
}

// ---------------------------------------------------------------- e-mail fields

// The fields that hold one e-mail address, from the schema: every text whose
// column names a mail ("Email", "Email2", "UserEmail", "CompanyEmail"), of
// every class but three whose texts are not a record's address: the sign-in
// log keeps the e-mail as it was typed; a document's printed data copies its
// company's and club's (held to this rule where those are saved; refusing
// the copy would stop issuing over an old record); a mail's recipients
// ("EmailTo", "EmailCC", "EmailBcc") are the history of what was sent, to
// "suporte" too.
bool IsEmailField(const TClassMeta& aLevel, const TFieldMeta& aField) {
    if (aField.Kind != TFieldKind::Text && aField.Kind != TFieldKind::NText) return false;
    if (IsA(aLevel, "TULogin") || IsA(aLevel, "TDocAdds") || IsA(aLevel, "TEmail")) return false;
    return aField.ColumnName().contains(QLatin1String("mail"), Qt::CaseInsensitive);
}

// Every e-mail field of a record holds one address or nothing: a list, or a
// line break that would add headers, reaches every mail sent to it.
void CheckEmailFields(const TDBObject* aObject) {
    if (!aObject) return;
    for (const TClassMeta* level : TServerStore::Chain(aObject->ClassMeta())) {
        for (int i = 0; i < level->FieldCount; ++i) {
            const TFieldMeta& f = level->Fields[i];
            if (!IsEmailField(*level, f)) continue;
            const QString value = TServerStore::ColumnValue(f, aObject).toString();
            if (EmailFieldFits(value)) continue;
            throw EServerReply(400, QStringLiteral("O email \"%1\" não é válido: indique um só endereço, sem espaços, mudanças de linha, "
                                                   "vírgulas ou pontos e vírgulas.")
                                        .arg(value.simplified().left(128)));
        }
    }
}

// ---------------------------------------------------------------- tax numbers

// The records that keep a tax number, with the link to the country it is of:
// a person with billing data (members, company customers, suppliers), a
// prospect, the company that issues. A contract copies its member's, and a
// document's are the issuing gate's (Server.Issuing.h).
struct TTaxNumberField {
    const char* Class;
    const char* Number;
    const char* Country;
};
constexpr TTaxNumberField kTaxNumberFields[] = {
    {"TEntDoc", "FTaxPayerNumber", "FCountryId"},
    {"TProspec", "FTaxPayerNumber", "FCountryId"},
    {"TCompany", "FTaxRegistrationNr", "FCountryId"},
};

QString CountryCodeOf(TServerStore& aStore, qint64 aCountryId) {
    if (aCountryId == 0) return QString();
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"CountryCode\" FROM \"Country\" WHERE \"Id\" = ?"), {aCountryId});
    const QString code = q.next() ? q.value(0).toString() : QString();
    q.finish();
    return code;
}

// A Portuguese tax number passes its check digit wherever it is kept
// (TSysMisc::TaxNumberRefusal, the screens' rule): one that does not would
// be printed on every document of the person and sent to the tax authority.
void CheckTaxNumbers(TServerStore& aStore, const TDBObject* aObject) {
    if (!aObject) return;
    for (const TClassMeta* level : TServerStore::Chain(aObject->ClassMeta())) {
        for (const TTaxNumberField& t : kTaxNumberFields) {
            if (qstrcmp(level->Name, t.Class) != 0) continue;
            const TFieldMeta* number = level->FindField(QLatin1String(t.Number));
            const TFieldMeta* country = level->FindField(QLatin1String(t.Country));
            if (!number || !country || country->Kind != TFieldKind::Link) continue;
            const QString value = TServerStore::ColumnValue(*number, aObject).toString();
            if (value.isEmpty()) continue;
            const qint64 countryId = TServerStore::LinkKey(country->Link(const_cast<TDBObject*>(aObject)));
            if (const QString refusal = TSysMisc::TaxNumberRefusal(value, CountryCodeOf(aStore, countryId)); !refusal.isEmpty())
                throw EServerReply(400, refusal);
        }
    }
}

// ---------------------------------------------------------------- clubs

// A record of a class the call reaches (what it was sent, what it answers),
// of a club the login may not work on, is not written, moved there or
// removed. What a call writes besides (a member's balance after a sale) is
// its operation's.
void CheckClub(TCallContext& aCall, TServerStore& aStore, const TClassMeta& aClass, qint64 aStoredId, const TDBObject* aObject) {
    if (!aCall.IsStaff() || !aCall.DeniesSomeClub()) return;
    const QList<const TClassMeta*> reached = ServerPermissions::RouteClasses(aCall.Route);
    if (std::none_of(reached.begin(), reached.end(), [&](const TClassMeta* c) { return aClass.InheritsFrom(*c); })) return;
    if (aObject) ServerPermissions::RequireClub(aCall, ServerPermissions::ClubOfRecord(aStore, aObject));
    if (aStoredId > 0) ServerPermissions::RequireClub(aCall, ServerPermissions::ClubOfStored(aStore, aClass, aStoredId));
}

}  // namespace

void TCallWriteRules::CheckKind(TServerStore& aStore, const TClassMeta& aClass, qint64 aStoredId, const TDBObject* aObject) {
    const TClassMeta& entity = Meta("TEntity");
    QList<const TClassMeta*> parties;  // the classes of the people the record belongs to
    auto addParty = [&](qint64 aId) {
        if (const TClassMeta* cls = aId > 0 ? aStore.ClassOf(entity, aId) : nullptr) parties << cls;
    };
    if (aClass.InheritsFrom(entity)) {
        parties << &aClass;
        addParty(aStoredId);
    } else if (IsA(aClass, "TAddress") && aStoredId > 0) {
        for (qint64 owner : AllOf(aStore, QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"AddressIdBi\" = ? OR \"AddressIdST\" = ?"),
                                  {aStoredId, aStoredId}))
            addParty(owner);
    } else if (IsA(aClass, "TIdent")) {
        addParty(LinkOf(aObject, "FEntityId"));
        if (aStoredId > 0) addParty(FirstKey(aStore, QStringLiteral("SELECT \"EntityId\" FROM \"Ident\" WHERE \"Id\" = ?"), {aStoredId}));
    }
    if (parties.isEmpty() || !FCall.Session) return;
    QList<quint16> screens;
    for (const TClassMeta* p : parties)
        if (const quint16 s = EditScreenOf(*p); s && !screens.contains(s)) screens << s;
    for (quint16 s : screens) RequireScreen(FCall, s);
}

bool TCallWriteRules::KeepsStored(const TClassMeta& aLevel, const TFieldMeta& aField, const TDBObject* aObject) {
    // What only the server's operations write (a member's state is its
    // history's, a product's costs its purchases', a last entry the door's):
    // a save of the record (by any class's method) keeps the stored value, or
    // an editor opened before a change made elsewhere would write the old one
    // back.
    if (TServerStore::IsServerKept(aLevel, aField)) return true;
    TServerStore::TTrusted trusted(FCall.Store);
    return FCall.Session && !ServerPermissions::FieldReadable(FCall, aLevel, aField, aObject);
}

void TCallWriteRules::Stamp(TServerStore& aStore, qint64 aStoredId, TDBObject* aObject) {
    StampKeptMessage(FCall, aStore, aStoredId, aObject);
}

void TCallWriteRules::BeforeWrite(TServerStore& aStore, const TClassMeta& aClass, qint64 aStoredId, const TDBObject* aObject) {
    // The rules read what is stored as it is (a denied club's row among it, to refuse it).
    TServerStore::TTrusted trusted(aStore);
    CheckKind(aStore, aClass, aStoredId, aObject);
    CheckAnonymised(aStore, aClass, aStoredId, aObject);
    CheckIssuedDocument(aStore, aClass, aStoredId, aObject);
    CheckSystemCategory(aStore, aClass, aStoredId, aObject);
    CheckLoginRights(FCall, aStore, aClass, aStoredId, aObject);
    CheckPersonLogins(FCall, aClass, aStoredId, aObject);
    CheckEmailFields(aObject);
    CheckTaxNumbers(aStore, aObject);
    CheckClub(FCall, aStore, aClass, aStoredId, aObject);
}
