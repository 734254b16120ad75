// The window closes only once its download has ended.

#include "FakeUpdateServer.h"
#include "Sys.Deployment.h"
#include "TestSupport.h"
#include "View.Main.Freshet.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QThread>
#include <gtest/gtest.h>

namespace {

bool waitFor(const std::function<bool()>& aCondition, int aTimeoutMs = 15000) {
    QElapsedTimer timer;
    timer.start();
    while (!aCondition()) {
        if (timer.elapsed() > aTimeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

TEST(FreshetWindow, CloseDuringTheInstallerDownloadWaitsForTheTransfer) {
    FakeUpdateServer server;
    QByteArray installer;
    for (int i = 0; i < 30000; ++i) installer.append(char('a' + i % 23));
    server.SetFile("/Beta.txt", "");
    server.SetFile("/files/Setup_X.exe", installer, FakeUpdateServer::TMisbehaviour::Slow);
    server.SetSlow(1000, 20);  // about 0.6 s
    // A digest that does not match: the finished download is left unopened.
    server.SetFile("/Freshet.ini", "[R7X]\nAppName=Gym Desk\nAppFileName=Setup_X.exe\nAppFilePath=" +
                                       server.BaseUrl().toUtf8() + "/files/\nAppVersion=4.1.162\nAppFileSHA256=" +
                                       QByteArray(64, '0') + "\n");

    const QString root = TestSupport::MakeTempDir("window");
    TestSupport::WriteFileBytes(root + "/deployment.ini", "[Deployment]\nUpdateServerUrl=" + server.BaseUrl().toUtf8() + "\n");
    const QString previousDeployment = TSysDeployment::GetInstance().FileName();
    TSysDeployment::GetInstance().SetFileName(root + "/deployment.ini");
    struct Restore {
        QString file;
        ~Restore() { TSysDeployment::GetInstance().SetFileName(file); }
    } restore{previousDeployment};

    TViewMainFreshet window({"R7X", "4.1.161", "ABC123"});
    window.show();
    auto* memo = window.findChild<QPlainTextEdit*>("Memo1");
    auto* status = window.findChild<QLabel*>("Label1");
    ASSERT_TRUE(memo && status);

    // Close once the installer's bytes are flowing: the index's download shows
    // a speed too, so the transfer's own line must be there first.
    ASSERT_TRUE(waitFor([&] {
        return memo->toPlainText().endsWith(QString::fromUtf8("A tranferir...")) && status->text().endsWith("KB/s");
    })) << memo->toPlainText().toStdString();
    window.close();
    EXPECT_TRUE(window.isVisible());

    ASSERT_TRUE(waitFor([&] { return !window.isVisible(); })) << memo->toPlainText().toStdString();
    // The transfer ran to its end instead of being dropped.
    QString path;
    for (const QString& line : memo->toPlainText().split('\n'))
        if (line.startsWith(QString::fromUtf8("O ficheiro está em: "))) path = line.mid(20);
    ASSERT_FALSE(path.isEmpty()) << memo->toPlainText().toStdString();
    EXPECT_EQ(TestSupport::ReadFileBytes(path), installer);
}

}  // namespace
