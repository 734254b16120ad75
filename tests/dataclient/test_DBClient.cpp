// The data-client base: its serializers, text arguments and the module it is given.

#include "SessionTestEnv.h"

#include "DB.Client.h"

namespace {

using namespace SessionTest;

// One blank per percent sign, so the length never changes: "100%%" has five characters and gives
// "100" plus two blanks. Nothing is decoded as an escape.
TEST(DBClient, EncodeStringParameterBlanksEveryPercent) {
    struct Case {
        const char* In;
        const char* Out;
    };
    const Case cases[] = {{"50%off", "50 off"}, {"100%%", "100  "}, {"sem", "sem"}, {"", ""}, {"%", " "}};
    for (const Case& c : cases)
        EXPECT_EQ(TDBClient::EncodeStringParameter(QString::fromUtf8(c.In)), QString::fromUtf8(c.Out)) << c.In;
}

class DBClientBase : public TSessionFixture {};

TEST_F(DBClientBase, SerializersAndTheirObjectsLiveUntilTheClientGoes) {
    // Declared outside the inner block so that it outlives the client, which gets just a raw
    // pointer to it.
    auto module = TSysConnection::GetInstance().RestInitialize(false);
    {
        TDBClient client(module.get());
        EXPECT_EQ(client.RestInstance(), module.get());
        TDBJsonSerializer* a = client.Serializer();
        TDBJsonSerializer* b = client.Serializer();
        // Serializer() hands out a new object per call, and the client's collector holds both,
        // hence the count of 2.
        EXPECT_NE(a, b);
        EXPECT_FALSE(a->ServerSide());
        EXPECT_EQ(client.GarbageCollector().Count(), 2);
        // The records are raw pointers that the test never deletes. They are used inside the
        // block, while the client still exists.
        TULogin* first = a->FromJson<TULogin>(TJSONValue(LoginRecordJson(TLoginScript())));
        TULogin* second = b->FromJson<TULogin>(TJSONValue(LoginRecordJson(TLoginScript())));
        ASSERT_TRUE(first && second);
        ASSERT_NE(first->UserXId(), nullptr);
        EXPECT_EQ(first->UserXId()->UserRole(), "trainer");
    }
    // The module is the caller's: still whole and usable.
    EXPECT_TRUE(module->TestConnection());
}

}  // namespace
