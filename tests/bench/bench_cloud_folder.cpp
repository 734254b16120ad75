// The cloud folder's listing against the loopback cloud-storage stand-in
// with a big account: <clubs> club folders holding <members> member folders
// in all (each with its section folder and two files). Prints the time of
// one member's section as the panel lists it (the root's club folders, the
// member's folders in each, the section in those, none recursively, the
// pattern last) beside the whole root listed recursively; fails when the
// section takes over 1 s (median) or misses one of the member's two files.
//   bench/cloud-folder-bench.sh [build-dir] [clubs=200] [members=5000] [runs=5]

#include "Bench.h"
#include "FakeCloudStorage.h"
#include "Sys.Dropbox.h"
#include "ViewModel.Dropbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int clubs = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    const int members = argc > 2 ? std::max(1, atoi(argv[2])) : 5000;
    const int runs = std::max(Bench::Runs("CLOUD_BENCH_RUNS"), argc > 3 ? atoi(argv[3]) : 0);
    FakeCloudStorage fake;
    if (!fake.Start()) return 1;
    fake.AcceptRefreshToken(QStringLiteral("bench"));
    fake.SetPageSize(2000);
    for (int m = 0; m < members; ++m) {
        const QString folder = QStringLiteral("/QENDropbox/Club%1/%2-S%3/Comercial/").arg(m % clubs + 1).arg(m + 1).arg(m + 1, 5, 10, QLatin1Char('0'));
        fake.AddFile(folder + QStringLiteral("Ficha.pdf"), "%PDF-");
        fake.AddFile(folder + QStringLiteral("Contrato.pdf"), "%PDF-");
    }
    TDropboxEndpoints e;
    e.AuthorizeUrl = e.ApiUrl = e.ContentUrl = e.RelayUrl = fake.BaseUrl();
    e.AppKey = QString::fromLatin1(FakeCloudStorage::kAppKey);
    const QString member = QString::number(members / 2);
    Bench::TReport report(QStringLiteral("Cloud folder: %1 club folders, %2 member folders, %3 files; %4 runs").arg(clubs).arg(members).arg(members * 2).arg(runs));
    const QString section = QStringLiteral("one member's section, targeted"), whole = QStringLiteral("the whole root, recursively");
    report.Goal(section, 1000);
    report.Goal(whole, 0);
    for (int r = 0; r < runs; ++r) {
        TDropboxAPI api(QStringLiteral("bench"), e);
        QString msg;
        bool missing = false, noConfig = false;
        const TDP_File_InfoList shown = report.Time(section, [&] {
            auto candidates = TViewModelDropbox::ListCandidates(api, member, QStringLiteral("Comercial"), msg, missing, noConfig);
            return TViewModelDropbox::Select(*candidates, member, QStringLiteral("Comercial"), [](qint64) { return true; });
        });
        report.Count(QStringLiteral("files of the member's section"), 2, qint64(shown.size()));
        size_t all = 0;
        const TDP_File_InfoList shownWhole = report.Time(whole, [&] {
            auto listing = api.ListFiles(TViewModelDropbox::RootFolder, msg, missing, noConfig, true);
            all = listing->size();
            return TViewModelDropbox::Select(*listing, member, QStringLiteral("Comercial"), [](qint64) { return true; });
        });
        report.Count(QStringLiteral("files of the section found in the whole root"), 2, qint64(shownWhole.size()));
        if (r == 0) report.Note(QStringLiteral("the whole root: %1 entries listed").arg(all));
    }
    return report.Finish() ? 0 : 1;
}
