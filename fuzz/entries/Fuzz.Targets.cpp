/*
 * Pairs the name of each fuzz target with its entry function and gives the entries their shared
 * tools. An entry cuts its input from front to back through TInput, where a read moves Data on and
 * shrinks Size, so the order of the reads is part of the input's format.
 */
#include "Fuzz.Targets.h"

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Fuzz {

std::span<const TTarget> Targets() {
    static const TTarget kTargets[] = {
        {"entity", &Entity}, {"response", &Response}, {"answer", &Answer}, {"ini", &Ini},
        {"csv", &Csv},       {"frame", &Frame},       {"update", &Update}, {"server", &Server},
        {"aistandin", &AIStandIn},
        {"atseries", &AtSeries},
        {"cloudanswer", &CloudAnswer},
        {"sepa", &Sepa},
        {"aikeyanswer", &AIKeyAnswer},
        {"cardlist", &CardList},
        {"smsstandin", &SmsStandIn},
        {"smsanswer", &SmsAnswer},
        {"httphead", &HttpHead},
        {"denylist", &DenyList},
    };
    return kTargets;
}

void Require(bool aHolds, const char* aProperty, const QString& aDetail) {
    if (aHolds) return;
    std::fprintf(stderr, "\n*** Broken property: %s\n", aProperty);
    if (!aDetail.isEmpty()) std::fprintf(stderr, "%s\n", aDetail.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

QString ScratchDir() {
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        auto made = std::make_unique<QTemporaryDir>();
        Require(made->isValid(), "a scratch folder can be made", made->errorString());
        return made;
    }();
    return dir->path();
}

uint8_t TInput::Byte() {
    if (Size == 0) return 0;
    --Size;
    return *Data++;
}

// "ab\ncd" gives "ab" and leaves "cd". Without an LF the whole remainder is the line, and later
// reads find an empty input.
QByteArray TInput::Line() {
    size_t n = 0;
    while (n < Size && Data[n] != '\n') ++n;
    QByteArray line(reinterpret_cast<const char*>(Data), qsizetype(n));
    // The LF counts as used although the line leaves it out; otherwise the next Line would stop at
    // it and come back empty.
    const size_t used = n < Size ? n + 1 : n;
    Data += used;
    Size -= used;
    return line;
}

QByteArray TInput::Rest() {
    QByteArray rest(reinterpret_cast<const char*>(Data), qsizetype(Size));
    Data += Size;
    Size = 0;
    return rest;
}

}  // namespace Fuzz
