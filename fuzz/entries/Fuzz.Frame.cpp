// The card reader's gateway stream: bytes cut into lines ended by ETX (in
// pieces of a size taken from the input, as the socket delivers them), each
// line read as a command frame. The response frames the program builds read
// back as they were built.

#include "Fuzz.Targets.h"

#include "QEN.Command.h"
#include "Sys.Exceptions.h"
#include "Sys.Socket.Client.h"

#include <algorithm>

namespace Fuzz {

namespace {

struct TSeen {
    int Events = 0;
    QString Id, Text;
    bool Flag = false;
};

void Listen(TQENCommand& aCommand, TSeen& aSeen) {
    aCommand.onQEN_ForceDoorOpen = [&](QObject*, const QString& id, int) { ++aSeen.Events, aSeen.Id = id; };
    aCommand.onQEN_ForceDoorOpenWithCard = [&](QObject*, const QString& card, const QString& id, int) {
        ++aSeen.Events, aSeen.Id = id, aSeen.Text = card;
    };
    aCommand.onQEN_InitDeviceRequest = [&](QObject*, const QString& id, const QString& type, const QString&, int) {
        ++aSeen.Events, aSeen.Id = id, aSeen.Text = type;
    };
    aCommand.onQEN_InitDeviceResponse = [&](QObject*, const QString& id, bool ok, const QString& text) {
        ++aSeen.Events, aSeen.Id = id, aSeen.Flag = ok, aSeen.Text = text;
    };
    aCommand.onQEN_RemoveDeviceRequest = [&](QObject*, const QString& id) { ++aSeen.Events, aSeen.Id = id; };
    aCommand.onQEN_RemoveDeviceResponse = [&](QObject*, bool ok) { ++aSeen.Events, aSeen.Flag = ok; };
    aCommand.onQEN_CardReaderRequest = [&](QObject*, const QString& card, const QString& id) {
        ++aSeen.Events, aSeen.Id = id, aSeen.Text = card;
    };
    aCommand.onQEN_AccessRequest = [&](QObject*, int) { ++aSeen.Events; };
}

// One line as the socket client hands it over.
void Interpret(TQENCommand& aCommand, TSeen& aSeen, const QByteArray& aLine) {
    const int before = aSeen.Events;
    try {
        aCommand.CommandInterpreter(nullptr, QString::fromLocal8Bit(aLine));
    } catch (const EConvertError&) {
        Require(aSeen.Events == before, "a refused frame fires no event");
        return;
    }
    Require(aSeen.Events <= before + 1, "a frame fires at most one event");
}

}  // namespace

int Frame(const uint8_t* aData, size_t aSize) {
    TInput in{aData, aSize};
    const qsizetype piece = 1 + in.Byte() * 16;
    const QByteArray stream = in.Rest();

    TQENCommand command;
    TSeen seen;
    Listen(command, seen);
    TSocketLineSplitter lines;
    QByteArray line;
    for (qsizetype at = 0; at < stream.size(); at += piece) {
        lines.Append(stream.mid(at, piece));
        while (lines.NextLine(line)) {
            Require(line.endsWith('\x03') && line.size() <= TSocketLineSplitter::LineLimit + 1,
                    "a line ends with its ETX and fits the limit", QString::number(line.size()));
            Interpret(command, seen, line);
        }
    }
    if (lines.TakeRest(line)) {
        Require(!line.isEmpty() && line.size() <= TSocketLineSplitter::LineLimit, "the rest of a stream fits the limit");
        Interpret(command, seen, line);
    }

    // A response built from texts of the input reads back through the same path.
    const QString id = QString::fromUtf8(stream.left(24));
    const QString text = QString::fromUtf8(stream.mid(24, 40));
    const bool ok = stream.size() % 2 == 1;
    TSeen back;
    TQENCommand reader;
    Listen(reader, back);
    TSocketLineSplitter again;
    again.Append(TQENCommand::QEN_InitDeviceResponseQEN(id, ok, text).toLocal8Bit());
    while (again.NextLine(line)) Interpret(reader, back, line);
    Require(back.Events == 1 && back.Id == id && back.Flag == ok && back.Text == text,
            "a response frame reads back as it was built", back.Id + QStringLiteral(" / ") + back.Text);
    return 0;
}

}  // namespace Fuzz
