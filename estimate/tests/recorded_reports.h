// SPDX-License-Identifier: MIT
// The table of expected reports (reports.txt, compiled in): what is set in a
// cleared window, and every line "Подсчитать" then writes.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace recorded {

struct ReportCase {
    std::string name;
    std::vector<int> boxes;            // CheckBox<n> ticked
    int variant = 1;                   // RadioButton<n> chosen; 1 is "ничего"
    std::array<std::string, 4> fields; // what Edit1..Edit4 hold
    std::vector<std::string> lines;    // the report, the totals last, without newlines
};

// Every case, in the table's order; a malformed table throws std::runtime_error.
const std::vector<ReportCase> &reportCases();

// The case named so; throws std::out_of_range where there is none.
const ReportCase &reportCase(std::string_view name);

// The report as the pane holds it: each line ended by a newline.
std::string reportText(const ReportCase &c);

// Names the case where a test fails.
inline void PrintTo(const ReportCase &c, std::ostream *os)
{
    *os << c.name;
}

} // namespace recorded
