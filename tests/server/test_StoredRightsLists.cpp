// A list of denied screens or clubs the store holds in any form but the one
// a save keeps (written before the one form, or by another program) cannot
// be read whole: it denies every screen or club, and the server's log says
// so; a kept list keeps its reading.

#include "PermissionsTestSupport.h"
#include "ServerTestEnv.h"

#include <QMutex>
#include <QStringList>

namespace {

using namespace ServerTest;

constexpr const char* kListsCleaner = "limpeza@demo.vantor";    // every screen denied by her role
constexpr const char* kListsReception = "rececao@demo.vantor";  // club 2 denied

// The server's log lines (its warnings) while alive.
class TLogCapture {
public:
    TLogCapture() {
        Current() = this;
        FPrevious = qInstallMessageHandler(&Handle);
    }
    ~TLogCapture() {
        qInstallMessageHandler(FPrevious);
        Current() = nullptr;
    }
    int Count(const QString& aPart) const {
        const QMutexLocker lock(&FMutex);
        int n = 0;
        for (const QString& l : FLines) n += l.contains(aPart) ? 1 : 0;
        return n;
    }

private:
    static TLogCapture*& Current() {
        static TLogCapture* c = nullptr;
        return c;
    }
    static void Handle(QtMsgType aType, const QMessageLogContext& aContext, const QString& aText) {
        if (TLogCapture* c = Current()) {
            const QMutexLocker lock(&c->FMutex);
            c->FLines << aText;
            if (c->FPrevious) c->FPrevious(aType, aContext, aText);
        }
    }
    QtMessageHandler FPrevious = nullptr;
    mutable QMutex FMutex;
    QStringList FLines;
};

class ServerStoredRightsLists : public TServerFixture {
protected:
    void SetUp() override {
        TServerFixture::SetUp();
        FScreens = Stored("DeniedRolesUI", kListsCleaner);
        FClubs = Stored("DeniedClubsUI", kListsReception);
    }
    void TearDown() override {
        Store("DeniedRolesUI", kListsCleaner, FScreens);
        Store("DeniedClubsUI", kListsReception, FClubs);
        TServerFixture::TearDown();
    }
    static QVariant Stored(const char* aColumn, const char* aLogin) {
        return ScalarOnServer(QStringLiteral("SELECT \"%1\" FROM \"UserX\" WHERE \"UserEmail\" = ?").arg(QLatin1String(aColumn)),
                              {QString::fromLatin1(aLogin)});
    }
    // Written as another program would: past the save's check.
    static void Store(const char* aColumn, const char* aLogin, const QVariant& aList) {
        ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"%1\" = ? WHERE \"UserEmail\" = ?").arg(QLatin1String(aColumn)),
                       {aList, QString::fromLatin1(aLogin)});
    }
    QVariant FScreens, FClubs;
};

// The cleaner's own list of screens, stored as another program left it,
// replaces her role's: kept, it denies what it names, else everything.
TEST_F(ServerStoredRightsLists, AScreenListThatCannotBeReadDeniesEveryScreen) {
    const qint64 company = KeyOnServer(QStringLiteral("SELECT MIN(\"CompanyId\") FROM \"Club\""));
    const QByteArray reads[] = {"TSMMember/GetAll/false/", "TSMSaft/GetAllArchivesByState/" + PathKey(company) + "/-9999999/False/"};
    const struct {
        const char* Stored;
        bool Opens;  // members and the archive
    } cases[] = {
        {";", false},
        {"#\u0665\u0660;x", false},  // Arabic-Indic 50
        {"#\uFF12;", false},         // a full-width 2
        {"#0;", false},
        {"#99999999999999999999;", false},
        {"#2;#\u0665\u0660;", false},  // read in part
        {"#02;", false},
        {" #1010; ", false},
        // A stray character beside a token she holds: read in part it would open the members.
        {"#1040;x", false},
        {"#1040,#1041;", false},
        {"#1040;#", false},
        {"2;", false},
        {"#1010;", true},  // kept: denies 1010 only
        {"#1010;#2;#1010;", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        Store("DeniedRolesUI", kListsCleaner, QString::fromUtf8(c.Stored));
        const auto cleaner = PermissionsTest::Session(kListsCleaner);
        // The members' list answers the rows she reads (none when closed), the archive 403.
        const THttpAnswer members = cleaner->Call("GET", reads[0]);
        EXPECT_EQ(members.Status == 200 && members.Body.contains("\"FId\""), c.Opens) << members.Body.left(200).constData();
        const THttpAnswer archive = cleaner->Call("GET", reads[1]);
        EXPECT_EQ(archive.Status, c.Opens ? 200 : 403) << archive.Body.left(200).constData();
    }
}

// The receptionist's list of clubs: a kept list keeps club 1 hers and club
// 2 not; one in any other form keeps every club from her, and the log says
// so once for the login and the text.
TEST_F(ServerStoredRightsLists, AClubListThatCannotBeReadDeniesEveryClub) {
    const qint64 first = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\""));
    const qint64 second = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\" WHERE \"Id\" > ?"), {first});
    const auto memberOf = [](qint64 aClub) {
        return KeyOnServer(QStringLiteral("SELECT MIN(m.\"Id\") FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" WHERE e.\"ClubId\" = ?"), {aClub});
    };
    const QByteArray ours = "TSMMember/Get/" + PathKey(memberOf(first)) + "/true/", theirs = "TSMMember/Get/" + PathKey(memberOf(second)) + "/true/";
    const QString wide = QStringLiteral("#%1;").arg(QString(QChar(0xFF10 + int(second))));
    const struct {
        QString Stored;
        int Ours, Theirs;
    } cases[] = {
        {QStringLiteral("#%1;").arg(second), 200, 403},
        {QStringLiteral("#0%1;").arg(second), 403, 403},
        {QStringLiteral("%1;").arg(second), 403, 403},
        {QStringLiteral("#%1;x").arg(second), 403, 403},
        {QStringLiteral("#%1,#%2;").arg(second).arg(second + 1), 403, 403},
        {QStringLiteral("#%1;#").arg(second), 403, 403},
        {wide, 403, 403},
        {QStringLiteral(";"), 403, 403},
        {QStringLiteral("#\u0665\u0660;x"), 403, 403},
    };
    TLogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored.toStdString());
        Store("DeniedClubsUI", kListsReception, c.Stored);
        for (int round = 0; round < 2; ++round) {
            const auto reception = PermissionsTest::Session(kListsReception);
            EXPECT_EQ(reception->Call("GET", ours).Status, c.Ours);
            EXPECT_EQ(reception->Call("GET", theirs).Status, c.Theirs);
        }
        EXPECT_EQ(log.Count(QStringLiteral("(\"%1\")").arg(c.Stored)), c.Ours == 403 ? 1 : 0) << "said once, of an unreadable list only";
    }
    EXPECT_EQ(log.Count(QStringLiteral("cannot be read whole")), 8);
}

}  // namespace
