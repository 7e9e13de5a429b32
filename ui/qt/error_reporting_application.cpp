/*
 * Stops a std::exception that escapes event delivery and shows its message in a modal box, after
 * which the event loop carries on.
 */
#include "error_reporting_application.h"

#include <QMessageBox>
#include <exception>
#include <string>

#include "toolkit_translations.h"
#include "vantor/overflow.h"

namespace vantor::ui {

QString ErrorReportText(const char* utf8Message) {
    return QString::fromStdString(vantor::MessageWithFullStop(std::string(utf8Message)));
}

ErrorReportingApplication::ErrorReportingApplication(int& argc, char** argv)
    : QApplication(argc, argv) {
    InstallToolkitTranslations(*this);
}

// Catches only std::exception; anything else thrown passes on to the caller.
bool ErrorReportingApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportError(error);
        return true;
    }
}

void ReportError(const std::exception& error) {
    // Modal over the active window, so that it is centred on it and blocks it.
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    ErrorReportText(error.what()), QMessageBox::Ok, QApplication::activeWindow());
    // exec() runs a nested event loop, so notify() is re-entered while the box is open.
    box.exec();
}

}  // namespace vantor::ui
