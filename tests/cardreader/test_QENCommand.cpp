#include "QEN.Command.h"
#include "Sys.Exceptions.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Every event assigned; each firing is recorded as one line of text.
struct Recorder {
    TQENCommand cmd;
    QStringList events;
    QObject* lastSender = nullptr;

    Recorder() {
        cmd.onQEN_ForceDoorOpen = [this](QObject* s, const QString& id, int door) {
            add(s, QStringLiteral("ForceDoorOpen|%1|%2").arg(id).arg(door));
        };
        cmd.onQEN_ForceDoorOpenWithCard = [this](QObject* s, const QString& card, const QString& id, int force) {
            add(s, QStringLiteral("ForceDoorOpenWithCard|%1|%2|%3").arg(card, id).arg(force));
        };
        cmd.onQEN_InitDeviceRequest = [this](QObject* s, const QString& id, const QString& type, const QString& loc,
                                             int port) {
            add(s, QStringLiteral("InitDeviceRequest|%1|%2|%3|%4").arg(id, type, loc).arg(port));
        };
        cmd.onQEN_InitDeviceResponse = [this](QObject* s, const QString& id, bool ok, const QString& text) {
            add(s, QStringLiteral("InitDeviceResponse|%1|%2|%3").arg(id, ok ? "true" : "false", text));
        };
        cmd.onQEN_RemoveDeviceRequest = [this](QObject* s, const QString& id) {
            add(s, QStringLiteral("RemoveDeviceRequest|") + id);
        };
        cmd.onQEN_RemoveDeviceResponse = [this](QObject* s, bool result) {
            add(s, QStringLiteral("RemoveDeviceResponse|") + (result ? "true" : "false"));
        };
        cmd.onQEN_CardReaderRequest = [this](QObject* s, const QString& card, const QString& id) {
            add(s, QStringLiteral("CardReaderRequest|%1|%2").arg(card, id));
        };
        cmd.onQEN_AccessRequest = [this](QObject* s, int id) { add(s, QStringLiteral("AccessRequest|%1").arg(id)); };
    }
    void add(QObject* aSender, const QString& aEvent) {
        lastSender = aSender;
        events << aEvent;
    }
};

QString qenFrame(const char* aJson) { return QChar(0x02) + QString::fromUtf8(aJson) + QChar(0x03); }

struct FrameCase {
    const char* name;
    QString frame;
    const char* expected;  // the one event fired, "" for none
};

const FrameCase kFrames[] = {
    {"CardRead", qenFrame(R"({"Caption":"QEN_CardReaderRequest","cardNumber":"0012345","uniqueDeveceId":"GAT-1"})"),
     "CardReaderRequest|0012345|GAT-1"},
    {"LowerCaseCaption", qenFrame(R"({"caption":"QEN_CardReaderRequest","cardNumber":"77","uniqueDeveceId":"R2"})"),
     "CardReaderRequest|77|R2"},
    {"DeviceMemberSpelledDevice",
     qenFrame(R"({"Caption":"QEN_CardReaderRequest","cardNumber":"77","uniqueDeviceId":"R2"})"), "CardReaderRequest|77|"},
    {"MembersMatchedWithoutCase",
     qenFrame(R"({"Caption":"QEN_CardReaderRequest","CARDNUMBER":"5","UniqueDeveceID":"X"})"), "CardReaderRequest|5|X"},
    {"ExactMemberWinsOverOtherCase",
     qenFrame(R"({"Caption":"QEN_CardReaderRequest","CardNumber":"1","cardNumber":"2"})"), "CardReaderRequest|2|"},
    {"CaptionWinsOverLowerCase",
     qenFrame(R"({"caption":"QEN_AccessRequest","Caption":"QEN_CardReaderRequest","cardNumber":"9"})"),
     "CardReaderRequest|9|"},
    {"CommandNameInOtherCase", qenFrame(R"({"Caption":"qen_cardreaderrequest","cardNumber":"9"})"), ""},
    {"UnknownCommand", qenFrame(R"({"Caption":"QEN_CardReader","cardNumber":"9"})"), ""},
    {"CaptionNotText", qenFrame(R"({"Caption":6,"cardNumber":"9"})"), ""},
    {"NoCaption", qenFrame(R"({"cardNumber":"9"})"), ""},
    {"OtherCaseOfCaptionKey", qenFrame(R"({"CAPTION":"QEN_CardReaderRequest","cardNumber":"9"})"), ""},
    {"NoStx", QString::fromUtf8(R"({"Caption":"QEN_CardReaderRequest","cardNumber":"9"})") + QChar(0x03), ""},
    {"NoEtx", QChar(0x02) + QString::fromUtf8(R"({"Caption":"QEN_CardReaderRequest","cardNumber":"9"})"), ""},
    {"StxAfterEtx", QChar(0x03) + QString::fromUtf8(R"({"Caption":"QEN_CardReaderRequest","cardNumber":"9"})") + QChar(0x02),
     ""},
    {"BlankBeforeEtxWithoutStx", QString::fromUtf8(R"({"Caption":"QEN_CardReaderRequest","cardNumber":"9"} )") + QChar(0x03),
     ""},
    {"NotJson", qenFrame("QEN_CardReaderRequest 9"), ""},
    {"JsonArray", qenFrame(R"([{"Caption":"QEN_CardReaderRequest","cardNumber":"9"}])"), ""},
    {"Empty", qenFrame(""), ""},
    {"ForceDoorOpen", qenFrame(R"({"Caption":"QEN_ForceDoorOpen","uniqueDeviceId":"D1","door":2})"),
     "ForceDoorOpen|D1|2"},
    {"ForceDoorOpenWithCard",
     qenFrame(R"({"Caption":"QEN_ForceDoorOpenWithCard","cardNumber":"C9","uniqueDeviceId":"D1","forceAccess":1})"),
     "ForceDoorOpenWithCard|C9|D1|1"},
    {"InitDeviceRequest",
     qenFrame(R"({"Caption":"QEN_InitDeviceRequest","uniqueDeviceId":"D1","deviceType":"GAT","remoteLocation":"Porta 1","tcpPort":8240})"),
     "InitDeviceRequest|D1|GAT|Porta 1|8240"},
    {"InitDeviceResponse",
     qenFrame(R"({"Caption":"QEN_InitDeviceResponse","uniqueDeviceId":"D1","successful":true,"resulttext":"Ligação OK"})"),
     "InitDeviceResponse|D1|true|Ligação OK"},
    {"RemoveDeviceRequest", qenFrame(R"({"Caption":"QEN_RemoveDeviceRequest","uniqueDeviceId":"D1"})"),
     "RemoveDeviceRequest|D1"},
    {"RemoveDeviceResponse", qenFrame(R"({"Caption":"QEN_RemoveDeviceResponse","parameters":{"result":true}})"),
     "RemoveDeviceResponse|true"},
    {"AccessRequest", qenFrame(R"({"Caption":"QEN_AccessRequest","accessRequestId":-77})"), "AccessRequest|-77"},
    {"MissingMembersKeepDefaults", qenFrame(R"({"Caption":"QEN_InitDeviceResponse"})"), "InitDeviceResponse||false|"},
    {"NullValuesKeepDefaults", qenFrame(R"({"Caption":"QEN_ForceDoorOpen","uniqueDeviceId":null,"door":null})"),
     "ForceDoorOpen||0"},
    {"UnknownMembersIgnored", qenFrame(R"({"Caption":"QEN_AccessRequest","accessRequestId":3,"extra":[1,{"a":2}]})"),
     "AccessRequest|3"},
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class InterpreterFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(InterpreterFrames, FiresAtMostTheNamedEvent) {
    const FrameCase& c = GetParam();
    Recorder r;
    QObject sender;
    r.cmd.CommandInterpreter(&sender, c.frame);
    if (QString::fromUtf8(c.expected).isEmpty()) {
        EXPECT_TRUE(r.events.isEmpty()) << r.events.join(u';').toStdString();
    } else {
        ASSERT_EQ(r.events.size(), 1) << r.events.join(u';').toStdString();
        EXPECT_EQ(r.events.front(), QString::fromUtf8(c.expected));
        EXPECT_EQ(r.lastSender, &sender);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, InterpreterFrames, ::testing::ValuesIn(kFrames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QENCommand, UnassignedEventIsIgnored) {
    TQENCommand cmd;
    QStringList cards;
    cmd.onQEN_CardReaderRequest = [&](QObject*, const QString& card, const QString&) { cards << card; };
    // Valid frames of commands nobody listens to, then a card read.
    cmd.CommandInterpreter(nullptr, qenFrame(R"({"Caption":"QEN_AccessRequest","accessRequestId":1})"));
    cmd.CommandInterpreter(nullptr, qenFrame(R"({"Caption":"QEN_RemoveDeviceResponse","parameters":{"result":true}})"));
    cmd.CommandInterpreter(nullptr, qenFrame(R"({"Caption":"QEN_CardReaderRequest","cardNumber":"42"})"));
    EXPECT_EQ(cards, QStringList{QStringLiteral("42")});
}

TEST(QENCommand, BufReceivedJsonInterpretsWithTheCommandAsSender) {
    Recorder r;
    r.cmd.SetBufReceivedJson(qenFrame(R"({"Caption":"QEN_AccessRequest","accessRequestId":8})"));
    ASSERT_EQ(r.events, QStringList{QStringLiteral("AccessRequest|8")});
    EXPECT_EQ(r.lastSender, &r.cmd);
}

TEST(QENCommand, ValueOfTheWrongKindRaisesAndFiresNothing) {
    const char* const frames[] = {
        // A number for a text: a long card number would lose digits as a double.
        R"({"Caption":"QEN_CardReaderRequest","cardNumber":12345678901234567890})",
        R"({"Caption":"QEN_CardReaderRequest","cardNumber":"1","uniqueDeveceId":true})",
        R"({"Caption":"QEN_ForceDoorOpen","door":"2"})",
        R"({"Caption":"QEN_InitDeviceRequest","tcpPort":1.5})",
        R"({"Caption":"QEN_InitDeviceRequest","tcpPort":3000000000})",
        R"({"Caption":"QEN_InitDeviceResponse","successful":"yes"})",
        R"({"Caption":"QEN_RemoveDeviceResponse","parameters":5})",
        R"({"Caption":"QEN_RemoveDeviceResponse","parameters":{"result":1}})",
        R"({"Caption":"QEN_AccessRequest","accessRequestId":{}})",
    };
    for (const char* json : frames) {
        Recorder r;
        EXPECT_THROW(r.cmd.CommandInterpreter(nullptr, qenFrame(json)), EConvertError) << json;
        EXPECT_TRUE(r.events.isEmpty()) << json;
    }
}

QJsonObject bodyOf(const QString& aFrame) {
    EXPECT_TRUE(aFrame.startsWith(QChar(0x02))) << aFrame.toStdString();
    EXPECT_TRUE(aFrame.endsWith(QChar(0x03))) << aFrame.toStdString();
    const QString body = aFrame.mid(1, aFrame.size() - 2);
    EXPECT_FALSE(body.contains(u'\n'));
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << body.toStdString();
    return doc.object();
}

TEST(QENCommand, RemoveDeviceResponseFrame) {
    for (const bool result : {false, true}) {
        const QJsonObject body = bodyOf(TQENCommand::QEN_RemoveDeviceResponseQEN(result));
        const QJsonObject expected{{"Caption", "QEN_RemoveDeviceResponse"}, {"parameters", QJsonObject{{"result", result}}}};
        EXPECT_EQ(body, expected) << QJsonDocument(body).toJson().toStdString();
    }
}

TEST(QENCommand, InitDeviceResponseFrameKeepsValuesThatContainCaption) {
    // Values holding the word must not take the command key's place.
    const QString frameText =
        TQENCommand::QEN_InitDeviceResponseQEN(QStringLiteral("caption-1"), true, QStringLiteral("caption \"ok\""));
    const QJsonObject body = bodyOf(frameText);
    const QJsonObject expected{{"Caption", "QEN_InitDeviceResponse"},
                               {"uniqueDeviceId", "caption-1"},
                               {"successful", true},
                               {"resulttext", "caption \"ok\""}};
    EXPECT_EQ(body, expected) << frameText.toStdString();
}

TEST(QENCommand, BuiltFramesAreReadBackByTheInterpreter) {
    Recorder r;
    r.cmd.CommandInterpreter(nullptr, TQENCommand::QEN_InitDeviceResponseQEN(QStringLiteral("Portão Sul"), false,
                                                                            QStringLiteral("Sem resposta")));
    r.cmd.CommandInterpreter(nullptr, TQENCommand::QEN_RemoveDeviceResponseQEN(true));
    r.cmd.CommandInterpreter(nullptr, TQENCommand::QEN_RemoveDeviceResponseQEN(false));
    EXPECT_EQ(r.events, (QStringList{QStringLiteral("InitDeviceResponse|Portão Sul|false|Sem resposta"),
                                     QStringLiteral("RemoveDeviceResponse|true"),
                                     QStringLiteral("RemoveDeviceResponse|false")}));
}

}  // namespace
