// SPDX-License-Identifier: MIT
// The estimate with every row chosen, against the floor of writing the same
// lines with snprintf into a ready buffer. Prints the ratio of the two.
#include "estimate/estimate.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using estimate::Kind;
using estimate::Options;
using estimate::priceList;

Options everyRowChosen()
{
    Options options;
    options.checkBoxes.fill(true);
    options.edits = {"10", "20", "30", "4"};
    options.radioButton = 3;
    return options;
}

// The price list's formats with "%i" widened for snprintf's 64-bit values.
std::string widened(std::string_view format)
{
    std::string result;
    for (std::size_t i = 0; i < format.size(); ++i) {
        result += format[i];
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 'i') {
            result += "lli";
            ++i;
        } else if (format[i] == '%' && i + 1 < format.size()) {
            result += format[++i];
        }
    }
    return result;
}

void Estimate(benchmark::State &state)
{
    const Options options = everyRowChosen();
    static char report[4096];
    for (auto _ : state) {
        char *out = report;
        auto totals = estimate::estimateCost(options, [&](std::string_view line) {
            std::memcpy(out, line.data(), line.size());
            out += line.size();
            *out++ = '\n';
        });
        benchmark::DoNotOptimize(totals);
        benchmark::DoNotOptimize(report);
        benchmark::ClobberMemory();
    }
}

void SnprintfFloor(benchmark::State &state)
{
    const Options options = everyRowChosen();
    std::vector<std::string> formats;
    for (const auto &row : priceList)
        formats.push_back(widened(row.text) + "\n");
    const std::string totalsFormat = widened(estimate::totalsFormat) + "\n";
    const long long counts[] = {10, 20, 30, 4};
    const long long gold = 279000 + 200000 + 10 * 3000 + 20 * 2000 + 30 * 2000 + 4 * 50000;
    const long long qp = 9000 + 5000 + 10 * 100 + 20 * 50 + 30 * 50 + 4 * 1000;

    static char report[4096];
    for (auto _ : state) {
        char *out = report;
        const char *const end = report + sizeof report;
        for (std::size_t i = 0; i < priceList.size(); ++i) {
            const auto &row = priceList[i];
            if (row.kind == Kind::Variant && row.selector != options.radioButton)
                continue;
            if (row.kind == Kind::PerUnit) {
                const long long n = counts[row.field - 1];
                out += std::snprintf(out, end - out, formats[i].c_str(), n, n * row.gold, n * row.qp);
            } else {
                out += std::snprintf(out, end - out, "%s", formats[i].c_str());
            }
        }
        out += std::snprintf(out, end - out, totalsFormat.c_str(), gold, qp);
        benchmark::DoNotOptimize(report);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(Estimate);
BENCHMARK(SnprintfFloor);

// Remembers each benchmark's time per iteration to print their ratio.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration)
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.times.count("Estimate") && reporter.times.count("SnprintfFloor")) {
        const double ratio = reporter.times["Estimate"] / reporter.times["SnprintfFloor"];
        std::printf("estimate / snprintf floor: %.2f (goal: at most 2.00)\n", ratio);
    }
    return 0;
}
