// A card-reader program for the tests: it reads the PIN from its standard
// input and, as its environment says, writes the two result files into the
// folder it is given, waits, and ends with an exit code.
//   FAKE_CIDLET_DATA     file copied as cc_info.txt
//   FAKE_CIDLET_PICTURE  file copied as cc_picture.jpg
//   FAKE_CIDLET_RECORD   file that receives its arguments and the PIN read
//   FAKE_CIDLET_SLEEP_MS time to wait before ending
//   FAKE_CIDLET_EXIT     exit code (default 0)

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    char line[256] = {};
    const QByteArray pin = std::fgets(line, sizeof line, stdin) ? QByteArray(line).trimmed() : QByteArray();
    if (const QByteArray record = qgetenv("FAKE_CIDLET_RECORD"); !record.isEmpty()) {
        QFile f(QString::fromLocal8Bit(record));
        if (f.open(QIODevice::WriteOnly)) {
            f.write("args:" + args.join(QLatin1Char('|')).toUtf8() + "\n");
            f.write("pin:" + pin + "\n");
            f.write("pid:" + QByteArray::number(QCoreApplication::applicationPid()) + "\n");
        }
    }
    const QDir out(args.value(0));
    auto copy = [&out](const char* aVariable, const char* aName) {
        const QByteArray from = qgetenv(aVariable);
        if (!from.isEmpty()) QFile::copy(QString::fromLocal8Bit(from), out.filePath(QString::fromLatin1(aName)));
    };
    copy("FAKE_CIDLET_DATA", "cc_info.txt");
    copy("FAKE_CIDLET_PICTURE", "cc_picture.jpg");
    if (const int ms = qEnvironmentVariableIntValue("FAKE_CIDLET_SLEEP_MS"); ms > 0) QThread::msleep(ms);
    return qEnvironmentVariableIntValue("FAKE_CIDLET_EXIT");
}
