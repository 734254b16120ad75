// The entity codec against QJsonDocument on a list answer of 10,000 members
// with their addresses and shared club links. Run by hand:
//   bench_codec [--benchmark_repetitions=5] [--write-answer=FILE] [--plain-malloc]
// It prints decode/parse and encode/write ratios of the medians of five
// repetitions (at least) at the end and exits non-zero when one is over its
// goal or a decoding misses a member. --write-answer saves the encoded
// answer, so that two builds' outputs can be compared byte for byte.

#include "DB.Json.Serializer.h"
#include "DB.Schema.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kMembers = 10000;
constexpr int kClubs = 8;

// Fills the plain members of an object with varied, realistic-length values.
void FillScalars(TDBObject* aObject, int aSeed) {
    int n = 0;
    aObject->ClassMeta().ForEachField([&](const TFieldMeta& f) {
        ++n;
        const int v = aSeed * 31 + n;
        switch (f.Kind) {
            case TFieldKind::Int32: f.Int32(aObject) = v % 7; break;
            case TFieldKind::Int64: f.Int64(aObject) = 100000 + v; break;
            case TFieldKind::Double: f.Double(aObject) = v * 0.25; break;
            case TFieldKind::Bool: f.Bool(aObject) = (v & 1) != 0; break;
            case TFieldKind::Text:
                if (v % 2 == 0) f.Text(aObject) = QStringLiteral("João %1").arg(v);
                break;
            case TFieldKind::DateTime: f.DateTime(aObject) = TDateTime::EncodeDateTime(2024, 1 + v % 12, 1 + v % 28, v % 24, v % 60); break;
            case TFieldKind::NText:
                if (v % 4 == 0) f.NText(aObject) = QStringLiteral("v%1").arg(v);
                break;
            case TFieldKind::NDateTime:
                if (v % 2 == 0) f.NDateTime(aObject) = TDateTime::EncodeDateTime(2023, 1 + v % 12, 1 + v % 28);
                break;
            case TFieldKind::NInt32:
                if (v % 2 == 0) f.NInt32(aObject) = v;
                break;
            case TFieldKind::NInt64:
                if (v % 2 == 0) f.NInt64(aObject) = v;
                break;
            case TFieldKind::NDouble:
                if (v % 2 == 0) f.NDouble(aObject) = v / 8.0;
                break;
            default: break;
        }
    });
}

struct TAnswer {
    TObjectArena Arena;
    TDBList<TMember> Members;
    TJSONValue Json;
    QJsonDocument Document;
};

const TAnswer& Answer() {
    static const std::unique_ptr<TAnswer> answer = [] {
        auto a = std::make_unique<TAnswer>();
        std::vector<TClub*> clubs;
        for (int i = 0; i < kClubs; ++i) {
            auto* club = a->Arena.Make<TClub>();
            FillScalars(club, i);
            clubs.push_back(club);
        }
        for (int i = 0; i < kMembers; ++i) {
            auto* m = a->Arena.Make<TMember>();
            FillScalars(m, i);
            auto* address = a->Arena.Make<TAddress>();
            FillScalars(address, i);
            m->SetAddressIdBi(address);
            m->SetClubId(clubs[size_t(i % kClubs)]);
            a->Members.Add(m);
        }
        TDBJsonSerializer codec(true);
        a->Json = codec.ToJson(a->Members);
        a->Document = QJsonDocument::fromJson(a->Json.Text());
        // One untimed round of each side, so that the first timed iteration
        // finds the allocator as warm as the later ones.
        QJsonDocument::fromJson(a->Json.Text()).toJson(QJsonDocument::Compact);
        TDBJsonSerializer(true).FromJsonList<TMember>(a->Json);
        return a;
    }();
    return *answer;
}

void BM_QJsonDocumentParse(benchmark::State& state) {
    const QByteArray& bytes = Answer().Json.Text();
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_DecodeEntities(benchmark::State& state) {
    const TJSONValue& json = Answer().Json;
    for (auto _ : state) {
        TDBJsonSerializer codec(true);
        auto list = codec.FromJsonList<TMember>(json);
        benchmark::DoNotOptimize(list);
        if (!list || list->Count() != kMembers) state.SkipWithError("wrong member count");
    }
    state.SetBytesProcessed(state.iterations() * json.Text().size());
}

void BM_QJsonDocumentWrite(benchmark::State& state) {
    const QJsonDocument& doc = Answer().Document;
    for (auto _ : state) {
        QByteArray out = doc.toJson(QJsonDocument::Compact);
        benchmark::DoNotOptimize(out);
    }
}

void BM_EncodeEntities(benchmark::State& state) {
    const TAnswer& answer = Answer();
    for (auto _ : state) {
        TDBJsonSerializer codec(true);
        TJSONValue json = codec.ToJson(answer.Members);
        benchmark::DoNotOptimize(json);
    }
}

BENCHMARK(BM_QJsonDocumentParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeEntities)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QJsonDocumentWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeEntities)->Unit(benchmark::kMillisecond);

// Keeps the real time of every repetition of every benchmark for the
// ratios of their medians, and whether any failed.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& aRuns) override {
        ConsoleReporter::ReportRuns(aRuns);
        for (const Run& run : aRuns) {
            if (run.error_occurred) FFailed = true;
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            FTimes[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
        }
    }
    double Median(const std::string& aName) const {
        const auto it = FTimes.find(aName);
        if (it == FTimes.end() || it->second.empty()) return 0.0;
        std::vector<double> v = it->second;
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }
    size_t Runs(const std::string& aName) const {
        const auto it = FTimes.find(aName);
        return it == FTimes.end() ? 0 : it->second.size();
    }
    bool Failed() const { return FFailed; }

private:
    std::map<std::string, std::vector<double>> FTimes;
    bool FFailed = false;
};

}  // namespace

int main(int argc, char** argv) {
    // Five repetitions at least, unless asked otherwise: a ratio of single
    // runs says little on a shared machine.
    std::vector<char*> args(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=5";
    if (std::none_of(args.begin(), args.end(), [](const char* a) { return std::strncmp(a, "--benchmark_repetitions", 23) == 0; }))
        args.push_back(repetitions);
    argc = int(args.size());
    args.push_back(nullptr);
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    constexpr const char kWriteAnswer[] = "--write-answer=";
    constexpr const char kPlainMalloc[] = "--plain-malloc";
    const char* answerPath = nullptr;
    bool plainMalloc = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kWriteAnswer, sizeof kWriteAnswer - 1) == 0)
            answerPath = argv[i] + sizeof kWriteAnswer - 1;
        else if (std::strcmp(argv[i], kPlainMalloc) == 0)
            plainMalloc = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
#if defined(__GLIBC__)
    // Large blocks are kept and handed out again instead of being mapped
    // afresh by every iteration: on a virtual machine the first touch of a
    // fresh page costs tens of microseconds, which swung the figures of both
    // sides five-fold from run to run. Both sides are timed on warm memory.
    // --plain-malloc leaves glibc's own settings, as the program runs.
    if (!plainMalloc) {
        mallopt(M_MMAP_THRESHOLD, 1 << 30);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
    }
#else
    (void)plainMalloc;
#endif
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::printf("Answer: %d members, %lld bytes\n", kMembers, static_cast<long long>(Answer().Json.Text().size()));
    if (answerPath) {
        const QByteArray& text = Answer().Json.Text();
        std::FILE* file = std::fopen(answerPath, "wb");
        if (!file || std::fwrite(text.constData(), 1, size_t(text.size()), file) != size_t(text.size())) {
            std::fprintf(stderr, "cannot write %s\n", answerPath);
            return 1;
        }
        std::fclose(file);
    }
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double parse = reporter.Median("BM_QJsonDocumentParse");
    const double decode = reporter.Median("BM_DecodeEntities");
    const double write = reporter.Median("BM_QJsonDocumentWrite");
    const double encode = reporter.Median("BM_EncodeEntities");
    bool ok = !reporter.Failed();
    auto ratio = [&ok, &reporter](const char* aWhat, const char* aOf, const char* aOver, double aTop, double aBottom, double aGoal) {
        const bool measured = aTop > 0 && aBottom > 0 && reporter.Runs(aOf) >= 5 && reporter.Runs(aOver) >= 5;
        const double r = measured ? aTop / aBottom : 0;
        const bool within = measured && r <= aGoal;
        ok = ok && within;
        std::printf("%s = %.3f (medians of %zu and %zu runs; goal <= %.2f: %s)\n", aWhat, r, reporter.Runs(aOf), reporter.Runs(aOver), aGoal,
                    within ? "ok" : "OVER or not measured");
    };
    ratio("decode / QJsonDocument::fromJson", "BM_DecodeEntities", "BM_QJsonDocumentParse", decode, parse, 0.25);
    ratio("encode / QJsonDocument::toJson  ", "BM_EncodeEntities", "BM_QJsonDocumentWrite", encode, write, 0.33);
    std::printf(ok ? "bench: every goal met\n" : "FAILED: a ratio over its goal, unmeasured, or a decoding that missed a member\n");
    benchmark::Shutdown();
    return ok ? 0 : 1;
}
