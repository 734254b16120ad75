#include "Gat.Config.h"

TGatConfig& TGatConfig::GetInstance() {
    static TGatConfig instance;
    return instance;
}

TGatConfig::TGatConfig() : FLineEnd(1, '\x03') { Load(); }

void TGatConfig::Load() {
    FProto = GetValue(Section, QStringLiteral("Proto"), "tcp");
    FPortGAT = GetValue(Section, QStringLiteral("PortGAT"), "8238");
    FAddrGAT = GetValue(Section, QStringLiteral("AddrGAT"), "localhost");
    FClientNameGAT = GetValue(Section, QStringLiteral("ClientNameGAT"), "QEN");
    FPortQEN = GetValue(Section, QStringLiteral("PortQEN"), "8240");
    FAddrServerQEN = GetValue(Section, QStringLiteral("AddrServerQEN"), "0.0.0.0");
    FAddrClientQEN = GetValue(Section, QStringLiteral("AddrClientQEN"), "localhost");
    FConnectTimeoutQEN = GetValue(Section, QStringLiteral("ConnectTimeoutQEN"), "5000");
    FLineMode = true;
    FLineEnd = QByteArray(1, '\x03');
}

void TGatConfig::SetProto(const QString& v) {
    SetValue(Section, QStringLiteral("Proto"), v);
    FProto = v;
}
void TGatConfig::SetPortGAT(const QString& v) {
    SetValue(Section, QStringLiteral("PortGAT"), v);
    FPortGAT = v;
}
void TGatConfig::SetAddrGAT(const QString& v) {
    SetValue(Section, QStringLiteral("AddrGAT"), v);
    FAddrGAT = v;
}
void TGatConfig::SetClientNameGAT(const QString& v) {
    SetValue(Section, QStringLiteral("ClientNameGAT"), v);
    FClientNameGAT = v;
}
void TGatConfig::SetPortQEN(const QString& v) {
    SetValue(Section, QStringLiteral("PortQEN"), v);
    FPortQEN = v;
}
void TGatConfig::SetAddrServerQEN(const QString& v) {
    SetValue(Section, QStringLiteral("AddrServerQEN"), v);
    FAddrServerQEN = v;
}
void TGatConfig::SetAddrClientQEN(const QString& v) {
    SetValue(Section, QStringLiteral("AddrClientQEN"), v);
    FAddrClientQEN = v;
}
void TGatConfig::SetConnectTimeoutQEN(const QString& v) {
    SetValue(Section, QStringLiteral("ConnectTimeoutQEN"), v);
    FConnectTimeoutQEN = v;
}
