/*
 * Registers a factory that answers for one widget class and returns null for other objects,
 * leaving them to Qt's remaining factories.
 */
#include "accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace vantor::ui {

namespace {

QAccessibleInterface* MainWindowInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("TFormMain") || !object->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

void InstallAccessibleRoles() {
    // The static's initialiser runs once, so repeated calls register nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(MainWindowInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace vantor::ui
