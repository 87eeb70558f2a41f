#include "core/Utilities/TextFormat.h"

namespace Utilities::TextFormat {

std::string Amount(std::int64_t value) {
    // Unsigned, so the most negative value has a magnitude too.
    std::uint64_t magnitude = value < 0 ? ~std::uint64_t(value) + 1 : std::uint64_t(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string Items(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern[i] == '{') {
            std::size_t close = pattern.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1 && close - i <= 4) {
                std::size_t index = 0;
                bool number = true;
                for (std::size_t k = i + 1; k < close; ++k) {
                    if (pattern[k] < '0' || pattern[k] > '9') number = false;
                    else index = index * 10 + std::size_t(pattern[k] - '0');
                }
                if (number && index < args.size()) {
                    out += args[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        out += pattern[i++];
    }
    return out;
}

}  // namespace Utilities::TextFormat
