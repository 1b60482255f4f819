// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace estimate {

// Room for one report line: the longest text of the price list with each of
// its "%i" places taken by the widest 64-bit number.
class ReportLine
{
public:
    static constexpr std::size_t capacity = 256;

    // Fills the printf-style format, in which "%i" takes the next value and
    // "%%" stands for a percent sign, and returns the text, valid until the
    // next fill. Values are 64-bit so that products and totals print exactly.
    // A text longer than the capacity is cut at the capacity.
    std::string_view fill(std::string_view format, std::initializer_list<std::int64_t> values) noexcept;

private:
    std::array<char, capacity> buffer_;
};

// The room a format needs once filled with `places` of the widest values.
constexpr std::size_t filledSizeBound(std::string_view format, std::size_t places)
{
    return format.size() + places * 20; // "-9223372036854775808" is 20 characters
}

} // namespace estimate
