// Data protection: what the system keeps about a member, trainer,
// nutritionist or manager, read out with the purpose the user stated; the
// anonymisation that replaces every personal field for good (the documents
// the law makes us keep stay, with their totals); and the log of both.

#include "Server.Logins.h"
#include "Server.Mail.h"
#include "Server.Messaging.h"
#include "Server.Methods.h"
#include "Server.Options.h"
#include "Server.Service.h"
#include "Server.Store.h"

#include "DB.Schema.Classes.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Sys.DateTime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QStringDecoder>

#include <algorithm>

namespace {

enum TLogType { kLogConsult = 1, kLogAnonymize = 2 };

// The kinds served, with the permission that edits each.
struct TKind {
    const char* Class;
    const char* Table;
    QString Description;
    quint16 EditPermission;
};

const TKind kMember{"TMember", "Member", QStringLiteral("Cliente"), 51};
const TKind kTrainer{"TTrainer", "Trainer", QStringLiteral("Professor"), 201};
const TKind kNutrio{"TNutrio", "Nutrio", QStringLiteral("Nutricionista"), 301};
const TKind kManager{"TManager", "Manager", QStringLiteral("Gerente"), 401};

// The person must be of the kind the method serves.
// The class of a person the call may read; a person of a club the login may
// not work on (or of a kind it may not see) is refused, not absent.
const TClassMeta* ReadablePartyClass(TCallContext& c, qint64 aId) {
    const TClassMeta* cls = PartyClass(c.Store, aId);
    if (!cls && !c.Store.ReadsEveryRow()) {
        TServerStore::TTrusted trusted(c.Store);
        if (PartyClass(c.Store, aId)) throw EServerReply(403, c.Store.DeniedText());
    }
    return cls;
}

void RequireKind(TCallContext& c, const TKind& aKind, qint64 aId) {
    const TClassMeta* cls = ReadablePartyClass(c, aId);
    if (!cls || cls != &Meta(aKind.Class))
        throw EServerReply(404, QStringLiteral("%1 %2 não existe.").arg(aKind.Description).arg(aId));
}

// The purpose or reason typed (at most 255 characters, as the log keeps it):
// a longer one is refused, never cut.
QString GdprReasonArg(const TCallContext& c, int aArg) {
    const QString text = c.Arg(aArg).Text.trimmed();
    qsizetype length = text.size();
    for (const QChar ch : text) length -= ch.isLowSurrogate() ? 1 : 0;
    if (length > 255)
        throw BadRequest(QStringLiteral("Texto demasiado longo em Motivo: %1 caracteres, no máximo 255.").arg(length));
    return text;
}

void WriteLog(TCallContext& c, qint64 aEntityId, TLogType aType, const QString& aReason) {
    TObjectArena arena;
    auto* log = arena.Make<TGDPRLog>();
    log->SetId(0);
    log->SetGDPRLogTypeId(aType);
    log->SetGDPRLogInfo(aType == kLogConsult ? QStringLiteral("Consulta de dados pessoais")
                                             : QStringLiteral("Anonimização de dados pessoais"));
    log->SetUserReason(aReason);
    auto* entity = arena.Make<TEntity>();
    entity->SetId(aEntityId);
    log->SetEntityId(entity);
    auto* user = arena.Make<TUserX>();
    user->SetId(c.Session ? c.Session->UserXId : 0);
    log->SetUserXId(user);
    c.Store.Save(log);
}

// ---------------------------------------------------------------- export

// A memo stored as bytes: the desktop keeps notes as UTF-16 (little-endian,
// no mark); older rows and tools may hold UTF-8.
QString StoredText(const QByteArray& aBytes) {
    if (aBytes.isEmpty()) return QString();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString asUtf8 = utf8.decode(aBytes);
    const bool validUtf8 = !utf8.hasError() && !aBytes.contains('\0');
    if (validUtf8 || aBytes.size() % 2 != 0) return asUtf8;
    QStringDecoder utf16(QStringDecoder::Utf16LE);
    const QString asUtf16 = utf16.decode(aBytes);
    return utf16.hasError() ? asUtf8 : asUtf16;
}

class TExportRows {
public:
    explicit TExportRows(TObjectArena& aArena) : FArena(aArena) {}
    void Add(const QString& aTable, const QString& aTableDesc, qint64 aTableId, const QString& aField,
             const QString& aFieldDesc, const QVariant& aValue, const QString& aPurpose) {
        const QString text = aValue.typeId() == QMetaType::QByteArray ? StoredText(aValue.toByteArray()) : aValue.toString();
        if (aValue.isNull() || text.trimmed().isEmpty()) return;
        auto* row = FArena.Make<TGDPRExport>();
        row->SetTableName(aTable);
        row->SetTableDescription(aTableDesc);
        row->SetTableId(qint32(aTableId));
        row->SetFieldName(aField);
        row->SetFieldDescription(aFieldDesc);
        row->SetFieldValue(text);
        row->SetPurposeOfUse(aPurpose);
        row->SetColumnGroup(aTableDesc);
        FRows << row;
    }
    void AddPhoto(qint64 aPhotoId, const QByteArray& aPhoto) {
        if (aPhoto.isEmpty()) return;
        auto* row = FArena.Make<TGDPRExport>();
        row->SetTableName(QStringLiteral("Photo"));
        row->SetTableDescription(QStringLiteral("Fotografia"));
        row->SetTableId(qint32(aPhotoId));
        row->SetFieldName(QStringLiteral("Photo"));
        row->SetFieldDescription(QStringLiteral("Fotografia"));
        row->SetFieldValue(QStringLiteral("Imagem (%1 KB)").arg((aPhoto.size() + 1023) / 1024));
        row->SetPurposeOfUse(QStringLiteral("Identificação no controlo de acessos"));
        row->SetColumnGroup(QStringLiteral("Fotografia"));
        row->SetPhoto(aPhoto);
        FRows << row;
    }
    const QList<TDBObject*>& Rows() const { return FRows; }

private:
    TObjectArena& FArena;
    QList<TDBObject*> FRows;
};

// How a column's stored value reads.
enum class TShow { Text, Date, YesNo };

struct TColumn {
    const char* Name;
    QString Description;
    QString Purpose;
    TShow Show = TShow::Text;
};

QVariant Shown(const QVariant& aValue, TShow aShow) {
    if (aValue.isNull()) return aValue;
    switch (aShow) {
    case TShow::Date: return TDateTime::FromMs(aValue.toLongLong()).ToQDateTime().toString(QStringLiteral("dd-MM-yyyy"));
    case TShow::YesNo: return aValue.toInt() != 0 ? QStringLiteral("Sim") : QStringLiteral("Não");
    case TShow::Text: break;
    }
    return aValue;
}

// The named columns of one row of a table, as export rows.
void ExportColumns(TServerStore& aStore, TExportRows& aRows, const QString& aTable, const QString& aTableDesc, qint64 aId,
                   const QList<TColumn>& aColumns) {
    if (aId <= 0) return;
    QStringList names;
    for (const TColumn& col : aColumns) names << QStringLiteral("\"%1\"").arg(QLatin1String(col.Name));
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT %1 FROM \"%2\" WHERE \"Id\" = ?").arg(names.join(u','), aTable), {aId});
    if (q.next())
        for (int i = 0; i < aColumns.size(); ++i)
            aRows.Add(aTable, aTableDesc, aId, QLatin1String(aColumns[i].Name), aColumns[i].Description,
                      Shown(q.value(i), aColumns[i].Show), aColumns[i].Purpose);
    q.finish();
}

QVariant GdprScalar(TServerStore& aStore, const QString& aSql, qint64 aId) {
    QSqlQuery& q = aStore.Run(aSql, {aId});
    const QVariant value = q.next() ? q.value(0) : QVariant();
    q.finish();
    return value;
}

// One export row of what a record links to, by the text aSql reads for the
// record's key (nothing when the link is empty).
void GdprExportName(TServerStore& aStore, TExportRows& aRows, const QString& aTable, const QString& aTableDesc, qint64 aId, const QString& aField,
                const QString& aFieldDesc, const QString& aSql, const QString& aPurpose) {
    if (aId > 0) aRows.Add(aTable, aTableDesc, aId, aField, aFieldDesc, GdprScalar(aStore, aSql, aId), aPurpose);
}

qint64 KeyColumn(TServerStore& aStore, const QString& aSql, qint64 aId) {
    QSqlQuery& q = aStore.Run(aSql, {aId});
    const qint64 key = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return key;
}

QList<qint64> PhotoIds(TServerStore& aStore, const TKind& aKind, qint64 aId) {
    QList<qint64> ids;
    auto add = [&](const QString& aSql) {
        const qint64 key = KeyColumn(aStore, aSql, aId);
        if (key > 0 && !ids.contains(key)) ids << key;
    };
    add(QStringLiteral("SELECT \"EntityPhotoId\" FROM \"Entity\" WHERE \"Id\" = ?"));
    add(QStringLiteral("SELECT \"EntityPhotoIdTN\" FROM \"Entity\" WHERE \"Id\" = ?"));
    add(QStringLiteral("SELECT \"PhotoId\" FROM \"%1\" WHERE \"Id\" = ?").arg(QLatin1String(aKind.Table)));
    if (&aKind == &kMember) add(QStringLiteral("SELECT \"PhotoIdTN\" FROM \"Member\" WHERE \"Id\" = ?"));
    return ids;
}

QByteArray Export(TCallContext& c, const TKind& aKind) {
    const qint64 id = c.Arg(0).Int;
    const QString purpose = GdprReasonArg(c, 1);
    if (purpose.isEmpty()) throw BadRequest(QStringLiteral("Preencha o motivo pelo qual está a realizar esta consulta"));
    RequireKind(c, aKind, id);
    // The export is the whole of what is kept of the person (a person the
    // login may see): every field, whoever asks with the permission.
    TServerStore::TTrusted trusted(c.Store);
    TObjectArena arena;
    TExportRows rows(arena);
    const QString identify = QStringLiteral("Identificação");
    const QString contact = QStringLiteral("Contacto");
    const QString billing = QStringLiteral("Faturação");
    const QString consent = QStringLiteral("Registo do consentimento");
    ExportColumns(c.Store, rows, QStringLiteral("Entity"), QStringLiteral("Pessoa"), id,
                  {{"Name", QStringLiteral("Nome"), identify},
                   {"Name2", QStringLiteral("Nome abreviado"), identify},
                   {"Phone", QStringLiteral("Telefone"), contact},
                   {"Phone2", QStringLiteral("Telefone 2"), contact},
                   {"CellPhone", QStringLiteral("Telemóvel"), contact},
                   {"Email", QStringLiteral("Email"), contact},
                   {"Note", QStringLiteral("Informações adicionais"), identify},
                   {"FileLink", QStringLiteral("Ligação de ficheiros"), identify},
                   {"DataProcessingAuth", QStringLiteral("Aceita os Termos e Condições"), consent, TShow::YesNo},
                   {"MarketingPromotionsAuth", QStringLiteral("Autoriza comunicações de marketing"), consent, TShow::YesNo},
                   {"EntityCreatedDate", QStringLiteral("Data de criação"), identify, TShow::Date},
                   {"LastCheckIn", QStringLiteral("Última entrada"), QStringLiteral("Controlo de acessos"), TShow::Date}});
    for (const char* link : {"AddressIdBi", "AddressIdST"}) {
        const qint64 address =
            KeyColumn(c.Store, QStringLiteral("SELECT \"%1\" FROM \"Entity\" WHERE \"Id\" = ?").arg(QLatin1String(link)), id);
        ExportColumns(c.Store, rows, QStringLiteral("Address"), QStringLiteral("Morada"), address,
                      {{"AddressDetail", QStringLiteral("Morada"), contact},
                       {"PostalCode", QStringLiteral("Código postal"), contact},
                       {"City", QStringLiteral("Localidade"), contact}});
        GdprExportName(c.Store, rows, QStringLiteral("Address"), QStringLiteral("Morada"), address, QStringLiteral("CountryId"), QStringLiteral("País"),
                   QStringLiteral("SELECT n.\"Name\" FROM \"Address\" a JOIN \"Country\" n ON n.\"Id\" = a.\"CountryId\" WHERE a.\"Id\" = ?"),
                   contact);
    }
    if (KeyColumn(c.Store, QStringLiteral("SELECT \"Id\" FROM \"EntDoc\" WHERE \"Id\" = ?"), id) > 0)
        ExportColumns(c.Store, rows, QStringLiteral("EntDoc"), QStringLiteral("Faturação"), id,
                      {{"TaxPayerNumber", QStringLiteral("NIF"), billing},
                       {"Fax", QStringLiteral("Fax"), contact},
                       {"IBAN", QStringLiteral("IBAN"), billing},
                       {"BICSWIFT", QStringLiteral("BIC/SWIFT"), billing},
                       {"MandateIdentification", QStringLiteral("Referência do mandato"), billing},
                       {"StartDirectTranfer", QStringLiteral("Data de assinatura do mandato"), billing, TShow::Date},
                       {"HealthSystem", QStringLiteral("Número de utente"), identify}});
    if (&aKind == &kMember)
        ExportColumns(c.Store, rows, QStringLiteral("Member"), aKind.Description, id,
                      {{"Birthday", QStringLiteral("Data de nascimento"), identify, TShow::Date},
                       {"IdentityCard", QStringLiteral("Documento de identificação"), identify},
                       {"IdentityCardExpires", QStringLiteral("Validade do documento"), identify, TShow::Date}});
    // What the record links to, by the names it shows: bank, country, payment,
    // and a member's profession, title and civil state.
    struct TLinkedName {
        const char* Table;
        const char* Column;
        QString Description;
        const char* Sql;
        QString Purpose;
        bool MemberOnly;
    };
    const TLinkedName linked[] = {
        {"EntDoc", "BankId", QStringLiteral("Banco"),
         "SELECT b.\"Description\" FROM \"EntDoc\" d JOIN \"Bank\" b ON b.\"Id\" = d.\"BankId\" WHERE d.\"Id\" = ?", billing, false},
        {"EntDoc", "CountryId", QStringLiteral("País"),
         "SELECT n.\"Name\" FROM \"EntDoc\" d JOIN \"Country\" n ON n.\"Id\" = d.\"CountryId\" WHERE d.\"Id\" = ?", billing, false},
        {"EntDoc", "PayMechId", QStringLiteral("Meio de pagamento"),
         "SELECT p.\"Description\" FROM \"EntDoc\" d JOIN \"PayMech\" p ON p.\"Id\" = d.\"PayMechId\" WHERE d.\"Id\" = ?", billing, false},
        {"Custom", "CustomCod", QStringLiteral("Código de cliente"), "SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?", identify, false},
        {"Member", "JobId", QStringLiteral("Profissão"),
         "SELECT j.\"Description\" FROM \"Member\" m JOIN \"Job\" j ON j.\"Id\" = m.\"JobId\" WHERE m.\"Id\" = ?", identify, true},
        {"Member", "TitleId", QStringLiteral("Título"),
         "SELECT t.\"Description\" FROM \"Member\" m JOIN \"Title\" t ON t.\"Id\" = m.\"TitleId\" WHERE m.\"Id\" = ?", identify, true},
        {"Member", "CivilStId", QStringLiteral("Estado civil"),
         "SELECT s.\"Description\" FROM \"Member\" m JOIN \"CivilSt\" s ON s.\"Id\" = m.\"CivilStId\" WHERE m.\"Id\" = ?", identify, true},
    };
    for (const TLinkedName& l : linked)
        if (!l.MemberOnly || &aKind == &kMember)
            GdprExportName(c.Store, rows, QLatin1String(l.Table), QLatin1String(l.Table) == QLatin1String("EntDoc") ? billing : aKind.Description, id,
                           QLatin1String(l.Column), l.Description, QLatin1String(l.Sql), l.Purpose);
    if (&aKind == &kMember) {
        const QVariant gender = GdprScalar(c.Store, QStringLiteral("SELECT \"GenderId\" FROM \"Member\" WHERE \"Id\" = ?"), id);
        if (!gender.isNull() && gender.toInt() >= 0 && gender.toInt() <= int(TGender::Other))
            rows.Add(QStringLiteral("Member"), aKind.Description, id, QStringLiteral("GenderId"), QStringLiteral("Género"),
                     TEnumTranslator::Translate(TGender(gender.toInt())), identify);
    }
    {
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"Id\", \"CardNumber\" FROM \"Ident\" WHERE \"EntityId\" = ? ORDER BY \"Id\""), {id});
        QList<QPair<qint64, QString>> cards;
        while (q.next()) cards << qMakePair(q.value(0).toLongLong(), q.value(1).toString());
        q.finish();
        for (const auto& card : cards)
            rows.Add(QStringLiteral("Ident"), QStringLiteral("Cartões"), card.first, QStringLiteral("CardNumber"),
                     QStringLiteral("Número do cartão"), card.second, QStringLiteral("Controlo de acessos"));
    }
    for (qint64 photo : PhotoIds(c.Store, aKind, id)) {
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"Photo\" FROM \"Photo\" WHERE \"Id\" = ?"), {photo});
        const QByteArray bytes = q.next() ? q.value(0).toByteArray() : QByteArray();
        q.finish();
        rows.AddPhoto(photo, bytes);
    }
    WriteLog(c, id, kLogConsult, purpose);
    return JsonOfList(rows.Rows());
}

// ---------------------------------------------------------------- anonymisation

// The e-mail addresses a person is known by (their record's and their login's).
QStringList KnownEmails(TServerStore& aStore, qint64 aId) {
    QStringList out;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Email\" FROM \"Entity\" WHERE \"Id\" = ? UNION "
                                             "SELECT \"UserEmail\" FROM \"UserX\" WHERE \"EntityId\" = ?"),
                              {aId, aId});
    while (q.next())
        if (const QString e = q.value(0).toString().trimmed(); !e.isEmpty() && !out.contains(e, Qt::CaseInsensitive)) out << e;
    q.finish();
    return out;
}

// Replaces every personal field of one party and of the records that copy
// them (cards, contract snapshots, login) for good.
void AnonymiseParty(TServerStore& s, qint64 id, const QString& aName) {
    QList<qint64> photos;
    for (const QString& sql : {QStringLiteral("SELECT \"EntityPhotoId\" FROM \"Entity\" WHERE \"Id\" = ?"),
                               QStringLiteral("SELECT \"EntityPhotoIdTN\" FROM \"Entity\" WHERE \"Id\" = ?")})
        if (const qint64 key = KeyColumn(s, sql, id); key > 0 && !photos.contains(key)) photos << key;
    // Each kind's own photo columns.
    const TClassMeta* cls = PartyClass(s, id);
    for (const TClassMeta* level : cls ? TServerStore::Chain(*cls) : QList<const TClassMeta*>()) {
        if (QLatin1String(level->Table) == QLatin1String("Entity")) continue;
        for (const char* column : {"PhotoId", "PhotoIdTN"}) {
            if (!level->FindField(QStringLiteral("F%1").arg(QLatin1String(column)))) continue;
            const QString table = TServerStore::Table(*level);
            if (const qint64 key = KeyColumn(s, QStringLiteral("SELECT \"%1\" FROM %2 WHERE \"Id\" = ?").arg(QLatin1String(column), table), id);
                key > 0 && !photos.contains(key))
                photos << key;
            s.Run(QStringLiteral("UPDATE %2 SET \"%1\" = NULL WHERE \"Id\" = ?").arg(QLatin1String(column), TServerStore::StoredTable(*level)), {id}).finish();
        }
    }
    s.Run(QStringLiteral("UPDATE main.\"Address\" SET \"AddressDetail\" = NULL, \"PostalCode\" = NULL, \"City\" = NULL "
                         "WHERE \"Id\" IN (SELECT \"AddressIdBi\" FROM \"Entity\" WHERE \"Id\" = ? "
                         "UNION SELECT \"AddressIdST\" FROM \"Entity\" WHERE \"Id\" = ?)"),
          {id, id})
        .finish();
    s.Run(QStringLiteral("UPDATE main.\"Entity\" SET \"Name\" = ?, \"Name2\" = NULL, \"Phone\" = NULL, \"Phone2\" = NULL, "
                         "\"CellPhone\" = NULL, \"Email\" = NULL, \"Note\" = ?, \"FileLink\" = NULL, \"TagNames\" = NULL, "
                         "\"EntityPhotoId\" = NULL, \"EntityPhotoIdTN\" = NULL, \"Anonymized\" = 1 "
                         "WHERE \"Id\" = ?"),
          {aName, QByteArray(""), id})
        .finish();
    s.Run(QStringLiteral("UPDATE main.\"EntDoc\" SET \"Fax\" = NULL, \"TaxPayerNumber\" = NULL, \"IBAN\" = NULL, "
                         "\"MandateIdentification\" = NULL, \"BICSWIFT\" = NULL, \"HealthSystem\" = NULL WHERE \"Id\" = ?"),
          {id})
        .finish();
    s.Run(QStringLiteral("UPDATE main.\"Member\" SET \"Birthday\" = NULL, \"IdentityCard\" = NULL, \"IdentityCardExpires\" = NULL "
                         "WHERE \"Id\" = ?"),
          {id})
        .finish();
    s.Run(QStringLiteral("UPDATE main.\"Prospec\" SET \"TaxPayerNumber\" = NULL, \"Birthday\" = NULL, \"IBAN\" = NULL, \"BICSWIFT\" = NULL "
                         "WHERE \"Id\" = ?"),
          {id})
        .finish();
    for (qint64 photo : photos) s.Run(QStringLiteral("DELETE FROM main.\"Photo\" WHERE \"Id\" = ?"), {photo}).finish();
    // Cards stay as records of the accesses made with them, under a number that names nobody.
    s.Run(QStringLiteral("UPDATE main.\"Ident\" SET \"CardNumber\" = 'ANON' || \"Id\" WHERE \"EntityId\" = ?"), {id}).finish();
    // The snapshots of the contracts printed the person too.
    s.Run(QStringLiteral("UPDATE main.\"Contrac\" SET \"Name\" = ?, \"AddressDetail\" = NULL, \"PostalCode\" = NULL, \"City\" = NULL, "
                         "\"CellPhone\" = NULL, \"Email\" = NULL, \"TaxPayerNumber\" = NULL, \"Birthday\" = NULL, "
                         "\"IdentityCard\" = NULL, \"IdentityCardExpires\" = NULL, \"IBAN\" = NULL, \"BICSWIFT\" = NULL, "
                         "\"MandateIdentification\" = NULL WHERE \"EntityId\" = ?"),
          {aName, id})
        .finish();
    // The person's login, if any, can no longer sign in nor name them.
    s.Run(QStringLiteral("UPDATE main.\"UserX\" SET \"UserEmail\" = 'anonimo' || \"Id\" || '@anonimizado.invalid', "
                         "\"UserName\" = 'anonimo' || \"Id\", \"Disabled\" = 1 WHERE \"EntityId\" = ?"),
          {id})
        .finish();
}

// ---------------------------------------------------------------- the person's values in other records

// A personal value as other records may copy it, and what it becomes there.
struct TPersonalValue {
    // A card or a contact (e-mail, phone) may be a whole column of another
    // row: a passage's card, a message's address.
    enum class TKind { Other, Contact, Card };
    QString Value;
    QString Replacement;
    TKind Kind = TKind::Other;
};

// The parties' values before they are cleared: names, contacts, cards,
// numbers and addresses. Values of fewer than three characters name nobody.
QList<TPersonalValue> PersonalValues(TServerStore& s, const QList<qint64>& aParties, const QHash<qint64, QString>& aAnonymousNames) {
    QList<TPersonalValue> out;
    using K = TPersonalValue::TKind;
    auto add = [&out](const QVariant& aValue, const QString& aReplacement, K aKind) {
        const QString v = aValue.toString().trimmed();
        if (v.size() < 3) return;
        for (const TPersonalValue& known : out)
            if (known.Value.compare(v, Qt::CaseInsensitive) == 0) return;
        out << TPersonalValue{v, aReplacement, aKind};
    };
    const QString gone = QStringLiteral("anonimizado");
    for (qint64 p : aParties) {
        const QString name = aAnonymousNames.value(p);
        // Each column read: a name (it becomes the party's anonymous name) or
        // another value, and its kind.
        struct TColumnValue {
            bool Name;
            K Kind;
        };
        auto row = [&](const QString& aSql, const QList<TColumnValue>& aColumns) {
            QSqlQuery& q = s.Run(aSql, {p});
            QList<QVariantList> rows;
            while (q.next()) {
                QVariantList values;
                for (int i = 0; i < aColumns.size(); ++i) values << q.value(i);
                rows << values;
            }
            q.finish();
            for (const QVariantList& values : rows)
                for (int i = 0; i < values.size(); ++i) add(values.at(i), aColumns.at(i).Name ? name : gone, aColumns.at(i).Kind);
        };
        const TColumnValue named{true, K::Other}, contact{false, K::Contact}, other{false, K::Other};
        row(QStringLiteral("SELECT \"Name\", \"Name2\", \"Phone\", \"Phone2\", \"CellPhone\", \"Email\" FROM \"Entity\" WHERE \"Id\" = ?"),
            {named, named, contact, contact, contact, contact});
        // Messages merged for them name them by the first and the last word of the name too.
        {
            QSqlQuery& q = s.Run(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {p});
            const QString full = q.next() ? q.value(0).toString() : QString();
            q.finish();
            for (const QString& form : MessageNameForms(full)) add(form, name, K::Other);
        }
        row(QStringLiteral("SELECT \"TaxPayerNumber\", \"IBAN\", \"MandateIdentification\", \"Fax\", \"HealthSystem\" FROM \"EntDoc\" WHERE \"Id\" = ?"),
            {other, other, other, contact, other});
        row(QStringLiteral("SELECT \"IdentityCard\" FROM \"Member\" WHERE \"Id\" = ?"), {other});
        row(QStringLiteral("SELECT \"TaxPayerNumber\", \"IBAN\" FROM \"Prospec\" WHERE \"Id\" = ?"), {other, other});
        row(QStringLiteral("SELECT a.\"AddressDetail\" FROM \"Address\" a JOIN \"Entity\" e ON a.\"Id\" IN (e.\"AddressIdBi\", e.\"AddressIdST\") "
                           "WHERE e.\"Id\" = ?"),
            {other});
        row(QStringLiteral("SELECT \"UserEmail\", \"UserName\" FROM \"UserX\" WHERE \"EntityId\" = ?"), {contact, named});
        // A card becomes the number its card record takes.
        QSqlQuery& q = s.Run(QStringLiteral("SELECT \"Id\", \"CardNumber\" FROM \"Ident\" WHERE \"EntityId\" = ?"), {p});
        QList<QPair<qint64, QString>> cards;
        while (q.next()) cards << qMakePair(q.value(0).toLongLong(), q.value(1).toString());
        q.finish();
        for (const auto& card : cards) add(card.second, QStringLiteral("ANON%1").arg(card.first), K::Card);
    }
    // The longest first: a full name before the short name it holds.
    std::stable_sort(out.begin(), out.end(), [](const TPersonalValue& a, const TPersonalValue& b) { return a.Value.size() > b.Value.size(); });
    return out;
}

bool GdprWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('@') || c == QLatin1Char('_'); }

// The text with every value replaced where it stands as a whole (not inside
// a longer word or number); whether anything changed.
bool ScrubText(QString& aText, const QList<TPersonalValue>& aValues) {
    bool changed = false;
    for (const TPersonalValue& v : aValues) {
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = aText.indexOf(v.Value, from, Qt::CaseInsensitive);
            if (at < 0) break;
            const qsizetype end = at + v.Value.size();
            const bool whole = (at == 0 || !GdprWordChar(aText.at(at - 1))) && (end >= aText.size() || !GdprWordChar(aText.at(end)));
            if (!whole) {
                from = at + 1;
                continue;
            }
            aText.replace(at, v.Value.size(), v.Replacement);
            from = at + v.Replacement.size();
            changed = true;
        }
    }
    return changed;
}

// A stored value scrubbed in its own form: text, or a memo's bytes (UTF-16
// as the desktop writes them, or UTF-8). Null when nothing changed.
QVariant ScrubbedValue(const QVariant& aStored, const QList<TPersonalValue>& aValues) {
    if (aStored.isNull()) return QVariant();
    if (aStored.typeId() != QMetaType::QByteArray) {
        QString text = aStored.toString();
        return ScrubText(text, aValues) ? QVariant(text) : QVariant();
    }
    const QByteArray bytes = aStored.toByteArray();
    QString text = StoredText(bytes);
    const bool utf16 = text.toUtf8() != bytes;
    if (!ScrubText(text, aValues)) return QVariant();
    return utf16 ? QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2) : text.toUtf8();
}

// The records kept as they were filed: the fiscal documents with their
// lines and copies of the parties, and the files handed to the tax
// authority and to the bank with the debits they hold.
bool KeptAsFiled(const QString& aTable) {
    static const QSet<QString> kKept{QStringLiteral("Documen"), QStringLiteral("Invoice"), QStringLiteral("Payment"), QStringLiteral("InvItem"),
                                     QStringLiteral("ItemPP"),  QStringLiteral("InvOrig"), QStringLiteral("InvRef"),  QStringLiteral("InvMove"),
                                     QStringLiteral("InvHash"), QStringLiteral("DocTax"),  QStringLiteral("DocHold"), QStringLiteral("DocAdds"),
                                     QStringLiteral("PayItem"), QStringLiteral("CurAcct"), QStringLiteral("Saft"),    QStringLiteral("Debit"),
                                     QStringLiteral("DebItem"), QStringLiteral("DebResp")};
    return kKept.contains(aTable);
}

bool IsTextField(const TFieldMeta& f) {
    return !f.IsSecret() && (f.Kind == TFieldKind::Text || f.Kind == TFieldKind::NText || (f.Kind == TFieldKind::Blob && f.Is(ffMemo)));
}

// The person's values in every other record: in the rows that point at the
// parties (or their logins), every value; in any row, a card (or, in the
// message history, an address or phone) that is a whole column. The
// parties' own records were cleared before, and the records kept as filed
// keep their copy.
void ScrubOtherRecords(TServerStore& s, const QList<qint64>& aParties, const QList<TPersonalValue>& aValues) {
    if (aValues.isEmpty()) return;
    QStringList keys;
    for (qint64 p : aParties) keys << QString::number(p);
    const QString parties = keys.join(u',');
    QStringList logins;
    {
        QSqlQuery& q = s.Run(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"EntityId\" IN (%1)").arg(parties));
        while (q.next()) logins << QString::number(q.value(0).toLongLong());
        q.finish();
    }
    const TClassMeta& entity = Meta("TEntity");
    const TClassMeta& login = Meta("TUserX");
    for (const TClassMeta* c : SchemaEntityClasses()) {
        if (!c->Table || c->InheritsFrom(entity) || KeptAsFiled(QLatin1String(c->Table))) continue;
        QList<const TFieldMeta*> texts;
        for (int i = 0; i < c->FieldCount; ++i)
            if (IsTextField(c->Fields[i])) texts << &c->Fields[i];
        if (texts.isEmpty()) continue;
        const QString table = TServerStore::Table(*c);
        // The row points at a party or a login of theirs, from its own table or a base's.
        QStringList mine;
        for (const TClassMeta* level : TServerStore::Chain(*c)) {
            for (int i = 0; i < level->FieldCount; ++i) {
                const TFieldMeta& f = level->Fields[i];
                if (f.Kind != TFieldKind::Link || !f.TargetMeta) continue;
                const bool toParty = f.TargetMeta->InheritsFrom(entity) || entity.InheritsFrom(*f.TargetMeta);
                const bool toLogin = f.TargetMeta == &login;
                if (!toParty && !(toLogin && !logins.isEmpty())) continue;
                const QString in = QStringLiteral("\"%1\" IN (%2)").arg(f.ColumnName(), toParty ? parties : logins.join(u','));
                mine << (level == c ? QStringLiteral("t.") + in
                                    : QStringLiteral("t.\"Id\" IN (SELECT \"Id\" FROM %1 WHERE %2)").arg(TServerStore::Table(*level), in));
            }
        }
        QStringList columns;
        for (const TFieldMeta* f : texts) columns << QStringLiteral("t.\"%1\"").arg(f->ColumnName());
        // Whole columns of contacts, in any row.
        const bool messages = c->InheritsFrom(Meta("TMailing"));
        QStringList whole;
        QVariantList wholeValues;
        for (const TFieldMeta* f : texts) {
            if (f->Kind == TFieldKind::Blob) continue;
            for (const TPersonalValue& v : aValues) {
                if (v.Kind != TPersonalValue::TKind::Card && !(messages && v.Kind == TPersonalValue::TKind::Contact)) continue;
                whole << QStringLiteral("t.\"%1\" = ? COLLATE NOCASE").arg(f->ColumnName());
                wholeValues << v.Value;
            }
        }
        QStringList where = mine;
        where += whole;
        if (where.isEmpty()) continue;
        struct TChange {
            qint64 Id;
            QList<QPair<const TFieldMeta*, QVariant>> Values;
        };
        QList<TChange> changes;
        {
            QSqlQuery& q = s.Run(QStringLiteral("SELECT t.\"Id\", %1 FROM %2 t WHERE %3").arg(columns.join(u','), table, where.join(QLatin1String(" OR "))),
                                 wholeValues);
            while (q.next()) {
                TChange change{q.value(0).toLongLong(), {}};
                for (int i = 0; i < texts.size(); ++i)
                    if (const QVariant scrubbed = ScrubbedValue(q.value(i + 1), aValues); !scrubbed.isNull()) change.Values << qMakePair(texts.at(i), scrubbed);
                if (!change.Values.isEmpty()) changes << change;
            }
            q.finish();
        }
        for (const TChange& change : changes)
            for (const auto& [field, value] : change.Values)
                s.Run(QStringLiteral("UPDATE %1 SET \"%2\" = ? WHERE \"Id\" = ?").arg(TServerStore::StoredTable(*c), field->ColumnName()), {value, change.Id}).finish();
    }
}

// The messages the outbox still holds for the addresses go: the stand-in's
// outbox is its mail queue, and the person's address is in each of them.
void ForgetOutboxMail(TCallContext& c, const QStringList& aEmails) {
    if (aEmails.isEmpty()) return;
    QString folder = c.Service.Options().Outbox;
    if (folder.isEmpty()) folder = QFileInfo(c.Service.Options().Database).absoluteDir().filePath(QStringLiteral("outbox"));
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.eml")}, QDir::Files)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString head = QString::fromUtf8(f.read(4096)).section(QStringLiteral("\r\n\r\n"), 0, 0);
        f.close();
        QString to;
        for (const QString& line : head.split(QStringLiteral("\r\n")))
            if (line.startsWith(QLatin1String("To: "))) to = line.mid(4).trimmed();
        for (const QString& e : aEmails)
            if (to.compare(e, Qt::CaseInsensitive) == 0) {
                QFile::remove(dir.filePath(name));
                break;
            }
    }
}

QByteArray Anonymize(TCallContext& c, const TKind& aKind) {
    const qint64 id = c.Arg(0).Int;
    RequireScreen(c, aKind.EditPermission);
    const QString reason = GdprReasonArg(c, 1);
    if (reason.isEmpty())
        return ResponseRecord(false, TSysCRUDOperation::PNone, id,
                              QStringLiteral("Preencha o motivo pelo qual está a anonimizar estes dados"));
    RequireKind(c, aKind, id);
    TServerStore& s = c.Store;
    // The person, and the prospect a member was converted from (the same person, recorded earlier).
    QList<qint64> parties{id};
    {
        TServerStore::TTrusted trusted(s);
        for (const QString& sql : {QStringLiteral("SELECT \"ProspecId\" FROM \"Member\" WHERE \"Id\" = ?"),
                                   QStringLiteral("SELECT \"Id\" FROM \"Prospec\" WHERE \"CustomId\" = ?")}) {
            QSqlQuery& q = s.Run(sql, {id});
            while (q.next())
                if (const qint64 p = q.value(0).toLongLong(); p > 0 && !parties.contains(p)) parties << p;
            q.finish();
        }
    }
    // Each of them is changed for good: all or nothing, by who may work on
    // each (a prospect moved to a club the login is denied is not its to
    // change, so neither is the member it became).
    for (qint64 p : parties) ReadablePartyClass(c, p);
    // What is kept of the person goes wherever it was copied to, whoever may read it.
    TServerStore::TTrusted trusted(s);
    // Their logins go with them (renamed, disabled): all or nothing, by who holds all each holds.
    for (qint64 p : parties) RequireRightsOverPersonLogins(c, p);
    QStringList emails;
    for (qint64 p : parties) emails << KnownEmails(s, p);
    QHash<qint64, QString> names;
    for (qint64 p : parties) names.insert(p, QStringLiteral("Anónimo %1").arg(p));
    const QList<TPersonalValue> values = PersonalValues(s, parties, names);
    for (qint64 p : parties) AnonymiseParty(s, p, names.value(p));
    WriteLog(c, id, kLogAnonymize, reason);
    ForgetOutboxMail(c, emails);
    ForgetKeptMail(s, emails, parties);
    // Then what other records copied of them (the log just written too).
    ScrubOtherRecords(s, parties, values);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, id, QStringLiteral("Dados anonimizados."));
}

QByteArray ExportMember(TCallContext& c) { return Export(c, kMember); }
QByteArray ExportTrainer(TCallContext& c) { return Export(c, kTrainer); }
QByteArray ExportNutrio(TCallContext& c) { return Export(c, kNutrio); }
QByteArray ExportManager(TCallContext& c) { return Export(c, kManager); }
QByteArray AnonymizeMember(TCallContext& c) { return Anonymize(c, kMember); }
QByteArray AnonymizeTrainer(TCallContext& c) { return Anonymize(c, kTrainer); }
QByteArray AnonymizeNutrio(TCallContext& c) { return Anonymize(c, kNutrio); }
QByteArray AnonymizeManager(TCallContext& c) { return Anonymize(c, kManager); }

// The log of a person, newest first.
QByteArray LogOfEntity(TCallContext& c) {
    TObjectArena arena;
    QList<TDBObject*> logs = c.Store.LoadAll(Meta("TGDPRLog"), arena, QStringLiteral("\"EntityId\" = ?"), {c.Arg(0).Int});
    std::reverse(logs.begin(), logs.end());
    return JsonOfList(logs);
}

}  // namespace

VANTOR_SERVER_METHODS(Gdpr) {
    using A = TAccessRule;
    // The data-protection screen's ("RGPD e Arquivo Digital"); each
    // consultation is logged, so it writes.
    const A gdpr = A::Screen(1040);
    aMethods.Write("TSMGDPRExport.GetExportMemberData", gdpr, &ExportMember);
    aMethods.Write("TSMGDPRExport.GetExportTrainerData", gdpr, &ExportTrainer);
    aMethods.Write("TSMGDPRExport.GetExportNutrioData", gdpr, &ExportNutrio);
    aMethods.Write("TSMGDPRExport.GetExportManagerData", gdpr, &ExportManager);
    aMethods.Write("TSMGDPRExport.AnonymizeMemberData", gdpr, &AnonymizeMember);
    aMethods.Write("TSMGDPRExport.AnonymizeTrainerData", gdpr, &AnonymizeTrainer);
    aMethods.Write("TSMGDPRExport.AnonymizeNutrioData", gdpr, &AnonymizeNutrio);
    aMethods.Write("TSMGDPRExport.AnonymizeManagerData", gdpr, &AnonymizeManager);
    aMethods.Read("TSMGDPRLog.GetByEntity", gdpr, &LogOfEntity);
}
