// The contract templates a club offers: a save keeps to the club the
// template names, leaves the two system documents (keys below 0) alone and
// takes only a PDF, with the title and the file name within their columns.

#include "Server.AreaKit.h"
#include "Server.Generic.h"
#include "Server.Methods.h"
#include "Server.Store.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Sys.Response.Test.h"

using namespace ServerKit;

namespace {

// Checks an uploaded template from start to finish before anything is stored. SaveAttach decodes
// the entity, runs its checks in order and returns at the first that fails. It then writes the
// cleaned values back into that same entity and passes it to SaveAndAnswer. The registration at
// the end ties it to the method name clients call.
constexpr qsizetype kAttachTitleMax = 30;
constexpr qsizetype kAttachFileNameMax = 50;

QByteArray SaveAttach(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* sent = dynamic_cast<TAttach*>(DecodeEntity(c.Arg(0), Meta("TAttach"), serializer));
    if (!sent) throw BadRequest(QStringLiteral("Contrato em falta."));
    const qint64 id = sent->Id();
    if (id < 0) return Refused(S("Este é um contrato de sistema.\r\nNão pode ser modificado."), id);
    const qint64 club = TServerStore::KeyOf(sent->ClubId());
    if (club <= 0 || !c.Store.ClassOf(Meta("TClub"), club)) return Refused(S("O contrato tem de pertencer a um clube."), id);
    // Key 0 is a new template and skips this. For an existing one the stored club must equal the
    // sent one: template 12 of club 7 sent with club 8 is refused, so a save cannot move it.
    if (id > 0) {
        TObjectArena arena;
        auto* stored = LoadAs<TAttach>(c.Store, id, arena);
        if (!stored || TServerStore::KeyOf(stored->ClubId()) != club) return Refused(S("Contrato não encontrado."), id);
    }
    const QString title = sent->Description().ValueOrDefault().trimmed();
    if (title.isEmpty()) return Refused(S("Preencha o \"Título do contrato\""), id);
    // Measured after trimming, in UTF-16 units: 30 pass, 31 are refused. The message repeats the
    // number, so change both together.
    if (title.size() > kAttachTitleMax) return Refused(S("O título do contrato não pode ultrapassar 30 carateres."), id);
    const QString fileName = sent->FileName().trimmed();
    if (fileName.isEmpty()) return Refused(S("O contrato não tem ficheiro."), id);
    if (fileName.size() > kAttachFileNameMax) return Refused(S("Nome do ficheiro não pode ultrapassar 50 carateres."), id);
    if (!sent->FileAttach().startsWith("%PDF-")) return Refused(S("O ficheiro do contrato tem de ser um PDF."), id);
    // The record takes the trimmed texts that were measured, not the ones sent.
    sent->SetDescription(title);
    sent->SetFileName(fileName);
    sent->SetEnabled(sent->Enabled() != 0 ? 1 : 0);
    sent->SetOnline(sent->Online() != 0 ? 1 : 0);
    return SaveAndAnswer(c, sent);
}

}  // namespace

VANTOR_SERVER_METHODS(ContractTemplates) {
    using A = TAccessRule;
    aMethods.Write("TSMAttach.SaveUpdate", A::BackOffice(), &SaveAttach);
}
