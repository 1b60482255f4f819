// SPDX-License-Identifier: MIT
#include "estimate/estimate.h"
#include "recorded_reports.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using estimate::Options;
using estimate::Totals;

struct Report {
    std::vector<std::string> lines;
    Totals totals;
};

Report run(const Options &options)
{
    Report report;
    report.totals = estimate::estimateCost(options, [&](std::string_view line) { report.lines.emplace_back(line); });
    return report;
}

Options ticked(std::initializer_list<int> checkBoxes, int radioButton = 1)
{
    Options options;
    for (int n : checkBoxes)
        options.checkBoxes[n - 1] = true;
    options.radioButton = radioButton;
    return options;
}

Options optionsOf(const recorded::ReportCase &c)
{
    Options options;
    for (int n : c.boxes)
        options.checkBoxes[n - 1] = true;
    options.radioButton = c.variant;
    for (size_t n = 0; n < c.fields.size(); ++n)
        options.edits[n] = c.fields[n];
    return options;
}

// The report's lines as the estimate writes them: the totals ended by a newline.
std::vector<std::string> linesOf(const recorded::ReportCase &c)
{
    std::vector<std::string> lines = c.lines;
    lines.back() += '\n';
    return lines;
}

// The totals the table's last line names.
Totals totalsOf(const recorded::ReportCase &c)
{
    const std::string &line = c.lines.back();
    Totals totals{};
    const auto read = [&](std::string_view after, auto &value) {
        const size_t at = line.find(after);
        EXPECT_NE(at, std::string::npos) << line;
        if (at != std::string::npos)
            std::from_chars(line.data() + at + after.size(), line.data() + line.size(), value);
    };
    read("GOLD = ", totals.gold);
    read("QP = ", totals.qp);
    return totals;
}

// Every report of the table, line by line, and the totals it returns.
class RecordedReport : public testing::TestWithParam<recorded::ReportCase>
{
};

TEST_P(RecordedReport, IsWrittenExactly)
{
    const Report report = run(optionsOf(GetParam()));
    EXPECT_EQ(report.lines, linesOf(GetParam()));
    EXPECT_EQ(report.totals, totalsOf(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Table, RecordedReport, testing::ValuesIn(recorded::reportCases()),
                         [](const testing::TestParamInfo<recorded::ReportCase> &info) { return info.param.name; });

Options everything(int radioButton, std::string_view count)
{
    Options options = ticked({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, radioButton);
    options.edits = {count, count, count, count};
    return options;
}

TEST(Estimate, ThirtyTwoBitExtremesPrintExactly)
{
    const Report high = run(everything(3, "99999999999"));
    ASSERT_EQ(high.lines.size(), 17u);
    EXPECT_EQ(high.lines[11],
              "Улучшить регенерацию здоровья от камина на 2147483647% GOLD = 6442450941000 QP = 214748364700");
    EXPECT_EQ(high.lines[12],
              "Улучшить регенерацию магии от камина на 2147483647% GOLD = 4294967294000 QP = 107374182350");
    EXPECT_EQ(high.lines[14],
              "Добавить товар в магазин в кол-ве 2147483647 шт. GOLD = 107374182350000 QP = 2147483647000");
    EXPECT_EQ(high.lines[16], "Всего затрат: GOLD = 122406568358000 QP = 2576980390400\n");
    EXPECT_EQ(high.totals, (Totals{122406568358000, 2576980390400}));

    const Report low = run(everything(3, "-2147483648"));
    ASSERT_EQ(low.lines.size(), 17u);
    EXPECT_EQ(low.lines[13],
              "Улучшить регенерацию движения от камина на -2147483648% GOLD = -4294967296000 QP = -107374182400");
    EXPECT_EQ(low.lines[16], "Всего затрат: GOLD = -122406567457000 QP = -2576980363600\n");
}

TEST(Estimate, NothingIsCarriedFromOneEstimateToTheNext)
{
    // A longer report with larger numbers and another variant first: none of
    // its lines, counts or totals may show in the next one.
    run(everything(3, "99999999999"));
    const recorded::ReportCase &startUp = recorded::reportCase("StartUp");
    const Report report = run(optionsOf(startUp));
    EXPECT_EQ(report.lines, linesOf(startUp));
    EXPECT_EQ(report.totals, (Totals{80000, 3500}));
}

} // namespace

namespace {

// A text that would outgrow the line is cut at its capacity, whichever
// piece of the format crosses it.
TEST(ReportLine, TextBeyondTheCapacityIsCutThere)
{
    const std::string lead(estimate::ReportLine::capacity - 3, '-');
    const struct {
        const char *tail;
        const char *kept;
    } cases[] = {{"plain", "pla"}, {"%i", "-92"}, {"%%%%%%", "%%%"}, {"%d%d", "%d%"}, {"ab%", "ab%"}};
    for (const auto &[tail, kept] : cases) {
        estimate::ReportLine line;
        EXPECT_EQ(line.fill(lead + tail, {INT64_MIN}), lead + kept) << tail;
    }
}

} // namespace
