// What the member screens read and write beside the member: its addresses
// (on their own), its photo, and who sold, trains and feeds it on the lines
// of a document.

#include "Server.AreaKit.h"
#include "Server.Generic.h"
#include "Server.Methods.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"

using namespace ServerKit;

namespace {

QByteArray AddressGet(TCallContext& c) {
    TObjectArena arena;
    return JsonOf(LoadAs<TAddress>(c.Store, c.Arg(0).Int, arena));
}

// Whose address it is decides who may write it (the store's rules).
QByteArray AddressSave(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    return SaveAndAnswer(c, DecodeEntity(c.Arg(0), TAddress::StaticMeta, serializer));
}

QByteArray AddressDelete(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    const qint64 id = TServerStore::KeyOf(DecodeEntity(c.Arg(0), TAddress::StaticMeta, serializer));
    if (!c.Store.Delete(TAddress::StaticMeta, id)) return Refused(QStringLiteral("O registo já não existe."), id);
    return ResponseRecord(true, TSysCRUDOperation::PDeleted, id);
}

// The member's photo (the member's own, else the person's); null without one.
QByteArray MemberPhoto(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    qint64 photo = FirstKey(c.Store, QStringLiteral("SELECT \"PhotoId\" FROM \"Member\" WHERE \"Id\" = ?"), {id});
    if (photo <= 0) photo = FirstKey(c.Store, QStringLiteral("SELECT \"EntityPhotoId\" FROM \"Entity\" WHERE \"Id\" = ? AND \"Id\" IN (SELECT \"Id\" FROM \"Member\")"), {id});
    TObjectArena arena;
    return JsonOf(LoadAs<TPhoto>(c.Store, photo, arena));
}

}  // namespace

VANTOR_SERVER_METHODS(MemberRecords) {
    using A = TAccessRule;
    aMethods.Read("TSMAddress.Get", A::BackOffice(), &AddressGet);
    aMethods.Write("TSMAddress.SaveUpdate", A::BackOffice(), &AddressSave);
    aMethods.Write("TSMAddress.Delete", A::BackOffice(), &AddressDelete);
    aMethods.Read("TSMMember.GetMemberPhoto", A::BackOffice().OrOwn(A::TOwn::Entity, 0), &MemberPhoto);
}
