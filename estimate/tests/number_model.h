// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace estimate {

// The rule said plainly, on strings rather than arithmetic: find the digits
// after the white space and sign, drop leading zeros, and compare the rest
// with the limits as text before converting.
inline std::int32_t modelParse(std::string_view text)
{
    const std::string_view space = " \t\n\v\f\r";
    std::size_t at = text.find_first_not_of(space);
    if (at == std::string_view::npos)
        return 0;
    bool negative = false;
    if (text[at] == '+' || text[at] == '-') {
        negative = text[at] == '-';
        ++at;
    }
    std::size_t end = at;
    while (end < text.size() && std::string_view("0123456789").find(text[end]) != std::string_view::npos)
        ++end;
    std::string digits(text.substr(at, end - at));
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.empty())
        return 0;
    const std::string limit = negative ? "2147483648" : "2147483647";
    if (digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit))
        digits = limit;
    const long long magnitude = std::stoll(digits);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace estimate
