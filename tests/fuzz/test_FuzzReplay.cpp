// Every committed input of every fuzz target runs through its entry: the seed
// corpus (fuzz/corpus/<target>) and the inputs that once showed a fault
// (fuzz/crashes/<target>/<fault>). A crash, a sanitizer report or a broken
// property ends the test process with the file's name on stderr.

#include "TestPaths.h"
#include "Fuzz.Targets.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

namespace Fuzz {
void PrintTo(const TTarget& aTarget, std::ostream* aOut) { *aOut << aTarget.Name; }
}  // namespace Fuzz

namespace {

QStringList FilesOf(const QString& aFolder) {
    QStringList out;
    const QDir dir(aFolder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) out << dir.filePath(name);
    return out;
}

void Replay(const Fuzz::TTarget& aTarget, const QString& aFile) {
    QFile f(aFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << aFile.toStdString();
    const QByteArray bytes = f.readAll();
    std::fprintf(stderr, "replaying %s\n", aFile.toUtf8().constData());
    EXPECT_EQ(aTarget.Entry(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())), 0)
        << aFile.toStdString();
}

class FuzzReplay : public ::testing::TestWithParam<Fuzz::TTarget> {};

TEST_P(FuzzReplay, SeedCorpusAndPastFaults) {
    const Fuzz::TTarget target = GetParam();
    const QString name = QString::fromLatin1(target.Name);
    const QStringList seeds = FilesOf(QStringLiteral(VANTOR_FUZZ_DIR "/corpus/") + name);
    ASSERT_FALSE(seeds.isEmpty()) << "no seed corpus for " << target.Name;
    for (const QString& file : seeds) Replay(target, file);
    for (const QString& file : FilesOf(QStringLiteral(VANTOR_FUZZ_DIR "/crashes/") + name)) Replay(target, file);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(Fuzz::Targets().begin(), Fuzz::Targets().end()),
                         [](const ::testing::TestParamInfo<Fuzz::TTarget>& aInfo) {
                             return std::string(aInfo.param.Name);
                         });

}  // namespace
