// SPDX-License-Identifier: MIT
#include "estimate/number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

namespace {

using estimate::Amount;
using estimate::parseNumber;

constexpr Amount maxAmount = std::numeric_limits<Amount>::max();
constexpr Amount minAmount = std::numeric_limits<Amount>::min();

struct Case {
    std::string text;
    Amount expected;
};

// Readable test names: control and high bytes as hex escapes, long runs cut.
void PrintTo(const Case &c, std::ostream *os)
{
    const std::size_t shown = std::min<std::size_t>(c.text.size(), 24);
    const char *const hexDigits = "0123456789abcdef";
    *os << '"';
    for (std::size_t i = 0; i < shown; ++i) {
        const auto byte = static_cast<unsigned char>(c.text[i]);
        if (byte > ' ' && byte < 127)
            *os << c.text[i];
        else
            *os << "\\x" << hexDigits[byte >> 4] << hexDigits[byte & 15];
    }
    *os << (shown < c.text.size() ? "\"... (" + std::to_string(c.text.size()) + " bytes)" : "\"");
}

class ParseNumber : public testing::TestWithParam<Case>
{
};

TEST_P(ParseNumber, ReadsLikeAtol)
{
    EXPECT_EQ(parseNumber(GetParam().text), GetParam().expected);
}

// Texts split where an escape would otherwise run into the next character.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Digits, ParseNumber,
                         testing::Values(Case{"", 0}, Case{"0", 0}, Case{"10", 10}, Case{"007", 7},
                                         Case{"15abc", 15}, Case{"3.9", 3}, Case{"1 000", 1},
                                         Case{"abc", 0}, Case{"x12", 0}));

INSTANTIATE_TEST_SUITE_P(WhiteSpace, ParseNumber,
                         testing::Values(Case{"  7", 7}, Case{"\t\n\v\f\r 8", 8}, Case{" ", 0},
                                         Case{"\a9", 0}, Case{"\x0e"
                                                              "9",
                                                              0},
                                         Case{"9 ", 9}, Case{std::string("\0" "5", 2), 0}));

INSTANTIATE_TEST_SUITE_P(Signs, ParseNumber,
                         testing::Values(Case{"+3", 3}, Case{"-5", -5}, Case{"  -12x", -12}, Case{"- 5", 0},
                                         Case{"+-5", 0}, Case{"--5", 0}, Case{"-", 0}, Case{"+", 0},
                                         Case{"-0", 0}, Case{"5-", 5}));

// Bytes from 128 up are neither space nor digit, whatever the locale says:
// the UTF-8 no-break space and Cyrillic letters, and single high bytes.
INSTANTIATE_TEST_SUITE_P(NonAscii, ParseNumber,
                         testing::Values(Case{"\u00a0" "5", 0}, Case{"5\u00a0" "5", 5},
                                         Case{"\xa0" "5", 0}, Case{"\x85" "5", 0}, Case{"12\xb9", 12},
                                         Case{"пять", 0}, Case{"3шт", 3}, Case{"-\u00a0" "3", 0},
                                         Case{"\xff\xfe" "1", 0}));

INSTANTIATE_TEST_SUITE_P(
    Saturation, ParseNumber,
    testing::Values(Case{"2147483647", maxAmount}, Case{"2147483648", maxAmount},
                    Case{"99999999999", maxAmount}, Case{"-2147483648", minAmount},
                    Case{"-2147483649", minAmount}, Case{"-99999999999", minAmount},
                    Case{"-2147483647", -2147483647}, Case{"00000000000000000000042", 42},
                    Case{"18446744073709551616", maxAmount}, Case{"4294967297", maxAmount},
                    Case{std::string(100000, '9'), maxAmount}, Case{"-" + std::string(100000, '9'), minAmount}));
// clang-format on

TEST(ParseNumberLength, LongRunsOfZerosKeepTheirValue)
{
    // Leading zeros never saturate, however many there are.
    EXPECT_EQ(parseNumber(std::string(1 << 20, '0') + "123"), 123);
    EXPECT_EQ(parseNumber(std::string(1 << 20, ' ') + "-9"), -9);
}

TEST(ParseNumberBounds, ReadsOnlyTheGivenBytes)
{
    // The view ends before the second digit, which must not be read.
    const std::string text = "12";
    EXPECT_EQ(parseNumber(std::string_view(text.data(), 1)), 1);
    EXPECT_EQ(parseNumber(std::string_view()), 0);
}

} // namespace
