// Locale-independent conversion between numbers and amount texts.
#include "AmountText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace market {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

bool isAmountText(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-')
        ++i;
    const std::size_t wholeStart = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    if (i == wholeStart)
        return false;
    if (i == text.size())
        return true;
    if (text[i] != ',')
        return false;
    ++i;
    const std::size_t fractionStart = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i > fractionStart && i == text.size();
}

double readAmount(std::string_view text) {
    if (!isAmountText(text))
        return 0.0;
    // std::from_chars never consults the locale; it wants a point.
    std::string plain(text);
    if (const auto comma = plain.find(','); comma != std::string::npos)
        plain[comma] = '.';
    double value = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc{} || end != plain.data() + plain.size())
        return 0.0;
    return value;
}

AmountText writeAmount(double value) {
    if (!std::isfinite(value) || value == 0.0)
        return "0";

    // Fifteen significant digits, correctly rounded: d.dddddddddddddde±x.
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::scientific, 14);
    if (error != std::errc{})
        return "0";
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(end - buffer.data()));

    const bool negative = scientific.front() == '-';
    const std::size_t mantissaStart = negative ? 1 : 0;
    const std::size_t exponentMark = scientific.find('e');
    std::string digits;
    for (std::size_t i = mantissaStart; i < exponentMark; ++i)
        if (scientific[i] != '.')
            digits += scientific[i];
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(exponentMark + 1);
    const char* exponentBegin = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(exponentBegin, exponentText.data() + exponentText.size(), exponent);

    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    if (digits == "0")
        return "0";

    // The value is 0.d1d2d3... × 10^(exponent + 1); lay the digits out in place.
    const int wholeDigits = exponent + 1;
    std::string whole;
    std::string fraction;
    if (wholeDigits <= 0) {
        whole = "0";
        fraction.assign(static_cast<std::size_t>(-wholeDigits), '0');
        fraction += digits;
    } else if (static_cast<std::size_t>(wholeDigits) >= digits.size()) {
        whole = digits;
        whole.append(static_cast<std::size_t>(wholeDigits) - digits.size(), '0');
    } else {
        whole = digits.substr(0, static_cast<std::size_t>(wholeDigits));
        fraction = digits.substr(static_cast<std::size_t>(wholeDigits));
    }

    AmountText text = negative ? "-" : "";
    text += whole;
    if (!fraction.empty()) {
        text += ',';
        text += fraction;
    }
    return text;
}

} // namespace market
