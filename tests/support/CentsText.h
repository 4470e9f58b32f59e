// Whole cents and amount texts, converted without the game's own reader and writers.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace testing_support {

// The C library's integer printing, trailing zeros and a bare comma then
// dropped: 40 is "0,4", -99 is "-0,99", 5240 is "52,4", 0 is "0". An oracle
// that shares nothing with the game's own writers.
inline std::string centsText(long long cents) {
    char text[32];
    const long long size = cents < 0 ? -cents : cents;
    std::snprintf(text, sizeof text, "%s%lld,%02lld", cents < 0 ? "-" : "", size / 100, size % 100);
    std::string written = text;
    while (written.back() == '0')
        written.pop_back();
    if (written.back() == ',')
        written.pop_back();
    return written;
}

// The whole cents of a text of the amount form with at most two decimals
// and at most 15 whole digits, read digit by digit; none for any other text.
inline std::optional<long long> readCents(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    text.remove_prefix(negative ? 1 : 0);
    const std::size_t comma = text.find(',');
    const std::string_view whole = text.substr(0, comma);
    const std::string_view fraction =
        comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const bool digits = whole.find_first_not_of("0123456789") == std::string_view::npos &&
                        fraction.find_first_not_of("0123456789") == std::string_view::npos;
    if (!digits || whole.empty() || whole.size() > 15 || fraction.size() > 2 ||
        (comma != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    long long cents = 0;
    for (const char c : whole)
        cents = cents * 10 + (c - '0');
    for (std::size_t i = 0; i < 2; ++i)
        cents = cents * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    return negative ? -cents : cents;
}

} // namespace testing_support
