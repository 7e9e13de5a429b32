// The yardstick the window's start-up is held to: the minimal window of
// minimal_window.cpp (a fixed 678 x 539 window with a line edit, a button and
// ten labels in Qt's default font and style), showing instead of a drawn
// picture a 658 x 496 PNG picture from a resource: the least a plain Qt
// program with this window and a pre-drawn picture needs. The picture is
// read as PNG by name: left to detect the format, Qt would load every image
// plugin, and Qt SVG through one of them, before reading it.
#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("PNG window"));
    window.setFixedSize(678, 539);

    auto* image = new QLabel(&window);
    QImageReader reader(QStringLiteral(":/picture.png"), "png");
    reader.setAutoDetectImageFormat(false);
    image->setPixmap(QPixmap::fromImage(reader.read()));
    image->setGeometry(8, 38, 658, 496);

    for (int i = 0; i < 10; ++i) {
        auto* label = new QLabel(QStringLiteral("Label %1").arg(i), &window);
        label->move(72 + 50 * i, 60 + 40 * i);
    }
    auto* edit = new QLineEdit(QStringLiteral("7.100"), &window);
    edit->setGeometry(343, 5, 78, 27);
    auto* button = new QPushButton(QStringLiteral("Button"), &window);
    button->setGeometry(536, 7, 121, 25);

    window.show();
    return application.exec();
}
