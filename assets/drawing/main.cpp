// Draws every picture of the game, and the program icon, into one folder.
#include "Drawings.h"
#include "assets/PictureFiles.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace {

bool save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    // The platform is chosen when QGuiApplication is constructed, so the default must be set
    // first; a value already in the environment wins.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Counted only now, because the constructor removes Qt's own options from argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    // Qt quietly substitutes another font for a missing one, so this stops before a banner is
    // drawn in the wrong letters.
    if (!drawing::titleFontResolves()) {
        std::fprintf(stderr, "the banners' font \"%s\" is not installed (scripts/setup-deps)\n",
                     qPrintable(drawing::titleFont(40).family()));
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Creates the folder itself, with its missing parents.
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;

    bool written = true;
    for (const pictures::PictureFile& file : pictures::pictureFiles) {
        const QString name = QString::fromLatin1(file.name);
        // Unlike &&, &= still calls save after a failure, so the remaining files are tried and the
        // exit code reports the failure.
        written &= save(drawing::drawPicture(file.picture, 1), folder, name);
        written &=
            save(drawing::drawPicture(file.picture, 2), folder, name + QStringLiteral("@2x"));
    }
    for (const int side : pictures::iconSizes)
        written &= save(drawing::drawIcon(side), folder, QStringLiteral("icon-%1").arg(side));
    return written ? 0 : 1;
}
