// SPDX-License-Identifier: MIT
// libFuzzer target for number parsing and the estimate. The input's first
// three bytes choose the check boxes and the variant; the rest, split at
// '|', fills the four number fields.
#include "estimate/estimate.h"
#include "number_model.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    estimate::Options options;
    const unsigned flags = data[0] | (data[1] << 8);
    for (std::size_t i = 0; i < options.checkBoxes.size(); ++i)
        options.checkBoxes[i] = flags >> i & 1;
    options.radioButton = 1 + data[2] % 6;

    std::string_view rest(reinterpret_cast<const char *>(data + 3), size - 3);
    for (std::string_view &edit : options.edits) {
        const std::size_t bar = rest.find('|');
        edit = rest.substr(0, bar);
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
        require(estimate::parseNumber(edit) == estimate::modelParse(edit));
    }

    // The totals, worked out again from the price list, must be what the
    // estimate prints last; every selected row writes one line before it.
    estimate::Totals expected;
    std::size_t rows = 0;
    for (const estimate::PriceRow &row : estimate::priceList) {
        if (!options.selects(row))
            continue;
        ++rows;
        const std::int64_t count =
            row.kind == estimate::Kind::PerUnit ? estimate::parseNumber(options.edits[row.field - 1]) : 1;
        expected.gold += count * row.gold;
        expected.qp += count * row.qp;
    }
    std::size_t lines = 0;
    std::string last;
    const estimate::Totals totals = estimate::estimateCost(options, [&](std::string_view line) {
        ++lines;
        last = line;
    });
    require(totals == expected);
    require(lines == rows + 1);
    require(last
            == "Всего затрат: GOLD = " + std::to_string(expected.gold) + " QP = " + std::to_string(expected.qp) + "\n");
    return 0;
}
