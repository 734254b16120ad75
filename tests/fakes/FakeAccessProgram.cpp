/*
 * Presents a card by putting the device's prefix before its number and asking the server for
 * access over a separately signed-in connection. The first presentation signs in and looks up the
 * device; later ones reuse the connection, its session id and the cached prefixes. Failures come
 * back as text in the answer instead of as exceptions, so a caller checks Answered before reading
 * the refusal flags.
 */
#include "FakeAccessProgram.h"

#include "DB.Client.AccDev.h"
#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Rest.Connection.h"
#include "Rest.Proxy.TSMAccReq.h"
#include "Rest.Proxy.TSMAuth.h"
#include "Sys.Connection.h"
#include "SysEncryptation.h"

#include <exception>

FakeAccessProgram::FakeAccessProgram(QString aGatewayLogin) : FLogin(std::move(aGatewayLogin)) {}
FakeAccessProgram::~FakeAccessProgram() = default;

TRestConnection* FakeAccessProgram::Gateway(QString& aError) {
    if (FGateway) {
        // A refused call leaves the connection without its session, as a new one has none.
        FGateway->DSRestConnection1()->SetSessionID(FSession);
        return FGateway.get();
    }
    // Held locally until the login is accepted: a refusal drops this connection and leaves
    // FGateway empty, so the next presentation signs in again.
    auto connection = std::make_unique<TRestConnection>();
    const QString digest = TSysEncryptation::MD5WithPassForEncrypt(TSysConnection::GetInstance().Password());
    // A program of its own (not the back office's, nor the members' app).
    const TJSONValue answer = connection->SMAuthClient()->Authentication4(
        TDBClient::EncodeStringParameter(FLogin), TDBClient::EncodeStringParameter(digest), true, true, 0, 0, 0, 0, 0, 0, 0, QString(),
        int(TModuleId::SrcAPI), 0, 0, 0, QString(), QStringLiteral("fake-gateway"), false, true);
    TDBJsonSerializer serializer(false);
    const TULogin* login = serializer.FromJson<TULogin>(answer);
    // The login passes only with a MessageKind of 0. A missing value becomes -1 and so counts as
    // refused, like an answer that yields no login at all.
    if (!login || login->MessageKind().ValueOr(-1) != 0) {
        aError = QStringLiteral("the gateway's login was refused");
        return nullptr;
    }
    // Kept apart from the connection so that it can be put back before each later call.
    FSession = connection->DSRestConnection1()->SessionID();
    FGateway = std::move(connection);
    return FGateway.get();
}

// Looks a device up once and remembers the result for the life of this object, so a prefix changed
// on the server afterwards is not seen. A device that is not found is remembered too, with empty
// prefixes, and its cards are then sent bare.
FakeAccessProgram::TPrefixes FakeAccessProgram::PrefixesOf(qint64 aDevice) {
    auto it = FPrefixes.find(aDevice);
    if (it != FPrefixes.end()) return *it;
    TPrefixes p;
    TDBClientAccDev devices;
    if (const TAccDev* d = devices.Get(qint32(aDevice), false)) {
        p.In = d->PrefixIn().ValueOrDefault();
        p.Out = d->PrefixOut().ValueOrDefault();
    }
    FPrefixes.insert(aDevice, p);
    return p;
}

FakeAccessProgram::TAnswer FakeAccessProgram::Present(const QString& aCardNumber, qint64 aDevice, TWay aWay, bool aForce) {
    TAnswer a;
    // Counted before anything can fail, so refused logins and failed calls are reads too.
    ++FReads;
    try {
        const TPrefixes p = PrefixesOf(aDevice);
        // With an entry prefix "E" and an exit prefix "S", card 123 is sent as "E123" on entry and
        // "S123" on exit. The prefix is what carries the direction: the call below has no argument
        // for it.
        const QString read = (aWay == TWay::Exit ? p.Out : p.In) + aCardNumber;
        TRestConnection* gateway = Gateway(a.Error);
        if (!gateway) return a;
        // Straight through the gateway's connection (a data client calls on the session's).
        const TJSONValue answer = gateway->SMAccReqClient()->GetAccess(TDBClient::EncodeStringParameter(read),
                                                                       TDBClient::EncodeStringParameter(QString::number(aDevice)),
                                                                       aForce ? 1 : 0, FPassBackSeconds, 0, 0, 0, 1);
        TDBJsonSerializer serializer(false);
        const TAccReq* r = serializer.FromJson<TAccReq>(answer);
        if (!r) {
            a.Error = QStringLiteral("no passage in the answer");
            return a;
        }
        // From here the server has answered, even if it refuses the person: a refusal shows in the
        // flags, not in Error.
        a.Answered = true;
        a.Id = r->Id();
        a.EntryRefused = r->BlockCheckIn() == 1;
        a.ExitRefused = r->BlockCheckOut() == 1;
        a.Valid = r->ValidAccess() == 1;
        // The caller gets a record of its own that it can keep after this call. It holds just the
        // fields set below, so a test that needs another one must have it added here.
        auto copy = std::make_shared<TAccReq>();
        copy->SetId(r->Id());
        copy->SetCardNumber(r->CardNumber());
        copy->SetCheckIn(r->CheckIn());
        copy->SetCheckOut(r->CheckOut());
        copy->SetBlockCheckIn(r->BlockCheckIn());
        copy->SetBlockCheckOut(r->BlockCheckOut());
        copy->SetValidAccess(r->ValidAccess());
        copy->SetInvalidCard(r->InvalidCard());
        copy->SetInvalidDevice(r->InvalidDevice());
        copy->SetInvalidContract(r->InvalidContract());
        copy->SetUnpaidCheckIn(r->UnpaidCheckIn());
        copy->SetEntryExceededCheckIn(r->EntryExceededCheckIn());
        copy->SetInvalidScheduleCheckIn(r->InvalidScheduleCheckIn());
        copy->SetInvalidScheduleCheckOut(r->InvalidScheduleCheckOut());
        copy->SetZoneDeniedCheckIn(r->ZoneDeniedCheckIn());
        copy->SetWarning(r->Warning());
        copy->SetWarningOut(r->WarningOut());
        copy->SetNoValidAccess(r->NoValidAccess());
        copy->SetPassBackTimer(r->PassBackTimer());
        copy->SetDoneAccess(r->DoneAccess());
        copy->SetAllowedAccess(r->AllowedAccess());
        a.Passage = copy;
    } catch (const std::exception& e) {
        // Also reached when the prefix lookup throws; nothing is cached then, and the next read
        // looks the device up again.
        a.Error = QString::fromUtf8(e.what());
    }
    return a;
}
