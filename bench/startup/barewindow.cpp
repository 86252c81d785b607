// The floor of the start-up comparison: a bare Qt window of the main window's size with one
// label, built from the same Qt libraries, doing nothing else.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(760, 570);
    window.setWindowTitle(QStringLiteral("bare"));
    QLabel label(QStringLiteral("hello"), &window);
    label.move(10, 10);
    window.show();
    return app.exec();
}
