// Locale-independent conversion between numbers and amount texts.
#include "AmountText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <system_error>

namespace market {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Below this magnitude a value read from a text of at most two decimals
// times 100 lies within 0.2 of its whole cents, so rounding finds them.
constexpr double CentsLimit = 1e13;

// The whole cents k of a value that is the double nearest to k/100, which
// is what a text of at most two decimals reads as; none for any other value.
std::optional<std::int64_t> wholeCents(double value) {
    if (!(std::fabs(value) < CentsLimit))
        return std::nullopt;
    const std::int64_t cents = std::llround(value * 100);
    if (static_cast<double>(cents) / 100 != value)
        return std::nullopt;
    return cents;
}

// Whole cents in normal form, digit by digit, so every cent is kept.
AmountText writeCents(std::int64_t cents) {
    const std::uint64_t size =
        cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    AmountText text = cents < 0 ? "-" : "";
    text += std::to_string(size / 100);
    if (const auto fraction = static_cast<unsigned>(size % 100); fraction != 0) {
        text += ',';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0)
            text += static_cast<char>('0' + fraction % 10);
    }
    return text;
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

AmountText writeSum(double a, double b) {
    const std::optional<std::int64_t> aCents = wholeCents(a);
    const std::optional<std::int64_t> bCents = wholeCents(b);
    if (aCents && bCents)
        return writeCents(*aCents + *bCents);
    return writeAmount(a + b);
}

} // namespace market
