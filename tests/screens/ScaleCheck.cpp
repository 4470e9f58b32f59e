// Shows every window, then records or checks its layout and look, so that a
// run at QT_SCALE_FACTOR=2 can be held against a run at scale 1.
//
//   scale_check record FOLDER   writes layout.txt and one picture per window
//   scale_check compare FOLDER  fails unless, at this run's scale, every
//                               window is exactly scale times its recorded
//                               size in device pixels, every control keeps its
//                               recorded place and size, every picture is
//                               drawn at least as dense as the device, every
//                               window stands on the screen as far as it fits,
//                               and each window, shrunk back, looks like its
//                               record
#include "market/RandomSource.h"
#include "screens/Game.h"
#include "screens/GameApplication.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

using screens::WindowId;

// One line per window and per named control: its place and size in logical
// pixels, relative to its window.
QStringList layout(QWidget* window) {
    QStringList lines{QStringLiteral("%1 window %2 %3")
                          .arg(window->objectName())
                          .arg(window->width())
                          .arg(window->height())};
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith("qt_"))
            continue;
        const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
        lines << QStringLiteral("%1/%2 %3 %4 %5 %6")
                     .arg(window->objectName(), control->objectName())
                     .arg(place.x())
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height());
    }
    return lines;
}

// The mean difference of two pictures of one size, per colour channel, 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// Faults of a window at this run's scale against the recorded run.
QStringList faults(QWidget* window, const QDir& folder, const QStringList& recorded) {
    QStringList found;
    const qreal scale = window->devicePixelRatioF();
    const QImage picture = window->grab().toImage();
    const QSize device = picture.size();
    if (device != window->size() * scale)
        found << QStringLiteral("%1 is %2 x %3 device pixels")
                     .arg(window->objectName())
                     .arg(device.width())
                     .arg(device.height());
    // Where the screen has room for the window, it stands whole on it; where
    // not, at the screen's top-left (its frame there, where it has one).
    const QRect screen = window->screen()->availableGeometry();
    const QRect place = window->geometry();
    const bool fits = place.width() <= screen.width() && place.height() <= screen.height();
    const bool atCorner = place.topLeft() == screen.topLeft() ||
                          window->frameGeometry().topLeft() == screen.topLeft();
    if (fits ? !screen.contains(place) : !atCorner)
        found << QStringLiteral("%1 stands at %2,%3, off the %4 x %5 screen")
                     .arg(window->objectName())
                     .arg(place.x())
                     .arg(place.y())
                     .arg(screen.width())
                     .arg(screen.height());
    for (const QString& line : layout(window))
        if (!recorded.contains(line))
            found << QStringLiteral("moved or resized: %1").arg(line);
    for (QLabel* label : window->findChildren<QLabel*>())
        if (!label->pixmap().isNull() && label->pixmap().devicePixelRatio() < scale)
            found << QStringLiteral("%1/%2 is drawn for device pixel ratio %3")
                         .arg(window->objectName(), label->objectName())
                         .arg(label->pixmap().devicePixelRatio());
    const QImage before(folder.filePath(window->objectName() + ".png"));
    const QImage shrunk =
        picture.scaled(before.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = meanDifference(before.convertToFormat(QImage::Format_RGB32),
                                             shrunk.convertToFormat(QImage::Format_RGB32));
    std::printf("%s: %dx%d device pixels at scale %.1f, mean difference %.1f\n",
                qPrintable(window->objectName()), device.width(), device.height(), scale,
                difference);
    if (difference > 12.0)
        found << QStringLiteral("%1 looks different from its record").arg(window->objectName());
    return found;
}

} // namespace

int main(int argc, char* argv[]) {
    screens::GameApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const bool record = QString::fromLocal8Bit(argv[1]) == "record";
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    folder.mkpath(QStringLiteral("."));
    QFile layoutFile(folder.filePath(QStringLiteral("layout.txt")));

    screens::Game game([] { return std::make_unique<market::ClockRandomSource>(); }, [] {});
    screens::WindowRegistry& windows = game.windows();
    QStringList recorded;
    if (!record && layoutFile.open(QIODevice::ReadOnly | QIODevice::Text))
        recorded = QTextStream(&layoutFile).readAll().split(QLatin1Char('\n'));

    QStringList lines;
    QStringList found;
    for (WindowId id : screens::AllWindows) {
        QWidget* window = windows.show(id);
        QCoreApplication::processEvents();
        if (record) {
            lines << layout(window);
            window->grab().toImage().save(folder.filePath(window->objectName() + ".png"));
        } else {
            found << faults(window, folder, recorded);
        }
        windows.hide(id);
    }
    if (record) {
        if (!layoutFile.open(QIODevice::WriteOnly | QIODevice::Text))
            return 2;
        QTextStream(&layoutFile) << lines.join(QLatin1Char('\n'));
        return 0;
    }
    if (recorded.isEmpty())
        found << QStringLiteral("no record in %1").arg(folder.path());
    for (const QString& fault : found)
        std::printf("%s\n", qPrintable(fault));
    return found.isEmpty() ? 0 : 1;
}
