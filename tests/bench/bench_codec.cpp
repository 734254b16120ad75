// The entity codec against QJsonDocument on a list answer of 10,000 members
// with their addresses and shared club links. Run by hand:
//   bench_codec [--benchmark_repetitions=5] [--write-answer=FILE] [--plain-malloc]
// It prints decode/parse and encode/write ratios at the end. --write-answer
// saves the encoded answer, so that two builds' outputs can be compared byte
// for byte.

#include "DB.Json.Serializer.h"
#include "DB.Schema.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <map>
#include <string>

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

// Keeps the mean real time of every benchmark for the ratios.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& aRuns) override {
        ConsoleReporter::ReportRuns(aRuns);
        for (const Run& run : aRuns) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            auto& slot = FTimes[run.run_name.function_name];
            slot.first += run.GetAdjustedRealTime();
            slot.second += 1;
        }
    }
    double Mean(const std::string& aName) const {
        const auto it = FTimes.find(aName);
        return it == FTimes.end() || it->second.second == 0 ? 0.0 : it->second.first / it->second.second;
    }

private:
    std::map<std::string, std::pair<double, int>> FTimes;
};

}  // namespace

int main(int argc, char** argv) {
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
    const double parse = reporter.Mean("BM_QJsonDocumentParse");
    const double decode = reporter.Mean("BM_DecodeEntities");
    const double write = reporter.Mean("BM_QJsonDocumentWrite");
    const double encode = reporter.Mean("BM_EncodeEntities");
    if (parse > 0 && decode > 0)
        std::printf("decode / QJsonDocument::fromJson = %.3f (goal <= 0.25)\n", decode / parse);
    if (write > 0 && encode > 0)
        std::printf("encode / QJsonDocument::toJson   = %.3f (goal <= 0.33)\n", encode / write);
    benchmark::Shutdown();
    return 0;
}
