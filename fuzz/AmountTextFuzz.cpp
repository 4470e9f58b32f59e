// Fuzzes the amount-text reader and writers with arbitrary bytes.
#include "CentsText.h"
#include "market/AmountText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// The value rounded to 15 significant digits, by the C library's own
// correctly rounded printing and parsing: an oracle independent of the
// game's writer. Infinite when the rounding carries past the largest double.
double roundedTo15Digits(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", value);
    return std::strtod(text, nullptr);
}

[[noreturn]] void fail(const char* what, double value, const market::AmountText& text) {
    std::fprintf(stderr, "%s: value %.17g, text \"%s\"\n", what, value, text.c_str());
    std::abort();
}

// Read, write, read: a second write gives the same text, and the value read
// back is the first value rounded to 15 digits.
void checkStableRoundTrip(std::string_view text) {
    const double first = market::readAmount(text);
    const market::AmountText written = market::writeAmount(first);
    if (!market::isAmountText(written))
        fail("write gave a text that is not an amount text", first, written);
    const double second = market::readAmount(written);
    if (market::writeAmount(second) != written)
        fail("read, write, read, write is not stable", first, written);
    const double expected = roundedTo15Digits(first);
    if (std::isfinite(expected) && second != expected)
        fail("text did not read back as the value rounded to 15 digits", first, written);
}

// Any finite double is written as an amount text that reads back as the
// value rounded to 15 significant digits.
void checkWriteReadsBack(double value) {
    if (!std::isfinite(value))
        return;
    const market::AmountText written = market::writeAmount(value);
    if (!market::isAmountText(written))
        fail("write gave a text that is not an amount text", value, written);
    const double expected = roundedTo15Digits(value);
    // Within a hair of the largest double the rounding itself overflows;
    // no finite value can be read back there.
    if (std::isfinite(expected) && market::readAmount(written) != expected)
        fail("written text did not read back as the value rounded to 15 digits", value, written);
}

// Bytes "a;b": the rules' sum of the two amounts is an amount text, and
// for two amounts of whole cents below 10^13 it is their exact sum.
void checkSum(std::string_view text) {
    const std::size_t separator = text.find(';');
    if (separator == std::string_view::npos)
        return;
    const std::string_view a = text.substr(0, separator);
    const std::string_view b = text.substr(separator + 1);
    const market::AmountText written =
        market::writeSum(market::readAmount(a), market::readAmount(b));
    if (!market::isAmountText(written))
        fail("sum gave a text that is not an amount text", 0.0, written);
    const auto aCents = testing_support::readCents(a);
    const auto bCents = testing_support::readCents(b);
    constexpr long long CentsLimit = 1'000'000'000'000'000; // 10^13 in cents
    if (aCents && bCents && std::llabs(*aCents) < CentsLimit && std::llabs(*bCents) < CentsLimit &&
        written != testing_support::centsText(*aCents + *bCents))
        fail("sum of two amounts of whole cents is not exact", market::readAmount(written),
             written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // Any bytes at all: read never crashes, and the form test agrees with it.
    const double value = market::readAmount(text);
    if (!market::isAmountText(text) && value != 0.0)
        fail("a text not of the amount form read as non-zero", value, std::string(text));
    checkStableRoundTrip(text);
    checkSum(text);

    // The same bytes taken as a double, whatever its bit pattern.
    if (size >= sizeof(double)) {
        double bits = 0.0;
        std::memcpy(&bits, data, sizeof bits);
        checkWriteReadsBack(bits);
    }
    return 0;
}
