#include "report_line.h"

#include <charconv>
#include <cstring>

namespace estimate {

std::string_view ReportLine::fill(std::string_view format, std::initializer_list<std::int64_t> values) noexcept
{
    char *out = buffer_.data();
    char *const end = out + buffer_.size();
    const std::int64_t *value = values.begin();

    while (!format.empty()) {
        const std::size_t percent = format.find('%');
        const std::size_t plain = percent == std::string_view::npos ? format.size() : percent;
        std::memcpy(out, format.data(), plain);
        out += plain;
        format.remove_prefix(plain);
        if (format.size() < 2) { // no place here, or a lone '%' at the end
            std::memcpy(out, format.data(), format.size());
            out += format.size();
            break;
        }
        if (format[1] == 'i' && value != values.end()) {
            out = std::to_chars(out, end, *value++).ptr;
        } else if (format[1] == '%') {
            *out++ = '%';
        } else {
            std::memcpy(out, format.data(), 2);
            out += 2;
        }
        format.remove_prefix(2);
    }
    return {buffer_.data(), static_cast<std::size_t>(out - buffer_.data())};
}

} // namespace estimate
