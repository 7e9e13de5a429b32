// The yardstick for the window's start-up: the least a Qt Widgets program
// with the same window needs. A fixed 678 x 539 window with a line edit, a
// button, ten labels and a 658 x 496 picture, all in Qt's default font and
// style, the picture drawn with a few lines instead of read from a file.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.setFixedSize(678, 539);

    QPixmap picture(QSize(658, 496) * window.devicePixelRatio());
    picture.setDevicePixelRatio(window.devicePixelRatio());
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawLine(40, 460, 620, 460);
        painter.drawLine(80, 120, 560, 380);
        painter.drawLine(80, 140, 560, 400);
    }
    auto* image = new QLabel(&window);
    image->setPixmap(picture);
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
