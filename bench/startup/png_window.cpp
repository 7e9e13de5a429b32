// The yardstick the window's start-up is held to: a bare Qt window of the
// same size that shows a PNG picture of the diagram's size from a resource,
// the least a window with a pre-drawn picture needs.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("PNG window"));
    window.setFixedSize(678, 539);
    auto* image = new QLabel(&window);
    image->setPixmap(QPixmap(QStringLiteral(":/picture.png")));
    image->setGeometry(8, 38, 658, 496);
    window.show();
    return application.exec();
}
