// Whether two pictures of a window look alike: the share of pixels that differ.
#pragma once

#include <QImage>
#include <algorithm>
#include <cstdlib>

namespace testing_support {

// The share of pixels, 0 to 1, that differ between two pictures by more than
// a shade in a colour channel (a gradient drawn again may come out a shade
// off, and a text cursor blinks); all of them when the sizes differ.
inline double differingShare(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    constexpr int Shade = 32;
    qsizetype count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            count += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                               std::abs(qBlue(p) - qBlue(q))}) > Shade
                         ? 1
                         : 0;
        }
    return double(count) / double(a.width() * a.height());
}

// A window drawn at half size in its corner, or larger and cut off, differs
// from its likeness in most of its pixels; one drawn alike, in next to none.
constexpr double MostDifferingShare = 0.005;

} // namespace testing_support
