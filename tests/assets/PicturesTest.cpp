// The drawn pictures as the game gets them: sizes, colour depth, grounds,
// and the icon's colours and transparent corners.
#include "assets/Pictures.h"

#include "assets/PictureFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <array>
#include <gtest/gtest.h>
#include <map>

namespace {

using pictures::Picture;

using pictures::PictureFile;

// The colour most of the picture stands on.
QRgb groundOf(Picture picture) {
    switch (picture) {
    case Picture::TitleBanner:
    case Picture::SmallBanner:
        return qRgb(0, 0, 0);
    case Picture::LossBackground:
        return qRgb(79, 78, 76);
    case Picture::WinBackground:
        return qRgb(195, 195, 189);
    case Picture::RiseArrow:
    case Picture::FallArrow:
    case Picture::Cheer:
        // No fixed ground is named for these three, so they leave the switch for the grey below
        // it. With no default case, a compiler that warns about unhandled enumerators can point
        // out a newly added picture.
        break;
    }
    return qRgb(192, 192, 192);
}

// The size at pixel ratio 1; the "@2x" drawing has twice this many pixels each way.
QSize sizeOf(const PictureFile& file) {
    return {file.width, file.height};
}

QString resource(const QString& name) {
    return QString::fromLatin1(pictures::resourceFolder) + name + QStringLiteral(".png");
}

// The colour type and bit depth from a PNG file's header chunk.
struct PngHeader {
    // The zeros also stand for an unreadable file: they match no real picture size, so the size
    // check reports it.
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colourType = 0; // 2 is RGB without alpha
};

// Reads the raw bytes instead of loading a QImage, because a loaded image has its own pixel format
// and no longer tells how the file stores its colours.
PngHeader readHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // 26 bytes reach just past the colour type: 8 of signature, 4 of chunk length, 4 of chunk
    // type, 4 each of width and height, then one of bit depth and one of colour type.
    const QByteArray bytes = file.read(26);
    // The length is tested first, so the fixed positions read below all exist.
    if (bytes.size() < 26 || !bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.mid(12, 4) != "IHDR")
        return {};
    // PNG numbers are big-endian: bytes 0, 0, 1, 44 give 256 + 44 = 300. The uchar casts keep
    // bytes from 128 up from turning negative where char is signed.
    const auto number = [&bytes](int at) {
        return (uchar(bytes[at]) << 24) | (uchar(bytes[at + 1]) << 16) |
               (uchar(bytes[at + 2]) << 8) | uchar(bytes[at + 3]);
    };
    return {number(16), number(20), uchar(bytes[24]), uchar(bytes[25])};
}

// Counts every pixel by its exact value. On a tie the lowest QRgb wins, as the map is ordered and
// max_element keeps the first maximum. The image must have at least one pixel, since the result is
// dereferenced.
QRgb mostCommonColour(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return std::ranges::max_element(counts, {}, &std::pair<const QRgb, int>::second)->first;
}

// Values are compared with their alpha, so a transparent pixel counts as a colour of its own.
int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// Whether every 2 × 2 block has one colour, as in a drawing merely enlarged.
bool pixelsDoubled(const QImage& image) {
    // Blocks start at even coordinates, where enlarging by two would put them. An odd last row or
    // column belongs to no full block and is skipped: at width 5, x takes 0 and 2.
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                image.pixel(x + 1, y + 1) != corner)
                return false;
        }
    return true;
}

bool cornersTransparent(const QImage& image) {
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    return qAlpha(image.pixel(0, 0)) == 0 && qAlpha(image.pixel(right, 0)) == 0 &&
           qAlpha(image.pixel(0, bottom)) == 0 && qAlpha(image.pixel(right, bottom)) == 0;
}

class PictureTest : public testing::TestWithParam<PictureFile> {};

TEST_P(PictureTest, ComesAtItsSizeForEachPixelRatio) {
    const PictureFile& expected = GetParam();
    const QSize size = sizeOf(expected);

    const QPixmap single = pictures::pixmap(expected.picture, 1.0);
    EXPECT_EQ(single.size(), size);
    EXPECT_EQ(single.devicePixelRatio(), 1.0);

    // Every ratio tried above 1 gets the same double drawing, marked with ratio 2 even when 1.5 or
    // 3 was asked for. A 100 × 40 picture would come as 200 × 80 pixels and still take up 100 × 40
    // in a layout.
    for (const qreal ratio : {1.5, 2.0, 3.0}) {
        const QPixmap sharp = pictures::pixmap(expected.picture, ratio);
        EXPECT_EQ(sharp.size(), size * 2) << "ratio " << ratio;
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0) << "ratio " << ratio;
        EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(size)) << "ratio " << ratio;
    }
}

TEST_P(PictureTest, IsStoredInTwentyFourBitColourAtBothSizes) {
    const PictureFile& expected = GetParam();
    for (const auto& [suffix, scale] : {std::pair{"", 1}, std::pair{"@2x", 2}}) {
        const QString path = resource(QString::fromLatin1(expected.name) + suffix);
        const PngHeader header = readHeader(path);
        EXPECT_EQ(QSize(header.width, header.height), sizeOf(expected) * scale)
            << path.toStdString();
        EXPECT_EQ(header.bitDepth, 8) << path.toStdString();
        EXPECT_EQ(header.colourType, 2) << path.toStdString();
        // An RGB file can still carry transparency in a separate chunk, which the header's colour
        // type does not show. An image that fails to load has no alpha either, so the size check
        // above is what catches a missing file.
        EXPECT_FALSE(QImage(path).hasAlphaChannel()) << path.toStdString();
    }
}

TEST_P(PictureTest, StandsOnItsGroundAtBothSizes) {
    const Picture picture = GetParam().picture;
    const QRgb expected = groundOf(picture);
    for (const qreal ratio : {1.0, 2.0}) {
        const QRgb ground = mostCommonColour(pictures::pixmap(picture, ratio).toImage());
        // Each channel may be off by up to 4 either way: an expected 79 accepts 75 to 83.
        EXPECT_NEAR(qRed(ground), qRed(expected), 4) << "ratio " << ratio;
        EXPECT_NEAR(qGreen(ground), qGreen(expected), 4) << "ratio " << ratio;
        EXPECT_NEAR(qBlue(ground), qBlue(expected), 4) << "ratio " << ratio;
    }
}

TEST_P(PictureTest, TwiceSizeIsDrawnNotEnlarged) {
    EXPECT_FALSE(pixelsDoubled(pictures::pixmap(GetParam().picture, 2.0).toImage()));
}

INSTANTIATE_TEST_SUITE_P(
    EveryPicture, PictureTest, testing::ValuesIn(pictures::pictureFiles),
    [](const testing::TestParamInfo<PictureFile>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so hyphens are
        // dropped. The names must still differ from each other without them.
        return QString::fromLatin1(info.param.name).remove(QLatin1Char('-')).toStdString();
    });

// Whether a pixel has an arrow's own colour: strongly blue or strongly red.
bool leans(QRgb pixel, bool blue) {
    // Green plays no part. Grey has a difference of 0 and leans neither way, and no pixel can lean
    // both ways, because swapping the colours flips the sign.
    return (blue ? qBlue(pixel) - qRed(pixel) : qRed(pixel) - qBlue(pixel)) > 120;
}

int pixelsLeaning(const QImage& image, bool blue) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += leans(image.pixel(x, y), blue) ? 1 : 0;
    return count;
}

TEST(Arrows, RiseIsBlueAndFallIsRed) {
    for (const qreal ratio : {1.0, 2.0}) {
        const QImage rise = pictures::pixmap(Picture::RiseArrow, ratio).toImage();
        const QImage fall = pictures::pixmap(Picture::FallArrow, ratio).toImage();
        const int area = rise.width() * rise.height();
        // More than a fifth of the picture must have the arrow's own colour, and not one pixel the
        // other's. The rise picture's area is the measure for both arrows.
        EXPECT_GT(pixelsLeaning(rise, true), area / 5);
        EXPECT_EQ(pixelsLeaning(rise, false), 0);
        EXPECT_GT(pixelsLeaning(fall, false), area / 5);
        EXPECT_EQ(pixelsLeaning(fall, true), 0);
    }
}

TEST(Arrows, RisePointsUpAndFallPointsDown) {
    // The arrow's head is its widest row: how far it lies below the arrow's middle.
    const auto headBelowMiddle = [](const QImage& image, bool blue) {
        // -1 means that no row with arrow pixels has been met yet.
        int first = -1;
        int last = -1;
        int widest = 0;
        int widestWidth = 0;
        for (int y = 0; y < image.height(); ++y) {
            int width = 0;
            for (int x = 0; x < image.width(); ++x)
                width += leans(image.pixel(x, y), blue) ? 1 : 0;
            if (width > 0) {
                first = first < 0 ? y : first;
                last = y;
            }
            // The strict comparison keeps the topmost of equally wide rows.
            if (width > widestWidth) {
                widest = y;
                widestWidth = width;
            }
        }
        // Twice the distance from the middle, which avoids halves. Rows count downwards, so an
        // arrow in rows 2 to 11 with its widest row at 5 gives 10 - 13 = -3: the head is above the
        // middle.
        return 2 * widest - (first + last);
    };
    EXPECT_LT(headBelowMiddle(pictures::pixmap(Picture::RiseArrow).toImage(), true), 0);
    EXPECT_GT(headBelowMiddle(pictures::pixmap(Picture::FallArrow).toImage(), false), 0);
}

class IconTest : public testing::TestWithParam<int> {};

TEST_P(IconTest, IsSquareWithTransparentCornersAndOpaqueMiddle) {
    const int side = GetParam();
    const QImage icon(resource(QStringLiteral("icon-%1").arg(side)));
    // Stops the test on a wrong size or a failed load, before the fixed positions below are read.
    ASSERT_EQ(icon.size(), QSize(side, side));
    EXPECT_TRUE(cornersTransparent(icon));
    EXPECT_EQ(qAlpha(icon.pixel(side / 2, side / 2)), 255);
    // The middles of the top and left edges are opaque, so the drawing reaches those edges and
    // only its corners are cut away.
    EXPECT_EQ(qAlpha(icon.pixel(side / 2, 0)), 255);
    EXPECT_EQ(qAlpha(icon.pixel(0, side / 2)), 255);
}

INSTANTIATE_TEST_SUITE_P(EverySize, IconTest, testing::ValuesIn(pictures::iconSizes));

TEST(Icon, SmallSizesHaveAtMostSixteenColoursAndOnlyTheCornersClear) {
    for (const int side : {16, 32}) {
        const QImage icon(resource(QStringLiteral("icon-%1").arg(side)));
        // The transparent corners use up one of the sixteen, as alpha is part of the compared
        // value.
        EXPECT_LE(distinctColours(icon), 16) << side;
        int clear = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                clear += qAlpha(icon.pixel(x, y)) == 255 ? 0 : 1;
        // Counts every pixel that is not fully opaque, half-transparent ones included. Where the
        // four lie is not looked at here; cornersTransparent does that in IconTest.
        EXPECT_EQ(clear, 4) << side;
    }
}

TEST(Icon, ProgramIconHoldsTheWindowSizesOnly) {
    const QIcon icon = pictures::programIcon();
    const QList<QSize> available = icon.availableSizes();
    QList<QSize> expected;
    for (const int side : pictures::windowIconSizes)
        expected << QSize(side, side);
    // The lists are compared in order, so the icon must report its sizes in the order of
    // windowIconSizes.
    EXPECT_EQ(available, expected);
    // QIcon may return a smaller pixmap than asked for but does not enlarge one, so the exact size
    // shows that a large enough drawing is there.
    const QImage small = icon.pixmap(QSize(32, 32)).toImage();
    EXPECT_EQ(small.size(), QSize(32, 32));
    EXPECT_TRUE(cornersTransparent(small));
}

TEST(Resources, HoldEveryDrawnFileAndNothingElse) {
    QStringList expected;
    for (const PictureFile& picture : pictures::pictureFiles)
        expected << QString::fromLatin1(picture.name) + QStringLiteral(".png")
                 << QString::fromLatin1(picture.name) + QStringLiteral("@2x.png");
    for (const int side : pictures::iconSizes)
        expected << QStringLiteral("icon-%1.png").arg(side);
    // The folder is listed by name, so the expected names are sorted too; the order of the picture
    // and icon tables then does not matter. Comparing whole lists makes both a missing and a
    // surplus file fail.
    expected.sort();
    EXPECT_EQ(
        QDir(QString::fromLatin1(pictures::resourceFolder)).entryList(QDir::Files, QDir::Name),
        expected);
}

} // namespace
