// How results are handed over: pages and details that are the caller's
// outlive the data client, the others live with it; the feed's JSON text.

#include "DC6TestEnv.h"
#include "DB.Client.Group6.h"

#include <QString>

#include <gtest/gtest.h>

using namespace DC6Test;

namespace {

// Each test scripts JSON answers into the fixture's fake server, calls one of the clients and
// checks what comes back, above all who owns it. Wallet pages and the trainer's member detail are
// read after their client is destroyed; other details and file entries are read while theirs is
// alive. The feed tests follow the answer's text instead, which comes back through an out
// parameter as compact ASCII even when decoding throws.
class DC6Results : public TDataClientFixture {};

QByteArray MemberDetailJson(qint32 aId, const QString& aName) {
    TMemberDetailView detail;
    detail.SetId(aId);
    detail.SetName(aName);
    TDBJsonSerializer serializer(false);
    return serializer.ToJson(&detail).Text();
}

TEST_F(DC6Results, WalletPagesAndTrainerDetailOutliveTheirDataClient) {
    {
        // JsonOf runs before this block closes, so only text reaches the fake; the client has to
        // build its own rows and cannot hand back these.
        TObjectArena arena;
        TDBList<TTrainerMemberWalletView> rows;
        for (const qint64 id : {21, 22}) {
            auto* row = arena.Make<TTrainerMemberWalletView>();
            row->SetId(id);
            row->SetMemberName(QStringLiteral("Sócio %1").arg(id));
            rows.Add(row);
        }
        Fake.Script(QStringLiteral("GetTrainerMemberWallet"), JsonOf(rows));
    }
    Fake.Script(QStringLiteral("GetMemberDetail"), MemberDetailJson(31, QStringLiteral("Rita Sá")));

    TDBOwnedList<TTrainerMemberWalletView> page;
    TDBOwned<TMemberDetailView> detail;
    {
        // The client dies at the end of this block while page and detail, declared outside it,
        // stay. If either still pointed into the client, the checks below would read freed
        // objects.
        TDBClientTrainerMemberWallet client;
        TDBList<TId> none;
        page = client.GetTrainerMemberWallet(QString(), 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, TDateTime(), TDateTime(),
                                             TDateTime(), TDateTime(), false, none, 20, 0, QString(), 0, false);
        detail = client.GetMemberDetail(31);
    }
    // The client is gone; what it handed over is still whole.
    ASSERT_TRUE(page);
    ASSERT_EQ(page->Count(), 2);
    EXPECT_EQ(page->At(0)->Id(), 21);
    EXPECT_EQ(page->At(1)->MemberName(), QStringLiteral("Sócio 22"));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->Name(), QStringLiteral("Rita Sá"));

    // The nutritionist's and the salesman's detail live with their client.
    TDBClientNutrioMemberWallet nutrio;
    // The GetMemberDetail answer scripted above serves this client too. The pointer is plain and
    // not deleted here, so nutrio has to stay in scope until the last check on kept.
    TMemberDetailView* kept = nutrio.GetMemberDetail(31);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Id(), 31);
    TDBClientSaleManMemberWallet saleman;
    TMemberDetailView* keptToo = saleman.GetMemberDetail(31);
    ASSERT_NE(keptToo, nullptr);
    EXPECT_EQ(keptToo->Name(), QStringLiteral("Rita Sá"));
}

TEST_F(DC6Results, ArchiveEntriesLiveWithTheDataClient) {
    {
        TObjectArena arena;
        TDBList<TFileView> files;
        // The same folder is used twice, as the list's first entry and alone as the parent. Its
        // IsFile is left unset and must read back as false.
        auto* folder = arena.Make<TFileView>();
        folder->SetFileName(QStringLiteral("2024"));
        folder->SetFilePath(QStringLiteral("fotos/2024"));
        auto* file = arena.Make<TFileView>();
        file->SetFileName(QStringLiteral("a.webp"));
        file->SetIsFile(true);
        files.Add(folder);
        files.Add(file);
        Fake.Script(QStringLiteral("GetListOfFiles"), JsonOf(files));
        Fake.Script(QStringLiteral("GetParentPath"), JsonOf(folder));
    }
    TClientFileExplorer client;
    // The list is the caller's, its entries the client's. Declared after client, the list is
    // destroyed first, while its entries still exist.
    const std::unique_ptr<TDBList<TFileView>> files = client.GetListOfFiles(QStringLiteral("fotos/2024/x"));
    ASSERT_TRUE(files);
    ASSERT_EQ(files->Count(), 2);
    EXPECT_FALSE(files->At(0)->IsFile());
    EXPECT_TRUE(files->At(1)->IsFile());
    TFileView* parent = client.GetParentPath(QStringLiteral("fotos/2024/x"));
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->FilePath(), QStringLiteral("fotos/2024"));
    // A photo answered with null is none.
    EXPECT_EQ(client.GetPhoto(QStringLiteral("fotos/nada.webp")), nullptr);
}

TEST_F(DC6Results, FeedJsonTextIsPlainAsciiAndWrittenBeforeTheDecode) {
    TObjectArena arena;
    TDBList<TFeed> feed;
    auto* item = arena.Make<TFeed>();
    item->SetId(5);
    item->SetTitle(QStringLiteral("Promoção"));
    item->SetDescription(QStringLiteral("Aula às 9h"));
    feed.Add(item);
    const QByteArray ascii = JsonOf(feed);
    // Guards the test itself: without these upper-case escapes the replacement below would find
    // nothing to turn into raw UTF-8.
    ASSERT_TRUE(ascii.contains("\\u00E7\\u00E3"));
    // The server may answer in raw UTF-8; the text handed back is ASCII all the same.
    QByteArray raw = ascii;
    raw.replace("\\u00E7\\u00E3", QStringLiteral("çã").toUtf8()).replace("\\u00E0", QStringLiteral("à").toUtf8());
    ASSERT_NE(raw, ascii);
    Fake.Script(QStringLiteral("GetAll"), raw);

    TDBClientFeed client;
    QString strJson;
    const std::unique_ptr<TDBList<TFeed>> list = client.GetAll(true, strJson);
    // The text equals the serializer's ASCII form although the server sent accented bytes. Reading
    // it as Latin-1 loses nothing, since it holds ASCII only.
    EXPECT_EQ(strJson, QString::fromLatin1(ascii));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->At(0)->Title(), QStringLiteral("Promoção"));

    // An answer that is no list still leaves its text behind.
    Fake.Script(QStringLiteral("GetAll"), QStringLiteral("{\"erro\":\"inválido\"}").toUtf8());
    // Emptied so that text left by the first call cannot satisfy the last check.
    strJson.clear();
    EXPECT_ANY_THROW(client.GetAll(false, strJson));
    EXPECT_EQ(strJson, QStringLiteral("{\"erro\":\"inv\\u00E1lido\"}"));
}

TEST(DC6AsciiJson, EscapesAndCompacts) {
    struct TCase {
        const char* Name;
        QString In;
        QString Out;
    };
    const TCase cases[] = {
        {"blanks between tokens dropped", QStringLiteral("[ 1,\n 2 ]"), QStringLiteral("[1,2]")},
        {"blanks inside strings kept", QStringLiteral("{\"t\": \"a b\"}"), QStringLiteral("{\"t\":\"a b\"}")},
        {"accents escaped", QStringLiteral("{\"t\":\"ção\"}"), QStringLiteral("{\"t\":\"\\u00E7\\u00E3o\"}")},
        {"escapes spelled upper-case", QStringLiteral("{\"t\":\"a\\u00e9\"}"), QStringLiteral("{\"t\":\"a\\u00E9\"}")},
        {"escaped quote does not end the string", QStringLiteral("{\"t\":\"x \\\" é\"}"),
         QStringLiteral("{\"t\":\"x \\\" \\u00E9\"}")},
        {"control character escaped", QStringLiteral("{\"t\":\"a\tb\"}"), QStringLiteral("{\"t\":\"a\\u0009b\"}")},
        {"outside the BMP: a surrogate pair", QStringLiteral("[\"\U0001F600\"]"),
         QStringLiteral("[\"\\uD83D\\uDE00\"]")},
    };
    // The input goes in as UTF-8 bytes. For U+1F600, taking off 0x10000 leaves 0xF600: its upper
    // ten bits, 0x3D, give D83D and its lower ten, 0x200, give DE00.
    for (const TCase& c : cases) EXPECT_EQ(TDBClientFeed::AsciiJsonText(c.In.toUtf8()), c.Out) << c.Name;
}

}  // namespace
