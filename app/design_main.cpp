// Starts the design check's window, or writes the sheet without one.
#include <QApplication>

#include "design_command.h"

int main(int argc, char* argv[]) {
    if (const auto status = vantor::design_ui::RunWithoutWindow(argc, argv)) return *status;
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTOR_DESIGN_APP_ID));
    return 0;
}
