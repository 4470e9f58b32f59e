// The floor for start-up and memory: a bare Qt Widgets window with the start
// screen's caption, client size and place, and nothing in it.
#include <QApplication>
#include <QWidget>

int main(int, char* argv[]) {
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kurssiralli"));
    window.setGeometry(291, 167, 296, 279);
    window.setFixedSize(296, 279);
    window.show();
    return QApplication::exec();
}
