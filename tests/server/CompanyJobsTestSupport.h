#pragma once
// What the suites of the company's jobs share: a refusal's text, an
// answer's record, a zip's file, the standards' schemas, and a direct-debit
// run made, prepared and written by a session.

#include "ServerTestEnv.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Server.AreaKit.h"
#include "Sys.Response.Test.h"
#include "Sys.Zip.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

#include <gtest/gtest.h>

namespace CompanyJobsTest {

using ServerTest::THttpAnswer;
using ServerTest::TRawHttp;

// The text of a refusal ({"error": ...}).
inline QString ErrorOf(const THttpAnswer& a) { return QJsonDocument::fromJson(a.Body).object().value(QStringLiteral("error")).toString(); }

// The answer's record, living in the reader; null for a refusal.
template <typename T>
T* Decoded(const THttpAnswer& a, TDBJsonSerializer& aReader) {
    const QByteArray json = a.Result();
    if (a.Status != 200 || json.isEmpty() || json == "null") return nullptr;
    return aReader.FromJson<T>(TJSONValue(json));
}

inline QByteArray FirstEntry(const QByteArray& aZip) {
    QByteArray data;
    QString entry, error;
    if (!SysZip::ReadFirstEntry(aZip, qint64(256) * 1024 * 1024, entry, data, error)) ADD_FAILURE() << error.toStdString();
    return data;
}

// xmllint's words on the file against a schema; empty when valid.
inline QString SchemaErrors(const QString& aSchema, const QByteArray& aXml) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file.xml"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write");
    f.write(aXml);
    f.close();
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), aSchema, path});
    if (!p.waitForFinished(120000)) return QStringLiteral("xmllint did not finish");
    return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError()).left(3000);
}
inline QString SaftSchema() { return QStringLiteral(VANTOR_SAFT_XSD); }
// The SEPA schema sits beside the SAF-T one in the standards' folder.
inline QString SepaSchema() { return QFileInfo(SaftSchema()).dir().filePath(QStringLiteral("../sepa/pain.008.001.02.xsd")); }

inline bool WaitFor(const std::function<bool()>& aDone) {
    for (int i = 0; i < 1200 && !aDone(); ++i) QThread::msleep(50);
    return aDone();
}

// A direct-debit run of the days through the account; aClub 0: every club.
inline QByteArray RunBody(qint64 aAccount, qint64 aClub, const QDate& aFrom, const QDate& aTo) {
    TObjectArena arena;
    auto* d = arena.Make<TDebit>();
    d->SetAccBankId(ServerKit::Ref<TAccBank>(arena, aAccount));
    if (aClub > 0) d->SetClubId(ServerKit::Ref<TClub>(arena, aClub));
    d->SetStartPeriod(TDateTime::FromDate(aFrom));
    d->SetEndPeriod(TDateTime::FromDate(aTo).AddMs(TDateTime::MsPerDay - 1000));
    d->SetDescription(QStringLiteral("Teste"));
    d->SetSeqTypeFilterId(99);
    return TDBJsonSerializer(true).ToJson(d).Text();
}

// The run the session makes of the body: its id (0: refused) and message.
inline qint64 RunMade(TRawHttp& aWho, const QByteArray& aBody, QString* aMessage = nullptr) {
    TDBJsonSerializer reader(true);
    const THttpAnswer a = aWho.Call("POST", "TSMDirectDebit/PrePrepareV2/", aBody);
    const TSysResponseTest* r = Decoded<TSysResponseTest>(a, reader);
    EXPECT_TRUE(r && r->Success()) << a.Body.left(300).constData();
    if (aMessage && r) *aMessage = r->MessageX();
    return r && r->Success() ? r->Id() : 0;
}

// The run prepared and its file written by the session, collected in ten
// days: the pain.008 (empty when refused).
inline QByteArray RunFile(TRawHttp& aWho, qint64 aRun) {
    TDBJsonSerializer reader(true);
    const THttpAnswer p = aWho.Call("GET", "TSMDirectDebit/PrepareV2/" + ServerTest::PathKey(aRun) + "/");
    const TSysResponseTest* prepared = Decoded<TSysResponseTest>(p, reader);
    EXPECT_TRUE(prepared && prepared->Success()) << p.Body.left(300).constData();
    const QByteArray collection = QDate::currentDate().addDays(10).toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
    const THttpAnswer e = aWho.Call("GET", "TSMDirectDebit/ExportRequestFileV2/" + ServerTest::PathKey(aRun) + "/" + collection + "/");
    const TDebitRequestFileZipView* file = Decoded<TDebitRequestFileZipView>(e, reader);
    EXPECT_TRUE(file && file->Success()) << e.Body.left(300).constData();
    return file ? FirstEntry(file->RequestFileZip()) : QByteArray();
}

// Takes away the direct-debit runs after a key, with their lines, debits and answers.
inline void DropRunsAfter(TServerStore& aStore, qint64 aLast) {
    for (const char* table : {"DebItmD", "DebItem", "DebResp"})
        aStore.Run(QStringLiteral("DELETE FROM main.\"%1\" WHERE \"DebitId\" > ?").arg(QLatin1String(table)), {aLast}).finish();
    aStore.Run(QStringLiteral("DELETE FROM main.\"Debit\" WHERE \"Id\" > ?"), {aLast}).finish();
}

}  // namespace CompanyJobsTest
