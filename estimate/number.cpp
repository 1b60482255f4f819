// SPDX-License-Identifier: MIT
#include "estimate/number.h"

#include <limits>

namespace estimate {

namespace {

// Plain ASCII tests: the C library's isspace and isdigit depend on the locale.
constexpr bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

Amount parseNumber(std::string_view text) noexcept
{
    const char *p = text.data();
    const char *const end = p + text.size();

    while (p != end && isSpace(*p))
        ++p;

    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }

    // The magnitude is capped one past Amount's maximum, which is exactly the
    // magnitude of its minimum; past the cap further digits change nothing.
    constexpr std::int64_t cap = std::int64_t{std::numeric_limits<Amount>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; p != end && isDigit(*p); ++p) {
        magnitude = magnitude * 10 + (*p - '0');
        if (magnitude >= cap) {
            magnitude = cap;
            break;
        }
    }

    if (negative)
        return static_cast<Amount>(-magnitude);
    return static_cast<Amount>(magnitude == cap ? cap - 1 : magnitude);
}

} // namespace estimate
