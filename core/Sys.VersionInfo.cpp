/*
 * Picks the server path from a random draw, hands it to the application object with the identity,
 * then runs the installed login. The two setters and SetAppConfig share the replaceable callbacks
 * under one mutex.
 */
#include "Sys.VersionInfo.h"

#include "DB.SchemaEnum.h"
#include "Sys.InitApp.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>

#include <algorithm>

namespace {
QMutex gMutex;
TSysVersionInfo::TRandomSource gRandom;
TSysVersionInfo::TReportStartupLogin gReportLogin;

int defaultDraw() { return int(QRandomGenerator::global()->bounded(1000)); }
}  // namespace

QString TSysVersionInfo::UrlPathForDraw(int aDraw) {
    const int r = std::clamp(aDraw, 0, 999);
    // 0 to 250 give sa, 251 to 500 sb, 501 to 750 sc, 751 to 999 sd.
    const char* pool = r <= 250 ? "sa" : r <= 500 ? "sb" : r <= 750 ? "sc" : "sd";
    return QStringLiteral("/api54.0%1WIN/QEN_ServerISAPI.dll").arg(QLatin1String(pool));
}

void TSysVersionInfo::SetRandomSource(TRandomSource aSource) {
    QMutexLocker lock(&gMutex);
    gRandom = std::move(aSource);
}

void TSysVersionInfo::SetReportStartupLogin(TReportStartupLogin aLogin) {
    QMutexLocker lock(&gMutex);
    gReportLogin = std::move(aLogin);
}

void TSysVersionInfo::SetAppConfig() {
    TRandomSource random;
    TReportStartupLogin reportLogin;
    {
        // Copies are taken so neither callback runs under the non-recursive lock; one calling a
        // setter would otherwise deadlock.
        QMutexLocker lock(&gMutex);
        random = gRandom;
        reportLogin = gReportLogin;
    }
    const int draw = random ? random() : defaultDraw();
    TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, UrlPathForDraw(draw));
    if (reportLogin) reportLogin();
}
