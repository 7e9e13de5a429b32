// Starts the application, creates the window and runs the event loop.
#include "UnitMain.h"
#include "error_reporting_application.h"
#include "font_configuration_preload.h"

int main(int argc, char* argv[]) {
    // Read while the application connects to the display.
    vantor::ui::FontConfigurationPreload fontConfiguration;
    vantor::ui::ErrorReportingApplication application(argc, argv);
    fontConfiguration.wait();
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTOR_APP_ID));
    TFormMain window;
    FormMain = &window;
    window.show();
    return application.exec();
}
