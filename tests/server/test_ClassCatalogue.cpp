// The class catalogue on the stand-in: a modality linked to and unlinked
// from every plan that controls bookings (twice, changing nothing more), a
// setting row found or none, the season's dates, and who may write
// modalities (653), class groups (657) and seasons (659).

#include "ServerTestEnv.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

using namespace ServerTest;

// Sessions are opened on first use and kept by login for the length of one test, so a test can
// switch between two people without signing in again.
class ServerClassCatalogue : public TServerFixture {
protected:
    // A query with no row or a NULL reads as 0 here, which is why a test checks a looked-up id or
    // count before it relies on it.
    static qint64 Id(const QString& aSql, const QVariantList& aValues = {}) { return ScalarOnServer(aSql, aValues).toLongLong(); }
    TRawHttp& As(const char* aLogin) {
        // The lookup inserts an empty pointer for a login not yet seen, and the reference lets the
        // block below fill that same entry. A failed sign-in is recorded but the session is still
        // returned, so the calls that follow run and fail on their own status.
        auto& s = FSessions[QByteArray(aLogin)];
        if (!s) {
            s = std::make_unique<TRawHttp>(Server().Port());
            EXPECT_TRUE(s->SignIn(QString::fromLatin1(aLogin), TModuleId::R7XVantor)) << aLogin;
        }
        return *s;
    }
    TRawHttp& Manager() { return As("gestor@demo.vantor"); }
    static QByteArray N(qint64 aValue) { return QByteArray::number(aValue); }
    // The JSON text of a member's value, and the JSON with it replaced.
    static QByteArray ValueOf(const QByteArray& aJson, const QByteArray& aKey) {
        // The value is either a quoted string or the run of characters up to the next comma or
        // closing brace. A quoted value keeps its quotes: from "FKey":"abc" comes "abc" with both
        // marks, ready to be put back as JSON. It suits flat members only, not nested objects or
        // strings with escaped quotes.
        const QRegularExpression re(QStringLiteral("\"%1\":(\"[^\"]*\"|[^,}]*)").arg(QString::fromLatin1(aKey)));
        const auto m = re.match(QString::fromUtf8(aJson));
        EXPECT_TRUE(m.hasMatch()) << aKey.constData();
        return m.captured(1).toUtf8();
    }
    static QByteArray WithValue(QByteArray aJson, const QByteArray& aKey, const QByteArray& aValue) {
        // The old value is read first and the whole key and value pair is replaced, so another
        // member that happens to hold the same value is left alone. The JSON arrives by value, so
        // the caller's copy stays as it was.
        return aJson.replace("\"" + aKey + "\":" + ValueOf(aJson, aKey), "\"" + aKey + "\":" + aValue);
    }
    // The message of a response record (the wire escapes what is not ASCII).
    static QString MessageOf(const QByteArray& aResult) {
        // Parsing turns the escapes back into accented letters, so the text can be compared with a
        // plain literal. A body that is not a JSON object gives an empty string.
        return QJsonDocument::fromJson(aResult).object().value(QStringLiteral("FMessageX")).toString();
    }
    std::map<QByteArray, std::unique_ptr<TRawHttp>> FSessions;
};

TEST_F(ServerClassCatalogue, ModalityInAndOutOfEveryBookingPlanTwice) {
    const qint64 classX = Id(QStringLiteral("SELECT \"Id\" FROM \"ClassX\" WHERE \"Description\" = 'Pilates'"));
    ASSERT_GT(classX, 0);
    const qint64 booking = Id(QStringLiteral("SELECT count(*) FROM \"PerProd\" WHERE \"ClassTicketNr\" IS NOT NULL"));
    const qint64 plans = Id(QStringLiteral("SELECT count(*) FROM \"PerProd\""));
    ASSERT_GT(booking, 0);
    // Without a plan that lacks bookings, linking to every plan would give the same count as
    // linking to the right ones.
    ASSERT_GT(plans, booking);  // some plans do not control bookings
    const QString linked = QStringLiteral("SELECT count(*) FROM \"ProdCla\" WHERE \"ClassXId\" = ?");
    // Counts the links that must not exist, those to plans whose ClassTicketNr is NULL.
    const QString toOthers = QStringLiteral(
        "SELECT count(*) FROM \"ProdCla\" WHERE \"ClassXId\" = ? AND \"ProductId\" IN (SELECT \"Id\" FROM \"PerProd\" WHERE \"ClassTicketNr\" IS NULL)");
    struct TStep {
        const char* Method;
        qint64 Linked;
    };
    // With 5 booking plans the expected counts are 5, 5, 0, 0. A second insert that added rows
    // again would give 10, and a second delete must still answer success with nothing left to
    // remove.
    for (const TStep& s : {TStep{"InsertAllProdCla", booking}, TStep{"InsertAllProdCla", booking}, TStep{"DeleteAllProdCla", 0},
                           TStep{"DeleteAllProdCla", 0}}) {
        SCOPED_TRACE(s.Method);
        const THttpAnswer a = Manager().Call("GET", "TSMClassX/" + QByteArray(s.Method) + "/" + N(classX) + "/");
        ASSERT_EQ(a.Status, 200) << a.Body.left(300).constData();
        EXPECT_TRUE(a.Result().contains("\"FSuccess\":true")) << a.Result().left(300).constData();
        EXPECT_EQ(Id(linked, {classX}), s.Linked);
        // The total alone could be right with the wrong plans linked; this rules that out.
        EXPECT_EQ(Id(toOthers, {classX}), 0);
    }
    // An id with no modality is an answered failure with a message, not an HTTP error, so the
    // status is still 200.
    const THttpAnswer none = Manager().Call("GET", "TSMClassX/InsertAllProdCla/987654/");
    ASSERT_EQ(none.Status, 200);
    EXPECT_TRUE(none.Result().contains("\"FSuccess\":false")) << none.Result().left(300).constData();
    EXPECT_EQ(MessageOf(none.Result()), QStringLiteral("A modalidade não existe."));
}

TEST_F(ServerClassCatalogue, SettingRowFoundOrNone) {
    struct TCase {
        const char* Path;
        bool Found;
    };
    // Section and key must both match: ClassXRules is found under SrcAPI but not under Other.
    for (const TCase& c : {TCase{"TSMSetting/Get/SrcAPI/ThirdTimeAbsent/", true}, TCase{"TSMSetting/Get/SrcAPI/ClassXRules/", true},
                           TCase{"TSMSetting/Get/SrcAPI/NoSuchKey/", false}, TCase{"TSMSetting/Get/Other/ClassXRules/", false}}) {
        const THttpAnswer a = Manager().Call("GET", c.Path);
        ASSERT_EQ(a.Status, 200) << c.Path << " " << a.Body.left(300).constData();
        if (c.Found) {
            EXPECT_TRUE(a.Result().contains("\"FKeySection\":\"SrcAPI\"")) << c.Path << " " << a.Result().left(300).constData();
            EXPECT_TRUE(a.Result().contains("\"FEditableByUser\":1")) << c.Path;
        } else {
            // A missing row is the JSON value null with status 200, so a client must test the
            // result and not the status.
            EXPECT_EQ(a.Result(), QByteArray("null")) << c.Path;
        }
    }
}

TEST_F(ServerClassCatalogue, SeasonEndsOnOrAfterItsStart) {
    const qint64 season = Id(QStringLiteral("SELECT min(\"Id\") FROM \"Season\""));
    const QByteArray json = Manager().Call("GET", "TSMSeason/Get/" + N(season) + "/").Result();
    ASSERT_TRUE(json.startsWith('{')) << json.left(200).constData();
    // Both dates are kept as raw JSON text, quotes included, so they can be swapped and later
    // restored without converting them.
    const QByteArray start = ValueOf(json, "FSeasonStart");
    const QByteArray end = ValueOf(json, "FSeasonEnd");
    const QString storedEnd = ScalarOnServer(QStringLiteral("SELECT \"SeasonEnd\" FROM \"Season\" WHERE \"Id\" = ?"), {season}).toString();
    // %22 is the encoded double quote, so the method name travels in the path between quotes.
    const QByteArray save = "TSMSeason/%22SaveUpdate%22/";

    // Both values come from the untouched JSON, so the second replacement does not pick up what
    // the first one wrote.
    const THttpAnswer swapped = Manager().Call("POST", save, WithValue(WithValue(json, "FSeasonStart", end), "FSeasonEnd", start));
    ASSERT_EQ(swapped.Status, 200) << swapped.Body.left(300).constData();
    EXPECT_TRUE(swapped.Result().contains("\"FSuccess\":false"));
    EXPECT_EQ(MessageOf(swapped.Result()), QStringLiteral("A data de fim da época tem de ser posterior à data de início."));
    // The refusal must also leave the row alone, so the stored end is read again from the
    // database.
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"SeasonEnd\" FROM \"Season\" WHERE \"Id\" = ?"), {season}).toString(), storedEnd);

    // An end equal to the start is accepted, which fixes the limit as inclusive: a season may last
    // one day.
    const THttpAnswer oneDay = Manager().Call("POST", save, WithValue(json, "FSeasonEnd", start));
    ASSERT_EQ(oneDay.Status, 200);
    EXPECT_TRUE(oneDay.Result().contains("\"FSuccess\":true")) << oneDay.Result().left(300).constData();
    // The season is read again after the save, and only its end is put back, so the row finishes
    // with the end it had before the test.
    const QByteArray stored = Manager().Call("GET", "TSMSeason/Get/" + N(season) + "/").Result();
    const THttpAnswer back = Manager().Call("POST", save, WithValue(stored, "FSeasonEnd", end));
    EXPECT_TRUE(back.Result().contains("\"FSuccess\":true"));
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"SeasonEnd\" FROM \"Season\" WHERE \"Id\" = ?"), {season}).toString(), storedEnd);
}

// Staff whose permissions lack the editor's number are refused (403) and
// nothing changes; the manager writes.
TEST_F(ServerClassCatalogue, WritesNeedTheirEditorsPermission) {
    const char* login = "comercial@demo.vantor";
    // The login's own list is kept so that the last statement can write it back.
    const QVariant own = ScalarOnServer(QStringLiteral("SELECT \"DeniedRolesUI\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {QString::fromLatin1(login)});
    // The list is changed before As(login) is first called, so that session signs in with the
    // three numbers already denied.
    ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '#653;#657;#659;' WHERE \"UserEmail\" = ?"), {QString::fromLatin1(login)});
    struct TDoor {
        const char* Get;
        const char* Save;
        const char* Table;
    };
    // The %1 in a Get path is filled with the id of the table's lowest row; the Save path is sent
    // as it stands.
    const TDoor doors[] = {{"TSMClassX/Get/%1/True/", "TSMClassX/%22SaveUpdate%22/", "ClassX"},
                           {"TSMClassDt/Get/%1/", "TSMClassDt/%22SaveUpdate%22/", "ClassDt"},
                           {"TSMSeason/Get/%1/", "TSMSeason/%22SaveUpdate%22/", "Season"}};
    for (const TDoor& d : doors) {
        SCOPED_TRACE(d.Table);
        const qint64 id = Id(QStringLiteral("SELECT min(\"Id\") FROM \"%1\"").arg(QLatin1String(d.Table)));
        const QByteArray json = Manager().Call("GET", QByteArray(d.Get).replace("%1", N(id))).Result();
        ASSERT_TRUE(json.startsWith('{')) << json.left(200).constData();
        // Both people post the same JSON, so a different status can only come from who is asking.
        const THttpAnswer refused = As(login).Call("POST", d.Save, json);
        EXPECT_EQ(refused.Status, 403) << refused.Body.left(300).constData();
        const THttpAnswer allowed = Manager().Call("POST", d.Save, json);
        EXPECT_EQ(allowed.Status, 200) << allowed.Body.left(300).constData();
        EXPECT_TRUE(allowed.Result().contains("\"FSuccess\":true")) << allowed.Result().left(300).constData();
    }
    const qint64 classX = Id(QStringLiteral("SELECT min(\"Id\") FROM \"ClassX\""));
    // Linking and unlinking are GET calls that write, so they need the modality permission just as
    // the save does.
    EXPECT_EQ(As(login).Call("GET", "TSMClassX/InsertAllProdCla/" + N(classX) + "/").Status, 403);
    EXPECT_EQ(As(login).Call("GET", "TSMClassX/DeleteAllProdCla/" + N(classX) + "/").Status, 403);
    // Schedule types keep the rule of every staff member.
    const qint64 tp = Id(QStringLiteral("SELECT min(\"Id\") FROM \"ClassTp\""));
    const QByteArray tpJson = Manager().Call("GET", "TSMClassTp/Get/" + N(tp) + "/").Result();
    // This save succeeds under the same denied list, which shows that the refusals above come from
    // the numbers and not from a login that cannot write at all.
    EXPECT_EQ(As(login).Call("POST", "TSMClassTp/%22SaveUpdate%22/", tpJson).Status, 200);
    ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = ?"), {own, QString::fromLatin1(login)});
}

}  // namespace
