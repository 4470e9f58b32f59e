// Whole cents as the normal form of an amount text, made without the game's writers.
#pragma once

#include <cstdio>
#include <string>

namespace testing_support {

// The C library's integer printing, trailing zeros and a bare comma then
// dropped: 40 is "0,4", -99 is "-0,99", 5240 is "52,4", 0 is "0". An oracle
// that shares nothing with the game's own writers.
inline std::string centsText(long long cents) {
    char text[32];
    const long long size = cents < 0 ? -cents : cents;
    std::snprintf(text, sizeof text, "%s%lld,%02lld", cents < 0 ? "-" : "", size / 100,
                  size % 100);
    std::string written = text;
    while (written.back() == '0')
        written.pop_back();
    if (written.back() == ',')
        written.pop_back();
    return written;
}

} // namespace testing_support
