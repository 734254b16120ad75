// The cloud-storage client's readers of the service's answers: a listing
// page, a token answer, an error summary and the relay's poll answer. The
// first input byte picks the reader. A page either fills whole entries with
// their members or adds nothing; nothing throws.

#include "Fuzz.Targets.h"

#include "Sys.Dropbox.h"

namespace Fuzz {

int CloudAnswer(const uint8_t* aData, size_t aSize) {
    TInput in{aData, aSize};
    const uint8_t pick = in.Byte();
    const QByteArray body = in.Rest();
    switch (pick % 4) {
    case 0: {
        TDP_File_InfoList out;
        QString cursor;
        bool more = false;
        const bool folders = (pick & 4) != 0;
        const bool ok = TDropboxAPI::ParseListPage(body, out, folders, cursor, more);
        if (!ok) Require(out.empty(), "a refused page adds nothing");
        for (const auto& e : out) {
            Require(e != nullptr, "an entry");
            Require(folders || !e->IsFolder(), "folders only when asked");
            Require(e->FileSize() >= 0, "a size that is not negative");
        }
        break;
    }
    case 1:
        (void)TDropboxAPI::TokenMember(body, "refresh_token");
        (void)TDropboxAPI::TokenMember(body, "access_token");
        break;
    case 2: (void)TDropboxAPI::ErrorSummary(body); break;
    case 3: {
        const QString code = TDropboxAPI::RelayCode(200, body);
        if (body == "{\"result\":[\"\"]}") Require(code.isEmpty(), "the empty answer keeps polling");
        Require(TDropboxAPI::RelayCode(404, body).isEmpty(), "only a 200 counts");
        break;
    }
    }
    return 0;
}

}  // namespace Fuzz
