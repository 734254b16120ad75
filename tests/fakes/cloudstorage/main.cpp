// The cloud-storage stand-in as a program, for the gallery and the demo:
//   vantor-fake-cloudstorage [--port N] [--refresh-token TOKEN] [--deployment FILE]
// Prints "cloud storage on http://127.0.0.1:<port>" when it listens; with
// --deployment it adds its settings to that file (replacing earlier ones).

#include "FakeCloudStorage.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    quint16 port = 0;
    QString deployment;
    FakeCloudStorage storage;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--port")) port = quint16(args.at(++i).toUInt());
        else if (args.at(i) == QLatin1String("--refresh-token")) storage.AcceptRefreshToken(args.at(++i));
        else if (args.at(i) == QLatin1String("--deployment")) deployment = args.at(++i);
    }
    if (!storage.Start(port)) {
        std::fprintf(stderr, "cannot listen\n");
        return 1;
    }
    if (!deployment.isEmpty()) {
        QFile file(deployment);
        QStringList lines;
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
                if (!line.startsWith(QLatin1String("Dropbox")) && !line.isEmpty()) lines << line;
            file.close();
        }
        if (lines.isEmpty()) lines << QStringLiteral("[Deployment]");
        lines << storage.DeploymentLines();
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return 1;
        file.write((lines.join(u'\n') + u'\n').toUtf8());
        file.close();
    }
    std::printf("cloud storage on %s\n", qPrintable(storage.BaseUrl()));
    std::fflush(stdout);
    return app.exec();
}
