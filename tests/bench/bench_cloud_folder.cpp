// The cloud folder's listing against the loopback cloud-storage stand-in
// with a big account: <clubs> club folders holding <members> member folders
// in all (each with its section folder and two files). Prints the time of
// one member's section as the panel lists it (the root's club folders, the
// member's folders in each, the section in those, none recursively, the
// pattern last) beside the whole root listed recursively.
//   bench_cloud_folder [clubs=200] [members=5000] [runs=5]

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
    const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 5;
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
    std::vector<double> section, whole;
    size_t found = 0, all = 0;
    for (int r = 0; r < runs; ++r) {
        TDropboxAPI api(QStringLiteral("bench"), e);
        QString msg;
        bool missing = false, noConfig = false;
        QElapsedTimer t;
        t.start();
        auto candidates = TViewModelDropbox::ListCandidates(api, member, QStringLiteral("Comercial"), msg, missing, noConfig);
        const TDP_File_InfoList shown =
            TViewModelDropbox::Select(*candidates, member, QStringLiteral("Comercial"), [](qint64) { return true; });
        section.push_back(double(t.nsecsElapsed()) / 1e6);
        found = shown.size();
        t.restart();
        auto listing = api.ListFiles(TViewModelDropbox::RootFolder, msg, missing, noConfig, true);
        const TDP_File_InfoList shownWhole =
            TViewModelDropbox::Select(*listing, member, QStringLiteral("Comercial"), [](qint64) { return true; });
        whole.push_back(double(t.nsecsElapsed()) / 1e6);
        all = listing->size();
        if (shownWhole.size() != found) std::printf("mismatch: %zu vs %zu\n", shownWhole.size(), found);
    }
    std::sort(section.begin(), section.end());
    std::sort(whole.begin(), whole.end());
    std::printf("account: %d club folders, %d member folders, %d files\n", clubs, members, members * 2);
    std::printf("one member's section (targeted): median %.1f ms, best %.1f ms, %zu files (goal: within 1000 ms)\n",
                section[section.size() / 2], section.front(), found);
    std::printf("whole root recursively:          median %.1f ms, best %.1f ms, %zu files listed\n", whole[whole.size() / 2],
                whole.front(), all);
    return 0;
}
