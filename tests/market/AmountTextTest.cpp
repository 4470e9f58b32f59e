// Amount texts: reading, normal-form writing, bad input, and independence from the locale.
#include "market/AmountText.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <locale>
#include <ostream>
#include <string>

using market::isAmountText;
using market::readAmount;
using market::writeAmount;

namespace {

struct WriteCase {
    double value;
    const char* text;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the same namespace
// as WriteCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.value << " as " << c.text;
}

class WriteAmount : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteAmount, WritesNormalForm) {
    EXPECT_EQ(writeAmount(GetParam().value), GetParam().text);
}

// The written text keeps 15 significant digits, which hides the error of double arithmetic: 0.1 +
// 0.2 is 0.30000000000000004 and becomes "0,3". The same limit turns 123456789012345678 into
// 123456789012346 followed by three zeros. Very small and very large values are written without an
// exponent, negative zero loses its sign, and NaN and infinity become "0".
INSTANTIATE_TEST_SUITE_P(
    Table, WriteAmount,
    testing::Values(WriteCase{1000 - 3.35, "996,65"}, WriteCase{3.1, "3,1"},
                    WriteCase{52.4, "52,4"}, WriteCase{1, "1"}, WriteCase{0.5, "0,5"},
                    WriteCase{-1.65, "-1,65"}, WriteCase{3.35 - 0.07, "3,28"},
                    WriteCase{3.2800000000000002, "3,28"}, WriteCase{0.1 + 0.2, "0,3"},
                    WriteCase{0.0, "0"}, WriteCase{-0.0, "0"}, WriteCase{-12.5, "-12,5"},
                    WriteCase{1e-20, "0,00000000000000000001"}, WriteCase{10000.01, "10000,01"},
                    WriteCase{1e15, "1000000000000000"},
                    WriteCase{123456789012345678.0, "123456789012346000"},
                    WriteCase{std::numeric_limits<double>::quiet_NaN(), "0"},
                    WriteCase{std::numeric_limits<double>::infinity(), "0"}));

struct ReadCase {
    std::string text;
    double value;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class ReadAmount : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadAmount, ReadsValue) {
    EXPECT_DOUBLE_EQ(readAmount(GetParam().text), GetParam().value) << GetParam().text;
}

// Reading is looser than writing: trailing zeros as in "52,40" and leading zeros as in "007" are
// accepted, though writeAmount produces neither.
INSTANTIATE_TEST_SUITE_P(Table, ReadAmount,
                         testing::Values(ReadCase{"52,40", 52.4}, ReadCase{"3,1", 3.1},
                                         ReadCase{"0", 0}, ReadCase{"-1,4", -1.4},
                                         ReadCase{"1000", 1000}, ReadCase{"007", 7},
                                         ReadCase{"-0,05", -0.05}, ReadCase{"37,50", 37.5}));

// Texts that never occur in play read as 0, without crashing or hanging.
class ReadBadText : public testing::TestWithParam<std::string> {};

// A result of 0 alone cannot tell bad input from a real "0", so isAmountText must reject the text
// as well.
TEST_P(ReadBadText, ReadsAsZero) {
    EXPECT_FALSE(isAmountText(GetParam()));
    EXPECT_EQ(readAmount(GetParam()), 0.0);
}

// The two strings with a NUL give their length explicitly, since a plain literal would end at the
// NUL. The "2" stands in its own literal because "\02" would be read as a single octal escape.
INSTANTIATE_TEST_SUITE_P(Table, ReadBadText,
                         testing::Values("", "-", ",5", "-,5", "1,", "1,2,3", "abc", "1e999", "1.5",
                                         "+1", " 1", "1 ", "--1", "1-", "inf", "nan", "0x10",
                                         "1,5e3",
                                         std::string("1\0"
                                                     "2",
                                                     3),
                                         std::string("\0", 1), "\xc3\xa4"));

TEST(ReadAmount, DigitsBeyondADoubleReadAsZero) {
    // 400 nines exceed the largest double, about 1.8e308. The form is still valid, so isAmountText
    // accepts what readAmount turns into 0.
    const std::string huge(400, '9');
    EXPECT_TRUE(isAmountText(huge));
    EXPECT_EQ(readAmount(huge), 0.0);
    EXPECT_EQ(readAmount("-" + huge), 0.0);
    // Many digits that a double can still hold are read as usual.
    EXPECT_DOUBLE_EQ(readAmount("0," + std::string(300, '0') + "1"), 0.0 + 1e-301);
    // Leading zeros add length but no magnitude, so a long text alone must not be taken for an
    // overflow.
    EXPECT_DOUBLE_EQ(readAmount(std::string(300, '0') + "12,5"), 12.5);
}

TEST(AmountText, RoundTripKeepsFifteenDigits) {
    for (const double value : {996.65, -1.65, 0.01, 9999.99, 123456.789, 1e300, -2.5e-200}) {
        const std::string text = writeAmount(value);
        EXPECT_TRUE(isAmountText(text)) << text;
        // The texts are compared, not the doubles: once an amount is in normal form, reading and
        // writing it again must change nothing.
        EXPECT_EQ(writeAmount(readAmount(text)), text);
    }
    EXPECT_EQ(writeAmount(readAmount("52,40")), "52,4");
}

// Qt switches the process to the user's locale at start; a Finnish locale
// has a decimal comma, so anything that went through the C or C++ locale
// would read and write differently there.
class UnderLocale : public testing::TestWithParam<const char*> {
protected:
    // A fatal failure here skips the test body, but TearDown still runs. previousGlobal_ then
    // holds the global locale from when the fixture was built, so restoring it does no harm.
    void SetUp() override {
        if (std::setlocale(LC_ALL, GetParam()) == nullptr)
            GTEST_FAIL() << "locale " << GetParam() << " is missing; scripts/setup-deps makes it";
        // The C and C++ libraries each have a global locale, and both are switched so that neither
        // route into a conversion is missed.
        previousGlobal_ = std::locale::global(std::locale(GetParam()));
    }
    void TearDown() override {
        // The C++ locale goes back first, because setting a named one also sets the C locale; the
        // next line then has the last word.
        std::locale::global(previousGlobal_);
        std::setlocale(LC_ALL, "C");
    }

private:
    std::locale previousGlobal_;
};

TEST_P(UnderLocale, ConversionsDoNotChange) {
    EXPECT_EQ(writeAmount(1000 - 3.35), "996,65");
    EXPECT_EQ(writeAmount(-1.65), "-1,65");
    // Seven digits before the comma would show any thousands separators that a locale adds.
    EXPECT_EQ(writeAmount(1234567.5), "1234567,5");
    EXPECT_DOUBLE_EQ(readAmount("52,40"), 52.4);
    EXPECT_DOUBLE_EQ(readAmount("-1,4"), -1.4);
    EXPECT_EQ(readAmount("1.5"), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Locales, UnderLocale, testing::Values("fi_FI.UTF-8", "C.UTF-8"));

// TEST does not use the fixture of the same name, so this test sets the locale and puts it back
// itself.
TEST(UnderLocale, FinnishLocaleReallyUsesAComma) {
    // Guards the test above: it proves nothing if the locale has a point.
    ASSERT_NE(std::setlocale(LC_ALL, "fi_FI.UTF-8"), nullptr);
    EXPECT_EQ(std::string(std::localeconv()->decimal_point), ",");
    std::setlocale(LC_ALL, "C");
}

} // namespace
