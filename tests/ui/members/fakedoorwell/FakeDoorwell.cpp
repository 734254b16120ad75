// A card-reader program for the tests: writes FAKE_DOORWELL_NUMBER (when
// set) to the file named by its argument, waits FAKE_DOORWELL_SLEEP_MS and
// ends with FAKE_DOORWELL_EXIT; FAKE_DOORWELL_RECORD receives its arguments.

#include <QCoreApplication>
#include <QFile>
#include <QThread>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (const QByteArray record = qgetenv("FAKE_DOORWELL_RECORD"); !record.isEmpty()) {
        QFile f(QString::fromLocal8Bit(record));
        if (f.open(QIODevice::WriteOnly)) f.write(args.join(QLatin1Char('|')).toUtf8());
    }
    if (const QByteArray number = qgetenv("FAKE_DOORWELL_NUMBER"); !number.isEmpty() && !args.isEmpty()) {
        QFile f(args.first());
        if (f.open(QIODevice::WriteOnly)) f.write(number + "\r\nsecond line\r\n");
    }
    if (const int ms = qEnvironmentVariableIntValue("FAKE_DOORWELL_SLEEP_MS"); ms > 0) QThread::msleep(ms);
    return qEnvironmentVariableIntValue("FAKE_DOORWELL_EXIT");
}
