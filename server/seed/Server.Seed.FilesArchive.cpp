// The digital archive's demo: the SAF-T records of the SAF-T seed in the
// archive's states (nothing asked, asked and then made ready) and three older
// monthly records of three years before the seed's, waiting, failed and expired, so
// that the list shows each state. The older records hold no file (an
// extraction writes one from the documents then) and end long before the
// last file, so issuing stays as the SAF-T seed left it.

#include "Server.AreaKit.h"
#include "Server.Seed.h"

#include "DB.Schema.h"
#include "DB.SchemaEnum.h"

#include <QSqlQuery>

using namespace ServerKit;

namespace {

void FilesArchiveSetState(TServerStore& aStore, qint64 aId, int aState, const QVariant& aLink) {
    aStore.Run(QStringLiteral("UPDATE main.\"Saft\" SET \"ArchiveStateId\" = ?, \"ArchiveLink\" = ? WHERE \"Id\" = ?"), {aState, aLink, aId}).finish();
}

}  // namespace

VANTOR_SERVER_SEED(FilesArchive) {
    const qint64 company = FirstKey(aStore, QStringLiteral("SELECT MIN(\"Id\") FROM \"Company\""));
    if (company <= 0) return;
    // The SAF-T seed's records, newest period first: the last month's archive
    // is asked for (the server makes it with the archive's own job once its
    // report server listens, so that its link is that server's), the others
    // not asked yet.
    QList<qint64> records;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\" FROM \"Saft\" WHERE \"CompanyId\" = ? ORDER BY \"EndDate\" DESC, \"SaftTypeId\" DESC, \"Id\""),
                                  {company});
        while (q.next()) records << q.value(0).toLongLong();
        q.finish();
    }
    if (records.isEmpty()) return;
    FilesArchiveSetState(aStore, records.first(), 1, QVariant());
    const int year = aStore.Now().Date().year() - 3;
    struct TOld {
        int Month, State;
        const char* Report;
    };
    const TOld old[] = {{1, 1, nullptr}, {2, 3, "Arquivo digital: não foi possível imprimir os documentos do período."}, {3, 4, nullptr}};
    TObjectArena arena;
    for (const TOld& o : old) {
        auto* saft = arena.Make<TSaft>();
        const QDate first(year, o.Month, 1);
        saft->SetStartDate(TDateTime::FromDate(first));
        saft->SetEndDate(TDateTime::FromDate(first.addMonths(1).addDays(-1)).AddMs(TDateTime::MsPerDay - 1000));
        saft->SetSaftTypeId(1);
        saft->SetExtractStateId(int(TExtractState::esFinished));
        if (o.Report) saft->SetStateReport(QString::fromUtf8(o.Report));
        saft->SetArchiveStateId(o.State);
        saft->SetRecVersion(aStore.Now());
        saft->SetCompanyId(Ref<TCompany>(arena, company));
        aStore.Save(saft);
    }
}
