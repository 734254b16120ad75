#pragma once
// Settings of the connection to the access-control gateway, section "QEN_GAT"
// of the program's settings file. Every key is written with its default on
// the first start, so the file shows what can be changed.

#include "SysVarConfig.h"

#include <QByteArray>
#include <QString>

class TGatConfig : public TSysVarConfig {
public:
    static TGatConfig& GetInstance();

    // Reads every key again (writing the missing ones with their defaults).
    void Load();

    const QString& Proto() const { return FProto; }
    void SetProto(const QString& v);
    // Frames are lines ended by ETX; neither value is stored in the file.
    bool LineMode() const { return FLineMode; }
    const QByteArray& LineEnd() const { return FLineEnd; }
    const QString& PortGAT() const { return FPortGAT; }
    void SetPortGAT(const QString& v);
    const QString& AddrGAT() const { return FAddrGAT; }
    void SetAddrGAT(const QString& v);
    const QString& ClientNameGAT() const { return FClientNameGAT; }
    void SetClientNameGAT(const QString& v);
    const QString& PortQEN() const { return FPortQEN; }
    void SetPortQEN(const QString& v);
    const QString& AddrServerQEN() const { return FAddrServerQEN; }
    void SetAddrServerQEN(const QString& v);
    const QString& AddrClientQEN() const { return FAddrClientQEN; }
    void SetAddrClientQEN(const QString& v);
    // Milliseconds to wait for the gateway to accept the connection.
    const QString& ConnectTimeoutQEN() const { return FConnectTimeoutQEN; }
    void SetConnectTimeoutQEN(const QString& v);

    static inline const QString Section = QStringLiteral("QEN_GAT");

private:
    TGatConfig();

    QString FProto;
    bool FLineMode = true;
    QByteArray FLineEnd;
    QString FPortGAT;
    QString FAddrGAT;
    QString FClientNameGAT;
    QString FPortQEN;
    QString FAddrServerQEN;
    QString FAddrClientQEN;
    QString FConnectTimeoutQEN;
};
