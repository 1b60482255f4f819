// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

namespace estimate {

// Every price, count and rate of the price list.
using Amount = std::int32_t;

// Reads the number typed into a number field the way the C library's atol
// does: leading white space, one optional sign, then decimal digits up to the
// first byte that is not one; no digits read as 0. Bytes from 128 up are
// neither white space nor digits, whatever the locale. A number outside the
// range of Amount saturates to its nearest end instead of wrapping.
// Never fails, and reads no further than the end of the number.
Amount parseNumber(std::string_view text) noexcept;

} // namespace estimate
