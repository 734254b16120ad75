/*
 * Connects typed feed calls to the server class TSMFeed. Most methods pass an operation constant
 * and its arguments to an engine helper. The GetAll that also returns JSON text takes its own
 * path: it opens a connection, calls the proxy, stores the text and then decodes the same answer
 * into a list.
 */
#include "DB.Client.Feed.h"

#include "Rest.Connection.h"
#include "Rest.Proxy.TSMFeed.h"
#include "Sys.Exceptions.h"

namespace {

using K = TDBArgKind;
using R = TDBResultKind;

const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", K::Object}, {"aUpdatePhoto", K::Boolean}}, R::Response};
const TDBClientOp kDelete{"Delete", {{"DBObject", K::Object}}, R::Response};
const TDBClientOp kGet{"Get", {{"Id", K::Int32}}, R::Object, &TFeed::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {{"Detailed", K::Boolean}}, R::List, &TFeed::StaticMeta};
// No result class is named for a scalar; the C++ type is chosen by CallScalar<TDateTime> in the
// method.
const TDBClientOp kGetMaxRecVersion{"GetMaxRecVersion", {}, R::Scalar};

}  // namespace

const TDBClientClass& TDBClientFeed::ClientClass() {
    // The GetAll with the JSON text is not callable by name: it writes a text back.
    static const TDBClientClass k{"TDBClientFeed", "TSMFeed",
                                 {&kSaveUpdate, &kDelete, &kGet, &kGetAll, &kGetMaxRecVersion},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientFeed>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientFeed::SaveUpdate(const TFeed* DBObject, bool aUpdatePhoto) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject), aUpdatePhoto});
}

std::unique_ptr<TSysResponseTest> TDBClientFeed::Delete(const TFeed* DBObject) {
    return CallResponse(kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TFeed* TDBClientFeed::Get(qint32 Id) { return CallObject<TFeed>(kGet, {Id}); }

std::unique_ptr<TDBList<TFeed>> TDBClientFeed::GetAll(bool Detailed) { return CallList<TFeed>(kGetAll, {Detailed}); }

std::unique_ptr<TDBList<TFeed>> TDBClientFeed::GetAll(bool Detailed, QString& strJson) {
    // Takes the timeout from kGetAll, so the limit set for the plain GetAll applies here too.
    std::unique_ptr<TRestConnection> connection = NewDBConnection(kGetAll.TimeoutMs);
    // Thrown before strJson is touched, so the caller's text keeps its old value when no
    // connection is available.
    if (!connection) throw ESysError(QStringLiteral("Não foi possível abrir a ligação ao servidor."));
    const TJSONValue answer = connection->SMFeedClient()->GetAll(Detailed);
    // Written ahead of decoding so that the caller has the text even when the list cannot be
    // built.
    strJson = AsciiJsonText(answer.Text());
    // Decoded while the connection still holds the answer; the items live
    // with the data client, the list is the caller's.
    TDBJsonSerializer* serializer = Serializer();
    // Must be set before DecodeList, which creates the items: ownership then rests with the
    // deserializer and not with the returned list, so the items must not be used after the data
    // client is gone.
    serializer->Deserializer().SetOwnsObjects(true);
    auto list = std::make_unique<TDBList<TFeed>>();
    // A null result means the answer could not be decoded; strJson is already filled by then.
    if (!serializer->Deserializer().DecodeList(answer, TFeed::StaticMeta, *list)) return nullptr;
    return list;
}

TDateTime TDBClientFeed::GetMaxRecVersion() { return CallScalar<TDateTime>(kGetMaxRecVersion, {}); }

QString TDBClientFeed::AsciiJsonText(const QByteArray& aUtf8Json) { return DBAsciiJsonText(aUtf8Json); }
