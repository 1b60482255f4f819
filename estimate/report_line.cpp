// SPDX-License-Identifier: MIT
#include "estimate/report_line.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>

namespace estimate {

std::string_view ReportLine::fill(std::string_view format, std::initializer_list<std::int64_t> values) noexcept
{
    char *out = buffer_.data();
    char *const end = out + buffer_.size();
    // Every copy keeps to the buffer: what does not fit is cut off.
    const auto put = [&out, end](const char *text, std::size_t size) {
        const std::size_t fits = std::min(size, static_cast<std::size_t>(end - out));
        std::memcpy(out, text, fits);
        out += fits;
    };
    const std::int64_t *value = values.begin();

    while (!format.empty()) {
        const std::size_t percent = format.find('%');
        const std::size_t plain = percent == std::string_view::npos ? format.size() : percent;
        put(format.data(), plain);
        format.remove_prefix(plain);
        if (format.size() < 2) { // no place here, or a lone '%' at the end
            put(format.data(), format.size());
            break;
        }
        if (format[1] == 'i' && value != values.end()) {
            char digits[20]; // "-9223372036854775808"
            const char *const digitsEnd = std::to_chars(std::begin(digits), std::end(digits), *value++).ptr;
            put(digits, static_cast<std::size_t>(digitsEnd - digits));
        } else if (format[1] == '%') {
            put("%", 1);
        } else {
            put(format.data(), 2);
        }
        format.remove_prefix(2);
    }
    return {buffer_.data(), static_cast<std::size_t>(out - buffer_.data())};
}

} // namespace estimate
