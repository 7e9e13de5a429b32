// The application object: delivers events and reports errors that escape them.
#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <utility>

namespace vantor::ui {

// The text of the error box for an exception's UTF-8 message: the message
// with a full stop added when its last character comes after '.'.
// "Débordement en virgule flottante" -> "Débordement en virgule flottante."
QString ErrorReportText(const char* utf8Message);

// Shows `error` in a modal error box with an OK button, captioned with the
// application's display name, and returns when the user has closed it.
void ReportError(const std::exception& error);

// Wraps a slot so that a std::exception escaping it is reported at the slot's
// own boundary. Qt's GUI modules are built without exception support: an
// exception unwinding through their frames skips their cleanups (it leaks,
// and leaves their bookkeeping half done), so our handlers' errors must stop
// before they reach Qt's code.
template <typename Handler>
auto ReportingErrors(Handler handler) {
    return [handler = std::move(handler)]() {
        try {
            handler();
        } catch (const std::exception& error) {
            ReportError(error);
        }
    };
}

// A QApplication with Qt's own texts in the user's language
// (InstallToolkitTranslations), whose event delivery also catches any std::exception that
// escapes an event handler and reports it with ReportError; the event counts
// as handled and the program goes on. A last resort: handlers of this program
// report through ReportingErrors and do not rely on it.
class ErrorReportingApplication : public QApplication {
    Q_OBJECT

  public:
    ErrorReportingApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace vantor::ui
