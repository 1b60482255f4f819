// SPDX-License-Identifier: MIT
#pragma once

#include "estimate/number.h"
#include "estimate/price_list.h"
#include "estimate/report_line.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace estimate {

// What the user has chosen, as the window's controls hold it.
struct Options {
    std::array<bool, checkBoxCount> checkBoxes{};           // [n - 1]: CheckBox<n> is ticked
    std::array<std::string_view, numberFieldCount> edits{}; // [n - 1]: the text of Edit<n>
    int radioButton = 1; // the checked RadioButton<n>, 1 to variantCount; 1 is "no variant"

    bool selects(const PriceRow &row) const
    {
        return row.kind == Kind::Variant ? radioButton == row.selector : checkBoxes[row.selector - 1];
    }
};

// Wide enough for any report: at most 2^31 units of a row at every rate of
// the price list stays far inside 64 bits.
struct Totals {
    std::int64_t gold = 0;
    std::int64_t qp = 0;

    friend bool operator==(const Totals &, const Totals &) = default;
};

static_assert(std::all_of(priceList.begin(), priceList.end(),
                          [](const PriceRow &row) { return filledSizeBound(row.text, 3) <= ReportLine::capacity; })
              && filledSizeBound(totalsFormat, 2) <= ReportLine::capacity);

// Prices the options: hands each report line to `addLine` (callable with a
// std::string_view, valid only during the call) as soon as it is made, in the
// order of the price list, and the totals line, with its line feed, last.
template <typename AddLine>
Totals estimateCost(const Options &options, AddLine &&addLine)
{
    Totals totals;
    ReportLine line;
    for (const PriceRow &row : priceList) {
        if (!options.selects(row))
            continue;
        if (row.kind == Kind::PerUnit) {
            const std::int64_t count = parseNumber(options.edits[row.field - 1]);
            const std::int64_t gold = count * row.gold;
            const std::int64_t qp = count * row.qp;
            totals.gold += gold;
            totals.qp += qp;
            addLine(line.fill(row.text, {count, gold, qp}));
        } else {
            totals.gold += row.gold;
            totals.qp += row.qp;
            addLine(row.text);
        }
    }
    addLine(line.fill(totalsFormat, {totals.gold, totals.qp}));
    return totals;
}

} // namespace estimate
