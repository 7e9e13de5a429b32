// Starts the application, creates the window and runs the event loop.
#include "UnitMain.h"
#include "error_reporting_application.h"

int main(int argc, char* argv[]) {
    vantor::ui::ErrorReportingApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTOR_APP_ID));
    TFormMain window;
    FormMain = &window;
    window.show();
    return application.exec();
}
