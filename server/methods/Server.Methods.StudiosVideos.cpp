// Studios, closing days and the member app's class videos: generic reads,
// saves and deletes, writes guarded by their screens' permissions; a
// closing day must end after it starts (a category with videos is kept by
// the store's link rule).

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Server.Generic.h"
#include "Server.Methods.h"
#include "Server.Store.h"

namespace {

QByteArray SaveClosingDay(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* day = dynamic_cast<TClosDay*>(DecodeEntity(c.Arg(0), TClosDay::StaticMeta, serializer));
    if (!day) throw BadRequest(QStringLiteral("Feriado em falta."));
    if (day->EndClosed() < day->StartClosed())
        return ResponseRecord(false, TSysCRUDOperation::PNone, day->Id(),
                              QStringLiteral("A data de fim tem de ser posterior à data de início."));
    return SaveAndAnswer(c, day);
}

}  // namespace

VANTOR_SERVER_METHODS(StudiosVideos) {
    using A = TAccessRule;
    aMethods.Write("TSMClosDay.SaveUpdate", A::Screen(1030), &SaveClosingDay);
}
