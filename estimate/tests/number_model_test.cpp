// SPDX-License-Identifier: MIT
// parseNumber against a deliberately plain model of the same rule, over a
// million random texts weighted toward what makes parsing go wrong.
#include "estimate/number.h"
#include "number_model.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace {

// Pieces a text is made of; each is drawn with its weight.
std::string randomText(std::mt19937_64 &random)
{
    static const std::string_view edges[] = {"2147483647",          "2147483648",           "2147483646",
                                             "4294967295",          "4294967296",           "9223372036854775807",
                                             "9223372036854775808", "18446744073709551616", "0000000000"};
    std::uniform_int_distribution<int> piece(0, 99);
    std::uniform_int_distribution<int> count(0, 6);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> digit('0', '9');
    std::string text;
    const int pieces = count(random);
    for (int i = 0; i < pieces; ++i) {
        const int kind = piece(random);
        if (kind < 20)
            text += " \t\n\v\f\r"[count(random) % 6];
        else if (kind < 35)
            text += "+-"[count(random) % 2];
        else if (kind < 60)
            for (int n = count(random) * 2 + 1; n > 0; --n)
                text += static_cast<char>(digit(random));
        else if (kind < 70)
            text += static_cast<char>(128 + byte(random) % 128); // high bytes, no-break space among them
        else if (kind < 80)
            text += edges[static_cast<std::size_t>(byte(random)) % std::size(edges)];
        else if (kind < 85)
            text.append(static_cast<std::size_t>(byte(random)) * 4, static_cast<char>(digit(random)));
        else if (kind < 90)
            text += "\xc2\xa0"; // the UTF-8 no-break space
        else
            text += static_cast<char>(byte(random));
    }
    return text;
}

TEST(ParseNumberModel, AgreesOnAMillionRandomTexts)
{
    std::mt19937_64 random(20031); // fixed, so that a failure repeats
    int disagreements = 0;
    for (int i = 0; i < 1'000'000 && disagreements < 10; ++i) {
        const std::string text = randomText(random);
        const std::int32_t expected = estimate::modelParse(text);
        const std::int32_t actual = estimate::parseNumber(text);
        if (actual != expected) {
            ++disagreements;
            ADD_FAILURE() << "text #" << i << " of " << text.size() << " bytes: parsed " << actual << ", model "
                          << expected;
        }
    }
    EXPECT_EQ(disagreements, 0);
}

} // namespace
