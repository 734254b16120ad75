#pragma once
// A whole SQLite database copied page by page (SQLite's online backup)
// between a live connection and a file: the file made from the connection,
// or the file put back into it under whoever else has it open. A writer of
// another connection still busy is waited for.

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QVariant>

#include <sqlite3.h>

namespace TestSupport {

enum class TCopyWay { ToFile, FromFile };

// Empty when done; else why not.
inline QString CopyDatabase(const QSqlDatabase& aLive, const QString& aFile, TCopyWay aWay) {
    const QVariant handle = aLive.driver() ? aLive.driver()->handle() : QVariant();
    sqlite3* live = qstrcmp(handle.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(handle.constData()) : nullptr;
    if (!live) return QStringLiteral("the connection is not SQLite's");
    sqlite3* file = nullptr;
    QString error;
    if (sqlite3_open_v2(aFile.toUtf8().constData(), &file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        error = QString::fromUtf8(sqlite3_errmsg(file));
    } else {
        sqlite3* to = aWay == TCopyWay::ToFile ? file : live;
        sqlite3* from = aWay == TCopyWay::ToFile ? live : file;
        if (sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main")) {
            int rc;
            while ((rc = sqlite3_backup_step(b, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED) sqlite3_sleep(5);
            sqlite3_backup_finish(b);
            if (rc != SQLITE_DONE) error = QString::fromUtf8(sqlite3_errstr(rc));
        } else {
            error = QString::fromUtf8(sqlite3_errmsg(to));
        }
    }
    sqlite3_close(file);
    return error;
}

}  // namespace TestSupport
