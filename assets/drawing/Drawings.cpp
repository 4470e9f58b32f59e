// Turns a picture's painting into an image of the right size and format.
#include "Drawings.h"

#include "Paintings.h"
#include "assets/PictureFiles.h"

#include <algorithm>
#include <array>

namespace drawing {

namespace {

struct Painting {
    pictures::Picture picture;
    void (*paint)(QPainter&, QSizeF);
};

constexpr auto paintings = std::to_array<Painting>({
    {pictures::Picture::TitleBanner, paintTitleBanner},
    {pictures::Picture::SmallBanner, paintSmallBanner},
    {pictures::Picture::RiseArrow, paintRiseArrow},
    {pictures::Picture::FallArrow, paintFallArrow},
    {pictures::Picture::LossBackground, paintLossBackground},
    {pictures::Picture::WinBackground, paintWinBackground},
    {pictures::Picture::Cheer, paintCheer},
});
// Only the counts are compared. Each picture must also stand in the table exactly once, because
// drawPicture dereferences its search result unchecked.
static_assert(paintings.size() == pictures::pictureFiles.size(),
              "one painting for each picture of assets/PictureList.cmake");

} // namespace

QImage drawPicture(pictures::Picture picture, int scale) {
    const auto& file =
        *std::ranges::find(pictures::pictureFiles, picture, &pictures::PictureFile::picture);
    const QSize size(file.width, file.height);
    QImage image(size * scale, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before antialiased edges blend with
    // it.
    image.fill(Qt::black);
    {
        // The enclosing block ends the painter before the image is converted below.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Paintings work in logical pixels: at scale 2 the title banner's image is 600 × 200, yet
        // its painting is still told 300 × 100.
        painter.scale(scale, scale);
        std::ranges::find(paintings, picture, &Painting::picture)->paint(painter, size);
    }
    return image.convertToFormat(QImage::Format_RGB888);
}

} // namespace drawing
