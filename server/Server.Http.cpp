#include "Server.Http.h"

#include "Server.Service.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaObject>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

class THttpFront : public QAbstractHttpServer {
public:
    enum class TRole { Application, Report };
    THttpFront(TVantorService& aService, TRole aRole) : FService(aService), FRole(aRole) {}

protected:
    bool handleRequest(const QHttpServerRequest& aRequest, QTcpSocket* aSocket) override {
        TServerRequest r;
        switch (aRequest.method()) {
        case QHttpServerRequest::Method::Get: r.Verb = "GET"; break;
        case QHttpServerRequest::Method::Post: r.Verb = "POST"; break;
        case QHttpServerRequest::Method::Put: r.Verb = "PUT"; break;
        case QHttpServerRequest::Method::Delete: r.Verb = "DELETE"; break;
        default: r.Verb = "OTHER"; break;
        }
        r.Path = aRequest.url().path(QUrl::FullyEncoded).toLatin1();
        r.Authorization = aRequest.value("Authorization");
        r.Pragma = aRequest.value("Pragma");
        r.Body = aRequest.body();
        TServerReply reply;
        if (FRole == TRole::Report) reply = FService.HandleReport(r);
        else if (!r.Path.contains("/datasnap/") && r.Verb == "GET") reply = FService.HandleUpdateFile(r.Path);
        else reply = FService.Handle(r);

        QHttpServerResponder responder = makeResponder(aRequest, aSocket);
        responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(reply.Status));
        responder.writeHeader("Content-Type", reply.ContentType);
        responder.writeHeader("Content-Length", QByteArray::number(reply.Body.size()));
        if (!reply.Pragma.isEmpty()) responder.writeHeader("Pragma", reply.Pragma);
        responder.writeBody(reply.Body);
        return true;
    }

    void missingHandler(const QHttpServerRequest& aRequest, QTcpSocket* aSocket) override {
        makeResponder(aRequest, aSocket).write(QHttpServerResponder::StatusCode::NotFound);
    }

private:
    TVantorService& FService;
    TRole FRole;
};

}  // namespace

TVantorServerThread::TVantorServerThread(TServerOptions aOptions) : FOptions(std::move(aOptions)) {}

TVantorServerThread::~TVantorServerThread() { Stop(); }

bool TVantorServerThread::StartAndWait(QString* aError) {
    start();
    QMutexLocker lock(&FMutex);
    while (!FDone) FReady.wait(&FMutex);
    if (aError) *aError = FError;
    return FOk;
}

void TVantorServerThread::Stop() {
    if (isRunning()) {
        quit();
        wait();
    }
}

quint16 TVantorServerThread::Port() const {
    QMutexLocker lock(&FMutex);
    return FPort;
}

quint16 TVantorServerThread::ReportPort() const {
    QMutexLocker lock(&FMutex);
    return FReportPort;
}

void TVantorServerThread::RunOnServer(const std::function<void(TVantorService&)>& aWork) {
    QObject* context = nullptr;
    {
        QMutexLocker lock(&FMutex);
        context = FContext;
    }
    if (!context) return;
    QMetaObject::invokeMethod(context, [this, &aWork] { aWork(*FService); }, Qt::BlockingQueuedConnection);
}

void TVantorServerThread::run() {
    auto report = [this](bool aOk, const QString& aError, quint16 aPort, quint16 aReportPort, QObject* aContext) {
        QMutexLocker lock(&FMutex);
        FOk = aOk;
        FError = aError;
        FPort = aPort;
        FReportPort = aReportPort;
        FContext = aContext;
        FDone = true;
        FReady.wakeAll();
    };
    std::unique_ptr<TVantorService> service;
    try {
        service = std::make_unique<TVantorService>(FOptions);
    } catch (const std::exception& e) {
        report(false, QString::fromUtf8(e.what()), 0, 0, nullptr);
        return;
    }
    FService = service.get();
    QObject context;
    // The report server sits on the next port. With an ephemeral port the
    // pair is tried again when that next port is taken.
    std::unique_ptr<THttpFront> app;
    std::unique_ptr<THttpFront> reportFront;
    quint16 port = 0, reportPort = 0;
    const int attempts = FOptions.Port == 0 && FOptions.Report ? 20 : 1;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        reportFront.reset();
        app = std::make_unique<THttpFront>(*service, THttpFront::TRole::Application);
        port = app->listen(FOptions.Address, FOptions.Port);
        if (!port) break;
        if (!FOptions.Report || port == 65535) break;
        reportFront = std::make_unique<THttpFront>(*service, THttpFront::TRole::Report);
        reportPort = reportFront->listen(FOptions.Address, quint16(port + 1));
        if (reportPort) break;
    }
    if (!port) {
        report(false, QStringLiteral("Não foi possível escutar em %1:%2.").arg(FOptions.Address.toString()).arg(FOptions.Port), 0, 0, nullptr);
        return;
    }
    if (!reportPort) reportFront.reset();
    report(true, QString(), port, reportPort, &context);
    exec();
    {
        QMutexLocker lock(&FMutex);
        FContext = nullptr;
    }
    reportFront.reset();
    app.reset();
    FService = nullptr;
}
