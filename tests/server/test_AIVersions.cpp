// The AI versions on the stand-in: the seeded versions and prompts, the
// prompt item of a version and kind, the club's AI key read by staff only,
// and the key kept out of logs, the outbox and the settings files when a
// generation uses it.

#include "ServerTestEnv.h"

#include "AI.ChatClient.h"
#include "DB.Client.AIVerIt.h"
#include "DB.Client.Club.h"
#include "DB.Schema.h"

#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QStringDecoder>

namespace {

using namespace ServerTest;

constexpr const char* kDemoKey = "sk-demo-vantor-0000";

// The prompts are stored as UTF-16LE bytes, so they must be decoded before any text search.
QString AIVerFromUtf16(const QByteArray& aBytes) {
    QStringDecoder fromUtf16(QStringDecoder::Utf16LE);
    return fromUtf16(aBytes);
}

class ServerAIVersions : public TServerFixture {
protected:
    static qint64 Id(const QString& aSql, const QVariantList& aValues = {}) { return ScalarOnServer(aSql, aValues).toLongLong(); }
    // The lowest key in the table; 0 when there is no club, since MIN over no rows is NULL and
    // converts to 0.
    static qint64 FirstClub() { return Id(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\"")); }
    // The next key above the first club's, whatever the gap between them; 0 when there is only one
    // club, which callers test before using it.
    static qint64 SecondClub() { return Id(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\" WHERE \"Id\" > ?"), {FirstClub()}); }
};

TEST_F(ServerAIVersions, SeedHasThreeVersionsWithBothPromptsAndTheClubsSetUp) {
    EXPECT_EQ(Id(QStringLiteral("SELECT COUNT(*) FROM \"AIVer\"")), 3);
    EXPECT_EQ(Id(QStringLiteral("SELECT COUNT(DISTINCT \"AIVersionId\") FROM \"AIVer\"")), 3);
    // Three versions with two prompts each, workout and nutrition: 3 x 2 = 6.
    EXPECT_EQ(Id(QStringLiteral("SELECT COUNT(*) FROM \"AIVerIt\"")), 6);
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"KeyValue\" FROM \"Setting\" WHERE \"KeyField\" = 'AIEnabled'")).toString(), QStringLiteral("1"));

    const qint64 firstVersion = Id(QStringLiteral("SELECT \"AIVerId\" FROM \"ClubSet\" s JOIN \"Club\" c ON c.\"ClubSetId\" = s.\"Id\" WHERE c.\"Id\" = ?"), {FirstClub()});
    EXPECT_GT(firstVersion, 0);
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT s.\"OpenAIApiKey\" FROM \"ClubSet\" s JOIN \"Club\" c ON c.\"ClubSetId\" = s.\"Id\" WHERE c.\"Id\" = ?"), {FirstClub()}).toString(),
              QLatin1String(kDemoKey));
    // Runs only when the data has a second club. A NULL and an empty key both pass, as both become
    // an empty text.
    if (SecondClub() > 0) {
        EXPECT_TRUE(ScalarOnServer(QStringLiteral("SELECT s.\"OpenAIApiKey\" FROM \"ClubSet\" s JOIN \"Club\" c ON c.\"ClubSetId\" = s.\"Id\" WHERE c.\"Id\" = ?"), {SecondClub()})
                        .toString()
                        .isEmpty());
    }

    auto module = SignedIn();
    TDBClientAIVerIt items;
    // Two placeholders and an accented word; the accent also shows that the decoding is right.
    const QString workoutMarks[] = {QStringLiteral("{{Goal}}"), QStringLiteral("{{Exercise.List}}"), QStringLiteral("exercícios")};
    TAIVerIt* workout = items.GetByAIVerAndType(qint32(firstVersion), 0);
    ASSERT_NE(workout, nullptr);
    EXPECT_EQ(workout->AIPromptType(), 0);
    const QString text = AIVerFromUtf16(workout->DefPrompt());
    for (const QString& mark : workoutMarks) EXPECT_TRUE(text.contains(mark)) << mark.toStdString();
    TAIVerIt* nutrition = items.GetByAIVerAndType(qint32(firstVersion), 1);
    ASSERT_NE(nutrition, nullptr);
    EXPECT_EQ(nutrition->AIPromptType(), 1);
    EXPECT_TRUE(AIVerFromUtf16(nutrition->DefPrompt()).contains(QStringLiteral("nutricionista")));
    EXPECT_NE(DBObjectId(nutrition), DBObjectId(workout));
    // A version or kind without an item: none.
    EXPECT_EQ(items.GetByAIVerAndType(999999, 0), nullptr);
    // Here the version exists and only the kind is unknown; the call before has it the other way
    // round.
    EXPECT_EQ(items.GetByAIVerAndType(qint32(firstVersion), 7), nullptr);
}

TEST_F(ServerAIVersions, ClubKeyReachesStaffOnly) {
    const qint64 club = FirstClub();
    {
        auto module = SignedIn();
        TDBClientClub clubs;
        TClub* c = clubs.Get(qint32(club), true);
        // Checks both pointers, as the next line goes through the club to its settings.
        ASSERT_TRUE(c && c->ClubSetId());
        EXPECT_EQ(c->ClubSetId()->OpenAIApiKey().ValueOrDefault(), QLatin1String(kDemoKey));
        TAIClubKey key = TAIClubKey::Read(qint32(club));
        EXPECT_EQ(key.Text(), QLatin1String(kDemoKey));
        if (SecondClub() > 0) {
            EXPECT_TRUE(TAIClubKey::Read(qint32(SecondClub())).IsBlank());
        }
    }
    // The member app: refused, or an answer without the key.
    TRawHttp member(Server().Port());
    ASSERT_TRUE(member.SignIn(QStringLiteral("socio@demo.vantor"), TModuleId::TovuMember));
    const THttpAnswer answer = member.Call("GET", "TSMClub/Get/" + QByteArray::number(club) + "/true/");
    // Status 0 means no answer at all, whose empty body would pass the next check without proving
    // anything.
    EXPECT_NE(answer.Status, 0);
    EXPECT_FALSE(answer.Body.contains(kDemoKey));
    // Other secrets of the club's settings stay on the server.
    ScalarOnServer(QStringLiteral("UPDATE main.\"ClubSet\" SET \"AntiPhishingMB\" = 'ep-secret-1' WHERE \"Id\" = (SELECT \"ClubSetId\" FROM \"Club\" WHERE \"Id\" = ?)"), {club});
    TRawHttp manager(Server().Port());
    ASSERT_TRUE(manager.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    const THttpAnswer staff = manager.Call("GET", "TSMClub/Get/" + QByteArray::number(club) + "/true/");
    // Finding the key shows that the settings did come with the club, so the missing marker below
    // is not just the result of an empty or refused answer.
    EXPECT_TRUE(staff.Body.contains(kDemoKey)) << staff.Body.left(300).constData();
    EXPECT_FALSE(staff.Body.contains("ep-secret-1")) << "only the keys of outside services leave the server";
}

// Everything logged while the generation's request runs.
QStringList* gAIKeyLog = nullptr;
// Qt takes a plain function as message handler, so the list is reached through a global pointer.
// While installed it replaces the previous handler, and the messages are collected instead of
// printed.
void CaptureAIKeyLog(QtMsgType, const QMessageLogContext&, const QString& aText) {
    if (gAIKeyLog) gAIKeyLog->append(aText);
}

// Searches the files of the folder and its subfolders byte by byte and stops at the first match.
// An empty folder name, as QStandardPaths gives for an unknown location, counts as not found, and
// a file that cannot be opened is skipped.
bool AIKeyFolderHolds(const QString& aFolder, const QByteArray& aText) {
    if (aFolder.isEmpty()) return false;
    QDirIterator it(aFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(aText)) return true;
    }
    return false;
}

TEST_F(ServerAIVersions, KeyOfAGenerationIsInNoLogOutboxOrSettingsFile) {
    auto module = SignedIn();
    QStringList log;
    // Set before the handler is installed, so that the first message already has a list to go to;
    // at the end the handler is put back before the pointer is cleared.
    gAIKeyLog = &log;
    const QtMessageHandler previous = qInstallMessageHandler(&CaptureAIKeyLog);
    {
        TAIClubKey key = TAIClubKey::Read(qint32(FirstClub()));
        // With a blank key the searches below would have nothing to find and would prove nothing.
        ASSERT_FALSE(key.IsBlank());
        // A loopback endpoint that is not the AI service: an error status.
        TAIChatClient client(QStringLiteral("http://127.0.0.1:%1/v1/chat/completions").arg(Server().Port()));
        TAIChatRequest request;
        request.Model = QStringLiteral("gpt-4.1");
        request.Messages = {{QStringLiteral("user"), QStringLiteral("plano")}};
        EXPECT_THROW(client.Send(request, key), EAIChatError);
        // Send must leave the caller's key blank even when it throws.
        EXPECT_TRUE(key.Text().isEmpty());
    }
    qInstallMessageHandler(previous);
    gAIKeyLog = nullptr;
    // Runs after the previous handler is back, so the failures reported here cannot add to the
    // list being read.
    for (const QString& line : log) EXPECT_FALSE(line.contains(QLatin1String(kDemoKey))) << line.toStdString();
    EXPECT_FALSE(AIKeyFolderHolds(OutboxFolder(), kDemoKey));
    for (const auto location : {QStandardPaths::AppConfigLocation, QStandardPaths::AppDataLocation, QStandardPaths::GenericConfigLocation})
        EXPECT_FALSE(AIKeyFolderHolds(QStandardPaths::writableLocation(location), kDemoKey)) << int(location);
}

}  // namespace
