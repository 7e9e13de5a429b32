// Starts the design check's window, or writes the sheet without one.
#include <QApplication>

#include "design_command.h"
#include "design_language.h"
#include "design_window.h"

int main(int argc, char* argv[]) {
    using vantor::design_ui::DesignRequest;
    const DesignRequest request = vantor::design_ui::ParseDesignArguments(argc, argv);
    if (request.mode != DesignRequest::Mode::kWindow)
        return vantor::design_ui::RunWithoutWindow(argc, argv, request);
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTOR_DESIGN_APP_ID));
    vantor::design_ui::InstallUserLanguage(application);
    vantor::design_ui::DesignWindow window(
        {request.frequency, request.units},
        vantor::design_ui::RealDesignWindowServices(request.use_cache));
    window.show();
    return application.exec();
}
