// Starts the design check's window, or writes the sheet without one.
#include <QApplication>
#include <iostream>

#include "design_command.h"

int main(int argc, char* argv[]) {
    if (const auto status = vantor::design_ui::RunWithoutWindow(argc, argv)) return *status;
    std::cerr << "vantor-design: the window is not built yet; write the sheet with --sheet\n";
    return 2;
}
