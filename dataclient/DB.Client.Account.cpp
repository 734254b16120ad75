#include "DB.Client.Account.h"

#include "DB.SchemaEnum.h"
#include "EnumInfo.h"
#include "Rest.Connection.h"
#include "Rest.Proxy.TSMAccount.h"
#include "Sys.Exceptions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>

#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

namespace {

const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TAccount::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {{"Detailed", TDBArgKind::Boolean}}, TDBResultKind::List, &TAccount::StaticMeta};

constexpr int kWriteTimeoutMs = 240000;

const QString& NotAnObject() {
    static const QString text = QStringLiteral("The input value is not a valid Object");
    return text;
}

// The member of the record's field: "FSuccess" or "Success"/"success", any case.
bool SameField(const QString& aMember, QLatin1StringView aField) {
    if (aMember.compare(aField, Qt::CaseInsensitive) == 0) return true;
    return aMember.compare(aField.sliced(1), Qt::CaseInsensitive) == 0;
}

qint32 Int32Of(const QJsonValue& aValue, const QString& aMember) {
    const double d = aValue.toDouble();
    if (!aValue.isDouble() || std::trunc(d) != d || d < std::numeric_limits<qint32>::min() ||
        d > std::numeric_limits<qint32>::max())
        throw EConvertError(QStringLiteral("O membro \"%1\" da resposta não é um número inteiro.").arg(aMember));
    return qint32(d);
}

// A member of a value set: its value name, as the server's codec writes it,
// or its ordinal; refused when it names no value.
template <typename E>
E EnumOf(const QJsonValue& aValue, const QString& aMember) {
    if (aValue.isString()) {
        if (const std::optional<E> named = EnumFromName<E>(aValue.toString())) return *named;
        throw EConvertError(QStringLiteral("O membro \"%1\" da resposta está fora dos valores.").arg(aMember));
    }
    const qint32 ordinal = Int32Of(aValue, aMember);
    if (ordinal < 0 || std::size_t(ordinal) >= std::size(TEnumInfo<E>::Names))
        throw EConvertError(QStringLiteral("O membro \"%1\" da resposta está fora dos valores.").arg(aMember));
    return static_cast<E>(ordinal);
}

QString TextOf(const QJsonValue& aValue, const QString& aMember) {
    if (aValue.isNull()) return QString();
    if (!aValue.isString())
        throw EConvertError(QStringLiteral("O membro \"%1\" da resposta não é um texto.").arg(aMember));
    return aValue.toString();
}

// The answer written out as text and read back as a plain object: JSON null
// or nothing gives none, any value but an object raises.
std::unique_ptr<TSysResponseTest> ResponseOfAnswer(const TJSONValue& aAnswer) {
    const QByteArray text = aAnswer.Text().trimmed();
    if (text.isEmpty() || text == "null") return nullptr;
    QJsonParseError error{};
    // Wrapped, so that a bare value parses as well and can be told apart.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + text + "]", &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1 ||
        !doc.array().at(0).isObject())
        throw EConvertError(NotAnObject());
    const QJsonObject object = doc.array().at(0).toObject();

    auto record = std::make_unique<TSysResponseTest>();
    // A record that does not say it succeeded is not taken as a success.
    record->SetSuccess(false);
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString member = it.key();
        const QJsonValue value = it.value();
        if (SameField(member, QLatin1StringView("FSuccess"))) {
            if (!value.isBool())
                throw EConvertError(QStringLiteral("O membro \"%1\" da resposta não é um valor lógico.").arg(member));
            record->SetSuccess(value.toBool());
        } else if (SameField(member, QLatin1StringView("FId"))) {
            record->SetId(Int32Of(value, member));
        } else if (SameField(member, QLatin1StringView("FErrorCode"))) {
            record->SetErrorCode(Int32Of(value, member));
        } else if (SameField(member, QLatin1StringView("FMessageX"))) {
            record->SetMessageX(TextOf(value, member));
        } else if (SameField(member, QLatin1StringView("FClassNameX"))) {
            record->SetClassNameX(TextOf(value, member));
        } else if (SameField(member, QLatin1StringView("FUnitNameX"))) {
            record->SetUnitNameX(TextOf(value, member));
        } else if (SameField(member, QLatin1StringView("FDone"))) {
            record->SetDone(EnumOf<TSysCRUDOperation>(value, member));
        } else if (SameField(member, QLatin1StringView("FKind"))) {
            record->SetKind(EnumOf<TFDCommandExceptionKind>(value, member));
        }
        // Other members ("$type", "$id", ...) have no field to fill.
    }
    return record;
}

std::unique_ptr<TRestConnection> OpenConnection() {
    std::unique_ptr<TRestConnection> connection = NewDBConnection(kWriteTimeoutMs);
    if (!connection) throw ESysError(QStringLiteral("Não foi possível abrir a ligação ao servidor."));
    return connection;
}

// The two writes read their answer their own way (below).
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response,
                              .Body = [](TDBClient& c, const std::vector<TDBClientValue>& a) { return DBResultOf(DBClientAs<TDBClientAccount>(c).SaveUpdate(DBArg<const TAccount*>(a, 0))); }};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response,
                          .Body = [](TDBClient& c, const std::vector<TDBClientValue>& a) { return DBResultOf(DBClientAs<TDBClientAccount>(c).Delete(DBArg<const TAccount*>(a, 0))); }};

}  // namespace

const TDBClientClass& TDBClientAccount::ClientClass() {
    static const TDBClientClass cls{"TDBClientAccount", "TSMAccount", {&kGet, &kGetAll, &kSaveUpdate, &kDelete},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientAccount>()); }};
    return cls;
}

std::unique_ptr<TSysResponseTest> TDBClientAccount::SaveUpdate(const TAccount* DBObject) {
    std::unique_ptr<TRestConnection> connection = OpenConnection();
    const TJSONValue json = Serializer()->ToJson(DBObject);
    return ResponseOfAnswer(connection->SMAccountClient()->SaveUpdate(json));
}

std::unique_ptr<TSysResponseTest> TDBClientAccount::Delete(const TAccount* DBObject) {
    std::unique_ptr<TRestConnection> connection = OpenConnection();
    const TJSONValue json = Serializer()->ToJson(DBObject);
    return ResponseOfAnswer(connection->SMAccountClient()->Delete(json));
}

TAccount* TDBClientAccount::Get(qint32 Id, bool Detailed) { return CallObject<TAccount>(kGet, {Id, Detailed}); }

std::unique_ptr<TDBList<TAccount>> TDBClientAccount::GetAll(bool Detailed) {
    return CallList<TAccount>(kGetAll, {Detailed});
}
