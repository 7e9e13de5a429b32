// The application object: delivers events and reports errors that escape them.
#pragma once

#include <QApplication>
#include <QString>

namespace vantor::ui {

// The text of the error box for an exception's UTF-8 message: the message
// with a full stop added when its last character comes after '.'.
// "Débordement en virgule flottante" -> "Débordement en virgule flottante."
QString ErrorReportText(const char* utf8Message);

// A QApplication whose event delivery catches any std::exception that escapes
// an event handler (including slots run from it) and shows it in a modal
// error box with an OK button, captioned with the application's display name.
// The event counts as handled and the program goes on.
class ErrorReportingApplication : public QApplication {
    Q_OBJECT

  public:
    ErrorReportingApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    void reportError(const QString& text);
};

}  // namespace vantor::ui
