#pragma once
// The entry functions of the fuzz targets: each takes one input of outside
// bytes, runs it through the code that reads such bytes and checks what must
// hold whatever the input. The libFuzzer programs (fuzz/CMakeLists.txt) and
// the corpus replay of the ordinary tests (tests/fuzz) call the same entries.
//
// An input the code refuses with one of its errors is fine; a crash, a
// sanitizer report or a broken property (Fuzz::Require) is a fault.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>

struct TClassMeta;
struct TServerReply;

namespace Fuzz {

using TEntry = int (*)(const uint8_t* aData, size_t aSize);

struct TTarget {
    const char* Name;  // also the folder of its corpus and its dictionary
    TEntry Entry;
};

int Entity(const uint8_t* aData, size_t aSize);
int Response(const uint8_t* aData, size_t aSize);
int Answer(const uint8_t* aData, size_t aSize);
int Ini(const uint8_t* aData, size_t aSize);
int Csv(const uint8_t* aData, size_t aSize);
int Frame(const uint8_t* aData, size_t aSize);
int Update(const uint8_t* aData, size_t aSize);
int Server(const uint8_t* aData, size_t aSize);
int AIStandIn(const uint8_t* aData, size_t aSize);
int AtSeries(const uint8_t* aData, size_t aSize);
int CardList(const uint8_t* aData, size_t aSize);
int CloudAnswer(const uint8_t* aData, size_t aSize);
int Sepa(const uint8_t* aData, size_t aSize);
int AIKeyAnswer(const uint8_t* aData, size_t aSize);
int SmsStandIn(const uint8_t* aData, size_t aSize);
int SmsAnswer(const uint8_t* aData, size_t aSize);
int HttpHead(const uint8_t* aData, size_t aSize);
int DenyList(const uint8_t* aData, size_t aSize);

// Every target, by name.
std::span<const TTarget> Targets();

// For the seed writer: the classes Entity picks from, in order, and what
// Server answers to one input (its checks included).
std::span<const TClassMeta* const> EntityClasses();
TServerReply ServeInput(const QByteArray& aInput);

// A property that must hold: otherwise the input and the broken property are
// printed and the process aborts, which both libFuzzer and the test runner
// report as a failure.
void Require(bool aHolds, const char* aProperty, const QString& aDetail = QString());

// A folder of this process for the files an entry writes (made on first use,
// removed at exit).
QString ScratchDir();

// The input cut into its leading bytes and the rest.
struct TInput {
    const uint8_t* Data;
    size_t Size;
    // The next byte, 0 when the input is used up.
    uint8_t Byte();
    // Up to the next LF (the LF dropped) or the end.
    QByteArray Line();
    QByteArray Rest();
};

}  // namespace Fuzz
