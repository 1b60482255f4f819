// SPDX-License-Identifier: MIT
#include "recorded_reports.h"

#include <charconv>
#include <stdexcept>

namespace recorded {

extern const std::string_view reportsText; // reports.txt, written into the build

namespace {

int number(std::string_view text, std::string_view line)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("reports.txt: not a number in \"" + std::string(line) + "\"");
    return value;
}

std::vector<ReportCase> parse(std::string_view text)
{
    std::vector<ReportCase> cases;
    const auto bad = [](std::string_view line) {
        return std::runtime_error("reports.txt: cannot read \"" + std::string(line) + "\"");
    };
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        if (line.starts_with("case ")) {
            cases.push_back({std::string(line.substr(5)), {}, 1, {}, {}});
            continue;
        }
        if (cases.empty())
            throw bad(line);
        ReportCase &c = cases.back();
        if (line.starts_with("> ")) {
            c.lines.emplace_back(line.substr(2));
        } else if (line.starts_with("boxes ")) {
            std::string_view rest = line.substr(6);
            while (!rest.empty()) {
                const size_t space = rest.find(' ');
                c.boxes.push_back(number(rest.substr(0, space), line));
                rest.remove_prefix(space == std::string_view::npos ? rest.size() : space + 1);
            }
        } else if (line.starts_with("variant ")) {
            c.variant = number(line.substr(8), line);
        } else if (line.starts_with("field ") && line.size() >= 7) {
            const int n = number(line.substr(6, 1), line);
            if (n < 1 || n > 4 || (line.size() > 7 && line[7] != ' '))
                throw bad(line);
            c.fields[n - 1] = line.size() > 8 ? std::string(line.substr(8)) : std::string();
        } else {
            throw bad(line);
        }
    }
    for (const ReportCase &c : cases)
        if (c.lines.empty())
            throw std::runtime_error("reports.txt: case " + c.name + " has no report");
    return cases;
}

} // namespace

const std::vector<ReportCase> &reportCases()
{
    static const std::vector<ReportCase> cases = parse(reportsText);
    return cases;
}

const ReportCase &reportCase(std::string_view name)
{
    for (const ReportCase &c : reportCases())
        if (c.name == name)
            return c;
    throw std::out_of_range("reports.txt: no case " + std::string(name));
}

std::string reportText(const ReportCase &c)
{
    std::string text;
    for (const std::string &line : c.lines)
        text += line + '\n';
    return text;
}

} // namespace recorded
